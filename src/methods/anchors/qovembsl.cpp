#include "methods/anchors/qovembsl.h"

#include <cmath>
#include <vector>

#include "basis/anchor_plate.h"
#include "basis/kernel_lines.h"
#include "basis/output_limits.h"
#include "book/picture.h"
#include "book/swritex.h"
#include "toolkit/toolkit.h"

namespace qov::anchors {

using basis::Ffit;

void QOVEMBSL(Report& rp, const Input1005& in) {
  const int rows = in.rows, columns = in.columns, s = in.s;
  const float N = in.N, M = in.M;

  int year = 0, month = 0, day = 0;
  WinDate(year, month, day);
  book::TEXHEAD2(rp, year, month, day, 1005, book::Standards::Strengthening, in.name,
                 "锚栓拉力作用值计算");
  TEXFIGEMBSL(rp, rows, columns, s);

  // Input.
  rp.book(R"(四、输入信息\\)");
  rp.book(R"(1、锚栓群信息\\)");
  rp.book(R"(\begin{tabbing})");
  rp.book({R"(\hspace{4em}\=\ 锚栓排数：\ )", I(rows, 3), R"(\\)"});
  rp.book({R"(\>锚栓列数：)", I(columns, 2), R"(\\)"});
  rp.book({R"(\>锚栓的列间距：\ )", I(s, 4), R"(mm\\)"});
  rp.book(R"(\end{tabbing})");
  rp.result({" 1、锚栓群信息:锚栓排数=", I(rows, 2), ",锚栓列数=", I(columns, 2), ",锚栓的列间距=",
             I(s, 4), "mm"});
  rp.book(R"(2、荷载信息\\)");
  rp.book({R"(\hspace{2em}1、轴向拉力设计值$N=)", F(N, 9, 2), R"(kN$\\)"});
  rp.book({R"(\hspace{2em}2、弯矩设计值$M=)", F(M, 9, 2), R"(kN\bullet m$\\)"});
  rp.result({" 2、荷载信息:轴向拉力设计值N=", F(N, 9, 2), "kN,弯矩设计值M=", F(M, 9, 2), "kN·m"});

  // Number of anchors.
  rp.book(R"(五、计算\\)");
  const int n = rows * columns;
  // (n stated as 1006 states it, the count the formulas substitute)
  rp.result({" 锚栓总数(排数×列数): n=", I(rows, 2), "×", I(columns, 2), "=", I(n, 2)});
  rp.book({R"(锚栓总数(排数×列数)：$n=)", I(rows, 2), R"(\times)", I(columns, 2), "=", I(n, 2), R"($\\[9pt])"});

  // Ordinates from the centre of the group along the row, largest first
  // (with two rows each twice); a count the calculation does not take has
  // none, and no sum of squares to divide by.
  const std::vector<float> y = rows >= 1 && rows <= 2 && columns >= 2 && columns <= 5
                                   ? basis::group_ordinates(columns, rows, s)
                                   : std::vector<float>{};
  // The tensions over a rigid plate (GB50367-2013 F.1.2), M in kN*mm.
  const basis::PlateTension t = basis::plate_tension(y, N, 1000.0f * M);
  const float sy2 = t.sum_y2;
  if (y.empty() || !(sy2 > 0.0f)) {
    basis::lines::fault(rp, "锚栓列数超出本软件的计算范围！");
    rp.book(R"(\end{document})");
    rp.close();
    return;
  }
  const float y1 = y.front();
  // Sums of squares of a group of metres across in full; y_1, the outer
  // column's ordinate the lines substitute, stated with them.
  rp.result({" y1=", F(y1, 7, 1), "mm, Σyi^2=", Ffit(sy2, 9, 0), "mm^2"});
  rp.book({R"($y_1=)", F(y1, 7, 1), R"(mm,\ \Sigma y^2_i=)", Ffit(sy2, 9, 0), R"(mm^2$\\[9pt])"});

  // Tension of the anchor at -y1 when every anchor is in tension; a moment
  // on anchors millimetres apart gives tensions beyond their records,
  // beyond the method.
  const float H = t.least;
  auto beyond = [&rp](const char* what, float v) {
    basis::lines::fault(rp, basis::beyond_output(what, v));
    rp.book(R"(\end{document})");
    rp.close();
  };
  if (!basis::prints(H, 9, 2)) return beyond("最外列锚栓拉力/kN", H);
  rp.result({" N/n-My1/Σyi^2=", F(N, 9, 2), "/", I(n, 3), "-1000×", F(M, 9, 2), "×",
             F(y1, 7, 1), "/", Ffit(sy2, 9, 0), "=", F(H, 9, 2)});
  rp.book({R"($N/n-My_1/\Sigma y^2_i=\frac{)", F(N, 9, 2), "}{", I(n, 3), R"(}-\frac{)",
           F(M, 9, 2), R"(\times10^3\times)", F(y1, 7, 1), "}{", Ffit(sy2, 9, 0), "}=", F(H, 9, 2),
           R"($\\[9pt])"});

  const float Nh = t.Nh;
  if (!t.all_in_tension) {
    // GB50367-2013 (F.1.2-2): the group turns about its last anchor.
    rp.result(" N/n-My1/Σyi^2<0");
    rp.book(R"($N/n-My_1/\Sigma y^2_i<0$\\[9pt])");
    const float sy2p = t.sum_y2_last;
    // About the last column: l from the centre to it, y'_1 from it to the
    // outer column, stated before the formula substitutes them.
    rp.result({" l=", F(t.lever, 7, 1), "mm, y\"1=", F(t.y1_last, 7, 1), "mm, Σy\"i^2=", Ffit(sy2p, 9, 0),
               "mm^2"});
    rp.book({R"($l=)", F(t.lever, 7, 1), R"(mm,\ y^,_1=)", F(t.y1_last, 7, 1), R"(mm,\ \Sigma (y^,_i)^2=)",
             Ffit(sy2p, 9, 0), R"(mm^2$\\[9pt])"});
    rp.result(" 根据GB50367-2013式(F.1.2-2),锚板中受力最大锚栓的拉力设计值为：");
    rp.book(R"(根据GB50367-2013式(F.1.2-2),\ 锚板中受力最大锚栓的拉力设计值为：\\[9pt])");
    const float l = t.lever;
    const float y1p = t.y1_last;
    if (!basis::prints(Nh, 9, 2)) return beyond("单锚栓最大拉力Nh/kN", Nh);
    rp.result({" Nh=(M+Nl)y\"1/Σy\"i^2=(1000×", F(M, 9, 2), "+", F(N, 9, 2), "×", F(l, 7, 1),
               ")×", F(y1p, 7, 1), "/", Ffit(sy2p, 9, 1), "=", F(Nh, 9, 2), "kN"});
    rp.book({R"($N_h=(M+Nl)y^,_1/\Sigma (y^,_i)^2=()", F(M, 9, 2), R"(\times10^3+)", F(N, 9, 2),
             R"(\times)", F(l, 7, 1), R"()\times)", F(y1p, 7, 1), "/", Ffit(sy2p, 9, 1), "=",
             F(Nh, 9, 2), R"(kN$\\[9pt])"});
  } else {
    // GB50367-2013 (F.1.2-1): every anchor in tension.
    rp.result(" N/n-My1/Σyi^2≥0");
    rp.book(R"($N/n-My_1/\Sigma y^2_i\ge 0$\\[9pt])");
    rp.result(" 根据GB50367-2013式(F.1.2-1),锚板中受力最大锚栓的拉力设计值为：");
    rp.book(R"(根据GB50367-2013式(F.1.2-1),\ 锚板中受力最大锚栓的拉力设计值为：\\[9pt])");
    if (!basis::prints(Nh, 9, 2)) return beyond("单锚栓最大拉力Nh/kN", Nh);
    rp.result({" Nh=N/n+(My1/Σyi^2)=", F(N, 9, 2), "/", I(n, 3), "+1000×", F(M, 9, 2), "×",
               F(y1, 7, 1), "/", Ffit(sy2, 9, 1), "=", F(Nh, 9, 2), "kN"});
    rp.book({R"($N_h=N/n+(My_1/\Sigma y^2_i)=\frac{)", F(N, 9, 2), "}{", I(n, 3), R"(}+\frac{)",
             F(M, 9, 2), R"(\times10^3\times)", F(y1, 7, 1), "}{", Ffit(sy2, 9, 1), "}=",
             F(Nh, 9, 2), R"(kN$\\[9pt])"});
  }

  rp.result({" 单锚栓最大拉力Nh=", F(Nh, 9, 2), "kN"});
  basis::lines::squeezed_status(rp, line({"单锚栓最大拉力Nh=", F(Nh, 9, 2), "kN"}), 2);
  rp.book(R"(\end{document})");
  rp.close();
}

void TEXFIGEMBSL(Report& rp, const int& rows, const int& columns, const int& s) {
  // Scale: 80 / (e + 10), but 0.1 for a group 500 to 800 mm wide.
  const int e = columns * s;
  const float f = e >= 500 && e < 800 ? 0.1f : 80.0f / static_cast<float>(e + 10);
  const double W = static_cast<double>(f) * e;
  const int t = book::itrunc(W / 2.0);
  const int p = book::itrunc(static_cast<double>(s) * f);  // scaled spacing
  const int A = p * (columns - 1);
  const int B = A / 2;
  const int C = 50 - B;  // x of the first column

  book::begin_picture(rp);
  rp.book(R"(\thicklines)");
  rp.book(R"(\color{blue})");
  book::TEXRECTANGLE(rp, 50 - t, 65, 50 + t, 85);  // elevation
  book::TEXRECTANGLE(rp, 50 - t, 10, 50 + t, 40);  // plan

  // N and M.
  rp.book(R"(\color{black})");
  rp.book(R"(\put(50,60){\vector(0,-1){18}})");
  rp.book(R"(\put(50,60){\oval(20,20)[b]})");
  rp.book(R"(\put(40,55){\vector(0,1){6}})");
  rp.book(R"(\put(58,45){N})");
  rp.book(R"(\put(28,50){M})");

  // Anchors in elevation, one per column.
  rp.book({R"(\multiput()", I(C, 4), ",62)(", I(p, 3), ",0){", I(columns, 2), R"(}{\line(0,1){18}})"});
  rp.book({R"(\multiput()", I(C, 4), ",80)(", I(p, 3), ",0){", I(columns, 2), R"(}{\line(1,1){ 9}})"});
  rp.book({R"(\multiput()", I(C, 4), ",80)(", I(p, 3), ",0){", I(columns, 2), R"(}{\line(-1,1){9}})"});
  rp.book(R"(\thinlines)");

  // Anchors in plan, each a cross with a circle, one or two rows.
  auto plan_row = [&](const char* yl, const char* yv) {
    rp.book({R"(\multiput()", I(47 - B, 4), yl, I(p, 3), ",0){", I(columns, 2), R"(}{\line(1,0){6}})"});
    rp.book({R"(\multiput()", I(C, 4), yv, I(p, 3), ",0){", I(columns, 2), R"(}{\line(0,1){6}})"});
    rp.book({R"(\multiput()", I(C, 4), yl, I(p, 3), ",0){", I(columns, 2), R"(}{\circle{4}})"});
  };
  if (rows == 1) {
    plan_row(",25)(", ",22)(");
  } else if (rows == 2) {
    plan_row(",18)(", ",15)(");
    plan_row(",32)(", ",29)(");
  }

  // The distance between the outer columns.
  rp.book(R"(\thinlines)");
  rp.book({R"(\put()", I(45 - B, 4), ",", I(2, 4), R"(){\line(1,0){)", I(A + 10, 3), "}}"});
  rp.book({R"(\put()", I(C, 4), ",", I(-2, 4), R"(){\line(0,1){)", I(10, 3), "}}"});
  rp.book({R"(\put()", I(B + 50, 4), ",", I(-2, 4), R"(){\line(0,1){)", I(10, 3), "}}"});
  rp.book({R"(\put(43,-8){)", I((columns - 1) * s, 5), "}"});
  book::end_picture(rp);
}

}  // namespace qov::anchors
