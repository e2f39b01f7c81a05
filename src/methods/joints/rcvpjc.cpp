// Type 1205: one-directional shear capacity of a rectangular column of an
// existing A- or B-class building, the shear along the height h.
// Without earthquake action (GBJ10-89 4.2.10, 4.2.11):
//   [V] = 0.25 f_c b h0;
//   V_cal = 0.2/(lambda + 1.5) f_c b h0 + 1.25 f_yv A_sv h0/s + 0.07 N
//           (N <= 0.3 f_c A), or - 0.2 N under tension, not below
//           1.25 f_yv A_sv h0/s;
// with earthquake action (GB50023-2009 appendix E):
//   [V]_E = beta_E f_c b h0/gamma_Ra, beta_E 0.2 for lambda > 2, else 0.15;
//   V_calE = (0.16/(lambda + 1.5) f_c b h0 + f_yv A_sv h0/s + 0.056 N)/gamma_Ra,
//           or - 0.2 N under tension, not below f_yv A_sv h0/(s gamma_Ra);
// lambda = H_n/(2 h0) taken within 1 ... 3; each capacity the smaller of the
// limit and the calculated value. Under tension without stirrups (no legs)
// the floor is nothing: a capacity of zero or less stops the calculation.
#include <algorithm>
#include <cmath>

#include "basis/bars.h"
#include "basis/bmvb0.h"
#include "basis/kernel_lines.h"
#include "basis/materials.h"
#include "basis/output_limits.h"
#include "basis/seismic.h"
#include "basis/shear_limits.h"
#include "basis/tension_shear.h"
#include "book/texfigst.h"
#include "methods/joints/appraisal.h"
#include "methods/joints/appraisal_lines.h"
#include "methods/joints/joint_lines.h"

namespace qov::joints {

void RCVPJC(Report& rp, const AppraisalType& type, const std::string& NAME,
            const ColumnShearInput& in) {
  const float b = static_cast<float>(in.IB), h = static_cast<float>(in.IH);
  const float hn = static_cast<float>(in.LH0);
  const float N = in.ZL, n1 = 1000.0f * N;
  const bool tension = N < 0.0f;

  // 1, 2. First line, book head and the section with its stirrup legs.
  if (tension)
    rp.result({" 轴向拉力N=", F(std::fabs(N), 9, 2), "kN; 箍筋间距s=", I(in.JS, 3), "mm"});
  else
    rp.result({" 轴向压力N=", F(N, 9, 2), "kN; 箍筋间距s=", I(in.JS, 3), "mm"});
  book_head(rp, type, NAME);
  book::TEXFIGST(rp, in.IB, in.IH, in.JZS, in.JZS);

  // 3. Input, coefficients, summary.
  book_section(rp, in.IB, in.IH);
  rp.book({R"(\>柱纵筋合力点至砼近边距离\ $a=)", I(in.IA, 3), R"(mm$\\)"});
  rp.book({R"(\>柱净高$,\ H_n=)", I(in.LH0, 7), R"(mm$\\)"});
  rp.book({R"(\>混凝土强度等级：\ C)", I(in.ICS, 2), R"(\\)"});
  rp.book({R"(\>箍筋强度设计值：\ $f_{yv}=)", I(in.JSS, 4), R"(N/mm^2$\\)"});
  // "\ " before the legs: a count as wide as its field must not make a
  // control symbol of its first digit.
  if (in.IDG == 7)
    rp.book({R"(\>箍筋直径6.5mm,\ )", I(in.JZS, 4), R"(肢,\ 间距$s=)", I(in.JS, 4), R"(mm$\\)"});
  else
    rp.book({R"(\>箍筋直径)", I(in.IDG, 2), R"(mm,\ )", I(in.JZS, 4), R"(肢,\ 间距$s=)",
             I(in.JS, 4), R"(mm$\\)"});
  rp.book(R"(\end{tabbing})");
  rp.book(R"(2、荷载和地震设防信息\\)");
  rp.book(R"(\begin{tabbing})");
  book_axial_force(rp, N, true);
  const bool a_class = in.Labc == 1;
  book_static_then_seismic(rp, a_class, R"(\>)");
  rp.book(R"(\end{tabbing})");

  const float fc = basis::GETFCA(rp, static_cast<float>(in.ICS));
  // The strength chosen, at most 360 N/mm2 in the shear (GB50010-2010 4.2.3).
  const float fyv_chosen = static_cast<float>(in.JSS);
  const float fyv = basis::stirrup_shear_strength(fyv_chosen);
  const float asv1 = basis::FASGJ(rp, in.IDG);
  const float asv = static_cast<float>(in.JZS) * asv1;
  const float area = b * h;
  const float ratio = n1 / (fc * area);
  rp.book(R"(五、计算系数\\[9pt])");
  // (the strength the shear takes, held below the one chosen: "取")
  rp.book({R"(\hspace{2em}1、箍筋抗拉强度)", fyv < fyv_chosen ? "取" : "", R"($f_{yv}=)", F(fyv, 5, 0), R"(N/mm^2$\\)"});
  book_stirrup_strength_cap(rp, fyv_chosen, fyv);
  rp.book({R"(\hspace{2em}2、混凝土抗压强度设计值$f_{c}=)", basis::Fstr(fc, 4, 1), R"(N/mm^2$\\)"});
  rp.book(R"(六、计算\\[9pt])");
  const int ih0 = in.IH - in.IA;
  const float h0 = static_cast<float>(ih0);
  rp.result({" C", I(in.ICS, 2), "; Fc=", basis::Fstr(fc, 5, 1), "MPa; Fyv=", basis::Ffit(fyv, 4, 0), "MPa"});
  // An axial force of many times the crushing load of the section is beyond
  // the method, as are stirrups carrying more than the records print.
  auto beyond = [&](const char* what, float v) {
    basis::lines::fault(rp, basis::beyond_output(what, v));
    rp.book(R"(\end{document})");
    rp.close();
  };
  // A tension beyond what the section carries in shear (stirrups without
  // legs): the capacity is named no value.
  auto no_capacity = [&](const char* what) {
    basis::lines::fault(rp, std::string("错误！") + what + "≤0，轴向拉力超过柱的受剪承载力，无法计算！");
    rp.book(R"(\end{document})");
    rp.close();
  };
  if (!basis::prints(ratio, 6, 3)) return beyond("轴压比n", ratio);
  rp.result({" 轴压比n=", F(ratio, 6, 3), " 柱截面x,y方向尺寸=", F(b, 6, 0), "mm;", F(h, 6, 0),
             "mm; a=", I(in.IA, 3), "mm"});
  // The dialog keeps a below h and s at 1 mm or more; input from elsewhere
  // that leaves no depth or no spacing gives no capacity.
  if (ih0 < 1 || in.JS < 1) {
    basis::lines::fault(rp, "错误！截面有效高度h0或箍筋间距s有误，无法计算！");
    rp.book(R"(\end{document})");
    rp.close();
    return;
  }
  const float lambda = 0.5f * hn / h0;
  const float lam = std::clamp(lambda, 1.0f, 3.0f);
  if (!basis::prints(lambda, 6, 2)) return beyond("剪跨比λ", lambda);
  rp.result({" 柱净高Hn=", F(hn, 8, 1), "mm; λy=0.5Hn/h0=", F(lambda, 7, 2)});
  rp.book({"$h_0=", I(in.IH, 4), "-", I(in.IA, 3), "=", I(ih0, 5), R"(mm,\ A_{sv}=)",
           I(in.JZS, 2), R"(\times)", F(asv1, 8, 1), "=", F(asv, 8, 1), R"(mm^2$\\[9pt])"});

  // 4. Without earthquake action.
  const float limit = basis::static_shear_limit(1.0f, fc, b, h0, 0.0f);  // the 0.25 band printed
  rp.book(R"(①计算静载下柱斜截面受剪尺寸限制条件\\[9pt])");
  rp.book({R"($[V]=0.25f_cbh_0=0.25\times)", basis::Fstr(fc, 4, 1), R"(\times)", I(in.IB, 4), R"(\times)",
           I(ih0, 4), "=", basis::Ffit(limit / 1000.0f, 7, 1), R"(kN$\\[9pt])"});
  rp.result(" 非抗震设计");
  // The section and the stirrups under the names the formulas take.
  rp.result({" b=", F(b, 5, 0), "mm; h=", F(h, 5, 0), "mm; h0=h-a=", I(in.IH, 4), "-", I(in.IA, 3), "=", I(ih0, 5), "mm; Asv=",
             F(asv, 7, 1), "mm^2"});
  rp.result(" ①计算静载下柱斜截面受剪尺寸限制条件");
  rp.result({" [V]=0.25×Fc×b×h0=0.25×", basis::Fstr(fc, 4, 1), "×", F(b, 5, 0), "×", F(h0, 5, 0), "=",
             basis::Ffit(limit, 12, 1), "N"});
  rp.book(R"(②计算静载下柱受剪承载力\\[9pt])");
  rp.book({R"($\lambda=\frac{H_n}{2h_0}=\frac{)", F(hn, 7, 0), R"(}{2\times)", I(ih0, 4), "}=",
           F(lambda, 6, 2)});
  rp.book(lambda < 1.0f   ? R"(<1$,\ 取$\lambda=1$\\[9pt])"
          : lambda > 3.0f ? R"(>3$,\ 取$\lambda=3$\\[9pt])"
                          : R"($\\[9pt])");
  const float nlim = 0.3f * fc * area;
  // (a compression above 0.3 fc A is held there, and the line says so)
  const std::string held = nlim < n1 ? R"($,\ 取$N=0.3f_cA=)" + Fw(nlim, 11, 0) + "N" : "";
  // (the bound of a compression: a tension, stated as the positive N of
  // "轴向拉力", has no such line, its term is -0.2N below)
  if (!tension)
    rp.book({R"($0.3f_cA=0.3\times)", basis::Fstr(fc, 4, 1), R"(\times)", I(in.IB, 4), R"(\times)",
             I(in.IH, 4), "=", F(nlim, 11, 0), nlim < n1 ? "< N=" : R"(\ge N=)", F(n1, 11, 0), "N", held,
             R"($\\[9pt])"});
  const float nused = tension ? 0.0f : std::min(n1, nlim);
  const float vc = 0.2f * fc * b * h0 / (lam + 1.5f);
  const float vn = tension ? -0.2f * std::fabs(n1) : 0.07f * nused;
  const float vs = basis::stirrup_shear(1.25f * fyv, asv, h0, in.JS);  // 1.25 fyv Asv h0 / s
  float vcal = vc + vn + vs;
  if (!basis::prints(vs / 1000.0f, 9, 2)) return beyond("箍筋承担的剪力Vs/kN", vs / 1000.0f);
  rp.book({R"($V_{cal}=\frac{0.20}{\lambda+1.5}f_cbh_0+1.25f_{yv}\frac{A_{sv}}{s}h_0)",
           tension ? R"(-0.2N$\\[9pt])" : R"(+0.07N$\\[9pt])"});
  rp.book({R"(\indent$=\frac{0.20}{)", F(lam, 4, 2), R"(+1.5}\times)", basis::Fstr(fc, 4, 1), R"(\times)",
           I(in.IB, 4), R"(\times)", I(ih0, 4), R"(+1.25\times)", basis::Ffit(fyv, 4, 0), R"(\times\frac{)",
           F(asv, 7, 1), "}{", I(in.JS, 4), R"(}\times)", I(ih0, 4),
           tension ? R"(-0.2\times)" : R"(+0.07\times)",
           F(tension ? std::fabs(n1) : nused, 12, 0), R"($\\[9pt])"});
  rp.book({R"(\indent$=)", basis::Ffit(vcal / 1000.0f, 9, 2), R"(kN$\\[9pt])"});
  rp.result(" ②计算静载下柱受剪承载力");
  rp.result({" N/(FcA)=", F(ratio, 6, 3)});
  // (a tension's term by its size, subtracted: Vn = 0.2 N)
  rp.result({" Vc=", F(vc / 1000.0f, 9, 2), "kN; Vn=", F(std::fabs(vn) / 1000.0f, 9, 2), "kN; Vs=", F(vs / 1000.0f, 9, 2),
             "kN"});
  rp.result({tension ? " Vcal=Vc-Vn+Vs=" : " Vcal=Vc+Vn+Vs=", F(vc / 1000.0f, 9, 2), tension ? "-" : "+",
             F(std::fabs(vn) / 1000.0f, 9, 2), "+", F(vs / 1000.0f, 9, 2), "=",
             basis::Ffit(vcal / 1000.0f, 9, 2), "kN"});
  // Under tension the capacity is not taken below the stirrups' share
  // (GBJ10-89 4.2.11), as with earthquake action below. Without stirrups
  // (no legs) that share is nothing: a capacity of zero or less is no result.
  // The capacity v held to the stirrups' term vs under tension, with the
  // record naming that term; false when there is no capacity left (no
  // stirrups).
  // The floor is divided by the same gamma as the capacity it bounds (1
  // without earthquake action, gamma_Ra with it).
  auto bounded_by_stirrups = [&](float& v, float vs_term, float gamma, const char* book_head,
                                 const char* result_head) {
    if (!tension) return true;
    const basis::TensionShear t = basis::tension_shear(v, vs_term, gamma);
    if (t.capacity <= 0.0f) return false;
    if (t.bounded) {
      v = t.capacity;
      rp.book({book_head, F(t.capacity / 1000.0f, 9, 2), R"(kN$,\ 取此值做为抗力值\\[9pt])"});
      rp.result({result_head, F(t.capacity / 1000.0f, 9, 2), "kN, 取此值做为抗力值"});
    }
    return true;
  };
  if (!bounded_by_stirrups(vcal, vs, 1.0f, R"(公式右端小于$1.25f_{yv}A_{sv}h_0/s=)", " 公式右端小于1.25FyvAsvh0/s="))
    return no_capacity("Vcal");
  const float vu = limit < vcal ? limit : vcal;
  rp.book({R"($V_u$取$[V]$和计算值$V_{cal}$的较小者，即$V_u=)", basis::Ffit(vu / 1000.0f, 9, 2),
           R"(kN$\\[9pt])"});
  // (the limit as its own lines name it: [V] in the book and the result file)
  rp.result({" Vu取[V]和计算值Vcal的较小者，即Vu=", basis::Ffit(vu / 1000.0f, 9, 2), "kN"});

  // 5. With earthquake action.
  const float gra = basis::gamma_ra_shear(a_class);
  const float betae = basis::seismic_column_limit_coefficient(lambda);
  const float limite = basis::seismic_shear_limit(betae, 1.0f, fc, b, h0, gra);
  rp.book(R"(③计算地震下柱斜截面受剪尺寸限制条件\\[9pt])");
  rp.book({"$[V_E]=", F(betae, 4, 2), R"(f_cbh_0/\gamma_{Ra}=)", F(betae, 4, 2), R"(\times)",
           basis::Fstr(fc, 4, 1), R"(\times)", I(in.IB, 4), R"(\times)", I(ih0, 4), "/", F(gra, 6, 4), "=",
           basis::Ffit(limite / 1000.0f, 7, 1), R"(kN$\\[9pt])"});
  rp.result(" 抗震设计");
  rp.result(" ③计算地震下柱斜截面受剪尺寸限制条件");
  rp.result({" γRa=", F(gra, 6, 4)});
  rp.result({" [Vy]=", F(betae, 4, 2), "×Fc×b×h0/γRa=", F(betae, 4, 2), "×", basis::Fstr(fc, 4, 1), "×", F(b, 5, 0), "×",
             F(h0, 5, 0), "/", F(gra, 6, 4), "=", basis::Ffit(limite, 12, 1), "N"});
  const float vce = 0.16f * fc * b * h0 / (lam + 1.5f);
  const float vne = tension ? -0.2f * std::fabs(n1) : 0.056f * nused;
  const float vse = basis::stirrup_shear(fyv, asv, h0, in.JS);
  float vcale = (vce + vne + vse) / gra;
  rp.book(R"(④计算地震下受剪承载力\\[9pt])");
  rp.book({R"($V_{calE}=\frac{1}{\gamma_{Ra}})",
           R"([\frac{0.16}{\lambda+1.5}f_cbh_0+f_{yv}\frac{A_{sv}}{s}h_0)",
           tension ? R"(-0.2N]$\\[9pt])" : R"(+0.056N]$\\[9pt])"});
  rp.book({R"(\indent$=\frac{1}{)", F(gra, 7, 4), R"(}[\frac{0.16}{)", F(lam, 4, 2),
           R"(+1.5}\times)", basis::Fstr(fc, 4, 1), R"(\times)", I(in.IB, 4), R"(\times)", I(ih0, 4), "+",
           basis::Ffit(fyv, 4, 0), R"(\times\frac{)", F(asv, 7, 1), "}{", I(in.JS, 4), R"(}\times)",
           I(ih0, 4), tension ? R"(-0.2\times)" : R"(+0.056\times)",
           F(tension ? std::fabs(n1) : nused, 12, 0), R"(]$\\[9pt])"});
  rp.book({R"(\indent$=)", basis::Ffit(vcale / 1000.0f, 9, 2), R"(kN$\\[9pt])"});
  rp.result(" ④计算地震下受剪承载力");
  if (lambda < 1.0f || lambda > 3.0f) {
    const char* d = lambda < 1.0f ? "(2.5)" : "(4.5)";
    rp.result({" VcE=0.16×Fc×b×h0/", d, "=0.16×", basis::Fstr(fc, 4, 1), "×", F(b, 5, 0), "×", F(h0, 5, 0),
               "/", d, "=", F(vce, 12, 1), "N"});
  }
  rp.result({" VcE=", F(vce / 1000.0f, 9, 2), "kN; VnE=", F(std::fabs(vne) / 1000.0f, 9, 2), "kN"});
  rp.result({" VsE=Fyv×Asv×h0/s=", F(fyv, 5, 0), "×", F(asv, 7, 1), "×", I(ih0, 4), "/",
             I(in.JS, 4), "=", basis::Ffit(vse, 9, 2), "N"});
  rp.result({tension ? " VcalE=(VcE-VnE+VsE)/γRa=(" : " VcalE=(VcE+VnE+VsE)/γRa=(", F(vce / 1000.0f, 9, 2), tension ? "-" : "+",
             F(std::fabs(vne) / 1000.0f, 9, 2), "+", F(vse / 1000.0f, 9, 2), ")/", F(gra, 6, 4),
             "=", basis::Ffit(vcale / 1000.0f, 9, 2), "kN"});
  // The floor with earthquake action is the stirrups' term divided by
  // gamma_Ra, as the capacity it bounds (GB50023-2009, basis/tension_shear.h).
  if (!bounded_by_stirrups(vcale, vse, gra, R"(公式右端小于$f_{yv}A_{sv}h_0/(s\gamma_{Ra})=)",
                           " 公式右端小于FyvAsvh0/(s×γRa)="))
    return no_capacity("地震下Vcal");
  const float vue = limite <= vcale ? limite : vcale;
  rp.book({R"($V_u$取$[V_E]$和计算值$V_{calE}$的较小者，即$V_u=)", basis::Ffit(vue / 1000.0f, 9, 2),
           R"(kN$\\[9pt])"});
  rp.result({" Vu取[Vy]和计算值VcalE的较小者，即Vu=", basis::Ffit(vue / 1000.0f, 9, 2), "kN"});

  // 6, 7. Status line and close.
  basis::lines::squeezed_status(rp,
                                line({"静载下Vu=", basis::Ffit(vu / 1000.0f, 9, 2), ", 地震下Vu=",
                                      basis::Ffit(vue / 1000.0f, 9, 2), "kN"}),
                                2);
  rp.book(R"(\end{document})");
  rp.close();
}

}  // namespace qov::joints
