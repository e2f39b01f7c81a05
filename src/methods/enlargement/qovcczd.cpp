#include "methods/enlargement/qovcczd.h"

#include <algorithm>
#include <cmath>

#include "basis/layer_lines.h"
#include "basis/circular_column.h"
#include "basis/concrete_factors.h"
#include "basis/cpjfh.h"
#include "basis/kernel_lines.h"
#include "basis/materials.h"
#include "basis/output_limits.h"
#include "basis/perpendicular_axial.h"
#include "basis/second_order.h"
#include "basis/seismic.h"
#include "basis/seismic_section.h"
#include "book/swritex.h"
#include "book/texzdcfig.h"
#include "methods/enlargement/annular_ring.h"
#include "methods/enlargement/beam_lines.h"
#include "platform/text.h"
#include "toolkit/toolkit.h"

namespace qov::enlargement {

using basis::lines::F;
using basis::lines::I;

namespace {

const char* const kTitle = "偏心受压圆柱增大截面设计";

// Result file: " C1= 20.0MPa, Fy1= 300 N/mm^2".
void result_materials(Report& rp, const char* which, int grade, float fy) {
  rp.result({" C", which, "=", F(grade, 5, 1), "MPa, Fy", which, "= ", I(static_cast<int>(fy), 3),
             " N/mm^2"});
}

// The book's input block, "四、输入信息" to the load block.
void book_input(Report& rp, const CircularEnlargementInput& in) {
  rp.book(R"(四、输入信息\\)");
  rp.book(R"(1、原构件信息\\)");
  rp.book(R"(\begin{tabbing})");
  rp.book({R"(\hspace{4em}\=\ 截面直径：\ $D_1=)", I(in.ID1, 4),
           R"(mm$,\ 纵筋中心至截面近边距离$a_1=)", I(in.IA, 3), R"(mm$\\)"});
  rp.book({R"(\>柱计算长度：\ $l_c=)", I(in.LH0, 6), R"(mm$,\ 混凝土强度等级：\ C)", I(in.IC0, 2),
           R"(\\)"});
  rp.book({R"(\>纵筋强度等级：  \ )", basis::bar_grade_name(in.ISS),
           R"(,\ 纵筋截面积$A_{s0}=)", F(in.AS, 9, 1), R"(mm^2$\\)"});
  rp.book(R"(\end{tabbing})");
  rp.book(R"(2、加固信息\\)");
  rp.book(R"(\begin{tabbing})");
  rp.book({R"(\hspace{4em}\=\ 增大截面后柱直径$D_2=)", I(in.ID2, 6),
           R"(mm$,\ 纵筋中心至截面近边距离$a=)", I(in.IAS, 3), R"(mm$\\)"});
  rp.book({R"(\>混凝土强度等级：\ C)", I(in.ICS, 2), R"(,\ 纵筋强度等级：  \ )", basis::bar_grade_name(in.JSS),
           R"(,\ 目标最小配筋率$\rho_{min}=)", F(in.PJLMIN, 7, 2), R"(\% $\\[9pt])"});
  rp.book(R"(\end{tabbing})");
  rp.book(R"(3、荷载和地震设防信息\\)");
  rp.book(R"(\begin{tabbing})");
  rp.book(in.KDZ >= 1 ? R"(\hspace{4em}\=\ 抗震设计\\)" : R"(\hspace{4em}\=\ 非抗震设计\\)");
  rp.book({R"(\>轴向压力$N=)", F(in.ZL, 9, 2), R"(kN$,\ 柱端弯矩$M_m=)", F(in.XM2, 9, 2),
           R"(kN\bullet m,\ M_n=)", F(in.XM1, 9, 2), R"(kN\bullet m$\\)"});
  rp.book(R"(\end{tabbing})");
}

// Seismic design: gamma_RE, 0.75 below the axial ratio 0.15, else 0.80
// (GB50011-2010 table 5.4.2); n of the existing column with its own concrete.
float seismic_gamma(Report& rp, float N, float fc1, float A1) {
  const float n = N * 1000.0f / (fc1 * A1);
  const float gre = basis::column_gamma_re(n);
  const bool low = gre < 0.80f;  // n below 0.15
  rp.result({" 抗震设计, n=N/(Fc1×A1)=", basis::Ffit(n, 5, 3), low ? "<0.15, γRE=0.75" : "≥0.15, γRE=0.80"});
  rp.book({R"(抗震设计,\ $n=N/(f_{c1}A_1)=)", basis::Ffit(n, 5, 3), low ? R"(<0.15,\ \gamma_{RE}=0.75$\\[9pt])"
                                                       : R"(\geq0.15,\ \gamma_{RE}=0.80$\\[9pt])"});
  return gre;
}

// The lines of a ring moment of 0.3 M.
void ring_takes_three_tenths(Report& rp, float Mr) {
  rp.result({" 新增环形截面受到的弯矩取0.3倍原弯矩Mm=", F(Mr / 1.0e6f, 9, 2), "kN·m"});
  rp.book({R"(新增环形截面受到的弯矩取0.3倍原弯矩$M_m=)", F(Mr / 1.0e6f, 9, 2),
           R"(kN\bullet m$\\[9pt])"});
}

}  // namespace

void QOVCCZD(Report& rp, const std::string& NAME, const CircularEnlargementInput& in) {
  const int a1 = in.IA, D1 = in.ID1, D2 = in.ID2, lc = in.LH0;
  float N = in.ZL, Mm = in.XM2, Mn = in.XM1;  // kN, kN*m; seismic: times gamma_RE (step 3)

  // 1. Materials: the design strengths of the bars by GB50010-2010 table
  // 4.2.3-1 (HPB235 210, HPB300 270, HRB335 300, HRB400 360, HRB500 435).
  const float fc1 = basis::GETFC(rp, static_cast<float>(in.IC0));
  const float a11 = basis::alpha_1(in.IC0), fy1 = basis::GETFY(in.ISS);
  result_materials(rp, "1", in.IC0, fy1);
  const float fc2 = basis::GETFC(rp, static_cast<float>(in.ICS));
  const float a12 = basis::alpha_1(in.ICS), fy2 = basis::GETFY(in.JSS);
  result_materials(rp, "2", in.ICS, fy2);
  const float fD1 = static_cast<float>(D1), fD2 = static_cast<float>(D2);
  const float A1 = 0.7854f * fD1 * fD1;
  const float A2 = 3.1416f * (fD2 * fD2 - fD1 * fD1) / 4.0f;

  // 2. Book head, the two circles, the input and the coefficients.
  int year = 0, month = 0, day = 0;
  WinDate(year, month, day);
  book::TEXHEAD2(rp, year, month, day, 120, book::Standards::Strengthening, NAME,
                 gb_pad(kTitle, 70));
  book::TEXZDCFIG(rp, 0, D2, 0, D1, 0);
  book_input(rp, in);
  rp.result(in.KDZ >= 1 ? " 抗震设计" : " 非抗震设计");
  rp.result({" 轴向压力N=", F(N, 9, 2), "kN, 柱端弯矩Mm=", F(Mm, 9, 2), ", Mn=", F(Mn, 9, 2), "kN·m"});
  book_coefficients(rp, {{R"(\hspace{2em}1、原混凝土抗压强度设计值)", "f_{c1}", fc1, 1},
                         {R"(\hspace{2em}2、原纵筋抗拉强度设计值)", "f_{y1}", fy1, 0},
                         {R"(\hspace{2em}3、加固用混凝土抗压强度设计值)", "f_{c2}", fc2, 1},
                         {R"(\hspace{2em}4、加固用纵筋抗拉强度设计值)", "f_{y2}", fy2, 0}});
  rp.result(" 1、计算原柱承载力");
  rp.book(R"(1、计算原柱承载力\\)");

  // 3. The design actions. Seismic: gamma_RE S <= R (GB50011-2010 5.4.2),
  // N and the moments times gamma_RE together; the static design follows.
  float gre = 1.0f;  // gamma_RE of seismic design; 1 static
  if (in.KDZ == 1) {
    gre = seismic_gamma(rp, N, fc1, A1);
    const basis::SectionActions s = basis::apply_seismic_section_rule(rp, gre, {N, Mm, Mn}, basis::kEndMoments, basis::kGammaRE);
    N = s.N, Mm = s.Mm, Mn = s.Mn;
  }
  const float M = Mm;

  // 4. The existing column alone; CCIRCFH leaves in As the bar area of its
  // circular-section capacity.
  // (a value beyond its column stops the calculation, named)
  float As = in.AS, Mmax = 0;
  // (the existing bars in compression at f'y1, 400 for grade 500 where f_y1
  // is 435: GB50010-2010 4.2.3; each zone's bars at its own strength)
  const float fyc1 = basis::bar_compression_strength(fy1);
  if (std::string stop = basis::CCIRCFH(rp, a1, D1, lc, in.KDZ, A1, As, fc1, fy1, Mn, M, N, Mmax, gre, {}, fyc1);
      !stop.empty())
    return finish_calculation(rp, stop);
  // (a column that carries no end moment under N, Mmax = 0, is not enough
  // whatever the moment) "不需要加固" only where the existing circle carries
  // N across its bending plane as well (GB50010-2010 6.2.17, phi by l0/d,
  // its area A1 and all its bars As as entered at fy1; N times gamma_RE in
  // seismic design): else the ring is designed.
  const bool in_plane = Mmax > 0.0f && M * 1.0e6f <= Mmax;
  if (in_plane && basis::existing_carries_across(
                         rp,
                         basis::seismic_load(basis::existing_across_circle(D1, lc, in.IC0, fy1, A1), in.KDZ >= 1,
                                             basis::kGammaReLoad),
                         in.AS, 1000.0 * N)) {
    rp.book(R"($M_{2max}\geq M$,\ 原柱承担力足够，不需要加固！\\[9pt])");
    rp.result(" M2max≥M, 原柱承担力足够，不需要加固！");
    finish_calculation(rp, squeezed("M2max≥M, 原柱承担力足够，不需要加固！"));
    return;
  }
  if (in_plane) {
    rp.book(R"($M_{2max}\geq M$,\ 原柱垂直于弯矩作用平面$N_{u\perp}<N$,\ 需要加固！\\[9pt])");
    rp.result(" M2max≥M, 原柱垂直于弯矩作用平面Nu⊥<N, 需要加固！");
  } else if (M * 1.0e6f > Mmax) {
    rp.book(R"($M_{2max}< M$,\ 原柱承担力不足，需要加固！\\[9pt])");
    rp.result(" M2max＜M, 原柱承担力不足，需要加固！");
  } else {
    rp.book(R"($M_{2max}=0$,\ 原柱承担力不足，需要加固！\\[9pt])");
    rp.result(" M2max=0, 原柱承担力不足，需要加固！");
  }
  rp.result(" 2、加固计算：");
  rp.book(R"(2、加固计算：\\[9pt])");

  // 5, 6. The ring and the axial force shared by the axial stiffness terms.
  rp.book({R"(柱截面新增加的混凝土面积$A_2=\pi (D_2^2-D_1^2)/4=\pi ()", I(D2, 4), "^2-", I(D1, 4),
           "^2)/4=", F(A2, 9, 0), R"(mm^2$\\[9pt])"});
  const float N1 = a11 * fc1 * A1 * N / (a11 * fc1 * A1 + 0.9f * a12 * fc2 * A2);
  const float N2 = N - N1;
  rp.book(R"(原圆柱、新增的圆环柱分担的轴向力：\\[9pt])");
  // (the rectangular-block factors of both concretes, stated before the
  // shares that take them)
  rp.book({R"($\alpha_{11}=)", F(a11, 4, 2), R"(,\ \alpha_{12}=)", F(a12, 4, 2), R"($\\[9pt])"});
  rp.book({R"($N_1=\frac{\alpha_{11}f_{c1}A_1N}{\alpha_{11}f_{c1}A_1+0.9\alpha_{12}f_{c2}A_2}=\frac{)",
           F(a11, 4, 2), R"(\times)", basis::Fstr(fc1, 4, 1), R"(\times)", F(A1, 9, 0), R"(\times)", F(N, 9, 2),
           "}{", F(a11, 4, 2), R"(\times)", basis::Fstr(fc1, 4, 1), R"(\times)", F(A1, 9, 0), R"(+0.9\times)",
           F(a12, 4, 2), R"(\times)", basis::Fstr(fc2, 4, 1), R"(\times)", F(A2, 9, 0), "}=", F(N1, 9, 2),
           R"(kN$\\[9pt])"});
  rp.book({"$N_2=N-N_1=", F(N, 9, 2), "-", F(N1, 9, 2), "=", F(N2, 9, 2), R"(kN$\\[9pt])"});
  rp.result({" 柱截面新增加的混凝土面积A2=π(D2^2-D1^2)/4=", F(A2, 9, 0), "mm^2; α11=", F(a11, 4, 2), ", α12=",
             F(a12, 4, 2), "; Fc2=", basis::Fstr(fc2, 4, 1), "N/mm^2"});
  rp.result({" 原圆柱、新增的圆环柱分担的轴向力N1=", F(N1, 9, 2), "kN, N2=", F(N2, 9, 2), "kN"});

  // An eccentricity e2 of 10 km: a load this method does not treat.
  const float e2 = M * 1000.0f / N1;
  if (!basis::lines::prints(e2, 9, 1))
    return finish_calculation(rp, basis::lines::stop_beyond(rp, "偏心距e2=Mm/N1"));

  // 7, 8. The largest eccentricity of the existing circle under N1.
  // (a second pass of the existing circle's lines, under N1: its alpha, M,
  // e2, n ... are this pass's)
  rp.book(R"(重新计算原圆柱在$N_1$作用下能承担的弯矩\\[9pt])");
  rp.result(" 重新计算原圆柱在N1作用下能承担的弯矩");
  // (the axial ratio of the combination's own share: under seismic design
  // N_1 is that of gamma_RE N, the ratio gamma_RE N_1/(gamma_RE fc A), as
  // the test of GB50010-2010 6.2.3 below takes it)
  if (gre != 1.0f)
    rp.book({R"($n=\gamma_{RE}N_1/(\gamma_{RE}f_{c1}A_1)=)", F(N1 * 1000.0f, 9, 0), "/(", Fw(gre, 6, 4), R"(\times)",
             basis::Fstr(fc1, 4, 1), R"(\times)", F(A1, 9, 0), ")=", F(N1 * 1000.0f / (gre * fc1 * A1), 5, 3),
             R"($\\[9pt])"});
  else
    rp.book({"$n=N_1/(f_{c1}A_1)=", F(N1 * 1000.0f, 9, 0), "/(", basis::Fstr(fc1, 4, 1), R"(\times)", F(A1, 9, 0),
             ")=", F(N1 * 1000.0f / (fc1 * A1), 5, 3), R"($\\[9pt])"});
  float Mmax1 = 0;
  basis::RCCPJDD(rp, a1, D1, A1, As, fc1, fy1, N1 * 1000.0f, Mmax1, fyc1);
  const float emax = Mmax1 / (N1 * 1000.0f);
  rp.book(R"(偏安全取$e_1=e_2$则\\[9pt])");
  // (the moment and the force to the places the quotient needs)
  const std::string mmax = basis::Fline(Mmax1 / 1.0e6f, 12, 1, 1.0e6f / (N1 * 1000.0f), emax, 1);
  const std::string n1 = basis::Fline(N1 * 1000.0f, 12, 0, emax / (N1 * 1000.0f), emax, 1);
  // (e_max = eta e2 + ea, the eccentricity the circle carries: M of the
  // lines above over N1)
  rp.book({R"($e_{max}=M/N_1=)", mmax, R"(\times10^6/)", n1, "=", F(emax, 9, 1), R"(mm$\\[9pt])"});
  rp.result({" emax=M/N1=", mmax, "×10^6/", n1, "=", F(emax, 9, 1), "mm"});

  // 9, 10. e2, ea and the second-order factor of the existing circle.
  rp.book({R"($e_2=M_m/N_1=)", basis::Fline(M, 9, 2, 1000.0f / N1, e2, 1), R"(\times10^3/)",
           basis::Fline(N1, 9, 2, e2 / N1, e2, 1), "=", F(e2, 9, 1), R"(mm$\\[9pt])"});
  const float ea = basis::additional_eccentricity(fD1);
  rp.book({R"($e_a=max\{\frac{D_1}{30},\ 20\}=max\{\frac{)", I(D1, 4), R"(}{30},\ 20\}=)", F(ea, 7, 1),
           R"(mm$\\[9pt])"});
  const float i1 = fD1 / 4.0f, flc = static_cast<float>(lc);
  rp.book({R"(圆截面回转半径$i=D_1/4=)", F(i1, 7, 1), R"(mm,\ l_c/i=)", F(flc / i1, 9, 2), R"($\\[9pt])"});
  rp.result({" 圆截面回转半径i=D1/4=", F(i1, 7, 1), "mm, lc/i=", F(flc / i1, 9, 2)});
  float eta = 1, Cm = 0, CmNs = 1;
  if (std::string stop = basis::SCPDELTA(rp, a1, A1, 0.0f, D1, flc / i1, fc1, flc, i1, N1, Mn, M, eta, Cm, CmNs, gre, "N_1");
      !stop.empty())
    return finish_calculation(rp, stop);

  // 11. The factor again with e2 of the existing circle (6.2.4-3), and
  // Cm eta_ns not below 1 (6.2.4-1).
  const bool counted = eta >= 1.01f;
  if (counted) {
    const int h0 = D1 - a1;
    float zeta = basis::zeta_c_of_force(fc1, A1, N1 * 1000.0f);
    const basis::SecondOrder so = basis::second_order(
        {.h = fD1, .h0 = static_cast<float>(h0), .i = i1, .A = A1},
        {.N = N1 * 1000.0f, .e0 = e2, .ratio = M != 0.0f ? Mn / M : 1.0f, .fc = fc1, .lc = flc, .counts = 1,
         .order = basis::EtaProduct::FactorLast});
    const basis::OwnDeflection& own = so.own;
    // (above 1 compared, not stated: held at 1 as the lines above held it)
    rp.book({R"($\zeta_c=\frac{0.5f_{c1}A_1}{N_1}=\frac{0.5\times)", basis::Fstr(fc1, 6, 3), R"(\times)",
             F(A1, 12, 0), "}{", F(N1 * 1000.0f, 12, 0), "}", zeta > 1.0f ? "" : "=" + basis::Ffit(zeta, 10, 3), "$"});
    if (zeta > 1.0f) {
      rp.book(R"($>1.0$,\ 取$\zeta_c=1.0$\\[9pt])");
      rp.result({" 0.5×Fc1×A1/N1=", basis::Ffit(zeta, 8, 3), ">1, 取ζc=1.0"});
      zeta = own.zeta;
    } else {
      rp.book(R"(\\[9pt])");
      rp.result({" ζc=0.5×Fc1×A1/N1=", basis::Ffit(zeta, 8, 3)});
    }
    const float k = own.k;
    eta = own.eta_ns;
    if (!basis::lines::prints(eta, 5, 3))
      return finish_calculation(
          rp, basis::lines::stop_beyond(rp, "偏心距增大系数ηns", R"(偏心距增大系数$\eta_{ns}$)"));
    rp.book(R"($\eta_{ns}=1+\frac{1}{1300(e_2+e_a)/h_0}(\frac{l_c}{h})^2)"
            R"(\zeta_c$\\[9pt])");
    rp.book({R"(\indent$=1+\frac{1}{1300\times()", F(e2, 9, 1), "+", F(ea, 6, 1), ")/", I(h0, 4),
             R"(}(\frac{)", F(flc, 7, 0), "}{", I(D1, 4), R"(})^2\times)", basis::Ffit(zeta, 5, 3), "=",
             F(eta, 5, 3), R"($\\[9pt])"});
    rp.result({" h0/[1300×(e2+ea)]=", F(static_cast<float>(h0), 5, 0), "/[1300×(", basis::Ffit(e2, 9, 2), "+",
               F(ea, 6, 2), ")]=", F(k, 7, 5)});
  }

  // 12. The largest end moment of the existing circle under N1. An
  // eccentricity below ea (a circle that cannot carry N1 with any moment)
  // leaves it no end moment: the ring is not given more than the whole one.
  // emax = Cm eta_ns e2max + ea.
  const basis::EndEccentricity e2max = basis::largest_end_eccentricity(emax, ea, counted, Cm, eta);
  basis::write_largest_end_eccentricity(rp, "柱端能承担的最大偏心距", emax, ea, counted, Cm, eta, e2max);
  if (e2max.none()) basis::lines::no_end_moment(rp, "原圆柱");
  const float M2max = N1 * 1000.0f * e2max.taken;
  basis::write_largest_end_moment(rp, R"(柱端能承担的最大弯矩$M_{2max}=N_1e_{2max}=)", N1 * 1000.0f, e2max);

  // 13. The ring's moment, at least 0.3 M.
  float Mr = 0;
  if (M2max >= M * 1.0e6f) {
    rp.book({R"($M_{2max}\geq M_m=)", F(M, 9, 2),
             R"(kN\bullet m$,\ 既有圆柱承载力大于其分担的轴力和全部弯矩！\\[9pt])"});
    rp.result(" M2max≥M2, 既有圆柱承载力大于其分担的轴力和全部弯矩！");
    Mr = 0.3f * M * 1.0e6f;
    ring_takes_three_tenths(rp, Mr);
  } else {
    rp.book({R"($M_{2max}< M_m=)", F(M, 9, 2), R"(kN\bullet m$,\ 柱承载力不足！\\[9pt])"});
    rp.result(" M2max＜Mm, 柱承载力不足！");
    Mr = M * 1.0e6f - M2max;
    if (0.3f * M * 1.0e6f > Mr) {
      Mr = 0.3f * M * 1.0e6f;
      ring_takes_three_tenths(rp, Mr);
    }
  }

  // 14. The ring is designed for N2 and Mr.
  // (the ring's pass: N and Mm of its lines are N2 and the ring's moment,
  // held as such)
  rp.book({R"(再求新增环形截面的配筋,\ 取$N=N_2=)", F(N2, 9, 2), R"(kN$,\ 取$M_m=)", F(Mr / 1.0e6f, 9, 2),
           R"(kN\bullet m$\\[9pt])"});
  rp.result({" 再求新增环形截面的配筋, 取N=N2=", F(N2, 9, 2), "kN, 取Mm=", F(Mr / 1.0e6f, 9, 2), "kN·m"});
  // The ring against the least thickness of a new layer on a column
  // (GB50367-2013 5.5.1); the summary says it as the result file does.
  const std::string thin =
      basis::lines::thin_layer(rp, "(D2-D1)/2", "(D_2-D_1)/2", 0.5 * (D2 - D1), basis::LayerOn::BeamOrColumn);
  const std::string brief =
      design_ring(rp, Ring{.D1 = D1, .D2 = D2, .a = in.IAS, .lc = lc, .fc = fc2, .alpha1 = a12,
                           .fy = fy2, .A = A2, .N2 = N2, .Mr = Mr, .Mn = Mn, .N = N, .M = M,
                           .PJLMIN = in.PJLMIN, .A1 = A1, .fcu0 = in.IC0, .fy0 = fy1, .As0 = in.AS,
                           .load_factor = gre});
  finish_calculation(rp, squeezed(brief + thin));
}

}  // namespace qov::enlargement
