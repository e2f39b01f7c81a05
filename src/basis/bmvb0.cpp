// Shear capacity of existing beams by GB50010-2010 and GB50023-2009.
#include "basis/bmvb0.h"

#include <cmath>
#include <string>

#include "basis/coefficients.h"
#include "basis/concrete_factors.h"
#include "basis/output_limits.h"
#include "basis/kernel_lines.h"
#include "basis/materials.h"
#include "basis/shear_limits.h"
#include "basis/shear_limit_lines.h"

namespace qov::basis {

const SymbolNames& seismic_beam_share_names() {
  static const SymbolNames names{{{"V_c", "V_{c0}"}}, {{"Vc", "Vc0"}, {"Vs", "Vs0"}}};
  return names;
}


using lines::F;
using lines::I;

namespace {

// Checks the input that the formulas need; false (after the report) when the
// kernel cannot calculate.
bool input_ok(Report& rp, int load_case, int b, int n, int s) {
  if (b <= 0) {
    lines::fault_width(rp, b);
    return false;
  }
  if (load_case != 0 && load_case != 1) {
    lines::fault_flag(rp, "荷载情况JIZONG", load_case);
    return false;
  }
  if (n > 0 && s <= 0) {
    lines::fault_spacing(rp, s);
    return false;
  }
  return true;
}

// The same, and the span-to-depth flag KGB of the seismic kernels (0 or 1);
// where they cannot calculate, both shears are nought.
bool seismic_input_ok(Report& rp, int load_case, int b, int n, int s, int kgb, float& Vb0, float& V) {
  bool ok = input_ok(rp, load_case, b, n, s);
  if (ok && kgb != 0 && kgb != 1) {
    lines::fault_flag(rp, "跨高比标志KGB", kgb);
    ok = false;
  }
  if (!ok) {
    Vb0 = 0.0f;
    V = 0.0f;
  }
  return ok;
}

// Shear-span ratio lambda = a/h0 held to [lower, 3]; the book line shows the
// ratio as computed and the value taken (a ratio held is written a/h0, not
// lambda: lambda is the value taken; the bounds are held with themselves,
// "\leq", "\geq"). `ratio` is the ratio before the limits;
// `span` the shear span's name in the book.
float shear_span(Report& rp, int a, float h0, const std::string& h0_text, float lower,
                 const std::string& lower_text, float& ratio, const char* span = "a") {
  ratio = a / h0;
  const std::string quotient =
      R"(\frac{)" + std::string(span) + R"(}{h_0}=\frac{)" + I(a, 5) + "}{" + h0_text + "}=" + Ffit(ratio, 6, 2);
  if (ratio <= lower) {
    rp.book({"$", quotient, R"(\leq)", lower_text, R"($,\ 取$\lambda=)", lower_text, R"($\\[9pt])"});
    return lower;
  }
  if (ratio >= 3.0f) {
    rp.book({"$", quotient, R"(\geq3$,\ 取$\lambda=3$\\[9pt])"});
    return 3.0f;
  }
  rp.book({R"($\lambda=)", quotient, R"($\\[9pt])"});
  return ratio;
}

}  // namespace

void BMVB0(Report& rp, const int& load_case, const int& s, const int& n, const int& a,
           const int& h_fp, const float& Asv1, const int& b, const float& h0, const float& grade,
           const float& fyv, float& Vcs, float& V, const char* span) {
  if (!input_ok(rp, load_case, b, n, s)) {
    Vcs = 0.0f;
    V = 0.0f;
    return;
  }
  const float fc = GETFC(rp, grade);
  const float ft = GETFT(rp, grade);
  const float bc = beta_c(grade);
  const float Asv = n * Asv1;

  // Section limit, GB50010-2010 6.3.1.
  rp.book(R"(截面限制条件允许的剪力\\[9pt])");
  const int ih0 = static_cast<int>(h0);
  const int label = 1;
  const float coef = FDSCALE(rp, b, ih0, h_fp, label);
  V = coef * bc * fc * b * h0;
  rp.book({"$[V]=", lines::limit_coefficient_text(coef), R"(\beta_cf_cbh_0=)", lines::limit_coefficient_text(coef), R"(\times)", F(bc, 4, 2),
           R"(\times)", basis::Fstr(fc, 4, 1), R"(\times)", I(b, 4), R"(\times)", F(h0, 5, 0), "=",
           F(V / 1000.0f, 12, 2), R"(kN$\\[9pt])"});
  const float hw = h0 - h_fp;
  rp.result({" h0=", F(h0, 6, 0), "; hw/b=", F(hw, 5, 0), "/", I(b, 4), "=", F(hw / b, 7, 2),
             "; [V]=", lines::limit_coefficient_text(coef), "βc×Fc×b×h0=", F(V / 1000.0f, 12, 1), " kN"});

  // Concrete, GB50010-2010 6.3.4; without stirrups with beta_h (6.3.3).
  const float Vs = stirrup_shear(fyv, Asv, h0, s);
  const float bh = existing_beam_beta_h(n, h0);
  write_existing_beam_beta_h(rp, ih0, bh);
  float Vc;
  if (load_case == 0) {
    Vc = 0.7f * bh * ft * b * h0;
    if (bh < 1.0f) {
      rp.book({R"($V_c=0.7\beta_hf_tbh_0=0.7\times)", F(bh, 5, 3), R"(\times)", basis::Fstr(ft, 4, 2),
               R"(\times)", I(b, 4), R"(\times)", F(h0, 5, 0), "=", F(Vc / 1000.0f, 12, 2), R"(kN$\\[9pt])"});
      rp.result({" Vc=0.7×βh×Ft×b×h0=", Ffit(Vc / 1000.0f, 7, 1), "; Vs=", F(Vs / 1000.0f, 12, 2),
                 " kN"});
    } else {
      rp.book({R"($V_c=0.7f_tbh_0=0.7\times)", basis::Fstr(ft, 4, 2), R"(\times)", I(b, 4), R"(\times)",
               F(h0, 5, 0), "=", F(Vc / 1000.0f, 12, 2), R"(kN$\\[9pt])"});
      rp.result({" Vc=0.7×Ft×b×h0=", Ffit(Vc / 1000.0f, 7, 1), "; Vs=", F(Vs / 1000.0f, 12, 2),
                 " kN"});
    }
  } else {
    float ratio;
    const float lam = shear_span(rp, a, h0, F(h0, 5, 0), 1.5f, "1.5", ratio, span);
    Vc = 1.75f * bh * ft * b * h0 / (lam + 1.0f);
    if (bh < 1.0f) {
      rp.book({R"($V_c=\frac{1.75}{\lambda+1.0}\beta_hf_tbh_0=\frac{1.75}{)", F(lam, 4, 2), R"(+1}\times)",
               F(bh, 5, 3), R"(\times)", basis::Fstr(ft, 4, 2), R"(\times)", I(b, 4), R"(\times)", F(h0, 5, 0),
               "=", Ffit(Vc / 1000.0f, 7, 2), R"(kN$\\[9pt])"});
      rp.result({" λ=", F(lam, 7, 2), "; Vc=1.75×βh×Ft×B×h0/(λ+1)=", Ffit(Vc / 1000.0f, 7, 1), " kN"});
    } else {
      rp.book({R"($V_c=\frac{1.75}{\lambda+1.0}f_tbh_0=\frac{1.75}{)", F(lam, 4, 2), R"(+1}\times)",
               basis::Fstr(ft, 4, 2), R"(\times)", I(b, 4), R"(\times)", F(h0, 5, 0), "=",
               Ffit(Vc / 1000.0f, 7, 2), R"(kN$\\[9pt])"});
      rp.result({" λ=", F(lam, 7, 2), "; Vc=1.75×Ft×B×h0/(λ+1)=", Ffit(Vc / 1000.0f, 7, 1), " kN"});
    }
  }

  Vcs = Vc + Vs;
  rp.book({R"($V_{b0}=V_c+f_{yv}A_{sv}h_0/s=)", F(Vc / 1000.0f, 12, 2), "+", F(fyv, 4, 0),
           R"(\times)", Ffit(Asv, 7, 1), R"(\times)", F(h0, 6, 0), "/", I(s, 4), "=",
           F(Vcs / 1000.0f, 12, 2), R"(kN$\\[9pt])"});
  rp.result({" Vb0=Vc+Fyv×Asv×h0/s=", F(Vc / 1000.0f, 12, 2), "+", F(fyv, 4, 0), "×",
             Ffit(Asv, 6, 1), "×", F(h0, 5, 0), "/", I(s, 4), "=", F(Vcs / 1000.0f, 12, 2), "kN"});
}

void BMVB0E(Report& rp, const int& load_case, const int& s, const int& n, const int& kgb,
            const int& a, const float& Asv1, const int& b, const float& h0, const float& grade,
            const float& fyv, float& Vb0, float& V) {
  if (!seismic_input_ok(rp, load_case, b, n, s, kgb, Vb0, V)) return;
  const float fc = GETFC(rp, grade);
  const float ft = GETFT(rp, grade);
  const float bc = beta_c(grade);
  const float Asv = n * Asv1;

  // Section limit, GB50010-2010 11.3.3.
  const float coef = seismic_beam_limit_coefficient(kgb == 1);
  V = seismic_shear_limit(coef, bc, fc, static_cast<float>(b), h0, 0.85f);
  rp.book({"$[V]=", lines::limit_coefficient_text(coef), R"(\beta_cf_cbh_0/0.85=)", lines::limit_coefficient_text(coef), R"(\times)",
           F(bc, 4, 2), R"(\times)", basis::Fstr(fc, 4, 1), R"(\times)", F(b, 5, 0), R"(\times)", F(h0, 5, 0),
           "/0.85=", F(V / 1000.0f, 9, 2), R"(kN$\\[9pt])"});
  // The seismic limit goes by the span-to-depth ratio (GB50010-2010 11.3.3),
  // not by hw/b: the ratio printed is h0/b, named so (a T beam's hw is h0
  // less the flange, printed apart by the static check).
  rp.result({" h0=", F(h0, 6, 0), "; h0/b=", F(h0 / b, 7, 2), "; [V]=", lines::limit_coefficient_text(coef),
             "βc×Fc×b×h0/0.85=", F(V / 1000.0f, 9, 1), " kN"});

  // GB50010-2010 11.3.4.
  const float Vs = stirrup_shear(fyv, Asv, h0, s);
  float Vc;
  if (load_case == 0) {
    Vc = 0.42f * ft * b * h0;
    rp.book({R"($V_c=0.42f_tbh_0=0.42\times)", basis::Fstr(ft, 4, 2), R"(\times)", F(b, 5, 0), R"(\times)",
             F(h0, 5, 0), "=", Ffit(Vc / 1000.0f, 7, 2), R"(kN$\\[9pt])"});
    rp.result({" Vc=0.42×Ft×b×h0=", Ffit(Vc / 1000.0f, 7, 1), "; Vs=", Ffit(Vs / 1000.0f, 7, 2),
               " kN"});
  } else {
    float ratio;
    const float lam = shear_span(rp, a, h0, F(h0, 5, 0), 1.5f, "1.5", ratio);
    Vc = 1.05f * ft * b * h0 / (lam + 1.0f);
    rp.book({R"($V_c=\frac{1.05}{\lambda+1.0}f_tbh_0=\frac{1.05}{)", F(lam, 4, 2), R"(+1}\times)",
             basis::Fstr(ft, 4, 2), R"(\times)", F(b, 5, 0), R"(\times)", F(h0, 5, 0), "=",
             Ffit(Vc / 1000.0f, 7, 2), R"($\\[9pt])"});
    rp.result({" λ=", F(ratio, 7, 2), "; Vc=", Ffit(Vc / 1000.0f, 7, 1), " kN"});
  }

  // The shares of a large beam (10 MN and more) in the columns they need.
  Vb0 = (Vc + Vs) / 0.85f;
  rp.book({R"($V_{b0}=\frac{1}{\gamma_{Ra}}(V_c+f_{yv}A_{sv}h_0/s)=\frac{1}{0.85}()",
           Ffit(Vc / 1000.0f, 7, 2), "+", F(fyv, 4, 0), R"(\times)", Ffit(Asv, 5, 1), R"(\times)",
           F(h0, 5, 0), "/", I(s, 4), ")=", Ffit(Vb0 / 1000.0f, 7, 2), R"(kN$\\[9pt])"});
  // (gamma_Ra, the 0.85 of GB50010-2010 11.3.4 the formula divides by, stated
  // with it)
  rp.result({" γRa=0.85; Vb0=(Vc+Fyv×Asv×h0/s)/γRa=(", Ffit(Vc / 1000.0f, 7, 2), "+", F(fyv, 4, 0), "×",
             Ffit(Asv, 5, 1), "×", F(h0, 5, 0), "/", I(s, 4), ")/0.85=", Ffit(Vb0 / 1000.0f, 7, 2),
             "kN"});
}

float appraisal_uniform_beam_shear(float fc, float b, float h0, float fyv, float Asv, int s, float gamma_ra) {
  return (0.056f * fc * b * h0 + stirrup_shear(1.2f * fyv, Asv, h0, s)) / gamma_ra;
}

void BMVB0EAB(Report& rp, const int& load_case, const int& s, const int& n, const int& kgb,
              const int& a, const float& Asv1, const int& b, const float& h0, const float& fc,
              const float& fyv, const float& gamma_ra, float& Vb0, float& V) {
  if (!seismic_input_ok(rp, load_case, b, n, s, kgb, Vb0, V)) return;
  const float Asv = n * Asv1;
  const std::string g = F(gamma_ra, 6, 4);

  // Section limit of the appraisal (GB50023-2009, the older code's form):
  // 0.20 for a span-to-depth ratio above 2.5, 0.15 for one not above.
  const float coef = seismic_beam_limit_coefficient(kgb == 1);
  V = seismic_shear_limit(coef, 1.0f, fc, static_cast<float>(b), h0, gamma_ra);
  rp.book({kgb == 1 ? R"(跨高比$>2.5$,\ $[V]=0.2f_cbh_0/\gamma_{Ra}=0.2\times)"
                   : R"(跨高比$\leq2.5$,\ $[V]=0.15f_cbh_0/\gamma_{Ra}=0.15\times)",
           basis::Fstr(fc, 4, 1), R"(\times)", F(b, 5, 0),
           R"(\times)", F(h0, 5, 0), "/", g, "=", Ffit(V / 1000.0f, 7, 2), R"(kN$\\[9pt])"});
  rp.result({" h0=", F(h0, 6, 0), "; h0/b=", F(h0 / b, 7, 2),
             kgb == 1 ? "; 跨高比＞2.5" : "; 跨高比≤2.5",
             kgb == 1 ? "; [V]=0.2fcbh0/" : "; [V]=0.15fcbh0/", g, "=",
             F(V / 1000.0f, 9, 1), " kN"});

  const bool stirrups = s > 0 && Asv > 0.0f;
  if (load_case == 0) {
    rp.book(R"(由《建筑抗震鉴定标准》GB50023-2009式(E.0.3-1)\\[9pt])");
    Vb0 = appraisal_uniform_beam_shear(fc, static_cast<float>(b), h0, fyv, Asv, s, gamma_ra);
    if (!stirrups) {
      // (a beam without stirrups: the concrete's term alone, no quotient by
      // a spacing of nought)
      rp.book(R"($V_{b0}=\frac{1}{\gamma_{Ra}}0.056f_cbh_0$(无箍筋)\\[9pt])");
      rp.book({R"($=\frac{1}{)", g, R"(}\times0.056\times)", basis::Fstr(fc, 4, 1), R"(\times)", F(b, 5, 0),
               R"(\times)", F(h0, 5, 0), "=", Ffit(Vb0 / 1000.0f, 7, 2), R"(kN$\\[9pt])"});
      rp.result({" Vb0=0.056×Fc×b×h0/γRa(无箍筋)=0.056×", basis::Fstr(fc, 4, 1), "×", I(b, 4), "×", F(h0, 5, 0),
                 "/", g, "=", Ffit(Vb0 / 1000.0f, 7, 2), " kN"});
      return;
    }
    rp.book(R"($V_{b0}=\frac{1}{\gamma_{Ra}}(0.056f_cbh_0+1.2f_{yv}\frac{A_{sv}}{s}h_0)$\\[9pt])");
    rp.book({R"($=\frac{1}{)", g, R"(}(0.056\times)", basis::Fstr(fc, 4, 1), R"(\times)", F(b, 5, 0),
             R"(\times)", F(h0, 5, 0), R"(+1.2\times)", F(fyv, 4, 0), R"(\times\frac{)",
             Ffit(Asv, 7, 1), "}{", I(s, 3), R"(}\times)", F(h0, 5, 0), ")=", Ffit(Vb0 / 1000.0f, 7, 2),
             R"(kN$\\[9pt])"});
    rp.result(" Vb0=(0.056×Fc×b×h0+1.2Fyv×Asv×h0/s)/γRa");
    rp.result({" =(0.056×", basis::Fstr(fc, 4, 1), "×", I(b, 4), "×", F(h0, 5, 0), "+1.2×", F(fyv, 4, 0),
               "×", Ffit(Asv, 5, 1), "×", F(h0, 5, 0), "/", I(s, 3), ")/", g, "=",
               Ffit(Vb0 / 1000.0f, 7, 2), " kN"});
    return;
  }

  rp.book(R"(由《建筑抗震鉴定标准》GB50023-2009式(E.0.3-2)\\[9pt])");
  float ratio;
  const float lam = shear_span(rp, a, h0, F(h0, 5, 0), 1.4f, "1.4", ratio);
  const float Vc = 0.16f * fc * b * h0 / (lam + 1.5f);
  rp.book({R"($V_c=\frac{0.16}{\lambda+1.5}f_cbh_0=\frac{0.16}{)", F(lam, 4, 2),
           R"(+1.5}\times)", basis::Fstr(fc, 4, 1), R"(\times)", F(b, 5, 0), R"(\times)", F(h0, 5, 0), "=",
           Ffit(Vc / 1000.0f, 7, 2), R"(kN$\\[9pt])"});
  rp.result({" λ=", F(ratio, 7, 2), "; Vc=", Ffit(Vc / 1000.0f, 7, 1), " kN"});
  const float Vs = stirrup_shear(fyv, Asv, h0, s);
  Vb0 = (Vc + Vs) / gamma_ra;
  if (!stirrups) {  // (without stirrups: Vc alone)
    rp.book({R"($V_{b0}=V_c/\gamma_{Ra}$(无箍筋)$=)", Ffit(Vc / 1000.0f, 7, 2), "/", g, "=", Ffit(Vb0 / 1000.0f, 7, 2),
             R"(kN$\\[9pt])"});
    rp.result({" Vb0=Vc/γRa(无箍筋)=", Ffit(Vc / 1000.0f, 7, 2), "/", g, "=", Ffit(Vb0 / 1000.0f, 7, 2), "kN"});
    return;
  }
  rp.book({R"($V_{b0}=\frac{1}{\gamma_{Ra}}(V_c+f_{yv}A_{sv}h_0/s)=\frac{1}{)", g, "}(",
           Ffit(Vc / 1000.0f, 7, 2), "+", F(fyv, 4, 0), R"(\times)", Ffit(Asv, 5, 1), R"(\times)",
           F(h0, 6, 0), "/", I(s, 4), ")=", Ffit(Vb0 / 1000.0f, 7, 2), R"(kN$\\[9pt])"});
  rp.result({" Vb0=(Vc+Fyv×Asv×h0/s)/γRa=(", Ffit(Vc / 1000.0f, 7, 2), "+", F(fyv, 4, 0), "×",
             Ffit(Asv, 5, 1), "×", F(h0, 5, 0), "/", I(s, 4), ")/", g, "=", Ffit(Vb0 / 1000.0f, 7, 2),
             "kN"});
}

float appraisal_beam_capacity(Report& rp, int load_case, int s, int n, int kgb, int a, float Asv1, int b,
                              float h0, float fc, float fyv, float gamma_ra, float& Vb0, float& V) {
  BMVB0EAB(rp, load_case, s, n, kgb, a, Asv1, b, h0, fc, fyv, gamma_ra, Vb0, V);
  const float Vu0 = Vb0 < V ? Vb0 : V;
  rp.book({R"($V_{u0}$取$V_{b0}$和$[V]$的较小值，$V_{u0}=)", Ffit(Vu0 / 1000.0f, 12, 2), R"(kN$\\[9pt])"});
  rp.result({" Vu0取Vb0和[V]的较小值，Vu0=", Ffit(Vu0 / 1000.0f, 12, 2), "kN"});
  return Vu0;
}

void write_existing_beam_share_kept(Report& rp, float Vb0) {
  rp.book({R"(加固前梁的抗剪承载力同原构件：$V_{b0}=)", Ffit(Vb0 / 1000.0f, 9, 2), R"(kN$\\[9pt])"});
}

float stirrup_shear(float fyv, float Asv, float h0, int s, float gamma) {
  return s > 0 ? fyv * Asv * h0 / (gamma * static_cast<float>(s)) : 0.0f;
}

float stirrup_shear_by_legs(float fyv, int n, float Asv1, float h0, int s) {
  return stirrup_shear(fyv * static_cast<float>(n), Asv1, h0, s);
}

float beta_h(float h0) {
  if (h0 <= 800.0f) return 1.0f;
  if (h0 >= 2000.0f) return 0.7952707f;  // 0.4^(1/4)
  return std::pow(800.0f / h0, 0.25f);
}

float existing_beam_beta_h(int n, float h0) { return n == 0 ? beta_h(h0) : 1.0f; }

void write_beta_h(Report& rp, int h0, float bh) {
  if (bh >= 1.0f)
    rp.book({"$h_0=", Ifit(h0, 4), R"(mm\leq800mm$,\ 取$\beta_h=)", F(bh, 5, 3), R"($\\[9pt])"});
  else if (h0 > 2000)
    // (h0 itself is not held: 6.3.3 takes 2000 mm in the place of h0 in
    // beta_h alone, the capacity's b h0 is the section's)
    rp.book({"$h_0=", Ifit(h0, 4), R"(mm>2000mm$,\ 以2000mm代$h_0$计算$\beta_h=(\frac{800}{2000})^{1/4}=)", F(bh, 5, 3),
             R"($\\[9pt])"});
  else if (h0 == 2000)
    rp.book({R"($\beta_h=(\frac{800}{2000})^{1/4}=)", F(bh, 5, 3), R"($\\[9pt])"});
  else
    rp.book({R"($\beta_h=(\frac{800}{h_0})^{1/4}=(\frac{800}{)", I(h0, 4), "})^{1/4}=", F(bh, 5, 3),
             R"($\\[9pt])"});
}

void write_existing_beam_beta_h(Report& rp, int h0, float bh) {
  if (bh >= 1.0f) return;
  rp.book(R"(原梁无箍筋,\ 混凝土受剪承载力参照GB50010-2010第6.3.3条计入截面高度影响系数$\beta_h$\\[9pt])");
  rp.result({" 原梁无箍筋, 混凝土受剪承载力参照GB50010-2010第6.3.3条计入截面高度影响系数βh=", F(bh, 5, 3)});
  write_beta_h(rp, h0, bh);
}

void DFPSIVB(const int& load_case, const int& kind, const int& a, const float& h0, float& psi) {
  float p15, p3;
  switch (kind) {
    case 1: p15 = 0.68f; p3 = 1.00f; break;
    case 2: p15 = 0.63f; p3 = 0.92f; break;
    case 3: p15 = 0.58f; p3 = 0.85f; break;
    default: return;
  }
  const float lam = load_case == 1 ? a / h0 : 3.0f;
  if (lam <= 1.5f) psi = p15;
  else if (lam >= 3.0f) psi = p3;
  else psi = p15 + (lam - 1.5f) / 1.5f * (p3 - p15);
}

void BMVB00(Report& rp, const int& load_case, const int& s, const int& n, const int& a,
            const int& t, const float& Asv1, const int& b, const int& h0, const float& grade,
            const float& fyv, float& Vb0) {
  if (!input_ok(rp, load_case, b, n, s)) {
    Vb0 = 0.0f;
    return;
  }
  const float ft = GETFT(rp, grade);
  const float Asv = n * Asv1;
  const float Vs = stirrup_shear_by_legs(fyv, n, Asv1, static_cast<float>(h0), s);
  // Without stirrups with beta_h (6.3.3), as BMVB0.
  const float bh = existing_beam_beta_h(n, static_cast<float>(h0));
  write_existing_beam_beta_h(rp, h0, bh);
  float Vc;
  if (load_case == 0) {
    Vc = 0.7f * bh * ft * b * h0;
    if (bh < 1.0f) {
      rp.book({R"($V_c=0.7\beta_hf_tbh_0=0.7\times)", F(bh, 5, 3), R"(\times)", basis::Fstr(ft, 4, 2),
               R"(\times)", I(b, 4), R"(\times)", I(h0, 5), "=", Ffit(Vc / 1000.0f, 7, 2), R"(kN$\\[9pt])"});
      rp.result({" Vc=0.7×βh×Ft×b×h0=", Ffit(Vc / 1000.0f, 7, 1), "; Vs=", Ffit(Vs / 1000.0f, 7, 2), " kN"});
    } else {
      rp.book({R"($V_c=0.7f_tbh_0=0.7\times)", basis::Fstr(ft, 4, 2), R"(\times)", I(b, 4), R"(\times)",
               I(h0, 5), "=", Ffit(Vc / 1000.0f, 7, 2), R"(kN$\\[9pt])"});
      rp.result({" Vc=0.7×Ft×b×h0=", Ffit(Vc / 1000.0f, 7, 1), "; Vs=", Ffit(Vs / 1000.0f, 7, 2), " kN"});
    }
  } else {
    float ratio;
    const float lam = shear_span(rp, a, static_cast<float>(h0), I(h0, 4), 1.5f, "1.5", ratio);
    Vc = 1.75f * bh * ft * b * h0 / (lam + 1.0f);
    if (bh < 1.0f)
      rp.book({R"($V_c=\frac{1.75}{\lambda+1.0}\beta_hf_tbh_0=\frac{1.75}{)", F(lam, 4, 2), R"(+1}\times)",
               F(bh, 5, 3), R"(\times)", basis::Fstr(ft, 4, 2), R"(\times)", I(b, 4), R"(\times)", I(h0, 4),
               "=", Ffit(Vc / 1000.0f, 7, 2), R"(kN$\\[9pt])"});
    else
      rp.book({R"($V_c=\frac{1.75}{\lambda+1.0}f_tbh_0=\frac{1.75}{)", F(lam, 4, 2), R"(+1}\times)",
               basis::Fstr(ft, 4, 2), R"(\times)", I(b, 4), R"(\times)", I(h0, 4), "=",
               Ffit(Vc / 1000.0f, 7, 2), R"(kN$\\[9pt])"});
    rp.result({" λ=", F(lam, 7, 2), "; Vc=", Ffit(Vc / 1000.0f, 7, 1), " kN"});
  }
  Vb0 = Vc + Vs;
  rp.book({R"($V_{b0}=V_c+f_{yv}A_{sv}h_0/s=)", F(Vc / 1000.0f, 12, 2), "+", F(fyv, 4, 0),
           R"(\times)", Ffit(Asv, 7, 1), R"(\times)", I(h0, 5), "/", I(s, 4), "=",
           F(Vb0 / 1000.0f, 12, 2), R"(kN$\\[9pt])"});
  rp.result({" Vb0=Vc+Fyv×Asv×h0/s=", F(Vc / 1000.0f, 12, 2), "+", F(fyv, 4, 0), "×",
             Ffit(Asv, 6, 1), "×", I(h0, 4), "/", I(s, 4), "=", F(Vb0 / 1000.0f, 12, 2), "kN"});
}

}  // namespace qov::basis
