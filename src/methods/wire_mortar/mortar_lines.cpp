#include "methods/wire_mortar/mortar_lines.h"

#include "basis/materials.h"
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

void write_rope_increase_clause(Report& rp) {
  rp.result(" 据JGJ/T325-2014第4.2.1-3条受弯承载力增量不宜超过60%，");
  rp.book(R"(据JGJ/T325-2014第4.2.1-3条受弯承载力增量不宜超过60\%，\\[9pt])");
}

void write_rope_increase_cap(Report& rp, float Mu0) {
  const float cap = rope_increase_cap(Mu0) / 1.0e6f;
  rp.result(" 据JGJ/T325-2014第4.2.1-3条受弯承载力增量不宜超过60%，");
  rp.result({" 取Mu=1.6Mu0=", F(cap, 9, 1), "kN·m"});
  rp.book(R"(据JGJ/T325-2014第4.2.1-3条受弯承载力增量不宜超过60\%，\\[9pt])");
  rp.book({R"(取$M=1.6M_{u0}=)", F(cap, 9, 1), R"(kN\bullet m$\\[9pt])"});
}

std::string grade_line(const char* label, int grade) {
  return line({label, basis::bar_grade_name(grade), R"(\\)"});
}

}  // namespace qov::wire_mortar
