// Shear capacity of existing circular columns: static (GB50010-2010 6.3.12),
// seismic (11.4.6, 11.4.7) and the appraisal of A- and B-class buildings
// (GB50023-2009), on the equivalent rectangle b = 1.76 r, h0 = 1.6 r.
#include "methods/enlargement/calcvuc.h"

#include <string>

#include "basis/bars.h"
#include "basis/bmvb0.h"
#include "basis/kernel_lines.h"
#include "basis/output_limits.h"
#include "basis/shear_limits.h"
#include "basis/shear_limit_lines.h"

namespace qov::enlargement {

using basis::lines::F;
using basis::lines::I;

namespace {

enum class Case { Static, Seismic, Appraisal };

void circular_shear(Report& rp, Case k, int D, float b, float h0, int d, int s, int n, int Hn,
                    float bc, float lambda, float fc, float ft, float fyv, float N, float gamma,
                    float& V1, float& Vcal) {
  if (b <= 0.0f || (n > 0 && s <= 0)) {
    if (b <= 0.0f) basis::lines::fault_width(rp, static_cast<int>(b));
    else basis::lines::fault_spacing(rp, s);
    V1 = 0.0f;
    Vcal = 0.0f;
    return;
  }
  const float fD = static_cast<float>(D);
  const float A = fD * 0.7854f * fD;
  const float Asv = static_cast<float>(n) * basis::FASGJ(rp, d);
  const std::string g = F(gamma, 6, 4);

  // 1. Section area.
  rp.book({R"($A=\pi D_1^2/4=3.1416\times)", I(D, 4), R"(\times)", I(D, 4), "/4=", basis::Ffit(A, 9, 0),
           R"(mm^2$\\[9pt])"});

  // 2. Section limit.
  if (k == Case::Static) {
    rp.result(" 1、计算静载下柱斜截面受剪尺寸限制条件");
    rp.book(R"(1、计算静载下柱斜截面受剪尺寸限制条件\\[9pt])");
    V1 = basis::static_shear_limit(bc, fc, b, h0, 0.0f);  // the 0.25 band printed
    basis::lines::write_column_limit(rp,
                                     {" [V1]=0.25βc×fc×b×h10=", R"($[V_1]=0.25\beta_cf_cbh_{10}=)", "0.25",
                                      F(b, 6, 1), F(h0, 6, 1), F(b, 6, 1), F(h0, 6, 1), "", "", 12},
                                     bc, fc, V1);
    rp.status(" [Vy]=" + basis::Ffit(V1 / 1000.0f, 12, 1) + " kN");
  } else {
    rp.result(" 1、计算地震下柱斜截面受剪尺寸限制条件");
    rp.book(R"(1、计算地震下柱斜截面受剪尺寸限制条件\\[9pt])");
    // The ratio of this column, Hn/(2 h0), as the caller found it.
    rp.book({R"($\lambda=\frac{H_n}{2h_{10}}=\frac{)", I(Hn, 6), R"(}{2\times)", F(h0, 6, 1), "}=",
             basis::Ffit(lambda, 6, 2), R"($\\[9pt])"});
    // GB50010-2010 11.4.6 (C class) and GB50023-2009 (A and B class): 0.20
    // above lambda 2, 0.15 for a short column.
    const float sc = basis::seismic_column_limit_coefficient(lambda);
    if (k == Case::Seismic) {
      V1 = basis::seismic_shear_limit(sc, bc, fc, b, h0, 0.85f);
      basis::lines::write_column_limit(
          rp,
          {" [V1]=" + F(sc, 4, 2) + "βc×fc×b×h10/γRE=", "$[V_{1E}]=" + F(sc, 4, 2) + R"(\beta_cf_cbh_{10}/\gamma_{RE}=)", F(sc, 4, 2),
           F(b, 6, 1), F(h0, 6, 1), F(b, 6, 1), F(h0, 6, 1), "0.85", "0.85", 9},
          bc, fc, V1);
      rp.status(" 截面限制条件! [Vy]=" + basis::Ffit(V1 / 1000.0f, 9, 1) + " kN");
    } else {
      V1 = basis::seismic_shear_limit(sc, bc, fc, b, h0, gamma);
      basis::lines::write_appraisal_column_limit(rp, lambda, sc, bc, fc, b, h0, gamma, V1,
                                                 {R"($[V_{1E}]=0.2\beta_cf_cbh_{10}/\gamma_{Ra}=)",
                                                  R"($[V_{1E}]=0.15\beta_cf_cbh_{10}/\gamma_{Ra}=)", F(b, 6, 1),
                                                  F(h0, 6, 1)});
    }
  }

  // 3. Capacity.
  if (k == Case::Static) {
    rp.result(" 2、计算受剪承载力");
    rp.book(R"(2、计算受剪承载力\\[9pt])");
    rp.result({" N/(FcA)=", F(N / (fc * A), 6, 3), "; Ft×b×h0y=", F(ft * b * h0, 15, 1)});
    rp.result({" 柱净高Hn＝", I(Hn, 6), "mm; λy＝0.5Hn/h0=", basis::Ffit(lambda, 7, 2)});
  } else {
    rp.result(" 2、确定加固前柱的受剪承载力");
    rp.book(R"(2、确定加固前柱的受剪承载力\\[9pt])");
  }

  // 4. Shear-span ratio held to the kernel's range (1.4 .. 3 in the
  // appraisal, 1 .. 3 otherwise).
  const std::string head = R"($\lambda_1=\frac{H_n}{2h_{10}}=\frac{)" + I(Hn, 6) + R"(}{2\times)" +
                           F(h0, 6, 1) + "}=" + basis::Ffit(lambda, 6, 2);
  const float low = k == Case::Appraisal ? 1.4f : 1.0f;
  float lam = lambda;
  if (lambda > 3.0f) {
    lam = 3.0f;
    rp.book({head, R"(>3$,\ 取$\lambda_1=3$\\[9pt])"});
  } else if (lambda < low) {
    lam = low;
    rp.book({head, k == Case::Appraisal ? R"(<1.4$,\ 取$\lambda_1=1.4$\\[9pt])"
                                        : R"(<1$,\ 取$\lambda_1=1$\\[9pt])"});
  } else {
    rp.book({head, R"($\\[9pt])"});
  }

  // 5. Concrete term.
  float Vc;
  if (k == Case::Static) Vc = 1.75f / (lam + 1.0f) * ft * b * h0;
  else if (k == Case::Seismic) Vc = 1.05f / (lam + 1.0f) * ft * b * h0;
  else Vc = 0.16f / (lam + 1.5f) * fc * b * h0;

  // 6. The axial compression counts up to 0.3 fc A.
  const float Nmax = 0.3f * fc * A;
  rp.book({(k == Case::Static ? R"($0.3f_cA_1=0.3\times)" : R"($0.3f_cA=0.3\times)"), basis::Fstr(fc, 4, 1),
           R"(\times)", basis::Ffit(A, 9, 0), "=", basis::Ffit(Nmax, 9, 0), R"(N$\\[9pt])"});
  const float Nused = N <= Nmax ? N : Nmax;
  if (k == Case::Static) basis::lines::write_axial_force_held(rp, N, Nmax, "0.3f_cA_1", "0.3fcA1");
  else basis::lines::write_axial_force_held(rp, N, Nmax, "0.3f_cA", "0.3fcA");

  // 7 - 9. Formula and numbers.
  const std::string stirrups = "+" + F(fyv, 4, 0) + R"(\times\frac{)" + F(Asv, 7, 1) + "}{" +
                               I(s, 4) + R"(}\times)" + F(h0, 6, 1);
  const std::string axial = F(Nused, 12, 0);
  const float Vs = basis::stirrup_shear(fyv, Asv, h0, s);
  float Vn;
  switch (k) {
    case Case::Static:
      Vn = 0.07f * Nused;
      rp.book(R"($V_{cal}=\frac{1.75}{\lambda_1+1}f_tbh_{10}+f_{yv}\frac{A_{sv}}{s}h_{10})"
              R"(+0.07N$\\[9pt])");
      rp.book({R"(\indent$=\frac{1.75}{)", F(lam, 4, 2), R"(+1}\times)", basis::Fstr(ft, 4, 2), R"(\times)",
               F(b, 6, 1), R"(\times)", F(h0, 6, 1), stirrups, R"(+0.07\times)", axial,
               R"($\\[9pt])"});
      break;
    case Case::Seismic:
      Vn = 0.056f * Nused;
      rp.book(R"($V_{cal}=\frac{1}{\gamma_{RE}})"
              R"([\frac{1.05}{\lambda_1+1}f_tbh_{10}+f_{yv}\frac{A_{sv}}{s}h_{10})"
              R"(+0.056N]$\\[9pt])");
      rp.book({R"(\indent$=\frac{1}{0.85}[\frac{1.05}{)", F(lam, 4, 2), R"(+1}\times)", basis::Fstr(ft, 4, 2),
               R"(\times)", F(b, 6, 1), R"(\times)", F(h0, 6, 1), stirrups, R"(+0.056\times)", axial,
               R"(]$\\[9pt])"});
      break;
    case Case::Appraisal:
      Vn = 0.056f * Nused;
      rp.book(R"($V_{calE}=\frac{1}{\gamma_{Ra}})"
              R"([\frac{0.16}{\lambda_1+1.5}f_cbh_{10}+f_{yv}\frac{A_{sv}}{s}h_{10})"
              R"(+0.056N]$\\[9pt])");
      rp.book({R"(\indent$=\frac{1}{)", g, R"(}[\frac{0.16}{)", F(lam, 4, 2), R"(+1.5}\times)",
               basis::Fstr(fc, 4, 1), R"(\times)", F(b, 6, 1), R"(\times)", F(h0, 6, 1), stirrups,
               R"(+0.056\times)", axial, R"(]$\\[9pt])"});
      break;
  }
  const float sum = Vc + Vn + Vs;
  Vcal = k == Case::Static ? sum : sum / (k == Case::Seismic ? 0.85f : gamma);
  rp.book({R"(\indent$=)", F(Vcal / 1000.0f, 9, 2), R"(kN$\\[9pt])"});

  // 10. Summary: the three terms stated before their sum; the seismic
  // divisor is gamma_RE = 0.85 of GB50010-2010 11.4.7, the appraisal's
  // gamma_Ra.
  basis::lines::write_column_capacity_terms(rp, Vc, Vn, Vs, Vcal,
                                            k == Case::Static ? nullptr : k == Case::Seismic ? "γRE" : "γRa",
                                            k == Case::Seismic ? 0.85f : gamma);
}

}  // namespace

void CALCVUC(Report& rp, const int& D, const float& b, const float& h0, const int& d,
             const int& s, const int& n, const int& Hn, const float& beta_c, const float& lambda,
             const float& fc, const float& ft, const float& fyv, const float& N, float& V1,
             float& Vcal) {
  circular_shear(rp, Case::Static, D, b, h0, d, s, n, Hn, beta_c, lambda, fc, ft, fyv, N, 1.0f, V1,
                 Vcal);
}

void CALCVCE(Report& rp, const int& D, const float& b, const float& h0, const int& d,
             const int& s, const int& n, const int& Hn, const float& beta_c, const float& lambda,
             const float& fc, const float& ft, const float& fyv, const float& N, float& V1E,
             float& Vcal) {
  circular_shear(rp, Case::Seismic, D, b, h0, d, s, n, Hn, beta_c, lambda, fc, ft, fyv, N, 0.85f,
                 V1E, Vcal);
}

void CALCVCEAB(Report& rp, const int& D, const float& b, const float& h0, const int& d,
               const int& s, const int& n, const int& Hn, const float& beta_c,
               const float& lambda, const float& fc, const float& fyv, const float& N,
               const float& gamma_ra, float& V1E, float& Vcal) {
  circular_shear(rp, Case::Appraisal, D, b, h0, d, s, n, Hn, beta_c, lambda, fc, 0.0f, fyv, N,
                 gamma_ra, V1E, Vcal);
}

}  // namespace qov::enlargement
