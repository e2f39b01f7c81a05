#include "methods/steel/qovc418.h"

#include <algorithm>
#include <cmath>

#include "basis/kernel_lines.h"
#include "basis/circular_column.h"
#include "basis/materials.h"
#include "basis/output_limits.h"
#include "basis/perpendicular_axial.h"
#include "basis/rcenm.h"
#include "methods/steel/flexure_lines.h"
#include "platform/line.h"

namespace qov::steel {

using namespace qov::basis;

namespace {

// Stage 1: does the existing column carry Mm at N? True when it does, or
// when a value beyond its column stopped the check (the check ends there,
// with its status); a column whose axial ratio is above 0.8 is not checked
// and the check goes on.
bool existing_column_carries(Report& rp, const TubeJacketColumn& in, float fc1, float fy,
                             std::string& status) {
  const bool round = circular_column(in.jacket);
  const float D1 = static_cast<float>(in.D1);
  const float A1 = round ? 0.7854f * D1 * D1 : D1 * D1;
  const float n = 1000.0f * in.N / (fc1 * A1);
  if (n > 0.8f) {
    // (the existing section's area under a name of its own: A is the
    // jacketed column's below)
    rp.book({round ? R"($A_1=\pi D^2_1/4=3.1416\times)" : R"($A_1=b^2_1=)", I(in.D1, 4), round ? "^2/4=" : "^2=",
             F(A1, 9, 0), R"(mm^2,\ n=N/(f_{c1}A_1)=)", basis::Ffit(1000.0f * in.N, 9, 0), "/(", basis::Fstr(fc1, 4, 1),
             R"(\times)", F(A1, 9, 0), ")=", basis::Ffit(n, 5, 3), R"(>0.8$\\[9pt])"});
    rp.book(round ? R"(原圆柱轴压比过大，不能计算其所受弯矩，放弃计算\\[9pt])"
                  : R"(原柱轴压比过大，不能计算其所受弯矩，放弃计算\\[9pt])");
    rp.result({" n=N/(FcA)=", basis::Ffit(n, 5, 3),
               round ? ">0.8, 原圆柱轴压比过大，不能计算其所受弯矩，放弃计算"
                     : ">0.8, 原柱轴压比过大，不能计算其所受弯矩，放弃计算"});
    return false;
  }
  float M = 0;
  const float ratio = in.Mn / in.Mm;
  if (round) {
    // CCIRCFH reduces the bar ring to the area it works with; the jacketed
    // section keeps the bars as entered. Its bars in tension at fy of
    // their grade, those in compression at f'y (fy here: grade 500 held at
    // 400, GB50010-2010 4.2.3).
    float As = in.As;
    // (the length under the name the existing circle's lines give it)
    rp.book({R"(原柱计算长度$l_c=l_0=)", I(in.l0, 7), R"(mm$\\[9pt])"});
    status = CCIRCFH(rp, 45, in.D1, in.l0, 0, A1, As, fc1, GETFY(in.bar), in.Mn, in.Mm, in.N, M, 1.0f,
                     {"A_s", "As"}, fy);
    if (!status.empty()) return true;  // stopped: the check ends with it
  } else {
    float e0 = 1000.0f * in.Mm / in.N;
    // An e0 of 10 m and more (F7.1): a load this method does not treat.
    if (!lines::prints(e0, 7, 1)) {
      status = lines::stop_beyond(rp, "偏心距e0=M/N");
      return true;
    }
    rp.book({R"($e_0=\frac{M_m}{N}=\frac{)", basis::Fline(in.Mm, 12, 3, 1.0e3f / in.N, e0, 1), R"(\times10^6}{)",
             basis::Fline(1000.0f * in.N, 9, 0, e0 / (1000.0f * in.N), e0, 1), "}=", F(e0, 7, 1), R"(mm$\\[9pt])"});
    // The bars of one face: a third of them on a wide section, 3/8 else.
    const float As1 = in.D1 > 490 ? in.As / 3.0f : 3.0f * in.As / 8.0f;
    if (in.D1 > 490)
      rp.book({R"(取截面一侧纵筋面积$A_s=A^,_s=)", F(in.As, 7, 1), "/3=", F(As1, 7, 1),
               R"(mm^2,\ a=45mm$\\[9pt])"});
    else
      rp.book({R"(取截面一侧纵筋面积$A_s=A^,_s=3\times)", F(in.As, 7, 1), "/8=", F(As1, 7, 1),
               R"(mm^2,\ a=45mm$\\[9pt])"});
    int flag = 0;
    RCENM(rp, 45, in.D1, in.D1, in.fcu0, in.bar, 0, As1, As1, e0, in.N, 3, in.l0, ratio, flag, M);
  }
  const float Mu0 = M / 1.0e6f;
  // The column (GB50010-2010 6.2.17) carries N across its bending plane as
  // an axial member as well, all its bars As at fy: a square by l0/b, a
  // circle by l0/d on its area 0.7854 D1^2 (A1 above); else the jacket is
  // checked.
  // (the circle's quantities under the names the check substitutes)
  if (Mu0 >= in.Mm && round) write_circle_across_names(rp, "f_{c1}", fc1, "A_1", A1, fy, "A_s", in.As);
  if (Mu0 >= in.Mm &&
      !existing_carries_across(rp,
                               round ? existing_across_circle(in.D1, in.l0, in.fcu0, fy, A1)
                                     : existing_across_column(in.D1, in.D1, in.l0, in.fcu0, fy),
                               in.As, 1000.0 * in.N)) {
    write_in_plane_only(rp, Mu0, in.Mm, {.M_tex = "M_m", .M = "Mm"});
    return false;
  }
  if (Mu0 >= in.Mm) {
    rp.book({R"(原柱压弯承载力$M_{u0}=)", F(Mu0, 12, 2), R"(kN\bullet m\geq M_m=)", F(in.Mm, 12, 2),
             R"(kN\bullet m,$不必加固！\\)"});
    rp.result({" 原柱压弯承载力Mu0=", F(Mu0, 12, 2), "kN·m≥Mm=", F(in.Mm, 12, 2), "kN·m,不必加固！"});
    status = line({"Mu0=", F(Mu0, 12, 2), "kN·m≥Mm=", F(in.Mm, 12, 2), "kN·m,不必加固！"});
    return true;
  }
  rp.book({R"(原柱压弯承载力$M_{u0}=)", F(Mu0, 12, 2), R"(kN\bullet m< M_m=)", F(in.Mm, 12, 2),
           R"(kN\bullet m,$需要加固！\\)"});
  rp.result({" 原柱压弯承载力Mu0=", F(Mu0, 12, 2), "kN·m<Mm=", F(in.Mm, 12, 2), "kN·m,需要加固！"});
  return false;
}

}  // namespace

void QOVC418(Report& rp, const std::string& NAME, const TubeJacketColumn& in) {
  const float fc1 = GETFC(rp, static_cast<float>(in.fcu0));
  const float fc2 = GETFC(rp, static_cast<float>(in.fcu_new));
  // The tube's yield and design strengths by its wall thickness.
  const SteelStrength tube = tube_steel(in);
  const float fak = tube.fy, fa = tube.f;
  const bool round = circular_tube(in.jacket);
  tube_jacket_head(rp, 418, NAME, "外套钢管混凝土加固混凝土偏压柱正截面承载力复核", in);
  rp.book({R"(\hspace{4em}\=\ 轴心压力$N=)", F(in.N, 9, 2), R"(kN$\\)"});
  rp.book({R"(\hspace{4em}\=\ 较大的柱端弯矩$M_m=)", F(in.Mm, 9, 2), R"(kN\bullet m$\\)"});
  rp.book({R"(\hspace{4em}\=\ 较小的柱端弯矩$M_n=)", F(in.Mn, 9, 2), R"(kN\bullet m$\\)"});
  rp.result({" 既有纵向钢筋面积As=", F(in.As, 8, 1), "mm^2, 轴心压力N=", F(in.N, 9, 2), "kN"});
  rp.book(R"(\end{tabbing})");
  float fy = 0;
  tube_jacket_values(rp, in, fc1, fc2, fy, fak, fa);

  std::string status;
  if (existing_column_carries(rp, in, fc1, fy, status)) {
    finish(rp, status, 2);
    return;
  }
  // phi and Nu worked with as their lines print them (phi to four places,
  // Nu of fsc to two places and A0 whole), the axial check's rule: every
  // line below that divides or multiplies by them gives its printed value.
  TubeSection s;
  if (!jacketed_capacity(rp, in, fc1, fc2, fy, fak, fa, s, status)) {
    finish(rp, status, 2);
    return;
  }

  // Stage 3: the bending capacity Mu = gamma_m Wsc fsc (4.3.1).
  rp.book(R"(3、计算加固柱的偏心受压承载力\\[9pt])");
  rp.result(" 3、计算加固柱的偏心受压承载力");
  rp.book(R"(加固柱$N/N_u-M/M_u$关系曲线中受拉和受压破坏界限系数计算\\[9pt])");
  rp.result(" 加固柱N/Nu-M/Mu关系曲线中受拉和受压破坏界限系数计算");
  const float xi = s.xi, D = static_cast<float>(in.D);
  float zeta0 = 0, eta0 = 0, Wsc = 0;
  if (round) {
    zeta0 = 1.0f + 0.24f * std::pow(xi, -0.89f);
    eta0 = 0.1f + 0.13f * std::pow(xi, -0.83f);
    Wsc = 3.1416f * D * D * D / 32.0f;
    rp.book(R"(外套钢管截面形状为圆形\\[9pt])");
    rp.book({R"($\zeta_0=1+0.24\xi^{-0.89}=1+0.24\times()", F(xi, 5, 3), ")^{-0.89}=",
             F(zeta0, 6, 3), R"($\\[9pt])"});
    rp.book({R"($\eta_0=0.1+0.13\xi^{-0.83}=0.1+0.13\times()", F(xi, 5, 3), ")^{-0.83}=",
             F(eta0, 6, 3), R"($\\[9pt])"});
    rp.book({R"($W_{sc}=\pi D^3/32=3.1416\times)", I(in.D, 5), "^3/32=", F(Wsc, 12, 0),
             R"(mm^3$\\[9pt])"});
    rp.result({" 外套钢管截面形状为圆形ζ0=", F(zeta0, 6, 3), ", η0=", F(eta0, 6, 3), ", Wsc=",
               F(Wsc, 12, 0)});
  } else {
    zeta0 = 1.0f + 0.23f * std::pow(xi, -0.92f);
    eta0 = 0.1f + 0.10f * std::pow(xi, -0.80f);
    Wsc = D * D * D / 6.0f;
    rp.book(R"(外套钢管截面形状为方形\\[9pt])");
    rp.book({R"($\zeta_0=1+0.23\xi^{-0.92}=1+0.23\times()", F(xi, 5, 3), ")^{-0.92}=",
             F(zeta0, 6, 3), R"($\\[9pt])"});
    rp.book({R"($\eta_0=0.1+0.10\xi^{-0.80}=0.1+0.10\times()", F(xi, 5, 3), ")^{-0.80}=",
             F(eta0, 6, 3), R"($\\[9pt])"});
    rp.book({R"($W_{sc}=b_a^3/6=)", I(in.D, 5), "^3/6=", F(Wsc, 12, 0), R"(mm^3$\\[9pt])"});
    rp.result({" 外套钢管截面形状为方形ζ0=", F(zeta0, 6, 3), ", η0=", F(eta0, 6, 3), ", Wsc=",
               F(Wsc, 12, 0)});
  }
  const float gm = 1.22f + 0.44f * std::log(xi + 0.1f);
  rp.book({R"($\gamma_m=1.22+0.44ln(\xi+0.1)=1.22+0.44\times ln()", F(xi, 5, 3), "+0.1)=",
           F(gm, 9, 3), R"($\\[9pt])"});
  const float Mu = gm * Wsc * s.fsc / 1.0e6f;  // kN*m
  rp.book({R"(加固柱的受弯承载力$M_u=\gamma_m W_{sc}f_{sc}=)", F(gm, 5, 3), R"(\times)",
           F(Wsc, 12, 0), R"(\times)", F(s.fsc, 6, 3), "=", F(Mu, 9, 2), R"(kN\bullet m$\\[9pt])"});
  rp.result({" γm=1.22+0.44ln(ξ+0.1)=", F(gm, 9, 3)});
  rp.result({" 加固柱的受弯承载力Mu=γm×Wsc×Fsc=", F(gm, 5, 3), "×", F(Wsc, 12, 0), "×",
             F(s.fsc, 6, 3), "=", F(Mu, 9, 2), "kN·m"});

  // Stage 4: the largest moment with N by the interaction curve (4.3.1).
  rp.book(R"(4、验算加固柱的压弯承载力\\[9pt])");
  rp.result(" 4、验算加固柱的压弯承载力");
  const float r = 1000.0f * in.N / s.Nu;
  const float eta2 = 2.0f * eta0;
  rp.book({"$N/N_u=", F(1000.0f * in.N, 12, 0), "/", F(s.Nu, 12, 0), "=", basis::Ffit(r, 6, 3),
           R"(; 2\eta_0=)", F(eta2, 5, 3), R"($\\[9pt])"});
  rp.result({" N/Nu=", F(1000.0f * in.N, 12, 0), "/", F(s.Nu, 12, 0), "=", basis::Ffit(r, 6, 3), "; 2η0=",
             F(eta2, 5, 3)});
  float Mmax = 0, beta = 1.0f;
  if (r <= 1.0f) {
    beta = 0.6f + 0.4f * in.Mn / in.Mm;
    rp.book({R"($\beta_m=0.6+0.4\times\frac{M_n}{M_m}=0.6+0.4\times\frac{()", F(in.Mn, 9, 2), ")}{",
             F(in.Mm, 9, 2), "}=", F(beta, 5, 3), R"($\\[9pt])"});
    rp.result({" Mm=", F(in.Mm, 9, 2), "kN·m; Mn=", F(in.Mn, 9, 2), "kN·m"});
    rp.result({" βm=0.6+0.4×Mn/Mm=0.6+0.4×(", F(in.Mn, 9, 2), ")/", F(in.Mm, 9, 2), "=",
               F(beta, 5, 3)});
    // The end section carries Mm itself: the factor beta_m of the end
    // moments belongs to the member's stability (stages 5 and 6), not to
    // the strength of the section (T/CECS1217-2022 4.3.1).
    rp.book(R"(截面强度验算取端截面弯矩$M_m$,\ 等效弯矩系数$\beta_m$仅用于下面的稳定验算\\[9pt])");
    rp.result(" 截面强度验算取端截面弯矩Mm, 等效弯矩系数βm仅用于稳定验算");
    if (r >= eta2) {
      Mmax = Mu * (1.0f - r) / (1.0f - eta2);
      rp.book(R"($N/N_u\geq 2\eta_0$,\ 根据T/CECS1217-2022式（4.3.1-1）解为：\\[9pt])");
      // (N/Nu and 2 eta0 to the places M, a difference from one, needs)
      const std::string rt = basis::Fline(r, 6, 3, Mu / (1.0f - eta2), Mmax, 2);
      const std::string et = basis::Fline(eta2, 6, 3, Mmax / (1.0f - eta2), Mmax, 2);
      rp.book({R"($M_{max}=M_u\times\frac{1-N/N_u}{1-2\eta_0}=)", F(Mu, 9, 2), R"(\times\frac{1-)",
               rt, "}{1-", et, "}=", F(Mmax, 9, 2), R"(kN\bullet m$\\[9pt])"});
      rp.result({" Mmax=Mu×(1-N/Nu)/(1-2η0)=", F(Mu, 9, 2), "×(1-", rt, ")/(1-", et, ")=", F(Mmax, 9, 2), "kN·m"});
    } else {
      Mmax = Mu * (1.0f + (1.0f - zeta0) * r * r / (eta0 * eta0) + 2.0f * (zeta0 - 1.0f) * r / eta0);
      rp.book(R"($N/N_u<2\eta_0$,\ 根据T/CECS1217-2022式（4.3.1-2）解为：\\[9pt])");
      rp.book(R"($M_{max}=M_u\times[1+\frac{1-\zeta_0}{\eta^2_0}(\frac{N}{N_u})^2+\frac{2(\zeta_0-1)}{\eta_0}(\frac{N}{N_u})]$\\[9pt])");
      rp.book({R"($=)", F(Mu, 9, 2), R"(\times[1+\frac{1-)",
               F(zeta0, 5, 3), "}{", F(eta0, 5, 3), "^2}(", basis::Ffit(r, 5, 3), R"()^2+\frac{2()",
               F(zeta0, 5, 3), "-1)}{", F(eta0, 5, 3), "}(", basis::Ffit(r, 5, 3), ")]=", F(Mmax, 9, 2),
               R"(kN\bullet m$\\[9pt])"});
      rp.result({" Mmax=Mu×[1+(1-ζ0)/η0^2×(N/Nu)^2+(N/Nu)×2(ζ0-1)/η0]=", F(Mmax, 9, 2), "kN·m"});
    }
  }
  rp.book({R"(加固柱在$N=)", F(in.N, 9, 2), R"(kN,\ M_{max}=)", F(Mmax, 9, 2),
           R"(kN\bullet m$\\[9pt])"});
  rp.result({" 加固柱在N=", F(in.N, 9, 2), "kN下, Mmax=", F(Mmax, 9, 2), "kN·m"});
  if (Mmax < in.Mm) {
    rp.book({R"(加固柱的承载力$M_{max}=)", F(Mmax, 9, 2), R"(kN\bullet m< M_m=)", F(in.Mm, 12, 2),
             R"(kN\bullet m,$还需要加固！\\)"});
    rp.result({" 加固柱的承载力Mmax=", F(Mmax, 12, 2), "kN·m＜Mm=", F(in.Mm, 12, 2),
               "kN·m,还需要加固！"});
    finish(rp, line({"Mmax=", F(Mmax, 9, 2), "kN·m＜Mm=", F(in.Mm, 12, 2),
                              "kN·m,还需要加固！"}), 2);
    return;
  }
  // The section's strength holds; whether the column does is the verdict of
  // its stability in and out of the bending plane below (T/CECS1217-2022
  // 4.3.5, 4.3.6), so this line says no more than the strength.
  rp.book({R"(加固柱的承载力$M_{max}=)", F(Mmax, 9, 2), R"(kN\bullet m\geq M_m=)", F(in.Mm, 12, 2),
           R"(kN\bullet m,$截面强度满足要求，尚需验算稳定性\\[9pt])"});
  rp.result({" 加固柱的承载力Mmax=", F(Mmax, 9, 2), "kN·m≥Mm=", F(in.Mm, 12, 2),
             "kN·m,截面强度满足要求，尚需验算稳定性"});

  // Stage 5: stability in the plane of bending (4.3.5). N/Nu and the
  // utilisations of a column far from carrying its load are printed in full
  // (their verdicts say so).
  rp.book(R"(5、验算加固柱弯矩作用平面内的稳定性\\[9pt])");
  rp.result(" 5、验算加固柱弯矩作用平面内的稳定性");
  const float phim = round ? 0.4f : 0.25f;
  if (round) {
    rp.book(R"(圆形外套钢管附加挠度影响系数$\varphi_m=0.4$\\[9pt])");
    rp.result(" 圆形外套钢管附加挠度影响系数φm=0.4");
  } else {
    rp.book(R"(方形外套钢管附加挠度影响系数$\varphi_m=0.25$\\[9pt])");
    rp.result(" 方形外套钢管附加挠度影响系数φm=0.25");
  }
  const float kE = (0.192f * fak / 235.0f + 0.488f) * 206000.0f / (0.67f * fak);
  rp.book(R"($k_E=(0.192f_{ak}/235+0.488)E_a/(0.67f_{ak})$\\[9pt])");
  rp.book({R"($=(0.192\times)", F(fak, 6, 1), R"(/235+0.488)\times)", F(206000.0f, 9, 0),
           R"(/(0.67\times)", F(fak, 6, 1), ")=", F(kE, 9, 1), R"($\\[9pt])"});
  const float Esc = 1.3f * kE * s.fsc;
  rp.book({R"(加固柱的组合弹性模量$E_{sc}=1.3k_Ef_{sc}=1.3\times)", F(kE, 9, 1), R"(\times)",
           F(s.fsc, 6, 2), "=", F(Esc, 9, 1), R"(MPa$\\[9pt])"});
  rp.result({" kE=(0.192Fak/235+0.488)Ea/(0.67Fak)=", F(kE, 9, 1)});
  rp.result({" 加固柱的组合弹性模量Esc=1.3kE×Fsc=1.3×", F(kE, 9, 1), "×", F(s.fsc, 6, 2), "=",
             F(Esc, 9, 1), "MPa"});
  const float NE = 9.86965f * Esc * s.A / (s.lambda * s.lambda);
  // A short column of metres has an N_E of 10^10 N and more, printed in
  // full; one of no length has none that can be written (a column this
  // check does not treat).
  if (!lines::prints(NE, 40, 1)) {
    finish(rp, lines::stop_beyond(rp, "欧拉临界力N_E", R"(欧拉临界力$N_E$)"), 2);
    return;
  }
  rp.book({R"(欧拉临界力$N_E=\pi^2E_{sc}A/\lambda^2_{sc}=3.1416^2\times)", F(Esc, 9, 1), R"(\times)",
           F(s.A, 12, 0), "/", F(s.lambda, 7, 2), "^2=", basis::Ffit(NE, 12, 1), R"(N$\\[9pt])"});
  rp.result({" 欧拉临界力NE=", basis::Ffit(NE, 12, 1), "N"});
  const float NEk = NE / 1000.0f;
  const float d = 1.0f - phim * in.N / (NEk / 1.1f);
  const float phi = s.phi;
  const float phi3 = 2.0f * phi * phi * phi * eta0;
  // (phi and eta0 to four places: to three, phi cubed and an eta0 of 0.18
  // move the product by 0.5 %)
  rp.book({"$N/N_u=", basis::Ffit(r, 6, 3), R"(; 2\varphi^3\eta_0=2\times)", basis::Ffactor(phi, 6, 4), R"(^3\times)",
           F(eta0, 6, 4), "=", F(phi3, 5, 3), R"($\\[9pt])"});
  rp.result({" N/Nu=", basis::Ffit(r, 6, 3), "; 2φ^3η0=2×", basis::Ffactor(phi, 6, 4), "^3×", F(eta0, 6, 4), "=",
             F(phi3, 5, 3)});
  float Sin = 0;
  bool in_plane = true;
  if (!(d > 0.0f)) {
    // N at or beyond NE/(1.1 phi_m): the amplified moment has no bound.
    rp.book({R"($1-\varphi_mN/(N_E/1.1)=)", basis::Ffit(d, 7, 4),
             R"(\leq0$,\ 不满足弯矩作用平面内的稳定性要求！\\[9pt])"});
    rp.result({" 1-φmN/(NE/1.1)=", basis::Ffit(d, 7, 4), "≤0, 不满足弯矩作用平面内的稳定性要求！"});
    in_plane = false;
  } else if (r >= phi3) {
    const float t1 = r / phi;
    const float t2 = (1.0f - 2.0f * phi * phi * eta0) * beta * in.Mm / Mu / d;
    Sin = t1 + t2;
    rp.book(R"($N/N_u\geq 2\varphi^3\eta_0$,\ T/CECS1217-2022式（4.3.5-1）左端为：\\[9pt])");
    rp.book(R"($\frac{N}{\varphi N_u}+(\frac{1-2\varphi^2\eta_0}{1-\varphi_mN/(N_E/1.1)})\frac{\beta_mM_m}{M_u}$\\[9pt])");
    rp.book({R"($=\frac{)", basis::Ffit(r, 5, 3), "}{", basis::Ffactor(phi, 5, 3), R"(}+(\frac{1-2\times)", basis::Ffactor(phi, 5, 3),
             R"(^2\times)", F(eta0, 5, 3), "}{1-", F(phim, 4, 2), R"(\times)", F(in.N, 9, 2), "/(",
             basis::Ffit(NEk, 9, 2), R"(/1.1)})\frac{)", F(beta, 5, 3), R"(\times)", F(in.Mm, 9, 2), "}{",
             F(Mu, 9, 2), R"(}$\\[9pt])"});
    rp.book({"$=", basis::Ffit(t1, 7, 4), "+", basis::Ffit(t2, 7, 4), "=", basis::Ffit(Sin, 5, 3), R"($\\[9pt])"});
    rp.result({" N/(φNu)+[(1-2φ^2η0)/(1-φmN/(NE/1.1))]×(βm×Mm)/Mu=", basis::Ffit(Sin, 5, 3)});
  } else {
    const float t1 = (1.0f - zeta0) * r * r / (phi * phi * phi * eta0 * eta0);
    const float t2 = 2.0f * (zeta0 - 1.0f) * r / eta0;
    const float t3 = beta * in.Mm / Mu / d;
    Sin = t3 - (t1 + t2);
    rp.book(R"($N/N_u<2\varphi^3\eta_0$,\ T/CECS1217-2022式（4.3.5-2）左端为：\\[9pt])");
    rp.book(R"($-\frac{1-\zeta_0}{\varphi^3\eta^2_0}(\frac{N}{N_u})^2-\frac{2(\zeta_0-1)}{\eta_0}(\frac{N}{N_u})+\frac{1}{1-\varphi_mN/(N_E/1.1)}(\frac{\beta_mM_m}{M_u})$\\[9pt])");
    // (each operand to four significant digits at least, or the more
    // places the terms t1, t2 and t3, printed to four, need: 1 - zeta0 and
    // eta0 squared magnify their rounding, 0.175 for 0.1747 moved t1 by 0.4 %)
    const auto operand = [](float v, int w, std::initializer_list<std::pair<double, double>> uses) {
      int places = 3;
      for (const auto& [per_unit, value] : uses)
        places = std::max(places, basis::places_for(v, 3, basis::digits_share(4), per_unit, value, 4));
      return basis::Fplaces(v, w, 3, places);
    };
    const double p3 = static_cast<double>(phi) * phi * phi;
    const std::string zs = operand(zeta0, 5, {{r * r / (p3 * eta0 * eta0), t1}, {2.0 * r / eta0, t2}});
    const std::string es = operand(eta0, 5, {{2.0 * t1 / eta0, t1}, {t2 / eta0, t2}});
    const std::string rs = operand(r, 5, {{2.0 * t1 / r, t1}, {t2 / r, t2}});
    const std::string ps = operand(phi, 5, {{3.0 * t1 / phi, t1}});
    const std::string bs = operand(beta, 5, {{t3 / beta, t3}});
    rp.book({R"($=-\frac{1-)", zs, "}{", ps, R"(^3\times)", es, "^2}(", rs, R"()^2-\frac{2\times()", zs, "-1)}{", es,
             "}(", rs, R"()$\\[9pt])"});
    rp.book({R"($+\frac{1}{1-)", F(phim, 4, 2), R"(\times)", F(in.N, 9, 2), "/(", basis::Ffit(NEk, 9, 2),
             R"(/1.1)}(\frac{)", bs, R"(\times)", F(in.Mm, 9, 2), "}{", F(Mu, 9, 2),
             R"(})$\\[9pt])"});
    rp.book({"$=-(", basis::Ffit(t1, 7, 4), ")-(", basis::Ffit(t2, 7, 4), ")+", basis::Ffit(t3, 7, 4), "=", basis::Ffit(Sin, 5, 2),
             R"($\\[9pt])"});
    rp.result({" -(1-ζ0)/(φ^3η0^2)(N/Nu)^2-2(ζ0-1)/η0(N/Nu)+1/(1-φmN/(NE/1.1))×(βm×Mm/Mu)=",
               basis::Ffit(Sin, 5, 2)});
  }
  if (in_plane) {
    in_plane = Sin <= 1.0f;
    if (in_plane) {
      rp.book({"$", basis::Ffit(Sin, 6, 2), R"(\leq 1$,\ 满足弯矩作用平面内的稳定性要求。\\[9pt])"});
      rp.result({basis::Ffit(Sin, 6, 2), "≤1, 满足弯矩作用平面内的稳定性要求。"});
    } else {
      rp.book({"$", basis::Ffit(Sin, 6, 2), R"(>1$,\ 不满足弯矩作用平面内的稳定性要求！\\[9pt])"});
      rp.result({basis::Ffit(Sin, 6, 2), "＞1, 不满足弯矩作用平面内的稳定性要求！"});
    }
  }

  // Stage 6: stability out of the plane of bending (4.3.6).
  rp.book(R"(6、验算加固柱弯矩作用平面外的稳定性\\[9pt])");
  rp.book(R"(T/CECS1217-2022式（4.3.6）左端为：\\[9pt])");
  rp.result(" 6、验算加固柱弯矩作用平面外的稳定性");
  const float Sout = r / phi + beta * in.Mm / (1.4f * Mu);
  rp.book({R"($\frac{N}{\varphi N_u}+\frac{\beta_mM_m}{1.4M_u}=\frac{)", basis::Ffit(r, 5, 3), "}{", basis::Ffactor(phi, 5, 3),
           R"(}+\frac{)", F(beta, 5, 3), R"(\times)", F(in.Mm, 9, 2), R"(}{1.4\times)", F(Mu, 9, 2),
           "}=", basis::Ffit(Sout, 6, 2), R"($\\[9pt])"});
  rp.result({" N/(φNu)+βmMm/(1.4Mu)=", basis::Ffit(r, 5, 3), "/", basis::Ffactor(phi, 5, 3), "+", F(beta, 5, 3), "×",
             F(in.Mm, 9, 2), "/(1.4×", F(Mu, 9, 2), ")=", basis::Ffit(Sout, 6, 2)});
  const bool out_plane = Sout <= 1.0f;
  if (out_plane) {
    rp.book({"$", basis::Ffit(Sout, 6, 2), R"(\leq 1$,\ 满足弯矩作用平面外的稳定性要求。\\[9pt])"});
    rp.result({basis::Ffit(Sout, 6, 2), "≤1, 满足弯矩作用平面外的稳定性要求。"});
  } else {
    rp.book({"$", basis::Ffit(Sout, 6, 2), R"(>1$,\ 不满足弯矩作用平面外的稳定性要求！\\[9pt])"});
    rp.result({basis::Ffit(Sout, 6, 2), "＞1, 不满足弯矩作用平面外的稳定性要求！"});
  }
  const char* verdict = !in_plane && !out_plane ? "kN·m,不满足面内、面外稳定要求！"
                        : !out_plane            ? "kN·m,不满足面外稳定要求！"
                        : !in_plane             ? "kN·m,不满足面内稳定要求！"
                                                : "kN·m,满足面内、面外稳定要求！";
  status = line({"Mmax=", F(Mmax, 9, 2), verdict});
  rp.result(" " + status);
  finish(rp, status, 2);
}

}  // namespace qov::steel
