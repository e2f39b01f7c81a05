// Pieces shared by the calculations of the sagging-tie types: the book head
// with the section drawing, the lines of the existing beam, and the end of
// every calculation.
#pragma once
#include <string>

#include "methods/prestress/inputs.h"
#include "platform/report.h"

namespace qov::prestress {

// The book head (today's date, the 70-column title) and the section drawing
// under "三、示意图": b, h, b'f, h'f, u (flange top below the beam top), a,
// ap (tendon below the soffit), A's (draws the top bars when above 0.1).
void book_head(Report& rp, int code, const std::string& name, const char* title, int b, int h,
               int bf, int hf, int u, int a, int ap, float As_p);

// The existing bars: As and A's (mm2), their covers a_s and a'.
void book_bars(Report& rp, float As, float As_p, int a, int ap);

// "3、荷载和地震设防信息" with the non-seismic line in a tabbing opened
// here (left open for the loads), and the line in the result file.
void book_non_seismic(Report& rp);

// "\>混凝土强度等级：\ C20\\" and the bar grade line (HPB below 301, else HRB).
void book_grades(Report& rp, int concrete, int bar_grade);

// The modulus Es (N/mm2) that counts the existing beam's bars in its
// transformed section: the bars' own (GETES of their grade), not the tie's.
float transformed_section_Es(const SaggingTieBeam& in);

// The transformed section of the existing beam (CALI0) with its bars counted
// through alpha_E = Es/Ec (Es of transformed_section_Es), the alpha_E line
// in the book first: A0 (m2), I0 (m4) about its centroid, y0 (mm above the
// soffit).
struct TransformedBeam {
  float Es = 0, aE = 0, A0 = 0, I0 = 0, y0 = 0;
};
TransformedBeam transformed_beam(Report& rp, const SaggingTieBeam& in, float Ec);

// The tendon's design stress at the ultimate state (GB50367-2013 7.2.3,
// basis::unbonded_tendon_design_stress of the effective prestress sigma_pe,
// the kind's f_ptk and f_py) with its lines: "sigma = sigma_pe + Delta
// sigma_p", and where the sum is above f_py the line that holds it there.
// The check (303) names it sigma_pu, the design (301) sigma_p as its
// formulas do.
enum class TendonStress { Ultimate, Design };
float tendon_design_stress(Report& rp, float sigma_pe, float fptk, float fpy, TendonStress name);

// The zone of a sagging-tie beam, x (mm) from the balance of its forces
// (GB50367-2013 7.2.3 with GB50010-2010 6.2.10 and 6.2.14), against the
// compression bars A's (mm2) at a' (mm) and the limit x_limit = 0.85 xi_b h0
// (mm). Moments about the compression bars (6.2.14) only where there are
// compression bars (A's above 0.01 mm2) and the zone, shallower than 2a',
// lies within the limit: a zone beyond it is refused or held there first
// (that branch takes the tension steel at its design strength, which such
// a zone does not give), and without compression bars 2a' bounds nothing.
bool about_compression_bars(float x, int a_sp, float As_p, float x_limit);

// No compression bars and a balance that gives no zone (x < 0): the tie and
// the tension bars, their moments about the tie, carry M (N*mm) without
// concrete in compression. Up to Mu0 (N*mm) the zone is taken at nought and
// the beam needs no tie (`Nought`); above it the tie lies above the existing
// zone's compression resultant (hp < yc: M > Mu0 = fy As0 (h0 - yc) while
// M < fy As0 (h0 - hp)), where its force adds no moment about it, and the
// method stops with kTieAboveZone (`TieAboveZone`). `None`: there is a zone,
// or compression bars to take the moments about.
enum class NoZone { None, Nought, TieAboveZone };
NoZone no_zone(float x, float As_p, float M, float Mu0);
inline constexpr const char* kTieAboveZone = "拉杆在原梁受压区合力点以上，不能用此法提高受弯承载力！";

// The summary squeezed by four ACOMP calls into the status line,
// "\end{document}", and both files closed.
void finish(Report& rp, const std::string& summary);
// The same with the summary put in as it stands (95 columns, a longer one whole).
void finish_as_written(Report& rp, const std::string& summary);
// A calculation stopped: the reason in the result file, the book and the
// status line, "\end{document}", and both files closed.
void stop(Report& rp, const std::string& reason);

}  // namespace qov::prestress
