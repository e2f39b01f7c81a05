#include "methods/frp/qovcp514.h"

#include "basis/stability.h"
#include "basis/fibre_wire_rope.h"
#include "basis/materials.h"
#include "basis/output_limits.h"
#include "methods/frp/column_wrap.h"
#include "methods/frp/finish_book.h"
#include "methods/frp/wrap_strength.h"
#include "platform/line.h"

namespace qov::frp {

using namespace qov::basis;

namespace {

// The stirrups' strength, then (2.) the proportions, the existing ratio and
// the ratio the wrap must add (rhovf); false, with the book finished, where
// none is to be added or the input cannot give it.
bool ratio_to_add(Report& rp, const ColumnDuctilityType& type, const ColumnDuctilityInput& in, float fyv,
                  float& rhovf) {
  echo_hoop_strength(rp, fyv);
  std::string brief;
  if (missing_hoop_ratio(rp, in, !type.gb50608, fyv, rhovf, brief)) return true;
  finish_book(rp, brief, 0);
  return false;
}

}  // namespace

void QOVCP514(Report& rp, const std::string& NAME, const ColumnDuctilityInput& in) {
  const ColumnDuctilityType& type = column_ductility_type(516);
  const int b = in.IB, h = in.IH, nf = in.NF, rc = in.IRS, bf = in.IBF;
  const bool circle = b == 0;
  const float tf = in.TT;
  const float fyv = GETFYV(in.ISS);

  // 1. Head, figure and input.
  column_ductility_head(rp, type, NAME, in);
  echo_existing_column(rp, in);
  rp.book(R"(2、加固信息\\)");
  rp.book(R"(\begin{tabbing})");
  float Ef = 0, eps = 0, ffk = 0, ff = 0;
  int important = in.KZY;
  WRITEFB(rp, in.JSS, important, Ef, eps, ffk, ff);
  if (!circle) rp.book({R"(\>倒角半径：\ $r_c=)", I(rc, 4), R"(mm$\\)"});
  rp.book({R"(\>纤维复合材单层厚度：\ $t_{f}=)", F(tf, 7, 3), R"(mm$\\)"});
  rp.book({R"(\>纤维复合材层数：\ $n_{f}=)", I(nf, 2), R"($\\)"});
  rp.book({R"(\>纤维复合材布宽：\ $b_{f}=)", I(bf, 4), R"(mm$\\)"});
  rp.book(R"(\end{tabbing})");
  rp.result({important == 1 ? " 重要构件, 纤维品种编号=" : " 一般构件, 纤维品种编号=", I(in.JSS, 2)});
  rp.book(R"(3、荷载和地震设防信息\\)");
  rp.book(R"(\begin{tabbing})");
  rp.book(R"(\hspace{4em}\=\ 抗震设计\\)");
  rp.result(" 抗震设计");
  rp.book({R"(\>目标体积配箍率$\rho_v=)", F(in.RHOV, 5, 3), R"(\%$\\)"});
  rp.book(R"(\end{tabbing})");
  float rhovf = 0;
  if (!ratio_to_add(rp, type, in, fyv, rhovf)) return;

  // 3. The fibre ratio of the wrap with its confinement factor kc.
  rp.book(R"(3、计算碳纤维布条带的中心间距$s_f$\\[9pt])");
  const float kc = circle ? 0.9f : b == h ? 0.66f : 0.42f;
  float rhof = 0;
  if (!circle) {
    // (the wrapped section with its rounded corners, A_c as 517 names it: the
    // stirrups' core above is A_cor; its corner radius r_c as stated)
    const float Acor = basis::chamfered_column_area(b, h, rc);
    rp.book({R"($A_c=bh-(4-\pi)r_c^2=)", I(b, 5), R"(\times)", I(h, 5), R"(-(4-\pi)\times)", I(rc, 5), "^2=",
             F(Acor, 11, 0), R"(mm^2$\\[9pt])"});
    if (!(Acor > 0.0f)) {
      rp.book(R"(倒角半径过大，$A_c\leq 0$，无法计算！\\[9pt])");
      rp.result(" 倒角半径过大，Ac≤0，无法计算！");
      finish_book(rp, "倒角半径过大，Ac≤0，无法计算！", 0);
      return;
    }
    rp.book({R"(环向围束的有效约束系数$k_c=)", F(kc, 4, 2), R"($\\[9pt])"});
    rp.book(R"(由GB50367-2013式(10.4.4-3)\\[9pt])");
    rhof = 2.0f * static_cast<float>(nf) * tf * static_cast<float>(b + h) / Acor;
    rp.result({" ρf=2nf×tf×(b+h)/Ac=", Ffit(100.0f * rhof, 9, 5), "%"});
    rp.book({R"($\rho_f=\frac{2n_ft_f(b+h)}{A_c}=\frac{2\times)", I(nf, 2), R"(\times)", F(tf, 5, 3),
             R"(\times()", I(b, 4), "+", I(h, 4), ")}{", F(Acor, 11, 0), "}=", Ffit(100.0f * rhof, 9, 5),
             R"(\%$\\[9pt])"});
  } else {
    rp.book({R"(环向围束的有效约束系数$k_c=)", F(kc, 4, 2), R"($\\[9pt])"});
    rp.book(R"(由GB50367-2013式(10.4.4-2)\\[9pt])");
    rhof = 4.0f * static_cast<float>(nf) * tf / static_cast<float>(h);
    rp.result({" ρf=4nf×tf/D=", Ffit(100.0f * rhof, 9, 5), "%"});
    rp.book({R"($\rho_f=\frac{4n_ft_f}{D}=\frac{4\times)", I(nf, 2), R"(\times)", F(tf, 5, 3), "}{", I(h, 5),
             "}=", Ffit(100.0f * rhof, 9, 5), R"(\%$\\[9pt])"});
  }

  // 4. GB50367-2013 (10.8.2-2): rho_v,f = kc rho_f bf ff / (sf fyv0).
  const float sf = kc * rhof * static_cast<float>(bf) * ff / (0.01f * rhovf * fyv);
  rp.book(R"(由GB50367-2013式(10.8.2-2)$\rho_{v,f}=k_c\rho_f\frac{b_ff_f}{s_ff_{yv0}}$\\[9pt])");
  rp.book(R"($s_f=k_c\rho_f\frac{b_ff_f}{\rho_{v,f}f_{yv0}}$)");
  // (rho_f as its own line states it, to five places)
  rp.book({"$=", F(kc, 4, 2), R"(\times)", basis::Ffit(100.0f * rhof, 7, 5), R"(\%\times\frac{)", I(bf, 4), R"(\times)",
           F(ff, 5, 0), "}{", basis::Fline(rhovf, 8, 3, sf / rhovf, sf, 1), R"(\%\times)", F(fyv, 4, 0), "}=", Ffit(sf, 8, 1),
           R"(mm$\\[9pt])"});
  rp.result(" sf=kc×ρf×bf×ff/(ρv,f×Fyv0)");
  rp.result({" 碳纤维布条带中心的间距sf≤", Ffit(sf, 6, 0), "mm"});
  finish_book(rp, line({"碳纤维带中心的间距sf≤", Ffit(sf, 5, 0), "mm"}), 0);
}

void QOVCP516(Report& rp, const std::string& NAME, const ColumnDuctilityInput& in) {
  const ColumnDuctilityType& type = column_ductility_type(517);
  const int b = in.IB, h = in.IH, rc = in.IRS, wf = in.IBF;
  const bool circle = b == 0;
  const float tf = in.TT;
  const float fyv = GETFYV(in.ISS);

  // 1. Head, figure and input.
  column_ductility_head(rp, type, NAME, in);
  echo_existing_column(rp, in);
  rp.book(R"(2、加固信息\\)");
  rp.book(R"(\begin{tabbing})");
  std::string designation;
  float Ef = 0, strain = 0, ffk = 0;
  WRITEXW50608(rp, in.JSS, designation, Ef, strain, ffk);
  rp.book({R"(\>纤维复合材厚度：\ $t_{f}=)", F(tf, 5, 3), R"(mm$\\)"});
  rp.book({R"(\>纤维复合材条带宽：\ $w_{f}=)", I(wf, 4), R"(mm$\\)"});
  if (!circle)
    rp.book({in.JFF == 1 ? R"(\>矩形截面倒角处理,\ 倒角半径$r_c=)" : R"(\>矩形截面圆弧化处理,\ 倒角半径$r_c=)",
             I(rc, 3), R"(mm$\\)"});
  rp.book(R"(\end{tabbing})");
  rp.book(R"(3、荷载和地震设防信息\\)");
  rp.book(R"(\begin{tabbing})");
  rp.book(R"(\hspace{4em}\=\ 抗震设计\\)");
  rp.result(" 抗震设计");
  rp.book({R"(\>目标体积配箍率$\rho_v=)", F(in.RHOV, 7, 3), R"(\%$\\)"});
  rp.book(in.KZY == 1 ? R"(\>轴压比＞0.5\\)" : R"(\>轴压比≤0.5\\)");
  rp.result(in.KZY == 1 ? " 轴压比＞0.5" : " 轴压比≤0.5");
  rp.book(R"(\end{tabbing})");
  float rhovf = 0;
  if (!ratio_to_add(rp, type, in, fyv, rhovf)) return;
  rp.book(R"(3、计算碳纤维布条带的净间距$s_f$\\[9pt])");

  // 3. GB50608-2020 table 5.5.2: the effective strain by shape, fibre and
  // axial-load ratio.
  const bool carbon = in.JSS >= 1 && in.JSS <= 4;
  float eps = carbon ? (circle ? 0.006f : 0.005f) : (circle ? 0.008f : 0.007f);
  if (in.KZY == 1) eps *= 0.8f;
  rp.book({R"(据截面形状、纤维种类、轴压比查GB50608表5.5.2得$\epsilon_{fe}=)", F(eps, 7, 4), R"($\\[9pt])"});

  // 4. Wrapped perimeter u and section area Ac.
  float u = 0, Ac = 0;
  if (circle) {
    const float D = static_cast<float>(h);
    u = 3.1416f * D;
    Ac = 0.7854f * D * D;
    rp.book({R"(周长$u=\pi D=3.1416\times)", I(h, 5), "=", F(u, 7, 1), R"(mm$\\[9pt])"});
    rp.book({R"(截面积$A_c=\pi D^2/4=3.1416\times)", I(h, 5), "^2/4=", F(Ac, 9, 0), R"(mm^2$\\[9pt])"});
  } else if (in.JFF == 1) {
    const float r = static_cast<float>(rc);
    u = 2.0f * static_cast<float>(b + h - 4 * rc) + 6.2832f * r;
    Ac = basis::chamfered_column_area(b, h, rc);
    rp.book({R"(周长$u=2(b+h-4r_c)+2\pi r_c=2\times()", I(b, 4), "+", I(h, 4), R"(-4\times)", I(rc, 3),
             R"()+6.2832\times)", I(rc, 3), "=", F(u, 7, 1), R"(mm$\\[9pt])"});
    rp.book({R"($A_{c}=bh-(4-\pi)r^2=)", I(b, 5), R"(\times)", I(h, 5), R"(-(4-\pi)\times)", I(rc, 5), "^2=",
             F(Ac, 11, 0), R"(mm^2$\\[9pt])"});
  } else if (!CALAC(rp, b, h, rc, Ac, u)) {
    finish_book(rp, "倒角半径过大，不能圆弧化处理，无法计算！", 0);
    return;
  }
  if (no_confined_area(rp, Ac)) return;

  // 5. GB50608-2020 (5.5.2-2): rho_v,f = tf u wf / (Ac (wf + sf)) Ef eps_fe / fyv.
  const float sf = tf * u * static_cast<float>(wf) * Ef * eps / (Ac * 0.01f * rhovf * fyv) -
                   static_cast<float>(wf);
  rp.book(R"(由GB50608-2020式(5.5.2-2)$\rho_{v,f}=\frac{t_fuw_f}{A_c(w_f+s_f)}\bullet \frac{E_f\epsilon_{fe}}{f_{yv}}$\\[9pt])");
  rp.book({R"($s_f=\frac{t_fuw_f}{A_c\rho_{v,f}}\bullet \frac{E_f\epsilon_{fe}}{f_{yv}}-w_f=\frac{)", F(tf, 6, 3),
           R"(\times)", F(u, 7, 1), R"(\times)", I(wf, 3), "}{", F(Ac, 9, 0), R"(\times)", F(0.01f * rhovf, 8, 5),
           R"(}\bullet \frac{)", F(Ef, 9, 0), R"(\times)", F(eps, 6, 4), "}{", F(fyv, 4, 0), "}-", I(wf, 4), "=",
           Ffit(sf, 6, 1), R"(mm$\\[9pt])"});
  rp.result({" sf=Tf×u×Wf×Ef×εfe/(Ac×ρv,f×Fyv)-Wf=", Ffit(sf, 7, 1), "mm"});
  if (sf < 0.0f) {
    // Even strips edge to edge do not give the ratio: no spacing is a result.
    rp.book(R"($s_f<0$，纤维条带连续粘贴也不能满足需要的体积配箍率！\\[9pt])");
    rp.result(" sf<0, 纤维条带连续粘贴也不能满足需要的体积配箍率！");
    finish_book(rp, "sf<0, 纤维条带连续粘贴也不能满足需要的体积配箍率！", 0);
    return;
  }
  finish_book(rp, line({"纤维条带净间距sf≤", Ffit(sf, 7, 1), "mm"}), 2);
}

}  // namespace qov::frp
