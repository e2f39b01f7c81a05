// Type 802: beam shear strengthened with an HPFL layer (steel-bar mesh in
// composite mortar on both sides of the web), a check.
//   Existing beam: [V]0 (GB50010-2010 6.3.1, or 11.3.3 with gamma_Ra) and
//     Vb0 = Vc + stirrups (GB50010-2010 6.3.4 / 11.3.4, GB50023-2009 E.0.3 for
//     A- and B-class buildings; static without stirrups Vc with beta_h,
//     6.3.3, basis/bmvb0.h); Vu0 = min([V]0, Vb0).
//   Strengthened section b1 = b + 2 tm, hm0 = h: [V]1 (CECS242-2016 5.4.1).
//   gamma = 1 - 0.3 V0k / Vu0 (5.4.2-3); the layer's share Vcm (5.4.2-2,
//     5.4.2-4) with beta2 = 0.5, alpha2 = 0.9, Asv = 2 Asm (a bar each side);
//   Vu = Vb0 + Vcm (5.4.3-1), at most [V]1 and 1.6 Vu0.
#include "methods/wire_mortar/qovbv802.h"

#include "basis/bar_names.h"
#include "basis/strength_lines.h"
#include "basis/bars.h"
#include "basis/bmvb0.h"
#include "basis/coefficients.h"
#include "basis/concrete_factors.h"
#include "basis/materials.h"
#include "basis/output_limits.h"
#include "basis/seismic.h"
#include "basis/shear_limits.h"
#include "basis/shear_limit_lines.h"
#include "book/swritex.h"
#include "book/texfigpc.h"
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

// The stirrup or mesh bar diameter of a tabbing line: "6.5" or Iw.
std::string bar_diameter(int d, int w) { return d == 7 ? std::string("6.5") : Iw(d, w); }

}  // namespace

void QOVBV802(Report& rp, const std::string& NAME, const LayerShearInput& in) {
  const int b = in.IB, h = in.IH, t = in.IHF, a = in.IA, n = in.JZS, s = in.JS, sv = in.ISV;
  const int tm = in.MH, ld = in.LDIS;
  const bool seismic = in.KDZ == 1, appraisal = basis::older_code_concrete(in.KDZ, in.LABC);
  const bool point = in.JIZONG == 1;
  const int h0 = h - a, hw = h0 - t;
  const float fcu = static_cast<float>(in.IC0);
  const float fc0 = basis::existing_fc(rp, fcu, appraisal);
  const float ft0 = basis::existing_ft(rp, fcu, appraisal);
  const float bc = basis::beta_c(in.IC0);
  const float fmc = basis::GETFC(rp, static_cast<float>(in.MC));
  const float fmt = basis::GETFT(rp, static_cast<float>(in.MC));
  const float Asv1 = basis::FASGJ(rp, in.IDG);
  const float Asm = basis::FASGJ(rp, in.JDG);
  const float fyv0 = basis::GETFYV(in.IS0);
  const float fyv = basis::GETFYV(in.ISS);
  const float Asv = 2.0f * Asm;  // one mesh bar on each side
  const int b1 = b + 2 * tm;
  const float V0k = 1000.0f * in.V;
  const float gra = !seismic ? 1.0f : basis::gamma_ra_shear(in.LABC == 1);
  const float fb = static_cast<float>(b), fh0 = static_cast<float>(h0), fh = static_cast<float>(h);

  // 1. Result-file head.
  rp.result({" b=", I(b, 4), "; h=", I(h, 5), "; as=", I(a, 3), "; 箍筋直径=",
             in.IDG == 7 ? std::string("6.5") : Iw(in.IDG, 2), " mm"});
  rp.result({result_concrete(in.IC0, fc0, fyv0), ";加固前不可缷除荷载产生的剪力V0k=",
             F(in.V, 9, 2), "kN"});

  // 2. Book head and the section drawing.
  int year = 0, month = 0, day = 0;
  WinDate(year, month, day);
  book::TEXHEAD2(rp, year, month, day, 802, book::Standards::Mortar, NAME,
                 "水泥复合砂浆钢筋网加固(HPFL)梁斜截面承载力复核");
  int scratch = a;
  book::TEXFIGPC(rp, 802, b, h, b, t, 0, scratch, h, 0.0f, 0.0f);
  rp.result(" HPFL梁斜截面加固复核");
  if (no_depth(rp, h, a)) return;
  if (sv <= 0) {
    stop(rp, line({"错误！网筋间距Sv=", I(sv, 4), "mm，无法计算！"}));
    return;
  }

  // 3. Input.
  rp.book(R"(四、输入信息\\)");
  rp.book(R"(1、原构件信息\\)");
  rp.book(R"(\begin{tabbing})");
  rp.book({R"(\hspace{4em}\=\ 截面宽度：\ $b=)", I(b, 4), R"(mm$\\)"});
  rp.book({R"(\>截面高度：  \ $h=)", I(h, 4), R"(mm$\\)"});
  rp.book({R"(\>截面受压翼缘高度：\ $h^,_f=)", I(t, 4), R"(mm$\\)"});
  // (the cover a_s, apart from the shear span a of a point load)
  rp.book({R"(\>受拉钢筋合力点至砼近边距离：\ $a_s=)", I(a, 3), R"(mm$\\)"});
  rp.book({R"(\>混凝土强度等级：\ C)", I(in.IC0, 2), R"(\\)"});
  rp.book(grade_line(R"(\>箍筋强度等级：  \ )", in.IS0));
  rp.book({R"(\>原箍筋直径=)", bar_diameter(in.IDG, 2), R"(mm,\ 肢数=)", I(n, 1), R"(,\ 间距=)",
           I(s, 3), R"(mm\\)"});
  rp.book(R"(\end{tabbing})");
  rp.book(R"(2、加固信息\\)");
  rp.book(R"(\begin{tabbing})");
  rp.book({R"(\hspace{4em}\=\ 钢筋网片强度等级：  \ )", basis::bar_grade_name(in.ISS), R"(\\)"});
  rp.book(in.JDG == 7 ? line({R"(\>钢筋网片的钢筋直径：  \ $d=6.5mm$\\)"})
                      : line({R"(\>钢筋网片的钢筋直径：  \ $d=)", I(in.JDG, 3), R"(mm$\\)"}));
  rp.book({R"(\>钢筋网片的钢筋间距：  \ $s^,_v=)", I(sv, 3), R"(mm$\\)"});
  rp.book({R"(\>聚合物砂浆强度等级：  \ M)", I(in.MC, 2), R"(\\)"});
  rp.book({R"(\>聚合物砂浆厚度：  \ t=)", I(tm, 3), R"(mm\\)"});
  rp.book({R"(\>增加钢筋网片后的截面宽度\ $b_1=)", basis::Ifit(b1, 4), R"(mm$\\)"});
  rp.book({R"(\>增加钢筋网片后的截面有效高度\ $h_{m0}=h=)", I(h, 5), R"(mm$\\)"});
  // "卸" in the book: the song face of the book has no glyph for its variant 缷.
  rp.book({R"(\>加固前不可卸除荷载产生的剪力：\ $V_{0k}=)", basis::Ffit(in.V, 7, 2), R"(kN$\\)"});
  rp.book(R"(\end{tabbing})");

  // 4. Loads and seismic design.
  rp.book(R"(3、荷载和地震设防信息\\)");
  rp.book(R"(\begin{tabbing})");
  rp.book(point ? line({R"(\hspace{4em}\=\ 集中力为主,\ $a=)", I(ld, 5), R"(mm,\ V=)",
                        F(in.V, 12, 2), R"(kN$\\)"})
                : line({R"(\hspace{4em}\=\ 一般荷载梁,\ $V=)", F(in.V, 12, 2), R"(kN$\\)"}));
  if (!seismic) {
    rp.book(R"(\>非抗震设计\\)");
    rp.result(" 非抗震设计");
  } else {
    rp.book({R"(\>抗震设计: )", building_class(in.LABC), R"(,\ $\gamma_{Ra}=)", F(gra, 6, 4),
             R"($\\)"});
    rp.result({" 抗震设计：", A(building_class(in.LABC), 7), ", γRa=", F(gra, 7, 4)});
    rp.book(in.KGB == 1 ? R"(\>跨高比L/h＞2.5\\)" : R"(\>跨高比L/h≤2.5\\)");
  }
  rp.book(R"(\end{tabbing})");

  // 5. Coefficients.
  rp.book(R"(五、计算系数\\)");
  rp.book({R"(\hspace{2em}1、原箍筋抗拉强度$f_{yv0}=)", F(fyv0, 4, 0), R"(N/mm^2$\\)"});
  rp.book({R"(\hspace{3.5em}钢筋网片的钢筋抗拉强度$f_{yv}=)", F(fyv, 4, 0), R"(N/mm^2$\\)"});
  rp.book({R"(\hspace{2em}2、原混凝土抗压强度$f_{c}=)", basis::Fstr(fc0, 4, 1), R"(N/mm^2$\\)"});
  // f_t0 in the existing beam's lines, f_t in the layer's; in an A- or
  // B-class building the layer's term takes the older code's value too.
  rp.book(basis::tensile_strength_line(R"(\hspace{3.5em}原混凝土抗拉强度)", "f_{t0}=f_t", ft0, appraisal));
  rp.book({R"(\hspace{3.5em}聚合物砂浆抗压强度$f_{mc}=)", basis::Fstr(fmc, 4, 1), R"(N/mm^2$\\)"});
  rp.book({R"(\hspace{3.5em}聚合物砂浆抗拉强度$f_{mt}=)", basis::Fstr(fmt, 4, 2), R"(N/mm^2$\\)"});
  // The quantities the shear formulas substitute (GB50010-2010 6.3.4,
  // CECS242-2016 5.4.2), under the names they use: the layer's term takes
  // the existing concrete's f_t.
  rp.book({R"(\hspace{2em}3、原梁有效高度$h_0=)", I(h0, 4), R"(mm$,\ 原箍筋$A_{sv0}=)",
           F(static_cast<float>(n) * Asv1, 6, 1), R"(mm^2$,\ $s_0=)", I(s, 3), R"(mm$\\)"});
  rp.book({R"(\hspace{3.5em}钢筋网片$A_{sv}=)", F(Asv, 6, 1), R"(mm^2$,\ $s=s^,_v=)", I(sv, 3),
           R"(mm$,\ $t_0=t=)", I(tm, 3), R"(mm$,\ $\beta_2=0.5$,\ $\alpha_2=0.9$,\ 计算中$f_t=f_{t0}=)",
           basis::Fstr(ft0, 4, 2), R"(N/mm^2$\\)"});
  rp.book(R"(六、计算\\)");
  rp.result({" 钢筋网片筋强度F\"yv=", F(fyv, 4, 0),
             in.JDG == 7 ? std::string("MPa;筋直径d=6.5mm;筋间距S\"v=")
                         : line({"MPa;筋直径d=", I(in.JDG, 2), "mm;筋间距S\"v="}),
             I(sv, 4), "mm"});

  // A flange t deeper than h0 leaves a web of negative height.
  if (hw < 0) {
    stop(rp, "错误！翼缘高度t=" + std::to_string(t) + "mm大于h0=" + std::to_string(h0) + "mm，腹板高度hw<0，无法计算！");
    return;
  }

  // Shear-span ratio of a concentrated load (held to 1.4 in the appraisal,
  // 1.5 otherwise, and to 3) and the mesh's xi (CECS242-2016 5.4.2-4).
  float lambda = 1.0f, xi = 1.0f, span_ratio = 0.0f;
  if (point) {
    span_ratio = static_cast<float>(ld) / fh0;
    const float low = appraisal ? 1.4f : 1.5f;
    lambda = span_ratio < low ? low : span_ratio > 3.0f ? 3.0f : span_ratio;
    xi = span_ratio <= 1.5f ? span_ratio / 1.5f : 1.0f;
  }
  const float c = basis::seismic_beam_limit_coefficient(in.KGB == 1);  // seismic
  float V0lim = 0.0f, Vb0 = 0.0f, Vu0 = 0.0f;
  if (appraisal) {
    // 6.-8. A- and B-class buildings: the existing beam by the appraisal's
    // own forms (GB50023-2009 E.0.3, basis::appraisal_beam_capacity: the
    // section limit [V] without beta_c, Vb0 and Vu0 = min(Vb0, [V])), the
    // one capacity the layer adds to.
    rp.book(R"(1、验算加固前截面尺寸，确定加固前梁的抗剪承载力\\[9pt])");
    // (the existing stirrups under the names this book gives them, apart from
    // the mesh's f_yv, A_sv and s)
    static const basis::SymbolNames kExistingStirrups{
        {{"f_{yv}", "f_{yv0}"}, {"A_{sv}", "A_{sv0}"}, {"s", "s_0"}},
        {{"Fyv", "Fyv0"}, {"Asv", "Asv0"}, {"s", "s0"}}};
    basis::NamedReport existing(rp, basis::BarNames::plain, &kExistingStirrups);
    Vu0 = basis::appraisal_beam_capacity(existing, in.JIZONG, s, n, in.KGB, ld, Asv1, b, fh0, fc0, fyv0, gra, Vb0,
                                         V0lim);
    rp.result({" Vb0=", basis::Ffit(Vb0 / 1000.0f, 9, 2), "kN"});
    if (!basis::prints(Vb0 / 1000.0f, 9, 2)) return stop(rp, basis::beyond_output("Vb0/kN", Vb0 / 1000.0f));
  } else {
    // 6. Section limit of the existing section.
    rp.book(R"(1、验算加固前截面尺寸\\[9pt])");
    // The static limit 0.25 (or interpolated) beta_c fc b h0 is GB50010-2010
    // 6.3.1's; the seismic 0.20 or 0.15 beta_c fc b h0/gamma is 11.3.3's.
    rp.book(seismic ? R"(按照GB50010-2010公式(11.3.3)得\\[9pt])" : R"(按照GB50010-2010第6.3.1条得\\[9pt])");
    if (!seismic) {
      const float bv = basis::FDSCALE(rp, b, h0, t, 0);
      V0lim = basis::static_shear_limit(bc, fc0, fb, fh0, static_cast<float>(hw));
      rp.book({"$", basis::lines::limit_coefficient_text(bv), R"(\beta_{c0}f_{c0}bh_0=)",
               basis::lines::limit_coefficient_text(bv), R"(\times)", F(bc, 4, 2), R"(\times)", basis::Fstr(fc0, 4, 1),
               R"(\times)", I(b, 4), R"(\times)", I(h0, 4), "=", basis::Ffit(V0lim / 1000.0f, 12, 2),
               R"(kN$\\[9pt])"});
      rp.result({" hw/b=", I(hw, 5), "/", I(b, 4), "=", F(static_cast<float>(hw) / fb, 7, 2),
                 "; [V]=", basis::Ffit(V0lim / 1000.0f, 9, 1), " kN"});
    } else {
      V0lim = basis::seismic_shear_limit(c, bc, fc0, fb, fh0, gra);
      rp.book({"$", F(c, 4, 2), R"(\beta_cf_cbh_0/\gamma_{Ra}=)", F(c, 4, 2), R"(\times)",
               F(bc, 4, 2), R"(\times)", basis::Fstr(fc0, 4, 1), R"(\times)", I(b, 4), R"(\times)", I(h0, 4),
               "/", F(gra, 6, 4), "=", basis::Ffit(V0lim / 1000.0f, 9, 2), R"(kN$\\[9pt])"});
      rp.result({" [V]=", F(c, 4, 2), "×", F(bc, 4, 2), "×", basis::Fstr(fc0, 4, 1), "×", I(b, 4), "×",
                 I(h0, 4), "/", F(gra, 6, 4), "=", basis::Ffit(V0lim / 1000.0f, 9, 2), " kN"});
    }

    // 7. Capacity Vb0 of the existing beam.
    rp.book(R"(2、确定加固前梁的抗剪承载力\\[9pt])");
    if (point)
      // (a ratio held is written a/h0, not lambda: lambda is the value taken)
      rp.book({span_ratio < 1.5f || span_ratio > 3.0f ? "$" : R"($\lambda=)", R"(\frac{a}{h_0}=\frac{)", I(ld, 7), "}{", I(h0, 4), "}=", basis::Ffit(span_ratio, 6, 2),
               span_ratio < 1.5f  ? R"(<1.5$,\ 取$\lambda=1.5$\\[9pt])"
               : span_ratio > 3.0f ? R"(>3$,\ 取$\lambda=3$\\[9pt])"
                                   : R"($\\[9pt])"});
    const float nAsv1 = static_cast<float>(n) * Asv1;
    const float Ss = basis::stirrup_shear(fyv0, nAsv1, fh0, s);
    const std::string bh0 = line({R"(\times)", I(b, 4), R"(\times)", I(h0, 4), "="});
    float Vc;
    if (!seismic) {
      rp.book(R"(由《混凝土结构设计规范》GB50010-2010式(6.3.4-2)\\[9pt])");
      // A beam without stirrups: its concrete with beta_h (6.3.3).
      const float bh = basis::existing_beam_beta_h(n, fh0);
      basis::write_existing_beam_beta_h(rp, h0, bh);
      const std::string factor = bh < 1.0f ? line({F(bh, 5, 3), R"(\times)"}) : std::string();
      if (point) {
        Vc = 1.75f / (lambda + 1.0f) * bh * ft0 * fb * fh0;
        rp.book({bh < 1.0f ? R"($V_c=\frac{1.75}{\lambda+1.0}\beta_hf_{t0}bh_0=\frac{1.75}{)"
                           : R"($V_c=\frac{1.75}{\lambda+1.0}f_{t0}bh_0=\frac{1.75}{)",
                 F(lambda, 4, 2), R"(+1}\times)", factor, basis::Fstr(ft0, 4, 2), bh0,
                 basis::Ffit(Vc / 1000.0f, 9, 2), R"(kN$\\[9pt])"});
      } else {
        Vc = 0.7f * bh * ft0 * fb * fh0;
        rp.book({bh < 1.0f ? R"($V_c=0.7\beta_hf_{t0}bh_0=0.7\times)" : R"($V_c=0.7f_{t0}bh_0=0.7\times)", factor,
                 basis::Fstr(ft0, 4, 2), bh0, basis::Ffit(Vc / 1000.0f, 9, 2), R"(kN$\\[9pt])"});
      }
    } else {
      rp.book(R"(由《混凝土结构设计规范》GB50010-2010式(11.3.4)\\[9pt])");
      if (point) {
        Vc = 1.05f / (lambda + 1.0f) * ft0 * fb * fh0;
        rp.book({R"($V_c=\frac{1.05}{\lambda+1.0}f_{t0}bh_0=\frac{1.05}{)", F(lambda, 4, 2), R"(+1}\times)",
                 basis::Fstr(ft0, 4, 2), bh0, basis::Ffit(Vc / 1000.0f, 9, 2), R"(kN$\\[9pt])"});
      } else {
        Vc = 0.42f * ft0 * fb * fh0;
        rp.book({R"($V_c=0.42f_{t0}bh_0=0.42\times)", basis::Fstr(ft0, 4, 2), bh0, basis::Ffit(Vc / 1000.0f, 9, 2),
                 R"(kN$\\[9pt])"});
      }
    }
    const std::string stirrups = line({F(fyv0, 4, 0), R"(\times\frac{)", F(nAsv1, 6, 1), "}{",
                                       I(s, 3), R"(}\times)", I(h0, 4)});
    if (!seismic) {
      Vb0 = Vc + Ss;
      rp.book(R"($V_{b0}=V_c+f_{yv0}\frac{A_{sv0}}{s_0}h_0$)");
      rp.book({"$=", basis::Ffit(Vc, 9, 0), "+", stirrups, "=", basis::Ffit(Vb0 / 1000.0f, 9, 2), R"(kN$\\[9pt])"});
    } else {
      Vb0 = (Vc + Ss) / gra;
      rp.book(R"($V_{b0}=[V_c+f_{yv0}\frac{A_{sv0}}{s_0}h_0]/\gamma_{Ra}$)");
      rp.book({"$=[", basis::Ffit(Vc, 9, 0), "+", stirrups, "]/", F(gra, 7, 4), "=", basis::Ffit(Vb0 / 1000.0f, 9, 2),
               R"(kN$\\[9pt])"});
    }
    if (point)
      rp.result({" λ=", F(lambda, 7, 2), "; Vc=", basis::Ffit(Vc / 1000.0f, 9, 1), " kN"});
    else
      rp.result({" Vc=", basis::Ffit(Vc / 1000.0f, 9, 1), " kN"});
    if (!basis::prints(Vb0 / 1000.0f, 9, 2)) return stop(rp, basis::beyond_output("Vu0/kN", Vb0 / 1000.0f));
    rp.result({!seismic ? " Vb0=Vc+Fyv0×h0×Asv0/S0=" : " Vb0=(Vc+Fyv0×h0×Asv0/S0)/γRa=",
               basis::Ffit(Vb0 / 1000.0f, 9, 2), "kN"});

    // 8. Capacity of the existing section: the smaller of the two.
    Vu0 = V0lim < Vb0 ? V0lim : Vb0;
    rp.book({R"(原截面受剪承载力取二者较小值,\ $V_{u0}=)", basis::Ffit(Vu0 / 1000.0f, 12, 2), R"(kN$\\[9pt])"});
    rp.result({" 原截面受剪承载力取二者较小值, Vu0=", basis::Ffit(Vu0 / 1000.0f, 12, 2), "kN"});
  }

  // 9. Section limit of the strengthened section b1 x h.
  // (the appraisal's existing beam is one section: the next ones follow it)
  const int next = appraisal ? 2 : 3;
  rp.book({I(next, 1), R"(、验算加固后截面尺寸\\[9pt])"});
  float V1lim;
  if (!seismic) {
    rp.book(R"(按照CECS242-2016公式(5.4.1)得\\[9pt])");
    const float bv1 = basis::FDSCALE(rp, b1, h, t, 0);
    // CECS242-2016 5.4.1 takes the laminated section b1 x h with the
    // existing concrete.
    V1lim = basis::static_shear_limit(bc, fc0, static_cast<float>(b1), fh, static_cast<float>(h - t));
    rp.book({"$", basis::lines::limit_coefficient_text(bv1), R"(\beta_{c0}f_{c0}b_1h_{m0}=)", basis::lines::limit_coefficient_text(bv1), R"(\times)",
             F(bc, 4, 2), R"(\times)", basis::Fstr(fc0, 4, 1), R"(\times)", basis::Ifit(b1, 4), R"(\times)", I(h, 4),
             "=", basis::Ffit(V1lim / 1000.0f, 12, 2), R"(kN$\\[9pt])"});
    rp.result({" hw/b1=", I(h - t, 4), "/", basis::Ifit(b1, 4), "=",
               F(static_cast<float>(h - t) / static_cast<float>(b1), 7, 2), "; [V1]=",
               basis::Ffit(V1lim / 1000.0f, 9, 1), " kN"});
  } else {
    rp.book(R"(按照GB50010-2010公式(11.3.3)得\\[9pt])");
    // (an A- or B-class building: the appraisal's form, without beta_c, as
    // the existing section's limit above)
    const float bc1 = appraisal ? 1.0f : bc;
    V1lim = basis::seismic_shear_limit(c, bc1, fc0, static_cast<float>(b1), fh, gra);
    rp.book({"$", F(c, 4, 2), R"(\beta_{c0}f_{c0}b_1h_{m0}/\gamma_{Ra}=)", F(c, 4, 2), R"(\times)",
             F(bc1, 4, 2), R"(\times)", basis::Fstr(fc0, 4, 1), R"(\times)", basis::Ifit(b1, 4), R"(\times)", I(h, 4),
             "/", F(gra, 7, 4), "=", basis::Ffit(V1lim / 1000.0f, 12, 2), R"(kN$\\[9pt])"});
    rp.result({" [V1]=", basis::Ffit(V1lim / 1000.0f, 9, 1), " kN"});
  }

  // 10. Reduction factor of the layer for the load it finds (5.4.2-3).
  rp.book({I(next + 1, 1), R"(、钢筋网承载剪力\\[9pt])"});
  rp.book(R"(按照CECS242-2016公式(5.4.2-3)得\\[9pt])");
  const float gamma = 1.0f - 0.3f * V0k / Vu0;
  // A V0k of many times Vu0 gives gamma of -10 and below: in full before the
  // refusal. Shears of large girders (10^4 kN and more) in full as well.
  rp.book({R"($\gamma=1-0.3\frac{V_{0k}}{V_{u0}}=1-0.3\times\frac{)", F(in.V, 9, 2), "}{",
           basis::Ffit(Vu0 / 1000.0f, 12, 2), "}=", basis::Ffit(gamma, 5, 3), R"($\\[9pt])"});
  rp.result({" γ=1-0.3V0k/Vu0=1-0.3×", F(in.V, 9, 2), "/", basis::Ffit(Vu0 / 1000.0f, 9, 2), "=",
             basis::Ffit(gamma, 5, 3)});
  if (no_layer_share(rp, gamma)) return;

  // 11. Share Vcm of the layer: mortar Vm and mesh Vs.
  const float mesh = Asv * fh / static_cast<float>(sv);
  const float Vs = 0.9f * gamma * (point ? xi : 1.0f) * fyv * mesh;
  float Vm, Vcm;
  const std::string g = Fw(gamma, 5, 3);
  if (point) {
    rp.book(R"(按照CECS242-2016公式(5.4.2-4)得\\[9pt])");
    const float k = seismic ? 2.1f : 3.5f;
    Vm = 0.5f * gamma * k / (lambda + 1.0f) * fmt * static_cast<float>(tm) * fh;
    // (xi to the places the mesh's share needs: 0.9 gamma fyv Asv h/s a unit;
    // stated before the formula substitutes it: a/(1.5 h0) up to a/h0 = 1.5,
    // 1 beyond)
    const std::string xi_text = basis::Fline(xi, 4, 2, 0.9f * gamma * fyv * mesh / 1000.0f, Vs / 1000.0f, 2);
    if (span_ratio <= 1.5f)
      rp.book({R"($\xi=\frac{a}{1.5h_0}=\frac{)", basis::Ifit(ld, 5), R"(}{1.5\times)", I(h0, 4), "}=",
               xi_text, R"($\\[9pt])"});
    else
      rp.book({R"($\frac{a}{h_0}>1.5$,\ 取$\xi=)", xi_text, R"($\\[9pt])"});
    const std::string terms =
        line({g, R"(\times\frac{)", seismic ? "2.1" : "3.5", "}{", F(lambda, 4, 2), R"(+1}\times)",
              basis::Fstr(fmt, 4, 2), R"(\times)", basis::Ifit(tm, 2), R"(\times)", I(h, 4), R"(+0.9\times)", g,
              R"(\times)", xi_text, R"(\times)",
              F(fyv, 4, 0), R"(\times\frac{)", F(Asv, 6, 1),
              "}{", I(sv, 3), R"(}\times)", I(h, 4)});
    if (!seismic) {
      Vcm = Vm + Vs;
      rp.book(R"($V_{cm}=\beta_2\gamma\frac{3.5}{\lambda+1.0}f_{mt}t_0h+\alpha_2\gamma\xi f_{yv}\frac{A_{sv}}{s}h_{m0}$\\[9pt])");
      rp.book({R"($=0.5\times)", terms, R"($\\[9pt])"});
      rp.book({"$=", basis::Ffit(Vm / 1000.0f, 7, 2), "+", basis::Ffit(Vs / 1000.0f, 7, 2), "=", basis::Ffit(Vcm / 1000.0f, 7, 2),
               R"(kN$\\[9pt])"});
    } else {
      Vcm = (Vm + Vs) / gra;
      rp.book(R"($V_{cm}=[\beta_2\gamma\frac{2.1}{\lambda+1.0}f_{mt}t_0h+\alpha_2\gamma\xi f_{yv}\frac{A_{sv}}{s}h_{m0}]/\gamma_{Ra}$\\[9pt])");
      rp.book(R"(\begin{small})");
      rp.book({R"($=[0.5\times)", terms, "]/", F(gra, 7, 4), R"($\\[9pt])"});
      rp.book(R"(\end{small})");
      rp.book({"$=[", basis::Ffit(Vm / 1000.0f, 7, 2), "+", basis::Ffit(Vs / 1000.0f, 7, 2), "]/", F(gra, 7, 4), "=",
               basis::Ffit(Vcm / 1000.0f, 7, 2), R"(kN$\\[9pt])"});
    }
    rp.result({"据CECS242-2016公式(5.4.2-4), Vcm=", basis::Ffit(Vcm / 1000.0f, 9, 2), "kN"});
  } else {
    rp.book(R"(按照CECS242-2016公式(5.4.2-2)得\\[9pt])");
    const float k = seismic ? 0.84f : 1.4f;
    Vm = k * 0.5f * gamma * ft0 * static_cast<float>(tm) * fh;
    const std::string tex = line({g, R"(\times)", basis::Fstr(ft0, 4, 2), R"(\times)", I(tm, 4), R"(\times)",
                                  I(h, 4), R"(+0.9\times)", g, R"(\times)", F(fyv, 4, 0),
                                  R"(\times)", F(Asv, 7, 1), R"(\times)", I(h, 4), "/", I(sv, 3)});
    const std::string plain = line({g, "×", basis::Fstr(ft0, 4, 2), "×", I(tm, 4), "×", I(h, 4), "+0.9×", g,
                                    "×", F(fyv, 4, 0), "×", F(Asv, 7, 1), "×", I(h, 4), "/",
                                    I(sv, 3)});
    if (!seismic) {
      Vcm = Vm + Vs;
      rp.book(R"($V_{cm}=1.4\beta_2\gamma f_tt_0h+\alpha_2\gamma f_{yv}\frac{A_{sv}}{s}h_{m0}$\\[9pt])");
      rp.book({R"($=1.4\times0.5\times)", tex, R"($\\[9pt])"});
      rp.book({"$=", basis::Ffit(Vm / 1000.0f, 7, 2), "+", basis::Ffit(Vs / 1000.0f, 7, 2), "=", basis::Ffit(Vcm / 1000.0f, 7, 2),
               R"(kN$\\[9pt])"});
      rp.result(" Vcm=1.4β2×γ×Ft×t0×h+α2×γ×h×Fyv×Asv/s");
      rp.result({" Vcm=1.4×0.5×", plain, "=", basis::Ffit(Vcm / 1000.0f, 7, 2), "kN"});
    } else {
      Vcm = (Vm + Vs) / gra;
      rp.book(R"($V_{cm}=[0.84\beta_2\gamma f_tt_0h+\alpha_2\gamma f_{yv}\frac{A_{sv}}{s}h_{m0}]/\gamma_{Ra}$\\[9pt])");
      rp.book({R"($=[0.84\times0.5\times)", tex, "]/", F(gra, 7, 4), R"($\\[9pt])"});
      rp.book({"$=[", basis::Ffit(Vm / 1000.0f, 7, 2), "+", basis::Ffit(Vs / 1000.0f, 7, 2), "]/", F(gra, 7, 4), "=",
               basis::Ffit(Vcm / 1000.0f, 7, 2), R"(kN$\\[9pt])"});
      rp.result(" Vcm=[0.84β2×γ×Ft×t0×h+α2×γ×h×Fyv×Asv/s]/γRa");
      rp.result({" Vcm=[0.84×0.5×", plain, "]/", F(gra, 7, 4), "=", basis::Ffit(Vcm / 1000.0f, 7, 2), "kN"});
    }
  }

  // 12. Strengthened capacity (5.4.3-1), at most the section limit.
  rp.book(R"(按照CECS242-2016公式(5.4.3-1)得\\[9pt])");
  float Vu = Vb0 + Vcm;
  rp.book({R"($V_u=V_{b0}+V_{cm}=)", basis::Ffit(Vb0 / 1000.0f, 8, 2), "+", basis::Ffit(Vcm / 1000.0f, 8, 2), "=",
           basis::Ffit(Vu / 1000.0f, 9, 2), R"(kN$\\[9pt])"});
  rp.result({" Vu=Vb0+Vcm=", basis::Ffit(Vb0 / 1000.0f, 8, 2), "+", basis::Ffit(Vcm / 1000.0f, 8, 2), "=",
             basis::Ffit(Vu / 1000.0f, 9, 2), "kN"});
  if (V1lim < Vu) Vu = V1lim;
  rp.book({R"(加固后截面受剪承载力取二者较小值,\ $V_{u}=)", basis::Ffit(Vu / 1000.0f, 12, 2), R"(kN$\\[9pt])"});
  // (the result file holds it as the book does: the smaller of the sum and
  // the section limit [V1], said with 取)
  rp.result({" 加固后截面受剪承载力取二者较小值, Vu=", basis::Ffit(Vu / 1000.0f, 12, 2), "kN"});

  // 13. At most 1.6 Vu0.
  if (Vu > 1.6f * Vu0) {
    Vu = 1.6f * Vu0;
    rp.book({R"($V_u> 1.6V_{u0}$,\ 取$V_u=1.6V_{u0}=)", basis::Ffit(Vu / 1000.0f, 8, 2), R"(kN$\\[9pt])"});
    rp.result({" Vu＞1.6Vu0,取Vu=1.6Vu0=", basis::Ffit(Vu / 1000.0f, 8, 1), "kN"});
    finish(rp, line({"Vu＞1.6Vu0,取Vu=1.6Vu0=", basis::Ffit(Vu / 1000.0f, 8, 1), "kN"}));
  } else {
    rp.result({" Vu=", basis::Ffit(Vu / 1000.0f, 8, 1), "kN≤1.6Vu0"});
    finish(rp, line({"Vu=", basis::Ffit(Vu / 1000.0f, 8, 1), "kN≤1.6Vu0"}));
  }
}

}  // namespace qov::wire_mortar
