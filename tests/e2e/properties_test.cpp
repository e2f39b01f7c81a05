// Properties every calculation keeps, checked end to end on random ordinary
// members. The members are drawn from the rows of the design/check pair
// table (design_check_pairs_test.cpp): each row's member, with every size,
// bar area and length that the design and the check share moved by up to a
// tenth (a quarter of the members by up to a fortieth: near the branch the
// row was placed at), and the design's loads scaled together by a factor.
//
//   DesignAndCheckGiveEachOtherBack  the check of what the design asked for,
//       rounded up to what the check accepts, carries at least the design's
//       load; the check of the largest size below what the design can have
//       solved for carries no more than it. A check that refuses the
//       design's answer fails.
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
//   BranchBoundaryMovesOnlyByTheClauseStep  sweeping the load of a design
//       (and the size of a check), wherever the result's record changes
//       branch (its text without the numbers changes), the two sides of the
//       boundary, found to a millionth, differ by no more than the print
//       rounding and the step the clause itself makes there
//       (docs/branch-steps.md).
//   PrintedDepthSolvesItsEquation  where a record (of the design or the
//       check) solves a quadratic for the depth and prints its coefficients,
//       the x it prints is a root of that equation within the rounding of
//       what it prints. (Whether x lies in the branch the record names is
//       not read yet.)
//
// The seeds are fixed in the code: every run draws the same members.
// QOV_PROPERTIES_LONG=1 draws ten times as many (scripts/properties --long);
// QOV_PROPERTIES_ALL=1 runs the types still to mend as well;
// QOV_PROPERTIES_FINDINGS=DIR writes each failing member's script there. A
// failure prints the member as a qov-script script (both runs) to paste
// into a file and replay with build/qov-script.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <random>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "e2e/design_check_support.h"
#include "e2e/e2e_support.h"
#include "resources/resource.h"
#include "shell/types.h"

using qov::e2e::Built;
using qov::e2e::Outcome;
using qov::e2e::PairRow;
using qov::e2e::Session;

namespace {

using qov::e2e::last_value;
using qov::e2e::script_of;

bool long_mode() { return std::getenv("QOV_PROPERTIES_LONG") != nullptr; }
bool every_type() { return std::getenv("QOV_PROPERTIES_ALL") != nullptr; }
int members(int ci) { return long_mode() ? 10 * ci : ci; }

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
    {"111/112 static", {}, 0.8, 1.25, {}, {1023}},
    {"111/112 static, zeta_c below 1", {}, 0.8, 1.25, {}, {1023}},
};

PairDraw draw_of(const PairRow& r) {
  for (const PairDraw& d : kDraws)
    if (std::string(d.row) == r.what) return d;
  return {r.what};
}

struct SetLine {
  int field;
  std::string value;
};

// The "set F V" lines of a script whose value is a number.
std::vector<SetLine> numeric_sets(const std::string& script) {
  static const std::regex re(R"(^set (\d+) (-?[0-9]+(?:\.[0-9]*)?)$)");
  std::vector<SetLine> out;
  std::istringstream in(script);
  for (std::string line; std::getline(in, line);) {
    std::smatch m;
    if (std::regex_match(line, m, re)) out.push_back({std::stoi(m[1]), m[2]});
  }
  return out;
}

bool has_line(const std::vector<SetLine>& lines, const SetLine& l) {
  for (const SetLine& x : lines)
    if (x.field == l.field && x.value == l.value) return true;
  return false;
}

// `v` written as `like` is: whole where it is whole, else to its decimals.
std::string written_like(double v, const std::string& like) {
  const std::size_t dot = like.find('.');
  const int decimals = dot == std::string::npos ? 0 : static_cast<int>(like.size() - dot - 1);
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*f", std::max(decimals, dot == std::string::npos ? 0 : 1), v);
  return buf;
}

// A value typed exactly enough for a load scaled by a factor.
std::string load_text(double v) { return qov::e2e::text_of(v, 6); }

// `script` with the line "set F old" made "set F new".
std::string reset(const std::string& script, int field, const std::string& old, const std::string& now) {
  const std::string from = "set " + std::to_string(field) + " " + old;
  std::string out;
  std::istringstream in(script);
  for (std::string line; std::getline(in, line);)
    out += (line == from ? "set " + std::to_string(field) + " " + now : line) + "\n";
  return out;
}

struct Member {
  std::string design, check;  // the row's scripts for this member
  double k = 1;               // the factor on the design's loads
  std::vector<int> loads;     // the design's load fields
};

bool kept(const PairDraw& d, int field) { return std::count(d.keep.begin(), d.keep.end(), field) > 0; }

// The row's member moved (shared sizes by up to `spread`) and its loads
// scaled by k.
Member member_of(const PairRow& r, const PairDraw& d, std::mt19937& rng, double spread, double k) {
  std::uniform_real_distribution<double> unit(-1, 1);
  Member m{r.design_script, r.check_script, k, {}};
  const std::vector<SetLine> design = numeric_sets(r.design_script), check = numeric_sets(r.check_script);
  std::set<int> moved;
  for (const SetLine& l : design) {
    const double v = std::stod(l.value);
    if (v == 0 || kept(d, l.field)) continue;
    if (has_line(check, l)) {
      if (!moved.insert(l.field).second) continue;
      const std::string now = written_like(v * (1 + spread * unit(rng)), l.value);
      m.design = reset(m.design, l.field, l.value, now);
      m.check = reset(m.check, l.field, l.value, now);
    } else {
      m.loads.push_back(l.field);
      m.design = reset(m.design, l.field, l.value, load_text(v * k));
    }
  }
  return m;
}

// A random member of a row: a quarter near the row's own member.
Member draw_member(const PairRow& r, const PairDraw& d, std::mt19937& rng, int n) {
  std::uniform_real_distribution<double> unit(0, 1);
  const bool near = n % 4 == 3;
  // Near members keep within the row's factors too (a row whose loads stay
  // keeps them there).
  const double k = near ? std::clamp(1 + (unit(rng) - 0.5) * 0.05, d.klo, d.khi) : d.klo + (d.khi - d.klo) * unit(rng);
  return member_of(r, d, rng, near ? 0.025 : 0.1, k);
}

// The design's loads of a member scaled by a further factor.
std::string scaled_loads(const PairRow& r, const Member& m, double f) {
  std::string out = m.design;
  for (const SetLine& l : numeric_sets(m.design))
    if (std::count(m.loads.begin(), m.loads.end(), l.field))
      out = reset(out, l.field, l.value, load_text(std::stod(l.value) * f));
  (void)r;
  return out;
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

// What one relation tried and found: a failing member is reported once per
// row (the first), as a script to replay.
class Findings {
 public:
  explicit Findings(const char* relation) : relation_(relation) {}
  ~Findings() {
    std::string line = std::string(relation_) + ": ";
    int total = 0;
    for (const auto& [row, n] : tried_) total += n;
    std::fprintf(stderr, "%s%zu rows, %d members tried, %zu rows failing\n", line.c_str(), tried_.size(), total,
                 failed_.size());
    if (std::getenv("QOV_PROPERTIES_COUNTS"))
      for (const auto& [row, n] : tried_) std::fprintf(stderr, "  %s: %d\n", row.c_str(), n);
  }
  void tried(const std::string& row) { ++tried_[row]; }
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
  std::map<std::string, int> tried_;
  std::set<std::string> failed_;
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
void each_member(Findings& found, const Pairs& mend, const std::vector<PairRow>& rows, unsigned relation, int count,
                 const std::function<void(const PairRow&, const PairDraw&, const Member&, Session&,
                                          const std::string&, const Outcome&, double)>& body) {
  for (const PairRow& r : rows) {
    if (to_mend(mend, r)) continue;
    const PairDraw d = draw_of(r);
    std::mt19937 rng(seed_of(r.what, relation));
    for (int n = 0; n < count && !found.failed(r.what); ++n) {
      const Member m = draw_member(r, d, rng, n);
      Session s;
      const std::string design = script_of(r.design, m.design);
      const Outcome out = s.run_script(design);
      body(r, d, m, s, design, out, last_value(out.trace, r.read));
    }
  }
}

// ---- 1. Design and check give each other back ----------------------------------

// Pairs on which the relation fails today. Each entry is a pair to mend,
// not a tolerance.
const Pairs kPairsToMend = {
    // 110 designs up to 1.5 % short of its check 112 (small and large
    // eccentricity, zeta_c below 1) and more than the load asks where the
    // far bars yield.
    {110, 112},
    // 112 finds what 111 asked (zeta_c below 1) carrying 0.07 % less than N.
    {111, 112},
    // 205 carries 0.03 % less than the Nu 204 sized hn for. Not the
    // program's: the dialog takes N and M to 0.1, so the e0 = M/N that 204
    // designs for drifts from the e0 205 is given (349.93 against 350.0); at
    // one e0 both give 946.16 kN. To mend in the draw (give 205 the e0 that
    // 204 prints).
    {204, 205},
    // 207 finds 206's hn carrying 206 kN m where 206 sized it for 247 (its
    // x = xi_b h0 branch); with no compression bars 206 asks more than 207
    // needs.
    {206, 207},
    // 404 finds the angles 403 asked carrying 0.2 % (static) to 1.2 %
    // (seismic) less than N e.
    {403, 404},
    // 407 (seismic, class A) proposes a strip spacing of 176 193 mm, which
    // 408 refuses.
    {407, 408},
    // 303 finds the tendon area 301 asked carrying up to 5 % less than M
    // (301 at 0.6 fptk after losses, 303's sigma_con with its own losses).
    {301, 303},
};

constexpr int kPairMembers = 40;

TEST(Properties, DesignAndCheckGiveEachOtherBack) {
  Findings found("design-check");
  each_member(found, kPairsToMend, qov::e2e::design_check_rows(), 1, members(kPairMembers),
              [&](const PairRow& r, const PairDraw& d, const Member& m, Session& s, const std::string& design,
                  const Outcome& dr, double q) {
    // A member the design refuses, or answers by detailing, is not tried.
    if (dr.status != 0 || std::isnan(q)) return;
    double load = r.load * m.k;
    if (r.design_load) load = last_value(dr.trace, r.design_load);
    const Built up = qov::e2e::rounded_up(r, q);
    if (std::isnan(load) || !up.found) return;  // beyond the sizes the check offers
    found.tried(r.what);
    const std::string check = script_of(r.check, qov::e2e::with_size(m.check, up), r.check_press);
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
const Pairs kSeismicToMend = {
    // 101 seismic at M asks 0.1 % more than static at 0.75 M (303.0 against
    // 302.7 mm2). Not the program's: the dialog takes M to 0.1 kN m, and the
    // draw types 0.75 M to six digits (seismic 360 and static 270 both ask
    // 306.0). To mend in the draw (loads typed to the field's decimals).
    {101, 102},
};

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

TEST(Properties, SeismicEqualsStaticAtGammaRE) {
  Findings found("seismic-static");
  std::vector<PairRow> rows;
  for (const SeismicRow& sr : kSeismic) {
    const PairRow* r = qov::e2e::design_check_row(sr.row);
    ASSERT_NE(r, nullptr) << sr.row;
    rows.push_back(*r);
  }
  each_member(found, kSeismicToMend, rows, 2, members(kSeismicMembers),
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
      std::string static_design = scaled_loads(r, m, g);
      for (const SetLine& l : numeric_sets(m.design))
        if (std::count(sr.check_loads.begin(), sr.check_loads.end(), l.field))
          static_design = reset(static_design, l.field, l.value, load_text(std::stod(l.value) * g));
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
      if (sr.design_equal ? std::abs(qe - q0) > tol : qe < q0 - tol) {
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
          static_lines = reset(static_lines, l.field, l.value, load_text(std::stod(l.value) * g));
      const std::string check_0 = script_of(r.check, static_lines + sr.off + "\n", r.check_press);
      const Outcome ce = s.run_script(check_e), c0 = s.run_script(check_0);
      const double cape = last_value(ce.trace, r.capacity), cap0 = last_value(c0.trace, r.capacity);
      if (std::isnan(cape) || std::isnan(cap0)) return;  // a refusal: the pair relation's to find
      const double ctol = (1 + g) * r.eps + arithmetic(cap0);
      bool bad = false;
      if (sr.check == SeismicRow::Scaled) bad = std::abs(g * cape - cap0) > ctol;
      if (sr.check == SeismicRow::Same) bad = std::abs(cape - cap0) > 2 * r.eps + arithmetic(cap0);
      if (sr.check == SeismicRow::NoMore) bad = g * cape > cap0 + ctol;
      if (bad)
        found.fail(r.what,
                   "seismic check " + number(cape) + ", static check " + number(cap0) + " (gamma_RE " + number(g) +
                       ")",
                   {check_e, check_0});
              });
}

// ---- 3. More material never carries less ----------------------------------------

// Pairs on which the relation fails today: each entry is a pair to mend,
// not a tolerance.
const Pairs kMonotonyToMend = {
    // 111 asks no compression bars ("按构造") for 2 % less tension steel
    // where it asked 4039.2 mm2.
    {111, 112},
    // 204 asks 0.03 % less hn for a tenth more N and M: N and M typed to
    // 0.1 move e0 (349.95 to 350.03). To mend in the draw, as above.
    {204, 205},
    // 301 asks less tendon for a tenth more moment (287 then 260.5 mm2).
    {301, 303},
};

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

TEST(Properties, MoreMaterialNeverCarriesLess) {
  Findings found("more-material");
  each_member(found, kMonotonyToMend, qov::e2e::design_check_rows(), 3, members(kMonotonyMembers),
              [&](const PairRow& r, const PairDraw& d, const Member& m, Session& s, const std::string& design,
                  const Outcome& dr, double q) {
    if (dr.status != 0 || std::isnan(q)) return;
    found.tried(r.what);
    // More load: the design asks no less.
    const std::string more_load = script_of(r.design, scaled_loads(r, m, 1.1));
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
          const std::string less = script_of(r.design, reset(m.design, field, l.value,
                                                             written_like(std::stod(l.value) * 0.98, l.value)));
          const double q_less = last_value(s.run_script(less).trace, r.read);
          if (std::isnan(q_less) || q_less < q - r.unit * 1.01 - arithmetic(q))
            found.fail(r.what,
                       "2 % less area on the other side asks less: " + number(q) + " then " +
                           (std::isnan(q_less) ? std::string("none") : number(q_less)),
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
                                                               written_like(std::stod(l.value) * 1.1, l.value)),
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
}

// ---- 4. A branch boundary moves the answer only by the clause's own step -------

// The steps the clauses themselves make where a type switches formula
// (docs/branch-steps.md): the design type, a part of its record on one
// side of the boundary, and the largest step of its answer there.
struct ClauseStep {
  int code;
  const char* record;  // a text of the record on either side
  double step;
};
const std::vector<ClauseStep> kClauseSteps = {};

// Pairs on which the relation fails today: each entry is a pair to mend,
// not a tolerance.
const Pairs kBoundaryToMend = {
    // 101 steps about 1 mm2 (0.1 %) where its record changes branch at
    // x/h01 = xi_b0 and at x = 2a': M's own 0.1 kN m step (10.25 mm2 per
    // kN m), not the clause's. To mend in the draw (sweep in the field's
    // steps).
    {101, 102},
    // 110 jumps from 480.4 to 678.4 mm2 where the far bars reach yield.
    {110, 112},
    // 111 steps 1.7 mm2 (0.06 %) at a change of branch.
    {111, 112},
    // 204 steps 0.05 mm of hn at a change of branch: M's 0.1 kN m step at
    // N 971 (339.8 to 339.9). To mend in the draw.
    {204, 205},
    // 1101 steps 0.02 mm2 at 13 mm2 of ropes (x = 2a').
    {1101, 1102},
    // 301's tendon area steps down (570.8 to 526.3 mm2) where its record
    // changes branch.
    {301, 303},
};

constexpr int kBoundaryMembers = 4;
constexpr int kSweep = 24;

// A result's record without its numbers: what names its branch.
std::string record_of(const std::string& trace) {
  std::string out;
  for (char c : trace)
    if (!std::isdigit(static_cast<unsigned char>(c)) && c != '.' && c != '-' && c != '+' && c != ' ' && c != '*')
      out += c;
  return out;
}

TEST(Properties, BranchBoundaryMovesOnlyByTheClauseStep) {
  Findings found("branch-boundary");
  for (const PairRow& r : qov::e2e::design_check_rows()) {
    if (to_mend(kBoundaryToMend, r)) continue;
    const PairDraw d = draw_of(r);
    if (d.klo == d.khi) continue;  // a load the check takes as it stands
    std::mt19937 rng(seed_of(r.what, 4));
    for (int n = 0; n < members(kBoundaryMembers) && !found.failed(r.what); ++n) {
      const Member m = member_of(r, d, rng, n == 0 ? 0 : 0.1, 1);
      Session s;
      // The design over loads from half to one and a half times the row's.
      struct Point {
        double k;
        std::string script, record;
        double q;
      };
      auto at = [&](double k) {
        Point p{k, script_of(r.design, scaled_loads(r, m, k)), "", 0};
        const Outcome o = s.run_script(p.script);
        p.record = record_of(o.trace);
        p.q = o.status == 0 ? last_value(o.trace, r.read) : std::nan("");
        return p;
      };
      found.tried(r.what);
      Point prev = at(0.5);
      for (int i = 1; i <= kSweep && !found.failed(r.what); ++i) {
        Point next = at(0.5 + static_cast<double>(i) / kSweep);
        if (next.record != prev.record && !std::isnan(prev.q) && !std::isnan(next.q)) {
          Point lo = prev, hi = next;
          while (hi.k - lo.k > 1e-6 * hi.k) {
            Point mid = at((lo.k + hi.k) / 2);
            if (mid.record == lo.record) lo = mid;
            else hi = mid;
          }
          double allowed = r.unit * 1.01 + arithmetic(hi.q);
          for (const ClauseStep& c : kClauseSteps)
            if (c.code == r.design && (lo.record.find(c.record) != std::string::npos ||
                                       hi.record.find(c.record) != std::string::npos))
              allowed += c.step;
          if (!std::isnan(lo.q) && !std::isnan(hi.q) && std::abs(hi.q - lo.q) > allowed)
            found.fail(r.what,
                       "the answer steps from " + number(lo.q) + " to " + number(hi.q) +
                           " where the record changes branch (loads times " + number(lo.k) + " and " +
                           number(hi.k) + ")",
                       {lo.script, hi.script});
        }
        prev = next;
      }
    }
  }
}

// ---- 5. A printed depth solves its own equation --------------------------------

// Where a record solves a quadratic for the depth ("A=...", "B=...",
// "C=..." then "x=..."), the printed x is a root of the printed equation:
// |A x^2 + B x + C| within what the print rounding of x and of the
// coefficients explains (half their last digit, and the single precision
// the coefficients were computed in).

// The number a text ends its last "=" with, and half its last digit.
struct Printed {
  double value = std::nan("");
  double half = 0;
};
Printed printed_after_last_equals(const std::string& segment) {
  const std::size_t eq = segment.rfind('=');
  if (eq == std::string::npos) return {};
  static const std::regex number(R"(^\s*(-?)\s*([0-9]+)(\.([0-9]*))?(?:[Ee]([-+]?[0-9]+))?)");
  std::smatch m;
  const std::string rest = segment.substr(eq + 1);
  if (!std::regex_search(rest, m, number)) return {};
  const int decimals = m[4].matched ? static_cast<int>(m[4].length()) : 0;
  const int exponent = m[5].matched ? std::stoi(m[5]) : 0;
  const double v = std::stod(m[1].str() + m[2].str() + (m[3].matched ? m[3].str() : "")) * std::pow(10.0, exponent);
  return {v, 0.5 * std::pow(10.0, exponent - decimals)};
}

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
    std::string body = line.rfind("| ", 0) == 0 ? line.substr(2) : line;
    std::size_t from = 0;
    while (from <= body.size()) {
      std::size_t end = body.find(';', from);
      if (end == std::string::npos) end = body.size();
      std::string seg = body.substr(from, end - from);
      seg.erase(0, seg.find_first_not_of(' '));
      from = end + 1;
      if (seg.size() > 2 && (seg[0] == 'A' || seg[0] == 'B' || seg[0] == 'C') && seg[1] == '=') {
        coef[seg[0]] = printed_after_last_equals(seg);
        continue;
      }
      if (seg.rfind("x=", 0) != 0 || coef.size() < 3) continue;
      static const std::regex depth(R"(^x=\s*(-?[0-9]+\.?[0-9]*)\s*mm)");
      std::smatch m;
      if (!std::regex_search(seg, m, depth)) continue;
      const double x = std::stod(m[1]);
      const Printed a = coef['A'], b = coef['B'], c = coef['C'];
      coef.clear();
      if (std::isnan(a.value) || std::isnan(b.value) || std::isnan(c.value) || a.value == 0) continue;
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

// Pairs whose records print a depth that is no root of their own quadratic:
// each entry is a pair to mend, not a tolerance.
const Pairs kDepthToMend = {};

constexpr int kDepthMembers = 20;

TEST(Properties, PrintedDepthSolvesItsEquation) {
  Findings found("printed-depth");
  int checked = 0;
  each_member(found, kDepthToMend, qov::e2e::design_check_rows(), 5, members(kDepthMembers),
              [&](const PairRow& r, const PairDraw& d, const Member& m, Session& s, const std::string& design,
                  const Outcome& dr, double q) {
    std::vector<std::pair<std::string, std::string>> runs = {{design, dr.trace}};
    if (const Built up = qov::e2e::rounded_up(r, q); !std::isnan(q) && up.found) {
      const std::string check = script_of(r.check, qov::e2e::with_size(m.check, up), r.check_press);
      runs.push_back({check, s.run_script(check).trace});
    }
    for (const auto& [script, trace] : runs) {
      const int before = checked;
      const DepthCheck bad = unsolved_depth(trace, checked);
      if (checked > before) found.tried(r.what);
      if (!bad.line.empty()) {
        found.fail(r.what,
                   "the depth " + number(bad.x) + " is no root of " + number(bad.a) + " x^2 + " + number(bad.b) +
                       " x + " + number(bad.c) + " = 0 (" + bad.line + ")",
                   {script});
        break;
      }
    }
              });
  EXPECT_GT(checked, 0) << "no record printed a quadratic and its depth";
}

}  // namespace
