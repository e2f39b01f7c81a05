#include "methods/enlargement/qoven.h"

#include <algorithm>
#include <cmath>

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

// The values of one calculation (forces in N, lengths in mm). The
// eccentricities, the quadratics' terms and the capacities of a column of
// metres or a large given e0 are printed as wide as they need.
struct Check {
  int a, b, h, hn, h0;
  float fa, fb, fh, fh0;
  float fy, fc0, fc, a10, b10, a1, xib0, xib;
  // f'_y of the bars in compression (GB50010-2010 4.2.3: 400 for grade 500,
  // whose f_y is 435), one value through the book; `apart` where it is not f_y
  float fyc;
  bool apart;
  float As, Asb;
  float e = 0, eb = 0, ei = 0;
};

// "四、输入信息" and "五、计算系数" (steps 2 and 3).
void book_input(Report& rp, const ReplacedColumnInput& in, const Check& c) {
  book_existing_column(rp, in);
  rp.book(R"(2、加固信息\\)");
  rp.book(R"(\begin{tabbing})");
  rp.book({R"(\hspace{4em}\=\ 置换混凝土的厚度$h_n=)", I(in.IHN, 4), R"(mm$\\)"});
  rp.book({R"(\>置换混凝土强度等级：\ C)", I(in.ICS, 2), R"(\\)"});
  rp.book(R"(\end{tabbing})");
  rp.book(R"(3、荷载和地震设防信息\\)");
  rp.book(R"(\begin{tabbing})");
  rp.book(R"(\hspace{4em}\=\ 非抗震设计\\)");
  rp.result(" 非抗震设计");
  rp.book({R"(\>荷载偏心距$e_0=)", F(in.ZL, 12, 2), R"(mm$\\)"});
  rp.book({R"(\>柱两端弯矩比值$ M_n/M_m=)", F(in.XM2, 8, 3), R"($\\)"});
  rp.book(R"(\end{tabbing})");
  rp.result({" b=", F(c.fb, 6, 0), "; h=", F(c.fh, 6, 0), "; a=", I(c.a, 3), "mm; C", I(in.ICS, 2), "; Fy=",
             F(c.fy, 4, 0), c.apart ? "; F\"y=" + F(c.fyc, 4, 0) : std::string(), "MPa; As=", F(c.As, 7, 1), "; A\"s=", F(c.Asb, 7, 1), "mm^2; Fc=", basis::Fstr(c.fc, 4, 1),
             "MPa; α1=", F(c.a1, 4, 2)});
  rp.book(R"(五、计算系数\\)");
  // (the bars' strengths, the concretes' and their stress block factors
  // under the names the lines substitute)
  book_bar_strengths(rp, c.fy, c.fyc);
  rp.book({R"(\hspace{2em}2、混凝土抗压强度$f_{c0}=)", basis::Fstr(c.fc0, 4, 1), R"(N/mm^2$\\)"});
  rp.book({R"(\hspace{3.5em}置换混凝土抗压强度$f_{c}=)", basis::Fstr(c.fc, 4, 1), R"(N/mm^2$\\)"});
  rp.book({R"(\hspace{2em}3、受压区混凝土矩形应力图系数：原混凝土$\alpha_{10}=)", F(c.a10, 4, 2),
           R"($,\ 置换混凝土$\alpha_1=)", F(c.a1, 4, 2), R"($\\)"});
}

// GB50010-2010 6.2.17 with a zone below 2a's: the compression bars do not
// yield, the capacity is taken about them, Nu = fy As (h0 - a's) / e' (N;
// the concrete, existing or replaced, not counted). The formula line of the
// book with its numbers; returns Nu.
float capacity_about_bars(Report& rp, const Check& c, const char* name = "N_u") {
  const float Nu = static_cast<float>(basis::capacity_about_compression_bars(
      static_cast<double>(c.fy) * c.As * (c.fh0 - c.fa), c.eb));
  rp.book({"$", name, R"(=\frac{f_yA_s(h_0-a^,_s)}{e^,}=\frac{)", F(c.fy, 4, 0), R"(\times)", F(c.As, 9, 1),
           R"(\times()", I(c.h0, 4), "-", I(c.a, 3), ")}{", basis::Ffit(c.eb, 7, 1), "}=", basis::Ffit(Nu / 1000.0f, 12, 2),
           R"(kN$\\[9pt])"});
  return Nu;
}

// The quadratic's root: the book and result lines of the strengthened
// column's solutions.
bool second_root(Report& rp, float B, float C, float& x, int a) {
  const float D = B * B - 4.0f * C;
  if (!(D > 0.0f)) {
    rp.book(R"(标准二次方程根号下小于0,\ 可能截面尺寸过小！\\[9pt])");
    rp.result(" 标准二次方程根号下小于0, 可能截面尺寸过小！");
    return false;
  }
  const float sq = std::sqrt(D);
  rp.book({R"($B_{n1}=B_n/A_n=)", basis::Ffit(B, 12, 0), R"(,\ C_{n1}=C_n/A_n=)", basis::Ffit(C, 15, 0),
           R"(,\ \sqrt{B^2_{n1}-4C_{n1}}=)", basis::Ffit(sq, 15, 1), R"($\\[9pt])"});
  rp.result({" 再次解方程Bn1=Bn/An=", basis::Ffit(B, 11, 0), "; Cn1=Cn/An=", basis::Ffit(C, 15, 0), "; Sq=",
             basis::Ffit(sq, 15, 1)});
  x = (-B + sq) / 2.0f;
  rp.book({R"($x_n=\frac{-B_{n1}+\sqrt{B^2_{n1}-4C_{n1}}}{2}=\frac{-()", basis::Ffit(B, 8, 1), R"()+\sqrt{()", basis::Ffit(B, 8, 1),
           R"()^2-4\times()", basis::Ffit(C, 11, 0), ")}}{2}",
           // (a root below zero is no depth: the line ends with the branch x_n < 2a')
           basis::flexure::depth_or_branch(x, basis::Ffit(x, 6, 1) + "mm", basis::flexure::twice_cover_bound_book(a)),
           R"($\\[9pt])"});
  return true;
}

// Step 6: the existing column's capacity (reported only).
void existing_column(Report& rp, const Check& c) {
  rp.book(R"(2、确定方程$Ax^2+Bx+C=0$的系数$A,\ B,\ C$\\[9pt])");
  const float A = 0.5f * c.a10 * c.fc0 * c.fb;
  float B = c.a10 * c.fc0 * c.fb * (c.ei - 0.5f * c.fh);
  // (the bars in compression at f'_y, those in tension at f_y; where the two
  // are one, the sum as it has always been formed, to the last digit)
  const float arm_c = c.ei - 0.5f * c.fh + c.fa, arm_t = c.ei + 0.5f * c.fh - c.fa;
  float C = c.apart ? c.fyc * c.Asb * arm_c - c.fy * c.As * arm_t : c.fy * (c.Asb * arm_c - c.As * arm_t);
  rp.book({R"($A=0.5\alpha_1f_{c0}b=0.5\times)", F(c.a10, 4, 2), R"(\times)", basis::Fstr(c.fc0, 4, 1), R"(\times)",
           I(c.b, 4), "=", basis::Ffit(A, 7, 1), R"($\\[9pt])"});
  // (ei to the places B and C, each a difference of its size, need)
  const int ei_places = std::max(basis::places_in_line(c.ei, c.a10 * c.fc0 * c.fb, B, 0, 1),
                                 basis::places_in_line(c.ei, c.apart ? c.fyc * c.Asb - c.fy * c.As
                                                                     : c.fy * (c.Asb - c.As),
                                                       C, 0, 1));
  rp.book({R"($B=\alpha_1f_{c0}b(e_i-0.5h)=)", F(c.a10, 4, 2), R"(\times)", basis::Fstr(c.fc0, 4, 1), R"(\times)",
           I(c.b, 4), R"(\times()", basis::Fplaces(c.ei, 6, 1, ei_places), R"(-0.5\times)", I(c.h, 4), ")=",
           basis::Ffit(B, 10, 0), R"($\\[9pt])"});
  if (c.apart) {
    rp.book(R"($C=f^,_yA^,_s(e_i-0.5h+a^,_s)-f_yA_s(e_i+0.5h-a_s)$\\[9pt])");
    rp.book({R"(\indent$=)", F(c.fyc, 4, 0), R"(\times)", F(c.Asb, 9, 1), R"(\times()", basis::Fplaces(c.ei, 6, 1, ei_places),
             R"(-0.5\times)", I(c.h, 4), "+", I(c.a, 3), ")-", F(c.fy, 4, 0), R"(\times)", F(c.As, 9, 1), R"(\times()",
             basis::Fplaces(c.ei, 9, 1, ei_places), R"(+0.5\times)", I(c.h, 4), "-", I(c.a, 4), R"()$\\[9pt])"});
  } else {
    rp.book(R"($C=f_y[A^,_s(e_i-0.5h+a^,_s)-A_s(e_i+0.5h-a_s)]$\\[9pt])");
    rp.book({R"(\indent$=)", F(c.fy, 4, 0), R"(\times[)", F(c.Asb, 9, 1), R"(\times()", basis::Fplaces(c.ei, 6, 1, ei_places),
             R"(-0.5\times)", I(c.h, 4), "+", I(c.a, 3), ")-", F(c.As, 9, 1), R"(\times()", basis::Fplaces(c.ei, 9, 1, ei_places),
             R"(+0.5\times)", I(c.h, 4), "-", I(c.a, 4), R"()]$\\[9pt])"});
  }
  rp.book({R"(\indent$=)", basis::Ffit(C, 15, 0), R"($\\[9pt])"});
  rp.book(R"(化为标准二次方程$x^2+B_1x+C_1=0$\\[9pt])");
  CompressionZone z;
  solve_zone(rp, B / A, C / A, z, c.a);
  if (!z.solved) return;
  const float x = z.x, fh0 = c.fh0;
  if (x <= 2.0f * c.fa) {
    // (the existing column's capacity N_u0, apart from the strengthened N_u)
    rp.book(R"(3、计算承载力$N_{u0}$\\[9pt])");
    rp.book(R"($x\leq2a^,_s$,\ 大偏心受压\\[9pt])");
    const float Nu0 = capacity_about_bars(rp, c, "N_{u0}");
    rp.result({" Nu0=", basis::Ffit(Nu0 / 1000.0f, 12, 2), " kN"});
    return;
  }
  if (x <= c.xib0 * fh0) {
    const float k0 = c.a10 * c.fc0 * c.fb * x;
    const float Nu0 = c.apart ? k0 + c.fyc * c.Asb - c.fy * c.As : k0 + c.fy * (c.Asb - c.As);
    // (the existing column's capacity N_u0, apart from the strengthened N_u)
    rp.book(R"(3、计算承载力$N_{u0}$\\[9pt])");
    rp.book(R"($x>2a^,_s,\ x\leq\xi_bh_0$,\ 大偏心受压\\[9pt])");
    rp.book(c.apart ? R"($N_{u0}=\alpha_{10}f_{c0}bx+f^,_yA^,_s-f_yA_s$\\[9pt])"
                    : R"($N_{u0}=\alpha_{10}f_{c0}bx+f_y(A^,_s-A_s)$\\[9pt])");
    const std::string bars = c.apart ? F(c.fyc, 4, 0) + R"(\times)" + F(c.Asb, 7, 1) + "-" + F(c.fy, 4, 0) +
                                           R"(\times)" + F(c.As, 7, 1)
                                     : F(c.fy, 4, 0) + R"(\times()" + F(c.Asb, 7, 1) + "-" + F(c.As, 7, 1) + ")";
    rp.book({R"(\indent$=)", F(c.a10, 4, 2), R"(\times)", basis::Fstr(c.fc0, 4, 1), R"(\times)", I(c.b, 4), R"(\times)",
             basis::Ffit(x, 6, 1), "+", bars, "=", basis::Ffit(Nu0 / 1000.0f, 8, 2), R"(kN$\\[9pt])"});
    rp.result({" x=", basis::Ffit(x, 9, 2), "mm; Nu0=", basis::Ffit(Nu0 / 1000.0f, 12, 2), " kN"});
    return;
  }
  // Small eccentricity (6.2.17 with sigma_s of 6.2.8), the existing concrete
  // throughout.
  rp.book(R"(3、以小偏压的平衡方程重新计算受压区高度\\[9pt])");
  const EccentricSection s{.a = c.a, .b = c.b, .h = c.h, .As = c.As, .Asb = c.Asb, .fy = c.fy, .fyc = c.fyc, .fc = c.fc0,
                           .alpha1 = c.a10, .fc_tex = "f_{c0}", .nu_tex = "N_{u0}", .nu_text = "Nu0"};
  std::string brief;
  float xs = 0;
  small_eccentricity_check(rp, s, c.ei, x, c.b10, c.xib0, xs, brief);
}

// Step 7: the strengthened column; returns the summary.
std::string strengthened_column(Report& rp, const Check& c, float& Nu_found) {
  rp.book(R"(加固后的承载力计算\\[9pt])");
  const std::string small = "小偏心受压柱用此法加固还不能计算！";
  // The depth decides the branch (GB50010-2010 6.2.17), not ei against
  // 0.3 h0: the large-eccentricity equations first, their depth beyond
  // xi_b h0 is the small eccentricity this method leaves.
  rp.book(R"(先按大偏心受压求$x_n$,\ 以$x_n$与$\xi_bh_0$判断\\[9pt])");
  // The replacement concrete over the whole zone: moments about As.
  const float k = c.a1 * c.fc * c.fb;
  float A = 0.5f * k;
  float B = k * (c.e - c.fh0);
  // (the bars in compression at f'_y, those in tension at f_y; where the two
  // are one, the sum as it has always been formed, to the last digit)
  float C = c.apart ? (c.fyc * c.Asb - c.fy * c.As) * c.e - c.fyc * c.Asb * (c.fh0 - c.fa)
                    : c.fy * (c.Asb - c.As) * c.e - c.fy * c.Asb * (c.fh0 - c.fa);
  // (the strengthened column's coefficients A_n, B_n, C_n, apart from the
  // existing column's)
  rp.book({R"($A_n=0.5\alpha_1f_cb=0.5\times)", F(c.a1, 4, 2), R"(\times)", basis::Fstr(c.fc, 4, 1), R"(\times)", I(c.b, 4), "=",
           basis::Ffit(A, 9, 0), R"($\\[9pt])"});
  rp.result({" An=0.5×α1×Fc×b=0.5×", F(c.a1, 4, 2), "×", basis::Fstr(c.fc, 4, 1), "×", I(c.b, 4), "=", basis::Ffit(A, 9, 0)});
  rp.book({R"($B_n=\alpha_1f_cb(e-h_0)=)", F(c.a1, 4, 2), R"(\times)", basis::Fstr(c.fc, 4, 1), R"(\times)", I(c.b, 4),
           R"(\times()", basis::Fline(c.e, 7, 1, k, B, 0), "-", I(c.h0, 4), ")=", basis::Ffit(B, 12, 0), R"($\\[9pt])"});
  rp.book({c.apart ? R"($C_n=(f^,_yA^,_s-f_yA_s)e-f^,_yA^,_s(h_0-a^,_s)=)" : R"($C_n=f^,_y(A^,_s-A_s)e-f^,_yA^,_s(h_0-a^,_s)=)",
           basis::Ffit(C, 20, 0), R"($\\[9pt])"});
  rp.book(R"(化为标准二次方程$x^2+B_{n1}x+C_{n1}=0$\\[9pt])");
  float xn = 0;
  const std::string failure = "标准二次方程根号下小于0, 可能截面尺寸过小！";
  if (!second_root(rp, B / A, C / A, xn, c.a)) return failure;
  // Compression bars of more force than the zone needs (a root below 2a's,
  // even below zero): the capacity about them, as for the existing column
  // (N acting beyond them, e' > 0).
  if (xn < 2.0f * c.fa && c.eb > 0.0f) {
    rp.book(R"($x_n<2a^,_s$,\ 按规范GB50010-2010第6.2.17条,\ 对受压钢筋合力点取矩\\[9pt])");
    const float Nu = capacity_about_bars(rp, c);
    Nu_found = Nu;
    const std::string brief =
        line({"加固后是大偏心受压,xn<2a\"=", I(2 * c.a, 4), "mm, Nu=", basis::Ffit(Nu / 1000.0f, 12, 2), "kN"});
    rp.result(" " + brief);
    return brief;
  }
  // The large-eccentricity equations hold for xn up to xi_b h0 only
  // (GB50010-2010 6.2.17): a deeper zone is a small eccentricity, said
  // before a capacity is formed (the formulas would give one below zero).
  std::string deep;  // the stop of a zone deeper than xi_b h0, with its comparison
  auto too_deep = [&] {
    const float xb = c.xib * c.fh0;
    if (!(xn > xb)) {  // the test that decides, said
      rp.book({R"($x_n=)", basis::Ffit(xn, 7, 1), R"(mm\leq\xi_bh_0=)", F(c.xib, 6, 4), R"(\times)", I(c.h0, 4), "=",
               F(xb, 7, 1), R"(mm$,\ 大偏心受压\\[9pt])"});
      return false;
    }
    deep = line({"xn=", basis::Ffit(xn, 7, 1), "mm>ξb×h0=", F(c.xib, 6, 4), "×", I(c.h0, 4), "=", F(xb, 7, 1),
                 "mm, ", small});
    rp.result(" " + deep);
    rp.book({R"($x_n=)", basis::Ffit(xn, 7, 1), R"(mm>\xi_bh_0=)", F(c.xib, 6, 4), R"(\times)", I(c.h0, 4), "=",
             F(xb, 7, 1), R"(mm$,\ )", small, R"(\\[9pt])"});
    return true;
  };
  float Nu;
  if (xn <= static_cast<float>(c.hn)) {
    if (too_deep()) return deep;
    rp.book(R"($x_n\le h_n$,\ 代入规范GB50010-2010公式(6.2.17-1)，得\\[9pt])");
    rp.book(R"($N_u=\alpha_1f_c b x_n+f^,_yA^,_s-f_yA_s$\\[9pt])");
    Nu = k * xn + c.fyc * c.Asb - c.fy * c.As;
    rp.book({R"(\indent$=)", F(c.a1, 4, 2), R"(\times)", basis::Fstr(c.fc, 4, 1), R"(\times)", I(c.b, 4), R"(\times)",
             basis::Ffit(xn, 7, 1), "+", F(c.fyc, 4, 0), R"(\times)", F(c.Asb, 7, 1), "-", F(c.fy, 4, 0), R"(\times)",
             F(c.As, 7, 1), R"($\\[9pt])"});
    rp.book({R"(\indent$=)", basis::Ffit(Nu / 1000.0f, 12, 2), R"(\times10^3N$\\[9pt])"});
  } else {
    // The replaced band over hn and the existing concrete below it.
    rp.book(R"($x_n>h_n$,\ 重新求$x_n$\\[9pt])");
    const float k0 = c.a10 * c.fc0 * c.fb, fhn = static_cast<float>(c.hn);
    const float h0n = c.fh0 - 0.5f * fhn;
    A = 0.5f * k0;
    B = k0 * (c.e - c.fh0);
    const float t1 = k * fhn * (c.e - h0n), t2 = k0 * fhn * (c.fh0 - 0.5f * fhn - c.e);
    const float t3 = c.fyc * c.Asb * (c.e - c.fh0 + c.fa), t4 = c.fy * c.As * c.e;
    C = t1 + t2 + t3 - t4;
    rp.book({R"($A_n=0.5\alpha_{10}f_{c0}b=0.5\times)", F(c.a10, 4, 2), R"(\times)", basis::Fstr(c.fc0, 4, 1), R"(\times)",
             I(c.b, 4), "=", basis::Ffit(A, 9, 0), R"($\\[9pt])"});
    rp.book({R"($B_n=\alpha_{10}f_{c0}b(e-h_0)=)", F(c.a10, 4, 2), R"(\times)", basis::Fstr(c.fc0, 4, 1), R"(\times)", I(c.b, 4),
             R"(\times()", basis::Ffit(c.e, 7, 1), "-", I(c.h0, 4), ")=", basis::Ffit(B, 10, 0), R"($\\[9pt])"});
    rp.book(R"($C_n=\alpha_1f_cbh_n(e-h_{0n})+\alpha_{10}f_{c0}bh_n(h_0-0.5h_n-e))"
            R"(+f^,_yA^,_s(e-h_0+a^,_s)-f_yA_se$\\[9pt])");
    rp.book({R"(\indent$=)", F(c.a1, 4, 2), R"(\times)", basis::Fstr(c.fc, 4, 1), R"(\times)", I(c.b, 4), R"(\times)",
             I(c.hn, 4), R"(\times()", basis::Ffit(c.e, 7, 1), "-", F(h0n, 6, 1), R"()$\\[9pt])"});
    rp.book({R"(\indent$+)", F(c.a10, 4, 2), R"(\times)", basis::Fstr(c.fc0, 4, 1), R"(\times)", I(c.b, 4), R"(\times)",
             I(c.hn, 4), R"(\times()", I(c.h0, 4), R"(-0.5\times)", I(c.hn, 4), "-", basis::Ffit(c.e, 7, 1), R"()$\\[9pt])"});
    rp.book({R"(\indent$+)", F(c.fyc, 4, 0), R"(\times)", F(c.Asb, 7, 1), R"(\times()", basis::Ffit(c.e, 7, 1), "-", I(c.h0, 4),
             "+", I(c.a, 3), ")-", F(c.fy, 4, 0), R"(\times)", F(c.As, 7, 1), R"(\times)", basis::Ffit(c.e, 7, 1),
             R"($\\[9pt])"});
    // The four terms in 12 columns: a term of a common column takes 11.
    rp.book({R"(\indent$=)", basis::Ffit(t1, 12, 0), "+(", basis::Ffit(t2, 12, 0), ")+", basis::Ffit(t3, 12, 0), "-", basis::Ffit(t4, 12, 0),
             R"($\\[9pt])"});
    rp.book(R"(化为标准二次方程$x^2+B_{n1}x+C_{n1}=0$\\[9pt])");
    if (!second_root(rp, B / A, C / A, xn, c.a)) return failure;
    if (too_deep()) return deep;
    rp.book(R"(代入规范GB50367-2013公式(6.2.2-1)，得\\[9pt])");
    rp.book(R"($N_u=\alpha_1f_cbh_n+\alpha_{10}f_{c0}b(x_n-h_n)+f^,_yA^,_s-f_yA_s$\\[9pt])");
    Nu = k * fhn + k0 * (xn - fhn) + c.fyc * c.Asb - c.fy * c.As;
    rp.result({" Nu=α1×fc×b×hn+α10×fc0×b×(Xn-hn)+f\"y×A\"s-fy×As=", basis::Ffit(Nu / 1000.0f, 9, 2), "kN"});
    rp.book({R"(\indent$=)", F(c.a1, 4, 2), R"(\times)", basis::Fstr(c.fc, 4, 1), R"(\times)", I(c.b, 4), R"(\times)",
             I(c.hn, 4), "+", F(c.a10, 4, 2), R"(\times)", basis::Fstr(c.fc0, 4, 1), R"(\times)", I(c.b, 4), R"(\times()",
             basis::Ffit(xn, 7, 1), "-", I(c.hn, 4), R"()$\\[9pt])"});
    rp.book({R"(\indent$+)", F(c.fyc, 4, 0), R"(\times)", F(c.Asb, 7, 1), "-", F(c.fy, 4, 0), R"(\times)",
             F(c.As, 7, 1), R"($\\[9pt])"});
    rp.book({R"(\indent$=)", basis::Ffit(Nu / 1000.0f, 12, 2), R"(\times10^3N$\\[9pt])"});
  }
  Nu_found = Nu;
  rp.result({" 加固后是大偏心受压,Xn=", basis::Ffit(xn, 6, 1), "mm, Nu=", basis::Ffit(Nu / 1000.0f, 12, 2), "kN"});
  return line({"加固后是大偏心受压,Xn=", basis::Ffit(xn, 6, 1), "mm, Nu=", basis::Ffit(Nu / 1000.0f, 12, 2), "kN"});
}

}  // namespace

void QOVEN(Report& rp, const std::string& NAME, const ReplacedColumnInput& in) {
  Check c{};
  c.a = in.IA, c.b = in.IB, c.h = in.IH, c.hn = in.IHN, c.h0 = in.IH - in.IA;
  c.fa = static_cast<float>(c.a), c.fb = static_cast<float>(c.b), c.fh = static_cast<float>(c.h);
  c.fh0 = static_cast<float>(c.h0);
  c.fy = GETFY(in.ISS);
  c.fyc = GETFYC(in.ISS), c.apart = c.fyc != c.fy;
  c.fc0 = GETFC(rp, static_cast<float>(in.IC0));
  c.fc = GETFC(rp, static_cast<float>(in.ICS));
  c.a10 = alpha_1(in.IC0), c.b10 = beta_1(in.IC0), c.a1 = alpha_1(in.ICS);
  c.xib0 = CKMAX(static_cast<float>(in.IC0), in.ISS), c.xib = CKMAX(static_cast<float>(in.ICS), in.ISS);
  c.As = in.AS, c.Asb = in.ASB;
  const float e0 = in.ZL, r = in.XM2;

  // 1. Book head and the section with its replaced band.
  int year = 0, month = 0, day = 0;
  WinDate(year, month, day);
  book::TEXHEAD2(rp, year, month, day, 205, book::Standards::Strengthening, NAME,
                 "置换混凝土法偏压柱复核(已知$e_0$求N)");
  book::TEXFIGZH(rp, in.IB, in.IH, in.IHN);

  // 2, 3. Input and coefficients.
  book_input(rp, in, c);

  // 4. Depths and eccentricities.
  const float h0n = c.fh0 - 0.5f * static_cast<float>(c.hn);
  const float ea = basis::additional_eccentricity(c.fh);
  rp.book(R"(六、计算\\)");
  rp.book(R"(原柱承载力计算\\[9pt])");
  rp.book({"$h_0=h-a_s=", I(c.h, 5), "-", I(c.a, 3), "=", I(c.h0, 5), R"(mm$\\[9pt])"});
  rp.book({"$h_{0n}=h-a_s-0.5h_n=", I(c.h, 5), "-", I(c.a, 3), R"(-0.5\times)", I(c.hn, 4), "=", F(h0n, 6, 1),
           R"(mm$\\[9pt])"});
  rp.book({R"($e_a=max\{\frac{h}{30},\ 20\}=max\{\frac{)", I(c.h, 4), R"(}{30},\ 20\}=)", F(ea, 7, 1),
           R"(mm$\\[9pt])"});
  rp.book({"$e_0+e_a=", F(e0, 7, 1), "+", F(ea, 7, 1), "=", F(e0 + ea, 7, 1), R"(mm$\\[9pt])"});

  // 5. Second-order effect; no axial force is given (zeta_c of the
  // eccentricity form). The axial-load ratio of GB50010-2010 6.2.3 is that
  // of the force the column carries, the capacity sought: it is tested at
  // the strengthened column's capacity found with the own deflection left
  // out, on the existing concrete f_{c0} over the section b h (the safe side
  // of the two concretes, as the design 204 takes it).
  rp.book(R"(1、确定是否考虑自身挠曲二阶效应\\[9pt])");
  const SecondOrderSection section = rectangle_section(c.a, c.b, c.h);
  SecondOrderActions actions{.N = -100.0f, .e0 = e0, .ratio = r, .fc = c.fc, .axial_fc = c.fc0,
                             .lc = static_cast<float>(in.LC)};
  float without = 0.0f;  // N
  {
    MemoryReport quiet;
    SecondOrderMethod left_out;
    left_out.counts = 0;
    SecondOrder so;
    if (write_second_order(quiet, left_out, section, actions, 0, so).empty()) {
      Check q = c;
      q.ei = so.ei;
      q.e = q.ei + 0.5f * q.fh - q.fa;
      q.eb = static_cast<float>(basis::eccentricity_about_compression_bars(q.ei, q.fh, q.fa));
      strengthened_column(quiet, q, without);
    }
  }
  actions.axial_N = without > 0.0f ? without : 0.0f;
  const SecondOrderMethod how{.force = "N_u", .force_text = "Nu", .area = "bh", .area_text = "b×h",
                              .axial_strength = "f_{c0}", .axial_strength_text = "Fc0"};
  SecondOrder so;
  if (const std::string stop = write_second_order(rp, how, section, actions, 0, so); !stop.empty()) {
    finish_calculation(rp, squeezed(stop));
    return;
  }
  const float Cm = so.Cm, eta = so.own.eta_ns;
  c.ei = so.ei;
  // (the ratio alone asked for the own deflection)
  const bool by_ratio = so.test.axial_over && !so.test.moments_over && !(so.test.slenderness > so.test.limit);
  c.e = c.ei + 0.5f * c.fh - c.fa;
  c.eb = static_cast<float>(basis::eccentricity_about_compression_bars(c.ei, c.fh, c.fa));
  rp.book({"$e=e_i+h/2-a_s=", basis::Ffit(c.ei, 6, 1), "+", I(c.h, 4), "/2-", I(c.a, 4), "=", basis::Ffit(c.e, 7, 1),
           R"(mm$\\[9pt])"});
  // The ei the steps go on with, by the name of its formula.
  const char* ei_name = Cm * eta < 1.0f ? "mm; ei=e0+ea=" : "mm; ei=Cmηns×e0+ea=";
  rp.result({" Cm=", F(Cm, 5, 3), "; ηns=", F(eta, 6, 3), "; ea=", F(ea, 6, 1), ei_name, basis::Ffit(c.ei, 6, 1),
             "mm"});
  rp.status(line({"Cm=", F(Cm, 5, 3), ";ηns=", F(eta, 6, 3), "; ea=", F(ea, 6, 1), ei_name,
                  basis::Ffit(c.ei, 6, 1), "mm"}));

  // 6, 7. The existing column (reported only) and the strengthened one.
  existing_column(rp, c);
  float Nu = 0;
  std::string brief = strengthened_column(rp, c, Nu);
  // GB50010-2010 6.2.3: a capacity above 0.9 f_{c0} b h without the own
  // deflection and below it with it is held at that force
  // (basis::capacity_by_axial_ratio); a capacity not found with it stays
  // unfound.
  const double limit = axial_ratio_limit_force(c.fc0, static_cast<double>(c.fb) * c.fh);
  if (by_ratio && Nu > 0.0f && capacity_by_axial_ratio(without, Nu, limit) == RatioCapacity::Held) {
    static constexpr AxialRatioNames kNames{
        .strength = "f_{c0}", .area = "bh", .strength_text = "Fc0", .area_text = "b×h"};
    write_capacity_held_at_axial_ratio(rp, kNames, without, Nu, limit);
    Nu = static_cast<float>(limit);
    brief += ", 取Nu=0.9fc0bh=" + basis::Ffit(limit / 1000.0, 1, 2) + "kN";
  }
  // GB50010-2010 6.2.17: the column checked as an axial member across the
  // bending plane as well, the band replaced to hn counted by GB50367-2013
  // (6.2.1) (alpha_c 0.8: the dialog does not say the column is propped);
  // the smaller capacity governs, as 112 takes it.
  if (Nu > 0.0f) {
    const float across = static_cast<float>(replaced_across_capacity(rp, in, in.IHN, c.fc, c.fyc));
    basis::across_capped(rp, across, Nu);
    if (across < Nu) brief += ", 取Nu=Nu⊥=" + basis::Ffit(across / 1000.0f, 1, 2) + "kN";
  }

  // 8. The summary, squeezed, and the end of the book.
  finish_calculation(rp, squeezed(brief));
}

}  // namespace qov::enlargement
