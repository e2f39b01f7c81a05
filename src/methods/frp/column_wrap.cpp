#include "methods/frp/column_wrap.h"

#include <algorithm>
#include <cmath>

#include "basis/stability.h"
#include "basis/kernel_lines.h"
#include "basis/output_limits.h"
#include "methods/frp/fibre608.h"
#include "methods/frp/fibre_lists.h"
#include "platform/line.h"
#include "toolkit/toolkit.h"

namespace qov::frp {

const std::string_view CORNER_TREATMENTS = "  倒角圆弧化";
const std::string_view FIBRE_MODULI = "240000230000200000180000160000140000110000 80000 70000 60000 50000";
const std::string_view MEMBER_IMPORTANCE = "一般重要";
constexpr PaddedItems<8, 19> kProductsNamed{
    {"碳纤维布CFS2500", "碳纤维布CFS3000", "碳纤维布CFS3500", "碳纤维布CFSM390", "玻璃纤维布GFS1500",
     "玻璃纤维布GFS2500", "芳纶布AFS2000", "玄武岩纤维布BFS2000"}};
const std::string_view FIBRE_PRODUCTS_NAMED = kProductsNamed;
const std::string_view FIBRE_PRODUCT_CODES = "CFS2500CFS3000CFS3500CFSM390GFS1500GFS2500AFS2000BFS2000";
const std::string_view INDOOR_OUTDOOR_ENVIRONMENTS = "    室内一般室外";
const std::string_view COLUMN_SHAPES = "圆形截面柱倒角矩形柱";

void WRITEXW50608(Report& rp, const int& kind, std::string& designation, float& Ef, float& strain,
                  float& ffk, bool modulus_in_result) {
  if (const FibreProduct* p = fibre_product(kind)) {
    designation = p->designation, ffk = p->ffk, Ef = p->Ef, strain = 0.01f;
    const std::string head = std::string(R"(\hspace{4em}\=\ )") + p->wrap_name + p->designation;
    if (kind == 1)
      rp.book({head, R"(,\ 抗拉强度标准值$f_{fk}=)", F(ffk, 5, 0), R"(MPa,\ E_f=)", F(Ef, 9, 1),
               R"(MPa$\\)"});
    else
      rp.book({head, R"(,\ 抗拉强度标准值$f_{fk}=)", F(ffk, 5, 0), R"(MPa$\\)"});
    if (kind == 1 || modulus_in_result)
      // (the characteristic value under the name the wrap's strain substitutes)
      rp.result({" ", p->wrap_name, p->designation, ", 抗拉强度标准值Ffk=", F(ffk, 5, 0), "MPa, Ef=",
                 F(Ef, 7, 0), "MPa"});
    else
      rp.result({" ", p->wrap_name, p->designation, ", 抗拉强度标准值Ffk=", F(ffk, 5, 0), "MPa"});
  } else {
    rp.book({R"(\hspace{4em}\=\ 纤维品种编号JSS=)", I(kind, 5), R"(有错！\\)"});
    rp.result({" 纤维品种编号JSS=", I(kind, 5), "有错！"});
  }
  rp.book({R"(\>纤维材料的弹性模量：\ $E_f=)", F(Ef, 9, 0), R"(MPa$\\)"});
}

bool CALAC(Report& rp, const int& b, const int& h, const int& rc, float& Ac, float& u) {
  const float r = static_cast<float>(rc);
  // The refusal before any line of the section: a corner radius past half
  // the smaller side leaves no rectangle to round (its area b h - (4 - pi)
  // rc^2 printed short of zero, or a chord b - 0.594 rc of nothing).
  if (!basis::corner_radius_fits(b, h, rc)) {
    rp.result({" 倒角半径rc=", I(rc, 5), "mm过大，大于截面短边的一半，不能圆弧化处理！"});
    rp.book({R"(倒角半径$r_c=)", I(rc, 5), R"(mm$过大，大于截面短边的一半，不能圆弧化处理！\\[9pt])"});
    return false;
  }
  // (within half the smaller side the chords b - 0.594 rc, h - 0.594 rc
  // stay above 0.7 of the side)
  const float bx = static_cast<float>(b) - 0.594f * r;
  const float by = static_cast<float>(h) - 0.594f * r;
  const float A1 = basis::chamfered_column_area(b, h, rc);
  // (the corner radius rc stated before the area substitutes it)
  rp.result({" 倒角半径rc=", I(rc, 3), "mm, 倒角后截面积A1=b×h-(4-π)rc^2=", I(b, 5), "×", I(h, 5), "-(4-π)×", I(rc, 3), "^2=",
             basis::Ffit(A1, 9, 1), "mm^2"});
  rp.book({R"(倒角后截面积$A_1=bh-(4-\pi)r_c^2=)", I(b, 5), R"(\times)", I(h, 5), R"(-(4-\pi)\times)",
           I(rc, 3), "^2=", basis::Ffit(A1, 9, 1), R"(mm^2$\\[9pt])"});
  // Top and bottom arcs over the width, left and right over the height.
  const float hx = 0.05f * bx;
  const float Ry = (4.0f * hx * hx + bx * bx) / (8.0f * hx);
  rp.book({R"(据弦长$b_x=b-0.594r_c=)", F(bx, 6, 1), R"(mm$,\ 矢高$h_x=b_x/20=)", F(hx, 6, 1),
           R"(mm$,\ 确定上、下圆弧半径为$R_y=)", F(Ry, 7, 1), R"(mm$\\[9pt])"});
  rp.result({" 根据弦长bx=b-0.594×rc=", F(bx, 6, 1), "mm, hx=bx/20=", F(hx, 6, 1),
             "mm, 确定上、下圆弧半径为Ry=", F(Ry, 7, 1), "mm"});
  const float ty = 4.0f * std::atan(2.0f * hx / bx);
  const float Ay = (ty * Ry * Ry - bx * std::sqrt(Ry * Ry - bx * bx / 4.0f)) / 2.0f;
  rp.book({R"(圆心角$\theta_y=4arctan(2h_x/b_x)=4\times arctan()", F(2.0f * hx, 7, 1), "/", F(bx, 7, 1),
           ")=", F(ty, 7, 4), R"($弧度\\[9pt])"});
  rp.book({R"(圆心角$\theta_y=)", F(ty, 7, 4), R"($弧度，弓形面积$A_y=)", basis::Ffit(Ay, 7, 2), R"(mm^2$\\[9pt])"});
  rp.result({" 圆心角θy=", F(ty, 7, 4), "弧度，弓形面积Ay=", basis::Ffit(Ay, 7, 2), "mm^2"});

  const float hy = 0.05f * by;
  const float Rx = (4.0f * hy * hy + by * by) / (8.0f * hy);
  rp.book({R"(据弦长$b_y=h-0.594r_c=)", F(by, 6, 1), R"(mm$,\ 矢高$h_y=b_y/20=)", F(hy, 6, 1),
           R"(mm$,\ 确定左、右圆弧半径为$R_x=)", F(Rx, 7, 1), R"(mm$\\[9pt])"});
  rp.result({" 根据弦长by=h-0.594×rc=", F(by, 6, 1), "mm, hy=by/20=", F(hy, 6, 1),
             "mm, 确定左、右圆弧半径为Rx=", F(Rx, 7, 1), "mm"});
  const float tx = 4.0f * std::atan(2.0f * hy / by);
  const float Ax = (tx * Rx * Rx - by * std::sqrt(Rx * Rx - by * by / 4.0f)) / 2.0f;
  rp.book({R"(圆心角$\theta_x=4arctan(2h_y/b_y)=4\times arctan()", F(2.0f * hy, 7, 1), "/", F(by, 7, 1),
           ")=", F(tx, 7, 4), R"($弧度\\[9pt])"});
  rp.book({R"(圆心角$\theta_x=)", F(tx, 7, 4), R"($弧度，弓形面积$A_x=)", basis::Ffit(Ax, 7, 2), R"(mm^2$\\[9pt])"});
  rp.result({" 圆心角θx=", F(tx, 7, 4), "弧度，弓形面积Ax=", basis::Ffit(Ax, 7, 2), "mm^2"});

  // The rounded rectangle with the four segments added and the corner
  // strips of width 0.297 rc that the arcs no longer reach taken off.
  Ac = A1 + 2.0f * (Ax + Ay - 0.297f * r * (bx + by + 0.594f * r));
  rp.book(R"(加固后截面积$A_c=A_1+2[A_x+A_y-0.297r_c(b_x+b_y+0.594r_c)]$\\[9pt])");
  rp.book({"$=", F(A1, 9, 0), "+2[", F(Ax, 9, 0), "+", F(Ay, 9, 0), R"(-0.297\times)", I(rc, 3),
           R"(\times()", F(bx, 6, 1), "+", F(by, 6, 1), R"(+0.594\times)", I(rc, 3), ")]=", basis::Ffit(Ac, 9, 1),
           R"(mm^2$\\[9pt])"});
  rp.result({" 加固后截面积Ac=A1+2[Ax+Ay-0.297rc×(bx+by+0.594×rc)]=", basis::Ffit(Ac, 9, 1), "mm^2"});
  u = 2.0f * (Ry * ty + Rx * tx);
  rp.book({R"(周长$u=2(R_y\theta_y+R_x\theta_x)=2\times()", F(Ry, 7, 1), R"(\times)", F(ty, 7, 4), "+",
           F(Rx, 7, 1), R"(\times)", F(tx, 7, 4), ")=", F(u, 8, 1), R"(mm$\\[9pt])"});
  return true;
}

void GTCOMBFF(const int& field, std::string_view /*items*/, int& value) {
  int item = 0;
  WDialogGetMenu(field, item);
  value = item == 1 ? 1 : 2;
}

void STCOMBFF(const int& value, const int& field, std::string_view items) {
  WDialogPutMenu(field, items, 6, 2, value == 1 ? 1 : 2);
}

}  // namespace qov::frp
