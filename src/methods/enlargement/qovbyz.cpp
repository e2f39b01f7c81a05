#include "methods/enlargement/qovbyz.h"

#include <algorithm>

#include "basis/bars.h"
#include "basis/bmmu0.h"
#include "basis/bmvb0.h"
#include "basis/concrete_factors.h"
#include "basis/flexure_branches.h"
#include "basis/flexure_lines.h"
#include "basis/kernel_lines.h"
#include "basis/shear_limit_lines.h"
#include "basis/materials.h"
#include "basis/output_limits.h"
#include "basis/rcbmv.h"
#include "book/swritex.h"
#include "book/texfig0101.h"
#include "methods/enlargement/beam_lines.h"
#include "platform/fortran.h"
#include "platform/text.h"
#include "toolkit/toolkit.h"

namespace qov::enlargement {

using namespace qov::basis;

namespace {

using basis::lines::F;
using basis::lines::I;

const float M6 = 1.0e6f;

}  // namespace

void QOVBYZ(Report& rp, const std::string& NAME, const CompressionLayerInput& in) {
  const int b = in.IB, h1 = in.IH1, d = in.IDH, a = in.IA, ap = in.IAB;
  const int h = h1 + d, h0 = h - a;
  const float fc0 = GETFC(rp, static_cast<float>(in.IC0));
  const float ft0 = GETFT(rp, static_cast<float>(in.IC0));
  const float bc = beta_c(static_cast<float>(in.IC0));
  float fc = GETFC(rp, static_cast<float>(in.ICS));
  const float alpha1 = alpha_1(in.ICS);
  const float fy0 = GETFY(in.IS0), Es0 = GETES(in.IS0);
  const float fy = GETFY(in.JSS), Es = GETES(in.JSS);
  const float fyv = GETFYV(in.ISS);
  const float Asv1 = FASGJ(rp, in.JG);
  const float As0 = in.AS0, As1 = in.ASB;

  int year = 0, month = 0, day = 0;
  WinDate(year, month, day);
  book::TEXHEAD2(rp, year, month, day, 119, book::Standards::Strengthening, NAME,
                 gb_pad("梁仅在受压区增大截面加固承载力复核", 70));
  // The strengthened depth h = h1 + d of 10 m and more (I4): a beam this
  // method does not treat.
  if (!basis::lines::prints(static_cast<long long>(h), 4)) {
    finish_calculation(rp, basis::lines::stop_beyond(rp, "加固后截面高度h=h1+d"));
    return;
  }
  book::TEXFIG0101(rp, book::LayerFigure::TopLayer, 2, b, h, 0, 0, d, As1);

  // Input and coefficients.
  rp.book(R"(四、输入信息\\)");
  rp.book(R"(1、原构件信息\\)");
  rp.book(R"(\begin{tabbing})");
  rp.book({R"(\hspace{4em}\=\ 截面宽度：\ $b=)", I(b, 4), R"(mm$\\)"});
  rp.book({R"(\>截面高度：  \ $h_{1}=)", I(h1, 4), R"(mm$\\)"});
  rp.book({R"(\>混凝土强度等级：\ C)", I(in.IC0, 2), R"(\\)"});
  rp.book({R"(\>纵筋强度等级：  \ )", basis::bar_grade_name(in.IS0), R"(\\)"});
  rp.book({R"(\>受拉钢筋截面积：\ $A_{s0}=)", F(As0, 7, 1), R"(mm^2$\\)"});
  rp.book({R"(\>受拉钢筋合力点至砼近边距离：\ $a=)", I(a, 3), R"(mm$\\)"});
  rp.book({R"(\>箍筋强度等级：  \ )", basis::bar_grade_name(in.ISS), R"(\\)"});
  if (in.JG == 7)
    rp.book({R"(\>箍筋肢数Jz=)", I(in.JZS, 4), R"(,\ 箍筋直径$d_{sv}=6.5mm$,\ 间距s=)", I(in.JS, 3),
             R"(mm\\)"});
  else
    rp.book({R"(\>箍筋肢数Jz=)", I(in.JZS, 4), R"(,\ 箍筋直径$d_{sv}=)", I(in.JG, 2),
             R"(mm$,\ 间距s=)", I(in.JS, 3), R"(mm\\)"});
  rp.book(R"(\end{tabbing})");
  rp.book(R"(2、加固信息\\)");
  rp.book(R"(\begin{tabbing})");
  rp.book({R"(\hspace{4em}\=\ 混凝土叠合层高度： \ $d=)", I(d, 4), R"(mm$\\)"});
  rp.book({R"(\hspace{4em}\=\ 加固后截面高度： \ $h=)", I(h, 4), R"(mm$\\)"});
  rp.book({R"(\hspace{4em}\=\ 加固后截面有效高度： \ $h_{0}=)", I(h0, 4), R"(mm$\\)"});
  rp.book({R"(\>后配钢筋强度等级：  \ )", basis::bar_grade_name(in.JSS), R"(\\)"});
  rp.book({R"(\>受压钢筋截面积：\ $A^,_s=)", F(As1, 7, 1), R"(mm^2$\\)"});
  if (As1 > 0.01f) rp.book({R"(\>受压钢筋合力点至砼近边距离：\ $a^,=)", I(ap, 3), R"(mm$\\)"});
  rp.book(R"(\end{tabbing})");
  rp.book(R"(3、荷载和地震设防信息\\)");
  rp.book(R"(\begin{tabbing})");
  rp.book(R"(\hspace{4em}\=\ 非抗震设计\\)");
  rp.book(R"(\end{tabbing})");
  rp.book(R"(五、计算系数\\)");
  rp.book({R"(\hspace{2em}1、原钢筋抗拉、抗压强度$f_{y0}=f^,_{y0}=)", F(fy0, 4, 0),
           R"(N/mm^2$\\)"});
  rp.book({R"(\hspace{3.5em}加固钢筋抗拉、抗压强度$f_y=f^,_y=)", F(fy, 4, 0), R"(N/mm^2$\\)"});
  rp.book({R"(\hspace{3.5em}原钢筋弹性模量$E_{s0}=)", F(Es0, 9, 0), R"(N/mm^2$\\)"});
  rp.book({R"(\hspace{3.5em}加固钢筋弹性模量$E_s=)", F(Es, 9, 0), R"(N/mm^2$\\)"});
  rp.book({R"(\hspace{2em}2、混凝土抗压强度$f_{c}=)", basis::Fstr(fc, 4, 1), R"(N/mm^2$\\)"});
  rp.book(R"(六、计算\\[9pt])");
  rp.result({" Fy0=", F(fy0, 4, 0), "; Fy=", F(fy, 4, 0), "MPa"});
  rp.result(" 非抗震设计");
  rp.result({" b=", I(b, 5), "mm, h1=", I(h1, 5), "mm, d=", I(d, 5), "mm, a=", I(a, 3),
             "mm, a\"=", I(ap, 3), "mm"});
  rp.result({" 既有混凝土C", I(in.IC0, 2), ",Fc0=", basis::Fstr(fc0, 5, 1), ",既有钢筋:As0=", F(As0, 7, 1),
             "mm^2; 新受压纵筋A\"s1=", F(As1, 7, 1), "mm^2"});

  // 1. The existing beam, for information.
  rp.result(" 一、原梁承载力");
  rp.book(R"(一、原梁承载力\\[9pt])");
  std::string brief;
  {
    int web = 0, over = 0, gb = 0;
    float x0 = 0, Mu0 = 0;
    // (the existing concrete's factor and strength, under the names the
    // existing beam's lines take)
    const float alpha10 = alpha_1(in.IC0);
    // (and what its lines substitute: its depth h_01 = h_1 - a, apart from
    // the strengthened section's h_0, and no compression bars, A'_s0 = 0 at
    // a'_0 = 0, apart from the new bars' A'_s at a')
    const int h01 = h1 - a;
    rp.book({R"($\alpha_{10}=)", F(alpha10, 4, 2), R"(,\ f_{c0}=)", basis::Fstr(fc0, 4, 1), R"(N/mm^2,\ h_{01}=h_1-a=)",
             I(h01, 4), R"(mm,\ f^,_{y0}=)", F(fy0, 4, 0), R"(N/mm^2,\ A^,_{s0}=0,\ a^,_0=0$\\[9pt])"});
    rp.result({" α10=", F(alpha10, 4, 2), ", Fc0=", basis::Fstr(fc0, 4, 1), "MPa, h01=h1-a=", I(h01, 4),
               "mm, F\"y0=", F(fy0, 4, 0), "MPa, A\"s0=0, a\"0=0"});
    // (the existing beam under its own names, x_0, h_01, xi_b0, A_s0, f_y0,
    // a'_0, apart from the strengthened section's x, h_0, xi_b and the new
    // bars' a' below; longer names first)
    static const basis::SymbolNames kExisting{
        {{R"(\xi_b)", R"(\xi_{b0})"}, {R"(\xi)", R"(\xi_0)"}, {"h_0", "h_{01}"}, {"a^,_s", "a^,_0"}, {"a^,", "a^,_0"},
         {"bx", "bx_0"}, {"x", "x_0"}},
        {{"ξb", "ξb0"}, {"ξ", "ξ0"}, {"h0", "h01"}, {"a\"s", "a\"0"}, {"a\"", "a\"0"}, {"0.5x", "0.5x0"}, {"x", "x0"},
         {"α1", "α10"}}};
    basis::NamedReport named(rp, basis::BarNames::plain, &kExisting);
    BMMU0(named, false, a, 0, b, h1, 0, 0, 0.0f, in.IC0, in.IS0, web, over, gb, As0, 0.0f, fc0, x0,
          Mu0, basis::BarNames::existing0_fc0);
    if (over == 1) {
      rp.book(R"(原梁已经是超筋梁，仅梁底加强不能提高梁的受弯承载力\\[9pt])");
      rp.result(" 原梁已经是超筋梁，仅梁底加强不能提高梁的受弯承载力");
      brief = "原梁已经是超筋梁，仅梁底加强不能提高梁的受弯承载力";
    }
  }

  // 2. The strengthened section: limit depth (GB50010-2010 6.2.7-1).
  rp.result(" 二、加固梁承载力复核");
  rp.book(R"(二、加固梁承载力复核\\[9pt])");
  rp.book(R"(1、加固后截面最大受压区高度\\)");
  rp.book(R"(由GB50010-2010式(6.2.7-1)\\[9pt])");
  const float xib = basis::balanced_height(0.8f, fy0, Es0, 0.0033f);
  const float xb = xib * h0;
  // (xi_b to the places its limit xi_b h0 needs, the same in every line)
  const std::string xib_text = basis::Fline(xib, 5, 3, static_cast<float>(h0), xb, 2);
  rp.book({R"($\xi_b=\frac{0.8}{1+\frac{f_{y0}}{0.0033E_{s0}}}=\frac{0.8}{1+\frac{)", F(fy0, 4, 0),
           R"(}{0.0033\times)", F(Es0, 8, 0), "}}=", xib_text, R"($\\[9pt])"});
  rp.result({" ξb=0.8/(1+Fy0/(0.0033×Es0))=", xib_text});
  rp.book(R"(2、加固后截面受压区高度\\[7pt])");
  rp.book({R"($\alpha_1=)", F(alpha1, 4, 2), R"($\\[9pt])"});
  rp.result({" α1=", F(alpha1, 4, 2), ", Fc=", basis::Fstr(fc, 4, 1), "MPa, h0=", I(h0, 4), "mm"});
  // The limit x <= xi_b h0; false (with the summary) when it is exceeded.
  auto within_limit = [&](float x) {
    if (x > xb) {
      rp.book({R"($x> \xi_bh_0=)", xib_text, R"(\times)", I(h0, 4), "=", F(xb, 7, 2),
               R"(mm$,\ 不满足要求！\\[9pt])"});
      rp.result({" x>ξb×h0=", xib_text, "×", I(h0, 4), "=", F(xb, 7, 2), "mm, 不满足要求！"});
      brief = "x>ξb×h0=" + xib_text + "×h0=" + F(xb, 7, 2) + "mm,不满足要求！";
      return false;
    }
    rp.book({R"($x\leq \xi_bh_0=)", xib_text, R"(\times)", I(h0, 4), "=", F(xb, 7, 2),
             R"(mm$,\ 满足要求！\\[9pt])"});
    rp.result({" x<ξb×h0=", xib_text, "×", I(h0, 4), "=", F(xb, 7, 2), "mm, 满足要求！"});
    return true;
  };
  const char* const mu_head = R"(3、计算截面受弯承载力$M_u$\\[7pt])";
  float x = 0.0f, Mu = 0.0f;
  bool about_bars = false;  // x < 2a': the capacity about the compression bars
  if (As1 < 0.1f) {
    x = fy0 * As0 / (0.9f * alpha1 * fc * b);
    rp.book({R"($x=\frac{f_{y0}A_{s0}}{0.9\alpha_1f_cb}=\frac{)", F(fy0, 4, 0), R"(\times)",
             F(As0, 8, 1), R"(}{0.9\times)", F(alpha1, 4, 2), R"(\times)", basis::Fstr(fc, 4, 1),
             R"(\times)", I(b, 4), "}=", F(x, 9, 1), R"(mm$\\[9pt])"});
    rp.result({" x=(Fy0×As0)/(0.9×α1×Fc×b)=(", F(fy0, 4, 0), "×", F(As0, 7, 1), ")/(0.9×",
               F(alpha1, 4, 2), "×", basis::Fstr(fc, 4, 1), "×", I(b, 4), ")=", F(x, 9, 1), "mm"});
    if (!within_limit(x)) {
      finish_calculation(rp, squeezed(squeezed(brief)));
      return;
    }
    const float f = (fc0 + 0.9f * fc) / 2.0f;
    if (d < 1.25f * x && f < 0.9f * fc) {
      // The zone reaches the existing concrete: the mean of both strengths.
      rp.book({R"($1.25x\geq d,\ and\ (f_{c0}+0.9f_c)/2=)", basis::fcc_text(f), R"(<0.9f_c$\\[9pt])"});
      // (the strength held, with its value, for the depth worked again)
      rp.book({R"(取$f_c=(f_{c0}+0.9f_c)/2=)", basis::fcc_text(f), R"(N/mm^2$,\ 重新计算$x$\\[9pt])"});
      rp.result({" 取Fc=(Fc0+0.9Fc)/2=", basis::fcc_text(f), "MPa, 重新计算x"});
      fc = f;
      x = fy0 * As0 / (alpha1 * fc * b);
      rp.book({R"($x=\frac{f_{y0}A_{s0}}{\alpha_1f_cb}=\frac{)", F(fy0, 4, 0), R"(\times)",
               F(As0, 8, 1), "}{", F(alpha1, 4, 2), R"(\times)", basis::fcc_text(fc), R"(\times)",
               I(b, 4), "}=", F(x, 9, 1), R"(mm$\\[9pt])"});
      rp.result({" x=(Fy0×As0)/(α1×Fc×b)=(", F(fy0, 4, 0), "×", F(As0, 7, 1), ")/(",
                 F(alpha1, 4, 2), "×", basis::fcc_text(fc), "×", I(b, 4), ")=", F(x, 9, 1), "mm"});
      if (!within_limit(x)) {
        finish_calculation(rp, squeezed(squeezed(brief)));
        return;
      }
    }
    rp.result(" 3、计算截面受弯承载力Mu");
    rp.book(mu_head);
    Mu = fy0 * As0 * (h0 - x / 2);
    rp.book({R"($M_u=f_{y0}A_{s0}(h_0-x/2)=)", F(fy0, 4, 0), R"(\times)", F(As0, 8, 1),
             R"(\times()", I(h0, 4), "-", F(x, 7, 1), "/2)=", F(Mu, 13, 0),
             R"(N\bullet mm$\\[9pt])"});
    rp.result({" Mu=Fy0×As0×(h0-x/2)=", basis::Ffit(Mu, 12, 0)});
  } else {
    x = (fy0 * As0 - 0.9f * fy * As1) / (0.9f * alpha1 * fc * b);
    // A root below zero is no depth: the lines end with the branch x < 2a'
    // it leads to (the moments about the compression bars below).
    const std::string x_tex = basis::flexure::depth_end(x, F(x, 9, 1) + "mm", ap, true, true);
    const std::string x_end = basis::flexure::depth_end(x, F(x, 9, 1) + "mm", ap, true, false);
    rp.book({R"($x=\frac{f_{y0}A_{s0}-0.9f^,_yA^,_{s1}}{0.9\alpha_1f_cb}=\frac{)", F(fy0, 4, 0),
             R"(\times)", F(As0, 8, 1), R"(-0.9\times)", F(fy, 4, 0), R"(\times)", F(As1, 8, 1),
             R"(}{0.9\times)", F(alpha1, 4, 2), R"(\times)", basis::Fstr(fc, 4, 1), R"(\times)", I(b, 4), "}", x_tex,
             R"($\\[9pt])"});
    rp.result({" X=(Fy0×As0-0.9×F\"y×A\"s1)/(0.9×α1×Fc×b)=(", F(fy0, 4, 0), "×", F(As0, 8, 1),
               "-0.9×", F(fy, 4, 0), "×", F(As1, 8, 1), ")/(0.9×", F(alpha1, 4, 2), "×",
               basis::Fstr(fc, 4, 1), "×", I(b, 4), ")", x_end});
    if (!within_limit(x)) {
      finish_calculation(rp, squeezed(squeezed(brief)));
      return;
    }
    rp.result(" 3、计算截面受弯承载力Mu");
    rp.book(mu_head);
    if (2.0f * ap > x) {
      about_bars = true;
      if (ap > 0) rp.book({"$x<2a^,=", basis::Ifit(2 * ap, 3), R"(mm$\\[9pt])"});
      basis::flexure::write_below_twice_cover(rp, x, ap);
      Mu = static_cast<float>(basis::branches::moment_about_compression_bars({{static_cast<double>(fy0) * As0, static_cast<double>(h0)}}, ap));
      rp.book({R"($M_u=f_{y0}A_{s0}(h_0-a^,)=)", F(fy0, 4, 0), R"(\times)", F(As0, 8, 1),
               R"(\times()", I(h0, 4), "-", I(ap, 3), ")=", F(Mu, 13, 0),
               R"(N\bullet mm$\\[9pt])"});
      rp.result({" Mu=Fy0×As0×(h0-a\")=", F(fy0, 4, 0), "×", F(As0, 8, 1), "×(", I(h0, 4), "-",
                 I(ap, 4), ")=", F(Mu / M6, 13, 0), "kN·m"});
    } else {
      Mu = fy0 * As0 * (h0 - x / 2) + 0.9f * fy * As1 * (x / 2 - ap);
      rp.book({R"($M_u=f_{y0}A_{s0}(h_0-x/2)+0.9f^,_yA^,_{s1}(x/2-a^,)=)", F(fy0, 4, 0),
               R"(\times)", F(As0, 8, 1), R"(\times()", I(h0, 4), "-", F(x, 7, 1),
               R"(/2)+0.9\times)", F(fy, 4, 0), R"(\times)", F(As1, 8, 1), R"(\times()",
               F(x, 7, 1), "/2-", I(ap, 3), ")=", F(Mu, 13, 0), R"(N\bullet mm$\\[9pt])"});
      rp.result({" Mu=Fy0×As0×(h0-X/2)+0.9×F\"y×A\"s1×(X/2-a\")=", basis::Ffit(Mu, 12, 0)});
    }
  }

  // 4. Shear: the section limit and the capacity of the composite section.
  rp.result(" 4、计算截面受剪承载力Vu");
  rp.book(R"(4、计算截面受剪承载力$V_u$\\[7pt])");
  const float k = DEFVSCALE(rp, b, h);
  const float Vlim = k * bc * fc0 * b * h0;
  rp.book({R"($\beta_c=)", F(bc, 4, 2), R"($\\[9pt])"});
  rp.book({"$[V]=", basis::lines::limit_coefficient_text(k), R"(\beta_cf_{c0}bh_0=)", basis::lines::limit_coefficient_text(k), R"(\times)", F(bc, 4, 2),
           R"(\times)", basis::Fstr(fc0, 4, 1), R"(\times)", I(b, 4), R"(\times)", I(h0, 4), "=",
           F(Vlim / 1000, 12, 2), R"(kN$\\[9pt])"});
  // The joint between the old concrete and the new layer (GB50010-2010
  // H.0.4) and the diagonal shear of the composite beam itself (H.0.3, by
  // 6.3.4 under general load); both with the tensile strength of the lower
  // of the two concretes. The beam carries the smaller of the two.
  const int low_grade = in.IC0 < in.ICS ? in.IC0 : in.ICS;
  const float ft = in.ICS < in.IC0 ? GETFT(rp, static_cast<float>(in.ICS)) : ft0;
  // The strength both lines substitute, stated under the name they use.
  rp.book({R"(叠合面和叠合梁斜截面取新旧混凝土中强度较低者C)", I(low_grade, 2), R"(的抗拉强度$f_t=)",
           basis::Fstr(ft, 4, 2), R"(N/mm^2$\\[9pt])"});
  rp.book(R"(叠合面受剪承载力，由GB50010-2010式(H.0.4-1)\\[9pt])");
  rp.book({R"($f_{yv}=)", F(fyv, 4, 0), R"(N/mm^2,\ A_{sv}=)", I(in.JZS, 2), R"(\times)", F(Asv1, 6, 1), "=",
           basis::Ffit(in.JZS * Asv1, 6, 1), R"(mm^2$\\[9pt])"});
  rp.result({" Fyv=", F(fyv, 4, 0), "MPa, Asv=", I(in.JZS, 2), "×", F(Asv1, 6, 1), "=", basis::Ffit(in.JZS * Asv1, 6, 1),
             "mm^2, s=", I(in.JS, 4), "mm"});
  rp.book(R"($V=1.2f_tbh_0+0.85f_{yv}\frac{A_{sv}}{s}h_0$\\[9pt])");
  // (the stirrups and shear of a beam of metres printed in full)
  const float Asv = in.JZS * Asv1;
  const float rho = Asv / (static_cast<float>(in.JS) * b);
  const float V = 1.2f * ft * b * h0 + 0.85f * fyv * (Asv / in.JS) * h0;
  rp.book({R"($V=1.2\times)", basis::Fstr(ft, 4, 2), R"(\times)", I(b, 4), R"(\times)", I(h0, 4),
           R"(+0.85\times)", F(fyv, 4, 0), R"(\times\frac{)", basis::Ffit(Asv, 6, 1), "}{", I(in.JS, 4),
           R"(}\times)", I(h0, 4), "=", basis::Ffit(V / 1000, 8, 2), R"(kN$\\[9pt])"});
  rp.result(" V=1.2Ft×b×h0+0.85Fyv×h0×n×Asv1/s");
  rp.result({" =1.2×", basis::Fstr(ft, 4, 2), "×", I(b, 4), "×", I(h0, 4), "+0.85×", F(fyv, 4, 0), "×",
             I(h0, 4), "×", I(in.JZS, 2), "×", F(Asv1, 6, 1), "/", I(in.JS, 4), "=",
             basis::Ffit(V / 1000, 8, 2), "kN"});
  rp.book({R"(叠合梁斜截面受剪承载力，由GB50010-2010第H.0.3条按式(6.3.4-2)，混凝土取C)", I(low_grade, 2),
           R"(\\[9pt])"});
  rp.result({" 叠合梁斜截面受剪承载力(GB50010-2010 H.0.3, 6.3.4)，混凝土取C", I(low_grade, 2)});
  float Vcs = 0.0f;
  BMVB00(rp, 0, in.JS, in.JZS, 0, 0, Asv1, b, h0, static_cast<float>(low_grade), fyv, Vcs);
  const float Vu = std::min({Vlim, V, Vcs});
  const char* const taken = Vlim <= std::min(V, Vcs) ? "截面限制条件"
                            : Vcs <= V               ? "斜截面受剪承载力"
                                                     : "叠合面受剪承载力";
  rp.book({R"($V_u$取截面限制条件、叠合面和斜截面受剪承载力三者较小值=)", basis::Ffit(Vu / 1000, 8, 2),
           R"($kN$（)", taken, R"(）$, \rho_{sv}=)", basis::Ffit(100 * rho, 5, 3), R"(\%$\\[9pt])"});
  rp.result({" Vu取截面限制条件、叠合面和斜截面受剪承载力三者较小值=", basis::Ffit(Vu / 1000, 8, 2), "kN(", taken,
             "),ρsv=", basis::Ffit(100 * rho, 5, 3), "%"});

  // The depth, or where x fell below 2a' the branch that took the capacity
  // about the compression bars (a root below zero is no depth).
  const std::string depth = about_bars ? "x<2a\"=" + basis::Ifit(2 * ap, 3) : "x=" + basis::Ffit(x, 7, 1);
  rp.result({" ", depth, "mm, 加固后梁Mu=", F(Mu / M6, 8, 1), "kN·m；Vu=", F(Vu / 1000, 9, 1), "kN"});
  rp.book({"$", about_bars ? "x<2a^,=" + basis::Ifit(2 * ap, 3) : "x=" + basis::Ffit(x, 7, 1), "mm$,加固后梁$M_u=",
           F(Mu / M6, 8, 1), R"(kN\bullet m$\\[9pt])"});
  brief = depth + "mm, 加固后梁Mu=" + F(Mu / M6, 8, 1) + "kN·m；Vu=" + F(Vu / 1000, 9, 1) + "kN";
  finish_calculation(rp, squeezed(squeezed(brief)));
}

}  // namespace qov::enlargement
