#include "methods/steel/qov403.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

#include "basis/flexure_branches.h"
#include "basis/flexure_lines.h"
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

void SIGAANDK(Report& rp, float fa, float fy, float fyc, float h0, int h01, float x, int& ksig, float& siga,
              float& sigs0) {
  ksig = 0;
  // Ea epsilon_cu = 206000 x 0.0033 = 679.8; Es0 epsilon_cu = 660.
  rp.book(R"($\sigma_a=(\frac{0.8h_0}{x}-1)E_a\epsilon_{cu}$)");
  siga = branches::plane_section_stress_unheld(h0, x, 679.8f);
  rp.book({R"($=(\frac{0.8\times)", F(h0, 5, 0), "}{", F(x, 9, 1), R"(}-1)\times206000.0\times0.0033=)", F(siga, 8, 1),
           R"(MPa$\\[9pt])"});
  // (-f'a <= sigma_a <= fa, GB50010-2010 6.2.8 with GB50367-2013 8.2.2:
  // the angles in compression at their own f'a = fa, not at the bars')
  if (siga < -fa || siga > fa) {
    siga = siga < -fa ? -fa : fa;
    ksig = 1;
    rp.book({siga < 0.0f ? R"(取$\sigma_a=-f^,_a=)" : R"(取$\sigma_a=f_a=)", F(siga, 8, 0), R"(MPa$\\[9pt])"});
  }
  rp.book(R"($\sigma_{s0}=(\frac{0.8h_{01}}{x}-1)E_{s0}\epsilon_{cu}$)");
  sigs0 = branches::plane_section_stress_unheld(static_cast<float>(h01), x, 660.0f);
  const std::string value =
      line({R"($=(\frac{0.8\times)", I(h01, 4), "}{", F(x, 7, 1), R"(}-1)\times660=)", F(sigs0, 8, 1), "MPa$"});
  // (-f'y0 <= sigma_s0 <= fy0, GB50010-2010 6.2.8: in compression the bars
  // at f'y0)
  if (sigs0 < -fyc || sigs0 > fy) {
    sigs0 = sigs0 < -fyc ? -fyc : fy;
    ksig = 2;
    rp.book(value + line({R"(,\ 取$\sigma_{s0}=)", F(sigs0, 8, 0), R"(MPa$\\[9pt])"}));
  } else {
    rp.book(value + R"(\\[9pt])");
  }
}

void QOV403(Report& rp, const std::string& NAME, const EccentricColumn& in) {
  const int b = in.b, h = in.h, as = in.a, aa = in.aa, h01 = h - as, h0 = h - aa;
  const bool seismic = in.seismic == 1;
  const ColumnMaterials m = column_materials(rp, in, true);
  const float a1 = m.alpha1, b1 = m.beta1, fc = m.fc, fy = m.fy, fa = m.fa, xib = m.xib;
  // The bars in compression at f'y0 (GB50010-2010 4.2.3, 400 for grade 500),
  // those in tension at fy0: where the two differ the equilibrium's lines
  // take both, written apart.
  const float fyc = m.fyc;
  const bool apart = fyc != fy;
  const float As = in.As0;
  float N = in.N, Mm = in.e0, Mn = in.second;
  const float fb = static_cast<float>(b), fh = static_cast<float>(h);
  const float fh0 = static_cast<float>(h0), fh01 = static_cast<float>(h01);
  const float fas = static_cast<float>(as), faa = static_cast<float>(aa);
  const char* fc_name = m.older ? "f_{cm}" : "f_{c0}";
  // A result-file line with the existing concrete under the name the material
  // line gives it: Fcm at the older code's strength.
  auto concrete_named = [&](std::string_view text) {
    return name_bars(text, m.older ? BarNames::plain_fcm : BarNames::plain, false);
  };

  int year = 0, month = 0, day = 0;
  WinDate(year, month, day);
  book::TEXHEAD2(rp, year, month, day, 403, book::Standards::Strengthening, NAME,
                 "粘角钢加固偏压柱正截面承载力设计");
  book::TEXFIGCG(rp, book::ColumnFigure::CornerAngles, 4, b, h);

  // (f_{c0} on the grade's line where the seismic block's axial-load ratio
  // substitutes it)
  book_existing_column(rp, in, "钢筋强度等级", "a_{s0}=a^,_{s0}", true, seismic && !m.older ? fc : 0.0f);
  rp.book(R"(2、加固信息\\)");
  rp.book(R"(\begin{tabbing})");
  book_steel_grade(rp, in.steel);
  // (the compression angles' distance under its own name, as the area's
  // formula substitutes it)
  rp.book({R"(\>假设的型钢重心至截面邻近边缘的距离：\ $a_a=)", I(aa, 3), R"(mm$,\ $a^,_a=)", I(aa, 3),
           R"(mm$\\)"});
  rp.book(R"(\end{tabbing})");
  book_moments(rp, N, Mm, Mn);
  rp.result({" 既有纵向钢筋面积A’s0=", F(As, 8, 1), "mm^2"});
  // (the section, the concrete and the force stated before the seismic
  // factors' axial-load ratio substitutes them: Fca where that ratio takes
  // the older code's axial strength)
  rp.result({" b=", I(b, 5), "mm, h=", I(h, 5), "mm, a=", I(as, 5), "mm, lc=", I(in.lc, 7), "mm, Ac0=",
             F(fb * fh, 9, 0), "mm^2"});
  rp.result({" 既有混凝土C", I(in.fcu, 2), m.older ? "; Fcm=" : "; Fc0=", basis::Fstr(fc, 4, 1),
             m.older ? "; Fca=" + basis::Fstr(m.fca, 4, 1) : std::string(), "; Fy0=", F(fy, 4, 0),
             apart ? line({"; F\"y0=", F(fyc, 4, 0)}) : std::string(), "MPa; Lo=", I(in.lc, 7), "mm"});
  rp.result({" 既有纵向钢筋面积As0=A’s0=", F(As, 8, 1), "mm^2, 轴心压力N=", F(N, 9, 2), "kN, M2=", F(Mm, 11, 2),
             "kN·m"});
  float gra = 1.0f;
  // (the ratio, an axial quantity, at the older code's axial fca in A and
  // B, stated; else at fc0)
  const RatioStrength axial = axial_ratio_strength(rp, m.older, m.fca, fc, fc_name, "Fc0");
  {
    basis::NamedReport gross(rp, BarNames::plain, &gross_ratio_names());
    DEFGRA403(gross, in.seismic, in.labc, fb, fh, axial.fc, N, in.gre, gra, axial.tex, axial.text);
  }
  book_column_coefficients(rp, m, "角钢", "f_a=f^,_a");
  book_frame_coefficients(rp, b, h);

  rp.book(R"(六、计算\\)");
  if (seismic) {
    // gamma_Ra S <= R (GB50011-2010 5.4.2): N and the moments times gamma_Ra
    // together; the static design follows.
    const basis::SectionActions s = basis::apply_seismic_section_rule(rp, gra, {N, Mm, Mn}, {"M2", "M_m"});
    N = s.N, Mm = s.Mm, Mn = s.Mn;
  }
  const float Nn = 1000.0f * N;

  auto run = [&]() -> std::string {
    rp.book(R"(一、计算原柱压弯承载力\\[9pt])");
    float e0 = 1000.0f * Mm / N;
    // An eccentricity of 10 m and more (F6.1 in the second-order step): a
    // load so eccentric leaves what this method of columns treats.
    if (!lines::prints(e0, 6, 1)) return lines::stop_beyond(rp, "偏心距e0=M/N");
    const std::string e0_line = line({R"($e_0=\frac{M_m}{N}=\frac{)", basis::Fline(Mm, 12, 3, 1.0e6f / Nn, e0, 1), R"(\times10^6}{)",
                                      basis::Fline(Nn, 9, 0, e0 / Nn, e0, 1), "}=", F(e0, 7, 1), R"(mm$\\[9pt])"});
    rp.book(e0_line);
    // (the eccentricity the second-order steps substitute, in the result
    // file too)
    rp.result({" e0=Mm/N=", F(e0, 7, 1), "mm"});
    // Capacity of the existing column (GB50010-2010 6.2.17).
    const float ratio = Mn / Mm;
    float e0k = e0, Mu0 = 0;
    int flag = 0;
    // (under the names this book gives the existing bars and concrete)
    // (its depth h - a_s0 is h_{01} here, h_0 being that to the angles; the
    // eccentricity it carries e_{0u}, e_0 being M/N above; its cover a_{s0};
    // its own e, e_i, e', x and moment M = N e_{0u}, the existing column's
    // capacity at N, e_u, e_{iu}, e'_u, x_u and M_u, as e, e_i, e', x and M
    // are the strengthened column's and the action's below; the action
    // gamma_Ra M of its seismic line keeps its name; its zeta_c, held at 1
    // where it is more, zeta_{cu}, as the design works its own zeta_c again
    // below; the section's area A_{c0}, as the input block states it)
    static const basis::SymbolNames kExisting{
        {{"h_0", "h_{01}"}, {"e_0", "e_{0u}"}, {"e_i", "e_{iu}"}, {"e^,", "e^,_u"}, {"e", "e_u"}, {"x", "x_u"},
         {"\\gamma_{Ra}M", "\\gamma_{Ra}M"}, {"M", "M_u"}, {"a_s", "a_{s0}"}, {"a^,_s", "a^,_{s0}"},
         {"\\zeta_c", "\\zeta_{cu}"}, {"A", "A_{c0}"}},
        {{"h0", "h01"}, {"e0", "e0u"}, {"e", "eu"}, {"x", "xu"}, {"0.5x", "0.5xu"}, {"M", "Mu"}, {"a\"s", "a\"0"}}};
    RCENM(rp, as, b, h, in.fcu, in.bar, in.seismic, As, As, e0k, N, in.labc, in.lc, ratio, flag, Mu0,
          m.older ? BarNames::existing0_fcm : BarNames::existing0_fc0, kExisting, gra);
    Mu0 /= 1.0e6f;
    const bool in_plane = Mu0 >= Mm;
    // "不必加固" only where the existing column carries N across the bending
    // plane as well (GB50010-2010 6.2.17): else the angles are designed,
    // the bending plane asking none of them. (Its capacity, N, written
    // where it is worked.)
    std::optional<double> existing_across;
    if (in_plane) {
      existing_across =
          basis::existing_capacity_across(rp, b, h, in.lc, in.fcu, fy, 2.0 * As, existing_concrete(m));
    }
    const bool across_too = !existing_across || *existing_across >= Nn;
    // (what it is compared with, where it holds: N, gamma_Ra N under seismic design)
    if (existing_across && across_too)
      basis::write_across_holds(rp, *existing_across, Nn, seismic ? "\\gamma_{Ra}N" : "N", seismic ? "γRa·N" : "N");
    const bool enough = in_plane && across_too;
    // Under seismic design Mu0 is that at gamma_Ra N against gamma_Ra M.
    if (in_plane && !across_too) {
      basis::write_in_plane_only(rp, Mu0, Mm);
    } else if (!enough) {
      basis::write_in_plane_short(rp, Mu0, Mm);
    } else {
      rp.book({R"(原柱压弯承载力$M_{u0}=)", F(Mu0, 12, 2), R"(kN\bullet m\geq M=)", F(Mm, 12, 2),
               R"(kN\bullet m,$不必加固！\\)"});
      rp.result({" 原柱压弯承载力Mu0=", F(Mu0, 12, 2), "kN·m≥M=", F(Mm, 12, 2), "kN·m,不必加固！"});
    }
    if (enough) return line({"Mu0=", F(Mu0, 12, 2), "kN·m≥M=", F(Mm, 12, 2), "kN·m,不必加固！"});

    rp.book(R"(二、柱压弯承载力加固设计\\[9pt])");
    rp.book(e0_line);
    rp.book(R"(1、确定是否考虑二阶效应\\[9pt])");
    rp.result({" Ac0=", F(fb * fh, 9, 0), " mm^2; N=", F(N, 10, 2), " kN"});
    // GB50010-2010 6.2.3, 6.2.4 with psi = 1.2 of a symmetric jacket
    // (GB50367-2013 5.4.3).
    // (the axial-load ratio of 6.2.3 that of the entered N: gamma_Ra N over
    // gamma_Ra fc A)
    SecondOrderMethod how = column_second_order(m);
    how.load_factor = gra;
    float Cm = 1.0f, ei = 0, eta = 1.0f;
    {
      // (the depth of eta_ns that to the existing bars, h - a_s0, under the
      // name the existing column's lines state it, h_{01}: h_0 is that to
      // the angles)
      basis::NamedReport named(rp, BarNames::plain, &bar_depth_names());
      if (std::string stop = ISDEFL(named, how, as, b, h, in.lc, 1, fc, e0, ratio, N, Cm, ei, eta);
          !stop.empty())
        return stop;
    }
    const float e = ei + 0.5f * fh - faa;
    rp.book({R"(偏心距$e=e_i+h/2-a_a=)", F(ei, 9, 1), "+", I(h, 4), "/2-", I(aa, 3), "=", F(e, 9, 1),
             R"(mm$\\[9pt])"});
    rp.result({" N×e=", F(N, 12, 2), "×", F(e / 1000.0f, 8, 4), "=", F(N * e / 1000.0f, 12, 2), "kN·m"});

    // Large or small eccentricity by the balanced force (GB50010-2010 6.2.17).
    rp.book(R"(2、判断大、小偏压\\[9pt])");
    // (at the depth to the existing bars, h01 = h - a_s0, as the relative
    // depth below: the line names it h_{01}, h_0 being that to the angles)
    // (with the bars' f'y0 A's0 - fy0 As0 where the two strengths differ)
    const float Nb = a1 * fc * xib * fb * fh01 + (apart ? (fyc - fy) * As : 0.0f);
    const std::string bars_b = apart ? line({"+", F(fyc, 4, 0), R"(\times)", F(As, 7, 1), "-", F(fy, 4, 0), R"(\times)",
                                             F(As, 7, 1)})
                                     : std::string();
    // (where the bars are written apart, the formula on its own line and its
    // numbers on the next, to fit the page)
    if (apart)
      rp.book({"$N_b=\\alpha_1", fc_name, R"(\xi_bbh_{01}+f^,_{y0}A^,_{s0}-f_{y0}A_{s0}$\\[9pt])"});
    const std::string nb = line({apart ? std::string(R"(\indent$=)") : line({"$N_b=\\alpha_1", fc_name, "\\xi_bbh_{01}="}),
                                 F(a1, 4, 2), R"(\times)", basis::Fstr(fc, 5, 2), R"(\times)", F(xib, 5, 3), R"(\times)",
                                 I(b, 4), R"(\times)", I(h01, 5), bars_b, "="});
    // The area's numbers (GB50367-2013 8.2.2-2), the eccentricity and the
    // depth to the places the area, a difference of moments some hundred
    // times larger, needs.
    const float over = 0.9f * fa * (fh0 - faa);
    auto angle_numbers = [&](float x, float area) {
      const std::string xt = basis::Fline(x, 6, 1, a1 * fc * fb * (fh0 - x) / over, area, 1);
      return line({R"($=\frac{)", F(Nn, 11, 0), R"(\times)", basis::Fline(e, 7, 1, Nn / over, area, 1), "-",
                   F(a1, 4, 2), R"(\times)", basis::Fstr(fc, 5, 2), R"(\times)", I(b, 4), R"(\times)", xt,
                   R"(\times()", I(h0, 4), "-", xt, R"(/2)}{0.9\times)", F(fa, 4, 0), R"(\times()", I(h0, 4), "-",
                   I(aa, 3), R"()}$\\[9pt])"});
    };
    float Aa = 0;
    // The area the branch's equation gives with the steel at a strength f
    // (N/mm2): at fa of t <= 16 mm, and at the next band's.
    std::function<double(double)> area_at = [](double) { return 0.0; };
    // GB50010-2010 6.2.17: the column checked as an axial member across the
    // bending plane, the existing column with the angles of both faces
    // (2 Aa) counted by GB50367-2013 (8.2.1); the area a face that plane
    // asks at fa (0 where the bending plane's answer carries N there). A
    // frame that adds nothing to the existing column (no angles, psi_sc 1)
    // is that column: its capacity, written above, is not worked again.
    // Where the bending plane asks no angles (Aa <= 0) the frame is still
    // built, of angles by detailing with their battens (GB50367-2013 8.3),
    // and psi_sc is the confinement of that frame (8.2.1), not of the
    // angles' calculated area: it counts (its detailing angles' own area,
    // left out, only adds to the capacity).
    auto across = [&](Report& to, float Aa_face) -> double {
      basis::PerpendicularColumn c =
          basis::seismic_load(steel_frame_across_column(b, h, in.lc, in.fcu, fy, fa, existing_concrete(m)), seismic);
      // (the older code's strength stated once: with the existing column's
      // check where that was worked)
      c.concrete.stated = existing_across.has_value();
      const double Asp = 2.0 * std::max(Aa_face, 0.0f);
      const basis::PerpendicularAxial p =
          existing_across && Asp == 0.0 && c.psi_sc == 1.0f
              ? basis::perpendicular_axial_written(to, c, 2.0 * As, *existing_across, Nn)
              : basis::perpendicular_axial(to, c, 2.0 * As, Asp, Nn);
      return p.carries ? 0.0 : 0.5 * p.need;
    };
    std::string kind;
    // The design's answer: the area of the bending plane (`result` its
    // line's opening, the area after it), held up to what the plane across
    // asks where that governs, the next band's area of the governing one,
    // and the summary (`brief` its opening); a bending plane that asks none
    // (Aa <= 0) answers by detailing only where the plane across asks no
    // angles either.
    // The plane across is checked once, its lines kept and written after
    // what stands ahead of them: a bending plane that asks no angles is said
    // right after its equation (its negative value is the equation's, not
    // the answer), in words that follow from that check.
    auto answer = [&](const std::string& result, const std::string& brief) -> std::string {
      const std::string none = kind + ", 计算所需角钢截面积Aa≤0, 按构造配置角钢。";
      MemoryReport worked;
      const double need = across(worked, Aa);
      if (!(Aa > 0.0f)) {
        const bool held_across = need > 0.0;
        rp.book(held_across ? R"(计算所需角钢截面积$A_a\leq0$,\ 由垂直于弯矩作用平面控制\\[9pt])"
                            : R"(计算所需角钢截面积$A_a\leq0$,\ 按构造配置角钢。\\[9pt])");
        rp.result(held_across ? " " + kind + ", 计算所需角钢截面积Aa≤0, 由垂直于弯矩作用平面控制" : " " + none);
      }
      worked.write_records_to(rp);
      const bool governs = need > std::max(Aa, 0.0f);
      // (the angles across the plane ask an area proportional to 1/f)
      if (Aa > 0.0f || governs)
        lines::write_next_band_area(rp, in.steel, next_band_area(in.steel, [&](double f) {
                                      return std::max(area_at(f), governs ? need * fa / f : 0.0);
                                    }),
                                    "A_a=A^,_a");
      // (the bending plane's area is the answer only where the plane across
      // asks no more: its value stands in the lines above)
      if (Aa > 0.0f && !governs) rp.result({result, F(Aa, 12, 1), "mm^2"});
      if (!governs) return Aa > 0.0f ? line({brief, F(Aa, 12, 1), "mm^2"}) : none;
      rp.result({" 垂直于弯矩作用平面控制, 取Aa=A\"a=", F(static_cast<float>(need), 12, 1), "mm^2"});
      rp.book({R"(垂直于弯矩作用平面控制,\ 取$A_a=A^,_a=)", basis::Ffit(need, 12, 1), R"(mm^2$\\[9pt])"});
      return line({brief, F(static_cast<float>(need), 12, 1), "mm^2(垂直于弯矩作用平面控制)"});
    };
    if (Nn <= Nb) {
      rp.book(nb + line({basis::Ffit(Nb, 9, 0), R"(\ge N$,\ 属于大偏压\\[9pt])"}));
      // (N - f'y0 A's0 + fy0 As0 over alpha_1 fc b where the two strengths differ)
      const float x = (Nn - (apart ? (fyc - fy) * As : 0.0f)) / (a1 * fc * fb);
      rp.book({R"($x=\frac{N)", apart ? "-f^,_{y0}A^,_{s0}+f_{y0}A_{s0}" : "", R"(}{\alpha_1)", fc_name, R"(b}=\frac{)",
               F(Nn, 11, 0),
               apart ? line({"-", F(fyc, 4, 0), R"(\times)", F(As, 7, 1), "+", F(fy, 4, 0), R"(\times)", F(As, 7, 1)})
                     : std::string(),
               "}{", F(a1, 4, 2), R"(\times)", basis::Fstr(fc, 5, 2),
               R"(\times)", I(b, 4), "}=", F(x, 7, 1), R"(mm$\\[9pt])"});
      rp.book(R"(3、大偏心受压, 所需角钢截面积$A_a=A^,_a$\\[9pt])");
      rp.book({"$h_0=h-a_a=", I(h, 4), "-", I(aa, 3), "=", I(h0, 4), R"(mm$\\[9pt])"});
      // x < 2a' (GB50010-2010 6.2.17 with 6.2.14): the compression bars do
      // not yield; moments about them, e' = ei - h/2 + a':
      //   A'a = [N e' - fy0 As0 (h01 - a')] / [0.9 fa (h0 - a')].
      if (branches::below_twice_cover(x, fas, As)) {
        {
          // (the compression bars' cover under the name this book gives it)
          static const basis::SymbolNames kCover{{{"a^,", "a^,_{s0}"}}, {{"2a\"", "2a\"0"}}};
          basis::NamedReport named(rp, BarNames::plain, &kCover);
          basis::flexure::write_below_twice_cover(named, x, as);
        }
        const float ep = ei - 0.5f * fh + fas;
        rp.book({R"(偏心距$e^,=e_i-h/2+a^,_{s0}=)", F(ei, 9, 1), "-", I(h, 4), "/2+", I(as, 3), "=", F(ep, 9, 1),
                 R"(mm$\\[9pt])"});
        area_at = [&, ep](double f) {
          return branches::area_about_compression_bars(static_cast<double>(Nn) * ep,
                                                       {{static_cast<double>(fy) * As, static_cast<double>(h01)}},
                                                       0.9 * f, fh0, fas);
        };
        Aa = static_cast<float>(area_at(fa));
        rp.book(R"($A^,_a=\frac{Ne^,-f_{y0}A_{s0}(h_{01}-a^,_{s0})}{\alpha_af_a(h_0-a^,_{s0})}$\\[9pt])");
        rp.book({R"(\indent$=\frac{)", F(Nn, 11, 0), R"(\times)",
                 basis::Fline(ep, 7, 1, Nn / (0.9 * fa * (fh0 - fas)), Aa, 1), "-", F(fy, 4, 0), R"(\times)",
                 F(As, 7, 1), R"(\times()", I(h01, 4), "-", I(as, 3), R"()}{0.9\times)", F(fa, 4, 0),
                 R"(\times()", I(h0, 4), "-", I(as, 3), ")}=", F(Aa, 12, 1), R"(mm^2$\\[9pt])"});
        rp.result({" e\"=ei-h/2+a\"0=", F(ep, 9, 1), "mm, A\"a=[N×e\"-Fy0×As0(h01-a\"0)]/[αa×Fa(h0-a\"0)]=",
                   F(Aa, 12, 1), "mm^2"});
        kind = "大偏心受压";
        if (Aa > 0.0f)
          return answer(" 大偏心受压, 所需角钢截面积Aa=A\"a=",
                        "大偏压," + basis::flexure::below_twice_cover_brief(x, as) + ", 需加角钢Aa=A\"a=");
      } else {
      rp.book(R"(据GB50367-2013式(8.2.2-2)\\[9pt])");
      area_at = [&, x](double f) {
        return (Nn * e - a1 * fc * fb * x * (fh0 - 0.5f * x) - fyc * As * (fh0 - fas) + fy * As * (fas - faa)) /
               (0.9f * static_cast<float>(f) * (fh0 - faa));
      };
      Aa = static_cast<float>(area_at(fa));
      rp.book(std::string(R"($A^,_a=\frac{Ne-\alpha_1)") + fc_name +
              R"(bx(h_0-x/2)-f^,_{y0}A^,_{s0}(h_0-a^,_{s0}))" +
              R"(+f_{y0}A_{s0}(a_{s0}-a_a)}{\alpha_af^,_a(h_0-a^,_a)}$\\[9pt])");
      rp.book(angle_numbers(x, Aa));
      rp.book({R"($+\frac{-)", F(fyc, 4, 0), R"(\times)", F(As, 7, 1), R"(\times()", I(h0, 4), "-", I(as, 3), ")+",
               F(fy, 4, 0), R"(\times)", F(As, 7, 1), R"(\times()", I(as, 3), "-", I(aa, 3), R"()}{0.9\times)",
               F(fa, 4, 0), R"(\times()", I(h0, 4), "-", I(aa, 3), ")}=", F(Aa, 15, 1), R"(mm^2$\\[9pt])"});
      rp.result(concrete_named(" A\"a=[N×e-α1×Fc0×b×x(h0-x/2)-F\"y0×A\"s0(h0-a\"0)+Fy0×As0(a0-aa)]/[αa×F\"a(h0-a\"a)]"));
      kind = "大偏心受压";
      if (Aa > 0.0f) return answer(" 大偏心受压, 所需角钢截面积Aa=A\"a=", "大偏压, 需加角钢Aa=A\"a=");
      }
    } else {
      rp.book(nb + line({F(Nb, 12, 0), R"(<N$,\ 属于小偏压\\[9pt])"}));
      // Relative depth of symmetric bars, GB50010-2010 (6.2.17-8).
      const float bh = a1 * fc * fb * fh01;
      const float T = (Nn * e - 0.43f * a1 * fc * fb * fh01 * fh01) / ((b1 - xib) * (fh01 - fas));
      const float xi = xib + (Nn - xib * bh) / (bh + T);
      const float x = xi * fh01;
      rp.book(name_bars(R"($\xi=\xi_b+\frac{N-\alpha_1f_cbh_{01}\xi_b}{\frac{Ne-)"
                        R"(0.43\alpha_1f_cbh^2_{01}}{(\beta_1-\xi_b)(h_{01}-a^,_{s0})}+\alpha_1f_cbh_{01}})"
                        R"($\\[9pt])",
                        m.older ? BarNames::existing0_fcm : BarNames::existing0, true));
      rp.book({R"(\indent$=)", F(xib, 5, 3), R"(+\frac{)", F(Nn, 9, 0), "-", F(a1, 4, 2), R"(\times)", basis::Fstr(fc, 4, 1),
               R"(\times)", I(b, 4), R"(\times)", I(h01, 4), R"(\times)", F(xib, 5, 3), R"(}{\frac{)", F(Nn, 9, 0),
               R"(\times)", F(e, 7, 1), R"(-0.43\times)", F(a1, 4, 2), R"(\times)", basis::Fstr(fc, 4, 1), R"(\times)", I(b, 4),
               R"(\times)", I(h01, 4), "^2}{(", F(b1, 4, 2), "-", F(xib, 5, 3), ")(", I(h01, 4), "-", I(as, 3), ")}+",
               F(a1, 4, 2), R"(\times)", basis::Fstr(fc, 4, 1), R"(\times)", I(b, 4), R"(\times)", I(h01, 4), R"(}$\\[9pt])"});
      // A root at or below zero is no depth: said so (the stop below), not
      // printed as a negative relative depth.
      const bool none = !(x > 0.0f);
      rp.book({R"(\indent$)", none ? std::string(R"(\leq0)") : "=" + basis::Ffit(xi, 5, 3), R"($\\[9pt])"});
      rp.result({concrete_named(" GB50010-2010式(6.2.17-8)分母项(Ne-0.43α1×Fc0×b×h01^2)/[(β1-ξb)(h01-a\"0)]="),
                 F(T, 16, 1), "N"});
      rp.result(none ? std::string(" ξ≤0, x≤0") : line({" ξ=", F(xi, 16, 3), ", x=", F(x, 7, 1), "mm"}));
      // A depth that is not positive gives no stresses (the strain
      // compatibility divides by x).
      if (!(x > 0.0f) || !std::isfinite(x)) {
        rp.book(R"(求得的受压区高度$x\leq0$,\ 不能计算！\\[9pt])");
        rp.result(" 求得的受压区高度x≤0, 不能计算！");
        return "求得的受压区高度x≤0, 不能计算！";
      }
      rp.book({R"($x=\xi h_{01}=)", basis::Ffit(xi, 5, 3), R"(\times)", I(h01, 4), "=", basis::Ffit(x, 7, 1), R"(mm$\\[9pt])"});
      // A depth beyond the section (x > h): the whole section is in
      // compression, and the zone is the section itself (GB50010-2010 6.2.17
      // with the stresses of 6.2.8 at x = h); its lever h0 - h/2 = h/2 - a_a
      // is positive (a_a < h/2).
      float xd = x;
      if (x > fh) {
        xd = fh;
        rp.book({"$x=", basis::Ffit(x, 7, 1), R"(mm>h=)", I(h, 4), R"(mm$,\ 截面全部受压,\ 取$x=h=)", I(h, 4),
                 R"(mm$\\[9pt])"});
        rp.result({" x=", basis::Ffit(x, 7, 1), "mm>h=", I(h, 4), "mm, 截面全部受压, 取x=h=", I(h, 4), "mm"});
      }
      rp.book({"$h_0=h-a_a=", I(h, 4), "-", I(aa, 3), "=", I(h0, 4), R"(mm$\\[9pt])"});
      int ksig = 0;
      float siga = 0, sigs0 = 0;
      SIGAANDK(rp, fa, fy, fyc, fh0, h01, xd, ksig, siga, sigs0);
      rp.book(R"(3、小偏心受压, 所需角钢截面积$A_a=A^,_a$\\[9pt])");
      rp.book(R"(据GB50367-2013式(8.2.2-2)\\[9pt])");
      // (sigma_s0 is that of the existing bars, whatever the steel's f)
      area_at = [&, xd, sigs0](double f) {
        return (Nn * e - a1 * fc * fb * xd * (fh0 - 0.5f * xd) - fyc * As * (fh0 - fas) + sigs0 * As * (fas - faa)) /
               (0.9f * static_cast<float>(f) * (fh0 - faa));
      };
      Aa = static_cast<float>(area_at(fa));
      rp.book(std::string(R"($A^,_a=\frac{Ne-\alpha_1)") + fc_name +
              R"(bx(h_0-x/2)-f^,_{y0}A^,_{s0}(h_0-a^,_{s0}))" +
              R"(+\sigma_{s0}A_{s0}(a_{s0}-a_a)}{\alpha_af^,_a(h_0-a^,_a)}$\\[9pt])");
      rp.book(angle_numbers(xd, Aa));
      rp.book({R"($+\frac{-)", F(fyc, 4, 0), R"(\times)", F(As, 7, 1), R"(\times()", I(h0, 4), "-", I(as, 3), ")+",
               basis::Fline(sigs0, 5, 1, As * (fas - faa) / over, Aa, 1), R"(\times)", F(As, 7, 1), R"(\times()",
               I(as, 3), "-", I(aa, 3), R"()}{0.9\times)",
               F(fa, 4, 0), R"(\times()", I(h0, 4), "-", I(aa, 3), ")}=", F(Aa, 15, 1), R"(mm^2$\\[9pt])"});
      rp.result(concrete_named(" A\"a=[N×e-α1×Fc0×b×x(h0-x/2)-F\"y0×A\"s0(h0-a\"0)+σs0×As0(a0-aa)]/[αa×F\"a(h0-a\"a)]"));
      kind = "小偏心受压";
      if (Aa > 0.0f) return answer(" 小偏心受压, 所需角钢截面积Aa=A\"a=", "小偏心受压, 需角钢Aa=A\"a=");
    }
    // No steel needed by the equilibrium: not a design area.
    return answer("", kind + ", 需角钢Aa=A\"a=");
  };
  finish(rp, run(), 2);
}

}  // namespace qov::steel
