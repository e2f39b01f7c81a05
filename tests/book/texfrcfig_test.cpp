#include "book/texfrcfig.h"

#include <gtest/gtest.h>

#include "book/book_file.h"
#include "book/swritex.h"
#include "test_support/tex.h"

using qov::book::TEXFRCFIG;

namespace {

std::vector<std::string> fig(int tube, int column, int kind) {
  return book_lines([&](qov::Report& rp) { TEXFRCFIG(rp, tube, column, kind); });
}

}  // namespace

TEST(SteelTubeFigure, CircleInCircleWholePicture) {
  // Tube 500, column 400, single precision: A = 0.005f*500 = 2.5,
  // Bv = 2.5 - 0.4f = 2.0999999, C = 0.0025f*400 = 1.0,
  // E = 1 - 0.25*2.0999999 = 0.47500002.
  // Bars: E - 0.2*Bv = 0.05500004 -> 0.06; E + 0.7*Bv = 1.9449999 -> 1.94;
  // C -/+ 0.346*Bv = 0.2734001 / 1.7265999 -> 0.27 / 1.73;
  // E + 0.5*Bv = 1.5249999 -> 1.52. Radii 1.25, 1.05 (1.04999995), 0.075f
  // = 0.0750000030 -> 0.08.
  const std::vector<std::string> expected = {
      "\\ \\\\[9pt]",
      "\\begin{tikzpicture}[very thick]",
      "\\draw[blue] ( 1.00, 1.00) circle [radius= 1.25];",
      "\\draw[red] ( 1.00, 1.00) circle [radius= 1.05];",
      "\\draw[red] ( 1.00, 0.06) circle [radius= 0.08];",
      "\\draw[red] ( 1.00, 1.94) circle [radius= 0.08];",
      "\\draw[red] ( 0.27, 1.52) circle [radius= 0.08];",
      "\\draw[red] ( 0.27, 0.48) circle [radius= 0.08];",
      "\\draw[red] ( 1.73, 1.52) circle [radius= 0.08];",
      "\\draw[red] ( 1.73, 0.48) circle [radius= 0.08];",
      "\\draw( 1.00, 1.00) circle [radius= 1.00];",
      "\\end{tikzpicture}",
      "\\ \\\\[9pt]",
  };
  EXPECT_EQ(fig(500, 400, 1), expected);
}

TEST(SteelTubeFigure, SquareInSquareWholePicture) {
  // a = 1.25, b = 1.05: blue from -0.25 to 2.25, red from -0.05 to 2.05;
  // p = 1 - 1.05 + 0.1 = 0.05000005 -> 0.05, q = 1.9499999 -> 1.95.
  const std::vector<std::string> expected = {
      "\\ \\\\[9pt]",
      "\\begin{tikzpicture}[very thick]",
      "\\draw[blue] (-0.25,-0.25) rectangle ( 2.25, 2.25);",
      "\\draw[red] (-0.05,-0.05) rectangle ( 2.05, 2.05);",
      "\\draw[red] ( 0.05, 0.05) circle [radius= 0.08];",
      "\\draw[red] ( 0.05, 1.95) circle [radius= 0.08];",
      "\\draw[red] ( 1.95, 0.05) circle [radius= 0.08];",
      "\\draw[red] ( 1.95, 1.95) circle [radius= 0.08];",
      "\\draw[red] ( 1.00, 0.05) circle [radius= 0.08];",
      "\\draw[red] ( 0.05, 1.00) circle [radius= 0.08];",
      "\\draw[red] ( 1.95, 1.00) circle [radius= 0.08];",
      "\\draw[red] ( 1.00, 1.95) circle [radius= 0.08];",
      "\\draw( 0.00, 0.00) rectangle ( 2.00, 2.00);",
      "\\end{tikzpicture}",
      "\\ \\\\[9pt]",
  };
  EXPECT_EQ(fig(500, 400, 2), expected);
}

TEST(SteelTubeFigure, MixedKindsTakeTubeAndColumnShapes) {
  auto k3 = fig(500, 400, 3);  // square tube, circular column
  ASSERT_EQ(k3.size(), 15u);
  EXPECT_EQ(k3[2], "\\draw[blue] (-0.25,-0.25) rectangle ( 2.25, 2.25);");
  EXPECT_EQ(k3[12], "\\draw( 1.00, 1.00) circle [radius= 1.00];");
  auto k4 = fig(500, 400, 4);  // circular tube, square column
  ASSERT_EQ(k4.size(), 13u);
  EXPECT_EQ(k4[2], "\\draw[blue] ( 1.00, 1.00) circle [radius= 1.25];");
  EXPECT_EQ(k4[10], "\\draw( 0.00, 0.00) rectangle ( 2.00, 2.00);");
}

TEST(SteelTubeFigure, OtherKindsDrawAnEmptyPicture) {
  const std::vector<std::string> expected = {
      "\\ \\\\[9pt]",
      "\\begin{tikzpicture}[very thick]",
      "\\end{tikzpicture}",
      "\\ \\\\[9pt]",
  };
  EXPECT_EQ(fig(500, 400, 5), expected);
  EXPECT_EQ(fig(500, 400, 0), expected);
}

TEST(SteelTubeFigure, BookTypesets) {
  for (int kind : {1, 2}) {
    SCOPED_TRACE(kind);
    BookFile book("frcfig_" + std::to_string(kind) + ".tex");
    qov::Report& rp = book.rp;
    qov::book::TEXHEAD2(rp, 2026, 3, 7, 417, standards_of(417), "Z1", "钢管混凝土加固柱");
    TEXFRCFIG(rp, 500, 400, kind);
    rp.book("\\end{document}");
    book.close();
    auto r = qov::test::typeset(book.path(), qov::test::artifacts_dir() / "book");
    ASSERT_TRUE(r.ok) << r.message;
    EXPECT_EQ(r.pages, 1);
  }
}
