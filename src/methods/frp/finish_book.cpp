#include "methods/frp/finish_book.h"

#include "basis/kernel_lines.h"
#include "platform/acomp.h"
#include "platform/text.h"

namespace qov::frp {

void finish_book(Report& rp, const std::string& summary, int squeezes) {
  std::string line = basis::lines::brief(summary), scratch;
  for (int i = 0; i < squeezes; ++i) {
    ACOMP(line, scratch);
    line.swap(scratch);
  }
  rp.status(rtrim(line));
  rp.book(R"(\end{document})");
  rp.close();
}

}  // namespace qov::frp
