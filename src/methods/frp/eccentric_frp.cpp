#include "methods/frp/eccentric_frp.h"

#include <algorithm>

#include "basis/concrete_factors.h"
#include "basis/materials.h"
#include "basis/fibre_wire_rope.h"
#include "basis/output_limits.h"
#include "basis/type_rows.h"
#include "platform/line.h"

namespace qov::frp {

namespace {

const EccentricFrpType kTypes[4] = {
    {.code = 510, .dialog = 117, .data_file = "qov510IN.TXT", .tension = false, .check = false},
    {.code = 511, .dialog = 117, .data_file = "qov511IN.TXT", .tension = false, .check = true},
    {.code = 512, .dialog = 119, .data_file = "qov512IN.TXT", .tension = true, .check = false},
    {.code = 513, .dialog = 119, .data_file = "qov513IN.TXT", .tension = true, .check = true},
};

}  // namespace

const EccentricFrpType& eccentric_frp_type(int code) {
  return basis::row_of(kTypes, code);
}

void eccentric_frp_member(Report& rp, const EccentricFrpInput& in, const char* bar_label, bool tension) {
  rp.book(R"(四、输入信息\\)");
  rp.book(R"(1、原构件信息\\)");
  rp.book(R"(\begin{tabbing})");
  rp.book({R"(\hspace{4em}\=\ 截面宽度：\ $b=)", I(in.IB, 4), R"(mm$\\)"});
  rp.book({R"(\>截面高度：  \ $h=)", I(in.IH, 4), R"(mm$\\)"});
  if (tension)
    rp.book({R"(\>纵向钢筋合力点至砼近边距离：\ $a=a^,=)", I(in.IA, 3), R"(mm$\\)"});
  else
    rp.book({R"(\>受拉钢筋合力点至砼近边距离：\ $a=)", I(in.IA, 3), R"(mm$\\)"});
  rp.book({R"(\>混凝土强度等级：\ C)", I(in.IC0, 2), R"(\\)"});
  rp.book({R"(\>)", bar_label, R"(：  \ )", basis::bar_grade_name(in.IS0), R"(\\)"});
  // (under the name the second-order lines substitute, l_c)
  rp.book({R"(\>柱计算长度：\ $l_c=)", I(in.LH0, 7), R"(mm$\\)"});
  if (tension) {
    rp.book({R"(\>纵向受拉钢筋截面积： \ $A_{s0}=)", F(in.AS0, 8, 1), R"(mm^2$\\)"});
    rp.book({R"(\>纵向受压钢筋截面积： \ $A^,_{s0}=)", F(in.ASB, 8, 1), R"(mm^2$\\)"});
  } else {
    // (each face's bars under the name the formulas substitute: a chain
    // A_{s0}=A'_{s0}=... would state the first alone)
    rp.book({R"(\>纵向钢筋截面积： \ $A_{s0}=)", F(in.AS0, 8, 1), R"(mm^2,\ A^,_{s0}=)", F(in.AS0, 8, 1),
             R"(mm^2$\\)"});
  }
  rp.book(R"(\end{tabbing})");
}

float eccentric_frp_sheet(Report& rp, const EccentricFrpInput& in, const std::string& extra) {
  rp.book(R"(2、加固信息\\)");
  rp.book(R"(\begin{tabbing})");
  float Ef = 0, eps_f = 0, ffk = 0, ff = 0;
  int importance = in.KZY;
  basis::WRITEFB(rp, in.IFB, importance, Ef, eps_f, ffk, ff);
  if (!extra.empty()) rp.book(extra);
  rp.book(R"(\end{tabbing})");
  eccentric_frp_kind(rp, in);
  return ff;
}

void eccentric_frp_kind(Report& rp, const EccentricFrpInput& in) {
  rp.result({in.KZY == 1 ? " 重要构件, 纤维品种编号=" : " 一般构件, 纤维品种编号=", I(in.IFB, 2)});
}

void eccentric_frp_loads(Report& rp, const EccentricFrpInput& in) {
  rp.book(R"(3、荷载和地震设防信息\\)");
  rp.book(R"(\begin{tabbing})");
  rp.book(in.KZY == 1 ? R"(\hspace{4em}\=\ 构件重要性：\ 重要构件\\)" : R"(\hspace{4em}\=\ 构件重要性：\ 一般构件\\)");
}

void eccentric_frp_coefficients(Report& rp, const EccentricFrpInput& in, float fy, float fc, bool fc0_named,
                                bool older, float fyc) {
  rp.book(R"(五、计算系数\\)");
  if (fyc < 0.0f) fyc = fy;
  if (fyc != fy)
    rp.book({R"(\hspace{2em}1、原钢筋抗拉强度$f_{y0}=)", F(fy, 4, 0), R"(N/mm^2$,\ 抗压强度$f^,_{y0}=)", F(fyc, 4, 0),
             R"(N/mm^2$\\)"});
  else
    rp.book({R"(\hspace{2em}1、原钢筋抗拉、抗压强度$f_{y0}=)", F(fy, 4, 0), R"(N/mm^2,\ f^,_{y0}=)", F(fy, 4, 0),
             R"(N/mm^2$\\)"});
  // (the older code's fcm is the flexural compressive strength: its own name)
  rp.book({older       ? R"(\hspace{2em}2、原混凝土弯曲抗压强度$f_{cm}=)"
           : fc0_named ? R"(\hspace{2em}2、原混凝土抗压强度$f_{c0}=)"
                       : R"(\hspace{2em}2、原混凝土抗压强度$f_{c}=)",
           basis::Fstr(fc, 4, 1), R"(N/mm^2$\\)"});
  // GB50010-2010 6.2.6: alpha_1 of the grade; the bars' distances under
  // every name the formulas give them (a_s, a'_s, a' of the symmetric
  // column's bars, its input's a and a').
  rp.book({R"(\hspace{2em}3、系数$\alpha_1=)", F(basis::alpha_1(in.IC0), 4, 2), R"($,\ 钢筋合力点至砼近边距离$a_s=)", I(in.IA, 3),
           R"(mm,\ a^,_s=)", I(in.IA, 3), R"(mm,\ a^,=)", I(in.IA, 3), R"(mm$\\)"});
  // The balanced depth of the existing bars (GB50010-2010 6.2.7), the
  // effective depth and the existing section (whose concrete the
  // second-order lines and the check across the bending plane take), stated
  // under the names the formulas substitute.
  const int h0 = in.IH - in.IA;
  rp.book({R"(\hspace{2em}4、相对界限受压区高度$\xi_b=)",
           F(basis::CKMAX(static_cast<float>(in.IC0), in.IS0), 5, 3), R"($,\ 截面有效高度$h_0=h-a_s=)", I(in.IH, 4),
           "-", I(in.IA, 3), "=", I(h0, 4), R"(mm$\\)"});
  rp.book({R"(\hspace{2em}5、原柱截面面积$A_{c0}=bh=)", I(in.IB, 4), R"(\times)", I(in.IH, 4), "=",
           F(static_cast<float>(in.IB) * static_cast<float>(in.IH), 9, 0), R"(mm^2$\\)"});
  rp.book(R"(六、计算\\)");
  rp.result({" 既有混凝土C", I(in.IC0, 2), older ? "; Fcm=" + basis::Fstr(fc, 4, 1) : std::string(), "; Fy0=",
             F(fy, 4, 0), "MPa; Lo=", I(in.LH0, 7), "mm"});
  // (the section and the factors the result lines substitute, the concrete
  // under the name they give it, Fc0 or fc; Fcm stated above)
  // (a and a' each under its name: a chain states the first alone; the
  // existing section Ac0 as the check across the bending plane names it)
  rp.result({" b=", I(in.IB, 5), "mm; h=", I(in.IH, 5), "mm; a=", I(in.IA, 3), "mm; a\"=", I(in.IA, 3), "mm; h0=",
             I(h0, 5), "mm; Ac0=", F(static_cast<float>(in.IB) * static_cast<float>(in.IH), 9, 0), "mm^2; α1=",
             F(basis::alpha_1(in.IC0), 4, 2), "; ξb=", F(basis::CKMAX(static_cast<float>(in.IC0), in.IS0), 5, 3),
             older ? std::string() : std::string(fc0_named ? "; Fc0=" : "; fc=") + basis::Fstr(fc, 4, 1)});
}

std::string second_order_beyond(const basis::SecondOrderSection& s, const basis::SecondOrderActions& x) {
  const float e0 = x.e0;
  if (!basis::prints(e0, 6, 1)) return basis::beyond_output("偏心距e0/mm", e0);
  basis::SecondOrderActions counted = x;
  counted.counts = 1;
  const basis::SecondOrder so = basis::second_order(s, counted);
  const float slenderness = so.slenderness;
  if (!basis::prints(slenderness, 6, 2)) return basis::beyond_output("长细比lc/i", slenderness);
  const float ei = e0 + so.ea;
  const float eta = so.own.eta_ns;
  if (!basis::prints(eta, 5, 3)) return basis::beyond_output("弯矩增大系数ηns", eta);
  if (!basis::prints(eta * e0 + ei - e0, 7, 1)) return basis::beyond_output("偏心距ei/mm", eta * e0 + ei - e0);
  return "";
}

float write_sheet_area_about_compression_bars(Report& rp, const char* result_formula, float N, float ep, float fy,
                                              float As0, int h0, int a, int h, float ff, float gamma) {
  const bool seismic = gamma > 0.0f;
  const float Af = sheet_area_about_compression_bars(N, ep, fy, As0, h0, a, h, seismic ? gamma * ff : ff);
  rp.result(result_formula);
  rp.book(seismic ? R"($A_f=\frac{Ne^,-f_{y0}A_{s0}(h_0-a^,)}{\gamma_{Ra}f_f(h-a)}$\\[9pt])"
                  : R"($A_f=\frac{Ne^,-f_{y0}A_{s0}(h_0-a^,)}{f_f(h-a)}$\\[9pt])");
  rp.book({R"(\indent$=\frac{)", F(N, 10, 0), R"(\times)", F(ep, 7, 1), "-", F(fy, 4, 0), R"(\times)",
           F(As0, 7, 1), R"(\times()", F(static_cast<float>(h0), 7, 1), "-", I(a, 3), ")}{",
           seismic ? line({F(gamma, 6, 4), R"(\times)"}) : std::string(), F(ff, 7, 0), R"(\times()", I(h, 5), "-",
           I(a, 3), ")}=", basis::Ffit(Af, 7, 1), R"(mm^2$\\[9pt])"});
  return Af;
}

std::string detailing_sheet(Report& rp) {
  rp.book(R"(计算所需纤维复合材截面积$A_f\leq0$,\ 按构造粘贴纤维复合材。\\[9pt])");
  rp.result(" 计算所需纤维复合材截面积Af≤0, 按构造粘贴纤维复合材。");
  return "计算所需纤维复合材截面积Af≤0, 按构造粘贴纤维复合材。";
}

}  // namespace qov::frp
