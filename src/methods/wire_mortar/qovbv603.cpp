// Types 603 and 604: beam shear strengthened with a wire-rope mesh in polymer
// mortar, by GB50367-2013 13.3.
//   Existing beam: Vu0 by GB50010-2010 6.3 / 11.3 (WUGBMVC); 603 stops when
//     it carries V.
//   Section limit on the beam's own section (GB50367-2013 13.3.2):
//     [V] = beta_v beta_c fc0 b h0 (seismic 0.20 or 0.15 beta_c fc b h0 / gamma).
//   Vb0 of the existing beam (GB50010-2010, or GB50023-2009 for A- and
//     B-class buildings); (13.3.3-2): Vbr = psi_vb frw Arw hrw / srw with
//     frw = 0.25 fu (frame beam, cantilever) or 0.50 fu, hrw = h - tf.
//   603: Arw/srw = (V - Vb0) / (psi_vb frw hrw); 604: Vu = min([V], Vb0 + Vbr);
//     seismic: Vb0 and Vbr one capacity divided once by gamma_Ra, so
//     gamma_Ra (V - Vb0) for 603 and Vb0 + Vbr / gamma_Ra for 604.
#include "methods/wire_mortar/qovbv603.h"

#include "basis/strength_lines.h"
#include "basis/bar_names.h"
#include "basis/bars.h"
#include "basis/bmvb0.h"
#include "basis/coefficients.h"
#include "basis/concrete_factors.h"
#include "basis/fibre_wire_rope.h"
#include "basis/materials.h"
#include "basis/output_limits.h"
#include "basis/rcbmv.h"
#include "basis/seismic.h"
#include "basis/seismic_shear.h"
#include "basis/shear_limits.h"
#include "basis/shear_limit_lines.h"
#include "basis/shearspan.h"
#include "book/swritex.h"
#include "book/texfig13.h"
#include "methods/wire_mortar/mortar_lines.h"
#include "methods/wire_mortar/shear_lines.h"
#include "platform/fortran.h"
#include "platform/line.h"
#include "toolkit/toolkit.h"

namespace qov::wire_mortar {

void QOVBV603(Report& rp, const ShearType& type, const std::string& NAME,
              const MeshShearInput& in) {
  const int b = in.IB, h = in.IH, tf = in.IHF, tm = in.IT, a = in.IA, n = in.JZS, s = in.JS;
  const bool design = type.design, seismic = in.KDZ == 1;
  const ShearBeam beam{.b = b, .h = h, .t = tf, .concrete = in.IC0, .steel = in.IS0,
                       .diameter = in.IDG, .legs = n, .spacing = s};
  const int h0 = h - a, hrw = h - tf;
  const float fcu = static_cast<float>(in.IC0);
  // A- and B-class buildings in seismic appraisal: the existing concrete at
  // the older code's fc (GB50023-2009) in every line, the existing beam's
  // kernel, the coefficients and the section limit alike.
  const bool older = basis::older_code_concrete(in.KDZ, in.LABC);
  const float fc0 = basis::existing_fc(rp, fcu, older);
  const float ft0 = basis::existing_ft(rp, fcu, older);
  const float bc = basis::beta_c(in.IC0);
  // The stirrups' leg area as entered, the one every line of the existing
  // beam's shear takes (its kernel counts the stirrups the beam has, also
  // below the least diameter of a deep beam).
  const float Asv1 = basis::FASGJ(rp, in.IDG);
  const float fyv = basis::GETFYV(in.IS0);
  const float V = 1000.0f * in.VB;  // 603: N
  const float ratio = in.VB;        // 604: Arw/srw, mm

  // 1. Result-file head.
  result_shear_head(rp, beam, a, hrw);
  if (design)
    rp.result({result_concrete(in.IC0, fc0, fyv), ";剪力设计值V=", F(in.VB, 9, 2), " kN"});
  else
    rp.result({result_concrete(in.IC0, fc0, fyv), "; Arw/Srw=", basis::Ffit(ratio, 6, 3), " mm"});

  // 2. Book head and the section drawing.
  int year = 0, month = 0, day = 0;
  WinDate(year, month, day);
  book::TEXHEAD2(rp, year, month, day, type.code, book::Standards::Strengthening, NAME, type.title);
  int ht = hrw;  // the figure scales its copy
  book::TEXFIG13(rp, book::ShearFigure::WireMesh, in.KZY, 4, b, h, ht, b, 0, 2);
  if (no_depth(rp, h, a)) return;
  // A check amount beyond what its records print (the result head above
  // shows it in full) is beyond the method.
  if (!design && !basis::prints(ratio, 6, 3)) return stop(rp, basis::beyond_output("钢丝绳用量Arw/Srw/mm", ratio));

  // 3. Input.
  book_existing_beam(rp, beam);
  rp.book(R"(2、加固信息\\)");
  rp.book(R"(\begin{tabbing})");
  float fu = 0.0f;
  basis::WRT6034(rp, 0, 0, in.ISS, fu, in.KZY);
  rp.book({R"(\>聚合物砂浆层厚：\ )", I(tm, 3), R"(mm\\)"});
  rp.book(in.KZY == 1 ? R"(\>钢丝绳箍筋形式：环形箍\\)" : R"(\>钢丝绳箍筋形式：U形箍\\)");
  rp.book(R"(\end{tabbing})");

  // 4. Loads and seismic design.
  rp.book(R"(3、荷载和地震设防信息\\)");
  rp.book(R"(\begin{tabbing})");
  const bool point = in.JIZONG == 1;
  if (design)
    rp.book(point ? line({R"(\hspace{4em}\=\ 集中力为主,\ $a=)", I(in.LDIS, 5), R"(mm,\ V=)",
                          F(in.VB, 12, 2), R"(kN$\\)"})
                  : line({R"(\hspace{4em}\=\ 一般荷载梁,\ $V=)", F(in.VB, 12, 2), R"(kN$\\)"}));
  else
    rp.book(point ? line({R"(\hspace{4em}\=\ 集中力为主,\ $a=)", I(in.LDIS, 5),
                          R"(mm,\ A_{rw}/s_{rw}=)", F(ratio, 7, 3), R"(mm$\\)"})
                  : line({R"(\hspace{4em}\=\ 一般荷载梁,\ 已配钢绞线网筋$A_{rw}/s_{rw}=)",
                          F(ratio, 9, 3), R"(mm$\\)"}));
  rp.book(member_line(in.KKJ));
  float gra = 0.85f;
  basis::DEFVGRA(rp, in.KDZ, in.LABC, gra);
  if (seismic) {
    rp.result(in.KGB == 1 ? " 跨高比L/h＞2.5" : " 跨高比L/h≤2.5");
    rp.book(in.KGB == 1 ? R"(\>跨高比L/h＞2.5\\)" : R"(\>跨高比L/h≤2.5\\)");
  }
  rp.book(R"(\end{tabbing})");

  // 5. Coefficients.
  rp.book(R"(五、计算系数\\)");
  rp.book({R"(\hspace{2em}1、原箍筋抗拉强度$f_{yv}=)", F(fyv, 4, 0), R"(N/mm^2$\\)"});
  rp.book({R"(\hspace{2em}2、原混凝土抗压强度$f_{c0}=)", basis::Fstr(fc0, 4, 1), R"(N/mm^2$\\)"});
  rp.book(basis::tensile_strength_line(R"(\hspace{3.5em}原混凝土抗拉强度)", "f_{t0}=f_t", ft0, older));
  // The existing section's quantities the shear formulas below substitute
  // (GB50010-2010 6.3.1, 6.3.4; GB50367-2013 13.3.2, 13.3.3), each stated
  // once under the name the formulas use: the older code's limit counts
  // the concrete at beta_c = 1.
  const float bc_used = older ? 1.0f : bc;
  rp.book({R"(\hspace{3.5em}混凝土强度影响系数$\beta_c=)", F(bc_used, 4, 2), R"($,\ 计算中$f_t=f_{t0}=)",
           basis::Fstr(ft0, 4, 2), R"(N/mm^2$,\ $f_c=f_{c0}=)", basis::Fstr(fc0, 4, 1), R"(N/mm^2$\\)"});
  rp.book({R"(\hspace{2em}3、原梁有效高度$h_0=)", I(h0, 4), R"(mm$,\ 箍筋间距$s=)", I(s, 4),
           R"(mm$,\ 箍筋截面积$A_{sv}=)", F(n * Asv1, 7, 1), R"(mm^2$,\ 网片高度$h_{rw}=)", I(hrw, 4),
           R"(mm$\\)"});
  rp.book(R"(\hspace{3.5em}原梁无弯起钢筋,\ $V_b=0.00kN$\\)");
  if (seismic)
    rp.book({R"(\hspace{2em}4、承载力抗震调整系数$\gamma_{Ra}=)", F(gra, 6, 4), R"($\\)"});
  rp.result({" h0=", I(h0, 4), "mm; s=", I(s, 4), "mm; Asv=", F(n * Asv1, 7, 1), "mm^2; βc=", F(bc_used, 4, 2),
             "; Fc0=", basis::Fstr(fc0, 5, 1), "N/mm^2; Ft0=", basis::Fstr(ft0, 4, 2), "N/mm^2; Ft=",
             basis::Fstr(ft0, 4, 2), "N/mm^2; Vb=0.00kN"});
  if (seismic) rp.result({" γRa=", F(gra, 6, 4)});
  rp.book(R"(六、计算\\)");

  // 6. The existing beam (no bent-up bars); 603 stops when it carries V.
  rp.book(R"(一、原构件截面受剪承载力计算\\[9pt])");
  int d = in.IDG;  // as entered, as Asv1 is
  float Vu0 = 0.0f;
  // A- and B-class buildings: the one capacity of the appraisal's forms
  // (GB50023-2009 E.0.3), which the mesh below adds to.
  float Vb0 = 0.0f, Vlim0 = 0.0f;
  if (older)
    Vu0 = basis::appraisal_beam_capacity(rp, in.JIZONG, s, n, in.KGB, in.LDIS, Asv1, b, static_cast<float>(h0), fc0,
                                         fyv, gra, Vb0, Vlim0);
  else
    basis::WUGBMVC(rp, b, h, tf, in.IC0, in.IS0, a, d, n, in.JIZONG, in.KDZ, in.KGB, 0, 6, 0, 45,
                   in.LDIS, s, design ? V : basis::kNoDesignShear, Vu0);
  if (design && V <= Vu0) {
    const std::string vu0 = Fw(Vu0 / 1000.0f, 12, 2), v = Fw(in.VB, 9, 2);
    rp.book({R"(原梁承载力$V_{u0}=)", vu0, R"(kN\geq V=)", v, R"(kN,$不必加固！\\)"});
    rp.result({" 原梁承载力Vu0=", vu0, "kN≥V=", v, "kN,不必加固！"});
    finish(rp, line({"Vu0=", vu0, "kN≥V=", v, "kN,不必加固！"}));
    return;
  }

  // 7. Section limit, GB50367-2013 13.3.2: the beam's own section b h0 and
  // its concrete (the mortar layers add no concrete to the strut); seismic
  // 0.20 or 0.15 by the span-to-depth ratio (GB50010-2010 11.3.3, and for
  // A- and B-class buildings GB50023-2009 with the older code's fc), over
  // the seismic factor.
  rp.book(R"(二、加固后截面受剪承载力计算\\[9pt])");
  rp.book(R"(1、验算加固后截面尺寸\\[9pt])");
  rp.book(R"(按GB50367-2013第13.3.2条，取原梁截面$bh_0$和原混凝土强度\\[9pt])");
  const float fb = static_cast<float>(b), fh0 = static_cast<float>(h0);
  float Vlim = 0.0f, coef = 0.0f;
  if (!seismic) {
    coef = basis::FDSCALE(rp, b, h0, tf, 0);
    Vlim = basis::static_shear_limit(bc, fc0, fb, fh0, static_cast<float>(h0 - tf));
    rp.book({R"($[V]=)", basis::lines::limit_coefficient_text(coef), R"(\beta_cf_{c0}bh_0=)", basis::lines::limit_coefficient_text(coef), R"(\times)",
             F(bc, 4, 2), R"(\times)", basis::Fstr(fc0, 4, 1), R"(\times)", I(b, 4), R"(\times)", I(h0, 4),
             "=", F(Vlim / 1000.0f, 12, 2), R"(kN$\\[9pt])"});
    rp.result({" hw/b=", I(h0 - tf, 5), "/", I(b, 4), "=",
               F(static_cast<float>(h0 - tf) / fb, 7, 2), "; [V]=", F(Vlim / 1000.0f, 9, 1), " kN"});
  } else {
    const float fcl = fc0, bcl = older ? 1.0f : bc;
    coef = basis::seismic_beam_limit_coefficient(in.KGB == 1);
    Vlim = basis::seismic_shear_limit(coef, bcl, fcl, fb, fh0, gra);
    rp.result({in.KGB == 1 ? " L/h＞2.5; [V]=" : " L/h≤2.5; [V]=", F(Vlim / 1000.0f, 9, 1), " kN"});
    rp.book({R"($[V]=)", basis::lines::limit_coefficient_text(coef), R"(\beta_cf_cbh_0/\gamma_{Ra}=)", basis::lines::limit_coefficient_text(coef), R"(\times)",
             F(bcl, 4, 2), R"(\times)", basis::Fstr(fcl, 4, 1), R"(\times)", I(b, 4), R"(\times)", I(h0, 4),
             "/", F(gra, 6, 4), "=", F(Vlim / 1000.0f, 9, 2), R"(kN$\\[9pt])"});
  }
  if (design && V > Vlim) {
    rp.book(seismic ? R"($[V]< Ve$不满足截面限制条件！\\[9pt])" : R"($[V]< V$不满足截面限制条件！\\[9pt])");
    rp.result({"剪力不满足截面限制条件！[V]=", basis::lines::limit_coefficient_text(coef), "βc×Fc×b×h0=", F(Vlim / 1000.0f, 9, 1),
               " kN"});
    finish(rp, line({"剪力不满足截面限制条件！[V]=", F(Vlim / 1000.0f, 9, 1), " kN"}));
    return;
  }
  rp.book(R"($[V]\geq V$满足截面限制条件！\\[9pt])");

  // 8. The existing beam's share Vb0; the seismic kernels give the limit of
  // the existing section, which bounds the result from here on.
  rp.book(R"(2、确定加固前梁的抗剪承载力\\[9pt])");
  if (!seismic) {
    basis::BMVB00(rp, in.JIZONG, s, n, in.LDIS, tf, Asv1, b, h0, fcu, fyv, Vb0);
  } else if (older) {
    basis::write_existing_beam_share_kept(rp, Vb0);  // and [V] as section 1 worked it
    rp.result({" 加固前梁的抗剪承载力同原构件：Vb0=", basis::Ffit(Vb0 / 1000.0f, 9, 2), "kN"});
  } else {
    // (the shares Vb0 sums, before gamma_Ra, named apart from the existing
    // beam's seismic shares V_c, V_s above, which carry 1/gamma_RE)
    basis::NamedReport shares(rp, basis::BarNames::plain, &basis::seismic_beam_share_names());
    basis::BMVB0E(shares, in.JIZONG, s, n, in.KGB, in.LDIS, Asv1, b, static_cast<float>(h0), fcu,
                  fyv, Vb0, Vlim);
  }

  // 9. 603: what the mesh must carry. Seismic: the mesh's share and Vb0
  // make one capacity divided once by gamma_Ra (basis/seismic_shear.h).
  const float g = seismic ? gra : 1.0f;
  float Vbr = 0.0f;
  if (design) {
    rp.book(R"(3、钢丝绳网片承载剪力\\[9pt])");
    if (nothing_to_carry(rp, in.VB, V, Vb0, g, Vbr)) return;
    rp.book(R"(4、钢丝绳网片用量\\[9pt])");
  }

  // 10. Coefficients of the mesh formula (13.3.3-2).
  rp.book(R"(由《混凝土结构加固设计规范》GB50367-2013式(13.3.3-2))");
  rp.book(R"($V_{br}=\psi_{vb}f_{rw}A_{rw}h_{rw}/s_{rw}$\\[9pt])");
  const float lambda = point ? static_cast<float>(in.LDIS) / static_cast<float>(h0) : 3.0f;
  const float psi = basis::FDPSI6(in.KZY, lambda);
  const float share = in.KKJ == 1 ? 0.25f : 0.50f;
  const float frw = share * fu;
  rp.book({R"(查GB50367-2013表13.3.3得：$\psi_{vb}=)", F(psi, 4, 2), "$",
           in.KKJ == 1 ? R"(,\ $f_{rw}=0.25\times)" : R"(,\ $f_{rw}=0.50\times)", F(fu, 5, 0), "=",
           F(frw, 5, 0), R"(N/mm^2$\\[9pt])"});
  rp.result({" 查GB50367-2013表13,3,3得ψvb=", F(psi, 4, 2), ", Frw=", F(frw, 5, 0), "N/mm^2"});

  if (design) {
    // 11. 603: the mesh ratio; a mesh with no height over the web cannot
    // carry shear.
    if (hrw <= 0) {
      stop(rp, line({"错误！钢丝绳网片高度hrw=h-tf=", I(hrw, 5), "mm，无法加固！"}));
      return;
    }
    const float need = Vbr / (psi * frw * static_cast<float>(hrw));
    rp.result({" Arw/Srw=Vbr/(ψvb×Frw×hrw)=", F(Vbr, 9, 0), "/(", F(psi, 4, 2), "×", F(frw, 5, 0),
               "×", I(hrw, 4), ")=", basis::Ffit(need, 5, 3), "mm"});
    rp.book(R"($\frac{A_{rw}}{s_{rw}}=\frac{V_{br}}{\psi_{vb}f_{rw}h_{rw}}=$)");
    rp.book({R"($\frac{)", F(Vbr, 9, 0), "}{", F(psi, 4, 2), R"(\times)", F(frw, 5, 0), R"(\times)",
             I(hrw, 4), "}=", basis::Ffit(need, 5, 3), R"(mm$\\[9pt])"});
    rp.result({" 剪力满足剪压比要求！V≤[V]=", F(Vlim / 1000.0f, 9, 1), "kN; Af/Sf=", basis::Ffit(need, 5, 3),
               " mm"});
    finish(rp, line({"V≤[V]=", F(Vlim / 1000.0f, 8, 1), "kN;钢丝绳用量Arw/Srw=", basis::Ffit(need, 5, 3),
                     "mm"}));
    return;
  }

  // 12. 604: the mesh's share and the capacity, bounded by [V].
  Vbr = psi * frw * ratio * static_cast<float>(hrw);
  rp.result({" Vbr=ψvb×Frw×hrw×Arw/Srw=", basis::Ffit(Vbr / 1000.0f, 7, 2), "kN"});
  rp.book(R"($V_{br}=\psi_{vb}f_{rw}\frac{A_{rw}}{s_{rw}}h_{rw}=$)");
  rp.book({"$", F(psi, 4, 2), R"(\times)", F(frw, 5, 0), R"(\times)", F(ratio, 6, 3), R"(\times)",
           I(hrw, 4), "=", basis::Ffit(Vbr / 1000.0f, 8, 2), R"(kN$\\[9pt])"});
  float Vu = basis::seismic_strengthened_capacity(Vb0, Vbr, g);
  if (seismic) {
    rp.book({R"($V_u=V_{b0}+V_{br}/\gamma_{Ra}=)", basis::Ffit(Vb0 / 1000.0f, 8, 2), "+",
             basis::Ffit(Vbr / 1000.0f, 8, 2), "/", F(g, 6, 4), "=", basis::Ffit(Vu / 1000.0f, 8, 2),
             R"(kN$\\[9pt])"});
    rp.result({" Vu=Vb0+Vbr/γRa=", basis::Ffit(Vb0 / 1000.0f, 8, 2), "+", basis::Ffit(Vbr / 1000.0f, 8, 2), "/",
               F(g, 6, 4), "=", basis::Ffit(Vu / 1000.0f, 8, 2), "kN"});
  } else {
    rp.book({R"($V_u=V_{b0}+V_{br}=)", basis::Ffit(Vb0 / 1000.0f, 8, 2), "+", basis::Ffit(Vbr / 1000.0f, 8, 2),
             "=", basis::Ffit(Vu / 1000.0f, 8, 2), R"(kN$\\[9pt])"});
  }
  if (Vu > Vlim) {
    rp.book({R"($V_u>[V]=)", basis::Ffit(Vlim / 1000.0f, 8, 2), R"(kN$,\ 取$V_u=[V]$\\[9pt])"});
    Vu = Vlim;
  }
  rp.book({seismic ? R"($V_u$取$[V]$和$V_{b0}+V_{br}/\gamma_{Ra}$的较小值,\ $V_u=)"
                   : R"($V_u$取$[V]$和$V_{b0}+V_{br}$的较小值,\ $V_u=)", basis::Ffit(Vu / 1000.0f, 8, 2),
           R"(kN$\\[9pt])"});
  const char* const taken = seismic ? "Vu=min([V],Vb0+Vbr/γRa)=" : "Vu=min([V],Vb0+Vbr)=";
  // (the smaller held under the name the sum above states: 取)
  rp.result({" 取", taken, F(Vu / 1000.0f, 12, 2), "kN"});
  finish(rp, line({taken, F(Vu / 1000.0f, 12, 2), "kN"}));
}

}  // namespace qov::wire_mortar
