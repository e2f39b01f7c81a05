// Type 1105: an axially loaded column, rectangular or circular, wrapped with
// prestressed high-strength wire ropes (P-SWR, JGJ/T325-2014).
//   Confining stress fl = 2 fr Ar / (D sr), fr = frk / 1.47;
//   fcc = fc0 + 4 ks kr fl / fc0,k (ks 0.5 and kr = (b/h)^1.4 rectangular,
//   both 1 circular);
//   Nu = 0.9 (fcc Ac + f'y A's), A's taken out of Ac above 3 %, no more
//   than 1.5 Nu0;
//   the ropes as hoops: rho_v,r = ks kr Ar ur / (sr Ac) psi_e fr / fyv,0,
//   psi_e = 0.4 (4.4.7); rho_v = rho_v,sv + rho_v,r, lambda_v = rho_v fyv / fc (fc not below
//   C35's 16.7, GB50011-2010 6.3.9).
#include "methods/wire_mortar/qovc1105.h"

#include <cmath>

#include "basis/jacketed_axial.h"
#include "basis/kernel_lines.h"
#include "basis/materials.h"
#include "basis/strength_lines.h"
#include "basis/output_limits.h"
#include "book/swritex.h"
#include "book/texfigst.h"
#include "book/texzdcfig.h"
#include "methods/wire_mortar/asofgss.h"
#include "methods/wire_mortar/axial_lines.h"
#include "methods/wire_mortar/hoop_ratio.h"
#include "methods/wire_mortar/mortar_lines.h"
#include "platform/fortran.h"
#include "platform/line.h"
#include "toolkit/toolkit.h"

namespace qov::wire_mortar {

namespace {

float f(long long v) { return static_cast<float>(v); }

// 0.9 (f A + f'y A's) with its book line: the rule of GB50010-2010 6.2.15
// that the jacketed columns take (basis::jacketed_axial_capacity), here with
// no jacket and phi = 1 (l0/b <= 8): A's all the longitudinal bars of the
// column and A its whole section, A's taken out of A above 3 %. `fc` the
// strength of the concrete, `f` its text as it is taken.
float axial_capacity(Report& rp, const char* head, const char* strength, float fc, const std::string& f, float Ac,
                     float fy, float As) {
  const basis::JacketedAxial cap = basis::jacketed_axial_capacity(1.0, fc, Ac, fy, As, 0.0, 0.0, 0.0, 0.0);
  const float N = static_cast<float>(cap.Nu);
  book_axial_of_one_section(rp, {nullptr, head, strength, "f^,_y"}, {"", f, qov::Fw(Ac, 12, 1), qov::Fw(fy, 4, 0), qov::Fw(As, 8, 1)}, cap.net,
                            qov::Fw(N, 12, 0) + "N");
  return N;
}

}  // namespace

void CCPVE(Report& rp, const int& a, const float& d, const int& D, const int& s, const int& n,
           float& rho_v) {
  const long long dcor = static_cast<long long>(D) - 2LL * a;
  const float Ass1 = d * d * 3.1416f * 0.25f;
  const float rho_vo = 4.0f * d * d * 3.1416f / (4.0f * f(dcor) * f(s));
  const float Acor = f(dcor) * f(dcor) * 3.1416f * 0.25f;
  // The core's diameter and area and one bar's area, before the ratios
  // substitute them.
  rp.book({R"($d_{cor}=D-2c=)", I(D, 4), R"(-2\times)", I(a, 3), "=", I(dcor, 4), R"(mm$,\ $A_{ss1}=\pi d^2/4=3.1416\times)",
           F(d, 4, 1), "^2/4=", F(Ass1, 6, 2), R"(mm^2$,\ $A_{cor}=\pi d^2_{cor}/4=3.1416\times)", I(dcor, 4), "^2/4=",
           F(Acor, 12, 1), R"(mm^2$\\[9pt])"});
  rp.book({R"(外圈筋的配箍率$\rho_{vo}=\frac{4A_{ss1}}{d_{cor}s}=\frac{4\times)", F(Ass1, 6, 2), "}{",
           I(dcor, 4), R"(\times)", I(s, 3), "}=", F(rho_vo, 8, 5), R"($\\[9pt])"});
  rho_v = rho_vo;
  if (n != 3 && n != 4) return;
  // The cross ties as lengths of the core diameter, each of one bar's area:
  // two through the centre (3 legs), or four of 0.8 d_cor (4 legs).
  const float ties = n == 3 ? 2.0f : 3.2f;
  const char* const k = n == 3 ? "2" : "3.2";
  rho_v = rho_vo + ties * f(dcor) * d * d * 3.1416f / (4.0f * Acor * f(s));
  // (A_cor = pi d_cor^2/4 written out among the numbers: a core of a few
  // millimetres rounds to a whole number that would not give the value)
  rp.book({n == 3 ? R"(外圈筋的配箍率+二直径长拉筋产生的配箍率)" : R"(外圈筋的配箍率+四根0.8直径长拉筋产生的配箍率)",
           R"(,\ $A_{cor}=\pi d_{cor}^2/4$\\[9pt])"});
  rp.book({R"($\rho_{v,sv}=\rho_{vo}+\frac{)", k, R"(d_{cor}A_{ss1}}{A_{cor}s}=)", F(rho_vo, 8, 5), R"(+\frac{)", k,
           R"(\times)", I(dcor, 4), R"(\times)", F(Ass1, 6, 2), R"(}{3.1416\times)", I(dcor, 4), R"(^2/4\times)",
           I(s, 3), "}=", F(rho_v, 8, 5), R"($\\[9pt])"});
}

void QOVC1105(Report& rp, const std::string& NAME, const RopeColumnInput& in) {
  const int a = in.IA, b = in.IB, h = in.IH, s = in.JS, sr = in.ISR, l0 = in.LH0;
  const bool round = b == 0;
  const float d = in.IDG == 7 ? 6.5f : f(in.IDG);
  const float As = in.AS;

  // 1.-2. Materials, book head and the section figure.
  int year = 0, month = 0, day = 0;
  WinDate(year, month, day);
  const float fyv = basis::GETFYV(in.ISS);
  const float fcu = f(in.ICS);
  const float fc0 = basis::GETFC(rp, fcu);
  const float fy = basis::GETFY(in.JSS);
  const float fc0k = basis::GETFCK(rp, fcu);
  book::TEXHEAD2(rp, year, month, day, 1105, book::Standards::WireRope, NAME,
                 "预应力高强钢丝绳加固(PSWR)矩形柱配箍特征值");
  if (round)
    book::TEXZDCFIG(rp, 0, h, 40, h + 40, in.NB);
  else
    book::TEXFIGST(rp, b, h, in.NB, in.NH);

  // 3.-5. Input and coefficients.
  rp.book(R"(四、输入信息\\)");
  rp.book(R"(1、原构件信息\\)");
  rp.book(R"(\begin{tabbing})");
  rp.book({R"(\hspace{4em}\=\ 截面宽度：\ $b=)", I(b, 4), R"(mm$\\)"});
  rp.book({R"(\>截面高度：  \ $h=)", I(h, 4), R"(mm$\\)"});
  rp.book({R"(\>纵向钢筋截面面积：\ $A_s=)", F(As, 7, 1), R"(mm^2$\\)"});
  rp.book({R"(\>纵向钢筋保护层厚度：\ $c=)", I(a, 3), R"(mm$\\)"});
  // (d: the stirrup's diameter, as l_x and l_y below take it; the rope's is d_r)
  rp.book(in.IDG == 7 ? std::string(R"(\>原箍筋直径：\ $d=6.5mm$\\)")
                      : line({R"(\>原箍筋直径：\ $d=)", I(in.IDG, 2), R"(mm$\\)"}));
  // (under the names the volumetric ratio's (n l_y + m l_x) substitutes)
  rp.book({R"(\>原箍筋肢数：b边\ $n=)", I(in.NB, 2), R"($肢;\ h边$m=)", I(in.NH, 2), R"($肢\\)"});
  rp.book({R"(\>原箍筋间距：\ $s=)", I(s, 3), R"(mm$\\)"});
  rp.book(grade_line(R"(\>纵筋强度等级：  \ )", in.JSS));
  rp.book(grade_line(R"(\>箍筋强度等级：  \ )", in.ISS));
  rp.book(R"(\end{tabbing})");
  rp.book(R"(2、加固信息\\)");
  rp.book(R"(\begin{tabbing})");
  rp.book({R"(\hspace{4em}\=\ 钢丝绳标准抗拉强度：\ $f_{rk}=)", I(in.IGS, 4), R"(MPa$\\)"});
  const float Ar = ASOFGSS(rp, in.DG);
  rp.book({R"(\hspace{4em}\=\ 绕丝直径$d_r=)", F(in.DG, 4, 1), R"(mm$截面积$A_r=)", F(Ar, 6, 2),
           R"(mm^2$\\)"});
  rp.book({R"(\>绕丝间距\ $s_r=)", I(sr, 3), R"(mm$\\)"});
  rp.book(R"(\end{tabbing})");
  rp.book(R"(五、计算系数\\)");
  rp.book({R"(\hspace{2em}1、原纵筋抗拉强度设计值$f_{y}=)", F(fy, 4, 0), R"(N/mm^2$\\)"});
  // (all the column's bars work in compression: f'_y, A'_s of the capacity;
  // grade 500 held at 400 N/mm2 in the axially compressed column,
  // GB50010-2010 4.2.3, said where it is held)
  const float fyc = basis::bar_compression_strength(fy);
  rp.book({R"(\hspace{3.5em}纵筋全部受压,\ )", basis::axial_compression_strength("f^,_y", fyc, fy), R"(,\ $A^,_s=)",
           F(As, 7, 1), R"(mm^2$\\)"});
  rp.book({R"(\hspace{2em}2、原箍筋抗拉强度设计值$f_{yv,0}=)", F(fyv, 4, 0), R"(N/mm^2$\\)"});
  rp.book({R"(\hspace{2em}3、钢丝绳抗拉强度标准值$f_{rk}=)", I(in.IGS, 4), R"(N/mm^2$\\)"});
  const float fr = f(in.IGS) / 1.47f;
  rp.book({R"(\hspace{3.5em}钢丝绳抗拉强度设计值$f_{r}=f_{rk}/1.47=)", F(fr, 6, 1), R"(N/mm^2$\\)"});
  rp.book({R"(\hspace{2em}4、原混凝土抗压强度设计值$f_{c0}=)", basis::Fstr(fc0, 4, 1), R"(N/mm^2$,\ 标准值$f_{c0,k}=)",
           basis::Fstr(fc0k, 4, 1), R"(N/mm^2$\\)"});
  rp.book(R"(六、计算\\)");

  // 6. Result-file echo.
  rp.result({" 柱截面宽b=", I(b, 5), "mm; 截面高h=", I(h, 5), "mm; 纵筋保护层厚a=", I(a, 3), "mm"});
  rp.result({in.IDG == 7 ? std::string(" 箍筋直径d=6.5mm") : line({" 箍筋直径d=", I(in.IDG, 2), "mm"}),
             ";箍筋间距s=", I(s, 3), "mm;箍筋肢数:b边=", I(in.NB, 2), "; h边=", I(in.NH, 2)});
  rp.result({" 原箍筋抗拉强度设计值 Fyv=", F(fyv, 5, 0), " N/mm^2, 钢丝绳抗拉强度设计值 Fr=Frk/1.47=",
             F(fr, 6, 1), "N/mm^2"});

  // 7. Slenderness: l0/b <= 8, a circular column l0/D <= 7.
  rp.book(R"(1、检查柱的长细比\\[9pt])");
  const int side = round ? h : b;
  const float ratio = f(l0) / f(side);
  const char* const limit = round ? "7" : "8";
  // A ratio far beyond the limit (a column of 1 km) in full.
  // Printed to the places that show it beside its limit (2801/350 = 8.003 > 8).
  const int places = basis::places_apart(ratio, round ? 7.0 : 8.0, 2);
  const std::string shown = line({I(l0, 6), "/", I(side, 4), "=", basis::Ffit(ratio, 5 + places, places)});
  const char* const tex = round ? "$l_0/D=" : "$l_0/b=";
  const char* const text = round ? "L0/D=" : "L0/B=";
  if (ratio > (round ? 7.0f : 8.0f)) {
    rp.book({tex, shown, ">", limit, R"($,\ 柱的长细比不满足要求\\[9pt])"});
    rp.result({" ", text, shown, ">", limit, ", 柱的长细比不满足要求"});
    finish(rp, line({text, shown, ">", limit, ",柱的长细比不满足要求"}), 4);
    return;
  }
  rp.book({tex, shown, R"(\le )", limit, R"($,\ 柱的长细比满足要求\\[9pt])"});
  rp.result({" ", text, shown, "≤", limit, ", 柱的长细比满足要求"});

  // 8. Confining stress of the ropes and the confined strength.
  rp.book(R"(2、预应力高强钢丝绳缠绕的混凝土抗压强度\\[9pt])");
  rp.book(R"(高强钢丝绳对混凝土柱侧向约束力\\[9pt])");
  const float fl = 2.0f * fr * Ar / f(static_cast<long long>(h) * sr);
  // (a round column's diameter D; a rectangle's depth h in its place)
  if (round) rp.book({R"(圆形截面直径$D=h=)", I(h, 4), R"(mm$\\[9pt])"});
  rp.book({round ? R"($f_l=\frac{2f_rA_r}{Ds_r}=\frac{2\times)" : R"($f_l=\frac{2f_rA_r}{hs_r}=\frac{2\times)", F(fr, 6, 1), R"(\times)", F(Ar, 6, 2), "}{",
           I(h, 5), R"(\times)", I(sr, 3), "}=", F(fl, 12, 3), R"(N/mm^2$\\[9pt])"});
  float ks = 1.0f, kr = 1.0f, fcc = 0;
  if (round) {
    rp.book(R"(矩形截面长宽比影响系数,\ 圆形截面$k_r=1$,\ $k_s=1$\\[9pt])");
    fcc = fc0 + 4.0f * fl / fc0k;
    rp.book({R"($f_{cc}=f_{c0}+4k_sk_rf_l/f_{c0,k}=)", basis::Fstr(fc0, 4, 1), R"(+4\times1\times1\times)",
             F(fl, 6, 3), "/", basis::Fstr(fc0k, 4, 1), "=", basis::fcc_text(fcc), R"(N/mm^2$\\[9pt])"});
  } else {
    ks = 0.5f;
    kr = std::pow(f(b) / f(h), 1.4f);
    rp.book({R"(矩形截面长宽比影响系数,\ $k_r=(\frac{b}{h})^{1.4}=(\frac{)", I(b, 4), "}{", I(h, 4),
             "})^{1.4}=", F(kr, 5, 2), R"($,\ 矩形截面$k_s=0.5$\\[9pt])"});
    fcc = fc0 + 2.0f * kr * fl / fc0k;
    rp.book({R"($f_{cc}=f_{c0}+4k_sk_rf_l/f_{c0,k}=)", basis::Fstr(fc0, 4, 1), R"(+4\times0.5\times)",
             F(kr, 6, 3), R"(\times)", F(fl, 6, 3), "/", basis::Fstr(fc0k, 4, 1), "=", basis::fcc_text(fcc),
             R"(N/mm^2$\\[9pt])"});
  }

  // 9.-10. Axial capacity before and after, the gain no more than 50 %.
  rp.book(R"(3、加固前原柱的受压承载力\\[9pt])");
  float Ac = 0;
  if (round) {
    Ac = 3.1416f * f(h) * f(h) * 0.25f;
    rp.book({R"($A_c=\pi D^2/4=3.1416\times)", I(h, 4), "^2/4=", F(Ac, 12, 1), R"(mm^2$\\[9pt])"});
  } else {
    Ac = f(static_cast<long long>(b) * h);
    rp.book({R"($A_c=bh=)", I(b, 4), R"(\times)", I(h, 4), "=", F(Ac, 12, 1), R"(mm^2$\\[9pt])"});
  }
  // All the longitudinal bars over the whole section (GB50010-2010 6.2.15).
  const float rho = static_cast<float>(basis::jacketed_bar_ratio(Ac, As, 0.0, 0.0).ratio);
  rp.book({R"(原有纵筋配筋率,\ $\rho=A_s/A_c=)", F(As, 8, 1), "/", F(Ac, 12, 1), "=", F(rho, 8, 4),
           R"($\\[9pt])"});
  const float Nu0 = axial_capacity(rp, "N_{u0}", "f_{c0}", fc0, basis::Fstr(fc0, 5, 1), Ac, fyc, As);
  rp.book(R"(4、加固后柱的受压承载力计算值\\[9pt])");
  float Nu = axial_capacity(rp, "N_u", "f_{cc}", fcc, basis::fcc_text(fcc), Ac, fyc, As);
  // The capacity of a column of metres square (1000000 kN and more) in full.
  if (Nu > 1.5f * Nu0) {
    Nu = 1.5f * Nu0;
    rp.book({R"(加固后柱的受压承载力计算值超出原柱承载力150\%，取$N_u=1.5N_{u0}=)",
             basis::Ffit(1.5f * Nu0 / 1000.0f, 9, 2), R"(kN$\\[9pt])"});
  } else {
    rp.book({R"(加固后柱的受压承载力计算值不超出原柱承载力150\%，取$N_u=)",
             basis::Ffit(Nu / 1000.0f, 9, 2), R"(kN$\\[9pt])"});
  }

  // 11. Volumetric ratio of the existing stirrups.
  rp.book(R"(5、原柱的体积配箍率\\[9pt])");
  float rhosv = 0;
  if (!round) {
    if (!rectangular_hoop_ratio(rp, b, h, a, d, in.NB, in.NH, s, basis::lines::HoopRatioName::Stirrups, 9, 5, rhosv)) return;
  } else {
    // A cover of half the diameter or more leaves no core to confine.
    if (h - 2LL * a <= 0) {
      stop(rp, "保护层厚度不小于截面直径之半, 箍筋核心面积为0, 无法计算！");
      return;
    }
    CCPVE(rp, a, d, h, s, in.NB, rhosv);
  }
  // A core of a few millimetres gives a hoop ratio of 100 % and more: the
  // stirrups fill the core, beyond what the method treats.
  if (!basis::prints(100.0f * rhosv, 6, 3)) return stop(rp, basis::beyond_output("原柱体积配箍率ρv,sv/%", 100.0f * rhosv));

  // 12. Stirrup characteristic value of the existing column.
  rp.book(R"(原柱的配箍特征值\\[9pt])");
  // GB50011-2010 6.3.9: lambda_v = rho_v fyv / fc, fc of a grade below C35
  // taken as C35's (16.7 N/mm2); the book says which strength divides.
  const float fc = fc0 <= 16.7f ? 16.7f : fc0;
  if (fc0 < 16.7f)
    rp.book({R"($f_{c0}=)", basis::Fstr(fc0, 4, 1), R"(N/mm^2$,\ 混凝土强度等级低于C35,\ 据GB50011-2010第6.3.9条按C35取$f_c=16.7N/mm^2$\\[9pt])"});
  else
    rp.book({R"($f_c=f_{c0}=)", basis::Fstr(fc, 4, 1), R"(N/mm^2$\\[9pt])"});
  // (the existing stirrups' lambda_v,0 of rho_v,sv; after strengthening
  // lambda_v of rho_v)
  auto characteristic = [&](float r, const char* lambda_name, const char* rho_name) {
    const float lambda = r * fyv / fc;
    rp.book({"$", lambda_name, "=", rho_name, R"(\frac{f_{yv,0}}{f_c}=)", F(r, 8, 5), R"(\times\frac{)", F(fyv, 4, 0),
             "}{", basis::Fstr(fc, 4, 1), "}=", F(lambda, 7, 3), R"($\\[9pt])"});
    return lambda;
  };
  characteristic(rhosv, R"(\lambda_{v,0})", R"(\rho_{v,sv})");

  // 13. The rope wrapping as additional hoops.
  rp.book(R"(6、钢丝绳构成的环向围束作为附加箍筋得到的体积配箍率增量\\[9pt])");
  float ur = 0;
  if (round) {
    ur = 3.1416f * f(h);
    rp.book({R"(柱截面周长$u_r=\pi D=3.1416\times)", I(h, 4), "=", F(ur, 9, 0), R"(mm$\\[9pt])"});
  } else {
    ur = 2.0f * f(static_cast<long long>(b) + h);
    rp.book({R"(柱截面周长$u_r=2(b+h)=2\times()", I(b, 4), "+", I(h, 4), ")=", F(ur, 9, 0),
             R"(mm$\\[9pt])"});
  }
  const float rhor = ks * kr * Ar * ur * 0.4f * fr / (f(sr) * Ac * fyv);
  if (!basis::prints(100.0f * rhor, 6, 3)) return stop(rp, basis::beyond_output("体积配箍率增量ρv,r/%", 100.0f * rhor));
  if (!basis::prints(100.0f * (rhosv + rhor), 6, 3))
    return stop(rp, basis::beyond_output("加固后体积配箍率ρv/%", 100.0f * (rhosv + rhor)));
  rp.book({R"($\rho_{v,r}=k_sk_r\frac{A_ru_r}{s_rA_c}\bullet \frac{\psi_ef_r}{f_{yv,0}}=)", F(ks, 3, 1),
           R"(\times)", F(kr, 5, 3), R"(\times\frac{)", F(Ar, 6, 2), R"(\times)", F(ur, 9, 0), "}{",
           I(sr, 3), R"(\times)", F(Ac, 12, 0), R"(}\bullet \frac{0.4\times)", F(fr, 6, 1), "}{",
           F(fyv, 4, 0), "}=", F(100.0f * rhor, 9, 5), R"(\%$\\[9pt])"});

  // 14. After strengthening, and the summary.
  rp.book(R"(7、加固后柱的体积配箍率\\[9pt])");
  rp.book(R"(据JGJ/T325-2014第4.4.7条\\[9pt])");
  const float rhov = rhosv + rhor;
  rp.book({R"($\rho_{v}=\rho_{v,sv}+\rho_{v,r}=)", F(rhosv, 8, 5), "+", F(rhor, 8, 5), "=",
           F(rhov, 9, 5), R"($\\[9pt])"});
  rp.result({" 计算结果：ρv=ρv,sv+ρv,r=", F(100.0f * rhosv, 6, 3), "%+", F(100.0f * rhor, 6, 3), "%=",
             F(100.0f * rhov, 6, 3), "%"});
  const float lambda = characteristic(rhov, R"(\lambda_v)", R"(\rho_v)");
  finish(rp, line({"Nu=", F(Nu / 1000.0f, 12, 2), "kN,ρv=", F(100.0f * rhov, 6, 3), "%,λv=",
                       F(lambda, 7, 3)}), 4);
}

}  // namespace qov::wire_mortar
