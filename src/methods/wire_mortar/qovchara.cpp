// Type 701: wire winding, the volumetric stirrup ratio of a column.
//   Existing stirrups: rho_v,e = (n ly + m lx) d^2 pi / (4 Acor s)
//   (circular: lx d^2 pi / (4 Acor s), lx the hoop and its straight legs).
//   Winding: rho_v,s = psi_v,s Ass lss / (ss Acor,s) x fys / fyv, fys = 300,
//   psi_v,s 0.75 for a circle, 0.55 for a square, 0.35 for a rectangle
//   (GB50367-2013 14.2.1).
//   GB50011-2010 6.3.9-3: rho_v = 0.8 rho_v,e + rho_v,s.
#include "methods/wire_mortar/qovchara.h"

#include <cmath>

#include "basis/hoop_ratio.h"
#include "basis/materials.h"
#include "basis/output_limits.h"
#include "basis/stability.h"
#include "basis/section_lines.h"
#include "book/swritex.h"
#include "book/texcpfig.h"
#include "book/texfigst.h"
#include "methods/wire_mortar/hoop_ratio.h"
#include "methods/wire_mortar/mortar_lines.h"
#include "platform/line.h"
#include "toolkit/toolkit.h"

namespace qov::wire_mortar {

namespace {

float f(long long v) { return static_cast<float>(v); }

}  // namespace

void QOVCHARA(Report& rp, const std::string& NAME, const WireWindingInput& in) {
  const int b = in.IB, h = in.IH, c = in.IA, r = in.IRS, s = in.JS, ss = in.JSS;
  const bool round = b == 0;
  const float d = in.ID == 7 ? 6.5f : f(in.ID);

  // 1. Head and the section figure.
  const float fyv = basis::GETFYV(in.ISS);
  int year = 0, month = 0, day = 0;
  WinDate(year, month, day);
  book::TEXHEAD2(rp, year, month, day, 701, book::Standards::Strengthening, NAME,
                 "绕丝加固法矩形柱配箍特征值");
  if (round)
    book::TEXCPFIG(rp, h, in.NB);
  else if (b > 0)
    book::TEXFIGST(rp, b, h, in.NB, in.NH);

  // 2.-5. Input and coefficients.
  basis::book_column_section(rp, b, h);
  rp.book({R"(\>纵向钢筋保护层厚度：\ $c=)", I(c, 3), R"(mm$\\)"});
  // (the stirrups' diameter d, legs n and m, spacing s and the chamfer r
  // under the names the ratios' formulas substitute)
  rp.book(in.ID == 7 ? std::string(R"(\>原箍筋直径：\ $d=6.5mm$\\)")
                     : line({R"(\>原箍筋直径：\ $d=)", I(in.ID, 2), R"(mm$\\)"}));
  rp.book(!round ? line({R"(\>原箍筋肢数：b边\ $n=)", I(in.NB, 2), R"($肢;\ h边$m=)", I(in.NH, 2), R"($肢\\)"})
                 : line({R"(\>原箍筋肢数：两方向各\ )", I(in.NB, 2), R"(肢\\)"}));
  rp.book({R"(\>原箍筋间距：\ $s=)", I(s, 3), R"(mm$\\)"});
  rp.book(grade_line(R"(\>箍筋强度等级：  \ )", in.ISS));
  rp.book(R"(\end{tabbing})");
  rp.book(R"(2、加固信息\\)");
  rp.book(R"(\begin{tabbing})");
  rp.book({R"(\hspace{4em}\=\ 绕丝直径$d_{ss}=)", I(in.IDS, 2), R"(mm$\\)"});
  rp.book({R"(\>绕丝间距\ $s_s=)", I(ss, 3), R"(mm$\\)"});
  rp.book({R"(\>倒角半径：\ $r=)", I(r, 4), R"(mm$\\)"});
  rp.book(R"(\end{tabbing})");
  rp.book(R"(3、荷载和地震设防信息\\)");
  rp.book(R"(\begin{tabbing})");
  rp.book(R"(\hspace{4em}\=\ 抗震设计\\)");
  rp.result(" 抗震设计");
  rp.book(R"(\end{tabbing})");
  rp.book(R"(五、计算系数\\)");
  rp.book({R"(\hspace{2em}1、原箍筋抗拉强度设计值$f_{yv}=)", F(fyv, 4, 0), R"(N/mm^2$\\)"});
  rp.book(R"(\hspace{2em}2、绕丝抗拉强度设计值$f_{ys}=300 N/mm^2$\\)");
  rp.book(R"(六、计算\\)");

  // 6. Result-file echo.
  rp.result({" 柱截面宽b=", I(b, 5), "mm; 截面高h=", I(h, 5), "mm; 纵筋保护层厚a=", I(c, 3), "mm"});
  rp.result({in.ID == 7 ? std::string(" 箍筋直径d=6.5mm") : line({" 箍筋直径d=", I(in.ID, 2), "mm"}),
             ";箍筋间距s=", I(s, 3), "mm;箍筋肢数:b边=", I(in.NB, 2), "; h边=", I(in.NH, 2)});
  rp.result({" 原箍筋抗拉强度设计值 Fyv=", F(fyv, 5, 0), " N/mm^2, 绕丝抗拉强度设计值 Fys=300 N/mm^2"});
  // (the diameter and cover as the stirrups' formulas name them)
  if (round) rp.result({" D=h=", I(h, 5), "mm; c=a=", I(c, 3), "mm"});

  // 7. The existing stirrups.
  rp.book(R"(1、被加固柱原有的体积配箍率\\[9pt])");
  const long long core = round ? static_cast<long long>(h) - 2LL * c : 0;
  float rhoe = 0;
  if (!round) {
    if (!rectangular_hoop_ratio(rp, b, h, c, d, in.NB, in.NH, s, basis::lines::HoopRatioName::Existing, 8, 4, rhoe)) return;
  } else {
    const basis::lines::HoopCore k = basis::lines::circular_core(rp, h, c, d, in.NB);
    if (core <= 0) {
      stop(rp, "保护层厚度不小于截面直径之半, 箍筋核心面积为0, 无法计算！");
      return;
    }
    rhoe = basis::lines::hoop_ratio(rp, basis::lines::HoopRatioName::Existing, basis::lines::circular_legs(k.lx), d, k.Acor, s);
  }

  // 8.-10. The winding.
  rp.book(R"(2、绕丝围束得到的体积配箍率增量\\[9pt])");
  // The effective confinement factor of the winding by the section's shape
  // (GB50367-2013 14.2.1): 0.75 circle, 0.55 square, 0.35 rectangle.
  const float psi = round ? 0.75f : b == h ? 0.55f : 0.35f;
  const char* shape = round ? "圆形截面" : b == h ? "正方形截面" : "矩形截面";
  const float Ass = 0.7854f * f(in.IDS) * f(in.IDS);
  rp.book({shape, R"(,\ 环向围束的有效约束系数$\psi_{v,s}=)", F(psi, 4, 2), R"($,\ 单根钢丝截面面积$A_{ss}=)",
           F(Ass, 5, 1), R"(mm^2$\\[9pt])"});
  rp.result({" ", shape, ", 环向围束的有效约束系数ψv,s=", F(psi, 4, 2), ", 单根钢丝截面面积Ass=", F(Ass, 5, 1),
             "mm^2"});
  rp.book(R"(绕丝围束内原柱截面混凝土面积\\[9pt])");
  float Acs = 0, lss = 0;
  if (!round) {
    // A corner radius past half the smaller side leaves no section to round:
    // the winding's length takes b/2 - r and h/2 - r.
    if (!basis::corner_radius_fits(b, h, r)) {
      stop(rp, basis::corner_radius_past_half(r));
      return;
    }
    Acs = basis::chamfered_column_area(b, h, r);
    // A large column's area of 10^7 mm2 and more in full.
    rp.result({" 绕丝围束内原柱截面混凝土面积Acor,s=bh-(4-π)r^2=", basis::Ffit(Acs, 9, 1), "mm^2"});
    rp.book({R"($A_{cor,s}=bh-(4-\pi)r^2=)", I(b, 5), R"(\times)", I(h, 5), R"(-(4-\pi)\times)", I(r, 3),
             "^2=", basis::Ffit(Acs, 9, 1), R"(mm^2$\\[9pt])"});
    if (!(Acs > 0)) {
      stop(rp, "倒角半径过大, 绕丝围束内混凝土面积不大于0, 无法计算！");
      return;
    }
    const float cw = 25.0f + f(in.IDS) / 2.0f;
    const long long bx = b / 2 - r, hx = h / 2 - r;  // halves truncated
    lss = 6.2832f * f(r) + 4.0f * std::sqrt(f(bx * bx) + cw * cw) +
          4.0f * std::sqrt(f(hx * hx) + cw * cw);
    rp.book({R"($c_s=$25钢筋直径+钢丝半径$=)", F(cw, 9, 1), R"(mm$\\[9pt])"});
    rp.book({R"(绕丝的周长$l_{ss}=2\pi r+4\sqrt{(b/2-r)^2+c_s^2}+)", R"(4\sqrt{(h/2-r)^2+c_s^2}=)",
             F(lss, 9, 1), R"(mm$\\[9pt])"});
    rp.result({" 绕丝的周长lss=", F(lss, 9, 1), "mm"});
  } else {
    Acs = 3.1416f * f(h) * f(h) * 0.25f;
    rp.result({" 绕丝围束内原柱截面混凝土面积Acor,s=π×D^2/4=", basis::Ffit(Acs, 9, 1), "mm^2"});
    rp.book({R"($A_{cor,s}=\pi D^2/4=3.1416\times)", I(h, 5), "^2/4=", basis::Ffit(Acs, 9, 1), R"(mm^2$\\[9pt])"});
    lss = 3.1416f * f(h);
    rp.book({R"(绕丝的周长$l_{ss}=\pi D=3.1416\times)", I(h, 5), "=", F(lss, 9, 1), R"(mm$\\[9pt])"});
  }

  // 11.-12. The winding's ratio and the total.
  const float rhos = psi * Ass * lss * 300.0f / (f(ss) * Acs * fyv);
  // A volumetric ratio of 100% and more (more steel than concrete) is beyond
  // the F6.3 that prints it and the method.
  const struct {
    const char* what;
    float percent;
  } ratios[] = {{"体积配箍率ρv,e/%", 100.0f * rhoe},
                {"体积配箍率ρv,s/%", 100.0f * rhos},
                {"体积配箍率ρv/%", 100.0f * (0.8f * rhoe + rhos)}};
  for (const auto& r : ratios)
    if (!basis::prints(r.percent, 6, 3)) return stop(rp, basis::beyond_output(r.what, r.percent));
  rp.book({R"($\rho_{v,s}=\psi_{v,s}\frac{A_{ss}l_{ss}}{s_sA_{cor,s}})", R"(\frac{f_{ys}}{f_{yv}}$)"});
  rp.book({"$=", F(psi, 4, 2), R"(\times\frac{)", F(Ass, 9, 1), R"(\times)", F(lss, 9, 1), "}{",
           I(ss, 3), R"(\times)", F(Acs, 12, 0), R"(}\times\frac{300}{)", F(fyv, 4, 0), "}=",
           F(100.0f * rhos, 8, 4), R"(\%$\\[9pt])"});
  const float rho = 0.8f * rhoe + rhos;
  rp.book(R"(据GB50011-2010第6.3.9-3条\\[9pt])");
  rp.book({R"($\rho_v=0.8\rho_{v,e}+\rho_{v,s}=0.8\times)", F(100.0f * rhoe, 6, 3), "+",
           F(100.0f * rhos, 6, 3), "=", F(100.0f * rho, 6, 3), R"(\%$\\[9pt])"});
  rp.result({" 计算结果：ρv,e=", F(100.0f * rhoe, 6, 3), "%,ρv,s=", F(100.0f * rhos, 6, 3),
             "%,ρv=0.8ρv,e+ρv,s=", F(100.0f * rho, 6, 3), "%"});

  // 13.-14. The status line as it stands; the book closed.
  finish(rp,
         line({"ρv,e=", F(100.0f * rhoe, 6, 3), "%,ρv,s=", F(100.0f * rhos, 6, 3), "%,总ρv=",
               F(100.0f * rho, 6, 3), "%"}),
         0);
}

}  // namespace qov::wire_mortar
