// A design type and its check type give each other's answer back. The
// engineer designs a member with the design type, builds what it asked for
// (rounded up to a bar, a plate, a grade or the precision a field prints), and
// later checks the built member with the check type: the check must give back
// at least the design's load, and no more than the rounding explains.
//
// A row runs the design type on its member and load, reads the designed
// quantity q from what the design prints (status line or result box), rounds
// it up to what the check accepts (A), runs the check type on the same member
// with A, and reads the check's capacity C. It asserts
//
//   load - eps  <=  C  <=  load + slope x (A - q + unit/2) + eps
//
// where `unit` is the precision the design prints q to (the printed q may
// lie half a unit below the value the design solved for), `slope` is an upper
// bound of dC/dq worked out by hand from the check's formula (the arithmetic
// in the row's comment), and `eps` is half the unit the capacity is printed to
// (plus half that of the load where the check prints the load it compares
// with). The rounding of each row is in its comment.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <regex>
#include <string>
#include <vector>

#include "e2e/e2e_support.h"

using qov::e2e::Outcome;
using qov::e2e::Session;

namespace {

// A size the check accepts, rounded up to: the designed quantity it covers
// and the script lines that enter it.
struct Choice {
  double value;
  const char* script;
};

struct Row {
  const char* what;
  int design;
  std::string design_script;  // the member and the load, "计算" not pressed
  const char* read;           // regex; group 1 is q in the design's trace
  double unit;                // the precision q is printed to
  // Rounding: to a multiple of `step` (the check's field takes "{A}" in
  // check_script), or, with step 0, to the first choice covering q.
  double step;
  std::vector<Choice> choices;
  int check;
  std::string check_script;  // the member with "{A}" where A goes
  const char* capacity;      // regex; group 1 is C in the check's trace
  double load;
  double slope;
  double eps;
};

void PrintTo(const Row& r, std::ostream* os) { *os << r.what; }

// The last match of `pattern` in `text` (its group 1), NaN when none.
double last_value(const std::string& text, const char* pattern) {
  const std::regex re(pattern);
  double v = std::nan("");
  for (auto it = std::sregex_iterator(text.begin(), text.end(), re); it != std::sregex_iterator(); ++it)
    v = std::stod((*it)[1].str());
  return v;
}

std::string replaced(std::string s, const std::string& what, const std::string& with) {
  for (auto p = s.find(what); p != std::string::npos; p = s.find(what, p + with.size()))
    s.replace(p, what.size(), with);
  return s;
}

// The shortest text of a multiple of `step` (at most 3 decimals).
std::string text_of(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.3f", v);
  std::string t = buf;
  while (t.back() == '0') t.pop_back();
  if (t.back() == '.') t.pop_back();
  return t;
}

class DesignCheckPair : public ::testing::TestWithParam<Row> {};

TEST_P(DesignCheckPair, CheckGivesTheDesignLoadBack) {
  const Row& r = GetParam();
  Session s;
  const Outcome d = s.run_script("open " + std::to_string(r.design) + "\n" + r.design_script + "\npress 1113\n");
  ASSERT_EQ(d.status, 0) << d.trace;
  const double q = last_value(d.trace, r.read);
  ASSERT_FALSE(std::isnan(q)) << "design value not found\n" << d.trace;
  // The smallest size the check accepts that covers what the design solved
  // for (the printed q plus half its unit).
  const double need = q + r.unit / 2;
  double a = 0;
  std::string check_script = r.check_script;
  if (r.step > 0) {
    a = std::ceil(need / r.step - 1e-9) * r.step;
    check_script = replaced(check_script, "{A}", text_of(a));
  } else {
    const Choice* pick = nullptr;
    for (const Choice& c : r.choices)
      if (c.value >= need) {
        pick = &c;
        break;
      }
    ASSERT_NE(pick, nullptr) << "no size covers q = " << q;
    a = pick->value;
    check_script = replaced(check_script, "{A}", pick->script);
  }
  const Outcome c = s.run_script("open " + std::to_string(r.check) + "\n" + check_script + "\npress 1113\n");
  ASSERT_EQ(c.status, 0) << c.trace;
  const double cap = last_value(c.trace, r.capacity);
  ASSERT_FALSE(std::isnan(cap)) << "capacity not found\n" << c.trace;
  const double upper = r.load + r.slope * (a - q + r.unit / 2) + r.eps;
  EXPECT_GE(cap, r.load - r.eps) << "q = " << q << ", A = " << a << "\n" << c.trace;
  EXPECT_LE(cap, upper) << "q = " << q << ", A = " << a << "\n" << c.trace;
}

// ---------------------------------------------------------------------------
// 101 -> 102: beam enlarged on its tension side (GB50367-2013 5.2), added
// bars As. 250 x h01 500 enlarged to h 600 (a 40, h0 560), a' 40, C25,
// existing As0 1473 (3C25) and A's0 402 (2C16), HRB400 old and new.
// 101 prints As to 0.1 mm2; 102 takes it as typed: rounded up to 0.1 mm2
// (A - q <= 0.1 + 0.05). Mu moves with As at most 0.9 fy (h0 - x/2) <=
// 0.9 x 360 x 560 = 0.181 kN m per mm2; Mu printed to 0.01 (status 0.1).
#define kBeam101                                                                  \
  "set 1029 L1\nset 1059 250\nset 1086 500\nset 1089 600\nset 1119 0\nset 1090 0\n" \
  "set 1057 40\nset 1042 40\nset 1007 402\nset 1015 1473\nset 1017 0\n"           \
  "choose 1035 13\nchoose 1036 4\nchoose 1037 4\nchoose 1040 3\n"


// 103 / 104 -> 105: a concrete layer under a beam with welded U-stirrups
// (GB50367-2013 5.3). 250 x h01 460, existing C25 (ft0 1.27), HPB300
// stirrups 2 x 8 mm @125 (Asv0 100.6), new concrete C30 (ft 1.43) unless
// 104 names it. Vu = 0.7 b [ft0 h01 + 0.7 ft (h0 - h01)] + fyv0 Asv0 h0/s0.
#define kBeam103                                                                   \
  "set 1029 L1\nset 1086 250\nset 1089 460\nset 1120 0\nchoose 1035 13\nchoose 1036 2\n" \
  "choose 1054 3\nchoose 1074 4\nset 1059 2\n"
#define kSeismic103 "check 1103 1\ncheck 1069 1\nchoose 1040 3\n"

// 106 -> 107: three-sided jacket with anchored stirrups (GB50367-2013 5.3).
// 250 x h01 460, C25, HPB300 2 x 8 mm @200, jacketed to b2 350, h0 560
// (a 40), new C30 and HRB400 stirrups; 107 takes Asv2/s2 to 0.001 mm2/mm.
// Vu moves with Asv2/s2 at most fyv h0 = 360 x 560 = 201.6 kN per mm2/mm
// (seismic divided by gamma_RE 0.85: 237.2).
#define kBeam106                                                                   \
  "set 1029 L1\nset 1086 250\nset 1089 460\nset 1119 560\nset 1057 40\nset 1090 350\n" \
  "set 1120 0\nchoose 1035 13\nchoose 1036 2\nchoose 1039 3\nchoose 1037 4\n"          \
  "choose 1054 3\nchoose 1074 12\nset 1059 2\ncheck 1060 0\nset 1042 1000\n"

// The concrete grades 105 accepts for the new layer (not below the
// existing C25) with their ft (GB50010-2010 table 4.1.4-2).
const std::vector<Choice> kNewConcrete105 = {{1.27, "choose 1039 2"}, {1.43, "choose 1039 3"},
                                             {1.57, "choose 1039 4"}, {1.71, "choose 1039 5"},
                                             {1.80, "choose 1039 6"}, {1.89, "choose 1039 7"}};

const Row kRows[] = {
    // M = 330 kN m: x = 212.2 mm, x/h01 = 0.42 below xi_b0 (existing bars at yield).
    {"101/102 static", 101, kBeam101 "check 1060 0\nset 1019 330", R"(需补配As=([0-9.]+)mm)", 0.1, 0.1, {},
     102, kBeam101 "check 1060 0\nset 1019 {A}", R"(Mu=[^\n]*=\s*([0-9.]+)kN)", 330, 0.181, 0.006},
    // Seismic, class C (gamma_RE 0.75): M = 400 kN m asks what 300 kN m asks
    // statically; 102 divides the strengthened Mu by 0.75 (slope 0.181/0.75).
    {"101/102 seismic", 101, kBeam101 "check 1060 1\nset 1019 400", R"(需补配As=([0-9.]+)mm)", 0.1, 0.1, {},
     102, kBeam101 "check 1060 1\nset 1019 {A}", R"(Mu=[^\n]*=\s*([0-9.]+)kN)", 400, 0.242, 0.006},
    // 103, V = 250 kN: h0 = 581.8, printed "582."; rounded up to 583 mm
    // (the printed 582 may stand for 582.4). dVu/dh0 = 0.7 x 250 x 0.7 x 1.43
    // + 270 x 100.6/125 = 175.2 + 217.3 = 392.5 N per mm: 0.40 kN/mm.
    {"103/105 static", 103, kBeam103 "choose 1039 3\nset 1015 250", R"(h0需增加到\s*([0-9.]+)mm)", 1, 1, {},
     105, kBeam103 "choose 1039 3\nset 1119 {A}", R"(Vu=\s*([0-9.]+)kN)", 250, 0.40, 0.006},
    // Seismic, class C, span/depth above 2.5: 0.42 in place of 0.7, all
    // divided by gamma_RE 0.85: dVu/dh0 = (0.42 x 250 x 0.7 x 1.43 + 217.3)
    // /0.85 = 379.3 N per mm: 0.38 kN/mm.
    {"103/105 seismic", 103, kBeam103 kSeismic103 "choose 1039 3\nset 1015 300", R"(h0需增加到\s*([0-9.]+)mm)", 1,
     1, {}, 105, kBeam103 kSeismic103 "choose 1039 3\nset 1119 {A}", R"(Vu=\s*([0-9.]+)kN)", 300, 0.38, 0.006},
    // 104 at h0 600, V = 250 kN: ft = 1.014 MPa (C20), below the existing
    // C25, which is the least grade 105 takes: rounded up to C25 (ft 1.27).
    // dVu/dft = 0.7 x 250 x 0.7 x (600 - 460) = 17150 N per MPa: 17.15
    // kN/MPa, so C25 gives 250 + 17.15 x 0.256 = 254.4 kN.
    {"104/105 static", 104, kBeam103 "set 1119 600\nset 1015 250", R"(求得Ft=\s*([0-9.]+)MPa)", 0.001, 0,
     kNewConcrete105, 105, kBeam103 "{A}\nset 1119 600", R"(Vu=\s*([0-9.]+)kN)", 250, 17.15, 0.006},
    // 104 at h0 700, V = 285 kN: a grade above C25.
    // dVu/dft = 0.7 x 250 x 0.7 x 240 = 29400 N per MPa: 29.4 kN/MPa.
    {"104/105 static, a grade above the existing", 104, kBeam103 "set 1119 700\nset 1015 285",
     R"(求得Ft=\s*([0-9.]+)MPa)", 0.001, 0, kNewConcrete105, 105, kBeam103 "{A}\nset 1119 700",
     R"(Vu=\s*([0-9.]+)kN)", 285, 29.4, 0.006},
    // 106, V = 350 kN: Asv2/s2 = 0.7084 mm2/mm, rounded up to 0.709.
    {"106/107 static", 106, kBeam106 "set 1015 350", R"(Asv2/s2=([0-9.]+)mm)", 0.0001, 0.001, {}, 107,
     kBeam106 "set 1015 {A}", R"(即V_?u=\s*([0-9.]+)kN)", 350, 201.6, 0.006},
    {"106/107 seismic", 106, kBeam106 kSeismic103 "set 1015 350", R"(Asv2/s2=([0-9.]+)mm)", 0.0001, 0.001, {},
     107, kBeam106 kSeismic103 "set 1015 {A}", R"(即V_?u=\s*([0-9.]+)kN)", 350, 237.2, 0.006},
};

INSTANTIATE_TEST_SUITE_P(Pairs, DesignCheckPair, ::testing::ValuesIn(kRows));

}  // namespace
