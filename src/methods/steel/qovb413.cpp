#include "methods/steel/qovb413.h"

#include <cmath>

#include "basis/kernel_lines.h"
#include "basis/bmmu0.h"
#include "basis/equal_angles.h"
#include "basis/flexure_branches.h"
#include "basis/fibre_wire_rope.h"
#include "basis/materials.h"
#include "basis/seismic.h"
#include "basis/seismic_section.h"
#include "basis/tee_zone.h"
#include "book/swritex.h"
#include "book/texfigpc.h"
#include "basis/flexure_lines.h"
#include "basis/output_limits.h"
#include "methods/steel/flexure_lines.h"
#include "toolkit/toolkit.h"

namespace qov::steel {

using namespace qov::basis;

void QOVB413(Report& rp, const int& CODE, const std::string& NAME, const Beam110& in) {
  const int b = in.b, h = in.h, bf = in.bf, hf = in.hf, a = in.a, ap = in.ap;
  const bool seismic = in.seismic == 1, older = seismic && in.labc < 3;
  // The angles' strength by their leg thickness.
  Materials m = materials(rp, in.fcu, in.bar, in.steel, static_cast<float>(equal_angle_thickness(in.angle)));
  // A- and B-class buildings in seismic design: the flexural compressive
  // strength fcm of the older code (GB50023-2009 appendix E).
  if (older) m.fc0 = GETFCMA(rp, static_cast<float>(in.fcu));
  const float a1 = m.alpha1, fc = m.fc0, fy = m.fy0, fsp = m.fsp;
  // The existing concrete under the name its coefficient line gives it:
  // f_{c0}, or f_{cm} at the older code's strength.
  const BarNames names = older ? BarNames::existing0_fcm : BarNames::existing0_fc0;
  const std::string fc_name = older ? "f_{cm}" : "f_{c0}";
  const std::string fc_result = older ? "Fcm" : "Fc0";
  const float As0 = in.As0, As0p = in.As0p, Aspp = in.Aspp, M0k = in.M0k;
  const int h0 = h - a;
  // Seismic design: gamma_Ra M <= Mu (GB50011-2010 5.4.2), the factor on the
  // whole capacity at the end; the angles count at their full strength as in
  // the design (405).
  const ExistingSection sec{b, h, bf, hf, a, ap, in.rows, in.fcu, in.bar, As0, As0p};

  int year = 0, month = 0, day = 0;
  WinDate(year, month, day);
  book::TEXHEAD2(rp, year, month, day, CODE, book::Standards::Strengthening, NAME, "粘角钢加固梁正截面受弯承载力复核");
  int scratch = a;
  book::TEXFIGPC(rp, 413, b, h, bf, hf, 0, scratch, 0, As0p, Aspp);

  rp.book(R"(四、输入信息\\)");
  book_existing_section(rp, sec);
  rp.book(R"(2、加固信息\\)");
  result_dimensions(rp, sec);
  result_coefficients(rp, m, sec, older);
  rp.book(R"(\begin{tabbing})");
  rp.book({R"(\hspace{4em}\=\ 加固用型钢强度等级：  \ )", steel_grade_name(in.steel), R"(\\)"});
  rp.book({R"(\>梁顶配置受压型钢或角钢截面面积：\ $A^,_{sp}=)", F(Aspp, 7, 2), R"(mm^2$\\)"});
  rp.book(R"(\end{tabbing})");
  rp.book(R"(3、荷载和地震设防信息\\)");
  rp.book(R"(\begin{tabbing})");
  float gra = 1.0f;
  DEFMGRA(rp, in.seismic, in.labc, 1, gra);
  if (seismic) rp.result({" γRa=", F(gra, 6, 4)});  // (the factor the seismic lines divide by)
  rp.book({R"(\>加固前原作用弯矩标准值:\ $M_{0k}=)", F(M0k, 7, 2), R"(kN\bullet m$\\)"});
  if (M0k < 0.1f) rp.book(R"(\hspace{2em}不考虑二次受力影响\\)");
  rp.book(R"(\end{tabbing})");
  book_coefficients(rp, m, M0k, "角钢强度设计值", BarNames::existing0, older, false, false);

  auto run = [&]() -> std::string {
    // The two angles: area, centroid a_a = z0 - t above the soffit.
    int t = 0, flag = 0;
    float A1 = 0, ix = 0, z0 = 0;
    WRGTLFPY(rp, in.angle, t, A1, ix, z0, flag);
    if (flag > 0) return "错误！调取了不存在的角钢型号！";
    const float Asp = 2.0f * A1, aa = z0 - static_cast<float>(t);
    const float ha = static_cast<float>(h) - aa;
    rp.book({R"(\hspace{3.5em}加固后截面高度$h_a=h-a_{a}=)", I(h, 4), "-", F(aa, 5, 1), "=", F(ha, 7, 1),
             R"(mm$\\)"});
    // (the two angles' area the force equation substitutes)
    rp.book({R"(\hspace{3.5em}梁底两角钢截面积$A_{sp}=2A_{p1}=2\times)", basis::Ffit(A1, 5, 0), "=", basis::Ffit(Asp, 7, 1), R"(mm^2$\\)"});

    rp.book(R"(六、计算\\)");
    rp.book(R"(1、计算原梁受弯承载力\\[9pt])");
    book_existing_depth(rp, h, a);
    int web = 0, over = 0, gb608 = 0;
    float x_e = 0, Mu0 = 0;
    {
      // (the existing zone x_{01} apart from the strengthened section's
      // trial depth x_0 and its depth x)
      NamedReport existing(rp, BarNames::plain, &existing_depth_names_beside_trial());
      BMMU0(existing, false, a, ap, b, h, bf, 0, static_cast<float>(hf), in.fcu, in.bar, web, over, gb608, As0,
            As0p, fc, x_e, Mu0, names);
    }

    // The close: the increase over the existing capacity, the seismic
    // capacity and the extension length; `depth` names the depth or its branch
    // (without its unit), `depth_book` the same in the book.
    auto close = [&](float Mu, const std::string& depth, const std::string& depth_book) -> std::string {
      // Increase over the existing capacity, at most 40 % without steel on the
      // compression face (GB50367-2013 9.2.1).
      float Muk = Mu / 1.0e6f;
      const float Mu0k = Mu0 / 1.0e6f;
      const float R = (Mu - Mu0) * 100.0f / Mu0;
      const bool limited = Aspp < 0.1f && R > 40.0f;
      std::string summary;
      if (!limited) {
        rp.book({"$", depth_book, R"(mm$,\ 弯矩提高)", basis::Ffit(R, 9, 1), R"($\%, Mu=)", basis::Ffit(Muk, 9, 2),
                 R"(kN\bullet m$\\[9pt])"});
        rp.result({" ", depth, "mm,弯矩提高", basis::Ffit(R, 9, 1), "%, Mu=", basis::Ffit(Muk, 9, 2), "kN·m"});
      } else {
        Muk = 1.4f * Mu0k;
        rp.book({"$", depth_book, R"(mm$,\ 采取弯矩提高40$\%, Mu=)", basis::Ffit(Muk, 9, 2), R"(kN\bullet m$\\[9pt])"});
        rp.result({" ", depth, "mm,采取弯矩提高40%, Mu=", basis::Ffit(Muk, 9, 2), "kN·m"});
      }
      if (seismic) {
        // The seismic capacity is the strengthened one over gamma_Ra.
        const float MuE = Muk / gra;
        basis::write_seismic_moment_capacity(rp, gra, Muk, MuE);
        Muk = MuE;
        rp.result({" ", depth, "mm, MuE=", basis::Ffit(Muk, 9, 2), "kN·m"});
      }

      // Extension length of the bonded steel with the leg thickness of the angle.
      const float lsp = extension_length(rp, in.fcu, fsp, t);
      if (seismic)
        summary = line({depth, "mm, Mu=", basis::Ffit(Muk, 9, 2), "kN·m,Lsp≥", F(lsp, 7, 1), "mm"});
      else if (limited)
        summary = line({depth, "mm,采取弯矩提高40%, Mu=", basis::Ffit(Muk, 9, 2), "kN·m,Lsp≥", F(lsp, 7, 1), "mm"});
      else
        summary = line({depth, "mm,弯矩提高", basis::Ffit(R, 9, 1), "%, Mu=", basis::Ffit(Muk, 9, 2), "kN·m,Lsp≥",
                        F(lsp, 7, 1), "mm"});
      return summary;
    };

    // Initial strain of the bars under M0k (GB50367-2013 9.2.8, 9.2.9).
    rp.book(R"(2、计算加固梁受弯承载力\\[9pt])");
    float eps0 = 0;
    if (M0k <= 0.01f) {
      rp.book(R"(不考虑二次受力影响,\ 取$\epsilon_{sp,0}=0.0$\\[9pt])");
      rp.result(" 不考虑二次受力影响, 取εsp0=0.0");
    } else {
      const LagStrain ls = lag_strain(b, h, h0, As0, M0k, m.Es);
      eps0 = ls.eps0;
      // A strain of 1 % and more (F6.3 of 10^-4): bars far past yield under
      // M0k alone, a beam this method does not strengthen.
      if (!lines::prints(eps0 * 1.0e4f, 6, 3))
        return lines::stop_beyond(rp, "初始应变εsp0", R"(初始应变$\epsilon_{sp,0}$)");
      write_lag_strain(rp, ls, b, h, h0, As0, M0k, m.Es, true);
    }

    // Depth by force equilibrium (9.2.3-2) and the strain-lag factor of
    // 9.2.3-3 for a depth, held to 0 ... 1.
    rp.book(R"(由《混凝土结构加固设计规范》GB50367-2013式(9.2.3-2),\ 先取$\psi_{sp}=1.0$\\[9pt])");
    // The zone of a T section takes its flange as the design 405 does
    // (GB50010-2010 6.2.11): within h'f the width b'f, below it the overhang
    // and the web.
    const bool tee = b < bf;
    const double a1fc = static_cast<double>(a1) * fc;
    auto zone_of = [&](float psi) {
      return tee_zone(fsp * psi * Asp + fy * As0 - fy * As0p - fsp * Aspp, a1fc, b, bf, hf);
    };
    auto x_of = [&](float psi) { return static_cast<float>(zone_of(psi).x); };
    // psi_sp of 9.2.3-3 for a depth as it comes out, and held to 0 ... 1.
    auto psi_raw = [&](float x) { return lag_factor(ha, x, eps0, fsp); };
    auto psi_of = [&](float x) {
      const float p = psi_raw(x);
      return p > 1.0f ? 1.0f : p < 0.0f ? 0.0f : p;
    };
    // The force equation for x with the factor psi_{name}, in the zone of
    // that factor (the flange width, or the overhang taken off).
    auto x_formula = [&](const char* name, float psi) {
      return depth_equation_book(tee, zone_of(psi).web, std::string(R"(\psi_{)") + name + "}", fc_name);
    };
    // The numbers of the fraction, "numerator}{denominator", in the order of
    // its formula.
    auto x_numbers = [&](float psi) {
      const bool web = zone_of(psi).web;
      // (a factor held at 1 or 0 to two places, one as it comes out to the
      // four places of its own line)
      const bool held = psi == 1.0f || psi == 0.0f;
      std::string s = depth_terms(
          line({held ? F(psi, 5, 2) : F(psi, 6, 4), R"(\times)", F(fsp, 4, 0), R"(\times)", F(Asp, 9, 1)}),
          line({F(fy, 4, 0), R"(\times)", F(As0, 9, 1)}),
          tee && web ? line({F(a1, 4, 2), R"(\times)", basis::Fstr(fc, 4, 1), R"(\times()", I(bf, 4), "-", I(b, 4),
                             R"()\times)", I(hf, 4)})
                     : std::string(),
          line({F(fy, 4, 0), R"(\times)", F(As0p, 9, 1)}), line({F(fsp, 4, 0), R"(\times)", F(Aspp, 9, 1)}));
      append(s, {"}{", F(a1, 4, 2), R"(\times)", basis::Fstr(fc, 4, 1), R"(\times)", I(tee && !web ? bf : b, 4)});
      return s;
    };
    const std::string fE = R"({f_{sp}/E_{sp}})";
    float x0 = x_of(1.0f);
    rp.book("$x_0=" + x_formula("sp", 1.0f) + R"($\\[9pt])");
    rp.book(R"($=\frac{)" + x_numbers(1.0f) + R"(}$\\[9pt])");
    // A depth at or below 0: the compression steel alone balances the
    // tension, and no strain-lag factor follows from it. The lines of such a
    // root name the branch (x < 2a' with compression bars, else the stop),
    // never a negative depth.
    const std::string none = flexure::no_depth_bound(ap, branches::below_twice_cover(x0, ap, As0p), true);
    // With compression bars a zone of no depth is the branch x < 2a' (the
    // angles far strained, psi_sp = 1): the depth x taken on is x0, said so.
    const bool bars_only = !(x0 > 0.0f) && branches::below_twice_cover(x0, ap, As0p);
    rp.book({"$", bars_only ? "x=x_0" + none : flexure::depth_or_branch(x0, basis::Ffit(x0, 7, 1) + "mm", none),
             R"($\\[9pt])"});
    auto no_depth = [&]() {
      rp.book(R"(求得的受压区高度$x\leq0$,\ 受压区钢材过多,\ 不能按此式复核！\\[9pt])");
      rp.result(" 求得的受压区高度x≤0, 受压区钢材过多, 不能按此式复核！");
      return std::string("求得的受压区高度x≤0, 受压区钢材过多, 不能按此式复核！");
    };
    // The result file names the root the record or the stop that follows
    // speaks of: at or below zero, or the branch x < 2a' it leads to.
    // (the zone of that root: the flange width, or the overhang taken off
    // and the web width)
    const bool web0 = zone_of(1.0f).web;
    const std::string x0_formula = depth_equation(tee, web0, fc_result);
    const std::string x0_plain = " 取ψsp=1.0, x=" + x0_formula;
    if (bars_only) rp.result(x0_plain + flexure::twice_cover_bound(ap));
    if (!(x0 > 0.0f) && !bars_only) {
      rp.book(R"($x=x_0\leq0$\\[9pt])");
      rp.result(x0_plain + "≤0");
      return no_depth();
    }

    // The factor at the depth x as its formula gives it, then, where it
    // is held to 0 ... 1, the value taken (">1, 取psi=1.0"). The depth of
    // the angles is h - a_a, not the h0 of the existing bars.
    auto book_psi = [&](const char* name, const char* xname, float xv) {
      const float raw = psi_raw(xv);
      const std::string psi_name = std::string(R"(\psi_{)") + name + "}";
      const std::string held = raw > 1.0f   ? R"(>1$,\ 取$)" + psi_name + "=1.0$"
                               : raw < 0.0f ? R"(<0$,\ 取$)" + psi_name + "=0$"
                                            : std::string("$");
      rp.book("$" + psi_name + R"(=\frac{0.8\epsilon_{cu}(h-a_a)/)" + xname + R"(-\epsilon_{cu}-\epsilon_{sp,0}})" + fE +
              "=" + line({basis::Ffit(raw, 6, 3)}) + held + R"(\\[9pt])");
    };
    float x = x0, psi = 1.0f;
    // The line of an iterated root below zero: the branch it leads to.
    const std::string no_zone = flexure::no_depth_bound(ap, branches::below_twice_cover(-1.0f, ap, As0p), true);
    // An iterated depth of no zone: the iteration does not settle it, the
    // force equation (9.2.3-2) with the factor of its own depth (9.2.3-3)
    // does (lag_depth). The equation rises with x and is below 0 at x -> 0
    // (x0 > 0 says so, and the iteration runs only then: at psi_sp = 1 the
    // tension outweighs the compression-face steel), so its root lies above
    // 0. With compression bars a root below 2a' is the branch x < 2a'
    // (GB50010-2010 6.2.14) with the factor of 2a'.
    auto below = [&](float xr) {
      const bool bars = branches::below_twice_cover(xr, ap, As0p);
      const LagDepth d = lag_depth(fy * As0p + fsp * Aspp - fy * As0, fsp * Asp, a1fc, b, bf, hf, ha, eps0, fsp,
                                   bars ? static_cast<float>(2 * ap) : 0.0f);
      psi = d.psi;
      if (d.below) {
        x = xr;
        book_psi("sp", "2a^,", static_cast<float>(2 * ap));
        return;
      }
      x = d.x;
      write_lag_depth(rp, d, bars);
    };
    // Two successive factors within 0.01 of each other end the iteration
    // with the later depth and factor.
    // (the depth taken is said with its value under the name the capacity
    // substitutes, x, from the pass's own, `name`)
    auto settled = [&](float psi_before, float psi_after, float x_after, const char* name) {
      if (!(std::fabs(psi_after - psi_before) <= 0.01f)) return false;
      rp.book({R"(两次计算的$\psi_{sp}$相差小于0.01,\ 结束迭代,\ 取$x=)", name, "=", basis::Ffit(x_after, 7, 1),
               R"(mm$\\[9pt])"});
      x = x_after, psi = psi_after;
      return true;
    };
    // Else the next trial depth is the mean of the last two, booked after
    // its line's head.
    auto mean_depth = [&](const char* head, float xa, float xb) {
      const float xm = 0.5f * (xa + xb);
      rp.book({head, basis::Ffit(xm, 6, 1), R"(mm$\\[9pt])"});
      return xm;
    };
    // The strain-lag factor and the depth, iterated (9.2.3-2, 9.2.3-3).
    auto iterate = [&]() {
      rp.book(R"(由初次求得的$x_0$求$\psi_{sp0}$\\[9pt])");
      rp.book(std::string(R"($\psi_{sp0}=\frac{0.8\epsilon_{cu}(h-a_a)/x_0-\epsilon_{cu}-\epsilon_{sp,0}})") + fE +
              R"($\\[9pt])");
      // The first root, then its factor with the numbers it is worked from:
      // the depth of the angles h - aa and that root.
      rp.result({" 取ψsp=1.0, x0=", x0_formula, "=", basis::Ffit(x0, 7, 1), "mm"});
      const float psi0_raw = write_lag_factor(rp, "ψsp0", "(h-aa)", "x0", ha, x0, eps0, fsp, true);
      const float psi0 = psi0_raw > 1.0f ? 1.0f : psi0_raw < 0.0f ? 0.0f : psi0_raw;
      book_lag_numbers(rp, R"(\indent$=\frac{0.8\times0.0033\times)", ha, x0, eps0, fsp, R"($\\[9pt])");
      if (psi0_raw > 1.0f) rp.book(R"($\psi_{sp0}>1$,\ 取$\psi_{sp}=1.0$\\[9pt])");
      if (psi0_raw < 0.0f) rp.book(R"($\psi_{sp0}<0$,\ 取$\psi_{sp}=0$\\[9pt])");

      if (psi0 >= 1.0f) {
        // (the depth taken on under the name the lines below substitute)
        rp.book({R"($\psi_{sp0}$与原假设的相同,\ $x$不必重算,\ 取$x=x_0=)", basis::Ffit(x0, 7, 1), R"(mm$\\[9pt])"});
        rp.result({" ψsp0与原假设的相同, x不必重算, 取x=x0=", basis::Ffit(x0, 7, 1), "mm"});
      } else {
        rp.book(R"($\psi_{sp0}<1$与原假设的不相同,\ 下面重新计算$x$。\\[9pt])");
        const float x1 = x_of(psi0);
        rp.book({R"($x_1=\frac{)", x_numbers(psi0), "}",
                 flexure::depth_or_branch(x1, basis::Ffit(x1, 7, 1) + "mm", no_zone), R"($\\[9pt])"});
        if (!(x1 > 0.0f)) return below(x1);
        rp.book(R"(由求得的$x_1$求$\psi_{sp1}$\\[9pt])");
        // (as it comes out, then the value held to 0 ... 1 it is taken as)
        const float psi1_raw = static_cast<float>(printed_lag_factor(ha, x1, eps0, fsp));
        const float psi1 = psi1_raw > 1.0f ? 1.0f : psi1_raw < 0.0f ? 0.0f : psi1_raw;
        book_lag_numbers(rp, R"($\psi_{sp1}=\frac{0.8\times0.0033\times)", ha, x1, eps0, fsp,
                         psi1_raw > 1.0f   ? R"(>1$,\ 取$\psi_{sp1}=1.0$\\[9pt])"
                         : psi1_raw < 0.0f ? R"(<0$,\ 取$\psi_{sp1}=0$\\[9pt])"
                                           : R"($\\[9pt])");
        if (!settled(psi0, psi1, x1, "x_1")) {
          const float x2 = mean_depth(R"(取$x_2=0.5(x_0+x_1)=)", x0, x1);
          const float psi2 = psi_of(x2);
          book_psi("sp2", "x_2", x2);
          const float x3 = x_of(psi2);
          rp.book("$x_3=" + x_formula("sp2", psi2) + flexure::depth_or_branch(x3, basis::Ffit(x3, 6, 1) + "mm", no_zone) +
                  R"($\\[9pt])");
          if (!(x3 > 0.0f)) return below(x3);
          const float psi3 = psi_of(x3);
          book_psi("sp3", "x_3", x3);
          if (!settled(psi2, psi3, x3, "x_3")) {
            const float x4 = mean_depth(R"(取$x_4=0.5(x_2+x_3)=)", x2, x3);
            psi = psi_of(x4);
            book_psi("sp", "x_4", x4);
            x = x4;
            rp.book({R"(取$x=x_4=)", basis::Ffit(x4, 7, 1), R"(mm$\\[9pt])"});
          }
        }
      }
    };
    if (!bars_only) iterate();

    // x < 2a' (GB50010-2010 6.2.14 in the form of GB50367-2013 9.2.3, as the
    // design 405 takes it): the compression bars do not yield; moments about
    // them, the existing bars at h0, the angles at h - a_a and the steel on
    // the compression face (at the extreme fibre, yielding) a' above them:
    //   Mu = fy0 As0 (h0 - a') + psi_sp f_sp A_sp (h - a_a - a') + f'sp A'sp a'.
    // The limit depth 0.85 xi_b h0 is tested first: a zone beyond it is held
    // there below, never taken about the compression bars with the bars and
    // the angles at yield, which such a zone does not give.
    const float xi = x / static_cast<float>(h0), xifb = 0.85f * m.xib;
    const bool held = xi > xifb;  // x held at 0.85 xi_b h0 (over-reinforced)
    if (!held && branches::below_twice_cover(x, ap, As0p)) {
      flexure::write_below_twice_cover(rp, x, ap);
      const float Mu = static_cast<float>(branches::moment_about_compression_bars(
          {{static_cast<double>(fy) * As0, static_cast<double>(h0)},
           {static_cast<double>(psi) * fsp * Asp, static_cast<double>(ha)},
           {-static_cast<double>(fsp) * Aspp, 0.0}},
          ap));
      book_moment_about_bars(rp, {fy, As0, h, a, ap, psi, fsp, Asp, line({F(aa, 5, 1)}), Aspp, Mu});
      rp.result({" Mu=Fy0×As0×(h0-a\")+ψsp×Fsp×Asp×(h-aa-a\")+F\"sp×A\"sp×a\"=", basis::Ffit(Mu / 1.0e6f, 9, 2),
                 "kN·m"});
      std::string depth = flexure::below_twice_cover_brief(x, ap);
      std::string depth_book = flexure::below_twice_cover_brief(x, ap, true);
      depth.resize(depth.size() - 2);  // the "mm" the close writes
      depth_book.resize(depth_book.size() - 2);
      return close(Mu, depth, depth_book);
    }
    if (xi <= xifb) {
      rp.result({" ξ=", F(xi, 7, 3), "≤0.85ξb=", F(xifb, 6, 4), ", 满足要求。"});
      rp.book({R"($\xi=)", F(x, 6, 1), "/", I(h0, 4), "=", F(xi, 5, 3), R"( \leq \xi_{fb}=0.85\xi_b=0.85\times)",
               F(m.xib, 5, 3), "=", F(xifb, 6, 4), R"(,\ $满足要求。\\[9pt])"});
    } else {
      const float xl = xifb * static_cast<float>(h0);
      rp.result({" ξ=", basis::Ffit(xi, 6, 4), ">0.85ξb=", F(xifb, 6, 4), ", 是超筋梁，取x=0.85ξb×h0=", F(xl, 7, 1),
                 "mm"});
      rp.book({R"($\xi=)", basis::Ffit(x, 6, 1), "/", I(h0, 4), "=", basis::Ffit(xi, 5, 3), R"(> \xi_{b,f}=0.85\xi_b=0.85\times)",
               F(m.xib, 5, 3), "=", F(xifb, 5, 3), R"($\\[9pt])"});
      // (the numbers in the formula's places: 0.85, xi_b, h0)
      rp.book({R"(属超筋梁,\ 取$x=0.85\xi_bh_0=0.85\times)", basis::Fline(m.xib, 5, 3, 0.85f * static_cast<float>(h0), xl, 1), R"(\times)", I(h0, 4), "=", F(xl, 7, 1),
               R"(mm$\\[9pt])"});
      x = xl;
      // The factor of this depth, worked out anew for it (a pass of its own:
      // the factor held before was the iteration's).
      psi = psi_of(x);
      rp.book(R"(由取定的$x$重新计算$\psi_{sp}$\\[9pt])");
      book_psi("sp", "x", x);
    }

    // Capacity by moments about the soffit (9.2.3-1).
    rp.book(R"(由《混凝土结构加固设计规范》GB50367-2013式(9.2.3-1)\\[9pt])");
    // A held zone shallower than 2a': the compression bars at their
    // plane-section stress (GB50010-2010 6.2.8-1 in 6.2.10), not f'y0.
    const CompressionBars cb = compression_bars(rp, held, x, ap, As0p, in.fcu, m.Es, fy);
    const float fyc = cb.stress;
    const std::string& fyc_text = cb.text;
    const std::string fyc_book = cb.book;
    // The zone of a T section as the depth took it (GB50010-2010 6.2.11):
    // the flange width within h'f, else the web and the overhang at h'f/2.
    const int bw = tee_block_width(x, b, bf, hf);
    const bool overhang = tee && bw == b;
    const float Mu = static_cast<float>(tee_zone_moment(x, a1fc, b, bf, hf, h)) +
                     fyc * As0p * static_cast<float>(h - ap) + fsp * Aspp * static_cast<float>(h) -
                     fy * As0 * static_cast<float>(a) - psi * fsp * Asp * aa;
    if (!tee)
      rp.book(name_bars(R"($M_u=\alpha_1f_{c0}bx(h-x/2)+)" + fyc_book +
                            R"(A^,_{s0}(h-a^,)+f^,_{sp}A^,_{sp}h-f_{y0}A_{s0}a-\psi_{sp}f_{sp}A_{sp}a_a$\\[9pt])",
                        names, true));
    else
      rp.book(name_bars(std::string(overhang ? R"($M_u=\alpha_1f_{c0}bx(h-x/2)+\alpha_1f_{c0}(b^,_f-b)h^,_f(h-h^,_f/2))"
                                             : R"($M_u=\alpha_1f_{c0}b^,_fx(h-x/2))") +
                            "+" + fyc_book +
                            R"(A^,_{s0}(h-a^,)+f^,_{sp}A^,_{sp}h-f_{y0}A_{s0}a-\psi_{sp}f_{sp}A_{sp}a_a$\\[9pt])",
                        names, true));
    // (x and a_a to the places the moment, a difference of large forces'
    // moments, needs: alpha_1 fc0 b (h - x) and psi f_sp A_sp a unit of each)
    const std::string xt = basis::Fline(x, 7, 1, a1 * fc * static_cast<float>(bw) * (static_cast<float>(h) - x) / 1.0e6f,
                                        Mu / 1.0e6f, 2);
    const std::string aat = basis::Fline(aa, 5, 1, psi * fsp * Asp / 1.0e6f, Mu / 1.0e6f, 2);
    rp.book({R"(\indent$=)", F(a1, 4, 2), R"(\times)", basis::Fstr(fc, 4, 1), R"(\times)", I(bw, 4), R"(\times)", xt,
             R"(\times()", I(h, 4), "-", xt, "/2)",
             overhang ? line({"+", F(a1, 4, 2), R"(\times)", basis::Fstr(fc, 4, 1), R"(\times()", I(bf, 4), "-", I(b, 4),
                              R"()\times)", I(hf, 4), R"(\times()", I(h, 4), "-", I(hf, 4), "/2)"})
                      : std::string(),
             "+", fyc_text, R"(\times)", F(As0p, 7, 1), R"(\times()",
             I(h, 4), "-", I(ap, 3), R"()$\\[9pt])"});
    rp.book({R"(\indent$+)", F(fsp, 4, 0), R"(\times)", F(Aspp, 7, 1), R"(\times)", I(h, 4), "-", F(fy, 5, 0),
             R"(\times)", F(As0, 7, 1), R"(\times)", I(a, 3), "-", F(psi, 7, 4), R"(\times)", F(fsp, 4, 0),
             R"(\times)", F(Asp, 7, 1), R"(\times)", aat, R"($\\[9pt])"});
    rp.book({R"(\indent$=)", F(Mu / 1.0e6f, 12, 2), R"(kN\bullet m$\\[9pt])"});
    // With x held the bars and the angles no longer yield together: a
    // capacity no more than the existing one (even below zero) says that the
    // angles do not raise it.
    if (held && Mu <= Mu0) return flexure::over_reinforced_after(rp, Mu, Mu0, Aspp >= 0.1f);

    const std::string depth = line({"x=", F(x, 9, 1)});
    return close(Mu, depth, depth);
  };
  finish(rp, run(), 1);  // one squeeze: the gap after "x="
}

}  // namespace qov::steel
