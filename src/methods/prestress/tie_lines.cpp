#include "methods/prestress/tie_lines.h"

#include "book/swritex.h"
#include "book/texfigpc.h"
#include "platform/text.h"
#include "platform/acomp.h"
#include "toolkit/toolkit.h"

namespace qov::prestress {

void book_head(Report& rp, int code, const std::string& name, const char* title, int b, int h,
               int bf, int hf, int u, int a, int ap, float As_p) {
  int year = 0, month = 0, day = 0;
  WinDate(year, month, day);
  qov::book::TEXHEAD2(rp, year, month, day, code, qov::book::Standards::Strengthening, name,
                      gb_pad(title, 70));
  int scratch = a;
  qov::book::TEXFIGPC(rp, code, b, h, bf, hf, u, scratch, ap, As_p, 0.0f);
}

void book_grades(Report& rp, int concrete, int bar_grade) {
  rp.book({R"(\>混凝土强度等级：\ C)", I(concrete, 2), R"(\\)"});
  rp.book({bar_grade < 301 ? R"(\>钢筋强度等级：  \ HPB)" : R"(\>钢筋强度等级：  \ HRB)",
           I(bar_grade, 3), R"(\\)"});
}

void finish(Report& rp, const std::string& summary) {
  std::string line = gb_pad(summary, 95), scratch;
  for (int i = 0; i < 4; ++i) {
    qov::ACOMP(line, scratch);
    line.swap(scratch);
  }
  rp.status(line);
  rp.book(R"(\end{document})");
  rp.close();
}

}  // namespace qov::prestress
