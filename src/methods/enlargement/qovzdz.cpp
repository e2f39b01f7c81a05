#include "methods/enlargement/qovzdz.h"

#include <algorithm>
#include <cmath>

#include "basis/bmmu0.h"
#include "basis/bmmu0ab.h"
#include "basis/concrete_factors.h"
#include "basis/eccentric_branches.h"
#include "basis/flexure_branches.h"
#include "basis/flexure_lines.h"
#include "basis/kernel_lines.h"
#include "basis/materials.h"
#include "basis/member_fields.h"
#include "basis/output_limits.h"
#include "basis/seismic.h"
#include "book/swritex.h"
#include "book/texfig0101.h"
#include "methods/enlargement/beam_lines.h"
#include "platform/fortran.h"
#include "platform/text.h"
#include "toolkit/toolkit.h"

namespace qov::enlargement {

using namespace qov::basis;

namespace {

using basis::lines::F;
using basis::lines::I;

const float M6 = 1.0e6f;

// What every step of the calculation reads.
struct Beam {
  int code, b, h01, h, h0, bf, hf, a, ap;
  bool flanged, seismic;
  bool older;  // A- or B-class building in seismic appraisal: fc is the older code's fcm
  int labc;
  float fc, alpha1, fy0, fy, Es0, Es, gra;
  float As0, Asp0, M0k, M;  // M: 101 the design moment, kN*m; 102 the added bars, mm2
};

// The input block of the book and the opening lines of the result file.
void input_lines(Report& rp, const Beam& m, const TensionEnlargementInput& in) {
  rp.book(R"(四、输入信息\\)");
  rp.book(R"(1、原构件信息\\)");
  rp.book(R"(\begin{tabbing})");
  rp.book({R"(\hspace{4em}\=\ 截面宽度：\ $b=)", I(m.b, 4), R"(mm$\\)"});
  rp.book({R"(\>截面有效高度：  \ $h_{01}=)", I(m.h01, 4), R"(mm$\\)"});
  rp.book({R"(\>截面受压翼缘宽度：\ $b^,_f=)", I(in.IBF, 4), R"(mm$\\)"});
  rp.book({R"(\>截面受压翼缘高度：\ $h^,_f=)", I(in.IHF, 4), R"(mm$\\)"});
  rp.book({R"(\>混凝土强度等级：\ C)", I(in.IC0, 2), R"(\\)"});
  rp.book({R"(\>钢筋强度等级：  \ )", basis::bar_grade_name(in.IS0), R"(\\)"});
  rp.book({R"(\>受拉钢筋截面积：\ $A_{s0}=)", F(m.As0, 7, 1), R"(mm^2$\\)"});
  rp.book({R"(\>受压钢筋截面积：\ $A^,_{s0}=)", F(m.Asp0, 7, 1), R"(mm^2$\\)"});
  rp.book(R"(\end{tabbing})");
  rp.book(R"(2、加固信息\\)");
  rp.book(R"(\begin{tabbing})");
  rp.book({R"(\hspace{4em}\=\ 加固后截面高度： \ $h=)", I(m.h, 4), R"(mm$\\)"});
  rp.book({R"(\hspace{4em}\=\ 加固后截面有效高度： \ $h_{0}=)", I(m.h0, 4), R"(mm$\\)"});
  rp.book({R"(\>后配钢筋强度等级：  \ )", basis::bar_grade_name(in.ISS), R"(\\)"});
  rp.book({R"(\>受拉钢筋合力点至砼近边距离：\ $a=)", I(m.a, 3), R"(mm$\\)"});
  if (m.Asp0 > 0.01f)
    rp.book({R"(\>受压钢筋合力点至砼近边距离：\ $a^,=)", I(m.ap, 3), R"(mm$\\)"});
  if (m.code == 101)
    rp.result({" Fy0=", F(m.fy0, 4, 0), "; F\"y0=", F(m.fy0, 4, 0), "; Fy=", F(m.fy, 4, 0), "MPa, Es0=", F(m.Es0, 7, 0), "MPa, Mok=",
               basis::Ffit(m.M0k, 7, 2), "kN·m; M=", F(m.M, 9, 2), "kN·m"});
  else
    rp.result({" Fy0=", F(m.fy0, 4, 0), "; F\"y0=", F(m.fy0, 4, 0), "; Fy=", F(m.fy, 4, 0), "MPa, Es0=", F(m.Es0, 7, 0), "MPa, Mok=",
               basis::Ffit(m.M0k, 7, 2), "kN·m; 后配As=", F(m.M, 9, 2), "mm^2"});
  rp.book(R"(\end{tabbing})");
  rp.book(R"(3、荷载和地震设防信息\\)");
  rp.book(R"(\begin{tabbing})");
  if (m.M0k > 0.1f)
    rp.book({R"(\hspace{4em}\=\ 考虑二次受力,\ 作用在原截面上的弯矩标准值$ M_{0k}=)",
             basis::Ffit(m.M0k, 7, 2), R"(kN\bullet m$\\)"});
  else
    rp.book(R"(\hspace{4em}\=\ 不考虑二次受力\\)");
  if (m.seismic) {
    rp.book({R"(\> 抗震设计：)", Aw(building_class(m.labc), 7), R"(,\ $\gamma_{Ra}=)", F(m.gra, 6, 4), R"($\\)"});
    rp.result({" 抗震设计：", Aw(building_class(m.labc), 7), ", γRa=", F(m.gra, 7, 4)});
  } else {
    rp.book(R"(\> 非抗震设计\\)");
    rp.result(" 非抗震设计");
  }
  if (m.code == 101)
    rp.book({R"(\>弯矩设计值$ M=)", F(m.M, 12, 2), R"(kN\bullet m$\\)"});
  else
    rp.book({R"(\>后配受拉钢筋截面积$A_s=)", F(m.M, 9, 1), R"(mm^2$\\)"});
  rp.book(R"(\end{tabbing})");
  rp.result({" b=", I(m.b, 5), "mm, h01=", I(m.h01, 5), "mm, h=", I(m.h, 5), "mm, a=",
             I(m.a, 3), "mm, a\"=", I(m.ap, 3), "mm, b\"f=", I(in.IBF, 4), "mm, h\"f=",
             I(in.IHF, 3), "mm"});
  rp.result({" 既有混凝土C", I(in.IC0, 2), m.older ? ",Fcm=" : ",Fc0=", basis::Fstr(m.fc, 5, 1), ",α10=",
             F(m.alpha1, 4, 2), ",既有钢筋:As0=", F(m.As0, 7, 1), "mm^2; A\"s0=", F(m.Asp0, 7, 1), "mm^2"});
  // Each strength under the name the lines below substitute: the existing
  // member's (subscript 0) and the strengthened one's apart.
  rp.book(R"(五、计算系数\\)");
  rp.book({R"(\hspace{2em} 1、原钢筋抗拉、抗压强度$f_{y0}=)", F(m.fy0, 4, 0), R"(N/mm^2$,\ $f^,_{y0}=)",
           F(m.fy0, 4, 0), R"(N/mm^2$\\)"});
  rp.book({R"(\hspace{3.5em} 加固钢筋抗拉、抗压强度$f_y=)", F(m.fy, 4, 0), R"(N/mm^2$,\ $f^,_y=)", F(m.fy, 4, 0),
           R"(N/mm^2$\\)"});
  rp.book({R"(\hspace{3.5em} 钢筋弹性模量$E_{s0}=)", F(m.Es0, 9, 0), R"(N/mm^2$,\ $E_s=)", F(m.Es, 9, 0),
           R"(N/mm^2$\\)"});
  rp.book({m.older ? R"(\hspace{2em} 2、混凝土抗压强度$f_{cm}=)" : R"(\hspace{2em} 2、混凝土抗压强度$f_{c0}=)",
           basis::Fstr(m.fc, 4, 1), R"(N/mm^2$,\ $f_c=)", basis::Fstr(m.fc, 4, 1), R"(N/mm^2$\\)"});
  // GB50010-2010 6.2.6: the stress block factor of the one concrete grade,
  // for the existing section and the enlarged one.
  rp.book({R"(\hspace{2em} 3、受压区混凝土矩形应力图系数$\alpha_{10}=)", F(m.alpha1, 4, 2), R"($,\ $\alpha_1=)",
           F(m.alpha1, 4, 2), R"($\\)"});
  // GB50367-2013 5.2.3: the added bars at 0.9 of their strength.
  rp.book(R"(\hspace{2em} 4、新增钢筋强度利用系数$\alpha_s=0.9$\\)");
  rp.book(R"(六、计算\\[9pt])");
}

// Step one: the capacity Mu0 of the existing beam (N*mm), its bars taken 35 mm
// above the existing tension face. False when the existing beam is
// over-reinforced (the reason is then in `brief`).
bool existing_capacity(Report& rp, const Beam& m, const TensionEnlargementInput& in, float& Mu0,
                       std::string& brief) {
  rp.result(" 一、原梁承载力");
  rp.book(R"(一、原梁承载力\\[9pt])");
  rp.book(R"(假设原梁截面纵筋重心至截面受拉边缘距离为：$a_{s0}=35mm$\\[9pt])");
  int web = 0, over = 0, gb = 0;
  float x = 0;
  Mu0 = 0;
  const float hf = static_cast<float>(m.hf);
  // The existing section's lines under the existing member's names (its
  // depth h01, its zone x0 and limit xi_b0), apart from the enlarged one's.
  basis::NamedReport named(rp, BarNames::plain, &basis::existing_beam_names());
  if (!m.seismic) {
    BMMU0(named, false, 35, m.ap, m.b, m.h01 + 35, m.bf, 0, hf, in.IC0, in.IS0, web, over, gb,
          m.As0, m.Asp0, m.fc, x, Mu0, BarNames::existing0_fc0);
  } else if (m.older) {
    // (the appraisal's lines under the existing member's names as well: its
    // bars A_s0, A'_s0 at f_y0, its depth h01, its zone x0, the older code's
    // f_cm)
    basis::NamedReport older(rp, BarNames::existing0_fcm, &basis::existing_beam_names());
    BMMU0AB(older, m.labc, 35, m.ap, m.b, m.h01 + 35, m.bf, m.hf, in.IC0, in.IS0, over, m.As0,
            m.Asp0, x, Mu0);
  } else {
    BMMU0(named, false, 35, m.ap, m.b, m.h01 + 35, m.bf, 0, hf, in.IC0, in.IS0, web, over, gb,
          m.As0, m.Asp0, m.fc, x, Mu0, BarNames::existing0_fc0);
    const float MuE = Mu0 / 0.75f;
    rp.book({R"(原梁抗震受弯承载力$M_{u0E}=M_{u0}/\gamma_{Ra}=)", basis::Ffit(Mu0 / M6, 8, 2), "/0.75=",
             basis::Ffit(MuE / M6, 8, 2), R"(kN\bullet m$\\[9pt])"});
    rp.result({" 原梁抗震受弯承载力 Mu0E=Mu0/γRa=", basis::Ffit(Mu0 / M6, 8, 2), "/0.75=",
               basis::Ffit(MuE / M6, 8, 2), "kN·m"});
    Mu0 = MuE;
  }
  if (over == 1) {
    rp.book(R"(原梁已经是超筋梁，仅梁底加强不能提高梁的受弯承载力\\[9pt])");
    rp.result(" 原梁已经是超筋梁，仅梁底加强不能提高梁的受弯承载力");
    brief = "原梁已经是超筋梁，仅梁底加强不能提高梁的受弯承载力";
    return false;
  }
  return true;
}

// xi_b as every line of the member prints it: to the places x <= xi_b h0,
// printed to 0.01 mm, needs (h0 a unit of it; 0.00134 x 9917 = 13.31 where
// "0.001" gives 9.92), the statement of xi_b and the limit alike.
std::string xi_b_text(float xib, int h0) { return basis::Fline(xib, 5, 3, static_cast<float>(h0), xib * h0, 2); }

// Strain lag of the existing bars under M0k and the limit depth xi_b of the
// enlarged section (GB50367-2013 5.2.4).
float limit_depth(Report& rp, const Beam& m) {
  rp.book(R"(1、在弯矩标准值$ M_{0k}$作用下原受拉钢筋的应变值\\)");
  float es1 = 0.0f;
  if (m.M0k < 0.01f) {
    rp.book(R"($M_{0k}=0,\ \epsilon_{s0}=0,\ \epsilon_{s1}=0$\\[7pt])");
  } else {
    rp.book(R"(由GB50367-2013式(5.2.4-3)\\[7pt])");
    const float es0 = m.M0k * M6 / (0.85f * m.h01 * m.As0 * m.Es0);
    rp.book({R"($\epsilon_{s0}=\frac{M_{0k}}{0.85h_{01}A_{s0}E_{s0}}=\frac{)", basis::Ffit(m.M0k, 7, 2),
             R"(\times10^6}{0.85\times)", I(m.h01, 4), R"(\times)", F(m.As0, 7, 1), R"(\times)",
             F(m.Es0, 8, 0), "}=", basis::Ffit(es0, 8, 5), R"($\\[9pt])"});
    rp.book(R"(由GB50367-2013式(5.2.4-2)新增钢筋的初始应变值\\[9pt])");
    es1 = (1.6f * m.h0 / m.h01 - 0.6f) * es0;
    rp.book({R"($\epsilon_{s1}=(\frac{1.6h_0}{h_{01}}-0.6)\epsilon_{s0}=(\frac{1.6\times)",
             I(m.h0, 4), "}{", I(m.h01, 4), R"(}-0.6)\times)", basis::Ffit(es0, 8, 5), "=", basis::Ffit(es1, 8, 5),
             R"($\\[9pt])"});
  }
  rp.book(R"(2、加固后截面最大受压区高度\\)");
  rp.book(R"(由GB50367-2013式(5.2.4-1)\\[9pt])");
  const float xib = basis::balanced_height(0.8f, 0.9f * m.fy, m.Es, 0.0033f, es1);
  rp.book({R"($\xi_b=\frac{0.8}{1+\frac{0.9f_y}{0.0033E_s}+\frac{\epsilon_{s1}}{0.0033}}=)",
           R"(\frac{0.8}{1+\frac{0.9\times)", F(m.fy, 4, 0), R"(}{0.0033\times)", F(m.Es, 8, 0),
           R"(}+\frac{)", basis::Ffit(es1, 8, 5), "}{0.0033}}=", xi_b_text(xib, m.h0), R"($\\[9pt])"});
  rp.result({" ξb=0.8/(1+0.9×Fy/(0.0033×Es)+ε1/0.0033)=", xi_b_text(xib, m.h0)});
  return xib;
}

// The limit x <= xi_b h0; false (with the summary) when it is exceeded.
bool within_limit(Report& rp, float x, float xib, int h0, int width, std::string& brief) {
  const float xb = xib * h0;
  if (x > xb) {
    rp.book({R"($x> \xi_bh_0=)", xi_b_text(xib, h0), R"(\times)", I(h0, 4), "=", F(xb, 7, 2),
             R"(mm$,\ 不满足要求！\\[9pt])"});
    rp.result({" x>ξb×h0=", xi_b_text(xib, h0), "×", I(h0, 4), "=", F(xb, width, 2), "mm, 不满足要求！"});
    brief = "x>ξb×h0=" + xi_b_text(xib, h0) + "×h0=" + F(xb, width, 2) + "mm,不满足要求！";
    return false;
  }
  return true;
}
void within_limit_lines(Report& rp, float xib, int h0) {
  rp.book({R"($x\leq \xi_bh_0=)", xi_b_text(xib, h0), R"(\times)", I(h0, 4), "=", F(xib * h0, 7, 2),
           R"(mm$,\ 满足要求！\\[9pt])"});
}

// GB50367-2013 5.2.3 with GB50010-2010 (6.2.8-1): the stress of the
// existing tension bars at h01 for a zone x deep by plane sections,
// sigma_s0 = (0.8 h01 / x - 1) eps_cu Es0 (eps_cu 0.0033), held to -fy0 ... fy0
// (N/mm2, tension positive).
double existing_stress(const Beam& m, double x) {
  return basis::branches::plane_section_stress(x, m.h01, 0.8, 0.0033, m.Es0, m.fy0, m.fy0);
}

// Stress of the existing tension bars at the depth x (GB50367-2013 5.2.3):
// fy0 while x/h01 <= xi_b0, else from the strain, held to -fy0 ... fy0
// (GB50010-2010 6.2.8), with the lines that say which.
float existing_bar_stress(Report& rp, const Beam& m, float x, float xib0) {
  const float ratio = x / m.h01;
  if (ratio <= xib0) {
    rp.book({"$x/h_{01}=", basis::Ffit(x, 7, 1), "/", F(m.h01, 7, 1), "=", basis::Ffit(ratio, 5, 3),
             R"(\leq \xi_{b0}=)", F(xib0, 5, 3), R"($\\[9pt])"});
    rp.result({" x/h01=", basis::Ffit(x, 7, 1), "/", F(m.h01, 7, 1), "=", basis::Ffit(ratio, 5, 3), "≤ξb0=",
               F(xib0, 5, 3)});
    return m.fy0;
  }
  rp.book({"$x/h_{01}=", basis::Ffit(x, 7, 1), "/", F(m.h01, 7, 1), "=", basis::Ffit(ratio, 5, 3), R"(> \xi_{b0}=)",
           F(xib0, 5, 3), R"($\\[9pt])"});
  rp.result({" x/h01=", basis::Ffit(x, 7, 1), "/", F(m.h01, 7, 1), "=", basis::Ffit(ratio, 5, 3), ">ξb0=",
             F(xib0, 5, 3)});
  // The strain's stress before it is held to the strengths, as the line
  // writes it.
  const float raw = static_cast<float>(basis::branches::plane_section_stress(
      x, m.h01, 0.8, 0.0033, m.Es0, HUGE_VAL, HUGE_VAL));
  const float s = static_cast<float>(existing_stress(m, x));
  rp.book({R"($\sigma_{s0}=(0.8h_{01}/x-1)\times0.0033E_{s0}=(0.8\times)", F(m.h01, 7, 1), "/",
           basis::Ffit(x, 7, 1), R"(-1)\times0.0033\times)", F(m.Es0, 9, 0), "=", basis::Ffit(raw, 6, 1),
           R"(MPa$\\[9pt])"});
  rp.result({" σs0=(0.8×h01/x-1)×0.0033×Es0=(0.8×", F(m.h01, 7, 1), "/", basis::Ffit(x, 7, 1),
             "-1)×0.0033×", F(m.Es0, 9, 0), "=", basis::Ffit(raw, 6, 1), "MPa"});
  if (raw > m.fy0) {
    rp.result(" 若σs0>fy0取σs0=fy0");
    rp.book(R"(若$\sigma_{s0}>f_{y0}$取$\sigma_{s0}=f_{y0}$\\[9pt])");
  } else if (raw < -m.fy0) {
    // The bars lie in the compression zone: their stress is at most the
    // compressive strength.
    rp.result(" 若σs0<-f\"y0取σs0=-f\"y0");
    rp.book(R"(若$\sigma_{s0}<-f^,_{y0}$取$\sigma_{s0}=-f^,_{y0}$\\[9pt])");
  }
  return s;
}

// The concrete of the zone x deep (N), and its moment about the added bars
// at h0 (N*mm): the web b x, and a flange (b'f - b) over min(x, h'f).
double zone_force(const Beam& m, double x) {
  double c = m.alpha1 * m.fc * m.b * x;
  if (m.flanged) c += m.alpha1 * m.fc * (m.bf - m.b) * std::min(x, static_cast<double>(m.hf));
  return c;
}
double zone_moment(const Beam& m, double x) {
  double c = m.alpha1 * m.fc * m.b * x * (m.h0 - 0.5 * x);
  if (m.flanged) {
    const double t = std::min(x, static_cast<double>(m.hf));
    c += m.alpha1 * m.fc * (m.bf - m.b) * t * (m.h0 - 0.5 * t);
  }
  return c;
}

// The record of a depth found with the existing bars at yield that lies
// beyond xi_b0 h01: they do not yield, and x is found again with their
// stress by plane sections from the equilibrium named (book and result
// forms).
void elastic_existing_bars_lines(Report& rp, const Beam& m, float x_yield, float xib0, const char* book_eq,
                                 const char* result_eq, float x) {
  const float ratio = x_yield / m.h01;
  rp.book({"$x/h_{01}=", basis::Ffit(x_yield, 7, 1), "/", F(m.h01, 7, 1), "=", basis::Ffit(ratio, 5, 3),
           R"(> \xi_{b0}=)", F(xib0, 5, 3),
           R"($,\ 原受拉钢筋未屈服，$\sigma_{s0}$按平截面假定(GB50010-2010式6.2.8-1)，由\\[9pt])"});
  rp.book({book_eq, R"(\ 重新求得$x=)", basis::Ffit(x, 7, 1), R"(mm$\\[9pt])"});
  rp.result({" x/h01=", basis::Ffit(x_yield, 7, 1), "/", F(m.h01, 7, 1), "=", basis::Ffit(ratio, 5, 3), ">ξb0=",
             F(xib0, 5, 3), ", 原受拉钢筋未屈服，σs0按平截面假定(GB50010-2010式6.2.8-1)，由", result_eq,
             "重新求得x=", basis::Ffit(x, 7, 1), "mm"});
}

// The concrete's force and its moment about the added bars as the lines
// write them, for the zone x deep: the web alone, the flange alone (x <= h'f)
// or both.
struct ZoneTexts {
  const char *force_book, *force_result, *moment_book, *moment_result;
};
ZoneTexts zone_texts(const Beam& m, double x) {
  if (!m.flanged)
    return {R"(\alpha_1f_cbx)", "α1×Fc×b×x", R"(\alpha_1f_cbx(h_0-x/2))", "α1×Fc×b×x×(h0-x/2)"};
  if (x <= m.hf)
    return {R"(\alpha_1f_cb^,_fx)", "α1×Fc×b\"f×x", R"(\alpha_1f_cb^,_fx(h_0-x/2))", "α1×Fc×b\"f×x×(h0-x/2)"};
  return {R"(\alpha_1f_c[bx+(b^,_f-b)h^,_f])", "α1×Fc×[b×x+(b\"f-b)×h\"f]",
          R"(\alpha_1f_c[bx(h_0-x/2)+(b^,_f-b)h^,_f(h_0-h^,_f/2)])",
          "α1×Fc×[b×x×(h0-x/2)+(b\"f-b)×h\"f×(h0-h\"f/2)]"};
}

// Code 102: a depth found with the existing bars at yield that lies beyond
// xi_b0 h01 is found again with their stress by plane sections, from the
// forces (GB50367-2013 5.2.3) alpha1 fc b x = sigma_s0(x) As0 + alpha_s fy As
// - f'y0 A's0 (the flange added where there is one): the concrete's force
// rises with x and the bars' stress falls. A depth within it is kept.
float depth_again_by_forces(const Beam& m, float As) {
  auto excess = [&](double d) {
    return zone_force(m, d) + m.fy0 * m.Asp0 - 0.9 * m.fy * As - existing_stress(m, d) * m.As0;
  };
  const double xe = basis::depth_where_rising(excess, 0.0, m.h0);
  return static_cast<float>(xe < 0.0 ? m.h0 : xe);  // none within h0 balances: the limit stops it
}

// The depth of the zone the forces give the added bars As (GB50367-2013
// 5.2.3-2), the existing bars at yield: x = (fy0 As0 + alpha_s fy As - f'y0
// A's0) / (alpha1 fc b), over the flange b'f first and the web below a
// flange it passes; `N` the force, N.
float depth_by_forces(const Beam& m, float As, float& N) {
  N = m.fy0 * m.As0 + 0.9f * m.fy * As - m.fy0 * m.Asp0;
  if (!m.flanged) return N / (m.alpha1 * m.fc * m.b);
  const float x = N / (m.alpha1 * m.fc * m.bf);
  if (!(x > m.hf)) return x;
  return (N - m.alpha1 * m.fc * (m.bf - m.b) * m.hf) / (m.alpha1 * m.fc * m.b);
}

// The depth code 102 takes for the added bars As: by the forces, found again
// by plane sections where it passes xi_b0 h01 (check_depth, without its lines).
float checked_depth(const Beam& m, float As, float xib0) {
  float N = 0.0f;
  const float x = depth_by_forces(m, As, N);
  return x / m.h01 > xib0 ? depth_again_by_forces(m, As) : x;
}

float check_depth(Report& rp, const Beam& m, float As, float x, float xib0) {
  if (!(x / m.h01 > xib0)) return x;
  const double xe = depth_again_by_forces(m, As);
  const ZoneTexts t = zone_texts(m, xe);
  const std::string book_eq = std::string("$") + t.force_book + R"(=\sigma_{s0}A_{s0}+\alpha_sf_yA_s-f^,_{y0}A^,_{s0}$)";
  const std::string result_eq = std::string(t.force_result) + "=σs0×As0+αs×Fy×As-F\"y0×A\"s0";
  elastic_existing_bars_lines(rp, m, x, xib0, book_eq.c_str(), result_eq.c_str(), static_cast<float>(xe));
  return static_cast<float>(xe);
}

// Code 101: the same for the design, from the moments about the added bars
// (GB50367-2013 5.2.3) gamma M = alpha1 fc b x (h0 - x/2) + f'y0 A's0 (h0 - a')
// - sigma_s0(x) As0 (h0 - h01): the concrete's moment rises with x (x < h0)
// and the bars' stress falls. Mg is gamma M, N*mm.
float design_depth(Report& rp, const Beam& m, float Mg, float x, float xib0) {
  if (!(x / m.h01 > xib0)) return x;
  auto excess = [&](double d) {
    return zone_moment(m, d) + m.fy0 * m.Asp0 * (m.h0 - m.ap) - existing_stress(m, d) * m.As0 * (m.h0 - m.h01) - Mg;
  };
  double xe = basis::depth_where_rising(excess, 0.0, m.h0);
  if (xe < 0.0) xe = m.h0;  // no depth within h0 carries M: the limit below stops it
  const ZoneTexts t = zone_texts(m, xe);
  const std::string book_eq = std::string(m.seismic ? R"($\gamma_{Ra}M=)" : "$M=") + t.moment_book +
                              R"(+f^,_{y0}A^,_{s0}(h_0-a^,)-\sigma_{s0}A_{s0}(h_0-h_{01})$)";
  const std::string result_eq = std::string(m.seismic ? "γRa×M=" : "M=") + t.moment_result +
                                "+F\"y0×A\"s0×(h0-a\")-σs0×As0×(h0-h01)";
  elastic_existing_bars_lines(rp, m, x, xib0, book_eq.c_str(), result_eq.c_str(), static_cast<float>(xe));
  return static_cast<float>(xe);
}

// One solve of 0.5 alpha1 fc w x^2 - alpha1 fc w h0 x + C = 0: the root in
// (0, h0) if there is one. False when the discriminant is negative.
bool solve(Report& rp, float A, float B, float C, int h0, int ap, float& x) {
  const double D = static_cast<double>(B) * B - 4.0 * A * C;
  if (D < 0.0) return false;
  const double r = std::sqrt(D);
  rp.book({"$B^2-4AC=", F(D, 20, 0), R"(,\ \sqrt{B^2-4AC}=)", F(r, 18, 1), R"($\\[9pt])"});
  rp.result({" B×B-4×A×C=", F(D, 20, 0), ", √=", F(r, 16, 1)});
  // A discriminant of (almost) zero gives the double root -B/2A.
  x = static_cast<float>((r - B) / (2.0 * A));
  if (x <= 0.0f || x >= h0) x = static_cast<float>((-B - r) / (2.0 * A));
  // A root below zero (the compression bars outweigh the rest) is no depth:
  // the line names the branch it leads to, x < 2a' (GB50010-2010 6.2.14).
  if (x < 0.0f) {
    rp.book({"方程：$Ax^2+Bx+C=0", R"($,\ 解得$x)", basis::flexure::twice_cover_bound_book(ap), R"($\\[9pt])"});
    rp.result({" x", basis::flexure::twice_cover_bound(ap)});
    return true;
  }
  const float xi = x / h0;
  rp.book({"方程：$Ax^2+Bx+C=0", R"($,\ 解得$x=)", basis::Ffit(x, 12, 1), R"(mm,\ \xi=)", basis::Ffit(xi, 5, 3),
           R"($\\[9pt])"});
  rp.result({" x=", basis::Ffit(x, 9, 1), "mm,ξ=", basis::Ffit(xi, 5, 3)});
  return true;
}

// x < 2a' (GB50010-2010 6.2.14 in the form of GB50367-2013 5.2.3), the
// zone within its limit xi_b h0 (a zone beyond it is refused before this
// branch: it does not yield the tension bars this branch takes at yield):
// the compression bars do not yield; moments about them, the existing bars
// at h01 at their stress s0 (fy0, or sigma_s0 by plane sections where x/h01
// passes xi_b0) and the added ones at h0:
// Mu = [s0 As0 (h01 - a') + alpha_s fy As (h0 - a')] / gamma_Ra.
float capacity_about_compression_bars(Report& rp, const Beam& m, float x, float As, float s0) {
  basis::flexure::write_below_twice_cover(rp, x, m.ap);
  const float gamma = m.seismic ? m.gra : 1.0f;
  const bool y = s0 == m.fy0;
  const double Mu = basis::branches::moment_about_compression_bars(
                        {{static_cast<double>(s0) * m.As0, static_cast<double>(m.h01)},
                         {0.9 * m.fy * As, static_cast<double>(m.h0)}},
                        m.ap) /
                    gamma;
  rp.book(R"(4、计算截面受弯承载力$M_u$\\[7pt])");
  rp.book({m.seismic ? "$M_u=[" : "$M_u=", y ? "f_{y0}A_{s0}" : R"(\sigma_{s0}A_{s0})",
           R"((h_{01}-a^,)+\alpha_sf_yA_s(h_0-a^,))", m.seismic ? R"(]/\gamma_{Ra})" : "", R"($\\[9pt])"});
  rp.book({R"(\indent$=)", m.seismic ? "[" : "", y ? F(s0, 4, 0) : F(s0, 6, 1), R"(\times)", F(m.As0, 9, 1),
           R"(\times()", I(m.h01, 4), "-", I(m.ap, 3), R"()+0.9\times)", F(m.fy, 4, 0),
           R"(\times)", basis::Ffit(As, 7, 1), R"(\times()", I(m.h0, 4), "-", I(m.ap, 3), ")",
           m.seismic ? "]/" + F(m.gra, 6, 4) : "", "=", basis::Ffit(Mu / M6, 9, 2),
           R"(kN\bullet m$\\[9pt])"});
  rp.result({std::string(" Mu=") + (m.seismic ? "[" : "") + (y ? "Fy0" : "σs0") +
                 "×As0×(h01-a\")+αs×Fy×As×(h0-a\")" +
                 (m.seismic ? "]/γRa" : "") + "=",
             basis::Ffit(Mu / M6, 9, 2), "kN·m"});
  return static_cast<float>(Mu);
}

// Code 101: the area of the added tension bars for the design moment.
void design(Report& rp, const Beam& m, const TensionEnlargementInput& in, float xib,
            std::string& brief) {
  const float gamma = m.seismic ? m.gra : 1.0f;
  const float Mg = gamma * m.M * M6;  // N*mm
  const int w = m.flanged ? m.bf : m.b;
  rp.book(R"(3、形成方程：$Ax^2+Bx+C=0$\\[7pt])");
  float A = 0.5f * m.alpha1 * m.fc * w;
  float B = -m.alpha1 * m.fc * w * m.h0;
  float C = Mg + m.fy0 * m.As0 * (m.h0 - m.h01) - m.fy0 * m.Asp0 * (m.h0 - m.ap);
  const char* wname = m.flanged ? "b^,_f" : "b";
  rp.book({R"($A=0.5\alpha_1f_c)", wname, R"(=0.5\times)", F(m.alpha1, 4, 2), R"(\times)",
           basis::Fstr(m.fc, 4, 1), R"(\times)", I(w, 4), "=", basis::Ffit(A, 9, 0), R"($\\[9pt])"});
  rp.result({" A=0.5×α1×Fc×b=", basis::Ffit(A, 9, 0)});
  rp.book({R"($B=-\alpha_1f_c)", wname, R"(h_0=-)", F(m.alpha1, 4, 2), R"(\times)",
           basis::Fstr(m.fc, 4, 1), R"(\times)", I(w, 4), R"(\times)", I(m.h0, 4), "=", basis::Ffit(B, 11, 0),
           R"($\\[9pt])"});
  if (!m.flanged) rp.result({" B=-α1×Fc×b×h0=", basis::Ffit(B, 11, 0)});
  const std::string mterm = m.seismic ? F(m.gra, 6, 4) + R"(\times)" + F(m.M, 10, 2)
                                      : F(m.M, 12, 2);
  const std::string mterm_result = m.seismic ? F(m.gra, 6, 4) + "×" + F(m.M, 10, 2) : F(m.M, 12, 2);
  rp.book({m.seismic ? R"($C=\gamma_{Ra}M+)" : "$C=M+",
           R"(f_{y0}A_{s0}(h_0-h_{01})-f^,_{y0}A^,_{s0}(h_0-a^,)$\\[9pt])"});
  rp.book({R"(\indent$=)", mterm, R"(\times10^6+)", F(m.fy0, 4, 0), R"(\times)", F(m.As0, 9, 1),
           R"(\times()", I(m.h0, 4), "-", I(m.h01, 4), ")-", F(m.fy0, 4, 0), R"(\times)",
           F(m.Asp0, 9, 1), R"(\times()", I(m.h0, 4), "-", I(m.ap, 4), ")=", basis::Ffit(C, 12, 0),
           R"($\\[9pt])"});
  rp.result({m.seismic ? " C=γRa×M+Fy0×As0(h0-h01)-F\"y0×A\"s0(h0-a\")="
                       : " C=M+Fy0×As0(h0-h01)-F\"y0×A\"s0(h0-a\")=",
             basis::Ffit(C, 12, 0)});
  const double D = static_cast<double>(B) * B - 4.0 * A * C;
  if (D < 0.0) {
    rp.result({" B×B-4×A×C=", F(D, 20, 0)});
    rp.result(" 根号下值B×B-4×A×C<0，求解失败！");
    rp.book(R"(根号下值B×B-4×A×C小于0，求解失败！\\[9pt])");
    brief = "根号下值B×B-4×A×C<0，求解失败！";
    return;
  }
  rp.book(R"(4、解方程,\ 求截面受压区高度$x$\\[7pt])");
  float x = 0.0f;
  solve(rp, A, B, C, m.h0, m.ap, x);

  if (m.flanged && m.hf > 0 && x > m.hf) {
    rp.result(" x>h\"f, 需要重新计算x");
    rp.book(R"($x>h^,_f$,\ 需要重新计算$x$\\[9pt])");
    A = 0.5f * m.alpha1 * m.fc * m.b;
    B = -m.alpha1 * m.fc * m.b * m.h0;
    const float half_hf = static_cast<float>(m.hf / 2);
    C -= m.alpha1 * m.fc * (m.bf - m.b) * m.hf * (m.h0 - half_hf);
    rp.book({R"($A=0.5\alpha_1f_cb=0.5\times)", F(m.alpha1, 4, 2), R"(\times)", basis::Fstr(m.fc, 4, 1),
             R"(\times)", I(m.b, 4), "=", basis::Ffit(A, 9, 0), R"($\\[9pt])"});
    rp.result({" A=0.5×α1×Fc×b=", basis::Ffit(A, 9, 0)});
    rp.book({R"($B=-\alpha_1f_cbh_0=-)", F(m.alpha1, 4, 2), R"(\times)", basis::Fstr(m.fc, 4, 1),
             R"(\times)", I(m.b, 4), R"(\times)", I(m.h0, 4), "=", basis::Ffit(B, 11, 0), R"($\\[9pt])"});
    rp.result({" B=-α1×Fc×b×h0=", basis::Ffit(B, 11, 0)});
    rp.book(R"($C=C-\alpha_1f_c(b^,_f-b)h^,_f(h_0-h^,_f/2)$\\[9pt])");
    rp.book({R"(\indent$=)", basis::Ffit(C, 15, 0), R"($\\[9pt])"});
    rp.book(R"(再次解方程,\ 求截面受压区高度$x$\\[7pt])");
    const double D2 = static_cast<double>(B) * B - 4.0 * A * C;
    if (D2 <= 0.0) {
      rp.book(R"(标准二次方程根号下小于0,\ 可能截面尺寸过小！\\[9pt])");
      rp.result(" 标准二次方程根号下小于0, 可能截面尺寸过小！");
      brief = "标准二次方程根号下小于0, 可能截面尺寸过小！";
      return;
    }
    solve(rp, A, B, C, m.h0, m.ap, x);
  }
  const float xib0 = CKMAX(static_cast<float>(in.IC0), in.IS0);
  x = design_depth(rp, m, Mg, x, xib0);
  if (!within_limit(rp, x, xib, m.h0, 7, brief)) return;
  rp.result({" x<ξb×h0=", F(xib, 5, 3), "×", I(m.h0, 4), "=", F(xib * m.h0, 7, 2),
             "mm, 满足要求！"});
  within_limit_lines(rp, xib, m.h0);

  rp.book(R"(5、计算截面增大法所需受拉钢筋截面积$A_s$\\[7pt])");
  const bool about_bars = basis::branches::below_twice_cover(x, m.ap, m.Asp0);
  // A zone of no depth (the compression bars outweigh the tension, the branch
  // x < 2a' follows): the existing bars yield, no ratio x/h01 to print.
  float s0 = about_bars && !(x > 0.0f) ? m.fy0 : existing_bar_stress(rp, m, x, xib0);
  float As = 0.0f;
  if (about_bars) {
    // The compression bars do not yield: moments about them.
    basis::flexure::write_below_twice_cover(rp, x, m.ap);
    auto area_at = [&](float s) {
      return static_cast<float>(basis::branches::area_about_compression_bars(
          Mg, {{static_cast<double>(s) * m.As0, static_cast<double>(m.h01)}}, 0.9 * m.fy, m.h0, m.ap));
    };
    As = area_at(s0);
    // The moments about the compression bars leave the depth out: it is the
    // one the forces give the bars asked (GB50367-2013 5.2.3-2, with the
    // existing bars' stress by plane sections beyond xi_b0 h01), the depth
    // their check finds, and the stress of the existing bars is the one at
    // that depth. Area, depth and stress found together.
    float xj = x, sj = s0;
    // (an area whose depth passes xi_b h0 is an over-reinforced beam, said
    // below as it is)
    for (int i = 0; i < 100; ++i) {
      const float xc = checked_depth(m, As, xib0);
      if (xc > xib * m.h0) break;
      xj = xc;
      sj = xj > 0.0f && xj / m.h01 > xib0 ? static_cast<float>(existing_stress(m, xj)) : m.fy0;
      const float next = area_at(sj);
      const bool settled = std::abs(next - As) <= 1.0e-4f * std::max(1.0f, std::abs(As));
      As = next;
      if (settled) break;
    }
    if (sj != s0) {
      const bool held = sj == m.fy0;
      rp.book({R"(由力的平衡与$A_s$联立重求$x=)", basis::Ffit(xj, 7, 1), R"(mm,\ \sigma_{s0}=)",
               held ? F(sj, 4, 0) : F(sj, 6, 1), R"(MPa$\\[9pt])"});
      rp.result({" 由力的平衡与As联立重求x=", basis::Ffit(xj, 7, 1), "mm, σs0=", held ? F(sj, 4, 0) : F(sj, 6, 1),
                 "MPa"});
      s0 = sj, x = xj;
    }
  }
  const bool yields = s0 == m.fy0;
  const std::string s0_book = yields ? "f_{y0}A_{s0}" : R"(\sigma_{s0}A_{s0})";
  const std::string s0_val = yields ? F(s0, 4, 0) : F(s0, 6, 1);
  if (about_bars) {
    // (the existing bars' stress to the places the area needs)
    const std::string s0_text = yields ? s0_val
                                       : basis::Fline(s0, 6, 1, m.As0 * (m.h01 - m.ap) / (0.9 * m.fy * (m.h0 - m.ap)),
                                                      As, 1);
    rp.book({"$A_s=\\frac{", m.seismic ? R"(\gamma_{Ra}M-)" : "M-", s0_book,
             R"((h_{01}-a^,)}{0.9f_y(h_0-a^,)}=\frac{)", mterm, R"(\times10^6-)", s0_text,
             R"(\times)", F(m.As0, 9, 1), R"(\times()", I(m.h01, 4), "-", I(m.ap, 3),
             R"()}{0.9\times)", F(m.fy, 4, 0), R"(\times()", I(m.h0, 4), "-", I(m.ap, 3), ")}=",
             F(As, 9, 1), R"(mm^2$\\[9pt])"});
    rp.result(std::string(" As=[") + (m.seismic ? "γRa×M-" : "M-") + (yields ? "fy0" : "σs0") +
              "×As0×(h01-a\")]/[0.9×fy×(h0-a\")]");
    rp.result({" =[", mterm_result, "×10^6-", s0_text, "×", F(m.As0, 9, 1), "×(", I(m.h01, 4), "-",
               I(m.ap, 3), ")]/[0.9×", F(m.fy, 4, 0), "×(", I(m.h0, 4), "-", I(m.ap, 3), ")]=",
               F(As, 9, 1), "mm^2"});
  } else {
    float Cc = 0.0f;  // force of the concrete in compression, N
    int width = m.b;  // the width the depth works over, mm
    std::string cbook, flange;
    if (!m.flanged) {
      Cc = m.alpha1 * m.fc * m.b * x;
      cbook = R"(\alpha_1f_cbx)";
    } else if (x <= m.hf) {
      rp.result(" x≤h\"f, 属于第一类T形截面");
      Cc = m.alpha1 * m.fc * m.bf * x;
      width = m.bf;
      cbook = R"(\alpha_1f_cb^,_fx)";
    } else {
      rp.result(" x>h\"f, 属于第二类T形截面");
      Cc = m.alpha1 * m.fc * (m.b * x + static_cast<float>(m.bf - m.b) * m.hf);
      cbook = R"(\alpha_1f_c[bx+(b^,_f-b)h^,_f])";
      flange = "+(" + I(m.bf, 4) + "-" + I(m.b, 4) + R"()\times)" + I(m.hf, 4);
    }
    As = (Cc - s0 * m.As0 + m.fy0 * m.Asp0) / (0.9f * m.fy);
    // The area is a difference of forces some hundred times larger: the
    // depth and the existing bars' stress printed to the places it needs.
    const std::string x_text = basis::Fline(x, 7, 1, m.alpha1 * m.fc * width / (0.9 * m.fy), As, 1);
    const std::string s0_text = yields ? s0_val : basis::Fline(s0, 6, 1, m.As0 / (0.9 * m.fy), As, 1);
    const std::string cval = F(m.alpha1, 4, 2) + R"(\times)" + basis::Fstr(m.fc, 4, 1) + R"(\times)" +
                             (flange.empty() ? I(width, 4) + R"(\times)" + x_text
                                             : "[" + I(m.b, 4) + R"(\times)" + x_text + flange + "]");
    rp.book({"$A_s=\\frac{", cbook, "-", s0_book, R"(+f^,_{y0}A^,_{s0}}{0.9f_y}$\\[9pt])"});
    rp.book({R"(\indent$=\frac{)", cval, "-", s0_text, R"(\times)", F(m.As0, 9, 1), "+",
             F(m.fy0, 4, 0), R"(\times)", F(m.Asp0, 9, 1), R"(}{0.9\times)", F(m.fy, 4, 0), "}=",
             F(As, 9, 1), R"(mm^2$\\[9pt])"});
  }
  const float xh0 = x / m.h0;
  // No relative depth of a zone of no depth (the branch names it).
  if (x > 0.0f) {
    rp.result({" 加固后x/h0=", basis::Ffit(x, 7, 1), "/", F(m.h0, 7, 1), "=", F(xh0, 6, 3)});
    rp.book({"加固后$x/h_0=", basis::Ffit(x, 7, 1), "/", F(m.h0, 7, 1), "=", F(xh0, 6, 3), R"($\\[9pt])"});
  }
  // The depth as the summary names it, without its unit: the branch x < 2a'
  // by its bound.
  std::string depth = "x=" + basis::Ffit(x, 7, 1);
  if (about_bars) {
    depth = basis::flexure::below_twice_cover_brief(x, m.ap);
    depth.resize(depth.size() - 2);  // the "mm" the texts below write
  }
  // All the bars, the existing and the added, as many as the enlarged
  // section b x h holds at most (its check refuses more, GB50010-2010 6.2.15's
  // net concrete at or below nought): more is no beam, and the design says
  // the beam cannot be strengthened so. (Summed in single precision, as the
  // check's description sums them.)
  const float bars = m.As0 + m.Asp0 + As;
  const float section = basis::beam_section_area(m.b, m.h);
  if (As > 0.0f && !basis::bars_leave_concrete(bars, section)) {
    const std::string why = "纵筋截面积As0+A's0+As=" + basis::Ffit(bars, 1, 1) + "mm^2≥截面积b×h=" +
                            std::to_string(std::lround(section)) + "mm^2，不能按此加固！";
    rp.result({" As=", F(As, 9, 1), "mm^2"});
    rp.result(" " + why);
    rp.book({R"(纵筋截面积$A_{s0}+A^,_{s0}+A_s=)", basis::Ffit(bars, 1, 1), R"(mm^2\geq$截面积$b\times h=)",
             std::to_string(std::lround(section)), R"(mm^2$，不能按此加固！\\[9pt])"});
    brief = why;
  } else if (const float xa = about_bars && As > 0.0f ? checked_depth(m, As, xib0) : 0.0f; xa > xib * m.h0) {
    // Moments about the compression bars (GB50010-2010 6.2.14) leave the
    // forces out: the area they ask, with the existing bars, balances a zone
    // deeper than xi_b h0 (GB50367-2013 5.2.3-3), where the added bars do not
    // yield (an over-reinforced beam, the depth its check finds for them):
    // the beam cannot be strengthened so.
    const std::string why = "按As由力的平衡求得x=" + basis::Ffit(xa, 1, 1) + "mm>ξb×h0=" +
                            basis::Ffit(xib * m.h0, 1, 2) + "mm，加固后是超筋梁，不能按此加固！";
    rp.result({" As=", F(As, 9, 1), "mm^2"});
    rp.result(" " + why);
    rp.book({R"(按$A_s$由力的平衡求得$x=)", basis::Ffit(xa, 1, 1), R"(mm>\xi_bh_0=)", basis::Ffit(xib * m.h0, 1, 2),
             R"(mm$，加固后是超筋梁，不能按此加固！\\[9pt])"});
    brief = why;
  } else if (As > 0.0f) {
    rp.result({" As=", F(As, 9, 1), "mm^2"});
    brief = depth + "mm, 需补配As=" + F(As, 8, 1) + (x > 0.0f ? "mm^2,x/h0=" + F(xh0, 5, 3) : std::string("mm^2"));
  } else {
    rp.result({" As=", F(As, 9, 1), "mm^2，现有承载力足够，无须加固"});
    rp.book({"$As=", F(As, 9, 1), R"(mm^2$,\ 现有承载力足够，无须加固\\[9pt])"});
    brief = depth + "mm, 现有承载力足够，无须加固";
  }
}

// The depth of the zone as a result: "=52.4mm", or, for a zone of no positive
// depth (the compression bars alone outweigh the tension, the branch x < 2a'
// follows), "<=0" in place of a negative depth.
std::string x_book(float x) { return x > 0.0f ? "=" + basis::Ffit(x, 7, 1) + "mm" : R"(\leq0)"; }

// The close of code 102: the relative depth and the summary, x < 2a' named
// by its branch.
void close_check(Report& rp, const Beam& m, float x, float Mu, std::string& brief) {
  // A capacity of zero or less (the existing bars stressed in compression by
  // a block that reaches them, and too few added bars) is none: the check
  // stops naming it.
  if (!(Mu > 0.0f)) {
    brief = "错误！加固后梁受弯承载力Mu≤0，无法计算！";
    basis::lines::stop_lines(rp, brief);
    return;
  }
  if (basis::branches::below_twice_cover(x, m.ap, m.Asp0)) {
    brief = basis::flexure::below_twice_cover_brief(x, m.ap) + ", 加固后梁Mu=" + F(Mu / M6, 8, 1) + "kN·m";
    return;
  }
  const float xh0 = x / m.h0;
  rp.result({" 加固后x/h0=", basis::Ffit(x, 7, 1), "/", F(m.h0, 7, 1), "=", F(xh0, 6, 3)});
  rp.book({"加固后$x/h_0=", basis::Ffit(x, 7, 1), "/", F(m.h0, 7, 1), "=", F(xh0, 6, 3), R"($\\[9pt])"});
  brief = "x=" + basis::Ffit(x, 7, 1) + "mm, 加固后梁Mu=" + F(Mu / M6, 8, 1) + "kN·m,x/h0=" + F(xh0, 5, 3);
}

// Code 102, the depth x found (and found again where the existing bars do
// not yield): the stress s0 of the existing bars, then the limit
// x <= xi_b h0 (GB50367-2013 5.2.3) before the branch x < 2a' is tried. A
// zone beyond the limit is refused; it is never the branch about the
// compression bars, which takes the tension bars at yield (GB50010-2010
// 6.2.14) where such a zone does not yield them. True when the check ends
// here: refused, or the branch x < 2a' taken and closed (Mu its capacity).
bool limited_or_about_bars(Report& rp, const Beam& m, float x, float As, float xib, float xib0,
                           float& s0, float& Mu, std::string& brief) {
  const bool about_bars = basis::branches::below_twice_cover(x, m.ap, m.Asp0);
  // A zone of no depth (the compression bars outweigh the tension): the
  // existing bars yield, no ratio x/h01 to print.
  s0 = about_bars && !(x > 0.0f) ? m.fy0 : existing_bar_stress(rp, m, x, xib0);
  if (!within_limit(rp, x, xib, m.h0, 9, brief)) return true;
  if (!about_bars) return false;
  within_limit_lines(rp, xib, m.h0);
  Mu = capacity_about_compression_bars(rp, m, x, As, s0);
  close_check(rp, m, x, Mu, brief);
  return true;
}

// Code 102: the capacity of the enlarged section with the given added bars.
void check(Report& rp, const Beam& m, const TensionEnlargementInput& in, float xib,
           std::string& brief) {
  const float As = m.M;
  const float xib0 = CKMAX(static_cast<float>(in.IC0), in.IS0);
  float N = 0.0f;
  const float x_forces = depth_by_forces(m, As, N);
  const std::string gra_book = m.seismic ? "]/\\gamma_{Ra}" : "";
  rp.book(R"(3、计算截面受压区高度$x$\\[7pt])");
  float x = 0.0f, Mu = 0.0f, s0 = 0.0f;
  const float gamma = m.seismic ? m.gra : 1.0f;
  if (!m.flanged) {
    rp.book(R"(由GB50367-2013式(5.2.3-2)\\[9pt])");
    x = x_forces;
    rp.book({R"($x=\frac{f_{y0}A_{s0}+\alpha_sf_yA_s-f^,_{y0}A^,_{s0}}{\alpha_1f_cb}=\frac{)",
             F(m.fy0, 4, 0), R"(\times)", F(m.As0, 9, 1), R"(+0.9\times)", F(m.fy, 4, 0),
             R"(\times)", F(As, 9, 1), "-", F(m.fy0, 4, 0), R"(\times)", F(m.Asp0, 9, 1), "}{",
             F(m.alpha1, 4, 2), R"(\times)", basis::Fstr(m.fc, 4, 1), R"(\times)", I(m.b, 4), "}",
             x_book(x), R"($\\[9pt])"});
    if (x > 0.0f)
      rp.result({" x=(Fy0×As0+αs×Fy×As-F\"y0×A\"s0)/(α1×Fc×b)=", basis::Ffit(x, 7, 1), "mm"});
    else
      rp.result(" x=(Fy0×As0+αs×Fy×As-F\"y0×A\"s0)/(α1×Fc×b)≤0");
    x = check_depth(rp, m, As, x, xib0);
    if (limited_or_about_bars(rp, m, x, As, xib, xib0, s0, Mu, brief)) return;
    rp.book(R"(4、计算截面受弯承载力$M_u$\\[7pt])");
    within_limit_lines(rp, xib, m.h0);
    Mu = (0.9f * m.fy * As * (m.h0 - x / 2) + s0 * m.As0 * (m.h01 - x / 2) +
          m.fy0 * m.Asp0 * (x / 2 - m.ap)) / gamma;
    const bool y = s0 == m.fy0;
    rp.book({m.seismic ? "$M_u=[" : "$M_u=", R"(0.9f_yA_s(h_0-x/2)+)",
             y ? "f_{y0}A_{s0}" : R"(\sigma_{s0}A_{s0})",
             R"((h_{01}-x/2)+f^,_{y0}A^,_{s0}(x/2-a^,))", gra_book, R"($\\[9pt])"});
    rp.book({R"(\indent$=)", m.seismic ? "[" : "", R"(0.9\times)", F(m.fy, 4, 0), R"(\times)",
             basis::Ffit(As, 7, 1), R"(\times()", I(m.h0, 4), "-", basis::Ffit(x, 6, 1), "/2)+",
             y ? F(s0, 4, 0) : F(s0, 6, 1), R"(\times)", F(m.As0, 9, 1), R"(\times()",
             I(m.h01, 4), "-", basis::Ffit(x, 6, 1), R"(/2)$\\[9pt])"});
    rp.book({R"(\indent$+)", F(m.fy0, 4, 0), R"(\times)", F(m.Asp0, 9, 1), R"(\times()",
             basis::Ffit(x, 7, 1), "/2-", I(m.ap, 3), ")", m.seismic ? "]/" + F(m.gra, 6, 4) : "", "=",
             F(Mu / M6, 12, 2), R"(kN\bullet m$\\[9pt])"});
    std::string r = std::string(" Mu=") + (m.seismic ? "[" : "") + "0.9Fy×As×(h0-x/2)+" +
                    (y ? "Fy0×As0" : "σs0×As0") + "×(h01-x/2)+F\"y0×A\"s0×" + "(x/2-a\")" +
                    (m.seismic ? "]/γRa" : "") + "=";
    rp.result({r, F(Mu / M6, 9, 2), "kN·m"});
  } else {
    x = N / (m.alpha1 * m.fc * m.bf);
    rp.book({R"($x=\frac{f_{y0}A_{s0}+\alpha_sf_yA_s-f^,_{y0}A^,_{s0})",
             R"(}{\alpha_1f_{c0}b^,_f}$\\[9pt])"});
    rp.book({R"(\indent$=\frac{)", F(m.fy0, 4, 0), R"(\times)", F(m.As0, 9, 1), R"(+0.9\times)",
             F(m.fy, 4, 0), R"(\times)", F(As, 9, 1), "-", F(m.fy0, 4, 0), R"(\times)",
             F(m.Asp0, 9, 1), "}{", F(m.alpha1, 4, 2), R"(\times)", basis::Fstr(m.fc, 4, 1), R"(\times)",
             I(m.bf, 4), R"(}$\\[9pt])"});
    rp.book({R"(\indent$x)", x_book(x), R"($\\[9pt])"});
    if (x > 0.0f)
      rp.result({" x=[Fy0×As0+αs×Fy×As-F\"y0×A\"s0", "]/(α1×Fc×b\"f)=", basis::Ffit(x, 7, 1), "mm"});
    else
      rp.result(" x=[Fy0×As0+αs×Fy×As-F\"y0×A\"s0]/(α1×Fc×b\"f)≤0");
    bool web = x > m.hf;
    if (web) {
      rp.result(" x>h\"f, 重新计算x");
      rp.book(R"($x>h^,_f$,\ 重新计算$x$\\[9pt])");
      x = x_forces;
      rp.book({R"($x=\frac{f_{y0}A_{s0}+\alpha_sf_yA_s-f^,_{y0}A^,_{s0}-\alpha_1f_c(b^,_f-b)h^,_f})",
               R"({\alpha_1f_cb}$\\[9pt])"});
      rp.book({R"(\indent$=\frac{)", F(N, 12, 0), "-", F(m.alpha1, 4, 2), R"(\times)",
               basis::Fstr(m.fc, 4, 1), R"(\times()", I(m.bf, 4), "-", I(m.b, 4), R"()\times)",
               I(m.hf, 4), "}{", F(m.alpha1, 4, 2), R"(\times)", basis::Fstr(m.fc, 4, 1), R"(\times)",
               I(m.b, 4), R"(}$\\[9pt])"});
      rp.book({R"(\indent$=)", basis::Ffit(x, 6, 1), R"(mm$\\[9pt])"});
      rp.result({" x=[Fy0×As0+αs×Fy×As-F\"y0×A\"s0", "-α1×Fc×(b\"f-b)×h\"f]/(α1×Fc×b)=",
                 basis::Ffit(x, 7, 1), "mm"});
    }
    x = check_depth(rp, m, As, x, xib0);
    web = x > m.hf;
    // GB50367-2013 5.2.3-3: the flanged section is limited as the rectangular
    // one; the web's zone below a flange thinner than 2a' is the branch about
    // the compression bars as the flange's is.
    if (limited_or_about_bars(rp, m, x, As, xib, xib0, s0, Mu, brief)) return;
    rp.result(" 4、计算截面受弯承载力Mu");
    rp.book(R"(4、计算截面受弯承载力$M_u$\\[7pt])");
    within_limit_lines(rp, xib, m.h0);
    const bool y = s0 == m.fy0;
    const std::string sv = y ? F(s0, 4, 0) : F(s0, 6, 1);
    if (web) {
      rp.book(R"($x>h^,_f$\\[9pt])");
      Mu = (0.9f * m.fy * As * (m.h0 - 0.5f * x) + s0 * m.As0 * (m.h01 - 0.5f * x) +
            m.fy0 * m.Asp0 * (0.5f * x - m.ap) +
            m.alpha1 * m.fc * (m.bf - m.b) * m.hf * (0.5f * x - 0.5f * m.hf)) / gamma;
      rp.book({m.seismic ? "$M_u=[" : "$M_u=", R"(\alpha_sf_yA_s(h_0-0.5x)+)",
               y ? "f_{y0}A_{s0}" : R"(\sigma_{s0}A_{s0})",
               R"((h_{01}-0.5x)+f^,_{y0}A^,_{s0}(0.5x-a^,)$\\[9pt])"});
      rp.book({R"(\indent$+\alpha_1f_{c0}(b^,_f-b)h^,_f(0.5x-0.5h^,_f))",
               m.seismic ? R"(]/\gamma_{Ra})" : "", R"($\\[9pt])"});
      // (its numbers in seismic design too, the bracket over gamma_Ra)
      rp.book({R"(\indent$=)", m.seismic ? "[" : "", R"(0.9\times)", F(m.fy, 4, 0), R"(\times)", basis::Ffit(As, 7, 1), R"(\times()",
               I(m.h0, 4), R"(-0.5\times)", basis::Ffit(x, 6, 1), ")+", sv, R"(\times)", F(m.As0, 9, 1),
               R"(\times()", I(m.h01, 4), R"(-0.5\times)", basis::Ffit(x, 6, 1), R"()$\\[9pt])"});
      rp.book({R"(\indent$+)", F(m.fy0, 4, 0), R"(\times)", F(m.Asp0, 9, 1), R"(\times(0.5\times)",
               basis::Ffit(x, 6, 1), "-", I(m.ap, 3), ")+", F(m.alpha1, 4, 2), R"(\times)", basis::Fstr(m.fc, 4, 1),
               R"(\times()", I(m.bf, 4), "-", I(m.b, 4), R"()\times)", I(m.hf, 4),
               R"(\times(0.5\times)", basis::Ffit(x, 6, 1), R"(-0.5\times)", I(m.hf, 4), ")",
               m.seismic ? "]/" + F(m.gra, 6, 4) : "", R"($\\[9pt])"});
      rp.book({R"(\indent$=)", basis::Ffit(Mu / M6, 7, 2), R"(kN\bullet m$\\[9pt])"});
      // The result file names the four terms the value holds (the flange
      // overhang's among them) and their numbers, as the book does.
      rp.result({" Mu=", m.seismic ? "[" : "", "αs×Fy×As(h0-0.5x)+", y ? "Fy0×As0" : "σs0×As0",
                 "(h01-0.5x)+F\"y0×A\"s0(0.5x-a\")+α1×Fc×(b\"f-b)×h\"f×(0.5x-0.5h\"f)",
                 m.seismic ? "]/γRa" : ""});
      rp.result({" =", m.seismic ? "[" : "", "0.9×", F(m.fy, 4, 0), "×", basis::Ffit(As, 7, 1), "×(", I(m.h0, 4),
                 "-0.5×", basis::Ffit(x, 6, 1), ")+", sv, "×", F(m.As0, 9, 1), "×(", I(m.h01, 4), "-0.5×",
                 basis::Ffit(x, 6, 1), ")+", F(m.fy0, 4, 0), "×", F(m.Asp0, 9, 1), "×(0.5×", basis::Ffit(x, 6, 1),
                 "-", I(m.ap, 3), ")+", F(m.alpha1, 4, 2), "×", basis::Fstr(m.fc, 4, 1), "×(", I(m.bf, 4), "-", I(m.b, 4),
                 ")×", I(m.hf, 4), "×(0.5×", basis::Ffit(x, 6, 1), "-0.5×", I(m.hf, 4), ")",
                 m.seismic ? "]/" + F(m.gra, 6, 4) : ""});
      rp.result({" =", F(Mu / M6, 9, 2), "kN·m"});
    } else {
      Mu = (s0 * m.As0 * (m.h01 - x / 2) + 0.9f * m.fy * As * (m.h0 - x / 2)) / gamma;
      rp.book({m.seismic ? "$M_u=[" : "$M_u=", y ? "f_{y0}A_{s0}" : R"(\sigma_{s0}A_{s0})",
               R"((h_{01}-x/2)+\alpha_sf_yA_s(h_0-x/2))", m.seismic ? "]/\\gamma_{Ra}" : "",
               R"($\\[9pt])"});
      rp.book({"$=", m.seismic ? "[" : "", sv, R"(\times)", F(m.As0, 9, 1), R"(\times()",
               I(m.h01, 4), "-", basis::Ffit(x, 6, 1), R"(/2)+0.9\times)", F(m.fy, 4, 0), R"(\times)",
               basis::Ffit(As, 7, 1), R"(\times()", I(m.h0, 4), "-", basis::Ffit(x, 6, 1), "/2)",
               m.seismic ? "]/" + F(m.gra, 7, 4) : "", R"($\\[9pt])"});
      rp.book({"$=", F(Mu / M6, 8, 1), R"(kN\bullet m$\\[9pt])"});
      rp.result(std::string(" Mu=") + (m.seismic ? "[" : "") + (y ? "Fy0×As0" : "σs0×As0") +
                "×(h01-0.5x)+αs×Fy×As×(h0-0.5x)" + (m.seismic ? "]/γRa" : ""));
      rp.result({" =", m.seismic ? "[" : "", sv, "×", F(m.As0, 9, 1), "×(", I(m.h01, 4), "-",
                 basis::Ffit(x, 6, 1), "/2)+0.9×", F(m.fy, 4, 0), "×", basis::Ffit(As, 7, 1), "×(", I(m.h0, 4), "-",
                 basis::Ffit(x, 6, 1), "/2)", m.seismic ? "]/" + F(m.gra, 7, 4) : ""});
      rp.result({" =", F(Mu / M6, 8, 1), "kN·m"});
    }
  }
  close_check(rp, m, x, Mu, brief);
}

}  // namespace

void QOVZDZ(Report& rp, const int& CODE, const std::string& NAME,
            const TensionEnlargementInput& in) {
  Beam m{};
  m.code = CODE;
  m.b = in.IB, m.h01 = in.IH01, m.h = in.IH, m.a = in.IA, m.ap = in.IAB;
  m.h0 = in.IH - in.IA;
  m.bf = in.IBF, m.hf = in.IHF;
  m.flanged = in.IBF > in.IB;
  m.seismic = in.KDZ > 0;
  m.labc = in.LABC;
  const float fcu = static_cast<float>(in.IC0);
  // A- and B-class buildings in seismic appraisal: the existing concrete at
  // the older code's flexural strength fcm (GB50023-2009 appendix E) in every
  // in-plane line, the existing beam's (BMMU0AB) and the strengthened
  // section's alike.
  m.older = older_code_concrete(in.KDZ, in.LABC);
  m.fc = m.older ? GETFCMA(rp, fcu) : GETFC(rp, fcu);
  m.alpha1 = alpha_1(in.IC0);
  m.Es0 = GETES(in.IS0), m.Es = GETES(in.ISS);
  m.fy0 = GETFY(in.IS0), m.fy = GETFY(in.ISS);
  m.gra = gamma_ra_flexure(in.LABC == 1);
  m.As0 = in.AS0, m.Asp0 = in.ASB, m.M0k = in.XM0, m.M = in.XM;

  // Book head and the section drawing.
  int year = 0, month = 0, day = 0;
  WinDate(year, month, day);
  book::TEXHEAD2(rp, year, month, day, CODE, book::Standards::Strengthening, NAME,
                 gb_pad(CODE == 101 ? "增大截面法加固梁正截面承载力设计"
                                    : "增大截面法加固梁正截面承载力复核",
                        70));
  book::TEXFIG0101(rp, book::LayerFigure::TopLayerWithBars, 2, m.b, m.h, m.bf, m.hf, m.h01,
                   m.Asp0);
  input_lines(rp, m, in);

  std::string brief;
  float Mu0 = 0.0f;
  if (existing_capacity(rp, m, in, Mu0, brief)) {
    bool go_on = true;
    if (CODE == 101) {
      if (Mu0 / M6 >= m.M) {
        // (the seismic capacity under its own name, Mu0E: Mu0 is the static one)
        rp.book({m.seismic ? R"(原梁承载力$M_{u0E}=)" : R"(原梁承载力$M_{u0}=)", F(Mu0 / M6, 12, 2),
                 R"(kN\bullet m\geq M=)", F(m.M, 12, 2), R"(kN\bullet m,$不必加固！\\)"});
        rp.result({m.seismic ? " 原梁承载力Mu0E=" : " 原梁承载力Mu0=", F(Mu0 / M6, 12, 2), "kN·m≥M=", F(m.M, 12, 2),
                   "kN·m,不必加固！"});
        brief = "Mu0=" + F(Mu0 / M6, 12, 2) + "kN·m≥M=" + F(m.M, 12, 2) + "kN·m,不必加固！";
        go_on = false;
      } else {
        rp.result(" 二、加固梁承载力设计");
        rp.book(R"(二、加固梁承载力设计\\[9pt])");
      }
    } else {
      rp.result(" 二、加固梁承载力复核");
      rp.book(R"(二、加固梁承载力复核\\[9pt])");
    }
    if (go_on) {
      const float xib = limit_depth(rp, m);
      if (CODE == 101)
        design(rp, m, in, xib, brief);
      else
        check(rp, m, in, xib, brief);
    }
  }
  finish_calculation(rp, squeezed(brief));
}

}  // namespace qov::enlargement
