#include "methods/frp/qovc508.h"
#include "methods/frp/finish_book.h"

#include <algorithm>
#include <cmath>

#include "basis/concrete_factors.h"
#include "basis/eccentric_branches.h"
#include "basis/face_layer.h"
#include "basis/fibre_wire_rope.h"
#include "basis/kernel_lines.h"
#include "basis/materials.h"
#include "basis/output_limits.h"
#include "basis/perpendicular_axial.h"
#include "basis/rcenm.h"
#include "basis/second_order.h"
#include "basis/seismic.h"
#include "basis/seismic_section.h"
#include "book/swritex.h"
#include "book/texfigcg.h"
#include "platform/line.h"
#include "platform/text.h"
#include "toolkit/toolkit.h"

namespace qov::frp {

using namespace qov::basis;

namespace {

float fl(int v) { return static_cast<float>(v); }

}  // namespace

void QOVC508(Report& rp, const std::string& NAME, const EccentricFrpInput& in) {
  const int a = in.IA, b = in.IB, h = in.IH, fcu = in.IC0, lc = in.LH0, h0 = h - a;
  const float As0 = in.AS0;
  float Mn = in.ASB, Mm = in.E0, N = in.ZL;  // kN, kN*m; under seismic design times gamma_Ra
  const bool seismic = in.KDZ == 1;
  const float grade = fl(fcu);

  // Frame: date, materials, book head and figure.
  int year = 0, month = 0, day = 0;
  WinDate(year, month, day);
  float fc = GETFC(rp, grade);
  const bool older = basis::older_code_concrete(in.KDZ, in.LABC);
  if (older) fc = GETFCMA(rp, grade);  // older-code fcm for A and B classes
  // (across the bending plane, an axial check, the older code's axial fca,
  // f_{ca}, stated there; today's fc0 in class C)
  const basis::ExistingConcrete concrete = basis::existing_concrete(older, older ? GETFCA(rp, grade) : 0.0f);
  const float a1 = alpha_1(fcu);
  const float xib = CKMAX(grade, in.IS0);
  book::TEXHEAD2(rp, year, month, day, 510, book::Standards::Strengthening, NAME,
                 gb_pad("粘纤维复合材法加固大偏压柱正截面承载力设计", 70));
  book::TEXFIGCG(rp, book::ColumnFigure::TensionPlate, 4, b, h);

  // Input.
  eccentric_frp_member(rp, in, "钢筋强度等级");
  const float ff = eccentric_frp_sheet(rp, in);
  eccentric_frp_loads(rp, in);
  rp.book({R"(\>轴向压力$N=)", F(N, 9, 2), R"(kN$\\)"});
  rp.book({R"(\>弯矩设计值$ M_m=)", F(Mm, 12, 2), R"(kN\bullet m$\\)"});
  rp.book({R"(\>弯矩设计值$ M_n=)", F(Mn, 12, 2), R"(kN\bullet m$\\)"});
  rp.book(R"(\end{tabbing})");
  float gra = 1.0f;
  // (the ratio, an axial quantity, at the older code's axial fca in A and
  // B, else at the existing concrete's f_{c0}: each stated before the
  // ratio of the seismic factor, over the section b h)
  const RatioStrength axial = axial_ratio_strength(rp, older, concrete.fc, fc, "f_{c0}", "Fc0");
  // (and in the result file, whose ratio lines substitute it as Fca)
  if (older) rp.result({" 轴压比取原规范轴心抗压强度Fca=", basis::Fstr(axial.fc, 4, 1), "N/mm^2"});
  if (seismic && !older)
    rp.book({R"(轴压比取原混凝土轴心抗压强度$f_{c0}=)", basis::Fstr(fc, 4, 1), R"(N/mm^2$\\[9pt])"});
  DEFGRA(rp, in.KDZ, in.LABC, fl(b), fl(h), axial.fc, N, gra, axial.tex, "bh");
  const float fy = GETFY(in.IS0);
  // f'_{y0} of the existing bars in compression (GB50010-2010 4.2.3: 400 for
  // grade 500), apart from f_{y0} of the bars in tension where it differs
  const float fyc = basis::GETFYC(in.IS0);
  const bool apart = fyc != fy;
  // (its formulas name the existing concrete f_{c0}; the older code's fcm,
  // said "以下取$f_c=f_{cm}$" below, f_c)
  eccentric_frp_coefficients(rp, in, fy, fc, !older, older, fyc);
  rp.result({" 既有纵向钢筋面积As0=A’s0=", F(As0, 8, 1), "mm^2, 轴向压力N=", F(N, 9, 2), "kN, Mm=", F(Mm, 9, 2),
             "kN·m, Mn=", F(Mn, 9, 2), "kN·m"});
  rp.book(R"(\indent\heiti【解】\songti\\[9pt])");
  if (seismic) {
    // gamma_Ra S <= R (GB50011-2010 5.4.2): N and the moments times gamma_Ra
    // together; the existing column and the sheet are then designed by the
    // static formulas.
    const basis::SectionActions s = basis::apply_seismic_section_rule(rp, gra, {N, Mm, Mn});
    N = s.N, Mm = s.Mm, Mn = s.Mn;
  }

  auto run = [&]() -> std::string {
    // The existing column.
    // An eccentricity or slenderness beyond the method (and its records).
    const std::string beyond =
        second_order_beyond(basis::rectangle_section(h - h0, b, h),
                            {.N = 1000.0f * N, .e0 = 1000.0f * Mm / N, .fc = fc, .lc = fl(lc)});
    if (!beyond.empty()) {
      basis::lines::stop_lines(rp, beyond);
      return beyond;
    }
    rp.book(R"(一、计算原柱压弯承载力\\[9pt])");
    const float r = Mn / Mm;
    rp.book({R"($\frac{M_n}{M_m}=\frac{)", basis::Fline(Mn, 9, 2, 1.0f / Mm, r, 3), "}{", basis::Fline(Mm, 9, 2, r / Mm, r, 3), "}=", F(r, 9, 3), R"($\\[9pt])"});
    float e0 = 1000.0f * Mm / N, Mu0 = 0;
    int flag = 0;
    // (the existing column's capacity at N under names of its own: its e_0,
    // e_i, e, x, moment M and zeta_c, apart from the action's e_0 and M and
    // the strengthened column's e_i, e, x and zeta_c below; the action
    // gamma_Ra M of its seismic line keeps its name)
    static const SymbolNames kExisting{
        {{"e_0", "e_{0u}"}, {"e_i", "e_{iu}"}, {"e^,", "e^,_u"}, {"e", "e_u"}, {"x", "x_u"},
         {"\\gamma_{Ra}M", "\\gamma_{Ra}M"}, {"M", "M_u"}, {"\\zeta_c", "\\zeta_{cu}"}},
        {{"e0", "e0u"}, {"ei", "eiu"}, {"e", "eu"}, {"x", "xu"}, {"0.5x", "0.5xu"}, {"M", "Mu"}, {"ζc", "ζcu"}}};
    // (the existing concrete under the result file's name for it, Fc0, as the
    // coefficients state it; the older code's Fcm in A and B)
    RCENM(rp, a, b, h, fcu, in.IS0, in.KDZ, As0, As0, e0, N, in.LABC, lc, r, flag, Mu0,
          older ? BarNames::existing0 : BarNames::existing0_fc0, kExisting, gra);
    const float Mu = Mu0 / 1.0e6f;
    // (the summaries' numbers in the result file's columns; the one squeeze
    // at the end closes the gap after the first "=" only)
    // "不必加固" only where the existing column carries N across the bending
    // plane as well (GB50010-2010 6.2.17); a sheet on the tension face adds
    // nothing there, so where it does not this method cannot help.
    if (Mu >= Mm &&
        !basis::existing_carries_across(
            rp, basis::seismic_load(basis::existing_across_column(b, h, lc, fcu, fy, concrete), seismic), 2.0 * As0,
            1000.0f * N)) {
      basis::write_in_plane_only(rp, Mu, Mm, {.verdict = "不能用此法加固！"});
      return line({"Mu0=", F(Mu, 12, 2), "kN·m≥M=", F(Mm, 12, 2), "kN·m, Nu⊥<N, 不能用此法加固！"});
    }
    if (Mu >= Mm) {
      rp.book({R"(原柱压弯承载力$M_{u0}=)", F(Mu, 12, 2), R"(kN\bullet m\geq M=)", F(Mm, 12, 2),
               R"(kN\bullet m,$不必加固！\\)"});
      rp.result({" 原柱压弯承载力Mu0=", F(Mu, 12, 2), "kN·m≥M=", F(Mm, 12, 2), "kN·m,不必加固！"});
      return line({"Mu0=", F(Mu, 12, 2), "kN·m≥M=", F(Mm, 12, 2), "kN·m,不必加固！"});
    }

    // The existing column falls short in the plane: said with the comparison,
    // as the line of enough does.
    basis::write_in_plane_short(rp, Mu, Mm);

    // Strengthening: the balanced force and the initial eccentricity.
    rp.book(R"(二、柱压弯承载力加固设计\\[9pt])");
    const float Nn = 1000.0f * N;
    // (GB50010-2010 6.2.17-1 at x = xi_b h0: f'_{y0} A'_{s0} - f_{y0} A_{s0}
    // is nought for the symmetric bars where f'_{y0} = f_{y0})
    const float Nb = apart ? a1 * fc * xib * fl(b) * fl(h0) + (fyc - fy) * As0 : a1 * fc * xib * fl(b) * fl(h0);
    if (!prints(Nb / 1000.0f, 7, 2)) {
      const std::string reason = beyond_output("界限承载力Nb/kN", Nb / 1000.0f);
      basis::lines::stop_lines(rp, reason);
      return reason;
    }
    if (!seismic) {
      e0 = 1000.0f * Mm / N;
      rp.book({R"(非抗震设计,\ $e_0=\frac{M}{N}=\frac{)", basis::Fline(Mm, 12, 2, 1.0e6f / Nn, e0, 1), R"(\times10^6}{)", basis::Fline(Nn, 9, 0, e0 / Nn, e0, 1), "}=",
               F(e0, 6, 1), R"(mm$\\[9pt])"});
    } else {
      e0 = 1000.0f * Mm / N;
      // Mm and N are the entered actions times gamma_Ra: the line prints the
      // factor and the entered actions.
      rp.book({R"(抗震设计,\ $e_0=\frac{\gamma_{Ra}M}{\gamma_{Ra}N}=\frac{)", Fw(gra, 6, 4), R"(\times)", F(in.E0, 12, 2),
               R"(\times10^6}{)", Fw(gra, 6, 4), R"(\times)", F(1000.0f * in.ZL, 9, 0), "}=", F(e0, 6, 1),
               R"(mm$\\[9pt])"});
      if (older)
        rp.book({R"(抗震A类或B类建筑,\ 以下取$f_c=f_{cm}=)", basis::Fstr(fc, 4, 1), R"(N/mm^2$\\[9pt])"});
    }
    rp.result({" Ac=", F(fl(b) * fl(h), 9, 0), " mm^2; N=", F(N, 10, 2), " kN; e0=", F(e0, 6, 1), "mm"});

    // Second-order effect, asymmetric strengthening (GB50367-2013 5.4.3).
    float Cm = 1.0f, ei = 0, eta = 1.0f;
    // (zeta_c's strength f_c, said f_{cm} above, in the result file Fcm as
    // its other lines name it)
    SecondOrderMethod how{"N", true};
    if (older) how.strength_text = "Fcm";
    // (zeta_c's strength and section under the names this book states:
    // f_{c0}, or f_c said f_{cm} above in A and B; A_{c0} of the
    // coefficients)
    how.strength = older ? "f_c" : "f_{c0}";
    how.area = "A_{c0}";
    // (the axial-load ratio of GB50010-2010 6.2.3 at the strength stated for
    // the axial ratio: f_{ca} in an A- or B-class appraisal)
    how.axial_fc = axial.fc, how.axial_strength = axial.tex, how.axial_strength_text = axial.text;
    // (and of the entered N: gamma_Ra N over gamma_Ra fc A in seismic design)
    how.load_factor = gra;
    // (the existing column's pass above worked C_m and its own deflection at
    // its capacity; the design works them again at the action: a pass of
    // its own)
    rp.book(R"(按作用弯矩重新计算构件自身挠曲二阶效应\\[9pt])");
    rp.result(" 按作用弯矩重新计算构件自身挠曲二阶效应");
    if (std::string stop = ISDEFL(rp, how, a, b, h, lc, 2, fc, e0, r, N, Cm, ei, eta);
        !stop.empty())
      return stop;
    const float e = ei + 0.5f * fl(h) - fl(a);
    // (e_i as the second-order steps found it, stated before e substitutes it)
    rp.result({" ei=", F(ei, 9, 1), "mm"});
    rp.result({" 偏心距 e=ei+h/2-a=", F(ei, 9, 1), "+", I(h, 4), "/2-", I(a, 4), "=", F(e, 9, 1), "mm"});
    rp.book({R"(偏心距$e=e_i+h/2-a_s=)", F(ei, 9, 1), "+", I(h, 4), "/2-", I(a, 4), "=", F(e, 9, 1),
             R"(mm$\\[9pt])"});
    rp.book(R"(判断大、小偏压\\[9pt])");
    // (the bars' terms of N_b, written where f'_{y0} differs from f_{y0})
    const std::string nb_bars_tex = apart ? R"(+f^,_{y0}A_{s0}-f_{y0}A_{s0})" : "";
    const std::string nb_bars_tex_values =
        apart ? line({"+", F(fyc, 4, 0), R"(\times)", F(As0, 7, 1), "-", F(fy, 4, 0), R"(\times)", F(As0, 7, 1)})
              : std::string();
    const std::string nb_bars_text = apart ? "+F\"y0×As0-Fy0×As0" : "";
    const std::string nb_bars_values =
        apart ? line({"+", F(fyc, 4, 0), "×", F(As0, 7, 1), "-", F(fy, 4, 0), "×", F(As0, 7, 1)}) : std::string();
    if (Nn > Nb) {
      rp.result({older ? " Nb=α1×Fcm×ξb×b×h0" : " Nb=α1×Fc0×ξb×b×h0", nb_bars_text, "=",
                 F(a1, 4, 2), "×", basis::Fstr(fc, 5, 2), "×", F(xib, 5, 3), "×", I(b, 4), "×", I(h0, 5),
                 nb_bars_values, "=", F(Nb, 9, 0), "<N,属于小偏压"});
      rp.book({older ? R"($N_b=\alpha_1f_c\xi_bbh_0)" : R"($N_b=\alpha_1f_{c0}\xi_bbh_0)", nb_bars_tex, "=",
               F(a1, 4, 2), R"(\times)", basis::Fstr(fc, 5, 2), R"(\times)", F(xib, 5, 3),
               R"(\times)", I(b, 4), R"(\times)", I(h0, 5), nb_bars_tex_values, "=", F(Nb, 9, 0),
               R"(<N$,\ 属于小偏压\\[9pt])"});
      rp.book(R"(小偏压柱不能用此法加固！\\[9pt])");
      rp.result({" N>Nb=", F(Nb / 1000.0f, 7, 2), "kN, 小偏心受压不能用此法加固！"});
      return line({"N>Nb=", F(Nb / 1000.0f, 7, 2), "kN,小偏压不能用此法加固！"});
    }
    rp.book({older ? R"($N_b=\alpha_1f_c\xi_bbh_0)" : R"($N_b=\alpha_1f_{c0}\xi_bbh_0)", nb_bars_tex, "=",
             F(a1, 4, 2), R"(\times)", basis::Fstr(fc, 5, 2), R"(\times)", F(xib, 5, 3),
             R"(\times)", I(b, 4), R"(\times)", I(h0, 5), nb_bars_tex_values, "=", F(Nb, 9, 0),
             R"(\ge N$,\ 属于大偏压\\[9pt])"});

    // Depth of the compression zone from the moments about the sheet at the
    // tension face.
    // (the bars in compression at f'_{y0}: f'_{y0} A_{s0} (h - a') - f_{y0}
    // A_{s0} a written apart where it differs from f_{y0})
    if (apart) {
      rp.book(older ? R"($x=h[1-\sqrt{1-2\frac{N(e+a)-f^,_{y0}A_{s0}(h-a^,)+f_{y0}A_{s0}a}{\alpha_1f_cbh^2}}]$\\[9pt])"
                    : R"($x=h[1-\sqrt{1-2\frac{N(e+a)-f^,_{y0}A_{s0}(h-a^,)+f_{y0}A_{s0}a}{\alpha_1f_{c0}bh^2}}]$\\[9pt])");
      rp.book({R"(\indent$=)", I(h, 4), R"(\times[1-\sqrt{1-2\frac{)", F(Nn, 9, 0), R"(\times()", F(e, 7, 1), "+",
               I(a, 3), ")-", F(fyc, 4, 0), R"(\times)", F(As0, 7, 1), R"(\times()", I(h, 4), "-", I(a, 3), ")+",
               F(fy, 4, 0), R"(\times)", F(As0, 7, 1), R"(\times)", I(a, 3), "}{", F(a1, 4, 2), R"(\times)",
               basis::Fstr(fc, 5, 1), R"(\times)", I(b, 4), R"(\times)", I(h, 4), R"(^2}}]$\\[9pt])"});
    } else {
      rp.book(older ? R"($x=h[1-\sqrt{1-2\frac{N(e+a)-f_{y0}A_{s0}(h_0-a^,)}{\alpha_1f_cbh^2}}]$\\[9pt])"
                    : R"($x=h[1-\sqrt{1-2\frac{N(e+a)-f_{y0}A_{s0}(h_0-a^,)}{\alpha_1f_{c0}bh^2}}]$\\[9pt])");
      rp.book({R"(\indent$=)", I(h, 4), R"(\times[1-\sqrt{1-2\frac{)", F(Nn, 9, 0), R"(\times()", F(e, 7, 1), "+",
               I(a, 3), ")-", F(fy, 4, 0), R"(\times)", F(As0, 7, 1), R"(\times()", I(h0, 4), "-", I(a, 3), ")}{",
               F(a1, 4, 2), R"(\times)", basis::Fstr(fc, 5, 1), R"(\times)", I(b, 4), R"(\times)", I(h, 4), R"(^2}}]$\\[9pt])"});
    }
    // The force and moment equations together (GB50367-2013 10.6): the
    // moments about the sheet at the tension face.
    const FaceLayerDepth depth = face_layer_depth(Nn, e, fl(h), fl(a), fl(a), fl(b), a1, fc, fy, As0, fyc, As0);
    const float m = 1.0f - depth.radicand;
    // (the radicand's term m, apart from the moment M)
    rp.result({apart ? (older ? " m=2(N×(e+a)-F\"y0×As0×(h-a)+Fy0×As0×a)/(α1×Fcm×b×h^2)="
                              : " m=2(N×(e+a)-F\"y0×As0×(h-a)+Fy0×As0×a)/(α1×Fc0×b×h^2)=")
                     : older ? " m=2(N×(e+a)-Fy0×As0×(h0-a))/(α1×Fcm×b×h^2)="
                             : " m=2(N×(e+a)-Fy0×As0×(h0-a))/(α1×Fc0×b×h^2)=",
               F(m, 11, 3)});
    // No real depth when the radicand 1 - m is negative.
    if (!(m <= 1.0f)) {
      rp.result({" 根号下(1.0-m)=", F(1.0f - m, 11, 3), "小于零！请检查输入数据！"});
      rp.book({R"(根号下值$=)", F(1.0f - m, 11, 3), R"($小于零！请检查输入数据！\\[9pt])"});
      return line({"根号下(1.0-m)=", F(1.0f - m, 11, 3), "小于零！请检查输入数据！"});
    }
    const float x = depth.x;
    rp.result({" x=h×[1-√(1.0-m)]=", F(x, 11, 1), "mm"});
    rp.book({R"(\indent$=)", F(x, 7, 1), R"(mm$\\[9pt])"});
    const float xb = xib * fl(h0);
    if (x > xb) {
      rp.book({R"($x>\xi_bh_0=)", basis::Fline(xib, 5, 3, static_cast<float>(h0), xb, 1), R"(\times)", I(h0, 4), "mm=", F(xb, 6, 1), R"(mm$\\[9pt])"});
      rp.book(R"(小偏压柱不能用此法加固！\\[9pt])");
      rp.result({" x=", F(x, 7, 1), ">ξbH0=", F(xb, 7, 1), "mm,小偏心受压不能用此法加固！"});
      return line({"x=", F(x, 7, 1), ">ξbH0=", F(xb, 7, 1), "mm,小偏心受压不能用此法加固！"});
    }
    rp.book({R"($x\leq\xi_bh_0=)", basis::Fline(xib, 5, 3, static_cast<float>(h0), xb, 1), R"(\times)", I(h0, 4), "mm=", F(xb, 6, 1),
             R"(mm$,\ 确认是属于大偏压\\[9pt])"});
    rp.result({" x=", F(x, 6, 1), " mm; ξ=", F(x / fl(h0), 5, 3)});

    // GB50010-2010 6.2.17: the column checked as an axial member across the
    // bending plane before any sheet is sized; a sheet on the tension face
    // adds nothing in compression, so the existing column must carry N there
    // alone, else this method cannot strengthen it and no area is given.
    if (const basis::PerpendicularAxial p =
            basis::perpendicular_axial(
                rp, basis::seismic_load(basis::existing_across_column(b, h, lc, fcu, fy, concrete), seismic),
                2.0 * As0, 0.0, Nn);
        !p.carries)
      return line({"Nu⊥=", Ffit(p.Nu / 1000.0, 1, 2), "kN<N=", Ffit(N, 1, 2), "kN, 不能用此法加固！"});

    float Af = 0;
    if (x < 2.0f * fl(a)) {
      // The compression bars do not yield: moments about them, N e' with
      // e' = ei - h/2 + a' (GB50010-2010 6.2.14, 6.2.17).
      rp.result({" x=", F(x, 7, 1), "mm<2a\"=", I(2 * a, 3), "mm"});
      rp.book({"$x=", F(x, 7, 1), "mm<2a^,=", I(2 * a, 3), R"(mm$\\[9pt])"});
      rp.result(" 依照GB50010-2010第6.2.14条");
      rp.book(R"(依照GB50010-2010第6.2.14条\\[9pt])");
      const float ep = static_cast<float>(eccentricity_about_compression_bars(ei, h, a));
      rp.result({" 偏心距e\"=ei-h/2+a=", F(ei, 9, 1), "-", I(h, 4), "/2+", I(a, 4), "=", F(ep, 9, 1), "mm"});
      rp.book({R"(偏心距$e^,=e_i-h/2+a^,=)", F(ei, 9, 1), "-", I(h, 4), "/2+", I(a, 4), "=", F(ep, 9, 1),
               R"(mm$\\[9pt])"});
      Af = write_sheet_area_about_compression_bars(rp, " Af=[Ne\"-Fy0×As0×(h0-a\")]/[Ff×(h-a)]", Nn, ep, fy,
                                                   As0, h0, a, h, ff, 0.0f);
    } else {
      // Force balance; the symmetric bars cancel where f'_{y0} = f_{y0}, else
      // (f'_{y0} - f_{y0}) A_{s0} stays (GB50010-2010 6.2.17-1). x printed to the places
      // the difference needs: a mm of x moves Af by alpha1 fc0 b/ff
      // (105.344 printed 105.3 moved Af by 0.6 %).
      Af = apart ? (a1 * fc * fl(b) * x + (fyc - fy) * As0 - Nn) / ff : (a1 * fc * fl(b) * x - Nn) / ff;
      const int dx = basis::places_in_line(x, a1 * fc * fl(b) / ff, Af, 1, 1);
      if (apart)
        rp.book({older ? R"($A_f=\frac{\alpha_1f_cbx+f^,_{y0}A_{s0}-f_{y0}A_{s0}-N}{f_f}=\frac{)"
                       : R"($A_f=\frac{\alpha_1f_{c0}bx+f^,_{y0}A_{s0}-f_{y0}A_{s0}-N}{f_f}=\frac{)",
                 F(a1, 4, 2), R"(\times)", basis::Fstr(fc, 5, 1), R"(\times)", I(b, 4), R"(\times)", Ffit(x, 6 + dx, dx),
                 "+", F(fyc, 4, 0), R"(\times)", F(As0, 7, 1), "-", F(fy, 4, 0), R"(\times)", F(As0, 7, 1), "-",
                 F(Nn, 10, 0), "}{", F(ff, 7, 0), "}=", Ffit(Af, 7, 1), R"(mm^2$\\[9pt])"});
      else
        rp.book({older ? R"($A_f=\frac{\alpha_1f_cbx-N}{f_f}=\frac{)" : R"($A_f=\frac{\alpha_1f_{c0}bx-N}{f_f}=\frac{)",
                 F(a1, 4, 2), R"(\times)", basis::Fstr(fc, 5, 1), R"(\times)",
                 I(b, 4), R"(\times)", Ffit(x, 6 + dx, dx), "-", F(Nn, 10, 0), "}{", F(ff, 7, 0), "}=", Ffit(Af, 7, 1),
                 R"(mm^2$\\[9pt])"});
    }
    // No sheet needed by the equilibrium: not a design area.
    if (Af <= 0.0f) return detailing_sheet(rp);
    rp.result({" 大偏心受压, 所需纤维复合材截面积Af=", Ffit(Af, 9, 1), "mm^2"});
    return line({"大偏心受压, 所需纤维复合材截面积Af=", Ffit(Af, 9, 1), "mm^2"});
  };
  finish_book(rp, run(), 1);
}

}  // namespace qov::frp
