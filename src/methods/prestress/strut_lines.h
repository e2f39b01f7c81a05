// Pieces shared by the checks of the columns with prestressed angle struts
// (305 on both sides, 306 and 307 on one side): the book head and input
// block, the design values, the strut's control stress with the jacking
// shortening or the lateral deflection, and, for the one-sided strut, the
// load left to the existing column and its symmetric bars (GB50367-2013
// 7.4.2, GB50010-2010 6.2.17). Lengths in mm, forces in N, moments in N*mm,
// stresses in N/mm2 unless a name says otherwise.
#pragma once
#include <optional>
#include <string>

#include "basis/materials.h"
#include "book/texfigcg.h"
#include "methods/prestress/inputs.h"
#include "platform/report.h"

namespace qov::prestress {

// Stability factor phi1 of a strut of slenderness lambda (GB50017-2017
// appendix D, curve b: table D.0.2 entered with lambda sqrt(fy/235), that is
// lambda_n = (lambda/pi) sqrt(fy/Ea), Ea = 206000) for a steel of YIELD
// strength fy (by the angle's thickness, strut_steel), not its design strength.
float strut_phi(float lambda, float fy);

// The book head with the 70-column title and the section drawing.
void strut_book_head(Report& rp, int code, const std::string& name, const char* title,
                     book::ColumnFigure figure, int b, int h);

// "四、输入信息" with the column, the strengthening and "3、荷载和地震设防
//信息" (its tabbing left open after the non-seismic line for the loads),
// and the result file's lines of b, h, l0, the method, sigma'p, the
// non-seismic design and A's0. `bars` is the book line of the bar area up to
// its value; `faces`, the bars of an eccentric column, As0 = A's0 at each
// face: after it the compression face's "A'_{s0}=" with the value again
// (each face's bars under its own name).
void strut_input(Report& rp, const StrutColumn& in, const char* bars, bool faces = false);

// The strength of the strut's angles: f'py and the yield fy of its steel
// class in.IQH by the leg thickness of its angle in.ISS (GB50017-2017 table
// 4.4.1; an angle outside the table takes the t <= 16 row, its lookup then
// stops the calculation).
basis::SteelStrength strut_steel(const StrutColumn& in);

// "五、计算系数": fc0, fy0 = f'y0 and f'py with its grade and thickness band.
// With `alpha1` (an eccentric column) the stress block factor as well. With
// `fpy0` the bars' compressive strength f'y0 where it is not fy0 (an axially
// compressed column, basis::bar_compression_strength); 0 takes fy0.
void strut_coefficients(Report& rp, float fc0, float fy0, int steel_class,
                        const basis::SteelStrength& fpy, float alpha1 = 0.0f, float fpy0 = 0.0f);

// How the strut's angles stand round the column, which decides the radius of
// gyration its slenderness takes (GB50017-2017 7.2.2, 7.2.3):
// - TwoFaces (305): four angles at the four corners, battened on two faces
//   into one lattice round the column: i = 2 i_x, a safe lower bound of the
//   lattice's radius (about half the column's side less the angle's z0).
// - OneFace (306, 307): two angles at the corners of one face, battened
//   across it: the pair buckles normal to the face about the material axis
//   parallel to it through both angles, whose radius is one angle's i_x
//   (about the axis through the battens i is about half the face's width,
//   which never governs).
enum class StrutSides { TwoFaces, OneFace };

// The control stress sigma'con = phi1 beta3 f'py of the strut (beta3 0.75)
// over its buckling length: l0/2 for lateral tensioning, l0 for jacking;
// the radius of gyration by `sides`; phi1 by the yield strength fy of the
// angles' steel (strut_phi).
// `lateral_lead` opens the lateral tensioning's length line; i_x is printed
// with the decimal it has in the table of angles.
// None for a slenderness beyond its column: the stop naming it
// (lines::beyond(kStrutSlenderness)) is written.
std::optional<float> control_stress(Report& rp, StrutSides sides, bool lateral, int l0, float ix,
                                    float fpy, float fy, const char* lateral_lead);
inline constexpr const char* kStrutSlenderness = "角钢长细比λ";

// Jacking: dL = L sigma'p / (beta4 Ea) + a1 with its book lines (mm).
float jacking_shortening(Report& rp, int l0, int sp);
// Lateral tensioning: dH = (l0/2) sqrt(2.2 sigma'p / Ea) + a2 with its book
// lines (mm).
float lateral_deflection(Report& rp, int l0, int sp);
// The tensioned strut's length L1 = sqrt(L^2 + dH^2), L = l0/2, in the book
// and the result file.
void tensioned_length(Report& rp, int l0, float dH);

// The texts that close the one-sided strut's check after its prestress: the
// status line's lead before the jacking shortening dL and before the lateral
// deflection dH, and the width dH prints in (F`dH_width`.1).
struct StrutMovementTexts {
  const char* jacked;
  const char* lateral;
  int dH_width;
};

// "5、计算预应力控制值" of the one-sided strut (306, 307): sigma'p = in.ISGMP
// against its control stress over the buckling length from l0 = in.LC, then the
// jacking shortening or the lateral deflection with the tensioned length,
// and the result file's lines; the control stress by the angles' f'py and
// yield fy of `steel`. `status` gets the summary: the refusal when
// sigma'p exceeds sigma'con (the function then returns false), else the
// movement after `texts`' lead.
bool strut_prestress(Report& rp, const StrutColumn& in, float ix, const basis::SteelStrength& steel,
                     const StrutMovementTexts& texts, std::string& status);

// GB50367-2013 (7.4.2-1, -2): the load left to the existing column beside a
// strut of area Ap at its design strength fpy, N01 = N - 0.9 fpy Ap and
// M01 = M - 0.9 fpy Ap h/2, and e0 = M01/N01, with their book lines. A strut
// that takes the whole axial force, or a moment that bends the column the
// other way, leaves nothing this method checks: the reason goes to both
// files and comes back as the status text, and the function returns false.
// `moment`: the name the input gives the design moment (M, or M_m).
bool column_loads(Report& rp, const StrutColumn& in, float fpy, float Ap, float& N01,
                  float& M01, float& e0, std::string& status, const char* moment = "M");

// N_b = alpha1 fc0 b xi_b h0 with its book lines.
float balanced_force(Report& rp, float alpha1, float fc0, int b, float xib, int h0);

// The symmetric bars the existing column needs under N01 at the eccentricity
// ei: e = ei + 0.5h - a_s, x = N01/(alpha1 fc0 b) and As = A's, with their
// book lines (the numerator of x printed F`x_width`.0). A zone shallower
// than 2a's takes the moments about the compression bars (GB50010-2010
// 6.2.17, e' = ei - h/2 + a's; `about_bars` then, with its record).
float required_bars(Report& rp, float N01, float ei, int h, int as, float alpha1, float fc0,
                    int b, float fy0, int x_width, float& e, float& x, bool& about_bars);

// The existing column's bars against the area it needs. A need of zero or
// less (the concrete alone carries N01 at ei) reads "按构造" and satisfies;
// As <= As0 satisfies; As > As0 does not (the caller writes that verdict
// and ends).
bool existing_bars_suffice(float As, float As0);
// A need of zero or less held at the detailing, right after the line of its
// equation (book and result file): the negative value is the equation's,
// never the answer. Nothing for a need above zero.
void write_required_bars_held(Report& rp, float As);
// Their verdict where they suffice (As <= As0, a need of zero or less too):
// the book's line. Written after every check that may still refuse the
// column (the plane across, strut_column_carries_across), so that
// "满足承载力要求" is said only of a column that holds.
void write_existing_bars_suffice(Report& rp);

// GB50010-2010 6.2.17: the eccentric column with its strut checked as an
// axial member across the bending plane as well, under the whole N, the
// existing bars of both faces (2 As0) with the strut's angles Ap (mm2) at
// f'py (N/mm2) counted by GB50367-2013 (7.4.1) (basis::perpendicular_axial,
// with its records); false where it falls short, after the verdict's lines
// (the caller ends with its summary). It reads no bars of the bending
// plane: it comes before their verdict (write_existing_bars_suffice).
bool strut_column_carries_across(Report& rp, const StrutColumn& in, float fy0, float fpy, float Ap);

}  // namespace qov::prestress
