#include "methods/steel/qovb406.h"

#include "basis/bmmu0.h"
#include "basis/bmmu0ab.h"
#include "basis/fibre_wire_rope.h"
#include "basis/flexure_increase.h"
#include "basis/flexure_branches.h"
#include "basis/kernel_lines.h"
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

void QOV0406(Report& rp, const int& CODE, const std::string& NAME, const Beam110& in) {
  const int b = in.b, h = in.h, bf = in.bf, hf = in.hf, a = in.a, ap = in.ap, aa = in.aa;
  const bool angles = aa > 0, tee = b < bf, seismic = in.seismic == 1, older = seismic && in.labc < 3;
  // The bonded steel's strength by its thickness t_sp.
  Materials m = materials(rp, in.fcu, in.bar, in.steel, static_cast<float>(in.tsp));
  // A- and B-class buildings in seismic design: the existing concrete at the
  // older code's flexural strength fcm (GB50023-2009 appendix E) in every
  // line, the existing beam's (BMMU0AB) and the strengthened section's; Fcm
  // in the result file.
  if (older) m.fc0 = GETFCMA(rp, static_cast<float>(in.fcu));
  const char* fc_result = older ? "Fcm" : "Fc0";
  const float a1 = m.alpha1, fc0 = m.fc0, fy0 = m.fy0, fsp = m.fsp;
  const float As0 = in.As0, As0p = in.As0p, Aspp = in.Aspp, M0k = in.M0k, Asp = in.M;
  const ExistingSection sec{b, h, bf, hf, a, ap, in.rows, in.fcu, in.bar, As0, As0p};

  int year = 0, month = 0, day = 0;
  WinDate(year, month, day);
  book::TEXHEAD2(rp, year, month, day, CODE, book::Standards::Strengthening, NAME, "粘钢板加固梁正截面受弯承载力复核");
  int scratch = a;
  book::TEXFIGPC(rp, angles ? 413 : 406, b, h, bf, hf, 0, scratch, 0, As0p, Aspp);

  rp.book(R"(四、输入信息\\)");
  book_existing_section(rp, sec);
  rp.book(R"(2、加固信息\\)");
  rp.book(R"(\begin{tabbing})");
  rp.book({R"(\hspace{4em}\=\ 加固用型钢强度等级：  \ )", steel_grade_name(in.steel), R"(\\)"});
  rp.book({R"(\>梁顶配置受压型钢或角钢截面面积：\ $A^,_{sp}=)", F(Aspp, 9, 2), R"(mm^2$\\)"});
  rp.book({R"(\>梁底补强加固钢板截面积$A_{sp}=)", F(Asp, 9, 2), R"(mm^2$\\)"});
  rp.book({R"(\>梁底补强加固钢板厚度$t_{sp}=)", I(in.tsp, 4), R"(mm$\\)"});
  rp.book({R"(\>梁底角钢重心至梁底距离：\ $a_a=)", I(aa, 3), R"(mm$,\ (钢板应输入0)\\)"});
  rp.book(R"(\end{tabbing})");
  rp.book(R"(3、荷载和地震设防信息\\)");
  rp.book(R"(\begin{tabbing})");
  float gra = 1.0f;
  DEFMGRA(rp, in.seismic, in.labc, 1, gra);
  rp.book({R"(\>加固前原作用弯矩标准值:\ $M_{0k}=)", F(M0k, 9, 2), R"(kN\bullet m$\\)"});
  rp.book(R"(\end{tabbing})");
  book_coefficients(rp, m, M0k, "钢板强度设计值", BarNames::existing0, older);
  rp.book(R"(六、计算\\)");
  result_dimensions(rp, sec);
  result_coefficients(rp, m, sec, older);
  if (seismic) rp.result({" γRa=", F(gra, 6, 4)});  // (the factor the seismic lines divide by)

  auto run = [&]() -> std::string {
    // 1. The existing beam: GB50010-2010, or GB50023-2009 appendix E for A-
    // and B-class buildings in seismic design (capacity already over gamma_Ra).
    rp.book(R"(1、计算原梁受弯承载力\\[9pt])");
    book_existing_depth(rp, h, a);
    int web = 0, over = 0, gb608 = 0;
    float x_e = 0, Mu0 = 0, Mu0r = 0;
    // (the existing zone x_{01} apart from the strengthened section's trial
    // depth x_0 and its depth x)
    NamedReport existing(rp, BarNames::plain, &existing_depth_names_beside_trial());
    if (older) {
      // (its concrete the older code's fcm, as this book's other lines take
      // it)
      BMMU0AB(existing, in.labc, a, ap, b, h, bf, hf, in.fcu, in.bar, over, As0, As0p, x_e, Mu0,
              BarNames::existing0_fcm);
      Mu0r = Mu0;
    } else {
      BMMU0(existing, false, a, ap, b, h, bf, 0, static_cast<float>(hf), in.fcu, in.bar, web, over, gb608,
            As0, As0p, fc0, x_e, Mu0, BarNames::existing0_fc0);
      Mu0r = Mu0;
      // A capacity of 100 MN m and more (F8.2, kN m): a section beyond what
      // this method of beams treats.
      if (!lines::prints(Mu0 / 0.75f / 1.0e6f, 8, 2)) return lines::stop_beyond(rp, "原梁受弯承载力Mu0");
      if (seismic) {
        Mu0r = Mu0 / 0.75f;
        rp.book({R"(原梁抗震受弯承载力$M_{u0E}=M_{u0}/\gamma_{Ra}=)", F(Mu0 / 1.0e6f, 8, 2), "/0.75=",
                 F(Mu0r / 1.0e6f, 8, 2), R"(kN\bullet m$\\[9pt])"});
        rp.result({" 原梁抗震受弯承载力 Mu0E=Mu0/γRa=", F(Mu0 / 1.0e6f, 8, 2), "/0.75=",
                   F(Mu0r / 1.0e6f, 8, 2), "kN·m"});
      }
    }
    if (M0k * 1.0e6f > Mu0) return moment_above_capacity(rp, M0k, Mu0);
    if (over > 0) {
      rp.book(R"(原梁已经是超筋梁，仅梁底加强不能提高梁的受弯承载力\\[9pt])");
      rp.result(" 原梁已经是超筋梁，仅梁底加强不能提高梁的受弯承载力");
      return "原梁已经是超筋梁，仅梁底加强不能提高梁的受弯承载力";
    }

    // 2. Initial strain of the bars under M0k, GB50367-2013 9.2.8, 9.2.9.
    rp.book(R"(2、计算加固梁受弯承载力\\[9pt])");
    float eps0 = 0;
    if (M0k <= 0.01f) {
      rp.book(R"(不考虑二次受力影响,\ 取$\epsilon_{sp,0}=0.0$\\[9pt])");
      rp.result(" 不考虑二次受力影响, 取εsp0=0.0");
    } else {
      const LagStrain ls = lag_strain(b, h, h - a, As0, M0k, m.Es);
      eps0 = ls.eps0;
      write_lag_strain(rp, ls, b, h, h - a, As0, M0k, m.Es, false);
    }

    // 3. Depth of the compression zone by force equilibrium (9.2.3-2): first
    // with psi_sp = 1, then with the psi_sp of that depth.
    rp.book(R"(由《混凝土结构加固设计规范》GB50367-2013式(9.2.3-2),\ 先假设$\psi_{sp}=1.0$\\[9pt])");
    const float fb = static_cast<float>(tee_overhang(a1 * fc0, b, bf, hf));
    // The depth for a factor psi: the web alone, or the flange width while
    // the depth stays in the flange (T sections, GB50010-2010 6.2.11).
    auto depth = [&](float psi, bool& in_web) {
      const float F_ = psi * fsp * Asp + fy0 * As0 - fy0 * As0p - fsp * Aspp;
      const TeeZone z = tee_zone(F_, a1 * fc0, b, bf, hf);
      in_web = !tee || z.web;
      return static_cast<float>(z.x);
    };
    // The seismic factor divides the whole capacity at the end
    // (gamma_Ra M <= Mu, GB50011-2010 5.4.2), not the steel's force.
    bool web_x0 = true;
    const float x0 = depth(1.0f, web_x0);
    if (tee && web_x0) rp.book(R"(求出的$x_0>h^,_f$\, 不符合假定，重求\\[9pt])");
    const bool flange_term = tee && web_x0;
    rp.book("$x_0=" + depth_equation_book(tee, web_x0, R"(\psi_{sp})") + R"($\\[9pt])");
    {
      // (the forces in the order of the formula above)
      std::string s = line({"$", R"(\psi_{sp}f_{sp}A_{sp}=)", F(fsp * Asp, 10, 0), "N,\\ "});
      append(s, {"f_{y0}A_{s0}=", F(fy0 * As0, 10, 0), "N,\\ "});
      if (flange_term) append(s, {R"(\alpha_1f_{c0}(b^,_f-b)h^,_f=)", F(fb, 10, 0), "N,\\ "});
      // (a root below zero is no depth: the lines name the branch x0 < 2a')
      append(s, {"x_0",
                 flexure::depth_end(x0, Ffit(x0, 7, 1) + "mm", ap, ap > 0, true),
                 R"($\\[9pt])"});
      rp.book(s);
    }
    rp.result(" x0=" + depth_equation(tee, web_x0, fc_result) +
              flexure::depth_end(x0, line({Ffit(x0, 7, 1)}) + "mm", ap, ap > 0, false));

    float x = 0, Mu = 0;
    bool held = false;  // x held at 0.85 xi_b h (over-reinforced)
    const float x2a = static_cast<float>(2 * ap);
    // A depth at or below 0 (the compression steel alone balances the
    // tension) is taken about the compression resultant as x0 < 2a' is.
    // x < 2a' (GB50010-2010 6.2.14 in the form of GB50367-2013 9.2.3):
    // moments about the compression bars, the existing bars at h - a, the
    // bonded steel at h - a_a with its factor psi, the compression-face steel
    // a' above them.
    auto about_bars = [&](float psi) {
      x = x2a;
      Mu = static_cast<float>(basis::branches::moment_about_compression_bars(
          {{static_cast<double>(fy0) * As0, static_cast<double>(h - a)},
           {static_cast<double>(psi) * fsp * Asp, static_cast<double>(h - aa)},
           {-static_cast<double>(fsp) * Aspp, 0.0}},
          ap));
      book_moment_about_bars(rp, {fy0, As0, h, a, ap, psi, fsp, Asp, line({I(aa, 3)}), Aspp, Mu});
      rp.result(std::string(" Mu=Fy0×As0×(h0-a\")") +
                "+ψsp×Fsp×Asp×(h-aa-a\")+Fsp×A\"sp×a\"=" + line({Ffit(Mu / 1.0e6f, 7, 2)}) + "kN·m");
    };
    // psi_sp of 9.2.3-3 for a depth (write_lag_factor): the depth of the
    // bonded steel the soffit h, or the angles' centroid h - a_a (named h_a
    // in the book: h_0 is the existing bars' h - a of the existing capacity
    // and of xi).
    const float hpsi = static_cast<float>(angles ? h - aa : h);
    const char* H = angles ? "h_a" : "h";
    const char* const hs_name = angles ? "(h-aa)" : "h";
    // The limit depth 0.85 xi_b h0 (9.2.3-3) is tested before the branch
    // x0 < 2a': a zone beyond it is held there (step 4), never taken about
    // the compression bars with the tension steel at yield, which such a
    // zone does not give.
    const float hxi = static_cast<float>(limit_depth(h, a));
    const float xifb = 0.85f * m.xib;
    if (!(x0 > 0.0f) || (x0 < x2a && !(x0 > xifb * hxi))) {
      rp.book(R"($x_0<2a^,$,\ 取$\psi_{sp}=1$,\ 对受压钢筋合力点起矩，得：\\[5pt])");
      rp.result(" x0<2a\", 取ψsp=1, 对受压钢筋合力点起矩，得：");
      about_bars(1.0f);
    } else {
      // psi_sp of 9.2.3-3 for the first depth, held to 0 ... 1: a factor
      // below 0 would have the bonded steel in compression.
      rp.book(R"(由初次求得的$x_0$求$\psi_{sp}$\\[9pt])");
      if (angles)
        rp.book({R"($h_a=h-a_a=)", I(h, 4), "-", I(aa, 3), "=", I(h - aa, 4), R"(mm$\\[9pt])"});
      rp.book(std::string(R"($\psi_{sp}=\frac{0.8\epsilon_{cu})") + H +
              R"(/x_0-\epsilon_{cu}-\epsilon_{sp,0}}{f_{sp}/E_{sp}}$\\[9pt])");
      float psi = write_lag_factor(rp, "ψsp", hs_name, "x0", hpsi, x0, eps0, fsp, true);
      book_lag_numbers(rp, R"(\indent$=\frac{0.8\times0.0033\times)", hpsi, x0, eps0, fsp, R"($\\[9pt])");
      if (psi > 1.0f) {
        psi = 1.0f;
        rp.book(R"($\psi_{sp}>1$,\ 取$\psi_{sp}=1.0$\\[9pt])");
      } else if (psi < 0.0f) {
        psi = 0.0f;
        rp.book(R"($\psi_{sp}<0$,\ 取$\psi_{sp}=0$\\[9pt])");
      }
      bool below = false;  // the depth lies below 2a'
      if (psi >= 1.0f) {
        x = x0;
        // (the depth taken on under its own name: x is the one the lines
        // below substitute)
        rp.book({R"($\psi_{sp}$与原假设的相同,\ $x$不必重算,\ 取$x=x_0=)", Ffit(x, 7, 1), R"(mm$\\[9pt])"});
        rp.result({" ψsp与原假设的相同, x不必重算, 取x=x0=", Ffit(x, 7, 1), "mm"});
      } else {
        // Recomputed with the same section, factor and arm as the first
        // depth (flange, gamma_Ra and h - a_a included).
        rp.book(R"($\psi_{sp}<1$与原假设的不相同,\ 下面重新计算$x$。\\[9pt])");
        rp.result(" ψsp<1与原假设的不相同, 下面重新计算x");
        bool web_x = true;
        x = depth(psi, web_x);
        const bool bars = branches::below_twice_cover(-1.0f, ap, As0p);
        const std::string no_zone = flexure::no_depth_bound(ap, bars, false);
        const std::string no_zone_book = flexure::no_depth_bound(ap, bars, true);
        rp.result(" x=" + depth_equation(tee, web_x, fc_result) +
                  // (a root below zero is no depth: the line names its branch)
                  flexure::depth_or_branch(x, line({Ffit(x, 7, 1)}) + "mm", no_zone));
        // (the forces in the order of the first depth's formula)
        rp.book({R"($x=\frac{)",
                 depth_terms(line({F(psi * fsp * Asp, 10, 0)}), line({F(fy0 * As0, 10, 0)}),
                             tee && web_x ? line({F(fb, 10, 0)}) : std::string(), line({F(fy0 * As0p, 10, 0)}),
                             line({F(fsp * Aspp, 10, 0)})),
                 "}{", F(a1 * fc0 * static_cast<float>(tee && !web_x ? bf : b), 8, 1), "}",
                 flexure::depth_or_branch(x, Ffit(x, 7, 1) + "mm", no_zone_book), R"($\\[9pt])"});
        // A depth below 2a' with compression bars (a zone of no depth among
        // it): the iteration does not settle it, the force equation with the
        // factor of the depth does (lag_depth): below 2a' the branch x < 2a'
        // below, else its root. No zone without compression bars: the stop.
        if (branches::below_twice_cover(x, ap, As0p)) {
          const LagDepth d = lag_depth(fy0 * As0p + fsp * Aspp - fy0 * As0, fsp * Asp, a1 * fc0, b, bf, hf,
                                       static_cast<float>(hpsi), eps0, fsp, x2a);
          below = d.below;
          if (!below) {
            x = d.x;
            write_lag_depth(rp, d, true);
          }
        } else if (!(x > 0.0f)) {
          rp.book(R"(求得的受压区高度$x\leq0$,\ 受压区钢材过多,\ 不能按此式复核！\\[9pt])");
          rp.result(" 求得的受压区高度x≤0, 受压区钢材过多, 不能按此式复核！");
          return "求得的受压区高度x≤0, 受压区钢材过多, 不能按此式复核！";
        } else {
          rp.book(R"(由求得的$x$求$\psi_{sp}$\\[9pt])");
          rp.book(std::string(R"($\psi_{sp}=\frac{0.8\epsilon_{cu})") + H +
                  R"(/x-\epsilon_{cu}-\epsilon_{sp,0}}{f_{sp}/E_{sp}}$\\[9pt])");
          // (the factor of the second depth x, as it comes out: at 1 and
          // above the iteration would go back and forth)
          const float psi2 = write_lag_factor(rp, "ψsp", hs_name, "x", hpsi, x, eps0, fsp, false);
          book_lag_numbers(rp, R"(\indent$=\frac{0.8\times0.0033\times)", hpsi, x, eps0, fsp, R"($\\[9pt])");
          if (psi2 >= 1.0f) {
            x = 0.5f * (x0 + x);
            rp.book({R"(取$\psi_{sp}=1.0$,\ 代回是无限往复,\ 故取上两次平均值$x=)", Ffit(x, 7, 1),
                     R"(mm$\\[9pt])"});
            rp.result({" 取ψsp=1, 代回是无限往复, 故取上两次平均值x=", Ffit(x, 7, 1), "mm"});
          }
        }
      }

      // x < 2a' with compression bars (a zone of no depth among it): the
      // capacity about the compression bars (GB50010-2010 6.2.14), the
      // bonded steel with the factor of the depth 2a', the least strain it
      // takes in this branch (9.2.3-3, held to 0 ... 1).
      if (below) {
        flexure::write_below_twice_cover(rp, x, ap);
        // (at a' = 0 the factor of a zone of no depth grows without bound:
        // held to 1)
        float psi_b = 1.0f;
        if (ap > 0) {
          // (the depth taken, with its value: the lines below and the
          // summary's x are 2a'; its factor worked out anew, a pass of its
          // own after the iteration's)
          rp.book({R"(取$x=2a^,=)", I(2 * ap, 4), R"(mm$重新计算$\psi_{sp}$\\[9pt])"});
          rp.result({" 取x=2a\"=", I(2 * ap, 4), "mm重新计算ψsp"});
          const float raw = write_lag_factor(rp, "ψsp", hs_name, "2a\"", hpsi, x2a, eps0, fsp, true);
          psi_b = raw > 1.0f ? 1.0f : raw < 0.0f ? 0.0f : raw;
          book_lag_numbers(rp, R"($\psi_{sp}=\frac{0.8\times0.0033\times)", hpsi, x2a, eps0, fsp,
                           raw > 1.0f   ? R"(>1$,\ 取$\psi_{sp}=1.0$\\[9pt])"
                           : raw < 0.0f ? R"(<0$,\ 取$\psi_{sp}=0$\\[9pt])"
                                        : R"($\\[9pt])");
        } else {
          rp.book(R"($x=2a^,=0$,\ 取$\psi_{sp}=1.0$\\[9pt])");
          rp.result(" x=2a\"=0, 取ψsp=1.0");
        }
        rp.result(" 对受压钢筋合力点起矩，得：");
        about_bars(psi_b);
      } else {
        // 4. Relative depth against 0.85 xi_b; an over-reinforced section is
        // held at 0.85 xi_b h0.
        const float xi = x / hxi;
        if (xi <= xifb) {
          rp.result({" ξ=", F(xi, 7, 3), "≤0.85ξb=", F(xifb, 6, 4), ", 满足要求。"});
          rp.book({R"($\xi=\frac{x}{h_0}=\frac{)", Ffit(x, 7, 1), "}{", I(static_cast<int>(hxi), 4), "}=", F(xi, 7, 3),
                   R"( \leq \xi_{fb}=0.85\xi_b=0.85\times)", F(m.xib, 5, 3), "=", F(xifb, 6, 4),
                   R"(,\ $满足要求。\\[9pt])"});
        } else {
          held = true;
          x = xifb * hxi;
          rp.result({" ξ=", basis::Ffit(xi, 6, 4), ">0.85ξb=", F(xifb, 6, 4), ", 是超筋梁，取x=0.85ξbh0=", Ffit(x, 7, 1),
                     "mm"});
          rp.book({R"($\xi=)", basis::Ffit(xi, 5, 3), R"(> \xi_{b,f}=0.85\xi_b=0.85\times)", F(m.xib, 5, 3), "=",
                   F(xifb, 6, 4), R"($\\[9pt])"});
          rp.book({R"(属超筋梁,\ 取$x=0.85\xi_bh_0=)", Ffit(x, 7, 1), R"(mm$\\[9pt])"});
        }

        // 5. Capacity by moments about the tension steel (9.2.3-1); the
        // overhanging flange takes its arm from the same point as the web.
        rp.book(R"(由《混凝土结构加固设计规范》GB50367-2013式(9.2.3-1)\\[9pt])");
        int hd = angles ? h - aa : h;
        // Angles whose centroid lies above the centre of the zone (a_a near
        // h): their lever h - a_a - x/2 would be below zero. Their strain at
        // the zone's failure is then no tension (psi_sp held at 0, 9.2.3-3),
        // they carry no force, and the moments are taken about the existing
        // tension bars at h0 = h - a instead, each lever positive (x <= 0.85
        // xi_b h0): the same sum where the forces balance, and with x held at
        // 0.85 xi_b h0 the compression's moment about the tension bars, as
        // an over-reinforced section takes it.
        const bool about_bars_h0 = angles && 2.0f * static_cast<float>(hd) < x;
        if (about_bars_h0) {
          rp.book({R"($h-a_a-x/2=)", I(h, 4), "-", I(aa, 3), "-", Ffit(x, 7, 1),
                   R"(/2<0$,\ 角钢位于受压区合力点以上,\ 不承担拉力($\psi_{sp}=0$),\ 对原受拉钢筋合力点取矩：\\[9pt])"});
          rp.result({" h-aa-x/2=", I(h, 4), "-", I(aa, 3), "-", Ffit(x, 7, 1),
                     "/2<0, 角钢位于受压区合力点以上, 不承担拉力(ψsp=0), 对原受拉钢筋合力点取矩"});
          hd = h - a;
        }
        const char* const Hd = about_bars_h0 ? "h_0" : H;
        // The existing bars below the angles (a < a_a) add their moment
        // about the angles; above them (the usual case) they take it away.
        const bool bars_below = angles && !about_bars_h0 && a < aa;
        // A held zone shallower than 2a': the compression bars at their
        // plane-section stress (GB50010-2010 6.2.8-1 in 6.2.10), not f'y0.
        const CompressionBars cb = compression_bars(rp, held, x, ap, As0p, in.fcu, m.Es, fy0);
        const float fyc = cb.stress;
        const std::string& fyc_text = cb.text;
        const char* const fyc_book = cb.book;
        const int bw = tee_block_width(x, b, bf, hf);
        const bool flange = tee && bw == b;
        const float sum = fsp * Aspp * static_cast<float>(hd) +
                          fyc * As0p * static_cast<float>(hd - ap) +
                          static_cast<float>(tee_zone_moment(x, a1 * fc0, b, bf, hf, hd)) -
                          (about_bars_h0 ? 0.0f : fy0 * As0 * static_cast<float>(a - aa));
        Mu = sum;
        const std::string web = std::string(tee && !flange ? "b^,_fx(" : "bx(") + Hd + "-x/2)";
        const std::string eq = std::string(R"(\alpha_1f_{c0})") + web +
                               (flange ? std::string(R"(+\alpha_1f_{c0}(b^,_f-b)h^,_f()") + Hd + "-h^,_f/2)" : "") +
                               "+" + fyc_book + "A^,_{s0}(" + Hd + R"(-a^,)+f^,_{sp}A^,_{sp})" + Hd +
                               (about_bars_h0 ? ""
                                : bars_below ? "+f_{y0}A_{s0}(a_a-a)"
                                : angles     ? "-f_{y0}A_{s0}(a-a_a)"
                                             : "-f_{y0}A_{s0}a");
        if (flange) rp.book(R"(\begin{small})");
        rp.book("$M_u=" + eq + R"($\\[9pt])");
        // (x to the places the moment needs: alpha_1 fc0 b (h - x) a unit of it)
        const std::string xt = basis::Fline(x, 7, 1, a1 * fc0 * static_cast<float>(bw) * (static_cast<float>(hd) - x) / 1.0e6f,
                                            Mu / 1.0e6f, 2);
        std::string s = line({R"(\indent$=)", F(a1, 4, 2), R"(\times)", basis::Fstr(fc0, 4, 1),
                              R"(\times)", I(bw, 4), R"(\times)", xt, R"(\times()", I(hd, 4), "-", xt, "/2)"});
        if (flange)
          append(s, {"+", F(a1, 4, 2), R"(\times)", basis::Fstr(fc0, 4, 1), R"(\times)", I(bf - b, 4), R"(\times)",
                     I(hf, 4), R"(\times()", I(hd, 4), "-", I(hf, 4), "/2)"});
        append(s, {"+", fyc_text, R"(\times)", F(As0p, 7, 1), R"(\times()", I(hd, 4), "-", I(ap, 3),
                   ")+"});
        append(s, {F(fsp, 4, 0), R"(\times)", F(Aspp, 7, 1), R"(\times)", I(hd, 4)});
        if (!about_bars_h0)
          append(s, {bars_below ? "+" : "-", F(fy0, 4, 0), R"(\times)", F(As0, 7, 1), R"(\times)",
                     basis::Ifit(bars_below ? aa - a : a - aa, 3)});
        append(s, {"=", F(Mu / 1.0e6f, 12, 2), R"(kN\bullet m$\\[9pt])"});
        rp.book(s);
        if (flange) rp.book(R"(\end{small})");
      }
    }

    // Under seismic design the whole capacity over gamma_Ra, against the
    // existing beam's seismic capacity Mu0r below.
    if (seismic) {
      const float MuE = Mu / gra;
      rp.result({" Mu=", Ffit(Mu / 1.0e6f, 9, 2), "kN·m"});  // (the capacity the seismic one divides)
      basis::write_seismic_moment_capacity(rp, gra, Mu / 1.0e6f, MuE / 1.0e6f);
      Mu = MuE;
    }

    // With x held the bars and the plate no longer yield together: a
    // capacity no more than the existing one says that the plate does not
    // raise it (not that it lowers it).
    if (held && Mu <= Mu0r) return flexure::over_reinforced_after(rp, Mu, Mu0r, Aspp > 0.01f);

    // 6. Extension length of the plate, GB50367-2013 (9.2.5).
    const float lsp = extension_length(rp, in.fcu, fsp, in.tsp);

    // 7. Increase over the existing capacity, at most 40 % without steel on
    // the compression face (GB50367-2013 9.2.1): the capacity is taken as no
    // more than 1.4 Mu0, the cap above which the design refuses.
    const float Muk = Mu / 1.0e6f, Mu0rk = Mu0r / 1.0e6f;
    const float R = (Mu - Mu0r) * 100.0f / Mu0r;
    std::string summary;
    if (Aspp > 0.01f || basis::flexure_increase_within_limit(Mu, Mu0r)) {
      const int w = Aspp > 0.01f ? 12 : 9;
      // (under seismic design the capacity is the seismic one, MuE)
      rp.book({"$x=", Ffit(x, 9, 1), R"(mm$,\ 弯矩提高)", F(R, 9, 1), seismic ? R"($\%, M_{uE}=)" : R"($\%, Mu=)", F(Muk, 12, 2),
               R"(kN\bullet m$\\[9pt])"});
      rp.result({" x=", Ffit(x, 9, 1), "mm,弯矩提高", F(R, 9, 1), seismic ? "%, MuE=" : "%, Mu=", F(Muk, w, 2), "kN·m"});
      summary = line({"x=", Ffit(x, 9, 1), "mm,弯矩提高=", F(R, 9, 1), "%, Mu=", F(Muk, w, 2),
                      "kN·m,Lsp≥", F(lsp, 7, 1), "mm"});
    } else {
      // Under seismic design both capacities are the seismic ones (over
      // gamma_Ra): the cap is 1.4 Mu0E, named so.
      const float M14 = basis::flexure_increase_cap(Mu0rk);
      const std::string m0 = Ffit(Mu0rk, 6, 2), m14 = Ffit(M14, 6, 2);
      rp.book({R"(弯矩提高系数$>40.0\%$,\ 取$)", seismic ? R"(M_{uE}=1.4M_{u0E})" : R"(M_u=1.4M_{u0})", R"(=1.4\times)",
               m0, "=", m14, R"(kN\bullet m$\\[9pt])"});
      rp.result({" 弯矩提高系数>40.0%, 取", seismic ? "MuE=1.4Mu0E" : "Mu=1.4Mu0", "=1.4×", m0, "=", m14, "kN·m"});
      summary = line({"弯矩提高系数>40.0%, 取", seismic ? "MuE=1.4Mu0E" : "Mu=1.4Mu0", "=", m14, "kN·m"});
      Mu = basis::flexure_increase_cap(Mu0r);
    }
    if (seismic) {
      rp.result({" x=", Ffit(x, 6, 1), "mm, MuE=", F(Mu / 1.0e6f, 9, 2), "kN·m"});
      summary = line({"x=", Ffit(x, 6, 1), "mm, Mu=", F(Mu / 1.0e6f, 9, 2), "kN·m,Lsp≥", F(lsp, 7, 1), "mm"});
    }
    return summary;
  };
  finish(rp, run(), 4);
}

}  // namespace qov::steel
