// Lines whose factors are printed to the places their values are worked
// with, or carried on as printed: each line's printed numbers, taken as they
// stand, give its printed value (the members drawn by the printed-lines
// property where they did not). One row per rule and type, the hand
// arithmetic in each; the result file or the book, and the book typeset.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/e2e_support.h"

using qov::e2e::expect_in_order;
using qov::e2e::Outcome;
using qov::e2e::Session;

namespace {

struct Case {
  const char* what;
  int code;
  const char* member;       // qov-script lines of the dialog's fields
  const char* result;       // the result file; nullptr: the lines are the book's
  std::vector<std::string> lines;
};

const std::vector<Case>& cases() {
  static const std::vector<Case> all = {
  // 120, the existing circle (own deflection not counted): e2max = emax - ea =
  // 20.4209 - 20.0000 = 0.4209 mm (to 0.1 %: four places below 0.5 mm);
  // M2max = N e2max = 2951470.0 x 0.4209 = 1.2423e6 N mm = 1.24 kN m
  // (with "0.4" the line gave 1.18).
      {"M2max_120", 120,
       "choose 1035 12\nchoose 1036 2\nchoose 1037 2\nchoose 1039 3\nchoose 1040 1\ncheck 1060 0\nset 1042 592\nset 1057 40\nset 1059 2947\nset 1015 2951.47\nset 1019 599.61\nset 1021 399.98\nset 1017 2020.2\nset 1086 805\nset 1089 45\n",
       nullptr,
       {R"($C_m\eta_{ns}=0.900\times1.021<1$,\ 取$C_m\eta_{ns}=1$,\ 原柱端能承担的最大偏心距$e_{2max}=e_{max}-e_a=     20.4209- 20.0000=      0.4209mm$\\[9pt])",
        R"(原柱端能承担的最大弯矩$M_{2max}=Ne_{2max}=   2951470.0\times      0.4209=     1.24kN\bullet m$\\[9pt])"}},
  // 514, the existing circle: e2max = (emax - ea)/eta_ns from the numbers
  // its line prints, eta_ns in F5.3, taken as printed (to 0.1 %): (23.359 -
  // 20.000)/1.101 = 3.0509, 3.051; M2max = 3098520.0 x 3.051 = 9.4536e6 N mm
  // = 9.45 kN m (with "3.0", 9.30). The wrapped circle: (48.70 - 20.00)/1.252
  // = 22.923, 22.92.
      {"M2max_514", 514,
       "choose 1035 14\nchoose 1036 4\ncheck 1060 0\nchoose 1037 1\nchoose 1039 1\nset 1042 459\nset 1057 40\nset 1059 3836\nset 1015 3098.52\nset 1019 201.22\nset 1017 3128.3\nset 1007 0.360\n",
       nullptr,
       {R"(原柱端能承担的最大偏心距$e_{2max}=(e_{max}-e_a)/\eta_{ns}=(     23.359- 20.000)/1.101=      3.051mm$\\[9pt])",
        R"(原柱端能承担的最大弯矩$M_{2max}=Ne_{2max}=   3098520.0\times      3.051=     9.45kN\bullet m$\\[9pt])",
        R"(加固后柱端能承担的最大偏心距$e_{2max}=(e_{max}-e_a)/\eta=(     48.70- 20.00)/1.252=     22.92mm$\\[9pt])"}},
  // 120, the ring: alpha = 0.49375 printed 0.4938 and pi alpha worked from
  // it with the 3.1416 the line prints, 3.1416 x 0.4938 = 1.55132: 1.5513
  // (3.14156 x 0.49375 printed 1.5511); 1.5 pi alpha = 2.3270, sin = 0.7275;
  // pi (2.5 x 0.4938 - 1) = 3.1416 x 0.2345 = 0.7367. s1 from its numbers as
  // printed: (0.9573 x 0.9998 - 1.5513 x 0.6148)/(0.7367 x 0.6148 - 1.7273)
  // = 0.003370/-1.274377 = -0.0026444, -0.0026 (e = 0.6148 since the existing
  // circle's M2max is N e2max as printed). Below nought the concrete alone
  // balances the moment: As2 is held at 0 with the line that says so, no
  // negative area printed (-27.8 mm2 was).
      {"s1_120", 120,
       "choose 1035 12\nchoose 1036 2\nchoose 1037 2\nchoose 1039 3\nchoose 1040 1\ncheck 1060 0\nset 1042 628\nset 1057 37\nset 1059 2866\nset 1015 3000.50\nset 1019 571.20\nset 1021 378.34\nset 1017 2009.5\nset 1086 875\nset 1089 45\n",
       "偏压圆柱增大设计.OUT",
       {" πα=3.1416×0.4938= 1.5513,sin(πα)= 0.9998",
        " 1.5πα=1.5×1.5513= 2.3270,sin(1.5πα)= 0.7275",
        " π(2.5α-1)=   0.7367, sin(πα)+sin(1.5πα)= 1.7273",
        " s1=(0.9573× 0.9998- 1.5513× 0.6148)/{   0.7367× 0.6148- 1.7273}=-0.0026",
        " s1<0, 按计算不需配筋，取As2=0，按构造或最小配筋率配筋",
        " 纵筋沿圆周间距约200mm, 试配13根"}},
  // The same in the book, and GETRN1's lines at the last alpha of the
  // search worked from alpha as printed: 2.5 x 0.4938 - 1 = 0.2345 (0.2344
  // from 0.49375 in full), pi alpha = 1.5513, 1.5 x 1.55132 = 2.3270.
      {"getrn1_120", 120,
       "choose 1035 12\nchoose 1036 2\nchoose 1037 2\nchoose 1039 3\nchoose 1040 1\ncheck 1060 0\nset 1042 628\nset 1057 37\nset 1059 2866\nset 1015 3000.50\nset 1019 571.20\nset 1021 378.34\nset 1017 2009.5\nset 1086 875\nset 1089 45\n",
       nullptr,
       {R"(试算,\ $\alpha= 0.4938,\ \pi \alpha= 1.5513,\ 1.5\pi \alpha= 2.3270,\ (2.5\alpha-1)= 0.2345$\\[9pt])",
        R"($sin\pi \alpha= 0.9998,\ sin(1.5\pi \alpha)= 0.7275,\ sin\pi \alpha+sin(1.5\pi \alpha)= 1.7273$\\[9pt])",
        R"($\alpha= 0.4938,\ \pi \alpha=3.1416\times0.4938= 1.5513,\ sin\pi \alpha= 0.9998$\\[9pt])",
        R"($s_1=\frac{\kappa sin\pi \alpha-\pi \alpha e_i/r_s}{\pi (2.5\alpha-1)e_i/r_s-(\ sin\pi \alpha+sin(1.5\pi \alpha))})"
        R"(=\frac{0.9573\times 0.9998- 1.5513\times 0.6148}{   0.7367\times 0.6148- 1.7273}=-0.0026$\\[9pt])",
        R"($s_1<0$,\ 按计算不需配筋，取$A_{s2}=0$，按构造或最小配筋率配筋\\[9pt])"}},
  // 120, the same ring at Mm 574: s1 = (0.9573 x 0.9998 - 1.5513 x
  // 0.6195)/(0.7367 x 0.6195 - 1.7273) = -0.003922/-1.270914 = 0.0030858,
  // printed to the places As2 needs: a unit of s1 moves As2 = s1 x 11.90 x
  // 291572.7/300.0 by 11566 mm2, so "0.0031" gave 35.9 where 35.7 is
  // printed; at six places, 0.003086 x 11565.7 = 35.69.
      {"s1_120_small", 120,
       "choose 1035 12\nchoose 1036 2\nchoose 1037 2\nchoose 1039 3\nchoose 1040 1\ncheck 1060 0\nset 1042 628\nset 1057 37\nset 1059 2866\nset 1015 3000.50\nset 1019 574\nset 1021 378.34\nset 1017 2009.5\nset 1086 875\nset 1089 45\n",
       "偏压圆柱增大设计.OUT",
       {" s1=(0.9573× 0.9998- 1.5513× 0.6195)/{   0.7367× 0.6195- 1.7273}= 0.003086",
        " As2=s1×Fc2×A2/Fy2= 0.003086×11.90× 291572.7/300.0=     35.7mm^2"}},
  // 120, the existing circle (D 565) at alpha = 0.9868: sin(pi alpha) =
  // 0.04140 to five places, the 0.02 % a sine is printed to (half a unit of
  // the fourth is 0.12 % of it; to three, 0.041, the moment fell 1 %), r = 282.5
  // and rs = 245.5 to the half millimetre the formula takes: (0.667 x 9.60 x
  // 250719 x 282.5 x 0.0414^3 + 270 x 2157.9 x 245.5 x 0.0414)/3.1416 =
  // (32181 + 5921707)/3.1416 = 1.8952e6 N mm: 1.90 kN m (As1 = 2135.5 x
  // (245.5/282.5)/0.86 = 2157.9, the bars' circle at the same half
  // millimetre; whole millimetres, 245/282, gave 2157.3 and 1.89).
      {"M_120", 120,
       "choose 1035 12\nchoose 1036 2\nchoose 1037 2\nchoose 1039 3\nchoose 1040 1\ncheck 1060 0\nset 1042 565\nset 1057 37\nset 1059 2769\nset 1015 2981.71\nset 1019 557.38\nset 1021 401.54\nset 1017 2135.5\nset 1086 829\nset 1089 41\n",
       "偏压圆柱增大设计.OUT",
       {" =(0.667×1.00× 9.60×     250719.× 282.5× 0.04140^3+ 270.×   2157.9× 245.5× 0.04140)/3.1416",
        " M=        1.90kN·m"}},
  // 120, the same circle: the angles printed to the places their sines
  // need. alpha = 0.98682 (five places: a unit of alpha moves sin(pi alpha)
  // by pi cos(pi alpha) = -3.14, and the sine, 0.04140, is allowed 0.5 % of
  // itself); pi alpha = 3.1416 x 0.98682 = 3.10019, sin(3.10018) = 0.041401:
  // 0.04140 (with "0.9868" and "3.100", 0.04145 and 0.04158, 0.4 % off).
  // N_R at it takes the circle as printed, 0.7854 x 565^2 = 250719.3 (0.59
  // above 0.25 x 3.1415926 x 565^2): 0.98682 x 9.6 x (1 - sin(2 pi alpha)/
  // (2 pi alpha) = 1.01334) x 0.59 = 5.7 N more than the exact circle gives:
  // 2981824, 114 N above N, within the 200 N the iteration stops at (with
  // the bars' area As1 = 2157.9 of the half-millimetre radii).
  // The strengthened section at N 1304.26 kN: alpha = 0.4932, alpha_t1 =
  // 1.25 - 2 x 0.4932 = 0.2636 (0.2637 from the unrounded alpha), printed to
  // four places: sin(pi 0.2637) = 0.73688, 0.7368 printed (with "0.264",
  // 0.7375).
      {"sines_120", 120,
       "choose 1035 12\nchoose 1036 2\nchoose 1037 2\nchoose 1039 3\nchoose 1040 1\ncheck 1060 0\nset 1042 565\nset 1057 37\nset 1059 2769\nset 1015 2981.71\nset 1019 557.38\nset 1021 401.54\nset 1017 2135.5\nset 1086 829\nset 1089 41\n",
       nullptr,
       {R"(求解得$\alpha=    0.98682,\ N_R=    2981824.N$\\[9pt])",
        R"($\pi\alpha= 3.10018,\ sin\pi\alpha= 0.04140,\ \alpha_{t1}=0$\\[9pt])",
        R"(求解得$\alpha=    0.4932,\ N_R=    1304322.N$\\[9pt])",
        R"($\pi\alpha= 1.549,\ sin\pi\alpha= 0.9998,\ \alpha_{t1}=1.25-2\alpha= 0.2637,\ sin\pi\alpha_{t1}= 0.7368$\\[9pt])"}},
  // 417: alpha = 12880.5/(69480 + 54978) = 0.10349, printed to the four
  // places xi takes it with: xi = 0.1035 x 215.0/13.80 = 1.6125, 1.613 (with
  // "0.103" the line gave 1.605).
      {"xi_417", 417,
       "choose 1051 1\nchoose 1035 12\nchoose 1040 2\nchoose 1036 1\nchoose 1037 1\nset 1059 300\nset 1086 400\nset 1017 10.0\nset 1042 3000\nset 1007 1206.0\nset 1015 2000.00\n",
       "钢套管轴压柱加固.OUT",
       {" 加固柱的含钢率αsc=Aa/{Ac1+Ac2}=     12880.5/{      69480.+      54978.}= 0.1035",
        " 加固柱的套箍系数ξ=αsc×Fa/Fcw= 0.1035× 215.0/ 13.80= 1.613"}},
  // 418: 2 phi^3 eta0 = 2 x 0.9214^3 x 0.1845 = 2 x 0.78225 x 0.1845 =
  // 0.28865, 0.289 (with "0.921" and "0.184" the line gave 0.2875).
      {"phi_418", 418,
       "choose 1051 1\nchoose 1035 12\nchoose 1040 2\nchoose 1036 1\nchoose 1037 1\nset 1059 296\nset 1086 391\nset 1017 10.1\nset 1042 2990\nset 1007 1190.2\nset 1015 2028.92\nset 1019 150.85\nset 1021 99.75\n",
       "钢套管偏压柱加固.OUT",
       {" N/Nu= 0.441; 2φ^3η0=2×0.9214^3×0.1845=0.289"}},
  // 506, a secondary load: psi_v = 1 - (129.65 - 116.24)/(319.54 - 116.24)
  // = 1 - 13.41/203.30 = 0.93404, printed 0.934; Af/sf = 112527/(1.0 x 0.934
  // x 714.3 x 534.6) = 112527/356661.6 = 0.3155 (with "0.93", 0.3169).
      {"psiv_506", 506,
       "choose 1035 6\nchoose 1036 2\nchoose 1054 1\nchoose 1074 1\nchoose 1052 1\nchoose 1037 1\nchoose 1039 1\ncheck 1060 0\ncheck 1034 0\nchoose 1040 3\ncheck 1070 0\nset 1057 273\nset 1089 631\nset 1042 37\nset 1119 0\nset 1086 2\nset 1007 319.544\nset 1015 129.65\nset 1059 0\n",
       nullptr,
       {R"($\psi_v=1-\frac{V_i-0.7f_{t0}bh_0}{V-0.7f_{t0}bh_0}=1-\frac{ 129.65- 116.24}{ 319.54- 116.24}= 0.934$\\[9pt])",
        R"($\frac{A_f}{s_f}=\frac{V_{bf}}{\eta \psi_v \sigma_{fvd}h_{fe}}=\frac{  112527.}{ 1.0\times0.934\times  714.3\times 534.6}=  0.315mm$\\[9pt])"}},
  // 510, the balance of forces: x = 105.34 to the places the difference
  // needs; Af = (1.00 x 16.5 x 388 x 105.34 - 624960)/2300 = (674386.7 -
  // 624960)/2300 = 21.49, 21.5 (with "105.3", 21.38). (Class B: the
  // concrete f_c as "以下取$f_c=f_{cm}$" names it.)
      {"x_510", 510,
       "set 1086 388\nset 1089 654\nset 1057 37\nchoose 1035 14\nchoose 1036 4\nset 1042 4403\nset 1007 1197\nchoose 1051 1\ncheck 1103 1\nchoose 1040 2\nset 1015 781.2\nset 1017 546.84\nset 1019 410.13\n",
       nullptr,
       {R"($A_f=\frac{\alpha_1f_cbx-N}{f_f}=\frac{1.00\times 16.5\times 388\times  105.34-   624960.}{  2300.}=   21.5mm^2$\\[9pt])"}},
  // 519, a prestress that the losses nearly cancel: Np = (672.00 -
  // 109.852) x 113.2 - 62.614 x 1025.1 = 63635.15 - 64185.61 = -550.46 N,
  // -550.50 (with the losses to 0.01 N/mm2, -546.1).
      {"losses_519", 519,
       "choose 1035 14\nchoose 1036 4\nchoose 1037 3\ncheck 1103 1\ncheck 1060 1\nradio 1111\nset 1042 217\nset 1121 376\nset 1057 40\nset 1059 32\nset 1089 564\nset 1122 85\nset 1119 4027\nset 1120 3043\nset 1123 2\nset 1007 1025.1\nset 1015 235.1\nset 1043 113.2\nset 1090 23\nset 1046 19.42\nset 1023 0.56\nset 1017 81.15\nset 1019 6.84\nset 1086 15\n",
       nullptr,
       {R"($N_p=(\sigma_{con}-\sigma_{l})A_f-\sigma_{l3}A_{s}=( 672.00- 109.852)\times  113.2-  62.614\times 1025.1=    -550.50N$\\[9pt])"}},
  // 521: R = 493/2 = 246.5 mm, to the places it has; beta_j = 210000 x
  // 0.163/(12.04 x 246.5) = 34230/2967.86 = 11.534 (with "246.", 11.596).
      {"R_521", 521,
       "choose 1035 6\nchoose 1037 1\nchoose 1039 1\nset 1042 0\nset 1057 493\nset 1089 29\nset 1119 5039\nset 1007 0.163\nset 1015 1979.11\n",
       "粘纤维降柱轴压比.OUT",
       {" 几何参数R=h/2=  493/2=  246.5mm",
        " 约束刚度参数：Tf=0.163mm, Fck= 12.04MPa, βj=Ef×Tf/(Fck×R)=  210000.×0.163/( 12.04× 246.5)=   11.534"}},
  // 1001: psi_N = 0.95 x 1.000 x 296647.5/308025.0 = 0.91491, printed to
  // four significant digits; Nct = 2.8 x 0.90 x 0.9149 x sqrt(30) x 185^1.5
  // = 2.3055 x 5.4772 x 2516.3 = 31775.5 N (31776 from the unrounded psi_N;
  // with "0.915", 31779; with "0.91", 31605).
      {"psiN_1001", 1001,
       "choose 1035 3\nchoose 1036 4\nchoose 1037 2\nchoose 1051 1\nchoose 1052 1\nchoose 1053 1\nset 1007 76.5\nset 1042 295\nset 1057 0\nset 1059 0\nset 1086 0\nset 1089 185\nset 1122 257\nset 1123 494\n",
       "锚栓受拉抗力计算.OUT",
       {" ψN=ψsh×ψeN×AcN/A0cN=0.95×1.000×  296647.5/  308025.0=0.9149",
        " Nct=2.8ψa×ψN√(Fcuk)×hef^(1.5)=2.8× 0.90×0.9149×√( 30.)× 185^(1.5)=     31776.N"}},
  // 1003: psi_s,v = 0.7 + 0.2 x 301/218 = 0.97615, psi_h,v = (1.5 x
  // 218/312)^(1/3) = 1.01616, to three places; psi_v = 0.976 x 1.016 x 1.000
  // x 0.877 x 1.00 x 232440.0/213858.0 = 0.94521 (psi_e,v 0.8767 and psi_v
  // 0.9448 to four significant digits: 0.976 x 1.016 x 0.8767 x 1.08689 =
  // 0.94487); Vc = 0.18 x 0.9448 x sqrt(30) x 218^1.5 x 16^0.3 x 130^0.2 =
  // 0.93148 x 3218.7 x 2.2974 x 2.6472 = 18234 N (with "0.94", 18141).
      {"psiv_1003", 1003,
       "choose 1035 3\nchoose 1037 2\nchoose 1051 1\nchoose 1036 6\nchoose 1052 2\nchoose 1053 1\nchoose 1054 1\ncheck 1060 0\nset 1042 312\nset 1057 46\nset 1086 137\nset 1007 153.0\nset 1089 130\nset 1119 0\nset 1015 0.00\nset 1090 0\nset 1121 301\nset 1122 307\nset 1123 218\n",
       "有杠杆臂锚栓受剪.OUT",
       {" ψsv=0.7+0.2×c2/c1=0.7+0.2× 301/ 218=0.976",
        " ψhv=(1.5×c1/h)^(1/3)=(1.5× 218/ 312)^(1/3)=1.016",
        " =0.976×1.016×1.000×0.8767× 1.00×  232440.0/  213858.0=0.9448",
        " =0.18×0.9448×√( 30.)× 218^(1.5)×  16^(0.3)× 130^(0.2)=     18234.N"}},
  // 415, a pass 0.1 mm apart: x = 9.45 to the places it has; sigma_c =
  // (320465 - 360 x 226.4)/(207 x 9.45 - 226.4) = 238961/1729.75 = 138.15
  // MPa (with "9.4", 138.98). The zone is crushed: the criterion's own
  // numbers, 0.0089 + 0.097 x 9.661 - 0.104 x 9.661^2 = -8.76 < 0, then the
  // value held, 0.044.
      {"x_415", 415,
       "choose 1035 14\nchoose 1036 4\nchoose 1037 2\nchoose 1039 3\nchoose 1052 7\ncheck 1060 1\nset 1120 207\nset 1121 395\nset 1042 42\nset 1059 2\nset 1007 882.8\nset 1015 226.4\nset 1086 649\nset 1057 74\nset 1127 6\nset 1089 236\nset 1119 90\nset 1090 242\nset 1123 17\nset 1122 9\nset 1125 2\nset 1091 614\n",
       nullptr,
       {R"($\sigma_c=\frac{P_c-f^,_yA^,_s}{bx-A^,_s}=\frac{  320465.- 360.\times  226.4}{ 207\times    9.45-  226.4}= 138.15MPa$\\[9pt])",
        R"($=\sqrt{0.0089+0.097\times\frac{ 138.15}{ 14.3}-0.104\times(\frac{ 138.15}{ 14.3})^2}$,\ 根号内的值$ -8.7602<0$\\[9pt])",
        R"($\sigma_c= 138.15MPa\geq f_c= 14.3MPa$,\ 取$[\frac{\tau_c}{f_c}]=0.044$\\[9pt])"}},
  };
  return all;
}

}  // namespace

TEST(OperandsAsPrinted, LinesGiveTheirValueFromTheirNumbers) {
  for (const Case& c : cases()) {
    SCOPED_TRACE(c.what);
    Session s;
    s.open(c.code).set(1029, "M1").script(c.member);
    s.calculate();
    const Outcome r = s.run();
    ASSERT_EQ(r.status, 0) << r.trace;
    expect_in_order(c.result ? s.file(c.result) : s.book("M1", c.code), c.lines);
    if (!c.result) {
      const auto tex = s.typeset("M1", c.code);
      EXPECT_TRUE(tex.ok) << tex.message;
    }
  }
}

// 120 and 514 share the circle's first trial line: its brackets pair,
// alpha (1 - sin(2 pi alpha)/(2 pi alpha)) alpha1 fc A + (3 alpha - 1.25) fy As
// at alpha = 0.625, A = 0.7854 x 459^2 = 165468.86 as printed:
// 0.7375402 x 165468.86 x 14.3 + 0.625 x 360 x 3128.3 =
// 1745171 + 703868 = 2449039 N (2449.04 kN) < N = 3098.52 kN.
TEST(OperandsAsPrinted, TheCirclesTrialLinePairsItsBrackets) {
  Session s;
  s.open(514).set(1029, "M1").script("choose 1035 14\nchoose 1036 4\ncheck 1060 0\nchoose 1037 1\nchoose 1039 1\nset 1042 459\nset 1057 40\nset 1059 3836\nset 1015 3098.52\nset 1019 201.22\nset 1017 3128.3\nset 1007 0.360\n");
  s.calculate();
  const Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.file("纤维加固偏压圆柱.OUT"), {" 设α=0.625则Nk=α×α1×FcA(1-(sin2πα)/{2πα})+(3α-1.25)Fy×As=  2449.04kN＜N"});
}
