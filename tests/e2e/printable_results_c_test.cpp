// Accepted input that a record cannot print, for the wrapped circular column,
// the prestressed and hollow-slab strips of fibre, the mortar layers and the
// wire-wound column: a value the engineer meets is printed in the columns it
// needs, one beyond what the method treats stops the calculation with the
// value named in the result file and the status line. Each case starts from
// the type's defaults or the fill fuzzer's seed of it (a calculated case) with
// the fields of the case typed over it; the expected numbers are worked out by
// hand in the comments.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/e2e_support.h"
#include "e2e/printable_case.h"

namespace {

using Case = qov::e2e::PrintableCase;

class PrintableResultsC : public ::testing::TestWithParam<Case> {};

TEST_P(PrintableResultsC, PrintInFullOrStopNamingTheValue) {
  qov::e2e::expect_printable(GetParam(), "e2e-printable-c");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PrintableResultsC,
    ::testing::Values(
        // 514, seed C30 (fc = 14.3), fy = 360 made D = 9999 with As =
        // 999999.9 mm2 (the tops of the fields): A = 0.785398 x 9999^2 =
        // 78524108 mm2, A fc + fy As = 1122894737 + 359999955 N = 1482895 kN
        // (1482897 in single precision), beyond the F9.2 of the resistances.
        Case{.what = "514 squash load of 10^6 kN",
             .code = 514, .seed = true,
             .script = "set 1042 9999\nset 1017 999999.9",
             .result = {" 轴向压力N=  3000.00kN, 柱端弯矩Mm=   200.00kN·m",
                        " 错误！截面承载力A×Fc+Fy×As/kN=1482897，超出输出范围，无法计算！"},
             .status = "错误！截面承载力A×Fc+Fy×As/kN=1482897，超出输出范围，无法计算！"},
        // 514, seed N = 3000 kN, M = 200 kN m, h0 = 460 with lc = 40000:
        // e2 = 66.667, ea = 20, zeta_c = 0.5 x 14.3 x 196350 / 3e6 = 0.46797,
        // eta_ns = 1 + 80^2 x 0.46797 x 460 / (1300 x 86.667)
        //        = 1 + 6400 x 0.0019106 = 13.228, beyond its F5.3.
        Case{.what = "514 eta_ns of 13",
             .code = 514, .seed = true,
             .script = "set 1059 40000",
             .result = {" ζc=0.5×Fc×A/N=   0.468",
                        " 错误！弯矩增大系数ηns=13.2281，超出输出范围，无法计算！"},
             .status = "错误！弯矩增大系数ηns=13.2281，超出输出范围，无法计算！"},
        // 515, seed made C20 (fc = 9.6), seismic, 300 x 300 over l0 = 1500
        // with N = 99999 kN (the top of its field): n = 99999000 / (9.6 x
        // 300 x 300) = 99999000 / 864000 = 115.74, beyond the F5.2 of the
        // axial ratio.
        Case{.what = "515 axial ratio of 116",
             .code = 515, .seed = true,
             .script = "check 1060 1\nchoose 1035 8\nset 1042 300\nset 1057 300\nset 1086 1500\nset 1007 99999",
             .result = {" 抗震设计", " 轴向压力N= 99999.00kN", " 错误！轴压比n=115.74，超出输出范围，无法计算！"},
             .status = "错误！轴压比n=115.74，超出输出范围，无法计算！"},
        // 519, seed plate of aramid (Ef = 70000 N/mm2), flat anchors with a
        // slip a = 2 mm over a tensioned length of 5 mm:
        // sigma_l1 = a / l x Ef = 2 / 5 x 70000 = 28000 N/mm2, above any
        // control stress and beyond its F7.2.
        Case{.what = "519 sigma_l1 of 28000 N/mm2",
             .code = 519, .seed = true,
             .script = "radio 1110\nset 1123 2\nset 1120 5",
             .result = {" b= 200mm, h=  400mm, a= 40mm, a\"= 35mm, As=       942.0mm^2, A\"s=       226.0mm^2",
                        " 错误！预应力损失σl1=28000，超出输出范围，无法计算！"},
             .status = "错误！预应力损失σl1=28000，超出输出范围，无法计算！"},
        // 520, seed slab 1200 wide, h0 = 160, C30, x = 6.29 mm: Mu0 = 14.3 x
        // 1200 x 6.29 x (160 - 3.145) = 16.94 kN m; with M = 50000 kN m the
        // rise (50000 - 16.94) / 16.94 x 100% = 295057% is printed in full
        // before it is refused (beyond the F7.1 of the ratio).
        Case{.what = "520 rise of 295057%",
             .code = 520, .seed = true,
             .script = "set 1019 50000",
             .result = {" 弯矩提高系数：{(M-Mu0)/Mu0}×100%={(    50000.00-    16.94)/    16.94}×100%=295056.9%",
                        " 弯矩提高系数295056.9%>40%, 不符合粘纤维加固梁的条件！"},
             .status = "弯矩提高系数295056.9%>40%, 不符合粘纤维加固梁的条件！"},
        // 602, a girder 2000 x 3000 of C20 (fc = 9.6), a = 40, As = 60000
        // mm2 of 270 N/mm2: x = 270 x 60000 / (9.6 x 2000) = 843.75 mm,
        // Mu0 = 9.6 x 2000 x 843.75 x (2960 - 421.875) = 41117.6 kN m; with
        // the strands x = 845.4 and Mu = 9.6 x 2000 x 845.4 x (3000 - 422.7)
        // - 270 x 60000 x 40 = 41185 kN m, beyond the F7.2 that printed it,
        // in full.
        Case{.what = "602 Mu of 41185 kN m",
             .code = 602, .seed = true,
             .script = "choose 1035 8\nset 1059 0\nset 1089 2000\nset 1120 3000\nset 1007 60000\nset 1017 9000",
             .result = {" =1.00× 9.6×2000×   843.75×(2960-0.5× 843.75)+ 270.×      0.0×(2960-  0)=    41117.62kN·m",
                        " Mu=α1Fcbx(h-x/2)+F\"yA\"s(h-a\")-FyAs(h-h0)", " =41185.25kN·m"},
             .status = "x=845.4mm, Mu=41185.25kN·m"},
        // 602, a beam 250 x 600 (a 40, a' 0) of C30, As 1473 of 270, M0k 100,
        // ten strands of 3.94 mm2 at the soffit and four a side (h/b 2.4, hr1/h
        // 0.20: eta_r1 1.70; frw 1050, Erw 110000): the quadratic of psi_rw has
        //   A = 1.70 x 1050^2 x 39.40 / 110000 = 671.32, B = 4074.73, C = -4088.39,
        //   B/A = 6.0697, C/A = -6.0901, sqrt(6.0697^2 + 4 x 6.0901) = 7.8231,
        //   psi_rw = (7.8231 - 6.0697) / 2 = 0.877;
        // the coefficients printed whole (6., -6.) gave (sqrt(60) - 6) / 2 =
        // 0.873, not the root shown: they are printed with the digits it uses.
        Case{.what = "602 coefficients of psi_rw to their root",
             .code = 602,
             .script = "set 1089 250\nset 1120 600\nset 1057 40\nset 1059 0\nset 1007 1473\nset 1015 0\n"
                       "set 1017 100\nset 1042 10\nset 1090 4\nset 1119 30\nchoose 1035 14",
             .result = {" A=      671.32; B=     4074.73; C=       -4088.39",
                        " 再次解方程A=1; B=      6.0697; C=        -6.0901; Sq=         7.8231", " ψrw=0.877,取不大于1"},
             .status = "x=128.5mm, Mu=230.20kN·m",
             .book = {R"($A'=1,\ B'=      6.0697,\ C'=        -6.0901,\ \sqrt{B'^2-4C'}=         7.8231$\\[9pt])",
                      R"($\psi_{rw}=\frac{-B'+\sqrt{B'^2-4C'}}{2}=\frac{-(   6.0697)+\sqrt{(   6.0697)^2-4\times(     -6.0901)}}{2}=  0.877$\\[9pt])"}},
        // 701, a round column D = 100 (b = 0), c = 45, stirrups of 6 at 10:
        // lx = 3.1416 x (100 - 90 + 6) = 50.27 mm, Acor = 3.1416 x 10^2 / 4 =
        // 78.54 mm2, rho_v,e = 50.27 x 36 x 3.1416 / (4 x 78.54 x 10) = 1.8096,
        // 180.96%: more steel than concrete, beyond the F6.3 of the ratio.
        Case{.what = "701 rho_v,e of 181%",
             .code = 701,
             .script = "set 1090 0\nset 1120 100\nset 1042 45\nset 1086 10",
             .result = {" =    50.× 6.0^2×π/(4×         79.× 10)=180.9562%",
                        " 错误！体积配箍率ρv,e/%=180.956，超出输出范围，无法计算！"},
             .status = "错误！体积配箍率ρv,e/%=180.956，超出输出范围，无法计算！"},
        // 802, h = 600, a = 40 (h0 = 560) with a flange t = 900: the web
        // height hw = h0 - t = -340 mm, no section: refused at "计算".
        Case{.what = "802 flange deeper than h0",
             .code = 802, .seed = true,
             .script = "set 1090 600\nset 1042 40\nset 1120 900",
             .result = {"输入数据有误，或超出软件能力！"},
             .status = "输入数据有误，或超出软件能力！",
             .refused = "a或t过大，腹板高度hw=h-a-t不能小于等于0 ！"},
        // 605, seed beam with its mesh: As = 1607.2 mm2 (bars and wires as
        // bars), h0 = 561.6 mm; with Mq = 5000 kN m sigma_sq = 5000e6 /
        // (0.87 x 561.6 x 1607.2) = 5000e6 / 785262 = 6367.3 N/mm2 (6367.56
        // with h0 unrounded), far beyond yield and its F5.1.
        Case{.what = "605 sigma_sq of 6368 N/mm2",
             .code = 605, .seed = true,
             .script = "set 1021 5000",
             .result = {" ρte=As/[0.5b(h+t)]= 1607.2/[0.5× 250× 630]= 0.0204084",
                        " 错误！钢筋应力σsq=6367.56，超出输出范围，无法计算！"},
             .status = "错误！钢筋应力σsq=6367.56，超出输出范围，无法计算！"},
        // 809, seed M0q = 95 kN m, h = hm0 = 450, As0 = 1474.5 mm2 (bars and
        // mesh) with Mq = 5095: sigma_sq = (5095 - 95) x 10^6 / (0.87 x 450
        // x 1474.5) = 5e9 / 577266.75 = 8661.6 N/mm2, far beyond yield.
        Case{.what = "809 sigma_sq of 8662 N/mm2",
             .code = 809, .seed = true,
             .script = "set 1019 5095",
             .result = {" ρte=As0/[0.5(b+2t)(h+t)]= 1474.5/[0.5× 310× 480]= 0.0198183",
                        " 错误！钢筋应力σsq=8661.6，超出输出范围，无法计算！"},
             .status = "错误！钢筋应力σsq=8661.6，超出输出范围，无法计算！"},
        // 522, seed plates nf = 2 of tf = 2.4 mm with Af = 4800 mm2: the
        // width Bf = Af / (nf tf) = 4800 / 4.8 = 1000 mm, a sheet rather than
        // a plate, beyond the F6.2 that prints it.
        Case{.what = "522 plate 1000 mm wide",
             .code = 522, .seed = true,
             .script = "set 1043 4800",
             .result = {" PFRP梁承载力验算", " 错误！纤维板宽度Bf/mm=1000，超出输出范围，无法计算！"},
             .status = "错误！纤维板宽度Bf/mm=1000，超出输出范围，无法计算！"}));

}  // namespace

namespace {

// An input beyond what its records print, or beyond what the engineering
// allows, is refused by its field's range: the calculation is refused.
TEST(PrintableResultsC, AFieldTakesNoMoreThanItsRecordsPrint) {
  using Refused = qov::e2e::RefusedInput;
  const Refused cases[] = {
      // 519: sigma_con / f_fk, a plate is not stressed beyond its strength.
      {519, 1023, "1.5", "输入框“σcon/Ff”中的1.5超出允许范围（0.00～1.00），请改正！"},
      // 519: b printed I4.
      {519, 1042, "10000", "输入框“b”中的10000超出允许范围（整数0～9999），请改正！"},
      // 801: the mortar's thickness t printed I3.
      {801, 1119, "1000", "输入框“厚度/mm”中的1000超出允许范围（整数0～999），请改正！"},
      // 802: the stirrup legs printed I1.
      {802, 1086, "10", "输入框“肢数”中的10超出允许范围（整数0～9），请改正！"},
      // 701: b and h printed I4.
      {701, 1120, "10000", "输入框“截面高度h”中的10000超出允许范围（整数0～9999），请改正！"},
  };
  for (const Refused& c : cases) qov::e2e::expect_refused(c);
}

}  // namespace
