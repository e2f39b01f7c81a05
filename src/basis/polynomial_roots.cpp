#include "basis/polynomial_roots.h"

#include <cmath>
#include <string>

#include "basis/kernel_lines.h"

namespace qov::basis {

using lines::F;
using lines::I;

void WYQ3(Report& rp, const int& start, const int& label, const double& A, double& B, double& C,
          double& D, float& x) {
  B /= A;
  C /= A;
  D /= A;
  // (the coefficients divided by A under names of their own: B, C and D
  // keep the values stated above)
  rp.book({"规一化得$B/A=", basis::Ffit(B, 8, 1), ",\\ C/A=", basis::Ffit(C, 12, 1), ",\\ D/A=", basis::Ffit(D, 15, 1),
           "$\\\\[9pt]"});
  const std::string name = label == 1 ? "x1" : "x";

  const float x0 = static_cast<float>(start);
  x = x0 - 2.0f;  // no root found
  double previous = 0.0;
  for (int i = 1; i <= 15000; ++i) {
    // The trial depth in single precision, the polynomial in double from it.
    const float t = x0 + 0.2f * static_cast<float>(i);
    const double s = t;
    const double f = s * s * s + B * s * s + C * s + D;
    if (i > 1 && std::fabs(f) < 0.01) {
      x = t;
      // (the trial step's count said as such: "i=" read as a radius of
      // gyration in the column books that solve for their depth)
      rp.result({" 试算第", I(i, 5), "步,求解结束", name, "=", F(t, 7, 1), "mm"});
      break;
    }
    if (i > 1 && f * previous < 0.0) {
      x = t - 0.1f;
      rp.result({" 试算第", I(i, 5), "步(f变号),求解结束", name, "=", F(x, 7, 1), "mm"});
      break;
    }
    previous = f;
  }

  if (x < x0) {
    rp.book("求解三次方程失败！\\\\[9pt]");
    rp.result(" 求解三次方程失败！");
  } else {
    rp.book({std::string("求解三次方程得$"), (label == 1 ? "x_1" : "x"), "=", F(x, 8, 1),
             "mm$\\\\[9pt]"});
  }
}

void WYQ4(Report& rp, const int& start, const int&, const float& A, float& B, float& C, float& D,
          float& E, float& x) {
  B /= A;
  C /= A;
  D /= A;
  E /= A;
  rp.book({"规一化得$B/A=", basis::Ffit(B, 8, 1), ",\\ C/A=", basis::Ffit(C, 12, 1), ",\\ D/A=", basis::Ffit(D, 15, 1),
           ",\\ E/A=", basis::Ffit(E, 20, 1), "$\\\\[9pt]"});

  bool found = false;
  float previous = 0.0f;
  for (int i = 1; i <= 15000; ++i) {
    const float t = static_cast<float>(start + i);
    const float t2 = t * t;
    const float f = t2 * t2 + B * t2 * t + C * t2 + D * t + E;
    if (i > 1 && std::fabs(f) < 0.01f) {
      x = t;
      found = true;
    } else if (i > 1 && f * previous < 0.0f) {
      x = t - 0.5f;
      found = true;
    }
    if (found) {
      rp.result({" 求解结束x=", F(x, 7, 1), "mm"});
      break;
    }
    previous = f;
  }

  if (found) {
    rp.book({"3、求解四次方程得$x=", F(x, 8, 1), "mm$\\\\[9pt]"});
  } else {
    // No root in the 15000 mm searched: the end of the search is returned
    // (the callers take it as a compression zone deeper than the section),
    // and the lines say that it is not a root.
    x = static_cast<float>(start + 15000);
    rp.book({"3、求解四次方程：至$x=", F(x, 8, 1), "mm$未找到根，取$x=", F(x, 8, 1),
             "mm$\\\\[9pt]"});
    rp.result({" 求解四次方程：至x=", F(x, 7, 1), "mm未找到根"});
  }
}

double smaller_root(double k, double c) {
  const double radicand = k * k - c;
  if (radicand < 0.0) return std::nan("");
  return c / (k + std::sqrt(radicand));
}

}  // namespace qov::basis
