// Type 602: PSCM beam in flexure, a check (GB50367-2013 13.2).
//   Existing capacity Mu0 (GB50010-2010, or GB50023-2009 for A/B-class
//   buildings); the strain lag of second loading (13.2.4):
//     eps_rw0 = alpha_rw M0k / (Es As h0)
//   psi_rw from 13.2.3-2 and 13.2.3-3 combined: A psi^2 + B psi + C = 0 with
//     A = eta_r1 frw^2 Arw / Erw, B = D frw/Erw + e eta_r1 frw Arw,
//     C = e D - 0.8 alpha1 fc b h eps_cu, e = eps_rw0 + eps_cu,
//     D = fy (As - A's) (less the flange overhang when the zone is below it);
//   then x and Mu (13.2.3-1), held to 1.4 Mu0.
// Moments of 10^4 kN m and more (a large girder) and a depth x far below 2a'
// (compression bars of many times the tension bars) are printed in full.
#include "methods/wire_mortar/qovb602.h"

#include <cmath>

#include "basis/bar_names.h"
#include "basis/flexure_increase.h"
#include "basis/output_limits.h"
#include "basis/bmmu0.h"
#include "basis/bmmu0ab.h"
#include "basis/coefficients.h"
#include "basis/concrete_factors.h"
#include "basis/fibre_wire_rope.h"
#include "basis/flexure_branches.h"
#include "basis/flexure_lines.h"
#include "basis/materials.h"
#include "basis/seismic.h"
#include "book/swritex.h"
#include "book/texfigpc.h"
#include "methods/wire_mortar/fasgd.h"
#include "methods/wire_mortar/mortar_lines.h"
#include "platform/line.h"
#include "toolkit/toolkit.h"

namespace qov::wire_mortar {

namespace {

const char* const kQ = "\"";  // a prime in the result file

// The compression bars' stress in (13.2.3-1): f'y, or in a zone held at
// 0.85 xi_b h0 shallower than 2a' their plane-section stress (GB50010-2010
// 6.2.8-1 in 6.2.10) with its line; the value as the formula's numbers print
// it and its symbol in the result file and the book.
struct BarStress {
  float f;
  std::string text;
  const char* result;
  const char* book;
};
BarStress compression_bar_stress(Report& rp, const MeshSection& s, float x, bool held) {
  if (!held || !basis::branches::below_twice_cover(x, s.ap, s.Asp)) return {s.fy, qov::Fw(s.fy, 4, 0), "F\"y", "f^,_y"};
  const float sp = static_cast<float>(
      basis::branches::held_zone_compression_stress(x, s.ap, s.beta1, s.ecu, s.Es, s.fy, s.fy));
  basis::flexure::write_held_bar_stress(rp, {"x=0.85ξb×h0", R"(x=0.85\xi_bh_0)", "x", "x"}, x, s.ap, s.beta1, s.ecu,
                                        s.Es, sp);
  const bool below_yield = sp != s.fy;
  return {sp, basis::flexure::held_stress_text(sp), below_yield ? "σ\"s" : "F\"y",
          below_yield ? R"(\sigma^,_s)" : "f^,_y"};
}

}  // namespace

float wire_rope_modulus(float frw) { return frw <= 1140.0f ? 110000.0f : 120000.0f; }

float BMMU(Report& rp, const MeshSection& s, std::string& summary, bool& held) {
  const int h0 = s.h - s.a;
  const bool seismic = s.KDZ == 1;
  // Seismic: the section's capacity, worked out as without earthquake
  // action, divided once by gamma_Ra (GB50011-2010 5.4.2); the depth x is
  // the section's own, no factor in its forces.
  const float g = seismic ? s.gra : 1.0f;
  // 1. Depth of the compression zone.
  float x = (s.fy * (s.As - s.Asp) + s.eta * s.psi * s.frw * s.Arw) / (s.alpha1 * s.fc * s.b);
  const std::string gra_tex = seismic ? line({"/", F(s.gra, 6, 4)}) : std::string();
  // A root below zero is no depth: its lines name the branch x < 2a' it
  // leads to (with compression bars).
  auto below_or = [&](const std::string& bound) {
    const bool none = x < 0.0f && basis::branches::below_twice_cover(x, s.ap, s.Asp);
    return none ? bound : "=" + basis::Ffit(x, 7, 1) + "mm";
  };
  rp.result({" x=[", F(s.fy, 4, 0), "×(", F(s.As, 7, 1), "-", F(s.Asp, 7, 1), ")+",
             F(s.eta, 4, 2), "×", F(s.psi, 5, 3), "×", F(s.frw, 5, 0), "×", F(s.Arw, 8, 2), "]/(",
             F(s.alpha1, 4, 2), "×", basis::Fstr(s.fc, 4, 1), "×", I(s.b, 4), ")", below_or(basis::flexure::twice_cover_bound(s.ap))});
  rp.book({R"($x=\frac{)", F(s.fy, 4, 0), R"(\times()", F(s.As, 7, 1), "-", F(s.Asp, 7, 1), ")+",
           F(s.eta, 4, 2), R"(\times)", F(s.psi, 5, 3), R"(\times)", F(s.frw, 5, 0),
           R"(\times)", F(s.Arw, 8, 2), "}{", F(s.alpha1, 4, 2), R"(\times)", basis::Fstr(s.fc, 4, 1),
           R"(\times)", I(s.b, 4), "}", below_or(basis::flexure::twice_cover_bound_book(s.ap)), R"($\\[9pt])"});
  // 2. Depth limit 0.85 xi_b h0.
  const float xlim = 0.85f * s.xib * h0;
  held = x > xlim;
  // (xi_b to the places the limit needs: 0.85 h0 a unit of it)
  const std::string xib_text = basis::Fline(s.xib, 5, 3, 0.85f * static_cast<float>(h0), xlim, 1);
  if (x <= xlim) {
    rp.result({" x≤0.85ξb×h0=0.85×", xib_text, "×", I(h0, 4), "=", F(xlim, 6, 1), "mm"});
    rp.book({R"($x\leq 0.85\xi_bh_0=0.85\times)", xib_text, R"(\times)", I(h0, 4), "mm=",
             F(xlim, 6, 1), R"(mm$\\[9pt])"});
  } else {
    rp.result({" x>0.85ξb×h0,取x=0.85ξb×h0=0.85×", xib_text, "×", I(h0, 4), "=",
               F(xlim, 6, 1), "mm"});
    rp.book({R"($x>0.85\xi_bh_0,\ $取$x=0.85\xi_bh_0=0.85\times)", xib_text, R"(\times)",
             I(h0, 4), "mm=", F(xlim, 6, 1), R"(mm$\\[9pt])"});
    x = xlim;
  }
  float Mu = 0;
  // A held zone is never the branch x < 2a': the tension steel is below
  // yield there. Shallower than 2a', its compression bars take their
  // plane-section stress in (13.2.3-1) (GB50010-2010 6.2.8-1 in 6.2.10).
  const BarStress bars = compression_bar_stress(rp, s, x, held);
  if (!held && basis::branches::below_twice_cover(x, s.ap, s.Asp)) {
    // 3. x < 2a' (GB50010-2010 6.2.14 in the form of GB50367-2013 13.2.3):
    // moments about the compression bars, the bars at h0 and the mesh at h.
    basis::flexure::write_below_twice_cover(rp, x, s.ap);
    Mu = static_cast<float>(basis::branches::moment_about_compression_bars(
             {{static_cast<double>(s.fy) * s.As, static_cast<double>(h0)},
              {static_cast<double>(s.eta) * s.psi * s.frw * s.Arw, static_cast<double>(s.h)}},
             s.ap)) /
         g;
    if (seismic) {
      rp.result({" MuE=[Fy×As×(h0-a", kQ, ")+ηr1×ψrw×Frw×Arw×(h-a", kQ, ")]/γRa"});
      rp.book(R"($M_{uE}=[f_yA_s(h_0-a^,)+\eta_{r1}\psi_{rw}f_{rw}A_{rw}(h-a^,)]/\gamma_{Ra}$\\[9pt])");
    } else {
      rp.result({" Mu=Fy×As×(h0-a", kQ, ")+ηr1×ψrw×Frw×Arw×(h-a", kQ, ")"});
      rp.book(R"($M_u=f_yA_s(h_0-a^,)+\eta_{r1}\psi_{rw}f_{rw}A_{rw}(h-a^,)$\\[9pt])");
    }
    rp.book({seismic ? "$=[" : "$=", F(s.fy, 4, 0), R"(\times)", F(s.As, 8, 1), R"(\times()", I(h0, seismic ? 5 : 4),
             "-", I(s.ap, 4), ")+", F(s.eta, 4, 2), R"(\times)", F(s.psi, 7, 3),
             R"(\times)", F(s.frw, 7, 0), R"(\times)", F(s.Arw, 7, 2), R"(\times()", I(s.h, 4), "-",
             I(s.ap, 3), seismic ? ")]" : ")", gra_tex, "=", basis::Ffit(Mu / 1e6, 7, 2),
             R"(kN\bullet m$\\[9pt])"});
  } else {
    // 4. Moments about the soffit, where the mesh lies (13.2.3-1).
    rp.book(R"(由GB50367-2013式(13.2.3-1)\\[9pt])");
    rp.result(" 由GB50367-2013式(13.2.3-1)");
    Mu = (s.alpha1 * s.fc * s.b * x * (s.h - x / 2) + bars.f * s.Asp * (s.h - s.ap) -
          s.fy * s.As * (s.h - h0)) / g;
    const std::string terms =
        line({F(s.alpha1, 4, 2), R"(\times)", basis::Fstr(s.fc, 4, 1), R"(\times)", I(s.b, 4), R"(\times)",
              basis::Ffit(x, 7, 1), R"(\times()", I(s.h, 4), "-", basis::Ffit(x, 7, 1), "/2)+", bars.text,
              R"(\times)", F(s.Asp, 7, 1), R"(\times()", I(s.h, 4), "-", I(s.ap, 3), ")"});
    const std::string last = line({"$-", F(s.fy, 4, 0), R"(\times)", F(s.As, 7, 1), R"(\times()",
                                   I(s.h, 4), "-", F(static_cast<float>(h0), 7, 1), ")"});
    if (seismic) {
      rp.result({" MuE=[α1Fcbx(h-x/2)+", bars.result, "A", kQ, "s(h-a", kQ, ")-FyAs(h-h0)]/γRa"});
      rp.book({R"($M_{uE}=[\alpha_1f_c b x(h-x/2)+)", bars.book, R"(A^,_s(h-a^,)-f_yA_s(h-h_0)]/\gamma_{Ra}$\\[9pt])"});
      rp.book("$=[" + terms + R"($\\[9pt])");
      rp.book({last, "]/", F(s.gra, 6, 4), "=", basis::Ffit(Mu / 1e6, 7, 2), R"(kN\bullet m$\\[9pt])"});
    } else {
      rp.result({" Mu=α1Fcbx(h-x/2)+", bars.result, "A", kQ, "s(h-a", kQ, ")-FyAs(h-h0)"});
      rp.book({R"($M_u=\alpha_1f_c b x(h-x/2)+)", bars.book, R"(A^,_s(h-a^,)-f_yA_s(h-h_0)$\\[9pt])"});
      rp.book("$=" + terms + R"($\\[9pt])");
      rp.book({last, "=", basis::Ffit(Mu / 1e6, 7, 2), R"(kN\bullet m$\\[9pt])"});
    }
  }
  rp.result({" =", basis::Ffit(Mu / 1e6, 7, 2), "kN·m"});
  // Compression bars of more force than the tension bars and the mesh leave
  // no depth of concrete (the equilibrium gives one below zero): the summary
  // names the bound Mu was taken at.
  const std::string depth = x < 0 ? line({"x<2a", kQ, "=", I(2 * s.ap, 4)}) : "x=" + basis::Ffit(x, 6, 1);
  summary = line({depth, "mm, Mu=", basis::Ffit(Mu / 1e6, 8, 2), "kN·m"});
  return Mu;
}

void QOVB602(Report& rp, const int& CODE, const std::string& NAME, const MortarBeamInput& in) {
  const int b = in.IB, h = in.IH, bf = in.IBF, hf = in.IHF, a = in.IA, ap = in.IAB;
  const int h0 = h - a;
  const float As = in.AS, Asp = in.ASB, M0k = in.XMK;
  const bool flanged = bf > 0 && hf > 0;
  // Height of the sides covered by the side strands (no more than h).
  const long long hr_full = static_cast<long long>(in.KS) * in.MH;
  const int hr1 = hr_full > h ? h : static_cast<int>(hr_full);

  // 1. Book head and the section figure.
  int year = 0, month = 0, day = 0;
  WinDate(year, month, day);
  book::TEXHEAD2(rp, year, month, day, CODE, book::Standards::Strengthening, NAME,
                 "钢丝绳网片-聚合物砂浆加固(PSCM)梁正截面受弯承载力复核");
  int scratch = 0;
  book::TEXFIGPC(rp, 801, b, h, bf, hf, 0, scratch, hr1, Asp, 0.0f);
  rp.result(" PSCM梁正截面加固复核");

  // 2. Input.
  rp.book(R"(四、输入信息\\)");
  rp.book(R"(1、原构件信息\\)");
  rp.book(R"(\begin{tabbing})");
  rp.book({R"(\hspace{4em}\=\ 截面宽度：\ $b=)", I(b, 4), R"(mm$\\)"});
  rp.book({R"(\>截面高度：\ $h=)", I(h, 4), R"(mm$\\)"});
  rp.book({R"(\>截面受压翼缘宽度：\ $b^,_f=)", I(bf, 4), R"(mm$\\)"});
  rp.book({R"(\>截面受压翼缘高度：\ $h^,_f=)", I(hf, 4), R"(mm$\\)"});
  rp.book({R"(\>受拉钢筋合力点至截面近边距离：\ $a=)", I(a, 3), R"(mm$\\)"});
  if (Asp > 0.01f) rp.book({R"(\>受压钢筋合力点至截面近边距离：\ $a^,=)", I(ap, 3), R"(mm$\\)"});
  rp.book({R"(\>混凝土强度等级：\ C)", I(in.ICS, 2), R"(\\)"});
  rp.book(grade_line(R"(\>钢筋强度等级：  \ )", in.IS0));
  if (in.KDP == 1 || in.KDP == 2)
    rp.book({R"(\>受拉钢筋截面积：\ $A_s=)", F(As, 7, 1), R"(mm^2$,\ )",
             in.KDP == 1 ? "单排配置" : "双排配置", R"(\\)"});
  rp.book({R"(\>受压钢筋截面积：\ $A^,_s=)", F(Asp, 7, 1), R"(mm^2$\\)"});
  rp.book(R"(\end{tabbing})");
  float frw = 0;
  basis::GETFFS60(in.ISS, frw);
  rp.book(R"(2、加固信息\\)");
  rp.book(R"(\begin{tabbing})");
  rp.book({R"(\hspace{4em}\=\ 钢丝绳抗拉强度设计值：$f_{rw}=)", F(frw, 5, 0), R"(N/mm^2$\\)"});
  rp.book({R"(\>钢筋网片的钢筋直径：  \ $d=)", F(in.DG, 5, 1), R"(mm$\\)"});
  rp.book({R"(\>梁底钢筋网片的钢筋根数： \ $J=)", I(in.JS, 3), R"($\\)"});
  rp.book({R"(\>钢筋网片的钢筋间距（梁侧）：  \ )", I(in.MH, 3), R"(mm\\)"});
  rp.book({R"(\>梁一侧面钢绞线根数：\ $K=)", I(in.KS, 3), R"($\\)"});
  rp.book(R"(\end{tabbing})");
  rp.book(R"(3、荷载和地震设防信息\\)");
  rp.book(R"(\begin{tabbing})");
  float gra = 1.0f;
  basis::DEFMGRA(rp, in.KDZ, in.LABC, 1, gra);
  rp.book({R"(\hspace{4em}\=\ 加固前原作用弯矩标准值$M_{0k}=)", basis::Ffit(M0k, 7, 2),
           R"(kN\bullet m$\\[9pt])"});
  rp.book(M0k >= 0.01f ? R"(\>考虑二次受力影响。\\)" : R"(\>不计二次受力影响。\\)");
  rp.book(R"(\end{tabbing})");
  rp.result({" b=", I(b, 4), "mm, h=", I(h, 5), "mm, a=", I(a, 3), "mm, a", kQ, "=", I(ap, 3),
             "mm, As=", F(As, 12, 1), "mm^2, A", kQ, "s=", F(Asp, 12, 1), "mm^2"});
  if (h0 <= 0) {
    stop(rp, "错误！a=" + std::to_string(a) + "mm不小于h=" + std::to_string(h) + "mm，无法计算！");
    return;
  }

  // 3. Design values. A- and B-class buildings in seismic appraisal: the
  // existing concrete at the older code's flexural strength fcm
  // (GB50023-2009 appendix E) in every in-plane line, the existing beam's
  // (BMMU0AB) and the strengthened section's (GB50367-2013 13.2.3) alike.
  const bool older = basis::older_code_concrete(in.KDZ, in.LABC);
  const float fc = older ? basis::GETFCMA(rp, static_cast<float>(in.ICS)) : basis::GETFC(rp, static_cast<float>(in.ICS));
  const float fy = basis::GETFY(in.IS0);
  const float Es = basis::GETES(in.IS0);
  const float a1 = basis::alpha_1(in.ICS);
  const float Erw = wire_rope_modulus(frw);
  const float xib = basis::CKMAX(static_cast<float>(in.ICS), in.IS0);
  rp.book(R"(五、计算系数\\)");
  rp.book({R"(\hspace{2em}1、原钢筋抗拉、抗压强度$f_y=)", F(fy, 4, 0), R"(N/mm^2$,\ $f^,_y=)", F(fy, 4, 0),
           R"(N/mm^2$\\)"});
  rp.book({R"(\hspace{3.5em}钢丝绳网片的抗拉强度设计值$f_{rw}=)", F(frw, 5, 0), R"(N/mm^2$\\)"});
  rp.book({R"(\hspace{3.5em}钢筋弹性模量$E_s=)", F(Es, 9, 0), R"(N/mm^2$\\)"});
  rp.book({R"(\hspace{3.5em}钢丝绳弹性模量$E_{rw}=)", F(Erw, 9, 0), R"(N/mm^2$\\)"});
  rp.book({older ? R"(\hspace{2em}2、原混凝土抗压强度$f_{c}=f_{cm}=)" : R"(\hspace{2em}2、原混凝土抗压强度$f_{c}=)",
           basis::Fstr(fc, 4, 1), R"(N/mm^2$\\)"});
  state_existing_beam(rp, fy, fc, a1, xib, h0, ap);
  rp.book(R"(六、计算\\)");
  rp.book(R"(1、确定原梁承载力\\[9pt])");

  // 4. The existing beam. F: the compression zone of a flanged section
  // reaches below the flange.
  int F_flag = 0, over = 0, gb50608 = 0;
  float x0 = 0, Mu0 = 0;
  if (older) {
    basis::NamedReport existing(rp, basis::BarNames::plain, &kExistingDepth);
    basis::BMMU0AB(existing, in.LABC, a, ap, b, h, bf, hf, in.ICS, in.IS0, over, As, Asp, x0, Mu0);
    F_flag = flanged && x0 > hf ? 1 : 0;
    rp.result({" 原梁抗震受弯承载力 Mu0E=Mu0/γRa=", basis::Ffit(Mu0 / 1e6, 8, 2), "kN·m"});
  } else {
    basis::NamedReport existing(rp, basis::BarNames::plain, &kExistingDepth);
    basis::BMMU0(existing, false, a, ap, b, h, bf, 0, static_cast<float>(hf), in.ICS, in.IS0, F_flag,
                 over, gb50608, As, Asp, fc, x0, Mu0);
    if (in.KDZ == 1) {
      const float Mu0E = Mu0 / 0.75f;
      rp.book({R"(原梁抗震受弯承载力$M_{u0E}=M_{u0}/\gamma_{Ra}=)", basis::Ffit(Mu0 / 1e6, 8, 2), "/0.75=",
               basis::Ffit(Mu0E / 1e6, 8, 2), R"(kN\bullet m$\\[9pt])"});
      rp.result(" γRa=0.75");
      rp.result({" 原梁抗震受弯承载力 Mu0E=Mu0/γRa=", basis::Ffit(Mu0 / 1e6, 8, 2), "/0.75=",
                 basis::Ffit(Mu0E / 1e6, 8, 2), "kN·m"});
      Mu0 = Mu0E;
    }
  }
  if (over >= 1) {
    rp.book(R"(原梁已经是超筋梁，仅梁底加强不能提高梁的受弯承载力\\[9pt])");
    rp.result(" 原梁已经是超筋梁，仅梁底加强不能提高梁的受弯承载力");
    finish(rp, "原梁已经是超筋梁，仅梁底加强不能提高梁的受弯承载力");
    return;
  }
  // a' beyond h0 gives the existing beam no positive capacity to compare
  // the strengthened one with.
  if (!(Mu0 > 0)) {
    stop(rp, "原梁受弯承载力Mu0不大于0，无法复核！");
    return;
  }

  // 5. The side strands (GB50367-2013 table 13.2.3).
  rp.book(R"(2、确定加固后梁的受压区高度\\[4pt])");
  float eta = 1.0f;
  if (hr1 == 0) {
    rp.book(R"($h_{r1}=0mm,\ \eta_{r1}=1.0$\\[5pt])");
  } else {
    eta = basis::CALETAR1(rp, b, h, hr1);
  }

  // 6. Strain lag of second loading (13.2.4).
  float eps0 = 0;
  if (M0k >= 0.01f) {
    const float rho = As / (0.5f * b * h);
    rp.book({R"($\rho_{te}=\frac{A_s}{0.5bh}=\frac{)", F(As, 7, 1), R"(}{0.5\times)", I(b, 4),
             R"(\times)", I(h, 4), "}=", F(rho, 7, 5), R"($\\[9pt])"});
    const float arw = basis::CALALFF(in.KDP, rho);
    rp.book({R"(查GB50367-2013表13.2.4,\ 得$\alpha_{rw}=)", F(arw, 5, 3),
             R"($,\ 再由GB50367-2013式(13.2.4)\\[9pt])"});
    eps0 = arw * M0k * 1e6f / (Es * As * h0);
    // A strain of 10 and more (bars of almost no area) is beyond the method.
    if (!basis::prints(eps0, 7, 5)) return stop(rp, basis::beyond_output("初始应变εf0", eps0));
    rp.book(R"($\epsilon_{rw,0}=\frac{\alpha_{rw}M_{0k}}{E_sA_sh_0}=$)");
    rp.book({R"($\frac{)", F(arw, 5, 3), R"(\times)", basis::Ffit(M0k, 7, 2), R"(\times10^6}{)",
             F(Es, 7, 0), R"(\times)", F(As, 7, 1), R"(\times)", I(h0, 4), "}=", F(eps0, 7, 5),
             R"($\\[9pt])"});
    rp.result({" 考虑二次受力，εrw0=αrw×M0k/(Es×As×H0)=", F(eps0, 10, 8)});
  } else {
    rp.result(" 不考虑二次受力，εrw0=0");
  }

  // 7. The strands.
  const float A1 = FASGD(rp, in.DG);
  if (A1 <= 0) {
    stop(rp, line({"钢绞线直径d=", F(in.DG, 5, 1), "mm不在钢绞线截面积表中，无法计算！"}));
    return;
  }
  const float Asm = in.JS * A1, Asm1 = 2.0f * in.KS * A1, Arw = Asm;
  rp.result({" 梁底钢绞线总截面积Asm=", I(in.JS, 3), "×", F(A1, 5, 2), "=", F(Asm, 8, 2), "mm^2"});
  rp.book({"梁底钢绞线总截面积$A_{sm}=", I(in.JS, 3), R"(\times)", F(A1, 5, 2), "=", F(Asm, 8, 2),
           R"(mm^2$\\[9pt])"});
  rp.result({" 梁侧钢绞线总截面积Asm1=2×", I(in.KS, 2), "×", F(A1, 5, 2), "=", F(Asm1, 7, 2),
             "mm^2"});
  rp.book({R"(梁侧钢绞线总截面积$A_{sm1}=2\times)", I(in.KS, 2), R"(\times)", F(A1, 5, 2), "=",
           F(Asm1, 7, 2), R"(mm^2$\\[9pt])"});
  rp.book({"梁底钢绞线总截面积$A_{rw}=A_{sm}=", F(Arw, 8, 2), R"(mm^2$\\[9pt])"});
  if (Arw <= 0) {
    stop(rp, "梁底钢绞线根数为0，钢丝绳网片不起作用，无法复核！");
    return;
  }

  // 8. psi_rw from the quadratic of 13.2.3-2 and 13.2.3-3.
  rp.book(R"(联立GB50367-2013式(13.2.3-2)和式(13.2.3-3)得$\psi_{rw}$二次方程系数：\\[9pt])");
  const float A = eta * frw * frw * Arw / Erw;
  rp.book({R"($A=\eta_{r1}f^2_{rw}A_{rw}/E_{rw}=)", F(eta, 4, 2), R"(\times)", F(frw, 5, 0),
           R"(^2\times)", F(Arw, 7, 2), "/", F(Erw, 9, 0), "=", F(A, 12, 2), R"($\\[9pt])"});
  const float e = eps0 + 0.0033f;
  float D = fy * (As - Asp), C = 0;
  if (F_flag == 1 && flanged) {
    D -= a1 * fc * hf * (bf - b);
    C = e * D - 0.8f * a1 * fc * b * h * 0.0033f;
  } else {
    const int bw = flanged ? bf : b;
    C = e * D - 0.8f * a1 * fc * bw * h * 0.0033f;
  }
  float B = D * frw / Erw + e * eta * frw * Arw;
  // The coefficients and the normalised ones with the digits the root
  // psi_rw (printed to 0.001) is found with.
  const std::string abc = line({" A=", F(A, 12, 2), "; B=", basis::Ffit(B, 12, 2), "; C=", basis::Ffit(C, 15, 2)});
  rp.result(abc);
  rp.book(abc + R"(\\[9pt])");
  rp.book(R"(化为标准二次方程$x^2+B'x+C'=0$\\[9pt])");
  B /= A;
  C /= A;
  const float delta = B * B - 4 * C;
  if (!(delta > 0)) {
    rp.book(R"(标准二次方程根号下小于0,\ 可能截面尺寸过小！\\[9pt])");
    rp.result(" 标准二次方程根号下小于0, 可能截面尺寸过小！");
    finish(rp, "标准二次方程根号下小于0, 可能截面尺寸过小！");
    return;
  }
  const float sq = std::sqrt(delta);
  rp.book({R"($A'=1,\ B'=)", basis::Ffit(B, 12, 4), R"(,\ C'=)", basis::Ffit(C, 15, 4), R"(,\ \sqrt{B'^2-4C'}=)",
           basis::Ffit(sq, 15, 4), R"($\\[9pt])"});
  rp.result({" 再次解方程A=1; B=", basis::Ffit(B, 12, 4), "; C=", basis::Ffit(C, 15, 4), "; Sq=",
             basis::Ffit(sq, 15, 4)});
  float psi = (sq - B) / 2;
  rp.book({R"($\psi_{rw}=\frac{-B'+\sqrt{B'^2-4C'}}{2}=\frac{-()", basis::Ffit(B, 9, 4), R"()+\sqrt{()",
           basis::Ffit(B, 9, 4), R"()^2-4\times()", basis::Ffit(C, 12, 4), ")}}{2}=", basis::Ffit(psi, 7, 3),
           R"($\\[9pt])"});
  // Before it is held to 1: in full.
  rp.result({" ψrw=", basis::Ffit(psi, 5, 3), ",取不大于1"});
  // Both roots negative (C > 0): the initial strain of the bars is so large
  // that the concrete crushes before the mesh takes any tension; a negative
  // psi_rw would put the mesh in compression and lower the capacity.
  if (psi < 0) {
    const std::string why = "ψrw<0, 加固前初始应变过大，钢丝绳网片不能发挥作用！";
    rp.book(R"($\psi_{rw}<0$,\ 加固前初始应变过大，钢丝绳网片不能发挥作用！\\[9pt])");
    rp.result(" " + why);
    finish(rp, why);
    return;
  }
  if (psi > 1) {
    rp.book(R"($\psi_{rw}>1,\ $取$\psi_{rw}=1$\\[9pt])");
    psi = 1;
  }

  // 9. Compression zone and capacity.
  std::string summary;
  float Mu = 0;
  MeshSection s{.a = a, .ap = ap, .b = b, .h = h, .KDZ = in.KDZ, .alpha1 = a1, .fc = fc, .fy = fy,
                .frw = frw, .xib = xib, .As = As, .Asp = Asp, .Arw = Arw, .eta = eta,
                .gra = gra, .psi = psi, .beta1 = basis::stress_block(static_cast<float>(in.ICS)).beta1,
                .ecu = basis::eps_cu(static_cast<float>(in.ICS)), .Es = basis::GETES(in.IS0)};
  const float mesh = eta * psi * frw * Arw;
  bool held = false;  // x held at 0.85 xi_b h0 (over-reinforced)
  if (!flanged) {
    rp.result({" x={Fy(As-A", kQ, "s)+ηr1×ψrw×Frw×Arw}/{α1×Fc×b}"});
    rp.book(R"($x=\frac{f_y(A_s-A^,_s)+\eta_{r1}\psi_{rw}f_{rw}A_{rw}}{\alpha_1f_cb}$\\[9pt])");
    Mu = BMMU(rp, s, summary, held);
  } else if (F_flag == 1) {
    // The zone reaches below the flange (GB50010-2010 6.2.11-2 with the mesh).
    rp.book(R"($x=\frac{f_y(A_s-A^,_s)-\alpha_1f_ch^,_f(b^,_f-b)+)"
            R"(\eta_{r1}\psi_{rw}f_{rw}A_{rw}}{\alpha_1f_cb}$\\[9pt])");
    float x = (fy * (As - Asp) - a1 * fc * hf * (bf - b) + mesh) / (a1 * fc * b);
    // The depth limit 0.85 xi_b h0 of GB50367-2013 13.2.3 (10.2.3-4), as the
    // rectangle: beyond it the zone is held there and the moments are taken
    // about the soffit, the mesh's force what balances.
    const float xlim = 0.85f * xib * static_cast<float>(h0);
    const basis::branches::Depth depth = basis::branches::held_to_limit(x, xlim);
    if (depth.held) {
      rp.book({"$x=", basis::Ffit(x, 7, 1), R"(mm$\\[9pt])"});
      basis::flexure::write_depth_held(rp, x, xlim, "0.85ξb×h0", R"(0.85\xi_bh_0)", "GB50367-2013第13.2.3条");
      x = depth.x;
      held = true;
    }
    // A held zone shallower than 2a': the compression bars at their
    // plane-section stress (GB50010-2010 6.2.8-1 in 6.2.10), as the rectangle.
    const BarStress bars = compression_bar_stress(rp, s, x, held);
    Mu = a1 * fc * b * x * (h - x / 2) + a1 * fc * (bf - b) * hf * (h - hf / 2.0f) +
         bars.f * Asp * (h - ap) - fy * As * (h - h0);
    rp.result({" Mu=α1×Fc×b×x(h-x/2)+α1×Fc×h", kQ, "f(b", kQ, "f-b)(h-h", kQ, "f/2)+", bars.result,
               "×A", kQ, "s(h-a", kQ, ")-Fy×As(h-h0)"});
    rp.book({R"($M_u=\alpha_1f_c b x(h-x/2)+\alpha_1f_c(b^,_f-b)h^,_f(h-h^,_f/2)+)", bars.book,
             R"(A^,_s(h-a^,)-f_yA_s(h-h_0)$\\[9pt])"});
    rp.book({"$=", F(a1, 4, 2), R"(\times)", basis::Fstr(fc, 4, 1), R"(\times)", I(b, 4), R"(\times)",
             basis::Ffit(x, 7, 1), R"(\times()", I(h, 4), "-", basis::Ffit(x, 7, 1), R"(/2)$\\[9pt])"});
    rp.book({"$+", F(a1, 4, 2), R"(\times)", basis::Fstr(fc, 4, 1), R"(\times()", I(bf, 4), "-", I(b, 4),
             R"()\times)", I(hf, 4), R"(\times()", I(h, 4), "-", I(hf, 4), R"(/2)$\\[9pt])"});
    rp.book({"$+", bars.text, R"(\times)", F(Asp, 7, 1), R"(\times()", I(h, 4), "-", I(ap, 3),
             ")-", F(fy, 4, 0), R"(\times)", F(As, 7, 1), R"(\times()", I(h, 4), "-",
             F(static_cast<float>(h0), 7, 1), ")=", basis::Ffit(Mu / 1e6, 7, 2), R"(kN\bullet m$\\[9pt])"});
    rp.result({" =", basis::Ffit(Mu / 1e6, 7, 2), "kN·m"});
    if (in.KDZ == 1) {
      // Seismic: the section's capacity divided once by gamma_Ra
      // (GB50011-2010 5.4.2), as in the other branches.
      const float MuE = Mu / gra;
      rp.book({R"($M_{uE}=M_u/\gamma_{Ra}=)", basis::Ffit(Mu / 1e6, 7, 2), "/", F(gra, 6, 4), "=",
               basis::Ffit(MuE / 1e6, 7, 2), R"(kN\bullet m$\\[9pt])"});
      rp.result({" MuE=Mu/γRa=", basis::Ffit(Mu / 1e6, 7, 2), "/", F(gra, 6, 4), "=", basis::Ffit(MuE / 1e6, 7, 2),
                 "kN·m"});
      Mu = MuE;
    }
    if (depth.held) {
      rp.result({" x=0.85ξb×h0=", basis::Ffit(x, 6, 1), "mm, Mu=", F(Mu / 1e6, 12, 2), "kN·m"});
      summary = line({"x=0.85ξb×h0=", basis::Ffit(x, 6, 1), "mm, Mu=", F(Mu / 1e6, 12, 2), "kN·m"});
    } else {
      rp.result({" x=", basis::Ffit(x, 6, 1), "mm, Mu=", F(Mu / 1e6, 12, 2), "kN·m"});
      summary = line({"x=", basis::Ffit(x, 6, 1), "mm, Mu=", F(Mu / 1e6, 12, 2), "kN·m"});
    }
  } else {
    rp.book(R"(判断是第一还是第二类T形梁\\[9pt])");
    const float L = a1 * fc * bf * hf + fy * Asp, R = fy * As + mesh;
    if (R <= L) {
      rp.book(R"($\alpha_1f_cb^,_fh^,_f+f_yA^,_s\geq f_yA_s+\eta_{r1}\psi_{rw}f_{rw}A_{rw}$)"
              R"(,\ 属于是第一类T形梁\\[9pt])");
      rp.result({" α1×Fc×b", kQ, "f×h", kQ, "f+Fy×A", kQ, "s≥Fy×As+ηr1×ψrw×Frw×Arw",
                 ", 属于是第一类T形梁"});
      s.b = bf;
      Mu = BMMU(rp, s, summary, held);
    } else {
      rp.result({" α1×Fc×b", kQ, "f×h", kQ, "f+Fy×A", kQ, "s<Fy×As+ηr1×ψrw×Frw×Arw"});
      rp.book(R"($\alpha_1f_cb^,_fh^,_f+f_yA^,_s< f_yA_s+\eta_{r1}\psi_{rw}f_{rw}A_{rw}$)"
              R"(,\ 属于是第二类T形梁\\[9pt])");
      rp.book(R"($x=\frac{f_y(A_s-A^,_s)+\eta_{r1}\psi_{rw}f_{rw}A_{rw}-\alpha_1f_c(b^,_f-b)h^,_f})"
              R"({\alpha_1f_cb}$\\[9pt])");
      const float x = (fy * (As - Asp) + mesh - a1 * fc * (bf - b) * hf) / (a1 * fc * b);
      rp.result({" x=[", F(fy, 4, 0), "×(", F(As, 7, 1), "-", F(Asp, 7, 1), ")+", F(eta, 4, 2),
                 "×", F(psi, 5, 3), "×", F(frw, 5, 0), "×", F(Arw, 7, 1), "-", F(a1, 4, 2), "×",
                 basis::Fstr(fc, 4, 1), "×(", I(bf, 4), "-", I(b, 4), ")×", I(hf, 3), "]/(", F(a1, 4, 2),
                 "×", basis::Fstr(fc, 4, 1), "×", I(b, 4), ")"});
      rp.result({" =", basis::Ffit(x, 7, 1), "mm"});
      rp.book({R"($=\frac{)", F(fy, 4, 0), R"(\times()", F(As, 7, 1), "-", F(Asp, 7, 1), ")+",
               F(eta, 4, 2), R"(\times)", F(psi, 5, 3), R"(\times)", F(frw, 5, 0), R"(\times)",
               F(Arw, 7, 2), "-", F(a1, 4, 2), R"(\times)", basis::Fstr(fc, 4, 1), R"(\times()", I(bf, 4),
               "-", I(b, 4), R"()\times)", I(hf, 4), "}{", F(a1, 4, 2), R"(\times)", basis::Fstr(fc, 4, 1),
               R"(\times)", I(b, 4), R"(}$\\[9pt])"});
      rp.book({"$=", basis::Ffit(x, 7, 1), R"(mm$\\[9pt])"});
      const float xb = xib * h;
      if (x > xb) {
        // A second-type T section whose zone is deeper than xi_b h has no
        // capacity formula here: the depth is limited and the check stops.
        rp.book({R"($x>\xi^,_bh,\ $取$x=\xi^,_bh)", "=", F(xib, 5, 3), R"(\times)", I(h, 4), "mm=",
                 F(xb, 6, 1), R"(mm$\\[9pt])"});
        rp.book(R"(待开发，请与作者联系\\[9pt])");
        rp.result({" x>ξ", kQ, "b, 待开发，请与作者联系"});
        finish(rp, line({"x>ξ", kQ, "b, 待开发，请与作者联系"}));
        return;
      }
      const bool seismic = in.KDZ == 1;
      rp.book({R"($x\leq\xi^,_bh=)", basis::Fline(xib, 5, 3, static_cast<float>(h), xb, 1), R"(\times)", I(h, 4), "mm=", F(xb, 6, 1),
               R"(mm$\\[9pt])"});
      rp.result({" x≤ξ", kQ, "b×h=", basis::Fline(xib, 5, 3, static_cast<float>(h), xb, 1), "×", I(h, 4), "=", F(xb, 6, 1), "mm"});
      Mu = (a1 * fc * (bf - b) * hf * (h - hf / 2.0f) + a1 * fc * b * x * (h - x / 2) +
            fy * Asp * (h - ap) - fy * As * (h - h0)) / (seismic ? gra : 1.0f);
      const std::string body = line({"Mu=α1×Fc(b", kQ, "f-b)h", kQ, "f(h-h", kQ,
                                     "f/2)+α1×Fc×b×x(h-x/2)+F", kQ, "y×A", kQ, "s(h-a", kQ,
                                     ")-Fy×As(h-h0)"});
      if (seismic) {
        rp.result(" Mu=[" + body.substr(3) + "]/γRa");
        rp.book(R"($M_u=[\alpha_1f_c(b^,_f-b)h^,_f(h-h^,_f/2)+\alpha_1f_c b x(h-x/2)$\\[9pt])");
        rp.book(R"(\indent$+f^,_yA^,_s(h-a^,)-f_yA_s(h-h_0)]/\gamma_{Ra}$\\[9pt])");
      } else {
        rp.result(" " + body);
        rp.book(R"($M_u=\alpha_1f_c(b^,_f-b)h^,_f(h-h^,_f/2)+\alpha_1f_c b x(h-x/2)$\\[9pt])");
        rp.book(R"(\indent$+f^,_yA^,_s(h-a^,)-f_yA_s(h-h_0)$\\[9pt])");
      }
      rp.book({seismic ? R"(\indent$=[)" : R"(\indent$=)", F(a1, 4, 2), R"(\times)", basis::Fstr(fc, 4, 1),
               R"(\times()", I(bf, 4), "-", I(b, 4), R"()\times)", I(hf, 4), R"(\times()",
               I(h, 4), "-", I(hf, 4), R"(/2)$\\[9pt])"});
      rp.book({R"(\indent$+)", F(a1, 4, 2), R"(\times)", basis::Fstr(fc, 4, 1), R"(\times)", I(b, 4),
               R"(\times)", basis::Ffit(x, 7, 1), R"(\times()", I(h, 4), "-", basis::Ffit(x, 7, 1), R"(/2)$\\[9pt])"});
      rp.book({R"(\indent$+)", F(fy, 4, 0), R"(\times)", F(Asp, 7, 1), R"(\times()", I(h, 4), "-",
               I(ap, 3), ")-", F(fy, 4, 0), R"(\times)", F(As, 7, 1), R"(\times()", I(h, 4), "-",
               F(static_cast<float>(h0), 7, 1), ")",
               seismic ? line({"]/", F(gra, 6, 4)}) : std::string(), R"($\\[9pt])"});
      rp.book({R"(\indent$=)", basis::Ffit(Mu / 1e6, 7, 2), R"(kN\bullet m$\\[9pt])"});
      rp.result({" x=", basis::Ffit(x, 6, 1), "mm, Mu=", basis::Ffit(Mu / 1e6, 8, 2), "kN·m"});
      summary = line({"x=", basis::Ffit(x, 6, 1), "mm, Mu=", basis::Ffit(Mu / 1e6, 8, 2), "kN·m"});
    }
  }

  // With x held the bars and the mesh no longer yield together: a capacity
  // no more than the existing one (even below zero) says that the mesh does
  // not raise it, not that it lowers it.
  if (held && !(Mu > Mu0)) {
    finish(rp, basis::flexure::over_reinforced_after(rp, Mu, Mu0, false));
    return;
  }

  // 10. GB50367-2013 13.2.2: the capacity raised by no more than 40 %.
  // Above 1.3 Mu0 advised against, as the design 601 says of M.
  if (const std::string advice =
          basis::write_flexure_increase_advice(rp, "加固后Mu", R"(加固后$M_u> 1.3M_{u0}=1.3\times)", "Mu", Mu / 1e6f,
                                               Mu0 / 1e6f);
      !advice.empty())
    summary = advice;
  if (const float cap = basis::flexure_increase_cap(Mu0); Mu > cap) {
    rp.book({R"(加固后$M_u> 1.4M_{u0}=1.4\times)", basis::Ffit(Mu0 / 1e6, 7, 2), "=",
             basis::Ffit(cap / 1e6, 7, 2), R"($,\ 取$M_u=)", basis::Ffit(cap / 1e6, 7, 2),
             R"(kN\bullet m$\\[9pt])"});
    rp.result({" 加固后Mu>1,4Mu0=", basis::Ffit(cap / 1e6, 7, 2), ",取Mu=", basis::Ffit(cap / 1e6, 7, 2),
               "kN·m"});
    summary = line({"Mu=", basis::Ffit(Mu / 1e6, 7, 2), "kN·m不应＞1.4Mu0=", basis::Ffit(cap / 1e6, 7, 2),
                    "kN·m！"});
  }
  finish(rp, summary);
}

}  // namespace qov::wire_mortar
