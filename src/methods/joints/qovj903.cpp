// Type 903: seismic strengthening of a frame joint with bonded steel sections
// that act as added horizontal stirrups of the core.
//   Existing core: [V_j], V_cs; V_ju = min([V_j], V_cs).
//   V <= V_ju: no strengthening; V > [V_j]: the section is too small for this
//   method; otherwise V_st = V - V_cs and
//   A_sj/s_s = gamma_Ra V_st / (0.7 f_yv1 (h_b0 - a'_s))   (mm2/mm).
#include <algorithm>

#include "basis/kernel_lines.h"
#include "basis/materials.h"
#include "basis/output_limits.h"
#include "basis/seismic.h"
#include "book/texfigjt.h"
#include "methods/joints/joint_core.h"
#include "methods/joints/joint_lines.h"
#include "methods/joints/joints.h"

namespace qov::joints {

void QOVJ903(Report& rp, const JointType& type, const std::string& NAME, const JointInput& in) {
  const float fyv = basis::GETFYV(in.ISS);
  const float fyv1 = basis::GETFYV(in.JSS);
  const float grade = static_cast<float>(in.IC0);
  const float fc = in.LABC <= 2 ? basis::GETFCA(rp, grade) : basis::GETFC(rp, grade);

  book_head(rp, type, NAME);
  book::TEXFIGJT(rp, type.figure, in.IB0, in.IH0, in.LB, in.HB, in.IEC, in.KSBM);
  // A joint with its beams off the column's axis is beyond this type: refused
  // before anything is calculated.
  if (refuse_eccentric_joint(rp, in.IEC)) return;

  book_existing_joint(rp, in, fyv);
  rp.book(R"(\end{tabbing})");
  rp.book(R"(2、加固信息\\[9pt])");
  rp.book(R"(\begin{tabbing})");
  rp.book({R"(\hspace{4em}\=\ 加固用箍筋强度设计值：\ $f_{yv1}=)", F(fyv1, 5, 0), R"(N/mm^2$\\)"});
  rp.book(R"(\end{tabbing})");

  rp.book(R"(3、荷载和地震设防信息\\)");
  rp.book(R"(\begin{tabbing})");
  rp.book(in.N9 == 1 ? R"(\hspace{4em}\=\ 9度的一级抗震框架节点\\)"
                     : R"(\hspace{4em}\=\ 非9度一级抗震框架节点\\)");
  book_axial_force(rp, in.ZL, false);
  rp.book({R"(\>节点剪力：\ $V_j=)", F(in.VJ, 11, 2), R"(kN$\\)"});
  rp.book(R"(\end{tabbing})");
  float gra = 0.85f;
  basis::DEFGRA(rp, 1, in.LABC, static_cast<float>(in.IB0), static_cast<float>(in.IH0), 11.9f, -1.0f,
                gra);

  rp.book(R"(五、计算系数\\[9pt])");
  rp.book({R"(\hspace{2em}1、原箍筋抗拉强度$f_{yv}=)", F(fyv, 5, 0), R"(N/mm^2$\\)"});
  rp.book({in.LABC > 2 ? R"(\hspace{2em}2、混凝土抗压强度设计值（据GB50010表4.1.4-1）$f_{c}=)"
                       : R"(\hspace{2em}2、混凝土抗压强度设计值（据GB50023表A.0.2-2）$f_{c}=)",
           basis::Fstr(fc, 5, 2), R"(N/mm^2$\\)"});
  // The core's concrete share takes f_t in seismic design (GB50010-2010
  // 11.6.4); the appraisal of an A- or B-class building takes fc alone.
  if (in.LABC > 2)
    rp.book({R"(\hspace{3.5em}混凝土抗拉强度设计值（据GB50010表4.1.4-2）$f_t=)", basis::Fstr(basis::GETFT(rp, grade), 5, 2),
             R"(N/mm^2$\\)"});
  rp.book({R"(\hspace{2em}3、约束影响系数$\eta_j=)", F(in.ETA, 4, 2), R"($\\)"});
  rp.book({R"(\hspace{2em}4、梁柱偏心距$e=)", I(in.IEC, 4), R"(mm$\\[9pt])"});
  rp.book(R"(六、计算\\[9pt])");

  rp.result({" 抗震设计, Vj=", F(in.VJ, 8, 2), "kN,轴向压力N=", F(in.ZL, 8, 2), "kN"});
  rp.book({R"(抗震设计,\ $V_j=)", F(in.VJ, 8, 2), R"(kN$,\ 轴向压力$N=)", F(in.ZL, 8, 2),
           R"(kN$\\[9pt])"});
  rp.result(" ①原有节点受剪承载力");
  rp.book(R"(①原有节点受剪承载力\\[9pt])");

  const JointCore core = WUGJPJC(
      rp, {.bc = in.IB0, .hc = in.IH0, .bb = in.LB, .hb = in.HB, .concrete = in.IC0,
           .stirrup_grade = in.ISS, .stirrup_d = in.JG, .s = in.JS, .e0 = in.IEC, .as = in.IA,
           .as2 = in.IAB, .legs = in.JZS, .labc = in.LABC, .gamma_ra = gra, .eta = in.ETA,
           .N = in.ZL, .ninth = in.N9 == 1});
  // No width beyond e0 = bc/4: the fault is written, nothing follows.
  if (core.bj == 0) {
    rp.book(R"(\end{document})");
    rp.close();
    return;
  }
  const float vj0 = core.Vcs;
  rp.result({" Vj0=Vcs=", F(vj0 / 1000.0f, 9, 2), "kN"});
  rp.book({R"($V_{j0}=V_{cs}=)", F(vj0 / 1000.0f, 9, 2), R"(kN$\\[9pt])"});
  const float vju = std::min(core.limit, core.Vcs);
  std::string status = line({"Vju=min{[Vj],Vj0}=", F(vju / 1000.0f, 9, 2), "kN"});
  rp.status(status);
  rp.result({" Vju=min{[Vj],Vj0}=", F(vju / 1000.0f, 9, 2), "kN"});
  rp.book({R"(取两者较小值$V_{ju}=min{\{[V_j],V_{j0}}\}=)", F(vju / 1000.0f, 9, 2),
           R"(kN$\\[9pt])"});

  const float v = 1000.0f * in.VJ;
  const int hb0 = in.HB - in.IA;
  if (v <= vju) {
    status = existing_joint_suffices(rp, true, vju, in.VJ);
  } else if (const std::string beyond = joint_shear_beyond_limit(rp, v, core.limit); !beyond.empty()) {
    status = beyond;
  } else {
    rp.result(" ②新增箍筋须承担的剪力：");
    rp.book(R"(②新增箍筋须承担的剪力：\\[9pt])");
    const float vst = v - vj0;
    rp.result({" Vst=Vj-Vju=", F(v, 9, 0), "-", F(vj0, 9, 0), "=", F(vst, 9, 0), "N"});
    rp.book({R"($V_{st}=V_j-V_{ju}=)", F(v, 9, 0), "-", F(vj0, 9, 0), "=", F(vst, 9, 0),
             R"(N$\\[9pt])"});
    rp.book(R"(由$V_{st}=\frac{0.7}{\gamma_{Ra}}f_{yv1}A_{sj}\frac{(h_{b0}-a^,)}{s_s}$\\[9pt])");
    const float asj = gra * vst / (0.7f * fyv1 * static_cast<float>(hb0 - in.IAB));
    rp.result({" Asj/ss=γRa×Vst/[0.7×fyv1×(hb0-a\")]=", F(gra, 6, 4), "×", F(vst, 9, 0), "/[0.7×",
               F(fyv1, 4, 0), "×(", I(hb0, 4), "-", I(in.IAB, 3), ")]=", F(asj, 7, 3), "mm^2/mm"});
    rp.book({R"($\frac{A_{sj}}{s_s}=\frac{\gamma_{Ra}V_{st}}{0.7\times f_{yv1})"
             R"((h_{b0}-a^,)}=\frac{)",
             F(gra, 6, 4), R"(\times)", F(vst, 9, 0), R"(}{0.7\times)", F(fyv1, 4, 0),
             R"(\times()", I(hb0, 4), "-", I(in.IAB, 3), ")}=", F(asj, 7, 3),
             R"(mm^2/mm$\\[9pt])"});
    rp.book({R"(算出的新增水平箍筋面积为：$\frac{A_{sj}}{s_s}=)", F(asj, 7, 2),
             R"(mm^2/mm$\\[9pt])"});
    rp.result({" 算出的新增水平箍筋面积为：Asj/ss=", F(asj, 7, 2), "mm^2/mm"});
    status = line({"算出的新增水平箍筋面积为：Asj/ss=", F(asj, 7, 2), "mm^2/mm"});
  }

  basis::lines::squeezed_status(rp, status, 2);
  rp.book(R"(\end{document})");
  rp.close();
}

}  // namespace qov::joints
