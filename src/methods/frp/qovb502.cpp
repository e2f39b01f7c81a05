#include "methods/frp/qovb502.h"

#include <algorithm>

#include "basis/bar_names.h"
#include "basis/bmmu0.h"
#include "basis/bmmu0ab.h"
#include "basis/concrete_factors.h"
#include "basis/flexure_lines.h"
#include "basis/kernel_lines.h"
#include "basis/materials.h"
#include "basis/output_limits.h"
#include "basis/seismic.h"
#include "basis/seismic_section.h"
#include "book/swritex.h"
#include "book/texfigpc.h"
#include "methods/frp/fibre608.h"
#include "methods/frp/finish_book.h"
#include "methods/frp/strain608.h"
#include "platform/acomp.h"
#include "platform/fortran.h"
#include "platform/line.h"
#include "platform/text.h"
#include "toolkit/toolkit.h"

namespace qov::frp {

using namespace qov::basis;

namespace {

float fl(int v) { return static_cast<float>(v); }

const char* const kNotToStrengthen = "ξ>0.8ξb按照GB50608-2020第5.2.3条，不宜进行抗弯加固。";
const char* const kNoRoot = "标准二次方程根号下小于0, 可能截面尺寸过小！";

// The formulas of the depth x by section and design (GB50608-2020 5.2.4),
// the second pass of x after the one of the strains (5.2.5).
struct XFormula {
  const char* book;
  const char* result;
};
const XFormula kX[2] = {
    // rectangular
    {R"(重新计算$x=\frac{f_yA_s-f^,_yA^,_s+\sigma_{f,md}A_f}{\omega f_cb}=\frac{)",
     " 重新计算x={Fy×As-F\"y×A\"s+σf,md×Af}/{ω×Fc×b}"},
    // T
    {R"(重新计算$x=\frac{f_yA_s-f^,_yA^,_s+\sigma_{f,md}A_f}{\omega f_cb^,_f}=\frac{)",
     " 重新计算x={Fy×As-F\"y×A\"s+σf,md×Af}/{ω×Fc×b\"f}"},
};

// The capacity formulas: the compression zone in the web or flange (full),
// compression bars that do not yield (x < 2a'), a T section whose zone
// leaves the flange. Under seismic design the whole capacity is divided by
// gamma_Ra (gamma_Ra M <= Mu, GB50011-2010 5.4.2), the sheet at its full
// strength as the existing section's parts.
enum class Zone { Full, BelowTwoAp, FlangeFull, WebAndFlange };
struct MuFormula {
  const char* book;
  const char* result;
};
MuFormula mu_formula(Zone z) {
  switch (z) {
    case Zone::Full:
      return {R"($M_u=\omega f_cbx(h_0-0.5x)+f^,_yA^,_s(h_0-a^,)+\sigma_{f,md}A_f(h_{fe}-h_0)$\\[9pt])",
              " Mu=ω×Fc×b×x×(h0-0.5x)+F\"y×A\"s×(h0-a\")+σf,md×Af×(hfe-h0)"};
    case Zone::BelowTwoAp:
      return {R"($M_u=f_yA_s(h_0-a^,)+\sigma_{f,md}A_f(h_{fe}-a^,)$\\[9pt])",
              " Mu=Fy×As×(h0-a\")+σf,md×Af×(hfe-a\")"};
    case Zone::FlangeFull:
      return {R"($M_u=\omega f_cb^,_fx(h_0-x/2)+f^,_yA^,_s(h_0-a^,)+\sigma_{f,md}A_f(h_{fe}-h_0)$\\[9pt])",
              " Mu=ω×Fc×b\"f×x×(h0-x/2)+F\"y×A\"s×(h0-a\")+σf,md×Af×(hfe-h0)"};
    case Zone::WebAndFlange:
      break;
  }
  return {R"($M_u=\omega f_cbx(h_0-x/2)+\omega f_c(b^,_f-b)h^,_f(h_0-h^,_f/2)+f^,_yA^,_s(h_0-a^,)+\sigma_{f,md}A_f(h_{fe}-h_0)$\\[9pt])",
          " Mu=ω×Fc×b×x×(h0-x/2)+ω×Fc×(b\"f-b)×h\"f×(h0-h\"f/2)+F\"y×A\"s×(h0-a\")+σf,md×Af×(hfe-h0)"};
}

}  // namespace

void HEAD502(Report& rp, const int& CODE, const std::string& NAME, const Beam608Input& in,
             Sheet608& sheet) {
  const int b = in.IB, h = in.IH;
  // 1. Head and figure.
  int year = 0, month = 0, day = 0;
  WinDate(year, month, day);
  rp.result(" 粘纤维布梁正截面受弯承载力复核");
  book::TEXHEAD2(rp, year, month, day, CODE, book::Standards::Fibre, NAME,
                 gb_pad("粘纤维布加固梁正截面受弯承载力复核", 70));
  int scratch = in.IA;
  book::TEXFIGPC(rp, 502, b, h, in.IBF, in.IHF, 0, scratch, in.JBF, in.ASB, 0.0f);

  // 2. The existing beam.
  rp.book(R"(四、输入信息\\)");
  rp.book(R"(1、原构件信息\\)");
  rp.book(R"(\begin{tabbing})");
  rp.book({R"(\hspace{4em}\=\ 截面宽度：\ $b=)", I(b, 4), R"(mm$\\)"});
  rp.book({R"(\>截面高度：  \ $h=)", I(h, 4), R"(mm$\\)"});
  if (in.KNE == 1) {
    rp.book(R"(\>T形梁端负弯矩截面加固设计\\)");
    rp.book({R"(\>截面受拉翼缘宽度：\ $b_f=)", I(in.IBF, 4), R"(mm$\\)"});
    rp.book({R"(\>截面受拉翼缘高度：\ $h_f=)", I(in.IHF, 4), R"(mm$\\)"});
  } else {
    rp.book({R"(\>截面受压翼缘宽度：\ $b^,_f=)", I(in.IBF, 4), R"(mm$\\)"});
    rp.book({R"(\>截面受压翼缘高度：\ $h^,_f=)", I(in.IHF, 4), R"(mm$\\)"});
  }
  rp.book({R"(\>受拉钢筋合力点至砼近边距离：\ $a=)", I(in.IA, 3), R"(mm$\\)"});
  // (the capacities substitute a' even without compression bars)
  rp.book({R"(\>受压钢筋合力点至砼近边距离：\ $a^,=)", I(in.IAB, 3), R"(mm$\\)"});
  rp.book({R"(\>混凝土强度等级：\ C)", I(in.ICS, 2), R"(\\)"});
  rp.book({R"(\>钢筋强度等级：  \ )", basis::bar_grade_name(in.IS0), R"(\\)"});
  rp.book({R"(\>受拉钢筋截面积：\ $A_s=)", F(in.AS, 7, 1), R"(mm^2$\\)"});
  rp.book({R"(\>受压钢筋截面积：\ $A^,_s=)", F(in.ASB, 7, 1), R"(mm^2$\\)"});
  rp.book(R"(\end{tabbing})");

  // 3. The sheet; one wider than the web turns up both sides by hf.
  rp.book(R"(2、加固信息\\)");
  rp.book(R"(\begin{tabbing})");
  float ffk = 0;
  WRITE608F(rp, in.ISS, sheet.Ef, sheet.eps, ffk);
  const float tf = in.TF;
  rp.book({R"(\>纤维布厚：\ $t_f=)", F(tf, 7, 3), R"(mm$\\)"});
  if (in.JBF > b) {
    const int hf = (in.JBF - b) / 2;
    sheet.Af = fl(b) * tf + 2.0f * fl(hf) * tf * (1.0f - 0.5f * fl(hf) / fl(h));
    rp.book({R"(\>纤维布宽：\ $B_f=)", I(in.JBF, 5), R"(mm$,\ 梁侧纤维高度$h_f=(B_f-b)/2=)",
             F(fl(hf), 6, 0), R"(mm$\\)"});
    rp.book({R"(\>纤维等效截面积$A_f=bt_f+2h_ft_f(1-0.5h_f/h)=)", Ffit(sheet.Af, 7, 1), R"(mm^2$\\)"});
  } else {
    sheet.Af = fl(in.JBF) * tf;
    rp.book({R"(\>纤维布宽：\ $B_f=)", I(in.JBF, 5), R"(mm$,\ 纤维截面积$A_f=B_ft_f=)",
             Ffit(sheet.Af, 7, 2), R"(mm^2$\\)"});
  }
  rp.book({R"(\>复材片材从其充分利用截面到截断位置的延伸长度：\ $L_d=)", I(in.LF, 7), R"(mm$\\)"});
  rp.book(R"(\end{tabbing})");

  // 4. Design values.
  const float grade = fl(in.ICS);
  const bool older = in.KDZ > 0 && in.LABC < 3;
  const float fc = older ? GETFCMA(rp, grade) : GETFC(rp, grade);
  const float ft = GETFT(rp, grade);
  const float Es = GETES(in.IS0), fy = GETFY(in.IS0);
  const float ftk = GETFTK(rp, grade), Ec = GETEC(rp, grade), a1 = basis::alpha_1(in.ICS);
  // (every strength and modulus the result's formulas substitute, under
  // their names there)
  rp.result({" Fy=", F(fy, 4, 0), "MPa, F\"y=", F(fy, 4, 0), "MPa, Fc=", basis::Fstr(fc, 4, 1), "MPa, Ftk=",
             basis::Fstr(ftk, 4, 2), "MPa, Es=", F(Es, 9, 0), "MPa, Ec=", F(Ec, 9, 0), "MPa, α1=", F(a1, 4, 2), ", η=0.87"});
  rp.result({" Mi=", Ffit(in.XMK, 9, 2), "kN·m; JBF=", I(in.JBF, 6), "mm"});

  // 5. Loads, seismic design and environment.
  rp.book(R"(3、荷载和地震设防信息\\)");
  rp.book(R"(\begin{tabbing})");
  float gra = 1.0f;
  DEFMGRA(rp, in.KDZ, in.LABC, 1, gra);
  if (in.IHJ == 1)
    rp.book(R"(\hspace{4em}\=\ 环境条件：\ 室内环境\\)");
  else if (in.IHJ == 2)
    rp.book(R"(\hspace{4em}\=\ 环境条件：\ 一般室外环境\\)");
  else
    rp.book(R"(\hspace{4em}\=\ 环境条件：\ 海洋环境、侵蚀性环境\\)");
  rp.book({R"(\> 加固前作用在原截面上的弯矩标准值$ M_{i}=)", Ffit(in.XMK, 7, 2), R"(kN\bullet m$\\)"});
  rp.book(R"(\end{tabbing})");
  const float ge = GETGAME(in.ISS, in.IHJ);
  rp.result({" b=", I(b, 4), "mm, h=", I(h, 5), "mm, a=", I(in.IA, 3), "mm, a\"=", I(in.IAB, 3),
             "mm, As=", F(in.AS, 12, 1), "mm^2, A\"s=", F(in.ASB, 12, 1), "mm^2, h0=", I(h - in.IA, 4), "mm"});

  // 6.-7. Coefficients and the design strength of the sheet.
  rp.book(R"(五、计算系数\\)");
  rp.book({R"(\hspace{2em}1、原钢筋抗拉、抗压强度$f_y=)", F(fy, 4, 0), R"(N/mm^2,\ f^,_y=)", F(fy, 4, 0),
           R"(N/mm^2$\\)"});
  rp.book({R"(\hspace{3.5em}钢筋弹性模量$E_s=)", F(Es, 9, 0), R"(N/mm^2$\\)"});
  if (older) {
    // (f_c, which the formulas of the strengthened section substitute, is
    // f_cm here; f_t the reference length and eps_fe,m2 substitute)
    rp.book({R"(\hspace{2em}2、原混凝土弯曲抗压强度$f_{cm}=)", basis::Fstr(fc, 4, 1), R"(N/mm^2$,\ 取$f_c=f_{cm}=)",
             basis::Fstr(fc, 4, 1), R"(N/mm^2$\\)"});
    rp.book({R"(\hspace{3.5em}抗拉强度$f_t=)", basis::Fstr(ft, 4, 2), R"(N/mm^2$\\)"});
  } else {
    rp.book({R"(\hspace{2em}2、原混凝土轴心抗压强度$f_{c}=)", basis::Fstr(fc, 4, 1), R"(N/mm^2$,\ 抗拉强度$f_t=)",
             basis::Fstr(ft, 4, 2), R"(N/mm^2$\\)"});
  }
  // (the tensile strength's characteristic value and the modulus the
  // initial strain substitutes)
  rp.book({R"(\hspace{3.5em}抗拉强度标准值$f_{tk}=)", basis::Fstr(ftk, 4, 2), R"(N/mm^2$,\ 弹性模量$E_c=)",
           F(Ec, 9, 0), R"(N/mm^2$\\)"});
  sheet.ffd = ffk / (1.4f * ge);
  // GB50608-2020: the partial factor of the sheet 1.4 and its
  // environment factor, stated before the design strength divides by them.
  rp.book({R"(\hspace{3.5em}纤维材料分项系数$\gamma_f=)", F(1.4f, 5, 2), R"(,\ \gamma_e=)", F(ge, 5, 2), R"($\\)"});
  rp.book({R"(\hspace{2em}3、纤维抗拉强度设计值$f_{fd}=\frac{f_{fk}}{\gamma_f\gamma_e})", R"(=\frac{)",
           F(ffk, 9, 0), "}{", F(1.4f, 5, 2), R"(\times)", F(ge, 5, 2), "}=", F(sheet.ffd, 7, 1),
           R"(N/mm^2$\\)"});

  // 8. Reference extension length (reported; the calculation uses Ld).
  reference_bond_length(rp, ft, sheet.ffd, tf);
  // GB50010-2010 6.2.6 alpha_1, 6.2.1-5 eps_cu of the grade; eta = 0.87 the
  // lever-arm factor of the bars' stress under Mi; h0 = h - a and
  // the sheet's centroid h_fe at the soffit, h (mm).
  rp.book({R"(\hspace{2em}4、系数$\alpha_1=)", F(a1, 4, 2), R"(,\ \epsilon_{cu}=0.0033,\ \eta=0.87$,\ 截面有效高度$h_0=h-a=)", I(h, 4),
           "-", I(in.IA, 3), "=", I(h - in.IA, 4), R"(mm$,\ $h_{fe}=h=)", I(h, 4), R"(mm$\\)"});
  rp.book(R"(六、计算\\)");
}

void QOVB502(Report& rp, const int& CODE, const std::string& NAME, const Beam608Input& in) {
  const int a = in.IA, ap = in.IAB, b = in.IB, h = in.IH, bf = in.IBF, hf = in.IHF;
  const float As = in.AS, Asp = in.ASB, Mi = in.XMK, tf = in.TF;
  const bool seismic = in.KDZ == 1;
  const int h0 = h - a;

  // A. Head, input and coefficients.
  Sheet608 sheet;
  HEAD502(rp, CODE, NAME, in, sheet);
  const float Af = sheet.Af, Ef = sheet.Ef, ffd = sheet.ffd;
  const float grade = fl(in.ICS);
  const float fc = in.KDZ > 0 && in.LABC < 3 ? GETFCMA(rp, grade) : GETFC(rp, grade);
  const float ft = GETFT(rp, grade), ftk = GETFTK(rp, grade), Ec = GETEC(rp, grade);
  const float xib = CKMAX(grade, in.IS0);
  const float Es = GETES(in.IS0), fy = GETFY(in.IS0);

  // B. The existing beam: its depth x0 beside the strengthened x, its
  // concrete and stress block the f_c and alpha_1 the head states (one
  // concrete), the compression bars at a'.
  const basis::SymbolNames& kExisting = basis::one_concrete_existing_names();
  rp.book(R"(1、计算原梁受弯承载力\\[9pt])");
  float x0 = 0, Mu0 = 0, gra = 1.0f;
  int web = 0, over = 0, gb608 = 0;
  if (!seismic || in.LABC >= 3) {
    if (seismic) DEFMGRA(rp, in.KDZ, in.LABC, 0, gra);
    basis::NamedReport existing(rp, basis::BarNames::plain, &kExisting);
    BMMU0(existing, true, a, ap, b, h, bf, 0, fl(hf), in.ICS, in.IS0, web, over, gb608, As, Asp, fc, x0,
          Mu0);
    if (gb608 == 1 || gb608 == 2) {
      if (!seismic) rp.result(std::string(" ") + kNotToStrengthen);
      finish_book(rp, kNotToStrengthen, 3);
      return;
    }
    if (seismic) {
      const float Mu0E = Mu0 / 0.75f;
      rp.book({R"(原梁抗震受弯承载力$M_{u0E}=M_{u0}/\gamma_{Ra}=)", Ffit(Mu0 / 1.0e6f, 8, 2), "/0.75=",
               Ffit(Mu0E / 1.0e6f, 8, 2), R"(kN\bullet m$\\[9pt])"});
      rp.result({" 原梁抗震受弯承载力 Mu0E=Mu0/γRa=", Ffit(Mu0 / 1.0e6f, 8, 2), "/0.75=",
                 Ffit(Mu0E / 1.0e6f, 8, 2), "kN·m"});
    }
  } else {
    DEFMGRA(rp, in.KDZ, in.LABC, 0, gra);
    // (under the names of one concrete, as BMMU0 above; its capacity before
    // the division by gamma_Ra Mu0 in the result file, Mu being the
    // strengthened section's)
    static const basis::SymbolNames kOlder{kExisting.book, {{"x", "x0"}, {"α10", "α1"}, {"Mu", "Mu0"}}};
    basis::NamedReport existing(rp, basis::BarNames::plain, &kOlder);
    BMMU0AB(existing, in.LABC, a, ap, b, h, bf, hf, in.ICS, in.IS0, over, As, Asp, x0, Mu0);
  }
  // gamma_Ra, which the seismic capacities below divide by, in the result
  // file as the book's head states it.
  if (seismic) rp.result({" γRa=", F(gra, 6, 4)});
  if (over > 0) {
    const char* text = "原梁已经是超筋梁，仅梁底加强不能提高梁的受弯承载力";
    rp.book(std::string(text) + R"(\\[9pt])");
    rp.result(std::string(" ") + text);
    finish_book(rp, text, 3);
    return;
  }

  // C. The moment at strengthening.
  const float M0k = Mi * 1.0e6f;
  const bool counted = Mu0 > 0.1f;
  // (an A- or B-class building's capacity comes divided by gamma_Ra:
  // named M_u0E, apart from the M_u0 it was divided from)
  const bool older = seismic && in.LABC < 3;
  const std::string mu0_r = older ? "Mu0E" : "Mu0";
  const std::string mu0_b = older ? "M_{u0E}" : "M_{u0}";
  if (counted) {
    rp.result({older ? " 原梁抗震受弯承载力" : " 原梁受弯承载力", mu0_r, "=", F(Mu0 / 1.0e6f, 9, 2), "kN·m"});
    rp.book({older ? "原梁抗震受弯承载力$" : "原梁受弯承载力$", mu0_b, "=", F(Mu0 / 1.0e6f, 9, 2), R"(kN\bullet m$\\[9pt])"});
    if (M0k < 0.2f * Mu0) {
      rp.book({R"($M_{0k}<0.2)", mu0_b, R"($不考虑二次受力\\[9pt])"});
      rp.result({" M0k<0.2", mu0_r, "不考虑二次受力"});
    } else if (M0k > 0.5f * Mu0) {
      const std::string text = line({"M0k>0.5", mu0_r, "据GB50608-2020第5.2.7条不能用此法加固，须采用预应力方法加固"});
      rp.book({R"($M_{0k}>0.5)", mu0_b, R"($据GB50608-2020第5.2.7条不能用此法加固，须采用预应力方法加固\\[9pt])"});
      rp.result(std::string(" ") + text);
      finish_book(rp, text, 3);
      return;
    }
  }
  rp.result(" 2、按GB50608-2020计算加固梁受弯承载力");
  rp.book(R"(2、按GB50608-2020计算加固梁受弯承载力\\[9pt])");
  float eps_i = 0;
  if (counted && M0k < 0.2f * Mu0) {
    rp.result(" 初始弯矩小于未加固截面受弯承载力的20%，不计二次受力影响。");
    rp.book(R"(初始弯矩小于未加固截面受弯承载力的20\%，不计二次受力影响。\\[9pt])");
    rp.book(R"($\epsilon_i=0.0$\\[9pt])");
  } else {
    CALEPSI(rp, a, b, bf, h, hf, in.KNE, As, Ec, Es, ftk, Mi, eps_i);
  }
  rp.book(R"(将$\epsilon_i$代入GB50608-2020式(5.2.5)计算\\[9pt])");
  rp.result(" 将εi代入GB50608-2020式(5.2.5)计算");

  // D. Sheet strain at concrete crushing.
  const bool tee = bf > b;
  int flag = 0;
  float x = 0, e1 = 0;
  CAL1EPSM1(rp, ap, b, bf, h, flag, Af, As, Asp, Ef, eps_i, fc, fy, x, e1);
  if (flag == 0 && tee && x > fl(hf)) {
    rp.book(R"($x>h^,_f$,\ 重求$x,\ \epsilon_{fe,m1}$\\[9pt])");
    rp.result(" x>h\"f, 重求x,εfe,m1");
    CAL2EPSM1(rp, ap, b, bf, h, hf, flag, Af, As, Asp, Ef, eps_i, fc, fy, x, e1);
  }
  if (flag == 1) {
    rp.book(R"(标准二次方程根号下小于0,\ 可能截面尺寸过小！\\[9pt])");
    rp.result(std::string(" ") + kNoRoot);
    finish_book(rp, kNoRoot, 3);
    return;
  }
  // The tension steel alone outweighs the compression zone at crushing: the
  // sheet would have to shorten, and the strain ratio of omega has no value.
  if (!(e1 > 0.0f)) {
    const char* text = "εfe,m1≤0, 纤维布不能发挥作用，不能用此法加固！";
    rp.book(R"($\epsilon_{fe,m1}\leq0$,\ 纤维布不能发挥作用，不能用此法加固！\\[9pt])");
    rp.result(std::string(" ") + text);
    finish_book(rp, text, 3);
    return;
  }

  // E. Design strain and stress of the sheet.
  float e2 = 0;
  CALEPSM2(rp, b, in.IHJ, in.LF, fl(in.JBF), Ef, ft, tf, e2);
  if (e2 < 0.5f * e1) {
    e2 = 0.5f * e1;
    rp.book({R"($\epsilon_{fe,m2}<0.5\epsilon_{fe,m1}$取$\epsilon_{fe,m2}=0.5\epsilon_{fe,m1}=)",
             F(e2, 9, 5), R"($\\[9pt])"});
    rp.result({" εfe,m2<0.5εfe,m1取εfe,m2=0.5εfe,m1=", F(e2, 9, 5)});
  }
  const float ratio = ffd / Ef;
  rp.book({R"($\frac{f_{fd}}{E_f}=\frac{)", F(ffd, 6, 0), "}{", F(Ef, 9, 0), "}=", F(ratio, 9, 5),
           R"($\\[9pt])"});
  rp.result({" Ffd/Ef=", F(ffd, 6, 0), "/", F(Ef, 9, 0), "=", F(ratio, 9, 5)});
  const float efmd = std::min({e2, e1, ratio});
  rp.book({R"($\epsilon_{f,md}=min{\{\frac{f_{fd}}{E_f}, \epsilon_{fe,m1}, \epsilon_{fe,m2}\}}=)",
           F(efmd, 9, 5), R"($\\[9pt])"});
  rp.result({" εf,md=min{Ffd/Ef, εfe,m1, εfe,m2}=", F(efmd, 9, 5)});
  // The strength ratio governing gives ffd itself (Ef*(ffd/Ef) may round below it).
  const float s = efmd == ratio ? ffd : Ef * efmd;
  // (the strain to the places the stress needs: Ef a unit of it)
  const std::string efmd_text = basis::Fline(efmd, 9, 5, Ef, s, 1);
  rp.result({" σf,md=Ef×εf,md=", F(Ef, 9, 0), "×", efmd_text, "=", F(s, 7, 1), "N/mm^2"});
  rp.book({R"($\sigma_{f,md}=E_f\epsilon_{f,md}=)", F(Ef, 9, 0), R"(\times)", efmd_text, "=",
           F(s, 7, 1), R"(N/mm^2$\\[9pt])"});
  float om = 1.0f;
  if (s >= ffd) {
    rp.result(" ω=1.0");
    rp.book(R"($\omega=1.0$\\[9pt])");
  } else {
    om = 0.5f + 0.5f * efmd / e1;
    rp.result({" ω=0.5+0.5×εf,md/εfe,m1=", F(om, 5, 3)});
    rp.book({R"($\omega=0.5+0.5\frac{\epsilon_{f,md}}{\epsilon_{fe,m1}}=0.5+0.5\times\frac{)",
             F(efmd, 9, 5), "}{", F(e1, 9, 5), "}=", F(om, 5, 3), R"($\\[9pt])"});
    om = hold_block_factor(rp, om);
  }
  rp.book(R"(由《混凝土结构加固设计规范》GB50608-2020式(5.2.4-4)\\[9pt])");

  // Depth of the compression zone over the flange (T) or the web.
  const float T = fy * As - fy * Asp + s * Af;
  const int w = tee ? bf : b;
  x = T / (om * fc * fl(w));
  auto sheet_numbers = [&] {
    return line({F(fy, 4, 0), R"(\times)", F(As, 7, 1), "-", F(fy, 4, 0), R"(\times)", F(Asp, 7, 1), "+",
                 F(s, 6, 1), R"(\times)", Ffit(Af, 6, 2)});
  };
  auto sheet_numbers_plain = [&] {
    return line({F(fy, 4, 0), "×", F(As, 7, 1), "-", F(fy, 4, 0), "×", F(Asp, 7, 1), "+", F(s, 6, 1), "×",
                 Ffit(Af, 6, 2)});
  };
  const XFormula& xf = kX[tee ? 1 : 0];
  // A root below zero (the compression bars alone outweigh the tension bars
  // and the sheet) is no depth: the line ends with the branch x < 2a' it
  // leads to.
  using basis::flexure::depth_or_branch;
  rp.book({xf.book, sheet_numbers(), "}{", F(om, 6, 3), R"(\times)", basis::Fstr(fc, 5, 1), R"(\times)", I(w, 4), "}",
           depth_or_branch(x, Ffit(x, 6, 1) + "mm", basis::flexure::twice_cover_bound_book(ap)), R"($\\[9pt])"});
  rp.result(xf.result);
  rp.result({" ={", sheet_numbers_plain(), "}/{", F(om, 6, 3), "×", basis::Fstr(fc, 5, 1), "×", I(w, 4), "}",
             depth_or_branch(x, Ffit(x, 6, 1) + "mm", basis::flexure::twice_cover_bound(ap))});

  Zone zone = x < 2.0f * fl(ap) ? Zone::BelowTwoAp : tee ? Zone::FlangeFull : Zone::Full;
  if (tee && zone == Zone::FlangeFull && x > fl(hf)) {
    zone = Zone::WebAndFlange;
    rp.result(" 求出的x>h\"f, 不符合假定，重求");
    rp.book(R"(求出的$x>h^,_f$\, 不符合假定，重求\\[9pt])");
    const float over_flange = om * fc * (fl(bf) - fl(b)) * fl(hf);
    x = (T - over_flange) / (om * fc * fl(b));
    rp.result(" x={Fy×As-F\"y×A\"s+σf,md×Af-ω×Fc×(b\"f-b)h\"f}/{ω×Fc×b}");
    rp.book(R"($x=\frac{f_yA_s-f^,_yA^,_s+\sigma_{f,md}A_f-\omega f_c(b^,_f-b)h^,_f}{\omega f_cb}$\\[9pt])");
    rp.book({R"($=\frac{)", sheet_numbers(), "-", F(om, 6, 3), R"(\times)", basis::Fstr(fc, 5, 1), R"(\times()",
             I(bf, 4), "-", I(b, 4), R"()\times)", I(hf, 4), "}{", F(om, 6, 3), R"(\times)", basis::Fstr(fc, 5, 1),
             R"(\times)", I(b, 4), "}=", Ffit(x, 6, 1), R"(mm$\\[9pt])"});
    rp.result({" ={", sheet_numbers_plain(), "-", F(om, 6, 3), "×", basis::Fstr(fc, 5, 1), "×(", I(bf, 4), "-",
               I(b, 4), ")×", I(hf, 4), "}/{", F(om, 6, 3), "×", basis::Fstr(fc, 5, 1), "×", I(b, 4), "}=",
               Ffit(x, 6, 1), "mm"});
  }
  // The formulas hold for a compression zone within xi_b h0 (checked in
  // every case where the concrete zone counts).
  const float xb = xib * fl(h0);
  if (zone != Zone::BelowTwoAp && x > xb) {
    rp.book({R"(加纤维后$x=)", F(x, 6, 1), R"(>\xi_bh_0=)", basis::Fline(xib, 6, 3, static_cast<float>(h0), xb, 1),
             R"(\times)", I(h0, 4), "=",
             F(xb, 6, 1), R"(mm$不符合要求！\\[9pt])"});
    rp.result({" 加纤维后x=", F(x, 6, 1), ">ξb×h0=", basis::Fline(xib, 6, 3, static_cast<float>(h0), xb, 1), "×", I(h0, 4), "=", F(xb, 6, 1),
               "mm不符合要求！"});
    finish_book(rp, line({"加纤维后x=", F(x, 6, 1), ">ξb×h0=", F(xb, 6, 1), "mm不符合要求！"}), 3);
    return;
  }
  if (seismic && zone == Zone::FlangeFull)
    rp.book({"$x=", F(x, 7, 1), R"(mm\leq h^,_f$,\ 属于第一类T形截面\\[9pt])"});

  // Capacity: concrete and compression bars, and the sheet about the
  // tension bars or the compression bars.
  std::string inner;
  float Mc = 0, Ms = 0;
  const std::string comp = line({F(fy, 4, 0), R"(\times)", F(Asp, 7, 1), R"(\times()", I(h0, 4), "-",
                                 I(ap, 4), ")"});
  switch (zone) {
    case Zone::BelowTwoAp:
      Mc = fy * As * fl(h0 - ap);
      Ms = s * Af * fl(h - ap);
      inner = line({F(fy, 4, 0), R"(\times)", F(As, 7, 1), R"(\times()", I(h0, 4), "-", I(ap, 4), ")"});
      break;
    case Zone::Full:
    case Zone::FlangeFull: {
      const int ww = zone == Zone::Full ? b : bf;
      const float half = zone == Zone::Full ? 0.5f * x : x / 2.0f;
      Mc = om * fc * fl(ww) * x * (fl(h0) - half) + fy * Asp * fl(h0 - ap);
      Ms = s * Af * fl(a);
      // (x to the places the moment needs: omega fc b (h0 - x) a unit of it)
      const std::string xt = basis::Fline(x, 6, 1, om * fc * fl(ww) * (fl(h0) - x) / 1.0e6f, (Mc + Ms) / 1.0e6f, 2);
      inner = line({F(om, 6, 3), R"(\times)", basis::Fstr(fc, 5, 1), R"(\times)", I(ww, 4), R"(\times)", xt,
                    R"(\times()", I(h0, 4), zone == Zone::Full ? R"(-0.5\times)" : "-", xt,
                    zone == Zone::Full ? ")+" : "/2)+", comp});
      break;
    }
    case Zone::WebAndFlange:
      Mc = om * fc * fl(b) * x * (fl(h0) - x / 2.0f) +
           om * fc * (fl(bf) - fl(b)) * fl(hf) * fl(h0 - hf / 2) + fy * Asp * fl(h0 - ap);
      Ms = s * Af * fl(a);
      const std::string xt = basis::Fline(x, 6, 1, om * fc * fl(b) * (fl(h0) - x) / 1.0e6f, (Mc + Ms) / 1.0e6f, 2);
      inner = line({F(om, 6, 3), R"(\times)", basis::Fstr(fc, 5, 1), R"(\times)", I(b, 4), R"(\times)", xt,
                    R"(\times()", I(h0, 4), "-", xt, "/2)+", F(om, 6, 3), R"(\times)", basis::Fstr(fc, 5, 1),
                    R"(\times()", I(bf, 4), "-", I(b, 4), R"()\times)", I(hf, 4), R"(\times()", I(h0, 4),
                    "-", I(hf, 4), "/2)+", comp});
      break;
  }
  float Mu = Mc + Ms;
  const MuFormula mf = mu_formula(zone);
  std::string numbers = inner;
  numbers += line({"+", F(s, 6, 1), R"(\times)", Ffit(Af, 6, 2), R"(\times)",
                   zone == Zone::BelowTwoAp ? line({"(", I(h, 4), "-", I(ap, 4), ")"}) : Iw(a, 4)});
  rp.book(mf.book);
  rp.book({R"(\indent$=)", numbers, "=", F(Mu / 1.0e6f, 15, 2), R"(kN\bullet m$\\[9pt])"});
  basis::lines::result_formula_value(rp, mf.result, Ffit(Mu / 1.0e6f, 9, 2) + "kN·m");
  if (seismic) {
    const float MuE = Mu / gra;
    basis::write_seismic_moment_capacity(rp, gra, Mu / 1.0e6f, MuE / 1.0e6f);
    Mu = MuE;
  }
  // Below 2a' the depth may come out negative (the compression bars alone
  // outweigh the tension): the summary names the branch, not that depth.
  const std::string capacity = Ffit(Mu / 1.0e6f, 9, 2) + "kN·m";
  const std::string text =
      zone == Zone::BelowTwoAp
          ? line({basis::flexure::below_twice_cover_brief(x, ap), seismic ? "; MuE=" : "; Mu=", capacity})
          : line({"x=", Ffit(x, 7, 1), seismic ? "mm; MuE=" : "mm; Mu=", capacity});
  rp.result(" " + text);
  finish_book(rp, text, 3);
}

}  // namespace qov::frp
