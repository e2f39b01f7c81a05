#include "basis/strength_lines.h"

#include "basis/output_limits.h"

namespace qov::basis {

const char* older_code_note(bool older) { return older ? R"(\ (原规范))" : ""; }

std::string tensile_strength_line(const std::string& lead, const std::string& names, float ft, bool older,
                                  const char* unit) {
  return lead + "$" + names + "=" + Fstr(ft, 4, 2) + unit + "$" + older_code_note(older) + R"(\\)";
}

}  // namespace qov::basis
