#include "methods/steel/qovcv411.h"

#include <algorithm>
#include <cmath>

#include "basis/bars.h"
#include "basis/calcvu.h"
#include "basis/column_stirrups.h"
#include "basis/concrete_factors.h"
#include "basis/kernel_lines.h"
#include "basis/materials.h"
#include "basis/output_limits.h"
#include "basis/seismic.h"
#include "basis/seismic_shear.h"
#include "basis/shear_limit_lines.h"
#include "book/swritex.h"
#include "book/texfigcg.h"
#include "methods/steel/column_lines.h"
#include "methods/steel/flexure_lines.h"
#include "platform/fortran.h"
#include "toolkit/toolkit.h"

namespace qov::steel {

using namespace qov::basis;

namespace {

// "四、输入信息": the existing column, the strips and the actions.
void book_input(Report& rp, const HoopColumnType& type, const HoopColumn& x) {
  rp.book(R"(四、输入信息\\)");
  rp.book(R"(1、原构件信息\\)");
  rp.book(R"(\begin{tabbing})");
  rp.book({R"(\hspace{4em}\=\ 截面宽度：\ $b=)", I(x.b, 4), R"(mm$\\)"});
  rp.book({R"(\>截面高度：  \ $h=)", I(x.h, 4), R"(mm$\\)"});
  rp.book({R"(\>受拉钢筋合力点至砼近边距离：\ $a=)", I(x.a, 3), R"(mm$\\)"});
  rp.book({R"(\>混凝土强度等级：\ C)", I(x.fcu, 2), R"(\\)"});
  rp.book({R"(\>箍筋强度等级：  \ )", basis::bar_grade_name(x.stirrup), R"(\\)"});
  if (x.d == 7)
    rp.book(R"(\>原箍筋直径=6.5mm\\)");
  else
    rp.book({R"(\>原箍筋直径=)", I(x.d, 2), R"(mm\\)"});
  rp.book({R"(\>箍筋肢数：\ $n=)", I(x.legs, 2), R"($\\)"});
  rp.book({R"(\>箍筋间距：\ $s=)", I(x.s, 3), R"(mm$\\)"});
  rp.book({R"(\>柱净高：\ $H_n=)", I(x.Hn, 4), R"(mm$\\)"});
  rp.book(R"(\end{tabbing})");
  rp.book(R"(2、加固信息\\)");
  rp.book(R"(\begin{tabbing})");
  book_steel_grade(rp, x.steel);
  const bool graded = x.steel >= 1 && x.steel <= 5;  // the grade line sets the tab stop
  rp.book({graded ? R"(\>扁钢厚度：\ $t=)" : R"(\hspace{4em}\=\ 扁钢厚度：\ $t=)", I(x.t, 2), R"(mm$\\)"});
  rp.book({R"(\>扁钢箍板宽度：\ $w=)", I(x.w, 4), R"(mm$\\)"});
  if (type.check) rp.book({R"(\>扁钢缀板间距：\ $S=)", F(x.load, 9, 2), R"(mm$\\)"});
  rp.book(R"(\end{tabbing})");
}

}  // namespace

void QOVCV411(Report& rp, const HoopColumnType& type, const std::string& NAME, const HoopColumn& x) {
  const bool check = type.check;
  const int b = x.b, h = x.h, a = x.a, h0 = h - a;
  const float fh = static_cast<float>(h), fb = static_cast<float>(b);
  const float V = x.load, S = x.load;
  const bool older = older_code_concrete(x.seismic, x.labc);

  // 1. Date; the axial force and the stirrup spacing.
  int year = 0, month = 0, day = 0;
  WinDate(year, month, day);
  const bool tension = x.N < 0.0f;
  const float Nabs = std::fabs(x.N);
  rp.result({tension ? " 轴向拉力N=" : " 轴向压力N=", F(Nabs, 9, 2), "kN; 箍筋间距s=", I(x.s, 3), "mm"});

  // 2. Book head and the section with its hoops.
  book::TEXHEAD2(rp, year, month, day, type.code, book::Standards::Strengthening, NAME,
                 check ? "粘钢板法加固柱斜截面承载力复核" : "粘钢板法加固柱斜截面承载力设计");
  book::TEXFIGCG(rp, book::ColumnFigure::FibreWrap, 4, b, h);

  // 3. Input.
  book_input(rp, type, x);
  rp.book(R"(3、荷载和地震设防信息\\)");
  float gra = 1.0f;
  DEFVGRA(rp, x.seismic, x.labc, gra);
  rp.book({tension ? R"(\hspace{4em}轴向拉力：\ $N=)" : R"(\hspace{4em}轴向压力：\ $N=)", F(Nabs, 9, 2),
           R"(kN$\\)"});
  rp.result({tension ? " 轴向拉力：N=" : " 轴向压力：N=", F(Nabs, 9, 2), "kN"});
  if (!check) {
    rp.book({R"(\hspace{4em}剪力：\ $V=)", F(V, 9, 2), R"(kN$\\)"});
    rp.result({" 剪力：V=", F(V, 9, 2), "kN"});
  }

  // 4. Coefficients.
  const float cube = static_cast<float>(x.fcu);
  // The strips' strength by their thickness t.
  const SteelStrength strip = structural_steel_strength(x.steel, static_cast<float>(x.t));
  const float fay = strip.f;
  const float fc = existing_fc(rp, cube, older);
  const float ft = existing_ft(rp, cube, older);
  const float bc = beta_c(cube);
  const float fyv = GETFYV(x.stirrup);
  rp.book(R"(五、计算系数\\)");
  rp.book({R"(\hspace{2em}箍筋抗拉强度$f_{yv}=)", F(fyv, 4, 0), R"(N/mm^2$\\)"});
  rp.book({R"(\hspace{2em}混凝土抗压强度$f_c=)", basis::Fstr(fc, 4, 1), R"(N/mm^2$\\)"});
  if (!older) rp.book({R"(\hspace{2em}混凝土抗拉强度$f_t=)", basis::Fstr(ft, 4, 2), R"(N/mm^2$\\)"});
  rp.book({R"(\hspace{2em}扁钢缀板抗拉强度$f_{ay}=)", F(fay, 4, 0), R"(N/mm^2$,)", steel_band_note_tex(x.steel, strip),
           R"(\\)"});

  // 5. The existing column.
  const float Asv1 = FASGJ(rp, x.d), Asv = static_cast<float>(x.legs) * Asv1;
  const float N = 1000.0f * x.N;
  const float lambda = static_cast<float>(x.Hn) / (2.0f * static_cast<float>(h0));
  rp.book(R"(六、计算\\)");
  rp.book(R"(原柱受剪承载力\\[9pt])");
  rp.result(" 原柱受剪承载力");
  rp.result({" b=", I(b, 5), "mm, h=", I(h, 5), "mm, a=", I(a, 3), "mm, Hn=", I(x.Hn, 6), "mm"});
  rp.result({" C", I(x.fcu, 2), "; Fc=", basis::Fstr(fc, 5, 1), "; Ft=", basis::Fstr(ft, 5, 2), "MPa; βc=", F(bc, 5, 2), "; Fyv=",
             F(fyv, 4, 0), "MPa"});
  // (the strips' strength and size, and gamma_Ra, under the names the lines
  // below substitute)
  // (the column's shear width b1 = b and depth h10 = h - a, the concrete's
  // fc, gamma_RE = 0.85 of a column's shear in seismic design by
  // GB50010-2010; the strips' strength and size, gamma_Ra)
  rp.result({" b1=", I(b, 5), "mm; h10=", I(h - a, 5), "mm; fc=", basis::Fstr(fc, 5, 1),
             x.seismic >= 1 && x.labc > 2 ? "MPa; γRE=0.85" : "MPa"});
  rp.result({" Fay=", F(fay, 4, 0), "MPa; t=", I(x.t, 3), "mm; w=", I(x.w, 4), "mm",
             x.seismic >= 1 ? line({"; γRa=", F(gra, 6, 4)}) : std::string()});
  // An axial ratio beyond what its record prints (|n| of 100 and more, a
  // tension of 10 and more): a load no section of this size takes.
  if (!lines::prints(N / (fb * fh * fc), 6, 3)) {
    finish(rp, lines::stop_beyond(rp, "轴压比n=N/(fcbh)"), 2);
    return;
  }
  rp.result({" 轴压比n=", F(N / (fb * fh * fc), 6, 3), " 柱截面x,y方向尺寸=", F(fb, 6, 0), "mm;", F(fh, 6, 0),
             "mm; a=", I(a, 3), "mm"});
  rp.book({"$h_0=", I(h, 4), "-", I(a, 3), "=", I(h0, 5), R"(mm,\ A_{sv}=)", I(x.legs, 2), R"(\times)",
           F(Asv1, 6, 1), "=", F(Asv, 6, 1), R"(mm^2$\\[9pt])"});

  // 6. Section limit and capacity of the existing column.
  float Vlim = 0, Vcal = 0;
  if (x.seismic < 1)
    CALCVU(rp, a, b, h, x.d, x.s, x.legs, x.Hn, bc, lambda, fc, ft, fyv, N, Vlim, Vcal);
  else if (x.labc <= 2)
    CALCVUEAB(rp, a, b, h, x.d, x.s, x.legs, x.Hn, bc, lambda, fc, fyv, N, gra, Vlim, Vcal);
  else
    CALCVUE(rp, a, b, h, x.d, x.s, x.legs, x.Hn, bc, lambda, fc, ft, fyv, N, Vlim, Vcal);
  rp.status(line({" [Vy]=", F(Vlim / 1000.0f, 8, 1), " kN; 计算值Vcal=", F(Vcal / 1000.0f, 8, 1), " kN"}));

  // 7. The smaller of the two.
  // The limit as the column kernel named it, in every line that takes it.
  const lines::LimitName limit_name = lines::existing_column_limit(x.seismic >= 1 && x.labc <= 2);
  float Vu = lines::write_existing_column_capacity(rp, Vlim, Vcal, limit_name);

  auto run = [&]() -> std::string {
    // 8. A design shear the existing column carries.
    if (!check && V <= Vu) {
      rp.book({R"(原柱受剪承载力$V_{u0}=)", F(Vu, 12, 2), R"(kN\geq V=)", F(V, 9, 2), R"(kN,$不必加固！\\)"});
      rp.result({" 原柱受剪承载力Vu0=", F(Vu, 12, 2), "kN≥V=", F(V, 9, 2), "kN,不必加固！"});
      return line({"Vu0=", F(Vu, 12, 2), "kN≥V=", F(V, 9, 2), "kN,不必加固！"});
    }
    // Strips add to the stirrups but not to the section limit: a shear above
    // [Vy] needs a larger section, whatever the strips.
    const float limit = Vlim / 1000.0f;
    if (!check && V > limit) {
      rp.book({"$V=", F(V, 9, 2), R"(kN>)", limit_name.tex, "=", F(limit, 9, 2), R"(kN$,\ 截面尺寸不足，不能用粘扁钢箍加固！\\[9pt])"});
      rp.result({" V=", F(V, 9, 2), "kN＞", limit_name.plain, "=", F(limit, 9, 2), "kN, 截面尺寸不足，不能用粘扁钢箍加固！"});
      return line({"V=", F(V, 9, 2), "kN＞", limit_name.plain, "=", F(limit, 9, 2), "kN,截面尺寸不足,不能用粘扁钢箍加固！"});
    }
    rp.status(line({"Vu0取", limit_name.plain, "和Vcal的较小者,即Vu0=", F(Vu, 9, 2), "kN"}));
    rp.book(R"(3、扁钢缀板承担剪力\\[9pt])");
    rp.result(" 3、扁钢缀板承担剪力");

    // JGJ116-2009 (6.3.5-3), the strength taken at 0.9 under static loads.
    const bool seismic = x.seismic == 1;
    const float g = seismic ? gra : 1.0f;
    const float k = seismic ? 0.7f : 0.9f;
    const char* kt = seismic ? "0.7" : "0.9";
    if (!check) {
      // 10. The strips for the shear the column lacks.
      // Seismic: the strips' share and the column's Vu (already divided)
      // make one capacity divided once by gamma_Ra (JGJ116-2009 3.0.3,
      // basis/seismic_shear.h): the strips carry gamma_Ra (V - Vu).
      const float Va = 1000.0f * seismic_added_share(V, Vu, g);
      if (seismic) {
        rp.book({R"($V_a=\gamma_{Ra}(V-V_{u0})=)", F(g, 6, 4), R"(\times()", F(V, 9, 2), "-", F(Vu, 9, 2), ")=",
                 F(Va / 1000.0f, 9, 2), R"(kN$\\[9pt])"});
        rp.result({" Va=γRa×(V-Vu0)=", F(g, 6, 4), "×(", F(V, 9, 2), "-", F(Vu, 9, 2), ")=", F(Va / 1000.0f, 9, 2),
                   "kN"});
      } else {
        rp.book({"$V_a=V-V_{u0}=", F(V, 9, 2), "-", F(Vu, 9, 2), "=", F(Va / 1000.0f, 9, 2), R"(kN$\\[9pt])"});
        rp.result({" Va=V-Vu0=", F(V, 9, 2), "-", F(Vu, 9, 2), "=", F(Va / 1000.0f, 9, 2), "kN"});
      }
      rp.book(R"(4、扁钢缀板用量\\[9pt])");
      rp.result(" 4、扁钢缀板用量");
      rp.book(seismic ? R"(按JGJ116-2009式(6.3.5-3)得\\[9pt])"
                      : R"(按JGJ116-2009式(6.3.5-3),并取静力下扁钢强度折减系数0.9得\\[9pt])");
      const float AaSa = Va / (k * fay * fh);
      const std::string ratio = seismic ? Ffit(AaSa, 9, 3) : Ffit(AaSa, 6, 3);
      rp.book({R"($\frac{A_a}{s_a}=\frac{V_a}{)", kt, R"(f_{ay}h}=\frac{)", F(Va, 11, 0), "}{", kt, R"(\times)",
               F(fay, 4, 0), R"(\times)", I(h, 4), "}=", ratio, R"(mm$\\[9pt])"});
      rp.result({" Aa/sa=Va/(", kt, "×Fay×h)=", F(Va, 11, 0), "/(", kt, "×", F(fay, 4, 0), "×", I(h, 4), ")=",
                 ratio, "mm"});
      // (a strip's two legs A_a = 2 t w, stated before the spacing's formula
      // substitutes it in A_a/s_a)
      const float Aa2 = 2.0f * static_cast<float>(x.t) * static_cast<float>(x.w);
      rp.book({R"(扁钢缀板截面积$A_a=2tw=2\times)", I(x.t, 2), R"(\times)", I(x.w, 3), "=", Ffit(Aa2, 7, 0),
               R"(mm^2$\\[9pt])"});
      rp.result({" 扁钢缀板截面积Aa=2×t×w=2×", I(x.t, 2), "×", I(x.w, 3), "=", Ffit(Aa2, 7, 0), "mm^2"});
      float sa = Aa2 / AaSa;
      // (Aa/sa to the places the spacing needs: 2 t w / (Aa/sa)^2 a unit of it)
      const std::string aasa = basis::Fline(AaSa, 9, 3, sa / AaSa, sa, 1);
      rp.book({R"(扁钢缀板间距$s_a=\frac{2\times t\times w}{\frac{A_a}{s_a}}=\frac{2\times)", I(x.t, 2),
               R"(\times)", I(x.w, 3), "}{", aasa, "}=", Ffit(sa, 6, 1), R"(mm$\\[9pt])"});
      rp.result({" 扁钢缀板间距sa=2×t×w/{Aa/sa}=2×", I(x.t, 2), "×", I(x.w, 3), "/{", aasa, "}=",
                 Ffit(sa, 6, 1), "mm"});
      // The strips close around the column as hoops: they keep the largest
      // spacing of its stirrups (GB50010-2010 9.3.2), 400 mm and the shorter
      // side, however little shear they carry.
      sa = lines::hold_to_column_stirrup_spacing(rp, sa, fb, fh, {"s_a", "sa", "smax"});
      return line({"扁钢缀板承担Va=", F(Va / 1000.0f, 9, 2), "kN, 缀板用量Aa/s=", F(AaSa, 9, 3), "mm,缀板s=",
                   Ffit(sa, 6, 1), "mm"});
    }

    // 11. The capacity with the given strips (the shares and the limit of a
    // column of metres printed in full).
    rp.book(seismic ? R"(按JGJ116-2009式(6.3.5-3)得扁钢缀板承担剪力\\[9pt])"
                    : R"(按JGJ116-2009式(6.3.5-3),并取静力下扁钢强度折减系数0.9得扁钢缀板承担剪力\\[9pt])");
    const float Va = k * fay * (2.0f * static_cast<float>(x.t) * static_cast<float>(x.w) / S) * fh;
    // A share of 10^7 kN and more (F9.2), from strips a hair apart: strips
    // this method does not treat.
    if (!lines::prints(Va / 1000.0f, 9, 2)) return lines::stop_beyond(rp, "扁钢缀板承担剪力Va");
    // The spacing as typed (Ffactor: a field of two places, 0.34 once shown
    // "0.3", and the line's numbers 13 % off its Va).
    const std::string values = Fw(fay, 4, 0) + "×2×" + Iw(x.t, 2) + "×" + Iw(x.w, 3) + "×" + Iw(h, 4) + "/" +
                               basis::Ffactor(S, 6, 1) + "=" + Fw(Va / 1000.0f, 9, 2);
    const float Aa = 2.0f * static_cast<float>(x.t) * static_cast<float>(x.w);
    rp.book({R"($A_a=2tw=2\times)", Iw(x.t, 2), R"(\times)", Iw(x.w, 3), "=", Fw(Aa, 7, 0), R"(mm^2$,\ $s_a=)",
             basis::Ffactor(S, 6, 1), R"(mm$\\[9pt])"});
    rp.result({" Aa=2t×w=2×", Iw(x.t, 2), "×", Iw(x.w, 3), "=", Fw(Aa, 7, 0), "mm^2; sa=", basis::Ffactor(S, 6, 1), "mm"});
    rp.result({" Va=", kt, "Fay×h×Aa/sa=", kt, "×", values, "kN"});
    rp.book({R"($V_a=)", kt, R"(f_{ay}\frac{A_a}{s_a} h=)", kt, R"(\times)", F(fay, 4, 0), R"(\times2\times)",
             I(x.t, 2), R"(\times)", I(x.w, 3), R"(\times)", I(h, 4), "/", basis::Ffactor(S, 6, 1), "=", F(Va / 1000.0f, 9, 2),
             R"(kN$\\[9pt])"});
    rp.book(R"(4、扁钢缀板加固柱的受剪承载力\\[9pt])");
    rp.result(" 4、扁钢缀板加固柱的受剪承载力");
    const float sum = seismic_strengthened_capacity(Vu, Va / 1000.0f, g);
    if (seismic) {
      rp.book({R"($V_u=V_{u0}+V_a/\gamma_{Ra}=)", Ffit(Vu, 7, 2), "+", Ffit(Va / 1000.0f, 7, 2), "/", F(g, 6, 4), "=",
               Ffit(sum, 9, 2), R"(kN$\\[9pt])"});
      rp.result({" Vu=Vu0+Va/γRa=", Ffit(Vu, 7, 2), "+", Ffit(Va / 1000.0f, 7, 2), "/", F(g, 6, 4), "=",
                 Ffit(sum, 9, 2), "kN"});
    } else {
      rp.book({"$V_u=V_{u0}+V_a=", Ffit(Vu, 7, 2), "+", Ffit(Va / 1000.0f, 7, 2), "=", Ffit(sum, 9, 2), R"(kN$\\[9pt])"});
      rp.result({" Vu=Vu0+Va=", Ffit(Vu, 7, 2), "+", Ffit(Va / 1000.0f, 7, 2), "=", Ffit(sum, 9, 2), "kN"});
    }
    Vu = sum;
    if (Vu > limit) {
      Vu = limit;
      rp.book({R"(受剪承载力应不大于剪压比限值,\ 取$V_u=)", limit_name.tex, "=", Ffit(limit, 7, 2), R"(kN$\\[9pt])"});
    }
    // The strips close round the column as its hoops: the largest spacing
    // the design holds them to (GB50010-2010 9.3.2) binds the check too.
    if (const int smax = lines::column_stirrup_spacing_broken(rp, S, fb, fh, {"s_a", "sa", "smax"}))
      return line({"扁钢缀板加固柱的受剪承载力Vu=", Ffit(Vu, 8, 2), " kN, 但缀板间距sa>smax=", I(smax, 3),
                   "mm, 不满足构造要求"});
    return line({"扁钢缀板加固柱的受剪承载力Vu=", Ffit(Vu, 8, 2), " kN"});
  };
  finish(rp, run(), 2);
}

}  // namespace qov::steel
