// Type 806: HPFL eccentric column, a check at a given e0 (CECS242-2016 5.5).
//   Confinement of the given transverse mesh: rho_t = 2 As1 (b + h) / (sh b h),
//   sigma_r = Ke psi0 fye b rho_t / (2 (b + h)), fcc = fc + 4 mu sigma_r.
//   A xi^2 + B xi + C = 0, A = 0.5 alpha1 fcc b h0^2, first with the
//   large-eccentricity equations; large while x = xi h0 <= xi_b h0
//   (GB50010-2010 6.2.17, as the design 805 decides): Nu = alpha1 fcc b xi h0
//   (5.5.5-1); otherwise small: the far steel at (xi - 0.8)/(xi_b - 0.8) of
//   its strength (5.5.5-9, 5.5.5-10), xi from the small-eccentricity
//   equations.
#include "methods/wire_mortar/qovc806.h"

#include <algorithm>
#include <cmath>

#include "basis/bars.h"
#include "basis/eccentric_branches.h"
#include "basis/flexure_branches.h"
#include "basis/flexure_lines.h"
#include "basis/materials.h"
#include "basis/output_limits.h"
#include "basis/perpendicular_axial.h"
#include "basis/second_order.h"
#include "basis/stability.h"
#include "book/swritex.h"
#include "book/texzdcfig.h"
#include "methods/wire_mortar/hpfl_lines.h"
#include "methods/wire_mortar/mortar_lines.h"
#include "methods/wire_mortar/shear_lines.h"
#include "platform/line.h"
#include "toolkit/toolkit.h"

namespace qov::wire_mortar {

namespace {

const char* const kQ = "\"";  // a prime in the result file

float f(int v) { return static_cast<float>(v); }

// A stop whose book line `tex` states the reason in math where it needs it.
void stop_as(Report& rp, const char* tex, const char* reason) {
  rp.book(std::string(tex) + R"(\\[9pt])");
  rp.result(std::string(" ") + reason);
  finish(rp, reason);
}

// Whether the member's own second-order effect counts (GB50010-2010 6.2.3):
// Mn/Mm above 0.9, an axial ratio above 0.9, or lc/i above 34 - 12 Mn/Mm.
// The axial ratio is that of the capacity found without the effect,
// `plain` (N; NaN when none), on the existing section fc b h.
enum class OwnEffect { None, Required, ByAxialRatio };
OwnEffect own_effect(Report& rp, const HpflColumnInput& in, float fc, float plain) {
  rp.book(R"(确定是否考虑自身挠曲二阶效应\\[9pt])");
  const float rm = in.XM1, i = 0.289f * f(in.IH);
  if (rm > 0.9f) {
    rp.book(R"($M_n/M_m>0.9$,\ 考虑自身挠曲二阶效应\\[9pt])");
    return OwnEffect::Required;
  }
  rp.book(R"($M_n/M_m\leq 0.9$\\[9pt])");
  // (the test of basis::own_deflection_test; no capacity found: no ratio)
  const float area = f(in.IB) * f(in.IH);
  const basis::OwnDeflectionTest test =
      basis::own_deflection_test(rm, plain > 0.0f ? plain : 0.0f, fc, area, f(in.LH0), i);
  // (the capacity without the effect under a name of its own, N_{u1}, stated
  // before the ratio substitutes it: N_u is the capacity found below)
  static constexpr basis::AxialRatioNames kNames{
      .force = "N_{u1}", .strength = "f_c", .area = "bh", .force_text = "Nu1", .strength_text = "Fc", .area_text = "b×h"};
  if (test.axial >= 0.0f) {
    rp.book({R"(不计自身挠曲二阶效应的承载力$N_{u1}=)", F(plain, 12, 0), R"(N$\\[9pt])"});
    rp.result({" 不计自身挠曲二阶效应的承载力Nu1=", F(plain, 12, 0), "N"});
  }
  if (basis::write_axial_ratio_test(rp, kNames, plain, fc, area, test)) return OwnEffect::ByAxialRatio;
  if (test.axial >= 0.0f) rp.result({" 轴压比n=Nu1/(Fc×b×h)=", basis::Ffit(test.axial, 6, 3), "≤0.9"});
  const float limit = test.limit, ratio = test.slenderness;
  const bool consider = test.counts;
  rp.book({consider ? R"(但$\frac{l_c}{i}=\frac{)" : R"(且$\frac{l_c}{i}=\frac{)", I(in.LH0, 7), "}{",
           F(i, 7, 2), "}=", basis::Ffit(ratio, 6, 2), consider ? ">" : R"(\leq )", "34-12(M_n/M_m)=",
           F(limit, 6, 2),
           consider ? R"($考虑自身挠曲二阶效应\\[9pt])" : R"($不考虑自身挠曲二阶效应\\[9pt])"});
  return consider ? OwnEffect::Required : OwnEffect::None;
}

}  // namespace

void QOVC806(Report& rp, const std::string& NAME, HpflColumnInput& in) {
  const int a = in.IA, b = in.IB, h = in.IH, r = in.IRS, t = in.IT, sh = in.ISH, lc = in.LH0;
  const int h0 = h - a;
  const float As0 = in.AS0, Ase = in.ASB, e0 = in.E0, Nok = in.ZL;
  const float fcu = f(in.IC0);

  // 1. Materials; book head and the section figure.
  int year = 0, month = 0, day = 0;
  WinDate(year, month, day);
  const float fc = basis::GETFC(rp, fcu);
  const float fck = basis::GETFCK(rp, fcu);
  const float As1 = basis::FASGJ(rp, in.IDG);
  const float xib = basis::CKMAX(fcu, in.IS0);
  const HpflConcrete k = hpfl_concrete(in.IC0);
  book::TEXHEAD2(rp, year, month, day, 806, book::Standards::Mortar, NAME,
                 "水泥复合砂浆钢筋网加固(HPFL)偏压柱正截面承载力复核（已知e0求N）");
  book::TEXZDCFIG(rp, b, h, b + 2 * t, h + 2 * t, 0);
  const float fy = basis::GETFY(in.IS0);
  // f'_y of the bars in compression (GB50010-2010 4.2.3: 400 for grade 500),
  // apart from f_y of the bars in tension where it differs; the mesh in the
  // bending plane at f'_ye = f_ye, as the design 805 takes it
  const float fyc = basis::GETFYC(in.IS0);
  const bool apart = fyc != fy;
  const float fye = basis::GETFY(in.ISS);

  // 2. Input.
  book_hpfl_column(rp, in, grade_line(R"(\>纵筋强度等级：  \ )", in.IS0),
                   R"(\>受压钢筋截面积：\ $A_s=A^,_s=)");
  rp.book(R"(2、加固信息\\)");
  rp.book(R"(\begin{tabbing})");
  rp.book(grade_line(R"(\hspace{4em}\=\ 钢筋网片钢筋强度等级：  \ )", in.ISS));
  rp.book({R"(\>钢筋网片纵筋截面积：  \ $A^,_{se}=)", F(Ase, 7, 1), R"(mm^2$\\)"});
  rp.book(in.IDG == 7 ? std::string(R"(\>钢筋网片的箍筋直径：  \ $d=6.5mm$\\)")
                      : line({R"(\>钢筋网片的箍筋直径：  \ $d=)", I(in.IDG, 3), R"(mm$\\)"}));
  rp.book({R"(\>钢筋网片的钢筋间距：  \ $s_h=)", I(sh, 3), R"(mm$\\)"});
  rp.book(mortar_line(t));
  rp.book(radius_line(r));
  rp.book(deflection_line(in.KZY));
  rp.book(R"(\end{tabbing})");
  rp.book(R"(3、荷载和地震设防信息\\)");
  rp.book(R"(\begin{tabbing})");
  rp.book(R"(\hspace{4em}\=\ 静力作用\\)");
  rp.book({R"(\>加固前作用压力标准值：  \ $N_{0k}=)", F(Nok, 7, 2), R"(kN$\\)"});
  rp.book({R"(\>偏心距：  \ $e_0=)", F(e0, 7, 2), R"(mm$\\)"});
  rp.book({R"(\>柱两端弯矩比值$ M_n/M_m=)", F(in.XM1, 8, 3), R"($\\)"});
  rp.book(R"(\end{tabbing})");

  // 3. Coefficients.
  rp.book(R"(五、计算系数\\)");
  rp.book({R"(\hspace{2em}1、原钢筋抗压强度$f^,_y=)", F(fyc, 4, 0), R"(N/mm^2$\\)"});
  rp.book({R"(\hspace{3.5em}钢筋网片筋抗压强度$f^,_{ye}=)", F(fye, 4, 0), R"(N/mm^2$\\)"});
  rp.book({R"(\hspace{2em}2、原混凝土抗压强度$f_{c}=)", basis::Fstr(fc, 4, 1), R"(N/mm^2$\\)"});
  // The strengths, factors and section quantities the formulas below
  // substitute (GB50010-2010 6.2.6, 6.2.17; CECS242-2016 5.5.2-5.5.5), under
  // the names they use: the mesh's hoops are of its bars' grade.
  const float ea = basis::additional_eccentricity(f(h));  // (GB50010-2010 6.2.5)
  rp.book({R"(\hspace{2em}3、$f_y=)", F(fy, 4, 0), R"(N/mm^2$,\ $f_{ye}=)", F(fye, 4, 0), R"(N/mm^2$,\ $f_{yh}=)", F(fye, 4, 0),
           R"(N/mm^2$,\ $\alpha_1=)", F(k.alpha1, 4, 2), R"($,\ $\xi_b=)", F(xib, 5, 3), R"($,\ $k=0.3$,\ $\psi_0=)",
           F(k.psi0, 4, 2), R"($\\)"});
  rp.book({R"(\hspace{2em}4、$A^,_s=)", F(As0, 7, 1), R"(mm^2$,\ $a_s=)", I(a, 3), R"(mm$,\ $h_0=h-a_s=)", I(h, 4), "-",
           I(a, 3), "=", I(h0, 4), R"(mm$,\ $A_{s1}=)", F(As1, 6, 1), R"(mm^2$,\ $e_a=)", F(ea, 5, 1), R"(mm$\\)"});
  rp.book(R"(六、计算\\)");
  rp.result({" 既有混凝土C", I(in.IC0, 2), "; Fy0=", F(fy, 4, 0), "MPa; Lo=", I(lc, 7), "mm"});
  rp.result({" b=", I(b, 4), "mm; h=", I(h, 4), "mm; a=", I(a, 3), "mm; h0=", I(h0, 4), "mm; ea=", F(ea, 5, 1), "mm"});
  rp.result({" 既有纵向钢筋面积As0=A’s0=", F(As0, 8, 1), "mm^2, 轴压力Nok=", F(Nok, 9, 2),
             "kN, e0=", F(e0, 9, 2), "mm"});
  if (no_depth(rp, h, a)) return;
  // A corner radius past half the smaller side leaves no section to round
  // (the confined core and the jacket's corners take r).
  if (!basis::corner_radius_fits(b, h, r)) {
    stop(rp, basis::corner_radius_past_half(r));
    return;
  }

  // 4. Stress level of the first loading and mu.
  const float mu = hpfl_stress_level(rp, in, hpfl_column_type(806), fck);

  // 5. Net and effectively confined section.
  // The concrete between the bars of the section A_c (step 4) is confined.
  const HpflConfinedAreas areas = hpfl_confined_areas(b, h, r, As0);
  const float Ac = areas.between;
  if (!(Ac > 0)) {
    stop_as(rp, R"(原柱截面面积扣除纵筋后$A_c-(A_s+A^,_s)\leq0$,\ 无法计算！)", "原柱截面面积扣除纵筋后Ac-(As+A's)≤0, 无法计算！");
    return;
  }
  rp.book(R"(2、混凝土有效约束面积\\[9pt])");
  // A section far wider than deep (or the reverse) leaves no effectively
  // confined core: Ke = 0 (a negative Ke would lower fc), fcc = fc.
  write_hpfl_confined_area(rp, in.IB, in.IH, in.IRS, areas, kHpflEccentricConfinement806);
  write_hpfl_ke(rp, areas, kHpflEccentricConfinement806);
  const float Ke = areas.Ke();

  // 6. Confined strength from the given transverse mesh.
  const float rho = 2.0f * As1 * (f(b) + f(h)) / (f(sh) * f(b) * f(h));
  rp.book({R"($\rho_t=\frac{2A_{s1}}{s_hbh}(b+h)=\frac{2\times)", F(As1, 6, 1), "}{", I(sh, 3),
           R"(\times)", I(b, 4), R"(\times)", I(h, 4), R"(}\times()", I(b, 4), "+", I(h, 4), ")=",
           basis::Ffactor(rho, 6, 4), R"($\\[9pt])"});
  const float sr = Ke * k.psi0 * fye * f(b) * rho / (2.0f * (f(b) + f(h)));
  rp.book(R"($\sigma_r=\frac{1}{2(b+h)}K_e\psi_0f_{yh}b\rho_t$\\[9pt])");
  rp.book({R"($=\frac{1}{2\times()", I(b, 4), "+", I(h, 4), R"()}\times)", basis::Ffactor(Ke, 5, 2), R"(\times)",
           F(k.psi0, 4, 2), R"(\times)", F(fye, 4, 0), R"(\times)", I(b, 4), R"(\times)",
           basis::Ffactor(rho, 6, 4), "=", basis::Ffactor(sr, 5, 3), R"(N/mm^2$\\[9pt])"});
  const float fcc = fc + 4.0f * mu * sr;
  rp.book({R"($f_{cc}=f_c+4\mu\sigma_r=)", basis::Fstr(fc, 4, 1), R"(+4\times)", basis::Ffactor(mu, 5, 3), R"(\times)",
           basis::Ffactor(sr, 5, 3), "=", basis::fcc_text(fcc), R"(N/mm^2$\\[9pt])"});
  if (!(fcc > 0)) {
    stop_as(rp, R"($f_{cc}\leq0$,\ 无法计算！)", "Fcc≤0, 无法计算！");
    return;
  }

  // 7. The steel of the two equations: mu fye A'se of the mesh.
  const float a1 = k.alpha1;
  const float mesh = mu * fye * Ase;

  // 9. Eccentricity about the tension bars, e = ei + h/2 - a (GB50010-2010
  // 6.2.17-3, as the design 805 takes it): the layers on both faces leave the
  // centroid where it was, h/2 - a from the bars the equations take moments
  // about (h0 = h - a), whatever the layer's thickness. The second-order
  // steps take the same existing section b x h (lc/i, eta_ns with lc/h).
  const float half = f(h) / 2.0f - f(a);

  // The equations of steps 10-14, one place for the iteration below and the
  // recorded pass: the coefficients B, C of A xi^2 + B xi + C = 0 at the
  // eccentricity e, and Nu (N) from its root (NaN: no real root).
  const float A = 0.5f * a1 * fcc * f(b) * f(h0) * f(h0);
  const float steel = fy * As0 + mesh;
  // The steel of each face at yield: in tension f_y A_s + mu f_ye A'_se, in
  // compression f'_y A'_s + mu f_ye A'_se (one force, `steel`, where f'_y =
  // f_y), and the compression face's moment about the tension bars.
  const float tension = steel, compression = fyc * As0 + mesh;
  struct Coefficients {
    float B, C;
  };
  auto coefficients = [&](float e, bool large) {
    // (large: f'_y A'_s - f_y A_s stays in the force where f'_y differs,
    // C = (f'_y - f_y) A_s e - M_c)
    if (large && apart)
      return Coefficients{a1 * fcc * f(b) * f(h0) * (e - f(h0)),
                          (compression - tension) * e - (fyc * As0 * f(h0 - a) + mesh * f(h0))};
    if (large) return Coefficients{a1 * fcc * f(b) * f(h0) * (e - f(h0)), -(fy * As0 * f(h0 - a) + mesh * f(h0))};
    return Coefficients{e * a1 * fcc * f(b) * f(h0) + e * steel / (0.8f - xib) - a1 * fcc * f(b) * f(h0) * f(h0),
                        e * xib / (xib - 0.8f) * steel - fy * As0 * f(h0 - a) - mesh * f(h0)};
  };
  // GB50010-2010 6.2.8: the far steel's stress (xi - 0.8)/(xi_b - 0.8) fy
  // is not below -f'y: beyond xi = 1.6 - xi_b it is held there, and the
  // equations with the far steel at -f'y (N = alpha1 fcc b xi h0 + 2 steel,
  // the moment about the far bars as in the large eccentricity) give
  // A xi^2 + B xi + C = 0 with B of the large eccentricity and
  // C = 2 steel e - [fy As0 (h0 - a') + mu fye A'se h0].
  const float xi_held = 1.6f - xib;
  const float moment_of_bars = fyc * As0 * f(h0 - a) + mesh * f(h0);
  auto held_coefficients = [&](float e) {
    return Coefficients{a1 * fcc * f(b) * f(h0) * (e - f(h0)), 2.0f * steel * e - moment_of_bars};
  };
  auto far_factor = [&](float xi) { return std::max((xi - 0.8f) / (xib - 0.8f), -1.0f); };
  // Where f'_y differs from f_y (grade 500), the far bars reach -f'_y at
  // (xi - 0.8)/(xi_b - 0.8) = -f'_y/f_y, xi = 0.8 + (f'_y/f_y)(0.8 - xi_b),
  // before the mesh reaches -f'_ye = -f_ye at xi = 1.6 - xi_b: the far steel's
  // force (tension positive) by parts, and the equations of each range.
  //   N = alpha1 fcc b xi h0 + f'_y A'_s + mu f_ye A'_se - F_far(xi)
  //   N e = alpha1 fcc b h0^2 xi (1 - xi/2) + M_c
  // with the parts that follow (xi - 0.8)/(xi_b - 0.8), T_v, and those held,
  // H: A xi^2 + B xi + C = 0,
  //   B = e alpha1 fcc b h0 + e T_v/(0.8 - xi_b) - alpha1 fcc b h0^2,
  //   C = e (f'_y A'_s + mu f_ye A'_se - H) + 0.8 e T_v/(xi_b - 0.8) - M_c.
  const float xi_bars = 0.8f + fyc / fy * (0.8f - xib);
  struct Held {
    bool bars = false, mesh = false;
  };
  auto held_at = [&](float xi) {
    return apart ? Held{xi > xi_bars, xi > xi_held} : Held{xi > xi_held, xi > xi_held};
  };
  auto far_force = [&](float xi) {
    const float k = (xi - 0.8f) / (xib - 0.8f);
    return std::max(k * fy, -fyc) * As0 + std::max(k, -1.0f) * mesh;
  };
  auto small_coefficients = [&](float e, Held hd) {
    if (!apart) return hd.bars ? held_coefficients(e) : coefficients(e, false);
    const float Tv = (hd.bars ? 0.0f : fy * As0) + (hd.mesh ? 0.0f : mesh);
    const float H = (hd.bars ? -fyc * As0 : 0.0f) + (hd.mesh ? -mesh : 0.0f);
    return Coefficients{e * a1 * fcc * f(b) * f(h0) + e * Tv / (0.8f - xib) - a1 * fcc * f(b) * f(h0) * f(h0),
                        e * (compression - H) + 0.8f * e * Tv / (xib - 0.8f) - moment_of_bars};
  };
  auto root = [&](const Coefficients& k2) {
    const double disc = static_cast<double>(k2.B) * k2.B - 4.0 * static_cast<double>(A) * k2.C;
    if (!(A > 0) || !(disc >= 0) || !std::isfinite(disc)) return std::nanf("");
    return static_cast<float>((-k2.B + std::sqrt(disc)) / (2.0 * A));
  };
  // The branch at e (GB50010-2010 6.2.17 with 6.2.7, as the design 805
  // decides it): large eccentricity while the depth the large-eccentricity
  // equations give, x = xi h0, lies within xi_b h0 (the tension bars and
  // mesh at yield); beyond it the far steel is below yield and the
  // small-eccentricity equations hold. At x = xi_b h0 the two sets of
  // equations are one (the far steel at (xi_b - 0.8)/(xi_b - 0.8) = 1 of its
  // strength), so Nu passes the boundary without a step.
  const float xbh0 = xib * f(h0);
  struct Branch {
    bool large;
    float xi;  // the root of the large-eccentricity equations (NaN: none)
  };
  auto branch_at = [&](float e) {
    const float xi_l = root(coefficients(e, true));
    return Branch{basis::eccentric_branch(xi_l * f(h0), xbh0, 2.0 * a) != basis::EccentricBranch::SmallEccentricity,
                  xi_l};
  };
  // The root of the branch's equations at e.
  auto small_root = [&](float e) {
    Held hd;
    float xi = root(small_coefficients(e, hd));
    for (int pass = 0; pass < 2 && !std::isnan(xi); ++pass) {
      const Held next = held_at(xi);
      if (next.bars == hd.bars && next.mesh == hd.mesh) break;
      hd = next;
      xi = root(small_coefficients(e, hd));
    }
    return xi;
  };
  auto xi_at = [&](float e, const Branch& br) { return br.large ? br.xi : small_root(e); };
  // x < 2a' (GB50010-2010 6.2.17 with 6.2.14, as the design 805 takes it):
  // the compression bars do not yield; moments about them, e' = e - h0 + a',
  // the bars at h0 and the tension mesh at h.
  auto below = [&](float xi, float e, bool large) {
    return large && basis::branches::below_twice_cover(xi * f(h0), a, As0) && e - f(h0) + f(a) > 0.0f;
  };
  // x held to h (GB50010-2010 6.2.17): Nu the smaller of the force N1 and
  // the moment about the far bars N2 (divided by e) the whole section
  // balances.
  struct WholeSection {
    float N1, N2;
  };
  auto whole_section = [&](float e) {
    const float Nh = a1 * fcc * f(b) * f(h);
    return WholeSection{apart ? Nh + compression - far_force(f(h) / f(h0)) : Nh + steel - far_factor(f(h) / f(h0)) * steel,
                        (Nh * (f(h0) - f(h) / 2.0f) + moment_of_bars) / e};
  };
  auto capacity = [&](float xi, float e, bool large) {
    if (below(xi, e, large))
      return static_cast<float>(basis::branches::moment_about_compression_bars(
                 {{static_cast<double>(fy) * As0, static_cast<double>(h0)},
                  {static_cast<double>(mesh), static_cast<double>(h)}},
                 a)) /
             (e - f(h0) + f(a));
    const float Nc = a1 * fcc * f(b) * xi * f(h0);
    if (large) return apart ? Nc + compression - tension : Nc;
    if (xi * f(h0) <= f(h)) return apart ? Nc + compression - far_force(xi) : Nc + steel - far_factor(xi) * steel;
    const WholeSection w = whole_section(e);
    return std::min(w.N1, w.N2);
  };

  // 8. The member's own second-order effect where GB50010-2010 6.2.3 asks
  // for it, whether the box asks for it or not (the clause is not the
  // user's to waive); a box ticked where the clause lets it go adds nothing.
  const float e_plain = e0 + ea + half;
  const Branch br_plain = branch_at(e_plain);
  const float xi_plain = xi_at(e_plain, br_plain);
  const float plain = std::isnan(xi_plain) ? std::nanf("") : capacity(xi_plain, e_plain, br_plain.large);
  const OwnEffect effect = own_effect(rp, in, fc, plain);
  const bool consider = effect != OwnEffect::None;
  if (consider && in.KZY != 1) write_own_effect_required(rp);
  in.KZY = consider ? 1 : 0;

  float e = 0;
  if (in.KZY == 1) {
    // GB50010-2010 6.2.4: zeta_c = 0.5 fc A / N with the axial force the
    // column carries, as the design 805 takes it with its N. Here N is the
    // capacity sought: zeta_c and Nu are found together, from zeta_c = 1
    // (N = 0.5 fc b h). The steps take the existing section, as 805's.
    const basis::SecondOrderSection section = basis::rectangle_section(a, b, h);
    auto actions = [&](float N) {
      return basis::SecondOrderActions{.N = N, .e0 = e0, .ratio = in.XM1, .fc = fc, .lc = f(lc), .counts = 1,
                                       .order = basis::EtaProduct::FactorFirst};
    };
    const float N_zeta_one = 0.5f * fc * f(b) * f(h);
    float zc = 1.0f, Nu = 0.0f, N_trial = N_zeta_one;
    for (int i = 0; i < 100; ++i) {
      const float ei = basis::second_order(section, actions(N_trial)).ei + half;
      const Branch br = branch_at(ei);
      const float xi = xi_at(ei, br);
      const float N = std::isnan(xi) ? std::nanf("") : capacity(xi, ei, br.large);
      if (!(N > 0.0f)) break;
      const float next = basis::zeta_c_of_force(fc, f(b), f(h), N);
      const bool settled = std::fabs(std::min(next, 1.0f) - std::min(zc, 1.0f)) < 1e-5f;
      zc = next, Nu = N, N_trial = N;
      if (settled) break;
    }
    // (no capacity found: zeta_c is taken as 1; else the capacity zeta_c
    // substitutes, stated before it)
    if (Nu > 0.0f) {
      rp.book({R"($\zeta_c$与$N_u$同时迭代求得,\ $N_u=)", F(Nu / 1000.0f, 12, 2), R"(kN$\\[9pt])"});
      rp.result({" ζc与Nu同时迭代求得, Nu=", F(Nu / 1000.0f, 12, 2), "kN"});
    }
    basis::SecondOrder so;
    if (std::string stop = basis::write_second_order(rp, hpfl_second_order_method("N_u", "Nu"), section,
                                                     actions(Nu > 0.0f ? Nu : N_zeta_one), 0, so);
        !stop.empty()) {
      finish(rp, stop);
      return;
    }
    e = so.ei + half;
    rp.result({" e=ei+(h)/2-a=", basis::Ffit(so.ei, 7, 1), "+", basis::Ifit(h, 4), "/2-", I(a, 4), "=",
               basis::Ffit(e, 7, 1), "mm"});
    rp.book({R"(偏心距$e=e_i+\frac{h}{2}-a_s=)", basis::Ffit(so.ei, 7, 1), R"(+\frac{)", basis::Ifit(h, 4),
             "}{2}-", I(a, 4), "=", basis::Ffit(e, 7, 1), R"(mm$\\[9pt])"});
  } else {
    e = e0 + ea + half;
    rp.result({" e=e0+ea+(h)/2-a=", F(e0, 6, 1), "+", F(ea, 6, 1), "+", basis::Ifit(h, 4), "/2-",
               I(a, 4), "=", basis::Ffit(e, 7, 1), "mm"});
    rp.book({R"(偏心距$e=e_0+e_a+\frac{h}{2}-a_s=)", F(e0, 6, 1), "+", F(ea, 6, 1),
             R"(+\frac{)", basis::Ifit(h, 4), "}{2}-", I(a, 4), "=", basis::Ffit(e, 7, 1), R"(mm$\\[9pt])"});
  }

  // 10.-12. The quadratic in xi.
  rp.book(R"(3、求加固柱的相对受压区高度\\[9pt])");
  rp.book({R"($A=0.5\alpha_1f_{cc}bh_0^2=0.5\times)", F(a1, 4, 2), R"(\times)", basis::fcc_text(fcc),
           R"(\times)", I(b, 4), R"(\times)", I(h0, 4), "^2=", basis::Ffit(A, 12, 0), R"($\\[9pt])"});
  // First the large-eccentricity equations; their depth against xi_b h0
  // decides the branch.
  rp.book(R"(先按大偏心受压求$\xi$,\ 以$x=\xi h_0$与$\xi_bh_0$判断大、小偏压\\[9pt])");
  rp.result(" 先按大偏心受压求ξ, 以x=ξ×h0与ξb×h0判断大、小偏压");
  const Branch br = branch_at(e);
  const bool large = br.large;
  const Coefficients kl = coefficients(e, true);
  rp.result({" 方程系数：A=0.5α1×Fcc×b×h0^2=", basis::Ffit(A, 12, 0), "N-mm"});
  rp.result({" 方程系数：B=α1×Fcc×b×h0×(e-h0)=", basis::Ffit(kl.B, 12, 0), "N-mm"});
  if (apart)
    rp.result({" 方程系数：C=(F", kQ, "y-Fy)×As×e-[F", kQ, "y×A", kQ, "s×(h0-a", kQ, ")+μ×Fye×Ase×h0]=",
               basis::Ffit(kl.C, 12, 0), "N-mm"});
  else
    rp.result({" 方程系数：C=-[Fy×As×(h0-a", kQ, ")+μ×Fye×Ase×h0]=", basis::Ffit(kl.C, 12, 0), "N-mm"});
  rp.book({R"($B=\alpha_1f_{cc}bh_0(e-h_0)=)", F(a1, 4, 2), R"(\times)", basis::fcc_text(fcc), R"(\times)",
           // (e to the places B, a difference of its size, needs)
           I(b, 4), R"(\times)", I(h0, 4), R"(\times()",
           basis::Fline(e, 7, 1, static_cast<double>(a1) * fcc * b * h0, kl.B, 0), "-", I(h0, 4), ")=",
           basis::Ffit(kl.B, 14, 0), R"($\\[9pt])"});
  if (apart) {
    // (f'_y A'_s - f_y A_s stays in the force: its moment (f'_y - f_y) A_s e)
    rp.book(R"($C=(f^,_y-f_y)A_se-[f^,_yA^,_s(h_0-a_s)+\mu f_{ye}A^,_{se}h_0]$\\[9pt])");
    rp.book({R"(\indent$=()", F(fyc, 4, 0), "-", F(fy, 4, 0), R"()\times)", F(As0, 7, 1), R"(\times)",
             basis::Ffit(e, 7, 1), "-[", F(fyc, 4, 0), R"(\times)", F(As0, 7, 1), R"(\times()", I(h0, 4), "-",
             I(a, 3), ")+", basis::Ffactor(mu, 5, 3), R"(\times)", F(fye, 4, 0), R"(\times)", F(Ase, 7, 1),
             R"(\times)", I(h0, 4), "]=", basis::Ffit(kl.C, 14, 0), R"($\\[9pt])"});
  } else {
    rp.book({R"($C=-[f_yA_s(h_0-a_s)+\mu f_{ye}A^,_{se}h_0]=-[)", F(fy, 4, 0), R"(\times)",
             F(As0, 7, 1), R"(\times()", I(h0, 4), "-", I(a, 3), ")+", basis::Ffactor(mu, 5, 3), R"(\times)",
             F(fye, 4, 0), R"(\times)", F(Ase, 7, 1), R"(\times)", I(h0, 4), "]=", basis::Ffit(kl.C, 14, 0),
             R"($\\[9pt])"});
  }
  // The root (found in double: the discriminant's products can pass the
  // single range) to the book and the result file; false where none can be
  // worked with (the stop written). The large-eccentricity root, C < 0, is
  // positive, and a trial beyond the section (a deep zone, small
  // eccentricity) is printed in full; a small-eccentricity root of -1 and
  // below (bars far beyond h0, a near h) has no compression zone to stand
  // for.
  auto written_root = [&](float root_xi, bool trial) {
    if (std::isnan(root_xi)) {
      stop_as(rp, R"(相对受压区高度方程无实数解,\ 无法计算！)", "相对受压区高度方程无实数解, 无法计算！");
      return false;
    }
    if (!trial && !basis::prints(root_xi, 5, 3)) {
      stop(rp, basis::beyond_output("相对受压区高度ξ", root_xi));
      return false;
    }
    rp.book({R"($\xi=\frac{-B+\sqrt{B^2-4AC}}{2A}=)", basis::Ffit(root_xi, 5, 3), R"($\\[9pt])"});
    rp.result({" ξ=(-B+√{B^2-4A×C})/(2A)=", basis::Ffit(root_xi, 5, 3)});
    return true;
  };
  if (!written_root(br.xi, true)) return;
  const float xl = br.xi * f(h0);
  rp.book({R"(判断大、小偏压,\ $x=\xi h_0=)", basis::Ffit(br.xi, 5, 3), R"(\times)", I(h0, 4), "=", basis::Ffit(xl, 8, 1),
           large ? R"(mm\leq\xi_bh_0=)" : R"(mm>\xi_bh_0=)", basis::Fline(xib, 5, 3, static_cast<float>(h0), xbh0, 1), R"(\times)", I(h0, 4), "=",
           F(xbh0, 6, 1), large ? R"(mm$,\ 属于大偏压\\[9pt])" : R"(mm$,\ 属于小偏压\\[9pt])"});
  rp.result({" x=ξ×h0=", basis::Ffit(br.xi, 5, 3), "×", I(h0, 4), "=", basis::Ffit(xl, 8, 1), "mm"});
  rp.result({large ? " x≤ξb×h0=" : " x>ξb×h0=", basis::Fline(xib, 5, 3, static_cast<float>(h0), xbh0, 1), "×", I(h0, 4), "=", F(xbh0, 6, 1),
             large ? "mm, 属于大偏压" : "mm, 属于小偏压"});
  float xi = br.xi;
  Held held;  // the far steel's parts held at their strength in compression
  if (!large && apart) {
    // The small-eccentricity equations with the bars in compression at f'_y
    // (GB50010-2010 4.2.3): the far steel below yield, then each part held
    // at its strength in compression as xi passes its bound (6.2.8).
    const Coefficients ks = small_coefficients(e, held);
    rp.book(R"(按小偏心受压重新求$\xi$\\[9pt])");
    rp.result(" 按小偏心受压重新求ξ");
    rp.book({R"($B=e\alpha_1f_{cc}bh_0+\frac{e(f_yA_s+\mu f_{ye}A^,_{se})}{0.8-\xi_b}-\alpha_1f_{cc}bh_0^2=)",
             basis::Ffit(ks.B, 14, 0), R"($\\[9pt])"});
    rp.book(R"($C=e(f^,_yA^,_s+\mu f_{ye}A^,_{se})+\frac{0.8e(f_yA_s+\mu f_{ye}A^,_{se})}{\xi_b-0.8})"
            R"(-f^,_yA^,_s(h_0-a_s)-\mu f_{ye}A^,_{se}h_0$\\[9pt])");
    rp.book({R"(\indent$=)", basis::Ffit(ks.C, 18, 0), R"($\\[9pt])"});
    rp.result({" 小偏压方程系数：B=e×α1×Fcc×b×h0+e(Fy×As+μ×Fye×Ase)/(0.8-ξb)-α1×Fcc×b×h0^2=",
               basis::Ffit(ks.B, 14, 0), "N-mm"});
    rp.result({" 小偏压方程系数：C=e(F", kQ, "y×A", kQ, "s+μ×Fye×Ase)+0.8e(Fy×As+μ×Fye×Ase)/(ξb-0.8)-F", kQ, "y×A", kQ,
               "s×(h0-a", kQ, ")-μ×Fye×Ase×h0=", basis::Ffit(ks.C, 18, 0), "N-mm"});
    xi = root(ks);
    if (!written_root(xi, false)) return;
    for (int pass = 0; pass < 2; ++pass) {
      const Held next = held_at(xi);
      if (next.bars == held.bars && next.mesh == held.mesh) break;
      held = next;
      const Coefficients kh = small_coefficients(e, held);
      if (held.bars && !held.mesh) {
        // (the bars held, the mesh below yield: its force follows the
        // factor alone)
        rp.book({R"($\xi>0.8+\frac{f^,_y}{f_y}(0.8-\xi_b)=)", F(xi_bars, 5, 3),
                 R"($,\ 远侧纵筋应力取$\sigma_s=-f^,_y$(GB50010-2010第6.2.8条),\ 重新求$\xi$\\[9pt])"});
        rp.book({R"($B=e\alpha_1f_{cc}bh_0+\frac{e\mu f_{ye}A^,_{se}}{0.8-\xi_b}-\alpha_1f_{cc}bh_0^2=)",
                 basis::Ffit(kh.B, 14, 0), R"($\\[9pt])"});
        rp.book(R"($C=e(2f^,_yA^,_s+\mu f_{ye}A^,_{se})+\frac{0.8e\mu f_{ye}A^,_{se}}{\xi_b-0.8})"
                R"(-f^,_yA^,_s(h_0-a_s)-\mu f_{ye}A^,_{se}h_0$\\[9pt])");
        rp.book({R"(\indent$=)", basis::Ffit(kh.C, 18, 0), R"($\\[9pt])"});
        rp.result({" ξ>0.8+(F", kQ, "y/Fy)(0.8-ξb)=", F(xi_bars, 5, 3), ", 远侧纵筋应力取σs=-F", kQ, "y, 重新求ξ"});
        rp.result({" 方程系数：B=e×α1×Fcc×b×h0+e×μ×Fye×Ase/(0.8-ξb)-α1×Fcc×b×h0^2=", basis::Ffit(kh.B, 14, 0),
                   "N-mm"});
        rp.result({" 方程系数：C=e(2F", kQ, "y×A", kQ, "s+μ×Fye×Ase)+0.8e×μ×Fye×Ase/(ξb-0.8)-F", kQ, "y×A", kQ,
                   "s×(h0-a", kQ, ")-μ×Fye×Ase×h0=", basis::Ffit(kh.C, 18, 0), "N-mm"});
      } else {
        // (both held: B of the large eccentricity)
        rp.book({R"($\xi>1.6-\xi_b=)", F(xi_held, 5, 3),
                 R"($,\ 远侧纵筋与网片应力取$\sigma_s=-f^,_y$,\ $\sigma_{se}=-f^,_{ye}$(GB50010-2010第6.2.8条),\ )"
                 R"(重新求$\xi$\\[9pt])"});
        rp.book({R"($B=\alpha_1f_{cc}bh_0(e-h_0)=)", basis::Ffit(kh.B, 14, 0), R"($\\[9pt])"});
        rp.book({R"($C=2(f^,_yA^,_s+\mu f_{ye}A^,_{se})e-f^,_yA^,_s(h_0-a_s)-\mu f_{ye}A^,_{se}h_0=)",
                 basis::Ffit(kh.C, 18, 0), R"($\\[9pt])"});
        rp.result({" ξ>1.6-ξb=", F(xi_held, 5, 3), ", 远侧纵筋与网片应力取σs=-F", kQ, "y, σse=-F", kQ, "ye, 重新求ξ"});
        rp.result({" 方程系数：B=α1×Fcc×b×h0×(e-h0)=", basis::Ffit(kh.B, 14, 0), "N-mm"});
        rp.result({" 方程系数：C=2(F", kQ, "y×A", kQ, "s+μ×Fye×Ase)e-F", kQ, "y×A", kQ, "s×(h0-a", kQ,
                   ")-μ×Fye×Ase×h0=", basis::Ffit(kh.C, 18, 0), "N-mm"});
      }
      xi = root(kh);
      if (!written_root(xi, false)) return;
    }
  } else if (!large) {
    // The small-eccentricity equations (the far steel below yield).
    const Coefficients ks = coefficients(e, false);
    rp.book(R"(按小偏心受压重新求$\xi$\\[9pt])");
    rp.result(" 按小偏心受压重新求ξ");
    rp.book(R"($B=e\alpha_1f_{cc}bh_0+\frac{e(f_yA_s+\mu f_{ye}A^,_{se})}{0.8-\xi_b}-\alpha_1f_{cc}bh_0^2)"
            R"(=)");
    rp.book({basis::Ffit(ks.B, 14, 0), R"($\\[9pt])"});
    rp.book(R"($C=\frac{e\xi_b}{\xi_b-0.8}(f_yA_s+\mu f_{ye}A^,_{se})-f_yA_s(h_0-a_s)-\mu f_{ye}A^,_{se}h_0)"
            R"(=)");
    rp.book({basis::Ffit(ks.C, 18, 0), R"($\\[9pt])"});
    rp.result({" 小偏压方程系数：B=e×α1×Fcc×b×h0+e(Fy×As+μ×Fye×Ase)/(0.8-ξb)-α1×Fcc×b×h0^2=",
               basis::Ffit(ks.B, 14, 0), "N-mm"});
    rp.result({" 小偏压方程系数：C=eξb(Fy×As+μ×Fye×Ase)/(ξb-0.8)-Fy×As×(h0-a", kQ, ")-μ×Fye×Ase×h0=",
               basis::Ffit(ks.C, 18, 0), "N-mm"});
    xi = root(ks);
    if (!written_root(xi, false)) return;
    if (xi > xi_held) {
      const Coefficients kh = held_coefficients(e);
      rp.book({R"($\xi>1.6-\xi_b=)", F(xi_held, 5, 3),
               R"($,\ 远侧钢筋应力取$\sigma_s=-f^,_y$(GB50010-2010第6.2.8条),\ 重新求$\xi$\\[9pt])"});
      rp.book({R"($C=2(f_yA_s+\mu f_{ye}A^,_{se})e-f_yA_s(h_0-a_s)-\mu f_{ye}A^,_{se}h_0=)", basis::Ffit(kh.C, 18, 0),
               R"($\\[9pt])"});
      rp.result({" ξ>1.6-ξb=", F(xi_held, 5, 3), ", 远侧钢筋应力取σs=-F\"y, 重新求ξ"});
      rp.result({" 方程系数：C=2(Fy×As+μ×Fye×Ase)e-Fy×As×(h0-a", kQ, ")-μ×Fye×Ase×h0=", basis::Ffit(kh.C, 18, 0),
                 "N-mm"});
      xi = root(kh);
      if (!written_root(xi, false)) return;
    }
  }

  // 14. The capacity.
  std::string summary;
  // x < 2a': Nu = [fy As0 (h0 - a') + mu fye Ase (h - a')] / e',
  // e' = e - h0 + a' = ei - h/2 + a'.
  const float ep = e - f(h0) + f(a);
  float Nu = capacity(xi, e, large);
  if (below(xi, e, large)) {
    const float x = xi * f(h0);
    basis::flexure::write_below_twice_cover(rp, x, a);
    rp.book({R"(偏心距$e^,=e-h_0+a^,_s=)", basis::Ffit(e, 7, 1), "-", I(h0, 4), "+", I(a, 3), "=",
             basis::Ffit(ep, 7, 1), R"(mm$\\[9pt])"});
    rp.book(R"($N_u=\frac{f_yA_s(h_0-a^,_s)+\mu f_{ye}A_{se}(h-a^,_s)}{e^,}$\\[9pt])");
    rp.book({R"(\indent$=\frac{)", F(fy, 4, 0), R"(\times)", F(As0, 7, 1), R"(\times()", I(h0, 4), "-", I(a, 3),
             ")+", basis::Ffactor(mu, 5, 3), R"(\times)", F(fye, 4, 0), R"(\times)", F(Ase, 7, 1), R"(\times()", I(h, 4), "-",
             I(a, 3), ")}{", basis::Ffit(ep, 7, 1), "}=", basis::Ffit(Nu / 1000.0f, 9, 2), R"(kN$\\[9pt])"});
    rp.result({" e\"=e-h0+a\"=", basis::Ffit(ep, 7, 1), "mm, Nu=[Fy×As0×(h0-a\")+μ×Fye×Ase×(h-a\")]/e\"=",
               basis::Ffit(Nu / 1000.0f, 9, 2), "kN, 大偏心受压"});
    summary = line({basis::flexure::below_twice_cover_brief(x, a), ",Nu=", basis::Ffit(Nu / 1000.0f, 9, 2),
                    "kN, 大偏心受压"});
  } else if (apart && large) {
    // (the bars in compression at f'_y, in tension at f_y: their forces
    // stay in the force balance)
    rp.book(R"(代入CECS242-2016公式(5.5.5-1)得\\[9pt])");
    rp.book(R"($N_u=\alpha_1f_{cc}b\xi h_0+f^,_yA^,_s-f_yA_s$\\[9pt])");
    rp.book({R"(\indent$=)", F(a1, 4, 2), R"(\times)", basis::fcc_text(fcc), R"(\times)", I(b, 4), R"(\times)",
             basis::Fline(xi, 5, 3, a1 * fcc * b * h0 / 1000.0f, Nu / 1000.0f, 2), R"(\times)", I(h0, 4), "+",
             F(fyc, 4, 0), R"(\times)", F(As0, 7, 1), "-", F(fy, 4, 0), R"(\times)", F(As0, 7, 1), "=",
             basis::Ffit(Nu / 1000.0f, 9, 2), R"(kN$\\[9pt])"});
    rp.result({" Nu=α1×Fcc×b×ξ×h0+F", kQ, "y×A", kQ, "s-Fy×As=", basis::Ffit(Nu / 1000.0f, 9, 2), "kN, 大偏心受压"});
    summary = line({"Nu=", basis::Ffit(Nu / 1000.0f, 9, 2), "kN, 大偏心受压"});
  } else if (apart) {
    // The far steel's stresses at the depth taken (x = h where the zone
    // passes the section), each not below its strength in compression
    // (GB50010-2010 6.2.8), then the force balance (CECS242-2016 5.5.5).
    const bool whole = xi * f(h0) > f(h);
    const float xs = whole ? f(h) / f(h0) : xi;
    const float k = (xs - 0.8f) / (xib - 0.8f);
    const float sigma_s = std::max(k * fy, -fyc), sigma_se = std::max(k * fye, -fye);
    const bool bars_held = k * fy < -fyc, mesh_held = k * fye < -fye;
    const std::string factor_tex =
        whole ? line({R"(\frac{h/h_0-0.8}{\xi_b-0.8})"}) : line({R"(\frac{\xi-0.8}{\xi_b-0.8})"});
    const std::string factor_numbers =
        whole ? line({R"(\frac{)", I(h, 4), "/", I(h0, 4), "-0.8}{", F(xib, 5, 3), "-0.8}"})
              : line({R"(\frac{)", F(xi, 5, 3), "-0.8}{", F(xib, 5, 3), "-0.8}"});
    if (whole) rp.book({R"($x=\xi h_0>h$,\ 取$x=h=)", I(h, 4), R"(mm$,\ $N_u$取下面两式的较小值\\[9pt])"});
    rp.book({R"(远侧钢筋应力(GB50010-2010第6.2.8条):\ $\sigma_s=)",
             bars_held ? line({"-f^,_y=-", F(fyc, 4, 0)})
                       : line({factor_tex, "f_y=", factor_numbers, R"(\times)", F(fy, 4, 0), "=", basis::Ffit(sigma_s, 8, 1)}),
             R"(N/mm^2$\\[9pt])"});
    rp.book({R"(\indent$\sigma_{se}=)",
             mesh_held ? line({"-f^,_{ye}=-", F(fye, 4, 0)})
                       : line({factor_tex, "f_{ye}=", factor_numbers, R"(\times)", F(fye, 4, 0), "=",
                               basis::Ffit(sigma_se, 8, 1)}),
             R"(N/mm^2$\\[9pt])"});
    rp.result({" 远侧钢筋应力σs=", basis::Ffit(sigma_s, 8, 1), "N/mm^2, σse=", basis::Ffit(sigma_se, 8, 1), "N/mm^2"});
    // (a stress below zero substituted in brackets)
    auto stress = [](float v) { return v < 0.0f ? "(" + basis::Ffit(v, 8, 1) + ")" : basis::Ffit(v, 8, 1); };
    const std::string steel_numbers =
        line({"+", F(fyc, 4, 0), R"(\times)", F(As0, 7, 1), "+", basis::Ffactor(mu, 5, 3), R"(\times)", F(fye, 4, 0),
              R"(\times)", F(Ase, 7, 1), "-", stress(sigma_s), R"(\times)", F(As0, 7, 1), "-", basis::Ffactor(mu, 5, 3),
              R"(\times)", stress(sigma_se), R"(\times)", F(Ase, 7, 1)});
    if (whole) {
      const auto [N1, N2] = whole_section(e);
      rp.book(R"($N_1=\alpha_1f_{cc}bh+f^,_yA^,_s+\mu f_{ye}A^,_{se}-\sigma_sA_s-\mu\sigma_{se}A^,_{se}$\\[9pt])");
      // (the concrete's numbers, the steel's and the value each on a line of
      // its own, as N_u's below: the steel's numbers fill most of a line)
      rp.book({R"(\indent$=)", F(a1, 4, 2), R"(\times)", basis::fcc_text(fcc), R"(\times)", I(b, 4), R"(\times)",
               I(h, 4), R"($\\[9pt])"});
      rp.book({R"(\indent$)", steel_numbers, R"($\\[9pt])"});
      rp.book({R"(\indent$=)", basis::Ffit(N1 / 1000.0f, 12, 2), R"(kN$\\[9pt])"});
      rp.book(R"($N_2=\frac{\alpha_1f_{cc}bh(h_0-h/2)+f^,_yA^,_s(h_0-a_s)+\mu f_{ye}A^,_{se}h_0}{e}$\\[9pt])");
      rp.book({R"(\indent$=\frac{)", F(a1, 4, 2), R"(\times)", basis::fcc_text(fcc), R"(\times)", I(b, 4),
               R"(\times)", I(h, 4), R"(\times()", I(h0, 4), "-", I(h, 4), "/2)+", F(fyc, 4, 0), R"(\times)",
               F(As0, 7, 1), R"(\times()", I(h0, 4), "-", I(a, 3), ")+", basis::Ffactor(mu, 5, 3), R"(\times)",
               F(fye, 4, 0), R"(\times)", F(Ase, 7, 1), R"(\times)", I(h0, 4), "}{", basis::Ffit(e, 7, 1), "}=",
               basis::Ffit(N2 / 1000.0f, 12, 2), R"(kN$\\[9pt])"});
      rp.book({R"($N_u=\min(N_1,N_2)=\min()", basis::Ffit(N1 / 1000.0f, 12, 2), ",", basis::Ffit(N2 / 1000.0f, 12, 2),
               ")=", basis::Ffit(Nu / 1000.0f, 12, 2), R"(kN$\\[9pt])"});
      rp.result({" x=ξ×h0>h, 取x=h: N1=α1×Fcc×b×h+F", kQ, "y×A", kQ, "s+μ×Fye×Ase-σs×As-μ×σse×Ase=",
                 basis::Ffit(N1 / 1000.0f, 12, 2), "kN; N2=[α1×Fcc×b×h×(h0-h/2)+F", kQ, "y×A", kQ, "s×(h0-a", kQ,
                 ")+μ×Fye×Ase×h0]/e=", basis::Ffit(N2 / 1000.0f, 12, 2), "kN"});
    } else {
      rp.book(R"(代入CECS242-2016公式(5.5.5-1)，(5.5.5-9)，(5.5.5-10)得\\[9pt])");
      rp.book(R"($N_u=\alpha_1f_{cc}b\xi h_0+f^,_yA^,_s+\mu f_{ye}A^,_{se}-\sigma_sA_s-\mu\sigma_{se}A^,_{se}$\\[9pt])");
      rp.book({R"(\indent$=)", F(a1, 4, 2), R"(\times)", basis::fcc_text(fcc), R"(\times)", I(b, 4), R"(\times)",
               F(xi, 5, 3), R"(\times)", I(h0, 4), R"($\\[9pt])"});
      rp.book({R"(\indent$)", steel_numbers, R"($\\[9pt])"});
      rp.book({R"(\indent$=)", basis::Ffit(Nu / 1000.0f, 12, 2), R"(kN$\\[9pt])"});
      rp.result({" Nu=α1×Fcc×b×ξ×h0+F", kQ, "y×A", kQ, "s+μ×Fye×Ase-σs×As-μ×σse×Ase=", basis::Ffit(Nu / 1000.0f, 9, 2),
                 "kN"});
    }
    rp.result({" Nu=", basis::Ffit(Nu / 1000.0f, 9, 2), "kN, 小偏心受压"});
    summary = line({"Nu=", basis::Ffit(Nu / 1000.0f, 9, 2), "kN, 小偏心受压"});
  } else if (large) {
    rp.book(R"(代入CECS242-2016公式(5.5.5-1)得\\[9pt])");
    rp.book({R"($N_u=\alpha_1f_{cc}b\xi h_0=)", F(a1, 4, 2), R"(\times)", basis::fcc_text(fcc), R"(\times)",
             I(b, 4), R"(\times)", basis::Fline(xi, 5, 3, a1 * fcc * b * h0 / 1000.0f, Nu / 1000.0f, 2), R"(\times)", I(h0, 4),
             "=", basis::Ffit(Nu / 1000.0f, 9, 2),
             R"(kN$\\[9pt])"});
    rp.result({" Nu=α1×Fcc×b×ξ×h0=", basis::Ffit(Nu / 1000.0f, 9, 2), "kN, 大偏心受压"});
    summary = line({"Nu=", basis::Ffit(Nu / 1000.0f, 9, 2), "kN, 大偏心受压"});
  } else if (xi * f(h0) > f(h) || xi > xi_held) {
    // The far steel held at -f'y, or the zone held to h.
    if (xi * f(h0) > f(h)) {
      const auto [N1, N2] = whole_section(e);
      rp.book({R"($x=\xi h_0>h$,\ 取$x=h=)", I(h, 4), R"(mm$,\ $N_u$取下面两式的较小值\\[9pt])"});
      // N1, N2 and the smaller with their numbers (the whole section at x = h).
      rp.book(R"($N_1=\alpha_1f_{cc}bh+(f_yA_s+\mu f_{ye}A^,_{se})[1-\max(\frac{h/h_0-0.8}{\xi_b-0.8},-1)]$\\[9pt])");
      rp.book({R"(\indent$=)", F(a1, 4, 2), R"(\times)", basis::fcc_text(fcc), R"(\times)", I(b, 4), R"(\times)",
               I(h, 4), "+", basis::Ffit(steel, 12, 0), R"(\times[1-\max(\frac{)", I(h, 4), "/", I(h0, 4),
               "-0.8}{", F(xib, 5, 3), "-0.8},-1)]=", basis::Ffit(N1 / 1000.0f, 12, 2), R"(kN$\\[9pt])"});
      rp.book(R"($N_2=\frac{\alpha_1f_{cc}bh(h_0-h/2)+f_yA_s(h_0-a_s)+\mu f_{ye}A^,_{se}h_0}{e}$\\[9pt])");
      rp.book({R"(\indent$=\frac{)", F(a1, 4, 2), R"(\times)", basis::fcc_text(fcc), R"(\times)", I(b, 4),
               R"(\times)", I(h, 4), R"(\times()", I(h0, 4), "-", I(h, 4), "/2)+", F(fy, 4, 0), R"(\times)",
               F(As0, 7, 1), R"(\times()", I(h0, 4), "-", I(a, 3), ")+", basis::Ffactor(mu, 5, 3), R"(\times)", F(fye, 4, 0),
               R"(\times)", F(Ase, 7, 1), R"(\times)", I(h0, 4), "}{", basis::Ffit(e, 7, 1), "}=",
               basis::Ffit(N2 / 1000.0f, 12, 2), R"(kN$\\[9pt])"});
      rp.book({R"($N_u=\min(N_1,N_2)=\min()", basis::Ffit(N1 / 1000.0f, 12, 2), ",", basis::Ffit(N2 / 1000.0f, 12, 2),
               ")=", basis::Ffit(Nu / 1000.0f, 12, 2), R"(kN$\\[9pt])"});
      rp.result({" x=ξ×h0>h, 取x=h: N1=α1×Fcc×b×h+(Fy×As0+μ×Fye×Ase)[1-max((h/h0-0.8)/(ξb-0.8),-1)]=",
                 basis::Ffit(N1 / 1000.0f, 12, 2), "kN; N2=[α1×Fcc×b×h×(h0-h/2)+Fy×As0×(h0-a", kQ,
                 ")+μ×Fye×Ase×h0]/e=", basis::Ffit(N2 / 1000.0f, 12, 2), "kN"});
    } else {
      rp.book(R"(代入CECS242-2016公式(5.5.5-1),\ 远侧钢筋应力$\sigma_s=-f^,_y$得\\[9pt])");
      rp.book({R"($N_u=\alpha_1f_{cc}b\xi h_0+2(f_yA_s+\mu f_{ye}A^,_{se})=)", F(a1, 4, 2), R"(\times)",
               basis::fcc_text(fcc), R"(\times)", I(b, 4), R"(\times)", F(xi, 5, 3), R"(\times)", I(h0, 4),
               R"(+2\times)", basis::Ffit(steel, 12, 0), "=", basis::Ffit(Nu / 1000.0f, 12, 2), R"(kN$\\[9pt])"});
      rp.result({" Nu=α1×Fcc×b×ξ×h0+2(Fy×As0+μ×Fye×Ase)=", basis::Ffit(Nu / 1000.0f, 9, 2), "kN"});
    }
    rp.result({" Nu=", basis::Ffit(Nu / 1000.0f, 9, 2), "kN, 小偏心受压"});
    summary = line({"Nu=", basis::Ffit(Nu / 1000.0f, 9, 2), "kN, 小偏心受压"});
  } else {
    rp.book(R"(代入CECS242-2016公式(5.5.5-1)，(5.5.5-9)，(5.5.5-10)得\\[9pt])");
    rp.result({" Nu=α1×Fcc×b×ξ×h0+Fy×As0+μ×Fye×Ase-(Fy×As0+μ×Fye×Ase)(ξ-0.8)/(ξb-0.8)=",
               basis::Ffit(Nu / 1000.0f, 9, 2), "kN"});
    rp.book(R"($N_u=\alpha_1f_{cc}b\xi h_0+f_yA_s+\mu f_{ye}A^,_{se}-(f_yA_s+\mu f_{ye}A^,_{se}))"
            R"(\frac{\xi-0.8}{\xi_b-0.8}$\\[9pt])");
    rp.book({R"(\indent$=)", F(a1, 4, 2), R"(\times)", basis::fcc_text(fcc), R"(\times)", I(b, 4),
             R"(\times)", F(xi, 5, 3), R"(\times)", I(h0, 4), "+", F(fy, 4, 0), R"(\times)",
             F(As0, 7, 1), "+", basis::Ffactor(mu, 5, 3), R"(\times)", F(fye, 4, 0), R"(\times)", F(Ase, 7, 1),
             R"($\\[9pt])"});
    rp.book({R"(\indent$-()", basis::Ffit(steel, 12, 0), R"()\times\frac{)", F(xi, 5, 3), "-0.8}{",
             F(xib, 5, 3), R"(-0.8}$\\[9pt])"});
    rp.book({R"(\indent$=)", basis::Ffit(Nu / 1000.0f, 12, 2), R"(kN$\\[9pt])"});
    rp.result({" Nu=", basis::Ffit(Nu / 1000.0f, 9, 2), "kN, 小偏心受压"});
    summary = line({"Nu=", basis::Ffit(Nu / 1000.0f, 9, 2), "kN, 小偏心受压"});
  }

  // An axial ratio above 0.9 asked for the effect (GB50010-2010 6.2.3), at a
  // capacity that falls below it with the effect: every force up to 0.9 fc b
  // h is carried without the effect (the capacity without it is above), so
  // the column carries 0.9 fc b h (basis::capacity_by_axial_ratio).
  const double ninety = basis::axial_ratio_limit_force(fc, static_cast<double>(f(b)) * f(h));
  if (effect == OwnEffect::ByAxialRatio &&
      basis::capacity_by_axial_ratio(plain, Nu, ninety) == basis::RatioCapacity::Held) {
    static constexpr basis::AxialRatioNames kNames{
        .strength = "f_c", .area = "bh", .strength_text = "Fc", .area_text = "b×h"};
    basis::write_capacity_held_at_axial_ratio(rp, kNames, plain, Nu, ninety);
    Nu = static_cast<float>(ninety);
    summary = line({"Nu=0.9fcbh=", basis::Ffit(Nu / 1000.0f, 9, 2), "kN"});
  }

  // 15. GB50010-2010 6.2.17: the axial capacity perpendicular to the bending
  // plane; the smaller governs.
  const HpflPerpendicular perp{.fc = fc, .fy = fy, .fye = fye, .mu = mu, .As0 = As0, .Ase = Ase, .sigma_r = sr};
  const HpflPerpendicularCapacity pc = hpfl_perpendicular(rp, in, perp);
  write_hpfl_perpendicular(rp, in, perp, pc);
  const float Nperp = pc.axial.Nu;
  basis::across_capped(rp, Nperp, Nu);
  if (Nperp < Nu) summary = line({"Nu=Nu⊥=", basis::Ffit(Nperp / 1000.0f, 9, 2), "kN, 垂直于弯矩作用平面控制"});
  finish(rp, summary);
}

}  // namespace qov::wire_mortar
