#include "methods/frp/qovpfrp1.h"

#include <cmath>

#include "basis/bar_names.h"
#include "basis/bmmu0.h"
#include "basis/bmmu0ab.h"
#include "basis/concrete_factors.h"
#include "basis/flexure_branches.h"
#include "basis/flexure_increase.h"
#include "basis/flexure_lines.h"
#include "basis/materials.h"
#include "basis/output_limits.h"
#include "basis/section_lines.h"
#include "basis/seismic.h"
#include "book/swritex.h"
#include "book/texfigpc.h"
#include "methods/frp/fibre_plate.h"
#include "methods/frp/finish_book.h"
#include "methods/frp/head5012.h"
#include "platform/acomp.h"
#include "platform/line.h"
#include "platform/text.h"
#include "toolkit/toolkit.h"

namespace qov::frp {

using namespace qov::basis;

namespace {

void too_large(Report& rp) {
  rp.book(R"(作用的弯矩值过大(根号下的值≤0),\ 加固后也不能承受！\\[9pt])");
  rp.result(" 作用的弯矩值过大(根号下的值≤0), 加固后也不能承受！");
  finish_book(rp, "作用的弯矩值过大, 加固后也不能承受！", 1);
}

}  // namespace

void QOVPFRP1(Report& rp, const int& CODE, const std::string& NAME, BeamFlexureInput& in) {
  const int b = in.IB, h = in.IH, bf = in.IBF, hf = in.IHF, a = in.IA, ap = in.IAB;
  const float As = in.AS, Asp = in.ASB;
  float M = in.XM2;
  const bool seismic = in.KDZ == 1;
  const float grade = static_cast<float>(in.ICS);
  // A- and B-class buildings in seismic appraisal: the existing concrete at
  // the older code's flexural strength fcm (GB50023-2009 appendix E) in
  // every in-plane line, the existing beam's (BMMU0AB) and the strengthened
  // section's alike.
  const bool older = older_code_concrete(in.KDZ, in.LABC);
  const float fc = older ? GETFCMA(rp, grade) : GETFC(rp, grade);
  const float Es = GETES(in.IS0), fy = GETFY(in.IS0);
  const float xib = CKMAX(grade, in.IS0), a1 = alpha_1(in.ICS);
  const int h0 = h - a;

  // 1. Head and drawing.
  int year = 0, month = 0, day = 0;
  WinDate(year, month, day);
  book::TEXHEAD2(rp, year, month, day, CODE, book::Standards::Strengthening, NAME,
                 gb_pad("预应力碳纤维复合板(PFRP)加固梁正截面承载力设计", 70));
  rp.result(" PFRP梁正截面设计");
  int scratch = a;
  book::TEXFIGPC(rp, 501, b, h, bf, hf, 0, scratch, 0, Asp, 0.0f);

  // 2. Input.
  basis::book_tee_section(rp, b, h, bf, hf);
  rp.book({R"(\>受拉钢筋合力点至砼近边距离：\ $a=)", I(a, 3), R"(mm$\\)"});
  // (the existing capacity substitutes a' even without compression bars)
  rp.book({R"(\>受压钢筋合力点至砼近边距离：\ $a^,=)", I(ap, 3), R"(mm$\\)"});
  rp.book({R"(\>混凝土强度等级：\ C)", I(in.ICS, 2), R"(\\)"});
  rp.book({R"(\>钢筋强度等级：  \ )", basis::bar_grade_name(in.IS0), R"(\\)"});
  rp.book({R"(\>受拉钢筋截面积：\ $A_s=)", F(As, 7, 1), R"(mm^2$\\)"});
  rp.book({R"(\>受压钢筋截面积：\ $A^,_s=)", F(Asp, 7, 1), R"(mm^2$\\)"});
  rp.book(R"(\end{tabbing})");
  rp.book(R"(2、加固信息\\)");
  rp.book(R"(\begin{tabbing})");
  float Ef = 0, eps_f = 0, ffu = 0, ff = 0;
  WRITEFP(rp, in.ISS, in.KZY, Ef, eps_f, ffu, ff);
  rp.book(R"(\end{tabbing})");
  // (the strengths and the stress block factor under the names the result's
  // formulas substitute: one concrete, f_c)
  rp.result({" Fy=", F(fy, 4, 0), "MPa, F\"y=", F(fy, 4, 0), "MPa, Fc=", basis::Fstr(fc, 4, 1), "MPa, α1=",
             F(basis::alpha_1(in.ICS), 4, 2), "; M=", F(M, 9, 2), "kN·m"});

  // 3. Loads and seismic design.
  rp.book(R"(3、荷载和地震设防信息\\)");
  rp.book(R"(\begin{tabbing})");
  float gra = 1.0f;
  DEFMGRA(rp, in.KDZ, in.LABC, 1, gra);
  rp.book(in.KZY == 1 ? R"(\hspace{4em}\=\ 构件重要性：\ 重要构件\\)"
                      : R"(\hspace{4em}\=\ 构件重要性：\ 一般构件\\)");
  rp.book({R"(\>弯矩设计值$ M=)", F(M, 12, 2), R"(kN\bullet m$\\)"});
  rp.book(R"(\end{tabbing})");
  // (with the depth h0 the existing capacity's ξb×h0 substitutes)
  rp.result({" b=", I(b, 4), "mm, h=", I(h, 5), "mm, a=", I(a, 3), "mm, a\"=", I(ap, 3), "mm, h0=", I(h - a, 4),
             "mm, As=", F(As, 12, 1), "mm^2, A\"s=", F(Asp, 12, 1), "mm^2"});

  // 4. Coefficients.
  rp.book(R"(五、计算系数\\)");
  rp.book({R"(\hspace{2em}1、原钢筋抗拉、抗压强度$f_y=)", F(fy, 4, 0), R"(N/mm^2,\ f^,_y=)", F(fy, 4, 0),
           R"(N/mm^2$\\)"});
  rp.book({R"(\hspace{3.5em}钢筋弹性模量$E_s=)", F(Es, 9, 0), R"(N/mm^2$\\)"});
  // (the existing concrete under the name the depth formulas substitute)
  rp.book({older ? R"(\hspace{2em}2、原混凝土抗压强度$f_{c0}=f_{cm}=)" : R"(\hspace{2em}2、原混凝土抗压强度$f_{c0}=)",
           basis::Fstr(fc, 4, 1), R"(N/mm^2$\\)"});
  write_sheet_flexure_factors(rp, 3, in.ICS, eps_f, h, a, false);

  if (!(ff > 0.0f)) {
    rp.book(R"(纤维板品种有错，不能计算！\\[9pt])");
    rp.result(" 纤维板品种有错，不能计算！");
    finish_book(rp, "纤维板品种有错，不能计算！", 1);
    return;
  }

  // 5. The existing beam.
  rp.book(R"(六、计算\\)");
  rp.book(R"(1、计算原梁受弯承载力\\[9pt])");
  int web_flag = 0, over_flag = 0, flag608 = 0;
  float x0 = 0, Mr = 0;
  // The existing section's depth x0 beside the strengthened x, its
  // concrete f_c0 and stress block alpha_1 as the head states them, the
  // compression bars at a'; in the result file Fc and alpha_1 (the
  // appraisal's capacity too, at the older code's f_cm).
  static const basis::SymbolNames kExisting{{{"x", "x_0"},
                                             {"bx", "bx_0"},
                                             {"b^,_fx", "b^,_fx_0"},
                                             {"\\alpha_{10}", "\\alpha_1"},
                                             {"f_c", "f_{c0}"},
                                             {"a^,_s", "a^,"}},
                                            {{"x", "x0"}, {"α10", "α1"}, {"Fc0", "Fc"}}};
  // (the appraisal's f_cm is the f_c0 the head states, f_c0 = f_cm, and the
  // result file's Fc)
  static const basis::SymbolNames kOlder{{{"x", "x_0"},
                                          {"bx", "bx_0"},
                                          {"b^,_fx", "b^,_fx_0"},
                                          {"\\alpha_{10}", "\\alpha_1"},
                                          {"f_{cm}", "f_{c0}"},
                                          {"a^,_s", "a^,"}},
                                         {{"x", "x0"}, {"α10", "α1"}, {"Fcm", "Fc"}}};
  if (older) {
    basis::NamedReport existing(rp, basis::BarNames::plain, &kOlder);
    BMMU0AB(existing, in.LABC, a, ap, b, h, bf, hf, in.ICS, in.IS0, over_flag, As, Asp, x0, Mr);
  } else {
    basis::NamedReport existing(rp, basis::BarNames::plain, &kExisting);
    BMMU0(existing, false, a, ap, b, h, bf, 0, static_cast<float>(hf), in.ICS, in.IS0, web_flag,
          over_flag, flag608, As, Asp, fc, x0, Mr);
    if (seismic) {
      const float Mu0 = Mr;
      Mr = Mu0 / 0.75f;
      rp.book({R"(原梁抗震受弯承载力$M_{u0E}=M_{u0}/\gamma_{Ra}=)", Ffit(Mu0 / 1.0e6f, 8, 2), "/0.75=",
               Ffit(Mr / 1.0e6f, 8, 2), R"(kN\bullet m$\\[9pt])"});
      // (what the division substitutes, stated first)
      rp.result({" Mu0=", Ffit(Mu0 / 1.0e6f, 8, 2), "kN·m, γRa=0.75"});
      rp.result({" 原梁抗震受弯承载力 Mu0E=Mu0/γRa=", Ffit(Mu0 / 1.0e6f, 8, 2), "/0.75=",
                 Ffit(Mr / 1.0e6f, 8, 2), "kN·m"});
    }
  }
  // The increase of the capacity within 40 % (GB50367-2013 10.2.1), the
  // design moment over the existing (seismic) capacity.
  FlexureIncreaseNames names = kFibreIncrease;
  names.seismic = seismic;
  if (const std::string unfit = write_flexure_increase(rp, names, M, Mr / 1.0e6f); !unfit.empty()) {
    finish_book(rp, unfit, 1);
    return;
  }
  if (over_flag == 1) {
    rp.book(R"(原梁已经是超筋梁，仅梁底加强不能提高梁的受弯承载力\\[9pt])");
    rp.result(" 原梁已经是超筋梁，仅梁底加强不能提高梁的受弯承载力");
    finish_book(rp, "原梁已经是超筋梁，仅梁底加强不能提高梁的受弯承载力", 1);
    return;
  }

  // 6. Does the existing beam carry M? Then that is the verdict.
  rp.book(R"(2、计算加固梁受弯承载力\\[9pt])");
  if (M * 1.0e6f <= Mr) {
    const char* cap = seismic ? "M_{u0E}" : "M_{u0}";
    rp.book({"原梁能承担弯矩$", cap, "=", F(Mr / 1.0e6f, 9, 2), R"(kN\bullet m\geq M$，不必加固！\\[9pt])"});
    const std::string text = line({"原梁能承担弯矩 ", seismic ? "Mu0E" : "Mu0", "=", F(Mr / 1.0e6f, 9, 2),
                                   "kN·m≥作用弯矩，不必加固！"});
    rp.result(" " + text);
    finish_book(rp, text, 1);
    return;
  }
  if (seismic) in.XM2 = M = seismic_moment(rp, gra, M);

  // 7. Depth of the compression zone, moments about the plate.
  const float hh = static_cast<float>(h) * static_cast<float>(h);
  float F1 = M * 1.0e6f + fy * As * static_cast<float>(a) - fy * Asp * static_cast<float>(h - ap);
  const bool tee = bf > b;
  bool second_class = false;
  float x = 0;
  // A root below zero (the compression bars alone outweigh the tension and
  // the moment) is no depth: the lines name the branch it leads to, x < 2a'
  // (GB50010-2010 6.2.14), or no zone at all without compression bars.
  const bool bars = Asp >= 0.1f;
  const std::string bound_book = flexure::no_depth_bound(ap, bars, true);
  const std::string bound = flexure::no_depth_bound(ap, bars, false);
  if (!tee) {
    rp.book(R"($x=h(1-\sqrt{1-2\times\frac{M+f_yA_sa-f^,_yA^,_s(h-a^,)}{\alpha_1f_{c0}bh^2}})$\\[9pt])");
    rp.book({"$=", I(h, 4), R"(\times[1-$\\[9pt])"});
    rp.book({R"($\sqrt{1-2\times\frac{)", F(M, 12, 2), R"(\times10^6+)", F(fy, 4, 0), R"(\times)",
             F(As, 7, 1), R"(\times)", I(a, 3), "-", F(fy, 4, 0), R"(\times)", F(Asp, 7, 1),
             R"(\times()", I(h, 4), "-", I(ap, 3), ")}{", F(a1, 4, 2), R"(\times)", basis::Fstr(fc, 4, 1),
             R"(\times)", I(b, 4), R"(\times)", I(h, 4), R"(^2}}]$\\[9pt])"});
    const float R = 1.0f - 2.0f * F1 / (a1 * fc * static_cast<float>(b) * hh);
    if (!(R > 0.0f)) return too_large(rp);
    x = static_cast<float>(h) * (1.0f - std::sqrt(R));
    rp.book({"$", flexure::depth_or_branch(x, Fw(x, 7, 1) + "mm", bound_book), R"($\\[9pt])"});
    rp.result({" x", flexure::depth_or_branch(x, Fw(x, 8, 1) + "mm", bound)});
  } else {
    rp.book(R"($x=h(1-\sqrt{1-2\times\frac{M+f_yA_sa-f^,_yA^,_s(h-a^,)}{\alpha_1f_{c0}b^,_fh^2}})$\\[9pt])");
    rp.book(R"(\begin{small})");
    rp.book({"$=", I(h, 4), R"(\times[1-\sqrt{1-2\times\frac{)", Ffit(M, 7, 2), R"(\times10^6+)",
             F(fy, 4, 0), R"(\times)", F(As, 7, 1), R"(\times)", I(a, 3), "-", F(fy, 4, 0),
             R"(\times)", F(Asp, 7, 1), R"(\times()", I(h, 4), "-", I(ap, 3), ")}{", F(a1, 4, 2),
             R"(\times)", basis::Fstr(fc, 4, 1), R"(\times)", I(bf, 4), R"(\times)", I(h, 4), R"(^2}}]$\\[9pt])"});
    rp.book(R"(\end{small})");
    float R = 1.0f - 2.0f * F1 / (a1 * fc * static_cast<float>(bf) * hh);
    if (!(R > 0.0f)) return too_large(rp);
    x = static_cast<float>(h) * (1.0f - std::sqrt(R));
    rp.result({" x", flexure::depth_or_branch(x, Fw(x, 8, 1) + "mm", bound)});
    second_class = flexure::write_tee_class(rp, x, hf, bound_book);
    if (second_class) {
      rp.book(R"(\begin{small})");
      rp.book(R"($x=h(1-\sqrt{1-2\times\frac{M+f_yA_sa-f^,_yA^,_s(h-a^,)-\alpha_1f_{c0}(b^,_f-b)h^,_f(h-h^,_f/2)}{\alpha_1f_{c0}bh^2}})$\\[9pt])");
      rp.book(R"(\end{small})");
      rp.book(R"(公式根号下分式的分子为：$F$\\[9pt])");
      rp.book({"$F=", Ffit(M, 7, 2), R"(\times10^6+)", F(fy, 4, 0), R"(\times)", F(As, 7, 1), R"(\times)",
               I(a, 3), "-", F(fy, 4, 0), R"(\times)", F(Asp, 7, 1), R"(\times()", I(h, 4), "-",
               I(ap, 3), R"()$\\[9pt])"});
      const float Fm = F1 - a1 * fc * static_cast<float>(bf - b) * static_cast<float>(hf) *
                                (static_cast<float>(h) - static_cast<float>(hf) / 2.0f);
      rp.book({"$-", F(a1, 4, 2), R"(\times)", basis::Fstr(fc, 4, 1), R"(\times()", I(bf, 4), "-", I(b, 3),
               R"()\times)", I(hf, 4), R"(\times()", F(static_cast<float>(h), 9, 1), "-", I(hf, 4),
               "/2)=", F(Fm, 12, 2), R"($\\[9pt])"});
      R = 1.0f - 2.0f * Fm / (a1 * fc * static_cast<float>(b) * hh);
      if (!(R > 0.0f)) return too_large(rp);
      x = static_cast<float>(h) * (1.0f - std::sqrt(R));
      rp.book(R"($x=h(1-\sqrt{1-2\times\frac{F}{\alpha_1f_{c0}bh^2}})$\\[9pt])");
      rp.book({"$=", I(h, 4), R"(\times[1-\sqrt{1-2\times\frac{)", F(Fm, 12, 2), "}{", F(a1, 4, 2),
               R"(\times)", basis::Fstr(fc, 4, 1), R"(\times)", I(b, 4), R"(\times)", I(h, 4),
               x < 0.0f ? "^2}}]" + bound_book : "^2}}]=" + Fw(x, 8, 1) + "mm", R"($\\[9pt])"});
      rp.result(x < 0.0f ? " x>h\"f, 属于第二类T形截面, 重算x" + bound
                         : " x>h\"f, 属于第二类T形截面, 重算x=" + Fw(x, 8, 1) + "mm");
    }
  }

  // 8. Compression bars.
  const bool bars_govern = Asp >= 0.1f && x < 2.0f * static_cast<float>(ap);
  if (bars_govern) {
    rp.result({" x<2a\"=", I(2 * ap, 4), "mm"});
    rp.book({"$x<2a^,=", I(2 * ap, 4), R"(mm$\\[9pt])"});
  }

  // 9. Relative depth.
  const float xi = x / static_cast<float>(h0), xfb = 0.85f * xib;
  if (xi <= xfb) {
    if (x > 0.0f) {  // a zone of no depth is no over-reinforcement
      rp.book({R"($\xi=\frac{x}{h_0}=\frac{)", F(x, 7, 1), "}{", I(h0, 4), "}=", Ffit(xi, 5, 3),
               R"(\leq \xi_{fb}=0.85\xi_b=0.85\times)", F(xib, 5, 3), "=", F(xfb, 6, 4),
               R"(,\ $满足要求。\\[9pt])"});
      rp.result({" ξ≤0.85ξb=", F(xfb, 6, 4), ", 满足要求。"});
    }
  } else {
    rp.book({R"($\xi=\frac{x}{h_0}=\frac{)", F(x, 7, 1), "}{", I(h0, 4), "}=", Ffit(xi, 5, 3),
             R"(> \xi_{b,f}=0.85\xi_b=0.85\times)", F(xib, 5, 3), "=", F(xfb, 6, 4),
             R"(,\ $不满足要求。\\[9pt])"});
    rp.result({" ξ>0.85ξb=", F(xfb, 6, 4), ", 不满足要求。"});
    finish_book(rp, "加固的ξ>0.85ξb,不满足要求。", 1);
    return;
  }

  // 10. Plate area.
  float Af = 0;
  std::string status;
  const float C = fy * (As - Asp);
  if (bars_govern) {
    rp.book(R"(对受压钢筋合力点起矩，得：\\[9pt])");
    Af = static_cast<float>(basis::branches::area_about_compression_bars(
        M * 1.0e6, {{static_cast<double>(fy) * As, static_cast<double>(h0)}}, ff, h, ap));
    const int w = seismic ? 8 : 7;
    rp.book(R"($A_{fe}=\frac{M-f_yA_s(h_0-a^,)}{f_f(h-a^,)}$\\[9pt])");
    rp.book({R"(\indent$=\frac{)", Ffit(M, 7, 2), R"(\times10^6-)", F(fy, 4, 0), R"(\times)", F(As, 7, 1),
             R"(\times()", I(h0, 4), "-", I(ap, 4), ")}{", F(ff, 5, 0), R"(\times()", I(h, 4), "-",
             I(ap, 4), ")}=", Ffit(Af, w, 2), R"(mm^2$\\[9pt])"});
    rp.result(" Afe=[M-fy0×As0×(h0-a\")]/[fsp×(h-a\")]");
    rp.result({" =[", Ffit(M, 7, 2), "×10^6-", F(fy, 4, 0), "×", F(As, 7, 1), "×(", I(h0, 4), "-",
               I(ap, 4), ")]/[", F(ff, 5, 0), "×(", I(h, 4), "-", I(ap, 4), ")]=", Ffit(Af, w, 2),
               "mm^2"});
    // (in seismic design M is gamma_Ra M, taken so before the depth)
    status = line({"Afe=[M-fy0×As0×(h0-a\")]/[fsp×(h-a\")]=", Ffit(Af, 7, 1), "mm^2"});
  } else {
    rp.book(R"(由GB50367-2013式(11.2.4-2)\\[9pt])");
    if (!tee) {
      Af = (a1 * fc * static_cast<float>(b) * x - C) / ff;
      // (x to the places the area needs: alpha_1 fc b / ff a unit of it)
      const std::string xt = basis::Fline(x, 6, 1, a1 * fc * static_cast<float>(b) / ff, Af, 1);
      rp.book(R"($A_{f}=\frac{\alpha_1f_{c0}bx-f_y(A_s-A^,_s)}{f_f}$\\[9pt])");
      rp.book({R"(\indent$=\frac{)", F(a1, 4, 2), R"(\times)", basis::Fstr(fc, 4, 1), R"(\times)", I(b, 4),
               R"(\times)", xt, "-", F(fy, 4, 0), R"(\times()", F(As, 9, 1), "-",
               F(Asp, 9, 1), ")}{", F(ff, 6, 0), "}=", F(Af, 8, 1), R"(mm^2$\\[9pt])"});
      rp.result(" Af=[α1×Fc×b×x-Fy×(As-A\"s)]/Ff");
      rp.result({" =[", F(a1, 4, 2), "×", basis::Fstr(fc, 4, 1), "×", I(b, 4), "×", xt, "-",
                 F(fy, 4, 0), "×(", F(As, 9, 1), "-", F(Asp, 9, 1), ")]/", F(ff, 6, 0), "=",
                 F(Af, 8, 1), "mm^2"});
      status = line({"Af=[α1×Fc×b×x-Fy×(As-A\"s)]/Ff=", F(Af, 8, 1), "mm^2"});
    } else if (!second_class) {
      Af = (a1 * fc * static_cast<float>(bf) * x - C) / ff;
      // (x to the places the area needs: alpha_1 fc b / ff a unit of it)
      const std::string xt = basis::Fline(x, 6, 1, a1 * fc * static_cast<float>(bf) / ff, Af, 1);
      rp.book(R"($A_{f}=\frac{\alpha_1f_{c0}b^,_fx-f_y(A_s-A^,_s)}{f_f}$\\[9pt])");
      rp.book({R"(\indent$\frac{)", F(a1, 4, 2), R"(\times)", basis::Fstr(fc, 4, 1), R"(\times)", I(bf, 4),
               R"(\times)", xt, "-", F(fy, 4, 0), R"(\times()", F(As, 9, 1), "-",
               F(Asp, 9, 1), ")}{", F(ff, 6, 0), "}=", F(Af, 9, 1), R"(mm^2$\\[9pt])"});
      rp.result(" Af=[α1Fc×b\"f×x-Fy×(As-A\"s)]/Ff");
      rp.result({" =[", F(a1, 4, 2), "×", basis::Fstr(fc, 4, 1), "×", I(bf, 4), "×", xt, "-",
                 F(fy, 4, 0), "×(", F(As, 9, 1), "-", F(Asp, 9, 1), ")]/", F(ff, 6, 0), "=",
                 F(Af, 9, 1), "mm^2"});
      status = line({"Af=[α1Fc×b\"f×x-Fy×(As-A\"s)]/Ff=", F(Af, 8, 1), "mm^2"});
    } else {
      Af = (a1 * fc * static_cast<float>(bf - b) * static_cast<float>(hf) +
            a1 * fc * static_cast<float>(b) * x - C) / ff;
      // (x to the places the area needs: alpha_1 fc b / ff a unit of it)
      const std::string xt = basis::Fline(x, 6, 1, a1 * fc * static_cast<float>(b) / ff, Af, 1);
      rp.book(R"($A_{f}=\frac{\alpha_1f_{c0}(b^,_f-b)h^,_f+\alpha_1f_{c0}bx-f_y(A_s-A^,_s)}{f_f}$\\[9pt])");
      rp.book({R"($=\frac{)", F(a1, 4, 2), R"(\times)", basis::Fstr(fc, 4, 1), R"(\times()", I(bf, 4), "-",
               I(b, 4), R"()\times)", I(hf, 3), "+", F(a1, 4, 2), R"(\times)", basis::Fstr(fc, 4, 1), R"(\times)",
               I(b, 4), R"(\times)", xt, "-", F(fy, 4, 0), R"(\times()", F(As, 7, 1), "-",
               F(Asp, 7, 1), ")}{", F(ff, 6, 0), R"(}$\\[9pt])"});
      rp.book({"$=", F(Af, 9, 1), R"(mm^2$\\[9pt])"});
      rp.result(" Af=[α1Fc(b\"f-b)h\"f+α1Fc×b×x-Fy(As-A\"s)]/Ff");
      rp.result({" =[", F(a1, 4, 2), "×", basis::Fstr(fc, 4, 1), "×(", I(bf, 4), "-", I(b, 4), ")×", I(hf, 3),
                 "+", F(a1, 4, 2), "×", basis::Fstr(fc, 4, 1), "×", I(b, 4), "×", xt, "-", F(fy, 4, 0),
                 "×(", F(As, 7, 1), "-", F(Asp, 7, 1), ")]/", F(ff, 6, 0), "=", F(Af, 8, 1), "mm^2"});
      status = line({"Af=[α1Fc(b\"f-b)h\"f+α1Fc×b×x-Fy(As-A\"s)]/Ff=", F(Af, 8, 1), "mm^2"});
    }
  }
  if (!(Af > 0.0f)) {
    // No area is needed by equilibrium: the existing bars carry the force.
    rp.book(R"(计算所需纤维板面积$\leq0$，按构造要求粘贴纤维板即可。\\[9pt])");
    rp.result(" 计算所需纤维板面积≤0，按构造要求粘贴纤维板即可。");
    status = "计算所需纤维板面积≤0，按构造要求粘贴纤维板即可。";
  }
  finish_book(rp, status, 1);
}

}  // namespace qov::frp
