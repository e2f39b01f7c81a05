#include "methods/wire_mortar/rope_beam.h"

#include "basis/output_limits.h"
#include "methods/wire_mortar/mortar_lines.h"
#include "platform/line.h"

namespace qov::wire_mortar {

namespace {

const RopeBeamType kRopeBeamTypes[2] = {
    {.code = 1101, .design = true, .data_file = "qovb1101.TXT",
     .title = "预应力高强钢丝绳(PSWR)梁底加固受弯承载力设计"},
    {.code = 1102, .design = false, .data_file = "qovb1102.TXT",
     .title = "预应力高强钢丝绳受弯梁加固复核"},
};

}  // namespace

const RopeBeamType& rope_beam_type(int code) {
  return code == 1101 ? kRopeBeamTypes[0] : kRopeBeamTypes[1];
}

void book_rope_beam(Report& rp, const RopeBeamInput& in) {
  rp.book(R"(四、输入信息\\)");
  rp.book(R"(1、原构件信息\\)");
  rp.book(R"(\begin{tabbing})");
  rp.book({R"(\hspace{4em}\=\ 截面宽度：\ $b=)", I(in.IB, 4), R"(mm$\\)"});
  rp.book({R"(\>截面高度：\ $h=)", I(in.IH, 4), R"(mm$\\)"});
  rp.book({R"(\>截面受压翼缘宽度：\ $b^,_f=)", I(in.IBF, 4), R"(mm$\\)"});
  rp.book({R"(\>截面受压翼缘高度：\ $h^,_f=)", I(in.IHF, 4), R"(mm$\\)"});
  rp.book({R"(\>受拉钢筋合力点至截面近边距离：\ $a=)", I(in.IA, 3), R"(mm$\\)"});
  if (in.ASB > 0.01f)
    rp.book({R"(\>受压钢筋合力点至截面近边距离：\ $a^,=)", I(in.IAB, 3), R"(mm$\\)"});
  rp.book({R"(\>混凝土强度等级：\ C)", I(in.ICS, 2), R"(\\)"});
  rp.book(grade_line(R"(\>钢筋强度等级：  \ )", in.IS0));
  rp.book({R"(\>受拉钢筋截面积：\ $A_s=)", F(in.AS, 7, 1), R"(mm^2$\\)"});
  rp.book({R"(\>受压钢筋截面积：\ $A^,_s=)", F(in.ASB, 7, 1), R"(mm^2$\\)"});
  rp.book(R"(\end{tabbing})");
}

void book_rope_coefficients(Report& rp, float fy, int frk, float fr, float fc0) {
  rp.book(R"(五、计算系数\\)");
  rp.book({R"(\hspace{2em}1、原钢筋抗拉、抗压强度$f_y=)", F(fy, 4, 0), R"(N/mm^2$,\ $f^,_y=)", F(fy, 4, 0),
           R"(N/mm^2$\\)"});
  rp.book({R"(\hspace{3.5em}高强钢丝绳抗拉强度$f_{rk}=)", F(static_cast<float>(frk), 5, 0),
           R"(N/mm^2$\\)"});
  rp.book({R"(\hspace{3.5em}高强钢丝绳抗拉强度设计值$f_r=f_{rk}/1.47=)", F(fr, 6, 1),
           R"(N/mm^2$\\)"});
  rp.book({R"(\hspace{2em}2、原混凝土抗压强度$f_{c0}=)", basis::Fstr(fc0, 4, 1), R"(N/mm^2$\\)"});
  rp.book(R"(六、计算\\)");
}

void stop_over_reinforced(Report& rp) {
  stop(rp, "原梁已经是超筋梁，仅梁底加强不能提高梁的受弯承载力");
}

const char* limit_text(int KZY) { return KZY == 1 ? "0.90" : "0.95"; }

}  // namespace qov::wire_mortar
