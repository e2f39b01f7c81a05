#include "methods/frp/qovc509.h"

#include <algorithm>
#include <cmath>

#include "basis/concrete_factors.h"
#include "basis/eccentric_branch_lines.h"
#include "basis/eccentric_branches.h"
#include "basis/fibre_wire_rope.h"
#include "basis/kernel_lines.h"
#include "basis/materials.h"
#include "basis/output_limits.h"
#include "basis/perpendicular_axial.h"
#include "basis/seismic.h"
#include "basis/seismic_section.h"
#include "book/swritex.h"
#include "book/texfigcg.h"
#include "methods/frp/finish_book.h"
#include "methods/frp/isdefl2.h"
#include "platform/line.h"
#include "platform/text.h"
#include "toolkit/toolkit.h"

namespace qov::frp {

using namespace qov::basis;

namespace {

float fl(int v) { return static_cast<float>(v); }

}  // namespace

void QOVC509(Report& rp, const std::string& NAME, EccentricFrpInput& in) {
  const int a = in.IA, b = in.IB, h = in.IH, fcu = in.IC0, h0 = h - a;
  const float As0 = in.AS0, r = in.ASB, Af = in.E0;
  const bool seismic = in.KDZ == 1;
  const float grade = fl(fcu);

  int year = 0, month = 0, day = 0;
  WinDate(year, month, day);
  // A- and B-class buildings under seismic design: the older code's fcm, as
  // the design (510) takes it.
  const bool older = basis::older_code_concrete(in.KDZ, in.LABC);
  const float fc = older ? GETFCMA(rp, grade) : GETFC(rp, grade);
  // (named f_c in the book, said f_c = f_{cm} in A and B; in the result file
  // fc, Fcm where it is the older code's)
  const char* fc_text = older ? "Fcm" : "fc";
  const float a1 = alpha_1(fcu);
  const float xib = CKMAX(grade, in.IS0);
  book::TEXHEAD2(rp, year, month, day, 511, book::Standards::Strengthening, NAME,
                 gb_pad("粘纤维复合材法加固大偏压柱正截面承载力设计（已知e0求Nu）", 70));
  book::TEXFIGCG(rp, book::ColumnFigure::TensionPlate, 4, b, h);

  // Input.
  // (each face's bars under the name the moments about N substitute,
  // A_{s0} and A'_{s0}; the check across the bending plane names the bars
  // of both faces apart, A_{s0,tot})
  eccentric_frp_member(rp, in, "纵筋强度等级");
  const float ff = eccentric_frp_sheet(rp, in, line({R"(\>纤维复合材截面积$A_f=)", F(Af, 9, 2), R"(mm^2$\\)"}));
  eccentric_frp_loads(rp, in);
  rp.book({seismic ? R"(\>偏心距$e_{0E}=)" : R"(\>偏心距$e_0=)", F(in.ZL, 9, 2), R"(mm$\\)"});
  rp.book({R"(\>杆两端弯矩比$M_n/M_m=)", F(r, 9, 3), R"($\\)"});
  rp.book(R"(\end{tabbing})");
  // No axial force is given: under seismic design the force is the capacity
  // found below, and gamma_RE goes by its axial ratio (found with it).
  if (seismic) {
    write_seismic_class_ratio_below(rp, in.LABC);
  } else {
    float gra = 1.0f;
    DEFGRA(rp, in.KDZ, in.LABC, fl(b), fl(h), fc, 0.0f, gra);
  }
  const float area = fl(b) * fl(h);
  const float fy = GETFY(in.IS0);
  // f'_{y0} of the existing bars in compression (GB50010-2010 4.2.3: 400 for
  // grade 500), apart from f_{y0} of the bars in tension where it differs
  const float fyc = basis::GETFYC(in.IS0);
  const bool apart = fyc != fy;
  eccentric_frp_coefficients(rp, in, fy, fc, false, older, fyc);
  rp.result({" 既有纵向钢筋面积As0=A’s0=", F(As0, 8, 1), "mm^2, 偏心距e0=", F(in.ZL, 9, 2), "mm, Af=", F(Af, 9, 2),
             "mm^2"});
  rp.book(R"(\indent\heiti【解】\songti\\[9pt])");

  // GB50010-2010 6.2.3's axial-load ratio at the capacity sought: tested at
  // the capacity found with the own deflection left out, `axial.N`, on the
  // existing section b h at the axial strength (in A and B the older code's
  // fca); `plane` receives the capacity in the bending plane before the
  // check across it. The steps are written to `w`.
  auto run = [&](Report& w, const AxialRatioAtCapacity& axial, float& plane) -> std::string {
    // gamma_Ra N <= Nu at the entered e0 (GB50011-2010 5.4.2): e0 stays, the
    // static Nu below, divided by gamma_Ra at the end.
    if (seismic) basis::write_seismic_eccentricity(w, in.ZL);
    if (older) w.book({R"(抗震A类或B类建筑,\ 以下取$f_c=f_{cm}=)", basis::Fstr(fc, 4, 1), R"(N/mm^2$\\[9pt])"});
    const float e0 = in.ZL;
    const std::string beyond = second_order_beyond({.h = fl(h), .h0 = fl(h0), .i = 0.289f * fl(h)},
                                                   {.N = 0.0f, .e0 = e0, .lc = fl(in.LH0)});
    if (!beyond.empty()) {
      basis::lines::stop_lines(w, beyond);
      return beyond;
    }
    w.result({" Ac=", F(fl(b) * fl(h), 9, 0), "mm^2; e0=", F(e0, 10, 2), " mm"});
    // (the capacity without the own deflection, at which 6.2.3 tests the
    // axial-load ratio, found by these steps with eta_ns = 1: stated under
    // its own name N_{u1}, N_u being the capacity found below)
    if (axial.N > 0.0f && r <= 0.9f) {
      w.book({R"(不计自身挠曲二阶效应的承载力$)", axial.names.force, "=", F(axial.N, 12, 0), R"(N$\\[9pt])"});
      w.result({" 不计自身挠曲二阶效应的承载力", axial.names.force_text, "=", F(axial.N, 12, 0), "N"});
    }
    float Cm = 1.0f, ei = 0, eta = 1.0f;
    // (in A and B the ratio's strength stated first, once a book: the
    // seismic factor's ratio below takes the same f_ca)
    bool fca_stated = false;
    if (axial.N > 0.0f && r <= 0.9f) {
      axial_ratio_strength(w, older, axial.fc, fc, "f_c", fc_text);
      fca_stated = true;
    }
    MemoryReport stated_above;
    Report& ratio_lines = fca_stated ? static_cast<Report&>(stated_above) : w;
    OwnDeflectionTest test;
    ISDEFL2(w, a, h, in.LH0, 2, e0, r, Cm, ei, eta, axial, &test);
    // Where the ratio alone asked for the own deflection, a capacity above
    // 0.9 fc b h without it and below it with it is held at that force
    // (basis::capacity_by_axial_ratio).
    const bool by_ratio = test.axial_over && !test.moments_over && !(test.slenderness > test.limit);
    const double limit = axial_ratio_limit_force(axial.fc, static_cast<double>(fl(b)) * fl(h));
    auto held = [&](float Nu0) -> float {
      plane = Nu0;
      if (!by_ratio || capacity_by_axial_ratio(axial.N, Nu0, limit) != RatioCapacity::Held) return Nu0;
      write_capacity_held_at_axial_ratio(w, axial.names, axial.N, Nu0, limit);
      return static_cast<float>(limit);
    };
    const float e = ei + 0.5f * fl(h) - fl(a);
    // (e_i as the second-order steps found it, stated before e substitutes it)
    w.result({" ei=", F(ei, 9, 1), "mm"});
    w.result({" 偏心距 e=ei+h/2-a=", F(ei, 9, 1), "+", I(h, 4), "/2-", I(a, 4), "=", F(e, 9, 1), "mm"});
    w.book({R"(偏心距$e=e_i+h/2-a_s=)", F(ei, 9, 1), "+", I(h, 4), "/2-", I(a, 4), "=", F(e, 9, 1),
             R"(mm$\\[9pt])"});

    // GB50367-2013 (10.6.2-1) and (10.6.2-2): moments about the axial force.
    w.book(R"(代入GB50367-2013式(10.6.2-1),\ 式(10.6.2-2)并联立求解得$x$的二次方程，其系数如下：\\[9pt])");
    const float A = a1 * fc * fl(b) / 2.0f;
    w.book({R"($A=\alpha_1f_cb/2=)", F(a1, 4, 2), R"(\times)", basis::Fstr(fc, 4, 1), R"(\times)", I(b, 4), "/2=", F(A, 9, 1),
             R"($\\[9pt])"});
    const float B = a1 * fc * fl(b) * (e - fl(h0));
    w.book({R"($B=\alpha_1f_cb(e-h_0)=)", F(a1, 4, 2), R"(\times)", basis::Fstr(fc, 4, 1), R"(\times)", I(b, 4), R"(\times()",
             // (e to the places B, a difference of its size, needs)
             basis::Fline(e, 7, 1, a1 * fc * fl(b), B, 1), "-", I(h0, 4), ")=", Ffit(B, 12, 1), R"($\\[9pt])"});
    const float sheet = ff * Af;
    // (moments about N: the bars in compression at f'_{y0}, those in tension
    // at f_{y0}; (f_{y0} - f'_{y0}) A_{s0} e is nought where they are one)
    const float C = -(sheet * (e + fl(a)) + fyc * As0 * fl(h0 - a) + (fy - fyc) * As0 * e);
    if (apart) {
      w.book(R"($C=-[f_fA_f(e+a)+f^,_{y0}A^,_{s0}(h_0-a^,)+(f_{y0}-f^,_{y0})A_{s0}e]$\\[9pt])");
      w.book({"$=-[", F(ff, 9, 0), R"(\times)", F(Af, 8, 1), R"(\times()", F(e, 9, 1), "+", I(a, 3), ")+", F(fyc, 7, 0),
              R"(\times)", F(As0, 8, 1), R"(\times()", I(h0, 4), "-", I(a, 3), ")+(", F(fy, 4, 0), "-", F(fyc, 4, 0),
              R"()\times)", F(As0, 8, 1), R"(\times)", F(e, 9, 1), "]=", F(C, 15, 0), R"($\\[9pt])"});
    } else {
      w.book(R"($C=-[f_fA_f(e+a)+f^,_{y0}A^,_{s0}(h_0-a^,)]$\\[9pt])");
      w.book({"$=-[", F(ff, 9, 0), R"(\times)", F(Af, 8, 1),
               R"(\times()", F(e, 9, 1), "+", I(a, 3), ")+", F(fy, 7, 0), R"(\times)", F(As0, 8, 1), R"(\times()", I(h0, 4),
               "-", I(a, 3), ")]=", F(C, 15, 0), R"($\\[9pt])"});
    }
    // (the coefficients divided by A under names of their own, B_1 and C_1:
    // B and C keep the values stated above)
    const float Bn = B / A, Cn = C / A;
    w.book({R"($A$规一化后得,\ $B_1=B/A=)", F(Bn, 9, 1), R"(,\ C_1=C/A=)", F(Cn, 14, 1), R"($\\[9pt])"});
    // C_1 < 0 for positive inputs: the radicand is positive.
    const float x = (-Bn + std::sqrt(Bn * Bn - 4.0f * Cn)) / 2.0f;
    w.book({R"($x=[-B_1+\sqrt{B^2_1-4\times C_1}]/2=)", F(x, 7, 1), R"(mm$\\[9pt])"});
    w.result({" x=[-B1+√(B1^2-4C1)]/2=", F(x, 7, 1), "mm"});

    w.book(R"(判断大、小偏压\\[9pt])");
    const float xb = xib * fl(h0);
    if (x > xb) {
      w.book({R"($x>\xi_bh_0=)", basis::Fline(xib, 5, 3, static_cast<float>(h0), xb, 1), R"(\times)", I(h0, 4), "mm=", F(xb, 6, 1), R"(mm$\\[9pt])"});
      w.book(R"(小偏压柱不能用此法加固！\\[9pt])");
      w.result({" x=", F(x, 7, 1), ">ξbH0=", F(xb, 7, 1), "mm,小偏心受压不能用此法加固！"});
      return line({"x=", F(x, 7, 1), ">ξbH0=", F(xb, 7, 1), "mm,小偏压不能用此法加固！"});
    }
    w.book({R"($x\le \xi_bh_0=)", basis::Fline(xib, 5, 3, static_cast<float>(h0), xb, 0), R"(\times)", I(h0, 4), "=", F(xb, 9, 0), R"($,\ 确认是属于大偏压\\[9pt])"});
    w.result({" x=", F(x, 7, 1), " mm≤ξb×h0=", basis::Fline(xib, 5, 3, static_cast<float>(h0), xb, 1), "×", I(h0, 4), "=", F(xb, 9, 1)});
    // GB50010-2010 6.2.17: the column checked as an axial member across the
    // bending plane as well; the sheet on the tension face adds nothing in
    // compression, so the existing column's capacity there caps the one
    // found in the bending plane (the smaller governs, as 112 takes it).
    // (an axial check: in A and B the older code's axial fca, f_{ca},
    // stated there, not the fcm of the bending plane; else f_c as its
    // formulas and its result lines, fc, name it)
    const basis::ExistingConcrete concrete =
        older ? basis::older_axial(GETFCA(w, grade)) : basis::ExistingConcrete{fc, "f_c", "fc"};
    auto capped = [&](float Nu) -> float {
      const float across =
          static_cast<float>(basis::existing_capacity_across(w, b, h, in.LH0, fcu, fy, 2.0 * As0, concrete));
      return static_cast<float>(basis::across_capped(w, across, Nu));
    };
    if (x < 2.0f * fl(a)) {
      // GB50010-2010 6.2.17 (6.2.14) as GB50367-2013 10.6.2 follows it: the
      // compression bars do not yield, moments about them,
      // Nu e' = fy As (h0 - a') + ff Af (h - a'), e' = ei - h/2 + a'.
      const double ep = eccentricity_about_compression_bars(ei, h, a);
      lines::below_twice_cover_lines(w, x, 2 * a, ei, h, a, ep);
      const double moment = static_cast<double>(fy) * As0 * (h0 - a) + static_cast<double>(sheet) * (h - a);
      const float Nu0 = static_cast<float>(capacity_about_compression_bars(moment, ep));
      w.book(R"($N_u=\frac{f_{y0}A_{s0}(h_0-a^,)+f_fA_f(h-a^,)}{e^,})");
      w.book({R"(=\frac{)", F(fy, 4, 0), R"(\times)", F(As0, 8, 1), R"(\times()", I(h0, 4), "-", I(a, 3), ")+",
               F(ff, 9, 0), R"(\times)", F(Af, 8, 1), R"(\times()", I(h, 4), "-", I(a, 3), ")}{",
               Ffit(ep, 7, 1), "}=", F(Nu0, 15, 1), R"(N$\\[9pt])"});
      w.result({" Nu=[Fy0×As0×(h0-a\")+Ff×Af×(h-a\")]/e\"=", F(Nu0, 9, 0), "N"});
      const float Nu = capped(held(Nu0));
      if (seismic) {
        const RatioStrength axial = axial_ratio_strength(ratio_lines, older, concrete.fc, fc, "f_c", fc_text);
        const CapacityRatioFactor f = seismic_factor_at_capacity(in.LABC, Nu / 1000.0f, axial.fc, area);
        return line({"x<2a\"=", I(2 * a, 3), "mm,大偏压, ",
                     write_seismic_capacity_by_ratio(w, f, Nu / 1000.0f, axial.fc, area, axial.tex, axial.text)});
      }
      return line({"x<2a\"=", I(2 * a, 3), "mm,大偏压, Nu=", F(Nu / 1000.0f, 7, 1), "kN"});
    }
    w.book(R"(据GB50367-2013式(10.6.2-1),\ 柱轴向承载力$N_u$\\[9pt])");
    const float Nu0 = apart ? a1 * fc * fl(b) * x + (fyc - fy) * As0 - sheet : a1 * fc * fl(b) * x - sheet;
    // Sections of metres: a capacity beyond what its records print.
    if (!prints(Nu0, 9, 0) || !prints(Nu0 / 1000.0f, 7, 1)) {
      const std::string reason = beyond_output("柱轴向承载力Nu/kN", Nu0 / 1000.0f);
      basis::lines::stop_lines(w, reason);
      return reason;
    }
    // (the bars' f'_{y0} A'_{s0} - f_{y0} A_{s0}, written where it is not nought)
    w.book({apart ? R"($N_u=\alpha_1f_c b x+f^,_{y0}A^,_{s0}-f_{y0}A_{s0}-f_fA_f=)" : R"($N_u=\alpha_1f_c b x-f_fA_f=)",
            F(a1, 4, 2), R"(\times)", basis::Fstr(fc, 4, 1), R"(\times)", I(b, 4), R"(\times)", F(x, 8, 1),
            apart ? line({"+", F(fyc, 4, 0), R"(\times)", F(As0, 8, 1), "-", F(fy, 4, 0), R"(\times)", F(As0, 8, 1)})
                  : std::string(),
            "-", F(ff, 9, 0), R"(\times)", F(Af, 8, 1), "=", F(Nu0, 15, 1), R"(N$\\[9pt])"});
    w.result({apart ? (older ? " Nu=α1×Fcm×b×x+F\"y0×A\"s0-Fy0×As0-Ff×Af=" : " Nu=α1×fc×b×x+F\"y0×A\"s0-Fy0×As0-Ff×Af=")
                    : (older ? " Nu=α1×Fcm×b×x-Ff×Af=" : " Nu=α1×fc×b×x-Ff×Af="),
              F(a1, 4, 2), "×", basis::Fstr(fc, 4, 1), "×", I(b, 4), "×", F(x, 8, 1),
              apart ? line({"+", F(fyc, 4, 0), "×", F(As0, 8, 1), "-", F(fy, 4, 0), "×", F(As0, 8, 1)}) : std::string(),
              "-", F(ff, 6, 0), "×", F(Af, 8, 1), "=", F(Nu0, 9, 0), "N"});
    const float Nu = capped(held(Nu0));
    if (seismic) {
      // (the ratio at the capacity, an axial quantity, at the older code's
      // axial fca in A and B, stated; else at f_c)
      const RatioStrength axial = axial_ratio_strength(ratio_lines, older, concrete.fc, fc, "f_c", fc_text);
      const CapacityRatioFactor f = seismic_factor_at_capacity(in.LABC, Nu / 1000.0f, axial.fc, area);
      return line({"x=", F(x, 7, 1), "mm,大偏压, ",
                   write_seismic_capacity_by_ratio(w, f, Nu / 1000.0f, axial.fc, area, axial.tex, axial.text)});
    }
    return line({"x=", F(x, 7, 1), "mm,大偏压, Nu=", F(Nu / 1000.0f, 7, 1), "kN"});
  };
  const float fc_ratio = older ? GETFCA(rp, grade) : fc;
  const AxialRatioNames names{.force = "N_{u1}", .strength = older ? "f_{ca}" : "f_c", .area = "bh", .force_text = "Nu1",
                              .strength_text = older ? "Fca" : fc_text, .area_text = "b×h"};
  float without = 0.0f, plane = 0.0f;
  {
    MemoryReport quiet;
    run(quiet, {.fc = fc_ratio, .b = fl(b), .names = names, .counts = 0}, without);
  }
  finish_book(rp, run(rp, {.N = without, .fc = fc_ratio, .b = fl(b), .names = names}, plane), 1);
}

}  // namespace qov::frp
