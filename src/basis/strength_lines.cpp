#include "basis/strength_lines.h"

#include "basis/output_limits.h"
#include "platform/fortran.h"

namespace qov::basis {

const char* older_code_note(bool older) { return older ? R"(\ (原规范))" : ""; }

std::string axial_compression_strength(const char* tex, float held, float fy) {
  return std::string("$") + tex + "=" + qov::Fw(held, 4, 0) + R"(N/mm^2$)" + axial_compression_note(held, fy);
}

std::string axial_compression_strength_text(const char* text, float held, float fy) {
  return std::string(text) + "=" + qov::Fw(held, 4, 0) + "MPa" + (held < fy ? " 轴心受压构件(GB50010-2010第4.2.3条)" : "");
}

std::string tensile_strength_line(const std::string& lead, const std::string& names, float ft, bool older,
                                  const char* unit) {
  return lead + "$" + names + "=" + Fstr(ft, 4, 2) + unit + "$" + older_code_note(older) + R"(\\)";
}

}  // namespace qov::basis
