#include "methods/frp/rccpjfhx.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "basis/cpjfh.h"
#include "basis/kernel_lines.h"
#include "basis/output_limits.h"
#include "basis/stability.h"
#include "methods/frp/finish_book.h"
#include "platform/line.h"

namespace qov::frp {

namespace {

const float kPi = 3.1415925f;  // resistance

// Halvings of the bracket before the search gives up: at a float's
// resolution alpha stops moving after some 25, so the bound is never reached
// while the bracket holds the solution.
constexpr int kMaxHalvings = 100;

// The decimals alpha is printed to in every line of the search and the
// moment: four, or more where sin(pi alpha), alpha_t = 1.125 - 1.5 alpha or
// alpha_c = 1.25 alpha - 0.125, worked from alpha as printed, would miss them
// as printed.
int alpha_places(float alpha) {
  int d = basis::angle_places(alpha, kPi, std::sin(kPi * alpha), 4);
  const float ac = 1.25f * alpha - 0.125f;
  if (ac < 1.0f) {
    d = std::max(d, basis::places_in_line(alpha, 1.25, ac, basis::angle_places(ac, kPi, std::sin(kPi * ac), 3), 4));
  }
  if (alpha <= 0.75f) {
    const float at = 1.125f - 1.5f * alpha;
    d = std::max(d, basis::places_in_line(alpha, 1.5, at, basis::angle_places(at, kPi, std::sin(kPi * at), 3), 4));
  }
  return d;
}

// 8, 9. The largest eccentricity emax = M/N and the status line; false
// (the calculation stopped) where it is beyond its F9.1.
bool largest_eccentricity(Report& rp, float Mu, float Nn, float& emax) {
  // The largest eccentricity; one of 10 km and more (N almost nil on the
  // section) is beyond the F9.1 that prints it and the method.
  emax = Mu / Nn;
  if (!basis::prints(emax, 9, 1)) {
    stop(rp, basis::beyond_output("最大偏心距emax/mm", emax));
    emax = 0.0f;
    return false;
  }
  // (e_max = eta e2 + ea, the eccentricity the section carries: M above
  // over N, to the places the largest end eccentricity takes it with)
  rp.book({R"($e_{max}=M/N=)", F(Mu / 1.0e6f, 12, 2), R"(\times10^6/)", F(Nn, 12, 0), "=", F(emax, 9, 2),
           R"(mm$\\[9pt])"});
  rp.result({" emax=M/N=", F(Mu / 1.0e6f, 12, 2), "×10^6/", F(Nn, 12, 0), "=", F(emax, 9, 2), "mm"});

  // 9.
  basis::lines::squeezed_status(
      rp, line({"可承担Mmax=", F(Mu / 1.0e6f, 9, 2), "kN·m或Emax=", F(emax, 9, 1), "mm"}), 2);
  return true;
}

}  // namespace

float CALZLKX(const float& alpha, const float& P, const float& Q) {
  const float k2 = alpha <= 0.75f ? 2.75f * alpha - 1.25f : 1.25f * alpha - 0.125f;
  const float x = 2.0f * kPi * alpha;
  return alpha * (1.0f - std::sin(x) / x) * P + k2 * Q;
}

float CALZLKX(const float& alpha, const float& P, const float& Q, const float& Qc) {
  if (Qc == Q) return CALZLKX(alpha, P, Q);
  const float ac = 1.25f * alpha - 0.125f, at = alpha <= 0.75f ? 1.125f - 1.5f * alpha : 0.0f;
  const float x = 2.0f * kPi * alpha;
  return alpha * (1.0f - std::sin(x) / x) * P + ac * Qc - at * Q;
}

bool RCCPJFHX(Report& rp, const int& a, const int& D, const int& /*flag*/, const float& fcc,
              const float& fy, const float& N, const float& As, float& emax, float fyc_in) {
  const float Nn = 1000.0f * N;
  if (!(Nn > 0.0f)) {
    basis::lines::fault(rp, "错误！轴向压力N应大于0，无法计算！");
    emax = 0.0f;
    return false;
  }
  const float fD = static_cast<float>(D);
  // The section as printed, 0.25 x 3.1416 x D^2 (basis::circle_area): the
  // concrete force and the whole search take this one area.
  const float A = basis::circle_area(D);
  const float P = 1.0f * A * fcc, Q = fy * As;
  // (grade 500: the bars of the compression zone at f'y below fy)
  const bool split = fyc_in > 0.0f && fyc_in < fy;
  const float fyc = split ? fyc_in : fy, Qc = fyc * As;

  // 1. The section.
  rp.book({R"($A=0.25\pi D^2=0.25\times3.1416\times)", I(D, 5), "^2=", F(A, 12, 0), R"(mm^2$\\[9pt])"});
  rp.result({" A=0.25πD^2=0.25×3.1416×", I(D, 5), "^2=", F(A, 12, 0), "mm^2"});
  rp.book({R"($\alpha_1Af_{cc}=)", F(1.0, 5, 2), R"(\times)", F(A, 12, 0), R"(\times)", basis::fcc_text(fcc), "=", F(P, 12, 0),
           R"(N$\\[9pt])"});
  if (split) {
    rp.book({R"(受拉钢筋$f_y=)", F(fy, 5, 0), R"(N/mm^2$,\ 受压钢筋按GB50010-2010第4.2.3条$f^,_y=)", F(fyc, 5, 0),
             R"(N/mm^2$\\[9pt])"});
    rp.result({" Fy=", F(fy, 5, 0), "N/mm^2(受拉), F\"y=", F(fyc, 5, 0), "N/mm^2(受压, GB50010-2010第4.2.3条)"});
  }
  rp.book({R"($f_yA_s=)", F(fy, 5, 0), R"(\times)", F(As, 9, 1), "=", F(Q, 12, 0), R"(N$\\[9pt])"});
  if (split)
    rp.book({R"($f^,_yA_s=)", F(fyc, 5, 0), R"(\times)", F(As, 9, 1), "=", F(Qc, 12, 0), R"(N$\\[9pt])"});

  // 2-4. The start and the bracket of the solution.
  float alpha = 0.75f, lo = 0.1f, hi = 0.75f;
  float NR = CALZLKX(alpha, P, Q, Qc);
  if (NR < Nn) {
    rp.book(R"(再取$\alpha_2=1.0$\\[9pt])");
    NR = CALZLKX(1.0f, P, Q, Qc);
    if (NR < Nn) {
      rp.book({R"(抗力$N_R=)", F(NR / 1000.0f, 9, 2), R"(kN$＜作用力,\ $\alpha=)", F(1.0, 7, 4), R"($\\[9pt])"});
      rp.book(R"(圆柱截面太小，承载力不足！\\[9pt])");
      rp.result(" 圆柱截面太小，承载力不足！");
      rp.status(" 圆柱截面太小，承载力不足！");
      emax = 0.0f;
      return true;
    }
    alpha = 0.875f, lo = 0.75f, hi = 1.0f;
    NR = CALZLKX(alpha, P, Q, Qc);
  }

  // 5. Halving until the resistance lies within 200 N of N. Where N lies
  // below the resistance at the bracket's lower end the bracket holds no
  // solution: the search ends at its bound and says so.
  int step = 0;
  for (; step < kMaxHalvings && std::fabs(NR - Nn) > 200.0f; ++step) {
    if (NR < Nn - 200.0f) {
      lo = alpha;
      alpha = (alpha + hi) / 2.0f;
    } else {
      hi = alpha;
      alpha = (lo + alpha) / 2.0f;
    }
    NR = CALZLKX(alpha, P, Q, Qc);
  }
  if (std::fabs(NR - Nn) > 200.0f) {
    rp.book({R"(二分法迭代)", I(kMaxHalvings, 3), R"(次后抗力$N_R=)", F(NR / 1000.0f, 9, 2),
             R"(kN$与作用力相差仍超过$200N$，求不出$\alpha$，无法计算！\\[9pt])"});
    rp.result({" 二分法迭代", I(kMaxHalvings, 3), "次后抗力Nr=", F(NR / 1000.0f, 9, 2),
               "kN与作用力相差仍超过200N，求不出α，无法计算！"});
    rp.status("二分法迭代求不出α，无法计算！");
    emax = 0.0f;
    return false;
  }
  rp.result({" 迭代至抗力与作用力相差不到200N, α=", basis::Fplaces(alpha, 7, 4, alpha_places(alpha))});
  rp.book({R"(抗力与作用力相差不到$200N,\ \alpha=)", basis::Fplaces(alpha, 7, 4, alpha_places(alpha)), R"($\\[9pt])"});

  // 6.
  rp.book({R"(求解得$\alpha=)", basis::Fplaces(alpha, 10, 4, alpha_places(alpha)), R"(,\ N_R=)", F(NR, 12, 0), R"(N$\\[9pt])"});
  rp.result({" 求解得α=", basis::Fplaces(alpha, 10, 4, alpha_places(alpha)), ", Nr=", F(NR, 12, 0), "N"});

  // 7. The moment.
  const float r = fD / 2.0f, rs = r - static_cast<float>(a);
  const float s = std::sin(kPi * alpha);
  float Mu = 0.0f;
  // (the factors of the moment formula under its names, stated before it)
  const auto factors = [&]() {
    rp.book({R"($\alpha_1=1.00,\ r=D/2=)", basis::radius_text(r, 4), R"(mm,\ r_s=r-a=)", basis::radius_text(rs, 4),
             R"(mm$\\[9pt])"});
  };
  if (alpha <= 0.75f) {
    const float ac = 1.25f * alpha - 0.125f, at = 1.125f - 1.5f * alpha;
    const float sc = std::sin(kPi * ac), st = std::sin(kPi * at);
    Mu = split ? 0.667f * P * r * s * s * s / kPi + rs * (Qc * sc + Q * st) / kPi
               : 0.667f * P * r * s * s * s / kPi + rs * Q * (sc + st) / kPi;
    rp.book({R"($\pi\alpha=)", basis::angle_text(kPi * alpha, 1.0f, s, 6, 3), R"(,\ sin\pi\alpha=)", basis::sine_text(s),
             R"(,\ \alpha_t=1.125-1.5\alpha=)", basis::angle_text(at, kPi, st, 6, 3), R"(,\ sin\pi\alpha_t=)", basis::sine_text(st), R"($\\[9pt])"});
    rp.book({R"($\alpha_c=1.25\alpha-0.125=)", basis::angle_text(ac, kPi, sc, 6, 3), R"(,\ sin\pi\alpha_c=)", basis::sine_text(sc), R"($\\[9pt])"});
    if (split) {
      // (each zone's bars at their own strength; the numbers on two lines)
      rp.result(" M=0.667α1×Fc×A×r×sin^3(πα)/π+F\"y×As×rs×sin(παc)/π+Fy×As×rs×sin(παt)/π");
      factors();
      rp.book(R"($M=\frac{2}{3}\alpha_1f_{cc}Ar\frac{sin^3\pi\alpha}{\pi}+)"
              R"(f^,_yA_sr_s\frac{sin\pi\alpha_c}{\pi}+f_yA_sr_s\frac{sin\pi\alpha_t}{\pi}$\\[9pt])");
      rp.book({R"($=(0.667\times1.00\times)", basis::fcc_text(fcc), R"(\times)", F(A, 12, 0), R"(\times)",
               basis::radius_text(r, 4), R"(\times)", basis::sine_text(s), "^3+", F(fyc, 5, 0), R"(\times)", F(As, 9, 1),
               R"(\times)", basis::radius_text(rs, 4), R"(\times)", basis::sine_text(sc), R"()/3.1416$\\[9pt])"});
      rp.book({R"($+)", F(fy, 5, 0), R"(\times)", F(As, 9, 1), R"(\times)", basis::radius_text(rs, 4), R"(\times()",
               basis::sine_text(st), R"()/3.1416=)", F(Mu / 1.0e6f, 12, 2), R"(kN\bullet m$\\[9pt])"});
      rp.result({" =(0.667×1.00×", basis::fcc_text(fcc), "×", F(A, 12, 0), "×", basis::radius_text(r, 4), "×",
                 basis::sine_text(s), "^3+", F(fyc, 5, 0), "×", F(As, 9, 1), "×", basis::radius_text(rs, 4), "×",
                 basis::sine_text(sc), "+", F(fy, 5, 0), "×", F(As, 9, 1), "×", basis::radius_text(rs, 4), "×(",
                 basis::sine_text(st), "))/3.1416"});
      rp.result({" M=", F(Mu / 1.0e6f, 12, 2), "kN·m"});
      rp.result({" α=", basis::Fplaces(alpha, 6, 4, alpha_places(alpha))});
      return largest_eccentricity(rp, Mu, Nn, emax);
    }
    rp.result(" M=0.667α1×Fc×A×r×sin^3(πα)/π+Fy×As×rs×[sin(παc)+sin(παt)]/π");
    factors();
    rp.book(R"($M=\frac{2}{3}\alpha_1f_{cc}Ar\frac{sin^3\pi\alpha}{\pi}+)"
            R"(f_yA_sr_s\frac{sin\pi\alpha_c+sin\pi\alpha_t}{\pi}$\\[9pt])");
    rp.book({R"($=(0.667\times1.00\times)", basis::fcc_text(fcc), R"(\times)", F(A, 12, 0), R"(\times)", basis::radius_text(r, 4),
             R"(\times)", basis::sine_text(s), "^3+", F(fy, 5, 0), R"(\times)", F(As, 9, 1), R"(\times)", basis::radius_text(rs, 4),
             R"(\times[)", basis::sine_text(sc), "+(", basis::sine_text(st), R"()])/3.1416$\\[9pt])"});
    rp.result({" =(0.667×1.00×", basis::fcc_text(fcc), "×", F(A, 12, 0), "×", basis::radius_text(r, 4), "×", basis::sine_text(s), "^3+",
               F(fy, 5, 0), "×", F(As, 9, 1), "×", basis::radius_text(rs, 4), "×[", basis::sine_text(sc), "+(", basis::sine_text(st),
               ")])/3.1416"});
  } else {
    const float ac = std::fmin(1.25f * alpha - 0.125f, 1.0f);
    const float sc = std::sin(kPi * ac);
    Mu = 0.667f * P * r * s * s * s / kPi + rs * Qc * sc / kPi;
    rp.book({R"($\pi\alpha=)", basis::angle_text(kPi * alpha, 1.0f, s, 6, 3), R"(,\ sin\pi\alpha=)", basis::sine_text(s), R"(,\ \alpha_t=0$\\[9pt])"});
    rp.book({R"($\alpha_c=1.25\alpha-0.125=)", basis::angle_text(ac, kPi, sc, 6, 3), R"(,\ sin\pi\alpha_c=)", basis::sine_text(sc), R"($\\[9pt])"});
    factors();
    rp.book(split ? R"($M=\frac{2}{3}\alpha_1f_{cc}Ar\frac{sin^3\pi\alpha}{\pi}+)"
                    R"(f^,_yA_sr_s\frac{sin\pi\alpha_c}{\pi}$\\[9pt])"
                  : R"($M=\frac{2}{3}\alpha_1f_{cc}Ar\frac{sin^3\pi\alpha}{\pi}+)"
                    R"(f_yA_sr_s\frac{sin\pi\alpha_c}{\pi}$\\[9pt])");
    rp.result(split ? " M=0.667α1×Fc×A×r×sin^3(πα)/π+F\"y×As×rs×sin(παc)/π"
                    : " M=0.667α1×Fc×A×r×sin^3(πα)/π+Fy×As×rs×sin(παc)/π");
    rp.book({R"($=[0.667\times1.00\times)", basis::fcc_text(fcc), R"(\times)", F(A, 12, 0), R"(\times)", basis::radius_text(r, 4),
             R"(\times)", basis::sine_text(s), "^3+", F(fyc, 5, 0), R"(\times)", F(As, 9, 1), R"(\times)", basis::radius_text(rs, 4),
             R"(\times)", basis::sine_text(sc), R"(]/3.1416$\\[9pt])"});
    rp.result({" =(0.667×1.00×", basis::fcc_text(fcc), "×", F(A, 12, 0), "×", basis::radius_text(r, 4), "×", basis::sine_text(s), "^3+",
               F(fyc, 5, 0), "×", F(As, 9, 1), "×", basis::radius_text(rs, 4), "×", basis::sine_text(sc), ")/3.1416"});
  }
  rp.result({" M=", F(Mu / 1.0e6f, 12, 2), "kN·m"});
  rp.book({"$=", F(Mu / 1.0e6f, 12, 2), R"(kN\bullet m$\\[9pt])"});
  rp.result({" α=", basis::Fplaces(alpha, 6, 4, alpha_places(alpha))});

  return largest_eccentricity(rp, Mu, Nn, emax);
}

}  // namespace qov::frp
