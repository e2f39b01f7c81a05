// Lines that the bonded-steel eccentric columns (403, 404, 409, 410) share:
// the design values, the input blocks of the book and the coefficients.
// Lengths in mm, areas in mm2, forces in kN, moments in kN*m, strengths in
// N/mm2.
#pragma once
#include <string>

#include "basis/bar_names.h"
#include "basis/perpendicular_axial.h"
#include "basis/second_order.h"
#include "methods/steel/gpdlg403.h"
#include "platform/report.h"

namespace qov::steel {

// Design values of a column and its bonded steel (GB50010-2010 4.1, 4.2,
// 6.2.6; GB50017 for the steel). A- and B-class buildings in seismic design
// take the flexural compressive strength fcm of the older code (GB50023-2009
// appendix E) when `older_fcm`.
struct ColumnMaterials {
  bool older = false;  // A or B class with seismic design: fcm in place of fc
  float fc = 0;        // fc0, or fcm
  float fca = 0;       // A or B class: the older code's axial fc (across the bending plane), else 0
  float fy = 0;        // bars in tension, fy0
  float fyc = 0;       // bars in compression, f'y0 (GB50010-2010 4.2.3: 400 for grade 500)
  float Es = 0;        // bars' modulus
  float xib = 0;       // relative balanced depth
  float fa = 0;        // bonded steel
  float alpha1 = 1, beta1 = 0.8f;
  std::string fa_band;  // the book's grade and thickness band after fa
};
// `t` the thickness of the bonded steel (an angle's leg) when the member is
// checked with a given section: fa then by that thickness (GB50017-2017
// table 4.4.1) and the book names its band. A design (t = 0), whose steel is
// still to be chosen, takes the row of t <= 16 and names it
// (basis::steel_strength_with_note); the area for the next band, 16 < t <=
// 40, the design works out itself after its own (basis::next_band_area).
ColumnMaterials column_materials(Report& rp, const EccentricColumn& x, bool older_fcm, float t = 0);

// The column b x h with an outer-bonded steel frame (angles at the corners)
// as the axial check across its bending plane reads it (GB50010-2010 6.2.17
// with GB50367-2013 (8.2.1)): the existing column (lc its calculation
// length, its bars at fy0) with the angles at f'a = fa, alpha_a 0.9 and the
// frame's psi_sc of b x h (basis::steel_frame_confinement). The check
// (basis::perpendicular_axial) takes the angles of all faces. A frame
// without angles is no frame: its capacity is the existing column's
// (basis::existing_capacity_across, psi_sc 1.0); the angles it asks are
// still those of this frame, whose psi_sc they bring.
// The second-order steps (GB50010-2010 6.2.4) of a column of these
// materials: zeta_c = 0.5 fc A / N with its strength under the name the
// coefficients give it, f_{c0} (Fc0 in the result file), f_{cm} (Fcm) at the
// older code's, and the section's area under the input block's A_{c0} (Ac0).
basis::SecondOrderMethod column_second_order(const ColumnMaterials& m, basis::SecondOrderMethod how = {});

basis::PerpendicularColumn steel_frame_across_column(int b, int h, int lc, int fcu0, float fy0, float fa,
                                                     const basis::ExistingConcrete& concrete);
// The existing concrete of these columns across the bending plane, an axial
// check: fc0, or where the materials take the older code's fcm its axial
// fca (f_{ca}, Fca), not the fcm of the bending plane.
basis::ExistingConcrete existing_concrete(const ColumnMaterials& m);

// "四、输入信息" and its block "1、原构件信息": the section, concrete and bars.
//   bar_label  "钢筋强度等级" (403) or "纵筋强度等级"
//   distance   the bars' distance as the book names it ("a_{s0}=a^,_{s0}" or "a_{s}=a^,_{s}")
//   bars       the area line (symmetric bars; 410 writes its own)
//   fc0        the existing concrete's axial strength f_{c0} stated on the
//              grade's line where the seismic block's axial-load ratio
//              substitutes it before the coefficients state it (0: not)
void book_existing_column(Report& rp, const EccentricColumn& x, const char* bar_label,
                          const char* distance, bool symmetric_bars = true, float fc0 = 0);
// The coefficients' line "5、" of an outer-bonded steel frame (403, 404):
// the angles' strength factor alpha_a = 0.9 and psi_sc of the b x h
// section, the names GB50367-2013 (8.2.1), (8.2.2) substitute.
void book_frame_coefficients(Report& rp, int b, int h);
// The axial-load ratio's line of the seismic factors (basis::DEFGRA,
// DEFGRA403: "n=N/(f_cA)", in the result file "N/(Fc0×A)") with the section
// under the name the input block states it, A_{c0} (Ac0; through a
// basis::NamedReport).
const basis::SymbolNames& gross_ratio_names();
// The second-order steps (basis::ISDEFL) of a column whose h_0 is the depth
// to the added steel: their effective depth, that to the existing bars
// h - a_s0, under the name the book states it, h_{01} (h01 in the result
// file).
const basis::SymbolNames& bar_depth_names();

// The steel-grade line of block "2、加固信息" (Q355 for class 2, as the list
// name it), inside its tabbing.
void book_steel_grade(Report& rp, int steel);
// Block "3、荷载和地震设防信息" with N, Mm and Mn.
void book_moments(Report& rp, float N, float Mm, float Mn);
// "五、计算系数": fc0 (or fcm), fy0 and the steel's design strength, the
// steel named by its shape ("钢板" plates, "角钢" angles) as its thickness
// band is the plate's or the angle leg's, and its strength under the name
// the type's formulas substitute (`symbol`: "f_a=f^,_a" of the angles of
// GB50367-2013 (8.2.2), "f_{sp}" of a plate bonded to the tension face,
// 9.3).
void book_column_coefficients(Report& rp, const ColumnMaterials& m, const char* steel, const char* symbol);

}  // namespace qov::steel
