// Existing rectangular members under eccentric compression (GB50010-2010
// 6.2.3, 6.2.4, 6.2.5, 6.2.17) and eccentric tension (6.2.23).
#include "basis/rcenm.h"

#include <cmath>
#include <string>

#include "basis/bar_names.h"
#include "basis/concrete_factors.h"
#include "basis/flexure_lines.h"
#include "basis/kernel_lines.h"
#include "basis/materials.h"
#include "basis/output_limits.h"
#include "basis/second_order.h"
#include "basis/seismic.h"

namespace qov::basis {

using lines::F;
using lines::I;

// The depth x and the eccentricities e, ei and e0 found are printed as wide
// as they need: a small N gives an eccentricity of any size, which is the
// answer of the check.
void RCENM(Report& caller, const int& a_s, const int& b, const int& h, const int& grade,
           const int& bar_grade, const int& kdz, const float& As, const float& As_p, float& e0,
           const float& N, const int& labc, const int& lc, const float& ratio, int& flag,
           float& capacity, BarNames names, const SymbolNames& symbols, float gra) {
  // The seismic check of an A- or B-class building takes the older code's
  // f_cm (GB50023-2009 appendix E): its lines name the concrete f_{cm}.
  const bool older = kdz == 1 && labc <= 2;
  NamedReport rp(caller, older ? with_older_concrete(names) : names,
                 symbols.book.empty() && symbols.result.empty() ? nullptr : &symbols);
  flag = 1;
  capacity = 0.0f;
  if (b <= 0 || (kdz != 0 && kdz != 1) || N <= 0.0f) {
    if (b <= 0) lines::fault_width(rp, b);
    else if (kdz != 0 && kdz != 1) lines::fault_flag(rp, "KDZ", kdz);
    else lines::fault(rp, "错误！轴向压力N应大于0，无法计算！");
    flag = 0;
    e0 = 0.0f;
    return;
  }
  const bool seismic = kdz == 1;
  const float Nn = N * 1000.0f;  // N
  const float fcu = static_cast<float>(grade);

  // 1. Materials; the seismic check of an A- or B-class building takes the
  // older code's fcm.
  const float fc = older ? GETFCMA(caller, fcu) : GETFC(caller, fcu);
  const float fy = GETFY(bar_grade);
  // f'y of the bars in compression (400 for grade 500, whose fy is 435);
  // where the two differ, the lines that take both write them apart.
  const float fyp = GETFYC(bar_grade);
  const bool apart = fyp != fy;
  const float a1 = alpha_1(grade);
  const float xib = CKMAX(fcu, bar_grade);

  // 2.
  rp.result({" b=", F(b, 6, 0), "; h=", F(h, 6, 0), "; a=", I(a_s, 3), "mm; C", I(grade, 2),
             "; Fy=", F(fy, 4, 0), apart ? "; F\"y=" + F(fyp, 4, 0) : std::string(), "MPa; As=", F(As, 7, 1), "; A\"s=", F(As_p, 7, 1), "mm^2"});

  // 3. Additional eccentricity ea = max(h/30, 20) (6.2.5), radius of gyration.
  const float ea = additional_eccentricity(static_cast<float>(h));
  const float i = 0.289f * h;

  // 4. Design situation.
  if (!seismic) {
    rp.book(
        {R"($M_n/M_m=)", F(ratio, 6, 3), R"(,\ N=)", F(N, 12, 2), R"(kN$,\ 非抗震设计\\[9pt])"});
  } else {
    // The caller passes the seismic actions already times gamma_Ra (S <= R /
    // gamma_RE, GB50011-2010 5.4.2): N here is gamma_Ra N, and gamma_RE was
    // chosen by the axial ratio of the entered force. The lines name the
    // force gamma_Ra N: in an A-class building gamma_Ra = 0.85 gamma_RE, so
    // gamma_RE N would be another value.
    rp.book({R"($M_n/M_m=)", F(ratio, 6, 3), R"(,\ N=)", F(N, 12, 2), R"(kN$\\[9pt])"});
    rp.book({R"(抗震设计,\ 按$\gamma_{Ra}S\leq R$以$\gamma_{Ra}N=)", F(N, 12, 2),
             R"(kN$与$\gamma_{Ra}M$验算原构件\\[9pt])"});
  }

  // 5.
  const int h0 = h - a_s;
  rp.book({R"($h_0=h-a_s=)", I(h, 5), "-", I(a_s, 3), "=", I(h0, 5), R"(mm$\\[9pt])"});
  rp.book({R"($e_a$取$\frac{h}{30}$和$20mm$的较大值，即取$e_a=)", F(ea, 7, 1), R"(mm$\\[9pt])"});

  // 7. (the length, the force and ea, stated before the test of 6.2.3
  // substitutes N)
  rp.result({" Lc=", I(lc, 7), "mm; N=", F(N, 8, 2), " kN; ea=", F(ea, 8, 2), " mm"});

  // 6. The member's own second-order effect (6.2.3).
  if (ratio > 0.9f) {
    rp.book(R"($M_n/M_m>0.9$,\ 考虑自身挠曲二阶效应\\[9pt])");
  } else {
    rp.book({R"($i=0.289h_c=)", F(i, 7, 2), R"(mm$\\[9pt])"});
    rp.book(R"($M_n/M_m \leq 0.9$\\[9pt])");
    // The axial-load ratio of the combination's own force over b h (under
    // seismic design the force checked is gamma_Ra N: the ratio gamma_Ra
    // N/(gamma_Ra fc b h), gamma_Ra dividing only the resistance), at the
    // older code's axial fca in the seismic appraisal of an A- or B-class
    // building (stated; its lines go to the caller's report, which keeps the
    // name f_{ca}), else at fc.
    const float fb = static_cast<float>(b), fh = static_cast<float>(h);
    const RatioStrength axial =
        axial_ratio_strength(caller, older, older ? GETFCA(caller, fcu) : fc, fc, "f_c", "Fc");
    const OwnDeflectionTest test = own_deflection_test(ratio, Nn, axial.fc, fb * fh, static_cast<float>(lc), i,
                                                         seismic ? gra : 1.0f);
    // (N is the force these lines name N: gamma_Ra N under seismic design,
    // as the line above says)
    const AxialRatioNames names{.force = "N",
                                .strength = axial.tex,
                                .area = "bh",
                                .force_text = "N",
                                .strength_text = axial.text,
                                .area_text = "b×h"};
    // (an axial ratio above 0.9 decides: the slenderness is not tested)
    Report& ratio_report = older ? caller : static_cast<Report&>(rp);
    // (the strength the ratio substitutes, stated in the result file where
    // the ratio's line is written there: above 0.9)
    if (test.axial_over)
      ratio_report.result({" ", axial.text, "=", basis::Fstr(axial.fc, 4, 1), "N/mm^2"});
    if (!write_axial_ratio_test(ratio_report, names, Nn, axial.fc, fb * fh, test)) {
      const float limit = test.limit;
      const float slender = test.slenderness;
      const std::string head =
          R"($\frac{l_c}{i}=\frac{)" + I(lc, 7) + "}{" + F(i, 7, 2) + "}=" + basis::Ffit(slender, 6, 2);
      if (slender <= limit) {
        rp.book({"且", head, R"(\leq 34-12(M_n/M_m)=)", F(limit, 6, 2),
                 R"($不考虑自身挠曲二阶效应\\[9pt])"});
        flag = 0;
      } else {
        rp.book(
            {"但", head, ">34-12(M_n/M_m)=", F(limit, 6, 2), R"($须考虑自身挠曲二阶效应\\[9pt])"});
      }
    }
  }

  // 8. Balanced force: large eccentricity for N <= Nb.
  const float Nb = a1 * fc * b * h0 * xib + fyp * As_p - fy * As;
  rp.book(R"(①判断大小偏压\\[9pt])");
  rp.book(apart ? R"($N_b=\alpha_1f_cbh_0\xi_b+f^,_yA^,_s-f_yA_s$\\[9pt])"
                : R"($N_b=\alpha_1f_cbh_0\xi_b+f_y(A^,_s-A_s)$\\[9pt])");
  const std::string bars_b = apart ? F(fyp, 4, 0) + R"(\times)" + F(As_p, 7, 1) + "-" + F(fy, 4, 0) + R"(\times)" +
                                         F(As, 7, 1)
                                   : F(fy, 4, 0) + R"(\times()" + F(As_p, 7, 1) + "-" + F(As, 7, 1) + ")";
  rp.book({R"(\indent$=)", F(a1, 4, 2), R"(\times)", basis::Fstr(fc, 4, 1), R"(\times)", I(b, 4), R"(\times)",
           I(h0, 4), R"(\times)", F(xib, 5, 3), "+", bars_b, "=", F(Nb / 1000.0f, 12, 2), R"(kN$\\[9pt])"});
  rp.result({" Nb=", Ffit(Nb / 1000.0f, 8, 1), " kN"});
  const bool small = Nn > Nb;

  float x = 0.0f;
  float e0_out = e0;  // the eccentricity the section carries
  float ei_brief = 0.0f;
  bool moment = true;  // steps 11 to 13 run on the section's eccentricity
  bool no_moment = false;  // large eccentricity whose ei falls short of ea
  // (the eccentricity the moment then substitutes, held at 0 with "取")
  const std::string ea_advice =
      R"(偏心距再减去$e_a=)" + F(ea, 6, 1) + R"(mm$,\ 建议按轴压计算,\ 取$e_0=0$\\[9pt])";

  // A force above the squash load N0 = alpha1 fc b h + fy (As + A's) has no
  // compression zone within the section at any eccentricity: the existing
  // column carries no moment (the equations below would find a depth beyond
  // h and a reverse-bending eccentricity of metres).
  const float N0 = squash_load(a1, fc, static_cast<float>(b), static_cast<float>(h), fyp, As, As_p);
  if (small && Nn > N0) {
    const std::string n0 = Ffit(N0 / 1000.0f, 12, 2);
    rp.book({R"($N>N_0=\alpha_1f_cbh+f^,_y(A_s+A^,_s)=)", n0,
             R"(kN$,\ 原柱不能承受此轴力,\ 取$M_{u0}=0$\\[9pt])"});
    rp.result({" N>N0=α1×Fc×b×h+F\"y×(As+A\"s)=", n0, "kN, 原柱不能承受此轴力, Mu0=0"});
    lines::squeezed_status(rp, "小偏心受压,N>N0, 原柱不能承受此轴力, Mu0=0 kN·m", 1);
    return;
  }

  if (small) {
    // 9. Small eccentricity: bar stress sigma_s = fy (xi - 0.8)/(xi_b - 0.8).
    rp.book(seismic ? R"($\gamma_{Ra}N>N_b$,\ 是小偏心受压。\\[9pt])"
                   : R"($N>N_b$,\ 是小偏心受压。\\[9pt])");
    rp.book(R"(②计算截面受压区高度\\[9pt])");
    x = (Nn - fyp * As_p - 0.8f / (xib - 0.8f) * fy * As) * h0 /
        (a1 * fc * b * h0 - fy * As / (xib - 0.8f));
    rp.book(seismic ? R"($x=(\frac{\gamma_{Ra}N-f^,_yA^,_s-\frac{0.8}{\xi_b-0.8}f_yA_s})"
                   : R"($x=(\frac{N-f^,_yA^,_s-\frac{0.8}{\xi_b-0.8}f_yA_s})");
    rp.book(R"({\alpha_1f_cbh_0-\frac{1}{\xi_b-0.8}f_yA_s})h_0$\\[9pt])");
    const float e = (a1 * fc * b * x * (h0 - 0.5f * x) + fyp * As_p * (h0 - a_s)) / Nn;
    // (x to the places e needs: alpha_1 fc b (h0 - x) / N a unit of it; the
    // line that finds x prints it so)
    const std::string x_text =
        basis::Fplaces(x, 7, 1, basis::places_in_line(x, a1 * fc * b * (h0 - x) / Nn, e, 1, 1));
    rp.book({R"(\indent$=(\frac{)", (seismic ? Ffit(Nn, 9, 1) : F(Nn, 12, 1)), "-", F(fyp, 4, 0),
             R"(\times)", F(As_p, 7, 1), R"(-\frac{0.8}{)", F(xib, 5, 3), R"(-0.8}\times)",
             F(fy, 4, 0), R"(\times)", F(As, 7, 1), "}{", F(a1, 4, 2), R"(\times)", basis::Fstr(fc, 4, 1),
             R"(\times)", I(b, 4), R"(\times)", I(h0, 4), R"(-\frac{1}{)", F(xib, 5, 3),
             R"(-0.8}\times)", F(fy, 4, 0), R"(\times)", F(As, 7, 1), R"(})\times)", I(h0, 4), "=",
             x_text, R"(mm$\\[9pt])"});

    rp.book(R"(③计算偏心距$e_0$\\[9pt])");
    rp.book(seismic
               ? R"($e=\frac{\alpha_1f_c b x(h_0-0.5x)+f^,_yA^,_s(h_0-a^,_s)}{\gamma_{Ra}N}$\\[9pt])"
               : R"($e=\frac{\alpha_1f_c b x(h_0-0.5x)+f^,_yA^,_s(h_0-a^,_s)}{N}$\\[9pt])");
    rp.book({R"(\indent$=\frac{)", F(a1, 4, 2), R"(\times)", basis::Fstr(fc, 4, 1), R"(\times)", I(b, 4),
             R"(\times)", x_text, R"(\times()", I(h0, 4), R"(-0.5\times)", x_text, ")+",
             F(fyp, 4, 0), R"(\times)", F(As_p, 7, 1), R"(\times()", I(h0, 4), "-", I(a_s, 3), ")}{",
             F(Nn, 9, 0), R"(}$\\[9pt])"});
    rp.book({R"(\indent$=)", F(e, 10, 1), R"(mm$\\[9pt])"});

    float ei = e - h / 2.0f + a_s;
    rp.book({R"($e_i=e-h/2+a_s=)", basis::Ffit(e, 7, 1), "-", I(h, 4), "/2+", I(a_s, 3), "=", basis::Ffit(ei, 7, 1),
             R"(mm$\\[9pt])"});
    if (ei >= 0.0f) {
      if (ei >= ea) {
        e0_out = ei - ea;
        rp.book({R"($e_0=e_i-e_a=)", basis::Ffit(ei, 7, 1), "-", F(ea, 7, 1), "=", basis::Ffit(e0_out, 7, 1),
                 R"(mm$\\[9pt])"});
      } else {
        e0_out = 0.0f;
        rp.book(ea_advice);
      }
    } else {
      // Reverse bending: the far face governs, ei taken by its size.
      ei = -ei;
      rp.book({R"(反向弯曲,\ 取$e_i=)", basis::Ffit(ei, 7, 1), R"(mm$\\[9pt])"});
      if (ea <= ei) {
        // (the eccentricity the moment substitutes, stated)
        e0_out = ei - ea;
        rp.book({R"($e_0=e_i-e_a=)", basis::Ffit(ei, 7, 1), "-", F(ea, 7, 1), "=", basis::Ffit(e0_out, 7, 1),
                 R"(mm$\\[9pt])"});
      } else {
        e0_out = 0.0f;
        rp.book(ea_advice);
      }
    }
    ei_brief = ei;
  } else {
    // 10. Large eccentricity.
    rp.book(R"($N\leq N_b$,\ 是大偏心受压。\\[9pt])");
    rp.book(R"(②计算截面受压区高度\\[9pt])");
    x = (Nn - fyp * As_p + fy * As) / (a1 * fc * b);
    rp.result(" x=(N-F\"y×A\"s+Fy×As)/(α1×Fc×b)");
    rp.book(R"($x=\frac{N-f^,_yA^,_s+f_yA_s}{\alpha_1f_cb}=\frac{)");
    rp.book({F(Nn, 12, 0),
             apart ? "-" + F(fyp, 4, 0) + R"(\times)" + F(As_p, 9, 1) + "+" + F(fy, 4, 0) + R"(\times)" + F(As, 9, 1)
                   : "+" + F(fy, 4, 0) + R"(\times()" + F(As, 9, 1) + "-" + F(As_p, 9, 1) + ")",
             "}{",
             F(a1, 4, 2), R"(\times)", basis::Fstr(fc, 4, 1), R"(\times)", I(b, 4), "}=", basis::Ffit(x, 6, 1),
             R"(mm$\\[9pt])"});
    const float xb = xib * h0;
    if (x > xb) {
      // Only a rounding of N = Nb can give x beyond xi_b h0: the section
      // carries no moment found here, e0 keeps its design value.
      moment = false;
    } else {
      rp.book({R"($x\leq \xi_bh_0=)", basis::Fline(xib, 5, 3, static_cast<float>(h0), xb, 1), R"(\times)", I(h0, 4), "=", F(xb, 6, 1),
               R"(mm$,\ 且)"});
      const float two_a = 2.0f * a_s;
      if (x > two_a) {
        rp.book({R"($x>2a^,_s=)", basis::Ffit(two_a, 4, 0), R"(mm$\\[9pt])"});
        rp.book(R"(③计算偏心距$e_0$\\[9pt])");
        rp.book(R"($e=\frac{\alpha_1f_c b x(h_0-0.5x)+f^,_yA^,_s(h_0-a^,_s)}{N}$\\[9pt])");
        const float e = (a1 * fc * b * x * (h0 - 0.5f * x) + fyp * As_p * (h0 - a_s)) / Nn;
        const std::string xe = basis::Fline(x, 6, 1, a1 * fc * b * (h0 - x) / Nn, e, 1);
        // alpha_1 to two places, as the x line before it (0.96 at C70,
        // GB50010-2010 6.2.6; one place showed "1.0").
        rp.book({R"(\indent$=\frac{)", F(a1, 4, 2), R"(\times)", basis::Fstr(fc, 4, 1), R"(\times)", I(b, 4),
                 R"(\times)", xe, R"(\times()", I(h0, 4), R"(-0.5\times)", xe, ")+",
                 F(fyp, 4, 0), R"(\times)", F(As_p, 9, 1), R"(\times()", I(h0, 4), "-", I(a_s, 3),
                 ")}{", F(Nn, 9, 0), R"(}$\\[9pt])"});
        rp.book({R"(\indent$=)", basis::Ffit(e, 10, 1), R"(mm$\\[9pt])"});
        rp.book({R"($e_a=max\{\frac{h}{30},\ 20\}=max\{\frac{)", I(h, 4), R"(}{30},\ 20\}=)",
                 F(ea, 7, 1), R"(mm$\\[9pt])"});
        e0_out = e + a_s - h / 2.0f - ea;
        rp.book({R"($e_0=e+a_s-h/2-e_a=)", basis::Ffit(e, 7, 1), "+", I(a_s, 3), "-", I(h, 4), "/2-",
                 F(ea, 6, 1), "=", basis::Ffit(e0_out, 7, 1), R"(mm$\\[9pt])"});
        rp.result(" e=[α1×Fc×b×x(h0-0.5x)+F\"y×A\"s(h0-a\"s)]/N");
      } else {
        // Compression bars short of yield: moments about them (6.2.14).
        rp.book({R"($x\leq 2a^,_s=)", basis::Ffit(two_a, 4, 0), R"(mm$\\[9pt])"});
        rp.book(R"(③计算偏心距$e^,$\\[9pt])");
        const float ep = fy * As * (h0 - a_s) / Nn;
        rp.book(seismic ? R"($e^,=\frac{f_yA_s(h_0-a^,_s)}{\gamma_{Ra}N}=\frac{)"
                       : R"($e^,=\frac{f_yA_s(h_0-a^,_s)}{N}=\frac{)");
        rp.book({F(fy, 4, 0), R"(\times)", F(As, 7, 1), R"(\times()", I(h0, 4), "-", I(a_s, 3),
                 ")}{", F(Nn, 9, 0), "}=", basis::Ffit(ep, 10, 1), R"(mm$\\[9pt])"});
        const float ei = ep + h / 2.0f - a_s;
        e0_out = ei - ea;
        rp.book({R"($e_i=e^,+h/2-a_s=)", basis::Ffit(ep, 10, 1), "+", I(h, 4), "/2-", I(a_s, 3), "=",
                 basis::Ffit(ei, 10, 1), R"(mm$\\[9pt])"});
        rp.book({R"($e_0=e_i-e_a=)", basis::Ffit(ei, 10, 1), "-", F(ea, 6, 1), "=", basis::Ffit(e0_out, 10, 1),
                 R"(mm$\\[9pt])"});
      }
      // The section carries at N no more than the additional eccentricity:
      // it has no moment left for the design's e0 (taking the design's own
      // ei here would report the demand as the capacity). As the small
      // eccentricity does: e0 = 0, checked as an axially loaded member.
      if (e0_out < 0.0f) {
        e0_out = 0.0f;
        no_moment = true;
        rp.book(ea_advice);
      }
    }
  }

  // 11. Moment of the section at N.
  float M = 0.0f;
  if (moment) {
    M = Nn * e0_out;
    e0 = e0_out;
    rp.book(R"(④计算弯矩$M$\\[9pt])");
    // (e0 to the places the moment needs)
    const std::string e0_text = basis::Fline(e0_out, 9, 1, Nn, M, 0);
    rp.book({R"($M=Ne_0=)", F(Nn, 9, 0), R"(\times)", e0_text, "=", F(M, 15, 0), "=",
             F(M / 1.0e6f, 12, 2), R"(kN\bullet m$\\[9pt])"});
    // (the eccentricity the moment substitutes, stated before it)
    rp.result({" e0=", e0_text, "mm"});
    rp.result({" M=N×e0=", F(Nn, 9, 0), "×", e0_text, "=", F(M, 15, 0), "=",
               F(M / 1.0e6f, 12, 2), "kN·m"});
  }

  if (flag == 0) {
    // 12.
    capacity = M;
    rp.book({R"($M_{m0}=M=)", F(M / 1.0e6f, 12, 2), R"(kN\bullet m$\\[9pt])"});
    rp.result({" Mm0=M=", F(M / 1.0e6f, 12, 2), "kN·m"});
  } else {
    // 13. End moment with the member's own second-order effect:
    // M = Cm eta_ns Mm0, eta_ns = 1 + h0 (lc/h)^2 zeta_c / (1300 (Mm0/N + ea)).
    rp.book(R"(⑤计算柱端弯矩$M_m$\\[9pt])");
    float Cm = moment_factor(ratio);
    std::string cm = R"($C_m=0.7+0.3\frac{M_n}{M_m}=0.7+0.3\times)" + F(ratio, 6, 3) + "=" +
                     F(Cm, 7, 3) + "$";
    if (Cm < 0.7f) {
      Cm = 0.7f;
      rp.book({cm, R"($<0.7$,\ 取$C_m=0.7$\\[9pt])"});
    } else {
      rp.book({cm, R"(\\[9pt])"});
    }
    float zc = zeta_c_of_force(fc, static_cast<float>(b), static_cast<float>(h), Nn);
    rp.book(small ? R"(由小偏心受压,\ $\zeta_c=0.5f_cA/N=)" + basis::Ffit(zc, 5, 3) +
                       R"(,\ M=C_m\eta_{ns}M_m$得：)"
                 : R"(由大偏心受压,\ $\zeta_c=)" + basis::Ffit(zc, 8, 3) + R"(,\ M=C_m\eta_{ns}M_m$得：)");
    rp.book(R"($\frac{M}{M_m}=C_m\eta_{ns}$\\[9pt])");
    if (zc > 1.0f) {
      zc = 1.0f;
      rp.book(R"($\zeta_c>1.0$取$\zeta_c=1.0$\\[9pt])");
    }
    rp.book(R"(将上面数据代入，得\\[9pt])");
    // The substituted equation carries Cm, as the equation solved below does.
    rp.book({R"($\frac{)", F(M / 1.0e6f, 12, 2), R"(\times10^6}{M_{m0}}=)", F(Cm, 5, 3),
             R"(\times[1+\frac{)", I(h0, 4), R"(}{1300\times(\frac{M_{m0}}{)", F(Nn, 11, 0), "}+",
             F(ea, 6, 1), R"()}(\frac{)", I(lc, 7), "}{", I(h, 4), R"(})^2\times)", F(zc, 5, 3),
             R"(]$\\[9pt])"});
    rp.book(R"(经整理，得\\[9pt])");
    const float lh = static_cast<float>(lc) / h;
    const float A = 1300.0f * Cm / Nn;
    const float B = 1300.0f * (Cm * ea - M / Nn) + Cm * zc * h0 * lh * lh;
    const float C = -1300.0f * ea * M;
    // B is shown with its own sign; C is never positive.
    rp.book({"$", F(A, 12, 5), "M^2_{m0}", (B < 0.0f ? "-" : "+"), basis::Ffit(std::fabs(B), 12, 0),
             "M_{m0}-", basis::Ffit(std::fabs(C) / 1.0e12f, 12, 5), R"(\times10^{12}=0$\\[9pt])"});
    const float Sq = std::sqrt(B * B - 4.0f * A * C);
    rp.result({" 解方程A=", F(A, 10, 7), "; B=", Ffit(B, 11, 0), "; C=", qov::Ew(C, 15, 6), "; Sq=",
               Ffit(Sq, 11, 0)});
    const float Mm0 = (Sq - B) / (2.0f * A);
    rp.book({R"(解方程，得$M_{m0}=)", F(Mm0 / 1.0e6f, 12, 2), R"(kN\bullet m$\\[9pt])"});
    rp.result({" x=", F(x, 9, 2), "mm; Mum0=", F(Mm0 / 1.0e6f, 12, 2), "kN·m"});
    // Where Cm eta_ns falls below 1 the end moment is not taken above M.
    capacity = Mm0 < M ? Mm0 : M;
    // (the root and the moment are two values: the smaller held with "取")
    rp.book({R"($M_{m0}$与$M$两者中较小的,\ 取$M_{m0}=)", F(capacity / 1.0e6f, 12, 2),
             R"(kN\bullet m$\\[9pt])"});
    rp.result({" Mm0与M两者中较小的, 取Mm0=", F(capacity / 1.0e6f, 12, 2), "kN·m"});
  }

  // 14.
  const std::string mu = F(capacity / 1.0e6f, 12, 2);
  if (!small && no_moment) lines::squeezed_status(rp, "大偏心受压,Mu0=0 kN·m, 建议按轴压计算", 1);
  else if (!small) lines::squeezed_status(rp, "大偏心受压Mu0=" + mu + "kN·m", 1);
  else if (ea < ei_brief) lines::squeezed_status(rp, "小偏心受压Mu0=" + mu + "kN·m", 1);
  else lines::squeezed_status(rp, "小偏心受压,Mu0=0 kN·m, 建议按轴压计算", 1);
}

// (The eccentricity of a tension, e, e' and xi print as wide as they need:
// a small N gives any M/N.)
void RCRSLC(Report& caller, const int& a_s, const int& b, const int& h, const int& grade,
            const int& bar_grade, const float& fc, const float& As, const float& As_p, const float& M, const float& N,
            float& Nu, BarNames names) {
  NamedReport rp(caller, names);
  if (b <= 0) {
    lines::fault_width(rp, b);
    Nu = 0.0f;
    return;
  }
  const float fcu = static_cast<float>(grade);
  const float xib = CKMAX(fcu, bar_grade);
  const float a1 = alpha_1(grade);
  const int h0 = h - a_s;

  // 1 to 3.
  rp.result(" 矩形单向偏心受拉构件承载力复核");
  rp.result({" N=", F(N, 8, 2), " kN; M=", F(M, 9, 2), "kN·m; As=", F(As, 7, 1), "; A\"s=",
             F(As_p, 7, 1), " mm^2"});
  rp.result({" b=", F(b, 5, 0), "mm; a=a\"=", F(a_s, 4, 0), "mm; h=", F(h, 6, 0), "mm; h0=",
             F(h0, 6, 0), "mm"});
  // Bar strengths fy (As) and f'y (A's) by class. A class between two rows of
  // the table takes the row below it: 340..399 that of 335, 401..405 that of
  // 400.
  float fy, fyp;
  const char* steel;
  if (bar_grade < 250) fy = fyp = 210.0f, steel = "; Fy=F\"y= 210 N/mm^2; Fc=";
  else if (bar_grade < 310) fy = fyp = 270.0f, steel = "; Fy=F\"y= 270 N/mm^2; Fc=";
  else if (bar_grade < 400) fy = fyp = 300.0f, steel = "; Fy=F\"y= 300 N/mm^2; Fc=";
  else if (bar_grade <= 405) fy = fyp = 360.0f, steel = " Fy=F\"y= 360 N/mm^2; Fc=";
  else fy = 435.0f, fyp = 435.0f, steel = nullptr;
  // Grade 500 in compression at f'y = 400 N/mm2 (GB50010-2010 4.2.3, the one
  // rule of basis::bar_compression_strength: one value per bar through a
  // book, the one the callers' own formulas take).
  fyp = bar_compression_strength(fyp);
  const std::string strengths =
      steel != nullptr ? std::string(steel) : " Fy= " + I(static_cast<int>(fy), 3) + ", F\"y= " + I(static_cast<int>(fyp), 3) + " N/mm^2; Fc=";
  rp.result({" C", I(grade, 2), strengths, basis::Fstr(fc, 4, 1), " N/mm^2; ξb=", F(xib, 5, 3)});

  // 4.
  if (N <= 0.0f) {
    rp.result(" 受拉复核，拉力应填正数！");
    rp.status("受拉复核，拉力应填正数！");
    return;
  }

  // 5. Eccentricity.
  rp.book(R"(①求偏心距\\[9pt])");
  const float e0 = 1000.0f * M / N;
  // (N in the two places it is entered with: a force of 0.03 kN is no 0.0)
  rp.book({R"($e_0=\frac{M}{N}=\frac{)", basis::Fline(M, 12, 2, 1.0e3f / N, e0, 1), R"(\times10^3}{)", basis::Fline(N, 10, 2, e0 / N, e0, 1), "}=",
           basis::Ffit(e0, 7, 1), R"(mm$\\[9pt])"});

  // 6. Small eccentric tension when N lies between the two bar layers.
  const int limit = h / 2 - a_s;
  const std::string a_h0 = "(" + I(h0, 4) + "-" + I(a_s, 3) + ")";
  const float z = static_cast<float>(h0 - a_s);  // lever arm of the bar layers
  const std::string brief_e0 = basis::Ffit(e0, 8, 1);  // any M/N of a tension
  std::string brief;
  if (e0 <= 0.5f * h - a_s) {
    // 7. Small eccentric tension, 6.2.23-1 and -2.
    rp.book({R"($e_0\leq 0.5(h_0-a^,_s)=0.5\times)", a_h0, "=", I(limit, 4),
             R"(mm$属于小偏心受拉\\[9pt])"});
    rp.book(R"(②计算配筋\\[9pt])");
    const float e = 0.5f * h - e0 - a_s;
    const float ep = 0.5f * h + e0 - a_s;
    rp.book({R"($e=h/2-e_0-a_s=0.5\times)", I(h, 5), "-", basis::Ffit(e0, 7, 1), "-", I(a_s, 3), "=",
             basis::Ffit(e, 6, 1), R"(mm$\\[9pt])"});
    rp.book({R"($e^,=h/2+e_0-a_s=0.5\times)", I(h, 5), "+", basis::Ffit(e0, 7, 1), "-", I(a_s, 3), "=",
             basis::Ffit(ep, 6, 1), R"(mm$\\[9pt])"});
    rp.result({" e0=", basis::Ffit(e0, 6, 1), " mm; e=", basis::Ffit(e, 6, 1), " mm; e\"=", basis::Ffit(ep, 6, 1), " mm"});
    // N acting on a bar layer (e or e' = 0) sets no limit by the moment
    // about that layer: the other condition governs alone.
    float Nu1 = ep > 0.0f ? fy * As * z / ep : 0.0f;
    float Nua = e > 0.0f ? fy * As_p * z / e : 0.0f;
    if (e > 0.0f)
      rp.book({R"($N_{u2}=\frac{f_yA^,_s(h_0-a_s)}{e}=\frac{)", F(fy, 4, 0), R"(\times)",
               F(As_p, 7, 1), R"(\times)", a_h0, "}{", basis::Ffit(e, 7, 1), "}=", basis::Ffit(Nua / 1000.0f, 8, 2),
               R"(kN$\\[9pt])"});
    else
      rp.book(R"($e\leq0$,\ $N_u$不受$Ne\leq f_yA^,_s(h_0-a_s)$控制\\[9pt])");
    if (ep > 0.0f)
      rp.book({R"($N_{u1}=\frac{f_yA_s(h_0-a_s)}{e^,}=\frac{)", F(fy, 4, 0), R"(\times)",
               F(As, 7, 1), R"(\times)", a_h0, "}{", basis::Ffit(ep, 7, 1), "}=", basis::Ffit(Nu1 / 1000.0f, 8, 2),
               R"(kN$\\[9pt])"});
    else
      rp.book(R"($e^,\leq0$,\ $N_u$不受$Ne^,\leq f_yA_s(h_0-a_s)$控制\\[9pt])");
    if (e <= 0.0f) Nua = Nu1;
    if (ep <= 0.0f) Nu1 = Nua;
    // (the two conditions' forces under names of their own, N_{u2} about the
    // bars A_s and N_{u1} about A'_s: N_u is the smaller, taken)
    rp.result({" Nu2=", basis::Ffit(Nua, 9, 1), " Nu1=", basis::Ffit(Nu1, 9, 1), "N, 取小者"});
    Nu = Nu1 < Nua ? Nu1 : Nua;
    rp.book({R"(取两者较小者，得$N_u=)", basis::Ffit(Nu / 1000.0f, 8, 2), R"(kN$\\[9pt])"});
    brief = "小偏心受拉e0=" + brief_e0 + " mm; Nu=" + basis::Ffit(Nu / 1000.0f, 7, 2) + "kN";
    rp.result({" ", brief});
  } else {
    // 8. Large eccentric tension, 6.2.23-3 and -4.
    rp.book({R"($e_0>0.5(h_0-a^,_s)=0.5\times)", a_h0, "=", I(limit, 4),
             R"(mm$属于大偏心受拉\\[9pt])"});
    rp.book(R"(②计算配筋\\[9pt])");
    const float e = e0 - 0.5f * h + a_s;
    const float ep = e0 + 0.5f * h - a_s;
    rp.book({R"($e=e_0-h/2+a^,_s=)", basis::Ffit(e0, 7, 1), R"(-0.5\times)", I(h, 5), "+", I(a_s, 3), "=",
             basis::Ffit(e, 6, 1), R"(mm$\\[9pt])"});
    rp.book({R"($e^,=e_0+h/2-a^,_s=)", basis::Ffit(e0, 7, 1), R"(+0.5\times)", I(h, 5), "-", I(a_s, 3), "=",
             basis::Ffit(ep, 6, 1), R"(mm$\\[9pt])"});
    // xi from the two equilibrium conditions; when the bars As are too
    // strong for any depth of the compression zone (the root would be
    // imaginary) the root is taken as zero: xi = 1 + e/h0, beyond xi_b.
    // The root is taken as c/(k + sqrt(k^2 - c)), the same number as
    // k - sqrt(k^2 - c) without the cancellation of two near numbers: at an
    // eccentricity of kilometres k is in the thousands and the difference
    // kept no digit of xi (Nu came out below zero).
    const double k = 1.0 + static_cast<double>(e) / h0;
    const double c = 2.0 * (static_cast<double>(fy) * As * e - static_cast<double>(fyp) * As_p * ep) /
                     (static_cast<double>(a1) * fc * b * h0 * h0);
    const double root = k * k - c;
    const float xi = static_cast<float>(root <= 0.0 ? k : c / (k + std::sqrt(root)));
    // The fraction under the root worked on a line of its own (as c): the
    // root with the fraction's numbers in it ran off the page where e is
    // long.
    // (c below zero substituted in brackets)
    const std::string c_text = c < 0 ? "(" + basis::Ffit(static_cast<float>(c), 9, 4) + ")" : basis::Ffit(static_cast<float>(c), 9, 4);
    rp.book(R"($\xi=(1+\frac{e}{h_0})-\sqrt{(1+\frac{e}{h_0})^2-c},\ )"
           R"(c=\frac{2(f_yA_se-f^,_yA^,_se^,)}{\alpha_1f_cbh^2_0}$\\[9pt])");
    rp.book({R"(\indent$c=\frac{2()", F(fy, 4, 0), R"(\times)", F(As, 7, 1), R"(\times)", basis::Ffit(e, 7, 1), "-",
             F(fyp, 4, 0), R"(\times)", F(As_p, 7, 1), R"(\times)", basis::Ffit(ep, 7, 1), ")}{", F(a1, 4, 2),
             R"(\times)", basis::Fstr(fc, 4, 1), R"(\times)", I(b, 4), R"(\times)", I(h0, 4), "^2}=", basis::Ffit(static_cast<float>(c), 9, 4),
             R"($\\[9pt])"});
    rp.book({R"(\indent$\xi=(1+\frac{)", basis::Ffit(e, 7, 1), "}{", I(h0, 4), R"(})-\sqrt{(1+\frac{)",
             basis::Ffit(e, 7, 1), "}{", I(h0, 4), "})^2-", c_text, R"(}$\\[9pt])"});
    const float r2a = 2.0f * a_s / h0;
    // A root below zero is no relative depth: the lines name the branch it
    // takes (below 2a's/h0) instead.
    // No real root: the line says so, not a value its numbers cannot give.
    const bool not_real = root < 0.0;
    // A xi between 2a's/h0 and xi_b enters Nu = fy As - f'y A's - alpha_1
    // fc b xi h0, which moves alpha_1 fc b h0 a unit of xi: printed to the
    // places that line needs (a xi shown "0.037" left the line's numbers at
    // 215.72 kN where 216.88 is worked out). Elsewhere to three places.
    const bool xi_in_nu = !not_real && !(xi < r2a || xi < 0.0f) && xi <= xib;
    const double nu_per_xi = static_cast<double>(a1) * fc * b * h0 / 1000.0;
    const int xi_places =
        xi_in_nu ? basis::places_in_line(xi, nu_per_xi,
                                         (static_cast<double>(fy) * As - static_cast<double>(fyp) * As_p -
                                          nu_per_xi * 1000.0 * xi) / 1000.0,
                                         2, 3)
                 : 3;
    if (not_real)
      rp.book(flexure::tension_root_not_real_book(xib));
    else
      rp.book(xi < 0.0f ? std::string(R"(\indent$\xi)") : R"(\indent$=)" + basis::Fplaces(xi, 7, 3, xi_places));
    rp.result({" e0=", basis::Ffit(e0, 6, 1), " mm; e=", basis::Ffit(e, 6, 1), " mm; e\"=", basis::Ffit(ep, 6, 1), " mm,",
               not_real     ? flexure::tension_root_not_real_result()
               : xi < 0.0f ? "ξ<2a\"/h0=" + F(r2a, 5, 3)
                           : "ξ=" + basis::Fplaces(xi, 5, 3, xi_places)});
    const std::string two_a =
        R"(\frac{2a^,_s}{h_0}=\frac{2\times)" + I(a_s, 3) + "}{" + I(h0, 4) + "}=" + F(r2a, 7, 3);
    const std::string bars = F(fy, 4, 0) + R"(\times)" + F(As, 7, 1) + "-" + F(fyp, 4, 0) +
                             R"(\times)" + F(As_p, 7, 1) + "-" + F(a1, 4, 2) + R"(\times)" +
                             basis::Fstr(fc, 4, 1) + R"(\times)" + I(b, 4) + R"(\times)";
    if (xi < r2a || xi < 0.0f) {
      // Compression bars short of yield: moments about them.
      rp.book({"<", two_a, R"($\\[9pt])"});
      Nu = fy * As * z / ep;
      rp.book({R"($N_u=\frac{f_yA_s(h_0-a^,_s)}{e^,}=\frac{)", F(fy, 4, 0), R"(\times)",
               F(As, 7, 1), R"(\times)", a_h0, "}{", basis::Ffit(ep, 7, 1), "}=", basis::Ffit(Nu / 1000.0f, 8, 2),
               R"(kN$\\[9pt])"});
    } else if (xi <= xib) {
      rp.book({R"(\geq)", two_a, R"($,\ 且$\leq\xi_b=)", F(xib, 5, 3), R"($\\[9pt])"});
      Nu = fy * As - fyp * As_p - a1 * fc * b * xi * h0;
      rp.book({R"($N_u=f_yA_s-f^,_yA^,_s-\alpha_1f_cb\xi h_0=)", bars, basis::Fplaces(xi, 5, 3, xi_places), R"(\times)",
               I(h0, 4), "=", basis::Ffit(Nu / 1000.0f, 8, 2), R"(kN$\\[9pt])"});
    } else {
      // Compression zone beyond xi_b h0: both conditions at x = xi_b h0. The
      // moment condition about As (6.2.23-4) gives the force
      // Nu1 = [alpha1 fc b xi_b h0^2 (1 - 0.5 xi_b) + f'y A's (h0 - a's)] / e.
      if (!not_real) rp.book({">\\xi_b=", F(xib, 5, 3), R"($\\[9pt])"});
      Nu = fy * As - fyp * As_p - a1 * fc * b * xib * h0;
      const std::string conc = F(a1, 4, 2) + R"(\times)" + basis::Fstr(fc, 4, 1) + R"(\times)" + I(b, 4) +
                               R"(\times)" + F(xib, 5, 3) + R"(\times)" + I(h0, 4) +
                               R"(^2\times(1-0.5\times)" + F(xib, 5, 3) + ")+" + F(fyp, 4, 0) +
                               R"(\times)" + F(As_p, 7, 1) + R"(\times)" + a_h0 + "]/";
      const float Nu1 = (a1 * fc * b * xib * h0 * h0 * (1.0f - 0.5f * xib) + fyp * As_p * z) / e;
      rp.book(R"($N_u=f_yA_s-f^,_yA^,_s-\alpha_1f_cb\xi_bh_0$\\[9pt])");
      rp.book({"$=", bars, F(xib, 5, 3), R"(\times)", I(h0, 4), "=", F(Nu / 1000.0f, 12, 2),
               R"(kN$\\[9pt])"});
      rp.book(R"($N_{u1}=[\alpha_1f_cb\xi_bh^2_0(1-0.5\xi_b)+f^,_yA^,_s(h_0-a^,_s)]/e$\\[9pt])");
      rp.book({"$=[", conc, basis::Ffit(e, 7, 1), "=", F(Nu1 / 1000.0f, 12, 2), R"(kN$\\[9pt])"});
      if (Nu1 < Nu) Nu = Nu1;
      rp.book({R"(取两者较小者，得$N_u=)", basis::Ffit(Nu / 1000.0f, 8, 2), R"(kN$\\[9pt])"});
    }
    brief = "大偏拉e0=" + brief_e0 + "mm;Nu=" + basis::Ffit(Nu / 1000.0f, 7, 2) +
            (Nu / 1000.0f >= N ? "kN≥N满足。" : "kN＜N不满足。");
    rp.result({" ", brief});
  }

  // 9.
  lines::squeezed_status(rp, brief, 2);
}

}  // namespace qov::basis
