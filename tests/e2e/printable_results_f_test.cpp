// Accepted input of the bonded-steel, wire-rope and appraisal types whose
// results reach beyond the columns of their records: a value the engineer
// meets is printed in the columns it needs, and a field takes no more than
// its records print. Each case starts from the type's defaults with the
// fields of the case typed over it; the numbers are worked out by hand in the
// comments.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/e2e_support.h"
#include "e2e/printable_case.h"

namespace {

using Case = qov::e2e::PrintableCase;

class PrintableResultsF : public ::testing::TestWithParam<Case> {};

TEST_P(PrintableResultsF, PrintInFull) {
  qov::e2e::expect_printable(GetParam(), "e2e-printable-f");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PrintableResultsF,
    ::testing::Values(
        // 1203, the defaults (b 400, h 500, a = a' 40, h0 460, l0 3000, C18:
        // fcm 10.0, fc 9.0; fy 290) with As = A's = 1000 mm2 and N = 0.01 kN:
        //   Nb = 10.0 x 400 x 460 x 0.556 = 1022.65 kN > N: large eccentricity,
        //   x = (10 + 290 x (1000 - 1000)) / (10.0 x 400) = 0.0 <= 2a' = 80,
        //   e' = 290 x 1000 x (460 - 40) / 10 = 12180000 mm,
        //   eta ei = 12180000 + 250 - 40 = 12180210 mm,
        //   zeta1 = 0.5 x 9.0 x 400 x 500 / 10 > 1: 1; l0/h = 6: zeta2 = 1,
        //   delta = 36 x 460 / 1400 = 11.8, ei = 12180198, e0 = ei - 20,
        //   M = 10 x 12180178 = 121.80 kN m: the bars' moment fy As (h0 - a')
        // at a vanishing N, with its eccentricity of 12 km printed whole.
        Case{.what = "1203 e0 of 12 km at N = 0.01 kN",
             .code = 1203,
             .script = "set 1015 0.01\nset 1017 1000\nset 1019 1000",
             .result = {" ei=η×ei-   11.8=12180198.0mm",
                        " e0=ei-ea=12180198.0-  20.0=12180178.0mm",
                        " N×e0=      10.×12180178.0=     121801776.=      121.80kN·m"},
             .book = {R"($e^,=\frac{f_yA_s(h_0-a^,_s)}{N}=\frac{290.\times 1000.0\times( 460- 40)}{      10.}=12180000.0mm$\\[9pt])",
                      R"($e_i=\eta e_i-   11.8=12180198.0mm$\\[9pt])",
                      R"($M=Ne_0=      10.\times12180178.0=     121801776.=      121.80kN\bullet m$\\[9pt])"}},
        // 410, b 300, h 600, a = a' 40 (h0 560), C20, bars 270, As0 = A's0 =
        // 10000 mm2, N = 100 kN, M = 25.9 kN m: e0 = 25.9e3 / 100 = 259 mm <=
        // 0.5 (560 - 40) = 260, small eccentric tension (6.2.23-1, -2):
        //   e = 300 - 259 - 40 = 1.0 mm, e' = 300 + 259 - 40 = 519.0 mm,
        //   Nu  = 270 x 10000 x 520 / 1.0 = 1404000.00 kN (beyond F8.2),
        //   Nu1 = 270 x 10000 x 520 / 519 = 2705.20 kN, the smaller governs.
        Case{.what = "410 Nu of 1404000 kN about the near bars",
             .code = 410,
             .script = "set 1086 300\nset 1089 600\nset 1057 40\nset 1042 3000\nset 1007 10000\nset 1019 10000\n"
                       "set 1015 100\nset 1017 25.9",
             .result = {" e0= 259.0 mm; e=   1.0 mm; e\"= 519.0 mm",
                        " Nu2=1404000000.0 Nu1=2705202.2N, 取小者",
                        " 小偏心受拉e0=   259.0 mm; Nu=2705.20kN"},
             .book = {R"($N_{u2}=\frac{f_{y0}A^,_{s0}(h_0-a_s)}{e}=\frac{270.\times10000.0\times( 560- 40)}{    1.0}=1404000.00kN$\\[9pt])",
                      R"(取两者较小者，得$N_u= 2705.20kN$\\[9pt])"}},
        // 405, a beam 1000 x 3000, a 60, C20 (fc0 9.6), bars 270, As0 14000 mm2,
        // M0k 1000, M = 12000 kN m, a plate on the soffit (fsp 215):
        //   x0 = 270 x 14000 / (9.6 x 1000) = 393.75 mm,
        //   Mu0 = 9.6 x 1000 x 393.75 x (2940 - 196.875) = 10369.01 kN m,
        //   (12000 - 10369.01) / 10369.01 = 15.7 % <= 40 %;
        //   A = 4800, B = -9.6 x 1000 x 3000 = -28800000,
        //   C = 12000e6 + 270 x 14000 x 60 = 12226800000,
        //   x = (28800000 - sqrt(8.2944e14 - 2.3475456e14)) / 9600 = 459.77 mm,
        //   Asp = (9.6 x 1000 x 459.77 - 270 x 14000) / 215 = 2948 mm2;
        // M of 12000 kN m in the equation's numbers beyond its F7.2.
        Case{.what = "405 M of 12000 kN m in the depth equation",
             .code = 405,
             .script = "set 1089 1000\nset 1119 3000\nset 1042 60\nset 1007 14000\nset 1015 0\nset 1017 1000\nset 1019 12000",
             .result = {" A=  4800.0, B= -28800000.0, C=  12226799616., x=   459.8mm",
                        " Mu0=10369.0kN·m,提高 15.7%,受拉钢板或角钢Asp= 2948.0mm^2"},
             .book = {R"($12000.00\times10^6=1.00\times 9.6\times1000x(3000-0.5x)+0-270.\times14000.0\times  60$\\[9pt])",
                      R"(求解二次方程,\ 得：$x= 459.77mm$\\[9pt])"}}));
TEST(PrintableResultsF, AFieldTakesNoMoreThanItsRecordsPrint) {
  using Refused = qov::e2e::RefusedInput;
  const Refused cases[] = {
      // 1203 (and 1204): b and h printed I4 (up to 9999 mm).
      {1203, 1059, "10000", "输入框“b”中的10000超出允许范围（整数0～9999），请改正！"},
      // 1203: l0 printed I5 in the magnifier's formula (up to 99999 mm).
      {1203, 1057, "100000", "输入框“lo”中的100000超出允许范围（整数0～99999），请改正！"},
      // 1203: a = a' printed I3 and 2a' F4.0 (up to 999 mm): a up to 499.
      {1203, 1042, "500", "输入框“a=a'”中的500超出允许范围（整数0～499），请改正！"},
      // 1203: As and A's printed F7.1 (up to 99999.9 mm2).
      {1203, 1017, "100000", "输入框“As”中的100000超出允许范围（0.0～99999.9），请改正！"},
      // 410 (and 512, 513): a = a' printed I3 and 2a' I3 (up to 999 mm): a
      // up to 499.
      {410, 1057, "500", "输入框“a=a'”中的500超出允许范围（整数0～499），请改正！"},
      // 1101 and 1102: A's0 printed F7.1 (up to 99999.9 mm2).
      {1101, 1015, "100000", "输入框“A's0”中的100000超出允许范围（0.0～99999.9），请改正！"},
  };
  for (const Refused& c : cases) qov::e2e::expect_refused(c);
}

}  // namespace
