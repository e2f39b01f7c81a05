#include "methods/steel/flexure_lines.h"

#include <cmath>
#include <cstdlib>

#include "basis/concrete_factors.h"
#include "basis/fibre_wire_rope.h"
#include "basis/flexure_branches.h"
#include "basis/flexure_lines.h"
#include "basis/kernel_lines.h"
#include "basis/materials.h"
#include "basis/output_limits.h"
#include "basis/tee_zone.h"

namespace qov::steel {

using namespace qov::basis;

Materials materials(Report& rp, int fcu, int bar, int steel, float t) {
  Materials m;
  const float c = static_cast<float>(fcu);
  m.fc0 = GETFC(rp, c);
  m.fy0 = GETFY(bar);
  m.Es = GETES(bar);
  m.xib = CKMAX(c, bar);
  const BandedSteelStrength s = steel_strength_with_note(steel, t);
  m.fsp = s.f;
  m.fsp_band = s.note_tex;
  m.alpha1 = alpha_1(fcu);
  return m;
}

void book_existing_section(Report& rp, const ExistingSection& s) {
  rp.book(R"(1、原构件信息\\)");
  rp.book(R"(\begin{tabbing})");
  rp.book({R"(\hspace{4em}\=\ 截面宽度：\ $b=)", I(s.b, 4), R"(mm$\\)"});
  rp.book({R"(\>截面高度：\ $h=)", I(s.h, 4), R"(mm$\\)"});
  rp.book({R"(\>截面受压翼缘宽度：\ $b^,_f=)", I(s.bf, 4), R"(mm$\\)"});
  rp.book({R"(\>截面受压翼缘高度：\ $h^,_f=)", I(s.hf, 4), R"(mm$\\)"});
  rp.book({R"(\>受拉钢筋合力点至砼近边距离：\ $a=)", I(s.a, 3), R"(mm$\\)"});
  // (a' stated with or without compression bars: the capacity's lever h0 - a'
  // names it either way)
  rp.book({R"(\>受压钢筋合力点至砼近边距离：\ $a^,=)", I(s.ap, 3), R"(mm$,\ $a^,_s=)", I(s.ap, 3), R"(mm$\\)"});
  rp.book(s.rows == 1 ? R"(\>受拉钢筋排数：\ 1排\\)" : R"(\>受拉钢筋排数：\ 2排\\)");
  rp.book({R"(\>混凝土强度等级：\ C)", I(s.fcu, 2), R"(\\)"});
  rp.book({R"(\>钢筋强度等级：  \ )", basis::bar_grade_name(s.bar), R"(\\)"});
  rp.book({R"(\>受拉钢筋截面积：\ $A_{s0}=)", F(s.As0, 7, 1), R"(mm^2$\\)"});
  rp.book({R"(\>受压钢筋截面积：\ $A^,_{s0}=)", F(s.As0p, 7, 1), R"(mm^2$\\)"});
  rp.book(R"(\end{tabbing})");
}

void result_dimensions(Report& rp, const ExistingSection& s) {
  rp.result({" b=", I(s.b, 5), "mm, h=", I(s.h, 5), "mm, b\"f=", I(s.bf, 5), "mm, h\"f=",
             I(s.hf, 5), "mm, a=", I(s.a, 3), "mm, a\"=", I(s.ap, 3), "mm, h0=", I(s.h - s.a, 5), "mm"});
}

void result_coefficients(Report& rp, const Materials& m, const ExistingSection& s, bool older) {
  rp.result({" α1=", F(m.alpha1, 4, 2), "; α10=", F(m.alpha1, 4, 2), older ? "; Fcm=" : "; Fc0=",
             basis::Fstr(m.fc0, 4, 1), "; Fy0=", F(m.fy0, 4, 0), "; F\"y0=", F(m.fy0, 4, 0), "MPa; As0=",
             F(s.As0, 7, 1), "; A\"s0=", F(s.As0p, 7, 1), "mm^2"});
  rp.result({" Fsp=", F(m.fsp, 4, 0), "; F\"sp=", F(m.fsp, 4, 0), "; Esp=", I(static_cast<int>(kEsp), 6),
             "MPa; εcu=0.0033"});
}

void book_coefficients(Report& rp, const Materials& m, float M0k, const char* steel_words, BarNames names,
                       bool older, bool secondary, bool say_older) {
  if (older && say_older)
    rp.book({R"(抗震A类或B类建筑,\ 以下取$f_{c0}=f_{cm}=)", basis::Fstr(m.fc0, 4, 1), R"(N/mm^2$\\[9pt])"});
  rp.book(R"(五、计算系数\\)");
  rp.book({older ? R"(\hspace{2em}1、混凝土弯曲抗压强度$f_{cm}=)" : R"(\hspace{2em}1、混凝土抗压强度$f_{c0}=)",
           basis::Fstr(m.fc0, 4, 1), R"(N/mm^2$\\)"});
  // (each strength under its own name: the tension and the compression
  // bars', the tension and the compression steel's)
  const std::string fy = line({F(m.fy0, 4, 0)}), fsp = line({F(m.fsp, 4, 0)});
  rp.book({name_bars(R"(\hspace{2em}2、钢筋抗拉、抗压强度$f_y=)", names, true), fy,
           name_bars(R"(N/mm^2$,\ $f^,_y=)", names, true), fy, R"(N/mm^2$\\)"});
  rp.book({R"(\hspace{2em}3、)", steel_words, "$f_{sp}=", fsp, R"(N/mm^2$,\ $f^,_{sp}=)", fsp, R"(N/mm^2$)",
           m.fsp_band.empty() ? "" : ",", m.fsp_band, !secondary ? R"(\\)" : M0k > 0.01f ? R"(,\ 考虑二次受力影响\\)" : R"(,\ 不考虑二次受力影响\\)"});
  // GB50010-2010 6.2.6 (alpha_1 of the existing concrete, named alpha_10 in
  // the existing section's lines) and 6.2.1 (eps_cu); the bonded steel's
  // modulus (GB50017-2017 4.4.8).
  rp.book({R"(\hspace{2em}4、混凝土受压区等效矩形应力图系数$\alpha_1=)", F(m.alpha1, 4, 2), R"($,\ $\alpha_{10}=)",
           F(m.alpha1, 4, 2), R"($\\)"});
  rp.book({R"(\hspace{2em}5、钢材弹性模量$E_{sp}=)", I(static_cast<int>(kEsp), 6),
           R"(N/mm^2$,\ 混凝土极限压应变$\epsilon_{cu}=0.0033$\\)"});
}

int limit_depth(int h, int a) { return h - a; }

const basis::SymbolNames& existing_depth_names() {
  static const basis::SymbolNames names{{{"x", "x_0"}, {"bx", "bx_0"}, {"b^,_fx", "b^,_fx_0"}, {"0.5x", "0.5x_0"}},
                                         {{"x", "x0"}, {"0.5x", "0.5x0"}, {"ξ", "ξ0"}}};
  return names;
}

const basis::SymbolNames& existing_depth_names_beside_trial() {
  static const basis::SymbolNames names{
      {{"x", "x_{01}"}, {"bx", "bx_{01}"}, {"b^,_fx", "b^,_fx_{01}"}, {"0.5x", "0.5x_{01}"}},
      {{"x", "x01"}, {"ξ", "ξ01"}}};
  return names;
}

void book_existing_depth(Report& rp, int h, int a) {
  const int h0 = limit_depth(h, a);
  rp.book({R"(原梁截面有效高度$h_0=h-a=)", Ifit(h, 4), "-", Ifit(a, 3), "=", Ifit(h0, 4), R"(mm$,\ $h_{01}=h_0=)", Ifit(h0, 4),
           R"(mm$\\[9pt])"});
}

LagDepth lag_depth(double K, double T, double a1fc, int b, int bf, int hf, float hs, float eps0, float fsp,
                   float x2a) {
  auto psi = [&](double x) {
    const double p = (0.00264 * hs / x - 0.0033 - eps0) / (fsp / kEsp);
    return p > 1.0 ? 1.0 : p < 0.0 ? 0.0 : p;
  };
  auto F = [&](double x) { return basis::tee_zone_force(x, a1fc, b, bf, hf) + K - psi(x) * T; };
  LagDepth d;
  if (x2a > 0.0f && F(x2a) >= 0.0) {
    d.below = true;
    d.x = x2a;
    d.psi = static_cast<float>(psi(x2a));
    return d;
  }
  double lo = x2a > 0.0f ? x2a : 0.0, hi = lo > 1.0 ? 2.0 * lo : 2.0;
  for (int i = 0; i < 60 && F(hi) < 0.0; ++i) lo = hi, hi *= 2.0;
  for (int i = 0; i < 100; ++i) {
    const double mid = 0.5 * (lo + hi);
    (F(mid) < 0.0 ? lo : hi) = mid;
  }
  d.x = static_cast<float>(0.5 * (lo + hi));
  d.psi = static_cast<float>(psi(0.5 * (lo + hi)));
  return d;
}

LagStrain lag_strain(int b, int h, int h0, float As0, float M0k, float Es) {
  LagStrain s;
  s.rho = As0 / (0.5f * static_cast<float>(b) * static_cast<float>(h));
  // (the factor to the four places the book prints, the strain from it)
  s.alpha = std::round(CALALFF(1, s.rho) * 1.0e4f) / 1.0e4f;
  // (in double: the strain is printed to 10^-8, a digit float may miss)
  s.eps0 = static_cast<float>(static_cast<double>(s.alpha) * M0k * 1.0e6 /
                              (static_cast<double>(Es) * As0 * static_cast<double>(h0)));
  return s;
}

void write_lag_strain(Report& rp, const LagStrain& s, int b, int h, int h0, float As0, float M0k, float Es,
                      bool h01) {
  rp.book({R"($\rho_{te}=\frac{A_{s0}}{0.5bh}=\frac{)", F(As0, 7, 1), R"(}{0.5\times)", I(b, 4), R"(\times)", I(h, 4),
           "}=", F(s.rho, 8, 6), R"($,\ 查GB50367-2013表9.2.9，得$\alpha_{sp}=)", F(s.alpha, 6, 4), R"($\\[9pt])"});
  // (the bars' modulus stated under the name the formula substitutes)
  rp.book({R"(原钢筋弹性模量$E_s=)", F(Es, 7, 0), R"(N/mm^2$\\[9pt])"});
  rp.book(h01 ? R"($\epsilon_{sp,0}=\frac{\alpha_{sp}M_{0k}}{E_sA_{s0}h_{01}}$)"
              : R"($\epsilon_{sp,0}=\frac{\alpha_{sp}M_{0k}}{E_sA_{s0}h_0}$)");
  rp.book({R"(\indent$=\frac{)", F(s.alpha, 6, 4), R"(\times)", F(M0k, 7, 2), R"(\times10^6}{)", F(Es, 8, 0),
           R"(\times)", F(As0, 7, 1), R"(\times)", I(h0, 4), "}=", F(static_cast<double>(s.eps0) * 1.0e4, 9, 4),
           R"(\times10^{-4}$\\[9pt])"});
  rp.result({" εsp0=αsp×M0k/(Es×As0×h0)=", F(s.eps0, 10, 8)});
}

// The depths to the 0.1 and 0.01 mm and the strain to the 10^-8 the lines
// print: the factor is worked from the numbers it is printed with (at a
// shallow zone a depth rounded to 0.1 mm moves it in the second place).
// The places the depth x of the factor is printed with: two, or more while
// two read it as nought (a zone of a few thousandths of a millimetre over
// bars of a fraction of a square millimetre; the factor h/x of it is large
// but has a value, which a depth read as 0.00 would not give).
static int lag_depth_places(float x) {
  int d = 2;
  while (d < 8 && x > 0.0f && std::strtod(qov::Fw(x, 24, d).c_str(), nullptr) == 0.0) ++d;
  return d;
}

double printed_lag_factor(float hs, float x, float eps0, float fsp) {
  // (read back from the text the lines print, so that a value half-way
  // between two printed ones is taken as the printer rounds it; a value
  // the field cannot hold is taken as it is)
  auto to = [](float v, int d) {
    const std::string t = qov::Fw(v, 24, d);
    char* end = nullptr;
    const double r = std::strtod(t.c_str(), &end);
    return end != t.c_str() ? r : static_cast<double>(v);
  };
  return lag_factor_exact(to(hs, 1), to(x, lag_depth_places(x)), to(eps0, 8), fsp);
}

float write_lag_factor(Report& rp, const std::string& name, const std::string& hs_name, const std::string& x_name,
                       float hs, float x, float eps0, float fsp, bool held_at_zero) {
  const double psi = printed_lag_factor(hs, x, eps0, fsp);
  rp.result({" ", name, "=(0.8×0.0033×", hs_name, "/", x_name, "-0.0033-εsp0)/(Fsp/Esp)=(0.8×0.0033×",
             F(hs, 6, 1), "/", basis::Fplaces(x, 8, 2, lag_depth_places(x)), "-0.0033-", F(eps0, 10, 8), ")/(", F(fsp, 4, 0), "/",
             F(kEsp, 8, 0), ")=", basis::Ffit(psi, 8, 3)});
  // (the first factor of an iteration, psi_sp0, or the factor psi_sp)
  const bool first = name == "ψsp0";
  if (psi > 1.0f) rp.result(first ? " ψsp0>1, 取ψsp=1.0" : " ψsp>1, 取ψsp=1");
  if (held_at_zero && psi < 0.0f) rp.result(first ? " ψsp0<0, 取ψsp=0" : " ψsp<0, 取ψsp=0");
  return static_cast<float>(psi);
}

void book_lag_numbers(Report& rp, const std::string& opening, float hs, float x, float eps0, float fsp,
                      const std::string& tail) {
  rp.book({opening, F(hs, 6, 1), "/", basis::Fplaces(x, 8, 2, lag_depth_places(x)), "-0.0033-",
           F(static_cast<double>(eps0) * 1.0e4, 9, 4), R"(\times10^{-4}}{)", F(fsp, 4, 0), "/", F(kEsp, 8, 0), "}=",
           basis::Ffit(printed_lag_factor(hs, x, eps0, fsp), 8, 4), tail});
}

CompressionBars compression_bars(Report& rp, bool held, float x, int ap, float As0p, int fcu, float Es, float fy0) {
  CompressionBars c{fy0, qov::Fw(fy0, 4, 0)};
  if (!held || !branches::below_twice_cover(x, ap, As0p)) return c;
  const float grade = static_cast<float>(fcu);
  const float beta1 = stress_block(grade).beta1, ecu = eps_cu(grade);
  c.stress = static_cast<float>(branches::held_zone_compression_stress(x, ap, beta1, ecu, Es, fy0, fy0));
  flexure::write_held_bar_stress(rp, {"x=0.85ξb×h0", R"(x=0.85\xi_bh_0)", "x", "x"}, x, ap, beta1, ecu, Es, c.stress);
  c.text = flexure::held_stress_text(c.stress);
  c.book = R"(\sigma^,_s)";
  return c;
}

void write_lag_depth(Report& rp, const LagDepth& d, bool above_twice_cover) {
  rp.book({R"(由式(9.2.3-2)与式(9.2.3-3)联立求解，得$x=)", basis::Ffit(d.x, 7, 1),
           above_twice_cover ? R"(mm\geq2a^,,\ \psi_{sp}=)" : R"(mm,\ \psi_{sp}=)", basis::Ffit(d.psi, 6, 3),
           R"($\\[9pt])"});
  rp.result({" 由式(9.2.3-2)与式(9.2.3-3)联立求解，得x=", basis::Ffit(d.x, 7, 1), "mm, ψsp=", basis::Ffit(d.psi, 6, 3)});
}

bool solve_depth(float A, float B, float C, int ap, int h, float& x) {
  const float D = B * B - 4.0f * A * C;
  if (!(D > 0.0f)) return false;
  const float r = std::sqrt(D);
  const float x1 = (-B - r) / (2.0f * A);
  x = x1;
  if (x1 < static_cast<float>(2 * ap)) x = (-B + r) / (2.0f * A);
  if (x > static_cast<float>(h)) x = x1;
  return true;
}

void report_depth(Report& rp, float A, float B, float C, float x, int raised_ap) {
  using basis::flexure::depth_or_branch;
  const std::string tex = basis::flexure::no_depth_bound(raised_ap, raised_ap > 0, true);
  const std::string plain = basis::flexure::no_depth_bound(raised_ap, raised_ap > 0, false);
  rp.book({"$A=", basis::Ffit(A, 8, 1), R"(,\ B=)", basis::Ffit(B, 12, 1), R"(,\ C=)", basis::Ffit(C, 14, 0), R"(,\ x)",
           depth_or_branch(x, basis::Ffit(x, 8, 1) + "mm", tex), R"($\\[9pt])"});
  if (x < 0.0f)
    rp.book({R"(求解二次方程,\ 得：$x)", tex, R"($\\[9pt])"});
  else
    rp.book({R"(求解二次方程,\ 得：$x=)", basis::Ffit(x, 7, 2), R"(mm$\\[9pt])"});
  rp.result({" A=", basis::Ffit(A, 8, 1), ", B=", basis::Ffit(B, 12, 1), ", C=", basis::Ffit(C, 14, 0), ", x",
             depth_or_branch(x, basis::Ffit(x, 8, 1) + "mm", plain)});
}

std::string depth_equation(bool tee, bool web, const std::string& fc) {
  return std::string("(ψsp×Fsp×Asp+Fy0×As0") + (tee && web ? "-α1×" + fc + "×(B\"f-B)h\"f" : "") +
         "-F\"y0×A\"s0-F\"sp×A\"sp)/(α1×" + fc + "×" + (tee && !web ? "B\"f" : "B") + ")";
}

std::string depth_equation_book(bool tee, bool web, const std::string& psi, const std::string& fc) {
  return R"(\frac{)" +
         depth_terms(psi + "f_{sp}A_{sp}", "f_{y0}A_{s0}", tee && web ? R"(\alpha_1)" + fc + "(b^,_f-b)h^,_f" : "",
                     "f^,_{y0}A^,_{s0}", "f^,_{sp}A^,_{sp}") +
         R"(}{\alpha_1)" + fc + (tee && !web ? "b^,_f}" : "b}");
}

std::string depth_terms(const std::string& steel, const std::string& bars, const std::string& overhang,
                        const std::string& compression_bars, const std::string& compression_plate) {
  return steel + "+" + bars + (overhang.empty() ? "" : "-" + overhang) + "-" + compression_bars + "-" +
         compression_plate;
}

void book_moment_about_bars(Report& rp, const AboutBarsLine& l) {
  rp.book(R"($M_u=f_{y0}A_{s0}(h_{01}-a^,)+\psi_{sp}f_{sp}A_{sp}(h-a_a-a^,)+f^,_{sp}A^,_{sp}a^,$\\[9pt])");
  // (areas of 10^5 mm2 and more, which the plate and angle fields take, in full)
  rp.book({R"(\indent$=)", F(l.fy0, 4, 0), R"(\times)", Ffit(l.As0, 7, 1), R"(\times()", I(l.h - l.a, 4), "-",
           I(l.ap, 3), ")+", F(l.psi, 6, 4), R"(\times)", F(l.fsp, 4, 0), R"(\times)", Ffit(l.Asp, 7, 1),
           R"(\times()", I(l.h, 4), "-", l.aa, "-", I(l.ap, 3), ")+", F(l.fsp, 4, 0), R"(\times)",
           Ffit(l.Aspp, 7, 1), R"(\times)", I(l.ap, 3), "=", Ffit(l.Mu / 1.0e6f, 9, 2), R"(kN\bullet m$\\[9pt])"});
}

std::string no_real_depth(Report& rp) {
  rp.book(R"(求解二次方程时，遇到根号下数值小于0！\\[5pt])");
  rp.result(" 解二次方程时，遇到根号下数值小于0！");
  return "解二次方程时，遇到根号下数值小于0！";
}

std::string moment_above_capacity(Report& rp, float M0k, float Mu0) {
  const float Mu0k = Mu0 / 1.0e6f;
  rp.book({R"(加固前原作用弯矩标准值:\ $M_{0k}=)", basis::Ffit(M0k, 7, 2), R"(kN\bullet m$不得大于梁原有承载力$M_{u0}=)",
           basis::Ffit(Mu0k, 7, 2), R"(kN\bullet m$\\[9pt])"});
  rp.result({" 加固前原作用弯矩标准值: M0=", basis::Ffit(M0k, 7, 2), "kN·m不得大于梁原有承载力Mu0=", basis::Ffit(Mu0k, 7, 2), "kN·m"});
  return line({"M0k=", basis::Ffit(M0k, 7, 2), "kN·m不得大于Mu0=", basis::Ffit(Mu0k, 7, 2), "kN·m！"});
}

std::string no_increase_from_nothing(Report& rp) {
  const char* const why = "原梁受弯承载力Mu0=0, 弯矩提高系数无限大, 不符合粘钢板加固梁条件！";
  rp.book(R"(原梁受弯承载力$M_{u0}=0$,\ 弯矩提高系数无限大,\ 不符合粘钢板加固梁的条件！\\[9pt])");
  rp.result(std::string(" ") + why);
  return why;
}


float extension_length(Report& rp, int fcu, float fsp, int t) {
  rp.result(" 计算钢板粘贴延伸长度");
  rp.book(R"(计算钢板粘贴延伸长度\\[9pt])");
  const float ft = GETFT(rp, static_cast<float>(fcu));
  float fbd = 0.5f * ft;
  if (fbd < 0.5f) fbd = 0.5f;
  if (fbd > 0.8f) fbd = 0.8f;
  rp.book({"$f_t=", basis::Fstr(ft, 5, 2), R"(MPa,\ 0.5f_t=)", F(0.5f * ft, 5, 3), R"(MPa$,\ 取$f_{bd}=)", F(fbd, 5, 3),
           R"(MPa$\\[9pt])"});
  rp.book(R"(据GB50367-2013式(9.2.5)\\[9pt])");
  const float lsp = 200.0f + fsp * static_cast<float>(t) / fbd;
  rp.book({R"($l_{sp}\geq 200+f_{sp}t_{sp}/f_{bd}=200+)", F(fsp, 5, 0), R"(\times)", I(t, 4), "/", F(fbd, 5, 3),
           "=", F(lsp, 7, 1), R"(mm$\\[9pt])"});
  rp.result({" Lsp≥200+Fsp×tsp/Fbd=200+", F(fsp, 5, 0), "×", I(t, 3), "/", F(fbd, 5, 3), "=", F(lsp, 7, 1), "mm"});
  return lsp;
}

void finish(Report& rp, const std::string& summary, int calls) {
  lines::squeezed_status(rp, summary, calls);
  rp.book(R"(\end{document})");
  rp.close();
}

}  // namespace qov::steel
