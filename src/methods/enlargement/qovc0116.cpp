#include "methods/enlargement/qovc0116.h"

#include <algorithm>
#include <cmath>

#include "basis/layer_lines.h"
#include "basis/bar_names.h"
#include "basis/concrete_factors.h"
#include "basis/eccentric_branch_lines.h"
#include "basis/eccentric_branches.h"
#include "basis/flexure_branches.h"
#include "basis/flexure_lines.h"
#include "basis/jacketed_axial.h"
#include "basis/kernel_lines.h"
#include "basis/materials.h"
#include "basis/output_limits.h"
#include "basis/perpendicular_axial.h"
#include "basis/polynomial_roots.h"
#include "basis/rcenm.h"
#include "basis/second_order.h"
#include "basis/seismic.h"
#include "basis/seismic_section.h"
#include "book/swritex.h"
#include "book/texfig0101.h"
#include "methods/enlargement/beam_lines.h"
#include "methods/enlargement/side_enlarged_column.h"
#include "platform/text.h"
#include "toolkit/toolkit.h"

namespace qov::enlargement {

using basis::lines::F;
using basis::lines::I;

namespace {

// alpha1 and beta1 of a cube grade (GB50010-2010 6.2.6).
void rectangular_block(float fcu, float& alpha1, float& beta1) {
  const basis::StressBlock block = basis::stress_block(fcu);
  alpha1 = block.alpha1, beta1 = block.beta1;
}

// The input block of the book, "四、输入信息" to the load block.
void book_input(Report& rp, const OneSidedColumnType& type, const OneSidedColumnInput& in) {
  const bool top = type.compression_side;
  rp.book(R"(四、输入信息\\)");
  rp.book(R"(1、原构件信息\\)");
  rp.book(R"(\begin{tabbing})");
  rp.book({R"(\hspace{4em}\=\ 截面宽度：\ $b=)", I(in.IB, 4), R"(mm$\\)"});
  rp.book({R"(\>截面高度：  \ $h=)", I(in.IH, 4), R"(mm$\\)"});
  rp.book({top ? R"(\>原受拉钢筋合力点至砼近边距离：\ $a=)"
               : R"(\>原受压钢筋合力点至砼近边距离：\ $a^,_{1}=)",
           I(in.IA0, 3), R"(mm$\\)"});
  rp.book({R"(\>混凝土强度等级：\ C)", I(in.IC0, 2), R"(\\)"});
  rp.book(steel_grade_line("钢筋强度等级", in.IS0));
  rp.book({R"(\>柱计算长度：\ $l_c=)", I(in.LC, 7), R"(mm$\\)"});
  rp.book({R"(\>纵向钢筋截面积： \ $A_{s0}=A^,_{s0}=)", F(in.AS0, 8, 1), R"(mm^2$\\)"});
  rp.book(R"(\end{tabbing})");
  rp.book(R"(2、加固信息\\)");
  rp.book(R"(\begin{tabbing})");
  rp.book({R"(\hspace{4em}\=\ 加固后截面宽度：\ $b=)", I(in.IB, 4), R"(mm$\\)"});
  rp.book({R"(\>加固后截面高度：  \ $h_1=)", I(in.IH1, 4), R"(mm$\\)"});
  rp.book({top ? R"(\>新受压钢筋合力点至砼近边距离：\ $a^,=)"
               : R"(\>新受拉钢筋合力点至砼近边距离：\ $a=)",
           I(in.IA0, 3), R"(mm$\\)"});
  rp.book({top ? R"(\>原受压钢筋合力点至加固后砼近边距离：\ $d^,=)"
               : R"(\>原受拉钢筋合力点至加固后砼近边距离：\ $d=)",
           I(in.IA, 3), R"(mm$\\)"});
  rp.book({R"(\>加固用钢筋强度等级：  \ )", basis::bar_grade_name(in.ISS), R"(\\)"});
  if (top) rp.book({R"(\>加固用混凝土强度等级：  \ C)", I(in.ICS, 3), R"(\\)"});
  rp.book(R"(\end{tabbing})");
  rp.book(R"(3、荷载和地震设防信息\\)");
  rp.book(R"(\begin{tabbing})");
  rp.book({R"(\hspace{4em}轴向压力$N=)", F(in.ZL, 9, 2), R"(kN$\\)"});
  rp.book({R"(\hspace{4em}弯矩设计值$ M_m=)", F(in.XM2, 12, 2), R"(kN\bullet m$\\)"});
  rp.book({R"(\hspace{4em}弯矩设计值$ M_n=)", F(in.XM1, 12, 2), R"(kN\bullet m$\\)"});
  rp.book(R"(\end{tabbing})");
}

// An early end: the reason into the status line as it is.
void stop(Report& rp, const std::string& reason) { finish_calculation(rp, reason); }

// The lines of A = 0.5 alpha1 fcc b and B = -alpha1 fcc b a'.
void book_A_B(Report& rp, float a1, float fcc, int b, int ap, float A, float B) {
  rp.book({R"($A=0.5\alpha_1f_{cc}b=0.5\times)", F(a1, 4, 2), R"(\times)", basis::fcc_text(fcc), R"(\times)",
           I(b, 4), "=", F(A, 9, 0), R"($\\[9pt])"});
  rp.book({R"($B=-\alpha_1f_{cc}ba^,=-)", F(a1, 4, 2), R"(\times)", basis::fcc_text(fcc), R"(\times)",
           I(b, 4), R"(\times)", I(ap, 4), "=", F(B, 11, 0), R"($\\[9pt])"});
}

// The existing column alone, before the new layer: b x h with the equal bars
// As0 of both faces at the larger of their two covers (the face the layer
// is cast on moved its bars' distance d to h1 - h + the cover), its
// concrete and bars, the calculation length, the seismic flags and the
// actions (kN, kN*m; under seismic design times gamma_Ra, `gra`).
struct ExistingColumn {
  int a, b, h, fcu0, grade0, kdz, labc, lc;
  float As0, N, Mm, Mn, gra;
};

ExistingColumn existing_column(const OneSidedColumnInput& in, float N, float Mm, float Mn, float gra) {
  const int cover = std::max(in.IA0, in.IA - (in.IH1 - in.IH));
  return {cover, in.IB, in.IH, in.IC0, in.IS0, in.KDZ, in.LABC, in.LC, in.AS0, N, Mm, Mn, gra};
}

// Where the enlarged section needs no calculated bars: whether the existing
// column alone carries N and Mm, in its bending plane (GB50010-2010 6.2.3 to
// 6.2.5 and 6.2.17 by basis::RCENM: the largest end moment Mu0 it carries
// under N, kN*m) and across it as an axial member (6.2.17, last paragraph:
// basis::existing_carries_across, the bars of both faces 2As0 at fy0, N in
// newtons), with its records. Only then is the member strong enough
// unstrengthened; else the new concrete carries part of the load and its
// bars take the detailing.
bool existing_column_carries(Report& rp, const ExistingColumn& c, float& Mu0) {
  rp.book({R"(新增钢筋按计算不需要,\ 验算原柱$b\times h=)", I(c.b, 4), R"(\times)", I(c.h, 4),
           R"(mm$单独的压弯承载力(GB50010-2010第6.2.17条)：\\[9pt])"});
  rp.result(" 新增钢筋按计算不需要, 验算原柱单独的压弯承载力(GB50010-2010 6.2.17):");
  float e0 = 1000.0f * c.Mm / c.N, capacity = 0;
  int flag = 0;
  const float ratio = c.Mn / c.Mm;
  // (its lines name the existing bars A_{s0} at f_{y0} and the existing
  // concrete f_{c0}, as this book does: its A_s, A'_s are the new bars; in
  // the seismic check of an A- or B-class building the concrete is the older
  // code's f_cm, as in the enlarged section's lines, its value said again
  // here in both files; RCENM's lines name it f_{cm}, Fcm. Across the
  // bending plane, an axial check, the older code's axial fca, f_{ca}, Fca,
  // said by the check.)
  const bool older = basis::older_code_concrete(c.kdz, c.labc);
  const float fcm = older ? basis::GETFCMA(rp, static_cast<float>(c.fcu0)) : 0.0f;
  const float fca = older ? basis::GETFCA(rp, static_cast<float>(c.fcu0)) : 0.0f;
  if (older) {
    rp.book({R"(抗震A类或B类建筑,\ 原柱验算取混凝土弯曲抗压强度$f_{cm}=)", basis::Fstr(fcm, 4, 1), R"(N/mm^2$\\[9pt])"});
    rp.result({" 抗震A类或B类建筑, 原柱验算取混凝土弯曲抗压强度Fcm=", basis::Fstr(fcm, 4, 1), "N/mm^2"});
  }
  // (the existing column's covers, area and relative balanced depth, of its
  // own bars' grade, under the names its lines take)
  const float xib0 = basis::CKMAX(static_cast<float>(c.fcu0), c.grade0);
  rp.book({R"($a_s=)", I(c.a, 3), R"(mm,\ a^,_s=)", I(c.a, 3), R"(mm,\ A_{c0}=bh=)", I(c.b, 4), R"(\times)", I(c.h, 4),
           "=", I(c.b * c.h, 8), R"(mm^2,\ \xi_{b0}=)", F(xib0, 5, 3), R"($\\[9pt])"});
  rp.result({" Ac0=b×h=", I(c.b, 4), "×", I(c.h, 4), "=", I(c.b * c.h, 8), "mm^2; ξb0=", F(xib0, 5, 3)});
  // (the existing column's own quantities, u after their names: the
  // enlarged section above has its own depth h_0, e_a, e_0, e_i, e, e', x
  // and zeta_c, of other values; the existing section's radius of gyration
  // and axial-load ratio i_0 and n_0 (the seismic lines' n_0 before), the
  // existing bars' xi_b xi_{b0} (the design's xi_b is that of the new
  // bars), its area A_{c0} as stated above; the action gamma_Ra M of its
  // seismic line keeps its name, its cover a_s in the result file "as", the
  // design's a being the new bars')
  static const basis::SymbolNames kExisting{
      {{"h_0", "h_{0u}"}, {"e_a", "e_{au}"}, {"e_0", "e_{0u}"}, {"e_i", "e_{iu}"}, {"e^,", "e^,_u"}, {"e", "e_u"},
       {"x", "x_u"}, {"\\gamma_{Ra}M", "\\gamma_{Ra}M"}, {"M", "M_u"}, {"\\zeta_c", "\\zeta_{cu}"},
       {"\\xi_b", "\\xi_{b0}"}, {"A", "A_{c0}"}, {"i", "i_0"}, {"n", "n_0"}},
      {{"h0", "h0u"}, {"ea", "eau"}, {"e0", "e0u"}, {"ei", "eiu"}, {"e", "eu"}, {"x", "xu"}, {"0.5x", "0.5xu"},
       {"M", "Mu"}, {"ζc", "ζcu"}, {"a", "as"}, {"n", "n0"}, {"i", "i0"}}};
  // (through a report of these names over every line the check writes:
  // where it takes the older code's concrete it writes its axial-load ratio
  // to the report it is given; a value off a table is still told the user)
  basis::NamedReport named(rp, basis::BarNames::plain, &kExisting);
  named.set_notices({.message_box = [&rp](const std::string& message,
                                          const std::string& title) { rp.message_box(message, title); },
                     .editor = [&rp](const std::string& text) { rp.editor(text); },
                     .pause = [&rp](int centiseconds) { rp.pause(centiseconds); },
                     .status_bar = [&rp](const std::string& text, int part) { rp.status_bar(text, part); }});
  basis::RCENM(named, c.a, c.b, c.h, c.fcu0, c.grade0, c.kdz, c.As0, c.As0, e0, c.N, c.labc, c.lc, ratio, flag,
               capacity, basis::BarNames::existing0, {}, c.gra);
  Mu0 = capacity / 1.0e6f;
  const bool in_plane = c.Mm <= Mu0;
  const bool across =
      !in_plane ||
      basis::existing_carries_across(rp,
                                     basis::seismic_load(basis::existing_across_column(c.b, c.h, c.lc, c.fcu0,
                                                                                       basis::GETFY(c.grade0),
                                                                                       basis::existing_concrete(older, fca)),
                                                         c.kdz == 1),
                                     2.0 * c.As0, 1000.0 * c.N);
  const bool carries = in_plane && across;
  const std::string mu = F(Mu0, 12, 2), mm = F(c.Mm, 12, 2);
  const char* short_result = across ? ", 原构件承载力不足, 新增钢筋按构造配置"
                                    : ", 原柱垂直于弯矩作用平面Nu⊥<N, 原构件承载力不足, 新增钢筋按构造配置";
  const char* short_book = across ? R"(,\ 原构件承载力不足,\ 新增钢筋按构造配置)"
                                  : R"(,\ 原柱垂直于弯矩作用平面$N_{u\perp}<N$,\ 原构件承载力不足,\ 新增钢筋按构造配置)";
  rp.result({" 原柱压弯承载力Mu0=", mu, in_plane ? "kN·m≥Mm=" : "kN·m<Mm=", mm, "kN·m", carries ? "" : short_result});
  rp.book({R"(原柱压弯承载力$M_{u0}=)", mu, in_plane ? R"(kN\bullet m\geq M_m=)" : R"(kN\bullet m<M_m=)", mm,
           R"(kN\bullet m$)", carries ? "" : short_book, R"(\\[9pt])"});
  return carries;
}

// The verdict where the existing column alone carries the load, said from
// its own check (Mu0 >= Mm, kN*m): the lines before it are that column's,
// its depth the last one printed, so the verdict names no depth of the
// enlarged section. `head` the words before the capacities, `tail` after.
std::string existing_verdict(const char* head, float Mu0, float Mm, const char* tail) {
  return std::string(head) + "原柱Mu0=" + F(Mu0, 12, 2) + "kN·m≥Mm=" + F(Mm, 12, 2) + "kN·m," + tail;
}

// The tension-side layer (116): the new bars As at a from the enlarged
// face, the existing tension bars at d, the existing compression bars A's0
// at a'1 = a from the compression face (their stress f'y0). fc0 the
// existing concrete as the design takes it: in the seismic appraisal of an
// A- or B-class building (`older`) the older code's fcm, which the book
// names f_{c0} after saying so and the result file Fcm.
struct TensionLayer {
  int b, h, h1, h0, a, d;  // h the existing depth
  float alpha1, beta1, fc0, fy0, fy, Es0, Es, xib, As0;
  float fyc0;  // f'y0 of the existing compression bars A's0 (GB50010-2010 4.2.3: 400 for HRB500)
  bool older;
  double N;  // N
  int grade0, grade, fcu0, fcu;  // the existing and the new bars' grades, the existing and new concrete (detailing)
  ExistingColumn existing;  // the column before the layer, for a section that needs no bars
};

// GB50367-2013 5.4.2 with the existing tension bars at yield (large
// eccentricity): moments about the new bars give x, the forces As. Returns
// the depth's alpha_s (1 - 2 alpha_s <= 0: no depth of this branch).
// The existing compression bars A's0 at f'y0 and tension bars As0 at fy0
// (As0 = A's0): their moment about the new bars f'y0 A's0 (h0 - a'1) - fy0
// As0 (d - a), f'y0 A's0 [(h0 - a'1) - (d - a)] where the two strengths are
// one (below HRB500, GB50010-2010 table 4.2.3-1).
double large_eccentricity_alpha_s(Report& rp, const TensionLayer& t, float e) {
  const double as = (t.N * e - static_cast<double>(t.fyc0) * t.As0 * (t.h0 - t.a) +
                     static_cast<double>(t.fy0) * t.As0 * (t.d - t.a)) /
                    (static_cast<double>(t.alpha1) * t.fc0 * t.b * static_cast<double>(t.h0) * t.h0);
  if (t.fyc0 != t.fy0) {
    rp.book(R"($\alpha_s=\frac{Ne-f^,_{y0}A^,_{s0}(h_{0}-a^,_1)+f_{y0}A_{s0}(d-a)}{\alpha_1f_{c0}bh^2_{0}}$\\[9pt])");
    rp.book({R"($=\frac{)", F(t.N, 11, 0), R"(\times)", F(e, 7, 1), "-", F(t.fyc0, 4, 0), R"(\times)", F(t.As0, 7, 1),
             R"(\times()", I(t.h0, 4), "-", I(t.a, 3), ")+", F(t.fy0, 4, 0), R"(\times)", F(t.As0, 7, 1), R"(\times()",
             I(t.d, 3), "-", I(t.a, 3), ")}{", F(t.alpha1, 4, 2), R"(\times)", basis::Fstr(t.fc0, 4, 1), R"(\times)",
             I(t.b, 4), R"(\times)", I(t.h0, 4), "^2}=", basis::Ffit(as, 5, 3), R"($\\[9pt])"});
    rp.result({t.older ? " αs=[N×e-F\"y0×A\"s0(h0-a\"1)+Fy0×As0(d-a)]/(α1×Fcm×b×h0^2)="
                       : " αs=[N×e-F\"y0×A\"s0(h0-a\"1)+Fy0×As0(d-a)]/(α1×Fc×b×h0^2)=",
               basis::Ffit(as, 5, 3)});
    return as;
  }
  rp.book(R"($\alpha_s=\frac{Ne-f^,_{y0}A^,_{s0}[(h_{0}-a^,_1)-(d-a)]}{\alpha_1f_{c0}bh^2_{0}}$\\[9pt])");
  rp.book({R"($=\frac{)", F(t.N, 11, 0), R"(\times)", F(e, 7, 1), "-", F(t.fyc0, 4, 0), R"(\times)",
           F(t.As0, 7, 1), R"(\times[()", I(t.h0, 4), "-", I(t.a, 3), ")-(", I(t.d, 3), "-", I(t.a, 3),
           ")]}{", F(t.alpha1, 4, 2), R"(\times)", basis::Fstr(t.fc0, 4, 1), R"(\times)", I(t.b, 4), R"(\times)",
           I(t.h0, 4), "^2}=", basis::Ffit(as, 5, 3), R"($\\[9pt])"});
  rp.result({t.older ? " αs={N×e-F\"y0×A\"s0[(h0-a\"1)-(d-a)]}/{α1×Fcm×b×h0^2}="
                     : " αs={N×e-F\"y0×A\"s0[(h0-a\"1)-(d-a)]}/{α1×Fc×b×h0^2}=",
             basis::Ffit(as, 5, 3)});
  return as;
}

// The new layer's bars of a one-sided enlargement held to the detailing
// (`face_bars_summary`) over the enlarged section b x h1: the existing bars
// of the face (As0, the same on both faces) counted toward the face's 0.2 %,
// both existing faces toward the least ratio of all the bars; the least
// area held with "取" under the name of the area designed.
FaceBars layer_face(const char* bars, const char* bars_tex, const char* existing, const char* existing_tex,
                    double As0) {
  const std::string E = basis::Ffit(As0, 1, 1);
  return {bars, bars_tex, existing, existing_tex, As0, 2.0 * As0, "2As0", "2A_{s0}", "2×" + E, R"(2\times)" + E, 1,
          true};
}
DetailingSection layer_section(int b, int h1, int grade0, int grade, int fcu0, int fcu) {
  DetailingSection s;
  s.b = b, s.h = h1, s.grade0 = grade0, s.grade = grade, s.fcu0 = fcu0, s.fcu = fcu, s.h_name = "h1", s.h_tex = "h_1";
  return s;
}

// All the longitudinal bars of the enlarged column, the existing of both
// faces 2As0 and the new layer's A (mm2), at most 5 % of its section
// b h1 (GB50010-2010 9.3.1), the existing b h with the new b (h1 - h):
// "" within; else, after the ratio's lines, the summary the design stops
// with.
std::string layer_over_cap(Report& rp, int b, int h, int h1, double As0, double A, const char* bars,
                           const char* bars_tex) {
  const double Ac0 = static_cast<double>(b) * h, Ac = static_cast<double>(b) * (h1 - h);
  // (the existing bars of a face, which the ratio doubles, stated in the
  // result file before it: its lines give them no value before)
  if (basis::jacket_bar_ratio(2.0 * As0, A, Ac0, Ac).beyond())
    rp.result({" As0=", basis::Ffit(As0, 1, 1), "mm^2"});
  return basis::lines::bars_beyond_jacket(rp, {{"2As0", "2A_{s0}", 2.0 * As0}, {bars, bars_tex, A}},
                                          {{"bh", "bh", Ac0}, {"b(h1-h)", "b(h_1-h)", Ac}});
}

// The summary of a designed area (or of a section that needs none); a
// depth at or below zero (a zone the compression bars alone balance) is
// said as such, unless the existing column's check stands between: the
// depth that check solves for is the existing column's own, and the
// enlarged section's x <= 0 is recorded by the branch line above it.
// `answered`: the new bars the design gives (mm2; below zero where it gives
// none: too many for the section, or none needed).
std::string area_summary(Report& rp, const TensionLayer& t, float x, float As, double& answered) {
  const bool depth = x > 0.0f, existing_checked = !(As > 0.0f);
  const DetailingSection sec = layer_section(t.b, t.h1, t.grade0, t.grade, t.fcu0, t.fcu);
  const FaceBars face = layer_face("As", "A_s", "As0", "A_{s0}", t.As0);
  float Mu0 = 0;
  if (existing_checked && existing_column_carries(rp, t.existing, Mu0)) {
    rp.book(R"(算得As<0,承载力足够，不必加固。\\[9pt])");
    return existing_verdict("算得As<0, ", Mu0, t.existing.Mm, "承载力足够，不必加固。");
  }
  if (As < face_bars_floor(sec, face)) {
    // Below the detailing the new bars are the least the layer is given.
    double A = As;
    const std::string summary = face_bars_summary(rp, sec, x, A, face);
    const std::string too_many = layer_over_cap(rp, t.b, t.h, t.h1, t.As0, A, "As", "A_s");
    if (!too_many.empty()) return too_many;
    answered = A;
    if (depth) return summary;
    const std::string rest = summary.substr(summary.find(", ") + 2);
    return existing_checked ? rest : "x<0, " + rest;
  }
  const std::string too_many = layer_over_cap(rp, t.b, t.h, t.h1, t.As0, As, "As", "A_s");
  if (!too_many.empty()) return too_many;
  answered = As;
  return depth ? "x=" + basis::Ffit(x, 6, 1) + "mm, 算得As=" + F(As, 12, 1) + "mm^2"
               : "x<0, 算得As=" + F(As, 12, 1) + "mm^2";
}

// x < 2a'1: GB50010-2010 6.2.17 about the existing compression bars,
// N e' = 0.9 fy As (h0 - a'1) + fy0 As0 (h01 - a'1), e' = ei - h1/2 + a'1.
std::string below_twice_cover(Report& rp, const TensionLayer& t, float ei, float x, double& answered) {
  const double ep = basis::eccentricity_about_compression_bars(ei, t.h1, t.a);
  {
    // (the enlarged depth h1 and the existing compression bars' cover a'1,
    // as the input names them: h is the existing column's depth)
    static const basis::SymbolNames kLayer{{{"h", "h_1"}, {"a^,", "a^,_1"}},
                                           {{"h", "h1"}, {"2a\"", "2a\"1"}, {"a\"", "a\"1"}}};
    basis::NamedReport named(rp, basis::BarNames::plain, &kLayer);
    basis::lines::below_twice_cover_lines(named, x, 2 * t.a, ei, t.h1, t.a, ep);
  }
  // (the depth of the existing tension bars in the enlarged section, stated
  // before the area substitutes it)
  const int h01 = t.h1 - t.d;
  rp.book({R"($h_{01}=h_1-d=)", I(t.h1, 4), "-", I(t.d, 3), "=", I(h01, 4), R"(mm$\\[9pt])"});
  rp.result({" h01=h1-d=", I(t.h1, 4), "-", I(t.d, 3), "=", I(h01, 4), "mm"});
  const double existing = static_cast<double>(t.fy0) * t.As0 * (h01 - t.a);
  const float As = static_cast<float>(
      basis::area_about_compression_bars(t.N, ep, existing, 0.9 * t.fy, t.h0 - t.a));
  rp.result({" As=[N×e\"-Fy0×As0×(h01-a\"1)]/[0.9×Fy×(h0-a\"1)]=", F(As, 12, 1), "mm^2"});
  rp.book({R"($A_s=\frac{Ne^,-f_{y0}A_{s0}(h_{01}-a^,_1)}{0.9f_y(h_0-a^,_1)}=\frac{)", F(t.N, 11, 0),
           R"(\times)", basis::Ffit(ep, 7, 1), "-", F(t.fy0, 4, 0), R"(\times)", F(t.As0, 7, 1), R"(\times()",
           I(h01, 4), "-", I(t.a, 3), R"()}{0.9\times)", F(t.fy, 4, 0), R"(\times()", I(t.h0, 4), "-",
           I(t.a, 3), ")}=", F(As, 12, 1), R"(mm^2$\\[9pt])"});
  return area_summary(rp, t, x, As, answered);
}

// x > xi_b h0 (or no depth of the large-eccentricity equation): GB50367-2013
// 5.4.2 with the stresses of the existing and the new tension bars by plane
// sections, (5.4.2-3) and (5.4.2-4), each held to its design strength;
// moments about the new bars give x, the forces As.
std::string small_eccentricity(Report& rp, const TensionLayer& t, float e, double& answered) {
  constexpr double kEcu = 0.0033;
  const int h01 = t.h1 - t.d;
  const double k = static_cast<double>(t.alpha1) * t.fc0 * t.b;
  auto ss0_of = [&](double x) {
    return basis::bar_stress_by_plane_sections(x, h01, t.beta1, t.Es0, kEcu, t.fy0, t.fyc0);
  };
  auto rising = [&](double x) {
    return k * x * (t.h0 - 0.5 * x) + static_cast<double>(t.fyc0) * t.As0 * (t.h0 - t.a) -
           ss0_of(x) * t.As0 * (t.d - t.a) - t.N * e;
  };
  rp.book(R"(按GB50367-2013第5.4.2条,\ 对新增受拉钢筋合力点取矩求$x$：\\[9pt])");
  rp.book(R"($Ne=\alpha_1f_{c0}bx(h_0-x/2)+f^,_{y0}A^,_{s0}(h_0-a^,_1)-\sigma_{s0}A_{s0}(d-a)$\\[9pt])");
  rp.book(R"($\sigma_{s0}=(\frac{0.8h_{01}}{x}-1)E_{s0}\epsilon_{cu}\le f_{y0},\ )"
          R"(\sigma_s=(\frac{0.8h_0}{x}-1)E_s\epsilon_{cu}\le f_y$\\[9pt])");
  // The root of the equation written (the function rises with x): below
  // xi_b h0 too, where the new bars reach fy (their stress is held there).
  const double x = basis::depth_where_rising(rising, 0.01, t.h0);
  if (x < 0.01) {
    const std::string why = "小偏心受压, x≤h0时截面承载力仍不足, 截面尺寸过小！";
    rp.book(basis::book_text(why) + "\\\\[9pt]");  // the caller writes the summary to the result file
    return why;
  }
  const double ss0 = ss0_of(x);
  const double ss = basis::bar_stress_by_plane_sections(x, t.h0, t.beta1, t.Es, kEcu, t.fy,
                                                        basis::bar_compression_strength(t.fy));
  rp.result({" 小偏心受压, 解得x=", F(x, 7, 1), "mm; σs0=", F(ss0, 7, 1), "MPa; σs=", F(ss, 7, 1), "MPa"});
  rp.book({R"(解得$x=)", F(x, 7, 1), R"(mm,\ \sigma_{s0}=)", F(ss0, 7, 1), R"(MPa,\ \sigma_s=)", F(ss, 7, 1),
           R"(MPa$\\[9pt])"});
  if (basis::bar_stress_at_bound(ss0, t.fy0, t.fyc0))
    basis::lines::bar_stress_bound_lines(rp, "σs0", R"(\sigma_{s0})", ss0);
  if (!(ss > 0.0)) {
    const std::string why = "小偏心受压, 新增钢筋不受拉(σs≤0), 不适合用此法加固！";
    rp.book(basis::book_text(why) + "\\\\[9pt]");
    return why;
  }
  const float As = static_cast<float>(
      (k * x + static_cast<double>(t.fyc0) * t.As0 - ss0 * t.As0 - t.N) / (0.9 * ss));
  rp.result({t.older ? " As=(α1×Fcm×b×x+F\"y0×A\"s0-σs0×As0-N)/(0.9×σs)="
                     : " As=(α1×Fc×b×x+F\"y0×A\"s0-σs0×As0-N)/(0.9×σs)=",
             F(As, 12, 1), "mm^2"});
  // (the numbers on a line of their own: after the formula they run off the
  // page)
  rp.book(R"($A_s=\frac{\alpha_1f_{c0}bx+f^,_{y0}A^,_{s0}-\sigma_{s0}A_{s0}-N}{0.9\sigma_s}$\\[9pt])");
  rp.book({R"(\indent$=\frac{)", F(t.alpha1, 4, 2), R"(\times)", basis::Fstr(t.fc0, 5, 1), R"(\times)", I(t.b, 4), R"(\times)", F(x, 7, 1), "+",
           F(t.fyc0, 4, 0), R"(\times)", F(t.As0, 7, 1), "-", F(ss0, 7, 1), R"(\times)", F(t.As0, 7, 1), "-",
           F(t.N, 9, 0), R"(}{0.9\times)", F(ss, 7, 1), "}=", F(As, 12, 1), R"(mm^2$\\[9pt])"});
  return area_summary(rp, t, static_cast<float>(x), As, answered);
}

// The tension-side layer: the depth by the large-eccentricity equation, then
// its branch (GB50010-2010 6.2.17); returns the summary.
std::string tension_layer(Report& rp, const TensionLayer& t, float ei, double& answered) {
  const float e = ei + static_cast<float>(t.h0) - 0.5f * static_cast<float>(t.h1);
  rp.book({R"($e=e_i+h_{0}-h_1/2=)", F(ei, 7, 1), "+", I(t.h0, 4), "-", I(t.h1, 4), "/2=",
           F(e, 7, 1), R"(mm$\\[9pt])"});
  // (in the result file too, with the ei it substitutes: the second-order
  // lines state it only where the own deflection is left out)
  rp.result({" ei=", F(ei, 7, 1), "mm; e=ei+h0-h1/2=", F(ei, 7, 1), "+", I(t.h0, 4), "-", I(t.h1, 4), "/2=",
             F(e, 7, 1), "mm"});
  const double as = large_eccentricity_alpha_s(rp, t, e);
  if (1.0 - 2.0 * as <= 0.0) {
    rp.result(" 1-2αs≤0, 大偏心受压方程无解, 按小偏心受压计算");
    rp.book(R"($1-2\alpha_s\leq0$,\ 大偏心受压方程无解,\ 按小偏心受压计算\\[9pt])");
    return small_eccentricity(rp, t, e, answered);
  }
  const double xi = 1.0 - std::sqrt(1.0 - 2.0 * as);
  const float x = static_cast<float>(xi * t.h0);
  switch (basis::eccentric_branch(x, static_cast<double>(t.xib) * t.h0, 2.0 * t.a)) {
    case basis::EccentricBranch::SmallEccentricity:
      basis::lines::small_eccentricity_lines(rp, xi, t.xib, "GB50367-2013式(5.4.2-3)、(5.4.2-4)");
      return small_eccentricity(rp, t, e, answered);
    case basis::EccentricBranch::BelowTwiceCover:
      return below_twice_cover(rp, t, ei, x, answered);
    case basis::EccentricBranch::LargeEccentricity:
      break;
  }
  rp.result({" ξ=1-√(1-2αs)=", F(xi, 6, 3), "≤ξb=", F(t.xib, 5, 3), ", 大偏心受压"});
  rp.book({R"($\xi=1-\sqrt{1-2\alpha_s}=1-\sqrt{1-2\times)", basis::Ffit(as, 5, 3), "}=", F(xi, 6, 3),
           R"(\leq\xi_b=)", F(t.xib, 5, 3), R"($,\ 大偏心受压\\[9pt])"});
  // (the existing bars' forces, f'y0 A's0 - fy0 As0, cancel below HRB500)
  const double bars = (static_cast<double>(t.fyc0) - t.fy0) * t.As0;
  const float As = static_cast<float>((static_cast<double>(t.alpha1) * t.fc0 * t.b * x + bars - t.N) / (0.9 * t.fy));
  // (x to the places As, a difference of large forces, needs, and xi to the
  // places that x needs)
  const int x_places = basis::places_in_line(x, t.alpha1 * t.fc0 * t.b / (0.9f * t.fy), As, 1, 1);
  const std::string x_text = basis::Fplaces(x, 7, 1, x_places);
  rp.book({R"($x=\xi h_{0}=)", basis::Fline(xi, 5, 3, static_cast<float>(t.h0), x, x_places), R"(\times)", I(t.h0, 4), "=",
           x_text, R"(mm$\\[9pt])"});
  if (bars != 0.0) {
    rp.result({t.older ? " As=(α1×Fcm×B×x+F\"y0×A\"s0-Fy0×As0-N)/(0.9×Fy)=" : " As=(α1×Fc×B×x+F\"y0×A\"s0-Fy0×As0-N)/(0.9×Fy)=",
               F(As, 12, 1), "mm^2"});
    rp.book(R"($A_s=\frac{\alpha_1f_{c0}bx+f^,_{y0}A^,_{s0}-f_{y0}A_{s0}-N}{0.9f_y}$\\[9pt])");
    rp.book({R"(\indent$=\frac{)", F(t.alpha1, 4, 2), R"(\times)", basis::Fstr(t.fc0, 5, 1), R"(\times)", I(t.b, 4),
             R"(\times)", x_text, "+", F(t.fyc0, 4, 0), R"(\times)", F(t.As0, 7, 1), "-", F(t.fy0, 4, 0), R"(\times)",
             F(t.As0, 7, 1), "-", F(t.N, 9, 0), R"(}{0.9\times)", F(t.fy, 4, 0), "}=", F(As, 12, 1), R"(mm^2$\\[9pt])"});
    return area_summary(rp, t, x, As, answered);
  }
  rp.result({t.older ? " As=(α1×Fcm×B×x-N)/(0.9×Fy)=" : " As=(α1×Fc×B×x-N)/(0.9×Fy)=", F(As, 12, 1), "mm^2"});
  rp.book({R"($A_s=\frac{\alpha_1f_{c0}bx-N}{0.9f_y}=\frac{)", F(t.alpha1, 4, 2), R"(\times)", basis::Fstr(t.fc0, 5, 1),
           R"(\times)", I(t.b, 4), R"(\times)", x_text, "-", F(t.N, 9, 0), R"(}{0.9\times)",
           F(t.fy, 4, 0), "}=", F(As, 12, 1), R"(mm^2$\\[9pt])"});
  return area_summary(rp, t, x, As, answered);
}

// The compression-side layer at a depth x below twice the cover a' of the
// new compression bars: the existing tension bars (sigma_s0, at h0) and the
// existing compression bars (sigma's0, compressive positive, at d' below
// the new face), their stresses by plane sections at that depth.
struct NewCompressionBars {
  int h1, h0, a, d;
  double As0, N;    // mm2 a face, N
  double ss0, sc0;  // N/mm2
};

// x < 2a' (GB50010-2010 6.2.17 with 6.2.14): the new bars do not reach f'y;
// moments about them, the concrete's left out with them,
//   N e' <= sigma_s0 As0 (h0 - a') - sigma's0 A's0 (d' - a'),
//   e' = ei - h1/2 + a'.
// A's does not enter: where the existing bars hold N e' the new bars are
// detailing only; where they do not, the tension side is short and a layer
// on the compression side cannot strengthen the column. (At a depth below
// 2a' the equations above balance N e' only with the concrete's moment about
// the new bars, so the tension alone falls short by it.) The verdict to the
// book; returns the summary, for the result file and the status line.
std::string new_bars_below_twice_cover(Report& rp, const NewCompressionBars& c, float ei, double x, bool& holds) {
  const double ep = basis::eccentricity_about_compression_bars(ei, c.h1, c.a);
  {
    // (the enlarged depth h1: h is the existing column's depth)
    static const basis::SymbolNames kLayer{{{"h", "h_1"}}, {{"h", "h1"}}};
    basis::NamedReport named(rp, basis::BarNames::plain, &kLayer);
    basis::lines::below_twice_cover_lines(named, x, 2 * c.a, ei, c.h1, c.a, ep);
  }
  const double Mt = basis::branches::moment_about_compression_bars(
      {{c.ss0 * c.As0, static_cast<double>(c.h0)}, {-c.sc0 * c.As0, static_cast<double>(c.d)}}, c.a);
  const double Ne = c.N * ep;
  rp.result({" σ\"s0=", F(c.sc0, 7, 1), "MPa; σs0=", F(c.ss0, 7, 1), "MPa(平截面假定)"});
  // No resisting moment about the new bars (existing bars above them, or
  // in compression): no capacity to name, the bound said.
  const bool some = Mt > 0.0;
  const std::string mt = some ? "=" + basis::Ffit(Mt / 1.0e6, 9, 2) + "kN·m" : std::string("≤0");
  rp.result({" Mu\"=σs0×As0×(h0-a\")-σ\"s0×A\"s0×(d\"-a\")", mt, "; N×e\"=",
             basis::Ffit(Ne / 1.0e6, 9, 2), "kN·m"});
  rp.book({R"($\sigma^,_{s0}=)", F(c.sc0, 7, 1), R"(MPa,\ \sigma_{s0}=)", F(c.ss0, 7, 1),
           R"(MPa$(平截面假定)\\[9pt])"});
  rp.book(R"($M^,_u=\sigma_{s0}A_{s0}(h_0-a^,)-\sigma^,_{s0}A^,_{s0}(d^,-a^,)$\\[9pt])");
  rp.book({R"(\indent$=)", F(c.ss0, 7, 1), R"(\times)", F(c.As0, 9, 1), R"(\times()", I(c.h0, 4), "-",
           I(c.a, 3), ")-(", F(c.sc0, 7, 1), R"()\times)", F(c.As0, 9, 1), R"(\times()", I(c.d, 3), "-",
           I(c.a, 3), ")", some ? "=" + basis::Ffit(Mt / 1.0e6, 9, 2) + R"(kN\bullet m)" : std::string(R"(\leq0)"),
           R"($\\[9pt])"});
  rp.book({R"($Ne^,=)", F(c.N, 11, 0), R"(\times)", basis::Ffit(ep, 7, 1), "=", basis::Ffit(Ne / 1.0e6, 9, 2),
           R"(kN\bullet m$\\[9pt])"});
  const std::string depth = basis::flexure::below_twice_cover_brief(static_cast<float>(x), c.a);
  holds = Ne <= Mt;
  const char* verdict = holds ? "原有钢筋足够, 新增受压钢筋按构造配置。"
                              : "原受拉钢筋不足, 受压侧增大截面不能加固此柱, 应加固受拉侧！";
  rp.book({holds ? R"($Ne^,\leq M^,_u$,\ )" : R"($Ne^,>M^,_u$,\ )", verdict, R"(\\[9pt])"});
  return depth + (holds ? ", N×e\"≤Mu\", " : ", N×e\">Mu\", ") + verdict;
}

// GB50010-2010 6.2.17: the axial check of the enlarged column
// perpendicular to its bending plane (`perpendicular_axial_check`, as the
// columns enlarged on their sides), b across that plane, the existing
// section b h with its bars 2As0 and the new layer b (h1 - h) with the new
// bars A (mm2) under N (N); the summary, from the design's `answer`. The
// existing concrete at an axial strength (`concrete`: today's fc0, or in an
// A- or B-class appraisal the older code's axial fca, not the fcm of the
// bending plane).
std::string perpendicular_check(Report& rp, const OneSidedColumnInput& in, const basis::ExistingConcrete& concrete,
                                double A, double N, const std::string& answer) {
  PerpendicularColumn c;
  c.b = in.IB, c.lc = in.LC, c.fcu0 = in.IC0, c.concrete = concrete;
  c.fc = basis::GETFC(rp, static_cast<float>(in.ICS));
  c.fy0 = basis::GETFY(in.IS0), c.fy = basis::GETFY(in.ISS);
  c.Ac0 = static_cast<double>(in.IB) * in.IH, c.Ac = static_cast<double>(in.IB) * (in.IH1 - in.IH);
  // (the existing section's and the new layer's concrete areas, stated
  // before the formula takes them)
  rp.book({R"($A_{c0}=bh=)", I(in.IB, 4), R"(\times)", I(in.IH, 4), "=", basis::Ffit(c.Ac0, 9, 0), R"(mm^2,\ A_c=b(h_1-h)=)",
           I(in.IB, 4), R"(\times()", I(in.IH1, 4), "-", I(in.IH, 4), ")=", basis::Ffit(c.Ac, 9, 0), R"(mm^2$\\[9pt])"});
  rp.result({" Ac0=b×h=", I(in.IB, 4), "×", I(in.IH, 4), "=", basis::Ffit(c.Ac0, 9, 0), "mm^2; Ac=b(h1-h)=", I(in.IB, 4),
             "×(", I(in.IH1, 4), "-", I(in.IH, 4), ")=", basis::Ffit(c.Ac, 9, 0), "mm^2"});
  return perpendicular_axial_check(rp, basis::seismic_load(c, in.KDZ == 1), 2.0 * in.AS0, A, N, answer);
}

// The new layer, h1 - h thick, against the least of a layer on a column
// (GB50367-2013 5.5.1, `thin_layer`); the words a summary adds.
std::string layer_too_thin(Report& rp, const OneSidedColumnInput& in) {
  return basis::lines::thin_layer(rp, "h1-h", "h_1-h", in.IH1 - in.IH, basis::LayerOn::BeamOrColumn);
}

}  // namespace

void QOVC0116(Report& rp, const int& CODE, const std::string& NAME,
              const OneSidedColumnInput& in) {
  const OneSidedColumnType& type = one_sided_column_type(CODE);
  const bool top = type.compression_side;
  const int a = in.IA0, d = in.IA, b = in.IB, h1 = in.IH1;
  const int h0 = h1 - a;
  // kN, kN*m; under seismic design gamma_Ra times each (step 8)
  float N = in.ZL, Mm = in.XM2, Mn = in.XM1;
  double Nn = 1000.0 * N;  // N
  const float Es0 = basis::GETES(in.IS0);

  // 1, 2. The input, the book head and the section.
  rp.result({" ", type.book_title, "IS0=", I(in.IS0, 4)});
  rp.result({" N=", F(N, 12, 2), " kN; Mm=", F(Mm, 8, 2), "kN·m; Mn=", F(Mn, 8, 2), "kN·m"});
  rp.result({" b=", F(b, 5, 0), top ? "mm; a1=" : "mm; a=", I(a, 3), top ? "mm; a\"=" : "mm; a\"1=", I(a, 3),
             top ? "mm; a\"1=" : "mm; d=", I(d, 3), "mm; h=", F(in.IH, 6, 0), "mm; h0=",
             F(h0, 6, 0), "mm; h1=", I(h1, 4), "mm"});
  int year = 0, month = 0, day = 0;
  WinDate(year, month, day);
  book::TEXHEAD2(rp, year, month, day, type.code, book::Standards::Strengthening, NAME,
                 gb_pad(type.book_title, 70));
  book::TEXFIG0101(rp, top ? book::LayerFigure::BottomLayer : book::LayerFigure::TopLayer, 4, b,
                   h1, 0, 0, in.IH, in.AS0);
  book_input(rp, type, in);

  // 3-6. Strengths and coefficients; the new bars at the design strength of
  // their grade. The existing concrete: in the seismic appraisal of an A- or
  // B-class building (GB50023-2009) the older code's flexural strength fcm,
  // in every line of the section below (zeta_c, the depth, the bars), said
  // once as f_{c0} = f_{cm} and named Fcm in the result file; else today's
  // fc0 of its grade. The axial ratio and the check across the bending plane
  // are axial: there the older code's axial fca (f_{ca}, Fca, stated before
  // them), today's fc0 in class C.
  const bool older = basis::older_code_concrete(in.KDZ, in.LABC);
  const float fc0 = older ? basis::GETFCMA(rp, static_cast<float>(in.IC0))
                          : basis::GETFC(rp, static_cast<float>(in.IC0));
  const basis::ExistingConcrete concrete =
      basis::existing_concrete(older, older ? basis::GETFCA(rp, static_cast<float>(in.IC0)) : 0.0f);
  if (older)
    rp.book({R"(抗震A类或B类建筑,\ 以下取$f_{c0}=f_{cm}=)", basis::Fstr(fc0, 4, 1), R"(N/mm^2$\\[9pt])"});
  // (the axial ratio at the older code's axial fca, stated, as the existing
  // column checked alone takes it)
  const basis::RatioStrength axial = basis::axial_ratio_strength(rp, older, concrete.fc, fc0, "f_{c0}");
  // (and in the result file, whose axial ratio substitutes it)
  if (older)
    rp.result({" 轴压比取原规范轴心抗压强度", axial.text, "=", basis::Fstr(axial.fc, 4, 1), "N/mm^2"});
  if (!top)
    rp.book({R"(认为拉区混凝土对截面受压强度不起作用，$f_{cc}=f_{c0}=)", basis::Fstr(fc0, 4, 1),
             R"(N/mm^2$\\[9pt])"});
  float gra = 1.0f;
  // (the axial-load ratio of the existing section b h, n_0 as the existing
  // column's check names it, the enlarged section's n being over b h1; its
  // strength stated before it: f_{ca} by the line above, f_{c0} here)
  if (in.KDZ == 1 && !older)
    rp.book({R"(原混凝土轴心抗压强度$f_{c0}=)", basis::Fstr(fc0, 4, 1), R"(N/mm^2$\\[9pt])"});
  {
    static const basis::SymbolNames kExistingRatio{{{"n", "n_0"}}, {{"n", "n0"}}};
    basis::NamedReport named(rp, basis::BarNames::plain, &kExistingRatio);
    basis::DEFGRA(named, in.KDZ, in.LABC, static_cast<float>(b), static_cast<float>(in.IH), axial.fc, N, gra,
                  axial.tex, "bh");
  }
  float alpha1 = 1, beta1 = 0.8f;
  rectangular_block(static_cast<float>(in.IC0), alpha1, beta1);
  const float fy0 = basis::GETFY(in.IS0);
  const float xib = basis::CKMAX(static_cast<float>(in.IC0), in.ISS);
  const float fy = basis::GETFY(in.ISS);
  // (in compression f'y of GB50010-2010 4.2.3: 400 N/mm2 for HRB500)
  const float fyc0 = basis::GETFYC(in.IS0), fyc = basis::GETFYC(in.ISS);
  rp.result({" C", I(in.IC0, 2), "; α1=", F(alpha1, 4, 2), "; β1=", F(beta1, 4, 2), "; Fy= ",
             I(static_cast<long long>(fy), 3), older ? " N/mm^2; Fcm=" : " N/mm^2; Fc=", basis::Fstr(fc0, 4, 1),
             " N/mm^2; ξb=",
             F(xib, 5, 3)});
  rp.book(R"(五、计算系数\\)");
  book_jacket_bar_strengths(rp, fy0, fyc0, fy, fyc);
  rp.book({older ? R"(\hspace{2em}2、原混凝土弯曲抗压强度$f_{cm}=)" : R"(\hspace{2em}2、原混凝土轴心抗压强度$f_{c0}=)",
           basis::Fstr(fc0, 4, 1), R"(N/mm^2$\\)"});
  // The new concrete's axial strength f_c, stated before the lines that
  // take it (the combined fcc of 117, the check across the bending plane):
  // 117 names its grade, 116's layer is of the existing grade (its dialog
  // asks none).
  rp.book({top ? R"(\hspace{3.5em}加固用混凝土轴心抗压强度$f_c=)"
               : R"(\hspace{3.5em}加固用混凝土(同原混凝土C)" + I(in.ICS, 2) + R"()轴心抗压强度$f_c=)",
           basis::Fstr(basis::GETFC(rp, static_cast<float>(in.ICS)), 4, 1), R"(N/mm^2$\\)"});
  rp.book(R"(\hspace{2em}3、自身挠曲修正系数$\psi=1.3$\\)");
  rp.book(R"(六、计算\\)");
  // (the existing bars' compressive strength equals the tensile one up to
  // 400 N/mm2, GB50010-2010 table 4.2.3-1: stated only there; the bars of
  // one face A'_s0 = A_s0, as the input gives them)
  rp.book({R"($\alpha_1=)", F(alpha1, 4, 2), R"(,\ f_{c0}=)", basis::Fstr(fc0, 5, 2), R"(,\ f_{y0}=)",
           F(fy0, 4, 0), R"(,\ f^,_{y0}=)", F(fyc0, 4, 0), R"(,\ f_y=)", F(fy, 4, 0),
           R"(,\ f^,_y=)", F(fyc, 4, 0), R"(MPa,\ A^,_{s0}=A_{s0}=)", F(in.AS0, 8, 1), R"(mm^2$\\[9pt])"});
  rp.book({R"($h_0=h_1-a=)", I(h0, 5), R"(mm,\ e_a=\max\{\frac{h_1}{30},\ 20\}=\max\{\frac{)", I(in.IH1, 4),
           R"(}{30},\ 20\}=)", F(basis::additional_eccentricity(static_cast<float>(in.IH1)), 6, 1), R"(mm$\\[9pt])"});

  // 7. Only a compression can be designed (the dialog takes no other).
  if (!(N > 0.0f)) {
    rp.book(R"(压力应填正数！\\[9pt])");
    rp.result(" 压力应填正数！");
    stop(rp, "压力应填正数！");
    return;
  }

  // 8. The initial eccentricity; under seismic design of the actions times gamma_Ra.
  rp.book(R"(1、判断是否考虑二阶效应\\[9pt])");
  float e0 = 0;
  if (in.KDZ == 0) {
    e0 = Mm * 1000.0f / N;
    rp.book({R"(非抗震设计,\ $e_0=\frac{M_m}{N}=\frac{)", basis::Fline(Mm, 12, 2, 1.0e6f / Nn, e0, 1), R"(\times10^6}{)", basis::Fline(Nn, 9, 0, e0 / Nn, e0, 1),
             "}=", F(e0, 12, 1), R"(mm$\\[9pt])"});
    rp.result({" e0=Mm/N=", basis::Fline(Mm * 1000.0f, 12, 2, 1.0f / N, e0, 1), "/", basis::Fline(N, 12, 2, e0 / N, e0, 1), "=", F(e0, 12, 1), "mm"});
  } else {
    // gamma_Ra S <= R: N and the moments times gamma_Ra together, then the
    // static calculation (GB50011-2010 5.4.2).
    const basis::SectionActions s = basis::apply_seismic_section_rule(rp, gra, {N, Mm, Mn});
    N = s.N, Mm = s.Mm, Mn = s.Mn;
    Nn = 1000.0 * N;
    e0 = Mm * 1000.0f / N;
    rp.book({R"($e_0=\frac{M_m}{N}=\frac{)", basis::Fline(Mm, 12, 2, 1.0e6f / Nn, e0, 1), R"(\times10^6}{)", basis::Fline(Nn, 9, 0, e0 / Nn, e0, 1), "}=",
             basis::Ffit(e0, 6, 1), R"(mm$\\[9pt])"});  // (beyond F6.1 the second-order step stops at it)
    rp.result({" e0=Mm/N=", basis::Fline(Mm * 1000.0f, 12, 2, 1.0f / N, e0, 1), "/", basis::Fline(N, 12, 2, e0 / N, e0, 1), "=", F(e0, 12, 1), "mm"});
  }

  // 9. The eccentricity does not decide the branch: the depth x does
  // (GB50010-2010 6.2.17), below.
  if (!top) {
    rp.result(" 先按大偏心受压求x, 以ξ与ξb判断大、小偏心受压");
    rp.book(R"(先按大偏心受压求$x$,\ 以$\xi$与$\xi_b$判断大、小偏心受压\\[9pt])");
  }

  // 10. The second-order effect of a one-sided enlargement (psi = 1.3);
  // zeta_c of the existing concrete over the section designed b x h1,
  // named f_{c0} and bh_1 (f_c and A_c are the new concrete's in the check
  // across the bending plane); Fcm in the result file where it is the older
  // code's.
  static constexpr basis::SecondOrderMethod kSecondOrder{
      .strength = "f_{c0}", .area = "bh_1", .area_text = "b×h1", .depth = "h_1"};
  static constexpr basis::SecondOrderMethod kSecondOrderOlder{
      .strength = "f_{c0}", .strength_text = "Fcm", .area = "bh_1", .area_text = "b×h1", .depth = "h_1"};
  float Cm = 0, ei = 0, eta = 0;
  // (the section designed: h1 deep, its bars at a from the face, h0 = h1 - a;
  // ei holds psi Cm eta_ns; the axial-load ratio of 6.2.3 at the strength
  // the book states for the axial ratio, f_{ca} in an A- or B-class
  // appraisal)
  basis::SecondOrderMethod how = older ? kSecondOrderOlder : kSecondOrder;
  how.axial_fc = axial.fc, how.axial_strength = axial.tex, how.axial_strength_text = axial.text;
  // (and of the entered N: gamma_Ra N over gamma_Ra fc A in seismic design)
  how.load_factor = gra;
  if (const std::string why = basis::ISDEFL(rp, how, a, b, h1, in.LC, 2, fc0, e0,
                                            Mn / Mm, N, Cm, ei, eta);
      !why.empty()) {
    stop(rp, why);
    return;
  }

  // The words a layer thinner than GB50367-2013 5.5.1 allows adds to the
  // summary, where the answer says it (as the result file does).
  std::string thin;
  if (!top) {
    const TensionLayer t{.b = b, .h = in.IH, .h1 = h1, .h0 = h0, .a = a, .d = d, .alpha1 = alpha1, .beta1 = beta1,
                         .fc0 = fc0, .fy0 = fy0, .fy = fy, .Es0 = Es0, .Es = basis::GETES(in.ISS),
                         .xib = xib, .As0 = in.AS0, .fyc0 = fyc0, .older = older, .N = Nn, .grade0 = in.IS0, .grade = in.ISS, .fcu0 = in.IC0, .fcu = in.ICS,
                         .existing = existing_column(in, N, Mm, Mn, gra)};
    double answered = -1.0;
    std::string summary = tension_layer(rp, t, ei, answered);
    if (answered >= 0.0) {
      summary = perpendicular_check(rp, in, concrete, answered, Nn, summary);
      thin = layer_too_thin(rp, in);
    }
    rp.result(" " + summary);
    finish_calculation(rp, squeezed(summary + thin));
    return;
  }

  // Compression-side layer: new concrete (fcc) and new bars A's at a', the
  // existing compression bars at d', the existing tension bars at a from the
  // far face at the stress sigma_s0 of the strain at the depth x.
  const float fc = basis::GETFC(rp, static_cast<float>(in.ICS));
  const float fcc = (fc0 + 0.9f * fc) / 2.0f;
  rp.book({R"($f_{cc}=\frac{1}{2}(f_{c0}+0.9f_c)=\frac{1}{2}()", basis::Fstr(fc0, 4, 1), R"(+0.9\times)",
           basis::Fstr(fc, 4, 1), ")=", basis::fcc_text(fcc), R"(N/mm^2$\\[9pt])"});
  rectangular_block((static_cast<float>(in.IC0) + 0.9f * static_cast<float>(in.ICS)) / 2.0f, alpha1,
                    beta1);
  const float e = ei + 0.5f * static_cast<float>(h1) - static_cast<float>(a);
  rp.book({R"($e=e_i+h_1/2-a=)", F(ei, 7, 1), "+", I(h1, 4), "/2-", I(a, 4), "=",
           F(e, 7, 1), R"(mm$\\[9pt])"});
  // (in the result file too, with the ei it substitutes: the second-order
  // lines state it only where the own deflection is left out)
  rp.result({" ei=", F(ei, 7, 1), "mm; e=ei+h1/2-a1=", F(ei, 7, 1), "+", I(h1, 4), "/2-", I(a, 4), "=", F(e, 7, 1),
             "mm"});

  // The cubic in x with the strain-dependent stress of the tension bars.
  // (two passes: the cubic with the existing compression bars at f'y0, then
  // the equilibria with their stress by plane sections; each names its x
  // and sigma_s0)
  rp.book(R"(2、第一次计算(原受压钢筋取$f^,_{y0}$)：$x$三次方程系数\\[9pt])");
  // (eps_cu Es0 of the existing bars' grade: 693 for HPB300, else 660)
  const float ecs0 = basis::ultimate_strain_stress(in.IS0);
  rp.book({R"($\epsilon_{cu}=0.0033,\ E_{s0}=)", F(Es0, 9, 0), R"(N/mm^2,\ E_{s0}\epsilon_{cu}=)", I(std::lround(Es0), 6),
           R"(\times0.0033=)", I(std::lround(ecs0), 3), R"(N/mm^2$\\[9pt])"});
  const float A = 0.5f * alpha1 * fcc * static_cast<float>(b);
  const float B = -alpha1 * fcc * static_cast<float>(b) * static_cast<float>(a);
  book_A_B(rp, alpha1, fcc, b, a, A, B);
  const double As0 = in.AS0, fy0d = fy0, fyc0d = fyc0, Es0d = Es0;
  const double t1 = Nn * (e - h0 + a), t2 = fyc0d * As0 * (h0 - d),
               t3 = (fyc0d + 0.0033 * Es0d) * As0 * (h0 - a);
  double C = t1 - t2 + t3;
  rp.book(R"($C=N(e-h_0+a^,)-f^,_{y0}A^,_{s0}(h_0-d^,)+)"
          R"((f^,_{y0}A^,_{s0}+\epsilon_{cu}E_{s0}A_{s0})(h_0-a^,)$\\[9pt])");
  rp.book({"$=", F(Nn, 11, 0), R"(\times()", F(e, 7, 1), "-", I(h0, 4), "+", I(a, 3), ")-",
           F(fyc0, 4, 0), R"(\times)", F(As0, 9, 1), R"(\times()", I(h0, 4), "-", I(d, 3),
           R"()$\\[9pt])"});
  rp.book({"$+(", F(fyc0, 4, 0), R"(+0.0033\times)", F(Es0, 9, 0), R"()\times)", F(As0, 9, 1),
           R"(\times()", I(h0, 4), "-", I(a, 3), R"()$\\[9pt])"});
  rp.book({"$=", F(t1, 15, 0), "-", F(t2, 15, 0), "+", F(t3, 15, 0), "=", F(C, 15, 0),
           R"($\\[9pt])"});
  double D = -0.00264 * Es0d * As0 * h0 * (h0 - a);
  rp.book(R"($D=-0.8\epsilon_{cu}E_{s0}A_{s0}h_{0}(h_0-a^,)$\\[9pt])");
  rp.book({R"($=-0.8\times0.0033\times)", F(Es0, 9, 0), R"(\times)", F(As0, 9, 1), R"(\times)",
           I(h0, 4), R"(\times()", I(h0, 4), "-", I(a, 3), R"()$\\[9pt])"});
  rp.book({"$=", F(D, 30, 0), R"($\\[9pt])"});
  double Bc = B;
  float x = 0;
  basis::WYQ3(rp, d, 0, static_cast<double>(A), Bc, C, D, x);
  if (static_cast<float>(d) > x) {
    stop(rp, "求解三次方程失败！");
    return;
  }

  // The stress of the existing tension bars (eps_cu Es0, 0.8 for beta1).
  float ss0 = basis::branches::plane_section_stress_unheld(static_cast<float>(h0), x, ecs0);
  rp.book(R"(截面受拉或受压较小侧钢筋应力\\[9pt])");
  rp.book(R"($\sigma_{s0}=(\frac{0.8h_{0}}{x}-1)E_{s0}\epsilon_{cu}$)");
  rp.book({R"($=(\frac{0.8\times)", I(h0, 4), "}{", F(x, 7, 1), R"(}-1)\times)", I(std::lround(ecs0), 3), "=",
           F(ss0, 8, 1),
           R"(MPa$\\[9pt])"});
  rp.result({" σs0=(0.8h0/x-1)×Es0×εcu=", F(ss0, 8, 1), "MPa"});
  if (ss0 < -fyc0) {
    ss0 = -fyc0;
    rp.result({" 取σs0=-F\"y0=", F(ss0, 8, 0), "MPa"});
    rp.book({R"(取$\sigma_{s0}=-f^,_{y0}=)", F(ss0, 8, 0), R"(MPa$\\[9pt])"});
  } else if (ss0 > fy0) {
    ss0 = fy0;
    rp.result({" 取σs0=Fy0=", F(ss0, 8, 0), "MPa"});
    rp.book({R"(取$\sigma_{s0}=f_{y0}=)", F(ss0, 8, 0), R"(MPa$\\[9pt])"});
  }
  // The existing compression bars lie d' below the new face, deeper than the
  // new ones: by plane sections (GB50010-2010 6.2.8, the strain rule of
  // GB50367-2013 5.4.2) their stress is Es0 eps_cu (1 - 0.8 d'/x), held to
  // f'y0, and the tension bars' sigma_s0 likewise; the depth from the two
  // equilibria with A's eliminated (moments about the new bars' level less
  // the forces times h0 - a'), rising with x:
  //   G = alpha1 fcc b x (x/2 - a') + N (e - h0 + a') + sigma's0 A's0 (d' - a')
  //       - sigma_s0 As0 (h0 - a')
  // (taken at f'y0 they were credited up to half as much again as they carry).
  constexpr double kEcu = 0.0033;
  const double kb = static_cast<double>(alpha1) * fcc * b;
  auto ss0_of = [&](double xx) {
    return basis::bar_stress_by_plane_sections(xx, h0, 0.8, Es0d, kEcu, fy0d, fyc0d);
  };
  auto sc0_of = [&](double xx) {  // compressive positive
    return -basis::bar_stress_by_plane_sections(xx, d, 0.8, Es0d, kEcu, fy0d, fyc0d);
  };
  auto rising = [&](double xx) {
    return kb * xx * (0.5 * xx - a) + Nn * (e - h0 + a) + sc0_of(xx) * As0 * (d - a) -
           ss0_of(xx) * As0 * (h0 - a);
  };
  rp.result(" 第二次计算, 原受压钢筋应力σ\"s0按平截面假定(GB50010-2010第6.2.8条), 不超过F\"y0, 与σs0一并代入下面方程组");
  rp.book(R"(第二次计算,\ 原受压钢筋应力$\sigma^,_{s0}$按平截面假定(GB50010-2010第6.2.8条)：\\[9pt])");
  rp.book(R"($\sigma^,_{s0}=E_{s0}\epsilon_{cu}(1-\frac{0.8d^,}{x})\leq f^,_{y0}$,\ )"
          R"($\sigma_{s0}=(\frac{0.8h_{0}}{x}-1)E_{s0}\epsilon_{cu}\leq f_{y0}$\\[9pt])");
  rp.book(R"($N=\alpha_1f_{cc}bx+0.9f^,_{y}A^,_{s}+\sigma^,_{s0}A^,_{s0}-\sigma_{s0}A_{s0}$\\[9pt])");
  rp.book(R"($Ne=\alpha_1f_{cc}bx(h_0-x/2)+0.9f^,_{y}A^,_{s}(h_0-a^,)+\sigma^,_{s0}A^,_{s0}(h_0-d^,)$\\[9pt])");
  rp.book(R"(消去$A^,_s$得：$\alpha_1f_{cc}bx(x/2-a^,)+N(e-h_0+a^,)+\sigma^,_{s0}A^,_{s0}(d^,-a^,))"
          R"(-\sigma_{s0}A_{s0}(h_0-a^,)=0$\\[9pt])");
  // Where even a vanishing zone leaves G above zero the tension bars at
  // yield cannot hold N e' about the new bars: no positive depth.
  const bool no_depth = rising(0.01) >= 0.0;
  if (no_depth) {
    // The root of this equation, not the trial root of the cubic above: at
    // x = 0 (the bars' stresses of a vanishing zone, the concrete's term 0)
    // the left side is already at or above zero, and it rises with x.
    const double tN = Nn * (e - h0 + a), tc = sc0_of(0.01) * As0 * (d - a), tt = ss0_of(0.01) * As0 * (h0 - a);
    const std::string terms = basis::Ffit(tN / 1.0e6, 9, 2) + "+(" + basis::Ffit(tc / 1.0e6, 9, 2) + ")-" +
                              basis::Ffit(tt / 1.0e6, 9, 2) + "=" + basis::Ffit((tN + tc - tt) / 1.0e6, 9, 2);
    rp.result({" x=0时, N(e-h0+a\")+σ\"s0×A\"s0×(d\"-a\")-σs0×As0×(h0-a\")=", terms, "kN·m≥0, 方程无正根"});
    rp.book({R"($x=0$时,\ $N(e-h_0+a^,)+\sigma^,_{s0}A^,_{s0}(d^,-a^,)-\sigma_{s0}A_{s0}(h_0-a^,)=)", terms,
             R"(kN\bullet m\geq0$,\ 方程无正根\\[9pt])"});
  }
  double xr = no_depth ? 0.0 : basis::depth_where_rising(rising, 0.01, static_cast<double>(h1));
  if (!no_depth && xr < 0.01) {
    xr = h1;
    rp.result(" 截面全部受压, 取x=h1");
    rp.book(R"(截面全部受压,\ 取$x=h_1$\\[9pt])");
  }
  if (basis::eccentric_branch(xr, static_cast<double>(xib) * h0, 2.0 * a) ==
      basis::EccentricBranch::BelowTwiceCover) {
    const NewCompressionBars c{.h1 = h1, .h0 = h0, .a = a, .d = d, .As0 = As0, .N = Nn,
                               .ss0 = ss0_of(xr), .sc0 = sc0_of(xr)};
    bool holds = false;
    std::string summary = new_bars_below_twice_cover(rp, c, ei, xr, holds);
    if (holds) {
      // The new bars by detailing, and the column with them across the
      // bending plane.
      const DetailingSection sec = layer_section(b, h1, in.IS0, in.ISS, in.IC0, in.ICS);
      double A = 0.0;
      const std::string least = face_bars_summary(rp, sec, static_cast<float>(xr),  A,
                                                  layer_face("A\"s", "A^,_s", "A\"s0", "A^,_{s0}", As0));
      summary = perpendicular_check(rp, in, concrete, A, Nn, summary + " " + least.substr(least.find(", ") + 2));
      thin = layer_too_thin(rp, in);
    }
    rp.result(" " + summary);
    finish_calculation(rp, squeezed(summary + thin));
    return;
  }
  x = static_cast<float>(xr);
  const double sc0 = sc0_of(xr);
  ss0 = static_cast<float>(ss0_of(xr));
  rp.book({R"(解得$x=)", F(x, 10, 1), R"(mm,\ \sigma^,_{s0}=)", F(sc0, 7, 1), R"(MPa,\ \sigma_{s0}=)", F(ss0, 7, 1),
           R"(MPa$\\[9pt])"});
  rp.result({" x=", F(x, 7, 1), "mm; σ\"s0=", F(sc0, 7, 1), "MPa; σs0=", F(ss0, 7, 1), "MPa"});
  const float Asp = static_cast<float>((Nn - kb * x - sc0 * As0 + ss0 * As0) / (0.9 * fyc));
  rp.book(R"($A^,_s=\frac{N-\alpha_1f_{cc}bx-\sigma^,_{s0}A^,_{s0}+\sigma_{s0}A_{s0}}{0.9f^,_y}$\\[9pt])");
  // (the depth and the stresses to the places the area, a difference of
  // forces some hundred times larger, needs)
  auto at = [&](double v, double per_unit) { return basis::Fline(v, 7, 1, per_unit, Asp, 1); };
  rp.book({R"($=\frac{)", F(Nn, 12, 0), "-", F(alpha1, 4, 2), R"(\times)", basis::fcc_text(fcc), R"(\times)",
           I(b, 4), R"(\times)", at(x, kb / (0.9 * fyc)), "-", at(sc0, As0 / (0.9 * fyc)), R"(\times)", F(As0, 9, 1),
           "+", at(ss0, As0 / (0.9 * fyc)), R"(\times)", F(As0, 9, 1), R"(}{0.9\times)", F(fyc, 4, 0),
           R"(}$\\[9pt])"});
  rp.book({"$=", F(Asp, 12, 1), R"(mm^2$\\[9pt])"});
  rp.result({" A\"s=(N-α1×Fcc×B×x-σ\"s0×A\"s0+σs0×As0)/(0.9×F\"y)=", F(Asp, 12, 1), "mm^2"});
  std::string summary;
  double answered = -1.0;  // the new bars given, mm2
  const DetailingSection sec = layer_section(b, h1, in.IS0, in.ISS, in.IC0, in.ICS);
  const FaceBars face = layer_face("A\"s", "A^,_s", "A\"s0", "A^,_{s0}", As0);
  float Mu0 = 0;
  if (!(Asp > 0.0f) && existing_column_carries(rp, existing_column(in, N, Mm, Mn, gra), Mu0)) {
    // The existing column alone carries the load: no strengthening needed.
    rp.book(R"(原构件承载力足够。\\[9pt])");
    summary = existing_verdict("", Mu0, Mm, "原构件承载力足够。");
  } else if (Asp < face_bars_floor(sec, face)) {
    // Below the detailing (or with none calculated where the existing
    // column falls short) the new bars are the least the layer is given.
    double A = Asp;
    summary = face_bars_summary(rp, sec, x, A, face);
    const std::string too_many = layer_over_cap(rp, b, in.IH, h1, As0, A, "A\"s", "A^,_s");
    if (!too_many.empty()) summary = too_many;
    else answered = A;
  } else {
    summary = "x=" + F(x, 6, 1) + "mm, 算得A\"s=" + F(Asp, 12, 1) + "mm^2";
    const std::string too_many = layer_over_cap(rp, b, in.IH, h1, As0, Asp, "A\"s", "A^,_s");
    if (!too_many.empty()) summary = too_many;
    else answered = Asp;
  }
  if (answered >= 0.0) {
    summary = perpendicular_check(rp, in, concrete, answered, Nn, summary);
    thin = layer_too_thin(rp, in);
  }
  rp.result(" " + summary);
  finish_calculation(rp, squeezed(summary + thin));
}

}  // namespace qov::enlargement
