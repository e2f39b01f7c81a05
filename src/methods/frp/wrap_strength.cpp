#include "methods/frp/wrap_strength.h"

#include <cmath>

#include "basis/output_limits.h"
#include "methods/frp/column_wrap.h"
#include "methods/frp/fibre608.h"
#include "methods/frp/finish_book.h"
#include "platform/fortran.h"
#include "platform/line.h"

namespace qov::frp {

bool wrap_slenderness(Report& rp, int lc, const std::string& side, float ratio, int kind, float Ef,
                      float ffk, float& epsk, std::string& stop, const char* side_tex,
                      const char* side_text) {
  const std::string st = side_tex, sx = side_text;
  // A slenderness of 1000 or more, far beyond the allowed one, in the columns it needs.
  rp.book({R"(柱长细比,\ $l_0/)", st, "=", I(lc, 6), "/", side, "=", basis::Ffit(ratio, 6, 2), R"($\\[9pt])"});
  rp.result({" 柱长细比, Lo/", sx, "=", I(lc, 6), "/", side, "=", basis::Ffit(ratio, 6, 2)});
  const bool carbon = kind >= 1 && kind <= 4, glass = kind == 5 || kind == 6;
  if (!carbon && !glass) {
    rp.book(R"(芳纶布、玄武岩纤维布不适用此法！\\[9pt])");
    rp.result(" 芳纶布、玄武岩纤维布不适用此法！");
    stop = "芳纶布、玄武岩纤维布不适用此法！";
    return false;
  }
  const char* k = carbon ? "0.5" : "0.7";
  epsk = (carbon ? 0.5f : 0.7f) * ffk / Ef;
  rp.book({R"($\epsilon_{ru,k}=)", k, R"(f_{fk}/E_f=)", k, R"(\times)", F(ffk, 6, 0), "/", F(Ef, 9, 0), "=",
           F(epsk, 9, 6), R"($\\[9pt])"});
  rp.result({" εru,k=", k, "Ffk/Ef=", k, "×", F(ffk, 6, 0), "/", F(Ef, 9, 0), "=", F(epsk, 9, 6)});
  const float allowed = 12.5f - 375.0f * epsk;
  rp.book({R"(允许的柱长细比,\ $[l_0/)", st, R"(]=12.5-375\epsilon_{ru,k}=12.5-375\times)", F(epsk, 9, 6), "=",
           F(allowed, 6, 2), R"($\\[9pt])"});
  rp.result({" 允许的柱长细比, [Lo/", sx, "]=12.5-375×εru,k=12.5-375×", F(epsk, 9, 6), "=", F(allowed, 6, 2)});
  // Where the two read alike at two places, the verdict prints them to the
  // places that show which is larger.
  const int places = basis::places_apart(ratio, allowed, 2);
  const std::string apart = places > 2 ? "=" + basis::Ffit(ratio, 4 + places, places) : std::string();
  const std::string limit_apart = places > 2 ? "=" + basis::Ffit(allowed, 4 + places, places) : std::string();
  if (ratio > allowed) {
    // The math fonts have no full-width ">": the relation is set as ">".
    rp.book({"$l_0/", st, apart, ">[l_0/", st, "]", limit_apart, R"($,\ 柱长细比＞允许的柱长细比, 不能用此法加固！\\[9pt])"});
    rp.result({" L0/", sx, apart, "＞[L0/", sx, "]", limit_apart, ", 柱长细比＞允许的柱长细比, 不能用此法加固！"});
    stop = "柱长细比＞允许的柱长细比, 不能用此法加固！";
    return false;
  }
  rp.book({"$l_0/", st, apart, R"(\leq [l_0/)", st, "]", limit_apart, R"($,\ 柱长细比≤允许的柱长细比, 可以用此法加固！\\[9pt])"});
  rp.result({" L0/", sx, apart, "≤[L0/", sx, "]", limit_apart, ", 柱长细比≤允许的柱长细比, 可以用此法加固！"});
  return true;
}

std::string radius_text(float R, int w) {
  return R == std::round(R) ? Fw(R, w, 0) : basis::Ffit(R, w + 1, 1);
}

float confinement_stiffness(Report& rp, float Ef, float tf, float fck, float R) {
  const float betaj = Ef * tf / (fck * R);
  // (f_ck, and in the result file t_f, stated before the formula substitutes them)
  rp.book({R"( 约束刚度参数：$f_{ck}=)", basis::Fstr(fck, 5, 1), R"(N/mm^2$,\ $\beta_j=\frac{E_ft_f}{f_{ck}R}=\frac{)", F(Ef, 9, 0), R"(\times)", F(tf, 5, 3), "}{",
           basis::Fstr(fck, 5, 1), R"(\times)", radius_text(R, 5), "}=", F(betaj, 9, 3), R"($\\[9pt])"});
  rp.result({" 约束刚度参数：Tf=", F(tf, 5, 3), "mm, Fck=", basis::Fstr(fck, 5, 1), "MPa, βj=Ef×Tf/(Fck×R)=", F(Ef, 9, 0), "×", F(tf, 5, 3), "/(", basis::Fstr(fck, 5, 1), "×", radius_text(R, 5),
             ")=", F(betaj, 9, 3)});
  return betaj;
}

float design_rupture_strain(Report& rp, int kind, int environment, float epsk) {
  // gamma_f = 1.4 and gamma_e of the one table of GB50608-2020 (GETGAME),
  // the factor the bonded sheets of the same products take: carbon 1.0
  // indoors, 1.1 outdoors; glass 1.25 and 1.4.
  const float ge = GETGAME(kind, environment);
  // The factor as the table writes it: 1.0, 1.1, 1.25, 1.4 (the wraps take
  // carbon and glass indoors and outdoors only).
  std::string factor = Fw(ge, 4, 2);
  if (factor.back() == '0') factor.pop_back();
  const std::string printed = ge == 1.0f    ? R"(1.4\times1.0)"
                              : ge == 1.1f  ? R"(1.4\times1.1)"
                              : ge == 1.25f ? R"(1.4\times1.25)"
                              : ge == 1.4f  ? R"(1.4\times1.4)"
                                            : std::string(R"(1.4\times)") + factor;
  const float eps = epsk / (1.4f * ge);
  // (gamma_f and gamma_e stated before the strain divides by them)
  rp.book({R"(约束混凝土柱中纤维布环向极限应变设计值$\epsilon_{ru}$,\ $\gamma_f=1.4,\ \gamma_e=)", factor, R"($\\[9pt])"});
  rp.book({R"($\epsilon_{ru}=\frac{\epsilon_{ru,k}}{\gamma_f \gamma_e}=\frac{)", F(epsk, 9, 6), "}{", printed,
           "}=", F(eps, 9, 6), R"($\\[9pt])"});
  rp.result({" γf=1.4, γe=", factor, ", εru=εru,k/(γf×γe)=", F(epsk, 9, 6), "/(1.4×", factor, ")=", F(eps, 9, 6)});
  return eps;
}

float confined_strength(Report& rp, float fc, float Ef, float tf, float R, float ks, float betaj,
                        float eps, bool times) {
  // A stiff wrap of a thin column gives beta_j and fcc beyond their columns:
  // printed in full, fcc then held to 1.75 fc.
  float fcc = fc + 3.5f * (Ef * tf / R) * (ks - 6.5f / betaj) * eps;
  rp.book(R"(复材约束混凝土的轴心抗压强度设计值\\[9pt])");
  rp.result(" 复材约束混凝土的轴心抗压强度设计值");
  rp.book(R"($f_{cc}=f_c+3.5\frac{E_ft_f}{R}(k_{s\sigma }-\frac{6.5}{\beta_j})\epsilon_{ru}$\\[9pt])");
  rp.book({"$f_{cc}=", basis::Fstr(fc, 4, 1), R"(+3.5\times\frac{)", F(Ef, 9, 0), R"(\times)", F(tf, 6, 3), "}{", radius_text(R, 5),
           times ? R"(}\times()" : "}(", F(ks, 6, 3), R"(-\frac{6.5}{)", basis::Ffit(betaj, 6, 3), R"(})\times)", F(eps, 9, 6),
           "=", basis::fcc_text(fcc), R"(MPa$\\[9pt])"});
  rp.result({" Fcc=", basis::Fstr(fc, 4, 1), "+3.5×", F(Ef, 9, 0), "×", F(tf, 6, 3), "×(", F(ks, 6, 3), "-6.5/",
             basis::Ffit(betaj, 6, 3), ")×", F(eps, 9, 6), "/", radius_text(R, 5), "=", basis::fcc_text(fcc), "MPa"});
  if (fcc <= 1.75f * fc) {
    rp.book(R"($f_{cc}\leq 1.75f_c$,\ 满足GB50608-2020第5.4.4条要求。\\[9pt])");
    rp.result(" Fcc≤1.75Fc, 满足GB50608-2020第5.4.4条要求。");
  } else {
    fcc = 1.75f * fc;
    rp.book({R"($f_{cc}>1.75f_c$,\ 按GB50608-2020第5.4.4条取$f_{cc}=1.75f_c=)", basis::fcc_text(fcc), R"(N/mm^2$\\[9pt])"});
    rp.result({" Fcc＞1.75Fc, 按GB50608-2020第5.4.4条取Fcc=1.75Fc=", basis::fcc_text(fcc), "N/mm^2"});
  }
  return fcc;
}

void end_weak_wrap(Report& rp) {
  rp.result(" Fcc＜Fc, 纤维约束太弱，没有效果。");
  rp.book(R"($f_{cc}< f_c$,\ 纤维约束太弱，没有效果。\\[9pt])");
  finish_book(rp, "Fcc＜Fc, 纤维约束太弱，没有效果。", 0);
}

bool no_confined_area(Report& rp, float Ac) {
  if (Ac > 0.0f) return false;
  rp.book(R"(倒角半径过大，$A_c\leq 0$，无法计算！\\[9pt])");
  rp.result(" 倒角半径过大，Ac≤0，无法计算！");
  finish_book(rp, "倒角半径过大，Ac≤0，无法计算！", 0);
  return true;
}

}  // namespace qov::frp
