// A design type and its check type give each other's answer back. The
// engineer designs a member with the design type, builds what it asked for
// (rounded up to a bar, a plate, a grade or the precision a field prints), and
// later checks the built member with the check type: the check must give back
// at least the design's load, and no more than the rounding explains.
//
// A row runs the design type on its member and load, reads the designed
// quantity q from what the design prints (status line or result box), rounds
// it up to what the check accepts (A; a spacing is rounded down), runs the
// check type on the same member with A, and reads the check's capacity C. It
// asserts
//
//   load - eps  <=  C  <=  load + slope x (|A - q| + unit/2) + eps
//
// where `unit` is the precision the design prints q to (the printed q may
// lie half a unit below the value the design solved for), `slope` is an upper
// bound of dC/dq worked out by hand from the check's formula (the arithmetic
// in the row's comment), and `eps` is half the unit the capacity is printed to
// (plus half that of the load where the check prints the load it compares
// with). The rounding of each row is in its comment. Where the two types of
// a pair follow two codes (501 by GB50367, 502 by GB50608), each is held to
// its own code's value instead (the last test).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "e2e/design_check_support.h"
#include "e2e/e2e_support.h"

using qov::e2e::Outcome;
using qov::e2e::Session;

namespace {

using qov::e2e::Choice;
using Row = qov::e2e::PairRow;
using qov::e2e::last_value;

class DesignCheckPair : public ::testing::TestWithParam<Row> {};

TEST_P(DesignCheckPair, CheckGivesTheDesignLoadBack) {
  const Row& r = GetParam();
  Session s;
  const Outcome d = s.run_script(qov::e2e::script_of(r.design, r.design_script));
  ASSERT_EQ(d.status, 0) << d.trace;
  const double q = last_value(d.trace, r.read);
  ASSERT_FALSE(std::isnan(q)) << "design value not found\n" << d.trace;
  // The smallest size the check accepts that covers what the design solved
  // for (the printed q plus half its unit).
  const qov::e2e::Built built = qov::e2e::rounded_up(r, q);
  ASSERT_TRUE(built.found) << "no size covers q = " << q;
  const double a = built.value;
  double load = r.load;
  if (r.design_load) {
    load = last_value(d.trace, r.design_load);
    ASSERT_GE(load, r.load) << d.trace;
  }
  const Outcome c =
      s.run_script(qov::e2e::script_of(r.check, qov::e2e::with_size(r.check_script, built), r.check_press));
  ASSERT_EQ(c.status, 0) << c.trace;
  const double cap = last_value(c.trace, r.capacity);
  ASSERT_FALSE(std::isnan(cap)) << "capacity not found\n" << c.trace;
  if (r.check_load) {
    load = last_value(c.trace, r.check_load);
    ASSERT_FALSE(std::isnan(load)) << "load not found\n" << c.trace;
  }
  // How far the size built lies beyond what the design solved for.
  // (a design that printed q rounded up may have solved for a unit below it)
  const double beyond = r.printed_up ? a - q + r.unit : r.step < 0 ? q - a + r.unit / 2 : a - q + r.unit / 2;
  const double upper = load + r.slope * beyond + r.eps;
  EXPECT_GE(cap, load - r.eps) << "q = " << q << ", A = " << a << "\n" << c.trace;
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

// The grades of the new layer on the C25 beam with their ft (GB50010-2010
// table 4.1.4-2): 104 asks one grade above the existing concrete (GB50367-2013
// 4.1.2), C30 at least.
const std::vector<Choice> kNewConcrete105 = {{1.43, "choose 1039 3"}, {1.57, "choose 1039 4"},
                                             {1.71, "choose 1039 5"}, {1.80, "choose 1039 6"},
                                             {1.89, "choose 1039 7"}};

// Near the section limit: 250 x h01 400 to h0 500 of C30, HRB400 stirrups
// 2 x 12 mm @120; 104 asks C35 at least (one grade above C30).
#define kBeam104Limit                                                              \
  "set 1029 L1\nset 1086 250\nset 1089 400\nset 1119 500\nset 1120 0\nchoose 1035 14\n" \
  "choose 1036 4\nchoose 1054 5\nchoose 1074 3\nset 1059 2\n"
const std::vector<Choice> kNewConcrete105Limit = {{1.57, "choose 1039 4"}, {1.71, "choose 1039 5"}};

// Near the section limit: 200 x h01 400 of C15 (fc0 7.2), HPB235 stirrups
// 2 x 10 mm @100, new C30; the limit 0.25 fc0 b h0 = 360 h0 N/mm governs.
#define kBeam103Limit                                                              \
  "set 1029 L1\nset 1086 200\nset 1089 400\nset 1120 0\nchoose 1035 3\nchoose 1036 1\n" \
  "choose 1039 3\nchoose 1054 4\nchoose 1074 1\nset 1059 2\n"

// Near the section limit: 200 x h01 400 of C15, HPB300 2 x 8 mm @200,
// jacketed to 300 wide, h0 500, new C30 and HRB400 stirrups: [V] = 0.25 x
// 7.2 x 300 x 500 = 270 kN. dVu/d(Asv2/s2) at most 360 x 500 = 180 kN per
// mm2/mm.
#define kBeam106Limit                                                              \
  "set 1029 L1\nset 1086 200\nset 1089 400\nset 1119 500\nset 1057 40\nset 1090 300\n" \
  "set 1120 0\nchoose 1035 3\nchoose 1036 2\nchoose 1039 3\nchoose 1037 4\n"          \
  "choose 1054 3\nchoose 1074 12\nset 1059 2\ncheck 1060 0\nset 1042 1000\n"

// 108 -> 109: column 400 x 400 of C25 with 1256 mm2 (HRB335), jacketed to
// 550 x 550 in C30 with HRB400 bars, l0 4500 (phi 0.998). 108 prints the
// added bars A's to 0.1 mm2, 109 takes them to 0.1 mm2:
// dNu/dA's = 0.9 phi 0.8 f'y = 0.9 x 0.998 x 0.8 x 360 = 0.259 kN per mm2.
#define kColumn108                                                                  \
  "set 1029 Z1\nset 1059 400\nset 1086 400\nset 1089 550\nset 1119 550\nchoose 1035 13\n" \
  "choose 1040 3\nchoose 1036 3\nchoose 1051 4\nset 1042 4500\nset 1007 1256\n"

// 110 / 111 -> 112: column 400 x 400 of C30 with 1256 mm2 of HRB400 on each
// face, jacketed all round to 500 x 500 in C35 (d = d' 90 from the new faces,
// new bars at a = a' 40), HRB400 new bars, lc 4000, Mn = Mm; the check at
// e0 = M/N with Mn/Mm = 1. 110 takes one area of existing bars for both
// faces: its check gets A's0 = As0 ("set 1015 {1007}"), also on a member
// drawn with other bars.
#define kColumn110                                                                  \
  "set 1029 Z1\nset 1086 400\nset 1089 400\nset 1119 500\nset 1090 500\nset 1057 90\n" \
  "set 1059 40\nset 1042 4000\nchoose 1035 14\nchoose 1036 4\nchoose 1039 2\n"          \
  "choose 1052 2\nset 1007 1256\n"
// 110 -> 112, a large added area: 450 x 450 with 942 mm2 of HRB400 on each
// face (d = 110), jacketed to 600 x 600 in C35 (fcc 12.32), a = 40, lc 3600.
#define kColumn110Far                                                               \
  "set 1029 D18\nset 1086 450\nset 1089 450\nset 1119 600\nset 1090 600\nset 1057 110\n" \
  "set 1059 40\nset 1042 3600\nchoose 1035 8\nchoose 1036 4\nchoose 1039 2\n"          \
  "choose 1052 2\nset 1007 942\n"
// 111 -> 112, the existing near bars deep: 400 x 400 of C30 with 1256 mm2 of
// HRB400 on each face (d = d' = 135), jacketed to 600 x 600 in C35, a = 40,
// lc 4000, HRB400 new bars.
#define kColumn111Deep                                                              \
  "set 1029 Z111A\nset 1086 400\nset 1089 400\nset 1119 600\nset 1090 600\nset 1057 135\n" \
  "set 1059 40\nset 1042 4000\nchoose 1035 14\nchoose 1036 4\nchoose 1039 2\n"          \
  "choose 1052 2\nset 1007 1256\nset 1015 1256\n"

// 113 -> 114: column 400 x 400, a 40, C25, HPB300 stirrups 2 x 8 mm @200,
// Hn 3000, N 1200 kN, jacketed to 600 x 600 (h0 560) in C30 with HPB300
// stirrups, dN 300 kN. 114 takes the new stirrups as a diameter and a
// spacing, two legs.
#define kColumn113                                                                  \
  "set 1029 Z1\nset 1089 400\nset 1119 400\nset 1090 600\nset 1120 600\nset 1057 40\n" \
  "set 1059 40\nset 1042 3000\nchoose 1035 13\nchoose 1036 3\nchoose 1039 2\n"          \
  "choose 1052 2\nchoose 1054 3\nset 1086 2\nchoose 1074 12\nset 1017 1200\nset 1019 300\n"

// Two-legged stirrups of 8 ... 16 mm at 100 ... 200 mm as 114 lists them
// (items of the diameter and spacing lists), smallest Asv/s first. A bar's
// area is the one 114 takes, the tabled area of GB50010-2010 Appendix A
// (14 mm: 153.9 mm2, not pi 14^2 / 4 = 153.94): 2 x 14 @150 is 307.8 / 150
// = 2.0520 mm2/mm, short of a design's 2.05248 printed 2.052 (the check
// gives 421.91 + 140.82 = 562.73 kN for 562.81), where pi d^2/4 would have
// claimed 2.05251 covers it.
std::vector<Choice> two_leg_stirrups() {
  const double area[] = {50.3, 78.5, 113.1, 153.9, 201.1};
  const int s[] = {100, 110, 120, 125, 130, 140, 150, 160, 170, 180, 190, 200};
  std::vector<Choice> out;
  for (int i = 0; i < 5; ++i)
    for (int j = 0; j < 12; ++j)
      out.push_back({2 * area[i] / s[j],
                     "choose 1061 " + std::to_string(i + 3) + "\nchoose 1076 " + std::to_string(j + 1)});
  std::sort(out.begin(), out.end(), [](const Choice& a, const Choice& b) { return a.value < b.value; });
  return out;
}

// 201 / 202 -> 203: column 300 x 400 of C20 (fc0 9.6) with 1256 mm2 of
// HRB335, l0 3000 (phi 0.98), propped while the concrete is replaced
// (alpha_c 1.0). 201 prints the thickness t as the next whole mm above the
// t it solves for (Tzh = int(t) + 1), 203 takes whole mm: what 201 prints
// is built. Azh = 2 t (b + h) - 4 t^2.
#define kColumn201                                                                  \
  "set 1029 Z1\nset 1059 300\nset 1086 400\nset 1042 3000\nset 1007 1256\nchoose 1035 12\n" \
  "choose 1051 2\nchoose 1040 3\n"

// The replacement grades 203 offers with their fc (GB50010-2010 4.1.4-1).
const std::vector<Choice> kReplacement203 = {{9.6, "choose 1036 1"},  {11.9, "choose 1036 2"},
                                             {14.3, "choose 1036 3"}, {16.7, "choose 1036 4"},
                                             {19.1, "choose 1036 5"}, {21.1, "choose 1036 6"},
                                             {23.1, "choose 1036 7"}};

// 204 -> 205: a column 400 x 500 (a 40, h0 460) of C20 with As = A's = 1256
// (HRB400), lc 3000, whose compression zone is replaced by C40 (fc 19.1).
// 204 takes the replacement depth hn as the depth x of the zone at this
// eccentricity (the whole zone in new concrete) and prints that section's
// Nu, which is at least N; 205 takes hn in whole mm and must give that Nu
// back. dNu/dhn = (fc - fc0) b = (19.1 - 9.6) x 400 = 3.8 kN per mm.
#define kColumn204                                                                  \
  "set 1029 Z1\nset 1086 400\nset 1089 500\nset 1057 3000\nset 1042 40\nchoose 1035 12\n" \
  "choose 1036 2\nset 1017 1256\nset 1019 1256\nchoose 1037 5\n"

// 301 -> 303: a sagging tie of 1860 strands (f_py 1320, Ep 195000) under a
// beam 250 x 600 (a 40, h0 560) of C30 with As 1256 (HRB400), two struts
// over a span of 6000, the tie 100 below the soffit (hp 700). 301 takes its
// level as the effective prestress after losses: 0.60 x 1860 = 1116.0. 303
// takes its level as the control stress and subtracts its own losses, so it
// is given the sigma_con whose effective stress is 301's: level 0.70
// (sigma_con 1302.0), low relaxation, anchorage set 2 mm over l = 6200, l2
// 2000, kappa 0.004, mu 0.2, theta 0.297:
//   sigma_l1 = 2 / 6200 x 195000 = 62.90,
//   sigma_l2 = 1302 (1 - e^-(0.004 x 2.1 + 0.2 x 0.297)) + 1302 (1 -
//   e^-(0.004 x 1.0)) = 85.35 + 5.20,
//   sigma_l4 = 0.125 (1302 / 1860 - 0.5) 1302 = 32.55:
//   sigma_pe = 1302 - 186.00 = 1116.0.
// 301 sizes the tie with no moment on the beam before strengthening (none
// enters GB50367-2013 7.2.3), so 303 is given none either: M0k = 0, which
// its refusal of an M0k above the existing capacity Mu0 then never meets,
// whatever existing beam a member draws (a beam of almost no bars carries
// Mu0 of hundredths of a kN m).
// The moment is typed to both (303 prints it back in its section check,
// Ne = M - N (hp - h0) about the tension bars, which is the demand it must
// carry); 301's level stays 0.60
// with 303's 0.70, whose losses rest on 303's own fields alone.
// 303 takes Ap as typed (F7.1). Both size the tendon at the one design
// stress of GB50367-2013 7.2.3, sigma_p = sigma_pe + Delta sigma_p = 1116.0
// + 100 = 1216.0 (<= f_py 1320); dMu/dAp <= sigma_pu hp = 1216 x 700 = 0.86
// kN m per mm2.
#define kBeam301                                                                   \
  "set 1029 P1\nset 1119 250\nset 1123 600\nset 1042 40\nset 1059 0\nset 1125 0\nset 1091 0\n" \
  "set 1057 0\nchoose 1035 14\nchoose 1036 4\nset 1007 1256\nset 1015 0\nset 1089 100\n"    \
  "choose 1039 2\nset 1090 6000\n"
#define kTie303                                                                     \
  "set 1017 0\nset 1043 0\nset 1048 0\nchoose 1037 8\nset 1021 0.70\nset 1086 2\n"          \
  "check 1103 1\nset 1121 100\nset 1120 2000\nset 1122 6200\nset 1052 0.297\nset 1027 0.004\n" \
  "set 1026 0.2\ncheck 1060 1\n"

// 401 -> 402: column 500 x 500 of C20 with 1964 mm2 of HPB300, l0 3000
// (phi 1.0), Q235 sections f'a 210, alpha_a 0.9. 402 takes A'a as typed:
// dNu/dA'a = 0.9 phi alpha_a f'a = 0.9 x 0.9 x 210 = 0.170 kN per mm2.
#define kColumn401                                                                  \
  "set 1029 Z1\nset 1059 500\nset 1086 500\nchoose 1035 12\nchoose 1036 2\nset 1057 210\n" \
  "choose 1051 1\nset 1042 3000\nset 1007 1964\n"

// 403 -> 404: column 400 x 500 (a 40) of C30 with 1520 mm2 of HRB400 each
// face, lc 3000, Q235 angles, N 800 kN, Mm 530, Mn 371 kN m (e0 662.5 mm,
// Mn/Mm 0.7). 404 takes two angles a face and a_a = z0 - t from the angle;
// it compares N e with the moment the section carries about the far
// angles at this N, and prints both.
#define kColumn403                                                                  \
  "set 1029 Z1\nset 1086 400\nset 1089 500\nset 1057 40\nset 1042 3000\nchoose 1035 18\n" \
  "choose 1036 4\nchoose 1037 1\nset 1007 1520\n"

// 405 -> 406 / 413: beam 250 x 600 (a = a' 40) of C30 with As0 1473 and
// A's0 402 (HRB400), Q235 steel bonded under the soffit, nothing at bonding.
#define kBeam405                                                                    \
  "set 1029 L1\nset 1089 250\nset 1119 600\nset 1042 40\nset 1059 0\nset 1090 0\n"   \
  "set 1057 40\nchoose 1035 18\nchoose 1036 4\nset 1007 1473\nset 1015 402\nset 1017 0\n" \
  "choose 1037 1\nset 1021 0\n"

// 406's capacity: Mu (under seismic design MuE, its last line), or, where
// the plate raises it beyond 40 %, the 1.4 Mu0 it is taken as ("取Mu=1.4Mu0=",
// GB50367-2013 9.2.1), still the capacity the load is held against.
#define kPlateCapacity406 R"(MuE?=(?:1\.4Mu0=)?\s*([0-9.]+)kN)"

// 407 -> 408: beam 250 x 600 (a 40) of C30, HPB300 stirrups 2 x 8 mm @200,
// Q235 strips 4 x 60 mm as U-hoops anchored by adhesive (psi_vb 0.92)
// reaching 500 mm up from the soffit. 407 prints the strips' spacing s to
// 0.1 mm and 408 takes s to 0.1 mm: rounded down. The strips carry Va =
// psi_vb 0.8 fa 2 A hsp / s, so dVu/ds = -Va/s (Va divided by gamma_Ra
// where seismic).
#define kBeam407                                                                    \
  "set 1029 L1\nset 1089 250\nset 1090 600\nset 1120 0\nset 1042 40\nchoose 1039 2\n"  \
  "choose 1035 18\nchoose 1036 2\nchoose 1037 1\nchoose 1052 3\nset 1059 2\nset 1119 200\n" \
  "set 1086 500\nchoose 1053 1\nchoose 1054 5\n"

// 411 -> 412: column 400 x 500 (a 40) of C30, N 800 kN, Hn 3000, HPB300
// stirrups 2 x 8 mm @100, Q235 strips; 412 takes the clear spacing of the
// strips S to 0.1 mm: rounded down; dVu/dS = -Va/S.
#define kColumn411                                                                  \
  "set 1029 Z1\nset 1086 400\nset 1089 500\nset 1042 40\nchoose 1035 18\nchoose 1036 2\n"  \
  "choose 1037 1\nchoose 1039 3\nset 1057 2\nchoose 1052 1\nset 1007 800\nset 1059 3000\n" \
  "choose 1053 3\nchoose 1054 6\n"

// 508 -> 509: column 400 x 500 (a 40) of C30, N 800 kN, Hn 3000, HPB300
// stirrups 2 x 8 mm @200, carbon sheet; 509 takes Af/sf to 0.001 mm.
// Vcf = psi_vc ff (Af/sf) h: 508 prints Vcf = 116.41 kN for 0.238 mm, so
// dVu/d(Af/sf) = 116.41/0.2375 = 490 kN per mm, 500 taken (seismic, class
// C, divided by gamma_RE 0.85: 121.16/0.2475/0.85 = 576, 580 taken).
#define kColumn508                                                                  \
  "set 1029 Z1\nset 1086 400\nset 1089 500\nset 1042 40\nchoose 1035 14\nchoose 1039 3\n"  \
  "choose 1036 2\nchoose 1051 1\nset 1057 2\nchoose 1037 12\nset 1059 3000\nset 1007 800\n"

// 512 -> 513: column 300 x 500 (a = a' 40) of C30 with As = A's = 942
// (HRB400), lc 4000, carbon sheet on the tension face, N 300 kN (tension),
// M 150 kN m: 513 at e0 500 mm with Af to 0.1 mm2. Moments about the
// compression bars: N e' = ff Af (h - a') + fy As (h0 - a'), e' = e0 + h/2
// - a' = 710 mm, so dNu/dAf = ff (h - a')/e' = 2300 x 460/710 = 1.49 kN
// per mm2 (seismic: the static capacity divided by gamma_RE 0.85, NuE, 1.75).
#define kColumn512                                                                  \
  "set 1029 Z1\nset 1086 300\nset 1089 500\nset 1057 40\nchoose 1035 14\nchoose 1036 4\n"  \
  "set 1042 4000\nset 1007 942\nset 1019 942\nchoose 1051 1\n"

// 603 -> 604: beam 250 x 600 (a 40) of C30, HPB300 stirrups 2 x 8 mm @200,
// a mortar layer 30 mm with steel-wire-rope mesh; 604 takes Arw/Srw to
// 0.001 mm. Vbr = psi_vb frw hrw Arw/Srw: 604 prints 104.26 kN at 0.331
// mm, dVu/d(Arw/Srw) = 315 kN per mm (seismic, class C, span/depth above
// 2.5: 52.13/0.331/0.85 = 185.3).
#define kBeam603                                                                    \
  "set 1029 L1\nset 1057 250\nset 1119 600\nset 1042 40\nset 1089 30\nset 1090 0\n"    \
  "choose 1054 3\nset 1086 2\nchoose 1074 12\nchoose 1035 14\nchoose 1036 2\ncheck 1060 0\n" \
  "choose 1037 2\nradio 1111\ncheck 1070 0\n"

// 904 -> 905: joint of a column 400 x 400 enlarged to 520 x 520 and beams
// 250 x 600 (a = a' 40), e0 0, old C20 with HPB235 4 x 8 mm @100, new C30,
// HRB400 stirrups, upper-column N 1500 kN (0.5 fc A = 800 kN taken). 905
// takes two-legged stirrups as a diameter and a spacing in whole mm.
// dVj/d(Asv1/s1) = 0.5 fyv1 (hb0 - a')/gamma_Ra = 0.5 x 360 x 520/0.85 =
// 110.1 kN per mm2/mm (class B; class C gamma_RE 0.85 alike).
#define kJoint904                                                                   \
  "set 1029 J1\nset 1122 400\nset 1123 400\nset 1120 250\nset 1121 600\nset 1057 40\n"  \
  "set 1059 40\nset 1042 0\nset 1119 520\nset 1090 520\nset 1043 1500\nchoose 1035 8\n"  \
  "choose 1027 14\nchoose 1052 1\nchoose 1054 3\nset 1086 4\nchoose 1097 1\nchoose 1062 4\n"

// 904 -> 905: a joint whose enlarged effective width is below the existing
// one's: column 800 x 300 (C30, HPB235 4 x 8 mm @100) enlarged to 900 x 350
// (C35), beam 400 x 600 on the axis (a = a' 40), N 1500 kN, class C. bj = bc
// = 800 (400 >= 800/2), b1j = min(400 + 350/2, 900) = 575 (400 < 900/2): one
// width 575 for old and new, Vc0 = 1.1 x 1.43 x 575 x 300 + 0.05 x 1.5e6 x
// 575/900 = 319259 N, Vc1 = 1.1 x 1.57 x 575 x 50 = 49651 N; V = 950 kN:
// Asv1/s1 = (807500 - 1.03125 x 319259 - 219710 - 24826)/93600 = 2.497,
// below [Vj1] = 1015.72 kN. Slope as above, 110.1 kN per mm2/mm.
#define kJoint904Narrow                                                             \
  "set 1029 JN\nset 1122 800\nset 1123 300\nset 1120 400\nset 1121 600\nset 1057 40\n"  \
  "set 1059 40\nset 1042 0\nset 1119 900\nset 1090 350\nchoose 1027 15\nset 1043 1500\n" \
  "choose 1039 1\nchoose 1040 3\nchoose 1035 14\nchoose 1052 1\nchoose 1054 3\nset 1086 4\n" \
  "choose 1097 1\nchoose 1062 4\n"

// Two-legged stirrups of 10, 12 or 14 mm at 60 ... 200 mm (whole mm) as
// 905 takes them, smallest Asv/s first.
std::vector<Choice> joint_stirrups() {
  const double d[] = {10, 12, 14};
  std::vector<Choice> out;
  for (int i = 0; i < 3; ++i)
    for (int s = 60; s <= 200; ++s)
      out.push_back({2 * 3.14159265 * d[i] * d[i] / 4 / s,
                     "choose 1061 " + std::to_string(i + 4) + "\nset 1089 " + std::to_string(s)});
  std::sort(out.begin(), out.end(), [](const Choice& a, const Choice& b) { return a.value < b.value; });
  return out;
}

// 1101 -> 1102: beam 250 x 500 (a 40) of C30 with As0 1017 (HRB400), ropes
// of frk 1650 (fr 1122.45) along the soffit. 1102 takes n ropes of a
// diameter (areas 5.37, 12.08, 14.92, 18.06, 21.49, 29.25 mm2 of 3.0 ...
// 7.0 mm). dMu/dAr at most fr h = 1122.45 x 500 = 0.561 kN m per mm2.
#define kBeam1101                                                                   \
  "set 1029 L1\nset 1090 250\nset 1120 500\nset 1042 40\nset 1057 0\nset 1059 0\n"    \
  "set 1121 0\nchoose 1035 14\nchoose 1036 4\nset 1007 1017\nset 1015 0\ncheck 1060 0\n" \
  "choose 1037 2\n"

// 1102's capacity: Mu, or, where the ropes raise it beyond 60 %, the 1.6 Mu0
// it is taken as ("取=1.6Mu0=", JGJ/T325-2014 4.2.1-3).
#define kRopeCapacity1102 R"((?:Mu=|取=1\.6Mu0=)([0-9.]+)kN)"

std::vector<Choice> soffit_ropes() {
  const double area[] = {5.37, 12.08, 14.92, 18.06, 21.49, 29.25};
  std::vector<Choice> out;
  for (int i = 0; i < 6; ++i)
    for (int n = 2; n <= 40; ++n)
      out.push_back({n * area[i], "choose 1040 " + std::to_string(i + 1) + "\nset 1086 " + std::to_string(n) +
                                      "\nset 1089 0\nset 1119 0"});
  std::sort(out.begin(), out.end(), [](const Choice& a, const Choice& b) { return a.value < b.value; });
  return out;
}

// 1103 -> 1104: beam 250 x 600 (a 35) of C30, HPB300 stirrups 2 x 8 mm
// @200, closed hoops of 4.5 mm ropes (frk 1650) over 600 mm, general load;
// 1104 takes the spacing Sr to 0.1 mm: rounded down. Vbr = 81.9 kN at Sr =
// 75.5 mm: dVu/dSr = -Vbr/Sr, 1.09 kN per mm.
#define kBeam1103                                                                   \
  "set 1029 L1\nset 1042 250\nset 1059 600\nset 1057 35\nset 1090 0\nchoose 1054 3\n"  \
  "set 1086 2\nchoose 1074 12\nchoose 1035 14\nchoose 1036 2\nchoose 1037 2\nchoose 1040 2\n" \
  "set 1119 600\ncheck 1103 0\ncheck 1060 0\nset 1089 0\nradio 1110\n"

// 404 prints "N×e=…≤…kN·m" (moments about the far angles) or, with x < 2a',
// "Ne'=…<=…" (about the near bars): the demand, then the capacity.
const char* const kNeDemand = R"((?:N×e|Ne')=\s*([0-9.]+))";
const char* const kNeCapacity = R"((?:N×e|Ne')=\s*[0-9.]+\s*(?:≤|<=|＞|>)\s*([0-9.]+))";

// 805 -> 806: column 400 x 500 (a 40, corner radius 25) of C30 with As0 =
// A's0 = 1140 (HRB400), HRB400 mesh in 30 mm of mortar, lc 4000, Nok 400
// kN. 806 takes A'se to 0.1 mm2 and the transverse mesh built by
// detailing, 6 mm @300. 805 sizes the mesh with fcc = fc (its transverse
// mesh "by detailing"); 806 credits that transverse mesh's confinement,
// fcc = fc + 4 mu sigma_r = 14.55 against 14.3 N/mm2 (from its A = 0.5
// fcc b h0^2 = 615537472): at most 0.245 x 400 x x (x = 0.300 x 460 = 138
// mm) = 13.5 kN more. dNu/dA'se at most fye h0/(e - h0 + x) = 360 x 460 /
// (630 - 460 + 138) = 0.54 kN per mm2.
#define kColumn805                                                                  \
  "set 1029 P1\nset 1119 400\nset 1090 500\nset 1057 40\nset 1086 25\nchoose 1035 14\n" \
  "choose 1036 4\nchoose 1037 4\nset 1089 30\nset 1007 1140\n"

// 206 -> 207: beam 250 x 500 (a = a' 40, h0 460) of C15 (fc0 7.2) with As
// 1473 and A's 226 (HRB400), the compression zone replaced by C30 (fc
// 14.3); 207 takes hn in whole mm. With T = fy As - f'y A's and r = fc/fc0,
// GB50367-2013 6.2.3 gives M(hn) = M00 + (r - 1)(T hn - alpha1 fc b hn^2/2):
// dMu/dhn = (r - 1)(T - alpha1 fc b hn). 207 takes M only for its verdict
// (and stops where the existing beam alone carries it): its M is 400 kN m,
// above the Mu0 of every member near this one, so that the load given back
// is the design's M (a member drawn from the row scales 206's M as the load
// and leaves 207's as it is; with one value in both it moved 206's M as a
// size and compared 207's Mu with the row's M scaled, another moment).
#define kBeam206                                                                    \
  "set 1029 L1\nset 1086 250\nset 1119 500\nset 1042 40\nset 1057 40\nchoose 1035 7\n"  \
  "choose 1036 4\nchoose 1037 3\nset 1007 1473\n"

// Transverse mesh bars of 8, 10 or 12 mm at 30 ... 200 mm (whole mm) as 806
// takes them (items of its diameter list), smallest As1/sh first.
std::vector<Choice> transverse_mesh() {
  const double d[] = {8, 10, 12};
  std::vector<Choice> out;
  for (int i = 0; i < 3; ++i)
    for (int s = 30; s <= 200; ++s)
      out.push_back({3.14159265 * d[i] * d[i] / 4 / s,
                     "choose 1051 " + std::to_string(i + 3) + "\nset 1059 " + std::to_string(s)});
  std::sort(out.begin(), out.end(), [](const Choice& a, const Choice& b) { return a.value < b.value; });
  return out;
}

// 510 -> 511: column 400 x 600 (a 40) of C30 with 1256 mm2 of HRB400 each
// face, lc 4800, carbon sheet grade I (ff 2300) on the tension face.
#define kColumn510                                                                  \
  "set 1029 Z1\nset 1086 400\nset 1089 600\nset 1057 40\nchoose 1035 14\nchoose 1036 4\n"  \
  "set 1042 4800\nset 1007 1256\nchoose 1051 1\n"

// The moment 101 designed for, as its result prints it ("M=   330.00kN·m"):
// its field takes M to 0.1 kN m, and the check gives back that M.
const char* const k101M = R"(; M=\s*([0-9.]+)kN)";

const Row kRows[] = {
    // M = 330 kN m: x = 212.2 mm, x/h01 = 0.42 below xi_b0 (existing bars at yield).
    {"101/102 static", 101, kBeam101 "check 1060 0\nset 1019 330", R"(需补配As=([0-9.]+)mm)", 0.1, 0.1, {},
     102, kBeam101 "check 1060 0\nset 1019 {A}", R"(Mu=[^\n]*=\s*([0-9.]+)kN)", 330, 0.181, 0.006, nullptr, k101M},
    // Seismic, class C (gamma_RE 0.75): M = 400 kN m asks what 300 kN m asks
    // statically; 102 divides the strengthened Mu by 0.75 (slope 0.181/0.75).
    {"101/102 seismic", 101, kBeam101 "check 1060 1\nset 1019 400", R"(需补配As=([0-9.]+)mm)", 0.1, 0.1, {},
     102, kBeam101 "check 1060 1\nset 1019 {A}", R"(Mu=[^\n]*=\s*([0-9.]+)kN)", 400, 0.242, 0.006, nullptr, k101M},
    // Beyond xi_b0: M = 400 kN m. With the existing bars at yield x = 288.2 mm,
    // x/h01 = 0.576 > xi_b0 = 0.518: both find x again with sigma_s0 =
    // 0.0033 x 2e5 x (0.8 x 500/x - 1) = 264000/x - 660 by plane sections
    // (GB50367-2013 5.2.3, GB50010-2010 6.2.8-1). 101 from the moments about
    // the added bars, 400e6 = 2975 x (560 - x/2) + 360 x 402 x 520 -
    // sigma_s0 x 1473 x 60: x = 279.9, sigma_s0 = 283.2, As = (2975 x 279.9 -
    // 283.2 x 1473 + 144720)/324 = 1729.3 mm2 (it took fy0 in the moments and
    // asked 1928.1); 102 from the forces, 2975 x^2 + 556607 x - 388872000 = 0
    // at 1729.3: x = 279.9, Mu = 400.0 (it stopped at x = 339.6 with the bars
    // at yield). Rounded up to 0.1 mm2; dMu/dAs is below 0.9 fy (h0 - x/2) =
    // 0.181 (0.046 here: the existing bars' stress falls as x deepens).
    {"101/102 static, beyond xi_b0", 101, kBeam101 "check 1060 0\nset 1019 400", R"(需补配As=([0-9.]+)mm)", 0.1,
     0.1, {}, 102, kBeam101 "check 1060 0\nset 1019 {A}", R"(Mu=[^\n]*=\s*([0-9.]+)kN)", 400, 0.181, 0.006,
     nullptr, k101M},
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
    // 104 at h0 600, V = 250 kN: ft = 1.014 MPa would do; 104 asks C30 (one
    // grade above the existing C25): rounded up to C30 (ft 1.43).
    // dVu/dft = 0.7 x 250 x 0.7 x (600 - 460) = 17150 N per MPa: 17.15
    // kN/MPa, so C30 gives 250 + 17.15 x 0.416 = 257.14 kN (17.2 taken).
    {"104/105 static", 104, kBeam103 "set 1119 600\nset 1015 250", R"(求得Ft=\s*([0-9.]+)MPa)", 0.001, 0,
     kNewConcrete105, 105, kBeam103 "{A}\nset 1119 600", R"(Vu=\s*([0-9.]+)kN)", 250, 17.2, 0.006},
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
    // N = 4000 kN: A's = 1880.3 mm2 (ratio below 3 %).
    {"108/109 static", 108, kColumn108 "set 1015 4000", R"(STATUS As=([0-9.]+)mm)", 0.1, 0.1, {}, 109,
     kColumn108 "set 1015 {A}", R"(Nu=([0-9.]+)kN)", 4000, 0.259, 0.006},
    // Small eccentricity: N = 3600 kN, M = 180 kN m (e0 = 50 mm): x = 365.0
    // mm, As = A's = 1215.7 mm2, rounded up to 0.1 mm2. dNu/dAs (both faces)
    // at most both added layers at their full strength in compression,
    // 2 x 0.9 x 360 = 0.648 kN per mm2. (At N = 3000 kN, M = 150 the bars by
    // strength, 105 mm2, fall below the least area of a face, 0.2 % x 500 x
    // 500 = 500 mm2, and the design names that by detailing.)
    {"110/112 static, small eccentricity", 110, kColumn110 "set 1017 3600\nset 1019 180\nset 1021 180",
     R"(As=A"s(?:按构造配筋)?=\s*([0-9.]+)mm)", 0.1, 0.1, {}, 112,
     kColumn110 "set 1015 {1007}\nset 1023 {A}\nset 1043 {A}\nset 1017 50\nset 1019 1",
     R"(Nu=\s*([0-9.]+)kN)", 3600, 0.65, 0.74},
    // Small eccentricity with other existing bars than the table's: 376 x 389
    // enlarged to 548 x 458 (d = d' 89, a = a' 39, h0 419, h01 369), C30
    // existing, C35 new (fcc = 0.5 (14.3 + 0.9 x 16.7) = 14.665), HRB400,
    // lc 4190, As0 = A's0 = 1360: 110 takes one area for both faces, and the
    // check is given A's0 = As0 ("{1007}"). N = 4020.07 kN, Mm = Mn = 201.0
    // (e0 50, ea 20): zeta_c = 0.5 x 14.665 x 250984 / 4020070 = 0.458,
    // eta_ns = 1 + 419 / (1300 x 70) x (4190 / 458)^2 x 0.458 = 1.176,
    // ei = 1.2 x 1.176 x 50 + 20 = 90.6, e = 90.6 + 229 - 39 = 280.6 mm.
    // As = A's = 2314.3 mm2, rounded up to 2314.4: the moments about the
    // load line (419 - 280.6 = 138.4 mm deep) balance at x = 333.8 (the near
    // layers at yield, x >= 2d' = 178; sigma_s0 = 660 (0.8 x 369 / 333.8 - 1)
    // = -76.3, sigma_s = 660 (0.8 x 419 / 333.8 - 1) = 2.8), and
    //   Nu = 14.665 x 548 x 333.8 + 0.9 x 360 x 2314.4 + 360 x 1360
    //        + 76.3 x 1360 - 0.9 x 2.8 x 2314.4 = 4020.1 kN.
    // (With A's0 1256 against As0 1360 the check found 3972.21: not the
    // member designed.) Slope as above, 0.648 kN per mm2.
    {"110/112 static, small eccentricity, other existing bars", 110,
     "set 1029 Z1\nset 1086 376\nset 1089 389\nset 1119 548\nset 1090 458\nset 1057 89\nset 1059 39\n"
     "set 1042 4190\nchoose 1035 14\nchoose 1036 4\nchoose 1039 2\nchoose 1052 2\nset 1007 1360\n"
     "set 1017 4020.07\nset 1019 201\nset 1021 201",
     R"(As=A"s(?:按构造配筋)?=\s*([0-9.]+)mm)", 0.1, 0.1, {}, 112,
     "set 1029 Z1\nset 1086 376\nset 1089 389\nset 1119 548\nset 1090 458\nset 1057 89\nset 1059 39\n"
     "set 1042 4190\nchoose 1035 14\nchoose 1036 4\nchoose 1039 2\nchoose 1052 2\nset 1007 1360\n"
     "set 1015 {1007}\nset 1023 {A}\nset 1043 {A}\nset 1017 50\nset 1019 1",
     R"(Nu=\s*([0-9.]+)kN)", 4020.07, 0.65, 0.006},
    // V = 600 kN: Asv2/s2 = 2.314 mm2/mm, rounded up to 2 x 14 @125 (2.463).
    // dVu/d(Asv2/s2) at most fyv h0 = 270 x 560 = 151.2 kN per mm2/mm.
    {"113/114 static", 113, kColumn113 "set 1021 600", R"(Asv2/s2=([0-9.]+)mm)", 0.001, 0, two_leg_stirrups(),
     114, kColumn113 "{A}", R"(Vu=([0-9.]+)kN)", 600, 151.2, 0.006},
    // Seismic, class C: the jacket's share divided by gamma_RE 0.85 as the
    // existing part is: 151.2/0.85 = 177.9.
    {"113/114 seismic", 113, kColumn113 "check 1060 1\nchoose 1040 3\nset 1021 500", R"(Asv2/s2=([0-9.]+)mm)",
     0.001, 0, two_leg_stirrups(), 114, kColumn113 "check 1060 1\nchoose 1040 3\n{A}", R"(Vu=([0-9.]+)kN)", 500,
     177.9, 0.006},
    // Seismic, class C, N = 1123 kN above 0.3 fc1 A0 = 0.3 x 11.9 x 374 x 385
    // = 514.04 kN (Delta N taken 0), V = 562.81 kN, Vu0E = 140.82 kN,
    // lambda2 = 2772 / (2 x 612) = 2.265, Ac = 558 x 650 - 374 x 385 = 218710:
    //   Asv2/s2 = (0.85 x 421988 - 1.05 / 3.265 x 0.7 x 1.43 x 218710)
    //             / (0.85 x 270 x 612) = (358690 - 70412) / 140454 = 2.0525,
    // printed 2.052. 2 x 14 @150 gives 2 x 153.9 / 150 = 2.0520 (the tabled
    // area 114 takes), short of it; the next, 2 x 16 @190, 2 x 201.1 / 190 =
    // 2.1168: Vs = 0.85 x 270 x 402.2 x 612 / 190 = 297319 N, VczE =
    // (70412 + 297319) / 0.85 = 432.63 kN, Vu = 140.82 + 432.63 = 573.45 kN.
    {"113/114 seismic, a tabled bar area", 113,
     "set 1029 Z1\nset 1089 374\nset 1119 385\nset 1090 558\nset 1120 650\nset 1057 36\nset 1059 38\n"
     "set 1042 2772\nchoose 1035 13\nchoose 1036 3\nchoose 1039 2\nchoose 1052 2\nchoose 1054 3\nset 1086 2\n"
     "choose 1074 12\nset 1017 1123\nset 1019 298\ncheck 1060 1\nchoose 1040 3\nset 1021 562.81",
     R"(Asv2/s2=([0-9.]+)mm)", 0.001, 0, two_leg_stirrups(), 114,
     "set 1029 Z1\nset 1089 374\nset 1119 385\nset 1090 558\nset 1120 650\nset 1057 36\nset 1059 38\n"
     "set 1042 2772\nchoose 1035 13\nchoose 1036 3\nchoose 1039 2\nchoose 1052 2\nchoose 1054 3\nset 1086 2\n"
     "choose 1074 12\nset 1017 1123\nset 1019 298\ncheck 1060 1\nchoose 1040 3\n{A}",
     R"(Vu=([0-9.]+)kN)", 562.81, 177.9, 0.006},
    // 201, C30 replacement, N = 1600 kN: t = 50.7 mm, printed 51, built 51.
    // dNu/dt = 0.9 phi (fc - fc0) dAzh/dt = 0.882 x 4.7 x (2 x 700 - 8 x 51)
    // = 4.11 kN per mm.
    {"201/203 static", 201, kColumn201 "choose 1036 3\nset 1015 1600", R"(置换厚\s*([0-9.]+)mm)", 1, 1, {}, 203,
     kColumn201 "choose 1036 3\nset 1089 {A}", R"(承载力Nuzh=([0-9.]+)kN)", 1600, 4.11, 0.006, nullptr, nullptr, 1113,
     true},
    // N = 1844.6 kN, a band just short of half the width 300: Azh =
    // (2091383 - 1528800)/4.7 = 119698.6, t = (700 - sqrt(700^2 - 478794))/4
    // = 148.5, printed and built 149 (a core of 2 x 102 mm left, as 203
    // asks). 203 at 149: Azh = 298 x 402 = 119796, Ac0 = 2 x 102 = 204, N =
    // 0.882 x (14.3 x 119796 + 9.6 x 204 + 300 x 1256) = 1845.00 kN. dNu/dt =
    // 0.882 x 4.7 x (1400 - 8 x 149) = 0.86 kN per mm.
    {"201/203 static, a band next to half the width", 201, kColumn201 "choose 1036 3\nset 1015 1844.6",
     R"(置换厚\s*([0-9.]+)mm)", 1, 1, {}, 203, kColumn201 "choose 1036 3\nset 1089 {A}", R"(承载力Nuzh=([0-9.]+)kN)",
     1844.6, 0.86, 0.006, nullptr, nullptr, 1113, true},
    // A's0 = 4000, above 3 % of 120000 (GB50010-2010 6.2.15): the bars out of
    // the band (14.3 > 9.6). 201, N = 2300 kN: Azh = (2607709.8 - 1200000 +
    // 57200 - 1152000)/4.7 = 66576.5, t = 56.8, printed and built 57; 203 at
    // 57: 0.882 x (14.3 x (66804 - 4000) + 9.6 x 53196 + 1200000) = 2300.94
    // kN. dNu/dt = 0.882 x 4.7 x (1400 - 8 x 57) = 3.91 kN per mm.
    {"201/203 static, bars above 3 %", 201, kColumn201 "choose 1036 3\nset 1007 4000\nset 1015 2300",
     R"(置换厚\s*([0-9.]+)mm)", 1, 1, {}, 203, kColumn201 "choose 1036 3\nset 1007 4000\nset 1089 {A}",
     R"(承载力Nuzh=([0-9.]+)kN)", 2300, 3.91, 0.006, nullptr, nullptr, 1113, true},
    // 202, t = 60, A's0 = 4000, N = 2300 kN: Azh = 69600, Ac0 = 50400, fc =
    // (2607709.8 - 9.6 x 50400 - 1200000)/(69600 - 4000) = 14.08 -> C30 (14.3).
    // dNu/dfc = 0.882 x 65600 = 57.9 kN per N/mm2.
    {"202/203 static, bars above 3 %", 202, kColumn201 "set 1089 60\nset 1007 4000\nset 1015 2300",
     R"(Fc=([0-9.]+)MPa)", 0.01, 0, kReplacement203, 203, kColumn201 "{A}\nset 1089 60\nset 1007 4000",
     R"(承载力Nuzh=([0-9.]+)kN)", 2300, 57.9, 0.006},
    // 202, t = 60 mm, N = 1600 kN: fc = 13.70 N/mm2, rounded up to C30 (14.3).
    // dNu/dfc = 0.9 phi Azh = 0.882 x (2 x 60 x 700 - 4 x 3600) = 61.4 kN per
    // N/mm2.
    {"202/203 static", 202, kColumn201 "set 1089 60\nset 1015 1600", R"(Fc=([0-9.]+)MPa)", 0.01, 0,
     kReplacement203, 203, kColumn201 "{A}\nset 1089 60", R"(承载力Nuzh=([0-9.]+)kN)", 1600, 61.4, 0.006},
    // N = 900, M = 315 kN m (e0 350 mm): hn = x = 127.09 mm with Nu =
    // 970.93 kN; 205 at hn 128 mm: at most 970.93 + 3.8 x 0.92 = 974.4 kN.
    {"204/205 static", 204, kColumn204 "set 1015 900\nset 1021 315\nset 1023 315", R"(置换深度hn=x=\s*([0-9.]+)mm)",
     0.01, 1, {}, 205, kColumn204 "set 1059 {A}\nset 1015 350\nset 1021 1", R"(Nu=\s*([0-9.]+)\s*kN)", 900, 3.8,
     0.006, nullptr, R"(Nu=\s*([0-9.]+)kN\s*$)", 1123},
    // M = 400 kN m: x = 219.57, Ap = (14.3 x 250 x 219.57 - 360 x 1256) /
    // 1216.0 = 273.7 mm2; 303 at Ap 273.8: x = (1216 x 273.8 + 452160) /
    // 3575 = 219.61, Mu = 3575 x 219.61 x (700 - 109.80) - 452160 x 140 =
    // 400.06 kN m.
    {"301/303 static", 301, kBeam301 "choose 1037 6\nset 1021 0.60\nset 1019 400", R"(Ap=([0-9.]+)可配)", 0.1,
     0.1, {}, 303, kBeam301 kTie303 "set 1019 400\nset 1023 {A}", R"(\(hp-h0\)=\s*([0-9.]+)kN·m)", 400, 0.86,
     0.006, R"(Ne=M-N×\(hp-h0\)=\s*([0-9.]+)-)"},
    // N = 3500 kN: A'a = 3802.2 mm2, rounded up to 0.1 mm2.
    {"401/402 static", 401, kColumn401 "set 1015 3500", R"(STATUS 型钢A"a=[^\n]*=\s*([0-9.]+)mm\^2)", 0.1, 0.1, {}, 402,
     kColumn401 "set 1015 {A}", R"(Nu=0.9φ\S*=([0-9.]+)kN)", 3500, 0.170, 0.006},
    // a_a 13 mm: A'a = 1876.6 mm2 a face, rounded up to 2 L70x7 (1884, a_a =
    // 19.9 - 7 = 12.9, 0.1 mm nearer the face than the design's 13).
    // dMu/dA'a at most 0.9 x 215 x (h0 - a'a) = 193.5 x 474 = 0.092 kN m per
    // mm2; the 0.1 mm of a_a adds at most (0.9 x 215 x 1884 x 2 + fc b x) x
    // 0.1 mm < 0.2 kN m (with the printed N e, eps 0.21).
    {"403/404 static", 403, kColumn403 "set 1059 13\nradio 1112\ncheck 1060 0\nset 1015 800\nset 1017 530\nset 1019 371",
     R"(A"a=\s*([0-9.]+)mm)", 0.1, 0, {{1884, "choose 1039 18"}}, 404,
     kColumn403 "{A}\ncheck 1060 0\nset 1015 800\nset 1017 662.5\nset 1019 0.7",
     kNeCapacity, 0, 0.092, 0.21, kNeDemand},
    // M = 340 kN m: Asp = 686.8 mm2, rounded up to 0.1 mm2; a 4 mm plate.
    // dMu/dAsp at most fsp h = 215 x 600 = 0.129 kN m per mm2.
    {"405/406 static", 405, kBeam405 "set 1086 0\ncheck 1060 0\nset 1019 340", R"(Asp=([0-9.]+)mm)", 0.1, 0.1, {},
     406, kBeam405 "set 1086 0\ncheck 1060 0\nset 1120 4\nset 1019 {A}", kPlateCapacity406, 340, 0.129, 0.006},
    // At the 40 % cap (GB50367-2013 9.2.1): x0 = 360 x (1473 - 402) / 3575
    // = 107.85, Mu0 = 385560 x (560 - 53.92) + 360 x 402 x 520 = 270.38
    // kN m, 1.4 Mu0 = 378.53 >= M = 378.4. C = 378.4e6 + 360 x 1473 x 40 -
    // 360 x 402 x 560 = 318568000, x = (2145000 - sqrt(2145000^2 - 7150 x
    // 318568000)) / 3575 = 173.64, Asp = (3575 x 173.64 - 385560) / 215 =
    // 1094.0 mm2; 406 gives back M below its 1.4 Mu0 cap (a design 0.05 %
    // above it, which passed as 40.0 %, is now refused, and 406 never caps
    // what 405 asked).
    {"405/406 static, at the 40 % cap", 405, kBeam405 "set 1086 0\ncheck 1060 0\nset 1019 378.4",
     R"(Asp=([0-9.]+)mm)", 0.1, 0.1, {}, 406, kBeam405 "set 1086 0\ncheck 1060 0\nset 1120 4\nset 1019 {A}",
     kPlateCapacity406, 378.4, 0.129, 0.006},
    // Seismic, class C (gamma_RE 0.75): 0.129/0.75 = 0.172.
    {"405/406 seismic", 405, kBeam405 "set 1086 0\ncheck 1060 1\nchoose 1040 3\nset 1019 420", R"(Asp=([0-9.]+)mm)",
     0.1, 0.1, {}, 406, kBeam405 "set 1086 0\ncheck 1060 1\nchoose 1040 3\nset 1120 4\nset 1019 {A}",
     kPlateCapacity406, 420, 0.172, 0.006},
    // Angles at the bottom corners, a_a 9 mm, M = 360 kN m: Asp = 914.9 mm2,
    // rounded up to 2 L50x5 (960.6, a_a = 14.2 - 5 = 9.2). dMu/dA at most
    // 0.129 kN m per mm2; the angles' 0.2 mm higher centroid takes off at
    // most 215 x 960.6 x 0.2 = 0.04 kN m.
    {"405/413 static", 405, kBeam405 "set 1086 9\ncheck 1060 0\nset 1019 360", R"(Asp=([0-9.]+)mm)", 0.1, 0,
     {{960.6, "choose 1039 1"}}, 413, kBeam405 "{A}\ncheck 1060 0", R"(Mu=\s*([0-9.]+)kN)", 360, 0.129, 0.05},
    // V = 420 kN: Asp/ssp = (420000 - 216193.6)/(215 x 0.92 x 500) = 2.061,
    // s = 480/2.0607 = 232.9 mm, below the largest stirrup spacing of the
    // beam, 250 (GB50010-2010 table 9.2.9, h 600, V > 0.7 ft b h0 = 140.14
    // kN; at V = 400 the strips would be 258.3 apart and held at 250); taken
    // 232.9; Va = 420 - 216.2 = 203.8 kN, 203.8/232.9 = 0.875 kN per mm.
    {"407/408 static", 407, kBeam407 "check 1103 0\nset 1015 420", R"(扁钢间距s=\s*([0-9.]+)mm)", 0.1, -0.1, {},
     408, kBeam407 "check 1103 0\nset 1015 {A}", R"(受剪承载力Vu=([0-9.]+)\s*kN)", 420, 0.875, 0.006},
    // Seismic, class C (gamma_Ra 0.85), span/depth above 2.5: s = 211.1 mm;
    // Va/gamma_Ra = 400 - 188.4 = 211.6 kN, 1.003 kN per mm.
    {"407/408 seismic, class C", 407, kBeam407 "check 1103 1\nchoose 1040 3\ncheck 1069 1\nset 1015 400",
     R"(扁钢间距s=\s*([0-9.]+)mm)", 0.1, -0.1, {}, 408,
     kBeam407 "check 1103 1\nchoose 1040 3\ncheck 1069 1\nset 1015 {A}", R"(受剪承载力Vu=([0-9.]+)\s*kN)", 400,
     1.003, 0.006},
    // Class A (gamma_Ra 0.7225), V = 520 kN: Asp/ssp = 0.7225 (520000 -
    // 289.1e3)/(0.8 x 215 x 0.92 x 500) = 2.109, s = 480/2.109 = 227.6 mm,
    // below the 250 of table 9.2.9 (at V = 400 it would be 473.9 and held
    // at 250); Va/gamma_Ra = 520 - 289.1 = 230.9 kN, 1.015 kN per mm.
    {"407/408 seismic, class A", 407, kBeam407 "check 1103 1\nchoose 1040 1\ncheck 1069 1\nset 1015 520",
     R"(扁钢间距s=\s*([0-9.]+)mm)", 0.1, -0.1, {}, 408,
     kBeam407 "check 1103 1\nchoose 1040 1\ncheck 1069 1\nset 1015 {A}", R"(受剪承载力Vu=([0-9.]+)\s*kN)", 520,
     1.015, 0.006},
    // V = 600 kN: S = 305.6 mm, below the largest spacing of the column's
    // hoops, min(400, b, h) = 400 (GB50010-2010 9.3.2; at V = 450 the strips
    // would be 603.4 apart and held there); Va = 303.94 kN, 0.995 kN per mm.
    {"411/412 static", 411, kColumn411 "check 1060 0\nset 1015 600", R"(缀板s=\s*([0-9.]+)mm)", 0.1, -0.1, {}, 412,
     kColumn411 "check 1060 0\nset 1015 {A}", R"(受剪承载力Vu=([0-9.]+)\s*kN)", 600, 0.995, 0.006},
    // Seismic, class C, V = 520 kN: S = 355.5 mm; Va = 203.19 kN before
    // gamma_Ra 0.85: 203.19/0.85/355.5 = 0.672 kN per mm.
    {"411/412 seismic", 411, kColumn411 "check 1060 1\nchoose 1040 3\nset 1015 520", R"(缀板s=\s*([0-9.]+)mm)", 0.1,
     -0.1, {}, 412, kColumn411 "check 1060 1\nchoose 1040 3\nset 1015 {A}", R"(受剪承载力Vu=([0-9.]+)\s*kN)", 520,
     0.672, 0.006},
    // V = 350 kN: Af/sf = 0.238 mm, rounded up to 0.239.
    {"508/509 static", 508, kColumn508 "check 1060 0\nset 1015 350", R"(Af/sf=([0-9.]+)mm)", 0.001, 0.001, {}, 509,
     kColumn508 "check 1060 0\nset 1015 {A}", R"(受剪承载力Vu=([0-9.]+)\s*kN)", 350, 500, 0.006},
    {"508/509 seismic", 508, kColumn508 "check 1060 1\nchoose 1040 3\nset 1015 350", R"(Af/sf=([0-9.]+)mm)", 0.001,
     0.001, {}, 509, kColumn508 "check 1060 1\nchoose 1040 3\nset 1015 {A}", R"(受剪承载力Vu=([0-9.]+)\s*kN)", 350,
     580, 0.006},
    // Af = 66.7 mm2 (x < 2a': moments about the compression bars, as the
    // 1.49 above), rounded up to 0.1 mm2.
    {"512/513 static", 512, kColumn512 "check 1103 0\nset 1015 300\nset 1017 150", R"(截面积Af=([0-9.]+)mm)", 0.1,
     0.1, {}, 513, kColumn512 "check 1103 0\nset 1015 500\nset 1017 {A}", R"(受拉承载力Nu=([0-9.]+)kN)", 300, 1.49,
     0.006},
    {"512/513 seismic", 512, kColumn512 "check 1103 1\nchoose 1040 3\nset 1015 300\nset 1017 150",
     R"(截面积Af=([0-9.]+)mm)", 0.1, 0.1, {}, 513,
     kColumn512 "check 1103 1\nchoose 1040 3\nset 1015 500\nset 1017 {A}", R"(NuE=Nu/γRa=[^\n]*=\s*([0-9.]+)kN)", 300,
     1.75, 0.006},
    // V = 320 kN: Arw/Srw = 0.330 mm, rounded up to 0.331.
    {"603/604 static", 603, kBeam603 "check 1103 0\ncheck 1069 0\nchoose 1040 3\nset 1007 320",
     R"(Arw/Srw=([0-9.]+)mm)", 0.001, 0.001, {}, 604,
     kBeam603 "check 1103 0\ncheck 1069 0\nchoose 1040 3\nset 1007 {A}", R"(Vu=min\S*=([0-9.]+)kN)", 320, 315,
     0.006},
    {"603/604 seismic", 603, kBeam603 "check 1103 1\ncheck 1069 1\nchoose 1040 3\nset 1007 320",
     R"(Arw/Srw=([0-9.]+)mm)", 0.001, 0.001, {}, 604,
     kBeam603 "check 1103 1\ncheck 1069 1\nchoose 1040 3\nset 1007 {A}", R"(Vu=min\S*=([0-9.]+)kN)", 320, 185.3,
     0.006},
    // Class B, Vj = 800 kN: Asv1/s1 = 1.293 mm2/mm, rounded up to 2 x 12 mm
    // @170 (1.3305).
    {"904/905 class B", 904, kJoint904 "choose 1040 2\nset 1046 800", R"(Asv1/s1=([0-9.]+)mm)", 0.001, 0,
     joint_stirrups(), 905, kJoint904 "choose 1040 2\n{A}", R"(Vj=([0-9.]+)kN)", 800, 110.1, 0.01},
    {"904/905 class C", 904, kJoint904 "choose 1040 3\nset 1046 800", R"(Asv1/s1=([0-9.]+)mm)", 0.001, 0,
     joint_stirrups(), 905, kJoint904 "choose 1040 3\n{A}", R"(Vj=([0-9.]+)kN)", 800, 110.1, 0.01},
    {"904/905 enlarged joint narrower than the existing one", 904, kJoint904Narrow "set 1046 950",
     R"(Asv1/s1=([0-9.]+)mm)", 0.001, 0, joint_stirrups(), 905, kJoint904Narrow "{A}", R"(Vj=([0-9.]+)kN)", 950,
     110.1, 0.01},
    // M = 230 kN m: Ar = 195.02 mm2, rounded up to 11 ropes of 5.5 mm
    // (198.66).
    {"1101/1102 static", 1101, kBeam1101 "set 1017 230", R"(Ar=([0-9.]+)mm)", 0.01, 0, soffit_ropes(), 1102,
     kBeam1101 "{A}", kRopeCapacity1102, 230, 0.561, 0.006},
    // V = 300 kN: Sr = 75.5 mm, taken 75.4.
    {"1103/1104 static", 1103, kBeam1103 "set 1007 300", R"(预应力高强钢丝绳间距Sr=\s*([0-9.]+)mm)", 0.1, -0.1, {}, 1104,
     kBeam1103 "set 1007 {A}", R"(Vu=min\S*=([0-9.]+)kN)", 300, 1.09, 0.006},
    // Section limit: V = 240 kN needs h0 = 240000/360 = 666.7 mm, printed
    // "667."; rounded up to 668: [V] = 360 x 668 = 240.48 kN (0.36 kN/mm).
    {"103/105 at the section limit", 103, kBeam103Limit "set 1015 240", R"(h0需增加到\s*([0-9.]+)mm)", 1, 1, {},
     105, kBeam103Limit "set 1119 {A}", R"(Vu=\s*([0-9.]+)kN)", 240, 0.36, 0.006},
    // Section limit: V = 440 kN against 0.25 x 14.3 x 250 x 500 = 446.9 kN;
    // ft = 0.049 would do, 104 asks C35 (ft 1.57). The capacity is the limit
    // 446.88 kN, within 440 + 0.7 x 250 x 0.7 x 100 x (1.57 - 0.049) = 458.6.
    {"104/105 at the section limit", 104, kBeam104Limit "set 1015 440", R"(求得Ft=\s*([0-9.]+)MPa)", 0.001, 0,
     kNewConcrete105Limit, 105, kBeam104Limit "{A}", R"(Vu=\s*([0-9.]+)kN)", 440, 12.25, 0.006},
    // Section limit: V = 265 kN: Asv2/s2 = 0.6831 mm2/mm, rounded up to
    // 0.684.
    {"106/107 at the section limit", 106, kBeam106Limit "set 1015 265", R"(Asv2/s2=([0-9.]+)mm)", 0.0001, 0.001, {},
     107, kBeam106Limit "set 1015 {A}", R"(即V_?u=\s*([0-9.]+)kN)", 265, 180, 0.006},
    // Section limit 0.25 x 14.3 x 250 x 560 = 500.5 kN: V = 490 kN,
    // Arw/Srw = 0.869 mm, rounded up to 0.870.
    {"603/604 at the section limit", 603, kBeam603 "check 1103 0\ncheck 1069 0\nchoose 1040 3\nset 1007 490",
     R"(Arw/Srw=([0-9.]+)mm)", 0.001, 0.001, {}, 604,
     kBeam603 "check 1103 0\ncheck 1069 0\nchoose 1040 3\nset 1007 {A}", R"(Vu=min\S*=([0-9.]+)kN)", 490, 315,
     0.006},
    // The enlarged joint's limit [Vj1] = 936.0 kN: Vj = 930 kN, Asv1/s1 =
    // 2.473 mm2/mm, rounded up to 2 x 14 mm @124 (2.483).
    {"904/905 at the joint's limit", 904, kJoint904 "choose 1040 2\nset 1046 930", R"(Asv1/s1=([0-9.]+)mm)", 0.001, 0,
     joint_stirrups(), 905, kJoint904 "choose 1040 2\n{A}", R"(Vj=([0-9.]+)kN)", 930, 110.1, 0.01},
    // x < 2a': A's0 = As0 = 1473 leaves no concrete in compression (x = 0):
    // both take moments about the compression bars. M = 340 kN m: Asp =
    // 533.7 mm2, rounded up to 0.1 mm2; dMu/dAsp = fsp (h - a') = 215 x 560
    // = 0.120 kN m per mm2.
    {"405/406 static, x < 2a'", 405,
     kBeam405 "set 1086 0\ncheck 1060 0\nset 1015 1473\nset 1019 340", R"(Asp=([0-9.]+)mm)", 0.1, 0.1, {}, 406,
     kBeam405 "set 1086 0\ncheck 1060 0\nset 1015 1473\nset 1120 4\nset 1019 {A}", kPlateCapacity406, 340,
     0.120, 0.006},
    // x >= 2a': N = 50 kN, M = 350 kN m (e0 7000 mm): x = 101.2 mm, Af =
    // 210.5 mm2, rounded up to 0.1 mm2. dNu/dAf at most ff (h - x/2)/(e0 -
    // h/2 + x/2) = 2300 x 449.4/6800.6 = 0.152 kN per mm2 (0.16 taken).
    {"512/513 static, x above 2a'", 512, kColumn512 "check 1103 0\nset 1015 50\nset 1017 350",
     R"(截面积Af=\s*([0-9.]+)mm)", 0.1, 0.1, {}, 513, kColumn512 "check 1103 0\nset 1015 7000\nset 1017 {A}",
     R"(受拉承载力Nu=([0-9.]+)kN)", 50, 0.16, 0.006},
    // Section limit 0.25 x 14.3 x 250 x 560 = 500.5 kN: V = 495 kN, s =
    // 170.3 mm, taken 170.2; Va = 495 - 216.2 = 278.8 kN, 1.64 kN per mm.
    {"407/408 at the section limit", 407, kBeam407 "check 1103 0\nset 1015 495", R"(扁钢间距s=\s*([0-9.]+)mm)", 0.1,
     -0.1, {}, 408, kBeam407 "check 1103 0\nset 1015 {A}", R"(受剪承载力Vu=([0-9.]+)\s*kN)", 495, 1.64, 0.006},
    // Section limit [V] = 505.0 kN: V = 500 kN, Sr = 21.9 mm, taken 21.8;
    // Vbr = 500 - 218.1 = 281.9 kN, 281.9/21.85 = 12.9 kN per mm.
    {"1103/1104 at the section limit", 1103, kBeam1103 "set 1007 500", R"(预应力高强钢丝绳间距Sr=\s*([0-9.]+)mm)", 0.1, -0.1, {}, 1104,
     kBeam1103 "set 1007 {A}", R"(Vu=min\S*=([0-9.]+)kN)", 500, 12.9, 0.006},
    // x < 2a': A's0 = As0 = 1473; M = 330 kN m: x = 54.3 mm < 80, As =
    // 510.9 mm2; both about the compression bars. dMu/dAs = 0.9 fy (h0 -
    // a') = 324 x 520 = 0.168 kN m per mm2.
    {"101/102 static, x < 2a'", 101, kBeam101 "set 1007 1473\ncheck 1060 0\nset 1019 330", R"(需补配As=([0-9.]+)mm)",
     0.1, 0.1, {}, 102, kBeam101 "set 1007 1473\ncheck 1060 0\nset 1019 {A}", R"(Mu=[^\n]*=\s*([0-9.]+)kN)", 330,
     0.168, 0.006, nullptr, k101M},
    // x < 2a': 942 mm2 a face, lc 4000, N 300 kN, Mm 345, Mn 172.5 kN m
    // (e0 1150, Mn/Mm 0.5), a_a 11 mm: x = 52.4 mm, A'a = 1675.5 mm2 a face,
    // rounded up to 2 L63x7 (1682, a_a = 18.2 - 7 = 11.2). Both about the
    // near bars: dMu/dA'a = 0.9 x 215 x (h0 - a') = 193.5 x 448.8 = 0.087 kN
    // m per mm2; the 0.2 mm of a_a takes some off.
    {"403/404 static, x < 2a'", 403,
     kColumn403 "set 1042 4000\nset 1007 942\nset 1059 11\nradio 1112\ncheck 1060 0\nset 1015 300\nset 1017 345\n"
     "set 1019 172.5",
     R"(A"a=\s*([0-9.]+)mm)", 0.1, 0, {{1682, "choose 1039 13"}}, 404,
     kColumn403 "set 1042 4000\nset 1007 942\n{A}\ncheck 1060 0\nset 1015 300\nset 1017 1150\nset 1019 0.5",
     kNeCapacity, 0, 0.087, 0.011, kNeDemand},
    // N 800 kN, Mm = Mn = 320 kN m (e0 400 mm), no second-order effect:
    // A'se = 118.2 mm2 a side, rounded up to 0.1 mm2.
    // The row reads A'se only where the design leaves the transverse mesh to
    // detailing ("横网筋按构造", or no transverse mesh needed at all), the
    // mesh this check builds: where the design asks a transverse mesh As1/s
    // as well (fcc above fc, the tension side governing at xi_b h0), its A'se
    // stands on that fcc, and Type805's own random pair test rounds both
    // meshes up.
    {"805/806 static", 805, kColumn805 "set 1042 4000\nset 1015 800\nset 1017 320\nset 1021 320\nset 1019 400\n"
     "check 1060 0\ncheck 1103 0",
     R"((?:不需要横向网筋, Ase=|Ase=(?=\s*[0-9.]+mm\^2,横向?网筋按构造))\s*([0-9.]+)mm)", 0.1, 0.1, {}, 806,
     kColumn805 "set 1042 4000\nset 1015 400\nset 1017 400\nset 1021 1\nset 1019 {A}\nchoose 1051 1\nset 1059 300\n"
     "check 1060 0",
     R"(Nu=([0-9.]+)kN)", 800, 0.54, 13.5},
    // x < 2a': A's0 = As0 = 1017 (a' 40); M = 230 kN m: x = 44.6 mm, Ar =
    // 147.64 mm2, rounded up to 10 ropes of 5.0 mm (149.2).
    {"1101/1102 static, x < 2a'", 1101, kBeam1101 "set 1057 40\nset 1015 1017\nset 1017 230", R"(Ar=([0-9.]+)mm)",
     0.01, 0, soffit_ropes(), 1102, kBeam1101 "set 1057 40\nset 1015 1017\n{A}", kRopeCapacity1102, 230, 0.561,
     0.006},
    // M = 200 kN m: T = 448920 N, M00 = 448920 x 460 - 448920^2 / 3600 +
    // 360 x 226 x 420 = 184.69 kN m; hn = (448920 - sqrt(448920^2 - 7150 x
    // 15.31e6 / 0.98611)) / 3575 = 41.40 mm, rounded up to 42. dMu/dhn =
    // 0.98611 x (448920 - 3575 x 41.4) = 0.297 kN m per mm.
    {"206/207 static", 206, kBeam206 "set 1015 226\nset 1019 200", R"(置换混凝土厚度hn=\s*([0-9.]+)mm)", 0.01, 1, {}, 207,
     kBeam206 "set 1015 226\nset 1059 0\nset 1090 0\nset 1089 {A}\nset 1019 400", R"(Mu=α1[^\n]*=\s*([0-9.]+)kN)",
     200, 0.297, 0.006, nullptr, nullptr, 1113, false, 1019},
    // No compression bars, M = 170 kN m (a' 0): hn = 53.45 mm, rounded up to
    // 54; dMu/dhn = 0.98611 x (452160 - 3575 x 53.45) = 0.258 kN m per mm.
    {"206/207 static, no compression bars", 206, kBeam206 "set 1057 0\nset 1007 1256\nset 1015 0\nset 1019 170",
     R"(置换混凝土厚度hn=\s*([0-9.]+)mm)", 0.01, 1, {}, 207,
     kBeam206 "set 1057 0\nset 1007 1256\nset 1015 0\nset 1059 0\nset 1090 0\nset 1089 {A}\nset 1019 400",
     R"(Mu=α1[^\n]*=\s*([0-9.]+)kN)", 170, 0.258, 0.006, nullptr, nullptr, 1113, false, 1019},
    // Over-reinforced even all replaced: no compression bars, As 3000 (T =
    // 1080 kN), M = 220 kN m. T / (fc b) = 1080000 / 3575 = 302.1 > xi_b h0 =
    // 0.5176 x 460 = 238.12: the zone is held at xi_b h0 (GB50010-2010
    // 6.2.10-3) in the design and the check alike, and GB50367-2013 6.2.3-1
    // about the tension bars gives Mu(hn) = Mub + b (fc - fc0)(h0 hn - hn^2/2)
    // with Mub = 7.2 x 250 x 238.12 x (460 - 119.06) = 146.13 kN m:
    //   hn = 460 - sqrt(460^2 - 2 x 73.87e6 / (250 x 7.1)) = 101.72 mm,
    // rounded up to 102 (Mu 220.18; 101 carries 219.54). dMu/dhn = 250 x 7.1
    // x (460 - 101.72) = 0.636 kN m per mm.
    {"206/207 static, over-reinforced zone held at xi_b h0", 206,
     kBeam206 "set 1057 0\nset 1007 3000\nset 1015 0\nset 1019 220", R"(置换混凝土厚度hn=\s*([0-9.]+)mm)", 0.01, 1, {},
     207, kBeam206 "set 1057 0\nset 1007 3000\nset 1015 0\nset 1059 0\nset 1090 0\nset 1089 {A}\nset 1019 400",
     R"(Mu=α1[^\n]*=\s*([0-9.]+)kN)", 220, 0.636, 0.006, nullptr, nullptr, 1113, false, 1019},
    // Small eccentricity with the member's own second-order effect: N 2000
    // kN, Mm = Mn = 300 kN m (e0 150), lc 6000. 805 takes zeta_c = 0.5 fc A/N
    // = 0.715 and asks the transverse mesh As1/sh = 1.677 mm2/mm (the
    // longitudinal mesh by detailing, none counted); rounded up to 10 mm @46
    // (1.707), no longitudinal mesh in 806, which finds zeta_c with Nu.
    // dNu/d(As1/sh) at most 4 mu 0.649 b h0 = 4 x 0.649 x 400 x 460 = 478 kN
    // per mm2/mm (fcc = fc + 4 mu sigma_r, sigma_r = 0.649 As1/sh).
    // The row reads the answer of the transverse mesh alone: where the
    // small-eccentricity root lies below xi_b h0 (the far bars yield) or the
    // depth at fcc does, the design asks a longitudinal mesh as well, which
    // this check (A'se 0) does not build; Type805's own random pair test
    // rounds both meshes up.
    {"805/806 small eccentricity, second order", 805,
     kColumn805 "set 1042 6000\nset 1015 2000\nset 1017 300\nset 1021 300\nset 1019 400\ncheck 1060 1\n"
     "check 1103 0",
     R"(小偏心受压As1/s=\s*([0-9.]+)mm,纵向网筋按构造配)", 0.001, 0, transverse_mesh(), 806,
     kColumn805 "set 1042 6000\nset 1015 400\nset 1017 150\nset 1021 1\nset 1019 0\n{A}\ncheck 1060 1",
     R"(Nu=([0-9.]+)kN)", 2000, 478, 0.006},
    // Small eccentricity with fc, large with the fcc the design relies on:
    // column 500 x 600 (a 40, h0 560, r 25), C25 (fc 11.9), HRB400 As0 =
    // A's0 = 763, HRB400 mesh in 25 mm, lc 4000, N 2040, Mm 518.4 (e0 254.1),
    // Mn 311.04, Nok 550 (mu 1). x = 2040000 / 5950 = 342.9 > xi_b h0 =
    // 0.5176 x 560 = 289.9. The small-eccentricity equations' root x = 234.0
    // lies below 289.9, where sigma_s = 360 (0.8 - 0.418) / (0.8 - 0.5176) =
    // 487 would pass fy (GB50010-2010 6.2.8): the far bars yield and the
    // tension side governs. fcc = N / (alpha1 b xi_b h0) = 2040000 / (500 x
    // 289.9) = 14.07 (As1/sh = (14.07 - 11.9) / (4 x 0.522) = 1.042), and
    // at x = 289.9 (B = 14.07 x 500 = 7038 N/mm)
    //   A'se = (2040000 x 534.1 - 2040000 x 560 + 2040000 x 289.9 / 2 -
    //          360 x 763 x 520) / (360 x 560) = 100.05e6 / 201600 = 496.3 mm2
    // (it took the root 234.0 as a small-eccentricity depth: fcc 18.27,
    // As1/sh 3.050 and A'se 159.6 from a sigma_s above fy).
    // 806 takes 14 mm @147 (153.9 / 147 = 1.047 mm2/mm) and A'se to 0.1 mm2:
    // dNu/dA'se = fye h0 / (e - h0 + x) = 360 x 560 / (534.1 - 560 + 289.9)
    // = 0.77 kN per mm2; the transverse mesh's 0.005 mm2/mm more raises fcc
    // by 4 x 0.522 x 0.005 = 0.011 and Nu by at most 0.011 x 500 x 290 =
    // 1.6 kN.
    {"805/806 small eccentricity with fc, large with fcc", 805,
     "set 1029 D13\nset 1119 500\nset 1090 600\nset 1057 40\nset 1086 25\nchoose 1035 13\nchoose 1036 4\n"
     "choose 1037 4\nset 1089 25\nset 1042 4000\nset 1007 763\ncheck 1060 0\nset 1015 2040.0\nset 1017 518.4\n"
     "set 1021 311.04\nset 1019 550.0\ncheck 1103 0",
     R"(Ase=([0-9.]+)mm)", 0.1, 0.1, {}, 806,
     "set 1029 C13\nset 1119 500\nset 1090 600\nset 1057 40\nset 1086 25\nchoose 1035 13\nchoose 1036 4\n"
     "choose 1037 4\nset 1089 25\nset 1042 4000\nset 1007 763\ncheck 1060 0\nset 1015 550.0\nset 1017 254.1\n"
     "set 1021 0.6\nset 1019 {A}\nchoose 1051 6\nset 1059 147",
     R"(Nu=([0-9.]+)kN)", 2040, 0.77, 1.7},
    // Class B (the appraisal's class A/B kernel; gamma_Ra 0.85 on the mesh's
    // share as on the beam's): Arw/Srw = 0.401 mm, rounded up to 0.402;
    // 157.5/0.85 = 185.3 kN per mm as in class C.
    {"603/604 seismic, class B", 603, kBeam603 "check 1103 1\ncheck 1069 1\nchoose 1040 2\nset 1007 320",
     R"(Arw/Srw=([0-9.]+)mm)", 0.001, 0.001, {}, 604,
     kBeam603 "check 1103 1\ncheck 1069 1\nchoose 1040 2\nset 1007 {A}", R"(Vu=min\S*=([0-9.]+)kN)", 320, 185.3,
     0.006},
    // Class A (gamma_Ra 0.85 x 0.85 = 0.7225), Vj = 1000 kN: Asv1/s1 = 1.747
    // mm2/mm, rounded up to 2 x 14 mm @176 (1.7494); 0.5 x 360 x 520/0.7225
    // = 129.5 kN per mm2/mm.
    {"904/905 class A", 904, kJoint904 "choose 1040 1\nset 1046 1000", R"(Asv1/s1=([0-9.]+)mm)", 0.001, 0,
     joint_stirrups(), 905, kJoint904 "choose 1040 1\n{A}", R"(Vj=([0-9.]+)kN)", 1000, 129.5, 0.01},
    // Seismic, class C: M = 480 kN m asks what 0.75 x 480 = 360 kN m asks
    // statically, 914.9 mm2, rounded up to 2 L50x5 (960.6); 413 divides the
    // static capacity by gamma_RE 0.75: 0.129/0.75 = 0.172 kN m per mm2.
    {"405/413 seismic", 405, kBeam405 "set 1086 9\ncheck 1060 1\nchoose 1040 3\nset 1019 480", R"(Asp=([0-9.]+)mm)",
     0.1, 0, {{960.6, "choose 1039 1"}}, 413, kBeam405 "{A}\ncheck 1060 1\nchoose 1040 3", R"(MuE=\s*([0-9.]+)kN)",
     480, 0.172, 0.07},
    // Seismic, class C: N 800 kN, Mm 642, Mn 449.4 kN m (e0 802.5, Mn/Mm
    // 0.7), a_a 13: A'a = 1879.4 mm2, rounded up to 2 L70x7 (1884); both take
    // gamma_RE N and gamma_RE M (404 prints N e at 0.8 x 800 = 640 kN).
    {"403/404 seismic", 403,
     kColumn403 "set 1059 13\nradio 1112\ncheck 1060 1\nchoose 1040 3\nset 1015 800\nset 1017 642\nset 1019 449.4",
     R"(A"a=\s*([0-9.]+)mm)", 0.1, 0, {{1884, "choose 1039 18"}}, 404,
     kColumn403 "{A}\ncheck 1060 1\nchoose 1040 3\nset 1015 800\nset 1017 802.5\nset 1019 0.7", kNeCapacity, 0, 0.092,
     0.21, kNeDemand},
    // Above 3 %: the column of kColumn108 jacketed to 800 x 800 (Ac0 =
    // 160000, A = 640000, Ac = 480000; l0/b = 5.6, phi 1.0), N = 11950 kN:
    // Nd = 13277777.8, fc0 Ac0 + f'y0 A's0 + 0.8 fc Ac = 1904000 + 376800 +
    // 5491200 = 7772000, A's = 5505777.8 / 288 = 19117.3; all the bars (1256
    // + 19117.3) / 640000 = 3.18 % > 3 %: both take each concrete less the
    // bars it holds (GB50010-2010 6.2.15), A's = (5505777.8 + 11.9 x 1256) /
    // (0.8 x 345.7) = 19962.1 mm2, 4.16 % of Ac, within the jacket's 5 %
    // (GB50010-2010 9.3.1); 16 bars of 40 mm, all the bars (1256 + 20106.2) /
    // 640000 = 3.34 % (at N = 12500 the 22171.8 mm2 round up to 16 of 50 mm,
    // 5.11 % of the section with the existing bars: refused). (On the 550 x
    // 550 jacket every N above 3 % asks more than 5 % of Ac: N = 6000 asks
    // 10064.0 mm2, 7.06 %, and is refused.) dNu/dA's = 0.9 phi 0.8 (f'y -
    // fc) = 0.249 kN per mm2, below 3 % 0.9 phi 0.8 f'y = 0.259, the bound
    // taken for both.
    {"108/109 static, ratio above 3 %", 108, kColumn108 "set 1089 800\nset 1119 800\nset 1015 11950",
     R"(STATUS As=([0-9.]+)mm)", 0.1, 0.1, {}, 109, kColumn108 "set 1089 800\nset 1119 800\nset 1015 {A}",
     R"(Nu=([0-9.]+)kN)", 11950, 0.259, 0.006},
    // Large eccentricity: N = 1500 kN, M = 360 kN m (e0 240): As = A's =
    // 980.0 mm2 a face, rounded up to 0.1 mm2. The bars' forces cancel; about
    // the far bars dNu/dA at most 0.9 f'y (h0 - a') / (e - h0 + x) = 324 x
    // 420 / (470 - 460 + 205) = 0.63 kN per mm2; the search of x 0.74 kN.
    // (At M = 300 the 446.7 mm2 by strength fall below the least area of a
    // face, 500 mm2, named by detailing.)
    {"110/112 static, large eccentricity", 110, kColumn110 "set 1017 1500\nset 1019 360\nset 1021 360",
     R"(As=A"s(?:按构造配筋)?=\s*([0-9.]+)mm)", 0.1, 0.1, {}, 112,
     kColumn110 "set 1015 {1007}\nset 1023 {A}\nset 1043 {A}\nset 1017 240\nset 1019 1",
     R"(Nu=\s*([0-9.]+)kN)", 1500, 0.65, 0.74},
    // Large eccentricity with a large added area, the existing far bars below
    // yield: 450 x 450 (As0 = A's0 = 942 HRB400, d = 110) jacketed to 600 x
    // 600, a = 40, lc 3600, N = 2100 kN, Mm = 1021.3, Mn = 510.65 kN m (e0
    // 486.33, ei 506.33, e = 766.33), fcc = 12.32. Every layer by plane
    // sections (GB50367-2013 5.4.2 with GB50010-2010 6.2.8-1): the added far
    // bars at yield, the existing far ones at 660 (0.8 x 490/x - 1):
    //   2100e3 = 7392 x + 360 x 942 - sigma_s0 x 942: x = 274.4, sigma_s0 = 283.0,
    //   As = A's = [2100e3 x 766.33 - 7392 x 274.4 x (560 - 137.2)
    //        - 360 x 942 x 450 + 283.0 x 942 x 70] / (0.9 x 360 x 520) = 3669.0
    // (3537.4 with both far layers put at yield in the force equation and
    // sigma_s0 = 255.8 in the moment one: 1.9 % short). dNu/dA at most both
    // added layers at full strength, 0.648 kN per mm2.
    {"110/112 static, large added area", 110, kColumn110Far "set 1017 2100\nset 1019 1021.3\nset 1021 510.65",
     R"(As=A"s(?:按构造配筋)?=\s*([0-9.]+)mm)", 0.1, 0.1, {}, 112,
     kColumn110Far "set 1015 {1007}\nset 1023 {A}\nset 1043 {A}\nset 1017 486.33\nset 1019 0.5",
     R"(Nu=\s*([0-9.]+)kN)", 2100, 0.65, 0.74},
    // The existing far bars at yield (GB50367-2013 5.4.2): N = 800 kN, M =
    // 300 kN m (e0 375): As = A's = 702.5 mm2; 324 x 420 / (605 - 460 + 109)
    // = 0.54 kN per mm2.
    {"110/112 static, far bars at yield", 110, kColumn110 "set 1017 800\nset 1019 300\nset 1021 300",
     R"(As=A"s(?:按构造配筋)?=\s*([0-9.]+)mm)", 0.1, 0.1, {}, 112,
     kColumn110 "set 1015 {1007}\nset 1023 {A}\nset 1043 {A}\nset 1017 375\nset 1019 1",
     R"(Nu=\s*([0-9.]+)kN)", 800, 0.54, 0.74},
    // 111 with As = 1200 mm2 on the far face, N = 1500 kN, M = 450 kN m (e0
    // 300): A's = 3226.5 mm2 near the force, rounded up to 0.1 mm2; dNu/dA's
    // at most 0.9 f'y (h0 - a')/(e - h0 + x) = 324 x 420 / (510 - 460 + 115) =
    // 0.83 kN per mm2.
    {"111/112 static", 111, kColumn110 "set 1015 1256\nset 1023 1200\nset 1017 1500\nset 1019 450\nset 1021 450",
     R"(A"s(?:按构造配筋)?=\s*([0-9.]+)mm)", 0.1, 0.1, {}, 112,
     kColumn110 "set 1015 1256\nset 1023 1200\nset 1043 {A}\nset 1017 300\nset 1019 1", R"(Nu=\s*([0-9.]+)kN)",
     1500, 0.83, 0.74},
    // 111 asking more than 9999.9 mm2 on a face, which its check takes (the
    // bar fields hold up to 99999.9), in a section that holds it: 506 x 393
    // enlarged to 600 x 497, d 89, a 43 (h0 454, h01 408), C30 existing, C35
    // new (fcc = 0.5 (14.3 + 0.9 x 16.7) = 14.665), HRB400, lc 3759; As0
    // 1317, A's0 1145, As 1106; N = 1716.55 kN, Mm = Mn = 514.97 (e0 300.0,
    // ea 20): zeta_c = 0.5 x 14.665 x 298200 / 1716550 = 1.274 -> 1.0,
    // eta_ns = 1 + (3759/497)^2 x 454 / (1300 x 320) = 1.0624, ei = 1.2 x
    // 1.0624 x 300 + 20 = 402.5, e = 402.5 + 248.5 - 43 = 608.0. By plane
    // sections x = 54.9 < 2a' = 86: the added near bars at 660 (1 - 0.8 x
    // 43 / 54.95) = 246.8, the existing ones below the neutral axis in
    // tension 660 (0.8 x 89 / 54.95 - 1) = 195.2, the far layers at 360:
    //   A's = (1716550 - 14.665 x 600 x 54.95 + 195.2 x 1145 + 0.9 x 360 x 1106
    //         + 360 x 1317) / (0.9 x 246.8) = 2289047 / 222.12 = 10305.4 mm2
    //         (10305.8 at the unrounded depth), rounded up to 10305.9;
    // all the bars 1317 + 1145 + 1106 + 10305.8 = 13873.8 = 4.65 % of 600 x
    // 497 = 298200, within the 5 % of GB50010-2010 9.3.1 (the member of 469
    // wide asked 11542 mm2, 6.5 % of its section, and is now refused);
    // dNu/dA's at most 0.9 f'y (h0 - a') / (e - h0 + x) = 324 x 411 / (608.0
    // - 454 + 54.9) = 0.64 kN per mm2.
    {"111/112 static, more than 9999.9 mm2 on a face", 111,
     "set 1029 Z1\nset 1086 506\nset 1089 393\nset 1119 600\nset 1090 497\nset 1057 89\nset 1059 43\n"
     "set 1042 3759\nchoose 1035 14\nchoose 1036 4\nchoose 1039 2\nchoose 1052 2\nset 1007 1317\n"
     "set 1015 1145\nset 1023 1106\nset 1017 1716.55\nset 1019 514.97\nset 1021 514.97",
     R"(A"s(?:按构造配筋)?=\s*([0-9.]+)mm)", 0.1, 0.1, {}, 112,
     "set 1029 Z1\nset 1086 506\nset 1089 393\nset 1119 600\nset 1090 497\nset 1057 89\nset 1059 43\n"
     "set 1042 3759\nchoose 1035 14\nchoose 1036 4\nchoose 1039 2\nchoose 1052 2\nset 1007 1317\n"
     "set 1015 1145\nset 1023 1106\nset 1043 {A}\nset 1017 300\nset 1019 1",
     R"(Nu=\s*([0-9.]+)kN)", 1716.55, 0.64, 0.006},
    // 111, the existing near bars below yield: 400 x 400 (As0 = A's0 = 1256
    // HRB400, d = 135) jacketed to 600 x 600 in C35, a = 40, lc 4000, As =
    // 590, N = 960 kN, Mm = 480, Mn = 240 kN m (e0 500, ei 520, e = 780),
    // fcc = 14.67. The cubic's root (220.7) puts the far layers beyond yield;
    // by plane sections the moments about A's give x = 130.0 with the
    // existing near bars at 660 (1 - 108/130.0) = 111.8 MPa, and the force
    // equation A's = [960e3 - 8799 x 130.0 - 111.8 x 1256 + 0.9 x 360 x 590
    // + 360 x 1256] / (0.9 x 360) = 983.5 mm2 (the program took those bars
    // at 360 below their neutral axis and dropped A's by 6.2.17). dNu/dA's
    // at most 0.9 f'y = 0.324 kN per mm2.
    {"111/112 static, existing near bars below yield", 111,
     kColumn111Deep "set 1023 590\nset 1017 960\nset 1019 480\nset 1021 240", R"(A"s(?:按构造配筋)?=\s*([0-9.]+)mm)", 0.1, 0.1,
     {}, 112, kColumn111Deep "set 1023 590\nset 1043 {A}\nset 1017 500\nset 1019 0.5", R"(Nu=\s*([0-9.]+)kN)", 960,
     0.33, 0.74},
    // Seismic, class C, the same column with As = 600 under N = 1200, Mm =
    // 600, Mn = 300 (times gamma_Ra 0.80: 960, 480, 240): the added concrete
    // and bars at 0.85 (fcc 14.25): x = 127.6, A's = 1234.7 mm2. The check's
    // gamma_Ra by the axial ratio of its seismic capacity (1200 kN: 0.140 at
    // 0.75, so 0.80 by 5.4.2's rule), 0.85 x 360 / 0.80 = 0.383 kN per mm2.
    {"111/112 seismic, existing near bars below yield", 111,
     kColumn111Deep "check 1060 1\nchoose 1040 3\nset 1023 600\nset 1017 1200\nset 1019 600\nset 1021 300",
     R"(A"s(?:按构造配筋)?=\s*([0-9.]+)mm)", 0.1, 0.1, {}, 112,
     kColumn111Deep "check 1060 1\nchoose 1040 3\nset 1023 600\nset 1043 {A}\nset 1017 500\nset 1019 0.5",
     R"(NuE=Nu/γRa=(?:[^\n]*=)?\s*([0-9.]+)kN)", 1200, 0.39, 0.93},
    // 510 -> 511: N 800 kN, Mm 420, Mn 315 kN m: Af = 127.5 mm2, rounded up to
    // 0.1 mm2; 511 at e0 525, Mn/Mm 0.75. dNu/dAf at most ff (h - x/2)/(e - h/2
    // + x/2) = 2300 x 504.5 / 738.7 = 1.57 kN per mm2.
    {"510/511 static", 510, kColumn510 "check 1103 0\nset 1015 800\nset 1017 420\nset 1019 315",
     R"(截面积Af=\s*([0-9.]+)mm)", 0.1, 0.1, {}, 511,
     kColumn510 "check 1103 0\nset 1015 525\nset 1017 {A}\nset 1019 0.75", R"(Nu=\s*([0-9.]+)\s*kN)", 800, 1.57, 0.06},
    // Seismic, class C (gamma_RE 0.8): N = 1500 kN, M = 420 kN m asks what
    // 1200 kN and 336 kN m ask statically, As = A's = 887.1 mm2; 112 divides
    // the static capacity at e0 = 280 by 0.8: 324 x 420 / (510 - 460 + 168.5)
    // / 0.8 = 0.78 kN per mm2, the search 0.74/0.8.
    {"110/112 seismic", 110, kColumn110 "check 1060 1\nchoose 1040 3\nset 1017 1500\nset 1019 420\nset 1021 420",
     R"(As=A"s(?:按构造配筋)?=\s*([0-9.]+)mm)", 0.1, 0.1, {}, 112,
     kColumn110 "check 1060 1\nchoose 1040 3\nset 1015 {1007}\nset 1023 {A}\nset 1043 {A}\nset 1017 280\n"
     "set 1019 1",
     R"(NuE=Nu/γRa=(?:[^\n]*=)?\s*([0-9.]+)kN)", 1500, 0.78, 0.93},
    // Seismic, class C: N 800 kN, Mm 560, Mn 420 kN m: Af = 173.5 mm2 (the
    // static design at 640 kN, 448 kN m); 511 at e0 700: 1.57/0.8 = 1.96 kN
    // per mm2.
    {"510/511 seismic", 510, kColumn510 "check 1103 1\nchoose 1040 3\nset 1015 800\nset 1017 560\nset 1019 420",
     R"(截面积Af=\s*([0-9.]+)mm)", 0.1, 0.1, {}, 511,
     kColumn510 "check 1103 1\nchoose 1040 3\nset 1015 700\nset 1017 {A}\nset 1019 0.75",
     R"(NuE=Nu/γRa=(?:[^\n]*=)?\s*([0-9.]+)kN)", 800, 1.96, 0.01},
    // Seismic, class C, an axial ratio below 0.15: N 300 kN (300000 / (14.3
    // x 240000) = 0.087: gamma_RE 0.75), Mm 600, Mn 450 kN m: Af = 214.0 mm2
    // (the static design at 225 kN, 450 kN m). 511 takes the axial force as
    // the capacity it finds: 0.80 gives Nu / 0.80 a ratio below 0.15, so
    // 0.75 (Nu / 0.75 = 300.05 kN, ratio 0.087): the design load back, where
    // the 0.80 of an assumed ratio gave 0.75/0.80 = 0.9375 of it. Slope at
    // most 1.57/0.75 = 2.09 kN per mm2 (e0 2000 lowers it).
    {"510/511 seismic, axial ratio below 0.15", 510,
     kColumn510 "check 1103 1\nchoose 1040 3\nset 1015 300\nset 1017 600\nset 1019 450",
     R"(截面积Af=\s*([0-9.]+)mm)", 0.1, 0.1, {}, 511,
     kColumn510 "check 1103 1\nchoose 1040 3\nset 1015 2000\nset 1017 {A}\nset 1019 0.75",
     R"(NuE=Nu/γRa=(?:[^\n]*=)?\s*([0-9.]+)kN)", 300, 2.09, 0.01},
    // Seismic, class B: both take the older code's fcm = 16.5 N/mm2 (ratio
    // 800000 / (16.5 x 240000) = 0.202: gamma_RE 0.80); N 800 kN, Mm 560,
    // Mn 420 kN m: Af = 161.2 mm2 (fc 14.3 in the check gave 0.97 of it).
    // Slope as class C: 1.96 kN per mm2.
    {"510/511 seismic, class B", 510, kColumn510 "check 1103 1\nchoose 1040 2\nset 1015 800\nset 1017 560\nset 1019 420",
     R"(截面积Af=\s*([0-9.]+)mm)", 0.1, 0.1, {}, 511,
     kColumn510 "check 1103 1\nchoose 1040 2\nset 1015 700\nset 1017 {A}\nset 1019 0.75",
     R"(NuE=Nu/γRa=(?:[^\n]*=)?\s*([0-9.]+)kN)", 800, 1.96, 0.01},
    // zeta_c below 1 (GB50010-2010 6.2.4): N = 4000 kN, M = 120 kN m (e0 30):
    // 110 takes zeta_c = 0.5 x 14.67 x 250000 / 4e6 = 0.458, As = A's =
    // 1134.8 mm2; 112 finds zeta_c with its Nu (0.2 + 2.7 x 50/460 = 0.493 of
    // the eccentricity form would give more). Slope and search as the small
    // eccentricity above. (At N = 3500 kN, M = 105 the 225.7 mm2 by strength
    // fall below the least area of a face.)
    {"110/112 static, zeta_c below 1", 110, kColumn110 "set 1017 4000\nset 1019 120\nset 1021 120",
     R"(As=A"s(?:按构造配筋)?=\s*([0-9.]+)mm)", 0.1, 0.1, {}, 112,
     kColumn110 "set 1015 {1007}\nset 1023 {A}\nset 1043 {A}\nset 1017 30\nset 1019 1", R"(Nu=\s*([0-9.]+)kN)", 4000,
     0.65, 0.74},
    // zeta_c below 1 near the balanced depth: 111 with As = 1200, N = 2000
    // kN, M = 400 kN m (e0 200): zeta_c = 0.5 x 14.67 x 250000 / 2e6 = 0.917,
    // A's = 1866.9 mm2 (the eccentricity form's 1.0 gave 1987.87 kN); 0.83
    // kN per mm2 as above.
    {"111/112 static, zeta_c below 1", 111,
     kColumn110 "set 1015 1256\nset 1023 1200\nset 1017 2000\nset 1019 400\nset 1021 400", R"(A"s(?:按构造配筋)?=\s*([0-9.]+)mm)",
     0.1, 0.1, {}, 112, kColumn110 "set 1015 1256\nset 1023 1200\nset 1043 {A}\nset 1017 200\nset 1019 1",
     R"(Nu=\s*([0-9.]+)kN)", 2000, 0.83, 0.74},
};

INSTANTIATE_TEST_SUITE_P(Pairs, DesignCheckPair, ::testing::ValuesIn(kRows));

}  // namespace

// The table for the property test over random members drawn from its rows.
namespace qov::e2e {
const std::vector<PairRow>& design_check_rows() {
  static const std::vector<PairRow> rows(std::begin(kRows), std::end(kRows));
  return rows;
}
}  // namespace qov::e2e

namespace {

// 501 designs a bonded fibre sheet by GB50367-2013, 502 checks one by
// GB50608-2020: the two codes credit the sheet differently, so the check of
// what 501 asks does not give its moment back, and each is held to its own
// code. Beam 250 x 600 (a 40, h0 560) of C30 with As 1256 (HRB400), no
// compression bars, nothing acting at bonding, a general member, M = 250 kN m.
//
// 501 (GB50367-2013 10.2.3), carbon sheet grade I, ff = 2300 N/mm2, one layer
// of 0.167 mm:
//   Mu0 = 14.3 x 250 x 126.48 x (560 - 63.24) = 224.62 kN m < 250
//   x^2 - 1200 x + 2 (250e6 + 452160 x 40) / 3575 = 0: x = 600 - sqrt(360000
//     - 149977) = 141.7 mm <= 0.85 xi_b h0 = 246.4
//   psi_f = (0.8 x 0.0033 x 600 / 141.7 - 0.0033) / 0.01 = 0.788
//   Af = (3575 x 141.7 - 452160) / (0.788 x 2300) = 30.1 mm2, a sheet
//   30.07 / 0.167 + 0.5 = 181 mm wide.
// 502 (GB50608-2020 5.2.5) on that sheet, CFS3500 (the GB50608 carbon sheet
// of grade I strength: ffk 3500, Ef 230000), Ld 800, indoor:
//   Af = 181 x 0.167 = 30.23 mm2; Ef Af = 6952210
//   eps_fe,m1 from Ef Af e^2 + (0.0033 Ef Af + 452160) e + (452160 x 0.0033
//     - 0.8 x 0.0033 x 14.3 x 250 x 600) = 0: 0.00787
//   beta_w = sqrt((2.25 - 181/250) / (1.25 + 181/250)) = 0.879
//   eps_fe,m2 = (1.1 / sqrt(230000 x 0.167) - 0.2 / 800) x 0.879 x 1.43
//             = 0.00674 (intermediate-crack debonding governs)
//   sigma = 230000 x 0.006743 = 1550.8 N/mm2; omega = 0.5 + 0.5 x 0.006743 /
//   0.007872 = 0.928; x = (452160 + 1550.8 x 30.23) / (0.928 x 14.3 x 250)
//   = 150.4 mm; Mu = 3317.5 x 150.4 x (560 - 75.2) + 46876 x 40 = 243.81 kN m.
// GB50367 credits the sheet psi_f ff = 0.788 x 2300 = 1812 N/mm2, GB50608
// 1551 N/mm2 (the debonding strain): 243.81 kN m against the 250 designed.
TEST(DesignCheckPairOfTwoCodes, FibreSheetOnABeam501By50367And502By50608) {
  Session s;
  const char* const beam =
      "set 1029 L1\nset 1042 250\nset 1119 600\nset 1057 40\nset 1059 0\nset 1086 0\nset 1090 0\n"
      "choose 1035 14\nchoose 1036 4\nset 1007 1256\nset 1015 0\nset 1017 0\n";
  const Outcome d = s.run_script(std::string("open 501\n") + beam +
                                 "choose 1037 1\nchoose 1052 2\nset 1089 1\nradio 1111\nradio 1112\n"
                                 "check 1060 0\nchoose 1040 3\nset 1019 250\npress 1113\n");
  ASSERT_EQ(d.status, 0) << d.trace;
  EXPECT_EQ(d.statuses().back(), "Afe=30.1mm^2,应粘贴面积:30.1mm^2,纤维布总宽=181.mm");
  const Outcome c = s.run_script(std::string("open 502\n") + beam +
                                 "choose 1037 3\nchoose 1039 1\nset 1120 800\ncheck 1060 0\nchoose 1040 3\n"
                                 "check 1103 0\nset 1121 181\nset 1021 0.167\npress 1113\n");
  ASSERT_EQ(c.status, 0) << c.trace;
  EXPECT_EQ(c.statuses().back(), "x=150.4mm; Mu=243.81kN·m");
}

}  // namespace
