// Types 901 and 902: seismic strengthening of a frame joint with high-strength
// steel wire-rope strands in polymer mortar (JGJ/T325, GB50367-2013 ch. 13).
//   Existing core: [V_j], V_cs (GB50023 E.0.8-2 or GB50010 11.6.4-2);
//   V_ju0 = min([V_j], V_cs); the strands take V_j - V_ju0.
//   901, horizontal strands on both faces at s_w:
//     A_w = s_w gamma_Ra (V_j - V_ju0) / (0.3 beta_d 0.85 f_yw (h_b0 - a'_s)),
//     beta_d = 0.7 for a joint damaged by an earthquake, else 1.0.
//   902, crossed strands: sin(theta) = (h_c + 200)/sqrt((h_c + 200)^2 + h_b^2),
//     A_w = gamma_Ra (V_j - V_ju0) / (0.8 f_yw sin(theta)).
#include <algorithm>
#include <cmath>

#include "basis/kernel_lines.h"
#include "basis/materials.h"
#include "basis/output_limits.h"
#include "basis/seismic.h"
#include "book/texfigjt.h"
#include "book/wrt6012.h"
#include "methods/joints/joint_core.h"
#include "methods/joints/joint_lines.h"
#include "methods/joints/joints.h"

namespace qov::joints {

namespace {

// A strand area of 10000 mm2 and more (a shear far beyond what the existing
// core takes) is beyond what strands in mortar can give: the calculation
// stops with the area named.
void stop(Report& rp, float aw) {
  basis::lines::fault(rp, basis::beyond_output("钢绞线截面积Aw", aw));
  rp.book(R"(\end{document})");
  rp.close();
}

}  // namespace

void QOV901(Report& rp, const JointType& type, const std::string& NAME, const JointInput& in) {
  const float fyv = basis::GETFYV(in.ISS);
  const float grade = static_cast<float>(in.IC0);
  const float fc = in.LABC <= 2 ? basis::GETFCA(rp, grade) : basis::GETFC(rp, grade);

  book_head(rp, type, NAME);
  book::TEXFIGJT(rp, type.figure, in.IB0, in.IH0, in.LB, in.HB, in.IEC, in.KSBM);
  // A joint with its beams off the column's axis is beyond this type: refused
  // before anything is calculated.
  if (refuse_eccentric_joint(rp, in.IEC)) return;

  book_existing_joint(rp, in, fyv);
  rp.book(R"(\>非9度一级抗震框架节点\\)");
  rp.book(R"(\end{tabbing})");

  rp.book(R"(2、加固信息\\)");
  rp.book(R"(\begin{tabbing})");
  float fyw = 0;
  book::WRT6012(rp, 3, 0, in.IC0, in.ISS, in.JSS, fyw, 0.0f);
  if (type.mesh) rp.book({R"(\>水平钢绞线的间距$s_w=)", I(in.LS, 3), R"(mm$\\[9pt])"});
  if (in.K9 >= 1) rp.book(R"(\>已震损的节点\\[9pt])");
  rp.book(R"(\end{tabbing})");

  rp.book(R"(3、荷载和地震设防信息\\)");
  float gra = 0.85f;
  basis::DEFGRA(rp, 1, in.LABC, static_cast<float>(in.IB0), static_cast<float>(in.IH0), 11.9f, -1.0f,
                gra);
  rp.book(R"(\begin{tabbing})");
  book_axial_force(rp, in.ZL, true);
  rp.book({R"(\>节点剪力：\ $V_j=)", F(in.VJ, 11, 2), R"(kN$\\)"});
  rp.book(R"(\end{tabbing})");

  rp.book(R"(五、计算系数\\[9pt])");
  rp.book(R"(\begin{tabbing})");
  rp.book({R"(\hspace{4em}\=\ 1、箍筋抗拉强度$f_{yv}=)", F(fyv, 5, 0), R"(N/mm^2$\\)"});
  rp.book({in.LABC > 2 ? R"(\>2、混凝土抗压强度设计值（据GB50010表4.1.4-1）$f_{c}=)"
                       : R"(\>2、混凝土抗压强度设计值（据GB50023表A.0.2-2）$f_{c}=)",
           basis::Fstr(fc, 5, 2), R"(N/mm^2$\\)"});
  // The core's concrete share takes f_t in seismic design (GB50010-2010
  // 11.6.4); the appraisal of an A- or B-class building takes fc alone.
  if (in.LABC > 2)
    rp.book({R"(\>\hspace{1em}混凝土抗拉强度设计值（据GB50010表4.1.4-2）$f_t=)", basis::Fstr(basis::GETFT(rp, grade), 5, 2),
             R"(N/mm^2$\\)"});
  rp.book({R"(\>3、约束影响系数$\eta_j=)", F(in.ETA, 4, 2), R"($\\)"});
  rp.book({R"(\>4、梁柱偏心距$e=)", I(in.IEC, 4), R"(mm$\\[9pt])"});
  rp.book(R"(\end{tabbing})");
  rp.book(R"(六、计算\\[9pt])");

  // Seismic design (GB50011-2010 5.4.2): every resistance below is divided by
  // gamma_Ra and compared with V_j itself, which no line multiplies.
  rp.result({" 抗震设计, 各受剪承载力除以γRa=", F(gra, 6, 4), "后与Vj=", F(in.VJ, 8, 2), "kN比较"});

  const JointCore core = WUGJPJC(
      rp, {.bc = in.IB0, .hc = in.IH0, .bb = in.LB, .hb = in.HB, .concrete = in.IC0,
           .stirrup_grade = in.ISS, .stirrup_d = in.JG, .s = in.JS, .e0 = in.IEC, .as = in.IA,
           .as2 = in.IAB, .legs = in.JZS, .labc = in.LABC, .gamma_ra = gra, .eta = in.ETA,
           .N = in.ZL});
  // No width beyond e0 = bc/4: the fault is written, nothing follows.
  if (core.bj == 0) {
    rp.book(R"(\end{document})");
    rp.close();
    return;
  }
  const float vju0 = std::min(core.limit, core.Vcs);
  std::string status = line({"Vju0=min{[Vj],Vcs}=", F(vju0 / 1000.0f, 9, 2), "kN"});
  rp.status(status);
  write_existing_joint_capacity(rp, vju0);

  const int hb0 = in.HB - in.IA;
  const float v = 1000.0f * in.VJ;
  if (in.VJ <= vju0 / 1000.0f) {
    status = existing_joint_suffices(rp, false, vju0, in.VJ);
  } else if (const std::string beyond = joint_shear_beyond_limit(rp, v, core.limit); !beyond.empty()) {
    // Strands or ropes across the core add no concrete: the core's section
    // limit bounds them as it bounds the stirrups of 903.
    status = beyond;
  } else if (type.mesh) {
    const float beta_d = in.K9 >= 1 ? 0.7f : 1.0f;
    rp.book(R"(由$V_j=(V_{ju0}+V_w),\ $得,\ $V_w=(V_j-V_{ju0})$\\[9pt])");
    // The formula's factors with their values: beta_w the product of the 0.3
    // and 0.85 the area's line divides by, beta_d that of a damaged joint.
    rp.book({R"(再由$V_w=\beta_w\beta_df_{yw}A_w(h_{b0}-a^,)/(s_w\gamma_{Ra})$,\ $\beta_w=0.3\times0.85=0.255$,\ $\beta_d=)",
             F(beta_d, 3, 1), in.K9 >= 1 ? "$(已震损节点)" : "$(未震损节点)", R"(,\ 得,\\[9pt])"});
    rp.book(R"($A_w=\frac{s_w\gamma_{Ra}(V_j-V_{ju0})}{0.3\beta_d)"
            R"(\times0.85\times f_{yw}(h_{b0}-a^,)}$\\[9pt])");
    const float aw = static_cast<float>(in.LS) * gra * (v - vju0) /
                     (0.3f * beta_d * 0.85f * fyw * static_cast<float>(hb0 - in.IAB));
    if (!basis::prints(aw, 7, 2)) return stop(rp, aw);
    rp.book({R"(\indent$=\frac{)", I(in.LS, 3), R"(\times)", F(gra, 6, 4), R"(\times()", F(v, 9, 0),
             "-", F(vju0, 9, 0), R"()}{0.3\times)", F(beta_d, 3, 1), R"(\times0.85\times)",
             F(fyw, 5, 0), R"(\times()", I(hb0, 4), "-", I(in.IAB, 3), ")}=", F(aw, 7, 2),
             R"(mm^2$\\[9pt])"});
    rp.book({R"(算出的双侧水平向钢绞线面积为：$A_w=)", F(aw, 7, 2), R"(mm^2$\\[9pt])"});
    rp.result({" 算出的双侧水平向钢绞线面积为：Aw=", F(aw, 7, 2), "mm^2"});
    status = line({"算出的双侧水平向钢绞线面积为：Aw=", F(aw, 7, 2), "mm^2"});
  } else {
    const int d = in.IH0 + 200;
    // hc + 200 of 10 m and more (a wall-like column) in full.
    const std::string depth = basis::Ifit(d, 4);
    const float sin_t = static_cast<float>(d) /
                        std::sqrt(static_cast<float>(d) * static_cast<float>(d) +
                                  static_cast<float>(in.HB) * static_cast<float>(in.HB));
    rp.book(R"(钢绞线倾斜角度的正弦函数值：\\[9pt])");
    rp.book({R"($sin\theta=\frac{h_c+200}{\sqrt{(h_c+200)^2+h_b^2}}=\frac{)", depth,
             R"(}{\sqrt{)", depth, "^2+", I(in.HB, 4), "^2}}=", basis::Ffactor(sin_t, 5, 3), R"($\\[9pt])"});
    rp.book(R"(由$V_j=(V_{ju0}+V_w),\ $得,\ $V_w=(V_j-V_{ju0})$\\[9pt])");
    rp.book(R"(再由$V_w=0.8f_{yw}A_wsin\theta/\gamma_{Ra}$\ 得,\\[9pt])");
    rp.book(R"($A_w=\frac{\gamma_{Ra}(V_j-V_{ju0})}{0.8f_{yw}sin\theta}$)");
    const float aw = gra * (v - vju0) / (0.8f * fyw * sin_t);
    if (!basis::prints(aw, 7, 2)) return stop(rp, aw);
    rp.book({R"($=\frac{)", F(gra, 6, 4), R"(\times()", F(v, 9, 0), "-", F(vju0, 9, 0),
             R"()}{0.8\times)", F(fyw, 5, 0), R"(\times)", basis::Ffactor(sin_t, 5, 3), "}=", F(aw, 7, 2),
             R"(mm^2$\\[9pt])"});
    rp.book({R"(节点核心区需斜穿X钢绞线(双侧总的)截面积：$A_w=)", F(aw, 7, 2), R"(mm^2$\\[9pt])"});
    rp.result({" 节点核心区需斜穿X钢绞线截面积：Aw=", F(aw, 7, 2), "mm^2"});
    status = line({"节点核心区需斜穿X钢绞线面积：Aw=", F(aw, 7, 2), "mm^2"});
  }

  basis::lines::squeezed_status(rp, status, 2);
  rp.book(R"(\end{document})");
  rp.close();
}

}  // namespace qov::joints
