#include "basis/section_lines.h"

#include "basis/kernel_lines.h"

namespace qov::basis {

using lines::I;

namespace {

void book_heads(Report& rp) {
  rp.book(R"(四、输入信息\\)");
  rp.book(R"(1、原构件信息\\)");
  rp.book(R"(\begin{tabbing})");
}

}  // namespace

void book_tee_section(Report& rp, int b, int h, int bf, int hf) {
  book_heads(rp);
  rp.book({R"(\hspace{4em}\=\ 截面宽度：\ $b=)", I(b, 4), R"(mm$\\)"});
  rp.book({R"(\>截面高度：  \ $h=)", I(h, 4), R"(mm$\\)"});
  rp.book({R"(\>截面受压翼缘宽度：\ $b^,_f=)", I(bf, 4), R"(mm$\\)"});
  rp.book({R"(\>截面受压翼缘高度：\ $h^,_f=)", I(hf, 4), R"(mm$\\)"});
}

void book_column_section(Report& rp, int b, int h) {
  book_heads(rp);
  if (b == 0) {
    rp.book({R"(\hspace{4em}\=\ 截面直径：\ $D=h=)", I(h, 4), R"(mm$\\)"});
  } else {
    rp.book({R"(\hspace{4em}\=\ 截面宽度：\ $b=)", I(b, 4), R"(mm$\\)"});
    rp.book({R"(\>截面高度：  \ $h=)", I(h, 4), R"(mm$\\)"});
  }
}

}  // namespace qov::basis
