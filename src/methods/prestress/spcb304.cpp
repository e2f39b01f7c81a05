#include "methods/prestress/spcb304.h"

#include <cmath>

#include "basis/strength_lines.h"
#include "basis/bars.h"
#include "basis/bmvb0.h"
#include "basis/concrete_factors.h"
#include "basis/materials.h"
#include "basis/output_limits.h"
#include "basis/section_lines.h"
#include "methods/prestress/tendons.h"
#include "methods/prestress/tie_lines.h"

namespace qov::prestress {

using namespace qov::basis;

void SPCB304(Report& rp, const std::string& NAME, const SaggingTieShear& in) {
  const int b = in.IB, h = in.IH, bf = in.IBF, hf = in.IHF, a = in.IA;
  const int ab = in.IAA, ap = in.IAP, L = in.LH0;
  const float fcu = static_cast<float>(in.IC0);
  const float fc = GETFC(rp, fcu);
  const float fyv = GETFYV(in.IS0);
  const int h0 = h - a;
  const float Asv1 = FASGJ(rp, in.IDG);

  book_head(rp, 304, NAME, "下撑式拉杆预应力加固梁受剪承载力复核", b, h, bf, hf, 0, a, ap, 0.0f);

  basis::book_tee_section(rp, b, h, bf, hf);
  book_grades(rp, in.IC0, in.IS0);
  rp.book({R"(\>受拉钢筋合力点至砼近边距离：\ $a=)", I(a, 3), R"(mm$\\)"});
  if (in.IDG == 7)
    rp.book({R"(\>箍筋肢数Jz=)", I(in.JZS, 4), R"(,\ 箍筋直径d=6.5mm,\ 间距s=)", I(in.JS, 3),
             R"(mm\\)"});
  else
    rp.book({R"(\>箍筋肢数Jz=)", I(in.JZS, 4), R"(,\ 箍筋直径d=)", I(in.IDG, 2),
             R"(mm,\ 间距s=)", I(in.JS, 3), R"(mm\\)"});
  // (what the existing beam's lines substitute: h0, the stirrups' area and
  // spacing)
  rp.book({R"(\>截面有效高度：\ $h_0=h-a=)", I(h0, 4), R"(mm$,\ 箍筋截面面积$A_{sv}=)", F(in.JZS * Asv1, 7, 1),
           R"(mm^2$,\ $s=)", I(in.JS, 3), R"(mm$\\)"});
  rp.result({" h0=", I(h0, 4), "mm; Fyv=", F(fyv, 4, 0), "MPa; Asv=", F(in.JZS * Asv1, 7, 1), "mm^2; s=", I(in.JS, 3),
             "mm; ab=", I(ab, 4), "mm; ap=", I(ap, 6), "mm"});
  if (in.KEY == 1) {
    rp.book(R"(\>集中荷载作用下的独立梁\\)");
    rp.book({R"(\>集中荷载作用点至支座的距离$L_{ds}=)", I(in.L2, 5), R"(mm$\\)"});
  } else {
    rp.book(R"(\>一般受弯构件\\)");
  }
  rp.book(R"(\end{tabbing})");
  rp.book(R"(2、加固信息\\)");
  rp.book(R"(\begin{tabbing})");
  rp.book(R"(\hspace{4em}\=)");
  float Es = 0.0f, fpy = 0.0f;
  WRTPCSTEEL(rp, in.ISS, Es, fpy);
  rp.book({R"(\>预应力钢筋截面面积：\ $A_p=)", F(in.AP, 7, 1), R"(mm^2$\\)"});
  rp.book({R"(\>梁跨中预应力钢筋至梁底的距离：\ $a_p=)", I(ap, 6), R"(mm$\\)"});
  // a_b is the anchorage's height above the soffit (the tie rises a_b + a_p
  // over its inclined part).
  rp.book({R"(\>梁端预应力钢筋锚固点至梁底的距离：\ $a_b=)", I(ab, 4), R"(mm$\\)"});
  rp.book({R"(\>预应力筋斜段水平投影长度：\ $L=)", I(L, 5), R"(mm$\\)"});
  rp.book({R"(\>预应力控制应力程度：\ )", F(in.SCC, 5, 2), R"(\\)"});
  rp.book(R"(\end{tabbing})");
  book_non_seismic(rp);
  rp.book(R"(\end{tabbing})");

  rp.book(R"(五、计算系数\\)");
  rp.book({R"(\hspace{2em}1、混凝土抗压强度$f_{c}=)", basis::Fstr(fc, 4, 1), R"(N/mm^2$\\)"});
  rp.book(basis::tensile_strength_line(R"(\hspace{3.5em}混凝土抗拉强度)", "f_t", GETFT(rp, fcu), false));
  rp.book({R"(\hspace{2em}2、钢筋抗拉强度$f_{yv}=)", F(fyv, 4, 0), R"(N/mm^2$\\)"});
  rp.book({R"(\hspace{2em}3、预应力钢筋抗拉强度$f_{py}=)", F(fpy, 6, 0), R"(N/mm^2$\\)"});
  // (the concrete's beta_c the section limit substitutes, GB50010-2010 6.3.1;
  // the tendon's strength its control stress is a level of: f_ptk, a
  // threaded bar's f_pyk, GB50010-2010 10.1.3)
  const TendonKind* kind = tendon_kind(in.ISS);
  const int fptk = kind ? kind->base : in.ISS;
  const bool threaded = kind && kind->threaded;
  rp.book({R"(\hspace{2em}4、混凝土强度影响系数$\beta_c=)", F(basis::beta_c(in.IC0), 4, 2),
           threaded ? R"($,\ 预应力螺纹钢筋屈服强度标准值$f_{pyk}=)" : R"($,\ 预应力筋强度标准值$f_{ptk}=)", I(fptk, 4),
           R"(N/mm^2$\\)"});

  // The existing beam: Vb0 and the section limit [V].
  rp.book(R"(六、计算\\)");
  rp.book(R"(1、计算原梁受剪承载力\\[9pt])");
  rp.result(" 1、计算原梁受剪承载力");
  float Vb0 = 0.0f, Vlim = 0.0f;
  const float hff = static_cast<float>(hf), h0f = static_cast<float>(h0);
  // (the shear span under the name the input states it, L_ds: a is the cover)
  BMVB0(rp, in.KEY, in.JS, in.JZS, in.L2, hff, Asv1, b, h0f, fcu, fyv, Vb0, Vlim, "L_{ds}");

  // The tie: control stress, and the stress after the relaxation loss that
  // 301 and 302 estimate as well (0.05 sigma_con); the effective stress, not
  // the control stress, is what the tie keeps.
  rp.result(" 2、复核加固梁承载力（根据GB50367-2013式(7.2.4)）");
  rp.book(R"(2、复核加固梁承载力（根据GB50367-2013式(7.2.4)）\\[9pt])");
  const float scon = in.SCC * static_cast<float>(fptk);
  // A control stress beyond the F6.1 that prints it (a level far above 1,
  // sigma_con > 10^4 N/mm2) is no tendon the method treats.
  if (!prints(scon, 6, 1)) return stop(rp, beyond_output("预应力筋张拉控制应力σcon", scon));
  rp.book({R"(预应力筋张拉控制应力$\sigma_{con}=)", F(in.SCC, 4, 2), threaded ? "f_{pyk}=" : "f_{ptk}=", F(in.SCC, 4, 2),
           R"(\times)", I(fptk, 4), "=", F(scon, 6, 1), R"(N/mm^2$\\[9pt])"});
  const float sl = 0.05f * scon;
  const float sp = scon - sl;
  rp.book({R"(预应力松弛损失：$\sigma_l=\sigma_{l4}=0.05\sigma_{con}=0.05\times)", F(scon, 6, 1),
           "=", F(sl, 6, 2), R"(N/mm^2$\\[9pt])"});
  rp.book({R"(预应力筋应力值$\sigma_p=\sigma_{pe}=\sigma_{con}-\sigma_l=)", F(sp, 6, 1),
           R"(N/mm^2$\\[9pt])"});
  rp.result({" 预应力筋张拉控制应力σcon=", F(scon, 6, 1), "N/mm^2; 预应力松弛损失σl=σl4=0.05σcon=", F(sl, 6, 2),
             "N/mm^2"});
  rp.result({" 预应力筋应力值σp=σcon-σl=", F(scon, 6, 1), "-", F(sl, 6, 2), "=", F(sp, 6, 1),
             "N/mm^2"});

  // Inclination of the tie near the support.
  const int hp = ab + ap;
  // a_b up to 9999 and a_p up to 1000 mm: a rise beyond the I4 that prints it.
  if (!prints(static_cast<long long>(hp), 4)) return stop(rp, beyond_output("预应力筋倾斜段高度差hp", hp));
  rp.book({R"(预应力筋倾斜段高度差$h_p=a_b+a_p=)", I(ab, 4), "+(", I(ap, 6), ")=", I(hp, 4),
           R"(mm$\\[9pt])"});
  rp.book(R"(支座区段预应力筋与梁纵向轴线的夹角$\alpha$\\[9pt])");
  rp.result({" 预应力筋倾斜段高度差hp=ab+ap=", I(ab, 4), "+(", I(ap, 6), ")=", I(hp, 4), "mm"});
  const float alpha = std::atan(static_cast<float>(hp) / static_cast<float>(L));
  const float deg = alpha * 180.0f / 3.1416f;
  rp.result({" 支座区段预应力筋与梁纵向轴线的夹角α=arctan(hp/L)=", F(deg, 5, 1), "度"});
  rp.book({R"($\alpha=\arctan(\frac{h_p}{L})=\arctan(\frac{)", I(hp, 4), "}{", I(L, 5), "})=",
           F(alpha, 6, 2), R"($弧度$=)", F(deg, 5, 1), R"(^\circ$\\[9pt])"});

  // GB50367-2013 (7.2.4-2).
  rp.book(R"(采用体外预应力筋加固后，梁受剪承载力提高值（根据GB50367-2013式(7.2.4-2)）\\[9pt])");
  const float Vbp = 0.8f * sp * in.AP * std::sin(alpha);
  rp.result({" Vbp=0.8×σp×Ap×sin(α)=0.8×", F(sp, 7, 1), "×", F(in.AP, 7, 1), "×sin(", basis::Fdegrees(deg, 6, 1),
             "°)=", Ffit(Vbp, 10, 0), "N"});
  rp.book({R"($V_{bp}=0.8\sigma_pA_p\sin\alpha=0.8\times)", F(sp, 7, 1), R"(\times)",
           F(in.AP, 7, 1), R"(\times\sin)", basis::Fdegrees(deg, 6, 1), R"(^\circ=)", Ffit(Vbp, 10, 0), R"(N$\\[9pt])"});

  rp.book(R"(加固后，梁总的受剪承载力\\[9pt])");
  float Vu = Vb0 + Vbp;
  rp.book({R"($V_{u}=V_{b0}+V_{bp}=)", Ffit(Vb0, 10, 0), "+", Ffit(Vbp, 10, 0), "=", Ffit(Vu, 10, 0),
           R"(N$\\[9pt])"});
  rp.result({" 加固后，梁总的受剪承载力Vu=Vb0+Vbp=", Ffit(Vb0, 10, 0), "+", Ffit(Vbp, 10, 0), "=",
             Ffit(Vu, 10, 0), "N"});
  // Under a point load the shear is the same from the support to the load;
  // the tie gives its vertical component back only along its inclined part
  // (the strut at L returns it as an upward force). A load beyond L leaves
  // the sections between the strut and the load with the beam's own Vb0
  // (GB50367-2013 7.2.4 holds in the support zone the tie crosses).
  if (in.KEY == 1 && in.L2 > L) {
    Vu = Vb0;
    rp.book({R"(集中力至支座距离$L_{ds}=)", I(in.L2, 5), R"(mm>L=)", I(L, 5),
             R"(mm$,\ 斜段以外至集中力之间的截面无拉杆竖向分力，取$V_u=V_{b0}=)", Ffit(Vb0, 10, 0),
             R"(N$\\[9pt])"});
    rp.result({" 集中力至支座距离Lds=", I(in.L2, 5), "mm>L=", I(L, 5), "mm, 斜段以外至集中力之间的截面无拉杆竖向分力，取Vu=Vb0=",
               Ffit(Vb0, 10, 0), "N"});
  }
  if (Vu > Vlim) {
    Vu = Vlim;
    // (held at the limit in place of the sum above: said with 取)
    rp.book({R"(加固后，梁总的受剪承载力不能超过截面限制值，取$V_u=[V]=)", F(Vlim, 10, 0),
             R"(N$\\[9pt])"});
    rp.result({" 加固后，梁总的受剪承载力不能超过截面限制值，取Vu=[V]=", F(Vlim, 10, 0), "N"});
  }
  finish(rp, line({"Vb0=", F(Vb0 / 1000, 12, 2), "kN,[V]=", F(Vlim / 1000, 12, 2),
                   "kN,加固后Vu=", F(Vu / 1000, 12, 2), "kN"}));
}

}  // namespace qov::prestress
