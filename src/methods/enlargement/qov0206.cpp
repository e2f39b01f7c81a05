#include "methods/enlargement/qov0206.h"

#include <cmath>

#include "basis/bar_names.h"
#include "basis/bmmu0.h"
#include "basis/concrete_factors.h"
#include "basis/flexure_branches.h"
#include "basis/flexure_lines.h"
#include "basis/kernel_lines.h"
#include "basis/materials.h"
#include "basis/output_limits.h"
#include "book/swritex.h"
#include "book/texfigzh.h"
#include "methods/enlargement/beam_lines.h"
#include "platform/fortran.h"
#include "platform/text.h"
#include "toolkit/toolkit.h"

namespace qov::enlargement {

using namespace qov::basis;

namespace {

using basis::lines::F;
using basis::lines::I;

const float M6 = 1.0e6f;

// A section that stays over-reinforced with its whole zone replaced: the
// zone of the tension force T in the replacement concrete, T/(alpha1 fc b),
// lies below xi_b h0.
struct OverReinforced {
  int b, h0, ap;
  float alpha1, fc, fc0;  // N/mm2
  float fy, Asp;          // f'y (N/mm2) and A's (mm2) of the compression bars
  float fcu;              // grade of the replacement concrete (beta1, eps_cu)
  int bar_grade;
  float M;                // N*mm
  double T;               // fy As - f'y A's, N
  float xb;               // xi_b h0, mm
};

// The bars do not yield, and the zone is held at xn = xi_b h0 as the
// existing beam's is (GB50010-2010 6.2.10-3): hn of the replacement concrete
// over xn - hn of the existing, about the tension bars (GB50367-2013
// 6.2.3-1), carries
//   Mu(hn) = alpha1 fc b hn (h0 - hn/2) + alpha1 fc0 b (xn - hn)(h0 - (xn + hn)/2)
//            + sigma's A's (h0 - a')   (N*mm),
// sigma's = f'y, or the bars' plane-section stress where xn < 2a'
// (held_zone_bar_stress: a held zone is never the branch about the
// compression bars),
// which rises with hn by alpha1 b (fc - fc0)(h0 - hn): the depth that
// carries M is
//   hn = h0 - sqrt(h0^2 - 2 (M - Mu(0)) / (alpha1 b (fc - fc0))),
// none where even hn = xn falls short. Writes the lines, the summary and
// the depth returned in IHN.
void over_reinforced(Report& rp, ReplacedZoneInput& in, const OverReinforced& o, bool all_over = true) {
  const double u = static_cast<double>(o.alpha1) * o.b, h0 = o.h0, xn = o.xb;
  const bool plane = o.Asp > 0.0f && 2.0f * static_cast<float>(o.ap) > o.xb;
  const std::string x_all = basis::Ffit(static_cast<float>(o.T / (u * o.fc)), 9, 1);
  const std::string Txt = basis::Ffit(static_cast<float>(o.T / 1000.0), 9, 1);
  const std::string xbt = F(o.xb, 7, 1);
  if (all_over) {
    rp.result({" T=Fy×As-F\"y×A\"s=", Txt, "kN, 受压区全部置换xn=T/(α1×Fc×b)=", x_all, "mm>ξb×h0=", xbt,
               "mm, 超筋"});
    rp.book({R"($T=f_yA_s-f^,_yA^,_s=)", Txt, R"(kN$,\ 受压区全部置换$x_n=\frac{T}{\alpha_1f_cb}=)", x_all,
             R"(mm>\xi_bh_0=)", xbt, R"(mm$,\ 超筋\\[9pt])"});
  }
  rp.result(" 按GB50010-2010第6.2.10条取xn=ξb×h0, 按GB50367-2013式(6.2.3-1)对受拉钢筋合力点取矩");
  rp.book(R"(按GB50010-2010第6.2.10条取$x_n=\xi_bh_0$,\ 按GB50367-2013式(6.2.3-1)对受拉钢筋合力点取矩：\\[9pt])");
  const double fyAsp =
      plane ? static_cast<double>(held_zone_bar_stress(rp, o.xb, o.ap, o.fcu, o.bar_grade, o.fy)) * o.Asp
            : static_cast<double>(o.fy) * o.Asp;
  auto Mu = [&](double hn) {
    return u * o.fc * hn * (h0 - hn / 2.0) + u * o.fc0 * (xn - hn) * (h0 - (xn + hn) / 2.0) + fyAsp * (h0 - o.ap);
  };
  const double bottom = Mu(0.0), top = Mu(xn);
  rp.result({" Mu=α1×Fc×b×hn×(h0-hn/2)+α1×Fc0×b×(xn-hn)×(h0-(xn+hn)/2)+", plane ? "σ\"s" : "F\"y", "×A\"s×(h0-a\")"});
  rp.result({" hn=0时Mub=", basis::Ffit(static_cast<float>(bottom / M6), 9, 2), "kN·m; hn=xn时Mut=",
             basis::Ffit(static_cast<float>(top / M6), 9, 2), "kN·m"});
  rp.book({R"($M_u=\alpha_1f_cbh_n(h_0-\frac{h_n}{2})+\alpha_1f_{c0}b(x_n-h_n)(h_0-\frac{x_n+h_n}{2})+)",
           plane ? R"(\sigma^,_s)" : "f^,_y", R"(A^,_s(h_0-a^,)$\\[9pt])"});
  rp.book({R"($h_n=0$时$M_{ub}=)", basis::Ffit(static_cast<float>(bottom / M6), 9, 2), R"(kN\bullet m$,\ $h_n=x_n$时$M_{ut}=)",
           basis::Ffit(static_cast<float>(top / M6), 9, 2), R"(kN\bullet m$\\[9pt])"});
  std::string brief;
  if (top < o.M) {
    const std::string Mtop = basis::Ffit(static_cast<float>(top / M6), 9, 2);
    rp.result({" 受压区全部置换后Mu=", Mtop, "kN·m<M, 超筋梁置换混凝土不能承担作用弯矩"});
    rp.book({R"(受压区全部置换后$M_u=)", Mtop, R"(kN\bullet m<M$,\ 超筋梁置换混凝土不能承担作用弯矩\\[9pt])"});
    brief = "超筋,受压区全部置换后Mu=" + basis::Ffit(static_cast<float>(top / M6), 1, 2) + "kN·m<M,不能承担作用弯矩";
    in.IHN = 0;
  } else {
    const double rest = o.M > bottom ? 2.0 * (o.M - bottom) / (u * (o.fc - o.fc0)) : 0.0;
    const float hn = static_cast<float>(h0 - std::sqrt(h0 * h0 - rest));
    rp.result({" hn=h0-√[h0^2-2(M-Mub)/(α1×b×(Fc-Fc0))]=", F(hn, 12, 2), "mm"});
    rp.book({R"($h_n=h_0-\sqrt{h_0^2-\frac{2(M-M_{ub})}{\alpha_1b(f_c-f_{c0})}}=)", F(hn, 12, 2), R"(mm$\\[9pt])"});
    brief = "xn取ξb×h0=" + xbt + "mm,置换混凝土厚度hn=" + F(hn, 7, 2) + "mm";
    in.IHN = static_cast<int>(hn);
  }
  finish_calculation(rp, basis::lines::brief(brief));
}

}  // namespace

void QOV0206(Report& rp, const int& CODE, const std::string& NAME, ReplacedZoneInput& in) {
  const int b = in.IB, h = in.IH, a = in.IA, ap = in.IAB;
  const int h0 = h - a;
  const float fc0 = GETFC(rp, static_cast<float>(in.IC0));
  const float fc = GETFC(rp, static_cast<float>(in.ICS));
  const float fy = GETFY(in.IS0);
  const float alpha1 = alpha_1(in.ICS);
  const float As = in.AS, Asp = in.ASB, M = in.XM2 * M6;
  const bool doubly = Asp >= 0.1f;

  int year = 0, month = 0, day = 0;
  WinDate(year, month, day);
  book::TEXHEAD2(rp, year, month, day, CODE, book::Standards::Strengthening, NAME,
                 gb_pad("置换法受弯梁加固设计(求混凝土置换厚度)", 70));
  book::TEXFIGZH(rp, b, h, 0);

  rp.book(R"(四、输入信息\\)");
  rp.book(R"(1、原构件信息\\)");
  rp.book(R"(\begin{tabbing})");
  rp.book({R"(\hspace{4em}\=\ 梁截面宽度：\ $b=)", I(b, 4), R"(mm$\\)"});
  rp.book({R"(\>梁截面高度： \ $h=)", I(h, 4), R"(mm$\\)"});
  rp.book({R"(\>混凝土强度等级：\ C)", I(in.IC0, 2), R"(\\)"});
  rp.book({R"(\>纵筋强度等级：  \ )", basis::bar_grade_name(in.IS0), R"(\\)"});
  rp.book({R"(\>受拉纵筋截面面积：\ $A_{s}=)", F(As, 7, 1), R"(mm^2$\\)"});
  rp.book({R"(\>受压纵筋截面面积：\ $A^,_{s}=)", F(Asp, 7, 1), R"(mm^2$\\)"});
  rp.book({R"(\>受拉纵筋合力点至砼近边距离：\ $a_{s}=)", I(a, 3), R"(mm$\\)"});
  // (the cover a' the existing capacity's moment substitutes, stated with
  // or without compression bars)
  rp.book({R"(\>受压纵筋合力点至砼近边距离：\ $a^,=)", I(ap, 3), R"(mm$\\)"});
  rp.book(R"(\end{tabbing})");
  rp.book(R"(2、加固信息\\)");
  rp.book(R"(\begin{tabbing})");
  rp.book({R"(\hspace{4em}\=\ 加固用混凝土强度等级：\ C)", I(in.ICS, 2), R"(\\)"});
  rp.book(R"(\end{tabbing})");
  rp.book(R"(3、荷载信息\\)");
  rp.book(R"(\begin{tabbing})");
  rp.book({R"(\hspace{4em}\=\ 加固后弯矩设计值$M=)", F(in.XM2, 9, 2), R"(kN\bullet m$\\)"});
  rp.book(R"(\end{tabbing})");
  rp.result({" b=", I(b, 5), "mm, h=", I(h, 5), "mm, a=", I(a, 3), "mm, a\"=", I(ap, 3), "mm, h0=", I(h0, 5), "mm"});
  // Each strength and factor under the name the lines substitute: the
  // existing concrete's (subscript 0) and the replacement's apart.
  rp.result({" Fy=", F(fy, 4, 0), "; F\"y=", F(fy, 4, 0), "MPa; As=", F(As, 7, 1), "; A\"s=", F(Asp, 7, 1),
             "mm^2; Fc0=", basis::Fstr(fc0, 4, 1), "; Fc=", basis::Fstr(fc, 4, 1), "MPa; α10=",
             F(alpha_1(in.IC0), 4, 2), "; α1=", F(alpha1, 4, 2)});
  rp.book(R"(五、计算系数\\)");
  rp.book({R"(\hspace{2em}1、钢筋抗拉、抗压强度$f_y=)", F(fy, 4, 0), R"(N/mm^2$,\ $f^,_y=)", F(fy, 4, 0),
           R"(N/mm^2$\\)"});
  rp.book({R"(\hspace{2em}2、原混凝土抗压强度$f_{c0}=)", basis::Fstr(fc0, 4, 1), R"(N/mm^2$\\)"});
  rp.book({R"(\hspace{3.5em}加固混凝土抗压强度$f_{c}=)", basis::Fstr(fc, 4, 1), R"(N/mm^2$\\)"});
  // GB50010-2010 6.2.6: the stress block factor of each concrete.
  rp.book({R"(\hspace{2em}3、受压区混凝土矩形应力图系数：原混凝土$\alpha_{10}=)", F(alpha_1(in.IC0), 4, 2),
           R"($,\ 加固混凝土$\alpha_1=)", F(alpha1, 4, 2), R"($\\)"});
  rp.book(R"(六、计算\\)");
  rp.book(R"(原梁承载力\\[9pt])");
  rp.book({"$h_0=h-a_s=", I(h, 5), "-", I(a, 3), "=", I(h0, 5), R"(mm$\\[9pt])"});

  int web = 0, over = 0, gb = 0;
  float x = 0, Mu0 = 0;
  {
    // (the compression bars' cover under the name the input states, a')
    static const basis::SymbolNames kCover{{{"a^,_s", "a^,"}}, {{"a\"s", "a\""}}};
    basis::NamedReport named(rp, basis::BarNames::plain, &kCover);
    BMMU0(named, false, a, ap, b, h, 0, 0, 0.0f, in.IC0, in.IS0, web, over, gb, As, Asp, fc0, x, Mu0);
  }

  std::string brief;
  if (Mu0 >= M) {
    rp.book({R"(原梁能承担弯矩$M_u=)", F(Mu0 / M6, 9, 1), R"(kN\bullet m>$作用弯矩，不必加固！\\[9pt])"});
    rp.result({" 原梁能承担弯矩Mu=", F(Mu0 / M6, 9, 1), "kN·m>作用弯矩，不必加固！"});
    brief = "原梁能承担弯矩Mu=" + F(Mu0 / M6, 9, 1) + "kN·m>作用弯矩，不必加固！";
    finish_calculation(rp, basis::lines::brief(brief));
    return;
  }
  rp.result(" Mu<M, 需要加固");
  rp.book(R"($M_u<M$,\ 需要加固\\[9pt])");

  // What the tension bars carry at all: about the top of the section with no
  // concrete in compression, fy As h0 - f'y A's a' (GB50010-2010 6.2.10); a
  // moment at or above it leaves no depth of zone to find.
  const float xib = CKMAX(static_cast<float>(in.ICS), in.IS0);
  const float xb = xib * h0;
  if (doubly) {
    const float D = fy * As - fy * Asp;
    if (D <= -1.0f) {
      // Compression bars of more force than the tension bars: the bars alone
      // balance, no concrete is in compression (GB50010-2010 6.2.14 takes
      // Mu = fy As (h0 - a') whatever the concrete), and replacing the
      // concrete does not raise the capacity.
      const std::string forces = "F\"y×A\"s=" + basis::Ffit(fy * Asp / 1000.0f, 9, 1) + "kN>Fy×As=" +
                                 basis::Ffit(fy * As / 1000.0f, 9, 1) + "kN";
      const char* why = "，受压钢筋多于受拉钢筋，置换混凝土不能提高受弯承载力！";
      rp.result({" ", forces, why});
      rp.book({"$f^,_yA^,_s=", basis::Ffit(fy * Asp / 1000.0f, 9, 1), "kN>f_yA_s=",
               basis::Ffit(fy * As / 1000.0f, 9, 1), "kN$", why, R"(\\[9pt])"});
      brief = forces + why;
      in.IHN = 0;
      finish_calculation(rp, basis::lines::brief(brief));
      return;
    }
    // Equal forces (A's = As) leave no concrete in compression either: the
    // section carries fy As (h0 - a'), which the bound below states (no
    // formula of this routine divides by fy As - f'y A's).
  }
  const float Mbars = fy * As * h0 - (doubly ? fy * Asp * ap : 0.0f);
  if (M >= Mbars) {
    const std::string bound = basis::Ffit(Mbars / M6, 9, 2);
    rp.result({doubly ? " M≥Fy×As×h0-F\"y×A\"s×a\"=" : " M≥Fy×As×h0=", bound,
               "kN·m, 受拉钢筋不能承担作用弯矩，不满足要求！"});
    rp.book({doubly ? R"($M\geq f_yA_sh_0-f^,_yA^,_sa^,=)" : R"($M\geq f_yA_sh_0=)", bound,
             R"(kN\bullet m$,\ 受拉钢筋不能承担作用弯矩，不满足要求！\\[9pt])"});
    brief = "M≥" + basis::Ffit(Mbars / M6, 1, 2) + "kN·m,受拉钢筋不能承担作用弯矩，不满足要求！";
    in.IHN = 0;
    finish_calculation(rp, basis::lines::brief(brief));
    return;
  }
  // The bound of every replacement: a zone not shallower than 2a' has its
  // compression resultant no higher than a', so Mu <= fy As (h0 - a')
  // (GB50010-2010 6.2.10), and one shallower than 2a' carries exactly that
  // (6.2.14). A moment above it is carried by no depth of replacement,
  // whichever branch the beam's own zone takes: the lines state the bound as
  // a bound, not as this beam's capacity.
  if (Asp > 0.0f && M > fy * As * static_cast<float>(h0 - ap)) {
    const float Mu2 = static_cast<float>(
        basis::branches::moment_about_compression_bars({{static_cast<double>(fy) * As, static_cast<double>(h0)}}, ap));
    const std::string bound = basis::Ffit(Mu2 / M6, 9, 2);
    const char* why = "为置换后受弯承载力的上限(GB50010-2010第6.2.10、6.2.14条)";
    rp.result({" M>Fy×As×(h0-a\")=", F(fy, 4, 0), "×", F(As, 8, 1), "×(", I(h0, 4), "-", I(ap, 3), ")=", bound, "kN·m, ",
               why, ", 置换混凝土不能承担作用弯矩！"});
    rp.book({R"($M>f_yA_s(h_0-a^,)=)", F(fy, 4, 0), R"(\times)", F(As, 8, 1), R"(\times()", I(h0, 4), "-", I(ap, 3),
             ")=", bound, R"(kN\bullet m$,\ )", why, R"(,\ 置换混凝土不能承担作用弯矩！\\[9pt])"});
    brief = "M>Fy×As×(h0-a')=" + basis::Ffit(Mu2 / M6, 1, 2) + "kN·m(承载力上限),置换混凝土不能承担作用弯矩！";
    in.IHN = 0;
    finish_calculation(rp, basis::lines::brief(brief));
    return;
  }
  // GB50367-2013 6.2.3: the zone is hn of the replacement concrete over xn -
  // hn of the existing, each block's force about its own centroid (6.2.3-1),
  // the forces in balance (6.2.3-2). With T = fy As - f'y A's, r = fc/fc0 and
  // M00 the moment of the zone all in the existing concrete,
  //   M00 = T h0 - T^2 / (2 alpha1 fc0 b) + f'y A's (h0 - a'),
  // the two give M(hn) = M00 + (r - 1)(T hn - alpha1 fc b hn^2 / 2), rising
  // to the zone all in the replacement concrete at hn = T / (alpha1 fc b):
  //   hn = [T - sqrt(T^2 - 2 alpha1 fc b (M - M00) / (r - 1))] / (alpha1 fc b)
  //   xn = hn + (T - alpha1 fc b hn) / (alpha1 fc0 b)
  // (N, mm). Beyond that top no depth of this concrete carries M.
  const double T = static_cast<double>(fy) * As - static_cast<double>(fy) * Asp;
  const double u = static_cast<double>(alpha1) * b;
  // Even that zone all in the replacement concrete deeper than xi_b h0: the
  // section stays over-reinforced.
  if (T / (u * fc) > xb) {
    over_reinforced(rp, in, {.b = b, .h0 = h0, .ap = ap, .alpha1 = alpha1, .fc = fc, .fc0 = fc0,
                             .fy = fy, .Asp = Asp, .fcu = static_cast<float>(in.ICS), .bar_grade = in.IS0,
                             .M = M, .T = T, .xb = xb});
    return;
  }
  float xn = 0.0f;
  const double M00 = T * h0 - T * T / (2.0 * u * fc0) + static_cast<double>(fy) * Asp * (h0 - ap);
  const double r = static_cast<double>(fc) / fc0;
  const double disc = r > 1.0 ? T * T - 2.0 * u * fc * (M - M00) / (r - 1.0) : -1.0;
  const bool reaches = disc >= 0.0;
  const double hn2 = reaches ? (T - std::sqrt(disc)) / (u * fc) : 0.0;
  const double xn2 = reaches ? hn2 + (T - u * fc * hn2) / (u * fc0) : 0.0;
  const std::string Ttxt = basis::Ffit(static_cast<float>(T / 1000.0), 9, 1);
  const std::string M00txt = basis::Ffit(static_cast<float>(M00 / M6), 9, 2);
  rp.result(" 按GB50367-2013式(6.2.3-1,-2), 置换层与原混凝土受压区各绕其合力点取矩");
  rp.result({" T=Fy×As-F\"y×A\"s=", Ttxt, "kN"});
  rp.result({" M00=T×h0-T^2/(2α1×Fc0×b)+F\"y×A\"s×(h0-a\")=", M00txt, "kN·m"});
  rp.book(R"(按GB50367-2013式(6.2.3-1)、(6.2.3-2),\ 置换层与原混凝土受压区各绕其合力点取矩：\\[9pt])");
  rp.book({R"($M_{00}=Th_0-\frac{T^2}{2\alpha_1f_{c0}b}+f^,_yA^,_s(h_0-a^,)=)", M00txt,
           R"(kN\bullet m,\ T=f_yA_s-f^,_yA^,_s=)", Ttxt, R"(kN$\\[9pt])"});
  if (!reaches) {
    // Even the zone all in the replacement concrete carries less than M.
    const double top = r > 1.0 ? M00 + (r - 1.0) * T * T / (2.0 * u * fc) : M00;
    const std::string Mtop = basis::Ffit(static_cast<float>(top / M6), 9, 2);
    rp.result({" 受压区全部置换后Mu=M00+(Fc/Fc0-1)×T^2/(2α1×Fc×b)=", Mtop, "kN·m<M"});
    rp.result(" 表明加固后不能承担作用弯矩，或因置换混凝土强度太低");
    rp.book({R"(受压区全部置换后$M_u=M_{00}+(f_c/f_{c0}-1)\frac{T^2}{2\alpha_1f_cb}=)", Mtop, R"(kN\bullet m<M$\\[9pt])"});
    rp.book(R"(表明加固后不能承担作用弯矩，或因置换混凝土强度太低\\[9pt])");
    brief = "受压区全部置换后Mu=" + basis::Ffit(static_cast<float>(top / M6), 1, 2) + "kN·m<M,或因置换混凝土强度太低";
    // No depth of this concrete carries the moment: none is returned.
    in.IHN = 0;
    finish_calculation(rp, basis::lines::brief(brief));
    return;
  }
  // A zone beyond xi_b h0 (GB50010-2010 6.2.10-3), or M no more than the
  // existing concrete's unheld zone carries (M <= M00, where the balance
  // asks no replacement, hn <= 0: the existing concrete's own zone
  // fy As / (alpha1 fc0 b) being deeper than xi_b h0, as Mu0 < M leaves it):
  // the zone is held at xi_b h0, as the check holds it, and the replacement
  // is the depth whose held capacity carries M. The balance's depth is then a
  // trial the design discards: named hn1, xn1 where it is a depth, not
  // printed where it is none.
  const basis::branches::Depth depth = basis::branches::held_to_limit(static_cast<float>(xn2), xb);
  const bool none = hn2 <= 0.0;
  const bool held = depth.held || none;
  const std::string hn2txt = basis::Ffit(static_cast<float>(hn2), 9, 2);
  const std::string xn2txt = basis::Ffit(static_cast<float>(xn2), 9, 1);
  if (!held) {
    rp.result({" hn=[T-√(T^2-2α1×Fc×b×(M-M00)/(Fc/Fc0-1))]/(α1×Fc×b)=", hn2txt, "mm"});
    rp.result({" xn=hn+(T-α1×Fc×b×hn)/(α1×Fc0×b)=", xn2txt, "mm"});
    rp.book({R"($h_n=\frac{T-\sqrt{T^2-2\alpha_1f_cb(M-M_{00})/(f_c/f_{c0}-1)}}{\alpha_1f_cb}=)", hn2txt,
             R"(mm,\ x_n=h_n+\frac{T-\alpha_1f_cbh_n}{\alpha_1f_{c0}b}=)", xn2txt, R"(mm$\\[9pt])"});
    xn = static_cast<float>(xn2);
  } else {
    const float x0 = (fy * As - fy * Asp) / (alpha1 * fc0 * b);
    const std::string xbline = basis::Fline(xib, 5, 3, static_cast<float>(h0), xb, 1) + "×" + I(h0, 4) + "=" + F(xb, 7, 1);
    const std::string xbbook =
        basis::Fline(xib, 5, 3, static_cast<float>(h0), xb, 1) + R"(\times)" + I(h0, 4) + "=" + F(xb, 7, 1);
    if (none) {
      rp.result(" M≤M00, 受压区不受ξb×h0限制时原混凝土即可承担M");
      rp.result({" 原混凝土受压区x0=(Fy×As-F\"y×A\"s)/(α1×Fc0×b)=", F(x0, 7, 1), "mm>ξb×h0=", xbline,
                 "mm, 取x=ξb×h0求置换深度"});
      rp.book(R"($M\leq M_{00}$,\ 受压区不受$\xi_bh_0$限制时原混凝土即可承担$M$\\[9pt])");
      rp.book({R"(原混凝土受压区$x_0=\frac{f_yA_s-f^,_yA^,_s}{\alpha_1f_{c0}b}=)", F(x0, 7, 1),
               R"(mm>\xi_bh_0=)", xbbook, R"(mm$,\ 取$x_n=\xi_bh_0$求置换深度\\[9pt])"});
    } else {
      rp.result({" hn1=[T-√(T^2-2α1×Fc×b×(M-M00)/(Fc/Fc0-1))]/(α1×Fc×b)=", hn2txt, "mm"});
      rp.result({" xn1=hn1+(T-α1×Fc×b×hn1)/(α1×Fc0×b)=", xn2txt, "mm"});
      rp.result({" xn1>ξb×h0=", xbline, "mm, 力臂足够; 原混凝土受压区x0=(Fy×As-F\"y×A\"s)/(α1×Fc0×b)=", F(x0, 7, 1),
                 "mm>ξb×h0, 取x=ξb×h0求置换深度"});
      rp.book({R"($h_{n1}=\frac{T-\sqrt{T^2-2\alpha_1f_cb(M-M_{00})/(f_c/f_{c0}-1)}}{\alpha_1f_cb}=)", hn2txt,
               R"(mm,\ x_{n1}=h_{n1}+\frac{T-\alpha_1f_cbh_{n1}}{\alpha_1f_{c0}b}=)", xn2txt, R"(mm$\\[9pt])"});
      rp.book({R"($x_{n1}>\xi_bh_0=)", xbbook,
               R"(mm$,\ 受拉钢筋屈服时力臂足够；原混凝土受压区$x_0=\frac{f_yA_s-f^,_yA^,_s}{\alpha_1f_{c0}b}=)",
               F(x0, 7, 1), R"(mm>\xi_bh_0$,\ 取$x_n=\xi_bh_0=)", F(xb, 7, 1), R"(mm$求置换深度\\[9pt])"});
    }
    // The check holds such a zone at xi_b h0 for every hn below the one
    // that brings the balance there: the depth is the one whose held
    // capacity carries M (at most that hn, where the two coincide).
    over_reinforced(rp, in, {.b = b, .h0 = h0, .ap = ap, .alpha1 = alpha1, .fc = fc, .fc0 = fc0,
                             .fy = fy, .Asp = Asp, .fcu = static_cast<float>(in.ICS), .bar_grade = in.IS0,
                             .M = M, .T = T, .xb = xb},
                    false);
    return;
  }

  // GB50367-2013 (6.2.3-2): the depth of the replacement concrete (the
  // balance of forces at the zone depth xn found above).
  const float hn = (fy * As - fy * Asp - alpha1 * fc0 * b * xn) / (alpha1 * b * (fc - fc0));
  // (xn to the places hn, a difference of forces some hundred times larger,
  // needs)
  auto xn_text = [&](int w) { return basis::Fline(xn, w, 1, fc0 / (fc - fc0), hn, 2); };
  auto double_lines = [&] {
    rp.book({R"($h_n=\frac{f_yA_s-f^,_yA^,_s-\alpha_1f_{c0}bx_n})",
             R"({\alpha_1b(f_c-f_{c0})}$\\[9pt])"});
    rp.book({R"(\indent$=\frac{)", F(fy, 4, 0), R"(\times)", F(As, 8, 1), "-", F(fy, 4, 0),
             R"(\times)", F(Asp, 8, 1), "-", F(alpha1, 4, 2), R"(\times)", basis::Fstr(fc0, 4, 1),
             R"(\times)", I(b, 4), R"(\times)", xn_text(12), "}{", F(alpha1, 4, 2), R"(\times)",
             I(b, 4), R"(\times()", basis::Fstr(fc, 4, 1), "-", basis::Fstr(fc0, 4, 1), ")}=", F(hn, 12, 2),
             R"(mm$\\[9pt])"});
  };
  const std::string double_result = " hn=(Fy×As-F\"y×A\"s-α1×Fc0×b×x)/(α1×b×(Fc-Fc0))=";
  if (hn <= xn) {
    rp.book(R"(按照规范GB50367-2013式(6.2.3-2),\ 置换混凝土厚度\\[9pt])");
    if (!doubly) {
      rp.book({R"($h_n=\frac{f_yA_s-\alpha_1f_{c0}bx_n}{\alpha_1b(f_c-f_{c0})})", R"(=\frac{)",
               F(fy, 4, 0), R"(\times)", F(As, 8, 1), "-", F(alpha1, 4, 2), R"(\times)",
               basis::Fstr(fc0, 4, 1), R"(\times)", I(b, 4), R"(\times)", xn_text(8), "}{",
               F(alpha1, 4, 2), R"(\times)", I(b, 4), R"(\times()", basis::Fstr(fc, 4, 1), "-",
               basis::Fstr(fc0, 4, 1), ")}=", F(hn, 12, 2), R"(mm$\\[9pt])"});
      rp.result({" hn=(Fy×As-α1×Fc0×b×x)/(α1×b×(Fc-Fc0))=", F(hn, 12, 2), "mm"});
    } else {
      double_lines();
      rp.result({double_result, F(hn, 12, 2), "mm"});
    }
    brief = "xn=" + F(xn, 7, 1) + "mm,置换混凝土厚度hn=" + F(hn, 7, 2) + "mm";
    in.IHN = hn > 0.0f ? static_cast<int>(hn) : 0;
  } else {
    double_lines();
    rp.result({double_result, F(hn, 12, 2), "mm"});
    rp.result({" hn=", F(hn, 8, 1), ">xn=", F(xn, 12, 1), "mm"});
    rp.result(" 表明加固后不能承担作用弯矩，或因置换混凝土强度太低");
    rp.book({"$hn=", F(hn, 8, 1), ">xn=", F(xn, 12, 1), R"(mm$\\[9pt])"});
    rp.book(R"(表明加固后不能承担作用弯矩，或因置换混凝土强度太低\\[9pt])");
    brief = "hn=" + F(hn, 8, 1) + ">xn=" + F(xn, 12, 1) + "mm,或因置换混凝土强度太低";
    // No depth of this concrete carries the moment: none is returned.
    in.IHN = 0;
  }
  finish_calculation(rp, basis::lines::brief(brief));
}

}  // namespace qov::enlargement
