// Types 106 and 107: beam shear strengthening by a three-side concrete jacket
// with anchored stirrups (new stirrups anchored to ht = h0).
//   Existing beam: Vu0 = Vc0 + Vs0, Vs0 = fyv1 Asv1 h01 / s1, at most [V1]
//   (without stirrups Vc0 with beta_h, GB50010-2010 6.3.3).
//   Strengthened beam, GB50367-2013 (5.3.2-1), alpha_c = 0.7, alpha_s = 0.9:
//     V <= alpha_cv (ft1 b1 h01 + alpha_c ft2 Ac) + alpha_s fyv2 Asv2/s2 h0 + Vs0,
//   alpha_cv = 0.7, or 1.75/(lambda+1) with 1.5 <= lambda <= 3 for a dominant
//   concentrated load; seismic 0.42 and everything divided by gamma_Ra
//   (GB50010-2010 11.3.4). Section limits by GB50010-2010 6.3.1 and 11.3.3;
//   the strengthened beam's by GB50367-2013 5.3.1 (b2 h0, the existing fc).
#include "methods/enlargement/qovb107.h"

#include <string>

#include "basis/strength_lines.h"
#include "basis/layer_lines.h"
#include "basis/bars.h"
#include "basis/bmvb0.h"
#include "basis/coefficients.h"
#include "basis/concrete_factors.h"
#include "basis/kernel_lines.h"
#include "basis/materials.h"
#include "basis/output_limits.h"
#include "basis/seismic.h"
#include "basis/shear_limits.h"
#include "basis/shear_limit_lines.h"
#include "book/swritex.h"
#include "book/texfig13.h"
#include "methods/enlargement/beam_lines.h"
#include "platform/streams.h"
#include "toolkit/toolkit.h"

namespace qov::enlargement {

namespace {

using basis::lines::F;
using basis::lines::I;

}  // namespace

void QOVB107(Report& rp, const int& CODE, const BeamShearType& type, const std::string& NAME,
             const BeamShearInput& in) {
  const auto& [IB, IH0, IH01, IA, IB2, IT, IC0, ICS, IS0, ISS, IDG, JZS, JS, JIZONG, KDZ, KGB,
               LABC, LDIS, V] = in;
  const bool design = type.designs_jacket;
  const bool seismic = KDZ > 0;
  const bool long_span = KGB == 1;  // span over depth above 2.5 (a copy the lambdas can name)
  const int b1 = IB, b2 = IB2, h0 = IH0, h01 = IH01, a = IA, t = IT, n1 = JZS, s1 = JS;
  const float fb1 = static_cast<float>(b1), fb2 = static_cast<float>(b2),
              fh0 = static_cast<float>(h0), fh01 = static_cast<float>(h01);

  // Materials; the seismic appraisal of an A- or B-class building takes the
  // older code's strengths for the existing concrete. The new concrete is
  // cast and specified to today's code.
  const float g1 = static_cast<float>(IC0), g2 = static_cast<float>(ICS);
  const bool older = basis::older_code_concrete(KDZ, LABC);
  const float fc1 = basis::existing_fc(rp, g1, older);
  const float ft1 = basis::existing_ft(rp, g1, older);
  const float fc2 = basis::GETFC(rp, g2);
  const float ft2 = basis::GETFT(rp, g2);
  const float bc1 = basis::beta_c(IC0);
  const float As1 = basis::FASGJ(rp, IDG);
  const float Asv1 = static_cast<float>(n1) * As1;
  const float fyv1 = basis::GETFYV(IS0), fyv2 = basis::GETFYV(ISS);
  const float gra = basis::gamma_ra_shear(LABC == 1);
  const float Vs0 = basis::stirrup_shear_by_legs(fyv1, n1, As1, fh01, s1);
  // The existing beam's depth factor: beta_h without stirrups (GB50010-2010
  // 6.3.3), 1 with them; its Vu0 takes it (static design: a seismic jacket
  // asks for stirrups), the strengthened section's formula (GB50367-2013
  // 5.3.2-1) none. bh_book, bh_plain: its factor in a line, where below 1.
  const float bh = basis::existing_beam_beta_h(n1, fh01);
  const std::string bh_book = bh < 1.0f ? F(bh, 5, 3) + std::string(R"(\times)") : std::string();
  const std::string bh_plain = bh < 1.0f ? F(bh, 5, 3) + std::string("×") : std::string();
  const float Vn = 1000.0f * V;  // 106: the design shear force in N
  const float asv2 = V;          // 107: Asv2/s2 in mm2/mm

  // Step 1: input report.
  const ExistingBeam beam{.b = b1, .h01 = h01, .t = t, .concrete = IC0, .steel = IS0,
                          .diameter = IDG, .legs = n1, .spacing = s1};
  rp.result(
      {" b=", I(b1, 4), "; h01=", I(h01, 5), "; h0=", I(h0, 5), result_flange_stirrups(beam)});
  const std::string materials = " 原有砼C" + I(IC0, 2) + "; 后浇砼C" + I(ICS, 2) + "; Fc2=" +
                                basis::Fstr(fc2, 5, 1) + "; 箍筋Fyv1=" + F(fyv1, 6, 0);  // (the names of the formulas below)
  if (design) rp.result({materials, "MPa;剪力设计值V=", F(V, 9, 2), " kN"});
  else rp.result({materials, "MPa;Asv/s=", F(V, 9, 2), "mm"});

  int year = 0, month = 0, day = 0;
  WinDate(year, month, day);
  book::TEXHEAD2(rp, year, month, day, CODE, book::Standards::Strengthening, NAME,
                 design ? "增大截面法三面围套加固梁斜截面受剪承载力设计"
                        : "增大截面法三面围套加固梁斜截面受剪承载力复核");
  int ht = h01;  // the figure scales its copy
  book::TEXFIG13(rp, book::ShearFigure::Jacket, 0, 4, b1, h0, ht, b2, t, 2);

  rp.book(R"(四、输入信息\\)");
  book_existing_beam(rp, beam, "b_1", "原箍筋强度等级");
  rp.book(R"(2、加固信息\\)");
  rp.book(R"(\begin{tabbing})");
  rp.book({R"(\hspace{4em}\=\ 加固后截面宽度：\ $b_2=)", I(b2, 4), R"(mm$\\)"});
  rp.book({R"(\>受拉钢筋合力点至砼近边距离：\ $a=)", I(a, 3), R"(mm$\\)"});
  rp.book({R"(\>加固后截面有效高度：\ $h_{0}=)", I(h0, 4), R"(mm$\\)"});
  rp.book({R"(\>后浇混凝土强度等级：\ C)", I(ICS, 2), R"(\\)"});
  rp.book(steel_grade_line("新箍筋强度等级", ISS));
  rp.book({R"(\>新增箍筋锚固在梁和楼板顶面,\ $h_t=h_0=)", I(h0, 4), R"(mm$\\)"});
  rp.result({" 新增箍筋锚固在梁和楼板顶面,Ht=h0=", I(h0, 5), "mm"});
  rp.result(" 增设钢筋混凝土三面围套，采用加锚式或胶锚式箍筋");
  rp.book(R"(\>增设钢筋混凝土三面围套，采用加锚式或胶锚式箍筋\\)");
  rp.book(R"(\end{tabbing})");
  const std::string point_load =
      JIZONG == 1 ? line({R"(\>集中力为主,\ $a=)", I(LDIS, 5), R"(mm)"}) : R"(\>一般荷载梁)";
  if (design)
    book_load_block(rp, seismic, LABC, gra, KGB,
                    line({point_load, JIZONG == 1 ? R"(,\ V=)" : R"(,\ $V=)", F(V, 12, 3),
                          R"(kN$\\)"}));
  else
    book_load_block(rp, seismic, LABC, gra, KGB,
                    line({point_load, JIZONG == 1 ? "$" : "", R"(,\ 已知加固的箍筋量$q_{sv2}=A_{sv2}/s_2=)",
                          F(V, 12, 3), R"(mm$\\)"}));
  book_coefficients(rp, {{R"(\hspace{2em}1、原箍筋抗拉强度)", "f_{yv1}", fyv1, 0},
                         {R"(\hspace{3.5em}加固箍筋抗拉强度)", "f_{yv2}", fyv2, 0},
                         {R"(\hspace{2em}2、原混凝土抗压强度)", "f_{c1}", fc1, 1},
                         {R"(\hspace{3.5em}加固混凝土抗压强度)", "f_{c2}", fc2, 1},
                         {R"(\hspace{2em}3、原混凝土抗拉强度)", "f_{t1}", ft1, 2, basis::older_code_note(older)},
                         {R"(\hspace{3.5em}加固混凝土抗拉强度)", "f_{t2}", ft2, 2}},
                    // (the factors the lines below substitute: beta_c1 of the
                    // existing concrete, GB50367-2013 5.3.2's alpha_c and
                    // alpha_s, alpha_cv of a general load, gamma_Ra in seismic
                    // design)
                    {{R"(\hspace{2em}4、原混凝土强度影响系数)", R"(\beta_{c1})", bc1, 2},
                     {R"(\hspace{3.5em}新增混凝土强度利用系数)", R"(\alpha_c)", 0.7f, 2},
                     {R"(\hspace{3.5em}新增箍筋强度利用系数)", R"(\alpha_s)", 0.9f, 2},
                     {R"(\hspace{3.5em}斜截面混凝土受剪承载力系数)", R"(\alpha_{cv})", JIZONG == 1 ? 0.0f : 0.7f, 2},
                     {R"(\hspace{3.5em}承载力抗震调整系数)", R"(\gamma_{Ra})", seismic ? gra : 0.0f, 4}});
  rp.book({R"(原箍筋截面面积$A_{sv1}=)", F(Asv1, 7, 1), R"(mm^2$,\ 间距$s_1=)", I(s1, 3), R"(mm$\\[9pt])"});
  rp.result({" b1=", I(b1, 4), "; b2=", I(b2, 4), "mm; βc1=", F(bc1, 4, 2), "; Fc1=", basis::Fstr(fc1, 5, 1), "; Ft1=",
             basis::Fstr(ft1, 4, 2), "; Ft2=", basis::Fstr(ft2, 4, 2), "; Fyv2=", F(fyv2, 6, 0), "MPa; Asv1=",
             F(Asv1, 7, 1), "mm^2; s1=", I(s1, 3), "mm"});
  // The jacket's sides against the least thickness of a new layer on a beam
  // (GB50367-2013 5.5.1; the layer under the beam is not among the fields).
  // (the summary says it as the result file does)
  const std::string thin =
      basis::lines::thin_layer(rp, "(b2-b)/2", "(b_2-b)/2", 0.5 * (b2 - b1), basis::LayerOn::BeamOrColumn);
  rp.book(R"(1、原梁承载力\\[9pt])");

  // Step 2: section limit of the existing beam.
  const float Z = bc1 * fc1 * fb1 * fh01;
  const std::string zbook = R"(\times)" + F(bc1, 4, 2) + R"(\times)" + basis::Fstr(fc1, 4, 1) +
                            R"(\times)" + I(b1, 4) + R"(\times)" + I(h01, 4);
  float V1;
  if (!seismic) {
    const float k1 = basis::FDSCALE(rp, b1, h01, t, 1);
    V1 = basis::static_shear_limit(bc1, fc1, fb1, fh01, static_cast<float>(h01 - t));
    rp.book({"$[V_1]=", basis::lines::limit_coefficient_text(k1), R"(\beta_{c1}f_{c1}b_1h_{01}=)", basis::lines::limit_coefficient_text(k1), zbook, "=",
             F(V1 / 1000.0f, 12, 2), R"(kN$\\[9pt])"});
    rp.result({" hw/b1=", I(h01 - t, 5), "/", I(b1, 4), "=",
               F(static_cast<float>(h01 - t) / fb1, 7, 2), "; [V1]=", basis::lines::limit_coefficient_text(k1), "×",
               F(Z, 11, 0), "=", F(V1 / 1000.0f, 9, 1), " kN"});
  } else {
    const float k = basis::seismic_beam_limit_coefficient(long_span);
    V1 = basis::seismic_shear_limit(k, bc1, fc1, fb1, fh01, gra);
    rp.book({"$[V_1]=", basis::lines::limit_coefficient_text(k), R"(\beta_{c1}f_{c1}b_1h_{01}/\gamma_{Ra}=)", basis::lines::limit_coefficient_text(k), zbook,
             "/", F(gra, 6, 4), "=", F(V1 / 1000.0f, 12, 2), R"(kN$\\[9pt])"});
  }

  // The existing capacity is at most [V1].
  auto limit_existing = [&](float& Vu0) {
    if (V1 < Vu0) Vu0 = V1;
    rp.result({" 原梁受剪承载力取二者的较小值，即Vu0=", F(Vu0 / 1000.0f, 12, 2), "kN"});
    rp.book({R"(原梁受剪承载力取二者的较小值，即$V_{u0}=)", F(Vu0 / 1000.0f, 12, 2),
             R"(kN$\\[9pt])"});
  };
  auto strengthened_heading = [&rp] {
    rp.book(R"(2、加固后梁的承载力\\[9pt])");
    rp.result(" 加固后梁的承载力");
  };
  // The new concrete Ac: the jacket below the existing beam and, when the
  // beam is widened, its two sides down from the flange.
  auto added_area = [&]() -> float {
    if (b1 < b2) {
      // Products of lengths in mm^2 can leave int: formed in 64 bits.
      const float first = static_cast<float>(static_cast<long long>(b2) * (h0 - h01));
      const float second = static_cast<float>(static_cast<long long>(b2 - b1) * (h01 - t));
      const float Ac = first + second;
      const std::string ratio = F(static_cast<float>(h0 - t) / fb2, 7, 2);
      if (seismic)
        rp.result({" hw/b2=", ratio, " Ac=b2×(h0-h01)+(b2-b)×(h01-t)=", basis::Ffit(Ac, 9, 0), "mm^2"});
      else
        rp.result({" hw/b2=", I(h0 - t, 4), "/", I(b2, 4), "=", ratio});
      rp.book(R"($A_c=b_2(h_0-h_{01})+(b_2-b_1)(h_{01}-t)$\\[9pt])");
      rp.book({R"(\indent$=)", I(b2, 4), R"(\times()", I(h0, 4), "-", I(h01, 4), ")+(", I(b2, 4),
               "-", I(b1, 4), ")(", I(h01, 4), "-", basis::Ifit(t, 3), R"()$\\[9pt])"});
      rp.book({R"(\indent$=)", F(first, 9, 0), "+", F(second, 9, 0), "=", basis::Ffit(Ac, 9, 0),
               R"(mm^2$\\[9pt])"});
      return Ac;
    }
    // Not widened: the layer under the beam, h0 - h01 deep (the bars' cover
    // a is the same under the old and the new bars).
    const float Ac = static_cast<float>(static_cast<long long>(b1) * (h0 - h01));
    rp.result({" hw/b=", I(h0, 5), "/", I(b1, 4), "=", F(fh0 / fb1, 7, 2)});
    rp.book({R"($A_c=b_1(h_0-h_{01})=)", I(b1, 4), R"(\times()", I(h0, 4), "-", I(h01, 4), ")=",
             basis::Ffit(Ac, 9, 0), R"(mm^2$\\[9pt])"});
    return Ac;
  };
  // The section limit of the strengthened beam, GB50367-2013 5.3.1: the
  // whole section b2 x h0 with the existing concrete's fc (the coefficient by
  // hw/b2 of GB50010-2010 6.3.1; seismic by the span-to-depth ratio of
  // 11.3.3, over gamma_Ra).
  auto strengthened_limit = [&]() -> float {
    const std::string whole =
        F(bc1, 4, 2) + "×" + basis::Fstr(fc1, 4, 1) + "×" + I(b2, 4) + "×" + I(h0, 4);
    const std::string whole_tex = F(bc1, 4, 2) + R"(\times)" + basis::Fstr(fc1, 4, 1) + R"(\times)" +
                                  I(b2, 4) + R"(\times)" + I(h0, 4);
    rp.book(R"(按GB50367-2013第5.3.1条，取原混凝土强度$f_{c1}$和加固后截面$b_2h_0$\\[9pt])");
    if (!seismic) {
      const float k2 = basis::FDSCALE(rp, b2, h0, t, 2);
      const float Vlim = basis::static_shear_limit(bc1, fc1, fb2, fh0, static_cast<float>(h0 - t));
      rp.book({"$[V]=", basis::lines::limit_coefficient_text(k2), R"(\beta_{c1}f_{c1}b_2h_0=)", basis::lines::limit_coefficient_text(k2), R"(\times)",
               whole_tex, "=", F(Vlim / 1000.0f, 12, 2), R"(kN$\\[9pt])"});
      rp.result({" [V]=", basis::lines::limit_coefficient_text(k2), "βc1×Fc1×b2×h0=", basis::lines::limit_coefficient_text(k2), "×", whole, "=",
                 F(Vlim / 1000.0f, 12, 2), "kN"});
      return Vlim;
    }
    const float k = basis::seismic_beam_limit_coefficient(long_span);
    const float Vlim = basis::seismic_shear_limit(k, bc1, fc1, fb2, fh0, gra);
    rp.book({long_span ? R"(跨高比$>2.5$,\ )" : R"(跨高比$\leq2.5$,\ )", "$[V]=", basis::lines::limit_coefficient_text(k),
             R"(\beta_{c1}f_{c1}b_2h_0/\gamma_{Ra}=)", basis::lines::limit_coefficient_text(k), R"(\times)", whole_tex, "/",
             F(gra, 6, 4), "=", basis::Ffit(Vlim / 1000.0f, 7, 2), R"(kN$\\[9pt])"});
    rp.result({(long_span ? " 跨高比＞2.5; [V]=" : " 跨高比≤2.5; [V]="), basis::lines::limit_coefficient_text(k),
               "βc1×Fc1×b2×h0/γRa=", basis::lines::limit_coefficient_text(k), "×", whole, "/", F(gra, 6, 4), "=",
               basis::Ffit(Vlim / 1000.0f, 7, 2), "kN"});
    return Vlim;
  };

  std::string brief;
  // Design: V against the section limit [V] of the strengthened beam.
  auto section_passes = [&](float Vlim) {
    if (Vn <= Vlim) {
      rp.book(R"(作用剪力不大于$[V]$,\ 满足截面限制条件。\\[9pt])");
      return true;
    }
    rp.book(R"(作用剪力大于$[V]$,\ 不满足截面限制条件！\\[9pt])");
    rp.result(" 作用剪力大于[V], 不满足截面限制条件！");
    brief = "剪力大于[V]=" + F(Vlim / 1000.0f, 9, 2) + "kN,不满足截面限制条件！";
    return false;
  };
  // Design result; a quantity not above zero means detailing stirrups suffice.
  // A positive quantity stands in `width` columns, one not above zero in 9.
  // Its result line (`line`): none, the book alone; the quantity's name alone
  // (" Asv/s="); or its equation, `equation` ending in its "=".
  enum class ResultLine { None, Name, Equation };
  const int h = h0 + a;
  auto report_stirrups = [&](float q, ResultLine line_kind, const std::string& name, int width,
                             const std::string& equation = std::string()) {
    const std::string head8 = line_kind == ResultLine::Name ? " " + name + "=" : equation;
    const bool to_result = line_kind != ResultLine::None;
    if (q > 0.0f) {
      if (to_result) rp.result({head8, F(q, width, 4), "mm^2/mm"});
      rp.book({R"(\indent$=)", F(q, width, 4), R"(mm^2/mm$\\[9pt])"});
      brief = "h=" + I(h, 5) + "mm, " + name + "=" + F(q, width, 4) + "mm^2/mm";
    } else {
      // A result line of the name alone prints no value below nought (no
      // area): "Asv/s<0" says what its equation, in the book, gives; a line
      // that writes its equation shows the equation's value.
      if (line_kind == ResultLine::Name && q < 0.0f)
        rp.result({" ", name, "<0, 须按构造配箍筋。"});
      else if (to_result)
        rp.result({head8, basis::Ffit(q, 9, 4), "mm^2/mm, 须按构造配箍筋。"});
      rp.book({R"(\indent$=)", basis::Ffit(q, 9, 4), R"(mm^2/mm$,\ 须按构造配箍筋。\\[9pt])"});
      brief = "h=" + I(h, 5) + "mm, 须按构造配箍筋。";
    }
  };
  // Check: the new stirrups' line of Vu.
  auto new_stirrups_line = [&](const char* close) {
    rp.book({R"(\indent$+0.9\times)", F(fyv2, 4, 0), R"(\times)", basis::Ffit(asv2, 6, 3), R"(\times)",
             I(h0, 4), "+", F(fyv1, 4, 0), R"(\times\frac{)", basis::Ffit(Asv1, 6, 1), "}{", I(s1, 3),
             R"(}\times)", I(h01, 4), close, R"($\\[9pt])"});
  };
  // Check: Vu at most [V].
  auto limit_strengthened = [&](float& Vu, float Vlim, int decimals) {
    rp.book({R"(\indent$=)", F(Vu / 1000.0f, 12, 2), R"(kN$\\[9pt])"});
    if (Vlim < Vu) Vu = Vlim;
    rp.result({" 加固后梁受剪承载力是二者的较小值，即Vu=", F(Vu / 1000.0f, 12, 2), "kN"});
    rp.book({R"(加固后梁受剪承载力是二者的较小值，即$V_{u}=)", F(Vu / 1000.0f, 12, 2),
             R"(kN$\\[9pt])"});
    brief = "[V]=" + F(Vlim / 1000.0f, 12, decimals) + "kN;受剪承载力Vu=" +
            F(Vu / 1000.0f, 12, decimals) + " kN";
    rp.result({" ", brief});
  };
  const std::string ac_tex = R"(\times)" + I(b1, 4) + R"(\times)" + I(h01, 4) +
                             R"(+0.7\times)" + basis::Fstr(ft2, 4, 2) + R"(\times)";
  const std::string existing_stirrups = R"(\times\frac{)" + basis::Ffit(Asv1, 6, 1) + "}{" + I(s1, 3) +
                                        R"(}\times)" + I(h01, 4);

  if (!seismic && JIZONG == 1) {
    // Case A: static, concentrated load dominant.
    // The ratio and what closes it stand in two records here.
    const float ratio = static_cast<float>(LDIS) / fh0;
    std::string ending;
    const float lam = held_lambda(ratio, ending);
    rp.book(
        {R"($\lambda=\frac{a}{h_01}=\frac{)", I(LDIS, 7), "}{", I(h0, 4), "}=", F(ratio, 6, 2)});
    rp.book(ending);
    const float acv = book_alpha_cv(rp, lam);
    // The existing beam without stirrups: its concrete with beta_h (6.3.3).
    basis::write_existing_beam_beta_h(rp, h01, bh);
    const float Vc0 = 1.75f * bh * ft1 * fb1 * fh01 / (lam + 1.0f);
    rp.result({" Vc0=1.75×", bh_plain, basis::Fstr(ft1, 4, 2), "×", I(b1, 4), "×", I(h01, 4), "/(", F(lam, 4, 2),
               "+1)=", F(Vc0 / 1000.0f, 12, 2), "kN"});
    rp.book({bh < 1.0f ? R"($V_{c0}=\frac{1.75}{\lambda+1.0}\beta_hf_{t1}b_1h_{01}=\frac{1.75}{)"
                       : R"($V_{c0}=\frac{1.75}{\lambda+1.0}f_{t1}b_1h_{01}=\frac{1.75}{)",
             F(lam, 4, 2), R"(+1}\times)", bh_book, basis::Fstr(ft1, 4, 2), R"(\times)", I(b1, 4), R"(\times)",
             I(h01, 4), "=", basis::Ffit(Vc0 / 1000.0f, 7, 2), R"(kN$\\[9pt])"});
    float Vu0 = Vc0 + Vs0;
    rp.book(bh < 1.0f
                ? R"($V_{u0}=\frac{1.75}{\lambda+1.0}\beta_hf_{t1}b_1h_{01}+f_{yv1}\frac{A_{sv1}}{s_1}h_{01}$\\[9pt])"
                : R"($V_{u0}=\frac{1.75}{\lambda+1.0}f_{t1}b_1h_{01}+f_{yv1}\frac{A_{sv1}}{s_1}h_{01}$\\[9pt])");
    rp.book({R"(\indent$=)", basis::Ffit(Vc0, 9, 2), "+", F(fyv1, 4, 0), R"(\times\frac{)", basis::Ffit(Asv1, 8, 1),
             "}{", I(s1, 3), R"(}\times)", I(h01, 4), "=", F(Vu0 / 1000.0f, 12, 2),
             R"(kN$\\[9pt])"});
    rp.result({" =", basis::Ffit(Vc0, 9, 2), "+", F(fyv1, 4, 0), "×", basis::Ffit(Asv1, 8, 1), "×", I(h01, 4), "/",
               I(s1, 3), "=", F(Vu0 / 1000.0f, 12, 2), "kN"});
    limit_existing(Vu0);
    strengthened_heading();
    const float Ac = added_area();
    const float Vlim = strengthened_limit();
    if (design) {
      if (section_passes(Vlim)) {
        const float Vc = acv * (fb1 * ft1 * fh01 + 0.7f * ft2 * Ac) + Vs0;
        const float q = (Vn - Vc) / (0.9f * fyv2 * fh0);
        rp.book(R"($\frac{A_{sv2}}{s_2}=\frac{V-\alpha_{cv}(b_1f_{t1}h_{01}+)"
               R"(\alpha_cf_{t2}A_c)-f_{yv1}\frac{A_{sv1}}{s_1}h_{01}}{\alpha_sf_{yv2}h_t}$\\[9pt])");
        rp.book({R"(\indent$=\frac{)", F(Vn, 11, 0), "-", F(acv, 5, 3), R"(\times()", I(b1, 4),
                 R"(\times)", basis::Fstr(ft1, 4, 2), R"(\times)", I(h01, 4), R"(+0.7\times)", basis::Fstr(ft2, 4, 2),
                 R"(\times)", basis::Ffit(Ac, 9, 0), ")-", F(fyv1, 4, 0), existing_stirrups, R"(}{0.9\times)",
                 F(fyv2, 4, 0), R"(\times)", I(h0, 4), R"(}$\\[9pt])"});
        report_stirrups(q, ResultLine::Name, "Asv/s", 12);
      }
    } else {
      float Vu = acv * (ft1 * fb1 * fh01 + 0.7f * ft2 * Ac) + 0.9f * fyv2 * asv2 * fh0 + Vs0;
      rp.result(" Vu=αcv(Ft1×b1×h01+αc×Ft2×Ac)+αs×Fyv2×Asv2×h0/s2+Fyv1×h01×Asv1/s1");
      rp.book(R"($V_u=\alpha_{cv}(f_{t1}b_1h_{01}+\alpha_cf_{t2}A_c)+\alpha_sf_{yv2})"
             R"(q_{sv2}h_0+f_{yv1}\frac{A_{sv1}}{s_1}h_{01}$\\[9pt])");
      rp.book({R"(\indent$=)", F(acv, 5, 3), R"(\times()", basis::Fstr(ft1, 4, 2), ac_tex, basis::Ffit(Ac, 8, 0),
               R"()$\\[9pt])"});
      new_stirrups_line("");
      limit_strengthened(Vu, Vlim, 2);
    }
  } else if (!seismic) {
    // Case B: static, general load.
    // The existing beam without stirrups: its concrete with beta_h (6.3.3).
    basis::write_existing_beam_beta_h(rp, h01, bh);
    float Vu0 = 0.7f * bh * ft1 * fb1 * fh01 + Vs0;
    if (bh < 1.0f) {
      rp.result(" Vu0=0.7βh×Ft1×b1×h01+Fyv1×Asv1×h01/s1");
      rp.book(R"($V_{u0}=0.7\beta_hf_{t1}b_1h_{01}+f_{yv1}\frac{A_{sv1}}{s_1}h_{01}$\\[9pt])");
    } else {
      rp.result(" Vu0=0.7Ft1×b1×h01+Fyv1×Asv1×h01/s1");
      rp.book(R"($V_{u0}=0.7f_{t1}b_1h_{01}+f_{yv1}\frac{A_{sv1}}{s_1}h_{01}$\\[9pt])");
    }
    rp.book({R"(\indent$=0.7\times)", bh_book, basis::Fstr(ft1, 4, 2), R"(\times)", I(b1, 4), R"(\times)",
             I(h01, 4), "+", F(fyv1, 4, 0), R"(\times\frac{)", basis::Ffit(Asv1, 8, 1), "}{", I(s1, 3),
             R"(}\times)", I(h01, 4), "=", F(Vu0 / 1000.0f, 12, 2), R"(kN$\\[9pt])"});
    rp.result({" =0.7×", bh_plain, basis::Fstr(ft1, 4, 2), "×", I(b1, 4), "×", I(h01, 4), "+", F(fyv1, 4, 0), "×",
               basis::Ffit(Asv1, 8, 1), "×", I(h01, 4), "/", I(s1, 3), "=", F(Vu0 / 1000.0f, 12, 2), "kN"});
    limit_existing(Vu0);
    strengthened_heading();
    const float Ac = added_area();
    const float Vlim = strengthened_limit();
    if (design) {
      if (section_passes(Vlim)) {
        const float Vc = 0.7f * (fb1 * ft1 * fh01 + 0.7f * ft2 * Ac) + Vs0;
        const float q = (Vn - Vc) / (0.9f * fyv2 * fh0);
        rp.book(R"($\frac{A_{sv2}}{s_2}=\frac{V-\alpha_{cv}(b_1f_{t1}h_{01}+)"
               R"(\alpha_cf_{t2}A_c)-f_{yv1}\frac{A_{sv1}}{s_1}h_{01}}{\alpha_sf_{yv2}h_0}$\\[9pt])");
        rp.book({R"(\indent$=\frac{)", F(Vn, 11, 0), R"(-0.7\times()", I(b1, 4), R"(\times)",
                 basis::Fstr(ft1, 4, 2), R"(\times)", I(h01, 4), R"(+0.7\times)", basis::Fstr(ft2, 4, 2), R"(\times)",
                 basis::Ffit(Ac, 9, 0), ")-", F(fyv1, 4, 0), existing_stirrups, R"(}{0.9\times)",
                 F(fyv2, 4, 0), R"(\times)", I(h0, 4), R"(}$\\[9pt])"});
        report_stirrups(q, ResultLine::Equation, "Asv2/s2", 9,
                        " Asv2/s2={V-αcv(b1×Ft1×h01+αc×Ft2×Ac)-Fyv1×h01×Asv1/s1}/(αs×Fyv2×ht)=");
      }
    } else {
      float Vu = 0.7f * (ft1 * fb1 * fh01 + 0.7f * ft2 * Ac) + 0.9f * fyv2 * asv2 * fh0 + Vs0;
      rp.result(" Vu=0.7(Ft1×b1×h01+αc×Ft2×Ac)+αs×Fyv2×Asv2×h0/s2+Fyv1×h01×Asv1/s1");
      rp.book(R"($V_u=0.7(f_{t1}b_1h_{01}+\alpha_cf_{t2}A_c)+\alpha_sf_{yv2})"
             R"(q_{sv2}h_0+f_{yv1}\frac{A_{sv1}}{s_1}h_{01}$\\[9pt])");
      rp.book({R"(\indent$=0.7\times()", basis::Fstr(ft1, 4, 2), ac_tex, basis::Ffit(Ac, 8, 0), R"()$\\[9pt])"});
      new_stirrups_line("");
      limit_strengthened(Vu, Vlim, 1);
    }
  } else {
    // Case C: seismic, general load.
    float Vu0 = (0.42f * ft1 * fb1 * fh01 + Vs0) / gra;
    rp.result(" Vu0=(0.42Ft1×b1×h01+Fyv1×Asv1×h01/s1)/γRa");
    rp.book(
        R"($V_{u0}=(0.42f_{t1}b_1h_{01}+f_{yv1}\frac{A_{sv1}}{s_1}h_{01})/\gamma_{Ra}$\\[9pt])");
    rp.book({R"(\indent$=(0.42\times)", basis::Fstr(ft1, 4, 2), R"(\times)", I(b1, 4), R"(\times)", I(h01, 4),
             "+", F(fyv1, 4, 0), existing_stirrups, ")/", F(gra, 6, 4), "=",
             F(Vu0 / 1000.0f, 12, 2), R"(kN$\\[9pt])"});
    limit_existing(Vu0);
    strengthened_heading();
    const float Ac = added_area();
    const float Vlim = strengthened_limit();
    if (design) {
      if (section_passes(Vlim)) {
        const float Vc = 0.42f * (fb1 * ft1 * fh01 + 0.7f * ft2 * Ac) + Vs0;
        const float q = (gra * Vn - Vc) / (0.9f * fyv2 * fh0);
        const std::string head8 =
            " Asv2/s2={γRa×V-0.6αcv(b1×Ft1×h01+αc×Ft2×Ac)-Fyv1×h01×Asv1/s1}/(αs×Fyv2×ht)=";
        rp.book(R"($\frac{A_{sv2}}{s_2}=\frac{\gamma_{Ra}V-0.6\alpha_{cv}(b_1f_{t1}h_{01}+)"
               R"(\alpha_cf_{t2}A_c)-f_{yv1}\frac{A_{sv1}}{s_1}h_{01}}{\alpha_sf_{yv2}h_0}$\\[9pt])");
        rp.book(R"(\begin{small})");
        rp.book({R"(\indent$=\frac{)", F(gra, 6, 4), R"(\times)", F(Vn, 11, 0), R"(-0.42\times()",
                 I(b1, 4), R"(\times)", basis::Fstr(ft1, 4, 2), R"(\times)", I(h01, 4), R"(+0.7\times)",
                 basis::Fstr(ft2, 4, 2), R"(\times)", basis::Ffit(Ac, 9, 0), ")-", F(fyv1, 4, 0), existing_stirrups,
                 R"(}{0.9\times)", F(fyv2, 4, 0), R"(\times)", I(h0, 4), R"(}$\\[9pt])"});
        rp.book(R"(\end{small})");
        report_stirrups(q, ResultLine::Equation, "Asv2/s2", 9, head8);
      }
    } else {
      float Vu = (0.42f * (ft1 * fb1 * fh01 + 0.7f * ft2 * Ac) + 0.9f * fyv2 * asv2 * fh0 + Vs0) /
                 gra;
      rp.book(
          R"($V_u=\frac{1}{\gamma_{Ra}}[0.42(f_{t1}b_1h_{01}+\alpha_cf_{t2}A_c)+\alpha_sf_{yv2})"
          R"(q_{sv2}h_0+f_{yv1}\frac{A_{sv1}}{s_1}h_{01}]$\\[9pt])");
      rp.book({R"(\indent$=\frac{1}{)", F(gra, 6, 4), R"(}[0.42\times()", basis::Fstr(ft1, 4, 2), ac_tex,
               basis::Ffit(Ac, 8, 0), R"()$\\[9pt])"});
      new_stirrups_line("]");
      limit_strengthened(Vu, Vlim, 1);
    }
  }

  // Step 4: the summary, the end of the book.
  finish_calculation(rp, squeezed(brief + thin));
}

}  // namespace qov::enlargement
