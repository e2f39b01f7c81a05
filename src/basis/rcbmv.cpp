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

using lines::F;
using lines::I;
using lines::squeezed_status;

float DEFVSCALE(Report& rp, const int& b, const int& hw) {
  if (b <= 0) {
    // hw/b has no value; the limit is then zero whatever the coefficient.
    lines::fault_width(rp, b);
    return 0.25f;
  }
  const float r = static_cast<float>(hw) / static_cast<float>(b);
  const std::string nums = basis::Ifit(hw, 5) + "/" + basis::Ifit(b, 4) + "=" + basis::Ffit(r, 6, 2);
  if (r <= 4.0f) rp.book({"$h_w/b=", nums, R"(\leq4$\\[9pt])"});
  else if (r < 6.0f) rp.book({"$4< h_w/b=", nums, R"(<6$\\[9pt])"});
  else rp.book({"$h_w/b=", nums, R"(\geq6$\\[9pt])"});
  return static_limit_coefficient(r);
}

int beam_stirrup_diameter(int h, int n, int d) { return h > 800 && n > 0 && d < 8 ? 8 : d; }

void WUGBMVC(Report& rp, const int& b, const int& h, const int& t, const int& grade,
             const int& stirrup_grade, const int& a_s, int& d, const int& n,
             const int& load_case, const int& kdz, const int& kgb, const int& bent_grade,
             const int& bent_d, const int& bent_n, const int& bent_angle, const int& a,
             const int& s, const float& V, float& Vu0, bool older) {
  float V1 = 0.0f;
  detail::existing_beam_shear(rp, false, b, h, t, grade, stirrup_grade, a_s, d, n, load_case, kdz,
                              kgb, bent_grade, bent_d, bent_n, bent_angle, a, s, 0.85f, V, V1, Vu0, older);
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

}  // namespace

void existing_beam_shear(Report& rp, bool v103, int b, int h, int t, int grade, int stirrup_grade,
                         int a_s, int& d, int n, int load_case, int kdz, int kgb, int bent_grade,
                         int bent_d, int bent_n, int bent_angle, int a, int s, float gamma,
                         float Vd, float& V1, float& Vu0, bool older) {
  bool ok = true;
  if (b <= 0) {
    lines::fault_width(rp, b);
    ok = false;
  } else if (load_case != 0 && load_case != 1) {
    lines::fault_flag(rp, "荷载情况JIZONG", load_case);
    ok = false;
  } else if (kdz != 0 && kdz != 1) {
    lines::fault_flag(rp, "抗震标志KDZ", kdz);
    ok = false;
  } else if (kdz == 1 && kgb != 0 && kgb != 1) {
    lines::fault_flag(rp, "跨高比标志KGB", kgb);
    ok = false;
  } else if (n > 0 && s <= 0) {
    lines::fault_spacing(rp, s);
    ok = false;
  }
  if (!ok) {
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
  const std::string g = F(gamma, 6, 4);
  // Texts of the effective depth and the limit: h01 and [V1] in RCBV103.
  const std::string bh0 = v103 ? "bh_{01}" : "bh_0";
  const std::string rh0 = v103 ? "h01" : "h0";
  const std::string vname = v103 ? "[V1]" : "[V]";

  // 1. A beam deeper than 800 mm needs stirrups of at least 8 mm.
  if (const int least = beam_stirrup_diameter(h, n, d); least != d) {
    rp.result(" 错误！梁截面高大于800 mm,箍筋直径不得小于 8 mm！程序改设为8mm了。");
    d = least;
  }
  const float Asv = n * FASGJ(rp, d);

  // 2, 3. Section and materials.
  // (the existing beam's effective depth under the name the check of a
  // strengthened beam gives it, h01, stated here once)
  rp.result({" b=", I(b, 4), "; h=", basis::Ifit(h, 4), (v103 ? "; h01=" : "; h0="), I(h0, 4), "; t=", I(t, 4), "; hw=", I(hw, 4),
             (d == 7 ? std::string("; 箍筋直径=6.5 mm") : "; 箍筋直径=" + I(d, 2) + " mm")});
  // (the existing concrete's f_c0 of the strengthened-beam check is stated
  // once, on the line below, under the name its formulas use)
  rp.result({" C", I(grade, 2), "; α1=", F(alpha1, 5, 3), (v103 ? std::string() : "; Fc=" + basis::Fstr(fc, 5, 1)),
             "; 箍筋Fyv=", F(fyv, 6, 0), "MPa; s=", I(s, 4), " mm"});

  // (what the formulas below substitute, each under the name they use:
  // beta_c of GB50010-2010 6.3.1, the existing concrete's f_c0 and f_t0, the
  // stirrups' A_sv = n A_sv1)
  rp.result({" βc=", F(bc, 4, 2), "; Fc0=", basis::Fstr(fc, 5, 1), "; Ft0=", basis::Fstr(ft, 4, 2), "MPa; Asv=",
             F(Asv, 7, 1), "mm^2"});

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
  rp.result({" 配箍率ρsv=", Ffit(rho, 7, 3), "%；规定的最小配箍率ρsv,min=", Ffit(rho_min, 7, 3), "%"});
  if (s > 0) {
    // (A_sv = n A_sv1 and s stated before the ratio substitutes them)
    rp.book({R"(箍筋截面面积$A_{sv}=)", F(Asv, 9, 1), R"(mm^2$,\ 间距$s=)", I(s, 4), R"(mm$\\[9pt])"});
    rp.book({R"(配箍率$\rho_{sv}=\frac{A_{sv}}{bs}=\frac{)", F(Asv, 9, 1), "}{", I(b, 4), R"(\times)",
             I(s, 4), "}=", Ffit(rho, 7, 3), R"(\%$\\[9pt])"});
  } else {  // (no stirrups: no quotient by a spacing of nought)
    rp.book({R"(无箍筋,\ 配箍率$\rho_{sv}=)", Ffit(rho, 7, 3), R"(\%$\\[9pt])"});
  }
  rp.book({R"(规定的最小配箍率$\rho_{sv,min}=0.24f_{t0}/f_{yv}=)", Ffit(rho_min, 7, 3), R"(\%$\\[9pt])"});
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
    rp.book({R"(配箍率$\rho_{sv}<\rho_{sv,min}$,\ $V\leq0.7f_{t0}bh_0=)", vc,
             R"(kN$,\ 不要求最小配箍率(GB50010-2010第9.2.9条)\\[9pt])"});
  } else if (rho < rho_min) {
    rp.result({" 配箍率ρsv<规定的最小配箍率ρsv,min(GB50010-2010第9.2.9条), V>0.7ftbh0=", vc,
               "kN时不满足规范要求"});
    rp.book({R"(配箍率$\rho_{sv}<$规定的最小配箍率$\rho_{sv,min}$(GB50010-2010第9.2.9条),\ $V>0.7f_{t0}bh_0=)", vc,
             R"(kN$时不满足规范要求\\[9pt])"});
    rp.status("V>" + Ffit(Vc / 1000.0f, 1, 2) + "kN时配箍率ρsv<ρsv,min，不满足规范要求！");
  }

  // 6. Section-size limit.
  rp.book({R"(①剪压比允许的剪力,\ $\beta_c=)", F(bc, 4, 2), R"($,\ $f_{c0}=)", basis::Fstr(fc, 4, 1),
           R"(N/mm^2$\\[9pt])"});
  const float P = bc * fc * b * fh0;
  float V;
  if (kdz == 0) {
    const float coef = DEFVSCALE(rp, b, hw);
    V = coef * P;
    const std::string kt = lines::limit_coefficient_text(coef);
    const std::string nb = kt + R"(\times)" + F(bc, 4, 2) + R"(\times)" +
                           basis::Fstr(fc, 4, 1) + R"(\times)" + I(b, 4) + R"(\times)" + I(h0, 4);
    const std::string nr = kt + "×" + F(bc, 4, 2) + "×" + basis::Fstr(fc, 4, 1) + "×" +
                           I(b, 4) + "×" + I(h0, 4);
    rp.book({(v103 ? "$[V_1]=" : "$"), kt, R"(\beta_cf_{c0}bh_0=)", nb, "=",
             Ffit(V / 1000.0f, 12, 2), R"(kN$\\[9pt])"});
    rp.result({" h0=", F(fh0, 6, 0), "; hw/b=", F(static_cast<float>(hw) / b, 7, 2)});
    rp.result({" ", vname, "=", kt, "βc×Fc0×b×", rh0, "=", nr, "=",
               Ffit(V / 1000.0f, 12, 2), "kN"});
  } else {
    const float coef = seismic_beam_limit_coefficient(kgb == 1);
    V = coef * P / gamma;
    const std::string kt = lines::limit_coefficient_text(coef);
    const std::string nb = kt + R"(\times)" + F(bc, 4, 2) + R"(\times)" +
                           basis::Fstr(fc, 4, 1) + R"(\times)" + I(b, 4) + R"(\times)" + I(h0, 4);
    const std::string nr = kt + "×" + F(bc, 4, 2) + "×" + basis::Fstr(fc, 4, 1) + "×" +
                           I(b, 4) + "×" + I(h0, 4);
    const std::string ratio_text = kgb == 1 ? " 跨高比>2.5; " : " 跨高比≤2.5; ";
    const std::string coef_text = kgb == 1 ? "0.20" : "0.15";
    if (v103) {
      rp.result({" [V1]=", kt, "βc×Fc0×b×h01/γRa=", nr, "/", g, "=",
                 Ffit(V / 1000.0f, 12, 2), "kN"});
      rp.book({"$[V_{1E}]=", kt, R"(\beta_cf_{c0}bh_0/\gamma_{Ra}=)", nb, "/", g, "=",
               Ffit(V / 1000.0f, 12, 2), R"(kN$\\[9pt])"});
      rp.result({ratio_text, "[V1]=", coef_text, "βc×Fc0×b×h01/γRa=", nr, "/", g, "=",
                 Ffit(V / 1000.0f, 12, 2), "kN"});
    } else {
      rp.book({"$", kt, R"(\beta_cf_{c0}bh_0/0.85=)", nb, "/0.85=",
               Ffit(V / 1000.0f, 12, 2), R"(kN$\\[9pt])"});
      rp.result({ratio_text, "[V]=", coef_text, "βc×Fc0×b×h0/0.85=", nr, "/0.85=",
                 Ffit(V / 1000.0f, 12, 2), "kN"});
    }
  }
  squeezed_status(rp, "截面限制条件！" + vname + "=" + Ffit(V / 1000.0f, 12, 1) + "kN", 1);
  V1 = V;

  // 7. Shear-span ratio of a concentrated load, held to 1.5 .. 3.
  const float ratio = a / fh0;
  float lam = ratio;
  if (ratio < 1.5f) lam = 1.5f;
  else if (ratio >= 3.0f) lam = 3.0f;
  const auto write_lambda = [&] {
    const std::string head = std::string(v103 ? R"($\lambda=\frac{a}{h_{01}}=\frac{)"
                                              : R"($\lambda=\frac{a}{h_0}=\frac{)") +
                             I(a, 5) + "}{" + I(h0, 4) + "}=" + Ffit(ratio, 6, 2);
    if (ratio < 1.5f) rp.book({head, R"(<1.5$,\ 取$\lambda=1.5$\\[9pt])"});
    else if (ratio >= 3.0f) rp.book({head, R"(>3$,\ 取$\lambda=3$\\[9pt])"});
    else rp.book({head, R"($\\[9pt])"});
  };
  // The result line's lambda: the one Vu is worked with, after a/h0 where
  // that was held to 1.5 .. 3, with the shear span it is worked from (the
  // file's "a" above it is the bars' cover).
  const std::string lam_text = lam == ratio ? " λ=" + Ffit(ratio, 7, 2)
                                            : (v103 ? " a/h01=" : " a/h0=") + I(a, 5) + "/" + I(h0, 4) + "=" +
                                                  Ffit(ratio, 7, 2) + ", λ=" + Ffit(lam, 7, 2);

  float capacity;
  if (n == 0 && bent_n == 0 && kdz == 1) {
    // 8. No web reinforcement in seismic design: the concrete's seismic share
    // of GB50010-2010 (11.3.4) alone, without beta_h, as BMVB0E takes it.
    rp.book(R"(由GB50010-2010式(11.3.4)\\[9pt])");
    const std::string gt = v103 ? R"(\gamma_{Ra})" : "0.85";
    const std::string gn = v103 ? g : "0.85";
    const std::string gr = v103 ? "γRa" : "0.85";
    const std::string nb = basis::Fstr(ft, 4, 2) + R"(\times)" + I(b, 4) + R"(\times)" + I(h0, 4);
    float Vu;
    if (load_case == 0) {
      Vu = 0.42f * ft * b * fh0 / gamma;
      rp.book({R"($V_u=0.42f_{t0})", bh0, "/", gt, R"(=0.42\times)", nb, "/", gn, "=",
               Ffit(Vu / 1000.0f, 9, 2), R"(kN$\\[9pt])"});
      rp.result({" Vu=0.42×Ft0×b×", rh0, "/", gr, "=", Ffit(Vu / 1000.0f, 7, 1), "kN"});
    } else {
      write_lambda();
      Vu = 1.05f * ft * b * fh0 / (gamma * (lam + 1.0f));
      rp.book({R"($V_u=\frac{1.05}{)", gt, R"((\lambda+1.0)}f_{t0})", bh0, R"(=\frac{1.05}{)", gn,
               R"(\times()", F(lam, 4, 2), R"(+1)}\times)", nb, "=", Ffit(Vu / 1000.0f, 9, 2),
               R"(kN$\\[9pt])"});
      rp.result({lam_text, "; Vu=1.05×Ft0×b×", rh0, "/[", gr, "(λ+1)]=",
                 Ffit(Vu / 1000.0f, 9, 2), "kN"});
    }
    squeezed_status(rp, "截面限制条件" + vname + "=" + Ffit(V / 1000.0f, 9, 1) + "kN, Vu=" +
                        Ffit(Vu / 1000.0f, 7, 1) + "kN",
                    2);
    capacity = Vu;
  } else if (n == 0 && bent_n == 0) {
    // 8. No web reinforcement: concrete alone, GB50010-2010 (6.3.3).
    rp.book(R"(由GB50010-2010式(6.3.3)\\[9pt])");
    const float bh = beta_h(fh0);
    write_beta_h(rp, h0, bh);
    float Vu;
    if (load_case == 0) {
      Vu = 0.7f * bh * ft * b * fh0;
      rp.book({R"($V_u=0.7\beta_hf_{t0})", bh0, R"($\\[9pt])"});
      rp.book({R"($=0.7\times)", F(bh, 5, 3), R"(\times)", basis::Fstr(ft, 4, 2), R"(\times)", I(b, 4),
               R"(\times)", I(h0, 4), "=", Ffit(Vu / 1000.0f, 9, 2), R"(kN$\\[9pt])"});
      rp.result({" Vu=0.7×βh×Ft0×b×", rh0, "=", Ffit(Vu / 1000.0f, 7, 1), "; Vb=", F(0.0f, 7, 2),
                 "; Vs=", F(0.0f, 9, 2), "kN"});
    } else {
      write_lambda();
      Vu = 1.75f * bh * ft * b * fh0 / (lam + 1.0f);
      rp.book({R"($V_u=\frac{1.75}{\lambda+1.0}\beta_hf_{t0})", bh0, R"(=\frac{1.75}{)",
               F(lam, 4, 2), R"(+1}\times)", F(bh, 5, 3), R"(\times)", basis::Fstr(ft, 4, 2), R"(\times)",
               I(b, 4), R"(\times)", I(h0, 4), "=", Ffit(Vu / 1000.0f, 9, 2), R"(kN$\\[9pt])"});
      rp.result({lam_text, "; Vu=1.75βh×Ft0×b×", rh0, "/(λ+1)=",
                 Ffit(Vu / 1000.0f, 9, 2), "kN"});
    }
    squeezed_status(rp, "截面限制条件" + vname + "=" + Ffit(V / 1000.0f, 9, 1) + "kN, Vu=" +
                        Ffit(Vu / 1000.0f, 7, 1) + "kN",
                    2);
    capacity = Vu;
  } else {
    // 9. Concrete, stirrups and bent-up bars.
    rp.book({R"(②混凝土、箍筋、弯起筋承担的剪力,\ $f_{t0}=)", basis::Fstr(ft, 4, 2), R"(N/mm^2$)",
             bent_n > 0 ? "" : R"(,\ 无弯起筋,\ $V_b=0$)", R"(\\[9pt])"});
    float Vb = 0.0f;
    if (bent_n > 0) {
      // Bent-up bars, GB50010-2010 (6.3.5): 0.8 fy Asb sin(alpha).
      const float fyb = bent_fy(bent_grade);
      const float sina = bent_angle <= 59 ? 0.707f : 0.866f;
      const float Ab1 = 3.1416f / 4.0f * bent_d * bent_d;
      Vb = 0.8f * fyb * bent_n * Ab1 * sina;
      rp.book({R"($V_b=0.8f_{yv}A_{sb}sin\alpha=0.8\times)", F(fyb, 4, 0), R"(\times)",
               I(bent_n, 1), R"(\times)", F(Ab1, 9, 1), R"(\times)", F(sina, 5, 3), "=",
               Ffit(Vb / 1000.0f, 9, 2), R"(kN$\\[9pt])"});
      rp.result({I(bent_n, 2), "根弯起筋; 直径=", I(bent_d, 2), "mm; Asb=", F(bent_n * Ab1, 9, 1),
                 "mm^2; 弯起筋Fyv=", F(fyb, 6, 0), "MPa; 弯起角度=", I(bent_angle, 2), "°"});
    }
    const float Vs = stirrup_shear(fyv, Asv, fh0, s);
    float Vc;
    if (load_case == 0) {
      if (kdz == 0) {
        Vc = 0.7f * ft * b * fh0;
        rp.book({R"($V_c=0.7f_{t0})", bh0, R"(=0.7\times)", basis::Fstr(ft, 4, 2), R"(\times)", I(b, 4),
                 R"(\times)", I(h0, 4), "=", Ffit(Vc / 1000.0f, 9, 2), R"(kN$\\[9pt])"});
        rp.result({" Vc=0.7×Ft0×b×", rh0, "=", Ffit(Vc / 1000.0f, 7, 1), "; Vb=",
                   Ffit(Vb / 1000.0f, 7, 2), "; Vs=", Ffit(Vs / 1000.0f, 9, 2), "kN"});
      } else {
        // The stirrups' seismic share, over gamma as the Vcs line below
        // takes it (11.3.4): the value its formula adds to Vc.
        const float Vse = stirrup_shear(fyv, Asv, fh0, s, gamma);
        Vc = 0.42f * ft * b * fh0 / gamma;
        const std::string nums = basis::Fstr(ft, 4, 2) + R"(\times)" + I(b, 4) + R"(\times)" + I(h0, 4);
        if (v103) {
          rp.book({R"($V_c=0.42f_{t0}bh_{01}/\gamma_{Ra}=0.42\times)", nums, "/", g, "=",
                   Ffit(Vc / 1000.0f, 9, 2), R"(kN$\\[9pt])"});
          rp.result({" Vc=0.42×Ft0×B×H01/γRa=", Ffit(Vc / 1000.0f, 7, 1), "; Vs=",
                     Ffit(Vse / 1000.0f, 9, 2), "kN"});
        } else {
          rp.book({R"($V_c=0.42f_{t0}bh_0/0.85=0.42\times)", nums, "/0.85=", Ffit(Vc / 1000.0f, 9, 2),
                   R"(kN$\\[9pt])"});
          rp.result({" Vc=0.42×Ft0×B×H0/0.85=", Ffit(Vc / 1000.0f, 7, 1), "; Vs=",
                     Ffit(Vse / 1000.0f, 9, 2), "kN"});
        }
      }
    } else {
      write_lambda();
      const std::string nb = basis::Fstr(ft, 4, 2) + R"(\times)" + I(b, 4) + R"(\times)" + I(h0, 4);
      const std::string nr = basis::Fstr(ft, 4, 2) + "×" + I(b, 4) + "×" + I(h0, 4);
      // A lambda held to 1.5 .. 3 is stated with a/h0 on a line of its own:
      // before the Vc line it would carry that line past the result box.
      if (lam != ratio) rp.result(lam_text);
      const std::string lead = lam == ratio ? lam_text + ";" : std::string();
      if (kdz == 0) {
        Vc = 1.75f * ft * b * fh0 / (lam + 1.0f);
        rp.book({R"($V_c=\frac{1.75}{\lambda+1.0}f_{t0})", bh0, R"(=\frac{1.75}{)", F(lam, 4, 2),
                 R"(+1}\times)", nb, "=", Ffit(Vc / 1000.0f, 7, 2), R"(kN$\\[9pt])"});
        rp.result({lead, " Vc=1.75×Ft0×b×", rh0, "/(λ+1)=1.75×", nr, "/(", F(lam, 4, 2), "+1)=",
                   Ffit(Vc / 1000.0f, 9, 2), "kN"});
      } else {
        Vc = 1.05f * ft * b * fh0 / (gamma * (lam + 1.0f));
        if (v103) {
          rp.book({R"($V_c=\frac{1.05}{\gamma_{Ra}(\lambda+1.0)}f_{t0}bh_{01})"
                   R"(=\frac{1.05}{\gamma_{Ra}\times()",
                   F(lam, 4, 2), R"(+1)}\times)", nb, "=", Ffit(Vc / 1000.0f, 9, 2), R"(kN$\\[9pt])"});
          rp.result({lead, " Vc=1.05×Ft0×b×h01/[", g, "(λ+1)]=1.05×", nr, "/[", g, "(", F(lam, 4, 2),
                     "+1)]=", Ffit(Vc / 1000.0f, 9, 2), "kN"});
        } else {
          rp.book({R"($V_c=\frac{1.05}{0.85(\lambda+1.0)}f_{t0}bh_0)"
                   R"(=\frac{1.05}{0.85\times()",
                   F(lam, 4, 2), R"(+1)}\times)", nb, "=", Ffit(Vc / 1000.0f, 9, 2), R"(kN$\\[9pt])"});
          rp.result({lead, " Vc=1.05×Ft0×b×h0/[0.85(λ+1)]=1.05×", nr, "/[0.85(", F(lam, 4, 2),
                     "+1)]=", Ffit(Vc / 1000.0f, 9, 2), "kN"});
        }
      }
      rp.result({lam_text, "; Vc=", Ffit(Vc / 1000.0f, 7, 1), "kN; Vb=", Ffit(Vb / 1000.0f, 7, 2), "kN"});
    }

    float Vcs;
    const std::string sv = F(fyv, 4, 0);
    const std::string asv = F(Asv, 7, 1);
    if (kdz == 0) {
      Vcs = Vc + Vb + Vs;
      rp.book(v103 ? R"($V_{cs}=V_c+V_b+f_{yv}A_{sv}h_{01}/s$\\[9pt])"
                  : R"($V_{cs}=V_c+V_b+f_{yv}A_{sv}h_0/s$\\[9pt])");
      rp.book({"$=", Ffit(Vc / 1000.0f, 12, 2), "+", Ffit(Vb / 1000.0f, 7, 2), "+", sv, R"(\times)", asv,
               R"(\times)", I(h0, 4), "/", I(s, 4), "=", Ffit(Vcs / 1000.0f, 12, 2), R"(kN$\\[9pt])"});
      rp.result({" Vcs=Vc+Vb+Fyv×Asv×", rh0, "/s=", Ffit(Vc / 1000.0f, 12, 2), "+",
                 Ffit(Vb / 1000.0f, 7, 2), "+", sv, "×", asv, "×", I(h0, 4), "/", I(s, 4), "=",
                 Ffit(Vcs / 1000.0f, 12, 2), "kN"});
    } else {
      // Bent-up bars are not counted in seismic design.
      Vcs = Vc + stirrup_shear(fyv, Asv, fh0, s, gamma);
      if (v103) {
        rp.book(R"($V_{cs}=V_c+f_{yv}A_{sv}h_{01}/(\gamma_{Ra}s)$\\[9pt])");
        rp.book({"$=", Ffit(Vc / 1000.0f, 12, 2), "+", sv, R"(\times)", asv, R"(\times)", I(h0, 4),
                 "/(", g, R"(\times)", I(s, 4), ")=", Ffit(Vcs / 1000.0f, 12, 2), R"(kN$\\[9pt])"});
        rp.result({" Vcs=Vc+Fyv×Asv×h01/(", g, "×s)=", Ffit(Vc / 1000.0f, 12, 2), "+", sv, "×", asv,
                   "×", I(h0, 4), "/(", g, "×", I(s, 4), ")=", Ffit(Vcs / 1000.0f, 12, 2), "kN"});
      } else {
        rp.book(R"($V_{cs}=V_c+f_{yv}A_{sv}h_0/(0.85s)$\\[9pt])");
        rp.book({"$=", Ffit(Vc / 1000.0f, 12, 2), "+", sv, R"(\times)", asv, R"(\times)", I(h0, 4),
                 R"(/(0.85\times)", I(s, 4), ")=", Ffit(Vcs / 1000.0f, 12, 2), R"(kN$\\[9pt])"});
        rp.result({" Vcs=Vc+Fyv×Asv×h0/(0.85s)=", Ffit(Vc / 1000.0f, 12, 2), "+", sv, "×", asv,
                   "×", I(h0, 4), "/(0.85×", I(s, 4), ")=", Ffit(Vcs / 1000.0f, 12, 2), "kN"});
      }
    }
    squeezed_status(rp, "截面限制条件" + vname + "=" + Ffit(V / 1000.0f, 12, 1) + "kN, Vcs=" +
                        Ffit(Vcs / 1000.0f, 12, 1) + "kN",
                    2);
    capacity = Vcs;
  }

  // 10. The smaller of the capacity and the section limit.
  Vu0 = V < capacity ? V : capacity;
  rp.book({R"(③$V_u$取$V_{cs}$和剪压比算出的剪力的较小值，$V_{u0}=)", F(Vu0 / 1000.0f, 12, 2),
           R"(kN$\\[9pt])"});
}

}  // namespace detail

const SymbolNames& existing_shear_names() {
  // (longer names first; in the book the spacing glued to the width, "bs",
  // is named with it)
  static const SymbolNames names{
      {{"A_{sv}", "A_{sv0}"}, {"f_{yv}", "f_{yv0}"}, {"bs", "bs_0"}, {"s", "s_0"}, {"h_0", "h_{01}"},
       {R"(\beta_c)", R"(\beta_{c0})"}, {"V_{cs}", "V_{cs0}"}, {"V_c", "V_{c0}"}},
      {{"Asv", "Asv0"}, {"Fyv", "Fyv0"}, {"s", "s0"}, {"h0", "h01"}, {"Vcs", "Vcs0"}, {"Vc", "Vc0"},
       {"[V]", "[V0]"}}};
  return names;
}

}  // namespace qov::basis
