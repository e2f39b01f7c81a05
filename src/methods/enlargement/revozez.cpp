#include "methods/enlargement/revozez.h"

#include <algorithm>
#include <cmath>

#include "basis/layer_lines.h"
#include "basis/bars.h"
#include "basis/jacketed_axial.h"
#include "basis/kernel_lines.h"
#include "basis/least_bar_ratio.h"
#include "basis/materials.h"
#include "basis/output_limits.h"
#include "basis/stability.h"
#include "methods/enlargement/axial_column_lines.h"
#include "methods/enlargement/beam_lines.h"

namespace qov::enlargement {

using basis::lines::F;
using basis::lines::I;

namespace {

// The diameters (mm) of the bar series a design chooses from.
constexpr int kBarSeries[] = {12, 14, 16, 18, 20, 22, 25, 28, 32, 36, 40, 50};

}  // namespace

int JDTOID(float d) {
  for (int s : kBarSeries)
    if (d <= static_cast<float>(s)) return s;
  return 50;
}

namespace {

// The areas of the existing section, the enlarged one and the jacket (mm2),
// with the smaller side of the enlarged section (its diameter for a circle).
struct JacketAreas {
  float A, Ac0, Ac, bmin;
};

JacketAreas jacket_areas(Report& rp, const AxialColumnInput& in) {
  JacketAreas a{};
  if (in.IB0 >= 1) {
    a.A = column_area(in.IB, in.IH);
    a.Ac0 = column_area(in.IB0, in.IH0);
    a.Ac = a.A - a.Ac0;
    a.bmin = static_cast<float>(std::min(in.IB, in.IH));
    rp.book({R"(新增混凝土截面积$A_c=)", I(in.IB, 8), R"(\times)", I(in.IH, 8), "-A_{c0}=",
             F(a.A, 12, 1), "-", F(a.Ac0, 12, 0), "=", F(a.Ac, 12, 0), R"(mm^2$\\[9pt])"});
  } else {
    a.A = column_area(0, in.IH);
    a.Ac0 = column_area(0, in.IH0);
    a.Ac = a.A - a.Ac0;
    a.bmin = static_cast<float>(in.IH);
    rp.book(R"(新增混凝土截面积\\[9pt])");
    rp.book({R"($A_c=0.25\times3.1416\times)", I(in.IH, 7), "^2-A_{c0}=", F(a.A, 12, 1), "-",
             F(a.Ac0, 12, 0), "=", F(a.Ac, 12, 0), R"(mm^2$\\[9pt])"});
  }
  return a;
}

// The stability factor of the enlarged section by l0 over its smaller side
// (its diameter), worked with as printed (basis::phi_as_printed): the new
// bars are a small difference of large forces, and phi to three places (0.993
// for 0.9927) moves them by half a per cent, to four by a square millimetre.
float stability(Report& rp, const AxialColumnInput& in, float bmin) {
  const float ratio = static_cast<float>(in.LH0) / bmin;
  if (in.IB0 < 1) {
    const float phi = basis::phi_as_printed(basis::GETPHIC(rp, ratio));
    rp.book({R"(长细比$l_0/d=)", I(in.LH0, 7), "/", F(bmin, 6, 0), "=", F(ratio, 8, 2),
             R"(,\ \varphi=)", basis::Ffactor(phi, 6, 4), R"($\\[9pt])"});
    rp.result({" D=", F(bmin, 6, 0), ", L0/D=", F(ratio, 7, 2), "; φ=", basis::Ffactor(phi, 7, 4)});
    return phi;
  }
  const float phi = basis::phi_as_printed(basis::GETRPHI(rp, 1, 1, ratio));
  rp.book({R"(长细比$l_0/b=)", I(in.LH0, 7), "/", F(bmin, 6, 0), "=", F(ratio, 8, 2),
           R"(,\ \varphi=)", basis::Ffactor(phi, 6, 4), R"($\\[9pt])"});
  rp.result({" bhmin=", F(bmin, 6, 0), ", L0/bhmin=", F(ratio, 7, 2), "; φ=", basis::Ffactor(phi, 7, 4)});
  return phi;
}

// The jacket against the least thickness of a new layer on a column
// (GB50367-2013 5.5.1, `thin_layer`): its thinnest side, (b - b0)/2 or
// (h - h0)/2 (a side not enlarged has no layer), (D - D0)/2 round a circle.
std::string jacket_too_thin(Report& rp, const AxialColumnInput& in) {
  if (in.IB0 < 1) return basis::lines::thin_layer(rp, "(D-D0)/2", "(D-D_0)/2", 0.5 * (in.IH - in.IH0), basis::LayerOn::BeamOrColumn);
  return basis::lines::thin_jacket(rp, {"(b-b0)/2", "(b-b_0)/2", 0.5 * (in.IB - in.IB0)}, {"(h-h0)/2", "(h-h_0)/2", 0.5 * (in.IH - in.IH0)});
}

// The ratio of all the longitudinal bars that puts it above 3 %
// (GB50010-2010 6.2.15): the concrete is taken net of the bars. All the
// bars are the existing A's0 and the new A's (mm2), the section the existing
// concrete Ac0 with the new Ac.
void net_concrete_lines(Report& rp, const JacketAreas& a, float As0, float Asp, double ratio) {
  basis::lines::net_concrete(rp, {{"As0", "A^,_{s0}", As0}, {"A\"s", "A^,_s", Asp}},
                             {{"Ac0", "A_{c0}", a.Ac0}, {"Ac", "A_c", a.Ac}}, ratio);
}

// The least new bars of a jacket (mm2): four corner bars of the least
// diameter of the new longitudinal bars of an enlarged column, 14 mm
// (GB50367-2013 5.5, detailing of section enlargement),
// 4 x 0.25 x 14^2 x 3.1416 = 615.8 mm2 (basis::bar_area_of).
constexpr int kLeastDiameter = 14;
constexpr float kLeastBars = static_cast<float>(4.0 * basis::bar_area_of(kLeastDiameter));

// The least new bars of the design (mm2): the four bars of kLeastBars, and
// enough that all the longitudinal bars, the existing A's0 with the new,
// reach the least ratio of a compression member over the enlarged section
// (GB50010-2010 8.5.1, by the weaker grade of the existing and the new bars
// and the stronger concrete).
struct LeastNewBars {
  basis::LeastBarRatio rule;
  double by_ratio = 0;  // rho_min (Ac0 + Ac) - A's0, mm2 (below 0 where the existing bars hold it)
  float area = 0;       // the larger of by_ratio and kLeastBars
};
LeastNewBars least_new_bars(const AxialColumnInput& in, const JacketAreas& a) {
  LeastNewBars l;
  l.rule = basis::compression_bars_least_ratio(in.IS0, in.ISS, std::max(in.IC0, in.ICS));
  l.by_ratio = l.rule.ratio * (static_cast<double>(a.Ac0) + a.Ac) - in.AS0;
  l.area = std::max(kLeastBars, static_cast<float>(l.by_ratio));
  return l;
}

// The records of the least new bars where the design answers them.
void least_new_bars_lines(Report& rp, const AxialColumnInput& in, const JacketAreas& a, const LeastNewBars& l) {
  rp.result(" 算得A\"s小于构造要求, 按构造配筋:");
  rp.book(R"(算得$A^,_s$小于构造要求,\ 按构造配筋：\\[9pt])");
  const std::string k = least_ratio_factor(l.rule), A = F(a.Ac0 + a.Ac, 9, 0), E = basis::Ffit(in.AS0, 1, 1);
  rp.book(least_ratio_book(l.rule));
  const std::string head = least_ratio_result(l.rule, "A");
  if (l.by_ratio > 0.0) {
    const std::string need = basis::Ffit(l.by_ratio, 1, 1);
    rp.result({head, k, "A-A\"s0=", k, "×", A, "-", E, "=", need, "mm^2"});
    rp.book({R"(\indent$)", k, "A-A^,_{s0}=", k, R"(\times)", A, "-", E, "=", need, R"(mm^2$\\[9pt])"});
  } else {
    // (the existing bars alone hold the least total)
    const std::string total = basis::Ffit(l.rule.ratio * (static_cast<double>(a.Ac0) + a.Ac), 1, 1);
    rp.result({head, k, "A=", k, "×", A, "=", total, "mm^2≤A\"s0=", E, "mm^2"});
    rp.book({R"(\indent$)", k, "A=", k, R"(\times)", A, "=", total, R"(mm^2\leq A^,_{s0}=)", E, R"(mm^2$\\[9pt])"});
  }
  const std::string area = basis::Ffit(l.area, 1, 1);
  if (l.by_ratio < kLeastBars) {
    rp.book({R"(按4根最小钢筋直径14mm(GB50367-2013第5.5节)确定钢筋截面积,\ 取$A^,_s=)", area, R"(mm^2$\\[9pt])"});
    rp.result({" 按4根最小钢筋直径14mm(GB50367-2013第5.5节)确定钢筋截面积, 取A\"s=", area, "mm^2"});
  } else {
    rp.book({R"(按全部纵筋最小配筋率确定钢筋截面积,\ 取$A^,_s=)", area, R"(mm^2$\\[9pt])"});
    rp.result({" 按全部纵筋最小配筋率确定钢筋截面积, 取A\"s=", area, "mm^2"});
  }
}

// Number of bars round the enlarged section: KFDND1 of 1000 b + h/10. Sides
// beyond its table (1600 mm) all give 9 bars; they are held at 1700 mm so that
// the packed code neither overflows nor carries h into b.
int perimeter_bars(const AxialColumnInput& in) {
  const int b = std::min(in.IB, 1700), h = std::min(in.IH, 1700);
  return basis::KFDND1(1000 * b + h / 10);
}

// A proposal of bars round the enlarged section for the area A's a design
// answers: n bars of the diameter d, `large` of them of the next diameter
// of the series dl (none where large = 0), their area (mm2); `fits` where
// it holds both limits the answer itself has kept (GB50010-2010 9.3.1: all
// the bars, the existing A's0 with these, at most 5 % of the section; the
// new bars below the jacket's concrete Ac that holds them).
struct BarProposal {
  long long n = 0, large = 0;
  int d = 0, dl = 0;
  double area = 0;
  bool fits = false;
};

bool within_limits(double area, float As0, const JacketAreas& a) {
  const basis::JacketBarRatio cap = basis::jacket_bar_ratio(As0, area, a.Ac0, a.Ac);
  return !cap.beyond();
}

// The bars for the area `need` (mm2): nb bars at the diameter of the series
// that gives it (four bars of 14 mm where the least bars are four), beyond
// 50 mm four more bars at a time until they give it. Where those pass a
// limit (a diameter of the series rounds the area up by up to a third), the
// least area not below `need` that holds both, with nb, nb + 4 or nb + 8
// bars of two neighbouring diameters, the larger ones in fours (in twos
// where the number is not a multiple of four), so that the section stays
// symmetric; `fits` false where none does.
BarProposal bar_proposal(int nb, bool four_least, double need, float As0, const JacketAreas& a) {
  BarProposal p;
  p.n = four_least ? 4 : nb;
  const double dd = basis::bar_diameter_for(need, static_cast<double>(p.n));
  p.d = 50;
  if (four_least) {
    p.d = kLeastDiameter;  // the four bars of the least area themselves
  } else if (dd <= 50.0) {
    // (no new column bar below 14 mm, GB50367-2013 5.5)
    p.d = std::max(JDTOID(static_cast<float>(dd)), kLeastDiameter);
  } else {
    p.n += 4 * static_cast<long long>(std::ceil((need / basis::bar_area_of(50) - static_cast<double>(p.n)) / 4.0));
  }
  p.area = static_cast<double>(p.n) * basis::bar_area_of(p.d);
  p.fits = within_limits(p.area, As0, a);
  if (p.fits) return p;
  const long long first = p.n;
  BarProposal best;
  for (long long n = first; n <= first + 8 && !best.fits; n += 4) {
    const long long step = n % 4 == 0 ? 4 : 2;
    // (the series' diameters of the new longitudinal bars of a column: no
    // bar below 14 mm, GB50367-2013 5.5)
    for (std::size_t i = 0; i + 1 < std::size(kBarSeries); ++i) {
      const int d = kBarSeries[i], dl = kBarSeries[i + 1];
      if (d < kLeastDiameter) continue;
      for (long long large = 0; large <= n; large += step) {
        const double area =
            static_cast<double>(n - large) * basis::bar_area_of(d) + static_cast<double>(large) * basis::bar_area_of(dl);
        if (area < need || !within_limits(area, As0, a)) continue;
        if (!best.fits || area < best.area) {
          best = {n, large, d, dl, area, true};
          if (large == n) best = {n, 0, dl, 0, area, true};  // all of the larger diameter
        }
      }
    }
  }
  return best;
}

// The bars as the book and the result file name them, less the last
// diameter's unit: "12根36" and "8根32mm+4根36", "12φ36" and "8φ32+4φ36".
std::string bars_book(const BarProposal& p) {
  if (p.large == 0) return basis::Ifit(p.n, 2) + "根" + I(p.d, 2);
  return basis::Ifit(p.n - p.large, 1) + "根" + I(p.d, 2) + "mm+" + basis::Ifit(p.large, 1) + "根" + I(p.dl, 2);
}
std::string bars_result(const BarProposal& p) {
  if (p.large == 0) return basis::Ifit(p.n, 2) + "φ" + I(p.d, 2);
  return basis::Ifit(p.n - p.large, 1) + "φ" + I(p.d, 2) + "+" + basis::Ifit(p.large, 1) + "φ" + I(p.dl, 2);
}

}  // namespace

void REVOZEZ(Report& rp, const int& CODE, const std::string& NAME, const AxialColumnInput& in) {
  const AxialColumnType& type = axial_column_type(CODE);
  const bool circle = in.IB0 < 1;
  const int nb = perimeter_bars(in);
  const float fc0 = basis::GETFC(rp, static_cast<float>(in.IC0));
  const float fc = basis::GETFC(rp, static_cast<float>(in.ICS));

  // 2, 3. Book head, figure and input.
  if (circle)
    open_axial_book(rp, type, NAME, 0, in.IH0, 0, in.IH);
  else
    open_axial_book(rp, type, NAME, in.IB0, in.IH0, in.IB, in.IH);
  book_existing_column(rp, in, concrete_grade_line(in.IC0));
  rp.book(R"(2、加固信息\\)");
  rp.book(R"(\begin{tabbing})");
  if (circle) {
    rp.book({R"(\hspace{4em}\=\ 加固后圆柱截面直径： \ $D=)", I(in.IH, 4), R"(mm$\\)"});
  } else {
    rp.book({R"(\hspace{4em}\=\ 加固后截面宽度： \ $b=)", I(in.IB, 4), R"(mm$\\)"});
    rp.book({R"(\>加固后截面高度： \ $h=)", I(in.IH, 4), R"(mm$\\)"});
  }
  rp.book({R"(\>加固用混凝土强度等级：\ C)", I(in.ICS, 2), R"(\\)"});
  rp.book({R"(\>后配钢筋强度等级：  \ )", basis::bar_grade_name(in.ISS), R"(\\)"});
  if (!type.design) {
    rp.book({R"(\>加固补配面积$A^,_s=)", F(in.ZL, 8, 1), R"(mm^2$\\)"});
  }
  rp.book(R"(\end{tabbing})");
  axial_load_block(rp, type, in);

  // 4, 5. Bar strengths, held at 400 N/mm2 in compression.
  const float fy0 = basis::bar_compression_strength(basis::GETFY(in.IS0));
  const float fy = basis::bar_compression_strength(basis::GETFY(in.ISS));
  rp.result({" 截面尺寸：既有b0=", I(in.IB0, 4), ", 既有h0=", I(in.IH0, 4), ", 增大后b=", I(in.IB, 4),
             ", 增大后h=", I(in.IH, 4), "mm"});
  rp.result({" 既有混凝土C", I(in.IC0, 2), "; 后浇混凝土C", I(in.ICS, 2), "; Fy0=", F(fy0, 4, 0),
             "; Fy=", F(fy, 4, 0), "MPa; Lo=", I(in.LH0, 7), "mm"});
  rp.book(R"(五、计算系数\\)");
  rp.book({R"(\hspace{2em}1、原钢筋抗压强度$f^,_{y0}=)", F(fy0, 4, 0), R"(N/mm^2$\\)"});
  rp.book({R"(\hspace{3.5em}加固钢筋抗压强度$f^,_y=)", F(fy, 4, 0), R"(N/mm^2$\\)"});
  rp.book({R"(\hspace{2em}2、原混凝土抗压强度$f_{c0}=)", basis::Fstr(fc0, 4, 1), R"(N/mm^2$\\)"});
  rp.book({R"(\hspace{3.5em}加固混凝土抗压强度$f_{c}=)", basis::Fstr(fc, 4, 1), R"(N/mm^2$\\)"});

  // 6, 7. The existing column; a design it carries needs no strengthening.
  float Nu0 = 0;
  if (existing_column_carries(rp, type, in, Nu0)) return;
  const float N = in.ZL;
  if (type.design) {
    rp.result(" 2、计算加固柱所需的纵筋截面积");
    rp.book(R"(2、计算加固柱所需的纵筋截面积\\[9pt])");
  } else {
    rp.result(" 2、计算柱加固后的承载力");
    rp.book(R"(2、计算柱加固后的承载力\\[9pt])");
  }

  // 8, 9. The areas and the stability factor of the enlarged section.
  const JacketAreas a = jacket_areas(rp, in);
  if (type.design)
    rp.result({" Ac0=", F(a.Ac0, 9, 0), "; Ac=", F(a.Ac, 9, 0), "; Ac+Ac0=", F(a.Ac + a.Ac0, 9, 0), " mm^2; N=", F(N, 9, 2),
               " kN"});
  else
    rp.result({" Ac0=", F(a.Ac0, 9, 0), "; Ac=", F(a.Ac, 9, 0), "; Ac+Ac0=", F(a.Ac + a.Ac0, 9, 0), " mm^2"});
  const float phi = stability(rp, in, a.bmin);
  // (every summary below says it as the result file does)
  const std::string thin = jacket_too_thin(rp, in);

  // 10. Check: the capacity with the given new bars A's (GB50367-2013
  // 5.3.1), above 3 % of all the bars each concrete less the bars it holds
  // (GB50010-2010 6.2.15), as the design takes them.
  if (!type.design) {
    const float Asp = in.ZL;
    const basis::JacketedAxial j =
        basis::jacketed_axial_capacity(phi, fc0, a.Ac0, fy0, in.AS0, fc, a.Ac, fy, Asp);
    const float Nu = static_cast<float>(j.Nu / 1000.0);
    rp.book({R"(新增混凝土截面积$A_c=)", F(a.Ac, 9, 0), R"(mm^2$\\[9pt])"});
    if (j.net) {
      net_concrete_lines(rp, a, in.AS0, Asp, j.ratio);
      rp.result({" Nu=0.9φ[Fc0×(Ac0-As0)+Fy0×As0+0.8Fc×(Ac-As)+0.8Fy×As]=", F(Nu, 9, 1), "kN"});
      rp.book(R"($N_u=0.9\varphi[f_{c0}(A_{c0}-A^,_{s0})+f^,_{y0}A^,_{s0}+0.8f_c(A_c-A^,_s)+0.8f^,_yA^,_s]$\\[9pt])");
    } else {
      rp.result({" Nu=0.9φ[Fc0×Ac0+Fy0×As0+0.8Fc×Ac+0.8Fy×As]=", F(Nu, 9, 1), "kN"});
      rp.book(R"($N_u=0.9\varphi[f_{c0}A_{c0}+f^,_{y0}A^,_{s0}+0.8f_cA_c+0.8f^,_yA^,_s]$\\[9pt])");
    }
    book_jacketed_axial_numbers(rp, phi, fc0, a.Ac0, fy0, in.AS0, fc, a.Ac, fy, Asp, j.net);
    rp.book({R"(\indent$=)", F(Nu, 12, 2), R"(kN$\\[9pt])"});
    // The new bars against the detailing the design 108 holds them to: at
    // least its least new bars (four of 14 mm, and all the bars at the
    // least ratio of a column), all the bars at most 5 % of the section
    // (GB50010-2010 9.3.1). The capacity stands; the verdict says where they
    // break it.
    std::string short_of;
    const LeastNewBars least_bars = least_new_bars(in, a);
    if (Asp < least_bars.area) {
      const std::string area = basis::Ffit(Asp, 7, 1), l = basis::Ffit(least_bars.area, 5, 1);
      const std::string k = least_ratio_factor(least_bars.rule);
      rp.result({" A\"s=", area, "mm^2<", l, "mm^2(新增纵筋至少4φ14(GB50367-2013第5.5节), 全部纵筋≥", k,
                 "A(GB50010-2010第8.5.1条)), 不满足构造要求"});
      rp.book({"$A^,_s=", area, "mm^2<", l, R"(mm^2$(新增纵筋至少$4\phi14$(GB50367-2013第5.5节),\ 全部纵筋$\geq)", k,
               R"(A$(GB50010-2010第8.5.1条)),\ 不满足构造要求\\[9pt])"});
      short_of = ", A\"s<" + l + "mm^2不满足构造要求";
    }
    const basis::JacketBarRatio cap = basis::jacket_bar_ratio(in.AS0, Asp, a.Ac0, a.Ac);
    if (cap.exceeds)
      short_of += basis::lines::bars_break_cap(rp, {{"As0", "A^,_{s0}", in.AS0}, {"A\"s", "A^,_s", Asp}},
                                              {{"Ac0", "A_{c0}", a.Ac0}, {"Ac", "A_c", a.Ac}}, cap.ratio);
    finish_calculation(rp, squeezed("φ=" + basis::Ffactor(phi, 6, 4) + "; Nu=" + F(Nu, 12, 2) + "kN" + short_of + thin));
    return;
  }

  // 11. Design: the new bars for N, with the whole concrete.
  const LeastNewBars least_bars = least_new_bars(in, a);
  const float least = least_bars.area;
  const basis::JacketedBars bars =
      basis::jacketed_axial_bars(phi, fc0, a.Ac0, fy0, in.AS0, fc, a.Ac, fy, 1000.0 * N, least);
  float Asp = static_cast<float>(bars.gross);
  // A section of metres under a small load needs no bars by far: its
  // negative area, and its areas of 10^8 mm2, are printed in full.
  rp.result({" A\"s=[N/(0.9φ)-Fc0×Ac0-Fy0×As0-0.8Fc×Ac]/(0.8×Fy)=", basis::Ffit(Asp, 9, 1), "mm^2"});
  rp.book(R"($A^,_s=\frac{\frac{N}{0.9\varphi}-f_{c0}A_{c0}-f^,_{y0}A^,_{s0}-0.8f_cA_c}{0.8f^,_y}$\\[9pt])");
  rp.book({R"(\indent$=\frac{\frac{)", F(1000.0f * N, 12, 0), R"(}{0.9\times)", basis::Ffactor(phi, 6, 4), "}-",
           basis::Fstr(fc0, 4, 1), R"(\times)", basis::Ffit(a.Ac0, 8, 0), "-", F(fy0, 4, 0), R"(\times)",
           F(in.AS0, 12, 1), R"(-0.8\times)", basis::Fstr(fc, 4, 1), R"(\times)", basis::Ffit(a.Ac, 8, 0),
           R"(}{0.8\times)", F(fy, 4, 0), R"(}$\\[9pt])"});
  rp.book({R"(\indent$=)", basis::Ffit(Asp, 12, 2), R"(mm^2$\\[9pt])"});

  // 12. The enlarged section is the existing one: no concrete to hold new
  // bars (whatever the formula asks).
  if (!(a.Ac > 0.0f)) {
    rp.result(" 新增混凝土截面积Ac=0, 截面太小，请增大后再算");
    rp.book(R"(新增混凝土截面积$A_c=0$, 截面太小，请增大后再算\\[9pt])");
    finish_calculation(rp, squeezed("Ac=0, 截面太小，请增大后再算"));
    return;
  }
  // Above 3 % of all the bars, the existing ones and the new ones (at the
  // least new bars below), over the whole section (GB50010-2010 6.2.15)
  // each concrete is taken less the bars it holds, as the check takes it;
  // the cap below then holds the area found.
  if (bars.net) {
    // A gross area below the least the jacket is given is held there for
    // the ratio, and said so before the ratio counts it.
    if (Asp < least) {
      const std::string l = basis::Ffit(least, 1, 1);
      rp.result({" 算得A\"s小于新增纵筋最少面积, 取A\"s=", l, "mm^2计全部纵筋配筋率"});
      rp.book({R"(算得$A^,_s$小于新增纵筋最少面积,\ 取$A^,_s=)", l, R"(mm^2$计全部纵筋配筋率\\[9pt])"});
    }
    net_concrete_lines(rp, a, in.AS0, std::max(Asp, least), bars.ratio);
    Asp = static_cast<float>(bars.Asp);
    // (the area worked again over the net concrete: a pass of its own)
    rp.book(R"(重新计算所需纵筋截面积：\\[9pt])");
    rp.result(" 重新计算所需纵筋截面积：");
    rp.book(R"($A^,_s=\frac{\frac{N}{0.9\varphi}-f_{c0}(A_{c0}-A^,_{s0})-f^,_{y0}A^,_{s0}-0.8f_cA_c}{0.8(f^,_y-f_c)}$\\[9pt])");
    rp.book({R"(\indent$=\frac{\frac{)", F(1000.0f * N, 9, 0), R"(}{0.9\times)", basis::Ffactor(phi, 6, 4), "}-",
             basis::Fstr(fc0, 4, 1), R"(\times()", F(a.Ac0, 9, 0), "-", F(in.AS0, 9, 1), ")-", F(fy0, 4, 0),
             R"(\times)", F(in.AS0, 9, 1), R"(-0.8\times)", basis::Fstr(fc, 4, 1), R"(\times)", F(a.Ac, 9, 0),
             R"(}{0.8\times()", F(fy, 5, 0), "-", basis::Fstr(fc, 4, 1), R"()}$\\[9pt])"});
    rp.book({R"(\indent$=)", basis::Ffit(Asp, 10, 2), R"(\ mm^2$\\[9pt])"});
    rp.result({" A\"s=[N/(0.9φ)-Fc0×(Ac0-As0)-Fy0×As0-0.8Fc×Ac]/[0.8×(Fy-Fc)]=", basis::Ffit(Asp, 9, 1),
               "mm^2"});
  }

  // 13. The least the jacket is given (`least_new_bars`): four bars of
  // 14 mm, and all the bars at the least ratio of a compression member. Any
  // area the formula asks below it (none at all, or a few mm2) is answered
  // by that area, so that the answer joins the formula's where the formula
  // reaches it and never falls as N grows.
  int n = nb;
  const bool detailing = Asp < least;
  if (detailing) {
    least_new_bars_lines(rp, in, a, least_bars);
    if (least_bars.by_ratio < kLeastBars) n = 4;
    Asp = least;
  }

  // The area answered, by the formula (gross or net) or by detailing, held
  // to the column's cap (GB50010-2010 9.3.1): all the bars, the existing and
  // the new, at most 5 % of the enlarged section, the ratio that 6.2.15
  // reads against 3 % above. Every branch meets this one test, so that a
  // larger N never gets an answer where a smaller one is refused (the answer
  // grows with N, and jumps up where the net concrete starts).
  if (const std::string beyond = basis::lines::bars_beyond_jacket(
          rp, {{"As0", "A^,_{s0}", in.AS0}, {"A\"s", "A^,_s", Asp}}, {{"Ac0", "A_{c0}", a.Ac0}, {"Ac", "A_c", a.Ac}});
      !beyond.empty()) {
    finish_calculation(rp, squeezed(beyond + thin));
    return;
  }

  // More bars than a column of this program holds (its check takes A"s up
  // to 99999.99 mm2): the column cannot be strengthened so.
  if (!basis::within_members(Asp, basis::kLargestArea)) {
    finish_calculation(rp, squeezed(basis::lines::stop_beyond_members(rp, {"所需纵筋截面积", "A\"s", "A^,_s", "mm^2", "mm^2"},
                                                                      basis::Ffit(Asp, 1, 1), "99999.99") +
                                     thin));
    return;
  }

  // 14. The bars: nb round the section at the diameter of the series that
  // gives the area; beyond 50 mm four more bars at a time until they give it;
  // where those pass a limit the area itself has kept, two neighbouring
  // diameters of the series (`bar_proposal`).
  const BarProposal p = bar_proposal(nb, detailing && n == 4, Asp, in.AS0, a);
  if (!p.fits) {
    const std::string need = basis::Ffit(Asp, 7, 1);
    rp.book({R"(所需$A^,_s=)", need, R"(mm^2$,\ 列出的钢筋直径($14\sim50mm$)与根数均不能同时满足)",
             R"($\rho\leq5\%$及$A^,_s<A_c$,\ 请按所需面积另行配筋\\[9pt])"});
    rp.result({" 所需A\"s=", need, "mm^2, 列出的直径与根数均不能同时满足ρ≤5%及A\"s<Ac, 请按所需面积另行配筋"});
    finish_calculation(rp, squeezed("As=" + need + "mm^2, 无列出的配筋同时满足ρ≤5%及As<Ac" + thin));
    return;
  }
  const double As = p.area;
  // The total ratio of GB50010-2010 9.3.1, of all the longitudinal bars,
  // the existing and the new, over the enlarged section.
  const double rho = 100.0 * (in.AS0 + As) / (static_cast<double>(a.Ac0) + a.Ac);
  const std::string total = {R"(截面总配筋率$\rho=\frac{A^,_{s0}+A^,_s}{A_{c0}+A_c}=\frac{)" + F(in.AS0, 9, 1) + "+" +
                             basis::Ffit(As, 7, 1) + "}{" + F(a.Ac0 + a.Ac, 9, 0) + "}="};
  // (the bars of a section of metres, a hundred and more, printed in full)
  // (the area chosen held as A'_s from here on)
  rp.book({"可选配", bars_book(p), R"(mm直径钢筋,取$A^,_s=)", basis::Ffit(As, 7, 1), R"(mm^2$\\[9pt])"});
  rp.book({total, F(rho, 5, 2), R"(\%$\\[9pt])"});
  rp.result({" 可选配", bars_result(p), "钢筋,取A\"s=", basis::Ffit(As, 7, 1), "mm^2, ρ=", F(rho, 5, 2), "%"});
  finish_calculation(rp, squeezed("As=" + basis::Ffit(Asp, 7, 1) + "mm^2" + thin));
}

}  // namespace qov::enlargement
