#include "basis/materials.h"
#include "methods/frp/plate_beam.h"

#include "platform/acomp.h"
#include "platform/line.h"
#include "platform/text.h"

namespace qov::frp {

namespace {

const PrestressedPlateType kTypes[2] = {
    {.code = 519, .dialog = 141, .data_file = "qovbm519.TXT", .gb50608 = false},
    {.code = 522, .dialog = 164, .data_file = "qov522IN.TXT", .gb50608 = true},
};

}  // namespace

const PrestressedPlateType& prestressed_plate_type(int code) {
  return code == kTypes[1].code ? kTypes[1] : kTypes[0];
}

void plate_beam_member(Report& rp, const PrestressedPlateInput& in) {
  rp.book(R"(1、原构件信息\\)");
  rp.book(R"(\begin{tabbing})");
  rp.book({R"(\hspace{4em}\=\ 截面宽度：\ $b=)", I(in.IB, 4), R"(mm$\\)"});
  rp.book({R"(\>截面高度：  \ $h=)", I(in.IH, 4), R"(mm$\\)"});
  rp.book({R"(\>截面受压翼缘宽度：\ $b^,_f=)", I(in.IBF, 4), R"(mm$\\)"});
  rp.book({R"(\>截面受压翼缘高度：\ $h^,_f=)", I(in.IHF, 4), R"(mm$\\)"});
  rp.book({R"(\>受拉钢筋合力点至砼近边距离：\ $a=)", I(in.IA, 3), R"(mm$\\)"});
  if (in.ASB > 0.01f) rp.book({R"(\>受压钢筋合力点至砼近边距离：\ $a^,=)", I(in.IAB, 3), R"(mm$\\)"});
  rp.book({R"(\>混凝土强度等级：\ C)", I(in.ICS, 2), R"(\\)"});
  rp.book({R"(\>钢筋强度等级：  \ )", basis::bar_grade_name(in.IS0), R"(\\)"});
  rp.book({R"(\>受拉钢筋截面积：\ $A_s=)", F(in.AS, 7, 1), R"(mm^2$\\)"});
  rp.book({R"(\>受压钢筋截面积：\ $A^,_s=)", F(in.ASB, 7, 1), R"(mm^2$\\)"});
  rp.book({R"(\>梁计算长度：  \ $l=)", I(in.LC, 6), R"(mm$\\)"});
  rp.book({R"(\>受拉钢筋等效直径： \ $d_{eq}=)", F(in.DEQ, 6, 2), R"(mm$\\)"});
  // (the cover the crack width substitutes, stated under its name)
  rp.book({R"(\>最外层受拉钢筋外边缘至受拉区底边的距离：\ $c_s=)", I(in.IC, 3), R"(mm$\\)"});
  rp.book(R"(\end{tabbing})");
}

void plate_beam_section_line(Report& rp, const PrestressedPlateInput& in) {
  rp.result({" b=", I(in.IB, 4), "mm, h=", I(in.IH, 5), "mm, a=", I(in.IA, 3), "mm, a\"=",
             I(in.IAB, 3), "mm, As=", F(in.AS, 12, 1), "mm^2, A\"s=", F(in.ASB, 12, 1), "mm^2"});
}

}  // namespace qov::frp
