// Accepted input of the fibre-wrapped columns, the prestressed fibre plates,
// the hollow-core slab and the wire-rope mesh beams whose values reach beyond
// the columns of their records: a value the engineer meets is printed in the
// columns it needs, a value beyond what the method treats stops the
// calculation with the value named, and a field takes no more than its
// records print. Each case starts from the type's defaults or the fill
// fuzzer's seed of it (a calculated case) with the fields of the case typed
// over it; the expected numbers are worked out by hand in the comments.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/e2e_support.h"
#include "e2e/printable_case.h"

namespace {

using Case = qov::e2e::PrintableCase;

class PrintableResultsG5 : public ::testing::TestWithParam<Case> {};

TEST_P(PrintableResultsG5, PrintInFullOrStopNamingTheValue) {
  qov::e2e::expect_printable(GetParam(), "e2e-printable-g5");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PrintableResultsG5,
    ::testing::Values(
        // 516, the defaults (column 400 x 400, c 40, hoops d 6 at s 100 with
        // 2 + 2 legs, fyv 270; CFS sheet ff 2300, tf 0.167, bf 200, rc 40) with
        // 3 layers and a target rho_v of 0.361 %:
        //   lx = ly = 400 - 2 (40 - 3) = 326, Acor = 320^2 = 102400,
        //   rho_v,e = (2 x 326 + 2 x 326) 36 pi / (4 x 102400 x 100) = 0.36006 %,
        //   rho_v,f = 0.361 - 0.36006 = 0.00094 %;
        //   Acor = 400^2 - 0.8584 x 40^2 = 158627, kc = 0.66 (square),
        //   rho_f = 2 x 3 x 0.167 x 800 / 158627 = 0.50534 %,
        //   sf = 0.66 x 0.0050534 x 200 x 2300 / (0.0000094 x 270) = 602450 mm:
        // the existing hoops all but give the ratio, so any spacing of the
        // strips will do; printed in full beyond the F6.0 of its line.
        Case{.what = "516 strip spacing of 602 m",
             .code = 516,
             .script = "set 1057 3\nset 1007 0.361",
             .result = {" ρf=2nf×tf×(b+h)/Ac=  0.50534%", " sf=kc×ρf×bf×ff/(ρv,f×Fyv0)", " 碳纤维布条带中心的间距sf≤602453.mm"},
             .status = "碳纤维带中心的间距sf≤602453.mm",
             // (rho_f as its own line states it; rho_v,f to the places the
             // spacing needs: 0.66 x 0.50534 % x 200 x 2300 / (0.000943 % x
             // 270) = 602 573 mm, where 0.001 % gave 568 227)
             .book = {R"($=0.66\times0.50534\%\times\frac{ 200\times2300.}{   0.000943\%\times270.}=602453.4mm$\\[9pt])"}},
        // 516, a column 100 x 100 with c 45 and hoops d 6 at s 1 (3 layers):
        //   lx = ly = 100 - 2 (45 - 3) = 16, Acor = 10^2 = 100,
        //   rho_v,e = (2 x 16 + 2 x 16) x 36 x 3.1416 / (4 x 100 x 1) = 18.0956
        //   = 1809.56 %, beyond the F8.4 of its line, and more than any target:
        // no strengthening is needed.
        Case{.what = "516 existing hoop ratio of 1810 %",
             .code = 516,
             .script = "set 1120 100\nset 1121 100\nset 1042 45\nset 1086 1\nset 1057 3",
             .result = {" Lx=    16.mm; Ly=    16.mm; Acor=        100.mm^2",
                        " =(2×    16.+2×    16.)× 6.0^2×π/(4×        100.×  1)=1809.5615%",
                        " 原柱的体积配箍率不小于需要的体积配箍率，不需要加固！"},
             .status = "原柱体积配箍率≥需要的,不需加固！",
             .book = {R"($\rho_{v,e}=\frac{(nl_y+ml_x)d^2\pi}{4A_{cor}s}=\frac{( 2\times    16.+ 2\times    16.)\times 6.0^2\pi}{4\times        100.\times  1}=1809.5615\%$\\[9pt])"}},
        // 516, the defaults with 99 layers of 9.999 mm, rc 50 and a target
        // rho_v of 1 % (rho_v,f = 1 - 0.36006 = 0.63994 %):
        //   Acor = 400^2 - 0.8584 x 50^2 = 157854,
        //   rho_f = 2 x 99 x 9.999 x 800 / 157854 = 10.0336 = 1003.36 % (beyond F9.5),
        //   sf = 0.66 x 10.0336 x 200 x 2300 / (0.0063994 x 270) = 1763000 mm.
        Case{.what = "516 fibre ratio of 1003 %",
             .code = 516,
             .script = "set 1057 99\nset 1015 9.999\nset 1090 50\nset 1007 1",
             .result = {" ρf=2nf×tf×(b+h)/Ac=1003.35846%", " 碳纤维布条带中心的间距sf≤1763002.mm"},
             .status = "碳纤维带中心的间距sf≤1763002.mm",
             .book = {R"($\rho_f=\frac{2n_ft_f(b+h)}{A_c}=\frac{2\times99\times9.999\times( 400+ 400)}{    157854.}=1003.35846\%$\\[9pt])"}},
        // 516, a column 89 x 9000 (rc 900, no less than h/10):
        //   h/b = 9000 / 89 = 101.12 > 1.5 (beyond F5.2): not to be confined.
        Case{.what = "516 h/b of 101.12",
             .code = 516,
             .script = "set 1120 89\nset 1121 9000\nset 1090 900\nset 1057 3",
             .result = {" 柱截面宽b=   89mm; 截面高h= 9000mm; h/b=101.12, 纵筋保护层厚c= 40mm"},
             .status = "据GB50367-2013第10.4.2条不能计算",
             .book = {R"($h/b= 9000/  89=101.12>1.5$\\[9pt])"}},
        // 517, the defaults (400 x 400, faces built out into arcs with rc 40,
        // CFS2500 Ef 210000, eps_fe 0.005, tf 0.167, wf 200, fyv 270) with a
        // target rho_v of 0.361 % (rho_v,f = 0.00094 % as for 516 above):
        //   u = 1515.0, Ac = 159095 (the arcs' section),
        //   sf = 0.167 x 1515.0 x 200 x 210000 x 0.005 / (159095 x 0.0000094 x 270)
        //      - 200 = 53131000 / 405.2 - 200 = 130937 mm,
        // beyond the F7.1 of the result line and the F6.1 of the book's.
        Case{.what = "517 clear strip spacing of 131 m",
             .code = 517,
             .script = "set 1007 0.361",
             .result = {" sf=Tf×u×Wf×Ef×εfe/(Ac×ρv,f×Fyv)-Wf=130936.6mm"},
             .status = "纤维条带净间距sf≤130936.6mm",
             .book = {R"($s_f=\frac{t_fuw_f}{A_c\rho_{v,f}}\bullet \frac{E_f\epsilon_{fe}}{f_{yv}}-w_f=\frac{ 0.167\times 1515.0\times200}{  159095.\times 0.00001}\bullet \frac{  210000.\times0.0050}{270.}- 200=130936.6mm$\\[9pt])"}},
        // 517, a column 9999 x 9999 with faces built out into arcs, rc 999,
        // target rho_v 1 % (single-precision areas near 10^8 step by 8 mm2):
        //   A1 = 9999^2 - 0.8584 x 999^2 = 99980001 - 856684 = 99123317 mm2,
        //   bx = 9999 - 0.594 x 999 = 9405.6, hx = bx / 20 = 470.3,
        //   Ry = (4 hx^2 + bx^2) / (8 hx) = 23749.1, theta = 4 atan(0.1) = 0.3987,
        //   Ay = Ry^2 (theta - sin theta) / 2 = 2.955e6 mm2 (likewise Ax),
        //   Ac = A1 + 2 (Ax + Ay - 0.297 x 999 x (2 x 9405.6 + 593.4)) = 9.943e7 mm2:
        // every area printed in full beyond its F9.1 or F7.2; the strips edge
        // to edge then fall short of the ratio (sf < 0).
        Case{.what = "517 areas of a 10 m column with arcs",
             .code = 517,
             .script = "set 1120 9999\nset 1121 9999\nset 1090 999\nset 1007 1",
             .result = {" 倒角半径rc=999mm, 倒角后截面积A1=b×h-(4-π)rc^2= 9999× 9999-(4-π)×999^2=99123312.0mm^2",
                        " 圆心角θy= 0.3987弧度，弓形面积Ay=2954720.00mm^2",
                        " 圆心角θx= 0.3987弧度，弓形面积Ax=2954720.00mm^2",
                        " 加固后截面积Ac=A1+2[Ax+Ay-0.297rc×(bx+by+0.594×rc)]=99427392.0mm^2"},
             .status = "sf<0, 纤维条带连续粘贴也不能满足需要的体积配箍率！",
             .book = {R"(倒角后截面积$A_1=bh-(4-\pi)r_c^2= 9999\times 9999-(4-\pi)\times999^2=99123312.0mm^2$\\[9pt])",
                      R"(圆心角$\theta_y= 0.3987$弧度，弓形面积$A_y=2954720.00mm^2$\\[9pt])",
                      R"($=99123312.+2[ 2954720.+ 2954720.-0.297\times999\times(9405.6+9405.6+0.594\times999)]=99427392.0mm^2$\\[9pt])"}},
        // 518, a beam 300 x 1200, a = a' = 40 (h0 1160), C25 (fc 11.9), bars
        // 270, As 30000, A's 99999.9 mm2, M 12000 kN m, CFP plate ff 1150:
        //   x0 = 270 (30000 - 99999.9) / (11.9 x 300) < 0: Mu0 = 270 x 30000 x
        //   (1160 - 40) = 9072.0 kN m; (12000 - 9072) / 9072 = 32.3 % <= 40 %,
        //   F = 12000e6 + 270 x 30000 x 40 - 270 x 99999.9 x 1160 = -18995.97e6,
        //   1 - 2F / (11.9 x 300 x 1200^2) = 8.390, x = 1200 (1 - 2.8966) < 0:
        //   no depth; the root is said as the branch it leads to, x < 2a' =
        //   80 (no xi of it), moments about the compression bars:
        //   Afe = (12000e6 - 270 x 30000 x 1120) / (1150 x 1160) = 2194.90 mm2,
        // with M printed in full beyond the F7.2 of the plate's line.
        Case{.what = "518 M of 12000 kN m about the compression bars",
             .code = 518,
             .script = "set 1042 300\nset 1119 1200\nset 1057 40\nset 1059 40\nset 1007 30000\nset 1015 99999.9\n"
                       "set 1019 12000",
             .result = {" 弯矩提高系数：{(M-Mu0)/Mu0}×100%={(    12000.00-  9072.00)/  9072.00}×100%=   32.3%",
                        " x<2a\"=80mm", " x<2a\"=  80mm",
                        " =[12000.00×10^6-270.×30000.0×(1160-  40)]/[1150.×(1200-  40)]=2194.90mm^2"},
             .status = "Afe=[M-fy0×As0×(h0-a\")]/[fsp×(h-a\")]=2194.9mm^2",
             .book = {R"($<2a^,=80mm$\\[9pt])",
                      R"(\indent$=\frac{12000.00\times10^6-270.\times30000.0\times(1160-  40)}{1150.\times(1200-  40)}=2194.90mm^2$\\[9pt])"},
             .absent = "ξ≤0.85ξb"},
        // 518, the beam above with a flange 1000 x 150:
        //   1 - 2F / (11.9 x 1000 x 1200^2) = 3.217, x = 1200 (1 - 1.7936) < 0:
        //   the branch x < 2a' (in the flange: first class); Mu0 and Afe as
        //   above; M printed in full in the flange's depth equation.
        Case{.what = "518 M of 12000 kN m in the flanged depth equation",
             .code = 518,
             .script = "set 1042 300\nset 1119 1200\nset 1086 1000\nset 1090 150\nset 1057 40\nset 1059 40\n"
                       "set 1007 30000\nset 1015 99999.9\nset 1019 12000",
             .result = {" x<2a\"=80mm", " x<2a\"=  80mm"},
             .status = "Afe=[M-fy0×As0×(h0-a\")]/[fsp×(h-a\")]=2194.9mm^2",
             .book = {R"($=1200\times[1-\sqrt{1-2\times\frac{12000.00\times10^6+270.\times30000.0\times 40-270.\times99999.9\times(1200- 40)}{1.00\times11.9\times1000\times1200^2}}]$\\[9pt])",
                      R"($<2a^,=80mm$,\ 属于第一类T形截面\\[9pt])"},
             .absent = "ξ≤0.85ξb"},
        // 518, a random member (seismic, class C; T 1887 x 1442 under a flange
        // 3967 x 614, a 3, a' 2, C60, bars 210, As 37.2, A's 86938.1 mm2,
        // M 29703.32 kN m): the existing beam carries Mu0 = 210 x 37.2 x
        // (1439 - 2) = 11.23 kN m (x0 < 0 < 2a'), Mu0E = 11.23 / 0.75 = 14.97;
        // (29703.32 - 14.97) / 14.97 = 198348 % > 40 %: refused by the limit
        // on the increase (its depth root, below zero, is not reached).
        Case{.what = "518 an increase of 198348 % refused",
             .code = 518,
             .script = "choose 1036 1\nchoose 1040 3\ncheck 1060 1\nchoose 1037 4\nchoose 1035 20\nset 1119 1442\n"
                       "set 1057 3\nset 1059 2\nset 1090 614\nset 1007 37.2\nset 1086 3967\nset 1042 1887\n"
                       "set 1019 29703.32\nset 1015 86938.1",
             .result = {" 原梁抗震受弯承载力 Mu0E=Mu0/γRa=   11.23/0.75=   14.97kN·m",
                        " 弯矩提高系数198348.2%>40%, 不符合粘纤维加固梁的条件！"},
             .status = "弯矩提高系数198348.2%>40%, 不符合粘纤维加固梁的条件！",
             .book = {R"($>40\%$\\[9pt])", R"(不符合粘纤维加固梁的条件！\\[5pt])"},
             .absent = "-25.8"},
        // 518, seismic (class C), a beam 1000 x 9000, a 40 (h0 8960), As 60000:
        //   x = 270 x 60000 / (11.9 x 1000) = 1361.3 mm,
        //   Mu0 = 270 x 60000 x (8960 - 680.67) = 134125.1 kN m,
        //   Mu0E = 134125.1 / 0.75 = 178833.5 kN m >= M (50000): no
        // strengthening; both capacities in full beyond their F8.2.
        Case{.what = "518 seismic capacity of 178833 kN m",
             .code = 518,
             .script = "check 1060 1\nchoose 1040 3\nset 1042 1000\nset 1119 9000\nset 1057 40\nset 1059 0\n"
                       "set 1007 60000\nset 1019 50000",
             .result = {" 原梁能承担弯矩 Mu0=    134125.1kN·m", " 原梁抗震受弯承载力 Mu0E=Mu0/γRa=134125.11/0.75=178833.47kN·m"},
             .status = "原梁能承担弯矩 Mu0E=178833.47kN·m≥作用弯矩，不必加固！",
             .book = {R"(原梁抗震受弯承载力$M_{u0E}=M_{u0}/\gamma_{Ra}=134125.11/0.75=178833.47kN\bullet m$\\[9pt])"}},
        // 519, the seed with a plate of 0.1 mm2 (the field shows 0.1), bars
        // As 0.7 mm2 and Mk 53822.80 kN m: sigma_pcI = -0.03 N/mm2, a
        // tension, is taken as 0 in the creep loss (GB50010-2010 10.2.5):
        //   sigma_l3 = 55 / (1 + 15 x 0.0000) = 55.00,
        //   Np = (660.00 - 157.89) x 0.1 - 55.00 x 0.7 = 50.21 - 38.50 = 11.71 N,
        //   e = ep + Mk / Np = 171.5 + 53822.80e6 / 11.71 = 4.596e9 mm:
        // a plate whose losses leave it no force, beyond the method.
        // (Its compression flange is narrower than the web: refused at "计算",
        // nothing calculated.)
        Case{.what = "519 eccentricity of 4.6e9 mm under a vanishing prestress",
             .code = 519, .seed = true,
             .script = "choose 1035 23\nradio 1110\nset 1042 9175\nset 1089 973\nset 1120 1774\nset 1007 0.677696347\n"
                       "set 1043 0.0783262774\nset 1017 53822.8047",
             .result = {"输入数据有误，或超出软件能力！"},
             .status = "输入数据有误，或超出软件能力！",
             .refused = "b'f应大于b或为0！"},
        // 519, the seed's beam 85 deep (a 40, h0 45, b 200, a plate of 120
        // mm2 at Ef 70000) with As 90000 mm2:
        //   rho = (120 x 70000 / 200000 + 90000) / (200 x 45) = 90042 / 9000
        //       = 10.0047: bars of ten times the section, beyond the method.
        // (Its bars are larger than the whole section b x h that holds them: refused
        // at "计算", nothing calculated.)
        Case{.what = "519 reinforcement ratio of 10",
             .code = 519, .seed = true,
             .script = "set 1121 85\nset 1007 90000",
             .result = {"输入数据有误，或超出软件能力！"},
             .status = "输入数据有误，或超出软件能力！",
             .refused = "纵筋截面积As+A's应小于截面积b×h！"},
        // 520, the seed's slab (h1 = h2 = 25) 1300 deep and 1500 wide with one
        // hole: D = 1300 - 25 - 25 = 1250 mm,
        //   hR = 0.866 x 1250 = 1082.5 mm, bR = 0.907 x 1250 = 1133.75 mm,
        // beyond the F5.1 that prints them.
        Case{.what = "520 equivalent hole of 1133.8 mm",
             .code = 520, .seed = true,
             .script = "set 1119 1300\nset 1120 1\nset 1089 1500",
             .result = {" 矩形孔高hR=0.866D=1082.5mm, 矩形孔宽bR=0.907D=1133.8mm"},
             .status = "原梁能承担弯矩 Mu0=138.0kN·m>作用弯矩，不必加固！",
             .book = {R"(可解得：$h_R=0.866D=1082.5mm,\ b_R=0.907D=1133.8mm$\\[9pt])"}},
        // 520, the seed's slab 5000 deep and 1500 wide with h1 3600 (h2 25) and
        // one hole: D = 5000 - 3600 - 25 = 1375, hR = 0.866 x 1375 = 1190.75,
        //   h'f = h1 + D/2 - hR/2 = 3600 + 687 - 595.4 = 3691.6 mm (D halved in
        //   whole mm), beyond the F5.1 that prints it.
        Case{.what = "520 flange of 3691.6 mm",
             .code = 520, .seed = true,
             .script = "set 1119 5000\nset 1059 3600\nset 1120 1\nset 1089 1500",
             .result = {" 工字形截面尺寸b= 252.9mm, h= 5000mm, b\"f= 1500mm, h\"f=3691.6mm, a= 20mm, a\"=  0mm"},
             .status = "原梁能承担弯矩 Mu0=537.6kN·m>作用弯矩，不必加固！",
             .book = {R"(截面受压翼缘高度：\ $h^,_f=h_1+(D-h_R)/2=3691.6mm$\\[9pt])"}},
        // 520, the defaults' slab 1200 x 180 (a 20, h0 160; bars 270, As 400)
        // with three holes, h2 25, a' 1 and A's 14718.2 mm2, C40 (fc 19.1),
        // sheet ff 2300, M 20 kN m: the equivalent I-section has b'f 1200,
        // h'f 33.7; x0 < 0 < 2a': Mu0 = 270 x 400 x (160 - 1) = 17.17 kN m,
        // (20 - 17.17) / 17.17 = 16.5 %;
        //   F = 20e6 + 270 x 400 x 20 - 270 x 14718.2 x 179 = -689.17e6 < 0:
        //   x = 180 (1 - sqrt(1 + 2 x 689.17e6 / (19.1 x 1200 x 180^2))) < 0,
        //   no depth: the branch x < 2a' = 2 mm, the sheet's strain at x = 2a'
        //   (psi_f 23.43, taken 1.0), moments about the compression bars:
        //   Afe = (20e6 - 270 x 400 x 159) / (2300 x 179) = 2.828e6 / 411700 = 6.87 mm2.
        Case{.what = "520 a depth root below zero",
             .code = 520,
             .script = "choose 1037 2\nchoose 1035 20\nset 1120 3\nset 1015 14718.2\nset 1090 25\nset 1057 1",
             .result = {" 弯矩提高系数：{(M-Mu0)/Mu0}×100%={(       20.00-    17.17)/    17.17}×100%=   16.5%",
                        " x<2a\"=2mm", " x<2a\"=2mm(受压区高度不为正), 受压钢筋未达屈服，按GB50010-2010第6.2.14条对受压钢筋合力点取矩",
                        " Afe=[M-fy0×As0×(h0-a\")]/[ψsp×fsp×(h-a\")]=    6.9mm^2"},
             .status = "x<2a'=2mm,Afe=6.9mm^2,应粘贴面积:6.9mm^2,纤维布总宽=42.mm",
             .book = {R"($<2a^,=2mm$,\ 属于第一类T形截面\\[9pt])"},
             .absent = "-124.2"},
        // 521, the defaults (a circular column, C18 fc 8.64) with D 350, l0
        // 3000 and N 99999 kN:
        //   A0 = 0.7854 x 350^2 = 96211 mm2,
        //   n0 = 99999e3 / (8.64 x 96211) = 120.30: an axial-load ratio of 120,
        // beyond the method.
        Case{.what = "521 axial-load ratio of 120",
             .code = 521,
             .script = "set 1057 350\nset 1119 3000\nset 1015 99999",
             .result = {" A0=Ac=πD^2/4=      96211.mm^2", " 错误！轴压比n0=120.297，超出输出范围，无法计算！"},
             .status = "错误！轴压比n0=120.297，超出输出范围，无法计算！",
             .book = {R"(错误！轴压比n0=120.297，超出输出范围，无法计算！\\[9pt])"}},
        // 522, the seed with a web of 100 and a plate of 9900 mm2 (tf 9.99):
        //   sigma_l = 60.00 + 28.75 + 1915.96 + 27.00 = 2031.71 N/mm2 > sigma_con,
        //   Np = (1150.00 - 2031.71) x 9900 - 1915.96 x 1256 = -8728929 - 2406446
        //      = -1.1135e7 N (beyond F11.2), and the plate keeps no force;
        //   the losses in its line to the places its value needs (2031.71, 1915.96).
        Case{.what = "522 negative prestress of -1.1e7 N",
             .code = 522, .seed = true,
             .script = "set 1042 100\nset 1043 9900\nset 1048 9.99",
             .result = {" 有效预拉力不得小于0，需要增大纤维板面积"},
             .status = "有效预拉力不得小于0，需要增大纤维板面积",
             .book = {R"($N_p=(\sigma_{con}-\sigma_{l})A_f-\sigma_{l3}A_{s}=(1150.00-2031.71)\times 9900.0-1915.96\times 1256.0=-11135396.00N$\\[9pt])"}},
        // 522, the seed with As 1 mm2, A's 40000 mm2 at a' = 1 and a plate of
        // 0.3 mm2: the crushing-strain equation eps^2 + B eps + C = 0 with
        // B = -319.98871, C = -1.45866 gives
        //   eps_fe,m1 = (319.98871 + sqrt(319.98871^2 + 4 x 1.45866)) / 2 = 319.993,
        // a plate strain of 32000 %, beyond the method.
        Case{.what = "522 plate strain of 320",
             .code = 522, .seed = true,
             .script = "set 1007 1\nset 1015 40000\nset 1059 1\nset 1043 0.3",
             .result = {" 错误！纤维板应变εfe,m1=319.993，超出输出范围，无法计算！"},
             .status = "错误！纤维板应变εfe,m1=319.993，超出输出范围，无法计算！",
             .book = {R"($A^,=1,\ B^,=  -319.98871,\ C^,=       -1.45866,\ \sqrt{(B^,)^2-4C^,}=      319.99783$\\[9pt])",
                      R"(错误！纤维板应变$\varepsilon_{fe}$,m1=319.993，超出输出范围，无法计算！\\[9pt])"}},
        // 522, the seed with h 7979, a 999, h'f 2, lt 16339, a draw-in of 8,
        // Af 3493.94 mm2, tf 9.999 and Mk 35811.83 kN m:
        //   e = Mk / N0 = 35811.83e6 / 3267494.75 = 10960.0 mm,
        //   f1 = 5 x 35811.83e6 x 6000^2 / (48 x 271823.281e12) = 0.494 mm;
        // Mk printed in full beyond the F7.2 of these lines. The plate's
        // prestress leaves the bars in compression (sigma_sk <= 0): no crack,
        // where a width of -1.1347 mm was printed.
        Case{.what = "522 Mk of 35812 kN m",
             .code = 522, .seed = true,
             .script = "set 1121 7979\nset 1057 999\nset 1122 2\nset 1120 16339\nset 1123 8\nset 1043 3493.9397\n"
                       "set 1017 35811.832\nset 1048 9.999",
             .result = {" Fy=360.MPa; Mk= 35811.83,MG1k=    20.00kN·m", " σsk≤0, 受拉钢筋未受拉, 不出现裂缝"},
             .status = "Mu=43209.83kN·m;不出现裂缝,l/f=40487.1",
             .book = {R"($e=\frac{M_k}{N_0}=\frac{(35811.83)\times10^6}{ 3267494.75}=    10960.0mm$\\[9pt])",
                      R"($f_1=\frac{5M_kl^2}{48B_l}=\frac{5\times35811.83\times10^6\times  6000^2}{48\times271823.281\times10^{12}}=    0.494mm$\\[9pt])"}},
        // 522, a random member: the defaults' beam (a 40) 2112 deep (h0 2072),
        // b 680, As 942 (Es 200000), a plate of 100 mm2 (Ef 150000), l 64511,
        // a draw-in of 4, Mk 60 kN m: the plate keeps N0 = (1610.00 - 82.56) x
        // 100 = 152743.6 N; e = 60e6 / 152743.6 = 392.8 mm,
        //   beta_f = 1.08 (1 + 1.15 x 40 / 2072) x 150000 x 100 / (200000 x 942) = 0.088,
        //   z = [0.87 x 1.088 - 0.12 (2072 / 392.8)^2] x 2072 = (0.947 - 3.339) x 2072
        //     = -4956.8 mm: no lever arm. The prestress's eccentricity is small
        //   beside h0, the section is in compression, the bars not in tension: no
        //   crack (the bar stress is not formed with it).
        // (Its compression flange is narrower than the web: refused at "计算",
        // nothing calculated. Its cover Cs, 56 when drawn, is taken 30, below
        // the bars' centroid a = 40, so that the flange is its one fault.)
        Case{.what = "522 a lever arm below zero",
             .code = 522,
             .script = "choose 1036 4\nset 1120 64511\nset 1123 4\nset 1090 30\nset 1089 20\nset 1046 5.80\n"
                       "set 1121 2112\nset 1042 680\nset 1122 458",
             .result = {"输入数据有误，或超出软件能力！"},
             .status = "输入数据有误，或超出软件能力！",
             .refused = "b'f应大于b或为0！"},
        // 522, the seed (T beam 250 wide, b'f 800, h'f 120, a 40, C30: fc
        // 14.3, bars 360) 300 deep (h0 260) with As = 3500 mm2:
        //   x = 360 x 3500 / (14.3 x 800) = 1260000 / 11440 = 110.14 mm <= h'f,
        //   xi_b = 0.8 / (1 + 360 / 660) = 0.518, 0.8 xi_b h0 = 0.8 x 0.5176
        //   x 260 = 107.7 mm < x:
        // by GB50608-2020 5.2.3 the beam is not to be strengthened in flexure,
        // as with a zone reaching into the web (it went on with the zone in
        // the flange held to no limit).
        Case{.what = "522 zone in the flange beyond 0.8 xi_b h0",
             .code = 522, .seed = true,
             .script = "set 1121 300\nset 1007 3500",
             .result = {" x0=fy(As-A\"s)/(α1×Fc×b\"f)= 110.14mm; 中和轴在翼缘内",
                        " 按照《纤维增强复合材料工程应用技术标准》GB50608第5.2.3条，不宜进行抗弯加固。"},
             .status = "ξ>0.8ξb按照GB50608-2020第5.2.3条，不宜进行抗弯加固。",
             .book = {R"($x_0>0.8\xi_bh_0=0.8\times0.518\times 260mm=  107.7mm$\\[9pt])"},
             .absent = "Mu0"},
        // 601, seismic (class C), a beam 1000 x 9000, a 40 (h0 8960), C18
        // (fc 8.64), bars 270, As 60000, M0k 12000 and M 50000 kN m:
        //   x = 270 x 60000 / (8.64 x 1000) = 1875.0 mm,
        //   Mu0 = 270 x 60000 x (8960 - 937.5) = 129964.5 kN m,
        //   Mu0E = 129964.5 / 0.75 = 173286.0 kN m >= M: no strengthening;
        // M0k and both capacities printed in full beyond their F7.2 and F8.2.
        Case{.what = "601 M0k of 12000 and a capacity of 173286 kN m",
             .code = 601,
             .script = "check 1060 1\nchoose 1040 3\nset 1042 1000\nset 1089 9000\nset 1007 60000\nset 1017 12000\n"
                       "set 1019 50000",
             .result = {" 原梁能承担弯矩 Mu0=    129964.5kN·m", " 原梁抗震受弯承载力 Mu0E=Mu0/γRa=129964.50/0.75=173286.00kN·m"},
             .status = "原梁抗震受弯承载力≥作用的抗震弯矩值，不必加固！",
             .book = {R"(\> 考虑二次受力,\ 作用在原截面上的弯矩标准值$ M_{0k}=12000.00kN\bullet m$\\)",
                      R"(原梁抗震受弯承载力$M_{u0E}=M_{u0}/\gamma_{Ra}=129964.50/0.75=173286.00kN\bullet m$\\[9pt])"}},
        // 601, the defaults (200 x 300, a 40, h0 260, C18, bars 270, Es
        // 210000) with As 1 mm2, M0k 1000 and M 0.09 kN m (Mu0 0.07):
        //   rho_te = 1 / (0.5 x 200 x 300) = 0.00003, alpha_rw = 0.75,
        //   eps_f0 = 0.75 x 1000e6 / (210000 x 1 x 260) = 13.736: a strain of
        //   1374 %, beyond the method.
        Case{.what = "601 initial strain of 13.7",
             .code = 601,
             .script = "set 1007 1\nset 1017 1000\nset 1019 0.09",
             .result = {" 错误！初始应变εf0=13.7363，超出输出范围，无法计算！"},
             .status = "错误！初始应变εf0=13.7363，超出输出范围，无法计算！",
             .book = {R"(查GB50367-2013表13.2.4,\ 得$\alpha_{rw}=0.750$\\[9pt])",
                      R"(错误！初始应变$\varepsilon_{f0}$=13.7363，超出输出范围，无法计算！\\[9pt])"}},
        // 601, the defaults with As 1 mm2 and M 0.09 kN m (Mu0 0.07), no M0k:
        // the mesh's compression zone x = 0.19 mm (printed 0.2) gives
        //   psi_rw = (0.8 x 0.0033 x 300 / 0.1945 - 0.0033) / (1050 / 120000)
        //          = 4.0686 / 0.00875 = 465.0 (beyond F7.4), taken as 1.0.
        Case{.what = "601 strain factor of 465 taken as 1",
             .code = 601,
             .script = "set 1007 1\nset 1019 0.09",
             .result = {" ψrw=(0.8εcu×IH/X-εcu-εrw0)/(Frw/Erw)=464.9739", " 取ψrw=1.0"},
             .status = "Arw=[Fc0×b×x-Fy(As-A\"s)]/(ηr1×ψrw×Frw)=0.06mm^2",
             .book = {R"($\psi_{rw}=\frac{0.8\epsilon_{cu}h/x-\epsilon_{cu}-\epsilon_{rw,0}}{f_{rw}/E_{rw}}=\frac{0.8\times0.0033\times 300/    0.2-0.0033-0.00000}{1050./ 120000.}=464.9739$\\[9pt])",
                      R"(取$\psi_{rw}=1.0$\\[9pt])"}},
        // 604, the seed's beam 130 deep (a 35, h0 95) under a concentrated
        // load 99999 mm from the support:
        //   lambda = 99999 / 95 = 1052.62 (beyond F6.2) > 3, taken as 3.
        Case{.what = "604 shear span ratio of 1052.62",
             .code = 604, .seed = true,
             .script = "check 1060 1\nset 1119 130\nset 1059 99999",
             .result = {" a/h0=99999/  95=1052.62, λ=   3.00; Vc=   21.3kN; Vb=   0.00kN", " λ=   3.00; Vc=   21.3 kN"},
             .status = "Vu=min([V],Vb0+Vbr)=69.92kN",
             .book = {R"($\frac{a}{h_0}=\frac{99999}{  95}=1052.62\geq3$,\ 取$\lambda=3$\\[9pt])"}},
        // 604, the seed's beam 9000 x 7500 (a 50, h0 7450; C18 fc 8.64) with a
        // mesh of Arw/srw 90 mm; the limit on the beam's own section
        // (GB50367-2013 13.3.2, hw/b = 0.83):
        //   [V] = 0.25 x 1.00 x 8.64 x 9000 x 7450 = 144828.0 kN (144827.98 in
        //   single precision),
        //   Vbr = 1.00 x 525 x 90 x 7500 = 354375.0 kN,
        //   Vb0 = 48061.44 + 270 x 100.6 x 7450 / 100 = 50085.01 kN (the seed's
        //   stirrups counted at 8 mm in a beam deeper than 800 mm, as the
        //   existing beam's kernel counts them),
        //   Vu = Vb0 + Vbr = 50085.01 + 354375.00 = 404460.0 kN > [V]: Vu = [V], the
        // limit printed in full beyond F8.2.
        Case{.what = "604 section limit of 144828 kN",
             .code = 604, .seed = true,
             .script = "set 1057 9000\nset 1119 7500\nset 1042 50\nset 1007 90",
             .result = {" Vbr=ψvb×Frw×hrw×Arw/Srw=354375.00kN", " 取Vu=min([V],Vb0+Vbr)=   144827.98kN"},
             .status = "Vu=min([V],Vb0+Vbr)=144827.98kN",
             .book = {R"($V_u=V_{b0}+V_{br}=50085.01+354375.00=404460.03kN$\\[9pt])",
                      R"($V_u>[V]=144827.98kN$,\ 取$V_u=[V]$\\[9pt])"}}));

TEST(PrintableResultsG5, AFieldTakesNoMoreThanItsRecordsPrint) {
  using Refused = qov::e2e::RefusedInput;
  const Refused cases[] = {
      // 521: the corner radius printed I3 where the faces are built out
      // into arcs (up to 999 mm).
      {521, 1089, "1000", "输入框“倒角半径r”中的1000超出允许范围（整数0～999），请改正！"},
  };
  for (const Refused& c : cases) qov::e2e::expect_refused(c);
}

}  // namespace
