#include "methods/anchors/sanchor1.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "basis/anchor_plate.h"
#include "basis/kernel_lines.h"
#include "basis/output_limits.h"
#include "book/swritex.h"
#include "book/texfiganchor.h"
#include "methods/anchors/anchor_steel.h"
#include "methods/anchors/anchors.h"
#include "methods/anchors/calacn.h"
#include "toolkit/toolkit.h"

namespace qov::anchors {

namespace {

// The anchor steel of the group (GB50367-2013 16.2.2): psi_E,t f_ud,t A_s an
// anchor. A group under eccentric tension carries what its most loaded
// anchor's steel allows: the tension over a rigid plate shared elastically
// (appendix F, F.1.2), that anchor takes k_h N, so N^a_t = psi_E,t f_ud,t
// A_s / k_h (k_h = 1/n + e0 y_1/Σy_i^2 where every anchor stays in tension).
// Four anchors: e0 is one value with no direction, so it is taken along the
// smaller spacing, where it loads the anchor more (the safe side). Without an
// eccentricity (or with one anchor) every anchor takes N/n and the group n
// times an anchor's steel. Writes the lines, returns N^a_t (N).
struct SteelGroup {
  int n = 1, e0 = 0, s1 = 0, s2 = 0;
  float psiE = 1, fud_t = 0, As = 0;
};

float steel_capacity(Report& rp, const SteelGroup& g) {
  const std::string As = basis::Ffactor(g.As, 7, 1);
  if (g.e0 <= 0 || (g.n != 2 && g.n != 4)) {
    const float Nat = g.psiE * g.fud_t * static_cast<float>(g.n) * g.As;
    rp.book({R"($N^a_t=\psi_{E,t}f_{ud,t}nA_s=)", F(g.psiE, 4, 2), R"(\times)", F(g.fud_t, 4, 0),
             R"(\times)", I(g.n, 1), R"(\times)", As, "=", F(Nat, 9, 0), R"(N$\\[9pt])"});
    rp.result({" Nat=ψE×Fudt×n×As=", F(g.psiE, 4, 2), "×", F(g.fud_t, 4, 0), "×", I(g.n, 1), "×",
               As, "=", F(Nat, 11, 0), "N"});
    return Nat;
  }
  const float Nat1 = g.psiE * g.fud_t * g.As;
  const int s = g.n == 2 ? g.s1 : std::min(g.s1, g.s2);
  const std::vector<float> y = basis::group_ordinates(2, g.n / 2, s);
  const basis::PlateTension t = basis::plate_tension(y, 1.0f, static_cast<float>(g.e0));
  const float k = t.Nh;
  const float Nat = Nat1 / k;
  const std::string K = basis::Ffactor(k, 6, 4);
  // N^a_t1 to the places the quotient by k_h needs.
  const std::string A1 = basis::Fline(Nat1, 9, 0, 1.0f / k, Nat, 0);
  rp.book(R"(群锚受偏心拉力，锚栓钢材承载力由受力最大锚栓控制\\[9pt])");
  rp.book({R"(单锚栓$N^a_{t1}=\psi_{E,t}f_{ud,t}A_s=)", F(g.psiE, 4, 2), R"(\times)", F(g.fud_t, 4, 0),
           R"(\times)", As, "=", A1, R"(N$\\[9pt])"});
  rp.result({" 单锚栓Nat1=ψE×Fudt×As=", F(g.psiE, 4, 2), "×", F(g.fud_t, 4, 0), "×", As, "=", A1, "N"});
  if (g.n == 4) {
    rp.book({R"(拉力偏心方向未定，取较小间距方向(偏于安全)：$s=min\{s_1,s_2\}=)", I(s, 4),
             R"(mm$\\[9pt])"});
    rp.result({" 拉力偏心方向取较小间距方向(偏于安全): s=min{s1,s2}=", I(s, 4), "mm"});
  }
  // The ordinates and the test that picks the formula, with their numbers:
  // 1/n - e0 y_1/Σy_i^2 >= 0 every anchor in tension (F.1.2-1), else the
  // plate turns about the last anchor (F.1.2-2).
  const std::string Y1 = basis::Ffit(y.front(), 7, 1), S = basis::Ffactor(t.sum_y2, 9, 0);
  const std::string least = basis::Ffactor(t.least, 7, 4);
  rp.book({R"(锚板刚性，受力最大锚栓拉力$N_h=k_hN$(GB50367-2013附录F)，$y_1=)", Y1, R"(mm,\ \Sigma y^2_i=)", S,
           R"(mm^2$\\[9pt])"});
  rp.result({" 锚板刚性, 受力最大锚栓Nh=khN(GB50367-2013附录F), y1=", Y1, "mm, Σyi^2=", S, "mm^2"});
  rp.book({R"($\frac{1}{n}-\frac{e_0y_1}{\Sigma y^2_i}=\frac{1}{)", I(g.n, 1), R"(}-\frac{)", I(g.e0, 4),
           R"(\times)", Y1, "}{", S, "}=", least,
           t.all_in_tension ? R"(\geq0$，锚栓均受拉，据式(F.1.2-1)\\[9pt])"
                            : R"(<0$，锚板绕最外锚栓转动，据式(F.1.2-2)\\[9pt])"});
  rp.result({" 1/n-e0×y1/Σyi^2=1/", I(g.n, 1), "-", I(g.e0, 4), "×", Y1, "/", S, "=", least,
             t.all_in_tension ? "≥0, 锚栓均受拉, 据式(F.1.2-1)" : "<0, 锚板绕最外锚栓转动, 据式(F.1.2-2)"});
  if (t.all_in_tension) {
    rp.book({R"($k_h=\frac{1}{n}+\frac{e_0y_1}{\Sigma y^2_i}=\frac{1}{)", I(g.n, 1), R"(}+\frac{)",
             I(g.e0, 4), R"(\times)", Y1, "}{", S, "}=", K, R"($\\[9pt])"});
    rp.result({" kh=1/n+e0×y1/Σyi^2=1/", I(g.n, 1), "+", I(g.e0, 4), "×", Y1, "/", S, "=", K});
  } else {
    const std::string SL = basis::Ffactor(t.sum_y2_last, 9, 0), L = basis::Ffit(t.lever, 7, 1),
                      Y = basis::Ffit(t.y1_last, 7, 1);
    rp.book({R"($l=)", L, R"(mm,\ y^,_1=)", Y, R"(mm,\ \Sigma (y^,_i)^2=)", SL, R"(mm^2$\\[9pt])"});
    rp.book({R"($k_h=\frac{(e_0+l)y^,_1}{\Sigma (y^,_i)^2}=\frac{()", I(g.e0, 4), "+", L, R"()\times)", Y, "}{",
             SL, "}=", K, R"($\\[9pt])"});
    rp.result({" l=", L, "mm, y\"1=", Y, "mm, Σy\"i^2=", SL, "mm^2"});
    rp.result({" kh=(e0+l)y\"1/Σy\"i^2=(", I(g.e0, 4), "+", L, ")×", Y, "/", SL, "=", K});
  }
  rp.book({R"($N^a_t=\frac{N^a_{t1}}{k_h}=\frac{)", A1, "}{", K, "}=", F(Nat, 9, 0), R"(N$\\[9pt])"});
  rp.result({" Nat=Nat1/kh=", A1, "/", K, "=", F(Nat, 11, 0), "N"});
  return Nat;
}

}  // namespace

void SANCHOR1(Report& rp, const Input1001& in) {
  const int h = in.h, e0 = in.e0, c1 = in.c1, c2 = in.c2, s1 = in.s1, s2 = in.s2;
  const int hef = in.hef, n = in.n;
  // The anchor's area as entered, to four significant digits or the
  // decimals it has (0.03 mm2 is no "0.0"), in every line that states or
  // multiplies it.
  auto As_text = [&in](int w) { return basis::Ffactor(in.As, w, 1); };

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
  // (c_1, c_2 as the formulas name them; one comma between the edges)
  rp.book({R"(\>\hspace{3.5em}左边$c_1=)", basis::Ifit(c1, 3), R"(mm$,\ 下边$c_2=)", basis::Ifit(c2, 3),
           R"(mm$,\ 上、右边距离大于$1.5h_{ef}$\\)"});
  if (n == 1) {
    rp.book(R"(\>单锚栓\\)");
    rp.result({" 单锚栓, 有效锚固深度hef=", I(hef, 4), "mm, As=", As_text(6), "mm^2"});
  } else if (n == 2) {
    rp.book({R"(\>双锚栓,\ $s_1=)", I(s1, 4), R"(mm$\\)"});
    rp.result({" 双锚栓, 有效锚固深度hef=", I(hef, 4), "mm, As=", As_text(6), "mm^2, s1=",
               I(s1, 4), "mm"});
  } else if (n == 4) {
    rp.book({R"(\>四锚栓,\ $s_1=)", I(s1, 4), R"(,\ s_2=)", I(s2, 4), R"(mm$\\)"});
    rp.result({" 四锚栓, 有效锚固深度hef=", I(hef, 4), "mm, As=", As_text(6), "mm^2, s1=",
               I(s1, 4), ", s2=", I(s2, 4), "mm"});
  }
  rp.book(R"(\end{tabbing})");
  rp.book(R"(2、锚栓信息\\)");
  rp.book(R"(\begin{tabbing})");
  rp.book({R"(\hspace{4em}\=\ 锚栓型号：\ )", A(in.size, 3), R"(\\)"});
  rp.book({R"(\>单锚栓截面积： \ $A_{s}=)", As_text(8), R"(mm^2$\\)"});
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

  // The factors the formulas below take, stated under their names: the
  // concrete's cube strength f_cu,k, psi_s,h = 0.95 (GB50367-2013 16.3.3),
  // psi_a of a mechanical anchor (16.3.2), psi_E,t of the intensity
  // (16.2.2) and the count n of anchors.
  const float psiE = in.seismic <= 6 ? 1.0f : in.seismic == 7 ? 0.85f : 0.75f;
  if (kind == 1) {
    rp.book({R"($\psi_a=)", basis::Fstr(psi, 5, 2), R"($\\[9pt])"});
    rp.result({" ψa=", basis::Fstr(psi, 5, 2)});
  }
  rp.book({R"($f_{cuk}=)", I(in.concrete, 2), R"(N/mm^2$,\ $\psi_{s,h}=0.95$,\ $\psi_{E,t}=)", F(psiE, 4, 2),
           R"($,\ $n=)", I(n, 1), R"($\\[9pt])"});
  rp.result({" Fcuk=", I(in.concrete, 2), "MPa; ψsh=0.95; ψE=", F(psiE, 4, 2), "; Fudt=", F(fud_t, 4, 0),
             "MPa; n=", I(n, 1), "; c1=", basis::Ifit(c1, 3), "mm; c2=", basis::Ifit(c2, 3), "mm"});

  const float scr = 3.0f * static_cast<float>(hef);
  const float A0 = scr * scr;
  rp.book(R"(六、计算\\)");
  rp.book(R"(1、基材混凝土受拉承载力验算\\[9pt])");
  rp.result({" 混凝土C", I(in.concrete, 2), ", ScrN=3hef=3×", I(hef, 4), "=", basis::Ffit(scr, 6, 1), "mm"});
  rp.result({" A0cN=ScrN^2=", basis::Ffit(scr, 6, 1), "^2=", basis::Ffit(A0, 9, 1), "mm^2"});

  float AcN = 0.0f;
  CALACN(rp, ConeGroup{.c1 = c1, .right = R, .c2 = c2, .upper = R, .s1 = s1, .s2 = s2,
                       .hef = hef, .n = n},
         AcN);

  // GB50367-2013 (16.3.3-2): eccentricity of the tension on the group.
  rp.book(R"(据GB50367-2013式(16.3.3-2)计算荷载偏心对群锚受拉承载力的影响系数$\psi_{e,N}$\\[9pt])");
  const float psi_e = 1.0f / (1.0f + 2.0f * static_cast<float>(e0) / scr);
  // (to four significant digits: a large e0 leaves psi_e,N 0.1106, which
  // three places print 0.4 % off)
  const std::string psi_e_text = basis::Ffactor(psi_e, 6, 3);
  if (e0 == 0) {
    rp.book(R"($\psi_{e,N}=\frac{1}{1+(2e_N/s_{cr,N})}=1$\\[9pt])");
    rp.result(" ψeN=1/[1+(2eN/ScrN)]=1");
  } else {
    // s_cr,N = 3 hef of a metre and more (hef from 334 mm) in full. The
    // eccentricity of the tension on the group, e_N, is the e_0 entered.
    rp.book({R"($e_N=e_0=)", I(e0, 4), R"(mm$\\[9pt])"});
    rp.book({R"($\psi_{e,N}=\frac{1}{1+(2e_N/s_{cr,N})}=\frac{1}{1+(2\times)", I(e0, 4), "/",
             basis::Ffit(scr, 5, 1), ")}=", psi_e_text, R"($\\[9pt])"});
    rp.result({" ψeN=1/[1+(2×", I(e0, 4), "/", basis::Ffit(scr, 5, 1), ")]=", psi_e_text});
  }

  // GB50367-2013 (16.3.3-1), psi_s,h = 0.95. psi_N to four significant
  // digits, those N^c_t takes it with (0.915 printed 0.91 moved N^c_t by
  // 0.5 %; a small area ratio leaves 0.04536, which 0.045 prints 0.8 % off).
  rp.book(R"(据GB50367-2013式(16.3.3-1)计算基材混凝土受拉承载力修正系数$\psi_N$\\[9pt])");
  const float psiN = 0.95f * psi_e * AcN / A0;
  const std::string psiN_text = basis::Ffactor(psiN, 5, 3);
  rp.result({" ψN=ψsh×ψeN×AcN/A0cN=0.95×", basis::Ffactor(psi_e, 5, 3), "×", basis::Ffit(AcN, 10, 1), "/",
             basis::Ffit(A0, 10, 1), "=", psiN_text});
  rp.book({R"($\psi_N=\psi_{s,h}\psi_{e,N}A_{c,N}/A^0_{c,N}=0.95\times)", basis::Ffactor(psi_e, 5, 3),
           R"(\times)", basis::Ffit(AcN, 10, 1), "/", basis::Ffit(A0, 10, 1), "=", psiN_text, R"($\\[9pt])"});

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
           R"(\times)", basis::Fstr(psi, 5, 2), R"(\times)", psiN_text, R"(\times\sqrt{)",
           F(fcuk, 4, 0), R"(}\times)", I(hef, 4), "^{1.5}=", F(Nct, 11, 0), R"(N$\\[9pt])"});
  rp.result({" Nct=", k_text, psi_txt, "×ψN√(Fcuk)×hef^(1.5)=", k_text, "×", basis::Fstr(psi, 5, 2), "×",
             psiN_text, "×√(", F(fcuk, 4, 0), ")×", I(hef, 4), "^(1.5)=", F(Nct, 11, 0), "N"});

  // GB50367-2013 (16.2.2): the anchor steel, psi_E,t for the intensity.
  rp.result(" 锚栓钢材受拉承载力Nat");
  rp.book(R"(2、锚栓钢材受拉承载力计算\\[9pt])");
  rp.book(R"(根据GB50367-2013式(16.2.2)\\[9pt])");
  const float Nat = steel_capacity(rp, SteelGroup{.n = n, .e0 = e0, .s1 = s1, .s2 = s2, .psiE = psiE,
                                                  .fud_t = fud_t, .As = in.As});

  const float N = Nat < Nct ? Nat : Nct;
  // The group's capacity, the smaller of the two, under a name of its own
  // (N^c_t is the concrete's above).
  rp.book({R"(3、最终结果取二者较小值,\ $N_t=min\{N^c_t,N^a_t\}=)", F(N, 9, 0), R"(N$\\[9pt])"});
  rp.result({" 取二者较小值, Nt=min{Nct,Nat}=", F(N, 9, 0), "N"});
  basis::lines::squeezed_status(rp, line({"混凝土和钢材破坏较小值Nt=", F(N / 1000.0f, 7, 2), "kN"}), 2);

  rp.book(R"(\end{document})");
  rp.close();
}

}  // namespace qov::anchors
