#include "methods/prestress/deltap.h"

#include <cmath>

namespace qov::prestress {

namespace {

// ---- two struts or none: the horizontal part l2 --------------------------------

// Delta_1p = -omega_2 ep / EcI0 (m) with its book line; the result-file line
// stands before or after it as the caller's routine writes it.
float free_term(Report& rp, float w2, float ep, float EcI0, bool result_first) {
  const float d1p = -w2 * (ep / 1000.0f) / EcI0;
  const std::string r = line({" △1p=-ω2×ep/(Ec×In)=", F(d1p * 1.0e3f, 17, 4), "×10^-3m"});
  if (result_first) rp.result(r);
  rp.book({R"($\Delta_{1p}=\frac{-\omega_2e_p}{E_cI_n}=\frac{-)", F(w2, 12, 1), R"(\times)",
           F(ep / 1000.0f, 6, 3), "}{", F(EcI0, 12, 1), "}=", F(d1p * 1.0e3f, 17, 4),
           R"(\times10^{-3}m$\\[9pt])"});
  if (!result_first) rp.result(r);
  return d1p;
}

// delta_11 over l2 (10^-6 m/kN): bending of the beam under the constant unit
// moment ep, shortening of the beam, stretching of the tie.
float flexibility(Report& rp, int l2, float A0, float Ap, float Ec, float EcI0, float Ep,
                  float ep) {
  const float L2 = static_cast<float>(l2);
  const float t1 = (ep / 1000.0f) * ep * L2 / EcI0;
  const float t2 = L2 / (Ec * A0);
  const float t3 = L2 * 1000.0f / (Ep * Ap / 1000.0f);
  const float d11 = t1 + t2 + t3;
  rp.book(R"($\delta_{11}=\frac{e^2_pl_2}{E_cI_n}+\frac{l_2}{E_cA_n}+\frac{l_2}{E_pA_p}$\\[9pt])");
  rp.book({R"($=\frac{)", F(ep / 1000.0f, 6, 3), R"(^2\times)", F(L2 / 1000.0f, 5, 2), "}{",
           F(EcI0, 12, 1), R"(}+\frac{)", F(L2 / 1000.0f, 5, 2), "}{", F(Ec, 12, 0),
           R"(\times10^3\times)", F(A0, 9, 6), R"(}+\frac{)", F(L2 / 1000.0f, 5, 2), "}{",
           F(Ep, 12, 0), R"(\times10^3\times)", F(Ap / 1.0e6f, 9, 6), R"(}$\\[9pt])"});
  rp.book({"$=(", F(t1, 9, 4), "+", F(t2, 9, 4), "+", F(t3, 9, 4), R"()\times10^{-6}=)",
           F(d11, 9, 4), R"(\times10^{-6}m/kN$\\[9pt])"});
  return d11;
}

// dN = -Delta_1p / delta_11 (kN), its book line with the symbol `N`.
float increment(Report& rp, const char* symbol, float d1p, float d11) {
  const float dN = -d1p / (d11 * 1.0e-6f);
  rp.book({R"($\Delta )", symbol, R"(=\frac{-\Delta_{1p}}{\delta_{11}}=\frac{-()",
           F(d1p * 1.0e3f, 7, 3), R"(\times10^{-3})}{)", F(d11, 12, 6), R"(\times10^{-6}}=)",
           F(dN, 9, 4), R"(kN$\\[9pt])"});
  return dN;
}

// ---- one strut at mid-span: the whole span, projected by cos(alpha) ----------

float free_term_1(Report& rp, float w2, float ep, float EcI0, float alpha) {
  const float d1p = -w2 * (ep / 1000.0f) * std::cos(alpha) / EcI0;
  rp.book({R"(自由项\ $\Delta_{1p}=\frac{-\omega_2e_p}{E_cI_n}cos\alpha=\frac{-)", F(w2, 9, 2),
           R"(\times)", F(ep / 1000.0f, 6, 3), "}{", F(EcI0, 12, 1), "}cos(", F(alpha, 6, 3),
           ")=", F(d1p * 1.0e3f, 17, 4), R"(\times10^{-3}m$\\[9pt])"});
  return d1p;
}

// The unit moment rises linearly from the ends to ep at mid-span, so the
// bending term is the integral of a triangle squared, ep^2 l / 3.
float flexibility_1(Report& rp, int l0, float alpha, float A0, float Ap, float Ec, float EcI0,
                    float Ep, float ep) {
  const float L0 = static_cast<float>(l0), l = L0 / 1000.0f;
  const float c2 = std::cos(alpha) * std::cos(alpha);
  const float t1 = (ep / 1000.0f) * ep * L0 / (3.0f * EcI0);
  const float t2 = L0 / (Ec * A0);
  const float t3 = L0 * 1000.0f / (Ep * Ap / 1000.0f);
  const float d11 = (t1 + t2 + t3) * c2;
  rp.book(R"($\delta_{11}=\frac{e^2_plcos^2\alpha}{3E_cI_n}+\frac{lcos^2\alpha}{E_cA_n}+\frac{lcos^2\alpha}{E_pA_p}$\\[9pt])");
  rp.book({R"($=\frac{)", F(ep / 1000.0f, 6, 3), R"(^2\times)", F(l, 5, 2), "cos^2(",
           F(alpha, 6, 3), R"()}{3\times)", F(EcI0, 12, 1), R"(}+\frac{)", F(l, 5, 2), "cos^2(",
           F(alpha, 6, 3), ")}{", F(Ec, 12, 0), R"(\times10^3\times)", F(A0, 9, 6),
           R"(}+\frac{)", F(l, 5, 2), "cos^2(", F(alpha, 6, 3), ")}{", F(Ep, 12, 0),
           R"(\times10^3\times)", F(Ap / 1.0e6f, 9, 6), R"(}$\\[9pt])"});
  rp.book({"$=(", F(t1 * c2, 9, 4), "+", F(t2 * c2, 9, 4), "+", F(t3 * c2, 9, 4),
           R"()\times10^{-6}=)", F(d11, 9, 4), R"(\times10^{-6}m/kN$\\[9pt])"});
  return d11;
}

}  // namespace

void DELTAP(Report& rp, const int& KS, const int& l1, const int& l2, const int& l0,
            const float& A0, const float& Ap, const float& Ec, const float& EcI0, const float& Ep,
            const float& ep, const float& /*dq*/, const float& dP, float& dNp) {
  const float l = static_cast<float>(l0) / 1000.0f, l1m = static_cast<float>(l1) / 1000.0f;
  if (KS == 2) rp.book(R"(忽略不计预应力筋倾斜段对面积的贡献\\[5pt])");
  // The moment of a mid-span load is dP x / 2; its area between the struts
  // at l1 from the supports is dP (l^2 - 4 l1^2) / 8.
  float w2 = 0.0f;
  if (l1 > 0) {
    w2 = dP * (l * l - 4.0f * l1m * l1m) / 8.0f;
    rp.result({" ω2=△P(l^2-4l1^2)/8=", F(dP, 7, 2), "×(", F(l, 6, 2), "^2-4×", F(l1m, 6, 2),
               "^2)/8=", F(w2, 8, 2), "kN·m^2"});
    rp.book({R"($\omega_2=\Delta P(l^2-4l^2_1)/8=)", F(dP, 7, 2), R"(\times()", F(l, 6, 2),
             R"(^2-4\times)", F(l1m, 6, 2), "^2)/8=", F(w2, 8, 2), R"(kN\bullet m^2$\\[5pt])"});
  } else {
    w2 = dP * l * l / 8.0f;
    rp.result({" ω2=△Pl^2/8=", F(dP, 7, 2), "×", F(l, 6, 2), "^2/8=", F(w2, 8, 2), "kN·m^2"});
    rp.book({R"($\omega_2=\Delta Pl^2/8=)", F(dP, 7, 2), R"(\times)", F(l, 6, 2), "^2/8=",
             F(w2, 8, 2), R"(kN\bullet m^2$\\[5pt])"});
  }
  const float d1p = free_term(rp, w2, ep, EcI0, true);
  const float d11 = flexibility(rp, l2, A0, Ap, Ec, EcI0, Ep, ep);
  rp.result({" δ11=ep^2×L2/(Ec×In)+L2/(Ec×An)+L2/(Ep×Ap)=", F(d11, 9, 4), "×10^-6m/kN"});
  dNp = increment(rp, "N_p", d1p, d11);
  rp.result({" △Np={-△1p}/{δ11}=", F(dNp, 9, 4), "kN"});
}

void DELTAQ(Report& rp, const int& KS, const int& l1, const int& l2, const int& l0,
            const float& A0, const float& Ap, const float& Ec, const float& EcI0, const float& Ep,
            const float& ep, const float& dq, const float& /*dP*/, float& dNq) {
  const float l = static_cast<float>(l0) / 1000.0f, l1m = static_cast<float>(l1) / 1000.0f;
  float w2 = 0.0f;
  if (KS == 2) {
    // The parabola's area less the two end parts under the inclined tie.
    rp.book(R"(忽略不计预应力筋倾斜段对面积的贡献\\[5pt])");
    rp.book(R"($\omega_2=\Delta q[l^3/12-l_1^2(l/2-l_1/3)]$\\[5pt])");
    w2 = dq * (l * l * l / 12.0f - l1m * l1m * (l / 2.0f - l1m / 3.0f));
    rp.book({"$=", F(dq, 7, 2), R"(\times[)", F(l, 6, 2), "^3/12-", F(l1m, 6, 2), R"(^2\times()",
             F(l, 6, 2), "/2-", F(l1m, 6, 2), "/3)]=", F(w2, 9, 2), R"(kN\bullet m^2$\\[5pt])"});
    rp.result({" ω2=△q[l^3/12-l1^2(l/2-l1/3)]=", F(w2, 9, 2), "kN·m^2"});
  } else {
    w2 = dq * l * l * l / 12.0f;
    rp.book({R"($\omega_2=\Delta ql^3/12=)", F(dq, 7, 2), R"(\times)", F(l, 6, 2), "^3/12=",
             F(w2, 9, 2), R"(kN\bullet m^2$\\[5pt])"});
    rp.result({" ω2=△q×l^3/12=", F(w2, 9, 2), "kN·m^2"});
  }
  const float d1p = free_term(rp, w2, ep, EcI0, false);
  const float d11 = flexibility(rp, l2, A0, Ap, Ec, EcI0, Ep, ep);
  rp.result({" δ11=ep^2×l2/(Ec×In)+l2/(Ec×An)+l2/(Ep×Ap)=", F(d11, 9, 4), "×10^-6m/kN"});
  dNq = increment(rp, "N_q", d1p, d11);
  rp.result({" △Nq={-△1p}/δ11=", F(dNq, 9, 4), "kN"});
}

void DELTAP1(Report& rp, const int& l0, const float& alpha, const float& A0, const float& Ap,
             const float& Ec, const float& EcI0, const float& Ep, const float& ep,
             const float& /*dq*/, const float& dP, float& dNp) {
  const float l = static_cast<float>(l0) / 1000.0f;
  rp.book(R"(后加跨中集中荷载引起的自由项（弯矩图）面积\\[5pt])");
  // The load's triangle weighted by the unit triangle, per unit of ep.
  const float w2 = dP * l * l / 12.0f;
  rp.book({R"($\omega_2=\Delta Pl^2/12=)", F(dP, 7, 2), R"(\times)", F(l, 6, 2), "^2/12=",
           F(w2, 8, 2), R"(kN\bullet m^2$\\[5pt])"});
  const float d1p = free_term_1(rp, w2, ep, EcI0, alpha);
  const float d11 = flexibility_1(rp, l0, alpha, A0, Ap, Ec, EcI0, Ep, ep);
  dNp = increment(rp, "N_p", d1p, d11);
}

void DELTAQ1(Report& rp, const int& l0, const float& alpha, const float& A0, const float& Ap,
             const float& Ec, const float& EcI0, const float& Ep, const float& ep,
             const float& dq, const float& /*dP*/, float& dNq) {
  const float l = static_cast<float>(l0) / 1000.0f;
  rp.book(R"(后加均布荷载引起的自由项（弯矩图）面积\\[5pt])");
  // The load's parabola weighted by the unit triangle, per unit of ep.
  const float w2 = 5.0f * dq * l * l * l / 96.0f;
  rp.book({R"($\omega_2=5\Delta ql^3/96=5\times)", F(dq, 7, 2), R"(\times)", F(l, 9, 2),
           "^3/96=", F(w2, 9, 2), R"(kN\bullet m^2$\\[5pt])"});
  const float d1p = free_term_1(rp, w2, ep, EcI0, alpha);
  rp.book(R"(预应力筋为跨中单支点，主变位系数为：\\[5pt])");
  const float d11 = flexibility_1(rp, l0, alpha, A0, Ap, Ec, EcI0, Ep, ep);
  dNq = increment(rp, "N_q", d1p, d11);
}

}  // namespace qov::prestress
