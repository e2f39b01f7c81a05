#include "methods/frp/qovpfrp8.h"

#include <cmath>

#include "basis/concrete_factors.h"
#include "basis/bar_names.h"
#include "basis/bmmu0.h"
#include "basis/crack_width.h"
#include "basis/flexure_lines.h"
#include "basis/kernel_lines.h"
#include "basis/materials.h"
#include "basis/output_limits.h"
#include "basis/transformed_section.h"
#include "book/swritex.h"
#include "book/texfigpc.h"
#include "methods/frp/finish_book.h"
#include "methods/frp/strain608.h"
#include "platform/line.h"
#include "platform/text.h"
#include "toolkit/toolkit.h"

namespace qov::frp {

using namespace qov::basis;

namespace {

float fl(int v) { return static_cast<float>(v); }

// CFP2300 (GB50608-2020 table 4.4.3): characteristic strength, modulus and
// the partial factor of the plate.
constexpr float kFfk = 2300.0f, kEf = 150000.0f, kGammaF = 1.25f;

const char* const kNoPrestress = "有效预拉力不得小于0，需要增大纤维板面积";
const char* const kNoRoot = "标准二次方程根号下小于0, 可能截面尺寸过小！";

// The calculation stopped on a value beyond what the method treats (the
// report closed): false to the step's caller.
bool beyond(Report& rp, const std::string& reason) {
  stop(rp, reason);
  return false;
}

// Areas, inertias, forces, moments and stiffnesses of sections of metres
// (and the factors of a plate of many times the bars) are printed in full
// where a record is too narrow for them.

// The quantities the steps hand on, the symbols of the book.
struct Beam {
  int a, ap, b, h, bf, hf, h0;
  float As, Asp, Af, tf, Mk, Mq, MG1k;
  float fc, ft, ftk, fck, Ec, xib, Es, fy;
  float ffd = 0, Bf = 0;
  float aEs = 0, aEp = 0, An = 0, In = 0, yn = 0, Ac = 0;
  float scon = 0, sl3 = 0, sl = 0, Np = 0, ysn = 0, ypn = 0, epn = 0;
  float A0 = 0, y0 = 0, I0 = 0, spc2 = 0, spe = 0, efp0 = 0;
  float Mu = 0;  // N*mm
};

// 8.240 steps 2 to 5: input and coefficients.
void input_block(Report& rp, const PrestressedPlateInput& in, Beam& m, float gamma_e) {
  rp.book(R"(四、输入信息\\)");
  plate_beam_member(rp, in);
  rp.book(R"(2、加固信息\\)");
  rp.book(R"(\begin{tabbing})");
  rp.book(R"(\hspace{4em}\=\ 碳纤维复材板CFP2300,\ 抗拉强度标准值$f_{fk}=2300MPa$,\ )"
          R"(弹性模量$E_f=150000MPa$\\)");
  rp.book({R"(\>碳纤维板截面面积：\ $A_f=)", F(m.Af, 7, 1), R"(mm^2$,\ 纤维板层数：\ $n_f=)", I(in.KZY, 2),
           R"($,\ 纤维板总厚：\ $t_f=)", F(m.tf, 7, 3), R"(mm$\\)"});
  rp.book({R"(\>纤维板宽度$B_f=A_f/(n_ft_f)=)", F(m.Af, 7, 1), "/(", I(in.KZY, 2), R"(\times)", F(m.tf, 7, 3),
           ")=", F(m.Bf, 6, 2), R"(mm$\\)"});
  rp.book({R"(\>复材板从其充分利用截面到截断位置的延伸长度：\ $L_d=)", I(in.LD, 7), R"(mm$\\)"});
  rp.book({R"(\>碳纤维板预应力张拉长度：  \ $l_t=)", I(in.LT, 6), R"(mm$\\)"});
  if (in.KEY == 1) rp.book(R"(\hspace{4em}\=\ 环境条件：\ 室内环境\\)");
  if (in.KEY == 2) rp.book(R"(\hspace{4em}\=\ 环境条件：\ 一般室外环境\\)");
  if (in.KEY == 3) rp.book(R"(\hspace{4em}\=\ 环境条件：\ 海洋环境、侵蚀性环境\\)");
  // (the factors stated before the design strength divides by them)
  rp.book({R"(\hspace{4em}纤维板材料分项系数$\gamma_f=)", F(kGammaF, 5, 2), R"(,\ \gamma_e=)", F(gamma_e, 5, 2), R"($\\)"});
  rp.book({R"(\hspace{4em}纤维板抗拉强度设计值$f_{fd}=\frac{f_{fk}}{\gamma_f\gamma_e})"
           R"(=\frac{)",
           F(kFfk, 9, 0), "}{", F(kGammaF, 5, 2), R"(\times)", F(gamma_e, 5, 2), "}=", F(m.ffd, 7, 1),
           R"(N/mm^2$\\)"});
  // (a_l: the cover is a)
  rp.book({R"(\>张拉端锚具变形和纤维带内缩值：\ $a_l=)", I(in.IAA, 4), R"(mm$\\)"});
  rp.book({R"(\>年平均最高（或最低）温度与预应力张拉锚固时的温差$\Delta T=)", I(in.KDT, 3), R"($度\\)"});
  rp.book(R"(\end{tabbing})");
  rp.result({" Fy=", F(m.fy, 4, 0), "MPa; Mk=", F(m.Mk, 9, 2), ",MG1k=", F(m.MG1k, 9, 2), "kN·m"});

  rp.book(R"(3、荷载和地震设防信息\\)");
  rp.book(R"(\begin{tabbing})");
  rp.book(R"(\hspace{4em}\=\ 非抗震设计\\)");
  rp.result(" 非抗震设计");
  // (the plate and the moduli the file's crack lines substitute)
  rp.result({" Af=", F(m.Af, 7, 1), "mm^2, Ef=", F(kEf, 9, 0), "MPa, Es=", F(m.Es, 9, 0), "MPa"});
  rp.book({R"(\>加固前受弯构件计算截面承受的弯矩标准组合值$ M_k=)", F(m.Mk, 9, 2), R"(kN\bullet m$\\)"});
  rp.book({R"(\>加固前受弯构件计算截面承受的弯矩准永久的组合值$ M_q=)", F(m.Mq, 9, 2), R"(kN\bullet m$\\)"});
  rp.book({R"(\>梁自重产生的跨中弯矩标准值$ M_{G1k}=)", F(m.MG1k, 9, 2), R"(kN\bullet m$\\)"});
  rp.book(R"(\end{tabbing})");
  plate_beam_section_line(rp, in);

  rp.book(R"(五、计算系数\\)");
  rp.book({R"(\hspace{2em}1、原钢筋抗拉、抗压强度$f_y=)", F(m.fy, 4, 0), R"(N/mm^2,\ f^,_y=)", F(m.fy, 4, 0),
           R"(N/mm^2$\\)"});
  rp.book({R"(\hspace{3.5em}钢筋弹性模量$E_s=)", F(m.Es, 9, 0), R"(N/mm^2$\\)"});
  rp.book({R"(\hspace{2em}2、原混凝土抗压强度$f_{c}=)", basis::Fstr(m.fc, 4, 1), R"(N/mm^2$,\ )", R"(弹性模量$E_c=)",
           F(m.Ec, 9, 0), R"(MPa$\\)"});
  // GB50010-2010 6.2.6 alpha_1, 6.2.1-5 eps_cu; h0 = h - a, the plate's
  // centroid h_fe at the soffit, the compression bars at a' (mm), the
  // tensile strength f_t the bond length substitutes.
  rp.book({R"(\hspace{3.5em}抗拉强度$f_t=)", basis::Fstr(m.ft, 4, 2), R"(N/mm^2$\\)"});
  rp.book({R"(\hspace{2em}3、系数$\alpha_1=)", F(basis::alpha_1(in.ICS), 4, 2), R"(,\ \epsilon_{cu}=0.0033$,\ $h_0=h-a=)",
           I(m.h, 4), "-", I(m.a, 3), "=", I(m.h - m.a, 4), R"(mm,\ h_{fe}=h=)", I(m.h, 4), R"(mm,\ a^,=)", I(m.ap, 3),
           R"(mm$\\)"});
}

// An edge stress of the concrete under the prestress and the self-weight
// (compression positive, as the lines that work it out print it), judged by
// its sign against the limits of GB50010-2010 10.1.11 for this stage:
// a compression sigma_cc <= 0.8 f'ck, a tension sigma_ct <= f'tk. The line
// says which it is. `sym` is the subscript of the stress (pc, pt). Reported
// only: the verdict stops nothing.
void judge_edge_stress(Report& rp, const char* sym, float s, float fck, float ftk) {
  const std::string name = line({R"(\sigma_{)", sym, "}"});
  if (s >= 0.0f) {
    const float limit = 0.8f * fck;
    const bool ok = s <= limit;
    rp.book({"$", name, R"(\geq0$,\ 为压应力,\ $)", name, ok ? R"(\leq )" : "> ", "0.8f_{ck}=", F(limit, 5, 1),
             R"(N/mm^2$,\ )", ok ? "满足要求" : "不满足要求", R"((GB50010-2010第10.1.11条)\\[5pt])"});
  } else {
    const bool ok = -s <= ftk;
    rp.book({"$", name, R"(<0$,\ 为拉应力,\ $|)", name, ok ? R"(|\leq )" : "|> ", "f_{tk}=", basis::Fstr(ftk, 5, 2),
             R"(N/mm^2$,\ )", ok ? "满足要求" : "不满足要求", R"((GB50010-2010第10.1.11条)\\[5pt])"});
  }
}

// 8.240 steps 8 to 15: the transformed section, the losses, the effective
// prestress and the prestrain of the plate. False when the plate keeps no
// prestress (the stop is written).
bool prestress(Report& rp, const PrestressedPlateInput& in, Beam& m) {
  const int a = m.a, b = m.b, h = m.h;
  const float Af = m.Af, As = m.As;
  rp.book(R"(B、预应力碳纤维复材板加固计算\\[9pt])");
  rp.book(R"(1、截面几何特性计算\\[9pt])");
  m.aEs = m.Es / m.Ec;
  m.aEp = kEf / m.Ec;
  rp.book({R"($\alpha_{Es}=E_s/E_c=)", F(m.Es, 9, 0), "/", F(m.Ec, 9, 0), "=", F(m.aEs, 5, 3),
           R"(, \alpha_{Ep}=E_f/E_c=)", F(kEf, 9, 0), "/", F(m.Ec, 9, 0), "=", F(m.aEp, 5, 3), R"($\\[9pt])"});
  float An = 0, In = 0;
  CALI0(rp, a, m.ap, b, h, m.bf, m.hf, 0, m.aEs, As, m.Asp, An, In, m.yn);
  m.An = An * 1.0e6f;
  m.In = In * 1.0e12f;
  rp.book({"$A_n=", Ffit(m.An, 12, 0), R"(mm^2, \ I_n=)", Ffit(m.In / 1.0e9f, 12, 2), R"(\times10^9mm^4$\\[9pt])"});
  m.Ac = m.bf > b ? fl(b) * fl(h) + fl(m.bf - b) * fl(m.hf) : fl(b) * fl(h);
  // (the concrete area stated before the loss ratio substitutes it)
  if (m.bf > b)
    rp.book({R"(混凝土截面面积$A_c=bh+(b^,_f-b)h^,_f=)", I(b, 4), R"(\times)", I(h, 5), "+(", I(m.bf, 5), "-", I(b, 4),
             R"()\times)", I(m.hf, 4), "=", Ffit(m.Ac, 9, 0), R"(mm^2$\\[9pt])"});
  else
    rp.book({R"(混凝土截面面积$A_c=bh=)", I(b, 4), R"(\times)", I(h, 5), "=", Ffit(m.Ac, 9, 0), R"(mm^2$\\[9pt])"});

  // Control stress and the first losses (GB50608-2020 6.2.3).
  rp.book(R"(2、控制应力和跨中截面预应力损失\\[9pt])");
  m.scon = in.PSI * kFfk;
  rp.book({R"(控制应力$\sigma_{con}=)", F(in.PSI, 4, 2), "f_{fk}=", F(in.PSI, 4, 2), R"(\times)", F(kFfk, 6, 0), "=",
           F(m.scon, 6, 0), R"(MPa$\\[7pt])"});
  rp.book(R"(锚具变形和碳纤维复合板内缩引起的预应力损失\\[7pt])");
  const float sl1 = fl(in.IAA) * kEf / fl(in.LT);
  // A loss above any control stress (a plate of a few centimetres) is beyond
  // the method.
  if (!prints(sl1, 7, 2)) return beyond(rp, beyond_output("预应力损失σl1", sl1));
  rp.book({R"($\sigma_{l1}=\frac{a_l}{l_t}E_f=\frac{)", I(in.IAA, 3), "}{", I(in.LT, 6), R"(}\times)", F(kEf, 9, 0),
           "=", F(sl1, 7, 1), R"(MPa$\\[9pt])"});
  rp.book(R"(预应力碳纤维复材板的松驰损失(GB50608-2020第6.2.3条)\\[9pt])");
  // A prestress of 10^6 kN and a concrete stress of 10^4 N/mm2 are beyond
  // the method; large intermediate values are printed in full.
  const float sl2 = 0.025f * m.scon;
  rp.book({R"($\sigma_{l2}=0.025 \times \sigma_{con}=0.025\times)", F(m.scon, 6, 1), "=", F(sl2, 6, 2),
           R"(MPa$\\[7pt])"});
  const float slI = sl1 + sl2;
  rp.book({R"(第一批预应力损失$\sigma_{lI}=\sigma_{l1}+\sigma_{l2}=)", F(slI, 7, 1), R"(MPa$\\[9pt])"});
  rp.book(R"(扣除第一批预应力损失后，碳纤维复合板的预应力为：\\[7pt])");
  const float NpI = Af * (m.scon - slI);
  if (!prints(NpI, 9, 0)) return beyond(rp, beyond_output("预应力NpI/N", NpI));
  rp.book({R"($N_{pI}=A_f(\sigma_{con}-\sigma_{lI})=)", F(Af, 7, 1), R"(\times()", F(m.scon, 6, 1), "-",
           Ffit(slI, 5, 1), ")=", F(NpI, 9, 0), R"(N$\\[9pt])"});
  rp.book(R"(考虑梁自重后，预应力碳纤维复合板处的混凝土法向压应力为：\\[7pt])");
  const float spcI = NpI / m.An + (NpI * m.yn - m.MG1k * 1.0e6f) * m.yn / m.In;
  if (!prints(spcI, 7, 2)) return beyond(rp, beyond_output("混凝土法向压应力σpc", spcI));
  // This stress serves the creep loss: only the first losses have occurred
  // and the bars' stresses are taken as 0 (GB50010-2010 10.2.5), so the force
  // acts at the plate, y_n below the net centroid; the eccentricity e_pn
  // worked further down (with the bars' creep loss) is not yet in it.
  // (the numbers on a line of their own, here and below: after the formula
  // they run off the page)
  rp.book(R"(计算收缩徐变损失,\ 仅计第一批损失,\ 钢筋应力取0,\ 预加力作用于碳纤维板处,\ 偏心距为$y_n$(GB50010-2010第10.2.5条)\\[7pt])");
  rp.book(R"($\sigma_{pcI}=\frac{N_{pI}}{A_n}+\frac{(N_{pI}y_n-M_{G1k})y_n}{I_n}$\\[9pt])");
  rp.book({R"(\indent$=\frac{)", Ffit(NpI, 9, 2), "}{",
           Ffit(m.An, 9, 0), R"(}+\frac{()", Ffit(NpI, 9, 2), R"(\times)", F(m.yn, 9, 1), "-", F(m.MG1k, 6, 2),
           R"(\times10^6)\times)", F(m.yn, 7, 1), "}{", Ffit(m.In / 1.0e9f, 7, 2), R"(\times10^9}=)", F(spcI, 7, 2),
           R"(N/mm^2$\\[9pt])"});

  // Later losses.
  rp.book(R"(混凝土收缩和徐变引起的预应力损失$\sigma_{l3}$(GB50608-2020第6.2.3条)\\[5pt])");
  rp.book(R"(预应力碳纤维复合板和钢筋的配筋率\\[9pt])");
  const float rho = (Af * kEf / m.Es + As) / (m.Ac + m.aEs * As);
  rp.book({R"($\rho=\frac{A_fE_f/E_s+A_s}{A_c+\alpha_{Es}A_s}=\frac{)", F(Af, 7, 1), R"(\times)", F(kEf, 7, 0), "/",
           F(m.Es, 8, 0), "+", F(As, 7, 1), "}{", F(m.Ac, 9, 0), "+", F(m.aEs, 6, 2), R"(\times)", F(As, 7, 1),
           "}=", F(rho, 7, 5), R"($\\[9pt])"});
  const float spc_loss = creep_loss_precompression(rp, spcI, R"(\sigma_{pcI})", "σpcI");
  // (rho to the five places its own line prints: at four the line's
  // numbers did not give the sigma_l3 it prints)
  m.sl3 = (30.0f + 8.0f * spc_loss) / (1.0f + 15.0f * rho);
  if (!prints(m.sl3, 7, 2)) return beyond(rp, beyond_output("预应力损失σl3", m.sl3));
  rp.book({R"($\sigma_{l3}=\frac{30+8\sigma_{pcI}}{1+15\rho}=\frac{30+8\times)", F(spc_loss, 7, 2), R"(}{1+15\times)",
           Ffit(rho, 7, 5), "}=", F(m.sl3, 7, 2), R"(N/mm^2$\\[9pt])"});
  rp.book(R"(由季节温差造成的预应力损失$\sigma_{l4}$\\[5pt])");
  const float sl4 = fl(in.KDT) * 9.0e-6f * kEf;
  rp.book({R"($\sigma_{l4}=\Delta T \mid \alpha_f-\alpha_c \mid E_f=)", I(in.KDT, 3), R"(\times9\times10^{-6}\times)",
           F(kEf, 9, 0), "=", F(sl4, 7, 2), R"(N/mm^2$\\[9pt])"});
  rp.book(R"(跨中截面总预应力损失$\sigma_{l}$\\[5pt])");
  m.sl = sl1 + sl2 + m.sl3 + sl4;
  if (!prints(m.sl, 7, 2)) return beyond(rp, beyond_output("预应力总损失σl", m.sl));
  rp.book({R"($\sigma_{l}=\sigma_{l1}+\sigma_{l2}+\sigma_{l3}+\sigma_{l4}=)", F(sl1, 7, 2), "+", F(sl2, 7, 2), "+",
           F(m.sl3, 7, 2), "+", F(sl4, 7, 2), "=", F(m.sl, 7, 2), R"(N/mm^2$\\[9pt])"});
  if (m.sl < 80.0f) {
    // The total loss is taken as 80 N/mm2 at least: the line says it is
    // held, under the symbol of the total loss just printed.
    m.sl = 80.0f;
    rp.book(R"($\sigma_{l}<80N/mm^2$,\ 取$\sigma_{l}=80.0N/mm^2$\\[9pt])");
  }

  // Effective prestress. A plate whose losses take its whole control
  // stress keeps no force of its own (the lever arm of the crack check
  // divides by it).
  rp.book(R"(混凝土有效预拉力\\[5pt])");
  m.Np = (m.scon - m.sl) * Af - m.sl3 * As;
  basis::write_effective_prestress(rp, m.scon, m.sl, Af, m.sl3, As, m.Np);
  if (!(m.Np > 0.0f) || !((m.scon - m.sl) * Af > 0.0f)) {
    rp.book(std::string(kNoPrestress) + R"(\\[9pt])");
    rp.result(std::string(" ") + kNoPrestress);
    return false;
  }

  // Eccentricity (GB50010-2010 10.1.7).
  m.ysn = m.yn - fl(a);
  m.ypn = m.yn;
  rp.book({R"(纵筋至截面重心距离$y_{sn}=y_n-a=)", F(m.yn, 7, 1), "-", I(a, 4), "=", F(m.ysn, 9, 1),
           R"(mm$\\[5pt])"});
  rp.book({R"(碳纤维板带至截面重心距离$y_{pn}=y_n=)", F(m.ypn, 9, 1), R"(mm$\\[5pt])"});
  rp.book(R"(预加拉力对截面重心的偏心距(GB50010-2010第10.1.7条)：\\[5pt])");
  rp.book(R"($e_{pn}=\frac{(\sigma_{con}-\sigma_{l})A_fy_{pn})"
          R"(-\sigma_{l3}A_sy_{sn}}{N_p}$\\[9pt])");
  m.epn = ((m.scon - m.sl) * Af * m.ypn - m.sl3 * As * m.ysn) / m.Np;
  rp.book({R"($=\frac{()", F(m.scon, 7, 2), "-", F(m.sl, 7, 2), R"()\times)", F(Af, 7, 1), R"(\times)",
           F(m.ypn, 7, 1), "-", F(m.sl3, 7, 2), R"(\times)", F(As, 7, 1), R"(\times)", F(m.ysn, 8, 1), "}{",
           F(m.Np, 11, 2), "}=", F(m.epn, 7, 1), R"(mm$\\[9pt])"});

  // The transformed section with the plate at the soffit.
  m.A0 = m.An + m.aEp * Af;
  rp.book({R"(换算截面面积：$A_0=A_n+\alpha_{Ep}A_f=)", Ffit(m.An, 9, 0), "+", F(m.aEp, 5, 2), R"(\times)",
           F(Af, 7, 1), "=", Ffit(m.A0, 9, 1), R"(mm^2$\\[9pt])"});
  rp.book({R"(碳纤维板粘在梁截面底，认为其形心高为0，所以换算截面形心与净截面形心高度相同，即$y_0=y_n=)", F(m.yn, 7, 1), R"(mm$\\[9pt])"});
  m.y0 = m.yn;
  m.I0 = m.In + m.y0 * m.y0 * Af;
  rp.book({R"(换算截面惯性矩：$I_0=I_n+y^2_0A_f=)", Ffit(m.In, 12, 0), "+", F(m.y0, 6, 1), R"(^2\times)",
           F(Af, 7, 1), "=", Ffit(m.I0, 12, 0), "=", Ffit(m.I0 / 1.0e9f, 9, 2), R"(\times10^9mm^4$\\[9pt])"});

  // Concrete stresses from the prestress and the self-weight (reported).
  const float Mself = m.MG1k * 1.0e6f;
  // The headings name the edge, not the sign: the line under each says
  // whether the stress (compression positive) is a compression or a tension.
  const float spc = m.Np / m.A0 + (m.Np * m.epn - Mself) * m.y0 / m.I0;
  const float spt = m.Np / m.A0 - (m.Np * m.epn - Mself) * (fl(h) - m.y0) / m.I0;
  const std::string axial = R"(\indent$=\frac{)" + Ffit(m.Np, 9, 1) + "}{" + Ffit(m.A0, 9, 1) + "}";
  const std::string bending = line({R"(\frac{()", Ffit(m.Np, 9, 1), R"(\times)", F(m.epn, 7, 1), "-",
                                    F(m.MG1k, 8, 2), R"(\times10^6)\times)"});
  rp.book(R"(截面受拉边缘处混凝土法向应力(压为正)为：\\[5pt])");
  rp.book(R"($\sigma_{pc}=\frac{N_p}{A_0}+\frac{(N_pe_{pn}-M_{G1k})y_0}{I_0}$\\[9pt])");
  rp.book({axial, "+", bending, F(m.y0, 6, 1), "}{", Ffit(m.I0, 12, 0), "}=", F(spc, 7, 2), R"(N/mm^2$\\[9pt])"});
  judge_edge_stress(rp, "pc", spc, m.fck, m.ftk);
  rp.book(R"(截面受压边缘处混凝土法向应力(压为正)为：\\[5pt])");
  rp.book(R"($\sigma_{pt}=\frac{N_p}{A_0}-\frac{(N_pe_{pn}-M_{G1k})(h-y_0)}{I_0}$\\[9pt])");
  rp.book({axial, "-", bending, "(", I(h, 5), "-", F(m.y0, 6, 1), ")}{", Ffit(m.I0, 12, 0), "}=", F(spt, 7, 2),
           R"(N/mm^2$\\[9pt])"});
  judge_edge_stress(rp, "pt", spt, m.fck, m.ftk);

  // Prestrain of the plate at zero concrete stress at the soffit.
  rp.book(R"(梁截面下边缘混凝土法向应力等于0时的预应力纤维板应力：\\[9pt])");
  m.spe = m.scon - m.sl;
  rp.book({R"($\sigma_{pe}=\sigma_{con}-\sigma_l=)", F(m.scon, 9, 2), "-", F(m.sl, 9, 2), "=", F(m.spe, 7, 2),
           R"(N/mm^2$\\[9pt])"});
  rp.book({R"($e_{pn}=\frac{\sigma_{pe}A_fy_{pn}-\sigma_{l3}A_sy_{sn}})"
           R"({\sigma_{pe}A_f-\sigma_{l3}A_s}=\frac{)",
           F(m.spe, 7, 2), R"(\times)", F(Af, 7, 1), R"(\times)", F(m.ypn, 7, 1), "-", F(m.sl3, 7, 2), R"(\times)",
           F(As, 7, 1), R"(\times)", F(m.ysn, 7, 1), "}{", F(m.spe, 7, 2), R"(\times)", F(Af, 7, 1), "-",
           F(m.sl3, 7, 2), R"(\times)", F(As, 7, 1), "}=", F(m.epn, 7, 1), R"(mm$\\[9pt])"});
  rp.book(R"(由预应力产生的碳纤维复材板处混凝土法向压应力：\\[9pt])");
  m.spc2 = m.Np / m.An + m.Np * m.epn * m.y0 / m.In;
  // (sigma_pcf: at the plate; sigma_pc above is the soffit's edge stress)
  rp.book(R"($\sigma_{pcf}=\frac{N_p}{A_n}+\frac{N_pe_{pn}y_0}{I_n}$\\[9pt])");
  rp.book({R"(\indent$=\frac{)", Ffit(m.Np, 9, 1), "}{", Ffit(m.An, 12, 0),
           R"(}+\frac{)", Ffit(m.Np, 12, 1), R"(\times)", F(m.epn, 7, 1), R"(\times)", F(m.y0, 6, 1), "}{",
           Ffit(m.In / 1.0e9f, 9, 2), R"(\times10^9}=)", F(m.spc2, 6, 2), R"(N/mm^2$\\[9pt])"});
  rp.book(R"(梁截面下边缘混凝土法向应力等于0时的预应力碳纤维复材板处的应力：\\[9pt])");
  const float s0 = m.spe + m.aEp * m.spc2;
  rp.book({R"($\sigma_0=\sigma_{con}-\sigma_l+\alpha_{Ep}\sigma_{pcf}=)", F(m.scon, 9, 2), "-", F(m.sl, 9, 2), "+",
           F(m.aEp, 6, 2), R"(\times)", F(m.spc2, 7, 2), "=", F(s0, 7, 2), R"(N/mm^2$\\[9pt])"});
  rp.book(R"(预应力纤维板扣除有关预应力损失后，在混凝土受拉边缘应力等于0时的应变值：\\[9pt])");
  m.efp0 = s0 / kEf;
  rp.book({R"($\epsilon_{fp0}=\sigma_0/E_f=)", F(s0, 9, 2), "/", F(kEf, 9, 0), "=", F(m.efp0, 8, 5),
           R"($\\[9pt])"});
  // (counted from zero concrete stress at the soffit: eps_i = 0, stated)
  rp.book(R"(将$\epsilon_i=0$代入GB50608-2020式(5.2.5)计算\\[9pt])");
  rp.result(" 将εi=0代入GB50608-2020式(5.2.5)计算");
  return true;
}

// The three lines of a compression zone deeper than xi_b*h0, and x limited
// to it.
float limit_x(Report& rp, const Beam& m, float x, std::string& status) {
  const float xl = m.xib * fl(m.h0);
  rp.book({R"(加纤维板后$x=)", Ffit(x, 6, 1), R"(>\xi_bh_0=)", basis::Fline(m.xib, 6, 3, static_cast<float>(m.h0), xl, 1), R"(\times)", I(m.h0, 4), "=",
           F(xl, 6, 1), R"(mm$不符合要求！\\[9pt])"});
  rp.result({" 加纤维板后x=", Ffit(x, 6, 1), ">ξb×h0=", basis::Fline(m.xib, 6, 3, static_cast<float>(m.h0), xl, 1), "×", I(m.h0, 4), "=", F(xl, 6, 1),
             "mm不符合要求！"});
  status = line({"加纤维板后x=", Ffit(x, 6, 1), ">ξb×h0=", F(xl, 6, 1), "mm不符合要求！"});
  rp.book({R"(令$x=\xi_bh_0=)", basis::Fline(m.xib, 6, 3, static_cast<float>(m.h0), xl, 1), R"(\times)", I(m.h0, 4), "=", F(xl, 6, 1), R"(mm$\\[9pt])"});
  rp.result({" 令x=ξb×h0=", basis::Fline(m.xib, 6, 3, static_cast<float>(m.h0), xl, 1), "×", I(m.h0, 4), "=", F(xl, 6, 1), "mm"});
  return xl;
}

// 8.241: the plate strain at crushing and at debonding, the plate stress and
// the flexural capacity Mu (GB50608-2020 5.2.5). False when the calculation
// stops (the stop is written and `status` says why).
bool capacity(Report& rp, const PrestressedPlateInput& in, Beam& m, std::string& status) {
  const int a = m.a, ap = m.ap, b = m.b, h = m.h, bf = m.bf, hf = m.hf, h0 = m.h0;
  const float As = m.As, Asp = m.Asp, Af = m.Af, fc = m.fc, fy = m.fy;
  const bool tee = bf > b;

  // 1. Strain at crushing, counted from zero concrete stress at the soffit.
  int flag = 0;
  float x = 0, e1 = 0;
  const float eps_i = 0.0f;
  CAL1EPSM1(rp, ap, b, bf, h, flag, Af, As, Asp, kEf, eps_i, fc, fy, x, e1);
  if (flag == 0 && tee && x > fl(hf)) {
    rp.book(R"($x>h^,_f$,\ 重求$x,\ \epsilon_{fe,m1}$\\[9pt])");
    rp.result(" x>h\"f, 重求x,εfe,m1");
    CAL2EPSM1(rp, ap, b, bf, h, hf, flag, Af, As, Asp, kEf, eps_i, fc, fy, x, e1);
  }
  if (flag == 1) {
    rp.book(R"(标准二次方程根号下小于0,\ 可能截面尺寸过小！\\[9pt])");
    rp.result(std::string(" ") + kNoRoot);
    status = kNoRoot;
    return false;
  }
  // A plate strain of 100 % and more (compression bars far above the
  // tension bars) is beyond the method.
  if (!prints(e1, 7, 5)) return beyond(rp, beyond_output("纤维板应变εfe,m1", e1));

  // 2. Debonding.
  float e2 = 0;
  CALEPSM2(rp, b, in.KEY, in.LD, m.Bf, kEf, m.ft, m.tf, e2);
  if (e2 < 0.5f * e1) {
    e2 = 0.5f * e1;
    rp.book({R"($\epsilon_{fe,m2}<0.5\epsilon_{fe,m1}$取$\epsilon_{fe,m2}=0.5\epsilon_{fe,m1}=)", F(e2, 9, 5),
             R"($\\[9pt])"});
    rp.result({" εfe,m2<0.5εfe,m1取εfe,m2=0.5εfe,m1=", F(e2, 9, 5)});
  }

  // 3. Stress of the plate at the ultimate state.
  const float efep = e1 + m.efp0;
  const float s1 = kEf * efep;
  // (the strain stated under its name before omega divides by it)
  rp.book({R"($\epsilon_{fep,m1}=\epsilon_{fe,m1}+\epsilon_{fp0}=)", F(e1, 7, 5), "+", F(m.efp0, 7, 5), "=",
           F(efep, 9, 5), R"($\\[9pt])"});
  rp.book({R"($E_f\epsilon_{fep,m1}=E_f(\epsilon_{fe,m1}+\epsilon_{fp0})=)", F(kEf, 9, 0), R"(\times()", F(e1, 7, 5),
           "+", F(m.efp0, 7, 5), ")=", Ffit(s1, 8, 2), R"(N/mm^2$\\[9pt])"});
  rp.book(R"(据GB50010-2010式(10.1.6)\\[9pt])");
  rp.book({R"($\sigma_{pe}=\sigma_{con}-\sigma_l=)", F(m.scon, 9, 2), "-", F(m.sl, 9, 2), "=", F(m.spe, 7, 2),
           R"(N/mm^2$\\[9pt])"});
  const float s2a = kEf * e2, s2 = s2a + m.spe;
  rp.book({R"($E_f\epsilon_{fe,m2}+\sigma_{pe}=)", F(kEf, 9, 0), R"(\times)", F(e2, 7, 5), "+", F(m.spe, 8, 2), "=",
           Ffit(s2a, 8, 2), "+", F(m.spe, 8, 2), "=", Ffit(s2, 8, 2), R"(N/mm^2$\\[9pt])"});
  float sfmd = m.ffd;
  if (s1 < sfmd) sfmd = s1;
  if (s2 < sfmd) sfmd = s2;
  rp.book({R"($\sigma_{f,md}=min{\{f_{fd}, E_f\epsilon_{fep,m1}, E_f\epsilon_{fe,m2}+\sigma_{pe}\}}=)", F(sfmd, 9, 1),
           R"(N/mm^2$\\[9pt])"});

  // 4. Compression-zone factor, 1.0 at most (GB50608-2020 5.2.4).
  float om = 0.5f + 0.5f * (m.ffd / kEf) / efep;
  rp.result({" ω=0.5+0.5×(Ffd/Ef)/εfep,m1=", F(om, 5, 3)});
  rp.book({R"($\omega=0.5+0.5\frac{f_{fd}/E_f}{\epsilon_{fep,m1}}=0.5+0.5\times\frac{)", F(m.ffd, 9, 1), "/",
           F(kEf, 9, 0), "}{", F(efep, 9, 5), "}=", F(om, 5, 3), R"($\\[9pt])"});
  om = hold_block_factor(rp, om);

  // 5. Depth of the compression zone over the full width: x worked out
  // again from the forces, a second pass of the depth the strains gave.
  const int w = tee ? bf : b;
  rp.book(R"(由截面力的平衡重新计算受压区高度$x$\\[9pt])");
  rp.result(" 由截面力的平衡重新计算受压区高度x");
  x = (fy * As - fy * Asp + sfmd * Af) / (om * fc * fl(w));
  rp.result(tee ? " x={Fy×As-F\"y×A\"s+σf,md×Af}/{ω×Fc×b\"f}" : " x={Fy×As-F\"y×A\"s+σf,md×Af}/{ω×Fc×b}");
  rp.result({" ={", F(fy, 4, 0), "×", F(As, 7, 1), "-", F(fy, 4, 0), "×", F(Asp, 7, 1), "+", F(sfmd, 6, 1), "×",
             Ffit(Af, 6, 2), "}/{", F(om, 6, 3), "×", basis::Fstr(fc, 5, 1), "×", I(w, 4), "}",
             basis::flexure::depth_or_branch(x, Ffit(x, 6, 1) + "mm", basis::flexure::twice_cover_bound(ap))});
  rp.book({tee ? R"($x=\frac{f_yA_s-f^,_yA^,_s+\sigma_{f,md}A_f}{\omega f_cb^,_f}=\frac{)"
               : R"($x=\frac{f_yA_s-f^,_yA^,_s+\sigma_{f,md}A_f}{\omega f_cb}=\frac{)",
           F(fy, 4, 0), R"(\times)", F(As, 7, 1), "-", F(fy, 4, 0), R"(\times)", F(Asp, 7, 1), "+", F(sfmd, 6, 1),
           R"(\times)", Ffit(Af, 6, 2), "}{", F(om, 6, 3), R"(\times)", basis::Fstr(fc, 5, 1), R"(\times)", I(w, 4), "}",
           // (a root below zero is no depth: the line names the branch x < 2a')
           basis::flexure::depth_or_branch(x, Ffit(x, 6, 1) + "mm", basis::flexure::twice_cover_bound_book(ap)),
           R"($\\[9pt])"});

  // 6. Capacity by the depth of the compression zone. The plate lies at the
  // soffit: its lever arm about the tension bars is a.
  const float rest = fy * Asp * fl(h0 - ap) + sfmd * Af * fl(a);
  auto rest_line = [&] {
    rp.book({"$+", F(fy, 4, 0), R"(\times)", F(Asp, 7, 1), R"(\times()", I(h0, 4), "-", I(ap, 3), ")+", F(sfmd, 6, 1),
             R"(\times)", Ffit(Af, 7, 2), R"(\times)", I(a, 3), "=", F(m.Mu / 1.0e6f, 15, 2), R"(kN\bullet m$\\[9pt])"});
  };
  const float xl = m.xib * fl(h0);
  if (x <= 2.0f * fl(ap)) {
    // A: the compression bars do not reach their strength.
    m.Mu = fy * As * fl(h0 - ap) + sfmd * Af * fl(h - ap);
    rp.book(R"($M_u=f_yA_s(h_0-a^,)+\sigma_{f,md}A_f(h-a^,)$\\[9pt])");
    rp.book({"$=", F(fy, 4, 0), R"(\times)", F(As, 7, 1), R"(\times()", I(h0, 4), "-", I(ap, 3), ")+", F(sfmd, 6, 1),
             R"(\times)", Ffit(Af, 7, 2), R"(\times()", I(h, 4), "-", I(ap, 3), ")=", F(m.Mu / 1.0e6f, 15, 2),
             R"(kN\bullet m$\\[9pt])"});
    lines::result_formula_value(rp, " Mu=Fy×As×(h0-a\")+σf,md×Af×(h-a\")", Ffit(m.Mu / 1.0e6f, 9, 2) + "kN·m");
  } else if (!tee || x <= fl(hf)) {
    // B, C (rectangle) and D (within the flange).
    if (!tee && x > xl) x = limit_x(rp, m, x, status);
    const int wb = tee ? bf : b;
    m.Mu = om * fc * fl(wb) * x * (fl(h0) - x / 2.0f) + rest;
    rp.book(tee ? R"($M_u=\omega f_cb^,_fx(h_0-x/2)+f^,_yA^,_s(h_0-a^,)+\sigma_{f,md}A_f(h_{fe}-h_0)$\\[9pt])"
                : R"($M_u=\omega f_cbx(h_0-x/2)+f^,_yA^,_s(h_0-a^,)+\sigma_{f,md}A_f(h_{fe}-h_0)$\\[9pt])");
    rp.book({"$=", F(om, 5, 3), R"(\times)", basis::Fstr(fc, 5, 1), R"(\times)", I(wb, 4), R"(\times)", Ffit(x, 6, 1), R"(\times()",
             I(h0, 4), R"(-0.5\times)", Ffit(x, 7, 1), R"()$\\[9pt])"});
    rest_line();
    // (the lever arm of the zone is h0 - x/2, as the book and the value have it)
    lines::result_formula_value(rp,
                         tee ? " Mu=ω×Fc×b\"f×x×(h0-x/2)+F\"y×A\"s×(h0-a\")+σf,md×Af×(hfe-h0)"
                             : " Mu=ω×Fc×b×x×(h0-x/2)+F\"y×A\"s×(h0-a\")+σf,md×Af×(hfe-h0)",
                         Ffit(m.Mu / 1.0e6f, 9, 2) + "kN·m");
  } else {
    // E: the compression zone reaches below the flange.
    rp.result(" 求出的x>h\"f, 不符合假定，重求");
    rp.book(R"(求出的$x>h^,_f$\, 不符合假定，重求\\[9pt])");
    x = (fy * As - fy * Asp + sfmd * Af - om * fc * fl(bf - b) * fl(hf)) / (om * fc * fl(b));
    rp.result(" x={Fy×As-F\"y×A\"s+σf,md×Af-ω×Fc×(b\"f-b)h\"f}/{ω×Fc×b}");
    rp.result({" ={", F(fy, 4, 0), "×", F(As, 7, 1), "-", F(fy, 4, 0), "×", F(Asp, 7, 1), "+", F(sfmd, 6, 1), "×",
               Ffit(Af, 6, 2), "-", F(om, 6, 3), "×", basis::Fstr(fc, 5, 1), "×(", I(bf, 4), "-", I(b, 4), ")×", I(hf, 3), "}/{",
               F(om, 6, 3), "×", basis::Fstr(fc, 5, 1), "×", I(b, 4), "}=", Ffit(x, 6, 1), "mm"});
    rp.book(R"($x=\frac{f_yA_s-f^,_yA^,_s+\sigma_{f,md}A_f-\omega f_c(b^,_f-b)h^,_f}{\omega f_cb}$\\[9pt])");
    rp.book({R"($=\frac{)", F(fy, 4, 0), R"(\times)", F(As, 7, 1), "-", F(fy, 4, 0), R"(\times)", F(Asp, 7, 1), "+",
             F(sfmd, 6, 1), R"(\times)", Ffit(Af, 6, 2), "-", F(om, 6, 3), R"(\times)", basis::Fstr(fc, 5, 1), R"(\times()",
             I(bf, 4), "-", I(b, 4), R"()\times)", I(hf, 3), "}{", F(om, 6, 3), R"(\times)", basis::Fstr(fc, 5, 1), R"(\times)",
             I(b, 4), "}=", Ffit(x, 6, 1), R"(mm$\\[9pt])"});
    if (x > xl) x = limit_x(rp, m, x, status);
    // The half flange in whole millimetres.
    m.Mu = om * fc * fl(b) * x * (fl(h0) - x / 2.0f) + om * fc * fl(bf - b) * fl(hf) * fl(h0 - hf / 2) + rest;
    rp.book(R"($M_u=\omega f_cbx(h_0-x/2)+\omega f_c(b^,_f-b)h^,_f(h_0-h^,_f/2)+f^,_yA^,_s(h_0-a^,)+\sigma_{f,md}A_f(h_{fe}-h_0)$\\[9pt])");
    rp.book({"$=", F(om, 5, 3), R"(\times)", basis::Fstr(fc, 5, 1), R"(\times)", I(b, 4), R"(\times)", Ffit(x, 6, 1), R"(\times()",
             I(h0, 4), R"(-0.5\times)", Ffit(x, 7, 1), ")+", F(om, 5, 3), R"(\times)", basis::Fstr(fc, 5, 1), R"(\times()", I(bf, 4),
             "-", I(b, 4), R"()\times)", I(hf, 4), R"(\times()", I(h0, 4), "-", I(hf, 4), R"(/2)$\\[9pt])"});
    rest_line();
    lines::result_formula_value(rp,
                         " Mu=ω×Fc×b×x×(h0-x/2)+ω×Fc×(b\"f-b)×h\"f×(h0-h\"f/2)+F\"y×A\"s×(h0-a\")+σf,md×Af×(hfe-h0)",
                         Ffit(m.Mu / 1.0e6f, 9, 2) + "kN·m");
  }
  const float Mu = m.Mu / 1.0e6f;
  status = line({"x=", Ffit(x, 6, 1), "mm,Mu=", Ffit(Mu, 9, 2), "kN·m"});
  // The strengthened beam must carry Mk whatever its compression zone.
  if (m.Mk >= Mu) {
    rp.result(" MK≥Mu!不允许!");
    status = line({"MK≥Mu=", Ffit(Mu, 9, 2), "kN·m ! 不允许!"});
    return false;
  }
  return true;
}

// The end of the lever arm's line: "=" and z where it is above zero; one of
// zero or less is no lever arm, and the line says so.
std::string lever_arm(float z) { return z > 0.0f ? "=" + Fw(z, 7, 1) + "mm" : std::string(R"(\leq0)"); }

// 8.242: crack width (GB50608-2020 6.2.7, 6.2.8), the stiffness, the
// deflection and the camber; returns the summary.
std::string service(Report& rp, const PrestressedPlateInput& in, const Beam& m) {
  const int a = m.a, b = m.b, h = m.h, bf = m.bf, hf = m.hf, h0 = m.h0, l = in.LC, cs = in.IC;
  const float As = m.As, Af = m.Af, Es = m.Es, Mk = m.Mk;
  const bool tee = bf > b;

  // 1. to 3. Plate factor, its force after all losses and the eccentricity.
  rp.book(R"(加固后裂缝宽度计算\\[9pt])");
  const float bfac = 1.08f * (1.0f + 1.15f * fl(a) / fl(h0)) * kEf * Af / (Es * As);
  rp.book({R"($\beta_f=1.08(1+1.15\frac{a}{h_0})\frac{E_fA_f}{E_sA_s}=1.08\times(1+1.15\times\frac{)", I(a, 3), "}{",
           I(h0, 5), R"(})\times\frac{)", F(kEf, 9, 0), R"(\times)", Ffit(Af, 7, 2), "}{", F(Es, 9, 0), R"(\times)",
           F(As, 7, 1), "}=", Ffit(bfac, 6, 3), R"($\\[9pt])"});
  rp.book(R"(加固后扣除所有预应力损失后碳纤维复材板的预拉力$N_0$\\[9pt])");
  const float N0 = (m.scon - m.sl) * Af;
  rp.book({R"($N_0=(\sigma_{con}-\sigma_{l})A_f=()", F(m.scon, 7, 2), "-", F(m.sl, 7, 2), R"()\times)", F(Af, 7, 1),
           "=", Ffit(N0, 11, 2), R"(N$\\[9pt])"});
  const float e = Mk * 1.0e6f / N0;
  rp.book({R"($e=\frac{M_k}{N_0}=\frac{()", Ffit(Mk, 7, 2), R"()\times10^6}{)", Ffit(N0, 11, 2), "}=", F(e, 11, 1),
           R"(mm$\\[9pt])"});

  // 4. Lever arm (6.2.7-2). One of zero or less (e small beside h0) is no
  // lever arm: the section is in compression, said below; a positive one
  // beyond the F7.1 that prints it is beyond the method.
  const float r = fl(h0) / e;
  float gf = 0, z = 0;
  if (!tee) {
    rp.result(" 矩形截面γ\"f=0");
    rp.book(R"(矩形截面$\gamma^,_f=0$\\[9pt])");
    rp.book(R"(据GB50608-2020式(6.2.7-2)\\[5pt])");
    z = (0.87f * (1.0f + bfac) - 0.12f * r * r) * fl(h0);
    if (z > 0.0f && !prints(z, 7, 1)) return beyond(rp, beyond_output("内力臂z/mm", z)), "";
    rp.book({R"($z=[0.87(1+\beta_f)-0.12(1-\gamma^,_f)(\frac{h_0}{e})^2]h_0=[0.87(1+)", Ffit(bfac, 5, 3),
             R"()-0.12(\frac{)", I(h0, 4), "}{", F(e, 11, 1), R"(})^2]\times)", I(h0, 4), lever_arm(z),
             R"($\\[9pt])"});
  } else {
    gf = fl(hf) * fl(bf - b) / (fl(b) * fl(h0));
    rp.result({" 有受压翼缘截面γ\"f=", Ffit(gf, 7, 3)});
    rp.book({R"($\gamma^,_f=\frac{h^,_f(b^,_f-b)}{bh_0}=\frac{)", I(hf, 4), R"(\times()", I(bf, 4), "-", I(b, 4), ")}{",
             I(b, 4), R"(\times)", F(fl(h0), 6, 1), "}=", Ffit(gf, 5, 3), R"($\\[9pt])"});
    rp.book(R"(据GB50608-2020式(6.2.7-2)\\[5pt])");
    rp.book(R"($z=[0.87(1+\beta_f)-0.12(1-\gamma^,_f)(\frac{h_0}{e})^2]h_0$\\[9pt])");
    z = (0.87f * (1.0f + bfac) - 0.12f * (1.0f - gf) * r * r) * fl(h0);
    if (z > 0.0f && !prints(z, 7, 1)) return beyond(rp, beyond_output("内力臂z/mm", z)), "";
    rp.book({"$=[0.87(1+", Ffit(bfac, 5, 3), R"()-0.12\times(1-)", Ffit(gf, 7, 3), R"()\times(\frac{)", I(h0, 4), "}{",
             F(e, 11, 1), R"(})^2]\times)", I(h0, 4), lever_arm(z), R"($\\[9pt])"});
  }

  // 5. and 6. Bar stresses.
  const float ss0 = (m.MG1k * 1.0e6f - N0 * m.yn) * m.ysn / m.I0 - N0 / m.An;
  rp.book({R"($\sigma_{s0}=\frac{M_{G1k}-N_0y_0}{I_0}y_{sn}-\frac{N_0}{A_n}=\frac{)", F(m.MG1k, 7, 2), R"(\times10^6-)",
           Ffit(N0, 9, 1), R"(\times)", F(m.yn, 6, 1), "}{", Ffit(m.I0 / 1.0e9f, 9, 2), R"(\times10^9}\times)", F(m.ysn, 6, 1),
           R"(-\frac{)", Ffit(N0, 9, 1), "}{", Ffit(m.An, 9, 1), "}=", F(ss0, 7, 2), R"(N/mm^2$\\[9pt])"});
  // A lever arm of zero or less is no lever arm: the bars are not in
  // tension (the stress below would divide by it).
  const bool arm = z > 0.0f;
  float ssk = 0;
  if (!arm) {
    basis::no_lever_arm(rp);
  } else {
    rp.book(R"(荷载标准组合下受拉钢筋的拉应力：\\[9pt])");
    ssk = (Mk * 1.0e6f - N0 * z) / (As * z) + ss0;
    // A bar stress of 1000 N/mm2 and more, far beyond yield, is beyond the
    // method; a compression (the plate's prestress above the load) in full.
    if (ssk > 0.0f && !prints(ssk, 5, 1)) return beyond(rp, beyond_output("钢筋应力σsk", ssk)), "";
    rp.book({R"($\sigma_{sk}=\frac{M_k-N_0z}{A_sz}+\sigma_{s0}=\frac{)", Ffit(Mk, 7, 2), R"(\times10^6-)",
             Ffit(N0, 9, 1), R"(\times)", Ffit(z, 6, 1), "}{", F(As, 7, 1), R"(\times)", Ffit(z, 6, 1), "}+(",
             F(ss0, 6, 1), ")=", Ffit(ssk, 6, 1), R"(N/mm^2$\\[9pt])"});
  }

  // 7. to 10. Crack width (6.2.8); bars not in tension do not crack.
  float wmax = 0;
  if (arm && !basis::no_crack(rp, ssk)) {
    rp.book(R"(据GB50367-2013式(11.2.8-4)\\[5pt])");
    // rho_te to five places in its own line and w_max's (psi's line prints the places psi needs).
    float rte = (As + Af * kEf / Es) / (0.5f * fl(b) * fl(h));
    rp.book({R"($\rho_{te}=\frac{A_s+A_fE_f/E_s}{0.5bh}=\frac{)", F(As, 7, 1), "+", F(Af, 7, 1), R"(\times)",
             F(kEf, 9, 0), "/", F(Es, 9, 0), R"(}{0.5\times)", I(b, 4), R"(\times)", I(h, 4), "}=", F(rte, 7, 5),
             R"($\\[9pt])"});
    rp.result({" ρte=(As+Af×Ef/Es)/(0.5b×h)=(", F(As, 7, 1), "+", F(Af, 7, 1), "×", F(kEf, 9, 0), "/", F(Es, 9, 0),
               ")/(0.5×", I(b, 4), "×", I(h, 4), ")=", F(rte, 7, 5)});
    rte = basis::clamp_effective_ratio(rp, rte, {.book = kEffectiveRatioBook5pt});
    rp.book(R"(据GB50608-2020式(6.2.8-2)\\[5pt])");
    // The formula and its numbers on two records: the result box shows 110
    // columns of one, and the value stands at the end.
    constexpr basis::StrainFactorWords kWords{
        .book = {R"($\psi=1.1-0.65\frac{f_{tk}}{\rho_{te}\sigma_{sk}[1+0.415A_f/(A_s+A_f)]}$\\[9pt])",
                 R"($=1.1-0.65\times\frac{@ftk}{@rte\times@s\times[1+0.415\times@Af/(@As+@Af)]}=@psi$\\[9pt])"},
        .result = {" ψ=1.1-0.65Ftk/{ρte×σsk×[1+0.415Af/(As+Af)]}",
                   " =1.1-0.65×@ftk/{@rte×@s×[1+0.415×@Af/(@As+@Af)]}=@psi"}};
    const float psi = basis::write_strain_factor(rp, kWords, {.ftk = m.ftk, .rte = rte, .ss = ssk, .Af = Af, .As = As});
    rp.book(R"(据GB50608-2020式(6.2.8-3)\\[5pt])");
    const float beta = Af / (As + Af) * ((0.35f * Af / As + 0.05f) * in.DEQ / m.tf - 1.0f);
    rp.book({R"($\beta=\frac{A_f}{A_s+A_f}[(0.35\frac{A_f}{A_s}+0.05)\frac{d_{eq}}{t_f}-1])"
             R"(=\frac{)",
             F(Af, 7, 1), "}{", F(As, 7, 1), "+", F(Af, 7, 1), R"(}[(0.35\times\frac{)", F(Af, 7, 1), "}{", F(As, 7, 1),
             R"(}+0.05)\frac{)", F(in.DEQ, 6, 2), "}{", F(m.tf, 7, 3), "}-1]=", Ffit(beta, 6, 3), R"($\\[9pt])"});
    rp.book(R"(据GB50608-2020式(6.2.8-1)\\[5pt])");
    rp.book(R"($w_{max}=1.5\psi\frac{\sigma_{sk}}{E_s}(1.9c_s+)"
            R"(0.08\frac{d_{eq}}{\rho_{te}})\frac{1}{1+\beta}$\\[9pt])");
    wmax = 1.5f * psi * (ssk / Es) * (1.9f * fl(cs) + 0.08f * in.DEQ / rte) / (1.0f + beta);
    // A crack of a metre is beyond the method.
    if (!prints(wmax, 7, 3)) return beyond(rp, beyond_output("裂缝宽度Wmax/mm", wmax)), "";
    rp.book({R"($=1.5\times)", Ffit(psi, 6, 4), R"(\times\frac{)", Ffit(ssk, 9, 1), "}{", F(Es, 9, 0), R"(}(1.9\times)", I(cs, 2),
             "+", R"(\frac{0.08\times)", F(in.DEQ, 5, 2), "}{", F(rte, 7, 5), R"(})\frac{1}{1+)", Ffit(beta, 6, 3), "}=",
             Ffit(wmax, 9, 4), R"(mm$\\[9pt])"});
    rp.result({" Mk=", Ffit(Mk, 7, 2), "kN·m;Wmax=1.5ψσsk(1.9Cs+0.08deq/ρte)/Es=", Ffit(wmax, 9, 4), "mm"});
  }

  // 11. Short-term stiffness.
  rp.book(R"(加固后挠度计算\\[9pt])");
  float Bs = 0;
  if (wmax <= 0.0f) {
    Bs = 0.85f * m.Ec * m.I0;
    rp.book({R"(要求不出现裂缝构件$B_s=0.85E_cI_0=0.85\times)", F(m.Ec, 9, 0), R"(\times)", Ffit(m.I0 / 1.0e9f, 9, 2),
             R"(\times10^9=)", Ffit(Bs / 1.0e12f, 9, 2), R"(\times10^{12}N\bullet mm^2$\\[9pt])"});
  } else {
    const float W0 = m.I0 / m.y0;
    rp.book({R"(换算截面下边缘的截面系数$W_0=I_0/y_0=)", Ffit(m.I0 / 1.0e9f, 9, 2), R"(\times10^9/)", F(m.y0, 7, 1), "=",
             Ffit(W0 / 1.0e6f, 8, 3), R"(\times10^6mm^3$\\[9pt])"});
    const bool flange = bf > 0;
    const int hg = plasticity_height(rp, h);
    const float gamma = (0.7f + 120.0f / fl(hg)) * (flange ? 1.50f : 1.55f);
    rp.book({flange ? R"($\gamma=(0.7+120/h)\times1.50=(0.7+120/)" : R"($\gamma=(0.7+120/h)\times1.55=(0.7+120/)",
             I(hg, 4), flange ? R"()\times1.50=)" : R"()\times1.55=)", F(gamma, 7, 2), R"($\\[9pt])"});
    const float Mcr = (m.spc2 + gamma * m.ftk) * W0 / 1.0e6f;
    rp.book({R"($M_{cr}=(\sigma_{pcf}+\gamma f_{tk})W_0=()", F(m.spc2, 6, 2), "+", F(gamma, 7, 2), R"(\times)",
             basis::Fstr(m.ftk, 5, 2), R"()\times)", Ffit(W0 / 1.0e6f, 8, 3), R"(\times10^6=)", Ffit(Mcr, 7, 2), R"(kN\bullet m$\\[9pt])"});
    float kcr = Mcr / Mk;
    rp.book({R"($\kappa_{cr}=M_{cr}/M_k=)", Ffit(Mcr, 7, 2), "/", Ffit(Mk, 7, 2), "=", Ffit(kcr, 6, 3), R"($\\[9pt])"});
    kcr = basis::clamp_cracking_ratio(rp, kcr);
    // The ratio to five places, here and where omega takes it: at four the
    // printed numbers gave omega up to 0.01 off the value printed.
    const float rho = (As + Af) / (fl(b) * fl(h0));
    // (rho_sf and omega_B: the stiffness's ratio of bars and plate and its
    // factor; rho is the loss's ratio above, omega the compression block's)
    rp.book({R"($\rho_{sf}=(A_s+A_f)/(bh_0)=()", F(As, 8, 1), "+", F(Af, 7, 1), ")/(", I(b, 4), R"(\times)", I(h0, 4), ")=",
             Ffit(rho, 7, 5), R"($\\[9pt])"});
    const float om = (1.0f + 0.21f / (m.aEs * rho)) * (1.0f + 0.45f * gf) - 0.7f;
    rp.book({R"($\omega_B=[1+0.21/(\alpha_{Es}\rho_{sf})](1+0.45\gamma^,_f)-0.7=[1+0.21/()", F(m.aEs, 5, 3), R"(\times)",
             Ffit(rho, 7, 5), R"()](1+0.45\times)", Ffit(gf, 5, 3), ")-0.7=", Ffit(om, 7, 3), R"($\\[9pt])"});
    Bs = 0.85f * m.Ec * m.I0 / (kcr + (1.0f - kcr) * om);
    rp.book({R"(允许出现裂缝的构件$B_s=\frac{0.85E_cI_0}{\kappa_{cr}+(1-\kappa_{cr})\omega_B}=\frac{0.85\times)", F(m.Ec, 9, 0),
             R"(\times)", Ffit(m.I0 / 1.0e9f, 9, 2), R"(\times10^9}{)", Ffit(kcr, 5, 3), "+(1-", Ffit(kcr, 5, 3), R"()\times)",
             Ffit(om, 7, 3), "}=", Ffit(Bs / 1.0e12f, 9, 2), R"(\times10^{12}N\bullet mm^2$\\[9pt])"});
  }

  // 12. Long-term stiffness, theta = 2: B_l, as 605's and 809's (the book's B
  // is the coefficient of the strain's quadratic above).
  rp.book(R"(采用荷载标准组合时受弯构件考虑荷载长期作用影响的刚度$B_l$,\ $\theta=2.0$\\[9pt])");
  const float B = prestressed_long_term_stiffness(Bs, Mk, m.Mq);
  rp.book({R"($B_l=\frac{M_kB_s}{M_q(\theta -1)+M_k}=\frac{)", F(Mk, 9, 2), R"(\times)", Ffit(Bs / 1.0e12f, 9, 2),
           R"(\times10^{12}}{)", F(m.Mq, 9, 2), R"(\times(2-1)+)", F(Mk, 9, 2), "}=", Ffit(B / 1.0e12f, 9, 2),
           R"(\times10^{12}N\bullet mm^2$\\[9pt])"});

  // 13. to 15. Deflection, camber and the net deflection.
  rp.book(R"(加固后此简支梁在均布荷载作用下的挠度为：\\[5pt])");
  const float L2 = fl(l) * fl(l);
  const float f1 = 5.0f * Mk * 1.0e6f * L2 / (48.0f * B);
  // A deflection of a metre and more is beyond the method; a camber of 100 mm
  // and more is printed in full.
  if (!prints(f1, 9, 3)) return beyond(rp, beyond_output("挠度f1/mm", f1)), "";
  rp.book({R"($f_1=\frac{5M_kl^2}{48B_l}=\frac{5\times)", Ffit(Mk, 7, 2), R"(\times10^6\times)", I(l, 6), R"(^2}{48\times)",
           Ffit(B / 1.0e12f, 7, 3), R"(\times10^{12}}=)", F(f1, 9, 3), R"(mm$\\[9pt])"});
  rp.result({" 加固后简支梁挠度f1=5Mk×Lo×Lo/(48Bl)=", F(f1, 9, 3), "mm"});
  const float sfp0 = m.scon - m.sl;
  rp.book({R"(扣除所有预应力损失后碳纤维板的应力：$\sigma_{fp0}=\sigma_{con}-\sigma_l=)", F(sfp0, 7, 1),
           R"(N/mm^2$\\[9pt])"});
  const float acf = in.KZY == 2 ? 0.95f : in.KZY == 3 ? 0.90f : 1.0f;
  rp.book({R"(纤维板层数$n_f=)", I(in.KZY, 2), R"($,\ 反拱系数$\alpha_{cf}=)", F(acf, 4, 2), R"($\\[9pt])"});
  rp.book(R"(预应力引起的梁跨中反拱变形为：\\[9pt])");
  const float fv = acf * sfp0 * Af * L2 * m.y0 / (4.0f * m.Ec * m.I0);
  rp.book({R"($f_v=\alpha_{cf}\frac{\sigma_{fp0}A_fl^2}{4E_cI_0}y_0=)", F(acf, 4, 2), R"(\times\frac{)", F(sfp0, 7, 1),
           R"(\times)", F(Af, 7, 1), R"(\times)", I(l, 5), R"(^2}{4\times)", F(m.Ec, 9, 0), R"(\times)",
           Ffit(m.I0 / 1.0e9f, 9, 2), R"(\times10^9}\times)", F(m.y0, 7, 1), "=", Ffit(fv, 7, 4), R"(mm$\\[9pt])"});
  rp.result({" 预应力引起的梁跨中反拱变形为：fv=", Ffit(fv, 7, 4)});
  const float f = f1 - fv;
  if (f > 0.0f && !prints(f, 7, 3)) return beyond(rp, beyond_output("挠度f/mm", f)), "";
  const float Mu = m.Mu / 1.0e6f;
  const std::string crack = wmax > 0.0f ? line({"Wmax=", Ffit(wmax, 7, 3), "mm"}) : std::string("不出现裂缝");
  // A net deflection that prints as zero is neither a sag nor a camber: the
  // camber cancels the deflection (and l/f has no value).
  if (std::fabs(f) < 0.0005f) {
    rp.book(R"(扣除反拱后简支梁在均布荷载作用下的挠度为：$f=f_1-f_v=0.000mm$,\ 反拱与挠度相抵，梁跨中无挠度\\[9pt])");
    rp.result(" 扣除反拱后简支梁在均布荷载作用下的挠度为：f=f1-fv=0.000mm, 反拱与挠度相抵，梁跨中无挠度");
    return line({"Mu=", Ffit(Mu, 9, 2), "kN·m;", crack, ",f=0.000mm,反拱与挠度相抵，梁跨中无挠度"});
  }
  if (f > 0.0f) {
    const float lf = fl(l) / f;
    rp.book({R"(扣除反拱后简支梁在均布荷载作用下的挠度为：$f=f_1-f_v=)", Ffit(f, 7, 3), "mm=l/", Ffit(lf, 9, 1),
             R"($\\[9pt])"});
    rp.result({" 扣除反拱后简支梁在均布荷载作用下的挠度为：f=f1-fv=", Ffit(f, 7, 3), "mm=l/", Ffit(lf, 9, 1)});
    return line({"Mu=", Ffit(Mu, 9, 2), "kN·m;", crack, ",l/f=", Ffit(lf, 9, 1)});
  }
  // The camber outweighs the deflection: the beam stays cambered, and l/f
  // has no meaning.
  rp.book({R"(扣除反拱后简支梁在均布荷载作用下的挠度为：$f=f_1-f_v=)", Ffit(f, 7, 3), R"(mm\leq0$,\ 梁跨中上拱\\[9pt])"});
  rp.result({" 扣除反拱后简支梁在均布荷载作用下的挠度为：f=f1-fv=", Ffit(f, 7, 3), "mm≤0, 梁跨中上拱"});
  return line({"Mu=", Ffit(Mu, 9, 2), "kN·m;", crack, ",f=", Ffit(f, 7, 3), "mm≤0,梁跨中上拱"});
}

}  // namespace

void QOVPFRP8(Report& rp, const int& CODE, const std::string& NAME, const PrestressedPlateInput& in) {
  const float grade = fl(in.ICS);
  Beam m{.a = in.IA, .ap = in.IAB, .b = in.IB, .h = in.IH, .bf = in.IBF, .hf = in.IHF, .h0 = in.IH - in.IA,
         .As = in.AS, .Asp = in.ASB, .Af = in.AF, .tf = in.TF, .Mk = in.XMK, .Mq = in.XMQ, .MG1k = in.XM1,
         .fc = GETFC(rp, grade), .ft = GETFT(rp, grade), .ftk = GETFTK(rp, grade), .fck = GETFCK(rp, grade),
         .Ec = GETEC(rp, grade), .xib = CKMAX(grade, in.IS0), .Es = GETES(in.IS0), .fy = GETFY(in.IS0)};
  // Environmental factor of the plate (GB50608-2020 4.4.3).
  const float gamma_e = in.KEY == 2 ? 1.1f : in.KEY == 3 ? 1.2f : 1.0f;
  m.ffd = kFfk / (kGammaF * gamma_e);
  m.Bf = m.Af / (fl(in.KZY) * m.tf);

  // 1. Head and drawing.
  int year = 0, month = 0, day = 0;
  WinDate(year, month, day);
  book::TEXHEAD2(rp, year, month, day, CODE, book::Standards::Fibre, NAME,
                 gb_pad("预应力碳纤维复合板(PFRP)加固梁承载力验算（GB50608）", 70));
  rp.result(" PFRP梁承载力验算");
  int scratch = m.a;
  book::TEXFIGPC(rp, 501, m.b, m.h, m.bf, m.hf, 0, scratch, 0, m.Asp, 0.0f);

  // A plate of a metre's width and more is a sheet, beyond the method.
  if (!prints(m.Bf, 6, 2)) return stop(rp, beyond_output("纤维板宽度Bf/mm", m.Bf));

  // 2. to 6. Input, coefficients and the bond length for reference.
  input_block(rp, in, m, gamma_e);
  // The bond length for reference (8.240 step 6); reported only.
  reference_bond_length(rp, m.ft, m.ffd, m.tf);

  // 7. The existing beam: GB50608-2020 5.2.3 allows no flexural
  // strengthening of a compression zone deeper than 0.8 xi_b h0.
  rp.book(R"(六、计算\\)");
  rp.book(R"(A、计算原梁受弯承载力\\[9pt])");
  int web = 0, over = 0, gb608 = 0;
  float x0 = 0, Mu0 = 0;
  {
    // The existing section's depth x0 beside the strengthened x; its one
    // concrete f_c and alpha_1 as the head states them, the bars at a'.
    const basis::SymbolNames& kExisting = basis::one_concrete_existing_names();
    basis::NamedReport existing(rp, basis::BarNames::plain, &kExisting);
    BMMU0(existing, true, m.a, m.ap, m.b, m.h, m.bf, 0, fl(m.hf), in.ICS, in.IS0, web, over, gb608, m.As, m.Asp,
          m.fc, x0, Mu0);
  }
  // A compression zone beyond xi_b h0 (the kernel limits x and reports an
  // over-reinforced beam) lies beyond 0.8 xi_b h0 as well.
  if (gb608 == 1 || gb608 == 2 || over == 1) {
    const char* text = "ξ>0.8ξb按照GB50608-2020第5.2.3条，不宜进行抗弯加固。";
    if (over == 1) rp.book(R"($\xi>0.8\xi_b$按照GB50608-2020第5.2.3条，不宜进行抗弯加固。\\[9pt])");
    rp.result(std::string(" ") + text);
    finish_book(rp, text, 4);
    return;
  }

  // 8. to 15. Prestress; 8.241 capacity; 8.242 service.
  // A step stopped on a value beyond the method has closed the report.
  if (!prestress(rp, in, m)) {
    if (rp.book_open()) finish_book(rp, kNoPrestress, 4);
    return;
  }
  std::string status;
  if (!capacity(rp, in, m, status)) {
    if (rp.book_open()) finish_book(rp, status, 4);
    return;
  }
  const std::string summary = service(rp, in, m);
  if (rp.book_open()) finish_book(rp, summary, 4);
}

}  // namespace qov::frp
