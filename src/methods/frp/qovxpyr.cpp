#include "methods/frp/qovxpyr.h"

#include <algorithm>
#include <cmath>

#include "basis/concrete_factors.h"
#include "basis/eccentric_branch_lines.h"
#include "basis/eccentric_branches.h"
#include "basis/materials.h"
#include "basis/output_limits.h"
#include "basis/perpendicular_axial.h"
#include "basis/rcenm.h"
#include "basis/seismic.h"
#include "basis/seismic_section.h"
#include "basis/stability.h"
#include "book/swritex.h"
#include "book/texfigcg.h"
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

// Rise of the arcs the faces are built out into over their chords
// (GB50608-2020 5.4.3, r_cs).
constexpr float kArcRise = 0.05f;

void echo_input(Report& rp, const WrappedRectangleInput& in, float fc, float fy, float& Ef, float& ffk) {
  rp.book(R"(四、输入信息\\)");
  rp.book(R"(1、原构件信息\\)");
  rp.book(R"(\begin{tabbing})");
  rp.book({R"(\hspace{4em}\=\ 截面尺寸：\ $b=)", I(in.IB, 4), R"(mm,\ h=)", I(in.IH, 4),
           R"(mm$, \ 纵筋中心至截面近边距离$a=)", I(in.IA, 3), R"(mm$\\)"});
  rp.book({R"(\>柱计算长度：\ $l_c=)", I(in.LO, 6), R"(mm$,\ 混凝土强度等级：\ C)", I(in.ICS, 2), R"(\\)"});
  // (each area and distance under the names the formulas substitute)
  rp.book({R"(\>纵筋强度等级：  \ )", I(in.ISS, 3), R"(MPa,\ 纵筋截面积$A_s=)", F(in.AS, 9, 1), R"(mm^2,\ A^,_s=)",
           F(in.AS, 9, 1), R"(mm^2$\\)"});
  rp.book(R"(\end{tabbing})");
  rp.book(R"(2、加固信息\\)");
  rp.book(R"(\begin{tabbing})");
  std::string designation;
  float strain = 0;
  WRITEXW50608(rp, in.JXW, designation, Ef, strain, ffk, true);
  rp.book({R"(\>纤维布厚度$t_f=)", F(in.TF, 6, 3), R"(mm$\\)"});
  rp.book({R"(\>倒角半径：$r_c=)", I(in.IRS, 4), R"(mm$\\)"});
  rp.book(in.JFF == 1 ? R"(\>截面棱角处理方式：倒角\\)" : R"(\>截面棱角处理方式：圆弧化\\)");
  rp.book(R"(\end{tabbing})");
  rp.book(R"(3、荷载和地震设防信息\\)");
  rp.book(R"(\begin{tabbing})");
  rp.book(in.KDZ == 1 ? R"(\hspace{4em}\=\ 抗震设计\\)" : R"(\hspace{4em}\=\ 非抗震设计\\)");
  rp.result(in.KDZ == 1 ? " 抗震设计" : " 非抗震设计");
  rp.book({R"(\>轴向压力$N=)", F(in.ZL, 9, 2), R"(kN$\\)"});
  rp.result({" 轴向压力N=", F(in.ZL, 9, 2), "kN"});
  rp.book(R"(\end{tabbing})");
  rp.book(R"(五、计算系数\\)");
  rp.book({R"(\hspace{2em}1、混凝土抗压强度设计值$f_c=)", basis::Fstr(fc, 4, 1), R"(N/mm^2$\\)"});
  // (one value a bar: grade 500 at fy = 435 in tension, f'y = 400 in
  // compression, GB50010-2010 4.2.3)
  const float fyc = basis::bar_compression_strength(fy);
  if (fyc < fy)
    rp.book({R"(\hspace{2em}2、纵筋抗拉强度设计值$f_{y}=)", F(fy, 4, 0), R"(N/mm^2$,\ 按GB50010-2010第4.2.3条抗压强度设计值$f^,_y=)",
             F(fyc, 4, 0), R"(N/mm^2$\\)"});
  else
    rp.book({R"(\hspace{2em}2、纵筋抗拉、抗压强度设计值$f_{y}=)", F(fy, 4, 0), R"(N/mm^2,\ f^,_y=)", F(fyc, 4, 0),
             R"(N/mm^2$\\)"});
  // GB50010-2010 6.2.6 alpha_1 of the grade; the bars' distance a of the
  // input as the formulas name it, a_s and a'_s.
  rp.book({R"(\hspace{2em}3、系数$\alpha_1=)", F(basis::alpha_1(in.ICS), 4, 2), R"($,\ $a_s=)", I(in.IA, 3),
           R"(mm,\ a^,_s=)", I(in.IA, 3), R"(mm$\\)"});
  rp.book(R"(六、计算\\)");
}

// The section in equilibrium under N with the stress block alpha1 fc' and
// beta1 (0.8 plain, 0.9 confined, GB50010-2010 6.2.17 with the symmetric
// bars of 6.2.17-8): the depth x, the eccentricity e of N from the tension
// bars, ei from the centre and e0 = ei - ea. `fmt` holds the widths of
// alpha1 and fc' in the numbers lines.
struct Block {
  float alpha1, fc, beta1, xib;
  bool confined;
  // The bars' strength in compression: f'y, grade 500 at 400 below its fy
  // of 435 (GB50010-2010 4.2.3, basis::bar_compression_strength); the bars
  // in tension take fy.
  float fyc;
};

// A force above the squash load alpha1 fc b h + fy (As + A's) leaves no
// compression zone within the section at any eccentricity: the section
// carries no moment with it (the equations below would find x beyond h and
// read a reverse-bending eccentricity as a capacity).
bool above_squash_load(Report& rp, const Block& k, int b, int h, float Nn, float fy, float As) {
  const float N0 = basis::squash_load(k.alpha1, k.fc, static_cast<float>(b), static_cast<float>(h), k.fyc, As, As);
  if (Nn <= N0) return false;
  const std::string n0 = Ffit(N0 / 1000.0f, 12, 2);
  rp.book({k.confined ? R"($N>N_0=\alpha_1f_{cc}bh+f^,_y(A_s+A^,_s)=)" : R"($N>N_0=\alpha_1f_cbh+f^,_y(A_s+A^,_s)=)", n0,
           // (the capacity under its pass's name: the existing column's M_u1,
           // the wrapped one's M_u)
           k.confined ? R"(kN$,\ 截面不能承受此轴力,\ 取$M_u=0$\\[9pt])" : R"(kN$,\ 截面不能承受此轴力,\ 取$M_{u1}=0$\\[9pt])"});
  rp.result({k.confined ? " N>N0=α1×Fcc×b×h+F\"y×(As+A\"s)=" : " N>N0=α1×Fc×b×h+F\"y×(As+A\"s)=", n0,
             k.confined ? "kN, 截面不能承受此轴力, Mu=0" : "kN, 截面不能承受此轴力, Mu1=0"});
  return true;
}

// Each of depth, eccentricity and initial_eccentricity leaves in `beyond` the
// stop message of a value beyond the F7.1 that prints it (an N far beyond what
// the section carries, or almost nil), without printing it.
float depth(Report& rp, const Block& k, int b, int h0, float Nn, float fy, float As, std::string& beyond) {
  const char* beta = k.confined ? "0.9" : "0.8";
  if (k.confined) {
    rp.book(R"($x=(\frac{N-f^,_yA^,_s-\frac{\beta_1}{\xi_b-\beta_1}f_yA_s})");
    rp.book(R"({\alpha_1f_{cc}bh_0-\frac{1}{\xi_b-\beta_1}f_yA_s})h_0$\\[9pt])");
  } else {
    rp.book(R"($x=(\frac{N-f^,_yA^,_s-\frac{0.8}{\xi_b-0.8}f_yA_s})");
    rp.book(R"({\alpha_1f_cbh_0-\frac{1}{\xi_b-0.8}f_yA_s})h_0$\\[9pt])");
  }
  const float x = ((Nn - k.fyc * As) - k.beta1 * fy * As / (k.xib - k.beta1)) * static_cast<float>(h0) /
                  (k.alpha1 * k.fc * static_cast<float>(b) * static_cast<float>(h0) - fy * As / (k.xib - k.beta1));
  if (!prints(x, 7, 1)) {
    beyond = beyond_output("受压区高度x/mm", x);
    return x;
  }
  rp.book({R"(\indent$=(\frac{)", F(Nn, 12, 1), "-", F(k.fyc, 4, 0), R"(\times)", F(As, 7, 1), R"(-\frac{)", beta, "}{",
           F(k.xib, 5, 3), "-", beta, R"(}\times)", F(fy, 4, 0), R"(\times)", F(As, 7, 1), "}{",
           k.confined ? F(k.alpha1, 5, 3) : F(k.alpha1, 4, 2), R"(\times)",
           k.confined ? basis::Fstr(k.fc, 5, 2) : basis::Fstr(k.fc, 4, 1), R"(\times)", I(b, 4), R"(\times)", I(h0, 4),
           R"(-\frac{1}{)", F(k.xib, 5, 3), "-", beta, R"(}\times)", F(fy, 4, 0), R"(\times)", F(As, 7, 1),
           R"(})\times)", I(h0, 4), "=", F(x, 7, 1), R"(mm$\\[9pt])"});
  return x;
}

// The moments about the tension bars, N e = alpha1 fc b x (h0 - x/2) +
// f'y A's (h0 - a') (GB50010-2010 6.2.17-2), solved for e; N is the axial
// force the section is checked at (in seismic design gamma_RE N already).
float eccentricity(Report& rp, const Block& k, int b, int h0, int a, float x, float Nn, float fy, float As,
                   std::string& beyond) {
  const float e = (k.alpha1 * k.fc * static_cast<float>(b) * x * (static_cast<float>(h0) - 0.5f * x) +
                   k.fyc * As * static_cast<float>(h0 - a)) /
                  Nn;
  if (!prints(e, 7, 1)) {
    beyond = beyond_output("偏心距e/mm", e);
    return e;
  }
  const char* fcc = k.confined ? "f_{cc}" : "f_c";
  rp.book({R"($e=\frac{\alpha_1)", fcc, R"(bx(h_0-0.5x)+f^,_yA^,_s(h_0-a^,_s)}{N}$\\[9pt])"});
  std::string numbers = line({R"(\indent$=\frac{)", k.confined ? F(k.alpha1, 5, 3) : F(k.alpha1, 4, 2), R"(\times)",
                              k.confined ? basis::Fstr(k.fc, 6, 2) : basis::Fstr(k.fc, 4, 1), R"(\times)", I(b, 4), R"(\times)",
                              F(x, 7, 1), R"(\times()", I(h0, 4), R"(-0.5\times)", F(x, 7, 1), ")+", F(k.fyc, 4, 0),
                              R"(\times)", F(As, 7, 1), R"(\times()", I(h0, 4), "-", I(a, 3), ")}{"});
  numbers += line({F(Nn, 12, 0), "}"});
  if (k.confined) {
    rp.book({numbers, "=", F(e, 7, 1), R"(mm$\\[9pt])"});
  } else {
    rp.book(numbers + R"($\\[9pt])");
    rp.book({R"(\indent$=)", F(e, 7, 1), R"(mm$\\[9pt])"});
  }
  return e;
}

// ei = e - h/2 + a, and e0: ei less ea, nil (an axial check advised) when
// |ei| is below ea; a negative ei is reverse bending.
float initial_eccentricity(Report& rp, float e, int h, int a, float ea, std::string& beyond) {
  float ei = e - static_cast<float>(h) / 2.0f + static_cast<float>(a);
  if (!prints(ei, 7, 1)) {
    beyond = beyond_output("偏心距ei/mm", ei);
    return ei;
  }
  rp.book({R"($e_i=e-h/2+a_s=)", F(e, 7, 1), "-", I(h, 4), "/2+", I(a, 3), "=", F(ei, 7, 1), R"(mm$\\[9pt])"});
  if (ei < 0.0f) {
    ei = -ei;
    rp.book({R"(反向弯曲,\ 取$e_i=)", F(ei, 7, 1), R"(mm$\\[9pt])"});
    if (ei >= ea) {
      // (the moment's e0 stated as the forward case states it)
      const float e0 = ei - ea;
      rp.book({R"(偏心距再减去$e_a$:\ $e_0=e_i-e_a=)", F(ei, 7, 1), "-", F(ea, 7, 1), "=", F(e0, 7, 1),
               R"(mm$\\[9pt])"});
      return e0;
    }
  } else if (ei >= ea) {
    const float e0 = ei - ea;
    rp.book({R"($e_0=e_i-e_a=)", F(ei, 7, 1), "-", F(ea, 7, 1), "=", F(e0, 7, 1), R"(mm$\\[9pt])"});
    return e0;
  }
  // Below the accidental eccentricity N acts as if axial: no moment is left.
  // (the e0 the moment then takes, held)
  rp.book({R"(偏心距再减去$e_a=)", F(ea, 6, 1), R"(mm$,\ 建议按轴压计算,\ 取$e_0=0$\\[9pt])"});
  return 0.0f;
}

// The eccentricity e0 the section carries with N (its depth x and e on the
// way) under the stress block `k`, the lines headed by `heading`; "" when
// the calculation goes on, else the stop message of a value beyond its
// record.
std::string carried_eccentricity(Report& rp, const Block& k, int b, int h, int h0, int a, float ea, float Nn,
                                 float fy, float As, const char* heading, float& x,
                                 float& e, float& e0) {
  std::string beyond;
  // GB50010-2010 6.2.17, decided by the depth: with the symmetric bars the
  // balanced force is alpha1 fc b xi_b h0; below it (the confined block's
  // xi_b is deeper) the section is in large eccentricity, every bar at
  // yield, x = N / (alpha1 fc b).
  // (grade 500: the compression bars at f'y below the tension bars' fy
  // leave (fy - f'y) As with N)
  const bool split = k.fyc < fy;
  const float Nbar = Nn + (fy - k.fyc) * As;
  const float Nb = k.alpha1 * k.fc * static_cast<float>(b) * k.xib * static_cast<float>(h0) - (fy - k.fyc) * As;
  const char* fcn = k.confined ? "Fcc" : "Fc";
  const char* fct = k.confined ? "f_{cc}" : "f_c";
  if (Nn <= Nb) {
    x = Nbar / (k.alpha1 * k.fc * static_cast<float>(b));
    if (split) {
      rp.result({" N≤Nb=α1×", fcn, "×ξb×b×h0+F\"y×A\"s-Fy×As=", Ffit(Nb / 1000.0f, 9, 1),
                 "kN, 大偏心受压(GB50010-2010第6.2.17条)"});
      rp.book({R"($N\leq N_b=\alpha_1)", fct, R"(\xi_bbh_0+f^,_yA^,_s-f_yA_s=)", Ffit(Nb / 1000.0f, 9, 1),
               R"(kN$,\ 大偏心受压(GB50010-2010第6.2.17条)\\[9pt])"});
      rp.book({R"($x=\frac{N-f^,_yA^,_s+f_yA_s}{\alpha_1)", fct, R"(b}=\frac{)", F(Nn, 12, 0), "-", F(k.fyc, 4, 0),
               R"(\times)", F(As, 7, 1), "+", F(fy, 4, 0), R"(\times)", F(As, 7, 1), "}{", F(k.alpha1, 5, 3), R"(\times)",
               basis::Fstr(k.fc, 6, 2), R"(\times)", I(b, 4), "}=", F(x, 7, 1), R"(mm$\\[9pt])"});
    } else {
      rp.result({" N≤Nb=α1×", fcn, "×ξb×b×h0=", Ffit(Nb / 1000.0f, 9, 1), "kN, 大偏心受压(GB50010-2010第6.2.17条)"});
      rp.book({R"($N\leq N_b=\alpha_1)", fct, R"(\xi_bbh_0=)", Ffit(Nb / 1000.0f, 9, 1),
               R"(kN$,\ 大偏心受压(GB50010-2010第6.2.17条)\\[9pt])"});
      rp.book({R"($x=\frac{N}{\alpha_1)", fct, R"(b}=\frac{)", F(Nn, 12, 0), "}{", F(k.alpha1, 5, 3), R"(\times)",
               basis::Fstr(k.fc, 6, 2), R"(\times)", I(b, 4), "}=", F(x, 7, 1), R"(mm$\\[9pt])"});
    }
    rp.book(heading);
    if (x < 2.0f * static_cast<float>(a)) {
      // x < 2a': moments about the compression bars, N e' = fy As (h0 - a').
      const float ep = static_cast<float>(
          basis::capacity_about_compression_bars(static_cast<double>(fy) * As * (h0 - a), Nn));
      const float ei = ep + 0.5f * static_cast<float>(h) - static_cast<float>(a);
      basis::lines::below_twice_cover_lines(rp, x, 2 * a, ei, h, a, ep);
      rp.book({R"($e^,=\frac{f_yA_s(h_0-a^,)}{N}=)", F(ep, 7, 1), R"(mm$\\[9pt])"});
      e = ei + 0.5f * static_cast<float>(h) - static_cast<float>(a);
      e0 = initial_eccentricity(rp, e, h, a, ea, beyond);
      return beyond;
    }
    e = eccentricity(rp, k, b, h0, a, x, Nn, fy, As, beyond);
    if (!beyond.empty()) return beyond;
    e0 = initial_eccentricity(rp, e, h, a, ea, beyond);
    return beyond;
  }
  basis::lines::small_eccentricity_lines(rp, Nbar / (k.alpha1 * k.fc * static_cast<float>(b) * static_cast<float>(h0)),
                                         k.xib, "GB50010-2010式(6.2.8-3)");
  x = depth(rp, k, b, h0, Nn, fy, As, beyond);
  if (!beyond.empty()) return beyond;
  rp.book(heading);
  e = eccentricity(rp, k, b, h0, a, x, Nn, fy, As, beyond);
  if (!beyond.empty()) return beyond;
  e0 = initial_eccentricity(rp, e, h, a, ea, beyond);
  return beyond;
}

// The stress and strain shape factors of GB50608-2020 5.4.3 and 5.4.6; the
// faces built out into arcs raise both.
float stress_shape(Report& rp, int rc, float bs, float bl, bool arcs) {
  const float r = static_cast<float>(rc);
  float ks = (1.25f * r / bs + r / bl + 0.33f) * std::pow(bs / bl, 0.4f);
  rp.book(R"(应力截面形状系数：\\[9pt])");
  const std::string numbers = line({R"((1.25\times\frac{)", I(rc, 3), "}{", F(bs, 5, 0), R"(}+\frac{)", I(rc, 3), "}{",
                                    F(bl, 5, 0), R"(}+0.33)(\frac{)", F(bs, 5, 0), "}{", F(bl, 5, 0), R"(})^{0.4})"});
  if (arcs) {
    ks *= 1.0f + 2.5f * std::sqrt(kArcRise);
    rp.book({R"(截面圆弧化的弧高与弦长之比$r_{cs}=)", F(kArcRise, 4, 2), R"($\\[9pt])"});
    rp.book(R"($k_{s\sigma }=(1.25\frac{r_c}{b_{min}}+\frac{r_c}{b_{max}}+0.33)(\frac{b_{min}}{b_{max}})^{0.4}(1+2.5r^{0.5}_{cs})$\\[9pt])");
    rp.book({"$=", numbers, R"((1+2.5\sqrt{0.05})=)", F(ks, 7, 3), R"($\\[9pt])"});
  } else {
    rp.book({R"($k_{s\sigma }=(1.25\frac{r_c}{b_{min}}+\frac{r_c}{b_{max}}+0.33)(\frac{b_{min}}{b_{max}})^{0.4}=)", numbers, "=", F(ks, 7, 3),
             R"($\\[9pt])"});
  }
  rp.result({" 应力截面形状系数：Ksσ=", F(ks, 7, 3)});
  return ks;
}

float strain_shape(Report& rp, int rc, float bs, float bl, bool arcs) {
  const float r = static_cast<float>(rc);
  float ks = (1.25f * r / bs + r / bl + 0.33f) * std::pow(bl / bs, 0.5f);
  rp.book(R"(应变截面形状系数：\\[9pt])");
  const std::string numbers = line({R"((1.25\times\frac{)", I(rc, 3), "}{", F(bs, 5, 0), R"(}+\frac{)", I(rc, 3), "}{",
                                    F(bl, 5, 0), R"(}+0.33)(\frac{)", F(bl, 5, 0), "}{", F(bs, 5, 0), R"(})^{0.5})"});
  if (arcs) {
    ks *= 1.0f + 1.5f * std::pow(kArcRise, 0.03f);
    rp.book(R"($k_{s\epsilon }=(1.25\frac{r_c}{b_{min}}+\frac{r_c}{b_{max}}+0.33)(\frac{b_{max}}{b_{min}})^{0.5}(1+1.5r^{0.03}_{cs})$\\[9pt])");
    rp.book({"$=", numbers, R"((1+1.5\times0.05^{0.03})=)", F(ks, 7, 3), R"($\\[9pt])"});
  } else {
    rp.book({R"($k_{s\epsilon }=(1.25\frac{r_c}{b_{min}}+\frac{r_c}{b_{max}}+0.33)(\frac{b_{max}}{b_{min}})^{0.5}=)", numbers, "=",
             F(ks, 7, 3), R"($\\[9pt])"});
  }
  rp.result({" 应变截面形状系数：Ksε=", F(ks, 7, 3)});
  return ks;
}

}  // namespace

void QOVXPYR(Report& rp, const std::string& NAME, WrappedRectangleInput& in) {
  const int b = in.IB, h = in.IH, a = in.IA, h0 = h - a;
  const float fcu = static_cast<float>(in.ICS), As = in.AS;
  // The axial force the section is checked at (N; gamma_RE N in seismic
  // design, below), in N.
  float Nn = 1000.0f * in.ZL;
  const float bs = static_cast<float>(std::min(b, h)), bl = static_cast<float>(std::max(b, h));

  // 1. Materials, head and figure.
  int year = 0, month = 0, day = 0;
  WinDate(year, month, day);
  const float Es = GETES(in.ISS), fck = GETFCK(rp, fcu), fc = GETFC(rp, fcu), fy = GETFY(in.ISS);
  float xib = CKMAX(fcu, in.ISS);
  float alpha1 = alpha_1(in.ICS);
  const float n = Nn / (fc * static_cast<float>(b) * static_cast<float>(h));
  book::TEXHEAD2(rp, year, month, day, 515, book::Standards::Fibre, NAME,
                 gb_pad("小偏心受压矩形柱粘贴纤维提高正截面承载力加固复核", 70));
  book::TEXFIGCG(rp, book::ColumnFigure::FibreWrap, 8, b, h);

  // 2. The input.
  float Ef = 0, ffk = 0;
  echo_input(rp, in, fc, fy, Ef, ffk);
  // A corner radius past half the smaller side leaves no section to round
  // (the shape factors take r_c against b_min).
  if (!basis::corner_radius_fits(b, h, in.IRS))
    return stop(rp, basis::corner_radius_past_half(in.IRS));

  // 3. GB50011-2010 table 5.4.2: gamma_RE 0.75 below an axial-load ratio of
  // 0.15, 0.8 above; S <= R / gamma_RE (5.4.2): the section carries gamma_RE N
  // and gamma_RE M together, so the static calculation below takes
  // gamma_RE N and each moment it finds is divided by gamma_RE at the end.
  float gammaRE = 1.0f;
  if (in.KDZ == 1) {
    // An axial ratio of 100 and more, beyond its F5.2, is beyond the method.
    if (!prints(n, 5, 2)) return stop(rp, beyond_output("轴压比n", n));
    gammaRE = basis::column_gamma_re(n);
    const bool low = gammaRE < 0.80f;  // n below 0.15
    rp.book({R"(抗震设计,\ $n=\frac{N}{f_cbh}=\frac{)", F(Nn, 12, 0), "}{", basis::Fstr(fc, 4, 1), R"(\times)", I(b, 4),
             R"(\times)", I(h, 4), "}=", F(n, 5, 2),
             low ? R"(,\ \gamma_{RE}=0.75$\\[9pt])" : R"(,\ \gamma_{RE}=0.8$\\[9pt])"});
    rp.result({" 抗震设计, n=N/(Fc×b×h)=", F(n, 5, 2), low ? "<0.15, γRE=0.75" : "≥0.15, γRE=0.80"});
    const float Ns = seismic_section_actions(gammaRE, {in.ZL, 0.0f, 0.0f}).N;
    write_seismic_axial_force(rp, gammaRE, in.ZL, Ns, kGammaRE);
    write_seismic_static_follows(rp);
    Nn = 1000.0f * Ns;
  }
  rp.book(R"(\indent\heiti【解】\songti\\[9pt])");

  // 4. h0 and the accidental eccentricity (h is at most 600 mm: h/30 <= 20).
  const float ea = 20.0f;
  rp.book({R"($h_0=h-a_s=)", I(h, 5), "-", I(a, 3), "=", I(h0, 5), R"(mm$\\[9pt])"});
  rp.book({R"($e_a=max\{\frac{h}{30},\ 20\}=max\{\frac{)", I(h, 4), R"(}{30},\ 20\}=)", F(ea, 7, 1),
           R"(mm$\\[9pt])"});
  rp.result({" 柱截面宽b=", I(b, 5), "mm; 截面高h=", I(h, 5), "mm"});

  // 5. The existing column must be in small-eccentricity compression.
  rp.book(R"(计算原柱受弯承载力\\[9pt])");
  rp.book(R"(①判断大小偏压\\[9pt])");
  // (the bars in compression at f'y, those in tension at fy: apart for
  // grade 500, whose symmetric bars then leave (f'y - fy) As)
  const float fyc = basis::bar_compression_strength(fy);
  const float Nb = alpha1 * fc * static_cast<float>(b) * static_cast<float>(h0) * xib + (fyc - fy) * As;
  rp.book({R"(相对界限受压区高度$\xi_b=)", F(xib, 5, 3), R"($\\[9pt])"});
  if (fyc < fy)
    rp.book({R"($N_b=\alpha_1f_cbh_0\xi_b+f^,_yA^,_s-f_yA_s=)", F(alpha1, 4, 2), R"(\times)", basis::Fstr(fc, 4, 1),
             R"(\times)", I(b, 4), R"(\times)", I(h0, 4), R"(\times)", F(xib, 5, 3), "+", F(fyc, 4, 0), R"(\times)",
             F(As, 7, 1), "-", F(fy, 4, 0), R"(\times)", F(As, 7, 1), "=", F(Nb / 1000.0f, 12, 2), R"(kN$\\[9pt])"});
  else
    rp.book({R"($N_b=\alpha_1f_cbh_0\xi_b+f_y(A^,_s-A_s)=)", F(alpha1, 4, 2), R"(\times)", basis::Fstr(fc, 4, 1), R"(\times)",
             I(b, 4), R"(\times)", I(h0, 4), R"(\times)", F(xib, 5, 3), "=", F(Nb / 1000.0f, 12, 2), R"(kN$\\[9pt])"});
  rp.result({" Nb=", basis::Ffit(Nb / 1000.0f, 8, 1), " kN"});
  if (Nn <= Nb) {
    rp.book(R"($N\leq N_b$,\ 原柱是大偏心受压，不能用此法加固。\\[9pt])");
    rp.result(" N≤Nb, 原柱是大偏心受压，不能用此法加固。");
    finish_book(rp, "N≤Nb, 原柱是大偏心受压，不能用此法加固。", 0);
    return;
  }
  rp.book(R"($N>N_b$,\ 是小偏心受压。\\[9pt])");

  // 6-9. The existing column's moment with N.
  rp.book(R"(②计算截面受压区高度\\[9pt])");
  Block plain{alpha1, fc, 0.8f, xib, false, fyc};
  float x = 0, e = 0, e0 = 0, Mu1 = 0;
  in.XMU = 0;
  if (!above_squash_load(rp, plain, b, h, Nn, fy, As)) {
    const std::string beyond = carried_eccentricity(rp, plain, b, h, h0, a, ea, Nn, fy, As,
                                                    R"(③计算偏心距$e_0$\\[9pt])", x, e, e0);
    if (!beyond.empty()) return stop(rp, beyond);
    // e0 is printed F6.1 here, the moment F9.2 with the wrapped column's.
    if (!prints(e0, 6, 1)) return stop(rp, beyond_output("偏心距e0/mm", e0));
    rp.book(R"(④计算弯矩$M$\\[9pt])");
    in.XMU = Nn * e0;
    Mu1 = in.XMU / 1.0e6f;
    if (!prints(Mu1, 9, 2)) return stop(rp, beyond_output("原柱受弯承载力Mu0/kN·m", Mu1));
    // (e0 to the places the moment needs)
    // (the existing column's capacity under the name the summary gives it)
    rp.book({R"($M_{u1}=Ne_0=)", F(Nn, 12, 0), R"(\times)", basis::Fline(e0, 6, 1, Nn, in.XMU, 0), "=", F(in.XMU, 16, 0),
             "=", F(Mu1, 12, 2),
             R"(kN\bullet m$\\[9pt])"});
    rp.result({" x=", F(x, 8, 2), "mm; e=", F(e, 8, 2), "mm; e0=", F(e0, 8, 2), "mm; Mu1=", F(Mu1, 12, 2), " kN-m"});
    if (in.KDZ == 1)
      write_seismic_moment_capacity(rp, gammaRE, Mu1, Mu1 / gammaRE, kGammaRE, {"M_{u1}", "Mu1", "M_{u1E}", "Mu1E"});
  }

  // 10. The slenderness the sheet allows, on the shorter side.
  // (the strengthened column works alpha_1, e0, ei, e, x and xi out again
  // with the confined concrete: a second pass of the same names)
  rp.book(R"(重新计算加固后柱受弯承载力\\[9pt])");
  rp.result(" 重新计算加固后柱受弯承载力");
  rp.book(R"(①柱长细比检验\\[9pt])");
  // (the sides as the slenderness and the shape factors take them, the
  // shorter and the longer, under names of their own: b and h are the
  // section's as entered)
  rp.book({R"(截面短边$b_{min}=)", F(bs, 5, 0), R"(mm$,\ 长边$b_{max}=)", F(bl, 5, 0), R"(mm$\\[9pt])"});
  rp.result({" 截面短边bmin=", F(bs, 5, 0), "mm, 长边bmax=", F(bl, 5, 0), "mm"});
  float epsk = 0;
  std::string reason;
  if (!wrap_slenderness(rp, in.LO, Fw(bs, 6, 0), static_cast<float>(in.LO) / bs, in.JXW, Ef, ffk, epsk,
                        reason, "b_{min}", "bmin")) {
    finish_book(rp, reason, 0);
    return;
  }

  // 11. The confined strength fcc.
  rp.book(R"(②计算复材约束混凝土的轴心抗压强度设计值\\)");
  const float R = 0.5f * std::sqrt(static_cast<float>(b) * b + static_cast<float>(h) * h);
  rp.book({R"(几何参数$R=0.5\sqrt{b^2+h^2}=0.5\times\sqrt{)", I(b, 4), "^2+", I(h, 4), "^2}=", radius_text(R, 6),
           R"(mm$\\[9pt])"});
  rp.result({" 几何参数R=0.5√(B×B+H×H)=", radius_text(R, 6), "mm"});
  const float betaj = confinement_stiffness(rp, Ef, in.TF, fck, R);
  const float eps = design_rupture_strain(rp, in.JXW, in.JHJ, epsk);
  const bool arcs = in.JFF == 2;
  const float kss = stress_shape(rp, in.IRS, bs, bl, arcs);
  const float fcc = confined_strength(rp, fc, Ef, in.TF, R, kss, betaj, eps, true);
  if (fcc <= fc) {
    end_weak_wrap(rp);
    return;
  }

  // 12. The ultimate strain (GB50608-2020 5.4.6-1) and the stress block of
  // the confined concrete.
  const float kse = strain_shape(rp, in.IRS, bs, bl, arcs);
  const float epsccu = 0.0033f + 0.6f * kse * std::pow(betaj, 0.8f) * std::pow(eps, 1.45f);
  rp.book(R"(③复材约束混凝土的极限压应变设计值：\\[9pt])");
  rp.book({R"($\epsilon_{cc,u}=0.0033+0.6k_{s\epsilon }\beta_j^{0.8}\epsilon_{ru}^{1.45}=0.0033+0.6\times)",
           F(kse, 7, 3), R"(\times)", Ffit(betaj, 7, 3), R"(^{0.8}\times)", F(eps, 9, 6), "^{1.45}=", F(epsccu, 9, 5),
           R"($\\[9pt])"});
  rp.book(R"(复材约束加固混凝土偏压构件矩形应力图系数：\\[9pt])");
  alpha1 = 1.17f - 0.2f * fcc / fc;
  rp.book({R"($\alpha_1=1.17-0.2\times f_{cc}/f_c=1.17-0.2\times)", basis::fcc_text(fcc), "/", basis::Fstr(fc, 5, 1), "=",
           F(alpha1, 5, 3), R"(;\ \beta_1=0.9$\\[9pt])"});
  rp.book(R"(复材约束加固混凝土截面界限受压区高度：\\[9pt])");
  xib = basis::balanced_height(0.9f, fy, Es, epsccu);
  rp.book({R"(钢筋弹性模量$E_s=)", F(Es, 9, 0), R"(N/mm^2$\\[9pt])"});
  rp.book({R"($\xi_b=\frac{\beta_1}{1.0+\frac{f_y}{E_s\epsilon_{cc,u}}}=\frac{0.9}{1.0+\frac{)", F(fy, 5, 0), "}{",
           F(Es, 9, 0), R"(\times)", F(epsccu, 7, 5), "}}=", F(xib, 6, 3), R"($\\[9pt])"});

  // 13. The wrapped column's moment with N.
  rp.book(R"(④计算截面受压区高度\\[9pt])");
  Block confined{alpha1, fcc, 0.9f, xib, true, fyc};
  float Mu = 0;
  in.XMU = 0;
  if (!above_squash_load(rp, confined, b, h, Nn, fy, As)) {
    const std::string beyond = carried_eccentricity(rp, confined, b, h, h0, a, ea, Nn, fy, As,
                                                    R"(⑤计算偏心距$e_0$\\[9pt])", x, e, e0);
    if (!beyond.empty()) return stop(rp, beyond);
    rp.book(R"(⑥计算弯矩$M$\\[9pt])");
    in.XMU = Nn * e0;
    Mu = in.XMU / 1.0e6f;
    if (!prints(Mu, 9, 2)) return stop(rp, beyond_output("加固后受弯承载力Mu/kN·m", Mu));
    // (N and e0 to the places the moment needs)
    rp.book({R"($M_u=Ne_0=)", basis::Fline(Nn / 1000.0f, 12, 0, e0 / 1000.0f, Mu, 2), R"(\times)",
             basis::Fline(e0 / 1000.0f, 8, 4, Nn / 1000.0f, Mu, 2), "=", F(Mu, 12, 2),
             R"(kN\bullet m$\\[9pt])"});
    rp.result({" x=", F(x, 8, 2), "mm; e=", F(e, 8, 2), "mm; e0=", F(e0, 8, 2), "mm; Mu=", F(Mu, 12, 2), " kN-m"});
    if (in.KDZ == 1) write_seismic_moment_capacity(rp, gammaRE, Mu, Mu / gammaRE, kGammaRE);
  }

  // GB50010-2010 6.2.17: the wrapped column checked as an axial member
  // across its bending plane as well, its concrete at the confined fcc (as
  // 514 checks out of its plane); where it falls short the summary says so.
  std::string across;
  {
    basis::PerpendicularColumn c = basis::existing_across_column(b, h, in.LO, in.ICS, fy);
    c.fc = fcc, c.added = basis::AxialAddition::Confinement;
    c.plain_bars = true;  // (A_s, f_y as this book's input names them)
    // (the check's A'_s is all the bars, both faces, and its A_c0 the whole
    // section: stated, A'_s held as taken, before it substitutes them)
    rp.book({R"(垂直于弯矩作用平面按轴心受压验算,\ 取全部纵筋$A^,_s=2A_s=2\times)", F(As, 9, 1), "=", F(2.0f * As, 9, 1),
             R"(mm^2$\\[9pt])"});
    // (the section also under the name A the ratio of all the bars takes)
    rp.book({R"(原柱截面面积$A_{c0}=bh=)", I(b, 4), R"(\times)", I(h, 4), "=", F(static_cast<float>(c.Ac0), 9, 0),
             R"(mm^2$,\ 全截面$A=)", F(static_cast<float>(c.Ac0), 9, 0), R"(mm^2$\\[9pt])"});
    rp.result({" 垂直于弯矩作用平面按轴心受压验算, 取全部纵筋A\"s=2As=", F(2.0f * As, 9, 1), "mm^2, 原柱截面面积Ac0=b×h=",
               F(static_cast<float>(c.Ac0), 9, 0), "mm^2, A=", F(static_cast<float>(c.Ac0), 9, 0), "mm^2"});
    c = basis::seismic_load(c, in.KDZ == 1, basis::kGammaReLoad);  // (N is gamma_RE N there)
    if (!basis::perpendicular_axial(rp, c, 2.0 * As, 0.0, Nn).carries) across = std::string(", ") + basis::kStrengthenedShortAcross;
  }

  // 14. Both capacities; in seismic design each over gamma_RE
  // (gamma_RE M <= Mu at gamma_RE N).
  if (in.KDZ == 1) {
    const float Mu1E = Mu1 / gammaRE, MuE = Mu / gammaRE;
    const std::string text = line({"柱加固前Mu0E=", F(Mu1E, 9, 2), "; 加固后MuE=", F(MuE, 9, 2), "kN·m"});
    rp.book({R"(柱加固前$M_{u1E}=)", F(Mu1E, 9, 2), R"($加固后$M_{uE}=)", F(MuE, 9, 2), R"(kN\bullet m$\\[9pt])"});
    rp.result(" " + text);
    finish_book(rp, text + across, 0);
    return;
  }
  rp.book({R"(柱加固前$M_{u1}=)", F(Mu1, 9, 2), R"($加固后$M_u=)", F(Mu, 9, 2), R"(kN\bullet m$\\[9pt])"});
  rp.result({" 柱加固前Mu0=", F(Mu1, 9, 2), "; 加固后Mu=", F(Mu, 9, 2), "kN·m"});
  finish_book(rp, line({"柱加固前Mu0=", F(Mu1, 9, 2), "; 加固后Mu=", F(Mu, 9, 2), "kN·m", across}), 0);
}

}  // namespace qov::frp
