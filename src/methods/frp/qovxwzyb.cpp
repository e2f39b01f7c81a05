#include "methods/frp/qovxwzyb.h"

#include <algorithm>
#include <cmath>

#include "basis/materials.h"
#include "basis/output_limits.h"
#include "basis/section_lines.h"
#include "book/swritex.h"
#include "book/texfigcg.h"
#include "book/texzdcfig.h"
#include "methods/frp/column_wrap.h"
#include "methods/frp/finish_book.h"
#include "methods/frp/wrap_strength.h"
#include "platform/fortran.h"
#include "platform/line.h"
#include "platform/text.h"
#include "toolkit/toolkit.h"

namespace qov::frp {

using namespace qov::basis;

namespace {

void echo_input(Report& rp, const AxialRatioInput& in, bool circle, float fc, float& Ef, float& eps,
                float& ffk) {
  book_column_section(rp, in.IB, in.IH);
  rp.book({R"(\>柱计算长度：\ $l_0=)", I(in.LH0, 6), R"(mm$\\)"});
  rp.book({R"(\>混凝土强度等级：\ C)", I(in.ICS, 2), R"(\\)"});
  rp.book(R"(\end{tabbing})");

  rp.book(circle ? R"(2、加固信息\\)" : R"(2、加固信息（圆弧化处理矩形截面柱）\\)");
  rp.book(R"(\begin{tabbing})");
  std::string designation;
  WRITEXW50608(rp, in.JXW, designation, Ef, eps, ffk, true);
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
  rp.book({R"(\hspace{2em}1、混凝土抗压强度设计值$f_c=)", basis::Fstr(fc, 4, 1), R"(N/mm^2$\\)"});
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
  // (the side under a name of its own: the diameter D of a circle, the
  // shorter side b_min of a rectangle, whose h may be the longer)
  if (!circle) {
    rp.book({R"(截面短边$b_{min}=)", I(std::min(b, h), 5), R"(mm$\\[9pt])"});
    rp.result({" 截面短边bmin=", I(std::min(b, h), 5), "mm"});
  }
  std::string stop;
  if (!wrap_slenderness(rp, in.LH0, Fw(side, 6, 0), static_cast<float>(in.LH0) / side, kind, Ef, ffk,
                        epsk, stop, circle ? "D" : "b_{min}", circle ? "h" : "bmin")) {
    finish_book(rp, stop, 0);
    return;
  }

  // 3. The confined strength fcc.
  rp.book(R"(2、计算复材约束混凝土的轴心抗压强度设计值\\)");
  float R = 0;
  if (circle) {
    R = static_cast<float>(h) / 2.0f;
    rp.book({"几何参数$R=D/2=", I(h, 5), "/2=", radius_text(R, 6), R"(mm$\\[9pt])"});
    rp.result({" 几何参数R=h/2=", I(h, 5), "/2=", radius_text(R, 6), "mm"});
  } else {
    const float fb = static_cast<float>(b), fh = static_cast<float>(h);
    R = 0.5f * std::sqrt(fb * fb + fh * fh);
    rp.book({R"(几何参数$R=0.5\sqrt{b^2+h^2}=0.5\times\sqrt{)", I(b, 4), "^2+", I(h, 4), "^2}=", radius_text(R, 6),
             R"(mm$\\[9pt])"});
    rp.result({" 几何参数R=0.5√(B×B+H×H)=", radius_text(R, 6), "mm"});
  }
  const float betaj = confinement_stiffness(rp, Ef, tf, fck, R);
  const float eps = design_rupture_strain(rp, kind, in.JHJ, epsk);

  float ks = 1.0f;
  if (circle) {
    rp.book(R"(应力截面形状系数：$k_{s\sigma }=1.0$\\[9pt])");
  } else {
    const float bs = static_cast<float>(std::min(b, h)), hs = static_cast<float>(std::max(b, h));
    const float r = static_cast<float>(rc);
    ks = (1.25f * r / bs + r / hs + 0.33f) * std::pow(bs / hs, 0.4f) * 1.5590169f;
    rp.book(R"(应力截面形状系数：\\[9pt])");
    // (the arcs' rise over their chords, which the factor substitutes)
    rp.book(R"(截面圆弧化的弧高与弦长之比$r_{cs}=0.05$\\[9pt])");
    rp.book({R"($k_{s\sigma }=(1.25\frac{r_c}{b}+\frac{r_c}{h}+0.33)(\frac{b}{h})^{0.4}(1+2.5r^{0.5}_{cs})=(1.25\times\frac{)",
             I(rc, 3), "}{", F(bs, 5, 0), R"(}+\frac{)", I(rc, 3), "}{", F(hs, 5, 0), R"(}+0.33)(\frac{)",
             F(bs, 5, 0), "}{", F(hs, 5, 0), R"(})^{0.4}(1+2.5\sqrt{0.05})=)", F(ks, 7, 3), R"($\\[9pt])"});
    rp.result({" 应力截面形状系数：Ksσ=", F(ks, 7, 3)});
  }

  const float fcc = confined_strength(rp, fc, Ef, tf, R, ks, betaj, eps, false);

  // 4. GB50608-2020 5.5.3: the axial-load ratios before and after.
  rp.book(R"(3、据GB50608-2020第5.5.3条计算柱轴压比\\[9pt])");
  float A0 = 0, Ac = 0;
  if (circle) {
    const float D = static_cast<float>(h);
    A0 = Ac = 0.7854f * D * D;
    rp.result({" A0=Ac=πD^2/4=", F(A0, 12, 0), "mm^2"});
    // (the confined area under its own name: n substitutes f_cc A_c)
    rp.book({R"($A_0=\pi D^2/4=3.1416\times)", I(h, 5), "^2/4=", F(A0, 12, 0), R"(mm^2,\ A_c=A_0=)", F(Ac, 12, 0),
             R"(mm^2$\\[9pt])"});
  } else {
    A0 = static_cast<float>(static_cast<long long>(b) * h);
    rp.result({" 原截面积A0=b×h=", I(b, 5), "×", I(h, 5), "=", F(A0, 9, 1), "mm^2"});
    rp.book({R"(原截面积$A_0=bh=)", I(b, 5), R"(\times)", I(h, 5), "=", F(A0, 9, 1), R"(mm^2$\\[9pt])"});
    float u = 0;
    if (!CALAC(rp, b, h, rc, Ac, u)) {
      finish_book(rp, "倒角半径过大，不能圆弧化处理，无法计算！", 0);
      return;
    }
    if (no_confined_area(rp, Ac)) return;
  }
  if (fcc <= fc) {
    end_weak_wrap(rp);
    return;
  }
  const float n0 = 1000.0f * N / (fc * A0), n = 1000.0f * N / (fcc * Ac);
  // An axial-load ratio of 100 and more is beyond the method.
  if (!prints(n0, 5, 2)) return frp::stop(rp, beyond_output("轴压比n0", n0));
  if (!prints(n, 5, 2)) return frp::stop(rp, beyond_output("轴压比n", n));
  rp.book({R"(柱加固前轴压比$n_0=\frac{N}{f_cA_0}=\frac{)", F(N, 9, 2), R"(\times10^3}{)", basis::Fstr(fc, 5, 2), R"(\times)",
           F(A0, 9, 0), "}=", F(n0, 5, 2), R"($\\[9pt])"});
  rp.book({R"(柱加固后轴压比$n=\frac{N}{f_{cc}A_c}=\frac{)", F(N, 9, 2), R"(\times10^3}{)", basis::fcc_text(fcc), R"(\times)",
           F(Ac, 9, 0), "}=", F(n, 5, 2), R"($\\[9pt])"});
  rp.result({" 轴压比：加固前n0=", F(n0, 6, 3), ",加固后n=", F(n, 6, 3)});
  finish_book(rp, line({"轴压比：加固前n0=", F(n0, 6, 3), ",加固后n=", F(n, 6, 3)}), 0);
}

}  // namespace qov::frp
