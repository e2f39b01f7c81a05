#include "methods/wire_mortar/hpfl_lines.h"

#include <algorithm>
#include <cmath>

#include "basis/jacketed_axial.h"
#include "basis/kernel_lines.h"
#include "basis/materials.h"
#include "basis/output_limits.h"
#include "basis/perpendicular_axial.h"
#include "basis/stability.h"
#include "methods/wire_mortar/axial_lines.h"
#include "platform/line.h"

namespace qov::wire_mortar {

void book_hpfl_column(Report& rp, const HpflColumnInput& in, const std::string& grade,
                      const char* area) {
  rp.book(R"(四、输入信息\\)");
  rp.book(R"(1、原构件信息\\)");
  rp.book(R"(\begin{tabbing})");
  rp.book({R"(\hspace{4em}\=\ 截面宽度：\ $b=)", I(in.IB, 4), R"(mm$\\)"});
  rp.book({R"(\>截面高度：\ $h=)", I(in.IH, 4), R"(mm$\\)"});
  rp.book({R"(\>纵向钢筋合力点至砼近边距离：\ $a_{s}=a^,_{s}=)", I(in.IA, 3), R"(mm$\\)"});
  rp.book({R"(\>柱计算长度：\ $l_c=)", I(in.LH0, 7), R"(mm$\\)"});
  rp.book({R"(\>混凝土强度等级：\ C)", I(in.IC0, 2), R"(\\)"});
  rp.book(grade);
  rp.book({area, F(in.AS0, 7, 1), R"(mm^2$\\)"});
  rp.book(R"(\end{tabbing})");
}

std::string radius_line(int r) { return line({R"(\>倒角半径：\ $r=)", I(r, 4), R"(mm$\\)"}); }

const char* deflection_line(int KZY) {
  return KZY == 1 ? R"(\>考虑柱自身挠曲二阶效应\\)" : R"(\>不考虑柱自身挠曲二阶效应\\)";
}

std::string mortar_line(int t) {
  return line({R"(\>聚合物砂浆厚度：  \ t=)", I(t, 3), R"(mm\\)"});
}

float hpfl_column_area(Report& rp, const HpflColumnInput& in) {
  const float A = basis::chamfered_column_area(in.IB, in.IH, in.IRS);
  rp.book({R"(原柱截面面积$A_c=bh-(4-\pi)r^2=)", I(in.IB, 5), R"(\times)", I(in.IH, 5), R"(-(4-\pi)\times)",
           I(in.IRS, 3), "^2=", basis::Ffit(A, 9, 0), R"(mm^2$\\[9pt])"});
  return A;
}

void write_hpfl_confined_area(Report& rp, int b, int h, int r, const HpflConfinedAreas& areas,
                              const HpflConfinementWords& w) {
  rp.book({R"($A_e=A_c-)", w.bars, R"(-\frac{(b-2r)^2+(h-2r)^2}{3}$\\[9pt])"});
  const std::string numbers =
      line({R"(\indent$=)", basis::Ffit(areas.Ac, 9, 0), "-", basis::Ffit(areas.bars, 7, 1), R"(-\frac{()",
            I(b, 4), R"(-2\times)", I(r, 3), ")^2+(", I(h, 4), R"(-2\times)", I(r, 3), ")^2}{3}"});
  if (areas.confined()) {
    rp.book({numbers, "=", basis::Ffit(areas.Ae, w.ae_width, 0), R"(mm^2$\\[9pt])"});
    return;
  }
  rp.book({numbers, R"(\leq0$,\ 截面过扁，横向网筋无有效约束，)", w.none_tex, R"(\\[9pt])"});
  rp.result({" Ae≤0, 截面过扁，横向网筋无有效约束，", w.none_text});
}

void write_hpfl_ke(Report& rp, const HpflConfinedAreas& areas, const HpflConfinementWords& w) {
  if (!areas.confined()) return;
  if (w.ke_clause) rp.book(w.ke_clause);
  rp.book({w.ke_name, R"($K_e=\frac{A_e}{A_c-)", w.bars, R"(}=\frac{)", basis::Ffit(areas.Ae, w.ae_width, 0), "}{",
           basis::Ffit(areas.Ac, 9, 0), "-", basis::Ffit(areas.bars, 7, 1), "}=",
           basis::Ffactor(areas.Ke(), w.ke_width, w.ke_places), R"($\\[9pt])"});
}

float hpfl_stress_level(Report& rp, const HpflColumnInput& in, const HpflColumnType& type,
                        float fck) {
  const float b = static_cast<float>(in.IB), h = static_cast<float>(in.IH);
  const float Nok = type.design ? in.ASB : in.ZL;
  rp.book(R"(1、原柱轴心受压承载力标准值\\[9pt])");
  const float lambda = static_cast<float>(in.LH0) / std::min(b, h);
  // (phi worked with as printed, to four places rounded down:
  // basis::phi_as_printed)
  const float phi = basis::phi_as_printed(basis::GETRPHI(rp, 1, 1, lambda));
  // (b the shorter side, GB50010-2010 table 6.2.15: its numbers stated)
  rp.book({R"(设$l_0=l_c,\ l_c/b=)", I(in.LH0, 6), "/", I(std::min(in.IB, in.IH), 4), "=",
           basis::Ffit(lambda, 5, 1), R"(;\ \phi=)", basis::Ffactor(phi, 6, 4), R"($\\[9pt])"});
  const float As2 = 2.0f * in.AS0;
  // GB50010-2010 6.2.15 with the characteristic strengths, on the section
  // with its rounded corners less the bars only above 3 % of it: the one
  // concrete of the existing column (existing_axial), as the axial check
  // perpendicular to the bending plane takes it.
  const float A = hpfl_column_area(rp, in);
  const float fyk = static_cast<float>(in.IS0);
  const ExistingAxial existing = existing_axial(phi, fck, fck, A, fyk, fyk, As2);
  const float N1k = existing.N1k;
  const bool net = existing.net;
  // The characteristic strengths fck and fyk, the bars of both faces, in
  // the formula as in its numbers, stated before it.
  rp.book(basis::characteristic_strengths_line(fck, fyk, "f_{yk}"));
  if (!net) {
    rp.book(R"($N_{1k}=0.9\phi (f_{ck}A_c+f_{yk}(A^,_s+A_s))$\\[9pt])");
    rp.book({R"($=0.9\times)", basis::Ffactor(phi, 6, 4), R"(\times()", basis::Fstr(fck, 4, 1), R"(\times)", basis::Ffit(A, 9, 0), "+",
             I(in.IS0, 3), R"(\times)", basis::Ffit(As2, 7, 1), ")=", basis::Ffit(N1k / 1000.0f, 9, 2),
             R"(kN$\\[9pt])"});
  } else {
    // (the bars and the section the ratio substitutes, stated in the result
    // file too)
    rp.result({" As=", basis::Ffit(in.AS0, 7, 1), "mm^2; A\"s=", basis::Ffit(in.AS0, 7, 1), "mm^2; 原柱截面面积Ac=",
               basis::Ffit(A, 9, 0), "mm^2"});
    basis::lines::net_concrete(rp, {{"(As+A\"s)", "(A_s+A^,_s)", As2}}, {{"Ac", "A_c", A}},
                               existing.ratio);
    rp.book(R"($N_{1k}=0.9\phi [f_{ck}(A_c-A^,_s-A_s)+f_{yk}(A^,_s+A_s)]$\\[9pt])");
    rp.book({R"($=0.9\times)", basis::Ffactor(phi, 6, 4), R"(\times[)", basis::Fstr(fck, 4, 1), R"(\times()", basis::Ffit(A, 9, 0), "-",
             basis::Ffit(As2, 7, 1), ")+", I(in.IS0, 3), R"(\times)", basis::Ffit(As2, 7, 1), "]=",
             basis::Ffit(N1k / 1000.0f, 9, 2), R"(kN$\\[9pt])"});
  }
  const float beta = 1000.0f * Nok / N1k;
  const int d = type.design ? 2 : 3;
  rp.book({R"(柱第一次受力的应力水平指标$\beta=N_{0k}/N_{1k}=)", F(Nok, 9, 2), "/",
           basis::Ffit(N1k / 1000.0f, 9, 2), "=", hpfl_beta_text(beta, d + 3, d, d), R"($\\[9pt])"});
  if (type.design)
    rp.result({" N1k=", basis::Ffit(N1k / 1000.0f, 9, 2), "kN; 柱第一次受力的应力水平指标β=Nok/N1k=", F(Nok, 9, 2), "/", basis::Ffit(N1k / 1000.0f, 9, 2),
               "=", hpfl_beta_text(beta, 5, 2, 2)});
  rp.book(R"(按照CECS242-2016公式(5.5.1)得\\[9pt])");
  const float mu = hpfl_mu(beta);
  if (beta <= 0.2f)
    rp.book(R"(因$\beta\leq0.2$,\ 加固层材料强度利用系数$\mu=1$\\[9pt])");
  else if (beta < 0.7f)
    rp.book({R"(因$0.2<\beta<0.7$,\ 加固层材料强度利用系数$\mu=2(0.7-\beta)=)", basis::Ffactor(mu, d + 3, d),
             R"($\\[9pt])"});
  else
    rp.book(R"(因$\beta\geq0.7$,\ 加固层材料强度利用系数$\mu=0$\\[9pt])");
  if (type.design) rp.result({" 按照CECS242-2016公式(5.5.1)得μ=", basis::Ffactor(mu, 5, 2)});
  return mu;
}

void write_own_effect_required(Report& rp) {
  rp.book(R"(输入未选择考虑柱挠曲效应,\ 但按GB50010-2010第6.2.3条应考虑,\ 计入自身挠曲二阶效应\\[9pt])");
  rp.result(" 输入未选择考虑柱挠曲效应, 但按GB50010-2010第6.2.3条应考虑, 计入自身挠曲二阶效应");
}

basis::SecondOrderMethod hpfl_second_order_method(const char* force, const char* force_text) {
  return {.force = force, .asymmetric_psi = false, .section = "原柱截面", .counts = 1,
          .order = basis::EtaProduct::FactorFirst, .force_text = force_text, .area = "bh", .area_text = "b×h"};
}

HpflPerpendicularCapacity hpfl_perpendicular(Report& rp, const HpflColumnInput& in, const HpflPerpendicular& p) {
  HpflPerpendicularCapacity c;
  const float b = static_cast<float>(in.IB), h = static_cast<float>(in.IH);
  c.ratio_b = static_cast<float>(in.LH0) / b;
  // (a line only beyond the table; phi worked with as printed, to four
  // places rounded down: basis::phi_as_printed)
  c.phi = basis::phi_as_printed(basis::GETRPHI(rp, 1, 1, c.ratio_b));
  const float As = 2.0f * p.As0;
  c.fy = basis::bar_compression_strength(p.fy), c.fye = basis::bar_compression_strength(p.fye);
  // N'1 and N1 on one concrete (existing_axial): the section with its
  // rounded corners, the bars taken out only above 3 % of it.
  c.Ac = basis::chamfered_column_area(in.IB, in.IH, in.IRS);
  const ExistingAxial e = existing_axial(c.phi, p.fc, p.fc, c.Ac, c.fy, c.fy, As);
  c.net = e.net;
  c.N1 = std::max(0.0f, e.N1);
  c.N1p = std::max(0.0f, e.N1p);
  c.N2 = kHpflLayerShare * p.mu * c.fye * 2.0f * p.Ase;
  c.side = std::min(in.IB, in.IH) + 2 * in.IT;
  c.slender = static_cast<float>(in.LH0) / static_cast<float>(c.side);
  const bool confined = hpfl_confinement_counts(c.slender, false) && p.sigma_r > 0.0f;
  c.N3 = confined ? 4.0f * p.mu * p.sigma_r * b * h : 0.0f;
  c.axial = hpfl_axial_capacity(c.N1, c.N2, c.N3, c.phi, c.N1p);
  return c;
}

float HpflPerpendicularCapacity::mesh_for(float N, const HpflPerpendicular& p) const {
  if (beyond_cap(N) || !(p.mu > 0.0f)) return std::nanf("");
  // 0.9 [N1 + phi (N2 + N3)] = N for N2 = k mu f'ye 2 A'se.
  const float N2_needed = (N / 0.9f - N1) / phi - N3;
  return std::max(0.0f, N2_needed / (kHpflLayerShare * p.mu * fye * 2.0f));
}

void write_hpfl_perpendicular(Report& rp, const HpflColumnInput& in, const HpflPerpendicular& p,
                              const HpflPerpendicularCapacity& c) {
  const float As = 2.0f * p.As0, Ase = 2.0f * p.Ase;
  rp.book(R"(按GB50010-2010第6.2.17条验算垂直于弯矩作用平面的轴心受压承载力(CECS242-2016式(5.5.2-1))：\\[9pt])");
  // (grade-500 bars and mesh held at 400 in this axial check, under the
  // names it substitutes: the book states 435 for the eccentric lines)
  basis::write_axial_bar_strength_held(rp, "f^,_y", "F\"y", p.fy, c.fy);
  basis::write_axial_bar_strength_held(rp, "f^,_{ye}", "F\"ye", p.fye, c.fye);
  rp.book({R"($l_c/b=)", basis::Ffit(c.ratio_b, 6, 2), R"(,\ \varphi=)", basis::Ffactor(c.phi, 6, 4), R"($\\[9pt])"});
  if (!c.net)
    // (the bars of both faces, A_s + A'_s, across the bending plane)
    rp.book({R"($N_1=\varphi()", p.fc_tex, R"(A_c+f^,_y(A_s+A^,_s))=)", basis::Ffactor(c.phi, 6, 4), R"(\times()", basis::Fstr(p.fc, 4, 1), R"(\times)",
             basis::Ffit(c.Ac, 9, 0), "+", F(c.fy, 4, 0), R"(\times)", basis::Ffit(As, 8, 1), ")=",
             basis::Ffit(c.N1 / 1000.0f, 9, 2), R"(kN$\\[9pt])"});
  else
    rp.book({R"($N_1=\varphi[)", p.fc_tex, R"((A_c-A_s-A^,_s)+f^,_y(A_s+A^,_s)]=)", basis::Ffactor(c.phi, 6, 4), R"(\times[)", basis::Fstr(p.fc, 4, 1),
             R"(\times()", basis::Ffit(c.Ac, 9, 0), "-", basis::Ffit(As, 8, 1), ")+", F(c.fy, 4, 0), R"(\times)",
             basis::Ffit(As, 8, 1), "]=", basis::Ffit(c.N1 / 1000.0f, 9, 2), R"(kN$\\[9pt])"});
  rp.book({R"(不计砂浆的贡献,\ $N_2=k\mu f^,_{ye}(A_{se}+A^,_{se})=0.3\times)", basis::Ffactor(p.mu, 5, 3), R"(\times)", F(c.fye, 4, 0),
           R"(\times)", basis::Ffit(Ase, 8, 1), "=", basis::Ffit(c.N2 / 1000.0f, 9, 2), R"(kN$\\[9pt])"});
  const std::string head = line({R"($\frac{l_c}{b_{min}+2t_m}=\frac{)", I(in.LH0, 7), "}{", basis::Ifit(c.side, 4),
                                 "}=", basis::Ffit(c.slender, 6, 1)});
  if (!hpfl_confinement_counts(c.slender, false))
    rp.book({head, R"(>14$,\ 不能考虑横向网筋的约束作用,\ $N_3=0$\\[9pt])"});
  else if (!(c.N3 > 0.0f))
    rp.book({head, R"(\leq14$,\ 横向网筋按构造,\ 不计其约束作用,\ $N_3=0$\\[9pt])"});
  else
    rp.book({head, R"(\leq14$,\ $\sigma_r=)", basis::Ffactor(p.sigma_r, 6, 3), R"(N/mm^2$,\ $N_3=4\mu\sigma_rbh=4\times)", basis::Ffactor(p.mu, 5, 3), R"(\times)",
             basis::Ffactor(p.sigma_r, 6, 3), R"(\times)", I(in.IB, 4), R"(\times)", I(in.IH, 4), "=",
             basis::Ffit(c.N3 / 1000.0f, 9, 2), R"(kN$\\[9pt])"});
  rp.book({R"($N_{u\perp}=0.9[N_1+\varphi(N_2+N_3)]=0.9\times[)", basis::Ffit(c.N1 / 1000.0f, 9, 2), "+",
           basis::Ffactor(c.phi, 6, 4), R"(\times()", basis::Ffit(c.N2 / 1000.0f, 9, 2), "+", basis::Ffit(c.N3 / 1000.0f, 9, 2),
           ")]=", basis::Ffit(c.axial.found / 1000.0f, 9, 2), R"(kN$\\[9pt])"});
  if (c.axial.capped()) {
    // The existing column's own capacity N'1 with its numbers, then 1.3 N'1.
    // (the formula from its symbols: the concrete under the caller's name)
    // (the bars of both faces, A_s + A'_s, as in N_1 above)
    const std::string formula =
        c.net ? line({R"($N^,_1=0.9\varphi[)", p.fc_tex, R"((A_c-A_s-A^,_s)+f^,_y(A_s+A^,_s)]$\\[9pt])"})
              : line({R"($N^,_1=0.9\varphi()", p.fc_tex, R"(A_c+f^,_y(A_s+A^,_s))$\\[9pt])"});
    book_axial_of_one_section(rp, {formula.c_str(), "N^,_1", p.fc_tex, "f^,_y"},
                              {basis::Ffactor(c.phi, 6, 4), basis::Fstr(p.fc, 4, 1), basis::Ffit(c.Ac, 9, 0), qov::Fw(c.fy, 4, 0),
                               basis::Ffit(As, 8, 1)},
                              c.net, basis::Ffit(c.N1p / 1000.0f, 9, 2) + "kN");
    rp.book({R"($N_{u\perp}>1.3N^,_1=1.3\times)", basis::Ffit(c.N1p / 1000.0f, 9, 2), "=",
             basis::Ffit(1.3f * c.N1p / 1000.0f, 9, 2), R"(kN$,\ 取$N_{u\perp}=1.3N^,_1$\\[9pt])"});
  }
  rp.result({" 垂直于弯矩作用平面: l0/b=", basis::Ffit(c.ratio_b, 6, 2), "; φ=", basis::Ffactor(c.phi, 6, 4),
             c.axial.capped() ? "; Nu⊥=1.3N\"1=" : "; Nu⊥=0.9[N1+φ(N2+N3)]=",
             basis::Ffit(c.axial.Nu / 1000.0f, 9, 2), "kN"});
}

}  // namespace qov::wire_mortar
