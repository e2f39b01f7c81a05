#include "methods/steel/qovbv407.h"

#include <algorithm>

#include "basis/strength_lines.h"
#include "basis/bars.h"
#include "basis/bmvb0.h"
#include "basis/concrete_factors.h"
#include "basis/materials.h"
#include "basis/rcbmv.h"
#include "basis/output_limits.h"
#include "basis/seismic.h"
#include "basis/seismic_shear.h"
#include "basis/shear_limit_lines.h"
#include "basis/kernel_lines.h"
#include "basis/strip_spacing.h"
#include "book/swritex.h"
#include "book/texfig13.h"
#include "methods/steel/column_lines.h"
#include "methods/steel/flexure_lines.h"
#include "platform/fortran.h"
#include "platform/line.h"
#include "toolkit/toolkit.h"

namespace qov::steel {

using namespace qov::basis;

namespace {

const char* const kAnchorages[] = {"加锚封闭箍", "胶锚或钢板锚U形筋", "一般U形箍"};

// "四、输入信息": the existing beam, the strips, the actions.
void book_input(Report& rp, const HoopBeamType& type, const HoopBeam& x) {
  rp.book(R"(四、输入信息\\)");
  rp.book(R"(1、原构件信息\\)");
  rp.book(R"(\begin{tabbing})");
  rp.book({R"(\hspace{4em}\=\ 截面宽度：\ $b=)", I(x.b, 4), R"(mm$\\)"});
  rp.book({R"(\>截面高度：  \ $h=)", I(x.h, 4), R"(mm$\\)"});
  rp.book({R"(\>截面受压翼缘高度：\ $h^,_f=)", I(x.hf, 4), R"(mm$\\)"});
  // (the cover a_s, apart from the shear span a of a concentrated load)
  rp.book({R"(\>受拉钢筋合力点至砼近边距离：\ $a_s=)", I(x.a, 3), R"(mm$\\)"});
  rp.book({R"(\>混凝土强度等级：\ C)", I(x.fcu, 2), R"(\\)"});
  rp.book({R"(\>箍筋强度等级：  \ )", basis::bar_grade_name(x.stirrup), R"(\\)"});
  if (x.d == 7)
    rp.book(R"(\>原箍筋直径d=6.5mm\\)");
  else
    rp.book({R"(\>原箍筋直径d=)", I(x.d, 2), R"(mm\\)"});
  rp.book({R"(\>原箍筋肢数：\ $n=)", I(x.legs, 2), R"($\\)"});
  rp.book({R"(\>原箍筋间距：\ s=)", I(x.s, 3), R"(mm\\)"});
  rp.book(R"(\end{tabbing})");
  rp.book(R"(2、加固信息\\)");
  rp.book(R"(\begin{tabbing})");
  book_steel_grade(rp, x.steel);
  if (x.anchorage >= 1 && x.anchorage <= 3) rp.book({R"(\>)", kAnchorages[x.anchorage - 1], R"(\\)"});
  rp.book({R"(\>扁钢箍高度：\ $h_{sp}=)", I(x.hsp, 4), R"(mm$\\)"});
  rp.book({R"(\>扁钢箍板厚度：\ $t=)", I(x.t, 4), R"(mm$\\)"});
  rp.book({R"(\>扁钢箍板宽度：\ $w_{sp}=)", I(x.w, 4), R"(mm$\\)"});
  if (type.check) rp.book({R"(\>加固扁钢缀板间距$s_a=)", Ffit(x.load, 7, 2), R"(mm$\\)"});
  rp.book(R"(\end{tabbing})");
}

// The rest of block "3、荷载和地震设防信息" after the building-class line.
void book_actions(Report& rp, const HoopBeamType& type, const HoopBeam& x) {
  if (!type.check) rp.book({R"(\hspace{4em}\=\ 剪力作用值$V=)", F(x.load, 9, 2), R"(kN$\\)"});
  if (x.seismic > 0)
    rp.book(x.span_depth == 1 ? R"(\hspace{4em}\=\ 跨高比L/h＞2.5\\)" : R"(\hspace{4em}\=\ 跨高比L/h≤2.5\\)");
  if (x.concentrated == 1)
    rp.book({R"(\hspace{4em}\=\ 集中力为主,$a=)", I(x.load_a, 5), R"(mm$\\)"});
  else
    rp.book(R"(\hspace{4em}\=\ 一般荷载梁\\)");
}

// Reduction factor psi_vb of the strips by their anchorage and, under mainly
// concentrated loads, the shear-span ratio lambda = a/h0 (GB50367-2013 table
// 9.3.3), with its book lines.
float strip_factor(Report& rp, const HoopBeam& x, float h0) {
  float psi = 1.0f;
  DFPSIVB(x.concentrated, x.anchorage, x.load_a, h0, psi);
  if (x.anchorage < 1 || x.anchorage > 3) return psi;
  const int k = x.anchorage - 1;
  static const char* const low[] = {"0.68", "0.63", "0.58"};
  static const char* const high[] = {"1.0", "0.92", "0.85"};
  static const char* const between[] = {
      R"(\hspace{3.5em}$\psi_{vb}=0.68+\frac{\lambda-1.5}{1.5}(1-0.68)=)",
      R"(\hspace{3.5em}$\psi_{vb}=0.63+\frac{\lambda-1.5}{1.5}(0.92-0.63)=)",
      R"(\hspace{3.5em}$\psi_{vb}=0.58+\frac{\lambda-1.5}{1.5}(0.85-0.58)=)"};
  if (x.concentrated != 1) {
    rp.book({R"(\hspace{3.5em}钢板抗剪强度折减系数$\psi_{vb}=)", high[k], R"($\\)"});
    return psi;
  }
  const float lambda = static_cast<float>(x.load_a) / h0;
  if (lambda <= 1.5f) {
    rp.book({k == 2 ? R"(\hspace{3.5em})" : R"(\hspace{3.5em}$\lambda\leq 1.5$)",
             R"(钢板抗剪强度折减系数$\psi_{vb}=)", low[k], R"($\\)"});
  } else if (lambda >= 3.0f) {
    rp.book({R"(\hspace{3.5em}$\lambda\geq 3$钢板抗剪强度折减系数$\psi_{vb}=)", high[k], R"($\\)"});
  } else {
    rp.book({R"(\hspace{3.5em}$\lambda=)", F(lambda, 5, 2), R"($\\)"});
    rp.book({between[k], F(psi, 5, 3), R"($\\)"});
  }
  return psi;
}

struct Shares {
  float Vb0 = 0;    // concrete and stirrups, N
  float Vlim = 0;   // section limit [V], N
  float gra = 1;    // gamma_Ra
  float ft = 0;     // tensile strength of the concrete, N/mm2
  bool seismic = false;
};

// 407: the strips for the shear V the concrete and stirrups leave; returns
// the summary.
std::string design(Report& rp, const HoopBeam& x, const Shares& v, float fsp, float psi) {
  const float V = x.load, V1000 = 1000.0f * V;
  const float Vcs = v.Vb0 / 1000.0f;
  // The strips add no concrete: where V reaches the section limit [V] the
  // kernels above give (GB50010-2010 6.3.1; 11.3.3 in seismic design), no
  // strip answers it, and none is sized before the verdict.
  if (!(V1000 < v.Vlim)) {
    rp.result(" 加固后受剪承载力不满足剪压比要求");
    rp.book({R"($V=)", F(V, 9, 2), R"(kN\geq[V]=)", F(v.Vlim / 1000.0f, 9, 2),
             R"(kN$,\ 加固后受剪承载力不满足剪压比要求\\[9pt])"});
    rp.result({" Vcs=", Ffit(Vcs, 7, 1), "kN,V≥[V]=", F(v.Vlim / 1000.0f, 9, 2), "kN,不满足剪压比要求"});
    return line({"Vcs=", Ffit(Vcs, 7, 1), "kN,V≥[V]=", Ffit(v.Vlim / 1000.0f, 1, 2), "kN,不满足剪压比要求"});
  }
  rp.book(R"(2、计算同一截面加固用箍板各肢截面面积之和\\[9pt])");
  const float hsp = static_cast<float>(x.hsp);
  float Vbsp = 0, ratio = 0;
  if (v.seismic) {
    Vbsp = seismic_added_share(V1000, v.Vb0, v.gra);
    ratio = Vbsp / (0.8f * fsp * psi * hsp);
    rp.book({R"($V_{b,sp}=\gamma_{Ra}(V-V_{b0})=)", F(v.gra, 7, 4), R"(\times()", F(V1000, 9, 0), "-",
             Ffit(v.Vb0, 9, 0), ")=", Ffit(Vbsp, 9, 0), R"(N$\\[9pt])"});
    rp.book(R"($\frac{A_{sp}}{s_{sp}}=\frac{V_{b,sp}}{0.8f_{sp}\psi_{vb}h_{sp}}$)");
    rp.book({R"($=\frac{)", Ffit(Vbsp, 9, 0), R"(}{0.8\times)", F(fsp, 4, 0), R"(\times)", F(psi, 5, 2),
             R"(\times)", I(x.hsp, 4), "}=", Ffit(ratio, 9, 3), R"(mm$\\[9pt])"});
    // (the strips' share under its own name, as the book gives it: the
    // ratio's numbers start from it)
    rp.result({" Vb0=", Ffit(v.Vb0, 9, 0), "N; Vbsp=γRa×(V-Vb0)=", F(v.gra, 7, 4), "×(", F(V1000, 9, 0), "-", Ffit(v.Vb0, 9, 0), ")=",
               Ffit(Vbsp, 9, 0), "N"});
    rp.result(" Asp/Ssp=Vbsp/(0.8Fsp×ψvb×Hsp)");
    rp.result({" =", Ffit(Vbsp, 9, 0), "/(0.8×", F(fsp, 4, 0), "×", F(psi, 5, 2), "×", I(x.hsp, 4), ")=",
               Ffit(ratio, 12, 3), "mm"});
  } else {
    Vbsp = seismic_added_share(V1000, v.Vb0, 1.0f);
    ratio = Vbsp / (fsp * psi * hsp);
    rp.book({R"($V_{b,sp}=V-V_{b0}=)", F(V1000, 15, 0), "-", Ffit(v.Vb0, 9, 0), "=", Ffit(Vbsp, 9, 0),
             R"(N$\\[9pt])"});
    rp.book(R"($\frac{A_{sp}}{s_{sp}}=\frac{V_{b,sp}}{f_{sp}\psi_{vb}h_{sp}}$)");
    rp.book({R"($=\frac{)", Ffit(Vbsp, 9, 0), "}{", F(fsp, 4, 0), R"(\times)", F(psi, 5, 2), R"(\times)",
             I(x.hsp, 4), "}=", Ffit(ratio, 12, 3), R"(mm$\\[9pt])"});
    rp.result({" Vb0=", Ffit(v.Vb0, 9, 0), "N; Vbsp=V-Vb0=", F(V1000, 15, 0), "-", Ffit(v.Vb0, 9, 0), "=", Ffit(Vbsp, 9, 0), "N"});
    rp.result(" Asp/Ssp=Vbsp/(Fsp×ψvb×Hsp)");
    rp.result({" =", Ffit(Vbsp, 9, 0), "/(", F(fsp, 4, 0), "×", F(psi, 5, 2), "×", I(x.hsp, 4), ")=",
               Ffit(ratio, 12, 3), "mm"});
  }
  const std::string carried = line({R"(3、加固后截面所能承受的剪力$V=)", F(V, 9, 2), R"(kN$\\[9pt])"});
  if (ratio <= 0.0f) {
    // No strip is needed: only a hold. The existing capacity Vb0 lies below
    // V wherever the design goes on (V above Vu0, the same capacity or, in
    // A- and B-class appraisal, its smaller with [V], which V must keep
    // below), so the need V - Vb0 is positive; this holds a need at or
    // below nought (a rounding at V = Vu0) at the detailing, said right
    // after the area's equation.
    rp.book({R"(混凝土和箍筋承担的剪力$V_{b0}=)", Ffit(Vcs, 9, 2), R"(kN\geq V=)", F(V, 9, 2),
             R"(kN$,扁钢箍按构造要求设置\\[9pt])"});
    rp.result({" Vb0=", Ffit(Vcs, 9, 2), "kN≥V=", F(V, 9, 2), "kN,扁钢箍按构造要求设置"});
    rp.book(carried);
  } else {
    rp.book(carried);
    // The spacing by GB50367-2013 (9.3.3) solved for it, with the area of a
    // hoop's two legs A_sp = 2 t w_sp: s_a = k psi_vb f_sp A_sp h_sp / V_b,sp
    // (k 0.8 in seismic design), the ratio A_sp/s_sp above its reciprocal
    // over A_sp. (A beam that needs few strips gives a spacing of metres:
    // printed in full.)
    const float Asp = 2.0f * static_cast<float>(x.t) * static_cast<float>(x.w);
    const float k = v.seismic ? 0.8f : 1.0f;
    float sa = k * psi * fsp * Asp * hsp / Vbsp;
    // (a small need V_b,sp to the places the spacing's line needs)
    const std::string vbsp = basis::Fline(Vbsp, 9, 0, sa / Vbsp, sa, 1);
    rp.book({R"(同一截面箍板各肢截面面积之和$A_{sp}=2tw_{sp}=2\times)", I(x.t, 2), R"(\times)", I(x.w, 3), "=", Ffit(Asp, 6, 0),
             R"(mm^2$\\[9pt])"});
    rp.book({R"(扁钢间距$s_a=\frac{)", v.seismic ? "0.8" : "", R"(\psi_{vb}f_{sp}A_{sp}h_{sp}}{V_{b,sp}}=\frac{)",
             v.seismic ? R"(0.8\times)" : "", F(psi, 5, 2), R"(\times)", F(fsp, 4, 0), R"(\times)", Ffit(Asp, 6, 0),
             R"(\times)", I(x.hsp, 4), "}{", vbsp, "}=", Ffit(sa, 6, 1), R"(mm$\\[9pt])"});
    rp.result({" Asp=2t×wsp=2×", I(x.t, 2), "×", I(x.w, 3), "=", Ffit(Asp, 6, 0), "mm^2"});
    rp.result({v.seismic ? " 扁钢间距Sa=0.8ψvb×Fsp×Asp×Hsp/Vbsp=0.8×" : " 扁钢间距Sa=ψvb×Fsp×Asp×Hsp/Vbsp=",
               F(psi, 5, 2), "×", F(fsp, 4, 0), "×", Ffit(Asp, 6, 0), "×", I(x.hsp, 4), "/", vbsp, "=",
               Ffit(sa, 6, 1), "mm"});
    // Strips narrower apart than their width overlap: no spacing of these
    // strips carries the shear, the beam cannot be strengthened so.
    if (!basis::strips_fit(sa, static_cast<float>(x.w))) {
      return basis::lines::stop_overlapping(rp, {"扁钢间距", "Sa", "s_a", "扁钢宽度", "wsp", "w_{sp}"}, Ffit(sa, 1, 1),
                                            std::to_string(x.w));
    }
    // The strips close round the beam as hoops: they keep the largest
    // stirrup spacing of the beam, however little shear they carry.
    sa = basis::lines::hold_to_beam_stirrup_spacing(rp, sa, x.h, V1000, v.ft, static_cast<float>(x.b),
                                                    static_cast<float>(x.h - x.a), {"s_a", "sa", "smax"});
    rp.result(" 加固后受剪承载力满足剪压比要求");
    rp.book(R"(加固后受剪承载力满足剪压比要求\\[9pt])");
    rp.result({" Vcs=", Ffit(Vcs, 7, 1), "kN,扁钢间距sa=", Ffit(sa, 8, 1), "mm,且满足剪压比要求"});
    return line({"Vcs=", Ffit(Vcs, 7, 1), "kN,扁钢间距s=", Ffit(sa, 7, 1), "mm,且满足剪压比要求"});
  }
  rp.result(" 加固后受剪承载力满足剪压比要求");
  rp.book(R"(加固后受剪承载力满足剪压比要求\\[9pt])");
  rp.result({" Vcs=", Ffit(Vcs, 7, 1), "kN≥V,扁钢箍按构造要求设置,且满足剪压比要求"});
  return line({"Vcs=", Ffit(Vcs, 7, 1), "kN≥V,扁钢箍按构造要求设置,且满足剪压比要求"});
}

// 408: the capacity with strips S_a apart; returns the summary. The shares
// and the limit of a beam of metres, and a spacing of 10 m and more, are
// printed in full.
std::string check(Report& rp, const HoopBeam& x, const Shares& v, float fsp, float psi) {
  rp.book(R"(2、扁钢缀板承担剪力\\[9pt])");
  const float Sa = x.load;
  const float Aa = 2.0f * static_cast<float>(x.t) * static_cast<float>(x.w);
  const float k = v.seismic ? 0.8f : 1.0f;
  const float Va = psi * k * fsp * Aa * static_cast<float>(x.hsp) / Sa;
  const std::string values = Fw(fsp, 4, 0) + "×2×" + Iw(x.t, 2) + "×" + Iw(x.w, 4) + "×" + Iw(x.hsp, 4) + "/" +
                             Ffit(Sa, 6, 1) + "=" + Fw(Va / 1000.0f, 9, 2);
  const std::string tex = Fw(fsp, 4, 0) + R"(\times2\times)" + Iw(x.t, 2) + R"(\times)" + Iw(x.w, 4) +
                          R"(\times)" + Iw(x.hsp, 4) + "/" + Ffit(Sa, 6, 1) + "=" + Fw(Va / 1000.0f, 9, 2);
  rp.book({R"($A_a=2tw_{sp}=2\times)", Iw(x.t, 2), R"(\times)", Iw(x.w, 4), "=", Fw(Aa, 8, 0), R"(mm^2$\\[9pt])"});
  rp.result({" Aa=2t×wsp=2×", Iw(x.t, 2), "×", Iw(x.w, 4), "=", Fw(Aa, 8, 0), "mm^2; Sa=", Ffit(Sa, 6, 1), "mm; Vb0=",
             Ffit(v.Vb0 / 1000.0f, 7, 2), "kN"});
  if (v.seismic) {
    rp.book({R"($V_a=0.8\psi_{vb}f_{sp}\frac{A_a}{s_a} h_{sp}=0.8\times)", F(psi, 5, 2), R"(\times)", tex,
             R"(kN$\\[9pt])"});
    rp.result({" Va=0.8×ψvb×Fsp×Hsp×Aa/Sa=0.8×", F(psi, 5, 2), "×", values, "kN"});
  } else {
    rp.book({R"($V_a=\psi_{vb}f_{sp}\frac{A_a}{s_a} h_{sp}=)", F(psi, 5, 2), R"(\times)", tex, R"(kN$\\[9pt])"});
    rp.result({" Va=ψvb×Fsp×Hsp×Aa/Sa=", F(psi, 5, 2), "×", values, "kN"});
  }
  rp.result(" 扁钢缀板加固梁的受剪承载力");
  rp.book(R"(3、扁钢缀板加固梁的受剪承载力\\[9pt])");
  const float Vcs = v.Vb0 / 1000.0f, Va1 = Va / 1000.0f;
  // Seismic: the strips' share and the concrete and stirrups' Vcs (already
  // divided) make one capacity divided once by gamma_Ra, the factor the
  // design type 407 uses (basis/seismic_shear.h).
  float Vu = seismic_strengthened_capacity(Vcs, Va1, v.seismic ? v.gra : 1.0f);
  if (v.seismic) {
    rp.result({" Vu=Vb0+Va/γRa=", Ffit(Vcs, 7, 2), "+", Ffit(Va1, 7, 2), "/", F(v.gra, 6, 4), "=", Ffit(Vu, 9, 2),
               "kN"});
    rp.book({R"($V_u=V_{b0}+V_a/\gamma_{Ra}=)", Ffit(Vcs, 7, 2), "+", Ffit(Va1, 7, 2), "/", F(v.gra, 6, 4), "=",
             Ffit(Vu, 9, 2), R"(kN$\\[9pt])"});
  } else {
    rp.result({" Vu=Vb0+Va=", Ffit(Vcs, 7, 2), "+", Ffit(Va1, 7, 2), "=", Ffit(Vu, 9, 2), "kN"});
    rp.book({R"($V_u=V_{b0}+V_a=)", Ffit(Vcs, 7, 2), "+", Ffit(Va1, 7, 2), "=", Ffit(Vu, 9, 2), R"(kN$\\[9pt])"});
  }
  const float limit = v.Vlim / 1000.0f;
  if (Vu > limit) {
    Vu = limit;
    rp.book({R"(受剪承载力应不大于剪压比限值,\ 取$V_u=[V]=)", Ffit(limit, 7, 2), R"(kN$\\[9pt])"});
  }
  // The strips close round the beam as hoops: the largest stirrup spacing
  // the design holds them to (GB50010-2010 table 9.2.9) binds the check
  // too; without a load, against both rows of the table.
  const basis::lines::SpacingJudgement sp = basis::lines::judge_beam_stirrup_spacing(
      rp, Sa, x.h, 1000.0f * Vu, v.ft, static_cast<float>(x.b), static_cast<float>(x.h - x.a), {"s_a", "sa", "smax"});
  if (sp.conditional)
    return line({"扁钢缀板加固梁的受剪承载力Vu=", Ffit(Vu, 8, 2), " kN, V>", Ffit(sp.Vc / 1000.0f, 1, 2),
                 "kN时sa>smax=", I(sp.smax, 3), "mm, 不满足构造要求"});
  if (sp.smax)
    return line({"扁钢缀板加固梁的受剪承载力Vu=", Ffit(Vu, 8, 2), " kN, 但扁钢间距sa>smax=", I(sp.smax, 3),
                 "mm, 不满足构造要求"});
  return line({"扁钢缀板加固梁的受剪承载力Vu=", Ffit(Vu, 8, 2), " kN"});
}

}  // namespace

void QOV0407(Report& rp, const HoopBeamType& type, const std::string& NAME, const HoopBeam& x) {
  // 1. Date and the design values.
  int year = 0, month = 0, day = 0;
  WinDate(year, month, day);
  const float h0 = static_cast<float>(x.h - x.a);
  const float cube = static_cast<float>(x.fcu);
  const bool older = older_code_concrete(x.seismic, x.labc);
  // The stirrups' leg area as entered (the head shows it) and as the
  // existing beam's shear takes it, one for every line of it: at the least
  // diameter of a beam deeper than 800 mm (GB50010-2010 9.2.9,
  // basis::beam_stirrup_diameter) where the existing beam's kernel (WUGBMVC)
  // raises it, so that its Vu0, the stated A_sv and V_b0 count the same
  // stirrups (as 505, 506, 603 and 604 take them); the appraisal of an A- or
  // B-class building takes the entered diameter.
  const float Asv1_entered = FASGJ(rp, x.d);
  const int d_taken = older ? x.d : beam_stirrup_diameter(x.h, x.legs, x.d);
  const float Asv1 = d_taken == x.d ? Asv1_entered : FASGJ(rp, d_taken);
  const float fc = existing_fc(rp, cube, older);
  const float ft = existing_ft(rp, cube, older);
  // The strips' strength by their thickness t.
  const SteelStrength strip = structural_steel_strength(x.steel, static_cast<float>(x.t));
  const float fsp = strip.f;
  const float fyv = GETFYV(x.stirrup);
  const float a1 = alpha_1(x.fcu);

  // 2. Summary of the input.
  const std::string head = line({" b=", F(x.b, 7, 0), "; h=", F(x.h, 7, 0), "; h0=", F(h0, 7, 1), "mm;箍筋",
                                 I(x.legs, 2)});
  if (x.d == 7)
    rp.result({head, "肢,直径=6.5mm; Asv1=", F(Asv1_entered, 5, 1), " mm^2"});
  else
    rp.result({head, "肢,直径=", I(x.d, 2), " mm; Asv1=", F(Asv1_entered, 5, 1), " mm^2"});
  rp.result({" C", I(x.fcu, 2), "; α1=", F(a1, 5, 3), "; Fc=", basis::Fstr(fc, 5, 1), "; 箍筋Fyv=", F(fyv, 6, 0),
             "; 钢板Fsp=", F(fsp, 6, 0), "MPa; s=", I(x.s, 4), " mm"});

  // 3. Book head and the section with its strips.
  book::TEXHEAD2(rp, year, month, day, type.code, book::Standards::Strengthening, NAME, type.title);
  int hsp = x.hsp;
  book::TEXFIG13(rp, book::ShearFigure::BondedPlates, 0, 4, x.b, x.h, hsp, x.b, 0, x.anchorage);

  // 4. Input.
  book_input(rp, type, x);
  rp.book(R"(3、荷载和地震设防信息\\)");
  rp.book(R"(\begin{tabbing})");
  Shares v;
  v.seismic = x.seismic == 1;
  v.ft = ft;
  DEFVGRA(rp, x.seismic, x.labc, v.gra);
  book_actions(rp, type, x);
  rp.book(R"(\end{tabbing})");

  // 5. Coefficients and the strips' reduction factor.
  rp.book(R"(五、计算系数\\)");
  rp.book({R"(\hspace{2em}1、原箍筋抗拉强度$f_{yv}=)", F(fyv, 4, 0), R"(MPa$\\)"});
  rp.book({R"(\hspace{2em}2、原混凝土抗压强度$f_{c}=)", basis::Fstr(fc, 4, 1), R"(MPa$\\)"});
  // f_t0 in the existing-beam kernel's lines, f_t in the strips'; the A/B
  // appraisal forms take fc alone.
  if (!older) rp.book(tensile_strength_line(R"(\hspace{3.5em}原混凝土抗拉强度)", "f_{t0}=f_t", ft, false, "MPa"));
  rp.book({R"(\hspace{2em}3、扁钢抗拉强度$f_{sp}=)", F(fsp, 4, 0), R"(MPa$,)", steel_band_note_tex(x.steel, strip),
           R"(\\)"});
  const float psi = strip_factor(rp, x, h0);
  // (what the lines below substitute, each under its own name: the depth
  // h0 = h - a, the stirrups' A_sv = n A_sv1, f_t of the strips' lines)
  const float Asv = static_cast<float>(x.legs) * Asv1;
  rp.book({R"(\hspace{2em}4、截面有效高度$h_0=)", Fw(h0, 5, 0),
           R"(mm$,\ 原箍筋截面面积$A_{sv}=)", F(Asv, 7, 1), R"(mm^2$)",
           older ? "" : line({R"(,\ $f_t=)", basis::Fstr(ft, 4, 2), "MPa$"}), R"(\\)"});
  rp.result({type.check ? std::string() : line({" V=", F(x.load, 9, 2), "kN;"}), " h0=", Fw(h0, 5, 0), "mm; Asv=",
             F(Asv, 7, 1), "mm^2; t=", I(x.t, 3), "mm; wsp=", I(x.w, 4),
             "mm; Hsp=", I(x.hsp, 5), "mm; ψvb=", F(psi, 5, 2), v.seismic ? line({"; γRa=", F(v.gra, 6, 4)}) : std::string()});

  auto run = [&]() -> std::string {
    // 6. The existing beam.
    rp.book(R"(六、计算\\)");
    rp.book(R"(一、原构件截面受剪承载力计算\\[9pt])");
    int d = x.d;
    float Vu0 = 0;
    if (older) {
      // A- and B-class buildings in seismic design: the existing beam by the
      // appraisal forms of GB50023-2009 (its limit and its concrete and
      // stirrups, which the strengthened section keeps), not by GB50010's,
      // so that the limit shown is the one that governs.
      Vu0 = appraisal_beam_capacity(rp, x.concentrated, x.s, x.legs, x.span_depth, x.load_a, Asv1, x.b, h0, fc, fyv,
                                    v.gra, v.Vb0, v.Vlim);
    } else {
      // (the kernel's flange thickness t under the name this book gives it,
      // h'_f: t is the strips' thickness here)
      static const basis::SymbolNames flange{{}, {{"t", "h\"f"}}};
      basis::NamedReport existing(rp, basis::BarNames::plain, &flange);
      WUGBMVC(existing, x.b, x.h, x.hf, x.fcu, x.stirrup, x.a, d, x.legs, x.concentrated, x.seismic, x.span_depth,
              0, 6, 0, 45, x.load_a, x.s, type.check ? kNoDesignShear : 1000.0f * x.load, Vu0);
    }
    const float V = x.load;
    if (!type.check && Vu0 / 1000.0f >= V) {
      rp.book({R"(原梁承载力$V_{u0}=)", F(Vu0 / 1000.0f, 12, 2), R"(kN\geq V=)", F(V, 9, 2), R"(kN,$不必加固！\\)"});
      rp.result({" 原梁承载力Vu0=", F(Vu0 / 1000.0f, 12, 2), "kN≥V=", F(V, 9, 2), "kN,不必加固！"});
      return line({"Vu0=", F(Vu0 / 1000.0f, 12, 2), "kN≥V=", F(V, 9, 2), "kN,不必加固！"});
    }

    // 7. Concrete and stirrups of the strengthened section, and its limit.
    rp.book(R"(二、加固后截面受剪承载力计算\\[9pt])");
    rp.book(R"(1、混凝土、箍筋承担和剪力\\[9pt])");
    if (older)
      rp.book({R"(混凝土、箍筋承担的剪力与剪压比限值同原构件：$V_{b0}=)", Ffit(v.Vb0 / 1000.0f, 9, 2),
               R"(kN,\ [V]=)", Ffit(v.Vlim / 1000.0f, 9, 2), R"(kN$\\[9pt])"});
    else if (v.seismic) {
      // (the shares Vb0 sums, before gamma_Ra, named apart from the existing
      // beam's seismic V_c, V_s above, which carry 1/gamma_RE)
      basis::NamedReport shares(rp, basis::BarNames::plain, &basis::seismic_beam_share_names());
      BMVB0E(shares, x.concentrated, x.s, x.legs, x.span_depth, x.load_a, Asv1, x.b, h0, cube, fyv, v.Vb0,
             v.Vlim);
    }
    else
      BMVB0(rp, x.concentrated, x.s, x.legs, x.load_a, x.hf, Asv1, x.b, h0, cube, fyv, v.Vb0, v.Vlim);

    // 8. The strips.
    return type.check ? check(rp, x, v, fsp, psi) : design(rp, x, v, fsp, psi);
  };
  finish(rp, run(), 1);
}

}  // namespace qov::steel
