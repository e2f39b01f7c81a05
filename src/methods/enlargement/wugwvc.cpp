#include "methods/enlargement/wugwvc.h"

#include <algorithm>
#include <cmath>

#include "basis/layer_lines.h"
#include "basis/bars.h"
#include "basis/concrete_factors.h"
#include "basis/kernel_lines.h"
#include "basis/materials.h"
#include "basis/output_limits.h"
#include "basis/seismic.h"
#include "basis/tension_shear.h"
#include "basis/wall_shear.h"
#include "book/swritex.h"
#include "book/texfigi.h"
#include "methods/enlargement/beam_lines.h"
#include "platform/line.h"
#include "toolkit/toolkit.h"

namespace qov::enlargement {

using namespace qov::basis;
using lines::F;
using lines::I;

namespace {

// The working quantities (forces in N, stresses in N/mm2, lengths in mm).
struct Wall {
  bool seismic = false;
  float fc0 = 0, ft0 = 0, bc0 = 0, fc1 = 0, ft1 = 0, bc1 = 0, fy0 = 0, fy1 = 0;
  float Ash0 = 0, Ash1 = 0;  // one layer of existing and of new horizontal bars, mm2
  int MZ1 = 0;               // new bars per layer that count (none without a layer)
  float gra = 0.85f;         // gamma_Ra of the thickened wall
  float Vj = 0;              // shear compared, kN
  int hw0 = 0;               // effective length hw - a
  float lambda = 0, lam = 0;  // shear-span ratio, and as used (1.5 .. 2.2)
  float Vr = 0;              // capacity, kN
};

// "四、输入信息" and the result line of the strengths (steps 1 and 2).
void book_input(Report& rp, const ShearWallInput& in, const Wall& w) {
  rp.book(R"(四、输入信息\\)");
  rp.book(R"(1、原构件信息\\)");
  rp.book(R"(\begin{tabbing})");
  rp.book({R"(\hspace{4em}\=\ 截面宽度：\ $b=)", I(in.IB, 4), R"(mm$,\ 截面高度：\ $h=)", I(in.IH, 4),
           R"(mm$\\)"});
  rp.book({R"(\>截面受压翼缘宽度：\ $b^,_f=)", I(in.IBF, 4), R"(mm$,\ 受压翼缘高度：\ $h^,_f=)",
           I(in.IHF, 4), R"(mm$\\)"});
  rp.book({R"(\>截面受拉翼缘宽度：\ $b_f=)", I(in.IBB, 4), R"(mm$,\ 受拉翼缘高度：\ $h_f=)",
           I(in.IHB, 4), R"(mm$\\)"});
  rp.book({R"(\>受拉、受压钢筋合力点至砼近边距离：\ $a=a^,=)", I(in.IA, 3), R"(mm$\\)"});
  rp.book({R"(\>混凝土强度等级：\ C)", I(in.IC0, 2), R"(\\)"});
  rp.book(steel_grade_line("钢筋强度等级", in.ISS));
  const std::string bars = R"(,\ 一层内根数：\ $n=)";
  // (the new bars under the names of their formulas: d_1, n_1, s_1)
  const std::string bars1 = R"(,\ 一层内根数：\ $n_1=)";
  if (in.IDG == 7)
    rp.book({R"(\>水平钢筋直径：\ $d=6.5mm$)", bars, I(in.MZS, 3), R"($,\ 竖向间距：$s=)", I(in.JS, 4),
             R"(mm$\\)"});
  else
    rp.book({R"(\>水平钢筋直径：\ $d=)", I(in.IDG, 2), "mm$", bars, I(in.MZS, 3), R"($,\ 竖向间距：$s=)",
             I(in.JS, 4), R"(mm$\\)"});
  rp.book(R"(\end{tabbing})");
  rp.book(R"(2、加固信息\\)");
  rp.book(R"(\begin{tabbing})");
  rp.book({R"(\hspace{4em}\=\ 剪力墙加固增加的厚度： \ $b_1=)", I(in.IBT, 4), R"(mm$\\)"});
  rp.book({R"(\>新增混凝土强度等级：\ C)", I(in.ICS, 2), R"(\\)"});
  rp.book(steel_grade_line("新增钢筋强度等级", in.JSS));
  if (in.IDG1 == 7)
    rp.book({R"(\>新增水平钢筋直径：\ $d_1=6.5mm$)", bars1, I(in.MZ1, 3), R"($,\ 竖向间距：$s_1=)",
             I(in.JS1, 4), R"(mm$\\)"});
  else
    rp.book({R"(\>新增水平钢筋直径：\ $d_1=)", I(in.IDG1, 2), "mm$", bars1, I(in.MZ1, 3),
             R"($,\ 竖向间距：$s_1=)", I(in.JS1, 4), R"(mm$\\)"});
  rp.result({" Fy0=", F(w.fy0, 4, 0), "; Fy1=", F(w.fy1, 4, 0), "MPa, M=", F(in.M, 9, 2), "kN·m"});
  rp.book(R"(\end{tabbing})");
  rp.book(R"(3、荷载和地震设防信息\\)");
  rp.book(R"(\begin{tabbing})");
  if (!w.seismic) {
    rp.book(R"(\hspace{4em}\=\ 非抗震设计\\)");
    rp.result(" 非抗震设计");
  } else {
    const std::string cls = Aw(building_class(in.LABC), 7);
    rp.book({R"(\hspace{4em}\=\ 抗震设计：)", cls, R"(,\ $\gamma_{Ra}=)", F(w.gra, 7, 4), R"($\\)"});
    rp.result({" 抗震设计：", cls, ", γRa=", F(w.gra, 7, 4)});
  }
  rp.book({R"(\>弯矩设计值：$ M=)", F(in.M, 9, 2), R"(kN\bullet m$\\)"});
  rp.book({R"(\>轴力设计值：$ N=)", F(in.ZL, 9, 2), R"(kN$\\)"});
  rp.book({R"(\>剪力设计值：$ V=)", F(in.V, 9, 2), R"(kN$\\)"});
  if (!w.seismic) rp.book(R"(\>不考虑强剪系数\\)");
  else rp.book({R"(\>强剪系数=)", F(in.SCV, 3, 1), R"(\\)"});
  rp.book(R"(\end{tabbing})");
}

// The end of the book line of the shear-span ratio: "$" where it is used as
// worked, else the bound it is held to (JGJ3-2010 7.2.10: 1.5 .. 2.2), as the
// result line says it ("<1.5$,\ 取$\lambda=1.5$").
std::string held_lambda(const Wall& w) {
  if (w.lambda < 1.5f) return R"(<1.5$,\ 取$\lambda=1.5$)";
  if (w.lambda > 2.2f) return R"(>2.2$,\ 取$\lambda=2.2$)";
  return "$";
}

// The concrete term of one layer, (c ft b hw0 +/- k N Aw/A)/(lambda - 0.5), and
// the book lines "$=\frac{1}{...}(...)$" of it; `n` is the layer's axial share
// in kN (signed), `kind` its symbols.
struct Layer {
  float c;               // 0.5, 0.35 (0.5 x 0.7), 0.4 or 0.28 (0.4 x 0.7)
  float k;               // 130 (0.13 x 1000) or 100 (0.1 x 1000), N in kN
  float ft;
  int b;
  float n;
};
float concrete(const Layer& l, const Wall& w, float Aw, float A) {
  const float axial = l.k * l.n * Aw / A;  // the sign of n: compression adds
  return (l.c * l.ft * static_cast<float>(l.b) * static_cast<float>(w.hw0) + axial) / (w.lam - 0.5f);
}

// The axial force the shear capacity counts (kN, compression positive): a
// compression above 0.2 (f_c b) h_w is taken at that (JGJ3-2010 7.2.10,
// GB50010-2010 6.3.21 and 11.7.4), with its record. `fcb` is the sum of f_c b
// over the wall's layers (N/mm); `result` and `book` show the bound with its
// numbers, up to the "=" before its value. `held_before`: the lines before
// held N at a lesser bound (the existing wall's), so that N within this one
// is taken anew, said so.
float counted_axial(Report& rp, float N, float fcb, int hw, const std::string& result,
                    const std::string& book, bool held_before = false) {
  const float cap = wall_axial_cap(fcb, static_cast<float>(hw)) / 1000.0f;
  if (N <= cap && held_before) {
    rp.result({" ", result, "=", F(cap, 9, 2), "kN, 轴力设计值未超过, 取N=", F(N, 9, 2), "kN"});
    rp.book({"$", book, "=", F(cap, 9, 2), R"(kN$,\ 轴力设计值未超过,\ 取$N=)", F(N, 9, 2), R"(kN$\\[9pt])"});
  }
  if (N <= cap) return N;
  // (the clause before the value held, so that the value ends its line)
  rp.result({" N=", F(N, 9, 2), "kN>", result, "=", F(cap, 9, 2), "kN, 按JGJ3-2010第7.2.10条取N=", F(cap, 9, 2),
             "kN"});
  rp.book({"$N=", F(N, 9, 2), "kN>", book, "=", F(cap, 9, 2), R"(kN$,\ 按JGJ3-2010第7.2.10条取$N=)", F(cap, 9, 2),
           R"(kN$\\[9pt])"});
  return cap;
}

// Steps 3 to 10: the coefficients and the existing wall. Returns whether it
// carries the shear, with the summary in `brief`.
bool existing_wall(Report& rp, const ShearWallInput& in, Wall& w, std::string& brief) {
  rp.book(R"(五、计算系数\\)");
  rp.book({R"(\hspace{2em}1、原水平钢筋抗拉强度$f_{yh0}=)", F(w.fy0, 4, 0), R"(N/mm^2$\\)"});
  rp.book({R"(\hspace{3.5em}新增水平钢筋抗拉强度$f_{yh1}=)", F(w.fy1, 4, 0), R"(N/mm^2$\\)"});
  rp.book({R"(\hspace{2em}2、原混凝土抗压强度$f_{c0}=)", basis::Fstr(w.fc0, 4, 1), R"(N/mm^2$\\)"});
  rp.book({R"(\hspace{3.5em}原混凝土抗拉强度$f_{t0}=)", basis::Fstr(w.ft0, 5, 2), R"(N/mm^2$\\)"});
  rp.book({R"(\hspace{3.5em}新增混凝土抗压强度$f_{c1}=)", basis::Fstr(w.fc1, 4, 1), R"(N/mm^2$\\)"});
  rp.book({R"(\hspace{3.5em}新增混凝土抗拉强度$f_{t1}=)", basis::Fstr(w.ft1, 5, 2), R"(N/mm^2$\\)"});
  rp.book(R"(六、计算\\)");

  // 4. The shear compared: in seismic design the wall's shear amplified by
  // the factor of JGJ3-2010 7.2.6 (V = eta_vw Vw).
  w.Vj = in.V;
  if (w.seismic) {
    w.Vj = in.V * in.SCV;
    rp.book({R"(剪力计算值：$V_j=V\times)", F(in.SCV, 3, 1), "=", F(w.Vj, 12, 2), R"(kN$\\[9pt])"});
  }

  // 5. Areas (in 64 bits: a length times a length can leave int).
  const double Aw = static_cast<double>(in.IB) * in.IH;
  const double A = Aw + static_cast<double>(in.IBF - in.IB) * in.IHF +
                   static_cast<double>(in.IBB - in.IB) * in.IHB;
  rp.book(R"(原剪力墙受剪承载力\\[9pt])");
  rp.book({R"($A_{w0}=bh=)", I(in.IB, 4), R"(\times)", I(in.IH, 5), "=", F(Aw, 12, 0), R"(mm^2$\\[9pt])"});
  rp.book(R"($A_0=A_{w0}+(b_f-b)h_f+(b^,_f-b)h^,_f$\\[9pt])");
  rp.book({"$=", F(Aw, 12, 0), "+(", I(in.IBB, 4), "-", I(in.IB, 4), R"()\times)", I(in.IHB, 5), "+(",
           I(in.IBF, 4), "-", I(in.IB, 4), R"()\times)", I(in.IHF, 5), "=", F(A, 12, 0),
           R"(mm^2$\\[9pt])"});

  // 6. Shear-span ratio from the computed M and V of the section, before any
  // amplification of the shear, held to 1.5 .. 2.2 (JGJ3-2010 7.2.10); a
  // small shear gives a ratio of 10 and more, printed in full before it is
  // held.
  const float bar0 = FASGJ(rp, in.IDG);
  w.hw0 = in.IH - in.IA;
  w.lambda = in.M / (in.V * static_cast<float>(w.hw0) / 1000.0f);
  w.lam = std::clamp(w.lambda, 1.5f, 2.2f);
  // Printed to the places that show it beside the bound it is held to and,
  // in seismic design, beside the 2.5 that chooses the section limit.
  const int dl = std::max(basis::places_apart(w.lambda, w.lam, 2),
                          w.seismic ? basis::places_apart(w.lambda, 2.5, 2) : 2);
  // (the depth, width, factor and bar the lines below substitute, stated
  // under their names: h_w0 = h - a of JGJ3-2010 7.2.10)
  rp.book({R"($h_{w0}=h-a=)", I(in.IH, 5), "-", I(in.IA, 3), "=", I(w.hw0, 5), R"(mm,\ b_w=b=)", I(in.IB, 4),
           R"(mm,\ \beta_{c0}=)", F(w.bc0, 4, 2), R"($\\[9pt])"});
  rp.book({R"($A_{s10}=)", F(bar0, 6, 1), R"(mm^2,\ A_{sh}=nA_{s10}=)", I(in.MZS, 2), R"(\times)", F(bar0, 6, 1), "=", F(w.Ash0, 7, 1),
           R"(mm^2,\ \lambda=\frac{M}{Vh_{w0}}=\frac{)", F(in.M, 8, 2), "}{", basis::Ffit(in.V, 7, 2), R"(\times)",
           F(static_cast<float>(w.hw0) / 1000.0f, 7, 3), "}=", basis::Ffit(w.lambda, 9, dl), held_lambda(w),
           R"(\\[9pt])"});
  rp.result({" hw0=", I(w.hw0, 5), "mm, bw=", I(in.IB, 4), "mm, βc0=", F(w.bc0, 4, 2), ", Fc0=",
             basis::Fstr(w.fc0, 4, 1), "MPa, n=", I(in.MZS, 2), ", As1=", F(bar0, 5, 1), "mm^2"});
  rp.result({" Ash=nAs1=", I(in.MZS, 2), "×", F(bar0, 5, 1), "=", basis::Ffit(w.Ash0, 6, 1), "mm^2; λ=M/(V×h0)=",
             basis::Ffit(w.lambda, 4, dl), ";取λ=",
             w.lam == w.lambda ? basis::Ffit(w.lambda, 4, dl) : F(w.lam, 3, 1)});
  const float rho = w.Ash0 / (static_cast<float>(in.JS) * static_cast<float>(in.IB));
  rp.book(R"(截面限制条件, 依据《高规》JGJ3(7.2.7-1或2)\\[9pt])");

  const float fIB = static_cast<float>(in.IB), fh = static_cast<float>(w.hw0);
  const bool tension = in.ZL < 0.0f;
  const float N = counted_axial(
      rp, in.ZL, w.fc0 * fIB, in.IH,
      "0.2Fc×bw×hw=0.2×" + basis::Fstr(w.fc0, 4, 1) + "×" + I(in.IB, 4) + "×" + I(in.IH, 5),
      R"(0.2f_cb_wh_w=0.2\times)" + basis::Fstr(w.fc0, 4, 1) + R"(\times)" + I(in.IB, 4) + R"(\times)" +
          I(in.IH, 5));
  const float Nabs = std::fabs(N);
  const std::string lam = F(w.lam, 4, 2);
  const std::string areas = R"(\times\frac{)";
  float Vlim, Vu;
  if (!w.seismic) {
    // 7. Static (7.2.7-1, 7.2.10-2, 7.2.11-2).
    Vlim = 0.25f * w.bc0 * w.fc0 * fIB * fh;
    rp.result({" [V0]=0.25βc0×Fc0×bw×hw0=0.25×", F(w.bc0, 4, 2), "×", basis::Fstr(w.fc0, 4, 1), "×", I(in.IB, 4), "×",
               I(w.hw0, 4), "=", F(Vlim / 1000.0f, 9, 1), "kN"});
    rp.book({R"($[V_0]=0.25\beta_{c0}f_{c0}b_wh_{w0}=0.25\times)", F(w.bc0, 4, 2), R"(\times)", basis::Fstr(w.fc0, 4, 1),
             R"(\times)", I(in.IB, 4), R"(\times)", I(w.hw0, 5), "=", F(Vlim / 1000.0f, 9, 1),
             R"(kN$\\[9pt])"});
    const float Vc = concrete({0.5f, 130.0f, w.ft0, in.IB, N}, w, static_cast<float>(Aw),
                              static_cast<float>(A));
    const float Vs = w.fy0 * w.Ash0 * fh / static_cast<float>(in.JS);
    const std::string numbers = R"($=\frac{1}{)" + lam + R"(-0.5}(0.5\times)" + basis::Fstr(w.ft0, 4, 2) + R"(\times)" +
                                I(in.IB, 4) + R"(\times)" + I(w.hw0, 5) + (tension ? "-" : "+") +
                                R"(0.13\times)" + F(1000.0f * Nabs, 9, 0) + areas + F(Aw, 12, 0) + "}{" +
                                F(A, 12, 0) + R"(})$\\[9pt])";
    // The spacings' list goes up to 1000 mm.
    const std::string bars = "$+" + F(w.fy0, 4, 0) + areas + F(w.Ash0, 7, 1) + "}{" + basis::Ifit(in.JS, 3) +
                             R"(}\times)" + I(w.hw0, 5);
    if (!tension) {
      Vu = Vc + Vs;
      rp.result(" Vu0=(0.5Ft0×bw×hw0+0.13N×Aw0/A0)/(λ-0.5)+Fy0h×Ash0×hw0/s");
      rp.book(R"($V_{u0}=\frac{1}{\lambda-0.5}(0.5f_{t0}b_wh_{w0}+)"
              R"(0.13N\frac{A_{w0}}{A_0})+f_{yh0}\frac{A_{sh}}{s}h_{w0}$\\[9pt])");
      rp.book(numbers);
      rp.book({bars, "=", F(Vu / 1000.0f, 9, 2), R"(kN$\\[9pt])"});
    } else {
      rp.result(" Vu0=(0.5Ft×bw×hw0-0.13|N|×Aw0/A0)/(λ-0.5)+Fyh×Ash×hw0/s");
      rp.book(R"($V_{u0}=\frac{1}{\lambda-0.5}(0.5f_{t0}b_wh_{w0}-)"
              R"(0.13|N|\frac{A_{w0}}{A_0})+f_{yh0}\frac{A_{sh}}{s}h_{w0}$\\[9pt])");
      rp.book(numbers);
      rp.book(bars + R"($\\[9pt])");
      if (Vc >= 0.0f) {
        Vu = Vc + Vs;
        rp.book({"$=", F(Vc, 12, 0), "+", F(Vs, 12, 0), "=", F(Vu / 1000.0f, 9, 2), R"(kN$\\[9pt])"});
      } else {
        Vu = Vs;
        rp.book({"$=", F(Vc, 12, 0), "+", F(Vs, 12, 0), R"($\ 取\ $)", F(Vs, 12, 0), "=", F(Vs / 1000.0f, 9, 2),
                 R"(kN$\\[9pt])"});
      }
    }
  } else {
    // 8. Seismic (7.2.7-2, 7.2.10-3, 7.2.11-3), divided by gamma_Ra: the
    // factor of the thickened wall below, 0.85 gamma_RE for an A-class
    // building (one factor in the type, basis/seismic_shear.h), shown as
    // the thickened wall's lines show it.
    const std::string g = in.LABC == 1 ? F(w.gra, 7, 4) : std::string("0.85");
    const bool wide = w.lambda > 2.5f;
    const char* s = wide ? "0.20" : "0.15";
    Vlim = (wide ? 0.2f : 0.15f) * w.bc0 * w.fc0 * fIB * fh / w.gra;
    rp.result({" [V0]=", s, "βc0×Fc0×bw×hw0/γRa=", s, "×", F(w.bc0, 4, 2), "×", basis::Fstr(w.fc0, 4, 1), "×", I(in.IB, 4),
               "×", I(w.hw0, 4), "/", g, "=", F(Vlim / 1000.0f, 9, 1), "kN"});
    rp.book({R"($[V_0]=\frac{)", s, R"(\beta_{c0}f_{c0}b_wh_{w0}}{\gamma_{Ra}}=\frac{)", s, R"(\times)", F(w.bc0, 4, 2),
             R"(\times)", basis::Fstr(w.fc0, 4, 1), R"(\times)", I(in.IB, 4), R"(\times)", I(w.hw0, 5), "}{", g, "}=",
             F(Vlim / 1000.0f, 9, 1), R"(kN$\\[9pt])"});
    const float Vc = concrete({0.4f, 100.0f, w.ft0, in.IB, N}, w, static_cast<float>(Aw),
                              static_cast<float>(A));
    const float Vs = 0.8f * w.fy0 * w.Ash0 * fh / static_cast<float>(in.JS);
    const std::string numbers = R"(\indent$=\frac{1}{)" + g + R"(}[\frac{1}{)" + lam + R"(-0.5}(0.4\times)" +
                                basis::Fstr(w.ft0, 4, 2) + R"(\times)" + I(in.IB, 4) + R"(\times)" + I(w.hw0, 4) +
                                (tension ? "-" : "+") + R"(0.1\times)" + F(1000.0f * Nabs, 12, 0) + areas +
                                basis::Ffit(Aw, 9, 0) + "}{" + basis::Ffit(A, 9, 0) + R"(})$\\[9pt])";
    const std::string bars = R"(\indent$+0.8\times)" + F(w.fy0, 4, 0) + areas + F(w.Ash0, 8, 1) + "}{" +
                             I(in.JS, 4) + R"(}\times)" + I(w.hw0, 5) + R"(]$\\[9pt])";
    if (!tension) {
      Vu = (Vc + Vs) / w.gra;
      rp.result(" Vu0=(1/γRa)[(0.4Ft×bw×hw0+0.1N×Aw0/A0)/(λ-0.5)+0.8Fyh×Ash×hw0/s]");
      rp.book(R"($V_{u0}=\frac{1}{\gamma_{Ra}}[\frac{1}{\lambda-0.5})"
              R"((0.4f_{t0}b_wh_{w0}+0.1N\frac{A_{w0}}{A_0})+0.8f_{yh0}\frac{A_{sh}}{s}h_{w0}])"
              R"($\\[9pt])");
      rp.book(numbers);
      rp.book(bars);
      // (the shares of a wall of metres, in N, printed in full)
      rp.book({R"(\indent$=\frac{1}{)", g, "}[", basis::Ffit(Vc, 9, 1), "+", basis::Ffit(Vs, 9, 1), "]=", F(Vu / 1000.0f, 9, 2),
               R"(kN$\\[9pt])"});
    } else {
      rp.result(" Vu0=(1/γRa)[(0.4Ft0×bw×hw0-0.1|N|×Aw0/A0)/(λ-0.5)+0.8Fyh×Ash×hw0/s]");
      rp.book(R"($V_{u0}=\frac{1}{\gamma_{Ra}}[\frac{1}{\lambda-0.5})"
              R"((0.4f_{t0}b_wh_{w0}-0.1|N|\frac{A_{w0}}{A_0})+0.8f_{yh0}\frac{A_{sh}}{s}h_{w0}])"
              R"($\\[9pt])");
      rp.book(numbers);
      rp.book(bars);
      if (Vc >= 0.0f) {
        Vu = (Vc + Vs) / w.gra;
        rp.book({R"(\indent$=\frac{1}{)", g, "}[", F(Vc, 12, 0), "+", F(Vs, 12, 0), "]=", F(Vu / 1000.0f, 9, 2),
                 R"(kN$\\[9pt])"});
      } else {
        Vu = Vs / w.gra;
        // The clause in text, the formula after it in math again.
        rp.book({R"(\indent$=\frac{1}{)", g, "}[", F(Vc, 12, 0), "+", F(Vs, 12, 0),
                 R"(]$\ 取\ $V_{u0}=\frac{1}{)", g, "}[", F(Vs, 12, 0), "]=", F(Vu / 1000.0f, 9, 2),
                 R"(kN$\\[9pt])"});
      }
    }
  }
  rp.result({" Vu0=", F(Vu / 1000.0f, 9, 2), "kN"});

  // 9, 10. Capacity and decision.
  w.Vr = std::min(Vlim, Vu) / 1000.0f;
  rp.result({" 取[V0]和Vu0较小值, 得剪力墙受剪承载力=", F(w.Vr, 9, 2), "kN,水平分布筋的配筋率ρsh=",
             basis::Ffit(100.0f * rho, 6, 4), "%"});
  rp.book({R"(取$[V_0]$和$V_{u0}$较小值,\ 原剪力墙受剪承载力=$)", F(w.Vr, 9, 2), R"(kN$\\[9pt])"});
  rp.book({R"(原水平分布筋的配筋率$\rho_{sh}=\frac{A_{sh}}{bs}=)", basis::Ffit(100.0f * rho, 6, 4), R"(\%$\\[9pt])"});
  const std::string vj = F(w.Vj, 9, 2);
  if (w.Vj <= w.Vr) {
    rp.book({R"(原剪力墙受剪承载力≥$V=)", vj, R"(kN$,\ 满足要求，不需加固！\\[9pt])"});
    rp.result({" 原剪力墙受剪承载力≥V=", vj, "kN，不需加固！"});
    brief = line({"Vu0=", F(Vu / 1000.0f, 9, 2), "kN, 剪力墙受剪承载力=", F(w.Vr, 9, 2), "kN≥V=", vj,
                  "kN，不需加固！"});
    return true;
  }
  rp.book({R"(原剪力墙受剪承载力＜$V=)", vj, R"(kN$,\ 不满足要求，需要加固！\\[9pt])"});
  rp.result({" 原剪力墙受剪承载力＜V=", vj, "kN，需要加固！"});
  brief = line({"Vu0=", F(Vu / 1000.0f, 9, 2), "kN, 剪力墙受剪承载力=", F(w.Vr, 9, 2), "kN＜V=", vj,
                "kN，需要加固！"});
  rp.status(squeezed(brief));
  return false;
}

// Steps 11 to 15: the thickened wall; returns the summary.
std::string thickened_wall(Report& rp, const ShearWallInput& in, Wall& w) {
  const int b1 = in.IBT;
  // Areas in 64 bits. A flange counts with what stands out of the thickened
  // web only (a flange within it adds nothing), so that Aw/A stays at most 1.
  const double Aw = static_cast<double>(in.IB + static_cast<long long>(b1)) * in.IH;
  const long long top = static_cast<long long>(in.IBF) - in.IB - b1;
  const long long bottom = static_cast<long long>(in.IBB) - in.IB - b1;
  const double A = Aw + static_cast<double>(std::max(0LL, top)) * in.IHF +
                   static_cast<double>(std::max(0LL, bottom)) * in.IHB;
  rp.book(R"(加固后剪力墙的受剪承载力\\[9pt])");
  rp.book({R"($A_w=(b+b_1)h=()", I(in.IB, 4), "+", I(b1, 4), R"()\times)", I(in.IH, 5), "=", F(Aw, 12, 0),
           R"(mm^2$\\[9pt])"});
  // A flange that does not stand out of the thickened web is said so, and
  // its term is printed as the 0 it is taken at.
  auto flange = [&](int bf, int hf, long long out, const char* width, const char* area) {
    const std::string worked = "(" + I(bf, 4) + "-" + I(in.IB, 4) + "-" + I(b1, 4) + R"()\times)" + I(hf, 5);
    if (out >= 0 || hf == 0) return worked;
    rp.book({"$", width, "=", I(bf, 4), "-", I(in.IB, 4), "-", I(b1, 4), "=", I(out, 5), R"(<0$,\ 翼缘不伸出加厚后的腹板,\ 取$)",
             area, R"(=0$\\[9pt])"});
    return std::string("0");
  };
  const std::string tension_flange = flange(in.IBB, in.IHB, bottom, "b_f-b-b_1", "(b_f-b-b_1)h_f");
  const std::string compression_flange = flange(in.IBF, in.IHF, top, "b^,_f-b-b_1", "(b^,_f-b-b_1)h^,_f");
  rp.book(R"($A=A_w+(b_f-b-b_1)h_f+(b^,_f-b-b_1)h^,_f$\\[9pt])");
  rp.book({"$=", F(Aw, 12, 0), "+", tension_flange, "+", compression_flange, "=", F(A, 12, 0), R"(mm^2$\\[9pt])"});

  // 12. Axial shares by fc times thickness.
  const float fIB = static_cast<float>(in.IB), fb1 = static_cast<float>(b1), fh = static_cast<float>(w.hw0);
  const float den = w.fc0 * fIB + w.fc1 * fb1;
  const float N = counted_axial(
      rp, in.ZL, den, in.IH,
      "0.2(Fc0×bw+Fc1×b1)hw=0.2×(" + basis::Fstr(w.fc0, 4, 1) + "×" + I(in.IB, 4) + "+" + basis::Fstr(w.fc1, 4, 1) +
          "×" + I(b1, 4) + ")×" + I(in.IH, 5),
      R"(0.2(f_{c0}b_w+f_{c1}b_1)h_w=0.2\times()" + basis::Fstr(w.fc0, 4, 1) + R"(\times)" + I(in.IB, 4) +
          "+" + basis::Fstr(w.fc1, 4, 1) + R"(\times)" + I(b1, 4) + R"()\times)" + I(in.IH, 5),
      in.ZL > wall_axial_cap(w.fc0 * static_cast<float>(in.IB), static_cast<float>(in.IH)) / 1000.0f);
  const float N0 = w.fc0 * fIB * N / den, N1 = w.fc1 * fb1 * N / den;
  // N substituted with its sign: a tension (below zero) gives shares below
  // zero, printed so.
  const std::string n_in = N < 0.0f ? "(" + F(N, 9, 2) + ")" : F(N, 9, 2);
  rp.result({" N0=Fc0×Bw×N/(Fc0×Bw+Fc1×B1)=", F(N0, 9, 2), "kN"});
  rp.result({" N1=Fc1×B1×N/(Fc0×Bw+Fc1×B1)=", F(N1, 9, 2), "kN"});
  const std::string shares = "}{" + basis::Fstr(w.fc0, 4, 1) + R"(\times)" + I(in.IB, 4) + "+" + basis::Fstr(w.fc1, 4, 1) +
                             R"(\times)" + I(b1, 4) + "}=";
  rp.book({R"($N_0=\frac{f_{c0}b_wN}{f_{c0}b_w+f_{c1}b_1}=\frac{)", basis::Fstr(w.fc0, 4, 1), R"(\times)", I(in.IB, 4),
           R"(\times)", n_in, shares, F(N0, 9, 2), R"(kN$\\[9pt])"});
  rp.book({R"($N_1=\frac{f_{c1}b_1N}{f_{c0}b_w+f_{c1}b_1}=\frac{)", basis::Fstr(w.fc1, 4, 1), R"(\times)", I(b1, 4),
           R"(\times)", n_in, shares, F(N1, 9, 2), R"(kN$\\[9pt])"});
  rp.book({R"($A_{s11}=)", F(FASGJ(rp, in.IDG1), 9, 1), R"(mm^2,\ A_{sh1}=n_1A_{s11}=)", I(w.MZ1, 2), R"(\times)",
           F(FASGJ(rp, in.IDG1), 9, 1), "=", F(w.Ash1, 9, 1), R"(mm^2$\\[9pt])"});
  rp.book(R"(截面限制条件\\[9pt])");

  const bool tension = in.ZL < 0.0f;
  const std::string lam = F(w.lam, 4, 2);
  const std::string frac = R"(\times\frac{)";
  const float fA = static_cast<float>(A), fAw = static_cast<float>(Aw);
  const float Vs0 = w.fy0 * w.Ash0 * fh / static_cast<float>(in.JS);
  float Vlim, Vu;
  if (!w.seismic) {
    // 13. Static: the new concrete's section term by alpha_cs 0.8, its
    // shear term by alpha_c 0.7, the new bars by alpha_s 0.9.
    Vlim = 0.25f * w.bc0 * w.fc0 * fIB * fh + 0.25f * 0.8f * w.bc1 * w.fc1 * fb1 * fh;
    rp.result(" [V]=0.25βc0×Fc0×bw×hw0+0.25βc1×αcs×Fc1×b1×hw0");
    rp.result({" =0.25×", F(w.bc0, 4, 2), "×", basis::Fstr(w.fc0, 4, 1), "×", I(in.IB, 4), "×", I(w.hw0, 4), "+0.25×",
               F(w.bc1, 4, 2), "×0.8×", basis::Fstr(w.fc1, 4, 1), "×", I(b1, 4), "×", I(w.hw0, 4), "=",
               F(Vlim / 1000.0f, 9, 1), "kN"});
    rp.book({R"($\beta_{c1}=)", F(w.bc1, 4, 2), R"(,\ \alpha_{cs}=0.8,\ \alpha_c=0.7,\ \alpha_s=0.9$\\[9pt])"});
    rp.book(R"($[V]=0.25\beta_{c0}f_{c0}b_wh_{w0}+0.25\beta_{c1}\alpha_{cs}f_{c1}b_1h_{w0}$\\[9pt])");
    rp.book({R"($=0.25\times)", F(w.bc0, 4, 2), R"(\times)", basis::Fstr(w.fc0, 4, 1), R"(\times)", I(in.IB, 4), R"(\times)",
             I(w.hw0, 5), R"(+0.25\times)", F(w.bc1, 4, 2), R"(\times0.8\times)", basis::Fstr(w.fc1, 4, 1), R"(\times)",
             I(b1, 4), R"(\times)", I(w.hw0, 5), "=", F(Vlim / 1000.0f, 9, 1), R"(kN$\\[9pt])"});
    rp.book(R"(受剪承载力计算$V_u=V_{w0}+V_{w1}$\\[9pt])");
    const float Vc0 = concrete({0.5f, 130.0f, w.ft0, in.IB, N0}, w, fAw, fA);
    const float Vc1 = concrete({0.35f, 130.0f, w.ft1, b1, N1}, w, fAw, fA);
    const float Vs1 = in.JS1 > 0 ? 0.9f * w.fy1 * w.Ash1 * fh / static_cast<float>(in.JS1) : 0.0f;
    const char* sign = tension ? "-" : "+";
    const std::string n0 = R"(0.13\times)" + F(1000.0f * std::fabs(N0), 9, 0) + frac + F(Aw, 12, 0) + "}{" +
                           F(A, 12, 0) + R"(})$\\[9pt])";
    const std::string n1 = R"(0.13\times)" + F(1000.0f * std::fabs(N1), 9, 0) + frac + F(Aw, 12, 0) + "}{" +
                           F(A, 12, 0) + R"(})$\\[9pt])";
    // (the existing spacings' list goes up to 1000 mm)
    const std::string bars0 = "$+" + F(w.fy0, 4, 0) + frac + F(w.Ash0, 7, 1) + "}{" + basis::Ifit(in.JS, 3) + R"(}\times)" +
                              I(w.hw0, 5);
    const std::string bars1 = R"($+0.9\times)" + F(w.fy1, 4, 0) + frac + F(w.Ash1, 7, 1) + "}{" + I(in.JS1, 3) +
                              R"(}\times)" + I(w.hw0, 5);
    // In tension neither part's capacity is taken below its bars' term: a
    // negative concrete term is dropped (GB50010-2010 6.3.22).
    auto capacity = [&](float Vc, float Vs) {
      return tension ? tension_shear(Vc + Vs, Vs, 1.0f) : TensionShear{Vc + Vs, false};
    };
    const TensionShear t0 = capacity(Vc0, Vs0);
    const float Vw0 = t0.capacity;
    if (!tension) {
      rp.result(" Vw0=(0.5Ft0×bw×hw0+0.13N0×Aw/A)/(λ-0.5)+Fyh×Ash0×hw0/s");
      rp.book(R"($V_{w0}=\frac{1}{\lambda-0.5}(0.5f_{t0}b_wh_{w0}+0.13N_0\frac{A_w}{A})+f_{yh0}\frac{A_{sh}}{s}h_{w0}$\\[9pt])");
    } else {
      rp.result(" Vw0=(0.5Ft0×bw×hw0-0.13|N0|×Aw/A)/(λ-0.5)+Fyh×Ash0×hw0/s");
      rp.book(R"($V_{w0}=\frac{1}{\lambda-0.5}(0.5f_{t0}b_wh_{w0}-0.13|N_0|\frac{A_w}{A})+f_{yh0}\frac{A_{sh}}{s}h_{w0}$\\[9pt])");
    }
    rp.book({R"($=\frac{1}{)", lam, R"(-0.5}(0.5\times)", basis::Fstr(w.ft0, 4, 2), R"(\times)", I(in.IB, 4), R"(\times)",
             I(w.hw0, 5), sign, n0});
    if (!tension) {
      rp.book({bars0, "=", F(Vw0 / 1000.0f, 9, 2), R"(kN$\\[9pt])"});
    } else {
      rp.book(bars0 + R"($\\[9pt])");
      if (!t0.bounded)
        rp.book({"$=", F(Vc0, 12, 0), "+", F(Vs0, 12, 0), "=", F(Vw0 / 1000.0f, 9, 2), R"(kN$\\[9pt])"});
      else
        rp.book({"$=", F(Vc0, 12, 0), "+", F(Vs0, 12, 0), "=", F((Vc0 + Vs0) / 1000.0f, 9, 2),
                 R"(kN$\ 取\ $V_{w0}=)", F(Vs0, 12, 0), "=", F(Vs0 / 1000.0f, 9, 2), R"(kN$\\[9pt])"});
    }
    // The new layer as the existing part.
    const TensionShear t1 = capacity(Vc1, Vs1);
    const float Vw1 = t1.capacity;
    if (!tension) {
      rp.result(" Vw1=(0.5αc×Ft1×b1×hw0+0.13N1×Aw/A)/(λ-0.5)+αs×Fyh1×Ash1×hw0/s1");
      rp.book(R"($V_{w1}=\frac{1}{\lambda-0.5}(0.5\alpha_cf_{t1}b_1h_{w0}+0.13N_1\frac{A_w}{A})+\alpha_sf_{yh1}\frac{A_{sh1}}{s_1}h_{w0}$\\[9pt])");
    } else {
      rp.result(" Vw1=(0.5αc×Ft1×b1×hw0-0.13|N1|×Aw/A)/(λ-0.5)+αs×Fyh1×Ash1×hw0/s1");
      rp.book(R"($V_{w1}=\frac{1}{\lambda-0.5}(0.5\alpha_cf_{t1}b_1h_{w0}-0.13|N_1|\frac{A_w}{A})+\alpha_sf_{yh1}\frac{A_{sh1}}{s_1}h_{w0}$\\[9pt])");
    }
    rp.book({R"($=\frac{1}{)", lam, R"(-0.5}(0.5\times0.7\times)", basis::Fstr(w.ft1, 4, 2), R"(\times)", I(b1, 4),
             R"(\times)", I(w.hw0, 5), sign, n1});
    if (t1.bounded) {
      rp.book(bars1 + R"($\\[9pt])");
      rp.book({"$=", F(Vc1, 12, 0), "+", F(Vs1, 12, 0), R"($\ 取\ $V_{w1}=)", F(Vs1, 12, 0), "=",
               F(Vs1 / 1000.0f, 9, 2), R"(kN$\\[9pt])"});
      rp.result({" Vw1的混凝土项＜0, 按GB50010-2010第6.3.22条取Vw1=αs×Fyh1×Ash1×hw0/s1=", F(Vw1 / 1000.0f, 9, 2),
                 "kN"});
    } else {
      rp.book({bars1, "=", F(Vw1 / 1000.0f, 9, 2), R"(kN$\\[9pt])"});
    }
    Vu = Vw0 + Vw1;
    const std::string sum = F(Vw0 / 1000.0f, 9, 2) + "+" + F(Vw1 / 1000.0f, 9, 2) + "=" + F(Vu / 1000.0f, 9, 2);
    rp.book({R"($V_u=V_{w0}+V_{w1}=)", sum, R"(kN$\\[9pt])"});
    rp.result({" Vw0=", F(Vw0 / 1000.0f, 9, 2), "kN, Vw1=", F(Vw1 / 1000.0f, 9, 2), "kN, Vu=Vw0+Vw1=", sum, "kN"});
    rp.result({" Vu=", F(Vu / 1000.0f, 9, 2), "kN"});
  } else {
    // 14. Seismic: every term divided by gamma_Ra.
    const bool wide = w.lambda > 2.5f;
    const float s = wide ? 0.2f : 0.15f;
    const std::string g = F(w.gra, 7, 4);
    Vlim = s * (w.bc0 * w.fc0 * fIB + 0.8f * w.bc1 * w.fc1 * fb1) * fh / w.gra;
    const std::string rv = F(w.bc0, 4, 2) + "×" + basis::Fstr(w.fc0, 4, 1) + "×" + I(in.IB, 4) + "×" + I(w.hw0, 4) + "+" +
                           F(w.bc1, 4, 2) + "×0.8×" + basis::Fstr(w.fc1, 4, 1) + "×" + I(b1, 4) + "×" + I(w.hw0, 4) +
                           ")/" + g + "=" + F(Vlim / 1000.0f, 9, 1) + "kN";
    const std::string bv = F(w.bc0, 4, 2) + R"(\times)" + basis::Fstr(w.fc0, 4, 1) + R"(\times)" + I(in.IB, 4) + "+" +
                           F(w.bc1, 4, 2) + R"(\times0.8\times)" + basis::Fstr(w.fc1, 4, 1) + R"(\times)" + I(b1, 4) +
                           R"()\times)" + I(w.hw0, 5) + "/" + g + "=" + F(Vlim / 1000.0f, 9, 1) + R"(kN$\\[9pt])";
    rp.book({R"($\beta_{c1}=)", F(w.bc1, 4, 2), R"(,\ \alpha_{cs}=0.8,\ \alpha_c=0.7,\ \alpha_s=0.9$\\[9pt])"});
    if (wide) {
      rp.result(" [V]=0.2(βc0×Fc0×bw×hw0+βc1×αcs×Fc1×b1×hw0)/γRa");
      rp.result(" =0.2×(" + rv);
      rp.book(R"($[V]=0.2(\beta_{c0}f_{c0}b_w+\beta_{c1}\alpha_{cs}f_{c1}b_1)h_{w0}/\gamma_{Ra}$\\[9pt])");
      rp.book(R"($=0.2\times()" + bv);
    } else {
      rp.result(" [V]=0.15(βc0×Fc0×bw×hw0+βc1×αcs×Fc1×b1×hw0)/γRa");
      rp.result(" =0.15×(" + rv);
      rp.book(R"($[V]=0.15(\beta_{c0}f_{c0}b_w+\beta_{c1}\alpha_{cs}f_{c1}b_1)h_{w0}/\gamma_{Ra}$\\[9pt])");
      rp.book(R"($=0.15\times()" + bv);
    }
    rp.book(R"(受剪承载力计算$V_{Eu}=V_{Ew0}+V_{Ew1}$\\[9pt])");
    const float Vc0 = concrete({0.4f, 100.0f, w.ft0, in.IB, N0}, w, fAw, fA);
    const float Vc1 = concrete({0.28f, 100.0f, w.ft1, b1, N1}, w, fAw, fA);
    const float Vs0e = 0.8f * w.fy0 * w.Ash0 * fh / static_cast<float>(in.JS);
    const float Vs1e = in.JS1 > 0 ? 0.72f * w.fy1 * w.Ash1 * fh / static_cast<float>(in.JS1) : 0.0f;
    // The divisor as the compression lines show it: 0.85, or gamma_Ra of a
    // class A building.
    const std::string d = in.LABC == 1 ? g : std::string("0.85");
    const std::string n0 = F(1000.0f * std::fabs(N0), 12, 0) + frac + basis::Ffit(Aw, 9, 0) + "}{" + basis::Ffit(A, 9, 0) +
                           R"(})$\\[9pt])";
    const std::string n1 = F(1000.0f * std::fabs(N1), 12, 0) + frac + basis::Ffit(Aw, 9, 0) + "}{" + basis::Ffit(A, 9, 0) +
                           R"(})$\\[9pt])";
    const std::string bars0 = F(w.fy0, 4, 0) + frac + F(w.Ash0, 8, 1) + "}{" + I(in.JS, 4) + R"(}\times)" +
                              I(w.hw0, 5) + R"(]$\\[9pt])";
    const std::string bars1 = F(w.fy1, 4, 0) + frac + F(w.Ash1, 8, 1) + "}{" + I(in.JS1, 4) + R"(}\times)" +
                              I(w.hw0, 5) + R"(]$\\[9pt])";
    const std::string t0 = lam + R"(-0.5}(0.4\times)" + basis::Fstr(w.ft0, 4, 2) + R"(\times)" + I(in.IB, 4) + R"(\times)" +
                           I(w.hw0, 4);
    const std::string t1 = lam + R"(-0.5}(0.4\times0.7\times)" + basis::Fstr(w.ft1, 4, 2) + R"(\times)" + I(b1, 4) +
                           R"(\times)" + I(w.hw0, 4);
    float VEw0, VEw1;
    if (!tension) {
      VEw0 = (Vc0 + Vs0e) / w.gra;
      VEw1 = (Vc1 + Vs1e) / w.gra;
      rp.result(" Vew0=(1/γRa)[(0.4Ft0×bw×hw0+0.1N0×Aw/A)/(λ-0.5)+0.8Fyh0×Ash0×hw0/s]");
      rp.book(R"($V_{Ew0}=\frac{1}{\gamma_{Ra}}[\frac{1}{\lambda-0.5})"
              R"((0.4f_{t0}b_wh_{w0}+0.1N_0\frac{A_w}{A})+0.8f_{yh0}\frac{A_{sh}}{s}h_{w0}]$\\[9pt])");
      rp.book(R"(\indent$=\frac{1}{)" + d + R"(}[\frac{1}{)" + t0 + R"(+0.1\times)" + n0);
      rp.book(R"(\indent$+0.8\times)" + bars0);
      rp.book({R"(\indent$=\frac{1}{)", d, "}[", basis::Ffit(Vc0, 9, 1), "+", basis::Ffit(Vs0e, 9, 1), "]=", F(VEw0 / 1000.0f, 9, 2),
               R"(kN$\\[9pt])"});
      rp.result(" Vew1=(1/γRa)[(0.4αc×Ft1×b1×hw0+0.1N1×Aw/A)/(λ-0.5)+0.8αs×Fyh1×Ash1×hw0/s1]");
      rp.book(R"($V_{Ew1}=\frac{1}{\gamma_{Ra}}[\frac{1}{\lambda-0.5})"
              R"((0.4\alpha_cf_{t1}b_1h_{w0}+0.1N_1\frac{A_w}{A}))"
              R"(+0.8\alpha_sf_{yh1}\frac{A_{sh1}}{s_1}h_{w0}]$\\[9pt])");
      rp.book(R"(\indent$=\frac{1}{)" + d + R"(}[\frac{1}{)" + t1 + R"(+0.1\times)" + n1);
      rp.book(R"(\indent$+0.8\times0.9\times)" + bars1);
      rp.book({R"(\indent$=\frac{1}{)", d, "}[", basis::Ffit(Vc1, 9, 1), "+", basis::Ffit(Vs1e, 9, 1), "]=", F(VEw1 / 1000.0f, 9, 2),
               R"(kN$\\[9pt])"});
    } else {
      rp.result(" Vew0=(1/γRa)[(0.4Ft0×bw×hw0-0.1|N0|×Aw/A)/(λ-0.5)+0.8Fyh0×Ash0×hw0/s]");
      rp.book(R"($V_{Ew0}=\frac{1}{\gamma_{Ra}}[\frac{1}{\lambda-0.5})"
              R"((0.4f_{t0}b_wh_{w0}-0.1|N_0|\frac{A_w}{A})+0.8f_{yh0}\frac{A_{sh}}{s}h_{w0}]$\\[9pt])");
      rp.book(R"(\indent$=\frac{1}{)" + d + R"(}[\frac{1}{)" + t0 + R"(-0.1\times)" + n0);
      rp.book(R"(\indent$+0.8\times)" + bars0);
      if (Vc0 >= 0.0f) {
        VEw0 = (Vc0 + Vs0e) / w.gra;
        rp.book({R"(\indent$=\frac{1}{)", g, "}[", F(Vc0, 12, 0), "+", F(Vs0e, 12, 0), "]=",
                 F(VEw0 / 1000.0f, 9, 2), R"(kN$\\[9pt])"});
      } else {
        VEw0 = Vs0e / w.gra;
        // The clause in text, the formula after it in math again.
        rp.book({R"(\indent$=\frac{1}{)", g, "}[", F(Vc0, 12, 0), "+", F(Vs0e, 12, 0),
                 R"(]$\ 取\ $V_{Ew0}=\frac{1}{)", g, "}[", F(Vs0e, 12, 0), "]=", F(VEw0 / 1000.0f, 9, 2),
                 R"(kN$\\[9pt])"});
      }
      rp.result(" Vew1=(1/γRa)[(0.4αc×Ft1×b1×hw0-0.1|N1|×Aw/A)/(λ-0.5)+0.8αs×Fyh1×Ash1×hw0/s1]");
      rp.book(R"($V_{Ew1}=\frac{1}{\gamma_{Ra}}[\frac{1}{\lambda-0.5})"
              R"((0.4\alpha_cf_{t1}b_1h_{w0}-0.1|N_1|\frac{A_w}{A}))"
              R"(+0.8\alpha_sf_{yh1}\frac{A_{sh1}}{s_1}h_{w0}]$\\[9pt])");
      rp.book(R"(\indent$=\frac{1}{)" + g + R"(}[\frac{1}{)" + t1 + R"(-0.1\times)" + n1);
      rp.book(R"(\indent$+0.8\times0.9\times)" + bars1);
      if (Vc1 >= 0.0f) {
        VEw1 = (Vc1 + Vs1e) / w.gra;
        rp.book({R"(\indent$=\frac{1}{)", g, "}[", basis::Ffit(Vc1, 9, 1), "+", basis::Ffit(Vs1e, 9, 1), "]=", F(VEw1 / 1000.0f, 9, 2),
                 R"(kN$\\[9pt])"});
      } else {
        VEw1 = Vs1e / w.gra;
        rp.book({R"(\indent$=\frac{1}{)", g, "}[", basis::Ffit(Vc1, 9, 1), "+", basis::Ffit(Vs1e, 9, 1),
                 R"(]$\ 取\ $V_{Ew1}=\frac{1}{)", g, "}[", basis::Ffit(Vs1e, 9, 1), "]=", F(VEw1 / 1000.0f, 9, 2),
                 R"(kN$\\[9pt])"});
      }
    }
    Vu = VEw0 + VEw1;
    rp.book({R"($V_{Eu}=V_{Ew0}+V_{Ew1}=)", F(VEw0 / 1000.0f, 9, 2), "+", F(VEw1 / 1000.0f, 9, 2), "=",
             F(Vu / 1000.0f, 9, 2), R"(kN$\\[9pt])"});
  }

  // 15. Capacity and verdict.
  w.Vr = std::min(Vlim, Vu) / 1000.0f;
  const std::string vr = F(w.Vr, 9, 2), vj = F(w.Vj, 9, 2);
  rp.result({" 取[V]和Vu较小值, 得剪力墙受剪承载力=", vr, "kN"});
  // (the lesser unnamed, as the existing wall's line gives it: V_u is the
  // sum above, which [V] may stand below)
  rp.book({w.seismic ? R"(取$[V]$和$V_{Eu}$较小值,\ 加固后剪力墙受剪承载力=$)"
                     : R"(取$[V]$和$V_u$较小值,\ 加固后剪力墙受剪承载力=$)",
           vr, R"(kN$\\[9pt])"});
  if (w.Vr < w.Vj) {
    rp.book({R"(加固后剪力墙受剪承载力＜$V=)", vj, R"(kN$,\ 仍不满足要求！\\[9pt])"});
    rp.result({" 加固后剪力墙受剪承载力＜V=", vj, "kN，仍不满足要求！"});
    return line({"剪力墙受剪承载力=", vr, "kN＜V=", vj, "kN，加固后仍不满足要求！"});
  }
  rp.book({R"(加固后剪力墙受剪承载力≥$V=)", vj, R"(kN$,\ 满足要求！\\[9pt])"});
  rp.result({" 加固后剪力墙受剪承载力≥V=", vj, "kN，满足要求！"});
  return line({"剪力墙受剪承载力=", vr, "kN≥V=", vj, "kN，加固后满足要求！"});
}

}  // namespace

void WUGWVC(Report& rp, const std::string& NAME, ShearWallInput& in) {
  Wall w;
  w.seismic = in.KDZ >= 1;
  // 1. Materials, the book head and the wall.
  const float g0 = static_cast<float>(in.IC0), g1 = static_cast<float>(in.ICS);
  // A- and B-class buildings in seismic appraisal: the existing wall's
  // concrete at the older code's strengths (GB50023-2009) in every line, the
  // existing wall's, the section limits and the thickened wall's alike (no
  // beta_c in the older code); the new layer's at today's.
  const bool older = older_code_concrete(in.KDZ, in.LABC);
  w.fc0 = existing_fc(rp, g0, older);
  w.ft0 = existing_ft(rp, g0, older);
  w.bc0 = older ? 1.0f : beta_c(g0);
  w.fc1 = GETFC(rp, g1);
  w.ft1 = GETFT(rp, g1);
  w.bc1 = beta_c(g1);
  w.fy0 = GETFY(in.ISS);
  w.fy1 = GETFY(in.JSS);
  w.Ash0 = static_cast<float>(in.MZS) * FASGJ(rp, in.IDG);
  // Without a new layer there are no new bars.
  w.MZ1 = in.IBT > 0 ? in.MZ1 : 0;
  w.Ash1 = static_cast<float>(w.MZ1) * FASGJ(rp, in.IDG1);
  w.gra = gamma_ra_shear(in.LABC == 1);
  int year = 0, month = 0, day = 0;
  WinDate(year, month, day);
  book::TEXHEAD2(rp, year, month, day, 118, book::Standards::Strengthening, NAME,
                 "增厚加固剪力墙斜截面承载力计算");
  book::TEXFIGI(rp, 4, in.IB, in.IBT, in.IH, in.MZ1, in.IBB, in.IHB, in.IBF, in.IHF);

  // 2. Input.
  if (in.SCV < 1.0f) in.SCV = 1.0f;
  book_input(rp, in, w);

  // 3 - 10. The existing wall; 11 - 15 the thickened one when needed.
  std::string brief;
  if (!existing_wall(rp, in, w, brief)) {
    // The added layer against the least thickness of GB50367-2013 5.5.1,
    // which names beams, columns and slabs: a wall carrying axial force and
    // shear is held to a column's, and the line says so; the summary says
    // it as the result file does.
    const std::string thin = basis::lines::thin_layer(rp, "t", "t", in.IBT, basis::LayerOn::Wall);
    brief = thickened_wall(rp, in, w) + thin;
  }

  // 16. The summary, squeezed, and the end of the book.
  finish_calculation(rp, squeezed(brief));
}

}  // namespace qov::enlargement
