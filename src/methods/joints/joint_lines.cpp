#include "methods/joints/joint_lines.h"

#include <cmath>

#include "book/swritex.h"
#include "toolkit/toolkit.h"

namespace qov::joints {

void book_existing_joint(Report& rp, const JointInput& in, float fyv) {
  rp.book(R"(四、输入信息\\)");
  rp.book(R"(1、原构件信息\\)");
  rp.book(R"(\begin{tabbing})");
  rp.book({R"(\hspace{4em}\=\ 柱截面宽度：\ $b_c=)", I(in.IB0, 4), R"(mm$\\)"});
  rp.book({R"(\>柱截面高度：  \ $h_c=)", I(in.IH0, 4), R"(mm$\\)"});
  rp.book({R"(\>梁截面宽度：  \ $b_b=)", I(in.LB, 4), R"(mm$\\)"});
  rp.book({R"(\>梁截面高度：  \ $h_b=)", I(in.HB, 4), R"(mm$\\)"});
  rp.book({R"(\>梁下纵筋合力点至砼近边距离\ $a_s=)", I(in.IA, 3), R"(mm$\\)"});
  rp.book({R"(\>梁上纵筋合力点至砼近边距离\ $a^,_s=)", I(in.IAB, 3), R"(mm$\\)"});
  rp.book({R"(\>混凝土强度等级：\ C)", I(in.IC0, 2), R"(\\)"});
  rp.book({R"(\>箍筋强度设计值：\ $f_{yv}=)", F(fyv, 5, 0), R"(N/mm^2$\\)"});
  if (in.JG == 7) {
    rp.book({R"(\>箍筋直径6.5mm,\ )", I(in.JZS, 4), R"(肢,\ 间距s=)", I(in.JS, 4), R"(mm\\)"});
  } else {
    // "\ " before the legs: a count as wide as its field must not make a
    // control symbol of its first digit.
    rp.book({R"(\>箍筋直径)", I(in.JG, 2), R"(mm,\ )", I(in.JZS, 4), R"(肢,\ 间距s=)",
             I(in.JS, 4), R"(mm\\)"});
  }
}

void book_axial_force(Report& rp, float N, bool first) {
  const char* lead = first ? R"(\hspace{4em}\=\ )" : R"(\>)";
  if (N >= 0.0f)
    rp.book({lead, R"(轴向压力：\ $N=)", F(N, 11, 2), R"(kN$\\)"});
  else
    rp.book({lead, R"(轴向拉力：\ $N=)", F(std::fabs(N), 11, 2), R"(kN$\\)"});
}

void book_head(Report& rp, const JointType& type, const std::string& name) {
  int year = 0, month = 0, day = 0;
  WinDate(year, month, day);
  book::TEXHEAD2(rp, year, month, day, type.code, type.standards, name, type.title);
}

}  // namespace qov::joints
