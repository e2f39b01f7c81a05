#include "methods/steel/column_lines.h"

#include "basis/concrete_factors.h"
#include "basis/kernel_lines.h"
#include "basis/materials.h"
#include "basis/output_limits.h"
#include "methods/steel/flexure_lines.h"

namespace qov::steel {

using namespace qov::basis;

basis::SecondOrderMethod column_second_order(const ColumnMaterials& m, basis::SecondOrderMethod how) {
  // (in an A- or B-class appraisal zeta_c at the older code's fcm, and the
  // axial-load ratio of GB50010-2010 6.2.3 at its axial fca, the strength
  // the book states for the axial ratio)
  // (else f_{c0}; and the section's area A_{c0}, Ac0: the existing
  // concrete and section as the coefficients and the input block state them)
  if (m.older) {
    how.strength = "f_{cm}", how.strength_text = "Fcm";
    how.axial_fc = m.fca, how.axial_strength = "f_{ca}", how.axial_strength_text = "Fca";
  } else {
    how.strength = "f_{c0}", how.strength_text = "Fc0";
  }
  how.area = "A_{c0}", how.area_text = "Ac0";
  return how;
}

ColumnMaterials column_materials(Report& rp, const EccentricColumn& x, bool older_fcm, float t) {
  ColumnMaterials m;
  const float c = static_cast<float>(x.fcu);
  m.older = older_fcm && x.seismic == 1 && x.labc < 3;
  m.fc = m.older ? GETFCMA(rp, c) : GETFC(rp, c);
  m.fca = m.older ? GETFCA(rp, c) : 0.0f;
  m.fy = GETFY(x.bar);
  m.fyc = GETFYC(x.bar);
  m.Es = GETES(x.bar);
  m.xib = CKMAX(c, x.bar);
  const BandedSteelStrength steel = steel_strength_with_note(x.steel, t);
  m.fa = steel.f;
  m.fa_band = steel.note_tex;
  // alpha_1 and beta_1, GB50010-2010 6.2.6: 1.0 and 0.8 up to C50, 0.94 and
  // 0.74 from C80, linear between.
  m.alpha1 = alpha_1(x.fcu);
  m.beta1 = beta_1(x.fcu);
  return m;
}

namespace {
// "$n1=v$,\ $n2=v$" of the names "n1=n2" (a chain "n1=n2=v" would state
// the first name alone): each name the formulas substitute with the value.
std::string each_name(const std::string& names, const std::string& value) {
  std::string out;
  for (std::size_t from = 0; from <= names.size();) {
    const std::size_t eq = std::min(names.find('=', from), names.size());
    out += (from > 0 ? R"(,\ $)" : "$") + names.substr(from, eq - from) + "=" + value + "$";
    from = eq + 1;
  }
  return out;
}
}  // namespace

void book_existing_column(Report& rp, const EccentricColumn& x, const char* bar_label,
                          const char* distance, bool symmetric_bars, float fc0) {
  rp.book(R"(四、输入信息\\)");
  rp.book(R"(1、原构件信息\\)");
  rp.book(R"(\begin{tabbing})");
  rp.book({R"(\hspace{4em}\=\ 截面宽度：\ $b=)", I(x.b, 4), R"(mm$\\)"});
  rp.book({R"(\>截面高度：  \ $h=)", I(x.h, 4), R"(mm$\\)"});
  rp.book({R"(\>混凝土强度等级：\ C)", I(x.fcu, 2),
           fc0 > 0.0f ? line({R"(,\ 轴心抗压强度$f_{c0}=)", basis::Fstr(fc0, 4, 1), R"(N/mm^2$)"}) : std::string(),
           R"(\\)"});
  rp.book({R"(\>)", bar_label, R"(：  \ )", basis::bar_grade_name(x.bar), R"(\\)"});
  if (symmetric_bars) {
    rp.book({R"(\>纵向钢筋截面积：\ )", each_name("A_{s0}=A^,_{s0}", line({F(x.As0, 7, 1), "mm^2"})), R"(\\)"});
  } else {
    rp.book({R"(\>纵向受拉钢筋截面积：\ $A_{s0}=)", F(x.As0, 7, 1), R"(mm^2$\\)"});
    rp.book({R"(\>纵向受压钢筋截面积：\ $A^,_{s0}=)", F(x.second, 7, 1), R"(mm^2$\\)"});
  }
  rp.book({R"(\>纵向钢筋合力点至砼近边距离：\ )", each_name(distance, line({I(x.a, 3), "mm"})), R"(\\)"});
  rp.book({R"(\>柱计算长度：\ $l_c=)", I(x.lc, 7), R"(mm$\\)"});
  // (the section's area, under the name the axial-load ratio, zeta_c and
  // the check across the bending plane substitute)
  rp.book({R"(\>截面面积：\ $A_{c0}=bh=)", basis::Ifit(static_cast<long long>(x.b) * x.h, 7), R"(mm^2$\\)"});
  rp.book(R"(\end{tabbing})");
}

void book_frame_coefficients(Report& rp, int b, int h) {
  // GB50367-2013 8.2.1, 8.2.2: the angles' strength factor alpha_a and the
  // frame's psi_sc on the existing concrete (basis::steel_frame_confinement)
  rp.book({R"(\hspace{2em}5、新增型钢强度利用系数$\alpha_a=0.9$,\ 型钢构架约束的混凝土承载力提高系数$\psi_{sc}=)",
           F(basis::steel_frame_confinement(b, h), 4, 2), R"($\\)"});
}

const basis::SymbolNames& gross_ratio_names() {
  static const basis::SymbolNames names{{{"A}=", "A_{c0}}="}}, {{"A)=", "Ac0)="}}};
  return names;
}

const basis::SymbolNames& bar_depth_names() {
  static const basis::SymbolNames names{{{"h_0", "h_{01}"}}, {{"h0", "h01"}}};
  return names;
}

void book_steel_grade(Report& rp, int steel) {
  if (steel >= 1 && steel <= 5)
    rp.book({R"(\hspace{4em}\=\ 加固用型钢强度等级：  \ )", steel_grade_name(steel), R"(\\)"});
}

void book_moments(Report& rp, float N, float Mm, float Mn) {
  rp.book(R"(3、荷载和地震设防信息\\)");
  rp.book(R"(\begin{tabbing})");
  rp.book({R"(\hspace{4em}\=\ 轴向压力$N=)", F(N, 9, 2), R"(kN$\\)"});
  rp.book({R"(\>弯矩设计值$ M_m=)", F(Mm, 12, 2), R"(kN\bullet m$\\)"});
  rp.book({R"(\>弯矩设计值$ M_n=)", F(Mn, 12, 2), R"(kN\bullet m$\\)"});
  rp.book(R"(\end{tabbing})");
}

void book_column_coefficients(Report& rp, const ColumnMaterials& m, const char* steel, const char* symbol) {
  rp.book(R"(五、计算系数\\)");
  rp.book({m.older ? R"(\hspace{2em}1、混凝土弯曲抗压强度$f_{cm}=)" : R"(\hspace{2em}1、混凝土抗压强度$f_{c0}=)",
           basis::Fstr(m.fc, 4, 1), R"(N/mm^2$\\)"});
  // (each strength under each name the formulas give it: a chain
  // "f_a=f'_a=215" would state the first name alone)
  const std::string fy = line({F(m.fy, 4, 0)}), fa = line({F(m.fa, 4, 0)});
  // (the bars in compression at f'y0 = GETFYC: stated apart where it is not fy0)
  if (m.fyc == m.fy)
    rp.book({R"(\hspace{2em}2、钢筋抗拉、抗压强度$f_{y0}=)", fy, R"(N/mm^2$,\ $f^,_{y0}=)", fy, R"(N/mm^2$\\)"});
  else
    rp.book({R"(\hspace{2em}2、原钢筋抗拉强度$f_{y0}=)", fy, R"(N/mm^2$,\ 抗压强度$f^,_{y0}=)", line({F(m.fyc, 4, 0)}),
             R"(N/mm^2$\\)"});
  const std::string names = R"(\hspace{2em}3、)" + std::string(steel) + "强度设计值" + each_name(symbol, fa + "N/mm^2");
  rp.book({names, m.fa_band.empty() ? "" : ",", m.fa_band, R"(\\)"});
  // GB50010-2010 6.2.6 (alpha_1, beta_1), 6.2.1 (eps_cu), 4.2.5 (E_s0) and
  // 6.2.7 (xi_b) of the existing column; the steel's modulus (GB50017-2017
  // 4.4.8), each under the name the formulas substitute.
  rp.book({R"(\hspace{2em}4、$\alpha_1=)", F(m.alpha1, 4, 2), R"($,\ $\beta_1=)", F(m.beta1, 4, 2),
           R"($,\ $\epsilon_{cu}=0.0033$,\ $E_{s0}=)", F(m.Es, 7, 0), R"(N/mm^2$,\ $E_a=206000N/mm^2$,\ $\xi_b=)",
           F(m.xib, 5, 3), R"($\\)"});
}

basis::PerpendicularColumn steel_frame_across_column(int b, int h, int lc, int fcu0, float fy0, float fa,
                                                     const basis::ExistingConcrete& concrete) {
  basis::PerpendicularColumn c = basis::existing_across_column(b, h, lc, fcu0, fy0, concrete);
  c.fy = fa, c.added = basis::AxialAddition::SteelFrame;
  c.psi_sc = basis::steel_frame_confinement(b, h), c.alpha = 0.9f;
  return c;
}

basis::ExistingConcrete existing_concrete(const ColumnMaterials& m) {
  return basis::existing_concrete(m.older, m.fca);
}

}  // namespace qov::steel
