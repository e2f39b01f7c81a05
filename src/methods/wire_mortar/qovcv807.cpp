// Type 807: shear capacity of a rectangular column strengthened with an HPFL
// layer (steel-bar mesh in composite mortar all round), a check.
//   Existing column: [Vy] and Vcal by GB50010-2010 6.3.12 to 6.3.14 (static),
//     11.4.6 and 11.4.7 (seismic, C class) or the appraisal of A- and
//     B-class buildings; Vu0 = min([Vy], Vcal).
//   gamma = 1 - 0.3 V0k/Vu0 (CECS242-2016 5.4.2-3); xi = lambda/1.5 below
//     lambda = 1.5; lambda within 1 and 3 in Vcm (GB50010-2010 6.3.12).
//   Vcm (CECS242-2016 5.4.3-2) with beta2 = 0.5, alpha2 = 0.9, t0 = tm,
//     hm0 = h, Asv = 2 A1m (one mesh bar each side) and 0.07 dN (0.056 dN
//     and 1/gamma_Ra in seismic design), dN counted while N + dN stays
//     within 0.3 fc A (GB50010-2010 6.3.12);
//   Vu = Vu0 + Vcm, at most [Vy].
#include "methods/wire_mortar/qovcv807.h"

#include <cmath>

#include "basis/strength_lines.h"
#include "basis/bars.h"
#include "basis/calcvu.h"
#include "basis/concrete_factors.h"
#include "basis/materials.h"
#include "basis/output_limits.h"
#include "basis/seismic.h"
#include "basis/shear_limit_lines.h"
#include "basis/shearspan.h"
#include "book/swritex.h"
#include "book/texzdcfig.h"
#include "methods/wire_mortar/mortar_lines.h"
#include "methods/wire_mortar/shear_lines.h"
#include "platform/fortran.h"
#include "platform/line.h"
#include "toolkit/toolkit.h"

namespace qov::wire_mortar {

namespace {

const char* building_class(int LABC) {
  return LABC == 1 ? "A类建筑" : LABC == 2 ? "B类建筑" : "C类建筑";
}

}  // namespace

void QOVCV807(Report& rp, const std::string& NAME, const ColumnShearInput& in) {
  const int b = in.IB, h = in.IH, a = in.IA, tm = in.IT, n = in.JZS, s = in.JS, sh = in.ISH;
  const int Hn = in.LC;
  const bool seismic = in.KDZ == 1, older = basis::older_code_concrete(in.KDZ, in.LABC);
  const bool tension = in.ZL < 0.0f;
  const float Nabs = std::fabs(in.ZL);

  // 1. Date; the axial force and the stirrup spacing.
  int year = 0, month = 0, day = 0;
  WinDate(year, month, day);
  rp.result({tension ? " 轴向拉力N=" : " 轴向压力N=", F(Nabs, 9, 2), "kN; 箍筋间距s=", I(s, 3), "mm"});

  // 2. Book head and the section before and after strengthening.
  book::TEXHEAD2(rp, year, month, day, 807, book::Standards::Mortar, NAME,
                 "水泥复合砂浆钢筋网加固(HPFL)柱受剪承载力复核");
  book::TEXZDCFIG(rp, b, h, b + 2 * tm, h + 2 * tm, 0);

  // 3. Input.
  rp.book(R"(四、输入信息\\)");
  rp.book(R"(1、原构件信息\\)");
  rp.book(R"(\begin{tabbing})");
  if (b > 0) {
    rp.book({R"(\hspace{4em}\=\ 柱截面宽度：\ $b=)", I(b, 4), R"(mm$\\)"});
    rp.book({R"(\>柱截面高度： \ $h=)", I(h, 4), R"(mm$\\)"});
    rp.book({R"(\>纵向钢筋合力点至砼近边距离：\ $a_{s}=a^,_{s}=)", I(a, 3), R"(mm$\\)"});
  } else {
    rp.book({R"(\hspace{4em}\=\ 圆柱截面直径$d=)", I(h, 5), R"(mm$\\)"});
  }
  rp.book({R"(\>原箍筋直径=)", stirrup_diameter(in.IDG), R"(mm\\)"});
  rp.book({R"(\>原箍筋肢数：\ )", I(n, 2), R"(\\)"});
  rp.book({R"(\>原箍筋间距：\ )", I(s, 3), R"(mm\\)"});
  rp.book({R"(\>柱净高：\ $H_n=)", I(Hn, 5), R"(mm$\\)"});
  rp.book({R"(\>混凝土强度等级：\ C)", I(in.IC0, 2), R"(\\)"});
  rp.book(grade_line(R"(\>箍筋强度等级： \ )", in.IS0));
  rp.book(R"(\end{tabbing})");
  rp.book(R"(2、加固信息\\)");
  rp.book(R"(\begin{tabbing})");
  rp.book(grade_line(R"(\hspace{4em}\=\ 钢筋网片钢筋强度等级：  \ )", in.ISS));
  rp.book(in.JDG == 7 ? line({R"(\>钢筋网片的箍筋直径：  \ $d=6.5mm$\\)"})
                      : line({R"(\>钢筋网片的箍筋直径：  \ $d=)", I(in.JDG, 3), R"(mm$\\)"}));
  rp.book({R"(\>钢筋网片的钢筋间距：  \ $s_h=)", I(sh, 3), R"(mm$\\)"});
  rp.book({R"(\>聚合物砂浆强度等级：  \ M)", I(in.MC, 2), R"(\\)"});
  rp.book({R"(\>聚合物砂浆厚度：  \ t=)", I(tm, 3), R"(mm\\)"});
  rp.book(R"(\end{tabbing})");

  // 4. Loads and seismic design.
  rp.book(R"(3、荷载和地震设防信息\\)");
  float gra = 1.0f;
  basis::DEFVGRA(rp, in.KDZ, in.LABC, gra);
  rp.book(R"(\begin{tabbing})");
  if (!seismic) {
    rp.result(" 非抗震设计");
    rp.book(R"(\hspace{4em}\=\ 非抗震设计\\)");
  } else {
    rp.result({" 抗震设计：", A(building_class(in.LABC), 7), ", γRa=", F(gra, 7, 4)});
    rp.book({R"(\hspace{4em}\=\ 抗震设计：)", A(building_class(in.LABC), 7), R"(\\)"});
  }
  if (tension) {
    rp.result({" 轴向拉力：N=", F(Nabs, 9, 2), "kN"});
    rp.book({R"(\>轴向拉力：\ $N=)", F(Nabs, 9, 2), R"(kN$\\)"});
  } else {
    rp.result({" 轴向压力：N=", F(in.ZL, 9, 2), "kN"});
    rp.book({R"(\>轴向压力：\ $N=)", F(in.ZL, 9, 2), R"(kN$\\)"});
  }
  rp.book({R"(\>加固改造增加的轴向受压承载力：\ $\Delta N=)", F(in.DN, 9, 2), R"(kN$\\)"});
  rp.book({R"(\>加固前构件验算截面上由不可卸除的荷载产生的剪力：\ $V_{0k}=)", F(in.V, 9, 2),
           R"(kN$\\)"});
  rp.book(R"(\end{tabbing})");

  // 5. Materials; the mortar grade is looked up as a concrete grade.
  const float fcu = static_cast<float>(in.IC0);
  const float fc = basis::existing_fc(rp, fcu, older);
  const float ft = basis::existing_ft(rp, fcu, older);
  const float bc = basis::beta_c(fcu);
  const float fmc = basis::GETFC(rp, static_cast<float>(in.MC));
  const float fmt = basis::GETFT(rp, static_cast<float>(in.MC));
  const float fyv = basis::GETFYV(in.IS0);
  const float fyvm = basis::GETFYV(in.ISS);
  rp.book(R"(五、计算系数\\)");
  // The existing stirrups keep the symbols of the column's own capacity
  // (f_yv, A_sv, s); the mesh bars, which the layer's share takes, have
  // their own (f_yv,m, A_sv,m, s_h).
  rp.book({R"(\hspace{2em}1、原箍筋抗拉强度$f_{yv}=)", F(fyv, 4, 0), R"(N/mm^2$\\)"});
  rp.book({R"(\hspace{3.5em}钢筋网片的箍筋抗拉强度$f_{yv,m}=)", F(fyvm, 5, 0), R"(N/mm^2$\\)"});
  rp.book({R"(\hspace{2em}2、原混凝土抗压强度$f_{c}=)", basis::Fstr(fc, 4, 1), R"(N/mm^2$\\)"});
  // The column's own capacity takes f_t in static and seismic design; the
  // appraisal of an A- or B-class building takes fc alone.
  if (!older) rp.book(basis::tensile_strength_line(R"(\hspace{3.5em}原混凝土抗拉强度)", "f_t", ft, false));
  rp.book({R"(\hspace{3.5em}聚合物砂浆抗压强度$f_{mc}=)", basis::Fstr(fmc, 4, 1), R"(N/mm^2$\\)"});
  rp.book({R"(\hspace{3.5em}聚合物砂浆抗拉强度$f_{mt}=)", basis::Fstr(fmt, 4, 2), R"(N/mm^2$\\)"});
  rp.book(R"(六、计算\\)");

  // 6. Summary of the input; the axial force in N from here on.
  const float fb = static_cast<float>(b), fh = static_cast<float>(h);
  rp.result(seismic ? line({" 抗震设计：", A(building_class(in.LABC), 7), ", γRa=", F(gra, 7, 4)})
                    : std::string(" 非抗震设计"));
  rp.result({" 轴向压力N=", F(in.ZL, 9, 2), "kN, 轴向力增量△N=", F(in.DN, 9, 2), "kN"});
  rp.result({" C", I(in.IC0, 2), "; Fc=", basis::Fstr(fc, 5, 1), "; Ft=", basis::Fstr(ft, 5, 2), "MPa; βc=", F(bc, 5, 2),
             "; Fyv=", F(fyv, 4, 0), "MPa"});
  const float N = 1000.0f * in.ZL;
  const float ratio = N / (fc * fb * fh);
  // An axial force of many times the crushing load is beyond the method; a
  // negative gamma (then refused), a long shear span (then held to 3) and
  // many stirrup legs are printed in full.
  if (!basis::prints(ratio, 6, 3)) return stop(rp, basis::beyond_output("轴压比n", ratio));
  rp.result({" 轴压比n=", F(ratio, 6, 3), " 柱截面x,y方向尺寸=", F(fb, 6, 0), "mm;", F(fh, 6, 0),
             "mm; a=", I(a, 3), "mm"});
  if (no_depth(rp, h, a)) return;
  if (sh <= 0) {
    stop(rp, line({"错误！网筋间距Sh=", I(sh, 4), "mm，无法计算！"}));
    return;
  }

  // 7. Effective depth, stirrups and the shear span.
  const int h0 = h - a;
  const float A1 = basis::FASGJ(rp, in.IDG);
  const float Asv = static_cast<float>(n) * A1;
  rp.book({"$h_0=", I(h, 4), "-", I(a, 3), "=", I(h0, 5), R"(mm,\ A_{sv}=)", I(n, 2), R"(\times)",
           F(A1, 6, 1), "=", basis::Ffit(Asv, 6, 1), R"(mm^2,\ s=)", I(s, 3), R"(mm$\\[9pt])"});
  // The existing column's section as its shear lines name it (GB50010-2010
  // 6.3.12, 11.4.7), and its concrete factor.
  rp.book({R"(原柱截面$b_1=b=)", I(b, 4), R"(mm$,\ $h_{10}=h_0=)", I(h0, 5), R"(mm$,\ $\beta_c=)", F(bc, 4, 2),
           R"($\\[9pt])"});
  rp.result({" b=", I(b, 4), "mm; h0=", I(h0, 5), "mm; b1=", I(b, 4), "mm; h10=", I(h0, 5), "mm; fc=",
             basis::Fstr(fc, 5, 1), "N/mm^2"});
  float lambda = 0.5f * static_cast<float>(Hn) / static_cast<float>(h0);

  // 8. The existing column: section limit and capacity.
  rp.book(R"(原柱受剪承载力计算\\[9pt])");
  float Vy = 0, Vcal = 0;
  if (!seismic)
    basis::CALCVU(rp, a, b, h, in.IDG, s, n, Hn, bc, lambda, fc, ft, fyv, N, Vy, Vcal);
  else if (older)
    basis::CALCVUEAB(rp, a, b, h, in.IDG, s, n, Hn, bc, lambda, fc, fyv, N, gra, Vy, Vcal);
  else
    basis::CALCVUE(rp, a, b, h, in.IDG, s, n, Hn, bc, lambda, fc, ft, fyv, N, Vy, Vcal);
  rp.status(line({" [Vy]=", F(Vy / 1000.0f, 8, 1), " kN; 计算值Vcal=", F(Vcal / 1000.0f, 8, 1),
                  " kN"}));
  // The limit as the column kernel named it, in every line that takes it.
  const basis::lines::LimitName limit_name = basis::lines::existing_column_limit(seismic && older);
  const float Vu0 = basis::lines::write_existing_column_capacity(rp, Vy, Vcal, limit_name);
  // gamma divides by Vu0: an existing column without capacity has no gamma.
  if (Vu0 <= 0.0f) {
    stop(rp, "错误！原柱受剪承载力Vu0≤0，无法计算！");
    return;
  }

  // 9. Reduction for the shear before strengthening, xi and lambda.
  rp.result(" 3、钢筋网片承担剪力");
  rp.book(R"(3、钢筋网片承担剪力\\[9pt])");
  rp.book(R"(由CECS242-2016公式(5.4.2-3)\\[9pt])");
  const float gamma = 1.0f - 0.3f * in.V / Vu0;
  rp.book({R"($\gamma=1-0.3\frac{V_{0k}}{V_{u0}}=1-0.3\times\frac{)", F(in.V, 12, 2), "}{",
           F(Vu0, 12, 2), "}=", basis::Ffactor(gamma, 5, 3), R"($\\[9pt])"});
  if (no_layer_share(rp, gamma)) return;
  const float xi = lambda < 1.5f ? lambda / 1.5f : 1.0f;
  rp.book({R"($\lambda=)", basis::Ffactor(lambda, 5, 2), R"(,\ \xi=)", basis::Ffactor(xi, 5, 3), R"($\\[9pt])"});
  // The concrete term's ratio within 1 and 3 (GB50010-2010 6.3.12); xi
  // keeps the ratio as computed.
  if (lambda > 3.0f || lambda < 1.0f) {
    const bool low = lambda < 1.0f;
    lambda = basis::column_shear_span(lambda);
    rp.book(low ? R"(下式计算中取$\lambda=1$\\[9pt])" : R"(下式计算中取$\lambda=3$\\[9pt])");
    rp.result(low ? " 下式计算中取λ=1" : " 下式计算中取λ=3");
  }
  rp.book(R"(由CECS242-2016公式(5.4.3-2)\\[9pt])");

  // 10. Share Vcm of the mortar and the mesh.
  const float A1m = basis::FASGJ(rp, in.JDG);
  const float Asvm = 2.0f * A1m;
  rp.book({R"(钢筋网片每根钢筋两肢,\ $A_{sv,m}=2\times)", F(A1m, 6, 1), "=", basis::Ffit(Asvm, 7, 1),
           R"(mm^2$\\[9pt])"});
  // GB50010-2010 6.3.12 counts the axial compression up to 0.3 fc A; the
  // column's own N, counted in its existing capacity, takes its part first.
  const float dN = basis::axial_increment_within_cap(rp, N, 1000.0f * in.DN, fc, fb * fh, b, h);
  const std::string mesh = line({basis::Ffactor(gamma, 5, 3), R"(\times)", basis::Ffactor(xi, 5, 3), R"(\times)",
                                 F(fyvm, 4, 0), R"(\times\frac{)", F(Asvm, 7, 1), "}{", I(sh, 3),
                                 R"(}\times)", I(h, 4)});
  const float k = seismic ? 2.1f : 3.5f;
  const float t1 = 0.5f * gamma * k / (lambda + 1.0f) * fmt * static_cast<float>(tm) * fh;
  const float t2 = 0.9f * gamma * xi * fyvm * Asvm * fh / static_cast<float>(sh);
  const float t3 = (seismic ? 0.056f : 0.07f) * dN;
  float Vcm;
  if (!seismic) {
    Vcm = (t1 + t2 + t3) / 1000.0f;
    rp.book({R"($V_{cm}=\beta_2\gamma\frac{3.5}{\lambda+1.0}f_{mt}t_0h+)",
             R"(\alpha_2\gamma\xi f_{yv,m}\frac{A_{sv,m}}{s_h}h_{m0}+0.07\Delta N$\\[9pt])"});
    rp.book({R"(\indent$=0.5\times)", basis::Ffactor(gamma, 5, 3), R"(\times\frac{3.5}{)", basis::Ffactor(lambda, 5, 2),
             R"(+1.0}\times)", basis::Fstr(fmt, 4, 2), R"(\times)", I(tm, 3), R"(\times)", I(h, 4),
             R"($\\[9pt])"});
    rp.book({R"(\indent$+0.9\times)", mesh, R"(+0.07\times)", F(dN, 9, 0), R"($\\[9pt])"});
  } else {
    Vcm = (t1 + t2 + t3) / gra / 1000.0f;
    const std::string ra = line({R"(\frac{1}{)", F(gra, 6, 4), "}("});
    rp.book({R"($V_{cm}=\frac{1}{\gamma_{Ra}}(\beta_2\gamma\frac{2.1}{\lambda+1.0}f_{mt}t_0h+)",
             R"(\alpha_2\gamma\xi f_{yv,m}\frac{A_{sv,m}}{s_h}h_{m0}+0.056\Delta N)$\\[9pt])"});
    rp.book({R"(\indent$=)", ra, R"(0.5\times)", basis::Ffactor(gamma, 5, 3), R"(\times\frac{2.1}{)",
             basis::Ffactor(lambda, 5, 2), R"(+1.0}\times)", basis::Fstr(fmt, 4, 2), R"(\times)", I(tm, 3), R"(\times)",
             I(h, 4), R"()$\\[9pt])"});
    rp.book({R"(\indent$+)", ra, R"(0.9\times)", mesh, R"(+0.056\times)", F(dN, 9, 0),
             R"()$\\[9pt])"});
    rp.book({R"(\indent$=)", ra, F(t1, 10, 0), "+", F(t2, 10, 0), "+", F(t3, 10, 0),
             R"()$\\[9pt])"});
  }
  rp.book({R"(\indent$=)", basis::Ffit(Vcm, 7, 2), R"(kN$\\[9pt])"});
  rp.result({" Vcm=", F(Vcm, 12, 2), "kN"});

  // 11. The strengthened column, at most the section limit.
  rp.result(" 4、钢筋网片加固柱的受剪承载力");
  rp.book(R"(4、钢筋网片复合砂浆HPFL加固柱的受剪承载力\\[9pt])");
  float Vu = Vu0 + Vcm;
  rp.book({R"($V_u=V_{u0}+V_{cm}=)", F(Vu0, 12, 2), "+", F(Vcm, 12, 2), "=", F(Vu, 12, 2),
           R"(kN$\\[9pt])"});
  rp.result({" Vu=Vu0+Vcm=", F(Vu0, 12, 2), "+", F(Vcm, 12, 2), "=", F(Vu, 12, 2), "kN"});
  if (Vu > Vy / 1000.0f) {
    Vu = Vy / 1000.0f;
    rp.book({R"(受剪承载力应不大于剪压比限值,\ 取$V_u=)", limit_name.tex, "=", F(Vu, 12, 2), R"(kN$\\[9pt])"});
    rp.result({" 受剪承载力应不大于剪压比限值, 取Vu=", limit_name.plain, "=", F(Vu, 12, 2), "kN"});
  }

  // 12. Summary.
  finish(rp, line({"HPFL加固柱的Vu=", F(Vu, 12, 2), "kN"}), 1);
}

}  // namespace qov::wire_mortar
