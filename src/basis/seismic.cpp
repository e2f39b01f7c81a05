#include "basis/seismic.h"

#include <string>

#include "basis/output_limits.h"
#include "basis/seismic_section.h"
#include "platform/fortran.h"
#include "platform/streams.h"

namespace qov::basis {
namespace {

// Building classes A, B, C: name and follow-up service life (GB50023-2009).
// A class outside 1..3 is taken as C, the class the building-class list
// falls back to; C also takes the full gamma_RE, the safe side.
struct BuildingClass {
  const char* name;
  const char* years;
  bool a_class;
};
BuildingClass building(int labc) {
  if (labc == 1) return {"A类建筑", "30", true};
  if (labc == 2) return {"B类建筑", "40", false};
  return {"C类建筑", "50", false};
}

// "<lead>A类建筑,\ 后续使用所限30年,\ $\gamma_{Ra}=...$<end>" with the
// literal gamma_RE text and, for A class, the literal 0.85 gamma_RE text.
std::string class_line(const std::string& lead, const BuildingClass& c, const std::string& gre,
                       const std::string& gra_a, const std::string& end) {
  std::string s = lead + c.name + ",\\ 后续使用所限" + c.years + "年,\\ ";
  // (an A-class building's gamma_Ra = 0.85 gamma_RE, GB50023-2009 3.0.5:
  // gamma_RE stated before the formula substitutes it)
  if (c.a_class) s += "$\\gamma_{RE}=" + gre + "$,\\ $\\gamma_{Ra}=0.85\\gamma_{RE}=0.85\\times" + gre + "=" + gra_a + "$";
  else s += "$\\gamma_{Ra}=\\gamma_{RE}=" + gre + "$";
  return s + end;
}

constexpr char kTabLead[] = "\\hspace{4em}\\=\\ 抗震设计,\\ ";  // sets the tab
constexpr char kNextLead[] = "\\>抗震设计,\\ ";                 // at the tab
constexpr char kNonSeismic[] = "\\hspace{4em}\\=\\ 非抗震设计\\\\";

// Axial-compression ratio n = N / (fc A), N in newtons.
std::string ratio_line(float N, float fc, float b, float h, float n, const char* fc_symbol = "f_c",
                       const char* area_symbol = "A") {
  return "\\hspace{4em}\\=\\ 轴压比$n=\\frac{N}{" + std::string(fc_symbol) + area_symbol + "}=\\frac{" + Fw(N * 1000.0f, 11, 0) + "}{" +
         basis::Fstr(fc, 4, 1) + "\\times" + Fw(b * h, 9, 0) + "}=" + Fw(n, 5, 3) + "$\\\\[9pt]";
}
constexpr char kRatioUnknown[] = "\\hspace{4em}\\=\\ 轴压比未知，偏安全假设轴压比大于0.15\\\\";

void summary8(Report& rp, const BuildingClass& c, float gra) {
  rp.result({std::string(" 抗震设计："), c.name, ", γRa=", Fw(gra, 7, 4)});
}

void check_lines(Report& rp, float gre) {
  rp.book({"\\hspace{4em}\\=\\ 请核对输入的$\\gamma_{RE}=", Fw(gre, 5, 2), "$与轴压比是否匹配！"});
  rp.result({" 请核对输入的γRE=", Fw(gre, 5, 2), "与轴压比是否匹配！"});
}

}  // namespace

float gamma_ra(bool a_class, float gamma_re) { return a_class ? 0.85f * gamma_re : gamma_re; }
float gamma_ra_shear(bool a_class) { return gamma_ra(a_class, 0.85f); }
// 0.6375 as the books print it: 0.85f x 0.75f rounds one bit above it in
// float (0.63750005), and every flexural capacity of an A-class appraisal is
// divided by this value.
float gamma_ra_flexure(bool a_class) { return a_class ? 0.6375f : 0.75f; }

void DEFGRA(Report& rp, const int& kdz, const int& labc, const float& b, const float& h,
            const float& fc, const float& N, float& gra, const char* fc_symbol, const char* area_symbol) {
  rp.book("\\begin{tabbing}");
  if (kdz == 1) {
    const BuildingClass c = building(labc);
    const float n = N * 1000.0f / (fc * b * h);
    if (n < 0) {
      // Axial tension: gamma_RE = 0.85.
      rp.book(class_line(kTabLead, c, "0.85", "0.7225", "\\\\"));
      gra = gamma_ra_shear(c.a_class);
    } else if (column_gamma_re(n) < 0.80f) {
      // Ratio below 0.15 (column_gamma_re, GB50011-2010 table 5.4.2):
      // gamma_RE = 0.75.
      rp.book(ratio_line(N, fc, b, h, n, fc_symbol, area_symbol));
      rp.book(class_line(kNextLead, c, "0.75", "0.6375", "\\\\"));
      gra = gamma_ra_flexure(c.a_class);
    } else {
      // Ratio 0.15 or more: gamma_RE = 0.80. A ratio above 10 means that no
      // axial force was given; 0.80 is then the safe assumption.
      rp.book(n <= 10 ? ratio_line(N, fc, b, h, n, fc_symbol, area_symbol) : kRatioUnknown);
      rp.book(class_line(kNextLead, c, "0.80", "0.68", "\\\\"));
      gra = gamma_ra(c.a_class, 0.80f);
    }
    summary8(rp, c, gra);
  } else {
    rp.book(kNonSeismic);
    rp.result(" 非抗震设计");
  }
  rp.book("\\end{tabbing}");
}

RatioStrength axial_ratio_strength(Report& rp, bool older, float fca, float fc, const char* tex, const char* text) {
  if (!older) return {fc, tex, text};
  rp.book("轴压比取原规范轴心抗压强度$f_{ca}=" + basis::Fstr(fca, 4, 1) + "N/mm^2$\\\\[9pt]");
  return {fca, "f_{ca}", "Fca"};
}

float column_gamma_re(float n) { return n < 0.15f ? 0.75f : 0.80f; }

float entered_column_gamma_re(float entered, float n) {
  const float by_ratio = column_gamma_re(n);
  return entered > by_ratio ? entered : by_ratio;
}

void DEFGRA403(Report& rp, const int& kdz, const int& labc, const float& b, const float& h,
               const float& fc, const float& N, const float& gre, float& gra, const char* fc_symbol,
               const char* fc_text) {
  rp.book("\\begin{tabbing}");
  if (kdz == 1) {
    const BuildingClass c = building(labc);
    const float n = N * 1000.0f / (fc * b * h);
    const bool known = n <= 10;  // a ratio above 10: no axial force given
    const float by_ratio = column_gamma_re(n);
    const float taken = entered_column_gamma_re(gre, n);
    // (the radio offers 0.75 and 0.80; a value within 0.005 of the ratio's is it)
    const bool matches = gre > by_ratio - 0.005f && gre < by_ratio + 0.005f;
    rp.book(known ? ratio_line(N, fc, b, h, n, fc_symbol) : kRatioUnknown);
    if (matches && by_ratio < 0.76f) {
      // Below 0.15 with 0.75 entered: the fixed line of the ratio below 0.15.
      rp.book(class_line(kNextLead, c, "0.75", "0.6375", "\\\\"));
      gra = gamma_ra_flexure(c.a_class);
    } else {
      if (!matches) {
        if (known)
          rp.result({" 轴压比n=N/(", fc_text, "×A)=", Fw(N * 1000.0f, 11, 0), "/(", basis::Fstr(fc, 4, 1), "×",
                     Fw(b * h, 9, 0), ")=", Fw(n, 5, 3)});
        const std::string t = Fw(taken, 4, 2);
        if (taken > gre) {
          rp.book("\\hspace{4em}\\=\\ 按轴压比取$\\gamma_{RE}=" + t + "$(GB50011-2010表5.4.2)\\\\");
          rp.result(" 按轴压比取γRE=" + t + "(GB50011-2010表5.4.2)");
        } else {
          rp.book("\\hspace{4em}\\=\\ 取输入的$\\gamma_{RE}=" + t + "$,\\ 不小于轴压比对应的" + Fw(by_ratio, 4, 2) +
                  "(偏安全)\\\\");
          rp.result(" 取输入的γRE=" + t + ", 不小于轴压比对应的" + Fw(by_ratio, 4, 2) + "(偏安全)");
        }
      }
      gra = taken < 0.76f ? gamma_ra_flexure(c.a_class) : gamma_ra(c.a_class, taken);
      rp.book(class_line(kTabLead, c, Fw(taken, 4, 2), Fw(gra, 7, 4), "\\\\"));
      if (!matches) check_lines(rp, gre);
    }
    summary8(rp, c, gra);
  } else {
    rp.book(kNonSeismic);
    rp.result(" 非抗震设计");
  }
  rp.book("\\end{tabbing}");
}

namespace {

// One trial of gamma_RE: NuE = Nu / gamma_Ra and its ratio.
CapacityRatioTrial capacity_trial(bool a_class, float gre, float Nu, float fc, float A) {
  CapacityRatioTrial t;
  t.gre = gre;
  t.gra = gamma_ra(a_class, gre);
  t.NuE = Nu / t.gra;
  t.n = t.NuE * 1000.0f / (fc * A);
  // (the trial holds where its ratio gives back its gamma_RE)
  t.holds = (gre < 0.775f) == (column_gamma_re(t.n) < 0.775f);
  return t;
}

// The ratio n to three decimals; a ratio below 0.15 that three decimals
// round up to 0.150 takes as many more as it needs to read below 0.15, so
// that no line prints "0.150<0.15".
std::string ratio_text(float n) {
  std::string s = Ffit(n, 5, 3);
  for (int d = 4; n < 0.15f && !(std::stod(s) < 0.15) && d <= 9; ++d) s = Ffit(n, d + 2, d);
  return s;
}

void trial_lines(Report& rp, const CapacityRatioTrial& t, float Nu, float fc, float A) {
  const bool low = column_gamma_re(t.n) < 0.775f;  // n below 0.15
  const std::string gre = Fw(t.gre, 4, 2), gra = Fw(t.gra, 6, 4), nu = Ffit(Nu, 9, 2), nue = Ffit(t.NuE, 9, 2),
                    N = Ffit(t.NuE * 1000.0f, 11, 0), f = basis::Fstr(fc, 4, 1), a = Ffit(A, 9, 0), n = ratio_text(t.n);
  rp.result({" γRE=", gre, ", γRa=", gra, ": NuE=", nu, "/", gra, "=", nue, "kN, nE=", N, "/(", f, "×", a, ")=", n,
             low ? "<0.15, " : "≥0.15, ", t.holds ? "相符" : "不符"});
  rp.book({R"($\gamma_{RE}=)", gre, R"(,\ \gamma_{Ra}=)", gra, R"(:\ N_{uE}=)", nu, "/", gra, "=", nue,
           R"(kN,\ n_E=\frac{)", N, "}{", f, R"(\times)", a, "}=", n, low ? "<0.15" : R"(\geq0.15)", R"($,\ )",
           t.holds ? "相符" : "不符", R"(\\[9pt])"});
}

}  // namespace

CapacityRatioFactor seismic_factor_at_capacity(int labc, float Nu, float fc, float A) {
  const bool a_class = building(labc).a_class;
  CapacityRatioFactor f;
  f.at080 = capacity_trial(a_class, 0.80f, Nu, fc, A);
  if (f.at080.holds) {
    f.gra = f.at080.gra, f.NuE = f.at080.NuE;
    return f;
  }
  f.at075 = capacity_trial(a_class, 0.75f, Nu, fc, A);
  if (f.at075.holds) {
    f.gra = f.at075.gra, f.NuE = f.at075.NuE;
    return f;
  }
  // Neither: the force at the ratio 0.15, below which 0.75 passes.
  f.at_limit = true;
  f.gra = f.at075.gra;
  f.NuE = 0.15f * fc * A / 1000.0f;
  return f;
}

void write_seismic_class_ratio_below(Report& rp, int labc) {
  const BuildingClass c = building(labc);
  const char* factor = c.a_class ? R"($\gamma_{Ra}=0.85\gamma_{RE}$)" : R"($\gamma_{Ra}=\gamma_{RE}$)";
  rp.book("\\begin{tabbing}");
  rp.book({kTabLead, c.name, ",\\ 后续使用所限", c.years, "年,\\ ", factor,
           R"(,\ $\gamma_{RE}$按轴压力$N=N_{uE}$的轴压比确定(见后)\\)"});
  rp.book("\\end{tabbing}");
  rp.result({std::string(" 抗震设计："), c.name, c.a_class ? ", γRa=0.85γRE" : ", γRa=γRE",
             ", γRE按轴压力N=NuE的轴压比确定(见后)"});
}

std::string write_seismic_capacity_by_ratio(Report& rp, const CapacityRatioFactor& f, float Nu, float fc, float A,
                                            const char* fc_symbol, const char* fc_text) {
  // The ratio that chooses gamma_RE (GB50011-2010 5.4.2) is that of the
  // seismic capacity NuE, n_E = NuE/(fc A): named apart from the ratio n a
  // book may state of the static force or capacity (GB50010-2010 6.2.3).
  // (the section A as the caller states it, A_{c0}: the existing column's;
  // A alone names its quadratic's coefficient)
  const std::string tex = fc_symbol, text = fc_text;
  rp.result(" 轴压力取N=NuE=Nu/γRa, 轴压比nE=NuE/(" + text + "×Ac0): nE<0.15时γRE=0.75, nE≥0.15时γRE=0.80(GB50011-2010 5.4.2)");
  rp.book(R"(轴压力取$N=N_{uE}=N_u/\gamma_{Ra}$,\ 轴压比$n_E=\frac{N_{uE}}{)" + tex +
          R"(A_{c0}}$:\ $n_E<0.15$时$\gamma_{RE}=0.75$,\ $n_E\geq0.15$时$\gamma_{RE}=0.80$(GB50011-2010\ 5.4.2)\\[9pt])");
  trial_lines(rp, f.at080, Nu, fc, A);
  if (!f.at080.holds) trial_lines(rp, f.at075, Nu, fc, A);
  if (!f.at_limit) return write_seismic_axial_capacity(rp, f.gra, Nu, f.NuE);
  const std::string fw = basis::Fstr(fc, 4, 1), a = Ffit(A, 9, 0), nue = Ffit(f.NuE, 9, 2);
  rp.result({" 轴压比0.15以下γRE=0.75均满足, 达0.15时γRE=0.80不满足: NuE=0.15×", text, "×Ac0=0.15×", fw, "×", a, "=",
             nue, "kN"});
  rp.book({R"(轴压比0.15以下$\gamma_{RE}=0.75$均满足,\ 达0.15时$\gamma_{RE}=0.80$不满足:\ $N_{uE}=0.15)", tex,
           R"(A_{c0}=0.15\times)", fw, R"(\times)", a, "=", nue, R"(kN$\\[9pt])"});
  std::string value = nue;
  value.erase(0, value.find_first_not_of(' '));
  return "NuE=0.15" + text + "Ac0=" + value + "kN";
}

void DEFMGRA(Report& rp, const int& kdz, const int& labc, const int& print, float& gra) {
  // Flexure: gamma_RE = 0.75. The callers are inside their own tabbing.
  if (kdz == 1) {
    const BuildingClass c = building(labc);
    gra = gamma_ra_flexure(c.a_class);
    if (print > 0) rp.book(class_line(kTabLead, c, "0.75", "0.6375", "\\\\"));
  } else if (print > 0) {
    rp.book(kNonSeismic);
  }
}

void DEFVGRA(Report& rp, const int& kdz, const int& labc, float& gra) {
  // Shear: gamma_RE = 0.85.
  if (kdz == 1) {
    const BuildingClass c = building(labc);
    gra = gamma_ra_shear(c.a_class);
    rp.book(class_line("\\hspace{4em}", c, "0.85", "0.7225", "\\\\[9pt]"));
  } else {
    rp.book(kNonSeismic);
  }
}

}  // namespace qov::basis
