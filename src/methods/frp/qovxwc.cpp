#include "methods/frp/qovxwc.h"

#include <algorithm>
#include <cmath>

#include "basis/circular_column.h"
#include "basis/cpjfh.h"
#include "basis/jacketed_axial.h"
#include "basis/kernel_lines.h"
#include "basis/materials.h"
#include "basis/second_order.h"
#include "basis/output_limits.h"
#include "basis/perpendicular_axial.h"
#include "basis/seismic.h"
#include "basis/seismic_section.h"
#include "basis/stability.h"
#include "book/swritex.h"
#include "book/texzdcfig.h"
#include "methods/frp/column_wrap.h"
#include "methods/frp/finish_book.h"
#include "methods/frp/rccpjfhx.h"
#include "methods/frp/wrap_strength.h"
#include "platform/fortran.h"
#include "platform/line.h"
#include "platform/text.h"
#include "toolkit/toolkit.h"

namespace qov::frp {

using namespace qov::basis;

namespace {

void echo_input(Report& rp, const WrappedCircleInput& in, float fc, float fy, float& Ef, float& ffk) {
  rp.book(R"(四、输入信息\\)");
  rp.book(R"(1、原构件信息\\)");
  rp.book(R"(\begin{tabbing})");
  rp.book({R"(\hspace{4em}\=\ 截面直径：\ $D=)", I(in.IH, 4), R"($,\ 纵筋中心至截面近边距离$a=)", I(in.IA, 3),
           R"(mm$\\)"});
  rp.book({R"(\>柱计算长度：\ $l_c=)", I(in.LH0, 6), R"(mm$,\ 混凝土强度等级：\ C)", I(in.ICS, 2), R"(\\)"});
  rp.book({R"(\>纵筋强度等级：  \ )", I(in.ISS, 3), R"(MPa,\ 纵筋截面积$A_s=)", F(in.AS, 9, 1), R"(mm^2$\\)"});
  rp.book(R"(\end{tabbing})");
  rp.book(R"(2、加固信息\\)");
  rp.book(R"(\begin{tabbing})");
  std::string designation;
  float strain = 0;
  WRITEXW50608(rp, in.JXW, designation, Ef, strain, ffk, true);
  rp.book({R"(\>纤维布厚度$t_f=)", F(in.TF, 6, 3), R"(mm$\\)"});
  rp.book(R"(\end{tabbing})");
  rp.book(R"(3、荷载和地震设防信息\\)");
  rp.book(R"(\begin{tabbing})");
  rp.book(in.KDZ > 0 ? R"(\hspace{4em}\=\ 抗震设计\\)" : R"(\hspace{4em}\=\ 非抗震设计\\)");
  rp.result(in.KDZ > 0 ? " 抗震设计" : " 非抗震设计");
  rp.book({R"(\>轴向压力$N=)", F(in.ZL, 9, 2), R"(kN$,\ 柱端弯矩$M_m=)", F(in.XM, 9, 2), R"(kN\bullet m$\\)"});
  rp.result({" 轴向压力N=", F(in.ZL, 9, 2), "kN, 柱端弯矩Mm=", F(in.XM, 9, 2), "kN·m"});
  // (the diameter the section's area and radius substitute)
  rp.result({" 截面直径D=", I(in.IH, 5), "mm"});
  rp.book(R"(\end{tabbing})");
  rp.book(R"(五、计算系数\\)");
  rp.book({R"(\hspace{2em}1、混凝土抗压强度设计值$f_c=)", basis::Fstr(fc, 4, 1), R"(N/mm^2$\\)"});
  rp.book({R"(\hspace{2em}2、纵筋抗拉强度设计值$f_y=)", F(fy, 4, 0), R"(N/mm^2$\\)"});
  rp.book(R"(六、计算\\)");
  rp.book(R"(计算原柱承载力\\)");
}

// GB50608-2020 5.4.14: the moment magnifier eta of the wrapped column,
// 1 up to the slenderness [l0/h] below which its own deflection is neglected.
float wrapped_magnifier(Report& rp, const WrappedCircleInput& in, float fc, float fcc, float A, float Nn,
                        float epsk, float eps, float betaj, float e2, float ea) {
  const int D = in.IH, h0 = in.IH - in.IA;
  const float ratio = static_cast<float>(in.LH0) / static_cast<float>(D);
  const float ei = e2 + ea;
  rp.book(R"(确定是否考虑自身挠曲二阶效应\\[9pt])");
  // (the end eccentricities the limit substitutes: e1 taken as e2)
  rp.book({R"(偏安全取$e_1=e_2=)", F(e2, 9, 1), R"(mm$\\[9pt])"});
  const int de = in.IE2 - in.IE1;
  const float limit = fc * (5.0f + 15.0f * static_cast<float>(de) / static_cast<float>(D)) / (fcc * (1.0f + 30.0f * epsk));
  rp.book({R"($[l_0/h]=\frac{f_c[5+15(e_2-e_1)/h]}{f_{cc}(1+30\epsilon_{ru,k})}=\frac{)", basis::Fstr(fc, 5, 1),
           R"(\times[5+15\times)", I(de, 1), "/", I(D, 5), "]}{", basis::fcc_text(fcc), R"(\times(1+30\times)", F(epsk, 9, 6),
           ")}=", F(limit, 7, 2), R"($\\[9pt])"});
  if (ratio <= limit) {
    rp.book({"$l_0/h=", F(ratio, 6, 2), R"(\leq [l_0/h]$,\ 由GB50608-2020第5.4.14条取$\eta=1$\\[9pt])"});
    rp.result(" L0/h≤[L0/h], 由GB50608-2020第5.4.14条取η=1");
    return 1.0f;
  }
  rp.book({"$l_0/h=", F(ratio, 6, 2), R"(>[l_0/h]$,\ 按GB50608-2020第5.4.14条计算$\eta$\\[9pt])"});
  float zeta1 = 0.8f * fcc * A / Nn;
  const std::string z1 = line({R"($\zeta_1=0.8f_{cc}A/N=0.8\times)", basis::fcc_text(fcc), R"(\times)", F(A, 12, 0), "/",
                               F(Nn, 12, 1), "=", Ffit(zeta1, 7, 3), "$"});
  const std::string z1r = line({" ζ1=0.8×Fcc×A/N=0.8×", basis::fcc_text(fcc), "×", F(A, 11, 1), "/", F(Nn, 12, 1), "=",
                                Ffit(zeta1, 7, 3)});
  // Before it is held to 1.0: in full (a small N on a large section).
  if (zeta1 > 1.0f) {
    zeta1 = 1.0f;
    rp.book(z1 + R"($>1.0$,\ 取$\zeta_1=1.0$\\[9pt])");
    rp.result(z1r + ", 取ζ1=1.0");
  } else {
    rp.book(z1 + R"(\\[9pt])");
    rp.result(z1r);
  }
  float zeta2 = (1.15f + 30.0f * eps) - (0.01f + 6.0f * eps) * ratio;
  rp.book({R"($\zeta_2=(1.15+30\epsilon_{ru})-(0.01+6\epsilon_{ru})l_0/h=1.15+30\times)", F(eps, 9, 6),
           R"(-(0.01+6\times)", F(eps, 9, 6), R"()\times)", I(in.LH0, 7), "/", I(D, 5), "=", F(zeta2, 7, 3),
           R"($\\[9pt])"});
  rp.result({" ζ2=(1.15+30εru)-(0.01+6εru)L0/h=", F(zeta2, 7, 3)});
  if (zeta2 > 1.0f) {
    zeta2 = 1.0f;
    rp.result(" ζ2>1.0, 取 ζ2=1.0");
    rp.book(R"($\zeta_2>1.0$,\ 取$\zeta_2=1.0$\\[9pt])");
  }
  // GB50608-2020 (5.4.6-1) with k_s_epsilon = 1 for a circle; a stiff wrap
  // of a thin column gives beta_j of 100 and more, printed in full.
  const float epsccu = 0.0033f + 0.6f * std::pow(betaj, 0.8f) * std::pow(eps, 1.45f);
  rp.book({R"(由式(5.4.6-1),\ $\epsilon_{ccu}=0.0033+0.6k_{s\epsilon}\beta_j^{0.8}\epsilon_{ru}^{1.45})"
           R"(=0.0033+0.6\times1\times)",
           Ffit(betaj, 6, 3), R"(^{0.8}\times)", F(eps, 9, 6), "^{1.45}=", F(epsccu, 9, 6), R"($\\[9pt])"});
  rp.result({" 由式(5.4.6-1), εccu=0.0033+0.6ksε×βj^0.8×εru^1.45=", F(epsccu, 9, 6)});
  const float eta = 1.0f + (1.25f * epsccu + 0.0017f) * static_cast<float>(h0) * ratio * ratio * zeta1 * zeta2 /
                               (8.3f * ei);
  rp.book({R"($e_i=e_2+e_a=)", F(e2, 9, 1), "+", F(ea, 6, 1), "=", F(ei, 7, 1), R"(mm$\\[9pt])"});
  // A magnifier of 10 and more (a column far too slender for its load) is
  // beyond the method: the caller stops with it named.
  if (!prints(eta, 5, 3)) return eta;
  rp.book({R"($\eta=1+\frac{1.25\epsilon_{ccu}+0.0017}{8.3e_i}h_0(\frac{l_0}{h})^2\zeta_1\zeta_2)"
           R"(=1+\frac{1.25\times)",
           F(epsccu, 9, 6), R"(+0.0017}{8.3\times)", F(ei, 7, 1), R"(}\times)", I(h0, 5), R"(\times(\frac{)",
           I(in.LH0, 7), "}{", I(D, 6), R"(})^2\times)", F(zeta1, 6, 3), R"(\times)", F(zeta2, 6, 3), "=",
           F(eta, 6, 3), R"($\\[9pt])"});
  rp.result({" η=1+{1.25×εccu+0.0017}/{8.3ei}×H0×(L0/h)^2×ζ1×ζ2=", F(eta, 6, 3)});
  return eta;
}

}  // namespace

void QOVXWC(Report& rp, const std::string& NAME, WrappedCircleInput& in) {
  const int D = in.IH, a = in.IA, h0 = D - a, lc = in.LH0;
  const float fcu = static_cast<float>(in.ICS), fD = static_cast<float>(D), As = in.AS;
  float Nn = 1000.0f * in.ZL;  // N; seismic: gamma_RE N (step 3)

  // 1. Materials (GB50010-2010 table 4.2.3-1), head and figure.
  int year = 0, month = 0, day = 0;
  WinDate(year, month, day);
  const float fck = GETFCK(rp, fcu), fc = GETFC(rp, fcu), fy = GETFY(in.ISS);
  rp.result({" CC=", F(fcu, 5, 1), "MPa, Fy=", I(static_cast<long long>(fy), 4), " N/mm^2"});
  book::TEXHEAD2(rp, year, month, day, 514, book::Standards::Fibre, NAME, gb_pad("粘贴纤维布加固偏压圆柱复核", 70));
  book::TEXZDCFIG(rp, 0, D, 0, D, 0);
  const float A = 0.7854f * fD * fD;

  // 2. The input.
  float Ef = 0, ffk = 0;
  echo_input(rp, in, fc, fy, Ef, ffk);
  // Bars whose centre lies at or beyond the column's axis (r_s = D/2 - a not
  // above 0) give a negative lever arm and a negative capacity.
  if (2 * a >= D)
    return stop(rp, "错误！纵筋中心至截面近边距离a=" + std::to_string(a) + "mm，不小于半径D/2，无法计算！");

  // 3. Seismic design: gamma_RE by the axial ratio (0.75 below 0.15, else
  // 0.80, GB50011-2010 table 5.4.2); gamma_RE S <= R: N and the moment times
  // gamma_RE together, the static check follows (5.4.2).
  if (in.KDZ == 1) {
    const float n = Nn / (fc * A);
    const float gre = basis::column_gamma_re(n);
    const bool low = gre < 0.80f;  // n below 0.15
    rp.result({" 抗震设计, n=N/(Fc×A)=", Ffit(n, 5, 3), low ? "<0.15, γRE=0.75" : "≥0.15, γRE=0.80"});
    rp.book({R"(抗震设计,\ $n=N/(f_cA)=)", Ffit(n, 5, 3),
             low ? R"(<0.15,\ \gamma_{RE}=0.75$\\[9pt])" : R"(\geq0.15,\ \gamma_{RE}=0.80$\\[9pt])"});
    const basis::SectionActions act =
        basis::apply_seismic_section_rule(rp, gre, {in.ZL, in.XM, 0.0f}, {"Mm", "M_m"}, basis::kGammaRE);
    in.ZL = act.N, in.XM = act.Mm;
    Nn = 1000.0f * in.ZL;
  }
  // The sign of an end moment only gives its direction on the symmetric
  // section: the demand is its size.
  const float Mm = std::fabs(in.XM), M = Mm * 1.0e6f;

  // 4. The existing section (GB50010-2010 Appendix E.0.4). A squash load
  // A fc + fy As of 10^6 kN and more (a section of metres in C80, or bars of
  // square metres) is beyond the F9.2 that prints the resistances.
  const auto squash = [&](float f) { return (A * f + fy * As) / 1000.0f; };
  if (!prints(squash(fc), 9, 2)) return stop(rp, beyond_output("截面承载力A×Fc+Fy×As/kN", squash(fc)));
  float emax = 0;
  // (the existing column's quantities under the names the lines of its
  // circular section substitute)
  rp.book({R"(原柱：$D_1=D=)", I(D, 5), R"(mm,\ f_{c1}=f_c=)", basis::Fstr(fc, 4, 1), R"(N/mm^2,\ f_{y1}=f_y=)", F(fy, 4, 0),
           R"(N/mm^2$\\[9pt])"});
  // (bars in tension at fy, in compression at f'y: grade 500 at 400,
  // GB50010-2010 4.2.3)
  RCCPJFH(rp, a, D, in.KDZ, fc, fy, in.ZL, As, emax, "A", "D", basis::bar_compression_strength(fy));
  if (!(Nn > 0.0f)) {  // reported by RCCPJFH
    finish_book(rp, "错误！轴向压力N应大于0，无法计算！", 0);
    return;
  }

  // 5. Second-order effect of the existing column (GB50010-2010 6.2.4).
  const float e2 = Mm * 1000.0f / in.ZL;
  const float ea = basis::additional_eccentricity(fD);
  // An eccentricity of 100 m and more (a moment on almost no axial force) is
  // beyond the F7.1 of e_i: the column is a beam.
  if (!prints(e2 + ea, 7, 1)) return stop(rp, beyond_output("偏心距ei=e2+ea/mm", e2 + ea));
  rp.book({R"($e_2=M_m/N=)", F(Mm, 9, 2), R"(\times10^3/)", F(in.ZL, 9, 2), "=", F(e2, 9, 1), R"(mm$\\[9pt])"});
  // (the depths the lines below substitute)
  rp.book({"$h=D=", I(D, 5), R"(mm,\ h_0=h-a=)", I(h0, 5), R"(mm$\\[9pt])"});
  rp.book({R"($e_a=max\{\frac{h}{30},\ 20\}=max\{\frac{)", I(D, 4), R"(}{30},\ 20\}=)", F(ea, 7, 1), R"(mm$\\[9pt])"});
  rp.result({" ea=max(D/30, 20)=", F(ea, 7, 1), "mm"});
  // GB50010-2010 6.2.4 by the basis rule; the dialog takes the larger end
  // moment only: Cm = 1 (end moments taken equal), M = eta_ns M2.
  const basis::SecondOrder so = basis::second_order(
      {.h = fD, .h0 = static_cast<float>(h0), .i = fD / 4.0f, .A = A},
      {.N = Nn, .e0 = e2, .ratio = 1.0f, .fc = fc, .lc = static_cast<float>(lc), .counts = 1});
  float zetac = so.zeta_found;
  const basis::OwnDeflection& own = so.own;
  const std::string zc = line({R"($\zeta_c=\frac{0.5f_cA_1}{N}=\frac{0.5\times)", basis::Fstr(fc, 6, 3), R"(\times)", F(A, 12, 0),
                               "}{", F(Nn, 12, 0), "}=", Ffit(zetac, 10, 3), "$"});
  // Before it is held to 1.0: in full (a small N on a large section).
  const std::string zcr = line({" ζc=0.5×Fc×A/N=", Ffit(zetac, 8, 3)});
  if (zetac > 1.0f) {
    zetac = own.zeta;
    rp.book(zc + R"($>1.0$,\ 取$\zeta_c=1.0$\\[9pt])");
    rp.result(zcr + "; 取ζc=1.0");
  } else {
    rp.book(zc + R"(\\[9pt])");
    rp.result(zcr);
  }
  const float ratio = static_cast<float>(lc) / fD;
  const float etans = own.eta_ns;
  // A magnifier of 10 and more: a column far too slender for the method.
  if (!prints(etans, 5, 3)) return stop(rp, beyond_output("弯矩增大系数ηns", etans));
  rp.book(R"($\eta_{ns}=1+\frac{1}{1300(e_2+e_a)/h_0}(\frac{l_c}{h})^2\zeta_c$\\[9pt])");
  rp.book({R"(\indent$=1+\frac{1}{1300\times()", F(e2, 9, 1), "+", F(ea, 6, 1), ")/", I(h0, 4), R"(}(\frac{)",
           I(lc, 7), "}{", I(D, 4), R"(})^2\times)", F(zetac, 5, 3), "=", F(etans, 5, 3), R"($\\[9pt])"});
  rp.result({" h0/[1300×(e2+ea)]=", F(static_cast<float>(h0), 5, 0), "/[1300×(", F(e2, 9, 2), "+", F(ea, 6, 2),
             ")]=", F(own.k, 7, 5)});

  // 6. The existing column's capacity for the end moment; a section that
  // cannot carry N at all (emax = 0, reported above) carries none.
  // An eccentricity of 10 km and more (N almost nil) is beyond its F9.1.
  if (!prints(emax, 9, 1)) return stop(rp, beyond_output("原柱最大偏心距emax/mm", emax));
  bool in_plane = false;  // the end moment carried in the bending plane
  // A column that cannot take N even at ea carries no end moment: not
  // enough, whatever the moment.
  if (emax > 0.0f) {
    const basis::EndEccentricity e2max = basis::largest_end_eccentricity(emax, ea, {etans});
    const float M2max = Nn * e2max.taken;
    const int d = e2max.places;
    rp.book({R"(原柱端能承担的最大偏心距$e_{2max}=(e_{max}-e_a)/\eta_{ns}=()", Ffit(emax, 8 + d, d), "-",
             Ffit(ea, 4 + d, d), ")/", F(etans, 5, 3), "=", Ffit(e2max.found, 8 + d, d), R"(mm$\\[9pt])"});
    if (e2max.none()) basis::lines::no_end_moment(rp, "原柱");
    basis::write_largest_end_moment(rp, R"(原柱端能承担的最大弯矩$M_{2max}=Ne_{2max}=)", Nn, e2max);
    // "不需要加固" only where the existing column carries N across its
    // bending plane as well (GB50010-2010 6.2.17, phi by l0/d, its area A
    // and all its bars As at fy; N times gamma_RE in seismic design): else
    // the wrap is checked.
    in_plane = !e2max.none() && M2max >= M;
    // (the column's quantities under the names that check substitutes)
    if (in_plane)
      basis::write_circle_across_names(rp, "f_{c1}", fc, "A_1", A, basis::bar_compression_strength(fy), "A_s", As);
    if (in_plane && existing_carries_across(
                        rp,
                        basis::seismic_load(existing_across_circle(D, lc, in.ICS, fy, A), in.KDZ == 1,
                                            basis::kGammaReLoad),
                        As, Nn)) {
      rp.book(R"($M_{2max}\geq M$,\ 原柱承担力足够，不需要加固！\\[9pt])");
      rp.result(" M2max≥M, 原柱承担力足够，不需要加固！");
      finish_book(rp, "M2max≥M, 原柱承担力足够，不需要加固！", 0);
      return;
    }
  }
  if (in_plane) {
    rp.book(R"($M_{2max}\geq M$,\ 原柱垂直于弯矩作用平面$N_{u\perp}<N$,\ 需要加固！\\[9pt])");
    rp.result(" M2max≥M, 原柱垂直于弯矩作用平面Nu⊥<N, 需要加固！");
    rp.status("M2max≥M, 原柱垂直于弯矩作用平面Nu⊥<N, 需要加固！");
  } else {
    rp.book(R"($M_{2max}< M$,\ 原柱承担力不足，需要加固！\\[9pt])");
    rp.result(" M2max＜M, 原柱承担力不足，需要加固！");
    rp.status("M2max＜M, 原柱承担力不足，需要加固！");
  }

  // 7. The slenderness the sheet allows.
  // (the wrapped column works alpha, N_R, M, e_2max and M_2max out again
  // with the confined concrete: a second pass of the same names)
  rp.book(R"(加固计算（加固后重新计算）：\\[9pt])");
  rp.result(" 加固计算（加固后重新计算）：");
  rp.book(R"(1、柱长细比检验\\[9pt])");
  rp.book({"$l_0=l_c=", I(lc, 6), R"(mm$\\[9pt])"});
  float epsk = 0;
  std::string reason;
  if (!wrap_slenderness(rp, lc, Iw(D, 5), ratio, in.JXW, Ef, ffk, epsk, reason)) {
    finish_book(rp, reason, 0);
    return;
  }

  // 8. The confined strength fcc (k_s_sigma = 1 for a circle).
  rp.book(R"(2、计算复材约束混凝土的轴心抗压强度设计值\\)");
  const float R = fD / 2.0f;
  rp.book({"几何参数$R=D/2=", I(D, 5), "/2=", radius_text(R, 6), R"(mm$\\[9pt])"});
  rp.result({" 几何参数R=D/2=", I(D, 5), "/2=", radius_text(R, 6), "mm"});
  const float betaj = confinement_stiffness(rp, Ef, in.TF, fck, R);
  const float eps = design_rupture_strain(rp, in.JXW, in.JHJ, epsk);
  rp.book(R"(应力截面形状系数：$k_{s\sigma }=1.0$,\ 应变截面形状系数：$k_{s\epsilon}=1.0$\\[9pt])");
  // A wrap too weak to raise the strength (fcc not above fc) is still
  // checked to the verdict with its fcc; its message ends the check.
  const float fcc = confined_strength(rp, fc, Ef, in.TF, R, 1.0f, betaj, eps, false);

  // 9. The wrapped section.
  if (!prints(squash(fcc), 9, 2)) return stop(rp, beyond_output("截面承载力A×Fcc+Fy×As/kN", squash(fcc)));
  if (!RCCPJFHX(rp, a, D, in.KDZ, fcc, fy, in.ZL, As, emax, basis::bar_compression_strength(fy))) {
    if (rp.book_open()) finish_book(rp, "二分法迭代求不出α，无法计算！", 0);
    return;
  }

  // 10-13. Its capacity for the end moment; none when it cannot carry N.
  float M2max = 0.0f;
  bool carries = false;  // an end moment at N (emax > ea)
  if (emax > 0.0f) {
    const float eta = wrapped_magnifier(rp, in, fc, fcc, A, Nn, epsk, eps, betaj, e2, ea);
    if (!prints(eta, 5, 3)) return stop(rp, beyond_output("弯矩增大系数η", eta));
    const basis::EndEccentricity e2max = basis::largest_end_eccentricity(emax, ea, {eta});
    carries = !e2max.none();
    M2max = Nn * e2max.taken;
    const int d = e2max.places;
    const std::string em = Ffit(emax, 8 + d, d), a = Ffit(ea, 4 + d, d), found = Ffit(e2max.found, 8 + d, d);
    rp.book({R"(加固后柱端能承担的最大偏心距$e_{2max}=(e_{max}-e_a)/\eta=()", em, "-", a, ")/", F(eta, 5, 3), "=",
             found, R"(mm$\\[9pt])"});
    rp.result({" 加固后柱端能承担的最大偏心距e2max=(emax-ea)/η=(", em, "-", a, ")/", F(eta, 5, 3), "=", found, "mm"});
    if (e2max.none()) basis::lines::no_end_moment(rp, "加固后柱");
    basis::write_largest_end_moment(rp, R"(加固后柱端能承担的最大弯矩$M_{2max}=Ne_{2max}=)", Nn, e2max,
                                    " 加固后柱端能承担的最大弯矩M2max=N×e2max=");
  }

  // 14. The verdict in the plane, worked once (step 15 says it again where
  // the column holds out of the plane); a wrapped column that carries no end
  // moment is not enough whatever the moment.
  const bool enough = carries && M2max >= M;
  std::string summary;
  if (enough) {
    rp.book(R"($M_{2max}\geq M$,\ 加固后柱承担力足够！\\[9pt])");
    rp.result(" M2max≥M, 加固后柱承担力足够！");
    summary = line({"M2max=", basis::Ffit(M2max / 1.0e6f, 9, 2), "kN·m≥M, 加固后柱承担力足够！"});
  } else {
    rp.book(R"($M_{2max}< M$,\ 加固后柱承担力不足，需继续加固！\\[9pt])");
    rp.result(" M2max＜M, 加固后柱承担力不足，需继续加固！");
    summary = emax > 0.0f && !carries
                  ? "e2max<0, 加固后柱不能承担柱端弯矩，M2max=0, 加固后柱承担力不足！"
                  : line({"M2max=", basis::Ffit(M2max / 1.0e6f, 9, 2), "kN·m＜M, 加固后柱承担力不足！"});
  }

  if (fcc <= fc) {
    end_weak_wrap(rp);
    return;
  }

  // 15. Out of plane as an axial column (GB50010-2010 6.2.15 with the
  // confined strength): the concrete net of the bars above 3 % of them.
  rp.result(" 平面外按轴心受压柱承载力复核");
  rp.book(R"(平面外按轴心受压柱承载力复核\\[9pt])");
  // (phi worked with as its lines print it, to four places rounded down:
  // basis::phi_as_printed)
  const float phi = phi_as_printed(GETPHIC(rp, ratio));
  const float fy1 = basis::bar_compression_strength(fy);
  // (phi, and the bars, all of them in compression, under the names the
  // capacity substitutes)
  rp.book({R"($l_0/D=)", F(ratio, 6, 2), R"(,\ \varphi=)", basis::Ffactor(phi, 6, 4), R"(,\ )",
           fy1 < fy ? R"(f^,_y=)" : R"(f^,_y=f_y=)", F(fy1, 4, 0), R"(N/mm^2,\ A^,_s=A_s=)", F(As, 9, 1), R"(mm^2$\\[9pt])"});
  const JacketedAxial axial = jacketed_axial_capacity(phi, fcc, A, fy1, As, 0.0, 0.0, 0.0, 0.0);
  const float Nu = static_cast<float>(axial.Nu);
  if (axial.net) {
    lines::net_concrete(rp, As, A, axial.ratio);
    rp.result(" N=0.9φ[Fcc×(Ac-As)+Fy×As]");
    rp.result({"  =0.9×", basis::Ffactor(phi, 6, 4), "×[", basis::fcc_text(fcc), "×(", F(A, 12, 0), "-", F(As, 9, 1), ")+",
               F(fy1, 4, 0), "×", F(As, 9, 1), "]=", F(Nu / 1000.0f, 11, 2), "kN"});
    rp.book(R"($N_u=0.9\varphi[f_{cc}(A-A^,_s)+f^,_yA^,_s]$\\[9pt])");
    rp.book({R"(\indent$=0.9\times)", basis::Ffactor(phi, 6, 4), R"(\times[)",
             basis::fcc_text(fcc), R"(\times()", F(A, 9, 0), "-", F(As, 12, 1), ")+", F(fy1, 4, 0), R"(\times)",
             F(As, 12, 1), "]=", F(Nu / 1000.0f, 11, 2), R"(\ kN$\\[9pt])"});
  } else {
    rp.result(" N=0.9φ[Fcc×Ac+Fy×As]");
    rp.result({"  =0.9×", basis::Ffactor(phi, 6, 4), "×(", basis::fcc_text(fcc), "×", F(A, 12, 0), "+", F(fy1, 4, 0), "×",
               F(As, 9, 1), ")=", F(Nu / 1000.0f, 11, 2), "kN"});
    rp.book({R"($N_u=0.9\varphi(f_{cc}A+f^,_yA^,_s)=0.9\times)", basis::Ffactor(phi, 6, 4), R"(\times()", basis::fcc_text(fcc),
             R"(\times)", F(A, 9, 0), "+", F(fy1, 4, 0), R"(\times)", F(As, 12, 1), ")=", F(Nu / 1000.0f, 11, 2),
             R"(\ kN$\\[9pt])"});
  }
  if (Nu >= Nn && enough) {
    rp.book(R"(轴心受压承载力$N_u\geq N$满足要求。\\[9pt])");
    rp.result(" 轴心受压承载力Nu≥N满足要求。");
  } else if (Nu >= Nn) {
    // The out-of-plane check holds but the column does not in its plane
    // (step 14): the last line says both, the failing verdict last.
    rp.book(R"(平面外轴心受压承载力$N_u\geq N$满足要求，但平面内加固后柱承担力不足，需继续加固！\\[9pt])");
    rp.result(" 平面外轴心受压承载力Nu≥N满足要求，但平面内加固后柱承担力不足，需继续加固！");
  } else {
    rp.book(R"(平面外轴心受压承载力$N_u< N$不满足要求！\\[9pt])");
    rp.result(" 平面外轴心受压承载力Nu＜N不满足要求！");
    summary = "平面外轴心受压承载力Nu＜N不满足要求！";
  }
  finish_book(rp, summary, 2);
}

}  // namespace qov::frp
