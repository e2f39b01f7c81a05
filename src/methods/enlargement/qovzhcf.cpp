#include "methods/enlargement/qovzhcf.h"

#include <algorithm>
#include <cmath>

#include "basis/jacketed_axial.h"
#include "basis/kernel_lines.h"
#include "basis/materials.h"
#include "basis/output_limits.h"
#include "basis/stability.h"
#include "methods/enlargement/axial_column_lines.h"
#include "methods/enlargement/beam_lines.h"

namespace qov::enlargement {

using basis::lines::F;
using basis::lines::I;

namespace {

// The replaced band of thickness t and the core left inside it (mm2), with
// their book lines.
ReplacedAreas replaced_band(Report& rp, const AxialColumnInput& in, int t) {
  const ReplacedAreas r = replaced_areas(in.IB0, in.IH0, t);
  if (in.IB0 < 1) {
    rp.book({R"(置换混凝土面积$A_{zh}=\pi t(D_0-t)=)", F(r.Azh, 9, 0), R"(mm^2$\\[9pt])"});
    rp.book({R"(既有混凝土面积$A_{c0}=A_0-A_{zh}=)", F(r.Ac0, 9, 0), R"(mm^2$\\[9pt])"});
  } else {
    rp.book({R"(置换混凝土面积$A_{zh}=2t(b+h-2t)=)", F(r.Azh, 9, 0), R"(mm^2$\\[9pt])"});
    rp.book({R"(既有混凝土面积$A_{c0}=(b-2t)(h-2t)=)", F(r.Ac0, 9, 0), R"(mm^2$\\[9pt])"});
  }
  return r;
}

// 201: a replaced area that no band inside the section can give (`brief`,
// the status line: the root's argument below zero, or a band that leaves no
// core).
void too_large_area(Report& rp, const std::string& brief = "根号下值<0,置换面积过大，需增大截面或强度！") {
  rp.book(R"(置换面积过大，需要增大截面或强度等级才能承受作用的荷载！\\[9pt])");
  rp.result(" 置换面积过大，需要增大截面或强度等级才能承受作用的荷载！");
  finish_calculation(rp, squeezed(brief));
}

// GB50367-2013 (6.3.1): N <= 0.9 phi (fc0 Ac0 + alpha_c fc Azh + f'y0 A's0),
// the existing column's formula of GB50010-2010 6.2.15 with the replaced
// band: above 3 % of the bars A's0 over the whole section A0 (basis::
// jacketed_bar_ratio, the rule of the jacketed columns) the concrete is net
// of the bars. The bars may stand in the core or in the band, so they are
// taken out of the concrete of the larger strength (alpha_c fc against fc0):
// the lower bound wherever they stand; a core whose area does not exceed the
// bars cannot hold them, and they are taken out of the band (the dialog
// keeps the band larger than the bars). Writes the ratio's line where it is
// above 3 % and returns whether the concrete is net.
bool net_bars(Report& rp, float A0, float As0) {
  const basis::JacketedAxial r = basis::jacketed_bar_ratio(A0, As0, 0.0, 0.0);
  // (over the whole section A_0: A_{c0} is the existing concrete left)
  if (r.net) basis::lines::net_concrete(rp, {{"As0", "A^,_{s0}", As0}}, {{"A0", "A_0", A0}}, r.ratio);
  return r.net;
}

}  // namespace

void QOVZHCF(Report& rp, const int& CODE, const std::string& NAME, const AxialColumnInput& in) {
  const AxialColumnType& type = axial_column_type(CODE);
  const bool circle = in.IB0 < 1;
  const int t = in.IB;  // 202, 203
  const int D = in.IH0;
  const int bmin = std::min(in.IB0, in.IH0);
  const float fc0 = basis::GETFC(rp, static_cast<float>(in.IC0));
  const float ac = in.ISS == 1 ? 1.0f : 0.8f;
  const float N = in.ZL;

  // 2, 3. Book head, figure and input.
  if (type.thickness_given)
    open_axial_book(rp, type, NAME, in.IB0 - 2 * t, in.IH0 - 2 * t, in.IB0, in.IH0);
  else
    open_axial_book(rp, type, NAME, in.IB0 - 100, in.IH0 - 100, in.IB0, in.IH0);
  float fc = 0;
  if (type.code != 202) fc = basis::GETFC(rp, static_cast<float>(in.ICS));
  book_existing_column(rp, in,
                       type.code == 202 ? R"(\>置换混凝土的厚度：t=)" + I(t, 4) + R"(mm\\)"
                                        : concrete_grade_line(in.IC0),
                       true);
  rp.book(R"(2、加固信息\\)");
  rp.book(R"(\begin{tabbing})");
  if (type.code == 202) {
    rp.book({R"(\hspace{4em}\=\ 置换混凝土的强度利用系数, \ $\alpha_c=)", F(ac, 3, 1), R"($\\)"});
  } else {
    rp.book({R"(\hspace{4em}\=\ 加固用混凝土强度等级：\ C)", I(in.ICS, 2), R"(\\)"});
    rp.book({R"(\>置换混凝土的强度利用系数, \ $\alpha_c=)", F(ac, 3, 1), R"($\\)"});
  }
  rp.book(R"(\end{tabbing})");
  axial_load_block(rp, type, in);

  // 4, 5. The bars' strength, held at 400 N/mm2 in compression.
  const float fy0 = basis::bar_compression_strength(basis::GETFY(in.IS0));
  if (type.code == 201)
    rp.result({" 既有混凝土C", I(in.IC0, 2), "; 后浇混凝土C", I(in.ICS, 2), "; Fy0=", F(fy0, 4, 0),
               "MPa; Lo=", I(in.LH0, 7), "mm;αc=", F(ac, 3, 1)});
  else
    rp.result({" 既有混凝土C", I(in.IC0, 2), "; 置换混凝土的厚度t=", I(t, 4), "mm; Fy0=",
               F(fy0, 4, 0), "MPa; Lo=", I(in.LH0, 7), "mm;αc=", F(ac, 3, 1)});
  if (type.design)
    rp.result({" 既有纵向钢筋面积A’s0=", F(in.AS0, 8, 1), "mm^2, 轴心压力N=", F(N, 9, 2), "kN"});
  else
    rp.result({" 既有纵向钢筋面积A’s0=", F(in.AS0, 8, 1), "mm^2"});
  rp.book(R"(五、计算系数\\)");
  rp.book({R"(\hspace{2em}1、原钢筋抗压强度$f^,_{y0}=)", F(fy0, 4, 0), R"(N/mm^2$\\)"});
  rp.book({R"(\hspace{2em}2、原混凝土抗压强度$f_{c0}=)", basis::Fstr(fc0, 4, 1), R"(N/mm^2$\\)"});
  if (type.code != 202)
    rp.book({R"(\hspace{3.5em}加固混凝土抗压强度$f_{c}=)", basis::Fstr(fc, 4, 1), R"(N/mm^2$\\)"});

  // 6, 7. The existing column; a design it carries needs no replacement.
  float Nu0 = 0;
  if (existing_column_carries(rp, type, in, Nu0)) return;
  if (type.design) {
    rp.result(" 2、计算加固柱所需的置换混凝土截面积");
    rp.book(R"(2、计算加固柱所需的置换混凝土截面积\\[9pt])");
  } else {
    rp.result(" 2、计算柱加固后的承载力");
    rp.book(R"(2、计算柱加固后的承载力\\[9pt])");
  }

  // 8. The gross area and the band of the given thickness.
  const float Df = static_cast<float>(D);
  const float A0 = column_area(in.IB0, D);
  float Azh = 0;
  if (type.thickness_given) Azh = replaced_areas(in.IB0, D, t).Azh;
  if (type.code == 201)
    rp.result({" A0=", basis::Ffit(A0, 9, 0), " mm^2; N=", F(N, 10, 2), " kN"});
  else if (type.code == 202)
    rp.result({" A0=", basis::Ffit(A0, 9, 0), "mm^2; Azh=", basis::Ffit(Azh, 9, 0), " mm^2; N=", F(N, 10, 2), " kN"});
  else
    rp.result({" A0=", basis::Ffit(A0, 9, 0), "; Azh=", basis::Ffit(Azh, 9, 0), " mm^2"});

  // 9. The stability factor of the column, worked with as printed (four
  // places, basis::phi_as_printed): the band is N / (0.9 phi) less forces of
  // its size.
  float phi = 0;
  if (circle) {
    rp.book({R"(原柱截面积$A_{0}=0.25\times3.1416\times)", I(D, 7), "^2=",
             F(A0, 12, 1), R"(mm^2$\\[9pt])"});
    const float ratio = static_cast<float>(in.LH0) / Df;
    phi = basis::phi_as_printed(basis::GETPHIC(rp, ratio));
    rp.book({R"(长细比$l_0/d=)", I(in.LH0, 7), "/", I(D, 4), "=", F(ratio, 8, 2), R"(,\ \varphi=)",
             basis::Ffactor(phi, 6, 4), R"($\\[9pt])"});
  } else {
    const float ratio = static_cast<float>(in.LH0) / static_cast<float>(bmin);
    phi = basis::phi_as_printed(basis::GETRPHI(rp, 1, 1, ratio));
    rp.book({R"(长细比$l_0/b=)", I(in.LH0, 7), "/", I(bmin, 4), "=", F(ratio, 8, 2),
             R"(,\ \varphi=)", basis::Ffactor(phi, 6, 4), R"($\\[9pt])"});
    rp.result({" L0/b=", F(ratio, 7, 2), "; φ=", basis::Ffactor(phi, 7, 4)});
  }

  // 10. 203: the capacity of the column with the replaced band (of a
  // column of metres, printed in full).
  if (type.code == 203) {
    const ReplacedAreas r = replaced_band(rp, in, t);
    const bool net = net_bars(rp, A0, in.AS0), band_first = ac * fc >= fc0;
    const bool band_net = net && (band_first || !(r.Ac0 > in.AS0)), core_net = net && !band_net;
    const float Ac0 = core_net ? r.Ac0 - in.AS0 : r.Ac0, Az = band_net ? r.Azh - in.AS0 : r.Azh;
    const float Nu = 0.9f * phi * (ac * fc * Az + fc0 * Ac0 + fy0 * in.AS0) / 1000.0f;
    rp.result({core_net   ? " Nuzh=0.9φ[Fc0×(Ac0-As0)+αcFc×Azh+Fy0×As0]="
               : band_net ? " Nuzh=0.9φ[Fc0×Ac0+αcFc×(Azh-As0)+Fy0×As0]="
                          : " Nuzh=0.9φ[Fc0×Ac0+αcFc×Azh+Fy0×As0]=",
               basis::Ffit(Nu, 9, 2), "kN"});
    rp.book(core_net   ? R"($N_{u,zh}=0.9\varphi[f_{c0}(A_{c0}-A^,_{s0})+\alpha_cf_cA_{zh}+f^,_{y0}A^,_{s0}]$\\[9pt])"
            : band_net ? R"($N_{u,zh}=0.9\varphi[f_{c0}A_{c0}+\alpha_cf_c(A_{zh}-A^,_{s0})+f^,_{y0}A^,_{s0}]$\\[9pt])"
                       : R"($N_{u,zh}=0.9\varphi(f_{c0}A_{c0}+\alpha_cf_cA_{zh}+f^,_{y0}A^,_{s0})$\\[9pt])");
    const std::string core = core_net ? line({"(", basis::Ffit(r.Ac0, 9, 0), "-", F(in.AS0, 9, 0), ")"})
                                      : line({basis::Ffit(r.Ac0, 9, 0)});
    const std::string band = band_net ? line({"(", basis::Ffit(r.Azh, 9, 1), "-", F(in.AS0, 9, 0), ")"})
                                      : line({basis::Ffit(r.Azh, 9, 1)});
    rp.book({R"(\indent$=0.9\times)", basis::Ffactor(phi, 6, 4), R"(\times()", basis::Fstr(fc0, 4, 1), R"(\times)", core, "+",
             F(ac, 3, 1), R"(\times)", basis::Fstr(fc, 4, 1), R"(\times)", band, "+", F(fy0, 4, 0), R"(\times)",
             F(in.AS0, 9, 0), ")=", basis::Ffit(Nu, 9, 2), R"(kN$\\[9pt])"});
    rp.result({" 置换混凝土柱的轴心受压承载力Nuzh=", basis::Ffit(Nu, 9, 2), "kN"});
    rp.book({R"(置换混凝土柱的轴心受压承载力$N_{u,zh}=)", basis::Ffit(Nu, 9, 2), R"(kN$\\[9pt])"});
    finish_calculation(rp, squeezed("置换混凝土柱轴压承载力Nuzh=" + basis::Ffit(Nu, 9, 2) + "kN"));
    return;
  }

  // 11. 202: the strength the band must have, and the grade that gives it.
  if (type.code == 202) {
    const ReplacedAreas r = replaced_band(rp, in, t);
    // Above 3 % the bars come out of the band where the strength found
    // puts it above the core (alpha_c fc >= fc0), else out of the core.
    const bool net = net_bars(rp, A0, in.AS0);
    const float Nd = 1000.0f * N / (0.9f * phi);
    float Az = r.Azh, Ac0 = r.Ac0;
    float fcr = (Nd - fy0 * in.AS0 - fc0 * Ac0) / (ac * Az);
    if (net) {
      const float band = r.Azh - in.AS0;
      const float in_band = band > 0.0f ? (Nd - fy0 * in.AS0 - fc0 * r.Ac0) / (ac * band) : 0.0f;
      if (band > 0.0f && ac * in_band >= fc0) {
        Az = band;
        fcr = in_band;
      } else {
        Ac0 = r.Ac0 - in.AS0;
        fcr = (Nd - fy0 * in.AS0 - fc0 * Ac0) / (ac * Az);
      }
    }
    const bool band_net = Az != r.Azh, core_net = Ac0 != r.Ac0;
    // A strength of a million MPa (a slenderness of thousands, phi near 0)
    // asks no concrete a grade can give.
    if (!basis::prints(fcr, 9, 2)) {
      const std::string why = basis::beyond_output("置换混凝土强度fc", fcr);
      basis::lines::stop_lines(rp, why);
      finish_calculation(rp, why);
      return;
    }
    rp.result({core_net   ? " Fc=[N/(0.9φ)-Fc0×(Ac0-As0)-Fy0×As0]/(αc×Azh)="
               : band_net ? " Fc=[N/(0.9φ)-Fc0×Ac0-Fy0×As0]/(αc×(Azh-As0))="
                          : " Fc=[N/(0.9φ)-Fc0×Ac0-Fy0×As0]/(αc×Azh)=",
               F(fcr, 9, 2), "MPa"});
    // (the existing bars A'_{s0} at f'_{y0}, as the input and the
    // coefficients name them; the terms in the order of the numbers below)
    rp.book(core_net   ? R"($f_c=\frac{\frac{N}{0.9\varphi}-f_{c0}(A_{c0}-A^,_{s0})-f^,_{y0}A^,_{s0}}{\alpha_cA_{zh}}$\\[9pt])"
            : band_net ? R"($f_c=\frac{\frac{N}{0.9\varphi}-f_{c0}A_{c0}-f^,_{y0}A^,_{s0}}{\alpha_c(A_{zh}-A^,_{s0})}$\\[9pt])"
                       : R"($f_c=\frac{\frac{N}{0.9\varphi}-f_{c0}A_{c0}-f^,_{y0}A^,_{s0}}{\alpha_cA_{zh}}$\\[9pt])");
    const std::string core = core_net ? line({"(", F(r.Ac0, 9, 0), "-", F(in.AS0, 9, 1), ")"}) : line({F(r.Ac0, 9, 0)});
    const std::string area = band_net ? line({"(", F(r.Azh, 9, 0), "-", F(in.AS0, 9, 1), ")"}) : line({F(r.Azh, 9, 0)});
    rp.book({R"(\indent$=\frac{\frac{)", basis::Ffit(1000.0f * N, 12, 0), R"(}{0.9\times)", basis::Ffactor(phi, 6, 4), "}-",
             basis::Fstr(fc0, 4, 1), R"(\times)", core, "-", F(fy0, 4, 0), R"(\times)", F(in.AS0, 12, 1), "}{", F(ac, 3, 1),
             R"(\times)", area, "}=", F(fcr, 9, 2), R"(MPa$\\[9pt])"});
    const int g = basis::IFCTOCS(fcr);
    if (g <= 80) {
      const float fcg = basis::GETFC(rp, static_cast<float>(g));
      rp.result({" 取用C", I(g, 2), "混凝土,设计值为", basis::Fstr(fcg, 4, 1), "MPa"});
      rp.book({"取用C", I(g, 2), "混凝土,设计值为", basis::Fstr(fcg, 4, 1), "MPa"});
      finish_calculation(rp, squeezed("φ=" + F(phi, 5, 3) + ";Fc=" + F(fcr, 5, 2) + "MPa,取用C" +
                                      I(g, 2)));
    } else {
      rp.book({"求出的置换混凝土强度太高(", F(g, 5, 0), R"()说明置换面积偏小\\[9pt])"});
      rp.result({" 求出的置换混凝土强度太高(", F(g, 5, 0), ")说明置换面积偏小"});
      finish_calculation(rp, squeezed("求出的置换混凝土强度太高(＞C80)"));
    }
    return;
  }

  // 12. 201: the replaced area for N, then its thickness.
  const float k = ac * fc - fc0;
  if (k <= 0.001f) {
    rp.result(" 用于置换的混凝土强度等级偏低，或支撑措施不当！");
    rp.book(R"(用于置换的混凝土强度等级偏低，或支撑措施不当！\\[9pt])");
    finish_calculation(rp, squeezed("用于置换的混凝土强度等级偏低，或支撑措施不当！"));
    return;
  }
  const float Nd = 1000.0f * N / (0.9f * phi);
  // Above 3 % the bars come out of the band (alpha_c fc > fc0 here):
  // alpha_c fc A's0 more to carry.
  const bool net = net_bars(rp, A0, in.AS0);
  const float back = net ? ac * fc * in.AS0 : 0.0f;
  Azh = (Nd - fy0 * in.AS0 + back - fc0 * A0) / k;
  if (Azh <= 0.0f) {
    rp.book(R"($Azh<0$,\ 原构件承载力足够！\\[9pt])");
    rp.result(" Azh<0,原构件承载力足够！");
    finish_calculation(rp, squeezed("Azh<0,原构件承载力足够！"));
    return;
  }
  const std::string netn = net ? line({"+", F(ac, 3, 1), "×", basis::Fstr(fc, 4, 1), "×", F(in.AS0, 12, 1)}) : "";
  const std::string netb =
      net ? line({"+", F(ac, 3, 1), R"(\times)", basis::Fstr(fc, 4, 1), R"(\times)", F(in.AS0, 12, 1)}) : "";
  const std::string netv = net ? line({"+", basis::Ffit(back, 11, 0)}) : "";
  // (the whole section A0: the band is worked as replacing its own area of
  // the existing concrete)
  rp.result(net ? " Azh=[N/(0.9φ)-Fy0×As0+αcFc×As0-Fc0×A0]/(αcFc-Fc0)"
                     : " Azh=[N/(0.9φ)-Fy0×As0-Fc0×A0]/(αcFc-Fc0)");
  rp.result({" =[", basis::Ffit(1000.0f * N, 12, 0), "/(0.9×", basis::Ffactor(phi, 6, 4), ")-", F(fy0, 4, 0), "×",
             F(in.AS0, 12, 1), netn, "-", basis::Fstr(fc0, 4, 1), "×", basis::Ffit(A0, 8, 0), "]/(", F(ac, 3, 1), "×",
             basis::Fstr(fc, 4, 1), "-", basis::Fstr(fc0, 4, 1), ")"});
  rp.result({" =[", basis::Ffit(Nd, 11, 0), "-", basis::Ffit(fy0 * in.AS0, 11, 0), netv, "-",
             basis::Ffit(fc0 * A0, 11, 0), "]/", F(k, 5, 2), "=", basis::Ffit(Azh, 14, 1), "mm^2"});
  rp.book(net
              ? R"($A_{zh}=\frac{\frac{N}{0.9\varphi}-f^,_{y0}A^,_{s0}+\alpha_cf_cA^,_{s0}-f_{c0}A_0}{\alpha_cf_c-f_{c0}}$\\[9pt])"
              : R"($A_{zh}=\frac{\frac{N}{0.9\varphi}-f^,_{y0}A^,_{s0}-f_{c0}A_0}{\alpha_cf_c-f_{c0}}$\\[9pt])");
  rp.book({R"(\indent$=\frac{\frac{)", basis::Ffit(1000.0f * N, 12, 0), R"(}{0.9\times)", basis::Ffactor(phi, 6, 4), "}-",
           F(fy0, 4, 0), R"(\times)", F(in.AS0, 12, 1), netb, "-", basis::Fstr(fc0, 4, 1), R"(\times)",
           basis::Ffit(A0, 8, 0), "}{", F(ac, 3, 1), R"(\times)", basis::Fstr(fc, 4, 1), "-", basis::Fstr(fc0, 4, 1), R"(}$\\[9pt])"});
  rp.book({R"(\indent$=\frac{)", basis::Ffit(Nd, 14, 0), "-", basis::Ffit(fy0 * in.AS0, 11, 0), netv, "-",
           basis::Ffit(fc0 * A0, 11, 0), "}{", F(k, 5, 2), "}=", basis::Ffit(Azh, 14, 0), R"(mm^2$\\[9pt])"});

  // The thickness of a band of that area: a circle pi t (D - t), a rectangle
  // 2t (b + h - 2t). An area not below the whole section fits no band (its
  // D^2 - 4 A/pi, metres squared below zero, printed in full).
  float T = 0;
  if (circle) {
    const float q = 4.0f * Azh / 3.1416f;
    if (q >= Df * Df) {
      rp.book({R"($D_0^2-4A_{zh}/\pi=)", I(D, 4), R"(^2-4\times)", basis::Ffit(Azh, 12, 0), "/3.1416=,",
               basis::Ffit(Df * Df - q, 7, 1), R"($\\[9pt])"});
      too_large_area(rp);
      return;
    }
    T = (Df - std::sqrt(Df * Df - q)) / 2.0f;
    // (the diameter under the name the input states, D_0)
    rp.book({R"($T_{zh}=\frac{D_0-\sqrt{D_0^2-4A_{zh}/\pi}}{2}=\frac{)", I(D, 4), R"(-\sqrt{)", I(D, 4),
             R"(^2-4\times)", basis::Ffit(Azh, 12, 0), R"(/3.1416}}{2}=)", F(T, 7, 1), R"(mm$\\[9pt])"});
  } else {
    const int s = in.IB0 + in.IH0;
    const float sf = static_cast<float>(s);
    if (sf * sf <= 4.0f * Azh || Azh >= A0) {
      too_large_area(rp);
      return;
    }
    T = (sf - std::sqrt(sf * sf - 4.0f * Azh)) / 4.0f;
    rp.book({R"($T_{zh}=\frac{b+h-\sqrt{(b+h)^2-4A_{zh}}}{4}=\frac{)", basis::Ifit(s, 4), R"(-\sqrt{)",
             basis::Ifit(s, 4),
             R"(^2-4\times)", basis::Ffit(Azh, 12, 0), R"(}}{4}=)", F(T, 7, 1), R"(mm$\\[9pt])"});
  }
  const int Tzh = static_cast<int>(T) + 1;
  // The whole mm asked must leave a core of the existing concrete, as the
  // check of the column (203) holds its thickness to: a band reaching the
  // middle of a side replaces the column, not its outer concrete.
  if (!band_leaves_core(in.IB0, in.IH0, Tzh)) {
    too_large_area(rp, "置换面积过大，需增大截面或强度！");
    return;
  }
  // A band of a deep section may be thousands of millimetres thick: printed whole,
  // taken ("取") as the next whole millimetre above the thickness worked out.
  rp.book({R"(取置换厚$T_{zh}=)", basis::Ifit(Tzh, 3), R"(mm$\\[9pt])"});
  rp.result({" 置换混凝土厚度Tzh=", basis::Ifit(Tzh, 3), "mm"});
  finish_calculation(rp, squeezed("置换Azh=" + basis::Ffit(Azh, 7, 0) + "mm^2;置换厚" + basis::Ifit(Tzh, 3) + "mm"));
}

}  // namespace qov::enlargement
