#include "basis/perpendicular_axial.h"

#include <algorithm>
#include <vector>

#include "basis/jacketed_axial.h"
#include "basis/kernel_lines.h"
#include "basis/materials.h"
#include "basis/output_limits.h"
#include "basis/stability.h"
#include "basis/strength_lines.h"

namespace qov::basis {

namespace {

using lines::F;

// The existing and the new bars of a jacketed column, all of them (both
// faces, or all round), by the names of the axial formula they stand in
// (stated by write_bar_totals), and its two concretes, as the ratio's lines
// print them.
std::vector<lines::AreaTerm> bar_terms(double As0_total, double Asp_total) {
  return {{"As0,tot", "A_{s0,tot}", As0_total}, {"A\"s,tot", "A^,_{s,tot}", Asp_total}};
}
std::vector<lines::AreaTerm> area_terms(double Ac0, double Ac) {
  return {{"Ac0", "A_{c0}", Ac0}, {"Ac", "A_c", Ac}};
}

// The terms of the check: phi by lc/b (a circle's by lc/d), the existing
// concrete at its axial strength fc0, or at the one the caller gives (the
// older code's axial fca in A- and B-class appraisal), the bars' strengths
// held at 400 N/mm2 in compression (the steel of a frame or a strut at its
// own f).
struct Terms {
  float ratio_b = 0, phi = 0;
  double fc0 = 0, fy0 = 0, fy = 0;
};

Terms terms_of(Report& rp, const PerpendicularColumn& c) {
  Terms t;
  t.ratio_b = static_cast<float>(c.lc) / static_cast<float>(c.b);
  // (to the four places it is printed with, rounded down: the book's
  // numbers give its value, and a design's area from N / (0.9 phi) the line
  // that prints it)
  t.phi = phi_as_printed(c.circle ? GETPHIC(rp, t.ratio_b) : GETRPHI(rp, 1, 1, t.ratio_b));
  t.fc0 = c.concrete.fc > 0.0f ? c.concrete.fc : GETFC(rp, static_cast<float>(c.fcu0));
  t.fy0 = bar_compression_strength(c.fy0);
  t.fy = c.added == AxialAddition::Jacket ? bar_compression_strength(c.fy) : c.fy;
  return t;
}

// The factor on the added steel's force: alpha_a of a frame, 0.9 of a strut.
double added_factor(const PerpendicularColumn& c) {
  return c.added == AxialAddition::SteelFrame || c.added == AxialAddition::Strut ? c.alpha : 0.0;
}
// The factor on the existing concrete: psi_sc of a frame, else 1.
double concrete_factor(const PerpendicularColumn& c) {
  return c.added == AxialAddition::SteelFrame ? c.psi_sc : 1.0;
}

// The clause of the added capacity as the book names it.
const char* clause(AxialAddition a) {
  switch (a) {
    case AxialAddition::Jacket: return "GB50367-2013式(5.3.1)";
    case AxialAddition::SteelFrame: return "GB50367-2013式(8.2.1)";
    case AxialAddition::Strut: return "GB50367-2013式(7.4.1)";
    case AxialAddition::Confinement: return R"(GB50010-2010式(6.2.15),\ 约束混凝土$f_{cc}$)";
    case AxialAddition::Replacement: return "GB50367-2013式(6.2.1)";
    default: return "GB50010-2010式(6.2.15)";
  }
}

struct Capacity {
  double Nu = 0, ratio = 0;
  bool net = false;
};

Capacity capacity_with_records(Report& rp, const PerpendicularColumn& c, const Terms& t, double As0,
                               double Asp) {
  Capacity k;
  // (a frame's angles of both faces, the total the result file's sum names,
  // stated ahead of it and of the strength the check takes)
  if (c.added == AxialAddition::SteelFrame) rp.result({" 全部角钢Aa,tot=", Ffit(Asp, 3, 1), "mm^2"});
  // (in A- and B-class appraisal the strength the check takes, said first)
  write_older_axial_concrete(rp, c.concrete);
  const std::string phi_line = std::string(c.circle ? R"($l_0/d=)" : R"($l_0/b=)") + Ffit(t.ratio_b, 6, 2) + R"(,\ \varphi=)" + Ffactor(t.phi, 6, 4);
  if (c.added == AxialAddition::Jacket) {
    const JacketedAxial j = jacketed_axial_capacity(t.phi, t.fc0, c.Ac0, t.fy0, As0, c.fc, c.Ac, t.fy, Asp);
    k.Nu = j.Nu, k.ratio = j.ratio, k.net = j.net;
    rp.result({c.circle ? " 垂直于弯矩作用平面: l0/d=" : " 垂直于弯矩作用平面: l0/b=", Ffit(t.ratio_b, 6, 2), "; φ=", Ffactor(t.phi, 6, 4), "; Nu⊥=0.9φ[",
               c.concrete.text, "×", j.net ? "(Ac0-As0)" : "Ac0", "+Fy0×As0+0.8Fc×", j.net ? "(Ac-As)" : "Ac", "+0.8Fy×As]=",
               Ffit(j.Nu / 1000.0, 12, 2), "kN"});
    rp.book(std::string(R"(按GB50010-2010第6.2.17条验算垂直于弯矩作用平面的轴心受压承载力()") + clause(c.added) +
            R"()：\\[9pt])");
    write_bar_totals(rp, As0, Asp, static_cast<float>(t.fy0), static_cast<float>(t.fy));
    if (j.net)
      rp.book({lines::all_bars_ratio(bar_terms(As0, Asp), area_terms(c.Ac0, c.Ac), j.ratio).book,
               // (the words on a line of their own: the totals' names widen the ratio)
               R"(\%>3\%$,\\截面积扣除钢筋面积(GB50010-2010第6.2.15条)\\[9pt])"});
    rp.book({phi_line, R"(,\ N_{u\perp}=0.9\varphi[)", c.concrete.tex,
             j.net ? R"((A_{c0}-A_{s0,tot})+f^,_{y0}A_{s0,tot})" : R"(A_{c0}+f^,_{y0}A_{s0,tot})",
             j.net ? R"(+0.8f_c(A_c-A^,_{s,tot})+0.8f^,_yA^,_{s,tot}]$\\[9pt])"
                   : R"(+0.8f_cA_c+0.8f^,_yA^,_{s,tot}]$\\[9pt])"});
    lines::book_jacketed_axial_numbers(rp, t.phi, t.fc0, c.Ac0, t.fy0, As0, c.fc, c.Ac, t.fy, Asp, j.net);
    rp.book({R"(\indent$=)", Ffit(j.Nu / 1000.0, 12, 2), R"(kN$\\[9pt])"});
    return k;
  }
  // The steel of a frame or a strut stands outside the section: the
  // existing concrete is net of the existing bars alone. (Replaced
  // concrete: the bars over the whole section, taken out of the existing
  // concrete.)
  const bool replaced = c.added == AxialAddition::Replacement;
  const JacketedAxial bars = jacketed_bar_ratio(replaced ? c.Ac0 + c.Ac : c.Ac0, As0, 0.0, 0.0);
  k.ratio = bars.ratio, k.net = bars.net;
  const double Acn = bars.net ? c.Ac0 - As0 : c.Ac0;
  const bool frame = c.added == AxialAddition::SteelFrame, confined = c.added == AxialAddition::Confinement;
  const std::string acn = bars.net ? "(" + F(c.Ac0, 9, 0) + "-" + F(As0, 9, 1) + ")" : F(c.Ac0, 9, 0);
  // The terms of the sum in the order the formula names them, each with its
  // words, its symbols, its numbers and its force (N): the existing
  // concrete (psi_sc of a frame; a wrap's confined fcc), the replaced
  // concrete, the existing bars, the steel a frame or a strut adds.
  struct Term {
    std::string words, tex, numbers;
    double force;
  };
  std::vector<Term> terms;
  const double psi = concrete_factor(c), fc0 = confined ? static_cast<double>(c.fc) : t.fc0;
  const bool plain = c.plain_bars;
  // (all the existing bars, both faces, under the name of their total:
  // A_{s0,tot}, or A_{s,tot} where the caller names its bars A_s, A'_s)
  const char* total_tex = plain ? "A_{s,tot}" : "A_{s0,tot}";
  const char* total_text = plain ? "As,tot" : "As0,tot";
  terms.push_back({std::string(frame ? "ψsc×" : "") + (confined ? "Fcc" : c.concrete.text) + "×" +
                       (bars.net ? "(Ac0-As0)" : "Ac0"),
                   std::string(frame ? R"(\psi_{sc})" : "") + (confined ? "f_{cc}" : c.concrete.tex) +
                       (bars.net ? std::string("(A_{c0}-") + total_tex + ")" : std::string("A_{c0}")),
                   (frame ? F(psi, 4, 2) + R"(\times)" : std::string()) +
                       (confined ? Fstr(c.fc, 5, 2) : Fstr(t.fc0, 4, 1)) + R"(\times)" + acn,
                   psi * fc0 * Acn});
  if (replaced)
    terms.push_back({"αcFc×Azh", R"(\alpha_cf_cA_{zh})",
                     F(c.alpha, 3, 1) + R"(\times)" + Fstr(c.fc, 4, 1) + R"(\times)" + Ffit(c.Ac, 9, 0),
                     static_cast<double>(c.alpha) * c.fc * c.Ac});
  terms.push_back({"Fy0×As0", std::string(plain ? "f^,_y" : "f^,_{y0}") + total_tex, F(t.fy0, 4, 0) + R"(\times)" + Ffit(As0, 9, 1), t.fy0 * As0});
  if (const double alpha = added_factor(c); alpha > 0)
    terms.push_back({frame ? "αa×Fa×Aa,tot" : "0.9Fpy×Ap", frame ? R"(\alpha_af^,_aA^,_{a,tot})" : R"(\beta_2f^,_{py}A^,_p)",
                     F(alpha, 3, 1) + R"(\times)" + F(t.fy, 4, 0) + R"(\times)" + Ffit(Asp, 9, 1), alpha * t.fy * Asp});
  std::string words, tex, numbers;
  double sum = 0;
  for (const Term& term : terms) {
    const char* plus = words.empty() ? "" : "+";
    words += plus + term.words, tex += plus + term.tex, numbers += plus + term.numbers;
    sum += term.force;
  }
  k.Nu = 0.9 * t.phi * sum;
  rp.book(std::string(R"(按GB50010-2010第6.2.17条验算垂直于弯矩作用平面的轴心受压承载力()") + clause(c.added) +
          R"()：\\[9pt])");
  // (bars of grade 500 held at 400 in this axial check, under the name the
  // sum substitutes: the book states f'_{y0} = 435 for the eccentric lines)
  if (!plain) write_axial_bar_strength_held(rp, "f^,_{y0}", "F\"y0", static_cast<float>(c.fy0), static_cast<float>(t.fy0));
  // (the total the sum substitutes, stated under its name; in the result
  // file where the ratio's line substitutes it)
  const std::string total = Ffit(As0, 3, 1);
  rp.book({plain ? R"(全部纵筋$)" : R"(全部原纵筋$)", total_tex, "=", total, R"(mm^2$\\[9pt])"});
  // (a frame's angles of both faces under the name of their total, which
  // the sum substitutes: a face's area A'_a is the caller's)
  if (frame) {
    rp.book({R"(全部角钢$A^,_{a,tot}=)", Ffit(Asp, 3, 1), R"(mm^2$\\[9pt])"});
  }
  if (bars.net)
    rp.result({plain ? " 全部纵筋" : " 全部原纵筋", total_text, "=", total,
               replaced ? std::string("mm^2") : "mm^2; Ac0=" + Ifit(std::llround(c.Ac0), 7) + "mm^2"});
  rp.result({c.circle ? " 垂直于弯矩作用平面: l0/d=" : " 垂直于弯矩作用平面: l0/b=", Ffit(t.ratio_b, 6, 2), "; φ=", Ffactor(t.phi, 6, 4), "; Nu⊥=0.9φ[", words, "]=",
             Ffit(k.Nu / 1000.0, 12, 2), "kN"});
  // The ratio's line over the area it is worked with (replaced concrete:
  // the whole section, Ac0 + Azh), under the caller's names of the bars.
  if (bars.net && replaced)
    lines::net_concrete(rp, {{total_text, total_tex, As0}}, {{"Ac0", "A_{c0}", c.Ac0}, {"Azh", "A_{zh}", c.Ac}},
                        bars.ratio);
  else if (bars.net)
    lines::net_concrete(rp, {{total_text, total_tex, As0}}, {{"Ac0", "A_{c0}", c.Ac0}}, bars.ratio);
  rp.book({phi_line, R"(,\ N_{u\perp}=0.9\varphi[)", tex, R"(]$\\[9pt])"});
  rp.book({R"(\indent$=0.9\times)", Ffactor(t.phi, 6, 4), "[", numbers, R"(]$\\[9pt])"});
  rp.book({R"(\indent$=)", Ffit(k.Nu / 1000.0, 12, 2), R"(kN$\\[9pt])"});
  return k;
}

}  // namespace

void write_bar_totals(Report& rp, double As0_total, double Asp_total, float fyc0, float fyc) {
  const std::string a0 = Ffit(As0_total, 3, 1), a = Ffit(Asp_total, 3, 1);
  if (fyc0 > 0.0f)
    rp.book({R"(全部原纵筋$A_{s0,tot}=)", a0, R"(mm^2,\ f^,_{y0}=)", F(fyc0, 4, 0), R"(N/mm^2$,\ 全部新增纵筋$A^,_{s,tot}=)",
             a, R"(mm^2,\ f^,_y=)", F(fyc, 4, 0), R"(N/mm^2$\\[9pt])"});
  else
    rp.book({R"(全部原纵筋$A_{s0,tot}=)", a0, R"(mm^2$,\ 全部新增纵筋$A^,_{s,tot}=)", a, R"(mm^2$\\[9pt])"});
}

void write_axial_bar_strength_held(Report& rp, const char* tex, const char* text, float stated, float held) {
  if (!(held < stated)) return;
  rp.book({"取", axial_compression_strength(tex, held, stated), R"(\\[9pt])"});
  rp.result({" 取", axial_compression_strength_text(text, held, stated)});
}

void write_older_axial_concrete(Report& rp, const ExistingConcrete& concrete) {
  if (!concrete.older || concrete.stated) return;
  const std::string fca = Fstr(concrete.fc, 4, 1);
  // (in the book over two lines: in one it runs past the text width, with
  // no break TeX can fill before its value)
  rp.book(R"(A类或B类建筑,\ 垂直于弯矩作用平面按轴心受压验算,\\)");
  rp.book({R"(原混凝土取原规范轴心抗压强度$f_{ca}=)", fca, R"(N/mm^2$\\[9pt])"});
  rp.result({" A类或B类建筑, 垂直于弯矩作用平面按轴心受压验算, 原混凝土取原规范轴心抗压强度Fca=", fca, "N/mm^2"});
}

float steel_frame_confinement(int b, int h) {
  const float bmin = static_cast<float>(std::min(b, h)), bmax = static_cast<float>(std::max(b, h));
  return bmax <= 600.0f && bmax / bmin <= 1.5f ? 1.1f : 1.0f;
}

namespace {

// Where the capacity k falls short of N: what the plane asks, with its
// line (the capacity's own records written already).
PerpendicularAxial shortfall(Report& rp, const PerpendicularColumn& c, const Terms& t, const Capacity& k,
                             double As0_total, double N) {
  PerpendicularAxial p;
  p.Nu = k.Nu;
  p.carries = k.Nu >= N;
  if (p.carries) {
    write_across_holds(rp, k.Nu, N, c.load_tex, c.load_text);
    return p;
  }
  switch (c.added) {
    case AxialAddition::Jacket: {
      // The new bars the axial check alone asks (net concrete above 3 % of
      // all the bars).
      const JacketedBars need = jacketed_axial_bars(t.phi, t.fc0, c.Ac0, t.fy0, As0_total, c.fc, c.Ac, t.fy, N);
      p.need = need.Asp;
      // Its formula with its numbers: the gross concrete, or, where all the
      // bars with the gross answer pass 3 % of the section, each concrete
      // net of its bars (GB50010-2010 6.2.15), the existing concrete less
      // A's0 and the new one less the new bars (fy - fc on them), as the
      // area is worked.
      const std::string nd = Ffit(N, 11, 0) + "/(0.9×" + Ffactor(t.phi, 6, 4) + ")";
      const std::string nd_tex = Ffit(N, 11, 0) + R"(/(0.9\times)" + Ffactor(t.phi, 6, 4) + ")";
      const std::string ac0 = need.net ? "(" + F(c.Ac0, 9, 0) + "-" + Ffit(As0_total, 9, 1) + ")" : F(c.Ac0, 9, 0);
      const std::string nums = Fstr(t.fc0, 4, 1) + "×" + ac0 + "-" + F(t.fy0, 4, 0) + "×" + Ffit(As0_total, 9, 1) +
                               "-0.8×" + Fstr(c.fc, 4, 1) + "×" + F(c.Ac, 9, 0);
      const std::string nums_tex = Fstr(t.fc0, 4, 1) + R"(\times)" + ac0 + "-" + F(t.fy0, 4, 0) + R"(\times)" +
                                   Ffit(As0_total, 9, 1) + R"(-0.8\times)" + Fstr(c.fc, 4, 1) + R"(\times)" +
                                   F(c.Ac, 9, 0);
      if (need.net) {
        // (the gross answer stated under its own name before the ratio that
        // sums it; the result file, whose reader parts its lines at commas,
        // names the two sums as its ratio's line always has)
        const std::string gross = Ffit(need.gross, 3, 1);
        rp.book({R"(以全截面算得所需新增纵筋总面积$A^,_{s,g}=)", gross, R"(mm^2$\\[9pt])"});
        // (the result file states the two totals too, under the names its
        // ratio sums: A"s is the bending plane's new bars of a face)
        rp.result({" 全部原纵筋As0,tot=", Ffit(As0_total, 3, 1), "mm^2; 以全截面算得所需新增纵筋总面积A\"s,g=", gross,
                   "mm^2"});
        const lines::AllBarsRatio r =
            lines::all_bars_ratio({{"As0,tot", "A_{s0,tot}", As0_total}, {"A\"s,g", "A^,_{s,g}", need.gross}},
                                  area_terms(c.Ac0, c.Ac), need.ratio);
        rp.result({" ", r.result, "% 大于 3%, 截面积扣除钢筋面积(GB50010-2010第6.2.15条)"});
        rp.book({r.book, R"(\%>3\%$,\\截面积扣除钢筋面积(GB50010-2010第6.2.15条)\\[9pt])"});
        rp.result({" A\"s,req=[", c.load_text, "/(0.9φ)-", c.concrete.text, "×(Ac0-As0)-Fy0×As0-0.8Fc×Ac]/[0.8(Fy-Fc)]"});
        rp.result({"  =[", nd, "-", nums, "]/[0.8×(", F(t.fy, 4, 0), "-", Fstr(c.fc, 4, 1), ")]=", Ffit(p.need, 10, 1),
                   "mm^2"});
        rp.book({R"($A^,_{s,req}=\frac{)", c.load_tex, R"(/(0.9\varphi)-)", c.concrete.tex,
                 R"((A_{c0}-A_{s0,tot})-f^,_{y0}A_{s0,tot}-0.8f_cA_c}{0.8(f^,_y-f_c)}$\\[9pt])"});
        rp.book({R"(\indent$=\frac{)", nd_tex, "-", nums_tex, R"(}{0.8\times()", F(t.fy, 4, 0), "-", Fstr(c.fc, 4, 1),
                 ")}=", Ffit(p.need, 10, 1), R"(mm^2$\\[9pt])"});
      } else {
        rp.result({" A\"s,req=[", c.load_text, "/(0.9φ)-", c.concrete.text, "×Ac0-Fy0×As0-0.8Fc×Ac]/(0.8Fy)"});
        rp.result({"  =[", nd, "-", nums, "]/(0.8×", F(t.fy, 4, 0), ")=", Ffit(p.need, 10, 1), "mm^2"});
        rp.book({R"($A^,_{s,req}=\frac{)", c.load_tex, R"(/(0.9\varphi)-)", c.concrete.tex,
                 R"(A_{c0}-f^,_{y0}A_{s0,tot}-0.8f_cA_c}{0.8f^,_y}$\\[9pt])"});
        rp.book({R"(\indent$=\frac{)", nd_tex, "-", nums_tex, R"(}{0.8\times)", F(t.fy, 4, 0), "}=",
                 Ffit(p.need, 10, 1), R"(mm^2$\\[9pt])"});
      }
      rp.result({" Nu⊥<N, 垂直于弯矩作用平面需新增纵筋总面积A\"s,req=", Ffit(p.need, 10, 1), "mm^2"});
      rp.book({R"($N_{u\perp}<N$,\ 垂直于弯矩作用平面需新增纵筋总面积$A^,_{s,req}=)", Ffit(p.need, 10, 1), R"(mm^2$\\[9pt])"});
      break;
    }
    case AxialAddition::SteelFrame:
    case AxialAddition::Strut: {
      // The steel whose force makes up the difference (its concrete does
      // not change with it: the steel stands outside the section).
      const double Acn = k.net ? c.Ac0 - As0_total : c.Ac0;
      p.need = (N / (0.9 * t.phi) - concrete_factor(c) * t.fc0 * Acn - t.fy0 * As0_total) / (added_factor(c) * t.fy);
      const bool frame = c.added == AxialAddition::SteelFrame;
      rp.result({frame ? " Nu⊥<N, 垂直于弯矩作用平面需角钢总面积A\"a,req=" : " Nu⊥<N, 垂直于弯矩作用平面需撑杆角钢总面积A\"p=",
                 Ffit(p.need, 10, 1), "mm^2"});
      rp.book({frame ? R"($N_{u\perp}<N$,\ 垂直于弯矩作用平面需角钢总面积$A^,_{a,req}=)"
                     : R"($N_{u\perp}<N$,\ 垂直于弯矩作用平面需撑杆角钢总面积$A^,_p=)",
               Ffit(p.need, 10, 1), R"(mm^2$\\[9pt])"});
      break;
    }
    case AxialAddition::Replacement: {
      // The replaced area that carries N (the bars and the rest of the
      // section as they are), where the replacement concrete is the
      // stronger: (N / (0.9 phi) - fc0 (A - A's0) - f'y0 A's0) / (alpha_c fc - fc0).
      const double k_strength = c.alpha * c.fc - t.fc0;
      if (!(k_strength > 0.001)) {
        p.can_add = false;
        rp.result(" Nu⊥<N, 垂直于弯矩作用平面承载力不足, 置换混凝土强度等级偏低！");
        rp.book(R"($N_{u\perp}<N$,\ 垂直于弯矩作用平面承载力不足,\ 置换混凝土强度等级偏低！\\[9pt])");
        break;
      }
      const double whole = c.Ac0 + c.Ac - (k.net ? As0_total : 0.0);
      p.need = (N / (0.9 * t.phi) - t.fc0 * whole - t.fy0 * As0_total) / k_strength;
      // (an area beyond the whole section cannot be replaced: the grade is
      // too low for this column, said as above)
      if (p.need > whole) {
        p.can_add = false;
        rp.result(" Nu⊥<N, 垂直于弯矩作用平面承载力不足, 置换混凝土强度等级偏低！");
        rp.book(R"($N_{u\perp}<N$,\ 垂直于弯矩作用平面承载力不足,\ 置换混凝土强度等级偏低！\\[9pt])");
        break;
      }
      rp.result({" Nu⊥<N, 垂直于弯矩作用平面需置换混凝土截面积Azh=", Ffit(p.need, 10, 1), "mm^2"});
      rp.book({R"($N_{u\perp}<N$,\ 垂直于弯矩作用平面需置换混凝土截面积$A_{zh}=)", Ffit(p.need, 10, 1),
               R"(mm^2$\\[9pt])"});
      break;
    }
    case AxialAddition::Confinement:
      p.can_add = false;
      rp.result(" Nu⊥<N, 垂直于弯矩作用平面承载力不足, 不满足要求！");
      rp.book(R"($N_{u\perp}<N$,\ 垂直于弯矩作用平面承载力不足,\ 不满足要求！\\[9pt])");
      break;
    default:
      p.can_add = false;
      rp.result(" Nu⊥<N, 垂直于弯矩作用平面承载力不足, 不能用此法加固！");
      rp.book(R"($N_{u\perp}<N$,\ 垂直于弯矩作用平面承载力不足,\ 不能用此法加固！\\[9pt])");
      break;
  }
  return p;
}

}  // namespace

PerpendicularAxial perpendicular_axial(Report& rp, const PerpendicularColumn& c, double As0_total, double Asp_total,
                                       double N) {
  const Terms t = terms_of(rp, c);
  return shortfall(rp, c, t, capacity_with_records(rp, c, t, As0_total, Asp_total), As0_total, N);
}

PerpendicularAxial perpendicular_axial_written(Report& rp, const PerpendicularColumn& c, double As0_total,
                                               double Nu, double N) {
  const Terms t = terms_of(rp, c);
  Capacity k;
  k.Nu = Nu;
  k.net = jacketed_bar_ratio(c.added == AxialAddition::Replacement ? c.Ac0 + c.Ac : c.Ac0, As0_total, 0.0, 0.0).net;
  return shortfall(rp, c, t, k, As0_total, N);
}

double perpendicular_capacity(Report& rp, const PerpendicularColumn& c, double As0_total, double Asp_total) {
  return capacity_with_records(rp, c, terms_of(rp, c), As0_total, Asp_total).Nu;
}

PerpendicularColumn existing_across_column(int b, int h, int lc, int fcu0, float fy0,
                                           const ExistingConcrete& concrete) {
  PerpendicularColumn c;
  c.b = b, c.lc = lc, c.fcu0 = fcu0, c.fy0 = fy0, c.concrete = concrete;
  c.Ac0 = static_cast<double>(b) * h, c.added = AxialAddition::None;
  return c;
}

PerpendicularColumn existing_across_circle(int D, int lc, int fcu0, float fy0, double area) {
  PerpendicularColumn c = existing_across_column(D, D, lc, fcu0, fy0);
  c.circle = true;
  c.Ac0 = area;
  return c;
}

double existing_capacity_across(Report& rp, const PerpendicularColumn& c, double As0_total) {
  return perpendicular_capacity(rp, c, As0_total, 0.0);
}

double existing_capacity_across(Report& rp, int b, int h, int lc, int fcu0, float fy0, double As0_total,
                                const ExistingConcrete& concrete) {
  return existing_capacity_across(rp, existing_across_column(b, h, lc, fcu0, fy0, concrete), As0_total);
}

bool existing_carries_across(Report& rp, const PerpendicularColumn& c, double As0_total, double N) {
  const double Nu = existing_capacity_across(rp, c, As0_total);
  if (Nu >= N) write_across_holds(rp, Nu, N, c.load_tex, c.load_text);
  return Nu >= N;
}

void write_across_holds(Report& rp, double Nu_perp, double load, const char* load_tex, const char* load_text) {
  const std::string nu = Ffit(Nu_perp / 1000.0, 12, 2), n = Ffit(load / 1000.0, 12, 2);
  rp.result({" Nu⊥=", nu, "kN≥", load_text, "=", n, "kN"});
  rp.book({R"($N_{u\perp}=)", nu, R"(kN\geq )", load_tex, "=", n, R"(kN$\\[9pt])"});
}

double across_capped(Report& rp, double Nu_perp, double Nu) {
  if (!(Nu_perp < Nu)) {
    write_across_holds(rp, Nu_perp, Nu, "N_u", "Nu");
    return Nu;
  }
  rp.result({" Nu⊥<Nu, 取Nu=Nu⊥=", F(Nu_perp / 1000.0, 12, 2), "kN"});
  rp.book({R"($N_{u\perp}<N_u$,\ 取$N_u=N_{u\perp}=)", F(Nu_perp / 1000.0, 12, 2), R"(kN$\\[9pt])"});
  return Nu_perp;
}

bool existing_carries_across(Report& rp, int b, int h, int lc, int fcu0, float fy0, double As0_total, double N,
                             const ExistingConcrete& concrete) {
  return existing_carries_across(rp, existing_across_column(b, h, lc, fcu0, fy0, concrete), As0_total, N);
}

void write_in_plane_only(Report& rp, float Mu0, float M, const InPlaneOnlyWords& w) {
  rp.book({R"(原柱压弯承载力$)", w.Mu_tex, "=", w.fit_book ? Ffit(Mu0, 7, 2) : F(Mu0, 12, 2), R"(kN\bullet m\geq )",
           w.M_tex, "=", F(M, 12, 2), R"(kN\bullet m$,\ 原柱垂直于弯矩作用平面$N_{u\perp}<N$,\ )", w.verdict, R"(\\)"});
  rp.result({" 原柱压弯承载力", w.Mu, "=", F(Mu0, 12, 2), "kN·m≥", w.M, "=", F(M, 12, 2),
             "kN·m, 原柱垂直于弯矩作用平面Nu⊥<N, ", w.verdict});
}

void write_in_plane_short(Report& rp, float Mu0, float M, const InPlaneOnlyWords& w) {
  rp.book({R"(原柱压弯承载力$)", w.Mu_tex, "=", w.fit_book ? Ffit(Mu0, 7, 2) : F(Mu0, 12, 2), R"(kN\bullet m<)", w.M_tex,
           "=", F(M, 12, 2), R"(kN\bullet m,$)", w.verdict, R"(\\)"});
  rp.result({" 原柱压弯承载力", w.Mu, "=", F(Mu0, 12, 2), "kN·m＜", w.M, "=", F(M, 12, 2), "kN·m,", w.verdict});
}

namespace lines {

void book_jacketed_axial_numbers(Report& rp, double phi, double fc0, double Ac0, double fy0, double As0, double fc,
                                 double Ac, double fy, double Asp, bool net) {
  if (net) {
    rp.book({R"(\indent$=0.9\times)", Ffactor(phi, 6, 4), "[", Fstr(fc0, 4, 1), R"(\times()", F(Ac0, 9, 0), "-",
             F(As0, 9, 1), ")+", F(fy0, 4, 0), R"(\times)", F(As0, 9, 1), R"($\\[9pt])"});
    rp.book({R"(\indent$+0.8\times)", Fstr(fc, 4, 1), R"(\times()", F(Ac, 9, 0), "-", F(Asp, 9, 1),
             R"()+0.8\times)", F(fy, 4, 0), R"(\times)", F(Asp, 9, 1), R"(]$\\[9pt])"});
  } else {
    rp.book({R"(\indent$=0.9\times)", Ffactor(phi, 6, 4), "[", Fstr(fc0, 4, 1), R"(\times)", F(Ac0, 9, 0), "+",
             F(fy0, 4, 0), R"(\times)", F(As0, 9, 1), R"($\\[9pt])"});
    rp.book({R"(\indent$+0.8\times)", Fstr(fc, 4, 1), R"(\times)", F(Ac, 9, 0), R"(+0.8\times)", F(fy, 4, 0),
             R"(\times)", F(Asp, 9, 1), R"(]$\\[9pt])"});
  }
}

}  // namespace lines

}  // namespace qov::basis
