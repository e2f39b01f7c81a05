#include "methods/steel/qovb414.h"

#include <algorithm>
#include <cmath>

#include "basis/bars.h"
#include "basis/bmmu0.h"
#include "basis/concrete_factors.h"
#include "basis/flexure_branches.h"
#include "basis/flexure_lines.h"
#include "basis/kernel_lines.h"
#include "basis/materials.h"
#include "basis/output_limits.h"
#include "book/swritex.h"
#include "methods/steel/bspfig.h"
#include "methods/steel/flexure_lines.h"
#include "platform/fortran.h"
#include "platform/line.h"
#include "toolkit/toolkit.h"

namespace qov::steel {

using namespace qov::basis;

namespace {

bool has_rib(const SidePlateBeam& x) { return x.ts > 0 && x.bs > 0; }

// "四、输入信息" with its three blocks.
void book_input(Report& rp, const SidePlateBeam& x) {
  rp.book(R"(四、输入信息\\)");
  rp.book(R"(1、原构件信息\\)");
  rp.book(R"(\begin{tabbing})");
  rp.book({R"(\hspace{4em}\=\ 截面宽度：\ $b=)", I(x.b, 4), R"(mm$\\)"});
  rp.book({R"(\>截面高度：  \ $h=)", I(x.h, 4), R"(mm$\\)"});
  rp.book({R"(\>受拉钢筋合力点至砼近边距离：\ $a_s=)", I(x.a, 3), R"(mm$\\)"});
  if (x.Asp > 0.01f) rp.book({R"(\>受压钢筋合力点至砼近边距离：\ $a^,_s=)", I(x.ap, 3), R"(mm$\\)"});
  rp.book({R"(\>混凝土强度等级：\ C)", I(x.fcu, 2), R"(\\)"});
  rp.book({R"(\>纵筋强度等级：\ )", basis::bar_grade_name(x.bar), R"(\\)"});
  rp.book({R"(\>箍筋强度等级：\ )", basis::bar_grade_name(x.stirrup), R"(\\)"});
  rp.book({R"(\>受拉钢筋截面积：\ $A_s=)", F(x.As, 7, 1), R"(mm^2$\\)"});
  rp.book({R"(\>受压钢筋截面积：\ $A^,_s=)", F(x.Asp, 7, 1), R"(mm^2$\\)"});
  if (x.d == 7)
    rp.book({R"(\>箍筋直径d=6.5mm,\ 间距s=)", I(x.sv, 3), R"(mm\\)"});
  else
    rp.book({R"(\>箍筋直径d=)", I(x.d, 4), R"(mm,\ 间距s=)", I(x.sv, 3), R"(mm\\)"});
  rp.book({R"(\>纵筋保护层厚c=)", I(x.c, 2), R"(mm\\)"});
  rp.book(R"(\end{tabbing})");
  rp.result({" b=", I(x.b, 5), "mm, h=", I(x.h, 5), "mm, a=", I(x.a, 3), "mm, a\"=", I(x.ap, 3), "mm"});
  {
    // (the existing section's values under the names its lines substitute)
    const float fc = GETFC(rp, static_cast<float>(x.fcu)), fy = GETFY(x.bar);
    rp.result({" α10=", F(alpha_1(x.fcu), 4, 2), "; Fc0=", basis::Fstr(fc, 4, 1), "; Fy=", F(fy, 4, 0), "; F\"y=",
               F(fy, 4, 0), "MPa; As=", F(x.As, 7, 1), "; A\"s=", F(x.Asp, 7, 1), "mm^2"});
  }

  rp.book(R"(2、加固信息\\)");
  rp.book(R"(\begin{tabbing})");
  rp.book({R"(\hspace{4em}\=\ 加固用钢板厚度：$t_p=)", I(x.tp, 3), R"(mm$\\)"});
  rp.book({R"(\>加固用钢板宽度：$h_p=)", I(x.hp, 6), R"(mm$\\)"});
  rp.book({R"(\>加固用钢板下缘至梁底距离：$a_p=)", I(x.ap_bottom, 6), R"(mm$\\)"});
  rp.book({R"(\>加固用钢板上缘至梁顶距离：$a^,_p=)", I(x.ap_top, 6), R"(mm$\\)"});
  rp.book({R"(\>加固用钢板、加劲肋板屈服强度值：$f_{yp}=)", I(x.fyp, 4), R"(MPa$\\)"});
  rp.book({R"(\>锚栓直径：$d_b=)", I(x.db, 4), R"(mm$\\)"});
  rp.book({R"(\>从弯矩最大处至梁侧钢板端部的锚栓群中的锚栓数量$m=)", I(x.m, 4), R"($\\)"});
  rp.book({R"(\>锚栓排数$n_b=)", I(x.nb, 4), R"($\\)"});
  rp.book({R"(\>锚栓的水平间距：$s_{b}=)", I(x.sb, 4), R"(mm$\\)"});
  rp.book({R"(\>锚栓屈服强度值：$f_{yb}=)", I(x.fyb, 4), R"(MPa$\\)"});
  rp.book({R"(\>加劲肋板厚度：$t_s=)", I(x.ts, 3), R"(mm$\\)"});
  rp.book({R"(\>加劲肋板宽度：$b_{st}=)", I(x.bs, 4),
           x.ts == 0 && x.bs == 0 ? R"(mm$,\ 此题没设置加劲肋\\)" : R"(mm$\\)"});
  rp.book({R"(\>加劲肋板中心至梁顶距离：$d^,_s=)", I(x.ds, 3), R"(mm$\\)"});
  rp.book(R"(\end{tabbing})");

  rp.book(R"(3、荷载和地震设防信息\\)");
  rp.book(R"(\begin{tabbing})");
  rp.book(R"(\hspace{4em}\=\ 非抗震设计,\ 不考虑二次受力影响\\)");
  rp.book(R"(\end{tabbing})");
  rp.result(" 非抗震设计, 不考虑二次受力影响");
}

// Step 2: the bolts hold the plates and keep them from buckling out of
// plane. Returns the summary of a verdict that ends the calculation, empty
// when step 3 follows.
std::string check_bolts(Report& rp, const SidePlateBeam& x) {
  rp.book(R"(2、验算锚栓布置能否保证加固钢板不发生屈曲\\[9pt])");
  rp.result(" 2、验算锚栓布置能否保证加固钢板不发生屈曲");
  const float fyb = static_cast<float>(x.fyb), fyp = static_cast<float>(x.fyp);
  const float db = static_cast<float>(x.db), tp = static_cast<float>(x.tp), hp = static_cast<float>(x.hp);

  // ① Shear capacity of one bolt, alpha_v f_ub = 0.5 x 1.22 f_yb.
  rp.book(R"(①单个锚栓所能提供的抗剪承载力\\[9pt])");
  const float Rby = 0.61f * 3.1416f * fyb * db * db / 4.0f;
  // A bolt of a thousand tonnes (F9.0): bolts this method does not treat.
  if (!lines::prints(Rby, 9, 0)) return lines::stop_beyond(rp, "单个锚栓抗剪承载力Rby");
  rp.book({R"($R_{by}=\alpha_vf_{ub}\frac{\pi d^2_b}{4}=0.5\times1.22f_{yb}\frac{\pi d^2_b}{4}=0.5\times1.22\times)",
           I(x.fyb, 4), R"(\times\frac{3.1416\times)", I(x.db, 3), "^2}{4}=", F(Rby, 9, 0), R"(N$\\[9pt])"});
  rp.result({" 单个锚栓所能提供的抗剪承载力Rby=", F(Rby, 9, 0), "N"});

  // ② Fewest bolts in the group under four-point loading, gamma_b = 1.5 (a
  // thick plate on small bolts asks for a thousand and more: printed in full).
  rp.book(R"(②简支梁四点加载方式锚栓群内锚栓个数最小值$m$,\ 系数$\gamma_b=1.5$\\[9pt])");
  const float mb = 1.5f * fyp * tp * hp / Rby;
  rp.book({R"($m_b=\gamma_b\frac{f_{yp}t_ph_p}{R_{by}}=1.5\times\frac{)", I(x.fyp, 4), R"(\times)", I(x.tp, 2),
           R"(\times)", I(x.hp, 4), "}{", F(Rby, 9, 0), "}=", Ffit(mb, 6, 1), R"($个\\[9pt])"});
  rp.book({R"( 简支梁四点加载方式锚栓群内锚栓个数最小值$m_b=)", Ffit(mb, 6, 1), R"($\\[9pt])"});
  if (static_cast<float>(x.m) < mb) {
    rp.book({R"(现锚栓群内锚栓个数$n=)", I(x.m, 3), R"($,\ 少于$m_b=)", Ffit(mb, 5, 1), R"($，\ 不满足要求。\\[9pt])"});
    rp.result({" 现锚栓个数n=", I(x.m, 3), ",少于mb=", Ffit(mb, 5, 1), "不满足要求。"});
    return line({"现锚栓个数n=", I(x.m, 3), ",少于mb=", Ffit(mb, 5, 1), "不满足要求。"});
  }
  rp.book({R"(现锚栓群内锚栓个数$n=)", I(x.m, 3), R"($,\ 多于$m_b=)", Ffit(mb, 5, 1), R"($，\ 满足要求。\\[9pt])"});
  rp.result({" 现锚栓个数n=", I(x.m, 3), ",多于mb=", Ffit(mb, 5, 1), "满足要求。"});

  // ③ Out-of-plane stiffness of a plate, E = 2.0e5, nu = 0.25, printed in
  // full (to the unit: k0 substitutes it as stated).
  rp.book(R"(③梁侧钢板平面外弯曲刚度$D$\\[9pt])");
  const float D = tp * tp * tp * 200000.0f / 11.25f;
  rp.book({R"($D=\frac{Et^3_p}{12(1-\nu^2)}=\frac{2.0\times10^5\times)", I(x.tp, 3), R"(^3}{12(1-0.25^2)}=)",
           Ffit(D, 12, 0), R"(N\bullet mm$\\[9pt])"});
  rp.result({" 梁侧钢板平面外弯曲刚度D=", Ffit(D / 1.0e6f, 7, 3), "×10^6N·mm"});

  // ④ Least ratio factor k0 of the bolt spacing to the plate width.
  rp.book(R"(④由锚栓间距与梁侧钢板宽度之比确定的比例因子的最小值$k_0$\\[9pt])");
  const float k0 = fyp * tp * hp * hp / (9.86965f * D);
  rp.book({R"($k_0=f_{yp}\frac{t_ph^2_p}{\pi^2D}=)", I(x.fyp, 4), R"(\times\frac{)", I(x.tp, 3), R"(\times)",
           I(x.hp, 4), R"(^2}{3.1416^2\times)", Ffit(D, 12, 0), "}=", Ffit(k0, 7, 2),
           R"($\\[9pt])"});
  rp.result({" 由锚栓间距与梁侧钢板宽度之比确定的比例因子的最小值k0=", Ffit(k0, 7, 2)});

  // ⑤ Largest bolt spacing that keeps the plate from buckling.
  // (s_br: s_b is the spacing the input gives)
  rp.book(R"(⑤梁侧钢板不发生平面外受压屈曲的锚栓间距最大值$s_{br}$\\[9pt])");
  if (k0 <= 4.0f) {
    rp.book({R"(由锚栓间距与梁侧钢板宽度之比确定的$k_0=)", Ffit(k0, 7, 2), R"(\leq 4.0$太小，不满足要求！\\[9pt])"});
    rp.result(" 锚栓间距与梁侧钢板宽度之比确定的k0(≤4)太小，不满足要求！");
    return "锚栓间距与梁侧钢板宽度之比确定的k0(≤4)太小，不满足要求！";
  }
  const float sbr = 0.75f * hp * (std::sqrt(k0) - std::sqrt(k0 - 4.0f));
  rp.book({R"($s_{br}=0.75h_p(\sqrt{k_0}-\sqrt{k_0-4})=0.75\times)", I(x.hp, 4), R"(\times(\sqrt{)", Ffit(k0, 6, 2),
           R"(}-\sqrt{)", Ffit(k0, 6, 2), "-4})=", F(sbr, 7, 1), R"(mm$\\[9pt])"});
  rp.result({" 梁侧钢板不发生平面外受压屈曲的锚栓间距最大值Sbr=", F(sbr, 7, 1), "mm"});
  if (static_cast<float>(x.sb) <= sbr) {
    rp.book({R"(现锚栓的水平间距$s_b=)", I(x.sb, 3), R"(mm$,\ 小于$s_{br}=)", F(sbr, 5, 1),
             R"(mm$，\ 满足要求。\\[9pt])"});
    rp.result({" 现锚栓的水平间距sb=", I(x.sb, 3), "mm, 小于sbr=", F(sbr, 5, 1), "mm，满足要求。"});
    return "";
  }
  rp.book({R"(现锚栓的水平间距$s_b=)", I(x.sb, 4), R"(mm$,\ 大于$s_{br}=)", F(sbr, 5, 1), R"(mm$\\[9pt])"});
  rp.book(R"(不满足要求。需要设置加劲肋或加密锚栓。\\[9pt])");
  rp.result({" 现锚栓的水平间距Sb=", I(x.sb, 4), "mm, 大于Sbr=", F(sbr, 5, 1), "mm"});
  rp.result(" 不满足要求。需要设置加劲肋或加密锚栓。");

  // ⑥ The rib in place of closer bolts.
  if (!has_rib(x)) {
    rp.book(R"(⑥现没设置加劲肋，应采取加密锚栓的水平间距\\[9pt])");
    rp.result(" 现没设置加劲肋，应采取加密锚栓的水平间距");
    return "现没设置加劲肋，应采取加密锚栓的水平间距。";
  }
  rp.book(R"(⑥现已经设置了加劲肋，检验加劲肋的尺寸\\[9pt])");
  rp.result(" 现已经设置了加劲肋，检验加劲肋的尺寸");
  if (static_cast<float>(x.ts) < 1.2f * tp) {
    rp.book({R"(加劲肋厚度$t_{st}=)", I(x.ts, 3), R"(mm< 1.2t_p$,\ 不满足要求。\\[9pt])"});
    rp.result({" 加劲肋厚度tst=", I(x.ts, 3), "mm< 1.2tp, 不满足要求。"});
    return line({"加劲肋厚度tst=", I(x.ts, 3), "mm< 1.2tp, 不满足要求。"});
  }
  rp.book({R"(加劲肋厚度$t_{st}=)", I(x.ts, 3), R"(mm\ge 1.2t_p$,\ 满足要求。\\[9pt])"});
  if (static_cast<long long>(x.bs) < 6LL * x.tp) {
    rp.book({R"(加劲肋宽度$b_{st}=)", I(x.bs, 3), R"(mm< 6t_p$,\ 不满足要求。\\[9pt])"});
    rp.result({" 加劲肋宽度bst=", I(x.bs, 3), "mm< 6tp, 不满足要求。"});
    return line({"加劲肋宽度bst=", I(x.bs, 3), "mm< 6tp, 不满足要求。"});
  }
  rp.book({R"(加劲肋宽度$b_{st}=)", I(x.bs, 3), R"(mm\ge 6t_p$,\ 满足要求。\\[9pt])"});
  rp.result({" 加劲肋厚度tst=", I(x.ts, 3), "mm,宽度bst=", I(x.bs, 3), "mm, 满足要求。"});
  return "";
}

// Area of one bolt: the bar table where it has the diameter, pi d^2/4 for
// the bolt sizes it lacks (24, 27, 30 mm ...).
float bolt_area(Report& rp, int d) {
  if (bar_in_table(d)) return FASGJ(rp, d);
  const float fd = static_cast<float>(d);
  return static_cast<float>(bar_area_of(fd));
}

// The beam as the branch x < 2a' meets it: forces in N, lengths in mm.
struct PlatedSection {
  float fy, As, Asp;  // bars: strength, tension and compression areas
  float D1;           // alpha1 beta fc b, N/mm: the concrete zone per mm of depth
  float R;            // 2 fyp Ass, both ribs at their strength
  float P;            // 2 tp fyp, N/mm: both plates at their strength per mm of height
  float h, a, ap, ds, apt, hp, apb;
};

// GB50010-2010 6.2.14: moments about the compression bars, each force at its
// own level, the plates split at the depth xc of the force equation (in
// compression from a'p down to xc, in tension from there to h - ap), the ribs
// in compression at d's:
//   Mu1 = fy As (h - a - a') - Cs (d's - a') + 2 fyp tp ht (yt - a')
//         - 2 fyp tp hc (yc - a').
// A root xc below zero means the compression bars and the ribs at their
// strength outweigh the whole tension T = fy As + 2 tp fyp hp (the concrete
// carries nothing and the plates pull over their full height): the force
// equation holds them to T between them, the one that lies deeper taking it
// first (its compression nearest the tension gives the shorter lever, as the
// clause takes the compression at the bars rather than above them):
//   ribs below the bars (d's >= a'): Cs = min(2 fyp Ass, T);
//   ribs above them: Cs = 2 fyp Ass held to T - f'y A's ... 0.
// Returns Mu1 in N*mm.
float about_compression_bars(Report& rp, const SidePlateBeam& x, const PlatedSection& s, float xc) {
  const float top = std::max(xc, s.apt), bottom = s.h - s.apb;
  const float ht = bottom - top, Tp = s.P * ht, yt = 0.5f * (top + bottom);
  const float hc = xc > s.apt ? xc - s.apt : 0.0f, Cp = s.P * hc, yc = hc > 0.0f ? 0.5f * (s.apt + xc) : 0.0f;
  float Cs = s.R;
  if (xc < 0.0f) {
    const float T = s.fy * s.As + Tp;
    Cs = s.ds >= s.ap ? std::min(s.R, T) : std::clamp(T - s.fy * s.Asp, 0.0f, s.R);
  }
  const bool held = Cs < s.R;
  if (held) {
    rp.book({R"(受压钢筋与加劲肋按屈服强度的压力超过受拉合力$T=f_yA_s+2f_{yp}t_ph_p=)", F(s.fy, 5, 0), R"(\times)",
             F(x.As, 7, 1), R"(+2\times)", I(x.fyp, 4), R"(\times)", I(x.tp, 3), R"(\times)", I(x.hp, 4), "=",
             Ffit(s.fy * s.As + Tp, 10, 0), R"(N$,\ 力平衡：加劲肋压力$C_s=)", Ffit(Cs, 10, 0),
             R"(N<2f_{yp}A_{ss}=)", Ffit(s.R, 10, 0), R"(N$\\[9pt])"});
    rp.result({" 受压钢筋与加劲肋按屈服强度的压力超过受拉合力T=FyAs+2Fyp×tp×hp=", Ffit(s.fy * s.As + Tp, 10, 0),
               "N, 力平衡: 加劲肋压力Cs=", Ffit(Cs, 10, 0), "N<2FypAss=", Ffit(s.R, 10, 0), "N"});
  }
  const float Mu = static_cast<float>(basis::branches::moment_about_compression_bars(
      {{static_cast<double>(s.fy) * s.As, s.h - s.a}, {-Cs, s.ds}, {Tp, yt}, {-Cp, yc}}, s.ap));
  const char* rib = held ? "-C_s(d^,_s-a^,_s)" : "-2f_{yp}A_{ss}(d^,_s-a^,_s)";
  rp.book({R"($M_{u1}=f_yA_s(h-a_s-a^,_s))", rib, R"(+2f_{yp}t_ph_t(y_t-a^,_s)-2f_{yp}t_ph_c(y_c-a^,_s)$\\[9pt])"});
  rp.book({R"(受拉钢板$h_t=)", Ffit(ht, 7, 1), R"(mm,\ y_t=)", Ffit(yt, 7, 1), R"(mm$;\ 受压钢板$h_c=)", Ffit(hc, 7, 1),
           R"(mm,\ y_c=)", Ffit(yc, 7, 1), R"(mm$\\[9pt])"});
  const std::string rib_numbers =
      held ? line({"-", Ffit(Cs, 10, 0)}) : line({R"(-2\times)", I(x.fyp, 4), R"(\times)", F(static_cast<float>(x.ts) * static_cast<float>(x.bs), 7, 0)});
  rp.book({R"($=)", F(s.fy, 5, 0), R"(\times)", F(x.As, 7, 1), R"(\times()", I(x.h, 4), "-", I(x.a, 3), "-", I(x.ap, 3),
           ")", rib_numbers, R"(\times()", I(x.ds, 3), "-", I(x.ap, 3), R"()$\\[9pt])"});
  // (a bound of no capacity, a layer of bars so deep that the tension lies
  // above it, is said as such: the form without the bars follows)
  const std::string value = Mu > 0.0f ? line({"=", F(Mu / 1.0e6f, 9, 2)}) : std::string(R"(\leq0)");
  rp.book({R"($+2\times)", I(x.fyp, 4), R"(\times)", I(x.tp, 3), R"(\times)", Ffit(ht, 7, 1), R"(\times()", Ffit(yt, 7, 1),
           "-", I(x.ap, 3), R"()-2\times)", I(x.fyp, 4), R"(\times)", I(x.tp, 3), R"(\times)", Ffit(hc, 7, 1), R"(\times()",
           Ffit(yc, 7, 1), "-", I(x.ap, 3), ")", value, Mu > 0.0f ? R"(kN\bullet m$\\[9pt])" : R"($\\[9pt])"});
  rp.result({held ? " Mu1=Fy×As×(h-as-a\"s)-Cs×(d\"s-a\"s)+2Fyp×tp×ht×(yt-a\"s)-2Fyp×tp×hc×(yc-a\"s)"
                  : " Mu1=Fy×As×(h-as-a\"s)-2Fyp×Ass×(d\"s-a\"s)+2Fyp×tp×ht×(yt-a\"s)-2Fyp×tp×hc×(yc-a\"s)",
             Mu > 0.0f ? line({"=", F(Mu / 1.0e6f, 9, 2), "kN·m"}) : std::string("≤0")});
  return Mu;
}

// The section without its compression bars (GB50010-2010 6.2.14 asks
// x >= 2a' only of a calculation that counts them): the depth by the force
// equation with every steel at its strength on its own side of x, the
// concrete alpha1 beta fc b x, the plates in compression above x and in
// tension below it, the ribs at d's in compression above x, in tension below
// it, and at x = d's with the force that balances (|Ns| < 2 fyp Ass):
//   D1 x + P hc(x) + Ns = fy As + P ht(x),
// with P = 2 tp fyp, hc and ht the plates' heights above and below x. The
// left side rises with x, so the root is the one of the range whose ends
// enclose it. The moment of these forces about x:
//   Mu2 = D1 x^2 / 2 + fy As (h - x - a) + |Ns| |x - d's| + P hc (x - yc)
//         + P ht (yt - x).
// Returns Mu2 in N*mm, or -1 where the depth exceeds xi_b h0 = xb (the bars
// do not yield and this form gives nothing).
float without_compression_bars(Report& rp, const SidePlateBeam& x, const PlatedSection& s, float xb) {
  // The root with the ribs' force fixed at Ns: the plates wholly in tension
  // (x <= a'p), split, or wholly in compression (x >= a'p + hp).
  struct Root {
    float x, num, den;
    int plates;  // 0 in tension, 1 split, 2 in compression
  };
  auto root = [&](float Ns) {
    const float K = s.fy * s.As - Ns;
    if (K + s.P * s.hp <= s.D1 * s.apt) return Root{(K + s.P * s.hp) / s.D1, K + s.P * s.hp, s.D1, 0};
    if (K - s.P * s.hp >= s.D1 * (s.apt + s.hp)) return Root{(K - s.P * s.hp) / s.D1, K - s.P * s.hp, s.D1, 2};
    const float num = K + s.P * (s.hp + 2.0f * s.apt), den = s.D1 + 2.0f * s.P;
    return Root{num / den, num, den, 1};
  };
  Root r = root(s.R);
  float Ns = s.R;  // compression positive
  int side = 1;    // the ribs above x (1), below it (-1), at it (0)
  float pushed = 0, pulled = 0;  // the roots with the ribs in compression, in tension
  if (s.R > 0.0f && r.x < s.ds) {
    pushed = r.x;
    r = root(-s.R), Ns = -s.R, side = -1;
    if (r.x > s.ds) {
      // At the ribs' level: they carry what the rest leaves.
      pulled = r.x;
      const float hc = std::clamp(s.ds - s.apt, 0.0f, s.hp);
      Ns = s.fy * s.As + s.P * (s.hp - hc) - s.D1 * s.ds - s.P * hc;
      r = Root{s.ds, 0.0f, 0.0f, hc <= 0.0f ? 0 : hc >= s.hp ? 2 : 1};
      side = 0;
    }
  }
  const float xr = r.x;
  rp.book(R"(不计受压钢筋(计入受压钢筋时才须$x\geq2a^,_s$),\ 钢板、加劲肋在$x_2$以上受压、以下受拉,\ 力平衡：\\[9pt])");
  const std::string ribs = side == 1 ? "-2f_{yp}A_{ss}" : "+2f_{yp}A_{ss}";
  const std::string ribs_txt = side == 1 ? "-2FypAss" : "+2FypAss";
  if (side == 0) {
    // (the root with the ribs in compression lies above them, the one with
    // the ribs in tension below: both named, a root below zero as such)
    const std::string above = pushed > 0.0f ? "=" + Ffit(pushed, 7, 1) + "mm" : std::string("≤0");
    rp.book({R"(加劲肋受压时$x_2)", pushed > 0.0f ? above : std::string(R"(\leq0)"), R"(<d^,_s$,\ 受拉时$x_2=)",
             Ffit(pulled, 7, 1), R"(mm>d^,_s$\\[9pt])"});
    rp.result({" 不计受压钢筋, 加劲肋受压时x2", above, "<d\"s, 受拉时x2=", Ffit(pulled, 7, 1), "mm>d\"s"});
    const float hc = std::clamp(s.ds - s.apt, 0.0f, s.hp);
    rp.book({R"(加劲肋处$x_2=d^,_s=)", I(x.ds, 3),
             R"(mm$,\ 加劲肋未达屈服：$N_s=f_yA_s+2t_pf_{yp}h_{t2}-\alpha_1\beta f_cbx_2-2t_pf_{yp}h_{c2}$\\[9pt])"});
    rp.book({R"($=)", Ffit(s.fy * s.As, 10, 0), "+", Ffit(s.P * (s.hp - hc), 10, 0), "-", Ffit(s.D1, 10, 1),
             R"(\times)", I(x.ds, 3), "-", Ffit(s.P * hc, 10, 0), "=", Ffit(Ns, 10, 0), R"(N$\\[9pt])"});
    rp.result({" 不计受压钢筋, 力平衡: x2=d\"s=", I(x.ds, 3), "mm, 加劲肋未达屈服: Ns=FyAs+2tpFyp×ht2-α1βFcb×x2-2tpFyp×hc2=",
               Ffit(Ns, 10, 0), "N"});
  } else {
    const char* plates_book = r.plates == 0 ? "+2t_pf_{yp}h_p}{\\alpha_1\\beta f_cb}"
                              : r.plates == 2 ? "-2t_pf_{yp}h_p}{\\alpha_1\\beta f_cb}"
                                              : "+2t_pf_{yp}(h_p+2a^,_p)}{\\alpha_1\\beta f_cb+4t_pf_{yp}}";
    const char* plates_txt = r.plates == 0 ? "+2tpFyp×hp]/(α1βFcb)"
                             : r.plates == 2 ? "-2tpFyp×hp]/(α1βFcb)"
                                             : "+2tpFyp(hp+2a\"p)]/(α1βFcb+4tpFyp)";
    // (the terms: fy As, the ribs' force, the plates' over the denominator
    // alpha1 beta fc b, with 4 tp fyp where x splits them)
    const float plate_term = r.plates == 0 ? s.P * s.hp : r.plates == 2 ? -s.P * s.hp : s.P * (s.hp + 2.0f * s.apt);
    rp.book({R"($x_2=\frac{f_yA_s)", s.R > 0.0f ? ribs : std::string(), plates_book, R"($\\[9pt])"});
    rp.book({R"($=\frac{)", Ffit(s.fy * s.As, 10, 0), s.R > 0.0f ? (side == 1 ? "-" : "+") + Ffit(s.R, 10, 0) : std::string(),
             plate_term < 0.0f ? "-" : "+", Ffit(std::fabs(plate_term), 10, 0), "}{", Ffit(s.D1, 10, 1),
             r.plates == 1 ? "+" + Ffit(2.0f * s.P, 10, 0) : std::string(), R"(}=\frac{)", Ffit(r.num, 10, 0), "}{",
             Ffit(r.den, 10, 1), "}", basis::flexure::depth_or_branch(xr, Ffit(xr, 7, 1) + "mm", R"(\leq0)"),
             R"($\\[9pt])"});
    rp.result({" 不计受压钢筋, 力平衡: x2=[FyAs", s.R > 0.0f ? ribs_txt : std::string(), plates_txt,
               basis::flexure::depth_or_branch(xr, Ffit(xr, 7, 1) + "mm", "≤0")});
  }
  if (xr > xb) {
    rp.book({R"($x_2=)", Ffit(xr, 7, 1), R"(mm>\xi_bh_0=)", Ffit(xb, 7, 1), R"(mm$,\ 不计受压钢筋时超筋，此式不适用\\[9pt])"});
    rp.result({" x2=", Ffit(xr, 7, 1), "mm>ξb×h0=", Ffit(xb, 7, 1), "mm, 不计受压钢筋时超筋，此式不适用"});
    return -1.0f;
  }
  const float hc = std::clamp(xr - s.apt, 0.0f, s.hp), ht = s.hp - hc;
  // (a plate part of no height is put at x: no lever to print)
  const float yc = hc > 0.0f ? s.apt + 0.5f * hc : xr, yt = ht > 0.0f ? s.apt + hc + 0.5f * ht : xr;
  const float m1 = 0.5f * s.D1 * xr * xr, m2 = s.fy * s.As * (s.h - xr - s.a);
  const float m3 = std::fabs(Ns) * std::fabs(xr - s.ds), m4 = s.P * hc * (xr - yc), m5 = s.P * ht * (yt - xr);
  const float Mu = m1 + m2 + m3 + m4 + m5;
  rp.book(R"($M_{u2}=\frac{1}{2}\alpha_1\beta f_cbx^2_2+f_yA_s(h-x_2-a_s)+|N_s||x_2-d^,_s|+2f_{yp}t_ph_{c2}(x_2-y_{c2})+2f_{yp}t_ph_{t2}(y_{t2}-x_2)$\\[9pt])");
  rp.book({R"($N_s=)", Ffit(std::fabs(Ns), 10, 0), R"(N,\ h_{c2}=)", Ffit(hc, 7, 1), R"(mm,\ y_{c2}=)", Ffit(yc, 7, 1),
           R"(mm,\ h_{t2}=)", Ffit(ht, 7, 1), R"(mm,\ y_{t2}=)", Ffit(yt, 7, 1), R"(mm$\\[9pt])"});
  rp.book({R"($=0.5\times)", Ffit(s.D1, 10, 1), R"(\times)", Ffit(xr, 7, 1), "^2+", F(s.fy, 5, 0), R"(\times)", F(x.As, 7, 1),
           R"(\times()", I(x.h, 4), "-", Ffit(xr, 7, 1), "-", I(x.a, 3), ")+", Ffit(std::fabs(Ns), 10, 0), R"(\times|)",
           Ffit(xr, 7, 1), "-", I(x.ds, 3), "|$\\\\[9pt]"});
  rp.book({R"($+2\times)", I(x.fyp, 4), R"(\times)", I(x.tp, 3), R"(\times)", Ffit(hc, 7, 1), R"(\times()", Ffit(xr, 7, 1),
           "-", Ffit(yc, 7, 1), R"()+2\times)", I(x.fyp, 4), R"(\times)", I(x.tp, 3), R"(\times)", Ffit(ht, 7, 1),
           R"(\times()", Ffit(yt, 7, 1), "-", Ffit(xr, 7, 1), ")=", F(Mu / 1.0e6f, 9, 2), R"(kN\bullet m$\\[9pt])"});
  rp.result({" Mu2=0.5α1βFcb×x2^2+FyAs(h-x2-as)+|Ns||x2-d\"s|+2Fyp×tp×hc2×(x2-yc2)+2Fyp×tp×ht2×(yt2-x2)=",
             F(Mu / 1.0e6f, 9, 2), "kN·m"});
  return Mu;
}

}  // namespace

void QOVB414(Report& rp, const std::string& NAME, const SidePlateBeam& x) {
  // Date and the design values.
  int year = 0, month = 0, day = 0;
  WinDate(year, month, day);
  const float cube = static_cast<float>(x.fcu);
  const float fc = GETFC(rp, cube);
  const float fy = GETFY(x.bar);
  // Stirrups confining concrete take fy of their grade (GB50010-2010 4.2.3:
  // the 360 limit of fyv holds for shear, torsion and punching only).
  const float fys = GETFY(x.stirrup);
  const float a1 = alpha_1(x.fcu);
  const int h0 = x.h - x.a;
  const float Ass = static_cast<float>(x.ts) * static_cast<float>(x.bs);

  // Book head, the section, the input and the coefficients.
  book::TEXHEAD2(rp, year, month, day, 414, book::Standards::Strengthening, NAME,
                 "约束屈曲锚固钢板侧面加固梁受弯承载力设计");
  int work = x.a;
  TEXFIGBSP(rp, 414, x.b, x.h, work, x.ap_top, x.hp, x.bs, x.ts, x.ds);
  book_input(rp, x);
  rp.book(R"(五、计算系数\\)");
  // (each strength and factor under every name the formulas substitute: the
  // existing beam's f_c0 and alpha_10, the strengthened section's f_c and
  // alpha_1 of the same concrete, GB50010-2010 6.2.6; a chain states the
  // first name alone)
  rp.book({R"(\hspace{2em}1、混凝土抗压强度$f_{c0}=)", basis::Fstr(fc, 4, 1), R"(MPa$,\ $f_c=)", basis::Fstr(fc, 4, 1),
           R"(MPa$,\ $\alpha_1=)", F(a1, 4, 2), R"($,\ $\alpha_{10}=)", F(a1, 4, 2), R"($\\)"});
  rp.book({R"(\hspace{2em}2、纵筋抗拉、抗压强度$f_{y}=)", F(fy, 4, 0), R"(MPa$,\ $f^,_{y}=)", F(fy, 4, 0),
           R"(MPa$,\ $a^,=)", I(x.ap, 3), R"(mm$\\)"});
  rp.book({R"(\hspace{2em}3、箍筋抗拉强度$f_{ys}=)", F(fys, 4, 0), R"(MPa$\\)"});
  rp.book({R"(\hspace{2em}4、加固后截面高度$h_0=h-a_s=)", I(x.h, 5), "-", I(x.a, 3), "=", I(h0, 5), R"(mm$\\)"});
  rp.book(R"(六、计算\\)");

  auto run = [&]() -> std::string {
    // 1. The existing beam.
    rp.book(R"(1、计算原梁受弯承载力\\[9pt])");
    rp.result(" 1、计算原梁受弯承载力");
    int web = 0, over = 0, gb608 = 0;
    float x0 = 0, Mu0 = 0;
    {
      // (the existing depth x_0: x is the strengthened section's below)
      NamedReport existing(rp, BarNames::plain, &existing_depth_names());
      BMMU0(existing, false, x.a, x.ap, x.b, x.h, 0, 0, 0.0f, x.fcu, x.bar, web, over, gb608, x.As, x.Asp, fc, x0, Mu0);
    }

    // 2. Bolts and plate buckling.
    if (std::string verdict = check_bolts(rp, x); !verdict.empty()) return verdict;

    // 3. The strengthened beam: confinement by stirrups and bolts.
    rp.book(R"(3、计算加固梁受弯承载力\\[9pt])");
    rp.result(" 3、计算加固梁受弯承载力");
    rp.book(R"(箍筋包围的混凝土受到的围压应力\\[9pt])");
    const float Asv = FASGJ(rp, x.d), Asb = bolt_area(rp, x.db);
    rp.result({" 单肢箍截面积Asv=", F(Asv, 7, 1), "mm^2"});
    rp.result({" 单锚栓截面积Asb=", Ffit(Asb, 7, 1), "mm^2"});
    rp.book({R"(单肢箍截面积$A_{sv}=)", F(Asv, 7, 1), R"(mm^2$\\[9pt])"});
    rp.book({R"(单锚栓截面积$A_{sb}=)", Ffit(Asb, 7, 1), R"(mm^2$\\[9pt])"});
    const float core = static_cast<float>(x.h - 2 * x.c);
    const float sb = static_cast<float>(x.sb) * (has_rib(x) ? 1.0f : 1.5f);
    const float p1 = 2.0f * fys * Asv / (core * static_cast<float>(x.sv));
    const float p2 = static_cast<float>(x.nb) * static_cast<float>(x.fyb) * Asb / (core * sb);
    const float p = p1 + p2;
    // (the spacings under the input's names: the stirrups' s, the bolts'
    // s_b, taken 1.5 times without ribs)
    rp.book(has_rib(x) ? R"($p=\frac{2f_{ys}A_{sv}}{(h-2c)s}+\frac{n_bf_{yb}A_{sb}}{(h-2c)s_b}$\\[9pt])"
                       : R"($p=\frac{2f_{ys}A_{sv}}{(h-2c)s}+\frac{n_bf_{yb}A_{sb}}{(h-2c)1.5s_b}$\\[9pt])");
    rp.book({R"($=\frac{2\times)", F(fys, 5, 0), R"(\times)", F(Asv, 7, 1), "}{(", I(x.h, 4), R"(-2\times)", I(x.c, 3),
             R"()\times)", I(x.sv, 3), R"(}+\frac{)", I(x.nb, 2), R"(\times)", I(x.fyb, 4), R"(\times)",
             Ffit(Asb, 7, 1), "}{(", I(x.h, 4), R"(-2\times)", I(x.c, 3), R"()\times)",
             has_rib(x) ? "" : R"(1.5\times)", I(x.sb, 3), "}=", Ffit(p1, 7, 2), "+", Ffit(p2, 7, 2), "=",
             Ffit(p, 7, 2), R"(MPa$\\[9pt])"});
    rp.result({" 箍筋包围的混凝土受到的围压应力p=", Ffit(p, 7, 2), "MPa"});
    // A confining pressure of 100 MPa and more, several times what any
    // concrete takes (the strength gain beta prints it in F5.2): stirrups
    // and bolts this method does not treat.
    if (!lines::prints(p, 5, 2)) return lines::stop_beyond(rp, "围压应力p");

    rp.book(R"(受压混凝土强化系数\\[9pt])");
    const float beta = 1.0f + 3.7f * std::pow(p / fc, 0.86f);
    rp.book({R"($\beta=1+3.7(\frac{p}{f_c})^{0.86}=1+3.7\times(\frac{)", F(p, 5, 2), "}{", basis::Fstr(fc, 5, 1),
             "})^{0.86}=", F(beta, 5, 2), R"($\\[9pt])"});
    rp.result({"受压混凝土强化系数β=1.0+3.7×(p/Fc)^(0.86)=", F(beta, 5, 2)});

    // Depth of the compression zone by the force equation of the stress
    // blocks whose moments give Mu below: the concrete alpha1 beta fc b x,
    // the bars at their strengths, the two plates (from a'p below the top,
    // hp deep) yielding in compression above x and in tension below it:
    //   alpha1 beta fc b x + f'y A's + 2 fyp Ass + 2 tp fyp (x - a'p)
    //     = fy As + 2 tp fyp (a'p + hp - x),
    // x = [fy As - f'y A's - 2 fyp Ass + 2 tp fyp (hp + 2 a'p)] /
    //     (alpha1 beta fc b + 4 tp fyp). A depth above the plates (x < a'p)
    // leaves them wholly in tension:
    // x = [fy As - f'y A's - 2 fyp Ass + 2 tp fyp hp] / (alpha1 beta fc b).
    rp.book(R"(混凝土受压区高度$x$计算如下：\\[9pt])");
    const float fyp = static_cast<float>(x.fyp), tp = static_cast<float>(x.tp), hp = static_cast<float>(x.hp);
    const float b = static_cast<float>(x.b), h = static_cast<float>(x.h);
    const float apt = static_cast<float>(x.ap_top), apb = static_cast<float>(x.ap_bottom);
    const float T1 = fy * (x.As - x.Asp), T2 = 2.0f * fyp * Ass;
    const float D1 = a1 * beta * fc * b;
    float T3 = 2.0f * tp * fyp * (hp + 2.0f * apt), D2 = 4.0f * tp * fyp;
    float xc = (T1 - T2 + T3) / (D1 + D2);
    const bool plates_in_tension = xc < apt;
    if (plates_in_tension) T3 = 2.0f * tp * fyp * hp, D2 = 0.0f, xc = (T1 - T2 + T3) / D1;
    const float num = T1 - T2 + T3, den = D1 + D2;
    if (!plates_in_tension) {
      rp.book(R"(钢板在$x$以上受压、以下受拉,\ 力平衡：\\[9pt])");
      rp.book(R"($x=\frac{f_yA_s-f^,_yA^,_s-2f_{yp}A_{ss}+2t_pf_{yp}(h_p+2a^,_p)}{\alpha_1\beta f_cb+4t_pf_{yp}}$\\[9pt])");
      rp.book({R"($=\frac{)", F(fy, 5, 0), R"(\times)", F(x.As, 7, 1), "-", F(fy, 5, 0), R"(\times)", F(x.Asp, 7, 1),
               R"(-2\times)", I(x.fyp, 4), R"(\times)", I(static_cast<long long>(x.ts) * x.bs, 6), R"(+2\times)",
               I(x.tp, 3), R"(\times)", I(x.fyp, 4), R"(\times()", I(x.hp, 4), R"(+2\times)", I(x.ap_top, 4), ")}{",
               F(a1, 5, 2), R"(\times)", F(beta, 5, 2), R"(\times)", basis::Fstr(fc, 5, 1), R"(\times)", I(x.b, 4),
               R"(+4\times)", I(x.tp, 3), R"(\times)", I(x.fyp, 4), R"(}$\\[9pt])"});
      rp.result(" 钢板在x以上受压、以下受拉: x=[FyAs-F\"yA\"s-2FypAss+2tpFyp(hp+2a\"p)]/(α1βFcb+4tpFyp)");
    } else {
      rp.book({R"(按钢板在$x$以上受压求得的$x<a^,_p=)", I(x.ap_top, 4), R"(mm$,\ 钢板全截面受拉,\ 力平衡：\\[9pt])"});
      rp.book(R"($x=\frac{f_yA_s-f^,_yA^,_s-2f_{yp}A_{ss}+2t_pf_{yp}h_p}{\alpha_1\beta f_cb}$\\[9pt])");
      rp.book({R"($=\frac{)", F(fy, 5, 0), R"(\times)", F(x.As, 7, 1), "-", F(fy, 5, 0), R"(\times)", F(x.Asp, 7, 1),
               R"(-2\times)", I(x.fyp, 4), R"(\times)", I(static_cast<long long>(x.ts) * x.bs, 6), R"(+2\times)",
               I(x.tp, 3), R"(\times)", I(x.fyp, 4), R"(\times)", I(x.hp, 4), "}{", F(a1, 5, 2), R"(\times)",
               F(beta, 5, 2), R"(\times)", basis::Fstr(fc, 5, 1), R"(\times)", I(x.b, 4), R"(}$\\[9pt])"});
      rp.result({" x<a\"p=", I(x.ap_top, 4), "mm, 钢板全截面受拉: x=[FyAs-F\"yA\"s-2FypAss+2tpFyp×hp]/(α1βFcb)"});
    }
    // A root below zero with compression bars is the branch x < 2a'
    // (GB50010-2010 6.2.14), whose moments about the bars need no depth: the
    // plates then lie wholly in tension. Without them it is no depth.
    const bool bars = x.Asp > 0.0f && x.ap > 0;
    rp.book({R"($=\frac{)", Ffit(T1, 10, 0), "-", Ffit(T2, 10, 0), "+", Ffit(T3, 10, 0), "}{", Ffit(D1, 10, 1), "+",
             Ffit(D2, 10, 0), R"(}=\frac{)", Ffit(num, 10, 0), "}{", Ffit(den, 10, 1), "}",
             basis::flexure::depth_or_branch(xc, Ffit(xc, 7, 1) + "mm",
                                             bars ? basis::flexure::twice_cover_bound_book(x.ap) : "<0"),
             R"($\\[9pt])"});
    // (a root below zero is no depth: the line says so, the branch or the
    // stop that follows names it)
    rp.result({" 混凝土受压区高度x",
               basis::flexure::depth_or_branch(xc, Ffit(xc, 7, 1) + "mm",
                                               bars ? basis::flexure::twice_cover_bound(x.ap) : "<0")});
    // A depth below nought without compression bars has no capacity by these
    // formulas. One beyond the beam's height (bars of nearly the whole
    // section) lies beyond xi_b h0 as well (xi_b < 1, h0 < h): the tension
    // bars do not yield there, the verdict on an over-reinforced section
    // below names it (GB50010-2010 6.2.10-3).
    if (!(xc >= 0.0f) && !(xc < 0.0f && bars)) {
      rp.book({R"(混凝土受压区高度$x=)", Ffit(xc, 7, 1), R"(mm$不在截面高度范围内，无法计算受弯承载力！\\[9pt])"});
      rp.result({" 混凝土受压区高度x=", Ffit(xc, 7, 1), "mm不在截面高度范围内，无法计算受弯承载力！"});
      return line({"混凝土受压区高度x=", Ffit(xc, 7, 1), "mm不在截面高度范围内，无法计算受弯承载力！"});
    }

    // Every bar is taken at yield above: a zone deeper than xi_b h0 leaves
    // the tension bars below it (GB50010-2010 6.2.7, 6.2.10-3; the
    // unconfined limit, which the confinement only raises), and these
    // formulas give no capacity for it.
    const float xib = CKMAX(cube, x.bar), xb = xib * static_cast<float>(h0);
    if (xc > xb) {
      const std::string why = "受拉钢筋未达屈服(超筋), 不能按此式计算受弯承载力！";
      rp.book({R"($x=)", Ffit(xc, 7, 1), R"(mm>\xi_bh_0=)", F(xib, 5, 3), R"(\times)", I(h0, 4), "=",
               Ffit(xb, 7, 1), R"(mm$,\ )", why, R"(\\[9pt])"});
      rp.result({" x=", Ffit(xc, 7, 1), "mm>ξb×h0=", basis::Fline(xib, 5, 3, static_cast<float>(h0), xb, 1), "×", I(h0, 4), "=", Ffit(xb, 7, 1), "mm, ",
                 why});
      return line({"x=", Ffit(xc, 7, 1), "mm>ξb×h0=", Ffit(xb, 7, 1), "mm,", why});
    }
    rp.book({R"($x\leq\xi_bh_0=)", basis::Fline(xib, 5, 3, static_cast<float>(h0), xb, 1), R"(\times)", I(h0, 4), "=", Ffit(xb, 7, 1), R"(mm$\\[9pt])"});
    rp.result({" x≤ξb×h0=", basis::Fline(xib, 5, 3, static_cast<float>(h0), xb, 1), "×", I(h0, 4), "=", Ffit(xb, 7, 1), "mm"});

    // Capacity of the strengthened beam.
    rp.book(R"(加固后梁的受弯承载力\\[9pt])");
    const int ap2 = 2 * x.ap;
    const float a = static_cast<float>(x.a), ap = static_cast<float>(x.ap), ds = static_cast<float>(x.ds);
    const float fap2 = static_cast<float>(ap2);
    float Mu = 0;
    if (xc < fap2) {
      rp.book({R"($x<2a^,_s=)", I(ap2, 3), R"(mm$\\[9pt])"});
      rp.result({" x<2a\"s=", I(ap2, 3), "mm"});
      basis::flexure::write_below_twice_cover(rp, xc, x.ap);
      const PlatedSection sec{fy, x.As, x.Asp, D1, 2.0f * fyp * Ass, 2.0f * tp * fyp, h, a, ap, ds, apt, hp, apb};
      const float Mu1 = about_compression_bars(rp, x, sec, xc);
      const float Mu2 = without_compression_bars(rp, x, sec, xb);
      // The larger of the two forms governs; neither positive leaves the
      // branch no capacity (a bar layer so deep that the tension lies above
      // it, and the section without it over-reinforced).
      if (!(Mu1 > 0.0f) && !(Mu2 > 0.0f)) {
        const std::string why = "x<2a's时对受压钢筋合力点取矩的承载力不为正，不计受压钢筋时超筋，无法计算受弯承载力！";
        basis::lines::stop_lines(rp, why);
        return why;
      }
      Mu = std::max(Mu1, Mu2);
      if (Mu2 >= 0.0f) {
        rp.book({R"(取两者较大值：$M_u=)", F(Mu / 1.0e6f, 9, 2), R"(kN\bullet m$\\[9pt])"});
        rp.result({" 取两者较大值: Mu=", F(Mu / 1.0e6f, 9, 2), "kN·m"});
      }
    } else {
      rp.book({R"($x\ge 2a^,_s=)", I(ap2, 3), R"(mm$\\[9pt])"});
      rp.result({" x≥2a\"s=", I(ap2, 3), "mm"});
      // The plates' part above x pushes, below x pulls; above the plates
      // (x < a'p) the part from x to a'p is no plate: its term is taken off.
      const float above = plates_in_tension ? -1.0f : 1.0f;
      Mu = 0.5f * a1 * beta * fc * b * xc * xc + fy * x.Asp * (xc - ap) + fy * x.As * (h - xc - a) +
           2.0f * fyp * Ass * (xc - ds) + above * fyp * tp * (xc - apt) * (xc - apt) +
           fyp * tp * (h - xc - apb) * (h - xc - apb);
      rp.book(R"($M_u=\frac{1}{2}\alpha_1\beta f_c b x^2+f^,_yA^,_s(x-a^,_s)+f_yA_s(h-x-a_s)+2f_{yp}A_{ss}(x-d^,_s)$\\[9pt])");
      rp.book(plates_in_tension ? R"($-f_{yp}t_p(a^,_p-x)^2+f_{yp}t_p(h-x-a_p)^2$\\[9pt])"
                                : R"($+f_{yp}t_p(x-a^,_p)^2+f_{yp}t_p(h-x-a_p)^2$\\[9pt])");
      rp.book({R"($=0.5\times)", F(a1, 5, 2), R"(\times)", F(beta, 5, 2), R"(\times)", basis::Fstr(fc, 5, 1), R"(\times)",
               I(x.b, 4), R"(\times)", F(xc, 7, 1), "^2+", F(fy, 5, 0), R"(\times)", F(x.Asp, 7, 1), R"(\times()",
               F(xc, 7, 1), "-", I(x.ap, 3), R"()$\\[9pt])"});
      rp.book({R"($+)", F(fy, 5, 0), R"(\times)", F(x.As, 7, 1), R"(\times()", I(x.h, 4), "-", F(xc, 7, 1), "-",
               I(x.a, 3), R"()+2\times)", I(x.fyp, 4), R"(\times)", F(Ass, 7, 0), R"(\times()", F(xc, 7, 1), "-",
               I(x.ds, 3), R"()$\\[9pt])"});
      rp.book({plates_in_tension ? R"($-)" : R"($+)", I(x.fyp, 4), R"(\times)", I(x.tp, 3), R"(\times()", F(xc, 7, 1),
               "-", I(x.ap_top, 4), R"()^2+)", I(x.fyp, 4), R"(\times)", I(x.tp, 3), R"(\times()", I(x.h, 4), "-", F(xc, 7, 1), "-",
               I(x.ap_bottom, 4), ")^2=", F(Mu / 1.0e6f, 9, 2), R"(kN\bullet m$\\[9pt])"});
    }

    // The gain over the existing beam.
    const float gain = Mu0 > 0.0f ? (Mu - Mu0) * 100.0f / Mu0 : 0.0f;
    const float Mk = Mu / 1.0e6f;
    rp.result({" 加固后梁的受弯承载力Mu=", F(Mk, 9, 2), "kN·m"});
    // (a zone of no depth is named by its branch, never by a negative x)
    const std::string shown = xc < 0.0f ? basis::flexure::below_twice_cover_brief(xc, x.ap) : line({"x=", F(xc, 9, 1), "mm"});
    rp.book({"$", xc < 0.0f ? "x" + basis::flexure::twice_cover_bound_book(x.ap) : line({"x=", F(xc, 9, 1), "mm"}),
             R"($,\ 弯矩提高)", F(gain, 9, 1), R"($\%, Mu=)", F(Mk, 9, 2), R"(kN\bullet m$\\[9pt])"});
    rp.result({" ", shown, ",弯矩提高", F(gain, 9, 1), "%, Mu=", F(Mk, 9, 2), "kN·m"});
    // (below 2a' the status names the branch the capacity took)
    const std::string depth = xc < fap2 ? basis::flexure::below_twice_cover_brief(xc, x.ap) : line({"x=", F(xc, 9, 1), "mm"});
    return line({depth, ",弯矩提高=", F(gain, 9, 1), "%, Mu=", F(Mk, 9, 2), "kN·m"});
  };
  finish(rp, run(), 4);
}

}  // namespace qov::steel
