// Steps shared by the checks of columns wrapped with fibre sheet under
// eccentric load (GB50608-2020 5.4): the slenderness the sheet allows, the
// confinement stiffness, the design rupture strain and the strength of the
// confined concrete. Each writes its lines to the book and the result file.
#pragma once
#include <string>

#include "platform/report.h"

namespace qov::frp {

// The characteristic hoop rupture strain eps_ru,k (0.5 ffk/Ef for the carbon
// products 1..4, 0.7 ffk/Ef for the glass products 5 and 6) and the
// slenderness lc/side against [l0/h] = 12.5 - 375 eps_ru,k; `side` is the
// side or diameter as the book prints it, `side_tex` and `side_text` its
// name in the book and the result file (h; b_{min} and bmin for the shorter
// side of a rectangle whose h is the longer). False when the column is too
// slender or the product has no strain rule (the reason written; the caller
// ends the book with `stop`).
bool wrap_slenderness(Report& rp, int lc, const std::string& side, float ratio, int kind, float Ef,
                      float ffk, float& epsk, std::string& stop,
                      const char* side_tex = "h", const char* side_text = "h");

// The geometric parameter R (mm) as every record prints it: in whole
// millimetres where it is whole (a circle's D/2), else to 0.1 mm (a
// rectangle's 0.5 sqrt(b^2 + h^2)), the places beta_j takes it with (247.3
// printed "246." moved beta_j by 0.5 %); w the columns of the whole.
std::string radius_text(float R, int w);

// beta_j = Ef tf/(fck R).
float confinement_stiffness(Report& rp, float Ef, float tf, float fck, float R);

// The design hoop rupture strain eps_ru = eps_ru,k/(gamma_f gamma_e),
// gamma_f = 1.4 and gamma_e = GETGAME(kind, environment), the environment
// factor of GB50608-2020 that every fibre type of the group takes (1 indoor,
// 2 ordinary outdoor).
float design_rupture_strain(Report& rp, int kind, int environment, float epsk);

// fcc = fc + 3.5 (Ef tf/R)(ks - 6.5/beta_j) eps_ru, at most 1.75 fc
// (GB50608-2020 5.4.4). `times` sets a multiplication sign before the
// bracket of the book's numbers line.
float confined_strength(Report& rp, float fc, float Ef, float tf, float R, float ks, float betaj,
                        float eps, bool times);

// The wrap too weak to raise the strength (fcc not above fc): its lines and
// the end of the book.
void end_weak_wrap(Report& rp);

// A confined area Ac of 0 or less (a corner radius too large for the
// section): its lines and the end of the book (true).
bool no_confined_area(Report& rp, float Ac);

}  // namespace qov::frp
