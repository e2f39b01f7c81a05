// Type 104: required strength of the new concrete of a beam strengthened for
// shear by a concrete layer in the tension zone with welded U-stirrups.
//   Existing beam: Vu0 by GB50010-2010 6.3 (WUGBMVC).
//   Section limit with the existing concrete: [V] = s beta_c0 fc0 b h0.
//   GB50367-2013 (5.3.2-1): V <= alpha_cv [ft0 b h01 + alpha_c ft b (h0 - h01)]
//     + fyv0 Asv0 h0 / s0, alpha_c = 0.7, solved for ft; the grade follows.
#include "methods/enlargement/qovbv104.h"

#include <string>

#include "basis/bars.h"
#include "basis/bmvb0.h"
#include "basis/coefficients.h"
#include "basis/concrete_factors.h"
#include "basis/kernel_lines.h"
#include "basis/shear_limit_lines.h"
#include "basis/materials.h"
#include "basis/output_limits.h"
#include "basis/rcbmv.h"
#include "book/swritex.h"
#include "book/texfig13.h"
#include "methods/enlargement/beam_lines.h"
#include "platform/streams.h"
#include "platform/text.h"
#include "toolkit/toolkit.h"

namespace qov::enlargement {

namespace {

using basis::lines::F;
using basis::lines::I;

}  // namespace

void QOVBV104(Report& rp, const int& CODE, const std::string& NAME, BeamShearInput& in) {
  auto& [IB, IH0, IH01, IA, IB2, IT, IC0, ICS, IS0, ISS, IDG, JZS, JS, JIZONG, KDZ, KGB, LABC,
         LDIS, V] = in;
  const int b = IB, h0 = IH0, h01 = IH01, t = IT, n = JZS, s0 = JS, a = LDIS;
  const float g0 = static_cast<float>(IC0);
  const float fc0 = basis::GETFC(rp, g0);
  const float ft0 = basis::GETFT(rp, g0);
  const float bc0 = basis::beta_c(IC0);
  const float fyv0 = basis::GETFYV(IS0);

  // 1. Input summary.
  result_section(rp, b, h01, h0, IDG);
  rp.result({" 原有砼C", I(IC0, 2), "; Fc=", basis::Fstr(fc0, 5, 1), "; 箍筋Fyv0=", F(fyv0, 6, 0),
             "MPa;剪力设计值V=", F(V, 9, 2), " kN"});

  // 2. Book head and section figure.
  int year = 0, month = 0, day = 0;
  WinDate(year, month, day);
  book::TEXHEAD2(rp, year, month, day, CODE, book::Standards::Strengthening, NAME,
                 "增大截面法加固梁斜截面并采用U形箍设计(求砼强度)");
  int ht = h01;  // the figure scales its copy
  book::TEXFIG13(rp, book::ShearFigure::WeldedLayer, 0, 4, b, h0, ht, b, 0, 2);

  // 3. Input and coefficient blocks.
  const ExistingBeam beam{.b = b, .h01 = h01, .t = t, .concrete = IC0, .steel = IS0,
                          .diameter = IDG, .legs = n, .spacing = s0};
  rp.book(R"(四、输入信息\\)");
  book_existing_beam(rp, beam, "b", "钢筋强度等级");
  book_welded_layer(rp, h0);
  rp.book(R"(\end{tabbing})");
  // The design is static whatever the seismic options hold.
  book_load_block(rp, false, LABC, 0.0f, KGB,
                  JIZONG == 1
                      ? line({R"(\>集中力为主,\ $a=)", I(a, 5), R"(mm,\ V=)", F(V, 12, 3), R"(kN$\\)"})
                      : line({R"(\>一般荷载梁,\ $V=)", F(V, 12, 3), R"(kN$\\)"}));
  book_coefficients(rp, {{R"(\hspace{2em}1、原箍筋抗拉强度)", "f_{yv0}", fyv0, 0},
                         {R"(\hspace{2em}2、原混凝土抗压强度)", "f_{c0}", fc0, 1},
                         {R"(\hspace{3.5em}原混凝土抗拉强度)", "f_{t0}", ft0, 2}},
                    // GB50367-2013 5.3.2: the added concrete's strength factor
                    {{R"(\hspace{2em}3、新增混凝土强度利用系数)", R"(\alpha_c)", 0.7f, 2}});
  rp.book(R"(一、原构件截面受剪承载力计算\\[9pt])");

  // 4. Existing beam (h = h01 + a_s with a_s = 40 mm, no bent-up bars). This
  // type is a static design: the seismic flags are not passed on.
  const int h = h01 + 40, a_s = 40, no_grade = 0, bent_d = 6, no_bars = 0, angle = 45;
  const int kdz_static = 0, kgb_static = 0;
  float Vu0 = 0.0f;
  // (the existing beam's lines under its own names: h01, A_sv0, s_0, f_yv0,
  // beta_c0, V_c0, V_cs0, apart from the strengthened beam's; through a
  // report of their own, which keeps the kernel's notices of an off-table
  // grade or bar: the type looks the same ones up and shows them itself)
  {
    basis::NamedReport named(rp, basis::BarNames::plain);
    basis::WUGBMVC(named, b, h, t, IC0, IS0, a_s, IDG, n, JIZONG, kdz_static, kgb_static, no_grade,
                   bent_d, no_bars, angle, a, s0, 1000.0f * V, Vu0, false, basis::BeamShearNames::existing);
  }
  const float Asv1 = basis::FASGJ(rp, IDG);
  const float nAsv1 = static_cast<float>(n) * Asv1;

  std::string brief;
  bool squeeze = false;
  const float V1000 = 1000.0f * V;
  if (Vu0 / 1000.0f >= V) {
    // 5. The existing beam carries V.
    const std::string values = F(Vu0 / 1000.0f, 12, 2);
    rp.book({R"(原梁受剪承载力$V_{u0}=)", values, R"(kN\geq V=)", F(V, 9, 2),
             R"(kN,$不必加固！\\)"});
    rp.result({" 原梁受剪承载力Vu0=", values, "kN≥V=", F(V, 9, 2), "kN,不必加固！"});
    brief = "Vu0=" + values + "kN≥V=" + F(V, 9, 2) + "kN,不必加固！";
    squeeze = true;
  } else {
    // 6. Section limit with the existing concrete (GB50010-2010 6.3.1).
    rp.book(R"(二、加固后截面受剪承载力计算\\[9pt])");
    rp.book(R"(1、验算截面尺寸\\[9pt])");
    const float s = basis::FDSCALE(rp, b, h0, t, 0);  // the beam keeps its width b
    rp.book(R"(先按原混凝土强度,\ 验算截面尺寸\\[9pt])");
    const float Vlim = s * bc0 * fc0 * static_cast<float>(b) * static_cast<float>(h0);
    rp.book({"$", basis::lines::limit_coefficient_text(s), R"(\beta_{c0}f_{c0}bh_0=)", basis::lines::limit_coefficient_text(s), R"(\times)", F(bc0, 4, 2),
             R"(\times)", basis::Fstr(fc0, 4, 1), R"(\times)", I(b, 4), R"(\times)", I(h0, 4), "=",
             F(Vlim / 1000.0f, 12, 2), R"(kN$\\[9pt])"});
    rp.result({" hw/b=", I(h0 - t, 5), "/", I(b, 4), "=",
               F(static_cast<float>(h0 - t) / static_cast<float>(b), 7, 2), "; [V]=",
               F(Vlim / 1000.0f, 9, 1), " kN"});
    if (Vlim < V1000) {
      rp.book(R"($< V$不满足截面限制条件！\\[9pt])");
      rp.result({"剪力不满足截面限制条件！[V]=", basis::lines::limit_coefficient_text(s), "βc×Fc×b×h0=",
                 F(Vlim / 1000.0f, 9, 1), " kN"});
      brief = "剪力不满足截面限制条件！[V]=" + F(Vlim / 1000.0f, 9, 1) + " kN";
    } else {
      rp.book(R"($\geq V$满足截面限制条件！\\[9pt])");
      rp.book(R"(2、判别是否需要按计算配箍\\[9pt])");

      // 7. V0, the share without the new concrete, and the ft it must supply.
      const int dh = h0 - h01;
      const float fb = static_cast<float>(b), fh0 = static_cast<float>(h0),
                  fh01 = static_cast<float>(h01);
      const float Vs = basis::stirrup_shear_by_legs(fyv0, n, Asv1, fh0, s0);
      const std::string stirrups = F(fyv0, 4, 0) + R"(\times\frac{)" + F(nAsv1, 6, 1) + "}{" +
                                   I(s0, 3) + R"(}\times)" + I(h0, 4);
      float V0, denom;
      std::string den_text;
      if (JIZONG == 1) {
        const float acv = book_alpha_cv(rp, book_lambda(rp, a, 5, h0));
        book_formula_5321(rp);
        V0 = acv * fb * ft0 * fh01 + Vs;
        rp.book(R"($V_0=\alpha_{cv}bf_{t0}h_{01}+f_{yv0}\frac{A_{sv0}}{s_0}h_0$\\[9pt])");
        rp.book({R"(\indent$=)", F(acv, 6, 3), R"(\times)", I(b, 4), R"(\times)", basis::Fstr(ft0, 4, 2),
                 R"(\times)", I(h01, 4), "+", stirrups, "=", F(V0 / 1000.0f, 12, 2),
                 R"(kN$\\[9pt])"});
        denom = acv * 0.7f * fb * static_cast<float>(dh);
        rp.book(R"($f_t=\frac{V-V_0}{\alpha_{cv}\alpha_cb(h_0-h_{01})}$\\[9pt])");
        den_text = F(acv, 7, 3) + R"(\times0.7\times)" + I(b, 4);
      } else {
        book_formula_5321(rp);
        V0 = 0.7f * fb * ft0 * fh01 + Vs;
        rp.book(R"($V_0=0.7bf_{t0}h_{01}+f_{yv0}\frac{A_{sv0}}{s_0}h_0$\\[9pt])");
        rp.book({R"(\indent$=0.7\times)", I(b, 4), R"(\times)", basis::Fstr(ft0, 4, 2), R"(\times)",
                 I(h01, 4), "+", stirrups, "=", F(V0 / 1000.0f, 12, 2), R"(kN$\\[9pt])"});
        denom = 0.49f * fb * static_cast<float>(dh);
        rp.book(R"($f_t=\frac{V-V_0}{0.7\alpha_cb(h_0-h_{01})}$\\[9pt])");
        den_text = R"(0.7\times0.7\times)" + I(b, 4);
      }
      const std::string fraction = R"(\indent$=\frac{)" + F(V1000, 11, 0) + "-" + F(V0, 11, 0) +
                                   "}{" + den_text + R"(\times()" + I(h0, 4) + "-" + I(h01, 4) +
                                   ")}";
      // With h0 = h01 the layer has no depth and ft no value (its divisor
      // h0 - h01 is 0): the existing beam alone carries V, or no grade of a
      // layer that is not there can make up the shortfall V - V0.
      const bool no_layer = dh <= 0;
      const float excess = V1000 - V0;
      const float ft = no_layer ? 0.0f : excess / denom;
      const bool not_needed = no_layer ? !(excess > 0.0f) : ft < 0.0f;

      // 8. Outcome.
      if (no_layer) {
        rp.book({R"($h_0=h_{01}=)", I(h0, 4), R"(mm$,\ 无新增混凝土层\\[9pt])"});
        if (not_needed) {
          rp.book(R"($V\leq V_0$\\[9pt])");
          rp.result(" 不需要提高混凝土强度等级");
          rp.book(R"(不需要提高混凝土强度等级\\[9pt])");
          brief = "不需要提高混凝土强度等级";
        } else {
          rp.book(R"($V>V_0$,\ 无新增混凝土层，无强度等级可求，不满足受剪要求！\\[9pt])");
          rp.result(" h0=h01, V>V0, 无新增混凝土层，无强度等级可求，不满足受剪要求！");
          brief = "h0=h01,V>V0,无新增混凝土层,无强度等级可求,不满足受剪要求！";
        }
      } else if (not_needed) {
        rp.book({fraction, R"(<0$\\[9pt])"});
        rp.result(" 不需要提高混凝土强度等级");
        rp.book(R"(不需要提高混凝土强度等级\\[9pt])");
        brief = "不需要提高混凝土强度等级";
      } else {
        rp.book({fraction, "=", basis::Ffit(ft, 5, 3), R"(MPa$\\[9pt])"});
        const int found = basis::IFTTOCS(ft);
        // GB50367-2013 4.1.2: the new concrete one grade above the existing
        // one and not below C20 (the check, 105, accepts no lower grade); C80
        // is the last grade the tables hold.
        const int least = IC0 + 5 > 80 ? 80 : IC0 + 5 > 20 ? IC0 + 5 : 20;
        const int g = found < least ? least : found;
        if (found < least) {
          rp.result({" 求得Ft对应C", I(found, 2), ", 按GB50367-2013第4.1.2条新混凝土应比原混凝土C",
                     I(IC0, 2), "提高一级且不低于C20"});
          rp.book({"求得$f_t$对应C", I(found, 2), ",\\ 按GB50367-2013第4.1.2条新混凝土应比原混凝土C",
                   I(IC0, 2), R"(提高一级且不低于C20\\[9pt])"});
        }
        if (g <= 80) {
          rp.result({" 求得Ft=", F(ft, 6, 3), "MPa,需要混凝土强度等级为：C", I(g, 2)});
          rp.book(
              {"求得$f_t=$", F(ft, 6, 3), "MPa,需要混凝土强度等级为：C", I(g, 2), R"(\\[9pt])"});
          brief = "求得Ft=" + F(ft, 6, 3) + "MPa,需混凝土为：C" + I(g, 2);
        } else {
          // (a layer only millimetres deep asks an ft of thousands: printed
          // in the columns it needs)
          const std::string needed = basis::Ffit(ft, 6, 3);
          rp.result({" 求得Ft=", needed, "MPa,需要混凝土强度等级超过C80"});
          rp.book({"求得$f_t=$", needed, R"(MPa,需要混凝土强度等级超过C80\\[9pt])"});
          brief = "求得Ft=" + needed + "MPa,需混凝土超过C80";
        }
      }
    }
  }

  // 9. Summary, end of the book.
  finish_calculation(rp, squeeze ? squeezed(brief) : basis::lines::brief(brief));
}

}  // namespace qov::enlargement
