#include "methods/steel/flexure_lines.h"

#include "basis/materials.h"
#include "platform/text.h"
#include "platform/acomp.h"

namespace qov::steel {

using namespace qov::basis;

float alpha1_of(int fcu) {
  if (fcu <= 50) return 1.0f;
  if (fcu >= 80) return 0.94f;
  return 1.0f - static_cast<float>(fcu - 50) * 0.06f / 30.0f;
}

Materials materials(Report& rp, int fcu, int bar, int steel) {
  Materials m;
  const float c = static_cast<float>(fcu);
  m.fc0 = GETFC(rp, c);
  m.fy0 = GETFY(bar);
  m.Es = GETES(bar);
  m.xib = CKMAX(c, bar);
  m.fsp = GETFA(steel);
  m.alpha1 = alpha1_of(fcu);
  return m;
}

const char* steel_grade_name(int steel) {
  switch (steel) {
    case 2: return "Q345";
    case 3: return "Q390";
    case 4: return "Q420";
    case 5: return "Q460";
    default: return "Q235";
  }
}

void book_existing_section(Report& rp, const ExistingSection& s) {
  rp.book(R"(1、原构件信息\\)");
  rp.book(R"(\begin{tabbing})");
  rp.book({R"(\hspace{4em}\=\ 截面宽度：\ $b=)", I(s.b, 4), R"(mm$\\)"});
  rp.book({R"(\>截面高度：\ $h=)", I(s.h, 4), R"(mm$\\)"});
  rp.book({R"(\>截面受压翼缘宽度：\ $b^,_f=)", I(s.bf, 4), R"(mm$\\)"});
  rp.book({R"(\>截面受压翼缘高度：\ $h^,_f=)", I(s.hf, 4), R"(mm$\\)"});
  rp.book({R"(\>受拉钢筋合力点至砼近边距离：\ $a=)", I(s.a, 3), R"(mm$\\)"});
  if (s.As0p > 0.01f) rp.book({R"(\>受压钢筋合力点至砼近边距离：\ $a^,=)", I(s.ap, 3), R"(mm$\\)"});
  rp.book(s.rows == 1 ? R"(\>受拉钢筋排数：\ 1排\\)" : R"(\>受拉钢筋排数：\ 2排\\)");
  rp.book({R"(\>混凝土强度等级：\ C)", I(s.fcu, 2), R"(\\)"});
  rp.book({R"(\>钢筋强度等级：  \ )", s.bar < 301 ? "HPB" : "HRB", I(s.bar, 3), R"(\\)"});
  rp.book({R"(\>受拉钢筋截面积：\ $A_{s0}=)", F(s.As0, 7, 1), R"(mm^2$\\)"});
  rp.book({R"(\>受压钢筋截面积：\ $A^,_{s0}=)", F(s.As0p, 7, 1), R"(mm^2$\\)"});
  rp.book(R"(\end{tabbing})");
}

void result_dimensions(Report& rp, const ExistingSection& s) {
  rp.result({" b=", I(s.b, 5), "mm, h=", I(s.h, 5), "mm, b\"f=", I(s.bf, 5), "mm, h\"f=",
             I(s.hf, 5), "mm, a=", I(s.a, 3), "mm, a\"=", I(s.ap, 3), "mm"});
}

void book_coefficients(Report& rp, const Materials& m, float M0k, const char* steel_label) {
  rp.book(R"(五、计算系数\\)");
  rp.book({R"(\hspace{2em}1、混凝土抗压强度$f_{c0}=)", F(m.fc0, 4, 1), R"(N/mm^2$\\)"});
  rp.book({R"(\hspace{2em}2、钢筋抗拉、抗压强度$f_{y}=f^,_{y}=)", F(m.fy0, 4, 0),
           R"(N/mm^2$\\)"});
  rp.book({R"(\hspace{2em}3、)", steel_label, "=", F(m.fsp, 4, 0),
           M0k > 0.01f ? R"(N/mm^2$,\ 考虑二次受力影响\\)" : R"(N/mm^2$,\ 不考虑二次受力影响\\)"});
}

void finish(Report& rp, const std::string& summary, int calls) {
  std::string text = gb_pad(summary, 95), scratch;
  for (int i = 0; i < calls; ++i) {
    ACOMP(text, scratch);
    text.swap(scratch);
  }
  rp.status(text);
  rp.book(R"(\end{document})");
  rp.close();
}

}  // namespace qov::steel
