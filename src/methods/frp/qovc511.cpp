#include "methods/frp/qovc511.h"

#include <cmath>

#include "basis/concrete_factors.h"
#include "basis/eccentric_branches.h"
#include "basis/flexure_branches.h"
#include "basis/flexure_lines.h"
#include "basis/materials.h"
#include "basis/output_limits.h"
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

void QOVC511(Report& rp, const std::string& NAME, EccentricFrpInput& in) {
  const int a = in.IA, b = in.IB, h = in.IH, fcu = in.IC0, h0 = h - a;
  const float As0 = in.AS0, Asp0 = in.ASB, Af = in.E0;
  const bool seismic = in.KDZ == 1;

  int year = 0, month = 0, day = 0;
  WinDate(year, month, day);
  // The existing concrete of an A- or B-class seismic appraisal at the older
  // code's fcm (GB50023-2009): its compression zone in flexure.
  const bool older = basis::older_code_concrete(in.KDZ, in.LABC);
  const float fc = older ? GETFCMA(rp, fl(fcu)) : GETFC(rp, fl(fcu));
  // The existing concrete's name in the formulas: f_{cm} where it is the older code's.
  const std::string fc_name = older ? "f_{cm}" : "f_c";
  const float a1 = alpha_1(fcu);
  const float xib = CKMAX(fl(fcu), in.IS0);
  book::TEXHEAD2(rp, year, month, day, 513, book::Standards::Strengthening, NAME,
                 gb_pad("粘纤维复合材法加固大偏拉柱正截面承载力设计（已知e0求Nu）", 70));
  if (const std::string beyond = tension_input_beyond(in, true); !beyond.empty())
    return stop(rp, beyond);
  book::TEXFIGCG(rp, book::ColumnFigure::TensionPlate, 4, b, h);

  // Input.
  eccentric_frp_member(rp, in, "纵筋强度等级", true);
  const float ff = eccentric_frp_sheet(rp, in, line({R"(\>碳纤维截面积$ A_f=)", basis::Ffit(Af, 7, 2), R"(mm^2$\\)"}));
  eccentric_frp_loads(rp, in);
  rp.book({seismic ? R"(\>偏心距$e_{0E}=)" : R"(\>偏心距$e_0=)", F(in.ZL, 9, 2), R"(mm$\\)"});
  rp.book(R"(\end{tabbing})");
  // The force -1 marks a member in tension.
  float gra = 1.0f;
  DEFGRA(rp, in.KDZ, in.LABC, fl(b), fl(h), fc, -1.0f, gra);
  const float fy = GETFY(in.IS0);
  // f'_{y0} of the bars A'_{s0} in compression (GB50010-2010 4.2.3: 400 for
  // grade 500), stated apart from f_{y0} where it differs
  const float fyc = GETFYC(in.IS0);
  eccentric_frp_coefficients(rp, in, fy, fc, false, older, fyc);
  rp.result({" 既有纵向钢筋面积As0=", F(As0, 8, 1), "mm^2, A’s0=", F(Asp0, 8, 1), "mm^2, 偏心距e0=", F(in.ZL, 9, 2),
             "mm, Af=", basis::Ffit(Af, 9, 2), "mm^2"});
  tension_kind(rp, in);
  rp.result({" Ac=", F(fl(b) * fl(h), 9, 0), " mm^2"});

  auto run = [&]() -> std::string {
    // gamma_Ra N <= Nu at the entered e0 (GB50011-2010 5.4.2): e0 stays, the
    // static Nu below, divided by gamma_Ra at the end.
    if (seismic) basis::write_seismic_eccentricity(rp, in.ZL);
    if (older) rp.book({R"(抗震A类或B类建筑,\ 以下取$f_c=f_{cm}=)", basis::Fstr(fc, 4, 1), R"(N/mm^2$\\[9pt])"});
    const float e0 = in.ZL;
    const float e = tension_e(rp, e0, h, a);

    // GB50367-2013 (10.7.3-1) and (10.7.3-2): moments about the tensile force.
    rp.book(R"(代入GB50367-2013式(10.7.3-1),\ 式(10.7.3-2)并联立求解得$x$的二次方程，其系数如下：\\[9pt])");
    const float A = a1 * fc * fl(b) / 2.0f;
    rp.book({R"($A=\alpha_1)", fc_name, R"(b/2=)", F(a1, 4, 2), R"(\times)", basis::Fstr(fc, 4, 1), R"(\times)", I(b, 4), "/2=", F(A, 9, 1),
             R"($\\[9pt])"});
    const float B = -a1 * fc * fl(b) * (e + fl(h0));
    rp.book({older ? R"($B=-\alpha_1f_{cm}b(e+h_0)=-)" : R"($B=-\alpha_1f_cb(e+h_0)=-)", F(a1, 4, 2), R"(\times)", basis::Fstr(fc, 4, 1), R"(\times)", I(b, 4),
             R"(\times()", F(e, 7, 1), "+", I(h0, 4), ")=", F(B, 15, 1), R"($\\[9pt])"});
    const float sheet = ff * Af;
    const float C = fy * As0 * e + sheet * (e - fl(a)) - fyc * Asp0 * (fl(h0 - a) + e);
    rp.book(R"($C=f_{y0}A_{s0}e+f_fA_f(e-a)-f^,_{y0}A^,_{s0}(h_0-a^,+e)$\\[9pt])");
    rp.book({"$=", F(fy, 6, 0), R"(\times)", F(As0, 7, 1), R"(\times)", F(e, 8, 2), "+", F(ff, 9, 0),
             R"(\times)", basis::Ffit(Af, 8, 2), R"(\times()", F(e, 9, 1), "-", I(a, 3), R"()$\\[9pt])"});
    rp.book({"$-", F(fyc, 7, 0), R"(\times)", F(Asp0, 8, 1), R"(\times()", I(h0, 4), "-", I(a, 3), "+", F(e, 8, 2),
             ")=", F(C, 15, 0), R"($\\[9pt])"});
    // (the coefficients divided by A under names of their own, B_1 and C_1:
    // B and C keep the values stated above)
    const float Bn = B / A, Cn = C / A;
    rp.book({R"($A$规一化后得,\ $B_1=B/A=)", F(Bn, 9, 1), R"(,\ C_1=C/A=)", F(Cn, 14, 1), R"($\\[9pt])"});
    // No equilibrium of the moments when the radicand is negative.
    const float disc = Bn * Bn - 4.0f * Cn;
    if (!(disc >= 0.0f)) return negative_radicand_stop(rp, disc);
    float x = (-Bn - std::sqrt(disc)) / 2.0f;  // the smaller root
    // A root of metres (the equation's branch is checked below) in full.
    // A root below zero is no depth: the line ends with the branch it leads
    // to, x < 2a' where the force lies outside the bars (large-eccentricity
    // tension), no positive depth where it lies between them.
    const bool outside = e0 > 0.5f * fl(h) - fl(a);
    if (x < 0.0f) {
      rp.book({R"($x=[-B_1-\sqrt{B^2_1-4\times C_1}]/2)", basis::flexure::no_depth_bound(a, outside, true), R"($\\[9pt])"});
      rp.result({" x=[-B1-√(B1^2-4C1)]/2", basis::flexure::no_depth_bound(a, outside, false)});
    } else {
      rp.book({R"($x=[-B_1-\sqrt{B^2_1-4\times C_1}]/2=)", basis::Ffit(x, 7, 1), R"(mm$\\[9pt])"});
      rp.result({" x=[-B1-√(B1^2-4C1)]/2=", basis::Ffit(x, 7, 1), "mm"});
    }

    if (std::string stop = balanced_depth_stop(rp, x, xib, h0); !stop.empty()) return stop;

    // The force between the bar layers (e0 <= h/2 - a): small-eccentricity
    // tension, whatever the depth.
    if (e0 <= 0.5f * fl(h) - fl(a)) return small_tension_stop(rp);
    float Nu = 0;
    if (x < 2.0f * fl(a)) {
      // The compression bars do not yield: moments about them.
      // (the depth found again by another equation: a second pass of x)
      rp.result(" x＜2a\", 以上的求解方程的在不适合范围，以下重新求x");
      rp.book(R"($x<2a^,$,\ 以上的求解方程的在不适合范围，以下重新求$x$\\[9pt])");
      const float ep = tension_e_prime(rp, e0, h, a);
      x = (fy * As0 * (ep - fl(h0 - a)) + sheet * (ep - fl(h - a)) - fyc * Asp0 * ep) / (a1 * fc * fl(b) * ep);
      rp.result(older ? " x={Fy0×As0(e\"-h0+a\")+Ff×Af(e\"-h+a\")-F\"y0×A\"s0×e\"}/{α1×Fcm×b×e\"}"
                      : " x={Fy0×As0(e\"-h0+a\")+Ff×Af(e\"-h+a\")-F\"y0×A\"s0×e\"}/{α1×Fc×b×e\"}");
      rp.book({R"($x=\frac{f_{y0}A_{s0}(e^,-h_0+a^,)+f_fA_f(e^,-h+a^,)-f^,_{y0}A^,_{s0}e^,})",
               older ? R"({\alpha_1f_{cm}be^,}$\\[9pt])" : R"({\alpha_1f_cbe^,}$\\[9pt])"});
      rp.book(R"(\begin{small})");
      rp.book({R"($=\frac{)", F(fy, 5, 0), R"(\times)", F(As0, 7, 1), R"(\times()", F(ep, 7, 1), "-", F(fl(h0), 7, 1),
               "+", I(a, 3), ")+", F(ff, 7, 0), R"(\times)", basis::Ffit(Af, 7, 2), R"(\times()", F(ep, 7, 1), "-",
               I(h, 4), "+", I(a, 3), ")-", F(fyc, 5, 0), R"(\times)", F(Asp0, 7, 1), R"(\times)", F(ep, 7, 1), "}{",
               F(a1, 5, 2), R"(\times)", basis::Fstr(fc, 5, 2), R"(\times)", I(b, 5), R"(\times)", F(ep, 7, 1),
               R"(}$\\[9pt])"});
      rp.book(R"(\end{small})");
      const std::string again = basis::Ffit(x, 7, 1) + "mm";
      rp.book({"$", basis::flexure::depth_or_branch(x, again, basis::flexure::twice_cover_bound_book(a)), R"($\\[9pt])"});
      rp.result({" x", basis::flexure::depth_or_branch(x, again, basis::flexure::twice_cover_bound(a))});
      // The sheet's lever arm about the compression bars h - a' is h0 (a = a').
      Nu = static_cast<float>(basis::capacity_about_compression_bars(
          basis::branches::moment_about_compression_bars(
              {{static_cast<double>(fy) * As0, static_cast<double>(h0)}, {static_cast<double>(sheet), static_cast<double>(h)}},
              a),
          ep));
      rp.book(R"($N_u=[f_{y0}A_{s0}(h_0-a^,)+f_fA_f(h-a^,)]/e^,$\\[9pt])");
      rp.result({" Nu=[Fy0×As0(h0-a\")+Ff×Af(h-a\")]/e\"=",
                 F(Nu / 1000.0f, 9, 2), "kN"});
      rp.book({"$=[", F(fy, 6, 0), R"(\times)", F(As0, 7, 1), R"(\times()", F(fl(h0), 7, 1), "-", I(a, 3), ")+",
               F(ff, 9, 0), R"(\times)", basis::Ffit(Af, 7, 2), R"(\times()", I(h, 5), "-", I(a, 3), ")]/", F(ep, 7, 1),
               R"($\\[9pt])"});
    } else {
      rp.book(R"($x>a^,$,\ 有一侧纵筋受压,\ 即为大偏心受拉。\\[9pt])");
      rp.book(R"($x$代入GB50367-2013式(10.7.3-1)得\\[9pt])");
      Nu = fy * As0 + sheet - a1 * fc * fl(b) * x - fyc * Asp0;
      rp.book({R"($N_u=f_{y0}A_{s0}+f_fA_f-\alpha_1)", fc_name, R"( b x-f^,_{y0}A^,_{s0}$\\[9pt])"});
      rp.result(older ? " Nu=Fy0×As0+Ff×Af-α1×Fcm×b×x-F\"y0×A\"s0" : " Nu=Fy0×As0+Ff×Af-α1×Fc×b×x-F\"y0×A\"s0");
      rp.book({"$=", F(fy, 6, 0), R"(\times)", F(As0, 7, 1), "+", F(ff, 9, 0), R"(\times)", basis::Ffit(Af, 7, 2), "-",
               F(a1, 4, 2), R"(\times)", basis::Fstr(fc, 5, 1), R"(\times)", I(b, 4), R"(\times)", F(x, 7, 1), "-", F(fyc, 4, 0),
               R"(\times)", F(Asp0, 7, 1), R"($\\[9pt])"});
    }
    rp.book({"$=", F(Nu, 12, 1), R"(N$\\[9pt])"});
    // (under the name the seismic line below divides, Nu)
    rp.result({" 大偏心受拉, 受拉承载力Nu=", F(Nu / 1000.0f, 9, 2), "kN"});
    if (seismic) {
      const float NuE = basis::seismic_axial_capacity(gra, Nu / 1000.0f);
      return line({"大偏心受拉, ", basis::write_seismic_axial_capacity(rp, gra, Nu / 1000.0f, NuE)});
    }
    return line({"大偏心受拉, 受拉承载力Nu=", F(Nu / 1000.0f, 9, 2), "kN"});
  };
  finish_book(rp, run(), 1);
}

}  // namespace qov::frp
