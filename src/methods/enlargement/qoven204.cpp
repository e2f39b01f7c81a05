#include <algorithm>
#include <cmath>

#include "methods/enlargement/qoven204.h"

#include "basis/concrete_factors.h"
#include "basis/eccentric_branches.h"
#include "basis/flexure_lines.h"
#include "basis/kernel_lines.h"
#include "basis/materials.h"
#include "basis/output_limits.h"
#include "basis/perpendicular_axial.h"
#include "basis/second_order.h"
#include "book/swritex.h"
#include "book/texfigzh.h"
#include "methods/enlargement/beam_lines.h"
#include "methods/enlargement/replaced_column.h"
#include "methods/enlargement/wugen.h"
#include "platform/line.h"
#include "toolkit/toolkit.h"

namespace qov::enlargement {

using namespace qov::basis;
using lines::F;
using lines::I;

namespace {

// "四、输入信息" and "五、计算系数" (steps 2 and 3).
void book_input(Report& rp, const ReplacedColumnInput& in, float r, float fy, float fyc, float fc0, float fc) {
  book_existing_column(rp, in);
  rp.book(R"(2、加固信息\\)");
  rp.book(R"(\begin{tabbing})");
  rp.book({R"(\hspace{4em}置换混凝土强度等级：\ C)", I(in.ICS, 2), R"(\\)"});
  rp.book(R"(\end{tabbing})");
  rp.book(R"(3、荷载和地震设防信息\\)");
  rp.book(R"(\begin{tabbing})");
  rp.book(R"(\hspace{4em}\=\ 非抗震设计\\)");
  rp.result(" 非抗震设计");
  rp.book({R"(\>轴向压力$N=)", F(in.ZL, 9, 2), R"(kN$\\)"});
  // (the end moments and the eccentricity e0 = M_m / N the lines substitute)
  rp.book({R"(\>柱端弯矩设计值$M_m=)", basis::Ffit(in.XM2, 9, 2), R"(kN\bullet m$,\ $M_n=)", basis::Ffit(in.XM1, 9, 2),
           R"(kN\bullet m$\\)"});
  rp.book({R"(\>柱两端弯矩比值$ M_n/M_m=)", F(r, 8, 3), R"($\\)"});
  rp.book({R"(\>荷载偏心距$e_0=M_m/N=)", basis::Ffit(1000.0f * in.XM2 / in.ZL, 9, 1), R"(mm$\\)"});
  rp.book(R"(\end{tabbing})");
  rp.book(R"(五、计算系数\\)");
  book_bar_strengths(rp, fy, fyc);
  rp.book({R"(\hspace{2em}2、混凝土抗压强度$f_{c0}=)", basis::Fstr(fc0, 4, 1), R"(N/mm^2$\\)"});
  rp.book({R"(\hspace{3.5em}置换混凝土抗压强度$f_{c}=)", basis::Fstr(fc, 4, 1), R"(N/mm^2$\\)"});
  // GB50010-2010 6.2.6: the stress block factor both sections take
  rp.book({R"(\hspace{2em}3、受压区混凝土矩形应力图系数$\alpha_1=)", F(alpha_1(in.ICS), 4, 2), R"($\\)"});
}

}  // namespace

void QOVEN204(Report& rp, const std::string& NAME, const ReplacedColumnInput& in) {
  const float N = in.ZL;                 // kN
  const float e0 = 1000.0f * in.XM2 / N;  // mm
  const float r = in.XM1 / in.XM2;
  const float fy = GETFY(in.ISS);
  // f'_y of the bars in compression (GB50010-2010 4.2.3: 400 for grade 500,
  // whose f_y is 435), one value through the book
  const float fyc = GETFYC(in.ISS);
  const bool apart = fyc != fy;
  const float fc0 = GETFC(rp, static_cast<float>(in.IC0));
  const float fc = GETFC(rp, static_cast<float>(in.ICS));

  // 1. Book head and the section.
  int year = 0, month = 0, day = 0;
  WinDate(year, month, day);
  book::TEXHEAD2(rp, year, month, day, 204, book::Standards::Strengthening, NAME,
                 "置换混凝土法偏压柱设计(已知置换砼强度求置换深度)");
  book::TEXFIGZH(rp, in.IB, in.IH, 0);

  // The end moments' ratio prints in F6.3: |Mn| of a hundred times Mm and
  // more is no pair of end moments.
  if (!lines::prints(r, 6, 3)) {
    finish_calculation(rp, squeezed(lines::stop_beyond(rp, "弯矩比Mn/Mm")));
    return;
  }

  // 2, 3. Input and coefficients.
  book_input(rp, in, r, fy, fyc, fc0, fc);

  auto run = [&]() -> std::string {
    // 4. The existing column.
    rp.book(R"(六、计算\\)");
    rp.result(" 一、原柱承载力计算");
    rp.book(R"(一、原柱承载力计算\\[9pt])");
    rp.result({" b=", F(in.IB, 6, 0), "; h=", F(in.IH, 6, 0), "; a=", I(in.IA, 3), "mm; 原C", I(in.IC0, 2),
               "; C", I(in.ICS, 2), "; Fy=", F(fy, 4, 0), apart ? "; F\"y=" + F(fyc, 4, 0) : std::string(), "MPa; As=", F(in.AS, 7, 1), "; A\"s=",
               F(in.ASB, 7, 1), "mm^2"});
    // (the force and the existing concrete's strength the axial-load ratio
    // of GB50010-2010 6.2.3 substitutes, N/(Fc0×b×h))
    rp.result({" N=", basis::Ffit(N, 9, 2), "kN; Fc0=", basis::Fstr(fc0, 4, 1), "MPa"});
    // e_i = e0 + e_a beyond what the steps print: a load so eccentric (M/N of
    // ten metres) leaves what this method of columns treats.
    if (!(std::abs(e0) + basis::additional_eccentricity(static_cast<float>(in.IH)) <= kLargestPrintedEi)) {
      rp.book(R"(偏心距$e_0=M/N$过大，超出输出范围，无法计算！\\[9pt])");
      rp.result(" 错误！偏心距e0=M/N过大，超出输出范围，无法计算！");
      return "错误！偏心距e0=M/N过大，超出输出范围，无法计算！";
    }
    float Nu0 = 0;
    std::string failure;
    if (!WUGEN(rp, in.IA, in.IB, in.IH, in.IC0, in.ISS, in.AS, in.ASB, e0, in.LC, r, 1000.0f * N, Nu0,
               failure))
      return failure;

    // 5. The existing column carries the load: in its bending plane and,
    // GB50010-2010 6.2.17, across it as an axial member (else the
    // replacement is designed).
    const bool in_plane = 1000.0f * N <= Nu0;
    // (the existing capacity compared with the load it is worked for)
    const std::string nu0 = basis::Ffit(Nu0 / 1000.0f, 9, 2), n = basis::Ffit(N, 9, 2);
    rp.book({"$N_u=", nu0, in_plane ? R"(kN\geq N=)" : "kN<N=", n,
             in_plane ? R"(kN$\\[9pt])" : R"(kN$,\ 原柱承载力不足,\ 需要加固\\[9pt])"});
    rp.result({" Nu=", nu0, in_plane ? "kN≥N=" : "kN<N=", n, in_plane ? "kN" : "kN, 原柱承载力不足, 需要加固"});
    if (in_plane && !existing_carries_across(rp, in, fyc, 1000.0 * N)) {
      rp.book(R"(原柱垂直于弯矩作用平面$N_{u\perp}<N$,\ 需要加固！\\[9pt])");
      rp.result(" 原柱垂直于弯矩作用平面Nu⊥<N, 需要加固！");
    } else if (in_plane) {
      rp.book(R"( 原柱承载力足够，不必加固！\\[9pt])");
      rp.result(" 原柱承载力足够，不必加固！");
      return "原柱承载力足够，不必加固！";
    }

    // 6. The compression zone in the replacement concrete.
    // (the strengthened section worked again from its first step: a pass of
    // its own, named so)
    rp.result(" 二、加固计算: 按置换后截面重新计算, 求混凝土置换深度hn");
    rp.book(R"(二、加固计算: 按置换后截面重新计算,\ 求混凝土置换深度\\[9pt])");
    const float xib = CKMAX(static_cast<float>(in.ICS), in.ISS);
    EccentricSection s{.a = in.IA, .b = in.IB, .h = in.IH, .lc = in.LC, .As = in.AS, .Asb = in.ASB,
                       .fy = fy, .fyc = fyc, .fc = fc, .alpha1 = alpha_1(in.ICS), .e0 = e0, .r = r,
                       // (the axial-load ratio of 6.2.3 at the existing concrete
                       // f_{c0} over the whole section, the safe side of the
                       // two concretes the replaced section holds)
                       .N = 1000.0f * N, .fc_ratio = fc0};
    CompressionZone z;
    eccentricity_steps(rp, s, z);
    compression_zone_steps(rp, s, z);
    if (!z.solved) return z.failure;

    // 7. The capacity with the zone found.
    const float x = z.x, fa = static_cast<float>(in.IA);
    const int h0 = in.IH - in.IA;
    float Nu;
    std::string brief;
    // The answer's lines of the book and the result file, written last
    // (after the checks below, where the answer holds): the depth of the
    // bending plane is the answer only where the plane across asks no
    // deeper band.
    std::string answer_line, answer_book;
    if (x <= 2.0f * fa) {
      Nu = static_cast<float>(
          basis::capacity_about_compression_bars(static_cast<double>(fy) * in.AS * (h0 - in.IA), z.eb));
      rp.book(R"(④计算加固后承载力$N_u$\\[9pt])");
      rp.book(R"($x\leq2a^,_s$,\ 大偏心受压\\[9pt])");
      // (the distance of the load from A's the capacity divides by, stated
      // before it is substituted)
      rp.book({R"($e^,=e_i-h/2+a^,_s=)", basis::Ffit(z.ei, 7, 1), "-", I(in.IH, 4), "/2+", I(in.IA, 3), "=",
               basis::Ffit(z.eb, 7, 1), R"(mm$\\[9pt])"});
      rp.book({R"($N_u=\frac{f_yA_s(h_0-a^,_s)}{e^,}=\frac{)", F(fy, 4, 0), R"(\times)", F(in.AS, 9, 1),
               R"(\times()", I(h0, 4), "-", I(in.IA, 3), ")}{", F(z.eb, 7, 1), "}=", F(Nu / 1000.0f, 12, 2),
               R"(kN$\\[9pt])"});
      answer_line = line({" Nu=", F(Nu / 1000.0f, 12, 2), "kN"});
      // (a root below zero is no depth: the summary names the branch)
      const std::string depth = x < 0.0f ? "x" + basis::flexure::twice_cover_bound(in.IA) : "x=" + F(x, 7, 1) + "mm";
      brief = line({depth, ", Nu=", F(Nu / 1000.0f, 12, 2), "kN"});
    } else if (x <= xib * static_cast<float>(h0)) {
      // (the bars in compression at f'_y and in tension at f_y; where the
      // two are one, the line as it has always been written)
      const float k = s.alpha1 * fc * static_cast<float>(in.IB) * x;
      Nu = apart ? k + fyc * in.ASB - fy * in.AS : k + fy * (in.ASB - in.AS);
      rp.book(R"(④计算加固后承载力$N_u$\\[9pt])");
      rp.book(R"($x>2a^,_s,\ x\leq\xi_bh_0$,\ 大偏心受压\\[9pt])");
      rp.book(apart ? R"($N_u=\alpha_1f_c b x+f^,_yA^,_s-f_yA_s$\\[9pt])" : R"($N_u=\alpha_1f_c b x+f_y(A^,_s-A_s)$\\[9pt])");
      const std::string bars = apart ? F(fyc, 4, 0) + R"(\times)" + F(in.ASB, 7, 1) + "-" + F(fy, 4, 0) + R"(\times)" +
                                           F(in.AS, 7, 1)
                                     : F(fy, 4, 0) + R"(\times()" + F(in.ASB, 7, 1) + "-" + F(in.AS, 7, 1) + ")";
      rp.book({R"(\indent$=)", F(s.alpha1, 4, 2), R"(\times)", basis::Fstr(fc, 4, 1), R"(\times)", I(in.IB, 4), R"(\times)",
               F(x, 6, 1), "+", bars, "=", basis::Ffit(Nu / 1000.0f, 8, 2), R"(kN$\\[9pt])"});
      answer_book = line({R"(置换深度$h_n=x=)", F(x, 9, 2), "mm;Nu=", F(Nu / 1000.0f, 12, 2), R"(kN$\\[9pt])"});
      answer_line = line({" 置换深度hn=x=", F(x, 9, 2), "mm; Nu=", F(Nu / 1000.0f, 12, 2), "kN"});
      brief = line({"置换深度hn=x=", F(x, 7, 1), "mm, Nu=", F(Nu / 1000.0f, 12, 2), "kN"});
    } else {
      rp.book(R"($x>\xi_bh_0$,\ 小偏心受压\\[9pt])");
      rp.book(R"(置换混凝土法不适用于小偏压柱，请改换加固方法！\\[9pt])");
      rp.result({" x=", F(x, 7, 1), "mm;置换混凝土法不适用于小偏压柱，请换加固方法！"});
      return line({"x=", F(x, 7, 1), "mm;置换混凝土法不适用于小偏压柱，请换加固方法！"});
    }
    // The zone is found at the load's eccentricity whatever N: a capacity
    // below N means the replacement concrete is too weak for the load.
    if (Nu < 1000.0f * N) {
      if (!answer_book.empty()) rp.book(answer_book);
      rp.result(answer_line);
      const std::string n = F(N, 9, 2);
      rp.book({R"($N_u<N=)", n, R"(kN$,\ 置换混凝土强度不足，请提高置换混凝土强度等级！\\[9pt])"});
      rp.result({" Nu＜N=", n, "kN，置换混凝土强度不足，请提高置换混凝土强度等级！"});
      return line({"Nu=", F(Nu / 1000.0f, 12, 2), "kN＜N=", n, "kN,置换混凝土强度不足！"});
    }
    // GB50010-2010 6.2.17: the column checked as an axial member across the
    // bending plane, the band replaced to the depth x counted by
    // GB50367-2013 (6.2.1) (alpha_c 0.8: the dialog does not say the column
    // is propped); where that plane asks a deeper band, the design takes it
    // and the depth of the bending plane is not given as the answer (its x
    // and Nu stand in the lines above); where no band carries N there, the
    // replacement concrete is too weak and no depth is given.
    const basis::PerpendicularAxial p = replaced_across(rp, in, std::max(x, 0.0f), fc, fyc, 1000.0 * N);
    // (x <= 2a': the line is the capacity Nu, no depth)
    if (p.carries || answer_book.empty()) {
      if (!answer_book.empty()) rp.book(answer_book);
      rp.result(answer_line);
    }
    if (p.carries) return brief;
    const double hn_across = p.need / in.IB;
    if (!p.can_add || hn_across > in.IH)
      return line({"Nu⊥=", basis::Ffit(p.Nu / 1000.0, 1, 2), "kN<N=", basis::Ffit(N, 1, 2), "kN,置换混凝土强度不足！"});
    rp.result({" 垂直于弯矩作用平面控制, 取置换深度hn=Azh/b=", F(static_cast<float>(hn_across), 9, 2), "mm"});
    rp.book({R"(垂直于弯矩作用平面控制,\ 取置换深度$h_n=A_{zh}/b=)", basis::Ffit(hn_across, 9, 2), R"(mm$\\[9pt])"});
    return line({"置换深度hn=", F(static_cast<float>(hn_across), 7, 1), "mm(垂直于弯矩作用平面控制)"});
  };

  // 8. The summary, squeezed, and the end of the book.
  finish_calculation(rp, squeezed(run()));
}

}  // namespace qov::enlargement
