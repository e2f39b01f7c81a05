#include "methods/steel/qovc409.h"

#include <algorithm>
#include <functional>

#include "basis/eccentric_branches.h"
#include "basis/face_layer.h"
#include "basis/kernel_lines.h"
#include "basis/next_band_area.h"
#include "basis/output_limits.h"
#include "basis/perpendicular_axial.h"
#include "basis/rcenm.h"
#include "basis/second_order.h"
#include "basis/seismic.h"
#include "basis/seismic_section.h"
#include "book/swritex.h"
#include "book/texfigcg.h"
#include "methods/steel/column_lines.h"
#include "methods/steel/flexure_lines.h"
#include "toolkit/toolkit.h"

namespace qov::steel {

using namespace qov::basis;

void QOVC409(Report& rp, const std::string& NAME, const EccentricColumn& in) {
  const int b = in.b, h = in.h, as = in.a, h0 = h - as;
  const bool seismic = in.seismic == 1;
  const ColumnMaterials m = column_materials(rp, in, true);
  // The names of the existing bars and concrete in this book: A_{s0}, A'_{s0}
  // at f_{y0}, f'_{y0} in f_{c0} (f_{cm} at the older code's strength), as
  // its input block and coefficients give them (its formulas are written
  // with the plain names and named so); in the result file As0, A"s0 at Fy0,
  // F"y0 in Fc0 (Fcm), as its input line and the check across the bending
  // plane name them.
  const BarNames kBars = m.older ? BarNames::existing0_fcm : BarNames::existing0_fc0;
  const float a1 = m.alpha1, fc = m.fc, fy = m.fy, fsp = m.fa;
  // The bars in compression at f'y0 (GB50010-2010 4.2.3, 400 for grade 500),
  // those in tension at fy0: where the two differ the lines write them apart.
  const float fyc = m.fyc;
  const bool apart = fyc != fy;
  const float As = in.As0;
  float N = in.N, Mm = in.e0, Mn = in.second;  // kN, kN*m; under seismic design times gamma_Ra
  const float fh = static_cast<float>(h), fb = static_cast<float>(b);
  const float ea = basis::additional_eccentricity(fh);

  int year = 0, month = 0, day = 0;
  WinDate(year, month, day);
  book::TEXHEAD2(rp, year, month, day, 409, book::Standards::Strengthening, NAME,
                 "粘钢板法加固偏压柱正截面承载力设计");
  book::TEXFIGCG(rp, book::ColumnFigure::TensionPlate, 4, b, h);

  book_existing_column(rp, in, "纵筋强度等级", "a_{s}=a^,_{s}", true, seismic && !m.older ? fc : 0.0f);
  rp.book(R"(2、加固信息\\)");
  rp.book(R"(\begin{tabbing})");
  book_steel_grade(rp, in.steel);
  rp.book(R"(\>顶升法\\)");
  rp.book(R"(\end{tabbing})");
  book_moments(rp, N, Mm, Mn);
  float gra = 1.0f;
  // (the ratio, an axial quantity, at the older code's axial fca in A and
  // B, stated; else at fc)
  // (the ratio's strength and section under the names the coefficients and
  // the input block state them)
  const RatioStrength axial = axial_ratio_strength(rp, m.older, m.fca, fc, m.older ? "f_{cm}" : "f_{c0}");
  {
    basis::NamedReport gross(rp, BarNames::plain, &gross_ratio_names());
    DEFGRA(gross, in.seismic, in.labc, fb, fh, axial.fc, N, gra, axial.tex);
  }
  book_column_coefficients(rp, m, "钢板", "f_{sp}");
  rp.book(R"(六、计算\\)");
  if (seismic) {
    // gamma_Ra S <= R (GB50011-2010 5.4.2): N and the moments times gamma_Ra
    // together; the existing column and the plate follow the static formulas.
    // (the entered actions stated in the result file before the lines that
    // take gamma_Ra times them, as the book's load block states them)
    rp.result({" N=", F(N, 9, 2), "kN, Mm=", F(Mm, 9, 2), "kN·m, Mn=", F(Mn, 9, 2), "kN·m"});
    const basis::SectionActions s = basis::apply_seismic_section_rule(rp, gra, {N, Mm, Mn});
    N = s.N, Mm = s.Mm, Mn = s.Mn;
  }
  rp.book(R"(一、计算原柱压弯承载力\\[9pt])");
  // (the section's area, as the checks across the bending plane and the
  // second-order steps substitute it)
  rp.result({" Ac0=", F(fb * fh, 9, 0), " mm^2"});

  auto run = [&]() -> std::string {
    // Capacity of the existing column under N (GB50010-2010 6.2.17).
    float e0 = 1000.0f * Mm / N, Mu0 = 0;
    int flag = 0;
    const float ratio = Mn / Mm;
    // (under the names this book gives the existing bars and concrete; its
    // own e, e_0, e_i, e', x, zeta_c and moment M, the existing column's
    // capacity at N, e_u, e_{0u}, e_{iu}, e'_u, x_u, zeta_{cu} and M_u, as e,
    // e_0, x, zeta_c and M are the plated column's and the action's below;
    // the section's area A_{c0}, as the input block states it. In the
    // result file e, e0, x and M likewise; the root of its end moment Mm0,
    // as its book names it M_{m0}, Mum0 being the capacity this book
    // compares with M_m)
    static const basis::SymbolNames kExisting{
        {{"e_0", "e_{0u}"}, {"e_i", "e_{iu}"}, {"e^,", "e^,_u"}, {"e", "e_u"}, {"x", "x_u"},
         {"\\gamma_{Ra}M", "\\gamma_{Ra}M"}, {"M", "M_u"}, {"\\zeta_c", "\\zeta_{cu}"}, {"A", "A_{c0}"}},
        {{"Mum0", "Mm0"}, {"e0", "e0u"}, {"e", "eu"}, {"x", "xu"}, {"0.5x", "0.5xu"}, {"M", "Mu"}}};
    RCENM(rp, as, b, h, in.fcu, in.bar, in.seismic, As, As, e0, N, in.labc, in.lc, ratio, flag, Mu0, kBars, kExisting,
          gra);
    Mu0 /= 1.0e6f;
    // "不必加固" only where the existing column carries N across the bending
    // plane as well (GB50010-2010 6.2.17); a plate on the tension face adds
    // nothing there, so where it does not this method cannot help.
    if (Mm <= Mu0 &&
        !basis::existing_carries_across(
            rp, basis::seismic_load(basis::existing_across_column(b, h, in.lc, in.fcu, fy, existing_concrete(m)), seismic),
            2.0 * As, 1000.0f * N)) {
      basis::write_in_plane_only(rp, Mu0, Mm, {.Mu_tex = "M_{um0}", .Mu = "Mum0", .verdict = "不能用此法加固！"});
      return line({"Mum0=", F(Mu0, 12, 2), "kN·m≥M=", F(Mm, 12, 2), ", Nu⊥<N, 不能用此法加固！"});
    }
    if (Mm <= Mu0) {
      // (the end moment it is compared with, M_m, as where it falls short)
      rp.book({R"(原柱压弯承载力$M_{um0}=)", F(Mu0, 12, 2), R"(kN\bullet m\geq M_m=)", F(Mm, 12, 2),
               R"(kN\bullet m,$不必加固！\\)"});
      rp.result({" 原柱压弯承载力Mum0=", F(Mu0, 12, 2), "kN·m≥Mm=", F(Mm, 12, 2), "kN·m,不必加固！"});
      return line({"Mum0=", F(Mu0, 12, 2), "kN·m≥M=", F(Mm, 12, 2), ",不必加固！"});
    }
    basis::write_in_plane_short(rp, Mu0, Mm, {.Mu_tex = "M_{um0}", .Mu = "Mum0", .M_tex = " M_m", .M = "Mm"});

    rp.book(R"(二、柱压弯承载力加固设计\\[9pt])");
    rp.result({" b=", I(b, 5), "mm, h=", I(h, 5), "mm, a=", I(as, 3), "mm, lc=", I(in.lc, 7), "mm, 顶升法"});
    rp.result({" 既有混凝土C", I(in.fcu, 2), m.older ? "; Fcm=" + basis::Fstr(fc, 4, 1) : std::string(), "; Fy0=",
               F(fy, 4, 0), apart ? line({"; F\"y0=", F(fyc, 4, 0)}) : std::string(), "MPa; Lo=", I(in.lc, 7), "mm"});  // (the Fcm its lines name, as 403 states it)
    rp.result({" 既有纵向钢筋面积As0=A’s0=", F(As, 8, 1), "mm^2, 轴心压力N=", F(N, 9, 2), "kN, M2=", F(Mm, 9, 2),
               "kN·m"});
    e0 = 1000.0f * Mm / N;
    // Under seismic design Mm and N above are the entered actions times
    // gamma_Ra: the line prints the factor and the entered actions.
    if (seismic)
      rp.book({R"(抗震设计,\ $e_0=\gamma_{Ra}M_m/(\gamma_{Ra}N)=)", Fw(gra, 6, 4), R"(\times)",
               basis::Ffit(1000.0f * in.e0, 9, 2), "/(", Fw(gra, 6, 4), R"(\times)", F(in.N, 9, 2), ")=",
               basis::Ffit(e0, 10, 1), R"(mm$\\[9pt])"});
    else
      rp.book({R"(非抗震设计,\ $e_0=M_m/N=)", basis::Ffit(1000.0f * Mm, 9, 2), "/", F(N, 9, 2), "=",
               basis::Ffit(e0, 10, 1), R"(mm$\\[9pt])"});
    if (seismic && m.older)
      rp.book({R"(抗震A类或B类建筑,\ 以下取$f_{cm}=)", basis::Fstr(fc, 4, 1), R"(N/mm^2$\\[9pt])"});

    // The member's own second-order effect (GB50010-2010 6.2.3, 6.2.4), of
    // the existing section: its concrete and area under the names the
    // coefficients and the input block state them.
    rp.result({" Ac0=", F(fb * fh, 9, 0), " mm^2; N=", F(N, 10, 2), " kN"});
    SecondOrderMethod how = column_second_order(m, SecondOrderMethod{"N", false});
    basis::SecondOrder so;
    if (std::string stop = basis::write_second_order(
            rp, how, basis::rectangle_section(as, b, h),
            {.N = N * 1000.0f, .e0 = e0, .ratio = ratio, .fc = fc, .load_factor = gra,
             .lc = static_cast<float>(in.lc)},
            2, so);
        !stop.empty())
      return stop;
    const float Cm = so.Cm, eta = so.own.eta_ns;
    float ei = 0;
    float M = Cm * eta * Mm;
    if (!so.counts) {
      // 6.2.3 left the own deflection out: M = Mm, no Cm eta_ns worked.
      M = Mm;
      rp.book({R"(不考虑自身挠曲二阶效应,\ $M=M_m=)", F(M, 9, 2), R"(kN\bullet m$\\[9pt])"});
      rp.result({" ", basis::left_out_reason(how, ratio, so), "不考虑自身挠曲二阶效应, M=Mm=",
                 F(M, 9, 2), "kN·m"});
    } else {
      rp.book("考虑自身挠曲二阶效应后的弯矩设计值：");
      rp.book({R"($M=C_m\eta_{ns}M_m=)", F(Cm, 5, 3), R"(\times)", F(eta, 5, 3), R"(\times)", F(Mm, 9, 2), "=",
               F(M, 9, 2), R"(kN\bullet m$\\[9pt])"});
    }
    // GB50010-2010 (6.2.4-1): Cm eta_ns below 1.0 is taken as 1.0, M not
    // below the larger end moment.
    if (so.counts && Cm * eta < 1.0f) {
      // (M held at M_m with "取": the line above worked it as Cm eta_ns M_m)
      M = Mm;
      rp.book({R"($C_m\eta_{ns}<1.0$,\ 取$C_m\eta_{ns}=1.0$,\ 取$M=M_m=)", F(M, 9, 2), R"(kN\bullet m$\\[9pt])"});
      rp.result({" Cm×ηns<1.0, 取Cm×ηns=1.0, 取M=Mm=", F(M, 9, 2), "kN·m"});
    }
    // (the eccentricity of M worked again: e_0 above is that of M_m, which
    // the second-order steps take)
    e0 = 1000.0f * M / N;
    rp.book({R"(重新计算$e_0=\frac{M}{N}=\frac{)", basis::Fline(1000.0f * M, 12, 0, 1.0f / N, e0, 1), "}{", basis::Fline(N, 9, 2, e0 / N, e0, 1), "}=", basis::Ffit(e0, 6, 1),
             R"(mm$\\[9pt])"});
    ei = e0 + ea;
    rp.book({"$e_i=e_0+e_a=", F(e0, 7, 1), "+", F(ea, 7, 1), "=", F(ei, 7, 1), R"(mm$\\[9pt])"});
    const float e = ei + 0.5f * fh - static_cast<float>(as);
    rp.book({R"(偏心距$e=e_i+h/2-a_s=)", F(ei, 9, 1), "+", I(h, 4), "/2-", I(as, 4), "=", F(e, 9, 1),
             R"(mm$\\[9pt])"});

    // Depth of the compression zone of a large eccentricity: the force and
    // the moment equations of GB50367-2013 9.3 solved together (the plate's
    // force taken out by the moments about the plate at the tension face).
    const float Nn = 1000.0f * N;
    const float fas_ = static_cast<float>(as);
    const basis::FaceLayerDepth depth =
        basis::face_layer_depth(Nn, e, fh, fas_, fas_, fb, a1, fc, fy, As, fyc, As);
    rp.book(R"(由GB50367-2013第9.3节的力平衡与力矩平衡方程联立(对钢板合力点取矩)得：\\[9pt])");
    rp.book(name_bars(R"($x=h[1-\sqrt{1-2\frac{N(e+a_s)-f^,_yA^,_s(h-a^,_s)+f_yA_sa_s}{\alpha_1f_cbh^2}}]$\\[9pt])", kBars,
                      true));
    rp.book({R"(\indent$=)", I(h, 4), R"(\times[1-\sqrt{1-2\frac{)", F(Nn, 11, 0), R"(\times()", F(e, 7, 1), "+",
             I(as, 3), ")-", F(fyc, 4, 0), R"(\times)", F(As, 7, 1), R"(\times()", I(h, 4), "-", I(as, 3), ")+",
             F(fy, 4, 0), R"(\times)", F(As, 7, 1), R"(\times)", I(as, 3), "}{", F(a1, 4, 2), R"(\times)",
             basis::Fstr(fc, 5, 2), R"(\times)", I(b, 4), R"(\times)", I(h, 4), R"(^2}}]$\\[9pt])"});
    // No depth within the section carries the moment: not a large
    // eccentricity.
    if (depth.radicand < 0.0f) {
      rp.book({R"(根号下数值$=)", basis::Ffit(depth.radicand, 8, 3),
               R"(<0$,\ 受压区超出截面,\ 不是大偏心受压，不能用此法加固！\\[9pt])"});
      rp.result({" 根号下数值=", basis::Ffit(depth.radicand, 8, 3), "<0, 受压区超出截面, 不是大偏心受压，不能用此法加固！"});
      return line({"根号下=", basis::Ffit(depth.radicand, 8, 3), "<0,不是大偏压,不能用此法加固！"});
    }
    const float x = depth.x;
    rp.book({R"(\indent$=)", basis::Ffit(x, 7, 1), R"(mm$\\[9pt])"});
    // (the existing bars Fy0 x As0, F"y0 x A"s0 as the existing column's
    // lines name them, the concrete Fcm at the older code's strength)
    rp.result({name_bars(" x=h[1-√(1-2[N(e+a)-F\"y×A\"s(h-a\")+Fy×As×a]/(α1×Fc×b×h^2))]=", kBars, false),
               basis::Ffit(x, 7, 1), "mm"});
    // The method holds for a large eccentricity only: x <= xi_b h0
    // (GB50010-2010 6.2.7).
    const float xb = m.xib * static_cast<float>(h0);
    if (x > xb) {
      rp.book({R"($x>\xi_bh_0=)", basis::Fline(m.xib, 5, 3, static_cast<float>(h0), xb, 1), R"(\times)", F(static_cast<float>(h0), 7, 1), "=", F(xb, 7, 1),
               R"(mm$,\ 不是大偏心受压，不能用此法加固！\\[9pt])"});
      rp.result({" X＞ξb×h0=", basis::Fline(m.xib, 5, 3, static_cast<float>(h0), xb, 1), "×", F(static_cast<float>(h0), 7, 1), "=", F(xb, 7, 1),
                 "mm, 不是大偏心受压，不能用此法加固！"});
      return line({"X＞ξb×h0=", F(xb, 7, 1), "mm,不是大偏压,不能用此法加固！"});
    }
    // GB50010-2010 6.2.17: the column checked as an axial member across the
    // bending plane before any plate is sized; a plate on the tension face
    // adds nothing in compression, so the existing column must carry N there
    // alone, else this method cannot strengthen it and no area is given.
    if (const basis::PerpendicularAxial p = basis::perpendicular_axial(
            rp, basis::seismic_load(basis::existing_across_column(b, h, in.lc, in.fcu, fy, existing_concrete(m)), seismic),
            2.0 * As, 0.0, Nn);
        !p.carries)
      return line({"Nu⊥=", basis::Ffit(p.Nu / 1000.0, 1, 2), "kN<N=", basis::Ffit(N, 1, 2), "kN, 不能用此法加固！"});
    // A plate area of 0.1 m2 and more (F7.1, mm2): a load this method of
    // bonded plates does not carry; a negative one (no plate needed) is
    // printed as wide as it needs.
    const char* const kPlateArea = "所需粘钢截面积Asp";
    float Asp = 0;
    const float fh0 = static_cast<float>(h0), fas = static_cast<float>(as);
    // The area the branch's equation gives with the plate at a strength f
    // (N/mm2): at fsp of t <= 16 mm, and at the next band's (x does not
    // depend on it: the moments about the plate).
    std::function<double(double)> area_at;
    if (x >= 2.0f * fas) {
      // Moments about the tension bars (GB50367-2013 8.2, GB50010-2010 6.2.17-2).
      area_at = [&](double f) {
        return (Nn * e - a1 * fc * fb * x * (fh0 - 0.5f * x) - fyc * As * (fh0 - fas)) / (static_cast<float>(f) * fas);
      };
      Asp = static_cast<float>(area_at(fsp));
      if (Asp > 0.0f && !lines::prints(Asp, 7, 1)) return lines::stop_beyond(rp, kPlateArea);
      // (the compression bars' strength f'_y where it is not f_y)
      const std::string fyA = apart ? "f^,_yA^,_s" : "f_yA^,_s";
      rp.book(name_bars((m.older ? R"($A_{sp}=\frac{Ne-\alpha_1f_{cm}bx(h_0-x/2)-)" : R"($A_{sp}=\frac{Ne-\alpha_1f_cbx(h_0-x/2)-)") +
                            fyA + R"((h_0-a^,_s)}{f_{sp}(h-h_0)}$\\[9pt])",
                        kBars, true));
      // (the eccentricity and the depth to the places the area, a difference
      // of moments some hundred times larger, needs)
      const float over = fsp * fas;
      const std::string xt = basis::Fline(x, 7, 1, a1 * fc * fb * (fh0 - x) / over, Asp, 1);
      rp.book({R"($=\frac{)", F(Nn, 12, 0), R"(\times)", basis::Fline(e, 7, 1, Nn / over, Asp, 1), "-", F(a1, 5, 3),
               R"(\times)", basis::Fstr(fc, 4, 1), R"(\times)", I(b, 4), R"(\times)", xt, R"(\times()", F(fh0, 7, 1),
               "-", xt, "/2)-",
               F(fyc, 5, 0), R"(\times)", F(As, 7, 1), R"(\times()", F(fh0, 7, 1), "-", I(as, 3), ")}{", F(fsp, 7, 0),
               R"(\times)", I(as, 3), R"(}$\\[9pt])"});
      rp.book({"$=", basis::Ffit(Asp, 7, 1), R"(mm^2$\\[9pt])"});
      rp.result({name_bars(apart ? " Asp=[Ne-α1×Fc×b×x×(h0-x/2)-F\"y×A\"s(h0-a\")]/(Fsp×a)="
                                 : " Asp=[Ne-α1×Fc×b×x×(h0-x/2)-Fy×A\"s(h0-a\")]/(Fsp×a)=",
                           kBars, false),
                 basis::Ffit(Asp, 7, 1), "mm^2"});
    } else {
      // A shallow zone: moments about the compression bars
      // (GB50010-2010 6.2.14, 6.2.17-3).
      const float ep = static_cast<float>(basis::eccentricity_about_compression_bars(ei, fh, fas));
      area_at = [&, ep](double f) {
        return basis::area_about_compression_bars(Nn, ep, static_cast<double>(fy) * As * (fh0 - fas), f, fh - fas);
      };
      Asp = static_cast<float>(area_at(fsp));
      if (Asp > 0.0f && !lines::prints(Asp, 7, 1)) return lines::stop_beyond(rp, kPlateArea);
      rp.book({"$x=", F(x, 7, 1), "mm<2a^,_s=", I(2 * as, 4), R"(mm$,\ 依照GB50010-2010第6.2.14条\\[9pt])"});
      rp.book({R"(偏心距$e^,=e_i-h/2+a^,_s=)", F(ei, 9, 1), "-", I(h, 4), "/2+", I(as, 4), "=", F(ep, 9, 1),
               R"(mm$\\[9pt])"});
      rp.book(name_bars(R"($A_{sp}=\frac{Ne^,-f_yA_s(h_0-a^,_s)}{f_{sp}(h-a^,_s)}$\\[9pt])", kBars, true));
      rp.book({R"($=\frac{)", F(Nn, 12, 0), R"(\times)", basis::Fline(ep, 7, 1, Nn / (fsp * (fh - fas)), Asp, 1), "-",
               F(fy, 5, 0), R"(\times)", F(As, 7, 1),
               R"(\times()", F(fh0, 7, 1), "-", I(as, 3), ")}{", F(fsp, 7, 0), R"(\times()", I(h, 5), "-", I(as, 3),
               ")}=", basis::Ffit(Asp, 7, 1), R"(mm^2$\\[9pt])"});
      rp.result({" x＜2a\"=", I(2 * as, 4), "mm, 依照GB50010-2010第6.2.14条"});
      rp.result({name_bars(" Asp=[Ne\"-Fy×As×(h0-a\")]/[Fsp×(h-a\")]=", kBars, false), basis::Ffit(Asp, 7, 1), "mm^2"});
    }
    // No plate needed by the equilibrium: not a design area.
    if (Asp <= 0.0f) {
      rp.book(R"(计算所需粘钢截面积$A_{sp}\leq0$,\ 按构造粘贴钢板。\\[9pt])");
      rp.result(" 计算所需粘钢截面积Asp≤0, 按构造粘贴钢板。");
      return "计算所需粘钢截面积Asp≤0, 按构造粘贴钢板。";
    }
    lines::write_next_band_area(rp, in.steel, next_band_area(in.steel, area_at), "A_{sp}");
    rp.result({" 大偏心受压, 所需粘钢截面积Asp=", F(Asp, 8, 1), "mm^2"});
    return line({"大偏心受压, 所需粘钢Asp=", F(Asp, 8, 1), "mm^2"});
  };
  finish(rp, run(), 2);
}

}  // namespace qov::steel
