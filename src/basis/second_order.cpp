#include "basis/second_order.h"

#include <string>

#include "basis/kernel_lines.h"

namespace qov::basis {

using lines::F;
using lines::I;

namespace {

// The book line ei = e0 + ea, and its result-file line.
void plain_eccentricity_line(Report& rp, float e0, float ea, float ei) {
  rp.book({"$e_i=e_0+e_a=", F(e0, 9, 1), "+", F(ea, 9, 1), "=", F(ei, 9, 1), "mm$\\\\[9pt]"});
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
  } else {
    ei = e0 + ea;
    rp.book({"$\\psi C_m\\eta_{ns}=", F(I_factor, 6, 3), "<1$\\\\[9pt]"});
    plain_eccentricity_line(rp, e0, ea, ei);
  }
  return true;
}

}  // namespace

float additional_eccentricity(float h) {
  const float ea = h / 30.0f;
  return ea < 20.0f ? 20.0f : ea;
}

EndEccentricity largest_end_eccentricity(float emax, float ea, float eta) {
  const float found = (emax - ea) / eta;
  return {.found = found, .taken = found < 0.0f ? 0.0f : found};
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

std::string ISDEFL(Report& rp, const SecondOrderMethod& how, const int& a, const int& b, const int& h,
                   const int& lc, const int& method, const float& fc, const float& e0, const float& ratio,
                   const float& N, float& Cm, float& ei, float& eta_ns) {
  const int h0 = h - a;
  const float i = 0.289f * static_cast<float>(h);  // radius of gyration of the rectangle
  const float ea = additional_eccentricity(static_cast<float>(h));
  ei = e0 + ea;
  // Values beyond the columns that print them: a load or a column this
  // method does not treat. The stop is written, its text returned.
  if (!lines::prints(e0, 6, 1) || !lines::prints(ei, 9, 1)) return lines::stop_beyond(rp, "偏心距e0=M/N");
  plain_eccentricity_line(rp, e0, ea, ei);

  // 6.2.3: the own deflection may be left out when Mn/Mm <= 0.9 and
  // lc/i <= 34 - 12 Mn/Mm (the axial ratio is not tested here).
  bool counts = true;
  if (ratio > 0.9f) {
    rp.book("$M_n/M_m>0.9$,\\ 考虑自身挠曲二阶效应\\\\[9pt]");
  } else {
    rp.book({"$i=0.29h_c=", F(i, 7, 2), "mm$\\\\[9pt]"});
    rp.book("$M_n/M_m \\leq 0.9$\\\\[9pt]");
    const float slenderness = static_cast<float>(lc) / i;
    const float limit = 34.0f - 12.0f * ratio;
    if (!lines::prints(slenderness, 6, 2)) return lines::stop_beyond(rp, "长细比lc/i");
    const std::string fraction = "$\\frac{l_c}{i}=\\frac{" + I(lc, 7) + "}{" + F(i, 7, 2) +
                                 "}=" + F(slenderness, 6, 2);
    if (slenderness <= limit) {
      rp.book({"且", fraction, "\\leq 34-12(M_n/M_m)=", F(limit, 6, 2),
               "$不考虑自身挠曲二阶效应\\\\[9pt]"});
      eta_ns = 1.0f;
      Cm = moment_factor(ratio);  // returned as it is, not held to 0.7
      rp.book("$\\eta_{ns}=1.0$\\\\[9pt]");
      counts = false;
    } else {
      rp.book({"但", fraction, ">34-12(M_n/M_m)=", F(limit, 6, 2),
               "$考虑自身挠曲二阶效应\\\\[9pt]"});
    }
  }

  if (counts) {
    if (!lines::prints(ratio, 6, 3)) return lines::stop_beyond(rp, "弯矩比Mn/Mm");
    rp.result({" Lc=", I(lc, 7), "mm; e0=", F(e0, 10, 2), " mm; Mn/Mm=", F(ratio, 6, 3), "; ea=",
               F(ea, 8, 2), " mm"});

    // 6.2.4-2: Cm = 0.7 + 0.3 M1/M2, not below 0.7 (and not above 1).
    const float cm = moment_factor(ratio);
    if (cm > 1.0f) {
      rp.book({"$C_m=0.7+0.3\\frac{M_n}{M_m}=0.7+0.3\\times", F(ratio, 6, 3), "=", F(cm, 7, 3),
               ">1$,\\ 取$C_m=1$\\\\[9pt]"});
      Cm = 1.0f;
    } else if (cm < 0.7f) {
      rp.book({"$C_m=0.7+0.3\\frac{M_n}{M_m}=0.7+0.3\\times(", F(ratio, 6, 3), ")=", F(cm, 7, 3),
               "<0.7$,\\ 取$C_m=0.7$\\\\[9pt]"});
      Cm = 0.7f;
    } else {
      Cm = cm;
      rp.book({"$C_m=0.7+0.3\\frac{M_n}{M_m}=0.7+0.3\\times(", F(ratio, 6, 3), ")=", F(Cm, 7, 3),
               "$\\\\[9pt]"});
    }

    // 6.2.4-4: zeta_c = 0.5 fc A / N, at most 1; without a given force the
    // eccentricity form 0.2 + 2.7 ei/h0 of the former code.
    float zeta;
    std::string capped_line, plain_line;
    if (N > 0.0f) {
      zeta = zeta_c_of_force(fc, static_cast<float>(b), static_cast<float>(h), N * 1000.0f);
      rp.book({std::string("$\\zeta_c=\\frac{0.5f_cA_c}{"), how.force, "}=\\frac{0.5\\times",
               F(fc, 6, 3), "\\times", I(static_cast<long long>(b) * h, 12), "}{",
               F(N * 1000.0f, 12, 0), "}=", basis::Ffit(zeta, 10, 3), "$"});
      // (a zeta_c above 1 is taken as 1: its value is printed as wide as it needs)
      plain_line = " Cm=" + F(Cm, 5, 3) + "; ζc=0.5×Fc×Ac/N=" + basis::Ffit(zeta, 8, 3);
    } else {
      zeta = zeta_c_of_eccentricity(ei, static_cast<float>(h0));
      rp.book({"$\\zeta_c=0.2+2.7\\frac{e_i}{h_0}=0.2+2.7\\times\\frac{", F(ei, 9, 1), "}{",
               I(h0, 4), "}=", F(zeta, 7, 3), "$"});
      plain_line = " Cm=" + F(Cm, 5, 3) + "; ζc=0.2+2.7×(e0+ea)/h0=" + F(zeta, 9, 3);
    }
    const OwnDeflection own = own_deflection(zeta, static_cast<float>(lc), static_cast<float>(h),
                                             static_cast<float>(h0), ei);
    if (zeta > 1.0f) {
      rp.book("$>1.0$,\\ 取$\\zeta_c=1.0$\\\\[9pt]");
      rp.result({plain_line, "; 取ζc=1.0"});
      zeta = own.zeta;
    } else {
      rp.book("\\\\[9pt]");
      rp.result(plain_line);
    }

    eta_ns = own.eta_ns;
    if (!lines::prints(eta_ns, 5, 3))
      return lines::stop_beyond(rp, "偏心距增大系数ηns", R"(偏心距增大系数$\eta_{ns}$)");
    rp.book("$\\eta_{ns}=1+\\frac{1}{1300(M_m/N+e_a)/h_0}(\\frac{l_c}{h})^2"
           "\\zeta_c$\\\\[9pt]");
    rp.book({"\\indent$=1+\\frac{1}{1300\\times(", F(e0, 9, 1), "+", F(ea, 6, 1), ")/", I(h0, 4),
             "}(\\frac{", I(lc, 7), "}{", I(h, 4), "})^2\\times", F(zeta, 5, 3), "=",
             F(eta_ns, 5, 3), "$\\\\[9pt]"});
    rp.result({" h0/[1300×(e0+ea)]=", F(static_cast<float>(h0), 5, 0), "/[1300×(", F(e0, 9, 2),
               "+", F(ea, 6, 2), ")]=", F(own.k, 7, 5)});
  }

  switch (method) {
    case 0: {
      // 6.2.4-1: M = Cm eta_ns M2, taken as M2 when Cm eta_ns < 1.
      const float J = Cm * eta_ns;
      if (J >= 1.0f) {
        ei = J * e0 + ea;
        if (!lines::prints(ei, 7, 1)) return lines::stop_beyond(rp, "偏心距ei");
        rp.book({"$e_i=C_m\\eta_{ns}e_0+e_a=", F(Cm, 5, 3), "\\times", F(eta_ns, 5, 3), "\\times",
                 F(e0, 6, 1), "+", F(ea, 6, 1), "=", F(ei, 7, 1), "mm$\\\\[9pt]"});
        rp.result({" ei=Cm×ηns×e0+ea=", F(Cm, 5, 3), "×", F(eta_ns, 5, 3), "×", F(e0, 6, 1),
                   "+", F(ea, 6, 1), "=", F(ei, 7, 1), "mm"});
      } else {
        ei = e0 + ea;
        rp.book({"$C_m\\eta_{ns}<1$,\\ 不考虑自身挠曲二阶效应,\\ $e_i=e_0+e_a=", F(e0, 9, 1), "+",
                 F(ea, 9, 1), "=", F(ei, 9, 1), "mm$\\\\[9pt]"});
        rp.result({" Cmηns<1, 不考虑自身挠曲二阶效应, ei=e0+ea=", F(e0, 9, 1), "+", F(ea, 9, 1),
                   "=", F(ei, 9, 1), "mm"});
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
        rp.result({" ei=e0+ea=", F(e0, 9, 1), "+", F(ea, 9, 1), "=", F(ei, 9, 1), "mm"});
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
        rp.result({" Cm×ηns<1, 取1, 不考虑自身挠曲二阶效应, ei=e0+ea=", F(e0, 12, 1), "+",
                   F(ea, 6, 1), "=", F(ei, 12, 1), "mm"});
      }
      break;
    default:
      break;  // ei = e0 + ea
  }
  return "";
}

}  // namespace qov::basis
