// Design values of concrete and steel by grade (GB50010-2010 tables 4.1.3-1,
// 4.1.3-2, 4.1.4-1, 4.1.4-2, 4.1.5, 4.2.3-1; GB50017 for structural steel;
// the older code for the appraisal of A- and B-class buildings, GB50023-2009).
// Concrete grades are the cube-strength number as a real (C30 -> 30.0); bar
// grades the integer yield class (235, 300, 335, 400, 500). Strengths and
// moduli in N/mm2. Arguments by reference, in the order of the calling code.
// A concrete grade outside a table takes the table's end value and is
// reported through the report (a notice: message box, editor text with a
// pause, or the status bar, per function; and a result-file line); the
// calculation goes on.
#pragma once
#include <string>

#include "platform/report.h"

namespace qov::basis {

// ---- concrete, current code ------------------------------------------------
// fc, design axial compressive strength, C9..C80.
float GETFC(Report& rp, const float& fcu);
// fck, characteristic axial compressive strength, C9..C80.
float GETFCK(Report& rp, const float& fcu);
// ftk, characteristic axial tensile strength, C15..C80.
float GETFTK(Report& rp, const float& fcu);
// ft, design tensile strength, C9..C80 (table 4.1.4-2 from C15, extended down).
float GETFT(Report& rp, const float& fcu);
// Ec, elastic modulus of concrete, C15..C80 (table 4.1.5), below C15 from
// the formula of the table (elastic_modulus_from_cube_strength).
float GETEC(Report& rp, const float& fcu);
// Ec = 10^5 / (2.2 + 34.7 / fcu,k) N/mm2 (GB50010-2010 4.1.5, the formula
// table 4.1.5 rounds: C15 22 157, C13 20 537).
float elastic_modulus_from_cube_strength(float fcu);

// ---- concrete, older code (A- and B-class appraisal) -----------------------
// fc of older-code concrete, C9..C60.
float GETFCA(Report& rp, const float& fcu);
// fcm, flexural compressive strength of older-code concrete, C9..C60.
float GETFCMA(Report& rp, const float& fcu);
// ft of older-code concrete, C15..C60.
float GETFTA(Report& rp, const float& fcu);

// ---- the existing concrete of a member -------------------------------------
// The seismic appraisal of a class A or B building (GB50023-2009) takes the
// existing concrete at the older code's strengths (GETFCA, GETFTA); every
// other calculation at today's (GETFC, GETFT). One strength for the existing
// concrete in every line of a calculation: the existing member's capacity,
// the coefficients, the section limit and the strengthened member's
// capacity take the same fc and ft. `older`: seismic design (kdz >= 1) of a
// class A or B building (labc 1 or 2). N/mm2.
bool older_code_concrete(int kdz, int labc);
float existing_fc(Report& rp, float fcu, bool older);
float existing_ft(Report& rp, float fcu, bool older);

// ---- inverse lookups: lowest grade C15..C80 (step 5) reaching a strength;
// 100 when none up to C80 does.
int IFTTOCS(const float& ft);
int IFCTOCS(const float& fc);

// ---- steel ---------------------------------------------------------------
// fy, design yield strength of bar steel.
float GETFY(const int& grade);
// fyv, design strength of stirrup steel.
float GETFYV(const int& grade);
// The name of a bar grade as the books print it: the plain bars HPB235 and
// HPB300 up to grade 300, the ribbed HRB335, HRB400, HRB500 above it
// (GB50010-2010 4.2.2: grade 300 is HPB300 only); "HPB300", the grade in
// three columns.
std::string bar_grade_name(int grade);
// f'y, the design compressive strength of the bars of an existing member by
// the older code (GBJ10-89 table 2.2.3): fy, but not above 400 N/mm2. A
// bar in the compression zone is strained no further than the concrete
// crushes (0.002 in axial compression: 0.002 x 200000 = 400), so the
// high-strength wire of 1000 N/mm2 is taken at 400 in compression.
inline float older_code_compression_strength(float fy) { return fy > 400.0f ? 400.0f : fy; }
// f'y, the design compressive strength of bars (N/mm2): the tensile fy, but
// 400 N/mm2 where fy is above it (HRB500, fy 435). GB50010-2010 4.2.3 takes
// 400 for the bars of an axially compressed member (the strain at which the
// concrete crushes in axial compression, 0.002 x 200000); this program takes
// the same value in every eccentric formula too (table 4.2.3-1's 410 would
// be 2.5 % more), so that one bar has one f'y through a book: the value the
// books state as f'y0 and f'y.
inline float bar_compression_strength(float fy) { return fy > 400.0f ? 400.0f : fy; }
// That of the bars of `grade` (GETFY capped as above).
float GETFYC(const int& grade);
// GB50010-2010 6.2.1 and 6.2.8: the ultimate compressive strain of the
// concrete, eps_cu = 0.0033 (up to C50), and the stress it gives bars of the
// grade's modulus, eps_cu Es (N/mm2): 660 for the ribbed bars (Es 200000),
// 693 for HPB300 (Es 210000), the factor of the plane-section stress
// sigma_si = Es eps_cu (beta1 h0i/x - 1).
float ultimate_strain_stress(const int& grade);
// The design strength of transverse bars in a shear, torsion or punching
// capacity, GB50010-2010 4.2.3: a value above 360 N/mm2 is taken as 360.
inline float stirrup_shear_strength(float fyv) { return fyv > 360.0f ? 360.0f : fyv; }
// Es, elastic modulus of bar, wire-rope and prestressing steel, by grade number.
float GETES(const int& grade);
// f, design strength of structural steel, class 1..5 (Q235, Q355, Q390, Q420,
// Q460), at t <= 16 mm: the value of a steel whose thickness is not yet
// chosen (a designed area); a given element takes structural_steel_strength.
float GETFA(const int& steel_class);
// fy, yield strength of structural steel, class 1..5: the value the grade's
// name carries (235, 345, 390, 420, 460), the one the width-to-thickness
// limits take in 235/fy.
float GETFAK(const int& steel_class);

// Design strength f and yield strength fy of a structural steel element t mm
// thick (GB50017-2017 table 4.4.1): both fall as the plate, leg or wall gets
// thicker. `band` is the row of the table the thickness falls in (0 for
// t <= 16, then 16 < t <= 40, 40 < t <= 63, 63 < t <= 80, 80 < t <= 100 and
// beyond 100 mm, where the table stops and the 100 mm values are kept).
struct SteelStrength {
  float f = 0;
  float fy = 0;
  int band = 0;
};
SteelStrength structural_steel_strength(int steel_class, float t);
// A design that sizes an area of structural steel before its thickness is
// chosen takes the strength of the thinnest band, t <= 16 mm, and names
// that band (`designed_area_strength`); it gives the area the next band,
// 16 < t <= 40 mm, asks as well (`next_band_strength`), so that the
// engineer who picks a thicker element has its area (GB50017-2017 table
// 4.4.1).
SteelStrength designed_area_strength(int steel_class);
SteelStrength next_band_strength(int steel_class);
// The band as the result file writes it ("t≤16mm", "16<t≤40mm", ...).
const char* steel_band_text(int band);
// The thickness band of a SteelStrength as the book writes it in text mode
// ("$t\leq16$mm", "$16<t\leq40$mm", ..., "$t>100$mm").
const char* steel_band_tex(int band);
// The strength's note the book puts after its value (after the closing $ of
// the value's formula): "\ (Q235,\ $16<t\leq40$mm)".
std::string steel_band_note_tex(int steel_class, const SteelStrength& s);
// The design strength (N/mm2) a method takes for its steel, with the note
// the book puts after it: of an element t mm thick, the table's f for the
// band of t and that band's note; where no thickness is chosen yet (t <= 0,
// an area a design sizes), the t <= 16 band's (designed_area_strength) and
// its note.
struct BandedSteelStrength {
  float f = 0;
  std::string note_tex;
};
BandedSteelStrength steel_strength_with_note(int steel_class, float t);
// "Q235" ... "Q460" of the steel class 1 ... 5 as the books name them
// (another class: "Q235").
const char* steel_grade_name(int steel_class);
// Tensile strength of the wire rope of the wire-rope mesh method, kind 1..5
// (1000, 1050, 1100, 1200, 1670 N/mm2), the design value f_rw the methods
// calculate with.
void GETFFS60(const int& kind, float& fs);

// ---- section coefficients by concrete and bar grade -------------------------
// alpha_s,max of a singly reinforced section.
float ALFSMAX(const float& fcu, const int& bar_grade);
// xi_b, relative balanced depth of the compression zone (GB50010-2010 6.2.7).
float CKMAX(const float& fcu, const int& bar_grade);

// The relative balanced depth of bars with a yield point, GB50010-2010
// 6.2.7-1: xi_b = beta1 / (1 + fy / (Es eps_cu)), fy and Es in N/mm2.
float balanced_height(float beta1, float fy, float Es, float ecu);
// The same with bars that carry an initial tensile strain eps0 before they
// are strengthened or added (GB50367-2013 5.2.4-1, CECS242-2016 5.3.4-2):
// xi_b = beta1 / (1 + fy / (Es eps_cu) + eps0 / eps_cu).
float balanced_height(float beta1, float fy, float Es, float ecu, float eps0);

}  // namespace qov::basis
