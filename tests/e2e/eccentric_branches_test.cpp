// The branches of the eccentric-compression clauses beside their main
// formula, end to end, one table over the column types: for each type a
// member whose depth falls below 2a' and one whose depth passes xi_b h0
// where the type has that branch, each showing the record of the branch
// taken, and the members of the defects these branches mend: a compression zone shallower than twice the
// compression bars' cover (GB50010-2010 6.2.17 about the compression bars,
// e' = ei - h/2 + a') and one deeper than xi_b h0 (small eccentricity, the
// far bars below yield by 6.2.8 or plane sections). Each case types a member
// into the type's dialog, presses "计算" and finds the record of the branch
// taken in the result file and the book, and the value worked out by hand in
// the comment above it; every book is typeset.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/e2e_support.h"
#include "e2e/printable_case.h"

namespace {

using Case = qov::e2e::PrintableCase;

// Members an engineer meets, one per defect that the branch mends.
class EccentricBranchMembers : public ::testing::TestWithParam<Case> {};

TEST_P(EccentricBranchMembers, TakeTheClauseBranch) {
  qov::e2e::expect_printable(GetParam(), "e2e-eccentric-branches");
}

INSTANTIATE_TEST_SUITE_P(
    Members, EccentricBranchMembers,
    ::testing::Values(
        // 116: 400 x 500 C30 enlarged on its tension side to h1 = 600, a = a'1
        // = 40, d = 140 (h0 = 560, h01 = 460), As0 = A's0 = 1520 HRB400,
        // N = 1800 kN, Mm = 450, Mn = 225 (lc 4000: no second order):
        // e0 = 250, ei = 270, e = 270 + 560 - 300 = 530.
        //   alpha_s = (954e6 - 360 x 1520 x 420) / (14.3 x 400 x 560^2)
        //           = (954e6 - 229.82e6) / 1793.79e6 = 0.404,
        //   xi = 1 - sqrt(1 - 0.807) = 0.561 > xi_b = 0.518: small eccentricity
        //   (the existing tension bars do not yield).
        // GB50367-2013 5.4.2 about the new bars, sigma_s0 = 660 (0.8 x 460/x - 1):
        //   954e6 = 5720 x (560 - x/2) + 360 x 1520 x 520 - sigma_s0 x 1520 x 100
        //   x = 294.1, sigma_s0 = 165.9, sigma_s = 660 (0.8 x 560/294.1 - 1) = 345.4
        //   As = (5720 x 294.1 + 547200 - 165.9 x 1520 - 1.8e6) / (0.9 x 345.4)
        //      = 177284 / 310.9 = 570.3 mm2 (the program said "不必加固").
        Case{.what = "116 xi above xi_b",
             .code = 116,
             .script = "set 1089 400\nset 1119 500\nset 1042 40\nset 1057 600\nset 1059 140\n"
                       "choose 1035 14\nchoose 1036 2\nchoose 1037 2\nset 1017 1800\nset 1019 450\n"
                       "set 1021 225\nset 1007 1520\nset 1086 4000",
             .result = {" 按大偏心受压算得ξ= 0.561>ξb= 0.518, 小偏心受压, 远侧钢筋应力按GB50367-2013式(5.4.2-3)、(5.4.2-4)",
                        " 小偏心受压, 解得x=  294.1mm; σs0=  165.9MPa; σs=  345.4MPa",
                        " x= 294.1mm, 算得As=       570.3mm^2"},
             .status = "x=294.1mm, 算得As=570.3mm^2",
             .book = {R"(按大偏心受压算得$\xi= 0.561>\xi_b= 0.518$,\ 小偏心受压,\ 远侧钢筋应力按GB50367-2013式(5.4.2-3)、(5.4.2-4)\\[9pt])",
                      R"(解得$x=  294.1mm,\ \sigma_{s0}=  165.9MPa,\ \sigma_s=  345.4MPa$\\[9pt])"},
             .absent = "不必加固"},
        // 204: existing 400 x 500 C25 (fc 11.9), HRB400, As = A's = 1256, a = a'
        // = 40 (h0 460), lc 3000, N = 1350 kN, Mm = Mn = 342 kN m; C30
        // replacement. e0 = 253.33, ea = 20, Cm = 1, eta_ns = 1 + 36 /
        // (1300 x 273.33 / 460) = 1.047: ei = Cm eta_ns e0 + ea = 285.1 (the
        // status line said "ei=e0+ea=273.3"), e = 285.1 + 250 - 40 = 495.1.
        // The first depth xi = 0.542 > xi_b = 0.8 / (1 + 360/660) = 0.5176:
        // small eccentricity, GB50010-2010 6.2.17 with sigma_s of (6.2.8-3):
        //   4760 x (460 - x/2 - 495.1) + 452160 x (420 - 495.1)
        //   + sigma_s x 1256 x 495.1 = 0, sigma_s = 360 (x/460 - 0.8)/(0.5176 - 0.8)
        //   x = 243.1, sigma_s = 346.2, Nu0 = 4760 x 243.1 + 452160 - 346.2 x 1256
        //   = 1174.5 kN < 1350 (1174.8 with xi_b rounded to 0.518; the program
        //   took +f'y A's e' and h for h0 and gave 1454.11, "不必加固").
        // Replaced with C30 the zone x = 224.93 <= xi_b h0 carries 14.3 x 400 x
        // 224.93 = 1286.6 kN < 1350: the replacement concrete is too weak.
        Case{.what = "204 existing column in small eccentricity",
             .code = 204,
             .script = "set 1086 400\nset 1089 500\nset 1057 3000\nset 1042 40\nchoose 1035 17\nchoose 1036 2\n"
                       "set 1017 1256\nset 1019 1256\nset 1015 1350\nset 1021 342\nset 1023 342\nchoose 1037 3",
             .result = {" Cm=1.000; ηns= 1.047; ea=  20.0mm; ei=Cmηns×e0+ea= 285.1mm",
                        " 按大偏心受压算得ξ= 0.542>ξb= 0.518, 小偏心受压, 远侧钢筋应力按GB50010-2010式(6.2.8-3)",
                        " 小偏心受压, x=   243.10mm; σs=  346.2MPa; Nu=     1174.51kN",
                        " x=   243.10mm;原柱承载力Nu0=     1174.51kN",
                        " 置换深度hn=x=   224.93mm; Nu=     1286.60kN"},
             .book = {R"(按大偏心受压算得$\xi= 0.542>\xi_b= 0.518$,\ 小偏心受压,\ 远侧钢筋应力按GB50010-2010式(6.2.8-3)\\[9pt])",
                      R"(解得$x=  243.1mm$,\ $\xi=x/h_0=0.5285$,\ $\beta_1=0.80$,\ $\xi_b=0.5176$\\[9pt])",
                      R"($\sigma_s=f_y\frac{\xi-\beta_1}{\xi_b-\beta_1}=360.\times\frac{0.5285-0.80}{0.5176-0.80}= 346.2MPa$\\[9pt])"},
             .absent = "不必加固"},
        // 112: 400 x 400 C30 (fc0 14.3) jacketed to 600 x 600 with C35 (fc
        // 16.7), d = 135, a = 40 (h0 560, h01 465, s 95), As0 = A's0 = 1256
        // HRB400, the As = A's = 1475.8 that 110 designs for N = 800 kN at
        // e0 = 600 (1475.7, rounded up; lc 4000, Mn/Mm 1): fcc = 0.5 (14.3 +
        // 0.9 x 16.7) = 14.665, e = 1022.2. The first cubic's root puts both
        // far layers beyond yield (GB50367-2013 5.4.2 holds them at 360), and
        // with x < 2d' = 270 the existing near bars are below yield
        // (GB50010-2010 6.2.14): every layer by plane sections, the moments
        // about the load line (462.2 beyond the face),
        //   8799 x (462.2 + x/2) + 0.9 x 360 x 1475.8 x 502.2
        //   + s's0 x 1256 x 597.2 - 360 x 1256 x 927.2 - 0.9 x 360 x 1475.8 x 1022.2 = 0,
        //   s's0 = 660 (1 - 0.8 x 135/x): x = 127.7, s's0 = 102.0,
        //   Nu = 8799 x 127.7 + 102.0 x 1256 - 360 x 1256 = 800.0 kN, the
        //   design's load (the existing near bars at f'y0 gave x = 90.9 and
        //   800.05 kN with the 1525.1 that 110 then asked).
        Case{.what = "112 far bars held at yield: the check gives 110's load back",
             .code = 112,
             .script = "set 1086 400\nset 1089 400\nset 1119 600\nset 1090 600\nset 1057 135\nset 1059 40\n"
                       "set 1042 4000\nchoose 1035 14\nchoose 1036 4\nchoose 1039 2\nchoose 1052 2\nset 1007 1256\n"
                       "set 1015 1256\nset 1023 1475.8\nset 1043 1475.8\nset 1017 600\nset 1019 1",
             .result = {" 远侧钢筋应力超过其强度, 按GB50367-2013第5.4.2条取σs≤fy、σs0≤fy0, 重求x",
                        " 重新求得x=  127.7mm; σ\"s= 360.0, σ\"s0= 102.0, σs0= 360.0, σs= 360.0N/mm^2",
                        " x=  127.7mm, Nu=      800.03kN"},
             .status = "x=127.7mm, Nu=800.03kN"},
        // 112, the same column with 1256 mm2 of new bars a face, e0 = 5 mm and
        // lc 9000: perpendicular to the bending plane (GB50010-2010 6.2.17)
        // lc/b = 9000/600 = 15, phi = 0.895 (6.2.15); GB50367-2013 (5.3.1):
        //   Nu_perp = 0.9 x 0.895 x [14.3 x 160000 + 360 x 2512
        //             + 0.8 x (16.7 x 200000 + 360 x 2512)] = 5306.45 kN,
        // below the in-plane capacity (6165.16 kN with zeta_c of the
        // eccentricity form; zeta_c is now 0.5 fc A / N at N = Nu = 5306.45
        // kN, found with it, and the in-plane depth x = 547.3 mm): it governs.
        Case{.what = "112 axial check perpendicular to the bending plane",
             .code = 112,
             .script = "set 1086 400\nset 1089 400\nset 1119 600\nset 1090 600\nset 1057 135\nset 1059 40\n"
                       "set 1042 9000\nchoose 1035 14\nchoose 1036 4\nchoose 1039 2\nchoose 1052 2\nset 1007 1256\n"
                       "set 1015 1256\nset 1023 1256\nset 1043 1256\nset 1017 5\nset 1019 1",
             .result = {" 垂直于弯矩作用平面: l0/b= 15.00; φ=0.8950; Nu⊥=0.9φ[Fc0×Ac0+Fy0×As0+0.8Fc×Ac+0.8Fy×As]=     5306.45kN",
                        " Nu⊥<Nu, 取Nu=Nu⊥=     5306.45kN"},
             .status = "x=547.3mm, Nu=5306.45kN"},
        // 111: 400 x 400 C25 jacketed to 600 x 600 with C35, d = 140, a = 40,
        // As0 = A's0 = 1256 HRB335, new far bars 1256 HRB400, lc 4000, N =
        // 4000, Mm = 400, Mn = 320: e = 380. The cubic's C with the existing
        // far bars' term negative (they pull, 100 mm nearer the load):
        //   C = 379.59e6 - 165.79e6 = 213.80e6, root x = 405.0 (405.1),
        //   sigma_s = 70, sigma_s0 = -60 (elastic),
        //   A's = (1520.0 - 1169.7 - 158.3 - 7.6)e6 / (0.9 x 360 x 520) = 1094 mm2
        // (1419.2 with the wrong sign); the scan's root to 0.2 mm refined,
        // x = 405.0 (sigma_s 70.1, sigma_s0 -60.3): A's = 1094.7.
        Case{.what = "111 cubic with the far bars' sign",
             .code = 111,
             .script = "set 1086 400\nset 1089 400\nset 1119 600\nset 1090 600\nset 1057 140\nset 1059 40\n"
                       "set 1042 4000\nchoose 1035 13\nchoose 1036 4\nchoose 1039 1\nchoose 1052 2\nset 1007 1256\n"
                       "set 1015 1256\nset 1023 1256\nset 1017 4000\nset 1019 400\nset 1021 320",
             .result = {" x= 405.0mm, A\"s=      1094.7mm^2"},
             .status = "x=405.0mm, A\"s=1094.7mm^2"},
        // 111, the existing near bars below their neutral axis: 400 x 400 C30
        // (fc0 14.3), As0 = A's0 = 1256 HRB400 at d = d' = 135, jacketed to
        // 600 x 600 with C35 (fc 16.7), a = 40 (h0 560, h01 465), lc 4000, new
        // far bars As = 590 HRB400; N = 960, Mm = 480, Mn = 240: e0 = 500,
        // ei = 520, e = 780; fcc = 0.5 (14.3 + 0.9 x 16.7) = 14.665. The
        // cubic's root 220.7 puts the far layers beyond yield (held at 360,
        // GB50367-2013 5.4.2); every layer then by plane sections
        // (GB50010-2010 6.2.14, 6.2.8-1: the existing near bars deeper than
        // x/2 are not at yield). The moments about A's (which has no lever):
        //   8799 x (x/2 - 40) + s's0 x 1256 x 95 - 360 x 1256 x 425
        //   - 0.9 x 360 x 590 x 520 + 960e3 x 260 = 0, s's0 = 660 (1 - 108/x):
        //   x = 130.0, s's0 = 111.8,
        // and A's from the force equation:
        //   A's = [960e3 - 8799 x 130.03 - 111.8 x 1256 + 0.9 x 360 x 590
        //         + 360 x 1256] / (0.9 x 360) = 983.5 mm2
        // (with those bars at 360 the moments gave x = 81.9, then "x < 2a'"
        // by 6.2.17 and A's by detailing: with 720 mm2 the section carries
        // 937.5 kN < 960; with As = 600 it had asked 1337.6 mm2, now 937.1).
        Case{.what = "111 existing near bars below yield: the force equation fixes A's",
             .code = 111,
             .script = "set 1086 400\nset 1089 400\nset 1119 600\nset 1090 600\nset 1057 135\nset 1059 40\n"
                       "set 1042 4000\nchoose 1035 14\nchoose 1036 4\nchoose 1039 2\nchoose 1052 2\nset 1007 1256\n"
                       "set 1015 1256\nset 1023 590\nset 1017 960\nset 1019 480\nset 1021 240\ncheck 1060 0",
             .result = {" 远侧钢筋应力超过其强度, 按GB50367-2013第5.4.2条取σs≤fy、σs0≤fy0, 重求x",
                        " 重新求得x=  130.0mm; σ\"s= 360.0, σ\"s0= 111.8, σs0= 360.0, σs= 360.0N/mm^2",
                        " A\"s=(N-α1×Fcc×b×x-σ\"s0×A\"s0+0.9σs×As+σs0×As0)/(0.9σ\"s)=   983.5mm^2",
                        " x= 130.0mm, A\"s=       983.5mm^2"},
             .status = "x=130.0mm, A\"s=983.5mm^2",
             .book = {R"($\alpha_1f_{cc}bx(x/2-a)+\sigma^,_{s0}A^,_{s0}(d-a)-\sigma_{s0}A_{s0}(h_0-d)-0.9\sigma_sA_s(h_0-a)+N(e-h_0+a)=0$\\[9pt])",
                      R"(重新求得($\sigma^,$受压为正,\ $\sigma$受拉为正)：$x=  130.0mm,\ \sigma^,_s= 360.0,\ \sigma^,_{s0}= 111.8,\ \sigma_{s0}= 360.0,\ \sigma_s= 360.0N/mm^2$\\[9pt])"},
             .absent = "按构造"},
        // 111, the same column under seismic design (class C, gamma_Ra 0.80
        // by the axial ratio 1200e3 / (14.25 x 360000) = 0.234), As = 600, N =
        // 1200, Mm = 600, Mn = 300, times 0.80: 960, 480, 240 (e = 780); the
        // added concrete and bars at 0.85 (JGJ116-2009, reinforced-concrete
        // jackets): fcc = 0.5 (14.3 + 0.85 x 16.7) = 14.25. By plane sections
        // as above: x = 127.6, s's0 = 660 (1 - 108/127.6) = 101.3,
        //   A's = [960e3 - 8548.5 x 127.58 - 101.3 x 1256 + 0.85 x 360 x 600
        //         + 360 x 1256] / (0.85 x 360) = 1234.7 mm2.
        // Every depth printed solves its equation: the program printed
        // "x=    0.0mm" for the held equation (roots 18.8 and 61.2 mm).
        Case{.what = "111 seismic, existing near bars below yield",
             .code = 111,
             .script = "set 1086 400\nset 1089 400\nset 1119 600\nset 1090 600\nset 1057 135\nset 1059 40\n"
                       "set 1042 4000\nchoose 1035 14\nchoose 1036 4\nchoose 1039 2\nchoose 1052 2\nset 1007 1256\n"
                       "set 1015 1256\nset 1023 600\nset 1017 1200\nset 1019 600\nset 1021 300\ncheck 1060 1\n"
                       "choose 1040 3",
             .result = {" 重新求得x=  127.6mm; σ\"s= 360.0, σ\"s0= 101.3, σs0= 360.0, σs= 360.0N/mm^2",
                        " A\"s=(N-α1×Fcc×b×x-σ\"s0×A\"s0+0.85σs×As+σs0×As0)/(0.85σ\"s)=  1234.7mm^2"},
             .status = "x=127.6mm, A\"s=1234.7mm^2",
             .book = {R"(\hspace{3.5em}抗震设计时新增混凝土和钢筋的强度折减系数取0.85(JGJ116-2009第6章钢筋混凝土套加固的规定)\\)"},
             .absent = "x=    0.0mm"},
        // 110, the existing far bars half yielded under a large added area:
        // 450 x 450 (As0 = A's0 = 942 HRB400 at d = 110) jacketed to 600 x 600,
        // a = 40 (h0 560, h01 490), lc 3600, fcc = 12.32; N = 2100, Mm =
        // 1021.3, Mn = 510.65: e0 = 486.3, ei = 506.3, e = 766.3. The
        // quartic's root 282.5 leaves the existing far bars at 255.8 and the
        // added ones beyond yield: every layer by plane sections, the added
        // far bars at 360, the existing far ones at 660 (0.8 x 490/x - 1),
        // the near layers at yield (x >= 2d' = 220), As = A's from
        //   2100e3 = 7392 x + 360 x 942 - sigma_s0 x 942 (the added layers
        //   cancel): x = 274.4, sigma_s0 = 282.9,
        //   As = [2100e3 x 766.33 - 7392 x 274.4 x (560 - 137.2) - 360 x 942 x 450
        //        + 282.9 x 942 x 70] / (0.9 x 360 x 520) = 3669.0 mm2
        // (the program put both far layers at yield in the force equation,
        // x = 284.2, and sigma_s0 = 255.8 in the moment one: 3537.4, which 112
        // finds 1.9 % short).
        Case{.what = "110 existing far bars half yielded",
             .code = 110,
             .script = "set 1086 450\nset 1089 450\nset 1119 600\nset 1090 600\nset 1057 110\nset 1059 40\n"
                       "set 1042 3600\nchoose 1035 8\nchoose 1036 4\nchoose 1039 2\nchoose 1052 2\nset 1007 942\n"
                       "set 1017 2100\nset 1019 1021.3\nset 1021 510.65",
             .result = {" 确定作用力远侧钢筋应力σs= 360.0, σs0= 255.8N/mm^2",
                        " 重新求得x=  274.4mm; σ\"s= 360.0, σ\"s0= 360.0, σs0= 282.9, σs= 360.0N/mm^2",
                        " x= 274.4mm, As=A\"s=      3669.0mm^2"},
             .status = "x=274.4mm, As=A\"s=3669.0mm^2",
             .warnings = {"HRB400及以上钢筋不应用于混凝土强度等级低于C25 ！"}},
        // 109: 400 x 400 C25 (fc0 11.9), 1256 mm2 HRB335, jacketed to 550 x
        // 550 with C30 (fc 14.3) and the 10064.0 mm2 of HRB400 that 108 asks
        // for N = 6000 kN (lc 4500, phi 0.99818 worked as 0.9981), rounded up
        // to 10064.1: all the bars (1256 + 10064.1) / 302500 = 3.74 % > 3 %:
        // each concrete less the bars it holds (GB50010-2010 6.2.15), as 108:
        //   0.9 x 0.9981 x [11.9 x (160000 - 1256) + 300 x 1256 + 0.8 x 14.3 x
        //   (142500 - 10064.1) + 0.8 x 360 x 10064.1] = 6000.02 kN (6116.9 on the
        //   gross areas).
        // All the bars are 3.74 % of the whole section, within the 5 % the
        // design holds them to (GB50010-2010 9.3.1; the new bars alone are
        // 7.06 % of the jacket, which no rule reads): nothing more is said.
        Case{.what = "109 above 3 % of bars gives 108's load back",
             .code = 109,
             .script = "set 1059 400\nset 1086 400\nset 1089 550\nset 1119 550\nchoose 1035 13\nchoose 1040 3\n"
                       "choose 1036 3\nchoose 1051 4\nset 1042 4500\nset 1007 1256\nset 1015 10064.1",
             .result = {" 全部纵筋配筋率ρ=(As0+A\"s)/(Ac0+Ac)=(1256.0+10064.1)/(160000+142500)=3.74% 大于 3%, 截面积扣除钢筋面积再算",
                        " Nu=0.9φ[Fc0×(Ac0-As0)+Fy0×As0+0.8Fc×(Ac-As)+0.8Fy×As]=   6000.0kN"},
             .status = "φ=0.9981; Nu=6000.02kN"},
        // 511: 400 x 600 C30, a = a' = 50 (h0 550), HRB400 As0 = A's0 = 1520,
        // CFRP I (ff 2300) Af = 100, lc 4500, e0 = 4000, Mn/Mm = 0.75:
        // Cm = 0.925, eta_ns = 1 + 56.25 / (1300 x 4020 / 550) = 1.0059,
        // psi Cm eta_ns = 1.3 x 0.930 = 1.210: ei = 1.210 x 4000 + 20 = 4858.5
        // (GB50367-2013 5.4.3, as 510 takes it). The zone x = 55.7 < 2a' = 100:
        // GB50010-2010 6.2.17 about the compression bars,
        //   e' = 4858.5 - 300 + 50 = 4608.5,
        //   Nu = (360 x 1520 x 500 + 2300 x 100 x 550) / 4608.5 = 86.8 kN
        // (the force balance with yielding compression bars gave 108.0 kN;
        // with ei = e0 + ea the same branch gives 106.1 kN).
        Case{.what = "511 x below 2a'",
             .code = 511,
             .script = "set 1086 400\nset 1089 600\nset 1057 50\nchoose 1035 14\nchoose 1036 4\nset 1042 4500\n"
                       "set 1007 1520\nset 1015 4000\nset 1017 100\nset 1019 0.75\nchoose 1051 1",
             .result = {" x=   55.7mm<2a\"= 100mm, 按GB50010-2010第6.2.17条对受压钢筋合力点取矩",
                        " e\"=ei-h/2+a\"= 4858.5-  600/2+ 50= 4608.5mm",
                        " Nu=[Fy0×As0×(h0-a\")+Ff×Af×(h-a\")]/e\"=   86818.N"},
             .status = "x<2a\"=100mm,大偏压, Nu=86.8kN"},
        // 511 with the sheet 510 designs for N = 800 kN, Mm = 420, Mn = 315
        // (400 x 600 C30, a 40, As0 = A's0 = 1256 HRB400, lc 4800, Af = 127.5):
        // e0 = 525, Cm = 0.925, eta_ns = 1.051, psi Cm eta_ns = 1.263,
        //   ei = 1.263 x 525 + 20 = 683.2 (as 510), e = 943.2,
        //   2860 x^2 + 5720 (943.2 - 560) x - [2300 x 127.5 x 983.2
        //   + 360 x 1256 x 520] = 0: x = 191.1,
        //   Nu = 14.3 x 400 x 191.1 - 2300 x 127.5 = 800.0 kN, the design's load
        // (without psi: 1041.9 kN).
        Case{.what = "511 gives 510's load back",
             .code = 511,
             .script = "set 1086 400\nset 1089 600\nset 1057 40\nchoose 1035 14\nchoose 1036 4\nset 1042 4800\n"
                       "set 1007 1256\nset 1015 525\nset 1017 127.5\nset 1019 0.75\nchoose 1051 1",
             .result = {" 偏心距 e=ei+h/2-a=    683.2+ 600/2-  40=    943.2mm",
                        " x=[-B1+√(B1^2-4C1)]/2=  191.1mm"},
             .status = "x=191.1mm,大偏压, Nu=  800.0kN"},
        // 515: 400 x 500 C30, a = a' = 40 (h0 460), HRB400 As = A's = 1256,
        // CFS3000 0.334 mm with arcs, lc 3600, N = 1400 kN. The existing
        // column: Nb = 1362 kN < N, small eccentricity, Mu0 = 337.47. Wrapped:
        // fcc = 15.24, alpha1 = 0.957, beta1 = 0.9, xi_b = 0.700 (the
        // confinement deepens it), Nb = 0.957 x 15.24 x 400 x 0.700 x 460 =
        // 1877 kN >= N: large eccentricity (GB50010-2010 6.2.17 with fcc):
        //   x = 1400000 / (0.957 x 15.24 x 400) = 240.0 (2a' = 80 < x)
        //   e = (1400000 x 340.0 + 452160 x 420) / 1400000 = 475.6,
        //   ei = 475.6 - 250 + 40 = 265.6, e0 = 245.6, Mu = 343.87 kN m
        // (the small-eccentricity equations gave sigma_s = 535 MPa and 387.78).
        Case{.what = "515 confinement puts the section in large eccentricity",
             .code = 515,
             .script = "set 1042 400\nset 1057 500\nset 1059 40\nset 1086 3600\nchoose 1035 14\nchoose 1036 4\n"
                       "set 1007 1400\nchoose 1040 2\nset 1017 1256\nset 1089 50\nchoose 1037 2\nset 1019 0.334\n"
                       "choose 1039 1",
             .result = {" N≤Nb=α1×Fcc×ξb×b×h0=   1877.3kN, 大偏心受压(GB50010-2010第6.2.17条)",
                        " x=  240.05mm; e=  475.62mm; e0=  245.62mm; Mu=      343.87 kN-m"},
             .status = "柱加固前Mu0=   337.47; 加固后Mu=   343.87kN·m"},
        // 117: 400 x 500 C30 with a 150 mm layer of C35 on its compression
        // side, new HRB400 bars at a' = 40, the existing ones (1256 a face,
        // HRB400) at d' = 190 below the new face, a = 40 (h1 650, h0 610), lc
        // 4000, N = 1600, Mm = 500, Mn = 400: ei = 334.2, e = 619.2, fcc =
        // (14.3 + 0.9 x 16.7)/2 = 14.665. The existing compression bars by
        // plane sections (GB50010-2010 6.2.8; the rule taken here, the bars
        // lying deep below the new face), sigma's0 = 660 (1 - 0.8 x 190/x):
        //   5866 x (x/2 - 40) + 1.6e6 x 49.2 + sigma's0 x 1256 x 150
        //   - 360 x 1256 x 570 = 0: x = 253.7, sigma's0 = 264.5 MPa,
        //   A's = (1.6e6 - 5866 x 253.7 - 264.5 x 1256 + 360 x 1256) / 324 = 715.5
        // (the bars at 360 MPa gave x = 238.8 and 614.5 mm2, 14 % short).
        Case{.what = "117 existing compression bars below yield",
             .code = 117,
             .script = "set 1089 400\nset 1119 500\nset 1042 40\nset 1057 650\nset 1059 190\nchoose 1035 14\n"
                       "choose 1039 4\nchoose 1036 2\nchoose 1037 2\nset 1017 1600\nset 1019 500\nset 1021 400\n"
                       "set 1007 1256\nset 1086 4000",
             .result = {" x=  253.7mm; σ\"s0=  264.5MPa; σs0=  360.0MPa",
                        " x= 253.7mm, 算得A\"s=       715.5mm^2"},
             .status = "x=253.7mm, 算得A\"s=715.5mm^2",
             .book = {R"($Ne=\alpha_1f_{cc}bx(h_0-x/2)+0.9f^,_{y}A^,_{s}(h_0-a^,)+\sigma^,_{s0}A^,_{s0}(h_0-d^,)$\\[9pt])"}},
        // 117, the same column under N = 300, Mm = 500 (Mn 400): e0 = 1666.7,
        // ei = 1666.7 + 650/30 = 1688.3, about the new compression bars
        // (GB50010-2010 6.2.17, 6.2.14) e' = 1688.3 - 325 + 40 = 1403.3,
        // N e' = 300 x 1403.3 = 421.00 kN*m. Even a vanishing zone leaves it
        // unbalanced: both existing layers yield in tension,
        //   Mu' = 360 x 1256 x (610 - 40) + 360 x 1256 x (190 - 40)
        //       = 257.73 + 67.82 = 325.56 < 421.00 kN*m:
        // the tension side is short, a compression-side layer cannot
        // strengthen this column (it asked A's = 3716.9 mm2 at "x = 0.0").
        Case{.what = "117 no zone below 2a' of the new bars",
             .code = 117,
             .script = "set 1089 400\nset 1119 500\nset 1042 40\nset 1057 650\nset 1059 190\nchoose 1035 14\n"
                       "choose 1039 4\nchoose 1036 2\nchoose 1037 2\nset 1017 300\nset 1019 500\nset 1021 400\n"
                       "set 1007 1256\nset 1086 4000",
             .result = {" x≤0<2a\"=  80mm, 按GB50010-2010第6.2.17条对受压钢筋合力点取矩",
                        " e\"=ei-h1/2+a\"= 1688.3-  650/2+ 40= 1403.3mm",
                        " σ\"s0= -360.0MPa; σs0=  360.0MPa(平截面假定)",
                        " Mu\"=σs0×As0×(h0-a\")-σ\"s0×A\"s0×(d\"-a\")=   325.56kN·m; N×e\"=   421.00kN·m",
                        " x<2a'=80mm, N×e\">Mu\", 原受拉钢筋不足, 受压侧增大截面不能加固此柱, 应加固受拉侧！"},
             .status = "x<2a'=80mm, N×e\">Mu\", 原受拉钢筋不足, 受压侧增大截面不能加固此柱, 应加固受拉侧！",
             .book = {R"($x\leq0<2a^,=  80mm$,\ 按GB50010-2010第6.2.17条对受压钢筋合力点取矩\\[9pt])",
                      R"(\indent$=  360.0\times   1256.0\times( 610- 40)-( -360.0)\times   1256.0\times(190- 40)=   325.56kN\bullet m$\\[9pt])",
                      R"($Ne^,>M^,_u$,\ 原受拉钢筋不足, 受压侧增大截面不能加固此柱, 应加固受拉侧！\\[9pt])"},
             .absent = "算得A\"s"},
        // 117 with a 60 mm layer (h1 560, h0 520, d' = 100), N = 300, Mm = 296
        // (Mn 200): e0 = 986.7, ei = 1006.7, e' = 1006.7 - 280 + 40 = 766.7,
        // N e' = 230.00 kN*m. The two equilibria (alpha1 fcc b = 5866), the
        // existing compression bars by plane sections sigma's0 = 660 (1 - 0.8 x
        // 100/x):
        //   5866 x (x/2 - 40) + 230.0e6 + sigma's0 x 1256 x 60
        //   - 360 x 1256 x 480 = 0: x = 66.3 < 2a' = 80, sigma's0 = -136.6
        //   (in tension). About the new compression bars:
        //   Mu' = 360 x 1256 x 480 + 136.6 x 1256 x 60 = 217.04 + 10.29
        //       = 227.33 < 230.00 kN*m
        // (short by the concrete's moment about the new bars, 5866 x 66.3 x
        // (40 - 33.2) = 2.67 kN*m, which the clause leaves out; it asked
        // A's = 1651.2 mm2 of bars that do not yield).
        Case{.what = "117 depth below 2a' of the new bars",
             .code = 117,
             .script = "set 1089 400\nset 1119 500\nset 1042 40\nset 1057 560\nset 1059 100\nchoose 1035 14\n"
                       "choose 1039 4\nchoose 1036 2\nchoose 1037 2\nset 1017 300\nset 1019 296\nset 1021 200\n"
                       "set 1007 1256\nset 1086 4000",
             .result = {" x=   66.3mm<2a\"=  80mm, 按GB50010-2010第6.2.17条对受压钢筋合力点取矩",
                        " σ\"s0= -136.6MPa; σs0=  360.0MPa(平截面假定)",
                        " Mu\"=σs0×As0×(h0-a\")-σ\"s0×A\"s0×(d\"-a\")=   227.33kN·m; N×e\"=   230.00kN·m"},
             .status = "x=66.3<2a'=80mm, N×e\">Mu\", 原受拉钢筋不足, 受压侧增大截面不能加固此柱, 应加固受拉侧！",
             .absent = "算得A\"s"},
        // 120: D 400 C20 (2036 mm2 HRB335) in a ring to D 600 of C30 (fc 14.3,
        // A = 157080) with HRB400 at 40 (rs = 260), lc 4000, N = 3500, Mm =
        // 150, Mn = 90: the existing circle under N1 = 1308.03 kN carries
        // emax = 47.5, Cm eta_ns = 0.880 x 1.095 = 0.963 < 1 (GB50010-2010
        // 6.2.4: M not below M2): e2max = 27.5, M2max = 35.92, the ring's
        // Mm = 150 - 35.92 = 114.08; its share N2 = 2192.0 kN at e0 = 52.0,
        // Cm = 0.7 + 0.3 x 90/114.08 = 0.937, Cm eta_ns = 1.064: ei = 1.064 x
        // 52.0 + 20 = 75.4 (e = 0.290; by eta_ns alone ei was 80.6),
        // n = 2192.0e3 / (0.9 x 14.3 x 157080) = 1.0843. n1(0.55) < n: alpha
        // beyond 0.55, GB50010-2010 E.0.3 with alpha_t nil above 2/3, over
        // 0.9 alpha1 fc A (the new concrete and bars alike at 0.9): (E.0.3-1)
        // 1.0843 = alpha (1 + s); (E.0.3-2) over 0.9 alpha1 fc A rs / pi, the
        // concrete's resultant at the mean radius (r1 + r2)/2 = 250, kappa =
        // 250/260 = 0.962:
        //   1.0843 pi 0.290 = 0.962 sin(pi alpha) + s sin(pi alpha):
        //   alpha = 0.7517, s1 = (1.0843 - 0.7517)/0.7517 = 0.4425 (0.44251
        //   in full, printed to the four places As2 needs; it was rounded up
        //   to 0.4426), As2 = 0.44251 x 14.3 x 157080 / 360 = 2761.1 mm2
        // (2946.6 at ei = 80.6; the program had advised an axial design, 954
        // mm2, the moment left out).
        Case{.what = "120 ring solved on to alpha = 1",
             .code = 120,
             .script = "set 1042 400\nset 1057 40\nset 1059 4000\nchoose 1035 12\nchoose 1036 3\nset 1015 3500\n"
                       "set 1019 150\nset 1021 90\nset 1017 2036\nset 1086 600\nset 1089 40\nchoose 1037 3\n"
                       "choose 1039 4\nchoose 1040 1\ncheck 1060 0",
             .result = {" 按GB50010-2010式(E.0.3-2), 混凝土合力位于平均半径: κ=(r1+r2)/(2rs)=(  200.0+  300.0)/(2×  260.0)= 0.9615",
                        " α=0.55时抗力不足", " 按GB50010-2010附录E.0.3在0~1之间重新求α(α>2/3时取αt=0)",
                        " 解出α= 0.752, αt= 0.000, s1=(n-α)/(α-αt)= 0.4425",
                        " As2=s1×Fc2×A2/Fy2= 0.4425×14.30× 157080.0/360.0=   2761.1mm^2"},
             .absent = "建议使用轴心受压计算"},
        // 116 (the branch below 2a'): 400 x 600 C30 enlarged to h1 = 650, a =
        // a'1 = 40, d = 90 (h0 610, h01 560), As0 = A's0 = 1256 HRB400, lc
        // 3000, N = 1000, Mm = 150, Mn = 120: e0 = 150, ei = 171.67, e = 456.67,
        //   alpha_s = (456.67e6 - 360 x 1256 x 520) / (14.3 x 400 x 610^2) = 0.1041,
        //   x = 0.110 x 610 = 67.2 < 2a'1 = 80: about the compression bars,
        //   e' = 171.67 - 325 + 40 = -113.3, As = [N e' - 360 x 1256 x 520]
        //   / (0.9 x 360 x 570) < 0: the column suffices.
        Case{.what = "116 x below 2a'",
             .code = 116,
             .script = "set 1089 400\nset 1119 600\nset 1042 40\nset 1057 650\nset 1059 90\nchoose 1035 14\n"
                       "choose 1036 2\nchoose 1037 2\nset 1017 1000\nset 1019 150\nset 1021 120\nset 1007 1256\n"
                       "set 1086 3000",
             .result = {" x=   67.2mm<2a\"1=  80mm, 按GB50010-2010第6.2.17条对受压钢筋合力点取矩",
                        " e\"=ei-h1/2+a\"1=  171.7-  650/2+ 40= -113.3mm"},
             .status = "算得As<0, 原柱Mu0=427.71kN·m≥Mm=150.00kN·m,承载力足够，不必加固。"},
        // 110, the existing near bars at the neutral axis: the column of 112
        // above (600 x 600, fcc 14.665, a 40, d 135, As0 = A's0 = 1256) under
        // N = 500 kN, Mm = Mn = 300: e0 = 600, ei = 762.2, e = 1022.2. With the
        // existing near bars at f'y0 the far bars yield and x = 500000 / 8799 =
        // 56.8 < 2a' = 80 (the moments about the added compression bars gave
        // 349.9 mm2); but the existing near bars, 135 below the face, are
        // nowhere near yield: every layer by plane sections (GB50010-2010
        // 6.2.14, 6.2.8-1), both equilibria with As = A's,
        //   500000 = 8799 x + s's0 x 1256 (the far layers at 360 cancel the
        //   added near ones at 360), s's0 = 660 (1 - 108/x): x = 108.1, s's0 = 0.7,
        //   As = [500000 x 1022.2 - 8799 x 108.1 x (560 - 54.05) - 0.7 x 1256 x 425
        //        + 360 x 1256 x 95] / (0.9 x 360 x 520) = 429.7 mm2
        // (349.9 carried 476.9 kN, 4.6 % short); with the existing bars of
        // the face, 1256, above its least area 0.2 % x 600 x 600 = 720 mm2
        // (GB50010-2010 8.5.1), and above two bars of 12 mm: the strength's area.
        Case{.what = "110 existing near bars at the neutral axis",
             .code = 110,
             .script = "set 1086 400\nset 1089 400\nset 1119 600\nset 1090 600\nset 1057 135\nset 1059 40\n"
                       "set 1042 4000\nchoose 1035 14\nchoose 1036 4\nchoose 1039 2\nchoose 1052 2\nset 1007 1256\n"
                       "set 1017 500\nset 1019 300\nset 1021 300",
             .result = {" 重新求得x=  108.1mm; σ\"s= 360.0, σ\"s0=   0.7, σs0= 360.0, σs= 360.0N/mm^2",
                        " As=A\"s=[N×e-α1×Fcc×b×x(h0-x/2)-σ\"s0×A\"s0(h0-d\")+σs0×As0(d-a)]/[0.9σ\"s(h0-a\")]=    429.7mm^2"},
             .status = "x=108.1mm, As=A\"s=429.7mm^2"},
        // 403: 400 x 500 C30, a = a' = 40 (h01 460), As0 = A's0 = 942 HRB400,
        // angles Q235 (fa 215) at aa = 12, lc 4000, N = 300, Mm = 345, Mn =
        // 172.5: e0 = 1150, ei = 1170, x = 300000 / (14.3 x 400) = 52.4 < 2a's
        // = 80: GB50010-2010 6.2.17 about the compression bars,
        //   e' = 1170 - 250 + 40 = 960.0,
        //   Aa = (300000 x 960.0 - 360 x 942 x 420) / [0.9 x 215 x (500 - 12 - 40)]
        //      = (288.0e6 - 142.43e6) / 86688 = 1679.2 mm2
        // (the concrete block at x gave 1535.6).
        Case{.what = "403 x below 2a'",
             .code = 403,
             .script = "set 1086 400\nset 1089 500\nset 1057 40\nset 1059 12\nchoose 1035 18\nchoose 1036 4\n"
                       "choose 1037 1\nset 1042 4000\nset 1007 942\nset 1015 300\nset 1017 345\nset 1019 172.5",
             .result = {" x=  52.4mm<2a\"0=80mm, 受压钢筋未达屈服，按GB50010-2010第6.2.14条对受压钢筋合力点取矩",
                        " e\"=ei-h/2+a\"0=    960.0mm, A\"a=[N×e\"-Fy0×As0(h01-a\"0)]/[αa×Fa(h0-a\"0)]=      1679.2mm^2"}},
        // 112 with the 429.8 mm2 a face that 110 finds by strength for N = 500
        // kN (e0 = 600; 429.7 rounded up): every layer by plane sections as
        // the design, x = 108.1, s's0 = 660 (1 - 108/108.1) = 0.7,
        //   Nu = 8799 x 108.1 + 0.7 x 1256 = 500.0 kN, the design's load
        // (the 349.9 mm2 of the moments about the compression bars, x < 2a',
        // carry 476.9 kN).
        Case{.what = "112 with the existing near bars at the neutral axis gives 110's load back",
             .code = 112,
             .script = "set 1086 400\nset 1089 400\nset 1119 600\nset 1090 600\nset 1057 135\nset 1059 40\n"
                       "set 1042 4000\nchoose 1035 14\nchoose 1036 4\nchoose 1039 2\nchoose 1052 2\nset 1007 1256\n"
                       "set 1015 1256\nset 1023 429.8\nset 1043 429.8\nset 1017 600\nset 1019 1",
             .result = {" 重新求得x=  108.1mm; σ\"s= 360.0, σ\"s0=   0.7, σs0= 360.0, σs= 360.0N/mm^2",
                        " x=  108.1mm, Nu=      500.02kN"},
             .status = "x=108.1mm, Nu=500.02kN"},
        // 205, the column of 204 above checked at e0 = 253.3 (C30 replacement,
        // Mn/Mm = 1): ei = 1.047 x 253.3 + 20 = 285.1, e = 495.1; the first
        // depth xi = 0.542 > xi_b: small eccentricity, the same equations as
        // 204 (GB50010-2010 6.2.17 with sigma_s of 6.2.8-3): x = 243.1,
        // sigma_s = 346.1, Nu0 = 1174.6 kN (204 gives 1174.5 at e0 = 253.33).
        Case{.what = "205 existing column in small eccentricity",
             .code = 205,
             .script = "set 1086 400\nset 1089 500\nset 1042 40\nset 1057 3000\nset 1015 253.33\nset 1017 1256\n"
                       "set 1019 1256\nset 1021 1\nchoose 1035 17\nchoose 1037 3",
             .result = {" 按大偏心受压算得ξ= 0.542>ξb= 0.518, 小偏心受压, 远侧钢筋应力按GB50010-2010式(6.2.8-3)",
                        " 小偏心受压, x=   243.12mm; σs=  346.1MPa; Nu0=     1174.62kN"},
             .status = "xn=243.4mm>ξb×h0=0.5176× 460=238.1mm, 小偏心受压柱用此法加固还不能计算！"},
        // 306, the dialog's defaults: 300 x 400 C18 (fc 8.64), a = a' = 40
        // (h0 = 360), HPB300 (fy0 270), the column's share N01 = 79797 N,
        // ei = e0 + ea = 575.95 + 20 = 596.0 (Cm eta_ns < 1):
        //   x = N01 / (alpha1 fc0 b) = 79797 / 2592 = 30.8 < 2a' = 80:
        // GB50010-2010 6.2.17 about the compression bars,
        //   e' = 596.0 - 200 + 40 = 436.0,
        //   A's = As = N01 e' / [fy (h0 - a')] = 79797 x 436.0 / (270 x 320) = 402.6
        // (the program gave 379.9 from the concrete block at x = 30.8); the
        // cover a'_s under the name the input block states it.
        Case{.what = "306 x below 2a'",
             .code = 306,
             .script = "",
             .result = {" x=   30.8mm<2a\"s=  80mm, 按GB50010-2010第6.2.17条对受压钢筋合力点取矩",
                        " e\"=ei-h/2+a\"s=  596.0-  400/2+ 40=  436.0mm",
                        " A\"s=As=N01×e\"/[Fy(h0-a\"s)]=  402.6mm^2"},
             .book = {R"($x=   30.8mm<2a^,_s=  80mm$,\ 按GB50010-2010第6.2.17条对受压钢筋合力点取矩\\[9pt])",
                      R"($A^,_s=A_s=\frac{N_{01}e^,}{f_{y0}(h_0-a^,_s)}$\\[9pt])"},
             .warnings = {"预应力加固法混凝土强度等级不宜低于C20 ！"}},
        // 307, the defaults with As0 = 402 mm2: eta_s = 1.023, ei = 1.023 x
        // 575.95 + 20 = 609.0, x = 30.8 < 80, e' = 609.0 - 200 + 40 = 449.0,
        //   As = 79797 x 449.0 / (270 x 320) = 414.7 > As0 = 402: not enough
        // (the program said 392.0 <= 402, "满足").
        Case{.what = "307 x below 2a' turns the verdict",
             .code = 307,
             .script = "set 1007 402",
             .result = {" e\"=ei-h/2+a\"s=  609.0-  400/2+ 40=  449.0mm",
                        " A\"s=As=N01×e\"/[Fy(h0-a\"s)]=  414.7mm^2",
                        " 算出加固后原柱需要配筋As>As0, 不满足承载力要求！"},
             .status = "加固后柱需要As>As0, 不满足要求！",
             .warnings = {"预应力加固法混凝土强度等级不宜低于C20 ！"}},
        // 307, 300 x 400 C30 (fc 14.3), HRB400, As0 = 763, l0 4000, N = 500,
        // M = 60: N01 = 500000 - 0.9 x 215 x 1138 = 279797 N, e0 = 57.0,
        // eta_s = 1.312, ei = 94.8 <= 0.3 h0 = 108 (the first guess only);
        // N_b = 14.3 x 300 x 0.518 x 360 = 799.5 kN >= N01: xi <= xi_b,
        // x = 279797 / 4290 = 65.2 < 80: e' = 94.8 - 200 + 40 = -65.2, As < 0:
        // no bars needed (the program refused it as small eccentricity).
        Case{.what = "307 decided by xi, not by ei",
             .code = 307,
             .script = "set 1086 300\nset 1089 400\nset 1057 40\nchoose 1035 14\nchoose 1036 4\n"
                       "choose 1039 2\nset 1042 4000\nset 1007 763\nset 1015 500\nset 1017 60",
             .result = {" Nb=       799.5 kN", " Nb≥N01,确认是大偏心受压状态",
                        " x=   65.2mm<2a\"s=  80mm, 按GB50010-2010第6.2.17条对受压钢筋合力点取矩",
                        " e\"=ei-h/2+a\"s=   94.8-  400/2+ 40=  -65.2mm",
                        " 计算所需钢筋截面积As≤0, 原柱钢筋按构造配置即可"},
             .absent = "此加固方法不能用于小偏心受压状态"}));

}  // namespace
