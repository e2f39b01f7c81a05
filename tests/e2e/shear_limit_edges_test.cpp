// The section limits of the shared shear routines at the edges of their
// branches, through every type that calls them: columns just below and just
// above a shear span of 2 (the short column's 0.15 against 0.20), beams with
// a span-to-depth ratio not above and above 2.5, in the appraisal of a
// B-class building (GB50023-2009, the older code's fc, gamma_Ra 0.85) and the
// seismic design of a C-class one (GB50010-2010 11.4.6, 11.3.3, today's fc,
// gamma_RE 0.85). Each run enters the member as an engineer would and finds
// the limit line in the result box.
//
// Columns 400 x 400 with h0 = 360 (508, 509, 411, 412, 807, 1205), clear
// height 1439 or 1441 mm: lambda = 1439/720 = 1.9986 (0.15) or 2.0014 (0.20);
// C30, fc 15.0 (older code) or 14.3:
//   0.15 x 15.0 x 400 x 360/0.85 = 381176.5 N;  0.20 x 15.0 x 400 x 360/0.85 = 508235.3 N
//   0.15 x 14.3 x 400 x 360/0.85 = 363388.2 N;  0.20 x 14.3 x 400 x 360/0.85 = 484517.6 N
// Jacketed columns 113, 114: the existing 400 x 500, h10 = 460, Hn 1839 or
// 1841 (lambda 1.9989 or 2.0011); C25, fc 12.5 (older) or 11.9:
//   0.15 x 12.5 x 400 x 460/0.85 = 405882.4;  0.20 -> 541176.47 (541176.4 in
//   single precision)
//   0.15 x 11.9 x 400 x 460/0.85 = 386400.0;  0.20 -> 515200.0 (515199.9)
// Circular 121: D = 500 as the rectangle b = 1.76 r = 440, h0 = 1.6 r = 400,
// Hn 1599 or 1601 (lambda 1.9988 or 2.0013):
//   0.15 x 12.5 x 440 x 400/0.85 = 388235.3;  0.20 -> 517647.06 (517647.0)
//   0.15 x 11.9 x 440 x 400/0.85 = 369600.0;  0.20 -> 492800.0 (492799.9)
// Beams 250 x 600, h0 = 560 (603, 604, 407, 408: C30, fc 15.0 or 14.3; 505:
// C25, fc 12.5 or 11.9):
//   0.15 x 15.0 x 250 x 560/0.85 = 370.6 kN;  0.20 -> 494.1 kN
//   0.15 x 14.3 x 250 x 560/0.85 = 353.3 kN;  0.20 -> 471.1 kN
//   0.15 x 12.5 x 250 x 560/0.85 = 308.8 kN;  0.20 -> 411.8 kN
//   0.15 x 11.9 x 250 x 560/0.85 = 294.0 kN;  0.20 -> 392.0 kN
// Concrete-layer beams 103, 105: b = 200, C15 existing (fc0 7.5 older, 7.2),
// the whole strengthened section (GB50367-2013 5.3.1). 105 at h0 = 600:
//   0.15 x 7.5 x 200 x 600/0.85 = 158.82 kN;  0.20 -> 211.76 kN
//   0.15 x 7.2 x 200 x 600/0.85 = 152.47 kN;  0.20 -> 203.29 kN
// 103 for V = 200 kN: h0 = 0.85 x 200000/(s x fc0 x 200):
//   s 0.15: 170000/225 = 755.6 mm (older), 170000/216 = 787.0 mm
//   s 0.20: 170000/300 = 566.7 mm (older), 170000/288 = 590.3 mm
// Jacketed beams 106, 107: b2 = 200, h0 = 500, C20 existing (fc1 10.0 older, 9.6):
//   0.15 x 10.0 x 200 x 500/0.85 = 176.47 kN;  0.20 -> 235.29 kN
//   0.15 x 9.6 x 200 x 500/0.85 = 169.41 kN;  0.20 -> 225.88 kN
#include <gtest/gtest.h>

#include <string>

#include "e2e/e2e_support.h"

namespace {

struct LimitEdge {
  const char* name;
  const char* script;    // qov-script lines
  const char* fragment;  // the limit as the result box shows it
};

std::ostream& operator<<(std::ostream& os, const LimitEdge& c) { return os << c.name; }

class ShearLimitEdges : public ::testing::TestWithParam<LimitEdge> {};

}  // namespace

TEST_P(ShearLimitEdges, LimitOfTheBranch) {
  const LimitEdge& c = GetParam();
  qov::e2e::Session s;
  const qov::e2e::Outcome r = s.run_script(c.script);
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_NE(r.trace.find(c.fragment), std::string::npos) << c.fragment << "\n" << r.trace;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ShearLimitEdges,
    ::testing::Values(
        LimitEdge{"Column508ClassBLambdaBelow2",
                  "open 508\nset 1029 S508B\nset 1086 400\nset 1089 400\nset 1042 40\nchoose 1035 14\nchoose 1039 3\nchoose 1036 2\nchoose 1051 1\nset 1057 2\nchoose 1037 1\nset 1059 1439\ncheck 1060 1\nchoose 1040 2\nset 1007 800\nset 1015 300\npress 1113\n",
                  "[Vy]=0.15βc×Fc×b×h0/γRa=0.15×1.00×15.0× 400.× 360./ 0.8500=    381176.5N"},
        LimitEdge{"Column508ClassCLambdaBelow2",
                  "open 508\nset 1029 S508B\nset 1086 400\nset 1089 400\nset 1042 40\nchoose 1035 14\nchoose 1039 3\nchoose 1036 2\nchoose 1051 1\nset 1057 2\nchoose 1037 1\nset 1059 1439\ncheck 1060 1\nchoose 1040 3\nset 1007 800\nset 1015 300\npress 1113\n",
                  "[V1]=0.15βc×Fc×b1×h10/γRE=0.15×1.00×14.3× 400.× 360./0.85=    363388.2N"},
        LimitEdge{"Column508ClassBLambdaAbove2",
                  "open 508\nset 1029 S508B\nset 1086 400\nset 1089 400\nset 1042 40\nchoose 1035 14\nchoose 1039 3\nchoose 1036 2\nchoose 1051 1\nset 1057 2\nchoose 1037 1\nset 1059 1441\ncheck 1060 1\nchoose 1040 2\nset 1007 800\nset 1015 300\npress 1113\n",
                  "[Vy]=0.2βc×Fc×b×h0/γRa=0.2×1.00×15.0× 400.× 360./ 0.8500=    508235.3N"},
        LimitEdge{"Column508ClassCLambdaAbove2",
                  "open 508\nset 1029 S508B\nset 1086 400\nset 1089 400\nset 1042 40\nchoose 1035 14\nchoose 1039 3\nchoose 1036 2\nchoose 1051 1\nset 1057 2\nchoose 1037 1\nset 1059 1441\ncheck 1060 1\nchoose 1040 3\nset 1007 800\nset 1015 300\npress 1113\n",
                  "[V1]=0.20βc×Fc×b1×h10/γRE=0.20×1.00×14.3× 400.× 360./0.85=    484517.6N"},
        LimitEdge{"Column509ClassBLambdaBelow2",
                  "open 509\nset 1029 S509B\nset 1086 400\nset 1089 400\nset 1042 40\nchoose 1035 14\nchoose 1039 3\nchoose 1036 2\nchoose 1051 1\nset 1057 2\nchoose 1037 1\nset 1059 1439\ncheck 1060 1\nchoose 1040 2\nset 1007 800\nset 1015 0.5\npress 1113\n",
                  "[Vy]=0.15βc×Fc×b×h0/γRa=0.15×1.00×15.0× 400.× 360./ 0.8500=    381176.5N"},
        LimitEdge{"Column509ClassCLambdaBelow2",
                  "open 509\nset 1029 S509B\nset 1086 400\nset 1089 400\nset 1042 40\nchoose 1035 14\nchoose 1039 3\nchoose 1036 2\nchoose 1051 1\nset 1057 2\nchoose 1037 1\nset 1059 1439\ncheck 1060 1\nchoose 1040 3\nset 1007 800\nset 1015 0.5\npress 1113\n",
                  "[V1]=0.15βc×Fc×b1×h10/γRE=0.15×1.00×14.3× 400.× 360./0.85=    363388.2N"},
        LimitEdge{"Column509ClassBLambdaAbove2",
                  "open 509\nset 1029 S509B\nset 1086 400\nset 1089 400\nset 1042 40\nchoose 1035 14\nchoose 1039 3\nchoose 1036 2\nchoose 1051 1\nset 1057 2\nchoose 1037 1\nset 1059 1441\ncheck 1060 1\nchoose 1040 2\nset 1007 800\nset 1015 0.5\npress 1113\n",
                  "[Vy]=0.2βc×Fc×b×h0/γRa=0.2×1.00×15.0× 400.× 360./ 0.8500=    508235.3N"},
        LimitEdge{"Column509ClassCLambdaAbove2",
                  "open 509\nset 1029 S509B\nset 1086 400\nset 1089 400\nset 1042 40\nchoose 1035 14\nchoose 1039 3\nchoose 1036 2\nchoose 1051 1\nset 1057 2\nchoose 1037 1\nset 1059 1441\ncheck 1060 1\nchoose 1040 3\nset 1007 800\nset 1015 0.5\npress 1113\n",
                  "[V1]=0.20βc×Fc×b1×h10/γRE=0.20×1.00×14.3× 400.× 360./0.85=    484517.6N"},
        LimitEdge{"Column411ClassBLambdaBelow2",
                  "open 411\nset 1029 S411B\nset 1086 400\nset 1089 400\nset 1042 40\nchoose 1035 18\nchoose 1036 2\nchoose 1037 1\nchoose 1039 3\nset 1057 2\nchoose 1052 1\nset 1007 800\nset 1015 400\nset 1059 1439\ncheck 1060 1\nchoose 1040 2\nchoose 1053 3\nchoose 1054 6\npress 1113\npress 1105\n",
                  "[Vy]=0.15βc×Fc×b×h0/γRa=0.15×1.00×15.0× 400.× 360./ 0.8500=    381176.5N"},
        LimitEdge{"Column411ClassCLambdaBelow2",
                  "open 411\nset 1029 S411B\nset 1086 400\nset 1089 400\nset 1042 40\nchoose 1035 18\nchoose 1036 2\nchoose 1037 1\nchoose 1039 3\nset 1057 2\nchoose 1052 1\nset 1007 800\nset 1015 400\nset 1059 1439\ncheck 1060 1\nchoose 1040 3\nchoose 1053 3\nchoose 1054 6\npress 1113\npress 1105\n",
                  "[V1]=0.15βc×Fc×b1×h10/γRE=0.15×1.00×14.3× 400.× 360./0.85=    363388.2N"},
        LimitEdge{"Column411ClassBLambdaAbove2",
                  "open 411\nset 1029 S411B\nset 1086 400\nset 1089 400\nset 1042 40\nchoose 1035 18\nchoose 1036 2\nchoose 1037 1\nchoose 1039 3\nset 1057 2\nchoose 1052 1\nset 1007 800\nset 1015 400\nset 1059 1441\ncheck 1060 1\nchoose 1040 2\nchoose 1053 3\nchoose 1054 6\npress 1113\npress 1105\n",
                  "[Vy]=0.2βc×Fc×b×h0/γRa=0.2×1.00×15.0× 400.× 360./ 0.8500=    508235.3N"},
        LimitEdge{"Column411ClassCLambdaAbove2",
                  "open 411\nset 1029 S411B\nset 1086 400\nset 1089 400\nset 1042 40\nchoose 1035 18\nchoose 1036 2\nchoose 1037 1\nchoose 1039 3\nset 1057 2\nchoose 1052 1\nset 1007 800\nset 1015 400\nset 1059 1441\ncheck 1060 1\nchoose 1040 3\nchoose 1053 3\nchoose 1054 6\npress 1113\npress 1105\n",
                  "[V1]=0.20βc×Fc×b1×h10/γRE=0.20×1.00×14.3× 400.× 360./0.85=    484517.6N"},
        LimitEdge{"Column412ClassBLambdaBelow2",
                  "open 412\nset 1029 S412B\nset 1086 400\nset 1089 400\nset 1042 40\nchoose 1035 18\nchoose 1036 2\nchoose 1037 1\nchoose 1039 3\nset 1057 2\nchoose 1052 1\nset 1007 800\nset 1015 400.1\nset 1059 1439\ncheck 1060 1\nchoose 1040 2\nchoose 1053 3\nchoose 1054 6\npress 1113\npress 1105\n",
                  "[Vy]=0.15βc×Fc×b×h0/γRa=0.15×1.00×15.0× 400.× 360./ 0.8500=    381176.5N"},
        LimitEdge{"Column412ClassCLambdaBelow2",
                  "open 412\nset 1029 S412B\nset 1086 400\nset 1089 400\nset 1042 40\nchoose 1035 18\nchoose 1036 2\nchoose 1037 1\nchoose 1039 3\nset 1057 2\nchoose 1052 1\nset 1007 800\nset 1015 400.1\nset 1059 1439\ncheck 1060 1\nchoose 1040 3\nchoose 1053 3\nchoose 1054 6\npress 1113\npress 1105\n",
                  "[V1]=0.15βc×Fc×b1×h10/γRE=0.15×1.00×14.3× 400.× 360./0.85=    363388.2N"},
        LimitEdge{"Column412ClassBLambdaAbove2",
                  "open 412\nset 1029 S412B\nset 1086 400\nset 1089 400\nset 1042 40\nchoose 1035 18\nchoose 1036 2\nchoose 1037 1\nchoose 1039 3\nset 1057 2\nchoose 1052 1\nset 1007 800\nset 1015 400.1\nset 1059 1441\ncheck 1060 1\nchoose 1040 2\nchoose 1053 3\nchoose 1054 6\npress 1113\npress 1105\n",
                  "[Vy]=0.2βc×Fc×b×h0/γRa=0.2×1.00×15.0× 400.× 360./ 0.8500=    508235.3N"},
        LimitEdge{"Column412ClassCLambdaAbove2",
                  "open 412\nset 1029 S412B\nset 1086 400\nset 1089 400\nset 1042 40\nchoose 1035 18\nchoose 1036 2\nchoose 1037 1\nchoose 1039 3\nset 1057 2\nchoose 1052 1\nset 1007 800\nset 1015 400.1\nset 1059 1441\ncheck 1060 1\nchoose 1040 3\nchoose 1053 3\nchoose 1054 6\npress 1113\npress 1105\n",
                  "[V1]=0.20βc×Fc×b1×h10/γRE=0.20×1.00×14.3× 400.× 360./0.85=    484517.6N"},
        LimitEdge{"Column807ClassBLambdaBelow2",
                  "open 807\nset 1029 S807B\nset 1119 400\nset 1090 400\nset 1042 40\nset 1057 30\nchoose 1035 14\nchoose 1036 2\nchoose 1039 2\nchoose 1037 3\nset 1059 1439\nset 1089 100\nchoose 1051 1\nchoose 1053 3\nchoose 1052 3\nset 1086 2\ncheck 1060 1\nchoose 1040 2\nset 1007 800\nset 1015 0\nset 1017 0\npress 1113\n",
                  "[Vy]=0.15βc×Fc×b×h0/γRa=0.15×1.00×15.0× 400.× 360./ 0.8500=    381176.5N"},
        LimitEdge{"Column807ClassCLambdaBelow2",
                  "open 807\nset 1029 S807B\nset 1119 400\nset 1090 400\nset 1042 40\nset 1057 30\nchoose 1035 14\nchoose 1036 2\nchoose 1039 2\nchoose 1037 3\nset 1059 1439\nset 1089 100\nchoose 1051 1\nchoose 1053 3\nchoose 1052 3\nset 1086 2\ncheck 1060 1\nchoose 1040 3\nset 1007 800\nset 1015 0\nset 1017 0\npress 1113\n",
                  "[V1]=0.15βc×Fc×b1×h10/γRE=0.15×1.00×14.3× 400.× 360./0.85=    363388.2N"},
        LimitEdge{"Column807ClassBLambdaAbove2",
                  "open 807\nset 1029 S807B\nset 1119 400\nset 1090 400\nset 1042 40\nset 1057 30\nchoose 1035 14\nchoose 1036 2\nchoose 1039 2\nchoose 1037 3\nset 1059 1441\nset 1089 100\nchoose 1051 1\nchoose 1053 3\nchoose 1052 3\nset 1086 2\ncheck 1060 1\nchoose 1040 2\nset 1007 800\nset 1015 0\nset 1017 0\npress 1113\n",
                  "[Vy]=0.2βc×Fc×b×h0/γRa=0.2×1.00×15.0× 400.× 360./ 0.8500=    508235.3N"},
        LimitEdge{"Column807ClassCLambdaAbove2",
                  "open 807\nset 1029 S807B\nset 1119 400\nset 1090 400\nset 1042 40\nset 1057 30\nchoose 1035 14\nchoose 1036 2\nchoose 1039 2\nchoose 1037 3\nset 1059 1441\nset 1089 100\nchoose 1051 1\nchoose 1053 3\nchoose 1052 3\nset 1086 2\ncheck 1060 1\nchoose 1040 3\nset 1007 800\nset 1015 0\nset 1017 0\npress 1113\n",
                  "[V1]=0.20βc×Fc×b1×h10/γRE=0.20×1.00×14.3× 400.× 360./0.85=    484517.6N"},
        LimitEdge{"Column1205ClassBLambdaBelow2",
                  "open 1205\nset 1029 S1205B\nset 1089 400\nset 1119 400\nset 1042 40\nchoose 1035 14\nchoose 1036 1\nset 1059 1439\nchoose 1039 3\nset 1057 2\nset 1086 100\nset 1015 800\nchoose 1040 2\npress 1113\n",
                  "[Vy]=0.15×Fc×b×h0/γRa=0.15×15.0× 400.× 360./0.8500=    381176.5N"},
        LimitEdge{"Column1205ClassBLambdaAbove2",
                  "open 1205\nset 1029 S1205B\nset 1089 400\nset 1119 400\nset 1042 40\nchoose 1035 14\nchoose 1036 1\nset 1059 1441\nchoose 1039 3\nset 1057 2\nset 1086 100\nset 1015 800\nchoose 1040 2\npress 1113\n",
                  "[Vy]=0.20×Fc×b×h0/γRa=0.20×15.0× 400.× 360./0.8500=    508235.3N"},
        LimitEdge{"Column113ClassBLambdaBelow2",
                  "open 113\nset 1029 Z113\nset 1089 400\nset 1090 500\nset 1119 500\nset 1120 600\nset 1057 40\nset 1059 40\nset 1042 1839\nchoose 1035 13\nchoose 1036 3\nchoose 1039 2\nchoose 1052 2\nchoose 1054 3\nset 1086 2\nchoose 1074 12\nset 1017 500\nset 1019 100\nset 1021 400\ncheck 1060 1\nchoose 1040 2\npress 1113\n",
                  "[Vy]=0.15βc×Fc×b×h0/γRa=0.15×1.00×12.5× 400.× 460./ 0.8500=    405882.4N"},
        LimitEdge{"Column113ClassCLambdaBelow2",
                  "open 113\nset 1029 Z113\nset 1089 400\nset 1090 500\nset 1119 500\nset 1120 600\nset 1057 40\nset 1059 40\nset 1042 1839\nchoose 1035 13\nchoose 1036 3\nchoose 1039 2\nchoose 1052 2\nchoose 1054 3\nset 1086 2\nchoose 1074 12\nset 1017 500\nset 1019 100\nset 1021 400\ncheck 1060 1\nchoose 1040 3\npress 1113\n",
                  "[V1]=0.15βc×Fc×b1×h10/γRE=0.15×1.00×11.9× 400.× 460./0.85=    386400.0N"},
        LimitEdge{"Column113ClassBLambdaAbove2",
                  "open 113\nset 1029 Z113\nset 1089 400\nset 1090 500\nset 1119 500\nset 1120 600\nset 1057 40\nset 1059 40\nset 1042 1841\nchoose 1035 13\nchoose 1036 3\nchoose 1039 2\nchoose 1052 2\nchoose 1054 3\nset 1086 2\nchoose 1074 12\nset 1017 500\nset 1019 100\nset 1021 400\ncheck 1060 1\nchoose 1040 2\npress 1113\n",
                  "[Vy]=0.2βc×Fc×b×h0/γRa=0.2×1.00×12.5× 400.× 460./ 0.8500=    541176.4N"},
        LimitEdge{"Column113ClassCLambdaAbove2",
                  "open 113\nset 1029 Z113\nset 1089 400\nset 1090 500\nset 1119 500\nset 1120 600\nset 1057 40\nset 1059 40\nset 1042 1841\nchoose 1035 13\nchoose 1036 3\nchoose 1039 2\nchoose 1052 2\nchoose 1054 3\nset 1086 2\nchoose 1074 12\nset 1017 500\nset 1019 100\nset 1021 400\ncheck 1060 1\nchoose 1040 3\npress 1113\n",
                  "[V1]=0.20βc×Fc×b1×h10/γRE=0.20×1.00×11.9× 400.× 460./0.85=    515199.9N"},
        LimitEdge{"Column114ClassBLambdaBelow2",
                  "open 114\nset 1029 Z114\nset 1089 400\nset 1090 500\nset 1119 500\nset 1120 600\nset 1057 40\nset 1059 40\nset 1042 1839\nchoose 1035 13\nchoose 1036 3\nchoose 1039 2\nchoose 1052 2\nchoose 1054 3\nset 1086 2\nchoose 1074 12\nchoose 1061 3\nchoose 1076 1\nset 1017 500\nset 1019 100\ncheck 1060 1\nchoose 1040 2\npress 1113\n",
                  "[Vy]=0.15βc×Fc×b×h0/γRa=0.15×1.00×12.5× 400.× 460./ 0.8500=    405882.4N"},
        LimitEdge{"Column114ClassCLambdaBelow2",
                  "open 114\nset 1029 Z114\nset 1089 400\nset 1090 500\nset 1119 500\nset 1120 600\nset 1057 40\nset 1059 40\nset 1042 1839\nchoose 1035 13\nchoose 1036 3\nchoose 1039 2\nchoose 1052 2\nchoose 1054 3\nset 1086 2\nchoose 1074 12\nchoose 1061 3\nchoose 1076 1\nset 1017 500\nset 1019 100\ncheck 1060 1\nchoose 1040 3\npress 1113\n",
                  "[V1]=0.15βc×Fc×b1×h10/γRE=0.15×1.00×11.9× 400.× 460./0.85=    386400.0N"},
        LimitEdge{"Column114ClassBLambdaAbove2",
                  "open 114\nset 1029 Z114\nset 1089 400\nset 1090 500\nset 1119 500\nset 1120 600\nset 1057 40\nset 1059 40\nset 1042 1841\nchoose 1035 13\nchoose 1036 3\nchoose 1039 2\nchoose 1052 2\nchoose 1054 3\nset 1086 2\nchoose 1074 12\nchoose 1061 3\nchoose 1076 1\nset 1017 500\nset 1019 100\ncheck 1060 1\nchoose 1040 2\npress 1113\n",
                  "[Vy]=0.2βc×Fc×b×h0/γRa=0.2×1.00×12.5× 400.× 460./ 0.8500=    541176.4N"},
        LimitEdge{"Column114ClassCLambdaAbove2",
                  "open 114\nset 1029 Z114\nset 1089 400\nset 1090 500\nset 1119 500\nset 1120 600\nset 1057 40\nset 1059 40\nset 1042 1841\nchoose 1035 13\nchoose 1036 3\nchoose 1039 2\nchoose 1052 2\nchoose 1054 3\nset 1086 2\nchoose 1074 12\nchoose 1061 3\nchoose 1076 1\nset 1017 500\nset 1019 100\ncheck 1060 1\nchoose 1040 3\npress 1113\n",
                  "[V1]=0.20βc×Fc×b1×h10/γRE=0.20×1.00×11.9× 400.× 460./0.85=    515199.9N"},
        LimitEdge{"Column121ClassBLambdaBelow2",
                  "open 121\nset 1029 Z121\nset 1119 500\nset 1120 700\nset 1057 40\nset 1059 40\nset 1042 1599\nchoose 1035 13\nchoose 1036 3\nchoose 1039 2\nchoose 1052 2\nchoose 1054 3\nset 1086 2\nchoose 1074 12\nchoose 1061 3\nchoose 1076 1\nset 1017 500\nset 1019 100\ncheck 1060 1\nchoose 1040 2\npress 1113\n",
                  "[Vy]=0.15βc×Fc×b×h0/γRa=0.15×1.00×12.5× 440.× 400./ 0.8500=    388235.3N"},
        LimitEdge{"Column121ClassCLambdaBelow2",
                  "open 121\nset 1029 Z121\nset 1119 500\nset 1120 700\nset 1057 40\nset 1059 40\nset 1042 1599\nchoose 1035 13\nchoose 1036 3\nchoose 1039 2\nchoose 1052 2\nchoose 1054 3\nset 1086 2\nchoose 1074 12\nchoose 1061 3\nchoose 1076 1\nset 1017 500\nset 1019 100\ncheck 1060 1\nchoose 1040 3\npress 1113\n",
                  "[V1]=0.15βc×fc×b×h10/γRE=0.15×1.00×11.9× 440.0× 400.0/0.85=    369600.0N"},
        LimitEdge{"Column121ClassBLambdaAbove2",
                  "open 121\nset 1029 Z121\nset 1119 500\nset 1120 700\nset 1057 40\nset 1059 40\nset 1042 1601\nchoose 1035 13\nchoose 1036 3\nchoose 1039 2\nchoose 1052 2\nchoose 1054 3\nset 1086 2\nchoose 1074 12\nchoose 1061 3\nchoose 1076 1\nset 1017 500\nset 1019 100\ncheck 1060 1\nchoose 1040 2\npress 1113\n",
                  "[Vy]=0.2βc×Fc×b×h0/γRa=0.2×1.00×12.5× 440.× 400./ 0.8500=    517647.0N"},
        LimitEdge{"Column121ClassCLambdaAbove2",
                  "open 121\nset 1029 Z121\nset 1119 500\nset 1120 700\nset 1057 40\nset 1059 40\nset 1042 1601\nchoose 1035 13\nchoose 1036 3\nchoose 1039 2\nchoose 1052 2\nchoose 1054 3\nset 1086 2\nchoose 1074 12\nchoose 1061 3\nchoose 1076 1\nset 1017 500\nset 1019 100\ncheck 1060 1\nchoose 1040 3\npress 1113\n",
                  "[V1]=0.20βc×fc×b×h10/γRE=0.20×1.00×11.9× 440.0× 400.0/0.85=    492799.9N"},
        LimitEdge{"Beam603ClassBSpanDepthAtMost2_5",
                  "open 603\nset 1029 P603B\nset 1057 250\nset 1119 600\nset 1042 40\nset 1089 30\nset 1090 0\nchoose 1054 3\nset 1086 2\nchoose 1074 12\nchoose 1035 14\nchoose 1036 2\nset 1007 300\ncheck 1103 0\ncheck 1060 0\nchoose 1037 2\nradio 1111\ncheck 1069 1\nchoose 1040 2\ncheck 1070 0\npress 1113\n",
                  " L/h≤2.5; [V]=    370.6 kN"},
        LimitEdge{"Beam603ClassCSpanDepthAtMost2_5",
                  "open 603\nset 1029 P603B\nset 1057 250\nset 1119 600\nset 1042 40\nset 1089 30\nset 1090 0\nchoose 1054 3\nset 1086 2\nchoose 1074 12\nchoose 1035 14\nchoose 1036 2\nset 1007 300\ncheck 1103 0\ncheck 1060 0\nchoose 1037 2\nradio 1111\ncheck 1069 1\nchoose 1040 3\ncheck 1070 0\npress 1113\n",
                  " L/h≤2.5; [V]=    353.3 kN"},
        LimitEdge{"Beam603ClassBSpanDepthAbove2_5",
                  "open 603\nset 1029 P603B\nset 1057 250\nset 1119 600\nset 1042 40\nset 1089 30\nset 1090 0\nchoose 1054 3\nset 1086 2\nchoose 1074 12\nchoose 1035 14\nchoose 1036 2\nset 1007 300\ncheck 1103 0\ncheck 1060 0\nchoose 1037 2\nradio 1111\ncheck 1069 1\nchoose 1040 2\ncheck 1070 1\npress 1113\n",
                  " L/h＞2.5; [V]=    494.1 kN"},
        LimitEdge{"Beam603ClassCSpanDepthAbove2_5",
                  "open 603\nset 1029 P603B\nset 1057 250\nset 1119 600\nset 1042 40\nset 1089 30\nset 1090 0\nchoose 1054 3\nset 1086 2\nchoose 1074 12\nchoose 1035 14\nchoose 1036 2\nset 1007 300\ncheck 1103 0\ncheck 1060 0\nchoose 1037 2\nradio 1111\ncheck 1069 1\nchoose 1040 3\ncheck 1070 1\npress 1113\n",
                  " L/h＞2.5; [V]=    471.1 kN"},
        LimitEdge{"Beam604ClassBSpanDepthAtMost2_5",
                  "open 604\nset 1029 P604B\nset 1057 250\nset 1119 600\nset 1042 40\nset 1089 30\nset 1090 0\nchoose 1054 3\nset 1086 2\nchoose 1074 12\nchoose 1035 14\nchoose 1036 2\nset 1007 1.5\ncheck 1103 0\ncheck 1060 0\nchoose 1037 2\nradio 1111\ncheck 1069 1\nchoose 1040 2\ncheck 1070 0\npress 1113\n",
                  " L/h≤2.5; [V]=    370.6 kN"},
        LimitEdge{"Beam604ClassCSpanDepthAtMost2_5",
                  "open 604\nset 1029 P604B\nset 1057 250\nset 1119 600\nset 1042 40\nset 1089 30\nset 1090 0\nchoose 1054 3\nset 1086 2\nchoose 1074 12\nchoose 1035 14\nchoose 1036 2\nset 1007 1.5\ncheck 1103 0\ncheck 1060 0\nchoose 1037 2\nradio 1111\ncheck 1069 1\nchoose 1040 3\ncheck 1070 0\npress 1113\n",
                  " L/h≤2.5; [V]=    353.3 kN"},
        LimitEdge{"Beam604ClassBSpanDepthAbove2_5",
                  "open 604\nset 1029 P604B\nset 1057 250\nset 1119 600\nset 1042 40\nset 1089 30\nset 1090 0\nchoose 1054 3\nset 1086 2\nchoose 1074 12\nchoose 1035 14\nchoose 1036 2\nset 1007 1.5\ncheck 1103 0\ncheck 1060 0\nchoose 1037 2\nradio 1111\ncheck 1069 1\nchoose 1040 2\ncheck 1070 1\npress 1113\n",
                  " L/h＞2.5; [V]=    494.1 kN"},
        LimitEdge{"Beam604ClassCSpanDepthAbove2_5",
                  "open 604\nset 1029 P604B\nset 1057 250\nset 1119 600\nset 1042 40\nset 1089 30\nset 1090 0\nchoose 1054 3\nset 1086 2\nchoose 1074 12\nchoose 1035 14\nchoose 1036 2\nset 1007 1.5\ncheck 1103 0\ncheck 1060 0\nchoose 1037 2\nradio 1111\ncheck 1069 1\nchoose 1040 3\ncheck 1070 1\npress 1113\n",
                  " L/h＞2.5; [V]=    471.1 kN"},
        LimitEdge{"Beam103ClassBSpanDepthAtMost2_5",
                  "open 103\nset 1029 B103S\nset 1086 200\nset 1089 400\nset 1120 0\nchoose 1035 3\nchoose 1036 1\nchoose 1039 3\nchoose 1054 4\nchoose 1074 1\nset 1059 2\ncheck 1103 1\nchoose 1040 2\ncheck 1069 0\nset 1015 200\npress 1113\n",
                  "由截面限制条件确定有效高度至少需要增加到Hv=  755.6mm"},
        LimitEdge{"Beam103ClassCSpanDepthAtMost2_5",
                  "open 103\nset 1029 B103S\nset 1086 200\nset 1089 400\nset 1120 0\nchoose 1035 3\nchoose 1036 1\nchoose 1039 3\nchoose 1054 4\nchoose 1074 1\nset 1059 2\ncheck 1103 1\nchoose 1040 3\ncheck 1069 0\nset 1015 200\npress 1113\n",
                  "由截面限制条件确定有效高度至少需要增加到Hv=  787.0mm"},
        LimitEdge{"Beam103ClassBSpanDepthAbove2_5",
                  "open 103\nset 1029 B103S\nset 1086 200\nset 1089 400\nset 1120 0\nchoose 1035 3\nchoose 1036 1\nchoose 1039 3\nchoose 1054 4\nchoose 1074 1\nset 1059 2\ncheck 1103 1\nchoose 1040 2\ncheck 1069 1\nset 1015 200\npress 1113\n",
                  "由截面限制条件确定有效高度至少需要增加到Hv=  566.7mm"},
        LimitEdge{"Beam103ClassCSpanDepthAbove2_5",
                  "open 103\nset 1029 B103S\nset 1086 200\nset 1089 400\nset 1120 0\nchoose 1035 3\nchoose 1036 1\nchoose 1039 3\nchoose 1054 4\nchoose 1074 1\nset 1059 2\ncheck 1103 1\nchoose 1040 3\ncheck 1069 1\nset 1015 200\npress 1113\n",
                  "由截面限制条件确定有效高度至少需要增加到Hv=  590.3mm"},
        LimitEdge{"Beam105ClassBSpanDepthAtMost2_5",
                  "open 105\nset 1029 B105A\nset 1086 200\nset 1089 400\nset 1119 600\nset 1120 0\nchoose 1035 3\nchoose 1036 1\nchoose 1039 3\nchoose 1054 4\nchoose 1074 1\nset 1059 2\ncheck 1103 1\nchoose 1040 2\ncheck 1069 0\npress 1113\n",
                  "跨高比≤2.5; [V]=0.15βc0×Fc0×b×h0/γRa=0.15×1.00× 7.5× 200× 600/0.8500=      158.82 kN"},
        LimitEdge{"Beam105ClassCSpanDepthAtMost2_5",
                  "open 105\nset 1029 B105A\nset 1086 200\nset 1089 400\nset 1119 600\nset 1120 0\nchoose 1035 3\nchoose 1036 1\nchoose 1039 3\nchoose 1054 4\nchoose 1074 1\nset 1059 2\ncheck 1103 1\nchoose 1040 3\ncheck 1069 0\npress 1113\n",
                  "跨高比≤2.5; [V]=0.15βc0×Fc0×b×h0/γRa=0.15×1.00× 7.2× 200× 600/0.8500=      152.47 kN"},
        LimitEdge{"Beam105ClassBSpanDepthAbove2_5",
                  "open 105\nset 1029 B105A\nset 1086 200\nset 1089 400\nset 1119 600\nset 1120 0\nchoose 1035 3\nchoose 1036 1\nchoose 1039 3\nchoose 1054 4\nchoose 1074 1\nset 1059 2\ncheck 1103 1\nchoose 1040 2\ncheck 1069 1\npress 1113\n",
                  "跨高比＞2.5; [V]=0.20βc0×Fc0×b×h0/γRa=0.20×1.00× 7.5× 200× 600/0.8500=      211.76 kN"},
        LimitEdge{"Beam105ClassCSpanDepthAbove2_5",
                  "open 105\nset 1029 B105A\nset 1086 200\nset 1089 400\nset 1119 600\nset 1120 0\nchoose 1035 3\nchoose 1036 1\nchoose 1039 3\nchoose 1054 4\nchoose 1074 1\nset 1059 2\ncheck 1103 1\nchoose 1040 3\ncheck 1069 1\npress 1113\n",
                  "跨高比＞2.5; [V]=0.20βc0×Fc0×b×h0/γRa=0.20×1.00× 7.2× 200× 600/0.8500=      203.29 kN"},
        LimitEdge{"Beam106ClassBSpanDepthAtMost2_5",
                  "open 106\nset 1029 W106\nset 1086 200\nset 1089 400\nset 1119 500\nset 1057 40\nset 1090 200\nset 1120 0\nchoose 1035 8\nchoose 1036 2\nchoose 1039 3\nchoose 1037 4\nchoose 1054 3\nchoose 1074 12\nset 1059 2\nset 1015 150\ncheck 1103 1\nchoose 1040 2\ncheck 1069 0\npress 1113\n\n",
                  "跨高比≤2.5; [V]=0.15βc1×Fc1×b2×h0/γRa=0.15×1.00×10.0× 200× 500/0.8500= 176.47kN"},
        LimitEdge{"Beam106ClassCSpanDepthAtMost2_5",
                  "open 106\nset 1029 W106\nset 1086 200\nset 1089 400\nset 1119 500\nset 1057 40\nset 1090 200\nset 1120 0\nchoose 1035 8\nchoose 1036 2\nchoose 1039 3\nchoose 1037 4\nchoose 1054 3\nchoose 1074 12\nset 1059 2\nset 1015 150\ncheck 1103 1\nchoose 1040 3\ncheck 1069 0\npress 1113\n\n",
                  "跨高比≤2.5; [V]=0.15βc1×Fc1×b2×h0/γRa=0.15×1.00× 9.6× 200× 500/0.8500= 169.41kN"},
        LimitEdge{"Beam106ClassBSpanDepthAbove2_5",
                  "open 106\nset 1029 W106\nset 1086 200\nset 1089 400\nset 1119 500\nset 1057 40\nset 1090 200\nset 1120 0\nchoose 1035 8\nchoose 1036 2\nchoose 1039 3\nchoose 1037 4\nchoose 1054 3\nchoose 1074 12\nset 1059 2\nset 1015 150\ncheck 1103 1\nchoose 1040 2\ncheck 1069 1\npress 1113\n\n",
                  "跨高比＞2.5; [V]=0.20βc1×Fc1×b2×h0/γRa=0.20×1.00×10.0× 200× 500/0.8500= 235.29kN"},
        LimitEdge{"Beam106ClassCSpanDepthAbove2_5",
                  "open 106\nset 1029 W106\nset 1086 200\nset 1089 400\nset 1119 500\nset 1057 40\nset 1090 200\nset 1120 0\nchoose 1035 8\nchoose 1036 2\nchoose 1039 3\nchoose 1037 4\nchoose 1054 3\nchoose 1074 12\nset 1059 2\nset 1015 150\ncheck 1103 1\nchoose 1040 3\ncheck 1069 1\npress 1113\n\n",
                  "跨高比＞2.5; [V]=0.20βc1×Fc1×b2×h0/γRa=0.20×1.00× 9.6× 200× 500/0.8500= 225.88kN"},
        LimitEdge{"Beam107ClassBSpanDepthAtMost2_5",
                  "open 107\nset 1029 W200\nset 1086 200\nset 1089 400\nset 1119 500\nset 1057 40\nset 1090 200\nset 1120 0\nchoose 1035 8\nchoose 1036 2\nchoose 1039 3\nchoose 1037 4\nchoose 1054 3\nchoose 1074 12\nset 1059 2\nset 1015 0.500\ncheck 1103 1\nchoose 1040 2\ncheck 1069 0\npress 1113\n\n",
                  "跨高比≤2.5; [V]=0.15βc1×Fc1×b2×h0/γRa=0.15×1.00×10.0× 200× 500/0.8500= 176.47kN"},
        LimitEdge{"Beam107ClassCSpanDepthAtMost2_5",
                  "open 107\nset 1029 W200\nset 1086 200\nset 1089 400\nset 1119 500\nset 1057 40\nset 1090 200\nset 1120 0\nchoose 1035 8\nchoose 1036 2\nchoose 1039 3\nchoose 1037 4\nchoose 1054 3\nchoose 1074 12\nset 1059 2\nset 1015 0.500\ncheck 1103 1\nchoose 1040 3\ncheck 1069 0\npress 1113\n\n",
                  "跨高比≤2.5; [V]=0.15βc1×Fc1×b2×h0/γRa=0.15×1.00× 9.6× 200× 500/0.8500= 169.41kN"},
        LimitEdge{"Beam107ClassBSpanDepthAbove2_5",
                  "open 107\nset 1029 W200\nset 1086 200\nset 1089 400\nset 1119 500\nset 1057 40\nset 1090 200\nset 1120 0\nchoose 1035 8\nchoose 1036 2\nchoose 1039 3\nchoose 1037 4\nchoose 1054 3\nchoose 1074 12\nset 1059 2\nset 1015 0.500\ncheck 1103 1\nchoose 1040 2\ncheck 1069 1\npress 1113\n\n",
                  "跨高比＞2.5; [V]=0.20βc1×Fc1×b2×h0/γRa=0.20×1.00×10.0× 200× 500/0.8500= 235.29kN"},
        LimitEdge{"Beam107ClassCSpanDepthAbove2_5",
                  "open 107\nset 1029 W200\nset 1086 200\nset 1089 400\nset 1119 500\nset 1057 40\nset 1090 200\nset 1120 0\nchoose 1035 8\nchoose 1036 2\nchoose 1039 3\nchoose 1037 4\nchoose 1054 3\nchoose 1074 12\nset 1059 2\nset 1015 0.500\ncheck 1103 1\nchoose 1040 3\ncheck 1069 1\npress 1113\n\n",
                  "跨高比＞2.5; [V]=0.20βc1×Fc1×b2×h0/γRa=0.20×1.00× 9.6× 200× 500/0.8500= 225.88kN"},
        LimitEdge{"Beam407ClassBSpanDepthAtMost2_5",
                  "open 407\nset 1029 L407\nset 1089 250\nset 1090 600\nset 1042 40\nset 1120 0\nchoose 1035 18\nchoose 1036 2\nchoose 1037 1\nchoose 1039 2\nchoose 1052 3\nset 1059 2\nset 1119 200\nset 1086 500\nchoose 1053 1\nchoose 1054 5\nset 1015 300\ncheck 1060 0\nset 1057 0\ncheck 1103 1\nchoose 1040 2\ncheck 1069 0\npress 1113\n",
                  "跨高比≤2.5; [V]=0.15fcbh0/0.8500=    370.6 kN"},
        LimitEdge{"Beam407ClassCSpanDepthAtMost2_5",
                  "open 407\nset 1029 L407\nset 1089 250\nset 1090 600\nset 1042 40\nset 1120 0\nchoose 1035 18\nchoose 1036 2\nchoose 1037 1\nchoose 1039 2\nchoose 1052 3\nset 1059 2\nset 1119 200\nset 1086 500\nchoose 1053 1\nchoose 1054 5\nset 1015 300\ncheck 1060 0\nset 1057 0\ncheck 1103 1\nchoose 1040 3\ncheck 1069 0\npress 1113\n",
                  "[V]=0.15βc×Fc×b×h0/0.85=    353.3 kN"},
        LimitEdge{"Beam407ClassBSpanDepthAbove2_5",
                  "open 407\nset 1029 L407\nset 1089 250\nset 1090 600\nset 1042 40\nset 1120 0\nchoose 1035 18\nchoose 1036 2\nchoose 1037 1\nchoose 1039 2\nchoose 1052 3\nset 1059 2\nset 1119 200\nset 1086 500\nchoose 1053 1\nchoose 1054 5\nset 1015 300\ncheck 1060 0\nset 1057 0\ncheck 1103 1\nchoose 1040 2\ncheck 1069 1\npress 1113\n",
                  "跨高比＞2.5; [V]=0.2fcbh0/0.8500=    494.1 kN"},
        LimitEdge{"Beam407ClassCSpanDepthAbove2_5",
                  "open 407\nset 1029 L407\nset 1089 250\nset 1090 600\nset 1042 40\nset 1120 0\nchoose 1035 18\nchoose 1036 2\nchoose 1037 1\nchoose 1039 2\nchoose 1052 3\nset 1059 2\nset 1119 200\nset 1086 500\nchoose 1053 1\nchoose 1054 5\nset 1015 300\ncheck 1060 0\nset 1057 0\ncheck 1103 1\nchoose 1040 3\ncheck 1069 1\npress 1113\n",
                  "[V]=0.20βc×Fc×b×h0/0.85=    471.1 kN"},
        LimitEdge{"Beam408ClassBSpanDepthAtMost2_5",
                  "open 408\nset 1029 L408\nset 1089 250\nset 1090 600\nset 1042 40\nset 1120 0\nchoose 1035 18\nchoose 1036 2\nchoose 1037 1\nchoose 1039 2\nchoose 1052 3\nset 1059 2\nset 1119 200\nset 1086 500\nchoose 1053 1\nchoose 1054 5\nset 1015 200\ncheck 1060 0\nset 1057 0\ncheck 1103 1\nchoose 1040 2\ncheck 1069 0\npress 1113\n",
                  "跨高比≤2.5; [V]=0.15fcbh0/0.8500=    370.6 kN"},
        LimitEdge{"Beam408ClassCSpanDepthAtMost2_5",
                  "open 408\nset 1029 L408\nset 1089 250\nset 1090 600\nset 1042 40\nset 1120 0\nchoose 1035 18\nchoose 1036 2\nchoose 1037 1\nchoose 1039 2\nchoose 1052 3\nset 1059 2\nset 1119 200\nset 1086 500\nchoose 1053 1\nchoose 1054 5\nset 1015 200\ncheck 1060 0\nset 1057 0\ncheck 1103 1\nchoose 1040 3\ncheck 1069 0\npress 1113\n",
                  "[V]=0.15βc×Fc×b×h0/0.85=    353.3 kN"},
        LimitEdge{"Beam408ClassBSpanDepthAbove2_5",
                  "open 408\nset 1029 L408\nset 1089 250\nset 1090 600\nset 1042 40\nset 1120 0\nchoose 1035 18\nchoose 1036 2\nchoose 1037 1\nchoose 1039 2\nchoose 1052 3\nset 1059 2\nset 1119 200\nset 1086 500\nchoose 1053 1\nchoose 1054 5\nset 1015 200\ncheck 1060 0\nset 1057 0\ncheck 1103 1\nchoose 1040 2\ncheck 1069 1\npress 1113\n",
                  "跨高比＞2.5; [V]=0.2fcbh0/0.8500=    494.1 kN"},
        LimitEdge{"Beam408ClassCSpanDepthAbove2_5",
                  "open 408\nset 1029 L408\nset 1089 250\nset 1090 600\nset 1042 40\nset 1120 0\nchoose 1035 18\nchoose 1036 2\nchoose 1037 1\nchoose 1039 2\nchoose 1052 3\nset 1059 2\nset 1119 200\nset 1086 500\nchoose 1053 1\nchoose 1054 5\nset 1015 200\ncheck 1060 0\nset 1057 0\ncheck 1103 1\nchoose 1040 3\ncheck 1069 1\npress 1113\n",
                  "[V]=0.20βc×Fc×b×h0/0.85=    471.1 kN"},
        LimitEdge{"Beam505ClassBSpanDepthAtMost2_5",
                  "open 505\nset 1029 L505\nset 1057 250\nset 1089 600\nset 1042 40\nset 1119 0\nchoose 1035 13\nchoose 1036 2\nchoose 1054 3\nchoose 1074 1\nset 1086 2\ncheck 1060 0\nset 1059 0\nset 1007 350\nchoose 1040 2\ncheck 1070 0\nchoose 1039 1\nradio 1110\nchoose 1052 2\ncheck 1069 1\npress 1113\n",
                  " L/h≤2.5; [V]=    308.8 kN"},
        LimitEdge{"Beam505ClassCSpanDepthAtMost2_5",
                  "open 505\nset 1029 L505\nset 1057 250\nset 1089 600\nset 1042 40\nset 1119 0\nchoose 1035 13\nchoose 1036 2\nchoose 1054 3\nchoose 1074 1\nset 1086 2\ncheck 1060 0\nset 1059 0\nset 1007 350\nchoose 1040 3\ncheck 1070 0\nchoose 1039 1\nradio 1110\nchoose 1052 2\ncheck 1069 1\npress 1113\n",
                  " L/h≤2.5; [V]=    294.0 kN"},
        LimitEdge{"Beam505ClassBSpanDepthAbove2_5",
                  "open 505\nset 1029 L505\nset 1057 250\nset 1089 600\nset 1042 40\nset 1119 0\nchoose 1035 13\nchoose 1036 2\nchoose 1054 3\nchoose 1074 1\nset 1086 2\ncheck 1060 0\nset 1059 0\nset 1007 350\nchoose 1040 2\ncheck 1070 1\nchoose 1039 1\nradio 1110\nchoose 1052 2\ncheck 1069 1\npress 1113\n",
                  " L/h＞2.5; [V]=    411.8 kN"},
        LimitEdge{"Beam505ClassCSpanDepthAbove2_5",
                  "open 505\nset 1029 L505\nset 1057 250\nset 1089 600\nset 1042 40\nset 1119 0\nchoose 1035 13\nchoose 1036 2\nchoose 1054 3\nchoose 1074 1\nset 1086 2\ncheck 1060 0\nset 1059 0\nset 1007 350\nchoose 1040 3\ncheck 1070 1\nchoose 1039 1\nradio 1110\nchoose 1052 2\ncheck 1069 1\npress 1113\n",
                  " L/h＞2.5; [V]=    392.0 kN"}),
    [](const ::testing::TestParamInfo<LimitEdge>& i) { return std::string(i.param.name); });
