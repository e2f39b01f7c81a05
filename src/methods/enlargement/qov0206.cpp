#include "methods/enlargement/qov0206.h"

#include <cmath>

#include "basis/bmmu0.h"
#include "basis/concrete_factors.h"
#include "basis/flexure_branches.h"
#include "basis/flexure_lines.h"
#include "basis/kernel_lines.h"
#include "basis/materials.h"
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
  rp.book({in.IS0 > 300 ? R"(\>纵筋强度等级：  \ HRB)" : R"(\>纵筋强度等级：  \ HPB)",
           I(in.IS0, 3), R"(\\)"});
  rp.book({R"(\>受拉纵筋截面面积：\ $A_{s}=)", F(As, 7, 1), R"(mm^2$\\)"});
  rp.book({R"(\>受压纵筋截面面积：\ $A^,_{s}=)", F(Asp, 7, 1), R"(mm^2$\\)"});
  rp.book({R"(\>受拉纵筋合力点至砼近边距离：\ $a_{s}=)", I(a, 3), R"(mm$\\)"});
  if (Asp > 0.1f) rp.book({R"(\>受压纵筋合力点至砼近边距离：\ $a^,_{s}=)", I(ap, 3), R"(mm$\\)"});
  rp.book(R"(\end{tabbing})");
  rp.book(R"(2、加固信息\\)");
  rp.book(R"(\begin{tabbing})");
  rp.book({R"(\hspace{4em}\=\ 加固用混凝土强度等级：\ C)", I(in.ICS, 2), R"(\\)"});
  rp.book(R"(\end{tabbing})");
  rp.book(R"(3、荷载信息\\)");
  rp.book(R"(\begin{tabbing})");
  rp.book({R"(\hspace{4em}\=\ 加固后弯矩设计值$M=)", F(in.XM2, 9, 2), R"(kN\bullet m$\\)"});
  rp.book(R"(\end{tabbing})");
  rp.result({" b=", I(b, 5), "mm, h=", I(h, 5), "mm, a=", I(a, 3), "mm, a\"=", I(ap, 3), "mm"});
  rp.book(R"(五、计算系数\\)");
  rp.book({R"(\hspace{2em}1、钢筋抗拉强度$f_{y}=)", F(fy, 4, 0), R"(N/mm^2$\\)"});
  rp.book({R"(\hspace{2em}2、原混凝土抗压强度$f_{c0}=)", F(fc0, 4, 1), R"(N/mm^2$\\)"});
  rp.book({R"(\hspace{3.5em}加固混凝土抗压强度$f_{c}=)", F(fc, 4, 1), R"(N/mm^2$\\)"});
  rp.book(R"(六、计算\\)");
  rp.book(R"(原梁承载力\\[9pt])");
  rp.book({"$h_0=h-a_s=", I(h, 5), "-", I(a, 3), "=", I(h0, 5), R"(mm$\\[9pt])"});

  int web = 0, over = 0, gb = 0;
  float x = 0, Mu0 = 0;
  BMMU0(rp, false, a, ap, b, h, 0, 0, 0.0f, in.IC0, in.IS0, web, over, gb, As, Asp, fc0, x, Mu0);

  std::string brief;
  if (Mu0 >= M) {
    rp.book({R"(原梁能承担弯矩$M_u=)", F(Mu0 / M6, 9, 1), R"(kN\bullet m>$作用弯矩，不必加固！\\[9pt])"});
    rp.result({" 原梁能承担弯矩Mu=", F(Mu0 / M6, 9, 1), "kN·m>作用弯矩，不必加固！"});
    brief = "原梁能承担弯矩Mu=" + F(Mu0 / M6, 9, 1) + "kN·m>作用弯矩，不必加固！";
    finish_calculation(rp, gb_pad(brief, 95));
    return;
  }
  rp.result(" M_u<M, 需要加固");
  rp.book(R"($M_u<M$,\ 需要加固\\[9pt])");

  // Depth of the compression zone from the moment about the compression zone's centre.
  float xn = 0.0f;
  if (!doubly) {
    xn = 2.0f * (fy * As * h0 - M) / (fy * As);
    rp.book({R"($x_n=2\frac{f_yA_sh_0-M}{f_yA_s}=2\times\frac{)", F(fy, 4, 0), R"(\times)",
             F(As, 8, 1), R"(\times)", I(h0, 4), "-", F(in.XM2, 8, 2), R"(\times10^6}{)",
             F(fy, 4, 0), R"(\times)", F(As, 8, 1), "}",
             basis::flexure::depth_or_branch(xn, Ffit(xn, 9, 1) + "mm", R"(\leq0)"), R"($\\[9pt])"});
    if (xn < 0.0f)
      rp.result(" x=2×(Fy×As×h0-M)/(Fy×As)≤0");
    else
      rp.result({" x=2×(Fy×As×h0-M)/(Fy×As)=", Ffit(xn, 9, 1), "mm"});
  } else {
    rp.book({R"($x_n=2\frac{f_yA_sh_0-f^,_yA^,_sa^,-M}{f_yA_s-f^,_yA^,_s})", R"($\\[9pt])"});
    const std::string formula = " x=2(Fy×As×h0-Fy×A\"s×a\"-M)/(Fy×As-F\"y×A\"s)";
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
      finish_calculation(rp, gb_pad(brief, 95));
      return;
    }
    if (D < 1.0f) {
      rp.result({" 分母(Fy×As-F\"y×A\"s)=", basis::Ffit(D, 9, 6), "接近0，输入数据有误？"});
      rp.book({R"( 分母$=)", basis::Ffit(D, 9, 6), R"($接近0，输入数据有误？\\[9pt])"});
      brief = "分母(Fy×As-F\"y×A\"s)=" + basis::Ffit(D, 9, 6) + "接近0，输入数据有误？";
      finish_calculation(rp, gb_pad(brief, 95));
      return;
    }
    xn = 2.0f * (fy * As * h0 - fy * Asp * ap - M) / D;
    rp.book({R"($=2\times\frac{)", F(fy, 4, 0), R"(\times)", F(As, 8, 1), R"(\times)", I(h0, 4),
             "-", F(fy, 4, 0), R"(\times)", F(Asp, 8, 1), R"(\times)", I(ap, 4), "-",
             F(in.XM2, 12, 2), R"(\times10^6}{)", F(fy, 4, 0), R"(\times)", F(As, 8, 1), "-",
             F(fy, 4, 0), R"(\times)", F(Asp, 8, 1), "}",
             basis::flexure::depth_or_branch(xn, F(xn, 12, 1) + "mm", R"(\leq0)"), R"($\\[9pt])"});
    rp.result({formula, basis::flexure::depth_or_branch(xn, F(xn, 12, 1) + "mm", "≤0")});
  }

  // The depth must be positive: xn <= 0 says M > fy As h0, more than the
  // tension bars carry at any lever arm (GB50010-2010 6.2.10).
  const float xib = CKMAX(static_cast<float>(in.ICS), in.IS0);
  const float xb = xib * h0;
  if (xn <= 0.0f) {
    const std::string why = "xn≤0";
    rp.result({" ", why, ", 受拉钢筋不能承担作用弯矩，不满足要求！"});
    rp.book({R"($x_n\leq0$)", R"(,\ 受拉钢筋不能承担作用弯矩，不满足要求！\\[9pt])"});
    brief = why + ",受拉钢筋不能承担作用弯矩，不满足要求！";
    in.IHN = 0;
    finish_calculation(rp, gb_pad(brief, 95));
    return;
  }
  // xn < 2a' (GB50010-2010 6.2.14): the compression bars do not yield and the
  // moment about them, fy As (h0 - a'), is what the section carries whatever
  // its concrete; xn < 2a' is exactly M > fy As (h0 - a'): no replacement
  // carries M.
  if (basis::branches::below_twice_cover(xn, ap, Asp)) {
    basis::flexure::write_below_twice_cover(rp, xn, ap);
    const float Mu2 = static_cast<float>(
        basis::branches::moment_about_compression_bars({{static_cast<double>(fy) * As, static_cast<double>(h0)}}, ap));
    rp.book({R"($M_u=f_yA_s(h_0-a^,)=)", F(fy, 4, 0), R"(\times)", F(As, 8, 1), R"(\times()", I(h0, 4), "-", I(ap, 3),
             ")=", basis::Ffit(Mu2 / M6, 9, 2), R"(kN\bullet m<M$,\ 受拉钢筋不能承担作用弯矩，置换混凝土不能提高受弯承载力！\\[9pt])"});
    rp.result({" Mu=Fy×As×(h0-a\")=", basis::Ffit(Mu2 / M6, 9, 2), "kN·m<M, 受拉钢筋不能承担作用弯矩，置换混凝土不能提高受弯承载力！"});
    brief = basis::flexure::below_twice_cover_brief(xn, ap) + ",Mu=Fy×As×(h0-a')=" + basis::Ffit(Mu2 / M6, 1, 2) +
            "kN·m<M,置换混凝土不能提高受弯承载力！";
    in.IHN = 0;
    finish_calculation(rp, gb_pad(brief, 95));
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
  const double M00 = T * h0 - T * T / (2.0 * u * fc0) + static_cast<double>(fy) * Asp * (h0 - ap);
  const double r = static_cast<double>(fc) / fc0;
  const double disc = r > 1.0 ? T * T - 2.0 * u * fc * (M - M00) / (r - 1.0) : -1.0;
  const bool reaches = disc >= 0.0;
  const double hn2 = reaches ? (T - std::sqrt(disc)) / (u * fc) : 0.0;
  const double xn2 = reaches ? hn2 + (T - u * fc * hn2) / (u * fc0) : 0.0;
  if (reaches) {
    rp.result(" 按GB50367-2013式(6.2.3-1,-2), 置换层与原混凝土受压区各绕其合力点取矩");
    rp.result({" T=Fy×As-F\"y×A\"s=", basis::Ffit(static_cast<float>(T / 1000.0), 9, 1), "kN"});
    rp.result({" M00=T×h0-T^2/(2α1×Fc0×b)+F\"y×A\"s×(h0-a\")=", basis::Ffit(static_cast<float>(M00 / M6), 9, 2),
               "kN·m"});
    rp.result({" hn=[T-√(T^2-2α1×Fc×b×(M-M00)/(Fc/Fc0-1))]/(α1×Fc×b)=", basis::Ffit(static_cast<float>(hn2), 9, 2),
               "mm"});
    rp.result({" xn=hn+(T-α1×Fc×b×hn)/(α1×Fc0×b)=", basis::Ffit(static_cast<float>(xn2), 9, 1), "mm"});
    rp.book(R"(按GB50367-2013式(6.2.3-1)、(6.2.3-2),\ 置换层与原混凝土受压区各绕其合力点取矩：\\[9pt])");
    rp.book({R"($M_{00}=Th_0-\frac{T^2}{2\alpha_1f_{c0}b}+f^,_yA^,_s(h_0-a^,)=)",
             basis::Ffit(static_cast<float>(M00 / M6), 9, 2), R"(kN\bullet m,\ T=f_yA_s-f^,_yA^,_s=)",
             basis::Ffit(static_cast<float>(T / 1000.0), 9, 1), R"(kN$\\[9pt])"});
    rp.book({R"($h_n=\frac{T-\sqrt{T^2-2\alpha_1f_cb(M-M_{00})/(f_c/f_{c0}-1)}}{\alpha_1f_cb}=)",
             basis::Ffit(static_cast<float>(hn2), 9, 2), R"(mm,\ x_n=h_n+\frac{T-\alpha_1f_cbh_n}{\alpha_1f_{c0}b}=)",
             basis::Ffit(static_cast<float>(xn2), 9, 1), R"(mm$\\[9pt])"});
    xn = static_cast<float>(xn2);
  } else {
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
    finish_calculation(rp, gb_pad(brief, 95));
    return;
  }
  // A zone beyond xi_b h0 (GB50010-2010 6.2.10-3), or M no more than the
  // existing concrete's unheld zone carries: any zone within the limit
  // carries M, so the zone is held at xi_b h0, where the bars yield, and the
  // replacement is the depth that brings the zone there (the existing
  // concrete's own zone fy As / (alpha1 fc0 b) being deeper).
  const basis::branches::Depth depth = basis::branches::held_to_limit(xn, xb);
  const bool held = depth.held || hn2 <= 0.0;
  if (held) {
    const float x0 = (fy * As - fy * Asp) / (alpha1 * fc0 * b);
    rp.result({" xn=", F(xn, 7, 1), "mm>ξb×h0=", F(xib, 5, 3), "×", I(h0, 4), "=", F(xb, 7, 1),
               "mm, 力臂足够; 原混凝土受压区x0=(Fy×As-F\"y×A\"s)/(α1×Fc0×b)=", F(x0, 7, 1),
               "mm>ξb×h0, 取x=ξb×h0求置换深度"});
    rp.book({R"($x_n>\xi_bh_0=)", F(xib, 5, 3), R"(\times)", I(h0, 4), "=", F(xb, 7, 1),
             R"(mm$,\ 受拉钢筋屈服时力臂足够；原混凝土受压区$x_0=\frac{f_yA_s-f^,_yA^,_s}{\alpha_1f_{c0}b}=)",
             F(x0, 7, 1), R"(mm>\xi_bh_0$,\ 取$x_n=\xi_bh_0=)", F(xb, 7, 1),
             R"(mm$求置换深度\\[9pt])"});
    xn = xb;
  }

  // GB50367-2013 (6.2.3-2): the depth of the replacement concrete (the
  // balance of forces at the zone depth xn found above).
  const float hn = (fy * As - fy * Asp - alpha1 * fc0 * b * xn) / (alpha1 * b * (fc - fc0));
  auto double_lines = [&] {
    rp.book({R"($h_n=\frac{f_yA_s-f^,_yA^,_s-\alpha_1f_{c0}bx_n})",
             R"({\alpha_1b(f_c-f_{c0})}$\\[9pt])"});
    rp.book({R"(\indent$=\frac{)", F(fy, 4, 0), R"(\times)", F(As, 8, 1), "-", F(fy, 4, 0),
             R"(\times)", F(Asp, 8, 1), "-", F(alpha1, 4, 2), R"(\times)", F(fc0, 4, 1),
             R"(\times)", I(b, 4), R"(\times)", F(xn, 12, 1), "}{", F(alpha1, 4, 2), R"(\times)",
             I(b, 4), R"(\times()", F(fc, 4, 1), "-", F(fc0, 4, 1), ")}=", F(hn, 12, 2),
             R"(mm$\\[9pt])"});
  };
  const std::string double_result = " hn=(Fy×As-F\"y×A\"s-α1×Fc0×b×x)/(α1×b×(Fc-Fc0))=";
  if (hn <= xn) {
    rp.book(R"(按照规范GB50367-2013式(6.2.3-2),\ 置换混凝土厚度\\[9pt])");
    if (!doubly) {
      rp.book({R"($h_n=\frac{f_yA_s-\alpha_1f_{c0}bx_n}{\alpha_1b(f_c-f_{c0})})", R"(=\frac{)",
               F(fy, 4, 0), R"(\times)", F(As, 8, 1), "-", F(alpha1, 4, 2), R"(\times)",
               F(fc0, 4, 1), R"(\times)", I(b, 4), R"(\times)", F(xn, 8, 1), "}{",
               F(alpha1, 4, 2), R"(\times)", I(b, 4), R"(\times()", F(fc, 4, 1), "-",
               F(fc0, 4, 1), ")}=", F(hn, 12, 2), R"(mm$\\[9pt])"});
      rp.result({" hn=(Fy×As-α1×Fc0×b×x)/(α1×b×(Fc-Fc0))=", F(hn, 12, 2), "mm"});
    } else {
      double_lines();
      rp.result({double_result, F(hn, 12, 2), "mm"});
    }
    brief = (held ? "xn取ξb×h0=" : "xn=") + F(xn, 7, 1) + "mm,置换混凝土厚度hn=" + F(hn, 7, 2) + "mm";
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
  finish_calculation(rp, gb_pad(brief, 95));
}

}  // namespace qov::enlargement
