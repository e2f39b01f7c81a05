#include "methods/anchors/sanchor1.h"

#include <cmath>

#include "basis/kernel_lines.h"
#include "basis/output_limits.h"
#include "book/swritex.h"
#include "book/texfiganchor.h"
#include "methods/anchors/anchor_steel.h"
#include "methods/anchors/anchors.h"
#include "methods/anchors/calacn.h"
#include "toolkit/toolkit.h"

namespace qov::anchors {

void SANCHOR1(Report& rp, const Input1001& in) {
  const int h = in.h, e0 = in.e0, c1 = in.c1, c2 = in.c2, s1 = in.s1, s2 = in.s2;
  const int hef = in.hef, n = in.n;

  int year = 0, month = 0, day = 0;
  WinDate(year, month, day);
  rp.result({" 超出锚栓左、下边的尺寸", I(c1, 5), ",", I(c2, 5), "mm,右、上边大于1.5hef"});

  book::TEXHEAD2(rp, year, month, day, 1001, book::Standards::Strengthening, in.name,
                 "锚栓受拉承载力计算");
  const int R = far_edge(hef);
  book::TEXFIGANCHOR1(rp, n, c1, R, c2, R, s1, s2, hef);

  rp.book(R"(四、输入信息\\)");
  rp.book(R"(1、原构件信息\\)");
  rp.book(R"(\begin{tabbing})");
  rp.book({R"(\hspace{4em}\=\ 混凝土强度等级：\ C)", I(in.concrete, 2), R"(\\)"});
  rp.book({R"(\>构件厚度：  \ $h=)", I(h, 4), R"(mm$\\)"});
  rp.book(R"(\>锚栓(群)左、下、上、右各方向至构件边缘距离：\\)");
  // Edge distances of a metre and more (an anchor far from the edges) in full.
  rp.book({R"(\>\hspace{3.5em}c1=)", basis::Ifit(c1, 3), "mm, c2=", basis::Ifit(c2, 3),
           R"(mm,,上、右边距离大于$1.5h_{ef}$\\)"});
  if (n == 1) {
    rp.book(R"(\>单锚栓\\)");
    rp.result({" 单锚栓, 有效锚固深度hef=", I(hef, 4), "mm, As=", F(in.As, 6, 1), "mm^2"});
  } else if (n == 2) {
    rp.book({R"(\>双锚栓,\ $s_1=)", I(s1, 4), R"(mm$\\)"});
    rp.result({" 双锚栓, 有效锚固深度hef=", I(hef, 4), "mm, As=", F(in.As, 6, 1), "mm^2, s1=",
               I(s1, 4), "mm"});
  } else if (n == 4) {
    rp.book({R"(\>四锚栓,\ $s_1=)", I(s1, 4), R"(,\ s_2=)", I(s2, 4), R"(mm$\\)"});
    rp.result({" 四锚栓, 有效锚固深度hef=", I(hef, 4), "mm, As=", F(in.As, 6, 1), "mm^2, s1=",
               I(s1, 4), ", s2=", I(s2, 4), "mm"});
  }
  rp.book(R"(\end{tabbing})");
  rp.book(R"(2、锚栓信息\\)");
  rp.book(R"(\begin{tabbing})");
  rp.book({R"(\hspace{4em}\=\ 锚栓型号：\ )", A(in.size, 3), R"(\\)"});
  rp.book({R"(\>单锚栓截面积： \ $A_{s}=)", F(in.As, 8, 1), R"(mm^2$\\)"});
  rp.book({R"(\>有效锚固深度$h_{ef}=)", I(hef, 4), R"(mm$\\)"});
  rp.book(R"(\end{tabbing})");
  rp.book(R"(3、荷载和地震设防信息\\)");
  rp.book(R"(\begin{tabbing})");
  if (in.seismic == 5) {
    rp.book(R"(\hspace{4em}\=\ 非地震设防\\)");
    rp.result({" 非地震设防，构件厚度h=", I(h, 5), "mm"});
  } else {
    rp.book({R"(\hspace{4em}\=\ 地震设防烈度)", I(in.seismic, 1), R"(度，\\)"});
    rp.result({" 地震设防烈度", I(in.seismic, 1), "度，构件厚度h=", I(h, 5), "mm"});
  }
  rp.book({R"(\>拉力偏心距$e_0=)", I(e0, 7), R"(mm$\\)"});
  rp.book(R"(\end{tabbing})");
  rp.book(R"(五、计算系数\\)");

  float fud_t = 0.0f, fud_v = 0.0f;
  int kind = 1, d = 0, error = 0;
  if (!WRMDJ(rp, in.grade, fud_t, fud_v)) {
    // No design strength for this grade: no capacity either.
    rp.result(" WRMDJ锚栓性能等级有误！");
    rp.status(" WRMDJ锚栓性能等级有误！");
    error = 1;
  } else {
    WRMPP(rp, in.product, in.size, kind, d, error);
  }
  if (error != 0) {
    rp.book(R"(\end{document})");
    rp.close();
    return;
  }

  // Mechanical anchors: psi_a by the concrete; adhesive: psi_b by the diameter.
  float psi = 1.0f;
  if (kind == 1) {
    psi = in.concrete <= 30 ? 0.9f : 1.0f;
  } else {
    const char* text;
    if (d <= 16) psi = 0.9f, text = "0.9";
    else if (d == 18) psi = 0.875f, text = "0.875";
    else if (d == 20) psi = 0.85f, text = "0.85";
    else if (d == 22) psi = 0.825f, text = "0.825";
    else psi = 0.8f, text = "0.8";
    rp.book({R"(锚栓直径$d=)", I(d, 2), R"(mm,\ \psi_b=)", text, R"($\\[9pt])"});
    rp.result({" 锚栓直径d=", I(d, 2), "mm, ψb=", text});
  }

  const float scr = 3.0f * static_cast<float>(hef);
  const float A0 = scr * scr;
  rp.book(R"(六、计算\\)");
  rp.book(R"(1、基材混凝土受拉承载力验算\\[9pt])");
  rp.book({R"($A^0_{c,N}=s^2_{cr,N}=)", basis::Ffit(scr, 6, 1), "^2=", basis::Ffit(A0, 9, 1), R"(mm^2$\\[9pt])"});
  rp.result({" 混凝土C", I(in.concrete, 2), ", A0cN=ScrN^2=", basis::Ffit(scr, 6, 1), "^2=", basis::Ffit(A0, 9, 1),
             "mm^2"});

  float AcN = 0.0f;
  CALACN(rp, ConeGroup{.c1 = c1, .right = R, .c2 = c2, .upper = R, .s1 = s1, .s2 = s2,
                       .hef = hef, .n = n},
         AcN);

  // GB50367-2013 (16.3.3-2): eccentricity of the tension on the group.
  rp.book(R"(据GB50367-2013式(16.3.3-2)计算荷载偏心对群锚受拉承载力的影响系数$\psi_{e,N}$\\[9pt])");
  const float psi_e = 1.0f / (1.0f + 2.0f * static_cast<float>(e0) / scr);
  if (e0 == 0) {
    rp.book(R"($\psi_{e,N}=\frac{1}{1+(2e_N/s_{cr,N})}=1$\\[9pt])");
    rp.result(" ψeN=1/[1+(2eN/ScrN)]=1");
  } else {
    // s_cr,N = 3 hef of a metre and more (hef from 334 mm) in full.
    rp.book({R"($\psi_{e,N}=\frac{1}{1+(2e_N/s_{cr,N})}=\frac{1}{1+(2\times)", I(e0, 4), "/",
             basis::Ffit(scr, 5, 1), ")}=", F(psi_e, 6, 3), R"($\\[9pt])"});
    rp.result({" ψeN=1/[1+(2×", I(e0, 4), "/", basis::Ffit(scr, 5, 1), ")]=", F(psi_e, 6, 3)});
  }

  // GB50367-2013 (16.3.3-1), psi_s,h = 0.95. psi_N to three places, those
  // N^c_t takes it with (0.915 printed 0.91 moved N^c_t by 0.5 %).
  rp.book(R"(据GB50367-2013式(16.3.3-1)计算基材混凝土受拉承载力修正系数$\psi_N$\\[9pt])");
  const float psiN = 0.95f * psi_e * AcN / A0;
  rp.result({" ψN=ψsh×ψeN×AcN/A0cN=0.95×", F(psi_e, 5, 3), "×", basis::Ffit(AcN, 10, 1), "/",
             basis::Ffit(A0, 10, 1), "=", F(psiN, 5, 3)});
  rp.book({R"($\psi_N=\psi_{s,h}\psi_{e,N}A_{c,N}/A^0_{c,N}=0.95\times)", F(psi_e, 5, 3),
           R"(\times)", basis::Ffit(AcN, 10, 1), "/", basis::Ffit(A0, 10, 1), "=", F(psiN, 5, 3), R"($\\[9pt])"});

  // GB50367-2013 (16.3.2-1) mechanical, (16.3.2-2) adhesive.
  rp.result(" 基材混凝土受拉承载力设计值Nct");
  const float fcuk = static_cast<float>(in.concrete);
  const float hef15 = std::pow(static_cast<float>(hef), 1.5f);
  const float factor = kind == 1 ? 2.8f : 2.4f;
  const float Nct = factor * psi * psiN * std::sqrt(fcuk) * hef15;
  const char* const formula = kind == 1 ? "(16.3.2-1)" : "(16.3.2-2)";
  const char* const k_text = kind == 1 ? "2.8" : "2.4";
  const char* const psi_tex = kind == 1 ? R"(\psi_a)" : R"(\psi_b)";
  const char* const psi_txt = kind == 1 ? "ψa" : "ψb";
  // (psi_b to the places of its table: 0.875 and 0.825 three)
  rp.book({"据GB50367-2013式", formula, R"(计算基材混凝土受拉承载力设计值$N^c_t$\\[9pt])"});
  rp.book({R"($N^c_t=)", k_text, psi_tex, R"(\psi_N\sqrt{f_{cuk}}h^{1.5}_{ef}=)", k_text,
           R"(\times)", basis::Fstr(psi, 5, 2), R"(\times)", F(psiN, 5, 3), R"(\times\sqrt{)",
           F(fcuk, 4, 0), R"(}\times)", I(hef, 4), "^{1.5}=", F(Nct, 11, 0), R"(N$\\[9pt])"});
  rp.result({" Nct=", k_text, psi_txt, "×ψN√(Fcuk)×hef^(1.5)=", k_text, "×", basis::Fstr(psi, 5, 2), "×",
             F(psiN, 5, 3), "×√(", F(fcuk, 4, 0), ")×", I(hef, 4), "^(1.5)=", F(Nct, 11, 0), "N"});

  // GB50367-2013 (16.2.2): the anchor steel, psi_E,t for the intensity.
  rp.result(" 锚栓钢材受拉承载力Nat");
  rp.book(R"(2、锚栓钢材受拉承载力计算\\[9pt])");
  rp.book(R"(根据GB50367-2013式(16.2.2)\\[9pt])");
  const float psiE = in.seismic <= 6 ? 1.0f : in.seismic == 7 ? 0.85f : 0.75f;
  const float Nat = psiE * fud_t * static_cast<float>(n) * in.As;
  rp.book({R"($N^a_t=\psi_{E,t}f_{ud,t}nA_s=)", F(psiE, 4, 2), R"(\times)", F(fud_t, 4, 0),
           R"(\times)", I(n, 1), R"(\times)", F(in.As, 7, 1), "=", F(Nat, 9, 0), R"(N$\\[9pt])"});
  rp.result({" Nat=ψE×Fudt×n×As=", F(psiE, 4, 2), "×", F(fud_t, 4, 0), "×", I(n, 1), "×",
             F(in.As, 7, 1), "=", F(Nat, 11, 0), "N"});

  const float N = Nat < Nct ? Nat : Nct;
  rp.book({R"(3、最终结果取二者较小值,\ $N^c_t=)", F(N, 9, 0), R"(N$\\[9pt])"});
  rp.result({" 取二者较小值, Nct=", F(N, 9, 0), "N"});
  basis::lines::squeezed_status(rp, line({"混凝土和钢材破坏较小值Nct=", F(N / 1000.0f, 7, 2), "kN"}), 2);

  rp.book(R"(\end{document})");
  rp.close();
}

}  // namespace qov::anchors
