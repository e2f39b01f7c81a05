// Book and result-file lines a reviewer checks with a calculator: each line
// names the quantities whose numbers enter it (the new layer's strength and
// width, not the existing web's; h0^2 where h0^2 is used; the design
// strength of a rope where it divides), prints its factors to the places
// they are worked with, substitutes a value with its sign, gives the reason
// a step is left out as the book gives it, holds no TeX where the text is
// plain, and stays on the page. Each case enters a member, presses the
// type's calculate button and reads the lines in order; the texts the lines
// held before must be gone; the book is typeset and no box of it runs off
// the page by more than 1 pt. The numbers are worked out by hand above each
// case.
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
  const char* status = nullptr;         // the last status line (nullptr: any)
  std::vector<std::string> absent{};    // texts neither the result file nor the book holds
};
void PrintTo(const LineCase& c, std::ostream* os) { *os << c.what; }

class PrintedSymbols : public ::testing::TestWithParam<LineCase> {};

TEST_P(PrintedSymbols, LinesNameWhatEntersThemAndStayOnThePage) {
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
  if (c.status) {
    ASSERT_FALSE(r.statuses().empty()) << r.trace;
    EXPECT_EQ(r.statuses().back(), c.status) << r.trace;
  }
  for (const std::string& a : c.absent) {
    EXPECT_EQ(result.find(a), std::string::npos) << a << "\n" << result;
    EXPECT_EQ(book.find(a), std::string::npos) << a;
  }
  const auto tex = s.typeset("Z1", c.code, "e2e-printed-symbols");
  EXPECT_TRUE(tex.ok) << tex.message;
  for (const auto& o : tex.overfull)
    EXPECT_LE(o.pt, 1.0) << o.where << "\n  box: " << o.content.substr(0, 300);
}

// 110: existing 400 x 400 C25 (HRB335 402 a face), jacket 600 x 600 C30
// HRB400, lc 6000, N 1200, Mm 400, Mn 200 (Mn/Mm 0.5).
//   i = 0.289 x 600 = 173.40 (0.29 x 600 would be 174.00);
//   lc/i = 6000/173.40 = 34.60 > 34 - 12 x 0.5 = 28.00: the own deflection
//   counts.
#define k110 \
  "set 1086 400\nset 1089 400\nset 1119 600\nset 1090 600\nset 1057 135\nset 1059 40\nset 1042 6000\n" \
  "choose 1035 13\nchoose 1036 3\nchoose 1039 1\nchoose 1052 2\nchoose 1040 3\ncheck 1060 0\nset 1007 402\n" \
  "set 1017 1200\nset 1019 400\nset 1021 200"

// 116: existing 350 x 550 C30, HRB400 942 a face, enlarged on the tension
// side to 700, lc 4000; N 700, Mm 380, Mn 300.
//   Mn/Mm = 300/380 = 0.789 <= 0.9; i = 0.289 x 700 = 202.30;
//   lc/i = 4000/202.30 = 19.77 <= 34 - 12 x 0.789 = 24.53: the own
//   deflection is left out, no Cm or eta_ns is worked;
//   e0 = 380000/700 = 542.9, ea = 700/30 = 23.3, ei = 566.2 mm.
#define k116 \
  "set 1089 350\nset 1119 550\nset 1042 40\nset 1057 700\nset 1059 190\nchoose 1035 14\nchoose 1036 2\n" \
  "choose 1037 2\nset 1017 700\nset 1019 380\nset 1021 300\nset 1007 942\nset 1086 4000\ncheck 1060 0\n" \
  "choose 1040 3"

// 118: wall 200 x 3000, a 200, C30 (fc0 14.3), HPB300 2 phi8 @200; N 2000,
// M 2500, V 1400; thickened by b1 = 100 of C35 (fc1 16.7, ft1 1.57) with
// HRB400 (fy1 360) 1 phi10 @200 (Ash1 78.5).
//   N1 = 16.7 x 100 x 2000 / (14.3 x 200 + 16.7 x 100) = 737.31 kN;
//   Vu1 = 0.5 x 0.7 x 1.57 x 100 x 2800 + 0.13 x 737307 x 1
//       + 0.9 x 360 x 78.5 / 200 x 2800
//       = 153860 + 95850 + 356076 = 605786 N = 605.79 kN
//   (with the web's bw 200 and ft0 1.43 the concrete term would be 280280).
#define k118 \
  "set 1059 200\nset 1086 3000\nset 1042 200\nchoose 1039 3\nset 1057 2\nchoose 1037 3\nchoose 1035 3\n" \
  "choose 1040 2\nset 1007 2500\nset 1015 2000\nset 1017 1400\nset 1121 100\nchoose 1036 4\nchoose 1051 4\n" \
  "choose 1052 4\nset 1122 1\nset 1123 200"

INSTANTIATE_TEST_SUITE_P(
    Cases, PrintedSymbols,
    ::testing::Values(
        // 806, 400 x 500 C30 (fc 14.3), As0 = A's0 = 1140 (f'y 360), mesh
        // A'se 6000, e0 0.1, lc 2000 (lc/b 5, phi 1.000): the capacity
        // perpendicular to the bending plane is held at 1.3 N'1, N'1 the
        // existing column's own with its numbers, on the section with its
        // rounded corners Ac = 200000 - 0.8584 x 25^2 = 199463.5:
        //   N'1 = 0.9 x 1.000 x (14.3 x 199463.5 + 360 x 2280)
        //       = 0.9 x 3673128 = 3305.81 kN, 1.3 x 3305.81 = 4297.56 kN.
        LineCase{.what = "806 perpendicular capacity held at 1.3 N'1 with its numbers",
                 .code = 806,
                 .script = "set 1119 400\nset 1090 500\nset 1057 40\nset 1086 25\nchoose 1035 14\nchoose 1036 4\n"
                           "choose 1037 4\nset 1089 30\nset 1042 2000\nset 1007 1140\nset 1015 400\nset 1017 0.1\n"
                           "set 1021 1\nset 1019 6000\nchoose 1051 1\nset 1059 100\ncheck 1060 0",
                 .result = {" 垂直于弯矩作用平面: l0/b=  5.00; φ=1.0000; Nu⊥=1.3N\"1=  4297.56kN"},
                 .book = {R"($N^,_1=0.9\varphi(f_cA_c+f^,_y(A_s+A^,_s))$\\[9pt])",
                          R"(\indent$=0.9\times1.0000\times(14.3\times  199464.+360.\times  2280.0)=  3305.81kN$\\[9pt])",
                          R"($N_{u\perp}>1.3N^,_1=1.3\times  3305.81=  4297.56kN$,\ 取$N_{u\perp}=1.3N^,_1$\\[9pt])"},
                 .absent = {R"(1.3\times0.9\varphi)"}},
        LineCase{.what = "110 radius of gyration 0.289h",
                 .code = 110,
                 .script = k110,
                 .book = {R"($i=0.289h_c= 173.40mm$\\[9pt])",
                          R"(但$\frac{l_c}{i}=\frac{   6000}{ 173.40}= 34.60>34-12(M_n/M_m)= 28.00$考虑自身挠曲二阶效应\\[9pt])"},
                 .absent = {"0.29h_c"}},
        LineCase{.what = "116 the reason no second-order effect is worked",
                 .code = 116,
                 .script = k116,
                 // (GB50010-2010 6.2.3's axial-load ratio over the section
                 // designed: 700000/(14.3 x 350 x 700) = 0.200 <= 0.9)
                 .result = {" Mn/Mm= 0.789≤0.9, N/(Fc×b×h1)= 0.200≤0.9, lc/i= 19.77≤34-12(Mn/Mm)= 24.53, 不考虑自身挠曲二阶效应, "
                            "e0=       542.9mm, ea=  23.3mm, ei=e0+ea=       542.9+  23.3=       566.2mm"},
                 .book = {R"($i=0.289h_c= 202.30mm$\\[9pt])",
                          R"(且$\frac{l_c}{i}=\frac{   4000}{ 202.30}= 19.77\leq 34-12(M_n/M_m)= 24.53$不考虑自身挠曲二阶效应\\[9pt])"},
                 .absent = {"Cm×ηns<1", "0.29h_c"}},
        // 511 (the column of its own tests: 300 x 500, a 40, lc 4000, e0 800,
        // Af 163.1) at Mn/Mm = 0.3: i = 0.289 x 500 = 144.50, lc/i = 27.68
        // <= 34 - 12 x 0.3 = 30.40: the own deflection left out, no Cm or
        // eta_ns worked: ei = 800 + 20 = 820.0 mm.
        LineCase{.what = "511 no Cm eta_ns claimed where none is worked",
                 .code = 511,
                 .script = "set 1086 300\nset 1089 500\nset 1057 40\nset 1042 4000\nchoose 1035 14\nchoose 1036 4\n"
                           "choose 1051 1\nchoose 1040 3\nset 1007 1256.0\nset 1015 800\nset 1017 163.1\nset 1019 0.3\n"
                           "check 1103 0",
                 .book = {R"($i=0.289h_c= 144.50mm$\\[9pt])",
                          R"(且$\frac{l_c}{i}=\frac{   4000}{ 144.50}= 27.68\leq 34-12(M_n/M_m)= 30.40$不考虑自身挠曲二阶效应\\[9pt])",
                          R"(不考虑自身挠曲二阶效应,\ $e_i=e_0+e_a=    800.0+     20.0=    820.0mm$\\[9pt])"},
                 .absent = {"C_m\\eta_{ns}<1"}},
        LineCase{.what = "118 the new layer's term by its own symbols",
                 .code = 118,
                 .script = k118,
                 .result = {" Vw1=(0.5αc×Ft1×b1×hw0+0.13N1×Aw/A)/(λ-0.5)+αs×Fyh1×Ash1×hw0/s1",
                            " Vw0=   944.82kN, Vw1=   605.79kN, Vu=Vw0+Vw1=   944.82+   605.79=  1550.60kN"},
                 .book = {R"(\hspace{3.5em}新增混凝土抗拉强度$f_{t1}= 1.57N/mm^2$\\)",
                          R"($V_{w1}=\frac{1}{\lambda-0.5}(0.5\alpha_cf_{t1}b_1h_{w0}+0.13N_1\frac{A_w}{A})+\alpha_sf_{yh1}\frac{A_{sh1}}{s_1}h_{w0}$\\[9pt])",
                          R"($=\frac{1}{1.50-0.5}(0.5\times0.7\times1.57\times 100\times 2800+0.13\times  737307.\times\frac{     900000.}{     900000.})$\\[9pt])"},
                 .absent = {"Ft0×bw×hw0+0.13N1", "αs×Fyh×Ash0"}},
        // 118 of the type's defaults (wall 200 x 3000, hw0 2900, fc 11.9,
        // thickened by 100 of the same concrete), 99 bars a layer, under a
        // tension N = -9999.99 kN:
        //   N0 = 11.9 x 200 x (-9999.99) / (11.9 x 200 + 11.9 x 100)
        //      = -23799976 / 3570 = -6666.66 kN, N1 = -3333.33 kN;
        //   Vu0: -498366 + 14624874 = 14126508 N = 14126.51 kN, the concrete
        //   term below zero dropped: Vu0 = 14624.87 kN.
        LineCase{.what = "118 a tension substituted with its sign",
                 .code = 118,
                 .script = "choose 1039 2\nchoose 1053 3\nchoose 1054 3\nchoose 1051 1\nset 1017 9999.99\n"
                           "set 1090 0\nset 1057 99\nset 1015 -9999.99\nset 1122 2",
                 .result = {" N0=Fc0×Bw×N/(Fc0×Bw+Fc1×B1)= -6666.66kN", " N1=Fc1×B1×N/(Fc0×Bw+Fc1×B1)= -3333.33kN"},
                 .book = {R"($N_0=\frac{f_{c0}b_wN}{f_{c0}b_w+f_{c1}b_1}=\frac{11.9\times 200\times( -9999.99)}{11.9\times 200+11.9\times 100}= -6666.66kN$\\[9pt])",
                          R"($N_1=\frac{f_{c1}b_1N}{f_{c0}b_w+f_{c1}b_1}=\frac{11.9\times 100\times( -9999.99)}{11.9\times 200+11.9\times 100}= -3333.33kN$\\[9pt])",
                          R"($=    -498366.+   14624874.= 14126.51kN$\ 取\ $V_{w0}=   14624874.= 14624.87kN$\\[9pt])"}},
        // 1201, column 400 x 400, a 40 (h0 360), C20 (fcmk 15.0), fyk 335,
        // As = A's = 942, N 1500 kN > xi_bk fcmk b h0 = 1188 kN: xi = 0.641,
        //   Mcy = 335 x 942 x 320 + 0.641 x (1 - 0.3205) x 15 x 400 x 360^2
        //       - 1.5e6 x (200 - 40) = 199.7 kN m (with h^2 = 400^2: 279.2);
        //   the formula names h0^2.
        LineCase{.what = "1201 the small-eccentricity moment names h0^2",
                 .code = 1201,
                 .script = "set 1086 400\nset 1089 400\nset 1042 40\nchoose 1035 8\nchoose 1036 3\nchoose 1037 1\n"
                           "choose 1039 3\nset 1057 2\nchoose 1052 12\nset 1007 1500\nset 1015 942\nset 1059 2800",
                 .result = {" Mcy=Fyk×As(h0-a\"s)+ξ(1-0.5ξ)Fcmk×b×h0^2-N(h/2-a\"s)", " Mcy=      199.72kN·m"},
                 .absent = {"Fcmk×b×h^2"}},
        // 1105, column 400 x 500 C25 (fc0 11.9), stirrups HPB300 (fyv 270):
        // lambda_v divides by C35's 16.7 (GB50011-2010 6.3.9), and says so:
        //   0.00267 x 270 / 16.7 = 0.043; 0.00488 x 270 / 16.7 = 0.079;
        // the rope's design strength 1650 / 1.47 = 1122.4 by that name.
        LineCase{.what = "1105 lambda_v names the strength it divides by",
                 .code = 1105,
                 .script = "set 1090 400\nset 1120 500\nset 1042 30\nset 1119 3000\nchoose 1035 13\nchoose 1040 4\n"
                           "choose 1037 2\nchoose 1053 2\nchoose 1039 3\nchoose 1051 12\nset 1059 2\nset 1086 2\n"
                           "choose 1052 2\nset 1089 30\nset 1007 1884",
                 .result = {" 原箍筋抗拉强度设计值 Fyv= 270. N/mm^2, 钢丝绳抗拉强度设计值 Fr=Frk/1.47=1122.4N/mm^2"},
                 .book = {R"(\hspace{4em}\=\ 钢丝绳标准抗拉强度：\ $f_{rk}=1650MPa$\\)",
                          R"($f_{c0}=11.9N/mm^2$,\ 混凝土强度等级低于C35,\ 据GB50011-2010第6.3.9条按C35取$f_c=16.7N/mm^2$\\[9pt])",
                          R"($\lambda_{v,0}=\rho_{v,sv}\frac{f_{yv,0}}{f_c}= 0.00267\times\frac{270.}{16.7}=  0.043$\\[9pt])",
                          R"($\lambda_v=\rho_v\frac{f_{yv,0}}{f_c}= 0.00488\times\frac{270.}{16.7}=  0.079$\\[9pt])"},
                 .status = "Nu=2780.93kN,ρv=0.488%,λv=0.079",
                 .absent = {"frac{f_{yv,0}}{f_{c0}}", "钢丝绳抗拉强度标准值 Fr"}},
        // 1101, beam 250 x 550, C30 (fc0 14.3), HRB400 As 2454, A's 509,
        // ropes of 1650: fr = 1650/1.47 = 1122.4; x = 236.5,
        //   Ar = (14.3 x 250 x 236.5 - 360 x 1945)/1122.4 = 145287/1122.4
        //      = 129.44 (129.47 from x's unprinted digits); by the standard
        //   strength 1650 it would be 88.05: the echo names both strengths.
        LineCase{.what = "1101 the rope's standard and design strengths",
                 .code = 1101,
                 .script = "set 1090 250\nset 1120 550\nset 1042 60\nset 1057 70\nset 1059 0\nset 1121 0\n"
                           "choose 1035 14\nchoose 1036 4\nset 1007 2454\nset 1015 509\nset 1017 400\ncheck 1060 0\n"
                           "choose 1037 2",
                 .result = {" 钢丝绳标准抗拉强度：Frk=1650MPa, 设计值Fr=Frk/1.47=1122.4MPa",
                            " Ar=[α1×Fc0×b×x-Fy(As-A\"s)]/Fr=  129.47mm^2"},
                 .book = {R"(\hspace{4em}\=\ 钢丝绳标准抗拉强度：\ $f_{rk}=1650MPa$\\)"},
                 .absent = {"钢丝绳标准抗拉强度：Fr="}},
        // The existing bars keep one name through a book: a beam strengthened
        // by ropes names them A_s, A'_s at f_y, f'_y as its input block and
        // the existing section's capacity do, in the depth and area formulas
        // too. 1101, 250 x 500, a = a' = 40, C30 (fc0 14.3), HRB400 As 1017,
        // A's 226, M 200, ropes of 1650 (fr 1122.4):
        //   x = 500 [1 - sqrt(1 - 2 (200e6 + 360 x 1017 x 40 - 360 x 226 x
        //     460)/(14.3 x 250 x 500^2))] = 500 (1 - sqrt(0.603425)) = 111.6
        //   Ar = (14.3 x 250 x 111.6 - 360 x (1017 - 226))/1122.4 = 114203/1122.4
        //     = 101.74 mm2; x in the area's line to the hundredth it needs (a
        //     mm of x moves Ar 14.3 x 250/1122.4 = 3.19 mm2: 111.6 gave 101.59)
        LineCase{.what = "1101 the existing bars A_s and f_y throughout",
                 .code = 1101,
                 .script = "set 1090 250\nset 1120 500\nset 1042 40\nset 1057 40\nset 1059 0\nset 1121 0\n"
                           "choose 1035 14\nchoose 1036 4\nset 1007 1017\nset 1015 226\nchoose 1037 2\nset 1017 200",
                 .result = {" Ar=[α1×Fc0×b×x-Fy(As-A\"s)]/Fr=  101.74mm^2"},
                 .book = {R"(\>受拉钢筋截面积：\ $A_s= 1017.0mm^2$\\)",
                          R"(\hspace{2em}1、原钢筋抗拉、抗压强度$f_y=360.N/mm^2$,\ $f^,_y=360.N/mm^2$\\)",
                          R"($x=h(1-\sqrt{1-2\times\frac{M+f_yA_sa_s-f^,_yA^,_s(h-a^,_s)}{\alpha_1f_{c0}bh^2}})$\\[9pt])",
                          R"($=  111.6mm$\\[9pt])",
                          R"($A_{r}=\frac{\alpha_1f_{c0}bx-f_y(A_s-A^,_s)}{f_{r}}$\\[9pt])",
                          R"(\indent$=\frac{1.00\times14.3\times 250\times 111.60-360.\times( 1017.0-  226.0)}{ 1122.4}=  101.74mm^2$\\[9pt])"},
                 .absent = {"A_{s0}", "f_{y0}", "A^,_{s0}"}},
        // 1102, 250 x 500, a 40, C30, HRB400 As 1017; 4 + 4 ropes of 4.5 mm
        // (Ard = Arc = 48.32), fr 1122.4, side ropes at 75:
        //   a = (360 x 1017 x 40 + 1122.4 x 48.32 x 75)/(366120 + 2 x 54234)
        //     = 18712194/474588 = 39.4
        //   x = (366120 + 1122.4 x 96.64)/(14.3 x 250) = 474588/3575 = 132.8
        LineCase{.what = "1102 the existing bars A_s and f_y throughout",
                 .code = 1102,
                 .script = "set 1090 250\nset 1120 500\nset 1042 40\nset 1057 0\nset 1059 0\nset 1121 0\n"
                           "choose 1035 14\nchoose 1036 4\nset 1007 1017\nset 1015 0\nchoose 1037 2\nchoose 1040 2\n"
                           "set 1086 4\nset 1089 2\nset 1119 50",
                 .result = {" a=(Fy×As×a0+Fr×Arc×ac)/(Fy×As+Fr×Arc+Fr×Ard)=  39.4mm",
                            " x=(Fy×As+Fr×Ar-Fy×A\"s)/(α1×Fc×b)=   132.8mm"},
                 .book = {R"($a=\frac{f_yA_sa_0+f_rA_{rc}a_c+f_rA_{rd}\times0}{f_yA_s+f_rA_{rc}+f_rA_{rd}}$\\[9pt])",
                          R"($x=\frac{f_yA_s+f_rA_r-f^,_yA^,_s}{\alpha_1f_{c0}b}$\\[9pt])",
                          R"($x=\frac{360.\times 1017.0+ 1122.4\times  96.64-360.\times    0.0}{1.00\times14.3\times 250}=  132.8mm$\\[9pt])"},
                 .absent = {"A_{s0}", "f_{y0}", "A^,_{s0}"}},
        // 512, the fibre sheet on a tension member: the existing bars A_s0,
        // A'_s0 at f_y0 through the book (input block, coefficients, the
        // existing member's capacity, the depth and the sheet's area) and
        // Fy0 x As0 in the formulas of the result file as in its echo. 300 x 500, a = a' = 40, C30,
        // HRB400 As 1256, A's 628, carbon I (ff 2300), N 600, M 300:
        //   e0 = 500, e' = 500 + 250 - 40 = 710; x = 30.8 < 2a' = 80
        //   Af = (600000 x 710 - 360 x 1256 x 420)/(2300 x 460) = 236092800 /
        //     1058000 = 223.2 mm2
        LineCase{.what = "512 the existing bars A_s0 and f_y0 throughout",
                 .code = 512,
                 .script = "set 1086 300\nset 1089 500\nset 1057 40\nset 1042 4000\nchoose 1035 14\nchoose 1036 4\n"
                           "choose 1051 1\nchoose 1040 3\nset 1007 1256\nset 1019 628\nset 1015 600\nset 1017 300\n"
                           "check 1103 0",
                 .result = {" Af=[Ne″-Fy0×As0×(h0-a″)]/[Ff×(h-a)]", " 大偏心受拉, 需纤维复合材截面积Af=    223.2mm^2"},
                 .book = {R"(\>纵向受拉钢筋截面积： \ $A_{s0}=  1256.0mm^2$\\)",
                          R"(\hspace{2em}1、原钢筋抗拉、抗压强度$f_{y0}=360.N/mm^2,\ f^,_{y0}=360.N/mm^2$\\)",
                          R"($x=h[1-\sqrt{1-2\times\frac{N(e-a)+f_{y0}A_{s0}a-f^,_{y0}A^,_{s0}(h-a^,)}{\alpha_1f_{c0}bh^2}}]$\\[9pt])",
                          R"($A_f=\frac{Ne^,-f_{y0}A_{s0}(h_0-a^,)}{f_f(h-a)}$\\[9pt])"},
                 .absent = {"A_s=", "A_s(", "A_sa", "f_y=", "f_yA", "A^,_s(", "Fy×As", "F\"y×A\"s"}},
        // A beam strengthened by a bonded plate names the existing bars A_s0,
        // A'_s0 at f_y0, f'_y0 in its input block and formulas, the lag strain
        // too, and the plate f_sp (Fsp) in the result file as in the book.
        // 406, T beam b 250, b'f 600, h'f 110, h 550, a = a' = 40, C30 (fc0
        // 14.3), HRB400 As0 1256, A's0 308, M0k 80, Q235 plate Asp 900, t 4
        // (f_sp 215), seismic:
        //   rho_te = 1256/(0.5 x 250 x 550) = 0.018269
        //   x0 = (193500 + 360 x 1256 - 360 x 308)/(14.3 x 600) = 534780/8580
        //      = 62.3 (psi_sp f_sp A_sp = 193500 as the book prints it)
        LineCase{.what = "406 the existing bars A_s0 and f_y0, the plate f_sp",
                 .code = 406,
                 .script = "set 1089 250\nset 1119 550\nset 1042 40\nset 1059 600\nset 1090 110\nset 1057 40\n"
                           "choose 1035 18\nchoose 1036 4\nset 1007 1256\nset 1015 308\nset 1017 80\nset 1019 900\n"
                           "choose 1037 1\nset 1021 0\nset 1086 0\nset 1120 4\ncheck 1060 1",
                 .result = {" εsp0=αsp×M0k/(Es×As0×h0)=0.00069108",
                            " x0=(ψsp×Fsp×Asp+Fy0×As0-F\"y0×A\"s0-F\"sp×A\"sp)/(α1×Fc0×B\"f)=   62.3mm",
                            " Mu=Fy0×As0×(h0-a\")+ψsp×Fsp×Asp×(h-aa-a\")+Fsp×A\"sp×a\"= 311.20kN·m"},
                 .book = {R"(\>受拉钢筋截面积：\ $A_{s0}= 1256.0mm^2$\\)",
                          R"($\rho_{te}=\frac{A_{s0}}{0.5bh}=\frac{ 1256.0}{0.5\times 250\times 550}=0.018269$,\ 查GB50367-2013表9.2.9，得$\alpha_{sp}=1.1067$\\[9pt])",
                          R"($\epsilon_{sp,0}=\frac{\alpha_{sp}M_{0k}}{E_sA_{s0}h_0}$)",
                          R"($x_0=\frac{\psi_{sp}f_{sp}A_{sp}+f_{y0}A_{s0}-f^,_{y0}A^,_{s0}-f^,_{sp}A^,_{sp}}{\alpha_1f_{c0}b^,_f}$\\[9pt])"},
                 .absent = {"Fpy", "Asb", "Es×As×h0", "E_sA_sh_0", R"(\frac{A_s}{0.5bh})"}},
        // 102, T beam b 250, b'f 600, h'f 100, h01 540 -> h 700 (h0 660),
        // a' 80, C25 (fc0 11.9), As0 3927 (300), A's0 628, As 763 (360):
        // x = 275.8 > h'f, the four terms
        //   0.9 x 360 x 763 x (660 - 137.9)   = 129.07
        //   300 x 3927 x (540 - 137.9)        = 473.71
        //   300 x 628 x (137.9 - 80)          =  10.91
        //   11.9 x 350 x 100 x (137.9 - 50)   =  36.61
        //   Mu = 650.30 kN m (650.31 from x's unprinted digits).
        LineCase{.what = "102 second-kind T: the flange term in the result file",
                 .code = 102,
                 .script = "set 1059 250\nset 1086 540\nset 1089 700\nset 1119 600\nset 1090 100\nchoose 1035 13\n"
                           "choose 1036 3\nchoose 1037 4\nset 1057 40\nset 1042 80\nset 1007 628\nset 1015 3927\n"
                           "set 1017 200\nset 1019 763\ncheck 1060 0\nchoose 1040 3",
                 .result = {" Mu=αs×Fy×As(h0-0.5x)+Fy0×As0(h01-0.5x)+F\"y0×A\"s0(0.5x-a\")+α1×Fc×(b\"f-b)×h\"f×(0.5x-0.5h\"f)",
                            " =0.9×360.×  763.0×( 660-0.5× 275.8)+300.×   3927.0×( 540-0.5× 275.8)+300.×    628.0×"
                            "(0.5× 275.8- 80)+1.00×11.9×( 600- 250)× 100×(0.5× 275.8-0.5× 100)",
                            " =   650.31kN·m"}},
        // 102 as above in seismic design (class C, gamma_Ra 0.75): the same
        // four terms over gamma_Ra, their numbers in the book too:
        //   650.30 / 0.75 = 867.07 kN m (867.09 from x's unprinted digits).
        LineCase{.what = "102 second-kind T in seismic design: the numbers over gamma_Ra",
                 .code = 102,
                 .script = "set 1059 250\nset 1086 540\nset 1089 700\nset 1119 600\nset 1090 100\nchoose 1035 13\n"
                           "choose 1036 3\nchoose 1037 4\nset 1057 40\nset 1042 80\nset 1007 628\nset 1015 3927\n"
                           "set 1017 200\nset 1019 763\ncheck 1060 1\nchoose 1040 3",
                 .result = {" Mu=[αs×Fy×As(h0-0.5x)+Fy0×As0(h01-0.5x)+F\"y0×A\"s0(0.5x-a\")+α1×Fc×(b\"f-b)×h\"f×(0.5x-0.5h\"f)]/γRa",
                            " =[0.9×360.×  763.0×( 660-0.5× 275.8)+300.×   3927.0×( 540-0.5× 275.8)+300.×    628.0×"
                            "(0.5× 275.8- 80)+1.00×11.9×( 600- 250)× 100×(0.5× 275.8-0.5× 100)]/0.7500",
                            " =   867.09kN·m"},
                 .book = {R"(\indent$=[0.9\times360.\times  763.0\times( 660-0.5\times 275.8)+300.\times   3927.0\times( 540-0.5\times 275.8)$\\[9pt])",
                          R"(\indent$+300.\times    628.0\times(0.5\times 275.8- 80)+1.00\times11.9\times( 600- 250)\times 100\times(0.5\times 275.8-0.5\times 100)]/0.7500$\\[9pt])",
                          R"(\indent$= 867.09kN\bullet m$\\[9pt])"}},
        // 112 in seismic design: the trial gamma_Ra of an axial ratio below
        // 0.15 (0.75), N = Nu/gamma_Ra = 1695.08/0.75 = 2260.11 (2260.10 in
        // single precision), on a line of its own: the text and the trial
        // in one line ran 14.9 pt off the page.
        LineCase{.what = "112 the seismic trial line on the page",
                 .code = 112,
                 .script = "choose 1052 2\ncheck 1060 1\nchoose 1035 7\nchoose 1036 12\nchoose 1040 2\nchoose 1039 3\n"
                           "set 1090 537\nset 1089 370\nset 1042 1287\nset 1059 17\nset 1023 235.4\nset 1015 1305.2\n"
                           "set 1086 449\nset 1007 1505.0\nset 1017 385.48\nset 1057 128\nset 1019 0.68\n"
                           "set 1043 1531.3\nset 1119 1308",
                 .book = {R"(轴压比按抗震承载力取,\ 以轴压比小于0.15时的$\gamma_{Ra}$试算\\[9pt])",
                          R"(假设$\gamma_{Ra}=0.7500$,\ $N=N_u/\gamma_{Ra}=     1695.08/0.7500=     2260.10kN$\\[9pt])"}},
        // 1204, eccentric tension at N = 0.03 kN under M = 806.28 kN m:
        // h 1409, b 409, a 183 (h0 1226), fcm 13.5, fy = f'y = 340,
        // As 815.6, A's 754.1; e = 26875480.0, e' = 26876520.0;
        //   c = 2 (340 x 815.6 x 26875480 - 340 x 754.1 x 26876520)
        //       / (13.5 x 409 x 1226^2) = 135.3618;
        //   xi = k - sqrt(k^2 - c), k = 1 + 26875480/1226 = 21922.27:
        //   c / (2k) = 0.0031. The root with the fraction's numbers in it ran
        //   4.1 pt off the page. e0 = 806.28e3 / 0.03 = 26876000 mm, N
        //   printed in the two places it is entered with (it was "0.0").
        LineCase{.what = "1204 the relative depth of a long eccentricity on the page",
                 .code = 1204,
                 .script = "choose 1035 13\nchoose 1036 4\nchoose 1040 1\ncheck 1060 0\nset 1019 754.1\n"
                           "set 1021 806.28\nset 1015 0.03\nset 1086 1409\nset 1059 409\nset 1017 815.6\nset 1042 183",
                 .book = {R"($e_0=\frac{M}{N}=\frac{      806.28\times10^3}{   0.03}=26876000.0mm$\\[9pt])",
                          R"($\xi=(1+\frac{e}{h_0})-\sqrt{(1+\frac{e}{h_0})^2-c},\ c=\frac{2(f_yA_se-f^,_yA^,_se^,)}{f_{cm}bh^2_0}$\\[9pt])",
                          R"(\indent$c=\frac{2(340.\times  815.6\times26875480.0-340.\times  754.1\times26876520.0)}{13.5\times 409\times1226^2}= 135.3618$\\[9pt])",
                          R"(\indent$\xi=(1+\frac{26875480.0}{1226})-\sqrt{(1+\frac{26875480.0}{1226})^2- 135.3618}$\\[9pt])"}}));

}  // namespace

// (The members are macros for the string concatenation above; a unit batched
// after this one has names of its own.)
#undef k110
#undef k116
#undef k118
