// Values at the edge of the columns that print them, end to end: a moment the
// result file cannot print is refused by its field (110, 111), the largest
// accepted prints whole (110, 111, 116); a shear span of a metre and more and
// a stirrup force above 100 kN print whole (415); a load so eccentric that
// e_i leaves its column stops 204 with a message naming e0; a status text
// with a number as asterisks never stands in the status line.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <utility>
#include <vector>

#include "e2e/column_enlargement_support.h"
#include "e2e/e2e_support.h"
#include "e2e/one_sided_column_support.h"
#include "e2e/steel_support.h"
#include "e2e/wired_fields.h"

using qov::e2e::expect_in_order;
using qov::e2e::lines_of;
using qov::e2e::Outcome;
using qov::e2e::Session;

namespace {

bool has_stars(const std::string& text) { return text.find("**") != std::string::npos; }

// No number printed as asterisks in the result file `out`, the book of
// `member` and `code`, or any status line of `r`.
void expect_no_stars(const Session& s, const Outcome& r, const std::string& out, const std::string& member,
                     int code) {
  EXPECT_FALSE(has_stars(out)) << out;
  EXPECT_FALSE(has_stars(s.book(member, code)));
  for (const std::string& status : r.statuses()) EXPECT_FALSE(has_stars(status)) << status;
}

}  // namespace

// Mm and Mn print as F8.2 ("Mm=99999.99kN·m"): 100000 is refused by the field
// with its range, 99999.99 is calculated and printed as typed.
TEST(PrintedWidths, MomentsOf110And111StayWithinTheirColumn) {
  struct Case {
    int code;
    const char* result;
  };
  for (const Case& c : {Case{110, "增截面柱对称设计.OUT"}, Case{111, "增大柱非对称设计.OUT"}}) {
    SCOPED_TRACE(c.code);
    qov::e2e::columns::Column x;
    x.N = 1000, x.Mm = 100000, x.Mn = 480;
    if (c.code == 111) x.Asp0 = 1256, x.As = 628;
    Session s;
    qov::e2e::columns::enter(s, c.code, "Z1", x);
    s.calculate();
    Outcome r = s.run();
    ASSERT_EQ(r.status, 0) << r.trace;
    ASSERT_FALSE(r.boxes.empty()) << r.trace;
    EXPECT_EQ(r.boxes[0].title, "错误！");
    EXPECT_NE(r.boxes[0].message.find("超出允许范围（-1.00～99999.99）"), std::string::npos) << r.boxes[0].message;
    EXPECT_EQ(s.file(c.result).find("Mm="), std::string::npos) << s.file(c.result);  // nothing calculated

    x.Mm = 99999.99;
    qov::e2e::columns::enter(s, c.code, "Z1", x);
    s.calculate();
    r = s.run();
    ASSERT_EQ(r.status, 0) << r.trace;
    ASSERT_GT(lines_of(s.file(c.result)).size(), 1u) << r.trace;
    EXPECT_EQ(lines_of(s.file(c.result))[1], " N=     1000.00 kN; Mm=99999.99kN·m; Mn=  480.00kN·m");
  }
}

// 116 takes moments up to 9999.9 (its field), which F8.2 prints whole.
TEST(PrintedWidths, TheLargestMomentOf116PrintsWhole) {
  Session s;
  qov::e2e::one_sided::Column x;
  x.N = 1000, x.Mm = 9999.9, x.Mn = 480;
  qov::e2e::one_sided::enter(s, 116, "Z6", x);
  s.calculate();
  Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  const auto lines = lines_of(s.file("大偏压柱单侧增大.OUT"));
  ASSERT_GT(lines.size(), 1u) << r.trace;
  EXPECT_EQ(lines[1], " N=     1000.00 kN; Mm= 9999.90kN·m; Mn=  480.00kN·m");
}

namespace {

// The column of the type-204 cases: 300 x 600, a 40 (h0 560), lc 3000, C20
// with HRB400, As = A's = 1256, replaced by C30.
Outcome column_204(Session& s, double N, double Mm) {
  s.open(204).set(1029, "P1").set(1086, 300).set(1089, 600).set(1057, 3000).set(1042, 40);
  s.choose(1035, 12).choose(1036, 2).set(1017, 1256.0).set(1019, 1256.0);
  s.set(1015, N).set(1021, Mm).set(1023, 0.0).choose(1037, 3);
  s.calculate();
  return s.run();
}

}  // namespace

// e_i = e0 + e_a prints as F6.1, mm; e_a = max(600/30, 20) = 20; Mn 0: Cm 0.7.
//   N 700, Mm 6985: e0 = 6985000/700 = 9978.57, e_i = 9998.57: "ei=e0+ea=9998.6mm";
//   N/(fc0 b h) = 700000/(9.6 x 180000) = 0.405 <= 0.9 (C20 existing) and
//   lc/i = 3000/173.40 = 17.30 <= 34 - 12 x 0 = 34: GB50010-2010 6.2.3 leaves
//   the own deflection out, ei = 9978.6 + 20.0 = 9998.6 with no eta_ns
//   N 700, Mm 467976: e0 = 668537 mm: stopped, e0 named, no asterisks
TEST(PrintedWidths, AnEccentricityBeyondItsColumnStops204) {
  Session s;
  Outcome r = column_204(s, 700, 6985);
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.file("置换法偏压柱设计.OUT"), {" Mn/Mm= 0.000≤0.9, N/(Fc0×b×h)= 0.405≤0.9, lc/i= 17.30≤34-12(Mn/Mm)= 34.00, 不考虑自身挠曲二阶效应, ei=e0+ea=   9978.6+     20.0=   9998.6mm"});

  r = column_204(s, 700, 467976);
  ASSERT_EQ(r.status, 0) << r.trace;
  const std::string out = s.file("置换法偏压柱设计.OUT");
  EXPECT_EQ(lines_of(out).back(), " 错误！偏心距e0=M/N过大，超出输出范围，无法计算！");
  expect_no_stars(s, r, out, "P1", 204);
  EXPECT_EQ(r.statuses().back(), "错误！偏心距e0=M/N过大，超出输出范围，无法计算！");
  auto tex = s.typeset("P1", 204);
  EXPECT_TRUE(tex.ok) << tex.message;
}

namespace {

// The beam of the type-415 cases: 200 x 400, a_s 40, C30, HRB400 bars
// A_s 942, A'_s 226, HPB300 stirrups of 8 mm in two legs (Asv 100.6), b1 75,
// plates 6 thick in all, h_p 250 from a'_p 100, f_yp 235, ten bolts of 16 mm
// (f_yb 640) in two rows, an independent beam; the load at `lds`, the
// stirrups at list item `s_item` (7: 150 mm); other bolts as given.
Outcome beam_415(Session& s, int lds, int s_item, int db = 16, int m = 10, int fyb = 640) {
  s.open(415).set(1029, "L1").set(1120, 200).set(1121, 400).set(1042, 40).set(1057, 75).set(1086, lds);
  s.choose(1035, 14).choose(1036, qov::e2e::steel::bar_item(400)).choose(1037, qov::e2e::steel::bar_item(300));
  s.set(1059, 2).choose(1039, 3).choose(1052, s_item).set(1007, 942.0).set(1015, 226.0);
  s.set(1127, 6).set(1089, 250).set(1119, 100).set(1090, 235);
  s.set(1123, db).set(1122, m).set(1125, 2).set(1091, fyb).check(1060, true);
  s.calculate();
  return s.run();
}

// The number after `key` in `text` (the first such), as printed.
std::string number_after(const std::string& text, const std::string& key) {
  const std::size_t at = text.find(key);
  if (at == std::string::npos) return "";
  std::size_t from = at + key.size();
  while (from < text.size() && text[from] == ' ') ++from;
  std::size_t to = from;
  while (to < text.size() && (std::isdigit(static_cast<unsigned char>(text[to])) || text[to] == '.' || text[to] == '-'))
    ++to;
  return text.substr(from, to - from);
}

}  // namespace

// The load 1200 mm from the support: the result file prints "Lds=1200mm"
// (I4 for a span of a metre and more; 600 keeps "Lds=600mm"). The stirrups
// at 50 mm carry Tv = 270 x 100.6 x (h0 - x)/(50 tan alpha), above 100 kN
// for any zone (h0 - x >= 1 mm at tan alpha <= 360/1125 = 0.32 gives
// Tv >= 1698 N; at the search's end it is far above 10^5 N): the book's
// Pu line prints it whole, the same value as the result file's Tv.
TEST(PrintedWidths, ALongShearSpanAndALargeStirrupForcePrintIn415) {
  Session s;
  Outcome r = beam_415(s, 600, 7);
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.file("BSP梁的受剪复核.OUT"), {" b=  200mm, h=  400mm, a= 40mm, Lds=600mm"});

  r = beam_415(s, 1200, 1);
  ASSERT_EQ(r.status, 0) << r.trace;
  const std::string out = s.file("BSP梁的受剪复核.OUT");
  const std::string book = s.book("L1", 415);
  expect_in_order(out, {" b=  200mm, h=  400mm, a= 40mm, Lds=1200mm"});
  expect_no_stars(s, r, out, "L1", 415);
  const std::string Tv = number_after(out, "箍筋拉力Tv=");  // F9.0: "123456."
  ASSERT_FALSE(Tv.empty()) << out;
  EXPECT_GT(std::stod(Tv), 1e5) << out;
  // The same force in the book's Pu line, one decimal, as wide as it needs.
  const std::string inBook = number_after(book, "+\\frac{");
  ASSERT_FALSE(inBook.empty());
  EXPECT_NEAR(std::stod(inBook), std::stod(Tv), 0.5);
  auto tex = s.typeset("L1", 415);
  EXPECT_TRUE(tex.ok) << tex.message;
}

// Bolts of f_yb 9999 MPa and 99 mm, 999 of them: Rby = 0.61 x 3.1416 x 9999 x
// 99^2/4 = 46.9e6 N (F9.0 prints it) but nb x 0.8 x Rby = 3.75e10 N does not:
// the calculation stops, naming it, before the search.
TEST(PrintedWidths, BoltsBeyondTheirColumnStop415) {
  Session s;
  const Outcome r = beam_415(s, 600, 7, 99, 999, 9999);
  ASSERT_EQ(r.status, 0) << r.trace;
  const std::string why = "错误！锚栓抗剪承载力nb×βb×Rby过大，超出输出范围，无法计算！";
  const std::string out = s.file("BSP梁的受剪复核.OUT");
  EXPECT_EQ(lines_of(out).back(), " " + why) << out;
  EXPECT_EQ(r.statuses().back(), why);
  expect_no_stars(s, r, out, "L1", 415);
  auto tex = s.typeset("L1", 415);
  EXPECT_TRUE(tex.ok) << tex.message;
}

// 411 with N = 99999 kN on 100 x 100: n = 99999e3/(100 x 100 x fc) >= 278
// for any grade (fc <= 35.9 MPa), beyond F6.3 (99.999): the calculation
// stops, naming the axial ratio.
TEST(PrintedWidths, AnAxialRatioBeyondItsColumnStops411) {
  const auto [input, seed] = qov::e2e::calculated_case(411);
  ASSERT_FALSE(input.empty());
  Session s;
  s.put_bytes(input, seed);
  s.open(411).set(1029, "Z1").set(1086, 100).set(1089, 100).set(1007, 99999.0);
  s.calculate();
  const Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  const std::string why = "错误！轴压比n=N/(fcbh)过大，超出输出范围，无法计算！";
  const std::string out = s.file("柱斜截面粘钢设计.OUT");
  EXPECT_NE(out.find(why), std::string::npos) << out << r.trace;
  EXPECT_EQ(r.statuses().back(), why) << r.trace;
  expect_no_stars(s, r, out, "Z1", 411);
  auto tex = s.typeset("Z1", 411);
  EXPECT_TRUE(tex.ok) << tex.message;
}

namespace {

// A case of type `code` from its calculated starting case with the fields
// `set` changed, pressed "计算".
Outcome changed_case(Session& s, int code, const std::vector<std::pair<int, double>>& set) {
  const auto [input, seed] = qov::e2e::calculated_case(code);
  if (!input.empty()) s.put_bytes(input, seed);
  s.open(code).set(1029, "M1");
  for (const auto& [id, v] : set) s.set(id, v);
  s.calculate();
  return s.run();
}

}  // namespace

// Values beyond their columns stop the calculation with a message naming
// them, in the result file, the book (which typesets) and the status line:
// - 119: h1 6000 and a layer d 5000 give h = 11000 mm, beyond the I4 of
//   the book's h and h0 (A_s0 1000 mm2);
// - 414: bolts of f_yb 9999 MPa and 999 mm: Rby = 0.61 x 3.1416 x 9999 x
//   999^2 / 4 = 4.78e9 N, beyond F9.0;
// - 120: N = 99999 kN on a circle of D1 = 250 (A = 49087 mm2, fc <= 35.9):
//   n = 99999e3/(fc A) >= 56.7, beyond the F5.3 of the axial ratio.
TEST(PrintedWidths, ValuesBeyondTheirColumnsStopNamed) {
  struct Case {
    int code;
    const char* result;
    std::vector<std::pair<int, double>> set;
    const char* why;
  };
  const Case cases[] = {
      {119, "梁受压区增大复核.OUT", {{1057, 6000}, {1059, 5000}, {1007, 1000}},
       "错误！加固后截面高度h=h1+d过大，超出输出范围，无法计算！"},
      {414, "BSPR梁的受弯设计.OUT", {{1091, 9999}, {1123, 999}},
       "错误！单个锚栓抗剪承载力Rby过大，超出输出范围，无法计算！"},
      {120, "偏压圆柱增大设计.OUT", {{1042, 250}, {1086, 450}, {1015, 99999}},
       "错误！轴压比n=N/(fcA)过大，超出输出范围，无法计算！"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    Session s;
    const Outcome r = changed_case(s, c.code, c.set);
    ASSERT_EQ(r.status, 0) << r.trace;
    const std::string out = s.file(c.result);
    EXPECT_NE(out.find(c.why), std::string::npos) << out << r.trace;
    EXPECT_EQ(r.statuses().back(), c.why) << r.trace;
    expect_no_stars(s, r, out, "M1", c.code);
    auto tex = s.typeset("M1", c.code);
    EXPECT_TRUE(tex.ok) << tex.message;
  }
}

// A compression flange deeper than h0 (407: h 600, a 40, h'f 700) leaves
// the web h_w = h0 - h'f = -140 mm: refused at "计算", nothing calculated.
TEST(PrintedWidths, AFlangeDeeperThanH0IsRefused407) {
  Session s;
  const Outcome r = changed_case(s, 407, {{1090, 600}, {1042, 40}, {1120, 700}});
  ASSERT_EQ(r.status, 0) << r.trace;
  ASSERT_FALSE(r.boxes.empty()) << r.trace;
  EXPECT_NE(r.boxes[0].message.find("翼缘高度t不能大于截面有效高度h0！"), std::string::npos)
      << r.boxes[0].message;
  EXPECT_EQ(s.file("粘钢板梁受剪设计.OUT").find("hw="), std::string::npos);
}

// Plates of 40 mm on the 414 beam (99 bolts, so that the count check
// passes): D = E t^3 / [12 (1 - 0.25^2)] = 2.0e5 x 40^3 / 11.25 =
// 1137.778e6 N mm, beyond F7.3 of the 10^6 N mm: printed in full (the
// book to the unit, 1137777792 in single precision, as k0 substitutes it).
TEST(PrintedWidths, TheStiffnessOfAThickPlatePrintsWhole414) {
  Session s;
  const Outcome r = changed_case(s, 414, {{1127, 40}, {1033, 99}});
  ASSERT_EQ(r.status, 0) << r.trace;
  const std::string out = s.file("BSPR梁的受弯设计.OUT");
  EXPECT_NE(out.find(" 梁侧钢板平面外弯曲刚度D=1137.778×10^6N·mm"), std::string::npos) << out;
  expect_no_stars(s, r, out, "M1", 414);
  EXPECT_NE(s.book("M1", 414).find("= 1137777792.N\\bullet mm$"), std::string::npos);
}
