// Accepted input whose results reach beyond the columns of their records, for
// the joint, anchor, wire-rope and appraisal types: a value the engineer meets
// is printed in the columns it needs, one beyond what the method treats stops
// the calculation with the value named, and an input the method cannot treat
// (a flange deeper than the section) is refused by "计算" with the fields
// named. Each case starts from the type's defaults or the fill fuzzer's seed
// of it (a calculated case) with the fields of the case typed over it; the
// numbers are worked out by hand in the comments.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/printable_case.h"

namespace {

using Case = qov::e2e::PrintableCase;

class PrintableResultsD : public ::testing::TestWithParam<Case> {};

TEST_P(PrintableResultsD, PrintInFullStopOrRefuse) {
  qov::e2e::expect_printable(GetParam(), "e2e-printable-d");
}

// The defaults of 1103 and 1104: b 250, h 600, a 35 (h0 = 565), C18
// (ft = 0.91 + 3/5 x (1.10 - 0.91) = 1.024), two legs of 6 mm at 100
// (Asv = 56.6 mm2, fyv 270), a general load; closed rope hoops over
// hr = 600 of d = 3.0 (Ar1 = 5.37, Ar = 10.74 mm2), frk 1650
// (fr = 1650 / 1.47 = 1122.45), psi_v1 0.95 (lambda 3), psi_v2 0.40:
//   Vb0 = 0.7 x 1.024 x 250 x 565 + 270 x 56.6 x 565 / 100
//       = 101248 + 86343 = 187591 N,
//   psi_v1 psi_v2 fr Ar hr = 0.38 x 1122.45 x 10.74 x 600 = 2748560 N mm.
INSTANTIATE_TEST_SUITE_P(
    Cases, PrintableResultsD,
    ::testing::Values(
        // 1103, V = 187.80 kN just above Vb0: Vbr = 187800 - 187591 = 209 N,
        // sr = 2748560 / 209 = 13170 mm, beyond the F6.1 that prints it
        // (printed in full), and beyond the largest stirrup spacing of the
        // beam: V > 0.7 ft b h0 = 101.25 kN, h = 600 in 500..800, 250 mm
        // (GB50010-2010 table 9.2.9), which the answer is held to.
        Case{.what = "1103 sr of 13.2 m",
             .code = 1103,
             .script = "set 1007 187.8",
             .result = {" Vbr=V-Vb0=   187.80-   187.59=     0.21kN",
                        " Sr=(ψv1×ψv2×Fr×Ar×Hr)/Vbr=(0.95×0.40×1122.4× 10.74× 600)/     209.=13170.7mm",
                        " Sr>Smax=250mm(GB50010-2010表9.2.9构造要求, h= 600mm, V>0.7ftbh0=   101.25kN), 取Sr= 250.0mm"},
             .status = "V≤[V]=305.1kN;预应力高强钢丝绳间距Sr=250.0mm"},
        // 1103, a flange t = 566 deeper than h0 = 565: no web is left.
        Case{.what = "1103 flange deeper than h0",
             .code = 1103,
             .script = "set 1007 187.8\nset 1090 566",
             .result = {"输入数据有误，或超出软件能力！"},
             .status = "输入数据有误，或超出软件能力！",
             .refused = "a或t过大，腹板高度hw=h-a-t不能小于等于0 ！"},
        // 1103, t = 565 = h0: the web has no height, hw = 0: refused as well.
        Case{.what = "1103 flange as deep as h0",
             .code = 1103,
             .script = "set 1007 187.8\nset 1090 565",
             .result = {"输入数据有误，或超出软件能力！"},
             .status = "输入数据有误，或超出软件能力！",
             .refused = "a或t过大，腹板高度hw=h-a-t不能小于等于0 ！"},
        // 1103, t = 564: hw = 1, hw/b = 1/250 = 0.004 <= 4, [V] as for the
        // rectangle, 0.25 x 8.6 x 250 x 565 = 305.10 kN (fc 8.64).
        Case{.what = "1103 flange a millimetre inside h0",
             .code = 1103,
             .script = "set 1007 187.8\nset 1090 564",
             .result = {" hw/b=    1/ 250=   0.00"},
             .status = "V≤[V]=305.1kN;预应力高强钢丝绳间距Sr=250.0mm"},
        // 1104, sr = 0.2 mm: Vbr = 2748560 / 0.2 = 13742800 N = 13742.8 kN
        // would be asked of ropes far closer than their diameter (4.5 mm):
        // no ropes can be laid so, refused at "计算".
        Case{.what = "1104 Vbr of 13743 kN",
             .code = 1104,
             .script = "set 1007 0.2",
             .result = {"输入数据有误，或超出软件能力！"},
             .status = "输入数据有误，或超出软件能力！",
             .refused = "钢丝绳间距Sr不能小于钢丝绳直径d！"},
        // 1105, the seed (C40: fc0 = 19.1, fc0,k = 26.8; 3000 mm2 of 335
        // bars; ropes of 6.0 mm, Ar = 21.49 mm2, frk 1770, at 40) made a
        // 9999 x 9999 rectangle: Ac = 99980001 mm2, kr = 1,
        //   fl = 2 x 1204.08 x 21.49 / (9999 x 40) = 0.1294 N/mm2,
        //   fcc = 19.1 + 4 x 0.5 x 1 x 0.1294 / 26.8 = 19.1097 N/mm2,
        //   Nu = 0.9 (19.1097 x 99980001 + 300 x 3000) = 1720335 kN
        // (below 1.5 Nu0), beyond the F9.2 of the book's Nu (its hundredths
        // those of the single-precision Nu, a step of 0.128 kN there).
        Case{.what = "1105 Nu of 1720335 kN",
             .code = 1105, .seed = true,
             .script = "set 1090 9999\nset 1120 9999",
             .result = {" 柱截面宽b= 9999mm; 截面高h= 9999mm; 纵筋保护层厚a= 30mm"},
             .status = "Nu=1720335.25kN,ρv=0.049%,λv=0.008",
             .book = {R"(加固后柱的受压承载力计算值不超出原柱承载力150\%，取$N_u=1720335.25kN$\\[9pt])"}},
        // 1105, the seed's circle D = 500 with l0 = 999999: l0/D = 2000.00,
        // far beyond 7, in the eight columns it needs.
        Case{.what = "1105 l0/D of 2000",
             .code = 1105, .seed = true,
             .script = "set 1119 999999",
             .result = {" L0/D=999999/ 500=2000.00>7, 柱的长细比不满足要求"},
             .status = "L0/D=999999/ 500=2000.00>7,柱的长细比不满足要求"},
        // 1201, 400 x 500, a 40 (h0 460), C18 (fck 12.1, fcmk 13.3), fyk 370
        // (defaults) with As = 1000, four legs, N = 1000 kN: N <= Nb =
        // 0.55 x 13.3 x 400 x 460 = 1346.0 kN,
        //   Mcy = 370 x 1000 x 420 + 0.5 x 1e6 x 500 x (1 - 1e6 / (13.3 x 400
        //         x 500)) = 155.40e6 + 250e6 x 0.62406 = 311.415e6 N mm;
        // a clear height Hn = 123456 mm in the six columns it needs:
        //   Vcy1 = 2 x 311415040 / 123456 = 5045 N = 5.0 kN.
        Case{.what = "1201 Hn of 123.5 m",
             .code = 1201,
             .script = "set 1059 123456\nset 1015 1000\nset 1057 4\nset 1007 1000",
             .result = {" Vcy1=2Mcy/Hn=2×  311415040./123456=      5.0kN"},
             .status = "Vcy取Vcy1和Vcy2较小者，Vcy=5.0kN"},
        // 1201, 300 x 300 (h0 260), N = 99999 kN (the top of its field)
        // above Nb = 0.55 x 13.3 x 300 x 260 = 570.6 kN:
        //   xi = ((0.55 - 0.8) 99999000 - 0.55 x 370 x 1000)
        //        / ((0.55 - 0.8) 13.3 x 300 x 260 - 370 x 1000)
        //      = -25203250 / -629350 = 40.0465, beyond its F5.3 (a
        //   compression zone of 40 h0: the column is crushed).
        Case{.what = "1201 xi of 40.0",
             .code = 1201,
             .script = "set 1059 3000\nset 1015 1000\nset 1057 4\nset 1086 300\nset 1089 300\n"
                       "set 1007 99999",
             .result = {" 错误！相对受压区高度x/h0=40.0465，超出输出范围，无法计算！"},
             .status = "错误！相对受压区高度x/h0=40.0465，超出输出范围，无法计算！"},
        // 1201, 200 x 9999 (h0 9959), N = 99999 kN: above Nb = 0.55 x 13.3
        // x 200 x 9959 = 14570 kN,
        //   xi = (-0.25 x 99999000 - 203500) / (-0.25 x 13.3 x 200 x 9959
        //        - 370000) = -25203250 / -6992735 = 3.6042,
        //   Mcy = 370 x 1000 x 9919 + 3.6042 (1 - 1.8021) 13.3 x 200 x 9959^2
        //         - 99999000 (4999.5 - 40) = 3.67e9 - 7.625e11 - 4.9595e11
        //       = -1.2550e12 N mm = -1254973 kN m, below the F9.1 of Mcy.
        Case{.what = "1201 Mcy of -1254973 kN m",
             .code = 1201,
             .script = "set 1059 3000\nset 1015 1000\nset 1057 4\nset 1086 200\nset 1089 9999\n"
                       "set 1007 99999",
             .result = {" 错误！Mcy/kN·m=-1254973，超出输出范围，无法计算！"},
             .status = "错误！Mcy/kN·m=-1254973，超出输出范围，无法计算！"},
        // 1202, 300 x 750 (defaults: C18, fcm 10.0, fy 290, a = a' = 40,
        // h0 710, xi_b 0.556), support bars 600 top and 999999.9 bottom (the
        // top of the field): under negative moment x = 290 (600 - 999999.9)
        // / (10 x 300) = -96608.6 mm: no concrete zone, said as x < 2a' = 80,
        // M0 = 290 x 600 x 670 = 116.58 kN m; under positive moment
        // x = 96608.6 in full before it is held to 0.556 x 710 = 394.6.
        // (Its bars are larger than the whole section b x h that holds them: refused
        // at "计算", nothing calculated.)
        Case{.what = "1202 x of -96608.6 mm",
             .code = 1202,
             .script = "set 1059 0\nset 1086 2\nset 1007 600\nset 1015 999999.9\nset 1017 1500",
             .result = {"输入数据有误，或超出软件能力！"},
             .status = "输入数据有误，或超出软件能力！",
             .refused = "支座负筋与支座下筋截面积之和应小于梁截面积b×h！"},
        // 1202, mid-span bottom bars 99999: x = 290 x 99999 / 3000 = 9666.6
        // in the six columns it needs, then held to 394.6.
        Case{.what = "1202 mid-span x of 9666.6 mm",
             .code = 1202,
             .script = "set 1059 0\nset 1086 2\nset 1007 2000\nset 1015 600\nset 1017 99999",
             .result = {" x={Fy×(As-A\"s)}/{Fcm×b}={ 290.×(  99999.0-      0.0)}/{10.0× 300}=9666.6mm",
                        " x>ξb×h0=0.556× 710= 394.6mm,取x= 394.6mm"},
             .status = "梁端Me-=503.2;Me+=155.4跨中M=606.9,V=260.8;Ve=245.4kN"},
        // 1202, 999999.9 mm2 (the top of the fields) both top and bottom at
        // the support of a 9999 deep beam (a = a' = 40): x = 0 < 2a',
        // M0 = 290 x 999999.9 x (9999 - 40 - 40) = 290 x 999999.9 x 9919
        //    = 2.8765e12 N mm = 2876510 kN m, beyond the F9.2 of M0.
        Case{.what = "1202 M0 of 2876510 kN m",
             .code = 1202,
             .script = "set 1059 0\nset 1086 2\nset 1119 9999\nset 1007 999999.9\nset 1015 999999.9\nset 1017 1500",
             .result = {" 错误！M0/kN·m=2876510，超出输出范围，无法计算！"},
             .status = "错误！M0/kN·m=2876510，超出输出范围，无法计算！"},
        // 902, the defaults (200 x 300 column, hb 300, C18, strands fyw
        // 1000, C class gamma_Ra 0.85) with Vj = 9999.99 kN: the core's
        // section limit [Vj] = 0.3 x 8.64 x 200 x 300 / 0.85 = 182.96 kN
        // (GB50010-2010 11.6.3) stops it before the area (which would be
        // 0.85 (9999990 - 141630) / (0.8 x 1000 x 0.857493) = 12215.3 mm2,
        // beyond the F7.2 of Aw): within [Vj] no strand area reaches it.
        Case{.what = "902 Vj beyond [Vj] where Aw would be 12215 mm2",
             .code = 902,
             .script = "set 1046 9999.99",
             .result = {" Vju0=min{[Vj],Vcs}=   141.63kN",
                        " Vj>[Vj]=   182.96kN, 作用剪力大于剪压比限制,不能用此法加固！"},
             .status = "Vj>[Vj]=182.96kN,不能用此法加固！"},
        // 902 with hc = 9999: hc + 200 = 10199 in the five columns it needs,
        // sin(theta) = 10199 / sqrt(10199^2 + 300^2) = 0.99957; Vju0 =
        // 2712.20 kN, [Vj] = 6098.21 kN; at Vj = 6000 kN,
        //   Aw = 0.85 (6000000 - 2712200) / (0.8 x 1000 x 0.99957) = 3494.79 mm2.
        Case{.what = "902 hc + 200 of 10199 mm",
             .code = 902,
             .script = "set 1123 9999\nset 1046 6000",
             .result = {" 节点核心区需斜穿X钢绞线截面积：Aw=3494.79mm^2"},
             .status = "节点核心区需斜穿X钢绞线面积：Aw=3494.79mm^2",
             .book = {R"($sin\theta=\frac{h_c+200}{\sqrt{(h_c+200)^2+h_b^2}}=\frac{10199}{\sqrt{10199^2+ 300^2}}=1.000$\\[9pt])"}},
        // 1001, one anchor (defaults: C25, 10 mm2 of grade 6.8) with hef =
        // 400 in a 700 member, e = 100 and both edges 1500 away: edges of a
        // metre and more and s_cr,N = 3 x 400 = 1200 in full,
        //   psi_e,N = 1 / (1 + 2 x 100 / 1200) = 0.8571 (four significant digits).
        Case{.what = "1001 edges of 1.5 m, s_cr,N of 1200 mm",
             .code = 1001,
             .script = "set 1089 400\nset 1042 700\nset 1057 100\nset 1122 1500\nset 1123 1500",
             .result = {" 超出锚栓左、下边的尺寸 1500, 1500mm,右、上边大于1.5hef",
                        " ψeN=1/[1+(2× 100/1200.0)]= 0.8571"},
             .status = "混凝土和钢材破坏较小值Nt=3.70kN",
             .book = {R"(\>\hspace{3.5em}左边$c_1=1500mm$,\ 下边$c_2=1500mm$,\ 上、右边距离大于$1.5h_{ef}$\\)"}},
        // 1002, one anchor (defaults: edges 450, 450, 600; hef 300) in a 600
        // member with c1 = 2000: A0 = 4.5 x 2000^2 = 18000000 mm2 in full;
        // h < 1.5 c1 and both side edges 450 < 1.5 c1 cut the projection:
        // AcV = (450 + 450) x min(600, 3000) = 540000 mm2 (GB50367 16.3.10);
        // psi_h,v = (1.5 x 2000/600)^(1/3) = 5^(1/3) = 1.70998 (1.709 and
        // Vc 17955 N with the exponent 0.333 once taken for 1/3);
        // psi_v = 0.745 x 1.70998 x 540000/18000000 = 0.038218, printed to
        // three significant digits 0.0382 (0.15 with one side cut, 2070000
        // mm2); Vc = 0.18 x 0.038218 x 5 x 89442.7 x 1.86607
        // x 3.12914 = 17964 N, the steel (220 x 10.0 = 2200 N) governs.
        Case{.what = "1002 A0 of 18000000 mm2",
             .code = 1002,
             .script = "set 1042 600\nset 1123 2000",
             .result = {" 混凝土C25, A0cV=4.5(c1)^2=4.5×2000^2=18000000.0mm^2",
                        " AcV=(c2+c2')min(h,1.5c1)=( 450+ 450)×  600.0= 540000.0mm^2",
                        " =0.745×1.710×1.000×1.000× 1.00×  540000.0/18000000.0=0.03822"},
             .status = "混凝土和钢材破坏较小值V=2.20kN"},
        // 1003: the lever L is printed I5 and l0 = L + d/2 F6.0: L up to 9999.
        Case{.what = "1003 lever of 10 m refused",
             .code = 1003,
             .script = "set 1090 10000",
             .result = {"输入数据有误，或超出软件能力！"},
             .status = "输入数据有误，或超出软件能力！",
             .refused = "输入框“基材表面至被固定件距离L/mm”中的10000超出允许范围（整数0～9999），请改正！"},
        // 1005, 2 rows of 5 anchors at s = 5000: y = 10000, 5000, 0, -5000,
        // -10000, each twice, sum of y^2 = 2 (2 x 1e8 + 2 x 2.5e7) = 5e8 mm2
        // in full; N = 100 kN, M = 100 kN m:
        //   N/n - M y1 / sum = 10 - 1e5 x 1e4 / 5e8 = 8.00 >= 0,
        //   Nh = 10 + 2 = 12.00 kN.
        Case{.what = "1005 sum of y^2 of 5e8 mm2",
             .code = 1005,
             .script = "set 1042 2\nset 1057 5\nset 1086 5000\nset 1007 100\nset 1015 100",
             .result = {" y1=10000.0mm, Σyi^2=500000000.mm^2",
                        " N/n-My1/Σyi^2=   100.00/ 10-1000×   100.00×10000.0/500000000.=     8.00",
                        " Nh=N/n+(My1/Σyi^2)=   100.00/ 10+1000×   100.00×10000.0/500000000.0=    12.00kN"},
             .status = "单锚栓最大拉力Nh=12.00kN"},
        // 1005, 2 rows of 5 at s = 1: sum of y^2 = 2 (4 + 1 + 0 + 1 + 4) = 20;
        // M = 99999 kN m: N/n - M y1 / sum = 10 - 99999000 x 2 / 20
        // = -9999890 kN, beyond its F9.2 (anchors a millimetre apart).
        Case{.what = "1005 anchor tension of -9999890 kN",
             .code = 1005,
             .script = "set 1042 2\nset 1057 5\nset 1086 1\nset 1007 100\nset 1015 99999",
             .result = {" y1=    2.0mm, Σyi^2=      20.mm^2", " 错误！最外列锚栓拉力/kN=-9999890，超出输出范围，无法计算！"},
             .status = "错误！最外列锚栓拉力/kN=-9999890，超出输出范围，无法计算！"},
        // 1006, 5 rows at JY = 9999, 2 columns at JX = 100, T = 3 kN m: the
        // corner at y = -2 x 9999 = -19998.0 in full,
        //   sum of x^2 = 10 x 50^2 = 25000,
        //   sum of y^2 = 2 (2 x 19998^2 + 2 x 9999^2) = 1999600020 (the float
        //   1999600128) in full,
        //   V^T_x = 3.00 x 10^3 x (-19998) / 1999625128 = -0.03 kN.
        Case{.what = "1006 corner 20 m from the centre",
             .code = 1006,
             .script = "set 1042 5\nset 1057 2\nset 1059 9999\nset 1086 100\nset 1007 0\nset 1015 0\n"
                       "set 1017 3",
             .result = {" Σxi^2=   25000.mm^2, Σyi^2=1999600128.mm^2",
                        " VTsi,x=Tyi/(Σxi^2+Σyi^2)=     3.00×10^3×(-19998.0)/(   25000.+1999600128.)=    -0.03kN"},
             .status = "右下角锚栓组合剪力=0.03kN"},
        // 803, 300 x 1500, r = 20 (defaults) with A's = 92.6:
        //   Ac = 300 x 1500 - (4 - pi) 20^2 = 449656.6 mm2 (the whole: 0.02 %
        //   of bars), the concrete between the bars 449564,
        //   Ae = 449564 - (1460^2 + 260^2) / 3 = 449564 - 733066 <= 0:
        // the unconfined arcs cover the whole elongated section, the hoops
        // confine nothing (no negative Ke or sigma_r): N3 = 0 and, phi =
        // 0.98 on the layer's share too, N1 = 0.98 x (8.64 x 449656.6 + 270
        // x 92.6) = 3831.83 kN, N'1 = 0.9 N1 = 3448.65,
        //   Nu = 0.9 [3831.83 + 0.98 x (450.90 + 0)] = 3846.34 kN.
        Case{.what = "803 elongated section confines nothing",
             .code = 803,
             .script = "set 1007 92.6\nset 1086 1500",
             .result = {" Ac=b×h-(4-π)r^2=300×1500-(4-π)× 20^2=    449657.mm^2",
                        " Ae≤0, 截面过扁，横向网筋无有效约束，N3=0kN",
                        " 原柱N\"1=  3448.65kN,加固后Nu=0.9[N1+φ(N2+N3)]=  3846.34kN"},
             .status = "原Nu=3448.7kN,加固后Nu=3846.3kN",
             .book = {R"(\indent$=  449657.-   92.6-\frac{( 300-2\times 20)^2+(1500-2\times 20)^2}{3}\leq0$,\ 截面过扁，横向网筋无有效约束，$N_3=0$\\[9pt])"}},
        // 504, an inverted T 250 x 600 (bf 400, hf 150), h0 540, l0 6000,
        // C30, As 1256 and A's = 7536 = 6 As, Mq1 80, Mq2 150 kN m:
        // theta = 1.6 + 0.4 (1 - 6) = -0.400 would make the stiffness and the
        // deflection negative; from rho' = rho on theta is 1.6 (GB50010-2010
        // 7.2.5), x 1.2 for the inverted T = 1.920:
        //   B = 0.7498e14 / 1.92 = 39.05e12 N mm2,
        //   f1 = 5 x 80e6 x 6000^2 / (48 x 39.05e12) = 7.68 mm.
        Case{.what = "504 theta held to 1.6 for rho' > rho",
             .code = 504,
             .script = "set 1059 250\nset 1089 600\nset 1086 400\nset 1019 150\nset 1090 0\nset 1023 0\n"
                       "set 1057 6000\nset 1042 60\nset 1015 1256\nset 1017 7536\nchoose 1035 3\n"
                       "choose 1036 2\nset 1007 80\nset 1043 150\nchoose 1037 1\nset 1021 0.334\n"
                       "set 1119 250",
             .result = {" ρ\"/ρ=0.05582/0.009304= 6.000 θ=-.400", " ρ\">ρ, 取θ=1.6", " 倒T形梁,θ增加20%, θ=    1.920",
                        " 长期刚度B=(短期刚度/θ)=      39.054×10^12N·mm^2",
                        " 加固前简支梁跨中挠度F1=5Mq×Lo×Lo/(48B)=   7.68mm; F1=Lo/    781.1",
                        " ρ\"/ρ=0.05582/0.009953= 5.608 θ=-.243", " ρ\">ρ, 取θ=1.6"},
             .status = "加固后简支梁跨中总挠度f=13.34mm",
             .book = {R"($\rho^,>\rho$,\ 取$\theta=1.6$\\[9pt])"}}));

}  // namespace
