#include "methods/prestress/qov305.h"

#include <algorithm>

#include "basis/equal_angles.h"
#include "basis/jacketed_axial.h"
#include "basis/kernel_lines.h"
#include "basis/materials.h"
#include "basis/output_limits.h"
#include "basis/stability.h"
#include "methods/prestress/strut_lines.h"

namespace qov::prestress {

using namespace qov::basis;

namespace {

void end(Report& rp, const std::string& status) {
  rp.status(lines::brief(status));
  rp.book(R"(\end{document})");
  rp.close();
}

}  // namespace

void QOV305(Report& rp, const std::string& NAME, const StrutColumn& in, int& NERR) {
  NERR = 0;
  const int b = in.IB, h = in.IH, l0 = in.LC, sp = in.ISGMP;
  const float bmin = static_cast<float>(std::min(b, h));
  const float fc0 = GETFC(rp, static_cast<float>(in.IC0));
  // The angles' strength by their leg thickness.
  const SteelStrength steel = strut_steel(in);
  const float fpy = steel.f;

  strut_book_head(rp, 305, NAME, "双侧型钢预应力撑杆加固轴压柱复核",
                  book::ColumnFigure::CornerAngles, b, h);
  const bool lateral = in.KEY == 1;
  strut_input(rp, in, R"(\>受压钢筋截面积：\ $A^,_{s0}=)");
  rp.book(R"(\end{tabbing})");

  // The bars of an axially compressed column at f'y0, grade 500 held at 400
  // N/mm2 (GB50010-2010 4.2.3).
  const float fy0 = GETFY(in.IS0);
  const float fpy0 = bar_compression_strength(fy0);
  strut_coefficients(rp, fc0, fy0, in.IQH, steel, 0.0f, fpy0);

  int t = 0;
  float Ap1 = 0.0f, ix = 0.0f, z0 = 0.0f;
  WRGTLFPY(rp, in.ISS, t, Ap1, ix, z0, NERR);
  if (NERR == 1) {
    end(rp, "错误！调取了不存在的角钢型号！");
    return;
  }

  rp.book(R"(六、计算\\)");
  const float Ac0 = static_cast<float>(b) * static_cast<float>(h);
  const float Ap = 4.0f * Ap1;
  // (the four angles' area the capacity substitutes, stated)
  rp.book({R"(四根角钢截面积$A^,_p=)", F(Ap, 7, 0), R"(mm^2$\\[9pt])"});
  rp.result({" 既有混凝土C", I(in.IC0, 2), "; Fy0=", F(fy0, 4, 0), "MPa; Lo=", I(l0, 7), "mm"});
  rp.result({" Ac=", F(Ac0, 9, 0), " mm^2; Ap=", F(Ap, 9, 0), " mm^2"});

  // GB50010-2010 table 6.2.15 by l0 over the smaller side.
  const float ratio = static_cast<float>(l0) / bmin;
  if (!lines::prints(ratio, 6, 1)) {
    end(rp, lines::stop_beyond(rp, kSlenderness));
    return;
  }
  // (phi worked with as its lines print it, to four places rounded down:
  // basis::phi_as_printed)
  const float phi = phi_as_printed(GETRPHI(rp, 1, 1, ratio));
  rp.book({R"(长细比$l_0/bhmin=)", I(l0, 7), "/", F(bmin, 6, 0), "=", F(ratio, 6, 1),
           R"(,\ \varphi=)", basis::Ffactor(phi, 6, 4), R"($\\[9pt])"});
  rp.result({" L0/b=", F(ratio, 7, 2), "; φ=", basis::Ffactor(phi, 7, 4)});

  // GB50367-2013 (7.3.2): Nu = 0.9 phi (fc0 Ac0 + f'y0 A's0 + beta2 f'py A'p),
  // the column's share that of GB50010-2010 6.2.15: its concrete net of the
  // bars above 3 % of them (the struts stand outside the section).
  const JacketedAxial column = jacketed_axial_capacity(phi, fc0, Ac0, fpy0, in.AS0, 0.0, 0.0, 0.0, 0.0);
  const float Nu = static_cast<float>(column.Nu + 0.9 * phi * 0.9 * fpy * Ap) / 1000.0f;
  // (the bars under the name the result file states them, A’s0)
  if (column.net)
    lines::net_concrete(rp, {{"A’s0", "A^,_{s0}", in.AS0}}, {{"Ac0", "A_{c0}", Ac0}}, column.ratio);
  const char* concrete = column.net ? "(A_{c0}-A^,_{s0})" : "A_{c0}";
  rp.book({R"($N_u=0.9\varphi[f_{c0})", concrete, R"(+f^,_{y0}A^,_{s0}+\beta_2f^,_{py}A^,_p]$\\[9pt])"});
  const std::string area =
      column.net ? line({"(", F(Ac0, 9, 0), "-", F(in.AS0, 7, 1), ")"}) : line({F(Ac0, 9, 0)});
  rp.book({R"(\indent$=0.9\times)", basis::Ffactor(phi, 6, 4), "[", basis::Fstr(fc0, 4, 1), R"(\times)", area,
           "+", F(fpy0, 4, 0), R"(\times)", F(in.AS0, 7, 1), R"(+0.9\times)", F(fpy, 4, 0),
           R"(\times)", F(Ap, 7, 1), R"(]$\\[9pt])"});
  rp.book({R"(\indent$=)", F(Nu, 12, 2), R"(kN$\\[9pt])"});
  rp.result({column.net ? " Nu=0.9φ[Fc0×(Ac0-A’s0)+F\"y0×A’s0+0.9Fpy×Ap]=" : " Nu=0.9φ[Fc0×Ac0+F\"y0×A’s0+0.9Fpy×Ap]=",
             F(Nu, 9, 1), "kN"});
  // A section of kilometres: no capacity that the records could print.
  if (!(Nu < 1.0e9f)) {
    lines::fault(rp, "错误！截面过大，承载力超出输出范围，无法计算！");
    rp.book(R"(\end{document})");
    rp.close();
    return;
  }

  rp.book(R"(计算预应力控制值\\[9pt])");
  const std::optional<float> limit =
      control_stress(rp, StrutSides::TwoFaces, lateral, l0, ix, fpy, steel.fy,
                     R"(横向张拉法,\ 取$l=l_0/2=)");
  if (!limit) {
    end(rp, lines::beyond(kStrutSlenderness));
    return;
  }
  const float scon = *limit;

  if (static_cast<float>(sp) > scon) {
    rp.book(R"($\sigma^,_p>\sigma^,_{con}$,\ 不符合要求。\\[9pt])");
    rp.result({" σ\"p>σ\"con=", F(scon, 5, 1), "MPa, 不符合要求。"});
    end(rp, line({"σ\"p>σ\"con=", F(scon, 5, 1), "MPa, 不符合要求。"}));
    return;
  }
  rp.book(R"($\sigma^,_p\leq \sigma^,_{con}$,\ 符合要求。\\[9pt])");
  // The length L of the movement: the whole strut for jacking, the half
  // between the tensioning point and an end for lateral tensioning.
  if (lateral)
    rp.book({R"(取$L=l_0/2=)", I(l0 / 2, 5), R"(mm$\\[9pt])"});
  else
    rp.book(R"(取$L=l_0$\\[9pt])");
  rp.result({" σ\"p≤σ\"con=", F(scon, 5, 1), "MPa, 符合要求。"});
  std::string status;
  if (!lateral) {
    const float dL = jacking_shortening(rp, l0, sp);
    rp.result({" △L=(Lσ\"p)/(0.9Ea)+4=", F(dL, 5, 1), "mm"});
    rp.result({" 加固后承载力Nu=", F(Nu, 12, 2), "kN, 顶升量△L=", F(dL, 5, 1), "mm"});
    status = line({"加固后Nu=", F(Nu, 12, 2), "kN, 顶升△L=", F(dL, 5, 1), "mm"});
  } else {
    const float dH = lateral_deflection(rp, l0, sp);
    rp.result({" △H=(L/2)√(2.2σ\"p/Ea)+6=", F(dH, 5, 1), "mm"});
    rp.result({" 加固后承载力Nu=", F(Nu, 12, 2), "kN, 横向张拉量△H=", F(dH, 5, 1), "mm"});
    status = line({"加固后Nu=", F(Nu, 12, 2), "kN, 张拉△H=", F(dH, 5, 1), "mm"});
    tensioned_length(rp, l0, dH);
  }
  end(rp, lines::squeezed(status, 2));
}

}  // namespace qov::prestress
