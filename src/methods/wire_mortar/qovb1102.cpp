// Type 1102: P-SWR beam in flexure, a check (JGJ/T325-2014 4.2).
//   Ropes: n along the soffit (Ard = n Ar1), m on each side face at S, 2S,
//   ... mS above the soffit (Arc = 2 m Ar1, centroid ac = S (m + 1)/2);
//   fr = frk / 1.47. All tension steel acts at the centroid
//     a = (fy As a0 + fr Arc ac) / (fy As + fr Arc + fr Ard), h0 = h - a.
//   (4.2.5-1): alpha1 fc0 b x = fy As + fr Ar - f'y A's (T section: b'f, or
//   the flange overhang beside b when x > h'f).
//   xi = x / h00 (h00 = h - a0 of the existing bars) within 0.95 xi_b
//   (general) or 0.90 xi_b (important member), x capped there.
//   (4.2.5-2): Mu = alpha1 fc0 b x (h0 - x/2) + f'y A's (h0 - a')
//   [+ alpha1 fc0 (b'f - b) h'f (h0 - h'f/2)]; the increase over Mu0 should
//   stay within 60 % (4.2.1-3).
//   x < 2a' with compression bars (in the flange, or in the web under a
//   flange thinner than 2a'): moments about the compression bars, each
//   tension force at its own level (GB50010-2010 6.2.14).
#include "methods/wire_mortar/qovb1102.h"

#include "basis/concrete_factors.h"
#include "basis/flexure_branches.h"
#include "basis/flexure_lines.h"
#include "basis/materials.h"
#include "basis/output_limits.h"
#include "book/swritex.h"
#include "book/texfigpc.h"
#include "methods/wire_mortar/asofgss.h"
#include "methods/wire_mortar/mortar_lines.h"
#include "methods/wire_mortar/shear_lines.h"
#include "platform/line.h"
#include "toolkit/toolkit.h"

namespace qov::wire_mortar {

namespace {

const char* const kQ = "\"";  // a prime in the result file

float f(int v) { return static_cast<float>(v); }

void capacity_heading(Report& rp) {
  rp.result(" 4、计算加固梁受弯承载力");
  rp.book(R"(4、计算加固梁受弯承载力\\[9pt])");
}

// A capacity of zero or less has no value to name: the compression bars lie
// below the resultant of the bars and the side ropes (a' beyond h0), whose
// lever arm h0 - a' turns negative. The calculation stops (true).
bool no_capacity(Report& rp, float Mu) {
  if (Mu > 0.0f) return false;
  stop(rp, "错误！Mu≤0，受压钢筋合力点低于加固后受拉合力点，无法计算！");
  return true;
}

// x < 2a' (GB50010-2010 6.2.14, the branch of JGJ/T325-2014 4.2.5): the
// compression bars do not yield; moments about them with each tension force
// at its own level, the bars at h - a0, the soffit ropes at h and the side
// ropes at their centroid h - ac:
//   Mu = fy As (h - a0 - a') + fr Ard (h - a') + fr Arc (h - ac - a').
// False after a stop (no capacity).
struct RopeForces {
  float As, Ard, Arc, ac, fr;  // bars and ropes, mm2; ac mm; fr N/mm2
};
bool about_compression_bars(Report& rp, const RopeSection& s, const RopeForces& r, float x,
                            float& Mu) {
  basis::flexure::write_below_twice_cover(rp, x, s.ap);
  capacity_heading(rp);
  const float hs = f(s.h - s.a), hc = f(s.h) - r.ac;
  Mu = static_cast<float>(basis::branches::moment_about_compression_bars(
      {{static_cast<double>(s.fy) * r.As, hs},
       {static_cast<double>(r.fr) * r.Ard, f(s.h)},
       {static_cast<double>(r.fr) * r.Arc, hc}},
      s.ap));
  rp.book(R"($M_u=f_yA_s(h-a_s-a^,_s)+f_rA_{rd}(h-a^,_s)+f_rA_{rc}(h-a_c-a^,_s)$\\[9pt])");
  rp.book({R"(\indent$=)", F(s.fy, 4, 0), R"(\times)", F(r.As, 9, 1), R"(\times()", I(s.h, 4), "-",
           I(s.a, 3), "-", I(s.ap, 3), ")+", F(r.fr, 7, 1), R"(\times)", F(r.Ard, 8, 2),
           R"(\times()", I(s.h, 4), "-", I(s.ap, 3), ")+", F(r.fr, 7, 1), R"(\times)",
           F(r.Arc, 8, 2), R"(\times()", I(s.h, 4), "-", basis::Ffit(r.ac, 5, 1), "-", I(s.ap, 3),
           R"()$\\[9pt])"});
  if (no_capacity(rp, Mu)) return false;
  rp.book({R"(\indent$=)", basis::Ffit(Mu / 1.0e6f, 9, 2), R"(kN\bullet m$\\[9pt])"});
  rp.result({" Mu=Fy×As×(h-as-a", kQ, "s)+Fr×Ard×(h-a", kQ, "s)+Fr×Arc×(h-ac-a", kQ, "s)=",
             basis::Ffit(Mu / 1.0e6f, 9, 2), "kN·m"});
  return true;
}

// The places a depth x is printed to in Mu's line (kN*m to two places):
// Mu moves alpha_1 fc0 b (h0 - x) a mm of x, and a depth of a few tenths of
// a mm shown "0.1" left the line's numbers 0.04 kN*m off the Mu it prints.
int depth_places(const RopeSection& s, float x, float Mu) {
  const double per_mm = static_cast<double>(s.alpha1) * s.fc0 * s.b * (s.h0 - x) / 1.0e6;
  return basis::places_in_line(x, per_mm, Mu / 1.0e6, 2, 1);
}

}  // namespace

void SB111A(Report& rp, const RopeSection& s, const float& x, float& Mu) {
  Mu = s.alpha1 * s.fc0 * f(s.b) * x * (s.h0 - x / 2.0f) + s.fy * s.Asp * (s.h0 - f(s.ap));
  const int d = depth_places(s, x, Mu);
  rp.book(R"(由JGJ/T325-2014式(4.2.5-2)\\[9pt])");
  rp.book(R"($M_u=\alpha_1f_{c0}bx(h_0-x/2)+f^,_yA^,_s(h_0-a^,_s)$\\[9pt])");
  rp.book({R"(\indent$=)", F(s.alpha1, 4, 2), R"(\times)", basis::Fstr(s.fc0, 4, 1), R"(\times)", I(s.b, 4),
           R"(\times)", basis::Fplaces(x, 7, 1, d), R"(\times()", F(s.h0, 7, 1), "-", basis::Fplaces(x, 6, 1, d), "/2)+",
           F(s.fy, 4, 0), R"(\times)", F(s.Asp, 7, 1), R"(\times()", F(s.h0, 7, 1), "-",
           I(s.ap, 3), R"()$\\[9pt])"});
  if (no_capacity(rp, Mu)) return;
  rp.book({R"(\indent$=)", basis::Ffit(Mu / 1.0e6f, 9, 2), R"(kN\bullet m$\\[9pt])"});
  rp.result({" Mu=α1×Fc×b×x×(h0-x/2)+F", kQ, "y×A", kQ, "s×(h0-a", kQ, "s)=", basis::Ffit(Mu / 1.0e6f, 9, 2),
             "kN·m"});
}

void SB111B(Report& rp, const RopeSection& s, const float& x, float& Mu) {
  const float Mw = s.alpha1 * s.fc0 * f(s.b) * x * (s.h0 - x / 2.0f);
  const float Mf = s.alpha1 * s.fc0 * f(s.bf - s.b) * f(s.hf) * (s.h0 - f(s.hf) / 2.0f);
  const float Ms = s.fy * s.Asp * (s.h0 - f(s.ap));
  Mu = Mw + Mf + Ms;
  const int d = depth_places(s, x, Mu);
  rp.book(R"($M_u=\alpha_1f_{c0}bx(h_0-x/2)+\alpha_1f_{c0}(b^,_f-b))"
          R"(h^,_f(h_0-h^,_f/2)+f^,_yA^,_s(h_0-a^,_s)$\\[9pt])");
  rp.book({R"(\indent$=)", F(s.alpha1, 4, 2), R"(\times)", basis::Fstr(s.fc0, 4, 1), R"(\times)", I(s.b, 4),
           R"(\times)", basis::Fplaces(x, 7, 1, d), R"(\times()", F(s.h0, 7, 1), "-", basis::Fplaces(x, 6, 1, d),
           R"(/2)$\\[9pt])"});
  rp.book({R"(\indent$+)", F(s.alpha1, 4, 2), R"(\times)", basis::Fstr(s.fc0, 4, 1), R"(\times()",
           I(s.bf, 4), "-", I(s.b, 4), R"()\times)", I(s.hf, 4), R"(\times()", F(s.h0, 7, 1), "-",
           I(s.hf, 4), "/2)+", F(s.fy, 4, 0), R"(\times)", F(s.Asp, 7, 1), R"(\times()",
           F(s.h0, 7, 1), "-", I(s.ap, 3), R"()$\\[9pt])"});
  if (no_capacity(rp, Mu)) return;
  rp.book({R"(\indent$=)", basis::Ffit(Mw, 12, 0), "+", basis::Ffit(Mf, 12, 0), "+", basis::Ffit(Ms, 12, 0), "=",
           basis::Ffit(Mu / 1.0e6f, 9, 2), R"(kN\bullet m$\\[9pt])"});
  rp.result({" Mu=α1×Fc×b×x×(h0-x/2)+α1×Fc×(b", kQ, "f-b)×", "h", kQ, "f×(h0-h", kQ,
             "f/2)+F", kQ, "y×A", kQ, "s×(h0-a", kQ, "s)=", basis::Ffit(Mu / 1.0e6f, 9, 2), "kN·m"});
}

bool SB11A(Report& rp, const RopeSection& s, float& x, float& Mu) {
  const float xib = basis::CKMAX(s.fcu, s.IS0);
  const int h00 = s.h - s.a;
  const float xi = x / f(h00);
  // A zone ten times the depth (2a' far beyond h): no section to check.
  if (!basis::prints(xi, 5, 3)) {
    stop(rp, basis::beyond_output("相对受压区高度ξ", xi));
    return false;
  }
  // (the existing bars' effective depth, h00 = h - a0)
  rp.book({R"($h_{00}=h-a_0=)", I(s.h, 4), "-", I(s.a, 3), "=", I(h00, 4), R"(mm$\\[9pt])"});
  rp.result({" h00=", I(h00, 4), "mm"});
  rp.book({R"($\xi=\frac{x}{h_{00}}=\frac{)", F(x, 7, 1), "}{", I(h00, 4), "}=", F(xi, 5, 3)});
  rp.result({" ξ=x/h00=", F(x, 7, 1), "/", I(h00, 4), "=", F(xi, 5, 3)});
  if (s.KZY == 0 || s.KZY == 1) {
    const char* k = limit_text(s.KZY);
    const float limit = (s.KZY == 1 ? 0.90f : 0.95f) * xib;
    if (xi <= limit) {
      rp.result({" ξ≤", k, "ξb=", F(limit, 6, 4), ", 满足要求。"});
      rp.book({R"(\leq \xi_{fb}=)", k, R"(\xi_b=)", k, R"(\times)", F(xib, 5, 3), "=",
               F(limit, 6, 4), R"(,\ $满足要求。\\[9pt])"});
    } else {
      rp.result({" ξ>", k, "ξb=", F(limit, 6, 4), ", 不满足要求。取", k, "ξb"});
      rp.book({R"(> \xi_{b,f}=)", k, R"(\xi_b=)", k, R"(\times)", F(xib, 5, 3), "=",
               F(limit, 6, 4), R"(,\ $取$)", k, R"(\xi_b$\\[9pt])"});
      x = limit * f(h00);
      rp.book({R"($x=)", k, R"(\xi_bh_{00}=)", k, R"(\times)", F(xib, 5, 3), R"(\times)", I(h00, 4),
               "=", F(x, 6, 1), R"(mm$\\[9pt])"});
    }
  } else {
    rp.book(R"($\\[9pt])");
  }
  if (s.bf <= s.b)
    SB111A(rp, s, x, Mu);
  else
    SB111B(rp, s, x, Mu);
  return Mu > 0.0f;  // else stopped, the capacity unnamed
}

void QOVB1102(Report& rp, const int& CODE, const std::string& NAME, const RopeBeamInput& in) {
  const int b = in.IB, h = in.IH, bf = in.IBF, hf = in.IHF, a0 = in.IA, ap = in.IAB;
  const int n = in.KDG, m = in.KCG, S = in.JS;
  const float As = in.AS, Asp = in.ASB;
  const bool bars = Asp >= 0.1f;
  const float fcu = f(in.ICS);

  // 1. Head.
  rp.result(" 预应力高强钢丝绳受弯梁加固复核");
  rp.result({" b=", I(b, 4), ",h=", I(h, 4), ",b", kQ, "f=", I(bf, 4), ",h", kQ, "f=", I(hf, 4),
             ",as=", I(a0, 3), ",a", kQ, "s=", I(ap, 3), "mm,As=", F(As, 8, 1), ",A", kQ,
             "s=", F(Asp, 8, 1), "mm^2"});
  int year = 0, month = 0, day = 0;
  WinDate(year, month, day);
  book::TEXHEAD2(rp, year, month, day, CODE, book::Standards::WireRope, NAME,
                 rope_beam_type(CODE).title);
  int scratch = 0;
  book::TEXFIGPC(rp, 501, b, h, bf, hf, 0, scratch, 0, Asp, 0.0f);

  // 2. Input; the ropes.
  const float fc0 = basis::GETFC(rp, fcu);
  const float fy = basis::GETFY(in.IS0);
  const float fr = f(in.ISS) / 1.47f;
  const float a1 = basis::alpha_1(in.ICS);
  const float Ar1 = ASOFGSS(rp, in.DG);
  const float Ard = f(n) * Ar1, Arc = 2.0f * f(m) * Ar1, Ar = Ard + Arc;
  const float ac = m > 0 ? f(S) * f(m + 1) / 2.0f : 0.0f;
  // Counts of ropes beyond what their records print: beyond the method.
  if (!basis::prints(static_cast<long long>(n), 2)) return stop(rp, basis::beyond_output("梁底钢丝绳根数n", n));
  if (!basis::prints(2LL * m, 2)) return stop(rp, basis::beyond_output("梁两侧钢丝绳根数", 2.0 * m));
  if (!basis::prints(Ar, 8, 2)) return stop(rp, basis::beyond_output("钢丝绳截面积Ar/mm^2", Ar));
  book_rope_beam(rp, in, "a_0");
  rp.book(R"(2、加固信息\\)");
  rp.book(R"(\begin{tabbing})");
  rp.book({R"(\hspace{4em}\=\ 钢丝绳标准抗拉强度：\ $f_{rk}=)", I(in.ISS, 4), R"(MPa$\\)"});
  rp.book({R"(\>钢丝绳直径：\ $d=)", F(in.DG, 4, 1), R"(mm$,\ 截面积$A_{r1}=)", F(Ar1, 7, 2),
           R"(mm^2$\\)"});
  rp.book({R"(\>钢丝绳布置在梁底的根数。n=)", I(n, 2), R"(\\)"});
  rp.book({R"(\>梁底高强钢丝绳截面积$A_{rd}=)", F(Ard, 8, 2), R"(mm^2$\\)"});
  rp.book({R"(\>钢丝绳布置在梁两侧的根数\ m=)", I(2LL * m, 2), R"(\\)"});
  rp.book({R"(\>梁两侧钢丝绳竖向间距\ S=)", I(S, 3), R"(mm\\)"});
  rp.book({R"(\>梁两侧高强钢丝绳截面积$A_{rc}=)", F(Arc, 8, 2), R"(mm^2$\\)"});
  rp.book({R"(\>高强钢丝绳总截面积$A_{r}=A_{rd}+A_{rc}=)", F(Ard, 8, 2), "+", F(Arc, 8, 2), "=",
           F(Ar, 8, 2), R"(mm^2$\\)"});
  // ac of 100 mm and more (side ropes above the lowest 200 mm) in full.
  rp.book({R"(\>梁两侧钢丝绳重心距梁底高度$a_c=)", basis::Ffit(ac, 4, 1), R"(mm$\\)"});
  rp.book(R"(\end{tabbing})");
  rp.result({" Ard=", F(Ard, 8, 2), "mm^2; Arc=", F(Arc, 8, 2), "mm^2"});
  rp.result({" 钢丝绳截面积Ar=Ard+Arc=", F(Ard, 8, 2), "+", F(Arc, 8, 2), "=", F(Ar, 8, 2), "mm^2"});
  rp.result({" 钢丝绳标准抗拉强度：Frk=", I(in.ISS, 4), ",设计值Fr=", F(fr, 6, 1), "MPa"});

  // 3. Loads; coefficients.
  rp.book(R"(3、荷载和地震设防信息\\)");
  rp.book(R"(\begin{tabbing})");
  if (in.KZY == 1) {
    rp.result(" 构件重要性：重要构件，非抗震设计");
    rp.book(R"(\hspace{4em}\=\ 构件重要性：\ 重要构件\\)");
  } else {
    rp.result(" 构件重要性：一般构件，非抗震设计");
    rp.book(R"(\hspace{4em}\=\ 构件重要性：\ 一般构件\\)");
  }
  rp.book(R"(\>非抗震设计\\)");
  rp.book(R"(\end{tabbing})");
  if (no_depth(rp, h, a0)) return;
  if (Ar1 <= 0.0f) {
    stop(rp, line({"错误！钢丝绳直径d=", F(in.DG, 5, 1), "mm不在钢丝绳截面积表中，无法计算！"}));
    return;
  }
  book_rope_coefficients(rp, fy, in.ISS, fr, fc0);
  // The bars' distances and alpha_1 under the names the formulas take.
  rp.book({R"($a_s=)", I(a0, 3), R"(mm$,\ $a^,_s=)", I(ap, 3), R"(mm$,\ $\alpha_1=)", F(a1, 4, 2), R"($\\[9pt])"});

  // 4. The existing beam.
  rp.result(" 1、计算原梁受弯承载力");
  rp.book(R"(1、计算原梁受弯承载力\\[9pt])");
  int over = 0;
  float x0 = 0, Mu0 = 0;
  existing_rope_beam_capacity(rp, in, true, fy, fc0, a1, over, x0, Mu0);
  if (over > 0) {
    stop_over_reinforced(rp);
    return;
  }

  // 5. The centroid of all tension steel.
  rp.result(" 2、计算加固梁所有钢筋、钢丝绳重心距梁底高度");
  rp.book(R"(2、计算加固梁所有钢筋、钢丝绳重心距梁底高度\\[9pt])");
  const float a = (fy * As * f(a0) + fr * Arc * ac) / (fy * As + fr * Arc + fr * Ard);
  rp.result({" a=(Fy×As×a0+Fr×Arc×ac)/(Fy×As+Fr×Arc+Fr×Ard)=", F(a, 6, 1), "mm"});
  // (the side and the bottom ropes of one strength f_r; the bottom ropes'
  // centroid on the soffit)
  rp.book({R"(受拉钢筋合力点至梁底$a_0=)", I(a0, 3), R"(mm$\\[9pt])"});
  rp.book(R"($a=\frac{f_yA_sa_0+f_rA_{rc}a_c+f_rA_{rd}\times0})"
          R"({f_yA_s+f_rA_{rc}+f_rA_{rd}}$\\[9pt])");
  rp.book({R"($=\frac{)", F(fy, 4, 0), R"(\times)", F(As, 7, 1), R"(\times)", I(a0, 3), "+",
           F(fr, 7, 1), R"(\times)", F(Arc, 7, 2), R"(\times)", basis::Ffit(ac, 5, 1), "+0}{", F(fy, 4, 0),
           R"(\times)", F(As, 7, 1), "+", F(fr, 7, 1), R"(\times)", F(Arc, 7, 2), "+", F(fr, 7, 1),
           R"(\times)", F(Ard, 7, 2), "}=", F(a, 6, 1), R"(mm$\\[9pt])"});
  const float h0 = f(h) - a;
  rp.result({" h0=h-a=", I(h, 5), "-", F(a, 6, 1), "=", F(h0, 6, 1), "mm"});
  rp.book({R"($h_0=h-a=)", I(h, 5), "-", F(a, 6, 1), "=", F(h0, 6, 1), R"(mm$\\[9pt])"});
  const RopeForces ropes{As, Ard, Arc, ac, fr};
  const RopeSection s{.a = a0, .ap = ap, .b = b, .h = h, .bf = bf, .hf = hf, .IS0 = in.IS0,
                      .KZY = in.KZY, .alpha1 = a1, .Asp = Asp, .fcu = fcu, .fc0 = fc0, .fy = fy,
                      .h0 = h0};

  // 6. Depth of the compression zone, (4.2.5-1).
  rp.result(" 3、计算加固梁受压区高度");
  rp.book(R"(3、计算加固梁受压区高度\\[9pt])");
  rp.book(R"(由JGJ/T325-2014式(4.2.5-1)\\[9pt])");
  const float N = fy * As + fr * Ar - fy * Asp;
  const bool tee = bf > b;
  const int bw = tee ? bf : b;
  float x = N / (a1 * fc0 * f(bw));
  const std::string numbers =
      line({R"(=\frac{)", F(fy, 4, 0), R"(\times)", F(As, 7, 1), "+", F(fr, 7, 1), R"(\times)",
            F(Ar, 7, 2), "-", F(fy, 4, 0), R"(\times)", F(Asp, 7, 1), "}{", F(a1, 4, 2),
            R"(\times)", basis::Fstr(fc0, 4, 1), R"(\times)", I(bw, 4), "}",
            x > 0.0f ? "=" + basis::Ffit(x, 7, 1) + "mm" : R"(\leq0)", R"($\\[9pt])"});
  // A zone of no positive depth (the compression bars outweigh the tension)
  // is named as such in the lines below, the branch x < 2a' following.
  float Mu = 0;
  bool about_bars = false;  // x < 2a': moments about the compression bars
  if (!tee) {
    rp.book(R"($x=\frac{f_yA_s+f_rA_r-f^,_yA^,_s}{\alpha_1f_{c0}b}$\\[9pt])");
    rp.book("$x" + numbers);
    if (x > 0.0f)
      rp.result({" x=(Fy×As+Fr×Ar-Fy×A", kQ, "s)/(α1×Fc×b)=", F(x, 8, 1), "mm"});
    else
      rp.result({" x=(Fy×As+Fr×Ar-Fy×A", kQ, "s)/(α1×Fc×b)≤0"});
    about_bars = bars && basis::branches::below_twice_cover(x, ap, Asp);
    if (about_bars) {
      if (!about_compression_bars(rp, s, ropes, x, Mu)) return;
    } else {
      capacity_heading(rp);
      if (!SB11A(rp, s, x, Mu)) return;
    }
  } else {
    rp.book(R"($x=\frac{f_yA_s+f_rA_r-f^,_yA^,_s}{\alpha_1f_{c0}b^,_f}$\\[9pt])");
    rp.book("$" + numbers);
    if (x > 0.0f)
      rp.result({" x=(Fy×As+Fr×Ar-Fy×A", kQ, "s)/(α1×Fc×b", kQ, "f)=", F(x, 8, 1), "mm"});
    else
      rp.result({" x=(Fy×As+Fr×Ar-Fy×A", kQ, "s)/(α1×Fc×b", kQ, "f)≤0"});
    about_bars = bars && basis::branches::below_twice_cover(x, ap, Asp) && x <= f(hf);
    if (x <= f(hf)) {
      // First class: the flange holds the whole zone; no relative-depth limit.
      // A zone of no positive depth is said as such, not as a negative x.
      rp.result({" x", basis::flexure::depth_or_branch(x, Fw(x, 7, 1) + "mm", "≤0"), "≤h", kQ,
                 "f, 属于第一类T形截面"});
      rp.book({R"($x)", basis::flexure::depth_or_branch(x, Fw(x, 7, 1) + "mm", R"(\leq0)"),
               R"(\leq h^,_f$,\ 属于第一类T形截面\\[9pt])"});
      if (about_bars) {
        if (!about_compression_bars(rp, s, ropes, x, Mu)) return;
      } else {
        capacity_heading(rp);
        Mu = a1 * fc0 * f(bf) * x * (h0 - x / 2.0f) + fy * Asp * (h0 - f(ap));
        rp.book(R"(由JGJ/T325-2014式(4.2.5-2)\\[9pt])");
        rp.book(R"($M_u=\alpha_1f_{c0}b^,_fx(h_0-x/2)+f^,_yA^,_s(h_0-a^,_s)$\\[9pt])");
        // (the depth to the places the moment needs: a shallow zone's lever
        // is nearly h0, and its force moves the moment by alpha1 fc0 b'f h0 a mm)
        auto x_text = [&](int w) { return basis::Fline(x, w, 1, a1 * fc0 * f(bf) * (h0 - x) / 1.0e6f, Mu / 1.0e6f, 2); };
        rp.book({R"(\indent$=)", F(a1, 4, 2), R"(\times)", basis::Fstr(fc0, 4, 1), R"(\times)", I(bf, 4),
                 R"(\times)", x_text(7), R"(\times()", F(h0, 7, 1), "-", x_text(6), "/2)+",
                 F(fy, 4, 0), R"(\times)", F(Asp, 7, 1), R"(\times()", F(h0, 7, 1), "-", I(ap, 3),
                 R"()$\\[9pt])"});
        if (no_capacity(rp, Mu)) return;
        rp.book({R"(\indent$=)", basis::Ffit(Mu / 1.0e6f, 9, 2), R"(kN\bullet m$\\[9pt])"});
        rp.result({" Mu=α1×Fc×b", kQ, "f×x×(h0-x/2)+F", kQ, "y×A", kQ, "s×(h0-a", kQ, "s)=",
                   basis::Ffit(Mu / 1.0e6f, 9, 2), "kN·m"});
      }
    } else {
      // Second class: the web takes what the flange overhang does not.
      // (the second depth a pass of its own: x is worked out anew)
      rp.result({" x=", F(x, 7, 1), "mm>h", kQ, "f, 属于第二类T形截面"});
      rp.result(" 重新计算x");
      rp.book({R"($x=)", F(x, 7, 1), R"(mm> h^,_f$,\ 属于第二类T形截面\\[9pt])"});
      rp.book(R"(重新计算$x$\\[9pt])");
      rp.book(R"($x=\frac{f_yA_s+f_rA_r-f^,_yA^,_s)"
              R"(-\alpha_1f_{c0}(b^,_f-b)h^,_f}{\alpha_1f_{c0}b}$\\[9pt])");
      x = (N - a1 * fc0 * f(bf - b) * f(hf)) / (a1 * fc0 * f(b));
      rp.result({" x=[Fy×As+Fr×Ar-Fy×A", kQ, "s-α1×Fc×(b", kQ, "f-b)×h", kQ, "f]/(α1×Fc×b)=", F(x, 8, 1),
                 "mm"});
      rp.book(R"(\begin{small})");
      rp.book({R"($=\frac{)", F(fy, 4, 0), R"(\times)", F(As, 7, 1), "+", F(fr, 7, 1), R"(\times)",
               F(Ar, 7, 2), "-", F(fy, 4, 0), R"(\times)", F(Asp, 7, 1), "-", F(a1, 4, 2),
               R"(\times)", basis::Fstr(fc0, 4, 1), R"(\times()", I(bf, 4), "-", I(b, 4), R"()\times)",
               I(hf, 3), "}{", F(a1, 4, 2), R"(\times)", basis::Fstr(fc0, 4, 1), R"(\times)", I(b, 4), "}=",
               F(x, 7, 1), R"(mm$\\[9pt])"});
      rp.book(R"(\end{small})");
      // A flange thinner than 2a': the zone reaches into the web and may
      // still be shallower than 2a' (GB50010-2010 6.2.14, as the first class).
      about_bars = bars && basis::branches::below_twice_cover(x, ap, Asp);
      if (about_bars) {
        if (!about_compression_bars(rp, s, ropes, x, Mu)) return;
      } else {
        capacity_heading(rp);
        rp.book(R"(由JGJ/T325-2014式(4.2.5-4)(改正)\\[9pt])");
        if (!SB11A(rp, s, x, Mu)) return;
      }
    }
  }

  // 8. Summary; the increase should stay within 60 % (4.2.1-3).
  const std::string depth = about_bars ? basis::flexure::below_twice_cover_brief(x, ap)
                                : line({"x=", F(x, 7, 1), "mm"});
  std::string summary = line({depth, ",Mu=", basis::Ffit(Mu / 1.0e6f, 8, 2), "kN·m"});
  if (Mu > rope_increase_cap(Mu0)) {
    const float cap = rope_increase_cap(Mu0) / 1.0e6f;
    write_rope_increase_cap(rp, Mu0);
    summary = line({"Mu＞1.6Mu0,取=1.6Mu0=", F(cap, 9, 1), "kN·m"});
  }
  finish(rp, summary);
}

}  // namespace qov::wire_mortar
