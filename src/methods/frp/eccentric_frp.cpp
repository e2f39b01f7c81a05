#include "methods/frp/eccentric_frp.h"

#include "platform/acomp.h"
#include "platform/line.h"
#include "platform/text.h"

namespace qov::frp {

namespace {

const EccentricFrpType kTypes[4] = {
    {.code = 510, .dialog = 117, .data_file = "qov510IN.TXT", .tension = false, .check = false},
    {.code = 511, .dialog = 117, .data_file = "qov511IN.TXT", .tension = false, .check = true},
    {.code = 512, .dialog = 119, .data_file = "qov512IN.TXT", .tension = true, .check = false},
    {.code = 513, .dialog = 119, .data_file = "qov513IN.TXT", .tension = true, .check = true},
};

}  // namespace

const EccentricFrpType& eccentric_frp_type(int code) {
  for (const EccentricFrpType& t : kTypes)
    if (t.code == code) return t;
  return kTypes[0];
}

void eccentric_frp_member(Report& rp, const EccentricFrpInput& in, const char* bar_label) {
  rp.book(R"(四、输入信息\\)");
  rp.book(R"(1、原构件信息\\)");
  rp.book(R"(\begin{tabbing})");
  rp.book({R"(\hspace{4em}\=\ 截面宽度：\ $b=)", I(in.IB, 4), R"(mm$\\)"});
  rp.book({R"(\>截面高度：  \ $h=)", I(in.IH, 4), R"(mm$\\)"});
  rp.book({R"(\>受拉钢筋合力点至砼近边距离：\ $a=)", I(in.IA, 3), R"(mm$\\)"});
  rp.book({R"(\>混凝土强度等级：\ C)", I(in.IC0, 2), R"(\\)"});
  rp.book({R"(\>)", bar_label, R"(：  \ )", in.IS0 <= 300 ? "HPB" : "HRB", I(in.IS0, 3), R"(\\)"});
  rp.book({R"(\>柱计算长度：\ )", I(in.LH0, 7), R"(mm\\)"});
  rp.book({R"(\>纵向钢筋截面积： \ $A_{s0}=A^,_{s0}=)", F(in.AS0, 8, 1), R"(mm^2$\\)"});
  rp.book(R"(\end{tabbing})");
}

void eccentric_frp_finish(Report& rp, const std::string& status) {
  std::string s = gb_pad(status, 95), t;
  ACOMP(s, t);
  rp.status(rtrim(t));
  rp.book(R"(\end{document})");
  rp.close();
}

}  // namespace qov::frp
