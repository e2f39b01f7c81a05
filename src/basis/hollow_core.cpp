#include "basis/hollow_core.h"

#include <string>

#include "basis/kernel_lines.h"
#include "basis/output_limits.h"

namespace qov::basis {

using lines::F;
using lines::I;

EquivalentISection equivalent_i_section(int h, int h1, int h2, int bf, int n) {
  EquivalentISection s;
  s.D = h - h1 - h2;
  const float D = static_cast<float>(s.D);
  s.hR = 0.866f * D;
  s.bR = 0.907f * D;
  s.b = static_cast<float>(bf) - static_cast<float>(n) * s.bR;
  s.hf = static_cast<float>(h1 + s.D / 2) - 0.5f * s.hR;
  // D halved in whole mm can put the rectangle's top above the slab's for a
  // hole of a few mm right under the top face: no flange then.
  if (s.hf < 0.0f) s.hf = 0.0f;
  s.bi = static_cast<int>(s.b);
  s.hfi = static_cast<int>(s.hf);
  return s;
}

void CIRCHOLE(Report& rp, const int& a, const int& a_p, const int& bf_p, const int& h, const int& n,
              const float& bR, const float& b, const float& hf_p, const float& hR, int b_taken, float hf_taken) {
  // (a value the formulas take in whole millimetres, held under its name
  // after the one worked out, where the two print apart)
  const std::string b_text = Ffit(b, 6, 1), hf_text = Ffit(hf_p, 5, 1);
  const std::string b_held =
      b_taken >= 0 && Ffit(static_cast<float>(b_taken), 6, 1) != b_text ? std::to_string(b_taken) : std::string();
  const std::string hf_held =
      hf_taken >= 0.0f && Ffit(hf_taken, 5, 1) != hf_text
          ? (hf_taken == static_cast<float>(static_cast<int>(hf_taken)) ? std::to_string(static_cast<int>(hf_taken))
                                                                       : Ffit(hf_taken, 5, 1))
          : std::string();
  rp.book("根据截面积不变、截面惯性矩不变的原则，先将圆孔转换成矩形孔。\\\\[9pt]");
  rp.book("矩形孔宽度为$b_R$，高度为$h_R$，则$\\pi D^2/4=b_Rh_R,\\ "
         "\\pi D^4/64=b_Rh_R^3/12$\\\\[9pt]");
  rp.book({"可解得：$h_R=0.866D=", Ffit(hR, 5, 1), "mm,\\ b_R=0.907D=", Ffit(bR, 5, 1), "mm$\\\\[9pt]"});
  // (the count of holes under the name the width substitutes)
  rp.book({"圆孔个数$n=", I(n, 2), "$,\\ 截面等效腹板宽度：\\ $b=b^,_f-nb_R=", I(bf_p, 4), "-", I(n, 2), "\\times", Ffit(bR, 5, 1),
           "=", b_text, "mm$", b_held.empty() ? "" : ",\\ 取整$b=" + b_held + "mm$", "\\\\[9pt]"});
  rp.book({"截面受压翼缘高度：\\ $h^,_f=h_1+(D-h_R)/2=", hf_text, "mm$",
           hf_held.empty() ? "" : ",\\ 取整$h^,_f=" + hf_held + "mm$", "\\\\[9pt]"});

  rp.result(" 根据截面积不变、截面惯性矩不变的原则，将圆孔转换成矩形孔。");
  rp.result({" 矩形孔高hR=0.866D=", Ffit(hR, 5, 1), "mm, 矩形孔宽bR=0.907D=", Ffit(bR, 5, 1), "mm"});
  rp.result({" 工字形截面尺寸b=", b_text, "mm, ", b_held.empty() ? "" : "取整b=" + b_held + "mm, ", "h=", I(h, 5), "mm, b\"f=", I(bf_p, 5),
             "mm, h\"f=", hf_text, "mm, ", hf_held.empty() ? "" : "取整h\"f=" + hf_held + "mm, ", "a=", I(a, 3), "mm, a\"=", I(a_p, 3), "mm"});
}

}  // namespace qov::basis
