// Book statements of the concrete strengths a calculation substitutes: every
// value a formula takes is stated under the name the formula uses before its
// first use. Strengths in N/mm2.
#pragma once
#include <string>

namespace qov::basis {

// The note after an existing concrete's strength where the seismic appraisal
// of an A- or B-class building (GB50023-2009) takes the older code's value
// (older_code_concrete): "\ (原规范)"; nothing otherwise.
const char* older_code_note(bool older);

// The note after a bar's compressive strength where an axially compressed
// member holds grade 500 at 400 N/mm2 (GB50010-2010 4.2.3,
// bar_compression_strength): "\ 轴心受压构件(GB50010-2010第4.2.3条)" where
// `held` is below the grade's fy, nothing otherwise.
inline const char* axial_compression_note(float held, float fy) {
  return held < fy ? R"(\ 轴心受压构件(GB50010-2010第4.2.3条))" : "";
}

// The one statement of a bar's compressive strength in an axially
// compressed member (a coefficients block, the check across the bending
// plane): "$<tex>=<held>N/mm^2$" and the note of axial_compression_note
// where `held` is below the grade's `fy`. In a result file's words (`text`
// "F\"y0"): "<text>=<held>MPa 轴心受压构件(GB50010-2010第4.2.3条)".
std::string axial_compression_strength(const char* tex, float held, float fy);
std::string axial_compression_strength_text(const char* text, float held, float fy);

// A record of a coefficients block stating a concrete's design tensile
// strength f_t (GB50010-2010 table 4.1.4-2, or the older code's where
// `older`): "<lead>$<names>=<ft><unit>$<note>\\". `names` are the symbols
// the calculation's lines give it ("f_{t0}", or "f_{t0}=f_t" where a
// shared kernel's lines and the type's own name the one value each their way).
// `unit` is the unit its block writes ("N/mm^2" or "MPa").
std::string tensile_strength_line(const std::string& lead, const std::string& names, float ft, bool older,
                                  const char* unit = "N/mm^2");

}  // namespace qov::basis
