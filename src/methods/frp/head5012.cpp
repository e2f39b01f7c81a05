#include "methods/frp/head5012.h"

#include "basis/concrete_factors.h"
#include "basis/fibre_wire_rope.h"
#include "basis/materials.h"
#include "basis/output_limits.h"
#include "basis/seismic.h"
#include "basis/type_rows.h"
#include "book/swritex.h"
#include "book/texfigi.h"
#include "book/texfigpc.h"
#include "book/wrt6012.h"
#include "methods/frp/fibre608.h"
#include "methods/frp/texfigir.h"
#include "platform/line.h"
#include "platform/text.h"
#include "toolkit/toolkit.h"

namespace qov::frp {

namespace {

struct BookTitle {
  int code;
  const char* title;   // book title
  const char* result;  // first line of the result file
};
const BookTitle kTitles[] = {
    {501, "粘纤维单向织物（布）加固梁正截面受弯承载力设计", " 粘纤维单向织物（布）梁正截面受弯承载力设计"},
    {503, "粘纤维复材加固梁受弯裂缝宽度计算", " 粘纤维复材加固梁受弯裂缝宽度计算"},
    {504, "粘纤维复材加固梁挠度计算", " 粘纤维复材加固梁挠度计算"},
    {601, "钢丝绳网片-聚合物砂浆加固梁正截面受弯承载力设计", " 钢丝绳网片-聚合物砂浆加固梁正截面受弯承载力设计"},
};

const BookTitle& title_of(int code) {
  return basis::row_of(kTitles, code);
}

}  // namespace

void HEAD5012(Report& rp, const int& CODE, const std::string& NAME, FrpBookInput in,
              FrpMaterials& out) {
  const bool fibre608 = CODE == 503 || CODE == 504;
  // 1. Head and figure.
  int year = 0, month = 0, day = 0;
  WinDate(year, month, day);
  const BookTitle& t = title_of(CODE);
  book::TEXHEAD2(rp, year, month, day, CODE,
                 fibre608 ? book::Standards::Fibre : book::Standards::Strengthening, NAME,
                 gb_pad(t.title, 70));
  rp.result(t.result);
  int scratch = in.a;
  if (CODE == 503) {
    TEXFIGIR(rp, 4, in.b, in.h, in.bf1, in.hf1, 0, 0);
  } else if (CODE == 504) {
    book::TEXFIGI7(rp, 4, in.b, in.h, in.bf1, in.hf1, in.bf2, in.hf2);
  } else {
    book::TEXFIGPC(rp, CODE, in.b, in.h, in.bf1, in.hf1, 0, scratch, CODE == 601 ? in.importance : 0,
                   in.Asp, 0.0f);
  }

  // 2.-7. The existing member.
  rp.book(R"(四、输入信息\\)");
  rp.book(R"(1、原构件信息\\)");
  rp.book(R"(\begin{tabbing})");
  rp.book({R"(\hspace{4em}\=\ 截面宽度：\ $b=)", I(in.b, 4), R"(mm$\\)"});
  rp.book({R"(\>截面高度：  \ $h=)", I(in.h, 4), R"(mm$\\)"});
  if (fibre608) {
    rp.book({R"(\>截面受拉翼缘宽度：\ $b_f=)", I(in.bf1, 4), R"(mm$\\)"});
    // (the height the calculation substitutes, to its tenth where it has one)
    rp.book({R"(\>截面受拉翼缘高度：\ $h_f=)", in.hf1_mm >= 0.0f ? basis::Ffit(in.hf1_mm, 6, 1) : line({I(in.hf1, 4)}),
             R"(mm$\\)"});
    if (CODE == 504) {
      rp.book({R"(\>截面受压翼缘宽度：\ $b^,_f=)", I(in.bf2, 4), R"(mm$\\)"});
      rp.book({R"(\>截面受压翼缘高度：\ $h^,_f=)", I(in.hf2, 4), R"(mm$\\)"});
    }
  } else {
    rp.book({R"(\>截面受压翼缘宽度：\ $b^,_f=)", I(in.bf1, 4), R"(mm$\\)"});
    rp.book({R"(\>截面受压翼缘高度：\ $h^,_f=)", I(in.hf1, 4), R"(mm$\\)"});
  }
  rp.book({R"(\>受拉钢筋合力点至砼近边距离：\ $a=)", I(in.a, 3), R"(mm$\\)"});
  // (501's existing capacity substitutes a' even without compression bars)
  if (in.Asp > 0.01f || CODE == 501) rp.book({R"(\>受压钢筋合力点至砼近边距离：\ $a^,=)", I(in.ap, 3), R"(mm$\\)"});
  if (in.rows == 1) rp.book(R"(\>受拉钢筋排数：\ 1排\\)");
  if (in.rows == 2) rp.book(R"(\>受拉钢筋排数：\ 2排\\)");
  rp.book({R"(\>混凝土强度等级：\ C)", I(in.concrete, 2), R"(\\)"});
  if (!fibre608) rp.book({R"(\>钢筋强度等级：  \ )", basis::bar_grade_name(in.bar_grade), R"(\\)"});
  rp.book({R"(\>受拉钢筋截面积：\ $A_s=)", F(in.As, 7, 1), R"(mm^2$\\)"});
  if (CODE == 503)
    rp.book({R"(\>最外层受拉钢筋外边缘至受拉区底边的距离：\ $c_s=)", I(in.cs, 4), R"(mm$\\)"});
  else
    rp.book({R"(\>受压钢筋截面积：\ $A^,_s=)", F(in.Asp, 7, 1), R"(mm^2$\\)"});
  rp.book(R"(\end{tabbing})");

  // 8. The strengthening material.
  rp.book(R"(2、加固信息\\)");
  rp.book(R"(\begin{tabbing})");
  if (CODE == 601) {
    book::WRT6012(rp, in.rows, in.importance, in.concrete, in.bar_grade, in.kind, out.ff, in.Erw);
  } else if (fibre608) {
    float strength = 0;
    WRITE608F(rp, in.kind, out.Ef, out.eps, strength);
    rp.book({R"(\>纤维布厚：\ $t_f=)", F(in.tf, 7, 3), R"(mm$\\)"});
    rp.book({R"(\>纤维布宽：\ $B_f=)", F(in.Bf, 7, 1), R"(mm$\\)"});
    rp.book({R"(\>纤维条形板的截面面积：\ $A_{f}=B_ft_f=)", F(in.Bf * in.tf, 9, 2), R"(mm^2$\\)"});
  } else {
    float ffu = 0;
    basis::WRITEFB(rp, in.kind, in.importance, out.Ef, out.eps, ffu, out.ff);
    rp.book({R"(\>纤维布层数：\ $n_f=)", I(in.layers, 2), R"($\\)"});
    rp.book({R"(\>单层纤维布厚：\ $t_f=)", F(in.tf, 7, 3), R"(mm$\\)"});
  }
  rp.book(R"(\end{tabbing})");

  // 9. Design values.
  const float grade = static_cast<float>(in.concrete);
  const bool older = in.seismic == 1 && (in.building_class == 1 || in.building_class == 2);
  const float fc = older ? basis::GETFCMA(rp, grade) : basis::GETFC(rp, grade);
  float fy = 0;
  if (!fibre608) {
    out.Es = basis::GETES(in.bar_grade);
    fy = basis::GETFY(in.bar_grade);
  }
  // (the compression bars' strength and the concrete's under the names the
  // existing beam's depth substitutes)
  if (CODE == 501)
    rp.result({" Fy=", F(fy, 4, 0), "MPa, F\"y=", F(fy, 4, 0), "MPa, Fc0=", basis::Fstr(fc, 4, 1), "MPa, α10=",
               F(basis::alpha_1(in.concrete), 4, 2), ", Mok=",
               basis::Ffit(in.M1, 7, 2), "kN·m; M=", F(in.M2, 9, 2), "kN·m"});

  // 10. Loads and seismic design.
  rp.book(R"(3、荷载和地震设防信息\\)");
  rp.book(R"(\begin{tabbing})");
  if (CODE == 503) {
    rp.book({R"(\hspace{4em}\=\ 非抗震设计，作用在加固后截面上的荷载准永久组合弯矩值$ M_{q}=)",
             F(in.M1, 7, 2), R"(kN\bullet m$\\)"});
  } else if (CODE == 504) {
    rp.book({R"(\hspace{4em}\=\ 非抗震设计，作用在原截面上的荷载准永久组合弯矩值$ M_{q1}=)",
             F(in.M1, 7, 2), R"(kN\bullet m$\\)"});
    rp.book({R"(\hspace{4em}\=\ 作用在加固后截面上的荷载准永久组合弯矩值$ M_{q2}=)", F(in.M2, 7, 2),
             R"(kN\bullet m$\\)"});
  } else {
    float gra = 1.0f;
    basis::DEFMGRA(rp, in.seismic, in.building_class, 1, gra);
    if (CODE == 501 && in.importance == 1)
      rp.book(R"(\hspace{4em}\=\ 构件重要性：\ 重要构件\\)");
    else
      rp.book(R"(\hspace{4em}\=\ 构件重要性：\ 一般构件\\)");
    if (in.M1 > 0.1f)
      rp.book({R"(\> 考虑二次受力,\ 作用在原截面上的弯矩标准值$ M_{0k}=)", basis::Ffit(in.M1, 7, 2),
               R"(kN\bullet m$\\)"});
    else
      rp.book(R"(\> 不考虑二次受力$ M_{0k}=0$\\)");
    rp.book({R"(\>弯矩设计值$ M=)", F(in.M2, 12, 2), R"(kN\bullet m$\\)"});
  }
  rp.book(R"(\end{tabbing})");

  // 11. Summary line of the section.
  rp.result({" b=", I(in.b, 4), "mm, h=", I(in.h, 5), "mm, a=", I(in.a, 3),
             in.states_h0 ? line({"mm, h0=", I(in.h - in.a, 4)}) : std::string(), "mm, As=",
             F(in.As, 12, 1), "mm^2, A\"s=", F(in.Asp, 12, 1), "mm^2"});

  // 12.-13. Coefficients.
  rp.book(R"(五、计算系数\\)");
  if (fibre608) {
    rp.book({R"(\hspace{2em}1、钢筋弹性模量$E_s=)", F(out.Es, 9, 0), R"(N/mm^2$\\)"});
  } else {
    // (each strength under its own name, as the formulas substitute them)
    rp.book({R"(\hspace{2em}1、原钢筋抗拉、抗压强度$f_y=)", F(fy, 4, 0), R"(N/mm^2,\ f^,_y=)", F(fy, 4, 0),
             R"(N/mm^2$\\)"});
    rp.book({R"(\hspace{3.5em}钢筋弹性模量$E_s=)", F(out.Es, 9, 0), R"(N/mm^2$\\)"});
  }
  if (older)
    rp.book({R"(\hspace{2em}2、原混凝土弯曲抗压强度$f_{cm}=)", basis::Fstr(fc, 4, 1), R"(N/mm^2$\\)"});
  else
    rp.book({R"(\hspace{2em}2、原混凝土轴心抗压强度$f_{c0}=)", basis::Fstr(fc, 4, 1), R"(N/mm^2$\\)"});
  if (CODE == 501) write_sheet_flexure_factors(rp, 3, in.concrete, out.eps, in.h, in.a);
  rp.book(R"(六、计算\\)");
}

void write_sheet_flexure_factors(Report& rp, int item, int grade, float eps_f, int h, int a, bool strains) {
  // GB50010-2010 6.2.6: alpha_1 of the grade, the existing concrete's
  // alpha_10 the same; 6.2.1-5: eps_cu = 0.0033 of a grade up to C50, as the
  // strain factor of GB50367-2013 (10.2.3-3) takes it.
  const float a1 = basis::alpha_1(grade);
  if (!strains) {
    rp.book({R"(\hspace{2em})", I(item, 1), R"(、系数$\alpha_1=)", F(a1, 4, 2), R"($\\)"});
  } else {
    rp.book({R"(\hspace{2em})", I(item, 1), R"(、系数$\alpha_1=)", F(a1, 4, 2), R"(,\ \alpha_{10}=)", F(a1, 4, 2),
             R"(,\ \epsilon_{cu}=0.0033$\\)"});
    rp.book({R"(\hspace{2em})", I(++item, 1), R"(、纤维复合材拉应变设计值$\epsilon_f=)", F(eps_f, 5, 3), R"($\\)"});
  }
  rp.book({R"(\hspace{2em})", I(item + 1, 1), R"(、截面有效高度$h_0=h-a=)", I(h, 4), "-", I(a, 3), "=", I(h - a, 4),
           R"(mm$\\)"});
}

}  // namespace qov::frp
