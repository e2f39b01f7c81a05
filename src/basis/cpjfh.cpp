// Circular sections under compression, GB50010-2010 Appendix E.0.4.
#include "basis/cpjfh.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "basis/kernel_lines.h"
#include "basis/output_limits.h"
#include "basis/stability.h"

namespace qov::basis {

using lines::F;
using lines::I;

namespace {

const float kPi = 3.1415926f;   // resistance
const float kPiM = 3.1416f;     // moment formula

// Halving of alpha on [lo, hi] until the resistance Nk lies within 200 N of N.
// The resistance grows with alpha (its derivative P (1 - cos 2 pi alpha) + 3Q
// below 0.625, + Q above, is never negative), so the search ends once the
// bracket holds the solution; the cap on the steps only guards against a
// resistance that cannot come within 200 N at the resolution of a float.
void halve(float lo, float hi, float& alpha, float& Nk, float N, float P, float Q, float Qc) {
  for (int step = 0; step < 200 && std::fabs(Nk - N) > 200.0f; ++step) {
    if (N - Nk > 200.0f) {
      lo = alpha;
      alpha = (alpha + hi) / 2.0f;
    } else {
      hi = alpha;
      alpha = (lo + alpha) / 2.0f;
    }
    Nk = CALZLK(alpha, P, Q, Qc);
  }
}

// The decimals alpha is printed to in every line of the search and the
// moment: four, or more where sin(pi alpha) or alpha_t1 = 1.25 - 2 alpha,
// worked from alpha as printed, would miss them as printed.
int alpha_places(float alpha) {
  int d = angle_places(alpha, kPiM, std::sin(kPiM * alpha), 4);
  if (alpha <= 0.625f) {
    const float at = 1.25f - 2.0f * alpha;
    d = std::max(d, places_in_line(alpha, 2.0, at, angle_places(at, kPiM, std::sin(kPiM * at), 3), 4));
  }
  return d;
}

// The bars' area As1 (mm2) to the places the product fy1 As1 (N, whole)
// needs: 1.107 mm2 shown "1.1" left "270 x 1.1 = 299" 2 N off its value.
std::string area_text(float As1, float fy1) {
  return Fplaces(As1, 9, 1, places_in_line(As1, fy1, static_cast<double>(fy1) * As1, 0, 1));
}

}  // namespace

std::string radius_text(float v, int w) {
  return v == std::round(v) ? I(static_cast<int>(std::lround(v)), w) : Ffit(v, w + 2, 1);
}

int sine_places(float s) {
  // (to 0.02 %: the cube of sin(pi alpha) triples its rounding)
  return places_within(s, 3, 0.0002);
}

std::string sine_text(float v) {
  const int d = sine_places(v);
  return F(v, 3 + d, d);
}

int angle_places(float x, float scale, float s, int d) {
  return places_in_line(x, scale * std::cos(static_cast<double>(scale) * x), s, sine_places(s), d);
}

std::string angle_text(float x, float scale, float s, int w, int d) {
  return Fplaces(x, w, d, angle_places(x, scale, s, d));
}

float CALZLK(const float& alpha, const float& P, const float& Q) {
  const float at = alpha <= 0.625f ? 1.25f - 2.0f * alpha : 0.0f;
  const float x = 2.0f * kPi * alpha;
  return alpha * (1.0f - std::sin(x) / x) * P + (alpha - at) * Q;
}

float CALZLK(const float& alpha, const float& P, const float& Q, const float& Qc) {
  if (Qc == Q) return CALZLK(alpha, P, Q);
  const float at = alpha <= 0.625f ? 1.25f - 2.0f * alpha : 0.0f;
  const float x = 2.0f * kPi * alpha;
  return alpha * (1.0f - std::sin(x) / x) * P + alpha * Qc - at * Q;
}

void RCCPJDD(Report& rp, const int& a1, const int& D1, const float& A1, const float& As1,
             const float& fc1, const float& fy1, const float& N, float& M, float fyc1) {
  if (N <= 0.0f) {
    lines::fault(rp, "错误！轴向压力N应大于0，无法计算！");
    M = 0.0f;
    return;
  }
  const float P = 1.0f * A1 * fc1;
  const float Q = fy1 * As1;
  // (the bars of the compression zone at f'y where it lies below fy)
  const bool split = fyc1 > 0.0f && fyc1 < fy1;
  const float fyc = split ? fyc1 : fy1;
  const float Qc = fyc * As1;

  // 1. Resistance at alpha = 0.625 (alpha_t = 0), the closed form of CALZLK.
  float Nk = 0.7375402f * P + 0.625f * Qc;
  const bool carried = Nk >= N;
  if (split) {
    rp.result({" 设α=0.625, αt=0, 则Nk=α×α1×FcA(1-(sin2πα)/{2πα})+α×F\"y×As=", basis::Ffit(Nk / 1000.0f, 9, 2),
               (carried ? "kN≥N" : "kN＜N")});
    rp.book({R"(设$\alpha=0.625$,\ $\alpha_{t1}=0$,\ 则$N_k=\alpha\alpha_{11}f_{c1}A_1)"
             R"((1-{sin2\pi\alpha}/{2\pi\alpha})+\alpha f^,_{y1}A_{s1}=)",
             basis::Ffit(Nk / 1000.0f, 9, 2), (carried ? R"(kN\geq N$\\[9pt])" : R"(kN<N$\\[9pt])")});
  } else {
    rp.result({" 设α=0.625则Nk=α×α1×FcA(1-(sin2πα)/{2πα})+(3α-1.25)Fy×As=",
               basis::Ffit(Nk / 1000.0f, 9, 2), (carried ? "kN≥N" : "kN＜N")});
    rp.book({R"(设$\alpha=0.625$则$N_k=\alpha\alpha_{11}f_{c1}A_1)"
             R"((1-{sin2\pi\alpha}/{2\pi\alpha})+(3\alpha-1.25)f_{y1}A_{s1}=)",
             basis::Ffit(Nk / 1000.0f, 9, 2), (carried ? R"(kN\geq N$\\[9pt])" : R"(kN<N$\\[9pt])")});
  }

  float alpha = 0.625f;
  if (carried) {
    // 2. Solution on [0.1, 0.625]. Where the resistance at 0.1 already lies
    // more than 200 N above N (little steel, a small N) the solution lies
    // below 0.1; the search then starts from 0, where the resistance,
    // -1.25 Q, is below any compression.
    const float lo = CALZLK(0.1f, P, Q, Qc) - N > 200.0f ? 0.0f : 0.1f;
    halve(lo, 0.625f, alpha, Nk, N, P, Q, Qc);
    rp.result({" 迭代至抗力与作用力", F(N / 1000.0f, 9, 2), "kN相差不到200N, α=", Fplaces(alpha, 7, 4, alpha_places(alpha))});
    rp.book({"抗力与作用力", F(N / 1000.0f, 9, 2), R"($kN$相差不到$200N,\ \alpha=)", Fplaces(alpha, 7, 4, alpha_places(alpha)),
             R"($\\[9pt])"});
  } else {
    // 3. The whole section compressed.
    Nk = CALZLK(1.0f, P, Q, Qc);
    if (Nk < N) {
      rp.book({R"(抗力$N_R=)", F(Nk / 1000.0f, 9, 2), R"(kN$＜作用力,\ $\alpha=)", F(1.0f, 7, 4),
               R"($\\[9pt])"});
      rp.book(R"(圆柱截面太小，承载力不足！\\[9pt])");
      rp.result(" 圆柱截面太小，承载力不足！");
      M = 0.0f;
      return;
    }
    alpha = 0.8125f;
    Nk = CALZLK(alpha, P, Q, Qc);
    halve(0.625f, 1.0f, alpha, Nk, N, P, Q, Qc);
    rp.result({" 迭代至抗力与作用力相差不到200N, α=", Fplaces(alpha, 7, 4, alpha_places(alpha))});
    rp.book({R"(抗力与作用力相差不到$200N,\ \alpha=)", Fplaces(alpha, 7, 4, alpha_places(alpha)), R"($\\[9pt])"});
  }

  // 4.
  rp.book({R"(求解得$\alpha=)", Fplaces(alpha, 10, 4, alpha_places(alpha)), R"(,\ N_R=)", F(Nk, 12, 0), R"(N$\\[9pt])"});
  rp.result({" 求解得α=", Fplaces(alpha, 10, 4, alpha_places(alpha)), ", Nr=", F(Nk, 12, 0), "N"});

  // 5. Moment (E.0.4-2).
  const float r = D1 / 2.0f;
  const float rs = r - a1;
  const float s = std::sin(kPiM * alpha);
  // (the factors of the moment formula under its names, stated before it)
  const auto factors = [&]() {
    rp.book({R"($\alpha_1=1.00,\ r_1=D_1/2=)", radius_text(r, 4), R"(mm,\ r_{s1}=r_1-a_1=)", radius_text(rs, 4),
             R"(mm,\ A_{s1}=)", area_text(As1, fy1), R"(mm^2$\\[9pt])"});
  };
  if (alpha <= 0.625f) {
    const float at = 1.25f - 2.0f * alpha;
    const float t = std::sin(kPiM * at);
    M = split ? (0.667f * P * r * s * s * s + Qc * rs * s + Q * rs * t) / kPiM
              : (0.667f * P * r * s * s * s + Q * rs * (s + t)) / kPiM;
    rp.book({R"($\pi\alpha=)", angle_text(kPiM * alpha, 1.0f, s, 6, 3), R"(,\ sin\pi\alpha=)", sine_text(s),
             R"(,\ \alpha_{t1}=1.25-2\alpha=)", angle_text(at, kPiM, t, 6, 3), R"(,\ sin\pi\alpha_{t1}=)", sine_text(t),
             R"($\\[9pt])"});
    factors();
    if (split) {
      // (each zone's bars at their own strength; the numbers on two lines,
      // as wide as the page takes them)
      rp.book(R"($M=\frac{2}{3}\alpha_1f_{c1}A_1r_1\frac{sin^3\pi\alpha}{\pi}+)"
              R"(f^,_{y1}A_{s1}r_{s1}\frac{sin\pi\alpha}{\pi}+f_{y1}A_{s1}r_{s1}\frac{sin\pi\alpha_{t1}}{\pi}$\\[9pt])");
      rp.book({R"($=(0.667\times1.00\times)", basis::Fstr(fc1, 5, 2), R"(\times)", F(A1, 12, 0), R"(\times)",
               radius_text(r, 4), R"(\times)", sine_text(s), "^3+", F(fyc, 5, 0), R"(\times)", area_text(As1, fy1),
               R"(\times)", radius_text(rs, 4), R"(\times)", sine_text(s), R"()/3.1416$\\[9pt])"});
      rp.book({R"($+)", F(fy1, 5, 0), R"(\times)", area_text(As1, fy1), R"(\times)", radius_text(rs, 4),
               R"(\times()", sine_text(t), R"()/3.1416=)", F(M / 1.0e6f, 12, 2), R"(kN\bullet m$\\[9pt])"});
      rp.result(" M=0.667α1×Fc×A×r×sin^3(πα)/π+F\"y×As×rs×sin(πα)/π+Fy×As×rs×sin(παt)/π");
      rp.result({" =(0.667×1.00×", basis::Fstr(fc1, 5, 2), "×", F(A1, 12, 0), "×", radius_text(r, 4), "×",
                 sine_text(s), "^3+", F(fyc, 5, 0), "×", area_text(As1, fy1), "×", radius_text(rs, 4), "×",
                 sine_text(s), "+", F(fy1, 5, 0), "×", area_text(As1, fy1), "×", radius_text(rs, 4), "×(",
                 sine_text(t), "))/3.1416"});
      rp.result({" M=", F(M / 1.0e6f, 12, 2), "kN·m"});
      rp.result({" α=", Fplaces(alpha, 6, 4, alpha_places(alpha))});
      return;
    }
    rp.book(R"($M=\frac{2}{3}\alpha_1f_{c1}A_1r_1\frac{sin^3\pi\alpha}{\pi}+)"
           R"(f_{y1}A_{s1}r_{s1}\frac{sin\pi\alpha+sin\pi\alpha_{t1}}{\pi}$\\[9pt])");
    rp.book({R"($=(0.667\times1.00\times)", basis::Fstr(fc1, 5, 2), R"(\times)", F(A1, 12, 0), R"(\times)",
             radius_text(r, 4), R"(\times)", sine_text(s), "^3+", F(fy1, 5, 0), R"(\times)", area_text(As1, fy1),
             R"(\times)", radius_text(rs, 4), R"(\times[)", sine_text(s), "+(", sine_text(t),
             R"()])/3.1416$\\[9pt])"});
    rp.book({"$=", F(M / 1.0e6f, 12, 2), R"(kN\bullet m$\\[9pt])"});
    rp.result(" M=0.667α1×Fc×A×r×sin^3(πα)/π+Fy×As×rs×[sin(πα)+sin(παt)]/π");
    rp.result({" =(0.667×1.00×", basis::Fstr(fc1, 5, 2), "×", F(A1, 12, 0), "×", radius_text(r, 4), "×",
               sine_text(s), "^3+", F(fy1, 5, 0), "×", area_text(As1, fy1), "×", radius_text(rs, 4), "×[",
               sine_text(s), "+(", sine_text(t), ")])/3.1416"});
  } else {
    // (no bar of the tension zone at its strength: those of the
    // compression zone at theirs, f'y where it lies below fy)
    M = (0.667f * P * r * s * s * s + Qc * rs * s) / kPiM;
    rp.book({R"($\pi\alpha=)", angle_text(kPiM * alpha, 1.0f, s, 6, 3), R"(,\ sin\pi\alpha=)", sine_text(s),
             R"(,\ \alpha_{t1}=0$\\[9pt])"});
    factors();
    rp.book(split ? R"($M=\frac{2}{3}\alpha_1f_{c1}A_1r_1\frac{sin^3\pi\alpha}{\pi}+)"
                    R"(f^,_{y1}A_{s1}r_{s1}\frac{sin\pi\alpha}{\pi}$\\[9pt])"
                  : R"($M=\frac{2}{3}\alpha_1f_{c1}A_1r_1\frac{sin^3\pi\alpha}{\pi}+)"
                    R"(f_{y1}A_{s1}r_{s1}\frac{sin\pi\alpha}{\pi}$\\[9pt])");
    rp.book({R"($=[0.667\times1.00\times)", basis::Fstr(fc1, 5, 2), R"(\times)", F(A1, 12, 0), R"(\times)",
             radius_text(r, 4), R"(\times)", sine_text(s), "^3+", F(fyc, 5, 0), R"(\times)", area_text(As1, fy1),
             R"(\times)", radius_text(rs, 4), R"(\times)", sine_text(s), R"(]/3.1416$\\[9pt])"});
    rp.book({"$=", F(M / 1.0e6f, 12, 2), R"(kN\bullet m$\\[9pt])"});
    rp.result(split ? " M=0.667α1×Fc×A×r×sin^3(πα)/π+F\"y×As×rs×sin(πα)/π"
                    : " M=0.667α1×Fc×A×r×sin^3(πα)/π+Fy×As×rs×sin(πα)/π");
    rp.result({" =(0.667×1.00×", basis::Fstr(fc1, 5, 2), "×", F(A1, 12, 0), "×", radius_text(r, 4), "×",
               sine_text(s), "^3+", F(fyc, 5, 0), "×", area_text(As1, fy1), "×", radius_text(rs, 4), "×",
               sine_text(s), ")/3.1416"});
  }
  rp.result({" M=", F(M / 1.0e6f, 12, 2), "kN·m"});

  // 6.
  rp.result({" α=", Fplaces(alpha, 6, 4, alpha_places(alpha))});
}

void RCCPJFH(Report& rp, const int& a1, const int& D1, const int& unused, const float& fc1,
             const float& fy1, const float& N, const float& As1, float& e, const char* area_name,
             const char* diameter_name, float fyc1) {
  if (N <= 0.0f) {
    lines::fault(rp, "错误！轴向压力N应大于0，无法计算！");
    e = 0.0f;
    return;
  }
  // 1, 2. The section as printed, 0.25 x 3.1416 x D1^2 (circle_area): the
  // concrete force and the whole search take this one area.
  const float A1 = circle_area(D1);
  rp.book({R"($A_1=0.25\pi D_{1}^2=0.25\times3.1416\times)", I(D1, 5), "^2=", F(A1, 12, 0),
           R"(mm^2$\\[9pt])"});
  rp.result({" ", area_name, "=0.25π", diameter_name, "^2=0.25×3.1416×", I(D1, 5), "^2=", F(A1, 12, 0), "mm^2"});
  const float alpha1 = 1.0f;
  rp.book({R"($\alpha_1A_1f_{c1}=)", F(alpha1, 5, 2), R"(\times)", F(A1, 12, 0), R"(\times)",
           basis::Fstr(fc1, 5, 1), "=", F(alpha1 * A1 * fc1, 12, 0), R"(N$\\[9pt])"});
  // (grade 500: the bars of the compression zone at f'y, stated with fy)
  const bool split = fyc1 > 0.0f && fyc1 < fy1;
  if (split) {
    rp.book({R"(受拉钢筋$f_{y1}=)", F(fy1, 5, 0), R"(N/mm^2$,\ 受压钢筋按GB50010-2010第4.2.3条$f^,_{y1}=)", F(fyc1, 5, 0),
             R"(N/mm^2$\\[9pt])"});
    rp.result({" Fy1=", F(fy1, 5, 0), "N/mm^2(受拉), F\"y1=", F(fyc1, 5, 0), "N/mm^2(受压, GB50010-2010第4.2.3条)"});
  }
  rp.book({R"($f_{y1}A_{s1}=)", F(fy1, 5, 0), R"(\times)", area_text(As1, fy1), "=", F(fy1 * As1, 12, 0),
           R"(N$\\[9pt])"});
  if (split)
    rp.book({R"($f^,_{y1}A_{s1}=)", F(fyc1, 5, 0), R"(\times)", area_text(As1, fy1), "=", F(fyc1 * As1, 12, 0),
             R"(N$\\[9pt])"});
  // 3.
  const float Nn = 1000.0f * N;
  float M = 0.0f;
  RCCPJDD(rp, a1, D1, A1, As1, fc1, fy1, Nn, M, fyc1);
  e = M / Nn;
  // (stated: the largest end eccentricity that follows is worked from it;
  // a section that carries no N has none)
  if (M > 0.0f)
    rp.book({R"($e_{max}=M/N=)", Ffit(M / 1.0e6f, 9, 2), R"(\times10^6/)", F(Nn, 12, 0), "=", Ffit(e, 9, 2),
             R"(mm$\\[9pt])"});
  else
    rp.book(R"($e_{max}=0$\\[9pt])");
}

}  // namespace qov::basis
