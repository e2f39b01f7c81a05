#include "methods/enlargement/qovzhbm.h"

#include "basis/bmmu0.h"
#include "basis/concrete_factors.h"
#include "basis/flexure_branches.h"
#include "basis/flexure_lines.h"
#include "basis/kernel_lines.h"
#include "basis/materials.h"
#include "basis/output_limits.h"
#include "basis/section_lines.h"
#include "book/swritex.h"
#include "book/texfigbmt.h"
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

void QOVZHBM(Report& rp, const std::string& NAME, const ReplacedZoneInput& in) {
  const int b = in.IB, h = in.IH, bf = in.IBF, hf = in.IHF, a = in.IA, ap = in.IAB, hn = in.IHN;
  const int h0 = h - a;
  const float h0n = h0 - 0.5f * hn;
  const bool flanged = bf > b;
  const float fc0 = GETFC(rp, static_cast<float>(in.IC0));
  const float fc = GETFC(rp, static_cast<float>(in.ICS));
  const float a10 = alpha_1(in.IC0), a1 = alpha_1(in.ICS);
  const float fy = GETFY(in.IS0);
  const float As = in.AS, Asp = in.ASB, M = in.XM2;

  int year = 0, month = 0, day = 0;
  WinDate(year, month, day);
  book::TEXHEAD2(rp, year, month, day, 207, book::Standards::Strengthening, NAME,
                 gb_pad("置换混凝土法加固梁正截面受弯承载力复核", 70));
  book::TEXFIGBMT(rp, 4, b, h, bf, hf, hn);

  basis::book_tee_section(rp, b, h, bf, hf);
  rp.book({R"(\>混凝土强度等级：\ C)", I(in.IC0, 2), R"(\\)"});
  rp.book({R"(\>钢筋强度等级：  \ )", basis::bar_grade_name(in.IS0), R"(\\)"});
  rp.book({R"(\>受拉钢筋截面积：\ $A_s=)", F(As, 7, 1), R"(mm^2$\\)"});
  rp.book({R"(\>受压钢筋截面积：\ $A^,_s=)", F(Asp, 7, 1), R"(mm^2$\\)"});
  // (the covers under the names h_0 = h - a_s and the moments substitute,
  // a' with or without compression bars)
  rp.book({R"(\>受拉钢筋合力点至砼近边距离：\ $a_s=)", I(a, 3), R"(mm$\\)"});
  rp.book({R"(\>受压钢筋合力点至砼近边距离：\ $a^,=)", I(ap, 3), R"(mm$\\)"});
  rp.book(R"(\end{tabbing})");
  rp.book(R"(2、加固信息\\)");
  rp.book(R"(\begin{tabbing})");
  rp.book({R"(\hspace{4em}\=\ 置换用混凝土强度等级：\ C)", I(in.ICS, 2), R"(\\)"});
  rp.book({R"(\>置换用混凝土厚度$h_n=)", basis::Ifit(hn, 3), R"(mm$\\)"});
  rp.book(R"(\end{tabbing})");
  rp.book(R"(3、荷载和地震设防信息\\)");
  rp.book(R"(\begin{tabbing})");
  rp.book(R"(\hspace{4em}\=\ 非抗震设计\\)");
  rp.book({R"(\>弯矩设计值$ M=)", F(M, 12, 2), R"(kN\bullet m$\\)"});
  rp.book(R"(\end{tabbing})");
  rp.book(R"(五、计算系数\\)");
  // Each strength and factor under the name the lines substitute: the
  // existing concrete's (subscript 0) and the replacement's apart.
  rp.book({R"(\hspace{2em}1、钢筋抗拉、抗压强度$f_y=)", F(fy, 4, 0), R"(N/mm^2$,\ $f^,_y=)", F(fy, 4, 0),
           R"(N/mm^2$\\)"});
  rp.book({R"(\hspace{2em}2、混凝土抗压强度：原混凝土$f_{c0}=)", basis::Fstr(fc0, 4, 1), R"(N/mm^2$,\ 置换混凝土$f_c=)",
           basis::Fstr(fc, 4, 1), R"(N/mm^2$\\)"});
  // GB50010-2010 6.2.6: the stress block factor of each concrete.
  rp.book({R"(\hspace{2em}3、受压区混凝土矩形应力图系数：原混凝土$\alpha_{10}=)", F(a10, 4, 2),
           R"($,\ 置换混凝土$\alpha_1=)", F(a1, 4, 2), R"($\\)"});
  rp.book(R"(六、计算\\)");
  rp.book({"$h_0=h-a_s=", I(h, 5), "-", I(a, 3), "=", I(h0, 5), R"(mm$\\[9pt])"});
  rp.book({"$h_{0n}=h-a_s-0.5h_n=", I(h, 5), "-", I(a, 3), R"(-0.5\times)", I(hn, 4), "=",
           F(h0n, 6, 1), R"(mm$\\[9pt])"});
  rp.result(" 非抗震设计");
  rp.result({" b=", I(b, 5), "mm, h=", I(h, 5), "mm, b\"f=", I(bf, 5), "mm, h\"f=", I(hf, 5),
             "mm, a=", I(a, 3), "mm, a\"=", I(ap, 3), "mm, h0=", I(h0, 5), "mm"});
  rp.result({" Fy=", F(fy, 4, 0), "; F\"y=", F(fy, 4, 0), "MPa; As=", F(As, 7, 1), "; A\"s=", F(Asp, 7, 1),
             "mm^2; Fc0=", basis::Fstr(fc0, 4, 1), "; Fc=", basis::Fstr(fc, 4, 1), "MPa; α10=", F(a10, 4, 2),
             "; α1=", F(a1, 4, 2)});

  // The existing beam.
  rp.book(R"(原梁承载力\\[9pt])");
  int web = 0, over = 0, gb = 0;
  float x0 = 0, Mu0 = 0;
  BMMU0(rp, false, a, ap, b, h, bf, 0, static_cast<float>(hf), in.IC0, in.IS0, web, over, gb, As,
        Asp, fc0, x0, Mu0);
  std::string brief;
  if (Mu0 >= M * M6) {
    rp.book({R"(原梁能承担弯矩$M_u=)", F(Mu0 / M6, 9, 1), R"(kN\bullet m>$作用弯矩，不必加固！\\[9pt])"});
    rp.result({" 原梁能承担弯矩 Mu=", F(Mu0 / M6, 9, 1), "kN·m>作用弯矩，不必加固！"});
    brief = "原梁能承担弯矩 Mu=" + F(Mu0 / M6, 9, 1) + "kN·m>作用弯矩，不必加固！";
    finish_calculation(rp, squeezed(brief));
    return;
  }
  rp.book(R"($M_u<M$,\ 需要加固\\[9pt])");

  // Forces of the replaced layer and of the bars.
  const int w = flanged ? bf : b;
  const char* wb = flanged ? "b^,_f" : "b";
  // The layer's force: a layer deeper than the flange is b'f wide over h'f
  // only and b wide below it.
  const float C = flanged && hn > hf ? a1 * fc * (static_cast<float>(bf) * hf + static_cast<float>(b) * (hn - hf))
                                     : a1 * fc * w * hn;
  const float T = fy * (As - Asp);
  if (flanged && hn > hf)
    rp.book({R"($\alpha_1f_c[b^,_fh^,_f+b(h_n-h^,_f)]=)", F(a1, 4, 2), R"(\times)", basis::Fstr(fc, 4, 1), R"(\times[)",
             I(bf, 4), R"(\times)", I(hf, 4), "+", I(b, 4), R"(\times()", I(hn, 4), "-", I(hf, 4), ")]=",
             basis::Ffit(C / 1000, 7, 1), R"(\times10^3N$\\[9pt])"});
  else
    rp.book({R"($\alpha_1f_c)", wb, "h_n=", F(a1, 4, 2), R"(\times)", basis::Fstr(fc, 4, 1), R"(\times)",
             I(w, 4), R"(\times)", I(hn, 4), "=", basis::Ffit(C / 1000, 7, 1), R"(\times10^3N$\\[9pt])"});
  rp.book({R"($f_yA_s-f^,_yA^,_s=)", F(fy, 4, 0), R"(\times()", F(As, 7, 1), "-", F(Asp, 7, 1),
           ")=", basis::Ffit(T / 1000, 7, 1), R"(\times10^3N$\\[9pt])"});

  float xn = 0.0f, Mu = 0.0f;
  const std::string two_a = I(2 * ap, 3);
  // GB50010-2010 6.2.10-3: a zone the balance of forces puts deeper than
  // xi_b h0 leaves the tension bars below yield; the zone is held at xi_b h0
  // (as the existing beam's is above, and as 206 designs the depth) and the
  // moment is that of the concrete and the compression bars there, about the
  // tension bars (GB50367-2013 6.2.3-1). Returns whether it was held.
  const float xib = CKMAX(static_cast<float>(in.ICS), in.IS0);
  const float xb = xib * h0;
  bool held = false;
  auto held_at_limit = [&] {
    if (!(xn > xb)) return false;
    held = true;
    rp.book({R"($x_n=)", basis::Ffit(xn, 7, 1), R"(mm> \xi_bh_0=)", basis::Fline(xib, 5, 3, static_cast<float>(h0), xb, 2), R"(\times)", I(h0, 4), "=",
             F(xb, 7, 2), R"(mm$,\ 超筋,\ 按GB50010-2010第6.2.10条取$x_n=\xi_bh_0=)", F(xb, 7, 2),
             R"(mm$\\[9pt])"});
    rp.result({" Xn=", basis::Ffit(xn, 7, 1), "mm>ξb×h0=", F(xb, 7, 1), "mm, 超筋, 按GB50010-2010第6.2.10条取Xn=ξb×h0=",
               F(xb, 7, 1), "mm"});
    xn = xb;
    return true;
  };
  // The compression bars' stress in the capacity: f'y, or, in a zone held at
  // xi_b h0 shallower than 2a' (the tension bars below yield: never the
  // branch about the compression bars, which credits them at yield), the
  // plane-section stress at a' (GB50010-2010 6.2.8-1 in 6.2.10, compression
  // positive, within -fy ... f'y), with the line that gives it.
  float sp = fy;
  std::string sp_book = "f^,_y", sp_result = "F\"y", sp_value = F(fy, 4, 0);
  auto compression_bar_stress = [&] {
    sp = fy, sp_book = "f^,_y", sp_result = "F\"y", sp_value = F(fy, 4, 0);
    if (!held || !(2.0f * ap > xn) || !(Asp > 0.0f)) return;
    sp = held_zone_bar_stress(rp, xn, ap, static_cast<float>(in.ICS), in.IS0, fy);
    sp_book = R"(\sigma^,_s)", sp_result = "σ\"s", sp_value = basis::flexure::held_stress_text(sp);
  };
  // The same, with the line that says the zone reaches 2a' where it does.
  auto bar_stress_beyond_twice_cover = [&] {
    compression_bar_stress();
    if (2.0f * ap > xn) return;
    rp.result({" xn≥2a\"=", two_a, "mm"});
    rp.book({R"($x_n\geq 2a^,=)", two_a, R"(mm$\\[9pt])"});
  };

  // Mu taken about the compression bars when they do not yield (GB50010-2010 6.2.14).
  auto about_bars = [&] {
    rp.result({" xn<2a\"=", two_a, "mm"});
    rp.book({"$x_n<2a^,=", two_a, R"(mm$\\[9pt])"});
    Mu = static_cast<float>(basis::branches::moment_about_compression_bars({{static_cast<double>(fy) * As, static_cast<double>(h0)}}, ap));
    rp.book({R"($M_u=f_yA_s(h_0-a^,)=)", F(fy, 4, 0), R"(\times)", F(As, 9, 1), R"(\times()",
             I(h0, 4), "-", I(ap, 3), ")=", basis::Ffit(Mu / M6, 7, 2), R"(kN\bullet m$\\[9pt])"});
    rp.result({" Mu=Fy×As×(h0-a\")=", F(fy, 4, 0), "×", F(As, 9, 1), "×(", I(h0, 4), "-",
               I(ap, 3), ")=", F(Mu / M6, 12, 2), "kN·m"});
  };
  // A compression block of one concrete `width` wide (the replaced layer, or
  // the flange of a T section whose zone ends in it).
  auto one_block = [&](int width, float alpha, float f) {
    const bool fl = width != b;
    if (2.0f * ap > xn && !held) {
      about_bars();
      return;
    }
    compression_bar_stress();
    if (!(2.0f * ap > xn)) {
      rp.result({" xn≥2a\"=", two_a, "mm"});
      if (!fl) rp.book({R"($x_n\geq 2a^,=)", two_a, R"(mm$\\[9pt])"});
    }
    Mu = alpha * f * width * xn * (h0 - 0.5f * xn) + sp * Asp * (h0 - ap);
    // (the bars' names as the stress taken: f'y where it is f'y)
    const bool plane = sp != fy;
    const std::string bars_book = plane ? sp_book : "f^,_y", bars_result = plane ? sp_result : "F\"y";
    rp.book({fl ? R"($M_u=\alpha_1f_cb^,_fx_n(h_0-0.5x_n)+)" : R"($M_u=\alpha_1f_c b x_n(h_0-0.5x_n)+)", bars_book,
             R"(A^,_s(h_0-a^,)$\\[9pt])"});
    rp.book({R"(\indent$=)", F(alpha, 4, 2), R"(\times)", basis::Fstr(f, 4, 1), R"(\times)", I(width, 4),
             R"(\times)", basis::Ffit(xn, 7, 2), R"(\times()", I(h0, 4), R"(-0.5\times)", basis::Ffit(xn, 7, 2),
             R"()$\\[9pt])"});
    rp.book({R"(\indent$+)", sp_value, R"(\times)", F(Asp, 7, 1), R"(\times()", I(h0, 4), "-",
             I(ap, 3), ")=", F(Mu / M6, 7, 2), R"(kN\bullet m$\\[9pt])"});
    rp.result({fl ? " Mu=α1×Fc×b\"f×xn(h0-0.5xn)+" : " Mu=α1×Fc×b×xn(h0-0.5xn)+", bars_result, "×A\"s(h0-a\")=",
               F(Mu / M6, 12, 2), "kN·m"});
  };

  if (C >= T) {
    // The compression zone lies in the replaced layer.
    rp.book(R"($\alpha_1f_cbh_n\ge f_yA_s-f^,_yA^,_s,\ $即$h_n\ge x_n$\\[9pt])");
    xn = T / (a1 * fc * w);
    rp.book({flanged ? R"($x_n=\frac{f_yA_s-f^,_yA^,_s}{\alpha_1f_cb^,_f}=\frac{)"
                     : R"($x_n=\frac{f_yA_s-f^,_yA^,_s}{\alpha_1f_cb}=\frac{)",
             F(fy, 4, 0), R"(\times()", F(As, 7, 1), "-", F(Asp, 7, 1), ")}{", F(a1, 4, 2),
             R"(\times)", basis::Fstr(fc, 4, 1), R"(\times)", I(w, 4), "}",
             // compression bars of more force than the tension bars: no
             // depth, the branch xn < 2a' below
             basis::flexure::depth_end(xn, basis::Ffit(xn, 7, 2) + "mm", ap, ap > 0, true),
             R"($\\[9pt])"});
    if (flanged && xn > hf) {
      // The zone passes the flange within the layer (GB50010-2010 6.2.11-2):
      // the web b below the flange.
      const float Cf = a1 * fc * (bf - b) * hf;
      xn = (T - Cf) / (a1 * fc * b);
      rp.book({R"($x_n>h^,_f,\ x_n=\frac{f_yA_s-f^,_yA^,_s-\alpha_1f_c(b^,_f-b)h^,_f}{\alpha_1f_cb}=)",
               basis::Ffit(xn, 7, 2), R"(mm$\\[9pt])"});
      rp.result({" xn>h\"f, xn=(Fy×As-F\"y×A\"s-α1×Fc×(b\"f-b)h\"f)/(α1×Fc×b)=", basis::Ffit(xn, 7, 2), "mm"});
      if (held_at_limit() && xn <= hf) {
        // Held within the flange: a block b'f wide.
        one_block(bf, a1, fc);
      } else if (2.0f * ap > xn && !held) {
        about_bars();
      } else {
        bar_stress_beyond_twice_cover();
        Mu = a1 * fc * b * xn * (h0 - 0.5f * xn) + Cf * (h0 - 0.5f * hf) + sp * Asp * (h0 - ap);
        rp.book({R"($M_u=\alpha_1f_cbx_n(h_0-0.5x_n)+\alpha_1f_c(b^,_f-b)h^,_f(h_0-0.5h^,_f)+)", sp_book,
                 R"(A^,_s(h_0-a^,)$\\[9pt])"});
        rp.book({R"(\indent$=)", F(a1, 4, 2), R"(\times)", basis::Fstr(fc, 4, 1), R"(\times)", I(b, 4),
                 R"(\times)", basis::Ffit(xn, 7, 2), R"(\times()", I(h0, 4), R"(-0.5\times)", basis::Ffit(xn, 7, 2),
                 ")+", F(Cf, 10, 0), R"(\times()", I(h0, 4), R"(-0.5\times)", I(hf, 4), R"()$\\[9pt])"});
        rp.book({R"(\indent$+)", sp_value, R"(\times)", F(Asp, 7, 1), R"(\times()", I(h0, 4),
                 "-", I(ap, 3), ")=", F(Mu / M6, 7, 2), R"(kN\bullet m$\\[9pt])"});
        rp.result({" Mu=α1×Fc×b×xn(h0-0.5xn)+α1×Fc×(b\"f-b)h\"f(h0-0.5h\"f)+", sp_result, "×A\"s(h0-a\")=",
                   F(Mu / M6, 12, 2), "kN·m"});
      }
    } else {
      held_at_limit();
      one_block(w, a1, fc);
    }
  } else {
    rp.book(R"($\alpha_1f_cbh_n<f_yA_s-f^,_yA^,_s,\ $即$h_n<x_n$\\[9pt])");
    // The zone reaches below the layer into the existing concrete. A T section
    // whose zone still ends in its flange keeps the flange width throughout;
    // one whose zone reaches the web is taken with the web width alone (on
    // the safe side).
    int wz = b;
    if (flanged) {
      const float xf = (T - a1 * fc * bf * hn + a10 * fc0 * bf * hn) / (a10 * fc0 * bf);
      if (hn <= hf && xf <= hf) wz = bf;
    }
    xn = (T - a1 * fc * wz * hn + a10 * fc0 * wz * hn) / (a10 * fc0 * wz);
    const char* wzb = wz == b ? "b" : "b^,_f";
    rp.book({R"($x_n=\frac{f_yA_s-f^,_yA^,_s-\alpha_1f_c)", wzb, "h_n+",
             R"(\alpha_{10}f_{c0})", wzb, R"(h_n}{\alpha_{10}f_{c0})", wzb, R"(}$\\[9pt])"});
    rp.book({R"(\indent$=\frac{)", F(T, 10, 0), "-", F(a1, 4, 2), R"(\times)", basis::Fstr(fc, 4, 1),
             R"(\times)", I(wz, 4), R"(\times)", I(hn, 4), "+", F(a10, 4, 2), R"(\times)",
             basis::Fstr(fc0, 4, 1), R"(\times)", I(wz, 4), R"(\times)", I(hn, 4), "}{", F(a10, 4, 2),
             R"(\times)", basis::Fstr(fc0, 4, 1), R"(\times)", I(wz, 4), R"(}$\\[9pt])"});
    rp.book({R"(\indent$=)", basis::Ffit(xn, 7, 2), R"(mm$\\[9pt])"});
    // Held at a limit within the layer: the zone is all replacement concrete.
    if (held_at_limit() && xn <= hn) {
      one_block(wz, a1, fc);
    } else if (2.0f * ap > xn && !held) {
      about_bars();
    } else {
      bar_stress_beyond_twice_cover();
      const float h00 = h0 - hn - (xn - hn) / 2.0f;
      rp.book({"$h_{00}=h_0-h_n-(x_n-h_n)/2=", I(h0, 4), "-", I(hn, 4), "-(", basis::Ffit(xn, 7, 1), "-",
               I(hn, 4), ")/2=", basis::Ffit(h00, 7, 1), R"(mm$\\[9pt])"});
      Mu = a1 * fc * wz * hn * h0n + a10 * fc0 * wz * (xn - hn) * h00 + sp * Asp * (h0 - ap);
      rp.book({R"($M_u=\alpha_1f_c)", wzb, "h_nh_{0n}+", R"(\alpha_{10}f_{c0})", wzb, "(x_n-h_n)h_{00}+", sp_book,
               R"(A^,_s(h_0-a^,)$\\[9pt])"});
      rp.book({R"(\indent$=)", F(a1, 4, 2), R"(\times)", basis::Fstr(fc, 4, 1), R"(\times)", I(wz, 4),
               R"(\times)", I(hn, 4), R"(\times)", F(h0n, 6, 1), R"($\\[9pt])"});
      rp.book({R"(\indent$+)", F(a10, 4, 2), R"(\times)", basis::Fstr(fc0, 4, 1), R"(\times)", I(wz, 4),
               R"(\times()", basis::Ffit(xn, 7, 1), "-", I(hn, 4), R"()\times)", basis::Ffit(h00, 7, 1),
               R"($\\[9pt])"});
      rp.book({R"(\indent$+)", sp_value, R"(\times)", F(Asp, 7, 1), R"(\times()", I(h0, 4),
               "-", I(ap, 3), ")=", F(Mu / M6, 12, 2), R"(kN\bullet m$\\[9pt])"});
      rp.result({" Mu=α1×Fc×b×hn×h0n+α10×Fc0×b(xn-hn)h00+", sp != fy ? sp_result : "F\"y", "×A\"s(h0-a\")=",
                 F(Mu / M6, 12, 2), "kN·m"});
    }
  }

  const bool ok = Mu / M6 >= M;
  rp.book(ok ? R"($M_u\ge M$,\ 加固后,\ 梁满足要求\\[9pt])"
             : R"($M_u<M$,\ 加固后,\ 梁不满足要求\\[9pt])");
  // Compression bars of more force than the tension bars leave no depth of
  // concrete in compression (the equilibrium gives one below zero): the
  // verdict names the bound that Mu was taken at.
  const std::string depth = xn < 0.0f ? "xn<2a\"=" + two_a : "Xn=" + basis::Ffit(xn, 7, 1);
  brief = depth + "mm, 加固后梁能承担弯矩Mu=" + F(Mu / M6, 9, 1) +
          (ok ? "kN·m,满足要求" : "kN·m,不满足要求");
  rp.result(" " + brief);
  finish_calculation(rp, squeezed(brief));
}

}  // namespace qov::enlargement
