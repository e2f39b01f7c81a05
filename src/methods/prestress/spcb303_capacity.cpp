// Step 4 of the type-303 check: the flexural capacity of the beam with its
// tie at the design stress sigma_pu (GB50367-2013 7.2.3; for the basket
// section T/CECS 1111-2022 5.2.1).
#include <cmath>
#include <string>

#include "basis/flexure_branches.h"
#include "basis/flexure_lines.h"
#include "basis/kernel_lines.h"
#include "basis/output_limits.h"
#include "platform/fortran.h"
#include "methods/prestress/spcb303_steps.h"
#include "methods/prestress/tie_lines.h"

namespace qov::prestress {

namespace {

constexpr float kM = 1.0e6f;

// The section's values under short names; the net tension T (N) of the tie
// and the existing bars.
struct Section {
  explicit Section(const Check303& c)
      : b(c.in.IB), bf(c.in.IBF), hf(c.in.IHF), u(c.in.IU), ap2(c.in.IAB), h0(c.h0), hp(c.hp),
        As(c.in.AS), Asp(c.in.ASB), Ap(c.in.AP), fc(c.fc), fy(c.fy0), a1(c.a1), spu(c.spu),
        T(c.spu * c.in.AP + c.fy0 * c.in.AS - c.fy0 * c.in.ASB) {}
  int b, bf, hf, u, ap2, h0, hp;
  float As, Asp, Ap, fc, fy, a1, spu, T;
};

// The end of a line that works out the depth x: "=x mm", or where the
// compression bars outweigh the tie and the tension bars (x below nought,
// no depth) the bound of the branch it leads to, "<2a'=80mm" (a zone below
// nought is always below 2a' and within the limit: the branch about the
// compression bars, GB50010-2010 6.2.14).
std::string depth_end(const Section& s, float x, bool book) {
  return basis::flexure::depth_end(x, line({F(x, 7, 1), "mm"}), s.ap2, true, book);
}

// A result-file line that works out x, `head` ending in its "=": the
// depth, or below nought the bound of depth_end in place of "=".
std::string depth_line(const Section& s, std::string head, float x) {
  head.pop_back();
  return head + depth_end(s, x, false);
}

// The numbers of T over the width `w`: "\frac{...}{a1 x fc x w}=x mm".
std::string fraction(const Section& s, int w, float x) {
  return line({R"($=\frac{)", F(s.spu, 6, 1), R"(\times)", F(s.Ap, 7, 1), "+", F(s.fy, 4, 0),
               R"(\times)", F(s.As, 7, 1), "-", F(s.fy, 4, 0), R"(\times)", F(s.Asp, 7, 1), "}{",
               F(s.a1, 4, 2), R"(\times)", basis::Fstr(s.fc, 4, 1), R"(\times)", I(w, 4), "}",
               depth_end(s, x, true), R"($\\[9pt])"});
}

// x = T / (a1 fc b), book and result lines.
float depth_in_web(Report& rp, const Section& s) {
  const float x = s.T / (s.a1 * s.fc * s.b);
  rp.book(R"($x=\frac{\sigma_{pu}A_p+f_{y0}A_{s0}-f^,_{y0}A^,_{s0}}{\alpha_1f_{c0}b}$\\[9pt])");
  rp.book(fraction(s, s.b, x));
  rp.result(depth_line(s, " x={σpu×Ap+Fy0×As0-F\"y0×A\"s0}/{α1×Fc0×b}=", x));
  return x;
}

// x = (T - a1 fc (b'f - b) h'f) / (a1 fc b): the zone below the flange; the
// flange thickness printed in `hf_width` columns.
float depth_below_flange(Report& rp, const Section& s, int hf_width) {
  const float x = (s.T - s.a1 * s.fc * (s.bf - s.b) * s.hf) / (s.a1 * s.fc * s.b);
  rp.book(R"($x=\frac{\sigma_{pu}A_p+f_{y0}A_{s0}-f^,_{y0}A^,_{s0}-\alpha_1f_{c0}(b^,_f-b)h^,_f}{\alpha_1f_{c0}b}$\\[9pt])");
  rp.book({R"($=\frac{)", F(s.spu, 6, 1), R"(\times)", F(s.Ap, 7, 1), "+", F(s.fy, 4, 0),
           R"(\times)", F(s.As, 7, 1), "-", F(s.fy, 4, 0), R"(\times)", F(s.Asp, 7, 1), "-",
           F(s.a1, 4, 2), R"(\times)", basis::Fstr(s.fc, 4, 1), R"(\times()", I(s.bf, 4), "-", I(s.b, 4),
           R"()\times)", I(s.hf, hf_width), "}{", F(s.a1, 4, 2), R"(\times)", basis::Fstr(s.fc, 4, 1),
           R"(\times)", I(s.b, 4), "}", depth_end(s, x, true), R"($\\[9pt])"});
  return x;
}

void below_two_a(Report& rp, const Section& s, float x) { basis::flexure::write_below_twice_cover(rp, x, s.ap2); }

// x < 2a' (GB50010-2010 6.2.14 in the form of GB50367-2013 7.2.3): moments
// about the compression bars, each tension force at its own level:
// Mu = fy As (h0 - a') + spu Ap (hp - a').
float two_bar(Report& rp, const Section& s) {
  const float Mu = static_cast<float>(basis::branches::moment_about_compression_bars(
      {{static_cast<double>(s.fy) * s.As, static_cast<double>(s.h0)},
       {static_cast<double>(s.spu) * s.Ap, static_cast<double>(s.hp)}},
      s.ap2));
  rp.book(R"($M_u=f_yA_s(h_0-a^,)+\sigma_{pu}A_p(h_p-a^,)$\\[9pt])");
  rp.book({"$=", F(s.fy, 5, 1), R"(\times)", F(s.As, 8, 1), R"(\times()", I(s.h0, 4), "-",
           I(s.ap2, 3), ")+", F(s.spu, 6, 1), R"(\times)", F(s.Ap, 8, 1), R"(\times()", I(s.hp, 4),
           "-", I(s.ap2, 3), ")=", F(Mu / kM, 12, 2), R"(kN\bullet m$\\[9pt])"});
  rp.result(" Mu=Fy×As×(h0-a\")+σpu×Ap×(hp-a\")");
  rp.result({" =", F(s.fy, 5, 1), "×", F(s.As, 7, 1), "×(", I(s.h0, 4), "-", I(s.ap2, 3), ")+",
             F(s.spu, 7, 1), "×", F(s.Ap, 7, 1), "×(", I(s.hp, 4), "-", I(s.ap2, 3), ")=",
             F(Mu / kM, 12, 2), "kN·m"});
  return Mu;
}

// The compression bars' stress in a zone held at 0.85 xi_b h0 (GB50010-2010
// 6.2.10): f'y, or where the held zone is shallower than 2a' their
// plane-section stress (6.2.8-1), with its line. A held zone is never the
// branch about the compression bars: the tension steel is below yield there.
float held_bar_stress(Report& rp, const Check303& c, const Section& s, float x,
                      const basis::flexure::HeldDepthNames& held = {"x=0.85ξb×h0", R"(x=0.85\xi_bh_0)", "x",
                                                                    "x"}) {
  return basis::flexure::held_bar_stress(rp, held, x, s.ap2, s.Asp, static_cast<float>(c.in.IC0), c.in.IS0, s.fy);
}

// GB50367-2013 (7.2.3-1) for a zone `w` wide (b, or b'f within the flange);
// `sp` the compression bars' stress (f'y, or held_bar_stress's).
float general(Report& rp, const Section& s, int w, float x, float sp) {
  const float Mu = s.a1 * s.fc * w * x * (s.hp - x / 2.0f) + sp * s.Asp * (s.hp - s.ap2) -
                   s.fy * s.As * (s.hp - s.h0);
  rp.book(R"(据GB50367-2013式(7.2.3-1)\\[9pt])");
  if (sp != s.fy) {
    rp.book(w == s.b
                ? R"($M_u=\alpha_1f_{c0}bx(h_p-x/2)+\sigma^,_sA^,_{s0}(h_p-a^,)-f_{y0}A_{s0}(h_p-h_0)$\\[9pt])"
                : R"($M_u=\alpha_1f_{c0}b^,_fx(h_p-x/2)+\sigma^,_sA^,_{s0}(h_p-a^,)-f_{y0}A_{s0}(h_p-h_0)$\\[9pt])");
  } else if (w == s.b) {
    rp.book(R"($M_u=\alpha_1f_{c0}bx(h_p-x/2)+f^,_{y0}A^,_{s0}(h_p-a^,)-f_{y0}A_{s0}(h_p-h_0)$\\[9pt])");
  } else {
    rp.book(R"($M_u=\alpha_1f_{c0}b^,_fx(h_p-x/2)+f^,_{y0}A^,_{s0}(h_p-a^,)-f_{y0}A_{s0}(h_p-h_0)$\\[9pt])");
  }
  // (x to the places the moment needs: alpha_1 fc0 w (hp - x) a unit of it)
  const std::string xt = basis::Fline(x, 7, 1, s.a1 * s.fc * w * (s.hp - x) / kM, Mu / kM, 2);
  rp.book({"$=", F(s.a1, 4, 2), R"(\times)", basis::Fstr(s.fc, 4, 1), R"(\times)", I(w, 4), R"(\times)",
           xt, R"(\times()", I(s.hp, 4), "-", xt, "/2)+",
           sp != s.fy ? basis::flexure::held_stress_text(sp) : qov::Fw(s.fy, 4, 0),
           R"(\times)", F(s.Asp, 7, 1), R"(\times()", I(s.hp, 4), "-", I(s.ap2, 3),
           R"()$\\[9pt])"});
  rp.book({"$-", F(s.fy, 4, 0), R"(\times)", F(s.As, 7, 1), R"(\times()", I(s.hp, 4), "-",
           I(s.h0, 4), ")=", F(Mu / kM, 12, 2), R"(kN\bullet m$\\[9pt])"});
  if (sp != s.fy)
    rp.result({w == s.b ? " Mu=α1×Fc0×b×x×(hp-x/2)+σ\"s×A\"s×(hp-a\")-Fy0×As0×(hp-h0)="
                        : " Mu=α1×Fc0×b\"f×x×(hp-x/2)+σ\"s×A\"s0×(hp-a\")-Fy0×As0×(hp-h0)=",
               F(Mu / kM, 12, 2), "kN·m"});
  else if (w == s.b)
    rp.result({" Mu=α1×Fc0×b×x×(hp-x/2)+F\"y×A\"s×(hp-a\")-Fy0×As0×(hp-h0)=", F(Mu / kM, 12, 2),
               "kN·m"});
  else
    rp.result({" Mu=α1×Fc0×b\"f×x×(hp-x/2)+F\"y0×A\"s0×(hp-a\")-Fy0×As0×(hp-h0)=",
               F(Mu / kM, 12, 2), "kN·m"});
  return Mu;
}

// x within the limit 0.85 xi_b h0: the line and the summary; above it, x is
// reduced to the limit.
bool limit_depth(Report& rp, const Check303& c, float& x, std::string& brief, int width) {
  const float xlim = 0.85f * c.xib * static_cast<float>(c.h0);
  if (x <= xlim) {
    rp.book({R"($x\leq0.85\xi_bh_0=0.85\times)", F(c.xib, 5, 3), R"(\times)", I(c.h0, 4), "mm=",
             F(xlim, width, 1), R"(mm$\\[9pt])"});
    const float xi = x / static_cast<float>(c.h0);
    rp.result({" x=", F(x, 6, 1), " mm; ξ=", F(xi, 5, 3)});
    brief = line({"x=", F(x, 6, 1), " mm; ξ=", F(xi, 5, 3)});
    return false;
  }
  rp.book({R"($x>0.85\xi_bh_0=0.85\times)", F(c.xib, 5, 3), R"(\times)", I(c.h0, 4), "mm=",
           F(xlim, 7, 1), R"(mm$\\[9pt])"});
  x = xlim;
  rp.book({R"(取$x=0.85\xi_bh_0=)", F(x, 7, 1), R"(mm$\\[9pt])"});
  rp.result({" 取x=", F(x, 7, 1), "mm"});
  return true;
}

// The zone is held at 0.85 xi_b h0 first: only a zone within the limit and
// shallower than 2a' is the branch about the compression bars, which takes
// the tension steel at its design strength (a held zone does not yield it).
bool about_bars(const Check303& c, const Section& s, float x) {
  return about_compression_bars(x, s.ap2, s.Asp, 0.85f * c.xib * static_cast<float>(c.h0));
}

// A zone w wide (the rectangle; the first kind of T, b'f wide): the branch
// about the compression bars, or the zone held at the limit (its bars at
// their plane-section stress), or the zone as found. `width` is the field
// the limit line prints the limit depth in.
float zone_of_one_width(Report& rp, Check303& c, const Section& s, int w, float x, int width) {
  if (about_bars(c, s, x)) {
    below_two_a(rp, s, x);
    return two_bar(rp, s);
  }
  const bool held = limit_depth(rp, c, x, c.brief, width);
  if (held) return general(rp, s, w, x, held_bar_stress(rp, c, s, x));
  return general(rp, s, w, x, s.fy);
}

float rectangle(Report& rp, Check303& c, const Section& s) {
  return zone_of_one_width(rp, c, s, s.b, depth_in_web(rp, s), 7);
}

float t_section(Report& rp, Check303& c, const Section& s) {
  float x = s.T / (s.a1 * s.fc * s.bf);
  rp.book(R"($x=\frac{\sigma_{pu}A_p+f_{y0}A_{s0}-f^,_{y0}A^,_{s0}}{\alpha_1f_{c0}b^,_f}$\\[9pt])");
  rp.book(fraction(s, s.bf, x));
  rp.result(depth_line(s, " x=[σpu×Ap+Fy0×As0-F\"y0×A\"s0]/(α1×Fc0×b\"f)=", x));
  if (x <= static_cast<float>(s.hf)) {
    // First kind: a rectangle b'f wide, its depth limited as the rectangle's.
    return zone_of_one_width(rp, c, s, s.bf, x, 6);
  }
  // Second kind: the whole flange and the web below it.
  rp.result(" x>h\"f, 是第2类T形梁, 重求x");
  rp.book(R"($x>h^,_f$\, 是第2类T形梁,\ 重求$x$\\[9pt])");
  x = depth_below_flange(rp, s, 4);
  rp.result(depth_line(s, " x=[σpu×Ap+Fy0×As0-F\"y0×A\"s0-α1×Fc×(b\"f-b)×h\"f]/(α1×Fc0×b)=", x));
  // The zone is the web's: tested against 2a' as the first kind's is, once
  // it is known to lie within the limit.
  if (about_bars(c, s, x)) {
    below_two_a(rp, s, x);
    return two_bar(rp, s);
  }
  // The depth is limited here as in the first kind: a zone beyond the
  // section (tendons and bars stronger than all its concrete) is no depth.
  // Held at the limit below 2a', the compression bars take their
  // plane-section stress, as in the first kind.
  const bool held = limit_depth(rp, c, x, c.brief, 7);
  const float sp = held ? held_bar_stress(rp, c, s, x) : s.fy;
  const bool plane = sp != s.fy;
  const int half = s.hf / 2;
  const float Mu = s.a1 * s.fc * s.b * x * (s.hp - x / 2.0f) +
                   s.a1 * s.fc * (s.bf - s.b) * s.hf * static_cast<float>(s.hp - half) +
                   sp * s.Asp * (s.hp - s.ap2) - s.fy * s.As * (s.hp - s.h0);
  rp.book(plane ? R"($M_u=\alpha_1f_{c0}bx(h_p-x/2)+\alpha_1f_{c0}(b^,_f-b)h^,_f(h_p-h^,_f/2)+\sigma^,_sA^,_{s0}(h_p-a^,)-f_{y0}A_{s0}(h_p-h_0)$\\[9pt])"
                : R"($M_u=\alpha_1f_{c0}bx(h_p-x/2)+\alpha_1f_{c0}(b^,_f-b)h^,_f(h_p-h^,_f/2)+f^,_{y0}A^,_{s0}(h_p-a^,)-f_{y0}A_{s0}(h_p-h_0)$\\[9pt])");
  const std::string xt = basis::Fline(x, 7, 1, s.a1 * s.fc * s.b * (s.hp - x) / kM, Mu / kM, 2);
  rp.book({"$=", F(s.a1, 4, 2), R"(\times)", basis::Fstr(s.fc, 4, 1), R"(\times)", I(s.b, 4), R"(\times)",
           xt, R"(\times()", I(s.hp, 4), "-", xt, R"(/2)$\\[9pt])"});
  rp.book({"$+", F(s.a1, 4, 2), R"(\times)", basis::Fstr(s.fc, 4, 1), R"(\times()", I(s.bf, 4), "-",
           I(s.b, 4), R"()\times)", I(s.hf, 4), R"(\times()", I(s.hp, 4), "-", I(half, 4),
           R"()$\\[9pt])"});
  const std::string spt =
      !plane ? qov::Fw(s.fy, 4, 0) : basis::flexure::held_stress_text(sp);
  rp.book({"$+", spt, R"(\times)", F(s.Asp, 7, 1), R"(\times()", I(s.hp, 4), "-",
           I(s.ap2, 3), ")-", F(s.fy, 4, 0), R"(\times)", F(s.As, 7, 1), R"(\times()", I(s.hp, 4),
           "-", I(s.h0, 4), ")=", F(Mu / kM, 12, 2), R"(kN\bullet m$\\[9pt])"});
  rp.result(plane ? " Mu=α1×Fc0×b×x×(hp-x/2)+α1×Fc0×(b\"f-b)×h\"f×(hp-h\"f/2)+σ\"s×A\"s0×(hp-a\")-Fy0×As0×(hp-h0)"
                  : " Mu=α1×Fc0×b×x×(hp-x/2)+α1×Fc0×(b\"f-b)×h\"f×(hp-h\"f/2)+F\"y0×A\"s0×(hp-a\")-Fy0×As0×(hp-h0)");
  rp.result({" =", F(Mu / kM, 12, 2), "kN·m"});
  return Mu;
}

// The basket section's moment terms of the tie and the bottom bars at x/2.
std::string basket_first_terms(const Section& s, float x) {
  // A tendon area of 10000 mm2 and more (the lines above print it F7.1) in full.
  return line({"$=", F(s.spu, 7, 1), R"(\times)", basis::Ffit(s.Ap, 7, 2), R"(\times()", I(s.hp, 4), "-",
               F(x, 7, 1), "/2)+", F(s.fy, 4, 0), R"(\times)", F(s.As, 7, 1), R"(\times()",
               I(s.h0, 4), "-", F(x, 7, 1), R"(/2)$\\[9pt])"});
}

const char* const kBasketFormula =
    R"($M_u=\sigma_{pu}A_p(h_p-x/2)+f_yA_s(h_0-x/2)+f^,_yA^,_s(x/2-a^,)+\alpha_1f_{c0}(b^,_f-b)h^,_f(x/2-u-h^,_f/2)$\\[9pt])";

// The basket section's zone beyond its limit xi_b h0 = 0.4 h0 (T/CECS
// 1111-2022 5.2.1), whichever depth the balance gave it (in the web above
// the ledges, within them or below them): the zone is held at 0.4 h0 and the
// tie no longer reaches sigma_pu with it. The compression the held zone
// develops is what the tension balances, and the moments are taken about the
// tie, as GB50367-2013 (7.2.3-1) takes them for the rectangle (the tie's
// force left free):
//   Mu = a1 fc b x (hp - x/2) + a1 fc (b'f - b) t (hp - u - t/2)
//        + sigma's A's (hp - a') - fy As (hp - h0),
// t = min(x - u, h'f) the depth of the ledges within the held zone (none
// where the zone ends above them), sigma's = f'y, or below 2a' the
// compression bars' plane-section stress (GB50010-2010 6.2.8-1 in 6.2.10).
// A held zone is never the branch about the compression bars.
float basket_held(Report& rp, Check303& c, const Section& s) {
  const float x = 0.4f * static_cast<float>(s.h0);
  rp.result({" 取x=ξb×h0=0.4×", I(s.h0, 4), "=", F(x, 8, 1), "mm"});
  c.brief = line({"取x=ξb×h0=0.4×", I(s.h0, 4), "=", F(x, 8, 1), "mm"});
  rp.book({R"(据T/CECS 1111-2022第5.2.1条$x>\xi_bh_0$取$x=\xi_bh_0=0.4\times)", I(s.h0, 4),
           "mm=", F(x, 7, 1), R"(mm$\\[9pt])"});
  const float u = static_cast<float>(s.u), hf = static_cast<float>(s.hf);
  // The ledges' depth within the held zone: all of h'f, part of it, or none.
  const bool full = x >= u + hf, none = !(x > u);
  const float t = full ? hf : none ? 0.0f : x - u;
  const float sp = held_bar_stress(rp, c, s, x, {"x=ξb×h0", R"(x=\xi_bh_0)", "x", "x"});
  const bool plane = sp != s.fy;
  const float ledge = s.a1 * s.fc * (s.bf - s.b) * t * (s.hp - u - t / 2.0f);
  const float Mu = s.a1 * s.fc * s.b * x * (s.hp - x / 2.0f) + ledge + sp * s.Asp * (s.hp - s.ap2) -
                   s.fy * s.As * (s.hp - static_cast<float>(s.h0));
  const char* const bars_book = plane ? R"(\sigma^,_sA^,_s)" : "f^,_yA^,_s";
  const char* const bars_result = plane ? "σ\"s×A\"s" : "F\"y×A\"s";
  const std::string ledge_book = full ? R"(+\alpha_1f_{c0}(b^,_f-b)h^,_f(h_p-u-h^,_f/2))"
                                 : none ? ""
                                        : R"(+\alpha_1f_{c0}(b^,_f-b)(x-u)(h_p-u-(x-u)/2))";
  const std::string ledge_result = full ? "+α1×Fc0×(b\"f-b)h\"f(hp-u-h\"f/2)"
                                   : none ? ""
                                          : "+α1×Fc0×(b\"f-b)(x-u)(hp-u-(x-u)/2)";
  rp.result(" 受压区高度受限，预应力筋未达σpu，对预应力筋合力点取矩");
  rp.book(R"(受压区高度受限，预应力筋未达$\sigma_{pu}$，对预应力筋合力点取矩\\[9pt])");
  rp.book({R"($M_u=\alpha_1f_{c0}bx(h_p-x/2))", ledge_book, "+", bars_book, R"((h_p-a^,)-f_yA_s(h_p-h_0)$\\[9pt])"});
  const std::string xt = basis::Fline(x, 7, 1, s.a1 * s.fc * s.bf * (s.hp - x) / kM, Mu / kM, 2);
  std::string nums = line({"$=", F(s.a1, 4, 2), R"(\times)", basis::Fstr(s.fc, 4, 1), R"(\times)", I(s.b, 4), R"(\times)",
                           xt, R"(\times()", I(s.hp, 4), "-", xt, "/2)"});
  if (full)
    append(nums, {"+", F(s.a1, 4, 2), R"(\times)", basis::Fstr(s.fc, 4, 1), R"(\times()", I(s.bf, 4), "-", I(s.b, 4),
                  R"()\times)", I(s.hf, 3), R"(\times()", I(s.hp, 4), "-", I(s.u, 3), "-", I(s.hf, 3), "/2)"});
  else if (!none)
    append(nums, {"+", F(s.a1, 4, 2), R"(\times)", basis::Fstr(s.fc, 4, 1), R"(\times()", I(s.bf, 4), "-", I(s.b, 4),
                  R"()\times()", xt, "-", I(s.u, 3), R"()\times()", I(s.hp, 4), "-", I(s.u, 3), "-(",
                  xt, "-", I(s.u, 3), ")/2)"});
  rp.book(nums + R"($\\[9pt])");
  rp.book({"$+", plane ? basis::flexure::held_stress_text(sp) : qov::Fw(s.fy, 4, 0), R"(\times)", F(s.Asp, 7, 1), R"(\times()",
           I(s.hp, 4), "-", I(s.ap2, 3), ")-", F(s.fy, 4, 0), R"(\times)", F(s.As, 7, 1), R"(\times()", I(s.hp, 4),
           "-", I(s.h0, 4), ")=", F(Mu / kM, 12, 2), R"(kN\bullet m$\\[9pt])"});
  rp.result({" Mu=α1×Fc0×b×x×(hp-x/2)", ledge_result, "+", bars_result, "(hp-a\")-Fy×As(hp-h0)=", F(Mu / kM, 12, 2),
             "kN·m"});
  return Mu;
}

float basket(Report& rp, Check303& c, const Section& s) {
  const float h0 = static_cast<float>(s.h0);
  float x = (s.T + s.a1 * s.fc * (s.bf - s.b) * s.u) / (s.a1 * s.fc * s.bf);
  rp.book(R"($x=\frac{\sigma_{pu}A_p+f_{y0}A_{s0}-f^,_{y0}A^,_{s0}+\alpha_1f_{c0}(b^,_f-b)u}{\alpha_1f_{c0}b^,_f}$\\[9pt])");
  rp.book({R"($=\frac{)", F(s.spu, 6, 1), R"(\times)", F(s.Ap, 7, 1), "+", F(s.fy, 4, 0),
           R"(\times)", F(s.As, 7, 1), "-", F(s.fy, 4, 0), R"(\times)", F(s.Asp, 7, 1), "+",
           F(s.a1, 4, 2), R"(\times)", basis::Fstr(s.fc, 4, 1), R"(\times()", I(s.bf, 4), "-", I(s.b, 4),
           R"()\times)", I(s.u, 3), "}{", F(s.a1, 4, 2), R"(\times)", basis::Fstr(s.fc, 4, 1), R"(\times)",
           I(s.bf, 4), "}", basis::flexure::depth_or_branch(x, line({F(x, 7, 1), "mm"}), line({"<u=", I(s.u, 4), "mm"})),
           R"($\\[9pt])"});
  // (a zone below nought, the compression bars outweighing the rest, is no
  // depth: the line ends with the bound it is taken below, u)
  std::string head = " x=[σpu×Ap+Fy0×As0-F\"y0×A\"s0+α1×Fc0×(b\"f-b)×u]/{α1×Fc0×b\"f}=";
  head.pop_back();
  rp.result(head + basis::flexure::depth_or_branch(x, line({F(x, 7, 1), "mm"}), line({"<u=", I(s.u, 4), "mm"})));
  const float overhang = s.a1 * s.fc * (s.bf - s.b) * s.hf;
  if (x >= static_cast<float>(s.u) && x <= static_cast<float>(s.u + s.hf)) {
    rp.book({"$", I(s.u, 3), R"(\leq x=)", F(x, 7, 1), R"(\leq)", I(s.u + s.hf, 4),
             R"($上式在适用范围内。\\[9pt])"});
    // The limit 0.4 h0 holds for a zone within the ledges as below them.
    if (x > 0.4f * h0) return basket_held(rp, c, s);
    // The ledge is compressed only over x - u, the depth the balance of x
    // gives it, its centroid at (u + x)/2: about x/2 the strip's lever is -u/2.
    const float strip = s.a1 * s.fc * (s.bf - s.b) * (x - static_cast<float>(s.u));
    const float Mu = s.spu * s.Ap * (s.hp - x / 2.0f) + s.fy * s.As * (h0 - x / 2.0f) +
                     s.fy * s.Asp * (x / 2.0f - s.ap2) - strip * static_cast<float>(s.u) / 2.0f;
    rp.book(R"($M_u=\sigma_{pu}A_p(h_p-x/2)+f_yA_s(h_0-x/2)+f^,_yA^,_s(x/2-a^,)-\alpha_1f_{c0}(b^,_f-b)(x-u)u/2$\\[9pt])");
    rp.book(basket_first_terms(s, x));
    rp.book({"$+", F(s.fy, 4, 0), R"(\times)", F(s.Asp, 7, 1), R"(\times()", F(x, 7, 1), "/2-",
             I(s.ap2, 3), R"()$\\[9pt])"});
    rp.book({"$-", F(s.a1, 4, 2), R"(\times)", basis::Fstr(s.fc, 4, 1), R"(\times()", I(s.bf, 4), "-",
             I(s.b, 4), R"()\times()", F(x, 7, 1), "-", I(s.u, 3), R"()\times)", I(s.u, 3), "/2=",
             F(Mu / kM, 12, 2), R"(kN\bullet m$\\[9pt])"});
    rp.result({" Mu=σpu×Ap×(hp-x/2)+Fy×As×(h0-x/2)+F\"y×A\"s(x/2-a\")-α1×Fc0×(b\"f-b)×(x-u)×u/2=",
               F(Mu / kM, 12, 2), "kN·m"});
    return Mu;
  }
  if (x < static_cast<float>(s.u)) {
    const std::string shown = x < 0.0f ? std::string() : line({"=", F(x, 7, 1)});
    rp.book({"$x", shown, "<u=", I(s.u, 4), R"($上式不在适用范围内。需要重新求解$x$\\[9pt])"});
    rp.result({" x", shown, "<u=", I(s.u, 4), ",上式不在适用范围内。需要重新求解x"});
    x = depth_in_web(rp, s);
    // The limit 0.4 h0 first (a zone beyond it is held, never the branch
    // about the compression bars); then x < 2a' (T/CECS 1111-2022 5.2.1 as
    // GB50010-2010 6.2.14): moments about the compression bars.
    if (x > 0.4f * h0) return basket_held(rp, c, s);
    if (basis::branches::below_twice_cover(x, s.ap2, s.Asp)) {
      below_two_a(rp, s, x);
      return two_bar(rp, s);
    }
    const float Mu = s.spu * s.Ap * (s.hp - x / 2.0f) + s.fy * s.As * (h0 - x / 2.0f) +
                     s.fy * s.Asp * (x / 2.0f - s.ap2);
    rp.book(R"($M_u=\sigma_{pu}A_p(h_p-x/2)+f_yA_s(h_0-x/2)+f^,_yA^,_s(x/2-a^,)$\\[9pt])");
    rp.book(basket_first_terms(s, x));
    rp.book({"$+", F(s.fy, 4, 0), R"(\times)", F(s.Asp, 7, 1), R"(\times()", F(x, 7, 1), "/2-",
             I(s.ap2, 3), ")=", F(Mu / kM, 12, 2), R"(kN\bullet m$\\[9pt])"});
    rp.result({" Mu=σpu×Ap×(hp-x/2)+Fy×As×(h0-x/2)+F\"y×A\"s(x/2-a\")=", F(Mu / kM, 12, 2), "kN·m"});
    return Mu;
  }
  rp.book({"$x=", F(x, 7, 1), ">u+h^,_f=", I(s.u + s.hf, 4),
           R"($上式不在适用范围内。需要重新求解$x$\\[9pt])"});
  rp.result({" x=", F(x, 7, 1), ">u+h\"f=", I(s.u + s.hf, 4), ",上式不在适用范围内。需要重新求解x"});
  x = depth_below_flange(rp, s, 3);
  rp.result(depth_line(s, " x={σpu×Ap+Fy0×As0-F\"y0×A\"s0-α1×Fc0×(b\"f-b)h\"f}/{α1×Fc0×b}=", x));
  if (x > 0.4f * h0) return basket_held(rp, c, s);
  const float Mu = s.spu * s.Ap * (s.hp - x / 2.0f) + s.fy * s.As * (h0 - x / 2.0f) +
                   s.fy * s.Asp * (x / 2.0f - s.ap2) +
                   overhang * (x / 2.0f - s.u - static_cast<float>(s.hf) / 2.0f);
  rp.book(kBasketFormula);
  rp.book(basket_first_terms(s, x));
  rp.book({"$+", F(s.fy, 4, 0), R"(\times)", F(s.Asp, 7, 1), R"(\times()", F(x, 7, 1), "/2-",
           I(s.ap2, 3), ")+", F(s.a1, 4, 2), R"(\times)", basis::Fstr(s.fc, 4, 1), R"(\times()", I(s.bf, 4),
           "-", I(s.b, 4), R"()\times)", I(s.hf, 3), R"(\times()", F(x, 6, 1), "/2-", I(s.u, 3),
           "-", I(s.hf, 3), "/2)=", F(Mu / kM, 12, 2), R"(kN\bullet m$\\[9pt])"});
  rp.result(" Mu=σpu×Ap×(hp-x/2)+Fy×As×(h0-x/2)+F\"y×A\"s(x/2-a\")+α1×Fc0×(b\"f-b)h\"f(x/2-u-h\"f/2)");
  rp.result({" =", F(Mu / kM, 12, 2), "kN·m"});
  return Mu;
}

// One strut at mid-span: the tie's moment about the transformed section's
// centroid adds to the existing capacity.
float mid_span_strut(Report& rp, Check303& c) {
  const SaggingTieBeam& in = c.in;
  const float rise = static_cast<float>(c.mp + in.IAP);
  const float half = static_cast<float>(in.LH0) * 0.5f;
  c.alpha = std::atan2(rise, half);
  rp.book({R"($\alpha=arctan[(m_p+a_p)/(l/2)]=arctan()", basis::Ffit(rise, 6, 1), "/", F(half, 9, 1), ")=",
           F(c.alpha, 9, 3), "rad=", F(c.alpha * 180.0f / 3.1416f, 5, 1), R"(^\circ$\\[5pt])"});
  rp.book(R"($M_p=\sigma_{pu}A_p(y_n+a_p)cos(\alpha)$\\[7pt])");
  const float Mp = (static_cast<float>(in.IAP) + c.y0) * in.AP * c.spu * std::cos(c.alpha);
  // (the moments of a tie of up to 99 999 mm2 in the columns they need)
  rp.book({"$=", F(c.spu, 7, 1), R"(\times)", F(in.AP, 7, 1), R"(\times[)", F(c.y0, 7, 1), "+(",
           I(in.IAP, 6), R"()]\times cos()", F(c.alpha, 5, 3), ")=", basis::Ffit(Mp, 12, 0),
           R"(N\bullet mm$\\[7pt])"});
  const float Mu = c.Mu0 + Mp;
  rp.book({R"($M_u=M_{u0}+M_p=)", basis::Ffit(c.Mu0, 12, 0), "+", basis::Ffit(Mp, 12, 0), "=", basis::Ffit(Mu / kM, 12, 0),
           R"(\times10^6N\bullet mm$\\[7pt])"});
  rp.result({" Mp=σpu×Ap×(Y0+ap)cosα=", basis::Ffit(Mp, 12, 0), "N·mm"});
  rp.result({" Mu=Mu0+Mp=", basis::Ffit(c.Mu0, 12, 0), "+", basis::Ffit(Mp, 12, 0), "=", basis::Ffit(Mu / kM, 12, 0), "kN·m"});
  return Mu;
}

// One strut: the mid-span section under sigma_pu has the depth a layout of
// two struts gives it. Beyond 0.85 xi_b h0 (GB50367-2013 7.2.3) the tie and
// the bars no longer yield together and the section's capacity at the held
// depth governs (GB50367-2013 (7.2.3-1), as two struts take it); within it
// Mu0 + Mp stands. Returns the capacity.
float strut_section_depth(Report& rp, Check303& c, const Section& s, float Mu) {
  float x = s.T / (s.a1 * s.fc * s.b);
  if (s.bf > s.b && s.u == 0) {
    x = s.T / (s.a1 * s.fc * s.bf);
    if (x > static_cast<float>(s.hf)) x = (s.T - s.a1 * s.fc * (s.bf - s.b) * s.hf) / (s.a1 * s.fc * s.b);
  }
  const float xlim = 0.85f * c.xib * static_cast<float>(c.h0);
  if (s.u > 0 || x <= xlim) {
    if (s.u == 0) {
      // (a root below zero, the compression bars balancing the tension
      // alone, is no depth: said as at or below zero, within the limit)
      const bool zone = x > 0.0f;
      rp.book({R"(跨中截面$x=\frac{\sigma_{pu}A_p+f_{y0}A_{s0}-f^,_{y0}A^,_{s0}}{\alpha_1f_{c0}b})",
               zone ? line({"=", F(x, 7, 1), R"(mm\leq)"}) : std::string(R"(\leq0<)"), R"(0.85\xi_bh_0=)", F(xlim, 7, 1),
               R"(mm$\\[9pt])"});
      if (zone)
        rp.result({" 跨中截面x=", F(x, 7, 1), "mm≤0.85ξb×h0=", F(xlim, 7, 1), "mm"});
      else
        rp.result({" 跨中截面x=(σpu×Ap+Fy0×As0-F\"y0×A\"s0)/(α1×Fc0×b)≤0<0.85ξb×h0=", F(xlim, 7, 1), "mm"});
    }
    return Mu;
  }
  rp.book({R"(跨中截面$x=)", F(x, 7, 1), R"(mm>0.85\xi_bh_0=)", F(xlim, 7, 1),
           R"(mm$,\ 按GB50367-2013第7.2.3条复核跨中截面：\\[9pt])"});
  rp.result({" 跨中截面x=", F(x, 7, 1), "mm>0.85ξb×h0=", F(xlim, 7, 1), "mm, 按GB50367-2013第7.2.3条复核跨中截面"});
  const float Ms = s.bf <= s.b ? rectangle(rp, c, s) : t_section(rp, c, s);
  if (Ms < Mu) {
    rp.book({R"(跨中截面承载力控制,\ $M_u=)", F(Ms / kM, 12, 2), R"(kN\bullet m<M_{u0}+M_p$\\[9pt])"});
    rp.result({" 跨中截面承载力控制, Mu=", F(Ms / kM, 12, 2), "kN·m<Mu0+Mp"});
    return Ms;
  }
  return Mu;
}

}  // namespace

bool flexural_capacity(Report& rp, Check303& c) {
  const SaggingTieBeam& in = c.in;
  rp.result(" 4)复核加固梁承载力");
  rp.book(R"(4)复核加固梁承载力\\[9pt])");
  const Section s(c);
  float Mu = 0.0f;
  if (in.KS == 1) {
    Mu = mid_span_strut(rp, c);
    Mu = strut_section_depth(rp, c, s, Mu);
  } else if (in.IBF <= in.IB)
    Mu = rectangle(rp, c, s);
  else if (in.IU == 0)
    Mu = t_section(rp, c, s);
  else
    Mu = basket(rp, c, s);

  // The bottom bars' arm below the tendon taken from a small capacity can
  // leave none: no capacity to compare.
  if (Mu <= 0.0f) {
    rp.result({" 错误！Mu=", basis::Ffit(Mu / kM, 12, 2), "kN·m≤0，无法计算！"});
    rp.book({R"(错误！$M_u=)", basis::Ffit(Mu / kM, 12, 2), R"(kN\bullet m\leq0$，无法计算！\\[9pt])"});
    c.brief = "错误！Mu≤0，无法计算！";
    return false;
  }
  if (Mu / kM >= in.XM2) {
    rp.result(" 现加固配筋满足受弯承载力要求！");
    rp.book(R"($M_u\ge M$,\ 现加固配筋满足受弯承载力要求！\\[9pt])");
    c.brief = basis::lines::squeezed(
        line({"Mu=", F(Mu / kM, 12, 2), "kN·m≥M, 加固配筋满足受弯承载力要求！"}), 2);
  } else {
    rp.result(" 现加固配筋不满足受弯承载力要求！");
    rp.book(R"($M_u<M$,\ 现加固配筋不满足受弯承载力要求！\\[9pt])");
    c.brief = "现加固配筋不满足受弯承载力要求！";
    return false;
  }
  if (in.IU > 0) {
    rp.result(" 预应力加固花篮梁的裂缝宽度和挠度计算待开发！");
    rp.book(R"(预应力加固花篮梁的裂缝宽度和挠度计算待开发！\\[9pt])");
    return false;
  }
  return true;
}

}  // namespace qov::prestress
