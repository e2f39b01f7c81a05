#include "methods/enlargement/qovcv113.h"

#include <algorithm>
#include <cmath>

#include "basis/layer_lines.h"
#include "basis/bars.h"
#include "basis/calcvu.h"
#include "basis/concrete_factors.h"
#include "basis/kernel_lines.h"
#include "basis/materials.h"
#include "basis/output_limits.h"
#include "basis/seismic.h"
#include "basis/seismic_shear.h"
#include "basis/shear_limits.h"
#include "basis/shearspan.h"
#include "book/swritex.h"
#include "book/texfig1a.h"
#include "book/texzdcfig.h"
#include "methods/enlargement/beam_lines.h"
#include "methods/enlargement/calcvuc.h"
#include "platform/line.h"
#include "toolkit/toolkit.h"

namespace qov::enlargement {

using namespace qov::basis;
using lines::F;
using lines::I;
using basis::Ffit;

namespace {

// The working quantities of one calculation (forces in N, stresses in
// N/mm2, lengths in mm).
struct Jacket {
  bool seismic = false;  // seismic design
  bool older = false;    // seismic appraisal of a class A or B building
  float fc1 = 0, ft1 = 0, bc1 = 0, fc2 = 0, ft2 = 0, bc2 = 0, fyv1 = 0, fyv2 = 0;
  float Asv1 = 0, Asv2 = 0;  // one set of existing stirrups, one new two-leg stirrup
  float as = 0.9f;           // strength use factor of the new stirrups
  float gra = 1.0f;          // gamma_Ra
  float N = 0;               // axial compression, N
  float bw1 = 0, bw2 = 0;    // widths of the concrete terms (circle: 0.88 D)
  float h10 = 0, h20 = 0;    // effective depths of the existing and enlarged sections
  float lambda1 = 0, lambda2 = 0;  // shear-span ratios, as computed
  float V1 = 0, Vcal1 = 0, Vu0 = 0;  // existing column: limit, capacity, the smaller
  float Ac = 0;              // area of the jacket, mm2
  float A0 = 0;              // area of the existing section, mm2
  // The axial increment the jacket's term counts, kN: the input dN held to
  // N + dN <= 0.3 fc1 A0 of the existing column (GB50010-2010 6.3.12, its
  // axial term taken on the old concrete alone, the safe reading for a
  // section of old and new concrete).
  float dN = 0;
  float Vlim = 0;            // section limit [V] of the enlarged column
};

// "四、输入信息" (step 3).
void book_input(Report& rp, const ColumnShearType& type, const ColumnShearInput& in, Jacket& j) {
  rp.book(R"(四、输入信息\\)");
  rp.book(R"(1、原构件信息\\)");
  rp.book(R"(\begin{tabbing})");
  if (type.circular) {
    rp.book({R"(\hspace{4em}\=\ 截面直径：\ $D_1=)", I(in.IH1, 4), R"(mm$\\)"});
    rp.book({R"(\>混凝土强度等级：\ C)", I(in.IC0, 2), R"(\\)"});
  } else {
    rp.book({R"(\hspace{4em}\=\ 截面宽度：\ $b_1=)", I(in.IB1, 4), R"(mm$\\)"});
    rp.book({R"(\>截面高度：  \ $h_1=)", I(in.IH1, 4), R"(mm$\\)"});
    rp.book({R"(\>受拉钢筋合力点至砼近边距离：\ $a_{s1}=a^,_{s1}=)", I(in.IAB, 3), R"(mm$\\)"});
    rp.book({R"(\>柱计算长度：\ $l_c=)", I(in.LC, 6), R"(mm$,\ 混凝土强度等级：\ C)", I(in.IC0, 2),
             R"(\\)"});
  }
  rp.book(steel_grade_line("箍筋强度等级", in.IS0));
  if (in.IDG == 7)
    rp.book({R"(\>原箍筋直径$d_1=6.5mm$,\,)", I(in.JZS, 2), R"(肢,\ 间距$s_1=)", I(in.JS0, 3),
             R"(mm$\\)"});
  else
    // "\" before a blank is a space; before ten or more legs it takes a
    // blank of its own (a backslash and a digit do not typeset).
    rp.book({R"(\>原箍筋直径$d_1=)", I(in.IDG, 2), in.JZS < 10 ? R"(mm$,\)" : R"(mm$,\ )",
             I(in.JZS, 2), R"(肢,\ 间距$s_1=)", I(in.JS0, 3), R"(mm$\\)"});
  rp.book({R"(\>柱净高度：\ $H_n=)", I(in.LC, 5), R"(mm$\\)"});
  rp.book(R"(\end{tabbing})");
  rp.book(R"(2、加固信息\\)");
  rp.book(R"(\begin{tabbing})");
  if (type.circular) {
    rp.book({R"(\hspace{4em}\=\ 增大截面后柱直径$D_2=)", I(in.IH2, 6), R"(mm$\\)"});
  } else {
    rp.book({R"(\hspace{4em}\=\ 加固后截面宽度：\ $b_2=)", I(in.IB2, 4), R"(mm$\\)"});
    rp.book({R"(\>加固后截面高度：  \ $h_2=)", I(in.IH2, 4), R"(mm$\\)"});
    rp.book({R"(\>加固受拉钢筋合力点至砼近边距离：\ $a_{s}=a^,_{s}=)", I(in.IA, 3), R"(mm$\\)"});
  }
  rp.book({R"(\>加固混凝土强度等级：\ C)", I(in.ICS, 2), R"(\\)"});
  rp.book(steel_grade_line("加固用箍筋强度等级", in.ISS));
  rp.book(R"(\>加固用箍筋强度利用系数$\alpha_s=0.9$(抗震设计$=0.85$)\\)");
  if (!type.design) {
    if (in.JDG == 7)
      rp.book({R"(\> 加固用箍筋：直径$d_2=6.5mm$,\ 2肢,\ 间距$s_2=)", I(in.JS1, 3), R"(mm$\\)"});
    else
      rp.book({R"(\> 加固用箍筋：直径$d_2=)", I(in.JDG, 2), R"(mm$,\)", I(2, 2), R"(肢,\ 间距$s_2=)",
               I(in.JS1, 3), R"(mm$\\)"});
  }
  rp.book(R"(\end{tabbing})");
  rp.book(R"(3、荷载和地震设防信息\\)");
  rp.book(R"(\begin{tabbing})");
  j.as = j.seismic ? 0.85f : 0.9f;
  DEFVGRA(rp, in.KDZ, in.LABC, j.gra);
  if (type.design) {
    rp.book({R"(\hspace{4em}剪力设计值$V=)", basis::Ffit(in.V, 7, 2), R"(kN$\\)"});
    rp.result({" 剪力设计值V=", basis::Ffit(in.V, 7, 2), "kN"});
  }
  rp.result({" 轴向压力：N=", F(in.ZL, 9, 2), "kN"});
  rp.book({R"(\hspace{4em}轴向压力$N=)", F(in.ZL, 9, 2), R"(kN$\\)"});
  rp.book({R"(\hspace{4em}加固增加的轴向压力$\Delta N=)", F(in.XM2, 9, 2), R"(kN$\\)"});
  rp.book(R"(\end{tabbing})");
}

// The names the existing column's shear kernel writes its formulas with
// (GB50010-2010 6.3.1, 6.3.12; 11.4.6, 11.4.7 with gamma_RE = 0.85; the
// appraisal's gamma_Ra), stated under those names before its first line:
// the existing concrete's beta_c, f_c and f_t, the width b and the spacing
// s of the existing stirrups, and the appraisal's h0 = h10. The circle's
// kernel states its own.
void existing_names(Report& rp, const ColumnShearType& type, const ColumnShearInput& in, const Jacket& j) {
  const std::string bc = F(j.bc1, 4, 2), fc = basis::Fstr(j.fc1, 4, 1), ft = basis::Fstr(j.ft1, 4, 2);
  const std::string b = I(in.IB1, 4), s = I(in.JS0, 3);
  const std::string h10 = type.circular ? F(j.h10, 6, 1) : I(in.IH1 - in.IAB, 4);
  std::string book = R"($\beta_c=)" + bc + R"(,\ f_c=f_{c1}=)" + fc + R"(N/mm^2)";
  if (!j.older) book += R"(,\ f_t=f_{t1}=)" + ft + R"(N/mm^2)";
  if (!type.circular) book += R"(,\ b=b_1=)" + b + "mm";
  book += R"(,\ s=s_1=)" + s + "mm";
  if (j.seismic && !j.older) book += R"(,\ \gamma_{RE}=0.85)";
  if (j.older) book += R"(,\ h_0=h_{10}=)" + h10 + R"(mm,\ \gamma_{Ra}=)" + F(j.gra, 6, 4);
  rp.book(book + R"($\\[9pt])");
  std::string result = type.circular ? std::string(" fc=Fc0=")
                                     : " h10=h1-a0=" + I(in.IH1, 4) + "-" + I(in.IAB, 3) + "=" + h10 + "mm, fc=Fc0=";
  result += fc + "MPa, Fc=Fc0=" + fc + "MPa";
  if (!j.older) result += ", ft=Ft0=" + ft + "MPa";
  if (!type.circular) result += ", b=b1=" + b + "mm";
  if (j.seismic && !j.older) result += ", γRE=0.85";
  if (j.older) result += ", h0=h10=" + h10 + "mm, γRa=" + F(j.gra, 6, 4);
  rp.result(result);
}

// Steps 4 to 7: the sizes and materials, the coefficients, and the section
// limit and capacity of the existing column by the kernel of its section;
// false for an axial ratio beyond its record (nothing more is written).
bool existing_column(Report& rp, const ColumnShearType& type, const ColumnShearInput& in,
                     Jacket& j) {
  // A circle shows its diameter in both directions (the widths 400 and 500
  // that the dialog stores for it are no sizes of the column), and its
  // axial-compression ratio is that of its area.
  const int b1 = type.circular ? in.IH1 : in.IB1;
  const int b2 = type.circular ? in.IH2 : in.IB2;
  rp.result({" 原柱信息：b1=", I(b1, 5), "mm, h1=", I(in.IH1, 5), "mm, a0=", I(in.IAB, 3), "mm, Hn=",
             I(in.LC, 6), "mm"});
  rp.result({" 加固后柱信息：b2=", I(b2, 5), "mm, h2=", I(in.IH2, 5), "mm, a=", I(in.IA, 3), "mm"});
  rp.result({" 轴向压力N=", F(in.ZL, 9, 2), "kN, 轴向力增量△N=", F(in.XM2, 9, 2), "kN"});

  const float g1 = static_cast<float>(in.IC0), g2 = static_cast<float>(in.ICS);
  j.fc1 = existing_fc(rp, g1, j.older);
  j.ft1 = existing_ft(rp, g1, j.older);
  j.bc1 = beta_c(g1);
  j.fc2 = GETFC(rp, g2);
  j.ft2 = GETFT(rp, g2);
  j.bc2 = beta_c(g2);
  j.fyv1 = GETFYV(in.IS0);
  j.fyv2 = GETFYV(in.ISS);
  const float bar1 = FASGJ(rp, in.IDG);
  j.Asv1 = static_cast<float>(in.JZS) * bar1;
  j.Asv2 = 2.0f * FASGJ(rp, in.JDG);
  const float fh1 = static_cast<float>(in.IH1);
  const float area = type.circular ? fh1 * 0.7854f * fh1 : static_cast<float>(in.IB1) * fh1;
  const float n = 1000.0f * in.ZL / (area * j.fc1);
  j.A0 = area;
  // An axial ratio beyond what its record prints (|n| of 100 and more, a
  // tension of 10 and more): a load no section of this size takes.
  if (!basis::lines::prints(n, 6, 3)) return false;
  rp.result({" C", I(in.IC0, 2), "; Fc0=", basis::Fstr(j.fc1, 5, 1), "; Ft0=", basis::Fstr(j.ft1, 5, 2), "MPa; βc=",
             F(j.bc1, 5, 2), "; Fyv=", F(j.fyv1, 4, 0), "MPa"});
  rp.result({" C", I(in.ICS, 2), "; Fc2=", basis::Fstr(j.fc2, 5, 1), "; Ft2=", basis::Fstr(j.ft2, 5, 2), "MPa; βc2=",
             F(j.bc2, 5, 2), "; Fyv2=", F(j.fyv2, 4, 0), "MPa"});
  rp.result({" 轴压比n=", F(n, 6, 3), " 柱截面x,y方向尺寸=", I(b1, 4), "mm;", I(in.IH1, 4), "mm; a=",
             I(in.IA, 3), "mm"});
  j.N = 1000.0f * in.ZL;

  rp.book(R"(五、计算系数\\)");
  rp.book({R"(\hspace{2em}1、原箍筋抗拉强度$f_{yv}=)", F(j.fyv1, 4, 0), R"(N/mm^2$\\)"});
  rp.book({R"(\hspace{3.5em}加固用箍筋抗拉强度$f_{yv2}=)", F(j.fyv2, 4, 0), R"(N/mm^2$\\)"});
  rp.book({R"(\hspace{2em}2、原混凝土抗压强度$f_{c1}=)", basis::Fstr(j.fc1, 4, 1), R"(N/mm^2$\\)"});
  // f_t1 in the strengthened column's lines, f_t in the existing column
  // kernel's (static and seismic design; the A/B appraisal's takes fc alone).
  rp.book({j.older ? R"(\hspace{3.5em}原混凝土抗拉强度$f_{t1}=)" : R"(\hspace{3.5em}原混凝土抗拉强度$f_{t1}=f_t=)",
           basis::Fstr(j.ft1, 4, 2), R"(N/mm^2$\\)"});
  rp.book({R"(\hspace{3.5em}加固用混凝土抗压强度$f_{c2}=)", basis::Fstr(j.fc2, 4, 1), R"(N/mm^2$\\)"});
  rp.book({R"(\hspace{3.5em}加固用混凝土抗拉强度$f_{t2}=)", basis::Fstr(j.ft2, 4, 2), R"(N/mm^2$\\)"});
  // (to three places: between C50 and C80 beta_c steps by thirds of 0.1,
  // 0.967, 0.933, GB50010-2010 6.3.1)
  rp.book({R"(\hspace{2em}3、混凝土强度影响系数$\beta_{c1}=)", F(j.bc1, 5, 3), R"(,\ \beta_{c2}=)", F(j.bc2, 5, 3),
           R"($\\)"});
  rp.book(R"(六、计算\\)");
  rp.book(R"(原柱受剪承载力计算\\[9pt])");

  if (type.circular) {
    // The radius of the existing circle, half its diameter (an odd
    // diameter's half kept, not cut to the millimetre below: h10 = 1.6 r1
    // and b = 1.76 r1 of one radius).
    const float r1 = 0.5f * fh1;
    const std::string r1_text = in.IH1 % 2 == 0 ? I(in.IH1 / 2, 4) : F(r1, 6, 1);
    j.bw1 = 0.88f * fh1;
    j.bw2 = 0.88f * static_cast<float>(in.IH2);
    j.h10 = 1.6f * r1;
    rp.book({R"(\indent$r_1=D_1/2=)", r1_text, R"(mm,\ b=1.76r_1=1.76\times)", r1_text, "=", F(j.bw1, 6, 1),
             R"(mm,\ h_{10}=1.6r_1=1.6\times)", r1_text, "=", F(j.h10, 6, 1), R"(mm$\\[9pt])"});
    rp.book({R"(\indent$A_{sv}=)", I(in.JZS, 2), R"(\times)", F(bar1, 6, 1), "=", F(j.Asv1, 6, 1), R"(mm^2$\\[9pt])"});
    rp.result({" r1=h1/2=", r1_text, "mm, b=1.76r1=1.76×", r1_text, "=", F(j.bw1, 6, 1), "mm, h10=1.6r1=1.6×",
               r1_text, "=", F(j.h10, 6, 1), "mm"});
  } else {
    j.bw1 = static_cast<float>(in.IB1);
    j.bw2 = static_cast<float>(in.IB2);
    j.h10 = static_cast<float>(in.IH1 - in.IAB);
    rp.book({R"(\indent$h_{10}=h_1-a_{s1}=)", I(in.IH1, 4), "-", I(in.IAB, 3), "=", F(j.h10, 6, 1),
             R"(mm,\ A_{sv}=)", I(in.JZS, 2), R"(\times)", F(bar1, 6, 1), "=", F(j.Asv1, 6, 1),
             R"(mm^2$\\[9pt])"});
  }
  existing_names(rp, type, in, j);

  // 7. The kernel of the section and the kind of calculation; lambda1 stays
  // as computed (the kernels hold their own copy to their range).
  j.lambda1 = 0.5f * static_cast<float>(in.LC) / j.h10;
  if (type.circular) {
    if (!j.seismic)
      CALCVUC(rp, in.IH1, j.bw1, j.h10, in.IDG, in.JS0, in.JZS, in.LC, j.bc1, j.lambda1, j.fc1,
              j.ft1, j.fyv1, j.N, j.V1, j.Vcal1);
    else if (j.older)
      CALCVCEAB(rp, in.IH1, j.bw1, j.h10, in.IDG, in.JS0, in.JZS, in.LC, j.bc1, j.lambda1, j.fc1,
                j.fyv1, j.N, j.gra, j.V1, j.Vcal1);
    else
      CALCVCE(rp, in.IH1, j.bw1, j.h10, in.IDG, in.JS0, in.JZS, in.LC, j.bc1, j.lambda1, j.fc1,
              j.ft1, j.fyv1, j.N, j.V1, j.Vcal1);
  } else {
    if (!j.seismic)
      CALCVU(rp, in.IAB, in.IB1, in.IH1, in.IDG, in.JS0, in.JZS, in.LC, j.bc1, j.lambda1, j.fc1,
             j.ft1, j.fyv1, j.N, j.V1, j.Vcal1);
    else if (j.older)
      CALCVUEAB(rp, in.IAB, in.IB1, in.IH1, in.IDG, in.JS0, in.JZS, in.LC, j.bc1, j.lambda1, j.fc1,
                j.fyv1, j.N, j.gra, j.V1, j.Vcal1);
    else
      CALCVUE(rp, in.IAB, in.IB1, in.IH1, in.IDG, in.JS0, in.JZS, in.LC, j.bc1, j.lambda1, j.fc1,
              j.ft1, j.fyv1, j.N, j.V1, j.Vcal1);
  }
  if (j.seismic)
    rp.status(line({" [V1E]=", F(j.V1 / 1000.0f, 8, 1), "kN; 计算值VcalE=", F(j.Vcal1 / 1000.0f, 8, 1),
                    " kN"}));
  else
    rp.status(line({" [V1]=", F(j.V1 / 1000.0f, 8, 1), " kN; 计算值Vcal=", F(j.Vcal1 / 1000.0f, 8, 1),
                    " kN"}));

  // 8. The smaller of the two.
  j.Vu0 = std::min(j.V1, j.Vcal1);
  const std::string vu0 = F(j.Vu0 / 1000.0f, 9, 2);
  if (j.seismic) {
    rp.result({" Vu0E取[V1E]和计算值VcalE的较小者，即Vu0E=", vu0, "kN"});
    rp.book({R"($V_{u0E}$取$[V_{1E}]$和计算值$V_{calE}$的较小者，即$V_{u0E}=)", vu0, R"(kN$\\[9pt])"});
  } else {
    rp.result({" Vu0取[V1]和计算值Vcal的较小者，即Vu0=", vu0, "kN"});
    rp.book({R"($V_{u0}$取$[V_1]$和计算值$V_{cal}$的较小者，即$V_{u0}=)", vu0, R"(kN$\\[9pt])"});
  }
  return true;
}

// Step 9: the area of the jacket (products of lengths in 64 bits).
void jacket_area(Report& rp, const ColumnShearType& type, const ColumnShearInput& in, Jacket& j) {
  if (type.circular) {
    const float d1 = static_cast<float>(in.IH1), d2 = static_cast<float>(in.IH2);
    j.Ac = (d2 * d2 - d1 * d1) * 0.7854f;
    rp.book({R"($A_c=\pi (D_2^2-D_1^2)/4=3.1416()", I(in.IH2, 4), R"(\times)", I(in.IH2, 4), "-",
             I(in.IH1, 4), R"(\times)", I(in.IH1, 4), ")/4=", F(j.Ac, 10, 0), R"(mm^2$\\[9pt])"});
    rp.result({" Ac=π(h2^2-h1^2)/4=3.1416(", I(in.IH2, 4), "×", I(in.IH2, 4), "-", I(in.IH1, 4), "×", I(in.IH1, 4),
               ")/4=", F(j.Ac, 10, 0), "mm^2"});
    return;
  }
  const double A2 = static_cast<double>(in.IB2) * in.IH2, A1 = static_cast<double>(in.IB1) * in.IH1;
  j.Ac = static_cast<float>(A2 - A1);
  const std::string values = I(in.IB2, 4) + R"(\times)" + I(in.IH2, 4) + "-" + I(in.IB1, 4) +
                             R"(\times)" + I(in.IH1, 4) + "=" + F(A2, 10, 0) + "-" + F(A1, 10, 0) +
                             "=" + F(j.Ac, 10, 0);
  rp.book({R"($A_c=b_2h_2-b_1h_1=)", values, R"(mm^2$\\[9pt])"});
  rp.result({" Ac=b2×h2-b1×h1=", I(in.IB2, 4), "×", I(in.IH2, 4), "-", I(in.IB1, 4), "×",
             I(in.IH1, 4), "=", F(A2, 10, 0), "-", F(A1, 10, 0), "=", F(j.Ac, 10, 0), "mm^2"});
}

// The effective depth h20 and the shear span lambda2 = Hn/(2 h20) of the
// enlarged column (circle: h20 = 1.6 r2), as computed.
void strengthened_depth(const ColumnShearType& type, const ColumnShearInput& in, Jacket& j) {
  j.h20 = type.circular ? 0.8f * static_cast<float>(in.IH2) : static_cast<float>(in.IH2 - in.IA);
  j.lambda2 = 0.5f * static_cast<float>(in.LC) / j.h20;
}

// The lines of h20 and lambda2 (step 13, and the seismic section limit,
// whose coefficient lambda2 decides). `verdict_book` closes the formula's
// "$" (the bare "$" where nothing is judged).
void write_strengthened_depth(Report& rp, const ColumnShearType& type, const ColumnShearInput& in,
                              const Jacket& j, const std::string& verdict_result,
                              const std::string& verdict_book) {
  if (type.circular) {
    rp.book({R"($r_2=D_2/2=)", I(in.IH2, 6), "/2=", F(0.5f * static_cast<float>(in.IH2), 6, 1),
             R"(mm,\ h_{20}=1.6r_2=1.6\times)", F(0.5f * static_cast<float>(in.IH2), 6, 1), "=", F(j.h20, 6, 1),
             R"(mm$\\[9pt])"});
    rp.result({" h20=0.8h2=0.8×", I(in.IH2, 5), "=", F(j.h20, 6, 1), "mm"});
  } else {
    rp.book({R"($h_{20}=h_2-a_{s}=)", I(in.IH2, 4), "-", I(in.IA, 3), "=", F(j.h20, 6, 1), R"(mm$\\[9pt])"});
    rp.result({" h20=h2-a=", I(in.IH2, 5), "-", I(in.IA, 3), "=", F(j.h20, 6, 1), "mm"});
  }
  // (judged against 2, lambda2 shows its side of it: "2.003>2", not "2.00>2")
  const int p = verdict_result.empty() ? 2 : basis::places_apart(j.lambda2, 2.0, 2);
  const std::string l2 = F(j.lambda2, 4 + p, p);
  rp.result({" λ2=Hn/(2h20)=", I(in.LC, 6), "/(2×", F(j.h20, 6, 1), ")=", l2, verdict_result});
  rp.book({R"($\lambda_2=\frac{H_n}{2h_{20}}=\frac{)", I(in.LC, 6), R"(}{2\times)", F(j.h20, 6, 1), "}=", l2,
           verdict_book, R"(\\[9pt])"});
}

// Step 11: the section limit of the enlarged column, the new concrete
// reduced by 0.7. Seismic: GB50010-2010 11.4.6 on the strengthened column,
// the coefficient of its own shear span lambda2 in both terms
// (basis::jacketed_column_seismic_limit), said with lambda2 before it.
void section_limit(Report& rp, const ColumnShearType& type, const ColumnShearInput& in, Jacket& j) {
  const std::string bc2 = F(j.bc2, 4, 2), ac = F(j.Ac, 9, 0);
  if (!j.seismic) {
    rp.result(" 3、计算静载下围套加固柱斜截面受剪尺寸限制条件");
    rp.book(R"(3、计算静载下围套加固柱斜截面受剪尺寸限制条件\\[9pt])");
    j.Vlim = j.V1 + 0.175f * j.bc2 * j.fc2 * j.Ac;
    // The existing column's limit [V_1] = 0.25 beta_c f_c b h_10 in its
    // terms, as its own line above works it, so that the numbers stand for
    // the symbols stated (the circle's b and h_10 of its equivalent
    // rectangle, to their decimals).
    const std::string b = type.circular ? F(j.bw1, 6, 1) : I(in.IB1, 4);
    const std::string h10 = type.circular ? F(j.h10, 6, 1) : I(in.IH1 - in.IAB, 4);
    const std::string bc1 = F(j.bc1, 4, 2), fc1 = basis::Fstr(j.fc1, 4, 1), fc2 = basis::Fstr(j.fc2, 4, 1);
    rp.book(R"($[V]=[V_1]+0.7\times0.25\beta_{c2}f_{c2}A_c=0.25\beta_cf_cbh_{10}+0.175\beta_{c2}f_{c2}A_c$\\[9pt])");
    rp.book({R"(\indent$=0.25\times)", bc1, R"(\times)", fc1, R"(\times)", b, R"(\times)", h10, R"(+0.175\times)", bc2,
             R"(\times)", fc2, R"(\times)", ac, "=", F(j.Vlim / 1000.0f, 12, 1), R"(kN$\\[9pt])"});
    rp.result({" [V]=[V1]+0.175βc2×Fc2×Ac=0.25βc×fc×b×h10+0.175βc2×Fc2×Ac=0.25×", bc1, "×", fc1, "×", b, "×", h10,
               "+0.175×", bc2, "×", basis::Fstr(j.fc2, 5, 1), "×", ac, "=", F(j.Vlim / 1000.0f, 12, 2), "kN"});
    return;
  }
  rp.result(" 3、计算地震下围套加固柱斜截面受剪尺寸限制条件");
  rp.book(R"(3、计算地震下围套加固柱斜截面受剪尺寸限制条件\\[9pt])");
  const basis::JacketedColumnLimit l = basis::jacketed_column_seismic_limit(
      j.lambda2, j.bc1, j.fc1, j.bw1, j.h10, j.bc2, j.fc2, j.Ac, j.gra);
  j.Vlim = l.V;
  const bool slender = l.k > 0.175f;
  const std::string k = F(l.k, 4, 2);
  write_strengthened_depth(rp, type, in, j, (slender ? "＞2, 截面限制系数取" : "≤2, 截面限制系数取") + k,
                           (slender ? R"(>2$,\ 截面限制系数取)" : R"(\leq2$,\ 截面限制系数取)") + k);
  // (the existing section as its kernel prints it: the circle's 0.88 D1 and
  // 1.6 r1 to their decimals)
  const std::string b1 = type.circular ? basis::Fstr(j.bw1, 6, 1) : I(in.IB1, 4);
  const std::string h10 = type.circular ? basis::Fstr(j.h10, 6, 1) : I(in.IH1 - in.IAB, 4);
  const std::string g = F(j.gra, 6, 4), bc1 = F(j.bc1, 4, 2);
  const std::string terms = F(l.existing / 1000.0f, 9, 2) + "+" + F(l.jacket / 1000.0f, 9, 2) + "=" +
                            F(j.Vlim / 1000.0f, 9, 2);
  const char* bsym = type.circular ? "b" : "b_1";
  rp.book("$[V]=" + k + R"(\beta_{c1}f_{c1})" + bsym + R"(h_{10}/\gamma_{Ra}+0.7\times)" + k +
          R"(\beta_{c2}f_{c2}A_c/\gamma_{Ra}$\\[9pt])");
  rp.book("$=" + k + R"(\times)" + bc1 + R"(\times)" + basis::Fstr(j.fc1, 4, 1) + R"(\times)" + b1 + R"(\times)" +
          h10 + "/" + g + R"(+0.7\times)" + k + R"(\times)" + bc2 + R"(\times)" + basis::Fstr(j.fc2, 4, 1) +
          R"(\times)" + ac + "/" + g + R"($\\[9pt])");
  rp.book("$=" + terms + R"(kN$\\[9pt])");
  rp.result({" [V]=", k, "βc0×Fc0×", type.circular ? "b" : "b1", "×h10/γRa+0.7×", k, "βc2×Fc2×Ac/γRa"});
  rp.result({" =", k, "×", bc1, "×", basis::Fstr(j.fc1, 4, 1), "×", b1, "×", h10, "/", g, "+0.7×", k, "×", bc2, "×",
             basis::Fstr(j.fc2, 5, 1), "×", ac, "/", g, "=", terms, "kN"});
}

// Steps 13 and 14: the enlarged section's ratio and the existing part Vu1 of
// the strengthened column. By the superposition of GB50010-2010 6.3.12 the
// existing column keeps its own capacity Vu0 (its concrete at its own
// strength over its own section, its stirrups, its axial force) and the
// jacket adds its concrete (alpha_c = 0.7 of the new concrete over the
// jacket's area), its stirrups (alpha_s) and the axial increment: the jacket
// is counted once and the old core never at the new concrete's strength.
// 113 designs on the same Vu0, so a design and its check agree.
float existing_part(Report& rp, const ColumnShearType& type, const ColumnShearInput& in, Jacket& j) {
  // (seismic: said with the section limit, which lambda2 decided)
  if (!j.seismic) write_strengthened_depth(rp, type, in, j, "", "$");

  const std::string vu0 = F(j.Vu0 / 1000.0f, 9, 2);
  rp.book({R"(原柱部分取原柱的受剪承载力$V_{u1}=V_{u0}=)", vu0, R"(kN$\\[9pt])"});
  rp.result({" 原柱部分取原柱的受剪承载力Vu1=Vu0=", vu0, "kN"});
  const float bar2 = j.Asv2 / 2.0f;
  const float lam = basis::column_shear_span(j.lambda2);
  rp.book({R"(取$\lambda_2=)", F(lam, 5, 2), R"(,\ A_{sv2}=2\times)", F(bar2, 6, 1), "=",
           F(j.Asv2, 6, 1), R"(mm^2$\\[9pt])"});
  rp.result({" 取λ=", F(lam, 5, 2), ", Asv2=2×", F(bar2, 6, 1), "=", F(j.Asv2, 6, 1), "mm^2"});
  return j.Vu0;
}

// Step 15 (113): the stirrups the jacket needs for V, on the existing
// column's Vu0; returns the summary.
std::string design(Report& rp, const ColumnShearInput& in, const Jacket& j) {
  // GB50010-2010 6.3.12 takes the shear-span ratio of the strengthened
  // column between 1 and 3, the ratio 114 checks with.
  const float lam = basis::column_shear_span(j.lambda2);
  const int h20 = in.IH2 - in.IA;
  // What the jacket must carry: V less Vu0 (seismic: gamma_Ra times that,
  // basis/seismic_shear.h, as 114 divides the jacket's share).
  const float Vcz = 1000.0f * in.V - j.Vu0;
  const float share = basis::seismic_added_share(1000.0f * in.V, j.Vu0, j.seismic ? j.gra : 1.0f);
  const std::string cz = Ffit(in.V, 7, 2) + "-" + Ffit(j.Vu0 / 1000.0f, 7, 2) + "=" + F(Vcz / 1000.0f, 9, 2);
  const std::string below = "}{" + F(j.as, 5, 2) + R"(\times)" + F(j.fyv2, 4, 0) + R"(\times)" +
                            I(h20, 4) + "}";
  const float steel = j.as * j.fyv2 * static_cast<float>(h20);
  float q;
  if (!j.seismic) {
    q = (share - 1.75f / (lam + 1.0f) * 0.7f * j.ft2 * j.Ac - 70.0f * j.dN) / steel;
    rp.result({" Vcz=V-Vu0=", cz, "kN"});
    rp.book({R"($V_{cz}=V-V_{u0}=)", cz, R"(kN$\\[9pt])"});
    rp.book(R"($\frac{A_{sv2}}{s_2}=\frac{V_{cz}-\frac{1.75}{\lambda+1.0})"
            R"(\alpha_cf_{t2}A_c-0.07\Delta N}{\alpha_sf_{yv2}h_{20}}$\\[9pt])");
    rp.book({R"(\indent$=\frac{)", F(Vcz, 10, 0), R"(-\frac{1.75}{)", F(lam, 5, 2),
             R"(+1.0}\times0.7\times)", basis::Fstr(j.ft2, 4, 2), R"(\times)", F(j.Ac, 10, 0),
             R"(-0.07\times)", F(1000.0f * j.dN, 9, 0), below, "=", F(q, 7, 3),
             R"(mm^2/mm$\\[9pt])"});
    rp.result({" Asv2/s2={Vcz-[1.75/(λ+1)]×αc×Ft2×Ac-0.07△N}/(αs×Fyv2×h20)=", F(q, 7, 3), "mm^2/mm, αc=0.7, αs=",
               F(j.as, 4, 2)});
  } else {
    q = (share - 1.05f / (lam + 1.0f) * 0.7f * j.ft2 * j.Ac - 56.0f * j.dN) / steel;
    rp.result({" VczE=V-Vu0E=", cz, "kN"});
    rp.book({R"($V_{czE}=V-V_{u0E}=)", cz, R"(kN$\\[9pt])"});
    rp.book(R"($\frac{A_{sv2}}{s_2}=\frac{\gamma_{Ra}V_{czE}-\frac{1.05}{\lambda+1.0})"
            R"(\alpha_cf_{t2}A_c-0.056\Delta N}{\alpha_sf_{yv2}h_{20}}$\\[9pt])");
    rp.book({R"($=\frac{)", F(j.gra, 6, 4), R"(\times)", F(Vcz, 10, 0), R"(-\frac{1.05}{)",
             F(lam, 5, 2), R"(+1.0}\times0.7\times)", basis::Fstr(j.ft2, 4, 2), R"(\times)", F(j.Ac, 10, 0),
             R"(-0.056\times)", F(1000.0f * j.dN, 9, 0), below, R"($\\[9pt])"});
    rp.book({"$=", F(q, 7, 3), R"(mm^2/mm$\\[9pt])"});
    rp.result({" Asv2/s2={γRa×VczE-[1.05/(λ+1)]×αc×Ft2×Ac-0.056△N}/(αs×Fyv2×h20)=", F(q, 7, 3),
               "mm^2/mm, αc=0.7, αs=", F(j.as, 4, 2)});
  }
  if (q < 0.0f) {
    rp.book(R"($\frac{A_{sv2}}{s_2}<0$,\ 表明加固增大的混凝土强度足够大。可按构造配箍。\\[9pt])");
    rp.result(" Asv2/s2<0, 表明加固增大的混凝土强度足够大。可按构造配箍。");
    return "Asv2/s2<0, 表明增大的混凝土强度足够大。";
  }
  return line({"混凝土围套加固柱须配置箍筋Asv2/s2=", F(q, 6, 3), "mm"});
}

// Step 16 (114, 121): the capacity of the strengthened column; returns the
// summary.
std::string check(Report& rp, const ColumnShearType& type, const ColumnShearInput& in,
                  const Jacket& j, float Vu1) {
  const float s2 = static_cast<float>(in.JS1);
  const float Vs = in.JS1 > 0 ? j.as * j.fyv2 * j.Asv2 * j.h20 / s2 : 0.0f;
  const float l2 = j.lambda2;
  const float lam = basis::column_shear_span(l2);
  const std::string stirrups = "+" + F(j.as, 5, 2) + R"(\times)" + F(j.fyv2, 4, 0) + R"(\times)" +
                               F(j.Asv2, 5, 1) + R"(\times)" + F(j.h20, 6, 1) + "/" + I(in.JS1, 4);
  const std::string added = F(1000.0f * j.dN, 9, 0);
  // The new concrete's share of a jacket of metres is some 10^4 kN: printed
  // in full.
  float Vcz;
  if (!j.seismic) {
    const float Vc = 1.75f / (lam + 1.0f) * 0.7f * j.ft2 * j.Ac;
    const float Vn = 70.0f * j.dN;
    Vcz = Vc + Vs + Vn;
    const std::string tail = R"(\alpha_sf_{yv2}\frac{A_{sv2}}{s_2}h_{20}+0.07\Delta N$\\[9pt])";
    const std::string numbers = R"(\times0.7\times)" + basis::Fstr(j.ft2, 4, 2) + R"(\times)" + F(j.Ac, 10, 0) +
                                stirrups + R"(+0.07\times)" + added + R"($\\[9pt])";
    if (l2 <= 1.0f) {
      rp.book(R"($V_{cz}=\frac{1.75}{2}\alpha_cf_{t2}A_c+)" + tail);
      rp.book(R"(\indent$=\frac{1.75}{2.0})" + numbers);
    } else if (l2 < 3.0f) {
      rp.book(R"($V_{cz}=\frac{1.75}{\lambda_2+1.0}\alpha_cf_{t2}A_c+)" + tail);
      rp.book(R"(\indent$=\frac{1.75}{)" + F(l2, 5, 2) + "+1.0}" + numbers);
    } else {
      rp.book(R"($V_{cz}=\frac{1.75}{4.0}\alpha_cf_{t2}A_c+)" + tail);
      rp.book(R"(\indent$=\frac{1.75}{4})" + numbers);
    }
    rp.book({R"(\indent$=)", F(Vc, 10, 0), "+", F(Vs, 10, 0), "+", F(Vn, 10, 0), "=",
             Ffit(Vcz / 1000.0f, 7, 2), R"(kN$\\[9pt])"});
    if (l2 >= 3.0f)
      rp.result({" Vcz=[1.75/(λ+1)]×αc×Ft2×Ac+αs×Fyv2×h20×Asv2/s2+0.07△N=", Ffit(Vcz / 1000.0f, 7, 2),
                 "kN, αc=0.7, αs=", F(j.as, 4, 2)});
  } else {
    const float Vc = 1.05f / (lam + 1.0f) * 0.7f * j.ft2 * j.Ac;
    const float Vn = 56.0f * j.dN;
    // The jacket's share divided as Vu0 is (basis/seismic_shear.h).
    Vcz = basis::seismic_strengthened_capacity(0.0f, Vc + Vs + Vn, j.gra);
    const std::string g = F(j.gra, 6, 4);
    rp.book(R"($V_{czE}=\frac{1}{\gamma_{Ra}}[\frac{1.05}{\lambda_2+1.0})"
            R"(\alpha_cf_{t2}A_c+\alpha_sf_{yv2}\frac{A_{sv2}}{s_2}h_{20}+0.056\Delta N]$\\[9pt])");
    rp.book({R"(\indent$=\frac{1}{)", g, R"(}[\frac{1.05}{)", F(lam, 5, 2), R"(+1.0}\times0.7\times)",
             basis::Fstr(j.ft2, 4, 2), R"(\times)", F(j.Ac, 10, 0), stirrups, R"(+0.056\times)", added,
             R"(]$\\[9pt])"});
    rp.book({R"(\indent$=\frac{1}{)", g, "}[", F(Vc, 10, 0), "+", F(Vs, 10, 0), "+", F(Vn, 10, 0),
             "]=", Ffit(Vcz / 1000.0f, 7, 2), R"(kN$\\[9pt])"});
    rp.result({" VczE=[1/γRa]×[1.05/(λ+1)]×αc×Ft2×Ac+αs×Fyv2×h20×Asv2/s2+0.056△N=",
               Ffit(Vcz / 1000.0f, 7, 2), "kN, αc=0.7, αs=", F(j.as, 4, 2)});
  }
  const float Vcal = Vu1 + Vcz;
  const float Vu = std::min(Vcal, j.Vlim);
  const std::string sum = F(Vu1 / 1000.0f, 9, 2) + "+" + F(Vcz / 1000.0f, 9, 2) + "=" +
                          F(Vcal / 1000.0f, 9, 2);
  const std::string vu = F(Vu / 1000.0f, 9, 2);
  if (!j.seismic) {
    rp.book({R"(加固后柱的受剪承载力计算值$V_{cal2}=V_{u1}+V_{cz}=)", sum, R"(kN$\\[9pt])"});
    rp.book({R"(加固后柱的受剪承载力取$[V]$和$V_{cal2}$的较小值$V_u=)", vu, R"(kN$\\[9pt])"});
    rp.result({" 加固后柱的受剪承载力取[V]和Vcal2的较小值Vu=", vu, "kN"});
    return line({"加固后柱受剪承载力Vu=", vu, "kN"});
  }
  // (the strengthened column's sum named apart from the existing column's
  // V_calE, as the static one's V_cal2)
  rp.book({R"(加固后柱的受剪承载力计算值$V_{cal2E}=V_{u1}+V_{czE}=)", sum, R"(kN$\\[9pt])"});
  rp.book({R"(加固后柱的受剪承载力取$[V]$和$V_{cal2E}$的较小值$V_{uE}=)", vu, R"(kN$\\[9pt])"});
  rp.result({" 加固后柱的受剪承载力取[V]和Vcal2E的较小值Vu=", vu, "kN"});
  return line({type.seismic_summary, F(Vu / 1000.0f, type.seismic_summary_width, 2), "kN"});
}

}  // namespace

void QOVCV113(Report& rp, const ColumnShearType& type, const std::string& NAME,
              const ColumnShearInput& in) {
  Jacket j;
  j.seismic = in.KDZ > 0;
  j.older = older_code_concrete(in.KDZ, in.LABC);

  // 1. Date; the axial force and the existing stirrup spacing.
  int year = 0, month = 0, day = 0;
  WinDate(year, month, day);
  rp.result({" 轴向压力N=", F(in.ZL, 9, 2), "kN; 箍筋间距s=", I(in.JS0, 3), "mm"});

  // 2. Book head and the section before and after.
  book::TEXHEAD2(rp, year, month, day, type.code, book::Standards::Strengthening, NAME,
                 type.book_title);
  if (type.circular)
    book::TEXZDCFIG(rp, 0, in.IH2, 0, in.IH1, in.JZS);
  else
    book::TEXFIG1A(rp, false, in.IB2, in.IH2, in.IB1, in.IH1, 2, 2);

  // 3 - 8. Input, the existing column and its capacity Vu0.
  book_input(rp, type, in, j);
  if (!existing_column(rp, type, in, j)) {
    finish_calculation(rp, squeezed(basis::lines::stop_beyond(rp, "轴压比n=N/(fcA)")));
    return;
  }

  auto run = [&]() -> std::string {
    // 9. The jacket.
    jacket_area(rp, type, in, j);

    // 10. A design shear the existing column carries.
    if (type.design && in.V <= j.Vu0 / 1000.0f) {
      const std::string vu0 = F(j.Vu0 / 1000.0f, 12, 2), v = F(in.V, 9, 2);
      rp.book({R"(原柱受剪承载力$V_{u0}=)", vu0, R"(kN\geq V=)", v, R"(kN,$不必加固！\\)"});
      rp.result({" 原柱受剪承载力Vu0=", vu0, "kN≥V=", v, "kN,不必加固！"});
      return line({"Vu0=", vu0, "kN≥V=", v, "kN,不必加固！"});
    }

    // The jacket against the least thickness of a new layer on a column
    // (GB50367-2013 5.5.1); the summary says it as the result file does.
    const std::string thin =
        type.circular ? basis::lines::thin_layer(rp, "(D2-D1)/2", "(D_2-D_1)/2", 0.5 * (in.IH2 - in.IH1),
                                                 basis::LayerOn::BeamOrColumn)
                      : basis::lines::thin_jacket(rp, {"(b2-b1)/2", "(b_2-b_1)/2", 0.5 * (in.IB2 - in.IB1)},
                                                  {"(h2-h1)/2", "(h_2-h_1)/2", 0.5 * (in.IH2 - in.IH1)});
    // 11, 12. The section limit of the enlarged column.
    strengthened_depth(type, in, j);
    section_limit(rp, type, in, j);
    if (type.design) {
      if (1000.0f * in.V > j.Vlim) {
        rp.book(R"($[V]<V$,\ 不满足截面限制条件！\\[9pt])");
        rp.result(" [V]<V, 不满足截面限制条件！");
        return line({"[V]=", F(j.Vlim / 1000.0f, 12, 1), "<V,不满足截面限制条件！", thin});
      }
      rp.book(R"($[V]\geq V$,\ 满足截面限制条件。\\[9pt])");
      rp.result(" [V]≥V, 满足截面限制条件。");
      rp.result(" 4、钢筋混凝土围套加固柱须配置的箍筋");
      rp.book(R"(4、钢筋混凝土围套加固柱须配置的箍筋\\[9pt])");
    } else {
      rp.result(" 4、钢筋混凝土围套承担剪力");
      rp.book(R"(4、钢筋混凝土围套承担剪力\\[9pt])");
    }

    // 13, 14. The existing part of the strengthened column.
    const float Vu1 = existing_part(rp, type, in, j);

    // 15, 16. The jacket's stirrups or the strengthened column's capacity,
    // with the axial increment the existing column's 0.3 fc1 A0 leaves.
    const float counted = basis::axial_increment_within_cap(rp, j.N, 1000.0f * in.XM2, j.fc1, j.A0,
                                                            type.circular ? 0 : in.IB1,
                                                            type.circular ? 0 : in.IH1);
    j.dN = counted < 1000.0f * in.XM2 ? counted / 1000.0f : in.XM2;
    return (type.design ? design(rp, in, j) : check(rp, type, in, j, Vu1)) + thin;
  };

  // 17. The summary, squeezed, and the end of the book.
  finish_calculation(rp, squeezed(run()));
}

}  // namespace qov::enlargement
