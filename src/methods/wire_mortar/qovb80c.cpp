// Type 801: HPFL beam in flexure, a check (CECS242-2016 5.3).
//   Existing capacity Mu0; M0k <= Mu0; soffit mesh Asm = (b/s + 1) Abar no
//   more than 0.4 Mu0 / (fmy h0) (5.2.2-8); side mesh Asm1 = (h div s1) 2 Abar.
//   First loading (M0k < 0.2 Mu0), 5.3.1:
//     x = (fy As + fmy Asm + 0.8 fmy Asm1 - f'y A's)
//         / (alpha1 fc b + 2 alpha1 fmc t1 + 0.8 fmy Asm1 / h),  x <= xi_b h
//     Mu = fy As (h0 - x/2) + fmy Asm (h - x/2)
//          + fmy Asm1 0.8 (h - x)/h (0.6h - 0.1x) + f'y A's (x/2 - a')
//   Second loading, 5.3.2 to 5.3.4: eps_s0 = M0k / (0.87 Es As h0),
//     eps_sm0 = (1.6 h/h0 - 0.6) eps_s0, xi'_b = 0.8 / (1 + fmy/(eps_cu Esm) + eps_sm0/eps_cu),
//     the factor 0.4 on the side mesh; beyond xi_b h0 the mesh strain from
//     compatibility, eps_sm = (0.8h - x) eps_cu / x - eps_sm0, by a quadratic in x.
// Moments of 10^4 kN m and more (a large girder), the mesh of a wide beam and
// a depth x far below 2a' (compression bars of many times the tension bars)
// are printed in full.
//   Seismic design: Mu / gamma_Ra.
#include "methods/wire_mortar/qovb80c.h"

#include <cmath>

#include "basis/output_limits.h"
#include "basis/bars.h"
#include "basis/bmmu0.h"
#include "basis/bmmu0ab.h"
#include "basis/concrete_factors.h"
#include "basis/flexure_branches.h"
#include "basis/flexure_lines.h"
#include "basis/materials.h"
#include "basis/seismic.h"
#include "book/swritex.h"
#include "book/texfigpc.h"
#include "methods/wire_mortar/mortar_lines.h"
#include "platform/line.h"
#include "toolkit/toolkit.h"

namespace qov::wire_mortar {

namespace {

const char* const kQ = "\"";  // a prime in the result file
constexpr float kEcu = 0.0033f;

const char* building(int LABC) {
  return LABC == 1 ? "A类建筑" : LABC == 2 ? "B类建筑" : "C类建筑";
}

// What the two loadings share.
struct Hpfl {
  int b, h, h0, a, ap, t1;
  bool seismic;
  float gra;
  float fy, Es, fmy, Esm, fmc, fc, alpha1, xib;
  float As, Asp, Asm, Asm1, M0k;
};

// The mesh bar diameter as the book shows it: 6.5 for the code 7.
std::string diameter_text(int IDG) {
  return IDG == 7 ? std::string("6.5") : line({I(IDG, 2)});
}

// The compression bars' stress in a zone held at its limit x (GB50010-2010
// 6.2.10): f'y, or where the held zone is shallower than 2a' their
// plane-section stress (6.2.8-1, beta1 0.8 and eps_cu 0.0033 as CECS242-2016
// takes them), with its line (`held` the held depth's names). A held zone is
// never the branch about the compression bars: the tension steel is below
// yield there.
float held_bar_stress(Report& rp, const Hpfl& s, float x, const basis::flexure::HeldDepthNames& held) {
  if (!basis::branches::below_twice_cover(x, s.ap, s.Asp)) return s.fy;
  const float sp =
      static_cast<float>(basis::branches::held_zone_compression_stress(x, s.ap, 0.8, kEcu, s.Es, s.fy, s.fy));
  basis::flexure::write_held_bar_stress(rp, held, x, s.ap, 0.8f, kEcu, s.Es, sp);
  return sp;
}

// The compression bars' force as C's line names it.
const char* held_bars_book(float sp, const Hpfl& s) { return sp == s.fy ? "f^,_yA^,_s" : R"(\sigma^,_sA^,_s)"; }

// The capacity of a held zone, Mu = C (dT - xc) (over gamma_Ra in a seismic
// design), with its lever arms: xc the depth of C (N), dT that of the
// tension's resultant (mm). The book's lines, and the result file's tail
// after ", ".
struct HeldMomentLines {
  std::string levers, book, result;
};
HeldMomentLines held_moment_lines(const Hpfl& s, float C, float xc, float dT, float Mu) {
  const std::string c = basis::Ffit(C, 8, 0), d = basis::Ffit(dT, 7, 2), x = basis::Ffit(xc, 7, 2);
  const std::string g = s.seismic ? line({"/", F(s.gra, 4, 2)}) : std::string();
  const std::string mu = basis::Ffit(Mu / 1e6, 7, 2);
  HeldMomentLines l;
  l.levers = line({R"(受压区合力至受压边缘$x_c=)", x, R"(mm$,\ 受拉合力至受压边缘$d_T=)", d, R"(mm$\\[9pt])"});
  l.book = line({s.seismic ? "$M_u=C(d_T-x_c)/\\gamma_{Ra}=" : "$M_u=C(d_T-x_c)=", c, R"(\times()", d, "-", x, ")",
                 g, "=", mu, R"(kN\bullet m$\\[9pt])"});
  l.result = line({"xc=", x, "mm, dT=", d, "mm, Mu=C(dT-xc)", s.seismic ? "/γRa" : "", "=", c, "×(", d, "-", x,
                   ")", g, "=", mu, "kN·m"});
  return l;
}

// First loading, CECS242-2016 5.3.1; returns the summary.
// The branch that took the capacity about the compression bars, named in
// the closing lines in place of a root below zero.
std::string below_two_a(const Hpfl& s) { return line({"x<2a", kQ, "=", basis::Ifit(2 * s.ap, 4)}); }

// Second loading with the bars at fy and x within its limits: CECS242-2016
// (5.3.3-1), the mesh of the soffit and of the sides at the stress sm (fmy
// once it yields, below yield its plane-section stress), over g (gamma_Ra
// in a seismic design, else 1). N*mm.
float second_loading_moment(const Hpfl& s, float x, float sm, float g) {
  return (s.fy * s.As * (s.h0 - x / 2) + sm * s.Asm * (s.h - x / 2) +
          sm * s.Asm1 * 0.4f * (s.h - x) / s.h * (2.2f * s.h - 0.7f * x) / 3 +
          s.fy * s.Asp * (x / 2 - s.ap)) / g;
}

// The book's statement of (5.3.3-1), three lines: the mesh at fmy, or below
// yield at Esm eps_sm; in a seismic design over gamma_Ra.
void book_second_loading_moment(Report& rp, bool seismic, bool mesh_yielded) {
  // [mesh_yielded][seismic]
  static constexpr const char* kLines[2][2][3] = {
      {{R"($M_u=f_yA_s(h_0-x/2)+E_{sm}\epsilon_{sm}A_{sm}(h_{m0}-x/2)$\\[9pt])",
        R"(\indent$+E_{sm}\epsilon_{sm1}A_{sm1}\frac{0.4(h-x)}{h}\frac{(2.2h-0.7x)}{3}$)",
        R"($+f^,_yA^,_s(x/2-a^,)$\\[9pt])"},
       {R"($M_u=[f_yA_s(h_0-x/2)+E_{sm}\epsilon_{sm}A_{sm}(h_{m0}-x/2)$\\[9pt])",
        R"(\indent$+E_{sm}\epsilon_{sm1}A_{sm1}\frac{0.4(h-x)}{h}\frac{(2.2h-0.7x)}{3}$)",
        R"($+f^,_yA^,_s(x/2-a^,)]/\gamma_{Ra}$\\[9pt])"}},
      {{R"($M_u=f_yA_s(h_0-x/2)+f_{my}A_{sm}(h-x/2)$\\[9pt])",
        R"($+f_{my1}A_{sm1}\frac{0.4(h-x)}{h}\frac{(2.2h-0.7x)}{3}$)",
        R"($+f^,_yA^,_s(x/2-a^,)$\\[9pt])"},
       {R"($M_u=[f_yA_s(h_0-x/2)+f_{my}A_{sm}(h-x/2)]/\gamma_{Ra}$\\[9pt])",
        R"($+[f_{my1}A_{sm1}\frac{0.4(h-x)}{h}\frac{(2.2h-0.7x)}{3}$)",
        R"($+f^,_yA^,_s(x/2-a^,)]/\gamma_{Ra}$\\[9pt])"}}};
  for (const char* text : kLines[mesh_yielded ? 1 : 0][seismic ? 1 : 0]) rp.book(text);
}

std::string first_loading(Report& rp, const Hpfl& s) {
  // The end of the depth's lines: a root below zero is no depth, the line
  // names the branch x < 2a' it leads to (with compression bars).
  auto below_or = [&](float x, const std::string& bound) {
    const bool none = x < 0.0f && basis::branches::below_twice_cover(x, s.ap, s.Asp);
    return none ? bound : "=" + basis::Ffit(x, 7, 1) + "mm";
  };
  rp.book(R"(据CECS242-2016公式(5.3.1-2)\\[9pt])");
  rp.book(R"($x=\frac{f_yA_s+f_{my}A_{sm}+0.8f_{my1}A_{sm1}-f^,_yA^,_s})"
          R"({\alpha_1f_cb+2\alpha_1f_{mc}t_1+0.8f_{my1}A_{sm1}/h}$\\[9pt])");
  float x = (s.fy * s.As + s.fmy * s.Asm + 0.8f * s.fmy * s.Asm1 - s.fy * s.Asp) /
            (s.alpha1 * s.fc * s.b + 2 * s.alpha1 * s.fmc * s.t1 + 0.8f * s.fmy * s.Asm1 / s.h);
  rp.book({R"($=\frac{)", F(s.fy, 4, 0), R"(\times)", F(s.As, 7, 1), "+", F(s.fmy, 4, 0),
           R"(\times)", basis::Ffit(s.Asm, 7, 1), R"(+0.8\times)", F(s.fmy, 4, 0), R"(\times)",
           basis::Ffit(s.Asm1, 7, 1), "-", F(s.fy, 4, 0), R"(\times)", F(s.Asp, 7, 1), "}{",
           F(s.alpha1, 4, 2), R"(\times)", basis::Fstr(s.fc, 4, 1), R"(\times)", I(s.b, 4), R"(+2\times)",
           F(s.alpha1, 4, 2), R"(\times)", basis::Fstr(s.fmc, 4, 1), R"(\times)", I(s.t1, 4),
           R"(+0.8\times)", F(s.fmy, 4, 0), R"(\times)", basis::Ffit(s.Asm1, 7, 1), "/", I(s.h, 4), "}",
           below_or(x, basis::flexure::twice_cover_bound_book(s.ap)), R"($\\[9pt])"});
  if (x < 0.0f && basis::branches::below_twice_cover(x, s.ap, s.Asp))
    rp.result({" 据CECS242-2016公式(5.3.1-2),x", basis::flexure::twice_cover_bound(s.ap)});
  else
    rp.result({" 据CECS242-2016公式(5.3.1-2),x=", basis::Ffit(x, 7, 1), "mm"});
  const float xb = s.xib * s.h;
  const basis::branches::Depth depth = basis::branches::held_to_limit(x, xb);
  if (!depth.held) {
    rp.book({R"($x\leq\xi_bh_{m0}=)", basis::Fline(s.xib, 5, 3, static_cast<float>(s.h), xb, 1), R"(\times)", I(s.h, 4), "mm=", F(xb, 6, 1),
             R"(mm$\\[9pt])"});
  } else {
    basis::flexure::write_depth_held(rp, x, xb, "ξb×h", R"(\xi_bh_{m0})", "CECS242-2016第5.3.1条");
    x = depth.x;
  }
  const float g = s.seismic ? s.gra : 1.0f;
  const std::string open = s.seismic ? "$=[" : "$=";
  float Mu = 0;
  // The side mesh in tension below the zone: its force 0.8 fmy Asm1 (h - x)/h
  // at 0.6h + 0.4x, the lever 0.6h - 0.1x about x/2 of 5.3.1-1.
  const float T3 = 0.8f * s.fmy * s.Asm1 * (s.h - x) / s.h;
  if (depth.held) {
    // x held at xi_b h (GB50010-2010 6.2.10 as 5.3.1 limits it): the tension
    // steel no longer yields together; the compression the zone develops there
    // (concrete, side mortar and compression bars) balances it at the levels of
    // the tension forces, each scaled by C / T:
    //   Mu = C (dT - xc), xc the depth of C, dT that of the tension.
    const float sp = held_bar_stress(rp, s, x, {"x=ξb×h", R"(x=\xi_bh_{m0})", "x", "x"});
    const float Cc = (s.alpha1 * s.fc * s.b + 2 * s.alpha1 * s.fmc * s.t1) * x;
    const float Cs = sp * s.Asp, C = Cc + Cs;
    const float xc = (Cc * x / 2 + Cs * s.ap) / C;
    const float T = s.fy * s.As + s.fmy * s.Asm + T3;
    const std::initializer_list<basis::branches::Tension> forces = {
        {static_cast<double>(s.fy) * s.As, static_cast<double>(s.h0)},
        {static_cast<double>(s.fmy) * s.Asm, static_cast<double>(s.h)},
        {T3, 0.6 * s.h + 0.4 * x}};
    Mu = static_cast<float>(basis::branches::moment_at_depth_limit(C, xc, forces)) / g;
    const HeldMomentLines lines =
        held_moment_lines(s, C, xc, static_cast<float>(basis::branches::tension_depth(forces)), Mu);
    rp.book(std::string(R"($C=(\alpha_1f_cb+2\alpha_1f_{mc}t_1)x+)") + held_bars_book(sp, s) +
            R"($,\ $T=f_yA_s+f_{my}A_{sm}+0.8f_{my1}A_{sm1}(h-x)/h$\\[9pt])");
    rp.book({"$C=", basis::Ffit(C / 1e3f, 9, 1), R"(kN,\ T=)", basis::Ffit(T / 1e3f, 9, 1), R"(kN,\ C/T=)",
             F(C / T, 6, 3), R"($,\ 受拉钢筋及网筋按$C/T$达到的应力与受压区合力平衡\\[9pt])"});
    rp.book(lines.levers);
    rp.book(lines.book);
    rp.result({" C=", basis::Ffit(C / 1e3f, 9, 1), "kN, T=", basis::Ffit(T / 1e3f, 9, 1), "kN, C/T=",
               F(C / T, 6, 3), ", ", lines.result});
  } else if (!basis::branches::below_twice_cover(x, s.ap, s.Asp)) {
    Mu = (s.fy * s.As * (s.h0 - x / 2) + s.fmy * s.Asm * (s.h - x / 2) +
          s.fmy * s.Asm1 * 0.8f * (s.h - x) / s.h * (0.6f * s.h - 0.1f * x) +
          s.fy * s.Asp * (x / 2 - s.ap)) / g;
    rp.book(R"(据CECS242-2016公式(5.3.1-1)\\[9pt])");
    if (s.seismic) {
      rp.book(R"($M_u=[f_yA_s(h_0-x/2)+f_{my}A_{sm}(h_{m0}-x/2)]/\gamma_{Ra}$\\[9pt])");
      rp.book(R"($+[f_{my1}A_{sm1}\frac{0.8(h-x)}{h}(0.6h-0.1x)+f^,_yA^,_s(x/2-a^,)]/\gamma_{Ra}$\\[9pt])");
    } else {
      rp.book(R"($M_u=f_yA_s(h_0-x/2)+f_{my}A_{sm}(h_{m0}-x/2)$\\[9pt])");
      rp.book(R"($+f_{my1}A_{sm1}\frac{0.8(h-x)}{h}(0.6h-0.1x)+f^,_yA^,_s(x/2-a^,)$\\[9pt])");
    }
    rp.book({open, F(s.fy, 4, 0), R"(\times)", F(s.As, 7, 1), R"(\times()", I(s.h0, 4), "-",
             basis::Ffit(x, 7, 1), "/2)+", F(s.fmy, 4, 0), R"(\times)", basis::Ffit(s.Asm, 7, 1), R"(\times()",
             I(s.h, 5), "-", basis::Ffit(x, 7, 1), "/2)",
             s.seismic ? line({"]/", F(s.gra, 7, 4)}) : std::string(), R"($\\[9pt])"});
    rp.book({s.seismic ? "$+[" : "$+", F(s.fmy, 4, 0), R"(\times)", basis::Ffit(s.Asm1, 7, 1),
             R"(\times\frac{0.8\times()", I(s.h, 4), "-", basis::Ffit(x, 6, 1), ")}{", I(s.h, 4),
             R"(}\times(0.6\times)", I(s.h, 4), R"(-0.1\times)", basis::Ffit(x, 7, 1), R"()$\\[9pt])"});
    if (s.seismic) {
      rp.book({"$+", F(s.fy, 4, 0), R"(\times)", F(s.Asp, 7, 1), R"(\times()", basis::Ffit(x, 7, 1), "/2-",
               I(s.ap, 3), ")]/", F(s.gra, 7, 4), R"($\\[9pt])"});
      rp.book({"$=", F(Mu / 1e6, 12, 2), R"(kN\bullet m$\\[9pt])"});
    } else {
      rp.book({"$+", F(s.fy, 4, 0), R"(\times)", F(s.Asp, 7, 1), R"(\times()", basis::Ffit(x, 7, 1), "/2-",
               I(s.ap, 3), ")=", basis::Ffit(Mu / 1e6, 7, 2), R"(kN\bullet m$\\[9pt])"});
    }
  } else {
    // x < 2a' (GB50010-2010 6.2.14): moments about the compression bars, the
    // side mesh with the zone at 2a' (force 0.8 fmy Asm1 (h - 2a')/h at
    // 0.6h + 0.8a').
    Mu = static_cast<float>(basis::branches::moment_about_compression_bars(
             {{static_cast<double>(s.fy) * s.As, static_cast<double>(s.h0)},
              {static_cast<double>(s.fmy) * s.Asm, static_cast<double>(s.h)},
              {0.8 * s.fmy * s.Asm1 * (s.h - 2.0 * s.ap) / s.h, 0.6 * s.h + 0.8 * s.ap}},
             s.ap)) /
         g;
    basis::flexure::write_below_twice_cover(rp, x, s.ap);
    if (s.seismic) {
      rp.book(R"($M_u=[f_yA_s(h_0-a^,)+f_{my}A_{sm}(h_{m0}-a^,)]/\gamma_{Ra}$\\[9pt])");
      rp.book(R"($+[f_{my1}A_{sm1}\frac{0.8(h-2a^,)}{h}(0.6h-0.2a^,)]/\gamma_{Ra}$\\[9pt])");
    } else {
      rp.book({R"($M_u=f_yA_s(h_0-a^,)+f_{my}A_{sm}(h_{m0}-a^,)$)",
               R"($+f_{my1}A_{sm1}\frac{0.8(h-2a^,)}{h}(0.6h-0.2a^,)$\\[9pt])"});
    }
    rp.book({open, F(s.fy, 4, 0), R"(\times)", F(s.As, 7, 1), R"(\times()", I(s.h0, 4), "-",
             I(s.ap, 3), ")+", F(s.fmy, 4, 0), R"(\times)", basis::Ffit(s.Asm, 7, 1), R"(\times()",
             I(s.h, 5), "-", I(s.ap, 3), ")",
             s.seismic ? line({"]/", F(s.gra, 7, 4)}) : std::string(), R"($\\[9pt])"});
    rp.book({s.seismic ? "$+[" : "$+", F(s.fmy, 4, 0), R"(\times)", basis::Ffit(s.Asm1, 7, 1),
             R"(\times\frac{0.8\times()", I(s.h, 4), "-", basis::Ifit(2 * s.ap, 3), ")}{", I(s.h, 4),
             R"(}\times(0.6\times)", I(s.h, 4), R"(-0.2\times)", I(s.ap, 3), ")",
             s.seismic ? line({"]/", F(s.gra, 7, 4), "=", F(Mu / 1e6, 12, 2)})
                       : line({"=", basis::Ffit(Mu / 1e6, 7, 2)}),
             R"(kN\bullet m$\\[9pt])"});
  }
  if (x < 0.0f) {  // a root below zero is no depth: the lines name the branch
    rp.result({" 一次受力计算,", below_two_a(s), "mm, Mu=", basis::Ffit(Mu / 1e6, 8, 2), "kN·m"});
    return line({"一次受力,", below_two_a(s), "mm, Mu=", basis::Ffit(Mu / 1e6, 8, 2), "kN·m"});
  }
  rp.result({" 一次受力计算,x=", basis::Ffit(x, 6, 1), "mm, Mu=", basis::Ffit(Mu / 1e6, 8, 2), "kN·m"});
  if (basis::branches::below_twice_cover(x, s.ap, s.Asp))
    return line({"一次受力,", basis::flexure::below_twice_cover_brief(x, s.ap), ", Mu=", basis::Ffit(Mu / 1e6, 8, 2), "kN·m"});
  return line({"一次受力,x=", basis::Ffit(x, 6, 1), "mm, Mu=", basis::Ffit(Mu / 1e6, 8, 2), "kN·m"});
}

// x beyond xi_b0 h0 in the second loading (GB50010-2010 6.2.10 as 5.3.3
// limits it): the existing bars do not yield; the zone is held at xi_b0 h0,
// the mesh at its plane-section stress there, and the compression the zone
// develops (concrete, side mortar, compression bars) balances the tension at
// the levels of its forces, each scaled by C / T: Mu = C (dT - xc).
std::string held_at_bars_limit(Report& rp, const Hpfl& s, float esm0, float x_found) {
  const float g = s.seismic ? s.gra : 1.0f;
  const float x = s.xib * s.h0;
  basis::flexure::write_depth_held(rp, x_found, x, "ξb0×h0", R"(\xi_{b0}h_0)", "CECS242-2016第5.3.3条");
  const float sm = static_cast<float>(basis::branches::plane_section_stress(x, s.h, 0.8, kEcu, s.Esm, s.fmy, 0.0, esm0));
  const float T3 = 0.4f * sm * s.Asm1 * (s.h - x) / s.h;  // the side mesh below the zone
  const float sp = held_bar_stress(rp, s, x, {"x=ξb0×h0", R"(x=\xi_{b0}h_0)", "x", "x"});
  const float Cc = (s.alpha1 * s.fc * s.b + 2 * s.alpha1 * s.fmc * s.t1) * x;
  const float Cs = sp * s.Asp, C = Cc + Cs;
  const float xc = (Cc * x / 2 + Cs * s.ap) / C;
  const float T = s.fy * s.As + sm * s.Asm + T3;
  const std::initializer_list<basis::branches::Tension> forces = {
      {static_cast<double>(s.fy) * s.As, static_cast<double>(s.h0)},
      {static_cast<double>(sm) * s.Asm, static_cast<double>(s.h)},
      {T3, x / 2.0 + (2.2 * s.h - 0.7 * x) / 3.0}};
  const float Mu = static_cast<float>(basis::branches::moment_at_depth_limit(C, xc, forces)) / g;
  const HeldMomentLines lines =
      held_moment_lines(s, C, xc, static_cast<float>(basis::branches::tension_depth(forces)), Mu);
  rp.book({R"($\sigma_{sm}=E_{sm}[\epsilon_{cu}(0.8h/x-1)-\epsilon_{sm0}]=)", basis::Ffit(sm, 6, 1),
           R"(MPa$,\ $C=(\alpha_1f_cb+2\alpha_1f_{mc}t_1)x+)", held_bars_book(sp, s), "=", basis::Ffit(C / 1e3f, 9, 1),
           R"(kN$,\ $T=f_yA_s+\sigma_{sm}[A_{sm}+0.4A_{sm1}(h-x)/h]=)", basis::Ffit(T / 1e3f, 9, 1), R"(kN$\\[9pt])"});
  rp.book(lines.levers);
  rp.book(lines.book);
  rp.result({" σsm=", basis::Ffit(sm, 6, 1), "MPa, C=", basis::Ffit(C / 1e3f, 9, 1), "kN, T=", basis::Ffit(T / 1e3f, 9, 1),
             "kN, ", lines.result});
  rp.result({" 二次受力计算,x=", basis::Ffit(x, 6, 1), "mm, Mu=", basis::Ffit(Mu / 1e6, 8, 2), "kN·m"});
  return line({"二次受力,x=ξb0×h0=", basis::Ffit(x, 6, 1), "mm, Mu=", basis::Ffit(Mu / 1e6, 8, 2), "kN·m"});
}

// The mesh below yield with the bars yielding (CECS242-2016 5.3.3-2 and
// 5.3.3-3 together, the mesh strain eps_sm1 = (0.8h - x) eps_cu / x - eps_sm0
// by plane sections, GB50010-2010 6.2.8): a quadratic in x. A depth found
// beyond xi_b0 h0, where the bars do not yield either, is held there.
// Returns the summary.
std::string mesh_elastic(Report& rp, const Hpfl& s, float esm0) {
  const float g = s.seismic ? s.gra : 1.0f;
  const float xb0 = s.xib * s.h0;
  float x = 0.0f;
  rp.result(" 将CECS242-2016式(5.3.3-2)，(5.3.3-3)联立得到x二次方程");
  rp.book(R"(取$\epsilon_{sm}=\epsilon_{sm1}$\\[9pt])");
  rp.book(R"(将CECS242-2016式(5.3.3-2)，(5.3.3-3)联立得到$x$二次方程，其系数如下：\\[9pt])");
  const float t1 = s.alpha1 * s.fc * s.b, t2 = 2 * s.alpha1 * s.fmc * s.t1,
              t3 = 0.4f * s.Esm * s.Asm1 * (kEcu + esm0) / s.h;
  // The balance (alpha1 fc b + 2 alpha1 fmc t1) x = fy (As - A's)
  // + Esm eps_sm1 [Asm + 0.4 Asm1 (h - x)/h] times x, with eps_sm1 x =
  // 0.8 h eps_cu - x (eps_cu + eps_sm0): A x^2 + B x + C = 0.
  float A = t1 + t2 - t3;
  rp.book(R"($A=\alpha_1f_cb+2\alpha_1f_{mc}t_1-0.4E_{sm}A_{sm1}(\epsilon_{cu}+\epsilon_{sm0})/h$\\[9pt])");
  rp.book({"$=", F(s.alpha1, 4, 2), R"(\times)", basis::Fstr(s.fc, 5, 1), R"(\times)", I(s.b, 4),
           R"(+2\times)", F(s.alpha1, 4, 2), R"(\times)", basis::Fstr(s.fmc, 5, 1), R"(\times)", I(s.t1, 4),
           R"(-0.4\times)", F(s.Esm, 9, 0), R"(\times)", basis::Ffit(s.Asm1, 7, 1), R"(\times(0.0033+)",
           F(esm0, 7, 4), ")/", I(s.h, 4), R"($\\[9pt])"});
  rp.book({"$=", F(t1, 9, 1), "+", F(t2, 9, 1), "-", F(t3, 9, 1), "=", F(A, 9, 1), R"($\\[9pt])"});
  const float b1 = s.fy * (s.As - s.Asp),
              b2 = s.Esm * ((s.Asm + 0.4f * s.Asm1) * (kEcu + esm0) + 0.32f * s.Asm1 * kEcu);
  float B = -b1 + b2;
  rp.book(R"($B=-f_y(A_s-A^,_s)+E_{sm}[(A_{sm}+0.4A_{sm1})(\epsilon_{cu}+\epsilon_{sm0})+0.32A_{sm1}\epsilon_{cu}]$\\[9pt])");
  rp.book({"$=-", F(s.fy, 4, 0), R"(\times()", F(s.As, 7, 1), "-", F(s.Asp, 7, 1), ")+",
           F(s.Esm, 9, 0), R"(\times[()", basis::Ffit(s.Asm, 7, 2), R"(+0.4\times)", basis::Ffit(s.Asm1, 7, 2),
           R"()\times(0.0033+)", F(esm0, 7, 4), R"()+0.32\times)", basis::Ffit(s.Asm1, 7, 2),
           R"(\times0.0033]$\\[9pt])"});
  rp.book({"$=-", basis::Ffit(b1, 13, 1), "+", basis::Ffit(b2, 13, 1), "=", basis::Ffit(B, 13, 1), R"($\\[9pt])"});
  float C = -s.Esm * (0.32f * s.Asm1 + 0.8f * s.Asm) * s.h * kEcu;
  rp.book(R"($C=-E_{sm}(0.32A_{sm1}+0.8A_{sm})h\epsilon_{cu}$\\[9pt])");
  rp.book({"$=-", F(s.Esm, 9, 0), R"(\times(0.32\times)", basis::Ffit(s.Asm1, 7, 2), R"(+0.8\times)",
           basis::Ffit(s.Asm, 7, 2), R"()\times)", I(s.h, 4), R"(\times0.0033=)", basis::Ffit(C, 13, 1),
           R"($\\[9pt])"});
  rp.book(R"(化为标准二次方程$x^2+Bx+C=0$\\[9pt])");
  if (!(A > 0)) {
    const std::string why = "二次方程系数A不大于0, 可能截面尺寸过小！";
    rp.book(why + R"(\\[9pt])");
    rp.result(" " + why);
    return why;
  }
  B /= A;
  C /= A;
  const float D = B * B - 4 * C;
  if (!(D > 0)) {
    rp.book({R"($A=1; B=)", F(B, 11, 0), "; C=", F(C, 15, 0), R"($\\[9pt])"});
    rp.result({" 解方程A=1; B=", F(B, 11, 0), "; C=", F(C, 15, 0)});
    rp.book(R"(标准二次方程根号下小于0,\ 可能截面尺寸过小！\\[9pt])");
    rp.result(" 标准二次方程根号下小于0, 可能截面尺寸过小！");
    return "标准二次方程根号下小于0, 可能截面尺寸过小！";
  }
  const float sq = std::sqrt(D);
  rp.result({" 解方程A=1; B=", F(B, 11, 0), "; C=", F(C, 15, 0), "; Sq=", F(sq, 15, 1)});
  rp.book({R"($A=1,\ B=)", F(B, 12, 0), R"(,\ C=)", F(C, 15, 0), R"(,\ \sqrt{B^2-4C}=)",
           F(sq, 15, 1), R"($\\[9pt])"});
  x = (sq - B) / 2;
  rp.result({" x=", basis::Ffit(x, 6, 1), "mm"});
  rp.book({"$x=", basis::Ffit(x, 6, 1), R"(mm$\\[9pt])"});
  if (x >= 0.8f * s.h) {
    rp.book(R"(求出的$x$过大(＞0.8h)，不真实！可能有误。\\[9pt])");
    rp.result({" 求出的x=", basis::Ffit(x, 7, 1), "mm,过大(>0.8h)，不真实！可能有误。"});
  }
  float esm1 = (0.8f * s.h - x) * kEcu / x - esm0;
  rp.result({" 据CECS242-2016公式(5.3.3-3),εsm1=(0.8h-x)εcu/x-εsm0=", F(esm1, 9, 7)});
  rp.book({R"($\epsilon_{sm1}=\frac{0.8h-x}{x}\epsilon_{cu}-\epsilon_{sm0}=\frac{0.8\times)",
           I(s.h, 4), "-", basis::Ffit(x, 7, 1), "}{", basis::Ffit(x, 7, 1), R"(}\times0.0033-)", F(esm0, 9, 7), "=",
           F(esm1, 9, 7), R"($\\[9pt])"});
  if (esm1 < 0) {
    rp.book(R"($\epsilon_{sm1}<0$,\ 取$\epsilon_{sm1}=0$\\[9pt])");
    esm1 = 0;
  }
  if (x > xb0) return held_at_bars_limit(rp, s, esm0, x);
  // The capacity with the mesh at the strain found; in a seismic design the
  // same expression divided by gamma_Ra.
  // The mesh's stress by plane sections (GB50010-2010 6.2.8-1 with the lag
  // eps_sm0), no tension beyond fmy and no compression.
  const float sm = static_cast<float>(basis::branches::plane_section_stress(x, s.h, 0.8, kEcu, s.Esm, s.fmy, 0.0, esm0));
  const float Mu = second_loading_moment(s, x, sm, g);
  book_second_loading_moment(rp, s.seismic, false);
  rp.book({s.seismic ? R"(\indent$=[)" : R"(\indent$=)", F(s.fy, 4, 0), R"(\times)",
           F(s.As, 7, 1), R"(\times()", I(s.h0, 4), "-", basis::Ffit(x, 7, 1), "/2)+", F(s.Esm, 9, 0),
           R"(\times)", F(esm1, 7, 4), R"(\times)", basis::Ffit(s.Asm, 7, 1), R"(\times()", I(s.h, 4), "-",
           basis::Ffit(x, 7, 1), R"(/2)$\\[9pt])"});
  rp.book({R"(\indent$+)", F(s.Esm, 9, 0), R"(\times)", F(esm1, 7, 4), R"(\times)",
           basis::Ffit(s.Asm1, 7, 1), R"(\times\frac{0.4\times()", I(s.h, 4), "-", basis::Ffit(x, 6, 1), ")}{",
           I(s.h, 4), R"(}\times\frac{(2.2\times)", I(s.h, 4), R"(-0.7\times)", basis::Ffit(x, 7, 1),
           R"()}{3}$\\[9pt])"});
  rp.book({R"(\indent$+)", F(s.fy, 4, 0), R"(\times)", F(s.Asp, 7, 1), R"(\times()", basis::Ffit(x, 7, 1),
           "/2-", I(s.ap, 3), ")", s.seismic ? line({"]/", F(s.gra, 7, 4)}) : std::string(),
           R"($\\[9pt])"});
  rp.book({R"(\indent$=)", F(Mu / 1e6, 12, 2), R"(kN\bullet m$\\[9pt])"});
  rp.result({" 二次受力计算,x=", basis::Ffit(x, 6, 1), "mm, Mu=", basis::Ffit(Mu / 1e6, 8, 2), "kN·m"});
  rp.result({" x≤ξb0×h0=", basis::Fline(s.xib, 5, 3, static_cast<float>(s.h0), xb0, 1), "×", I(s.h0, 4), "=", F(xb0, 6, 1), "mm, 钢筋屈服, 网筋应力Esm×εsm1=",
             basis::Ffit(sm, 6, 1), "MPa"});
  rp.book({R"($x\leq\xi_{b0}h_0=)", F(xb0, 6, 1), R"(mm$,\ 钢筋屈服,\ 网筋应力$E_{sm}\epsilon_{sm1}=)",
           basis::Ffit(sm, 6, 1), R"(MPa$\\[9pt])"});
  return line({"二次受力,x=", basis::Ffit(x, 6, 1), "mm>ξ'b×h(网筋未屈服), Mu=", basis::Ffit(Mu / 1e6, 8, 2), "kN·m"});
}

// Second loading, CECS242-2016 5.3.2 to 5.3.4; returns the summary.
std::string second_loading(Report& rp, const Hpfl& s) {
  // 1. Initial strains and the reduced balanced depth.
  rp.book(R"(据CECS242-2016公式(5.3.4-4)\\[9pt])");
  const float es0 = s.M0k * 1e6f / (0.87f * s.Es * s.As * s.h0);
  rp.book({R"($\epsilon_{s0}=\frac{M_{0k}}{0.87E_sA_sh_0}=\frac{)", basis::Ffit(s.M0k, 8, 2),
           R"(\times10^6}{0.87\times)", F(s.Es, 9, 0), R"(\times)", F(s.As, 7, 1), R"(\times)",
           I(s.h0, 4), "}=", F(es0, 9, 7), R"($\\[9pt])"});
  rp.result({" 据CECS242-2016公式(5.3.4-4),εs0=M/(0.87Es×As×h0)=", F(es0, 9, 7)});
  const float esm0 = (1.6f * s.h / s.h0 - 0.6f) * es0;
  rp.book({R"($\epsilon_{sm0}=(1.6\frac{h}{h_0}-0.6)\epsilon_{s0}=(1.6\times\frac{)", I(s.h, 4),
           "}{", I(s.h0, 4), R"(}-0.6)\times)", F(es0, 9, 7), "=", F(esm0, 9, 7), R"($\\[9pt])"});
  rp.result({" εsm0=(1.6h/h0-0.6)εs0=", F(esm0, 9, 7)});
  rp.book(R"(据CECS242-2016公式(5.3.4-2)\\[9pt])");
  // (the factors the balanced depth substitutes, stated first)
  rp.book({R"($\beta_1=0.8$,\ $\epsilon_{cu}=0.0033$,\ $E_{sm}=)", F(s.Esm, 9, 0), R"(N/mm^2$\\[9pt])"});
  rp.book(R"($\xi^,_b=\frac{\beta_1}{1+\frac{f_{my}}{\epsilon_{cu}E_{sm}}+\frac{\epsilon_{sm0}}{\epsilon_{cu}}}$)");
  const float xibp = basis::balanced_height(0.8f, s.fmy, s.Esm, kEcu, esm0);
  rp.book({R"($=\frac{0.8}{1+\frac{)", F(s.fmy, 4, 0), R"(}{0.0033\times)", F(s.Esm, 9, 0),
           R"(}+\frac{)", F(esm0, 9, 7), "}{0.0033}}=", F(xibp, 5, 3), R"($\\[9pt])"});
  rp.result({" 据CECS242-2016公式(5.3.4-2), ξ", kQ, "b=", F(xibp, 5, 3)});

  // 2. Depth of the compression zone (5.3.2-2).
  rp.book(R"(据CECS242-2016公式(5.3.2-2)\\[9pt])");
  rp.book(R"($x=\frac{f_yA_s+f_{my}A_{sm}+0.4f_{my1}A_{sm1}-f^,_yA^,_s})"
          R"({\alpha_1f_cb+2\alpha_1f_{mc}t_1+0.4f_{my1}A_{sm1}/h}$\\[9pt])");
  float x = (s.fy * s.As + s.fmy * s.Asm + 0.4f * s.fmy * s.Asm1 - s.fy * s.Asp) /
            (s.alpha1 * s.fc * s.b + 2 * s.alpha1 * s.fmc * s.t1 + 0.4f * s.fmy * s.Asm1 / s.h);
  rp.book({R"(\indent$=\frac{)", F(s.fy, 4, 0), R"(\times)", F(s.As, 7, 1), "+", F(s.fmy, 4, 0),
           R"(\times)", basis::Ffit(s.Asm, 7, 1), R"(+0.4\times)", F(s.fmy, 4, 0), R"(\times)",
           basis::Ffit(s.Asm1, 7, 1), "-", F(s.fy, 4, 0), R"(\times)", F(s.Asp, 7, 1), "}{",
           F(s.alpha1, 4, 2), R"(\times)", basis::Fstr(s.fc, 4, 1), R"(\times)", I(s.b, 4), R"(+2\times)",
           F(s.alpha1, 4, 2), R"(\times)", basis::Fstr(s.fmc, 4, 1), R"(\times)", I(s.t1, 4),
           R"(+0.4\times)", F(s.fmy, 4, 0), R"(\times)", basis::Ffit(s.Asm1, 7, 1), "/", I(s.h, 4),
           R"(}$\\[9pt])"});
  // A root below zero is no depth: the lines name the branch x < 2a' it
  // leads to (with compression bars).
  if (x < 0.0f && basis::branches::below_twice_cover(x, s.ap, s.Asp)) {
    rp.book({R"(\indent$x)", basis::flexure::twice_cover_bound_book(s.ap), R"($\\[9pt])"});
    rp.result({" 据CECS242-2016公式(5.3.3-2), x", basis::flexure::twice_cover_bound(s.ap)});
  } else {
    rp.book({R"(\indent$=)", basis::Ffit(x, 7, 1), R"(mm$\\[9pt])"});
    rp.result({" 据CECS242-2016公式(5.3.3-2), x=", basis::Ffit(x, 7, 1), "mm"});
  }
  const float g = s.seismic ? s.gra : 1.0f;
  const float xb0 = s.xib * s.h0;

  if (x <= xb0) {
    // 3. Within the balanced depth of the existing bars (5.3.3-1).
    rp.result({" x≤ξb0×h0=", basis::Fline(s.xib, 5, 3, static_cast<float>(s.h0), xb0, 1), "×", I(s.h0, 4), "=", F(xb0, 6, 1), "mm"});
    rp.book({R"($x\leq\xi_{b0}h_0=)", basis::Fline(s.xib, 5, 3, static_cast<float>(s.h0), xb0, 1), R"(\times)", I(s.h0, 4), "mm=",
             F(xb0, 6, 1), R"(mm$\\[9pt])"});
    const float xbp = xibp * s.h;
    if (x <= xbp) {
      rp.book({R"($x\leq\xi^,_bh=)", F(xibp, 5, 3), R"(\times)", I(s.h, 4), "mm=", F(xbp, 6, 1),
               R"(mm$\\[9pt])"});
      rp.result({" x≤ξ", kQ, "b×h=", F(xibp, 5, 3), "×", I(s.h, 4), "=", F(xbp, 6, 1), "mm"});
    } else {
      // Beyond xi'_b h the mesh does not yield while the bars do: the mesh's
      // stress from plane sections (the clause's own equations for it), never
      // the mesh at fmy with the zone held at xi'_b h.
      rp.book({R"($x>\xi^,_bh=)", F(xibp, 5, 3), R"(\times)", I(s.h, 4), "mm=", F(xbp, 6, 1),
               R"(mm$,\ 网筋未达屈服，其应力按平截面假定\\[9pt])"});
      rp.result({" x>ξ", kQ, "b×h=", F(xibp, 5, 3), "×", I(s.h, 4), "=", F(xbp, 6, 1), "mm, 网筋未达屈服，其应力按平截面假定"});
      return mesh_elastic(rp, s, esm0);
    }
    const std::string open = s.seismic ? R"(\indent$=[)" : R"(\indent$=)";
    const std::string over = s.seismic ? line({"/", F(s.gra, 7, 4)}) : std::string();
    float Mu = 0;
    if (!basis::branches::below_twice_cover(x, s.ap, s.Asp)) {
      Mu = second_loading_moment(s, x, s.fmy, g);
      rp.book(R"(据CECS242-2016公式(5.3.3-1)\\[9pt])");
      book_second_loading_moment(rp, s.seismic, true);
      rp.book({open, F(s.fy, 4, 0), R"(\times)", F(s.As, 7, 1), R"(\times()", I(s.h0, 4), "-",
               basis::Ffit(x, 7, 1), "/2)+", F(s.fmy, 4, 0), R"(\times)", basis::Ffit(s.Asm, 7, 1), R"(\times()",
               I(s.h, 4), "-", basis::Ffit(x, 7, 1), "/2)", s.seismic ? "]" : "", over, R"($\\[9pt])"});
      rp.book({s.seismic ? R"(\indent$+[)" : R"(\indent$+)", F(s.fmy, 4, 0), R"(\times)",
               basis::Ffit(s.Asm1, 7, 1), R"(\times\frac{0.4\times()", I(s.h, 4), "-", basis::Ffit(x, 6, 1), ")}{",
               I(s.h, 4), R"(}\frac{(2.2\times)", I(s.h, 4), R"(-0.7\times)", basis::Ffit(x, 7, 1),
               R"()}{3}$\\[9pt])"});
      rp.book({R"(\indent$+)", F(s.fy, 4, 0), R"(\times)", F(s.Asp, 7, 1), R"(\times()",
               basis::Ffit(x, 7, 1), "/2-", I(s.ap, 3), ")", s.seismic ? "]" : "", over, "=",
               basis::Ffit(Mu / 1e6, s.seismic ? 12 : 7, 2), R"(kN\bullet m$\\[9pt])"});
    } else {
      // x < 2a' (GB50010-2010 6.2.14): moments about the compression bars,
      // the side mesh with the zone at 2a' (force 0.4 fmy Asm1 (h - 2a')/h
      // at (2.2h + 1.6a')/3).
      Mu = static_cast<float>(basis::branches::moment_about_compression_bars(
               {{static_cast<double>(s.fy) * s.As, static_cast<double>(s.h0)},
                {static_cast<double>(s.fmy) * s.Asm, static_cast<double>(s.h)},
                {0.4 * s.fmy * s.Asm1 * (s.h - 2.0 * s.ap) / s.h, (2.2 * s.h + 1.6 * s.ap) / 3.0}},
               s.ap)) /
           g;
      basis::flexure::write_below_twice_cover(rp, x, s.ap);
      if (s.seismic) {
        rp.book(R"($M_u=[f_yA_s(h_0-a^,)+f_{my}A_{sm}(h-a^,)]/\gamma_{Ra}$\\[9pt])");
        rp.book(R"(\indent$+[f_{my1}A_{sm1}\frac{0.4(h-2a^,)}{h}\frac{(2.2h-1.4a^,)}{3}$)");
        rp.book(R"($]/\gamma_{Ra}$\\[9pt])");
      } else {
        rp.book(R"($M_u=f_yA_s(h_0-a^,)+f_{my}A_{sm}(h-a^,)$)");
        rp.book(R"($+f_{my1}A_{sm1}\frac{0.4(h-2a^,)}{h}\frac{(2.2h-1.4a^,)}{3}$\\[9pt])");
      }
      rp.book({open, F(s.fy, 4, 0), R"(\times)", F(s.As, 7, 1), R"(\times()", I(s.h0, 4), "-",
               I(s.ap, 3), ")+", F(s.fmy, 4, 0), R"(\times)", basis::Ffit(s.Asm, 7, 1), R"(\times()",
               I(s.h, 4), "-", I(s.ap, 3), ")", s.seismic ? "]" : "", over, R"($\\[9pt])"});
      rp.book({s.seismic ? R"(\indent$+[)" : R"(\indent$+)", F(s.fmy, 4, 0), R"(\times)",
               basis::Ffit(s.Asm1, 7, 1), R"(\times\frac{0.4\times()", I(s.h, 4), "-", basis::Ifit(2 * s.ap, 3),
               ")}{", I(s.h, 4), R"(}\frac{(2.2\times)", I(s.h, 4), R"(-1.4\times)", I(s.ap, 3),
               ")}{3}", s.seismic ? "]" : "", over, "=",
               basis::Ffit(Mu / 1e6, s.seismic ? 12 : 7, 2), R"(kN\bullet m$\\[9pt])"});
    }
    rp.result({" 据CECS242-2016公式(5.3.2-1), Mu=", basis::Ffit(Mu / 1e6, 7, 2), "kN·m"});
    if (x < 0.0f) {  // a root below zero is no depth: the lines name the branch
      rp.result({" 二次受力计算,", below_two_a(s), "mm, Mu=", basis::Ffit(Mu / 1e6, 8, 2), "kN·m"});
      return line({"二次受力,", below_two_a(s), "mm, Mu=", basis::Ffit(Mu / 1e6, 8, 2), "kN·m"});
    }
    rp.result({" 二次受力计算,x=", basis::Ffit(x, 6, 1), "mm, Mu=", basis::Ffit(Mu / 1e6, 8, 2), "kN·m"});
    if (basis::branches::below_twice_cover(x, s.ap, s.Asp))
      return line({"二次受力,", basis::flexure::below_twice_cover_brief(x, s.ap), ", Mu=", basis::Ffit(Mu / 1e6, 8, 2), "kN·m"});
    return line({"二次受力,x=", basis::Ffit(x, 6, 1), "mm, Mu=", basis::Ffit(Mu / 1e6, 8, 2), "kN·m"});
  }

  // 4. Beyond the balanced depth of the existing bars: x from the quadratic
  // of 5.3.3-2 and 5.3.3-3 with the mesh strain eps_sm1 (soffit and sides).
  rp.result({" x＞ξb0×h0=", basis::Fline(s.xib, 5, 3, static_cast<float>(s.h0), xb0, 1), "×", I(s.h0, 4), "=", F(xb0, 6, 1), "mm"});
  rp.book({R"($x>\xi_{b0}h_0=)", basis::Fline(s.xib, 5, 3, static_cast<float>(s.h0), xb0, 1), R"(\times)", I(s.h0, 4), "mm=", F(xb0, 6, 1),
           R"(mm$\\[9pt])"});
  return mesh_elastic(rp, s, esm0);
}


}  // namespace

void QOVB80C(Report& rp, const int& CODE, const std::string& NAME, const MortarBeamInput& in) {
  const int b = in.IB, h = in.IH, bf = in.IBF, hf = in.IHF, a = in.IA, ap = in.IAB;
  const int h0 = h - a;
  const int IDG = static_cast<int>(in.DG + 0.1f);
  const float As = in.AS, Asp = in.ASB, M0k = in.XMK;
  const bool seismic = in.KDZ == 1;
  const bool older = seismic && (in.LABC == 1 || in.LABC == 2);

  // 1. Book head and the section figure.
  int year = 0, month = 0, day = 0;
  WinDate(year, month, day);
  book::TEXHEAD2(rp, year, month, day, CODE, book::Standards::Mortar, NAME,
                 "水泥复合砂浆钢筋网加固(HPFL)梁正截面承载力复核");
  int scratch = 0;
  book::TEXFIGPC(rp, 801, b, h, bf, hf, 0, scratch, h, Asp, 0.0f);
  rp.result(" HPFL梁正截面加固复核");

  // 2. Input.
  rp.book(R"(四、输入信息\\)");
  rp.book(R"(1、原构件信息\\)");
  rp.book(R"(\begin{tabbing})");
  rp.book({R"(\hspace{4em}\=\ 截面宽度：\ $b=)", I(b, 4), R"(mm$\\)"});
  rp.book({R"(\>截面高度：\ $h=)", I(h, 4), R"(mm$\\)"});
  rp.book({R"(\>受拉钢筋合力点至截面近边距离：\ $a=)", I(a, 3), R"(mm$\\)"});
  if (Asp > 0.01f) rp.book({R"(\>受压钢筋合力点至截面近边距离：\ $a^,=)", I(ap, 3), R"(mm$\\)"});
  rp.book({R"(\>混凝土强度等级：\ C)", I(in.ICS, 2), R"(\\)"});
  rp.book(grade_line(R"(\>钢筋强度等级：  \ )", in.IS0));
  rp.book({R"(\>受拉钢筋截面积：\ $A_s=)", F(As, 7, 1), R"(mm^2$\\)"});
  rp.book({R"(\>受压钢筋截面积：\ $A^,_s=)", F(Asp, 7, 1), R"(mm^2$\\)"});
  rp.book(R"(\end{tabbing})");
  rp.book(R"(2、加固信息\\)");
  rp.book(R"(\begin{tabbing})");
  rp.book({R"(\hspace{4em}\=\ 钢筋网片强度等级：  \ )", basis::bar_grade_name(in.ISS), R"(\\)"});
  rp.book({R"(\>钢筋网片的钢筋直径：  \ $d=)", diameter_text(IDG), R"(mm$\\)"});
  rp.book({R"(\>钢筋网片的钢筋间距（梁底）：  \ )", I(in.JS, 3), R"(mm\\)"});
  rp.book({R"(\>钢筋网片的钢筋间距（梁侧）：  \ )", I(in.KS, 3), R"(mm\\)"});
  rp.book({R"(\>聚合物砂浆强度等级：  \ M)", I(in.MC, 2), R"(\\)"});
  rp.book({R"(\>聚合物砂浆厚度：  \ t=)", I(in.MH, 3), R"(mm\\)"});
  rp.book(R"(\end{tabbing})");
  rp.book(R"(3、荷载和地震设防信息\\)");
  rp.book(R"(\begin{tabbing})");
  rp.book({R"(\hspace{4em}\=\ 加固前原作用弯矩标准值$M_{0k}=)", basis::Ffit(M0k, 7, 2),
           R"(kN\bullet m$\\)"});
  float gra = 1.0f;
  if (seismic) {
    gra = basis::gamma_ra_flexure(in.LABC == 1);
    rp.book({R"(\>抗震设计: )", building(in.LABC), R"(,\ $\gamma_{Ra}=)", F(gra, 6, 4),
             R"($\\)"});
  } else {
    rp.book(R"(\>非抗震设计\\)");
    rp.result(" 非抗震设计");
  }
  rp.book(R"(\end{tabbing})");
  rp.result({" b=", I(b, 4), "mm, h=", I(h, 5), "mm, a=", I(a, 3), "mm, a", kQ, "=", I(ap, 3),
             "mm, As=", F(As, 8, 1), "mm^2, A", kQ, "s=", F(Asp, 8, 1), "mm^2"});
  if (h0 <= 0) {
    stop(rp, "错误！a=" + std::to_string(a) + "mm不小于h=" + std::to_string(h) + "mm，无法计算！");
    return;
  }
  if (in.JS <= 0 || in.KS <= 0) {
    stop(rp, "错误！钢筋网片的钢筋间距应大于0，无法计算！");
    return;
  }

  // 3. Design values.
  const float fcu = static_cast<float>(in.ICS);
  const float fc = older ? basis::GETFCMA(rp, fcu) : basis::GETFC(rp, fcu);
  const float fy = basis::GETFY(in.IS0), Es = basis::GETES(in.IS0);
  const float fmy = basis::GETFY(in.ISS), Esm = basis::GETES(in.ISS);
  const float fmc = basis::GETFC(rp, static_cast<float>(in.MC));
  const float xib = basis::CKMAX(fcu, in.IS0);
  const float a1 = basis::alpha_1(in.ICS);
  rp.book(R"(五、计算系数\\)");
  rp.book({R"(\hspace{2em}1、原钢筋抗拉、抗压强度$f_y=)", F(fy, 4, 0), R"(N/mm^2$,\ $f^,_y=)", F(fy, 4, 0),
           R"(N/mm^2$\\)"});
  rp.book({R"(\hspace{3.5em}钢筋网片的钢筋抗拉强度$f_{my}=)", F(fmy, 4, 0), R"(N/mm^2$,\ $f_{my1}=)", F(fmy, 4, 0),
           R"(N/mm^2$\\)"});
  rp.book({R"(\hspace{3.5em}钢筋弹性模量$E_s=)", F(Es, 9, 0), R"(N/mm^2$\\)"});
  rp.book({older ? R"(\hspace{2em}2、原混凝土抗压强度$f_{c}=f_{cm}=)"
                 : R"(\hspace{2em}2、原混凝土抗压强度$f_{c}=)",
           basis::Fstr(fc, 4, 1), R"(N/mm^2$\\)"});
  rp.book({R"(\hspace{3.5em}聚合物砂浆抗压强度$f_{mc}=)", basis::Fstr(fmc, 4, 1), R"(N/mm^2$\\)"});
  rp.book({R"(\hspace{2em}3、加固后截面有效高度$h_{m0}=h=)", I(h, 5), R"(mm$\\)"});
  rp.book({R"(\hspace{3.5em}梁侧砂浆层厚度$t_1=t=)", I(in.MH, 3), R"(mm$\\)"});
  state_existing_beam(rp, fy, fc, a1, xib, h0, ap);
  rp.result({" Fmy=", F(fmy, 4, 0), "N/mm^2"});
  rp.book(R"(六、计算\\)");
  rp.book(R"(1、确定原梁承载力\\[9pt])");

  // 4. The existing beam; the loading tests use the static Mu0. (Its zone x0
  // and, in the result file, its capacity Mu0 under the existing beam's
  // names: Mu is the strengthened beam's; the compression bars' cover a'_s
  // under this book's name a', as the coefficients state it.)
  static const basis::SymbolNames kExistingBeam = [] {
    basis::SymbolNames names{kExistingDepth.book, {{"x", "x0"}, {"0.5x", "0.5x0"}, {"Mu", "Mu0"}}};
    names.book.push_back({"a^,_s", "a^,"});
    return names;
  }();
  int web = 0, over = 0, gb50608 = 0;
  float x0 = 0, Mu0 = 0;
  if (older) {
    // The appraisal's kernel returns the seismic capacity Mu0E = Mu0/gamma_Ra
    // (GB50023-2009 appendix E); the precondition M0k <= Mu0, the share
    // M0k/Mu0 and the mesh limit 0.4 Mu0/(fmy h0) (CECS242-2016 5.2.2) take
    // the beam's own capacity Mu0, as the book states it.
    float Mu0E = 0;
    basis::NamedReport existing(rp, basis::BarNames::plain, &kExistingBeam);
    basis::BMMU0AB(existing, in.LABC, a, ap, b, h, bf, hf, in.ICS, in.IS0, over, As, Asp, x0, Mu0E);
    Mu0 = Mu0E * gra;
    rp.result({" 原梁抗震受弯承载力 Mu0E=Mu0/γRa=Mu0/", F(gra, 6, 4), "=", basis::Ffit(Mu0E / 1e6, 8, 2),
               "kN·m"});
  } else {
    basis::NamedReport existing(rp, basis::BarNames::plain, &kExistingBeam);
    basis::BMMU0(existing, false, a, ap, b, h, bf, 0, static_cast<float>(hf), in.ICS, in.IS0, web,
                 over, gb50608, As, Asp, fc, x0, Mu0);
    if (seismic) {
      const float Mu0E = Mu0 / 0.75f;
      rp.book({R"(原梁抗震受弯承载力$M_{u0E}=M_{u0}/\gamma_{Ra}=)", basis::Ffit(Mu0 / 1e6, 8, 2), "/0.75=",
               basis::Ffit(Mu0E / 1e6, 8, 2), R"(kN\bullet m$\\[9pt])"});
      rp.result(" γRa=0.75");
      rp.result({" 原梁抗震受弯承载力 Mu0E=Mu0/γRa=", basis::Ffit(Mu0 / 1e6, 8, 2), "/0.75=",
                 basis::Ffit(Mu0E / 1e6, 8, 2), "kN·m"});
    }
  }

  // 5. Preconditions. A capacity of 0 or below (a' beyond h0) leaves
  // nothing to compare the moment with.
  if (!(Mu0 > 0)) {
    stop(rp, "原梁受弯承载力Mu0不大于0，无法复核！");
    return;
  }
  if (M0k * 1e6f > Mu0) {
    rp.book({R"(加固前原作用弯矩标准值:\ $M_{0k}=)", basis::Ffit(M0k, 7, 2),
             R"(kN\bullet m$不得大于梁原有承载力$M_{u0}=)", basis::Ffit(Mu0 / 1e6, 7, 2),
             R"(kN\bullet m$\\[9pt])"});
    rp.result({" 加固前原作用弯矩标准值: M0=", basis::Ffit(M0k, 7, 2), "kN·m不得大于梁原有承载力Mu0=",
               basis::Ffit(Mu0 / 1e6, 7, 2), "kN·m"});
    finish(rp, line({"M0k=", basis::Ffit(M0k, 7, 2), "kN·m不得大于Mu0=", basis::Ffit(Mu0 / 1e6, 7, 2), "kN·m！"}));
    return;
  }
  if (over >= 1) {
    rp.book(R"(原梁已经是超筋梁，仅梁底加强不能提高梁的受弯承载力\\[9pt])");
    rp.result(" 原梁已经是超筋梁，仅梁底加强不能提高梁的受弯承载力");
    finish(rp, "原梁已经是超筋梁，仅梁底加强不能提高梁的受弯承载力");
    return;
  }
  rp.book(R"(2、确定加固后梁的承载力\\[9pt])");
  const float ratio = 100.0f * M0k / (Mu0 / 1e6f);
  rp.book({R"($\frac{M_0}{M_{u0}}=\frac{)", F(M0k, 9, 2), R"(\times10^6}{)", F(Mu0 / 1e6, 17, 2),
           R"(\times10^6}=)", F(ratio, 6, 2), R"(\%$\\[9pt])"});
  rp.result({" M0/Mu0=", F(M0k, 9, 2), "×10^6/(", F(Mu0 / 1e6, 15, 2), "×10^6)=",
             F(ratio, 6, 2), "%"});

  // 6. Mesh areas.
  const float Abar = basis::FASGJ(rp, IDG);
  rp.book({R"(钢筋网片单根钢筋截面积$A_{s1}=)", F(Abar, 8, 2), R"(mm^2$\\[9pt])"});
  const float Asm = (static_cast<float>(b) / in.JS + 1) * Abar;
  rp.result({" Asm=(", I(b, 4), "/", I(in.JS, 3), "+1)×", F(Abar, 8, 2), "=", basis::Ffit(Asm, 7, 1),
             "mm^2"});
  rp.book({R"($A_{sm}=(\frac{)", I(b, 4), "}{", I(in.JS, 3), R"(}+1)\times)", F(Abar, 8, 2), "=",
           basis::Ffit(Asm, 7, 1), R"(mm^2$\\[9pt])"});
  const float Asm_max = 0.4f * Mu0 / (fmy * h0);
  rp.result({" Asm,max=(0.4×Mu0)/(Fmy×h0)=(0.4×", F(Mu0 / 1e6, 12, 2), "×10^6)/(",
             F(fmy, 5, 0), "×", I(h0, 4), ")=", basis::Ffit(Asm_max, 7, 1), "mm^2"});
  rp.book({R"($A_{sm,max}=\frac{0.4M_{u0}}{f_{my}{h_0}}=\frac{0.4\times)", F(Mu0 / 1e6, 12, 2),
           R"(\times10^6}{)", F(fmy, 5, 0), R"(\times)", I(h0, 4), "}=", basis::Ffit(Asm_max, 7, 1),
           R"(mm^2$\\[9pt])"});
  if (Asm > Asm_max) {
    rp.book(R"($A_{sm}>A_{sm,max}$,\ 不满足CECS242-2016式(5.2.2-8)要求。\\[9pt])");
    rp.result(" Asm＞Asm,max,不满足CECS242-2016式(5.2.2-8)");
    finish(rp, "Asm＞Asm,max,不满足CECS242式(5.2.2-8)");
    return;
  }
  rp.result(" Asm≤Asm,max, 满足CECS242-2016式(5.2.2-8)要求。");
  rp.book(R"($A_{sm}\leq A_{sm,max}$,\ 满足CECS242-2016式(5.2.2-8)要求。\\[9pt])");
  // The side mesh counts whole bars: n1 = h div s1 a face, both faces.
  const int n1 = h / in.KS;
  const float Asm1 = static_cast<float>(n1) * 2 * Abar;
  rp.book({R"(侧面网筋每侧根数$n_1=\lfloor\frac{h}{s_1}\rfloor=\lfloor\frac{)", I(h, 4), "}{", I(in.KS, 3),
           R"(}\rfloor=)", basis::Ifit(n1, 3), R"($,\ $A_{sm1}=2n_1A_{s1}=2\times)", basis::Ifit(n1, 3), R"(\times)",
           F(Abar, 9, 2), "=", basis::Ffit(Asm1, 7, 1), R"(mm^2$\\[9pt])"});
  rp.result({" Asm=", basis::Ffit(Asm, 7, 1), "mm^2, Asm1=", basis::Ffit(Asm1, 7, 1), "mm^2"});

  // 7. The capacity, by the share of Mu0 that acts before strengthening.
  const Hpfl s{.b = b, .h = h, .h0 = h0, .a = a, .ap = ap, .t1 = in.MH, .seismic = seismic,
               .gra = gra, .fy = fy, .Es = Es, .fmy = fmy, .Esm = Esm, .fmc = fmc, .fc = fc,
               .alpha1 = a1, .xib = xib, .As = As, .Asp = Asp, .Asm = Asm, .Asm1 = Asm1,
               .M0k = M0k};
  const bool first = M0k / (Mu0 / 1e6f) < 0.2f;
  finish(rp, first ? first_loading(rp, s) : second_loading(rp, s));
}

}  // namespace qov::wire_mortar
