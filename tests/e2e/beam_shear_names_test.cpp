// The beam-shear types (103, 106, 121, 407/408, 505/506, 801, 802): each
// name one quantity through the book and the result file, and every symbol a
// formula substitutes stated before, under the name the formula uses. Each
// case is a member whose book gave a name two values or substituted an
// unstated symbol; its lines as they now read, with the values worked by
// hand, and the reader of printed lines finds no fault in either file.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "e2e/e2e_support.h"
#include "e2e/printed_lines.h"
#include "shell/types.h"

using qov::e2e::expect_pieces_in_order;
using qov::e2e::Outcome;
using qov::e2e::Session;

namespace {

struct Case {
  const char* what;
  int code;
  const char* script;              // after "open CODE" and "set 1029 BS"
  std::vector<std::string> book;   // in this order
  std::vector<std::string> result; // in this order
  // The two symbols of a quotient the dialog takes as one datum (A_rw/s_rw
  // of 604), stated as such: the reader of printed lines reads neither
  // alone, so the faults it finds of them are not this test's.
  std::vector<std::string> quotient = {};
};

// The strip beam of 407/408: 250 x 600, a_s 40 (h0 560), C30 (ft 1.43),
// HPB300 stirrups 8 mm in two legs at 200, Q235 strips 4 x 60, h_sp 500.
#define STRIP_BEAM                                                                                      \
  "check 1060 0\nchoose 1039 2\nchoose 1035 18\nchoose 1036 2\nchoose 1037 1\nchoose 1052 3\nchoose 1053 1\n" \
  "choose 1054 5\ncheck 1103 0\nchoose 1040 3\ncheck 1069 0\nset 1089 250\nset 1090 600\nset 1120 0\n"       \
  "set 1042 40\nset 1057 0\nset 1059 2\nset 1119 200\nset 1086 500\n"

const std::vector<Case> kCases = {
    // 408, the beam without stirrups, S_a 200, anchored U hoops (psi_vb 0.85):
    // h0 = 560 <= 800 mm, beta_h taken 1 (GB50010-2010 6.3.3) and stated
    // before the concrete's share substitutes it:
    //   V_c = 0.7 x 1.000 x 1.43 x 250 x 560 = 140140 N = 140.14 kN;
    // the existing beam's capacity is V_c (no web reinforcement), V_u the
    // strengthened beam's: V_u = V_b0 + V_a = 140.14 + 219.30 = 359.44 kN.
    {"408 without stirrups", 408, STRIP_BEAM "set 1015 200\nchoose 1039 3\nset 1059 0\n",
     {R"(\>受拉钢筋合力点至砼近边距离：\ $a_s= 40mm$\\)",
      R"($h_0= 560mm\leq800mm$,\ 取$\beta_h=1.000$\\[9pt])", R"($V_c=0.7\beta_hf_{t0}bh_0$\\[9pt])",
      R"($=0.7\times1.000\times1.43\times 250\times 560=   140.14kN$\\[9pt])",
      R"(③$V_u$取$V_c$和剪压比算出的剪力的较小值，$V_{u0}=      140.14kN$\\[9pt])",
      R"($V_u=V_{b0}+V_a= 140.14+ 219.30=   359.44kN$\\[9pt])"},
     {" Vc=0.7×βh×Ft0×b×h0=  140.1; Vb=   0.00; Vs=     0.00kN"}},
    // 407, C60 (fc 27.5, ft 2.04), HRB335 stirrups 6 mm (fyv 300), a
    // concentrated load at a = 52983 mm, V = 300 kN: the shear span named a
    // apart from the cover a_s = 40; a/h0 = 52983/560 = 94.61 >= 3, lambda
    // taken 3 (the ratio is written a/h0: lambda is the value taken):
    //   V_c = 1.75/(3 + 1) x 2.04 x 250 x 560 = 124950 N = 124.95 kN.
    // The flange of the existing beam's record is h"f, the strips' t 4 mm.
    {"407 concentrated load far out", 407,
     STRIP_BEAM "set 1015 300\ncheck 1060 1\nchoose 1035 24\nchoose 1036 3\nchoose 1052 1\nchoose 1054 4\n"
                "set 1057 52983\n",
     {R"(\>受拉钢筋合力点至砼近边距离：\ $a_s= 40mm$\\)", R"(\>扁钢箍板厚度：\ $t=   4mm$\\)",
      R"(\hspace{4em}\=\ 集中力为主,$a=52983mm$\\)",
      R"($\frac{a}{h_0}=\frac{52983}{ 560}= 94.61\geq3$,\ 取$\lambda=3$\\[9pt])",
      R"($V_c=\frac{1.75}{\lambda+1.0}f_{t0}bh_0=\frac{1.75}{3.00+1}\times2.04\times 250\times 560= 124.95kN$\\[9pt])"},
     {" V=   300.00kN; h0= 560.mm; Asv=   56.6mm^2; t=  4mm;", " b= 250; h= 600; h0= 560; h\"f=   0; hw= 560;",
      " a/h0=52983/ 560=  94.61, λ=   3.00"}},
    // 408 with a flange of 1 mm and strips 4 x 60 at S_a = 50: the strips'
    // A_a = 2 t w_sp = 2 x 4 x 60 = 480 mm2 with t the strips' 4 mm, the
    // flange h"f = 1 mm (hw = 560 - 1 = 559).
    {"408 flange apart from the strips", 408,
     STRIP_BEAM "set 1015 200\nchoose 1039 2\nchoose 1036 3\nset 1120 1\nset 1057 99999\nset 1059 50\n", {},
     {" h0= 560.mm; Asv= 2515.0mm^2; t=  4mm;", " b= 250; h= 600; h0= 560; h\"f=   1; hw= 559;",
      " Aa=2t×wsp=2× 4×  60=    480.mm^2"}},
    // 103, 250 x h01 460, C25/C30, six 8 mm legs at 125 (Asv0 301.8), V =
    // 10000 kN: the limit asks hv = 9999999/(0.20 x 1.00 x 11.9 x 250) =
    // 16806.7 mm, the capacity h0 = 12064.8 mm; the larger is taken first,
    // then said beyond the largest beam (16807 > 9999 mm).
    {"103 depth beyond the members", 103,
     "set 1086 250\nset 1089 460\nset 1120 0\nchoose 1035 13\nchoose 1036 2\nchoose 1054 3\nchoose 1074 4\n"
     "set 1059 6\nchoose 1039 3\nset 1015 9999.999\n",
     {R"(取两方法计算结果的较大值$h_0=  16806.7mm$\\[9pt])",
      R"(所需有效高度$h_0=16807mm>9999mm$，不能按此加固！\\[9pt])"},
     {" 取两方法计算结果的较大值h0=  16806.7mm", " 所需有效高度h0=16807mm＞9999mm，不能按此加固！"}},
    // 106, 250 x h01 460 in a jacket 350 x h0 560, C25 (fc 11.9, ft 1.27),
    // nine 8 mm legs at 200 (Asv1 452.7):
    //   V_u0 = 0.7 x 1.27 x 250 x 460 + 270 x 452.7/200 x 460 = 383.36 kN,
    //   [V1] = 0.25 x 11.9 x 250 x 460 = 342.12 kN: V_u0 taken the smaller.
    {"106 existing capacity taken the smaller", 106,
     "set 1086 250\nset 1089 460\nset 1119 560\nset 1057 40\nset 1090 350\nset 1120 0\nchoose 1035 13\n"
     "choose 1036 2\nchoose 1039 3\nchoose 1037 4\nchoose 1054 3\nchoose 1074 12\nset 1059 9\ncheck 1060 0\n"
     "set 1042 1000\nset 1015 1.504\n",
     {R"(原梁受剪承载力取二者的较小值，即$V_{u0}=      342.12kN$\\[9pt])"},
     {" 原梁受剪承载力取二者的较小值，即Vu0=      342.12kN"}},
    // 121, seismic appraisal: the existing column's V_calE = 104.26 kN, the
    // strengthened column's sum named apart, V_cal2E = V_u1 + V_czE =
    // 104.26 + 97.07 = 201.33 kN.
    {"121 strengthened sum named apart", 121,
     "choose 1035 6\nchoose 1036 2\nchoose 1039 2\nchoose 1052 2\ncheck 1060 0\nchoose 1040 3\nchoose 1054 1\n"
     "choose 1074 1\nchoose 1061 1\nchoose 1076 1\nset 1119 500\nset 1120 600\nset 1057 40\nset 1059 40\n"
     "set 1042 3000\nset 1086 2\nset 1017 0.00\nset 1019 0.00\nchoose 1035 1\nchoose 1039 4\ncheck 1060 1\n"
     "choose 1040 2\nchoose 1054 1\nchoose 1074 9\nset 1059 260\nset 1017 0.0366795771\n",
     {R"(即$V_{u0E}=   104.26kN$\\[9pt])",
      R"(加固后柱的受剪承载力计算值$V_{cal2E}=V_{u1}+V_{czE}=   104.26+    97.07=   201.33kN$\\[9pt])",
      R"(加固后柱的受剪承载力取$[V]$和$V_{cal2E}$的较小值$V_{uE}=   201.33kN$\\[9pt])"},
     {" 加固后柱的受剪承载力取[V]和Vcal2E的较小值Vu=   201.33kN"}},
    // 505, a B-class building (the older code's C18: f_c0 9.0), 250 x 600,
    // a_s 35 (h0 565), span-to-depth ratio <= 2.5: the appraisal's limit on
    // the existing concrete, under the name its coefficients state,
    //   [V] = 0.15 x 9.0 x 250 x 565/0.85 = 224.34 kN.
    {"505 appraisal limit on f_c0", 505,
     "choose 1035 6\nchoose 1036 2\nchoose 1054 1\nchoose 1074 1\nchoose 1039 1\nradio 1110\nchoose 1052 2\n"
     "check 1060 0\ncheck 1103 0\ncheck 1069 0\nchoose 1040 3\ncheck 1070 0\nset 1057 250\nset 1089 600\n"
     "set 1042 35\nset 1119 0\nset 1086 2\nset 1007 350.000\nset 1059 0\nchoose 1074 4\nchoose 1039 4\n"
     "radio 1111\ncheck 1103 0\ncheck 1069 1\nchoose 1040 2\nset 1007 99999.99\n",
     {R"(\hspace{2em}2、原混凝土抗压强度$f_{c0}= 9.0N/mm^2$\\)",
      R"(跨高比$\leq2.5$,\ $[V]=0.15f_{c0}bh_0/\gamma_{Ra}=0.15\times 9.0\times 250.\times 565./0.8500= 224.34kN$\\[9pt])"},
     {}},
    // 506, seismic C-class building, C50 (ft 1.89), one 6 mm leg at 100
    // (Asv 28.3), h0 565: the existing beam's seismic share
    //   V_c = 0.42 x 1.89 x 250 x 565/0.85 = 131.91 kN,
    // the shares V_b0 sums named apart from it (V_c0, V_s0), gamma_Ra = 0.85
    // stated with the formula that divides by it:
    //   V_c0 = 0.42 x 1.89 x 250 x 565 = 112.12 kN;
    //   V_b0 = (112.12 + 270 x 28.3 x 565/100/1000)/0.85 = 182.70 kN;
    // the flange is hf in both records of the result file.
    {"506 gamma_Ra stated", 506,
     "choose 1035 6\nchoose 1036 2\nchoose 1054 1\nchoose 1074 1\nchoose 1052 1\nchoose 1037 1\nchoose 1039 1\n"
     "check 1060 0\ncheck 1034 0\nchoose 1040 3\ncheck 1070 0\nset 1057 250\nset 1089 600\nset 1042 35\n"
     "set 1119 0\nset 1086 2\nset 1007 350.000\nset 1015 120.50\nset 1059 0\nchoose 1035 18\nchoose 1054 1\n"
     "choose 1052 1\nchoose 1037 1\ncheck 1060 0\ncheck 1034 1\nset 1086 1\n",
     {}, {" b= 250; h=  600; as= 35; hf=    0;", " b= 250; h= 600; h0= 565; hf=   0; hw= 565;",
      " γRa=0.85; Vb0=(Vc0+Fyv×Asv×h0/s)/γRa=( 112.12+270.× 28.3× 565./ 100)/0.85= 182.70kN"}},
    // 801, h 9999, a 40 (h0 9959), a' 999, As 2350 (fy 435), A's 99999.9:
    // x0 <= 0 < 2a', the moment about the compression bars under the cover's
    // name a' the book states:
    //   M_u0 = 435 x 2350 x (9959 - 999) = 9159.36 kN·m.
    {"801 compression cover a'", 801,
     "choose 1035 13\nchoose 1036 4\nchoose 1052 4\nchoose 1054 5\nchoose 1037 1\ncheck 1060 0\nchoose 1040 3\n"
     "set 1089 250\nset 1120 600\nset 1057 40\nset 1059 0\nset 1007 2350.0\nset 1015 0\nset 1017 50.0\n"
     "set 1042 50\nset 1090 100\nset 1119 30\nchoose 1036 5\nchoose 1052 5\ncheck 1060 1\nset 1120 9999\n"
     "set 1059 999\nset 1015 99999.9\n",
     {R"(受压钢筋合力点至截面近边距离$a^,=999mm$\\)",
      R"($M_{u0}=f_yA_s(h_0-a^,)= 435.\times  2350.0\times(9959-999)=     9159.36kN\bullet m$\\[9pt])"},
     {}},
    // 604, B-class building, 250 x 600 (h0 560), C30 (the older code's fc
    // 15.0), span-to-depth ratio <= 2.5, A_rw/s_rw 1.5: the sum
    //   V_u = V_b0 + V_br/gamma_Ra = 245.72 + 472.50/0.85 = 801.61 kN
    // is above [V] = 0.15 x 15.0 x 250 x 560/0.85 = 370.59 kN: the smaller
    // held under the same name, 取V_u = 370.59 kN.
    {"604 capacity held to the limit", 604,
     "set 1057 250\nset 1119 600\nset 1042 40\nset 1089 30\nset 1090 0\nchoose 1054 3\nset 1086 2\n"
     "choose 1074 12\nchoose 1035 14\nchoose 1036 2\nset 1007 1.5\ncheck 1103 0\ncheck 1060 0\nchoose 1037 2\n"
     "radio 1111\ncheck 1069 1\nchoose 1040 2\ncheck 1070 0\n",
     {R"($V_u=V_{b0}+V_{br}/\gamma_{Ra}=  245.72+  472.50/0.8500=  801.61kN$\\[9pt])",
      R"($V_u>[V]=  370.59kN$,\ 取$V_u=[V]$\\[9pt])"},
     {" Vu=Vb0+Vbr/γRa=  245.72+  472.50/0.8500=  801.61kN", " 取Vu=min([V],Vb0+Vbr/γRa)=      370.59kN"},
     {"Arw", "srw"}},
    // 802, a concentrated load at a = 0 (a/h0 = 0 <= 1.5): the mesh's xi
    // (CECS242-2016 5.4.2-4) stated before V_cm substitutes it,
    //   xi = a/(1.5 h0) = 0/(1.5 x 465) = 0.00.
    {"802 xi stated", 802,
     "choose 1054 1\nchoose 1074 1\nchoose 1035 6\nchoose 1036 2\nchoose 1037 2\nchoose 1040 2\nchoose 1061 1\n"
     "check 1060 0\ncheck 1069 0\ncheck 1103 0\nchoose 1052 3\nset 1089 250\nset 1090 500\nset 1042 35\n"
     "set 1120 0\nset 1086 2\nset 1119 30\nset 1057 50\nset 1007 50.00\nset 1059 0\nchoose 1061 4\n"
     "check 1060 1\nset 1089 626\n",
     {R"($\xi=\frac{a}{1.5h_0}=\frac{    0}{1.5\times 465}=0.00$\\[9pt])",
      R"($V_{cm}=\beta_2\gamma\frac{3.5}{\lambda+1.0}f_{mt}t_0h+\alpha_2\gamma\xi f_{yv}\frac{A_{sv}}{s}h_{m0}$\\[9pt])"},
     {}},
    // 802, the same beam with a = 930 (a/h0 = 930/465 = 2.00 > 1.5): xi
    // taken 1 (CECS242-2016 5.4.2-4).
    {"802 xi taken 1", 802,
     "choose 1054 1\nchoose 1074 1\nchoose 1035 6\nchoose 1036 2\nchoose 1037 2\nchoose 1040 2\nchoose 1061 1\n"
     "check 1060 0\ncheck 1069 0\ncheck 1103 0\nchoose 1052 3\nset 1089 250\nset 1090 500\nset 1042 35\n"
     "set 1120 0\nset 1086 2\nset 1119 30\nset 1057 50\nset 1007 50.00\nset 1059 930\nchoose 1061 4\n"
     "check 1060 1\nset 1089 626\n",
     {R"($\lambda=\frac{a}{h_0}=\frac{    930}{ 465}=  2.00$\\[9pt])", R"($\frac{a}{h_0}>1.5$,\ 取$\xi=1.00$\\[9pt])"},
     {}},
};

#undef STRIP_BEAM

}  // namespace

TEST(BeamShearNames, OneNameOneQuantityEverySymbolStated) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    Session s;
    const Outcome r =
        s.run_script("open " + std::to_string(c.code) + "\nset 1029 BS\n" + c.script + "press 1113\n");
    ASSERT_EQ(r.status, 0) << r.trace;
    const std::string book = s.book("BS", c.code);
    const std::string result = s.file(qov::shell::find_type(c.code)->result);
    expect_pieces_in_order(book, c.book);
    expect_pieces_in_order(result, c.result);
    int checked = 0;
    auto expect_none = [&](const std::vector<qov::e2e::LineFault>& faults) {
      for (const auto& f : faults)
        if (std::find(c.quotient.begin(), c.quotient.end(), f.label) == c.quotient.end())
          ADD_FAILURE() << f.what << "\n" << f.line;
    };
    expect_none(qov::e2e::book_name_faults(book, checked));
    expect_none(qov::e2e::book_substitution_faults(book, checked));
    expect_none(qov::e2e::result_file_name_faults(result, checked));
    expect_none(qov::e2e::result_file_substitution_faults(result, checked));
    EXPECT_GT(checked, 0);
    const auto tex = s.typeset("BS", c.code);
    EXPECT_TRUE(tex.ok) << tex.message;
  }
}
