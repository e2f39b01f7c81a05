// Shear capacity of existing rectangular columns: static (GB50010-2010 6.3.12
// to 6.3.14), seismic (11.4.6, 11.4.7) and the appraisal of A- and B-class
// buildings (GB50023-2009).
#include "basis/calcvu.h"

#include <string>

#include "basis/bars.h"
#include "basis/kernel_lines.h"
#include "basis/output_limits.h"
#include "basis/shear_limit_lines.h"
#include "basis/shear_limits.h"
#include "basis/tension_shear.h"

namespace qov::basis {

using lines::F;
using lines::I;

namespace {

enum class Case { Static, Seismic, Appraisal };

// Under tension the capacity is not taken below the stirrups' term
// (GB50010-2010 6.3.14, static; 11.4.8, seismic; the appraisal's older-code
// formula likewise, after 11.4.8): Vcal in N is raised to it, with the line
// that says so. Stirrups short of 0.36 ft b h10 (static and seismic design)
// are named; their term is still what is taken.
void tension_bound(Report& rp, Case k, float& Vcal, float Vs, float ft, int b, int h10,
                   float gamma) {
  const float divisor = k == Case::Static ? 1.0f : k == Case::Seismic ? 0.85f : gamma;
  const TensionShear t = tension_shear(Vcal, Vs, divisor);
  if (!t.bounded) return;
  Vcal = t.capacity;
  const std::string value = Ffit(Vcal / 1000.0f, 9, 2);
  switch (k) {
    case Case::Static:
      rp.result({" Vcal＜Fyv×Asv/s×h10, 按GB50010-2010第6.3.14条取Vcal=Fyv×Asv/s×h10=", value, "kN"});
      rp.book({R"($V_{cal}<f_{yv}\frac{A_{sv}}{s}h_{10}$,\ 按GB50010-2010第6.3.14条取)",
               R"($V_{cal}=f_{yv}\frac{A_{sv}}{s}h_{10}=)", value, R"(kN$\\[9pt])"});
      break;
    case Case::Seismic:
      rp.result({" Vcal＜Fyv×Asv/s×h10/γRE, 按GB50010-2010第11.4.8条取Vcal=Fyv×Asv/s×h10/γRE=", value,
                 "kN"});
      rp.book({R"($V_{cal}<\frac{1}{\gamma_{RE}}f_{yv}\frac{A_{sv}}{s}h_{10}$,\ 按GB50010-2010第11.4.8条取)",
               R"($V_{cal}=\frac{1}{0.85}f_{yv}\frac{A_{sv}}{s}h_{10}=)", value, R"(kN$\\[9pt])"});
      break;
    case Case::Appraisal:
      rp.result({" Vcal＜Fyv×Asv/s×h0/γRa, 参照GB50010-2010第11.4.8条取Vcal=Fyv×Asv/s×h0/γRa=", value, "kN"});
      rp.book({R"($V_{cal}<\frac{1}{\gamma_{Ra}}f_{yv}\frac{A_{sv}}{s}h_0$,\ 参照GB50010-2010第11.4.8条取)",
               R"($V_{cal}=\frac{1}{)", F(gamma, 6, 4), R"(}f_{yv}\frac{A_{sv}}{s}h_0=)", value,
               R"(kN$\\[9pt])"});
      return;  // the older code's fc, no ft: no least stirrups' term
  }
  const float least = least_stirrup_shear(ft, static_cast<float>(b), static_cast<float>(h10));
  if (Vs >= least) return;
  const char* clause = k == Case::Static ? "第6.3.14条" : "第11.4.8条";
  const std::string vs = Ffit(Vs / 1000.0f, 9, 2), lv = Ffit(least / 1000.0f, 9, 2);
  rp.result({" Fyv×Asv/s×h10=", vs, "kN＜0.36Ft×b×h10=", lv, "kN, 箍筋不满足GB50010-2010", clause, "的要求"});
  rp.book({R"($f_{yv}\frac{A_{sv}}{s}h_{10}=)", vs, R"(kN<0.36f_tb_1h_{10}=)", lv,
           R"(kN$,\ 箍筋不满足GB50010-2010)", clause, R"(的要求\\[9pt])"});
}

void column_shear(Report& rp, Case k, int a, int b, int h, int d, int s, int n, int Hn, float bc,
                  float lambda1, float fc, float ft, float fyv, float N, float gamma, float& V1,
                  float& Vcal) {
  if (b <= 0 || (n > 0 && s <= 0)) {
    if (b <= 0) lines::fault_width(rp, b);
    else lines::fault_spacing(rp, s);
    V1 = 0.0f;
    Vcal = 0.0f;
    return;
  }
  const int h10 = h - a;
  const float Asv = n * FASGJ(rp, d);
  const std::string g = F(gamma, 6, 4);
  const std::string lambda_head = R"($\lambda_1=\frac{H_n}{2h_{10}}=\frac{)" + I(Hn, 6) +
                                  R"(}{2\times)" + I(h10, 4) + "}=" + Ffit(lambda1, 6, 2);

  // What the limit and the capacity substitute, stated in the head of the
  // limit: the width b_1 = b and the depth h_10 = h - a of the column's
  // shear (GB50010-2010 6.3.12, 11.4.7), beta_c (6.3.1), and gamma_RE = 0.85
  // of a column's shear in seismic design (GB50011-2010 table 5.4.2).
  const std::string stated = line({R"(,\ $b_1=)", I(b, 4), R"(mm$,\ $h_{10}=h-a=)", I(h10, 4), R"(mm$,\ $\beta_c=)",
                                   F(bc, 4, 2), "$", k == Case::Seismic ? R"(,\ $\gamma_{RE}=0.85$)" : ""});

  // The same names in the result file, as its limit's formula writes them:
  // b, fc, h10 in the static one, b1, Fc, h10 and gamma_RE in the seismic
  // one, b, Fc, h0 and gamma_Ra in the appraisal's.
  const std::string bc_text = F(bc, 4, 2), fc_text = basis::Fstr(fc, 4, 1) + "MPa";
  std::string stated_plain;
  switch (k) {
    case Case::Static:
      stated_plain = line({", βc=", bc_text, ", fc=", fc_text, ", b=", I(b, 4), "mm, h10=h-a=", I(h10, 4), "mm"});
      break;
    case Case::Seismic:
      stated_plain =
          line({", βc=", bc_text, ", Fc=", fc_text, ", b1=", I(b, 4), "mm, h10=h-a=", I(h10, 4), "mm, γRE=0.85"});
      break;
    case Case::Appraisal:
      stated_plain = line({", βc=", bc_text, ", Fc=", fc_text, ", b=", I(b, 4), "mm, h0=h-a=", I(h10, 4), "mm, γRa=",
                           F(gamma, 7, 4)});
      break;
  }

  // 1, 2. Section limit.
  if (k == Case::Static) {
    rp.result({" 1、计算静载下柱斜截面受剪尺寸限制条件", stated_plain});
    rp.book({R"(1、计算静载下柱斜截面受剪尺寸限制条件)", stated, R"(\\[9pt])"});
    // GB50010-2010 6.3.1 in the band hw/b <= 4 that the records print (0.25).
    V1 = static_shear_limit(bc, fc, static_cast<float>(b), static_cast<float>(h10), 0.0f);
    lines::write_column_limit(rp,
                              {" [V1]=0.25βc×fc×b×h10=", R"($[V_1]=0.25\beta_cf_cbh_{10}=)", "0.25", F(b, 5, 0),
                               F(h10, 5, 0), I(b, 4), I(h10, 4), "", "", 12},
                              bc, fc, V1);
    rp.status(" [Vy]=" + F(V1 / 1000.0f, 12, 1) + " kN");
  } else {
    rp.result({" 1、计算地震下柱斜截面受剪尺寸限制条件", stated_plain});
    rp.book({R"(1、计算地震下柱斜截面受剪尺寸限制条件)", stated, R"(\\[9pt])"});
    rp.book({lambda_head, R"($\\[9pt])"});
    // GB50010-2010 11.4.6 (C class) and GB50023-2009 (A and B class): 0.20
    // above lambda 2, 0.15 for a short column.
    const float sc = seismic_column_limit_coefficient(lambda1);
    if (k == Case::Seismic) {
      V1 = seismic_shear_limit(sc, bc, fc, b, h10, 0.85f);
      lines::write_column_limit(rp,
                                {" [V1]=" + F(sc, 4, 2) + "βc×Fc×b1×h10/γRE=",
                                 "$[V_1]=" + F(sc, 4, 2) + R"(\beta_cf_cb_1h_{10}/\gamma_{RE}=)",
                                 F(sc, 4, 2), F(b, 5, 0), F(h10, 5, 0), I(b, 4), I(h10, 4), "0.85", "0.85", 9},
                                bc, fc, V1);
      rp.status(" 截面限制条件! [Vy]=" + F(V1 / 1000.0f, 9, 1) + " kN");
    } else {
      V1 = seismic_shear_limit(sc, bc, fc, b, h10, gamma);
      lines::write_appraisal_column_limit(rp, lambda1, sc, bc, fc, static_cast<float>(b),
                                          static_cast<float>(h10), gamma, V1,
                                          {R"($[V_{1E}]=0.2\beta_cf_cb_1h_{10}/\gamma_{Ra}=)",
                                           R"($[V_{1E}]=0.15\beta_cf_cb_1h_{10}/\gamma_{Ra}=)", I(b, 4), I(h10, 4)});
    }
  }

  // 3. Capacity.
  if (k == Case::Static) {
    rp.result(" 2、计算受剪承载力");
    rp.book(R"(2、计算受剪承载力\\[9pt])");
    rp.result({" N/(FcA)=", F(N / (fc * (static_cast<float>(b) * h)), 6, 3), "; Ft×b×h10y=", F(ft * b * h10, 15, 1)});
    rp.result({" 柱净高Hn＝", I(Hn, 6), "mm; λy＝0.5Hn/h10=", F(lambda1, 7, 2)});
  } else {
    rp.result(" 2、确定加固前柱的受剪承载力");
    rp.book(R"(2、确定加固前柱的受剪承载力\\[9pt])");
  }

  // 4. Shear-span ratio held to 1 .. 3 and the concrete term.
  float lam = lambda1;
  if (lambda1 < 1.0f) {
    lam = 1.0f;
    rp.book({lambda_head, R"(<1$,\ 取$\lambda_1=1$\\[9pt])"});
  } else if (lambda1 > 3.0f) {
    lam = 3.0f;
    rp.book({lambda_head, R"(>3$,\ 取$\lambda_1=3$\\[9pt])"});
  } else {
    rp.book({lambda_head, R"($\\[9pt])"});
  }
  float Vc;
  if (k == Case::Static) Vc = 1.75f / (lam + 1.0f) * ft * b * h10;
  else if (k == Case::Seismic) Vc = 1.05f / (lam + 1.0f) * ft * b * h10;
  else Vc = 0.16f * fc * b * h10 / (lam + 1.5f);

  // 5. The axial compression counts up to 0.3 fc A (beyond 10^8 N for the
  // largest sections: printed in the columns it needs).
  const float Nmax = 0.3f * fc * b * h;
  rp.book({(k == Case::Appraisal ? R"($0.3f_cA=0.3\times)" : R"($0.3f_cA_1=0.3\times)"),
           basis::Fstr(fc, 4, 1), R"(\times)", I(b, 4), R"(\times)", I(h, 4), "=", Ffit(Nmax, 9, 0),
           R"(N$\\[9pt])"});

  // 6. Axial-force term: compression adds, tension takes away.
  const bool tension = N < 0.0f;
  const float Nabs = tension ? -N : N;
  const float Nused = tension ? Nabs : (N <= Nmax ? N : Nmax);
  if (k == Case::Appraisal) lines::write_axial_force_held(rp, N, Nmax, "0.3f_cA", "0.3fcA");
  else lines::write_axial_force_held(rp, N, Nmax, "0.3f_cA_1", "0.3fcA1");
  float Vn;
  std::string formula, numbers;
  const std::string stirrups = "+" + F(fyv, 4, 0) + R"(\times\frac{)" + F(Asv, 7, 1) + "}{" +
                               I(s, 4) + R"(}\times)" + I(h10, 4);
  // The axial term that ends both book lines: "-tension N" or "+compression N",
  // then `close` (the bracket of a seismic formula).
  auto axial_term = [&](const char* tension_coef, const char* compression_coef,
                        const char* close) {
    const std::string term =
        std::string(tension ? "-" : "+") + (tension ? tension_coef : compression_coef);
    formula += term + "N" + close + R"($\\[9pt])";
    numbers += term + R"(\times)" + F(Nused, 12, 0) + close + R"($\\[9pt])";
  };
  switch (k) {
    case Case::Static:
      Vn = tension ? -0.2f * Nabs : 0.07f * Nused;
      formula = R"($V_{cal}=\frac{1.75}{\lambda_1+1}f_tb_1h_{10}+f_{yv}\frac{A_{sv}}{s}h_{10})";
      numbers = R"(\indent$=\frac{1.75}{)" + F(lam, 4, 2) + R"(+1}\times)" + basis::Fstr(ft, 4, 2) +
                R"(\times)" + I(b, 4) + R"(\times)" + I(h10, 4) + stirrups;
      axial_term("0.2", "0.07", "");
      break;
    case Case::Seismic:
      Vn = tension ? -0.2f * Nabs : 0.056f * Nused;
      formula = R"($V_{cal}=\frac{1}{\gamma_{RE}})"
                R"([\frac{1.05}{\lambda_1+1}f_tb_1h_{10}+f_{yv}\frac{A_{sv}}{s}h_{10})";
      numbers = R"(\indent$=\frac{1}{0.85}[\frac{1.05}{)" + F(lam, 4, 2) + R"(+1}\times)" +
                basis::Fstr(ft, 4, 2) + R"(\times)" + I(b, 4) + R"(\times)" + I(h10, 4) + stirrups;
      axial_term("0.2", "0.056", "]");
      break;
    case Case::Appraisal:
      Vn = tension ? -0.16f * Nabs : 0.056f * Nused;
      // (lambda_1 as held to 1..3 above, the name the numbers substitute)
      formula = R"($V_{cal}=\frac{1}{\gamma_{Ra}})"
                R"([\frac{0.16}{\lambda_1+1.5}f_cbh_0+f_{yv}\frac{A_{sv}}{s}h_0)";
      numbers = R"(\indent$=\frac{1}{)" + g + R"(}[\frac{0.16}{)" + F(lam, 4, 2) +
                R"(+1.5}\times)" + basis::Fstr(fc, 4, 1) + R"(\times)" + I(b, 4) + R"(\times)" +
                I(h10, 4) + stirrups;
      axial_term("0.16", "0.056", "]");
      break;
  }
  rp.book(formula);
  rp.book(numbers);

  // 7. Stirrup term and the capacity.
  const float Vs = s > 0 ? fyv * Asv * h10 / s : 0.0f;
  const float sum = Vc + Vn + Vs;
  Vcal = k == Case::Static ? sum : sum / (k == Case::Seismic ? 0.85f : gamma);
  rp.book({R"(\indent$=)", F(Vcal / 1000.0f, 9, 2), R"(kN$\\[9pt])"});
  lines::write_column_capacity_terms(rp, Vc, Vn, Vs, Vcal,
                                     k == Case::Static ? nullptr : k == Case::Seismic ? "γRE" : "γRa",
                                     k == Case::Seismic ? 0.85f : gamma);

  // 8. Under tension not below the stirrups' term.
  if (tension) tension_bound(rp, k, Vcal, Vs, ft, b, h10, gamma);
}

}  // namespace

void CALCVU(Report& rp, const int& a, const int& b, const int& h, const int& d, const int& s,
            const int& n, const int& Hn, const float& beta_c, const float& lambda1, const float& fc,
            const float& ft, const float& fyv, const float& N, float& V1, float& Vcal) {
  column_shear(rp, Case::Static, a, b, h, d, s, n, Hn, beta_c, lambda1, fc, ft, fyv, N, 1.0f, V1,
               Vcal);
}

void CALCVUE(Report& rp, const int& a, const int& b, const int& h, const int& d, const int& s,
             const int& n, const int& Hn, const float& beta_c, const float& lambda1,
             const float& fc, const float& ft, const float& fyv, const float& N, float& V1E,
             float& Vcal) {
  column_shear(rp, Case::Seismic, a, b, h, d, s, n, Hn, beta_c, lambda1, fc, ft, fyv, N, 0.85f, V1E,
               Vcal);
}

void CALCVUEAB(Report& rp, const int& a, const int& b, const int& h, const int& d, const int& s,
               const int& n, const int& Hn, const float& beta_c, const float& lambda1,
               const float& fc, const float& fyv, const float& N, const float& gamma_ra,
               float& V1E, float& Vcal) {
  column_shear(rp, Case::Appraisal, a, b, h, d, s, n, Hn, beta_c, lambda1, fc, 0.0f, fyv, N,
               gamma_ra, V1E, Vcal);
}

float axial_increment_counted(float N, float dN, float Nmax) {
  if (!(dN > 0.0f)) return dN;
  const float room = Nmax - (N > 0.0f ? N : 0.0f);
  if (!(room > 0.0f)) return 0.0f;
  return dN < room ? dN : room;
}

float axial_increment_within_cap(Report& rp, float N, float dN, float fc, float A, int b, int h) {
  const float Nmax = 0.3f * fc * A;
  const float counted = axial_increment_counted(N, dN, Nmax);
  if (!(counted < dN)) return counted;
  // A tension N leaves the whole of 0.3 fc A to the increment.
  const float Nc = N > 0.0f ? N : 0.0f;
  const bool sides = b > 0 && h > 0;
  const std::string area_r = sides ? line({I(b, 4), "×", I(h, 4)}) : Ffit(A, 9, 0);
  const std::string area_b = sides ? line({I(b, 4), R"(\times)", I(h, 4)}) : Ffit(A, 9, 0);
  const std::string taken = Ffit(counted, 11, 0);
  if (!(Nmax - Nc > 0.0f)) {
    // N alone reaches 0.3 fc A: no room is left, and none is printed below
    // zero. (N is not given its value again: the column's shear formula
    // has held it at 0.3 fc A, GB50010-2010 6.3.12, and the axial force
    // entered is in the input.)
    rp.book({R"(加固增加的轴力受$N+\Delta N\leq0.3f_cA$限制，$N\geq0.3f_cA=0.3\times)", basis::Fstr(fc, 4, 1),
             R"(\times)", area_b, "=", Ffit(Nmax, 11, 0), R"(N$，取$\Delta N=0$\\[9pt])"});
    rp.result({" N+△N≤0.3fcA: N≥0.3fcA=0.3×", basis::Fstr(fc, 4, 1), "×", area_r, "=", Ffit(Nmax, 11, 0),
               "N, 取△N=0"});
    return counted;
  }
  const std::string room = Ffit(Nmax - Nc, 11, 0);
  rp.book({R"(加固增加的轴力受$N+\Delta N\leq0.3f_cA$限制，$0.3f_cA-N=0.3\times)", basis::Fstr(fc, 4, 1),
           R"(\times)", area_b, "-", Ffit(Nc, 11, 0), "=", room, R"(N$，取$\Delta N=)", taken,
           R"(N$\\[9pt])"});
  rp.result({" N+△N≤0.3fcA: 0.3fcA-N=0.3×", basis::Fstr(fc, 4, 1), "×", area_r, "-", Ffit(Nc, 11, 0), "=", room,
             "N, 取△N=", taken, "N"});
  return counted;
}

}  // namespace qov::basis
