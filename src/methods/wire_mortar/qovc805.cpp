// Type 805: HPFL eccentric column, a design (CECS242-2016 5.5).
//   Existing column Mu0 under N (GB50010-2010 6.2.17); no strengthening
//   when Mu0 >= Mm.
//   Stress level of the first loading beta = Nok / N1k, N1k = 0.9 phi
//   (fck b h + fyk (As + A's)); mu by (5.5.1).
//   Symmetric mesh: large eccentricity when x = N / (alpha1 fc b) < xi_b h0,
//   then A'se = (N e - N h0 + N^2/(2B) - C) / (mu f'ye h0), C = f'y A's
//   (h0 - a'); otherwise the transverse mesh from the confined strength
//   fcc = A^2 / (2B (A h0 + C)) (5.5.5) and the lateral pressure
//   sigma_r = Ke psi0 fye / h As1/sh (5.5.4-1): As1/sh = (fcc - fc) / (4 mu k).
#include "methods/wire_mortar/qovc805.h"

#include <algorithm>
#include <cmath>

#include "basis/flexure_branches.h"
#include "basis/flexure_lines.h"
#include "basis/materials.h"
#include "basis/output_limits.h"
#include "basis/perpendicular_axial.h"
#include "basis/rcenm.h"
#include "basis/second_order.h"
#include "basis/seismic.h"
#include "basis/seismic_section.h"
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

float f(int v) { return static_cast<float>(v); }

// mu = 0: the layer's strength cannot be used, so no mesh can be found.
// A stop whose book line `tex` states the reason in math where it needs it.
void stop_as(Report& rp, const char* tex, const char* reason) {
  rp.book(std::string(tex) + R"(\\[9pt])");
  rp.result(std::string(" ") + reason);
  finish(rp, reason);
}

void no_usable_layer(Report& rp) {
  const char* why = "μ=0, 加固层材料强度不能利用, 不能用此法加固！";
  rp.book(R"($\mu=0$,\ 加固层材料强度不能利用,\ 不能用此法加固！\\[9pt])");
  rp.result(std::string(" ") + why);
  finish(rp, why);
}

// e = ei + h/2 - a (GB50010-2010 6.2.4, 6.2.17) about the existing
// section's bars, ei = Cm eta_ns e0 + ea with the member's own second-order
// effect (KZY 1), Cm eta_ns not below 1. The second-order steps take the
// existing section b x h (h0 = h - a, i = 0.289 h), the section whose
// equilibrium the design writes (the mortar layer is not counted in it):
// one section for the test of 6.2.3, eta_ns and e. N in newtons; "" or the
// stop written.
std::string eccentricity(Report& rp, const HpflColumnInput& in, float e0, float ratio, float fc, float N,
                         float& e, const char* fc_name, const char* fc_text) {
  const int a = in.IA, h = in.IH;
  const float ea = basis::additional_eccentricity(f(h));
  const float half = f(h) / 2.0f - f(a);
  if (in.KZY != 1) {
    e = e0 + ea + half;
    rp.result({" e=e0+ea+(h)/2-a=", basis::Ffit(e0, 6, 1), "+", F(ea, 6, 1), "+", I(h, 4), "/2-", I(a, 4), "=",
               basis::Ffit(e, 7, 1), "mm"});
    rp.book({R"(偏心距$e=e_0+e_a+\frac{h}{2}-a_s=)", basis::Ffit(e0, 6, 1), "+", F(ea, 6, 1), R"(+\frac{)",
             I(h, 4), "}{2}-", I(a, 4), "=", basis::Ffit(e, 7, 1), R"(mm$\\[9pt])"});
    return "";
  }
  basis::SecondOrder so;
  const basis::SecondOrderActions x{.N = N, .e0 = e0, .ratio = ratio, .fc = fc, .lc = f(in.LH0), .counts = 1,
                                    .order = basis::EtaProduct::FactorFirst};
  // (zeta_c = 0.5 fc A / N at the strength the coefficient line names: the
  // older code's f_cm in A- and B-class appraisal)
  basis::SecondOrderMethod method = hpfl_second_order_method();
  method.strength = fc_name, method.strength_text = fc_text;
  if (std::string stop = basis::write_second_order(rp, method, basis::rectangle_section(a, in.IB, h),
                                                   x, 0, so);
      !stop.empty())
    return stop;
  e = so.ei + half;
  rp.result({" e=ei+(h)/2-a=", basis::Ffit(so.ei, 7, 1), "+", I(h, 4), "/2-", I(a, 4), "=", basis::Ffit(e, 7, 1),
             "mm"});
  rp.book({R"(偏心距$e=e_i+\frac{h}{2}-a_s=)", basis::Ffit(so.ei, 7, 1), R"(+\frac{)", I(h, 4), "}{2}-", I(a, 4),
           "=", basis::Ffit(e, 7, 1), R"(mm$\\[9pt])"});
  return "";
}

}  // namespace

void QOVC805(Report& rp, const std::string& NAME, HpflColumnInput& in) {
  const int a = in.IA, b = in.IB, h = in.IH, r = in.IRS, t = in.IT, lc = in.LH0;
  const int h0 = h - a;
  const float As0 = in.AS0, Nok = in.ASB;
  float Mm = in.E0, Mn = in.XM1, N = in.ZL;  // kN*m, kN; seismic: times gamma_Ra (step 3)
  const bool seismic = in.KDZ == 1, older = basis::older_code_concrete(in.KDZ, in.LABC);
  const float fcu = f(in.IC0);

  // 1. Materials; book head and the section figure.
  int year = 0, month = 0, day = 0;
  WinDate(year, month, day);
  float fc = basis::GETFC(rp, fcu);
  const float fck = basis::GETFCK(rp, fcu);
  if (older) fc = basis::GETFCMA(rp, fcu);
  // Every line that substitutes the existing concrete's strength names it as
  // the coefficients do: the older code's flexural strength f_cm in A- and
  // B-class seismic appraisal (GB50023-2009 appendix E), else f_c.
  const char* fc_name = older ? "f_{cm}" : "f_c";
  const char* fc_text = older ? "Fcm" : "Fc";  // and in the result file
  // The checks across the bending plane (the existing column's, GB50010-2010
  // 6.2.17, and the strengthened one's by CECS242-2016 5.5.2-1) are axial:
  // in A- and B-class appraisal they take the older code's axial fca (f_{ca},
  // Fca, stated before each), not the flexural fcm; else the f_c above, under
  // the names its lines give it (f_c, Fc).
  const basis::ExistingConcrete across =
      older ? basis::older_axial(basis::GETFCA(rp, fcu)) : basis::ExistingConcrete{fc, "f_c", "Fc"};
  const float xib = basis::CKMAX(fcu, in.IS0);
  const HpflConcrete k = hpfl_concrete(in.IC0);
  book::TEXHEAD2(rp, year, month, day, 805, book::Standards::Mortar, NAME,
                 "水泥复合砂浆钢筋网加固(HPFL)偏压柱正截面承载力设计");
  book::TEXZDCFIG(rp, b, h, b + 2 * t, h + 2 * t, 0);
  const float fy = basis::GETFY(in.IS0);
  // f'_y of the existing bars in compression (GB50010-2010 4.2.3: 400 for
  // grade 500), apart from f_y of the bars in tension
  const float fyc = basis::GETFYC(in.IS0);
  const bool apart = fyc != fy;
  const float fye = basis::GETFY(in.ISS);

  // 2. Input.
  book_hpfl_column(rp, in, line({R"(\>纵筋强度等级：\ )", basis::bar_grade_name(in.IS0), R"(\\)"}),
                   R"(\>纵向钢筋截面积：\ $A_s=A^,_s=)");
  rp.book(R"(2、加固信息\\)");
  rp.book(R"(\begin{tabbing})");
  rp.book(grade_line(R"(\hspace{4em}\=\ 钢筋网片钢筋强度等级：  \ )", in.ISS));
  rp.book({R"(\>加固前（卸载后）轴力标准值：  \ $N_{0k}=)", F(Nok, 9, 1), R"(kN$\\)"});
  rp.book(radius_line(r));
  rp.book(deflection_line(in.KZY));
  rp.book(mortar_line(t));
  rp.book(R"(\end{tabbing})");
  rp.book(R"(3、荷载和地震设防信息\\)");
  rp.book(R"(\begin{tabbing})");
  rp.book({R"(\hspace{4em}作用压力设计值：  \ $N=)", F(N, 7, 2), R"(kN$\\)"});
  rp.book({R"(\hspace{4em}作用弯矩设计值：  \ $M_m=)", F(Mm, 7, 2), R"(kN\bullet m$\\)"});
  rp.book({R"(\hspace{4em}作用弯矩设计值：  \ $M_n=)", basis::Ffit(Mn, 7, 2), R"(kN\bullet m$\\)"});
  rp.book(R"(\end{tabbing})");

  // 3. Seismic adjustment factor.
  float gra = 1.0f;
  // (the ratio, an axial quantity, at the older code's axial fca in A and
  // B, stated; else at f_c)
  const basis::RatioStrength axial = basis::axial_ratio_strength(rp, older, across.fc, fc, fc_name, fc_text);
  // (the existing concrete stated before the ratio, as the older code's fca
  // is; over the section b h: A is the transition variable of the small
  // eccentricity below)
  if (seismic && !older)
    rp.book({R"(轴压比取混凝土轴心抗压强度$)", fc_name, "=", basis::Fstr(fc, 4, 1), R"(N/mm^2$\\[9pt])"});
  basis::DEFGRA(rp, in.KDZ, in.LABC, f(b), f(h), axial.fc, N, gra, axial.tex, "bh");
  if (no_depth(rp, h, a)) return;
  // A corner radius past half the smaller side leaves no section to round
  // (the confined core and the jacket's corners take r).
  if (!basis::corner_radius_fits(b, h, r)) {
    stop(rp, basis::corner_radius_past_half(r));
    return;
  }
  if (seismic) {
    // gamma_Ra S <= R (GB50011-2010 5.4.2): N and the moments times gamma_Ra
    // together; the existing column and the mesh follow the static formulas.
    // (the entered actions stated before gamma_Ra takes them)
    rp.result({" 轴压力N=", F(N, 9, 2), "kN, Mm=", F(Mm, 9, 2), "kN·m, Mn=", basis::Ffit(Mn, 9, 2), "kN·m"});
    const basis::SectionActions s = basis::apply_seismic_section_rule(rp, gra, {N, Mm, Mn});
    N = s.N, Mm = s.Mm, Mn = s.Mn;
    in.ZL = N, in.E0 = Mm, in.XM1 = Mn;
  }

  // 4. Coefficients.
  rp.book(R"(五、计算系数\\)");
  rp.book({older ? R"(\hspace{2em}1、混凝土弯曲抗压强度$f_{cm}=)"
                 : R"(\hspace{2em}1、混凝土抗压强度$f_{c}=)",
           basis::Fstr(fc, 4, 1), R"(N/mm^2$\\)"});
  // (the result file's lines name it Fcm: its value, as the book's)
  if (older) rp.result({" 混凝土弯曲抗压强度Fcm=", basis::Fstr(fc, 4, 1), "N/mm^2"});
  rp.book({apart ? R"(\hspace{2em}2、原钢筋抗拉强度$f_y=)" : R"(\hspace{2em}2、原钢筋抗拉、压强度$f_y=)", F(fy, 4, 0),
           apart ? R"(N/mm^2$,\ 抗压强度$f^,_y=)" : R"(N/mm^2$,\ $f^,_y=)", F(fyc, 4, 0), R"(N/mm^2$\\)"});
  rp.book({R"(\hspace{3.5em}钢筋网片筋抗拉、压强度$f^,_{ye}=)", F(fye, 4, 0), R"(N/mm^2$\\)"});
  // The section's and the layer's factors the formulas below substitute
  // (GB50010-2010 6.2.6, 6.2.7; CECS242-2016 5.5.2, 5.5.4), and the bars and
  // cover of the compression face under their own names.
  rp.book({R"(\hspace{2em}3、$\alpha_1=)", F(k.alpha1, 4, 2), R"($,\ $\beta_1=)", F(k.beta1, 4, 2), R"($,\ $\xi_b=)",
           F(xib, 5, 3), R"($,\ $k=0.3$,\ $\psi_0=)", F(k.psi0, 4, 2), R"($,\ $A^,_s=)", F(As0, 7, 1), R"(mm^2$,\ $a^,_s=)",
           I(a, 3), R"(mm$\\)"});
  // (the existing section the check across the bending plane substitutes,
  // under its name there: A alone is the small eccentricity's variable)
  rp.book({R"(\hspace{2em}4、原柱截面面积$A_{c0}=bh=)", basis::Ifit(static_cast<long long>(b) * h, 7), R"(mm^2$\\)"});
  rp.result({" α1=", F(k.alpha1, 4, 2), "; ", fc_text, "=", basis::Fstr(fc, 4, 1), "N/mm^2"});
  rp.book(R"(六、计算\\)");

  // 5./6. The existing column.
  rp.book(R"(一、计算原柱压弯承载力\\[9pt])");
  float e0 = 1000.0f * Mm / N, Mu0 = 0;
  const float rm = Mn / Mm;
  int flag = 0;
  // (the existing column's capacity at N under names of its own: its e_0,
  // e_i, e, x and moment M, apart from the action's e_0, M and the
  // strengthened column's e_i, e and x below)
  static const basis::SymbolNames kExisting{
      {{"e_0", "e_{0u}"}, {"e_i", "e_{iu}"}, {"e^,", "e^,_u"}, {"e", "e_u"}, {"x", "x_u"},
       {"\\gamma_{Ra}M", "\\gamma_{Ra}M"}, {"M", "M_u"}, {"\\zeta_c", "\\zeta_{cu}"}},
      {{"e0", "e0u"}, {"ei", "eiu"}, {"e", "eu"}, {"x", "xu"}, {"0.5x", "0.5xu"}, {"M", "Mu"}, {"ζc", "ζcu"}}};
  basis::RCENM(rp, a, b, h, in.IC0, in.IS0, in.KDZ, As0, As0, e0, N, in.LABC, lc, rm, flag, Mu0, basis::BarNames::plain,
               kExisting, gra);
  // "不必加固" only where the existing column carries N across the bending
  // plane as well (GB50010-2010 6.2.17): else the mesh is designed, the
  // plane across asking it (step 18).
  const bool in_plane = Mu0 / 1.0e6f >= Mm;
  basis::PerpendicularColumn existing =
      basis::seismic_load(basis::existing_across_column(b, h, lc, in.IC0, fy, across), seismic);
  existing.plain_bars = true;  // (the bars A'_s at f'_y, as this book names them)
  if (in_plane && !basis::existing_carries_across(rp, existing, 2.0 * As0, 1000.0 * N)) {
    basis::write_in_plane_only(rp, Mu0 / 1.0e6f, Mm, {.fit_book = true});
  } else if (in_plane) {
    rp.book({R"(原柱压弯承载力$M_{u0}=)", basis::Ffit(Mu0 / 1.0e6f, 7, 2), R"(kN\bullet m\geq M=)", F(Mm, 12, 2),
             R"(kN\bullet m,$不必加固！\\)"});
    rp.result({" 原柱压弯承载力Mu0=", F(Mu0 / 1.0e6f, 12, 2), "kN·m≥M=", F(Mm, 12, 2),
               "kN·m,不必加固！"});
    finish(rp, line({"Mu0=", F(Mu0 / 1.0e6f, 12, 2), "kN·m≥M=", F(Mm, 12, 2), "kN·m,不必加固！"}));
    return;
  } else {
    basis::write_in_plane_short(rp, Mu0 / 1.0e6f, Mm, {.fit_book = true});
  }
  rp.book(R"(二、柱压弯承载力加固设计\\[9pt])");

  // 8./9. Stress level of the first loading and mu.
  rp.result({" 既有混凝土C", I(in.IC0, 2), "; Fy0=", F(fy, 4, 0), "MPa; Lo=", I(lc, 7), "mm"});
  rp.result({" 既有纵向钢筋面积As0=A’s0=", F(As0, 8, 1), "mm^2, 轴压力Nok=", F(Nok, 9, 2), "kN, N=",
             F(N, 7, 2), "kN, M=", F(Mm, 11, 2), "kN·m"});
  const float mu = hpfl_stress_level(rp, in, hpfl_column_type(805), fck);

  // GB50010-2010 6.2.17 with CECS242-2016 5.5.2-1: across the bending plane
  // the strengthened column carries at most 1.3 N'1, N'1 of the existing
  // column alone: above it no mesh answers N, so the method is refused
  // before any mesh is sized (the perpendicular check of step 18 writes its
  // lines where the design goes on).
  {
    MemoryReport quiet;
    const HpflPerpendicular bare{.fc = across.fc, .fy = fy, .fye = fye, .mu = mu, .As0 = As0, .Ase = 0.0f,
                                 .sigma_r = 0.0f, .fc_tex = across.tex};
    const HpflPerpendicularCapacity cap = hpfl_perpendicular(quiet, in, bare);
    if (cap.beyond_cap(1000.0f * N)) {
      basis::write_older_axial_concrete(rp, across);
      const char* const why = "N>1.3N'1, 垂直于弯矩作用平面承载力不足, 不能用此法加固！";
      // the cap with its numbers, N'1 of the existing column alone
      const std::string n1 = basis::Ffit(cap.N1p / 1000.0f, 9, 2), n13 = basis::Ffit(1.3f * cap.N1p / 1000.0f, 9, 2);
      rp.book({R"($1.3N^,_1=1.3\times)", n1, "=", n13, R"(kN$\\[9pt])"});
      rp.result({" 1.3N\"1=1.3×", n1, "=", n13, "kN"});
      rp.book({R"($N_{u\perp}<N=)", F(N, 9, 2), R"(kN$,\ $N>1.3N^,_1$,\ 垂直于弯矩作用平面承载力不足,\ 不能用此法加固！\\[9pt])"});
      rp.result(std::string(" ") + why);
      finish(rp, why);
      return;
    }
  }

  // 10. Large eccentricity assumed: x from N = alpha1 fcc b x with fcc = fc.
  const char* assume = "对称配纵向网筋，而且原柱纵筋也对称，先假定为大偏压柱。";
  rp.result(std::string(" ") + assume);
  rp.book(std::string(assume) + R"(\\[9pt])");
  // (where f'_y differs from f_y, grade 500, f'_y A'_s - f_y A_s stays in
  // the force: the concrete's N_c = N - f'_y A'_s + f_y A_s)
  rp.book(apart ? R"($N=\alpha_1f_{cc}bx+f^,_yA^,_s-f_yA_s$\\[9pt])" : R"($N=\alpha_1f_{cc}bx$\\[9pt])");
  rp.book(R"($Ne=\alpha_1f_{cc}bx(h_0-x/2)+f^,_yA^,_s(h_0-a^,_s)+\mu f^,_{ye}A^,_{se}h_0$\\[9pt])");
  // (A: N in newtons, as the lines below take it; the depth is written
  // N/(alpha1 fc b): the book's A and B are the transition variables of the
  // small eccentricity)
  const float A = 1000.0f * N;
  const float B = k.alpha1 * fc * f(b);
  rp.book({R"(式中$f_{cc}$取$)", fc_name, R"($,\ $B=\alpha_1)", fc_name, R"(b=)", F(k.alpha1, 4, 2), R"(\times)",
           basis::Fstr(fc, 4, 1), R"(\times)", I(b, 4), "=", F(B, 13, 0), R"(N/mm$\\[9pt])"});
  const float Nc = apart ? A - (fyc - fy) * As0 : A;
  const char* const nc_tex = apart ? "N_c" : "N";
  const char* const nc_text = apart ? "Nc" : "N";
  if (apart) {
    rp.book({R"(受压区混凝土合力$N_c=N-f^,_yA^,_s+f_yA_s=)", F(A, 9, 0), "-", F(fyc, 4, 0), R"(\times)", F(As0, 7, 1), "+",
             F(fy, 4, 0), R"(\times)", F(As0, 7, 1), "=", F(Nc, 9, 0), R"(N$\\[9pt])"});
    rp.result({" 受压区混凝土合力Nc=N-F\"y×A\"s+Fy×As=", F(Nc, 9, 0), "N"});
  }
  const float x = Nc / B;
  rp.book({R"(柱截面受压区高度$x=\frac{)", nc_tex, R"(}{\alpha_1)", fc_name, R"(b}=\frac{)", F(Nc, 9, 0), "}{", F(B, 13, 0),
           "}=", F(x, 9, 2), R"(mm$\\[9pt])"});
  rp.result({" 柱截面受压区高度x=", nc_text, "/(α1×", fc_text, "×b)=", F(Nc, 9, 0), "/", F(B, 13, 0), "=", F(x, 9, 2),
             "mm"});
  const float xbh0 = xib * f(h0);
  const bool large = x < xbh0;
  if (large) {
    rp.book({R"($x\le \xi_bh_0=)", basis::Fline(xib, 5, 3, static_cast<float>(h0), xbh0, 1), R"(\times)", I(h0, 4), "=", F(xbh0, 8, 1),
             R"(mm$,\ 是大偏心受压\\[9pt])"});
    rp.result({" x≤ξb×h0=", basis::Fline(xib, 5, 3, static_cast<float>(h0), xbh0, 1), "×", I(h0, 4), "=", F(xbh0, 8, 1), "mm, 是大偏心受压"});
  } else {
    rp.book({R"($x> \xi_bh_0=)", basis::Fline(xib, 5, 3, static_cast<float>(h0), xbh0, 1), R"(\times)", I(h0, 4), "=", F(xbh0, 8, 1),
             R"(mm$,\ 是小偏心受压\\[9pt])"});
    rp.result({" x>ξb×h0=", basis::Fline(xib, 5, 3, static_cast<float>(h0), xbh0, 1), "×", I(h0, 4), "=", F(xbh0, 8, 1), "mm, 是小偏心受压"});
  }

  // 11. Eccentricity. The member's own second-order effect where GB50010-2010
  // 6.2.3 asks for it (RCENM's test: Mn/Mm, the axial-load ratio and lc/i),
  // whether the box asks for it or not; a box ticked where the clause lets
  // it go adds nothing.
  const bool consider = flag == 1;
  if (consider && in.KZY != 1) write_own_effect_required(rp);
  in.KZY = consider ? 1 : 0;
  float e = 0;
  // (the action's eccentricity e_0 = M_m/N, apart from the existing
  // column's e_0u above)
  rp.book({R"($e_0=\frac{M_m}{N}=\frac{)", F(Mm, 7, 2), R"(\times10^6}{)", F(A, 9, 0), "}=", basis::Ffit(1000.0f * Mm / N, 7, 1),
           R"(mm$\\[9pt])"});
  rp.result({" e0=Mm/N=", basis::Ffit(1000.0f * Mm / N, 7, 1), "mm"});
  if (std::string stop = eccentricity(rp, in, 1000.0f * Mm / N, rm, fc, A, e, fc_name, fc_text); !stop.empty()) {
    finish(rp, stop);
    return;
  }

  // 12. Large eccentricity: the longitudinal mesh of one side from the two
  // equations with the concrete at alpha1 fcc b (fcc = fc, or the confined
  // strength the transverse mesh gives), x = N / (alpha1 fcc b). Writes its
  // records; false where no mesh can be found (the stop written).
  //   x < 2a' (GB50010-2010 6.2.17 with 6.2.14, the branch the large
  //   eccentricity of CECS242-2016 5.5 follows): the compression bars do not
  //   yield; moments about them, e' = e - h0 + a' = ei - h/2 + a', the bars at
  //   h0 and the tension mesh at the face h:
  //     A'se = [N e' - fy As0 (h0 - a')] / [mu fye (h - a')].
  //   Otherwise A'se = (N e - N h0 + N^2/(2B) - C) / (mu fye h0), C = f'y A's
  //   (h0 - a').
  struct Longitudinal {
    float Ase = 0;      // <= 0: none by calculation, detailing
    std::string depth;  // the brief of x < 2a', "" otherwise
  };
  auto longitudinal = [&](float B, float x, Longitudinal& out) {
    if (basis::branches::below_twice_cover(x, a, As0)) {
      basis::flexure::write_below_twice_cover(rp, x, a);
      const float ep = e - f(h0) + f(a);
      rp.book({R"(偏心距$e^,=e-h_0+a^,_s=)", basis::Ffit(e, 7, 1), "-", I(h0, 4), "+", I(a, 3), "=",
               basis::Ffit(ep, 7, 1), R"(mm$\\[9pt])"});
      rp.result({" e\"=e-h0+a\"=", basis::Ffit(ep, 7, 1), "mm"});
      if (mu <= 0.0f) {
        no_usable_layer(rp);
        return false;
      }
      out.Ase = static_cast<float>(basis::branches::area_about_compression_bars(
          static_cast<double>(A) * ep, {{static_cast<double>(fy) * As0, static_cast<double>(h0)}},
          static_cast<double>(mu) * fye, h, a));
      rp.book(R"($A^,_{se}=\frac{Ne^,-f_yA_s(h_0-a^,_s)}{\mu f_{ye}(h-a^,_s)}$\\[9pt])");
      rp.book({R"($=\frac{)", F(A, 9, 0), R"(\times)", basis::Ffit(ep, 7, 1), "-", F(fy, 4, 0), R"(\times)",
               F(As0, 7, 1), R"(\times()", I(h0, 4), "-", I(a, 3), ")}{", basis::Ffactor(mu, 4, 2), R"(\times)", F(fye, 4, 0),
               R"(\times()", I(h, 4), "-", I(a, 3), ")}=", basis::Ffit(out.Ase, 9, 1), R"(mm^2$\\[9pt])"});
      out.depth = basis::flexure::below_twice_cover_brief(x, a);
      if (!(out.Ase > 0.0f)) {
        rp.book(R"($A^,_{se}\leq0$,\ 计算不需要纵向网筋，按构造配置。\\[9pt])");
        out.Ase = 0.0f;
      }
      return true;
    }
    const float C = fyc * As0 * f(h0 - a);
    rp.book(R"(中间变量$C=f^,_yA^,_s(h_0-a^,_s)$\\[9pt])");
    rp.book({"$=", F(fyc, 4, 0), R"(\times)", F(As0, 7, 1), R"(\times()", I(h0, 4), "-", I(a, 3),
             ")=", basis::Ffit(C, 12, 0), R"(N\bullet mm$\\[9pt])"});
    rp.book(R"(柱一侧所需加固层纵向网筋截面积：\\[9pt])");
    rp.book(apart ? R"($A^,_{se}=\frac{Ne-N_ch_0+N_c^2/(2B)-C}{\mu f^,_{ye}h_0}$\\[9pt])"
                  : R"($A^,_{se}=\frac{Ne-Nh_0+N^2/(2B)-C}{\mu f^,_{ye}h_0}$\\[9pt])");
    const float top = A * e - Nc * f(h0) + Nc * Nc / (2.0f * B) - C;
    if (!(top > 0)) {
      // Bars and concrete carry the moment: no mesh by calculation.
      rp.book({apart ? R"($Ne-N_ch_0+N_c^2/(2B)-C=)" : R"($Ne-Nh_0+N^2/(2B)-C=)", F(top, 14, 0),
               R"(\leq0$,\ 计算不需要纵向网筋，按构造配置。\\[9pt])"});
      out.Ase = 0.0f;
      return true;
    }
    if (mu <= 0.0f) {
      no_usable_layer(rp);
      return false;
    }
    out.Ase = top / (mu * fye * f(h0));
    // (e and B to the places the area, a difference of moments some hundred
    // times larger, needs)
    const double over = static_cast<double>(mu) * fye * f(h0);
    rp.book({R"($=\frac{)", F(A, 9, 0), R"(\times)", basis::Fline(e, 7, 1, A / over, out.Ase, 1), "-",
             F(Nc, 9, 0), R"(\times)", I(h0, 4), "+", F(Nc, 9, 0), R"(^2/(2\times)",
             basis::Fline(B, 13, 0, static_cast<double>(Nc) * Nc / (2.0 * B * B) / over, out.Ase, 1), ")-", basis::Ffit(C, 12, 0), "}{",
             basis::Ffactor(mu, 4, 2), R"(\times)", F(fye, 4, 0), R"(\times)", I(h0, 4), "}=", basis::Ffit(out.Ase, 9, 1),
             R"(mm^2$\\[9pt])"});
    return true;
  };

  Longitudinal lon;
  float need = 0.0f;      // As1/sh the design relies on, mm2/mm
  float sigma_r = 0.0f;   // its lateral pressure, N/mm2
  bool tension_side = large;  // the branch the design's strength decides
  if (large) {
    if (!longitudinal(B, x, lon)) return;
  } else {
    // 13. Small eccentricity: the net and the effectively confined section.
    // The concrete between the bars of the section A_c (step 4) is confined.
    const HpflConfinedAreas areas = hpfl_confined_areas(b, h, r, As0);
    const float Ac = areas.between;
    if (!(Ac > 0)) {
      stop_as(rp, R"(原柱截面面积扣除纵筋后$A_c-(A_s+A^,_s)\leq0$,\ 无法计算！)",
              "原柱截面面积扣除纵筋后Ac-(As+A's)≤0, 无法计算！");
      return;
    }
    rp.book(R"(2、混凝土有效约束面积\\[9pt])");
    rp.book(R"(按照CECS242-2016公式(5.5.3-3)得\\[9pt])");
    // A section far wider than deep (or the reverse) leaves no effectively
    // confined core: Ke = 0 (a negative Ke would lower fc).
    write_hpfl_confined_area(rp, in.IB, in.IH, in.IRS, areas, kHpflEccentricConfinement805);

    // 14. Depth of the compression zone, the far bars at sigma_s by beta1.
    const float d = k.beta1 - xib;
    // N = alpha1 fc b x + f'y A's - sigma_s As (GB50010-2010 6.2.17-1,
    // 6.2.8), As = A's: A1 = N + beta1/(beta1-xi_b) fy As - f'y A's
    const float A1 = apart ? A + k.beta1 / d * fy * As0 - fyc * As0 : A + (k.beta1 / d - 1.0f) * fy * As0;
    const float A2 = -fy * As0 / (d * f(h0));
    const float Bs = k.alpha1 * f(b);
    const float C = fyc * As0 * f(h0 - a) - A * e;
    // (the small eccentricity's transition variables and depth, worked anew
    // after the large eccentricity assumed above)
    rp.book(R"(按小偏心受压重新计算受压区高度：\\[9pt])");
    rp.result(" 按小偏心受压重新计算受压区高度");
    if (apart)
      rp.book({R"(过渡变量$A_1=N+\frac{\beta_1}{\beta_1-\xi_b}f_yA_s-f^,_yA^,_s=)", F(A, 9, 0), R"(+\frac{)",
               F(k.beta1, 4, 2), "}{", F(k.beta1, 4, 2), "-", F(xib, 5, 3), R"(}\times)", F(fy, 4, 0), R"(\times)",
               F(As0, 7, 1), "-", F(fyc, 4, 0), R"(\times)", F(As0, 7, 1), "=", F(A1, 12, 0), R"(N$\\[9pt])"});
    else
      rp.book({R"(过渡变量$A_1=N+(\frac{\beta_1}{\beta_1-\xi_b}-1)f_yA_s=)", F(A, 9, 0), R"(+(\frac{)",
               F(k.beta1, 4, 2), "}{", F(k.beta1, 4, 2), "-", F(xib, 5, 3), R"(}-1)\times)", F(fy, 4, 0),
               R"(\times)", F(As0, 7, 1), "=", F(A1, 12, 0), R"(N$\\[9pt])"});
    rp.book({R"(过渡变量$A_2=-\frac{f_yA_s}{(\beta_1-\xi_b)h_0}=-\frac{)", F(fy, 4, 0), R"(\times)",
             F(As0, 7, 1), "}{(", F(k.beta1, 4, 2), "-", F(xib, 5, 3), R"()\times)", I(h0, 4), "}=",
             F(A2, 10, 2), R"(N/mm$\\[9pt])"});
    rp.book({R"(过渡变量$B=\alpha_1b=)", F(k.alpha1, 4, 2), R"(\times)", I(b, 4), "=", F(Bs, 8, 1),
             R"(mm$\\[9pt])"});
    rp.book({apart ? R"(过渡变量$C=f^,_yA^,_s(h_0-a^,_s)-Ne=)" : R"(过渡变量$C=f_yA_s(h_0-a_s)-Ne=)", F(fyc, 4, 0),
             R"(\times)", F(As0, 7, 1),
             R"(\times()", I(h0, 4), "-", I(a, 3), ")-", F(A, 9, 0), R"(\times)", basis::Ffit(e, 7, 1), "=",
             basis::Ffit(C, 14, 0), R"(N\bullet mm$\\[9pt])"});
    const float p = (0.5f * A1 - f(h0) * A2) / (0.5f * A2);
    const float q = -(C + f(h0) * A1) / (0.5f * A2);
    const float rad = p * p - 4.0f * q;
    // (the quadratic x^2 + p x + q = 0: b is the width, A, B, C the
    // transition variables)
    rp.book({R"($x^2+px+q=0,\ p=\frac{0.5A_1-h_0A_2}{0.5A_2}=)", F(p, 12, 2),
             R"(,\ q=-\frac{C+h_0A_1}{0.5A_2}=)", F(q, 16, 1), R"($\\[9pt])"});
    if (!(rad >= 0)) {
      stop_as(rp, R"(受压区高度方程根号下的值$<0$,\ 无实数解,\ 无法计算！)",
              "受压区高度方程根号下的值<0, 无实数解, 无法计算！");
      return;
    }
    float xs = -p / 2.0f - std::sqrt(rad) / 2.0f;
    // A root of -10^4 mm (or beyond any section) has no compression zone to
    // stand for: an eccentricity far beyond the section's reach.
    if (!basis::prints(xs, 7, 1)) return stop(rp, basis::beyond_output("受压区高度x", xs));
    // A root below zero: no compression zone balances N e with the far bars
    // at their small-eccentricity stress; the tension side governs (step 16).
    const bool negative_root = xs < 0.0f;
    const char* const no_positive = "小偏心受压方程无正根, 受拉侧控制";
    rp.book({R"($x=\frac{-p}{2}-\frac{\sqrt{p^2-4q}}{2}=\frac{)", F(-p, 12, 2), R"(}{2}-\frac{\sqrt{)",
             basis::Ffit(rad, 16, 1), "}}{2}",
             basis::flexure::depth_or_branch(xs, line({F(xs, 7, 1), R"(mm$\\[9pt])"}),
                                             R"($,\ 小偏心受压方程无正根,\ 受拉侧控制\\[9pt])")});
    rp.result(negative_root ? line({" x=(-p-√{p^2-4q})/2: ", no_positive})
                            : line({" x=(-p-√{p^2-4q})/2=", F(xs, 7, 1), "mm"}));
    // A root below xi_b h0: sigma_s = fy (beta1 - xi) / (beta1 - xi_b) of
    // GB50010-2010 6.2.8 would pass fy, so the far bars yield and the
    // small-eccentricity equations do not hold there: the tension side
    // governs, as with no positive root (step 16). At x = N / (alpha1 fc b)
    // just above xi_b h0 this gives fcc just above fc and the longitudinal
    // mesh of the large eccentricity, as on the other side of xi_b h0.
    const bool yielded = !negative_root && xs < xbh0;
    if (yielded) {
      rp.book({R"($x<\xi_bh_0=)", F(xbh0, 8, 1), R"(mm$,\ 受拉钢筋屈服\\[9pt])"});
      rp.result({" x<ξb×h0=", F(xbh0, 8, 1), "mm, 受拉钢筋屈服"});
    }

    // 15. Effective confinement and the lateral pressure per As1/sh.
    write_hpfl_ke(rp, areas, kHpflEccentricConfinement805);
    const float Ke = areas.Ke();
    rp.book(R"(按照CECS242-2016公式(5.5.4-1)得\\[9pt])");
    const float kr = Ke * k.psi0 * fye / f(h);
    // (the coefficient named k_sigma: k is CECS242-2016's 0.3 of N_2)
    rp.book({R"($\sigma_r=k_{\sigma}\frac{A_{s1}}{s_h},\ k_{\sigma}=\frac{K_e\psi_0f^,_{ye}}{h}=\frac{)",
             basis::Ffactor(Ke, 6, 3), R"(\times)", F(k.psi0, 4, 2), R"(\times)", F(fye, 4, 0), "}{", I(h, 4),
             "}=", basis::Ffactor(kr, 8, 5), R"($\\[9pt])"});
    rp.result({" σr=", basis::Ffactor(kr, 8, 5), "As1/sh"});

    // 16. The confined strength the section needs, and the transverse mesh.
    rp.book(R"(计算考虑约束效应的混凝土强度设计值\\[9pt])");
    if (xs > f(h)) {
      xs = f(h);
      rp.book({R"($x>h$,\ 下式中取$x=h=)", I(h, 4), R"(mm$\\[9pt])"});
    }
    const float Ax = A1 + A2 * xs;
    if (!negative_root && !yielded)
      rp.book({R"($A=A_1+A_2x=)", F(A1, 12, 0), "+(", F(A2, 10, 2), R"()\times)", F(xs, 7, 1), "=",
               F(Ax, 12, 0), R"(N$\\[9pt])"});
    const float den = Ax * f(h0) + C;
    // No confined strength balances N e by the small-eccentricity equations
    // (A h0 + C <= 0: the far bars would have to be in tension beyond what
    // the zone can balance): the tension side governs. The design takes the
    // confined strength that brings the depth to xi_b h0, fcc = N / (alpha1
    // b xi_b h0), the least with which the large-eccentricity equations hold
    // (the tension bars at yield), and the longitudinal mesh from them.
    const bool no_root = negative_root || yielded || !(den > 0);
    float fcc = 0.0f;
    if (no_root) {
      fcc = Nc / (k.alpha1 * f(b) * xbh0);
      if (negative_root || yielded)
        rp.book(R"(受拉侧控制：取使$x=\xi_bh_0$的约束混凝土强度\\[9pt])");
      else
        rp.book({R"($Ah_0+C=)", basis::Ffit(den, 14, 0),
                 R"(\leq0$,\ 小偏心受压方程无解,\ 受拉侧控制：取使$x=\xi_bh_0$的约束混凝土强度\\[9pt])"});
      rp.book({R"($f_{cc}=\frac{)", nc_tex, R"(}{\alpha_1b\xi_bh_0}=\frac{)", F(Nc, 9, 0), "}{", F(k.alpha1, 4, 2), R"(\times)",
               I(b, 4), R"(\times)", F(xbh0, 8, 1), "}=", basis::fcc_text(fcc), R"(N/mm^2$\\[9pt])"});
      rp.result({negative_root || yielded ? " 受拉侧控制: 取Fcc=" : " A×h0+C≤0, 小偏心受压方程无解, 受拉侧控制: 取Fcc=", nc_text,
                 "/(α1×b×ξb×h0)=",
                 basis::fcc_text(fcc), "N/mm^2"});
    } else {
      fcc = Ax * Ax / (2.0f * Bs * den);
      rp.result({" Fcc=A^2/[2B(A×h0+C)]=", F(Ax, 12, 0), "^2/[2×", F(Bs, 8, 1), "×(", F(Ax, 12, 0), "×",
                 I(h0, 4), "+", basis::Ffit(C, 14, 0), ")]=", basis::fcc_text(fcc), "N/mm^2"});
      rp.book({R"($f_{cc}=\frac{A^2}{2B(Ah_0+C)}=\frac{)", F(Ax, 12, 0), R"(^2}{2\times)", F(Bs, 8, 1),
               R"(\times()", F(Ax, 12, 0), R"(\times)", I(h0, 4), "+", basis::Ffit(C, 14, 0), ")}=", basis::fcc_text(fcc),
               R"(N/mm^2$\\[9pt])"});
    }
    rp.book(R"(所需要的横向网筋配置量\\[9pt])");
    if (fcc > fc) {
      if (mu <= 0.0f) {
        no_usable_layer(rp);
        return;
      }
      if (!(kr > 0)) {
        stop_as(rp, R"(有效约束率$K_e\leq0$,\ 横向网筋不能约束混凝土,\ 无法加固！)",
                "有效约束率Ke≤0, 横向网筋不能约束混凝土, 无法加固！");
        return;
      }
      need = (fcc - fc) / (4.0f * mu * kr);
      sigma_r = kr * need;
      rp.result({older ? " As1/sh=(Fcc-Fcm)/(" : " As1/sh=(Fcc-Fc)/(",
                 basis::Ffactor(kr, 8, 5), "×4μ)=(", basis::fcc_text(fcc), "-", basis::Fstr(fc, 5, 2), ")/(",
                 basis::Ffactor(kr, 8, 5), "×4×", basis::Ffactor(mu, 4, 2), ")=", basis::Ffit(need, 6, 3), "mm^2/mm"});
      rp.book({R"($\frac{A_{s1}}{s_h}=\frac{f_{cc}-)", fc_name, R"(}{4\mu k_{\sigma}}=\frac{)", basis::fcc_text(fcc), "-",
               basis::Fstr(fc, 5, 2), R"(}{4\times)", basis::Ffactor(mu, 4, 2), R"(\times)", basis::Ffactor(kr, 8, 5), "}=", basis::Ffit(need, 6, 3),
               R"(mm^2/mm$\\[9pt])"});
      // 17. The branch again with the confined strength the design relies on
      // (GB50010-2010 6.2.17 with fcc, as the check 806 takes it): with fcc the
      // depth x = N / (alpha1 fcc b) may fall below xi_b h0, where the tension
      // side governs and the transverse mesh alone cannot carry N: the
      // longitudinal mesh from the large-eccentricity equations at fcc.
      const float Bcc = k.alpha1 * fcc * f(b);
      const float xcc = no_root ? xbh0 : Nc / Bcc;
      if (!no_root) {
        rp.book({R"(按所需约束混凝土强度重新判断：$x=\frac{)", nc_tex, R"(}{\alpha_1f_{cc}b}=\frac{)", F(Nc, 9, 0), "}{",
                 F(k.alpha1, 4, 2), R"(\times)", basis::fcc_text(fcc), R"(\times)", I(b, 4), "}=", F(xcc, 9, 2),
                 xcc < xbh0 ? R"(mm<\xi_bh_0=)" : R"(mm\geq\xi_bh_0=)", F(xbh0, 8, 1),
                 xcc < xbh0 ? R"(mm$,\ 是大偏心受压,\ 受拉侧控制\\[9pt])" : R"(mm$,\ 仍为小偏心受压\\[9pt])"});
        rp.result({" 按Fcc重新判断: x=", nc_text, "/(α1×Fcc×b)=", F(xcc, 9, 2), xcc < xbh0 ? "mm<ξb×h0=" : "mm≥ξb×h0=",
                   F(xbh0, 8, 1), xcc < xbh0 ? "mm, 是大偏心受压" : "mm, 仍为小偏心受压"});
      }
      if (no_root || xcc < xbh0) {
        tension_side = true;
        rp.book({R"(纵向网筋按大偏心受压重新计算,\ 式中$B=\alpha_1f_{cc}b=)", F(k.alpha1, 4, 2), R"(\times)",
                 basis::fcc_text(fcc), R"(\times)", I(b, 4), "=", basis::Ffit(Bcc, 13, 0), R"(N/mm$\\[9pt])"});
        if (!longitudinal(Bcc, xcc, lon)) return;
      }
    } else {
      rp.book(older ? R"($f_{cc}\leq f_{cm}$,\ 计算不需要横向网筋。\\[9pt])"
                    : R"($f_{cc}\leq f_c$,\ 计算不需要横向网筋。\\[9pt])");
      rp.result(older ? " Fcc≤Fcm, 计算不需要横向网筋。" : " Fcc≤Fc, 计算不需要横向网筋。");
    }
  }

  // 18. GB50010-2010 6.2.17: perpendicular to the bending plane the column
  // carries N as an axial member with the mesh designed; where it falls
  // short, the longitudinal mesh that carries it.
  // (the existing concrete as the check across takes it, stated first)
  const HpflPerpendicular perp{.fc = across.fc, .fy = fy, .fye = fye, .mu = mu, .As0 = As0, .Ase = lon.Ase,
                               .sigma_r = sigma_r, .fc_tex = across.tex};
  basis::write_older_axial_concrete(rp, across);
  const HpflPerpendicularCapacity pc = hpfl_perpendicular(rp, in, perp);
  write_hpfl_perpendicular(rp, in, perp, pc);
  bool axial_governs = false;
  // (where it holds, what it is compared with: N, gamma_Ra N under seismic design)
  if (!(pc.axial.Nu < A))
    basis::write_across_holds(rp, pc.axial.Nu, A, existing.load_tex, existing.load_text);
  if (pc.axial.Nu < A) {
    // N is within 1.3 N'1 here: the cap depends on the existing column
    // alone and was tested before any mesh was sized (the same N'1). So
    // only a layer whose strength cannot be used (mu = 0: no mesh adds
    // N2) leaves no longitudinal mesh that carries N.
    if (!(mu > 0.0f)) {
      const char* const why = "Nu⊥<N, μ=0, 加固层材料强度不能利用, 不能用此法加固！";
      rp.book({R"($N_{u\perp}<N=)", F(A / 1000.0f, 9, 2),
               R"(kN$,\ $\mu=0$,\ 加固层材料强度不能利用,\ 不能用此法加固！\\[9pt])"});
      rp.result(std::string(" ") + why);
      finish(rp, why);
      return;
    }
    const float more = pc.mesh_for(A, perp);
    axial_governs = more > lon.Ase;
    // (the mesh the plane across asks under a name of its own, A'_{se⊥}: the
    // design's A'_{se} is the larger of it and the bending plane's, held)
    rp.book({R"($N_{u\perp}<N=)", F(A / 1000.0f, 9, 2),
             R"(kN$,\ 垂直于弯矩作用平面需纵向网筋$A^,_{se\perp}=\frac{(N/0.9-N_1)/\varphi-N_3}{2k\mu f^,_{ye}}$\\[9pt])"});
    rp.book({R"($=\frac{()", basis::Ffit(A, 9, 0), "/0.9-", basis::Ffit(pc.N1, 11, 0), ")/", basis::Ffactor(pc.phi, 6, 4), "-",
             basis::Ffit(pc.N3, 11, 0), R"(}{2\times0.3\times)", basis::Ffactor(mu, 5, 3), R"(\times)", F(pc.fye, 4, 0), "}=",
             basis::Ffit(more, 9, 1), R"(mm^2$\\[9pt])"});
    rp.result({" Nu⊥<N, 垂直于弯矩作用平面需纵向网筋Ase⊥=", basis::Ffit(more, 9, 1), "mm^2"});
    const float in_plane = lon.Ase;
    lon.Ase = std::max(lon.Ase, more);
    if (in_plane > 0.0f) {
      rp.book({R"(取两者较大值$A^,_{se}=\max()", basis::Ffit(in_plane, 9, 1), ",", basis::Ffit(more, 9, 1), ")=",
               basis::Ffit(lon.Ase, 9, 1), R"(mm^2$\\[9pt])"});
      rp.result({" 取两者较大值Ase=max(", basis::Ffit(in_plane, 9, 1), ",", basis::Ffit(more, 9, 1), ")=",
                 basis::Ffit(lon.Ase, 9, 1), "mm^2"});
    } else {
      rp.book({R"(取$A^,_{se}=A^,_{se\perp}=)", basis::Ffit(lon.Ase, 9, 1), R"(mm^2$\\[9pt])"});
      rp.result({" 取Ase=Ase⊥=", basis::Ffit(lon.Ase, 9, 1), "mm^2"});
    }
  }

  // 19. The result.
  std::string summary;
  if (tension_side) {
    const std::string mesh = line({"Ase=", basis::Ffit(lon.Ase, 9, 1), "mm^2"});
    if (need > 0.0f && lon.Ase > 0.0f) {
      rp.result({" 大偏心受压Ase=", basis::Ffit(lon.Ase, 9, 1), "mm^2,As1/s=", basis::Ffit(need, 6, 3), "mm"});
      summary = line({"大偏压", mesh, ",As1/s=", basis::Ffit(need, 5, 2), "mm"});
    } else if (need > 0.0f) {
      // The confined concrete carries the moment: the longitudinal mesh by
      // detailing.
      rp.result({" 大偏心受压As1/s=", basis::Ffit(need, 6, 3), "mm,纵向网筋按构造配"});
      summary = line({"大偏压As1/s=", basis::Ffit(need, 5, 2), "mm,纵向网筋按构造"});
    } else if (lon.Ase > 0.0f) {
      rp.result({" 大偏心受压Ase=", basis::Ffit(lon.Ase, 9, 1), "mm^2,横向网筋按构造配"});
      summary = lon.depth.empty() ? line({"大偏压Ase=", basis::Ffit(lon.Ase, 9, 1), "mm^2,横网筋按构造"})
                                  : line({"大偏压,", lon.depth, ",Ase=", basis::Ffit(lon.Ase, 9, 1), "mm^2,横网筋按构造"});
    } else {
      rp.result(" 大偏心受压, 计算不需要纵向网筋, 按构造配");
      summary = lon.depth.empty() ? "大偏压,计算不需要纵向网筋,按构造配"
                                  : "大偏压," + lon.depth + ",计算不需要纵向网筋,按构造配";
    }
  } else if (need > 0.0f) {
    if (axial_governs) {
      rp.result({" 小偏心受压As1/s=", basis::Ffit(need, 6, 3), "mm,Ase=", basis::Ffit(lon.Ase, 9, 1), "mm^2"});
      summary = line({"小偏压As1/s=", basis::Ffit(need, 5, 2), "mm,Ase=", basis::Ffit(lon.Ase, 9, 1), "mm^2"});
    } else {
      rp.result({" 小偏心受压As1/s=", basis::Ffit(need, 6, 3), "mm,纵向网筋按构造配"});
      summary = line({"小偏压As1/s=", basis::Ffit(need, 5, 2), "mm,纵向网筋按构造"});
    }
  } else {
    const char* const none = older ? "Fcc≤Fcm, 计算不需要横向网筋。" : "Fcc≤Fc, 计算不需要横向网筋。";
    summary = axial_governs ? line({"Fcc≤", fc_text, ", 计算不需要横向网筋, Ase=", basis::Ffit(lon.Ase, 9, 1), "mm^2"})
                            : std::string(none);
    if (axial_governs) rp.result({" 纵向网筋Ase=", basis::Ffit(lon.Ase, 9, 1), "mm^2"});
  }
  finish(rp, summary);
}

}  // namespace qov::wire_mortar
