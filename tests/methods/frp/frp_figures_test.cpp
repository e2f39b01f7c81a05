// The FRP group's small routines: the flanged section picture of the book,
// the GB50608 fibre table and its environment factor.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "methods/frp/fibre608.h"
#include "methods/frp/texfigir.h"
#include "platform/report.h"

namespace {

std::string joined(const std::vector<std::string>& r) {
  std::string s;
  for (const auto& x : r) s += x + "\n";
  return s;
}

// Inverted T: b 250, h 600, bf 400, hf 150. E = 650, k = 100/850:
// B = 29, H = 70, Tb = 17, Wb = 47, Y0 = 20, YT = 90; xTL = 50 - 29/2 = 36,
// top line of length 28 at (36, 90).
TEST(TEXFIGIR, InvertedTeeAndTheHeightDimensionInsideTheFrame) {
  qov::MemoryReport rp;
  qov::frp::TEXFIGIR(rp, 4, 250, 600, 400, 150, 0, 0);
  const auto& l = rp.book_records();
  ASSERT_GE(l.size(), 3u);
  EXPECT_EQ(l[0], R"(\begin{picture}(120,120)(0,0))");
  EXPECT_EQ(l[1], R"(\put(  36,  90){\line(1,0){ 28}})");
  // No top flange: its sides of no length are left out, so the top line is
  // followed by the web's right side from (64, 90) down to YBF = 37, 53 long;
  // then the bottom flange: out 9 to (73, 37) and down 17.
  EXPECT_EQ(l[2], R"(\put(  64,  90){\line(0,-1){ 53}})");
  EXPECT_EQ(l[4], R"(\put(  73,  37){\line(0,-1){ 17}})");
  EXPECT_EQ(l.back(), R"(\ \\[9pt])");
  // Every put of the picture lies inside the 120 x 120 frame.
  for (const std::string& s : l) {
    if (s.rfind("\\put(", 0) != 0) continue;
    const int x = std::stoi(s.substr(5));
    EXPECT_GE(x, -2) << s;
    EXPECT_LE(x, 112) << s;
  }
}

// A bottom flange narrower than the web is no flange: the outline is the
// rectangle alone, its four sides, and no side of no length is written.
// E = 600, k = 100/800: B = 31, H = 75; xWL = 50 - 15 = 35, Y0 = 20.
TEST(TEXFIGIR, RectangleWritesOnlyItsFourSides) {
  qov::MemoryReport rp;
  qov::frp::TEXFIGIR(rp, 4, 250, 600, 0, 0, 0, 0);
  const auto& l = rp.book_records();
  ASSERT_GE(l.size(), 5u);
  EXPECT_EQ(l[1], R"(\put(  35,  95){\line(1,0){ 30}})");
  EXPECT_EQ(l[4], R"(\put(  35,  20){\line(0,1){ 75}})");
  EXPECT_EQ(l[5], R"(\thinlines)");
  for (const auto& s : l) EXPECT_EQ(s.find("){  0}}"), std::string::npos) << s;
}

// A bottom flange as thick as the section or thicker (and one far beyond any
// int once scaled) is drawn all but 3 units of the height, the web keeping
// those 3 between flange and top: b 250, h 600, bf 400, E = 650, k = 100/850,
// B = 29, H = 70, Wb = 47; hf 700 gives trunc(82.35) = 82, taken as 70 - 3 =
// 67, so YBF = 87: the web's side from (64, 90) down 3, the flange's from
// (73, 87) down 67; no segment has a length of 0 or less.
TEST(TEXFIGIR, FlangeThickerThanTheSectionStaysInsideTheOutline) {
  for (int hf : {700, 2000000000}) {
    SCOPED_TRACE(hf);
    qov::MemoryReport rp;
    qov::frp::TEXFIGIR(rp, 4, 250, 600, 400, hf, 0, 0);
    const auto& l = rp.book_records();
    ASSERT_GE(l.size(), 11u);
    EXPECT_EQ(l[2], R"(\put(  64,  90){\line(0,-1){  3}})");
    EXPECT_EQ(l[4], R"(\put(  73,  87){\line(0,-1){ 67}})");
    for (std::size_t i = 1; i <= 10; ++i) {
      EXPECT_EQ(l[i].find("{-"), std::string::npos) << l[i];
      EXPECT_EQ(l[i].find("){  0}}"), std::string::npos) << l[i];
    }
  }
}

TEST(WRITE608F, TableAndUnknownKind) {
  qov::MemoryReport rp;
  float Ef = 1, eps = 2, ffk = 3;
  qov::frp::WRITE608F(rp, 5, Ef, eps, ffk);
  EXPECT_FLOAT_EQ(Ef, 75000.0f);
  EXPECT_FLOAT_EQ(eps, 0.007f);
  EXPECT_FLOAT_EQ(ffk, 1500.0f);
  EXPECT_NE(joined(rp.book_records()).find("玻璃纤维布GFS1500"), std::string::npos);
  EXPECT_NE(joined(rp.result_records()).find(" 纤维品种5:玻璃纤维布GFS1500, 标准值Ffk=1500.MPa"), std::string::npos);
  qov::MemoryReport bad;
  qov::frp::WRITE608F(bad, 9, Ef, eps, ffk);
  EXPECT_FLOAT_EQ(Ef, 75000.0f);  // kept
  EXPECT_NE(joined(bad.result_records()).find(" 纤维品种编号JSS=    9有错！"), std::string::npos);
}

TEST(GETGAME, EnvironmentFactors) {
  struct Case { int kind, env; float g; };
  for (Case c : {Case{8, 1, 1.0f}, Case{8, 3, 2.0f}, Case{0, 2, 1.1f}, Case{5, 3, 2.0f},
                 Case{7, 2, 1.3f}, Case{1, 1, 1.0f}})
    EXPECT_FLOAT_EQ(qov::frp::GETGAME(c.kind, c.env), c.g) << c.kind << " " << c.env;
}

}  // namespace
