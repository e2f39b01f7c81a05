#include "methods/frp/qovxwzyb.h"

#include <algorithm>
#include <cmath>

#include "basis/materials.h"
#include "book/swritex.h"
#include "book/texfigcg.h"
#include "book/texzdcfig.h"
#include "methods/frp/column_wrap.h"
#include "methods/frp/finish_book.h"
#include "platform/line.h"
#include "platform/text.h"
#include "toolkit/toolkit.h"

namespace qov::frp {

using namespace qov::basis;

namespace {

void echo_input(Report& rp, const AxialRatioInput& in, bool circle, float fc, float& Ef, float& eps,
                float& ffk) {
  rp.book(R"(四、输入信息\\)");
  rp.book(R"(1、原构件信息\\)");
  rp.book(R"(\begin{tabbing})");
  if (circle) {
    rp.book({R"(\hspace{4em}\=\ 截面直径：\ $D=h=)", I(in.IH, 4), R"(mm$\\)"});
  } else {
    rp.book({R"(\hspace{4em}\=\ 截面宽度：\ $b=)", I(in.IB, 4), R"(mm$\\)"});
    rp.book({R"(\>截面高度：  \ $h=)", I(in.IH, 4), R"(mm$\\)"});
  }
  rp.book({R"(\>柱计算长度：\ $l_0=)", I(in.LH0, 6), R"(mm$\\)"});
  rp.book({R"(\>混凝土强度等级：\ C)", I(in.ICS, 2), R"(\\)"});
  rp.book(R"(\end{tabbing})");

  rp.book(circle ? R"(2、加固信息\\)" : R"(2、加固信息（圆弧化处理矩形截面柱）\\)");
  rp.book(R"(\begin{tabbing})");
  std::string designation;
  WRITEXW50608(rp, in.JXW, designation, Ef, eps, ffk);
  rp.book({R"(\>纤维布厚度$t_f=)", F(in.TF, 6, 3), R"(mm$\\)"});
  rp.book({R"(\>倒角半径：$r_c=)", I(in.IRS, 4), R"(mm$（圆柱此数无效）\\)"});
  rp.book(R"(\end{tabbing})");

  rp.book(R"(3、荷载和地震设防信息\\)");
  rp.book(R"(\begin{tabbing})");
  rp.book(R"(\hspace{4em}\=\ 抗震设计\\)");
  rp.result(" 抗震设计");
  rp.book({R"(\>轴向压力$N=)", F(in.ZL, 9, 2), R"(kN$\\)"});
  rp.result({" 轴向压力N=", F(in.ZL, 9, 2), "kN"});
  rp.book(R"(\end{tabbing})");

  rp.book(R"(五、计算系数\\)");
  rp.book({R"(\hspace{2em}1、混凝土抗压强度设计值$f_c=)", F(fc, 4, 1), R"(N/mm^2$\\)"});
  rp.book(R"(六、计算\\)");
  rp.result({" 柱截面宽b=", I(in.IB, 5), "mm; 截面高h=", I(in.IH, 5), "mm"});
}

}  // namespace

void QOVXWZYB(Report& rp, const std::string& NAME, const AxialRatioInput& in) {
  const int b = in.IB, h = in.IH, rc = in.IRS, kind = in.JXW;
  const bool circle = b == 0;
  const float tf = in.TF, N = in.ZL;

  // 1. Materials, head, figure and input.
  int year = 0, month = 0, day = 0;
  WinDate(year, month, day);
  const float fck = GETFCK(rp, static_cast<float>(in.ICS));
  const float fc = GETFC(rp, static_cast<float>(in.ICS));
  book::TEXHEAD2(rp, year, month, day, 521, book::Standards::Fibre, NAME, gb_pad("粘贴纤维布降低柱轴压比", 70));
  if (circle)
    book::TEXZDCFIG(rp, 0, h, 0, h, 0);
  else
    book::TEXFIGCG(rp, book::ColumnFigure::FibreWrap, 8, b, h);
  float Ef = 0, epsk = 0, ffk = 0;
  echo_input(rp, in, circle, fc, Ef, epsk, ffk);

  // 2. Slenderness against the limit of GB50608-2020 5.4.4: the diameter,
  // or the shorter side of a rectangle.
  rp.book(R"(1、柱长细比检验\\[9pt])");
  const float side = static_cast<float>(circle ? h : std::min(b, h));
  const float lambda = static_cast<float>(in.LH0) / side;
  rp.book({R"(柱长细比,\ $l_0/h=)", I(in.LH0, 6), "/", F(side, 6, 0), "=", F(lambda, 6, 2), R"($\\[9pt])"});
  rp.result({" 柱长细比, Lo/h=", I(in.LH0, 6), "/", F(side, 6, 0), "=", F(lambda, 6, 2)});
  const bool carbon = kind >= 1 && kind <= 4, glass = kind == 5 || kind == 6;
  if (carbon || glass) {
    const char* k = carbon ? "0.5" : "0.7";
    epsk = (carbon ? 0.5f : 0.7f) * ffk / Ef;
    rp.book({R"($\epsilon_{ru,k}=)", k, R"(f_{fk}/E_f=)", k, R"(\times)", F(ffk, 6, 0), "/", F(Ef, 9, 0), "=",
             F(epsk, 9, 6), R"($\\[9pt])"});
    rp.result({" εru,k=", k, "Ffk/Ef=", k, "×", F(ffk, 6, 0), "/", F(Ef, 9, 0), "=", F(epsk, 9, 6)});
  } else {
    rp.book(R"(芳纶布、玄武岩纤维布不适用此法！\\[9pt])");
    rp.result(" 芳纶布、玄武岩纤维布不适用此法！");
  }
  const float allowed = 12.5f - 375.0f * epsk;
  rp.book({R"(允许的柱长细比,\ $[l_0/h]=12.5-375\epsilon_{ru,k}=12.5-375\times)", F(epsk, 9, 6), "=",
           F(allowed, 6, 2), R"($\\[9pt])"});
  rp.result({" 允许的柱长细比, [Lo/h]=12.5-375×εru,k=12.5-375×", F(epsk, 9, 6), "=", F(allowed, 6, 2)});
  if (lambda > allowed) {
    // The math fonts have no full-width ">": the relation is set as ">".
    rp.book(R"($l_0/h>[l_0/h]$,\ 柱长细比＞允许的柱长细比, 不能用此法加固！\\[9pt])");
    rp.result(" L0/h＞[L0/h], 柱长细比＞允许的柱长细比, 不能用此法加固！");
    finish_book(rp, "柱长细比＞允许的柱长细比, 不能用此法加固！", 0);
    return;
  }
  rp.book(R"($l_0/h\leq [l_0/h]$,\ 柱长细比≤允许的柱长细比, 可以用此法加固！\\[9pt])");
  rp.result(" L0/h≤[L0/h], 柱长细比≤允许的柱长细比, 可以用此法加固！");

  // 3. The confined strength fcc.
  rp.book(R"(2、计算复材约束混凝土的轴心抗压强度设计值\\)");
  float R = 0;
  if (circle) {
    R = static_cast<float>(h) / 2.0f;
    rp.book({"几何参数$R=r=", I(h, 5), "/2=", F(R, 6, 0), R"(mm$\\[9pt])"});
    rp.result({" 几何参数R=r=", I(h, 5), "/2=", F(R, 6, 0), "mm"});
  } else {
    const float fb = static_cast<float>(b), fh = static_cast<float>(h);
    R = 0.5f * std::sqrt(fb * fb + fh * fh);
    rp.book({R"(几何参数$R=0.5\sqrt{b^2+h^2}=0.5\times\sqrt{)", I(b, 4), "^2+", I(h, 4), "^2}=", F(R, 6, 0),
             R"(mm$\\[9pt])"});
    rp.result({" 几何参数R=√(B×B+H×H)=", F(R, 6, 0), "mm"});
  }
  const float betaj = Ef * tf / (fck * R);
  rp.book({R"( 约束刚度参数：$\beta_j=\frac{E_ft_f}{f_{ck}R}=\frac{)", F(Ef, 9, 0), R"(\times)", F(tf, 5, 3), "}{",
           F(fck, 5, 1), R"(\times)", F(R, 5, 0), "}=", F(betaj, 9, 3), R"($\\[9pt])"});
  rp.result({" 约束刚度参数：βj=Ef×Tf/(Fck×R)=", F(Ef, 9, 0), "×", F(tf, 5, 3), "/(", F(fck, 5, 1), "×", F(R, 5, 0),
             ")=", F(betaj, 9, 3)});

  // The design rupture strain: gamma_f 1.4 and gamma_e by fibre and
  // environment.
  const bool outdoor = in.JHJ == 2;
  const float divisor = carbon ? (outdoor ? 1.75f : 1.4f) : (outdoor ? 1.96f : 1.54f);
  const char* printed = carbon ? (outdoor ? R"(1.4\times1.25)" : R"(1.4\times1.0)")
                               : (outdoor ? R"(1.4\times1.4)" : R"(1.4\times1.1)");
  const float eps = epsk / divisor;
  rp.book(R"(约束混凝土柱中纤维布环向极限应变设计值$\epsilon_{ru}$\\[9pt])");
  rp.book({R"($\epsilon_{ru}=\frac{\epsilon_{ru,k}}{\gamma_f \gamma_e}=\frac{)", F(epsk, 9, 6), "}{", printed,
           "}=", F(eps, 9, 6), R"($\\[9pt])"});

  float ks = 1.0f;
  if (circle) {
    rp.book(R"(应力截面形状系数：$k_{s\sigma }=1.0$\\[9pt])");
  } else {
    const float bs = static_cast<float>(std::min(b, h)), hs = static_cast<float>(std::max(b, h));
    const float r = static_cast<float>(rc);
    ks = (1.25f * r / bs + r / hs + 0.33f) * std::pow(bs / hs, 0.4f) * 1.5590169f;
    rp.book(R"(应力截面形状系数：\\[9pt])");
    rp.book({R"($k_{s\sigma }=(1.25\frac{r_c}{b}+\frac{r_c}{h}+0.33)(\frac{b}{h})^{0.4}(1+2.5r^{0.5}_{cs})=(1.25\times\frac{)",
             I(rc, 3), "}{", F(bs, 5, 0), R"(}+\frac{)", I(rc, 3), "}{", F(hs, 5, 0), R"(}+0.33)(\frac{)",
             F(bs, 5, 0), "}{", F(hs, 5, 0), R"(})^{0.4}(1+2.5\sqrt{0.05})=)", F(ks, 7, 3), R"($\\[9pt])"});
    rp.result({" 应力截面形状系数：Ksσ=", F(ks, 7, 3)});
  }

  float fcc = fc + 3.5f * (Ef * tf / R) * (ks - 6.5f / betaj) * eps;
  rp.book(R"(复材约束混凝土的轴心抗压强度设计值\\[9pt])");
  rp.result(" 复材约束混凝土的轴心抗压强度设计值");
  rp.book(R"($f_{cc}=f_c+3.5\frac{E_ft_f}{R}(k_{s\sigma }-\frac{6.5}{\beta_j})\epsilon_{ru}$\\[9pt])");
  rp.book({"$f_{cc}=", F(fc, 4, 1), R"(+3.5\times\frac{)", F(Ef, 9, 0), R"(\times)", F(tf, 6, 3), "}{", F(R, 5, 0),
           "}(", F(ks, 6, 3), R"(-\frac{6.5}{)", F(betaj, 6, 3), R"(})\times)", F(eps, 9, 6), "=", F(fcc, 7, 2),
           R"(MPa$\\[9pt])"});
  rp.result({" Fcc=", F(fc, 4, 1), "+3.5×", F(Ef, 9, 0), "×", F(tf, 6, 3), "×(", F(ks, 6, 3), "-6.5/",
             F(betaj, 6, 3), ")×", F(eps, 9, 6), "/", F(R, 5, 0), "=", F(fcc, 7, 2), "MPa"});
  if (fcc <= 1.75f * fc) {
    rp.book(R"($f_{cc}\leq 1.75f_c$,\ 满足GB50608-2020第5.4.4条要求。\\[9pt])");
    rp.result(" Fcc≤1.75Fc, 满足GB50608-2020第5.4.4条要求。");
  } else {
    fcc = 1.75f * fc;
    rp.book({R"($f_{cc}>1.75f_c$,\ 按GB50608-2020第5.4.4条取$f_{cc}=1.75f_c=)", F(fcc, 5, 2), R"(N/mm^2$\\[9pt])"});
    rp.result({" Fcc＞1.75Fc, 按GB50608-2020第5.4.4条取Fcc=1.75Fc=", F(fcc, 5, 2), "N/mm^2"});
  }

  // 4. GB50608-2020 5.5.3: the axial-load ratios before and after.
  rp.book(R"(3、据GB50608-2020第5.5.3条计算柱轴压比\\[9pt])");
  float A0 = 0, Ac = 0;
  if (circle) {
    const float D = static_cast<float>(h);
    A0 = Ac = 0.7854f * D * D;
    rp.result({" A0=Ac=πD^2/4=", F(A0, 12, 0), "mm^2"});
    rp.book({R"($A_0=A_c=\pi D^2/4=3.1416\times)", I(h, 5), "^2/4=", F(A0, 12, 0), R"(mm^2$\\[9pt])"});
  } else {
    A0 = static_cast<float>(static_cast<long long>(b) * h);
    rp.result({" 原截面积A0=b×h=", I(b, 5), "×", I(h, 5), "=", F(A0, 9, 1), "mm^2"});
    rp.book({R"(原截面积$A_0=bh=)", I(b, 5), R"(\times)", I(h, 5), "=", F(A0, 9, 1), R"(mm^2$\\[9pt])"});
    float u = 0;
    if (!CALAC(rp, b, h, rc, Ac, u)) {
      finish_book(rp, "倒角半径过大，不能圆弧化处理，无法计算！", 0);
      return;
    }
    if (!(Ac > 0.0f)) {
      rp.book(R"(倒角半径过大，$A_c\leq 0$，无法计算！\\[9pt])");
      rp.result(" 倒角半径过大，Ac≤0，无法计算！");
      finish_book(rp, "倒角半径过大，Ac≤0，无法计算！", 0);
      return;
    }
  }
  if (fcc <= fc) {
    rp.result(" Fcc＜Fc, 纤维约束太弱，没有效果。");
    rp.book(R"($f_{cc}< f_c$,\ 纤维约束太弱，没有效果。\\[9pt])");
    finish_book(rp, "Fcc＜Fc, 纤维约束太弱，没有效果。", 0);
    return;
  }
  const float n0 = 1000.0f * N / (fc * A0), n = 1000.0f * N / (fcc * Ac);
  rp.book({R"(柱加固前轴压比$n_0=\frac{N}{f_cA_0}=\frac{)", F(N, 9, 2), R"(\times10^3}{)", F(fc, 5, 2), R"(\times)",
           F(A0, 9, 0), "}=", F(n0, 5, 2), R"($\\[9pt])"});
  rp.book({R"(柱加固后轴压比$n=\frac{N}{f_{cc}A_c}=\frac{)", F(N, 9, 2), R"(\times10^3}{)", F(fcc, 5, 2), R"(\times)",
           F(Ac, 9, 0), "}=", F(n, 5, 2), R"($\\[9pt])"});
  rp.result({" 轴压比：加固前n0=", F(n0, 6, 3), ",加固后n=", F(n, 6, 3)});
  finish_book(rp, line({"轴压比：加固前n0=", F(n0, 6, 3), ",加固后n=", F(n, 6, 3)}), 0);
}

}  // namespace qov::frp
