// Flexural capacity of the existing beam of an A- or B-class building by
// GB50023-2009 appendix E, with fcm of the older code, named f_{cm} in every
// line that substitutes it.
#include "basis/bmmu0ab.h"

#include <string>

#include "basis/bar_names.h"
#include "basis/bmmu0.h"
#include "basis/concrete_factors.h"
#include "basis/flexure_lines.h"
#include "basis/kernel_lines.h"
#include "basis/output_limits.h"
#include "basis/materials.h"
#include "basis/seismic.h"

namespace qov::basis {

using lines::F;
using lines::I;

namespace {

const char* const kE021 = "按照《建筑抗震鉴定标准》GB50023-2009式(E.0.2-1)";
const char* const kE022 = "按照《建筑抗震鉴定标准》GB50023-2009式(E.0.2-2)";

}  // namespace

void BMMU0AB(Report& caller, const int& building_class, const int& a_s, const int& a_sp, const int& b,
             const int& h, const int& b_fp, const int& h_fp, const int& grade,
             const int& bar_grade, int& over_flag, const float& As, const float& As_p,
             float& x, float& Mu, BarNames names) {
  NamedReport rp(caller, with_older_concrete(names));  // always the older code's fcm
  over_flag = 0;
  if (b <= 0) {
    // No section to calculate with: a zero capacity, the reason in all three outputs.
    lines::fault_width(rp, b);
    x = 0.0f;
    Mu = 0.0f;
    return;
  }

  const int h0 = h - a_s;
  const float fcu = static_cast<float>(grade);
  const float fcm = GETFCMA(caller, fcu);
  const float fy = GETFY(bar_grade);
  const float alpha1 = alpha_1(grade);
  const float asmax = ALFSMAX(fcu, bar_grade);
  const float xib = CKMAX(fcu, bar_grade);
  const float xb = xib * h0;
  const float two_a = 2.0f * a_sp;
  const float M6 = 1.0e6f;
  // The compression bars' stress in a zone held at xi_b h0: f'y, or where
  // the held zone is shallower than 2a's their plane-section stress
  // (GB50010-2010 6.2.8-1 in 6.2.10), with its line and its text.
  auto held_bar_stress = [&](float xh, std::string& text) {
    text = F(fy, 5, 0);
    if (!(As_p > 0.01f) || !(xh < two_a)) return fy;
    const float sp =
        flexure::held_bar_stress(rp, {"x=ξb×h0", R"(x=\xi_bh_0)", "x", "x"}, xh, a_sp, As_p, fcu, bar_grade, fy);
    text = flexure::held_stress_text(sp);
    return sp;
  };

  if (b_fp <= b) {
    // ---- rectangular section ----
    std::string brief;
    rp.book({std::string(kE022), R"(\\[9pt])"});
    x = fy * (As - As_p) / (alpha1 * fcm * b);
    const std::string head = R"($x=\frac{f_y A_s-f^,_y A^,_s}{\alpha_{10}f_{cm}b}=\frac{)" +
                             F(fy, 5, 0) + R"(\times()" + F(As, 9, 1) + "-" + F(As_p, 9, 1) +
                             ")}{";
    // (a root below zero is no depth: the line ends with the branch x < 2a')
    const std::string x_end =
        flexure::depth_or_branch(x, Ffit(x, 7, 1) + "mm", flexure::twice_cover_bound_book(a_sp));
    if (grade <= 50)
      rp.book({head, R"(1\times)", basis::Fstr(fcm, 4, 1), R"(\times)", I(b, 4), "}", x_end, R"($\\[9pt])"});
    else
      rp.book({head, F(alpha1, 5, 3), R"(\times)", basis::Fstr(fcm, 4, 1), R"(\times)", I(b, 4), "}", x_end,
               R"($\\[9pt])"});
    rp.result({" αsmax=", F(asmax, 6, 3), "; ξb=", F(xib, 6, 3)});

    // A zone beyond xi_b h0 is held there first (GB50010-2010 6.2.10-3):
    // held, it is never the branch about the compression bars, which takes
    // the tension bars at yield an over-reinforced zone does not give.
    if (As_p > 0.01f && x < two_a && !(x > xb)) {
      // The compression bars do not reach their yield strength.
      if (x < 0.0f)
        rp.result({" 算出的x≤0, 取x=2a\"=", F(two_a, 7, 2), "mm"});
      else
        rp.result({" 算出的x=", Ffit(x, 6, 1), "mm, 取x=2a\"=", F(two_a, 7, 2), "mm"});
      // (a root below zero is no depth: the summary names the branch)
      brief = x < 0.0f ? "x<2a\"=" + F(two_a, 7, 2) + "mm, 对受压钢筋合力点取矩"
                       : "算出的x=" + Ffit(x, 6, 1) + "mm,取x=2a\"=" + F(two_a, 7, 2) + "mm";
      if (x < 0.0f)
        rp.book({R"(算出的$x\leq0,\ $取$x=2a^,=)", F(two_a, 7, 1), R"(mm$\\[9pt])"});
      else
        rp.book({"算出的$x=", Ffit(x, 6, 1), R"(mm,\ $取$x=2a^,=)", F(two_a, 7, 1), R"(mm$\\[9pt])"});
      rp.book({std::string(kE021), R"(\\[9pt])"});
      Mu = fy * As * (h0 - a_sp);
      rp.result({std::string(" "), kE021, ", Mu=Fy×As×(h0-a\")"});
      flexure::write_mu_tension_only(rp, fy, As, h0, a_sp, Mu, 4, 7);
    } else {
      float xu = x;
      if (x <= xb) {
        rp.book({R"($x\leq\xi_bh_0=)", basis::Fline(xib, 5, 3, static_cast<float>(h0), xb, 1), R"(\times)", I(h0, 4), "mm=", F(xb, 6, 1),
                 R"(mm$\\[9pt])"});
        rp.result({" x=", F(x, 6, 1), " mm; ξ=", F(x / h0, 5, 3)});
        brief = "x=" + F(x, 6, 1) + " mm; ξ=" + F(x / h0, 5, 3);
      } else {
        // Over-reinforced: the depth is limited to xi_b h0.
        over_flag = 1;
        xu = xb;
        flexure::write_x_held_to_limit(rp, xib, h0, xb);
        brief = "取x=ξb×h0=" + F(xib, 5, 3) + "×" + I(h0, 4) + "=" + F(xb, 8, 1) + "mm";
      }
      std::string spt;
      const float sp = over_flag == 1 ? held_bar_stress(xu, spt) : (spt = F(fy, 5, 0), fy);
      const bool plane = sp != fy;
      Mu = alpha1 * fcm * b * xu * (h0 - xu / 2.0f) + sp * As_p * (h0 - a_sp);
      rp.book({std::string(kE021), R"(\\[9pt])"});
      rp.result(plane ? " Mu=α1×Fc×b×x×(h0-x/2)+σ\"s×A\"s×(h0-a\")" : " Mu=α1×Fc×b×x×(h0-x/2)+Fy×A\"s×(h0-a\")");
      rp.book(plane ? R"($M_{u0}=\alpha_{10}f_{cm}bx(h_0-0.5x)+\sigma^,_sA^,_s(h_0-a^,)$\\[9pt])"
                    : R"($M_{u0}=\alpha_{10}f_{cm}bx(h_0-0.5x)+f^,_yA^,_s(h_0-a^,)$\\[9pt])");
      if (grade <= 50)
        rp.book({R"(\indent$=1\times)", basis::Fstr(fcm, 4, 1), R"(\times)", I(b, 4), R"(\times)",
                 Ffit(xu, 6, 2), R"(\times()", I(h0, 4), R"(-0.5\times)", Ffit(xu, 7, 2), ")+",
                 spt, R"(\times)", F(As_p, 9, 1), R"(\times()", I(h0, 4), "-", I(a_sp, 3),
                 R"()$\\[9pt])"});
      rp.book({R"(\indent$=)", Ffit(Mu / M6, 7, 2), R"(kN\bullet m$\\[9pt])"});
    }
    rp.status(brief);
    // (a figure below zero is no capacity: held at 0 below, right after the
    // equation that gives it)
    if (!(Mu < 0.0f)) rp.result({" 原梁能承担弯矩 Mu=", F(Mu / M6, 9, 1), "kN·m"});
  } else {
    // ---- T section ----
    rp.book({std::string(kE022), R"(\\[9pt])"});
    x = fy * (As - As_p) / (alpha1 * fcm * b_fp);
    flexure::write_x_flange(rp, fy, As, As_p, alpha1, fcm, b_fp, x, a_sp, "f_{cm}");
    if (x <= h_fp) {
      if (x < 0.0f)  // (a root below zero is no depth: the branch x < 2a')
        rp.result({" x=fy(As-A\"s)/(α1×Fcm×b\"f)", flexure::twice_cover_bound(a_sp), "; 中和轴在翼缘内"});
      else
        rp.result({" x=fy(As-A\"s)/(α1×Fcm×b\"f)=", Ffit(x, 7, 2), "mm; 中和轴在翼缘内"});
    }
    if (x <= h_fp && As_p > 0.01f && x < two_a && !(x > xb)) {
      // Compression bars that do not yield (x < 2a's, also x <= 0 when A's >= As):
      // moments about them, as E.0.2-1 takes them for the rectangle, instead of a
      // zero or negative concrete term.
      Mu = fy * As * (h0 - a_sp);
      flexure::write_x_against_2a(rp, false, a_sp);
      flexure::write_mu_tension_only(rp, fy, As, h0, a_sp, Mu, 4, 7);
      rp.result({" Mu=Fy×As×(h0-a\")=", Ffit(Mu / M6, 8, 2), "kN·m"});
    } else if (x <= h_fp) {
      // Within the flange: a rectangle b'f wide; the compression bars add nothing here.
      // The zone keeps to x <= xi_b h0 as the web does (E.0.2-2 with
      // GB50010-2010 6.2.10-3): a zone beyond it (a flange deep against h0)
      // is over-reinforced and held at xi_b h0, so that its lever h0 - x/2
      // stays positive.
      if (x > xb) {
        over_flag = 1;
        x = xb;
        flexure::write_x_held_to_limit(rp, xib, h0, xb);
      }
      rp.book(R"($M_{u0}=\alpha_1f_{cm}b^,_fx(h_0-0.5x)$\\[9pt])");
      Mu = alpha1 * fcm * b_fp * x * (h0 - x / 2.0f);
      // A deep wide flange gives x of 1000 mm and Mu of 10^5 kN m and more:
      // printed in full.
      const std::string nums = F(alpha1, 4, 2) + "×" + basis::Fstr(fcm, 4, 1) + "×" + I(b_fp, 5) + "×" +
                               Ffit(x, 6, 2) + "×(" + I(h0, 4) + "-0.5×" + Ffit(x, 6, 2) + ")=" +
                               Ffit(Mu / M6, 8, 2);
      rp.result({" Mu=α1×Fcm×b\"f×x(h0-0.5x)=", nums, "kN·m"});
      rp.book({R"(\indent$=)", F(alpha1, 4, 2), R"(\times)", basis::Fstr(fcm, 4, 1), R"(\times)", I(b_fp, 5),
               R"(\times)", Ffit(x, 6, 2), R"(\times()", I(h0, 4), R"(-0.5\times)", Ffit(x, 6, 2), ")=",
               Ffit(Mu / M6, 8, 2), R"(kN\bullet m$\\[9pt])"});
    } else {
      const float dflange = alpha1 * fcm * (b_fp - b) * h_fp;  // alpha1 fcm (b'f - b) h'f
      // (the zone below the flange: x worked out again, a second value
      // under its name, said as such, as BMMU0 says it)
      rp.result({" x=fy(As-A\"s)/(α1×Fcm×b\"f)=", Ffit(x, 7, 2), "mm>h\"f,需重新计算"});
      rp.book(R"($x>h^,_f$,\ 需重新计算\\[9pt])");
      rp.book(
          R"($x=\frac{f_yA_s-f^,_yA^,_s-\alpha_1f_{cm}(b^,_f-b)h^,_f}{\alpha_1f_{cm}b}$\\[9pt])");
      x = (fy * (As - As_p) - dflange) / (alpha1 * fcm * b);
      rp.result({" 重新计算x=[FyAs-f\"yA\"s-α1×Fcm×(b\"f-b)h\"f]/(α1×Fcm×b)=", F(x, 8, 2), "mm"});
      rp.book({R"(\indent$=\frac{)", F(fy, 4, 0), R"(\times()", F(As, 9, 1), "-", F(As_p, 9, 1),
               ")-", F(alpha1, 4, 2), R"(\times)", basis::Fstr(fcm, 4, 1), R"(\times()", I(b_fp, 5), "-",
               I(b, 4), R"()\times)", I(h_fp, 5), "}{", F(alpha1, 4, 2), R"(\times)", basis::Fstr(fcm, 4, 1),
               R"(\times)", I(b, 4), "}=", basis::Ffit(x, 6, 1), R"(mm$\\[9pt])"});
      const std::string flange_head = R"(\indent$+)" + F(alpha1, 5, 3) + R"(\times)" +
                                      basis::Fstr(fcm, 4, 1) + R"(\times()" + I(b_fp, 5) + "-" +
                                      I(b, 4) + R"()\times)";
      if (x <= xb) {
        flexure::write_x_within_limit(rp, xib, h0, xb);
        const float M1 = alpha1 * fcm * b * x * (h0 - x / 2.0f) + dflange * (h0 - h_fp / 2.0f);
        const std::string web_line =
            flexure::web_term_numbers(alpha1, fcm, b, x, h0) + R"($\\[9pt])";
        if (As_p < 0.1f) {
          Mu = M1;
          rp.book(
              R"($M_{u0}=\alpha_1f_{cm}bx(h_0-0.5x)+\alpha_1f_{cm}(b^,_f-b)h^,_f(h_0-0.5h^,_f)$\\[9pt])");
          rp.book(web_line);
          rp.book({flange_head, I(h_fp, 4), R"(\times()", I(h0, 4), R"(-0.5\times)", I(h_fp, 5),
                   ")=", Ffit(Mu / M6, 8, 2), R"(kN\bullet m$\\[9pt])"});
          rp.result({" Mu=α1×Fcm×b×x(h0-0.5x)+α1×Fcm×(b\"f-b)h\"f(h0-0.5h\"f)=", Ffit(Mu / M6, 8, 2),
                     "kN·m"});
        } else if (x >= two_a) {
          Mu = M1 + fy * As_p * (h0 - a_sp);
          flexure::write_x_against_2a(rp, true, a_sp);
          rp.result({std::string(" "), kE021});
          rp.book({std::string(kE021), R"(\\[9pt])"});
          rp.book(
              R"($M_{u0}=\alpha_1f_{cm}bx(h_0-0.5x)+\alpha_1f_{cm}(b^,_f-b)h^,_f(h_0-0.5h^,_f)+f^,_yA^,_s(h_0-a^,_s)$\\[9pt])");
          rp.book(web_line);
          rp.book({flange_head, I(h_fp, 5), R"(\times()", I(h0, 4), R"(-0.5\times)", F(h_fp, 6, 1),
                   R"()$\\[9pt])"});
          rp.book({R"(\indent$+)", F(fy, 5, 0), R"(\times)", F(As_p, 7, 1), R"(\times()", I(h0, 4),
                   "-", I(a_sp, 4), ")=", Ffit(Mu / M6, 8, 2), R"(kN\bullet m$\\[9pt])"});
          rp.result({" Mu=α1×Fcm×b×x(h0-0.5x)+α1×Fcm×(b\"f-b)h\"f(h0-0.5h\"f)+F\"yA\"s(h0-a\"s)=",
                     Ffit(Mu / M6, 8, 2), "kN·m"});
        } else {
          Mu = fy * As * (h0 - a_sp);
          flexure::write_x_against_2a(rp, false, a_sp);
          flexure::write_mu_tension_only(rp, fy, As, h0, a_sp, Mu, 4, 7);
        }
      } else {
        // Over-reinforced: x = xi_b h0, never the branch about the compression
        // bars; below 2a's the bars at their plane-section stress.
        over_flag = 1;
        x = xb;
        flexure::write_x_held_to_limit(rp, xib, h0, xb);
        rp.result({std::string(" "), kE021});
        rp.book({std::string(kE021), R"(\\[9pt])"});
        const float M1 = alpha1 * fcm * b * x * (h0 - x / 2.0f) + dflange * (h0 - h_fp / 2.0f);
        const std::string web_line =
            flexure::web_term_numbers(alpha1, fcm, b, xb, h0) + R"($\\[9pt])";
        const std::string flange_line = flange_head + I(h_fp, 5) + R"(\times()" + I(h0, 4) +
                                        R"(-0.5\times)" + F(h_fp, 6, 1) + R"()$\\[9pt])";
        if (As_p <= 0.01f) {
          Mu = M1;
          rp.book(
              R"($M_{u0}=\alpha_1f_{cm}bx(h_0-0.5x)+\alpha_1f_{cm}(b^,_f-b)h^,_f(h_0-0.5h^,_f)$\\[9pt])");
          rp.book(web_line);
          rp.book(flange_line);
          rp.book({R"(\indent$=)", Ffit(Mu / M6, 8, 2), R"(kN\bullet m$\\[9pt])"});
          rp.result({" Mu=α1Fcmbx(h0-0.5x)+α1Fcm(b\"f-b)h\"f(h0-0.5h\"f)", Ffit(Mu / M6, 8, 2),
                     "kN·m"});
        } else {
          std::string spt;
          const float sp = held_bar_stress(x, spt);
          const bool plane = sp != fy;
          Mu = M1 + sp * As_p * (h0 - a_sp);
          rp.book(plane
                      ? R"($M_{u0}=\alpha_1f_{cm}bx(h_0-0.5x)+\alpha_1f_{cm}(b^,_f-b)h^,_f(h_0-0.5h^,_f)+\sigma^,_sA^,_s(h_0-a^,_s)$\\[9pt])"
                      : R"($M_{u0}=\alpha_1f_{cm}bx(h_0-0.5x)+\alpha_1f_{cm}(b^,_f-b)h^,_f(h_0-0.5h^,_f)+f^,_yA^,_s(h_0-a^,_s)$\\[9pt])");
          rp.book(web_line);
          rp.book(flange_line);
          rp.book({R"(\indent$+)", spt, R"(\times)", F(As_p, 7, 1), R"(\times()", I(h0, 4),
                   "-", I(a_sp, 4), ")=", F(Mu / M6, 12, 2), R"(kN\bullet m$\\[9pt])"});
          rp.result({plane ? " Mu0=α1Fcmbx(h0-0.5x)+α1Fcm(b\"f-b)h\"f(h0-0.5h\"f)+σ\"sA\"s(h0-a\"s)="
                           : " Mu0=α1Fcmbx(h0-0.5x)+α1Fcm(b\"f-b)h\"f(h0-0.5h\"f)+F\"yA\"s(h0-a\"s)=",
                     F(Mu / M6, 12, 2), "kN·m"});
        }
      }
    }
  }

  // A compression zone held at xi_b h0 whose compression bars pull (their
  // plane-section stress below zero), or a' beyond h0, gives a figure below
  // zero: no capacity, held at 0 before the seismic adjustment divides it.
  hold_negative_mu0(rp, Mu);

  // Seismic adjustment of the appraisal: gamma_RE, times 0.85 for an A-class
  // building; a capacity of 10^5 kN m and more in full.
  if (building_class == 1) {
    const float g = gamma_ra_flexure(true);
    // (the numbers give gamma_RE = 0.75 its place: 0.85 x 0.75 = 0.6375)
    rp.book({R"(抗震设计时$M_{u0E}=\frac{M_{u0}}{0.85\gamma_{RE}}=\frac{)", Ffit(Mu / M6, 8, 2), R"(}{0.85\times0.75}=)",
             Ffit(Mu / (M6 * g), 8, 2), R"(kN\bullet m$\\[9pt])"});
    Mu = Mu / g;
  } else if (building_class == 2) {
    const float g = gamma_ra_flexure(false);
    rp.book({R"(抗震设计时$M_{u0E}=\frac{M_{u0}}{\gamma_{RE}}=\frac{M_{u0}}{0.75}=\frac{)",
             Ffit(Mu / M6, 8, 2), "}{0.75}=", Ffit(Mu / (M6 * g), 8, 2), R"(kN\bullet m$\\[9pt])"});
    Mu = Mu / g;
  }
}

}  // namespace qov::basis
