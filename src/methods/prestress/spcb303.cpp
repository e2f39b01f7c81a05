#include "methods/prestress/spcb303.h"

#include <cmath>

#include "basis/bar_names.h"
#include "basis/bmmu0.h"
#include "basis/concrete_factors.h"
#include "basis/materials.h"
#include "basis/output_limits.h"
#include "basis/section_lines.h"
#include "methods/prestress/spcb303_steps.h"
#include "methods/prestress/tendons.h"
#include "methods/prestress/tie_lines.h"

namespace qov::prestress {

using namespace qov::basis;

namespace {

// Materials and the lengths every step uses. With no strut the anchorage is
// at the beam top (no drop).
void prepare(Report& rp, Check303& c) {
  SaggingTieBeam& in = c.in;
  const float fcu = static_cast<float>(in.IC0);
  c.fc = GETFC(rp, fcu);
  c.fy0 = GETFY(in.IS0);
  c.fptk = tendon_fptk(in.ISS);
  c.a1 = alpha_1(in.IC0);
  c.Ec = GETEC(rp, fcu);
  c.Es = transformed_section_Es(in);
  c.h0 = in.IH - in.IA;
  c.hp = in.IH + in.IAP;
  c.l3 = in.L2 / 2;
  if (in.KS == 3) in.MGH = 0;
  c.mp = in.KS == 3 ? in.IH : in.IH - in.MGH;
  c.l1 = in.L2 < in.LH0 ? (in.LH0 - in.L2) / 2 : 0;
}

void book_input(Report& rp, Check303& c) {
  const SaggingTieBeam& in = c.in;
  basis::book_tee_section(rp, in.IB, in.IH, in.IBF, in.IHF);
  rp.book({R"(\>花篮截面上端高度：\ $u=)", I(in.IU, 4), R"(mm$\\)"});
  book_grades(rp, in.IC0, in.IS0);
  book_bars(rp, in.AS, in.ASB, in.IA, in.IAB);
  rp.book({R"(\>梁计算跨度：\ $l_0=)", I(in.LH0, 5), R"(mm$\\)"});
  rp.book({R"(\>梁跨中预应力筋两支点间距离\ $l_2=)", Ifit(in.L2, 5), R"(mm$\\)"});
  rp.book({R"(\>预应力筋张拉点至固定点距离：\ $l=)", I(in.LX, 5), R"(mm$\\)"});
  rp.book(R"(\end{tabbing})");

  rp.book(R"(2、加固信息\\)");
  rp.book(R"(\begin{tabbing})");
  rp.book(R"(\hspace{4em}\=)");
  WRTPCSTEEL(rp, in.ISS, c.Ep, c.fpy);
  rp.book({R"(\>预应力钢筋截面面积：\ $A_p=)", F(in.AP, 7, 1), R"(mm^2$\\)"});
  rp.book({R"(\>跨中预应力钢筋重心至梁底的距离：\ $a_p=)", I(in.IAP, 6), R"(mm$\\)"});
  rp.book({R"(\>跨中预应力钢筋重心至梁顶的距离：\ $h_p=h+a_p=)", I(c.hp, 6), R"(mm$\\)"});
  rp.book({R"(\>预应力控制应力程度：\ )", F(in.SSP, 5, 2), R"(\\)"});
  if (in.KS == 1) rp.book(R"(\>支撑形式：\ 跨中单支点\\)");
  if (in.KS == 2) rp.book(R"(\>支撑形式：\ 跨内双支点\\)");
  if (in.KS == 3) rp.book(R"(\>支撑形式：\ 跨内无支点\\)");
  if (in.KS == 1 || in.KS == 2)
    rp.book({R"(\>梁端预应力钢筋锚固点自梁顶的下沉距离：\ $d_p=)", I(in.MGH, 4), R"(mm$\\)"});
  rp.book({R"(\>梁端预应力钢筋锚固点至梁底的距离：\ $m_p=h-d_p=)", Ifit(c.mp, 4), R"(mm$\\)"});
  rp.book({R"(\>梁端预应力钢筋倾斜段水平投影长：\ $l_1=)", Ifit(c.l1, 4), R"(mm$\\)"});
  rp.book({R"(\>张拉端锚具变形和预应力筋内缩值：\ $a=)", I(in.IAA, 4), R"(mm$\\)"});
  rp.book(in.KDS == 1 ? R"(\>低松驰预应力钢丝或钢绞线\\)" : R"(\>普通松驰预应力钢丝或钢绞线\\)");
  rp.book({R"(\>从张拉端至计算截面曲线孔道各部分切线的夹角之和：\ $\theta=)", F(in.THE, 6, 4),
           R"(rad$\\)"});
  rp.book({R"(\>预应力筋与孔道壁之间的摩擦系数：\ $\kappa=)", F(in.RK, 7, 4), R"($\\)"});
  rp.book({R"(\>预应力筋与孔道壁之间的摩擦系数：\ $\mu=)", F(in.UMU, 6, 3), R"($\\)"});
  rp.book(R"(\end{tabbing})");

  book_non_seismic(rp);
  rp.book({R"(\>加固前作用弯矩标准值:\ $M_{0k}=)", F(in.XM0, 9, 2), R"(kN\bullet m$\\)"});
  rp.book({R"(\>加固后弯矩设计值:\ $ M=)", F(in.XM2, 9, 2), R"(kN\bullet m$\\)"});
  rp.book({R"(\>新增加的均布荷载设计值:\ $\Delta q=)", F(in.XMQ, 9, 2), R"(kN/m$\\)"});
  rp.book({R"(\>新增加的跨中集中荷载设计值:\ $\Delta P=)", F(in.PLD, 9, 2), R"(kN$\\)"});
  rp.book(R"(\end{tabbing})");

  // Each strength, modulus and factor under the name the lines substitute.
  rp.book(R"(五、计算系数\\)");
  rp.book({R"(\hspace{2em}1、混凝土抗压强度$f_{c0}=)", basis::Fstr(c.fc, 4, 1), R"(N/mm^2$,\ 弹性模量$E_c=)",
           F(c.Ec, 8, 0), R"(N/mm^2$\\)"});
  rp.book({R"(\hspace{3.5em}钢筋弹性模量$E_s=)", F(c.Es, 9, 0), R"(N/mm^2$\\)"});
  rp.book({R"(\hspace{2em}2、钢筋抗拉、抗压强度$f_{y0}=)", F(c.fy0, 4, 0), R"(N/mm^2$,\ $f^,_{y0}=)", F(c.fy0, 4, 0),
           R"(N/mm^2$\\)"});
  rp.book({R"(\hspace{2em}3、预应力钢筋抗拉强度$f_{py}=)", F(c.fpy, 5, 0), R"(N/mm^2$,\ 强度标准值$f_{ptk}=)",
           F(c.fptk, 5, 0), R"(N/mm^2$\\)"});
  rp.book({R"(\hspace{3.5em}预应力钢筋弹性模量$E_p=)", F(c.Ep, 8, 0), R"(N/mm^2$\\)"});
  // GB50010-2010 6.2.6: the stress block factor of the beam's concrete, for
  // the existing section and the strengthened one.
  rp.book({R"(\hspace{2em}4、受压区混凝土矩形应力图系数$\alpha_{10}=)", F(c.a1, 4, 2), R"($,\ $\alpha_1=)",
           F(c.a1, 4, 2), R"($\\)"});
  rp.book(R"(六、计算\\)");
  // The result file states what its lines substitute.
  rp.result({" b=", I(in.IB, 5), "mm, h=", I(in.IH, 5), "mm, h0=", I(c.h0, 5), "mm, a\"=", I(in.IAB, 3),
             "mm; As0=", F(in.AS, 7, 1), "; A\"s0=", F(in.ASB, 7, 1), "mm^2"});
  rp.result({" Fy0=", F(c.fy0, 4, 0), "; F\"y0=", F(c.fy0, 4, 0), "; Fc0=", basis::Fstr(c.fc, 4, 1), "MPa; α10=",
             F(c.a1, 4, 2), "; α1=", F(c.a1, 4, 2)});
  rp.result({" Ap=", F(in.AP, 7, 1), "mm^2; ap=", I(in.IAP, 5), "mm; hp=", I(c.hp, 5), "mm; mp=", Ifit(c.mp, 4),
             "mm; l=", I(in.LX, 6), "mm; a=", I(in.IAA, 3), "mm; Ep=", F(c.Ep, 8, 0), "MPa; Fptk=", F(c.fptk, 5, 0),
             "MPa; M=", F(in.XM2, 9, 2), "kN·m"});
}

// Step 1: the existing beam; it ends the check when it carries M alone, when
// M0k exceeds its capacity or when it is over-reinforced.
bool existing_beam(Report& rp, Check303& c) {
  const SaggingTieBeam& in = c.in;
  rp.book(R"(1)原梁承载力\\[5pt])");
  rp.book({"$h_0=h-a_s=", I(in.IH, 5), "-", I(in.IA, 3), "=", I(c.h0, 5), R"(mm$\\[9pt])"});
  const float fcu = static_cast<float>(in.IC0);
  const float asmax = ALFSMAX(fcu, in.IS0);
  c.xib = CKMAX(fcu, in.IS0);
  // (the limits' line once: the existing beam's capacity writes it for a
  // rectangle)
  if (!basis::mu0_states_limits(in.IB, in.IBF)) rp.result({" αsmax=", F(asmax, 6, 3), "; ξb=", F(c.xib, 6, 3)});
  int web = 0, over = 0, gb = 0;
  float x = 0.0f;
  const float hf = static_cast<float>(in.IHF);
  {
    // (the existing zone x_0 apart from the strengthened beam's x)
    basis::NamedReport named(rp, basis::BarNames::plain, &basis::existing_zone_names());
    BMMU0(named, false, in.IA, in.IAB, in.IB, in.IH, in.IBF, in.IU, hf, in.IC0, in.IS0, web, over, gb,
          in.AS, in.ASB, c.fc, x, c.Mu0);
  }
  const float M = in.XM2 * 1.0e6f, Mu = c.Mu0 / 1.0e6f;
  // (the summaries in the result file's columns: the closing sequence puts
  // them into the status line unsqueezed)
  if (M < c.Mu0) {
    rp.book({R"(原梁能承担弯矩$M_{u0}=)", F(Mu, 9, 1), R"(kN\bullet m>$作用弯矩，不必加固！\\[9pt])"});
    rp.result({" 原梁能承担弯矩 Mu0=", F(Mu, 9, 1), "kN·m>作用弯矩，不必加固！"});
    c.brief = line({"原梁能承担弯矩 Mu=", F(Mu, 9, 1), "kN·m>作用弯矩，不必加固！"});
    return false;
  }
  if (M > c.Mu0) {
    rp.book({R"(原梁能承担弯矩$M_{u0}=)", F(Mu, 9, 1), R"(kN\bullet m<$作用弯矩，有必要加固！\\[9pt])"});
    rp.result({" 原梁能承担弯矩 Mu0=", F(Mu, 9, 1), "kN·m<作用弯矩，有必要加固！"});
    c.brief = line({"原梁能承担弯矩 Mu=", F(Mu, 9, 1), "kN·m<作用弯矩，有必要加固！"});
  }
  if (in.XM0 * 1.0e6f > c.Mu0) {
    rp.book({R"(加固前原作用弯矩标准值:\ $M_{0k}=)", Ffit(in.XM0, 7, 2),
             R"(kN\bullet m$不得大于梁原有承载力$M_{u0}=)", Ffit(Mu, 7, 2), R"(kN\bullet m$\\[9pt])"});
    rp.result({" 加固前原作用弯矩标准值: M0=", Ffit(in.XM0, 7, 2), "kN·m不得大于梁原有承载力Mu0=",
               Ffit(Mu, 7, 2), "kN·m"});
    c.brief = line({"M0k=", Ffit(in.XM0, 7, 2), "kN·m不得大于Mu0=", Ffit(Mu, 7, 2), "kN·m！"});
    return false;
  }
  if (over > 0) {
    const char* why = "原梁已经是超筋梁，仅梁底加强不能提高梁的受弯承载力";
    rp.book(line({why, R"(\\[9pt])"}));
    rp.result(line({" ", why}));
    c.brief = why;
    return false;
  }
  return true;
}

// Step 2: the transformed section and the stiffness EcI0.
void section_properties(Report& rp, Check303& c) {
  const SaggingTieBeam& in = c.in;
  rp.book(R"(2)截面几何特性计算\\[5pt])");
  const TransformedBeam t = transformed_beam(rp, in, c.Ec);
  c.aE = t.aE, c.A0 = t.A0, c.I0 = t.I0, c.y0 = t.y0;
  c.EcI0 = c.Ec * 1000.0f * c.I0;
  rp.book({R"(梁弯曲刚度($kN\bullet m^2$)：$E_cI_n=)", F(c.Ec, 9, 0), R"(\times10^3\times)", Ffit(c.I0, 9, 7), "=",
           F(c.EcI0, 15, 1), R"($\\[9pt])"});
  rp.result({" 梁弯曲刚度EcIn=", F(c.EcI0, 15, 1), "kN·m^2"});
}

// sigma_con = level x f_ptk (the yield strength for threaded bars).
void control_stress(Report& rp, Check303& c) {
  const SaggingTieBeam& in = c.in;
  const TendonKind* kind = tendon_kind(in.ISS);
  const int base = kind ? kind->base : in.ISS;
  c.scon = in.SSP * static_cast<float>(base);
  // (a threaded bar's control stress by its yield strength f_pyk,
  // GB50010-2010 10.1.3)
  const bool threaded = kind && kind->threaded;
  if (threaded) rp.book({R"(预应力螺纹钢筋屈服强度标准值$f_{pyk}=)", I(base, 4), R"(N/mm^2$\\[9pt])"});
  rp.book({R"(预应力筋张拉控制应力$\sigma_{con}=)", F(in.SSP, 4, 2), threaded ? "f_{pyk}=" : "f_{ptk}=", F(in.SSP, 4, 2),
           R"(\times)", I(base, 4), "=", F(c.scon, 6, 1), R"(N/mm^2$\\[9pt])"});
  rp.result({" 预应力筋张拉控制应力σcon=", F(c.scon, 6, 1), "MPa"});
  rp.book({R"(预应力筋应力值$\sigma_p=\sigma_{p0}=\sigma_{con}=)", F(c.scon, 6, 1),
           R"(N/mm^2$\\[9pt])"});
}

// Friction loss sigma_con (1 - e^-(kappa x + mu theta)), x in m.
float friction(float scon, float kappa, float x, float mu, float theta) {
  return scon * (1.0f - 1.0f / std::exp(kappa * x + mu * theta));
}

// GB50010-2010 10.2.1: relaxation loss by the tendon's strength.
float relaxation(Report& rp, const Check303& c) {
  const float s = c.scon, f = c.fptk;
  auto near = [&](float v) { return std::fabs(f - v) <= 10.0f; };
  auto simple = [&](const char* k, float factor) {
    const float l4 = factor * s;
    rp.result({" σl4=", k, "σcon=", k, "×", F(s, 5, 0), "=", F(l4, 7, 2), "MPa"});
    rp.book({R"($\sigma_{l4}=)", k, R"(\sigma_{con}=)", k, R"(\times)", F(s, 5, 0), "=",
             F(l4, 6, 2), R"(MPa$\\[9pt])"});
    return l4;
  };
  auto formula = [&](const char* k, float factor, const char* minus, float m) {
    const float l4 = factor * (s / f - m) * s;
    rp.result({" σl4=", k, "(σcon/Fptk-", minus, ")σcon=", k, "×(", F(s, 6, 0), "/", F(f, 6, 0),
               "-", minus, ")×", F(s, 6, 0), "=", F(l4, 7, 2), "MPa"});
    rp.book({R"($\sigma_{l4}=)", k, R"((\sigma_{con}/f_{ptk}-)", minus, R"()\sigma_{con}=)", k,
             R"(\times()", F(s, 6, 0), "/", F(f, 6, 0), "-", minus, R"()\times)", F(s, 6, 0), "=",
             F(l4, 6, 2), R"(MPa$\\[9pt])"});
    return l4;
  };
  if (f <= 1300.0f && (near(1230.0f) || near(980.0f) || near(1080.0f))) return simple("0.03", 0.03f);
  if (f > 800.0f && f <= 1300.0f) return simple("0.08", 0.08f);
  if (f <= 700.0f) return simple("0.05", 0.05f);
  // Wires and strands at a control stress of at most 0.5 fptk lose nothing
  // by relaxation (the note to table 10.2.1): the formulas of both kinds
  // would give a loss below nought there, a gain of prestress.
  auto none = [&] {
    const float r = s / f;
    rp.result({" σcon/Fptk=", F(s, 6, 0), "/", F(f, 6, 0), "=", F(r, 5, 3), "≤0.5, σl4=0(GB50010-2010表10.2.1注)"});
    rp.book({R"($\sigma_{con}/f_{ptk}=)", F(s, 6, 0), "/", F(f, 6, 0), "=", F(r, 5, 3),
             R"(\leq0.5$,\ $\sigma_{l4}=0$(GB50010-2010表10.2.1注)\\[9pt])"});
    return 0.0f;
  };
  if (f >= 1467.0f) {
    if (c.in.KDS == 0) {
      rp.book(R"(消除应力钢丝、钢绞线采用：普通松驰\\[9pt])");
      if (s <= 0.5f * f) return none();
      return formula("0.4", 0.4f, "0.5", 0.5f);
    }
    rp.book(R"(消除应力钢丝、钢绞线采用：低松驰\\[9pt])");
    if (s <= 0.5f * f) return none();
    if (s <= 0.7f * f) return formula("0.125", 0.125f, "0.5", 0.5f);
    return formula("0.2", 0.2f, "0.575", 0.575f);
  }
  return 0.0f;  // no steel of the lists has such a strength
}

// Step 3: first losses (anchorage, friction, relaxation), the effective
// prestress and the design stress of the tie. Losses that take the whole
// control stress leave no prestress to check.
bool losses(Report& rp, Check303& c) {
  const SaggingTieBeam& in = c.in;
  rp.result(" 3)预应力损失值计算");
  rp.result(" ①锚具变形损失");
  rp.book(R"(3)预应力损失值计算\\[5pt])");
  rp.book(R"(①锚具变形损失\\[5pt])");
  const float l1 = static_cast<float>(in.IAA) * c.Ep / static_cast<float>(in.LX);
  rp.result({" σl1=(a/l)Ep=(", I(in.IAA, 3), "/", I(in.LX, 6), ")×", F(c.Ep, 8, 0), "=",
             Ffit(l1, 7, 2), "MPa"});
  rp.book({R"($\sigma_{l1}=(a/l)E_p=()", I(in.IAA, 3), "/", I(in.LX, 7), R"()\times)",
           F(c.Ep, 8, 0), "=", Ffit(l1, 7, 2), R"(MPa$\\[9pt])"});

  rp.book(R"(②预应力筋的摩擦损失\\[5pt])");
  rp.result(" ②预应力筋的摩擦损失");
  const float s = c.scon, k = in.RK, mu = in.UMU, th = in.THE;
  float l2 = 0.0f;
  auto with_angle = [&](const char* r8, const char* r9, float x, float loss) {
    rp.result({r8, F(s, 7, 1), "×[1-1/e^(", F(k, 7, 4), "×", Ffit(x, 5, 1), "+", F(mu, 5, 2), "×",
               F(th, 6, 4), ")]=", Ffit(loss, 6, 2), "MPa"});
    rp.book({r9, F(s, 7, 1), R"(\times(1-1/e^{()", F(k, 7, 4), R"(\times)", Ffit(x, 5, 1), "+",
             F(mu, 5, 2), R"(\times)", F(th, 6, 4), ")})=", Ffit(loss, 6, 2), R"(MPa$\\[9pt])"});
  };
  auto straight = [&](const char* r8, const char* r9, float x, float loss) {
    rp.result({r8, F(s, 7, 1), "×[1-1/e^(", F(k, 7, 4), "×", Ffit(x, 5, 1), ")]=", Ffit(loss, 6, 2),
               "MPa"});
    rp.book({r9, F(s, 7, 1), R"(\times(1-1/e^{()", F(k, 7, 4), R"(\times)", Ffit(x, 5, 1), ")})=",
             Ffit(loss, 6, 2), R"(MPa$\\[9pt])"});
  };
  if (in.KS == 1) {
    const float x = static_cast<float>(in.LX) * 0.5f / 1000.0f;
    l2 = friction(s, k, x, mu, th);
    with_angle(" 跨中点损失σl2=σcon×[1-1/e^(κx+μθ)]=",
               R"(跨中点损失$\sigma_{l2}=\sigma_{con}(1-1/e^{(\kappa x+\mu \theta)})=)", x, l2);
  } else if (in.KS == 2) {
    const float xb = static_cast<float>(in.LX - in.L2) / 2000.0f;
    const float l2b = friction(s, k, xb, mu, th);
    with_angle(" 跨内B点损失σl2b=σcon×[1-1/e^(κx+μθ)]=",
               R"(跨内B点损失$\sigma_{l2b}=\sigma_{con}(1-1/e^{(\kappa x+\mu \theta)})=)", xb, l2b);
    const float xc = static_cast<float>(in.L2) / 2000.0f;
    const float l2c = friction(s, k, xc, 0.0f, 0.0f);
    straight(" 跨内B-C点损失σl2c=σcon[1-1/e^(κx+μθ)]=",
             R"(跨内B-C点损失$\sigma_{l2c}=\sigma_{con}(1-1/e^{(\kappa x+\mu \times0)})=)", xc, l2c);
    l2 = l2b + l2c;
    rp.result({" 跨中点C损失σl2=σl2b+σl2c=", Ffit(l2b, 6, 2), "+", Ffit(l2c, 6, 2), "=", Ffit(l2, 6, 2),
               "MPa"});
    rp.book({R"(跨中点C损失$\sigma_{l2}=\sigma_{l2b}+\sigma_{l2c}=)", Ffit(l2b, 6, 2), "+",
             Ffit(l2c, 6, 2), "=", Ffit(l2, 6, 2), R"(MPa$\\[9pt])"});
  } else {
    const float x = static_cast<float>(in.LX) / 2000.0f;
    l2 = friction(s, k, x, 0.0f, 0.0f);
    straight(" 跨中点C损失σl2=σcon[1-1/e^(κx+μθ)]=",
             R"(跨中点C损失$\sigma_{l2}=\sigma_{con}(1-1/e^{(\kappa x)})=)", x, l2);
  }

  rp.book(R"(③预应力筋应力松弛损失\\[5pt])");
  rp.result(" ③预应力筋应力松弛损失");
  const float l4 = relaxation(rp, c);

  const float lI = l1 + l2 + l4;
  rp.book({R"(④第一批预应力损失$\sigma_{lI}=\sigma_{l1}+\sigma_{l2}+\sigma_{l4}=)", Ffit(l1, 6, 2),
           "+", Ffit(l2, 6, 2), "+", Ffit(l4, 6, 2), "=", Ffit(lI, 6, 2), R"(MPa$\\[9pt])"});
  rp.result({" ④第一批预应力损失σlI=σl1+σl2+σl4=", Ffit(l1, 6, 2), "+", Ffit(l2, 6, 2), "+",
             Ffit(l4, 6, 2), "=", Ffit(lI, 6, 2), "MPa"});
  c.spe = s - lI;
  rp.result({" 水平拉杆跨中截面的有效预应力σpe=σcon-σlI=", Ffit(c.spe, 6, 1), "MPa"});
  rp.book(R"(水平拉杆跨中截面的有效预应力\\[5pt])");
  rp.book({R"($\sigma_{pe}=\sigma_{con}-\sigma_{lI}=)", F(s, 6, 1), "-", Ffit(lI, 6, 1), "=",
           Ffit(c.spe, 6, 1), R"(MPa$\\[9pt])"});
  if (!(c.spe > 0.0f)) {
    const char* why = "预应力损失不小于张拉控制应力，有效预应力σpe≤0，不能计算！";
    rp.book(R"(预应力损失不小于张拉控制应力，有效预应力$\sigma_{pe}\leq0$，不能计算！\\[9pt])");
    rp.result(line({" ", why}));
    c.brief = why;
    return false;
  }
  // The design stress at the ultimate state, the one the design of the tie
  // (301) sized it with: sigma_pu = sigma_pe + Delta sigma_p held to f_py.
  c.spu = tendon_design_stress(rp, c.spe, c.fptk, c.fpy, TendonStress::Ultimate);
  return true;
}

}  // namespace

void SPCB303(Report& caller, const std::string& NAME, const SaggingTieBeam& arg) {
  Check303 c;
  c.in = arg;
  prepare(caller, c);
  {
    // The beam's bars and concrete are all the existing ones: every line
    // names them A_{s0}, A'_{s0} at f_{y0}, f'_{y0} in f_{c0} (As0, A"s0,
    // Fy0, F"y0, Fc0 in the result file), as the coefficients and the
    // strengthened beam's formulas do, whichever step writes them.
    basis::NamedReport rp(caller, basis::BarNames::existing0_fc0);
    book_head(rp, 303, NAME, "下撑式拉杆预应力加固梁承载力、裂缝、变形复核", c.in.IB, c.in.IH,
              c.in.IBF, c.in.IHF, c.in.IU, c.in.IA, c.in.IAP, c.in.ASB);
    book_input(rp, c);
    if (existing_beam(rp, c)) {
      section_properties(rp, c);
      control_stress(rp, c);
      if (losses(rp, c) && flexural_capacity(rp, c) && tie_increments(rp, c) &&
          tie_stress(rp, c) && section_check(rp, c))
        deflection(rp, c);
    }
  }
  finish_as_written(caller, c.brief);
}

}  // namespace qov::prestress
