#include "methods/wire_mortar/hpfl_lines.h"

#include <algorithm>

#include "basis/output_limits.h"
#include "basis/stability.h"
#include "platform/line.h"

namespace qov::wire_mortar {

void book_hpfl_column(Report& rp, const HpflColumnInput& in, const std::string& grade,
                      const char* area) {
  rp.book(R"(四、输入信息\\)");
  rp.book(R"(1、原构件信息\\)");
  rp.book(R"(\begin{tabbing})");
  rp.book({R"(\hspace{4em}\=\ 截面宽度：\ $b=)", I(in.IB, 4), R"(mm$\\)"});
  rp.book({R"(\>截面高度：\ $h=)", I(in.IH, 4), R"(mm$\\)"});
  rp.book({R"(\>纵向钢筋合力点至砼近边距离：\ $a_{s}=a^,_{s}=)", I(in.IA, 3), R"(mm$\\)"});
  rp.book({R"(\>柱计算长度：\ $l_c=)", I(in.LH0, 7), R"(mm$\\)"});
  rp.book({R"(\>混凝土强度等级：\ C)", I(in.IC0, 2), R"(\\)"});
  rp.book(grade);
  rp.book({area, F(in.AS0, 7, 1), R"(mm^2$\\)"});
  rp.book(R"(\end{tabbing})");
}

std::string radius_line(int r) { return line({R"(\>倒角半径：\ $r=)", I(r, 4), R"(mm$\\)"}); }

const char* deflection_line(int KZY) {
  return KZY == 1 ? R"(\>考虑柱自身挠曲二阶效应\\)" : R"(\>不考虑柱自身挠曲二阶效应\\)";
}

std::string mortar_line(int t) {
  return line({R"(\>聚合物砂浆厚度：  \ t=)", I(t, 3), R"(mm\\)"});
}

float hpfl_stress_level(Report& rp, const HpflColumnInput& in, const HpflColumnType& type,
                        float fck) {
  const float b = static_cast<float>(in.IB), h = static_cast<float>(in.IH);
  const float Nok = type.design ? in.ASB : in.ZL;
  rp.book(R"(1、原柱轴心受压承载力标准值\\[9pt])");
  const float lambda = static_cast<float>(in.LH0) / std::min(b, h);
  const float phi = basis::GETRPHI(rp, 1, 1, lambda);
  rp.book({R"(设$l_0=l_c,\ l_c/b=)", basis::Ffit(lambda, 5, 1), R"(;\ \phi=)", F(phi, 5, 3), R"($\\[9pt])"});
  const float As2 = 2.0f * in.AS0;
  const float N1k = 0.9f * phi * (fck * b * h + static_cast<float>(in.IS0) * As2);
  rp.book(type.design ? R"($N_{1k}=0.9\phi (f_{ck}bh+f_{yk}(A^,_s+A_s))$\\[9pt])"
                      : R"($N_{1k}=0.9\phi (f_cbh+f^,_yA^,_s)$\\[9pt])");
  rp.book({R"($=0.9\times)", F(phi, 5, 3), R"(\times()", F(fck, 4, 1), R"(\times)", I(in.IB, 4),
           R"(\times)", I(in.IH, 4), "+", I(in.IS0, 3), R"(\times)", basis::Ffit(As2, 7, 1), ")=",
           basis::Ffit(N1k / 1000.0f, 9, 2), R"(kN$\\[9pt])"});
  const float beta = 1000.0f * Nok / N1k;
  const int d = type.design ? 2 : 3;
  rp.book({R"(柱第一次受力的应力水平指标$\beta=N_{0k}/N_{1k}=)", F(Nok, 9, 2), "/",
           basis::Ffit(N1k / 1000.0f, 9, 2), "=", basis::Ffit(beta, d + 3, d), R"($\\[9pt])"});
  if (type.design)
    rp.result({" 柱第一次受力的应力水平指标β=Nok/N1k=", F(Nok, 9, 2), "/", basis::Ffit(N1k / 1000.0f, 9, 2),
               "=", basis::Ffit(beta, 5, 2)});
  rp.book(R"(按照CECS242-2016公式(5.5.1)得\\[9pt])");
  const float mu = hpfl_mu(beta);
  if (beta <= 0.2f)
    rp.book(R"(因$\beta\leq0.2$,\ 加固层材料强度利用系数$\mu=1$\\[9pt])");
  else if (beta < 0.7f)
    rp.book({R"(因$0.2<\beta<0.7$,\ 加固层材料强度利用系数$\mu=2(0.7-\beta)=)", F(mu, d + 3, d),
             R"($\\[9pt])"});
  else
    rp.book(R"(因$\beta\geq0.7$,\ 加固层材料强度利用系数$\mu=0$\\[9pt])");
  if (type.design) rp.result({" 按照CECS242-2016公式(5.5.1)得μ=", F(mu, 5, 2)});
  return mu;
}

}  // namespace qov::wire_mortar
