#include "methods/wire_mortar/mortar_lines.h"

#include "basis/kernel_lines.h"
#include "platform/line.h"

namespace qov::wire_mortar {

void finish(Report& rp, const std::string& summary, int calls) {
  basis::lines::squeezed_status(rp, summary, calls);
  rp.book(R"(\end{document})");
  rp.close();
}

void stop(Report& rp, const std::string& reason) {
  basis::lines::stop_lines(rp, reason);
  finish(rp, reason);
}

std::string grade_line(const char* label, int grade) {
  return line({label, grade > 300 ? "HRB" : "HPB", I(grade, 3), R"(\\)"});
}

}  // namespace qov::wire_mortar
