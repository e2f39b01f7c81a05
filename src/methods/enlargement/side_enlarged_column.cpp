#include "methods/enlargement/side_enlarged_column.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string_view>

#include "basis/layer_lines.h"
#include "basis/concrete_factors.h"
#include "basis/eccentric_branches.h"
#include "basis/flexure_branches.h"
#include "basis/flexure_lines.h"
#include "basis/jacketed_axial.h"
#include "basis/kernel_lines.h"
#include "basis/least_bar_ratio.h"
#include "basis/materials.h"
#include "basis/output_limits.h"
#include "basis/second_order.h"
#include "basis/seismic.h"
#include "basis/stability.h"
#include "book/swritex.h"
#include "book/texfig1a.h"
#include "methods/enlargement/axial_column_lines.h"
#include "methods/enlargement/beam_lines.h"
#include "platform/text.h"
#include "toolkit/toolkit.h"

namespace qov::enlargement {

using basis::lines::F;
using basis::lines::I;

namespace {

// The combined strength of the section enlarged on its sides, the existing
// concrete at fc0 and the new at `share` (0.9, 0.85 seismic) of its fc:
// fcc = 0.5 (fc0 + share fc), N/mm2.
float combined_strength(float fc0, float share, float fc) { return 0.5f * (fc0 + share * fc); }

}  // namespace

SideEnlargedColumn side_enlarged_column(Report& rp, const EccentricColumnInput& in) {
  SideEnlargedColumn m{};
  m.d = in.IAB, m.a = in.IA, m.b1 = in.IB1, m.h1 = in.IH1, m.b = in.IB, m.h = in.IH;
  m.h0 = m.h - m.a, m.h01 = m.h - m.d, m.s = m.d - m.a;
  m.fcu0 = in.IC0, m.fcu = in.ICS, m.grade0 = in.IS0, m.grade = in.ISS, m.lc = in.LC;
  m.seismic = in.KDZ == 1;
  m.labc = in.LABC;
  // 1. The existing concrete; an A- or B-class building under seismic
  // appraisal takes the older code's flexural strength.
  m.fcm = m.seismic && m.labc <= 2;
  m.fc0 = m.fcm ? basis::GETFCMA(rp, static_cast<float>(m.fcu0))
                : basis::GETFC(rp, static_cast<float>(m.fcu0));
  // (and, across the bending plane, an axial check, its axial strength)
  m.fca = m.fcm ? basis::GETFCA(rp, static_cast<float>(m.fcu0)) : 0.0f;
  // 2, 3. The new concrete counts with 0.9 of its strength (0.85 seismic).
  m.fc = basis::GETFC(rp, static_cast<float>(m.fcu));
  const float share = m.seismic ? 0.85f : 0.9f;
  m.fcc = combined_strength(m.fc0, share, m.fc);
  m.fcuc = 0.5f * (static_cast<float>(m.fcu0) + share * static_cast<float>(m.fcu));
  // 4. alpha1 and beta1 of the combined grade (GB50010-2010 6.2.6).
  const basis::StressBlock block = basis::stress_block(m.fcuc);
  m.alpha1 = block.alpha1, m.beta1 = block.beta1;
  // 5-7. The bars.
  m.fy0 = basis::GETFY(m.grade0);
  m.fy = basis::GETFY(m.grade);
  m.Es0 = basis::GETES(m.grade0);
  m.Es = basis::GETES(m.grade);
  m.fyc0 = basis::GETFYC(m.grade0);
  m.fyc = basis::GETFYC(m.grade);
  m.ecs0 = basis::ultimate_strain_stress(m.grade0);
  m.ecs = basis::ultimate_strain_stress(m.grade);
  m.xib = basis::CKMAX(m.fcuc, m.grade);
  m.k = share;
  return m;
}

std::string fcc_text(const SideEnlargedColumn& m) { return basis::fcc_text(m.fcc); }

void open_column_book(Report& rp, const EccentricColumnType& type, const std::string& NAME,
                      const SideEnlargedColumn& m) {
  int year = 0, month = 0, day = 0;
  WinDate(year, month, day);
  book::TEXHEAD2(rp, year, month, day, type.code, book::Standards::Strengthening, NAME,
                 gb_pad(type.book_title, 70));
  book::TEXFIG1A(rp, false, m.b, m.h, m.b1, m.h1, 2, 2);
}

void book_column_input(Report& rp, const EccentricColumnType& type, const SideEnlargedColumn& m,
                       const EccentricColumnInput& in) {
  rp.book(R"(四、输入信息\\)");
  rp.book(R"(1、原构件信息\\)");
  rp.book(R"(\begin{tabbing})");
  rp.book({R"(\hspace{4em}\=\ 截面宽度：\ $b_1=)", I(m.b1, 4), R"(mm$\\)"});
  rp.book({R"(\>截面高度：  \ $h_1=)", I(m.h1, 4), R"(mm$\\)"});
  rp.book({R"(\>受拉钢筋合力点至砼近边距离：\ $d=d^,=)", I(m.d, 3), R"(mm$\\)"});
  rp.book({R"(\>混凝土强度等级：\ C)", I(m.fcu0, 2), R"(\\)"});
  rp.book(steel_grade_line("钢筋强度等级", m.grade0));
  rp.book({R"(\>柱计算长度：\ $l_c=)", I(m.lc, 7), R"(mm$\\)"});
  if (type.both_sides) {
    rp.book({R"(\>纵向钢筋截面积： \ $A_{s0}=)", F(in.AS0, 8, 1), R"(mm^2$\\)"});
    rp.book({R"(\>纵向钢筋截面积： \ $A^,_{s0}=)", F(in.AS0B, 8, 1), R"(mm^2$\\)"});
  } else {
    rp.book({R"(\>纵向钢筋截面积： \ $A_{s0}=A^,_{s0}=)", F(in.AS0, 8, 1), R"(mm^2$\\)"});
  }
  rp.book(R"(\end{tabbing})");
  rp.book(R"(2、加固信息\\)");
  rp.book(R"(\begin{tabbing})");
  rp.book({R"(\hspace{4em}\=\ 加固后截面宽度：\ $b=)", I(m.b, 4), R"(mm$\\)"});
  rp.book({R"(\>加固后截面高度：  \ $h=)", I(m.h, 4), R"(mm$\\)"});
  rp.book({type.given_eccentricity ? R"(\>加固受拉钢筋合力点至砼近边距离：\ $a=a^,_1=)"
                                   : R"(\>加固受拉钢筋合力点至砼近边距离：\ $a=a^,=)",
           I(m.a, 3), R"(mm$\\)"});
  rp.book({R"(\>加固混凝土强度等级：\ C)", I(m.fcu, 2), R"(\\)"});
  rp.book({R"(\>加固用钢筋强度等级：  \ )", basis::bar_grade_name(m.grade), R"(\\)"});
  if (type.both_sides)
    rp.book({R"(\>加固用纵向受拉钢筋截面积： \ $A_s=)", F(in.AS, 8, 1), R"(mm^2$\\)"});
  if (type.given_eccentricity)
    rp.book({R"(\>加固用纵向受压钢筋截面积： \ $A^,_s=)", F(in.XM1, 8, 1), R"(mm^2$\\)"});
  rp.book(R"(\end{tabbing})");
  rp.book(R"(3、荷载和地震设防信息\\)");
}

void seismic_factor(Report& rp, SideEnlargedColumn& m, float N, const std::vector<std::string>& before_ratio) {
  // The axial ratio is an axial quantity: in an A- or B-class appraisal the
  // existing concrete in the combined strength at the older code's axial
  // fca (stated), f_{cc,a} = 0.5 (fca + 0.85 fc), not at the flexural fcm
  // of the f_{cc} below; else f_{cc}, stated here too, before the ratio
  // substitutes it (the coefficients state it again under "五、计算系数").
  // (A tension, whose ratio is not written, states nothing; nor does a
  // static design, which writes no ratio.)
  const bool ratio = m.seismic && N >= 0.0f;
  const bool older = m.fcm && N >= 0.0f;
  const basis::RatioStrength axial = basis::axial_ratio_strength(rp, older, m.fca, m.fcc, "f_{cc}");
  float fcc = m.fcc;
  const char* tex = "f_{cc}";
  if (older) {
    fcc = combined_strength(axial.fc, m.k, m.fc);
    tex = "f_{cc,a}";
    rp.book({R"($f_{cc,a}=0.5(f_{ca}+0.85f_c)=)", basis::fcc_text(fcc), R"(N/mm^2$\\[9pt])"});
  } else if (ratio) {
    rp.book({R"(轴压比取新旧混凝土组合截面的轴心抗压强度$f_{cc}=0.5(f_{c0}+0.85f_c)=)", basis::fcc_text(fcc),
             R"(N/mm^2$\\[9pt])"});
  }
  for (const std::string& line : before_ratio) rp.book(line);
  // (the ratio over the whole enlarged section b h: A names the first
  // coefficient of the quartic and the cubic below)
  basis::DEFGRA(rp, m.seismic ? 1 : 0, m.labc, static_cast<float>(m.b), static_cast<float>(m.h), fcc, N, m.gra, tex,
                "bh");
}

float axial_ratio_fcc(const SideEnlargedColumn& m) { return m.fcm ? combined_strength(m.fca, m.k, m.fc) : m.fcc; }

void result_column_coefficients(Report& rp, const SideEnlargedColumn& m, float Fc) {
  rp.result({" C", I(m.fcu, 2), "; α1=", F(m.alpha1, 4, 2), "; β1=", F(m.beta1, 4, 2), "; Fy= ",
             I(static_cast<long long>(m.fy), 3), " N/mm^2; Fc=", F(Fc, 4, 1), " N/mm^2; ξb=",
             F(m.xib, 5, 3)});
}

namespace {

// The existing concrete's strength in fcc as it was taken: the older code's
// flexural fcm (seismic appraisal of an A- or B-class building), else fc0;
// the new concrete at 0.85 of fc under seismic design, else 0.9.
const char* fcc_formula_result(const SideEnlargedColumn& m) {
  if (!m.seismic) return "=0.5(Fc0+0.9Fc)=";
  return m.fcm ? "=0.5(Fcm+0.85Fc)=" : "=0.5(Fc0+0.85Fc)=";
}
const char* fcc_formula_book(const SideEnlargedColumn& m) {
  if (!m.seismic) return R"(=0.5(f_{c0}+0.9f_c)=)";
  return m.fcm ? R"(=0.5(f_{cm}+0.85f_c)=)" : R"(=0.5(f_{c0}+0.85f_c)=)";
}

}  // namespace

void result_older_concrete(Report& rp, const SideEnlargedColumn& m) {
  if (m.fcm) rp.result({" 原混凝土弯曲抗压强度Fcm=", basis::Fstr(m.fc0, 4, 1), "N/mm^2"});
}

void result_fcc(Report& rp, const SideEnlargedColumn& m) {
  result_older_concrete(rp, m);
  rp.result({" 新旧混凝土组合截面的轴心抗压强度Fcc", fcc_formula_result(m), fcc_text(m), "N/mm^2"});
}

void book_jacket_bar_strengths(Report& rp, float fy0, float fyc0, float fy, float fyc) {
  // (the compressive strength f'y of GB50010-2010 4.2.3: the tensile one,
  // 400 N/mm2 for HRB500)
  if (fyc0 == fy0)
    rp.book({R"(\hspace{2em}1、原钢筋抗拉、抗压强度$f_{y0}=f^,_{y0}=)", F(fy0, 4, 0), R"(N/mm^2$\\)"});
  else
    rp.book({R"(\hspace{2em}1、原钢筋抗拉强度$f_{y0}=)", F(fy0, 4, 0), R"(N/mm^2$,\ 抗压强度$f^,_{y0}=)",
             F(fyc0, 4, 0), R"(N/mm^2$\\)"});
  if (fyc == fy)
    rp.book({R"(\hspace{3.5em}加固用钢筋抗拉、抗压强度$f_y=f^,_y=)", F(fy, 4, 0), R"(N/mm^2$\\)"});
  else
    rp.book({R"(\hspace{3.5em}加固用钢筋抗拉强度$f_y=)", F(fy, 4, 0), R"(N/mm^2$,\ 抗压强度$f^,_y=)",
             F(fyc, 4, 0), R"(N/mm^2$\\)"});
}

void book_column_coefficients(Report& rp, const SideEnlargedColumn& m) {
  rp.book(R"(五、计算系数\\)");
  book_jacket_bar_strengths(rp, m.fy0, m.fyc0, m.fy, m.fyc);
  // (the moduli of the plane-section stresses of every type, 112's too)
  rp.book({R"(\hspace{3.5em}原钢筋弹性模量$E_{s0}=)", F(m.Es0, 9, 0), R"(N/mm^2$\\)"});
  rp.book({R"(\hspace{3.5em}加固用钢筋弹性模量$E_s=)", F(m.Es, 9, 0), R"(N/mm^2$\\)"});
  // (an A- or B-class appraisal: the older code's flexural fcm, under the
  // name the combined strength's formula gives it)
  rp.book({m.fcm ? R"(\hspace{2em}2、原混凝土弯曲抗压强度$f_{cm}=)" : R"(\hspace{2em}2、原混凝土轴心抗压强度$f_{c0}=)",
           basis::Fstr(m.fc0, 4, 1), R"(N/mm^2$\\)"});
  rp.book({R"(\hspace{3.5em}加固用混凝土轴心抗压强度$f_{c}=)", basis::Fstr(m.fc, 4, 1), R"(N/mm^2$\\)"});
  rp.book({R"(\hspace{3.5em}新旧混凝土组合截面的轴心抗压强度$f_{cc})", fcc_formula_book(m), fcc_text(m),
           R"(N/mm^2$\\)"});
  // Seismic design: the added concrete and bars at 0.85 of their strength,
  // the reduction the seismic strengthening code (JGJ116-2009, chapter 6,
  // reinforced-concrete jackets of beams and columns) sets for new material;
  // its clause number is not cited here.
  if (m.seismic)
    rp.book(R"(\hspace{3.5em}抗震设计时新增混凝土和钢筋的强度折减系数取0.85(JGJ116-2009第6章钢筋混凝土套加固的规定)\\)");
  rp.book(R"(六、计算\\)");
  book_column_geometry(rp, m);
}

void book_column_geometry(Report& rp, const SideEnlargedColumn& m) {
  // The depths and areas the formulas below substitute, stated under their
  // names: the effective depths of the added (h0) and existing (h01) bars
  // from the enlarged section's compression face, the bars' cover on the
  // compression side, the areas of the existing section (Ac0) and of the
  // added concrete (Ac, the enlarged section bh less Ac0), alpha_1 and the
  // compressive strengths of the bars, the ultimate
  // compressive strain and the additional eccentricity e_a of GB50010-2010
  // 6.2.5.
  const long long A = static_cast<long long>(m.b) * m.h, Ac0 = static_cast<long long>(m.b1) * m.h1;
  rp.book({R"($h_0=h-a=)", I(m.h, 4), "-", I(m.a, 3), "=", I(m.h0, 4), R"(mm,\ h_{01}=h-d=)", I(m.h, 4), "-",
           I(m.d, 3), "=", I(m.h01, 4), R"(mm,\ a^,=a=)", I(m.a, 3), R"(mm,\ d^,=d=)", I(m.d, 3), R"(mm$\\[9pt])"});
  rp.book({R"($A_{c0}=b_1h_1=)", I(m.b1, 4), R"(\times)", I(m.h1, 4), "=", I(static_cast<int>(Ac0), 8),
           R"(mm^2,\ A_c=bh-A_{c0}=)", I(m.b, 4), R"(\times)", I(m.h, 4), "-", I(static_cast<int>(Ac0), 8), "=",
           I(static_cast<int>(A - Ac0), 8), R"(mm^2$\\[9pt])"});
  // (the bars' compressive strength equals the tensile one up to 400 N/mm2,
  // GB50010-2010 table 4.2.3-1: stated only there)
  std::string strengths = R"($\alpha_1=)" + F(m.alpha1, 4, 2);
  if (m.fy0 <= 400.0f) strengths += R"(,\ f^,_{y0}=f_{y0}=)" + F(m.fy0, 4, 0) + "N/mm^2";
  if (m.fy <= 400.0f) strengths += R"(,\ f^,_y=f_y=)" + F(m.fy, 4, 0) + "N/mm^2";
  rp.book(strengths + R"($\\[9pt])");
  const std::string ea = F(basis::additional_eccentricity(static_cast<float>(m.h)), 6, 1);
  rp.book({R"($\epsilon_{cu}=0.0033,\ e_a=\max\{\frac{h}{30},\ 20\}=\max\{\frac{)", I(m.h, 4), R"(}{30},\ 20\}=)",
           ea, R"(mm$\\[9pt])"});
  // The plane-section stresses' factors, eps_cu Es0 of the existing bars'
  // grade and eps_cu Es of the added bars' (GB50010-2010 6.2.8-1).
  rp.book({R"($E_{s0}\epsilon_{cu}=)", I(std::lround(m.Es0), 6), R"(\times0.0033=)", I(std::lround(m.ecs0), 3),
           R"(N/mm^2,\ E_s\epsilon_{cu}=)", I(std::lround(m.Es), 6), R"(\times0.0033=)", I(std::lround(m.ecs), 3),
           R"(N/mm^2$\\[9pt])"});
  rp.result({" Fcc=", fcc_text(m), "N/mm^2; ea=max(h/30,20)=max(", I(m.h, 4), "/30,20)=", ea, "mm"});
}

float eccentricity_e(Report& rp, const SideEnlargedColumn& m, float e0, float ratio, float N,
                     bool result_line, std::string& stop, const char* force, float load_factor) {
  float Cm = 0, ei = 0, eta = 0;
  // zeta_c = 0.5 fcc A / N over the whole enlarged section.
  // (the force under its name in the result file too: "Nu" where the book
  // names it N_u, the capacity sought)
  const bool capacity = std::string_view(force) == "N_u";
  basis::SecondOrderMethod how{.force = force,
                               .force_text = capacity ? "Nu" : "N",
                               .strength = "f_{cc}",
                               .strength_text = "Fcc",
                               .area = "bh",
                               .area_text = "b×h"};
  // (the axial-load ratio of GB50010-2010 6.2.3 at the strength the book
  // states for the axial ratio: in an A- or B-class appraisal f_{cc,a} =
  // 0.5 (fca + 0.85 fc), not the flexural fcm's f_{cc})
  if (m.fcm) {
    how.axial_fc = axial_ratio_fcc(m);
    how.axial_strength = "f_{cc,a}", how.axial_strength_text = "Fcc,a";
  }
  how.load_factor = load_factor;
  // (a capacity N_u sought in a seismic check is gamma_Ra times the seismic
  // capacity: the ratio's lines name it as it is, N_u/(gamma_Ra fcc A))
  if (load_factor != 1.0f && capacity) how.scaled_force = "N_u", how.scaled_force_text = "Nu";
  stop = basis::ISDEFL(rp, how, m.a, m.b, m.h, m.lc, 1, m.fcc, e0, ratio, N, Cm,
                       ei, eta);
  if (!stop.empty()) return 0.0f;
  const float e = ei + 0.5f * static_cast<float>(m.h) - static_cast<float>(m.a);
  rp.book({R"(由GB50367式(5.4.3-1),\ $e=e_i+0.5h-a=)", F(ei, 9, 1), R"(+0.5\times)", I(m.h, 4),
           "-", I(m.a, 3), "=", F(e, 9, 1), R"(mm$\\[9pt])"});
  if (result_line)
    rp.result({" 由GB50367式(5.4.3-1), e=ei+0.5h-a=", F(ei, 9, 1), "+0.5×", I(m.h, 4), "-",
               I(m.a, 3), "=", F(e, 9, 1), "mm"});
  return e;
}

void SIGSANDK(Report& rp, const SideEnlargedColumn& m, const float& x, int& clamp, float& ss, float& ss0) {
  clamp = 0;
  const float h0 = static_cast<float>(m.h0);
  // The added bars: plane sections, beta1 = 0.8, eps_cu Es of their grade,
  // held to -f'y ... fy.
  rp.book(R"($\sigma_s=(\frac{0.8h_0}{x}-1)E_s\epsilon_{cu}$)");
  ss = basis::branches::plane_section_stress_unheld(h0, x, m.ecs);
  rp.book({R"($=(\frac{0.8\times)", F(h0, 5, 0), "}{", F(x, 7, 1), R"(}-1)\times)", I(std::lround(m.ecs), 3), "=", F(ss, 8, 1),
           "MPa$"});
  if (ss < -m.fyc || ss > m.fy) {
    ss = ss < -m.fyc ? -m.fyc : m.fy;
    clamp = 1;
    rp.book({R"(,\ 取$\sigma_s=)", F(ss, 8, 0), R"(MPa$\\[9pt])"});
  } else {
    rp.book(R"(\\[9pt])");
  }
  // The existing bars: eps_cu Es0 of their grade, held to -f'y0 ... fy0.
  rp.book(R"($\sigma_{s0}=(\frac{0.8h_{01}}{x}-1)E_{s0}\epsilon_{cu}$)");
  ss0 = basis::branches::plane_section_stress_unheld(static_cast<float>(m.h01), x, m.ecs0);
  rp.book({R"($=(\frac{0.8\times)", I(m.h01, 4), "}{", F(x, 7, 1), R"(}-1)\times)", I(std::lround(m.ecs0), 3), "=",
           F(ss0, 8, 1), "MPa$"});
  if (ss0 < -m.fyc0 || ss0 > m.fy0) {
    ss0 = ss0 < -m.fyc0 ? -m.fyc0 : m.fy0;
    clamp = 2;
    rp.book({R"(,\ 取$\sigma_{s0}=)", F(ss0, 8, 0), R"(MPa$\\[9pt])"});
  } else {
    rp.book(R"(\\[9pt])");
  }
}

void far_side_stress_lines(Report& rp, float ss, float ss0) {
  rp.result({" 确定作用力远侧钢筋应力σs=", F(ss, 6, 1), ", σs0=", F(ss0, 6, 1), "N/mm^2"});
  rp.book({R"(确定作用力远侧钢筋应力$\sigma_s=)", F(ss, 6, 1), R"(,\ \sigma_{s0}=)", F(ss0, 6, 1),
           R"(N/mm^2$\\[9pt])"});
}

basis::LayeredSection jacket_section(const SideEnlargedColumn& m, double Asp, double Asp0, double As0,
                                     double As) {
  basis::LayeredSection s;
  s.alpha1_fc_b = static_cast<double>(m.alpha1) * m.fcc * m.b;
  s.h = m.h;
  s.layers = {{Asp, static_cast<double>(m.a), m.Es, m.fy, m.fyc, m.k},
              {Asp0, static_cast<double>(m.d), m.Es0, m.fy0, m.fyc0, 1.0},
              {As0, static_cast<double>(m.h01), m.Es0, m.fy0, m.fyc0, 1.0},
              {As, static_cast<double>(m.h0), m.Es, m.fy, m.fyc, m.k}};
  return s;
}

JacketStresses jacket_stresses(const basis::LayeredSection& s, double x) {
  return {-basis::layered_stress(s, kNewNear, x), -basis::layered_stress(s, kOldNear, x),
          basis::layered_stress(s, kOldFar, x), basis::layered_stress(s, kNewFar, x)};
}

bool near_layers_yield(const SideEnlargedColumn& m, float x) {
  return x >= 2.0f * static_cast<float>(std::max(m.d, m.a));
}

Again trial_fails(const SideEnlargedColumn& m, int clamp, float x, bool whole_section) {
  if (clamp != 0) return Again::FarBeyond;
  if (!near_layers_yield(m, x)) return Again::NearBelowYield;
  if (whole_section) return Again::BeyondSection;
  return Again::None;
}

void layers_again(Report& rp, const SideEnlargedColumn& m, Again why, float x,
                  const std::vector<std::string>& equations) {
  if (why == Again::NoRoot) {
    rp.result(" 试算方程无根, 重求x");
    rp.book(R"(试算方程无根,\ 重求$x$：\\[9pt])");
  } else if (why == Again::BeyondSection) {
    rp.result({" x=", F(x, 7, 1), "mm>h=", I(m.h, 5), "mm, 重求x"});
    rp.book({"$x=", F(x, 7, 1), R"(mm>h=)", I(m.h, 5), R"(mm$,\ 重求$x$：\\[9pt])"});
  } else if (why == Again::FarBeyond) {
    rp.result(" 远侧钢筋应力超过其强度, 按GB50367-2013第5.4.2条取σs≤fy、σs0≤fy0, 重求x");
    rp.book(R"(远侧钢筋应力超过其强度,\ 按GB50367-2013第5.4.2条取$\sigma_s\leq f_y$、$\sigma_{s0}\leq f_{y0}$,\ 重求$x$：\\[9pt])");
  } else {
    const int two_d = 2 * std::max(m.d, m.a);
    rp.result({" x=", F(x, 7, 1), "mm<2d\"=", I(two_d, 4), "mm, 原受压钢筋未达屈服, 重求x"});
    rp.book({"$x=", F(x, 7, 1), R"(mm<2d^,=)", I(two_d, 4), R"(mm$,\ 原受压钢筋未达屈服,\ 重求$x$：\\[9pt])"});
  }
  rp.result(" 各层钢筋应力按GB50010-2010第6.2.14条及式(6.2.8-1): x≥2a\"i的受压层取f\"y, 其余按平截面假定(中和轴以下受拉)");
  rp.book(R"(各层钢筋应力按GB50010-2010第6.2.14条及式(6.2.8-1)：$x\geq2a^,_i$的受压层取$f^,_y$,\ )"
          R"(其余按平截面假定(中和轴以下受拉)：\\[9pt])");
  rp.book(R"($\sigma_{si}=E_s\epsilon_{cu}(\frac{0.8h_{0i}}{x}-1),\ -f^,_y\leq\sigma_{si}\leq f_y$\\[9pt])");
  for (const std::string& e : equations) rp.book({e, R"(\\[9pt])"});
}

void layer_stress_lines(Report& rp, const basis::LayeredDepth& r, const JacketStresses& st) {
  if (r.whole_section) {
    rp.result(" 截面全部受压, 取x=h");
    rp.book(R"(截面全部受压,\ 取$x=h$\\[9pt])");
  }
  const float x = static_cast<float>(r.x);
  // (a second pass over the depth: the trial root's x and stresses found
  // again by the section's equilibrium)
  rp.result({" 重新求得x=", F(x, 7, 1), "mm; σ\"s=", F(st.sc, 6, 1), ", σ\"s0=", F(st.sc0, 6, 1), ", σs0=",
             F(st.ss0, 6, 1), ", σs=", F(st.ss, 6, 1), "N/mm^2"});
  // (the signs said before the values, so that each stress is stated to
  // the end of its line)
  rp.book({R"(重新求得($\sigma^,$受压为正,\ $\sigma$受拉为正)：$x=)", F(x, 7, 1), R"(mm,\ \sigma^,_s=)", F(st.sc, 6, 1),
           R"(,\ \sigma^,_{s0}=)", F(st.sc0, 6, 1), R"(,\ \sigma_{s0}=)", F(st.ss0, 6, 1), R"(,\ \sigma_s=)",
           F(st.ss, 6, 1), R"(N/mm^2$\\[9pt])"});
}

void depth_found_lines(Report& rp, bool again, const basis::LayeredDepth& r, const JacketStresses& st) {
  if (!again) {
    rp.result(" 试算根为数值搜索的近似值, 按截面平衡方程求精:");
    rp.book(R"(试算根为数值搜索的近似值,\ 按截面平衡方程求精：\\[9pt])");
  }
  layer_stress_lines(rp, r, st);
}

namespace {

// A stress as a factor of a printed product: in brackets where negative.
std::string stress_factor(double sigma) { return basis::flexure::held_stress_text(sigma, 3, 1); }

}  // namespace

void force_equation_lines(Report& rp, const SideEnlargedColumn& m, const char* name, double value, float x,
                          const JacketStresses& st, double Asp, double Asp0, double As0, double As,
                          const char* depth, const char* at) {
  const std::string k = m.seismic ? "0.85" : "0.9";
  const std::string u = at;
  const double Nc = static_cast<double>(m.alpha1) * m.fcc * m.b * x;
  const std::string nc = basis::Ffit(Nc, 1, 0);
  rp.result({" Nc=α1×Fcc×b×", depth, "=", F(m.alpha1, 4, 2), "×", fcc_text(m), "×", basis::Ifit(m.b, 1), "×",
             basis::Ffit(x, 3, 1), "=", nc, "N"});
  rp.result({" ", name, "=α1×Fcc×b×", depth, "+", k, "σ\"s", u, "×A\"s+σ\"s0", u, "×A\"s0-σs0", u, "×As0-", k, "σs", u,
             "×As"});
  rp.result({"  =", nc, "+", k, "×", stress_factor(st.sc), "×", basis::Ffit(Asp, 3, 1), "+", stress_factor(st.sc0), "×",
             basis::Ffit(Asp0, 3, 1), "-", stress_factor(st.ss0), "×", basis::Ffit(As0, 3, 1), "-", k, "×",
             stress_factor(st.ss), "×", basis::Ffit(As, 3, 1), "=", basis::Ffit(value / 1000.0, 4, 2), "kN"});
}

void capacity_without_bars_lines(Report& rp, const SideEnlargedColumn& m, const char* bars, const char* bars_tex,
                                 const basis::LayeredSection& sec, const basis::LayeredDepth& u, double N,
                                 double Asp0, double As0, double As, bool own_depth) {
  const bool carries = u.Nu >= N;
  const std::string nu = basis::Ffit(u.Nu / 1000.0, 12, 2);
  const JacketStresses st = jacket_stresses(sec, u.x);
  if (own_depth) {
    const std::string xu = basis::Ffit(u.x, 6, 1);
    // (the stresses at x_u named apart from those at the depth x printed
    // before: σ"su, σ"s0u, σs0u, σsu)
    rp.result({" ", bars, "=0时对轴向力作用点取矩求得xu=", xu, "mm; xu处σ\"su=", stress_factor(st.sc),
               ", σ\"s0u=", stress_factor(st.sc0), ", σs0u=", stress_factor(st.ss0), ", σsu=", stress_factor(st.ss),
               "N/mm^2"});
    rp.book({"$", bars_tex, R"(=0$时对轴向力作用点取矩求得$x_u=)", xu, R"(mm$\\[9pt])"});
  }
  rp.result({" ", bars, "=0时Nu=", nu, carries ? "kN≥N" : "kN<N"});
  rp.book({"$", bars_tex, "=0$时$N_u=", nu, carries ? R"(kN\geq N$\\[9pt])" : R"(kN<N$\\[9pt])"});
  force_equation_lines(rp, m, "Nu", u.Nu, static_cast<float>(u.x), st, 0.0, Asp0, As0, As, own_depth ? "xu" : "x",
                       own_depth ? "u" : "");
}

std::string face_bars_beyond(Report& rp, const std::string& bars, const std::string& bars_tex, double A) {
  if (!(A > kFaceBarsMax)) return "";
  const std::string value = basis::Ffit(A, 1, 1), limit = F(kFaceBarsMax, 7, 1);
  rp.book({"所需", bars_tex, "为$", value, "mm^2>", limit,
           R"(mm^2$,\ 一侧钢筋过多,\ 截面太小,\ 请增大截面\\[9pt])"});
  return "所需" + bars + "为" + value + "mm^2>" + limit + "mm^2, 一侧钢筋过多, 截面太小, 请增大截面";
}

DetailingSection detailing_section(const SideEnlargedColumn& m) {
  DetailingSection s;
  s.b = m.b, s.h = m.h, s.grade0 = m.grade0, s.grade = m.grade, s.fcu0 = m.fcu0, s.fcu = m.fcu;
  return s;
}

namespace {

// All the longitudinal bars, the existing and the added, by the table's
// row of the weaker of their grades and the stronger concrete of the section.
basis::LeastBarRatio least_of_all(const DetailingSection& s) {
  return basis::compression_bars_least_ratio(s.grade0, s.grade, std::max(s.fcu0, s.fcu));
}

}  // namespace

FaceBarsFloor face_bars_floor_parts(const DetailingSection& s, const FaceBars& face) {
  FaceBarsFloor f;
  const double bh = static_cast<double>(s.b) * s.h;
  f.least_face = basis::kFaceBarsLeastRatio * bh;
  f.by_ratio = f.least_face - face.existing;
  f.least_all = least_of_all(s);
  f.all = f.least_all.ratio * bh;
  f.by_total = (f.all - face.others) / face.faces;
  f.floor = std::max({f.by_ratio, f.by_total, kFaceBarsLeast});
  return f;
}

double face_bars_floor(const DetailingSection& s, const FaceBars& face) { return face_bars_floor_parts(s, face).floor; }

std::string face_bars_short(Report& rp, const SideEnlargedColumn& m, double A, const FaceBars& face) {
  const DetailingSection s = detailing_section(m);
  const double floor = face_bars_floor(s, face);
  if (!(A < floor)) return "";
  const std::string a = basis::Ffit(A, 7, 1), f = basis::Ffit(floor, 7, 1);
  const std::string k = least_ratio_factor(least_of_all(s));
  rp.result({" ", face.bars, "=", a, "mm^2<", f, "mm^2(一侧纵筋≥0.2%bh(含原有", face.existing_name, "), 全部纵筋≥", k,
             "bh, 新增至少2φ14, GB50010-2010第8.5.1条, GB50367-2013第5.5节), 不满足构造要求"});
  rp.book({"$", face.bars_tex, "=", a, "mm^2<", f, R"(mm^2$(一侧纵筋$\geq0.2\%bh$(含原有$)", face.existing_tex,
           R"($),\ 全部纵筋$\geq)", k, R"(bh$,\ 新增至少$2\phi14$,\ GB50010-2010第8.5.1条,\ GB50367-2013第5.5节),\ 不满足构造要求\\[9pt])"});
  return ", " + face.bars + "<" + basis::Ffit(floor, 1, 1) + "mm^2不满足构造要求";
}

std::string face_bars_summary(Report& rp, const SideEnlargedColumn& m, float x, double& A, const FaceBars& face) {
  return face_bars_summary(rp, detailing_section(m), x, A, face);
}

std::string face_bars_summary(Report& rp, const DetailingSection& s, float x, double& A, const FaceBars& face) {
  const FaceBarsFloor parts = face_bars_floor_parts(s, face);
  const double Amin = parts.least_face, by_ratio = parts.by_ratio, all = parts.all, by_total = parts.by_total;
  const basis::LeastBarRatio& least_all = parts.least_all;
  const double floor = parts.floor;
  if (!(A < floor)) return "x=" + basis::Ffit(x, 6, 1) + "mm, " + face.bars + "=" + F(A, 12, 1) + "mm^2";
  const std::string b = I(s.b, 4), h = I(s.h, 4), E = F(face.existing, 7, 1);
  const std::string bh_name = std::string("b") + s.h_name, bh_tex = std::string("b") + s.h_tex;
  rp.book({R"(一侧纵向钢筋最小配筋率$0.2\%$(GB50010-2010第8.5.1条,\ 计入该侧原有钢筋$)", face.existing_tex,
           R"($)：\\[9pt])"});
  if (by_ratio > 0.0) {
    const std::string need = basis::Ffit(by_ratio, 1, 1);
    rp.result({" 一侧纵筋≥0.2%", bh_name, "(GB50010-2010 8.5.1,含原有", face.existing_name, "): 0.002", bh_name, "-",
               face.existing_name, "=0.002×", b, "×", h, "-", E, "=", need, "mm^2"});
    rp.book({R"(\indent$0.002)", bh_tex, "-", face.existing_tex, R"(=0.002\times)", b, R"(\times)", h, "-", E, "=",
             need, R"(mm^2$\\[9pt])"});
  } else {
    // (the existing bars alone hold the face's least area)
    const std::string least = basis::Ffit(Amin, 1, 1);
    rp.result({" 一侧纵筋≥0.2%", bh_name, "(GB50010-2010 8.5.1,含原有", face.existing_name, "): 0.002", bh_name,
               "=0.002×", b, "×", h, "=", least, "mm^2≤", face.existing_name, "=", basis::Ffit(face.existing, 1, 1),
               "mm^2"});
    rp.book({R"(\indent$0.002)", bh_tex, R"(=0.002\times)", b, R"(\times)", h, "=", least, R"(mm^2\leq )",
             face.existing_tex, "=", basis::Ffit(face.existing, 1, 1), R"(mm^2$\\[9pt])"});
  }
  // The total of all the bars: the added area of a face is what the total
  // leaves to it, shared among the faces designed.
  const std::string k = least_ratio_factor(least_all);
  rp.book(least_ratio_book(least_all));
  const std::string head = least_ratio_result(least_all, bh_name.c_str());
  if (by_total > 0.0) {
    const std::string need = basis::Ffit(by_total, 1, 1);
    const bool shared = face.faces > 1;
    const std::string n = I(face.faces, 1);
    rp.result({head, shared ? "(" : "", k, bh_name, "-", face.others_name, shared ? ")/" + n : "", "=",
               shared ? "(" : "", k, "×", b, "×", h, "-", face.others_numbers, shared ? ")/" + n : "", "=", need,
               "mm^2"});
    rp.book({R"(\indent$)", shared ? "(" : "", k, bh_tex, "-", face.others_tex, shared ? ")/" + n : "", "=",
             shared ? "(" : "", k, R"(\times)", b, R"(\times)", h, "-", face.others_numbers_tex,
             shared ? ")/" + n : "", "=", need, R"(mm^2$\\[9pt])"});
  } else {
    // (the other bars alone hold the section's least total)
    const std::string total = basis::Ffit(all, 1, 1), others = basis::Ffit(face.others, 1, 1);
    rp.result({head, k, bh_name, "=", k, "×", b, "×", h, "=", total, "mm^2≤", face.others_name, "=",
               face.others_numbers, "=", others, "mm^2"});
    rp.book({R"(\indent$)", k, bh_tex, "=", k, R"(\times)", b, R"(\times)", h, "=", total, R"(mm^2\leq )",
             face.others_tex, "=", face.others_numbers_tex, "=", others, R"(mm^2$\\[9pt])"});
  }
  const std::string least = F(kFaceBarsLeast, 5, 1);
  if (std::max(by_ratio, by_total) < kFaceBarsLeast) {
    rp.result({" 每侧新增纵筋至少2φ14(GB50367-2013第5.5节): 2×0.25×3.1416×14^2=", least, "mm^2"});
    rp.book({R"(每侧新增钢筋至少$2\phi14$(GB50367-2013第5.5节柱的新增纵筋直径不小于14mm)：)",
             R"($2\times0.25\times3.1416\times14^2=)", least, R"(mm^2$\\[9pt])"});
  }
  const std::string value = basis::Ffit(floor, 1, 1);
  rp.book({"算得$", face.bars_tex, A > 0.0 ? "=" + basis::Ffit(A, 1, 1) + "mm^2" : std::string(R"(\leq0)"),
           face.held ? R"($小于构造要求,\ 按构造配筋,\ 取$)" : R"($小于构造要求,\ 按构造配筋：$)", face.bars_tex, "=", value,
           R"(mm^2$\\[9pt])"});
  A = floor;
  return "x=" + basis::Ffit(x, 6, 1) + "mm, " + face.bars + "按构造配筋=" + value + "mm^2";
}

namespace {

// All the longitudinal bars of the enlarged column, the existing A's0 and
// the added A's (mm2), and its section, the existing concrete Ac0 = b1 h1
// with the jacket's Ac = b h - Ac0 (mm2), as the ratio's lines print them:
// the bars by the names of the axial formula they stand in, or (`totals`)
// as the totals of all the faces, "As0,tot", "A\"s,tot".
std::vector<basis::lines::AreaTerm> bar_terms(double As0_total, double Asp_total, bool totals = false) {
  if (totals) return {{"As0,tot", "A_{s0,tot}", As0_total}, {"A\"s,tot", "A^,_{s,tot}", Asp_total}};
  return {{"As0", "A^,_{s0}", As0_total}, {"A\"s", "A^,_s", Asp_total}};
}
std::vector<basis::lines::AreaTerm> area_terms(double Ac0, double Ac) {
  return {{"Ac0", "A_{c0}", Ac0}, {"Ac", "A_c", Ac}};
}

}  // namespace

PerpendicularColumn perpendicular_column(const SideEnlargedColumn& m) {
  const double Ac0 = static_cast<double>(m.b1) * m.h1;
  // (an axial check: in A- and B-class appraisal the existing concrete at
  // the older code's axial fca, f_{ca}, not the fcm of the bending plane)
  // (compared with N, gamma_Ra N under seismic design)
  return basis::seismic_load({.b = m.b, .lc = m.lc, .fcu0 = m.fcu0, .concrete = basis::existing_concrete(m.fcm, m.fca),
                              .fc = m.fc, .fy0 = m.fy0, .fy = m.fy, .Ac0 = Ac0,
                              .Ac = static_cast<double>(m.b) * m.h - Ac0},
                             m.seismic);
}

double perpendicular_capacity(Report& rp, const SideEnlargedColumn& m, double As0_total, double Asp_total) {
  return basis::perpendicular_capacity(rp, perpendicular_column(m), As0_total, Asp_total);
}

namespace {

// The ratio of all the bars of m against kColumnBarRatioCap.
basis::JacketBarRatio all_bars_cap(const SideEnlargedColumn& m, double As0_total, double Asp_total) {
  const double Ac0 = static_cast<double>(m.b1) * m.h1, Ac = static_cast<double>(m.b) * m.h - Ac0;
  return basis::jacket_bar_ratio(As0_total, Asp_total, Ac0, Ac);
}

}  // namespace

namespace {

// Before the ratio of all the bars is written: the totals it sums and (in
// the result file, whose lines state no areas before, the totals too) the
// two concretes.
void ratio_terms_lines(Report& rp, const SideEnlargedColumn& m, double As0_total, double Asp_total) {
  const double Ac0 = static_cast<double>(m.b1) * m.h1, Ac = static_cast<double>(m.b) * m.h - Ac0;
  basis::write_bar_totals(rp, As0_total, Asp_total);
  rp.result({" As0,tot=", basis::Ffit(As0_total, 3, 1), "mm^2; A\"s,tot=", basis::Ffit(Asp_total, 3, 1),
             "mm^2; Ac0=b1×h1=", basis::Ifit(std::llround(Ac0), 1), "mm^2; Ac=b×h-Ac0=",
             basis::Ifit(std::llround(Ac), 1), "mm^2"});
}

}  // namespace

std::string bars_over_cap(Report& rp, const SideEnlargedColumn& m, double As0_total, double Asp_total) {
  const double Ac0 = static_cast<double>(m.b1) * m.h1, Ac = static_cast<double>(m.b) * m.h - Ac0;
  if (basis::jacket_bar_ratio(As0_total, Asp_total, Ac0, Ac).beyond())
    ratio_terms_lines(rp, m, As0_total, Asp_total);
  return basis::lines::bars_beyond_jacket(rp, bar_terms(As0_total, Asp_total, true), area_terms(Ac0, Ac));
}

std::string bars_break_cap(Report& rp, const SideEnlargedColumn& m, double As0_total, double Asp_total) {
  const basis::JacketBarRatio cap = all_bars_cap(m, As0_total, Asp_total);
  if (!cap.exceeds) return "";
  const double Ac0 = static_cast<double>(m.b1) * m.h1, Ac = static_cast<double>(m.b) * m.h - Ac0;
  ratio_terms_lines(rp, m, As0_total, Asp_total);
  return basis::lines::bars_break_cap(rp, bar_terms(As0_total, Asp_total, true), area_terms(Ac0, Ac), cap.ratio);
}

std::string perpendicular_axial_check(Report& rp, const PerpendicularColumn& c, double As0_total,
                                      double Asp_total, double N, const std::string& answer) {
  const basis::PerpendicularAxial p = basis::perpendicular_axial(rp, c, As0_total, Asp_total, N);
  if (p.carries) return answer;
  // More than the column holds (GB50010-2010 9.3.1): no bars answer it, and
  // the area of the bending plane above is no answer either.
  // (the new bars' total is the one the check asks: stated anew where the
  // ratio of all the bars is written with it)
  if (basis::jacket_bar_ratio(As0_total, p.need, c.Ac0, c.Ac).beyond()) {
    rp.book({R"(复核全部纵筋配筋率,\ 取$A^,_{s,tot}=A^,_{s,req}=)", basis::Ffit(p.need, 3, 1), R"(mm^2$\\[9pt])"});
    // (the result file states the existing total too: its lines before
    // name the existing bars As0 only)
    // (under the names its ratio sums, each with its value: the book's chain
    // A"s,tot = A"s,req in words)
    rp.result(" 复核全部纵筋配筋率, 新增纵筋总面积取垂直于弯矩作用平面所需值");
    rp.result({" As0,tot=", basis::Ffit(As0_total, 3, 1), "mm^2; A\"s,tot=", basis::Ffit(p.need, 3, 1), "mm^2"});
  }
  const std::string too_many =
      basis::lines::bars_beyond_jacket(rp, bar_terms(As0_total, p.need, true), area_terms(c.Ac0, c.Ac));
  if (!too_many.empty()) return "Nu⊥<N, " + too_many;
  return answer + ", Nu⊥<N, 新增纵筋总面积需≥" + basis::Ffit(p.need, 1, 1) + "mm^2";
}

std::string perpendicular_axial_check(Report& rp, const SideEnlargedColumn& m, double As0_total,
                                      double Asp_total, double N, const std::string& answer) {
  return perpendicular_axial_check(rp, perpendicular_column(m), As0_total, Asp_total, N, answer);
}

std::string jacket_too_thin(Report& rp, const SideEnlargedColumn& m) {
  return basis::lines::thin_jacket(rp, {"(b-b1)/2", "(b-b_1)/2", 0.5 * (m.b - m.b1)}, {"(h-h1)/2", "(h-h_1)/2", 0.5 * (m.h - m.h1)});
}

void finish_column(Report& rp, const std::string& summary) {
  finish_calculation(rp, squeezed(summary));
}

void fail_column(Report& rp, const std::string& reason, bool result_line) {
  if (result_line) rp.result(" " + reason);
  finish_calculation(rp, reason);
}

}  // namespace qov::enlargement
