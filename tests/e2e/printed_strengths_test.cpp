// Lines whose numbers a reviewer takes as printed: a strength is printed to
// the places it is worked with (a concrete grade between two rows of the
// strength table, interpolated: C21-C24 of an older building), a factor
// under the name of what it is, a capped value said with what it caps, and
// the brackets of a formula pair. Each case enters a member, presses the
// type's calculate button and reads the lines in order; the texts the lines
// held before must be gone; the book is typeset and no box of it runs off
// the page by more than 1 pt. The numbers are worked out by hand above each
// case, from the printed operands.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "e2e/e2e_support.h"
#include "shell/types.h"

using qov::e2e::expect_in_order;
using qov::e2e::Outcome;
using qov::e2e::Session;

namespace {

struct LineCase {
  const char* what = "";
  int code = 0;
  const char* script = "";              // qov-script lines typed over the type's defaults
  std::vector<std::string> result{};    // result-file lines, in order
  std::vector<std::string> book{};      // book lines, in order
  std::vector<std::string> absent{};    // texts neither the result file nor the book holds
};
void PrintTo(const LineCase& c, std::ostream* os) { *os << c.what; }

class PrintedStrengths : public ::testing::TestWithParam<LineCase> {};

TEST_P(PrintedStrengths, LinesGiveTheirValuesFromTheirOwnNumbers) {
  const LineCase& c = GetParam();
  const qov::shell::TypeRow* row = qov::shell::find_type(c.code);
  ASSERT_NE(row, nullptr) << c.code;
  Session s;
  s.open(c.code).set(1029, "Z1").script(c.script).press(row->calc_button);
  const Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  const std::string result = s.file(row->result), book = s.book("Z1", c.code);
  expect_in_order(result, c.result);
  expect_in_order(book, c.book);
  for (const std::string& a : c.absent) {
    EXPECT_EQ(result.find(a), std::string::npos) << a << "\n" << result;
    EXPECT_EQ(book.find(a), std::string::npos) << a;
  }
  const auto tex = s.typeset("Z1", c.code, "e2e-printed-strengths");
  EXPECT_TRUE(tex.ok) << tex.message;
  for (const auto& o : tex.overfull)
    EXPECT_LE(o.pt, 1.0) << o.where << "\n  box: " << o.content.substr(0, 300);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PrintedStrengths,
    ::testing::Values(
        // 201, replacement of a 450 x 450 column of C23: fc0 = 9.6 + 0.46 x 3
        // = 10.98 (GB50010-2010 table 4.1.4-1 between C20 and C25), HRB335
        // A's0 1520, l0 4500 (phi 0.980), C35 (fc 16.7), alpha_c 1.0,
        // N 2500 kN.
        //   Nu = 0.9 x 0.980 x (10.98 x 202500 + 300 x 1520)
        //      = 0.882 x 2679450 = 2363.27 kN (printed 2363.28);
        //   2500000/(0.9 x 0.980) = 2834467; 10.98 x 202500 = 2223450;
        //   Azh = (2834467 - 456000 - 2223450)/(1.0 x 16.7 - 10.98)
        //       = 155017/5.72 = 27101 mm^2 (printed 27100.9; with "11.0"
        //       the printed numbers gave 150967/5.7 = 26485).
        LineCase{.what = "201 C23 fc0 10.98",
                 .code = 201,
                 .script = "set 1059 450\nset 1086 450\nchoose 1035 15\nchoose 1040 3\nchoose 1036 4\n"
                           "choose 1051 2\nset 1042 4500\nset 1007 1520\nset 1015 2500",
                 .result = {"  =0.9×0.980×(10.98×  202500.+300.×   1520.0)=    2363.28kN",
                            " =[    2500000./(0.9×0.9800)-300.×      1520.0-10.98× 202500.]/(1.0×16.7-10.98)",
                            " =[   2834467.-    456000.-   2223450.]/ 5.72=       27100.9mm^2"},
                 .book = {R"(\hspace{2em}2、原混凝土抗压强度$f_{c0}=10.98N/mm^2$\\)",
                          R"($=0.9\times0.980\times(10.98\times  202500.+300.\times      1520.0)=    2363.28\ kN$\\[9pt])",
                          R"(\indent$=\frac{\frac{    2500000.}{0.9\times0.9800}-300.\times      1520.0-10.98\times 202500.}{1.0\times16.7-10.98}$\\[9pt])"},
                 .absent = {"11.0×", R"(11.0\times)", "-11.0}"}},
        // 108, jacket of a 400 x 400 column of C24 (fc0 = 9.6 + 0.46 x 4 =
        // 11.44, fck0 = 13.4 + 0.66 x 4 = 16.04), A's0 1256, to 550 x 550
        // C30 (fc 14.3), HRB400, l0 4800, N 3600 kN.
        //   existing: Nu = 0.9 x 0.950 x (11.44 x 160000 + 300 x 1256)
        //      = 0.855 x 2206800 = 1886.81 kN (printed 1887.16: phi 0.9500);
        //   l0/b = 4800/550 = 8.727, phi = 1 - 0.01 x 0.727 = 0.99273, worked
        //   as printed 0.9927 (to three places 0.993 the line's numbers gave
        //   662.5, 0.6 % off);
        //   A's = [3600000/(0.9 x 0.9927) - 11.44 x 160000 - 300 x 1256
        //          - 0.8 x 14.3 x 142500]/(0.8 x 360)
        //       = (4029415 - 1830400 - 376800 - 1630200)/288 = 666.72 mm^2
        //   (with "11.4" the numbers gave 684.7).
        LineCase{.what = "108 C24 fc0 11.44, phi to four places",
                 .code = 108,
                 .script = "set 1059 400\nset 1086 400\nset 1089 550\nset 1119 550\nchoose 1035 12\n"
                           "choose 1036 3\nchoose 1040 3\nchoose 1051 4\nset 1042 4800\nset 1007 1256\n"
                           "set 1015 3600",
                 .result = {"  =0.9×0.950×(11.44×  160000.+300.×   1256.0)=    1887.16kN",
                            "  =0.9×0.950×(16.04×  160000.+335.×   1256.0)=    2554.02kN"},
                 .book = {R"(\hspace{2em}2、原混凝土抗压强度$f_{c0}=11.44N/mm^2$\\)",
                          R"($=0.9\times0.950\times(11.44\times  160000.+300.\times      1256.0)=    1887.16\ kN$\\[9pt])",
                          R"(长细比$l_0/b=   4800/  550.=    8.73,\ \varphi=0.9927$\\[9pt])",
                          R"(\indent$=\frac{\frac{    3600000.}{0.9\times0.9927}-11.44\times 160000.-300.\times      1256.0-0.8\times14.3\times 142500.}{0.8\times360.}$\\[9pt])",
                          R"(\indent$=      666.72mm^2$\\[9pt])"},
                 .absent = {R"(11.4\times)", "11.4×", "16.0×", R"(\varphi=0.993$)"}},
        // 1201, A-class appraisal of a 450 x 450 column of C21 (older code:
        // fck = 13.5 + 0.633 = 14.133, fcmk 15.667), a 40 (h0 410), HRB335
        // As 1140, N 1800 kN.
        //   xi_bk fcmk b h0 = 0.55 x 15.667 x 450 x 410 = 1589.8 kN;
        //   0.3 fck b h = 0.3 x 14.133 x 450 x 450 = 858.58 kN
        //   (printed "15.7" and "14.1" gave 1593.2 and 856.58).
        LineCase{.what = "1201 C21 fck 14.133, fcmk 15.667",
                 .code = 1201,
                 .script = "set 1086 450\nset 1089 450\nset 1042 40\nchoose 1035 9\nchoose 1036 3\nchoose 1037 1\n"
                           "choose 1039 3\nset 1057 2\nchoose 1052 12\nset 1007 1800\nset 1015 1140\nset 1059 3000",
                 .result = {" C21; Fck= 14.133MPa; Fcmk= 15.667MPa; βc= 1.00; Fyk= 335; Fyvk= 235MPa",
                            " ξbk×Fcmk×b×h0=0.55×15.667× 450× 410=   1589.8kN",
                            " N=  1800.00kN>0.3Fck×b×h=0.3×14.133× 450× 450=   858.58kN, 取N=0.3Fck×b×h=   858.58kN"},
                 .book = {R"($\xi_{bk}f_{cmk}bh_0=0.55\times15.667\times 450\times 410=   1589.8kN$\\[9pt])",
                          R"($N=  1800.00kN>0.3f_{ck}bh=0.3\times14.133\times 450\times 450=   858.58kN$,\ 取$N=0.3f_{ck}bh=   858.58kN$\\[9pt])"},
                 .absent = {R"(15.7\times)", R"(14.1\times)"}},
        // 110, seismic class C: existing 400 x 500 C25 (fc0 11.9, the design
        // strength: fcm is taken for A and B classes only), jacket 600 x 700
        // C30 (fc 14.3) at 0.85: fcc = 0.5 x (11.9 + 0.85 x 14.3) = 12.0275;
        // N 1500 kN over fcc A:
        //   n = 1500000/(12.0275 x 420000) = 0.297 (the line named f_c and
        //   printed 12.0, whose numbers gave 0.298);
        // perpendicular to the bending plane, l0/b = 5200/600 = 8.67, phi =
        // 1 - 0.02 x 0.667/2 = 0.9933:
        //   the new bars at the least ratio of all the bars, that of the
        //   weaker existing HRB335 (0.60 %): 0.006 x 420000 - 1206 = 1314.0;
        //   Nu = 0.9 x 0.9933 x [11.9 x 200000 + 300 x 1206 + 0.8 x 14.3 x
        //   220000 + 0.8 x 360 x 1314] = 0.89397 x 5637032 = 5039.34 kN
        //   (phi as printed, 0.9933: 5039.51 came of the unrounded 0.99333).
        LineCase{.what = "110 fcc under its own name, the perpendicular capacity with its numbers",
                 .code = 110,
                 .script = "set 1086 400\nset 1089 500\nset 1119 600\nset 1090 700\nset 1057 140\nset 1059 40\n"
                           "set 1042 5200\nchoose 1035 13\nchoose 1036 3\nchoose 1039 1\nchoose 1052 2\n"
                           "choose 1040 3\ncheck 1060 1\nset 1007 603\nset 1017 1500\nset 1019 520\nset 1021 -300",
                 .book = {R"(\hspace{4em}\=\ 轴压比$n=\frac{N}{f_{cc}bh}=\frac{   1500000.}{12.0275\times  420000.}=0.297$\\[9pt])",
                          R"(\hspace{3.5em}新旧混凝土组合截面的轴心抗压强度$f_{cc}=0.5(f_{c0}+0.85f_c)=12.0275N/mm^2$\\)",
                          R"($l_0/b=  8.67,\ \varphi=0.9933,\ N_{u\perp}=0.9\varphi[f_{c0}A_{c0}+f^,_{y0}A_{s0,tot}+0.8f_cA_c+0.8f^,_yA^,_{s,tot}]$\\[9pt])",
                          R"(\indent$=0.9\times0.9933[11.9\times  200000.+300.\times   1206.0$\\[9pt])",
                          R"(\indent$+0.8\times14.3\times  220000.+0.8\times360.\times   1314.0]$\\[9pt])",
                          R"(\indent$=     5039.34kN$\\[9pt])"},
                 .absent = {"f_{cm}+0.85", "Fcm+0.85", R"(\frac{N}{f_cA})", R"(12.0\times)"}},
        // 112, seismic class C: 450 x 500 C25 jacketed to 650 x 700 C30:
        // fcc 12.0275 as in 110; zeta_c over the whole enlarged section A =
        // 650 x 700 = 455000 at the capacity Nu 3704.84 kN:
        //   zeta_c = 0.5 x 12.0275 x 455000/3704838 = 2736256/3704838 = 0.739.
        LineCase{.what = "112 zeta_c names fcc and the whole section",
                 .code = 112,
                 .script = "set 1086 450\nset 1089 500\nset 1119 650\nset 1090 700\nset 1057 140\nset 1059 40\n"
                           "set 1042 5500\nchoose 1035 13\nchoose 1036 3\nchoose 1039 1\nchoose 1052 2\n"
                           "choose 1040 3\ncheck 1060 1\nset 1007 942\nset 1015 942\nset 1023 1256\nset 1043 1256\n"
                           "set 1017 120\nset 1019 1.0",
                 .result = {" 新旧混凝土组合截面的轴心抗压强度Fcc=0.5(Fc0+0.85Fc)=12.0275N/mm^2",
                            " Cm=1.000; ζc=0.5×Fcc×b×h/Nu=   0.739"},
                 .book = {R"($\zeta_c=\frac{0.5f_{cc}bh}{N_u}=\frac{0.5\times12.0275\times      455000}{    3704838.}=     0.739$)"},
                 .absent = {R"(0.5f_cA_c}{N_u})", "12.028"}},
        // 112, seismic class C: 400 x 500 C30 jacketed to 550 x 650 C35:
        // fcc = 0.5 x (14.3 + 0.85 x 16.7) = 14.2475; the trial force
        // N = 1363813 N over fcc A = 14.2475 x 357500:
        //   n = 1363813/5093481 = 0.268 (printed "14.2" the numbers gave 0.269).
        LineCase{.what = "112 axial ratio with fcc to its four places",
                 .code = 112,
                 .script = "set 1086 400\nset 1089 500\nset 1119 550\nset 1090 650\nset 1057 115\nset 1059 40\n"
                           "set 1042 4000\nchoose 1035 14\nchoose 1036 4\nchoose 1039 2\nchoose 1052 2\n"
                           "check 1060 1\nchoose 1040 3\nset 1007 763.4\nset 1015 763.4\nset 1023 1472.6\n"
                           "set 1043 1472.6\nset 1017 600\nset 1019 0.5",
                 .book = {R"(\hspace{4em}\=\ 轴压比$n=\frac{N}{f_{cc}bh}=\frac{   1363813.}{14.2475\times  357500.}=0.268$\\[9pt])"},
                 .absent = {R"(14.2\times)"}},
        // 406, seismic class C (gamma_Ra 0.75): the existing beam's static
        // Mu0 = 212.52, its seismic Mu0E = 212.52/0.75 = 283.35 kN.m; the
        // plated beam gives 311.20/0.75 = 414.93 > 1.4 x 283.35: the cap is
        // the seismic one, named so,
        //   MuE = 1.4 Mu0E = 1.4 x 283.35 = 396.69 (printed 396.70 from
        //   283.354); 1.4 Mu0 = 297.53 is not it.
        LineCase{.what = "406 seismic cap names the seismic capacities",
                 .code = 406,
                 .script = "set 1089 250\nset 1119 550\nset 1042 40\nset 1059 600\nset 1090 110\nset 1057 40\n"
                           "choose 1035 18\nchoose 1036 4\nset 1007 1256\nset 1015 308\nset 1017 80\nset 1019 900\n"
                           "choose 1037 1\nset 1021 0\nset 1086 0\nset 1120 4\ncheck 1060 1",
                 .result = {" 弯矩提高系数>40.0%, 取MuE=1.4Mu0E=1.4×283.35=396.70kN·m"},
                 .book = {R"(弯矩提高系数$>40.0\%$,\ 取$M_{uE}=1.4M_{u0E}=1.4\times283.35=396.70kN\bullet m$\\[9pt])"},
                 .absent = {"取Mu=1.4Mu0=", R"(取$M_u=1.4M_{u0}=)"}},
        // 404, Q355 angles L180x18: the strength of an 18 mm leg, 16 < t <=
        // 40, f = 295 N/mm^2 (GB50017-2017 table 4.4.1), named by the
        // angle it belongs to.
        LineCase{.what = "404 the angle's strength named an angle's",
                 .code = 404,
                 .script = "set 1086 600\nset 1089 600\nset 1057 40\nchoose 1035 18\nchoose 1036 4\nchoose 1037 2\n"
                           "choose 1039 73\nset 1042 5000\nset 1007 1964\nset 1015 3000\nset 1017 266.67\n"
                           "set 1019 0.75",
                 .book = {R"(\hspace{2em}3、角钢强度设计值$f_a=295.N/mm^2$,\ $f^,_a=295.N/mm^2$,\ (Q355,\ $16<t\leq40$mm)\\)"},
                 .absent = {"钢板强度设计值"}},
        // 1002, e_v = 0: psi_e,v = 1/[1 + 2 e_v/(3 c1)] = 1, its brackets
        // paired as GB50367-2013 (16.3.7-5) writes it.
        LineCase{.what = "1002 psi_e,v brackets pair",
                 .code = 1002,
                 .script = "choose 1035 3\nchoose 1036 6\nchoose 1037 2\nchoose 1051 2\nchoose 1052 2\nchoose 1053 3\n"
                           "choose 1054 1\nset 1042 250\nset 1057 0\nset 1086 120\nset 1089 150\nset 1007 157\n"
                           "set 1119 0\nset 1121 600\nset 1122 300\nset 1123 150",
                 .result = {" ψev=1/[1+2ev/(3c1)]=1"},
                 .absent = {"(2ev/)3c1))"}},
        // 415, side plates bolted to a beam 250 x 550 C30 (fc 14.3), last
        // pass x = 142.5: sigma_c = (574277 - 360 x 226)/(250 x 142.5 - 226 +
        // 4 x (142.5 - 50)/2) = 492917/35584 = 13.85 MPa (printed 13.9, the
        // criterion's numbers gave 0.070);
        //   [tau_c/fc] = sqrt(0.0089 + 0.097 x 13.85/14.3 - 0.104 x
        //   (13.85/14.3)^2) = sqrt(0.0089 + 0.093948 - 0.097557) = 0.073.
        LineCase{.what = "415 sigma_c to 0.01 MPa where the criterion takes it",
                 .code = 415,
                 .script = "set 1120 250\nset 1121 550\nset 1042 40\nchoose 1035 14\nchoose 1036 4\nchoose 1037 2\n"
                           "set 1059 2\nchoose 1039 3\nchoose 1052 12\nset 1007 2281\nset 1015 226\nset 1086 1000\n"
                           "set 1057 100\nset 1127 4\nset 1089 300\nset 1119 50\nset 1090 235\nset 1123 16\n"
                           "set 1122 16\nset 1125 2\nset 1091 640\ncheck 1060 1",
                 .result = {" 剪压区混凝土压应力σc=  13.85MPa"},
                 .book = {R"($=\sqrt{0.0089+0.097\times\frac{  13.85}{ 14.3}-0.104\times(\frac{  13.85}{ 14.3})^2}= 0.073$\\[9pt])"},
                 .absent = {R"(\frac{  13.9}{ 14.3})"}},
        // 415, 300 x 700 C30 beam whose search ends at x = 22.0 with sigma_c
        // = 95.79 MPa >= fc 14.3: the criterion has no root there (0.0089 +
        // 0.097 x 6.6986 - 0.104 x 6.6986^2 = 0.0089 + 0.6498 - 4.6666 =
        // -4.008 < 0), which its line prints with its numbers; its floor 0.044
        // is taken, and said so.
        LineCase{.what = "415 the criterion's floor said as taken",
                 .code = 415,
                 .script = "set 1120 300\nset 1121 700\nset 1042 45\nchoose 1035 14\nchoose 1036 4\nchoose 1037 2\n"
                           "set 1059 2\nchoose 1039 3\nchoose 1052 7\nset 1007 1964\nset 1015 402\nset 1086 1200\n"
                           "set 1057 100\nset 1127 6\nset 1089 600\nset 1119 50\nset 1090 235\nset 1123 16\n"
                           "set 1122 24\nset 1125 2\nset 1091 640\ncheck 1060 1",
                 .result = {" 根据剪压区混凝土压剪强度准则计算最大允许剪应力: σc=  95.79MPa≥fc= 14.3MPa, 取[τc/Fc]=0.044"},
                 .book = {R"($=\sqrt{0.0089+0.097\times\frac{  95.79}{ 14.3}-0.104\times(\frac{  95.79}{ 14.3})^2}$,\ 根号内的值$ -4.0080<0$\\[9pt])",
                          R"($\sigma_c=  95.79MPa\geq f_c= 14.3MPa$,\ 取$[\frac{\tau_c}{f_c}]=0.044$\\[9pt])"},
                 .absent = {R"($=0.044$\\[9pt])"}},
        // 1202, B-class beam 250 x 600 of C21 (older code fc = 10 + 0.3333 =
        // 10.3333), a 40 (h0 560), fyv 210, 2 phi 8 @100 (Asv 100.6).
        //   [V] = 0.25 x 10.3333 x 250 x 560 = 361.67 kN;
        //   V = 0.07 x 10.3333 x 250 x 560 + 1.5 x 210 x 2 x 50.3 x 560/100
        //     = 101266 + 177459 = 278.72 kN
        //   (printed "10.3" gave 360.50 and 278.38).
        LineCase{.what = "1202 C21 older-code fc 10.3333",
                 .code = 1202,
                 .script = "set 1089 250\nset 1119 600\nset 1042 60\nset 1057 40\nset 1059 40\nchoose 1035 9\n"
                           "choose 1036 3\nchoose 1037 1\nchoose 1039 3\nset 1086 2\nchoose 1052 1\nset 1007 1964\n"
                           "set 1015 603\nset 1017 1256\nset 1019 402",
                 .result = {" [V]=0.25Fc×b×h0=0.25×10.3333× 250× 560=   361.67kN",
                            " =0.07×10.3333× 250× 560.+1.5× 210× 2×  50.3× 560./100=   278.72kN"},
                 .book = {R"($[V]=0.25f_{c}bh_0=0.25\times10.3333\times 250\times 560=   361.67kN$\\[9pt])",
                          R"($=0.07\times10.3333\times 250\times 560.+1.5\times 210\times 2\times  50.3\times 560./100=   278.72kN$\\[9pt])"},
                 .absent = {R"(10.3\times)", "10.3×"}}));

}  // namespace
