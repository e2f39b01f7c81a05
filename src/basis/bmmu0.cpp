// Flexural capacity of the existing beam section by GB50010-2010.
#include "basis/bmmu0.h"

#include <string>

#include "basis/bar_names.h"
#include "basis/concrete_factors.h"
#include "basis/flexure_lines.h"
#include "basis/kernel_lines.h"
#include "basis/output_limits.h"
#include "basis/materials.h"

namespace qov::basis {

using lines::F;
using lines::I;

namespace {

const char* const kBookRect =
    R"($x=\frac{f_yA_s-f^,_yA^,_s}{\alpha_{10}f_{c0}b}=\frac{)";
// The clauses the lines cite: GB50010-2010 at today's strength; at the older
// code's f_cm of an A- or B-class building in seismic appraisal, the
// capacity is GB50023-2009's (appendix E: the depth by (E.0.2-2), the
// moment by (E.0.2-1), also about the compression bars), as BMMU0AB cites.
struct Clauses {
  const char* depth_rect;    // x of a rectangle
  const char* mu_rect;       // Mu of a rectangle
  const char* about_bars;    // Mu about the compression bars, x < 2a'
  const char* depth_flange;  // x of a flange at the compression face
  const char* mu_web;        // Mu of a zone into the web with compression bars
};
constexpr Clauses kToday{"按照《混凝土结构设计规范》式(6.2.10-2)", "按照《混凝土结构设计规范》式(6.2.10-1)",
                         "按照《混凝土结构设计规范》式(6.2.14)", "按照《混凝土结构设计规范》式(6.2.11-1)",
                         "按照《混凝土结构设计规范》式(6.2.11-2)"};
constexpr Clauses kOlder{"按照《建筑抗震鉴定标准》GB50023-2009式(E.0.2-2)",
                         "按照《建筑抗震鉴定标准》GB50023-2009式(E.0.2-1)",
                         "按照《建筑抗震鉴定标准》GB50023-2009式(E.0.2-1)",
                         "按照《建筑抗震鉴定标准》GB50023-2009式(E.0.2-2)",
                         "按照《建筑抗震鉴定标准》GB50023-2009式(E.0.2-1)"};

const char* const kGB50608 =
    "按照《纤维增强复合材料工程应用技术标准》GB50608第5.2.3条，不宜进行抗弯加固。";

// GB50608-2020 5.2.3: a zone deeper than 0.8 xi_b h0 (x8) stops the flexural
// strengthening by fibre; the bound in the book, the clause in both outputs.
void write_fibre_bound_exceeded(Report& rp, float xib, int h0, float x8) {
  rp.book({R"($x>0.8\xi_bh_0=0.8\times)", basis::Fline(xib, 5, 3, 0.8f * static_cast<float>(h0), x8, 1), R"(\times)", I(h0, 4), "mm=", F(x8, 7, 1),
           R"(mm$\\[9pt])"});
  rp.book({std::string(kGB50608), R"(\\[9pt])"});
  rp.result({std::string(" "), kGB50608});
}

// The two records of x = fy(As - A's)/(alpha1 fc b), the form of alpha1 by
// grade. x below 2a' (compression bars far above the tension bars) is
// printed as wide as it needs: the calculation goes on with x = 2a'.
void write_x_rect(Report& rp, int grade, float fy, float As, float As_p, float alpha1, float fc,
                  int b, float x, int a_sp) {
  // A root below zero (the compression bars outweigh the tension bars) is no
  // depth: the line ends with the branch x < 2a' it leads to.
  const std::string book_end = flexure::depth_or_branch(x, Ffit(x, 7, 1) + "mm", flexure::twice_cover_bound_book(a_sp));
  const std::string end = flexure::depth_or_branch(x, Ffit(x, 7, 1) + "mm", flexure::twice_cover_bound(a_sp));
  if (grade <= 50) {
    rp.book({std::string(kBookRect), F(fy, 5, 0), R"(\times()", F(As, 8, 1), "-", F(As_p, 8, 1),
             R"()}{1\times)", basis::Fstr(fc, 4, 1), R"(\times)", I(b, 4), "}", book_end, R"($\\[9pt])"});
    rp.result({" x=(Fy×As-F\"y×A\"s)/(α10×Fc0×b)=[", F(fy, 5, 0), "×(", F(As, 8, 1), "-",
               F(As_p, 8, 1), ")]/(1×", basis::Fstr(fc, 4, 1), "×", I(b, 4), ")", end});
  } else {
    rp.book({std::string(kBookRect), F(fy, 5, 0), R"(\times()", F(As, 8, 1), "-", F(As_p, 8, 1),
             ")}{", F(alpha1, 5, 3), R"(\times)", basis::Fstr(fc, 4, 1), R"(\times)", I(b, 4), "}", book_end,
             R"($\\[9pt])"});
    rp.result({" x=(Fy×As-F\"y×A\"s)/(α10×Fc0×b)=[", F(fy, 5, 0), "×(", F(As, 8, 1), "-",
               F(As_p, 8, 1), ")]/(", F(alpha1, 5, 3), "×", basis::Fstr(fc, 4, 1), "×", I(b, 4), ")", end});
  }
}

// Mu of a compression zone b wide with the compression bars (GB50010-2010
// 6.2.10-1): the clause, the formula and its numbers to the book (x with
// `book_decimals`) and to the result file.
float write_mu_rect(Report& rp, const Clauses& k, float alpha1, float fc, int b, float x, int h0, float fy,
                    float As_p, int a_sp, int book_decimals, bool plane = false) {
  const float M6 = 1.0e6f;
  rp.book({k.mu_rect, R"(\\[9pt])"});
  if (plane) {
    // `fy` is the compression bars' plane-section stress of a held zone.
    rp.result(" Mu0=α1×Fc×b×x(h0-x/2)+σ\"s×A\"s×(h0-a\")");
    rp.book(R"($M_{u0}=\alpha_{10}f_{c0}bx(h_0-0.5x)+\sigma^,_sA^,_s(h_0-a^,)$\\[9pt])");
  } else {
    rp.result(" Mu0=α1×Fc×b×x(h0-x/2)+Fy×A\"s×(h0-a\")");
    rp.book(R"($M_{u0}=\alpha_{10}f_{c0}bx(h_0-0.5x)+f^,_yA^,_s(h_0-a^,)$\\[9pt])");
  }
  const std::string fyt = plane ? flexure::held_stress_text(fy) : F(fy, 5, 0);
  const float Mu = alpha1 * fc * b * x * (h0 - x / 2.0f) + fy * As_p * (h0 - a_sp);
  // (the depth to the places the moment needs: a shallow zone's lever is
  // nearly h0, and its force moves the moment by alpha1 fc b (h0 - x) a mm)
  auto x_text = [&](int w, int d) { return Fline(x, w, d, alpha1 * fc * b * (h0 - x) / M6, Mu / M6, 2); };
  rp.book({R"(\indent$=)", F(alpha1, 4, 2), R"(\times)", basis::Fstr(fc, 4, 1), R"(\times)", I(b, 4),
           R"(\times)", x_text(9, book_decimals), R"(\times()", I(h0, 4), R"(-0.5\times)",
           x_text(7, book_decimals), ")+", fyt, R"(\times)", F(As_p, 9, 1), R"(\times()",
           I(h0, 4), "-", I(a_sp, 3), ")=", F(Mu / M6, 12, 2), R"(kN\bullet m$\\[9pt])"});
  rp.result({" =", F(alpha1, 4, 2), "×", basis::Fstr(fc, 4, 1), "×", I(b, 4), "×", x_text(9, 2), "×(",
             I(h0, 4), "-0.5×", x_text(7, 2), ")+", fyt, "×", F(As_p, 9, 1), "×(",
             I(h0, 4), "-", I(a_sp, 3), ")=", F(Mu / M6, 12, 2), "kN·m"});
  return Mu;
}

// Mu with x below 2a': the compression bars do not reach their yield
// strength, moments about them (GB50010-2010 6.2.14). x far below 2a'
// (compression bars of many times the tension bars) is printed in full.
float write_mu_about_compression_bars(Report& rp, const Clauses& k, float fy, float As, float x, float two_a,
                                      int h0, int a_sp) {
  // A depth of zero or less is no zone (the compression bars alone outweigh
  // the tension bars): named as such, never as a negative depth.
  // (x takes one value a line: the depth found, then the depth taken)
  if (x > 0.0f) {
    rp.result({" 算出的x=", Ffit(x, 6, 1), "mm, 取x=2a\"=", F(two_a, 7, 2), "mm"});
    rp.book({"算出的$x=", Ffit(x, 6, 1), R"(mm,\ $取$x=2a^,=)", F(two_a, 7, 1), R"(mm$\\[9pt])"});
  } else {
    rp.result({" 算出的x≤0, 2a\"=", F(two_a, 7, 2), "mm"});
    rp.book({R"(算出的$x\leq0<2a^,=)", F(two_a, 7, 1), R"(mm$\\[9pt])"});
  }
  rp.book({k.about_bars, R"(\\[9pt])"});
  const float Mu = fy * As * (h0 - a_sp);
  rp.result({" ", k.about_bars, ", Mu0=Fy×As×(h0-a\")"});
  flexure::write_mu_tension_only(rp, fy, As, h0, a_sp, Mu, 5, 8);
  return Mu;
}

// x of a T section whose zone reaches into the web: the formula and its
// numbers to the book (x as wide as an over-reinforced section needs).
void write_x_web(Report& rp, float fy, float As, float As_p, float alpha1, float fc, int b_fp,
                 int b, float h_fp, float x) {
  rp.book(R"($x=\frac{f_yA_s-f^,_yA^,_s-\alpha_1f_{c0}(b^,_f-b)h^,_f}{\alpha_1f_{c0}b}$\\[9pt])");
  rp.book({R"(\indent$=\frac{)", F(fy, 4, 0), R"(\times()", F(As, 9, 1), "-", F(As_p, 9, 1), ")-",
           F(alpha1, 4, 2), R"(\times)", basis::Fstr(fc, 4, 1), R"(\times()", I(b_fp, 5), "-", I(b, 4),
           R"()\times)", F(h_fp, 6, 1), "}{", F(alpha1, 4, 2), R"(\times)", basis::Fstr(fc, 4, 1),
           R"(\times)", I(b, 4), "}=", Ffit(x, 6, 1), R"(mm$\\[9pt])"});
}

// The capacity by the section's case, as the clauses give it.
void mu0_of_section(Report& rp, const Clauses& k, const bool& fibre_limit, const int& a_s, const int& a_sp, const int& b,
                    const int& h, const int& b_fp, const int& u, const float& h_fp, const int& grade,
                    const int& bar_grade, int& web_flag, int& over_flag, int& gb50608_flag, const float& As,
                    const float& As_p, const float& fc, float& x, float& Mu) {
  over_flag = 0;
  gb50608_flag = 0;
  if (b <= 0) {
    // No section to calculate with: a zero capacity, the reason in all three outputs.
    lines::fault_width(rp, b);
    web_flag = 0;
    x = 0.0f;
    Mu = 0.0f;
    return;
  }

  const int h0 = h - a_s;
  const float fcu = static_cast<float>(grade);
  const float fy = GETFY(bar_grade);
  const float alpha1 = alpha_1(grade);
  const float asmax = ALFSMAX(fcu, bar_grade);
  const float xib = CKMAX(fcu, bar_grade);
  const float xb = xib * h0;
  const float two_a = 2.0f * a_sp;
  const float M6 = 1.0e6f;
  // The compression bars' stress in a zone held at xi_b h0 (6.2.10): f'y,
  // or where the held zone is shallower than 2a's their plane-section
  // stress (6.2.8-1), with its line. A held zone is never the branch about
  // the compression bars, and its bars below 2a's do not reach f'y.
  auto held_bar_stress = [&](float xh) {
    return flexure::held_bar_stress(rp, {"x=ξb×h0", R"(x=\xi_bh_0)", "x", "x"}, xh, a_sp, As_p, fcu, bar_grade, fy);
  };

  if (b_fp <= b) {
    // ---- rectangular section ---- (its limits' line: mu0_states_limits)
    std::string brief;
    rp.book({k.depth_rect, R"(\\[9pt])"});
    x = fy * (As - As_p) / (alpha1 * fc * b);
    write_x_rect(rp, grade, fy, As, As_p, alpha1, fc, b, x, a_sp);
    rp.result({" αsmax=", F(asmax, 6, 3), "; ξb=", F(xib, 6, 3)});

    // A zone beyond xi_b h0 is held there first (6.2.10-3): held, it is
    // never the branch about the compression bars (6.2.14 takes the tension
    // bars at yield, which an over-reinforced zone does not give); only a
    // zone within the limit and shallower than 2a' is that branch.
    if (As_p > 0.01f && x < two_a && !(x > xb)) {
      // (a root below zero is no depth: the summary names the branch)
      brief = x < 0.0f ? "x<2a\"=" + F(two_a, 7, 2) + "mm, 对受压钢筋合力点取矩"
                       : "算出的x=" + Ffit(x, 6, 1) + "mm, 2a\"=" + F(two_a, 7, 2) + "mm";
      Mu = write_mu_about_compression_bars(rp, k, fy, As, x, two_a, h0, a_sp);
    } else {
      float xu = x;
      const float xi = x / h0;
      if (x <= xb) {
        if (fibre_limit) {
          const float x8 = 0.8f * xb;
          if (x > x8) {
            // GB50608-2020 5.2.3: not to be strengthened in flexure.
            write_fibre_bound_exceeded(rp, xib, h0, x8);
            gb50608_flag = 2;
            return;
          }
          rp.book({R"($x\leq0.8\xi_bh_0=0.8\times)", basis::Fline(xib, 5, 3, 0.8f * static_cast<float>(h0), x8, 1), R"(\times)", I(h0, 4), "mm=",
                   F(x8, 7, 1), R"(mm$\\[9pt])"});
        } else {
          rp.book({R"($x\leq\xi_bh_0=)", basis::Fline(xib, 5, 3, static_cast<float>(h0), xb, 1), R"(\times)", I(h0, 4), "mm=", F(xb, 7, 1),
                   R"(mm$\\[9pt])"});
        }
        rp.result({" x=", F(x, 6, 1), " mm; ξ=", F(xi, 5, 3)});
        brief = "x=" + F(x, 6, 1) + " mm; ξ=" + F(xi, 5, 3);
      } else {
        // Over-reinforced: the depth is limited to xi_b h0.
        over_flag = 1;
        xu = xb;
        const std::string xib_text = basis::Fline(xib, 5, 3, static_cast<float>(h0), xb, 1);
        rp.result({" 取x=ξb×h0=", xib_text, "×", I(h0, 4), "=", F(xb, 8, 1), "mm"});
        brief = "取x=ξb×h0=" + xib_text + "×" + I(h0, 4) + "=" + F(xb, 8, 1) + "mm";
        // (xi_b stated before the depth it holds substitutes it)
        rp.book({R"($\xi_b=)", F(xib, 5, 3), R"($,\ $x>\xi_bh_0$取$x=\xi_bh_0=)", xib_text, R"(\times)", I(h0, 4), "mm=",
                 F(xb, 7, 1), R"(mm$\\[9pt])"});
      }
      const float sp = over_flag == 1 ? held_bar_stress(xu) : fy;
      Mu = write_mu_rect(rp, k, alpha1, fc, b, xu, h0, sp, As_p, a_sp, 2, sp != fy);
    }
    rp.status(brief);
    // (a figure below zero is no capacity: BMMU0 holds it at 0 right after
    // the equation that gives it)
    if (!(Mu < 0.0f)) rp.result({" 原梁能承担弯矩 Mu0=", F(Mu / M6, 12, 1), "kN·m"});
    web_flag = 0;
    return;
  }

  const float dflange = alpha1 * fc * (b_fp - b) * h_fp;  // alpha1 fc (b'f - b) h'f
  if (u == 0) {
    // ---- T section, flange at the compression face ----
    rp.book({k.depth_flange, R"(\\[9pt])"});
    x = fy * (As - As_p) / (alpha1 * fc * b_fp);
    flexure::write_x_flange(rp, fy, As, As_p, alpha1, fc, b_fp, x, a_sp);
    if (x <= h_fp) {
      // The compression zone lies within the flange: a rectangle b'f wide.
      web_flag = 0;
      if (x < 0.0f)  // (a root below zero is no depth: the branch x < 2a')
        rp.result({" x=fy(As-A\"s)/(α1×Fc×b\"f)", flexure::twice_cover_bound(a_sp), "; 中和轴在翼缘内"});
      else
        rp.result({" x=fy(As-A\"s)/(α1×Fc×b\"f)=", Ffit(x, 7, 2), "mm; 中和轴在翼缘内"});
      // Held first, as the rectangle: a zone beyond xi_b h0 is never the
      // branch about the compression bars.
      if (As_p >= 0.1f && x < two_a && !(x > xb)) {
        Mu = fy * As * (h0 - a_sp);
        rp.result({" ", k.about_bars, ", Mu0=Fy×As×(h0-a\")"});
        if (!(Mu < 0.0f)) rp.result({" 原梁能承担弯矩 Mu0=", F(Mu / M6, 12, 1), "kN·m"});
        flexure::write_mu_tension_only(rp, fy, As, h0, a_sp, Mu, 5, 8);
      } else {
        // A rectangle b'f wide keeps to x <= xi_b h0 as the web does
        // (GB50010-2010 6.2.10-3 with 6.2.11): a zone beyond it, which a
        // flange deep against h0 (bars a little below the top face) gives,
        // is over-reinforced and held at xi_b h0, so that the zone's lever
        // h0 - x/2 stays positive. GB50608-2020 5.2.3 bounds a beam to be
        // strengthened by fibre at 0.8 xi_b h0 first, as for the web.
        if (fibre_limit && x > 0.8f * xb) {
          write_fibre_bound_exceeded(rp, xib, h0, 0.8f * xb);
          gb50608_flag = 1;
          return;
        }
        float sp = fy;
        if (x > xb) {
          over_flag = 1;
          x = xb;
          flexure::write_x_held_to_limit(rp, xib, h0, xb);
          sp = held_bar_stress(x);
        }
        const bool plane = sp != fy;
        Mu = alpha1 * fc * b_fp * x * (h0 - x / 2.0f) + sp * As_p * (h0 - a_sp);
        rp.book(plane ? R"($M_{u0}=\alpha_1f_{c0}b^,_fx(h_0-x/2)+\sigma^,_sA^,_s(h_0-a^,)$\\[9pt])"
                      : R"($M_{u0}=\alpha_1f_{c0}b^,_fx(h_0-x/2)+f^,_yA^,_s(h_0-a^,)$\\[9pt])");
        rp.result(plane ? " Mu0=α1×Fc×b\"f×x×(h0-0.5x)+σ\"s×A\"s×(h0-a\")"
                        : " Mu0=α1×Fc×b\"f×x×(h0-0.5x)+F\"y×A\"s×(h0-a\")");
        // (the depth to the places the moment needs)
        auto x_text = [&](int w, int d) { return Fline(x, w, d, alpha1 * fc * b_fp * (h0 - x) / M6, Mu / M6, 2); };
        rp.result({" =", F(alpha1, 4, 2), "×", basis::Fstr(fc, 4, 1), "×", I(b_fp, 4), "×", x_text(9, 2),
                   "×(", I(h0, 4), "-0.5×", x_text(7, 2), ")+", plane ? flexure::held_stress_text(sp) : F(fy, 5, 0), "×",
                   F(As_p, 9, 1), "×(", I(h0, 4), "-", I(a_sp, 3), ")=", F(Mu / M6, 12, 2), "kN·m"});
        rp.book({R"(\indent$=)", F(alpha1, 4, 2), R"(\times)", basis::Fstr(fc, 4, 1), R"(\times)", I(b_fp, 4),
                 R"(\times)", x_text(8, 1), R"(\times()", I(h0, 4), "-", x_text(8, 1), "/2)+",
                 plane ? flexure::held_stress_text(sp) : F(fy, 4, 0), R"(\times)", F(As_p, 8, 1), R"(\times()", I(h0, 4),
                 "-", I(a_sp, 3), ")=", F(Mu / M6, 12, 2), R"(kN\bullet m$\\[9pt])"});
      }
      return;
    }

    // The compression zone reaches into the web.
    web_flag = 1;
    rp.result({" x=fy(As-A\"s)/(α1×Fc×b\"f)=", F(x, 12, 2), ">h\"f,需重新计算"});
    rp.book(R"($x>h^,_f$,\ 需重新计算\\[9pt])");
    x = (fy * (As - As_p) - dflange) / (alpha1 * fc * b);
    // (the depth worked out again, named as the second pass it is)
    rp.result({" 重新计算x=[Fy×As-f\"y×A\"s-α1×Fc0(b\"f-b)h\"f]/(α1×Fc0×b)=", Ffit(x, 8, 2), "mm"});
    write_x_web(rp, fy, As, As_p, alpha1, fc, b_fp, b, h_fp, x);
    const float x8 = 0.8f * xb;
    if (fibre_limit && x > x8) {
      write_fibre_bound_exceeded(rp, xib, h0, x8);
      gb50608_flag = 1;
      return;
    }
    const std::string head_flange =
        R"($M_{u0}=\alpha_1f_c bx(h_0-0.5x)+\alpha_1f_c(b^,_f-b)h^,_f(h_0-0.5h^,_f))";
    const std::string r_flange = " Mu0=α1Fcbx(h0-0.5x)+α1Fc(b\"f-b)h\"f(h0-0.5h\"f)";
    if (x <= xb) {
      flexure::write_x_within_limit(rp, xib, h0, xb);
      const float M1 = alpha1 * fc * b * x * (h0 - x / 2.0f) + dflange * (h0 - h_fp / 2.0f);
      const std::string web_line = flexure::web_term_numbers(alpha1, fc, b, x, h0);
      const std::string flange_line = R"(\indent$+)" + F(alpha1, 5, 3) + R"(\times)" +
                                      basis::Fstr(fc, 4, 1) + R"(\times()" + I(b_fp, 5) + "-" + I(b, 4) +
                                      R"()\times)" + F(h_fp, 6, 1) + R"(\times()" + I(h0, 4) +
                                      R"(-0.5\times)" + F(h_fp, 6, 1) + ")";
      if (As_p < 0.1f) {
        Mu = M1;
        // This formula line alone spaces "f_c b x".
        rp.book(
            R"($M_{u0}=\alpha_1f_c b x(h_0-0.5x)+\alpha_1f_c(b^,_f-b)h^,_f(h_0-0.5h^,_f)$\\[9pt])");
        rp.book({web_line, R"($\\[9pt])"});
        rp.book({flange_line, "=", F(Mu / M6, 12, 2), R"(kN\bullet m$\\[9pt])"});
        rp.result({r_flange, "=", F(Mu / M6, 12, 2), "kN·m"});
      } else if (x >= two_a) {
        Mu = M1 + fy * As_p * (h0 - a_sp);
        flexure::write_x_against_2a(rp, true, a_sp);
        rp.result({" ", k.mu_web});
        rp.book({k.mu_web, R"(\\[9pt])"});
        rp.book({head_flange, R"(+f^,_yA^,_s(h_0-a^,_s)$\\[9pt])"});
        rp.book({web_line, R"($\\[9pt])"});
        rp.book({flange_line, R"($\\[9pt])"});
        rp.book({R"(\indent$+)", F(fy, 5, 0), R"(\times)", F(As_p, 7, 1), R"(\times()", I(h0, 4),
                 "-", I(a_sp, 4), ")=", F(Mu / M6, 12, 2), R"(kN\bullet m$\\[9pt])"});
        rp.result({r_flange, "+F\"yA\"s(h0-a\"s)=", F(Mu / M6, 12, 2), "kN·m"});
      } else {
        Mu = fy * As * (h0 - a_sp);
        flexure::write_x_against_2a(rp, false, a_sp);
        flexure::write_mu_tension_only(rp, fy, As, h0, a_sp, Mu, 5, 8);
      }
    } else {
      // Over-reinforced: x = xi_b h0, never the branch about the compression
      // bars; below 2a's the bars at their plane-section stress.
      over_flag = 1;
      x = xb;
      flexure::write_x_held_to_limit(rp, xib, h0, xb);
      rp.result({" ", k.mu_web});
      rp.book({k.mu_web, R"(\\[9pt])"});
      const float M1 = alpha1 * fc * b * x * (h0 - x / 2.0f) + dflange * (h0 - h_fp / 2.0f);
      const std::string web_line =
          flexure::web_term_numbers(alpha1, fc, b, xb, h0) + R"($\\[9pt])";
      const std::string flange_head = R"(\indent$+)" + F(alpha1, 5, 3) + R"(\times)" +
                                      basis::Fstr(fc, 4, 1) + R"(\times()" + I(b_fp, 5) + "-" + I(b, 4) +
                                      R"()\times)" + F(h_fp, 6, 1) + R"(\times()" + I(h0, 4) +
                                      R"(-0.5\times)";
      if (As_p <= 0.01f) {
        Mu = M1;
        rp.book({head_flange, R"($\\[9pt])"});
        rp.book(web_line);
        rp.book({flange_head, Ffit(h_fp, 5, 1), R"()$\\[9pt])"});
        rp.book({R"(\indent$=)", F(Mu / M6, 12, 2), R"(kN\bullet m$\\[9pt])"});
        rp.result({r_flange, "=", F(Mu / M6, 12, 2), "kN·m"});
      } else {
        const float sp = held_bar_stress(x);
        const bool plane = sp != fy;
        Mu = M1 + sp * As_p * (h0 - a_sp);
        rp.book({head_flange, plane ? R"(+\sigma^,_sA^,_s(h_0-a^,_s)$\\[9pt])" : R"(+f^,_yA^,_s(h_0-a^,_s)$\\[9pt])"});
        rp.book(web_line);
        rp.book({flange_head, F(h_fp, 6, 1), R"()$\\[9pt])"});
        rp.book({R"(\indent$+)", plane ? flexure::held_stress_text(sp) : F(fy, 5, 0), R"(\times)", F(As_p, 9, 1),
                 R"(\times()", I(h0, 4), "-", I(a_sp, 4), ")=", F(Mu / M6, 12, 2), R"(kN\bullet m$\\[9pt])"});
        rp.result({r_flange, plane ? "+σ\"sA\"s(h0-a\"s)=" : "+F\"yA\"s(h0-a\"s)=", F(Mu / M6, 12, 2), "kN·m"});
      }
    }
    return;
  }

  // ---- flange lowered by u below the compression face ----
  // The compression zone is b wide down to u, b'f wide over the flange and b
  // wide below it.
  x = (fy * (As - As_p) + alpha1 * fc * (b_fp - b) * u) / (alpha1 * fc * b_fp);
  const float x1 = x;
  rp.book(R"($x=\frac{f_y(A_s-A^,_s)+\alpha_1f_{c0}(b^,_f-b)u}{\alpha_1f_{c0}b^,_f}$\\[9pt])");
  rp.book({R"($=\frac{)", F(fy, 4, 0), R"(\times()", F(As, 7, 1), "-", F(As_p, 7, 1), ")+",
           F(alpha1, 4, 2), R"(\times)", basis::Fstr(fc, 4, 1), R"(\times()", I(b_fp, 4), "-", I(b, 4),
           R"()\times)", I(u, 3), "}{", F(alpha1, 4, 2), R"(\times)", basis::Fstr(fc, 4, 1), R"(\times)",
           I(b_fp, 4), "}", flexure::depth_or_branch(x1, Ffit(x1, 7, 2) + "mm", R"(\leq u=)" + Ifit(u, 1) + "mm"),
           R"($\\[9pt])"});
  // Mu of a zone x deep that reaches into the flange; `flange_term` ends the
  // formula's book line.
  auto lowered_moment = [&](float xz, const char* flange_term) {
    rp.book({std::string(R"($M_{u0}=f_yA_s(h_0-x/2)+f^,_yA^,_s(0.5x-a^,_s)+)"), flange_term});
    Mu = fy * As * (h0 - xz / 2.0f) + fy * As_p * (xz / 2.0f - a_sp) +
         dflange * (xz / 2.0f - u - h_fp / 2.0f);
    rp.book({R"($=)", F(fy, 4, 0), R"(\times)", F(As, 9, 1), R"(\times()", I(h0, 4), "-",
             F(xz, 7, 1), "/2)+", F(fy, 4, 0), R"(\times)", F(As_p, 7, 1), R"(\times()",
             F(xz, 7, 1), "/2-", I(a_sp, 3), R"()$\\[9pt])"});
  };
  if (x1 <= u) {
    // The zone lies above the flange: a rectangle b wide.
    rp.book(R"($x<u$与$x>u$假定不符，重新求$x$\\[9pt])");
    const float xr = fy * (As - As_p) / (alpha1 * fc * b);
    write_x_rect(rp, grade, fy, As, As_p, alpha1, fc, b, xr, a_sp);
    // The rectangle's rules in the rectangle's order: a zone beyond xi_b h0
    // (6.2.10-3) is held there, its compression bars below 2a' at their
    // plane-section stress; within the limit, compression bars far above
    // the tension bars put x below 2a' (even below zero): moments about
    // them (6.2.14), as for the plain rectangle; the stress-block form
    // would give a capacity of the wrong sign.
    if (xr > xb) {
      over_flag = 1;
      flexure::write_x_held_to_limit(rp, xib, h0, xb);
      const float sp = held_bar_stress(xb);
      Mu = write_mu_rect(rp, k, alpha1, fc, b, xb, h0, sp, As_p, a_sp, 1, sp != fy);
    } else if (As_p > 0.01f && xr < two_a) {
      Mu = write_mu_about_compression_bars(rp, k, fy, As, xr, two_a, h0, a_sp);
    } else {
      Mu = write_mu_rect(rp, k, alpha1, fc, b, xr, h0, fy, As_p, a_sp, 1);
    }
  } else if (x1 <= u + h_fp) {
    // The zone ends within the flange.
    lowered_moment(x1, R"(\alpha_1f_c(b^,_f-b)h^,_f(x/2-u-h^,_f/2)$\\[9pt])");
  } else {
    // The zone reaches below the flange.
    rp.book(R"($x>u+h^,_f$与$u<x<u+h^,_f$假定不符，重新求$x$\\[9pt])");
    float xw = (fy * (As - As_p) - dflange) / (alpha1 * fc * b);
    write_x_web(rp, fy, As, As_p, alpha1, fc, b_fp, b, h_fp, xw);
    if (grade <= 50)
      rp.result({" x=[Fy×As-F\"y×A\"s-α10×Fc0×(b\"f-b)h\"f]/(α10×Fc0×b)=[", F(fy, 5, 0),
                 "×(", F(As, 8, 1), "-", F(As_p, 8, 1), ")-1×", basis::Fstr(fc, 4, 1), "×(", I(b_fp, 4),
                 "-", I(b, 4), ")×", F(h_fp, 6, 1), "]/(1×", basis::Fstr(fc, 4, 1), "×", I(b, 4), ")=",
                 F(xw, 7, 1), "mm"});
    else
      rp.result({" x=[Fy×As-f\"y×A\"s-α1×Fc0(b\"f-b)h\"f]/(α1×Fc0×b)=", F(xw, 8, 2), "mm"});
    if (xw <= xb) {
      flexure::write_x_within_limit(rp, xib, h0, xb);
      lowered_moment(xw, R"(\alpha_{10}f_{c0}(b^,_f-b)h^,_f(x/2-u-h^,_f/2)$\\[9pt])");
    } else {
      // Over-reinforced: with x held at xi_b h0 the bars no longer balance
      // the compression zone, so the moment is that of the compression
      // forces about the tension bars (the full bar force about the zone
      // would overstate it).
      over_flag = 1;
      xw = xb;
      flexure::write_x_held_to_limit(rp, xib, h0, xb);
      const float lever = h0 - u - h_fp / 2.0f;
      const float sp = held_bar_stress(xw);
      const bool plane = sp != fy;
      Mu = alpha1 * fc * b * xw * (h0 - xw / 2.0f) + dflange * lever + sp * As_p * (h0 - a_sp);
      if (plane)
        rp.book(R"($M_{u0}=\alpha_{10}f_{c0}bx(h_0-x/2)+\alpha_{10}f_{c0}(b^,_f-b)h^,_f(h_0-u-h^,_f/2))"
                R"(+\sigma^,_sA^,_s(h_0-a^,_s)$\\[9pt])");
      else
        rp.book(R"($M_{u0}=\alpha_{10}f_{c0}bx(h_0-x/2)+\alpha_{10}f_{c0}(b^,_f-b)h^,_f(h_0-u-h^,_f/2))"
                R"(+f^,_yA^,_s(h_0-a^,_s)$\\[9pt])");
      rp.book({R"($=)", F(alpha1, 4, 2), R"(\times)", basis::Fstr(fc, 4, 1), R"(\times)", I(b, 4), R"(\times)",
               F(xw, 7, 1), R"(\times()", I(h0, 4), "-", F(xw, 7, 1), "/2)+", F(dflange, 10, 0),
               R"(\times()", I(h0, 4), "-", I(u, 3), "-", Ffit(h_fp, 5, 1), "/2)+",
               plane ? flexure::held_stress_text(sp) : F(fy, 4, 0), R"(\times)", F(As_p, 7, 1), R"(\times()", I(h0, 4), "-",
               I(a_sp, 3), ")=", F(Mu / M6, 12, 2), R"(kN\bullet m$\\[9pt])"});
      rp.result({plane ? " Mu0=α1Fcbx(h0-x/2)+α1Fc(b\"f-b)h\"f(h0-u-h\"f/2)+σ\"sA\"s(h0-a\"s)="
                       : " Mu0=α1Fcbx(h0-x/2)+α1Fc(b\"f-b)h\"f(h0-u-h\"f/2)+F\"yA\"s(h0-a\"s)=",
                 F(Mu / M6, 12, 2), "kN·m"});
    }
  }
}

}  // namespace

void BMMU0(Report& caller, const bool& fibre_limit, const int& a_s, const int& a_sp, const int& b,
           const int& h, const int& b_fp, const int& u, const float& h_fp, const int& grade,
           const int& bar_grade, int& web_flag, int& over_flag, int& gb50608_flag, const float& As,
           const float& As_p, const float& fc, float& x, float& Mu, BarNames names) {
  NamedReport rp(caller, names);
  // (the older code's f_cm: the capacity of GB50023-2009 appendix E)
  const bool older = names == BarNames::existing0_fcm || names == BarNames::plain_fcm;
  mu0_of_section(rp, older ? kOlder : kToday, fibre_limit, a_s, a_sp, b, h, b_fp, u, h_fp, grade, bar_grade, web_flag, over_flag,
                 gb50608_flag, As, As_p, fc, x, Mu);
  // A compression zone deeper than the tension bars lie (bars a little below
  // the top face, a zone held in a wide flange) puts the bars' lever arm
  // h0 - x/2 below zero: the section carries no sagging moment, and a
  // negative figure is no capacity.
  if (gb50608_flag == 0) hold_negative_mu0(rp, Mu);
}

const SymbolNames& existing_beam_names() {
  // (longer names first: a name is taken at the first that fits; in the
  // book a bare x glued to the width before it, "bx", "b^,_fx", is named
  // with it)
  static const SymbolNames names{
      {{R"(\xi_b)", R"(\xi_{b0})"}, {R"(\xi)", R"(\xi_0)"}, {"h_0", "h_{01}"}, {"a^,_s", "a^,"},
       {"b^,_fx", "b^,_fx_0"}, {"bx", "bx_0"}, {"x", "x_0"}},
      {{"ξb", "ξb0"}, {"ξ", "ξ0"}, {"h0", "h01"}, {"a\"s", "a\""}, {"0.5x", "0.5x0"}, {"x", "x0"}, {"α1", "α10"}}};
  return names;
}

const SymbolNames& existing_zone_names() {
  static const SymbolNames names{
      {{R"(\xi_b)", R"(\xi_b)"}, {R"(\xi)", R"(\xi_0)"}, {"a^,_s", "a^,"}, {"b^,_fx", "b^,_fx_0"}, {"bx", "bx_0"},
       {"x", "x_0"}},
      {{"ξb", "ξb"}, {"ξ", "ξ0"}, {"a\"s", "a\""}, {"0.5x", "0.5x0"}, {"x", "x0"}, {"α1", "α10"}}};
  return names;
}

bool mu0_states_limits(int b, int b_fp) { return b > 0 && b_fp <= b; }

bool hold_negative_mu0(Report& rp, float& Mu) {
  if (!(Mu < 0.0f)) return false;
  rp.book(R"(算得原梁受弯承载力$M_{u0}<0$,\ 取$M_{u0}=0$\\[9pt])");
  rp.result(" 算得原梁受弯承载力Mu0<0, 取Mu0=0");
  Mu = 0.0f;
  return true;
}

const SymbolNames& one_concrete_existing_names() {
  static const SymbolNames names{
      {{"x", "x_0"}, {"bx", "bx_0"}, {"b^,_fx", "b^,_fx_0"}, {"\\alpha_{10}", "\\alpha_1"}, {"f_{c0}", "f_c"}, {"a^,_s", "a^,"}},
      {{"x", "x0"}, {"α10", "α1"}, {"Fc0", "Fc"}}};
  return names;
}

}  // namespace qov::basis
