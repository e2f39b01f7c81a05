#include "basis/stability.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "basis/jacketed_axial.h"
#include "basis/kernel_lines.h"
#include "basis/materials.h"
#include "basis/output_limits.h"
#include "basis/piecewise.h"
#include "platform/fortran.h"
#include "platform/streams.h"

namespace qov::basis {
namespace {

// GB50010-2010 table 6.2.15, column l0/d. The slopes 0.013333, 0.033333 and
// 0.026666 are the decimals of the old program, not thirds.
constexpr Segment kPhiCircular[] = {
    {-kNoBound, false, 7, true, 7, 1.0f, 0},
    oc(7, 8.5f, 1.0f, -0.013333f),      oc(8.5f, 10.5f, 0.98f, -0.015f),
    oc(10.5f, 12, 0.95f, -0.02f),       oc(12, 14, 0.92f, -0.025f),
    oc(14, 15.5f, 0.87f, -0.04f),       oc(15.5f, 17, 0.81f, -0.04f),
    {17, false, 21, false, 17, 0.75f, -0.025f},
    co(21, 22.5f, 0.65f, -0.033333f),   co(22.5f, 24, 0.60f, -0.026666f),
    co(24, 28, 0.56f, -0.02f),          co(28, 31, 0.48f, -0.026666f),
    co(31, 33, 0.40f, -0.02f),          co(33, 34.5f, 0.36f, -0.026666f),
    co(34.5f, 36.5f, 0.32f, -0.015f),   co(36.5f, 38, 0.29f, -0.02f),
    co(38, 40, 0.26f, -0.015f),         co(40, 43, 0.23f, -0.013333f),
};

// GB50010-2010 table 6.2.15, column l0/b.
constexpr Segment kPhiRectangular[] = {
    {-kNoBound, false, 8, true, 8, 1.0f, 0},
    oc(8, 10, 1.0f, -0.01f),   oc(10, 14, 0.98f, -0.015f), oc(14, 16, 0.92f, -0.025f),
    oc(16, 20, 0.87f, -0.03f), oc(20, 26, 0.75f, -0.025f), oc(26, 40, 0.60f, -0.02f),
    {40, false, 46, false, 40, 0.32f, -0.015f},
    co(46, 50, 0.23f, -0.01f),
};

}  // namespace

float GETPHIC(Report& rp, const float& ratio) {
  if (auto v = piecewise(kPhiCircular, ratio)) return *v;
  rp.result({" 圆柱长细比=", Fw(ratio, 7, 1), " > 43,按砼规条文说明计算"});
  // Beyond the table (l0/d >= 43), the commentary to clause 6.2.15:
  // phi = 1 / [1 + 0.002 (l0/b - 8)^2], the circle taken as the square of the
  // same radius of gyration, b = 0.866 d. The formula lies above the table's
  // last value 0.19 up to l0/d of about 47, so phi is held at 0.19 there and
  // never rises with slenderness.
  float lb = ratio / 0.866f;
  float phi = 1.0f / (1.0f + 0.002f * (lb - 8.0f) * (lb - 8.0f));
  if (!(phi < 0.19f)) phi = 0.19f;
  return phi;
}

float GETRPHI(Report& rp, const int&, const int&, const float& ratio) {
  if (auto v = piecewise(kPhiRectangular, ratio)) return *v;
  if (ratio > 50) rp.result({" 砼轴心受压构件长细比=", Fw(ratio, 7, 1),
                             " > 50 超出规范,取=50 计算"});
  return 0.19f;
}

namespace {

// A slenderness l0/b of 10000 and more (F6.1): no column this method treats;
// the stop in the result file and the book, a zero capacity. False then.
bool beyond_slenderness(Report& rp, float ratio, float& Nu) {
  if (lines::prints(ratio, 6, 1)) return true;
  lines::stop_beyond(rp, kSlenderness);
  Nu = 0.0f;
  return false;
}

}  // namespace

std::string characteristic_strengths_line(float fck, float fyk, const char* fyk_tex) {
  return "其中强度标准值$f_{ck}=" + Fstr(fck, 4, 1) + "N/mm^2,\\ " + fyk_tex + "=" + Fw(fyk, 4, 0) + "N/mm^2$\\\\[9pt]";
}

float column_section_area(int b, int h, float quarter_pi) {
  const float hf = static_cast<float>(h);
  return b < 1 ? quarter_pi * hf * hf : static_cast<float>(b) * hf;
}

float circle_area(int D) { return column_section_area(0, D, kQuarterPi); }

float existing_column_area(int b, int h) { return column_section_area(b, h, kQuarterPi); }

float beam_section_area(int b, int h) { return b < 1 ? 0.0f : static_cast<float>(b) * static_cast<float>(h); }

bool COLUMN0(Report& caller, const int& b, const int& h, const int& fcu, const int& grade,
             const int& l0, const float& As, float& Nu, BarNames names, const ColumnAreaName& area,
             const SymbolNames& symbols) {
  const float fcuf = static_cast<float>(fcu);
  const float fc = GETFC(caller, fcuf);
  const float fck = GETFCK(caller, fcuf);
  NamedReport rp(caller, names, symbols.book.empty() && symbols.result.empty() ? nullptr : &symbols);
  const std::string A = area.book, Ar = area.result;
  // (an axially compressed column: grade 500 bars at 400 N/mm2, as the
  // callers state f'y0)
  const float fy = GETFYC(grade);
  const float fyk = static_cast<float>(grade);  // characteristic yield strength
  float bhmin = static_cast<float>(std::min(b, h));
  // (phi as the axial designs take it, phi_as_printed, and printed so in
  // every line: 0.9575 by l0/D = 10 is no 0.958, whose line would give
  // another capacity)
  float Ac, ratio, phi;

  if (b == 0) {
    // Circular column, h is the diameter D.
    Ac = existing_column_area(b, h);
    rp.book({"原柱截面积$", A, "=0.25\\times3.1416\\times", Iw(h, 7), "^2=", Fw(Ac, 12, 1),
             "mm^2$\\\\[9pt]"});
    ratio = static_cast<float>(l0) / static_cast<float>(h);
    if (!beyond_slenderness(rp, ratio, Nu)) return false;
    phi = phi_as_printed(GETPHIC(rp, ratio));
    rp.book({"长细比$l_0/D=", Iw(l0, 7), "/", Iw(h, 4), "=", Fw(ratio, 8, 2), ",\\ \\varphi=",
             Ffactor(phi, 5, 3), "$\\\\[9pt]"});
    bhmin = static_cast<float>(h);
  } else {
    // Rectangular column. Any width other than 0 is taken as a rectangle, so
    // that the area and the slenderness are always defined.
    Ac = existing_column_area(b, h);
    rp.book({"原柱截面积$", A, "=", Iw(b, 8), "\\times", Iw(h, 8), "=", Fw(Ac, 12, 1),
             "mm^2$\\\\[9pt]"});
    ratio = static_cast<float>(l0) / bhmin;
    if (!beyond_slenderness(rp, ratio, Nu)) return false;
    phi = phi_as_printed(GETRPHI(rp, 1, 1, ratio));
    rp.book({"长细比$l_0/bh_{min}=", Iw(l0, 7), "/", Fw(bhmin, 6, 0), "=", Fw(ratio, 6, 1),
             ",\\ \\varphi=", Ffactor(phi, 5, 3), "$\\\\[9pt]"});
  }

  const float rho = 100.0f * As / Ac;  // per cent
  rp.result(" 轴心受压柱承载力复核");
  rp.result({" B,H=", Iw(b, 4), ",", Iw(h, 4), "mm; ", Ar, "=", Fw(Ac, 9, 0), "mm^2; Lo=", Iw(l0, 7),
             "mm;As=", Fw(As, 12, 1), " mm^2"});
  rp.result({" C", Iw(fcu, 2), "; Fyk=", Fw(fyk, 4, 0), " N/mm^2; 配筋率=", Fw(rho, 9, 3), "%"});
  rp.result({" L0/bhmin=", Iw(l0, 7), "/", Fw(bhmin, 6, 0), "=", Fw(ratio, 6, 1), ", φ=",
             Fw(phi, 7, 4)});

  // phi in the lines that multiply by it to its four significant digits
  // (Ffactor): a tabulated 0.980 prints as before, the 0.0035 of a
  // slenderness beyond the table (its commentary's formula) printed "0.004"
  // and the line's numbers gave 14 % more than its Nu.
  // GB50010-2010 6.2.15: Nu = 0.9 phi (fc A + fy' As'), A less As when the
  // ratio of all the longitudinal bars As to the whole section A exceeds
  // 3 %: the rule of the jacketed columns with no jacket.
  const auto capacity = [&](float f, float fyv) {
    return static_cast<float>(jacketed_axial_capacity(phi, f, Ac, fyv, As, 0.0, 0.0, 0.0, 0.0).Nu / 1000.0);
  };
  Nu = capacity(fc, fy);
  const float Nk = capacity(fck, fyk);
  // The characteristic strengths N_uk substitutes (GB50010-2010 4.1.3,
  // 4.2.2), stated before it: no line of the book gives them otherwise.
  const std::string characteristic = characteristic_strengths_line(fck, fyk);
  if (jacketed_bar_ratio(Ac, As, 0.0, 0.0).net) {
    auto numbers = [&](float f, float fyv, float n) {
      return "  =0.9×" + Ffactor(phi, 5, 3) + "×[" + Fstr(f, 4, 1) + "×(" + Fw(Ac, 9, 0) + "-" +
             Fw(As, 9, 1) + ")+" + Fw(fyv, 4, 0) + "×" + Fw(As, 9, 1) + "]=" + Fw(n, 11, 2) + "kN";
    };
    rp.result({" 配筋率=", Fw(rho, 9, 2), "% 大于 3%, 截面积扣除钢筋面积计算"});
    rp.result({" N=0.9φ[Fc×(", Ar, "-As)+Fy×As]"});
    rp.result(numbers(fc, fy, Nu));
    rp.result({" Nk=0.9φ[Fck×(", Ar, "-As)+Fyk×As]"});
    rp.result(numbers(fck, fyk, Nk));
    rp.book({"$N_u=0.9\\varphi[f_c(", A, "-A^,_s)+f^,_yA^,_s]=", Fw(Nu, 11, 2), "\\ kN$\\\\[9pt]"});
    rp.book(characteristic);
    rp.book({"$N_{uk}=0.9\\varphi[f_{ck}(", A, "-A^,_s)+f^,_{yk}A^,_s]=", Fw(Nk, 11, 2),
             "\\ kN$\\\\[9pt]"});
  } else {
    auto result_line = [&](float f, float fyv, float n) {
      return "  =0.9×" + Ffactor(phi, 5, 3) + "×(" + Fstr(f, 4, 1) + "×" + Fw(Ac, 9, 0) + "+" +
             Fw(fyv, 4, 0) + "×" + Fw(As, 9, 1) + ")=" + Fw(n, 11, 2) + "kN";
    };
    auto book_line = [&](float f, float fyv, float n) {
      return "$=0.9\\times" + Ffactor(phi, 5, 3) + "\\times(" + Fstr(f, 4, 1) + "\\times" + Fw(Ac, 9, 0) +
             "+" + Fw(fyv, 4, 0) + "\\times" + Fw(As, 12, 1) + ")=" + Fw(n, 11, 2) +
             "\\ kN$\\\\[9pt]";
    };
    rp.result({" N=0.9φ[Fc×", Ar, "+Fy×As]"});
    rp.result(result_line(fc, fy, Nu));
    // (at the characteristic strengths, as the net section's line)
    rp.result({" Nk=0.9φ[Fck×", Ar, "+Fyk×As]"});
    rp.result(result_line(fck, fyk, Nk));
    rp.book({"$N_u=0.9\\varphi(f_c", A, "+f^,_yA^,_s)$\\\\[9pt]"});
    rp.book(book_line(fc, fy, Nu));
    rp.book(characteristic);
    rp.book({"$N_{uk}=0.9\\varphi(f_{ck}", A, "+f^,_{yk}A^,_s)$\\\\[9pt]"});
    rp.book(book_line(fck, fyk, Nk));
  }
  return true;
}

}  // namespace qov::basis
