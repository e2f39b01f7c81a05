// The calculation books of random ordinary members, typeset as the engineer
// typesets them (scripts/typeset-book, through qov::test::typeset and its
// cache of books already typeset): no line runs off the page (TeX's
// "Overfull \hbox": a box wider than the text by more than 1 pt, the end of a
// formula cut off at the margin; a page's contents taller than it by more
// than 1 pt alike) and every character has a glyph (no "Missing character"
// in TeX's log). A box within 1 pt of the margin goes into it unseen.
//
// The members are drawn as the property tests draw those of a type
// (qov::e2e::type_members): the case the type starts from, with the member
// of its design/check pair row typed over it (or the lines given for the type (given_member) where
// the case carries no load), then that member with every size, area and
// load moved by up to a tenth. Then members at the fields' extremes, where
// the longest numbers are printed (extreme_members): the first member with
// every check box turned over (seismic design where the case is static),
// with its loads far apart (a force at its least under a moment at its
// most: an eccentricity of kilometres), and with its areas ten times as
// large. A member the calculation
// refuses (its book a page that says so) is passed over; every type must
// typeset at least one calculation's book.
//
// In CI: the types of kSample, three members each and up to four at the
// extremes (a member the calculation refuses costs no typesetting), the types whose books carry the longest unbreakable formulas
// first. QOV_TYPESET_ALL=1 (the long mode, scripts/typeset-books): every
// type, eight members each and those at the extremes (every pair of loads
// far apart), and each type's longest formula printed (to choose kSample
// again after books change). QOV_TYPESET_TO_MEND=1 runs the types still to mend as well;
// QOV_TYPESET_MEMBERS=n draws n members a type.
// A failure prints the member as a qov-script script and the book's lines.
#include <gtest/gtest.h>

#include <random>

#include <algorithm>
#include <cmath>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "e2e/design_check_support.h"
#include "e2e/e2e_support.h"
#include "e2e/printed_lines.h"
#include "e2e/type_members.h"
#include "e2e/whole_range.h"
#include "e2e/wired_fields.h"
#include "book/page_lines.h"
#include "resources/resource.h"
#include "shell/types.h"

using qov::e2e::Outcome;
using qov::e2e::Session;

namespace {

bool long_mode() { return std::getenv("QOV_TYPESET_ALL") != nullptr; }

// The types whose books run off the page today: each entry is a type to
// mend, not a tolerance (none now: 110-112's fractions by plane sections
// and their record line were the last).
const std::set<int> kToMend = {};

// The CI sample: the types whose books carry the longest formulas that TeX
// cannot break (a fraction's numerator, a bracket), longest first, as the
// long mode printed them (73 characters down to 49; the median type 27):
// the column jacket's 110-112 first (a fraction of some 200 characters on
// the branch that solves for x again), then the widest of the others.
// 1204 joins them for its eccentric tension, whose relative depth prints e
// twice in a root (e of eight digits at the least axial force).
const std::vector<int> kSample = {110, 111, 112, 409, 513, 904, 302, 512, 515, 106, 805, 510,
                                  403, 117, 522, 414, 405, 303, 1203, 108, 410, 306, 801, 401, 1204};

std::vector<int> types_typeset() { return long_mode() ? qov::e2e::wired_codes() : kSample; }

// QOV_TYPESET_MEMBERS=n draws n members a type (to look further).
int members() {
  if (const char* n = std::getenv("QOV_TYPESET_MEMBERS")) return std::max(1, std::atoi(n));
  return long_mode() ? 8 : 3;
}

// ---- Members at the fields' extremes ---------------------------------------------
//
// Drawn from a type's first member (its lines: the choices, then "set F V"
// of every numeric field), where the longest numbers of a book are printed:
//  - every check box turned over (seismic design where the case is static);
//  - the loads far apart (the dialogs write forces and moments, kN and
//    kN m, in two decimals, the areas in one, the sizes whole): one load at
//    its least (a unit of its last decimal), and at a thousandth of its
//    value, under another at a thousand times it, within the field's range:
//    a force at its least under a moment at its most is an eccentricity of
//    kilometres. The first load under the second (the axial force under the
//    moment where the dialog has both; every ordered pair of loads when
//    `all_pairs`);
//  - every area at ten times its value, within its range.
struct Drawn {
  int field;
  std::string value;
  const qov::ControlSpec* spec;
};

// v written in the decimals of the field's value, within its range, not below
// one unit of its last decimal.
std::string moved(const Drawn& d, double v) {
  const std::size_t dot = d.value.find('.');
  const int decimals = dot == std::string::npos ? 0 : static_cast<int>(d.value.size() - dot - 1);
  const double unit = std::pow(10.0, -decimals);
  if (d.spec->has_range) {
    if (v < d.spec->lo) v = d.spec->lo;
    if (d.spec->hi >= d.spec->lo && v > d.spec->hi) return qov::range_end_text(*d.spec, d.spec->hi);
  }
  v = std::max(v, unit);
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
  return buf;
}

std::vector<std::string> extreme_members(int code, const std::string& first, bool all_pairs) {
  std::vector<std::string> out;
  const qov::DialogSpec* dialog = qov::find_dialog(qov::shell::find_type(code)->dialog);
  if (!dialog || first.empty()) return out;
  std::string turned;
  bool any = false;
  std::istringstream in(first);
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("check ", 0) == 0 && line.size() > 2) {
      line.back() = line.back() == '0' ? '1' : '0';
      any = true;
    }
    turned += line + "\n";
  }
  if (any) out.push_back(turned);
  std::vector<Drawn> loads, areas;
  for (const qov::e2e::SetLine& l : qov::e2e::numeric_sets(first)) {
    const std::size_t dot = l.value.find('.');
    if (dot == std::string::npos || !(std::strtod(l.value.c_str(), nullptr) > 0)) continue;
    for (const qov::ControlSpec& c : dialog->controls) {
      if (c.id != l.field || c.kind != qov::ControlKind::RealEdit) continue;
      const std::size_t decimals = l.value.size() - dot - 1;
      if (decimals == 2) loads.push_back({l.field, l.value, &c});
      if (decimals == 1) areas.push_back({l.field, l.value, &c});
      break;
    }
  }
  for (std::size_t i = 0; i < loads.size(); ++i)
    for (std::size_t j = 0; j < loads.size(); ++j) {
      if (i == j || (!all_pairs && (i != 0 || j != 1))) continue;
      const double vi = std::strtod(loads[i].value.c_str(), nullptr), vj = std::strtod(loads[j].value.c_str(), nullptr);
      const std::string far = qov::e2e::reset(first, loads[j].field, loads[j].value, moved(loads[j], vj * 1000));
      // (its least, and a thousandth where a dialog takes no less than a
      // tenth)
      for (const double least : {0.0, vi / 1000})
        out.push_back(qov::e2e::reset(far, loads[i].field, loads[i].value, moved(loads[i], least)));
    }
  if (!areas.empty()) {
    std::string lines = first;
    for (const Drawn& d : areas)
      lines = qov::e2e::reset(lines, d.field, d.value, moved(d, 10 * std::strtod(d.value.c_str(), nullptr)));
    out.push_back(lines);
  }
  return out;
}

// ---- The longest formula TeX cannot break ---------------------------------------
//
// In a formula of the running text TeX breaks a line after a relation or a
// binary operator at the formula's own level ("=", "+", "\times"), never
// inside a group or a fraction. The width of the longest piece between such
// points, counted in characters (a command one, a fraction the wider of its
// parts), says which books come nearest the margin.

struct Width {
  std::size_t widest = 0;  // the widest piece that cannot break
  std::size_t total = 0;   // the whole, unbroken
};

// The width of math text s from i to the end of the group it is in (or of
// s); breaks: whether this level may break.
Width math_width(const std::string& s, std::size_t& i, bool breaks) {
  Width w;
  std::size_t piece = 0;
  auto close_piece = [&] {
    w.widest = std::max(w.widest, piece);
    piece = 0;
  };
  auto group = [&](std::size_t& at) {
    // A brace group, or a single token, as one unbreakable unit.
    while (at < s.size() && s[at] == ' ') ++at;
    if (at < s.size() && s[at] == '{') {
      ++at;
      Width g = math_width(s, at, false);
      return g.total;
    }
    if (at < s.size()) {
      if (s[at] == '\\') {
        ++at;
        while (at < s.size() && std::isalpha(static_cast<unsigned char>(s[at]))) ++at;
      } else {
        ++at;
      }
      return std::size_t{1};
    }
    return std::size_t{0};
  };
  while (i < s.size()) {
    const char c = s[i];
    if (c == '}') {
      ++i;
      break;
    }
    if (c == '{') {
      ++i;
      const Width g = math_width(s, i, false);
      piece += g.total;
      w.total += g.total;
      continue;
    }
    if (c == '\\') {
      std::size_t e = i + 1;
      while (e < s.size() && std::isalpha(static_cast<unsigned char>(s[e]))) ++e;
      if (e == i + 1 && e < s.size()) ++e;  // \, \  \{
      const std::string name = s.substr(i + 1, e - i - 1);
      i = e;
      if (name == "frac") {
        const std::size_t a = group(i), b = group(i);
        piece += std::max(a, b);
        w.total += std::max(a, b);
        continue;
      }
      if (name == "left" || name == "right") continue;
      piece += 1;
      w.total += 1;
      if (breaks && (name == "times" || name == "leq" || name == "geq" || name == "le" || name == "ge" ||
                     name == "approx" || name == "bullet" || name == "cdot" || name == "pm"))
        close_piece();
      continue;
    }
    ++i;
    if (c == '^' || c == '_' || c == ' ') continue;
    // (a character of several bytes counts once)
    if ((static_cast<unsigned char>(c) & 0xC0) == 0x80) continue;
    piece += 1;
    w.total += 1;
    if (breaks && (c == '=' || c == '+' || c == '-' || c == '<' || c == '>')) close_piece();
  }
  close_piece();
  return w;
}

// The longest piece of a formula in the book's running text that TeX
// cannot break, in characters.
std::size_t longest_formula(const std::string& book) {
  std::size_t widest = 0;
  for (const std::string& line : qov::e2e::lines_of(book)) {
    std::size_t at = 0;
    for (;;) {
      std::size_t open = line.find('$', at);
      while (open != std::string::npos && open > 0 && line[open - 1] == '\\') open = line.find('$', open + 1);
      if (open == std::string::npos) break;
      std::size_t close = line.find('$', open + 1);
      while (close != std::string::npos && line[close - 1] == '\\') close = line.find('$', close + 1);
      if (close == std::string::npos) break;
      const std::string math = line.substr(open + 1, close - open - 1);
      std::size_t i = 0;
      widest = std::max(widest, math_width(math, i, true).widest);
      at = close + 1;
    }
  }
  return widest;
}

TEST(BooksOnThePageSupport, MeasuresThePiecesTeXCannotBreak) {
  // "120.0mm,\\ y=" runs from one "=" to the next: 11 characters (the
  // spaces TeX drops in math not counted, "\\ " one).
  EXPECT_EQ(longest_formula("$x=  120.0mm,\\ y=1$\\\\[9pt]"), 11u);
  // A fraction is as wide as its wider part, and does not break inside.
  EXPECT_EQ(longest_formula("$A=\\frac{1234+5678}{9}=3$"), 10u);
  EXPECT_EQ(longest_formula("$A=\\frac{1}{(a+b)\\times c}$"), 7u);
  // Scripts count as characters; an escaped dollar opens no formula.
  EXPECT_EQ(longest_formula("$a^{2}_{0}+b$ and \\$5 $c=d$"), 4u);
  EXPECT_EQ(longest_formula("text only\\\\"), 0u);
}

// ---- The test -------------------------------------------------------------------

// "in paragraph at lines 75--134" -> 75, 134 (0, 0: none named).
std::pair<int, int> lines_named(const std::string& where) {
  const std::size_t at = where.find("lines ");
  if (at == std::string::npos) {
    const std::size_t line = where.find("at line ");
    if (line == std::string::npos) return {0, 0};
    const int n = std::atoi(where.c_str() + line + 8);
    return {n, n};
  }
  const int from = std::atoi(where.c_str() + at + 6);
  const std::size_t dash = where.find("--", at);
  return {from, dash == std::string::npos ? from : std::atoi(where.c_str() + dash + 2)};
}

std::string without_spaces(const std::string& s) {
  std::string out;
  for (char c : s)
    if (c != ' ') out += c;
  return out;
}

// The book line (1-based) an overfull box comes from, of the paragraph TeX
// names: the one holding the box's opening text (the log shows a line of
// text with its font switches, "\TU/FandolSong-Regular(1)/m/n/10.53937 各 层
// 钢 筋"), else the one with the widest formula TeX cannot break (a formula
// shows as "N[] = [] = []"). 0: none.
int source_line(const std::vector<std::string>& lines, const qov::test::Overfull& o) {
  const auto [from, to] = lines_named(o.where);
  static const std::regex font(R"(\\[A-Za-z0-9]+/\S*)");
  std::string text = std::regex_replace(o.content, font, "");
  text = without_spaces(qov::e2e::replaced(qov::e2e::replaced(text, "[]", ""), "|", ""));
  // (the first six characters, a Chinese one three bytes)
  std::size_t cut = 0;
  for (int n = 0; n < 6 && cut < text.size(); ++n) {
    ++cut;
    while (cut < text.size() && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) ++cut;
  }
  text.resize(cut);
  int widest = 0;
  std::size_t width = 0;
  for (int n = std::max(1, from); n <= std::min<int>(to, static_cast<int>(lines.size())); ++n) {
    const std::string& l = lines[static_cast<std::size_t>(n - 1)];
    if (text.size() >= 6 && without_spaces(l).find(text) != std::string::npos) return n;
    if (const std::size_t w = longest_formula(l); w > width) widest = n, width = w;
  }
  return widest;
}

TEST(BooksOnThePageSupport, FindsTheLineABoxComesFrom) {
  const std::vector<std::string> lines = {
      R"(\begin{document})",
      R"(各层钢筋应力按GB50010-2010第6.2.14条及式(6.2.8-1)：$x\geq2a^,_i$\\[9pt])",
      R"($N_u=\frac{\alpha_1f_cbx(h_0-x/2)}{e}=\frac{1.00\times 9.6\times 300\times  327.3\times( 560-  163.6)}{580.0}$\\[9pt])",
      R"($x=1$\\[9pt])",
  };
  qov::test::Overfull text{5.6, "Overfull \\hbox (5.60242pt too wide) in paragraph at lines 1--4",
                           R"(\TU/FandolSong-Regular(1)/m/n/10.53937 各 层 钢 筋 应 力 按 \TU/lmr/m/n/10.53937 GB500)"};
  EXPECT_EQ(source_line(lines, text), 2);
  qov::test::Overfull math{48.3, "Overfull \\hbox (48.27008pt too wide) in paragraph at lines 1--4",
                           R"(\OML/cmm/m/it/10.53937 N[] \OT1/cmr/m/n/10.53937 = [] = [] = [])"};
  EXPECT_EQ(source_line(lines, math), 3);
  EXPECT_EQ(lines_named("Overfull \\hbox (1.5pt too wide) detected at line 12"), std::make_pair(12, 12));
}


// Formulas whose numbers outrun the line, broken by the book's writer (the
// rule of book/page_lines.h) and read back as one chain:
//  - 108, a jacketed column whose bars need six-digit areas: its total
//    ratio "ρ=…=(727.3+428213.5)/(120000+2269200)=17.95%>3%" and the words
//    after it were 1.6 pt past the margin (TeX found no break it could fill);
//    (727.3 + 428213.5) / 2389200 = 17.95 %, on the line after the fraction.
//  - 413, a beam whose angles give a five-term numerator of seven-digit
//    areas: x0 and x1 were 11.7 and 36.3 pt past it; the numerator in two
//    rows (its terms in the order of the formula, the overhang after the
//    existing bars), x1 = (0 + 360 x 78206.1 - 13.0 x 5539 x 12 - 360 x
//    56180.5 - 205 x 349.3) / (13.0 x 115) = (28154196 - 864084 - 20224980
//    - 71607) / 1495 = 6993525 / 1495 = 4677.9 mm (on the line after it).
TEST(BooksOnThePage, FormulasWhoseNumbersOutrunTheLineAreBroken) {
  struct Case {
    int code;
    const char* lines;
    const char* broken;  // a line of the book as broken
  };
  const std::vector<Case> cases = {
      {108, "choose 1040 1\nchoose 1036 1\nset 1007 727.3\nset 1015 99999.99\nset 1089 3982\n",
       "\\indent$=17.95\\%>3\\%$,\\ 截面积扣除钢筋面积再算(GB50010-2010第6.2.15条)\\\\[9pt]"},
      {413,
       "check 1060 1\nchoose 1037 1\nchoose 1040 1\nchoose 1035 16\nchoose 1036 4\nchoose 1039 83\n"
       "set 1089 115\nset 1119 3399\nset 1007 78206.1\nset 1059 5654\nset 1042 999\nset 1021 349.3\n"
       "set 1090 12\nset 1017 7211.61\nset 1057 521\nset 1015 56180.5\n",
       "$x_1=\\frac{\\begin{array}{l} 0.00\\times205.\\times  20100.0+360.\\times  78206.1-1.00\\times13.0\\times(5654- "
       "115)\\times  12-360.\\times  56180.5\\\\-205.\\times    349.3\\end{array}}{1.00\\times13.0\\times 115}$\\\\[9pt]"},
  };
  for (const Case& c : cases) {
    const std::string script =
        qov::e2e::script_of(c.code, std::string("set 1029 M1\n") + c.lines, qov::shell::find_type(c.code)->calc_button);
    Session s;
    const Outcome out = s.run_script(script);
    ASSERT_EQ(out.status, 0) << out.trace;
    const std::string book = s.book("M1", c.code);
    EXPECT_NE(book.find(c.broken), std::string::npos) << c.code << "\n" << book;
    // (the broken lines read as their chain: no fault of the reader's in them)
    int checked = 0;
    for (const qov::e2e::LineFault& f : qov::e2e::book_faults(book, checked))
      EXPECT_EQ(f.line.find(c.broken), std::string::npos) << c.code << ": " << f.label << ": " << f.what;
    const qov::test::TexResult tex = s.typeset("M1", c.code, "books-on-the-page");
    EXPECT_TRUE(tex.ok) << tex.message;
    EXPECT_EQ(qov::test::overfull_beyond(tex), "") << c.code;
  }
}

// Lines the writer passed unmeasured before, typeset:
//  - 511, an eccentric column with a bonded sheet (255 deep, e' = 643.4 mm):
//    N_u's formula is written over two records, its symbols in one and its
//    numbers in the next, (360 x 2737.7 x (202 - 53) + 1000 x 79.5 x (255 -
//    53)) / 643.4 = 162903168 / 643.41 = 253187.9 N (the sheet's 79.47 mm2 and
//    e' unrounded); one line of 502 pt, 18.5 pt past the margin. Now read as
//    one text and broken before its last "=": the value on the line after.
//  - 109, a jacketed column with 0.3 mm2 of bars and 0.04 mm2 of new bars: the
//    least bars "A's = 0.0 mm2 < 10580.1 mm2" and the two clauses' words, 666 pt
//    of text TeX could break only between characters and after blanks, whose
//    glue stretched too little to fill a line (6.6 pt past the margin, broken
//    after "GB50010-"). Now broken after the blank that closes GB50367-2013
//    5.5's citation (356 pt), the second clause on the line after.
TEST(BooksOnThePage, FormulasOverRecordsAndTextTeXCannotFillAreBroken) {
  struct Case {
    int code;
    const char* lines;
    const char* ends;     // a line of the book as broken ends so
    const char* follows;  // and the line after it begins so
  };
  const std::vector<Case> cases = {
      {511,
       "choose 1040 2\ncheck 1103 1\nchoose 1051 5\nchoose 1035 20\nchoose 1036 4\ncheck 1060 0\nset 1007 2737.7\n"
       "set 1019 0.22\nset 1042 3005\nset 1015 679.89\nset 1089 255\nset 1057 53\nset 1017 79.47\nset 1086 122\n",
       "}$\\\\[9pt]", "\\indent$="},
      {109, "choose 1035 4\nchoose 1051 3\nset 1007 0.3\nset 1089 2939\nset 1015 0.04\n", "5.5节),\\\\[9pt]",
       "\\indent 全部纵筋"},
  };
  for (const Case& c : cases) {
    const std::string script =
        qov::e2e::script_of(c.code, std::string("set 1029 M1\n") + c.lines, qov::shell::find_type(c.code)->calc_button);
    Session s;
    const Outcome out = s.run_script(script);
    ASSERT_EQ(out.status, 0) << out.trace;
    const std::string book = s.book("M1", c.code);
    const std::vector<std::string> lines = qov::e2e::lines_of(book);
    bool found = false;
    for (std::size_t k = 0; k + 1 < lines.size() && !found; ++k) {
      const std::string& l = lines[k];
      found = l.size() >= std::strlen(c.ends) && l.compare(l.size() - std::strlen(c.ends), std::string::npos, c.ends) == 0 &&
              lines[k + 1].rfind(c.follows, 0) == 0 &&
              (c.code != 511 || l.rfind("$N_u=\\frac{f_{y0}A_{s0}", 0) == 0);
    }
    EXPECT_TRUE(found) << c.code << "\n" << book;
    const qov::test::TexResult tex = s.typeset("M1", c.code, "books-on-the-page");
    EXPECT_TRUE(tex.ok) << tex.message;
    EXPECT_EQ(qov::test::overfull_beyond(tex), "") << c.code;
  }
}

// The lines a type's members may be drawn over, in order of preference:
// the member of the first design/check pair row the type is in (a check's
// with the size the design asks for, rounded up to one the check accepts),
// the lines given for the type (given_member), and none (the type's own case, as the property
// tests draw the types outside the pair rows).
std::vector<std::string> member_lines(int code) {
  std::vector<std::string> out;
  for (const qov::e2e::PairRow& r : qov::e2e::design_check_rows()) {
    if (r.design == code) {
      out.push_back(r.design_script);
      break;
    }
    if (r.check != code) continue;
    Session s;
    const Outcome d = s.run_script(qov::e2e::script_of(r.design, r.design_script));
    const double q = qov::e2e::last_value(d.trace, r.read);
    if (std::isnan(q)) continue;
    if (const qov::e2e::Built up = qov::e2e::rounded_up(r, q); up.found) {
      out.push_back(qov::e2e::with_size(r.check_script, up));
      break;
    }
  }
  if (const char* given = qov::e2e::given_member(code)) out.push_back(given);
  out.push_back("");
  return out;
}

// A calculation's book, not the page that says the input was refused: it
// holds formulas.
bool calculated(const std::string& book) { return longest_formula(book) > 0; }

// `count` ordinary members of a type (type_members), over the first lines
// of member_lines over which the case itself calculates (the first member
// is that case).
std::vector<std::string> ordinary_members(int code, int count) {
  const qov::shell::TypeRow& row = *qov::shell::find_type(code);
  std::vector<std::string> drawn;
  for (const std::string& lines : member_lines(code)) {
    drawn = qov::e2e::type_members(code, lines, count, 104729u * static_cast<unsigned>(code) + 17u,
                                   qov::e2e::ties_of(code));
    if (drawn.empty()) continue;
    Session s;
    s.run_script(qov::e2e::script_of(code, "set 1029 P0\n" + drawn[0], row.calc_button));
    if (calculated(s.book("P0", code))) break;
  }
  return drawn;
}

class BooksOnThePage : public ::testing::TestWithParam<int> {};

INSTANTIATE_TEST_SUITE_P(Types, BooksOnThePage, ::testing::ValuesIn(types_typeset()),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return "code" + std::to_string(info.param);
                         });

TEST_P(BooksOnThePage, RandomMembersBooksFitThePageWithEveryGlyph) {
  const int code = GetParam();
  if (kToMend.count(code) && !std::getenv("QOV_TYPESET_TO_MEND")) GTEST_SKIP() << "still to mend";
  const qov::shell::TypeRow& row = *qov::shell::find_type(code);
  std::vector<std::string> drawn = ordinary_members(code, members());
  ASSERT_FALSE(drawn.empty()) << "the case of " << code << " does not open";
  for (std::string& x : extreme_members(code, drawn[0], long_mode()))
    drawn.push_back(std::move(x));
  int typeset = 0;
  std::size_t widest = 0;
  for (std::size_t n = 0; n < drawn.size(); ++n) {
    const std::string member = "P" + std::to_string(n);
    const std::string script = qov::e2e::script_of(code, "set 1029 " + member + "\n" + drawn[n], row.calc_button);
    Session s;
    const Outcome out = s.run_script(script);
    ASSERT_EQ(out.status, 0) << out.trace;
    const std::string book = s.book(member, code);
    if (book.empty()) continue;
    if (!calculated(book)) continue;  // refused (a page that says so)
    widest = std::max(widest, longest_formula(book));
    const qov::test::TexResult tex = s.typeset(member, code, "books-on-the-page");
    // Queued for a batch (scripts/shards): no verdict yet, and the test runs
    // again once it is typeset; the members after it are queued as well.
    if (!tex.ok && tex.message.rfind("deferred: ", 0) == 0) continue;
    std::string faults;
    if (!tex.ok && tex.missing.empty()) faults += tex.message + "\n";
    const std::vector<std::string> lines = qov::e2e::lines_of(book);
    for (const qov::test::Overfull& o : tex.overfull) {
      if (o.pt <= 1.0) continue;
      faults += o.where + "\n  box: " + o.content.substr(0, 200) + "\n";
      if (const int n = source_line(lines, o); n > 0)
        faults += "  l." + std::to_string(n) + ": " + lines[static_cast<std::size_t>(n - 1)] + "\n";
    }
    for (const std::string& m : tex.missing) faults += m + "\n";
    ++typeset;
    if (!faults.empty()) {
      ADD_FAILURE() << "the book of " << code << " runs off the page or lacks a glyph:\n"
                    << faults << "replay it with build/qov-script:\n"
                    << script << "(then scripts/typeset-book on " << Session::book_name(member, code) << ")";
      return;  // the first member of a type says enough
    }
  }
  EXPECT_GT(typeset, 0) << "no member of " << code << " calculated";
  RecordProperty("longest_formula", static_cast<int>(widest));
  // (the long mode's list of each type's longest formula, to choose kSample
  // by)
  if (long_mode()) std::fprintf(stderr, "longest formula: %d %zu\n", code, widest);
}


// ---- The widest lines of members over the whole range ---------------------------
//
// Members of every type drawn over the whole range each field of its dialog
// accepts (whole_range.h: the widest numbers a dialog lets through, many
// digits, forces of a kilometre's eccentricity), on seeds of their own. Of
// each member whose book is a calculation's, the lines of its page that the
// writer's estimate (book/page_lines.h, typeset_width) puts nearest the
// margin: every line within 15 % of it, eight at most, and at least the
// widest. A line of the page is the book's records from one "\\" to the
// next, with the blank lines before it that start a paragraph; a tabbing or
// a table is one, as wide as its widest line; the lines of a drawing are
// left out. Each is typeset as a paragraph of its own in the type its book
// sets it in, a type's lines together after its own preamble on one
// document (a line of a book starts after another's "\\", at the margin, or
// a paragraph, as here): none may run
// off the page. A failure prints the member's script and the line.
// In CI: every type, kWidestMembers members; the long mode
// (QOV_TYPESET_ALL=1, scripts/typeset-books) 200, QOV_WIDEST_MEMBERS=n n.

constexpr int kWidestMembers = 24;

int widest_members() {
  if (const char* n = std::getenv("QOV_WIDEST_MEMBERS")) return std::max(1, std::atoi(n));
  return long_mode() ? 200 : kWidestMembers;
}

struct PageLine {
  std::vector<std::string> lines;  // the book's lines, blank ones before it included
  double width = 0;                // pt, as the writer estimates it
  std::string type;                // the book's last line before it that sets the type ("\zihao{5} \songti")
};

// Whether a book line sets the type's size or face (the title's and the
// running text's).
bool sets_type(const std::string& l) {
  for (const char* what : {"\\zihao", "\\large", "\\Large", "\\LARGE", "\\huge", "\\Huge", "\\small",
                           "\\normalsize", "\\songti", "\\heiti", "\\kaishu", "\\fangsong"})
    if (l.find(what) != std::string::npos) return true;
  return false;
}

// Whether a book line ends the line of the page ("\\" or "\\[9pt]" at its
// end).
bool ends_page_line(const std::string& l) {
  std::size_t e = l.find_last_not_of(" \t\r");
  if (e == std::string::npos) return false;
  if (l[e] == ']') {
    const std::size_t open = l.rfind('[', e);
    if (open == std::string::npos || open < 2) return false;
    e = open - 1;
  }
  return e >= 1 && l[e] == '\\' && l[e - 1] == '\\';
}

// The environments a book line begins less those it ends (the document's
// and a formula's arrays not counted).
int environments_of(const std::string& l) {
  auto count = [&](const char* what) {
    int n = 0;
    for (std::size_t p = l.find(what); p != std::string::npos; p = l.find(what, p + 1)) ++n;
    return n;
  };
  return count("\\begin{") - count("\\begin{document}") - count("\\begin{array}") -
         (count("\\end{") - count("\\end{document}") - count("\\end{array}"));
}

// A book's preamble (its lines up to "\begin{document}") and the lines of
// its page in running text, and its tabbings and tables each as one block
// (as wide as its widest line); the lines of a drawing and of the other
// environments left out.
std::vector<PageLine> page_lines(const std::vector<std::string>& book, std::vector<std::string>& preamble) {
  std::vector<PageLine> out;
  std::size_t k = 0;
  while (k < book.size() && book[k].find("\\begin{document}") == std::string::npos) ++k;
  if (k == book.size()) return out;
  preamble.assign(book.begin(), book.begin() + static_cast<std::ptrdiff_t>(k + 1));
  int depth = 0;
  bool kept = true, block = false;
  std::string type;
  PageLine line;
  for (++k; k < book.size() && book[k].find("\\end{document}") == std::string::npos; ++k) {
    const std::string& l = book[k];
    const int change = environments_of(l);
    if (block) {
      // (a tabbing's or a table's lines, typeset as the block they make)
      line.lines.push_back(l);
      depth += change;
      line.width = std::max(line.width, qov::book::typeset_width(l));
      if (depth > 0) continue;
      out.push_back(line);
      line = PageLine();
      depth = 0;
      kept = true;
      block = false;
      continue;
    }
    const std::size_t first = l.find_first_not_of(" \t");
    if (depth == 0 && change > 0 && first != std::string::npos &&
        (l.compare(first, 15, "\\begin{tabbing}") == 0 || l.compare(first, 15, "\\begin{tabular}") == 0)) {
      line = PageLine();
      line.lines.push_back(l);
      line.type = type;
      depth = change;
      block = true;
      continue;
    }
    if (sets_type(l)) {
      // (the type's switch, for the lines after it; a line of the page
      // that holds one is left out)
      static const std::regex commands(R"(\\[A-Za-z]+(\{[0-9]*\})?|\s)");
      const bool switches = std::regex_replace(l, commands, "").empty();
      if (switches) type = l;
      if (switches && depth == 0) {
        line = PageLine();
        kept = true;
        continue;
      }
      kept = false;
    }
    if (depth != 0 || change != 0 || l.find("\\begin{") != std::string::npos || l.find("\\end{") != std::string::npos)
      kept = false;
    depth = std::max(0, depth + change);
    if (!kept && depth == 0 && l.find("\\end{") != std::string::npos && !ends_page_line(l)) {
      // (the environment closed: the next line of the page starts after it)
      line = PageLine();
      kept = true;
      continue;
    }
    if (l.find_first_not_of(" \t\r") == std::string::npos && line.lines.empty()) {
      line.lines.push_back(l);
      continue;
    }
    line.lines.push_back(l);
    if (!ends_page_line(l)) continue;
    if (kept && depth == 0) {
      std::string text;
      bool paragraph = false;
      for (const std::string& b : line.lines) {
        if (b.find_first_not_of(" \t\r") == std::string::npos) paragraph = true;
        else text += (text.empty() ? "" : "\n") + b;
      }
      line.width = qov::book::typeset_width(text) + (paragraph ? 2 * qov::book::kTypeSize : 0);
      line.type = type;
      out.push_back(line);
    }
    line = PageLine();
    kept = true;
  }
  return out;
}

// The lines of a page the test typesets: every one within 15 % of the
// margin, eight at most, the widest first, and at least the widest.
std::vector<PageLine> widest_of(std::vector<PageLine> lines) {
  std::stable_sort(lines.begin(), lines.end(), [](const PageLine& a, const PageLine& b) { return a.width > b.width; });
  std::size_t n = 0;
  while (n < lines.size() && n < 8 && lines[n].width >= 0.85 * qov::book::kTextWidth) ++n;
  lines.resize(std::min(lines.size(), std::max<std::size_t>(n, 1)));
  return lines;
}

TEST(BooksOnThePageSupport, ReadsTheLinesOfAPage) {
  const std::vector<std::string> book = {
      "\\documentclass{article}",
      "\\begin{document}",
      "\\zihao{5} \\songti",
      "$N_u=\\frac{a}{e}",
      "=\\frac{1}{2}=3N$\\\\[9pt]",
      "",
      "短的一行\\\\",
      "\\begin{tabbing}",
      "\\>a\\\\",
      "\\end{tabbing}",
      "$x=1$\\\\[9pt]",
      "\\end{document}"};
  std::vector<std::string> preamble;
  const std::vector<PageLine> lines = page_lines(book, preamble);
  EXPECT_EQ(preamble.size(), 2u);
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0].lines, (std::vector<std::string>{book[3], book[4]}));  // a formula over two records
  EXPECT_EQ(lines[0].type, book[2]);
  EXPECT_EQ(lines[1].lines, (std::vector<std::string>{"", book[6]}));       // a paragraph's
  EXPECT_EQ(lines[2].lines, (std::vector<std::string>{book[7], book[8], book[9]}));  // the tabbing whole
  EXPECT_EQ(lines[3].lines, std::vector<std::string>{book[10]});
  EXPECT_GT(lines[1].width, 4 * qov::book::kTypeSize);
  EXPECT_EQ(widest_of(lines).size(), 1u);
}

class WidestLinesOnThePage : public ::testing::TestWithParam<int> {};

INSTANTIATE_TEST_SUITE_P(Types, WidestLinesOnThePage, ::testing::ValuesIn(qov::e2e::wired_codes()),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return "code" + std::to_string(info.param);
                         });

TEST_P(WidestLinesOnThePage, MembersOverTheWholeRangeStayOnThePage) {
  const int code = GetParam();
  const qov::shell::TypeRow& row = *qov::shell::find_type(code);
  // (over the type's first ordinary member, whose fields the draw leaves
  // are a calculation's)
  const std::vector<std::string> ordinary = ordinary_members(code, 1);
  ASSERT_FALSE(ordinary.empty()) << "the case of " << code << " does not open";
  const std::string& base = ordinary[0];
  const std::pair<std::string, std::string> input;
  Session look;
  const Outcome opened = look.open(code).script(base).run();
  ASSERT_EQ(opened.status, 0) << opened.trace;
  std::mt19937 rng(15485863u * static_cast<unsigned>(code) + 31u);
  std::vector<std::string> preamble, doc, replays;
  // each line's doc lines [from, to) (0-based, of the doc after the
  // preamble) and its member
  struct At {
    std::size_t from, to, member;
  };
  std::vector<At> at;
  std::set<std::string> seen;
  int calculations = 0;
  for (int n = 0; n < widest_members(); ++n) {
    Session s;
    qov::e2e::draw_whole_range(s, row, opened, input, rng, n % 2 == 0, "W" + std::to_string(n), base);
    const std::string replay = s.queued();
    const Outcome out = s.run();
    ASSERT_EQ(out.status, 0) << out.trace;
    const std::string book = s.book("W" + std::to_string(n), code);
    if (book.empty() || !calculated(book)) continue;
    ++calculations;
    std::vector<std::string> own;
    const std::vector<PageLine> lines = page_lines(qov::e2e::lines_of(book), own);
    if (preamble.empty()) preamble = own;
    for (const PageLine& l : widest_of(lines)) {
      std::string key = l.type + "\n";
      for (const std::string& b : l.lines) key += b + "\n";
      if (!seen.insert(key).second) continue;
      // Each line a paragraph of its own: after a blank line, the type its
      // book sets it in (in vertical mode, no space on the line), and the
      // line as it starts in its book (after a "\\" at the margin, or a
      // paragraph's indent).
      const std::size_t from = doc.size();
      doc.push_back("");
      doc.push_back(l.type);
      if (l.lines.front().find_first_not_of(" \t\r") != std::string::npos && l.lines.front().find("\\begin{") != 0)
        doc.push_back("\\noindent");
      doc.insert(doc.end(), l.lines.begin(), l.lines.end());
      at.push_back({from, doc.size(), replays.size()});
    }
    replays.push_back(replay);
  }
  if (calculations == 0) GTEST_SKIP() << "no member of " << code << " drawn over the whole range calculated";
  std::string text;
  for (const std::string& l : preamble) text += l + "\n";
  for (const std::string& l : doc) text += l + "\n";
  text += "\\end{document}\n";
  Session s;
  s.put_file(Session::book_name("W", code), text);
  const qov::test::TexResult tex = s.typeset("W", code, "widest-lines");
  if (!tex.ok && tex.message.rfind("deferred: ", 0) == 0) return;  // queued for a batch: run again
  EXPECT_TRUE(tex.ok || !tex.missing.empty()) << tex.message;
  // (the paragraph TeX names is one line of a book)
  std::set<std::size_t> told;
  std::string faults;
  for (const qov::test::Overfull& o : tex.overfull) {
    if (o.pt <= 1.0 || o.where.find("\\hbox") == std::string::npos) continue;
    const std::size_t named = static_cast<std::size_t>(std::max(0, lines_named(o.where).first));
    std::size_t k = at.size();
    while (k > 0 && !(at[k - 1].from + preamble.size() < named)) --k;
    if (k == 0 || named > at[k - 1].to + preamble.size()) {
      faults += o.where + "\n  box: " + o.content.substr(0, 200) + "\n";
      continue;
    }
    if (!told.insert(k - 1).second) continue;
    const At& a = at[k - 1];
    faults += o.where + "\n  box: " + o.content.substr(0, 200) + "\n  the line:\n";
    for (std::size_t d = a.from; d < a.to; ++d) faults += "    " + doc[d] + "\n";
    faults += "  of the member (build/qov-script):\n" + replays[a.member];
  }
  for (const std::string& m : tex.missing) faults += m + "\n";
  EXPECT_EQ(faults, "") << "the widest lines of " << code << " run off the page or lack a glyph";
  RecordProperty("members_calculated", calculations);
  RecordProperty("lines_typeset", static_cast<int>(at.size()));
}

}  // namespace
