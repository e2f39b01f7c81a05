#include "methods/enlargement/axial_column_lines.h"

#include "basis/kernel_lines.h"
#include "basis/output_limits.h"
#include "basis/stability.h"
#include "book/swritex.h"
#include "book/texzdcfig.h"
#include "methods/enlargement/beam_lines.h"
#include "platform/text.h"
#include "toolkit/toolkit.h"

namespace qov::enlargement {

using basis::lines::F;
using basis::lines::I;

void open_axial_book(Report& rp, const AxialColumnType& type, const std::string& NAME, int b0,
                     int h0, int b, int h) {
  int year = 0, month = 0, day = 0;
  WinDate(year, month, day);
  book::TEXHEAD2(rp, year, month, day, type.code, book::Standards::Strengthening, NAME,
                 gb_pad(type.book_title, 70));
  book::TEXZDCFIG(rp, b0, h0, b, h, 0);
}

void book_existing_column(Report& rp, const AxialColumnInput& in, const std::string& middle, bool same_section) {
  rp.book(R"(四、输入信息\\)");
  rp.book(R"(1、原构件信息\\)");
  rp.book(R"(\begin{tabbing})");
  if (in.IB0 >= 1) {
    rp.book({R"(\hspace{4em}\=\ 柱截面宽度：\ $)", same_section ? "b" : "b_0", "=", I(in.IB0, 4), R"(mm$\\)"});
    rp.book({R"(\>柱截面高度： \ $)", same_section ? "h" : "h_0", "=", I(in.IH0, 4), R"(mm$\\)"});
  } else {
    rp.book({R"(\hspace{4em}\=\ 圆柱截面直径：\ $D_0=)", I(in.IH0, 4), R"(mm$\\)"});
  }
  rp.book({R"(\>柱计算长度：\ $l_0=)", I(in.LH0, 7), R"(mm$\\)"});
  rp.book(middle);
  rp.book(steel_grade_line("钢筋强度等级", in.IS0));
  rp.book({R"(\>纵筋截面面积：\ $A^,_{s0}=)", F(in.AS0, 12, 1), R"(mm^2$\\)"});
  rp.book(R"(\end{tabbing})");
}

std::string concrete_grade_line(int grade) {
  return R"(\>混凝土强度等级：\ C)" + I(grade, 2) + R"(\\)";
}

void axial_load_block(Report& rp, const AxialColumnType& type, const AxialColumnInput& in) {
  rp.book(R"(3、荷载信息\\)");
  rp.book(R"(\begin{tabbing})");
  if (type.design) {
    rp.book({R"(\hspace{4em}\=\ 轴心压力$N=)", F(in.ZL, 9, 2), R"(kN$\\)"});
    rp.result({" 既有纵向钢筋面积A’s0=", F(in.AS0, 8, 1), "mm^2, 轴心压力N=", F(in.ZL, 9, 2), "kN"});
  } else {
    rp.book(R"(\hspace{4em}\=\ 静压力作用\\)");
    rp.result({" 既有纵向钢筋面积A’s0=", F(in.AS0, 8, 1), ", 补配面积A\"s=", F(in.ZL, 8, 1), "mm^2"});
  }
  rp.book(R"(\end{tabbing})");
}

bool existing_column_carries(Report& rp, const AxialColumnType& type, const AxialColumnInput& in,
                             float& Nu0) {
  const float N = in.ZL;
  rp.book(R"(六、计算\\)");
  rp.result(" 1、计算原柱承载力");
  rp.book(R"(1、计算原柱承载力\\[9pt])");
  // (the existing bars, concrete and section under the names the rest of
  // the book gives them: A'_{s0} at f'_{y0} in f_{c0}, the new ones being
  // A'_s, f_c, A_c; the section A_{c0} of the jacketed column, the whole
  // section A_0 of a replaced one, whose A_{c0} is the core left)
  const basis::ColumnAreaName area =
      type.enlarged ? basis::ColumnAreaName{"A_{c0}", "Ac0"} : basis::ColumnAreaName{"A_0", "A0"};
  // (the existing column's stability factor and capacities phi_0, N_u0,
  // N_u0k, apart from the strengthened column's phi and N_u)
  static const basis::SymbolNames kExisting{
      {{"\\varphi", "\\varphi_0"}, {"N_u", "N_{u0}"}, {"N_{uk}", "N_{u0k}"}},
      {{"N=0.9φ", "Nu0=0.9φ0"}, {"Nk=0.9φ", "Nu0k=0.9φ0"}, {"0.9φ", "0.9φ0"}, {"φ", "φ0"}}};
  if (!basis::COLUMN0(rp, in.IB0, in.IH0, in.IC0, in.IS0, in.LH0, in.AS0, Nu0, basis::BarNames::existing0_fc0,
                      area, kExisting)) {
    finish_calculation(rp, squeezed(basis::lines::beyond(basis::kSlenderness)));
    return true;
  }
  if (!type.design || !(N <= Nu0)) return false;
  rp.book({R"(原柱承载力$N_{u0}=)", F(Nu0, 12, 2), R"(kN\geq N=)", F(N, 12, 2),
           R"(kN,$不必加固！\\)"});
  rp.result({" 原柱承载力Nu0=", F(Nu0, 12, 2), "kN≥N=", F(N, 12, 2), "kN,不必加固！"});
  finish_calculation(rp, squeezed("Nu0=" + F(Nu0, 12, 2) + "kN≥N=" + F(N, 12, 2) + "kN,不必加固！"));
  return true;
}

}  // namespace qov::enlargement
