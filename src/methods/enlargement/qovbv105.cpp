// Type 105: shear capacity of a beam strengthened by a concrete layer in the
// tension zone with welded U-stirrups.
//   Existing beam: [V1] and Vu0 (RCBV103).
//   Section limit of the strengthened section (GB50367-2013 5.3.1 with the
//   coefficients of GB50010-2010 6.3.1 and 11.3.3):
//     [V] = s beta_c0 fc0 b h0                          (/gamma_Ra, seismic)
//   GB50367-2013 (5.3.2-1): Vcs = alpha_cv b [ft0 h01 + alpha_c ft (h0 - h01)]
//     + fyv0 Asv0 h0 / s0, alpha_c = 0.7; seismic 0.42 for the concrete and
//     both terms divided by gamma_Ra.
//   Vu = min([V], Vcs).
#include "methods/enlargement/qovbv105.h"

#include <string>

#include "basis/strength_lines.h"
#include "basis/bars.h"
#include "basis/bmvb0.h"
#include "basis/coefficients.h"
#include "basis/concrete_factors.h"
#include "basis/kernel_lines.h"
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
#include "platform/streams.h"
#include "toolkit/toolkit.h"

namespace qov::enlargement {

namespace {

using basis::lines::F;
using basis::lines::I;

}  // namespace

void QOVBV105(Report& rp, const std::string& NAME, BeamShearInput& in) {
  auto& [IB, IH0, IH01, IA, IB2, IT, IC0, ICS, IS0, ISS, IDG, JZS, JS, JIZONG, KDZ, KGB, LABC,
         LDIS, V] = in;
  const int code = 105;
  const int b = IB, h0 = IH0, h01 = IH01, t = IT, n = JZS, s0 = JS, a = LDIS;
  const int dh = h0 - h01;
  const float g0 = static_cast<float>(IC0), gs = static_cast<float>(ICS);
  // Seismic appraisal of an A- or B-class building takes the older code's
  // values for the existing concrete, in the existing beam's lines as in the
  // strengthened beam's; the new concrete is cast and specified to today's
  // code (as 103 designs it).
  const bool older = basis::older_code_concrete(KDZ, LABC);
  const float ft0 = basis::existing_ft(rp, g0, older);
  const float fc0 = basis::existing_fc(rp, g0, older);
  const float ft = basis::GETFT(rp, gs);
  const float fc = basis::GETFC(rp, gs);
  const float bc0 = basis::beta_c(IC0);
  const float fyv0 = basis::GETFYV(IS0);
  const float gra = basis::gamma_ra_shear(LABC == 1);

  // 1. Input summary.
  result_section(rp, b, h01, h0, IDG);
  rp.result({" 原有砼C", I(IC0, 2), "; 后浇砼C", I(ICS, 2), "; Fc=", basis::Fstr(fc, 5, 1), "; βc0=", F(bc0, 4, 2),
             "; 箍筋Fyv0=", F(fyv0, 6, 0), "MPa"});

  // 2. Book head and section figure.
  int year = 0, month = 0, day = 0;
  WinDate(year, month, day);
  book::TEXHEAD2(rp, year, month, day, code, book::Standards::Strengthening, NAME,
                 "增大截面法梁斜截面并采用U形箍受剪承载力复核");
  int ht = h01;  // the figure scales its copy
  book::TEXFIG13(rp, book::ShearFigure::WeldedLayer, 0, 4, b, h0, ht, b, 0, 2);

  // 3. Input and coefficient blocks.
  const ExistingBeam beam{.b = b, .h01 = h01, .t = t, .concrete = IC0, .steel = IS0,
                          .diameter = IDG, .legs = n, .spacing = s0};
  rp.book(R"(四、输入信息\\)");
  book_existing_beam(rp, beam, "b", "原箍筋强度等级");
  book_welded_layer(rp, h0);
  rp.book({R"(\>后浇混凝土强度等级：\ C)", I(ICS, 2), R"(\\)"});
  rp.book(R"(\end{tabbing})");
  book_load_block(rp, KDZ != 0, LABC, gra, KGB,
                  JIZONG == 1 ? line({R"(\>集中力为主,\ $a=)", I(a, 5), R"(mm$\\)"})
                              : R"(\>一般荷载梁\\)");
  book_coefficients(rp, {{R"(\hspace{2em}1、原箍筋抗拉强度)", "f_{yv0}", fyv0, 0},
                         {R"(\hspace{2em}2、原混凝土抗压强度)", "f_{c0}", fc0, 1},
                         {R"(\hspace{3.5em}原混凝土抗拉强度)", "f_{t0}", ft0, 2, basis::older_code_note(older)},
                         {R"(\hspace{3.5em}加固混凝土抗压强度)", "f_{c}", fc, 1},
                         {R"(\hspace{3.5em}加固混凝土抗拉强度)", "f_t", ft, 2}},
                    // GB50367-2013 5.3.2: the added concrete's strength factor;
                    // the seismic adjustment factor where the design is seismic
                    {{R"(\hspace{2em}3、新增混凝土强度利用系数)", R"(\alpha_c)", 0.7f, 2},
                     {R"(\hspace{2em}4、承载力抗震调整系数)", R"(\gamma_{Ra})", KDZ > 0 ? gra : 0.0f, 4}});
  rp.book(R"(一、原构件截面受剪承载力计算\\[9pt])");

  // 4. Existing beam (h = h01 + a_s with a_s = 40 mm, no bent-up bars).
  const int h = h01 + 40, a_s = 40, no_grade = 0, bent_d = 6, no_bars = 0, angle = 45;
  float V1 = 0.0f, Vu0 = 0.0f;
  const basis::ExistingBeamShear existing{.b = b, .h = h, .t = t, .grade = IC0,
                                          .stirrup_grade = IS0, .a_s = a_s, .n = n,
                                          .load_case = JIZONG, .kdz = KDZ, .kgb = KGB,
                                          .bent_grade = no_grade, .bent_d = bent_d,
                                          .bent_n = no_bars, .bent_angle = angle, .a = a, .s = s0,
                                          .older = older};
  // (the existing beam's lines under its own names: h01, A_sv0, s_0, f_yv0,
  // beta_c0, V_c0, V_cs0, apart from the strengthened beam's; through a
  // report of their own, which keeps the kernel's notices of an off-table
  // grade or bar: the type looks the same ones up and shows them itself)
  {
    // (its shear-span ratio lambda_0 of h01, apart from the strengthened
    // beam's lambda of h0)
    static const basis::SymbolNames kLambda{{{R"(\lambda)", R"(\lambda_0)"}}, {{"λ", "λ0"}}};
    basis::NamedReport named(rp, basis::BarNames::plain, &kLambda);
    basis::RCBV103(named, existing, IDG, gra, V1, Vu0, basis::BeamShearNames::existing);
  }
  rp.book({R"(原梁承载力$V_{u0}=)", F(Vu0 / 1000.0f, 12, 2), R"(kN$\\[9pt])"});
  rp.result({" 原梁承载力Vu0=", F(Vu0 / 1000.0f, 12, 2), "kN"});
  const float Asv1 = basis::FASGJ(rp, IDG);
  const float nAsv1 = static_cast<float>(n) * Asv1;

  // 5. Section limit of the strengthened section.
  rp.book(R"(二、加固后截面受剪承载力计算\\[9pt])");
  rp.book(R"(1、验算截面尺寸\\[9pt])");
  const float fb = static_cast<float>(b), fh0 = static_cast<float>(h0),
              fh01 = static_cast<float>(h01), fdh = static_cast<float>(dh);
  // GB50367-2013 5.3.1: the whole strengthened section b x h0 with the
  // existing concrete's fc (seismic: the coefficient of GB50010-2010 11.3.3
  // by the span-to-depth ratio, over gamma_Ra).
  float Vlim;
  const std::string whole = F(bc0, 4, 2) + "×" + basis::Fstr(fc0, 4, 1) + "×" + I(b, 4) + "×" + I(h0, 4);
  const std::string whole_tex = F(bc0, 4, 2) + R"(\times)" + basis::Fstr(fc0, 4, 1) + R"(\times)" +
                                I(b, 4) + R"(\times)" + I(h0, 4);
  if (KDZ == 0) {
    rp.result(
        {" hw/b=", I(h0 - t, 5), "/", I(b, 4), "=", F(static_cast<float>(h0 - t) / fb, 7, 2)});
    const float s = basis::FDSCALE(rp, b, h0, t, 0);
    Vlim = basis::static_shear_limit(bc0, fc0, fb, fh0, static_cast<float>(h0 - t));
    rp.book(R"(按GB50367-2013第5.3.1条，取原混凝土强度$f_{c0}$和加固后截面$bh_0$\\[9pt])");
    rp.book({"$[V]=", basis::lines::limit_coefficient_text(s), R"(\beta_{c0}f_{c0}bh_0=)", basis::lines::limit_coefficient_text(s), R"(\times)", whole_tex,
             "=", F(Vlim / 1000.0f, 12, 2), R"(kN$\\[9pt])"});
    rp.result({" [V]=", basis::lines::limit_coefficient_text(s), "βc0×Fc0×b×h0=", basis::lines::limit_coefficient_text(s), "×", whole, "=",
               F(Vlim / 1000.0f, 9, 1), " kN"});
  } else {
    const float s = basis::seismic_beam_limit_coefficient(KGB == 1);
    Vlim = basis::seismic_shear_limit(s, bc0, fc0, fb, fh0, gra);
    rp.book({KGB == 1 ? R"(跨高比$>2.5$,\ )" : R"(跨高比$\leq2.5$,\ )",
             R"(取原混凝土强度$f_{c0}$和加固后截面$bh_0$\\[9pt])"});
    rp.book({"$[V]=", basis::lines::limit_coefficient_text(s), R"(\beta_{c0}f_{c0}bh_0/\gamma_{Ra}=)", basis::lines::limit_coefficient_text(s), R"(\times)",
             whole_tex, "/", F(gra, 6, 4), "=", F(Vlim / 1000.0f, 12, 2), R"(kN$\\[9pt])"});
    rp.result({(KGB == 1 ? " 跨高比＞2.5; [V]=" : " 跨高比≤2.5; [V]="), basis::lines::limit_coefficient_text(s),
               "βc0×Fc0×b×h0/γRa=", basis::lines::limit_coefficient_text(s), "×", whole, "/", F(gra, 6, 4), "=",
               F(Vlim / 1000.0f, 12, 2), " kN"});
  }

  // 6. Shear resistance, GB50367-2013 (5.3.2-1).
  rp.book(R"(2、判别配箍是否足够\\[9pt])");
  const float Vs = basis::stirrup_shear_by_legs(fyv0, n, Asv1, fh0, s0);
  const std::string layer_tex = R"(\times[)" + basis::Fstr(ft0, 4, 2) + R"(\times)" + I(h01, 4) +
                                R"(+0.7\times)" + basis::Fstr(ft, 4, 2) + R"(\times()" + I(h0, 4) + "-" +
                                I(h01, 4) + ")]+";
  const std::string layer_txt = "×[" + basis::Fstr(ft0, 4, 2) + "×" + I(h01, 4) + "+0.7×" + basis::Fstr(ft, 4, 2) +
                                "×(" + I(h0, 4) + "-" + I(h01, 4) + ")]+";
  const std::string stirrups_tex = F(fyv0, 4, 0) + R"(\times\frac{)" + F(nAsv1, 6, 1) + "}{" +
                                   I(s0, 3) + R"(}\times)" + I(h0, 4) + R"($\\[9pt])";
  const std::string stirrups_txt = F(fyv0, 4, 0) + "×" + I(h0, 4) + "×" + F(nAsv1, 6, 1) + "/" +
                                   I(s0, 3) + "=";
  float Vcs;
  if (JIZONG == 1) {
    const float lam = book_lambda(rp, a, 7, h0);
    const float acv = book_alpha_cv(rp, lam);
    book_formula_5321(rp);
    Vcs = acv * fb * (ft0 * fh01 + 0.7f * ft * fdh) + Vs;
    rp.result(" Vsc=αcv×b[Ft0×h01+αc×Ft(h0-h01)]+Fyv0×h0×Asv0/s0");
    rp.book(R"($V_{sc}=\alpha_{cv}b[f_{t0}h_{01}+\alpha_cf_t(h_0-h_{01})]+)"
           R"(f_{yv0}\frac{A_{sv0}}{s_0}h_0$\\[9pt])");
    rp.book({R"(\indent$=)", F(acv, 6, 3), R"(\times)", I(b, 4), layer_tex, stirrups_tex});
    rp.book({R"(\indent$=)", F(Vcs / 1000.0f, 12, 2), R"(kN$\\[9pt])"});
    rp.result({" =", F(acv, 5, 3), "×", I(b, 4), layer_txt, stirrups_txt, F(Vcs / 1000.0f, 12, 2),
               " kN"});
    rp.result({" λ=", F(lam, 7, 2), "; Vc=", F(Vcs / 1000.0f, 7, 1), " kN"});
  } else if (KDZ == 0) {
    book_formula_5321(rp);
    Vcs = 0.7f * fb * (ft0 * fh01 + 0.7f * ft * fdh) + Vs;
    rp.result(" Vsc=0.7b[Ft0×h01+αc×Ft(h0-h01)]+Fyv0×h0×Asv0/s0");
    rp.book(R"($V_{sc}=0.7b[f_{t0}h_{01}+\alpha_cf_t(h_0-h_{01})]+)"
           R"(f_{yv0}\frac{A_{sv0}}{s_0}h_0$\\[9pt])");
    rp.book({R"(\indent$=0.7\times)", I(b, 4), layer_tex, stirrups_tex});
    rp.book({R"(\indent$=)", F(Vcs / 1000.0f, 12, 2), R"(kN$\\[9pt])"});
    rp.result({" =0.7×", I(b, 4), layer_txt, stirrups_txt, F(Vcs / 1000.0f, 12, 2), " kN"});
    rp.result({" Vcs=", F(Vcs / 1000.0f, 12, 2), "kN"});
  } else {
    // Seismic: 0.6 alpha_cv = 0.42 (GB50010-2010 11.3.4), divided by gamma_Ra.
    rp.result(" Vcs=0.42b[Ft0×h01+0.7Ft×(h0-h01)]/γRa+Fyv0×Asv0×h0/(s0×γRa)");
    rp.book(R"($V_c=\frac{0.42}{\gamma_{Ra}}b[f_{t0}h_{01}+)"
           R"(0.7f_t(h_0-h_{01})]+\frac{f_{yv0}}{\gamma_{Ra}}\frac{A_{sv0}}{s_0}h_0$\\[9pt])");
    Vcs = (0.42f * fb * (ft0 * fh01 + 0.7f * ft * fdh) + Vs) / gra;
    rp.book({R"(\indent$=\frac{0.42}{)", F(gra, 6, 4), R"(}\times)", I(b, 4), layer_tex,
             R"(\frac{)", F(fyv0, 4, 0), "}{", F(gra, 6, 4), R"(}\times\frac{)", F(nAsv1, 7, 1),
             "}{", I(s0, 4), R"(}\times)", I(h0, 4), R"($\\[9pt])"});
    rp.book({R"(\indent$=)", F(Vcs / 1000.0f, 12, 2), R"(kN$\\[9pt])"});
    rp.result({" Vcs=", F(Vcs / 1000.0f, 12, 2), "kN"});
  }

  // 7. Capacity: the smaller of the section limit and the resistance.
  const float Vu = Vlim <= Vcs ? Vlim : Vcs;
  const std::string vu = F(Vu / 1000.0f, 12, 2);
  rp.book({R"(取与剪压比限值二者较小值$V_u=)", vu, R"(kN$\\[9pt])"});
  rp.result({" 取Vcs与剪压比限值二者较小值Vu=", vu, "kN"});

  // 8. Summary, end of the book.
  finish_calculation(rp, squeezed("取Vcs与剪压比限值二者较小值Vu=" + vu + "kN"));
}

}  // namespace qov::enlargement
