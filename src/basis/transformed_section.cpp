#include "basis/transformed_section.h"

#include <cmath>
#include <string>

#include "basis/kernel_lines.h"
#include "basis/output_limits.h"

namespace qov::basis {

using lines::F;
using lines::I;

void CALI0(Report& rp, const int& as, const int& as_p, const int& b, const int& h, const int& bf_p,
           const int& hf_p, const int& t, const float& alpha_E, const float& As,
           const float& As_p, float& An, float& In, float& yn) {
  rp.book("计算截面惯性矩：块1:腹板;块2:上翼缘突出;块3:$A_s$;块4:$A^,_s$\\\\[9pt]");
  rp.result(" 计算截面惯性矩：块1:腹板;块2:上翼缘突出;块3:As;块4:A\"s");

  const float bf = static_cast<float>(b), hf = static_cast<float>(h);
  const float wf = static_cast<float>(bf_p - b);  // flange overhang width
  const float tf = static_cast<float>(hf_p);

  // Block areas, m2: web, flange overhang (none when b'f <= b), bars as
  // (alpha_E - 1) times their area (the concrete they displace is in the web).
  const float A1 = bf * hf / 1.0e6f;
  float A2 = tf * wf / 1.0e6f;
  if (!(A2 > 0.0f)) A2 = 0.0f;  // also no -0 from a zero thickness
  const float A3 = (alpha_E - 1.0f) * As / 1.0e6f;
  const float A4 = (alpha_E - 1.0f) * As_p / 1.0e6f;
  An = A1 + A2 + A3 + A4;
  rp.result({" Ai=", Ffit(A1, 9, 6), Ffit(A2, 9, 6), Ffit(A3, 9, 6), Ffit(A4, 9, 6), "; An=", Ffit(An, 9, 5),
             "m^2"});
  // (each block's area, centroid and distance under the name the sums
  // below substitute)
  // (a value in m, m2 or m4 stated bare, its unit before it)
  rp.book({R"(各块混凝土面积($m^2$)：$A_1=)", Ffit(A1, 9, 6), R"($,\ $A_2=)", Ffit(A2, 9, 6), R"($,\ $A_3=)",
           Ffit(A3, 9, 6), R"($,\ $A_4=)", Ffit(A4, 9, 6), "$\\\\[9pt]"});
  rp.book({R"(净截面面积($m^2$)：$A_n=A_c+(\alpha_E-1)(A_s+A^,_s)=)", Ffit(An, 9, 5), "$\\\\[9pt]"});

  // Block centroids above the bottom face, mm.
  const float c1 = hf / 2.0f;
  float c2 = hf - tf / 2.0f;
  if (t > 0) c2 -= static_cast<float>(t);
  const float c3 = static_cast<float>(as);
  const float c4 = static_cast<float>(h - as_p);
  rp.book({"各块面积重心至截面底边的距离$c_1=", F(c1, 9, 1), R"(mm$,\ $c_2=)", F(c2, 9, 1), R"(mm$,\ $c_3=)",
           F(c3, 9, 1), R"(mm$,\ $c_4=)", F(c4, 9, 1), "mm$\\\\[9pt]"});

  yn = (A1 * c1 + A2 * c2 + A3 * c3 + A4 * c4) / An;
  rp.result({" Ci=", I(h / 2, 4), ",", F(c2, 9, 1), ",", I(as, 3), ",", I(h - as_p, 5), "mm; yn=",
             F(yn, 6, 1), "mm"});
  rp.book("净截面重心至底边距离$y_n=\\frac{A_1c_1+A_2c_2+A_3c_3+A_4c_4}{A_n}$\\\\[9pt]");
  rp.book({"$=\\frac{", Ffit(A1, 9, 5), "\\times", F(c1, 7, 1), "+", Ffit(A2, 9, 5), "\\times",
           F(c2, 7, 1), "+", Ffit(A3, 9, 5), "\\times", I(as, 4), "+", Ffit(A4, 9, 5), "\\times",
           I(h - as_p, 4), "}{", Ffit(An, 10, 5), "}=", F(yn, 6, 1), "mm$\\\\[9pt]"});

  // Own moments of inertia b h^3/12 in m4 (mm4 / 10^12). Areas and inertias
  // of a section of metres (10 m2 or 10 m4 and more) are printed in full.
  const float I1 = bf * hf * hf * hf / 1.2e13f;
  float I2 = wf * tf * tf * tf / 1.2e13f;
  if (!(I2 > 0.0f)) I2 = 0.0f;
  rp.result({" I1=", Ffit(I1, 9, 7), "; I2=", Ffit(I2, 9, 7), "; IH=", I(h, 4), "; IB=", I(b, 4)});
  rp.book({R"(各块自身惯性矩($m^4$)：$I_1=)", Ffit(I1, 9, 7), R"($,\ $I_2=)", Ffit(I2, 9, 7), "$\\\\[9pt]"});

  // Distances of the block centroids from the net centroid, m. Without an
  // overhanging flange (b'f <= b, a rectangle) the flange block has no area
  // and its distance is shown as 0, as for b'f = 0.
  const float y1 = std::fabs(c1 - yn) / 1000.0f;
  const float y2 = bf_p > b ? std::fabs(c2 - yn) / 1000.0f : 0.0f;
  const float y3 = std::fabs(yn - c3) / 1000.0f;
  const float y4 = std::fabs(c4 - yn) / 1000.0f;
  const std::string distances =
      F(y1, 9, 4) + "," + F(y2, 9, 4) + "," + F(y3, 9, 4) + "," + F(y4, 9, 4) + "m";
  rp.result({" 各块重心至净截面重心距离Yi=", distances});
  rp.result({" AiYi^2=", Ffit(A1 * y1 * y1, 9, 6), Ffit(A2 * y2 * y2, 9, 6), Ffit(A3 * y3 * y3, 9, 6),
             Ffit(A4 * y4 * y4, 9, 6)});
  rp.book("各块重心至净截面重心距离$y_i=|c_i-y_n|$\\\\[9pt]");
  rp.book({R"(($m$)：$y_1=)", F(y1, 9, 4), R"($,\ $y_2=)", F(y2, 9, 4), R"($,\ $y_3=)", F(y3, 9, 4), R"($,\ $y_4=)",
           F(y4, 9, 4), "$\\\\[9pt]"});

  // Parallel-axis theorem.
  In = I1 + I2 + A1 * y1 * y1 + A2 * y2 * y2 + A3 * y3 * y3 + A4 * y4 * y4;
  rp.book("$I_n=I_1+I_2+A_1y^2_1+A_2y^2_2+A_3y^2_3+A_4y^2_4$\\\\[9pt]");
  rp.book({"$=", Ffit(I1, 9, 7), "+", Ffit(I2, 9, 7), "+", Ffit(A1, 9, 7), "\\times", F(y1, 6, 4), "^2+",
           Ffit(A2, 9, 7), "\\times", F(y2, 6, 4), "^2$\\\\[9pt]"});
  rp.book({"$+", Ffit(A3, 9, 7), "\\times", F(y3, 6, 4), "^2+", Ffit(A4, 9, 7), "\\times", F(y4, 6, 4),
           "^2=", Ffit(In, 9, 7), "m^4$\\\\[9pt]"});
}

}  // namespace qov::basis
