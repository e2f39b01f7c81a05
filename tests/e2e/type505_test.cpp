// Types 505 (GB50367-2013) and 506 (GB50608-2020) end to end: the shear
// strengthening of a beam with bonded fibre U-wraps (dialogs 115 and 166).
// Each case enters the beam, presses "计算", and compares the result file,
// the status line and key book lines with values worked out by hand; every
// book is typeset.
//
// The beam of every case: b 250, h 600, a 40 (h0 560), C25 (fc 11.9,
// ft 1.27), HPB300 stirrups (fyv 270) of 8 mm (Asv1 50.3) in 2 legs at 100,
// general loading, V 350 kN.
//   Vcs = 0.7 x 1.27 x 250 x 560 + 270 x 100.6 / 100 x 560 = 124460 + 152107 = 276.57 kN < V
//   [V] = 0.25 x 1.0 x 11.9 x 250 x 560 = 416.5 kN (hw/b = 2.24 <= 4)
//   Vbf = 350 - 276.57 = 73.43 kN
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/e2e_support.h"

using qov::e2e::expect_in_order;
using qov::e2e::Outcome;
using qov::e2e::Session;

namespace {

const char* const kResult505 = "梁受剪FRPGB50367.OUT";
const char* const kResult506 = "梁受剪FRPGB50608.OUT";

// The beam; the fibre, its anchorage and the member are each type's.
const char* const kBeam =
    "set 1029 L505\nset 1057 250\nset 1089 600\nset 1042 40\nset 1119 0\nchoose 1035 13\n"
    "choose 1036 2\nchoose 1054 3\nchoose 1074 1\nset 1086 2\ncheck 1060 0\nset 1059 0\n"
    "set 1007 350\nchoose 1040 3\ncheck 1070 0\n";

Outcome calculate(Session& s, int code, const std::string& change) {
  s.open(code).script(kBeam).script(change).calculate();
  return s.run();
}

std::string last_line(const std::string& file) {
  return file.substr(file.rfind('\n', file.size() - 2) + 1);
}

void expect_typesets(const Session& s, int code) {
  auto tex = s.typeset("L505", code);
  EXPECT_TRUE(tex.ok) << tex.message;
}

}  // namespace

// 505: carbon I (3400) on an important member (ff 1600), glued or plate
// anchored U-wraps (kind 2), not a frame beam.
//   ff' = 0.56 x 1600 = 896; lambda = 3: psi_vb = 0.88; hf = 600
//   Af/sf = 73433 / (0.88 x 896 x 600) = 0.155 mm
TEST(Type505, StaticDesign) {
  Session s;
  Outcome r = calculate(s, 505, "choose 1039 1\nradio 1110\nchoose 1052 2\ncheck 1103 0\ncheck 1069 0\n");
  ASSERT_EQ(r.status, 0) << r.trace;
  ASSERT_EQ(r.boxes.size(), 0u) << r.trace;
  const std::string result = s.file(kResult505);
  expect_in_order(result, {
      " b= 250; h=  600; as= 40; hf=    0; 箍筋直径= 8 mm",
      " 原有砼C25; Fc= 11.9; Fc0= 11.9; βc=1.00; 箍筋Fyv0=  270.MPa;剪力设计值V=   350.00 kN",
      " 重要结构, 纤维品种编号= 1",
      " Vbf=V-Vb0=   350.00-   276.57=    73.43kN",
      " 查GB50367-2013表10.3.3得ψvb=0.88, 取Ff= 896.N/mm^2, hf=  600mm",
      " Af/Sf=Vbf/(ψvb×Ff×hf)=   73433./(0.88× 896.× 600)=0.155mm",
      " 剪力满足剪压比要求！V≤[V]=       416.5kN; Af/Sf=  0.155 mm",
  });
  EXPECT_EQ(r.statuses().back(), "V≤[V]=416.5kN;纤维布用量Af/Sf=0.155mm");
  expect_in_order(s.book("L505", 505), {
      R"(\>纤维条带加锚方式2：胶锚或钢板锚U形箍\\)",
      R"(\>此构件不是框架梁也不是悬臂构件\\)",
      R"($[V]\geq V$满足截面限制条件！\\[9pt])",
      R"(\end{document})",
  });
  expect_typesets(s, 505);
}

// 506: CFS2500 indoors (gamma_e 1.0), a closed or anchored U-wrap, Vi 100.
//   ffd = 2500 / 1.4 = 1785.7; sigma_fvd = min(714.3, 0.006 x 210000 / 1.4 = 900) = 714.3
//   hf = 600 > h/2: eta = 1.0; hfe = 600 - (600 - 0.9 x 560) = 504
//   0.7 ft b h0 = 124.46 kN >= Vi: psi_v = 1.00
//   Af/sf = 73433 / (1.0 x 1.0 x 714.3 x 504) = 0.204 mm
TEST(Type506, StaticDesign) {
  Session s;
  Outcome r = calculate(s, 506, "choose 1037 1\nchoose 1039 1\nchoose 1052 1\ncheck 1034 0\nset 1015 100\n");
  ASSERT_EQ(r.status, 0) << r.trace;
  ASSERT_EQ(r.boxes.size(), 0u) << r.trace;
  expect_in_order(s.file(kResult506), {
      " 原有砼C25; Fc= 11.9; Fc0= 11.9; βc=1.00; 箍筋Fyv0=  270.MPa;剪力设计值V=   350.00 kN; 初始剪力标准值Vi=   100.00 kN",
      " Vbf=V-Vb0=   350.00-   276.57=    73.43kN",
      " Af/Sf=Vbf/(η×ψv×σfvd×Hfe)=   73433./(1.00×1.00×  714.3×504.0)= 0.204mm",
      " 剪力满足剪压比要求！V≤[V]=       416.5kN; Af/Sf=  0.204 mm",
  });
  EXPECT_EQ(r.statuses().back(), "V≤[V]=416.5kN;纤维布用量Af/Sf=0.204mm");
  expect_in_order(s.book("L505", 506), {
      R"(\indent《纤维增强复合材料工程应用技术标准》GB50608-2020②\\)",
      R"(\>封闭包裹或有可靠锚固的U形箍\\)",
      R"($h_f>h/2,\ \eta=1.0$\\[9pt])",
      R"($0.7f_{t0}bh_0= 124.46kN,\ V_i\leq 0.7f_{t0}bh_0$,\ 不计二次受力影响。$\psi_v=1.00$\\[9pt])",
  });
  expect_typesets(s, 506);
}

// 506 as above in seismic design (class C, L/h > 2.5): the existing beam's
// Vb0 = (0.42 x 1.27 x 250 x 560 + 152107)/0.85 = 266.80 kN, and the sheet's
// share divided by the same 0.85 (one capacity, GB50011-2010 5.4.2):
//   Vbf = 0.85 x (350 - 266.80) = 70.72 kN
//   Af/sf = 70717 / (1.0 x 1.0 x 714.3 x 504) = 0.196 mm
TEST(Type506, SeismicDesignDividesTheSheetShareAlike) {
  Session s;
  Outcome r = calculate(s, 506,
                        "choose 1037 1\nchoose 1039 1\nchoose 1052 1\nset 1015 100\n"
                        "check 1034 1\nchoose 1040 3\ncheck 1070 1\n");
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.file(kResult506), {
      " Vbf=γRa×(V-Vb0)=0.8500×(   350.00-   266.80)=    70.72kN",
      " Af/Sf=Vbf/(η×ψv×σfvd×Hfe)=   70717./(1.00×1.00×  714.3×504.0)= 0.196mm",
  });
  EXPECT_EQ(r.statuses().back(), "V≤[V]=392.0kN;纤维布用量Af/Sf=0.196mm");
  expect_in_order(s.book("L505", 506),
                  {R"($V_{bf}=\gamma_{Ra}(V-V_{b0})=0.8500\times(   350.00-   266.80)=    70.72kN$\\[9pt])"});
  expect_typesets(s, 506);
}

// 506 on a T beam (t 100) with Vi 150 above 0.7 ft b h0: the secondary load
// reduces psi_v.
//   hf = 500 > 300: eta = 1.0; hfe = 500 - 96 = 404
//   psi_v = 1 - (150 - 124.46) / (350 - 124.46) = 0.887
//   Af/sf = 73433 / (0.8868 x 714.3 x 404) = 0.287 mm
TEST(Type506, SecondaryLoadOnTee) {
  Session s;
  Outcome r = calculate(s, 506,
                        "set 1119 100\nchoose 1037 1\nchoose 1039 1\nchoose 1052 1\ncheck 1034 0\nset 1015 150\n");
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.file(kResult506), {
      " Af/Sf=Vbf/(η×ψv×σfvd×Hfe)=   73433./(1.00×0.887×  714.3×404.0)= 0.287mm",
  });
  expect_in_order(s.book("L505", 506), {
      R"($\psi_v=1-\frac{V_i-0.7f_{t0}bh_0}{V-0.7f_{t0}bh_0}=1-\frac{ 150.00- 124.46}{ 350.00- 124.46}= 0.887$\\[9pt])",
  });
  expect_typesets(s, 506);
}

namespace {

struct ShearStop {
  const char* name;
  int code;
  const char* change;
  const char* result;  // the last line of the result file
  const char* status;
};
void PrintTo(const ShearStop& c, std::ostream* os) { *os << c.name; }

class StripShearStops : public ::testing::TestWithParam<ShearStop> {};

}  // namespace

// Each stop ends the calculation with its reason in the result file and the
// status line, and the book typesets.
//   V 250 <= Vu0 = 276.57: no strengthening.
//   V 450 > [V] = 416.5: section too small.
//   Vi 200 > 0.7 x 276.57 = 193.6.
//   506, t 520: hfe = 80 - 96 < 0.
//   505 in seismic design (class C, L/h > 2.5): [V] = 0.2 x 11.9 x 250 x 560 / 0.85 = 392.0;
//     Vb0 = (0.6 x 0.7 x 1.27 x 250 x 560 + 152107) / 0.85 = 266.80; the sheet's
//     share and Vb0 one capacity divided once by 0.85: Vbf = 0.85 x (350 - 266.80)
//     = 70.72 kN; Af/sf = 70717 / (0.88 x 896 x 600) = 0.149 mm
TEST_P(StripShearStops, ReasonInResultAndStatus) {
  const ShearStop& c = GetParam();
  Session s;
  Outcome r = calculate(s, c.code, c.change);
  ASSERT_EQ(r.status, 0) << r.trace;
  const std::string result = s.file(c.code == 505 ? kResult505 : kResult506);
  EXPECT_EQ(last_line(result), std::string(c.result) + "\n") << result;
  EXPECT_EQ(r.statuses().back(), c.status);
  expect_typesets(s, c.code);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StripShearStops,
    ::testing::Values(
        ShearStop{"NoStrengtheningNeeded", 505, "set 1007 250",
             " 原梁承载力Vu0=      276.57kN≥V=   250.00kN,不必加固！",
             "Vu0=276.57kN≥V=250.00kN,不必加固！"},
        ShearStop{"SectionTooSmall", 506, "set 1007 450\nset 1015 0",
             "剪力不满足截面限制条件！[V]=0.25βc×Fc×b×h0=    416.5 kN",
             "剪力不满足截面限制条件！[V]=416.5 kN"},
        ShearStop{"InitialShearTooLarge", 506, "set 1015 200",
             " Vi>0.7Vu0, 且无法卸载时，不宜进行抗剪加固！",
             "Vi>0.7Vu0, 且无法卸载时，不宜进行抗剪加固！"},
        ShearStop{"FlangeLeavesNoStripHeight", 506, "set 1119 520\nset 1015 0",
             " hfe≤0, 翼缘过厚，纤维有效粘贴高度为零，不能用此法加固！",
             "hfe≤0, 翼缘过厚，纤维有效粘贴高度为零，不能用此法加固！"},
        ShearStop{"SeismicDesign", 505, "check 1069 1\ncheck 1070 1\nchoose 1039 1\nradio 1110\nchoose 1052 2",
             " 剪力满足剪压比要求！V≤[V]=       392.0kN; Af/Sf=  0.149 mm",
             "V≤[V]=392.0kN;纤维布用量Af/Sf=0.149mm"}),
    [](const ::testing::TestParamInfo<ShearStop>& i) { return std::string(i.param.name); });

// 506 on a deep beam, b 300, h 1340 (h0 1300), V 1100: hw/b = 4.333 puts the
// section-limit coefficient between 0.25 and 0.20 (GB50010-2010 6.3.1),
// 0.025 x (14 - 4.333) = 0.241667, printed to four places and used as
// printed in each of the three limit lines (the existing beam's, the
// strengthened section's and the sheet design's):
//   [V] = 0.2417 x 1.00 x 11.9 x 300 x 1300 = 0.2417 x 4641000 = 1121729.7 N
//   (0.24 printed under the unrounded 0.241667 gave numbers 0.7 % short)
TEST(Type506, InterpolatedLimitCoefficientTakenAsPrinted) {
  Session s;
  Outcome r = calculate(s, 506,
                        "choose 1037 1\nchoose 1039 1\nchoose 1052 1\ncheck 1034 0\nset 1015 100\n"
                        "set 1057 300\nset 1089 1340\nset 1007 1100\n");
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.file(kResult506), {
      " [V]=0.2417βc×Fc0×b×h0=0.2417×1.00×11.9× 300×1300=     1121.73kN",
      " h0= 1300.; hw/b=1300./ 300=   4.33; [V]=0.2417βc×Fc×b×h0=      1121.7 kN",
      " 剪力满足剪压比要求！V≤[V]=      1121.7kN; Af/Sf=  0.479 mm",
  });
  expect_in_order(s.book("L505", 506), {
      R"($0.2417\beta_{c0}f_{c0}bh_0=0.2417\times1.00\times11.9\times 300\times1300=     1121.73kN$\\[9pt])",
      R"($[V]=0.2417\beta_{c0}f_{c0}bh_0=0.2417\times1.00\times11.9\times 300\times1300=     1121.73kN$\\[9pt])",
      R"($[V]=0.2417\beta_{c0}f_{c0}bh_0=0.2417\times1.00\times11.9\times 300\times1300.=     1121.73kN$\\[9pt])",
  });
  expect_typesets(s, 506);
}

// 505 on a beam without stirrups (0 legs) of 250 x 1500 (h0 1460), C25,
// V 300 kN: the sheet adds to the existing beam's capacity (GB50367-2013
// 10.3.3-1), its concrete alone by GB50010-2010 (6.3.3) with beta_h, as the
// Vu0 the run prints (0.7 ft b h0 of (6.3.4) without it once said "不必加固"
// of a beam whose printed capacity lies below V). BMVB0 gives it:
//   beta_h = (800/1460)^(1/4) = 0.86037,
//   Vb0 = Vc = 0.7 x 0.86037 x 1.27 x 250 x 1460 = 279.18 kN < V
//   (without beta_h 0.7 x 1.27 x 250 x 1460 = 324.49 kN)
//   Vbf = 300 - 279.18 = 20.82 kN
TEST(Type505, BeamWithoutStirrupsAddsTheSheetToItsPrintedCapacity) {
  Session s;
  Outcome r = calculate(s, 505, "set 1089 1500\nset 1086 0\nset 1007 300\nchoose 1039 1\nradio 1110\n"
                                "choose 1052 2\ncheck 1103 0\ncheck 1069 0\n");
  ASSERT_EQ(r.status, 0) << r.trace;
  const std::string result = s.file(kResult505);
  expect_in_order(result, {
      " 原梁无箍筋, 混凝土受剪承载力参照GB50010-2010第6.3.3条计入截面高度影响系数βh=0.860",
      " Vc=0.7×βh×Ft×b×h0=  279.2; Vs=        0.00 kN",
      " Vb0=Vc+Fyv×Asv×h0/s=      279.18+270.×   0.0×1460./ 100=      279.18kN",
      " Vbf=V-Vb0=   300.00-   279.18=    20.82kN",
  });
  EXPECT_EQ(result.find("不必加固"), std::string::npos) << result;
  expect_in_order(s.book("L505", 505), {
      R"(原梁无箍筋,\ 混凝土受剪承载力参照GB50010-2010第6.3.3条计入截面高度影响系数$\beta_h$\\[9pt])",
      R"($\beta_h=(\frac{800}{h_0})^{1/4}=(\frac{800}{1460})^{1/4}=0.860$\\[9pt])",
      R"($V_c=0.7\beta_hf_{t0}bh_0=0.7\times0.860\times1.27\times 250\times1460.=      279.18kN$\\[9pt])",
      R"($V_{bf}=V-V_{b0}=   300.00-   279.18=    20.82kN$\\[9pt])",
  });
  expect_typesets(s, 505);
}

// Seismic design of a C-class building: the existing beam's result line
// gives the stirrups' share as the Vcs line after it adds it, over 0.85
// (GB50010-2010 11.3.4). 250 x 600 (h0 560), C30 (ft 1.43), HPB300 2 legs
// of 8 mm at 200, carbon I on a general member, V 260.
//   Vc  = 0.42 x 1.43 x 250 x 560 / 0.85 = 84084 / 0.85 = 98.92 kN
//   Vs  = 270 x 100.6 x 560 / (0.85 x 200) = 15210720 / 170 = 89.47 kN
//   Vcs = 98.92 + 89.47 = 188.40 kN (the share before 0.85, 76.05, added
//   to 98.92 as printed gave 174.97)
TEST(Type505, SeismicResultLineGivesTheStirrupShareVcsAdds) {
  Session s;
  s.open(505).script(
      "set 1029 L505\nset 1057 250\nset 1089 600\nset 1042 40\nset 1119 0\nchoose 1035 14\nchoose 1036 2\n"
      "choose 1039 1\nradio 1111\nchoose 1052 2\nchoose 1054 3\nchoose 1074 12\nset 1086 2\ncheck 1069 1\n"
      "choose 1040 3\nset 1007 260\n");
  s.calculate();
  const Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.file(kResult505), {
      " Vc=0.42×Ft0×B×H0/0.85=   98.9; Vs=    89.47kN",
      " Vcs=Vc+Fyv×Asv×h0/(0.85s)=       98.92+270.×  100.6× 560/(0.85× 200)=      188.40kN",
  });
  expect_typesets(s, 505);
}

// Every symbol the shear lines substitute is stated before, under the names
// the lines use, in 505 and 506 alike: the beam's one concrete f_c0 = 11.9,
// f_t0 = 1.27, beta_c0 = 1.00 (C25), h0 = 600 - 40 = 560, s = 100,
// A_sv = 2 x 50.3 = 100.6; in 506 gamma_f = 1.40 before f_fd = 2500 /
// (1.40 x 1.00) = 1785.7, and the result states eta = 1.00, psi_v = 1.00,
// sigma_fvd = min(0.4 x 1785.7, 0.006 x 210000 / 1.4) = 714.3 and
// Hfe = 600 - (600 - 0.9 x 560) = 504.0 before Af/Sf substitutes them; in
// 505 f_f held at 0.56 x 1600 = 896 and h_f = 600 - 0 = 600.
TEST(Type505, EverySubstitutedSymbolIsStated) {
  struct Case {
    int code;
    const char* change;
    const char* result;
    std::vector<std::string> result_lines, book_lines;
  };
  const Case cases[] = {
      {505, "choose 1039 1\nradio 1110\nchoose 1052 2\ncheck 1103 0\ncheck 1069 0\n", kResult505,
       {" Asv= 2×  50.3=  100.6mm^2", " 查GB50367-2013表10.3.3得ψvb=0.88, 取Ff= 896.N/mm^2, hf=  600mm"},
       {R"(查GB50367-2013表10.3.3得：$\psi_{vb}=0.88$,\ 取$f_f=0.56\times1600.= 896.N/mm^2$\\[9pt])",
        R"($h_f=h-h^,_f=  600-   0=  600mm$\\[9pt])"}},
      {506, "choose 1037 1\nchoose 1039 1\nchoose 1052 1\ncheck 1034 0\nset 1015 100\n", kResult506,
       {" Asv= 2×  50.3=  100.6mm^2", " η=1.00, ψv=1.00, σfvd=  714.3MPa, Hfe=504.0mm"},
       {R"(\hspace{2em}3、纤维材料分项系数$\gamma_f=1.40$,\ 纤维抗拉强度设计值$f_{fd}=\frac{f_{fk}}{\gamma_f\gamma_e}=\frac{    2500.}{ 1.40\times 1.00}= 1785.7N/mm^2$\\)"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    Session s;
    Outcome r = calculate(s, c.code, c.change);
    ASSERT_EQ(r.status, 0) << r.trace;
    expect_in_order(s.file(c.result), c.result_lines);
    std::vector<std::string> book = {
        R"(\>原箍筋间距：\ $s=100mm$\\)",
        R"(\hspace{2em}2、原混凝土抗压强度$f_{c0}=11.9N/mm^2$\\)",
        R"(\hspace{3.5em}原混凝土抗拉强度$f_{t0}=1.27N/mm^2$\\)",
        R"(\hspace{3.5em}系数$\beta_{c0}=1.00$,\ 截面有效高度$h_0=h-a_s= 600- 40= 560mm$\\)",
        R"($A_{sv}= 2\times  50.3=  100.6mm^2$\\[9pt])",
    };
    if (c.code == 506) book.insert(book.begin() + 4, c.book_lines.begin(), c.book_lines.end());
    else book.insert(book.end(), c.book_lines.begin(), c.book_lines.end());
    expect_in_order(s.book("L505", c.code), book);
  }
}

// A beam deeper than 800 mm with 6 mm stirrups, below the least 8 mm of
// GB50010-2010 9.2.9: the shortfall reported, the stirrups counted as they
// are; the area stated before the ratio is the one the ratio substitutes,
// 2 x 28.3 = 56.6:
//   rho_sv = 56.6 / (250 x 100) = 0.226 %.
TEST(Type505, DeepBeamStatesTheStirrupAreaItTakes) {
  Session s;
  Outcome r = calculate(s, 505, "set 1089 900\nchoose 1054 1\nchoose 1039 1\nradio 1110\nchoose 1052 2\ncheck 1103 0\ncheck 1069 0\n");
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.book("L505", 505), {
      R"($A_{sv}= 2\times  28.3=   56.6mm^2$\\[9pt])",
      R"(配箍率$\rho_{sv}=\frac{A_{sv}}{bs}=\frac{     56.6}{ 250\times 100}=  0.226\%$\\[9pt])",
  });
}

// A beam deeper than 800 mm with 6 mm stirrups, 250 x 900 (h0 860), V 500:
// the existing beam's kernel reports them below the least 8 mm of
// GB50010-2010 9.2.9 and counts the stirrups the beam has, and so do A_sv
// and the share V_b0 the sheets add to, in 505 and 506, static and seismic:
// one set of stirrups, 2 x 28.3 = 56.6 mm2 in every line (crediting 8 mm,
// 100.6 mm2, gave V_b0 424.73 kN and 409.73 seismic).
//   Vs = 270 x 56.6 x 860 / 100 = 131425.2 N
//   static: Vb0 = 0.7 x 1.27 x 250 x 860 + 131425.2 = 191135 + 131425.2
//     = 322.56 kN; Vbf = 500 - 322.56 = 177.44 kN
//     505: Af/sf = 177440 / (0.88 x 896 x 900) = 0.250 mm
//     506: hfe = 900 - (900 - 0.9 x 860) = 774;
//          Af/sf = 177440 / (1.00 x 1.00 x 714.3 x 774) = 0.321 mm
//   seismic 506 (class C, L/h > 2.5): Vb0 = (0.42 x 1.27 x 250 x 860 +
//     131425.2) / 0.85 = (114681 + 131425.2) / 0.85 = 289.54 kN;
//     Vbf = 0.85 x (500 - 289.54) = 178.89 kN;
//     Af/sf = 178894 / (714.3 x 774) = 0.324 mm
TEST(Type505, DeepBeamCountsTheStirrupsItHas) {
  struct Case {
    const char* name;
    int code;
    const char* change;
    std::vector<std::string> result_lines, book_lines;
  };
  const char* const deep = "set 1089 900\nchoose 1054 1\nset 1007 500\n";
  const Case cases[] = {
      {"505 static", 505, "choose 1039 1\nradio 1110\nchoose 1052 2\ncheck 1103 0\ncheck 1069 0\n",
       {" Asv= 2×  28.3=   56.6mm^2",
        " 错误！梁截面高大于800 mm,箍筋直径不得小于 8 mm！按实有箍筋直径计算。",
        " Vcs=Vc+Vb+Fyv×Asv×h0/s=      191.13+   0.00+270.×   56.6× 860/ 100=      322.56kN",
        " Vb0=Vc+Fyv×Asv×h0/s=      191.13+270.×  56.6× 860./ 100=      322.56kN",
        " Vbf=V-Vb0=   500.00-   322.56=   177.44kN",
        " Af/Sf=Vbf/(ψvb×Ff×hf)=  177440./(0.88× 896.× 900)=0.250mm"},
       {R"($A_{sv}= 2\times  28.3=   56.6mm^2$\\[9pt])",
        R"($V_{bf}=V-V_{b0}=   500.00-   322.56=   177.44kN$\\[9pt])"}},
      {"506 static", 506, "choose 1037 1\nchoose 1039 1\nchoose 1052 1\ncheck 1034 0\nset 1015 100\n",
       {" Asv= 2×  28.3=   56.6mm^2",
        " Vb0=Vc+Fyv×Asv×h0/s=      191.13+270.×  56.6× 860./ 100=      322.56kN",
        " Vbf=V-Vb0=   500.00-   322.56=   177.44kN",
        " Af/Sf=Vbf/(η×ψv×σfvd×Hfe)=  177440./(1.00×1.00×  714.3×774.0)= 0.321mm"},
       {R"($A_{sv}= 2\times  28.3=   56.6mm^2$\\[9pt])",
        R"($V_{bf}=V-V_{b0}=   500.00-   322.56=   177.44kN$\\[9pt])"}},
      {"506 seismic", 506,
       "choose 1037 1\nchoose 1039 1\nchoose 1052 1\nset 1015 100\ncheck 1034 1\nchoose 1040 3\ncheck 1070 1\n",
       {" Asv= 2×  28.3=   56.6mm^2",
        " Vbf=γRa×(V-Vb0)=0.8500×(   500.00-   289.54)=   178.89kN",
        " Af/Sf=Vbf/(η×ψv×σfvd×Hfe)=  178894./(1.00×1.00×  714.3×774.0)= 0.324mm"},
       {R"($A_{sv}= 2\times  28.3=   56.6mm^2$\\[9pt])",
        R"($V_{bf}=\gamma_{Ra}(V-V_{b0})=0.8500\times(   500.00-   289.54)=   178.89kN$\\[9pt])"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Session s;
    Outcome r = calculate(s, c.code, std::string(deep) + c.change);
    ASSERT_EQ(r.status, 0) << r.trace;
    const std::string result = s.file(c.code == 505 ? kResult505 : kResult506);
    expect_in_order(result, c.result_lines);
    const std::string book = s.book("L505", c.code);
    expect_in_order(book, c.book_lines);
    // (no line takes 8 mm legs' 2 x 50.3 = 100.6 mm2)
    EXPECT_EQ(book.find("100.6"), std::string::npos);
    EXPECT_EQ(result.find("100.6"), std::string::npos) << result;
    expect_typesets(s, c.code);
  }
}

// Under a point load the shear span a and the cover a_s are two names: the
// beam's cover 40 (h0 = 600 - 40 = 560) and the load 1000 mm from the
// support, lambda = 1000 / 560 = 1.79 (GB50010-2010 6.3.4), each stated
// under its own name before the lines substitute it.
TEST(Type505, PointLoadNamesTheShearSpanApartFromTheCover) {
  const struct {
    int code;
    const char* change;
  } cases[] = {
      {505, "choose 1039 1\nradio 1110\nchoose 1052 2\ncheck 1103 0\ncheck 1069 0\n"},
      {506, "choose 1037 1\nchoose 1039 1\nchoose 1052 1\ncheck 1034 0\nset 1015 100\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    Session s;
    Outcome r = calculate(s, c.code, std::string(c.change) + "check 1060 1\nset 1059 1000\n");
    ASSERT_EQ(r.status, 0) << r.trace;
    const std::string result = s.file(c.code == 505 ? kResult505 : kResult506);
    expect_in_order(result, {" b= 250; h=  600; as= 40; hf=    0; 箍筋直径= 8 mm"});
    EXPECT_EQ(result.find("; a= 40;"), std::string::npos);
    expect_in_order(s.book("L505", c.code), {
        R"(\>受拉钢筋合力点至砼近边距离：\ $a_s= 40mm$\\)",
        R"(\>集中力为主,\ $a= 1000mm,\ V=     350.000kN$\\)",
        R"(\hspace{3.5em}系数$\beta_{c0}=1.00$,\ 截面有效高度$h_0=h-a_s= 600- 40= 560mm$\\)",
        R"($\lambda=\frac{a}{h_0}=\frac{ 1000}{ 560}=  1.79$\\[9pt])",
    });
    expect_typesets(s, c.code);
  }
}
