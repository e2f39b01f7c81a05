#include "methods/frp/finish_book.h"

#include "basis/kernel_lines.h"
#include "platform/text.h"

namespace qov::frp {

void finish_book(Report& rp, const std::string& summary, int squeezes) {
  rp.status(rtrim(basis::lines::squeezed(summary, squeezes)));
  rp.book(R"(\end{document})");
  rp.close();
}

void stop(Report& rp, const std::string& reason) {
  rp.result(" " + reason);
  rp.book(reason + R"(\\[9pt])");
  finish_book(rp, reason, 0);
}

}  // namespace qov::frp
