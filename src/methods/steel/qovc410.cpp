#include "methods/steel/qovc410.h"

#include <cmath>
#include <functional>

#include "basis/eccentric_branches.h"
#include "basis/kernel_lines.h"
#include "basis/next_band_area.h"
#include "basis/output_limits.h"
#include "basis/rcenm.h"
#include "basis/seismic.h"
#include "basis/seismic_section.h"
#include "book/swritex.h"
#include "book/texfigcg.h"
#include "methods/steel/column_lines.h"
#include "methods/steel/flexure_lines.h"
#include "toolkit/toolkit.h"

namespace qov::steel {

using namespace qov::basis;

void QOVC410(Report& rp, const std::string& NAME, const EccentricColumn& in) {
  const int b = in.b, h = in.h, a = in.a, h0 = h - a;
  const bool seismic = in.seismic == 1;
  // (the existing concrete of an A- or B-class seismic appraisal at the
  // older code's fcm, GB50023-2009: its compression zone in flexure)
  const ColumnMaterials m = column_materials(rp, in, true);
  // (f'_{y0} of the bars A'_{s0} in compression, GB50010-2010 4.2.3: 400 for
  // grade 500, as the existing member's check RCRSLC takes them)
  const float a1 = m.alpha1, fc = m.fc, fy = m.fy, fyc = m.fyc, fsp = m.fa;
  const float As = in.As0, Asp0 = in.second;
  float N = in.N, M = in.e0;  // kN (tension), kN*m; under seismic design times gamma_Ra
  const float fh = static_cast<float>(h), fb = static_cast<float>(b), fa_ = static_cast<float>(a);
  const float fh0 = static_cast<float>(h0);

  int year = 0, month = 0, day = 0;
  WinDate(year, month, day);
  book::TEXHEAD2(rp, year, month, day, 410, book::Standards::Strengthening, NAME,
                 "粘钢板法加固偏拉柱正截面承载力设计");
  book::TEXFIGCG(rp, book::ColumnFigure::TensionPlate, 4, b, h);

  book_existing_column(rp, in, "纵筋强度等级", "a_{s}=a^,_{s}=a=a^,", false);
  rp.book(R"(2、加固信息\\)");
  rp.book(R"(\begin{tabbing})");
  book_steel_grade(rp, in.steel);
  rp.book(R"(\end{tabbing})");
  rp.book(R"(3、荷载和地震设防信息\\)");
  rp.book(R"(\begin{tabbing})");
  rp.book({R"(\hspace{4em}\=\ 轴心拉力：\ $N=)", F(N, 9, 2), R"(kN$\\)"});
  rp.book({R"(\>弯矩设计值：\ $ M=)", F(M, 9, 2), R"(kN\bullet m$\\)"});
  rp.book(R"(\end{tabbing})");
  // The axial force -1 marks a tension member (gamma_RE 0.85).
  float gra = 1.0f;
  DEFGRA(rp, in.seismic, in.labc, fb, fh, fc, -1.0f, gra);
  rp.result({" b=", I(b, 5), "mm, h=", I(h, 5), "mm, a=", I(a, 3), "mm"});
  rp.result({" 既有混凝土C", I(in.fcu, 2), m.older ? "; Fcm=" + basis::Fstr(fc, 4, 1) : std::string(), "; Fy0=",
             F(fy, 4, 0), "MPa; Lo=", I(in.lc, 7), "mm"});  // (the Fcm its lines name)
  rp.result({" 既有纵向钢筋面积As0=", F(As, 8, 1), "mm^2;A’s0=", F(Asp0, 8, 1), "mm^2, 轴心拉力N=", F(N, 9, 2),
             "kN, M=", F(M, 9, 2), "kN·m"});
  rp.book(R"(五、计算系数\\)");
  // (each name the formulas substitute with its value: a chain would state
  // the first alone; the existing concrete f_c is the f_c0 of the formulas
  // of the existing section)
  rp.book({fyc == fy ? R"(\hspace{2em}1、钢筋抗拉、抗压强度$f_{y0}=)" : R"(\hspace{2em}1、原钢筋抗拉强度$f_{y0}=)",
           F(fy, 4, 0), fyc == fy ? R"(N/mm^2$,\ $f^,_{y0}=)" : R"(N/mm^2$,\ 抗压强度$f^,_{y0}=)", F(fyc, 4, 0),
           R"(N/mm^2$\\)"});
  rp.book({m.older ? R"(\hspace{2em}2、混凝土抗压强度$f_{cm}=)" : R"(\hspace{2em}2、混凝土抗压强度$f_{c}=)",
           basis::Fstr(fc, 4, 1), m.older ? R"(N/mm^2$,\ $f_{c0}=f_{cm}=)" : R"(N/mm^2$,\ $f_{c0}=)", basis::Fstr(fc, 4, 1),
           R"(N/mm^2$\\)"});
  rp.book({R"(\hspace{2em}3、钢板强度设计值$f_{sp}=)", F(fsp, 4, 0), R"(N/mm^2$\\)"});
  // GB50010-2010 6.2.6 and the effective depth, as the formulas substitute them
  rp.book({R"(\hspace{2em}4、$\alpha_1=)", F(m.alpha1, 4, 2), R"($,\ 截面有效高度$h_0=h-a_s=)", basis::Ifit(h, 4), "-",
           basis::Ifit(a, 3), "=", basis::Ifit(h0, 4), R"(mm$\\)"});
  rp.book(R"(六、计算\\)");
  if (seismic) {
    // gamma_Ra S <= R (GB50011-2010 5.4.2): N and M times gamma_Ra together;
    // the existing member and the plate follow the static formulas.
    const basis::SectionActions s = basis::apply_seismic_section_rule(rp, gra, {N, M, 0.0f}, {"M", "M"});
    N = s.N, M = s.Mm;
  }
  if (m.older)
    rp.book({R"(抗震A类或B类建筑,\ 以下取$f_{c0}=f_{cm}=)", basis::Fstr(fc, 4, 1), R"(N/mm^2$\\[9pt])"});
  rp.book(R"(一、计算原柱拉弯承载力\\[9pt])");

  auto run = [&]() -> std::string {
    // Tension capacity of the existing member (GB50010-2010 6.2.23).
    float Zu0 = 0;
    // (at the actions above, under the names this book gives the existing
    // bars and concrete)
    RCRSLC(rp, a, b, h, in.fcu, in.bar, fc, As, Asp0, M, N, Zu0,
           m.older ? BarNames::existing0_fcm : BarNames::existing0);
    Zu0 /= 1000.0f;
    if (N <= Zu0) {
      rp.book({R"(原柱拉弯承载力$Z_{u0}=)", F(Zu0, 12, 2), R"(kN\geq N=)", F(N, 12, 2), R"(kN,$不必加固！\\)"});
      rp.result({" 原柱拉弯承载力Zu0=", F(Zu0, 12, 2), "kN≥N=", F(N, 12, 2), "kN,不必加固！"});
      return line({"Zu0=", F(Zu0, 12, 2), "kN≥N=", F(N, 12, 2), "kN,不必加固！"});
    }

    rp.book(R"(二、柱拉弯承载力加固设计\\[9pt])");
    const float Nn = 1000.0f * N;
    float e0 = 0;
    e0 = 1000.0f * M / N;
    rp.book({R"($e_0=\frac{M}{N}=\frac{)", basis::Fline(M, 12, 2, 1.0e6f / Nn, e0, 1), R"(\times10^6}{)", basis::Fline(Nn, 9, 0, e0 / Nn, e0, 1), "}=", basis::Ffit(e0, 6, 1),
             R"(mm$\\[9pt])"});
    rp.result({" Ac=", F(fb * fh, 9, 0), " mm^2; N=", F(N, 10, 2), " kN"});
    // A small eccentricity (N between the bars) is not strengthened this way
    // (said before e: its e about the bars, h/2 - e0 - a, is the existing
    // member's above, not e0 - h/2 + a).
    if (e0 <= 0.5f * fh - fa_) {
      rp.book(R"(小偏拉柱不能用此法加固！\\[9pt])");
      rp.result(" e0≤0.5h-a, 小偏心受拉不能用此法加固！");
      return "e0≤0.5h-a,小偏拉不能用此法加固！";
    }
    const float e = e0 - 0.5f * fh + fa_;
    rp.result({" e=e0-h/2+a=", basis::Ffit(e0, 6, 1), "-", I(h, 4), "/2+", I(a, 4), "=", basis::Ffit(e, 7, 1), "mm"});
    rp.book({R"(偏心距$e=e_0-h/2+a=)", basis::Ffit(e0, 6, 1), "-", I(h, 4), "/2+", I(a, 4), "=", basis::Ffit(e, 7, 1), R"(mm$\\[9pt])"});
    rp.result(" e0＞h/2-a, 是大偏拉");

    // Depth of the compression zone from moments about the plate.
    rp.book(R"($x=h[1-\sqrt{1-2\times\frac{N(e-a)+f_{y0}A_{s0}a-)"
            R"(f^,_{y0}A^,_{s0}(h-a^,)}{\alpha_1f_{c0}bh^2}}]$\\[9pt])");
    const float T = fyc * Asp0 * (fh - fa_);
    rp.book({R"(其中$f^,_{y0}A^,_{s0}(h-a^,)=)", F(fyc, 4, 0), R"(\times)", F(Asp0, 7, 1), R"(\times()", I(h, 4), "-",
             I(a, 3), ")=", basis::Ffit(T, 12, 0), R"($\\[9pt])"});
    rp.book(R"(\begin{small})");
    rp.book({"$x=", I(h, 4), R"(\times[1-\sqrt{1-2\times\frac{)", F(Nn, 9, 0), R"(\times()", basis::Ffit(e, 7, 1), "-", I(a, 3),
             ")+", F(fy, 4, 0), R"(\times)", F(As, 7, 1), R"(\times)", I(a, 3), "-", basis::Ffit(T, 12, 0), "}{", F(a1, 4, 2),
             R"(\times)", basis::Fstr(fc, 5, 1), R"(\times)", I(b, 4), R"(\times)", I(h, 4), R"(^2}}]$\\[9pt])"});
    rp.book(R"(\end{small})");
    const float R = 1.0f - 2.0f * (Nn * (e - fa_) + fy * As * fa_ - T) / (a1 * fc * fb * fh * fh);
    if (R < 0.0f) {
      rp.book({R"(根号下小于零(=)", F(R, 12, 3), R"()，求解失败！\\[9pt])"});
      rp.result({" 根号下小于零(=", F(R, 12, 3), ")，求解失败！"});
      return line({"根号下小于零(=", F(R, 12, 3), ")，求解失败！"});
    }
    const float x = fh * (1.0f - std::sqrt(R));
    // A root below zero is no depth: the lines say so and name the branch
    // (x < 2a') below.
    if (x < 0.0f) {
      rp.result(" x<0");
      rp.book(R"($<0$\\[9pt])");
    } else {
      rp.result({" x=", F(x, 11, 1), "mm"});
      rp.book({"$=", basis::Ffit(x, 7, 1), R"(mm$\\[9pt])"});
    }

    const float xb = m.xib * fh0;
    if (x > xb) {
      rp.book({R"($x>\xi_bh_0=)", basis::Fline(m.xib, 5, 3, static_cast<float>(fh0), xb, 1), R"(\times)", F(fh0, 7, 1), "=", F(xb, 7, 1),
               R"(mm$不符合要求\\[9pt])"});
      rp.result({" X＞ξb×h0=", basis::Fline(m.xib, 5, 3, static_cast<float>(fh0), xb, 1), "×", F(fh0, 7, 1), "=", F(xb, 7, 1), "mm不符合要求"});
      return line({"X＞ξb×h0=", basis::Fline(m.xib, 5, 3, static_cast<float>(fh0), xb, 1), "×", F(fh0, 7, 1), "=", F(xb, 7, 1), "mm不符合要求"});
    }
    rp.book({R"($x\leq \xi_bh_0=)", basis::Fline(m.xib, 5, 3, static_cast<float>(fh0), xb, 1), R"(\times)", F(fh0, 7, 1), "=", F(xb, 7, 1), R"(mm$\\[9pt])"});
    rp.result({" X≤ξb×h0=", basis::Fline(m.xib, 5, 3, static_cast<float>(fh0), xb, 1), "×", F(fh0, 7, 1), "=", F(xb, 7, 1), "mm"});

    float Asp = 0;
    // The area the branch's equation gives with the plate at a strength f
    // (N/mm2): at fsp of t <= 16 mm, and at the next band's (x does not
    // depend on it: the moments about the plate).
    std::function<double(double)> area_at;
    if (x >= 2.0f * fa_) {
      // GB50367-2013 (9.5.3-1): force equilibrium. In seismic design the
      // factor acts once, on the eccentricity of the action.
      rp.result({" x≥2a\"=", I(2 * a, 3), "mm"});
      rp.book({"$x=", basis::Ffit(x, 7, 1), "mm>2a^,=", I(2 * a, 3), R"(mm$,\ 按GB50367-2013式(9.5.3-1)\\[9pt])"});
      area_at = [&](double f) { return (Nn - fy * As + a1 * fc * fb * x + fyc * Asp0) / static_cast<float>(f); };
      Asp = static_cast<float>(area_at(fsp));
      rp.result(m.older ? " Asp=(N-Fy0×As0+α1×Fcm×b×x+f\"y0×A\"s0)/fsp" : " Asp=(N-Fy0×As0+α1×fc0×b×x+f\"y0×A\"s0)/fsp");
      rp.book(R"($A_{sp}=\frac{N-f_{y0}A_{s0}+\alpha_1f_{c0}bx+f^,_{y0}A^,_{s0}}{f_{sp}}$\\[9pt])");
      rp.book({R"(\indent$=\frac{)", F(Nn, 10, 0), "-", F(fy, 4, 0), R"(\times)", F(As, 7, 1), "+", F(a1, 4, 2),
               R"(\times)", basis::Fstr(fc, 5, 1), R"(\times)", I(b, 4), R"(\times)", basis::Ffit(x, 7, 1), "+", F(fyc, 4, 0), R"(\times)",
               F(Asp0, 7, 1), "}{", F(fsp, 7, 0), "}=", basis::Ffit(Asp, 7, 1), R"(mm^2$\\[9pt])"});
    } else {
      // GB50010-2010 6.2.23: moments about the compression bars.
      rp.result({" x＜2a\"=", I(2 * a, 3), "mm"});
      rp.book({"$x", x < 0.0f ? std::string() : "=" + basis::Ffit(x, 7, 1) + "mm", "<2a^,=", I(2 * a, 3),
               R"(mm$\\[9pt])"});
      rp.result(" 依照GB50010-2010第6.2.23条");
      rp.book(R"(依照GB50010-2010第6.2.23条\\[9pt])");
      const float ep = e0 + 0.5f * fh - fa_;
      rp.result({" 偏心距e\"=e0+h/2-a=", basis::Ffit(e0, 9, 1), "+", I(h, 4), "/2-", I(a, 4), "=", basis::Ffit(ep, 9, 1), "mm"});
      rp.book({R"(偏心距$e^,=e_0+h/2-a=)", basis::Ffit(e0, 9, 1), "+", I(h, 4), "/2-", I(a, 4), "=", basis::Ffit(ep, 9, 1),
               R"(mm$\\[9pt])"});
      area_at = [&, ep](double f) {
        return basis::area_about_compression_bars(Nn, ep, static_cast<double>(fy) * As * (fh0 - fa_), f, fh - fa_);
      };
      Asp = static_cast<float>(area_at(fsp));
      rp.result(" Asp=[Ne\"-Fy0×As0×(h0-a\")]/[Fsp×(h-a)]");
      rp.book(R"($A_{sp}=\frac{Ne^,-f_{y0}A_{s0}(h_0-a^,)}{f_{sp}(h-a)}$\\[9pt])");
      rp.book({R"(\indent$=\frac{)", F(Nn, 10, 0), R"(\times)", basis::Ffit(ep, 7, 1), "-", F(fy, 4, 0), R"(\times)",
               F(As, 7, 1), R"(\times()", F(fh0, 7, 1), "-", I(a, 3), ")}{", F(fsp, 7, 0), R"(\times()", I(h, 5), "-",
               I(a, 3), ")}=", basis::Ffit(Asp, 7, 1), R"(mm^2$\\[9pt])"});
    }
    // No plate needed by the equilibrium: not a design area.
    if (Asp <= 0.0f) {
      rp.book(R"(计算所需粘钢截面积$A_{sp}\leq0$,\ 按构造粘贴钢板。\\[9pt])");
      rp.result(" 计算所需粘钢截面积Asp≤0, 按构造粘贴钢板。");
      return "计算所需粘钢截面积Asp≤0, 按构造粘贴钢板。";
    }
    lines::write_next_band_area(rp, in.steel, next_band_area(in.steel, area_at), "A_{sp}");
    rp.result({" 大偏心受拉, 所需粘钢截面积Asp=", basis::Ffit(Asp, 7, 1), "mm^2"});
    return line({"大偏心受拉, 所需粘钢Asp=", basis::Ffit(Asp, 7, 1), "mm^2"});
  };
  finish(rp, run(), 2);
}

}  // namespace qov::steel
