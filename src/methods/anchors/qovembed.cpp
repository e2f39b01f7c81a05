#include "methods/anchors/qovembed.h"

#include <algorithm>
#include <cstdio>

#include "basis/kernel_lines.h"
#include "basis/materials.h"
#include "basis/output_limits.h"
#include "book/swritex.h"
#include "book/texfigembed.h"
#include "toolkit/toolkit.h"

namespace qov::anchors {

namespace {

std::string two_decimals(float v) {
  char text[16];
  std::snprintf(text, sizeof text, "%.2f", static_cast<double>(v));
  return text;
}

// One concrete grade of the bond-strength table (GB50367-2013 15.2.4): fbd
// for s1 >= 7d and s2 >= 3.5d, for s1 >= 6d and s2 >= 3d, and for s1 >= 5d
// and s2 >= 2.5d, as numbers and as the table writes them (grades below C30
// have the last tier only). The grades between the table's own columns (C30,
// C40, C60) are interpolated along each tier, C45 of the 6d tier too:
// 4.5 + (5.0 - 4.5)/4 = 4.625, below C50's 4.75 as the bond rises with the
// concrete.
struct BondRow {
  int grade;
  float value[3];
  const char* text[3];
};

const BondRow kBond[] = {
    {20, {0, 0, 2.30f}, {"", "", "2.30"}},
    {21, {0, 0, 2.38f}, {"", "", "2.38"}},
    {22, {0, 0, 2.46f}, {"", "", "2.46"}},
    {23, {0, 0, 2.54f}, {"", "", "2.54"}},
    {24, {0, 0, 2.62f}, {"", "", "2.62"}},
    {25, {0, 0, 2.70f}, {"", "", "2.7"}},
    {30, {4.5f, 4.0f, 3.7f}, {"4.5", "4.0", "3.7"}},
    {35, {4.75f, 4.25f, 3.85f}, {"4.75", "4.25", "3.85"}},
    {40, {5.0f, 4.5f, 4.0f}, {"5.0", "4.5", "4.0"}},
    {45, {5.125f, 4.625f, 4.125f}, {"5.125", "4.625", "4.125"}},
    {50, {5.25f, 4.75f, 4.25f}, {"5.25", "4.75", "4.25"}},
    {55, {5.375f, 4.875f, 4.375f}, {"5.375", "4.875", "4.375"}},
    {60, {5.5f, 5.0f, 4.5f}, {"5.5", "5.0", "4.5"}},
};

// The row of a grade: the highest row not above it (C60 to C80 share one),
// C20 below.
const BondRow& bond_row(int concrete) {
  const BondRow* row = &kBond[0];
  for (const BondRow& r : kBond)
    if (r.grade <= concrete) row = &r;
  return *row;
}

}  // namespace

FactorLines psi_ae(int concrete, int intensity, int site) {
  if (concrete > 30)
    return {1.0f, R"(\hspace{2em}混凝土强度等级高于C30,\ $\psi_{ae}=1.0$\\)",
            " 混凝土强度等级高于C30, ψae=1.0"};
  if (intensity == 3)
    return {1.25f, R"(\hspace{2em}混凝土强度等级不高于C30,\ 8度区,\ $\psi_{ae}=1.25$\\)",
            " 混凝土强度等级不高于C30, 8度区, ψae=1.25"};
  if (intensity == 2 && site == 2)
    return {1.25f,
            R"(\hspace{2em}混凝土强度等级不高于C30,\ 7度区三、四类场地,\ $\psi_{ae}=1.25$\\)",
            " 混凝土强度等级不高于C30, 7度区三、四类场地, ψae=1.25"};
  if (intensity == 2)
    return {1.1f,
            R"(\hspace{2em}混凝土强度等级不高于C30,\ 7度区一、二类场地,\ $\psi_{ae}=1.1$\\)",
            " 混凝土强度等级不高于C30, 7度区一、二类场地, ψae=1.1"};
  return {1.10f, R"(\hspace{2em}混凝土强度等级不高于C30,\ 6度区,\ $\psi_{ae}=1.10$\\)",
          " 混凝土强度等级不高于C30, 6度区, ψae=1.10"};
}

FactorLines alpha_spt(int d, int c, int stirrup) {
  if (d <= 20)
    return {1.0f, R"(\hspace{2em}保护层c≥25mm,\ 植筋直径≤20mm,\ $\alpha_{spt}=1.00$\\)",
            " 保护层c≥25mm, 植筋直径≤20mm, αspt=1.00"};
  // Columns: c = 25 with stirrups 6 and 8 or more, c = 30 the same, c = 35,
  // c = 40 and more.
  static const float kValue[4][6] = {{1.04f, 1.02f, 1.02f, 1.00f, 1.00f, 1.00f},
                                     {1.10f, 1.05f, 1.05f, 1.00f, 1.00f, 1.00f},
                                     {1.17f, 1.10f, 1.10f, 1.05f, 1.05f, 1.02f},
                                     {1.25f, 1.15f, 1.15f, 1.10f, 1.10f, 1.05f}};
  const int row = d <= 22 ? 0 : d <= 25 ? 1 : d <= 28 ? 2 : 3;
  const bool thin = stirrup < 8;
  const int col = c < 30 ? (thin ? 0 : 1) : c < 35 ? (thin ? 2 : 3) : c < 40 ? 4 : 5;
  const char* cover;
  if (col <= 1) cover = "=25mm";
  else if (col <= 3) cover = "=30mm";
  else if (row <= 1) cover = "≥35mm";
  else cover = col == 4 ? "=35mm" : "≥40mm";
  const char* const stirrups = col >= 4 ? "≥6mm" : thin ? "=6mm" : "≥8mm";
  const float v = kValue[row][col];
  const std::string value = two_decimals(v), dia = std::to_string(d);
  return {v,
          line({R"(\hspace{2em}保护层c)", cover, R"(,\ 植筋直径=)", dia, R"(mm,\ 箍筋直径)",
                stirrups, R"(,\ $\alpha_{spt}=)", value, R"($\\)"}),
          line({" 保护层c", cover, ", 植筋直径=", dia, "mm, 箍筋直径", stirrups, ", αspt=", value})};
}

FactorLines bond_strength(int concrete, int d, int s1, int s2) {
  const BondRow& row = bond_row(concrete);
  const float fd = static_cast<float>(d), s2f = static_cast<float>(s2);
  int tier = 2;  // s1 >= 5d and s2 >= 2.5d
  if (row.grade >= 30) {
    if (s1 >= 7 * d && s2f >= 3.5f * fd) tier = 0;
    else if (s1 >= 6 * d && s2f >= 3.0f * fd) tier = 1;
  }
  static const char* const kS1[3] = {"7", "6", "5"};
  static const char* const kS2[3] = {"3.5", "3", "2.5"};
  const std::string grade = line({I(concrete >= 60 ? concrete : row.grade, 2)});
  const std::string text = row.text[tier];
  FactorLines out{row.value[tier],
                  line({R"(\hspace{2em}C)", grade, R"(混凝土,\ $s_1\geq )", kS1[tier],
                        R"(d$且,\ $s_2\geq )", kS2[tier], R"(d,\ f_{bd}=)", text,
                        R"(N/mm^2$\\)"}),
                  line({" C", grade, "混凝土, s1≥", kS1[tier], "d且, s2≥", kS2[tier], "d, Fbd=",
                        text, "N/mm^2"})};
  // The table's own result line of C25 (plain text, as every result line).
  if (row.grade == 25) out.result = " C25混凝土, s1≥5d, s2≥2.5d, Fbd=2.70N/mm^2";
  return out;
}

void QOVEMBED(Report& rp, const BarInput& in) {
  const int d = in.d;
  // 1. Date and the strength of the bars.
  int year = 0, month = 0, day = 0;
  WinDate(year, month, day);
  const float fy = basis::GETFY(in.grade);

  // 2. Book head and the figure.
  book::TEXHEAD2(rp, year, month, day, 1007, book::Standards::Strengthening, in.name,
                 "植筋受拉承载力与锚固长度计算");
  book::TEXFIGEMBED(rp, in.c, in.s1, in.s2);

  // 3. The input.
  const float As = 0.7854f * static_cast<float>(d) * static_cast<float>(d);
  rp.book(R"(四、输入信息\\)");
  rp.book(R"(1、原构件信息\\)");
  rp.book(R"(\begin{tabbing})");
  rp.book({R"(\hspace{4em}\=\ 纵向钢筋保护层厚度：\ $c=)", I(in.c, 3), R"(mm$\\)"});
  rp.book({R"(\>混凝土强度等级：  \ C)", I(in.concrete, 2), R"(\\)"});
  rp.book({R"(\>原箍筋直径：\ )", I(in.stirrup, 2), R"(mm\\)"});
  rp.book(R"(\end{tabbing})");
  rp.book(R"(2、加固信息\\)");
  rp.book(R"(\begin{tabbing})");
  rp.book({R"(\hspace{4em}\=\ 植筋直径：\ $d=)", I(d, 2), R"(mm$\\)"});
  rp.book({R"(\>植筋截面积$A_s=)", F(As, 7, 1), R"(mm^2$\\)"});
  rp.book({R"(\>植筋间距$s_1=)", I(in.s1, 4), R"(mm$\\)"});
  rp.book({R"(\>植筋边距$s_2=)", I(in.s2, 4), R"(mm$\\)"});
  rp.book(in.key == 1 ? R"(\>采用快固型胶粘剂\\)" : R"(\>未采用快固型胶粘剂\\)");
  rp.book(R"(\end{tabbing})");
  rp.book(R"(3、荷载和地震设防信息\\)");
  rp.book(R"(\begin{tabbing})");
  if (in.intensity == 2) rp.book(R"(\hspace{4em}\=\ 设防烈度：7度\\)");
  else if (in.intensity == 3) rp.book(R"(\hspace{4em}\=\ 设防烈度：8度\\)");
  else rp.book(R"(\hspace{4em}\=\ 设防烈度：6度或低于6度\\)");
  if (in.site == 1) rp.book(R"(\>场地类别：1或2类\\)");
  if (in.site == 2) rp.book(R"(\>场地类别：3或4类\\)");
  rp.book(R"(\end{tabbing})");

  // 4. Coefficients.
  rp.book(R"(五、计算系数\\)");
  rp.book({R"(\hspace{2em}1、植筋抗拉强度设计值$f_y=)", F(fy, 4, 0), R"(N/mm^2$\\)"});
  rp.book({R"(\hspace{2em}2、结构构件受力状态对承载力影响系数$\psi_{br}=)", basis::Ffactor(in.psi_br, 4, 2),
           R"($\\)"});
  rp.book({R"(\hspace{3.5em}混凝土孔壁潮湿影响系数$\psi_w=)", basis::Ffactor(in.psi_w, 4, 2), R"($\\)"});
  rp.book({R"(\hspace{3.5em}使用环境的温度影响系数$\psi_{T}=)", basis::Ffactor(in.psi_T, 4, 2), R"($\\)"});
  // The same data under the result file's names, before its formulas.
  rp.result({" d=", I(d, 2), "mm; As=", F(As, 7, 1), "mm^2; Fy=", F(fy, 4, 0), "MPa; ψbr=", basis::Ffactor(in.psi_br, 4, 2),
             "; ψw=", basis::Ffactor(in.psi_w, 4, 2), "; ψT=", basis::Ffactor(in.psi_T, 4, 2)});

  // 5. psi_N, psi_ae, alpha_spt and fbd.
  rp.book(R"(六、计算\\)");
  // The factors and their product printed to four significant digits where
  // two places do not hold them (Ffactor): psi_N = 1.10 x 0.33 = 0.363
  // shown "0.36" left l_d's line 2 mm off its value.
  const float psiN = in.psi_br * in.psi_w * in.psi_T;
  // Factors of GB50367-2013 15.2.3 lie near 1: a product of 10 or more is
  // beyond the method (and beyond the F4.2 that prints it).
  if (!basis::prints(psiN, 4, 2)) {
    basis::lines::fault(rp, basis::beyond_output("修正系数ψN", psiN));
    rp.book(R"(\end{document})");
    rp.close();
    return;
  }
  rp.book(R"(确定考虑各种因素对植筋受拉承载力需加大锚固深度的修正系数\\)");
  rp.book({R"(\hspace{2em}修正系数$\psi_N=\psi_{br}\psi_w\psi_T=)", basis::Ffactor(in.psi_br, 4, 2), R"(\times)",
           basis::Ffactor(in.psi_w, 4, 2), R"(\times)", basis::Ffactor(in.psi_T, 4, 2), "=", basis::Ffactor(psiN, 4, 2), R"($\\)"});
  rp.result({" ψN=ψbr×ψw×ψT=", basis::Ffactor(in.psi_br, 4, 2), "×", basis::Ffactor(in.psi_w, 4, 2), "×",
             basis::Ffactor(in.psi_T, 4, 2), "=", basis::Ffactor(psiN, 4, 2)});

  const FactorLines ae = psi_ae(in.concrete, in.intensity, in.site);
  rp.book(R"(确定考虑植筋位移延性要求的修正系数\\)");
  rp.book(ae.book);
  rp.result(ae.result);

  const FactorLines spt = alpha_spt(d, in.c, in.stirrup);
  rp.book(R"(确定考虑混凝土劈裂影响的计算系数\\)");
  rp.book(spt.book);
  rp.result(spt.result);

  const FactorLines bd = bond_strength(in.concrete, d, in.s1, in.s2);
  rp.book(R"(确定植筋用胶粘剂的粘结抗剪强度设计值,\ 查GB50367-2013表15.2.4\\)");
  rp.book(bd.book);
  rp.result(bd.result);
  const float fbd = bd.value;

  // 6. Basic anchorage depth.
  rp.book(R"(植筋的基本锚固深度计算\\)");
  const float top = 0.2f * spt.value * static_cast<float>(d) * fy;
  float ls = 0.0f;
  if (in.key == 1) {
    ls = top / (0.8f * fbd);
    rp.book({R"($l_s=0.2\alpha_{spt}df_y/(0.8f_{bd})=0.2\times)", F(spt.value, 4, 2), R"(\times)",
             I(d, 2), R"(\times)", F(fy, 4, 0), R"(/(0.8\times)", F(fbd, 5, 3), ")=", F(ls, 6, 0),
             R"(mm$\\[9pt])"});
    rp.result({" ls=0.2×αspt×d×Fy/(0.8×Fbd)=0.2×", F(spt.value, 4, 2), "×", I(d, 2), "×",
               F(fy, 4, 0), "/(0.8×", F(fbd, 5, 3), ")=", F(ls, 6, 0), "mm"});
  } else {
    ls = top / fbd;
    rp.book({R"($l_s=0.2\alpha_{spt}df_y/f_{bd}=0.2\times)", F(spt.value, 4, 2), R"(\times)",
             I(d, 2), R"(\times)", F(fy, 4, 0), "/", F(fbd, 5, 3), "=", F(ls, 6, 0),
             R"(mm$\\[9pt])"});
    rp.result({" ls=0.2×αspt×d×Fy/Fbd=0.2×", F(spt.value, 4, 2), "×", I(d, 2), "×", F(fy, 4, 0),
               "/", F(fbd, 5, 3), "=", F(ls, 6, 0), "mm"});
  }

  // 7. Capacity of one bar and the design anchorage depth.
  const float Nt = fy * As;
  rp.book(R"(单根植筋锚固的承载力设计值\\)");
  rp.book({R"($N^b_t=f_yA_s=)", F(fy, 4, 0), R"(\times)", F(As, 7, 1), "=", F(Nt, 9, 0),
           R"(N$\\[9pt])"});
  rp.result({" Nbt=Fy×As=", F(fy, 4, 0), "×", F(As, 7, 1), "=", F(Nt, 9, 0), "N"});
  const float ld_calc = psiN * ae.value * ls;
  rp.book(R"(植筋锚固深度设计值\\)");
  rp.book({R"($l_d=\psi_N\psi_{ae}l_s=)", basis::Ffactor(psiN, 4, 2), R"(\times)", F(ae.value, 4, 2), R"(\times)",
           F(ls, 6, 0), "=", F(ld_calc, 6, 0), R"(mm$\\[9pt])"});
  rp.result({" ld=ψN×ψae×ls=", basis::Ffactor(psiN, 4, 2), "×", F(ae.value, 4, 2), "×", F(ls, 6, 0), "=",
             F(ld_calc, 6, 0), "mm"});
  // The least anchorage (GB50367-2013 15.3.1), 1.5 times in a cantilever
  // member (psi_br 1.5; the dialog takes psi_br above 1.4 as one).
  const bool cantilever = in.psi_br > 1.4f;
  const float lmin = least_bar_anchorage(ls, d, cantilever);
  const char* times = cantilever ? "1.5" : "";
  rp.book({R"(最小锚固深度$l_{min}=)", cantilever ? R"(1.5\times)" : "",
           R"(\max(0.3l_s,10d,100)=)", times, cantilever ? R"(\times)" : "", R"(\max()",
           F(0.3f * ls, 6, 0), ",", I(10 * d, 3), ",100)=", F(lmin, 6, 0),
           R"(mm$\ (GB50367-2013第15.3.1条)\\[9pt])"});
  rp.result({" lmin=", cantilever ? "1.5×" : "", "max(0.3ls,10d,100)=", times,
             cantilever ? "×" : "", "max(", F(0.3f * ls, 6, 0), ",", I(10 * d, 3), ",100)=",
             F(lmin, 6, 0), "mm (GB50367-2013第15.3.1条)"});
  const float ld = std::max(ld_calc, lmin);
  if (ld_calc < lmin) {
    rp.book({R"($l_d<l_{min}$,\ 取$l_d=l_{min}=)", F(ld, 6, 0), R"(mm$\\[9pt])"});
    rp.result({" ld<lmin, 取ld=lmin=", F(ld, 6, 0), "mm"});
  }

  // 8. Status line.
  basis::lines::squeezed_status(
      rp, line({"Nbt=", F(Nt / 1000.0f, 6, 1), "kN, Ld=", F(ld, 6, 0), "mm"}), 2);
  rp.book(R"(\end{document})");
  rp.close();
}

float least_bar_anchorage(float ls, int d, bool cantilever) {
  const float least = std::max({0.3f * ls, 10.0f * static_cast<float>(d), 100.0f});
  return cantilever ? 1.5f * least : least;
}

}  // namespace qov::anchors
