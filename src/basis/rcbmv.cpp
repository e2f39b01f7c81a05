// Stirrup check and shear capacity of existing beams by GB50010-2010: section
// limit (6.3.1, 11.3.3), minimum stirrup ratio (9.2.9, 11.3.9), concrete alone
// (6.3.3), concrete, stirrups and bent-up bars (6.3.4, 6.3.5, 11.3.4).
#include "basis/rcbmv.h"

#include <cmath>
#include <string>

#include "basis/bars.h"
#include "basis/bmvb0.h"
#include "basis/concrete_factors.h"
#include "basis/output_limits.h"
#include "basis/shear_limits.h"
#include "basis/shear_limit_lines.h"
#include "basis/kernel_lines.h"
#include "basis/materials.h"

namespace qov::basis {

using lines::squeezed_status;

namespace {

// The symbols of the beam's lines, in the book (TeX) and in the result file,
// under the beam's own names or under the existing beam's, as
// existing_shear_names() renames them: the kernel writes either itself.
struct ShearSymbols {
  // book: A_sv, f_yv, the spacing s alone and glued to the width (bs), the
  // effective depth, beta_c, V_cs, V_c
  std::string_view Asv, fyv, s, bs, h0, beta_c, Vcs, Vc;
  // result file: Asv, Fyv, s, h0, Vcs, Vc, the limit [V]
  std::string_view rAsv, rFyv, rs, rh0, rVcs, rVc, rV;
};
constexpr ShearSymbols kOwnSymbols{"A_{sv}", "f_{yv}", "s",   "bs",  "h_0", R"(\beta_c)", "V_{cs}", "V_c",
                                   "Asv",    "Fyv",    "s",   "h0",  "Vcs", "Vc",          "[V]"};
constexpr ShearSymbols kExistingSymbols{"A_{sv0}", "f_{yv0}", "s_0", "bs_0", "h_{01}", R"(\beta_{c0})", "V_{cs0}",
                                        "V_{c0}",  "Asv0",    "Fyv0", "s0",  "h01",    "Vcs0",           "Vc0",
                                        "[V0]"};

}  // namespace

float DEFVSCALE(Report& rp, const int& b, const int& hw) {
  if (b <= 0) {
    // hw/b has no value; the limit is then zero whatever the coefficient.
    lines::fault_width(rp, b);
    return 0.25f;
  }
  const float r = static_cast<float>(hw) / static_cast<float>(b);
  const std::string hw_text = basis::Ifit(hw, 5), b_text = basis::Ifit(b, 4), r_text = basis::Ffit(r, 6, 2);
  if (r <= 4.0f) rp.book({"$h_w/b=", hw_text, "/", b_text, "=", r_text, R"(\leq4$\\[9pt])"});
  else if (r < 6.0f) rp.book({"$4< h_w/b=", hw_text, "/", b_text, "=", r_text, R"(<6$\\[9pt])"});
  else rp.book({"$h_w/b=", hw_text, "/", b_text, "=", r_text, R"(\geq6$\\[9pt])"});
  return static_limit_coefficient(r);
}

bool below_least_beam_stirrup(int h, int n, int d) { return h > 800 && n > 0 && d < 8; }

void WUGBMVC(Report& rp, const int& b, const int& h, const int& t, const int& grade,
             const int& stirrup_grade, const int& a_s, const int& d, const int& n,
             const int& load_case, const int& kdz, const int& kgb, const int& bent_grade,
             const int& bent_d, const int& bent_n, const int& bent_angle, const int& a,
             const int& s, const float& V, float& Vu0, bool older, BeamShearNames names) {
  float V1 = 0.0f;
  detail::existing_beam_shear(rp, false, b, h, t, grade, stirrup_grade, a_s, d, n, load_case, kdz,
                              kgb, bent_grade, bent_d, bent_n, bent_angle, a, s, 0.85f, V, V1, Vu0, older,
                              names);
}

StirrupRatioAsked beam_least_stirrup_ratio_asked(bool seismic, float V, float Vc) {
  if (seismic) return StirrupRatioAsked::Asked;
  if (V < 0.0f) return StirrupRatioAsked::AboveVc;
  return V > Vc ? StirrupRatioAsked::Asked : StirrupRatioAsked::NotAsked;
}

namespace detail {

namespace {

// Design strength of bent-up bars by steel grade: HPB235 210, HPB300 270,
// HRB335 300, 360 from 360 up. A grade between the classes takes the class
// below it, the safe side.
float bent_fy(int grade) {
  if (grade < 300) return 210.0f;
  if (grade < 335) return 270.0f;
  if (grade < 360) return 300.0f;
  return 360.0f;
}

// `write` given the report the lines of a shared writer go to: `rp` under the
// beam's own names, else a report renaming them as existing_shear_names()
// says (the writers' lines of a fault and of beta_h, which the kernel does
// not write itself).
template <class Write>
void under_names(Report& rp, bool existing, const Write& write) {
  if (!existing) {
    write(rp);
    return;
  }
  NamedReport named(rp, BarNames::plain, &existing_shear_names());
  write(named);
}

}  // namespace

void existing_beam_shear(Report& rp, bool v103, int b, int h, int t, int grade, int stirrup_grade,
                         int a_s, int d, int n, int load_case, int kdz, int kgb, int bent_grade,
                         int bent_d, int bent_n, int bent_angle, int a, int s, float gamma,
                         float Vd, float& V1, float& Vu0, bool older, BeamShearNames names) {
  const bool existing = names == BeamShearNames::existing;
  const bool ok = b > 0 && (load_case == 0 || load_case == 1) && (kdz == 0 || kdz == 1) &&
                  !(kdz == 1 && kgb != 0 && kgb != 1) && !(n > 0 && s <= 0);
  if (!ok) {
    under_names(rp, existing, [&](Report& out) {
      if (b <= 0) lines::fault_width(out, b);
      else if (load_case != 0 && load_case != 1) lines::fault_flag(out, "荷载情况JIZONG", load_case);
      else if (kdz != 0 && kdz != 1) lines::fault_flag(out, "抗震标志KDZ", kdz);
      else if (kdz == 1 && kgb != 0 && kgb != 1) lines::fault_flag(out, "跨高比标志KGB", kgb);
      else lines::fault_spacing(out, s);
    });
    V1 = 0.0f;
    Vu0 = 0.0f;
    return;
  }

  const int h0 = h - a_s;
  const int hw = h0 - t;
  const float fh0 = static_cast<float>(h0);
  const float fcu = static_cast<float>(grade);
  const float fc = existing_fc(rp, fcu, older);
  const float ft = existing_ft(rp, fcu, older);
  const float alpha1 = grade > 50 ? 1.0f - (grade - 50) * 0.002f : 1.0f;
  const float bc = older ? 1.0f : beta_c(grade);
  // 235 -> 210, 300 -> 270, 335 -> 300, 400 and 500 -> 360; a grade between
  // the classes takes the class below it.
  const float fyv = GETFYV(stirrup_grade);
  const std::string g = Fw(gamma, 6, 4);
  // (the values several lines print, formatted once)
  const std::string bct = Fw(bc, 4, 2), fct = basis::Fstr(fc, 4, 1), ftt = basis::Fstr(ft, 4, 2);
  // The symbols of the lines (sy), and the texts of the effective depth and
  // the limit: h01 and [V1] in RCBV103's texts, h01 and [V0] under the
  // existing beam's names.
  const ShearSymbols& sy = existing ? kExistingSymbols : kOwnSymbols;
  const std::string_view h0b = v103 ? "h_{01}" : sy.h0;
  const std::string_view bh0 = v103 || existing ? "bh_{01}" : "bh_0";
  const std::string_view rh0 = v103 ? "h01" : sy.rh0;
  const std::string_view vname = v103 ? "[V1]" : sy.rV;          // result file
  const std::string_view vstatus = v103 ? "[V1]" : kOwnSymbols.rV;  // status line

  // 1. A beam deeper than 800 mm needs stirrups of at least 8 mm: an
  // existing beam's thinner stirrups are reported and counted as they are
  // (crediting 8 mm would overstate the shear the beam carries).
  if (below_least_beam_stirrup(h, n, d))
    rp.result(" 错误！梁截面高大于800 mm,箍筋直径不得小于 8 mm！按实有箍筋直径计算。");
  const float Asv = n * FASGJ(rp, d);

  // 2, 3. Section and materials.
  // (the existing beam's effective depth under the name the check of a
  // strengthened beam gives it, h01, stated here once)
  rp.result({" b=", I(b, 4), "; h=", basis::Ifit(h, 4), "; ", rh0, "=", I(h0, 4), "; t=", I(t, 4), "; hw=", I(hw, 4),
             (d == 7 ? std::string("; 箍筋直径=6.5 mm") : "; 箍筋直径=" + Iw(d, 2) + " mm")});
  // (the existing concrete's f_c0 of the strengthened-beam check is stated
  // once, on the line below, under the name its formulas use)
  rp.result({" C", I(grade, 2), "; α1=", F(alpha1, 5, 3), (v103 ? std::string() : "; Fc=" + basis::Fstr(fc, 5, 1)),
             "; 箍筋", sy.rFyv, "=", F(fyv, 6, 0), "MPa; ", sy.rs, "=", I(s, 4), " mm"});

  // (what the formulas below substitute, each under the name they use:
  // beta_c of GB50010-2010 6.3.1, the existing concrete's f_c0 and f_t0, the
  // stirrups' A_sv = n A_sv1)
  rp.result({" βc=", bct, "; Fc0=", basis::Fstr(fc, 5, 1), "; Ft0=", ftt, "MPa; ", sy.rAsv,
             "=", F(Asv, 7, 1), "mm^2"});

  // 4. Design situation.
  if (load_case == 1)
    rp.book({std::string(kdz == 0 ? "非抗震设计" : "抗震设计"), R"(,\ 集中力为主,$a=)", I(a, 5),
             R"(mm$\\[9pt])"});
  else if (kdz == 0)
    rp.book(R"(非抗震设计,\ 一般荷载梁\\[9pt])");
  else
    rp.book(kgb == 1 ? R"(抗震设计,\ 一般荷载梁,\ 跨高比＞2.5\\[9pt])"
                    : R"(抗震设计,\ 一般荷载梁,\ 跨高比≤2.5\\[9pt])");

  // 5. Stirrup ratio against 0.24 ft/fyv, in percent.
  const float rho = s > 0 ? Asv / static_cast<float>(static_cast<long long>(b) * s) * 100.0f : 0.0f;
  const float rho_min = 24.0f * ft / fyv;
  const std::string rho_text = Ffit(rho, 7, 3), rho_min_text = Ffit(rho_min, 7, 3);
  rp.result({" 配箍率ρsv=", rho_text, "%；规定的最小配箍率ρsv,min=", rho_min_text, "%"});
  if (s > 0) {
    // (A_sv = n A_sv1 and s stated before the ratio substitutes them)
    rp.book({"箍筋截面面积$", sy.Asv, "=", F(Asv, 9, 1), R"(mm^2$,\ 间距$)", sy.s, "=", I(s, 4), R"(mm$\\[9pt])"});
    rp.book({R"(配箍率$\rho_{sv}=\frac{)", sy.Asv, "}{", sy.bs, R"(}=\frac{)", F(Asv, 9, 1), "}{", I(b, 4), R"(\times)",
             I(s, 4), "}=", rho_text, R"(\%$\\[9pt])"});
  } else {  // (no stirrups: no quotient by a spacing of nought)
    rp.book({R"(无箍筋,\ 配箍率$\rho_{sv}=)", rho_text, R"(\%$\\[9pt])"});
  }
  rp.book({R"(规定的最小配箍率$\rho_{sv,min}=0.24f_{t0}/)", sy.fyv, "=", rho_min_text, R"(\%$\\[9pt])"});
  // GB50010-2010 9.2.9-3: asked where V > 0.7 ft b h0 (seismic: always),
  // of a beam with stirrups and of one without any alike (rho_sv = 0).
  const float Vc = 0.7f * ft * static_cast<float>(b) * fh0;
  const StirrupRatioAsked asked = beam_least_stirrup_ratio_asked(kdz == 1, Vd, Vc);
  const std::string vc = Ffit(Vc / 1000.0f, 9, 2);
  if (rho < rho_min && asked == StirrupRatioAsked::Asked) {
    rp.result(" 配箍率ρsv<规定的最小配箍率ρsv,min，不满足规范要求！");
    rp.book(R"(配箍率$\rho_{sv}<$规定的最小配箍率$\rho_{sv,min}$不满足规范要求！\\[9pt])");
    rp.status("配箍率ρsv<规定的最小配箍率ρsv,min，不满足规范要求！");
  } else if (rho < rho_min && asked == StirrupRatioAsked::NotAsked) {
    rp.result({" 配箍率ρsv<ρsv,min, V≤0.7ftbh0=", vc, "kN, 不要求最小配箍率(GB50010-2010第9.2.9条)"});
    rp.book({R"(配箍率$\rho_{sv}<\rho_{sv,min}$,\ $V\leq0.7f_{t0}b)", sy.h0, "=", vc,
             R"(kN$,\ 不要求最小配箍率(GB50010-2010第9.2.9条)\\[9pt])"});
  } else if (rho < rho_min) {
    rp.result({" 配箍率ρsv<规定的最小配箍率ρsv,min(GB50010-2010第9.2.9条), V>0.7ftbh0=", vc,
               "kN时不满足规范要求"});
    rp.book({R"(配箍率$\rho_{sv}<$规定的最小配箍率$\rho_{sv,min}$(GB50010-2010第9.2.9条),\ $V>0.7f_{t0}b)", sy.h0,
             "=", vc, R"(kN$时不满足规范要求\\[9pt])"});
    rp.status("V>" + Ffit(Vc / 1000.0f, 1, 2) + "kN时配箍率ρsv<ρsv,min，不满足规范要求！");
  }

  // 6. Section-size limit.
  rp.book({R"(①剪压比允许的剪力,\ $)", sy.beta_c, "=", bct, R"($,\ $f_{c0}=)", fct,
           R"(N/mm^2$\\[9pt])"});
  const float P = bc * fc * b * fh0;
  float V;
  if (kdz == 0) {
    const float coef = DEFVSCALE(rp, b, hw);
    V = coef * P;
    const std::string v_text = Ffit(V / 1000.0f, 12, 2);
    const std::string kt = lines::limit_coefficient_text(coef);
    const std::string nb = line({kt, R"(\times)", bct, R"(\times)", fct, R"(\times)", I(b, 4), R"(\times)", I(h0, 4)});
    const std::string nr = line({kt, "×", bct, "×", fct, "×", I(b, 4), "×", I(h0, 4)});
    rp.book({(v103 ? "$[V_1]=" : "$"), kt, sy.beta_c, "f_{c0}b", sy.h0, "=", nb, "=",
             v_text, R"(kN$\\[9pt])"});
    rp.result({" ", sy.rh0, "=", F(fh0, 6, 0), "; hw/b=", F(static_cast<float>(hw) / b, 7, 2)});
    rp.result({" ", vname, "=", kt, "βc×Fc0×b×", rh0, "=", nr, "=",
               v_text, "kN"});
  } else {
    const float coef = seismic_beam_limit_coefficient(kgb == 1);
    V = coef * P / gamma;
    const std::string v_text = Ffit(V / 1000.0f, 12, 2);
    const std::string kt = lines::limit_coefficient_text(coef);
    const std::string nb = line({kt, R"(\times)", bct, R"(\times)", fct, R"(\times)", I(b, 4), R"(\times)", I(h0, 4)});
    const std::string nr = line({kt, "×", bct, "×", fct, "×", I(b, 4), "×", I(h0, 4)});
    const std::string ratio_text = kgb == 1 ? " 跨高比>2.5; " : " 跨高比≤2.5; ";
    const std::string coef_text = kgb == 1 ? "0.20" : "0.15";
    if (v103) {
      rp.result({" [V1]=", kt, "βc×Fc0×b×h01/γRa=", nr, "/", g, "=",
                 v_text, "kN"});
      rp.book({"$[V_{1E}]=", kt, sy.beta_c, "f_{c0}b", sy.h0, R"(/\gamma_{Ra}=)", nb, "/", g, "=",
               v_text, R"(kN$\\[9pt])"});
      rp.result({ratio_text, "[V1]=", coef_text, "βc×Fc0×b×h01/γRa=", nr, "/", g, "=",
                 v_text, "kN"});
    } else {
      rp.book({"$", kt, sy.beta_c, "f_{c0}b", sy.h0, "/0.85=", nb, "/0.85=",
               v_text, R"(kN$\\[9pt])"});
      rp.result({ratio_text, sy.rV, "=", coef_text, "βc×Fc0×b×", sy.rh0, "/0.85=", nr, "/0.85=",
                 v_text, "kN"});
    }
  }
  squeezed_status(rp, line({"截面限制条件！", vstatus, "=", Ffit(V / 1000.0f, 12, 1), "kN"}), 1);
  V1 = V;

  // 7. Shear-span ratio of a concentrated load, held to 1.5 .. 3.
  const float ratio = a / fh0;
  float lam = ratio;
  if (ratio < 1.5f) lam = 1.5f;
  else if (ratio >= 3.0f) lam = 3.0f;
  const auto write_lambda = [&] {
    const std::string r = Ffit(ratio, 6, 2);
    const std::string_view end = ratio < 1.5f    ? R"(<1.5$,\ 取$\lambda=1.5$\\[9pt])"
                                 : ratio >= 3.0f ? R"(\geq3$,\ 取$\lambda=3$\\[9pt])"
                                                 : R"($\\[9pt])";
    // (a ratio held is written a/h0, not lambda: lambda is the value taken)
    rp.book({ratio < 1.5f || ratio >= 3.0f ? "$" : R"($\lambda=)", R"(\frac{a}{)", h0b, R"(}=\frac{)", I(a, 5), "}{",
             I(h0, 4), "}=", r, end});
  };
  // The result line's lambda: the one Vu is worked with, after a/h0 where
  // that was held to 1.5 .. 3, with the shear span it is worked from (the
  // file's "a" above it is the bars' cover).
  const std::string lam_text = lam == ratio ? " λ=" + Ffit(ratio, 7, 2)
                                            : line({" a/", rh0, "=", I(a, 5), "/", I(h0, 4), "=", Ffit(ratio, 7, 2),
                                                    ", λ=", Ffit(lam, 7, 2)});

  float capacity;
  if (n == 0 && bent_n == 0 && kdz == 1) {
    // 8. No web reinforcement in seismic design: the concrete's seismic share
    // of GB50010-2010 (11.3.4) alone, without beta_h, as BMVB0E takes it.
    rp.book(R"(由GB50010-2010式(11.3.4)\\[9pt])");
    const std::string gt = v103 ? R"(\gamma_{Ra})" : "0.85";
    const std::string gn = v103 ? g : "0.85";
    const std::string gr = v103 ? "γRa" : "0.85";
    const std::string nb = line({ftt, R"(\times)", I(b, 4), R"(\times)", I(h0, 4)});
    float Vu;
    if (load_case == 0) {
      Vu = 0.42f * ft * b * fh0 / gamma;
      rp.book({"$", sy.Vc, R"(=0.42f_{t0})", bh0, "/", gt, R"(=0.42\times)", nb, "/", gn, "=",
               Ffit(Vu / 1000.0f, 9, 2), R"(kN$\\[9pt])"});
      rp.result({" ", sy.rVc, "=0.42×Ft0×b×", rh0, "/", gr, "=", Ffit(Vu / 1000.0f, 7, 1), "kN"});
    } else {
      write_lambda();
      Vu = 1.05f * ft * b * fh0 / (gamma * (lam + 1.0f));
      rp.book({"$", sy.Vc, R"(=\frac{1.05}{)", gt, R"((\lambda+1.0)}f_{t0})", bh0, R"(=\frac{1.05}{)", gn,
               R"(\times()", F(lam, 4, 2), R"(+1)}\times)", nb, "=", Ffit(Vu / 1000.0f, 9, 2),
               R"(kN$\\[9pt])"});
      rp.result({lam_text, "; ", sy.rVc, "=1.05×Ft0×b×", rh0, "/[", gr, "(λ+1)]=",
                 Ffit(Vu / 1000.0f, 9, 2), "kN"});
    }
    squeezed_status(
        rp, line({"截面限制条件", vstatus, "=", Ffit(V / 1000.0f, 9, 1), "kN, Vu=", Ffit(Vu / 1000.0f, 7, 1), "kN"}), 2);
    capacity = Vu;
  } else if (n == 0 && bent_n == 0) {
    // 8. No web reinforcement: concrete alone, GB50010-2010 (6.3.3).
    rp.book(R"(由GB50010-2010式(6.3.3)\\[9pt])");
    const float bh = beta_h(fh0);
    under_names(rp, existing, [&](Report& out) { write_beta_h(out, h0, bh); });
    float Vu;
    if (load_case == 0) {
      Vu = 0.7f * bh * ft * b * fh0;
      rp.book({"$", sy.Vc, R"(=0.7\beta_hf_{t0})", bh0, R"($\\[9pt])"});
      rp.book({R"($=0.7\times)", F(bh, 5, 3), R"(\times)", ftt, R"(\times)", I(b, 4),
               R"(\times)", I(h0, 4), "=", Ffit(Vu / 1000.0f, 9, 2), R"(kN$\\[9pt])"});
      rp.result({" ", sy.rVc, "=0.7×βh×Ft0×b×", rh0, "=", Ffit(Vu / 1000.0f, 7, 1), "; Vb=", F(0.0f, 7, 2),
                 "; Vs=", F(0.0f, 9, 2), "kN"});
    } else {
      write_lambda();
      Vu = 1.75f * bh * ft * b * fh0 / (lam + 1.0f);
      rp.book({"$", sy.Vc, R"(=\frac{1.75}{\lambda+1.0}\beta_hf_{t0})", bh0, R"(=\frac{1.75}{)",
               F(lam, 4, 2), R"(+1}\times)", F(bh, 5, 3), R"(\times)", ftt, R"(\times)",
               I(b, 4), R"(\times)", I(h0, 4), "=", Ffit(Vu / 1000.0f, 9, 2), R"(kN$\\[9pt])"});
      rp.result({lam_text, "; ", sy.rVc, "=1.75βh×Ft0×b×", rh0, "/(λ+1)=",
                 Ffit(Vu / 1000.0f, 9, 2), "kN"});
    }
    squeezed_status(
        rp, line({"截面限制条件", vstatus, "=", Ffit(V / 1000.0f, 9, 1), "kN, Vu=", Ffit(Vu / 1000.0f, 7, 1), "kN"}), 2);
    capacity = Vu;
  } else {
    // 9. Concrete, stirrups and bent-up bars.
    rp.book({R"(②混凝土、箍筋、弯起筋承担的剪力,\ $f_{t0}=)", ftt, R"(N/mm^2$)",
             bent_n > 0 ? "" : R"(,\ 无弯起筋,\ $V_b=0$)", R"(\\[9pt])"});
    float Vb = 0.0f;
    if (bent_n > 0) {
      // Bent-up bars, GB50010-2010 (6.3.5): 0.8 fy Asb sin(alpha).
      const float fyb = bent_fy(bent_grade);
      const float sina = bent_angle <= 59 ? 0.707f : 0.866f;
      const float Ab1 = 3.1416f / 4.0f * bent_d * bent_d;
      Vb = 0.8f * fyb * bent_n * Ab1 * sina;
      rp.book({R"($V_b=0.8)", sy.fyv, R"(A_{sb}sin\alpha=0.8\times)", F(fyb, 4, 0), R"(\times)",
               I(bent_n, 1), R"(\times)", F(Ab1, 9, 1), R"(\times)", F(sina, 5, 3), "=",
               Ffit(Vb / 1000.0f, 9, 2), R"(kN$\\[9pt])"});
      rp.result({I(bent_n, 2), "根弯起筋; 直径=", I(bent_d, 2), "mm; Asb=", F(bent_n * Ab1, 9, 1),
                 "mm^2; 弯起筋", sy.rFyv, "=", F(fyb, 6, 0), "MPa; 弯起角度=", I(bent_angle, 2), "°"});
    }
    const float Vs = stirrup_shear(fyv, Asv, fh0, s);
    float Vc;
    if (load_case == 0) {
      if (kdz == 0) {
        Vc = 0.7f * ft * b * fh0;
        rp.book({"$", sy.Vc, R"(=0.7f_{t0})", bh0, R"(=0.7\times)", ftt, R"(\times)", I(b, 4),
                 R"(\times)", I(h0, 4), "=", Ffit(Vc / 1000.0f, 9, 2), R"(kN$\\[9pt])"});
        rp.result({" ", sy.rVc, "=0.7×Ft0×b×", rh0, "=", Ffit(Vc / 1000.0f, 7, 1), "; Vb=",
                   Ffit(Vb / 1000.0f, 7, 2), "; Vs=", Ffit(Vs / 1000.0f, 9, 2), "kN"});
      } else {
        // The stirrups' seismic share, over gamma as the Vcs line below
        // takes it (11.3.4): the value its formula adds to Vc.
        const float Vse = stirrup_shear(fyv, Asv, fh0, s, gamma);
        Vc = 0.42f * ft * b * fh0 / gamma;
        const std::string nums = line({ftt, R"(\times)", I(b, 4), R"(\times)", I(h0, 4)});
        if (v103) {
          rp.book({"$", sy.Vc, R"(=0.42f_{t0}bh_{01}/\gamma_{Ra}=0.42\times)", nums, "/", g, "=",
                   Ffit(Vc / 1000.0f, 9, 2), R"(kN$\\[9pt])"});
          rp.result({" ", sy.rVc, "=0.42×Ft0×B×H01/γRa=", Ffit(Vc / 1000.0f, 7, 1), "; Vs=",
                     Ffit(Vse / 1000.0f, 9, 2), "kN"});
        } else {
          rp.book({"$", sy.Vc, R"(=0.42f_{t0}b)", sy.h0, R"(/0.85=0.42\times)", nums, "/0.85=",
                   Ffit(Vc / 1000.0f, 9, 2), R"(kN$\\[9pt])"});
          rp.result({" ", sy.rVc, "=0.42×Ft0×B×H0/0.85=", Ffit(Vc / 1000.0f, 7, 1), "; Vs=",
                     Ffit(Vse / 1000.0f, 9, 2), "kN"});
        }
      }
    } else {
      write_lambda();
      const std::string nb = line({ftt, R"(\times)", I(b, 4), R"(\times)", I(h0, 4)});
      const std::string nr = line({ftt, "×", I(b, 4), "×", I(h0, 4)});
      // A lambda held to 1.5 .. 3 is stated with a/h0 on a line of its own:
      // before the Vc line it would carry that line past the result box.
      if (lam != ratio) rp.result(lam_text);
      const std::string lead = lam == ratio ? lam_text + ";" : std::string();
      if (kdz == 0) {
        Vc = 1.75f * ft * b * fh0 / (lam + 1.0f);
        rp.book({"$", sy.Vc, R"(=\frac{1.75}{\lambda+1.0}f_{t0})", bh0, R"(=\frac{1.75}{)", F(lam, 4, 2),
                 R"(+1}\times)", nb, "=", Ffit(Vc / 1000.0f, 7, 2), R"(kN$\\[9pt])"});
        rp.result({lead, " ", sy.rVc, "=1.75×Ft0×b×", rh0, "/(λ+1)=1.75×", nr, "/(", F(lam, 4, 2), "+1)=",
                   Ffit(Vc / 1000.0f, 9, 2), "kN"});
      } else {
        Vc = 1.05f * ft * b * fh0 / (gamma * (lam + 1.0f));
        if (v103) {
          rp.book({"$", sy.Vc,
                   R"(=\frac{1.05}{\gamma_{Ra}(\lambda+1.0)}f_{t0}bh_{01})"
                   R"(=\frac{1.05}{\gamma_{Ra}\times()",
                   F(lam, 4, 2), R"(+1)}\times)", nb, "=", Ffit(Vc / 1000.0f, 9, 2), R"(kN$\\[9pt])"});
          rp.result({lead, " ", sy.rVc, "=1.05×Ft0×b×h01/[", g, "(λ+1)]=1.05×", nr, "/[", g, "(", F(lam, 4, 2),
                     "+1)]=", Ffit(Vc / 1000.0f, 9, 2), "kN"});
        } else {
          rp.book({"$", sy.Vc, R"(=\frac{1.05}{0.85(\lambda+1.0)}f_{t0}b)", sy.h0, R"(=\frac{1.05}{0.85\times()",
                   F(lam, 4, 2), R"(+1)}\times)", nb, "=", Ffit(Vc / 1000.0f, 9, 2), R"(kN$\\[9pt])"});
          rp.result({lead, " ", sy.rVc, "=1.05×Ft0×b×", sy.rh0, "/[0.85(λ+1)]=1.05×", nr, "/[0.85(",
                     F(lam, 4, 2), "+1)]=", Ffit(Vc / 1000.0f, 9, 2), "kN"});
        }
      }
      rp.result({lam_text, "; ", sy.rVc, "=", Ffit(Vc / 1000.0f, 7, 1), "kN; Vb=", Ffit(Vb / 1000.0f, 7, 2), "kN"});
    }

    const std::string sv = Fw(fyv, 4, 0);
    const std::string asv = Fw(Asv, 7, 1);
    // Bent-up bars are not counted in seismic design.
    const float Vcs = kdz == 0 ? Vc + Vb + Vs : Vc + stirrup_shear(fyv, Asv, fh0, s, gamma);
    const std::string vc_text = Ffit(Vc / 1000.0f, 12, 2), vcs_text = Ffit(Vcs / 1000.0f, 12, 2);
    if (kdz == 0) {
      const std::string vb_text = Ffit(Vb / 1000.0f, 7, 2);
      rp.book({"$", sy.Vcs, "=", sy.Vc, "+V_b+", sy.fyv, sy.Asv, h0b, "/", sy.s, R"($\\[9pt])"});
      rp.book({"$=", vc_text, "+", vb_text, "+", sv, R"(\times)", asv,
               R"(\times)", I(h0, 4), "/", I(s, 4), "=", vcs_text, R"(kN$\\[9pt])"});
      rp.result({" ", sy.rVcs, "=", sy.rVc, "+Vb+", sy.rFyv, "×", sy.rAsv, "×", rh0, "/", sy.rs, "=",
                 vc_text, "+", vb_text, "+", sv, "×", asv, "×", I(h0, 4), "/",
                 I(s, 4), "=", vcs_text, "kN"});
    } else {
      if (v103) {
        rp.book({"$", sy.Vcs, "=", sy.Vc, "+", sy.fyv, sy.Asv, R"(h_{01}/(\gamma_{Ra})", sy.s, R"()$\\[9pt])"});
        rp.book({"$=", vc_text, "+", sv, R"(\times)", asv, R"(\times)", I(h0, 4),
                 "/(", g, R"(\times)", I(s, 4), ")=", vcs_text, R"(kN$\\[9pt])"});
        rp.result({" ", sy.rVcs, "=", sy.rVc, "+", sy.rFyv, "×", sy.rAsv, "×h01/(", g, "×", sy.rs, ")=",
                   vc_text, "+", sv, "×", asv, "×", I(h0, 4), "/(", g, "×", I(s, 4), ")=",
                   vcs_text, "kN"});
      } else {
        // (the result file's "0.85s" is the product of the factor and the
        // spacing, which the renaming of existing_shear_names leaves as s)
        rp.book({"$", sy.Vcs, "=", sy.Vc, "+", sy.fyv, sy.Asv, sy.h0, "/(0.85", sy.s, R"()$\\[9pt])"});
        rp.book({"$=", vc_text, "+", sv, R"(\times)", asv, R"(\times)", I(h0, 4),
                 R"(/(0.85\times)", I(s, 4), ")=", vcs_text, R"(kN$\\[9pt])"});
        rp.result({" ", sy.rVcs, "=", sy.rVc, "+", sy.rFyv, "×", sy.rAsv, "×", sy.rh0, "/(0.85s)=",
                   vc_text, "+", sv, "×", asv, "×", I(h0, 4), "/(0.85×", I(s, 4), ")=",
                   vcs_text, "kN"});
      }
    }
    squeezed_status(
        rp, line({"截面限制条件", vstatus, "=", Ffit(V / 1000.0f, 12, 1), "kN, Vcs=", Ffit(Vcs / 1000.0f, 12, 1), "kN"}),
        2);
    capacity = Vcs;
  }

  // 10. The smaller of the capacity and the section limit.
  Vu0 = V < capacity ? V : capacity;
  // (a beam without web reinforcement has the concrete's share V_c alone,
  // named so: V_u is the strengthened beam's in the callers' lines)
  rp.book({R"(③$V_u$取$)", n == 0 && bent_n == 0 ? sy.Vc : sy.Vcs, R"($和剪压比算出的剪力的较小值，$V_{u0}=)",
           F(Vu0 / 1000.0f, 12, 2), R"(kN$\\[9pt])"});
}

}  // namespace detail

const SymbolNames& existing_shear_names() {
  // (longer names first; in the book the spacing glued to the width, "bs",
  // is named with it)
  const ShearSymbols& o = kOwnSymbols;
  const ShearSymbols& e = kExistingSymbols;
  static const SymbolNames names{{{o.Asv, e.Asv},
                                  {o.fyv, e.fyv},
                                  {o.bs, e.bs},
                                  {o.s, e.s},
                                  {o.h0, e.h0},
                                  {o.beta_c, e.beta_c},
                                  {o.Vcs, e.Vcs},
                                  {o.Vc, e.Vc}},
                                 {{o.rAsv, e.rAsv},
                                  {o.rFyv, e.rFyv},
                                  {o.rs, e.rs},
                                  {o.rh0, e.rh0},
                                  {o.rVcs, e.rVcs},
                                  {o.rVc, e.rVc},
                                  {o.rV, e.rV}}};
  return names;
}

}  // namespace qov::basis
