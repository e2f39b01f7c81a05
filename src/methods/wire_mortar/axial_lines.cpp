#include "methods/wire_mortar/axial_lines.h"

#include <algorithm>

#include "basis/materials.h"
#include "basis/strength_lines.h"
#include "basis/jacketed_axial.h"
#include "basis/kernel_lines.h"
#include "basis/output_limits.h"
#include "basis/stability.h"
#include "methods/wire_mortar/hpfl_column.h"
#include "methods/wire_mortar/mortar_lines.h"
#include "platform/fortran.h"
#include "platform/line.h"

namespace qov::wire_mortar {

float utilisation_factor(Report& rp, float beta, bool result_lines) {
  if (beta <= 0.2f) {
    rp.book(R"(因$\beta\leq0.2$,\ 加固层材料强度利用系数$\mu=1$\\[9pt])");
    if (result_lines) rp.result(" 因β≤0.2, 加固层材料强度利用系数μ=1");
    return 1.0f;
  }
  if (beta < 0.7f) {
    const float mu = hpfl_mu(beta);
    rp.book({R"(因$0.2<\beta<0.7$,\ 加固层材料强度利用系数$\mu=2(0.7-\beta)=)", basis::Ffactor(mu, 5, 3),
             R"($\\[9pt])"});
    if (result_lines) rp.result({" 因0.2<β<0.7, 加固层材料强度利用系数μ=2(0.7-β)=", basis::Ffactor(mu, 5, 3)});
    return mu;
  }
  rp.book(R"(因$\beta\geq0.7$,\ 加固层材料强度利用系数$\mu=0$\\[9pt])");
  if (result_lines) rp.result(" 因β≥0.7, 加固层材料强度利用系数μ=0");
  return 0.0f;
}

float confinement_factor(int IC0) {
  if (IC0 <= 50) return 2.0f;
  if (IC0 < 80) return 2.0f - 0.3f * static_cast<float>(IC0 - 50) / 30.0f;
  return 1.7f;
}

std::string confinement_factor_text(float psi0) { return line({F(psi0, 4, 2)}); }

void book_axial_input(Report& rp, const AxialMemberInput& in, float fy, float fye, float fyh,
                      float fc, float fmc, const AxialEchoTexts& texts) {
  rp.book({R"(\>柱计算长度：\ $l_0=)", I(in.LH0, 7), R"(mm$\\)"});
  rp.book({R"(\>混凝土强度等级：\ C)", I(in.IC0, 2), R"(\\)"});
  rp.book(grade_line(texts.bar_label, in.IS0));
  rp.book({R"(\>受压钢筋截面积：\ $A^,_s=)", F(in.AS0, 7, 1), R"(mm^2$\\)"});
  rp.book(R"(\end{tabbing})");
  rp.book(R"(2、加固信息\\)");
  rp.book(R"(\begin{tabbing})");
  rp.book({R"(\hspace{4em}\=\ 钢筋网片纵筋强度等级：  \ )", basis::bar_grade_name(in.ISS), R"(\\)"});
  rp.book(grade_line(R"(\>钢筋网片箍筋强度等级：  \ )", in.JSS));
  rp.book({R"(\>钢筋网片纵筋截面积：  \ $A^,_{se}=)", F(in.ASE, 7, 1), R"(mm^2$\\)"});
  rp.book(in.IDG == 7 ? line({R"(\>钢筋网片的箍筋直径：  \ $d=6.5mm$\\)"})
                      : line({R"(\>钢筋网片的箍筋直径：  \ $d=)", I(in.IDG, 3), R"(mm$\\)"}));
  rp.book({R"(\>钢筋网片的钢筋间距：  \ $S_h=)", I(in.ISH, 3), R"(mm$\\)"});
  rp.book({R"(\>聚合物砂浆强度等级：  \ M)", I(in.ICS, 2), R"(\\)"});
  rp.book({R"(\>聚合物砂浆厚度：  \ $t_m=)", I(in.IT, 3), R"(mm$\\)"});
  rp.book(R"(\end{tabbing})");
  rp.book(R"(3、荷载和地震设防信息\\)");
  rp.book(R"(\begin{tabbing})");
  rp.book(R"(\hspace{4em}\=\ 静力作用\\)");
  rp.book({R"(\>加固前作用压力标准值：  \ $)", texts.force, "=", basis::Ffit(in.ZL, 7, 2), R"(kN$\\)"});
  rp.book(R"(\end{tabbing})");
  rp.book(R"(五、计算系数\\)");
  // (the values the axial capacity takes: grade 500 held at 400 N/mm2,
  // GB50010-2010 4.2.3, said where each is held)
  rp.book({R"(\hspace{2em}1、原钢筋抗压强度)", basis::axial_compression_strength("f^,_y", fy, basis::GETFY(in.IS0)),
           R"(\\)"});
  rp.book({R"(\hspace{3.5em}钢筋网片的纵筋抗压强度)",
           basis::axial_compression_strength("f^,_{ye}", fye, basis::GETFY(in.ISS)), R"(\\)"});
  rp.book({R"(\hspace{3.5em}钢筋网片的箍筋抗拉强度$)", texts.hoop, "=", F(fyh, 5, 0), R"(N/mm^2$\\)"});
  rp.book({R"(\hspace{2em}2、原混凝土抗压强度$f_{c}=)", basis::Fstr(fc, 4, 1), R"(N/mm^2$\\)"});
  rp.book({R"(\hspace{3.5em}聚合物砂浆抗压强度$f_{mc}=)", basis::Fstr(fmc, 4, 1), R"(N/mm^2$\\)"});
  // The factors the layer's shares substitute (CECS242-2016 5.5.2): k of
  // the mesh and mortar, psi_0 of the hoops' confinement by the grade.
  rp.book({R"(\hspace{2em}3、计算系数$k=0.3$,\ $\psi_0=)", confinement_factor_text(confinement_factor(in.IC0)),
           R"($\\)"});
  rp.book(R"(六、计算\\)");
}

void finish_axial_capacity(Report& rp, float N1, float N2, float N3, float N1p, float phi, float mu) {
  // The stability factor of a slender column reduces every share, the added
  // layer's as the existing column's (as the concrete jacket's formula,
  // GB50367-2013 5.3.1, does): a layer on a column that buckles carries no
  // more than its part of the buckling load.
  const bool slender = phi < 1.0f;
  const HpflAxial axial = hpfl_axial_capacity(N1, N2, N3, phi, N1p);
  if (stop_unless_prints(rp, "N1/kN", N1 / 1000.0f, 8, 2) ||
      stop_unless_prints(rp, "N2/kN", N2 / 1000.0f, 8, 2) ||
      stop_unless_prints(rp, "N3/kN", N3 / 1000.0f, 8, 2) ||
      stop_unless_prints(rp, "Nu/kN", axial.found / 1000.0f, 8, 2) ||
      stop_unless_prints(rp, "1.3N'1/kN", axial.Nu / 1000.0f, 8, 2))
    return;
  if (slender) {
    rp.book({R"(稳定系数$\varphi=)", basis::Ffactor(phi, 6, 4), R"(<1.0$,\ 加固层承担的$N_2$、$N_3$同样乘以$\varphi$\\[9pt])"});
    rp.result({" 稳定系数φ=", basis::Ffactor(phi, 6, 4), "<1.0, 加固层承担的N2、N3同样乘以φ"});
    rp.book({R"($N_u=0.9[N_1+\varphi(N_2+N_3)]=0.9\times[)", F(N1 / 1000.0f, 8, 2), "+", basis::Ffactor(phi, 6, 4),
             R"(\times()", F(N2 / 1000.0f, 8, 2), "+", F(N3 / 1000.0f, 8, 2), ")]=", F(axial.found / 1000.0f, 8, 2),
             R"(kN$\\[9pt])"});
  } else {
    rp.book({R"($N_u=0.9(N_1+N_2+N_3)=0.9\times()", F(N1 / 1000.0f, 8, 2), "+", F(N2 / 1000.0f, 8, 2),
             "+", F(N3 / 1000.0f, 8, 2), ")=", F(axial.found / 1000.0f, 8, 2), R"(kN$\\[9pt])"});
  }
  if (!axial.capped())
    rp.book(R"($N_u\leq 1.3N^,_1$,\ 计算完毕。\\[9pt])");
  else
    rp.book({R"($N_u> 1.3N^,_1$,\ 取$N_u=1.3N^,_1=)", F(axial.Nu / 1000.0f, 8, 2), R"(kN$\\[9pt])"});
  // The existing column's N'1, the sum under its own formula, then the
  // value 1.3 N'1 holds it to.
  rp.result({" 原柱N\"1=", F(N1p / 1000.0f, 9, 2), slender ? "kN,加固后Nu=0.9[N1+φ(N2+N3)]=" : "kN,加固后Nu=0.9(N1+N2+N3)=",
             F(axial.found / 1000.0f, 9, 2), "kN"});
  if (axial.capped())
    rp.result({" Nu>1.3N\"1, 取Nu=1.3N\"1=1.3×", F(N1p / 1000.0f, 9, 2), "=", F(axial.Nu / 1000.0f, 9, 2), "kN"});
  // mu = 0: N2 = N3 = 0 and Nu = 0.9 N1 = N'1, the existing column's own
  // capacity on the same concrete.
  if (!(mu > 0.0f)) {
    rp.book(R"($\mu=0$,\ 加固层不提高承载力,\ 加固后$N_u=0.9N_1=N^,_1$\\[9pt])");
    rp.result(" μ=0, 加固层不提高承载力, 加固后Nu=0.9N1=N\"1");
  }
  finish(rp, line({"原Nu=", F(N1p / 1000.0f, 7, 1), "kN,加固后Nu=", F(axial.Nu / 1000.0f, 8, 1), "kN"}));
}

bool stop_on_unprintable_input(Report& rp, const AxialMemberInput& in) {
  const struct {
    const char* what;
    long long value;
    int w;
  } lengths[] = {{"柱截面宽b/mm", in.IB, 4},    {"柱截面高h/mm", in.IH, 4},
                 {"c/mm", in.IC, 3},    {"圆角半径r/mm", in.IRS, 3},
                 {"钢筋网间距sh/mm", in.ISH, 3}, {"砂浆厚度tm/mm", in.IT, 3}};
  for (const auto& l : lengths)
    if (!basis::prints(l.value, l.w)) {
      stop(rp, basis::beyond_output(l.what, static_cast<double>(l.value)));
      return true;
    }
  const struct {
    const char* what;
    float value;
  } areas[] = {{"A's/mm^2", in.AS0}, {"A'se/mm^2", in.ASE}};
  for (const auto& a : areas)
    if (!basis::prints(a.value, 7, 1)) {
      stop(rp, basis::beyond_output(a.what, a.value));
      return true;
    }
  return false;
}

bool stop_on_unprintable_capacity(Report& rp, float N1p, float N1k, float beta) {
  const struct {
    const char* what;
    float value;
    int w, d;
  } values[] = {{"加固前轴向承载力N'1/kN", N1p / 1000.0f, 7, 1},
                {"加固前轴向承载力标准值N'1k/kN", N1k / 1000.0f, 8, 2},
                {"应力水平指标β", beta, 5, 3}};
  for (const auto& v : values)
    if (stop_unless_prints(rp, v.what, v.value, v.w, v.d)) return true;
  return false;
}

ExistingAxial existing_axial(float phi, float fc, float fck, float A, float fy, float fyk, float As) {
  const basis::JacketedAxial rule = basis::jacketed_bar_ratio(A, As, 0.0, 0.0);
  ExistingAxial e;
  e.ratio = rule.ratio;
  e.net = rule.net;
  e.concrete = e.net ? A - As : A;
  e.N1 = phi * (fc * e.concrete + fy * As);
  e.N1p = 0.9f * e.N1;
  e.N1k = 0.9f * phi * (fck * e.concrete + fyk * As);
  return e;
}

float write_column_area(Report& rp, int b, int h, int r) {
  const float A = existing_axial_area(b, h, r);
  rp.book(R"(原柱混凝土截面面积\\[9pt])");
  if (b != 0) {
    rp.book({R"($A_c=bh-(4-\pi)r^2=)", basis::Ifit(b, 3), R"(\times)", basis::Ifit(h, 3), R"(-(4-\pi)\times)",
             I(r, 3), "^2=", F(A, 11, 0), R"(mm^2$\\[9pt])"});
    rp.result({" Ac=b×h-(4-π)r^2=", basis::Ifit(b, 3), "×", basis::Ifit(h, 3), "-(4-π)×", I(r, 3), "^2=",
               F(A, 11, 0), "mm^2"});
  } else {
    rp.book({R"($A_c=\pi D^2/4=3.14\times)", I(h, 4), "^2/4=", F(A, 11, 0), R"(mm^2$\\[9pt])"});
    rp.result({" Ac=π×D^2/4=3.14×", I(h, 4), "^2/4=", F(A, 11, 0), "mm^2"});
  }
  return A;
}

void write_existing_share(Report& rp, const ExistingAxial& e, float phi, float fc, float A, float fy, float As) {
  rp.book(R"(据CECS242-2016公式(5.5.2-2)\\[9pt])");
  const std::string N1 = qov::Fw(e.N1 / 1000.0f, 9, 2);
  if (!e.net) {
    rp.book({R"($N_1=\varphi(f_cA_c+f^,_yA^,_s)=)", basis::Ffactor(phi, 6, 4), R"(\times()", basis::Fstr(fc, 4, 1), R"(\times)",
             F(A, 9, 0), "+", F(fy, 4, 0), R"(\times)", F(As, 7, 1), ")=", N1, R"(kN$\\[9pt])"});
    rp.result({" N1=φ(Fc×Ac+F\"y×A\"s)=", basis::Ffactor(phi, 6, 4), "×(", basis::Fstr(fc, 4, 1), "×", F(A, 9, 0), "+", F(fy, 4, 0), "×",
               F(As, 7, 1), ")=", N1, "kN"});
  } else {
    rp.book({R"($N_1=\varphi[f_c(A_c-A^,_s)+f^,_yA^,_s]=)", basis::Ffactor(phi, 6, 4), R"(\times[)", basis::Fstr(fc, 4, 1),
             R"(\times()", F(A, 9, 0), "-", F(As, 7, 1), ")+", F(fy, 4, 0), R"(\times)", F(As, 7, 1), "]=", N1,
             R"(kN$\\[9pt])"});
    rp.result({" N1=φ[Fc×(Ac-A\"s)+F\"y×A\"s]=", basis::Ffactor(phi, 6, 4), "×[", basis::Fstr(fc, 4, 1), "×(", F(A, 9, 0), "-",
               F(As, 7, 1), ")+", F(fy, 4, 0), "×", F(As, 7, 1), "]=", N1, "kN"});
  }
}

bool book_existing_capacities(Report& rp, const ExistingAxial& cap, float beta, float phi, float fc, float fck,
                              float A, float fy, int grade, float As, const char* characteristic_heading) {
  if (stop_on_unprintable_capacity(rp, cap.N1p, cap.N1k, beta)) return false;
  if (cap.net) basis::lines::net_concrete(rp, {{"A\"s", "A^,_s", As}}, {{"Ac", "A_c", A}}, cap.ratio);
  rp.book(R"(加固前受压构件轴向承载力设计值\\)");
  book_existing_axial(rp, cap, false, phi, fc, A, line({F(fy, 4, 0)}), As, cap.N1p);
  rp.book(characteristic_heading);
  // (the characteristic strengths stated before their formula)
  rp.book(basis::characteristic_strengths_line(fck, static_cast<float>(grade)));
  book_existing_axial(rp, cap, true, phi, fck, A, line({I(grade, 4)}), As, cap.N1k);
  return true;
}

void book_axial_of_one_section(Report& rp, const AxialLineNames& names, const AxialLineNumbers& n, bool net,
                               const std::string& value) {
  const char* phi_symbol = n.phi.empty() ? "" : R"(\varphi)";
  const std::string phi = n.phi.empty() ? "" : n.phi + R"(\times)";
  if (names.formula) rp.book(names.formula);
  if (!net) {
    if (!names.formula)
      rp.book({"$", names.head, "=0.9", phi_symbol, "(", names.f, "A_c+", names.fy, R"(A^,_s)$\\[9pt])"});
    rp.book({R"(\indent$=0.9\times)", phi, "(", n.f, R"(\times)", n.A, "+", n.fy, R"(\times)", n.As, ")=", value,
             R"($\\[9pt])"});
  } else {
    if (!names.formula)
      rp.book({"$", names.head, "=0.9", phi_symbol, "[", names.f, "(A_c-A^,_s)+", names.fy, R"(A^,_s]$\\[9pt])"});
    rp.book({R"(\indent$=0.9\times)", phi, "[", n.f, R"(\times()", n.A, "-", n.As, ")+", n.fy, R"(\times)", n.As,
             "]=", value, R"($\\[9pt])"});
  }
}

void book_existing_axial(Report& rp, const ExistingAxial& c, bool characteristic, float phi, float f, float A,
                         const std::string& fy, float As, float N) {
  const std::string value = characteristic ? line({F(N / 1000.0f, 8, 2)}) : line({F(N / 1000.0f, 7, 1)});
  // (the gross formula's lines as they stand; the net one from its symbols)
  const char* gross = characteristic ? R"($N^,_{1k}=0.9\varphi(f_{ck}A_c+f^,_{yk}A^,_s)$\\[9pt])"
                                     : R"($N^,_1=0.9\varphi(f_cA_c+f^,_yA^,_s)$\\[9pt])";
  book_axial_of_one_section(rp,
                            {c.net ? nullptr : gross, characteristic ? "N^,_{1k}" : "N^,_1",
                             characteristic ? "f_{ck}" : "f_c", characteristic ? "f^,_{yk}" : "f^,_y"},
                            {basis::Ffactor(phi, 6, 4), basis::Fstr(f, 4, 1), qov::Fw(A, 9, 0), fy, qov::Fw(As, 7, 1)}, c.net,
                            value + "kN");
}

bool stop_unless_prints(Report& rp, const char* what, float v, int w, int d) {
  if (basis::prints(v, w, d)) return false;
  stop(rp, basis::beyond_output(what, v));
  return true;
}

}  // namespace qov::wire_mortar
