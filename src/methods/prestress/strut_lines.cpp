#include "methods/prestress/strut_lines.h"

#include <cmath>

#include "basis/bar_names.h"
#include "basis/eccentric_branch_lines.h"
#include "basis/eccentric_branches.h"
#include "basis/equal_angles.h"
#include "basis/kernel_lines.h"
#include "basis/materials.h"
#include "basis/strength_lines.h"
#include "basis/output_limits.h"
#include "basis/perpendicular_axial.h"
#include "basis/second_order.h"
#include "book/swritex.h"
#include "platform/line.h"
#include "platform/text.h"
#include "toolkit/toolkit.h"

namespace qov::prestress {

float strut_phi(float lambda, float fy) {
  const float ln = (lambda / 3.1416f) * std::sqrt(fy / 206000.0f);
  if (ln <= 0.215f) return 1.0f - 0.65f * ln * ln;
  const float s = 0.965f + 0.3f * ln + ln * ln;
  return (s - std::sqrt(s * s - 4.0f * ln * ln)) / (2.0f * ln * ln);
}

void strut_book_head(Report& rp, int code, const std::string& name, const char* title,
                     book::ColumnFigure figure, int b, int h) {
  int year = 0, month = 0, day = 0;
  WinDate(year, month, day);
  book::TEXHEAD2(rp, year, month, day, code, book::Standards::Strengthening, name,
                 gb_pad(title, 70));
  book::TEXFIGCG(rp, figure, 4, b, h);
}

void strut_input(Report& rp, const StrutColumn& in, const char* bars, bool faces) {
  const bool lateral = in.KEY == 1;
  rp.book(R"(四、输入信息\\)");
  rp.book(R"(1、原构件信息\\)");
  rp.book(R"(\begin{tabbing})");
  rp.book({R"(\hspace{4em}\=\ 截面宽度：\ $b=)", I(in.IB, 4), R"(mm$\\)"});
  rp.book({R"(\>截面高度：  \ $h=)", I(in.IH, 4), R"(mm$\\)"});
  rp.book({R"(\>混凝土强度等级：\ C)", I(in.IC0, 2), R"(\\)"});
  rp.book({R"(\>钢筋强度等级：  \ )", basis::bar_grade_name(in.IS0), R"(\\)"});
  rp.book({bars, F(in.AS0, 7, 1), faces ? line({R"(mm^2$,\ $A^,_{s0}=)", F(in.AS0, 7, 1)}) : std::string(),
           R"(mm^2$\\)"});
  rp.book({R"(\>柱计算长度：\ $l_0=)", I(in.LC, 7), R"(mm$\\)"});
  // (what the column's lines substitute: its area A_c0 = b h, and for an
  // eccentric one its covers, h_0, the length l_c of its second-order effect
  // and the additional eccentricity e_a, GB50010-2010 6.2.5)
  const int area = in.IB * in.IH;
  rp.book({R"(\>截面面积：\ $A_{c0}=bh=)", basis::Ifit(area, 7), R"(mm^2$\\)"});
  if (faces) {
    const float ea = basis::additional_eccentricity(static_cast<float>(in.IH));
    rp.book({R"(\>钢筋合力点至砼近边距离：\ $a_s=)", I(in.IA, 3), R"(mm$,\ $a^,_s=)", I(in.IA, 3),
             R"(mm$,\ $h_0=h-a_s=)", I(in.IH - in.IA, 5), R"(mm$\\)"});
    rp.book({R"(\>$l_c=)", I(in.LC, 7), R"(mm$,\ 附加偏心距$e_a=)", F(ea, 5, 1), R"(mm$\\)"});
  }
  rp.book(R"(\end{tabbing})");
  rp.book(R"(2、加固信息\\)");
  rp.book(R"(\begin{tabbing})");
  rp.book(lateral ? R"(\hspace{4em}\=\ 横向张拉法\\)" : R"(\hspace{4em}\=\ 顶升法\\)");
  if (in.IQH >= 1 && in.IQH <= 5)
    rp.book({R"(\>加固用型钢强度等级：  \ )", basis::steel_grade_name(in.IQH), R"(\\)"});
  rp.book({R"(\>撑杆预加的压应力$\sigma^,_p=)", I(in.ISGMP, 4), R"(MPa$\\)"});
  rp.book(R"(\end{tabbing})");
  rp.book(R"(3、荷载和地震设防信息\\)");
  rp.book(R"(\begin{tabbing})");
  rp.book(R"(\hspace{4em}\=\ 非抗震设计\\)");

  rp.result({" b=", I(in.IB, 5), "mm, h=", I(in.IH, 5), "mm, l0=", I(in.LC, 7),
             lateral ? "mm, 横向张拉法" : "mm, 顶升法"});
  rp.result({" 撑杆预加的压应力σ\"p=", I(in.ISGMP, 4), " MPa"});
  rp.result(" 非抗震设计");
  rp.result({" 既有纵向钢筋面积A’s0=", F(in.AS0, 8, 1), "mm^2"});
  if (faces)
    rp.result({" as=", I(in.IA, 3), "mm, a\"s=", I(in.IA, 3), "mm, h0=", I(in.IH - in.IA, 5), "mm, Ac0=",
               basis::Ifit(area, 7), "mm^2"});
  else
    rp.result({" Ac0=", basis::Ifit(area, 7), "mm^2"});
}

basis::SteelStrength strut_steel(const StrutColumn& in) {
  return basis::structural_steel_strength(in.IQH, static_cast<float>(basis::equal_angle_thickness(in.ISS)));
}

void strut_coefficients(Report& rp, float fc0, float fy0, int steel_class,
                        const basis::SteelStrength& fpy, float alpha1, float fpy0) {
  const float fy0c = fpy0 > 0.0f ? fpy0 : fy0;
  // (an axially compressed column's bars taken below fy0, GB50010-2010 4.2.3)
  rp.book(R"(五、计算系数\\)");
  rp.book({R"(\hspace{2em}1、混凝土抗压强度$f_{c0}=)", basis::Fstr(fc0, 4, 1), R"(N/mm^2$\\)"});
  rp.book({R"(\hspace{2em}2、钢筋抗拉、抗压强度$f_{y0}=)", F(fy0, 4, 0), R"(N/mm^2$,\ )",
           basis::axial_compression_strength("f^,_{y0}", fy0c, fy0), R"(\\)"});
  rp.book({R"(\hspace{2em}3、角钢抗压强度$f^,_{py}=)", F(fpy.f, 4, 0), R"(N/mm^2$,)",
           basis::steel_band_note_tex(steel_class, fpy), R"(\\)"});
  // GB50367-2013 7.4.1 and 7.4.3: the strut's strength factor beta_2 = 0.9
  // and the factor beta_3 = 0.75 of its control stress; GB50010-2010 6.2.6
  // the stress block factor of an eccentric column.
  const std::string a1_book = alpha1 > 0.0f ? line({R"(,\ 受压区混凝土矩形应力图系数$\alpha_1=)", F(alpha1, 4, 2), "$"}) : "";
  const std::string a1_result = alpha1 > 0.0f ? line({"; α1=", F(alpha1, 4, 2)}) : "";
  rp.book({R"(\hspace{2em}4、撑杆强度利用系数$\beta_2=0.9$,\ 张拉控制应力系数$\beta_3=0.75$)", a1_book, R"(\\)"});
  rp.result({" Fc0=", basis::Fstr(fc0, 4, 1), "; F\"y0=", F(fy0c, 4, 0), "MPa", a1_result});
}

std::optional<float> control_stress(Report& rp, StrutSides sides, bool lateral, int l0, float ix,
                                    float fpy, float fy, const char* lateral_lead) {
  // GB50367-2013 7.4: the strut's length is half its whole length for
  // lateral tensioning (the tensioning bolts hold it at mid-height) and its
  // whole length for jacking, and it is checked as a battened (lattice)
  // strut. Its radius of gyration by the way its angles stand (StrutSides):
  // 2 i_x for the four angles of the two-sided lattice, i_x for the two
  // angles of one face, i_x that of one angle about its axis parallel to a
  // leg.
  const bool lattice = sides == StrutSides::TwoFaces;
  const float i = lattice ? 2.0f * ix : ix;
  const int l = lateral ? l0 / 2 : l0;
  const float lambda = static_cast<float>(l) / i;
  // A slenderness of 1000 and more (F5.1): far beyond the table of phi.
  if (!basis::lines::prints(lambda, 5, 1)) {
    basis::lines::stop_beyond(rp, kStrutSlenderness, R"(角钢长细比$\lambda$)");
    return std::nullopt;
  }
  if (lattice) {
    rp.book({lateral ? lateral_lead : R"(顶升法,\ 取$l=l_0=)", I(l, 5),
             R"(mm$,\ 长细比$\lambda=l/i=l/(2i_x)=\frac{)", I(l, 5), R"(}{2\times)",
             F(ix, 6, 1), "}=", F(lambda, 5, 1), R"($\\[9pt])"});
    rp.book(R"(格构式撑杆的回转半径取$i=2i_x$,\ $i_x$为单根角钢平行于肢边的回转半径,\ )"
            R"(为四肢格构截面回转半径的安全下限\\[9pt])");
  } else {
    rp.book({lateral ? lateral_lead : R"(顶升法,\ 取$l=l_0=)", I(l, 5),
             R"(mm$,\ 长细比$\lambda=l/i=l/i_x=\frac{)", I(l, 5), "}{", F(ix, 6, 1), "}=",
             F(lambda, 5, 1), R"($\\[9pt])"});
    rp.book(R"(单侧撑杆两肢绕平行于柱面的实轴屈曲, 取$i=i_x$,\ $i_x$为单根角钢平行于肢边的回转半径\\[9pt])");
  }
  // GB50017-2017 appendix D: the table is entered with lambda sqrt(fy/235),
  // fy the yield strength of the steel (below 1000 sqrt(460/235) = 1399.1:
  // F6.1).
  const float entry = lambda * std::sqrt(fy / 235.0f);
  rp.book({R"($\lambda\sqrt{f_y/235}=)", F(lambda, 5, 1), R"(\times\sqrt{)", I(static_cast<int>(std::lround(fy)), 3), "/235}=",
           F(entry, 6, 1), R"($,\ $f_y$为角钢的屈服强度,\ b类截面\\[9pt])"});
  const float phi1 = strut_phi(lambda, fy);
  rp.book({R"(查钢结构设计标准GB50017-2017表D.0.2得$\varphi_1=)", F(phi1, 5, 3), R"($\\[9pt])"});
  const float scon = phi1 * 0.75f * fpy;
  rp.book({R"($\sigma^,_{con}=\varphi_1\beta_3f^,_{py}=)", F(phi1, 5, 3), R"(\times0.75\times)",
           F(fpy, 4, 0), "=", F(scon, 5, 1), R"(N/mm^2$\\[9pt])"});
  return scon;
}

float jacking_shortening(Report& rp, int l0, int sp) {
  // beta4 Ea = 0.9 x 206000 = 185400; the product L sigma'p in double (an
  // integer product of the Fortran original would overflow).
  const float dL = static_cast<float>(static_cast<double>(sp) * l0 / 185400.0 + 4.0);
  rp.book(R"(计算顶升量$\Delta L$\\[9pt])");
  // (the values the formula substitutes, stated: GB50367-2013 7.4's
  // beta_4, the angles' modulus and the allowance a_1 the program takes)
  rp.book(R"(其中$\beta_4=0.9$,\ 角钢弹性模量$E_a=206000N/mm^2$,\ 附加量$a_1=4mm$\\[9pt])");
  // (the strut's length L the shortening takes: the column's l0)
  rp.book({R"(撑杆长度$L=l_0=)", I(l0, 5), R"(mm$\\[9pt])"});
  rp.book(R"($\Delta L=\frac{L\sigma^,_p}{\beta_4E_a}+a_1$)");
  rp.book({R"($=\frac{)", I(l0, 5), R"(\times)", I(sp, 5), R"(}{0.9\times206000}+4=)",
           F(dL, 5, 1), R"(mm$\\[9pt])"});
  return dL;
}

float lateral_deflection(Report& rp, int l0, int sp) {
  const float dH = 0.5f * static_cast<float>(l0) *
                       std::sqrt(2.2f * static_cast<float>(sp) / 206000.0f) + 6.0f;
  rp.book(R"(计算横向张拉量$\Delta H$\\[9pt])");
  rp.book(R"(其中角钢弹性模量$E_a=206000N/mm^2$,\ 附加量$a_2=6mm$\\[9pt])");
  rp.book(R"($\Delta H=\frac{l_0}{2}\sqrt{\frac{2.2\sigma^,_p}{E_a}}+a_2$)");
  rp.book({R"($=\frac{)", I(l0, 5), R"(}{2}\sqrt{\frac{2.2\times)", I(sp, 5),
           R"(}{206000}}+6=)", F(dH, 5, 1), R"(mm$\\[9pt])"});
  return dH;
}

bool strut_prestress(Report& rp, const StrutColumn& in, float ix, const basis::SteelStrength& steel,
                     const StrutMovementTexts& texts, std::string& status) {
  const int sp = in.ISGMP, l0 = in.LC;
  rp.book(R"(5、计算预应力控制值\\[9pt])");
  const bool lateral = in.KEY == 1;
  const std::optional<float> limit =
      control_stress(rp, StrutSides::OneFace, lateral, l0, ix, steel.f, steel.fy, R"(取$l=l_0/2=)");
  if (!limit) {
    status = basis::lines::beyond(kStrutSlenderness);
    return false;
  }
  const float scon = *limit;
  if (static_cast<float>(sp) > scon) {
    rp.book(R"($\sigma^,_p>\sigma^,_{con}$,\ 不符合要求。\\[9pt])");
    rp.result({" σ\"p>σ\"con=", F(scon, 5, 1), "MPa, 不符合要求。"});
    status = line({"σ\"p>σ\"con=", F(scon, 5, 1), "MPa, 不符合要求。"});
    return false;
  }
  rp.book(R"($\sigma^,_p\leq \sigma^,_{con}$,\ 符合要求。\\[9pt])");
  rp.result({" σ\"p≤σ\"con=", F(scon, 5, 1), "MPa, 符合要求。"});
  if (!lateral) {
    const float dL = jacking_shortening(rp, l0, sp);
    rp.result({" △L=(Lσ\"p)/(0.9Ea)+4=", F(dL, 5, 1), "mm"});
    rp.result({" 加固后原柱需要配筋As≤As0满足要求！顶升量△L=", F(dL, 5, 1), "mm"});
    status = line({texts.jacked, F(dL, 5, 1), "mm"});
  } else {
    const float dH = lateral_deflection(rp, l0, sp);
    rp.result({" 加固后原柱需要配筋As≤As0满足要求！横向张拉量△H=", F(dH, texts.dH_width, 1), "mm"});
    status = line({texts.lateral, F(dH, texts.dH_width, 1), "mm"});
    tensioned_length(rp, l0, dH);
  }
  return true;
}

void tensioned_length(Report& rp, int l0, float dH) {
  const int L = l0 / 2;
  const float fL = static_cast<float>(L);
  const float L1 = std::sqrt(dH * dH + fL * fL);
  rp.book({R"($L_1=\sqrt{L^2+\Delta H^2}=\sqrt{)", I(L, 5), "^2+", F(dH, 6, 1), "^2}=",
           F(L1, 8, 1), R"(mm$\\[9pt])"});
  rp.result({" L1=√{L^2+△H^2}=√{", I(L, 5), "^2+", F(dH, 6, 1), "^2}=", F(L1, 8, 1), "mm"});
}

bool column_loads(Report& rp, const StrutColumn& in, float fpy, float Ap, float& N01,
                  float& M01, float& e0, std::string& status, const char* moment) {
  rp.book(R"(1、原柱在加固后需承担的荷载为(据GB50367-2013式7.4.2-1、-2)：\\[9pt])");
  N01 = 1000.0f * in.ZL - 0.9f * fpy * Ap;
  rp.book({R"($N_{01}=N-0.9f^,_{py}A^,_p=)", F(1000.0f * in.ZL, 10, 0), R"(-0.9\times)",
           F(fpy, 4, 0), R"(\times)", F(Ap, 7, 1), "=", F(N01 / 1000.0f, 12, 2),
           R"(kN$\\[9pt])"});
  rp.result({" N01=N-0.9F\"py×A\"p=", F(N01 / 1000.0f, 12, 2), "kN"});
  if (!(N01 > 0.0f)) {
    // The strut alone carries the axial force: no eccentric compression is
    // left to the column.
    rp.book(R"($N_{01}\leq0$,\ 撑杆承担了全部轴力,\ 此加固方法不适用。\\[9pt])");
    rp.result(" N01≤0, 撑杆承担了全部轴力, 此加固方法不适用。");
    status = "N01≤0, 撑杆承担了全部轴力, 此加固方法不适用。";
    return false;
  }
  M01 = 1.0e6f * in.XM2 - 0.45f * fpy * Ap * static_cast<float>(in.IH);
  // M in kN m to the two places its field takes: in whole kN m a moment of
  // 1.27 showed "1." and the line's numbers did not give M01.
  rp.book({R"($M_{01}=)", moment, R"(-0.9f^,_{py}A^,_ph/2=)", F(in.XM2, 10, 2), R"(\times10^6-0.9\times)",
           F(fpy, 4, 0), R"(\times)", F(Ap, 7, 1), R"(\times)", I(in.IH, 4), R"(/2$\\[9pt])"});
  rp.book({"$=", basis::Ffit(M01 / 1.0e6f, 7, 2), R"(kN\bullet m$\\[9pt])"});
  if (M01 < 0.0f) {
    // The strut's moment about the centre exceeds the load's: the column
    // bends towards the strut, whose side is then no longer the compression
    // side that the method takes it for.
    rp.book(R"($M_{01}<0$,\ 撑杆使原柱反向受弯,\ 此加固方法不适用。\\[9pt])");
    rp.result(" M01<0, 撑杆使原柱反向受弯, 此加固方法不适用。");
    status = "M01<0, 撑杆使原柱反向受弯, 此加固方法不适用。";
    return false;
  }
  rp.book(R"(2、对原柱截面偏心受压承载力进行验算\\[9pt])");
  e0 = M01 / N01;
  // An eccentricity of 10 m and more (the checks print e0 in F6.1): a load
  // so eccentric leaves what this method of columns treats.
  if (!basis::lines::prints(e0, 6, 1)) {
    status = basis::lines::stop_beyond(rp, "偏心距e0=M01/N01", R"(偏心距$e_0=M_{01}/N_{01}$)");
    return false;
  }
  rp.book({R"($e_0=\frac{M_{01}}{N_{01}}=\frac{)", basis::Ffit(M01 / 1.0e6f, 8, 2), R"(\times10^6}{)",
           F(N01 / 1000.0f, 12, 2), R"(\times10^3}=)", F(e0, 8, 1), R"(mm$\\[9pt])"});
  return true;
}

float balanced_force(Report& rp, float alpha1, float fc0, int b, float xib, int h0) {
  const float Nb = alpha1 * fc0 * static_cast<float>(b) * xib * static_cast<float>(h0);
  rp.book({R"($\xi_b=)", F(xib, 5, 3), R"($\\[9pt])"});
  rp.book(R"($N_b=\alpha_1f_{c0}b\xi_bh_0$)");
  rp.book({"$=", F(alpha1, 4, 2), R"(\times)", basis::Fstr(fc0, 4, 1), R"(\times)", I(b, 4), R"(\times)",
           F(xib, 5, 3), R"(\times)", I(h0, 4), "=", F(Nb / 1000.0f, 12, 2), R"(kN$\\[9pt])"});
  return Nb;
}

float required_bars(Report& rp, float N01, float ei, int h, int as, float alpha1, float fc0,
                    int b, float fy0, int x_width, float& e, float& x, bool& about_bars) {
  const int h0 = h - as;
  e = ei + 0.5f * static_cast<float>(h) - static_cast<float>(as);
  rp.book({R"($e=e_i+0.5h-a^,_s=)", F(ei, 7, 1),
           R"(+0.5\times)", I(h, 4), "-", I(as, 3), "=", F(e, 7, 1), R"(mm$\\[9pt])"});
  const float fb = static_cast<float>(b);
  x = N01 / (alpha1 * fc0 * fb);
  rp.book({R"($x=\frac{N_{01}}{\alpha_1f_{c0}b}=\frac{)", F(N01, x_width, 0), "}{",
           F(alpha1, 4, 2), R"(\times)", basis::Fstr(fc0, 4, 1), R"(\times)", I(b, 4), "}=", F(x, 7, 1),
           R"(mm$\\[9pt])"});
  const float fh0 = static_cast<float>(h0);
  // (The caller has found x <= xi_b h0 by N01 <= N_b.)
  about_bars = x < 2.0f * static_cast<float>(as);
  if (about_bars) {
    // GB50010-2010 6.2.17 with x < 2a's: moments about the compression bars,
    // N01 e' = f'y As (h0 - a's), e' = ei - h/2 + a's.
    const double ep = basis::eccentricity_about_compression_bars(ei, h, as);
    {
      // (the compression bars' cover under the name the input states it)
      static const basis::SymbolNames kCover{{{"a^,", "a^,_s"}}, {{"2a\"", "2a\"s"}, {"a\"", "a\"s"}}};
      basis::NamedReport named(rp, basis::BarNames::plain, &kCover);
      basis::lines::below_twice_cover_lines(named, x, 2 * as, ei, h, as, ep);
    }
    const float As = static_cast<float>(basis::area_about_compression_bars(N01, ep, 0.0, fy0, h0 - as));
    rp.book(R"($A^,_s=A_s=\frac{N_{01}e^,}{f_{y0}(h_0-a^,_s)}$\\[9pt])");
    rp.book({R"(\indent$=\frac{)", F(N01, 10, 0), R"(\times)", basis::Ffit(ep, 7, 1), "}{", F(fy0, 4, 0),
             R"(\times()", I(h0, 4), "-", I(as, 3), ")}=", basis::Ffit(As, 9, 1), R"(mm^2$\\[9pt])"});
    return As;
  }
  // GB50010-2010 (6.2.17-2) with A's = As about the tension bars.
  const float As = (N01 * e - alpha1 * fc0 * fb * x * (fh0 - 0.5f * x)) /
                   (fy0 * (fh0 - static_cast<float>(as)));
  rp.book(R"($A^,_s=A_s=\frac{N_{01}e-\alpha_1f_{c0}bx(h_0-0.5x)}{f^,_{y0}(h_0-a^,_s)}$\\[9pt])");
  rp.book({R"(\indent$=\frac{)", F(N01, 10, 0), R"(\times)", F(e, 7, 1), "-", F(alpha1, 4, 2),
           R"(\times)", basis::Fstr(fc0, 4, 1), R"(\times)", I(b, 4), R"(\times)", F(x, 6, 1), R"(\times()",
           I(h0, 4), R"(-0.5\times)", F(x, 6, 1), ")}{", F(fy0, 4, 0), R"(\times()", I(h0, 4), "-",
           I(as, 3), ")}=", basis::Ffit(As, 9, 1), R"(mm^2$\\[9pt])"});
  return As;
}

bool existing_bars_suffice(float As, float As0) { return As <= 0.0f || As <= As0; }

void write_required_bars_held(Report& rp, float As) {
  if (As > 0.0f) return;
  rp.book(R"(计算所需钢筋截面积$A_s\leq0$,\ 原柱钢筋按构造配置即可\\[9pt])");
  rp.result(" 计算所需钢筋截面积As≤0, 原柱钢筋按构造配置即可");
}

void write_existing_bars_suffice(Report& rp) { rp.book(R"($A_s\leq A_{s0}$,\ 满足承载力要求！\\[9pt])"); }

bool strut_column_carries_across(Report& rp, const StrutColumn& in, float fy0, float fpy, float Ap) {
  basis::PerpendicularColumn c = basis::existing_across_column(in.IB, in.IH, in.LC, in.IC0, fy0);
  c.fy = fpy, c.added = basis::AxialAddition::Strut, c.alpha = 0.9f;
  const basis::PerpendicularAxial p = basis::perpendicular_axial(rp, c, 2.0 * in.AS0, Ap, 1000.0 * in.ZL);
  if (p.carries) return true;
  rp.book(R"(垂直于弯矩作用平面$N_{u\perp}<N$,\ 不满足承载力要求！\\[9pt])");
  rp.result(" 垂直于弯矩作用平面Nu⊥<N, 不满足承载力要求！");
  return false;
}

}  // namespace qov::prestress
