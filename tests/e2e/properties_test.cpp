// Properties every calculation keeps, checked end to end on random ordinary
// members. The members are drawn from the rows of the design/check pair
// table (design_check_pairs_test.cpp): each row's member, with every size,
// bar area and length that the design and the check share moved by up to a
// tenth (a quarter of the members by up to a fortieth: near the branch the
// row was placed at; a size the dialog takes only at another's value, or in
// a sum with others, kept so), and the design's loads scaled together by a
// factor.
// Every value is typed in the steps its field takes (the decimals of its
// display format and record, whole units in an integer field), so that a
// relation compares runs at the values as typed: the loads in the row's
// ratios where they keep a common measure (e0 = M/N as the check takes it),
// in multiples of 10 steps where a relation runs a tenth more of them and
// of 20 where it runs 0.75, 0.80 or 0.85 of them.
//
//   DesignAndCheckGiveEachOtherBack  the check of what the design asked for,
//       rounded up to what the check accepts, carries at least the design's
//       load and says no "不满足" against it (a shortfall the design said in
//       the same words, or one said only for loads above the design's, "V>
//       196.70kN时", is not against it); the check of the largest size below
//       what the design can have solved for carries no more than it. A check
//       that refuses the design's answer fails.
//   NoStrengtheningOnlyWhereTheExistingMemberCarries  where a design, at
//       loads scaled down to reach the existing member's own capacity, says
//       the member needs no strengthening ("不必加固", "承载力足够"), the
//       least of the existing member's capacities its book states (V_{u0},
//       V_{b0}, M_{u0}, N_{u0}, their seismic E forms where it has them, of
//       the quantity the verdict names) carries what the verdict compared,
//       and the check of the member with nothing added carries those loads;
//       and
//       where that member is an eccentric column (the rectangles 116, 117,
//       204, 403, 409, 510, 805 and the square 418; the circles 120, 514 and
//       the round 418: their pair rows, and members drawn about a slender
//       column of each near the bound, some of which must fall short), it
//       carries N across its bending plane as well (GB50010-2010 6.2.17),
//       0.9 phi (fc A + f'y A's) worked in the test from table 6.2.15 (l0/b,
//       l0/d), fc and f'y by grade and the section as its dialog holds it.
//   SeismicEqualsStaticAtGammaRE  a seismic design at S asks what the static
//       design asks at gamma_RE S, with the gamma_RE its result prints; a
//       seismic check gives the static capacity over gamma_RE. Where the
//       method counts the new concrete and bars at 0.85 in seismic design
//       (the column jacket, 110/111/112), the seismic answer asks at least as
//       much steel, or gives no more capacity.
//   MoreMaterialNeverCarriesLess  a check's capacity does not fall when the
//       strengthening size or a given material grows; a design's answer does
//       not fall when the load grows, or when an area given on the other
//       side shrinks.
//   BranchBoundaryMovesOnlyByTheClauseStep  sweeping the load of a design,
//       the size given to a check (half to one and a half times what the
//       design asked) and a column's clear height across the shear span
//       lambda = 2, wherever the result's record changes branch (its text
//       without the numbers changes), the two sides of the boundary, found
//       to one step of the fields swept, differ by no more than the print
//       rounding, the step the clause itself makes there
//       (docs/branch-steps.md) and the effect of that one step of the
//       fields, run once more on each side (or the row's slope over a
//       check's size).
//   PrintedDepthSolvesItsEquation  where a record solves a quadratic for
//       the depth and prints its coefficients, the x it prints is a root;
//       where it prints the numbers of an equation of the depth (the depth
//       itself, or a force or moment with x in it), they give the value it
//       prints; where it names the branch by comparing x (or xi) with a
//       bound, x lies on the side named. All within the rounding of what it
//       prints. Besides the pair rows, types outside them are drawn from
//       the case each starts from.
//   PrintedFormulaLinesGiveTheirValue  every line of a result file that
//       prints a formula with its numbers and then a value gives that value
//       from those numbers, within the rounding of what it prints: each step
//       of a chain, a factor the formula names by its symbol among the
//       numbers, a value below nought it names substituted with its sign,
//       brackets that pair, a unit naming the symbol's quantity; no TeX in
//       the plain text and no asterisk (printed_lines.h). Besides the pair
//       rows, every type is drawn from the case it starts from.
//   BookFormulaLinesGiveTheirValue  the same for every line of the books,
//       their math read as arithmetic, a formula read as one chain with its
//       numbers and value on the lines below it ("\indent$=...$"); a value
//       held or capped is printed as held, its formula's own value and then
//       "取...=" the held one. A smaller sample in CI; every pair row and
//       every type in both modes.
//   NamesKeepTheirValues  one name, one value: a name a book or a result
//       file states with a value keeps that value to its last line, within
//       the rounding of both as printed and their units; a value held with
//       "取" or taken on trial ("假设") is the name's from there on, and a
//       line that names a pass of an iteration ("第二次计算", "重新",
//       "迭代") starts the names afresh. Every pair row and every type, ten
//       members each in CI.
//   FormulasSubstituteWhatIsStated  every symbol a formula written in
//       symbols and then in numbers substitutes is a name stated with a
//       value before it, and where the numbers stand in the symbols'
//       places, each is the value stated under its symbol's name. On the
//       same members.
//   ResultBoxShowsEveryLineWhole  the result box shows the file's records
//       one after another, each whole in lines of at most 110 columns (a
//       record wider than that goes on in the lines below it), as many as
//       its 50 lines hold; on the same members, fewer of them.
//   StatusLineSaysEachVerdictWhole  the detailing verdicts the result file
//       gives (a new layer thinner than GB50367-2013 5.5.1 allows, a face's
//       added bars below their least area, all the bars above 5 %) are each
//       said whole by the status line, or none of them where it says a stop;
//       a summary is never cut at the line's 95 columns.
//   NoAnswerAboveAVerdictThatOverturnsIt  where the status or the result
//       file says the strengthened member does not hold or the method
//       cannot strengthen it, no answer stands above that verdict: no
//       length or area the verdict does not compare before it in the
//       status, no "加固后满足要求" above it in the file.
//   AcrossTakesTheConcreteItsBookStates  the check across the bending plane
//       (GB50010-2010 6.2.17, last paragraph) of every eccentric column with
//       an A- and B-class option (110-112, 116, 117, 403, 404, 409, 510,
//       511, 805), drawn in each class: the strength it substitutes for the
//       existing concrete is the one the book states under the symbol it
//       names, never another value under that name nor a symbol the book
//       leaves unstated; in A- and B-class appraisal, the check being an
//       axial one, the older code's axial strength f_{ca} (GETFCA of the
//       grade whose older flexural fcm, GETFCMA, the book states for the
//       bending plane), never f_{cm}; its result-file line names the
//       concrete Fca in A and B, and neither Fca nor Fcm in C.
//   Single types with a seismic option (SeismicEqualsStaticAtGammaRE) and
//   single check types (MoreMaterialNeverCarriesLess) are drawn the same way.
//
// Beside its ordinary members every property draws members over the whole
// range each field's dialog accepts, as the random campaign draws them
// (whole_member for a row: one shared size, or a third of them, over the
// range both dialogs accept, the loads over the leading load's range;
// qov::e2e::whole_range_members for a type: its lists and boxes turned at
// random, one field or a third of them over its range), on seeds of their
// own: as many as the ordinary ones in the long mode, a tenth of them (at
// least one a row or type) in CI. Most are refused or stopped; a relation
// reads those it reaches.
// The seeds are fixed in the code: every run draws the same members.
// QOV_PROPERTIES_LONG=1 draws ten times as many (scripts/properties --long);
// QOV_PROPERTIES_ALL=1 runs the types and lines still to mend as well;
// QOV_PROPERTIES_FINDINGS=DIR writes each failing member's script there
// (QOV_PROPERTIES_SURVEY=1 with it: every failing line of the printed-line
// relations listed, none failed, the list of lines to mend). A
// failure prints the member as a qov-script script (both runs) to paste
// into a file and replay with build/qov-script.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <numbers>
#include <numeric>
#include <random>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "e2e/across_lines.h"
#include "e2e/design_check_support.h"
#include "e2e/e2e_support.h"
#include "e2e/printed_lines.h"
#include "e2e/type_members.h"
#include "e2e/verdict_order.h"
#include "e2e/wired_fields.h"
#include "basis/materials.h"
#include "platform/report.h"
#include "platform/text.h"
#include "resources/resource.h"
#include "shell/types.h"

using qov::e2e::Built;
using qov::e2e::Outcome;
using qov::e2e::PairRow;
using qov::e2e::Session;

namespace {

using qov::e2e::decimals_of;
using qov::e2e::kCase502;
using qov::e2e::kCase801;
using qov::e2e::last_value;
using qov::e2e::Printed;
using qov::e2e::leading_number;
using qov::e2e::numeric_sets;
using qov::e2e::printed_after_last_equals;
using qov::e2e::record_segments;
using qov::e2e::segments_of;
using qov::e2e::replaced;
using qov::e2e::reset;
using qov::e2e::script_of;
using qov::e2e::SetLine;
using qov::e2e::Tie;
using qov::e2e::written_like;

bool long_mode() { return std::getenv("QOV_PROPERTIES_LONG") != nullptr; }
bool every_type() { return std::getenv("QOV_PROPERTIES_ALL") != nullptr; }
// QOV_PROPERTIES_SURVEY=1 (with QOV_PROPERTIES_FINDINGS): the printed-line
// relations list every failing line of every member drawn, none stopping
// its row, and fail nothing (the list of lines to mend, kept current).
bool survey() { return std::getenv("QOV_PROPERTIES_SURVEY") != nullptr; }
int members(int ci) { return long_mode() ? 10 * ci : ci; }
// QOV_PROPERTIES_TYPES=110,116,... : the printed-line relations read those
// types' members only (a quicker survey of a few types).
bool type_chosen(int code) {
  const char* list = std::getenv("QOV_PROPERTIES_TYPES");
  if (list == nullptr || *list == '\0') return true;
  std::istringstream in(list);
  for (std::string item; std::getline(in, item, ',');)
    if (!item.empty() && std::atoi(item.c_str()) == code) return true;
  return false;
}
std::vector<PairRow> chosen_rows(const std::vector<PairRow>& rows) {
  std::vector<PairRow> out;
  for (const PairRow& r : rows)
    if (type_chosen(r.design) || type_chosen(r.check)) out.push_back(r);
  return out;
}

// A row's seed: the same members on every run.
unsigned seed_of(const std::string& what, unsigned relation) {
  unsigned h = 2166136261u;
  for (char c : what) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
  return h + 7919u * relation;
}

// ---- Members drawn from a pair row ---------------------------------------------

// How a row's member is varied.
struct PairDraw {
  const char* row;
  // Fields left as the row has them (a load the check takes as well, a
  // size tied to the one choice the check offers).
  std::vector<int> keep = {};
  // The factor on the design's loads.
  double klo = 0.8, khi = 1.25;
  // Check fields whose growth is more material (a given bar area, a
  // thickness): the capacity must not fall when they grow.
  std::vector<int> more = {};
  // Design fields given on the other side: the answer must not fall when
  // they shrink.
  std::vector<int> less = {};
  // Fields typed equal to another after the move (the field, the one it
  // follows): a size the dialog accepts only at another's value.
  std::vector<std::pair<int, int>> same = {};
};

// Rows whose draw differs from the default (every shared size moved, every
// design-only load scaled).
const std::vector<PairDraw> kDraws = {
    {"101/102 static", {}, 0.8, 1.25, {1007, 1015}},
    {"101/102 seismic", {}, 0.8, 1.25, {1007, 1015}},
    // 404 takes the design's N (its N e at that N): N and the angles' a_a stay.
    {"403/404 static", {1015, 1059}, 1, 1},
    {"403/404 seismic", {1015, 1059}, 1, 1},
    {"403/404 static, x < 2a'", {1015, 1059}, 1, 1},
    // 413 takes the angles at the corners of the one size covering q.
    {"405/413 static", {1086}, 0.5, 1},
    {"405/413 seismic", {1086}, 0.5, 1},
    // 806 takes N as its Nok field, Nok of 805 is the same force.
    {"805/806 static", {1019}},
    {"805/806 small eccentricity, second order", {1019}},
    // 805 designs two meshes at once (the transverse one for fcc, then the
    // longitudinal one at that fcc) and this row's check builds the
    // transverse mesh of the row's own member: the member and its loads stay
    // as the row has them. Type805's own random pair test draws members and
    // rounds both meshes up.
    {"805/806 small eccentricity with fc, large with fcc", {1119, 1090, 1057, 1086, 1089, 1042, 1007, 1015, 1017, 1021, 1019}, 1, 1},
    // 301's level is its effective prestress and 303's sigma_con is the one
    // whose effective stress after 303's own losses equals it: the level is
    // no load and stays (the moment is typed to both and moves as a size,
    // so no design-only load is left to scale).
    {"301/303 static", {1021}},
    // A closed rope hoop runs the beam's full height: its height hr is the
    // beam's h (the dialog refuses a closed hoop with hr < h, and any hr > h).
    {"1103/1104 static", {}, 0.8, 1.25, {}, {}, {{1119, 1059}}},
    {"1103/1104 at the section limit", {}, 0.8, 1.25, {}, {}, {{1119, 1059}}},
    {"111/112 static", {}, 0.8, 1.25, {}, {1023}},
    {"111/112 static, zeta_c below 1", {}, 0.8, 1.25, {}, {1023}},
};

PairDraw draw_of(const PairRow& r) {
  for (const PairDraw& d : kDraws)
    if (std::string(d.row) == r.what) return d;
  return {r.what};
}

bool has_line(const std::vector<SetLine>& lines, const SetLine& l) {
  for (const SetLine& x : lines)
    if (x.field == l.field && x.value == l.value) return true;
  return false;
}

// The step a field of a type's dialog takes a value in: an integer field
// whole units, a real field the last decimal of its display format (the
// text "计算" calculates with) or of its record in the input-data file,
// the coarser of the two; 1e-6 for a real field with neither.
double field_step(int code, int field) {
  const qov::shell::TypeRow* row = qov::shell::find_type(code);
  const qov::DialogSpec* dialog = row ? qov::find_dialog(row->dialog) : nullptr;
  const qov::ControlSpec* c = dialog ? dialog->find(field) : nullptr;
  if (!c || c->kind != qov::ControlKind::RealEdit) return 1;
  int decimals = 6;
  static const std::regex fixed(R"(^\(?F\d+\.(\d+)\)?$)");
  for (const std::string_view f : {c->format, c->record}) {
    std::cmatch m;
    if (std::regex_match(f.begin(), f.end(), m, fixed)) decimals = std::min(decimals, std::stoi(m[1]));
  }
  return std::pow(10.0, -decimals);
}

// A value typed in a field of step `step`: the nearest multiple, in its
// decimals.
std::string typed(double v, double step) {
  const double on = std::round(v / step) * step;
  // (text_of drops the zeros after a point: a whole number keeps its own)
  return decimals_of(step) == 0 ? std::to_string(std::llround(on)) : qov::e2e::text_of(on, decimals_of(step));
}

// A value typed exactly enough for a load scaled by a factor.
std::string load_text(double v) { return qov::e2e::text_of(v, 6); }

bool kept(const PairDraw& d, int field) { return std::count(d.keep.begin(), d.keep.end(), field) > 0; }

// The field a field of the draw is typed equal to (0: none).
int follows(const PairDraw& d, int field) {
  for (const auto& [f, leader] : d.same)
    if (f == field) return leader;
  return 0;
}

// The loads of a row: the design's fields that the check does not share
// (nor the draw keep), each counted in its field's steps. A member types
// them in those steps. Where the row's counts have a common measure G fine
// enough (N 900 kN and M 315 kN m at 0.1: G = 450, a level of 20 and 7
// steps), a member's loads are a whole number t of levels, so that they keep
// the row's ratios exactly (the e0 = M/N a check takes as a number);
// otherwise each load is scaled and typed to its own steps.
struct RowLoads {
  std::vector<int> fields;
  std::vector<std::string> texts;  // as the row types them
  std::vector<double> steps;
  std::vector<long long> counts;   // the row's, in steps
  long long common = 0;            // G
  // Whether members on a grid of `grid` steps keep the ratios: a level of
  // no more than 2.5 % of the row's loads (`levels`: of 1/levels of them).
  bool tied(int grid, long long levels = 40) const { return common >= levels * grid; }
  // The level the row's own loads stand at: G where tied, else the count
  // of the load with the most steps (the one a sweep leads with).
  long long reference(int grid, long long levels = 40) const {
    if (tied(grid, levels)) return common;
    long long most = 1;
    for (long long c : counts) most = std::max(most, std::llabs(c));
    return most;
  }
};

RowLoads loads_of(const PairRow& r, const PairDraw& d) {
  RowLoads out;
  const std::vector<SetLine> check = numeric_sets(r.check_script);
  for (const SetLine& l : numeric_sets(r.design_script)) {
    const double v = std::stod(l.value);
    if (v == 0 || kept(d, l.field) || has_line(check, l)) continue;
    const double step = field_step(r.design, l.field);
    out.fields.push_back(l.field);
    out.texts.push_back(l.value);
    out.steps.push_back(step);
    out.counts.push_back(std::llround(v / step));
    out.common = std::gcd(out.common, std::llabs(out.counts.back()));
  }
  return out;
}

struct Member {
  std::string base;           // the design's script, its loads as the row has them
  std::string design, check;  // the row's scripts for this member
  double k = 1;               // the factor on the design's loads
  RowLoads loads;
  std::vector<long long> counts;  // the loads typed, in their steps
};

// The design's script with the loads at `counts` steps.
std::string with_loads(const Member& m, const std::vector<long long>& counts) {
  std::string out = m.base;
  for (std::size_t i = 0; i < counts.size(); ++i)
    out = reset(out, m.loads.fields[i], m.loads.texts[i],
                typed(static_cast<double>(counts[i]) * m.loads.steps[i], m.loads.steps[i]));
  return out;
}

// The loads at k times the row's, in multiples of `grid` steps.
std::vector<long long> counts_at(const RowLoads& l, double k, int grid) {
  std::vector<long long> out;
  const long long t = grid * std::llround(k * static_cast<double>(l.common) / grid);
  for (long long c : l.counts)
    out.push_back(l.tied(grid) ? c / l.common * t : grid * std::llround(k * static_cast<double>(c) / grid));
  return out;
}

// A sweep's levels: the loads tied where a level is no more than 0.25 % of
// them.
constexpr long long kSweepLevels = 400;

// The loads at level t, one step of a sweep: t levels where tied, else the
// leading load at t steps and the others at its ratio to them, each to its
// own steps.
std::vector<long long> counts_at_level(const RowLoads& l, long long t) {
  std::vector<long long> out;
  const long long ref = l.reference(1, kSweepLevels);
  for (long long c : l.counts)
    out.push_back(l.tied(1, kSweepLevels)
                      ? c / l.common * t
                      : std::llround(static_cast<double>(c) * static_cast<double>(t) / static_cast<double>(ref)));
  return out;
}

// How a shared size of a row is typed in a member: its row's value, the
// coarser step of the design's and the check's field; returns the text.
using SizeMove = std::function<std::string(const SetLine&, double)>;

// The row's member with each shared size typed as `move` gives it and its
// loads scaled by k, in multiples of `grid` of their steps (10: a tenth
// more of them is typed exactly; 20: 0.75, 0.80 and 0.85 of them too).
Member moved_member(const PairRow& r, const PairDraw& d, const SizeMove& move, double k, int grid) {
  Member m{r.design_script, r.design_script, r.check_script, k, loads_of(r, d), {}};
  const std::vector<SetLine> design = numeric_sets(r.design_script), check = numeric_sets(r.check_script);
  std::set<int> moved;
  for (const SetLine& l : design) {
    const double v = std::stod(l.value);
    if (v == 0 || kept(d, l.field) || follows(d, l.field) || !has_line(check, l)) continue;
    if (!moved.insert(l.field).second) continue;
    const double step = std::max(field_step(r.design, l.field), field_step(r.check, l.field));
    const std::string now = move(l, step);
    m.base = reset(m.base, l.field, l.value, now);
    m.check = reset(m.check, l.field, l.value, now);
  }
  // (a follower takes its leader's value as moved)
  for (const auto& [field, leader] : d.same) {
    std::string was, now;
    for (const SetLine& l : design) {
      if (l.field == field) was = l.value;
    }
    for (const SetLine& l : numeric_sets(m.base))
      if (l.field == leader) now = l.value;
    if (was.empty() || now.empty()) continue;
    m.base = reset(m.base, field, was, now);
    m.check = reset(m.check, field, was, now);
  }
  m.counts = counts_at(m.loads, k, grid);
  m.design = with_loads(m, m.counts);
  return m;
}

// The row's member moved (shared sizes by up to `spread`, each typed in the
// coarser step of the design's and the check's field) and its loads scaled
// by k.
Member member_of(const PairRow& r, const PairDraw& d, std::mt19937& rng, double spread, double k, int grid = 1) {
  std::uniform_real_distribution<double> unit(-1, 1);
  return moved_member(
      r, d,
      [&](const SetLine& l, double step) { return written_like(std::stod(l.value) * (1 + spread * unit(rng)), l.value, step); },
      k, grid);
}

// A random member of a row: a quarter near the row's own member.
Member draw_member(const PairRow& r, const PairDraw& d, std::mt19937& rng, int n, int grid = 1) {
  std::uniform_real_distribution<double> unit(0, 1);
  const bool near = n % 4 == 3;
  // Near members keep within the row's factors too (a row whose loads stay
  // keeps them there).
  const double k = near ? std::clamp(1 + (unit(rng) - 0.5) * 0.05, d.klo, d.khi) : d.klo + (d.khi - d.klo) * unit(rng);
  return member_of(r, d, rng, near ? 0.025 : 0.1, k, grid);
}

// A field of a type's dialog (nullptr: none).
const qov::ControlSpec* control_of(int code, int field) {
  const qov::shell::TypeRow* row = qov::shell::find_type(code);
  const qov::DialogSpec* dialog = row ? qov::find_dialog(row->dialog) : nullptr;
  return dialog ? dialog->find(field) : nullptr;
}

// The range both dialogs of a row accept for a shared field (hi < lo: no
// upper bound), as one field to draw over.
qov::ControlSpec shared_range(const PairRow& r, int field) {
  const qov::ControlSpec* a = control_of(r.design, field);
  const qov::ControlSpec* b = control_of(r.check, field);
  qov::ControlSpec c = a ? *a : qov::ControlSpec{};
  if (!a || !b) return c;
  const bool a_open = a->hi < a->lo, b_open = b->hi < b->lo;
  c.lo = std::max(a->lo, b->lo);
  c.hi = a_open ? (b_open ? c.lo - 1 : b->hi) : b_open ? a->hi : std::min(a->hi, b->hi);
  if (a->kind != b->kind) c.kind = qov::ControlKind::IntegerEdit;  // (whole in both)
  return c;
}

// A member of a row drawn over the whole range the dialogs accept, as the
// random campaign draws a type's fields: one shared size (even `n`) or
// about a third of them (odd) at a value over the range both dialogs
// accept (qov::e2e::whole_range_value), the others as the row has them,
// and the loads scaled together by a factor that takes the leading load
// over its own field's whole range. Many are refused or answered "cannot":
// a relation reads those it reaches.
Member whole_member(const PairRow& r, const PairDraw& d, std::mt19937& rng, int n, int grid = 1) {
  std::vector<int> sizes;
  {
    const std::vector<SetLine> design = numeric_sets(r.design_script), check = numeric_sets(r.check_script);
    for (const SetLine& l : design)
      if (std::stod(l.value) != 0 && !kept(d, l.field) && !follows(d, l.field) && has_line(check, l) &&
          std::count(sizes.begin(), sizes.end(), l.field) == 0)
        sizes.push_back(l.field);
  }
  const int single = sizes.empty() ? -1 : static_cast<int>(rng() % sizes.size());
  std::set<int> drawn;
  for (int k = 0; k < static_cast<int>(sizes.size()); ++k)
    if (n % 2 == 0 ? k == single : rng() % 3 == 0) drawn.insert(sizes[static_cast<std::size_t>(k)]);
  // (the leading load's whole range as a factor on the row's loads)
  const RowLoads loads = loads_of(r, d);
  double k = 1;
  if (d.klo != d.khi && !loads.counts.empty()) {
    std::size_t lead = 0;
    for (std::size_t i = 0; i < loads.counts.size(); ++i)
      if (std::llabs(loads.counts[i]) > std::llabs(loads.counts[lead])) lead = i;
    const double load = std::abs(static_cast<double>(loads.counts[lead]) * loads.steps[lead]);
    if (const qov::ControlSpec* c = control_of(r.design, loads.fields[lead]); c && load > 0) {
      qov::ControlSpec range = *c;
      range.lo = std::max(range.lo, loads.steps[lead] * grid);
      k = qov::e2e::whole_range_value(range, rng) / load;
    }
  }
  return moved_member(
      r, d,
      [&](const SetLine& l, double step) {
        if (!drawn.count(l.field)) return l.value;
        const qov::ControlSpec c = shared_range(r, l.field);
        const double v = qov::e2e::whole_range_value(c, rng);
        // (typed in the coarser step, inside the range where a step holds it)
        double on = std::round(v / step) * step;
        if (on < c.lo) on += step;
        if (c.hi >= c.lo && on > c.hi) on -= step;
        return typed(on, step);
      },
      k, grid);
}

// The whole-range members drawn beside `count` ordinary ones: as many in
// the long mode, a tenth of them (at least one) in CI.
int whole_of(int count) { return count <= 0 ? 0 : long_mode() ? count : (count + 9) / 10; }

// `count` ordinary members of a type (qov::e2e::type_members) and then
// whole_of(count) drawn over its fields' whole range
// (qov::e2e::whole_range_members), on a seed of their own.
struct Drawn {
  std::vector<std::string> lines;
  std::size_t ordinary = 0;  // the first `ordinary` of them
};
Drawn drawn_type_members(int code, const std::string& given, int count, unsigned seed, const std::vector<Tie>& ties) {
  Drawn out{qov::e2e::type_members(code, given, count, seed, ties)};
  out.ordinary = out.lines.size();
  for (std::string& lines : qov::e2e::whole_range_members(code, given, whole_of(count), seed ^ 0x5bd1e995u))
    out.lines.push_back(std::move(lines));
  return out;
}

// The n-th member of a row's draw: `count` ordinary members
// (draw_member, from `rng`), then whole_of(count) over the whole range
// (whole_member, from `whole`).
Member nth_member(const PairRow& r, const PairDraw& d, std::mt19937& rng, std::mt19937& whole, int n, int count,
                  int grid = 1) {
  return n < count ? draw_member(r, d, rng, n, grid) : whole_member(r, d, whole, n - count, grid);
}

// The design's loads of a member as typed times a further factor, each
// typed in its field's steps (exact where the member's grid is made for
// the factor).
std::string scaled_loads(const Member& m, double f) {
  std::vector<long long> counts;
  for (long long c : m.counts) counts.push_back(std::llround(static_cast<double>(c) * f));
  return with_loads(m, counts);
}

// The load the row names where the row types it in a field that the member
// moves as a size (301's moment, typed to design and check alike): the
// value that field has in the member's design script; NaN where the row
// types the load in no such field.
double load_moved_as_size(const PairRow& r, const Member& m) {
  static const std::regex set(R"(^set (\d+) (-?[0-9]+\.?[0-9]*)$)");
  std::string field;
  std::istringstream row(r.design_script);
  for (std::string l; std::getline(row, l);)
    if (std::smatch x; std::regex_match(l, x, set) && std::abs(std::stod(x[2].str()) - r.load) < 1e-9) field = x[1].str();
  if (field.empty()) return std::nan("");
  double typed = std::nan("");
  std::istringstream member(m.design);
  for (std::string l; std::getline(member, l);)
    if (std::smatch x; std::regex_match(l, x, set) && x[1].str() == field) typed = std::stod(x[2].str());
  return typed;
}

// The load the row names (`load`) as the member types it: the typed value
// of the load field the row gives it in (a design-only load, or one moved
// as a size), else the row's scaled by k.
double typed_load(const PairRow& r, const Member& m) {
  for (std::size_t i = 0; i < m.loads.fields.size(); ++i)
    if (std::abs(std::stod(m.loads.texts[i]) - r.load) < 1e-9)
      return static_cast<double>(m.counts[i]) * m.loads.steps[i];
  if (const double moved = load_moved_as_size(r, m); !std::isnan(moved)) return moved;
  return r.load * m.k;
}

// The draw types what the fields take: 204's N and M at 0.1 in the row's
// ratio (M/N = 315/900 = 0.35 m, the e0 = 350 mm that 205 is given, also a
// tenth more of them), 101's seismic M in whole 2 kN m (0.75 M then exact
// to 0.1), 411's clear height whole.
TEST(PropertiesSupport, DrawsInTheFieldsStepsAndRatios) {
  EXPECT_EQ(field_step(204, 1015), 0.1);
  EXPECT_EQ(field_step(205, 1015), 0.1);
  EXPECT_EQ(field_step(411, 1059), 1);
  EXPECT_EQ(typed(1380, 1), "1380");
  EXPECT_EQ(typed(189.525, 0.01), "189.53");
  auto value = [](const std::string& script, int field) {
    for (const SetLine& l : numeric_sets(script))
      if (l.field == field) return l.value;
    return std::string();
  };
  auto decimals = [](const std::string& text) {
    const std::size_t dot = text.find('.');
    return dot == std::string::npos ? 0 : static_cast<int>(text.size() - dot - 1);
  };
  const PairRow* r204 = qov::e2e::design_check_row("204/205 static");
  ASSERT_NE(r204, nullptr);
  std::mt19937 rng(1);
  for (int grid : {1, 10})
    for (int n = 0; n < 8; ++n) {
      const Member m = draw_member(*r204, draw_of(*r204), rng, n, grid);
      // (a tenth more of them on the grid of 10 steps)
      for (const std::string& script : grid == 10 ? std::vector<std::string>{m.design, scaled_loads(m, 1.1)}
                                                  : std::vector<std::string>{m.design}) {
        const std::string N = value(script, 1015), M = value(script, 1021);
        SCOPED_TRACE(script);
        EXPECT_LE(decimals(N), 1);
        EXPECT_LE(decimals(M), 1);
        // (in tenths, M x 20 = N x 7 exactly)
        EXPECT_EQ(std::llround(std::stod(M) * 10) * 20, std::llround(std::stod(N) * 10) * 7);
        EXPECT_EQ(value(script, 1023), M);
      }
    }
  const PairRow* r101 = qov::e2e::design_check_row("101/102 seismic");
  ASSERT_NE(r101, nullptr);
  for (int n = 0; n < 8; ++n) {
    const Member m = draw_member(*r101, draw_of(*r101), rng, n, 20);
    const double M = std::stod(value(m.design, 1019));
    EXPECT_EQ(std::fmod(M, 2.0), 0) << M;
    EXPECT_EQ(std::stod(value(scaled_loads(m, 0.75), 1019)), 0.75 * M);
  }
}

// ---- Failures ------------------------------------------------------------------

// The button that closes the dialog a run opened ("关闭", "返回").
int close_button(const std::string& run) {
  const int code = std::atoi(run.c_str() + run.find(' ') + 1);
  if (const qov::shell::TypeRow* row = qov::shell::find_type(code))
    if (const qov::DialogSpec* dialog = qov::find_dialog(row->dialog))
      for (const qov::ControlSpec& c : dialog->controls)
        if (c.text == "关闭" || c.text == "返回" || c.text == "退出") return c.id;
  return 1105;
}

// The program computes in single precision (REAL): through a quadratic's
// cancellation a depth, an area or a capacity carries a relative error of
// some 1e-5. Two results that should agree may differ by this share of
// their size besides their print rounding.
double arithmetic(double v) { return 1e-4 * std::abs(v); }

// Whether the member a relation reads now was drawn over the whole range
// (set by the loops that draw them, for the counts of the findings).
bool g_whole_member = false;

// What one relation tried and found: a failing member is reported once per
// row (the first), as a script to replay.
class Findings {
 public:
  // `every_row` (false for a relation that reads only what some rows
  // print): each row it draws for must try a member.
  explicit Findings(const char* relation, bool every_row = true) : relation_(relation), every_row_(every_row) {
    g_whole_member = false;
  }
  ~Findings() {
    std::string line = std::string(relation_) + ": ";
    int total = 0, whole = 0;
    for (const auto& [row, n] : tried_) total += n;
    for (const auto& [row, n] : whole_) whole += n;
    std::fprintf(stderr, "%s%zu rows, %d members tried (%d of them over the whole range), %zu rows failing\n",
                 line.c_str(), tried_.size(), total, whole, failed_.size());
    if (std::getenv("QOV_PROPERTIES_COUNTS"))
      for (const auto& [row, n] : tried_)
        std::fprintf(stderr, "  %s: %d (%d over the whole range)\n", row.c_str(), n,
                     whole_.count(row) ? whole_.at(row) : 0);
    // A row none of whose members reached the relation checks nothing: its
    // draw meets no member the dialog accepts or the design answers.
    for (const std::string& row : attempted_)
      if (every_row_ && !tried_.count(row) && !failed_.count(row))
        ADD_FAILURE() << relation_ << ", " << row << ": no member drawn reached the relation";
  }
  // A row (or type) whose members the relation is about to draw.
  void attempt(const std::string& row) { attempted_.insert(row); }
  void tried(const std::string& row) {
    ++tried_[row];
    if (g_whole_member) ++whole_[row];
  }
  bool failed(const std::string& row) const { return failed_.count(row) > 0; }
  // A failure of `row`: what failed, then the runs that show it.
  void fail(const std::string& row, const std::string& what, const std::vector<std::string>& runs) {
    failed_.insert(row);
    std::string script = "# " + std::string(relation_) + ", " + row + "\n";
    std::istringstream in(what);
    for (std::string line; std::getline(in, line);) script += "# " + line + "\n";
    script += "date 2025 1 19\n";
    for (std::size_t i = 0; i < runs.size(); ++i) {
      script += runs[i];
      // The dialog closed, for the next run's menu command.
      if (i + 1 < runs.size()) script += "press " + std::to_string(close_button(runs[i])) + "\n";
    }
    ADD_FAILURE() << "a member fails; replay it with build/qov-script:\n" << script;
    if (const char* dir = std::getenv("QOV_PROPERTIES_FINDINGS")) {
      std::string name = std::string(relation_) + "-" + row;
      for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-') c = '_';
      std::filesystem::create_directories(dir);
      std::ofstream(std::filesystem::path(dir) / (name + ".qs")) << script;
    }
  }

 private:
  const char* relation_;
  bool every_row_;
  std::map<std::string, int> tried_, whole_;
  std::set<std::string> failed_, attempted_;
};

// Whether a row is left out: one of its types is still to mend for the
// relation (QOV_PROPERTIES_ALL=1 runs it all the same).
using Pairs = std::set<std::pair<int, int>>;
bool to_mend(const Pairs& pairs, const PairRow& r) {
  return !every_type() && pairs.count({r.design, r.check});
}

std::string number(double v) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.6g", v);
  return buf;
}

// Runs `body` on `count` random members of each row not left out, with the
// design run on the member: its script, what it showed, and the answer it
// printed (NaN: none).
// The members' loads are multiples of `grid` steps of their fields.
// Rows whose members drawn over the whole range still fail a relation (the
// relation's number, the row): each entry is a member to mend, not a
// tolerance; their ordinary members are drawn all the same, and
// QOV_PROPERTIES_ALL=1 draws these too.
const std::map<unsigned, std::set<std::string>> kWholeRangeToMend = {};

bool whole_to_mend(unsigned relation, const std::string& row) {
  const auto it = kWholeRangeToMend.find(relation);
  return !every_type() && it != kWholeRangeToMend.end() && it->second.count(row) > 0;
}

void each_member(Findings& found, const Pairs& mend, const std::vector<PairRow>& rows, unsigned relation, int count,
                 int grid,
                 const std::function<void(const PairRow&, const PairDraw&, const Member&, Session&,
                                          const std::string&, const Outcome&, double)>& body) {
  for (const PairRow& r : rows) {
    if (to_mend(mend, r)) continue;
    const PairDraw d = draw_of(r);
    std::mt19937 rng(seed_of(r.what, relation)), whole(seed_of(std::string("whole ") + r.what, relation));
    found.attempt(r.what);
    const int wholes = whole_to_mend(relation, r.what) ? 0 : whole_of(count);
    for (int n = 0; n < count + wholes && !found.failed(r.what); ++n) {
      g_whole_member = n >= count;
      const Member m = nth_member(r, d, rng, whole, n, count, grid);
      Session s;
      const std::string design = script_of(r.design, m.design);
      const Outcome out = s.run_script(design);
      body(r, d, m, s, design, out, last_value(out.trace, r.read));
    }
  }
}

// ---- Members of a type outside the pair rows ----------------------------------

// 117: a 400 x 500 column, C30, new bars 1256 mm2, N 1600 kN, M 500/400 kN m.
constexpr const char* kCase117 = "set 1089 400\nset 1119 500\nset 1042 40\nset 1057 650\nset 1059 190\nchoose 1035 14\nchoose 1039 4\n"
          "choose 1036 2\nchoose 1037 2\nset 1017 1600\nset 1019 500\nset 1021 400\nset 1007 1256\nset 1086 4000\n";

// 117 with a thin layer (h1 560 over h 500, the existing bars d' = 70 mm
// below the new face), N 300 kN, M 235/188 kN m: N e' = 300 x 0.98 m lies
// between what the existing tension bars hold about the new ones with a
// zone of 2a' = 80 mm and of none, x = 44.6 mm < 2a' (the case's own
// member takes x = 231.5 mm, and prints no equation of it in numbers).
constexpr const char* kCase117BelowTwiceCover =
    "set 1089 400\nset 1119 500\nset 1042 40\nset 1057 560\nset 1059 70\nchoose 1035 14\nchoose 1039 4\n"
    "choose 1036 2\nchoose 1037 2\nset 1017 300\nset 1019 235\nset 1021 188\nset 1007 1256\nset 1086 4000\n";

// A type outside the pair rows and the lines typed over the case it
// starts from (the fill fuzzer's seed, else its defaults), and the sizes
// its dialog takes only tied to others.
struct TypeCase {
  int code;
  const char* lines;
  std::vector<Tie> ties = {};
};

// 116 and 117's layer on one face, 414's side plates (qov::e2e::ties_of).
const std::vector<Tie> kOneFaceLayer = qov::e2e::ties_of(116);
const std::vector<Tie> kSidePlate = qov::e2e::ties_of(414);

// Runs `body` on `count` members of a type outside the pair rows (none
// when the type is still to mend for the relation), with the type's name
// for the findings and the member's lines.
void each_type_member(Findings& found, const TypeCase& from, const std::set<int>& mend, int count, unsigned relation,
                      const std::function<void(const std::string&, const std::string&)>& body) {
  if (!every_type() && mend.count(from.code)) return;
  const std::string what = std::to_string(from.code);
  found.attempt(what);
  // (drawn by qov::e2e::type_members, the draw fixed by the type and the
  // relation)
  const unsigned seed = seed_of("type " + std::to_string(from.code), relation);
  const Drawn drawn_members = drawn_type_members(from.code, from.lines, count, seed, from.ties);
  for (std::size_t at = 0; at < drawn_members.lines.size(); ++at) {
    const std::string& lines = drawn_members.lines[at];
    g_whole_member = at >= drawn_members.ordinary;
    if (found.failed(what)) break;
    body(what, lines);
  }
}

// The lines of a result box, a record that goes on in the lines below it
// (indented by four blanks) read as the one line it is.
std::vector<std::string> box_records(const std::string& trace) {
  std::vector<std::string> records;
  std::istringstream in(trace);
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("|     ", 0) == 0 && !records.empty() && records.back().rfind("|", 0) == 0)
      records.back() += line.substr(6);
    else
      records.push_back(line);
  }
  return records;
}

// A line of the check's result that says "不满足" against the design's
// answer at load `load` ("" none): a shortfall is not against it where the
// design said it in the same words (the text up to the first relation or
// value), or where the line says it only for loads above one the design's
// load does not pass ("...V>196.70kN时smax=250mm, 不满足构造要求").
std::string shortfall_against(const std::string& design, const std::string& check, double load) {
  auto key = [](const std::string& line) {
    std::string k = line.substr(0, line.find_first_of("=<>(0123456789"));
    for (const char* sign : {"≤", "≥", "＜", "＞"}) k = k.substr(0, k.find(sign));
    k.erase(0, k.find_first_not_of("| "));
    return k;
  };
  std::set<std::string> said;
  for (const std::string& line : box_records(design))
    if (line.rfind("|", 0) == 0 && line.find("不满足") != std::string::npos) said.insert(key(line));
  static const std::regex above(R"(([0-9.]+)kN时)");
  for (const std::string& line : box_records(check)) {
    if (line.rfind("|", 0) != 0 || line.find("不满足") == std::string::npos) continue;
    if (said.count(key(line))) continue;
    bool below_all = false;
    for (auto it = std::sregex_iterator(line.begin(), line.end(), above); it != std::sregex_iterator(); ++it)
      below_all = load <= std::stod((*it)[1].str()) + 0.005;
    if (!below_all) return line;
  }
  return "";
}

TEST(PropertiesSupport, FindsAShortfallAgainstTheDesignsAnswer) {
  const std::string design = "|  配箍率ρsv<规定的最小配箍率ρsv,min，不满足规范要求！\n|  x= 285.3mm\n";
  // Said by the design in the same words: not against it.
  EXPECT_EQ(shortfall_against(design, "|  配箍率ρsv<规定的最小配箍率ρsv,min，不满足规范要求！\n", 100), "");
  // Said for loads above 196.70 kN: against a design at 200 kN, not at 190.
  const std::string rows = "|  sa= 350.0mm≤smax=350mm(h= 700mm, V≤0.7ftbh0=196.70kN时), V>196.70kN时smax=250mm, 不满足构造要求";
  EXPECT_EQ(shortfall_against("", rows + "\n", 190), "");
  EXPECT_EQ(shortfall_against("", rows + "\n", 200), rows);
  // The same record gone on in the line below it: read whole.
  const std::string wrapped = "|  sa= 349.9mm≤smax=350mm(h= 600mm, V≤0.7ftbh0=489.37kN时), V>489.37kN时smax=\n"
                              "|     250mm, 不满足构造要求\n";
  EXPECT_EQ(shortfall_against("", wrapped, 472.5), "");
  EXPECT_NE(shortfall_against("", wrapped, 491.0), "");
  // Said outright, the design silent: against it.
  const std::string bars = "|  As=  200.0mm^2<  307.9mm^2(一侧纵筋≥0.2%bh), 不满足构造要求";
  EXPECT_EQ(shortfall_against("|  x= 285.3mm\n", bars + "\n", 1500), bars);
  EXPECT_EQ(shortfall_against(bars + "\n", bars + "\n", 1500), "");
  // A status line is a summary of the lines: not read.
  EXPECT_EQ(shortfall_against("", "STATUS As<307.9mm^2不满足构造要求\n", 1500), "");
}

// ---- 1. Design and check give each other back ----------------------------------

// Pairs on which the relation fails today. Each entry is a pair to mend,
// not a tolerance.
const Pairs kPairsToMend = {};

constexpr int kPairMembers = 40;

TEST(Properties, DesignAndCheckGiveEachOtherBack) {
  Findings found("design-check");
  each_member(found, kPairsToMend, qov::e2e::design_check_rows(), 1, members(kPairMembers), 1,
              [&](const PairRow& r, const PairDraw& d, const Member& m, Session& s, const std::string& design,
                  const Outcome& dr, double q) {
    // A member the design refuses, or answers by detailing, is not tried.
    if (dr.status != 0 || std::isnan(q)) return;
    double load = typed_load(r, m);
    if (r.design_load) load = last_value(dr.trace, r.design_load);
    const Built up = qov::e2e::rounded_up(r, q);
    if (std::isnan(load) || !up.found) return;  // beyond the sizes the check offers
    found.tried(r.what);
    // (a check whose own demand is the design's load is given that load)
    const std::string demand_line =
        r.check_load_field ? "\nset " + std::to_string(r.check_load_field) + " " + qov::e2e::text_of(load, 2) : "";
    const std::string check = script_of(r.check, qov::e2e::with_size(m.check, up) + demand_line, r.check_press);
    const Outcome cr = s.run_script(check);
    const double cap = last_value(cr.trace, r.capacity);
    const double demand = r.check_load ? last_value(cr.trace, r.check_load) : load;
    const std::string results = "design: " + number(q) + ", built " + number(up.value) + ", check: " +
                                number(cap) + " against " + number(demand);
    if (cr.status != 0 || std::isnan(cap) || std::isnan(demand)) {
      found.fail(r.what, "the check refuses what the design asked (" + results + ")", {design, check});
      return;
    }
    if (cap < demand - r.eps - arithmetic(demand)) {
      found.fail(r.what, "the check of what the design asked carries less than the load (" + results + ")",
                 {design, check});
      return;
    }
    if (const std::string against = shortfall_against(dr.trace, cr.trace, load); !against.empty()) {
      found.fail(r.what, "the check of what the design asked says \"不满足\" against it: " + against + " (" +
                             results + ")",
                 {design, check});
      return;
    }
    // The largest size below what the design can have solved for carries
    // no more than the load (a design answer of nothing needs no check).
    // A detailing answer (the least bars the clause asks) is not sized
    // from the load.
    const Built down = qov::e2e::rounded_down(r, q);
    if (!down.found || q <= r.unit || dr.trace.find("构造") != std::string::npos ||
        dr.trace.find("最小") != std::string::npos)
      return;
    const std::string below = script_of(r.check, qov::e2e::with_size(m.check, down), r.check_press);
    const Outcome br = s.run_script(below);
    const double cap_below = last_value(br.trace, r.capacity);
    const double demand_below = r.check_load ? last_value(br.trace, r.check_load) : load;
    if (br.status == 0 && !std::isnan(cap_below) && cap_below > demand_below + r.eps + arithmetic(demand_below))
      found.fail(r.what,
                 "a size below what the design asked carries the load: the design asks more than the rounding "
                 "explains (" + results + "; below, " + number(down.value) + ": " + number(cap_below) + ")",
                 {design, below});
              });
}

// ---- 1b. No strengthening only where the existing member carries the load -------

// Pairs on which the relation fails today: each entry is a pair to mend,
// not a tolerance.
const Pairs kNoStrengtheningToMend = {};

constexpr int kNoStrengtheningMembers = 12;

// What a design says where the existing member needs nothing.
bool says_no_strengthening(const std::string& trace) {
  for (const char* words : {"不必加固", "不需加固", "不需要加固", "无须加固", "承载力足够"})
    if (trace.find(words) != std::string::npos) return true;
  return false;
}

// The book a run of `code` wrote ("M1s103.tex", "M1sc04.tex" of 1204), ""
// none.
std::string book_of(const Session& s, int code) {
  const std::string tail = qov::e2e::lower(Session::book_name("", code));
  for (const auto& e : std::filesystem::directory_iterator(s.folder())) {
    const std::string name = qov::e2e::lower(e.path().filename().string());
    if (name.size() > tail.size() && name.compare(name.size() - tail.size(), tail.size(), tail) == 0)
      return s.file(e.path().filename().string());
  }
  return "";
}

// The quantity (V, M or N) a no-strengthening verdict speaks of: the symbol
// of the capacity its line names (V_{u0}, Vb0, Mu0E ...), or else its words
// (受剪, 剪力: V; 受弯, 弯矩: M; 受压, 轴力: N); 0 where it names none. The
// verdict's line in the book is read first, then the status and result.
char verdict_quantity(const std::string& book, const std::string& trace) {
  static const std::regex symbol(R"(([VMNZ])_?\{?[ub]0)");
  for (const std::string* text : {&book, &trace})
    for (const std::string& l : qov::e2e::lines_of(*text)) {
      if (!says_no_strengthening(l)) continue;
      if (std::smatch m; std::regex_search(l, m, symbol)) return m[1].str()[0];
      if (l.find("剪") != std::string::npos) return 'V';
      if (l.find("弯") != std::string::npos) return 'M';
      if (l.find("受压") != std::string::npos || l.find("轴力") != std::string::npos) return 'N';
    }
  return 0;
}

// Every capacity of the existing member of quantity `q` the book states
// (Q_{u0}, Q_{b0} and their seismic Q_{u0E}): each statement "$Q_{u0}=" with
// the lines that go on with it ("$=", "\indent$="), its value the first
// "=number kN" in it. Where the book states seismic (E) forms, those alone:
// the plain ones are then the static capacities before gamma_Ra.
std::vector<std::pair<std::string, double>> existing_capacities(const std::string& book, char q) {
  const std::regex name(std::string(R"(\$)") + q + R"(_\{([ub]0E?)\}=)");
  static const std::regex value(R"(=\s*(-?[0-9]+\.?[0-9]*)\s*kN)");
  const std::vector<std::string> lines = qov::e2e::lines_of(book);
  std::vector<std::pair<std::string, double>> all;
  for (std::size_t i = 0; i < lines.size(); ++i)
    for (auto it = std::sregex_iterator(lines[i].begin(), lines[i].end(), name); it != std::sregex_iterator(); ++it) {
      std::string statement = lines[i].substr(static_cast<std::size_t>(it->position(0)));
      for (std::size_t j = i + 1; j < lines.size(); ++j) {
        const std::string& next = lines[j];
        if (next.rfind("$=", 0) != 0 && next.rfind(R"(\indent$=)", 0) != 0) break;
        statement += next;
      }
      if (std::smatch v; std::regex_search(statement, v, value))
        all.emplace_back(q + std::string("_{") + (*it)[1].str() + "}", std::stod(v[1].str()));
    }
  const bool seismic = std::any_of(all.begin(), all.end(), [](const auto& c) { return c.first.back() == '}' &&
                                                                                    c.first[c.first.size() - 2] == 'E'; });
  if (seismic)
    all.erase(std::remove_if(all.begin(), all.end(), [](const auto& c) { return c.first[c.first.size() - 2] != 'E'; }),
              all.end());
  return all;
}

// Where a design's book says the existing member needs no strengthening:
// "" where the least of the existing capacities the book states of the
// quantity its verdict names (existing_capacities) carries the demand, else
// what fails. The demand is the one the verdict's line states ("\geq V=
// 220.00kN"), or else `load`, the load as typed. A book that states one
// capacity and decides on another ("不必加固" under a capacity below the
// load, two lines after it) fails here.
std::string short_of_stated_capacities(const std::string& book, const std::string& trace, double load) {
  const char q = verdict_quantity(book, trace);
  if (q != 'V' && q != 'M' && q != 'N') return "";
  double demand = load;
  static const std::regex stated(R"(\\geq\s*([VMN])=\s*(-?[0-9]+\.?[0-9]*))");
  for (const std::string& l : qov::e2e::lines_of(book))
    if (std::smatch m; says_no_strengthening(l) && std::regex_search(l, m, stated) && m[1].str()[0] == q)
      demand = std::stod(m[2].str());
  const auto caps = existing_capacities(book, q);
  if (caps.empty()) return "";
  const auto least = std::min_element(caps.begin(), caps.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
  // (the capacities print to one or two places)
  if (least->second >= demand - 0.05 - arithmetic(demand)) return "";
  std::string stated_caps;
  for (const auto& [n, v] : caps) stated_caps += (stated_caps.empty() ? "" : ", ") + n + " = " + number(v);
  return "the design says the member needs no strengthening, but the least of the existing capacities its book "
         "states (" + stated_caps + ") is " + least->first + " = " + number(least->second) + " < " + number(demand);
}

// The load the row names as the member types it at `f` times its loads.
double typed_load_at(const PairRow& r, const Member& m, double f) {
  for (std::size_t i = 0; i < m.loads.fields.size(); ++i)
    if (std::abs(std::stod(m.loads.texts[i]) - r.load) < 1e-9)
      return static_cast<double>(std::llround(static_cast<double>(m.counts[i]) * f)) * m.loads.steps[i];
  // (a load moved as a size is no design-only load: scaled_loads leaves it
  // as typed)
  if (const double moved = load_moved_as_size(r, m); !std::isnan(moved)) return moved;
  return r.load * m.k * f;
}

// The eccentric columns whose design (or, 418 and 514, check) can say
// that the existing column needs no strengthening, and where their dialogs
// hold what GB50010-2010 6.2.17 reads across the bending plane: the side b
// across it (l0/b chooses phi; of a circle its diameter d, l0/d), the depth
// h (of a circle d again), the calculation length, N (kN), the existing bars
// (the fields, times `faces` where a field holds one face of two), the
// existing concrete's and bars' grades (the number the chosen item names:
// "C30", "HRB400"), and the section's shape. `given`: a slender member typed
// over the type's case whose existing column carries M in its bending
// plane and N across it within a tenth or so either way, so that the
// members drawn about it fall on both sides (static design).
struct AcrossColumn {
  enum Shape {
    Rectangle,
    Circle,
    ByJacket,  // 418: a round column in a round or a square tube (1051's items 1 and 4), else a square
  };
  int code;
  const char* given;
  int b, h, lc, N;
  std::vector<int> bars;
  double faces;
  int concrete, grade;
  Shape shape = Rectangle;
  const char* name = nullptr;  // where a type has two rows
};

const std::vector<AcrossColumn> kAcrossColumns = {
    // 300 x 600 C25, 942 a face, lc 6000 (l0/b 20, phi 0.75): 0.675 x
    // (11.9 x 180000 + 360 x 1884) = 1903.66 kN; Mu0 123.01 kN m at 2000 kN.
    {116,
     "set 1089 300\nset 1119 600\nset 1042 40\nset 1057 660\nset 1059 90\nchoose 1035 13\nchoose 1036 2\n"
     "choose 1037 2\nset 1017 2000\nset 1019 60\nset 1021 40\nset 1007 942\nset 1086 6000\ncheck 1060 0\n",
     1089, 1119, 1086, 1017, {1007}, 2, 1035, 1036},
    {117,
     "set 1089 300\nset 1119 600\nset 1042 40\nset 1057 750\nset 1059 190\nchoose 1035 13\nchoose 1039 3\n"
     "choose 1036 2\nchoose 1037 2\nset 1017 2000\nset 1019 30\nset 1021 20\nset 1007 942\nset 1086 6000\n"
     "check 1060 0\n",
     1089, 1119, 1086, 1017, {1007}, 2, 1035, 1036},
    // 300 x 600 C25, 1256 a face, lc 10800 (l0/b 36, phi 0.40): 0.36 x
    // (11.9 x 180000 + 360 x 2512) = 1096.68 kN.
    {204,
     "set 1086 300\nset 1089 600\nset 1057 10800\nset 1042 40\nchoose 1035 17\nchoose 1036 2\nset 1017 1256\n"
     "set 1019 1256\nset 1015 1100\nset 1021 150\nset 1023 100\nchoose 1037 7\n",
     1086, 1089, 1057, 1015, {1017, 1019}, 1, 1035, 1036},
    // 300 x 600 C30, 1520 a face, lc 7200 (l0/b 24, phi 0.65): 0.585 x
    // (14.3 x 180000 + 360 x 3040) = 2146.01 kN; Mu0 150.48 at 2600 kN.
    {403,
     "set 1086 300\nset 1089 600\nset 1057 40\nset 1042 7200\nchoose 1035 18\nchoose 1036 4\nchoose 1037 1\n"
     "set 1007 1520\nset 1015 2150\nset 1017 140\nset 1019 100\nset 1059 15\nradio 1112\ncheck 1060 0\n",
     1086, 1089, 1042, 1015, {1007}, 2, 1035, 1036},
    // 300 x 600 C30, 400 a face, lc 12600 (l0/b 42, phi 0.29): 0.261 x
    // (14.3 x 180000 + 360 x 800) = 746.98 kN.
    {409,
     "set 1086 300\nset 1089 600\nset 1057 40\nset 1042 12600\nchoose 1035 18\nchoose 1036 4\nchoose 1037 1\n"
     "set 1007 400\nset 1015 740\nset 1017 60\nset 1019 40\ncheck 1060 0\n",
     1086, 1089, 1042, 1015, {1007}, 2, 1035, 1036},
    {510,
     "set 1086 300\nset 1089 600\nset 1057 40\nset 1042 12600\nchoose 1035 14\nchoose 1036 4\nchoose 1051 1\n"
     "set 1007 400\nset 1015 740\nset 1017 60\nset 1019 40\ncheck 1103 0\n",
     1086, 1089, 1042, 1015, {1007}, 2, 1035, 1036},
    // 400 x 500 C30, 1140 a face, lc 8000 (l0/b 20, phi 0.75): 0.675 x
    // (14.3 x 200000 + 360 x 2280) = 2484.54 kN; Mu0 87.14 at 2550 kN.
    {805,
     "set 1119 400\nset 1090 500\nset 1057 40\nset 1086 25\nchoose 1035 14\nchoose 1036 4\nchoose 1037 4\n"
     "set 1089 30\nset 1007 1140\nset 1042 8000\nset 1015 2550\nset 1017 40\nset 1021 30\nset 1019 400\n"
     "check 1060 0\ncheck 1103 0\n",
     1119, 1090, 1042, 1015, {1007}, 2, 1035, 1036},
    // A square column 400 x 400 C30 in a square tube, 1964 in all, l0 10400
    // (l0/b 26, phi 0.60): 0.54 x (14.3 x 160000 + 360 x 1964) = 1617.32 kN.
    {418,
     "set 1059 400\nset 1086 500\nset 1017 8\nset 1042 10400\nchoose 1051 2\nchoose 1035 18\nchoose 1040 4\n"
     "choose 1036 2\nchoose 1037 2\nset 1007 1964\nset 1015 1700\nset 1019 20\nset 1021 15\n",
     1059, 1059, 1042, 1015, {1007}, 1, 1035, 1040, AcrossColumn::ByJacket},
    // Circles, phi by l0/d: D 400, lc 9600 (l0/d 24, phi 0.56), A = pi/4 x
    // 400^2 = 125664, 2000 in all. 418 round in a round tube, C30, HRB400:
    // 0.504 x (14.3 x 125664 + 360 x 2000) = 1268.57 kN.
    {418,
     "set 1059 400\nset 1086 500\nset 1017 8\nset 1042 9600\nchoose 1051 1\nchoose 1035 18\nchoose 1040 4\n"
     "choose 1036 2\nchoose 1037 2\nset 1007 2000\nset 1015 1270\nset 1019 10\nset 1021 10\n",
     1059, 1059, 1042, 1015, {1007}, 1, 1035, 1040, AcrossColumn::ByJacket, "418 round"},
    // 120, C20, HRB335: 0.504 x (9.6 x 125664 + 300 x 2000) = 910.41 kN.
    {120,
     "set 1042 400\nset 1086 600\nset 1059 9600\nchoose 1036 3\nset 1017 2000\nset 1015 910\nset 1019 10\n"
     "set 1021 10\ncheck 1060 0\n",
     1042, 1042, 1059, 1015, {1017}, 1, 1035, 1036, AcrossColumn::Circle},
    // 514, C30, HRB400: 1268.57 kN, as 418.
    {514,
     "set 1042 400\nset 1057 40\nset 1059 9600\nchoose 1035 14\nchoose 1036 4\nset 1015 1270\nset 1019 10\n"
     "set 1017 2000\nchoose 1037 1\nset 1007 0.334\nchoose 1039 1\n",
     1042, 1042, 1059, 1015, {1017}, 1, 1035, 1036, AcrossColumn::Circle},
};

const AcrossColumn* across_column(int code) {
  for (const AcrossColumn& c : kAcrossColumns)
    if (c.code == code) return &c;
  return nullptr;
}

// The number the chosen item of a combo box names ("C30": 30; 0 none).
int chosen_number(const Outcome& o, int id) {
  const qov::tk::Field* f = o.field(id);
  if (!f || f->selected < 1 || f->selected > static_cast<int>(f->items.size())) return 0;
  const std::string& t = f->items[static_cast<std::size_t>(f->selected - 1)];
  const auto p = t.find_first_of("0123456789");
  return p == std::string::npos ? 0 : std::atoi(t.c_str() + p);
}

double gamma_of(const std::string& trace);

// GB50010-2010 table 6.2.15, worked here apart from the program: phi by
// l0/b of a rectangle (b its smaller side) or by l0/d of a circle, linear
// between the table's rows; NaN beyond the table.
double table_phi(double ratio, bool circle) {
  static const double kB[] = {8, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30, 32, 34, 36, 38, 40, 42, 44, 46, 48, 50};
  static const double kD[] = {7,  8.5, 10.5, 12, 14, 15.5, 17, 19, 21, 22.5, 24,
                              26, 28,  29.5, 31, 33, 34.5, 36.5, 38, 40, 41.5, 43};
  static const double kPhi[] = {1.0,  0.98, 0.95, 0.92, 0.87, 0.81, 0.75, 0.70, 0.65, 0.60, 0.56,
                                0.52, 0.48, 0.44, 0.40, 0.36, 0.32, 0.29, 0.26, 0.23, 0.21, 0.19};
  const double* x = circle ? kD : kB;
  if (ratio <= x[0]) return 1.0;
  for (int i = 1; i < 22; ++i)
    if (ratio <= x[i]) return kPhi[i - 1] + (kPhi[i] - kPhi[i - 1]) * (ratio - x[i - 1]) / (x[i] - x[i - 1]);
  // (beyond the table's last row the record says "超出规范,取=50 计算": its
  // phi, 0.19)
  return kPhi[21];
}

// fc (N/mm2) of a concrete grade, GB50010-2010 table 4.1.4-1, a grade
// between two rows interpolated (C23: 9.6 + 0.46 x 3 = 10.98); NaN off it.
double table_fc(int grade) {
  static const std::map<int, double> kFc = {{15, 7.2},  {20, 9.6},  {25, 11.9}, {30, 14.3}, {35, 16.7},
                                            {40, 19.1}, {45, 21.1}, {50, 23.1}, {55, 25.3}, {60, 27.5},
                                            {65, 29.7}, {70, 31.8}, {75, 33.8}, {80, 35.9}};
  const auto hi = kFc.lower_bound(grade);
  if (hi == kFc.end()) return std::nan("");
  if (hi->first == grade) return hi->second;
  if (hi == kFc.begin()) return std::nan("");
  const auto lo = std::prev(hi);
  return lo->second + (hi->second - lo->second) * (grade - lo->first) / (hi->first - lo->first);
}

// f'y (N/mm2) of a bar grade, GB50010-2010 table 4.2.3-1, at most 400 in an
// axial member (4.2.3); NaN off it.
double table_fy_compression(int grade) {
  static const std::map<int, double> kFy = {{235, 210}, {300, 270}, {335, 300}, {400, 360}, {500, 435}};
  const auto it = kFy.find(grade);
  return it == kFy.end() ? std::nan("") : std::min(it->second, 400.0);
}

// Whether the member `dr` of a column of `c` is a circle.
bool across_circle(const AcrossColumn& c, const Outcome& dr) {
  if (c.shape != AcrossColumn::ByJacket) return c.shape == AcrossColumn::Circle;
  const int jacket = dr.field(1051) ? dr.field(1051)->selected : 0;
  return jacket == 1 || jacket == 4;
}

// The existing column of the member `dr` across its bending plane,
// GB50010-2010 6.2.17: Nu = 0.9 phi (fc A + f'y A's) (N), A the section
// (b h, or pi/4 d^2), less the bars where they are above 3 % of it
// (6.2.15), against N as the design took it (times gamma_Ra, gamma_RE under
// seismic design). `Nu` NaN: a grade off the table.
struct AcrossDemand {
  double Nu, N;
  std::string what;  // the member's numbers, for a finding
};

AcrossDemand across_demand(const AcrossColumn& c, const Outcome& dr) {
  auto field = [&](int id) { return std::atof(dr.text(id).c_str()); };
  double bars = 0;
  for (int id : c.bars) bars += c.faces * field(id);
  const bool circle = across_circle(c, dr);
  const double b = static_cast<int>(field(c.b)), h = static_cast<int>(field(c.h));
  const double ratio = static_cast<int>(field(c.lc)) / std::min(b, h);
  const double phi = table_phi(ratio, circle);
  const double fc = table_fc(chosen_number(dr, c.concrete));
  const double fy = table_fy_compression(chosen_number(dr, c.grade));
  const double A = circle ? std::numbers::pi / 4.0 * b * b : b * h;
  const double Ac = bars > 0.03 * A ? A - bars : A;
  const double g = gamma_of(dr.trace);
  AcrossDemand d;
  d.Nu = 0.9 * phi * (fc * Ac + fy * bars);
  d.N = 1000.0 * field(c.N) * (std::isnan(g) ? 1.0 : g);
  d.what = std::string(circle ? "l0/d = " : "l0/b = ") + number(ratio) + ", phi " + number(phi) + ", fc " +
           number(fc) + ", f'y " + number(fy) + ", A " + number(A) + ", A's " + number(bars);
  return d;
}

// Where a design `dr` of a column of `c` said that the existing column
// needs no strengthening: "" where that column carries N across its bending
// plane too (by across_demand, worked apart from the program), else what
// fails.
std::string short_across(const AcrossColumn& c, const Outcome& dr) {
  const AcrossDemand d = across_demand(c, dr);
  // (an existing grade below GB50010-2010 table 4.1.4-1's C15, which a
  // member drawn over the whole range may choose, is no grade the test
  // works: that member is not judged)
  if (std::isnan(d.Nu)) return "";
  if (d.Nu >= d.N - arithmetic(d.N)) return "";
  return "the design says the existing column needs no strengthening, but across its bending plane (GB50010-2010 "
         "6.2.17) it carries " + number(d.Nu / 1000.0) + " kN against N = " + number(d.N / 1000.0) + " kN (" +
         d.what + ")";
}

TEST(Properties, NoStrengtheningOnlyWhereTheExistingMemberCarries) {
  Findings found("no-strengthening", false);
  for (const PairRow& r : qov::e2e::design_check_rows()) {
    // Only a check that takes nothing added (an area or a thickness of 0)
    // gives the existing member's capacity.
    if (to_mend(kNoStrengtheningToMend, r) || !(r.step > 0)) continue;
    const PairDraw d = draw_of(r);
    std::mt19937 rng(seed_of(r.what, 8)), whole(seed_of(std::string("whole ") + r.what, 8));
    std::uniform_real_distribution<double> unit(0, 1);
    found.attempt(r.what);
    const int count = members(kNoStrengtheningMembers);
    for (int n = 0; n < count + whole_of(count) && !found.failed(r.what); ++n) {
      g_whole_member = n >= count;
      const Member m = nth_member(r, d, rng, whole, n, count);
      // Loads from a fifth of the row's up to the row's: some below what the
      // existing member carries.
      const double f = 0.2 + 0.8 * unit(rng);
      Session s;
      const std::string design = script_of(r.design, scaled_loads(m, f));
      const Outcome dr = s.run_script(design);
      if (dr.status != 0 || !says_no_strengthening(dr.trace)) continue;
      if (const AcrossColumn* c = across_column(r.design))
        if (const std::string why = short_across(*c, dr); !why.empty()) {
          found.fail(r.what, why, {design});
          continue;
        }
      // The book's own capacities of the existing member: the least of them
      // carries what the verdict compared (its stated demand, or the load).
      if (const std::string why = short_of_stated_capacities(book_of(s, r.design), dr.trace, typed_load_at(r, m, f));
          !why.empty()) {
        found.fail(r.what, why, {design});
        continue;
      }
      const std::string check = script_of(r.check, qov::e2e::with_size(m.check, {true, 0, "0"}), r.check_press);
      const Outcome cr = s.run_script(check);
      const double cap = last_value(cr.trace, r.capacity);
      if (cr.status != 0 || std::isnan(cap)) continue;  // a check that takes no zero size
      found.tried(r.what);
      const double load = typed_load_at(r, m, f);
      const double demand = r.check_load ? last_value(cr.trace, r.check_load) : load;
      if (!std::isnan(demand) && cap < demand - r.eps - arithmetic(demand))
        found.fail(r.what,
                   "the design says the member needs no strengthening, but the member with nothing added carries " +
                       number(cap) + " against " + number(demand),
                   {design, check});
    }
  }
  // Every column type of the list, pair rows or none, on members about its
  // slender column: wherever it says no strengthening, the existing column
  // carries N across its bending plane as well.
  // A row proves something only where its members fall on both sides: at
  // least one says no strengthening (Findings asks it), and at least one
  // is a column that does not carry N across its plane.
  Findings across("no-strengthening-across");
  for (const AcrossColumn& c : kAcrossColumns) {
    const std::string what = (c.name ? std::string(c.name) : std::to_string(c.code)) + " across the bending plane";
    across.attempt(what);
    const unsigned seed = seed_of(what, 8);
    int declined = 0;
    const Drawn drawn_members = drawn_type_members(c.code, c.given, members(kNoStrengtheningMembers), seed, qov::e2e::ties_of(c.code));
    for (std::size_t at = 0; at < drawn_members.lines.size(); ++at) {
      const std::string& lines = drawn_members.lines[at];
      g_whole_member = at >= drawn_members.ordinary;
      if (across.failed(what)) break;
      Session s;
      const std::string design = script_of(c.code, lines);
      const Outcome dr = s.run_script(design);
      if (dr.status != 0) continue;
      if (const AcrossDemand d = across_demand(c, dr); d.Nu < d.N - arithmetic(d.N)) ++declined;
      if (!says_no_strengthening(dr.trace)) continue;
      across.tried(what);
      if (const std::string why = short_across(c, dr); !why.empty()) across.fail(what, why, {design});
    }
    if (declined == 0 && !across.failed(what))
      across.fail(what,
                  "no member drawn is a column that does not carry N across its bending plane: the row proves "
                  "nothing of the declined side",
                  {});
  }
}

// ---- 2. Seismic equals static at gamma_RE S -------------------------------------

// How a seismic pair row's static twin is run and compared.
struct SeismicRow {
  const char* row;
  const char* off;  // the line that turns the seismic design off
  // The design: asks what the static design asks at gamma_RE S (false: at
  // least that much, the new material counted at 0.85).
  bool design_equal;
  // The check: the static capacity over gamma_RE (Scaled), the same
  // numbers at gamma_RE times its loads (Same: a check that compares the
  // demand gamma_RE N e with its capacity at gamma_RE N), or no more than
  // the static capacity over gamma_RE (NoMore: new material at 0.85).
  enum { Scaled, Same, NoMore } check;
  std::vector<int> check_loads = {};
};

// The flexure and eccentric-load pairs whose seismic formula is the static
// one with the load times gamma_RE (GB50011-2010 5.4.2). Shear follows its
// own seismic formulas (GB50010-2010 11.3.4, 11.4.7: 0.6 of the concrete's
// static share; GB50367-2013's seismic strip and sheet terms) and is not a
// row here.
const std::vector<SeismicRow> kSeismic = {
    {"101/102 seismic", "check 1060 0", true, SeismicRow::Scaled},
    {"405/406 seismic", "check 1060 0", true, SeismicRow::Scaled},
    {"405/413 seismic", "check 1060 0", true, SeismicRow::Scaled},
    {"403/404 seismic", "check 1060 0", true, SeismicRow::Same, {1015}},
    {"110/112 seismic", "check 1060 0", false, SeismicRow::NoMore},
    {"510/511 seismic", "check 1103 0", true, SeismicRow::Scaled},
    {"512/513 seismic", "check 1103 0", true, SeismicRow::Scaled},
};

// Pairs on which the relation fails today: each entry is a pair to mend,
// not a tolerance.
const Pairs kSeismicToMend = {};

constexpr int kSeismicMembers = 40;

// The gamma_RE (or gamma_Ra) a result prints.
// The gamma_RE (or gamma_Ra) a result prints: "γRa= 0.7500", or the
// divisor of "Mu0E=Mu0/γRa=  268.56/0.7500".
double gamma_of(const std::string& trace) {
  static const std::regex re(R"(γR[aE]\}?\s*=\s*(?:[0-9.]+\s*/\s*)?([0-9.]+))");
  for (auto it = std::sregex_iterator(trace.begin(), trace.end(), re); it != std::sregex_iterator(); ++it)
    if (const double g = std::stod((*it)[1].str()); g > 0.5 && g <= 1) return g;
  return std::nan("");
}

// GB50010-2010 6.2.3 tests the axial-load ratio of the combination's own N
// (gamma_RE divides only the resistance): the seismic run at S tests n, the
// static one at gamma_RE S tests gamma_RE n. Where n > 0.9 >= gamma_RE n
// the seismic run counts the member's own deflection by that ratio and the
// static one leaves it out (docs/branch-steps.md): there the seismic answer
// asks at least what the static one asks, and a seismic capacity is no
// more than the static one over gamma_RE. Known by the result-file line of
// the seismic run's ratio above 0.9 and no such line in the static run.
bool own_deflection_by_seismic_ratio(const std::string& seismic_trace, const std::string& static_trace) {
  static const std::regex seismic_over(R"(轴压比n=γR[aE]·[^\n]*>0\.9)");
  static const std::regex static_over(R"(轴压比n=[^\n]*>0\.9)");
  return std::regex_search(seismic_trace, seismic_over) && !std::regex_search(static_trace, static_over);
}

void seismic_types(Findings& found);

TEST(Properties, SeismicEqualsStaticAtGammaRE) {
  Findings found("seismic-static");
  std::vector<PairRow> rows;
  for (const SeismicRow& sr : kSeismic) {
    const PairRow* r = qov::e2e::design_check_row(sr.row);
    ASSERT_NE(r, nullptr) << sr.row;
    rows.push_back(*r);
  }
  // (the loads in multiples of 20 of their steps, whole 2 kN at 0.1: 0.75,
  // 0.80 and 0.85 of them are typed exactly, and both runs calculate with
  // the loads as typed)
  each_member(found, kSeismicToMend, rows, 2, members(kSeismicMembers), 20,
              [&](const PairRow& r, const PairDraw&, const Member& m, Session& s, const std::string& seismic,
                  const Outcome& er, double qe) {
      const SeismicRow& sr = *std::find_if(kSeismic.begin(), kSeismic.end(),
                                           [&](const SeismicRow& x) { return std::string(x.row) == r.what; });
      if (er.status != 0 || std::isnan(qe)) return;
      const double g = gamma_of(er.trace);
      if (std::isnan(g)) {
        found.fail(r.what, "the seismic design prints no gamma_RE", {seismic});
        return;
      }
      // The static twin: every load times gamma_RE, the one the check
      // takes as well among them.
      std::string static_design = scaled_loads(m, g);
      for (const SetLine& l : numeric_sets(m.design))
        if (std::count(sr.check_loads.begin(), sr.check_loads.end(), l.field))
          static_design =
              reset(static_design, l.field, l.value, typed(std::stod(l.value) * g, field_step(r.design, l.field)));
      const std::string stat = script_of(r.design, static_design + sr.off + "\n");
      const Outcome sr0 = s.run_script(stat);
      const double q0 = last_value(sr0.trace, r.read);
      if (sr0.status != 0 || std::isnan(q0)) {
        found.fail(r.what, "the static design at gamma_RE S gives no answer where the seismic one does (" +
                               number(qe) + ", gamma_RE " + number(g) + ")",
                   {seismic, stat});
        return;
      }
      found.tried(r.what);
      const double tol = r.unit * 1.01 + arithmetic(q0);
      // (the own deflection counted by the seismic ratio alone: at least)
      const bool design_band = own_deflection_by_seismic_ratio(er.trace, sr0.trace);
      if (sr.design_equal && !design_band ? std::abs(qe - q0) > tol : qe < q0 - tol) {
        found.fail(r.what,
                   "seismic design " + number(qe) + ", static design at gamma_RE S (gamma_RE " + number(g) + ") " +
                       number(q0),
                   {seismic, stat});
        return;
      }
      // The check of what the seismic design asked, seismic and static.
      const Built up = qov::e2e::rounded_up(r, qe);
      if (!up.found) return;
      const std::string check_lines = qov::e2e::with_size(m.check, up);
      const std::string check_e = script_of(r.check, check_lines, r.check_press);
      std::string static_lines = check_lines;
      for (const SetLine& l : numeric_sets(check_lines))
        if (std::count(sr.check_loads.begin(), sr.check_loads.end(), l.field))
          static_lines =
              reset(static_lines, l.field, l.value, typed(std::stod(l.value) * g, field_step(r.check, l.field)));
      const std::string check_0 = script_of(r.check, static_lines + sr.off + "\n", r.check_press);
      const Outcome ce = s.run_script(check_e), c0 = s.run_script(check_0);
      const double cape = last_value(ce.trace, r.capacity), cap0 = last_value(c0.trace, r.capacity);
      if (std::isnan(cape) || std::isnan(cap0)) return;  // a refusal: the pair relation's to find
      const double ctol = (1 + g) * r.eps + arithmetic(cap0);
      bool bad = false;
      // (the own deflection counted by the seismic ratio alone: no more)
      const bool check_band = own_deflection_by_seismic_ratio(ce.trace, c0.trace);
      if (sr.check == SeismicRow::Scaled) bad = check_band ? g * cape > cap0 + ctol : std::abs(g * cape - cap0) > ctol;
      if (sr.check == SeismicRow::Same)
        bad = check_band ? cape > cap0 + 2 * r.eps + arithmetic(cap0)
                         : std::abs(cape - cap0) > 2 * r.eps + arithmetic(cap0);
      if (sr.check == SeismicRow::NoMore) bad = g * cape > cap0 + ctol;
      if (bad)
        found.fail(r.what,
                   "seismic check " + number(cape) + ", static check " + number(cap0) + " (gamma_RE " + number(g) +
                       ")",
                   {check_e, check_0});
              });
  seismic_types(found);
}

// Single types with a seismic option whose seismic formula is the static
// one with the load times gamma_RE (GB50011-2010 5.4.2): the seismic run at
// S against the static run at gamma_RE S, drawn from the case each starts
// from. A design's answer is the same; a check's capacity is the static one
// over gamma_RE.
struct SeismicType {
  TypeCase from;
  int toggle;              // the check box "抗震设计"
  std::vector<int> loads;  // the load fields (not the first-loading M0k)
  const char* answer;      // regex; group 1 the answer (last match)
  bool check;              // a capacity (over gamma_RE), else an answer
  double unit;             // the precision the answer is printed to
};
const std::vector<SeismicType> kSeismicTypes = {
    {{116, "", kOneFaceLayer}, 1060, {1017, 1019, 1021}, R"(\|\s*As=[^\n]*=\s*(-?[0-9.]+)\s*mm\^2)", false, 0.1},
    {{117, kCase117, kOneFaceLayer}, 1060, {1017, 1019, 1021}, R"(\|\s*A"s=[^\n]*=\s*(-?[0-9.]+)\s*mm\^2)", false, 0.1},
    {{409, ""}, 1060, {1015, 1017, 1019}, R"(STATUS .*Asp=\s*([0-9.]+)\s*mm)", false, 0.1},
    {{410, ""}, 1103, {1015, 1017}, R"(STATUS .*Asp=\s*([0-9.]+)\s*mm)", false, 0.1},
    {{502, kCase502}, 1060, {}, R"(STATUS .*MuE?=\s*([0-9.]+)\s*kN)", true, 0.01},
    {{515, ""}, 1060, {1007}, R"(STATUS .*加固后MuE?=\s*([0-9.]+)\s*kN)", true, 0.01},
    {{801, kCase801}, 1060, {1019}, R"(STATUS .*MuE?=\s*([0-9.]+)\s*kN)", true, 0.01},
    // 514 and 120 compare gamma_RE S with the static capacity: the same
    // numbers at gamma_RE S.
    {{514, ""}, 1060, {1015, 1019}, R"(STATUS .*M2max=\s*([0-9.]+)\s*kN)", false, 0.01},
    {{120, ""}, 1060, {1015, 1019, 1021}, R"(STATUS .*As=\s*([0-9.]+)\s*mm)", false, 0.1},
};

// Types on which the relation fails today: each entry is a type to mend,
// not a tolerance.
const std::set<int> kSeismicTypesToMend = {};

constexpr int kSeismicTypeMembers = 20;

void seismic_types(Findings& found) {
  for (const SeismicType& t : kSeismicTypes) {
    const int code = t.from.code;
    const std::string toggle = "check " + std::to_string(t.toggle) + " ";
    // The member with the seismic box ticked or not, among its choices
    // (before the fields it enables).
    auto with_box = [&](const std::string& lines, bool on) {
      const std::string now = toggle + (on ? "1" : "0");
      const std::string ticked = replaced(replaced(lines, toggle + "0\n", now + "\n"), toggle + "1\n", now + "\n");
      return ticked == lines && lines.find(now + "\n") == std::string::npos ? now + "\n" + lines : ticked;
    };
    each_type_member(found, t.from, kSeismicTypesToMend, members(kSeismicTypeMembers), 2,
                     [&](const std::string& what, const std::string& drawn) {
      // (a member of the whole range that turns the class to A or B, the
      // older code's seismic appraisal, has no static twin: the case's own
      // class is kept as drawn)
      if (const std::size_t first = drawn.find("choose 1040 "), last = drawn.rfind("choose 1040 ");
          g_whole_member && last != first && drawn.compare(last, 13, "choose 1040 3") != 0)
        return;
      Session s;
      // The loads as whole multiples of 2 (kN, kN m): gamma_RE S (0.75,
      // 0.80 or 0.85 of them) is then exact to the 0.1 the fields take, and
      // both runs calculate with the loads as typed.
      std::string lines = drawn;
      for (const SetLine& l : numeric_sets(drawn))
        if (std::count(t.loads.begin(), t.loads.end(), l.field))
          lines = reset(lines, l.field, l.value, load_text(2 * std::round(std::stod(l.value) / 2)));
      const std::string seismic = script_of(code, with_box(lines, true));
      const Outcome er = s.run_script(seismic);
      const double qe = last_value(er.trace, t.answer);
      const double g = gamma_of(er.trace);
      if (er.status != 0 || std::isnan(qe)) return;
      if (std::isnan(g)) {
        found.fail(what, "the seismic run prints no gamma_RE", {seismic});
        return;
      }
      std::string stat = lines;
      for (const SetLine& l : numeric_sets(lines))
        if (std::count(t.loads.begin(), t.loads.end(), l.field))
          stat = reset(stat, l.field, l.value, load_text(std::stod(l.value) * g));
      const std::string static_run = script_of(code, with_box(stat, false));
      const Outcome sr = s.run_script(static_run);
      const double q0 = last_value(sr.trace, t.answer);
      // (an A- or B-class appraisal, a member of the whole range may choose
      // one, is seismic design alone: it has no static twin)
      if (sr.trace.find("A或B类建筑只能用于抗震设计") != std::string::npos) return;
      if (sr.status != 0 || std::isnan(q0)) {
        found.fail(what, "the static run at gamma_RE S gives no answer where the seismic one does (" + number(qe) +
                             ", gamma_RE " + number(g) + ")",
                   {seismic, static_run});
        return;
      }
      found.tried(what);
      const double tol = (t.check ? 1 + g : 1) * t.unit * 1.01 + arithmetic(q0);
      // (a design whose formula asks no area, a negative one, says "not
      // needed" in both: the area's digits are the iteration's)
      if (!t.check && qe <= 0 && q0 <= 0) return;
      // (the own deflection counted by the seismic ratio alone: a design
      // asks at least as much, a capacity gives no more)
      const double seismic_side = t.check ? g * qe : qe;
      const bool band = own_deflection_by_seismic_ratio(er.trace, sr.trace);
      if (band ? (t.check ? seismic_side > q0 + tol : seismic_side < q0 - tol) : std::abs(seismic_side - q0) > tol)
        found.fail(what,
                   std::string(t.check ? "seismic capacity " : "seismic answer ") + number(qe) + ", static at gamma_RE S " +
                       number(q0) + " (gamma_RE " + number(g) + ")",
                   {seismic, static_run});
                     });
  }
}

// ---- 3. More material never carries less ----------------------------------------

// Pairs on which the relation fails today: each entry is a pair to mend,
// not a tolerance.
const Pairs kMonotonyToMend = {};

constexpr int kMonotonyMembers = 20;

// The next size the check offers above (a spacing: below) `a`, a tenth on.
Built next_size(const PairRow& r, const Built& a) {
  if (r.step > 0) return qov::e2e::rounded_up(r, a.value * 1.1 + r.step);
  if (r.step < 0) return qov::e2e::rounded_up(r, a.value * 0.9 + r.step);
  // (a size of the list that is larger by a thousandth at least: two bars
  // and spacings of one area per length are the same material)
  for (const qov::e2e::Choice& c : r.choices)
    if (c.value > a.value * 1.001) return {true, c.value, c.script};
  return {};
}

void monotone_checks(Findings& found);

TEST(Properties, MoreMaterialNeverCarriesLess) {
  Findings found("more-material");
  // (the loads in multiples of 10 of their steps: a tenth more of them is
  // typed exactly, in the same ratios)
  each_member(found, kMonotonyToMend, qov::e2e::design_check_rows(), 3, members(kMonotonyMembers), 10,
              [&](const PairRow& r, const PairDraw& d, const Member& m, Session& s, const std::string& design,
                  const Outcome& dr, double q) {
    if (dr.status != 0 || std::isnan(q)) return;
    found.tried(r.what);
    // More load: the design asks no less.
    const std::string more_load = script_of(r.design, scaled_loads(m, 1.1));
    const double q_more = last_value(s.run_script(more_load).trace, r.read);
    const bool spacing = r.step < 0;
    if (!std::isnan(q_more) && (spacing ? q_more > q + r.unit * 1.01 + arithmetic(q) : q_more < q - r.unit * 1.01 - arithmetic(q))) {
      found.fail(r.what, "a tenth more load asks less: " + number(q) + " then " + number(q_more),
                 {design, more_load});
      return;
    }
    // Less area given on the other side: the design asks no less.
    for (int field : d.less)
      for (const SetLine& l : numeric_sets(m.design))
        if (l.field == field && !found.failed(r.what)) {
          const std::string less =
              script_of(r.design, reset(m.design, field, l.value,
                                        written_like(std::stod(l.value) * 0.98, l.value, field_step(r.design, field))));
          // A stop (no area can balance the load: the other side must grow)
          // asks more, not less; a detailing answer is read as its area.
          const double q_less = last_value(s.run_script(less).trace, r.read);
          if (!std::isnan(q_less) && q_less < q - r.unit * 1.01 - arithmetic(q))
            found.fail(r.what, "2 % less area on the other side asks less: " + number(q) + " then " + number(q_less),
                       {design, less});
        }
    if (found.failed(r.what)) return;
    // The check: a larger size, or more of a given material, carries no
    // less.
    const Built up = qov::e2e::rounded_up(r, q);
    if (!up.found) return;
    const std::string check = script_of(r.check, qov::e2e::with_size(m.check, up), r.check_press);
    const double cap = last_value(s.run_script(check).trace, r.capacity);
    if (std::isnan(cap)) return;  // a refusal: the pair relation's to find
    std::vector<std::pair<std::string, std::string>> grown;
    if (const Built next = next_size(r, up); next.found)
      grown.push_back({"the next size " + number(next.value) + " after " + number(up.value),
                       script_of(r.check, qov::e2e::with_size(m.check, next), r.check_press)});
    for (int field : d.more)
      for (const SetLine& l : numeric_sets(m.check))
        if (l.field == field)
          grown.push_back({"field " + std::to_string(field) + " a tenth more",
                           script_of(r.check,
                                     qov::e2e::with_size(reset(m.check, field, l.value,
                                                               written_like(std::stod(l.value) * 1.1, l.value,
                                                                            field_step(r.check, field))),
                                                         up),
                                     r.check_press)});
    for (const auto& [what, script] : grown) {
      const double cap_more = last_value(s.run_script(script).trace, r.capacity);
      if (!std::isnan(cap_more) && cap_more < cap - 2 * r.eps - arithmetic(cap)) {
        found.fail(r.what, what + " carries less: " + number(cap) + " then " + number(cap_more), {check, script});
        break;
      }
    }
              });
  monotone_checks(found);
}

// Check types outside the pair rows: the capacity does not fall when a
// strengthening area or thickness, an existing bar area or a section size
// grows by a tenth, on members drawn from the case each starts from.
struct MonotoneCheck {
  TypeCase from;
  std::vector<int> more;  // the fields whose growth is more material
  const char* capacity;   // regex; group 1 the capacity (last match)
  double eps;             // the precision the capacity is printed to
};
const std::vector<MonotoneCheck> kMonotoneChecks = {
    // 502: b, h, the bars As, the sheet's width and thickness.
    {{502, kCase502}, {1042, 1119, 1007, 1121, 1021}, R"(STATUS .*Mu=\s*([0-9.]+)\s*kN)", 0.01},
    // 801: b, h, the bars As, the mortar layer's thickness.
    {{801, kCase801}, {1089, 1120, 1007, 1119}, R"(STATUS .*Mu=\s*([0-9.]+)\s*kN)", 0.01},
};

// Types on which the relation fails today: each entry is a type to mend,
// not a tolerance.
const std::set<int> kMonotoneChecksToMend = {};

// Falls of the capacity that a clause's own formulas make when one field
// grows by a tenth (docs/branch-steps.md, where each is worked): the type,
// the field, the clause, and the largest fall allowed there, as a share of
// the capacity. A fall of any other field, or beyond the share, fails.
struct ClauseFall {
  int code;
  int field;
  const char* clause;
  double share;
};
const std::vector<ClauseFall> kClauseFalls = {
    // 502, the sheet's width Bf: the width factor beta_w = sqrt[(2.25 -
    // Bf/b)/(1.25 + Bf/b)] lowers the debonding strain eps_fe,m2 (5.2.5),
    // and with it the block factor omega = 0.5 + 0.5 eps_f,md/eps_fe,m1
    // (5.2.4-4), which deepens the zone by more than the sheet's extra force
    // pays for: 243.66 to 243.60 kN m from 214 to 228 mm on a 228 mm beam.
    // Of a sheet no wider than the beam made a tenth wider, the fall is at
    // most x/(2 h0 - x) |d omega|/omega <= (0.576/1.424) x 0.5 x 0.0615 =
    // 1.24 % of Mu (x <= xi_b h0, which 502 holds).
    {502, 1121, "GB50608-2020 5.2.5, 5.2.4-4", 0.0125},
};

// The share of the capacity a tenth more of `field` may take off by the
// clause's own formulas (0: none).
double clause_fall(int code, int field) {
  for (const ClauseFall& f : kClauseFalls)
    if (f.code == code && f.field == field) return f.share;
  return 0;
}

constexpr int kMonotoneCheckMembers = 10;

void monotone_checks(Findings& found) {
  for (const MonotoneCheck& t : kMonotoneChecks) {
    const int code = t.from.code;
    each_type_member(found, t.from, kMonotoneChecksToMend, members(kMonotoneCheckMembers), 3,
                     [&](const std::string& what, const std::string& lines) {
      Session s;
      const std::string check = script_of(code, lines);
      const double cap = last_value(s.run_script(check).trace, t.capacity);
      if (std::isnan(cap)) return;
      found.tried(what);
      for (const SetLine& l : numeric_sets(lines)) {
        if (!std::count(t.more.begin(), t.more.end(), l.field)) continue;
        const std::string more =
            script_of(code, reset(lines, l.field, l.value, written_like(std::stod(l.value) * 1.1, l.value)));
        const double cap_more = last_value(s.run_script(more).trace, t.capacity);
        const double own = clause_fall(code, l.field) * cap;
        if (!std::isnan(cap_more) && cap_more < cap - 2 * t.eps - arithmetic(cap) - own) {
          found.fail(what,
                     "field " + std::to_string(l.field) + " a tenth more carries less: " + number(cap) + " then " +
                         number(cap_more) + (own > 0 ? " (beyond the clause's own fall, " + number(own) + ")" : ""),
                     {check, more});
          break;
        }
      }
                     });
  }
}

// ---- 4. A branch boundary moves the answer only by the clause's own step -------

// The steps the clauses themselves make where a type switches formula
// (docs/branch-steps.md): the type, a part of its record on one side of the
// boundary, and the largest step of its answer there: a fixed step, or one
// that depends on the member, worked from the values the book of the run
// on that side prints.
struct ClauseStep {
  int code;
  const char* record;  // a text of the record on one side
  double step;         // a fixed step (0 where it is worked)
  const char* clause;
  // The step worked from the book of the side whose record holds `record`
  // (NaN: the book does not print what it needs).
  double (*worked)(const std::string& book) = nullptr;
};

// The last match of `pattern` in a book, its groups 1 .. n as numbers (none
// when it has no match).
std::vector<double> book_values(const std::string& book, const char* pattern) {
  const std::regex re(pattern);
  std::vector<double> out;
  for (auto it = std::sregex_iterator(book.begin(), book.end(), re); it != std::sregex_iterator(); ++it) {
    out.clear();
    for (std::size_t g = 1; g < it->size(); ++g) out.push_back(std::stod((*it)[g].str()));
  }
  return out;
}

// 109 above 3 % of all the bars: each concrete counted is net of the bars it
// holds, Ac0 - A's0 at fc0 and Ac - A's at 0.8 fc of the jacket
// (GB50010-2010 6.2.15, GB50367-2013 5.3.1), so the capacity drops by 0.9
// phi (fc0 A's0 + 0.8 fc A's) (kN) as the ratio passes 3 %, phi, fc0, A's0,
// fc and A's read from the net side's lines "=0.9 x phi[fc0 x (Ac0 - A's0)"
// and "+0.8 x fc x (Ac - A's)": 0.9 x 1.0 x (11.9 x 1256 + 0.8 x 14.3 x
// 17944.1) = 198.2 kN.
double net_concrete_step(const std::string& book) {
  const std::vector<double> old =
      book_values(book, R"(\\indent\$=0\.9\\times\s*([0-9.]+)\[\s*([0-9.]+)\\times\(\s*[0-9.]+-\s*([0-9.]+)\))");
  const std::vector<double> bars =
      book_values(book, R"(\\indent\$\+0\.8\\times\s*([0-9.]+)\\times\(\s*[0-9.]+-\s*([0-9.]+)\))");
  if (old.size() != 3 || bars.size() != 2) return std::nan("");
  return 0.9 * old[0] * (old[1] * old[2] + 0.8 * bars[0] * bars[1]) / 1000.0;
}

// 108 above 3 % of all the bars: the same net concrete asks the same force
// of the bars at 0.8 (f'y - fc) in place of 0.8 f'y and of fc0 A's0 more,
// so the area rises from [0.8 (f'y - fc) A's,net - fc0 A's0] / (0.8 f'y) to
// A's,net: by A's,net fc / f'y + fc0 A's0 / (0.8 f'y), fc0, A's0, f'y, fc
// and A's,net read from the net side's lines "-fc0 x (Ac0 - A's0)",
// "}{0.8 x (f'y - fc)}" and "= A's": 18740.3 x 14.3 / 360 + 11.9 x 1256 /
// 288 = 796.3 mm2 (17944.0 to 18740.3 where the 800 x 800 jacket passes 3 %).
double net_concrete_bars_step(const std::string& book) {
  const std::vector<double> old =
      book_values(book, R"(\}-\s*([0-9.]+)\\times\(\s*[0-9.]+-\s*([0-9.]+)\)-)");
  const std::vector<double> f = book_values(book, R"(\{0\.8\\times\(\s*([0-9.]+)-\s*([0-9.]+)\)\}\$)");
  const std::vector<double> area = book_values(book, R"(\\indent\$=\s*([0-9.]+)\\ mm\^2)");
  if (old.size() != 2 || f.size() != 2 || area.size() != 1 || !(f[0] > 0.0)) return std::nan("");
  return area[0] * f[1] / f[0] + old[0] * old[1] / (0.8 * f[0]);
}

const std::vector<ClauseStep> kClauseSteps = {
    {108, "截面积扣除钢筋面积再算", 0, "GB50010-2010 6.2.15, GB50367-2013 5.3.1", net_concrete_bars_step},
    {109, "截面积扣除钢筋面积再算", 0, "GB50010-2010 6.2.15, GB50367-2013 5.3.1", net_concrete_step},
};

// Whether a type has a step worked from its book (its runs keep their book).
bool worked_from_book(int code) {
  for (const ClauseStep& c : kClauseSteps)
    if (c.code == code && c.worked) return true;
  return false;
}

// Pairs on which the relation fails today: each entry is a pair to mend,
// not a tolerance.
const Pairs kBoundaryToMend = {
};

constexpr int kBoundaryMembers = 4;
constexpr int kSweep = 24;

// A result's record without its numbers: what names its branch. What the
// dialog shows while the fields are typed (the status "等待计算。。。" and
// the empty result window, once for each field typed over a value it did
// not hold) and the shell's question whether to overwrite the member's
// result file are left out: they follow what the session ran before (the
// fields open with the last run's values; the file is there after the
// first run), not the branch.
std::string record_of(const std::string& trace) {
  std::string out;
  std::istringstream in(trace);
  bool overwrite = false;  // (the question asked: its answer follows)
  for (std::string line; std::getline(in, line);) {
    const bool answer = overwrite && line.rfind("ANSWER", 0) == 0;
    overwrite = line.rfind("MSGBOX ", 0) == 0 && line.find("这个名的文件已存在") != std::string::npos;
    if (line == "RESULT" || line.rfind("STATUS 等待计算", 0) == 0 || overwrite || answer) continue;
    for (char c : line)
      if (!std::isdigit(static_cast<unsigned char>(c)) && c != '.' && c != '-' && c != '+' && c != ' ' && c != '*')
        out += c;
    out += '\n';
  }
  return out;
}

// A point of a sweep: the value swept, the run, its record without the
// numbers and the answer it read (NaN: none).
struct SweepPoint {
  double v;
  std::string script, record;
  double q;
  std::string book;  // kept where a clause step is worked from it
};

// Sweeps `at` from `from` to `to` in steps of `grid` (the step of the field
// swept, the value typed on it); wherever the record changes branch, finds
// the boundary to one step of the grid (to a millionth of the value with
// grid 0) and fails `what` where the answer on the two sides differs by more
// than `allowed` of them (the print rounding, the clause's own step, and
// with a grid the effect of the one step between the two sides).
void sweep_branches(Findings& found, const std::string& what, const std::function<SweepPoint(double)>& at,
                    double from, double to, double grid, const std::string& swept,
                    const std::function<double(const SweepPoint&, const SweepPoint&)>& allowed) {
  auto on_grid = [&](double v) { return grid > 0 ? std::round(v / grid) * grid : v; };
  SweepPoint prev = at(on_grid(from));
  for (int i = 1; i <= kSweep && !found.failed(what); ++i) {
    SweepPoint next = at(on_grid(from + (to - from) * i / kSweep));
    if (next.record != prev.record && !std::isnan(prev.q) && !std::isnan(next.q)) {
      SweepPoint lo = prev, hi = next;
      // (with a grid, the points counted in its steps)
      auto steps = [&](const SweepPoint& p) { return std::llround(p.v / grid); };
      while (grid > 0 ? steps(hi) - steps(lo) > 1 : hi.v - lo.v > 1e-6 * std::abs(hi.v)) {
        SweepPoint mid = at(grid > 0 ? grid * static_cast<double>((steps(lo) + steps(hi)) / 2) : (lo.v + hi.v) / 2);
        if (mid.record == lo.record) lo = mid;
        else hi = mid;
      }
      if (!std::isnan(lo.q) && !std::isnan(hi.q) && std::abs(hi.q - lo.q) > allowed(lo, hi))
        found.fail(what,
                   "the answer steps from " + number(lo.q) + " to " + number(hi.q) +
                       " where the record changes branch (" + swept + " " + number(lo.v) + " and " + number(hi.v) + ")",
                   {lo.script, hi.script});
    }
    prev = next;
  }
}

// The effect of one step of a sweep's grid away from a boundary, by running
// it: the larger change of the answer from the side's point one step
// further out (on the same branch), plus that change's print rounding
// (`unit`).
double step_effect(const std::function<SweepPoint(double)>& at, const SweepPoint& lo, const SweepPoint& hi, double grid,
                   double unit) {
  double effect = 0;
  const SweepPoint before = at(lo.v - grid), after = at(hi.v + grid);
  if (before.record == lo.record && !std::isnan(before.q)) effect = std::max(effect, std::abs(lo.q - before.q));
  if (after.record == hi.record && !std::isnan(after.q)) effect = std::max(effect, std::abs(after.q - hi.q));
  return effect > 0 ? effect + unit * 1.01 : 0;
}

// The clause's own step of a type where either record names it (a worked
// step from the book of the side that names it; none where that book does
// not print what it needs).
double clause_step(int code, const SweepPoint& lo, const SweepPoint& hi) {
  double step = 0;
  for (const ClauseStep& c : kClauseSteps) {
    if (c.code != code) continue;
    const SweepPoint* side = lo.record.find(c.record) != std::string::npos   ? &lo
                             : hi.record.find(c.record) != std::string::npos ? &hi
                                                                              : nullptr;
    if (!side) continue;
    const double worked = c.worked ? c.worked(side->book) : c.step;
    if (!std::isnan(worked)) step += worked;
  }
  return step;
}

// A run of a pair row's type `code` as a point of a sweep.
SweepPoint point_of(Session& s, int code, double v, const std::string& script, const char* read) {
  SweepPoint p{v, script, "", 0, ""};
  const Outcome o = s.run_script(script);
  p.record = record_of(o.trace);
  p.q = o.status == 0 ? last_value(o.trace, read) : std::nan("");
  static const std::regex member(R"((?:^|\n)set 1029 (\S+)\n)");
  std::smatch m;
  if (worked_from_book(code) && std::regex_search(script, m, member)) p.book = s.book(m[1], code);
  return p;
}

void sweep_check_sizes(Findings& found);
void sweep_thresholds(Findings& found);

TEST(Properties, BranchBoundaryMovesOnlyByTheClauseStep) {
  Findings found("branch-boundary");
  for (const PairRow& r : qov::e2e::design_check_rows()) {
    if (to_mend(kBoundaryToMend, r)) continue;
    const PairDraw d = draw_of(r);
    if (d.klo == d.khi) continue;  // a load the check takes as it stands
    std::mt19937 rng(seed_of(r.what, 4)), whole(seed_of("whole " + std::string(r.what), 4));
    found.attempt(r.what);
    const int count = members(kBoundaryMembers);
    for (int n = 0; n < count + whole_of(count) && !found.failed(r.what); ++n) {
      g_whole_member = n >= count;
      const Member m = n < count ? member_of(r, d, rng, n == 0 ? 0 : 0.1, 1) : whole_member(r, d, whole, n - count);
      Session s;
      found.tried(r.what);
      // The design over loads from half to one and a half times the row's,
      // in the loads' own steps (a level: the row's loads kept in their
      // ratios, else the leading load's step). The two sides of a boundary
      // are a level apart: the answer may move by that level's own effect
      // besides the clause's step.
      const double ref = static_cast<double>(m.loads.reference(1, kSweepLevels));
      auto run = [&](double t, const std::vector<long long>& counts) {
        return point_of(s, r.design, t, script_of(r.design, with_loads(m, counts)), r.read);
      };
      std::function<SweepPoint(double)> at = [&](double t) {
        return run(t, counts_at_level(m.loads, std::llround(t)));
      };
      sweep_branches(found, r.what, at, 0.5 * ref, 1.5 * ref, 1, "the loads at level",
                     [&](const SweepPoint& lo, const SweepPoint& hi) {
                       const double strict = r.unit * 1.01 + arithmetic(hi.q) + clause_step(r.design, lo, hi);
                       if (std::abs(hi.q - lo.q) <= strict) return strict;
                       // The same steps of the loads as between the two
                       // sides, run once more on each side.
                       const std::vector<long long> below = counts_at_level(m.loads, std::llround(lo.v)),
                                                    above = counts_at_level(m.loads, std::llround(hi.v));
                       std::vector<long long> before, after;
                       for (std::size_t i = 0; i < below.size(); ++i) {
                         before.push_back(2 * below[i] - above[i]);
                         after.push_back(2 * above[i] - below[i]);
                       }
                       return strict + step_effect([&](double t) { return run(t, t < lo.v ? before : after); }, lo, hi,
                                                   1, r.unit);
                     });
    }
  }
  sweep_check_sizes(found);
  sweep_thresholds(found);
}

// The check's size swept as well (rows whose check takes the size as a
// number): from half to one and a half times what the design asked, the
// capacity on the two sides of a change of branch differs by no more than
// its print rounding, the size's own step between the two sides, and the
// clause's step.
void sweep_check_sizes(Findings& found) {
  for (const PairRow& r : qov::e2e::design_check_rows()) {
    if (to_mend(kBoundaryToMend, r) || r.step <= 0) continue;
    const PairDraw d = draw_of(r);
    std::mt19937 rng(seed_of(r.what, 40)), whole(seed_of("whole " + std::string(r.what), 40));
    const std::string what = std::string(r.what) + ", check";
    found.attempt(what);
    const int count = members(kBoundaryMembers);
    for (int n = 0; n < count + whole_of(count) && !found.failed(what); ++n) {
      g_whole_member = n >= count;
      const Member m = n < count ? member_of(r, d, rng, n == 0 ? 0 : 0.1, 1) : whole_member(r, d, whole, n - count);
      Session s;
      const Outcome dr = s.run_script(script_of(r.design, m.design));
      const double q = last_value(dr.trace, r.read);
      if (dr.status != 0 || std::isnan(q) || q < 10 * r.step) continue;
      found.tried(what);
      // (the size typed in the check field's steps: the two sides of a
      // boundary are a step apart, which the row's slope covers)
      std::function<SweepPoint(double)> at = [&](double a) {
        const Built b{true, a, typed(a, r.step)};
        return point_of(s, r.check, a, script_of(r.check, qov::e2e::with_size(m.check, b), r.check_press), r.capacity);
      };
      sweep_branches(found, what, at, 0.5 * q, 1.5 * q, r.step, "size", [&](const SweepPoint& lo, const SweepPoint& hi) {
        const double strict =
            2 * r.eps * 1.01 + arithmetic(hi.q) + std::abs(r.slope) * (hi.v - lo.v) + clause_step(r.check, lo, hi);
        if (std::abs(hi.q - lo.q) <= strict) return strict;
        // (the row's slope is worked at its own member: a drawn one's step
        // is run)
        return 2 * r.eps * 1.01 + arithmetic(hi.q) + clause_step(r.check, lo, hi) +
               std::max(std::abs(r.slope) * (hi.v - lo.v), step_effect(at, lo, hi, r.step, 2 * r.eps));
      });
    }
  }
}

// The thresholds of the shear clauses swept through a design's geometry:
// the shear span of a column (lambda = Hn/(2 h0) = 2, where the seismic
// section limit passes from 0.20 to 0.15, GB50010-2010 11.4.6; the column
// strip design of 411). The field is swept from lo to hi times h0 (h less
// the cover a).
struct ThresholdSweep {
  const char* row;
  int field, h, a;
  double lo, hi;
};
const std::vector<ThresholdSweep> kThresholdSweeps = {
    {"411/412 static", 1059, 1089, 1042, 3, 5},
    {"411/412 seismic", 1059, 1089, 1042, 3, 5},
};

void sweep_thresholds(Findings& found) {
  for (const ThresholdSweep& t : kThresholdSweeps) {
    const PairRow* row = qov::e2e::design_check_row(t.row);
    if (!row || to_mend(kBoundaryToMend, *row)) continue;
    const PairRow& r = *row;
    const PairDraw d = draw_of(r);
    std::mt19937 rng(seed_of(r.what, 41)), whole(seed_of("whole " + std::string(r.what), 41));
    const std::string what = std::string(r.what) + ", threshold";
    found.attempt(what);
    const int count = members(kBoundaryMembers);
    for (int n = 0; n < count + whole_of(count) && !found.failed(what); ++n) {
      g_whole_member = n >= count;
      const Member m = n < count ? member_of(r, d, rng, n == 0 ? 0 : 0.1, 1) : whole_member(r, d, whole, n - count);
      double h = std::nan(""), a = std::nan(""), was = std::nan("");
      for (const SetLine& l : numeric_sets(m.design)) {
        if (l.field == t.h) h = std::stod(l.value);
        if (l.field == t.a) a = std::stod(l.value);
        if (l.field == t.field) was = std::stod(l.value);
      }
      if (std::isnan(h) || std::isnan(a) || std::isnan(was)) continue;
      const double h0 = h - a;
      Session s;
      std::string text_was;
      for (const SetLine& l : numeric_sets(m.design))
        if (l.field == t.field) text_was = l.value;
      found.tried(what);
      // (the field typed in its own steps: the two sides of a boundary are
      // a step apart, whose own effect the answer may show)
      const double step = field_step(r.design, t.field);
      std::function<SweepPoint(double)> at = [&](double v) {
        return point_of(s, r.design, v, script_of(r.design, reset(m.design, t.field, text_was, typed(v, step))), r.read);
      };
      sweep_branches(found, what, at, t.lo * h0, t.hi * h0, step, "field " + std::to_string(t.field),
                     [&](const SweepPoint& lo, const SweepPoint& hi) {
                       const double strict = r.unit * 1.01 + arithmetic(hi.q) + clause_step(r.design, lo, hi);
                       if (std::abs(hi.q - lo.q) <= strict) return strict;
                       return strict + step_effect(at, lo, hi, step, r.unit);
                     });
    }
  }
}

// ---- 5. A printed depth solves its own equation --------------------------------

// Where a record solves a quadratic for the depth ("A=...", "B=...",
// "C=..." then "x=..."), the printed x is a root of the printed equation:
// |A x^2 + B x + C| within what the print rounding of x and of the
// coefficients explains (half their last digit, and the single precision
// the coefficients were computed in).

struct DepthCheck {
  std::string line;  // the line of x ("" none failed)
  double a, b, c, x;
};

// The first printed depth of a result that is not a root of the printed
// quadratic before it; the number of depths checked.
DepthCheck unsolved_depth(const std::string& trace, int& checked) {
  std::map<char, Printed> coef;
  std::istringstream in(trace);
  for (std::string line; std::getline(in, line);) {
    for (std::string seg : segments_of(line.rfind("| ", 0) == 0 ? line.substr(2) : line, ";")) {
      // (after the words that name the step: "首次解方程A=1", "置换深度hn=x=")
      while (!seg.empty() && static_cast<unsigned char>(seg[0]) >= 0x80) seg.erase(0, 1);
      if (seg.rfind("hn=x=", 0) == 0) seg.erase(0, 3);
      // (a branch decided between the equation and the depth, "ξ=0.526>ξb=
      // 0.518, 小偏心受压": the depth is the other branch's)
      if (seg.find_first_of("<>") != std::string::npos || seg.find("≤") != std::string::npos ||
          seg.find("≥") != std::string::npos)
        coef.clear();
      if (seg.size() > 2 && (seg[0] == 'A' || seg[0] == 'B' || seg[0] == 'C') && seg[1] == '=') {
        coef[seg[0]] = printed_after_last_equals(seg);
        continue;
      }
      if (seg.rfind("x=", 0) != 0 || coef.size() < 3) continue;
      static const std::regex depth(R"(^x=\s*(-?[0-9]+\.?[0-9]*)\s*mm)");
      std::smatch m;
      if (!std::regex_search(seg, m, depth)) continue;
      // (a record that prints the depth found before beside the moment the
      // quadratic solves for, " x=  0.06mm; Mum0=  158.43kN·m", at a force
      // so small that the moment's other root lies among depths: the root
      // is Mum0's)
      if (line.find("Mum0=") != std::string::npos) {
        coef.clear();
        continue;
      }
      const double x = std::stod(m[1]);
      const Printed a = coef['A'], b = coef['B'], c = coef['C'];
      coef.clear();
      if (std::isnan(a.value) || std::isnan(b.value) || std::isnan(c.value) || a.value == 0) continue;
      // A quadratic whose real roots are both beyond any depth (some 1e8:
      // a moment in N mm, as 403 solves for Mum0; below a millimetre: a
      // strain, as 502 solves for the sheet's) is not the depth's.
      if (const double disc = b.value * b.value - 4 * a.value * c.value; disc >= 0) {
        const double r1 = (-b.value + std::sqrt(disc)) / (2 * a.value), r2 = (-b.value - std::sqrt(disc)) / (2 * a.value);
        // (a root below nought is no depth: a strain's quadratic, roots
        // 0.0042 and -12.9, is not the depth's)
        auto depth_like = [](double r) { return r >= 0.5 && r <= 1e5; };
        if (!depth_like(r1) && !depth_like(r2)) continue;
      }
      ++checked;
      const std::string digits = m[1].str();
      const std::size_t dot = digits.find('.');
      const double ux = dot == std::string::npos || dot + 1 == digits.size()
                            ? 0.5
                            : 0.5 * std::pow(10.0, -static_cast<double>(digits.size() - dot - 1));
      auto slack = [](const Printed& p) { return p.half + 1e-6 * std::abs(p.value); };
      const double residual = a.value * x * x + b.value * x + c.value;
      const double allowed = std::abs(2 * a.value * x + b.value) * ux + std::abs(a.value) * ux * ux +
                             x * x * slack(a) + std::abs(x) * slack(b) + slack(c);
      if (std::abs(residual) > allowed) return {line, a.value, b.value, c.value, x};
    }
  }
  return {};
}

TEST(PropertiesSupport, FindsADepthThatIsNoRootOfItsQuadratic) {
  int checked = 0;
  // 101's record: 1488 x^2 - 1666000 x + 256562400 = 0 has the root 184.3.
  const std::string solved =
      "|  A=0.5×α1×Fc×b=    1488.\n|  B=-α1×Fc×b×h0=  -1666000.\n"
      "|  C=γRa×M+Fy0×As0(h0-h01)-F\"y0×A\"s0(h0-a\")=  256562400.\n|  x=    184.3mm,ξ=0.329\n";
  EXPECT_EQ(unsolved_depth(solved, checked).line, "");
  EXPECT_EQ(checked, 1);
  // The roots of x^2 - 80 x + 1152 = 0 are 18.8 and 61.2: "x=0.0mm" is neither.
  const std::string zero = "|  A=     1.; B=     -80.; C=   1152.\n|  x=   0.0mm\n";
  EXPECT_EQ(unsolved_depth(zero, checked).line, "|  x=   0.0mm");
  EXPECT_EQ(unsolved_depth("|  A=     1.; B=     -80.; C=   1152.\n|  x=  18.8mm\n", checked).line, "");
}

// Where a record prints a depth with the numbers of its force equation, the
// equation holds: a line "NAME=formula=numbers=value" whose formula names
// the depth (x, xn, hn, x0) or that computes the depth itself, its numbers
// worked out give the value printed, within what the print rounding of each
// number explains (half its last digit carried through the arithmetic) and
// the single precision. And where a record names the branch by comparing the
// depth (or xi) with a bound ("x=57.7mm<2a\"=80mm", "x≤ξb×h0=...=186.4mm",
// "ξ=0.425≤0.85ξb=0.4896"), the depth printed lies on the side named.

// Whether a formula names the depth (or xi) as a symbol: x, xn, hn, x0, ξ.
bool names_depth(const std::string& formula) {
  if (formula.find("ξ") != std::string::npos) return true;
  // (each name holds an "x" or "hn": a formula with neither is read no further)
  if (formula.find('x') == std::string::npos && formula.find("hn") == std::string::npos) return false;
  static const std::regex depth(R"((^|[^A-Za-z0-9_])(x|xn|hn|x0|x1)([^A-Za-z0-9_]|$))");
  return std::regex_search(formula, depth);
}

// Whether a segment may begin with the depth's name (x, xn, hn, x0, ξ): the
// patterns below that start with one are tried only there.
bool starts_with_depth(const std::string& seg) {
  return !seg.empty() && (seg[0] == 'x' || seg[0] == 'h' || seg.rfind("ξ", 0) == 0);
}

struct RecordFault {
  std::string segment, what;  // "" none
};

// A segment that names the depth (or xi), works it out and compares the
// value with a bound, "NAME=formula=...= value OP bound", as "NAME=value OP
// bound"; any other segment as it is.
std::string chained_claim(const std::string& seg) {
  static const std::regex head(R"(^(x|xn|hn|x0|ξ)\s*=)");
  std::smatch hm;
  if (!starts_with_depth(seg) || !std::regex_search(seg, hm, head)) return seg;
  std::size_t op = std::string::npos;
  for (const char* o : {"≤", "≥", "<", ">"}) op = std::min(op, seg.find(o));
  if (op == std::string::npos) return seg;
  const std::string before = seg.substr(0, op);
  static const std::regex last(R"(=\s*(-?[0-9]+\.?[0-9]*)\s*(mm)?\s*$)");
  std::smatch lm;
  // (one "=" only: the claim's own form already)
  if (std::count(before.begin(), before.end(), '=') < 2 || !std::regex_search(before, lm, last)) return seg;
  return hm[1].str() + "=" + lm[1].str() + (lm[2].matched ? "mm" : "") + seg.substr(op);
}

// The first segment of a result whose printed numbers do not satisfy the
// depth's equation, or whose named branch is not where the printed depth
// lies; `checked` counts the equations and branches read.
RecordFault unsound_depth_record(const std::string& trace, int& checked) {
  // The depth and xi last printed, and how many lines ago.
  Printed last_x, last_xi;
  int x_age = 99, xi_age = 99;
  // A branch named without its own depth ("x≤ξb×h0=...") holds for the depth
  // printed on the two lines before it or, where the record solves the depth
  // again, on the two lines after it (with no depth printed before it, the
  // claim is read against the depth after it alone, and not counted when
  // none follows).
  struct Claim {
    std::string segment, op;
    bool is_xi;
    Printed bound, before;
    int lines_left;
  };
  std::vector<Claim> pending;
  std::string carried;  // a formula whose numbers follow on the next line
  std::string carried_formula;  // (that line, its symbols read for the constants it writes)
  auto holds = [](const std::string& op, const Printed& v, const Printed& bound) {
    const double room = v.half + bound.half + 1e-4 * std::abs(bound.value);
    const bool below = op == "≤" || op == "<" || op == "<=";
    return below ? v.value <= bound.value + room : v.value >= bound.value - room;
  };
  auto fault_of = [](const Claim& c) {
    return RecordFault{c.segment, "the depth printed " + (std::isnan(c.before.value) ? std::string("(none)")
                                                                                    : number(c.before.value)) +
                                      " is not " + c.op + " " + number(c.bound.value)};
  };
  static const std::regex claim(R"(^(x|xn|hn|x0|ξ)\s*(?:=\s*(-?[0-9]+\.?[0-9]*)\s*(?:mm)?\s*)?(≤|<=|<|≥|>=|>)(.*)$)");
  for (const std::string& seg : record_segments(trace)) {
    if (seg.empty()) {
      ++x_age;
      ++xi_age;
      for (Claim& c : pending)
        if (--c.lines_left < 0 && !std::isnan(c.before.value)) return fault_of(c);
      pending.erase(std::remove_if(pending.begin(), pending.end(), [](const Claim& c) { return c.lines_left < 0; }),
                    pending.end());
      continue;
    }
    // The equation: every "=numbers=value" in the segment.
    std::vector<std::string> parts;
    for (std::size_t from = 0;;) {
      const std::size_t eq = seg.find('=', from);
      parts.push_back(seg.substr(from, eq == std::string::npos ? std::string::npos : eq - from));
      if (eq == std::string::npos) break;
      from = eq + 1;
    }
    // (a line "=numbers=value" goes on with the formula of the line before)
    const std::string formula = parts[0].find_first_not_of(' ') == std::string::npos
                                    ? carried
                                    : parts[0] + "=" + (parts.size() > 1 ? parts[1] : "");
    carried_formula = parts[0].find_first_not_of(' ') == std::string::npos ? carried_formula : seg;
    carried = parts.size() == 2 ? seg : "";
    // (the formula's own text, its numbers left out: the constants it writes)
    std::string symbols = parts[0].find_first_not_of(' ') == std::string::npos ? carried_formula : parts[0];
    if (parts.size() >= 3 && names_depth(formula))
      for (std::size_t i = 1; i + 1 < parts.size(); ++i) {
        qov::e2e::PrintedArithmetic a;
        if (!a.parse(parts[i], false, symbols)) {
          symbols += "=" + parts[i];
          continue;
        }
        const Printed shown = leading_number(parts[i + 1]);
        if (std::isnan(shown.value)) continue;
        ++checked;
        auto [v, spread] = a.with_rounding();
        // (numbers in N and mm, the value in kN or kN m)
        static const std::regex unit(R"(^\s*-?[0-9.]+(?:[Ee][-+]?[0-9]+)?\s*kN(·m|•m|\*m|m)?)");
        std::smatch um;
        if (std::regex_search(parts[i + 1], um, unit)) {
          const double scale = um[1].matched ? 1e6 : 1e3;
          v /= scale;
          spread /= scale;
        }
        if (std::abs(v - shown.value) > spread + shown.half + 1e-4 * std::abs(v) + 1e-9)
          return {seg, "the numbers give " + number(v) + ", the record prints " + number(shown.value)};
      }
    // The depth (or xi) printed: the number after the last "=" of a
    // segment that starts with its name, or the depth over h0 or h01
    // ("x/h01=  275.8/  451.0=0.612").
    // (a depth held, "取x=  27.2mm", is the depth the record goes on with)
    static const std::regex value(R"(^(?:混凝土受压区高度|求解结束|取)?(x|xn|hn|x0|ξ)\s*=)");
    static const std::regex ratio(R"(^(?:加固后)?x/h0?1?\s*=\s*([0-9]+\.?[0-9]*)\s*/)");
    std::smatch vm;
    Printed shown_x, shown_xi;
    if ((seg.rfind("x/", 0) == 0 || seg.rfind("加固后x/", 0) == 0) && std::regex_search(seg, vm, ratio)) {
      shown_x = leading_number(vm[1].str());
    } else if ((starts_with_depth(seg) || seg.rfind("混凝土受压区高度", 0) == 0 || seg.rfind("求解结束", 0) == 0 ||
                seg.rfind("取x=", 0) == 0) &&
               std::regex_search(seg, vm, value) && seg.find_first_of("<>") == std::string::npos &&
               seg.find("≤") == std::string::npos && seg.find("≥") == std::string::npos) {
      if (vm[1] == "ξ") shown_xi = printed_after_last_equals(seg);
      else shown_x = printed_after_last_equals(seg);
    }
    for (auto [shown, xi] : {std::pair{shown_x, false}, std::pair{shown_xi, true}}) {
      if (std::isnan(shown.value)) continue;
      (xi ? last_xi : last_x) = shown;
      (xi ? xi_age : x_age) = 0;
      for (std::size_t k = 0; k < pending.size();)
        if (pending[k].is_xi == xi && holds(pending[k].op, shown, pending[k].bound))
          pending.erase(pending.begin() + static_cast<std::ptrdiff_t>(k));
        else ++k;
    }
    // The branch named: the depth compared with a bound, its value printed
    // at the end of its own equation ("ξ=1-√(1-2αs)= 0.350≤ξb=0.518": read
    // as "ξ=0.350≤ξb=0.518").
    std::smatch cm;
    const std::string named = chained_claim(seg);
    if (!starts_with_depth(named) || !std::regex_search(named, cm, claim)) continue;
    const bool is_xi = cm[1] == "ξ";
    // The bound: the number the rest of the segment ends its last "=" with,
    // or the rest itself ("x≤0"); a bound named by its symbol alone
    // ("x0<2a\"") is not read.
    const std::string rest = cm[4].str();
    static const std::regex bare(R"(^\s*-?[0-9]+\.?[0-9]*\s*(mm)?\s*($|[^A-Za-z0-9"'′]))");
    Printed bound;
    if (rest.find('=') != std::string::npos) bound = printed_after_last_equals(rest);
    else if (std::regex_search(rest, bare)) bound = leading_number(rest);
    if (std::isnan(bound.value)) continue;
    ++checked;
    const std::string op = cm[3].str();
    if (cm[2].matched) {
      const Printed v = leading_number(cm[2].str());
      if (!holds(op, v, bound)) return fault_of({seg, op, is_xi, bound, v, 0});
      (is_xi ? last_xi : last_x) = v;
      (is_xi ? xi_age : x_age) = 0;
      continue;
    }
    const Printed before = (is_xi ? xi_age : x_age) <= 2 ? (is_xi ? last_xi : last_x) : Printed{};
    if (!std::isnan(before.value) && holds(op, before, bound)) continue;
    pending.push_back({seg, op, is_xi, bound, before, 2});
  }
  for (const Claim& c : pending)
    if (!std::isnan(c.before.value)) return fault_of(c);
  return {};
}

TEST(PropertiesSupport, FindsADepthOffItsEquationOrBranch) {
  int checked = 0;
  // 406's record: 270 x 1473 / (9.6 x 250) = 165.7.
  EXPECT_EQ(unsound_depth_record("|  x=(Fy×As-F\"y×A\"s)/(α10×Fc0×b)=[ 270.×(  1473.0-     0.0)]/(1× 9.6× 250)=  "
                                 "165.7mm\n",
                                 checked)
                .segment,
            "");
  EXPECT_EQ(checked, 1);
  EXPECT_NE(unsound_depth_record("|  x=(Fy×As)/(α1×Fc×b)=[ 270.×  1473.0]/(1× 9.6× 250)=  175.7mm\n", checked).segment,
            "");
  // A moment in N and mm printed in kN m, the numbers on the next line:
  // 14.3 x 250 x 126.48 x (560 - 63.24) + 0 = 224.62 kN m (224.6 would not be).
  const std::string moment = "|  Mu0=α1×Fc×b×x(h0-x/2)+Fy×A\"s×(h0-a\")\n"
                             "|  =1.00×14.3× 250×   126.48×( 560-0.5× 126.48)+ 360.×      0.0×( 560-  0)=  %skN·m\n";
  char buf[512];
  std::snprintf(buf, sizeof buf, moment.c_str(), "224.62");
  EXPECT_EQ(unsound_depth_record(buf, checked).segment, "");
  std::snprintf(buf, sizeof buf, moment.c_str(), "234.62");
  EXPECT_NE(unsound_depth_record(buf, checked).segment, "");
  // The branch named against the depth printed before it.
  EXPECT_EQ(unsound_depth_record("|  x=   93.8mm\n|  x≤ξb×h0=0.518× 360=  186.4mm\n|  x≥2a\"s= 70mm\n", checked)
                .segment,
            "");
  EXPECT_EQ(unsound_depth_record("|  x=  145.9mm\n|  x≤0<2a\"=80mm\n", checked).segment, "x≤0<2a\"=80mm");
  // 1202: the depth held at xi_b h0 is the one the branch below it names
  // (135.3 > 27.2 taken as 27.2 < 2a' = 80), the one found before it not.
  EXPECT_EQ(unsound_depth_record("|  x=    135.3mm\n|  x>ξb×h0=0.556×  49=  27.2mm,取x=  27.2mm\n|  x<2a\"= 80mm\n",
                                 checked)
                .segment,
            "");
  EXPECT_NE(unsound_depth_record("|  x=    135.3mm\n|  x>ξb×h0=0.556×  49=  27.2mm,取x=  97.2mm\n|  x<2a\"= 80mm\n",
                                 checked)
                .segment,
            "");
  EXPECT_EQ(unsound_depth_record("|  ξ=  0.425≤0.85ξb=0.4896\n", checked).segment, "");
  // xi worked out on its own line before the bound it is compared with.
  const int chained = checked;
  EXPECT_EQ(unsound_depth_record("|  ξ=1-√(1-2αs)= 0.350≤ξb=0.518, 大偏心受压\n", checked).segment, "");
  EXPECT_EQ(checked, chained + 1);
  EXPECT_EQ(unsound_depth_record("|  ξ=1-√(1-2αs)= 0.550≤ξb=0.518, 大偏心受压\n", checked).segment,
            "ξ=1-√(1-2αs)= 0.550≤ξb=0.518");
  EXPECT_NE(unsound_depth_record("|  x=  95.1mm<2a\"=80mm\n", checked).segment, "");
  // 110's force equation, its numbers on the next line; the 0.9 the formula
  // writes is its constant, not a number rounded to 0.05 (which would let a
  // 1 % error through where the bars' forces cancel): 1200000 + 0 = 1200.00
  // kN, not 1212.00.
  const std::string force = "|  N=α1×Fcc×b×x+0.9σ\"s×A\"s+σ\"s0×A\"s0-σs0×As0-0.9σs×As\n"
                            "|   =1200000.+0.9×360.0×1741.6+300.0×1256.0-300.0×1256.0-0.9×360.0×1741.6=%skN\n";
  std::snprintf(buf, sizeof buf, force.c_str(), "1200.00");
  EXPECT_EQ(unsound_depth_record(buf, checked).segment, "");
  std::snprintf(buf, sizeof buf, force.c_str(), "1212.00");
  EXPECT_NE(unsound_depth_record(buf, checked).segment, "");
}

// Pairs whose records print a depth that is no root of their own quadratic,
// off its force equation or off the branch they name: each entry is a pair
// to mend, not a tolerance.
const Pairs kDepthToMend = {};

// Types outside the pair rows whose records fail the same: each entry is a
// type to mend, not a tolerance.
const std::set<int> kDepthTypesToMend = {};

// Types outside the pair rows whose records print a depth, drawn from the
// case each starts from (with the lines given here typed over it); and 110
// to 112, whose records print the depth, the four layer stresses and the
// force equation they satisfy, over their own cases as well as the pairs'
// members.
const std::vector<TypeCase> kDepthTypes = {
    {110, ""}, {111, ""}, {112, ""},
    {116, "", kOneFaceLayer}, {306, ""}, {409, ""}, {410, ""}, {414, "", kSidePlate}, {415, ""}, {416, ""}, {515, ""},
    {520, ""}, {522, ""}, {809, ""},
    {117, kCase117, kOneFaceLayer},
    {117, kCase117BelowTwiceCover, kOneFaceLayer},
    {801, kCase801},
    {502, kCase502},
    {1202, "set 1059 0\nset 1086 2\nset 1007 2000.0\nset 1015 600.0\nset 1017 1500.0\n"},
};

constexpr int kDepthMembers = 20;

TEST(Properties, PrintedDepthSolvesItsEquation) {
  // (most pair rows print no depth: only those that do are tried)
  Findings found("printed-depth", false);
  int checked = 0;
  auto read = [&](const std::string& what, const std::string& script, const std::string& trace) {
    const int before = checked;
    const DepthCheck bad = unsolved_depth(trace, checked);
    if (!bad.line.empty()) {
      found.fail(what,
                 "the depth " + number(bad.x) + " is no root of " + number(bad.a) + " x^2 + " + number(bad.b) +
                     " x + " + number(bad.c) + " = 0 (" + bad.line + ")",
                 {script});
      return false;
    }
    const RecordFault fault = unsound_depth_record(trace, checked);
    if (checked > before) found.tried(what);
    if (!fault.segment.empty()) {
      found.fail(what, fault.what + " (" + fault.segment + ")", {script});
      return false;
    }
    return true;
  };
  each_member(found, kDepthToMend, qov::e2e::design_check_rows(), 5, members(kDepthMembers), 1,
              [&](const PairRow& r, const PairDraw& d, const Member& m, Session& s, const std::string& design,
                  const Outcome& dr, double q) {
    (void)d;
    if (!read(r.what, design, dr.trace)) return;
    if (const Built up = qov::e2e::rounded_up(r, q); !std::isnan(q) && up.found) {
      const std::string check = script_of(r.check, qov::e2e::with_size(m.check, up), r.check_press);
      read(r.what, check, s.run_script(check).trace);
    }
              });
  for (const TypeCase& t : kDepthTypes)
    each_type_member(found, t, kDepthTypesToMend, members(kDepthMembers), 5,
                     [&](const std::string& what, const std::string& lines) {
      Session s;
      const std::string script = script_of(t.code, lines);
      read(what, script, s.run_script(script).trace);
                     });
  EXPECT_GT(checked, 0) << "no record printed a depth and its equation";
}

// ---- 6. A printed formula gives its printed value ------------------------------

// Every line of a result file that prints a formula with its numbers and then
// a value gives that value from those numbers, within the rounding of what
// it prints (printed_lines.h): each step of a chain "a=b=c", a factor named
// by its symbol among the numbers, the unit after the value naming the
// symbol's quantity; no TeX in the plain text and no asterisk in the file
// or the book. The book's formulas with numbers (its math read as plain
// arithmetic, a formula's lines read as one chain) keep the same rule, in a
// test of their own. The members: the pair rows' (the design, then the
// check of the size it asked for) and every type's own case.

// Lines (type, label) that fail today: each entry is a line to mend, not a
// tolerance (QOV_PROPERTIES_ALL=1 checks them too). The label is the name
// before the line's first "=" (of its first formula for a line of TeX).
// These are the lines found once the numbers were read as printed and the
// brackets by their kind: a factor printed to fewer places than it is used
// with (a strength, phi, psi_N, sigma_c), a line whose numbers are a trial's
// or a held value's, brackets that do not pair. A type mended: its entries
// out.
using Lines = std::set<std::pair<int, std::string>>;
const Lines kLinesToMend = {
};

// The same for the books' lines (the label read from the line's TeX).
const Lines kBookLinesToMend = {
};

// Types whose own case the dialog refuses (no load, no bars) and that are
// in no pair row, drawn from a member given here: 501, a 250 x 600 beam with
// 1256 mm2 of bars and one CFRP layer at 300 kN m (below the 40 % rise);
// 504, a T beam with a wide bottom flange, its gamma'_f near 12; the others
// the loads, bars and anchors of their own end-to-end tests
// (typeNNN_test.cpp).
constexpr const char* kCase501 =
    "set 1042 250\nset 1119 600\nset 1057 40\nset 1059 0\nset 1086 0\nset 1090 0\nchoose 1035 14\n"
    "choose 1036 4\nset 1007 1256\nset 1015 0\nset 1017 0\nchoose 1037 1\nchoose 1052 2\nset 1089 1\n"
    "radio 1111\nradio 1112\ncheck 1060 0\nchoose 1040 3\nset 1019 300\n";

// Members that reach the shared writers of branches no other member takes:
// 501 as a T beam whose zone reaches into the web (b'f 400, h'f 60: x =
// 90.5 mm, the web term's numbers), and with compression bars that hold x
// below 2a's (A's 942, a' 40: x = 31.6 mm, Mu0 about the compression bars);
// 502 with a moment at bonding between 0.2 and 0.5 Mu0 (Mi 80 kN m: the
// initial strain, psi of sigma_si).
const std::string kCase501Web = std::string(kCase501) + "set 1086 400\nset 1090 60\n";
const std::string kCase501BelowTwiceCover = std::string(kCase501) + "set 1059 40\nset 1015 942\n";
const std::string kCase502Initial = std::string(qov::e2e::kCase502) + "set 1017 80\n";

const std::vector<TypeCase> kPrintedTypes = [] {
  std::vector<TypeCase> out = {
      {501, kCase501},
      {501, kCase501Web.c_str()},
      {501, kCase501BelowTwiceCover.c_str()},
      {502, kCase502Initial.c_str()},
      {504, "choose 1037 3\nchoose 1035 6\nchoose 1036 3\nset 1023 124.5\nset 1119 4765\nset 1086 4860\nset 1059 88\n"
            "set 1090 8314\nset 1043 5.05\nset 1089 1289\nset 1017 105.3\nset 1015 19.43\nset 1007 0.16\n"
            "set 1042 317\nset 1057 8712\nset 1019 0.0\nset 1021 0.098\n"},
  };
  for (int code : {119, 302, 304, 505, 506, 518, 601, 602, 1001, 1002, 1003, 1201, 1203, 1204, 1205})
    out.push_back({code, qov::e2e::given_member(code)});
  // 1101 at the grades whose alpha_1 is below 1 (C60: 0.98, C80 with a
  // flange: 0.94), besides its own case: every grade its list offers is
  // one the lines must print; the C80 member near 1.6 Mu0 (477.7 kN m),
  // drawn on both sides of the refusal.
  out.push_back({1101, ""});
  out.push_back({1101, "set 1090 300\nset 1120 600\nset 1042 40\nset 1057 0\nset 1059 0\nset 1121 0\n"
                       "choose 1035 20\nchoose 1036 5\nset 1007 1256\nset 1015 0\nset 1017 380\ncheck 1060 0\n"
                       "choose 1037 3\n"});
  out.push_back({1101, "set 1090 300\nset 1120 600\nset 1042 40\nset 1057 0\nset 1059 600\nset 1121 100\n"
                       "choose 1035 24\nchoose 1036 5\nset 1007 1256\nset 1015 0\nset 1017 470\ncheck 1060 0\n"
                       "choose 1037 3\n"});
  // 113, 114, 121 on seismic jackets that make the column short (the
  // strengthened shear span below 2, the limit's 0.15 in both terms), with
  // their own cases.
  for (int code : {113, 114, 121}) out.push_back({code, ""});
  const std::string jacket =
      "set 1057 40\nset 1059 40\nset 1042 2000\nchoose 1035 14\nchoose 1036 4\nchoose 1039 2\nchoose 1052 4\n"
      "set 1086 2\nset 1017 2000\nset 1019 0\ncheck 1060 1\nchoose 1040 3\n";
  static const std::string j113 = jacket + "set 1089 500\nset 1090 620\nset 1119 500\nset 1120 620\nchoose 1054 3\n"
                                           "choose 1074 7\nset 1021 800\n";
  static const std::string j114 = jacket + "set 1089 500\nset 1090 620\nset 1119 500\nset 1120 620\nchoose 1054 3\n"
                                           "choose 1074 7\nchoose 1061 6\nchoose 1076 1\n";
  static const std::string j121 = jacket + "set 1119 600\nset 1120 760\nchoose 1054 4\nchoose 1074 7\n"
                                           "choose 1061 6\nchoose 1076 1\n";
  out.push_back({113, j113.c_str()});
  out.push_back({114, j114.c_str()});
  out.push_back({121, j121.c_str()});
  // 1102, its check, at the same grades: 4 + 4 ropes of 4.5 mm at 50 on the
  // same rectangle and flanged beam.
  out.push_back({1102, ""});
  out.push_back({1102, "set 1090 300\nset 1120 600\nset 1042 40\nset 1057 0\nset 1059 0\nset 1121 0\n"
                       "choose 1035 20\nchoose 1036 5\nset 1007 1256\nset 1015 0\ncheck 1060 0\nchoose 1037 3\n"
                       "choose 1040 2\nset 1086 4\nset 1089 2\nset 1119 50\n"});
  out.push_back({1102, "set 1090 300\nset 1120 600\nset 1042 40\nset 1057 0\nset 1059 600\nset 1121 100\n"
                       "choose 1035 24\nchoose 1036 5\nset 1007 1256\nset 1015 0\ncheck 1060 0\nchoose 1037 3\n"
                       "choose 1040 2\nset 1086 4\nset 1089 2\nset 1119 50\n"});
  return out;
}();

constexpr int kPrintedMembers = 20;
// The books: as many members as the result files (every pair row and every
// type), drawn from a seed of their own; the long mode draws ten times as
// many.
constexpr int kBookPairMembers = 20;
constexpr int kBookTypeMembers = 20;

// The faults of a result file's text, as "label: what" ("" none).
std::vector<std::string> faults_of(const std::string& text) {
  int checked = 0;
  std::vector<std::string> out;
  for (const qov::e2e::LineFault& f : qov::e2e::result_file_faults(text, checked)) out.push_back(f.label + ": " + f.what);
  return out;
}

TEST(PropertiesSupport, FindsPrintedLinesOffTheirValue) {
  // beta_c = 0.80 of C80 applied, not printed: 0.25 x 35.9 x 9999 x 460 =
  // 41280871 N, the line prints 0.80 of it; printed, the numbers give it.
  const std::string c80 = " C80; Fc= 35.9; Ft= 2.22MPa; βc= 0.80; Fyv=270.MPa\n";
  const auto v1 = faults_of(c80 + " [V1]=0.25βc×fc×b×h10=0.25×35.9×9999.× 460.=  33020568.0N\n");
  ASSERT_EQ(v1.size(), 2u);
  EXPECT_EQ(v1[0], "[V1]: the formula names βc (printed 0.8) and its numbers leave it out");
  EXPECT_EQ(v1[1].rfind("[V1]: the numbers give 4.12809e+07, the line prints 3.30206e+07", 0), 0u) << v1[1];
  EXPECT_TRUE(faults_of(c80 + " [V1]=0.25βc×fc×b×h10=0.25×0.80×35.9×9999.× 460.=  33020568.0N\n").empty());
  // Printed and not named: 0.80 is beta_c's, the formula leaves it out.
  EXPECT_EQ(faults_of(c80 + " [V1]=0.25fc×b×h10=0.25×0.80×35.9×9999.× 460.=  33020568.0N\n"),
            std::vector<std::string>{"[V1]: its numbers print 0.8, the value of βc, and the formula does not name βc"});
  // A factor of the same value as gamma_Ra, stated after its words: the
  // number is that factor's (psi_vb 0.85 beside gamma_Ra 0.85: V_a = 0.8 x
  // 0.85 x 215 x 480 x 500 / 200 = 175.44 kN); unstated, the number is
  // taken for gamma_Ra's.
  const std::string b85 = " γRa= 0.85\n";
  const std::string va = " Va=0.8ψvb×Fsp×Aa×hsp/sa=0.8×0.85×215.×480.×500./200.=  175.44kN\n";
  EXPECT_TRUE(faults_of(b85 + " 钢板抗剪强度折减系数ψvb= 0.85\n" + va).empty())
      << faults_of(b85 + " 钢板抗剪强度折减系数ψvb= 0.85\n" + va)[0];
  EXPECT_EQ(faults_of(b85 + va),
            std::vector<std::string>{"Va: its numbers print 0.85, the value of γRa, and the formula does not name γRa"});
  // gamma_Ra N named as the product a line states ("γRaN=255.00kN"): the
  // numbers print the product, 255 000 N = 0.68 x 375 kN, not the factor;
  // without that statement the factor is looked for among them.
  const std::string ra = " γRa= 0.6800\n";
  const std::string ep = " e'=Fy×As×(h0-a's)/(γRaN)=300.×942.0×(510-40)/255000.=520.9mm\n";
  EXPECT_TRUE(faults_of(ra + " γRaN=   255.00kN\n" + ep).empty()) << faults_of(ra + " γRaN=   255.00kN\n" + ep)[0];
  EXPECT_EQ(faults_of(ra + ep),
            std::vector<std::string>{"e': the formula names γRa (printed 0.68) and its numbers leave it out"});
  // beta_c = 1.00 named and not printed, the value right all the same.
  EXPECT_EQ(faults_of(" C30; βc= 1.00\n [V1]=0.25βc×fc×b×h10=0.25×14.3× 393.× 441.=    619593.9N\n").size(), 1u);
  // (Mq - M0q) without its brackets: 918.61 - 0; with them 918.61e6 /
  // (0.87 x 1170.0 x 12806.8) = 70.47.
  EXPECT_EQ(faults_of(" σsq=(Mq-M0q)/(0.87Hm0×As0)=  918.61-    0.00×10^6/(0.87×  1170.0×12806.8)= 70.5N/mm^2\n").size(),
            1u);
  EXPECT_TRUE(faults_of(" σsq=(Mq-M0q)/(0.87Hm0×As0)=(918.61-0.00)×10^6/(0.87×1170.0×12806.8)= 70.5N/mm^2\n").empty());
  // The stirrup strength typed (1000) printed where 360 is used: 0.07 x 8.5
  // x 888 x 9941 + 1.5 x 360 x 7 x 78.5 x 9941 / 200 = 20001.39 kN.
  const std::string vu = " Vu=0.07Fc×b×h0+1.5Fyv×n×Asv1×h0/s\n =0.07× 8.5× 888×9941.+1.5×%s× 7×  78.5×9941./200= 20001.39kN\n";
  EXPECT_EQ(faults_of(replaced(vu, "%s", "1000")).size(), 1u);
  EXPECT_TRUE(faults_of(replaced(vu, "%s", "360.")).empty());
  // A factor of psi left out of the line: 1.1 - 0.65 x 2.20 / (0.0100 x 118.3) = -0.109.
  EXPECT_EQ(faults_of(" ψ=1.1-0.65Ftk/(ρte×σsk)=1.1-0.65×2.20/(0.0100×118.3)=-.0101\n").size(), 1u);
  // A length in kN, an area in mm.
  EXPECT_EQ(faults_of(" Ac=  192500.mm^2; e0=    550.00 kN\n"),
            std::vector<std::string>{"e0: e0 is a length, printed in kN (a force)"});
  EXPECT_EQ(faults_of(" 偏心距e0=   550.00mm, Af=    35.30mm\n"),
            std::vector<std::string>{"Af: Af is an area, printed in mm (a length)"});
  EXPECT_TRUE(faults_of(" 偏心距e0=   550.00mm, Af=    35.30mm^2\n").empty());
  // TeX and an asterisk in the plain text.
  EXPECT_EQ(faults_of(" e=[α1×Fc×b×x(h0-0.5x)+F\"y×A\"s(h0-a\"_s)]/N\n").size(), 1u);
  EXPECT_EQ(faults_of(" ξb=0.8/(1+0.9*Fy/(0.0033×Es)+ε1/0.0033)=0.537\n").size(), 1u);
  // A field too narrow in the book; a starred LaTeX command is none.
  int checked = 0;
  EXPECT_EQ(qov::e2e::book_faults("=\\frac{6\\times6.12\\times0.0002}{1+3.5\\times*****}\n", checked).size(), 1u);
  EXPECT_TRUE(qov::e2e::book_faults("\\put( 10, 20){\\circle*{2}}\n", checked).empty());
  // A comma inside a subscript ends no statement: A0c,N = 600^2 = 360000 mm2.
  EXPECT_TRUE(qov::e2e::book_faults("$A^0_{c,N}=s^2_{cr,N}= 600.0^2= 360000.0mm^2$\\\\[9pt]\n", checked).empty());
  // Running text the page writer broke after a mark that fits: its
  // brackets pair over the indented line that goes on (109's least bars);
  // the first line alone leaves one open.
  const std::string text =
      "$A^,_s=    0.0mm^2<10580.1mm^2$(新增纵筋至少$4\\phi14$(GB50367-2013第5.5节),\\\\[9pt]\n"
      "\\indent 全部纵筋$\\geq0.0060A$(GB50010-2010第8.5.1条)),\\ 不满足构造要求\\\\[9pt]\n";
  EXPECT_TRUE(qov::e2e::book_faults(text, checked).empty());
  EXPECT_EQ(qov::e2e::book_faults(text.substr(0, text.find('\n') + 1), checked).size(), 1u);
  // The book's math read as arithmetic: 1.00 x 14.3 x 229 x 669 is positive,
  // not -2190774. A fraction on the line after its formula: (1200000 x 930 -
  // 12.91 x 805 x 120 x 455 - 264 x 495.7 x 425 + 360 x 495.7 x 55) / (0.9 x
  // 360 x 480) = 502763090 / 155520 = 3232.8, 3231.5 within the rounding of
  // 12.91 (some 1.4), 3261.5 not.
  EXPECT_EQ(qov::e2e::book_faults("$B=\\alpha_1f_{c0}bh_p=1.00\\times14.3\\times 229\\times 669= -2190774.$\\\\[9pt]\n",
                                  checked)
                .size(),
            1u);
  const std::string as =
      "$A_s=A^,_s=\\frac{Ne-\\alpha_1f_{cc}bx(h_0-x/2)}{0.9\\sigma^,_s(h_0-a^,)}$\\\\[9pt]\n"
      "$=\\frac{   1200000.\\times  930.0-1.00\\times12.91\\times 805\\times  120.0\\times( 515-0.5\\times  120.0)-"
      "( 264.0)\\times  495.7\\times( 515- 90)+( 360.0)\\times  495.7\\times(  90- 35)}{0.9\\times 360.0\\times( 515- 35)}="
      "   %smm^2$\\\\[9pt]\n";
  EXPECT_TRUE(qov::e2e::book_faults(replaced(as, "%s", "3231.5"), checked).empty());
  EXPECT_EQ(qov::e2e::book_faults(replaced(as, "%s", "3261.5"), checked).size(), 1u);
}

// The faults of a book's text, as "label: what".
std::vector<std::string> book_faults_of(const std::string& tex) {
  int checked = 0;
  std::vector<std::string> out;
  for (const qov::e2e::LineFault& f : qov::e2e::book_faults(tex, checked)) out.push_back(f.label + ": " + f.what);
  return out;
}

// A book's line (or lines) and the number of faults the reader finds in it.
struct BookCase {
  const char* what;
  std::string tex;
  std::size_t faults;
};

TEST(PropertiesSupport, ReadsBookFormulaLinesAsOneChain) {
  const std::vector<BookCase> cases = {
      // A formula, its numbers on the next line, its value on the one after:
      // (215 x 1.00 x 1884 + 435 x 1520 - 435 x 628 - 215 x 0) / (1.00 x
      // 14.3 x 300) = (405060 + 661200 - 273180) / 4290 = 793080 / 4290 =
      // 184.87; 194.9 is off.
      {"x0 in three lines",
       "$x_0=\\frac{\\psi_{sp}f_{sp}A_{sp}+f_{y0}A_{s0}-f^,_{y0}A^,_{s0}-f^,_{sp}A^,_{sp}}{\\alpha_1f_{c0}b}$\\\\[9pt]\n"
       "$=\\frac{215.\\times 1.00\\times   1884.0+435.\\times   1520.0-435.\\times    628.0-215.\\times      0.0}"
       "{1.00\\times14.3\\times 300}$\\\\[9pt]\n"
       "$=  184.9mm$\\\\[9pt]\n",
       0},
      {"x0 in three lines, off",
       "$x_0=\\frac{\\psi_{sp}f_{sp}A_{sp}+f_{y0}A_{s0}-f^,_{y0}A^,_{s0}-f^,_{sp}A^,_{sp}}{\\alpha_1f_{c0}b}$\\\\[9pt]\n"
       "$=\\frac{215.\\times 1.00\\times   1884.0+435.\\times   1520.0-435.\\times    628.0-215.\\times      0.0}"
       "{1.00\\times14.3\\times 300}$\\\\[9pt]\n"
       "$=  194.9mm$\\\\[9pt]\n",
       1},
      // Numbers that go on with "\indent$+" and the value on its own line:
      // 14.3 x 300 x 127.1 x (350 - 63.55) + 369.1 x 628 x 280 + 0 - 435 x
      // 1520 x 40 - 215 x 1884 x 12.9 = 156.19e6 + 64.90e6 - 26.45e6 -
      // 5.23e6 = 189.42e6 N mm, 189.38 within the rounding of x (0.05 mm
      // moves it 0.05 kN m); 198.38 is off.
      {"Mu over four lines",
       "$M_u=\\alpha_1f_{c0}bx(h-x/2)+\\sigma^,_sA^,_{s0}(h-a^,)+f^,_{sp}A^,_{sp}h-f_{y0}A_{s0}a-\\psi_{sp}f_{sp}A_{sp}a_a$"
       "\\\\[9pt]\n"
       "\\indent$=1.00\\times14.3\\times 300\\times  127.1\\times( 350-  127.1/2)+ 369.1\\times  628.0\\times( 350- 70)$"
       "\\\\[9pt]\n"
       "\\indent$+215.\\times    0.0\\times 350- 435.\\times 1520.0\\times 40- 1.0000\\times215.\\times 1884.0\\times 12.9$"
       "\\\\[9pt]\n"
       "\\indent$=      %skN\\bullet m$\\\\[9pt]\n",
       0},
      // A fraction whose source line breaks inside its braces: (300000 + 360
      // x (942 - 942)) / (1.00 x 14.3 x 392) = 300000 / 5605.6 = 53.5.
      {"a fraction broken in the source",
       "$x=\\frac{N-f^,_yA^,_s+f_yA_s}{\\alpha_1f_cb}=\\frac{\n"
       "     300000.+360.\\times(    942.0-    942.0)}{1.00\\times14.3\\times 392}=  53.5mm$\\\\[9pt]\n",
       0},
      // Terms in kN of numbers in N: 1.4 x 0.5 x 0.903 x 1.02 x 30 x 500 =
      // 9671 N, 0.9 x 0.903 x 270 x 56.6 x 500 / 50 = 124197 N; 9.71 + 124.18
      // = 133.89 kN within the rounding of t0 = 30 (0.5 mm: 0.16 kN).
      {"terms in kN",
       "$V_{cm}=1.4\\beta_2\\gamma f_tt_0h+\\alpha_2\\gamma f_{yv}\\frac{A_{sv}}{s}h_{m0}$\\\\[9pt]\n"
       "$=1.4\\times0.5\\times0.903\\times1.02\\times  30\\times 500+0.9\\times0.903\\times270.\\times   56.6\\times 500/ 50$"
       "\\\\[9pt]\n"
       "$=   9.71+ 124.18= 133.88kN$\\\\[9pt]\n",
       0},
      // A power of ten is exact: 454 x [1 - sqrt(1 - 2 x 299.48e6 / (14.3 x
      // 250 x 454^2))] = 454 x (1 - 0.43261) = 257.6.
      {"a power of ten",
       "$x=h(1-\\sqrt{1-2\\times\\frac{M+f_{y0}A_sa_s-f^,_{y0}A^,_s(h-a^,_s)}{\\alpha_1f_{c0}bh^2}})$\\\\[9pt]\n"
       "\\begin{small}\n"
       "$= 454\\times[1-\\sqrt{1-2\\times\\frac{ 285.28\\times10^6+360.\\times 1066.0\\times 37-360.\\times    0.0\\times"
       "( 454-  0)}{1.00\\times14.3\\times 250\\times 454^2}}]$\\\\[9pt]\n"
       "\\end{small}\n"
       "$=  257.6mm$\\\\[9pt]\n",
       0},
      // Braces printed and a unit set upright: max{600 / 30, 20} = 20.0;
      // 0.5 x 14.3 x 200 x 100 = 143000 N = 143.0 kN.
      {"max with printed braces", "$e_a=\\max\\{\\frac{h}{30},\\ 20\\}=\\max\\{\\frac{ 600}{30},\\ 20\\}=   20.0mm$\\\\[9pt]\n",
       0},
      {"max with printed braces, off",
       "$e_a=\\max\\{\\frac{h}{30},\\ 20\\}=\\max\\{\\frac{ 900}{30},\\ 20\\}=   20.0mm$\\\\[9pt]\n", 1},
      {"a unit set upright", "$N=0.5f_cbx=0.5\\times14.3\\times 200\\times 100=143.0\\mathrm{kN}$\\\\[9pt]\n", 0},
      // Brackets that do not pair: "(560.0 - 499 + 84))".
      {"brackets that do not pair",
       "\\indent$=0.9\\times360.\\times  226.3\\times(    560.0- 499+ 43)$\\\\[9pt]\n"
       "$+360.\\times 1342.0\\times(    560.0- 499+ 84))$\\\\[9pt]\n",
       1},
      // Pi among the numbers: 120000 - (4 - 3.14159) x 400 - 1256 = 118400.6;
      // 119401 is off (beyond the rounding of the whole sizes, some 370).
      {"pi", "$A_c=bh-(4-\\pi)r^2-A^,_s=  300\\times  400-(4-\\pi)\\times 20^2- 1256.0=    118401.mm^2$\\\\[9pt]\n", 0},
      {"pi, off", "$A_c=bh-(4-\\pi)r^2-A^,_s=  300\\times  400-(4-\\pi)\\times 20^2- 1256.0=    119401.mm^2$\\\\[9pt]\n",
       1},
      // x0 of the first case with its numerator set in rows, as the book's
      // writer sets one wider than the line: read as the one line it is
      // broken from (184.87 as above).
      {"x0 with its numerator in rows",
       "$x_0=\\frac{\\psi_{sp}f_{sp}A_{sp}+f_{y0}A_{s0}-f^,_{y0}A^,_{s0}-f^,_{sp}A^,_{sp}}{\\alpha_1f_{c0}b}$\\\\[9pt]\n"
       "$=\\frac{\\begin{array}{l}215.\\times 1.00\\times   1884.0+435.\\times   1520.0\\\\-435.\\times    628.0-215."
       "\\times      0.0\\end{array}}{1.00\\times14.3\\times 300}$\\\\[9pt]\n"
       "$=  184.9mm$\\\\[9pt]\n",
       0},
      {"x0 with its numerator in rows, off",
       "$x_0=\\frac{\\psi_{sp}f_{sp}A_{sp}+f_{y0}A_{s0}-f^,_{y0}A^,_{s0}-f^,_{sp}A^,_{sp}}{\\alpha_1f_{c0}b}$\\\\[9pt]\n"
       "$=\\frac{\\begin{array}{l}215.\\times 1.00\\times   1884.0+435.\\times   1520.0\\\\-435.\\times    628.0-215."
       "\\times      0.0\\end{array}}{1.00\\times14.3\\times 300}$\\\\[9pt]\n"
       "$=  194.9mm$\\\\[9pt]\n",
       1},
      // A drawing is no formula.
      {"a drawing", "\\draw[blue] ( 0.75, 0.75) circle [radius= 1.00];\n", 0},
  };
  for (const BookCase& c : cases) {
    const std::string tex = replaced(c.tex, "%s", "189.38");
    EXPECT_EQ(book_faults_of(tex).size(), c.faults) << c.what << "\n" << tex;
  }
  EXPECT_EQ(book_faults_of(replaced(cases[2].tex, "%s", "198.38")).size(), 1u);
}

// 403's seismic xi and 121's V_cz as their books print them.
constexpr const char* kXi403 =
    "$\\xi=\\xi_b+\\frac{N-\\alpha_1f_{c0}bh_{01}\\xi_b}{\\frac{Ne-0.43\\alpha_1f_{c0}bh^2_{01}}{(\\beta_1-\\xi_b)"
    "(h_{01}-a^,_{s0})}+\\alpha_1f_{c0}bh_{01}}$\\\\[9pt]\n"
    "\\indent$=0.518+\\frac{  640000.-1.00\\times14.3\\times 101\\times 587\\times0.518}{\\frac{  640000.\\times "
    "1123.9-0.43\\times1.00\\times14.3\\times 101\\times 587^2}{(0.80-0.518)( 587- 40)}+1.00\\times14.3\\times "
    "101\\times 587}$\\\\[9pt]\n"
    "\\indent$=0.566$\\\\[9pt]\n";
constexpr const char* kVcz121 =
    "$V_{cz}=\\frac{1.75}{4.0}\\alpha_cf_{t2}A_c+\\alpha_sf_{yv2}\\frac{A_{sv2}}{s_2}h_{20}+0.07\\Delta N$\\\\[9pt]\n"
    "\\indent$=\\frac{1.75}{4}\\times0.7\\times2.14\\times    86394.+ 0.90\\times360.\\times 56.6\\times 480.0/ "
    "100+0.07\\times       0.$\\\\[9pt]\n"
    "\\indent$=    56620.+    88024.+        0.= 144.64kN$\\\\[9pt]\n";

// Book lines a reviewer found off their numbers, as the program printed them
// (the reader flags each), and as they read once mended (it passes them).
TEST(PropertiesSupport, FindsBookLinesOffTheirValue) {
  const std::vector<BookCase> cases = {
      // 204: 360 x (1.255 - 0.80) / (0.518 - 0.80) = 360 x 0.455 / -0.282 =
      // -580.9 MPa, printed as the stress it is held to.
      {"204 sigma_s held unsaid",
       "$\\sigma_s=f_y\\frac{\\xi-\\beta_1}{\\xi_b-\\beta_1}=360.\\times\\frac{1.255-0.80}{0.518-0.80}=-360.0MPa$\\\\[9pt]\n",
       1},
      {"204 sigma_s held said",
       "$\\sigma_s=f_y\\frac{\\xi-\\beta_1}{\\xi_b-\\beta_1}=360.\\times\\frac{1.255-0.80}{0.518-0.80}=-580.9MPa$,\\ "
       "取$\\sigma_s=-f^,_y=-360.0MPa$\\\\[9pt]\n",
       0},
      // 522: 0.4 x 2.14 = 0.856, printed as the 0.70 it is capped at.
      {"522 f_tv capped unsaid", "$L_d$预先计算,\\ $f_{tv}=0.4f_t=0.4\\times2.14=0.70N/mm^2$\\\\\n", 1},
      {"522 f_tv capped said",
       "$L_d$预先计算,\\ $f_{tv}=0.4f_t=0.4\\times2.14=0.86N/mm^2$,\\ 取$f_{tv}=0.70N/mm^2$\\\\\n", 0},
      // 601: hr1 / h = 150 / 500 = 0.30 (h 500 and hr1 150 given above it,
      // h / b = 500 / 200 = 2.5), printed as the table's last column 0.25.
      {"601 hr1/h capped unsaid",
       "\\>截面高度：  \\ $h= 500mm$\\\\\n\\>截面宽度：  \\ $b= 200mm$\\\\\n"
       "\\hspace{4em}\\=\\ 钢丝绳强度1200.$MPa,\\ h_{r1}= 150mm,\\ E_{rw}= 120000.MPa$\\\\\n"
       "$h/b= 2.5,\\ h_{r1}/h= 0.25$,\\ 查GB50367-2013表13.2.3,\\ $\\eta_{r1}=1.79$\\\\[5pt]\n",
       1},
      {"601 hr1/h capped said",
       "\\>截面高度：  \\ $h= 500mm$\\\\\n\\>截面宽度：  \\ $b= 200mm$\\\\\n"
       "\\hspace{4em}\\=\\ 钢丝绳强度1200.$MPa,\\ h_{r1}= 150mm,\\ E_{rw}= 120000.MPa$\\\\\n"
       "$h/b= 2.5,\\ h_{r1}/h= 0.30>0.25$,\\ 取$h_{r1}/h=0.25$,\\ 查GB50367-2013表13.2.3,\\ $\\eta_{r1}=1.79$\\\\[5pt]\n",
       0},
      {"601 hr1/h with its numbers, capped unsaid", "$h/b=500/200= 2.5,\\ h_{r1}/h=150/500= 0.25$\\\\[5pt]\n", 1},
      // 413: at x2 = 171.73 the lag factor is (0.00264 x 337.1 / 171.73 -
      // 0.0033 - 0.00076070) / (215 / 206000) = 0.0011216 / 0.0010437 = 1.074;
      // at x = 127.06, (0.0070040 - 0.0040607) / 0.0010437 = 2.820; each
      // held at 1 (as printed, these lines carry no numbers: here with the
      // numbers the formula takes, h - aa = 337.1).
      {"413 psi_sp2 held unsaid",
       "$\\psi_{sp2}=\\frac{0.8\\epsilon_{cu}(h-a_a)/x_2-\\epsilon_{cu}-\\epsilon_{sp,0}}{f_{sp}/E_{sp}}=\\frac{0.8\\times0.0033\\times 337.1/  171.73-0.0033-   7.6070\\times10^{-4}}{215./ 206000.}=  1.000$"
       "\\\\[9pt]\n",
       1},
      {"413 psi_sp2 held said",
       "$\\psi_{sp2}=\\frac{0.8\\epsilon_{cu}(h-a_a)/x_2-\\epsilon_{cu}-\\epsilon_{sp,0}}{f_{sp}/E_{sp}}=\\frac{0.8\\times0.0033\\times 337.1/  171.73-0.0033-   7.6070\\times10^{-4}}{215./ 206000.}=  1.074>1$"
       ",\\ 取$\\psi_{sp2}=1.0$\\\\[9pt]\n",
       0},
      {"413 psi_sp held unsaid",
       "$\\psi_{sp}=\\frac{0.8\\epsilon_{cu}(h-a_a)/x-\\epsilon_{cu}-\\epsilon_{sp,0}}{f_{sp}/E_{sp}}=\\frac{0.8\\times0.0033\\times 337.1/  127.06-0.0033-   7.6070\\times10^{-4}}{215./ 206000.}=  1.000$"
       "\\\\[9pt]\n",
       1},
      {"413 psi_sp held said",
       "$\\psi_{sp}=\\frac{0.8\\epsilon_{cu}(h-a_a)/x-\\epsilon_{cu}-\\epsilon_{sp,0}}{f_{sp}/E_{sp}}=\\frac{0.8\\times0.0033\\times 337.1/  127.06-0.0033-   7.6070\\times10^{-4}}{215./ 206000.}=  2.820>1$"
       ",\\ 取$\\psi_{sp}=1.0$\\\\[9pt]\n",
       0},
      // 118: a tension N = -9999.99 kN substituted as +9999.99: 11.9 x 200 x
      // 9999.99 / (11.9 x 200 + 11.9 x 100) = +6666.66 kN from the numbers,
      // printed -6666.66 (two faults: the value, the sign dropped); printed
      // +6666.66 the value agrees with the numbers and the sign is still
      // dropped; with its sign the numbers give -6666.66.
      {"118 N0 sign dropped",
       "\\>轴力设计值：$ N= -9999.99kN$\\\\\n"
       "$N_0=\\frac{f_{c0}b_wN}{f_{c0}b_w+f_{c1}b_1}=\\frac{11.9\\times 200\\times  9999.99}{11.9\\times 200+11.9\\times 100}"
       "= -6666.66kN$\\\\[9pt]\n",
       2},
      {"118 N0 sign dropped, the value with it",
       "\\>轴力设计值：$ N= -9999.99kN$\\\\\n"
       "$N_0=\\frac{f_{c0}b_wN}{f_{c0}b_w+f_{c1}b_1}=\\frac{11.9\\times 200\\times  9999.99}{11.9\\times 200+11.9\\times 100}"
       "= 6666.66kN$\\\\[9pt]\n",
       1},
      {"118 N0 sign kept",
       "\\>轴力设计值：$ N= -9999.99kN$\\\\\n"
       "$N_0=\\frac{f_{c0}b_wN}{f_{c0}b_w+f_{c1}b_1}=\\frac{11.9\\times 200\\times  (-9999.99)}{11.9\\times 200+11.9\\times 100}"
       "= -6666.66kN$\\\\[9pt]\n",
       0},
      // 118: -498366 + 14624874 = 14126508 N, printed 14126.51 without its
      // unit; in kN it reads.
      {"118 Vu0 terms in N, no unit",
       "$=    -498366.+   14624874.= 14126.51$\\ 取\\ $V_{u0}=   14624874.= 14624.87kN$\\\\[9pt]\n", 1},
      {"118 Vu0 terms in N, in kN", "$=    -498366.+   14624874.= 14126.51kN$\\\\[9pt]\n", 0},
      // 403 seismic: beta_1 0.80 beside gamma_Ra 0.80; the formula names
      // beta_1, stated, and its 0.80 is beta_1's: xi = 0.518 + 200837.5 /
      // ((640000 x 1123.9 - 0.43 x 14.3 x 101 x 587^2) / ((0.80 - 0.518)(587 -
      // 40)) + 14.3 x 101 x 587) = 0.518 + 200837.5 / 4123581.5 = 0.567.
      // With beta_1 not stated, the 0.80 is taken for gamma_Ra's.
      {"403 xi, beta_1 stated beside gamma_Ra",
       "$\\gamma_{Ra}=\\gamma_{RE}=0.80$\\\\\n$\\alpha_1=1.00$,\\ $\\beta_1=0.80$,\\ $\\xi_b=0.518$\\\\\n" +
           std::string(kXi403),
       0},
      {"403 xi, beta_1 not stated", "$\\gamma_{Ra}=\\gamma_{RE}=0.80$\\\\\n" + std::string(kXi403), 1},
      // 121: alpha_s 0.9 (stated with its seismic value in brackets) beside
      // beta_c 0.90: 1.75/4 x 0.7 x 2.14 x 86394 = 56620 N, 0.90 x 360 x 56.6
      // x 480.0 / 100 = 88024 N, 144.64 kN in all.
      {"121 Vcz, alpha_s stated beside beta_c",
       "\\>加固用箍筋强度利用系数$\\alpha_s=0.9$(抗震设计$=0.85$)\\\\\n"
       "$\\beta_c=0.90,\\ f_c=f_{c1}=29.7N/mm^2$\\\\[9pt]\n" +
           std::string(kVcz121),
       0},
      {"121 Vcz, alpha_s not stated", "$\\beta_c=0.90,\\ f_c=f_{c1}=29.7N/mm^2$\\\\[9pt]\n" + std::string(kVcz121),
       1},
  };
  for (const BookCase& c : cases) EXPECT_EQ(book_faults_of(c.tex).size(), c.faults) << c.what << "\n" << c.tex;
}

// A line read as a reader reads it: its numbers taken as printed give its
// value to within one unit of the value's last place or 0.5 % of it,
// whichever is larger, and its brackets pair, each by its own kind. Lines
// as the program printed them (flagged) and as they read mended (passed).
TEST(PropertiesSupport, ReadsOperandsAsPrintedAndBracketsByKind) {
  struct Case {
    const char* what;
    bool book;
    std::string text;
    std::size_t faults;
  };
  const std::vector<Case> cases = {
      // 201, C23: fc0 = 10.98 printed "11.0". (2500000 / 0.882 - 456000 -
      // 11.0 x 202500) / (16.7 - 11.0) = (2834467 - 456000 - 2227500) / 5.7
      // = 26485 mm2, the line prints 27100.9 (2.3 % off); printed 10.98,
      // (2834467 - 456000 - 2223450) / 5.72 = 155017 / 5.72 = 27100.9.
      {"201 fc0 printed to one place", false,
       " Azh=[N/(0.9φ)-Fy0As0-Fc0×Ac0]/(αcFc-Fc0)\n"
       " =[    2500000./(0.9×0.980)-300.×      1520.0-11.0× 202500.]/(1.0×16.7-11.0)\n"
       " =[   2834467.-    456000.-   2223450.]/ 5.72=       27100.9mm^2\n",
       1},
      {"201 fc0 printed to its places", false,
       " Azh=[N/(0.9φ)-Fy0As0-Fc0×Ac0]/(αcFc-Fc0)\n"
       " =[    2500000./(0.9×0.980)-300.×      1520.0-10.98× 202500.]/(1.0×16.7-10.98)\n"
       " =[   2834467.-    456000.-   2223450.]/ 5.72=       27100.9mm^2\n",
       0},
      // 1001: psi_N = 0.915 printed "0.91": 2.8 x 0.90 x 0.91 x sqrt(30) x
      // 185^1.5 = 2.2932 x 5.4772 x 2516.3 = 31605 N, printed 31776 (0.54 %
      // off, within the rounding of 0.91); with 0.915, 31779.
      {"1001 psi_N printed to two places", false,
       " Nct=2.8ψa×ψN√(Fcuk)×hef^(1.5)=2.8× 0.90× 0.91×√( 30.)× 185^(1.5)=     31776.N\n", 1},
      {"1001 psi_N printed to three places", false,
       " Nct=2.8ψa×ψN√(Fcuk)×hef^(1.5)=2.8× 0.90× 0.915×√( 30.)× 185^(1.5)=     31776.N\n", 0},
      // 415: sigma_c = 13.852 printed "13.9": sqrt(0.0089 + 0.097 x 0.97203 -
      // 0.104 x 0.94484) = sqrt(0.004924) = 0.070, printed 0.073; with 13.85,
      // sqrt(0.0089 + 0.0939475 - 0.0975574) = sqrt(0.0052901) = 0.0727.
      {"415 sigma_c printed to 0.1 MPa", true,
       "$=\\sqrt{0.0089+0.097\\times\\frac{  13.9}{ 14.3}-0.104\\times(\\frac{  13.9}{ 14.3})^2}= 0.073$\\\\[9pt]\n", 1},
      {"415 sigma_c printed to 0.01 MPa", true,
       "$=\\sqrt{0.0089+0.097\\times\\frac{  13.85}{ 14.3}-0.104\\times(\\frac{  13.85}{ 14.3})^2}= 0.073$\\\\[9pt]\n",
       0},
      // Not widened: exact numbers, 2 x 3 x 7 = 42 (0.24 % below 42.1, beyond
      // its half digit 0.05).
      {"exact numbers off by more than the value's rounding", false, " As=2×3×7=    42.1mm^2\n", 1},
      // 118: 0.15 x (9.6 x 180 + 0.8 x 14.3 x 70) x 1850 / 0.7225 = 0.15 x
      // 2528.8 x 1850 / 0.7225 = 971.3 kN, the "(" left out.
      {"118 a bracket closed and never opened", false,
       " =0.15×1.00× 9.6× 180×1850+1.00×0.8×14.3×  70×1850)/ 0.7225=    971.3kN\n", 1},
      {"118 the bracket opened", false,
       " =0.15×(1.00× 9.6× 180+1.00×0.8×14.3×  70)×1850/ 0.7225=    971.3kN\n", 0},
      // 1002: the formula's own brackets, 1/[1 + 2ev/(3c1)].
      {"1002 psi_ev's brackets", false, " ψev=1/[1+(2ev/)3c1))]=1\n", 1},
      {"1002 psi_ev's brackets paired", false, " ψev=1/[1+2ev/(3c1)]=1\n", 0},
      // 303: a symbol's bracket closed twice; the book's "(" closed by "]":
      // 8.00 x [7.20^3/12 - 2.40^2 x (7.20/2 - 2.40/3)] = 8.00 x (31.104 -
      // 16.128) = 119.81.
      {"303 x's brackets", false, " x=[σpu×Ap+Fy0×As0-F\"y0×A\"s0]/(α1×Fc0×b\"f))=  117.0mm\n", 1},
      {"303 a round bracket closed by a square one", true,
       "$=8.00\\times[ 7.20^3/12- 2.40^2\\times( 7.20/2- 2.40/3]= 119.81kN\\bullet m^2$\\\\[9pt]\n", 1},
      {"303 each bracket by its kind", true,
       "$=8.00\\times[ 7.20^3/12- 2.40^2\\times( 7.20/2- 2.40/3)]= 119.81kN\\bullet m^2$\\\\[9pt]\n", 0},
      // 415: a tangent and a sine of the angle as printed, in radians;
      // 4071.6 x 196 / tan 0.03 = 26 593 139 N where 30736510 is printed
      // (alpha = atan(196/7549) = 0.025958), 4071.6 x 196 / tan 0.02596 =
      // 30 733 988 N.
      {"415 tan of an angle printed to two places", true,
       "$=\\frac{ 360.\\times 1131.0}{100}\\times\\frac{( 296-  100.0)}{\\tan  0.03}=30736510.N$\\\\[9pt]\n", 1},
      {"415 tan of an angle printed to four significant digits", true,
       "$=\\frac{ 360.\\times 1131.0}{100}\\times\\frac{( 296-  100.0)}{\\tan  0.02596}=30736510.N$\\\\[9pt]\n", 0},
      // 304: a sine of degrees, 0.8 x 1148.6 x 280.0 x sin 24.23 deg = 105 589
      // N (105577 printed); read as radians sin 24.23 = -0.77: a fault.
      {"304 sin of degrees", true,
       "$V_{bp}=0.8\\sigma_pA_p\\sin\\alpha=0.8\\times 1148.6\\times  280.0\\times\\sin  24.23^\\circ=   105577.N$\\\\[9pt]\n",
       0},
      {"304 sin of degrees read as radians", true,
       "$V_{bp}=0.8\\sigma_pA_p\\sin\\alpha=0.8\\times 1148.6\\times  280.0\\times\\sin  24.23=   105577.N$\\\\[9pt]\n",
       1},
      // 501: a root below nought compared with the bound it leads to, the
      // step left as arithmetic: 600 x (1 - sqrt(29.355)) = 600 x (1 -
      // 5.418) = -2650.8 < 2a' (the bound a statement of its own); with
      // 5.518 for the root the step gives -2710.8: a fault.
      {"501 a step compared with its bound", true,
       "$x=h[1-\\sqrt{1-2q}]$\\\\[9pt]\n$= 600\\times[1-\\sqrt{29.355}]$\\\\[9pt]\n"
       "$= 600\\times[1-5.418]<2a^,=80mm$\\\\[9pt]\n",
       0},
      {"501 a step off its chain before the bound", true,
       "$x=h[1-\\sqrt{1-2q}]$\\\\[9pt]\n$= 600\\times[1-\\sqrt{29.355}]$\\\\[9pt]\n"
       "$= 600\\times[1-5.518]<2a^,=80mm$\\\\[9pt]\n",
       1},
      // A step's number in the text is no bracket.
      {"steps named 4) and 6)", true,
       "拉杆取设计应力$\\sigma_{pu}=\\sigma_{pe}+\\Delta\\sigma_p\\leq f_{py}$,\\ 与4)复核受弯承载力所取拉力相同;\\ "
       "6)的使用阶段应力\\\\[9pt]\n",
       0},
  };
  for (const Case& c : cases) {
    const std::size_t found = c.book ? book_faults_of(c.text).size() : faults_of(c.text).size();
    EXPECT_EQ(found, c.faults) << c.what << "\n" << c.text;
  }
}

TEST(PropertiesSupport, ReadsPrintedLinesInTheirUnitsAndSteps) {
  // Terms in kN and in N: 101.97 + 0 + 270 x 100.6 x 428 / 125 / 1000 = 194.97 kN.
  const std::string vcs = " Vcs=Vc+Vb+Fyv×Asv×h01/s=      101.97+   0.00+270.×  100.6× 428/ 125=      %skN\n";
  EXPECT_TRUE(faults_of(replaced(vcs, "%s", "194.97")).empty());
  EXPECT_EQ(faults_of(replaced(vcs, "%s", "204.97")).size(), 1u);
  // Each step of a chain: 597 x 608 = 362976, 362976 - 138960 = 224016.
  const std::string ac = " Ac=b2×h2-b1×h1= 597× 608- 386× 360=   362976.-   138960.=   %s.mm^2\n";
  EXPECT_TRUE(faults_of(replaced(ac, "%s", "224016")).empty());
  EXPECT_EQ(faults_of(replaced(ac, "%s", "224916")).size(), 1u);
  EXPECT_EQ(faults_of(" Ac=b2×h2-b1×h1= 597× 608- 386× 360=   363976.-   138960.=   225016.mm^2\n").size(), 1u);
  // N mm to kN m, a power of ten after the value, a minimum, a root (560 -
  // sqrt(313600 - 3e8 / 3575) = 80.7).
  EXPECT_TRUE(faults_of(" M=N×e0=  600000.×    490.5=     294280832.=      294.28kN·m\n").empty());
  EXPECT_TRUE(faults_of(" Ne=     263153.×      1370.1=      360.54×10^6N·mm\n").empty());
  EXPECT_TRUE(faults_of(" b1j=min{bb+0.5h1,b1}=min{ 232+0.5× 552, 512}= 508mm\n").empty());
  EXPECT_TRUE(faults_of(" x=h0-√(h0^2-2M/(Fc×b))= 560-√( 560^2-2×150000000./(14.3× 250))=   80.7mm\n").empty());
  // The numbers of a formula on the line after it; a value the line says it
  // turns the sign of.
  EXPECT_TRUE(faults_of(" Vsc=0.7b[Ft0×h01+αc×Ft(h0-h01)]+Fyv0×h0×Asv0/s0\n"
                        " =0.7× 268×[1.27× 428+0.7×1.43×( 484- 428)]+270.× 484× 100.6/125=      217.66 kN\n")
                  .empty());
  EXPECT_TRUE(faults_of(" V=Vx/n=    12.00/ 8=    -1.50kN(取负号)\n").empty());
}

// The runs the printed-line relations read: the pair rows' members (the
// design, then the check of the size it asked for), then every type drawn
// from its own case; `read` is given the findings' name, the type, the
// script and the session that ran it, and returns false once it failed.
using PrintedRead =
    std::function<bool(const std::string&, int, const std::string&, const Session&, const Outcome&)>;
void each_printed_run(Findings& found, unsigned relation, int pair_members, int type_members, const PrintedRead& read) {
  each_member(found, {}, chosen_rows(qov::e2e::design_check_rows()), relation, pair_members, 1,
              [&](const PairRow& r, const PairDraw& d, const Member& m, Session& s, const std::string& design,
                  const Outcome& dr, double q) {
    (void)d;
    if (!read(r.what, r.design, design, s, dr)) return;
    if (const Built up = qov::e2e::rounded_up(r, q); !std::isnan(q) && up.found) {
      const std::string check = script_of(r.check, qov::e2e::with_size(m.check, up), r.check_press);
      const Outcome cr = s.run_script(check);
      read(r.what, r.check, check, s, cr);
    }
              });
  for (int code : qov::e2e::wired_codes()) {
    if (!type_chosen(code)) continue;
    std::vector<TypeCase> cases;
    for (const std::vector<TypeCase>* from : {&kDepthTypes, &kPrintedTypes})
      for (const TypeCase& t : *from)
        if (t.code == code) cases.push_back(t);
    if (cases.empty()) cases.push_back({code, ""});
    for (const TypeCase& t : cases)
      each_type_member(found, t, {}, type_members, relation, [&](const std::string& what, const std::string& lines) {
        Session s;
        const std::string script = script_of(t.code, lines);
        const Outcome out = s.run_script(script);
        read(what, t.code, script, s, out);
      });
  }
}

// Reports the faults of one run: each failing line once a type and label
// in `list` (QOV_PROPERTIES_FINDINGS), and the first not still to mend as
// the run's failure. false: it failed.
class PrintedFaults {
 public:
  PrintedFaults(Findings& found, const char* list_name, const Lines& to_mend)
      : found_(found), to_mend_(to_mend) {
    if (const char* dir = std::getenv("QOV_PROPERTIES_FINDINGS")) {
      std::filesystem::create_directories(dir);
      list_.open(std::filesystem::path(dir) / list_name);
    }
  }
  bool report(const std::string& what, int code, const std::string& script,
              const std::vector<qov::e2e::LineFault>& faults) {
    for (const qov::e2e::LineFault& f : faults)
      if (list_.is_open() && listed_.insert({code, f.label + " " + f.what.substr(0, 12)}).second)
        list_ << code << " | " << f.label << " | " << f.what << " | " << f.line << "\n# " << what << "\n"
              << script << "\n";
    // (a survey lists every line and fails none: each member is read)
    if (survey()) return true;
    for (const qov::e2e::LineFault& f : faults) {
      if (!every_type() && to_mend_.count({code, f.label})) continue;
      found_.fail(what, std::to_string(code) + ", " + f.label + ": " + f.what + "\n" + f.line, {script});
      return false;
    }
    return true;
  }

 private:
  Findings& found_;
  const Lines& to_mend_;
  std::set<std::pair<int, std::string>> listed_;
  std::ofstream list_;
};

TEST(Properties, PrintedFormulaLinesGiveTheirValue) {
  Findings found("printed-lines", false);
  int checked = 0;
  // (QOV_PROPERTIES_FINDINGS: every failing line, mended or not, once a
  // type and label, in printed-lines.txt)
  PrintedFaults faults(found, "printed-lines.txt", kLinesToMend);
  each_printed_run(found, 6, members(kPrintedMembers), members(kPrintedMembers),
                   [&](const std::string& what, int code, const std::string& script, const Session& s, const Outcome&) {
    const int before = checked;
    const std::vector<qov::e2e::LineFault> f =
        qov::e2e::result_file_faults(s.file(qov::shell::find_type(code)->result), checked);
    if (checked > before) found.tried(what);
    return faults.report(what, code, script, f);
  });
  EXPECT_GT(checked, 0) << "no result printed a formula with its numbers";
}

TEST(Properties, BookFormulaLinesGiveTheirValue) {
  Findings found("book-lines", false);
  int checked = 0;
  // (QOV_PROPERTIES_FINDINGS: every failing line, mended or not, once a
  // type and label, in book-lines.txt)
  PrintedFaults faults(found, "book-lines.txt", kBookLinesToMend);
  each_printed_run(found, 7, members(kBookPairMembers), members(kBookTypeMembers),
                   [&](const std::string& what, int code, const std::string& script, const Session& s, const Outcome&) {
    const int before = checked;
    const std::vector<qov::e2e::LineFault> f = qov::e2e::book_faults(book_of(s, code), checked);
    if (checked > before) found.tried(what);
    return faults.report(what, code, script, f);
  });
  EXPECT_GT(checked, 0) << "no book printed a formula with its numbers";
}

// ---- One name, one value --------------------------------------------------------

// Every name a book or a result file states with a value keeps that value
// to its last line (printed_lines.h: a value held with "取" or taken on
// trial is the name's from there on, a line that names a pass starts the
// names afresh). The runs: the printed-line relations' (the pair rows'
// members and every type's own), fewer of them: each reads its book and
// its result file.

// Names (type, name) a book or result file states with a second value
// today: each is a line to mend, not a tolerance (QOV_PROPERTIES_ALL=1
// checks them too). Each entry gives the first value stated and the second
// on a member of the long mode. Most are one symbol for two quantities: the
// existing member's and the strengthened member's (x, ξ, A_s, h0, ei, Vc,
// Bs, ρ, σsq, ψ), the static and the seismic calculation's ([V], Vu, M0E,
// γRa), a quadratic's coefficients and the same names normalised (A, B, C,
// D = 1, ...), a design moment and γRa times it under the same name (Mm, Mn,
// M2), a value held without "取" (Nct, Nu, Mm0 "是两个中较小的", Vu "取...较
// 小者"), an input's name given to a computed quantity (a, s, d, c, b), or
// the passes of an iteration left unnamed (α, α3, RN3, x of 110-112, 117).
const Lines kNamesToMend = {
    // 101
    // 102
    // 103
    // 104
    // 105
    // 108
    // 109
    // 110
    // 111
    // 112
    // 113
    // 114
    // 116
    // 117
    // 118
    // 119
    // 120 (its named lines are being mended elsewhere)
    // 121
    // 204
    // 205
    // 206
    // 301
    // 302
    // 303 (its named lines are being mended elsewhere)
    // 306
    // 307
    // 402
    // 403 (its named lines are being mended elsewhere)
    // 405
    // 406
    // 407
    // 408
    // 409 (its named lines are being mended elsewhere)
    // 410
    // 413
    // 414
    // 415
    // 416
    // 510
    // 511
    // 513
    // 519
    // 522
    // 805 (its named lines are being mended elsewhere)
    // 806
    // 1101
    // 1102
    // 1202
};

constexpr int kNameMembers = 10;

std::vector<std::string> name_faults_of(const std::string& text, bool book) {
  int checked = 0;
  std::vector<std::string> out;
  for (const qov::e2e::LineFault& f :
       book ? qov::e2e::book_name_faults(text, checked) : qov::e2e::result_file_name_faults(text, checked))
    out.push_back(f.label + ": " + f.what);
  return out;
}

TEST(PropertiesSupport, FindsANameStatedWithTwoValues) {
  struct NameCase {
    const char* what;
    bool book;
    const char* text;
    std::size_t faults;
  };
  const NameCase cases[] = {
      // fc stated 14.3, then a line substitutes 12.4 under the same name.
      {"a second value", false, " Fc= 14.3MPa\n Fc=αc×Fc0= 12.4MPa\n", 1},
      {"the same value to other places", false, " Fc= 14.3MPa\n N=0.9×Fc×A= 0.9×14.30× 1000.= 12.87kN\n Fc=14.30\n", 0},
      // N 1091.5 kN and 1091514 N are one value; 1095 kN is another.
      {"one value in two units", false, " N= 1091.5kN\n N=   1091514.N\n", 0},
      {"two values in two units", false, " N= 1095.0kN\n N=   1091514.N\n", 1},
      // 0.14266 % is 0.0014266.
      {"a percentage and its fraction", false, " ρ= 0.14266%\n ρ=0.00143\n", 0},
      // x 65.6 worked out, 70.0 held: "取" says it; without it, two values.
      {"a value held", false, " x= 65.6mm\n 取x=2a'= 70.0mm\n x= 70.0mm\n", 0},
      {"a value held unsaid", false, " x= 65.6mm\n x=2a'= 70.0mm\n", 1},
      // The lesser of two held by words before it.
      {"held by words", false, " Nu= 664.36kN\n 取两者较小者，得Nu=  392.90kN\n", 0},
      {"words holding nothing", false, " Nu= 664.36kN\n 两者较小者，得Nu=  392.90kN\n", 1},
      {"a pass named", false, " 第一次计算, 假设x= 100.0mm\n x= 120.0mm\n 第二次计算\n x= 125.0mm\n", 0},
      // A Greek symbol with a subscript cut by a comma in a formula
      // ("εfep,m1") is one name, no statement "m1=" of its own.
      {"a subscript with a comma in a formula", false,
       " εfe,m2<0.5εfe,m1取εfe,m2=0.5εfe,m1=  0.00749\n ω=0.5+0.5×(Ffd/Ef)/εfep,m1=0.758\n", 0},
      // "重求x" (x worked out again, a T beam's flange reached) names a pass.
      {"a pass named by its verb", false, " x=  303.2mm\n x>h\"f, 重求x\n x=  437.0mm\n", 0},
      // A comparison: what follows it is a statement of its own.
      {"a comparison", false, " ξ=x/h0= 0.257≤ξb= 0.518\n ξ= 0.257\n", 0},
      // A book's lines, a formula broken onto the line below.
      {"a book's chain", true,
       "$\\gamma_{Ra}=0.75$\\\\\n$N_u=\\frac{N}{\\gamma_{Ra}}$\\\\\n\\indent$=\\frac{1000.0}{0.75}= 1333.3kN$\\\\\n"
       "$\\gamma_{Ra}=0.6375$\\\\\n",
       1},
      {"a book's braces no name", true, "$A_{s}= 1140.0mm^2$\\\\\n$A_s= 1140.0mm^2$\\\\\n", 0},
      // A value printed with its power of ten is the value (20.025e12 printed
      // 20.03e12 is one value; 10.01e12 another).
      {"a power of ten, one value", true,
       "$B_s= 20.025\\times10^{12}N\\bullet mm^2$\\\\\n$B_s= 20.03\\times10^{12}N\\bullet mm^2$\\\\\n", 0},
      {"a power of ten, two values", true,
       "$B_s= 20.03\\times10^{12}N\\bullet mm^2$\\\\\n$B_s= 10.01\\times10^{12}N\\bullet mm^2$\\\\\n", 1},
      // A comma subscript after a digit ("As0,tot", all the existing bars) is
      // part of its name: no statement "tot=" of its own, and As0 keeps its
      // value beside it.
      {"a comma subscript after a digit", false,
       " As0= 1162.0mm^2\n As0,tot= 2324.0mm^2\n As0= 1162.0mm^2\n tot= 5\n", 0},
      {"a comma subscript with two values", false, " As0,tot= 2324.0mm^2\n As0,tot= 2512.0mm^2\n", 1},
      // A grade's name before a comma is no name with a subscript: Fc0 is
      // stated ("C25,Fc0= 11.9"), and stated again with another value.
      {"a grade before a comma", false, " 既有混凝土C25,Fc0= 11.9,α10=1.00\n Fc0= 14.3\n", 1},
  };
  for (const NameCase& c : cases) EXPECT_EQ(name_faults_of(c.text, c.book).size(), c.faults) << c.what;
  EXPECT_EQ(name_faults_of(" Fc= 14.3MPa\n Fc=αc×Fc0= 12.4MPa\n", false)[0].rfind("Fc: Fc is stated as 14.3", 0), 0u);
}

TEST(Properties, NamesKeepTheirValues) {
  Findings found("one-name", false);
  int checked = 0;
  // (QOV_PROPERTIES_FINDINGS: every line stating a name anew, mended or
  // not, once a type and name, in names.txt)
  PrintedFaults faults(found, "names.txt", kNamesToMend);
  each_printed_run(found, 31, members(kNameMembers), members(kNameMembers),
                   [&](const std::string& what, int code, const std::string& script, const Session& s, const Outcome&) {
    const int before = checked;
    std::vector<qov::e2e::LineFault> f = qov::e2e::book_name_faults(book_of(s, code), checked);
    for (qov::e2e::LineFault& g :
         qov::e2e::result_file_name_faults(s.file(qov::shell::find_type(code)->result), checked))
      f.push_back(g);
    if (checked > before) found.tried(what);
    return faults.report(what, code, script, f);
  });
  EXPECT_GT(checked, 0) << "no book stated a name twice";
}

// ---- What a formula substitutes is stated ---------------------------------------

// Every symbol a formula substitutes a number for is a name the book (or
// the result file) has stated with a value before it, and where its
// numbers stand in the symbols' places, each is the value stated under the
// symbol's name (printed_lines.h). The runs: the name relation's.

// Symbols (type, symbol) substituted today without a value stated under
// that name before, or with another value than the one stated: each is a
// line to mend, not a tolerance (QOV_PROPERTIES_ALL=1 checks them too).
const Lines kSubstitutedToMend = {
    // 101
    // 102
    // 103
    // 104
    // 105
    // 106
    // 107
    // 108
    // 109
    // 110
    // 111
    // 112
    // 113
    // 114
    // 116
    // the across-plane check's own lines
    // 117
    // the across-plane check's own lines
    // 119
    // 120 (its named lines are being mended elsewhere)
    // 121
    // 204
    // 205
    // 206
    // 207
    // 301
    // 302
    // 303 (its named lines are being mended elsewhere)
    // 304
    // 305
    // 306
    // 307
    // 402
    // 403 (its named lines are being mended elsewhere)
    // the across-plane check's own lines
    // 404
    // the across-plane check's own lines
    // 406
    // 407
    // 408
    // 409 (its named lines are being mended elsewhere)
    // 411
    // 412
    // 413
    // 414
    // 415
    // 416
    // 418
    // 504
    // 505 (its named lines are being mended elsewhere)
    // 508
    // 509
    // 510
    // 511
    // 512
    // 513
    // 514
    // 515
    // 519
    // 520
    // 521
    // 522
    // 604
    // 605
    // 805 (its named lines are being mended elsewhere)
    // 806
    // 807
    // 809
    // 1003
    // 1005
    // 1006 (its named lines are being mended elsewhere)
    // 1101
    // 1102
    // 1202
};

std::vector<std::string> substitution_faults_of(const std::string& text, bool book) {
  int checked = 0;
  std::vector<std::string> out;
  for (const qov::e2e::LineFault& f : book ? qov::e2e::book_substitution_faults(text, checked)
                                           : qov::e2e::result_file_substitution_faults(text, checked))
    out.push_back(f.label + ": " + f.what);
  return out;
}

TEST(PropertiesSupport, FindsASubstitutedValueNotStated) {
  struct SubstitutionCase {
    const char* what;
    bool book;
    const char* text;
    std::vector<std::string> faults;  // the labels, in order
  };
  const SubstitutionCase cases[] = {
      // 0.25 x 1.00 x 11.9 x 268 x 428 = 341.24 kN: every symbol stated.
      {"all stated", false,
       " βc= 1.00; Fc0= 11.9MPa\n b= 268mm; h01= 428mm\n [V1]=0.25βc×Fc0×b×h01=0.25×1.00×11.9× 268× 428=  341.24kN\n",
       {}},
      // f_t never stated: 0.7 x 1.27 x 250 x 460 = 102.24 kN (the run of
      // symbols that the names stated do not account for, "ftbh0", named;
      // written with its products, only f_t).
      {"one unstated", false, " b= 250mm; h0= 460mm\n Vc=0.7ftbh0=0.7×1.27× 250× 460= 102.24kN\n", {"ftbh0"}},
      {"one unstated among products", false, " b= 250mm; h0= 460mm\n Vc=0.7×ft×b×h0=0.7×1.27× 250× 460= 102.24kN\n",
       {"ft"}},
      // gamma_Ra 0.6375 stated, 0.7500 substituted: 1000/0.75 = 1333.3.
      {"another value", false, " γRa=0.6375; N= 1000.0kN\n Nu=N/γRa= 1000.0/0.7500= 1333.3kN\n", {"γRa"}},
      // A section modulus in mm^3 is a value stated: 2 x 169.646 = 339.29.
      {"a modulus stated", false, " We1=  169.646mm^3\n Va=2×We1= 2× 169.646= 339.29N\n", {}},
      // Stated after its first use: not before it.
      {"stated after", false, " b= 250mm\n A=b×h= 250× 500= 125000.mm^2\n h= 500mm\n", {"h"}},
      // A book's juxtaposed symbols cut into the names stated: 0.5 x 1.00 x
      // 12.5534 x 450 x 510^2 = 734656512.
      {"a book's product", true,
       "$\\alpha_1=1.00$, $f_{cc}=12.5534MPa$\\\\\n$b= 450mm$, $h_0= 510mm$\\\\\n"
       "$A=0.5\\alpha_1f_{cc}bh_0^2=0.5\\times1.00\\times12.5534\\times 450\\times 510^2=  734656512.$\\\\[9pt]\n",
       {}},
      {"a book's product, h_0 another", true,
       "$\\alpha_1=1.00$, $f_{cc}=12.5534MPa$\\\\\n$b= 450mm$, $h_0= 500mm$\\\\\n"
       "$A=0.5\\alpha_1f_{cc}bh_0^2=0.5\\times1.00\\times12.5534\\times 450\\times 510^2=  734656512.$\\\\[9pt]\n",
       {"h0"}},
      // A value printed with its power of ten is the value stated (a beam's
      // stiffness, B = Bs/theta = 20.03e12/2.0 = 10.015e12), and in a
      // formula's numbers the one number in its symbol's place.
      {"a value with its power of ten", true,
       "$B_s= 20.03\\times10^{12}N\\bullet mm^2$, $\\theta= 2.0$\\\\\n"
       "$B=B_s/\\theta=20.03\\times10^{12}/2.0= 10.015\\times10^{12}N\\bullet mm^2$\\\\\n",
       {}},
      {"a value with its power of ten, another", true,
       "$B_s= 20.03\\times10^{12}N\\bullet mm^2$, $\\theta= 2.0$\\\\\n"
       "$B=B_s/\\theta=20.53\\times10^{12}/2.0= 10.265\\times10^{12}N\\bullet mm^2$\\\\\n",
       {"Bs"}},
      // A second moment of area stated in mm^4: W = I / y_d = 1.67e9 / 245.7
      // = 6.80e6 mm^3.
      {"a value in mm^4", true,
       "$I= 1.67\\times10^9mm^4$, $y_d= 245.7mm$\\\\\n"
       "受拉边缘抵抗矩：$W=I/y_d=     1.67\\times10^9/    245.7=     6.79\\times10^6mm^3$\\\\[7pt]\n",
       {}},
      // A superscript of letters is an index of its name (V^a, the anchor
      // group's shear), no power: 37398 / 2 = 18699 N.
      {"a superscript that indexes a name", true,
       "$V^a= 37398.N$, $n= 2$\\\\\n$V^a_e=\\frac{V^a}{n}=\\frac{37398.}{2}= 18699.N$\\\\\n", {}},
      // A sum of squares stated under its sign: T y_i / (sum x_i^2 + sum
      // y_i^2) = 3.00e3 x (-75.0) / (102010 + 45000) = -1.53 kN.
      {"a sum of squares stated", false,
       " Σxi^2=  102010.mm^2, Σyi^2=   45000.mm^2\n T=     3.00kN·m; yi=  -75.0mm\n"
       " VTsi,x=Tyi/(Σxi^2+Σyi^2)=     3.00×10^3×(  -75.0)/(  102010.+   45000.)=    -1.53kN\n",
       {}},
      // A superscript nought is an index (the reference area A^0_c,V), no
      // power: A_c,V = n A^0_c,V = 2 x 180000 = 360000 mm^2.
      {"a superscript nought that indexes a name", true,
       "$c_1= 200mm$, $n= 2$\\\\\n$A^0_{c,V}=4.5c^2_1=4.5\\times 200^2= 180000.0mm^2$\\\\[9pt]\n"
       "$A_{c,V}=nA^0_{c,V}=2\\times 180000.0= 360000.0mm^2$\\\\[9pt]\n",
       {}},
      // A share stated with the sign the line says it takes: -12/8 = -1.50.
      {"a value with its sign said", true,
       "剪力设计值$V_x=    12.00kN$,\\ $n= 8$\\\\\n"
       "每个锚栓承受的剪力$V^V_{si,x}=V_x/n=    12.00/ 8=    -1.50kN$(取负号)\\\\[9pt]\n"
       "$V^g_{i,R}=\\sqrt{(V^V_{si,x})^2}=\\sqrt{(   -1.500)^2}=     1.50kN$\\\\[9pt]\n",
       {}},
      // A comma subscript is part of its name, in a statement and in a
      // formula: (2324.0 + 8326.9) / (136875 + 69695) = 10650.9 / 206570 =
      // 5.16 %, every symbol stated.
      {"comma subscripts stated", false,
       " As0,tot= 2324.0mm^2; A\"s,tot= 8326.9mm^2\n Ac0=136875mm^2; Ac= 69695mm^2\n"
       " 全部纵筋配筋率ρ=(As0,tot+A\"s,tot)/(Ac0+Ac)=(2324.0+8326.9)/(136875+69695)=5.16%\n",
       {}},
      // Neither total stated (As0 and A"s are, and are other quantities):
      // the names not stated are the totals, no "tot".
      {"comma subscripts not stated", false,
       " As0= 1162.0mm^2; A\"s= 4163.5mm^2\n Ac0=136875mm^2; Ac= 69695mm^2\n"
       " 全部纵筋配筋率ρ=(As0,tot+A\"s,tot)/(Ac0+Ac)=(2324.0+8326.9)/(136875+69695)=5.16%\n",
       {"As0,tot", "A\"s,tot"}},
      {"a comma subscript with another value", false,
       " As0,tot= 2512.0mm^2; A\"s,tot= 8326.9mm^2\n Ac0=136875mm^2; Ac= 69695mm^2\n"
       " 全部纵筋配筋率ρ=(As0,tot+A\"s,tot)/(Ac0+Ac)=(2324.0+8326.9)/(136875+69695)=5.16%\n",
       {"As0,tot"}},
      // A Greek name's comma subscript in a formula: 0.005952 / (1.4 x 1.0)
      // = 0.004252, with gamma_f and gamma_e stated and without.
      {"a Greek name's comma subscript", false,
       " εru,k= 0.005952; γf=1.4; γe=1.0\n εru=εru,k/(γf×γe)= 0.005952/(1.4×1.0)= 0.004252\n", {}},
      {"a Greek name's comma subscript, its factors not stated", false,
       " εru,k= 0.005952\n εru=εru,k/(γf×γe)= 0.005952/(1.4×1.0)= 0.004252\n", {"γf", "γe"}},
      // A function's arguments are no subscript: min(x, h0) = min(100, 460)
      // = 100 substitutes x and h0, both stated.
      {"a function's arguments", false, " x= 100mm; h0= 460mm\n z=min(x,h0)=min( 100, 460)= 100mm\n", {}},
      // A book's sum of squares under its sign: k_h = 1/n + e0 y1 / sum
      // y_i^2 = 1/4 + 100 x 250.0 / 250000 = 0.3500, and the same sum written
      // with its term in brackets, (e0 + l) y'1 / sum (y'_i)^2 = (100 +
      // 300.0) x 500.0 / 500000 = 0.4000.
      {"a book's sums of squares", true,
       "$n=4$,\\ $e_0=100mm$,\\ $y_1=  250.0mm,\\ \\Sigma y^2_i=  250000.mm^2$\\\\[9pt]\n"
       "$k_h=\\frac{1}{n}+\\frac{e_0y_1}{\\Sigma y^2_i}=\\frac{1}{4}+\\frac{ 100\\times  250.0}{  250000.}=0.3500$\\\\[9pt]\n"
       "$l=  300.0mm,\\ y^,_1=  500.0mm,\\ \\Sigma (y^,_i)^2=  500000.mm^2$\\\\[9pt]\n"
       "$k_h=\\frac{(e_0+l)y^,_1}{\\Sigma (y^,_i)^2}=\\frac{( 100+  300.0)\\times  500.0}{  500000.}=0.4000$\\\\[9pt]\n",
       {}},
      {"a book's sum of squares not stated", true,
       "$n=4$,\\ $e_0=100mm$,\\ $y_1=  250.0mm$\\\\[9pt]\n"
       "$k_h=\\frac{1}{n}+\\frac{e_0y_1}{\\Sigma y^2_i}=\\frac{1}{4}+\\frac{ 100\\times  250.0}{  250000.}=0.3500$\\\\[9pt]\n",
       {"Σyi^2"}},
      // A sum written out term by term (the bars' groups, 3 of 22 mm, 2 of
      // 16, 9 of 7: (1452 + 512 + 441) / (66 + 32 + 63) = 14.94 mm) names no
      // quantity to state.
      {"a book's sum written out", true,
       "$d_{eq}=\\frac{\\Sigma n_id^2_i}{\\Sigma n_iv_id_i}=\\frac{  3\\times22^2+  2\\times16^2+  9\\times 7^2}"
       "{  3\\times1\\times22+  2\\times1\\times16+  9\\times1\\times 7}=14.94mm$\\\\\n",
       {}},
      // The end moments' ratio given without the moments (a check at a
      // given e0): stated as a ratio, it is what C_m = 0.7 + 0.3 Mn/Mm =
      // 0.7 + 0.3 x 0.600 = 0.880 substitutes; not stated, Mn and Mm are
      // not; with the moments stated (210 and 350 kN*m) each is read in its
      // place, and 200 for Mn is another value.
      {"a ratio stated", false, " Mn/Mm= 0.600\n Cm=0.7+0.3(Mn)/(Mm)=0.7+0.3×( 0.600)=  0.880\n", {}},
      {"a book's ratio stated", true,
       "柱两端弯矩比值$ M_n/M_m=   0.600$\\\\\n$C_m=0.7+0.3\\frac{M_n}{M_m}=0.7+0.3\\times( 0.600)=  0.880$\\\\[9pt]\n", {}},
      {"a ratio not stated", false, " Cm=0.7+0.3(Mn)/(Mm)=0.7+0.3×( 0.600)=  0.880\n", {"Mn", "Mm"}},
      {"a ratio and its moments stated", false,
       " Mn=  210.00kN·m; Mm=  350.00kN·m; Mn/Mm= 0.600\n Cm=0.7+0.3Mn/Mm=0.7+0.3×200.00/350.00=  0.871\n", {"Mn"}},
      // A quotient the dialog takes as one input (the sheet's area over its
      // spacing, A_f/s_f = 0.312 mm): stated as one value, it is what
      // V_cf = A_f/s_f psi_vc f_f h = 0.312 x 0.834 x 1150 x 478 = 143.08 kN
      // substitutes for the fraction.
      {"a book's quotient stated", true,
       "\\>纤维量：\\ $A_f/s_f=    0.312mm$\\\\\n"
       "$\\psi_{vc}=0.834$,\\ $f_f=1150.MPa$,\\ $h=478mm$\\\\[9pt]\n"
       "碳纤维布承担剪力$V_{cf}=\\frac{A_f}{s_f}\\psi_{vc}f_f h= 0.312\\times0.834\\times1150.\\times 478=   143.08kN$\\\\[9pt]\n",
       {}},
      {"a quotient stated", false,
       " Af/sf= 0.312mm\n ψvc= 0.834; Ff= 1150.MPa; h= 478mm\n"
       " 碳纤维布承担剪力Vcf=(Af/sf)×ψvc×Ff×h= 0.312×0.834×1150.× 478=   143.08kN\n",
       {}},
      {"a book's mesh quotient stated", true,
       "\\hspace{4em}\\=\\ 一般荷载梁,\\ 已配钢绞线网筋$A_{rw}/s_{rw}=    0.176mm$\\\\\n"
       "$\\psi_{vb}=1.00$,\\ $f_{rw}=525.MPa$,\\ $h_{rw}=615mm$\\\\[9pt]\n"
       "$V_{br}=\\psi_{vb}f_{rw}\\frac{A_{rw}}{s_{rw}}h_{rw}=$\\\\\n"
       "$1.00\\times 525.\\times 0.176\\times 615=   56.83kN$\\\\[9pt]\n",
       {}},
      // Stated with another value (0.300 mm), the quotient is no name for
      // the 0.312 substituted; not stated, or where the numbers do not stand
      // in the formula's places (h's 478 left out), A_f and s_f are not
      // stated.
      {"a book's quotient stated with another value", true,
       "\\>纤维量：\\ $A_f/s_f=    0.300mm$\\\\\n"
       "$\\psi_{vc}=0.834$,\\ $f_f=1150.MPa$,\\ $h=478mm$\\\\[9pt]\n"
       "碳纤维布承担剪力$V_{cf}=\\frac{A_f}{s_f}\\psi_{vc}f_f h= 0.312\\times0.834\\times1150.\\times 478=   143.08kN$\\\\[9pt]\n",
       {"Af/sf"}},
      {"a quotient stated with another value", false,
       " Af/sf= 0.300mm\n ψvc= 0.834; Ff= 1150.MPa; h= 478mm\n"
       " 碳纤维布承担剪力Vcf=(Af/sf)×ψvc×Ff×h= 0.312×0.834×1150.× 478=   143.08kN\n",
       {"Af/sf"}},
      {"a quotient not stated", false,
       " ψvc= 0.834; Ff= 1150.MPa; h= 478mm\n"
       " 碳纤维布承担剪力Vcf=(Af/sf)×ψvc×Ff×h= 0.312×0.834×1150.× 478=   143.08kN\n",
       {"Af", "sf"}},
      {"a quotient off its place", false,
       " Af/sf= 0.312mm\n ψvc= 0.834; Ff= 1150.MPa; h= 478mm\n"
       " 碳纤维布承担剪力Vcf=(Af/sf)×ψvc×Ff×h= 0.312×0.834×549700.=   143.08kN\n",
       {"Af", "sf"}},
      {"a book's mesh quotient not stated", true,
       "$\\psi_{vb}=1.00$,\\ $f_{rw}=525.MPa$,\\ $h_{rw}=615mm$\\\\[9pt]\n"
       "$V_{br}=\\psi_{vb}f_{rw}\\frac{A_{rw}}{s_{rw}}h_{rw}=$\\\\\n"
       "$1.00\\times 525.\\times 0.176\\times 615=   56.83kN$\\\\[9pt]\n",
       {"Arw", "srw"}},
      {"a sum of squares not stated", false,
       " Σxi^2=  102010.mm^2\n T=     3.00kN·m; yi=  -75.0mm\n"
       " VTsi,x=Tyi/(Σxi^2+Σyi^2)=     3.00×10^3×(  -75.0)/(  102010.+   45000.)=    -1.53kN\n",
       {"Σyi^2"}},
  };
  for (const SubstitutionCase& c : cases) {
    std::vector<std::string> labels;
    for (const std::string& f : substitution_faults_of(c.text, c.book)) labels.push_back(f.substr(0, f.find(':')));
    EXPECT_EQ(labels, c.faults) << c.what << "\n" << ::testing::PrintToString(substitution_faults_of(c.text, c.book));
  }
  // A run of a book's symbols the names stated do not account for is the
  // name not stated; where the book's subscripts show the one name not
  // stated (alpha_1 f_c0 b xi_b stated, h_0 not), the fault says which.
  const std::vector<std::string> run = substitution_faults_of(
      "$\\alpha_1=1.00$, $f_{c0}=14.3N/mm^2$, $b= 300mm$, $\\xi_b=0.518$\\\\\n"
      "$N_u=\\alpha_1f_{c0}b\\xi_bh_0=1.00\\times14.3\\times 300\\times0.518\\times 460= 1022.22kN$\\\\\n",
      true);
  ASSERT_EQ(run.size(), 1u);
  EXPECT_EQ(run[0].rfind("α1fc0bξbh0: ", 0), 0u) << run[0];
  EXPECT_NE(run[0].find("(h0 is not stated)"), std::string::npos) << run[0];
}

TEST(Properties, FormulasSubstituteWhatIsStated) {
  Findings found("substituted", false);
  int checked = 0;
  // (QOV_PROPERTIES_FINDINGS: every symbol substituted unstated or with
  // another value, mended or not, once a type and symbol, in
  // substituted.txt)
  PrintedFaults faults(found, "substituted.txt", kSubstitutedToMend);
  each_printed_run(found, 32, members(kNameMembers), members(kNameMembers),
                   [&](const std::string& what, int code, const std::string& script, const Session& s, const Outcome&) {
    const int before = checked;
    std::vector<qov::e2e::LineFault> f = qov::e2e::book_substitution_faults(book_of(s, code), checked);
    for (qov::e2e::LineFault& g :
         qov::e2e::result_file_substitution_faults(s.file(qov::shell::find_type(code)->result), checked))
      f.push_back(g);
    if (checked > before) found.tried(what);
    return faults.report(what, code, script, f);
  });
  EXPECT_GT(checked, 0) << "no formula substituted a symbol";
}

// ---- The result box shows every line whole ------------------------------------

// What the result box shows against the file it reads back: each line of
// the box at most 110 columns, and the file's records one after another,
// each whole (a record wider than the box goes on in the lines below it,
// the blanks where it breaks aside), as many as 50 lines hold. "" when it
// does, else what differs.
std::string box_fault(const std::string& file, const std::string& box) {
  auto without_blanks = [](const std::string& t) {
    std::string out;
    for (char c : t)
      if (c != ' ') out += c;
    return out;
  };
  std::vector<std::string> records = qov::e2e::lines_of(file);
  while (!records.empty() && qov::rtrim(records.back()).empty()) records.pop_back();
  std::vector<std::string> shown = qov::e2e::lines_of(box);
  while (!shown.empty() && qov::rtrim(shown.back()).empty()) shown.pop_back();
  for (const std::string& l : shown)
    if (qov::gb_width(l) > 110) return "a line of " + std::to_string(qov::gb_width(l)) + " columns: " + l;
  std::size_t at = 0;
  for (std::size_t i = 0; i < records.size(); ++i) {
    const std::string want = without_blanks(records[i]);
    if (at >= shown.size()) {
      // (the rest left out whole: the box had no room for the next record)
      if (shown.size() + static_cast<std::size_t>((qov::gb_width(qov::rtrim(records[i])) + 109) / 110) > 50) return "";
      return "record " + std::to_string(i + 1) + " not shown: " + records[i];
    }
    std::string got;
    const std::size_t from = at;
    do got += without_blanks(shown[at++]);
    while (got.size() < want.size() && at < shown.size());
    if (got != want)
      return "record " + std::to_string(i + 1) + " shown as \"" + shown[from] + (at > from + 1 ? "\"..." : "\"") +
             ", the file holds \"" + records[i] + "\"";
  }
  if (at < shown.size()) return "a line the file does not hold: " + shown[at];
  return "";
}

TEST(PropertiesSupport, ReadsTheResultBoxAgainstItsFile) {
  const std::string rec = " ei=e0+ea=       466.7+  21.7=       488.3mm";
  EXPECT_EQ(box_fault(" a=1\n" + rec + "\n", " a=1\n" + rec), "");
  // Cut before its value; broken and indented; a line wider than the box.
  EXPECT_NE(box_fault(" a=1\n" + rec + "\n", " a=1\n ei=e0+ea=       466.7+  21.7="), "");
  EXPECT_EQ(box_fault(" a=1\n" + rec + "\n", " a=1\n ei=e0+ea=       466.7+  21.7=\n           488.3mm"), "");
  EXPECT_NE(box_fault(std::string(120, 'x') + "\n", std::string(120, 'x')), "");
  EXPECT_NE(box_fault(" a=1\n b=2\n", " a=1"), "");
}

// Every type's result box, on the members the printed-line relations draw
// (fewer of them: what the box shows depends on which lines are printed).
constexpr int kBoxMembers = 3;

TEST(Properties, ResultBoxShowsEveryLineWhole) {
  Findings found("result-box", false);
  each_printed_run(found, 8, members(kBoxMembers), members(kBoxMembers),
                   [&](const std::string& what, int code, const std::string& script, const Session& s,
                       const Outcome& out) {
    const qov::shell::TypeRow* row = qov::shell::find_type(code);
    const std::string file = s.file(row->readback ? row->readback : row->result);
    if (file.empty()) return true;
    found.tried(what);
    const std::string wrong = box_fault(file, out.result_box());
    if (wrong.empty()) return true;
    found.fail(what, std::to_string(code) + ": " + wrong, {script});
    return false;
  });
}

// The detailing verdicts a status line appends to its summary, each as the
// result file gives it: the new concrete layer thinner than GB50367-2013
// 5.5.1 allows, a face's added bars below their least area (GB50010-2010
// 8.5.1), all the bars above 5 % (9.3.1); in the file's order.
std::vector<std::string> status_verdicts(const std::string& file) {
  static const std::regex thin(R"(^ 新增混凝土层厚度[^=]*=([0-9.]+)mm<([0-9]+)mm\()");
  static const std::regex face(R"(^ (A"?s)=\s*[0-9.]+mm\^2<\s*([0-9.]+)mm\^2\((一侧纵筋|新增纵筋至少))");
  static const std::regex cap(R"(%>5%\(GB50010-2010第9\.3\.1条\), 不满足构造要求$)");
  std::vector<std::string> out;
  std::smatch m;
  for (const std::string& l : qov::e2e::lines_of(file)) {
    const std::string r = qov::rtrim(l);
    if (std::regex_search(r, m, thin)) out.push_back("新增层厚" + m[1].str() + "mm<" + m[2].str() + "mm不满足构造要求");
    else if (std::regex_search(r, m, face)) out.push_back(m[1].str() + "<" + m[2].str() + "mm^2不满足构造要求");
    else if (std::regex_search(r, m, cap)) out.push_back("ρ>5%不满足构造要求");
  }
  return out;
}

// What the status line misses of the verdicts ("" nothing): it says every
// one of them whole, or none (a calculation that stops says its reason
// instead), and no verdict in part.
std::string status_verdict_fault(const std::vector<std::string>& verdicts, const std::string& status) {
  std::size_t said = 0;
  for (const std::string& v : verdicts) said += status.find(v) != std::string::npos;
  if (said == verdicts.size()) return "";
  if (said > 0) {
    for (const std::string& v : verdicts)
      if (status.find(v) == std::string::npos) return "misses \"" + v + "\": " + status;
  }
  for (const char* part : {"新增层厚", "mm^2不满足", "ρ>5%"})
    if (status.find(part) != std::string::npos) return "a verdict in part: " + status;
  return "";
}

TEST(PropertiesSupport, ReadsTheStatusVerdictsAgainstTheFile) {
  const std::string file =
      " As=  200.0mm^2<  307.9mm^2(一侧纵筋≥0.2%bh(含原有As0), 全部纵筋≥0.0060bh, 新增至少2φ14), 不满足构造要求\n"
      " 新增混凝土层厚度(b-b1)/2=0.5mm<60mm(GB50367-2013第5.5.1条,梁、柱现浇; 喷射混凝土不小于50mm), 不满足构造要求\n";
  const std::vector<std::string> v = status_verdicts(file);
  ASSERT_EQ(v, (std::vector<std::string>{"As<307.9mm^2不满足构造要求", "新增层厚0.5mm<60mm不满足构造要求"}));
  EXPECT_EQ(status_verdict_fault(v, "x=1.0mm, As<307.9mm^2不满足构造要求, 新增层厚0.5mm<60mm不满足构造要求"), "");
  EXPECT_EQ(status_verdict_fault(v, "Ac≤0, 无法计算"), "");
  // Cut after the first verdict, or inside the second; a bare point.
  EXPECT_NE(status_verdict_fault(v, "x=1.0mm, As<307.9mm^2不满足构造要求"), "");
  EXPECT_NE(status_verdict_fault(v, "x=1.0mm, As<307.9mm^2不满足构造要求, 新增层厚0."), "");
  EXPECT_NE(status_verdict_fault(v, "x=1.0mm, As<307.9mm^2不满足构造要求, 新增层厚.5mm<60mm不满足构造要求"), "");
}

// Every type, on the members the box is read on: the verdicts its result
// file gives are each said whole by the status line, however long it runs
// (a summary is not cut at the status line's 95 columns).
TEST(Properties, StatusLineSaysEachVerdictWhole) {
  Findings found("status-verdicts", false);
  each_printed_run(found, 9, members(kBoxMembers), members(kBoxMembers),
                   [&](const std::string& what, int code, const std::string& script, const Session& s,
                       const Outcome& out) {
    const qov::shell::TypeRow* row = qov::shell::find_type(code);
    const std::vector<std::string> verdicts = status_verdicts(s.file(row->result));
    if (verdicts.empty() || out.statuses().empty()) return true;
    found.tried(what);
    const std::string wrong = status_verdict_fault(verdicts, out.statuses().back());
    if (wrong.empty()) return true;
    found.fail(what, std::to_string(code) + ": " + wrong, {script});
    return false;
  });
}


// ---- No answer above a verdict that overturns it ---------------------------
//
//   NoAnswerAboveAVerdictThatOverturnsIt  every type, on members drawn from
//       its cases and the pair rows: where the status line or the result
//       file says that the strengthened member does not hold or that the
//       method cannot strengthen it (verdict_order.h), the status gives no
//       length or area (or detailing) before that verdict that the verdict
//       does not compare, and no line of the result file above it says the
//       strengthened member holds. The check comes before the answer, or
//       the earlier line says what it is (the strength of the section, a
//       need in one plane) and no more.

constexpr int kVerdictOrderMembers = 20;

TEST(PropertiesSupport, FindsAnAnswerAboveAVerdictThatOverturnsIt) {
  using qov::e2e::answer_before_verdict;
  // The summaries a jacketed column and 407 once gave, and 418's strength
  // line above its stability verdicts.
  EXPECT_NE(answer_before_verdict(
                "", "x=471.0mm, As=A\"s=2072.2mm^2, Nu⊥<N, 全部纵筋配筋率ρ=5.38% 大于 5%, 截面太小，请增大后再算"),
            "");
  EXPECT_NE(answer_before_verdict("", "Vcs=165.0kN,Ab,sp/ssp=     3.12mm,不满足剪压比要求"), "");
  EXPECT_NE(answer_before_verdict("", "Vcs=3853.8kN≥V,扁钢箍按构造要求设置,但不满足剪压比要求"), "");
  // A rope area above the refusal past 1.6 Mu0 (JGJ/T325-2014 4.2.1-3), and
  // the refusal alone with its comparison.
  EXPECT_NE(answer_before_verdict("", "x=163.4mm,Ar=218.32mm^2, M=260.0kN·m>1.6Mu0=251.0kN·m，不能按此加固！"), "");
  EXPECT_EQ(answer_before_verdict("", "M=260.0kN·m>1.6Mu0=251.0kN·m，不能按此加固！"), "");
  EXPECT_NE(answer_before_verdict(" 加固柱的承载力Mmax=   379.90kN·m≥Mm=      150.00kN·m,加固后满足要求！\n"
                                  "  3.28＞1, 不满足弯矩作用平面外的稳定性要求！\n"
                                  " Mmax=   379.90kN·m,不满足面内、面外稳定要求！\n",
                                  "Mmax=379.90kN·m,不满足面内、面外稳定要求！"),
            "");
  // The verdict alone or with its reason (a comparison), a need that is no
  // cannot-verdict, a verdict on the existing member before the design holds.
  EXPECT_EQ(answer_before_verdict("", "Nu⊥<N, 全部纵筋配筋率ρ=5.38% 大于 5%, 截面太小，请增大后再算"), "");
  EXPECT_EQ(answer_before_verdict("", "所需As=A\"s为168950.5mm^2>99999.9mm^2, 一侧钢筋过多, 截面太小, 请增大截面"), "");
  EXPECT_EQ(answer_before_verdict(
                "", "x=54.6<2a'=82mm, N×e\">Mu\", 原受拉钢筋不足, 受压侧增大截面不能加固此柱, 应加固受拉侧！"),
            "");
  EXPECT_EQ(answer_before_verdict("", "Vcs=216.2kN,V≥[V]=500.50kN,不满足剪压比要求"), "");
  EXPECT_EQ(answer_before_verdict("", "x=453.6mm, 算得A\"s=1246.5mm^2, Nu⊥<N, 新增纵筋总面积需≥1650.5mm^2"), "");
  EXPECT_EQ(answer_before_verdict(" 原柱承载力Nu0=  1200.00kN＜N=  2000.00kN,需要加固！\n"
                                  " 加固柱的承载力φNu=     4392.17kN≥N=     2000.00kN,加固后满足要求！\n",
                                  "加固柱φNu=4392.17kN≥N=2000.00kN,满足要求"),
            "");
  EXPECT_EQ(answer_before_verdict(" N×e=  517.89＞  388.39kN·m, 所选角钢不满足承载力要求！\n",
                                  "Ne=517.89>=388.39,所选角钢不满足！"),
            "");
}

TEST(Properties, NoAnswerAboveAVerdictThatOverturnsIt) {
  Findings found("answer-before-verdict", false);
  each_printed_run(found, 10, members(kVerdictOrderMembers), members(kVerdictOrderMembers),
                   [&](const std::string& what, int code, const std::string& script, const Session& s,
                       const Outcome& out) {
    if (out.statuses().empty()) return true;
    const std::string file = s.file(qov::shell::find_type(code)->result), status = out.statuses().back();
    if (qov::e2e::cannot_verdict_at(status) == std::string::npos &&
        qov::e2e::cannot_verdict_at(file) == std::string::npos)
      return true;
    found.tried(what);
    const std::string wrong = qov::e2e::answer_before_verdict(file, status);
    if (wrong.empty()) return true;
    found.fail(what, std::to_string(code) + ": " + wrong, {script});
    return false;
  });
}

// ---- 8. A member that cannot be built is refused, one just inside calculates ---
//
//   ImpossibleMembersAreRefusedAndMembersJustInsideCalculate  for every
//       type, members drawn from its own case with each impossible geometry
//       its row's description of its fields allows (basis/member_fields.h:
//       the bars of a rule as large as the concrete that holds them, a
//       compression flange as wide as the web, a cover as deep as the
//       height, a' that meets a, the covers of bars As0 = A's0 at one cover
//       meeting at mid-height; a cover derived across an added layer,
//       d - (h1 - h), at each of these; a concrete cover across the side it
//       lies in, on one face or on both, and at the centroid of its bars
//       (the side or the centroid drawn down to the cover where the cover's
//       field does not reach them); a strengthening layer of nought, every
//       size at its existing one) are refused with the box the description
//       names, nothing calculated (the result file holds the refusal alone,
//       the book is the error page); the same members a step of the field
//       inside each bound calculate: no box refuses them, the book ends, and
//       nothing prints NaN, asterisks, a depth below nought or a stop
//       ("无法计算"). Besides, every field the dialog labels as bars (As…,
//       A's…), as a compression flange (b'f) or as a concrete cover (…保护层…,
//       cs, Cs) is in the description, or listed below with what holds it
//       instead.

// Fields labelled as bars or a flange that the description leaves out, and
// why: (type, field).
const std::set<std::pair<int, int>> kFieldsHeldElsewhere = {
    {806, 1019},   // the longitudinal mesh A'se lies in the mortar layer, outside the column
    {1001, 1007},  // an anchor's steel area, no bars in a section
    {1002, 1007},
    {1003, 1007},
    {416, 1089},   // the hollow-core slab's width b'f, whose web is the webs between holes
    {520, 1089},
    {115, 1042},   // the covers C0 and C, which its dialog holds below half of each side
    {115, 1086},
    {804, 1119},   // the cover c that places the circle through the long faces, whose
                   // mortar area its dialog holds above nought
};

// Stops a member just inside a bound still meets, by type and a text of
// the stop: each an entry to mend, not a tolerance.
const std::set<std::pair<int, std::string>> kStopsToMend = {
};

// The decimals a real field takes ("(F9.1)": 1), 0 for an integer field.
int field_decimals(const qov::ControlSpec& c) {
  if (c.kind != qov::ControlKind::RealEdit) return 0;
  const std::size_t dot = c.format.find('.');
  return dot == std::string_view::npos ? 1 : std::atoi(std::string(c.format.substr(dot + 1)).c_str());
}

std::string in_decimals(double v, int decimals) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
  return buf;
}

// `lines` with field `id` typed as `text` (added when the member has no line
// for it).
std::string typed_over(const std::string& lines, int id, const std::string& text) {
  const std::string head = "set " + std::to_string(id) + " ";
  std::string out;
  bool done = false;
  std::istringstream in(lines);
  for (std::string l; std::getline(in, l);) {
    if (l.rfind(head, 0) == 0) {
      out += head + text + "\n";
      done = true;
    } else {
      out += l + "\n";
    }
  }
  return done ? out : out + head + text + "\n";
}

// What a run that ought to calculate printed wrong ("" nothing).
std::string calculated_fault(int code, const Session& s, const Outcome& r) {
  static const std::regex negative_depth(R"((^|[^A-Za-z_])(x|h0|h_0)\s*=\s*-\s*[0-9])");
  const std::string kRejected = "输入数据有误，或超出软件能力！";
  for (const auto& b : r.boxes)
    if (b.title == "错误！" || b.title == "严重错误!") return "refused: " + b.message;
  if (r.statuses().empty() || r.statuses().back() == kRejected) return "refused";
  const std::string result = s.file(qov::shell::find_type(code)->result);
  const std::string book = book_of(s, code);
  if (book.find(R"(\end{document})") == std::string::npos) return "the book does not end";
  for (const std::string* text : {&result, &book}) {
    for (const char* bad : {"NaN", "nan", "inf", "**"})
      if (text->find(bad) != std::string::npos) return std::string("prints ") + bad;
    if (const std::size_t stop = text->find("无法计算"); stop != std::string::npos) {
      const std::size_t from = text->rfind('\n', stop);
      const std::string line = text->substr(from == std::string::npos ? 0 : from + 1, stop - from + 12);
      bool mend = false;
      for (const auto& [c, what] : kStopsToMend) mend |= c == code && line.find(what) != std::string::npos && !every_type();
      // A value its record cannot print stops the calculation by design
      // (basis/output_limits.h), naming it.
      mend |= line.find("超出输出范围") != std::string::npos;
      if (!mend) return "stops: " + line;
    }
    std::smatch m;
    if (std::regex_search(*text, m, negative_depth)) return "a depth below nought: " + m.str();
  }
  return "";
}

// What a run that ought to be refused with `box` did otherwise ("" refused
// so).
std::string refusal_fault(int code, const Session& s, const Outcome& r, const std::string& box) {
  const std::string kRejected = "输入数据有误，或超出软件能力！";
  bool named = false;
  for (const auto& b : r.boxes) named |= b.message == box && b.title == "错误！";
  if (!named) return "no box \"" + box + "\"";
  if (r.statuses().empty() || r.statuses().back() != kRejected) return "not refused";
  if (qov::e2e::lines_of(s.file(qov::shell::find_type(code)->result)) != std::vector<std::string>{kRejected})
    return "the result file holds more than the refusal";
  if (book_of(s, code).find('$') != std::string::npos) return "the book holds a formula";
  return "";
}

constexpr int kImpossibleMembers = 6;

// Lines typed over the case of a type whose case carries no load (nor, in
// 106 and 107, a jacket wider than the beam), for this property only: 104 a
// shear of 200 kN; 106 the same with b2 300; 107 Asv2/s2 0.5 with b2 300.
const std::map<int, const char*> kImpossibleGiven = {
    {104, "set 1015 200.000\n"},
    {106, "set 1015 200.000\nset 1090 300\n"},
    {107, "set 1015 0.500\nset 1090 300\n"},
};

TEST(Properties, ImpossibleMembersAreRefusedAndMembersJustInsideCalculate) {
  Findings found("impossible-members", false);
  static const std::regex bars_label(
      R"(^(纵筋|原|既有|新增|纵向|新受压|原受拉|补配|跨中|支座|单锚)?(A[’'"]?s[0o1]?|As0=A['’"]s0|As=A's|Aso=A'so|A['’"]s[0o1]?)(/mm\^2|\(/mm\^2\)|\(输入\))?$)");
  static const std::regex cover_label(R"(^[Cc]s(/mm)?$)");
  int refused = 0, calculated = 0;
  for (int code : qov::e2e::wired_codes()) {
    const qov::shell::TypeRow& row = *qov::shell::find_type(code);
    const std::string what = std::to_string(code);
    const qov::basis::MemberFields& fields = row.fields;
    // Every field labelled as bars or a flange is described.
    Session look;
    look.open(code);
    const Outcome opened = look.run();
    const qov::tk::Dialog& dialog = opened.dialogs.at(row.dialog);
    std::set<int> described;
    for (const auto& r : fields.bars) described.insert(r.bars.begin(), r.bars.end());
    for (const auto& f : fields.flanges) described.insert(f.flange);
    for (const auto& cv : fields.covers) described.insert(cv.cover);
    for (const auto& ct : fields.centroids) described.insert(ct.cover);
    for (const qov::ControlSpec& c : dialog.spec->controls) {
      const auto it = dialog.fields.find(c.id);
      if (it == dialog.fields.end() || !qov::e2e::typeable(&it->second) || !qov::e2e::numeric(c.kind)) continue;
      const std::string label = qov::tk::field_label(dialog, c.id);
      const bool bars = std::regex_match(label, bars_label);
      const bool flange = label.find("b'f") != std::string::npos || label.find("b’f") != std::string::npos;
      const bool cover = label.find("保护层") != std::string::npos || std::regex_match(label, cover_label);
      if ((bars || flange || cover) && !described.count(c.id) && !kFieldsHeldElsewhere.count({code, c.id}))
        ADD_FAILURE() << "type " << code << ": field " << c.id << " \"" << label
                      << "\" is no part of the row's description of its fields";
    }
    if (fields.empty()) continue;
    found.attempt(what);
    auto spec_of = [&](int id) { return dialog.spec->find(id); };
    const char* given = qov::e2e::given_member(code);
    if (!given && kImpossibleGiven.count(code)) given = kImpossibleGiven.at(code);
    const unsigned seed = seed_of("type " + what, 8);
    const Drawn drawn_members = drawn_type_members(code, given ? given : "", members(kImpossibleMembers), seed, qov::e2e::ties_of(code));
    for (std::size_t at = 0; at < drawn_members.lines.size(); ++at) {
      const std::string& lines = drawn_members.lines[at];
      g_whole_member = at >= drawn_members.ordinary;
      if (found.failed(what)) break;
      // The values a member types (and the lists the description reads, by
      // their chosen item).
      // (a real field's text as the dialog reads it: rounded to the
      // decimals the field shows, as "计算" calculates with it)
      auto as_read = [&](const SetLine& l) {
        const auto it = dialog.fields.find(l.field);
        if (it == dialog.fields.end()) return std::stod(l.value);
        qov::tk::Field f = it->second;
        f.text = l.value;
        return qov::tk::read_real(qov::tk::rounded_text(f));
      };
      auto values_of = [&](const std::string& typed) {
        std::map<int, double> out;
        for (const SetLine& l : numeric_sets(typed)) out[l.field] = as_read(l);
        static const std::regex chosen(R"(^choose (\d+) (\d+)$)");
        std::istringstream in(typed);
        for (std::string l; std::getline(in, l);)
          if (std::smatch m; std::regex_match(l, m, chosen) &&
                             std::count(fields.choices.begin(), fields.choices.end(), std::stoi(m[1])))
            out[std::stoi(m[1])] = std::stod(m[2]);
        return out;
      };
      // (a member drawn over the whole range is the ground of the
      // relation only where it calculates as drawn: its impossible and just
      // inside neighbours are made from it; one the dialog refuses or the
      // calculation stops is the random-input test's to judge)
      if (g_whole_member) {
        Session s;
        const Outcome r = s.run_script(script_of(code, lines, row.calc_button));
        if (!calculated_fault(code, s, r).empty()) continue;
      }
      const std::map<int, double> value = values_of(lines);
      // (each as the dialog reads it, a float)
      const qov::basis::FieldValues v = [&](int id) {
        return value.count(id) ? static_cast<double>(static_cast<float>(value.at(id))) : 0.0;
      };
      // Runs the member `m`: refused with `box`, or ("" box) calculated.
      auto expect = [&](const std::string& m, const std::string& box, const std::string& draw) {
        Session s;
        const std::string script = script_of(code, m, row.calc_button);
        const Outcome r = s.run_script(script);
        for (const auto& b : r.boxes)
          if (b.message.find("超出允许范围") != std::string::npos) return;  // a value the field does not take
        if (box.empty()) {
          // Just inside: refused by a check of the dialog's own (not one of
          // the description's, which it is inside of), the member tries
          // nothing.
          for (const auto& b : r.boxes)
            if ((b.title == "错误！" || b.title == "严重错误!") && calculated_fault(code, s, r).rfind("refused", 0) == 0 &&
                std::none_of(fields.bars.begin(), fields.bars.end(), [&](const auto& x) { return b.message == x.message; }) &&
                std::none_of(fields.flanges.begin(), fields.flanges.end(),
                             [&](const auto& x) { return b.message == x.message; }) &&
                std::none_of(fields.depths.begin(), fields.depths.end(),
                             [&](const auto& x) { return b.message == x.message || (x.flange && b.message == x.web_message); }) &&
                std::none_of(fields.covers.begin(), fields.covers.end(), [&](const auto& x) { return b.message == x.message; }) &&
                std::none_of(fields.centroids.begin(), fields.centroids.end(),
                             [&](const auto& x) { return b.message == x.message; }) &&
                std::none_of(fields.layers.begin(), fields.layers.end(), [&](const auto& x) { return b.message == x.message; }))
              return;
          // Inside this bound and outside another of the description's.
          const std::map<int, double> typed_values = values_of(m);
          if (!qov::basis::impossible_member(fields, [&](int id) {
                 return typed_values.count(id) ? static_cast<double>(static_cast<float>(typed_values.at(id))) : 0.0;
               }).empty())
            return;
          if (const std::string f = calculated_fault(code, s, r); !f.empty())
            found.fail(what, draw + " just inside: " + f, {script});
          else
            ++calculated, found.tried(what);
        } else if (const std::string f = refusal_fault(code, s, r, box); !f.empty()) {
          found.fail(what, draw + ": " + f, {script});
        } else {
          ++refused, found.tried(what);
        }
      };
      for (const qov::basis::BarsInConcrete& rule : fields.bars) {
        const double concrete = rule.concrete(v);
        if (std::isnan(concrete)) continue;
        // The field raised: the first that holds bars already (so that its
        // cover stands), else the first.
        int id = rule.bars.front();
        for (int f : rule.bars)
          if (v(f) > 0) {
            id = f;
            break;
          }
        const int count = static_cast<int>(std::count(rule.bars.begin(), rule.bars.end(), id));
        const double others = qov::basis::bar_sum(rule, v) - count * v(id);
        const qov::ControlSpec* c = spec_of(id);
        if (!c) continue;
        const int d = field_decimals(*c);
        const double step = std::pow(10.0, -d);
        // The bars at their concrete: the least value the field takes whose
        // sum, as the dialog reads it, reaches the concrete; just inside, the
        // step below.
        // (the sum as the description adds it)
        auto sum_at = [&](double x) {
          return qov::basis::bar_sum(rule, [&](int f) { return f == id ? static_cast<double>(static_cast<float>(x)) : v(f); });
        };
        double at = std::ceil((concrete - others) / count / step - 1e-9) * step;
        while (sum_at(at) < concrete) at += step;
        while (sum_at(at - step) >= concrete) at -= step;
        if (at <= step) continue;
        expect(typed_over(lines, id, in_decimals(at, d)), rule.message, "bars at their concrete");
        expect(typed_over(lines, id, in_decimals(at - step, d)), "", "bars");
      }
      for (const qov::basis::FlangeOverWeb& f : fields.flanges) {
        const double web = v(f.web);
        if (web < 50) continue;
        std::string m = typed_over(lines, f.flange, in_decimals(web, 0));
        expect(m, f.message, "a flange as wide as the web");
        if (v(f.flange) > web) continue;  // the member's own flange is inside already
        if (f.depth && v(f.depth) <= 0) m = typed_over(m, f.depth, "50");
        expect(typed_over(m, f.flange, in_decimals(web + 1, 0)), "", "a flange");
      }
      for (const qov::basis::CoverLeavesDepth& dp : fields.depths) {
        const double h = v(dp.height);
        if (h < 50 || (dp.enlarged && v(dp.enlarged) < h)) continue;
        // The field's value that puts the bars at a cover c in h (a cover
        // derived across an added layer: c plus the layer).
        const double offset = qov::basis::cover_offset(dp, v);
        auto at = [&](double c) { return in_decimals(c + offset, 0); };
        expect(typed_over(lines, dp.cover, at(h)), dp.message, "a cover as deep as h");
        expect(typed_over(lines, dp.cover, at(h - 1)), "", "a cover");
        // A flange over the web as deep as h0 = h - a (no web), a millimetre
        // less (a web of 1 mm).
        if (const double h0 = h - (v(dp.cover) - offset); dp.flange && h0 >= 1) {
          expect(typed_over(lines, dp.flange, in_decimals(h0, 0)), dp.web_message, "a flange as deep as h0");
          expect(typed_over(lines, dp.flange, in_decimals(h0 - 1, 0)), "", "a flange");
        }
        if (!dp.compression_bars || !(v(dp.compression_bars) > 0)) continue;
        if (dp.compression_cover == dp.cover) {
          // Both faces at the one cover: 2c = h at the bound (the least c
          // with 2c >= h), a millimetre less inside.
          const double c = std::ceil(h / 2);
          expect(typed_over(lines, dp.cover, at(c)), dp.message, "covers that meet at mid-height");
          expect(typed_over(lines, dp.cover, at(c - 1)), "", "covers");
        } else if (v(dp.cover) - offset < h - 1) {
          expect(typed_over(lines, dp.compression_cover, in_decimals(h - (v(dp.cover) - offset), 0)), dp.message,
                 "a' that meets a");
        }
      }
      // A concrete cover across its side: the least c with faces x c >= the
      // side, a millimetre less inside; where the cover's field does not
      // reach the side, the side drawn down to the member's cover.
      auto reaches = [&](int id, double x) {
        const qov::ControlSpec* c = spec_of(id);
        return c && (c->hi < c->lo || x <= c->hi);
      };
      auto typed_at = [&](const std::string& m, int id, double x) {
        const qov::ControlSpec* c = spec_of(id);
        return typed_over(m, id, in_decimals(x, c ? field_decimals(*c) : 0));
      };
      for (const qov::basis::CoverInSide& cv : fields.covers) {
        const double side = v(cv.side), cover = v(cv.cover);
        if (side < 50) continue;
        const double at = std::ceil(side / cv.faces);
        if (reaches(cv.cover, at)) {
          expect(typed_at(lines, cv.cover, at), cv.message, "a cover across its side");
          expect(typed_at(lines, cv.cover, at - 1), "", "a cover");
        } else if (cover >= 1 && cv.faces * cover >= 50) {
          expect(typed_at(lines, cv.side, cv.faces * cover), cv.message, "a side down to its cover");
          expect(typed_at(lines, cv.side, cv.faces * cover + 1), "", "a side");
        }
      }
      // A cover at the centroid of its bars, a millimetre less inside; where
      // the cover's field does not reach it, the centroid drawn down to the
      // cover.
      for (const qov::basis::CoverUnderCentroid& ct : fields.centroids) {
        const double a = v(ct.centroid), cover = v(ct.cover);
        if (a < 1) continue;
        if (reaches(ct.cover, a)) {
          expect(typed_at(lines, ct.cover, a), ct.message, "a cover at its bars' centroid");
          if (a >= 2) expect(typed_at(lines, ct.cover, a - 1), "", "a cover");
        } else if (cover >= 1) {
          expect(typed_at(lines, ct.centroid, cover), ct.message, "the bars' centroid at their cover");
          expect(typed_at(lines, ct.centroid, cover + 1), "", "a centroid");
        }
      }
      // Every size of a layer at its existing one (a thickness at 0): no
      // layer; the first a step above it, a layer.
      for (const qov::basis::AddedLayer& l : fields.layers) {
        if (qov::basis::layer_growth(l, v).shrinks) continue;
        std::string m = lines;
        for (const auto& [enlarged, existing] : l.sizes) m = typed_at(m, enlarged, existing ? v(existing) : 0.0);
        expect(m, l.message, "a layer of nought");
        const auto& [enlarged, existing] = l.sizes.front();
        const qov::ControlSpec* c = spec_of(enlarged);
        const double step = std::pow(10.0, -(c ? field_decimals(*c) : 0));
        expect(typed_at(m, enlarged, (existing ? v(existing) : 0.0) + step), "", "a layer");
      }
    }
  }
  std::fprintf(stderr, "impossible-members: %d members refused, %d just inside calculated\n", refused, calculated);
  EXPECT_GT(refused, 0);
  EXPECT_GT(calculated, 0);
}

// ---- The check across the bending plane takes the stated concrete ------------

// 805 (its case has no load): a 400 x 600 C30 column, As0 = A's0 = 1256,
// N 800, Mm 550, Mn 400, N0k 500, a 30 mm layer.
constexpr const char* kCase805 = "set 1119 400\nset 1090 600\nset 1057 40\nset 1086 30\nset 1089 25\nset 1042 4000\n"
                                 "choose 1035 14\nchoose 1036 4\nchoose 1037 2\nset 1007 1256.0\nset 1015 800\n"
                                 "set 1017 550\nset 1021 400\nset 1019 500\n";

// The eccentric columns with an A- and B-class option that check the column
// across its bending plane, and their seismic check box.
struct AcrossType {
  TypeCase from;
  int seismic_box;
};
const std::vector<AcrossType> kAcrossTypes = {
    {{110, ""}, 1060}, {{111, ""}, 1060}, {{112, ""}, 1060},
    {{116, "", kOneFaceLayer}, 1060}, {{117, kCase117, kOneFaceLayer}, 1060},
    {{403, ""}, 1060}, {{404, ""}, 1060}, {{409, ""}, 1060},
    {{510, ""}, 1103}, {{511, ""}, 1103}, {{805, kCase805}, 1103},
};

// Types on which the relation fails today: each entry is a type to mend,
// not a tolerance.
const std::set<int> kAcrossTypesToMend = {};

constexpr int kAcrossMembers = 6;

// The result file a run wrote ("" none).
std::string result_of(const Session& s) {
  for (const auto& e : std::filesystem::directory_iterator(s.folder())) {
    const std::string name = qov::e2e::lower(e.path().filename().string());
    if (name.size() > 4 && name.compare(name.size() - 4, 4, ".out") == 0) return s.file(e.path().filename().string());
  }
  return "";
}

// Whether fca (N/mm2), the strength a check across substitutes in A- and
// B-class appraisal, is the older code's axial strength of the grade whose
// flexural strength the book states as f_{cm} ("" where it is, else what
// differs): the grade C9..C60 at which GETFCMA gives that f_{cm}, GETFCA
// there.
std::string older_axial_fault(double fca, const std::multimap<std::string, double>& stated) {
  const auto [from, to] = stated.equal_range("f_{cm}");
  if (from == to) return "the book states no f_{cm} beside the check across at f_{ca}";
  qov::MemoryReport quiet;
  for (int grade = 9; grade <= 60; ++grade) {
    const double fcm = qov::basis::GETFCMA(quiet, static_cast<float>(grade));
    if (std::abs(fcm - from->second) > 1e-4) continue;
    const double axial = qov::basis::GETFCA(quiet, static_cast<float>(grade));
    if (std::abs(axial - fca) < 1e-4) return "";
    return "the check across takes f_{ca}=" + std::to_string(fca) + ", the older code's axial fc of C" +
           std::to_string(grade) + " (f_{cm}=" + std::to_string(fcm) + ") is " + std::to_string(axial);
  }
  return "no grade of the older code has the f_{cm}=" + std::to_string(from->second) + " the book states";
}

TEST(Properties, AcrossTakesTheConcreteItsBookStates) {
  Findings found("across-concrete");
  int checked = 0;
  for (const AcrossType& t : kAcrossTypes)
    for (int labc : {1, 2, 3}) {
      if (!every_type() && kAcrossTypesToMend.count(t.from.code)) break;
      // (the class after the case's own lines, seismic: class C too, whose
      // concrete is today's)
      const TypeCase& from = t.from;
      const std::string given = std::string(from.lines) + "check " + std::to_string(t.seismic_box) +
                                " 1\nchoose 1040 " + std::to_string(labc) + "\n";
      const std::string row = std::to_string(from.code) + (labc == 1 ? " A" : labc == 2 ? " B" : " C");
      found.attempt(row);
      const unsigned seed = seed_of("across " + row, 23);
      const Drawn drawn_members = drawn_type_members(from.code, given, members(kAcrossMembers), seed, from.ties);
      for (std::size_t at = 0; at < drawn_members.lines.size(); ++at) {
        const std::string& lines = drawn_members.lines[at];
        g_whole_member = at >= drawn_members.ordinary;
        if (found.failed(row)) break;
        // (a member drawn over the whole range that turns the class or the
        // seismic box belongs to another row)
        const std::string box = "check " + std::to_string(t.seismic_box) + " ";
        if (lines.rfind("choose 1040 ") != lines.rfind("choose 1040 " + std::to_string(labc) + "\n") ||
            lines.rfind(box) != lines.rfind(box + "1\n"))
          continue;
        Session s;
        const std::string script = script_of(from.code, lines);
        const Outcome r = s.run_script(script);
        if (r.status != 0) continue;
        const std::string book = book_of(s, from.code);
        const std::vector<qov::e2e::AcrossSubstitution> across = qov::e2e::across_substitutions(book);
        if (across.empty()) continue;
        found.tried(row);
        ++checked;
        const std::multimap<std::string, double> stated = qov::e2e::stated_strengths(book);
        std::string fault;
        for (const qov::e2e::AcrossSubstitution& a : across) {
          if (fault.empty()) fault = qov::e2e::across_fault(a, stated);
          // (A and B: the older code's axial fca, never the fcm of the
          // bending plane)
          if (fault.empty() && labc < 3 && a.name != "f_{ca}")
            fault = "class " + row.substr(row.size() - 1) + ": the check across names " + a.name + "=" + a.value;
          if (fault.empty() && labc < 3) fault = older_axial_fault(std::stod(a.value), stated);
        }
        // The result file's line of the shared check names the existing
        // concrete Fca in A and B; in C neither Fca nor Fcm.
        for (const std::string& line : qov::e2e::lines_of(result_of(s))) {
          if (!fault.empty() || line.find("Nu⊥=0.9φ[") == std::string::npos) continue;
          if ((line.find("Fca×") != std::string::npos) != (labc < 3))
            fault = std::string("the result file's check across ") + (labc < 3 ? "does not name" : "names") +
                    " Fca: " + line;
          else if (line.find("Fcm×") != std::string::npos)
            fault = "the result file's check across names Fcm: " + line;
        }
        if (!fault.empty()) found.fail(row, fault, {script});
      }
    }
  EXPECT_GT(checked, 0);
}

}  // namespace
