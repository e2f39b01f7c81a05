// Type 1202: capacities of a rectangular frame beam of an existing A- or
// B-class building with the design strengths of the older code.
// Flexure (GBJ10-89 4.1.x, f_cm the flexural compressive strength), at the
// support under negative and positive moment and at mid-span:
//   x = f_y (A_s - A'_s)/(f_cm b);
//   x >= 2a': M0 = f_cm b x (h0 - x/2) + f_y A'_s (h0 - a');
//   x < 2a':  M0 = f_y A_s (h0 - a'), moments about the compression bars;
//   x beyond xi_b h0 (an over-reinforced section) is held to xi_b h0 in M0;
//   a zone held there is never the branch x < 2a' (that branch takes the
//   tension bars at yield, which the held zone says they are not): below 2a'
//   the compression bars take their plane-section stress
//   sigma'_s = E_s 0.0033 (1 - 0.8 a'/x) within -f_y ... f_y and
//   M0 = f_cm b x (h0 - x/2) + sigma'_s A'_s (h0 - a') (GB50010-2010 6.2.10 at
//   x = xi_b h0, 6.2.8-1);
//   with earthquake action M0E = M0/gamma_Ra (0.6375 A, 0.75 B).
// Shear at the support without earthquake action (GBJ10-89 4.2.1, 4.2.5):
//   [V] = beta_v f_c b h0 (0.25 ... 0.2 for h0/b 4 ... 6),
//   V = 0.07 f_c b h0 + 1.5 f_yv A_sv h0/s;
// with earthquake action (GB50023-2009 appendix E):
//   [V]E = 0.2 f_c b h0/gamma_Ra, VE = (0.056 f_c b h0 + 1.2 f_yv A_sv h0/s)/gamma_Ra
//   (gamma_Ra 0.7225 A, 0.85 B); each capacity the smaller of the two.
#include <cmath>
#include <string>
#include <utility>

#include "basis/bars.h"
#include "basis/flexure_branches.h"
#include "basis/flexure_lines.h"
#include "basis/bmvb0.h"
#include "basis/kernel_lines.h"
#include "basis/seismic.h"
#include "basis/shear_limits.h"
#include "basis/shear_limit_lines.h"
#include "basis/materials.h"
#include "basis/output_limits.h"
#include "book/texfigcg.h"
#include "methods/joints/appraisal.h"
#include "methods/joints/appraisal_lines.h"
#include "methods/joints/joint_lines.h"

namespace qov::joints {

namespace {

// One section in flexure: tension bars At at the depth h0, compression bars
// Ac at a' from the compressed face.
struct Flexure {
  int h0;        // effective depth, mm
  float At, Ac;  // tension and compression bars, mm2
  int ac;        // a' of the compression bars, mm
  float x = 0;   // compression zone, mm
  float M = 0;   // capacity without earthquake action, N mm
};

// x and M0 of one section, with the lines of both files; the result file's
// line of x starts with `result_x`, closes the areas with `close` and prints
// x `x_width` wide (the book likewise). False, the calculation stopped, when
// M0 or M0/gamma (gamma_Ra, 1 without earthquake action) is beyond what its
// record prints.
bool flexure(Report& rp, Flexure& f, int ib, float fy, float fcm, float xib,
             const char* result_x, const char* close, int x_width, float gamma) {
  const float b = static_cast<float>(ib);
  // The compression bars at the older code's f'y (fy, not above 400 N/mm2);
  // where it is fy the lines keep their one fy for both layers.
  const float fyp = basis::older_code_compression_strength(fy);
  const bool one_fy = fyp == fy;
  f.x = (fy * f.At - fyp * f.Ac) / (fcm * b);
  // x before it is held to the balanced depth in full.
  // A root below zero is no depth: the lines end with the branch x < 2a' it
  // leads to (moments about the compression bars).
  const bool none = f.x < 0.0f;
  const std::string x = basis::Ffit(f.x, x_width, 1);
  const std::string x_tex = none ? basis::flexure::twice_cover_bound_book(f.ac) : "=" + x + "mm";
  const std::string x_end = none ? basis::flexure::twice_cover_bound(f.ac) : "=" + x + "mm";
  if (one_fy) {
    rp.book({R"($x=\frac{f_y(A_s-A^,_s)}{f_{cm}b}=\frac{)", F(fy, 5, 0), R"(\times()", F(f.At, 9, 1),
             "-", F(f.Ac, 9, 1), R"()}{)", basis::Fstr(fcm, 4, 1), R"(\times)", I(ib, 4), "}", x_tex, R"($\\[9pt])"});
    rp.result({result_x, F(fy, 5, 0), "×(", F(f.At, 9, 1), "-", F(f.Ac, 9, 1), close, basis::Fstr(fcm, 4, 1),
               "×", I(ib, 4), "}", x_end});
  } else {
    rp.book({R"($x=\frac{f_yA_s-f^,_yA^,_s}{f_{cm}b}=\frac{)", F(fy, 5, 0), R"(\times)", F(f.At, 9, 1), "-",
             F(fyp, 5, 0), R"(\times)", F(f.Ac, 9, 1), "}{", basis::Fstr(fcm, 4, 1), R"(\times)", I(ib, 4), "}",
             x_tex, R"($\\[9pt])"});
    rp.result({" x=(Fy×As-F\"y×A\"s)/(Fcm×b)=(", F(fy, 5, 0), "×", F(f.At, 9, 1), "-", F(fyp, 5, 0), "×",
               F(f.Ac, 9, 1), ")/(", basis::Fstr(fcm, 4, 1), "×", I(ib, 4), ")", x_end});
  }
  const float h0 = static_cast<float>(f.h0), ac = static_cast<float>(f.ac);
  // An over-reinforced section: the tension bars do not yield, and the
  // concrete's share is that of the balanced depth.
  const float xb = xib * h0;
  const bool held = f.x > xb;
  if (held) {
    basis::flexure::write_x_held_to_limit(rp, xib, f.h0, xb);
    f.x = xb;
  }
  // The compression bars' stress: f_y where the zone reaches 2a'; in a held
  // zone shallower than 2a' their plane-section stress (GB50010-2010 6.2.8-1,
  // the older code's beta_1 0.8 and eps_cu 0.0033; compression positive).
  const bool below = f.x < 2.0f * ac;
  const float Es = older_code_Es(fy);
  const float sigma_c =
      held ? static_cast<float>(basis::branches::held_zone_compression_stress(f.x, ac, 0.8, 0.0033, Es, fy, fyp)) : fyp;
  f.M = !below || held ? fcm * b * f.x * (h0 - f.x / 2.0f) + sigma_c * f.Ac * (h0 - ac)
                       : fy * f.At * (h0 - ac);
  // Square metres of bars give moments beyond their records: beyond the method.
  if (!basis::prints(f.M / 1.0e6f, 9, 2) || !basis::prints(f.M / gamma / 1.0e6f, 9, 2)) {
    basis::lines::fault(rp, basis::beyond_output("M0/kN·m", f.M / 1.0e6f));
    return false;
  }
  // (x to the places the moment needs: fcm b (h0 - x) a unit of it)
  const std::string xt = basis::Fline(f.x, 6, 1, fcm * static_cast<float>(ib) * (static_cast<float>(f.h0) - f.x) / 1.0e6f,
                                      f.M / 1.0e6f, 2);
  if (held && below) {
    // sigma'_s as printed: the strain's stress, then the bound it is held
    // to (the older code's beta_1 0.8 and eps_cu 0.0033).
    const std::string sig_term = basis::flexure::held_stress_text(sigma_c, 7);
    basis::flexure::write_held_bar_stress(rp, {"x", "x", "x", "x"}, f.x, f.ac, 0.8f, 0.0033f, Es, sigma_c);
    rp.book(R"(无地震作用组合下：$M_{0}=f_{cm}bx(h_0-x/2)+\sigma^,_sA^,_s(h_0-a^,)$\\[9pt])");
    rp.book({"$=", basis::Fstr(fcm, 4, 1), R"(\times)", I(ib, 4), R"(\times)", xt, R"(\times()",
             I(f.h0, 4), "-", xt, "/2)+", sig_term, R"(\times)", F(f.Ac, 9, 1),
             R"(\times()", I(f.h0, 4), "-", I(f.ac, 3), ")=", F(f.M / 1.0e6f, 9, 2),
             R"(kN\bullet m$\\[9pt])"});
    rp.result(" 无地震作用组合下：M0=Fcm×b×x(h0-x/2)+σ\"s×A\"s(h0-a\")");
    rp.result({" M0=", basis::Fstr(fcm, 4, 1), "×", I(ib, 4), "×", xt, "×(", I(f.h0, 4), "-",
               xt, "/2)+", sig_term, "×", F(f.Ac, 9, 1), "×(", I(f.h0, 4), "-",
               I(f.ac, 3), ")=", F(f.M / 1.0e6f, 9, 2), "kN·m"});
  } else if (!below) {
    rp.book(one_fy ? R"(无地震作用组合下：$M_{0}=f_{cm}bx(h_0-x/2)+f_yA^,_s(h_0-a^,)$\\[9pt])"
                   : R"(无地震作用组合下：$M_{0}=f_{cm}bx(h_0-x/2)+f^,_yA^,_s(h_0-a^,)$\\[9pt])");
    rp.book({"$=", basis::Fstr(fcm, 4, 1), R"(\times)", I(ib, 4), R"(\times)", xt, R"(\times()",
             I(f.h0, 4), "-", xt, "/2)+", F(fyp, 5, 0), R"(\times)", F(f.Ac, 9, 1),
             R"(\times()", I(f.h0, 4), "-", I(f.ac, 3), ")=", F(f.M / 1.0e6f, 9, 2),
             R"(kN\bullet m$\\[9pt])"});
    rp.result(one_fy ? " 无地震作用组合下：M0=Fcm×b×x(h0-x/2)+Fy×A\"s(h0-a\")"
                     : " 无地震作用组合下：M0=Fcm×b×x(h0-x/2)+F\"y×A\"s(h0-a\")");
    // (the numbers' line names the moment: the result file states M0 there)
    rp.result({" M0=", basis::Fstr(fcm, 4, 1), "×", I(ib, 4), "×", xt, "×(", I(f.h0, 4), "-",
               xt, "/2)+", F(fyp, 5, 0), "×", F(f.Ac, 9, 1), "×(", I(f.h0, 4), "-",
               I(f.ac, 3), ")=", F(f.M / 1.0e6f, 9, 2), "kN·m"});
  } else {
    // The compression bars do not yield: moments about them carry the
    // tension bars' force (GB50010-2010 6.2.14).
    // x below -99.9 (more compression bars than tension bars: no concrete
    // zone at all) or of 100 mm and more in full.
    const std::string below = basis::Ffit(f.x, 5, 1);
    rp.book(none ? std::string(R"($x<2a^,$(受压区高度不为正)\\[9pt])") : line({"$x=", below, R"(mm<2a^,$\\[9pt])"}));
    rp.book({R"(无地震作用组合下：$M_{0}=f_yA_s(h_0-a^,)=)", F(fy, 5, 0), R"(\times)",
             F(f.At, 9, 1), R"(\times()", I(f.h0, 4), "-", I(f.ac, 3), ")=",
             F(f.M / 1.0e6f, 9, 2), R"(kN\bullet m$\\[9pt])"});
    rp.result(none ? std::string(" x<2a\"(受压区高度不为正)") : line({" x=", below, "mm<2a\""}));
    rp.result({" 无地震作用组合下：M0=Fy×As(h0-a\")=", F(fy, 5, 0), "×", F(f.At, 9, 1), "×(",
               I(f.h0, 4), "-", I(f.ac, 3), ")=", F(f.M / 1.0e6f, 9, 2), "kN·m"});
  }
  return true;
}

// The end of the book after a stop.
void close_stopped(Report& rp) {
  rp.book(R"(\end{document})");
  rp.close();
}

// A name of the input's list, in the book and in the result file.
struct Name {
  const char* book;
  const char* result;
};

// The start of a section in flexure: its tension bars A_s, compression bars
// A'_s at a' and its depth h0 under the names its formulas take, each given
// as the input's bars it is ("取A_s=A_{s1}=..."), `tension_cover` the
// tension bars' distance (its value h - h0). A section after the first takes
// them anew ("重新取"): each section's A_s, x, M0 are its own.
void section_start(Report& rp, const Flexure& f, int h, bool anew, Name tension, Name compression, Name cover,
                   Name tension_cover) {
  const char* take = anew ? "重新取" : "取";
  rp.book({take, "$A_s=", tension.book, "=", F(f.At, 9, 1), R"(mm^2$,\ $A^,_s=)", compression.book, "=",
           F(f.Ac, 9, 1), R"(mm^2$,\ $a^,=)", cover.book, "=", I(f.ac, 3), R"(mm$\\[9pt])"});
  rp.book({"$h_0=h-", tension_cover.book, "=", I(h, 4), "-", I(h - f.h0, 3), "=", I(f.h0, 5), R"(mm$\\[9pt])"});
  rp.result({" ", take, "As=", tension.result, "=", F(f.At, 9, 1), "mm^2, A\"s=", compression.result, "=",
             F(f.Ac, 9, 1), "mm^2, a\"=", cover.result, "=", I(f.ac, 3), "mm"});
  rp.result({" h0=h-", tension_cover.result, "=", I(h, 4), "-", I(h - f.h0, 3), "=", I(f.h0, 5), "mm"});
}

// The seismic end moment M0/gamma_Ra.
float seismic_moment(Report& rp, float M, float gamma) {
  const float me = M / gamma;
  // (M0 to the places the quotient needs: a small moment over 0.6375)
  const std::string m0 = basis::Fline(M / 1.0e6f, 9, 2, 1.0f / gamma, me / 1.0e6f, 2);
  rp.book({R"(有地震作用组合下：$M_{0E}=M_{0}/\gamma_{Ra}=)", m0, "/",
           F(gamma, 6, 4), "=", F(me / 1.0e6f, 9, 2), R"(kN\bullet m$\\[9pt])"});
  rp.result({" 有地震作用组合下：M0E=M0/γRa=", m0, "/", F(gamma, 6, 4), "=",
             F(me / 1.0e6f, 9, 2), "kN·m"});
  return me;
}

}  // namespace

void QOVBM122(Report& rp, const AppraisalType& type, const std::string& NAME,
              const BeamCapacityInput& in) {
  const float b = static_cast<float>(in.IB), h = static_cast<float>(in.IH);
  const bool a_class = in.Labc == 1;

  // 1. Book head and the section.
  book_head(rp, type, NAME);
  book::TEXFIGCG(rp, book::ColumnFigure::Bare, 4, in.IB, in.IH);

  // 2. Input, coefficients and the first lines.
  book_section(rp, in.IB, in.IH);
  // (each layer of bars by a name of its own: a section below takes two of
  // them as its A_s and A'_s)
  rp.book({R"(\>梁端负筋截面积$A_{s1}=)", F(in.ASBB, 9, 1),
           R"(mm^2$,\ 该钢筋合力点至砼近边距离\ $a_{s1}=)", I(in.IABB, 3), R"(mm$\\)"});
  rp.book({R"(\>梁端正筋截面积$A_{s2}=)", F(in.ASB, 9, 1), R"(mm^2$,\ 该钢筋合力点至砼近边距离\ $a=)",
           I(in.IA, 3), R"(mm$\\)"});
  rp.book({R"(\>跨中正筋截面积$A_{s3}=)", F(in.AS, 9, 1), R"(mm^2$,\ 该钢筋合力点至砼近边距离\ $a=)",
           I(in.IA, 3), R"(mm$\\)"});
  rp.book({R"(\>跨中负筋截面积$A_{s4}=)", F(in.ASCB, 9, 1),
           R"(mm^2$,\ 该钢筋合力点至砼近边距离\ $a_{s4}=)", I(in.IAB, 3), R"(mm$\\)"});
  rp.book({R"(\>混凝土强度等级：\ C)", I(in.ICS, 2), R"(\\)"});
  rp.book({R"(\>纵筋强度设计值：\ Fy=)", I(in.ISS, 4), R"(\\)"});
  rp.book({R"(\>箍筋强度设计值：\ Fyv=)", I(in.JSS, 4), R"(\\)"});
  book_existing_stirrups(rp, in.IDG, in.JZS, in.JS);
  rp.book(R"(\end{tabbing})");
  rp.book(R"(2、荷载和地震设防信息\\)");
  rp.book(R"(\begin{tabbing})");
  // gamma_Ra of the flexure and of the shear (A class 0.85 of B's).
  const float gamma_m = basis::gamma_ra_flexure(a_class), gamma_v = basis::gamma_ra_shear(a_class);
  book_static_then_seismic(rp, a_class, R"(\hspace{4em}\=\ )", gamma_m);
  rp.book(R"(\end{tabbing})");

  const float grade = static_cast<float>(in.ICS);
  const float fcm = basis::GETFCMA(rp, grade), fc = basis::GETFCA(rp, grade);
  // The stirrup strength chosen, at most 360 N/mm2 in the shear (GB50010-2010
  // 4.2.3).
  const float fy = static_cast<float>(in.ISS), fyv_chosen = static_cast<float>(in.JSS);
  const float fyv = basis::stirrup_shear_strength(fyv_chosen);
  // The strength the shear lines print: the one they use, a whole N/mm2.
  const int fyv_used = static_cast<int>(std::lround(fyv));
  const float asv1 = basis::FASGJ(rp, in.IDG);
  const float asv = static_cast<float>(in.JZS) * asv1;
  const float xib = older_code_xib(fy);
  rp.book(R"(五、计算系数\\)");
  rp.book({R"(\hspace{2em}1、原纵筋抗拉强度$f_{y}=)", F(fy, 5, 0), R"(N/mm^2$\\)"});
  const float fyp = basis::older_code_compression_strength(fy);
  if (fyp != fy) rp.book({R"(\hspace{3.5em}原纵筋抗压强度$f^,_{y}=)", F(fyp, 5, 0), R"(N/mm^2$\\)"});
  // (the strength the shear takes, held below the one chosen: "取")
  rp.book({R"(\hspace{2em}2、原箍筋抗拉强度)", fyv < fyv_chosen ? "取" : "", R"($f_{yv}=)", F(fyv, 5, 0), R"(N/mm^2$\\)"});
  book_stirrup_strength_cap(rp, fyv_chosen, fyv);
  rp.book({R"(\hspace{2em}3、混凝土弯曲抗压强度$f_{cm}=)", basis::Fstr(fcm, 4, 1), R"(N/mm^2$,\ 轴心抗压强度$f_{c}=)",
           basis::Fstr(fc, 4, 1), R"(N/mm^2$\\)"});
  // (the stirrups' area the shear substitutes: legs times one leg's)
  rp.book({R"(\hspace{2em}4、原箍筋截面积$A_{sv}=)", I(in.JZS, 2), R"(\times)", F(asv1, 6, 1), "=", F(asv, 7, 1),
           R"(mm^2$\\)"});
  rp.book(R"(六、计算\\)");
  rp.result({" b=", I(in.IB, 5), "mm, h=", I(in.IH, 5), "mm, a=", I(in.IA, 3), "mm"});
  rp.result({" C", I(in.ICS, 2), "; Fcm=", basis::Fstr(fcm, 5, 1), "MPa; Fc=", basis::Fstr(fc, 4, 1), "MPa; Fy=", I(in.ISS, 4),
             fyp != fy ? "; F\"y=" + Iw(static_cast<int>(fyp), 4) : std::string(), "; Fyv=",
             F(fyv, 5, 0), "MPa"});
  rp.result({" 柱截面x,y方向尺寸=", F(b, 6, 0), "mm;", F(h, 6, 0), "mm; a=", I(in.IA, 3), "mm"});
  rp.result({" 梁端负筋As1=", F(in.ASBB, 9, 1), "mm^2, as1=", I(in.IABB, 3), "mm; 梁端正筋As2=", F(in.ASB, 9, 1),
             "mm^2; 跨中正筋As3=", F(in.AS, 9, 1), "mm^2; 跨中负筋As4=", F(in.ASCB, 9, 1), "mm^2, as4=",
             I(in.IAB, 3), "mm"});
  rp.result({a_class ? " 先进行非抗震设计, 再抗震设计: A类建筑, 受剪取γRa=" : " 先进行非抗震设计, 再抗震设计: B类建筑, 受剪取γRa=",
             F(gamma_v, 6, 4), ", 受弯取γRa=", F(gamma_m, 6, 4)});
  // The dialog keeps the bar distances inside the section and s at a listed
  // spacing; input from elsewhere that leaves no lever gives no capacity.
  if (in.IA + in.IABB >= in.IH || in.IA + in.IAB >= in.IH || in.JS < 1 || in.IB < 1) {
    basis::lines::fault(rp, "错误！钢筋位置、截面宽度或箍筋间距有误，无法计算！");
    return close_stopped(rp);
  }

  // 3, 4. Support under negative and positive moment.
  rp.book(R"(1、梁端正截面的受弯承载力\\[9pt])");
  rp.book(R"(①负弯矩受弯承载力\\[9pt])");
  rp.result(" 1、梁端正截面的受弯承载力");
  rp.result(" ①负弯矩受弯承载力");
  const Name s1{"A_{s1}", "As1"}, s2{"A_{s2}", "As2"}, s3{"A_{s3}", "As3"}, s4{"A_{s4}", "As4"};
  const Name a1{"a_{s1}", "as1"}, a{"a", "a"}, a4{"a_{s4}", "as4"};
  Flexure neg{.h0 = in.IH - in.IABB, .At = in.ASBB, .Ac = in.ASB, .ac = in.IA};
  section_start(rp, neg, in.IH, false, s1, s2, a, a1);
  if (!flexure(rp, neg, in.IB, fy, fcm, xib, " x=Fy(As-A\"s)/{Fcm×b}=", ")/{", 9, gamma_m))
    return close_stopped(rp);
  const float mne = seismic_moment(rp, neg.M, gamma_m);
  rp.book(R"(②正弯矩受弯承载力\\[9pt])");
  rp.result(" ②正弯矩受弯承载力");
  Flexure pos{.h0 = in.IH - in.IA, .At = in.ASB, .Ac = in.ASBB, .ac = in.IABB};
  section_start(rp, pos, in.IH, true, s2, s1, a1, a);
  if (!flexure(rp, pos, in.IB, fy, fcm, xib, " x={Fy(As-A\"s)}/{Fcm×b}={", ")}/{", 9, gamma_m))
    return close_stopped(rp);
  const float mpe = seismic_moment(rp, pos.M, gamma_m);

  // 5. Mid-span under positive moment, without earthquake action only.
  rp.book(R"(2、梁跨中正截面的受弯承载力\\[9pt])");
  rp.result(" 2、梁跨中正截面的受弯承载力");
  Flexure mid{.h0 = in.IH - in.IA, .At = in.AS, .Ac = in.ASCB, .ac = in.IAB};
  section_start(rp, mid, in.IH, true, s3, s4, a4, a);
  if (!flexure(rp, mid, in.IB, fy, fcm, xib, " x={Fy×(As-A\"s)}/{Fcm×b}={", ")}/{", 5, 1.0f))
    return close_stopped(rp);

  // 6. Shear without earthquake action.
  const int ih0 = pos.h0;
  const float h0 = static_cast<float>(ih0);
  const float r = h0 / b;
  // The coefficient as printed and as the limit uses it (an interpolated one
  // to four places, so that the printed numbers give the limit).
  const float betav = basis::static_limit_coefficient(r);
  const std::string beta_text = basis::lines::limit_coefficient_text(betav);
  const float limit = betav * fc * b * h0;
  const float v = 0.07f * fc * b * h0 + basis::stirrup_shear(1.5f * fyv, asv, h0, in.JS);
  const float vu = v < limit ? v : limit;
  // The seismic limit is 0.20 for a span-to-depth ratio above 2.5 and 0.15
  // for one not above (GB50023-2009, the older code's form). The dialog has
  // no span: the smaller, safe 0.15 is taken and the record says so.
  const float ke = basis::seismic_beam_limit_coefficient(false);
  const float limite = basis::seismic_shear_limit(ke, 1.0f, fc, b, h0, gamma_v);
  // (GB50023-2009 E.0.3-1, the basis's form of the existing beam)
  const float ve = basis::appraisal_uniform_beam_shear(fc, b, h0, fyv, asv, in.JS, gamma_v);
  // Tens of legs at a close spacing in a large beam give stirrup shares
  // beyond the records: beyond the method.
  for (const auto& [what, value] : {std::pair{"V/kN", v}, std::pair{"VE/kN", ve}})
    if (!basis::prints(value / 1000.0f, 9, 2)) {
      basis::lines::fault(rp, basis::beyond_output(what, value / 1000.0f));
      return close_stopped(rp);
    }
  rp.book(R"(3、梁端斜截面受剪承载力\\[9pt])");
  rp.book(R"(无地震作用组合下：按《混凝土结构设计规范》GBJ10-89公式计算\\[9pt])");
  rp.book(R"(①斜截面限制条件\\[9pt])");
  rp.book({"$[V]=", beta_text, "f_{c}bh_0=", beta_text, R"(\times)", basis::Fstr(fc, 4, 1),
           R"(\times)", I(in.IB, 4), R"(\times)", I(ih0, 4), "=", F(limit / 1000.0f, 9, 2),
           R"(kN$\\[9pt])"});
  rp.book(R"(②斜截面受剪承载力\\[9pt])");
  rp.book(R"($V=0.07f_{c}bh_0+1.5f_{yv}h_0A_{sv}/s$\\[9pt])");
  rp.book({R"($=0.07\times)", basis::Fstr(fc, 4, 1), R"(\times)", I(in.IB, 4), R"(\times)", F(h0, 5, 0),
           R"(+1.5\times)", I(fyv_used, 4), R"(\times)", I(in.JZS, 2), R"(\times)", F(asv1, 6, 1),
           R"(\times)", F(h0, 5, 0), "/", I(in.JS, 3), "=", F(v / 1000.0f, 9, 2), R"(kN$\\[9pt])"});
  rp.book({R"($V_{u}$取$V$和$[V]$的较小者，即$V_{u}=)", F(vu / 1000.0f, 9, 2), R"(kN$\\[9pt])"});
  rp.result(" 3、梁端斜截面受剪承载力");
  rp.result(" 无地震作用组合下：按《混凝土结构设计规范》GBJ10-89公式计算");
  rp.result(" ①斜截面限制条件");
  rp.result({" [V]=", beta_text, "Fc×b×h0=", beta_text, "×", basis::Fstr(fc, 4, 1), "×",
             I(in.IB, 4), "×", I(ih0, 4), "=", F(limit / 1000.0f, 9, 2), "kN"});
  rp.result(" ②斜截面受剪承载力");
  rp.result(" V=0.07Fc×b×h0+1.5×Fyv×h0×Asv/s");
  rp.result({" =0.07×", basis::Fstr(fc, 4, 1), "×", I(in.IB, 4), "×", F(h0, 5, 0), "+1.5×", I(fyv_used, 4),
             "×", I(in.JZS, 2), "×", F(asv1, 6, 1), "×", F(h0, 5, 0), "/", I(in.JS, 3), "=",
             F(v / 1000.0f, 9, 2), "kN"});
  rp.result({" Vu取V和[V]的较小者，即Vu=", F(vu / 1000.0f, 9, 2), "kN"});

  // 7. Shear with earthquake action.
  const float vue = ve < limite ? ve : limite;
  const char* divisor = a_class ? "/0.7225=" : "/0.85=";
  // (the shear's gamma_Ra taken again: the flexure's was the last stated; the
  // seismic capacities named apart from the static ones, [V_E], V_E, V_uE)
  rp.book({R"(有地震作用组合下：按《建筑抗震鉴定标准》GB50023-2009附录E公式计算,\ 受剪取$\gamma_{Ra}=)",
           F(gamma_v, 6, 4), R"($\\[9pt])"});
  rp.book(R"(①抗震设计斜截面限制条件\\[9pt])");
  rp.book(R"(未输入梁的跨高比，按跨高比不大于2.5取$0.15$（偏于安全）\\[9pt])");
  rp.book({R"($[V_E]=0.15f_{c}bh_0/\gamma_{Ra}=0.15\times)", basis::Fstr(fc, 4, 1), R"(\times)", I(in.IB, 4),
           R"(\times)", I(ih0, 4), divisor, F(limite / 1000.0f, 9, 2), R"(kN$\\[9pt])"});
  rp.book(R"(②抗震设计斜截面受剪承载力\\[9pt])");
  rp.book(R"($V_E=(0.056f_{c}bh_0+1.2f_{yv}h_0A_{sv}/s)/\gamma_{Ra}$\\[9pt])");
  rp.book({R"($=(0.056\times)", basis::Fstr(fc, 4, 1), R"(\times)", I(in.IB, 4), R"(\times)", F(h0, 5, 0),
           R"(+1.2\times)", I(fyv_used, 4), R"(\times)", I(in.JZS, 2), R"(\times)", F(asv1, 6, 1),
           R"(\times)", F(h0, 5, 0), "/", I(in.JS, 3), ")/", F(gamma_v, 6, 4), "=",
           F(ve / 1000.0f, 9, 2), R"(kN$\\[9pt])"});
  rp.book({R"($V_{uE}$取$V_E$和$[V_E]$的较小者，即$V_{uE}=)", F(vue / 1000.0f, 9, 2), R"(kN$\\[9pt])"});
  rp.result({" 有地震作用组合下：按《建筑抗震鉴定标准》GB50023-2009附录E公式计算, 受剪取γRa=", F(gamma_v, 6, 4)});
  rp.result(" ①抗震设计斜截面限制条件");
  rp.result(" 未输入梁的跨高比，按跨高比不大于2.5取0.15（偏于安全）");
  rp.result({" [VE]=0.15Fc×b×h0/γRa=0.15×", basis::Fstr(fc, 4, 1), "×", I(in.IB, 4), "×", I(ih0, 4), divisor,
             F(limite / 1000.0f, 9, 2), "kN"});
  rp.result(" ②抗震设计斜截面受剪承载力");
  rp.result(" VE=(0.056Fc×b×h0+1.2Fyv×h0×Asv/s)/γRa");
  rp.result({" =(0.056×", basis::Fstr(fc, 4, 1), "×", I(in.IB, 4), "×", F(h0, 5, 0), "+1.2×", I(fyv_used, 4),
             "×", I(in.JZS, 2), "×", F(asv1, 6, 1), "×", F(h0, 5, 0), "/", I(in.JS, 3), ")/",
             F(gamma_v, 6, 4), "=", F(ve / 1000.0f, 9, 2), "kN"});
  rp.result({" VuE取VE和[VE]的较小者，即VuE=", F(vue / 1000.0f, 9, 2), "kN"});

  // 8. Status line and close.
  basis::lines::squeezed_status(
      rp,
      line({"梁端Me-=", F(mne / 1.0e6f, 9, 1), ";Me+=", F(mpe / 1.0e6f, 9, 1), "跨中M=",
            F(mid.M / 1.0e6f, 9, 1), ",V=", F(vu / 1000.0f, 9, 1), ";Ve=", F(vue / 1000.0f, 9, 1),
            "kN"}),
      6);
  rp.book(R"(\end{document})");
  rp.close();
}

}  // namespace qov::joints
