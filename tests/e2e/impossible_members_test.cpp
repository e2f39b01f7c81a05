// Members that cannot be built, refused by the one guard over each type's
// description of its fields (basis/member_fields.h) after the dialog
// routine, in the types whose dialogs judged them among their own checks
// before: each member at its bound is refused with the box that names the
// field, nothing calculated; a step of the field inside it calculates. The
// types the property ImpossibleMembersAreRefusedAndMembersJustInsideCalculate
// does not reach with its drawn members, the covers whose boxes keep the
// words their dialogs have always said them in, and a layer of each kind
// drawn to nought (a member that adds nothing).
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "e2e/e2e_support.h"
#include "e2e/steel_support.h"
#include "shell/types.h"

using qov::e2e::Outcome;
using qov::e2e::Session;

namespace {

const char* const kRejected = "输入数据有误，或超出软件能力！";

struct Bound {
  const char* what;
  int code;
  std::function<void(Session&)> member;  // a member that calculates
  int field;
  std::string at, inside;            // the field at the bound, a step inside
  const char* box;
};

// 305: a column 200 x 250, 50000 mm2.
void column305(Session& s) {
  s.open(305);
  s.set(1029, "Z305").set(1086, 200).set(1089, 250).set(1042, 3000).set(1119, 60);
  s.choose(1035, 13).choose(1036, 3).choose(1037, 1).choose(1039, 12);
  s.set(1007, 804.0).script("radio 1110");
}
// 401/402: a column 250 x 250, 62500 mm2 (402: sections A'a 2000 mm2).
void column132(Session& s, int code) {
  s.open(code);
  qov::e2e::steel::JacketedColumn x;
  x.b = 250, x.h = 250, x.As0p = 804.0, x.load = code == 401 ? 1200.0 : 2000.0;
  qov::e2e::steel::enter(s, x);
}
// 1105: a column b x h (b = 0: the circle of diameter h).
void column1105(Session& s, int b, int h) {
  s.open(1105);
  s.set(1029, "Z1105").set(1090, b).set(1120, h).set(1042, 30).set(1119, 3000);
  s.choose(1035, 14).choose(1040, 4).choose(1037, 2).choose(1053, 2);
  s.choose(1039, 3).choose(1051, 1).set(1059, 3).set(1086, 3);
  s.choose(1052, 2).set(1089, 30).set(1007, 1256.0);
}

// 116/117: a column 400 x 600 enlarged on one face to h1 650 (a layer
// h1 - h = 50), a 40, the existing bars' d (d') 90 from the new face, C25,
// HRB400, As0 = A's0 1256, lc 3000, N 1000 kN, Mm 50, Mn 40 kN m: the
// enlarged section needs no calculated bars, so the existing column is
// checked alone.
void column116(Session& s, int code) {
  s.open(code);
  s.set(1029, "Z1").set(1089, 400).set(1119, 600).set(1057, 650).set(1042, 40).set(1059, 90);
  s.choose(1035, 13).choose(1036, 2).choose(1037, 2).check(1060, false).choose(1040, 3);
  if (code == 117) s.choose(1039, 2);
  s.set(1086, 3000).set(1007, 1256.0).set(1017, 1000.0).set(1019, 50.0).set(1021, 40.0);
}

// Members whose layer is drawn to nought (each typed over its dialog's
// defaults, named Z1): a beam 200 x 400 (h01) sheared by 200 kN with a
// three-sided jacket as wide as it (106: b2 = b = 200, its layer in h0 -
// h01 alone); the column 400 x 450 of 110 jacketed to 400 x 550 (b = b1:
// its layer in h - h1 alone); the beam 500 x 600 of 603 with a wire-rope
// mesh in polymer mortar; the HPFL beam 250 x 600 of 801; the HPFL-jacketed
// column 250 x 250 of 803; 805's column 400 x 600 under N 800, Mm 550, Mn
// 400 kN; 507's circle of D 400 wrapped in three sheets.
void member(Session& s, int code, const std::string& lines) {
  s.open(code).set(1029, "Z1").script(lines);
}
const char* const k106 = "choose 1035 6\nchoose 1036 2\nchoose 1039 2\nchoose 1037 4\nchoose 1054 1\nchoose 1074 1\n"
                         "set 1086 200\nset 1089 400\nset 1120 0\nset 1119 500\nset 1057 25\nset 1090 200\nset 1059 2\n"
                         "set 1015 200.000\n";
const char* const k110 = "choose 1035 13\nchoose 1036 3\nchoose 1039 1\nchoose 1052 2\nset 1086 400\nset 1089 450\n"
                         "set 1119 400\nset 1090 550\nset 1057 90\nset 1059 35\nset 1042 3000\nset 1007 1256.0\n"
                         "set 1017 1200.00\nset 1019 600.00\nset 1021 480.00\n";
const char* const k603 = "choose 1035 6\nchoose 1036 2\nchoose 1037 2\nset 1057 500\nset 1119 600\nset 1042 35\n"
                         "set 1089 30\nset 1086 2\nset 1007 200.000\n";
const char* const k801 = "choose 1035 13\nchoose 1036 4\nchoose 1052 4\nchoose 1054 5\nchoose 1037 1\nset 1089 250\n"
                         "set 1120 600\nset 1057 40\nset 1059 0\nset 1007 2350.0\nset 1015 0\nset 1017 50.0\n"
                         "set 1042 50\nset 1090 100\nset 1119 30\n";
const char* const k803 = "choose 1035 13\nchoose 1040 3\nchoose 1036 3\nchoose 1051 4\nchoose 1052 2\nchoose 1054 2\n"
                         "set 1059 250\nset 1086 250\nset 1089 25\nset 1120 25\nset 1042 4000\nset 1007 804.0\n"
                         "set 1015 600.00\nset 1017 452.0\nset 1090 60\n";
const char* const k805 = "set 1119 400\nset 1090 600\nset 1057 40\nset 1086 30\nset 1089 25\nset 1042 4000\n"
                         "choose 1035 14\nchoose 1036 4\nchoose 1037 2\nset 1007 1256.0\nset 1015 800\nset 1017 550\n"
                         "set 1021 400\nset 1019 500\n";
const char* const k507 = "choose 1037 2\nchoose 1039 1\nchoose 1035 6\nchoose 1036 2\nset 1086 0\nset 1089 400\n"
                         "set 1042 20\nset 1059 3000\nset 1057 3\nset 1015 0.167\nset 1007 0.0\n";

// Each bound by hand: the concrete that holds the bars, the cover's height.
const Bound kBounds[] = {
    // 305: b h = 200 x 250 = 50000
    {"305 bars", 305, column305, 1007, "50000.0", "49999.9",
     "纵向受压钢筋截面积A’s0应小于柱截面积b×h！"},
    // 401, 402: b h = 250 x 250 = 62500
    {"401 bars", 401, [](Session& s) { column132(s, 401); }, 1007, "62500.0", "62499.9",
     "纵向受压钢筋截面积A’s应小于柱截面积b×h！"},
    {"402 bars", 402, [](Session& s) { column132(s, 402); }, 1007, "62500.0", "62499.9",
     "纵向受压钢筋截面积A’s应小于柱截面积b×h！"},
    // 1105: b h = 250 x 300 = 75000; the circle of 300, 0.25 x 3.1416 x
    // 300^2 = 70686.0 (as the calculation prints and takes it, 3.1416 x
    // D^2/4)
    {"1105 bars, rectangle", 1105, [](Session& s) { column1105(s, 250, 300); }, 1007,
     "75000.0", "74999.9", "纵向钢筋截面面积As应小于柱截面面积！"},
    {"1105 bars, circle", 1105, [](Session& s) { column1105(s, 0, 300); }, 1007,
     "70686.0", "70685.9", "纵向钢筋截面面积As应小于柱截面面积！"},
    // 120: the existing circle of D1 = 400 as its capacity (GB50010-2010
    // E.0.4) takes it and its line prints it, 0.25 x 3.1416 x 400^2 = 0.7854
    // x 160000 = 125664.0: 125664.0 is not below it.
    {"120 bars, existing circle", 120,
     [](Session& s) { s.open(120).script("set 1029 Z1\nchoose 1036 3\nset 1042 400\n"); }, 1017, "125664.0",
     "125663.9", "原纵筋面积As应小于原柱截面积πD1^2/4！"},
    // 507: the wrapped circle of D = 100 as its ratio rho_s = A's / (0.7854
    // D^2) takes it, 0.7854 x 100^2 = 7854.0 (not the 7853.98 of 0.25 x
    // 3.1415925).
    {"507 bars, circle", 507,
     [](Session& s) {
       s.open(507).script("set 1029 Z1\nchoose 1035 14\nset 1057 3\nset 1015 0.167\nset 1086 0\nset 1089 100\n"
                          "set 1059 1000\nchoose 1036 4\nchoose 1037 2\nchoose 1039 1\n");
     },
     1007, "7854.0", "7853.9", "纵向受压钢筋截面积A's0应小于截面积πD^2/4！"},
    // 116/117: the existing column checked alone takes the bars of both
    // faces at the larger of a and d - (h1 - h), and needs h0 - a' =
    // h - 2 x cover > 0: d - 50 < 300, d < 350 (d 350: 600 - 2 x 300 = 0;
    // d 349: 600 - 2 x 299 = 2 mm); a < 300 likewise (the dialog's own
    // 2a < h1 = 650 holds at both).
    {"116 d", 116, [](Session& s) { column116(s, 116); }, 1059, "350", "349",
     "d过大，原柱截面h0-a'=h-2[d-(h1-h)]不能小于等于0 ！"},
    {"117 d'", 117, [](Session& s) { column116(s, 117); }, 1059, "350", "349",
     "d'过大，原柱截面h0-a'=h-2[d'-(h1-h)]不能小于等于0 ！"},
    {"116 a", 116, [](Session& s) { column116(s, 116); }, 1042, "300", "299",
     "a或a'过大，截面有效高度h0不能小于等于0 ！"},
    {"117 a", 117, [](Session& s) { column116(s, 117); }, 1042, "300", "299",
     "a或a'过大，截面有效高度h0不能小于等于0 ！"},
    // A layer of nought adds nothing; one of a millimetre (far thinner than
    // GB50367-2013 5.5.1 allows, and said so) is a layer: 116/117 h1 = h =
    // 600, then 601; 106 h0 = h01 = 400 with b2 = b, then 401; 110 h = h1 =
    // 450 with b = b1, then 451; the mortar 0, then 1 mm (603 t, 801, 803
    // tm, 805); 507's sheets 0, then 0.001 mm.
    {"116 h1", 116, [](Session& s) { column116(s, 116); }, 1057, "600", "601", "加固后截面高h1应大于原截面高h ！"},
    {"117 h1", 117, [](Session& s) { column116(s, 117); }, 1057, "600", "601", "加固后截面高h1应大于原截面高h ！"},
    {"106 h0", 106, [](Session& s) { member(s, 106, k106); }, 1119, "400", "401",
     "输入的 b2 与 h0 不能都等于 b 与 h01 ！"},
    {"110 h", 110, [](Session& s) { member(s, 110, k110); }, 1090, "450", "451",
     "增大加固后的柱截面b×h应大于原柱截面b1×h1！"},
    {"603 t", 603, [](Session& s) { member(s, 603, k603); }, 1089, "0", "1", "聚合物砂浆厚度t不能是 0 ！"},
    {"801 mortar", 801, [](Session& s) { member(s, 801, k801); }, 1119, "0", "1", "砂浆厚度不能是 0 ！"},
    {"803 tm", 803, [](Session& s) { member(s, 803, k803); }, 1089, "0", "1", "砂浆厚tm不能是 0 ！"},
    {"805 mortar", 805, [](Session& s) { member(s, 805, k805); }, 1089, "0", "1", "复合砂浆层厚不能是 0 ！"},
    {"507 tf", 507, [](Session& s) { member(s, 507, k507); }, 1015, "0.000", "0.001", "纤维布厚度不能是0 mm ！"},
};

std::string result_of(int code) { return qov::shell::find_type(code)->result; }

}  // namespace

TEST(ImpossibleMembers, RefusedAtTheBoundWithTheBoxThatNamesTheFieldAndCalculatedAStepInside) {
  for (const Bound& c : kBounds) {
    SCOPED_TRACE(c.what);
    {
      Session s;
      c.member(s);
      s.set(c.field, c.at);
      s.calculate();
      const Outcome r = s.run();
      bool named = false;
      for (const auto& b : r.boxes) named |= b.message == c.box && b.title == "错误！";
      EXPECT_TRUE(named) << r.trace;
      ASSERT_FALSE(r.statuses().empty());
      EXPECT_EQ(r.statuses().back(), kRejected);
      EXPECT_EQ(qov::e2e::lines_of(s.file(result_of(c.code))), std::vector<std::string>{kRejected});
    }
    {
      Session s;
      c.member(s);
      s.set(c.field, c.inside);
      s.calculate();
      const Outcome r = s.run();
      for (const auto& b : r.boxes) EXPECT_NE(b.title, "错误！") << b.message;
      const std::string result = s.file(result_of(c.code));
      EXPECT_NE(result, kRejected + std::string("\n"));
      for (const char* bad : {"NaN", "nan", "**"}) EXPECT_EQ(result.find(bad), std::string::npos) << result;
      EXPECT_NE(s.book(c.code == 305 ? "Z305" : c.code == 1105 ? "Z1105" : "Z1", c.code).find(R"(\end{document})"),
                std::string::npos);
    }
  }
}

// 116/117, the existing bars' distance d from the new face past the
// existing column: at d 999 the existing column checked alone was given
// the cover 999 - (650 - 600) = 949 and printed h0 = 600 - 949 = -349 mm;
// it is refused now, nothing calculated. A step inside the bound, d 349,
// the cover is 349 - 50 = 299 (> a = 40), and the existing column's
// h0 = 600 - 299 = 301 mm is printed so, its capacity above zero.
TEST(ImpossibleMembers, OneSidedColumnExistingBarsBeyondTheExistingColumnRefused) {
  for (int code : {116, 117}) {
    SCOPED_TRACE(code);
    {
      Session s;
      column116(s, code);
      s.set(1059, 999).calculate();
      const Outcome r = s.run();
      bool named = false;
      for (const auto& b : r.boxes) named |= b.title == "错误！" && b.message.rfind(code == 116 ? "d过大" : "d'过大", 0) == 0;
      EXPECT_TRUE(named) << r.trace;
      EXPECT_EQ(qov::e2e::lines_of(s.file(result_of(code))), std::vector<std::string>{kRejected});
      EXPECT_EQ(s.book("Z1", code).find("-349"), std::string::npos);
    }
    {
      Session s;
      column116(s, code);
      s.set(1059, 349).calculate();
      const Outcome r = s.run();
      for (const auto& b : r.boxes) EXPECT_NE(b.title, "错误！") << b.message;
      const std::string book = s.book("Z1", code);
      EXPECT_NE(book.find(R"($h_{0u}=h-a_s=  600-299=  301mm$)"), std::string::npos) << book;
      EXPECT_NE(s.file(result_of(code)).find("Mu0="), std::string::npos);
    }
  }
}
