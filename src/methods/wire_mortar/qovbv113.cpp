// Types 1103 and 1104: beam shear strengthened with prestressed wire-rope
// hoops, by JGJ/T325-2014 4.3.
//   Section limit [V] = beta_v beta_c fc0 b h0 (GB50010-2010 6.3.1).
//   Vb0 of the existing beam (GB50010-2010 6.3.4).
//   (4.3.3-2): Vbr = psi_v1 psi_v2 fr Ar hr / sr, fr = frk / 1.47, Ar two
//     legs of one rope, psi_v1 by the hoop form and the shear span (table
//     4.3.3), psi_v2 0.25 for a frame beam or cantilever, 0.40 otherwise.
//   1103: sr = psi_v1 psi_v2 fr Ar hr / (V - Vb0), at most the beam's
//     largest stirrup spacing (GB50010-2010 table 9.2.9); 1104: Vu = min([V],
//     Vb0 + Vbr).
#include "methods/wire_mortar/qovbv113.h"

#include "basis/strength_lines.h"
#include "basis/bars.h"
#include "basis/bmvb0.h"
#include "basis/shear_limit_lines.h"
#include "basis/coefficients.h"
#include "basis/concrete_factors.h"
#include "basis/materials.h"
#include "basis/output_limits.h"
#include "basis/kernel_lines.h"
#include "basis/strip_spacing.h"
#include "basis/shear_limits.h"
#include "basis/shearspan.h"
#include "book/swritex.h"
#include "book/texfig13.h"
#include "methods/wire_mortar/asofgss.h"
#include "methods/wire_mortar/mortar_lines.h"
#include "methods/wire_mortar/shear_lines.h"
#include "platform/fortran.h"
#include "platform/line.h"
#include "toolkit/toolkit.h"

namespace qov::wire_mortar {

void QOVBV113(Report& rp, const ShearType& type, const std::string& NAME,
              const RopeShearInput& in) {
  const int b = in.IB, h = in.IH, hr = in.IHF, t = in.IT, a = in.IA, n = in.JZS, s = in.JS;
  const bool design = type.design, point = in.JIZONG == 1;
  const ShearBeam beam{.b = b, .h = h, .t = t, .concrete = in.IC0, .steel = in.IS0,
                       .diameter = in.IDG, .legs = n, .spacing = s};
  const int h0 = h - a, hw = h0 - t;
  const float fcu = static_cast<float>(in.IC0);
  const float fc0 = basis::GETFC(rp, fcu);
  const float ft0 = basis::GETFT(rp, fcu);
  const float bc = basis::beta_c(in.IC0);
  const float Asv1 = basis::FASGJ(rp, in.IDG);
  const float fyv = basis::GETFYV(in.IS0);
  const float fr = static_cast<float>(in.ISS) / 1.47f;
  const float V = 1000.0f * in.VB;  // 1103: N
  const float sr = in.VB;           // 1104: mm

  // 1. Result-file head.
  result_shear_head(rp, beam, a, h - hr);
  if (design)
    rp.result({result_concrete(in.IC0, fc0, fyv), ";剪力设计值V=", F(in.VB, 9, 2), " kN"});
  else
    rp.result({result_concrete(in.IC0, fc0, fyv), "; Sr=", basis::Ffactor(sr, 6, 1), " mm"});

  // 2. Book head and the section drawing.
  int year = 0, month = 0, day = 0;
  WinDate(year, month, day);
  book::TEXHEAD2(rp, year, month, day, type.code, book::Standards::WireRope, NAME, type.title);
  int ht = h - t;  // the figure scales its copy
  book::TEXFIG13(rp, book::ShearFigure::WireMesh, in.KZY, 4, b, h, ht, b, 0, 2);
  if (no_depth(rp, h, a)) return;
  // A check amount beyond what its records print (the result head above
  // shows it in full) is beyond the method.
  if (!design && !basis::prints(sr, 6, 1)) return stop(rp, basis::beyond_output("Sr/mm", sr));

  // 3. Input; a rope hoop has two legs.
  book_existing_beam(rp, beam);
  const float Ar1 = ASOFGSS(rp, in.DG);
  const float Ar = 2.0f * Ar1;
  rp.book(R"(2、加固信息\\)");
  rp.book(R"(\begin{tabbing})");
  rp.book({R"(\hspace{4em}\=\ 钢丝绳标准抗拉强度：\ $f_{rk}=)", I(in.ISS, 4), R"(MPa$\\)"});
  rp.book({R"(\>钢丝绳直径：\ $d=)", F(in.DG, 4, 1), R"(mm$,\ 截面积$A_{r1}=)", F(Ar1, 7, 2),
           R"(mm^2$\\)"});
  rp.book({R"(\>钢丝绳布置高度：\ $h_r=)", I(hr, 4), R"(mm$\\)"});
  rp.book(in.KZY == 1 ? R"(\>钢丝绳箍筋形式：封闭形\\)" : R"(\>钢丝绳箍筋形式：其他形式\\)");
  rp.book(R"(\end{tabbing})");
  rp.result({" 钢丝绳标准抗拉强度：Frk=", I(in.ISS, 4), ",设计值Fr=", F(fr, 6, 1), "MPa"});
  rp.result({" 钢丝绳直径：d=", F(in.DG, 4, 1), "mm, 截面积Ar1=", F(Ar1, 7, 2), "mm^2"});
  if (in.KZY == 1)
    rp.result(" 钢丝绳箍筋形式：封闭形");
  else
    rp.result({"钢丝绳箍筋形式：其他形, 钢丝绳布置高度：hr=", I(hr, 4), "mm"});
  if (Ar1 <= 0.0f) {
    stop(rp, line({"错误！钢丝绳直径d=", F(in.DG, 5, 1), "mm不在钢丝绳截面积表中，无法计算！"}));
    return;
  }

  // 4. Loads; coefficients.
  rp.book(R"(3、荷载和地震设防信息\\)");
  rp.book(R"(\begin{tabbing})");
  if (design)
    // A shear of 10000 kN and more (a transfer girder) in full.
    rp.book(point ? line({R"(\hspace{4em}\=\ 集中力为主,\ $a=)", I(in.LDIS, 5), R"(mm,\ V=)",
                          basis::Ffit(in.VB, 7, 2), R"(kN$\\)"})
                  : line({R"(\hspace{4em}\=\ 一般荷载梁,\ $V=)", F(in.VB, 12, 2), R"(kN$\\)"}));
  else
    // A spacing of a metre and more in full.
    rp.book(point ? line({R"(\hspace{4em}\=\ 集中力为主,\ $a=)", I(in.LDIS, 5), R"(mm,\ s_r=)",
                          basis::Ffit(sr, 7, 3), R"(mm$\\)"})
                  : line({R"(\hspace{4em}\=\ 一般荷载梁,\ $s_r=)", basis::Ffit(sr, 7, 3), R"(mm$\\)"}));
  rp.book(member_line(in.KKJ));
  rp.book(R"(\>非抗震设计\\)");
  rp.result(" 非抗震设计");
  rp.book(R"(\end{tabbing})");
  rp.book(R"(五、计算系数\\)");
  rp.book({R"(\hspace{2em}1、原箍筋抗拉强度$f_{yv}=)", F(fyv, 4, 0), R"(MPa$\\)"});
  rp.book({R"(\hspace{2em}2、原混凝土抗压强度$f_{c0}=)", basis::Fstr(fc0, 4, 1), R"(MPa$\\)"});
  rp.book(basis::tensile_strength_line(R"(\hspace{3.5em}原混凝土抗拉强度)", "f_t", ft0, false, "MPa"));
  rp.book({R"(\hspace{3.5em}高强钢丝绳抗拉强度设计值$f_r=f_{rk}/1.47=)", F(fr, 6, 1), R"(MPa$\\)"});
  rp.book({R"(\hspace{2em}3、混凝土强度影响系数$\beta_{c0}=)", F(bc, 4, 2), R"($\\)"});
  rp.book(R"(六、计算\\)");
  // The section's and the stirrups' data under the names the formulas
  // below take (the stirrups' area is their legs' n A_sv1).
  const float Asv = static_cast<float>(n) * Asv1;
  rp.book({R"($a_s=)", I(a, 3), R"(mm$,\ $h_0=h-a_s=)", I(h, 4), "-", I(a, 3), "=", I(h0, 4), R"(mm$,\ $A_{sv}=)",
           I(n, 1), R"(\times)", F(Asv1, 6, 1), "=", F(Asv, 7, 1), R"(mm^2$,\ $s=)", I(s, 4), R"(mm$\\[9pt])"});
  rp.result({" h0=h-a=", I(h, 4), "-", I(a, 3), "=", I(h0, 4), "mm; βc0=", F(bc, 4, 2), "; Fc0=",
             basis::Fstr(fc0, 4, 1), "MPa; Fyv=", F(fyv, 4, 0), "MPa; Asv=", F(Asv, 7, 1), "mm^2; s=", I(s, 4), "mm"});

  // 5. Section limit.
  rp.book(R"(1、验算加固后截面尺寸\\[9pt])");
  const float bv = basis::FDSCALE(rp, b, h0, t, 0);
  rp.result({" hw/b=", I(hw, 5), "/", I(b, 4), "=",
             F(static_cast<float>(hw) / static_cast<float>(b), 7, 2)});
  const float Vlim = basis::static_shear_limit(bc, fc0, static_cast<float>(b), static_cast<float>(h0),
                                               static_cast<float>(hw));
  rp.book({R"($[V]=)", basis::lines::limit_coefficient_text(bv), R"(\beta_{c0}f_{c0}bh_0=)", basis::lines::limit_coefficient_text(bv), R"(\times)",
           F(bc, 4, 2), R"(\times)", basis::Fstr(fc0, 4, 1), R"(\times)", I(b, 4), R"(\times)", I(h0, 4), "=",
           F(Vlim / 1000.0f, 12, 2), R"(kN$\\[9pt])"});
  rp.result({" [V]=", basis::lines::limit_coefficient_text(bv), "βc0×Fc0×b×h0=", basis::lines::limit_coefficient_text(bv), "×", F(bc, 4, 2), "×",
             basis::Fstr(fc0, 4, 1), "×", I(b, 4), "×", I(h0, 4), "=", F(Vlim / 1000.0f, 12, 2), "kN"});

  // 6. 1103: the section must take V.
  if (design && V > Vlim) {
    rp.book(R"($[V]< V$不满足截面限制条件！\\[9pt])");
    rp.result({"剪力不满足截面限制条件！[V]=", basis::lines::limit_coefficient_text(bv), "βc×Fc×b×h0=", F(Vlim / 1000.0f, 9, 1),
               " kN"});
    finish(rp, line({"剪力不满足截面限制条件！[V]=", F(Vlim / 1000.0f, 9, 1), " kN"}));
    return;
  }
  // A check has no V to compare: its capacity is held to [V] below.
  if (design) rp.book(R"($[V]\geq V$满足截面限制条件！\\[9pt])");

  // 7. The existing beam.
  rp.book(R"(2、确定加固前梁的抗剪承载力\\[9pt])");
  float Vb0 = 0.0f;
  basis::BMVB00(rp, in.JIZONG, s, n, in.LDIS, t, Asv1, b, h0, fcu, fyv, Vb0);

  // 8. 1103: what the ropes must carry.
  float Vbr = 0.0f;
  if (design) {
    rp.book(R"(3、预应力高强钢丝绳须承载剪力\\[9pt])");
    if (nothing_to_carry(rp, in.VB, V, Vb0, 1.0f, Vbr)) return;
    rp.book(R"(4、预应力高强钢丝绳间距\\[9pt])");
  }

  // 9. Coefficients of the rope formula (4.3.3-2).
  rp.book(R"(由JGJ325-2014式(4.3.3-2))");
  rp.book(R"($V_{br}=\psi_{v1}\psi_{v2}f_rA_rh_r/s_r$\\[9pt])");
  const float lambda = point ? static_cast<float>(in.LDIS) / static_cast<float>(h0) : 3.0f;
  const float psi1 = basis::FDPSIGSS(in.KZY, lambda);
  const float psi2 = in.KKJ == 1 ? 0.25f : 0.40f;
  rp.book({R"(查JGJ325-2014表4.3.3得：$\psi_{v1}=)", F(psi1, 4, 2), "$",
           in.KKJ == 1 ? R"(,\ 框架或悬挑构件$\psi_{v2}=0.25$\\[9pt])"
                       : R"(,\ 普通构件$\psi_{v2}=0.40$\\[9pt])"});
  rp.result({" 查JGJ325-2014表4,3,3得ψv1=", F(psi1, 4, 2), ";ψv2=", F(psi2, 4, 2)});
  // A rope hoop's two legs.
  rp.book({R"($A_r=2A_{r1}=2\times)", F(Ar1, 7, 2), "=", F(Ar, 6, 2), R"(mm^2$\\[9pt])"});
  rp.result({" Ar=2Ar1=2×", F(Ar1, 7, 2), "=", F(Ar, 6, 2), "mm^2; Hr=", I(hr, 4), "mm"});
  const float capacity = psi1 * psi2 * fr * Ar * static_cast<float>(hr);  // N*mm
  const std::string terms = line({F(psi1, 4, 2), R"(\times)", F(psi2, 4, 2), R"(\times)",
                                  F(fr, 6, 1), R"(\times)", F(Ar, 6, 2), R"(\times)", I(hr, 4)});
  const std::string plain = line({F(psi1, 4, 2), "×", F(psi2, 4, 2), "×", F(fr, 6, 1), "×",
                                  F(Ar, 6, 2), "×", I(hr, 4)});

  if (design) {
    // 10. 1103: the spacing; ropes laid over no height carry nothing.
    if (hr <= 0) {
      stop(rp, line({"错误！钢丝绳布置高度hr=", I(hr, 4), "mm，无法加固！"}));
      return;
    }
    // A share of V just above Vb0 allows a spacing of 10 m and more, and a
    // very large beam a share of 100000 kN and more: both in full.
    float need = capacity / Vbr;
    rp.result({" Sr=(ψv1×ψv2×Fr×Ar×Hr)/Vbr=(", plain, ")/", basis::Ffit(Vbr, 9, 0), "=",
               basis::Ffit(need, 6, 1), "mm"});
    rp.book(R"($s_r=\frac{\psi_{v1}\psi_{v2}f_{r}A_{r}h_{r}}{V_{br}}$)");
    rp.book({R"($=\frac{)", terms, "}{", F(Vbr, 11, 0), "}=", basis::Ffit(need, 6, 1), R"(mm$\\[9pt])"});
    // Ropes closer than their diameter overlap: no spacing of these ropes
    // carries the shear, the beam cannot be strengthened so.
    if (!basis::strips_fit(need, in.DG)) {
      const std::string why = basis::lines::stop_overlapping(
          rp, {"钢丝绳间距", "Sr", "s_r", "钢丝绳直径", "d", "d"}, basis::Ffit(need, 1, 1), basis::Ffit(in.DG, 1, 1));
      finish(rp, why);
      return;
    }
    // The rope hoops close round the beam as stirrups do: they keep the
    // largest stirrup spacing of the beam, however little shear is left to
    // them.
    need = basis::lines::hold_to_beam_stirrup_spacing(rp, need, h, V, ft0, static_cast<float>(b),
                                                      static_cast<float>(h0), {"s_r", "Sr", "Smax"});
    const std::string spacing = basis::Ffit(need, 6, 1);
    rp.result({" 满足剪压比要求！V≤[V]=", F(Vlim / 1000.0f, 9, 1), "kN; 预应力高强钢丝绳间距Sr=",
               spacing, "mm"});
    finish(rp, line({"V≤[V]=", F(Vlim / 1000.0f, 8, 1), "kN;预应力高强钢丝绳间距Sr=", spacing,
                     "mm"}));
    return;
  }

  // 10. 1104: the ropes' share and the capacity, bounded by [V].
  Vbr = capacity / sr;
  // The shares of a beam of metres and of ropes a few millimetres apart
  // (10000 kN and more, as the design 1103 takes them), their sum and the
  // limit [V] it is held to, in full.
  rp.result({" Vbr=ψv1×ψv2×Fr×Ar×Hr/Sr=", plain, "/", basis::Ffactor(sr, 6, 1), "=", basis::Ffit(Vbr / 1000.0f, 7, 2),
             "kN"});
  rp.book(R"($V_{br}=\psi_{v1}\psi_{v2}f_{r}A_{r}h_{r}/s_{r}=$)");
  rp.book({"$", terms, "/", basis::Ffactor(sr, 6, 1), "=", basis::Ffit(Vbr / 1000.0f, 8, 2), R"(kN$\\[9pt])"});
  float Vu = Vb0 + Vbr;
  rp.result({" Vu=Vb0+Vbr=", basis::Ffit(Vb0 / 1000.0f, 8, 2), "+", basis::Ffit(Vbr / 1000.0f, 8, 2), "=",
             basis::Ffit(Vu / 1000.0f, 8, 2), "kN"});
  rp.book({R"($V_u=V_{b0}+V_{br}=)", basis::Ffit(Vb0 / 1000.0f, 8, 2), "+", basis::Ffit(Vbr / 1000.0f, 8, 2), "=",
           basis::Ffit(Vu / 1000.0f, 8, 2), R"(kN$\\[9pt])"});
  if (Vu > Vlim) {
    rp.result({" Vu>[V]=", basis::Ffit(Vlim / 1000.0f, 8, 2), "kN, 取Vu=[V]"});
    rp.book({R"($V_u>[V]=)", basis::Ffit(Vlim / 1000.0f, 8, 2), R"(kN$,\ 取$V_u=[V]$\\[9pt])"});
    Vu = Vlim;
  }
  rp.result({" Vu取[V]和Vb0+Vbr的较小值, Vu=", basis::Ffit(Vu / 1000.0f, 8, 2), "kN"});
  rp.book({R"($V_u$取$[V]$和$V_{b0}+V_{br}$的较小值,\ $V_u=)", basis::Ffit(Vu / 1000.0f, 8, 2),
           R"(kN$\\[9pt])"});
  // The rope hoops keep the beam's largest stirrup spacing as the design
  // 1103 holds them to it (GB50010-2010 table 9.2.9); without a load,
  // against both rows of the table.
  const basis::lines::SpacingJudgement sp =
      basis::lines::judge_beam_stirrup_spacing(rp, sr, h, Vu, ft0, static_cast<float>(b),
                                               static_cast<float>(h0), {"s_r", "Sr", "Smax"});
  if (sp.conditional) {
    finish(rp, line({"Vu=min([V],Vb0+Vbr)=", F(Vu / 1000.0f, 12, 2), "kN, V>", basis::Ffit(sp.Vc / 1000.0f, 1, 2),
                     "kN时Sr>Smax=", I(sp.smax, 3), "mm, 不满足构造要求"}));
    return;
  }
  if (sp.smax) {
    finish(rp, line({"Vu=min([V],Vb0+Vbr)=", F(Vu / 1000.0f, 12, 2), "kN, 但钢丝绳间距Sr>Smax=", I(sp.smax, 3),
                     "mm, 不满足构造要求"}));
    return;
  }
  finish(rp, line({"Vu=min([V],Vb0+Vbr)=", F(Vu / 1000.0f, 12, 2), "kN"}));
}

}  // namespace qov::wire_mortar
