#include "book/texfigjt.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include "book/book_file.h"
#include "book/swritex.h"
#include "platform/streams.h"
#include "test_support/tex.h"

using qov::book::TEXFIGJT;
using qov::book::TIKZWAVE;

namespace {

std::vector<std::string> jt(int code, int flag) {
  return book_lines([&](qov::Report& rp) { TEXFIGJT(rp, joint_figure_of(code), 400, 400, 250, 600, 7, flag); });
}

std::string rope(const std::string& x1, const std::string& y1, const std::string& x2,
                 const std::string& y2) {
  return "\\draw[very thick, color=black] (" + x1 + "," + y1 + ") -- (" + x2 + "," + y2 + ");";
}

// Elevation column break marks of 901 at y = 7 and 0: c = (3.5 + 6.5)/2 = 5.
const std::string kWaveTop =
    "\\draw[thin, color=black] ( 3.50, 7.00) -- ( 4.70, 7.00) -- ( 4.85, 7.25) -- ( 5.15, 6.75) -- "
    "( 5.30, 7.00) -- ( 6.50, 7.00);";
const std::string kWaveBottom =
    "\\draw[thin, color=black] ( 3.50, 0.00) -- ( 4.70, 0.00) -- ( 4.85, 0.25) -- ( 5.15,-0.25) -- "
    "( 5.30, 0.00) -- ( 6.50, 0.00);";

// The elevation mesh of 901 after the plan's ropes.
std::vector<std::string> elevation_mesh(bool both) {
  std::vector<std::string> out;
  for (const char* y : {" 4.75", " 5.00", " 5.25", " 5.50", " 5.75", " 6.00", " 6.25"})
    out.push_back(rope("3.9", y, "6.1", y));
  out.push_back("\\draw[very thick, color=black] (3.9,4.55) -- (6.1,4.55);");
  for (const char* y : {" 2.75", " 3.00", " 3.25", " 3.50", " 3.75", " 4.00", " 4.25"})
    out.push_back(rope("2.9", y, both ? "7.1" : "6.1", y));
  out.push_back("\\draw[very thick, color=black] (3.9,2.45) -- (6.1,2.45);");
  for (const char* y : {" 2.25", " 2.00", " 1.75", " 1.50", " 1.25", " 1.00", " 0.75"})
    out.push_back(rope("3.9", y, "6.1", y));
  for (const char* x : {" 1.00", " 1.25", " 1.50", " 1.75", " 2.00", " 2.25", " 2.50", " 2.75",
                        " 3.00", " 3.25", " 3.50", " 3.75"})
    out.push_back(rope(x, "2.4", x, "4.6"));
  for (const char* x : {" 4.25", " 4.50", " 4.75", " 5.00", " 5.25", " 5.50", " 5.75"})
    out.push_back(rope(x, "1.4", x, "4.6"));
  if (both)
    for (const char* x : {" 6.25", " 6.50", " 6.75", " 7.00", " 7.25", " 7.50", " 7.75", " 8.00",
                          " 8.25", " 8.50", " 8.75", " 9.00"})
      out.push_back(rope(x, "2.4", x, "4.6"));
  out.push_back("\\end{tikzpicture}");
  out.push_back("\\ \\\\[9pt]");
  return out;
}

}  // namespace

TEST(FrameJointFigure, WireRopeMeshBothSides) {
  // hb = 600: s = (2/600)*0.5 = 1/600; f = 400/600 = 0.667, w = 250/600 = 0.417.
  // yT = 9.667 ("  9.7"), yB = 8.333 ("  8.3"), bT = 9.417 ("  9.4"),
  // bB = 8.583 ("  8.6"). Left break: from bB - 0.5 = 8.08 to bT + 0.5 = 9.92,
  // c = 9.00: 8.70, 8.85, 9.15, 9.30. Mesh: u = 9.417 + 0.15 = 9.57,
  // v = 9.667 + 0.15 = 9.82, uL = 8.583 - 0.15 = 8.43, vL = 8.333 - 0.15 = 8.18.
  // Beam break marks from 2 to 5: c = 3.5: 3.20, 3.35, 3.65, 3.80.
  std::vector<std::string> expected = {
      "\\begin{tikzpicture}[very thick]",
      "\\draw[dotted, color=blue] (0.8,11) -- (1.8,11);",
      "\\path[draw, color=blue] (4,  9.7) -- (6,  9.7);",
      "\\path[draw, color=blue] (4,  8.3) -- (6,  8.3);",
      "\\path[draw, color=blue] (0,  9.4) -- (4,  9.4);",
      "\\path[draw, color=blue] (0,  8.6) -- (4,  8.6);",
      "\\path[draw, color=blue] (4,  9.4) -- (4,  9.7);",
      "\\path[draw, color=blue] (4,  8.6) -- (4,  8.3);",
      "\\path[draw, color=blue] (6,  9.4) -- (6,  9.7);",
      "\\path[draw, color=blue] (6,  8.6) -- (6,  8.3);",
      "\\draw[thin, color=black] ( 0.00, 8.08) -- ( 0.00, 8.70) -- ( 0.25, 8.85) -- (-0.25, 9.15) -- "
      "( 0.00, 9.30) -- ( 0.00, 9.92);",
      "\\draw[very thick, color=blue] (6,  9.4) -- (10,  9.4);",
      "\\path[draw, color=blue] (6,  8.6) -- (10,  8.6);",
      "\\draw[thin, color=black] (10.00, 8.08) -- (10.00, 8.70) -- (10.25, 8.85) -- ( 9.75, 9.15) -- "
      "(10.00, 9.30) -- (10.00, 9.92);",
      "\\draw[very thick, color=blue] (4,0) -- (4,7);",
      "\\path[draw, color=blue] (6,0) -- (6,7);",
      "\\path[draw, color=blue] (0,4.5) -- (4,4.5);",
      "\\path[draw, color=blue] (0,2.5) -- (4,2.5);",
      "\\draw[thin, color=black] ( 0.00, 2.00) -- ( 0.00, 3.20) -- ( 0.25, 3.35) -- (-0.25, 3.65) -- "
      "( 0.00, 3.80) -- ( 0.00, 5.00);",
      "\\draw[very thick, color=blue] (6,4.5) -- (10,4.5);",
      "\\path[draw, color=blue] (6,2.5) -- (10,2.5);",
      "\\draw[thin, color=black] (10.00, 2.00) -- (10.00, 3.20) -- (10.25, 3.35) -- ( 9.75, 3.65) -- "
      "(10.00, 3.80) -- (10.00, 5.00);",
      kWaveTop,
      kWaveBottom,
      rope("1.0", " 9.57", "3.85", " 9.57"),
      rope("3.85", " 9.57", "4.00", " 9.82"),
      rope("4.0", " 9.82", "6", " 9.82"),
      rope("6.15", " 9.57", "6.00", " 9.82"),
      rope("1.0", " 8.43", "3.85", " 8.43"),
      rope("3.85", " 8.43", "4.00", " 8.18"),
      rope("4.0", " 8.18", "6", " 8.18"),
      rope("6.15", " 8.43", "6.00", " 8.18"),
      rope("6.15", " 9.57", "9.00", " 9.57"),
      rope("6.15", " 8.43", "9.00", " 8.43"),
  };
  auto tail = elevation_mesh(true);
  expected.insert(expected.end(), tail.begin(), tail.end());
  EXPECT_EQ(expected.size(), 90u);
  EXPECT_EQ(jt(901, 0), expected);
}

TEST(FrameJointFigure, WireRopeMeshOneSide) {
  // As both sides, without the right beam in either view; the plan closed by
  // (6, 9.4) to (6, 8.6); the mesh turns at 6.15 from 9.57 to 8.43.
  std::vector<std::string> expected = {
      "\\begin{tikzpicture}[very thick]",
      "\\draw[dotted, color=blue] (0.8,11) -- (1.8,11);",
      "\\path[draw, color=blue] (4,  9.7) -- (6,  9.7);",
      "\\path[draw, color=blue] (4,  8.3) -- (6,  8.3);",
      "\\path[draw, color=blue] (0,  9.4) -- (4,  9.4);",
      "\\path[draw, color=blue] (0,  8.6) -- (4,  8.6);",
      "\\path[draw, color=blue] (4,  9.4) -- (4,  9.7);",
      "\\path[draw, color=blue] (4,  8.6) -- (4,  8.3);",
      "\\path[draw, color=blue] (6,  9.4) -- (6,  9.7);",
      "\\path[draw, color=blue] (6,  8.6) -- (6,  8.3);",
      "\\draw[thin, color=black] ( 0.00, 8.08) -- ( 0.00, 8.70) -- ( 0.25, 8.85) -- (-0.25, 9.15) -- "
      "( 0.00, 9.30) -- ( 0.00, 9.92);",
      "\\draw[very thick, color=blue] (6,  9.4) -- (6,  8.6);",
      "\\draw[very thick, color=blue] (4,0) -- (4,7);",
      "\\path[draw, color=blue] (6,0) -- (6,7);",
      "\\path[draw, color=blue] (0,4.5) -- (4,4.5);",
      "\\path[draw, color=blue] (0,2.5) -- (4,2.5);",
      "\\draw[thin, color=black] ( 0.00, 2.00) -- ( 0.00, 3.20) -- ( 0.25, 3.35) -- (-0.25, 3.65) -- "
      "( 0.00, 3.80) -- ( 0.00, 5.00);",
      kWaveTop,
      kWaveBottom,
      rope("1.0", " 9.57", "3.85", " 9.57"),
      rope("3.85", " 9.57", "4.00", " 9.82"),
      rope("4.0", " 9.82", "6", " 9.82"),
      rope("6.15", " 9.57", "6.00", " 9.82"),
      rope("1.0", " 8.43", "3.85", " 8.43"),
      rope("3.85", " 8.43", "4.00", " 8.18"),
      rope("4.0", " 8.18", "6", " 8.18"),
      rope("6.15", " 8.43", "6.00", " 8.18"),
      rope("6.15", " 9.57", "6.15", " 8.43"),
  };
  auto tail = elevation_mesh(false);
  expected.insert(expected.end(), tail.begin(), tail.end());
  EXPECT_EQ(expected.size(), 72u);
  EXPECT_EQ(jt(901, 1), expected);
}

TEST(FrameJointFigure, BondedSteel) {
  // p = (400 - 250)/600 = 0.25. Transverse beams to 9.6 + f = 10.27 ("10.3"
  // in F5.1) and 8.4 - f = 7.73 ("7.7"); break marks c = 5.
  // Angles: a = 9.667 + 0.1 = 9.77, a - p = 9.52, 3.9 + p = 4.15,
  // 6.1 - p = 5.85; c = 8.333 - 0.1 = 8.23, c + p = 8.48.
  // Plates: yT + 0.2 = 9.87, yB - 0.2 = 8.13; yT = 9.67, yB = 8.33.
  auto lines = jt(903, 0);
  ASSERT_GT(lines.size(), 20u);
  const std::vector<std::string> steel = {
      "\\path[draw, color=blue] (4.5,  9.7) -- (4.5, 10.3);",
      "\\path[draw, color=blue] (5.5,  9.7) -- (5.5, 10.3);",
      "\\path[draw, color=blue] (4.5,  8.3) -- (4.5,  7.7);",
      "\\path[draw, color=blue] (5.5,  8.3) -- (5.5,  7.7);",
      "\\draw[thin, color=black] ( 4.00,10.27) -- ( 4.70,10.27) -- ( 4.85,10.52) -- ( 5.15,10.02) -- "
      "( 5.30,10.27) -- ( 6.00,10.27);",
      "\\draw[thin, color=black] ( 4.00, 7.73) -- ( 4.70, 7.73) -- ( 4.85, 7.98) -- ( 5.15, 7.48) -- "
      "( 5.30, 7.73) -- ( 6.00, 7.73);",
      "\\draw[ultra thick, color=black] (3.9, 9.52) -- (3.9, 9.77) -- ( 4.15, 9.77);",
      "\\draw[ultra thick, color=black] ( 5.85, 9.77) -- (6.1, 9.77) -- (6.1, 9.52);",
      "\\draw[ultra thick, color=black] (6.1, 8.48) -- (6.1, 8.23) -- ( 5.85, 8.23);",
      "\\draw[ultra thick, color=black] (3.9, 8.48) -- (3.9, 8.23) -- ( 4.15, 8.23);",
      "\\draw[ultra thick, dashed, color=black] (4.0, 9.87) -- (6.0, 9.87);",
      "\\draw[ultra thick, dashed, color=black] (6.2, 9.67) -- (6.2, 8.33);",
      "\\draw[ultra thick, dashed, color=black] (4.0, 8.13) -- (6.0, 8.13);",
      "\\draw[ultra thick, dashed, color=black] (3.8, 9.67) -- (3.8, 8.33);",
      "\\path[draw, color=blue] (0,  9.4) -- (4,  9.4);",
  };
  EXPECT_EQ(std::vector<std::string>(lines.begin() + 4, lines.begin() + 4 + steel.size()), steel);
  // Elevation: the shorter column and its break marks at 6.2 and 0.8.
  EXPECT_NE(std::find(lines.begin(), lines.end(), "\\draw[very thick, color=blue] (4,0.8) -- (4,6.2);"),
            lines.end());
  EXPECT_NE(std::find(lines.begin(), lines.end(),
                      "\\draw[thin, color=black] ( 3.50, 6.20) -- ( 4.70, 6.20) -- ( 4.85, 6.45) -- "
                      "( 5.15, 5.95) -- ( 5.30, 6.20) -- ( 6.50, 6.20);"),
            lines.end());
  const std::vector<std::string> end = {
      "\\draw[thin, color=black] ( 3.50, 0.80) -- ( 4.70, 0.80) -- ( 4.85, 1.05) -- ( 5.15, 0.55) -- "
      "( 5.30, 0.80) -- ( 6.50, 0.80);",
      "\\draw[very thick, color=blue] (4.5,2.5) rectangle (5.5,4.5);",
      "\\draw[very thick, color=black] (3.9, 1.70) rectangle ( 4.15, 5.30);",
      "\\draw[very thick, color=black] ( 5.85, 1.70) rectangle (6.1, 5.30);",
      "\\draw[very thick, color=black] (4.1, 1.90) rectangle (5.9, 2.40);",
      "\\draw[very thick, color=black] (4.1, 4.60) rectangle (5.9, 5.10);",
      "\\draw[ultra thick, solid, color=black] (4.1, 4.00) -- (4.5, 4.00);",
      "\\draw[ultra thick, dashed, color=black] (4.5, 4.00) -- (5.5, 4.00);",
      "\\draw[ultra thick, solid, color=black] (5.5, 4.00) -- (5.9, 4.00);",
      "\\draw[ultra thick, solid, color=black] (4.1, 3.50) -- (4.5, 3.50);",
      "\\draw[ultra thick, dashed, color=black] (4.5, 3.50) -- (5.5, 3.50);",
      "\\draw[ultra thick, solid, color=black] (5.5, 3.50) -- (5.9, 3.50);",
      "\\draw[ultra thick, solid, color=black] (4.1, 3.00) -- (4.5, 3.00);",
      "\\draw[ultra thick, dashed, color=black] (4.5, 3.00) -- (5.5, 3.00);",
      "\\draw[ultra thick, solid, color=black] (5.5, 3.00) -- (5.9, 3.00);",
      "\\end{tikzpicture}",
      "\\ \\\\[9pt]",
  };
  EXPECT_EQ(std::vector<std::string>(lines.end() - end.size(), lines.end()), end);
}

TEST(FrameJointFigure, CrossedStrands) {
  // Transverse beams from yT = 9.67 to 10.67 and from 7.33 to yB = 8.33;
  // break marks c = 5 at 10.67 (10.92, 10.42) and 7.33 (7.58, 7.08).
  auto lines = jt(902, 0);
  ASSERT_GT(lines.size(), 10u);
  const std::vector<std::string> beams = {
      "\\path[draw, color=blue] (4.5,  9.7) -- (4.5, 10.7);",
      "\\path[draw, color=blue] (5.5,  9.7) -- (5.5, 10.7);",
      "\\path[draw, color=blue] (4.5,  7.3) -- (4.5,  8.3);",
      "\\path[draw, color=blue] (5.5,  7.3) -- (5.5,  8.3);",
      "\\draw[thin, color=black] ( 4.00,10.67) -- ( 4.70,10.67) -- ( 4.85,10.92) -- ( 5.15,10.42) -- "
      "( 5.30,10.67) -- ( 6.00,10.67);",
      "\\draw[thin, color=black] ( 4.00, 7.33) -- ( 4.70, 7.33) -- ( 4.85, 7.58) -- ( 5.15, 7.08) -- "
      "( 5.30, 7.33) -- ( 6.00, 7.33);",
  };
  EXPECT_EQ(std::vector<std::string>(lines.begin() + 4, lines.begin() + 10), beams);
  const std::vector<std::string> end = {
      "\\draw[very thick, color=blue] (4.5,2.5) rectangle (5.5,4.5);",
      "\\draw[very thick, color=black, dashed] (3.33,4.5) -- (6.67,2.5);",
      "\\draw[very thick, color=black, dashed] (3.33,2.5) -- (6.67,4.5);",
      "\\end{tikzpicture}",
      "\\ \\\\[9pt]",
  };
  EXPECT_EQ(std::vector<std::string>(lines.end() - 5, lines.end()), end);
}

TEST(FrameJointBreakMark, VerticalDownwards) {
  // c = (0 - 7)/2 = -3.5: -3.80, -3.65, -3.35, -3.20.
  auto lines = book_lines([&](qov::Report& rp) { TIKZWAVE(rp, 4, 0, 4, -7); });
  const std::vector<std::string> expected = {
      "\\draw[thin, color=black] ( 4.00, 0.00) -- ( 4.00,-3.80) -- ( 4.25,-3.65) -- ( 3.75,-3.35) -- "
      "( 4.00,-3.20) -- ( 4.00,-7.00);",
  };
  EXPECT_EQ(lines, expected);
}

TEST(FrameJointBreakMark, SlantedWritesNothing) {
  EXPECT_TRUE(book_lines([&](qov::Report& rp) { TIKZWAVE(rp, 1, 1, 2, 3); }).empty());
}

class FrameJointBook : public ::testing::TestWithParam<std::pair<int, int>> {};

TEST_P(FrameJointBook, Typesets) {
  const auto [code, flag] = GetParam();
  const std::string name = "figjt_" + std::to_string(code) + "_" + std::to_string(flag);
  BookFile book(name + ".tex");
  qov::Report& rp = book.rp;
  qov::book::TEXHEAD2(rp, 2026, 3, 7, code, standards_of(code), "KL1", "框架节点加固");
  TEXFIGJT(rp, joint_figure_of(code), 400, 400, 250, 600, 0, flag);
  rp.book("\\end{document}");
  book.close();
  auto r = qov::test::typeset(book.path(), qov::test::artifacts_dir() / "book");
  ASSERT_TRUE(r.ok) << r.message;
  EXPECT_EQ(r.pages, 1);
}

INSTANTIATE_TEST_SUITE_P(Codes, FrameJointBook,
                         ::testing::Values(std::pair{901, 0}, std::pair{901, 1}, std::pair{902, 0},
                                           std::pair{903, 0}, std::pair{903, 1}),
                         [](const auto& info) {
                           return std::to_string(info.param.first) + "_" +
                                  std::to_string(info.param.second);
                         });
