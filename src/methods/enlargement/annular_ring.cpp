#include "methods/enlargement/annular_ring.h"

#include <algorithm>
#include <cmath>

#include "basis/bars.h"
#include "basis/cpjfh.h"
#include "basis/kernel_lines.h"
#include "basis/materials.h"
#include "basis/output_limits.h"
#include "basis/perpendicular_axial.h"
#include "basis/second_order.h"
#include "methods/enlargement/side_enlarged_column.h"

namespace qov::enlargement {

using basis::lines::F;
using basis::lines::I;

namespace {

// Bars chosen around the ring: diameters (mm) and one-bar areas (mm2).
const int kDiameters[11] = {12, 14, 16, 18, 20, 22, 25, 28, 32, 36, 40};
const float kAreas[11] = {113.1f, 153.9f, 201.1f, 254.5f, 314.2f, 380.1f,
                          490.9f, 615.3f, 804.3f, 1017.9f, 1256.1f};

// The steps that the search for alpha takes at most.
constexpr int kSearchSteps = 10;

// pi as the lines of the annular relations print it and work it (GETRN1 and
// s1): 3.1416, so that "3.1416x alpha" gives the pi alpha printed after it.
constexpr double kPi = 3.1416;

// A denominator of the annular relations that is exactly zero (alpha and e
// where the moment relation does not depend on s1) is taken as a tiny one of
// the same side, so that the relation stays finite.
float nonzero(float d) { return d != 0.0f ? d : 1.0e-6f; }

// The angles of the annular relations (GB50010-2010 E.0.3) at alpha as its
// lines print it, to four places (a4, and `alpha` that value as a float),
// and pi alpha (rad, kPi x a4), sin(pi alpha), sin(1.5 pi alpha) and their
// sum worked from it: each line's numbers give the next (alpha 0.49375
// printed 0.4938 and worked with in full printed pi alpha 1.5512 where
// 3.1416 x 0.4938 = 1.5513).
struct RingAngles {
  double a4;
  float alpha, pa, s, s15, S;
};
RingAngles ring_angles(float alpha) {
  RingAngles g{};
  g.a4 = basis::printed(alpha, 4);
  g.alpha = static_cast<float>(g.a4);
  g.pa = static_cast<float>(kPi * g.a4);
  g.s = std::sin(g.pa);
  g.s15 = std::sin(1.5f * g.pa);
  g.S = g.s + g.s15;
  return g;
}

}  // namespace

std::string RCPDELTA(Report& rp, const int& a, const float& A, const int& /*D1*/, const int& D,
                     const float& /*lci*/, const float& fc, const float& lc, const float& i,
                     const float& N, const float& Mn, const float& Mm, float& eta_ns, float& Cm,
                     float& CmNs, float load_factor) {
  const int h0 = D - a;
  const float fD = static_cast<float>(D);
  // Mm = 0 is taken as equal end moments.
  const float r = Mm != 0.0f ? Mn / Mm : 1.0f;
  const float L = 34.0f - 12.0f * r;
  const float lci = lc / i;
  // (the test of basis::own_deflection_test, the ring's axial ratio taken
  // over 0.9 fc A; a share of gamma_RE N that of the own share, gamma_RE N
  // over 0.9 gamma_RE fc A)
  const basis::OwnDeflectionTest test = basis::own_deflection_test(r, 1000.0f * N, 0.9f * fc, A, lc, i, load_factor);
  const float n = test.axial;
  const bool scaled = load_factor != 1.0f;
  // (the ring's concrete and area under their names, f_{c2} and A_2)
  const char* ratio_tex = scaled ? R"(\gamma_{RE}N/(0.9\gamma_{RE}f_{c2}A_2))" : "N/(0.9f_{c2}A_2)";
  // Values beyond their columns (an axial ratio of 10 on a thin ring, an e0
  // of 10 km, an eta_ns of 10): a ring this method does not treat.
  if (!basis::lines::prints(n, 5, 3)) return basis::lines::stop_beyond(rp, "圆环轴压比N/(0.9fcA)");
  rp.book({"$34-12M_n/M_m=", F(L, 6, 1),
           lci > L ? R"($,\ 所以$l_c/i>34-12M_n/M_m$\\[9pt])" : R"($,\ 所以$l_c/i\leq34-12M_n/M_m$\\[9pt])"});
  rp.book({"$M_n/M_m=", F(Mn, 8, 2), "/", basis::Ffit(Mm, 7, 2), "=", F(r, 6, 3), R"($\\[9pt])"});
  rp.book({scaled ? R"($\gamma_{RE}N/(0.9\gamma_{RE}f_{c2}A_2)=)" : "$N/(0.9f_{c2}A_2)=", F(1000.0f * N, 9, 0), R"(/(0.9\times)", scaled ? Fw(load_factor, 6, 4) + R"(\times)" : "",
           basis::Fstr(fc, 4, 1), R"(\times)", F(A, 9, 0), ")=", F(n, 5, 3), R"($\\[9pt])"});
  // (the seismic run that counts the own deflection by this ratio alone,
  // where a static one at gamma_RE N would not, says why in the result file)
  if (scaled && test.axial_over)
    rp.result({" 圆环轴压比n=γRE·N/(0.9γRE×Fc×A)=", F(1000.0f * N, 9, 0), "/(0.9×", Fw(load_factor, 6, 4), "×",
               basis::Fstr(fc, 4, 1), "×", F(A, 9, 0), ")=", F(n, 5, 3), ">0.9, 考虑自身挠曲二阶效应"});
  if (!test.counts) {
    rp.book({R"($M_n/M_m\leq 0.9,\ )", ratio_tex, R"(\leq 0.9,\ l_c/i\leq34-12M_n/M_m$,\ 不必考虑挠曲二阶效应\\[9pt])"});
    eta_ns = 1.0f, CmNs = 1.0f;
    return "";
  }

  // The moment is in kN*m, and says so.
  rp.result({" 作用弯矩Mm=", F(Mm, 12, 1), " kN·m; 长细比lc/i=", F(lci, 5, 1)});
  const float e0 = 1000.0f * Mm / N;
  if (!basis::lines::prints(e0, 9, 1)) return basis::lines::stop_beyond(rp, "偏心距e0=M/N");
  // (N to the places the quotient needs: a small force, 0.976 kN, is no "1.0")
  const std::string n_text = basis::Fline(N, 9, 1, e0 / N, e0, 1);
  rp.result({" e0=Mm/N=", F(1000.0f * Mm, 15, 1), "/", n_text, "=", F(e0, 9, 1), "mm"});
  rp.book({"$e_0=M_m/N=", F(1000.0f * Mm, 15, 1), "/", n_text, "=", F(e0, 9, 1), R"(mm$\\[9pt])"});
  const float ea = basis::additional_eccentricity(fD);
  rp.book({R"($e_a=max[D_2/30,\ 20]=)", F(ea, 10, 1), R"(mm$\\[9pt])"});
  rp.result({" ea=max[D2/30, 20]=", F(ea, 10, 1), "mm"});
  rp.book({r <= 0.9f ? R"($M_n/M_m\leq0.9,\ )" : R"($M_n/M_m>0.9,\ )", ratio_tex,
           n <= 0.9f ? R"(\leq0.9$,\ 需考虑二阶效应\\[9pt])" : R"(>0.9$,\ 需考虑二阶效应\\[9pt])"});

  // 6.2.4 (basis::second_order): Cm = 0.7 + 0.3 Mn/Mm, not below 0.7;
  // zeta_c = 0.5 fc A / N, at most 1; eta_ns; M = Cm eta_ns Mm, not below Mm.
  const basis::SecondOrder so = basis::second_order(
      {.h = fD, .h0 = static_cast<float>(h0), .i = i, .A = A},
      {.N = 1000.0f * N, .e0 = e0, .ratio = r, .fc = fc, .lc = lc, .counts = 1,
       .order = basis::EtaProduct::DepthFirst});
  Cm = so.Cm;
  rp.book({"$C_m=0.7+0.3M_n/M_m=", F(so.Cm_found, 5, 2), R"($\\[9pt])"});
  rp.result({" Cm=0.7+0.3Mn/Mm=", F(so.Cm_found, 5, 2), so.Cm_found < 0.7f ? ", 取Cm=0.7" : so.Cm_found > 1.0f ? ", 取Cm=1" : ""});
  if (so.Cm_found < 0.7f) rp.book(R"($C_m<0.7$,\ 取$C_m=0.7$\\[9pt])");
  if (so.Cm_found > 1.0f) rp.book(R"($C_m>1$,\ 取$C_m=1$\\[9pt])");
  float zeta = so.zeta_found;
  const basis::OwnDeflection& own = so.own;
  const std::string zeta_line = "$\\zeta_c=0.5f_{c2}A_2/N=0.5\\times" + basis::Fstr(fc, 4, 1) + "\\times" +
                                F(A, 12, 0) + "/" + F(1000.0f * N, 9, 0) + "=" + basis::Ffit(zeta, 7, 3) + "$";
  if (zeta > 1.0f) {
    rp.book({zeta_line, R"($>1.0$,\ 取$\zeta_c=1.0$\\[9pt])"});
    zeta = own.zeta;
  } else {
    rp.book({zeta_line, R"(\\[9pt])"});
  }
  rp.result({" [lc/i]=34-12Mn/Mm=", F(L, 5, 1), "; ζc=", F(zeta, 5, 3)});

  // 6.2.4-3.
  eta_ns = own.eta_ns;
  if (!basis::lines::prints(eta_ns, 5, 3))
    return basis::lines::stop_beyond(rp, "偏心距增大系数ηns", R"(偏心距增大系数$\eta_{ns}$)");
  // (the depths the factor substitutes, stated first)
  rp.book({"$h=D_2=", I(D, 4), R"(mm,\ h_0=h-a=)", I(h0, 4), R"(mm$\\[9pt])"});
  rp.book(R"($\eta_{ns}=1+\frac{1}{1300(M_m/N+e_a)/h_0})"
          R"((\frac{l_c}{h})^2\zeta_c$\\[9pt])");
  rp.book({R"(\indent$=1+\frac{1}{1300\times()", F(e0, 9, 1), "+", F(ea, 6, 1), ")/", I(h0, 4),
           R"(}\times(\frac{)", F(lc, 6, 0), "}{", I(D, 4), R"(})^2\times)", F(zeta, 6, 3), "=",
           F(eta_ns, 5, 3), R"($\\[9pt])"});
  rp.result(" ηns=1+h0/[1300×(e0+ea)]×ζc×(lc/h)^2");
  rp.result({" ηns=1+", F(static_cast<float>(h0), 5, 0), "/[1300×(", basis::Ffit(e0, 7, 1), "+", F(ea, 6, 2), ")]×",
             F(zeta, 6, 3), "×(", F(lc, 6, 0), "/", I(D, 4), ")^2=", F(eta_ns, 7, 3)});

  // 6.2.4-1: M = Cm eta_ns Mm, not below Mm.
  const float J = so.factor;
  CmNs = so.taken;
  if (J <= 1.0f) {
    rp.book({"$C_m\\eta_{ns}=", F(J, 6, 3), R"(\leq1.0$,\ 取$C_m\eta_{ns}=1.0,\ M=M_m$\\[9pt])"});
  } else {
    rp.book({"$C_m\\eta_{ns}=", F(J, 6, 3), R"(,\ M=C_m\eta_{ns}M_m=)", F(J * Mm, 12, 2),
             R"(kN\bullet m$\\[9pt])"});
  }
  return "";
}

float GETRN1(Report& rp, const float& alpha, const float& e, const float& kappa) {
  // (the angles at alpha as printed, ring_angles, and 2.5 alpha - 1 of it)
  const RingAngles g = ring_angles(alpha);
  const double a4 = g.a4;
  const float pa = g.pa, s = g.s, s15 = g.s15, S = g.S, fa = g.alpha;
  const float t = static_cast<float>(2.5 * a4 - 1.0);
  // n1 is worked from its numbers as printed, to four places: near alpha =
  // 0.4 its denominator is a small difference, which the numbers to three
  // places no longer give (-0.010 for -0.0103, n1 off by 2 %).
  const double k4 = basis::printed(kappa, 4), s4 = basis::printed(s, 4), t4 = basis::printed(t, 4);
  const double S4 = basis::printed(S, 4), e4 = basis::printed(e, 4);
  const float n1 = static_cast<float>((k4 * s4 * t4 - a4 * S4) / nonzero(static_cast<float>(kPi * t4 * e4 - S4)));
  rp.book({R"(试算,\ $\alpha=)", basis::angle_text(fa, kPi, s, 7, 4), R"(,\ \pi \alpha=)", basis::angle_text(pa, 1.0f, s, 7, 4),
           R"(,\ 1.5\pi \alpha=)", basis::angle_text(1.5f * pa, 1.0f, s15, 7, 4), R"(,\ (2.5\alpha-1)=)", F(t, 7, 4),
           R"($\\[9pt])"});
  rp.book({R"($sin\pi \alpha=)", basis::sine_text(s), R"(,\ sin(1.5\pi \alpha)=)", basis::sine_text(s15),
           R"(,\ sin\pi \alpha+sin(1.5\pi \alpha)=)", F(S, 7, 4), R"($\\[9pt])"});
  rp.book({R"($n_1=\frac{\kappa sin\pi \alpha(2.5\alpha-1)-\alpha(sin\pi \alpha+sin(1.5\pi \alpha))})"
           R"({\pi (2.5\alpha-1)e_i/r_s-(sin\pi \alpha+sin(1.5\pi \alpha))}=\frac{)",
           F(kappa, 6, 4), R"(\times)", F(s, 7, 4), R"(\times()", F(t, 7, 4), ")-", F(fa, 7, 4), R"(\times()", F(S, 7, 4),
           R"()}{3.1416\times()", F(t, 7, 4), R"()\times)", basis::Ffit(e, 7, 4), "-(", F(S, 7, 4), ")}=",
           basis::Ffit(n1, 7, 4), R"($\\[9pt])"});
  return n1;
}

namespace {

// The decimals s1 is printed to: four, as the numbers of its formula are,
// or the more the bar area As2 = s1 fc A / fy, printed to 0.1 mm2, needs
// (places_in_line: a unit of s1 moves As2 by fc A / fy, some 10^4 mm2). A
// share below nought is worked into no area (ring_bars).
int share_places(const Ring& r, float s1) {
  if (s1 < 0.0f) return 4;
  const double per_unit = static_cast<double>(r.fc) * r.A / r.fy;
  return basis::places_in_line(s1, per_unit, s1 * per_unit, 1, 4);
}
std::string share_text(const Ring& r, float s1) { return basis::Fplaces(s1, 7, 4, share_places(r, s1)); }

// Whether s1 prints in the F7.4 of its lines (-9.9999 to 99.9999), as its
// lines print it: beyond, no ring of this section carries the load (a bar
// force a hundred times the concrete's; a denominator near nought in the
// moment relation).
bool share_prints(float s1) { return basis::lines::prints(s1, 7, 4); }

// All the longitudinal bars of the enlarged column, the existing circle's
// As0 with the ring's `bars`, at most 5 % of its section A1 + Ac, pi D2^2/4
// as this column takes it (GB50010-2010 9.3.1, basis::jacket_bar_ratio, the
// rule the rectangular jackets are held to), and the ring's bars below its
// concrete: "" within, else the lines and the summary the design stops with.
std::string ring_bars_beyond(Report& rp, const Ring& r, const basis::lines::AreaTerm& bars) {
  return basis::lines::bars_beyond_jacket(rp, {{"As0", "A_{s0}", r.As0}, bars},
                                          {{"A1", "A_1", r.A1}, {"A2", "A_2", r.A}});
}

// Steps 10 to 15: the bars of the ring for the steel share s1 at alpha (s1
// as its line prints it).
std::string ring_bars(Report& rp, const Ring& r, float alpha, float s1) {
  std::string brief;
  // 10. The bar area; a share below nought (the concrete alone balances the
  // moment) asks for no bars: the area is held at nought, not printed as a
  // negative one, and the bars follow from detailing or the least ratio.
  // (The area of a ring of metres, and its bars, printed in full.)
  float As2 = s1 * r.fc * r.A / r.fy;
  if (s1 < 0.0f) {
    rp.result(" s1<0, 按计算不需配筋，取As2=0，按构造或最小配筋率配筋");
    rp.book(R"($s_1<0$,\ 按计算不需配筋，取$A_{s2}=0$，按构造或最小配筋率配筋\\[9pt])");
    As2 = 0.0f;
  } else {
    const std::string share = share_text(r, s1);
    rp.result({" As2=s1×Fc2×A2/Fy2=", share, "×", basis::Fstr(r.fc, 5, 2), "×", basis::Ffit(r.A, 9, 1), "/",
               F(r.fy, 5, 1), "=", basis::Ffit(As2, 9, 1), "mm^2"});
    rp.book({R"($A_{s2}=s_1f_{c2}A_2/f_{y2}=)", share, R"(\times)", basis::Fstr(r.fc, 5, 2), R"(\times)",
             basis::Ffit(r.A, 9, 1), "/", F(r.fy, 5, 1), "=", basis::Ffit(As2, 9, 1), R"(mm^2$\\[9pt])"});
  }

  // The area asked, with the existing bars, within what the enlarged
  // column holds: beyond, the ring is too thin for any bars.
  if (std::string beyond = ring_bars_beyond(rp, r, {"As2", "A_{s2}", As2}); !beyond.empty()) return beyond;

  // 11, 12. Bars about 200 mm apart on the circle 40 mm inside the face
  // (a ring of metres takes a hundred bars and more: their count and area
  // printed in full).
  int nb = basis::IFDNBAR(r.D2, 40.0f);
  rp.book({R"(纵筋沿圆周间距约200mm,\ 试配)", basis::Ifit(nb, 2), R"(根\\[9pt])"});
  rp.result({" 纵筋沿圆周间距约200mm, 试配", basis::Ifit(nb, 2), "根"});
  int d = 0;
  float Asp = 0, per_bar = As2 / static_cast<float>(nb);
  std::string per_bar_of = "A_{s2}";
  basis::FDASD1T(nb, per_bar, d, Asp, kDiameters, kAreas);
  float rho = Asp / r.A;

  // 13. The target minimum ratio.
  const float rho_min = r.PJLMIN / 100.0f, Asmin = rho_min * r.A;
  if (rho_min > rho) {
    rp.book(R"(计算配筋小于目标最小配筋率，采用以下最小配筋\\[9pt])");
    rp.result(" 计算配筋小于目标最小配筋率，采用以下最小配筋");
    per_bar = Asmin / static_cast<float>(nb);
    per_bar_of = R"(\rho_{min}A_2)";
    basis::FDASD1T(nb, per_bar, d, Asp, kDiameters, kAreas);
    rho = Asp / r.A;
  }
  // The size: the least of the table (12 mm and up, a column's least bar)
  // whose area is not below each bar's share.
  rp.book({"每根所需面积$", per_bar_of, "/", basis::Ifit(nb, 2), "=", basis::Ffit(per_bar, 7, 1),
           R"(mm^2$,\ 取面积不小于它的最小直径(不小于12mm)\\[9pt])"});

  // The bars chosen (a whole count of the sizes, or the least ratio) held to
  // the same bound: no answer proposes more than the column holds.
  if (std::string beyond = ring_bars_beyond(rp, r, {"As", "A_s", Asp}); !beyond.empty()) return beyond;

  // 14, 15. The bars chosen.
  rp.result({" bars", basis::Ifit(nb, 2), "D", I(d, 2), " As=",
             basis::Ffit(Asp, 7, 1), "mm^2,ρ=", basis::Ffit(100.0f * rho, 4, 2), "%"});
  rp.book({" 配筋结果：", basis::Ifit(nb, 3), "根，直径D", I(d, 2), "钢筋，$A_s=", basis::Ffit(Asp, 7, 1),
           R"(mm^2,\ \rho_s=)", basis::Ffit(100.0f * rho, 4, 2), R"(\%$\\[9pt])"});
  brief = basis::Ifit(nb, 2) + "根" + I(d, 2) + "mm直径钢筋,As=" + basis::Ffit(Asp, 7, 1) + "mm^2,ρ=" +
          basis::Ffit(100.0f * rho, 5, 2) + "%";
  if (Asmin <= As2) {
    // (the need against the target least ratio's area, both stated)
    // (the ratio entered in per cent, its numbers as a fraction of 100)
    rp.book({"$A_{s2}=", basis::Ffit(As2, 9, 1), R"(mm^2\geq\rho_{min}A_2=\frac{)", F(r.PJLMIN, 5, 2), R"(}{100}\times)",
             basis::Ffit(r.A, 9, 0), "=", basis::Ffit(Asmin, 9, 1), R"(mm^2$\\[9pt])"});
  } else {
    rp.book({R"($\alpha=)", F(alpha, 5, 3), R"($,\ 按最小配筋取率$A_s=)", F(Asmin, 9, 1),
             R"(mm^2$\\[9pt])"});
    rp.result({" α=", F(alpha, 5, 3), ",按最小配筋率取As=", F(Asmin, 9, 1), "mm^2"});
  }
  // 16. The enlarged column with these bars across its bending plane
  // (GB50010-2010 6.2.17): a concrete jacket, GB50367-2013 (5.3.1), the
  // existing circle A1 with its bars and the ring with its own, phi by
  // lc/D2 of a circle, under the column's N.
  // (the existing circle, and the jacket's: its concrete, bars, and the
  // enlarged diameter D2 for phi)
  basis::PerpendicularColumn c = basis::existing_across_circle(r.D1, r.lc, r.fcu0, r.fy0, r.A1);
  c.added = basis::AxialAddition::Jacket;
  c.b = r.D2, c.fc = r.fc, c.fy = r.fy, c.Ac = r.A;
  // (the check's symbols, those of GB50367-2013 (5.3.1), stated as this
  // book's quantities before it substitutes them; the bars' strengths held
  // at 400 N/mm2 in compression as the check takes them)
  const float fy0c = basis::bar_compression_strength(r.fy0), fyc = basis::bar_compression_strength(r.fy);
  const float fc0 = basis::GETFC(rp, static_cast<float>(r.fcu0));
  // (and the force: the whole column's N, where the ring's lines held N2)
  rp.book({R"(垂直于弯矩作用平面,\ 取$N=)", F(r.N, 9, 2), R"(kN$：\\[9pt])"});
  rp.result({" 垂直于弯矩作用平面, 取N=", F(r.N, 9, 2), "kN"});
  rp.book({R"(\indent$f_{c0}=f_{c1}=)", basis::Fstr(fc0, 4, 1), R"(N/mm^2,\ A_{c0}=A_1=)", F(r.A1, 9, 0),
           fy0c < r.fy0 ? R"(mm^2,\ f^,_{y0}=)" : R"(mm^2,\ f^,_{y0}=f_{y1}=)", F(fy0c, 4, 0), R"(N/mm^2,\ A^,_{s0}=A_{s0}=)",
           basis::Ffit(r.As0, 9, 1), R"(mm^2$\\[9pt])"});
  rp.book({R"(\indent$f_c=f_{c2}=)", basis::Fstr(r.fc, 4, 1), R"(N/mm^2,\ A_c=A_2=)", F(r.A, 9, 0),
           fyc < r.fy ? R"(mm^2,\ f^,_y=)" : R"(mm^2,\ f^,_y=f_{y2}=)", F(fyc, 4, 0), R"(N/mm^2,\ A^,_s=)",
           basis::Ffit(Asp, 9, 1), R"(mm^2$\\[9pt])"});
  brief = perpendicular_axial_check(rp, c, r.As0, Asp, 1000.0 * r.N, brief);
  return brief;
}

// The ring whose n1 at alpha = 0.55 stays below n1b (GB50010-2010 E.0.3
// with alpha_t = max(0, 1 - 1.5 alpha), the tension share nil above 2/3):
// the force relation n = alpha + (alpha - alpha_t) s and the moment relation
// n pi e = kappa sin(pi alpha) + s (sin(pi alpha) + sin(pi alpha_t)) with s
// eliminated, times (alpha - alpha_t) so that no pole is left,
//   R = (alpha - alpha_t)(kappa sin(pi alpha) - n pi e) + (n - alpha)(sin(pi alpha) + sin(pi alpha_t)),
// stepped from alpha = 0.02 up to 1 and halved where it changes sign; then
// s from the force relation.
std::string deep_ring(Report& rp, const Ring& r, float n1b, float e, float kappa) {
  const double n = n1b, pi = 3.14159265358979, k = kappa;
  auto tension = [](double a) { return std::max(0.0, 1.0 - 1.5 * a); };
  auto residual = [&](double a) {
    const double at = tension(a);
    return (a - at) * (k * std::sin(pi * a) - n * pi * e) + (n - a) * (std::sin(pi * a) + std::sin(pi * at));
  };
  // (the search a pass of its own: the alpha it finds is not the 0.55 tried)
  rp.result(" α=0.55时抗力不足");
  rp.result(" 按GB50010-2010附录E.0.3在0~1之间重新求α(α>2/3时取αt=0)");
  rp.book(R"($\alpha=0.55$时抗力不足\\[9pt])");
  rp.book(R"(按GB50010-2010附录E.0.3在$0\sim1$之间重新求$\alpha$($\alpha>2/3$时取$\alpha_t=0$)：\\[9pt])");
  rp.book(R"($n=\alpha+(\alpha-\alpha_t)s,\ \ n\pi e_i/r_s=\kappa\sin\pi\alpha+s(\sin\pi\alpha+\sin\pi\alpha_t),\ )"
          R"(\alpha_t=1-1.5\alpha\geq0$\\[9pt])");
  double lo = 0.02, hi = -1.0;
  for (double a = 0.025; a <= 1.0 + 1e-9; a += 0.005) {
    if ((residual(a) >= 0.0) != (residual(lo) >= 0.0)) {
      hi = a;
      break;
    }
    lo = a;
  }
  if (hi < 0.0) {
    const std::string why = "α=1时轴向抗力仍不足, 圆环截面过小, 请增大截面。";
    rp.book(R"($\alpha=1$时轴向抗力仍不足,\ 圆环截面过小,\ 请增大截面。\\[9pt])");
    rp.result(" " + why);
    return why;
  }
  const bool rising = residual(hi) >= 0.0;
  for (int k = 0; k < 40; ++k) {
    const double mid = 0.5 * (lo + hi);
    ((residual(mid) >= 0.0) == rising ? hi : lo) = mid;
  }
  const double a = 0.5 * (lo + hi), at = tension(a);
  // At alpha_t = alpha (alpha = 0.4) the force relation leaves s open: the
  // moment relation gives it.
  const double share = std::fabs(a - at) > 1e-6
                           ? (n - a) / (a - at)
                           : (n * pi * e - k * std::sin(pi * a)) / (std::sin(pi * a) + std::sin(pi * at));
  const float alpha = static_cast<float>(a), s1 = static_cast<float>(share);
  if (!share_prints(s1)) return basis::lines::stop_beyond(rp, "钢筋特征值s1");
  rp.result({" 解出α=", F(alpha, 6, 3), ", αt=", F(static_cast<float>(at), 6, 3), ", s1=(n-α)/(α-αt)=",
             share_text(r, s1)});
  rp.book({R"(解得$\alpha=)", F(alpha, 6, 3), R"(,\ \alpha_t=)", F(static_cast<float>(at), 6, 3),
           R"(,\ s_1=\frac{n-\alpha}{\alpha-\alpha_t}=)", share_text(r, s1), R"($\\[9pt])"});
  return ring_bars(rp, r, alpha, s1);
}

}  // namespace

std::string design_ring(Report& rp, const Ring& r) {
  const float fD1 = static_cast<float>(r.D1), fD2 = static_cast<float>(r.D2);
  const float flc = static_cast<float>(r.lc);

  // 1, 2. Radius of gyration of the ring and its second-order factor.
  const float i = std::sqrt(fD1 * fD1 + fD2 * fD2) / 4.0f;
  rp.book({R"(圆环截面回转半径$i=\sqrt{D^2_2+D^2_1}/4=)", F(i, 7, 1), R"(mm,\ l_c/i=)", F(flc / i, 9, 2),
           R"($\\[9pt])"});
  rp.result({" 圆环截面回转半径i=√(D2^2+D1^2)/4=", F(i, 7, 1), "mm, lc/i=", F(flc / i, 9, 2)});
  float eta = 1, Cm = 0, CmNs = 1;
  if (std::string stop = RCPDELTA(rp, r.a, r.A, r.D1, r.D2, flc / i, r.fc, flc, i, r.N2, r.Mn,
                                 r.Mr / 1.0e6f, eta, Cm, CmNs, r.load_factor);
      !stop.empty())
    return stop;
  rp.result({" 作用弯矩M=", F(r.Mr, 15, 1), " 长细比=", F(flc / fD2, 5, 1)});

  // 3. The eccentricity relative to the bar circle.
  const float rs = fD2 / 2.0f - static_cast<float>(r.a);
  const float ea = basis::additional_eccentricity(fD2);
  const float e0 = r.Mr / std::fabs(1000.0f * r.N2);
  // M = Cm eta_ns M2, not below M2 (GB50010-2010 6.2.4-1): ei = Cm eta_ns e0 + ea.
  const float ei = CmNs * e0 + ea;
  // (Cm eta_ns printed as its two factors where it counts, e0 alone where
  // it is 1: not counted, or below 1 and taken as 1)
  if (CmNs > 1.0f) {
    rp.result({" ei=Cm×ηns×e0+ea=", F(Cm, 5, 3), "×", F(eta, 5, 3), "×", basis::Ffit(e0, 9, 1), "+", F(ea, 6, 1),
               "=", basis::Ffit(ei, 9, 1), "mm"});
    rp.book({R"($e_i=C_m\eta_{ns}e_0+e_a=)", F(Cm, 5, 3), R"(\times)", F(eta, 5, 3), R"(\times)",
             basis::Ffit(e0, 9, 1), "+", F(ea, 6, 1), "=", basis::Ffit(ei, 9, 1), R"(mm$\\[9pt])"});
  } else {
    // (e0 and ea stated where the second-order lines, not needed, did not)
    if (Cm == 0.0f) {
      rp.book({R"($e_0=M_m/N=)", basis::Ffit(e0, 9, 1), R"(mm,\ e_a=max[D_2/30,\ 20]=)", F(ea, 6, 1), R"(mm$\\[9pt])"});
      rp.result({" e0=Mm/N=", basis::Ffit(e0, 9, 1), "mm, ea=max[D2/30, 20]=", F(ea, 6, 1), "mm"});
    }
    rp.result({" ei=e0+ea=", basis::Ffit(e0, 9, 1), "+", F(ea, 6, 1), "=", basis::Ffit(ei, 9, 1), "mm"});
    rp.book({R"($e_i=e_0+e_a=)", basis::Ffit(e0, 9, 1), "+", F(ea, 6, 1), "=", basis::Ffit(ei, 9, 1),
             R"(mm$\\[9pt])"});
  }
  const float e = ei / rs;
  // (the radii under the names the relations below substitute)
  const float r1 = 0.5f * fD1, r2 = 0.5f * fD2;
  rp.result({" r1=D1/2=", F(r1, 7, 1), "mm, r2=D2/2=", F(r2, 7, 1), "mm, rs=D2/2-a=", F(rs, 7, 1), "mm"});
  rp.book({"$r_1=D_1/2=", F(r1, 7, 1), R"(mm,\ r_2=D_2/2=)", F(r2, 7, 1), R"(mm,\ r_s=D_2/2-a=)", F(rs, 7, 1),
           R"(mm$\\[9pt])"});
  rp.result({" ei/rs=", basis::Ffit(ei, 9, 1), "/", F(rs, 9, 1), "=", basis::Ffit(e, 9, 4)});
  rp.book({"$e_i/r_s=", basis::Ffit(ei, 9, 1), "/", F(rs, 9, 1), "=", basis::Ffit(e, 9, 4), R"($\\[9pt])"});
  // GB50010-2010 (E.0.3-2): the concrete's moment alpha1 fc A (r1 + r2)
  // sin(pi alpha) / (2 pi), its resultant at the ring's mean radius, the
  // bars' at rs; over alpha1 fc A rs / pi the concrete's term is
  // kappa sin(pi alpha), kappa = (r1 + r2) / (2 rs). The axial relation
  // (E.0.3-1) and the moment one take the new concrete and bars alike at
  // 0.9 (n = N / (0.9 alpha1 fc A), s1 = fy As / (alpha1 fc A)).
  const float kappa = (r1 + r2) / (2.0f * rs);
  rp.result({" 按GB50010-2010式(E.0.3-2), 混凝土合力位于平均半径: κ=(r1+r2)/(2rs)=(", F(r1, 7, 1), "+", F(r2, 7, 1),
             ")/(2×", F(rs, 7, 1), ")=", F(kappa, 7, 4)});
  rp.book({R"(按GB50010-2010式(E.0.3-2),\ 混凝土合力位于平均半径：$\kappa=\frac{r_1+r_2}{2r_s}=\frac{)", F(r1, 7, 1),
           "+", F(r2, 7, 1), R"(}{2\times)", F(rs, 7, 1), "}=", F(kappa, 7, 4), R"($\\[9pt])"});

  // 4. The axial ratio the ring must reach (E.0.3-1).
  // (the area of a circle above 3.5 m across printed in full)
  const float n1b = 1000.0f * r.N2 / (0.9f * r.alpha1 * r.fc * r.A);
  rp.result({" RN1B=n1b=N/(0.9α12×Fc2×A2)=", F(1000.0f * r.N2, 10, 1), "/(0.9×", F(r.alpha1, 6, 2),
             "×", basis::Fstr(r.fc, 5, 1), "×", basis::Ffit(r.A, 9, 1), ")=", F(n1b, 9, 4)});
  rp.book({R"(方程左端$n_{1b}=N/(0.9\alpha_{12}f_{c2}A_2)=)", F(1000.0f * r.N2, 10, 1), R"(/(0.9\times)",
           F(r.alpha1, 6, 2), R"(\times)", basis::Fstr(r.fc, 5, 1), R"(\times)", basis::Ffit(r.A, 9, 1), ")=", F(n1b, 9, 4),
           R"($\\[9pt])"});

  // 5. The bounds of alpha: 0.1 and 0.55; a ring that needs more
  // compression than alpha = 0.55 gives is solved on to alpha = 1
  // (GB50010-2010 E.0.3, the tension share alpha_t = 1 - 1.5 alpha taken as
  // zero above 2/3).
  GETRN1(rp, 0.1f, e, kappa);
  const float RN2 = GETRN1(rp, 0.55f, e, kappa);
  rp.result({" 试算α = 0.5500，RN2=", F(RN2, 16, 4)});
  if (RN2 < n1b) return deep_ring(rp, r, n1b, e, kappa);

  // 6. Halving between the bounds until n1(alpha) is within 0.01 of n1b,
  // each step keeping the half that holds the root.
  float lo = 0.1f, hi = 0.55f;
  float alpha = 0.5f * (lo + hi);
  float RN = GETRN1(rp, alpha, e, kappa);
  rp.result({" 试算α3=", F(alpha, 7, 4), "，RN3=", F(RN, 16, 4)});
  bool converged = true;
  for (int k = 1; std::fabs(RN - n1b) >= 0.01f; ++k) {
    if (k >= kSearchSteps) {
      converged = false;
      break;
    }
    (RN > n1b ? hi : lo) = alpha;
    alpha = 0.5f * (lo + hi);
    RN = GETRN1(rp, alpha, e, kappa);
    rp.result({" 试算α3=", F(alpha, 7, 4), "，RN3=", F(RN, 16, 4)});
  }
  if (!converged) {
    rp.book(R"(搜索10步未收敛，取最后一步的$\alpha$计算\\[9pt])");
    rp.result(" 搜索10步未收敛，取最后一步的α计算");
  }

  // 7. The alpha found and the resistance at it.
  std::string brief = "解出α=" + F(alpha, 5, 3) + " 抗力=" + F(RN, 9, 3) + " RN1B=" + F(n1b, 9, 3);
  rp.result(" " + brief);

  // 8, 9. s1 from the moment relation (E.0.3-2) with n eliminated, worked
  // from its numbers as printed, to four places (its numerator and
  // denominator are small differences), and printed to the places its line
  // and the bar area's need. The angles as GETRN1 works them (ring_angles:
  // pi alpha = 3.1416 x alpha, alpha as printed; 3.1416 x 0.4938 = 1.5513,
  // where 3.14156 and alpha in full printed 1.5511).
  const RingAngles g = ring_angles(alpha);
  const float fa = g.alpha, pa = g.pa, spa = g.s, s15 = g.s15, S = g.S;
  const float T = static_cast<float>(kPi * (2.5 * g.a4 - 1.0));
  rp.result({" πα=3.1416×", F(fa, 6, 4), "=", F(pa, 7, 4), ",sin(πα)=", F(spa, 7, 4)});
  rp.result({" 1.5πα=1.5×", F(pa, 6, 4), "=", F(1.5f * pa, 7, 4), ",sin(1.5πα)=", F(s15, 7, 4)});
  rp.result({" π(2.5α-1)=", F(T, 9, 4), ", sin(πα)+sin(1.5πα)=", F(S, 7, 4)});
  rp.result(" s1=(κsin(πα)-πα×ei/rs)/{π(2.5α-1)×ei/rs-[sin(πα)+sin(1.5πα)]}");
  rp.book({R"($\alpha=)", F(fa, 7, 4), R"(,\ \pi \alpha=3.1416\times)", F(fa, 6, 4), "=", F(pa, 7, 4),
           R"(,\ sin\pi \alpha=)", F(spa, 7, 4), R"($\\[9pt])"});
  rp.book({R"($1.5\pi \alpha=1.5\times)", F(pa, 6, 4), "=", F(1.5f * pa, 7, 4), R"(,\ sin(1.5\pi \alpha)=)",
           F(s15, 7, 4), R"($\\[9pt])"});
  rp.book({R"($\pi (2.5\alpha-1)=)", F(T, 9, 4), R"(,\ sin\pi \alpha+sin(1.5\pi \alpha)=)", F(S, 7, 4),
           R"($\\[9pt])"});
  using basis::printed;
  const double found = (printed(kappa, 4) * printed(spa, 4) - printed(pa, 4) * printed(e, 4)) /
                       nonzero(static_cast<float>(printed(T, 4) * printed(e, 4) - printed(S, 4)));
  const float s1 = static_cast<float>(found);
  if (!share_prints(s1)) return basis::lines::stop_beyond(rp, "钢筋特征值s1");
  const std::string share = share_text(r, s1);
  rp.book({R"($s_1=\frac{\kappa sin\pi \alpha-\pi \alpha e_i/r_s}{\pi (2.5\alpha-1)e_i/r_s-)"
           R"((\ sin\pi \alpha+sin(1.5\pi \alpha))}=\frac{)",
           F(kappa, 6, 4), R"(\times)", F(spa, 7, 4), "-", F(pa, 7, 4), R"(\times)", basis::Ffit(e, 7, 4), "}{", F(T, 9, 4), R"(\times)",
           basis::Ffit(e, 7, 4), "-", F(S, 7, 4), "}=", share, R"($\\[9pt])"});
  rp.result({" s1=(", F(kappa, 6, 4), "×", F(spa, 7, 4), "-", F(pa, 7, 4), "×", basis::Ffit(e, 7, 4), ")/{", F(T, 9, 4), "×", basis::Ffit(e, 7, 4),
             "-", F(S, 7, 4), "}=", share});

  return ring_bars(rp, r, alpha, s1);
}

}  // namespace qov::enlargement
