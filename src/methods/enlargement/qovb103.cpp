#include "methods/enlargement/qovb103.h"

#include <algorithm>
#include <cmath>

#include "basis/strength_lines.h"
#include "basis/kernel_lines.h"
#include "basis/bars.h"
#include "basis/concrete_factors.h"
#include "basis/materials.h"
#include "basis/output_limits.h"
#include "basis/rcbmv.h"
#include "basis/rcbmv103.h"
#include "basis/seismic.h"
#include "basis/shear_limits.h"
#include "basis/shear_limit_lines.h"
#include "book/swritex.h"
#include "book/texfig13.h"
#include "methods/enlargement/beam_lines.h"
#include "platform/fortran.h"
#include "platform/streams.h"
#include "platform/text.h"
#include "toolkit/toolkit.h"

namespace qov::enlargement {

using namespace qov::basis;

namespace {

std::string F(double v, int w, int d) { return Fw(v, w, d); }
std::string I(long long v, int w) { return Iw(v, w); }

}  // namespace

void QOVB103(Report& rp, const int& CODE, const std::string& NAME, BeamShearInput& in) {
  auto& [IB, IH0, IH01, IA, IB2, IT, IC0, ICS, IS0, ISS, IDG, JZS, JS, JIZONG, KDZ, KGB, LABC,
         LDIS, V] = in;
  const int b = IB, h01 = IH01, t = IT, n = JZS, s0 = JS, a = LDIS;
  const float c0 = static_cast<float>(IC0), cs = static_cast<float>(ICS);
  // Existing concrete; A- and B-class buildings in seismic design take the
  // strengths of the older code (GB50023-2009 appraisal).
  const bool older = older_code_concrete(KDZ, LABC);
  const float fc0 = existing_fc(rp, c0, older);
  const float ft0 = existing_ft(rp, c0, older);
  const float bc0 = beta_c(IC0);
  // New concrete.
  const float fc = GETFC(rp, cs), ft = GETFT(rp, cs);
  const float fyv0 = GETFYV(IS0);
  const float Vn = 1000.0f * V;  // N

  // 1. Summary of the input.
  const ExistingBeam beam{.b = b, .h01 = h01, .t = t, .concrete = IC0, .steel = IS0,
                          .diameter = IDG, .legs = n, .spacing = s0};
  rp.result({" b=", I(b, 4), "; h01=", I(h01, 5), result_flange_stirrups(beam)});
  rp.result({" 原有砼C", I(IC0, 2), "; 后浇砼C", I(ICS, 2), "; Fc=", basis::Fstr(fc, 5, 1), "; 箍筋Fyv0=",
             F(fyv0, 6, 0), "MPa;剪力设计值V=", F(V, 9, 2), " kN"});

  // 2. Book head and the section figure.
  int year = 0, month = 0, day = 0;
  WinDate(year, month, day);
  qov::book::TEXHEAD2(rp, year, month, day, CODE, book::Standards::Strengthening, NAME,
                      gb_pad("增大截面法加固梁斜截面并采用U形箍设计(求h0)", 70));
  int ht = IH01;
  qov::book::TEXFIG13(rp, book::ShearFigure::WeldedLayerFound, 0, 4, IB, IH0, ht, IB, 0, 2);

  // 3. Input and coefficients. The first tab stop stands after a blank here,
  // and h01 carries the a_s assumed.
  rp.book(R"(四、输入信息\\)");
  rp.book(R"(1、原构件信息\\)");
  rp.book(R"(\begin{tabbing})");
  rp.book({R"(\hspace{4em} \=\ 截面宽度：\ $b=)", I(b, 4), R"(mm$\\)"});
  rp.book({R"(\>原截面有效高度： \ $h_{01}=)", I(h01, 4), R"(mm$,\ 假设$a_s=40mm$\\)"});
  book_existing_details(rp, beam, "钢筋强度等级");
  rp.book(R"(\end{tabbing})");
  rp.book(R"(2、加固信息\\)");
  rp.book(R"(\begin{tabbing})");
  rp.book({R"(\hspace{4em} \=\ 加固用混凝土强度等级：\ C)", I(ICS, 2), R"(\\)"});
  rp.book(R"(\>受拉区增设配筋混凝土层，并采用U形箍与原箍筋逐个焊接\\)");
  rp.book(R"(\end{tabbing})");
  rp.result(" 受拉区增设配筋混凝土层，并采用U形箍与原箍筋逐个焊接");
  rp.book(R"(3、荷载和地震设防信息\\)");
  // Seismic adjustment factor of shear, GB50367-2013 4.4 (0.85 gamma_RE for A).
  float gra = 0.85f;
  DEFVGRA(rp, KDZ, LABC, gra);
  rp.book(R"(\begin{tabbing})");
  if (JIZONG == 1) {
    rp.book({R"(\hspace{4em} \=\ 非抗震设计,\ 集中力为主,\ $a=)", I(a, 5), R"(mm,\ V=)",
             F(V, 12, 2), R"(kN$\\)"});
    rp.result({" 非抗震设计, 集中力为主, a=", I(a, 5), "mm, V=", F(V, 10, 2), "kN"});
  } else if (KDZ > 0) {
    rp.result({std::string(" 抗震设计："), Aw(building_class(LABC), 7), ", γRa=", F(gra, 7, 4)});
    rp.book({R"(\hspace{4em} \=\ 抗震设计：)", Aw(building_class(LABC), 7), R"(\\)"});
    rp.book({R"(\>一般荷载梁,\ $V=)", F(V, 12, 3), R"(kN$\\)"});
    rp.book(KGB == 1 ? R"(\>跨高比L/h＞2.5\\)" : R"(\>跨高比L/h≤2.5\\)");
  } else {
    rp.book({R"(\hspace{4em} \=\ 非抗震设计,\ 一般荷载梁,\ $V=)", F(V, 12, 3), R"(kN$\\)"});
  }
  rp.book(R"(\end{tabbing})");
  book_coefficients(rp, {{R"(\hspace{2em} 1、原箍筋抗拉强度)", "f_{yv0}", fyv0, 0},
                         {R"(\hspace{3.5em} 原混凝土抗压强度)", "f_{c0}", fc0, 1},
                         {R"(\hspace{3.5em} 原混凝土抗拉强度)", "f_{t0}", ft0, 2, basis::older_code_note(older)},
                         {R"(\hspace{2em} 2、加固用混凝土抗压强度)", "f_{c}", fc, 1},
                         {R"(\hspace{3.5em} 加固用混凝土抗拉强度)", "f_t", ft, 2}},
                    // GB50367-2013 5.3.2: the added concrete's strength factor;
                    // the seismic adjustment factor where the design is seismic
                    {{R"(\hspace{2em} 3、新增混凝土强度利用系数)", R"(\alpha_c)", 0.7f, 2},
                     {R"(\hspace{2em} 4、承载力抗震调整系数)", R"(\gamma_{Ra})", KDZ > 0 ? gra : 0.0f, 4}});
  rp.book(R"(\indent\heiti【解】\songti\\[9pt])");
  rp.book(R"(一、原构件截面受剪承载力计算\\[9pt])");

  // 4. The existing beam: section limit [V1] and capacity Vu0 (N), h = h01 + 40.
  float V1 = 0.0f, Vu0 = 0.0f;
  const basis::ExistingBeamShear existing{.b = IB, .h = IH01 + 40, .t = IT, .grade = IC0,
                                          .stirrup_grade = IS0, .a_s = 40, .n = JZS,
                                          .load_case = JIZONG, .kdz = KDZ, .kgb = KGB,
                                          .bent_grade = 0, .bent_d = 6, .bent_n = 0,
                                          .bent_angle = 45, .a = LDIS, .s = JS, .older = older, .V = Vn};
  // (the existing beam's lines under its own names: h01, A_sv0, s_0, f_yv0,
  // beta_c0, V_c0, V_cs0, apart from the strengthened beam's; through a
  // report of their own, which keeps the kernel's notices of an off-table
  // grade or bar: the type looks the same ones up and shows them itself)
  {
    basis::NamedReport named(rp, basis::BarNames::plain);
    RCBV103(named, existing, IDG, gra, V1, Vu0, basis::BeamShearNames::existing);
  }
  const float Asv1 = FASGJ(rp, IDG);  // one leg, as entered

  std::string BRIEFLINE;
  auto finish = [&] { finish_calculation(rp, BRIEFLINE); };

  // 5. No strengthening needed.
  if (Vu0 / 1000.0f >= V) {
    rp.book({R"(原梁承载力$V_{u0}=)", F(Vu0 / 1000, 12, 2), R"(kN\geq V=)", F(V, 9, 2),
             R"(kN,$不必加固！\\)"});
    rp.result({" 原梁承载力Vu0=", F(Vu0 / 1000, 12, 2), "kN≥V=", F(V, 9, 2), "kN,不必加固！"});
    BRIEFLINE = squeezed("Vu0=" + F(Vu0 / 1000, 12, 2) + "kN≥V=" + F(V, 9, 2) + "kN,不必加固！");
    return finish();
  }

  // 6. Height required by the section limit, GB50367-2013 5.3.1: the whole
  // strengthened section b h0 with the existing concrete's fc, the
  // coefficient by hw/b (hw = h0 - t) of GB50010-2010 6.3.1, or in seismic
  // design by the span-to-depth ratio of 11.3.3 over gamma_Ra.
  rp.book(R"(二、加固后截面受剪承载力计算\\[9pt])");
  rp.book(R"(1、由截面限制条件计算加固所需截面有效高度\\[9pt])");
  const int hw = h01 + 40 - t;  // web height of the existing section
  float s = 0.0f, Hv = 0.0f;
  const std::string hv_line = " 由截面限制条件确定有效高度至少需要增加到Hv=";
  if (V1 < Vn) {
    rp.book(R"(按GB50367-2013第5.3.1条，取原混凝土强度$f_{c0}$和加固后截面$bh_0$\\[9pt])");
    if (KDZ == 0) {
      Hv = least_h0_static_limit(Vn, bc0, fc0, static_cast<float>(b), static_cast<float>(t));
      // The band of hw/b at that height, in the book; the coefficient at Hv.
      (void)DEFVSCALE(rp, b, static_cast<int>(std::min(Hv, 2.0e9f)) - t);
      s = static_limit_coefficient((Hv - static_cast<float>(t)) / static_cast<float>(b));
      rp.result({hv_line, basis::Ffit(Hv, 7, 1), "mm"});
      rp.book(R"(由截面限制条件确定有效高度至少需要增加到\\[9pt])");
      rp.book({R"($h_v=V/()", basis::lines::limit_coefficient_text(s), R"(\beta_{c0}f_{c0}b)$\\[9pt])"});
      rp.book({"$=", F(Vn, 12, 0), "/(", basis::lines::limit_coefficient_text(s), R"(\times)", F(bc0, 4, 2), R"(\times)",
               basis::Fstr(fc0, 4, 1), R"(\times)", I(b, 4), ")=", basis::Ffit(Hv, 7, 1), R"(mm$\\[9pt])"});
    } else {
      // The Chinese comma stands outside the formula: no math font has it.
      s = seismic_beam_limit_coefficient(KGB == 1);
      rp.book(KGB == 1 ? R"(抗震设计，跨高比＞$2.5$，$s=0.20/\gamma_{Ra}$\\[9pt])"
                       : R"(抗震设计，跨高比≤$2.5$，$s=0.15/\gamma_{Ra}$\\[9pt])");
      rp.book(R"(由截面限制条件确定有效高度至少需要增加到\\[9pt])");
      Hv = least_h0_seismic_limit(Vn, s, bc0, fc0, static_cast<float>(b), gra);
      rp.result({hv_line, basis::Ffit(Hv, 7, 1), "mm"});
      rp.book({R"($h_v=\gamma_{Ra}V/()", basis::lines::limit_coefficient_text(s), R"(\beta_{c0}f_{c0}b)$\\[9pt])"});
      rp.book({"$=", F(gra, 6, 4), R"(\times)", F(Vn, 12, 0), "/(", basis::lines::limit_coefficient_text(s), R"(\times)",
               F(bc0, 4, 2), R"(\times)", basis::Fstr(fc0, 4, 1), R"(\times)", I(b, 4), ")=",
               basis::Ffit(Hv, 7, 1), R"(mm$\\[9pt])"});
    }
  } else {
    rp.result({" [V1]>", F(V, 9, 2), "kN,原截面对加固后剪力满足截面限制条件。"});
    // The formula closes before the text that follows it.
    rp.book({"$[V1]>", F(V, 9, 2), R"(kN$,原截面对加固后剪力满足截面限制条件。\\[9pt])"});
    Hv = static_cast<float>(h01);
    // The coefficient of the existing section, for the comparison of step 9.
    s = KDZ == 0 ? static_limit_coefficient(static_cast<float>(hw) / static_cast<float>(b))
                 : seismic_beam_limit_coefficient(KGB == 1);
  }

  // 7. Height required by the capacity, GB50367-2013 formula (5.3.2-1):
  // V <= alpha_cv (ft0 b h01 + alpha_c ft b (h0 - h01)) + fyv0 Asv0 h0 / s0,
  // alpha_c = 0.7, solved for h0.
  rp.book(R"(2、由承载力要求计算加固所需截面有效高度\\[9pt])");
  const float Asv = n * Asv1;
  const std::string h0_result = " h0=(V-αcv×Ft0×b×h01+αcv×αc×Ft×b×h01)/(αcv×αc×Ft×b+Fyv0×Asv0/s0)=";
  float h0 = 0.0f;
  if (JIZONG == 1) {
    // Concentrated load: alpha_cv = 1.75 / (lambda + 1), 1.5 <= lambda <= 3.
    const float lambda = book_lambda(rp, a, 5, IH0);
    const float acv = book_alpha_cv(rp, lambda);
    const float Vc = acv * ft * b * IH0;
    rp.book(R"($h_0=\frac{V-\alpha_{cv}f_{t0}bh_{01}+\alpha_{cv}\alpha_cf_tbh_{01}})"
           R"({\alpha_{cv}\alpha_cf_tb+f_{yv0}\frac{A_{sv0}}{s_0}}$\\[9pt])");
    h0 = (Vn - acv * ft0 * b * h01 + 0.7f * acv * ft * b * h01) /
         (0.7f * acv * ft * b + fyv0 * Asv / s0);
    rp.result({h0_result, F(h0, 9, 1), "mm"});
    rp.book({R"(\indent$=\frac{)", F(Vn, 11, 0), "-", F(acv, 7, 3), R"(\times)", basis::Fstr(ft0, 5, 2),
             R"(\times)", I(b, 4), R"(\times)", I(h01, 4), "+", F(acv, 7, 3), R"(\times0.7\times)",
             basis::Fstr(ft, 4, 2), R"(\times)", I(b, 4), R"(\times)", I(h01, 4), "}"});
    rp.book({"{", F(acv, 7, 3), R"(\times0.7\times)", basis::Fstr(ft, 4, 2), R"(\times)", I(b, 4), "+",
             F(fyv0, 4, 0), R"(\times\frac{)", F(Asv, 7, 1), "}{", I(s0, 4), "}}=", F(h0, 9, 1),
             R"(mm$\\[9pt])"});
    rp.result({" λ=", F(lambda, 7, 2), "; Vc=", F(Vc / 1000, 7, 1), " kN"});
  } else {
    book_formula_5321(rp);
    if (KDZ == 0) {
      // General load: alpha_cv = 0.7.
      rp.book(R"($h_0=\frac{V-0.7f_{t0}bh_{01}+0.7\alpha_cf_tbh_{01}})"
             R"({0.7\alpha_cf_tb+f_{yv0}\frac{A_{sv0}}{s_0}}$\\[9pt])");
      h0 = (Vn - 0.7f * ft0 * b * h01 + 0.49f * ft * b * h01) / (0.49f * ft * b + fyv0 * Asv / s0);
      rp.result({h0_result, F(h0, 9, 1), "mm"});
      rp.book({R"(\indent$=\frac{)", F(Vn, 11, 0), R"(-0.7\times)", basis::Fstr(ft0, 5, 2), R"(\times)",
               I(b, 4), R"(\times)", I(h01, 4), R"(+0.7\times0.7\times)", basis::Fstr(ft, 4, 2), R"(\times)",
               I(b, 4), R"(\times)", I(h01, 4), "}"});
      rp.book({R"({0.7\times0.7\times)", basis::Fstr(ft, 4, 2), R"(\times)", I(b, 4), "+", F(fyv0, 4, 0),
               R"(\times\frac{)", F(Asv, 7, 1), "}{", I(s0, 4), "}}=", F(h0, 9, 1),
               R"(mm$\\[9pt])"});
    } else {
      // Seismic: the concrete term 0.6 alpha_cv = 0.42 (GB50010-2010 11.3.4),
      // the design force multiplied by gamma_Ra.
      rp.book(
          R"(参照GB50010-2010第11.3.4条，抗震时混凝土承载力乘系数$0.6\alpha_{cv}=0.42$\\[9pt])");
      rp.book(R"($h_0=\frac{\gamma_{Ra}V-0.42f_{t0}bh_{01}+0.42\alpha_cf_tbh_{01}})"
             R"({0.42\alpha_cf_tb+f_{yv0}\frac{A_{sv0}}{s_0}}$\\[9pt])");
      h0 = (gra * Vn - 0.42f * ft0 * b * h01 + 0.294f * ft * b * h01) /
           (0.294f * ft * b + fyv0 * Asv / s0);
      rp.result({" h0=(γRa×V-0.6αcv×Ft0×b×h01+0.6αcv×αc×Ft×b×h01)/(0.6αcv×αc×Ft×b+Fyv0×Asv0/s0)=",
                 F(h0, 9, 1), "mm"});
      rp.book({R"(\indent$=\frac{)", F(gra, 6, 4), R"(\times)", F(Vn, 11, 0), R"(-0.42\times)",
               basis::Fstr(ft0, 5, 2), R"(\times)", I(b, 4), R"(\times)", I(h01, 4),
               R"(+0.42\times0.7\times)", basis::Fstr(ft, 4, 2), R"(\times)", I(b, 4), R"(\times)", I(h01, 4),
               "}"});
      rp.book({R"({0.42\times0.7\times)", basis::Fstr(ft, 4, 2), R"(\times)", I(b, 4), "+", F(fyv0, 4, 0),
               R"(\times\frac{)", F(Asv, 7, 1), "}{", I(s0, 4), R"(}}$\\[9pt])"});
      rp.book({R"(\indent$=)", F(h0, 9, 1), R"(mm$\\[9pt])"});
    }
  }

  // 8. The larger of the two heights.
  h0 = std::max(h0, Hv);
  // A height beyond the largest effective depth a beam of this program has
  // (its check takes h0 in four digits): a shear no enlargement of this
  // beam carries. The height as it would be adopted (whole mm, rounded up).
  // (the larger is taken before a stop beyond the members says it: the
  // depth the stop names is the one held here, rounded up)
  const long long adopted = static_cast<long long>(std::min(h0, 2.0e9f)) + 1;
  rp.result({" 取两方法计算结果的较大值h0=", basis::Ffit(h0, 9, 1), "mm"});
  rp.book({R"(取两方法计算结果的较大值$h_0=)", basis::Ffit(h0, 9, 1), R"(mm$\\[9pt])"});
  if (!basis::within_members(static_cast<double>(adopted), basis::kLargestDepth)) {
    BRIEFLINE = lines::stop_beyond_members(rp, {"所需有效高度", "h0", "h_0", "mm", "mm"}, std::to_string(adopted),
                                           "9999");
    return finish();
  }
  BRIEFLINE = "h0需增加到" + F(h0, 8, 0) + "mm,且满足截面限制条件";

  // 9. The section limit again, at the adopted height (whole mm, rounded up).
  rp.book(R"(3、再次验算截面尺寸限制条件\\[9pt])");
  const int h0n = static_cast<int>(std::min(h0, 2.0e9f)) + 1;
  IH0 = h0n;
  const float W = bc0 * fc0 * static_cast<float>(h0n) * static_cast<float>(b);
  const float s2 = KDZ == 0 ? DEFVSCALE(rp, b, h0n - t) : seismic_beam_limit_coefficient(KGB == 1);
  if (std::fabs(s2 - s) < 0.0001f) {
    rp.result(" 剪压比限制条件未变，不必再验算。");
    rp.book(R"(剪压比限制条件未变，不必再验算。\\[9pt])");
    return finish();
  }
  float Vlim = 0.0f;
  if (KDZ == 0) {
    rp.book({R"(取值或插值$)", basis::lines::limit_coefficient_text(s2), R"(b\beta_{c0}f_{c0}h_0=)"});
    rp.book({basis::lines::limit_coefficient_text(s2), R"(\times)", I(b, 4), R"(\times)", F(bc0, 4, 2), R"(\times)",
             basis::Fstr(fc0, 4, 1), R"(\times)", I(h0n, 5), R"($\\[9pt])"});
    Vlim = s2 * W;
    rp.book({R"(\indent$=)", F(Vlim / 1000, 12, 2), "kN$"});
    rp.result({" hw/b=", I(h0n - t, 5), "/", I(b, 4), "=", F(static_cast<float>(h0n - t) / static_cast<float>(b), 7, 2), "; [V]=",
               F(Vlim / 1000, 9, 1), " kN"});
  } else {
    rp.book(R"(按照混凝土结构设计规范GB50010-2010第11.3.3条，截面尺寸限制条件\\[9pt])");
    Vlim = s2 * W / gra;
    rp.result({(KGB == 1 ? " 跨高比大于2.5; [V]=" : " 跨高比不大于2.5; [V]="), F(Vlim / 1000, 9, 1),
               " kN"});
    rp.book({"$", basis::lines::limit_coefficient_text(s2), R"(\beta_cf_{c0}bh_0/)", F(gra, 6, 4), "=", basis::lines::limit_coefficient_text(s2), R"(\times)",
             F(bc0, 4, 2), R"(\times)", basis::Fstr(fc0, 4, 1), R"(\times)", I(b, 4), R"(\times)", I(h0n, 5),
             "/", F(gra, 6, 4), "=", F(Vlim / 1000, 12, 2), R"(kN$\\[9pt])"});
  }
  if (Vn <= Vlim) {
    rp.result({" 截面有效高度h0需增加到", F(h0, 8, 0), "mm,且满足截面限制条件"});
    BRIEFLINE = "h0需增加到" + F(h0, 8, 0) + "mm,且满足截面限制条件";
    rp.book(R"($\geq V$,\ 满足截面限制条件！\\[9pt])");
  } else {
    rp.book(R"($< V$不满足截面限制条件！\\[9pt])");
    rp.result({"剪力不满足截面限制条件！[V]=", basis::lines::limit_coefficient_text(s2), "βc×Fc×b×h0=", F(Vlim / 1000, 9, 1),
               " kN"});
    BRIEFLINE = "剪力不满足截面限制条件！[V]=" + F(Vlim / 1000, 9, 1) + " kN";
  }
  finish();
}

}  // namespace qov::enlargement
