#include "methods/anchors/qovmsanv.h"

#include <cmath>

#include "basis/kernel_lines.h"
#include "book/swritex.h"
#include "book/texfigmsanv.h"
#include "methods/anchors/exponent_list.h"
#include "toolkit/toolkit.h"

namespace qov::anchors {

float action_ratio(float action, float capacity) {
  return action == 0.0f ? 0.0f : action / capacity;
}

void QOVMSANV(Report& rp, const InteractionInput& in) {
  const float N = in.N, Nc = in.Nc, V = in.V, Vc = in.Vc, alpha = in.alpha;

  // 1. Book head and the figure.
  int year = 0, month = 0, day = 0;
  WinDate(year, month, day);
  book::TEXHEAD2(rp, year, month, day, 1004, book::Standards::Strengthening, in.name,
                 "锚栓拉、剪承载力验算");
  book::TEXFIGMSANV(rp);

  // 2. The input.
  rp.book(R"(四、输入信息\\)");
  rp.book(R"(\begin{tabbing})");
  rp.book({R"(\hspace{4em}\=\ 锚栓所受拉力作用设计值：\ $N=)", F(N, 9, 2), R"(kN$\\)"});
  rp.book({R"(\>锚栓所受剪力作用设计值：\ $V=)", F(V, 9, 2), R"(kN$\\)"});
  // With alpha = 2.0 the capacities are the anchor steel's, else the
  // concrete's: the lines name them so.
  const std::string owner = capacity_owner(alpha);
  rp.book({R"(\>)", owner, R"(抗拉承载力设计值：\ $N_c=)", F(Nc, 9, 2), R"(kN$\\)"});
  rp.book({R"(\>)", owner, R"(抗剪承载力设计值：\ $V_c=)", F(Vc, 9, 2), R"(kN$\\)"});
  rp.book({R"(\>受拉、剪破坏模式影响的指数：\ $\alpha=)", F(alpha, 9, 1), R"($\\)"});
  rp.book(R"(\end{tabbing})");
  rp.book(R"(五、计算\\)");

  // 3. Tension ratio.
  const float bN = action_ratio(N, Nc);
  rp.result({" 拉力作用设计值与", owner, "抗拉承载力设计值之比："});
  rp.result({" βn=N/Nc=", F(N, 9, 2), "/", F(Nc, 9, 2), "=", F(bN, 5, 3)});
  rp.book({"拉力作用设计值与", owner, R"(抗拉承载力设计值之比：$\beta_N$\\[9pt])"});
  rp.book({R"($\beta_N=N/N_c=)", F(N, 9, 2), "/", F(Nc, 9, 2), "=", F(bN, 5, 3), R"($\\[9pt])"});

  // 4. Shear ratio.
  const float bV = action_ratio(V, Vc);
  rp.result({" 剪力作用设计值与", owner, "抗剪承载力设计值之比："});
  rp.result({" βv=V/Vc=", F(V, 9, 2), "/", F(Vc, 9, 2), "=", F(bV, 5, 3)});
  rp.book({"剪力作用设计值与", owner, R"(抗剪承载力设计值之比：$\beta_V$\\[9pt])"});
  rp.book({R"($\beta_V=V/V_c=)", F(V, 9, 2), "/", F(Vc, 9, 2), "=", F(bV, 5, 3), R"($\\[9pt])"});

  // 5. GB50367-2013 (16.3.12).
  rp.result(" 根据GB50367-2013式(16.3.12)");
  rp.book(R"(根据GB50367-2013式(16.3.12)\\[9pt])");
  const float S = std::pow(bN, alpha) + std::pow(bV, alpha);
  rp.result({" (βn)^α+(βv)^α=(", F(bN, 5, 3), ")^", F(alpha, 3, 1), "+(", F(bV, 5, 3), ")^",
             F(alpha, 3, 1), "=", F(S, 7, 3)});
  rp.book({R"($\beta_N^\alpha+\beta_V^\alpha=)", F(bN, 5, 3), "^{", F(alpha, 3, 1), "}+",
           F(bV, 5, 3), "^{", F(alpha, 3, 1), "}=", F(S, 7, 3), R"($\\[9pt])"});

  // 6. Verdict.
  std::string status;
  if (S > 1.0f) {
    rp.result({" (βn)^α+(βv)^α=", F(S, 7, 3), "不满足要求！"});
    rp.book(R"(不满足要求！\\[9pt])");
    status = line({"(βn)^α+(βv)^α=", F(S, 7, 3), "不满足！"});
  } else {
    rp.result({" (βn)^α+(βv)^α=", F(S, 7, 3), "满足要求。"});
    rp.book(R"(满足要求。\\[9pt])");
    status = line({"(βn)^α+(βv)^α=", F(S, 7, 3), "满足。"});
  }
  basis::lines::squeezed_status(rp, status, 2);

  rp.book(R"(\end{document})");
  rp.close();
}

}  // namespace qov::anchors
