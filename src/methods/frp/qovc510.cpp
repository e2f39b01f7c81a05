#include "methods/frp/qovc510.h"

#include <cmath>

#include "basis/concrete_factors.h"
#include "basis/materials.h"
#include "basis/output_limits.h"
#include "basis/rcenm.h"
#include "basis/seismic.h"
#include "basis/seismic_section.h"
#include "book/swritex.h"
#include "book/texfigcg.h"
#include "methods/frp/finish_book.h"
#include "methods/frp/tension_lines.h"
#include "platform/line.h"
#include "platform/text.h"
#include "toolkit/toolkit.h"

namespace qov::frp {

using namespace qov::basis;

namespace {

float fl(int v) { return static_cast<float>(v); }

}  // namespace

void QOVC510(Report& rp, const std::string& NAME, const EccentricFrpInput& in) {
  const int a = in.IA, b = in.IB, h = in.IH, fcu = in.IC0, h0 = h - a;
  const float As0 = in.AS0, Asp0 = in.ASB;
  float M = in.E0, N = in.ZL;  // N: tension, kN; kN*m; under seismic design times gamma_Ra
  const bool seismic = in.KDZ == 1;

  // Frame: date, materials, book head and figure.
  int year = 0, month = 0, day = 0;
  WinDate(year, month, day);
  // The existing concrete of an A- or B-class seismic appraisal at the older
  // code's fcm (GB50023-2009): its compression zone in flexure.
  const bool older = basis::older_code_concrete(in.KDZ, in.LABC);
  const float fc = older ? GETFCMA(rp, fl(fcu)) : GETFC(rp, fl(fcu));
  // The existing concrete's name in the formulas: f_{cm} where it is the older code's.
  const std::string fc_name = older ? "f_{cm}" : "f_{c0}";
  const float a1 = alpha_1(fcu);
  book::TEXHEAD2(rp, year, month, day, 512, book::Standards::Strengthening, NAME,
                 gb_pad("粘纤维复合材法加固大偏拉柱正截面承载力设计", 70));
  if (const std::string beyond = tension_input_beyond(in, false); !beyond.empty())
    return stop(rp, beyond);
  book::TEXFIGCG(rp, book::ColumnFigure::TensionPlate, 4, b, h);

  // Input.
  eccentric_frp_member(rp, in, "纵筋强度等级", true);
  const float ff = eccentric_frp_sheet(rp, in);
  eccentric_frp_loads(rp, in);
  rp.book({R"(\>轴向拉力$N=)", F(N, 9, 2), R"(kN$\\)"});
  rp.book({R"(\>弯矩设计值$ M=)", F(M, 12, 2), R"(kN\bullet m$\\)"});
  rp.book(R"(\end{tabbing})");
  // The force -1 marks a member in tension.
  float gra = 1.0f;
  DEFGRA(rp, in.KDZ, in.LABC, fl(b), fl(h), fc, -1.0f, gra);
  const float fy = GETFY(in.IS0);
  // f'_{y0} of the bars A'_{s0} in compression (GB50010-2010 4.2.3: 400 for
  // grade 500, as the existing member's check RCRSLC takes them), stated
  // apart from f_{y0} where it differs
  const float fyc = GETFYC(in.IS0);
  eccentric_frp_coefficients(rp, in, fy, fc, true, older, fyc);
  rp.result({" 既有纵向钢筋面积As0=", F(As0, 8, 1), "mm^2, A’s0=", F(Asp0, 8, 1), "mm^2, 轴心拉力N=", F(N, 9, 2),
             "kN, M=", F(M, 9, 2), "kN·m"});
  tension_kind(rp, in);
  if (seismic) {
    // gamma_Ra S <= R (GB50011-2010 5.4.2): N and M times gamma_Ra together;
    // the existing member and the sheet follow the static formulas.
    const basis::SectionActions s = basis::apply_seismic_section_rule(rp, gra, {N, M, 0.0f}, {"M", "M"});
    N = s.N, M = s.Mm;
  }

  auto run = [&]() -> std::string {
    // The existing member in eccentric tension.
    if (older)
      rp.book({R"(抗震A类或B类建筑,\ 以下取$f_{c0}=f_{cm}=)", basis::Fstr(fc, 4, 1), R"(N/mm^2$\\[9pt])"});
    rp.book(R"(一、计算原柱拉弯承载力\\[9pt])");
    float Zu0 = 0;
    // (at the actions above; the older code's fcm named f_{cm}, Fcm)
    RCRSLC(rp, a, b, h, fcu, in.IS0, fc, As0, Asp0, M, N, Zu0,
           older ? BarNames::existing0_fcm : BarNames::existing0);
    const float Zu = Zu0 / 1000.0f;
    if (Zu >= N) {
      // (the summary's numbers in the result file's columns; the one squeeze
      // at the end closes the gap after the first "=" only)
      rp.book({R"(原柱拉弯承载力$Z_{u0}=)", F(Zu, 12, 2), R"(kN\geq N=)", F(N, 12, 2), R"(kN,$不必加固！\\)"});
      rp.result({" 原柱拉弯承载力Zu0=", F(Zu, 12, 2), "kN≥N=", F(N, 12, 2), "kN,不必加固！"});
      return line({"Zu0=", F(Zu, 12, 2), "kN≥N=", F(N, 12, 2), "kN,不必加固！"});
    }

    // Strengthening: the eccentricity of the tensile force.
    rp.book(R"(二、柱拉弯承载力加固设计\\[9pt])");
    const float Nn = 1000.0f * N;
    float e0 = 0;
    e0 = 1000.0f * M / N;
    rp.book({R"($e_0=\frac{M}{N}=\frac{)", basis::Fline(M, 12, 2, 1.0e6f / Nn, e0, 1), R"(\times10^6}{)", basis::Fline(Nn, 9, 0, e0 / Nn, e0, 1), "}=", F(e0, 6, 1),
             R"(mm$\\[9pt])"});
    rp.result({" Ac=", F(fl(b) * fl(h), 9, 0), " mm^2; N=", F(N, 10, 2), " kN"});
    // (a small eccentricity stops before e: its e about the bars, h/2 - e0 -
    // a, is the existing member's above, not e0 - h/2 + a)
    if (e0 <= 0.5f * fl(h) - fl(a)) return small_tension_stop(rp);
    const float e = tension_e(rp, e0, h, a);

    // Depth of the compression zone from the moments about the sheet at the
    // tension face.
    rp.book(R"($x=h[1-\sqrt{1-2\times\frac{N(e-a)+f_{y0}A_{s0}a-)"
            R"(f^,_{y0}A^,_{s0}(h-a^,)}{\alpha_1)" + fc_name + R"(bh^2}}]$\\[9pt])");
    rp.book(R"(\begin{small})");
    rp.book({"$=", I(h, 4), R"(\times[1-\sqrt{1-2\times\frac{)", F(Nn, 9, 0), R"(\times()", F(e, 7, 1), "-", I(a, 3),
             ")+", F(fy, 4, 0), R"(\times)", F(As0, 7, 1), R"(\times)", I(a, 3), "-", F(fyc, 4, 0), R"(\times)",
             F(Asp0, 7, 1), R"(\times()", I(h, 4), "-", I(a, 3), ")}{", F(a1, 4, 2), R"(\times)", basis::Fstr(fc, 5, 1),
             R"(\times)", I(b, 4), R"(\times)", I(h, 4), R"(^2}}]$\\[9pt])"});
    rp.book(R"(\end{small})");
    // (in double: the area below takes the depth through the lever a of the
    // sheet about the tension bars, a few millimetres against a depth h of up
    // to metres, so that a single-precision depth would move the area by
    // square millimetres, Af ~ alpha1 fc b (h0 - x) / (ff a) per mm of x)
    const double Rd = 1.0 - 2.0 * (static_cast<double>(Nn) * (e - fl(a)) + static_cast<double>(fy) * As0 * a -
                                   static_cast<double>(fyc) * Asp0 * (h - a)) /
                                (static_cast<double>(a1) * fc * b * static_cast<double>(h) * h);
    const float R = static_cast<float>(Rd);
    if (!(Rd >= 0.0)) return negative_radicand_stop(rp, R);
    const double xd = h * (1.0 - std::sqrt(Rd));
    const float x = static_cast<float>(xd);
    const bool shallow = x < 2.0f * fl(a);
    if (shallow) {
      // (a root below zero is no depth: the line names the branch alone)
      const std::string depth = x < 0.0f ? std::string() : line({"=", F(x, 7, 1), "mm"});
      rp.result({" x", depth, "<2a\"=", I(2 * a, 3), "mm"});
      rp.book({"$", depth, "<2a^,=", I(2 * a, 3), R"(mm$\\[9pt])"});
    } else {
      rp.result({" x=", F(x, 7, 1), "mm"});
      rp.book({"$=", F(x, 7, 1), R"(mm$\\[9pt])"});
    }
    // Beyond xi_b h0 the tension bars do not yield and a sheet on the tension
    // face adds nothing the equilibrium above stands for: as the check (513).
    if (std::string stop = balanced_depth_stop(rp, x, CKMAX(fl(fcu), in.IS0), h0); !stop.empty()) return stop;

    float Af = 0;
    if (shallow) {
      // The compression bars do not yield: moments about them
      // (GB50010-2010 6.2.23).
      rp.result(" 依照GB50010-2010第6.2.23条");
      rp.book(R"(依照GB50010-2010第6.2.23条\\[9pt])");
      const float ep = tension_e_prime(rp, e0, h, a);
      Af = write_sheet_area_about_compression_bars(rp, " Af=[Ne″-Fy0×As0×(h0-a″)]/[Ff×(h-a)]", Nn, ep, fy, As0,
                                                   h0, a, h, ff, 0.0f);
    } else {
      // Moments about the tension bars, the sheet a from them.
      Af = static_cast<float>((static_cast<double>(Nn) * e - static_cast<double>(a1) * fc * b * xd * (h0 - xd / 2.0) -
                               static_cast<double>(fyc) * Asp0 * (h0 - a)) /
                              (static_cast<double>(ff) * a));
      rp.result(older ? " Af=[Ne-α1×Fcm×b×x×(h0-x/2)-F\"y0×A\"s0(h0-a\")]/(Ff×a)"
                      : " Af=[Ne-α1×fc0×b×x×(h0-x/2)-F\"y0×A\"s0(h0-a\")]/(Ff×a)");
      rp.book(older ? R"($A_f=\frac{Ne-\alpha_1f_{cm}bx(h_0-x/2)-f^,_{y0}A^,_{s0}(h_0-a^,)}{f_fa}$\\[9pt])"
                    : R"($A_f=\frac{Ne-\alpha_1f_{c0}bx(h_0-x/2)-f^,_{y0}A^,_{s0}(h_0-a^,)}{f_fa}$\\[9pt])");
      rp.book(R"(\begin{small})");
      // (the eccentricity and the depth to the places the area, a difference
      // of moments some hundred times larger, needs)
      const float over = ff * fl(a);
      const std::string xt = basis::Fline(x, 7, 1, a1 * fc * fl(b) * (fl(h0) - x) / over, Af, 1);
      rp.book({R"(\indent$=\frac{)", F(Nn, 10, 0), R"(\times)", basis::Fline(e, 7, 1, Nn / over, Af, 1), "-",
               F(a1, 4, 2), R"(\times)", basis::Fstr(fc, 5, 1), R"(\times)", I(b, 4), R"(\times)", xt, R"(\times()",
               F(fl(h0), 7, 1), "-", xt, "/2)-",
               F(fyc, 4, 0), R"(\times)", F(Asp0, 7, 1), R"(\times()", F(fl(h0), 7, 1), "-", I(a, 3), ")}{",
               F(ff, 7, 0), R"(\times)", I(a, 3), R"(}$\\[9pt])"});
      rp.book(R"(\end{small})");
      rp.book({R"(\indent$=)", Ffit(Af, 7, 1), R"(mm^2$\\[9pt])"});
    }
    if (Af <= 0.0f) return detailing_sheet(rp);
    rp.result({" 大偏心受拉, 需纤维复合材截面积Af=", Ffit(Af, 9, 1), "mm^2"});
    return line({"大偏心受拉, 需纤维复合材截面积Af=", Ffit(Af, 9, 1), "mm^2"});
  };
  finish_book(rp, run(), 1);
}

}  // namespace qov::frp
