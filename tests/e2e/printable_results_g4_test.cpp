// Accepted input of the beams and columns strengthened with bonded fibre whose
// results reach beyond the columns of their records: a value the engineer
// meets is printed in the columns it needs, one beyond what the method treats
// stops the calculation with the value named, and a field takes no more than
// its records print. Each case starts from the type's defaults or the fill
// fuzzer's seed of it (a calculated case) with the fields of the case typed
// over it; the numbers are worked out by hand in the comments.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/e2e_support.h"
#include "e2e/printable_case.h"

namespace {

using Case = qov::e2e::PrintableCase;

class PrintableResultsG4 : public ::testing::TestWithParam<Case> {};

TEST_P(PrintableResultsG4, PrintInFullOrStopNamingTheValue) {
  qov::e2e::expect_printable(GetParam(), "e2e-printable-g4");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PrintableResultsG4,
    ::testing::Values(
        // 501, the defaults (b 250, h 600, a 40, C18: fc0 8.64, bars 270)
        // with As = 2000 mm2, a' = 0, M = 300 kN m and a moment before
        // strengthening M0k = 12345.67 kN m: echoed in full (beyond F7.2).
        // x = 270 x 2000 / (8.64 x 250) = 250.0 mm, Mu0 = 8.64 x 250 x 250 x
        // (560 - 125) = 234.90 kN m; x of the strengthened beam 350.6 mm
        // > 0.85 xi_b h0 stops the design.
        Case{.what = "501 M0k of 12346 kN m",
             .code = 501,
             .script = "set 1007 2000\nset 1059 0\nset 1017 12345.67\nset 1019 300",
             .result = {" Fy=270.MPa, F\"y=270.MPa, Fc0= 8.64MPa, α10=1.00, Mok=12345.67kN·m; M=   300.00kN·m"},
             .status = "ξ>0.85ξb,原截面(接近)超筋不能仅在受拉区粘纤维加固。",
             .book = {R"(\> 考虑二次受力,\ 作用在原截面上的弯矩标准值$ M_{0k}=12345.67kN\bullet m$\\)"}},
        // 501 in seismic design (class C: gamma_Ra 0.75), b 1000, h 6000
        // (h0 5960), As = 60000 mm2, a' = 0:
        //   x = 270 x 60000 / (8.64 x 1000) = 1875.0 mm,
        //   Mu0 = 8.64 x 1000 x 1875 x (5960 - 937.5) = 81364.50 kN m,
        //   Mu0E = 81364.50 / 0.75 = 108486.00 kN m (beyond F8.2) >= M.
        Case{.what = "501 Mu0E of 108486 kN m",
             .code = 501,
             .script = "set 1042 1000\nset 1119 6000\nset 1007 60000\nset 1059 0\nset 1019 300\ncheck 1060 1\n"
                       "choose 1040 3",
             .result = {" 原梁抗震受弯承载力 Mu0E=Mu0/γRa=81364.50/0.75=108486.00kN·m",
                        " 原梁抗震受弯承载力≥作用的抗震弯矩值，不必加固！"},
             .status = "原梁抗震受弯承载力≥作用的抗震弯矩值，不必加固！",
             .book = {R"(原梁抗震受弯承载力$M_{u0E}=M_{u0}/\gamma_{Ra}=81364.50/0.75=108486.00kN\bullet m$\\[9pt])"}},
        // 502, the defaults (b 250, h 600, a = a' 40, C18: fc 8.64, bars
        // 270, CFS2500: ffd = 2500 / 1.4 = 1785.7) with As = 1000, A's =
        // 20000 mm2 and a sheet 250 mm wide of tf = 5 mm: Af = 1250.00 mm2
        // (beyond F6.2); the strength ratio governs, sigma = ffd:
        //   x = (270 x 1000 - 270 x 20000 + 1785.71 x 1250) / (8.64 x 250)
        //     = -2897857 / 2160 = -1341.6 mm < 2a': no depth, the line of
        //     the root ends with the branch x < 2a' = 80 mm it leads to,
        //   Mu = 270 x 1000 x 520 + 1785.71 x 1250 x 560 = 1390.40 kN m;
        // the summary names the branch as well.
        Case{.what = "502 Af of 1250 mm2 and x of -1342 mm",
             .code = 502,
             .script = "set 1007 1000\nset 1015 20000\nset 1121 250\nset 1021 5",
             .result = {" ={270.× 1000.0-270.×20000.0+1785.7×1250.00}/{ 1.000×  8.64× 250}<2a\"=80mm",
                        " x<2a'=80mm; Mu=  1390.40kN·m"},
             .status = "x<2a'=80mm; Mu=1390.40kN·m",
             .book = {R"(\>纤维布宽：\ $B_f=  250mm$,\ 纤维截面积$A_f=B_ft_f=1250.00mm^2$\\)",
                      R"(重新计算$x=\frac{f_yA_s-f^,_yA^,_s+\sigma_{f,md}A_f}{\omega f_cb}=\frac{270.\times 1000.0-270.\times20000.0+1785.7\times1250.00}{ 1.000\times  8.64\times 250}<2a^,=80mm$\\[9pt])"},
             .absent = "-1341.6"},
        // 502, the defaults with As = 2082.6, A's = 76411.2 mm2 and a glass
        // sheet GFS1500 (ffd = 1500 / (1.40 x 1.25) = 857.1, Ef 75000, tf
        // 0.167) 338 mm wide, turned up the sides by hf = (338 - 250) / 2 =
        // 44: Af = 250 x 0.167 + 2 x 44 x 0.167 x (1 - 0.5 x 44 / 600) = 41.75
        // + 14.16 = 55.91 mm2, the strength ratio governs (sigma = ffd):
        //   x = (270 x 2082.6 - 270 x 76411.2 + 857.1 x 55.91) / (8.64 x 250)
        //     = (562302 - 20631024 + 47922) / 2160 = -9268.9 mm < 2a': no
        //     depth, the line ends with the branch x < 2a' = 80 mm;
        //   moments about the compression bars (the sheet at h - a'):
        //   Mu = 270 x 2082.6 x (560 - 40) + 857.14 x 55.91 x (600 - 40)
        //      = 292.40 + 26.84 = 319.23 kN m.
        Case{.what = "502 x of -9269 mm said as x < 2a'",
             .code = 502,
             .script = "choose 1037 5\nset 1007 2082.6\nset 1015 76411.2\nset 1017 0.82\nset 1121 338",
             .result = {" ={270.× 2082.6-270.×76411.2+ 857.1× 55.91}/{ 1.000×  8.64× 250}<2a\"=80mm",
                        " Mu=Fy×As×(h0-a\")+σf,md×Af×(hfe-a\")=   319.23kN·m"},
             .status = "x<2a'=80mm; Mu=319.23kN·m",
             .book = {R"(重新计算$x=\frac{f_yA_s-f^,_yA^,_s+\sigma_{f,md}A_f}{\omega f_cb}=\frac{270.\times 2082.6-270.\times76411.2+ 857.1\times 55.91}{ 1.000\times  8.64\times 250}<2a^,=80mm$\\[9pt])",
                      R"(\indent$=270.\times 2082.6\times( 560-  40)+ 857.1\times 55.91\times( 600-  40)=         319.23kN\bullet m$\\[9pt])"},
             .absent = "-9268.9"},
        // 502, b 400, h 2000, As = 1000, A's = 20000 mm2, a sheet Bf = 1200
        // mm (within b + h/2) turned up the sides by hf = (1200 - 400) / 2 =
        // 400: Bf > 2.25 b = 900, beta_w = 0, with Bf beyond F6.2;
        //   Af = 400 x 0.167 + 2 x 400 x 0.167 x (1 - 0.5 x 400 / 2000)
        //      = 66.8 + 120.24 = 187.04 mm2,
        //   x = (270000 - 5400000 + 1785.71 x 187.04) / (8.64 x 400)
        //     = -4796000 / 3456 = -1387.7 mm < 2a' = 80 mm: no depth, the
        //     line ends with the branch, as the summary does.
        Case{.what = "502 sheet 1200 mm wide",
             .code = 502,
             .script = "set 1042 400\nset 1119 2000\nset 1007 1000\nset 1015 20000\nset 1121 1200",
             .result = {" βw: Bf=1200.00mm>2.25b=2.25× 400mm, 根号下小于0, 取βw=0",
                        " ={270.× 1000.0-270.×20000.0+1785.7×187.04}/{ 1.000×  8.64× 400}<2a\"=80mm"},
             .status = "x<2a'=80mm; Mu=1173.04kN·m",
             .book = {R"($\beta_w=\sqrt{\frac{2.25-B_f/b}{1.25+B_f/b}}$,\ $B_f=1200.00mm>2.25b=2.25\times 400mm$,\ 根号下小于0,\ 取$\beta_w=0$\\[9pt])"}},
        // 502, As = 1000 mm2, a' = 0 and Mi = 15000 kN m echoed in full:
        //   x0 = 270 x 1000 / (8.64 x 250) = 125.0 mm,
        //   Mu0 = 8.64 x 250 x 125 x (560 - 62.5) = 134.32 kN m,
        //   M0k > 0.5 Mu0: a prestressed method is needed.
        Case{.what = "502 Mi of 15000 kN m",
             .code = 502,
             .script = "set 1007 1000\nset 1059 0\nset 1017 15000\nset 1121 200",
             .result = {" Mi= 15000.00kN·m; JBF=   200mm",
                        " 原梁受弯承载力Mu0=   134.32kN·m"},
             .status = "M0k>0.5Mu0据GB50608-2020第5.2.7条不能用此法加固，须采用预应力方法加固",
             .book = {R"(\> 加固前作用在原截面上的弯矩标准值$ M_{i}=15000.00kN\bullet m$\\)"}},
        // 503, the defaults (b 250, bf 400, a 60, Mq 10 kN m, a sheet of Af =
        // 60 mm2) made h = 70 without a flange (bf = hf = 0) and As = 87500 mm2:
        //   rho_te = 87500 / (0.5 x 250 x 70) = 87500 / 8750 = 10.00000,
        //   after strengthening (87500 + 60) / 8750 = 10.00686 (beyond F7.5).
        // (Its bars are larger than the whole section b x h that holds them: refused
        // at "计算", nothing calculated.)
        Case{.what = "503 rho_te of 10",
             .code = 503,
             .script = "set 1089 70\nset 1086 0\nset 1019 0\nset 1017 87500",
             .result = {"输入数据有误，或超出软件能力！"},
             .status = "输入数据有误，或超出软件能力！",
             .refused = "纵筋截面积As应小于截面积b×h！"},
        // 505, the defaults made b 9999, h 600, a 40 (h0 560) with V = 12000
        // kN: Vbf = 12000 - 4099.26 = 7900.74 kN, CFRP I (ff 1600, 0.56 ff
        // = 896), psi_vb 0.88, hf = h = 600 (no flange):
        //   Af/sf = 7900742 / (0.88 x 896 x 600) = 7900742 / 473088
        //         = 16.700 mm (beyond F5.3).
        Case{.what = "505 Af/sf of 16.7 mm",
             .code = 505,
             .script = "set 1057 9999\nset 1089 600\nset 1042 40\nset 1007 12000",
             .result = {" Af/Sf=Vbf/(ψvb×Ff×hf)= 7900742./(0.88× 896.× 600)=16.700mm",
                        " 剪力满足剪压比要求！V≤[V]=     12094.8kN; Af/Sf= 16.700 mm"},
             .status = "V≤[V]=12094.8kN;纤维布用量Af/Sf=16.700mm",
             .book = {R"($\frac{A_f}{s_f}=\frac{V_{bf}}{\psi_{vb}f_fh_f}=$$\frac{ 7900742.}{0.88\times 896.\times 600}=16.700mm$\\[9pt])"}},
        // 506, the same beam by GB50608: sigma_fvd = 0.4 x 2500 / 1.4 =
        // 714.29 N/mm2, hfe = 600 - (600 - 0.9 x 560) = 504 mm, eta = 1:
        //   Af/sf = 7900742 / (714.29 x 504) = 7900742 / 360000 = 21.947 mm.
        Case{.what = "506 Af/sf of 21.9 mm",
             .code = 506,
             .script = "set 1057 9999\nset 1089 600\nset 1042 40\nset 1007 12000",
             .result = {" Af/Sf=Vbf/(η×ψv×σfvd×Hfe)= 7900742./(1.00×1.00×  714.3×504.0)=21.947mm"},
             .status = "V≤[V]=12094.8kN;纤维布用量Af/Sf=21.947mm",
             .book = {R"($\frac{A_f}{s_f}=\frac{V_{bf}}{\eta \psi_v \sigma_{fvd}h_{fe}}=\frac{ 7900742.}{ 1.0\times1.00\times  714.3\times 504.0}= 21.947mm$\\[9pt])"}},
        // 507, the defaults (h 400, no bars; three sheets, their thickness
        // 0.167, the defaults' none being refused) made b 400 with a corner
        // radius r = 100 mm (beyond I2):
        //   Acor = 400 x 400 - 0.8584 x 100^2 = 151416 mm2,
        //   kc = 1 - (200^2 + 200^2) / (3 x 151416) = 1 - 0.17612 = 0.824;
        //   rho_f = 2 x 3 x 0.167 x 800 / 151416 = 0.529 %,
        //   sigma_l = 0.5 x 0.8239 x 0.005294 x 230000 x 0.0045 = 2.257,
        //   N = 0.9 (8.64 + 4 x 2.257) x 151416 = 2407.8 kN.
        Case{.what = "507 corner radius of 100 mm",
             .code = 507,
             .script = "set 1086 400\nset 1042 100\nset 1015 0.167",
             .result = {" =1-[( 400-2×100)^2+( 400-2×100)^2]/[3×    151416.×(1-0.0000)]=0.824"},
             .status = "ρf=0.529%, σl=2.257, Nu=2407.78kN",
             .book = {R"($k_c=1-\frac{( 400-2\times100)^2+( 400-2\times100)^2}{3\times    151416.\times(1-0.0000)}=0.824$\\[9pt])"}},
        // 507, a 100 x 100 rectangle rounded to r 20 with 9500 mm2 of bars
        // (rho_s = 0.95; a radius past half the side is stopped before):
        //   Acor = 10000 - 0.8584 x 20^2 = 9656.6 mm2,
        //   kc = 1 - (60^2 + 60^2) / (3 x 9656.6 x 0.05) = 1 - 7200 / 1448.5
        //      = -3.97067: no confinement the method can count.
        Case{.what = "507 kc of -3.97",
             .code = 507,
             .script = "set 1086 100\nset 1089 100\nset 1042 20\nset 1059 1000\nset 1007 9500\nset 1015 0.167",
             .result = {" Acor=b×h-(4-π)r^2=  100×  100-(4-π)× 20^2=      9657.mm^2",
                        " 错误！kc=-3.97067，超出输出范围，无法计算！"},
             .status = "错误！kc=-3.97067，超出输出范围，无法计算！"},
        // 510, the seed (N = 400 kN) in seismic design (gamma_Ra 0.80) with
        // Mm = 1500 kN m: both times 0.80, e0 = 1200e6 / 320e3 = 3750.0 mm,
        // ei = 3770.0, e = 3980.0; M = 2 (320000 x 4020 - Fy0 As0 (h0 - a'))
        // / (a1 fc b h^2) beyond 1: no real depth, named. The book's e0 prints
        // the factor with the entered actions, 0.8 x 1500e6 / (0.8 x 400000).
        Case{.what = "510 seismic e0 of 3750 mm",
             .code = 510, .seed = true,
             .script = "check 1103 1\nset 1017 1500",
             .result = {" 取Mm=γRa×Mm=0.8000×  1500.00=  1200.00kN·m",
                        " 偏心距 e=ei+h/2-a=   3770.0+ 500/2-  40=   3980.0mm"},
             .status = "根号下(1.0-m)=-1.172小于零！请检查输入数据！",
             .book = {R"(抗震设计,\ $e_0=\frac{\gamma_{Ra}M}{\gamma_{Ra}N}=\frac{0.8000\times     1500.00\times10^6}{0.8000\times  400000.}=3750.0mm$\\[9pt])"}},
        // 511, the seed (seismic, e0 = 1000 mm, which gamma_Ra leaves as it
        // is) made C70 (alpha1 0.96, fc 31.8), b = h = 9999 (a 40, h0 9959):
        // ea = 9999 / 30 = 333.3, ei = 1333.3, e = 1333.3 + 4999.5 - 40 =
        // 6292.8 mm,
        //   B = 0.96 x 31.8 x 9999 x (6292.8 - 9959) = 305249.5 x (-3666.2)
        //     = -1.11911e9 (beyond F12.1).
        Case{.what = "511 B of -1.12e9",
             .code = 511, .seed = true,
             .script = "choose 1035 22\nset 1086 9999\nset 1089 9999",
             .result = {" 偏心距 e=ei+h/2-a=   1333.3+9999/2-  40=   6292.8mm"},
             .status = "x=7338.5>ξbH0= 4788.4mm,小偏压不能用此法加固！",
             .book = {R"($B=\alpha_1f_cb(e-h_0)=0.96\times31.8\times9999\times( 6292.8-9959)=-1119105664.0$\\[9pt])"}},
        // 512, the seed (h 500, a 40, C30: fc 14.3, bars 360, As0 1256 mm2)
        // made b 9999, A's0 = 40000 mm2, N = 90000 kN, M = 36000 kN m, an
        // important member with glass fibre (ff 500): e0 = 400, e = 400 - 250
        // + 40 = 190 mm,
        //   R = 1 - 2 x (9e7 x 150 + 360 x 1256 x 40 - 360 x 40000 x 460)
        //         / (14.3 x 9999 x 500^2) = 1 - 2 x 6.8941e9 / 3.5746e10
        //     = 0.61428, x = 500 x (1 - 0.78376) = 108.1 mm,
        //   Af = (9e7 x 190 - 14.3 x 9999 x 108.12 x (460 - 54.06)
        //         - 360 x 40000 x 420) / (500 x 40)
        //      = (1.71e10 - 6.2758e9 - 6.048e9) / 20000 = 238815 mm2
        // (beyond F7.1).
        Case{.what = "512 Af of 238815 mm2",
             .code = 512, .seed = true,
             .script = "check 1060 1\nchoose 1051 7\nset 1086 9999\nset 1019 40000\nset 1015 90000\nset 1017 36000",
             .result = {" x=  108.1mm", " 大偏心受拉, 需纤维复合材截面积Af= 238815.0mm^2"},
             .status = "大偏心受拉, 需纤维复合材截面积Af=238815.0mm^2",
             .book = {R"(\indent$=238815.0mm^2$\\[9pt])"}}));

TEST(PrintableResultsG4, AFieldTakesNoMoreThanItsRecordsPrint) {
  using Refused = qov::e2e::RefusedInput;
  const Refused cases[] = {
      // 502: b'f and h'f printed I4 (up to 9999 mm).
      {502, 1086, "10000", "输入框“b'f”中的10000超出允许范围（整数0～9999），请改正！"},
      {502, 1090, "10000", "输入框“h'f”中的10000超出允许范围（整数0～9999），请改正！"},
      // 502: the sheet width Bf and its extension length Ld printed I5 (up
      // to 99999 mm).
      {502, 1121, "100000", "输入框“纤维布宽/mm”中的100000超出允许范围（整数0～99999），请改正！"},
      {502, 1120, "100000", "输入框“延伸长度Ld/mm”中的100000超出允许范围（整数0～99999），请改正！"},
  };
  for (const Refused& c : cases) qov::e2e::expect_refused(c);
}

}  // namespace
