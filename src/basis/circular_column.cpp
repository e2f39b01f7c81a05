#include "basis/circular_column.h"

#include <algorithm>
#include <string>

#include "basis/cpjfh.h"
#include "basis/kernel_lines.h"
#include "basis/output_limits.h"
#include "basis/second_order.h"
#include "platform/fortran.h"

namespace qov::basis {

using lines::F;
using lines::I;

namespace {

// The report of an axial force that is no compression: the eccentricity
// M/N and zeta_c = 0.5 fc A/N have no value.
void fault_force(Report& rp) { lines::fault(rp, "错误！轴向压力N应大于0，无法计算！"); }

}  // namespace

std::string SCPDELTA(Report& rp, const int& a, const float& A, const float& selector, const int& h,
                     const float&, const float& fc, const float& lc, const float& i, const float& N,
                     const float& Mn, const float& Mm, float& eta_ns, float& Cm, float& CmNs,
                     float load_factor, const char* N_tex) {
  const int h0 = h - a;
  const std::string Nt = N_tex;
  const float r = lc / i;
  // A slenderness of 1000 and more (F5.1): a column this method leaves.
  if (!lines::prints(r, 5, 1)) return lines::stop_beyond(rp, "长细比lc/i");
  if (selector > 0.1f) {
    rp.book({"$l_c/i=l_c/(0.289h_c)=", F(lc, 6, 0), "/(0.289\\times", I(h, 4), ")=", F(r, 5, 1),
             "$\\\\[9pt]"});
  } else {
    rp.book({"$l_c/i=l_c/(0.25D_1)=", F(lc, 8, 0), "/(0.25\\times", I(h, 4), ")=", F(r, 5, 1),
             "$\\\\[9pt]"});
  }

  // With no end moment (Mm = 0, which the dialogs admit with Mn = 0) the
  // ratio has no value; the end moments are taken as equal, the case that
  // counts the second-order effect.
  float ratio;
  if (Mm != 0.0f) {
    ratio = Mn / Mm;
    rp.book({"$M_n/M_m=", basis::Ffit(Mn, 8, 2), "/", basis::Ffit(Mm, 7, 2), "=", F(ratio, 6, 3), "$\\\\[9pt]"});
  } else {
    ratio = 1.0f;
    rp.book({"$M_n/M_m=", basis::Ffit(Mn, 8, 2), "/", basis::Ffit(Mm, 7, 2), "$,\\ $M_m=0$,\\ 取$M_n/M_m=",
             F(ratio, 6, 3), "$\\\\[9pt]"});
  }
  const float limit = 34.0f - 12.0f * ratio;
  if (r > limit)
    rp.book({"$34-12M_n/M_m=", F(limit, 6, 1), "$,\\ 所以$l_c/i>34-12M_n/M_m$\\\\[9pt]"});
  else
    rp.book({"$34-12M_n/M_m=", F(limit, 6, 1), "$,\\ 所以$l_c/i\\leq34-12M_n/M_m$\\\\[9pt]"});

  if (r > 100.0f) {
    rp.book("$l_c/i>100.0$,\\ 应按细长柱计算，这里以下计算不正确！\\\\[9pt]");
    rp.result(" lc/i>100., 应按细长柱计算，这里以下计算不正确！");
  }

  if (!(N > 0.0f)) {
    fault_force(rp);
    eta_ns = 1.0f;
    CmNs = 1.0f;
    return "";
  }

  // 6.2.3: no second-order effect of the own deflection when Mn/Mm <= 0.9,
  // n <= 0.9 and lc/i <= 34 - 12 Mn/Mm.
  // (a force gamma N of a seismic check: the ratio of the combination's own
  // N, gamma N/(gamma fc A), as own_deflection_test takes it)
  const OwnDeflectionTest test = own_deflection_test(ratio, N * 1000.0f, fc, A, lc, i, load_factor);
  const float n = test.axial;
  const bool scaled = load_factor != 1.0f;
  // An axial ratio of 10 and more (F5.3): a load no column carries.
  if (!lines::prints(n, 5, 3)) return lines::stop_beyond(rp, "轴压比n=N/(fcA)");
  if (scaled) {
    rp.book({"$n=\\gamma_{RE}", Nt, "/(\\gamma_{RE}f_{c1}A_1)=", F(N * 1000.0f, 9, 0), "/(", Fw(load_factor, 6, 4), "\\times",
             basis::Fstr(fc, 4, 1), "\\times", F(A, 9, 0), ")=", F(n, 5, 3), "$\\\\[9pt]"});
    // (the seismic run that counts the own deflection by this ratio alone,
    // where a static one at gamma_RE N would not, says why in the result file)
    if (test.axial_over)
      rp.result({" 轴压比n=γRE·N/(γRE×Fc1×A1)=", F(N * 1000.0f, 9, 0), "/(", Fw(load_factor, 6, 4), "×",
                 basis::Fstr(fc, 4, 1), "×", F(A, 9, 0), ")=", F(n, 5, 3), ">0.9, 考虑自身挠曲二阶效应"});
  } else {
    rp.book({"$n=", Nt, "/(f_{c1}A_1)=", F(N * 1000.0f, 9, 0), "/(", basis::Fstr(fc, 4, 1), "\\times", F(A, 9, 0), ")=",
             F(n, 5, 3), "$\\\\[9pt]"});
  }
  // (the test of own_deflection_test, its three numbers printed above)
  if (!test.counts) {
    rp.book("$M_n/M_m\\leq 0.9,\\ n\\leq 0.9,\\ l_c/i\\leq34-12M_n/M_m$,\\ "
           "不必考虑挠曲二阶效应,\\ $\\eta_{ns}=1$\\\\[9pt]");
    eta_ns = 1.0f;
    CmNs = 1.0f;
    return "";
  }

  rp.result({" Mm=", F(Mm, 12, 1), "kN·m; lc/i=", F(r, 5, 1)});
  const float e0 = Mm * 1000.0f / N;
  const float ea = additional_eccentricity(static_cast<float>(h));
  rp.book({"$e_a=max[D_1/30,\\ 20]=", F(ea, 10, 1), "mm$\\\\[9pt]"});

  const std::string moments = ratio <= 0.9f ? "$M_n/M_m\\leq0.9" : "$M_n/M_m>0.9";
  const std::string force = scaled ? (n <= 0.9f ? ",\\ n\\leq0.9$" : ",\\ n>0.9$")
                                    : ",\\ " + Nt + "/(f_{c1}A_1)" + (n <= 0.9f ? "\\leq0.9$" : ">0.9$");
  rp.book({moments, force, ",\\ 需考虑二阶效应\\\\[9pt]"});

  // 6.2.4 (second_order): Cm = 0.7 + 0.3 M1/M2, not below 0.7; zeta_c =
  // 0.5 fc A / N, at most 1; eta_ns; M = Cm eta_ns M2, not below M2.
  const SecondOrder so = second_order(
      {.h = static_cast<float>(h), .h0 = static_cast<float>(h0), .i = i, .A = A},
      {.N = N * 1000.0f, .e0 = e0, .ratio = ratio, .fc = fc, .lc = lc, .counts = 1});
  Cm = so.Cm;
  rp.book({"$C_m=0.7+0.3M_n/M_m=", F(so.Cm_found, 5, 2), "$\\\\[9pt]"});
  if (so.Cm_found < 0.7f) rp.book("$C_m<0.7$,\\ 取$C_m=0.7$\\\\[9pt]");
  if (so.Cm_found > 1.0f) rp.book("$C_m>1$,\\ 取$C_m=1$\\\\[9pt]");
  float zeta = so.zeta_found;
  const OwnDeflection& own = so.own;
  // (a zeta_c above 1 is taken as 1: its value is printed as wide as it needs)
  rp.book({"$\\zeta_c=0.5f_{c1}A_1/", Nt, "=0.5\\times", basis::Fstr(fc, 4, 1), "\\times", F(A, 12, 0), "/",
           F(N * 1000.0f, 9, 0), "=", basis::Ffit(zeta, 7, 3), "$"});
  if (zeta > 1.0f) {
    zeta = own.zeta;
    rp.book("$>1.0$,\\ 取$\\zeta_c=1.0$\\\\[9pt]");
  } else {
    rp.book("\\\\[9pt]");
  }
  rp.result({" [lc/i]=34-12Mn/Mm=", F(limit, 5, 1), "; ζc=", F(zeta, 5, 3)});

  eta_ns = own.eta_ns;
  // eta_ns of 10 and more (F5.3): a column so slender that this method
  // leaves it.
  if (!lines::prints(eta_ns, 5, 3))
    return lines::stop_beyond(rp, "偏心距增大系数ηns", R"(偏心距增大系数$\eta_{ns}$)");
  // (the depths the factor substitutes, stated first)
  rp.book({"$h=D_1=", I(h, 4), "mm,\\ h_0=h-a_1=", I(h0, 4), "mm$\\\\[9pt]"});
  rp.book({"$\\eta_{ns}=1+\\frac{1}{1300(M_m/", Nt, "+e_a)/h_0}"
           "(\\frac{l_c}{h})^2\\zeta_c$\\\\[9pt]"});
  rp.book({"\\indent$=1+\\frac{1}{1300\\times(\\frac{", F(Mm, 9, 3), "\\times10^6}{",
           F(N * 1000.0f, 9, 0), "}+", F(ea, 6, 1), ")/", I(h0, 4), "}\\times(\\frac{", F(lc, 6, 0),
           "}{", I(h, 4), "})^2\\times", F(zeta, 6, 3), "=", F(eta_ns, 5, 3), "$\\\\[9pt]"});
  rp.result(" ηns=1+h0/[1300×(e0+ea)]×ζc×(lc/h)^2");
  // (an e0 = M/N of 10 m and more, a column in nearly pure bending, printed
  // in full)
  rp.result({" =1+", F(static_cast<float>(h0), 5, 0), "/[1300×(", basis::Ffit(e0, 7, 2), "+", F(ea, 6, 2),
             ")]×", F(zeta, 6, 3), "×(", F(lc, 6, 0), "/", I(h, 4), ")^2=", F(eta_ns, 7, 5)});

  // 6.2.4-1: M = Cm eta_ns M2, taken as M2 when Cm eta_ns < 1.
  CmNs = so.taken;
  if (so.factor <= 1.0f) {
    rp.book({"$C_m\\eta_{ns}=", F(so.factor, 6, 3),
             "\\leq1.0$,\\ 取$C_m\\eta_{ns}=1.0,\\ M=M_m$\\\\[9pt]"});
  } else {
    // (the amplified end moment under its product's name: M is the
    // section's capacity in the lines of a circle's check)
    rp.book({"$C_m\\eta_{ns}=", F(CmNs, 6, 3), ",\\ C_m\\eta_{ns}M_m=", F(CmNs * Mm, 12, 2),
             "kN\\bullet m$\\\\[9pt]"});
  }
  return "";
}

std::string CCIRCFH(Report& rp, const int& a, const int& D, const int& lc, const int& unused,
                    const float& Ac, float& As, const float& fc, const float& fy, const float& Mn,
                    const float& Mm, const float& N, float& M2max, float load_factor, const BarsNamed& bars,
                    float fyc) {
  // The bar area is converted by the radius of the bar circle: with C =
  // 0.86/(rs/r) the area taken is As0/C = As0 (rs/r)/0.86.
  // (r = D/2 as the moment formula takes it: half a millimetre of an odd
  // diameter kept, printed to one place there)
  const bool odd = D % 2 != 0;
  const float r = 0.5f * static_cast<float>(D);
  const float rs = r - static_cast<float>(a);
  auto radius = [odd](float v, int width) { return odd ? F(v, width + 2, 1) : I(static_cast<int>(v), width); };
  // A column narrower than twice the cover puts the bars on a circle of
  // negative radius: the ring of GB50010-2010 E.0.4 would get a negative
  // area and lever arm.
  if (rs < 0) {
    const std::string why = "错误！纵筋所在圆周半径rs=r-a=" + (odd ? Ffit(rs, 1, 1) : std::to_string(static_cast<int>(rs))) +
                            "mm<0，无法计算！";
    lines::stop_lines(rp, why);
    M2max = 0.0f;
    return why;
  }
  const float q = rs / r;
  // (C stated: the line ends with its value)
  // (a circle of bars at the centre, rs = 0, has no C to state)
  const std::string C = q > 0.0f ? "=" + Ffit(0.86f / q, 6, 3) : std::string();
  // (the radii and the bars under the names C and the area substitute,
  // stated first; r_1, r_{s1} as the moment formula of RCCPJDD names them)
  const float As0 = As;
  rp.book({"$r_1=D_1/2=", radius(r, 4), "mm,\\ r_{s1}=r_1-a_1=", radius(rs, 4), "mm,\\ ", bars.tex, "=", F(As0, 9, 1),
           "mm^2$\\\\[9pt]"});
  rp.result({" D1=", I(D, 4), "mm, Fc1=", Fstr(fc, 4, 1), "N/mm^2, r1=D1/2=", radius(r, 4), "mm, rs1=r1-a1=", radius(rs, 4), "mm, ", bars.text, "=", F(As0, 9, 1), "mm^2"});
  rp.book({"折减系数$C=0.86/(r_{s1}/r_1)=0.86/(", radius(rs, 6), "/", radius(r, 6), ")=0.86/", F(q, 12, 3), C, "$\\\\[9pt]"});
  rp.result({" 折减系数C=0.86/(rs1/r1)=0.86/(", radius(rs, 6), "/", radius(r, 6), ")=0.86/", F(q, 5, 3), C});
  As = As0 * q / 0.86f;
  rp.book({"折减前纵筋面积$A_{s1}=", bars.tex, "/C=", F(As0, 12, 1), "\\times", F(q, 7, 3), "/0.86=",
           F(As, 12, 1), "mm^2$\\\\[9pt]"});
  rp.result({" 折减前纵筋面积As1=", bars.text, "/C=", F(As0, 12, 1), "×", F(q, 7, 3), "/0.86=", F(As, 12, 1),
             "mm^2"});

  if (!(N > 0.0f)) {
    fault_force(rp);
    M2max = 0.0f;
    return "";
  }

  // Largest eccentricity of the circular section under N (GB50010-2010 E.0.4).
  float emax = 0.0f;
  RCCPJFH(rp, a, D, unused, fc, fy, N, As, emax, "A1", "D1", fyc);

  const float e2 = Mm * 1000.0f / N;
  // An eccentricity of 10 km (F9.1): a load this method does not treat.
  if (!lines::prints(e2, 9, 1)) return lines::stop_beyond(rp, "偏心距e2=Mm/N");
  rp.book({"$e_2=M_m/N=", F(Mm, 9, 2), "\\times10^3/", F(N, 9, 2), "=", F(e2, 9, 1),
           "mm$\\\\[9pt]"});
  const float ea = additional_eccentricity(static_cast<float>(D));
  rp.book({"$e_a=max\\{\\frac{D_1}{30},\\ 20\\}=max\\{\\frac{", I(D, 4), "}{30},\\ 20\\}=",
           F(ea, 7, 1), "mm$\\\\[9pt]"});
  const float i = static_cast<float>(D) / 4.0f;  // radius of gyration of a circle
  const float lcf = static_cast<float>(lc);
  const float slenderness = lcf / i;
  rp.book(
      {"圆截面回转半径$i=D_1/4=", F(i, 7, 1), "mm,\\ l_c/i=", F(slenderness, 9, 2), "$\\\\[9pt]"});
  rp.result({" 圆截面回转半径i=D1/4=", F(i, 7, 1), "mm, lc/i=", F(slenderness, 9, 2)});

  float eta_ns = 1.0f, Cm = 1.0f, CmNs = 1.0f;
  if (std::string stop = SCPDELTA(rp, a, Ac, 0.0f, D, slenderness, fc, lcf, i, N, Mn, Mm, eta_ns, Cm, CmNs,
                                  load_factor, "N");
      !stop.empty())
    return stop;

  const bool counted = eta_ns > 1.001f;
  if (counted) {
    // eta_ns of the existing concrete, GB50010-2010 6.2.4-3 and -4.
    const int h0 = D - a;
    float zeta = zeta_c_of_force(fc, Ac, N * 1000.0f);
    const SecondOrder so = second_order(
        {.h = static_cast<float>(D), .h0 = static_cast<float>(h0), .i = i, .A = Ac},
        {.N = N * 1000.0f, .e0 = e2, .ratio = Mm != 0.0f ? Mn / Mm : 1.0f, .fc = fc, .lc = lcf, .counts = 1});
    const OwnDeflection& own = so.own;
    // (above 1 the ratio is compared, not stated: zeta_c is held at 1, as
    // the second-order lines above held it)
    rp.book({"$\\zeta_c=\\frac{0.5f_{c1}A_1}{N}=\\frac{0.5\\times", basis::Fstr(fc, 6, 3), "\\times",
             F(Ac, 12, 0), "}{", F(N * 1000.0f, 12, 0), "}", zeta > 1.0f ? "" : "=" + basis::Ffit(zeta, 10, 3), "$"});
    if (zeta > 1.0f) {
      rp.book("$>1.0$,\\ 取$\\zeta_c=1.0$\\\\[9pt]");
      rp.result({" 0.5×Fc1×A1/N=", basis::Ffit(zeta, 8, 3), ">1, 取ζc=1.0"});
      zeta = own.zeta;
    } else {
      rp.book("\\\\[9pt]");
      rp.result({" ζc=0.5×Fc1×A1/N=", basis::Ffit(zeta, 8, 3)});
    }
    eta_ns = own.eta_ns;
    if (!lines::prints(eta_ns, 5, 3))
      return lines::stop_beyond(rp, "偏心距增大系数ηns", R"(偏心距增大系数$\eta_{ns}$)");
    rp.book("$\\eta_{ns}=1+\\frac{1}{1300(e_2+e_a)/h_0}(\\frac{l_c}{h})^2"
           "\\zeta_c$\\\\[9pt]");
    rp.book({"\\indent$=1+\\frac{1}{1300\\times(", F(e2, 9, 1), "+", F(ea, 6, 1), ")/", I(h0, 4),
             "}(\\frac{", I(lc, 7), "}{", I(D, 4), "})^2\\times", F(zeta, 5, 3), "=",
             F(eta_ns, 5, 3), "$\\\\[9pt]"});
    rp.result({" h0/[1300×(e2+ea)]=", F(static_cast<float>(h0), 5, 0), "/[1300×(", basis::Ffit(e2, 9, 2),
               "+", F(ea, 6, 2), ")]=", F(own.k, 7, 5)});
  }

  // emax = Cm eta_ns e2max + ea (Cm eta_ns not below 1); a column that
  // cannot take N at ea carries no end moment.
  const EndEccentricity e2max = largest_end_eccentricity(emax, ea, counted, Cm, eta_ns);
  write_largest_end_eccentricity(rp, "原柱端能承担的最大偏心距", emax, ea, counted, Cm, eta_ns, e2max);
  if (e2max.none()) lines::no_end_moment(rp, "原柱");
  M2max = N * 1000.0f * e2max.taken;
  write_largest_end_moment(rp, "原柱端能承担的最大弯矩$M_{2max}=Ne_{2max}=", N * 1000.0f, e2max);
  return "";
}

void write_largest_end_eccentricity(Report& rp, const char* lead, float emax, float ea, bool counted, float Cm,
                                    float eta_ns, const EndEccentricity& e2max) {
  const int d = e2max.places;
  const std::string em = Ffit(emax, 8 + d, d), a = Ffit(ea, 4 + d, d), found = Ffit(e2max.found, 8 + d, d);
  if (!counted)
    rp.book({lead, "$e_{2max}=e_{max}-e_a=", em, "-", a, "=", found, "mm$\\\\[9pt]"});
  else if (Cm * eta_ns > 1.0f) {
    // (the numbers on a line of their own: with wide ones the line runs off
    // the page)
    rp.book({lead, "$e_{2max}=(e_{max}-e_a)/(C_m\\eta_{ns})$\\\\[9pt]"});
    rp.book({"\\indent$=(", em, "-", a, ")/(", F(Cm, 5, 3), "\\times", F(eta_ns, 5, 3), ")=", found,
             "mm$\\\\[9pt]"});
  }
  else
    // (the product held at 1 as the second-order lines held it: not stated
    // again below 1)
    rp.book({"$C_m\\eta_{ns}=", F(Cm, 5, 3), "\\times", F(eta_ns, 5, 3), "<1$,\\ 取$C_m\\eta_{ns}=1$,\\ ",
             lead, "$e_{2max}=e_{max}-e_a=", em, "-", a, "=", found, "mm$\\\\[9pt]"});
}

EndEccentricity largest_end_eccentricity(float emax, float ea, bool counted, float Cm, float eta_ns) {
  if (counted && Cm * eta_ns > 1.0f) return largest_end_eccentricity(emax, ea, {Cm, eta_ns});
  return largest_end_eccentricity(emax, ea, {});
}

void write_largest_end_moment(Report& rp, const char* lead, float N, const EndEccentricity& e2max,
                              const char* result_lead) {
  const float M2max = N * e2max.taken;
  // (none taken: "0.0"; else to the places the eccentricity line prints it
  // with, or the more the moment, to 0.01 kN m, needs)
  const int d = e2max.none() ? 1 : std::max(e2max.places, places_in_line(e2max.taken, N / 1.0e6f, M2max / 1.0e6f, 2, 1));
  const std::string e = Ffit(e2max.taken, 8 + d, d);
  rp.book({lead, F(N, 12, 1), "\\times", e, "=", Ffit(M2max / 1.0e6f, 9, 2),
           "kN\\bullet m$\\\\[9pt]"});
  if (result_lead)
    rp.result({result_lead, F(N, 12, 1), "×", e, "=", Ffit(M2max / 1.0e6f, 9, 2), "kN·m"});
}

void write_circle_across_names(Report& rp, const char* fc_tex, float fc, const char* A_tex, double A, float fyc,
                               const char* As_tex, double As) {
  rp.book({"垂直于弯矩作用平面按原柱全截面验算:\\ $f_{c0}=", fc_tex, "=", Fstr(fc, 4, 1), "N/mm^2,\\ A_{c0}=", A_tex, "=",
           Ffit(A, 9, 0), "mm^2,\\ f^,_{y0}=", F(fyc, 4, 0), "N/mm^2,\\ A^,_{s0}=", As_tex, "=", Ffit(As, 9, 1),
           "mm^2$\\\\[9pt]"});
  rp.result({" 垂直于弯矩作用平面按原柱全截面验算: Fc0=", Fstr(fc, 4, 1), "N/mm^2, Ac0=", Ffit(A, 9, 0), "mm^2, Fy0=",
             F(fyc, 4, 0), "N/mm^2, As0=", Ffit(As, 9, 1), "mm^2"});
}

}  // namespace qov::basis
