#include "basis/second_order.h"

#include <cmath>
#include <string>

#include "basis/kernel_lines.h"
#include "basis/output_limits.h"
#include "platform/fortran.h"

namespace qov::basis {

using lines::F;
using lines::I;

namespace {

// The book line ei = e0 + ea, and its result-file line.
void plain_eccentricity_line(Report& rp, float e0, float ea, float ei) {
  rp.book({"$e_i=e_0+e_a=", F(e0, 9, 1), "+", F(ea, 9, 1), "=", F(ei, 9, 1), "mm$\\\\[9pt]"});
}

// The first-order eccentricity e0 + ea before the second-order steps (the
// eccentricity form of zeta_c takes it): not yet the design eccentricity
// e_i of GB50010-2010 6.2.17, which the steps state once they end (psi Cm
// eta_ns e0 + ea where the own deflection counts), so it is written as the
// sum, under no name of its own.
void first_order_eccentricity_line(Report& rp, float e0, float ea) {
  rp.book({"$e_0+e_a=", F(e0, 9, 1), "+", F(ea, 9, 1), "=", F(e0 + ea, 9, 1), "mm$\\\\[9pt]"});
}

// ei with the strengthening factor psi of GB50367-2013 5.4.3 (formula
// 5.4.3-1): ei = psi Cm eta_ns e0 + ea, or e0 + ea when psi Cm eta_ns < 1.
// False, with nothing written, when ei leaves its column (F9.1).
bool with_psi(Report& rp, const char* psi, float psi_value, float Cm, float eta_ns, float e0,
              float ea, float& ei) {
  const float I_factor = psi_value * Cm * eta_ns;
  if (I_factor >= 1.0f) {
    ei = I_factor * e0 + ea;
    if (!lines::prints(ei, 9, 1)) return false;
    rp.book({std::string("$e_i=\\psi C_m\\eta_{ns}e_0+e_a="), psi, "\\times", F(Cm, 5, 3),
             "\\times", F(eta_ns, 5, 3), "\\times", F(e0, 9, 1), "+", F(ea, 9, 1), "=", F(ei, 9, 1),
             "mm$\\\\[9pt]"});
    // (and in the result file, whose lines after substitute it)
    rp.result({" ψ=", psi, "; ei=ψ×Cm×ηns×e0+ea=", psi, "×", F(Cm, 5, 3), "×", F(eta_ns, 5, 3), "×", F(e0, 9, 1), "+",
               F(ea, 9, 1), "=", F(ei, 9, 1), "mm"});
  } else {
    ei = e0 + ea;
    rp.book({"$\\psi C_m\\eta_{ns}=", F(I_factor, 6, 3), "<1$\\\\[9pt]"});
    plain_eccentricity_line(rp, e0, ea, ei);
    rp.result({" ψ=", psi, "; ψ×Cm×ηns=", F(I_factor, 6, 3), "<1, ei=e0+ea=", F(e0, 9, 1), "+", F(ea, 9, 1), "=", F(ei, 9, 1),
               "mm"});
  }
  return true;
}

}  // namespace

// The reason GB50010-2010 6.2.3 leaves the own deflection out, for the
// result-file line that says so: the test's numbers where the steps made it
// (Mn/Mm <= 0.9 and lc/i <= 34 - 12 Mn/Mm), the clause where the caller
// decided and wrote its test.
std::string left_out_reason(const SecondOrderMethod& how, float ratio, const SecondOrder& out) {
  if (how.counts >= 0) return "按GB50010-2010第6.2.3条";
  // (an end-moment ratio far below zero, and its limit, in full)
  std::string axial;
  if (out.test.axial >= 0.0f) {
    const bool scaled = out.test.load_factor != 1.0f;
    const std::string force = !scaled                          ? "N"
                              : how.scaled_force_text != nullptr ? how.scaled_force_text
                                                                 : "γRa·N";
    axial = force + (scaled ? "/(γRa×" : "/(") +
            (how.axial_strength_text != nullptr ? how.axial_strength_text : how.strength_text) + "×" +
            how.area_text + ")=" + Ffit(out.test.axial, 6, 3) + "≤0.9, ";
  }
  return "Mn/Mm=" + Ffit(ratio, 6, 3) + "≤0.9, " + axial + "lc/i=" + Ffit(out.slenderness, 6, 2) +
         "≤34-12(Mn/Mm)=" + Ffit(out.limit, 6, 2) + ", ";
}

OwnDeflectionTest own_deflection_test(float ratio, float N, float fc, float A, float lc, float i,
                                      float load_factor) {
  OwnDeflectionTest t;
  t.load_factor = load_factor;
  t.slenderness = lc / i;
  t.limit = 34.0f - 12.0f * ratio;
  t.moments_over = ratio > 0.9f;
  if (N > 0.0f) {
    // (gamma_Ra N over gamma_Ra fc A: the combination's own N/(fc A))
    t.axial = N / (load_factor * fc * A);  // (times 1 exact in static design)
    t.axial_over = t.axial > 0.9f;
  }
  t.counts = t.moments_over || t.axial_over || t.slenderness > t.limit;
  return t;
}

bool write_axial_ratio_test(Report& rp, const AxialRatioNames& names, float N, float fc, float A,
                            const OwnDeflectionTest& t) {
  if (t.axial < 0.0f) return false;
  // (a ratio of any size printed as wide as it needs: the load is the user's)
  // (a force gamma_Ra N: the ratio stated as gamma_Ra N/(gamma_Ra fc A),
  // gamma_Ra as the seismic lines print it)
  const bool scaled = t.load_factor != 1.0f;
  const std::string factor = scaled ? Fw(t.load_factor, 6, 4) : std::string();
  const std::string force = !scaled ? std::string(names.force)
                            : names.scaled_force != nullptr ? std::string(names.scaled_force)
                                                            : std::string("\\gamma_{Ra}") + names.force;
  const std::string force_text = !scaled ? std::string(names.force_text)
                                 : names.scaled_force_text != nullptr ? std::string(names.scaled_force_text)
                                                                      : std::string("γRa·") + names.force_text;
  const std::string head = std::string(t.axial_over ? "但" : "且") + "轴压比$n=\\frac{" + force + "}{" +
                           (scaled ? "\\gamma_{Ra}" : "") +
                           names.strength + names.area + "}=\\frac{" + Ffit(N, 9, 0) + "}{" +
                           (scaled ? factor + "\\times" : "") + Fstr(fc, 4, 1) + "\\times" + Ffit(A, 9, 0) +
                           "}=" + Ffit(t.axial, 6, 3);
  if (t.axial_over) {
    rp.book(head + ">0.9$,\\ 考虑自身挠曲二阶效应\\\\[9pt]");
    rp.result({" 轴压比n=", force_text, "/(", scaled ? "γRa×" : "", names.strength_text,
               "×", names.area_text, ")=", Ffit(N, 9, 0), "/(", scaled ? factor + "×" : "", Fstr(fc, 4, 1), "×",
               Ffit(A, 9, 0), ")=", Ffit(t.axial, 6, 3), ">0.9, 考虑自身挠曲二阶效应"});
  } else {
    rp.book(head + "\\leq 0.9$\\\\[9pt]");
  }
  return t.axial_over;
}

double axial_ratio_limit_force(float fc, double A) { return 0.9 * static_cast<double>(fc) * A; }

RatioCapacity capacity_by_axial_ratio(double without, double with, double limit) {
  if (without <= limit) return RatioCapacity::Without;
  if (with > limit) return RatioCapacity::With;
  return RatioCapacity::Held;
}

void write_capacity_held_at_axial_ratio(Report& rp, const AxialRatioNames& names, double without, double with,
                                        double limit) {
  const std::string w = Ffit(without / 1000.0, 1, 2), c = Ffit(with / 1000.0, 1, 2),
                    l = Ffit(limit / 1000.0, 1, 2);  // (without padding)
  const std::string tex = std::string("0.9") + names.strength + names.area;
  const std::string text = std::string("0.9×") + names.strength_text + "×" + names.area_text;
  rp.book({"不计自身挠曲二阶效应时$N_u=", w, "kN>", tex, "=", l, "kN$,\\ 计入时$N_u=", c, "kN<", tex,
           "$,\\ 轴压比不大于0.9时可不计自身挠曲二阶效应(GB50010-2010第6.2.3条),\\ 取$N_u=", tex, "=", l,
           "kN$\\\\[9pt]"});
  rp.result({" 不计自身挠曲二阶效应时Nu=", w, "kN>", text, "=", l, "kN, 计入时Nu=", c, "kN<", text,
             ", 轴压比不大于0.9时可不计自身挠曲二阶效应(GB50010-2010第6.2.3条), 取Nu=", text, "=", l, "kN"});
}

float additional_eccentricity(float h) {
  const float ea = h / 30.0f;
  return ea < 20.0f ? 20.0f : ea;
}

EndEccentricity largest_end_eccentricity(float emax, float ea, std::initializer_list<float> factors) {
  double eta = 1.0, eta_printed = 1.0;
  for (const float f : factors) eta *= f, eta_printed *= printed(f, 3);
  const int d = places_within((emax - ea) / eta, 1, 0.001);
  const float found = static_cast<float>(printed((printed(emax, d) - printed(ea, d)) / eta_printed, d));
  return {.found = found, .taken = found < 0.0f ? 0.0f : found, .places = d};
}

float zeta_c_of_force(float fc, float b, float h, float N) { return 0.5f * fc * b * h / N; }

float zeta_c_of_eccentricity(float ei, float h0) { return 0.2f + 2.7f * ei / h0; }

float moment_factor(float ratio) { return 0.7f + 0.3f * ratio; }

OwnDeflection own_deflection(float zeta_c, float lc, float h, float h0, float ei,
                             EtaProduct order) {
  const float zeta = zeta_c > 1.0f ? 1.0f : zeta_c;
  const float s = lc / h;
  const float k = h0 / (1300.0f * ei);
  float product = 0.0f;
  switch (order) {
    case EtaProduct::Plain: product = s * s * zeta * h0 / (1300.0f * ei); break;
    case EtaProduct::DepthFirst: product = s * s * h0 * zeta / (1300.0f * ei); break;
    case EtaProduct::FactorFirst: product = k * s * s * zeta; break;
    case EtaProduct::FactorLast: product = s * s * zeta * k; break;
  }
  return {.zeta = zeta, .k = k, .eta_ns = 1.0f + product};
}

SecondOrderSection rectangle_section(int a, int b, int h) {
  return {.h = static_cast<float>(h), .h0 = static_cast<float>(h - a), .i = 0.289f * static_cast<float>(h),
          .A = static_cast<float>(static_cast<long long>(b) * h), .b = static_cast<float>(b)};
}

SecondOrder second_order(const SecondOrderSection& s, const SecondOrderActions& x) {
  SecondOrder o;
  o.ea = additional_eccentricity(s.h);
  o.ei = x.e0 + o.ea;
  o.slenderness = x.lc / s.i;
  o.limit = 34.0f - 12.0f * x.ratio;
  o.Cm_found = moment_factor(x.ratio);
  o.test = own_deflection_test(x.ratio, x.axial_N > 0.0f ? x.axial_N : x.N, x.axial_fc > 0.0f ? x.axial_fc : x.fc,
                               s.A, x.lc, s.i, x.load_factor);
  o.counts = x.counts >= 0 ? x.counts == 1 : o.test.counts;
  if (!o.counts) {
    o.Cm = o.Cm_found;  // as found: the effect does not count
    return o;
  }
  // 6.2.4-2: Cm = 0.7 + 0.3 M1/M2, not below 0.7 (and not above 1).
  o.Cm = o.Cm_found > 1.0f ? 1.0f : o.Cm_found < 0.7f ? 0.7f : o.Cm_found;
  // 6.2.4-4: zeta_c = 0.5 fc A / N, at most 1; without a given force the
  // eccentricity form 0.2 + 2.7 ei/h0 of the former code.
  o.zeta_found = x.N <= 0.0f ? zeta_c_of_eccentricity(o.ei, s.h0)
                 : s.b > 0.0f ? zeta_c_of_force(x.fc, s.b, s.h, x.N)
                              : zeta_c_of_force(x.fc, s.A, x.N);
  o.own = own_deflection(o.zeta_found, x.lc, s.h, s.h0, o.ei, x.order);
  // 6.2.4-1 (with psi of GB50367-2013 5.4.3): M = psi Cm eta_ns M2, not below M2.
  o.factor = x.psi * o.Cm * o.own.eta_ns;
  o.taken = o.factor >= 1.0f ? o.factor : 1.0f;
  o.ei = o.factor >= 1.0f ? o.factor * x.e0 + o.ea : x.e0 + o.ea;
  return o;
}

std::string write_second_order(Report& rp, const SecondOrderMethod& how, const SecondOrderSection& s,
                               const SecondOrderActions& given, int method, SecondOrder& out) {
  // (the strength of the axial-load ratio as the method names it, where the
  // actions give none)
  SecondOrderActions x = given;
  if (x.axial_fc <= 0.0f) x.axial_fc = how.axial_fc;
  if (x.load_factor == 1.0f) x.load_factor = how.load_factor;
  out = second_order(s, x);
  const float e0 = x.e0, ratio = x.ratio, ea = out.ea, i = s.i;
  const long long lc = std::llround(x.lc), h = std::llround(s.h), h0 = std::llround(s.h0);
  float ei = e0 + ea;
  // Values beyond the columns that print them: a load or a column this
  // method does not treat. The stop is written, its text returned.
  if (!lines::prints(e0, 6, 1) || !lines::prints(ei, 9, 1)) return lines::stop_beyond(rp, "偏心距e0=M/N");
  if (how.section != nullptr) {
    rp.book({"二阶效应按", how.section, "计算:\\ $h=", I(h, 5), "mm,\\ h_0=", I(h0, 5), "mm,\\ i=", F(i, 7, 2),
             "mm$\\\\[9pt]"});
    rp.result({" 二阶效应按", how.section, "计算: h=", I(h, 5), "mm, h0=", I(h0, 5), "mm, i=", F(i, 7, 2), "mm"});
  }
  first_order_eccentricity_line(rp, e0, ea);

  // 6.2.3: the own deflection may be left out when Mn/Mm <= 0.9,
  // N/(fc A) <= 0.9 and lc/i <= 34 - 12 Mn/Mm.
  const bool counts = out.counts;
  if (how.counts < 0) {
    if (ratio > 0.9f) {
      rp.book("$M_n/M_m>0.9$,\\ 考虑自身挠曲二阶效应\\\\[9pt]");
    } else {
      // (the factor printed as the value is worked: i = 0.289 h)
      if (how.section == nullptr) rp.book({"$i=0.289h_c=", F(i, 7, 2), "mm$\\\\[9pt]"});
      rp.book("$M_n/M_m \\leq 0.9$\\\\[9pt]");
      const bool strength_of_ratio = how.axial_strength != nullptr;
      const AxialRatioNames names{.force = how.force,
                                  .strength = strength_of_ratio ? how.axial_strength : how.strength,
                                  .area = how.area,
                                  .force_text = how.force_text,
                                  .strength_text = strength_of_ratio ? how.axial_strength_text : how.strength_text,
                                  .area_text = how.area_text,
                                  .scaled_force = how.scaled_force,
                                  .scaled_force_text = how.scaled_force_text};
      const float fc_ratio = x.axial_fc > 0.0f ? x.axial_fc : x.fc;
      // (the ratio of a check at a given eccentricity: at the capacity
      // found with the own deflection left out)
      const float N_ratio = x.axial_N > 0.0f ? x.axial_N : x.N;
      if (x.axial_N > 0.0f) rp.book({"$", how.force, "$为不计自身挠曲二阶效应的承载力\\\\[9pt]"});
      // (an axial ratio above 0.9 decides: the slenderness is not tested)
      if (!write_axial_ratio_test(rp, names, N_ratio, fc_ratio, s.A, out.test)) {
        const float slenderness = out.slenderness, limit = out.limit;
        if (!lines::prints(slenderness, 6, 2)) return lines::stop_beyond(rp, "长细比lc/i");
        const std::string fraction = "$\\frac{l_c}{i}=\\frac{" + I(lc, 7) + "}{" + F(i, 7, 2) +
                                     "}=" + F(slenderness, 6, 2);
        if (!counts) {
          rp.book({"且", fraction, "\\leq 34-12(M_n/M_m)=", F(limit, 6, 2),
                   "$不考虑自身挠曲二阶效应\\\\[9pt]"});
          rp.book("$\\eta_{ns}=1.0$\\\\[9pt]");
        } else {
          rp.book({"但", fraction, ">34-12(M_n/M_m)=", F(limit, 6, 2),
                   "$考虑自身挠曲二阶效应\\\\[9pt]"});
        }
      }
    }
  }

  if (counts) {
    if (!lines::prints(ratio, 6, 3)) return lines::stop_beyond(rp, "弯矩比Mn/Mm");
    rp.result({" Lc=", I(lc, 7), "mm; e0=", F(e0, 10, 2), " mm; Mn/Mm=", F(ratio, 6, 3), "; ea=",
               F(ea, 8, 2), " mm"});

    // 6.2.4-2: Cm = 0.7 + 0.3 M1/M2, not below 0.7 (and not above 1).
    const float cm = out.Cm_found;
    if (cm > 1.0f) {
      rp.book({"$C_m=0.7+0.3\\frac{M_n}{M_m}=0.7+0.3\\times", F(ratio, 6, 3), "=", F(cm, 7, 3),
               ">1$,\\ 取$C_m=1$\\\\[9pt]"});
    } else if (cm < 0.7f) {
      rp.book({"$C_m=0.7+0.3\\frac{M_n}{M_m}=0.7+0.3\\times(", F(ratio, 6, 3), ")=", F(cm, 7, 3),
               "<0.7$,\\ 取$C_m=0.7$\\\\[9pt]"});
    } else {
      rp.book({"$C_m=0.7+0.3\\frac{M_n}{M_m}=0.7+0.3\\times(", F(ratio, 6, 3), ")=", F(out.Cm, 7, 3),
               "$\\\\[9pt]"});
    }
    const float Cm = out.Cm;

    // 6.2.4-4: zeta_c = 0.5 fc A / N, at most 1; without a given force the
    // eccentricity form 0.2 + 2.7 ei/h0 of the former code.
    const float zeta = out.zeta_found;
    std::string plain_line;
    if (x.N > 0.0f) {
      rp.book({"$\\zeta_c=\\frac{0.5", how.strength, how.area, "}{", how.force, "}=\\frac{0.5\\times",
               basis::Fstr(x.fc, 6, 3), "\\times", I(std::llround(s.A), 12), "}{", F(x.N, 12, 0), "}=",
               basis::Ffit(zeta, 10, 3), "$"});
      // (a zeta_c above 1 is taken as 1: its value is printed as wide as it needs)
      const std::string force = "; ζc=0.5×" + std::string(how.strength_text) + "×" + how.area_text + "/" +
                                how.force_text + "=";
      plain_line = " Cm=" + F(Cm, 5, 3) + force + basis::Ffit(zeta, 8, 3);
    } else {
      rp.book({"$\\zeta_c=0.2+2.7\\frac{e_0+e_a}{h_0}=0.2+2.7\\times\\frac{", F(ei, 9, 1), "}{",
               I(h0, 4), "}=", F(zeta, 7, 3), "$"});
      plain_line = " Cm=" + F(Cm, 5, 3) + "; ζc=0.2+2.7×(e0+ea)/h0=" + F(zeta, 9, 3);
    }
    if (zeta > 1.0f) {
      rp.book("$>1.0$,\\ 取$\\zeta_c=1.0$\\\\[9pt]");
      rp.result({plain_line, "; 取ζc=1.0"});
    } else {
      rp.book("\\\\[9pt]");
      rp.result(plain_line);
    }

    const float eta_ns = out.own.eta_ns;
    if (!lines::prints(eta_ns, 5, 3))
      return lines::stop_beyond(rp, "偏心距增大系数ηns", R"(偏心距增大系数$\eta_{ns}$)");
    // (M2/N of 6.2.4-3 is e0, stated before under that name)
    rp.book({"$\\eta_{ns}=1+\\frac{1}{1300(e_0+e_a)/h_0}(\\frac{l_c}{", how.depth, "})^2"
             "\\zeta_c$\\\\[9pt]"});
    rp.book({"\\indent$=1+\\frac{1}{1300\\times(", F(e0, 9, 1), "+", F(ea, 6, 1), ")/", I(h0, 4),
             "}(\\frac{", I(lc, 7), "}{", I(h, 4), "})^2\\times",
             // (zeta_c to the places eta_ns needs: a slender column's
             // (lc/h)^2 h0/(1300 (e0 + ea)) a unit of it)
             Fline(out.own.zeta, 5, 3,
                   static_cast<float>(lc) / h * static_cast<float>(lc) / h * h0 / (1300.0f * (e0 + ea)), eta_ns, 3),
             "=", F(eta_ns, 5, 3), "$\\\\[9pt]"});
    rp.result({" h0/[1300×(e0+ea)]=", F(static_cast<float>(h0), 5, 0), "/[1300×(", F(e0, 9, 2),
               "+", F(ea, 6, 2), ")]=", F(out.own.k, 7, 5)});
    // (eta_ns stated in the result file too: its lines substitute it)
    rp.result({" ηns=", F(eta_ns, 5, 3)});
  }

  const float Cm = out.Cm, eta_ns = out.own.eta_ns;
  switch (method) {
    case 0: {
      // 6.2.4-1: M = Cm eta_ns M2, taken as M2 when Cm eta_ns < 1.
      const float J = Cm * eta_ns;
      if (counts && J >= 1.0f) {
        ei = out.ei;
        if (!lines::prints(ei, 7, 1)) return lines::stop_beyond(rp, "偏心距ei");
        rp.book({"$e_i=C_m\\eta_{ns}e_0+e_a=", F(Cm, 5, 3), "\\times", F(eta_ns, 5, 3), "\\times",
                 F(e0, 6, 1), "+", F(ea, 6, 1), "=", F(ei, 7, 1), "mm$\\\\[9pt]"});
        rp.result({" ei=Cm×ηns×e0+ea=", F(Cm, 5, 3), "×", F(eta_ns, 5, 3), "×", F(e0, 6, 1),
                   "+", F(ea, 6, 1), "=", F(ei, 7, 1), "mm"});
      } else {
        ei = e0 + ea;
        if (counts) {
          // M = Cm eta_ns M2 is not taken below M2.
          rp.book({"$C_m\\eta_{ns}=", F(Cm, 5, 3), "\\times", F(eta_ns, 5, 3), "=", F(J, 6, 3),
                   "<1$,\\ 取$C_m\\eta_{ns}=1.0$,\\ $e_i=e_0+e_a=", F(e0, 9, 1), "+", F(ea, 9, 1), "=",
                   F(ei, 9, 1), "mm$\\\\[9pt]"});
          rp.result({" Cm×ηns=", F(Cm, 5, 3), "×", F(eta_ns, 5, 3), "=", F(J, 6, 3), "<1, 取Cm×ηns=1.0, ei=e0+ea=",
                     F(e0, 9, 1), "+", F(ea, 9, 1), "=", F(ei, 9, 1), "mm"});
        } else {
          // 6.2.3 left the own deflection out: no Cm or eta_ns is worked,
          // and the lines give the test's reason.
          rp.book({"不考虑自身挠曲二阶效应,\\ $e_i=e_0+e_a=", F(e0, 9, 1), "+", F(ea, 9, 1), "=", F(ei, 9, 1),
                   "mm$\\\\[9pt]"});
          rp.result({" ", left_out_reason(how, ratio, out), "不考虑自身挠曲二阶效应, e0=", F(e0, 9, 1), "mm, ea=",
                     F(ea, 6, 1), "mm, ei=e0+ea=", F(e0, 9, 1), "+",
                     F(ea, 9, 1), "=", F(ei, 9, 1), "mm"});
        }
      }
      break;
    }
    case 1:
      if (counts) {
        rp.book("采用围套对称形式加固,\\ 据GB50367-2013第5.4.3条取修正系数$\\psi=1.2$\\\\[9pt]");
        if (!with_psi(rp, "1.2", 1.2f, Cm, eta_ns, e0, ea, ei)) return lines::stop_beyond(rp, "偏心距ei");
      } else {
        ei = e0 + ea;
        plain_eccentricity_line(rp, e0, ea, ei);
        rp.result({" e0=", F(e0, 9, 1), "mm; ea=", F(ea, 6, 1), "mm; ei=e0+ea=", F(e0, 9, 1), "+", F(ea, 9, 1), "=", F(ei, 9, 1), "mm"});
      }
      break;
    case 2:
      if (!how.asymmetric_psi) break;  // Cm and eta_ns only
      if (counts) {
        rp.book("采用非对称形式加固,\\ 据GB50367-2013第5.4.3条取修正系数$\\psi=1.3$\\\\[9pt]");
        if (!with_psi(rp, "1.3", 1.3f, Cm, eta_ns, e0, ea, ei)) return lines::stop_beyond(rp, "偏心距ei");
      } else {
        ei = e0 + ea;
        plain_eccentricity_line(rp, e0, ea, ei);
        // (6.2.3 left the own deflection out: no Cm or eta_ns is worked)
        rp.result({" ", left_out_reason(how, ratio, out), "不考虑自身挠曲二阶效应, e0=", F(e0, 12, 1), "mm, ea=",
                   F(ea, 6, 1), "mm, ei=e0+ea=", F(e0, 12, 1), "+",
                   F(ea, 6, 1), "=", F(ei, 12, 1), "mm"});
      }
      break;
    default:
      break;  // ei = e0 + ea
  }
  out.ei = ei;
  return "";
}

std::string ISDEFL(Report& rp, const SecondOrderMethod& how, const int& a, const int& b, const int& h,
                   const int& lc, const int& method, const float& fc, const float& e0, const float& ratio,
                   const float& N, float& Cm, float& ei, float& eta_ns) {
  const float psi = method == 1 ? 1.2f : method == 2 && how.asymmetric_psi ? 1.3f : 1.0f;
  const SecondOrderActions x{.N = N * 1000.0f, .e0 = e0, .ratio = ratio, .fc = fc,
                             .load_factor = how.load_factor, .lc = static_cast<float>(lc), .psi = psi,
                             .counts = how.counts, .order = how.order};
  SecondOrder out;
  std::string stop = write_second_order(rp, how, rectangle_section(a, b, h), x, method, out);
  Cm = out.Cm;
  eta_ns = out.own.eta_ns;
  ei = out.ei;
  return stop;
}

}  // namespace qov::basis
