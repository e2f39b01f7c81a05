// The existing beam of an A- or B-class building in the shear strengthening
// types (505, 506 fibre U-wraps; 603, 604 wire-rope mesh), end to end: the
// book states one capacity of the existing beam, by the appraisal's own
// forms (GB50023-2009 E.0.3: [V] and Vb0 over gamma_Ra, Vu0 the lesser), in
// its first section; "不必加固" and the strengthening's share read that one
// value, and no second capacity by GB50010-2010 11.3.4 stands beside it.
//
// The beam: 250 x 600, a 40 (h0 560), HPB300 stirrups 2 legs of 8 mm at 200
// (Asv 100.6, fyv 270), seismic, class B (gamma_Ra 0.85), span-to-depth
// ratio not above 2.5 (0.15), general load; one member in class A (gamma_Ra
// 0.7225).
//   C30 (older code fc 15.0):
//     [V]  = 0.15 x 15.0 x 250 x 560 / 0.85 = 315000 / 0.85 = 370.59 kN
//     Vb0  = (0.056 x 15.0 x 250 x 560 + 1.2 x 270 x 100.6 / 200 x 560) / 0.85
//          = (117600 + 91264.32) / 0.85 = 245.72 kN = Vu0
//   C50 (older code fc 23.5):
//     [V]  = 0.15 x 23.5 x 250 x 560 / 0.85 = 580.59 kN
//     Vb0  = (0.056 x 23.5 x 250 x 560 + 91264.32) / 0.85 = 275504.32 / 0.85
//          = 324.12 kN = Vu0
// (GB50010-2010 11.3.4 at the same strengths gave 193.24 and 227.83 kN, the
// second capacity the books printed before the design's own.)
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/e2e_support.h"

using qov::e2e::expect_in_order;
using qov::e2e::lines_of;
using qov::e2e::Outcome;
using qov::e2e::Session;

namespace {

// 505 and 506 (dialogs 115 and 166): the beam, seismic class B; the fibre
// (505: carbon I on a general member, anchorage 2) is each type's.
const char* const kFibreBeam =
    "set 1057 250\nset 1089 600\nset 1042 40\nset 1119 0\nchoose 1036 2\nchoose 1039 1\n"
    "choose 1054 3\nchoose 1074 12\nset 1086 2\n";

// 603 and 604 (dialog 118): the beam, C50, mortar 30, ring hoops, seismic
// class B, not a frame beam.
const char* const kMeshBeam =
    "set 1057 250\nset 1119 600\nset 1042 40\nset 1089 30\nset 1090 0\nchoose 1054 3\nset 1086 2\n"
    "choose 1074 12\nchoose 1035 18\nchoose 1036 2\ncheck 1103 0\ncheck 1060 0\nchoose 1037 2\nradio 1111\n"
    "check 1069 1\nchoose 1040 2\ncheck 1070 0\n";

struct Case {
  const char* what;
  int code;
  std::string lines;            // the member and its load
  std::string status;           // the last status line
  std::vector<std::string> book;  // key lines, in this order
};

// The lines that would give the existing beam a second capacity by
// GB50010-2010 11.3.4 beside the appraisal's.
bool has_second_form(const std::string& book) {
  return book.find("0.42f_{t0}") != std::string::npos || book.find(R"(h_0/(0.85s))") != std::string::npos;
}

int count_of(const std::string& text, const std::string& what) {
  int n = 0;
  for (std::size_t p = text.find(what); p != std::string::npos; p = text.find(what, p + what.size())) ++n;
  return n;
}

}  // namespace

TEST(AppraisalBeamShear, OneExistingCapacityReadByTheDesignAndItsVerdict) {
  const std::string vu0_c30 = R"($V_{u0}$取$V_{b0}$和$[V]$的较小值，$V_{u0}=      245.72kN$\\[9pt])";
  const std::string vu0_c50 = R"($V_{u0}$取$V_{b0}$和$[V]$的较小值，$V_{u0}=      324.12kN$\\[9pt])";
  const std::string clause = R"(由《建筑抗震鉴定标准》GB50023-2009式(E.0.3-1)\\[9pt])";
  const std::vector<Case> cases = {
      // V 220 <= Vu0 245.72: no strengthening, said on that capacity.
      {"505 carried", 505, std::string(kFibreBeam) + "radio 1111\nchoose 1052 2\nchoose 1035 14\ncheck 1069 1\nchoose 1040 2\nset 1007 220\n",
       "Vu0=245.72kN≥V=220.00kN,不必加固！",
       {clause, vu0_c30, R"(原梁承载力$V_{u0}=      245.72kN\geq V=   220.00kN,$不必加固！\\)"}},
      // V 260 > 245.72: the sheet carries gamma_Ra (V - Vb0) = 0.85 x
      // (260 - 245.72) = 12.14 kN; Af/sf = 12136 / (0.88 x 1288 x 600) = 0.018 mm.
      {"505 strengthened", 505, std::string(kFibreBeam) + "radio 1111\nchoose 1052 2\nchoose 1035 14\ncheck 1069 1\nchoose 1040 2\nset 1007 260\n",
       "V≤[V]=370.6kN;纤维布用量Af/Sf=0.018mm",
       {clause, vu0_c30, R"(加固前梁的抗剪承载力同原构件：$V_{b0}=   245.72kN$\\[9pt])",
        R"($V_{bf}=\gamma_{Ra}(V-V_{b0})=0.8500\times(   260.00-   245.72)=    12.14kN$\\[9pt])"}},
      // Class A (gamma_Ra 0.7225, where the form of 11.3.4 took 0.85):
      // Vb0 = 208864.32 / 0.7225 = 289.09 kN <= [V] = 315000 / 0.7225 = 435.99.
      {"505 class A carried", 505,
       std::string(kFibreBeam) + "radio 1111\nchoose 1052 2\nchoose 1035 14\ncheck 1069 1\nchoose 1040 1\nset 1007 220\n",
       "Vu0=289.09kN≥V=220.00kN,不必加固！",
       {clause, R"($V_{u0}$取$V_{b0}$和$[V]$的较小值，$V_{u0}=      289.09kN$\\[9pt])"}},
      // 506, C50, V 300, Vi 100: V <= Vu0 324.12.
      {"506 carried", 506,
       std::string(kFibreBeam) + "choose 1052 1\nchoose 1035 18\nchoose 1037 2\ncheck 1060 0\ncheck 1034 1\nchoose 1040 2\nset 1007 300\n"
                                 "set 1015 100\n",
       "Vu0=324.12kN≥V=300.00kN,不必加固！", {clause, vu0_c50}},
      // 603, V 330 > 324.12: the mesh carries 0.85 x (330 - 324.12) = 5.00 kN;
      // Arw/srw = 4996 / (1.00 x 525 x 600) = 0.016 mm.
      {"603 strengthened", 603, std::string(kMeshBeam) + "set 1007 330\n",
       "V≤[V]=580.6kN;钢丝绳用量Arw/Srw=0.016mm",
       {clause, vu0_c50, R"(加固前梁的抗剪承载力同原构件：$V_{b0}=   324.12kN$\\[9pt])",
        R"($V_{br}=\gamma_{Ra}(V-V_{b0})=0.8500\times(   330.00-   324.12)=     5.00kN$\\[9pt])"}},
      // 604 with that mesh: Vbr = 1.00 x 525 x 0.016 x 600 = 5.04 kN;
      // Vu = Vb0 + Vbr / gamma_Ra = 324.12 + 5.04 / 0.85 = 330.05 kN.
      {"604", 604, std::string(kMeshBeam) + "set 1007 0.016\n", "Vu=min([V],Vb0+Vbr/γRa)=330.05kN",
       {clause, vu0_c50, R"(加固前梁的抗剪承载力同原构件：$V_{b0}=   324.12kN$\\[9pt])"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Session s;
    const Outcome r = s.run_script("open " + std::to_string(c.code) + "\nset 1029 X" + std::to_string(c.code) +
                                   "\n" + c.lines + "press 1113\n");
    ASSERT_EQ(r.status, 0) << r.trace;
    EXPECT_TRUE(r.boxes.empty()) << r.trace;
    ASSERT_FALSE(r.statuses().empty());
    EXPECT_EQ(r.statuses().back(), c.status);
    const std::string name = "X" + std::to_string(c.code);
    const std::string book = s.book(name, c.code);
    expect_in_order(book, c.book);
    // One capacity: V_{u0} stated once (and in the verdict that reads it),
    // Vb0 worked once, no form of GB50010-2010 11.3.4 beside them.
    EXPECT_EQ(count_of(book, R"($V_{b0}=\frac{1}{\gamma_{Ra}})"), 1) << book;
    EXPECT_EQ(count_of(book, R"(的较小值，$V_{u0}=)"), 1) << book;
    EXPECT_FALSE(has_second_form(book)) << book;
    EXPECT_EQ(lines_of(book).back(), R"(\end{document})");
    auto tex = s.typeset(name, c.code);
    EXPECT_TRUE(tex.ok) << tex.message;
  }
}
