#include "methods/steel/qovwbxf.h"

#include <algorithm>
#include <cmath>

#include "basis/jacketed_axial.h"
#include "basis/kernel_lines.h"
#include "basis/materials.h"
#include "basis/output_limits.h"
#include "basis/perpendicular_axial.h"
#include "basis/stability.h"
#include "book/swritex.h"
#include "book/texfigcg.h"
#include "methods/steel/flexure_lines.h"
#include "toolkit/toolkit.h"

namespace qov::steel {

using namespace qov::basis;

namespace {

// Jacket data of the input section of the book: the existing column, the
// steel sections and the load.
void book_input(Report& rp, const Column132Type& type, const Column132& in, float psi, float alpha) {
  rp.book(R"(四、输入信息\\)");
  rp.book(R"(1、原构件信息\\)");
  rp.book(R"(\begin{tabbing})");
  rp.book({R"(\hspace{4em}\=\ 截面宽度：\ $b=)", I(in.b, 4), R"(mm$\\)"});
  rp.book({R"(\>截面高度：  \ $h=)", I(in.h, 4), R"(mm$\\)"});
  rp.book({R"(\>混凝土强度等级：\ C)", I(in.fcu, 2), R"(\\)"});
  rp.book({R"(\>钢筋强度等级：  \ )", basis::bar_grade_name(in.bar), R"(\\)"});
  rp.book({R"(\>受压钢筋截面积：\ $A^,_{s0}=)", F(in.As0p, 7, 1), R"(mm^2$\\)"});
  rp.book({R"(\>柱计算长度：\ $l_0=)", I(in.l0, 7), R"(mm$\\)"});
  rp.book(R"(\end{tabbing})");
  rp.book(R"(2、加固信息\\)");
  rp.book(R"(\begin{tabbing})");
  rp.book({R"(\hspace{4em}\=\ 型钢抗压强度设计值：\ $f^,_a=)", I(in.fa, 3), R"(N/mm^2$\\)"});
  rp.book({R"(\>考虑钢构架对混凝土约束作用引入的混凝土承载力提高系数：\ $\psi_{sc}=)", F(psi, 3, 1),
           R"($\\)"});
  rp.book({R"(\>新增型钢强度利用系数：\ $\alpha_a=)", F(alpha, 3, 1), R"($\\)"});
  rp.book(R"(\end{tabbing})");
  rp.book(R"(3、荷载和地震设防信息\\)");
  rp.book(R"(\begin{tabbing})");
  rp.book(R"(\hspace{4em}\=\ 非抗震设计\\)");
  if (type.design)
    rp.book({R"(\>轴向压力：\ $N=)", F(in.load, 9, 2), R"(kN$\\)"});
  else
    rp.book({R"(\>型钢面积：\ $A^,_a=)", F(in.load, 8, 1), R"(mm^2$\\)"});
  rp.book(R"(\end{tabbing})");
}

}  // namespace

void QOVWBXF(Report& rp, const Column132Type& type, const std::string& NAME, const Column132& in) {
  const int b = in.b, h = in.h;
  const float bmin = static_cast<float>(std::min(b, h));
  const float fc0 = GETFC(rp, static_cast<float>(in.fcu));
  // Confinement of the steel frame on the concrete (GB50367-2013 8.2.1):
  // 1.1 for a section not above 600 mm with sides not above 1.5 : 1.
  const float psi = steel_frame_confinement(b, h);
  const float alpha = in.alpha == 1 ? 1.0f : 0.9f;
  const float fa = static_cast<float>(in.fa), As0p = in.As0p;

  int year = 0, month = 0, day = 0;
  WinDate(year, month, day);
  book::TEXHEAD2(rp, year, month, day, type.code, book::Standards::Strengthening, NAME, type.title);
  book::TEXFIGCG(rp, book::ColumnFigure::CornerAngles, 4, b, h);
  book_input(rp, type, in, psi, alpha);
  rp.result(" 非抗震设计");
  rp.result({" 既有纵向钢筋面积A’s0=", F(As0p, 8, 1), "mm^2"});

  const float fy0 = GETFY(in.bar);
  // (the column's bars in compression: grade 500 at f'y0 = 400, GB50010-2010
  // 4.2.3, as the existing column's own capacity takes them)
  const float fyc0 = GETFYC(in.bar);
  rp.book(R"(五、计算系数\\)");
  rp.book({R"(\hspace{2em}1、混凝土抗压强度$f_{c0}=)", basis::Fstr(fc0, 4, 1), R"(N/mm^2$\\)"});
  // (each name the formulas substitute with its value: a chain would state
  // the first alone)
  rp.book({R"(\hspace{2em}2、钢筋抗拉、抗压强度$f_{y0}=)", F(fy0, 4, 0), R"(N/mm^2$,\ $f^,_{y0}=)", F(fyc0, 4, 0),
           R"(N/mm^2$\\)"});
  rp.book({R"(\hspace{2em}3、型钢抗压强度设计值$f^,_a=)", I(in.fa, 3), R"(N/mm^2$\\)"});
  rp.result({" b=", I(b, 5), "mm, h=", I(h, 5), "mm, 既有混凝土C", I(in.fcu, 2), "; Fy0=", F(fy0, 4, 0),
             fyc0 != fy0 ? "; F\"y0=" + Fw(fyc0, 4, 0) : std::string(), "; F\"a=", I(in.fa, 4), "MPa; Lo=", I(in.l0, 7), "mm"});
  if (type.design)
    rp.result({" 既有纵向钢筋面积A’s0=", F(As0p, 8, 1), "mm^2, 轴心压力N=", F(in.load, 9, 2), "kN"});
  else
    rp.result({" 既有纵向钢筋面积A’s0=", F(As0p, 8, 1), "mm^2, 型钢面积A’a=", F(in.load, 8, 1), "mm^2"});
  rp.book(R"(六、计算\\)");
  rp.book(R"(1、计算原柱承载力\\[9pt])");
  rp.result(" 1、计算原柱承载力");

  auto run = [&]() -> std::string {
    // Capacity of the existing column (GB50010-2010 6.2.15).
    float N0 = 0;
    // (under the names the rest of the book gives the existing column:
    // f_{c0}, A'_{s0} at f'_{y0}, A_{c0}; Fc0, As0 at Fy0, Ac0; its
    // capacities N_{u0}, N_{u0k}, apart from the jacketed column's N_u and,
    // in the result file, from the load N)
    static const SymbolNames kExisting{{{"N_u", "N_{u0}"}, {"N_{uk}", "N_{u0k}"}},
                                       {{"N=0.9φ", "Nu0=0.9φ"}, {"Nk=0.9φ", "Nu0k=0.9φ"}}};
    if (!COLUMN0(rp, b, h, in.fcu, in.bar, in.l0, As0p, N0, BarNames::existing0_fc0, {"A_{c0}", "Ac0"}, kExisting))
      return lines::beyond(kSlenderness);
    const float N = in.load;
    if (type.design) {
      if (N <= N0) {
        rp.book({R"(原柱承载力$=)", F(N0, 12, 2), R"(kN\geq N=)", F(N, 12, 2), R"(kN,$不必加固！\\)"});
        rp.result({" 原柱承载力=", F(N0, 12, 2), "kN≥N=", F(N, 12, 2), "kN,不必加固！"});
        return line({"原柱承载力=", F(N0, 12, 2), "kN≥N=", F(N, 12, 2), "kN,不必加固！"});
      }
      rp.book(R"(2、计算加固柱所需的型钢截面积\\[9pt])");
      rp.result(" 2、计算加固柱所需的型钢截面积");
    } else {
      rp.book(R"(2、计算柱加固后的承载力\\[9pt])");
      rp.result(" 2、计算柱加固后的承载力");
    }
    const float Ac0 = static_cast<float>(h) * static_cast<float>(b);
    rp.result({" Ac0=", F(Ac0, 9, 0), " mm^2"});

    // Stability factor by l0 / b of the smaller side (GB50010-2010 table
    // 6.2.15), worked with as printed: the design is N / (0.9 phi) less forces
    // of its size (phi_as_printed).
    const float lambda = static_cast<float>(in.l0) / bmin;
    const float phi = phi_as_printed(GETRPHI(rp, 1, 1, lambda));
    rp.book({R"(长细比$l_0/bh_{min}=)", I(in.l0, 7), "/", F(bmin, 6, 1), "=", F(lambda, 6, 1), R"(,\ \varphi=)",
             basis::Ffactor(phi, 6, 4), R"($\\[9pt])"});
    rp.result({" L0/b=", F(lambda, 7, 2), "; φ=", basis::Ffactor(phi, 7, 4)});

    // GB50367-2013 (8.2.1), the existing column's share that of GB50010-2010
    // 6.2.15: its concrete net of the bars above 3 % of them (the angles
    // stand outside the section).
    const JacketedAxial bars = jacketed_bar_ratio(Ac0, As0p, 0.0, 0.0);
    if (bars.net) lines::net_concrete(rp, As0p, Ac0, bars.ratio, BarNames::existing0);
    const float Acn = bars.net ? Ac0 - As0p : Ac0;
    const std::string concrete =
        bars.net ? line({"(", basis::Ffit(Ac0, 8, 0), "-", F(As0p, 9, 1), ")"}) : basis::Ffit(Ac0, 8, 0);
    if (type.design) {
      // Section area from GB50367-2013 (8.2.1) solved for A'a.
      const float t1 = 1000.0f * N / (0.9f * phi), t2 = psi * fc0 * Acn, t3 = fyc0 * As0p;
      const float den = alpha * fa;
      const float Aa = (t1 - t2 - t3) / den;
      // A required area beyond F9.1 (ten square metres of steel, or none at
      // all for a steel strength of 0) is a load this method does not
      // treat; a large negative one (a section of metres under a small load)
      // asks for no steel and is printed in full.
      if (!std::isfinite(Aa) || (Aa > 0.0f && !lines::prints(Aa, 9, 1)))
        return lines::stop_beyond(rp, "所需型钢截面积A'a", R"(所需型钢截面积$A^,_a$)");
      rp.book(bars.net
                  ? R"($A^,_a=\frac{N/(0.9\varphi)-\psi_{sc}f_{c0}(A_{c0}-A^,_{s0})-f^,_{y0}A^,_{s0}}{\alpha_af^,_a}$\\[9pt])"
                  : R"($A^,_a=\frac{N/(0.9\varphi)-\psi_{sc}f_{c0}A_{c0}-f^,_{y0}A^,_{s0}}{\alpha_af^,_a}$\\[9pt])");
      rp.book({R"($=\frac{)", F(1000.0f * N, 12, 0), R"(/(0.9\times)", basis::Ffactor(phi, 9, 4), ")-", F(psi, 3, 1), R"(\times)",
               basis::Fstr(fc0, 4, 1), R"(\times)", concrete, "-", F(fyc0, 4, 0), R"(\times)", F(As0p, 9, 1), "}{",
               F(alpha, 3, 1), R"(\times)", I(in.fa, 4), R"(}$\\[9pt])"});
      rp.book({R"($=\frac{)", F(t1, 12, 0), "-", F(t2, 12, 0), "-", F(t3, 12, 0), "}{", F(den, 9, 1), "}=",
               basis::Ffit(Aa, 12, 2), R"(mm^2$\\[9pt])"});
      rp.result({bars.net ? " A\"a=[N/(0.9φ)-ψsc×Fc0×(Ac0-As0)-Fy0×As0]/(αa×Fa)="
                          : " A\"a=[N/(0.9φ)-ψsc×Fc0×Ac0-Fy0×As0]/(αa×Fa)=",
                 basis::Ffit(Aa, 9, 1), "mm^2"});
      // More steel than the jacket of any column of this program holds (its
      // check takes A'a up to 99999.99 mm2): the column cannot be
      // strengthened so.
      if (!basis::within_members(Aa, basis::kLargestArea))
        return lines::stop_beyond_members(rp, {"所需型钢截面积", "A\"a", "A^,_a", "mm^2", "mm^2"}, basis::Ffit(Aa, 1, 1),
                                          "99999.99");
      // No area needed: the existing column with the confinement of the
      // frame carries N; the sections are set by the detailing rules.
      if (Aa <= 0.0f) {
        rp.book(R"(计算所需型钢截面积$A^,_a\leq0$,\ 按构造配置型钢。\\[9pt])");
        rp.result(" 计算所需型钢截面积A\"a≤0, 按构造配置型钢。");
        return "计算所需型钢截面积A\"a≤0, 按构造配置型钢。";
      }
      return line({bars.net ? "型钢A\"a=[N/(0.9φ)-ψscFc0×(Ac0-As0)-Fy0×As0]/(αaFa)="
                            : "型钢A\"a=[N/(0.9φ)-ψscFc0×Ac0-Fy0×As0]/(αaFa)=",
                   F(Aa, 12, 1), "mm^2"});
    }
    // Capacity of the jacketed column, GB50367-2013 (8.2.1).
    const float Aa = in.load;
    const float Nu = 0.9f * phi * (psi * fc0 * Acn + fyc0 * As0p + alpha * fa * Aa) / 1000.0f;
    rp.book(bars.net ? R"($N_u=0.9\varphi[\psi_{sc}f_{c0}(A_{c0}-A^,_{s0})+f^,_{y0}A^,_{s0}+\alpha_af^,_aA^,_a]$\\[9pt])"
                     : R"($N_u=0.9\varphi[\psi_{sc}f_{c0}A_{c0}+f^,_{y0}A^,_{s0}+\alpha_af^,_aA^,_a]$\\[9pt])");
    rp.book({R"($=0.9\times)", basis::Ffactor(phi, 6, 4), R"(\times[)", F(psi, 4, 2), R"(\times)", basis::Fstr(fc0, 4, 1), R"(\times)",
             bars.net ? line({"(", F(Ac0, 9, 0), "-", F(As0p, 9, 1), ")"}) : line({F(Ac0, 9, 0)}), "+", F(fyc0, 4, 0), R"(\times)", F(As0p, 7, 1), "+", F(alpha, 3, 1), R"(\times)",
             I(in.fa, 4), R"(\times)", F(Aa, 12, 1), R"(]$\\[9pt])"});
    rp.book({R"(\indent$=)", F(Nu, 12, 2), R"(kN$\\[9pt])"});
    rp.result({bars.net ? " Nu=0.9φ[ψsc×Fc0×(Ac0-As0)+Fy0×As0+αa×Fa×Aa]=" : " Nu=0.9φ[ψsc×Fc0×Ac0+Fy0×As0+αa×Fa×Aa]=",
               F(Nu, 12, 1), "kN"});
    return line({"φ=", F(phi, 5, 3),
                 bars.net ? ",Nu=0.9φ[ψscFc0×(Ac0-As0)+Fy0×As0+αaFa×Aa]=" : ",Nu=0.9φ[ψscFc0×Ac0+Fy0×As0+αaFa×Aa]=",
                 F(Nu, 12, 2), "kN"});
  };
  finish(rp, run(), 2);
}

}  // namespace qov::steel
