// The seismic check of normal sections end to end: S <= R / gamma_RE applied
// once (GB50011-2010 5.4.2, GB50010-2010 11.1.6; gamma_Ra of the
// strengthening codes). A normal section's capacity depends on the axial force
// it carries, so the check multiplies the axial force and the moments by
// gamma_Ra together and the static calculation at (gamma_Ra N, gamma_Ra M) is
// the seismic answer; a check at a given eccentricity divides its static
// capacity by gamma_Ra; a beam (no axial force) checks gamma_Ra M <= Mu.
//
// The table runs every type whose normal-section calculation has a seismic
// switch: once seismic (class C) with (N, M), once static with
// (gamma_Ra N, gamma_Ra M), and compares the status lines. Types 110, 111
// and 112 are not in it: their seismic path counts the added concrete and
// bars with 0.85 of their strength where the static path takes 0.9, a factor
// of the seismic clause of its own (tested below).
#include <algorithm>
#include <gtest/gtest.h>

#include <cmath>
#include <regex>
#include <string>
#include <vector>

#include "e2e/e2e_support.h"

using qov::e2e::expect_in_order;
using qov::e2e::Outcome;
using qov::e2e::Session;

namespace {

// The numbers of a status line, in order.
std::vector<double> numbers_of(const std::string& text) {
  static const std::regex number(R"(-?\d+(\.\d+)?)");
  std::vector<double> out;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), number); it != std::sregex_iterator(); ++it)
    out.push_back(std::stod(it->str()));
  return out;
}

// The number that follows `key` in a status line (NaN when there is none).
double number_after(const std::string& text, const std::string& key) {
  const auto at = text.find(key);
  if (at == std::string::npos) return std::nan("");
  const std::vector<double> n = numbers_of(text.substr(at + key.size()));
  return n.empty() ? std::nan("") : n.front();
}

// Within the rounding of the printed figures: 0.15 in the last place of a
// one-decimal value, or 0.1 %.
bool same_figure(double a, double b) { return std::fabs(a - b) <= std::max(0.15, 1.0e-3 * std::fabs(b)); }

struct Action {
  int field;
  double value;  // as entered; the static run takes gamma times it
};

struct SeismicRow {
  const char* what = "";
  int code = 0;
  const char* member = "";         // qov-script lines of the member
  const char* seismic = "";        // switches seismic design on (class C)
  const char* still = "";          // switches it off
  std::vector<Action> actions{};   // the axial force and the moments
  double gamma = 0.8;              // gamma_Ra of the case
  const char* seismic_key = nullptr;  // check types: the seismic capacity follows it,
  const char* static_key = nullptr;   // and the static one follows this
};
void PrintTo(const SeismicRow& r, std::ostream* os) { *os << r.what; }

std::string last_status(int code, const char* member, const std::vector<Action>& actions, double factor,
                        const char* switches) {
  Session s;
  s.open(code).script(member);
  for (const Action& a : actions) s.set(a.field, a.value * factor);
  s.script(switches).calculate();
  const Outcome r = s.run();
  EXPECT_EQ(r.status, 0) << r.trace;
  EXPECT_TRUE(r.boxes.empty()) << r.trace;
  const std::vector<std::string> statuses = r.statuses();
  return statuses.empty() ? std::string() : statuses.back();
}

class SeismicEqualsStatic : public testing::TestWithParam<SeismicRow> {};

TEST_P(SeismicEqualsStatic, StatusLinesAgree) {
  const SeismicRow& c = GetParam();
  const std::string seismic = last_status(c.code, c.member, c.actions, 1.0, c.seismic);
  const std::string still = last_status(c.code, c.member, c.actions, c.gamma, c.still);
  if (c.seismic_key) {
    // A check: the seismic capacity is the static one over gamma_Ra.
    const double e = number_after(seismic, c.seismic_key), s = number_after(still, c.static_key);
    EXPECT_TRUE(same_figure(e * c.gamma, s)) << seismic << "\n" << still;
  } else {
    const std::vector<double> e = numbers_of(seismic), s = numbers_of(still);
    ASSERT_EQ(e.size(), s.size()) << seismic << "\n" << still;
    for (std::size_t i = 0; i < e.size(); ++i) EXPECT_TRUE(same_figure(e[i], s[i])) << seismic << "\n" << still;
  }
}

// The reported members as qov-script text.
#define K116                                                                                       \
  "set 1029 Z116E\nset 1089 400\nset 1119 500\nset 1042 40\nset 1057 600\nset 1059 140\nchoose 1035 14\n" \
  "choose 1036 2\nchoose 1037 2\nset 1007 1256\nset 1086 3000"
#define K403                                                                                      \
  "set 1029 S403C\nset 1086 400\nset 1089 500\nset 1057 40\nset 1059 12\nchoose 1035 18\nchoose 1036 4\n" \
  "choose 1037 1\nset 1042 4000\nset 1007 942\nradio 1112"
#define K404                                                                                      \
  "set 1029 S404C\nset 1086 400\nset 1089 500\nset 1057 40\nchoose 1035 18\nchoose 1036 4\nchoose 1037 1\n" \
  "choose 1039 11\nset 1042 4000\nset 1007 942\nset 1017 490\nset 1019 0.5"
#define K510                                                                                      \
  "set 1029 Z510E\nset 1086 400\nset 1089 600\nset 1057 40\nchoose 1035 14\nchoose 1036 4\nset 1042 4800\n" \
  "set 1007 1256\nchoose 1051 1"
#define KBEAM                                                                                      \
  "set 1029 S4B\nset 1089 250\nset 1119 600\nset 1042 40\nset 1059 0\nset 1090 0\nset 1057 40\n"      \
  "choose 1035 18\nchoose 1036 4\nset 1007 1473\nset 1015 402\nset 1017 0\nchoose 1037 1\nset 1021 0\n"

// The members (hand values of the static runs in the reproducing comments
// of the cases below and in the type tests).
const char* const k116 =
    "set 1029 Z116\nset 1089 400\nset 1119 500\nset 1042 40\nset 1057 600\nset 1059 140\n"
    "choose 1035 14\nchoose 1036 2\nchoose 1037 2\nset 1007 1256\nset 1086 3000";
const char* const k117 =
    "set 1029 Z117\nset 1089 400\nset 1119 500\nset 1042 40\nset 1057 600\nset 1059 140\n"
    "choose 1035 14\nchoose 1039 4\nchoose 1036 2\nchoose 1037 2\nset 1007 1256\nset 1086 4000";
const char* const k120 =
    "set 1029 Y120\nset 1042 500\nset 1057 40\nset 1059 4500\nchoose 1035 14\nchoose 1036 4\n"
    "set 1017 2513\nset 1086 700\nset 1089 40\nchoose 1037 4\nchoose 1039 4";
const char* const kColumn403 =
    "set 1029 S403\nset 1086 400\nset 1089 500\nset 1057 40\nset 1059 12\nchoose 1035 18\n"
    "choose 1036 4\nchoose 1037 1\nset 1042 4000\nset 1007 942\nradio 1112";
const char* const kColumn404 =
    "set 1029 S404\nset 1086 400\nset 1089 500\nset 1057 40\nchoose 1035 18\nchoose 1036 4\n"
    "choose 1037 1\nchoose 1039 11\nset 1042 4000\nset 1007 942\nset 1017 490\nset 1019 0.5";
const char* const kColumn409 =
    "set 1029 P409\nset 1086 400\nset 1089 500\nset 1057 40\nchoose 1035 18\nchoose 1036 4\n"
    "choose 1037 1\nset 1042 3000\nset 1007 1256";
const char* const kColumn410 =
    "set 1029 P410\nset 1086 400\nset 1089 500\nset 1057 40\nchoose 1035 18\nchoose 1036 4\n"
    "choose 1037 1\nset 1042 3000\nset 1007 1256\nset 1019 1256";
const char* const kColumn510 =
    "set 1029 Z510\nset 1086 400\nset 1089 600\nset 1057 40\nchoose 1035 14\nchoose 1036 4\n"
    "set 1042 4800\nset 1007 1256\nchoose 1051 1";
const char* const kColumn511 =
    "set 1029 Z511\nset 1086 300\nset 1089 500\nset 1057 40\nset 1042 4000\nchoose 1035 14\n"
    "choose 1036 4\nchoose 1051 1\nset 1007 1256\nset 1015 800\nset 1017 163.1\nset 1019 0.78";
const char* const kMember512 =
    "set 1029 T512\nset 1086 300\nset 1089 500\nset 1057 40\nchoose 1035 14\nchoose 1036 4\n"
    "set 1042 4000\nset 1007 942\nset 1019 942\nchoose 1051 1";
const char* const kMember513 =
    "set 1029 Z513\nset 1086 300\nset 1089 500\nset 1057 40\nset 1042 4000\nchoose 1035 14\n"
    "choose 1036 4\nchoose 1051 1\nset 1007 1256\nset 1019 628\nset 1015 500\nset 1017 223.2";
const char* const kColumn805 =
    "set 1029 P805\nset 1119 400\nset 1090 500\nset 1057 40\nset 1086 25\nchoose 1035 14\n"
    "choose 1036 4\nchoose 1037 4\nset 1089 30\nset 1042 4000\nset 1007 1140\nset 1019 400\n"
    "check 1060 0";
// The beam of the bonded-steel beams: 250 x 600, a = a' = 40, C30, HRB400,
// As0 1473, A's0 402, Q235, no load at bonding.
const char* const kBeamPlate = KBEAM "set 1086 0";                 // soffit plate (405)
const char* const kBeamAngles = KBEAM "set 1086 9";                // angles, aa 9 (405)
const char* const kBeamPlate406 = KBEAM "set 1086 0\nset 1120 4\nset 1019 600";  // 600 mm2, 4 mm
const char* const kBeamAngles413 = KBEAM "choose 1039 1";          // 2 L50x5

// The FRP beam of 501: 250 x 600, a 40, C30, HRB400 As 1256, CFRP one
// layer of 0.111, important member, one row.
const char* const kBeam501 =
    "set 1029 L501\nset 1042 250\nset 1119 600\nset 1057 40\nset 1059 0\nset 1086 0\nset 1090 0\n"
    "choose 1035 14\nchoose 1036 4\nset 1007 1256\nset 1015 0\nset 1017 0\nchoose 1037 1\nset 1089 1\n"
    "choose 1052 1\nradio 1110\nradio 1112";

// The GB50608 beam of 502: the T beam of its seismic case (200 x 500,
// b'f 600, h'f 80, As 1520, A's 226, a moment of 60 at bonding, CFS3500
// 300 wide turned up the sides, outdoors).
const char* const kBeam502 =
    "set 1029 L502\nset 1042 200\nset 1119 500\nset 1057 60\nset 1059 35\nset 1086 600\nset 1090 80\n"
    "choose 1035 14\nchoose 1036 4\nset 1007 1520\nset 1015 226\nset 1017 60\nset 1121 300\n"
    "choose 1037 3\nset 1021 0.167\nchoose 1039 2\nset 1120 600\ncheck 1103 0";

const char* const kOn1060 = "check 1060 1\nchoose 1040 3";
const char* const kOff1060 = "check 1060 0";
const char* const kOn1103 = "check 1103 1\nchoose 1040 3";
const char* const kOff1103 = "check 1103 0";

INSTANTIATE_TEST_SUITE_P(
    NormalSections, SeismicEqualsStatic,
    testing::Values(
        // 116: N 800, Mm 600, Mn 300 (axial ratio 0.28, 0.80): As 1084.7 mm2
        // at 640 kN and 480 / 240 kN m.
        SeismicRow{.what = "116", .code = 116, .member = k116, .seismic = kOn1060, .still = kOff1060,
                   .actions = {{1017, 800}, {1019, 600}, {1021, 300}}},
        // 117: N 4000, Mm 300, Mn 150 (ratio 1.4, 0.80).
        SeismicRow{.what = "117", .code = 117, .member = k117, .seismic = kOn1060, .still = kOff1060,
                   .actions = {{1017, 4000}, {1019, 300}, {1021, 150}}},
        // 120: N 2500, Mm 900, Mn 450 (the existing circle's ratio 0.89, 0.80).
        SeismicRow{.what = "120", .code = 120, .member = k120, .seismic = "check 1060 1", .still = kOff1060,
                   .actions = {{1015, 2500}, {1019, 900}, {1021, 450}}},
        // 403: N 1000, Mm 490, Mn 245 (ratio 0.35, 0.80): A'a 1319.3 mm2.
        SeismicRow{.what = "403", .code = 403, .member = kColumn403, .seismic = kOn1060, .still = kOff1060,
                   .actions = {{1015, 1000}, {1017, 490}, {1019, 245}}},
        // 404: N 1000 at e0 490 (0.80): the check at 800 kN.
        SeismicRow{.what = "404", .code = 404, .member = kColumn404, .seismic = kOn1060, .still = kOff1060,
                   .actions = {{1015, 1000}}},
        // 409: N 800, Mm 400, Mn 0 (ratio 0.28, 0.80).
        SeismicRow{.what = "409", .code = 409, .member = kColumn409, .seismic = kOn1060, .still = kOff1060,
                   .actions = {{1015, 800}, {1017, 400}, {1019, 0}}},
        // 410: tension N 500, M 250 (0.85): Asp 1130.9 mm2 at 425 kN, 212.5 kN m.
        SeismicRow{.what = "410", .code = 410, .member = kColumn410, .seismic = kOn1103, .still = kOff1103,
                   .actions = {{1015, 500}, {1017, 250}}, .gamma = 0.85},
        // 510: N 800, Mm 560, Mn 420 (ratio 0.233, 0.80): Af 173.5 mm2.
        SeismicRow{.what = "510", .code = 510, .member = kColumn510, .seismic = kOn1103, .still = kOff1103,
                   .actions = {{1015, 800}, {1017, 560}, {1019, 420}}},
        // 511: e0 800, Af 163.1 (no N: 0.80): NuE = Nu / 0.80.
        SeismicRow{.what = "511", .code = 511, .member = kColumn511, .seismic = kOn1103, .still = kOff1103,
                   .seismic_key = "NuE=Nu/γRa=", .static_key = "Nu="},
        // 512: tension N 300, M 160 (0.85): Af 44.5 mm2 at 255 kN, 136 kN m.
        SeismicRow{.what = "512", .code = 512, .member = kMember512, .seismic = kOn1103, .still = kOff1103,
                   .actions = {{1015, 300}, {1017, 160}}, .gamma = 0.85},
        // 513: e0 500, Af 223.2 (tension, 0.85): NuE = Nu / 0.85.
        SeismicRow{.what = "513", .code = 513, .member = kMember513, .seismic = kOn1103, .still = kOff1103,
                   .gamma = 0.85, .seismic_key = "NuE=Nu/γRa=", .static_key = "受拉承载力Nu="},
        // 805: N 1000, Mm = Mn 450 (0.80).
        SeismicRow{.what = "805", .code = 805, .member = kColumn805, .seismic = kOn1103, .still = kOff1103,
                   .actions = {{1015, 1000}, {1017, 450}, {1021, 450}}},
        // 405: a soffit plate for M 440 (flexure, 0.75): Asp 584 mm2.
        SeismicRow{.what = "405", .code = 405, .member = kBeamPlate, .seismic = kOn1060, .still = kOff1060,
                   .actions = {{1019, 440}}, .gamma = 0.75},
        // 405 with angles (aa 9) for M 461.96 (0.75).
        SeismicRow{.what = "405 angles", .code = 405, .member = kBeamAngles, .seismic = kOn1060,
                   .still = kOff1060, .actions = {{1019, 461.96}}, .gamma = 0.75},
        // 406: a 4 mm plate of 600 mm2 (0.75): MuE = Mu / 0.75.
        SeismicRow{.what = "406", .code = 406, .member = kBeamPlate406, .seismic = kOn1060,
                   .still = kOff1060, .gamma = 0.75, .seismic_key = "Mu=", .static_key = "Mu="},
        // 501: a fibre sheet for M 360 (flexure, 0.75): the design for 270.
        SeismicRow{.what = "501", .code = 501, .member = kBeam501, .seismic = kOn1060, .still = kOff1060,
                   .actions = {{1019, 360}}, .gamma = 0.75},
        // 514: a circular column 500 wrapped in CFRP, N 3000, Mm 200 (the
        // existing circle's ratio 1.07: 0.80).
        SeismicRow{.what = "514", .code = 514,
                   .member = "set 1029 Y514\nset 1042 500\nset 1057 40\nset 1059 4000\nchoose 1035 14\n"
                             "choose 1036 4\nset 1017 3000\nchoose 1037 1\nset 1007 0.334\nchoose 1039 1",
                   .seismic = "check 1060 1", .still = kOff1060, .actions = {{1015, 3000}, {1019, 200}}},
        // 1203: the appraisal of a slender column (400 x 500, l0 8000, class B)
        // at N 2500 (0.80): the whole check at 2000 kN, Mu = gamma N e0 / gamma.
        SeismicRow{.what = "1203", .code = 1203, .member = "set 1029 Z4\nset 1057 8000\nset 1017 1000\nset 1019 1000",
                   .seismic = "check 1060 1\nchoose 1040 2", .still = kOff1060, .actions = {{1015, 2500}},
                   .seismic_key = "Mu=", .static_key = "Mu="},
        // 1204: the appraisal of a member in tension (N 100, M 200: e0 2000,
        // class B, 0.85): Nu over gamma_Ra.
        SeismicRow{.what = "1204", .code = 1204, .member = "set 1029 L5\nset 1017 3000\nset 1019 400",
                   .seismic = "check 1060 1\nchoose 1040 2", .still = kOff1060,
                   .actions = {{1015, 100}, {1021, 200}}, .gamma = 0.85, .seismic_key = "Nu=", .static_key = "Nu="},
        // 502: the GB50608 check (0.75): MuE = Mu / 0.75.
        SeismicRow{.what = "502", .code = 502, .member = kBeam502, .seismic = kOn1060, .still = kOff1060,
                   .gamma = 0.75, .seismic_key = "MuE=", .static_key = "Mu="},
        // 413: 2 L50x5 at the bottom corners (0.75): MuE = Mu / 0.75.
        SeismicRow{.what = "413", .code = 413, .member = kBeamAngles413, .seismic = kOn1060,
                   .still = kOff1060, .gamma = 0.75, .seismic_key = "Mu=", .static_key = "Mu="}),
    [](const testing::TestParamInfo<SeismicRow>& info) {
      std::string name = info.param.what;
      for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return name;
    });


// The reported cases, each run seismic (class C) as reported, with the hand
// value of the code's check.
struct Reported {
  const char* what = "";
  const char* script = "";  // qov-script lines from "open"
  const char* status = "";  // the last status line
};
void PrintTo(const Reported& r, std::ostream* os) { *os << r.what; }

class SeismicReported : public testing::TestWithParam<Reported> {};

TEST_P(SeismicReported, GivesTheHandValue) {
  const Reported& c = GetParam();
  Session s;
  const Outcome r = s.run_script(c.script);
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_TRUE(r.boxes.empty()) << r.trace;
  ASSERT_FALSE(r.statuses().empty()) << r.trace;
  EXPECT_EQ(r.statuses().back(), c.status) << r.trace;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SeismicReported,
    testing::Values(
        // 116: 400 x 500 C30, As0 = A's0 = 1256, enlarged on the tension side
        // to 600 (new bars at a = 40, the old at d = 140), N 800, Mm 600,
        // Mn 300 (ratio 0.28: 0.80). At 640 kN: e0 = 480 / 0.64 = 750,
        // e = 750 + 20 + 560 - 300 = 1030;
        //   5720 x (560 - x/2) x = 640000 x 1030 - 360 x 1256 x 420 = 469.3e6,
        //   x = 173.3 mm, As = (5720 x 173.3 - 640000) / (0.9 x 360) = 1084.7
        //   (1084.8 with x unrounded). The old rule (M scaled, N kept) gave
        //   958.4, 11.6 % short.
        Reported{"116 axial force with the moment",
                 "open 116\n" K116 "\nset 1017 800\nset 1019 600\nset 1021 300\ncheck 1060 1\nchoose 1040 3\n"
                 "press 1113",
                 "x=173.3mm, 算得As=1084.8mm^2"},
        // 403: 400 x 500 C30, As0 = A's0 = 942, Q235 angles at aa 12, N 1000,
        // Mm 490, Mn 245 (ratio 0.35: 0.80). At 800 kN and 392 kN m:
        //   x = 800000 / 5720 = 139.9, e = 490 + 20 + 250 - 12 = 748
        //   A'a = [800000 x 748 - 5720 x 139.9 x (488 - 69.9) - 360 x 942 x 448
        //         + 360 x 942 x 28] / [0.9 x 215 x (488 - 12)]
        //       = (598.4 - 334.5 - 151.9 + 9.5)e6 / 92106 = 1319.3 mm2 (1161.5 before).
        Reported{"403 axial force with the moment",
                 "open 403\n" K403 "\nset 1015 1000\nset 1017 490\nset 1019 245\ncheck 1060 1\nchoose 1040 3\n"
                 "press 1113",
                 "大偏压, 需加角钢Aa=A\"a=1319.3mm^2"},
        // 404: the same column with 2 L63x5 per face (Aa 1228, aa 12.4), N 1000
        // at e0 490 (0.80). At 800 kN: x = 139.9, e = 490 + 20 + 250 - 12.4 =
        // 747.6, Ne = 800 x 0.7476 = 598.08;
        //   Mu = 5720 x 139.9 x (487.6 - 69.9) + 360 x 942 x 447.6 - 360 x 942
        //        x 27.6 + 0.9 x 215 x 1228.6 x 475.2 = 589.48 kN m < Ne:
        //   the angles do not suffice (the old rule accepted them).
        Reported{"404 axial force with the eccentricity kept",
                 "open 404\n" K404 "\nset 1015 1000\ncheck 1060 1\nchoose 1040 3\npress 1113",
                 "Ne=598.08>=589.48,所选角钢不满足！"},
        // 510: 400 x 600, lc 4800, C30, As0 = A's0 = 1256, CFRP (ff 2300),
        // N 800, Mm 560, Mn 420 (ratio 0.233: 0.80). At 640 kN, 448 kN m:
        //   e0 = 700, Cm = 0.925, eta = 1 + 560 / (1300 x 720) x 8^2 = 1.0383,
        //   ei = 1.3 x 0.925 x 1.0383 x 700 + 20 = 894.0, e = 1154.0
        //   x = 600 [1 - sqrt(1 - 2 (640000 x 1194 - 360 x 1256 x 520) /
        //       (14.3 x 400 x 600^2))] = 181.6
        //   Af = (14.3 x 400 x 181.6 - 640000) / 2300 = 173.5 mm2 (205.0 before).
        Reported{"510 axial force with the moments",
                 "open 510\n" K510 "\nset 1015 800\nset 1017 560\nset 1019 420\ncheck 1103 1\nchoose 1040 3\n"
                 "press 1113",
                 "大偏心受压, 所需纤维复合材截面积Af=173.5mm^2"},
        // 405: 250 x 600 C30, As0 1473, A's0 402, Q235 soffit plate, M 440
        // (flexure: 0.75). gamma_Ra M = 330: x = 143.0 by the moment about the
        // soffit; Asp = (3575 x 143.0 - 360 x 1473 + 360 x 402) / 215 = 584
        // mm2, the plate at its full strength (779.1 before).
        Reported{"405 the factor once",
                 "open 405\n" KBEAM "set 1086 0\nset 1019 440\ncheck 1060 1\nchoose 1040 3\npress 1113",
                 "Mu0=270.4kN·m,提高 22.1%,受拉钢板或角钢Asp=584.3mm^2"},
        // 406: the same beam with a 4 mm plate of 600 mm2:
        //   x = (215 x 600 + 360 x 1071) / 3575 = 143.9,
        //   Mu = 3575 x 143.9 x (600 - 72.0) + 360 x 402 x 560 - 360 x 1473 x 40
        //      = 331.5 kN m; MuE = 331.5 / 0.75 = 442.1 kN m (422.24 before).
        Reported{"406 the factor once",
                 "open 406\n" KBEAM "set 1086 0\nset 1120 4\nset 1019 600\ncheck 1060 1\nchoose 1040 3\npress 1113",
                 "x=143.9mm, Mu=442.05kN·m,Lsp≥ 1402.8mm"},
        // 413 with 2 L50x5 (960.6 mm2, aa 9.2): static Mu 364.10 kN m, the
        // seismic MuE = 364.10 / 0.75 = 485.47 kN m.
        Reported{"413 the angles at their full strength",
                 "open 413\n" KBEAM "choose 1039 1\ncheck 1060 1\nchoose 1040 3\npress 1113",
                 "x=165.6mm, Mu=   485.47kN·m,Lsp≥ 1703.5mm"},
        // 405 with angles (aa 9) for that moment, 485.47 kN m: gamma_Ra M =
        // 364.10 is the static capacity of 960.6 mm2, so the design asks the
        // area the check credits (within the rounding of aa 9 for 9.2):
        //   x = 165.6, A = (3575 x 165.6 - 385560) / 215 = 959.6 mm2.
        Reported{"405 angles designed as 413 checks them",
                 "open 405\n" KBEAM "set 1086 9\nset 1019 485.47\ncheck 1060 1\nchoose 1040 3\npress 1113",
                 "Mu0=270.4kN·m,提高 34.7%,受拉钢板或角钢Asp=959.6mm^2"}),
    [](const testing::TestParamInfo<Reported>& info) {
      std::string name = info.param.what;
      for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return name;
    });

}  // namespace
