#include "methods/steel/qovbspv.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "basis/strength_lines.h"
#include "basis/kernel_lines.h"
#include "basis/bars.h"
#include "basis/bmvb0.h"
#include "basis/concrete_factors.h"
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

// What every pass of the search needs and does not change.
struct Span {
  const PlatedShearSpan& in;
  float h0 = 0, fc = 0, fy = 0, Es = 0, alphaE = 0, fyv = 0, Asv = 0, Vd = 0, Rby = 0, B = 0;
  float dp = 0;  // depth of the plates' lower edge
};

// One pass of the free body at the depth x of the compression zone.
struct Pass {
  float x = 0, alpha = 0, deg = 0, Tv = 0, Ap = 0, Tp = 0, Pst = 0, Pc = 0, z1 = 0, Pu = 0, Vc = 0;
  float sigma = 0, tau = 0, L = 0, r = 0;
  enum Verdict { Calculated, TooFewBolts, PlatesIdle } verdict = Calculated;
};

// The depths the formulas take: the crack has a positive height h0 - x, and
// the concrete of the zone outweighs the compression bars in it.
bool takes(const Span& s, float x) {
  const float b = static_cast<float>(s.in.b);
  return x >= 1.0f && x <= s.h0 - 1.0f && b * x - s.in.Asp > 0.0f;
}

Pass compute(const Span& s, float x);

// The state the method describes, tau_c/fc = [tau_c/fc], needs a zone whose
// concrete carries a positive shear Vc = Pu/2 - Vd - Tp cos(alpha) - Tv.
// Whether some depth the formulas take (1 mm steps) gives one.
bool concrete_shear_somewhere(const Span& s) {
  for (float x = 1.0f; x <= s.h0 - 1.0f; x += 1.0f) {
    if (!takes(s, x)) continue;
    const Pass p = compute(s, x);
    if (p.verdict == Pass::Calculated && p.Vc > 0.0f) return true;
  }
  return false;
}

Pass compute(const Span& s, float x) {
  const PlatedShearSpan& in = s.in;
  Pass p;
  p.x = x;
  const float a = static_cast<float>(in.lds), b1 = static_cast<float>(in.b1), b = static_cast<float>(in.b);
  const float tp = static_cast<float>(in.tp), apt = static_cast<float>(in.ap_top);
  const float fyp = static_cast<float>(in.fyp), sv = static_cast<float>(in.s);
  p.alpha = std::atan((s.h0 - x) / (a - b1));
  p.deg = p.alpha * 180.0f / 3.1416f;
  const float sn = std::sin(p.alpha), cs = std::cos(p.alpha), tn = std::tan(p.alpha);
  p.Tv = s.fyv * s.Asv * (s.h0 - x) / (sv * tn);
  // A zone as deep as the plates' lower edge d_p = a'_p + h_p or deeper
  // holds the plates whole: none of their width crosses the crack, A_p = 0
  // (not the negative t_p (d_p - x) / sin(alpha)).
  p.Ap = x >= s.dp ? 0.0f : x > apt ? tp * (s.dp - x) / sn : tp * static_cast<float>(in.hp) / sn;
  p.Tp = p.Ap > 0.0f ? 0.5f * 0.8f * fyp * p.Ap : 0.0f;
  if (s.B < p.Tp) {
    p.verdict = Pass::TooFewBolts;
    return p;
  }
  if (p.Tp <= 0.0f) {
    p.verdict = Pass::PlatesIdle;
    return p;
  }
  p.Pst = in.As * s.Es * 2.0f * p.Tp / (0.8f * p.Ap * s.Es) * cs;
  p.Pc = p.Tp * sn + p.Pst;
  p.z1 = x > apt ? (2.0f * (s.dp - x) / 3.0f) / sn : (2.0f * (s.dp - apt) / 3.0f + (apt - x)) / sn;
  p.Pu = (2.0f / a) * (p.Pc * x / 2.0f + p.Pst * (s.h0 - x) + p.Tp * p.z1 + s.Vd * (s.h0 - x) / tn +
                       p.Tv * (s.h0 - x) / (2.0f * tn));
  p.Vc = p.Pu / 2.0f - s.Vd - p.Tp * cs - p.Tv;
  const float area = x < apt ? b * x - in.Asp : b * x - in.Asp + tp * (x - apt) / 2.0f;
  p.sigma = (p.Pc - s.fy * in.Asp) / area;
  p.tau = p.Vc / (b * x + (s.alphaE - 1.0f) * in.Asp);
  // A zone in tension (sigma below about -0.08 fc) has no shear strength
  // by the criterion: its radicand is held at 0.
  if (p.sigma < s.fc) {
    const float q = p.sigma / s.fc;
    const float radicand = 0.0089f + 0.097f * q - 0.104f * q * q;
    p.L = radicand > 0.0f ? std::sqrt(radicand) : 0.0f;
  } else {
    p.L = 0.044f;
  }
  p.r = p.tau / s.fc;
  return p;
}

// The depth x of the compression zone as every line prints it: to the
// decimals it has (0.25 h, steps of 1 mm and of 0.1 mm: two at most), the
// places the lines take it with (a depth of 9.45 mm printed 9.4 moved
// b x - A's, and sigma_c, by 0.6 %).
std::string depth_text(float x, int w) { return basis::Fstr(x, w, 1); }

// tau_c as its lines print it (to 0.001 MPa: to 0.1 MPa the ratio tau_c/fc
// would move by 0.007, seven times the band the search tests).
std::string tau_text(float tau) { return Ffit(tau, 6, 3); }

// sigma_c as its lines print it (to 0.01 MPa, the places the criterion
// takes it with).
std::string sigma_text(float sigma) { return Ffit(sigma, 7, 2); }

// tau_c/fc worked from the printed tau_c and fc, to the three places it is
// printed with.
float printed_ratio(const Span& s, const Pass& p) {
  const double tau = std::strtod(tau_text(p.tau).c_str(), nullptr);
  const double fc = std::strtod(basis::Fstr(s.fc, 5, 1).c_str(), nullptr);
  return static_cast<float>(std::round(tau / fc * 1000.0) / 1000.0);
}
float printed_limit(const Pass& p) { return static_cast<float>(std::round(p.L * 1000.0) / 1000.0); }

// The limit state of the criterion, tau_c/fc within 0.001 of [tau_c/fc],
// tested on the values the book prints.
bool meets(const Span& s, const Pass& p) {
  return std::fabs(printed_ratio(s, p) - printed_limit(p)) <= 0.001f + 1.0e-5f;
}

// The lines of one pass, up to its verdict when it has one.
void write(Report& rp, const Span& s, const Pass& p) {
  const PlatedShearSpan& in = s.in;
  // (the angle to the places its tangent, sine and cosine need: the lines
  // below take them of the angle as printed; and to those Vc, a difference
  // of large forces with Tp cos(alpha) in it, needs: Tp sin(alpha) a unit)
  const std::string al = basis::Fplaces(
      p.alpha, 6, 2,
      std::max(basis::trig_places(p.alpha, 1.0, 2),
               basis::places_in_line(p.alpha, p.Tp * std::sin(p.alpha), p.Vc, 0, 2)));
  const int h0 = static_cast<int>(s.h0);
  rp.book(R"(梁主斜裂缝与梁纵轴的夹角$\alpha$\\[9pt])");
  rp.book({R"($\alpha=\arctan(\frac{h_0-x}{a-b_1})=\arctan(\frac{)", I(h0, 4), "-", depth_text(p.x, 7), "}{", I(in.lds, 5),
           "-", I(in.b1, 4), "})=", al, R"($弧度$=)", F(p.deg, 5, 1), R"(^\circ$\\[9pt])"});
  rp.result({" 梁主斜裂缝与梁纵轴的夹角α=", F(p.deg, 5, 1), "度"});

  rp.book(R"(箍筋拉力$T_v$\\[9pt])");
  rp.book(R"($T_v=\frac{f_{yv}A_{sv}}{s}(\frac{h_0-x}{\tan\alpha})$)");
  rp.book({R"($=\frac{)", F(s.fyv, 5, 0), R"(\times)", F(s.Asv, 7, 1), "}{", I(in.s, 3), R"(}\times\frac{()", I(h0, 4),
           "-", depth_text(p.x, 7), R"()}{\tan)", al, "}=", F(p.Tv, 9, 0), R"(N$\\[9pt])"});
  rp.result({" 箍筋拉力Tv=", F(p.Tv, 9, 0), "N"});

  rp.book(R"(钢板拉力$T_p$\\[9pt])");
  const int dp = in.ap_top + in.hp;
  if (p.x >= s.dp) {
    rp.book({"$x=", depth_text(p.x, 6), R"(mm\ge a^,_p+h_p=)", I(dp, 4),
             R"(mm$,\ 钢板全部位于剪压区内，不跨越斜裂缝，$A_p=0$\\[9pt])"});
    rp.result({" x=", depth_text(p.x, 6), "mm≥a'p+hp=", I(dp, 4), "mm, 钢板全部位于剪压区内，不跨越斜裂缝，Ap=0"});
  } else if (p.x > static_cast<float>(in.ap_top))
    rp.book({R"($x> a^,_p,\ A_p=t_p(d_b-x)/\sin\alpha=)", I(in.tp, 2), R"(\times()", I(dp, 4), "-", depth_text(p.x, 6),
             R"()/\sin()", al, ")=", F(p.Ap, 7, 1), R"(mm^2$\\[9pt])"});
  else
    rp.book({R"($x\le a^,_p,\ A_p=t_p(d_b-a^,_p)/\sin\alpha=)", I(in.tp, 2), R"(\times()", I(dp, 4), "-",
             I(in.ap_top, 4), R"()/\sin()", al, ")=", F(p.Ap, 7, 1), R"(mm^2$\\[9pt])"});
  if (p.Ap > 0.0f)
    rp.book({R"($\beta_p=0.8,\ T_p=\frac{1}{2}\beta_pf_{yp}A_p=\frac{1}{2}\times0.8\times)", I(in.fyp, 4), R"(\times)",
             F(p.Ap, 7, 1), "=", F(p.Tp, 9, 0), R"(N$\\[9pt])"});
  else
    rp.book(R"($T_p=0.0$\\[9pt])");
  rp.result({" 钢板拉力Tp=", F(p.Tp, 9, 0), "N"});

  rp.book({R"($n_b\beta_bR_{by}=)", I(in.m, 3), R"(\times0.8\times)", F(s.Rby, 9, 0), "=", F(s.B, 9, 0),
           R"(N$\\[9pt])"});
  rp.result({" nb×βb×Rby=", I(in.m, 3), "×0.8×", F(s.Rby, 9, 0), "=", F(s.B, 9, 0), "N"});
  if (p.verdict == Pass::TooFewBolts) {
    rp.result("剪压区锚栓所能提供的抗剪承载力不满足要求，即锚栓数量不足。");
    rp.book(R"(剪压区锚栓所能提供的抗剪承载力不满足要求，即锚栓数量不足。\\[9pt])");
    return;
  }
  if (p.verdict == Pass::PlatesIdle) {
    rp.book(R"($P_{st}=0.0$,\ 钢板不起作用，梁的受剪承载力没有提高！\\[9pt])");
    rp.result(" 钢板不起作用，梁的受剪承载力没有提高！");
    return;
  }
  rp.book(R"(剪压区锚栓所能提供的抗剪承载力满足要求\\[9pt])");
  rp.result(" 剪压区锚栓所能提供的抗剪承载力满足要求");

  rp.book(R"(受拉纵筋拉力$P_{st}$\\[9pt])");
  rp.book(R"($P_{st}=A_sE_s\frac{2T_p}{\beta_pA_pE_p}\cos\alpha$\\[9pt])");
  rp.book({"$=", F(in.As, 7, 1), R"(\times)", F(s.Es, 9, 0), R"(\times\frac{2\times)", F(p.Tp, 9, 0),
           R"(}{0.8\times)", F(p.Ap, 8, 1), R"(\times)", F(s.Es, 9, 0), R"(}\times\cos)", al, "=", F(p.Pst, 8, 1),
           R"(N$\\[9pt])"});
  rp.result({" 受拉纵筋拉力Pst=", F(p.Pst, 8, 1), "N"});

  rp.book(R"(剪压区混凝土轴压力$P_c$\\[9pt])");
  rp.book({R"($P_c=T_p\sin\alpha+P_{st}=)", F(p.Tp, 9, 0), R"(\times\sin)", al, "+", F(p.Pst, 8, 1), "=",
           F(p.Pc, 9, 0), R"(N$\\[9pt])"});
  rp.result({" 剪压区混凝土轴压力Pc=", F(p.Pc, 9, 0), "N"});

  rp.book(R"(钢板拉力作用点到混凝土剪压区底端的距离$z_1$\\[9pt])");
  if (p.x > static_cast<float>(in.ap_top))
    rp.book({R"($x> a^,_p,\ z_1=\frac{2(d_b-x)/3}{\sin\alpha}=\frac{2\times()", I(dp, 4), "-", depth_text(p.x, 6),
             R"()/3}{\sin)", al, "}=", F(p.z1, 7, 1), R"(mm$\\[9pt])"});
  else
    rp.book({R"($x\le a^,_p,\ z_1=\frac{2(d_b-a^,_p)/3+(a^,_p-x)}{\sin\alpha}=\frac{2\times()", I(dp, 4), "-",
             I(in.ap_top, 4), ")/3+(", I(in.ap_top, 4), "-", depth_text(p.x, 7), R"()}{\sin)", al, "}=", F(p.z1, 7, 1),
             R"(mm$\\[9pt])"});
  rp.result({" 钢板拉力作用点到混凝土剪压区底端的距离z1=", F(p.z1, 7, 1), "mm"});

  rp.book(R"(支座反力$P_u$\\[9pt])");
  rp.book(R"($P_u=\frac{2}{a}[P_c\frac{x}{2}+P_{st}(h_0-x)+T_pz_1+V_d(\frac{h_0-x}{\tan\alpha})+T_v(\frac{h_0-x}{2\tan\alpha})]$\\[9pt])");
  rp.book({R"($=\frac{2}{)", I(in.lds, 4), R"(}\times[)", F(p.Pc, 8, 1), R"(\times\frac{)", depth_text(p.x, 7), "}{2}+",
           F(p.Pst, 8, 1), R"(\times()", I(h0, 4), "-", depth_text(p.x, 7), ")+", F(p.Tp, 9, 0), R"(\times)",
           F(p.z1, 7, 1), R"($\\[9pt])"});
  rp.book({"$+(", basis::Ffit(s.Vd, 7, 1), R"(+\frac{)", basis::Ffit(p.Tv, 7, 1), R"(}{2})\times\frac{)", I(h0, 4), "-", depth_text(p.x, 7),
           R"(}{\tan)", al, "}]=", F(p.Pu, 9, 0), R"(N$\\[9pt])"});
  rp.result({" 支座反力Pu=", F(p.Pu, 9, 0), "N"});

  rp.book(R"(剪压区混凝土剪力$V_c$\\[9pt])");
  rp.book(R"($V_c=P_u/2-V_d-T_p\cos\alpha-T_v$\\[9pt])");
  rp.book({"$=", F(p.Pu, 9, 0), "/2-", F(s.Vd, 9, 0), "-", F(p.Tp, 9, 0), R"(\times\cos)", al, "-", F(p.Tv, 9, 0),
           "=", F(p.Vc, 9, 0), R"(N$\\[9pt])"});
  rp.result({" 剪压区混凝土剪力Vc=", F(p.Vc, 9, 0), "N"});

  // sigma_c to 0.01 MPa: near fc the criterion's radicand is a small
  // difference, and sigma_c to 0.1 MPa no longer gives its value (13.9 for
  // 13.852 moves [tau_c/fc] from 0.073 to 0.070).
  const std::string sigma = sigma_text(p.sigma), fc = basis::Fstr(s.fc, 5, 1);
  rp.book(R"(剪压区混凝土压应力$\sigma_c$\\[9pt])");
  if (p.x < static_cast<float>(in.ap_top))
    rp.book({R"($\sigma_c=\frac{P_c-f^,_yA^,_s}{bx-A^,_s}=\frac{)", F(p.Pc, 9, 0), "-", F(s.fy, 5, 0), R"(\times)",
             F(in.Asp, 7, 1), "}{", I(in.b, 4), R"(\times)", depth_text(p.x, 7), "-", F(in.Asp, 7, 1), "}=",
             sigma, R"(MPa$\\[9pt])"});
  else
    rp.book({R"($\sigma_c=\frac{P_c-f^,_yA^,_s}{bx-A^,_s+t_p(x-a^,_p)/2}=\frac{)", F(p.Pc, 9, 0), "-",
             F(s.fy, 5, 0), R"(\times)", F(in.Asp, 7, 1), "}{", I(in.b, 4), R"(\times)", depth_text(p.x, 7), "-",
             F(in.Asp, 7, 1), "+", I(in.tp, 3), R"(\times()", depth_text(p.x, 6), "-", I(in.ap_top, 3), ")/2}=",
             sigma, R"(MPa$\\[9pt])"});
  rp.result({" 剪压区混凝土压应力σc=", sigma, "MPa"});

  rp.book(R"(剪压区混凝土剪应力$\tau_c$\\[9pt])");
  rp.book({R"($\tau_c=\frac{V_c}{bx+(\alpha_E-1)A^,_s}=\frac{)", F(p.Vc, 9, 0), "}{", I(in.b, 4), R"(\times)",
           depth_text(p.x, 7), "+(", F(s.alphaE, 6, 2), R"(-1)\times)", F(in.Asp, 7, 1), "}=", tau_text(p.tau),
           R"(MPa$\\[9pt])"});
  rp.result({" 剪压区混凝土剪应力τc=", tau_text(p.tau), "MPa"});

  rp.book(R"(根据剪压区混凝土压剪强度准则计算最大允许剪应力\\[9pt])");
  rp.book(R"($[\frac{\tau_c}{f_c}]=\sqrt{0.0089+0.097\frac{\sigma_c}{f_c}-0.104(\frac{\sigma_c}{f_c})^2}$\\[9pt])");
  // The formula's numbers and its value (or its radicand where that is
  // negative), then the value held where it is not the formula's: 0 for a
  // negative radicand, the floor 0.044 for a crushed zone (sigma_c >= fc).
  const float q = p.sigma / s.fc;
  const float radicand = 0.0089f + 0.097f * q - 0.104f * q * q;
  const bool crushed = !(p.sigma < s.fc);
  rp.book({R"($=\sqrt{0.0089+0.097\times\frac{)", sigma, "}{", fc, R"(}-0.104\times(\frac{)", sigma, "}{", fc, "})^2}",
           radicand > 0.0f ? "=" + Fw(std::sqrt(radicand), 6, 3) + "$" : R"($,\ 根号内的值$)" + basis::Ffit(radicand, 8, 4) + "<0$",
           crushed || radicand > 0.0f ? "" : R"(,\ 取$[\frac{\tau_c}{f_c}]=0$)", R"(\\[9pt])"});
  if (crushed) {
    // A zone whose concrete is crushed: the floor 0.044 is taken, and said
    // to be so.
    rp.book({R"($\sigma_c=)", sigma, R"(MPa\geq f_c=)", fc, R"(MPa$,\ 取$[\frac{\tau_c}{f_c}]=0.044$\\[9pt])"});
    rp.result({" 根据剪压区混凝土压剪强度准则计算最大允许剪应力: σc=", sigma, "MPa≥fc=", fc, "MPa, 取[τc/Fc]=0.044"});
  } else if (radicand > 0.0f) {
    rp.result({" 根据剪压区混凝土压剪强度准则计算最大允许剪应力[τc/Fc]=", F(p.L, 6, 3)});
  } else {
    rp.result({" 根据剪压区混凝土压剪强度准则计算最大允许剪应力: 根号内的值", basis::Ffit(radicand, 8, 4), "<0, 取[τc/Fc]=0"});
  }
}

// The line that announces the depth of the next pass.
// The first value of a pass beyond the column that prints it ("" when all
// print): forces of 100 MN and more, stresses of 10 GPa, no beam this method
// treats.
std::string unprintable(const Pass& p) {
  const struct {
    float v;
    int w, d;
    const char* name;
  } values[] = {{p.x, 6, 1, "剪压区高度x"},        {p.Tv, 9, 0, "箍筋拉力Tv"},
                {p.Ap, 7, 1, "钢板面积Ap"},        {p.Tp, 9, 0, "钢板拉力Tp"},
                {p.Pst, 8, 1, "受拉纵筋拉力Pst"},  {p.Pc, 8, 1, "剪压区混凝土轴压力Pc"},
                {p.z1, 7, 1, "钢板拉力作用点距离z1"}, {p.Pu, 9, 0, "支座反力Pu"},
                {p.Vc, 9, 0, "剪压区混凝土剪力Vc"}, {p.sigma, 6, 1, "剪压区混凝土压应力"},
                {p.tau, 6, 1, "剪压区混凝土剪应力"}, {p.L, 6, 3, "剪压区混凝土剪应力限值"}};
  for (const auto& v : values)
    if (!lines::prints(v.v, v.w, v.d)) return v.name;
  return "";
}

// A pass of the search between its first and its last, in one line: the
// depth, the stresses of the zone, the two sides of the criterion as the
// whole pass would print them, and the step to the next depth (`above`,
// `mean` and `next` as announce takes them).
void write_pass_line(Report& rp, const Span& s, const Pass& p, bool above, bool mean, float next) {
  // (a pass far from the limit state may give a ratio beyond F6.3: in full)
  const std::string ratio = Ffit(printed_ratio(s, p), 6, 3), limit = Ffit(printed_limit(p), 6, 3);
  const char* step = mean ? "" : above ? "x_0+1=" : "x_0-1=";
  const char* plain_step = mean ? "" : above ? "x0+1=" : "x0-1=";
  rp.book({"$x=", F(p.x, 6, 1), R"(mm$:\ $\sigma_c=)", sigma_text(p.sigma), R"(MPa,\ \tau_c=)", tau_text(p.tau),
           R"(MPa,\ \tau_c/f_c=)", ratio, above ? ">" : "<", R"([\tau_c/f_c]=)", limit,
           R"($,\ 再次计算,\ 假设$x=)", step, F(next, 8, 1), R"(mm$\\[9pt])"});
  rp.result({" x=", F(p.x, 6, 1), "mm: σc=", sigma_text(p.sigma), "MPa, τc=", tau_text(p.tau), "MPa, τc/Fc=", ratio,
             above ? ">" : "<", "[τc/Fc]=", limit, ", 再次计算, 假设x=", plain_step, F(next, 8, 1), "mm"});
}

// The first pass, written whole, ends with tau_c/fc and its numbers.
void write_first_ratio(Report& rp, const Span& s, const Pass& p) {
  const std::string ratio = Ffit(printed_ratio(s, p), 6, 3), fc_text = basis::Fstr(s.fc, 5, 1);
  rp.book({R"($\frac{\tau_c}{f_c}=\frac{)", tau_text(p.tau), "}{", fc_text, "}=", ratio, R"($\\[9pt])"});
  rp.result({" τc/Fc=", tau_text(p.tau), "/", fc_text, "=", ratio});
}

// The pass written whole after passes in a line: named, so that the
// stresses it states are this pass's, not the line's before it.
void name_last_pass(Report& rp, float x) {
  rp.book({R"(最后一次计算,\ $x=)", depth_text(x, 8), R"(mm$\\[9pt])"});
  rp.result({" 最后一次计算, x=", depth_text(x, 8), "mm"});
}

void announce(Report& rp, bool above, bool mean, float x) {
  const char* tex = above ? R"($\frac{\tau_c}{f_c}> [\frac{\tau_c}{f_c}]$)" : R"($\frac{\tau_c}{f_c}< [\frac{\tau_c}{f_c}]$)";
  const char* out = above ? " τc/Fc> [τc/Fc], 再次计算, 假设x=" : " τc/Fc< [τc/Fc], 再次计算, 假设x=";
  const char* step = mean ? "" : above ? "x_0+1=" : "x_0-1=";
  const char* plain_step = mean ? "" : above ? "x0+1=" : "x0-1=";
  rp.book({tex, R"(,\ 再次计算,\ 假设$x=)", step, depth_text(x, 8), R"(mm$\\[9pt])"});
  rp.result({out, plain_step, depth_text(x, 8), "mm"});
}

}  // namespace

void QOVBSPV(Report& rp, const std::string& NAME, const PlatedShearSpan& x) {
  // Date and the design values.
  int year = 0, month = 0, day = 0;
  WinDate(year, month, day);
  const float cube = static_cast<float>(x.fcu);
  Span s{x};
  s.fc = GETFC(rp, cube);
  s.fy = GETFY(x.bar);
  s.Es = GETES(x.bar);
  const float Ec = GETEC(rp, cube);
  s.fyv = GETFYV(x.stirrup);
  s.alphaE = s.Es / Ec;
  const float ft = GETFT(rp, cube);
  const float Asv1 = FASGJ(rp, x.d);
  s.Asv = static_cast<float>(x.legs) * Asv1;
  const int h0 = x.h - x.a;
  s.h0 = static_cast<float>(h0);
  s.dp = static_cast<float>(x.ap_top + x.hp);
  s.Vd = s.alphaE * ft * x.As;
  const float fyb = static_cast<float>(x.fyb), db = static_cast<float>(x.db);
  s.Rby = 0.61f * 3.1416f * fyb * db * db / 4.0f;
  s.B = static_cast<float>(x.m) * 0.8f * s.Rby;

  // Book head, the section, the input and the coefficients.
  book::TEXHEAD2(rp, year, month, day, 415, book::Standards::Strengthening, NAME, "锚固钢板侧面加固梁受剪承载力复核");
  int work = x.a;
  TEXFIGBSP(rp, 415, x.b, x.h, work, x.ap_top, x.hp, 0, 0, 0);
  rp.book(R"(四、输入信息\\)");
  rp.book(R"(1、原构件信息\\)");
  rp.book(R"(\begin{tabbing})");
  rp.book({R"(\hspace{4em}\=\ 截面宽度：\ $b=)", I(x.b, 4), R"(mm$\\)"});
  rp.book({R"(\>截面高度：  \ $h=)", I(x.h, 4), R"(mm$\\)"});
  rp.book({R"(\>受拉钢筋合力点至砼近边距离：\ $a_s=)", I(x.a, 3), R"(mm$\\)"});
  rp.book({R"(\>混凝土强度等级：\ C)", I(x.fcu, 2), R"(\\)"});
  rp.book({R"(\>纵筋强度等级：\ )", basis::bar_grade_name(x.bar), R"(\\)"});
  rp.book({R"(\>箍筋强度等级：\ )", basis::bar_grade_name(x.stirrup), R"(\\)"});
  rp.book({R"(\>受拉钢筋截面积：\ $A_s=)", F(x.As, 7, 1), R"(mm^2$\\)"});
  rp.book({R"(\>受压钢筋截面积：\ $A^,_s=)", F(x.Asp, 7, 1), R"(mm^2$\\)"});
  if (x.d == 7)
    rp.book({R"(\>箍筋肢数Jz=)", I(x.legs, 4), R"(,\ 箍筋直径d=6.5mm,\ 间距s=)", I(x.s, 3), R"(mm\\)"});
  else
    rp.book({R"(\>箍筋肢数Jz=)", I(x.legs, 4), R"(,\ 箍筋直径d=)", I(x.d, 2), R"(mm,\ 间距s=)", I(x.s, 3), R"(mm\\)"});
  if (x.key == 0) {
    rp.book(R"(\>一般受弯构件\\)");
  } else if (x.key == 1) {
    rp.book(R"(\>集中荷载作用下的独立梁\\)");
    rp.book({R"(\>集中荷载作用点至支座的距离$L_{ds}=)", I(x.lds, 5), R"(mm$\\)"});
  }
  rp.book(R"(\end{tabbing})");
  rp.result({" b=", I(x.b, 5), "mm, h=", I(x.h, 5), "mm, a=", I(x.a, 3), "mm, Lds=",
             // A shear span of a metre and more (up to 9999 mm as the field
             // takes it) gets a fourth digit.
             basis::Ifit(x.lds, 3), "mm"});
  rp.book(R"(2、加固信息\\)");
  rp.book(R"(\begin{tabbing})");
  rp.book({"\\hspace{4em}\\=\t梁两侧加固用钢板总厚度：$t_p=", I(x.tp, 3), R"(mm$\\)"});
  rp.book({R"(\>加固用钢板宽度：$h_p=)", I(x.hp, 4), R"(mm$\\)"});
  rp.book({R"(\>加固用钢板上缘至梁顶距离：$a^,_p=)", I(x.ap_top, 3), R"(mm$\\)"});
  rp.book({R"(\>加固用钢板、加劲肋板屈服强度值：$f_{yp}=)", I(x.fyp, 4), R"(MPa$\\)"});
  rp.book({R"(\>锚栓直径：$d_b=)", I(x.db, 4), R"(mm$\\)"});
  rp.book({R"(\>梁剪压区锚栓群中的锚栓数量$m=)", I(x.m, 4), R"($\\)"});
  rp.book({R"(\>锚栓排数$n_b=)", I(x.nb, 4), R"($\\)"});
  rp.book({R"(\>锚栓屈服强度值：$f_{yb}=)", I(x.fyb, 4), R"(MPa$\\)"});
  rp.book(R"(\end{tabbing})");
  rp.book(R"(3、荷载和地震设防信息\\)");
  rp.book(R"(\begin{tabbing})");
  rp.book(R"(\hspace{4em}\=\ 非抗震设计,\ 不考虑二次受力影响\\)");
  rp.book(R"(\end{tabbing})");
  rp.result(" 非抗震设计, 不考虑二次受力影响");
  // (each strength and modulus under the names the lines below substitute:
  // a chain "f_y=f'_y=360" would state the first alone)
  rp.result({" fc=", basis::Fstr(s.fc, 5, 1), "; Ec=", F(Ec, 8, 0), "; Es=", F(s.Es, 8, 0), "; Fyv=", F(s.fyv, 4, 0),
             "MPa; Asv=", F(s.Asv, 7, 1), "mm^2; s=", I(x.s, 4), "mm"});
  rp.book(R"(五、计算系数\\)");
  rp.book({R"(\hspace{2em}1、混凝土抗压强度$f_c=)", basis::Fstr(s.fc, 5, 1), R"(MPa$,\ $E_c=)", F(Ec, 8, 0),
           R"(MPa$,\ 纵筋弹性模量$E_s=)", F(s.Es, 8, 0), R"(MPa$\\)"});
  rp.book({R"(\hspace{2em}2、纵筋抗拉、抗压强度$f_{y}=)", F(s.fy, 4, 0), R"(MPa$,\ $f^,_{y}=)", F(s.fy, 4, 0),
           R"(MPa$\\)"});
  rp.book({R"(\hspace{2em}2、箍筋抗拉强度$f_{yv}=)", F(s.fyv, 4, 0), R"(MPa$,\ 箍筋截面面积$A_{sv}=)", F(s.Asv, 7, 1),
           R"(mm^2$\\)"});
  rp.book(basis::tensile_strength_line(R"(\hspace{3.5em}混凝土抗拉强度)", "f_t", ft, false, "MPa"));
  rp.book({R"(\hspace{2em}3、加固后截面高度$h_0=h-a_s=)", I(x.h, 5), "-", I(x.a, 3), "=", I(h0, 5), R"(mm$\\)"});
  rp.book(R"(六、计算\\)");

  auto run = [&]() -> std::string {
    // 1. The existing beam.
    rp.book(R"(1、计算原梁受剪承载力\\[9pt])");
    rp.result(" 1、计算原梁受剪承载力");
    float Vb0 = 0, Vlim = 0;
    if (x.key == 0 || x.key == 1) {
      // (beta_c and the shear span under the names [V] and lambda substitute)
      rp.book({R"($\beta_c=)", F(basis::beta_c(cube), 4, 2), R"($,\ 剪跨$a=L_{ds}=)", I(x.lds, 5), R"(mm$\\[9pt])"});
      BMVB0(rp, x.key, x.s, x.legs, x.lds, 0, Asv1, x.b, s.h0, cube, s.fyv, Vb0, Vlim);
    }

    // 2. The plates: dowel force of the bars and the bolts.
    rp.book(R"(2、加固计算\\[9pt])");
    rp.result(" 2、加固计算");
    rp.book(R"(纵筋销栓力$V_d$\\[9pt])");
    rp.book({R"($\alpha_E=E_s/E_c=)", F(s.Es, 9, 0), "/", F(Ec, 9, 0), "=", F(s.alphaE, 6, 2), R"($\\[9pt])"});
    rp.book({R"($V_d=\alpha_Ef_tA_s=)", F(s.alphaE, 6, 2), R"(\times)", basis::Fstr(ft, 5, 2), R"(\times)", F(x.As, 7, 1), "=",
             F(s.Vd, 9, 0), R"(N$\\[9pt])"});
    // Bolts of 100 MN and more (Rby, nb x 0.8 x Rby in F9.0, N): beyond
    // any beam this method treats.
    if (!lines::prints(s.Rby, 9, 0) || !lines::prints(s.B, 9, 0))
      return lines::stop_beyond(rp, "锚栓抗剪承载力nb×βb×Rby", R"(锚栓抗剪承载力$n_b\beta_bR_{by}$)");
    rp.book(R"( 单个锚栓所能提供的抗剪承载力$R_{by}$\\[9pt])");
    rp.book({R"($R_{by}=\alpha_vf_{ub}\frac{\pi d^2_b}{4}=0.5\times1.22f_{yb}\frac{\pi d^2_b}{4}=0.5\times1.22\times)",
             I(x.fyb, 4), R"(\times\frac{3.1416\times)", I(x.db, 3), "^2}{4}=", F(s.Rby, 9, 0), R"(N$\\[9pt])"});
    rp.result({" 单个锚栓所能提供的抗剪承载力Rby=", F(s.Rby, 9, 0), "N"});

    // The search for the depth x of the compression zone, from 0.25 h in
    // steps of 1 mm, until tau_c/fc meets the criterion; a swing between two
    // depths takes their mean once more. Every pass is written, each with
    // the step to the next: the first and the last whole, those between in
    // one line each (their lines whole would run to thousands).
    float xc = 0.25f * static_cast<float>(x.h);
    rp.book({R"(第一次计算,\ 假设$x=0.25h=0.25\times)", I(x.h, 4), "=", depth_text(xc, 8), R"(mm$\\[9pt])"});
    rp.result({" 第一次计算, 假设x=0.25h=0.25×", I(x.h, 4), "=", depth_text(xc, 8), "mm"});
    // No depth leaves the concrete any shear: the plates, stirrups and bars
    // take more than half the reaction whatever x, and the zone never reaches
    // the limit state the method looks for.
    auto plates_too_strong = [&]() -> std::string {
      const char* fact = "剪压区高度x取任何值时剪压区混凝土剪力Vc均≤0（钢板、箍筋和纵筋销栓力之和超过支座反力的一半），";
      const char* verdict = "剪压区混凝土达不到受剪极限状态，本方法不适用！";
      rp.book({fact, verdict, R"(\\[9pt])"});
      rp.result({" ", fact});
      rp.result({" ", verdict});
      return "钢板过强, 剪压区混凝土剪力Vc≤0, 本方法不适用！";
    };
    // (a depth the search steps to after a pass, `step` its rule as the
    // pass lines write it, is named as that pass: the depth before it is
    // the last pass's)
    auto outside = [&](float depth, const char* step = nullptr, const char* plain_step = nullptr) -> std::string {
      if (step) {
        rp.book({R"(再次计算,\ 假设$x=)", step, F(depth, 6, 1), R"(mm$,\ 剪压区高度超出计算范围，无法达到受剪极限状态！\\[9pt])"});
        rp.result({" 再次计算, 假设x=", plain_step, F(depth, 6, 1), "mm, 剪压区高度超出计算范围，无法达到受剪极限状态！"});
        return line({"剪压区高度x=", F(depth, 6, 1), "mm超出计算范围，无法达到受剪极限状态！"});
      }
      rp.book({R"(剪压区高度$x=)", F(depth, 6, 1), R"(mm$超出计算范围，无法达到受剪极限状态！\\[9pt])"});
      rp.result({" 剪压区高度x=", F(depth, 6, 1), "mm超出计算范围，无法达到受剪极限状态！"});
      return line({"剪压区高度x=", F(depth, 6, 1), "mm超出计算范围，无法达到受剪极限状态！"});
    };
    if (!takes(s, xc)) return outside(xc);
    int k = 0;
    float xodd = 0, xeven = 0;
    bool stepped = false;  // a pass before xc
    // Whether tau_c/fc of a pass lies above the criterion (on the printed
    // values, as the band is tested).
    auto above_of = [&](const Pass& q) { return printed_ratio(s, q) > printed_limit(q); };
    Pass p;
    bool missed = false;  // a swing whose bracket holds no depth in the band
    float miss_lo = 0, miss_hi = 0;
    while (true) {
      p = compute(s, xc);
      if (p.verdict != Pass::Calculated || meets(s, p)) break;
      if (k > 1000) {
        // The pass at the mean of a swing missed the band as well: the
        // criterion is crossed between the two depths of the swing. The
        // search goes on inside them in steps of 0.1 mm, by halving, until a
        // depth meets it.
        const float lo = std::min(xodd, xeven);
        const bool lo_above = above_of(compute(s, lo));
        const bool mean_above = above_of(p);
        int ilo = 0, ihi = 10;
        const int imid = static_cast<int>(std::lround((xc - lo) / 0.1f));
        (mean_above == lo_above ? ilo : ihi) = imid;
        // Each depth tried is written as the passes before it: the pass
        // that leads on in a line with the step to the next.
        bool found = false;
        Pass last = p;
        while (ihi - ilo > 1) {
          const int i = (ilo + ihi) / 2;
          const Pass q = compute(s, lo + 0.1f * static_cast<float>(i));
          write_pass_line(rp, s, last, above_of(last), true, q.x);
          if (q.verdict != Pass::Calculated || meets(s, q)) {
            p = q, found = true;
            break;
          }
          (above_of(q) == lo_above ? ilo : ihi) = i;
          last = q;
        }
        if (!found) {
          missed = true, miss_lo = lo + 0.1f * static_cast<float>(ilo), miss_hi = lo + 0.1f * static_cast<float>(ihi);
          p = last;
        }
        xc = p.x;
        break;
      }
      const bool above = above_of(p);
      ++k;
      float next = xc + (above ? 1.0f : -1.0f);
      const float same = k % 2 == 1 ? xodd : xeven;
      const bool mean = std::fabs(next - same) < 0.1f;
      if (mean) {
        next = (xodd + xeven) / 2.0f;
        k += 1000;
      } else {
        (k % 2 == 1 ? xodd : xeven) = next;
      }
      if (!takes(s, next)) {
        // The pass is written where its values print; a zone that never
        // carries shear is said to be so whatever the last pass gave.
        const std::string what = unprintable(p);
        if (what.empty()) {
          if (stepped) name_last_pass(rp, p.x);
          write(rp, s, p);
        }
        if (p.Vc <= 0.0f && !concrete_shear_somewhere(s)) return plates_too_strong();
        if (!what.empty())
          return lines::stop_beyond(rp, line({"剪压区高度x=", depth_text(p.x, 6), "mm时的", what}));
        return outside(next, mean ? "" : above ? "x_0+1=" : "x_0-1=", mean ? "" : above ? "x0+1=" : "x0-1=");
      }
      // The pass that leads on: the first whole, the others in a line.
      if (!stepped && unprintable(p).empty()) {
        write(rp, s, p);
        write_first_ratio(rp, s, p);
        announce(rp, above, mean, next);
      } else {
        write_pass_line(rp, s, p, above, mean, next);
      }
      xc = next;
      stepped = true;
    }
    if (const std::string what = unprintable(p); !what.empty())
      return lines::stop_beyond(rp, line({"剪压区高度x=", depth_text(p.x, 6), "mm时的", what}));
    if (stepped) name_last_pass(rp, p.x);
    write(rp, s, p);
    if (p.verdict == Pass::TooFewBolts) return "剪压区锚栓抗剪承载力不满足要求，即锚栓数量不足。";
    if (p.verdict == Pass::PlatesIdle) return "钢板不起作用，梁的受剪承载力没有提高！";

    // tau_c/fc against the criterion, with the numbers it is worked from.
    const std::string ratio = Fw(printed_ratio(s, p), 6, 3), limit = Fw(printed_limit(p), 6, 3);
    const std::string fc_text = basis::Fstr(s.fc, 5, 1), tau = tau_text(p.tau);
    if (missed) {
      // Depths 0.1 mm apart on either side of the criterion, neither within
      // 0.001 of it: no depth the search can print reaches the limit state.
      const std::string between = line({"剪压区高度x在", F(miss_lo, 6, 1), "mm与", F(miss_hi, 6, 1), "mm之间"});
      rp.book({between, R"($\frac{\tau_c}{f_c}$越过$[\frac{\tau_c}{f_c}]$而两者之差均大于0.001，未达到受剪极限状态，无法计算！\\[9pt])"});
      rp.result({" ", between, "τc/Fc越过[τc/Fc]而两者之差均大于0.001，未达到受剪极限状态，无法计算！"});
      return line({between, "τc/Fc越过[τc/Fc], 未达到受剪极限状态，无法计算！"});
    }
    // The criterion holds only for a zone whose concrete is not crushed: a
    // state reached with sigma_c above fc (the criterion's floor 0.044 taken
    // there) is no ultimate state of the beam, and gives no capacity; its
    // criterion line then says only that the iteration ends.
    const bool crushed = p.sigma > s.fc;
    rp.book({R"($\frac{\tau_c}{f_c}=\frac{)", tau, "}{", fc_text, "}=", ratio, R"(\approx [\frac{\tau_c}{f_c}]=)", limit,
             crushed ? R"($,\ 不再迭代。\\[9pt])" : R"($,\ 达到受剪极限状态,\ 不再迭代。\\[9pt])"});
    rp.result({" τc/Fc=", tau, "/", fc_text, "=", ratio, "≈[τc/Fc]=", limit,
               crushed ? ", 不再迭代。" : ", 达到受剪极限状态, 不再迭代。"});
    if (crushed) {
      rp.book({R"($\sigma_c=)", sigma_text(p.sigma), R"(MPa>f_c=)", fc_text,
               R"(MPa$,\ 剪压区混凝土已压碎，不是受剪极限状态，不能由此得出加固后梁的受剪承载力！\\[9pt])"});
      rp.result({" σc=", sigma_text(p.sigma), "MPa>fc=", fc_text,
                 "MPa, 剪压区混凝土已压碎，不是受剪极限状态，不能由此得出加固后梁的受剪承载力！"});
      return line({"x=", depth_text(p.x, 6), "mm, σc=", sigma_text(p.sigma), "MPa>fc=", fc_text, "MPa, 剪压区混凝土压碎, 不是受剪极限状态！"});
    }

    // The limit state: the plates' share over the existing capacity.
    const float cs = std::cos(p.alpha), share = p.Tp * cs;
    rp.book({R"(钢板提供的受剪承载力$T_p\cos\alpha=)", F(p.Tp, 9, 0), R"(\times\cos)", basis::Fangle(p.alpha, 6, 2), "=",
             F(share, 9, 0), R"(N$\\[9pt])"});
    rp.result({" 钢板提供的受剪承载力Tp×cosα=", F(p.Tp, 9, 0), "×cos", basis::Fdegrees(p.deg, 6, 2), "°=", F(share, 9, 0), "N"});
    rp.book(R"(加固后梁的受剪承载力$V_b$\\[9pt])");
    float Vb = Vb0 + share;
    rp.book({R"($V_b=V_{b0}+T_p\cos\alpha=)", F(Vb0, 9, 0), "+", F(share, 9, 0), "=", F(Vb, 9, 0), R"(N$\\[9pt])"});
    // The plates leave the section b x h0 as it was: the capacity is held to
    // its limit [V] (GB50010-2010 6.3.1, found with the existing beam).
    if (Vlim > 0.0f && Vb > Vlim) {
      Vb = Vlim;
      rp.book({R"($V_b>[V]$,\ 取截面限制条件允许的剪力$V_b=[V]=)", F(Vlim / 1000.0f, 9, 2),
               R"(kN$\\[9pt])"});
      rp.result({" Vb>[V], 取截面限制条件允许的剪力Vb=[V]=", F(Vlim / 1000.0f, 9, 2), "kN"});
    }
    const float gain = Vb0 > 0.0f ? (Vb - Vb0) * 100.0f / Vb0 : 0.0f;
    rp.result({" 加固后梁的受剪承载力Vb=", F(Vb / 1000.0f, 9, 2), "kN"});
    rp.book({"$x=", depth_text(p.x, 6), R"(mm$,\ 受剪承载力提高)", basis::Ffit(gain, 5, 1), R"($\%, V_b=)", F(Vb / 1000.0f, 9, 2),
             R"(kN$\\[9pt])"});
    rp.result({" x=", depth_text(p.x, 6), "mm,受剪承载力提高", basis::Ffit(gain, 5, 1), "%, Vb=", F(Vb / 1000.0f, 9, 2), "kN"});
    return line({"x=", depth_text(p.x, 6), "mm,受剪承载力提高", basis::Ffit(gain, 5, 1), "%, Vb=", F(Vb / 1000.0f, 9, 2), "kN"});
  };
  finish(rp, run(), 2);
}

}  // namespace qov::steel
