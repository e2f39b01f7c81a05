// Type 1206: appraisal of the seismic shear capacity of the core of an
// existing frame joint of an A- or B-class building (GB50023-2009 E.0.8,
// older-code concrete strength of table A.0.2-2).
//   [V_j] = 0.3 eta_j beta_c f_c b_j h_j / gamma_Ra;
//   V_r = (0.1 eta_j f_c b_j h_j + 0.1 eta_j N b_j/b_c + f_yv A_svj (h_b0 - a'_s)/s) / gamma_Ra;
//   the capacity V_j = min([V_j], V_r).
#include <algorithm>

#include "basis/bars.h"
#include "basis/concrete_factors.h"
#include "basis/joint_core.h"
#include "basis/kernel_lines.h"
#include "basis/materials.h"
#include "basis/output_limits.h"
#include "basis/seismic.h"
#include "book/texfigjb.h"
#include "methods/joints/joint_lines.h"
#include "methods/joints/joints.h"

namespace qov::joints {

void QOVJDJD(Report& rp, const JointType& type, const std::string& NAME, const JointInput& in) {
  const float bc = static_cast<float>(in.IB0), hc = static_cast<float>(in.IH0);
  const float beta = basis::beta_c(static_cast<float>(in.IC0));
  // The strength chosen, and as it enters the shear: at most 360 N/mm2
  // (GB50010-2010 4.2.3).
  const float fyv_chosen = static_cast<float>(in.ISS);
  const float fyv = basis::stirrup_shear_strength(fyv_chosen);
  const float fc = basis::GETFCA(rp, static_cast<float>(in.IC0));
  const float gra = basis::gamma_ra_shear(in.LABC == 1);

  rp.result("   qov1206鉴定节点的承载力");
  rp.result({" 矩形bc×hc=", I(in.IB0, 4), "mm×", I(in.IH0, 4), "mm; bb=", I(in.LB, 4),
             "mm; hb=", I(in.HB, 4), "mm; a=", I(in.IA, 4), "mm; a\"=", I(in.IAB, 4),
             "mm, e0=", I(in.IEC, 4), "mm"});
  if (in.JG == 7)
    rp.result({" C", I(in.IC0, 2), "; Fc=", basis::Fstr(fc, 5, 1), ";Fyv=", F(fyv_chosen, 5, 0), "MPa; ηj=",
               F(in.ETA, 4, 2), "; 箍筋:肢数=", I(in.JZS, 2), ", 直径=6.5,s=", I(in.JS, 3), "mm"});
  else
    rp.result({" C", I(in.IC0, 2), "; Fc=", basis::Fstr(fc, 5, 1), ";Fyv=", F(fyv_chosen, 5, 0), "MPa; ηj=",
               F(in.ETA, 4, 2), "; 箍筋:肢数=", I(in.JZS, 2), ", 直径=", I(in.JG, 2), ", s=",
               I(in.JS, 3), "mm"});

  book_head(rp, type, NAME);
  book::TEXFIGJ0(rp, in.IB0, in.IH0, in.LB, in.HB, in.IEC, in.KSBM);
  book_existing_joint(rp, in, fyv_chosen);
  rp.book(R"(\end{tabbing})");
  rp.book(R"(2、荷载和地震设防信息\\)");
  rp.book(R"(\begin{tabbing})");
  book_axial_force(rp, in.ZL, true);
  rp.book(in.LABC == 1 ? R"(\>抗震设计: A类建筑\ $\gamma_{Ra}=0.7225$\\)"
                       : R"(\>抗震设计: B类建筑\ $\gamma_{Ra}=0.85$\\)");
  rp.book(R"(\end{tabbing})");

  rp.book(R"(五、计算系数\\[9pt])");
  // (the strength the shear takes, held below the one chosen: "取")
  rp.book({R"(\hspace{2em}1、箍筋抗拉强度)", fyv < fyv_chosen ? "取" : "", R"($f_{yv}=)", F(fyv, 5, 0), R"(N/mm^2$\\)"});
  book_stirrup_strength_cap(rp, fyv_chosen, fyv);
  rp.book({R"(\hspace{2em}2、混凝土抗压强度设计值（据《建筑抗震鉴定标准》表A.0.2-2）$f_{c}=)",
           basis::Fstr(fc, 4, 1), R"(N/mm^2$\\)"});
  rp.book({R"(\hspace{2em}3、约束影响系数$\eta_j=)", F(in.ETA, 4, 2), R"($\\)"});
  rp.book({R"(\hspace{2em}4、梁柱偏心距$e=)", I(in.IEC, 4), R"(mm$\\[9pt])"});
  rp.book(R"(六、计算\\[9pt])");
  rp.result({" A类或B类建筑抗震框架节点,约束影响系数ηj=", F(in.ETA, 4, 2)});

  // Effective joint width (GB50010-2010 11.6.3); the side the beam is
  // shifted to makes no difference, and beyond e0 = bc/4 there is none.
  const basis::JointWidth width = basis::joint_width(in.IB0, in.IH0, in.LB, in.IEC);
  write_joint_width(rp, in.IB0, in.IH0, in.LB, in.IEC, width, false);
  if (width.rule == basis::JointWidthRule::Undefined) {
    rp.book(R"(\end{document})");
    rp.close();
    return;
  }
  const float bj = static_cast<float>(width.bj);

  const float a2 = basis::GETAS2G(rp, 1, in.JG);
  const float asvj = (static_cast<float>(in.JZS) * 0.5f) * a2;
  rp.book({"$A_{svj}=", I(in.JZS, 2), R"(\times)", F(a2 * 0.5f, 7, 1), "=", F(asvj, 7, 1),
           R"(mm^2$\\[9pt])"});
  rp.result({" Asvj=", I(in.JZS, 2), "×", F(a2 * 0.5f, 7, 1), "=", F(asvj, 7, 1), "mm^2"});
  const float area = bc * hc;
  rp.book({R"(柱截面积$A=b_ch_c=)", I(in.IB0, 4), R"(\times)", I(in.IH0, 4), "=", F(area, 12, 0),
           R"(mm^2$\\[9pt])"});

  rp.result({" 上层柱底压力=", F(in.ZL, 9, 2), "kN"});
  float n = std::min(1000.0f * in.ZL, 0.5f * fc * bc * hc);
  if (n < 0.0f) n = 0.0f;
  const float ratio = 1000.0f * in.ZL / (fc * area);
  rp.book({R"(上柱底轴压比$n=\frac{N}{f_cA}=\frac{)", F(in.ZL, 9, 2), R"(\times10^3}{)", basis::Fstr(fc, 5, 2),
           R"(\times)", F(area, 9, 0), "}=", basis::Ffit(ratio, 5, 2),
           ratio <= 0.5f ? R"(\le 0.5$\\[9pt])" : R"(>0.5$\\[9pt])"});
  rp.result({" FN=", F(n, 15, 2), "N; ec=", I(in.IEC, 4), "mm"});

  const float limit = basis::joint_section_limit(in.ETA, beta, fc, bj, hc, gra);
  // The joint's depth and beta_c under the names the limit takes.
  rp.book({R"($h_j=h_c=)", I(in.IH0, 4), R"(mm$,\ $\beta_c=)", F(beta, 4, 2), R"($\\[9pt])"});
  rp.result({" bj=", F(bj, 7, 1), "mm; hj=hc=", I(in.IH0, 4), "mm; βc=", F(beta, 4, 2), "; γRa=", F(gra, 7, 4)});
  rp.book({R"($[V_j]=0.3\eta_j\beta_cf_cb_jh_j/\gamma_{Ra}=0.3\times)", F(in.ETA, 4, 2), R"(\times)",
           F(beta, 4, 2), R"(\times)", basis::Fstr(fc, 4, 1), R"(\times)", F(bj, 7, 1), R"(\times)",
           F(hc, 6, 0), "/", F(gra, 7, 4), "=", F(limit / 1000.0f, 12, 2), R"(kN$\\[9pt])"});
  rp.result({" [Vj]=0.3ηj×βc×Fc×bj×hj/γRa=0.3×", F(in.ETA, 4, 2), "×", F(beta, 4, 2), "×",
             basis::Fstr(fc, 4, 1), "×", F(bj, 7, 1), "×", F(hc, 7, 1), "/", F(gra, 7, 4), "=",
             F(limit / 1000.0f, 11, 2), "kN"});
  basis::lines::squeezed_status(
      rp, line({"[Vj]=0.3ηj×βc×Fc×bj×hj/", F(gra, 7, 4), "=", F(limit / 1000.0f, 11, 2), "kN"}), 1);

  const int hb0 = in.HB - in.IA;
  rp.book({R"($h_{b0}=h_b-a_s=)", I(in.HB, 4), "-", I(in.IA, 3), "=", I(hb0, 4), R"(mm$\\[9pt])"});
  const float vr = (basis::joint_concrete_share(basis::JointFormula::Appraisal, in.ETA, fc, 0.0f,
                                                bj, hc, n, bc) +
                    fyv * asvj * static_cast<float>(hb0 - in.IAB) / static_cast<float>(in.JS)) /
                   gra;
  rp.book(R"($V_r=(0.1\eta_j f_cb_jh_j+0.1\eta_j N\frac{b_j}{b_c}+)"
          R"(f_{yv}A_{svj}\frac{h_{b0}-a^,_s}{s})/\gamma_{Ra}$\\[9pt])");
  rp.result({" Vr=[0.1ηj×Fc×Bj×Hj+0.1ηj×N×Bj/Bc+Fyv×Asvj×(Hb0-a\")/s]/γRa=",
             basis::Ffit(vr / 1000.0f, 9, 2), "kN"});
  basis::lines::squeezed_status(
      rp, line({"Vr=[Vc+Vn+Fyv×Asvj×(hb0-a\")/s]/", F(gra, 6, 4), "=", F(vr / 1000.0f, 9, 2), "kN"}), 1);
  rp.book({R"(\indent$=\frac{1}{)", F(gra, 7, 4), R"(}(0.1\times)", F(in.ETA, 4, 2), R"(\times)",
           basis::Fstr(fc, 4, 1), R"(\times)", F(bj, 7, 1), R"(\times)", F(hc, 6, 0), R"(+0.1\times)",
           F(in.ETA, 4, 2), R"(\times)", F(n, 9, 0), R"(\times\frac{)", F(bj, 7, 1), "}{",
           I(in.IB0, 5), R"(})$\\[9pt])"});
  rp.book({R"(\indent$+\frac{1}{)", F(gra, 7, 4), "}(", basis::Ffit(fyv, 4, 0), R"(\times)", basis::Ffit(asvj, 6, 1),
           R"(\times\frac{)", F(static_cast<float>(hb0), 7, 1), "-", I(in.IAB, 4), "}{",
           I(in.JS, 3), "})=", basis::Ffit(vr / 1000.0f, 7, 2), R"(kN$\\[9pt])"});

  const float vj = std::min(limit, vr);
  basis::lines::squeezed_status(rp, line({"Vj=min{[Vj],Vr}=", F(vj / 1000.0f, 9, 2), "kN"}), 1);
  rp.result({" Vj=min{[Vj],Vr}=", F(vj / 1000.0f, 9, 2), "kN"});
  rp.book({R"(取两者较小值$V_j=min{\{[V_j],V_r\}}=)", F(vj / 1000.0f, 9, 2), R"(kN$\\[9pt])"});
  rp.book(R"(\end{document})");
  rp.close();
}

}  // namespace qov::joints
