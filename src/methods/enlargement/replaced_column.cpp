#include "methods/enlargement/replaced_column.h"

#include "basis/kernel_lines.h"
#include "basis/materials.h"
#include "basis/perpendicular_axial.h"
#include "methods/enlargement/beam_lines.h"

namespace qov::enlargement {

// Dialogs 130 and 128, eccentric columns with replaced concrete. The file
// name of 204 ends in a blank, as the type has always named it (the drive
// layer drops trailing blanks).
const ReplacedColumnType kReplacedColumnTypes[2] = {
    {.code = 204, .dialog = 130, .data_file = "qovshEN.TXT "},
    {.code = 205, .dialog = 128, .data_file = "qovshENc.TXT", .check = true},
};

const ReplacedColumnType& replaced_column_type(int code) {
  return code == 204 ? kReplacedColumnTypes[0] : kReplacedColumnTypes[1];
}

void book_existing_column(Report& rp, const ReplacedColumnInput& in) {
  using basis::lines::F;
  using basis::lines::I;
  rp.book(R"(四、输入信息\\)");
  rp.book(R"(1、原构件信息\\)");
  rp.book(R"(\begin{tabbing})");
  rp.book({R"(\hspace{4em}\=\ 截面宽度：\ $b=)", I(in.IB, 4), R"(mm$\\)"});
  rp.book({R"(\>截面高度：  \ $h=)", I(in.IH, 4), R"(mm$\\)"});
  // (each cover under the name the lines substitute)
  rp.book({R"(\>纵向钢筋合力点至砼近边距离：\ $a_s=)", I(in.IA, 3), R"(mm$,\ $a^,_s=)", I(in.IA, 3), R"(mm$\\)"});
  rp.book({R"(\>混凝土强度等级：\ C)", I(in.IC0, 2), R"(\\)"});
  rp.book(steel_grade_line("钢筋强度等级", in.ISS));
  rp.book({R"(\>柱计算长度：\ $l_c=)", I(in.LC, 7), R"(mm$\\)"});
  rp.book({R"(\>纵向钢筋截面积： \ $A_{s}=)", F(in.AS, 8, 1), R"(mm^2$\\)"});
  rp.book({R"(\>纵向钢筋截面积： \ $A^,_{s}=)", F(in.ASB, 8, 1), R"(mm^2$\\)"});
  rp.book(R"(\end{tabbing})");
}

void book_bar_strengths(Report& rp, float fy, float fyc) {
  using basis::lines::F;
  rp.book({R"(\hspace{2em}1、钢筋抗拉、抗压强度$f_y=)", F(fy, 4, 0), R"(N/mm^2$,\ $f^,_y=)", F(fyc, 4, 0),
           R"(N/mm^2$\\)"});
}

basis::PerpendicularColumn replaced_across_column(Report& rp, const ReplacedColumnInput& in, double hn, float fc,
                                                  float fyc0) {
  basis::PerpendicularColumn c = basis::existing_across_column(in.IB, in.IH, in.LC, in.IC0, fyc0);
  c.fc = fc, c.Ac = static_cast<double>(in.IB) * hn, c.Ac0 -= c.Ac;
  c.added = basis::AxialAddition::Replacement, c.alpha = 0.8f;
  // (the areas of the existing and the replacement concrete and the
  // replacement's factor alpha_c = 0.8 of GB50367-2013 6.2.1, stated before
  // the check substitutes them)
  using basis::lines::F;
  rp.book({R"(原混凝土截面面积$A_{c0}=)", F(static_cast<float>(c.Ac0), 9, 0), R"(mm^2$,\ 置换混凝土截面面积$A_{zh}=)",
           F(static_cast<float>(c.Ac), 9, 0), R"(mm^2$,\ 置换混凝土强度利用系数$\alpha_c=0.8$\\[9pt])"});
  // (A_s, A'_s at f'_y, the compression strength the coefficients state)
  c.plain_bars = true;
  return c;
}

basis::PerpendicularAxial replaced_across(Report& rp, const ReplacedColumnInput& in, double hn, float fc, float fyc0,
                                          double N) {
  const basis::PerpendicularColumn c = replaced_across_column(rp, in, hn, fc, fyc0);
  return basis::perpendicular_axial(rp, c, static_cast<double>(in.AS) + in.ASB, 0.0, N);
}

double replaced_across_capacity(Report& rp, const ReplacedColumnInput& in, double hn, float fc, float fyc0) {
  const basis::PerpendicularColumn c = replaced_across_column(rp, in, hn, fc, fyc0);
  return basis::perpendicular_capacity(rp, c, static_cast<double>(in.AS) + in.ASB, 0.0);
}

bool existing_carries_across(Report& rp, const ReplacedColumnInput& in, float fyc0, double N) {
  basis::PerpendicularColumn c = basis::existing_across_column(in.IB, in.IH, in.LC, in.IC0, fyc0);
  // (A_s, A'_s at f'_y, the compression strength the coefficients state)
  c.plain_bars = true;
  using basis::lines::I;
  rp.book({R"(原柱截面面积$A_{c0}=bh=)", I(in.IB, 4), R"(\times)", I(in.IH, 4), "=",
           basis::Ifit(static_cast<long long>(in.IB) * in.IH, 7), R"(mm^2$\\[9pt])"});
  return basis::existing_carries_across(rp, c, static_cast<double>(in.AS) + in.ASB, N);
}

}  // namespace qov::enlargement
