#include "methods/anchors/sanchorv.h"

#include <algorithm>
#include <cmath>

#include "basis/anchor_plate.h"
#include "basis/kernel_lines.h"
#include "basis/output_limits.h"
#include "book/swritex.h"
#include "book/texfiganchor.h"
#include "methods/anchors/anchor_steel.h"
#include "platform/fortran.h"
#include "toolkit/toolkit.h"

namespace qov::anchors {

using basis::Ffit;
using basis::Ifit;

float loaded_anchor_share(int n, int ev, int s2) {
  if (n < 2 || s2 <= 0) return 1.0f;
  // The pair on a rigid plate: the elastic share of appendix F.
  return basis::most_loaded_share(basis::group_ordinates(2, 1, s2), static_cast<float>(std::abs(ev)));
}

void CALACV(Report& rp, const int& c1, const int& c2, const int& s1, const int& s2,
            const int& h, const int& n, float& AcV, int c2_other) {
  (void)s1;
  rp.book(R"(混凝土破坏锥体的侧向实际投影面积值计算\\[9pt])");
  if (n < 1) return;
  const float fc1 = static_cast<float>(c1), fc2 = static_cast<float>(c2);
  const float fh = static_cast<float>(h), fs2 = static_cast<float>(s2);
  const float c15 = 1.5f * fc1, c30 = 3.0f * fc1;
  const float A0 = 4.5f * fc1 * fc1;
  const std::string C1 = Iw(c1, 4), C2 = Iw(c2, 4), H = Iw(h, 4), S2 = Iw(s2, 4);
  // The areas of an edge distance of metres in full.
  auto book_ac = [](float a) { return line({"=", Ffit(a, 10, 0), R"(mm^2$\\[9pt])"}); };
  auto result_ac = [](float a) { return line({"=", Ffit(a, 9, 1), "mm^2"}); };

  if (static_cast<float>(c2_other) < c15) {
    // Both side faces within 1.5 c1: each cuts its side of the projection
    // (GB50367-2013 16.3.10), the body as deep as the member allows.
    const float hv = std::min(fh, c15);
    const std::string C2o = Iw(c2_other, 4), HV = Fw(hv, 7, 1);
    rp.book(R"(锚栓两侧边距均小于$1.5c_1$,\ 投影面积被构件两侧边截断,\ 据GB50367-2013第16.3.10条为：\\[9pt])");
    if (n == 1) {
      AcV = (fc2 + static_cast<float>(c2_other)) * hv;
      rp.book({R"($A_{c,V}=(c_2+c^,_2)\min(h,1.5c_1)=()", C2, "+", C2o, R"()\times)", HV,
               book_ac(AcV)});
      rp.result({" AcV=(c2+c2')min(h,1.5c1)=(", C2, "+", C2o, ")×", HV, result_ac(AcV)});
    } else {
      const float span = std::min(fs2, c30);
      AcV = (fc2 + span + static_cast<float>(c2_other)) * hv;
      rp.book({R"($A_{c,V}=(c_2+\min(s_2,3c_1)+c^,_2)\min(h,1.5c_1)=()", C2, "+",
               F(span, 7, 1), "+", C2o, R"()\times)", HV, book_ac(AcV)});
      rp.result({" AcV=(c2+min(s2,3c1)+c2')min(h,1.5c1)=(", C2, "+", F(span, 7, 1), "+", C2o,
                 ")×", HV, result_ac(AcV)});
    }
    return;
  }

  if (n == 1) {
    if (fc2 >= c15 && fh >= c15) {
      AcV = A0;
      rp.book(R"(单锚栓$c_2\ge 1.5c_1$,\ 且$h\ge 1.5c_1$,\ 据GB50367-2013式(16.3.9)为：\\[9pt])");
      rp.book({R"($A_{c,V}=A^0_{c,V}=)", Ffit(AcV, 9, 1), R"(mm^2$\\[9pt])"});
      rp.result({" AcV=A0cV", result_ac(AcV)});
    } else if (fh >= c15) {
      AcV = c15 * (c15 + fc2);
      rp.book(R"(单锚栓$c_2<1.5c_1$,\ 且$h\ge 1.5c_1$,\ 据GB50367-2013式(16.3.10-1)为：\\[9pt])");
      rp.book({R"($A_{c,V}=1.5c_1(1.5c_1+c_2)=1.5\times)", C1, R"(\times(1.5\times)", C1, "+", C2,
               ")", book_ac(AcV)});
      rp.result({" AcV=1.5c1(1.5c1+c2)=1.5×", C1, "×(1.5×", C1, "+", C2, ")", result_ac(AcV)});
    } else if (fc2 >= c15) {
      AcV = fh * c30;
      rp.book(R"(单锚栓$c_2\ge 1.5c_1$,\ 且$h<1.5c_1$,\ 据GB50367-2013图16.3.10(b)为：\\[9pt])");
      rp.book({R"($A_{c,V}=h(3c_1)=)", H, R"(\times3\times)", C1, "=", Ffit(AcV, 9, 1),
               R"(mm^2$\\[9pt])"});
      rp.result({" AcV=h(3c1)=", H, "×3×", C1, result_ac(AcV)});
    } else {
      AcV = fh * (c15 + fc2);
      rp.book(R"(单锚栓$c_2<1.5c_1$,\ 且$h<1.5c_1$,\ 据GB50367-2013式(16.3.10-3)为：\\[9pt])");
      rp.book({R"($A_{c,V}=h(1.5c_1+c_2)=)", H, R"(\times(1.5\times)", C1, "+", C2, ")",
               book_ac(AcV)});
      rp.result({" AcV=h(1.5c1+c2)=", H, "×(1.5×", C1, "+", C2, ")", result_ac(AcV)});
    }
    return;
  }

  if (fs2 < c30) {
    if (fh < c15 && fc2 <= c15) {
      AcV = (c15 + fs2 + fc2) * fh;
      rp.book(R"(群锚栓$s_2<3.0c_1$,\ 且$c_2\le 1.5c_1$,\ 且$h<1.5c_1$,\ 据GB50367-2013式(16.3.10-3)为：\\[9pt])");
      rp.book({R"($A_{c,V}=(1.5c_1+s_2+c_2)h=(1.5\times)", C1, "+", S2, "+", C2, R"()\times)", H,
               book_ac(AcV)});
      rp.result({" AcV=(1.5c1+s2+c2)h=(1.5×", C1, "+", S2, "+", C2, ")×", H, result_ac(AcV)});
    } else if (fh < c15) {
      AcV = (c30 + fs2) * fh;
      rp.book(R"(群锚栓$s_2<3.0c_1$,\ 且$c_2>1.5c_1$,\ 且$h<1.5c_1$,\ 据GB50367-2013式(16.3.10-2)为：\\[9pt])");
      rp.book({R"($A_{c,V}=(3c_1+s_2)h=(3\times)", C1, "+", S2, R"()\times)", H, book_ac(AcV)});
      rp.result({" AcV=(3c1+s2)h=(3×", C1, "+", S2, ")×", H, result_ac(AcV)});
    } else if (fc2 < c15) {
      AcV = (c15 + fs2 + fc2) * c15;
      rp.book(R"(群锚栓$s_2<3.0c_1$,\ 且$c_2<1.5c_1$,\ 且$h\ge 1.5c_1$,\ 据GB50367-2013式(16.3.10-3b)为：\\[9pt])");
      rp.book({R"($A_{c,V}=(1.5c_1+s_2+c_2)1.5c_1=(1.5\times)", C1, "+", S2, "+", C2,
               R"()\times1.5\times)", C1, book_ac(AcV)});
      rp.result({" AcV=(1.5c1+s2+c2)1.5c1=(1.5×", C1, "+", S2, "+", C2, ")×1.5×", C1,
                 result_ac(AcV)});
    } else {
      AcV = (c30 + fs2) * c15;
      rp.book(R"(群锚栓$s_2<3.0c_1$,\ 且$c_2\ge 1.5c_1$,\ 且$h\ge 1.5c_1$,\ 据GB50367-2013式(16.3.10-2b)为：\\[9pt])");
      rp.book({R"($A_{c,V}=(3c_1+s_2)1.5c_1=(3\times)", C1, "+", S2, R"()\times1.5\times)", C1,
               book_ac(AcV)});
      rp.result({" AcV=(3c1+s2)1.5c1=(3×", C1, "+", S2, ")×1.5×", C1, result_ac(AcV)});
    }
    return;
  }

  const float fn = static_cast<float>(n);
  if (fc2 < c15) {
    // The cones of the two anchors stand apart: the first is cut by the side
    // edge c2, the second is whole; both as high as the member allows.
    const float hv = std::min(fh, c15);
    AcV = (fc2 + 4.5f * fc1) * hv;
    rp.book(R"(群锚栓$s_2\ge 3.0c_1$,\ 且$c_2<1.5c_1$,\ 据GB50367-2013式(16.3.10)精神为：\\[9pt])");
    rp.book({R"($A_{c,V}=(c_2+4.5c_1)\min(h,1.5c_1)=()", C2, R"(+4.5\times)", C1, R"()\times)",
             F(hv, 7, 1), book_ac(AcV)});
    rp.result({" AcV=(c2+4.5c1)min(h,1.5c1)=(", C2, "+4.5×", C1, ")×", F(hv, 7, 1),
               result_ac(AcV)});
  } else if (fh < c15) {
    AcV = fn * fh * c30;
    rp.book(R"(群锚栓$s_2\ge 3.0c_1$,\ 且$c_2\ge 1.5c_1$,\ 且$h<1.5c_1$,\ 据GB50367-2013图16.3.8但$h<1.5c_1$\\[9pt])");
    rp.book({R"($A_{c,V}=nh(3.0c_1)=)", I(n, 1), R"(\times)", H, R"(\times(3.0\times)", C1, ")",
             book_ac(AcV)});
    rp.result({" AcV=nh(3.0c1)=", I(n, 1), "×", H, "×(3.0×", C1, ")", result_ac(AcV)});
  } else {
    AcV = fn * A0;
    rp.book(R"(群锚栓$s_2\ge 3.0c_1$,\ 且$c_2\ge 1.5c_1$,\ 且$h\ge 1.5c_1$,\ 据GB50367-2013式(16.3.9)为：\\[9pt])");
    rp.book({R"($A_{c,V}=nA^0_{c,V}=)", I(n, 1), R"(\times)", Ffit(A0, 9, 1), "=",
             Ffit(AcV, 9, 1),
             R"(mm^2$\\[9pt])"});
    rp.result({" AcV=nA0cV=", I(n, 1), "×", Ffit(A0, 9, 1), result_ac(AcV)});
  }
}

void SANCHORV(Report& rp, const InputShear& in) {
  const bool lever = in.with_lever;
  const int h = in.h, ev = in.ev, left = in.left, upper = in.upper, c1 = in.c1;
  const int right = in.right, hef = in.hef, n = in.n;
  int s2 = in.s2;

  int year = 0, month = 0, day = 0;
  WinDate(year, month, day);
  rp.result({" 超出锚栓左、右、上、下边的尺寸", I(left, 5), ",", I(right, 5), ",", I(upper, 5), ",",
             I(c1, 5), " mm"});
  book::TEXHEAD2(rp, year, month, day, in.code, book::Standards::Strengthening, in.name,
                 lever ? "有杠杆臂锚栓受剪承载力计算" : "无杠杆臂锚栓受剪承载力计算");
  book::TEXFIGANCHORV(rp, n, left, upper, c1, right, in.s1, s2, h, hef, in.alpha);

  rp.book(R"(四、输入信息\\)");
  rp.book(R"(1、原构件信息\\)");
  rp.book(R"(\begin{tabbing})");
  rp.book({R"(\hspace{4em}\=\ 混凝土强度等级：  \ C)", I(in.concrete, 2), R"(\\)"});
  rp.book(R"(\end{tabbing})");
  rp.book(R"(2、加固信息\\)");
  rp.book(R"(\begin{tabbing})");
  rp.book({R"(\hspace{4em}\=\ 植筋品牌型号：\ )", A(in.size, 3), R"(\\)"});
  // Each edge by its side; c_1 the lower edge, c_2 the nearer side edge
  // (the smaller of left and right), as the formulas below take them.
  rp.book({R"(\>锚栓(群)左、右、上、下边的尺寸:\ 左)", Ifit(left, 1), R"(mm,\ 右)", Ifit(right, 1), R"(mm,\ 上)",
           Ifit(upper, 1), R"(mm,\ 下$c_1=)", Ifit(c1, 1), R"(mm$,\ 取左、右的较小值$c_2=)",
           Ifit(std::min(left, right), 1), R"(mm$,\ 较大值$c^,_2=)", Ifit(std::max(left, right), 1), R"(mm$\\)"});
  if (n == 1) {
    rp.book(R"(\>锚栓(群)形式：单锚栓,\ $n=1$\\)");
    rp.result({" 单锚栓, 有效锚固深度hef=", I(hef, 4), "mm, As=", basis::Ffactor(in.As, 6, 1), "mm^2"});
  } else if (n == 2) {
    rp.book(R"(\>锚栓(群)形式：双锚栓,\ $n=2$\\)");
    rp.book({R"(\>锚栓间距$s_2=)", I(s2, 4), R"(mm$\\)"});
    rp.result({" 双锚栓, 有效锚固深度hef=", I(hef, 4), "mm, As=", basis::Ffactor(in.As, 6, 1), "mm^2, s2=",
               I(s2, 4), "mm"});
  }
  rp.book({R"(\>有效锚固深度$h_{ef}=)", I(hef, 4), R"(mm$,\ 单锚栓截面积$A_s=)", basis::Ffactor(in.As, 6, 1),
           R"(mm^2$\\)"});
  if (lever) {
    rp.book(in.key == 1 ? R"(\>有杠杆臂锚栓：基材表面有无压紧螺栓：有\\)"
                        : R"(\>有杠杆臂锚栓：基材表面有无压紧螺栓：无\\)");
    rp.book({R"(\>基材表面至被固定件一半厚度的距离$L=)", I(in.lever, 5), R"(mm$\\)"});
  }
  rp.book(R"(\end{tabbing})");
  rp.book(R"(3、荷载和地震设防信息\\)");
  rp.book(R"(\begin{tabbing})");
  if (in.seismic == 5) {
    rp.book({R"(\hspace{4em}\=\ 非地震设防，构件厚度$h=)", I(h, 5), R"(mm,\ \psi_{u,v}=)",
             F(in.psi_uv, 3, 1), R"($\\)"});
    rp.result({" 非地震设防，构件厚度h=", I(h, 5), "mm, ψuv=", F(in.psi_uv, 3, 1)});
  } else {
    rp.book({R"(\hspace{4em}\=\ 地震设防烈度)", I(in.seismic, 1), R"(度，构件厚度$h=)", I(h, 5),
             R"(mm,\ \psi_{u,v}=)", F(in.psi_uv, 3, 1), R"($\\)"});
    rp.result({" 地震设防烈度", I(in.seismic, 1), "度，构件厚度h=", I(h, 5), "mm, ψuv=",
               F(in.psi_uv, 3, 1)});
  }
  rp.book({R"(\>剪力与垂直于构件自由边的轴线之间的夹角$\alpha_v=)", I(in.alpha, 5), R"($度\\)"});
  rp.book({R"(\>剪力偏心距$e_v=)", I(ev, 4), R"(mm$\\)"});
  if (lever) rp.book({R"(\>所有锚栓受到的总拉力N=)", F(in.tension, 8, 2), R"(kN\\)"});
  rp.book(R"(\end{tabbing})");
  rp.book(R"(五、计算系数\\)");

  float fud_t = 0.0f, fud_v = 0.0f;
  int kind = 1, d = 0, error = 0;
  const bool steel = WRMDJ(rp, in.grade, fud_t, fud_v);
  WRMPP(rp, in.product, in.size, kind, d, error);
  const float fc1 = static_cast<float>(c1);
  const float A0 = 4.5f * fc1 * fc1;
  rp.book({R"(锚栓直径$d_0=)", I(d, 2), R"(mm$\\[9pt])"});
  // The factors the formulas below take, under their names: the concrete's
  // cube strength and psi_E,v of the intensity (GB50367-2013 16.2.4).
  const float psiE = in.seismic <= 6 ? 1.0f : in.seismic == 7 ? 0.8f : 0.7f;
  rp.book({R"($f_{cuk}=)", I(in.concrete, 2), R"(N/mm^2$,\ $\psi_{E,v}=)", F(psiE, 4, 2), R"($\\[9pt])"});
  rp.result({" Fcuk=", I(in.concrete, 2), "MPa; ψE=", F(psiE, 4, 2), "; Fudv=", F(fud_v, 4, 0), "MPa; Fudt=",
             F(fud_t, 4, 0), "MPa; n=", I(n, 1)});
  rp.result({" c1=", Ifit(c1, 1), "mm; c2=", Ifit(std::min(left, right), 1), "mm; c2'=", Ifit(std::max(left, right), 1),
             "mm; ev=", I(ev, 4), "mm"});
  rp.book(R"(六、计算\\)");
  rp.book(R"(基材混凝土呈半锥体破坏的侧向投影面积基准值，据GB50367-2013式(16.3.8)为：\\[9pt])");
  // A0 of an edge distance of 1.5 m and more (an anchor far from the edge) in full.
  rp.book({R"($A^0_{c,V}=4.5c^2_1=4.5\times)", I(c1, 4), "^2=", Ffit(A0, 9, 1),
           R"(mm^2$\\[9pt])"});
  rp.result({" 混凝土C", I(in.concrete, 2), ", A0cV=4.5(c1)^2=4.5×", I(c1, 4), "^2=",
             Ffit(A0, 9, 1), "mm^2"});
  rp.result({" 锚栓直径d0=", I(d, 2), "mm"});

  const float fcuk = static_cast<float>(in.concrete);
  float Vc = 0.0f;
  if (error == 0) {
    const int c2 = std::min(left, right);
    float AcV = 0.0f;
    CALACV(rp, c1, c2, in.s1, s2, h, n, AcV, std::max(left, right));

    // GB50367-2013 (16.3.7-2): side edge c2.
    rp.book(R"(据GB50367-2013式(16.3.7-2)计算边距比$c_2/c_1$对受剪承载力的影响系数$\psi_{s,v}$\\[9pt])");
    // (the factor as calculated, before it is held to 1: a side edge far
    // beyond c1 gives ten and more, printed as wide as it needs)
    float psi_s = 0.7f + 0.2f * static_cast<float>(c2) / fc1;
    rp.book({R"($\psi_{s,v}=0.7+0.2c_2/c_1=0.7+0.2\times)", I(c2, 4), "/", I(c1, 4), "=",
             Ffit(psi_s, 5, 3), R"($\\[9pt])"});
    rp.result({" ψsv=0.7+0.2×c2/c1=0.7+0.2×", I(c2, 4), "/", I(c1, 4), "=", Ffit(psi_s, 5, 3)});
    if (psi_s > 1.0f) {
      psi_s = 1.0f;
      rp.book(R"(取$\psi_{s,v}=1$\\[9pt])");
      rp.result(" 取ψsv=1");
    }

    // GB50367-2013 (16.3.7-3): member thickness.
    rp.book(R"(据GB50367-2013式(16.3.7-3)计算边距厚度比$c_1/h$对受剪承载力的影响系数$\psi_{h,v}$\\[9pt])");
    float psi_h = std::cbrt(1.5f * fc1 / static_cast<float>(h));
    rp.book({R"($\psi_{h,v}=(1.5c_1/h)^{1/3}=(1.5\times)", I(c1, 4), "/", I(h, 4), ")^{1/3}=",
             Ffit(psi_h, 5, 3), R"($\\[9pt])"});
    rp.result({" ψhv=(1.5×c1/h)^(1/3)=(1.5×", I(c1, 4), "/", I(h, 4), ")^(1/3)=", Ffit(psi_h, 5, 3)});
    if (psi_h < 1.0f) {
      psi_h = 1.0f;
      rp.book(R"(取$\psi_{h,v}=1$\\[9pt])");
      rp.result(" 取ψhv=1");
    }

    // GB50367-2013 (16.3.7-4): direction of the shear.
    rp.book(R"(据GB50367-2013式(16.3.7-4)计算$\alpha,v$对受剪承载力的影响系数$\psi_{\alpha,v}$\\[9pt])");
    const int av = in.alpha;
    float psi_a;
    if (av < 56) {
      psi_a = 1.0f;
      rp.result(" ψav=1");
      rp.book(R"($\psi_{\alpha,v}=1.0$\\[9pt])");
    } else if (av <= 90) {
      const float rad = static_cast<float>(av) * 3.1416f / 180.0f;
      psi_a = 1.0f / (std::cos(rad) + 0.5f * std::sin(rad));
      rp.result({" ψav=1/(cos", I(av, 3), "度+0.5sin", I(av, 3), "度)=", F(psi_a, 5, 3)});
      rp.book({R"($\psi_{\alpha,v}=1/(cos)", I(av, 3), R"(^\circ+0.5sin)", I(av, 3), R"(^\circ)=)",
               F(psi_a, 5, 3), R"($\\[9pt])"});
    } else {
      psi_a = 2.0f;
      rp.result(" ψav=2");
      rp.book(R"($\psi_{\alpha,v}=2.0$\\[9pt])");
    }

    // GB50367-2013 (16.3.7-5): eccentricity of the shear on the group.
    rp.book(R"(据GB50367-2013式(16.3.7-5)计算对群锚受剪承载力的影响系数$\psi_{e,v}$\\[9pt])");
    float psi_e = 1.0f;
    if (ev == 0) {
      rp.book(R"($\psi_{e,v}=\frac{1}{1+2e_v/(3c_1)}=1$\\[9pt])");
      rp.result(" ψev=1/[1+2ev/(3c1)]=1");
    } else {
      psi_e = 1.0f / (1.0f + 2.0f * static_cast<float>(ev) / (3.0f * fc1));
      rp.book({R"($\psi_{e,v}=\frac{1}{1+2e_v/(3c_1)}=\frac{1}{1+(2\times)", I(ev, 4), R"(/(3\times)",
               I(c1, 4), "))}=", basis::Ffactor(psi_e, 6, 3), R"($\\[9pt])"});
      rp.result({" ψev=1/[1+(2×", I(ev, 4), "/(3×", I(c1, 4), "))]=", basis::Ffactor(psi_e, 6, 3)});
      if (psi_e > 1.0f) {
        psi_e = 1.0f;
        rp.book(R"(取$\psi_{e,v}=1$\\[9pt])");
        rp.result(" 取ψev=1");
      }
    }

    // GB50367-2013 (16.3.7-1).
    rp.book(R"(据GB50367-2013式(16.3.7-1)计算基材混凝土受剪承载力修正系数$\psi_{v}$\\[9pt])");
    const float psi_v = psi_s * psi_h * psi_a * psi_e * in.psi_uv * AcV / A0;
    rp.result(" ψv=ψsv×ψhv×ψav×ψev×ψuv×AcV/A0cV");
    // (each factor to the three places its own line prints it, psi_v to three:
    // to two, a psi_h,v of 1.004 printed 1.00 and psi_v printed 0.94 moved
    // psi_v and Vc by 0.5 %; psi_e,v and psi_v to four significant digits
    // where three places leave fewer, as Vc's line multiplies by them:
    // 0.04735 shown 0.047 left Vc 0.7 % off, a psi_e,v of 0.8767 shown 0.877
    // put psi_v 0.04 % off)
    const std::string psi_e_text = basis::Ffactor(psi_e, 5, 3);
    rp.result({" =", F(psi_s, 5, 3), "×", Ffit(psi_h, 5, 3), "×", F(psi_a, 5, 3), "×", psi_e_text,
               "×", F(in.psi_uv, 5, 2), "×", Ffit(AcV, 10, 1), "/", Ffit(A0, 10, 1), "=",
               basis::Ffactor(psi_v, 5, 3)});
    rp.book(R"($\psi_v=\psi_{s,v}\psi_{h,v}\psi_{\alpha,v}\psi_{e,v}\psi_{u,v}A_{c,V}/A^0_{c,V}$\\[9pt])");
    rp.book({R"(\indent$=)", F(psi_s, 5, 3), R"(\times)", Ffit(psi_h, 5, 3), R"(\times)",
             F(psi_a, 5, 3), R"(\times)", psi_e_text, R"(\times)", F(in.psi_uv, 5, 2),
             R"(\times)", Ffit(AcV, 10, 1), "/", Ffit(A0, 10, 1), "=", basis::Ffactor(psi_v, 5, 3),
             R"($\\[9pt])"});

    // GB50367-2013 (16.3.6): concrete edge breakout.
    Vc = 0.18f * psi_v;
    Vc *= std::sqrt(fcuk);
    Vc *= std::pow(fc1, 1.5f);
    Vc *= std::pow(static_cast<float>(d), 0.3f);
    Vc *= std::pow(static_cast<float>(hef), 0.2f);
    rp.result(" 基材混凝土的受剪承载力设计值Vc");
    rp.book(R"(基材混凝土的受剪承载力设计值，据GB50367-2013式(16.3.6)\\[9pt])");
    rp.book(R"($V^c=0.18\psi_v\sqrt{f_{cuk}}c^{1.5}_1d^{0.3}_0h^{0.2}_{ef}$\\[9pt])");
    rp.book({R"(\indent$=0.18\times)", basis::Ffactor(psi_v, 5, 3), R"(\times\sqrt{)", F(fcuk, 4, 0),
             R"(}\times)", I(c1, 4), R"(^{1.5}\times)", I(d, 2), R"(^{0.3}\times)", I(hef, 4),
             "^{0.2}=", F(Vc, 11, 0), R"(N$\\[9pt])"});
    rp.result(" Vc=0.18ψv√(Fcuk)×c1^(1.5)×d0^(0.3)×hef^(0.2)");
    rp.result({" =0.18×", basis::Ffactor(psi_v, 5, 3), "×√(", F(fcuk, 4, 0), ")×", I(c1, 4), "^(1.5)×", I(d, 4),
               "^(0.3)×", I(hef, 4), "^(0.2)=", F(Vc, 11, 0), "N"});
  }

  // GB50367-2013 (16.2.4): the anchor steel, psi_E,v for the intensity.
  const float fn = static_cast<float>(n);
  float Va = 0.0f;
  bool capacity = error == 0;
  if (!lever) {
    Va = psiE * fud_v * fn * in.As;
    // (As to the places Va's line needs: an area of 0.06 mm2 shown "0.1"
    // gave 18 N from the line's numbers where 11 N is worked out)
    const std::string As_text = basis::Fline(in.As, 6, 1, psiE * fud_v * fn, Va, 0);
    rp.book(R"(无杠杆臂锚栓受剪承载力设计值，据GB50367-2013式(16.2.4-1)\\[9pt])");
    rp.result(" 无杠杆臂锚栓受剪承载力设计值，据GB50367-2013式(16.2.4-1)");
    rp.book({R"($V^a=\psi_{E,v}f_{ud,v}nA_s=)", F(psiE, 4, 2), R"(\times)", F(fud_v, 4, 0),
             R"(\times)", I(n, 1), R"(\times)", As_text, "=", F(Va, 9, 0), R"(N$\\[9pt])"});
    rp.result({" Va=ψE×Fudv×n×As=", F(psiE, 4, 2), "×", F(fud_v, 4, 0), "×", I(n, 1), "×",
               As_text, "=", F(Va, 11, 0), "N"});
  } else {
    rp.result(" 有杠杆臂锚栓受剪承载力设计值，据GB50367-2013式(16.2.4-2)");
    rp.book(R"(有杠杆臂锚栓受剪承载力设计值，据GB50367-2013式(16.2.4-2)\\[9pt])");
    const float fd = static_cast<float>(d);
    const float We1 = 3.1416f * fd * fd * fd / 32.0f;
    const float sigma = 1000.0f * in.tension / (fn * in.As);
    rp.book({R"(锚栓截面抵抗矩$W_{e1}=\frac{\pi d^3_0}{32}=\frac{3.1416\times)", I(d, 3), "^3}{32}=",
             F(We1, 9, 3), R"(mm^3$\\[9pt])"});
    rp.book({R"(锚栓承受的轴向拉应力$\sigma=\frac{N}{nA_s}=\frac{)", F(1000.0f * in.tension, 9, 0),
             "}{", I(n, 2), R"(\times)", basis::Ffactor(in.As, 8, 1), "}=", basis::Ffit(sigma, 9, 1),
             R"(N/mm^2$\\[9pt])"});
    if (sigma >= fud_t) {
      rp.book(R"($\sigma\geq f_{ud,t}$锚栓承受的轴向拉应力过大，应增强锚栓！\\[9pt])");
      rp.result(" σ≥Fud,t，锚栓承受的轴向拉应力过大，应增强锚栓！");
      basis::lines::squeezed_status(rp, "锚栓拉应力σ≥Fud,t，应增强锚栓！", 2);
      capacity = false;
    } else {
      const float am = in.key == 1 ? 2.0f : 1.0f;
      const float l0 = in.key == 1 ? static_cast<float>(in.lever)
                                   : static_cast<float>(in.lever) + 0.5f * fd;
      Va = fn * (psiE * 1.2f * We1 * fud_t * (1.0f - sigma / fud_t)) * am / l0;
      rp.book(in.key == 1 ? R"(约束系数$a_m=2$,\ 锚栓在基材表面有压紧螺帽。\\[9pt])"
                          : R"(约束系数$a_m=1$,\ 锚栓在基材表面无压紧螺帽。\\[9pt])");
      // The lever's length: to the surface where a nut clamps the anchor,
      // else half the anchor's diameter below it.
      if (in.key == 1) {
        rp.book({R"($l_0=L=)", F(l0, 7, 1), R"(mm$\\[9pt])"});
        rp.result({" Am=2; L=", I(in.lever, 5), "mm; L0=L=", Ffit(l0, 7, 1), "mm"});
      } else {
        rp.book({R"($l_0=L+0.5d_0=)", I(in.lever, 5), R"(+0.5\times)", I(d, 2), "=", F(l0, 7, 1), R"(mm$\\[9pt])"});
        rp.result({" Am=1; L=", I(in.lever, 5), "mm; L0=L+0.5d0=", I(in.lever, 5), "+0.5×", I(d, 2), "=", Ffit(l0, 7, 1), "mm"});
      }
      rp.book(R"($V^a=1.2n\psi_{E,v}W_{e1}f_{ud,t}(1-\frac{\sigma}{f_{ud,t}})\frac{a_m}{l_0}$\\[9pt])");
      rp.book({R"($=1.2\times)", I(n, 2), R"(\times)", F(psiE, 4, 2), R"(\times)", F(We1, 9, 3),
               R"(\times)", F(fud_t, 4, 0), R"(\times(1-\frac{)", F(sigma, 6, 1), "}{",
               F(fud_t, 4, 0), R"(})\frac{)", F(am, 3, 0), "}{", F(l0, 7, 1), "}=", F(Va, 9, 0),
               R"(N$\\[9pt])"});
      rp.result({" We1=", F(We1, 9, 3), "mm^3; σ=", F(sigma, 6, 1), "N/mm^2"});
      rp.result({" Va=1.2×n×ψE×We1×Fudt×(1-σ/Fudt)Am/L0=1.2×", I(n, 1), "×", F(psiE, 4, 2), "×", F(We1, 9, 3), "×", F(fud_t, 4, 0),
                 "×(1-", F(sigma, 6, 1), "/", F(fud_t, 4, 0), ")×", F(am, 3, 0), "/", Ffit(l0, 7, 1),
                 "=", F(Va, 11, 0), "N"});
    }
  }

  // A shear off the centre of two anchors loads one of them more than V/2:
  // the group carries what that anchor's steel allows.
  const float share = loaded_anchor_share(n, ev, s2);
  if (capacity && n == 2 && share > 0.5f) {
    const float Va1 = Va / fn;
    Va = Va1 / share;
    rp.book({R"(剪力偏心$e_v=)", I(ev, 4), R"(mm$,\ 受力最大锚栓承受的剪力$V^h=(\frac{1}{2}+\frac{e_v}{s_2})V=(0.5+)",
             I(std::abs(ev), 4), "/", I(s2, 4), ")V=", F(share, 6, 3), R"(V$\\[9pt])"});
    // (the group's steel capacity with the eccentric shear: a name of its
    // own, V^a being the group's steel capacity above)
    rp.book({R"($V^a_e=\frac{V^a}{n(0.5+e_v/s_2)}=\frac{)", F(Va1 * fn, 9, 0), "}{", I(n, 1),
             R"(\times)", F(share, 6, 3), "}=", F(Va, 9, 0), R"(N$\\[9pt])"});
    rp.result({" 剪力偏心ev=", I(ev, 4), "mm, 受力最大锚栓Vh=(0.5+ev/s2)V=", F(share, 6, 3), "V"});
    rp.result({" Vae=Va/[n(0.5+ev/s2)]=", F(Va1 * fn, 9, 0), "/(", I(n, 1), "×", F(share, 6, 3),
               ")=", F(Va, 11, 0), "N"});
  }

  if (!steel) {
    // No design strength for this grade: no capacity either.
    rp.result(" WRMDJ锚栓性能等级有误！");
    rp.status(" WRMDJ锚栓性能等级有误！");
    capacity = false;
  }
  if (capacity) {
    const float V = Va < Vc ? Va : Vc;
    rp.book({R"(取混凝土破坏和钢材破坏二者较小值,\ $V=)", F(V, 9, 0), R"(N$\\[9pt])"});
    rp.result({" 取二者较小值, V=", F(V, 9, 0), "N"});
    basis::lines::squeezed_status(rp, line({"混凝土和钢材破坏较小值V=", F(V / 1000.0f, 7, 2), "kN"}), 2);
  }
  rp.book(R"(\end{document})");
  rp.close();
}

}  // namespace qov::anchors
