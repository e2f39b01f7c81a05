#include "methods/prestress/qov305.h"

#include <algorithm>
#include <cmath>

#include "basis/equal_angles.h"
#include "basis/kernel_lines.h"
#include "basis/materials.h"
#include "basis/stability.h"
#include "book/swritex.h"
#include "book/texfigcg.h"
#include "platform/text.h"
#include "toolkit/toolkit.h"

namespace qov::prestress {

using namespace qov::basis;

namespace {

const char* const kSteelLines[] = {
    R"(\>加固用型钢强度等级：  \ Q235\\)", R"(\>加固用型钢强度等级：  \ Q345\\)",
    R"(\>加固用型钢强度等级：  \ Q390\\)", R"(\>加固用型钢强度等级：  \ Q420\\)",
    R"(\>加固用型钢强度等级：  \ Q460\\)"};

// Stability factor of a strut of slenderness lambda (GB50017 appendix C,
// curve b) for a steel of design strength f (N/mm2), E = 206000.
float strut_phi(float lambda, float f) {
  const float ln = (lambda / 3.1416f) * std::sqrt(f / 206000.0f);
  if (ln <= 0.215f) return 1.0f - 0.65f * ln * ln;
  const float s = 0.965f + 0.3f * ln + ln * ln;
  return (s - std::sqrt(s * s - 4.0f * ln * ln)) / (2.0f * ln * ln);
}

void end(Report& rp, const std::string& status) {
  rp.status(gb_pad(status, 95));
  rp.book(R"(\end{document})");
  rp.close();
}

}  // namespace

void QOV305(Report& rp, const std::string& NAME, const StrutColumn& in, int& NERR) {
  NERR = 0;
  const int b = in.IB, h = in.IH, l0 = in.LC, sp = in.ISGMP;
  const float bmin = static_cast<float>(std::min(b, h));
  const float fc0 = GETFC(rp, static_cast<float>(in.IC0));
  const float fpy = GETFA(in.IQH);

  int year = 0, month = 0, day = 0;
  WinDate(year, month, day);
  book::TEXHEAD2(rp, year, month, day, 305, book::Standards::Strengthening, NAME,
                 gb_pad("双侧型钢预应力撑杆加固轴压柱复核", 70));
  book::TEXFIGCG(rp, book::ColumnFigure::CornerAngles, 4, b, h);

  const bool lateral = in.KEY == 1;
  rp.book(R"(四、输入信息\\)");
  rp.book(R"(1、原构件信息\\)");
  rp.book(R"(\begin{tabbing})");
  rp.book({R"(\hspace{4em}\=\ 截面宽度：\ $b=)", I(b, 4), R"(mm$\\)"});
  rp.book({R"(\>截面高度：  \ $h=)", I(h, 4), R"(mm$\\)"});
  rp.book({R"(\>混凝土强度等级：\ C)", I(in.IC0, 2), R"(\\)"});
  rp.book({in.IS0 >= 301 ? R"(\>钢筋强度等级：  \ HRB)" : R"(\>钢筋强度等级：  \ HPB)",
           I(in.IS0, 3), R"(\\)"});
  rp.book({R"(\>受压钢筋截面积：\ $A^,_s=)", F(in.AS0, 7, 1), R"(mm^2$\\)"});
  rp.book({R"(\>柱计算长度：\ $l_0=)", I(l0, 7), R"(mm$\\)"});
  rp.book(R"(\end{tabbing})");
  rp.book(R"(2、加固信息\\)");
  rp.book(R"(\begin{tabbing})");
  rp.book(lateral ? R"(\hspace{4em}\=\ 横向张拉法\\)" : R"(\hspace{4em}\=\ 顶升法\\)");
  if (in.IQH >= 1 && in.IQH <= 5) rp.book(kSteelLines[in.IQH - 1]);
  rp.book({R"(\>撑杆预加的压应力$\sigma^,_p=)", I(sp, 4), R"(MPa$\\)"});
  rp.book(R"(\end{tabbing})");
  rp.book(R"(3、荷载和地震设防信息\\)");
  rp.book(R"(\begin{tabbing})");
  rp.book(R"(\hspace{4em}\=\ 非抗震设计\\)");
  rp.book(R"(\end{tabbing})");

  rp.result({" b=", I(b, 5), "mm, h=", I(h, 5), "mm, l0=", I(l0, 7),
             lateral ? "mm, 横向张拉法" : "mm, 顶升法"});
  rp.result({" 撑杆预加的压应力σ\"p=", I(sp, 4), " MPa"});
  rp.result(" 非抗震设计");
  rp.result({" 既有纵向钢筋面积A’s0=", F(in.AS0, 8, 1), "mm^2"});

  const float fy0 = GETFY(in.IS0);
  rp.book(R"(五、计算系数\\)");
  rp.book({R"(\hspace{2em}1、混凝土抗压强度$f_{c0}=)", F(fc0, 4, 1), R"(N/mm^2$\\)"});
  rp.book({R"(\hspace{2em}2、钢筋抗拉、抗压强度$f_{y0}=f^,_{y0}=)", F(fy0, 4, 0),
           R"(N/mm^2$\\)"});
  rp.book({R"(\hspace{2em}3、角钢抗压强度$f_{py}=)", F(fpy, 4, 0), R"(N/mm^2$\\)"});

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
  rp.result({" 既有混凝土C", I(in.IC0, 2), "; Fy0=", F(fy0, 4, 0), "MPa; Lo=", I(l0, 7), "mm"});
  rp.result({" Ac=", F(Ac0, 9, 0), " mm^2; Ap=", F(Ap, 9, 0), " mm^2"});

  // GB50010-2010 table 6.2.15 by l0 over the smaller side.
  const float ratio = static_cast<float>(l0) / bmin;
  const float phi = GETRPHI(rp, 1, 1, ratio);
  rp.book({R"(长细比$l_0/bhmin=)", I(l0, 7), "/", F(bmin, 6, 0), "=", F(ratio, 6, 1),
           R"(,\ \varphi=)", F(phi, 5, 3), R"($\\[9pt])"});
  rp.result({" L0/b=", F(ratio, 7, 2), "; φ=", F(phi, 7, 4)});

  // GB50367-2013 (7.3.2): Nu = 0.9 phi (fc0 Ac0 + f'y0 A's0 + beta2 f'py A'p).
  const float Nu = 0.9f * phi * (fc0 * Ac0 + fy0 * in.AS0 + 0.9f * fpy * Ap) / 1000.0f;
  rp.book(R"($N_u=0.9\varphi[f_{c0}A_{c0}+f^,_{y0}A^,_{s0}+\beta_2f^,_{py}A^,_p]$\\[9pt])");
  rp.book({R"(\indent$=0.9\times)", F(phi, 5, 3), "[", F(fc0, 4, 1), R"(\times)", F(Ac0, 9, 0),
           "+", F(fy0, 4, 0), R"(\times)", F(in.AS0, 7, 1), R"(+0.9\times)", F(fpy, 4, 0),
           R"(\times)", F(Ap, 7, 1), R"(]$\\[9pt])"});
  rp.book({R"(\indent$=)", F(Nu, 12, 2), R"(kN$\\[9pt])"});
  rp.result({" Nu=0.9φ[Fc0×Ac0+Fy0×As0+0.9Fy×Ap]=", F(Nu, 9, 1), "kN"});
  // A section of kilometres: no capacity that the records could print.
  if (!(Nu < 1.0e9f)) {
    lines::fault(rp, "错误！截面过大，承载力超出输出范围，无法计算！");
    rp.book(R"(\end{document})");
    rp.close();
    return;
  }

  // The strut's control stress: the angles buckle between the column's
  // mid-height and its ends (lateral tensioning) or over the whole length.
  rp.book(R"(计算预应力控制值\\[9pt])");
  const float fl0 = static_cast<float>(l0);
  const int l = lateral ? l0 / 2 : l0;
  const float lambda = lateral ? fl0 / (4.0f * ix) : fl0 / (2.0f * ix);
  rp.book({lateral ? R"(横向张拉法,\ 取$l=l_0/2=)" : R"(顶升法,\ 取$l=l_0=)", I(l, 5),
           R"(mm$,\ 长细比$\lambda=l/i=\frac{)", I(l, 5), R"(}{2\times)", F(ix, 6, 1), "}=",
           F(lambda, 5, 1), R"($\\[9pt])"});
  const float phi1 = strut_phi(lambda, fpy);
  rp.book({R"(查钢结构设计标准GB50017-2003表C-2得$\varphi_1=)", F(phi1, 5, 3), R"($\\[9pt])"});
  const float scon = phi1 * 0.75f * fpy;
  rp.book({R"($\sigma^,_{con}=\varphi_1\beta_3f^,_{py}=)", F(phi1, 5, 3), R"(\times0.75\times)",
           F(fpy, 4, 0), "=", F(scon, 5, 1), R"(N/mm^2$\\[9pt])"});

  if (static_cast<float>(sp) > scon) {
    rp.book(R"($\sigma^,_p>\sigma^,_{con}$,\ 不符合要求。\\[9pt])");
    rp.result({" σ\"p>σ\"con=", F(scon, 5, 1), "MPa, 不符合要求。"});
    end(rp, line({"σ\"p>σ\"con=", F(scon, 5, 1), "MPa, 不符合要求。"}));
    return;
  }
  rp.book(R"($\sigma^,_p\leq \sigma^,_{con}$,\ 符合要求。\\[9pt])");
  rp.book(R"(取$L=l_0$\\[9pt])");
  rp.result({" σ\"p≤σ\"con=", F(scon, 5, 1), "MPa, 符合要求。"});
  std::string status;
  if (!lateral) {
    // Jacking: dL = L sigma'p / (beta4 Ea) + a1.
    const float dL = static_cast<float>(static_cast<double>(sp) * l0 / 185400.0 + 4.0);
    rp.book(R"(计算顶升量$\Delta L$\\[9pt])");
    rp.book(R"($\Delta L=\frac{L\sigma^,_p}{\beta_4E_a}+a_1$)");
    rp.book({R"($=\frac{)", I(l0, 5), R"(\times)", I(sp, 5), R"(}{0.9\times206000}+4=)",
             F(dL, 5, 1), R"(mm$\\[9pt])"});
    rp.result({" △L=(Lσ\"p)/(0.9Ea)+4=", F(dL, 5, 1), "mm"});
    rp.result({" 加固后承载力Nu=", F(Nu, 12, 2), "kN, 顶升量△L=", F(dL, 5, 1), "mm"});
    status = line({"加固后Nu=", F(Nu, 12, 2), "kN, 顶升△L=", F(dL, 5, 1), "mm"});
  } else {
    // Lateral tensioning: dH = (l0/2) sqrt(2.2 sigma'p / Ea) + a2.
    const float dH = 0.5f * fl0 * std::sqrt(2.2f * static_cast<float>(sp) / 206000.0f) + 6.0f;
    rp.book(R"(计算横向张拉量$\Delta H$\\[9pt])");
    rp.book(R"($\Delta H=\frac{l_0}{2}\sqrt{\frac{2.2\sigma^,_p}{E_a}}+a_2$)");
    rp.book({R"($=\frac{)", I(l0, 5), R"(}{2}\sqrt{\frac{2.2\times)", I(sp, 5),
             R"(}{206000}}+6=)", F(dH, 5, 1), R"(mm$\\[9pt])"});
    rp.result({" △H=(L/2)√(2.2σ\"p/Ea)+6=", F(dH, 5, 1), "mm"});
    rp.result({" 加固后承载力Nu=", F(Nu, 12, 2), "kN, 横向张拉量△H=", F(dH, 5, 1), "mm"});
    status = line({"加固后Nu=", F(Nu, 12, 2), "kN, 张拉△H=", F(dH, 5, 1), "mm"});
    const int L = l0 / 2;
    const float fL = static_cast<float>(L);
    const float L1 = std::sqrt(dH * dH + fL * fL);
    rp.book({R"($L_1=\sqrt{L^2+\Delta H^2}=\sqrt{)", I(L, 5), "^2+", F(dH, 6, 1), "^2}=",
             F(L1, 8, 1), R"(mm$\\[9pt])"});
    rp.result({" L1=√{L^2+△H^2}=√{", I(L, 5), "^2+", F(dH, 6, 1), "^2}=", F(L1, 8, 1), "mm"});
  }
  std::string squeezed = gb_pad(status, 95), scratch;
  qov::ACOMP(squeezed, scratch);
  qov::ACOMP(scratch, squeezed);
  end(rp, squeezed);
}

}  // namespace qov::prestress
