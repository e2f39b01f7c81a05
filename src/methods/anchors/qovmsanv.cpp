#include "methods/anchors/qovmsanv.h"

#include <cmath>
#include <string>

#include "basis/kernel_lines.h"
#include "basis/output_limits.h"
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

  // 3., 4. The ratios, 5. GB50367-2013 (16.3.12), 6. the verdict. The sum
  // is judged against 1 as printed (six places at most) and printed, with
  // the ratios, to the places the verdict needs: "1.000" is never judged
  // both ways, and the ratios as printed give the sum on its side of 1.
  const double bN = action_ratio(N, Nc), bV = action_ratio(V, Vc), a = alpha;
  const double S = basis::judged_sum(std::pow(bN, a) + std::pow(bV, a));
  const basis::VerdictPlaces places = basis::verdict_places(S, 1.0, 3, [&](int d) {
    return std::pow(basis::printed(bN, d), a) + std::pow(basis::printed(bV, d), a);
  });
  const int d = places.operands;
  const std::string BN = Fw(bN, 2 + d, d), BV = Fw(bV, 2 + d, d);
  const std::string ST = Fw(S, 4 + places.sum, places.sum);

  // A ratio over a capacity of 0 (entered with no action: the dialog refuses
  // an action above its capacity) is 0 with nothing to divide.
  auto ratio_result = [&](const char* lead, const char* none, float action, float capacity, const std::string& r) {
    if (capacity == 0.0f) return std::string(none);
    return line({lead, F(action, 9, 2), "/", F(capacity, 9, 2), "=", r});
  };
  auto ratio_book = [&](const char* lead, const char* none, float action, float capacity, const std::string& r) {
    if (capacity == 0.0f) return std::string(none);
    return line({lead, F(action, 9, 2), "/", F(capacity, 9, 2), "=", r, R"($\\[9pt])"});
  };

  // The actions and capacities the ratios take, under their names.
  rp.result({" N=", F(N, 9, 2), "kN; V=", F(V, 9, 2), "kN; Nc=", F(Nc, 9, 2), "kN; Vc=", F(Vc, 9, 2), "kN; α=",
             F(alpha, 3, 1)});
  rp.result({" 拉力作用设计值与", owner, "抗拉承载力设计值之比："});
  rp.result(ratio_result(" βn=N/Nc=", " βn=0 (N=0)", N, Nc, BN));
  rp.book({"拉力作用设计值与", owner, R"(抗拉承载力设计值之比：$\beta_N$\\[9pt])"});
  rp.book(ratio_book(R"($\beta_N=N/N_c=)", R"($\beta_N=0\ (N=0)$\\[9pt])", N, Nc, BN));

  rp.result({" 剪力作用设计值与", owner, "抗剪承载力设计值之比："});
  rp.result(ratio_result(" βv=V/Vc=", " βv=0 (V=0)", V, Vc, BV));
  rp.book({"剪力作用设计值与", owner, R"(抗剪承载力设计值之比：$\beta_V$\\[9pt])"});
  rp.book(ratio_book(R"($\beta_V=V/V_c=)", R"($\beta_V=0\ (V=0)$\\[9pt])", V, Vc, BV));

  rp.result(" 根据GB50367-2013式(16.3.12)");
  rp.book(R"(根据GB50367-2013式(16.3.12)\\[9pt])");
  rp.result({" (βn)^α+(βv)^α=(", BN, ")^", F(alpha, 3, 1), "+(", BV, ")^", F(alpha, 3, 1), "=", ST});
  rp.book({R"($\beta_N^\alpha+\beta_V^\alpha=)", BN, "^{", F(alpha, 3, 1), "}+", BV, "^{",
           F(alpha, 3, 1), "}=", ST, R"($\\[9pt])"});

  std::string status;
  if (S > 1.0) {
    rp.result({" (βn)^α+(βv)^α=", ST, "不满足要求！"});
    rp.book(R"(不满足要求！\\[9pt])");
    status = line({"(βn)^α+(βv)^α=", ST, "不满足！"});
  } else {
    rp.result({" (βn)^α+(βv)^α=", ST, "满足要求。"});
    rp.book(R"(满足要求。\\[9pt])");
    status = line({"(βn)^α+(βv)^α=", ST, "满足。"});
  }
  basis::lines::squeezed_status(rp, status, 2);

  rp.book(R"(\end{document})");
  rp.close();
}

}  // namespace qov::anchors
