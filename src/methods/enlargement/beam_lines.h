// Lines of the result file, the calculation book and
// the status line that the beam-shear routines of section enlargement (types
// 103 to 107) share. Lengths in mm.
#pragma once
#include <initializer_list>
#include <string>

#include "basis/layer_lines.h"
#include "basis/least_bar_ratio.h"
#include "platform/report.h"

namespace qov::enlargement {

// The existing beam as the input blocks show it.
struct ExistingBeam {
  int b;         // width
  int h01;       // effective height
  int t;         // flange height of a T or I section
  int concrete;  // concrete grade (C..)
  int steel;     // stirrup steel grade (HPB up to 300, HRB above)
  int diameter;  // stirrup diameter; 7 stands for 6.5 mm
  int legs;      // stirrup legs
  int spacing;   // stirrup spacing
};

// The stirrup diameter as the lines show it: "6.5" for the code 7, otherwise
// the diameter in 2 columns.
std::string stirrup_diameter(int IDG);

// The building class of a seismic appraisal: "A类建筑", "B类建筑", "C类建筑".
const char* building_class(int LABC);

// Result file: " b=...; h01=...; h0=...; 箍筋直径=... mm".
void result_section(Report& rp, int b, int h01, int h0, int IDG);
// Result file, the end of a section line: ", 翼缘高t=...; 箍筋直径=...mm,
// 箍筋肢数=..., 箍筋间距=...mm".
std::string result_flange_stirrups(const ExistingBeam& beam);

// Book, tabbing block "1、原构件信息": the width (named `width`, "b" or "b_1")
// and h01, then the details below; `steel_label` names the stirrup steel
// ("钢筋强度等级" or "原箍筋强度等级").
void book_existing_beam(Report& rp, const ExistingBeam& beam, const char* width,
                        const char* steel_label);
// Book, the tabbing lines of the existing beam after its height: flange,
// concrete grade, stirrup steel and the stirrups.
void book_existing_details(Report& rp, const ExistingBeam& beam, const char* steel_label);
// Book, a tabbing line of a stirrup steel: "\>label：  \ HPB300\\".
std::string steel_grade_line(const char* label, int grade);

// Book, the head of the tabbing block "2、加固信息" of a reinforced concrete
// layer in the tension zone with U-stirrups welded to the existing ones: the
// new effective height h0 and the layer, which goes to the result file too.
// The caller ends the block.
void book_welded_layer(Report& rp, int h0);

// Book and result file, the first line of "3、荷载和地震设防信息": a static
// design, or a seismic one with the building class, gamma_Ra and the
// span-to-depth ratio (KGB 1: above 2.5).
void static_design_lines(Report& rp);
void seismic_design_lines(Report& rp, int LABC, float gra, int KGB);

// Book, the block "3、荷载和地震设防信息": the design line (static, or
// seismic with the building class, gamma_Ra and the span-to-depth ratio, as
// above) and the caller's load line, in a tabbing environment.
void book_load_block(Report& rp, bool seismic, int LABC, float gra, int KGB,
                     const std::string& load_line);

// A design strength of the coefficients block: the record
// "<lead>$<symbol>=<F4.d>N/mm^2$<note>\\".
struct Strength {
  const char* lead;    // the text before the formula, its indent included
  const char* symbol;  // e.g. "f_{yv0}"
  float value;         // N/mm2
  int decimals;
  const char* note = "";  // after the value, e.g. basis::older_code_note(older)
};
// Book, the block "五、计算系数" with its strengths, then its factors (a
// number without a unit, "<lead>$<symbol>=<F4.d>$\\", one of value 0 left
// out: a factor the case does not take), and the heading "六、计算" that
// follows it.
void book_coefficients(Report& rp, std::initializer_list<Strength> strengths,
                       std::initializer_list<Strength> factors = {});

// Shear-span ratio of a concentrated load held to 1.5 .. 3 (GB50010-2010
// 6.3.4); `ending` gets what closes the book line after the ratio.
float held_lambda(float ratio, std::string& ending);
// Book: "$\lambda=\frac{a}{h_0}=...$" with a in `a_width` columns; returns
// the lambda taken.
float book_lambda(Report& rp, int a, int a_width, int h0);
// Book: "$\alpha_{cv}=\frac{1.75}{\lambda+1.0}=...$"; returns alpha_cv.
float book_alpha_cv(Report& rp, float lambda);
// Book: the reference to formula (5.3.2-1) of GB50367-2013.
void book_formula_5321(Report& rp);

// The compression bars' stress (N/mm2, compression positive) of a replaced
// beam whose zone is held at xi_b h0 = `xb` (GB50010-2010 6.2.10):
// basis::branches::held_zone_compression_stress with the replacement
// concrete's beta1 and eps_cu (grade `fcu`) and the bars' Es (`bar_grade`).
// Where the held zone is shallower than 2a' it writes the lines that give
// the stress (" xn=ξb×h0<2a\"=186mm, 受压钢筋应力按平截面假定..."); f'y = `fy`
// otherwise, with no line.
float held_zone_bar_stress(Report& rp, float xb, int ap, float fcu, int bar_grade, float fy);

// The least ratio of all the longitudinal bars of an enlarged column
// (GB50010-2010 8.5.1, basis::compression_bars_least_ratio) as its records
// name it, with the grade of the bars that chose the table's row (the new
// bars', or the existing bars' where they are the weaker grade:
// "原纵筋较弱335MPa级") and the section it is taken over (`area`: "bh",
// "A"): the head of the result line (" 全部纵筋≥0.55%bh(GB50010-2010
// 8.5.1,新增纵筋400MPa级,含原有钢筋): ") and the book's line; its factor as
// the formulas print it ("0.0055").
std::string least_ratio_result(const basis::LeastBarRatio& r, const char* area);
std::string least_ratio_book(const basis::LeastBarRatio& r);
std::string least_ratio_factor(const basis::LeastBarRatio& r);

// The summary as the status line shows it: 95 columns (a longer one whole),
// squeezed twice by ACOMP (each call closes the blanks after one "=").
std::string squeezed(const std::string& text);
// The end of a calculation: `status` into the status line, the book
// closed with "\end{document}", the report closed.
void finish_calculation(Report& rp, const std::string& status);

}  // namespace qov::enlargement
