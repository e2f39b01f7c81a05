#include "methods/enlargement/wugen.h"

#include <algorithm>
#include <cmath>

#include "basis/concrete_factors.h"
#include "basis/eccentric_branch_lines.h"
#include "basis/eccentric_branches.h"
#include "basis/flexure_lines.h"
#include "basis/kernel_lines.h"
#include "basis/materials.h"
#include "basis/output_limits.h"
#include "basis/second_order.h"
#include "platform/line.h"

namespace qov::enlargement {

using basis::lines::F;
using basis::lines::I;

void eccentricity_steps(Report& rp, const EccentricSection& s, CompressionZone& z) {
  // E1. Accidental eccentricity (6.2.5).
  z.ea = basis::additional_eccentricity(static_cast<float>(s.h));
  z.ei = s.e0 + z.ea;
  rp.book({R"($e_a=max\{\frac{h}{30},\ 20\}=max\{\frac{)", I(s.h, 4), R"(}{30},\ 20\}=)", F(z.ea, 7, 1),
           R"(mm$\\[9pt])"});
  // (the first-order sum, under no name: e_i is stated once the
  // second-order steps end)
  rp.book({"$e_0+e_a=", F(s.e0, 7, 1), "+", F(z.ea, 7, 1), "=", F(z.ei, 7, 1), R"(mm$\\[9pt])"});
  // E2. Whether the member's own deflection counts (6.2.3); the steps that
  // follow run in every case.
  rp.book(R"(①确定是否考虑自身挠曲二阶效应\\[9pt])");
  if (s.r > 0.9f) {
    rp.book(R"($M_n/M_m>0.9$,\ 考虑自身挠曲二阶效应\\[9pt])");
    return;
  }
  rp.book(R"($M_n/M_m \leq 0.9$\\[9pt])");
  const float i = 0.289f * static_cast<float>(s.h);
  const float area = static_cast<float>(s.b) * static_cast<float>(s.h);
  const basis::OwnDeflectionTest test =
      basis::own_deflection_test(s.r, s.N, s.fc_ratio, area, static_cast<float>(s.lc), i);
  z.axial = test.axial;
  // (the existing concrete's strength f_{c0} over the section b h)
  static constexpr basis::AxialRatioNames kNames{
      .strength = "f_{c0}", .area = "bh", .strength_text = "Fc0", .area_text = "b×h"};
  if (basis::write_axial_ratio_test(rp, kNames, s.N, s.fc_ratio, area, test)) return;
  const float ratio = test.slenderness, limit = test.limit;
  // A slenderness lc/i of 1000 and more (F6.2): beyond any column this
  // method treats; the steps that follow are not taken.
  if (!basis::lines::prints(ratio, 6, 2)) {
    z.failure = basis::lines::stop_beyond(rp, "长细比lc/i");
    return;
  }
  const std::string values = R"(\frac{l_c}{i}=\frac{)" + I(s.lc, 7) + "}{" + F(i, 7, 2) + "}=" + F(ratio, 6, 2);
  z.slenderness = ratio;
  z.limit = limit;
  z.own_deflection = ratio > limit;
  if (ratio <= limit)
    rp.book({"且$", values, R"(\leq 34-12(M_n/M_m)=)", F(limit, 6, 2), R"($不考虑自身挠曲二阶效应\\[9pt])"});
  else
    rp.book({"但$", values, ">34-12(M_n/M_m)=", F(limit, 6, 2), R"($须考虑自身挠曲二阶效应\\[9pt])"});
}

// The coefficients of the quadratics in x and the capacities in the book
// are printed as wide as a deep or large section needs (Ffit: a value that
// fits prints as before).
void solve_zone(Report& rp, float B, float C, CompressionZone& z, int a) {
  const float D = B * B - 4.0f * C;
  if (!(D > 0.0f)) {
    rp.book(R"(标准二次方程根号下小于0,\ 可能截面尺寸过小！\\[9pt])");
    rp.result(" 标准二次方程根号下小于0, 可能截面尺寸过小！");
    z.failure = "标准二次方程根号下小于0, 可能截面尺寸过小！";
    z.solved = false;
    return;
  }
  const float sq = std::sqrt(D);
  // (the coefficients over A under names of their own, B_1 and C_1)
  rp.book({R"($B_1=B/A=)", basis::Ffit(B, 12, 1), R"(,\ C_1=C/A=)", basis::Ffit(C, 15, 0), R"(,\ \sqrt{B^2_1-4C_1}=)",
           basis::Ffit(sq, 15, 1), R"($\\[9pt])"});
  rp.result({" 首次解方程B1=B/A=", basis::Ffit(B, 11, 0), "; C1=C/A=", basis::Ffit(C, 15, 0), "; Sq=", basis::Ffit(sq, 15, 1)});
  z.x = (-B + sq) / 2.0f;
  rp.book({R"($x=\frac{-B_1+\sqrt{B^2_1-4C_1}}{2}=\frac{-()", basis::Ffit(B, 8, 1), R"()+\sqrt{()", basis::Ffit(B, 8, 1), R"()^2-4\times()",
           basis::Ffit(C, 11, 0), ")}}{2}",
           // (a root below zero is no depth: the line ends with the branch x < 2a')
           basis::flexure::depth_or_branch(z.x, basis::Ffit(z.x, 6, 1) + "mm", basis::flexure::twice_cover_bound_book(a)),
           R"($\\[9pt])"});
  z.solved = true;
}

namespace {

// E3-E6 where GB50010-2010 6.2.3 asks for the own deflection: Cm, zeta_c,
// eta_ns and the design eccentricity ei (Cm eta_ns not taken below 1), with
// their lines; false where eta_ns is beyond its record (the stop written).
bool magnified_eccentricity(Report& rp, const EccentricSection& s, CompressionZone& z) {
  const int h0 = s.h - s.a;
  const float fh = static_cast<float>(s.h), fh0 = static_cast<float>(h0);
  // E3-E6 composed by the basis rule (GB50010-2010 6.2.4, without an axial
  // force: zeta_c = 0.2 + 2.7 ei/h0), the lines below. Cm (6.2.4-2) within
  // 0.7 .. 1.
  const basis::SecondOrder so = basis::second_order(
      {.h = fh, .h0 = fh0, .i = 0.289f * fh},
      {.N = 0.0f, .e0 = s.e0, .ratio = s.r, .fc = 0.0f, .lc = static_cast<float>(s.lc), .counts = 1});
  const float cm = so.Cm_found;
  const float Cm = so.Cm;
  const std::string cm_line = R"($C_m=0.7+0.3\frac{M_n}{M_m}=0.7+0.3\times()" + F(s.r, 6, 3) + ")=" + F(cm, 7, 3);
  if (cm > 1.0f) rp.book(cm_line + R"(>1$,\ 取$C_m=1$\\[9pt])");
  else if (cm < 0.7f) rp.book(cm_line + R"(<0.7$,\ 取$C_m=0.7$\\[9pt])");
  else rp.book(cm_line + R"($\\[9pt])");
  // E4. zeta_c with ei = e0 + ea.
  const float zc = so.zeta_found;
  const basis::OwnDeflection& own = so.own;
  const float zeta = own.zeta;
  rp.book({R"($\zeta_c=0.2+2.7\frac{e_0+e_a}{h_0}=0.2+2.7\times\frac{)", F(z.ei, 9, 1), "}{", I(h0, 4), "}=",
           F(zc, 7, 3), "$"});
  if (zc > 1.0f) {
    rp.book(R"($>1.0$,\ 取$\zeta_c=1.0$\\[9pt])");
    rp.result({" Cm=", F(Cm, 5, 3), "; ζc=0.2+2.7×(e0+ea)/h0=", F(zc, 9, 3), "; 取ζc=1.0"});
  } else {
    rp.book(R"(\\[9pt])");
    rp.result({" Cm=", F(Cm, 5, 3), "; ζc=0.2+2.7×(e0+ea)/h0=", F(zc, 9, 3)});
  }
  // E5. eta_ns (6.2.4-3).
  const float eta = own.eta_ns;
  // eta_ns of 10 and more (F5.3 prints 9.999): a column so slender that this
  // method of sections leaves it.
  if (!basis::lines::prints(eta, 5, 3)) {
    z.failure = basis::lines::stop_beyond(rp, "偏心距增大系数ηns", R"(偏心距增大系数$\eta_{ns}$)");
    z.solved = false;
    return false;
  }
  rp.book(R"($\eta_{ns}=1+\frac{1}{1300(e_0+e_a)/h_0}(\frac{l_c}{h})^2\zeta_c$\\[9pt])");
  rp.book({R"(\indent$=1+\frac{1}{1300\times()", F(s.e0, 9, 1), "+", F(z.ea, 6, 1), ")/", I(h0, 4),
           R"(}(\frac{)", I(s.lc, 7), "}{", I(s.h, 4), R"(})^2\times)", F(zeta, 5, 3), "=", F(eta, 5, 3),
           R"($\\[9pt])"});
  rp.result({" h0/[1300×(e0+ea)]=", F(fh0, 5, 0), "/[1300×(", F(s.e0, 9, 2), "+", F(z.ea, 6, 2), ")]=",
             F(own.k, 7, 5)});
  // E6. The eccentricity with the second-order effect, and e.
  rp.book(R"(②计算受压区高度\\[9pt])");
  rp.book(R"( 先按大偏压建立方程，对压力作用点取矩\\[9pt])");
  const float ei0 = z.ei;
  if (so.factor < 1.0f) {
    // M = Cm eta_ns M2 is not taken below M2 (the neighbours' line).
    z.ei = s.e0 + z.ea;
    rp.book({R"($C_m\eta_{ns}=)", F(Cm, 5, 3), R"(\times)", F(eta, 5, 3), "=", F(so.factor, 6, 3),
             R"(<1$,\ 取$C_m\eta_{ns}=1.0$,\ $e_i=e_0+e_a=)", basis::Ffit(s.e0, 6, 1), "+", F(z.ea, 6, 1), "=",
             basis::Ffit(z.ei, 7, 1), R"(mm$\\[9pt])"});
  } else {
    z.ei = so.ei;
    rp.book({R"($e_i=C_m\eta_{ns}e_0+e_a=)", F(Cm, 5, 3), R"(\times)", F(eta, 5, 3), R"(\times)", basis::Ffit(s.e0, 6, 1),
             "+", F(z.ea, 6, 1), "=", basis::Ffit(z.ei, 7, 1), R"(mm$\\[9pt])"});
  }
  // The ei the steps go on with, by the name of its formula.
  const bool magnified = !(so.factor < 1.0f);
  const char* ei_name = magnified ? "mm; ei=Cmηns×e0+ea=" : "mm; ei=e0+ea=";
  rp.result({" Cm=", F(Cm, 5, 3), "; ηns=", F(eta, 6, 3), "; ea=", F(z.ea, 6, 1), ei_name,
             basis::Ffit(magnified ? z.ei : ei0, 6, 1), "mm"});
  rp.status(line({"Cm=", F(Cm, 5, 3), ";ηns=", F(eta, 6, 3), "; ea=", F(z.ea, 6, 1), ei_name,
                  basis::Ffit(magnified ? z.ei : ei0, 6, 1), "mm"}));
  return true;
}

}  // namespace

void compression_zone_steps(Report& rp, const EccentricSection& s, CompressionZone& z) {
  if (!z.failure.empty()) return;  // eccentricity_steps stopped
  const float fh = static_cast<float>(s.h), fb = static_cast<float>(s.b);
  if (z.own_deflection) {
    if (!magnified_eccentricity(rp, s, z)) return;
  } else {
    // 6.2.3 left the own deflection out: no Cm or eta_ns is worked, and the
    // lines give the test's reason (as basis::write_second_order's do).
    z.ei = s.e0 + z.ea;
    rp.book(R"(②计算受压区高度\\[9pt])");
    rp.book(R"( 先按大偏压建立方程，对压力作用点取矩\\[9pt])");
    rp.book({R"(不考虑自身挠曲二阶效应,\ $e_i=e_0+e_a=)", basis::Ffit(s.e0, 6, 1), "+", F(z.ea, 6, 1), "=",
             basis::Ffit(z.ei, 7, 1), R"(mm$\\[9pt])"});
    basis::SecondOrder test;
    test.slenderness = z.slenderness;
    test.limit = z.limit;
    test.test.axial = z.axial;
    const std::string reason = basis::left_out_reason(
        basis::SecondOrderMethod{.strength_text = "Fc0", .area_text = "b×h"}, s.r, test);
    rp.result({" ", reason, "不考虑自身挠曲二阶效应, ei=e0+ea=", F(s.e0, 9, 1), "+", F(z.ea, 9, 1), "=",
               F(z.ei, 9, 1), "mm"});
    rp.status(line({"不考虑自身挠曲二阶效应, ea=", F(z.ea, 6, 1), "mm; ei=e0+ea=", basis::Ffit(z.ei, 6, 1), "mm"}));
  }
  z.e = z.ei + 0.5f * fh - static_cast<float>(s.a);
  z.eb = static_cast<float>(basis::eccentricity_about_compression_bars(z.ei, fh, s.a));
  rp.book({"$e=e_i+h/2-a_s=", basis::Ffit(z.ei, 6, 1), "+", I(s.h, 4), "/2-", I(s.a, 4), "=",
           basis::Ffit(z.e, 7, 1), R"(mm$\\[9pt])"});
  // E7. The quadratic of the moments about the axial force (large
  // eccentricity).
  rp.book(R"(③确定方程$Ax^2+Bx+C=0$的系数$A,\ B,\ C$\\[9pt])");
  const float A = 0.5f * s.alpha1 * s.fc * fb;
  float B = s.alpha1 * s.fc * fb * (z.ei - 0.5f * fh);
  // C: the bars in compression at f'_y, those in tension at f_y (where the
  // two are one, the sum as it has always been formed, to the last digit)
  const bool apart = s.fyc != s.fy;
  const float arm_c = z.ei - 0.5f * fh + static_cast<float>(s.a), arm_t = z.ei + 0.5f * fh - static_cast<float>(s.a);
  float C = apart ? s.fyc * s.Asb * arm_c - s.fy * s.As * arm_t : s.fy * (s.Asb * arm_c - s.As * arm_t);
  rp.book({"$A=0.5\\times", F(s.alpha1, 4, 2), R"(\times)", basis::Fstr(s.fc, 4, 1), R"(\times)", I(s.b, 4), "=",
           basis::Ffit(A, 7, 1), R"($\\[9pt])"});
  // (ei to the places B and C, each a difference of its size, need)
  const std::string ei = basis::Fplaces(z.ei, 6, 1,
                                        std::max(basis::places_in_line(z.ei, s.alpha1 * s.fc * fb, B, 0, 1),
                                                 basis::places_in_line(z.ei, apart ? s.fyc * s.Asb - s.fy * s.As
                                                                                   : s.fy * (s.Asb - s.As),
                                                                       C, 0, 1)));
  rp.book({"$B=", F(s.alpha1, 4, 2), R"(\times)", basis::Fstr(s.fc, 4, 1), R"(\times)", I(s.b, 4), R"(\times()",
           ei, R"(-0.5\times)", I(s.h, 4), ")=", basis::Ffit(B, 10, 0), R"($\\[9pt])"});
  if (apart)
    rp.book({"$C=", F(s.fyc, 4, 0), R"(\times)", F(s.Asb, 9, 1), R"(\times()", ei, R"(-0.5\times)", I(s.h, 4), "+",
             I(s.a, 3), ")-", F(s.fy, 4, 0), R"(\times)", F(s.As, 9, 1), R"(\times()", ei, R"(+0.5\times)",
             I(s.h, 4), "-", I(s.a, 4), R"()$\\[9pt])"});
  else
    rp.book({"$C=", F(s.fy, 4, 0), R"(\times[)", F(s.Asb, 9, 1), R"(\times()", ei, R"(-0.5\times)",
             I(s.h, 4), "+", I(s.a, 3), ")-", F(s.As, 9, 1), R"(\times()", ei, R"(+0.5\times)",
             I(s.h, 4), "-", I(s.a, 4), R"()]$\\[9pt])"});
  rp.book({R"(\indent$=)", basis::Ffit(C, 15, 0), R"($\\[9pt])"});
  B /= A;
  C /= A;
  rp.book(R"(化为标准二次方程$x^2+B_1x+C_1=0$\\[9pt])");
  // E8. The root.
  solve_zone(rp, B, C, z, s.a);
}

float small_eccentricity_check(Report& rp, const EccentricSection& s, float ei, float x0, float beta1,
                               float xib, float& xs, std::string& brief) {
  const int h0 = s.h - s.a;
  const float fh = static_cast<float>(s.h), fa = static_cast<float>(s.a);
  const float e = ei + 0.5f * fh - fa;
  basis::lines::small_eccentricity_lines(rp, x0 / static_cast<float>(h0), xib, "GB50010-2010式(6.2.8-3)");
  // (the depth found again by the small eccentricity's equations: a pass of
  // its own, named so)
  rp.book(R"(按GB50010-2010第6.2.17条,\ 力的平衡与对$A_s$合力点取矩联立重新求$x$：\\[9pt])");
  const std::string fc = s.fc_tex;
  const std::string nu = s.nu_tex;
  rp.book("$" + nu + R"(=\alpha_1)" + fc + R"(bx+f^,_yA^,_s-\sigma_sA_s$,\ \ $)" + nu + R"(e=\alpha_1)" + fc +
          R"(bx(h_0-x/2)+f^,_yA^,_s(h_0-a^,_s)$\\[9pt])");
  rp.book(R"($\sigma_s=f_y\frac{\xi-\beta_1}{\xi_b-\beta_1}$,\ $-f^,_y\leq\sigma_s\leq f_y$\\[9pt])");
  rp.book({"$e=e_i+0.5h-a_s=", basis::Ffit(ei, 7, 1), R"(+0.5\times)", I(s.h, 4), "-", I(s.a, 3), "=",
           basis::Ffit(e, 7, 1), R"(mm$\\[9pt])"});
  const basis::SmallEccentricitySection sec{.alpha1_fc_b = static_cast<double>(s.alpha1) * s.fc * s.b,
                                            .h = fh, .h0 = static_cast<double>(h0), .ap = fa,
                                            .As = s.As, .Asp = s.Asb, .fy = s.fy, .fyc = s.fyc,
                                            .xib = xib, .beta1 = beta1};
  const basis::SmallEccentricityResult r = basis::small_eccentricity_capacity(sec, e);
  const float x = static_cast<float>(r.x), sigma = static_cast<float>(r.sigma_s);
  xs = x;
  const float Nu = static_cast<float>(r.Nu);
  if (r.whole_section)
    rp.book({R"(截面全部受压,\ 取$x=h=)", I(s.h, 4), R"(mm$\\[9pt])"});
  // (xi, beta_1 and xi_b stated before the stress substitutes them)
  rp.book({R"(解得$x=)", basis::Ffit(x, 7, 1), R"(mm$,\ $\xi=x/h_0=)", F(x / static_cast<float>(h0), 6, 4),
           R"($,\ $\beta_1=)", F(beta1, 4, 2), R"($,\ $\xi_b=)", F(xib, 6, 4), R"($\\[9pt])"});
  // The stress its numbers give; held to -f'y or fy, the next line says so.
  const bool bound = basis::bar_stress_at_bound(sigma, s.fy, s.fyc);
  const float given = bound ? static_cast<float>(basis::bar_stress_by_xi_formula(r.x / h0, xib, beta1, s.fy))
                            : sigma;
  // xi and xi_b to four places: near beta_1 the difference xi - beta_1
  // keeps few digits, and at three places the line's numbers did not give
  // its value (360 x (0.794 - 0.80)/(0.518 - 0.80) = 7.66, printed 7.3).
  rp.book({R"($\sigma_s=f_y\frac{\xi-\beta_1}{\xi_b-\beta_1}=)", F(s.fy, 4, 0), R"(\times\frac{)",
           F(x / static_cast<float>(h0), 6, 4), "-", F(beta1, 4, 2), "}{", F(xib, 6, 4), "-", F(beta1, 4, 2),
           "}=", basis::Ffit(given, 6, 1), R"(MPa$\\[9pt])"});
  if (bound && sigma < 0.0f && s.fyc != s.fy) {
    // (held at -f'_y, under the name the compression bars' strength has
    // where it is not f_y)
    rp.result({" σs超过强度设计值, 取σs=-f\"y=", F(sigma, 8, 1), "MPa"});
    rp.book({R"($\sigma_s$超过强度设计值,\ 取$\sigma_s=-f^,_y=)", F(sigma, 8, 1), R"(MPa$\\[9pt])"});
  } else if (bound) {
    basis::lines::bar_stress_bound_lines(rp, "σs", R"(\sigma_s)", sigma);
  }
  const float Nm = (s.alpha1 * s.fc * static_cast<float>(s.b) * x * (static_cast<float>(h0) - 0.5f * x) +
                    s.fyc * s.Asb * static_cast<float>(h0 - s.a)) / e;
  // (the numbers over two lines: as one fraction they run off the page)
  rp.book("$" + nu + R"(=\frac{\alpha_1)" + fc + R"(bx(h_0-x/2)+f^,_yA^,_s(h_0-a^,_s)}{e}$\\[9pt])");
  rp.book({R"(\indent$=[)", F(s.alpha1, 4, 2), R"(\times)", basis::Fstr(s.fc, 4, 1), R"(\times)", I(s.b, 4), R"(\times)",
           basis::Ffit(x, 7, 1), R"(\times()", I(h0, 4), "-", basis::Ffit(0.5f * x, 7, 1), R"()$\\[9pt])"});
  rp.book({R"(\indent$+)", F(s.fyc, 4, 0), R"(\times)", F(s.Asb, 9, 1), R"(\times()", I(h0, 4), "-", I(s.a, 3),
           ")]/", basis::Ffit(e, 7, 1), "=", basis::Ffit(Nm / 1000.0f, 9, 2), R"(kN$\\[9pt])"});
  if (r.whole_section) {
    // The forces bound a section wholly in compression too.
    rp.book({"$", nu, R"(\leq\alpha_1)", fc, R"(bh+f^,_yA^,_s-\sigma_sA_s=)", F(s.alpha1, 4, 2), R"(\times)", basis::Fstr(s.fc, 4, 1),
             R"(\times)", I(s.b, 4), R"(\times)", I(s.h, 4), "+", F(s.fyc, 4, 0), R"(\times)", F(s.Asb, 9, 1),
             "-(", basis::Ffit(sigma, 6, 1), R"()\times)", F(s.As, 9, 1), R"($,\ 取$)", nu, "=",
             basis::Ffit(Nu / 1000.0f, 9, 2), R"(kN$\\[9pt])"});
  }
  rp.result({" 小偏心受压, x=", basis::Ffit(x, 9, 2), "mm; σs=", basis::Ffit(sigma, 7, 1), "MPa; ", s.nu_text, "=",
             basis::Ffit(Nu / 1000.0f, 12, 2), "kN"});
  brief = line({"小偏心受压,x=", basis::Ffit(x, 7, 1), "mm, Nu=", basis::Ffit(Nu / 1000.0f, 12, 2), "kN"});
  return Nu;
}

bool WUGEN(Report& rp, int a, int b, int h, int IC0, int grade, float As, float Asb, float e0,
           int lc, float r, float N, float& Nu0, std::string& failure) {
  // 1. Materials of the existing section.
  EccentricSection s{.a = a, .b = b, .h = h, .lc = lc, .As = As, .Asb = Asb};
  const float g = static_cast<float>(IC0);
  s.fc = basis::GETFC(rp, g);
  s.fc_tex = "f_{c0}";  // (the existing concrete, as the coefficients name it)
  s.N = N;
  s.fc_ratio = s.fc;
  s.fy = basis::GETFY(grade);
  s.fyc = basis::GETFYC(grade);  // (GB50010-2010 4.2.3: 400 for grade 500)
  const bool apart = s.fyc != s.fy;
  s.alpha1 = basis::alpha_1(IC0);
  s.e0 = e0;
  s.r = r;
  const float b1 = basis::beta_1(IC0), xib = basis::CKMAX(g, grade);
  const int h0 = h - a;
  const float fb = static_cast<float>(b), fh = static_cast<float>(h), fh0 = static_cast<float>(h0);
  rp.book({"$h_0=h-a_s=", I(h, 5), "-", I(a, 3), "=", I(h0, 5), R"(mm$\\[9pt])"});
  rp.result({" b=", F(fb, 6, 0), "; h=", F(fh, 6, 0), "; a=", I(a, 3), "mm; C", I(IC0, 2), "; Fy=", F(s.fy, 4, 0),
             apart ? "; F\"y=" + F(s.fyc, 4, 0) : std::string(), "MPa; As=", F(As, 7, 1), "; A\"s=", F(Asb, 7, 1), "mm^2"});
  // 2. The eccentricities and the compression zone.
  CompressionZone z;
  eccentricity_steps(rp, s, z);
  rp.result({" Lc=", I(lc, 7), "mm; e0=", F(e0, 10, 2), " mm; Mn/Mm=", F(r, 6, 3), "; ea=", F(z.ea, 8, 2),
             " mm"});
  compression_zone_steps(rp, s, z);
  // 3. No real root: no capacity.
  if (!z.solved) {
    failure = z.failure;
    return false;
  }
  const float x = z.x;
  const float fa = static_cast<float>(a);
  if (x <= 2.0f * fa) {
    // 4. Large eccentricity, compression bars not yielding: moments about A's.
    Nu0 = static_cast<float>(
        basis::capacity_about_compression_bars(static_cast<double>(s.fy) * As * (fh0 - fa), z.eb));
    rp.book(R"(④计算承载力$N_u$\\[9pt])");
    rp.book(R"($x\leq2a^,_s$,\ 大偏心受压\\[9pt])");
    // (the distance of the load from A's, stated before it is substituted)
    rp.book({R"($e^,=e_i-h/2+a^,_s=)", basis::Ffit(z.ei, 7, 1), "-", I(s.h, 4), "/2+", I(a, 3), "=",
             basis::Ffit(z.eb, 7, 1), R"(mm$\\[9pt])"});
    rp.book({R"($N_u=\frac{f_yA_s(h_0-a^,_s)}{e^,}=\frac{)", F(s.fy, 4, 0), R"(\times)", F(As, 9, 1), R"(\times()",
             I(h0, 4), "-", I(a, 3), ")}{", F(z.eb, 7, 1), "}=", F(Nu0 / 1000.0f, 12, 2), R"(kN$\\[9pt])"});
    rp.result({" Nu=", F(Nu0 / 1000.0f, 12, 2), "kN"});
    return true;
  }
  if (x <= xib * fh0) {
    // 5. Large eccentricity.
    // (the bars in compression at f'_y and in tension at f_y; where the two
    // are one, the line as it has always been written)
    Nu0 = apart ? s.alpha1 * s.fc * fb * x + s.fyc * Asb - s.fy * As : s.alpha1 * s.fc * fb * x + s.fy * (Asb - As);
    rp.book(R"(④计算承载力$N_u$\\[9pt])");
    rp.book(R"($x>2a^,_s,\ x\leq\xi_bh_0$,\ 大偏心受压\\[9pt])");
    rp.book({R"($N_u=\alpha_1)", s.fc_tex, apart ? R"( b x+f^,_yA^,_s-f_yA_s$\\[9pt])" : R"( b x+f_y(A^,_s-A_s)$\\[9pt])"});
    const std::string bars = apart ? F(s.fyc, 4, 0) + R"(\times)" + F(Asb, 7, 1) + "-" + F(s.fy, 4, 0) + R"(\times)" +
                                         F(As, 7, 1)
                                   : F(s.fy, 4, 0) + R"(\times()" + F(Asb, 7, 1) + "-" + F(As, 7, 1) + ")";
    rp.book({R"(\indent$=)", F(s.alpha1, 4, 2), R"(\times)", basis::Fstr(s.fc, 4, 1), R"(\times)", I(b, 4), R"(\times)",
             F(x, 6, 1), "+", bars, "=", basis::Ffit(Nu0 / 1000.0f, 8, 2), R"(kN$\\[9pt])"});
    rp.result({" x=", F(x, 9, 2), "mm; Nu=", F(Nu0 / 1000.0f, 12, 2), "kN"});
    return true;
  }
  // 6. Small eccentricity (6.2.17 with sigma_s of 6.2.8).
  std::string brief;
  float xs = 0;
  Nu0 = small_eccentricity_check(rp, s, z.ei, x, b1, xib, xs, brief);
  rp.result({" x=", basis::Ffit(xs, 9, 2), "mm;原柱承载力Nu0=", F(Nu0 / 1000.0f, 12, 2), "kN"});
  return true;
}

}  // namespace qov::enlargement
