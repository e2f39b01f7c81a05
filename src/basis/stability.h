// Stability factor of axially loaded columns (GB50010-2010 table 6.2.15) and
// the axial capacity of an existing column (formula 6.2.15).
#pragma once
#include <string>
#include <cmath>

#include "basis/bar_names.h"
#include "basis/output_limits.h"
#include "platform/report.h"

namespace qov::basis {

// phi of a circular column by l0/d.
float GETPHIC(Report& rp, const float& ratio);
// phi of a rectangular column by l0/b; the first two arguments are not read.
float GETRPHI(Report& rp, const int& unused1, const int& unused2, const float& ratio);
// phi as the axial designs and their checks work with it and print it
// (Ffactor(phi, w, 4)): to four places, the places beyond dropped (0.98667
// by l0/d = 8 is 0.9866); a phi below 0.1 (the commentary's formula for a
// slenderness beyond the table) to four significant digits, never to 0. The
// designs of GB50367-2013 5.3.1, 6.2.1 and 8.2.1 solve N / (0.9 phi) less
// forces of its own size, so a phi worked with more places than its line
// prints leaves a line whose numbers give another area (a fifth place of phi
// moves N / (0.9 phi) by 5e-5 of itself, per cent of the difference). Rounded
// down, phi asks never less of the strengthening than the table's value, and
// a check never grants more capacity. A value within 1e-6 of a place below
// it is float noise of the table's interpolation (0.98f - 0.015f x 2 is
// 0.94999999) and stays at it.
inline float phi_as_printed(float phi) {
  const double p = phi;
  if (!(p > 0)) return phi;
  const int k = factor_places(p, 4);
  const double scale = std::pow(10.0, k), down = std::floor(p * scale + 1e-2) / scale;
  return down > 0 ? static_cast<float>(down) : phi;
}
// The area (mm2) of a column section: b x h, or the circle of diameter h
// where b is 0, quarter_pi h^2 with pi/4 to the places the method's book
// prints it.
float column_section_area(int b, int h, float quarter_pi);
// The book line that states the characteristic strengths (N/mm2) a
// characteristic capacity substitutes (GB50010-2010 4.1.3, 4.2.2), before
// it: "其中强度标准值$f_{ck}=..N/mm^2,\ <fyk_tex>=..N/mm^2$\\[9pt]", the bars'
// symbol as the formula names it (f^,_{yk}, f_{yk}).
std::string characteristic_strengths_line(float fck, float fyk, const char* fyk_tex = "f^,_{yk}");
// pi/4 as the books print a circle's area, "0.25x3.1416xD^2": 0.7854 (a
// power of two apart, 0.25f x 3.1416f is the same float).
inline constexpr float kQuarterPi = 0.7854f;
// The area (mm2) of a circle of diameter D (mm), 0.25 x 3.1416 x D^2: the one
// value every line that prints a column's circle with pi to four places
// gives, so that its numbers give it as printed.
float circle_area(int D);
// The area (mm2) of the existing column that COLUMN0 takes: b x h, or the
// circle of diameter h where b = 0 (circle_area).
float existing_column_area(int b, int h);
// The section (mm2) of a rectangular beam b x h (mm): b h in single
// precision, as the sums of bars held against it take it (a beam has no
// circle: no width, no section).
float beam_section_area(int b, int h);
// The section (mm2) of a rectangular column b x h (mm) whose four corners are
// rounded to the radius r (mm), as a laminate or a wrap asks of them: b h
// less the corner squares' parts outside the quarter circles, (4 - pi) r^2
// with 4 - pi taken as 0.8584. The area both the existing column's axial
// capacity and its share in the strengthened one count (GB50010-2010 6.2.15
// takes the bars out of it above 3 %).
inline float chamfered_column_area(int b, int h, int r) {
  const float rf = static_cast<float>(r);
  return column_section_area(b, h, 0.0f) - 0.8584f * rf * rf;
}
// Whether a rectangle b x h (mm) can have its corners rounded to r: no
// radius past half the smaller side (a larger one leaves no rectangle to
// round; its area above would be worked for a section that cannot be).
inline bool corner_radius_fits(int b, int h, int r) { return 2 * r <= (b < h ? b : h); }
// The stop of a radius that does not fit, naming it ("倒角半径" or the
// type's own word for it, "圆角半径").
inline std::string corner_radius_past_half(int r, const char* word = "倒角半径") {
  return std::string("错误！") + word + "r=" + std::to_string(r) + "mm大于截面短边的一半，无法计算！";
}
// The name of the existing column's whole section in COLUMN0's lines: in the
// book (its area line and the capacity's formulas) and in the result file.
struct ColumnAreaName {
  const char* book = "A_{c0}";
  const char* result = "Ac";
};

// Axial capacity Nu (kN) of an existing column b x h (b = 0: circular, h the
// diameter), with its steps written to the result file and the book. False
// (Nu 0) for a slenderness l0/b beyond its column (F6.1): the stop naming it
// (lines::beyond(kSlenderness)) is written, and the caller ends with it.
// Its lines name all the bars A's at f'y, the concrete f_c, the section
// `area`; `names` renames the bars and the concrete as the caller's book and
// result file name the existing ones (BarNames::existing0_fc0: A'_{s0} at
// f'_{y0} in f_{c0}, As0 at Fy0 in Fc0), so that the lines of the existing
// column do not give the names of the new bars and concrete to its own;
// `symbols` renames them where the caller names them otherwise still (the
// bars A_s at f_y, the concrete f_{c1}).
bool COLUMN0(Report& rp, const int& b, const int& h, const int& fcu, const int& grade,
             const int& l0, const float& As, float& Nu, BarNames names = BarNames::plain,
             const ColumnAreaName& area = {}, const SymbolNames& symbols = {});
inline constexpr const char* kSlenderness = "长细比l0/b";

}  // namespace qov::basis
