#include "methods/anchors/qovembsv.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "basis/kernel_lines.h"
#include "basis/output_limits.h"
#include "book/picture.h"
#include "book/swritex.h"
#include "toolkit/toolkit.h"

namespace qov::anchors {

using basis::Ffit;

void QOVEMBSV(Report& rp, const Input1006& in) {
  const int N = in.N, L = in.L, JY = in.JY, JX = in.JX;
  // A load below 0.01 (a negative one too) counts as none.
  const float Vx = in.Vx, Vy = in.Vy, T = in.T;

  int year = 0, month = 0, day = 0;
  WinDate(year, month, day);
  book::TEXHEAD2(rp, year, month, day, 1006, book::Standards::Strengthening, in.name,
                 "锚栓剪力作用值计算");
  TEXFIGEMBSV(rp, JY, JX, N, L, Vx, Vy, T);

  // Input.
  rp.book(R"(四、输入信息\\)");
  rp.book(R"(1、锚栓群信息\\)");
  rp.book({R"(\hspace{2em}锚栓排数N=)", I(N, 3), R"(,\ 锚栓列数L=)", I(L, 2), R"(\\)"});
  rp.book({R"(\hspace{2em}锚栓的排间距JY=)", I(JY, 4), R"(mm,\ 锚栓的列间距JX=)", I(JX, 4),
           R"(mm\\)"});
  if (in.near_edge != 0) rp.book(R"(\hspace{2em}构件下边缘边距$c<10h_{ef}$\\)");
  else rp.book(R"(\hspace{2em}构件下边缘边距$c\geq 10h_{ef}$\\)");
  rp.result({" 1、锚栓群信息:锚栓排数N=", I(N, 2), ",锚栓列数L=", I(L, 2), ",锚栓的排间距JY=",
             I(JY, 4), ",锚栓的列间距JX=", I(JX, 4), "mm"});
  rp.book(R"(2、荷载信息\\)");
  rp.book({R"(\hspace{2em}1、剪力设计值$V_x=)", F(Vx, 9, 2), R"(kN$\\)"});
  rp.book({R"(\hspace{2em}2、剪力设计值$V_y=)", F(Vy, 9, 2), R"(kN$\\)"});
  rp.book({R"(\hspace{2em}3、扭矩设计值$T=)", F(T, 9, 2), R"(kN\bullet m$\\)"});
  rp.result({" 2、荷载信息:剪力设计值Vx=", F(Vx, 9, 2), "kN, Vy=", F(Vy, 9, 2), "kN,扭矩设计值T=",
             F(T, 9, 2), "kN·m"});

  // Number of anchors.
  rp.book(R"(五、计算\\)");
  const int n = N * L;
  const float nf = static_cast<float>(n);
  rp.result({" 锚栓总数(排数×列数): n=", I(N, 2), "×", I(L, 2), "=", I(n, 2)});
  rp.book({R"(锚栓总数(排数×列数)：$n=)", I(N, 2), R"(\times)", I(L, 2), "=", I(n, 2), R"($\\[9pt])"});
  if (N < 1 || N > 5 || L < 2 || L > 5) {
    basis::lines::fault(rp, "锚栓列数超出本软件的计算范围！");
    rp.book(R"(\end{document})");
    rp.close();
    return;
  }

  // Positions from the centre of the group (mm): row 1 lowest, column L
  // rightmost; halves of the spacings are kept.
  const float hx = static_cast<float>((L - 1) * JX) / 2.0f;
  const float hy = static_cast<float>((N - 1) * JY) / 2.0f;
  float x[5][5] = {}, y[5][5] = {};
  for (int i = 0; i < N; ++i)
    for (int j = 0; j < L; ++j) {
      x[i][j] = static_cast<float>(j * JX) - hx;
      y[i][j] = static_cast<float>(i * JY) - hy;
    }

  // Shear of one anchor from Vx, against the x direction.
  float VVx = 0.0f;
  if (Vx >= 0.01f) {
    VVx = -Vx / nf;
    rp.result({" 每个锚栓承受的剪力VVsi,x=Vx/n=", F(Vx, 9, 2), "/", I(n, 2), "=", F(VVx, 9, 2),
               "kN(取负号)"});
    rp.book({R"(每个锚栓承受的剪力$V^V_{si,x}=V_x/n=)", F(Vx, 9, 2), "/", I(n, 2), "=",
             F(VVx, 9, 2), R"(kN$(取负号)\\[9pt])"});
  } else {
    // (no shear Vx: the share the combined shear substitutes is stated nought)
    rp.result({" 每个锚栓承受的剪力VVsi,x=", F(VVx, 9, 2), "kN"});
    rp.book({R"(每个锚栓承受的剪力$V^V_{si,x}=)", F(VVx, 9, 2), R"(kN$\\[9pt])"});
  }

  // Shear of one anchor from Vy. Near the lower edge (c < 10 hef, GB50367-2013
  // F.2.1: only part of the anchors take the shear) Vy, which points at that
  // edge, goes to the row next to it alone: the anchors whose concrete edge
  // breakout is the weakest (the safe reading), and the row of the lower
  // right corner anchor the combined shear of F.2.4 is worked for, so that
  // the anchor named, its ordinate y_i and its share of Vy are one anchor's.
  // (The upper row's corner under the opposite torque gives the same
  // combined shear by symmetry: the value bounds every anchor either way.)
  float VVy = 0.0f;
  if (Vy >= 0.01f) {
    if (in.near_edge != 0) {
      rp.result(" 构件下边缘边距c<10hef, 仅靠近下边缘的一排(含右下角)锚栓承受剪力Vy");
      VVy = Vy / static_cast<float>(L);
      rp.result({" VVsi,y=Vy/(列数)=", F(Vy, 9, 2), "/", I(L, 2), "=", F(VVy, 9, 2), "kN"});
      rp.book({R"(构件下边缘边距$c<10h_{ef}$,\ 仅靠近下边缘的一排(含右下角)锚栓承受剪力$V_y$,\ $V^V_{si,y}=V_y/$(列数)$=)",
               F(Vy, 9, 2), "/", I(L, 2), "=", F(VVy, 9, 2), R"(kN$\\[9pt])"});
    } else {
      VVy = Vy / nf;
      rp.result({" 每个锚栓承受的剪力VVsi,y=Vy/n=", F(Vy, 9, 2), "/", I(n, 2), "=",
                 F(VVy, 9, 2), "kN"});
      rp.book({R"(每个锚栓承受的剪力$V^V_{si,y}=V_y/n=)", F(Vy, 9, 2), "/", I(n, 2), "=",
               F(VVy, 9, 2), R"(kN$\\[9pt])"});
    }
  } else {
    rp.result({" 每个锚栓承受的剪力VVsi,y=", F(VVy, 9, 2), "kN"});
    rp.book({R"(每个锚栓承受的剪力$V^V_{si,y}=)", F(VVy, 9, 2), R"(kN$\\[9pt])"});
  }

  float Vg = 0.0f;
  if (T < 0.01f) {
    // GB50367-2013 (F.2.2).
    rp.result(" 根据GB50367-2013式(F.2.2),外边缘右下角部一个锚栓承受的组合剪力设计值");
    rp.book(R"(根据GB50367-2013式(F.2.2),外边缘右下角部一个锚栓承受的组合剪力设计值\\[5pt])");
    Vg = std::sqrt(VVy * VVy + VVx * VVx);
    // (the shears to the newton: to two places their squares' root can
    // move a hundredth from the value)
    rp.book({R"($V^g_{i,R}=\sqrt{(V^V_{si,x})^2+(V^V_{si,y})^2}=\sqrt{()", Ffit(VVx, 9, 3), ")^2+(",
             Ffit(VVy, 9, 3), ")^2}=", F(Vg, 9, 2), R"(kN$\\[9pt])"});
  } else {
    // Torsion shared by the anchors in proportion to their distance from the
    // centre.
    float sx2 = 0.0f, sy2 = 0.0f;
    for (int i = 0; i < N; ++i)
      for (int j = 0; j < L; ++j) {
        sx2 += x[i][j] * x[i][j];
        sy2 += y[i][j] * y[i][j];
      }
    rp.book(R"(外边缘右下角部一个锚栓承受由扭矩引起的剪力\\[5pt])");
    // Sums of squares of a group of metres across in full.
    const std::string Sx2 = Ffit(sx2, 9, 0), Sy2 = Ffit(sy2, 9, 0);
    rp.result({" Σxi^2=", Sx2, "mm^2, Σyi^2=", Sy2, "mm^2"});
    rp.book({R"($\Sigma x^2_i=)", Sx2, R"(mm^2,\ \Sigma y^2_i=)", Sy2, R"(mm^2$\\[9pt])"});
    // T in kN*m, the distances in mm: T x 10^3 (kN*mm) over the sums of
    // squares (mm2) gives kN, as the lines write it.
    // The corner anchor, row 1 and column L; a single row lies on y = 0
    // (0.0, not a negated zero).
    const float xc = hx;
    const float yc = 0.0f - hy;  // 10 m and more from the centre printed in full
    const float J = sx2 + sy2;
    // The corner anchor's coordinates, stated before the torsion's lines
    // substitute them.
    rp.result({" 右下角锚栓xi=", Ffit(xc, 7, 1), "mm, yi=", Ffit(yc, 7, 1), "mm"});
    rp.book({R"(右下角锚栓$x_i=)", Ffit(xc, 7, 1), R"(mm,\ y_i=)", Ffit(yc, 7, 1), R"(mm$\\[9pt])"});
    const float VTx = 1000.0f * T * yc / J;
    const float VTy = 1000.0f * T * xc / J;
    // A torque on anchors millimetres apart gives shears beyond their
    // records: beyond the method.
    const float Vt = std::sqrt((VVy + VTy) * (VVy + VTy) + (VVx + VTx) * (VVx + VTx));
    for (const auto& [what, v] : {std::pair{"扭矩引起的锚栓剪力VTx/kN", VTx},
                                  std::pair{"扭矩引起的锚栓剪力VTy/kN", VTy},
                                  std::pair{"右下角单锚栓组合剪力/kN", Vt}})
      if (!basis::prints(v, 9, 2)) {
        basis::lines::fault(rp, basis::beyond_output(what, v));
        rp.book(R"(\end{document})");
        rp.close();
        return;
      }
    rp.result({" VTsi,x=Tyi/(Σxi^2+Σyi^2)=", F(T, 9, 2), "×10^3×(", Ffit(yc, 7, 1), ")/(",
               Sx2, "+", Sy2, ")=", F(VTx, 9, 2), "kN"});
    rp.book({R"($V^T_{si,x}=\frac{Ty_i}{\Sigma x^2_i+\Sigma y^2_i}=\frac{)", F(T, 9, 2),
             R"(\times10^3\times()", Ffit(yc, 7, 1), ")}{", Sx2, "+", Sy2, "}=", F(VTx, 9, 2),
             R"(kN$\\[9pt])"});
    rp.result({" VTsi,y=Txi/(Σxi^2+Σyi^2)=", F(T, 9, 2), "×10^3×(", Ffit(xc, 7, 1), ")/(",
               Sx2, "+", Sy2, ")=", F(VTy, 9, 2), "kN"});
    rp.book({R"($V^T_{si,y}=\frac{Tx_i}{\Sigma x^2_i+\Sigma y^2_i}=\frac{)", F(T, 9, 2),
             R"(\times10^3\times()", Ffit(xc, 7, 1), ")}{", Sx2, "+", Sy2, "}=", F(VTy, 9, 2),
             R"(kN$\\[9pt])"});
    // GB50367-2013 (F.2.4).
    rp.result(" 根据GB50367-2013式(F.2.4),外边缘右下角部一个锚栓承受的组合剪力设计值");
    rp.book(R"(根据GB50367-2013式(F.2.4),外边缘右下角部一个锚栓承受的组合剪力设计值\\[5pt])");
    Vg = Vt;
    // (the shares under the names their lines above state them with)
    rp.book(R"($V^g_{i,R}=\sqrt{[V^V_{si,x}+V^T_{si,x}]^2+[V^V_{si,y}+V^T_{si,y}]^2}$\\[9pt])");
    // (the shears to the newton: to two places, -0.88 - 0.11 and 0.17 +
    // 0.96 give 1.50 for 1.49)
    rp.book({R"($=\sqrt{[()", Ffit(VVx, 9, 3), ")+(", Ffit(VTx, 9, 3), ")]^2+[(", Ffit(VVy, 9, 3), ")+(",
             Ffit(VTy, 9, 3), ")]^2}=", F(Vg, 9, 2), R"(kN$\\[9pt])"});
  }

  rp.result({" 右下角单锚栓组合剪力=", F(Vg, 9, 2), "kN"});
  basis::lines::squeezed_status(rp, line({"右下角锚栓组合剪力=", F(Vg, 9, 2), "kN"}), 2);
  rp.book(R"(\end{document})");
  rp.close();
}

void TEXFIGEMBSV(Report& rp, const int& JY, const int& JX, const int& N, const int& L,
                 const float& Vx, const float& Vy, const float& T) {
  // Scale: 80 / (o + 10), but 0.1 for a group 500 to 800 mm across.
  const int hy = N * JY, hx = L * JX;
  const int o = std::max(hx, hy);
  const float m = o >= 500 && o < 800 ? 0.1f : 80.0f / static_cast<float>(o + 10);
  const double Hs = static_cast<double>(m) * hy, Ws = static_cast<double>(m) * hx;
  const double ry = static_cast<double>(JY) * m, rx = static_cast<double>(JX) * m;
  const int C = book::itrunc(Ws / 2.0), E = book::itrunc(Hs / 2.0);

  book::begin_picture(rp);
  rp.book(R"(\thicklines)");
  rp.book(R"(\color{blue})");
  // The plate about the group, drawn at least LEAST_SIDE across each way
  // (one row of anchors, or rows very close, would give it no height); the
  // anchors keep their places about the centre.
  const int Cp = std::max(C, book::LEAST_SIDE / 2), Ep = std::max(E, book::LEAST_SIDE / 2);
  book::TEXRECTANGLE(rp, 50 - Cp, 50 - Ep, 50 + Cp, 50 + Ep);
  rp.book(R"(\color{black})");

  // The loads of at least 0.01: T, Vy, Vx.
  if (T >= 0.01f) {
    rp.book(R"(\put(50,50){\oval(20,20)[b]})");
    rp.book(R"(\put(40,45){\vector(0,1){6}})");
    rp.book(R"(\put(32,50){T})");
  }
  if (Vy >= 0.01f) {
    rp.book(R"(\put(50,67){\vector(0,-1){15}})");
    rp.book(R"(\put(55,65){Vy})");
  }
  if (Vx >= 0.01f) {
    rp.book(R"(\put(64,50){\vector(-1,0){12}})");
    rp.book(R"(\put(65,45){Vx})");
  }

  // The anchors, each a cross with a circle.
  const int x0 = book::itrunc(rx / 2.0) - C + 50, y0 = book::itrunc(ry / 2.0) - E + 50;
  const int dx = book::itrunc(rx), dy = book::itrunc(ry);
  rp.book(R"(\thinlines)");
  for (int i = 0; i < N; ++i)
    for (int j = 0; j < L; ++j) {
      const int x = x0 + j * dx, y = y0 + i * dy;
      rp.book({R"(\put()", I(x - 3, 4), ",", I(y, 4), R"(){\line(1,0){6}})"});
      rp.book({R"(\put()", I(x, 4), ",", I(y - 3, 4), R"(){\line(0,1){6}})"});
      rp.book({R"(\put()", I(x, 4), ",", I(y, 4), R"(){\circle{4}})"});
    }

  // Dimensions below and at the right.
  const int xl = x0 + (L - 1) * dx;
  rp.book({R"(\put()", I(x0 - 5, 4), ",", I(2, 4), R"(){\line(1,0){)", I((L - 1) * dx + 10, 3), "}}"});
  rp.book({R"(\put()", I(x0, 4), ",", I(-2, 4), R"(){\line(0,1){)", I(10, 3), "}}"});
  rp.book({R"(\put()", I(xl, 4), ",", I(-2, 4), R"(){\line(0,1){)", I(10, 3), "}}"});
  rp.book({R"(\put(41,-8){)", I((L - 1) * JX, 5), "}"});
  rp.book({R"(\put()", I(xl + 26, 4), ",", I(y0 - 5, 4), R"(){\line(0,1){)", I((N - 1) * dy + 10, 3), "}}"});
  rp.book({R"(\put()", I(xl + 21, 4), ",", I(y0, 4), R"(){\line(1,0){)", I(10, 3), "}}"});
  rp.book({R"(\put()", I(xl + 21, 4), ",", I(y0 + (N - 1) * dy, 4), R"(){\line(1,0){)", I(10, 3), "}}"});
  rp.book({R"(\put(95,50){)", I((N - 1) * JY, 5), "}"});
  book::end_picture(rp);
}

}  // namespace qov::anchors
