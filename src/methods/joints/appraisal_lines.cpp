#include "methods/joints/appraisal_lines.h"

#include "basis/seismic.h"
#include "book/swritex.h"
#include "platform/line.h"
#include "toolkit/toolkit.h"

namespace qov::joints {

void book_head(Report& rp, const AppraisalType& type, const std::string& name) {
  int year = 0, month = 0, day = 0;
  WinDate(year, month, day);
  book::TEXHEAD2(rp, year, month, day, type.code, type.standards, name, type.title);
}

void book_section(Report& rp, int b, int h) {
  rp.book(R"(四、输入信息\\)");
  rp.book(R"(1、原构件信息\\)");
  rp.book(R"(\begin{tabbing})");
  rp.book({R"(\hspace{4em}\=\ 截面宽度：\ $b=)", I(b, 4), R"(mm$\\)"});
  rp.book({R"(\>截面高度：  \ $h=)", I(h, 4), R"(mm$\\)"});
}

void book_existing_stirrups(Report& rp, int d, int legs, int s) {
  if (d == 7)
    rp.book(R"(\>原箍筋直径=6.5mm\\)");
  else
    rp.book({R"(\>原箍筋直径=)", I(d, 2), R"(mm\\)"});
  rp.book({R"(\>原箍筋肢数：\ )", I(legs, 2), R"(\\)"});
  rp.book({R"(\>原箍筋间距：\ $s=)", I(s, 3), R"(mm$\\)"});
}

void book_static_then_seismic(Report& rp, bool a_class, const char* lead, float flexure) {
  const char* head = a_class ? R"(先进行非抗震设计,\ 再抗震设计: A类建筑,\ )" : R"(先进行非抗震设计,\ 再抗震设计: B类建筑,\ )";
  const float shear = basis::gamma_ra_shear(a_class);
  if (flexure > 0.0f)
    // (one name, two factors: each taken for the action it adjusts, "取")
    rp.book({lead, head, R"(受剪取$\gamma_{Ra}=)", F(shear, 6, 4), R"($,\ 受弯取$\gamma_{Ra}=)", F(flexure, 6, 4),
             R"($\\)"});
  else
    rp.book({lead, head, R"($\gamma_{Ra}=)", F(shear, 6, 4), R"($\\)"});
}

void book_seismic_line(Report& rp, bool seismic, int labc, float gamma) {
  if (!seismic)
    rp.book(R"(\>非抗震设计\\)");
  else
    rp.book({labc == 1 ? R"(\>抗震设计: A类建筑,\ $\gamma_{Ra}=)"
                       : R"(\>抗震设计: B类建筑,\ $\gamma_{Ra}=)",
             F(gamma, 6, 4), R"($\\)"});
}

}  // namespace qov::joints
