#include "methods/prestress/qovpcbm.h"

#include <cmath>

#include "basis/bars.h"
#include "basis/bmmu0.h"
#include "basis/concrete_factors.h"
#include "basis/flexure_lines.h"
#include "basis/materials.h"
#include "basis/output_limits.h"
#include "basis/section_lines.h"
#include "methods/prestress/tendons.h"
#include "methods/prestress/tie_lines.h"

namespace qov::prestress {

using namespace qov::basis;

namespace {

struct StrandBand {
  float upto;
  int n;
  const char* kind;
  float d;
};
// Needed area up to `upto` (mm2): n strands of the kind and diameter; the
// chosen area is the bound itself.
constexpr StrandBand kBands[] = {
    {75.4f, 2, "1×3", 8.6f},     {109.6f, 2, "1×7", 9.5f},   {117.8f, 2, "1×3", 10.8f},
    {169.6f, 2, "1×3", 12.9f},   {197.4f, 2, "1×7", 12.7f},  {280.0f, 2, "1×7", 15.2f},
    {382.0f, 2, "1×7", 17.8f},   {570.0f, 2, "1×7", 21.6f},  {764.0f, 4, "1×7", 17.8f},
    {1140.0f, 4, "1×7", 21.6f},  {1146.0f, 6, "1×7", 17.8f}, {1528.0f, 8, "1×7", 17.8f},
    {1710.0f, 6, "1×7", 21.6f},  {1910.0f, 10, "1×7", 17.8f}, {2280.0f, 8, "1×7", 21.6f},
    {2850.0f, 10, "1×7", 21.6f}, {3420.0f, 12, "1×7", 21.6f}, {3990.0f, 14, "1×7", 21.6f},
    {4560.0f, 16, "1×7", 21.6f},
};

const char* const kTooMany = "错误! 需要的钢绞线>16根直径21.6mm,建议更换高强预应力筋";

// The tendon of a needed area: strands and wires by RFINDNPSD, threaded bars
// as n bars of the diameter IFINDSD finds for Ap/n, two more bars at a time
// while one bar would need more than the 40 mm bar (1256.6 mm2). False when
// no strand layout suffices.
bool choose(Report& rp, bool threaded, float Ap, int& n, float& d, float& Ap_sel) {
  if (threaded) {
    while (Ap / static_cast<float>(n) > 1256.6f) n += 2;
    d = static_cast<float>(IFINDSD(rp, Ap / static_cast<float>(n)));
    Ap_sel = static_cast<float>(n * bar_area_of(d));
    return true;
  }
  int err = 0;
  RFINDNPSD(rp, Ap, n, d, Ap_sel, err);
  return err == 0;
}

// Roots of A x^2 + B x + C = 0 for the compression depth (mm).
struct Quadratic {
  float A, B, C;
};

}  // namespace

void RFINDNPSD(Report& rp, const float& Ap, int& n, float& d, float& Ap_sel, int& err) {
  rp.result({" ARS=", basis::Ffit(Ap, 9, 1), "mm^2"});
  err = 0;
  for (const StrandBand& band : kBands) {
    if (Ap <= band.upto) {
      n = band.n;
      d = band.d;
      Ap_sel = band.upto;
      rp.book(line({"选用", std::to_string(band.n), "根", band.kind, "钢绞线，直径",
                    F(band.d, band.d < 10.0f ? 3 : 4, 1), R"(mm\\[9pt])"}));
      return;
    }
  }
  err = 1;
  rp.result(" WRONG for FINDNSD, 需要的钢绞线 > 16根直径21.6mm");
  rp.book(R"(WRONG for FINDNSD, 需要的钢绞线$>16$根直径$21.6mm$\\[9pt])");
}

void QOVPCBM(Report& rp, const int& CODE, const std::string& NAME, const SaggingTieBeam& in) {
  const int b = in.IB, h = in.IH, bf = in.IBF, hf = in.IHF, u = in.IU, a = in.IA, ap2 = in.IAB;
  const int ap = in.IAP, l0 = in.LH0;
  const float As = in.AS, Asp = in.ASB;
  const float fcu = static_cast<float>(in.IC0);
  const float fc = GETFC(rp, fcu);
  const float fy = GETFY(in.IS0);
  const int h0 = h - a;
  const float xib = CKMAX(fcu, in.IS0);
  const float Ec = GETEC(rp, fcu);
  const TendonKind* kind = tendon_kind(in.ISS);
  const bool threaded = kind && kind->threaded;
  const float a1 = alpha_1(in.IC0);
  const int hp = h + ap;
  const int mp = h;

  book_head(rp, CODE, NAME, "无粘结钢绞线下撑式拉杆预应力加固梁受弯承载力设计", b, h, bf, hf, u,
            a, ap, Asp);
  // h up to 9999 and a_p up to 1000 mm: a tendon depth beyond the I4 that
  // prints it is no beam this method treats.
  if (!prints(static_cast<long long>(hp), 4)) return stop(rp, beyond_output("预应力钢绞线重心至梁顶的距离hp", hp));

  // Input.
  basis::book_tee_section(rp, b, h, bf, hf);
  rp.book({R"(\>花篮截面上端高度：\ $u=)", I(u, 4), R"(mm$\\)"});
  book_grades(rp, in.IC0, in.IS0);
  book_bars(rp, As, Asp, a, ap2);
  rp.book(R"(\end{tabbing})");
  rp.book(R"(2、加固信息\\)");
  rp.book(R"(\begin{tabbing})");
  rp.book({R"(\hspace{4em}\=\ 预应力钢绞线重心至梁底的距离：\ $a_p=)", I(ap, 6), R"(mm$\\)"});
  rp.book({R"(\>预应力钢绞线重心至梁顶的距离：\ $h_p=h+a_p=)", I(hp, 4), R"(mm$\\)"});
  // m_p is the anchorage's height above the soffit (at the top: m_p = h), as
  // 303 and 304 name it.
  const std::string mp_line =
      line({R"(\>梁端预应力钢筋锚固点至梁底的距离：\ $m_p=h=)", I(h, 4), R"(mm$\\)"});
  if (in.KS == 1) {
    rp.book(R"(\>支撑形式：\ 跨中单支点\\)");
    rp.book(mp_line);
    rp.book({R"(\>梁计算跨度：\ $l_0=)", I(l0, 5), R"(mm$\\)"});
  } else if (in.KS == 2) {
    rp.book(R"(\>支撑形式：\ 跨内双支点\\)");
    rp.book(mp_line);
  } else {
    rp.book(R"(\>支撑形式：\ 跨内无支点\\)");
  }
  rp.book(R"(\end{tabbing})");
  book_non_seismic(rp);
  rp.book({R"(\>加固后弯矩设计值:\ $ M=)", F(in.XM2, 9, 2), R"(kN\bullet m$\\)"});
  rp.book(R"(\end{tabbing})");

  // Coefficients.
  rp.book(R"(五、计算系数\\)");
  // (each strength and factor under the name the lines substitute: the
  // beam's own bars f_y, f'_y in its concrete f_c0)
  rp.book({R"(\hspace{2em}1、混凝土抗压强度$f_{c0}=)", basis::Fstr(fc, 4, 1), R"(N/mm^2$,\ 受压区混凝土矩形应力图系数$\alpha_{10}=)",
           F(a1, 4, 2), R"($,\ $\alpha_1=)", F(a1, 4, 2), R"($\\)"});
  rp.book({R"(\hspace{2em}2、钢筋抗拉、抗压强度$f_y=)", F(fy, 4, 0), R"(N/mm^2$,\ $f^,_y=)", F(fy, 4, 0),
           R"(N/mm^2$\\)"});
  rp.result({" b=", I(b, 5), "mm, h0=", I(h0, 5), "mm, hp=", I(hp, 5), "mm, a\"=", I(ap2, 3), "mm; As=", F(As, 7, 1),
             "; A\"s=", F(Asp, 7, 1), "mm^2; Fy=", F(fy, 4, 0), "; F\"y=", F(fy, 4, 0), "; Fc0=", basis::Fstr(fc, 4, 1),
             "MPa; α10=", F(a1, 4, 2), "; α1=", F(a1, 4, 2), "; M=", F(in.XM2, 9, 2), "kN·m"});
  float fpy = 0.0f;
  SUBGETFPY(rp, in.ISS, fpy);
  const float spe = CSIGCON(rp, in.ISS, in.SSP);

  // The existing beam.
  rp.book(R"(六、计算\\)");
  rp.book(R"(原梁承载力\\[9pt])");
  rp.book({"$h_0=h-a_s=", I(h, 5), "-", I(a, 3), "=", I(h0, 5), R"(mm$\\[9pt])"});
  int web = 0, over = 0, gb = 0;
  float x0 = 0.0f, Mu0 = 0.0f;
  const float hff = static_cast<float>(hf);
  {
    // (the existing zone x_0 apart from the strengthened beam's x)
    basis::NamedReport named(rp, basis::BarNames::plain, &basis::existing_zone_names());
    BMMU0(named, false, a, ap2, b, h, bf, u, hff, in.IC0, in.IS0, web, over, gb, As, Asp, fc, x0, Mu0);
  }
  if (over > 0) {
    rp.book(R"(原梁已经是超筋梁，仅梁底加强不能提高梁的受弯承载力\\[9pt])");
    rp.result(" 原梁已经是超筋梁，仅梁底加强不能提高梁的受弯承载力");
    finish(rp, "原梁已经是超筋梁，仅梁底加强不能提高梁的受弯承载力");
    return;
  }
  const float M = in.XM2 * 1.0e6f;
  if (M <= Mu0) {
    rp.book({R"(原梁能承担弯矩$M_u=)", F(Mu0 / 1.0e6f, 12, 1), R"(kN\bullet m>$作用弯矩，不必加固！\\[9pt])"});
    rp.result({" 原梁能承担弯矩 Mu0=", F(Mu0 / 1.0e6f, 12, 1), "kN·m>作用弯矩，不必加固！"});
    finish(rp, line({"原梁能承担弯矩 Mu=", F(Mu0 / 1.0e6f, 12, 1), "kN·m>作用弯矩，不必加固！"}));
    return;
  }
  rp.book(R"(原梁能承担弯矩小于设计弯矩，需要加固\\[9pt])");
  // The tendon is sized at its design stress at the ultimate state, the
  // sigma_p of GB50367-2013 (7.2.3-1, -2) that the check (303) takes:
  // sigma_p = sigma_pe + Delta sigma_p, held to f_py.
  const float sigma_p = tendon_design_stress(rp, spe, tendon_fptk(in.ISS), fpy, TendonStress::Design);

  float Ap = 0.0f;
  std::string summary;
  if (in.KS == 1) {
    // One strut at mid-span: the tie force about the transformed section's
    // centroid carries the moment the beam lacks.
    // The transformed section of the existing beam counts its bars by their
    // own modulus (as 303 does).
    const float y0 = transformed_beam(rp, in, Ec).y0;
    const float rise = static_cast<float>(mp + ap), half = static_cast<float>(l0) / 2.0f;
    const float alpha = std::atan2(rise, half);
    rp.book({R"($\alpha=arctan[(m_p+a_p)/(l/2)]=arctan()", basis::Ffit(rise, 6, 1), "/", F(half, 9, 1), ")=",
             F(alpha, 9, 3), "rad=", F(alpha * 180.0f / 3.1416f, 5, 1), R"(^\circ$\\[5pt])"});
    if (static_cast<float>(mp) > static_cast<float>(ap) + y0) {
      rp.book(R"(预应力筋锚固点在截面重心轴以上的高度\\[5pt])");
      rp.book({"$h_a=m_p-y_n=", I(mp, 4), "-", F(y0, 7, 1), "=", F(mp - y0, 7, 1), R"(mm$\\[5pt])"});
    } else {
      rp.book(R"(预应力筋锚固点不在截面重心轴以上，取$h_a=0mm$\\[5pt])");
    }
    const float Mp = M - Mu0;
    rp.book({R"(预应力筋增加的抗弯承载力$M_p=M-M_{u0}=)", F(Mp, 15, 0), R"(N\bullet mm$\\[5pt])"});
    const float lever = (y0 + static_cast<float>(ap)) * sigma_p * std::cos(alpha);
    if (!(lever > 0.0f)) {
      // The tie at or above the centroid adds no moment.
      const char* why = "预应力筋不在截面重心轴以下，拉杆不能提高受弯承载力！";
      rp.book(line({why, R"(\\[5pt])"}));
      rp.result(line({" ", why}));
      finish(rp, why);
      return;
    }
    Ap = Mp / lever;
    rp.book({R"($A_p=\frac{M_p}{(y_n+a_p)\sigma_{p}cos(\alpha)}=\frac{)", F(Mp, 15, 0), "}{[",
             F(y0, 7, 1), "+(", I(ap, 6), R"()]\times)", F(sigma_p, 7, 1), R"(\times cos()",
             F(alpha, 5, 3), ")}=", Ffit(Ap, 9, 1), R"(mm^2$\\[5pt])"});
  } else {
    // Two struts or none: the compression depth from the moments about the
    // tendon (GB50367-2013 7.2.3).
    rp.book(R"(确定方程$Ax^2+Bx+C=0$的系数$A,\ B,\ C$\\[9pt])");
    const bool flanged = bf > b;
    // The flange of a T section (u = 0) is taken whole when the zone reaches
    // below it; a zone within the flange is a rectangle b'f wide.
    auto coefficients = [&](int width, bool overhang, Quadratic& q) {
      const float C0 = M - fy * Asp * static_cast<float>(hp - ap2) +
                       fy * As * static_cast<float>(hp - h0);
      if (u > 0 && flanged) {
        // Basket section, zone ending in the flange: b wide down to u, b'f
        // wide below; its area is b'f x - (b'f - b) u and its moment about
        // the tendon b'f x (hp - x/2) - (b'f - b) u (hp - u/2).
        q.A = 0.5f * a1 * fc * bf;
        q.B = -a1 * fc * bf * static_cast<float>(hp);
        rp.book({R"($A=0.5\alpha_1f_{c0}b^,_f=0.5\times)", F(a1, 4, 2), R"(\times)", basis::Fstr(fc, 4, 1),
                 R"(\times)", I(bf, 4), "=", Ffit(q.A, 7, 1), R"($\\[9pt])"});
        rp.book({R"($B=-\alpha_1f_{c0}b^,_fh_p=-)", F(a1, 4, 2), R"(\times)", basis::Fstr(fc, 4, 1),
                 R"(\times)", I(bf, 4), R"(\times)", I(hp, 4), "=", Ffit(q.B, 10, 0), R"($\\[9pt])"});
      } else {
        q.A = 0.5f * a1 * fc * width;
        q.B = -a1 * fc * width * static_cast<float>(hp);
        // (the width the zone takes: b, or b'f for a zone within the flange)
        const bool flange_wide = flanged && width == bf;
        rp.book({flange_wide ? R"($A=0.5\alpha_1f_{c0}b^,_f=0.5\times)" : R"($A=0.5\alpha_1f_{c0}b=0.5\times)",
                 F(a1, 4, 2), R"(\times)", basis::Fstr(fc, 4, 1), R"(\times)", I(width, 4), "=", Ffit(q.A, 7, 1),
                 R"($\\[9pt])"});
        rp.book({flange_wide ? R"($B=-\alpha_1f_{c0}b^,_fh_p=-)" : R"($B=-\alpha_1f_{c0}bh_p=-)", F(a1, 4, 2),
                 R"(\times)", basis::Fstr(fc, 4, 1), R"(\times)", I(width, 4), R"(\times)", I(hp, 4), "=",
                 Ffit(q.B, 10, 0), R"($\\[9pt])"});
      }
      const std::string L1 =
          line({basis::Ffit(in.XM2, 7, 2), R"(\times10^6-)", F(fy, 5, 0), R"(\times)", F(Asp, 8, 1),
                R"(\times()", I(hp, 4), "-", I(ap2, 4), ")+", F(fy, 5, 0), R"(\times)",
                F(As, 8, 1), R"(\times()", I(hp, 4), "-", I(h0, 4), R"()$\\[9pt])"});
      if (!flanged || !overhang) {
        q.C = C0;
        rp.book(R"($C=M-f^,_yA^,_s(h_p-a^,)+f_yA_s(h_p-h_0)$\\[9pt])");
        rp.book(R"(\indent$=)" + L1);
        rp.book({R"(\indent$=)", F(q.C, 15, 0), R"($\\[9pt])"});
      } else if (u == 0) {
        q.C = C0 - a1 * fc * (bf - b) * hff * (hp - 0.5f * hff);
        rp.book(R"($C=M-f^,_yA^,_s(h_p-a^,)+f_yA_s(h_p-h_0)-\alpha_1f_{c0}(b^,_f-b)h^,_f(h_p-0.5h^,_f)$\\[9pt])");
        rp.book(R"(\indent$=)" + L1);
        rp.book({R"(\indent$-)", F(a1, 4, 2), R"(\times)", basis::Fstr(fc, 4, 1), R"(\times()", I(bf, 4),
                 "-", I(b, 4), R"()\times)", I(hf, 3), R"(\times()", I(hp, 4), R"(-0.5\times)",
                 I(hf, 4), R"()$\\[9pt])"});
        rp.book({R"(\indent$=)", F(q.C, 15, 0), R"($\\[9pt])"});
      } else {
        const float ring = static_cast<float>(bf - b) * u * (hp - u / 2.0f);
        q.C = C0 + a1 * fc * ring;
        rp.book(R"($C=M-f^,_yA^,_s(h_p-a^,)+f_yA_s(h_p-h_0)+\alpha_1f_{c0}(b^,_f-b)u(h_p-u/2)$\\[9pt])");
        rp.book("$=" + L1);
        rp.book({"$+", F(a1, 4, 2), R"(\times)", basis::Fstr(fc, 4, 1), R"(\times()", I(bf, 4), "-", I(b, 4),
                 R"()\times)", I(u, 3), R"(\times()", I(hp, 4), "-", I(u, 3), "/2)=", F(q.C, 15, 0),
                 R"($\\[9pt])"});
      }
    };
    // The smaller root, or false with the reason written and the summary set.
    // A root below zero is no depth: its line ends with `branch`, the bound
    // of the branch it leads to (TeX).
    auto solve = [&](Quadratic q, float& x, const std::string& branch) {
      const float B = q.B / q.A, C = q.C / q.A;
      rp.result(" 由GB50367-2013式(7.2.3-1,-2), 二次方程系数及解为：");
      // (the coefficients over A under names of their own, B_1 and C_1)
      rp.book(R"(化为标准二次方程$x^2+B_1x+C_1=0$\\[9pt])");
      const float D = B * B - 4.0f * C;
      if (D <= 0.0f) {
        rp.book(R"(标准二次方程根号下小于0,\ 可能截面尺寸过小！\\[9pt])");
        rp.result(" 标准二次方程根号下小于0, 可能截面尺寸过小！");
        summary = "标准二次方程根号下小于0, 可能截面尺寸过小！";
        return false;
      }
      const float sq = std::sqrt(D);
      rp.book({R"($B_1=B/A=)", F(B, 12, 1), R"(,\ C_1=C/A=)", F(C, 15, 0), R"(,\ \sqrt{B^2_1-4C_1}=)",
               F(sq, 15, 1), R"($\\[9pt])"});
      rp.result({" 解方程B1=B/A=", F(B, 11, 0), "; C1=C/A=", F(C, 15, 0), "; Sq=", F(sq, 15, 1)});
      if (D < 0.0001f) {
        rp.result(" 求解x失败！");
        rp.book(R"( 求解x失败！\\[9pt])");
        summary = " 求解x失败！";
        return false;
      }
      x = (-B - sq) / 2.0f;
      rp.book({R"($x=\frac{-B_1-\sqrt{B^2_1-4C_1}}{2}=\frac{-()", Ffit(B, 8, 1), R"()-\sqrt{()", Ffit(B, 8, 1),
               R"()^2-4\times()", Ffit(C, 11, 0), ")}}{2}", basis::flexure::depth_or_branch(x, Ffit(x, 6, 1) + "mm", branch),
               R"($\\[9pt])"});
      return true;
    };

    Quadratic q{};
    float x = 0.0f;
    coefficients(b, true, q);
    // A root below zero of the T section counting its whole flange leads to
    // the zone within the flange; of any other section to x < 2a'.
    // Without compression bars (a' = 0) a root below zero is no zone, said
    // as "<=0".
    const std::string below_2a = basis::flexure::no_depth_bound(ap2, Asp > 0.01f, true);
    bool ok = solve(q, x, bf > b && u == 0 ? R"(\leq h^,_f=)" + Ifit(hf, 1) + "mm" : below_2a);
    bool in_flange = false;
    if (ok && bf > b && u == 0 && x <= hff) {
      // The zone ends within the flange: the formulas above count the whole
      // flange; solve again for a rectangle b'f wide.
      in_flange = true;
      rp.book({R"($x\leq h^,_f=)", I(hf, 4), R"(mm$,\ 受压区在翼缘内，按宽度为$b^,_f$的矩形截面重新计算\\[9pt])"});
      rp.result({" x<=h\"f=", I(hf, 4), "mm, 按宽度为b\"f的矩形截面重新计算"});
      coefficients(bf, false, q);
      ok = solve(q, x, below_2a);
    }
    if (!ok) {
      finish(rp, summary);
      return;
    }
    const float xlim = 0.85f * xib * h0;
    // The depth is tested against its limit first: a zone beyond
    // 0.85 xi_b h0 is refused even below 2a' (the branch about the
    // compression bars takes the existing bars and the tie at full strength,
    // which such a zone does not give; 303 holds it there).
    // Without compression bars 2a' bounds nothing: no moments about them.
    if (no_zone(x, Asp, M, Mu0) != NoZone::None) {
      // No compression bars and no zone (M > Mu0 here): the tie lies above
      // the existing zone's resultant, where its force adds no moment.
      rp.book(line({R"($x\leq0$,\ )", kTieAboveZone, R"(\\[9pt])"}));
      rp.result(line({" x≤0, ", kTieAboveZone}));
      finish(rp, kTieAboveZone);
      return;
    }
    if (about_compression_bars(x, ap2, Asp, xlim)) {
      // The compression bars do not yield: moments about them.
      rp.book({R"($x<2a^,=)", I(2 * ap2, 3), R"(mm$\\[9pt])"});
      const float den = sigma_p * static_cast<float>(h + ap - ap2);
      if (!(den > 0.0f)) {
        const char* why = "预应力筋不在受压钢筋以下，拉杆不能提高受弯承载力！";
        rp.book(line({why, R"(\\[9pt])"}));
        rp.result(line({" ", why}));
        finish(rp, why);
        return;
      }
      Ap = (M - fy * As * static_cast<float>(h - a - ap2)) / den;
      rp.book({R"($A_p=\frac{M-f_yA_s(h-a-a^,)}{\sigma_p(h-a_p-a^,)}=\frac{)", basis::Ffit(in.XM2, 7, 2),
               R"(\times10^6-)", F(fy, 5, 1), R"(\times)", F(As, 8, 1), R"(\times()", I(h, 4), "-",
               I(a, 3), "-", I(ap2, 3), ")}{", F(sigma_p, 7, 1), R"(\times[)", I(h, 4), "-(", I(-ap, 5),
               ")-", I(ap2, 3), "]}=", Ffit(Ap, 8, 1), R"(mm^2$\\[9pt])"});
      rp.result({" x", basis::flexure::depth_or_branch(x, Ffit(x, 5, 1) + "<2a\"=" + Iw(2 * ap2, 3) + "mm",
                                                      basis::flexure::twice_cover_bound(ap2))});
      rp.result(" Ap=[M-Fy×As×(h-a-a\")]/[σp×(h-ap-a\")]");
      rp.result({" =[", F(in.XM2, 9, 2), "×10^6-", F(fy, 6, 1), "×", F(As, 9, 1), "×(", I(h, 4), "-",
                 I(a, 3), "-", I(ap2, 3), ")]/{", F(sigma_p, 7, 1), "×[", I(h, 4), "-(", I(-ap, 5), ")-",
                 I(ap2, 3), "]}=", Ffit(Ap, 8, 1), "mm^2"});
    } else if (x > xlim) {
      rp.book({R"($x>0.85\xi_bh_0=0.85\times)", F(xib, 5, 3), R"(\times)", I(h0, 4), "mm=",
               F(xlim, 7, 1), R"(mm$\\[9pt])"});
      rp.book({"算得$x=", F(x, 6, 1), R"(mm,\ $不符合要求\\[9pt])"});
      rp.result({" 算得x=", F(x, 6, 1), "mm>0.85ξbh0,不符合要求"});
      finish(rp, line({"算得x=", F(x, 6, 1), "mm>0.85ξbh0,不符合要求"}));
      return;
    } else {
      rp.book({R"($2a^,\leq x\leq0.85\xi_bh_0=0.85\times)", basis::Fline(xib, 5, 3, 0.85f * h0, xlim, 1),
               R"(\times)", I(h0, 4), "mm=", F(xlim, 7, 1), R"(mm$\\[9pt])"});
      const float xi = x / static_cast<float>(h0);
      rp.result({" x=", F(x, 6, 1), "mm; ξ=", F(xi, 5, 3)});
      summary = line({"x=", F(x, 6, 1), "mm; ξ=", F(xi, 5, 3)});
      if (!flanged || in_flange) {
        const int w = in_flange ? bf : b;
        Ap = (a1 * fc * w * x - fy * As + fy * Asp) / sigma_p;
        rp.book(in_flange ? R"($A_p=\frac{\alpha_1f_{c0}b^,_fx-f_yA_s+f^,_yA^,_s}{\sigma_p}$\\[9pt])"
                          : R"($A_p=\frac{\alpha_1f_{c0}bx-f_yA_s+f^,_yA^,_s}{\sigma_p}$\\[9pt])");
        rp.book({R"(\indent$=\frac{)", F(a1, 4, 2), R"(\times)", basis::Fstr(fc, 4, 1), R"(\times)", I(w, 4),
                 R"(\times)", basis::Fline(x, 8, 1, a1 * fc * w / sigma_p, Ap, 1), "-", F(fy, 4, 0), R"(\times)",
                 F(As, 8, 1), "+", F(fy, 4, 0), R"(\times)", F(Asp, 8, 1), "}{", F(sigma_p, 8, 1), "}=", F(Ap, 8, 1),
                 R"(mm^2$\\[9pt])"});
        rp.result({in_flange ? " Ap=(α1×Fc0×b\"f×x-Fy×As+F\"y×A\"s)/σp=" : " Ap=(α1×Fc0×b×x-Fy×As+F\"y×A\"s)/σp=",
                   F(Ap, 7, 1), "mm^2"});
      } else if (u == 0) {
        Ap = (a1 * fc * b * x - fy * (As - Asp) + a1 * fc * (bf - b) * hff) / sigma_p;
        rp.book(R"($A_p=\frac{\alpha_1f_{c0}bx-f_y(A_s-A^,_s)+\alpha_1f_{c0}(b^,_f-b)h^,_f}{\sigma_p}$\\[9pt])");
        rp.book({R"(\indent$=\frac{)", F(a1, 4, 2), R"(\times)", basis::Fstr(fc, 4, 1), R"(\times)", I(b, 4),
                 R"(\times)", basis::Fline(x, 8, 1, a1 * fc * b / sigma_p, Ap, 1), "-", F(fy, 4, 0), R"(\times()",
                 F(As, 8, 1), "-",
                 F(Asp, 8, 1), ")+", F(a1, 4, 2), R"(\times)", basis::Fstr(fc, 4, 1), R"(\times()", I(bf, 4),
                 "-", I(b, 4), R"()\times)", I(hf, 3), "}{", F(sigma_p, 7, 1), R"(}$\\[9pt])"});
        rp.book({R"(\indent$=)", F(Ap, 8, 1), R"(mm^2$\\[9pt])"});
        rp.result({" Ap=[α1×Fc0×b×x-Fy×As+F\"y×A\"s+α1×Fc0(b\"f-b)h\"f]/σp=", F(Ap, 8, 1), "mm^2"});
      } else if (x <= static_cast<float>(u)) {
        rp.result({" x<u=", I(u, 4), "mm, 待开发！"});
        rp.book({"$x<=u=", I(u, 4), R"(mm$待开发！\\[9pt])"});
        finish(rp, summary);
        return;
      } else if (x <= static_cast<float>(u + hf)) {
        rp.book({"$", I(u, 3), R"(\leq x=)", F(x, 7, 1), R"(\leq)", I(u + hf, 4),
                 R"($上式在适用范围内。\\[9pt])"});
        Ap = (a1 * fc * (bf * x - static_cast<float>(bf - b) * u) - fy * As + fy * Asp) / sigma_p;
        rp.book(R"($A_p=\frac{\alpha_1f_{c0}[b^,_fx-(b^,_f-b)u]-f_y(A_s-A^,_s)}{\sigma_p}$\\[9pt])");
        rp.book({R"($=\frac{)", F(a1, 4, 2), R"(\times)", basis::Fstr(fc, 4, 1), R"(\times[)", I(bf, 4),
                 R"(\times)", basis::Fline(x, 7, 1, a1 * fc * bf / sigma_p, Ap, 1), "-(", I(bf, 4), "-", I(b, 4),
                 R"()\times)", I(u, 3), "]-",
                 F(fy, 4, 0), R"(\times()", F(As, 8, 1), "-", F(Asp, 8, 1), ")}{", F(sigma_p, 7, 1),
                 "}=", F(Ap, 8, 1), R"(mm^2$\\[9pt])"});
        rp.result({" Ap=[α1×Fc0×[b\"f×x-(b\"f-b)u]-Fy×As+F\"y×A\"s]/σp=", F(Ap, 8, 1), "mm^2"});
      } else {
        rp.book({R"($x>u+h^,_f=)", I(u + hf, 4), R"(mm$需要重新计算$x$\\[9pt])"});
        rp.book({R"($x>u+h^,_f=)", I(u + hf, 4), R"(mm$待开发！\\[9pt])"});
        rp.result({" 受压区高度x>u+h\"f=", I(u + hf, 4), "mm尚不能计算！"});
        finish(rp, line({"受压区高度x>u+h\"f=", I(u + hf, 4), "mm尚不能计算！"}));
        return;
      }
    }
  }

  // Relaxation loss and the tie force.
  const float sl = 0.05f * spe;
  rp.result({" 预应力松弛损失：σl=σl4=0.05σpe=0.05×", F(spe, 9, 1), "=", F(sl, 12, 2), "N/mm^2"});
  rp.book({R"(预应力松弛损失：$\sigma_l=\sigma_{l4}=0.05\sigma_{pe}=0.05\times)", F(spe, 9, 1), "=",
           F(sl, 12, 2), R"(N/mm^2$\\[9pt])"});
  const float N = spe * Ap;
  // (Ap to the places the force needs: a small area, 0.0116 mm2, is no
  // "0.0" in a product of 13 N)
  const std::string Ap_text = basis::Fline(Ap, 9, 1, spe, N, 0);
  rp.book({R"(拉杆中的拉力为：$N=\sigma_{pe}A_p=)", F(spe, 7, 1), R"(\times)", Ap_text, "=",
           F(N, 12, 0), R"(N$\\[9pt])"});
  rp.result({" 拉杆中的拉力为：N=σpe×Ap=", F(spe, 7, 1), "×", Ap_text, "=", F(N, 12, 0), "N"});

  // First choice of the tendon and its stress.
  int n = 2;
  float d = 0.0f, Ap_sel = 0.0f;
  if (!choose(rp, threaded, Ap, n, d, Ap_sel)) {
    finish(rp, kTooMany);
    return;
  }
  // (the area chosen, A_p1, apart from the area the moment asks, A_p)
  rp.book({"选", Ifit(n, 2), "根直径", F(d, 8, 1), R"(mm钢筋,\ $A_{p1}=)", F(Ap_sel, 12, 1), R"(mm^2$\\[9pt])"});
  rp.result({" 选", Ifit(n, 2), "根直径", F(d, 8, 1), "mm钢筋, Ap1=", F(Ap_sel, 12, 1), "mm^2"});
  rp.book(R"(拉杆应施加的预应力\\[9pt])");
  // The stress the chosen tendon is tensioned to, sigma_pt, is another
  // stress than the design stress sigma_p the area was found with: its own
  // name in both files.
  rp.book(R"($\sigma_{pt}$为选配拉杆张拉时应施加的应力,\ 不同于计算$A_p$所用的设计应力$\sigma_p$\\[9pt])");
  float sp = sl + N / Ap_sel;
  const std::string first = line({R"($\sigma_{pt}=\sigma_l+\frac{N}{A_{p1}}=)", F(sl, 7, 2), R"(+\frac{)",
                                  Ffit(N, 9, 0), "}{", F(Ap_sel, 8, 1), "}=", Ffit(sp, 8, 2), "N/mm^2$"});
  const std::string first8 = line({" σpt=σl+N/Ap1=", F(sl, 7, 2), "+", Ffit(N, 9, 0), "/", F(Ap_sel, 8, 1),
                                   "=", Ffit(sp, 8, 2), "N/mm^2"});
  // The answer is the area the moment asks by GB50367-2013 (7.2.3-1, -2) at
  // the design stress sigma_p; the tie is prestressed to sigma_pe, which is
  // after every loss. The relaxation allowance below only picks the tendon
  // (it covers N / (sigma_pe - sigma_l) as well), so the area answered never
  // depends on which strand band the first pick falls in.
  const float Ap_moment = Ap;
  auto chosen = [&] {
    return line({"Ap=", Ffit(Ap_moment, 9, 1), "可配", Ifit(n, 2), "φ", F(d, 4, 1), "mm,Ap=", F(Ap_sel, 8, 1),
                 "mm^2,σpt=", Ffit(sp, 8, 1), "MPa"});
  };
  if (sp <= spe) {
    rp.book({first, R"($\leq \sigma_{pe}=)", F(spe, 8, 2), R"(N/mm^2$,\ 满足要求\\[9pt])"});
    rp.result(first8 + "≤σpe");
    finish(rp, chosen());
    return;
  }
  rp.book({first, R"($>\sigma_{pe}=)", F(spe, 8, 2), R"(N/mm^2$,\ 不合要求\\[9pt])"});
  rp.result(first8 + "＞σpe");
  Ap = N / (spe - sl);
  // (a second pass of the choice: named as such)
  rp.result({" 重新计算钢绞线面积Ap=N/(σpe-σl)=", Ffit(N, 9, 0), "/{", F(spe, 8, 2), "-", F(sl, 7, 2), "}=",
             Ffit(Ap, 7, 1), "mm^2"});
  rp.book({R"(重新计算钢绞线面积$A_p=\frac{N}{\sigma_{pe}-\sigma_l}=\frac{)", Ffit(N, 9, 0), "}{",
           F(spe, 8, 2), "-", F(sl, 7, 2), "}=", Ffit(Ap, 7, 1), R"(mm^2$\\[9pt])"});

  // Second choice.
  if (Ap / static_cast<float>(n) > 285.0f) n += 2;
  if (!choose(rp, threaded, Ap, n, d, Ap_sel)) {
    finish(rp, kTooMany);
    return;
  }
  rp.book({"选", Ifit(n, 2), "根直径", F(d, 5, 1), R"(mm钢筋,\ $A_{p2}=)", F(Ap_sel, 12, 1), R"(mm^2$\\[9pt])"});
  rp.result({" 最终选", Ifit(n, 2), "根直径", F(d, 8, 1), "mm钢筋, Ap2=", F(Ap_sel, 12, 1), "mm^2"});
  rp.book(R"(拉杆应施加的预应力\\[9pt])");
  sp = N / Ap_sel;
  if (sp <= spe) {
    rp.result({" σpt=N/Ap2=", Ffit(N, 9, 0), "/", Ffit(Ap_sel, 8, 1), "=", F(sp, 8, 2), "N/mm^2<σpe=",
               F(spe, 8, 2), "N/mm^2"});
    rp.book({R"($\sigma_{pt}=\frac{N}{A_{p2}}=\frac{)", Ffit(N, 9, 0), "}{", Ffit(Ap_sel, 8, 1), "}=", F(sp, 8, 2),
             R"(N/mm^2\leq \sigma_{pe}=)", F(spe, 8, 2), R"(N/mm^2$\\[9pt])"});
    finish(rp, chosen());
  } else {
    // The stress is tested, not assumed.
    rp.result({" σpt=N/Ap2=", Ffit(N, 9, 0), "/", Ffit(Ap_sel, 8, 1), "=", F(sp, 8, 2), "N/mm^2＞σpe=",
               F(spe, 8, 2), "N/mm^2, 不合要求"});
    rp.book({R"($\sigma_{pt}=\frac{N}{A_{p2}}=\frac{)", Ffit(N, 9, 0), "}{", Ffit(Ap_sel, 8, 1), "}=", F(sp, 8, 2),
             R"(N/mm^2>\sigma_{pe}=)", F(spe, 8, 2), R"(N/mm^2$,\ 不合要求\\[9pt])"});
    finish(rp, line({"选配后σpt=", F(sp, 8, 1), "MPa>σpe=", F(spe, 8, 1), "MPa,不合要求"}));
  }
}

}  // namespace qov::prestress
