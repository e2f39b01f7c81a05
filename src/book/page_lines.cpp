#include "book/page_lines.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace qov::book {

namespace {

// ---- Metrics (em of the type size) ---------------------------------------------

// Widths of the printable ASCII characters, ' ' to '~', in thousandths of an
// em: Computer Modern Roman (and Latin Modern, its twin in the text) and
// Computer Modern Math Italic (the letters of a formula).
constexpr short kRoman[95] = {
    333, 278, 500, 833, 500, 833, 778, 278, 389, 389, 500, 778, 278, 333, 278, 500, 500, 500, 500, 500,
    500, 500, 500, 500, 500, 500, 278, 278, 278, 778, 472, 472, 778, 750, 708, 722, 764, 681, 653, 785,
    750, 361, 514, 778, 625, 917, 750, 778, 681, 778, 736, 556, 722, 750, 750, 1028, 750, 750, 611, 278,
    500, 278, 500, 278, 278, 500, 556, 444, 556, 444, 306, 500, 556, 278, 306, 528, 278, 833, 556, 500,
    556, 528, 392, 394, 389, 556, 528, 722, 528, 528, 444, 500, 1000, 500, 500};
constexpr short kItalic[95] = {
    333, 278, 500, 833, 500, 833, 778, 278, 389, 389, 500, 778, 278, 778, 278, 500, 500, 500, 500, 500,
    500, 500, 500, 500, 500, 500, 278, 278, 778, 778, 778, 500, 531, 750, 759, 715, 828, 738, 643, 786,
    831, 440, 555, 849, 681, 970, 803, 763, 642, 791, 759, 613, 584, 683, 583, 944, 828, 581, 683, 278,
    500, 278, 389, 500, 417, 529, 429, 433, 520, 466, 490, 477, 576, 345, 412, 521, 298, 878, 600, 485,
    503, 446, 451, 469, 361, 572, 485, 716, 572, 490, 465, 500, 278, 500, 500};

constexpr bool is_letter(unsigned char u) { return static_cast<unsigned char>((u | 0x20) - 'a') < 26; }
constexpr bool is_digit(unsigned char u) { return u >= '0' && u <= '9'; }

constexpr double roman(char c) {
  const auto u = static_cast<unsigned char>(c);
  return u >= 32 && u < 127 ? kRoman[u - 32] / 1000.0 : 0.5;
}
// (an italic letter with its italic correction, a little wide)
constexpr double italic(char c) {
  const auto u = static_cast<unsigned char>(c);
  return u >= 32 && u < 127 ? kItalic[u - 32] / 1000.0 + (is_letter(u) ? 0.03 : 0.0) : 0.5;
}

constexpr double kMu = 1.0 / 18;
constexpr double kNullDelimiter = 1.2 / kTypeSize;  // \nulldelimiterspace
constexpr double kScriptSpace = 0.5 / kTypeSize;    // \scriptspace
constexpr double kArrayColSep = 5.0 / kTypeSize;    // \arraycolsep
constexpr double kParIndent = 2.0;                  // the book's \parindent, 2 em
constexpr double kCjkGlue = 0.333;                  // between a Chinese character and Latin or a formula
constexpr double kSlack = 0.015 * kTextWidth;       // a little room for the estimate (pt)

// The bytes of the UTF-8 character that starts at s[i].
std::size_t char_bytes(std::string_view s, std::size_t i) {
  const auto u = static_cast<unsigned char>(s[i]);
  std::size_t n = u < 0x80 ? 1 : u >= 0xF0 ? 4 : u >= 0xE0 ? 3 : u >= 0xC0 ? 2 : 1;
  return std::min(n, s.size() - i);
}

// The end of the command that starts with the backslash at s[i]: past its
// letters, or past the one character after it.
std::size_t command_end(std::string_view s, std::size_t i) {
  std::size_t e = i + 1;
  while (e < s.size() && std::isalpha(static_cast<unsigned char>(s[e]))) ++e;
  return e == i + 1 && e < s.size() ? e + 1 : e;
}

// The end of the brace group that opens at s[open], past its "}" (npos: it
// does not close).
std::size_t group_end(std::string_view s, std::size_t open) {
  int depth = 0;
  for (std::size_t i = open; i < s.size(); ++i) {
    if (s[i] == '\\') {
      ++i;
      continue;
    }
    if (s[i] == '{') ++depth;
    if (s[i] == '}' && --depth == 0) return i + 1;
  }
  return std::string_view::npos;
}

// ---- Formulas ----------------------------------------------------------------

enum class Cls { Ord, Op, Bin, Rel, Open, Close, Punct, Inner, Glue };
enum Style { D = 0, T = 1, S = 2, SS = 3 };
// (the widths of a style's characters against the text's: the script sizes
// are 0.7 and 0.5 of it, set in the fonts drawn for 7 and 5 pt, whose
// characters are the wider)
double size_of(Style st) { return st <= T ? 1.0 : st == S ? 0.8 : 0.68; }
Style script_of(Style st) { return st <= T ? S : SS; }
Style frac_of(Style st) { return st == D ? T : st == T ? S : SS; }

struct Atom {
  Cls cls;
  double w;  // em, at its style's size
  std::size_t from, to;  // where it stands in the text
};

struct Sym {
  std::string_view name;
  Cls cls;
  double w;
};
// Commands of a formula by what they set.
constexpr Sym kSymbols[] = {
    {"alpha", Cls::Ord, .640},   {"beta", Cls::Ord, .566},     {"gamma", Cls::Ord, .518},
    {"delta", Cls::Ord, .444},   {"epsilon", Cls::Ord, .406},  {"varepsilon", Cls::Ord, .466},
    {"zeta", Cls::Ord, .438},    {"eta", Cls::Ord, .497},      {"theta", Cls::Ord, .469},
    {"vartheta", Cls::Ord, .591}, {"iota", Cls::Ord, .354},    {"kappa", Cls::Ord, .576},
    {"lambda", Cls::Ord, .583},  {"mu", Cls::Ord, .603},       {"nu", Cls::Ord, .494},
    {"xi", Cls::Ord, .438},      {"pi", Cls::Ord, .570},       {"varpi", Cls::Ord, .828},
    {"rho", Cls::Ord, .517},     {"varrho", Cls::Ord, .517},   {"sigma", Cls::Ord, .571},
    {"varsigma", Cls::Ord, .474}, {"tau", Cls::Ord, .437},     {"upsilon", Cls::Ord, .540},
    {"phi", Cls::Ord, .596},     {"varphi", Cls::Ord, .654},   {"chi", Cls::Ord, .626},
    {"psi", Cls::Ord, .651},     {"omega", Cls::Ord, .622},    {"Gamma", Cls::Ord, .625},
    {"Delta", Cls::Ord, .833},   {"Theta", Cls::Ord, .778},    {"Lambda", Cls::Ord, .694},
    {"Xi", Cls::Ord, .667},      {"Pi", Cls::Ord, .750},       {"Sigma", Cls::Ord, .722},
    {"Upsilon", Cls::Ord, .778}, {"Phi", Cls::Ord, .722},      {"Psi", Cls::Ord, .778},
    {"Omega", Cls::Ord, .722},   {"prime", Cls::Ord, .275},    {"infty", Cls::Ord, 1.0},
    {"partial", Cls::Ord, .566}, {"angle", Cls::Ord, .722},    {"circ", Cls::Bin, .5},
    {"times", Cls::Bin, .778},   {"cdot", Cls::Bin, .278},     {"pm", Cls::Bin, .778},
    {"mp", Cls::Bin, .778},      {"bullet", Cls::Bin, .5},     {"div", Cls::Bin, .778},
    {"ast", Cls::Bin, .5},       {"star", Cls::Bin, .5},       {"le", Cls::Rel, .778},
    {"leq", Cls::Rel, .778},     {"ge", Cls::Rel, .778},       {"geq", Cls::Rel, .778},
    {"ne", Cls::Rel, .778},      {"neq", Cls::Rel, .778},      {"approx", Cls::Rel, .778},
    {"equiv", Cls::Rel, .778},   {"sim", Cls::Rel, .778},      {"simeq", Cls::Rel, .778},
    {"to", Cls::Rel, 1.0},       {"rightarrow", Cls::Rel, 1.0}, {"Rightarrow", Cls::Rel, 1.0},
    {"leftarrow", Cls::Rel, 1.0}, {"ll", Cls::Rel, 1.0},       {"gg", Cls::Rel, 1.0},
    {"in", Cls::Rel, .667},      {"ldots", Cls::Inner, 1.172}, {"cdots", Cls::Inner, 1.172},
    {"dots", Cls::Inner, 1.172}, {"max", Cls::Op, 1.861},      {"min", Cls::Op, 1.667},
    {"lim", Cls::Op, 1.389},     {"log", Cls::Op, 1.278},      {"ln", Cls::Op, .834},
    {"lg", Cls::Op, .778},       {"exp", Cls::Op, 1.584},      {"sin", Cls::Op, 1.228},
    {"cos", Cls::Op, 1.338},     {"tan", Cls::Op, 1.445},      {"arctan", Cls::Op, 2.724},
    {"sup", Cls::Op, 1.5},       {"inf", Cls::Op, 1.14},       {"sum", Cls::Op, 1.444},
    {"int", Cls::Op, .8},        {"%", Cls::Ord, .833},        {"{", Cls::Open, .5},
    {"}", Cls::Close, .5},       {"|", Cls::Ord, .5},          {"_", Cls::Ord, .5},
    {"#", Cls::Ord, .833},       {"&", Cls::Ord, .778},        {"$", Cls::Ord, .5},
    {"lbrace", Cls::Open, .5},   {"rbrace", Cls::Close, .5},   {"langle", Cls::Open, .389},
    {"rangle", Cls::Close, .389}, {"vert", Cls::Ord, .278},    {"backslash", Cls::Ord, .5},
    {"triangle", Cls::Ord, .889}, {"surd", Cls::Ord, .833},    {"emptyset", Cls::Ord, .5},
    {"lfloor", Cls::Open, .444}, {"rfloor", Cls::Close, .444}, {"lceil", Cls::Open, .444},
    {"rceil", Cls::Close, .444}, {"forall", Cls::Ord, .556},  {"exists", Cls::Ord, .556},   {"neg", Cls::Ord, .667},
};
// (spacing commands: glue)
struct Space {
  std::string_view name;
  double w;
};
constexpr Space kSpaces[] = {{" ", .333}, {",", 3 * kMu}, {":", 4 * kMu}, {">", 4 * kMu}, {";", 5 * kMu},
                             {"!", -3 * kMu}, {"quad", 1.0}, {"qquad", 2.0}, {"enspace", .5}, {"thinspace", 3 * kMu}};
// (commands that set nothing of their own)
constexpr std::string_view kNothing[] = {"displaystyle", "textstyle", "scriptstyle", "scriptscriptstyle", "limits",
                                    "nolimits", "nonumber", "not", "rm", "bf", "it", "mathstrut", "strut",
                                    "big", "Big", "bigg", "Bigg", "bigl", "bigr", "Bigl", "Bigr"};
// (commands whose one argument is set as it stands: accents, fonts)
constexpr std::string_view kOfArgument[] = {"overline", "underline", "bar", "hat", "tilde", "vec", "dot", "ddot",
                                       "widehat", "widetilde", "check", "breve", "acute", "grave",
                                       "boldsymbol", "mathit", "mathcal", "mathsf", "mathbf", "mathnormal",
                                       "pmb", "bm"};
// (commands whose argument is text)
constexpr std::string_view kTextArgument[] = {"mathrm", "text", "textrm", "mbox", "hbox", "textbf", "textit",
                                         "operatorname", "mathop", "rmfamily", "textup", "textnormal"};

// Every command the tables above name, looked up by a hash of its name:
// which table holds it (the first of them, in the order above) and where.
enum class Named : unsigned char { None, Space, Symbol, Nothing, OfArgument, TextArgument };
struct NameSlot {
  std::string_view name;
  Named table = Named::None;
  unsigned char index = 0;
};
constexpr std::size_t kNameSlots = 512;  // (a power of two, over twice the names)
constexpr std::size_t name_hash(std::string_view name) {
  std::size_t h = 2166136261u;
  for (const char c : name) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
  return h;
}
struct NameTable {
  NameSlot slots[kNameSlots];
};
constexpr NameTable make_name_table() {
  NameTable t{};
  auto add = [&](std::string_view name, Named table, std::size_t index) {
    for (std::size_t k = name_hash(name);; ++k) {
      NameSlot& slot = t.slots[k % kNameSlots];
      if (slot.table == Named::None) {
        slot = {name, table, static_cast<unsigned char>(index)};
        return;
      }
      if (slot.name == name) return;  // (the first table's)
    }
  };
  for (std::size_t k = 0; k < std::size(kSpaces); ++k) add(kSpaces[k].name, Named::Space, k);
  for (std::size_t k = 0; k < std::size(kSymbols); ++k) add(kSymbols[k].name, Named::Symbol, k);
  for (const std::string_view n : kNothing) add(n, Named::Nothing, 0);
  for (const std::string_view n : kOfArgument) add(n, Named::OfArgument, 0);
  for (const std::string_view n : kTextArgument) add(n, Named::TextArgument, 0);
  return t;
}
constexpr NameTable kNameTable = make_name_table();
static_assert(std::size(kSymbols) < 256);

// The slot of a command's name (table None: none of the tables names it).
const NameSlot& named(std::string_view name) {
  for (std::size_t k = name_hash(name);; ++k) {
    const NameSlot& slot = kNameTable.slots[k % kNameSlots];
    if (slot.table == Named::None || slot.name == name) return slot;
  }
}

double text_width_of(std::string_view s, double* stretch = nullptr, double* shrink = nullptr);

// The spacing TeX puts between two atoms (in mu; -1 where a style forbids).
int spacing(Cls a, Cls b) {
  // Rows Ord Op Bin Rel Open Close Punct Inner; 0 none, 1 thin, 2 medium,
  // 3 thick; a negative value only in display and text style.
  static const int table[8][8] = {
      {0, 1, -2, -3, 0, 0, 0, -1},   {1, 1, 0, -3, 0, 0, 0, -1},  {-2, -2, 0, 0, -2, 0, 0, -2},
      {-3, -3, 0, 0, -3, 0, 0, -3},  {0, 0, 0, 0, 0, 0, 0, 0},    {0, 1, -2, -3, 0, 0, 0, -1},
      {-1, -1, 0, -1, -1, -1, -1, -1}, {-1, 1, -2, -3, -1, 0, -1, -1}};
  return table[static_cast<int>(a)][static_cast<int>(b)];
}

// The widths of the brace groups of formulas measured while a line is
// broken: its heads and pieces are measured again and again, and a group
// (a fraction's numerator) is the same text in each. A group is kept only
// where its reading ended at the brace that closes it: it read nothing
// past that brace, so a text that starts with the same bytes, in the same
// style, reads the same to there wherever it stands.
class GroupMemo {
 public:
  struct Entry {
    std::string text;  // from after its "{" to past the "}" its reading ended at
    Style st;
    double w;
    bool tall;
  };
  // (groups shorter than this are read again: cheaper than looking them up)
  static constexpr std::size_t kShortest = 24;

  GroupMemo() : outer_(current_) { current_ = this; }
  ~GroupMemo() { current_ = outer_; }
  GroupMemo(const GroupMemo&) = delete;
  GroupMemo& operator=(const GroupMemo&) = delete;

  // The one in force (none: groups are read each time).
  static GroupMemo* current() { return current_; }
  // The group the text starts with, read in style st (none: not kept).
  const Entry* find(std::string_view text, Style st) const {
    for (const Entry& e : entries_)
      if (e.st == st && text.substr(0, e.text.size()) == e.text) return &e;
    return nullptr;
  }
  void add(std::string_view text, Style st, double w, bool tall) {
    entries_.push_back({std::string(text), st, w, tall});
  }

 private:
  static thread_local GroupMemo* current_;
  GroupMemo* outer_;
  std::vector<Entry> entries_;
};
thread_local GroupMemo* GroupMemo::current_ = nullptr;

// A formula's atoms read from text (without its dollars).
class Formula {
 public:
  explicit Formula(std::string_view s) : s_(s) {}

  // The atoms from i to the end of the group, the formula, or a "\right"
  // (left before it); `tall`: whether a fraction or rows stand among them.
  std::vector<Atom> atoms(std::size_t& i, Style st, bool& tall) {
    std::vector<Atom> out;
    collect(out, i, st, tall);
    return out;
  }

  // The width of the atoms from i, as atoms() reads them, in style st (em;
  // `stretch` and `shrink` as width() gives them).
  // `closed`, where given: whether the level ended at a "}" (past it).
  double level_width(std::size_t& i, Style st, bool& tall, double* stretch = nullptr, double* shrink = nullptr,
                     bool* closed = nullptr) {
    // (the atoms of a level read into the one buffer after those of the
    // levels around it, and dropped once measured)
    std::vector<Atom>& buffer = scratch();
    const std::size_t from = buffer.size();
    const bool by_brace = collect(buffer, i, st, tall);
    if (closed) *closed = by_brace;
    const double w = width(buffer.data() + from, buffer.data() + buffer.size(), st, stretch, shrink);
    buffer.resize(from);
    return w;
  }

  // The width of atoms [a, e) in style st: TeX's spacing between them, a
  // binary operator where none can stand an ordinary symbol (the atoms'
  // classes changed so).
  // `stretch` (em), where given: what the spaces round relations (5 mu)
  // and operators (2 mu) may stretch by (of the formula's own level: the
  // glue inside a fraction or a group is set).
  static double width(Atom* const a, Atom* const e, Style st, double* stretch = nullptr, double* shrink = nullptr) {
    Cls last = Cls::Glue;
    Atom* last_atom = nullptr;
    for (Atom* x = a; x != e; ++x) {
      if (x->cls == Cls::Glue) continue;
      if (x->cls == Cls::Bin && (last == Cls::Glue || last == Cls::Bin || last == Cls::Op || last == Cls::Rel ||
                                 last == Cls::Open || last == Cls::Punct))
        x->cls = Cls::Ord;
      if ((x->cls == Cls::Rel || x->cls == Cls::Close || x->cls == Cls::Punct) && last == Cls::Bin && last_atom)
        last_atom->cls = Cls::Ord;
      last = x->cls;
      last_atom = x;
    }
    if (last == Cls::Bin && last_atom) last_atom->cls = Cls::Ord;
    double w = 0;
    last = Cls::Glue;
    for (const Atom* x = a; x != e; ++x) {
      w += x->w;
      if (x->cls == Cls::Glue) continue;
      if (last != Cls::Glue) {
        const int sp = spacing(last, x->cls);
        if (sp > 0 || (sp < 0 && st <= T)) {
          w += std::abs(sp) == 1 ? 3 * kMu : std::abs(sp) == 2 ? 4 * kMu : 5 * kMu;
          if (stretch) *stretch += std::abs(sp) == 2 ? 2 * kMu : std::abs(sp) == 3 ? 5 * kMu : 0;
          if (shrink) *shrink += std::abs(sp) == 2 ? 4 * kMu : 0;
        }
      }
      last = x->cls;
    }
    return w;
  }

  // The width of the group or token at i (its atoms in style st), em.
  double argument(std::size_t& i, Style st, bool& tall) {
    skip_blanks(i);
    if (i < s_.size() && s_[i] == '{') {
      ++i;
      return group_width(i, st, tall);
    }
    if (i >= s_.size()) return 0;
    const Atom a = nucleus(i, st, tall);
    return a.w;
  }

 private:
  // The width of the brace group whose "{" stands just before i (i past
  // it), as level_width reads it; one measured before in the same style
  // while a line is broken is not read again.
  double group_width(std::size_t& i, Style st, bool& tall) {
    GroupMemo* const memo = GroupMemo::current();
    if (!memo) return level_width(i, st, tall);
    if (const GroupMemo::Entry* e = memo->find(s_.substr(i), st)) {
      i += e->text.size();
      tall = tall || e->tall;
      return e->w;
    }
    const std::size_t from = i;
    bool t = false, closed = false;
    const double w = level_width(i, st, t, nullptr, nullptr, &closed);
    if (closed && i - from >= GroupMemo::kShortest) memo->add(s_.substr(from, i - from), st, w, t);
    tall = tall || t;
    return w;
  }

  // The atoms from i, as atoms() reads them, after those `out` holds;
  // whether they ended at a "}" (past it).
  bool collect(std::vector<Atom>& out, std::size_t& i, Style st, bool& tall) {
    const std::size_t first = out.size();
    while (i < s_.size()) {
      const char c = s_[i];
      if (c == '}') {
        ++i;
        return true;
      }
      if (c == '$') break;
      if (c == ' ' || c == '\n' || c == '\t' || c == '&') {
        ++i;
        continue;
      }
      if (c == '\\' && (starts(i, "\\right") || starts(i, "\\end") || starts(i, "\\\\"))) break;
      if (c == '^' || c == '_' || c == '\'') {
        if (out.size() == first) out.push_back({Cls::Ord, 0, i, i});
        // (the scripts read before the atom is looked up: reading them may
        // grow the buffer the atom stands in)
        const double scripted = scripts(i, st);
        out.back().w += scripted;
        continue;
      }
      const std::size_t from = i;
      if (const auto u = static_cast<unsigned char>(c); is_digit(u) || is_letter(u) || c == '.') {
        // (a figure, a letter, a point: as nucleus reads them)
        out.push_back({Cls::Ord, is_digit(u) ? .5 : is_letter(u) ? italic(c) : roman(c), i, i + 1});
        ++i;
        continue;
      }
      Atom a = nucleus(i, st, tall);
      a.from = from;
      a.to = i;
      if (a.cls != Cls::Glue || a.w != 0) out.push_back(a);
    }
    return false;
  }

  bool starts(std::size_t i, std::string_view w) const { return s_.compare(i, w.size(), w) == 0; }
  void skip_blanks(std::size_t& i) const {
    while (i < s_.size() && s_[i] == ' ') ++i;
  }
  // The text of a brace group at i (i past it), or of the one character.
  std::string_view group_text(std::size_t& i) {
    skip_blanks(i);
    if (i >= s_.size()) return {};
    if (s_[i] != '{') return s_.substr(i++, 1);
    const std::size_t open = i, end = group_end(s_, open);
    i = end == std::string_view::npos ? s_.size() : end;
    return s_.substr(open + 1, end == std::string_view::npos ? std::string_view::npos : end - open - 2);
  }

  // What the scripts at i add to the atom before them (0: none).
  double scripts(std::size_t& i, Style st) {
    double sup = 0, sub = 0;
    bool any = false;
    while (i < s_.size()) {
      skip_blanks(i);
      if (i >= s_.size()) break;
      if (s_[i] == '\'') {
        ++i;
        sup += 0.275 * size_of(script_of(st)) / size_of(st);
      } else if (s_[i] == '^' || s_[i] == '_') {
        const bool up = s_[i] == '^';
        ++i;
        bool t = false;
        const double w = argument(i, script_of(st), t) * size_of(script_of(st)) / size_of(st);
        (up ? sup : sub) += w;
      } else {
        break;
      }
      any = true;
    }
    return any ? std::max(sup, sub) + kScriptSpace : 0.0;
  }

  // One atom at i (a character, a command and its arguments, a group).
  Atom nucleus(std::size_t& i, Style st, bool& tall) {
    const char c = s_[i];
    if (c == '{') {
      ++i;
      return {Cls::Ord, group_width(i, st, tall), 0, 0};
    }
    if (c != '\\') {
      const std::size_t n = char_bytes(s_, i);
      if (n > 1) {
        const std::string_view ch = s_.substr(i, n);
        i += n;
        if (ch == "\xC3\x97") return {Cls::Bin, .778, 0, 0};                          // ×
        if (ch == "\xE2\x89\xA4" || ch == "\xE2\x89\xA5") return {Cls::Rel, .778, 0, 0};  // ≤ ≥
        if (ch == "\xE2\x80\xA6") return {Cls::Inner, 1.0, 0, 0};                     // …
        return {Cls::Ord, 1.0, 0, 0};
      }
      ++i;
      switch (c) {
        case '+': return {Cls::Bin, .778, 0, 0};
        case '-': return {Cls::Bin, .778, 0, 0};
        case '*': return {Cls::Bin, .5, 0, 0};
        case '=': case '<': case '>': return {Cls::Rel, .778, 0, 0};
        case ':': return {Cls::Rel, .278, 0, 0};
        case ',': case ';': return {Cls::Punct, .278, 0, 0};
        case '(': return {Cls::Open, .389, 0, 0};
        case '[': return {Cls::Open, .278, 0, 0};
        case ')': return {Cls::Close, .389, 0, 0};
        case ']': return {Cls::Close, .278, 0, 0};
        case '!': case '?': return {Cls::Close, .472, 0, 0};
        case '~': return {Cls::Glue, .333, 0, 0};
        default: break;
      }
      // (a letter in italic; any other character, and one outside ASCII,
      // the same in either)
      if (is_digit(static_cast<unsigned char>(c))) return {Cls::Ord, .5, 0, 0};
      return {Cls::Ord, is_letter(static_cast<unsigned char>(c)) ? italic(c) : roman(c), 0, 0};
    }
    // A command.
    const std::size_t e = command_end(s_, i);
    const std::string_view name = s_.substr(i + 1, e - i - 1);
    i = e;
    const NameSlot& slot = named(name);
    if (slot.table == Named::Space) return {Cls::Glue, kSpaces[slot.index].w, 0, 0};
    if (slot.table == Named::Symbol) return {kSymbols[slot.index].cls, kSymbols[slot.index].w, 0, 0};
    if (name == "frac" || name == "dfrac" || name == "tfrac") {
      const Style in = name == "dfrac" ? T : name == "tfrac" ? S : frac_of(st);
      bool t = false;
      const double num = argument(i, in, t) * size_of(in) / size_of(st);
      const double den = argument(i, in, t) * size_of(in) / size_of(st);
      tall = true;
      return {Cls::Inner, std::max(num, den) + 2 * kNullDelimiter, 0, 0};
    }
    if (name == "sqrt") {
      skip_blanks(i);
      if (i < s_.size() && s_[i] == '[') {
        const std::size_t close = s_.find(']', i);
        i = close == std::string_view::npos ? s_.size() : close + 1;
      }
      bool t = false;
      const double w = argument(i, st, t);
      tall = tall || t;
      return {Cls::Ord, (t ? 1.0 : .833) + w, 0, 0};
    }
    if (name == "left") {
      const double open = delimiter(i);
      bool t = false;
      const double inner = level_width(i, st, t);
      double close = 0;
      if (starts(i, "\\right")) {
        i += 6;
        close = delimiter(i);
      }
      tall = tall || t;
      const double big = t ? .6 : .389;
      return {Cls::Inner, inner + (open > 0 ? big : kNullDelimiter) + (close > 0 ? big : kNullDelimiter), 0, 0};
    }
    if (name == "begin") {
      // Rows of an array: the widest, and the column's separation.
      (void)group_text(i);
      skip_blanks(i);
      if (i < s_.size() && s_[i] == '{') (void)group_text(i);
      double widest = 0;
      for (;;) {
        bool t = false;
        widest = std::max(widest, level_width(i, st, t));
        if (starts(i, "\\\\")) {
          i += 2;
          continue;
        }
        if (starts(i, "\\end")) {
          i += 4;
          (void)group_text(i);
        }
        break;
      }
      tall = true;
      return {Cls::Ord, widest + 2 * kArrayColSep, 0, 0};
    }
    if (name == "hspace" || name == "hspace*") {
      const std::string_view d = group_text(i);
      return {Cls::Glue, dimension(d), 0, 0};
    }
    if (name == "color") {
      (void)group_text(i);
      return {Cls::Glue, 0, 0, 0};
    }
    if (name == "textcolor") {
      (void)group_text(i);
      return {Cls::Ord, argument(i, st, tall), 0, 0};
    }
    if (slot.table == Named::Nothing) return {Cls::Glue, 0, 0, 0};
    if (slot.table == Named::OfArgument) return {Cls::Ord, argument(i, st, tall), 0, 0};
    if (slot.table == Named::TextArgument) return {Cls::Ord, text_width_of(group_text(i)) / kTypeSize, 0, 0};
    return {Cls::Ord, .7, 0, 0};
  }

  // The delimiter after \left or \right: 0 for ".", else 1.
  double delimiter(std::size_t& i) {
    skip_blanks(i);
    if (i >= s_.size()) return 0;
    if (s_[i] == '.') {
      ++i;
      return 0;
    }
    if (s_[i] == '\\') {
      i = command_end(s_, i);
      return 1;
    }
    i += char_bytes(s_, i);
    return 1;
  }

 public:
  // A dimension "2em", "9pt", "3mm" in em.
  static double dimension(std::string_view d) {
    const std::string t(d);
    char* end = nullptr;
    const double v = std::strtod(t.c_str(), &end);
    const std::string unit = end ? std::string(end) : std::string();
    if (unit.find("em") != std::string::npos) return v;
    if (unit.find("ex") != std::string::npos) return v * 0.43;
    if (unit.find("mm") != std::string::npos) return v * 2.84528 / kTypeSize;
    if (unit.find("cm") != std::string::npos) return v * 28.4528 / kTypeSize;
    if (unit.find("in") != std::string::npos) return v * 72.27 / kTypeSize;
    return v / kTypeSize;  // pt
  }

 private:
  std::string_view s_;
  // The atoms of the levels being read, of every formula being read (a
  // formula read within another's text, "\mathrm{...}", after it): one
  // buffer a thread, so that reading allocates nothing once it has grown.
  static std::vector<Atom>& scratch() {
    static thread_local std::vector<Atom> atoms;
    return atoms;
  }
};

// The width of a formula (without its dollars), em, in display style, and
// what it may stretch by.
double formula_width(std::string_view math, double* stretch = nullptr, double* shrink = nullptr) {
  Formula f(math);
  std::size_t i = 0;
  bool tall = false;
  double w = 0;
  while (i < math.size()) {
    w += f.level_width(i, D, tall, stretch, shrink);
    if (i < math.size()) i += math[i] == '\\' ? 2 : 1;  // a stray "\right", "\\", "$"
  }
  return w;
}

// The end of the formula that opens with the dollar at `open` (the closing
// dollar), npos: none.
std::size_t formula_end(std::string_view s, std::size_t open) {
  for (std::size_t k = open + 1; k < s.size(); ++k) {
    if (s[k] == '\\') {
      ++k;
      continue;
    }
    if (s[k] == '$') return k;
  }
  return std::string_view::npos;
}

bool is_cjk(std::string_view s, std::size_t i) {
  return static_cast<unsigned char>(s[i]) >= 0xE0 && char_bytes(s, i) == 3;
}

// The width of running text up to its "\\" (pt), and (`stretch`, pt) what
// its glue may stretch by: a blank a sixth of an em, the glue between two
// Chinese characters 0.045 em, xeCJK's glue by a formula or Latin as a blank
// (the figures TeX's badness gives).
double text_width_of(std::string_view s, double* stretch, double* shrink) {
  double w = 0, scale = 1.0, st = 0, sh = 0;
  enum { None, Cjk, Other } last = None;
  int spaces = 0;  // blanks since the last character (a run of blanks in the source is one)
  bool blank = false;
  // (xeCJK's glue between a Chinese character and what is not one, where a
  // blank merges into it; none before a closing mark, nor next to a Chinese
  // mark of punctuation)
  auto mark = [&](bool cjk, char c = 'a', bool punct = false) {
    const int n = spaces + (blank ? 1 : 0);
    if ((last == Cjk && !cjk && !std::strchr("),.;:!?]", c)) || (last == Other && cjk && !punct)) {
      w += (kCjkGlue + .333 * std::max(0, n - 1)) * scale;
      st += std::max(1, n) / 6.0 * scale;
      sh += std::max(1, n) * 0.111 * scale;
    } else {
      w += .333 * n * scale;
      st += n / 6.0 * scale + (last == Cjk && cjk && !punct ? 0.045 * scale : 0.0);
      sh += n * 0.111 * scale;
    }
    spaces = 0;
    blank = false;
    last = punct ? None : cjk ? Cjk : Other;
  };
  for (std::size_t i = 0; i < s.size();) {
    const char c = s[i];
    if (c == '$') {
      const std::size_t e = formula_end(s, i);
      const std::string_view math = s.substr(i + 1, (e == std::string_view::npos ? s.size() : e) - i - 1);
      mark(false);
      double fs = 0, fh = 0;
      w += formula_width(math, &fs, &fh) * scale;
      st += fs * scale;
      sh += fh * scale;
      i = e == std::string_view::npos ? s.size() : e + 1;
      continue;
    }
    if (c == ' ' || c == '\n' || c == '~') {
      if (c == '~') ++spaces;
      else blank = last != None;
      ++i;
      continue;
    }
    if (c == '{' || c == '}') {
      ++i;
      continue;
    }
    if (c == '\\') {
      if (i + 1 < s.size() && s[i + 1] == '\\') break;  // the line's end
      const std::size_t e = command_end(s, i);
      std::string_view name = s.substr(i + 1, e - i - 1);
      i = e;
      if (i < s.size() && s[i] == '*') ++i;
      if (name == " ") {
        ++spaces;
        continue;
      }
      if (name == "indent") {
        w += kParIndent;
        last = None;
        continue;
      }
      if (name == "hspace" || name == "hskip" || name == "kern") {
        std::size_t k = i;
        while (k < s.size() && s[k] == ' ') ++k;
        std::string_view d;
        if (k < s.size() && s[k] == '{') {
          const std::size_t close = s.find('}', k);
          d = s.substr(k + 1, (close == std::string_view::npos ? s.size() : close) - k - 1);
          i = close == std::string_view::npos ? s.size() : close + 1;
        }
        w += Formula::dimension(d);
        continue;
      }
      if (name == "vspace" || name == "color" || name == "label" || name == "setlength" || name == "vskip") {
        for (int args = name == "setlength" ? 2 : 1; args > 0 && i < s.size() && s[i] == '{'; --args) {
          const std::size_t close = s.find('}', i);
          i = close == std::string_view::npos ? s.size() : close + 1;
        }
        continue;
      }
      if (name == "quad" || name == "qquad") {
        w += name == "quad" ? 1.0 : 2.0;
        continue;
      }
      if (name == "large") scale = 1.2;
      else if (name == "Large") scale = 1.44;
      else if (name == "small") scale = 0.9;
      else if (name == "normalsize") scale = 1.0;
      if (name.size() == 1 && !std::isalpha(static_cast<unsigned char>(name[0]))) {
        mark(false);
        w += (name == "%" || name == "#" ? .833 : name == "&" ? .778 : .5) * scale;
      }
      continue;  // (a font or size switch, a command whose argument is read as text)
    }
    const bool cjk = is_cjk(s, i);
    const std::size_t n = char_bytes(s, i);
    // (the marks of Chinese punctuation: U+3000..U+303F, U+FF00..U+FF65)
    const auto u0 = static_cast<unsigned char>(c);
    const auto u1 = n > 1 ? static_cast<unsigned char>(s[i + 1]) : 0;
    const bool punct = n == 3 && ((u0 == 0xE3 && u1 == 0x80) || (u0 == 0xEF && (u1 == 0xBC || u1 == 0xBD)));
    mark(cjk, c, punct);
    w += (n > 1 ? 1.0 : roman(c)) * scale;
    i += n;
  }
  if (stretch) *stretch = st * kTypeSize;
  if (shrink) *shrink = sh * kTypeSize;
  return w * kTypeSize;
}

// ---- The most a text can take ----------------------------------------------------

// An upper bound of text_width_of in one pass over the bytes, for the writer
// to measure only the lines that could outrun the page. Every byte adds the
// most its character can take wherever it stands, so that the sum is never
// below what text_width_of works out:
// - in running text a character its width (a Chinese character one em and
//   xeCJK's glue on each side where the character next to it in the bytes
//   is not Chinese: the glue TeX puts by a formula or Latin stands only
//   where a Chinese character meets what is not one, never between two), a
//   run of blanks a third of an em (TeX reads it as one blank) and each "~"
//   a third, "\indent", "\quad", "\hspace{...}" and the like what they say;
// - in a formula a character its width and, for an operator, a relation, a
//   mark of punctuation or an inner atom (a fraction, "\left...\right",
//   "\ldots"), the thick space (5 mu) on both its sides: TeX's spacing
//   stands only where one of these is a neighbour, at most 5 mu a side; a
//   command the most any command of its length and first letter sets
//   (symbols, operators, spaces, "\frac"'s null delimiters, "\sqrt"'s sign,
//   0.7 em for one not known), its arguments counted as the bytes they are
//   (a fraction takes the wider of its parts, a script its arguments at
//   their smaller size, an array its widest row: never more than their
//   sum); "\mathrm{...}" and the other commands of text their argument as
//   running text;
// - a command the formula parser takes for "\right" or "\end" by its first
//   letters ("\rightarrow") as its letters in italic.
// Where the bound cannot be sure it is infinite: "\large"/"\Large" scale
// what follows, "\dfrac"/"\tfrac" set their parts larger than a script's.
constexpr double kMostSpacing = 10 * kMu;  // 5 mu on both sides
constexpr double kUnknownCommand = 0.7;
constexpr double kNoBound = 1e30;

struct MostTables {
  double text[128];
  double math[128];
  // (a byte read as itself, its most; -1: one read otherwise, a backslash,
  // a dollar, a byte of a character, in running text a blank)
  double text_plain[256];
  double math_plain[256];
  // by the command's length (15: 15 and longer) and its first byte (of 7 bits)
  double command[16][128];
  // what else its name may be: kFracScaled ("\dfrac", "\tfrac"), kTextArg (a
  // command of text), kHspace, kTaken ("\end...", "\right...")
  unsigned char special[16][128];
};
enum : unsigned char { kFracScaled = 1, kTextArg = 2, kHspace = 4, kTaken = 8 };

constexpr std::size_t key_length(std::size_t n) { return std::min<std::size_t>(n, 15); }
constexpr std::size_t key_first(std::string_view name) {
  return name.empty() ? 0 : static_cast<unsigned char>(name[0]) & 0x7F;
}

constexpr MostTables make_most_tables() {
  MostTables t{};
  for (int u = 0; u < 128; ++u) {
    const char c = static_cast<char>(u);
    t.text[u] = roman(c);
    const auto b = static_cast<unsigned char>(u);
    double m = is_digit(b) ? .5 : is_letter(b) ? italic(c) : roman(c);
    switch (c) {
      case '+': case '-': case '=': case '<': case '>': m = .778 + kMostSpacing; break;
      case '*': m = .5 + kMostSpacing; break;
      case ':': case ',': case ';': m = .278 + kMostSpacing; break;
      case '(': case ')': m = .389; break;
      case '[': case ']': m = .278; break;
      case '!': case '?': m = .472; break;
      case '~': m = .333; break;
      case '^': case '_': m = kScriptSpace; break;
      case '\'': m = .275 + kScriptSpace; break;
      case ' ': case '\n': case '\t': case '&': case '{': case '}': m = 0; break;
      default: break;
    }
    t.math[u] = m;
  }
  t.text[static_cast<int>(' ')] = t.text[static_cast<int>('\n')] = t.text[static_cast<int>('~')] = .333;
  t.text[static_cast<int>('{')] = t.text[static_cast<int>('}')] = 0;
  for (int u = 0; u < 256; ++u) {
    const bool plain = u < 0x80 && u != '\\' && u != '$';
    t.text_plain[u] = plain && u != ' ' && u != '\n' ? t.text[u] : -1;
    t.math_plain[u] = plain ? t.math[u] : -1;
  }
  for (auto& row : t.command)
    for (double& w : row) w = kUnknownCommand;
  auto most = [&](std::string_view name, double w) {
    double& at = t.command[key_length(name.size())][key_first(name)];
    at = std::max(at, w);
  };
  for (const Sym& s : kSymbols) {
    const bool spaced = s.cls == Cls::Op || s.cls == Cls::Bin || s.cls == Cls::Rel || s.cls == Cls::Punct ||
                        s.cls == Cls::Inner;
    most(s.name, s.w + (spaced ? kMostSpacing : 0));
  }
  for (const Space& s : kSpaces) most(s.name, std::max(0.0, s.w));
  most("frac", 2 * kNullDelimiter + kMostSpacing);
  most("sqrt", 1.0);
  most("left", .6 + kMostSpacing);
  most("begin", 2 * kArrayColSep);
  // (the commands read otherwise, by name)
  auto special = [&](std::string_view name, unsigned char what) {
    t.special[key_length(name.size())][key_first(name)] |= what;
  };
  for (const std::string_view name : kTextArgument) special(name, kTextArg);
  special("dfrac", kFracScaled);
  special("tfrac", kFracScaled);
  special("hspace", kHspace);
  for (std::size_t n = 3; n < 16; ++n) t.special[n][static_cast<int>('e')] |= kTaken;  // \end...
  for (std::size_t n = 5; n < 16; ++n) t.special[n][static_cast<int>('r')] |= kTaken;  // \right...
  return t;
}

// (worked out by the compiler: the program holds them as they are)
constexpr MostTables kMostTables = make_most_tables();
constexpr const MostTables& most_tables() { return kMostTables; }

// The text of the brace group (or the one character) at i of s, as the
// formula parser reads an argument; i past it.
std::string_view group_at(std::string_view s, std::size_t& i) {
  while (i < s.size() && s[i] == ' ') ++i;
  if (i >= s.size()) return {};
  if (s[i] != '{') return s.substr(i++, 1);
  const std::size_t open = i, end = group_end(s, open);
  i = end == std::string_view::npos ? s.size() : end;
  return s.substr(open + 1, end == std::string_view::npos ? std::string_view::npos : end - open - 2);
}

double text_most(std::string_view s);

// The bytes of the character whose first byte is u, as char_bytes counts
// them, `left` bytes from the end.
std::size_t bytes_of(unsigned char u, std::size_t left) {
  const std::size_t n = u < 0x80 ? 1 : u >= 0xF0 ? 4 : u >= 0xE0 ? 3 : u >= 0xC0 ? 2 : 1;
  return n < left ? n : left;
}

// A dimension's most, em: "2em", "3.5em", "9pt" read at once, any other as
// Formula::dimension reads it (a little over, for the rounding).
double dimension_most(std::string_view d) {
  double v = 0, scale = 1;
  std::size_t k = 0;
  for (; k < d.size() && d[k] >= '0' && d[k] <= '9'; ++k) v = 10 * v + (d[k] - '0');
  if (k < d.size() && d[k] == '.')
    for (++k; k < d.size() && d[k] >= '0' && d[k] <= '9'; ++k) {
      v = 10 * v + (d[k] - '0');
      scale *= 10;
    }
  const std::string_view unit = d.substr(k);
  if (k == 0 || k > 12 || (unit != "em" && unit != "pt")) return std::max(0.0, Formula::dimension(d));
  return v / scale / (unit == "em" ? 1.0 : kTypeSize) * (1 + 1e-9);
}

// The most the formula from i takes (em): up to its closing dollar, where i
// is left (or at the end).
double math_most(std::string_view s, std::size_t& i) {
  const MostTables& t = most_tables();
  const char* const base = s.data();
  const char* p = base + i;
  const char* const e = base + s.size();
  double w = 0;
  while (p < e) {
    const auto u = static_cast<unsigned char>(*p);
    if (const double plain = t.math_plain[u]; plain >= 0) {
      w += plain;
      ++p;
      continue;
    }
    if (u >= 0x80) {
      // (a character; one cut short by an ASCII byte, no UTF-8, is read
      // with that byte in it by the formula parser: not bounded)
      const std::size_t n = bytes_of(u, static_cast<std::size_t>(e - p));
      for (std::size_t k = 1; k < n; ++k)
        if (static_cast<unsigned char>(p[k]) < 0x80) {
          i = s.size();
          return kNoBound;
        }
      w += n > 1 ? 1.0 + kMostSpacing : .5;
      p += n;
      continue;
    }
    if (u != '\\') {
      if (u == '$') break;
      w += t.math[u];
      ++p;
      continue;
    }
    // A command: its name's letters, or the one character after it.
    const char* q = p + 1;
    while (q < e && is_letter(static_cast<unsigned char>(*q))) ++q;
    if (q == p + 1 && q < e) ++q;
    const std::string_view name(p + 1, static_cast<std::size_t>(q - p - 1));
    p = q;
    const std::size_t len = key_length(name.size()), first = key_first(name);
    const unsigned char what = t.special[len][first];
    const bool taken = (what & kTaken) && (name.substr(0, 3) == "end" || name.substr(0, 5) == "right");
    // (after a brace that closes the formula's own level the parser passes
    // over the backslash and the first letter, and reads the others as
    // letters; "\right..." and "\end..." it reads so by their first letters)
    const bool after_brace = name.size() + 2 <= static_cast<std::size_t>(p - base) &&
                             p[-static_cast<std::ptrdiff_t>(name.size()) - 2] == '}';
    if (taken || after_brace) {
      if (!taken && what) {
        i = s.size();
        return kNoBound;
      }
      double letters = 0;
      for (std::size_t k = 1; k < name.size(); ++k) letters += t.math[static_cast<unsigned char>(name[k]) & 0x7F];
      w += std::max<double>(t.command[len][first], letters);
      continue;
    }
    if (what) {
      if ((what & kFracScaled) && name.size() == 5 && std::memcmp(name.data() + 1, "frac", 4) == 0) {
        i = s.size();
        return kNoBound;
      }
      const bool text = (what & kTextArg) && named(name).table == Named::TextArgument;
      if (text || ((what & kHspace) && name == "hspace")) {
        // (the argument within the formula, as the parser reads it)
        std::size_t close = formula_end(s, static_cast<std::size_t>(p - base) - 1);
        if (close == std::string_view::npos) close = s.size();
        std::size_t k = static_cast<std::size_t>(p - base);
        const std::string_view arg = group_at(s.substr(0, close), k);
        p = base + k;
        w += text ? text_most(arg) / kTypeSize : dimension_most(arg);
        continue;
      }
    }
    w += t.command[len][first];
  }
  i = static_cast<std::size_t>(p - base);
  return w;
}

// The most running text takes (pt), up to its first "\\".
double text_most(std::string_view s) {
  const MostTables& t = most_tables();
  const char* const base = s.data();
  const char* p = base;
  const char* const e = base + s.size();
  double w = 0;
  bool after_blank = false;  // (the last byte read a blank)
  while (p < e) {
    const auto u = static_cast<unsigned char>(*p);
    if (const double plain = t.text_plain[u]; plain >= 0) {
      w += plain;
      after_blank = false;
      ++p;
      continue;
    }
    const bool was_blank = after_blank;
    after_blank = false;
    if (u >= 0x80) {
      // (a Chinese character, as is_cjk reads one: three bytes from a first
      // byte 0xE0 to 0xEF)
      if (u - 0xE0u < 0x10u && e - p >= 3) {
        // (a run of Chinese characters: one em each, and the glue at both
        // its ends)
        const char* const last = e - 3;  // (where the last one could start)
        std::size_t run = 0;
        do {
          ++run;
          p += 3;
        } while (p <= last && static_cast<unsigned char>(*p) - 0xE0u < 0x10u);
        w += static_cast<double>(run) + 2 * kCjkGlue;
        continue;
      }
      const std::size_t n = bytes_of(u, static_cast<std::size_t>(e - p));
      w += n == 1 ? .5 : 1.0;
      p += n;
      continue;
    }
    if (u == ' ' || u == '\n') {
      // (a run of blanks reads as one: those after the first add nothing)
      w += was_blank ? 0 : t.text[u];
      after_blank = true;
      ++p;
      while (p < e && (*p == ' ' || *p == '\n')) ++p;
      continue;
    }
    if (u != '\\') {
      if (u == '$') {
        std::size_t i = static_cast<std::size_t>(p - base) + 1;
        w += math_most(s, i);
        p = base + std::min(s.size(), i + 1);
        continue;
      }
      w += t.text[u];
      ++p;
      continue;
    }
    if (p + 1 < e && p[1] == '\\') break;  // the line's end
    if (p + 1 < e && p[1] == ' ') {  // a control space (a third of an em)
      w += .333;
      p += 2;
      if (p < e && *p == '*') ++p;
      continue;
    }
    const char* q = p + 1;
    while (q < e && is_letter(static_cast<unsigned char>(*q))) ++q;
    if (q == p + 1 && q < e) ++q;
    const std::string_view name(p + 1, static_cast<std::size_t>(q - p - 1));
    p = q;
    if (p < e && *p == '*') ++p;
    if (name.size() == 1 && !is_letter(static_cast<unsigned char>(name[0]))) {
      w += name[0] == ' ' ? .333 : .833;
      continue;
    }
    if (name.size() < 4 || name.size() > 9) continue;  // (none of those below)
    switch (name[0]) {
      case 'i':
        if (name == "indent") w += kParIndent;
        break;
      case 'q':
        if (name == "quad" || name == "qquad") w += name == "quad" ? 1.0 : 2.0;
        break;
      case 'l': case 'L':
        if (name == "large" || name == "Large") return kNoBound;
        if (name != "label") break;
        [[fallthrough]];
      case 'v': case 'c': case 's':
        if (name == "vspace" || name == "color" || name == "label" || name == "setlength" || name == "vskip") {
          std::size_t i = static_cast<std::size_t>(p - base);
          for (int args = name == "setlength" ? 2 : 1; args > 0 && i < s.size() && s[i] == '{'; --args) {
            const std::size_t close = s.find('}', i);
            i = close == std::string_view::npos ? s.size() : close + 1;
          }
          p = base + i;
        }
        break;
      case 'h': case 'k':
        if (name == "hspace" || name == "hskip" || name == "kern") {
          std::size_t k = static_cast<std::size_t>(p - base);
          while (k < s.size() && s[k] == ' ') ++k;
          if (k < s.size() && s[k] == '{') {
            const std::size_t close = s.find('}', k);
            w += dimension_most(s.substr(k + 1, (close == std::string_view::npos ? s.size() : close) - k - 1));
            p = base + (close == std::string_view::npos ? s.size() : close + 1);
          }
        }
        break;
      default:
        break;
    }
  }
  return w * kTypeSize;
}

// ---- Breaking ------------------------------------------------------------------

// Whether no part of the text can take less than nothing: the widths of
// its characters, glue and spacing are positive but for a negative thin
// space "\!" and a negative "\hspace", "\hskip" or "\kern", so a text
// without these is never narrower than any text it starts, and what its
// glue may shrink by is never more than the glue itself.
bool never_negative(std::string_view s) {
  for (std::size_t p = s.find('\\'); p != std::string_view::npos; p = s.find('\\', p + 1)) {
    const std::string_view after = s.substr(p + 1, 6);
    if (after.substr(0, 1) == "!" || after == "hspace" || after.substr(0, 5) == "hskip" || after.substr(0, 4) == "kern")
      return false;
  }
  return true;
}

// Where a line's text starts past the page (the records before it on the
// line take more than the page, less the slack TeX's shrinking is allowed),
// a line that can take no less than nothing finds no place to break that
// fits, nor can TeX shrink it to the margin: it is left as it is.
constexpr double kPastThePage = kTextWidth - kSlack / 3 + 1.0;

// Where the record's text ends: its line end "\\" or "\\[9pt]" at the end
// (npos: none).
std::size_t line_end(std::string_view r) {
  std::size_t e = r.size();
  while (e > 0 && (r[e - 1] == ' ' || r[e - 1] == '\t')) --e;
  if (e == 0) return std::string_view::npos;
  --e;
  if (r[e] == ']') {
    const std::size_t open = r.rfind('[', e);
    if (open == std::string_view::npos || open < 2) return std::string_view::npos;
    e = open - 1;
  }
  if (e >= 1 && r[e] == '\\' && r[e - 1] == '\\') return e - 1;
  return std::string_view::npos;
}

// Whether the byte at k of p is skipped as closed() reads: an odd run of
// backslashes before it (the first byte skipped too where `escaped`).
inline bool skipped(const char* p, std::size_t k, bool escaped) {
  if (k == 0 || p[k - 1] != '\\') return k == 0 && escaped;
  std::size_t run = 1;
  while (run < k && p[k - 1 - run] == '\\') ++run;
  return run == k && escaped ? run % 2 == 0 : run % 2 == 1;
}

// The bytes '{', '}' and '$' of the 16 at p, as a mask.
#if defined(__SSE2__)
inline unsigned braces_and_dollars(__m128i v) {
  const __m128i b = _mm_or_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8('{')), _mm_cmpeq_epi8(v, _mm_set1_epi8('}')));
  return static_cast<unsigned>(_mm_movemask_epi8(_mm_or_si128(b, _mm_cmpeq_epi8(v, _mm_set1_epi8('$')))));
}
#endif

// What the rule reads of a text: its environments and its braces and
// dollars as closed() counts them (a byte after a backslash skipped, the
// first one too where `escaped`: the records before it end in a backslash),
// into `Counts` (begins, ends, depth, least, odd_dollars, dollar). Only the
// bytes '{', '}' and '$' are looked at, found sixteen at a time where the
// machine has the instructions for it.
template <typename Counts>
[[gnu::always_inline]] inline Counts scan_bytes(std::string_view r, bool escaped) {
  Counts s;
  const char* const p = r.data();
  const std::size_t n = r.size();
  std::size_t i = 0;
  unsigned m = 0;  // the bytes found of the sixteen from i
  for (;;) {
    if (m == 0) {
      // (the next sixteen bytes; the last ones as the sixteen that end the
      // record, those before i left out)
#if defined(__SSE2__)
      if (i + 16 <= n) {
        m = braces_and_dollars(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i)));
      } else if (i < n && n >= 16) {
        m = braces_and_dollars(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p + n - 16))) >> (i + 16 - n);
      } else if (i < n) {
        alignas(16) char tail[16] = {};
        std::memcpy(tail, p, n);
        m = braces_and_dollars(_mm_load_si128(reinterpret_cast<const __m128i*>(tail))) & ((1u << n) - 1);
      } else {
        break;
      }
#else
      for (std::size_t k = 0; k < 16 && i + k < n; ++k)
        if (p[i + k] == '{' || p[i + k] == '}' || p[i + k] == '$') m |= 1u << k;
      if (i >= n) break;
#endif
      if (m == 0) {
        i += 16;
        continue;
      }
    }
    const std::size_t k = i + static_cast<std::size_t>(__builtin_ctz(m));
    m &= m - 1;
    if (m == 0) i += 16;
    const char c = p[k];
    // (a byte after a backslash is skipped: only one after a backslash
    // needs the run of backslashes counted)
    const char before = k > 0 ? p[k - 1] : '\0';
    if (k == 0 ? escaped : before == '\\' && skipped(p, k, escaped)) {
      if (c == '$') s.dollar = true;
      continue;
    }
    if (c == '$') {
      s.dollar = true;
      s.odd_dollars = !s.odd_dollars;
    } else if (c == '{') {
      ++s.depth;
      if ((before == 'n' || before == 'd') && k >= 4) {
        // ("\begin{" and "\end{", but of the document and of an array)
        const auto at = [&](std::size_t from, const char* what, std::size_t len) {
          return from + len <= n && std::memcmp(p + from, what, len) == 0;
        };
        const bool begin = k >= 6 && at(k - 6, "\\begin", 6), end = at(k - 4, "\\end", 4);
        if ((begin || end) && !at(k + 1, "document}", 9) && !at(k + 1, "array}", 6)) ++(begin ? s.begins : s.ends);
      }
    } else if (--s.depth < s.least) {
      s.least = s.depth;
    }
  }
  return s;
}

// Whether the record's braces and formulas close within it.
bool closed(std::string_view r) {
  struct Counts {
    int begins = 0, ends = 0, depth = 0, least = 0;
    bool odd_dollars = false, dollar = false;
  };
  const Counts c = scan_bytes<Counts>(r, false);
  return c.least >= 0 && c.depth == 0 && !c.odd_dollars;
}

// Whether an operator is binary after the atom `last` (not a sign).
bool binary(Cls cls, Cls last) {
  return cls == Cls::Bin && last != Cls::Glue && last != Cls::Bin && last != Cls::Rel && last != Cls::Open &&
         last != Cls::Punct && last != Cls::Op;
}

// A place a line may be broken: before the atom at `at` of the formula that
// opened at `open`.
struct Break {
  std::size_t at;
  int level;  // before "=" 0, before "+" or "-" 1, before another operator ("\times") 2
};

// The level of a break before the atom text t of class cls (after `last`),
// -1: none.
int break_level(std::string_view t, Cls cls, Cls last) {
  if (cls == Cls::Rel) return t == "=" ? 0 : -1;
  if (!binary(cls, last)) return -1;
  return t == "+" || t == "-" ? 1 : 2;
}

// The formulas of a text in order: where each opens (its "$"), and its
// atoms at its own level.
struct FormulaAt {
  std::size_t open;
  std::string_view math;
  std::vector<Atom> atoms;
};
std::vector<FormulaAt> formulas_of(std::string_view text) {
  std::vector<FormulaAt> out;
  for (std::size_t open = text.find('$'); open != std::string_view::npos;) {
    if (open > 0 && text[open - 1] == '\\') {
      open = text.find('$', open + 1);
      continue;
    }
    const std::size_t close = formula_end(text, open);
    if (close == std::string_view::npos) break;
    const std::string_view math = text.substr(open + 1, close - open - 1);
    Formula f(math);
    std::size_t i = 0;
    bool tall = false;
    out.push_back({open, math, f.atoms(i, D, tall)});
    open = text.find('$', close + 1);
  }
  return out;
}

// The places a record's formulas may be broken at, in order: before each
// "=" (and operator) of a formula's own level that has a relation before it
// on the same formula.
// (`formulas`: the text's, formulas_of)
std::vector<Break> breaks_of(std::string_view text, const std::vector<FormulaAt>& formulas) {
  std::vector<Break> out;
  for (const auto& [open, math, atoms] : formulas) {
    // (a formula that goes on from the line above, "=..." or "+...", is
    // named there)
    const std::string_view before = text.substr(0, open);
    const bool line_start = before.find_first_not_of(' ') == std::string_view::npos || before == "\\indent";
    bool related = !atoms.empty() && (atoms.front().cls == Cls::Rel || (line_start && atoms.front().cls == Cls::Bin));
    Cls last = Cls::Glue;
    int depth = 0;  // (brackets open: no break inside them)
    for (const Atom& a : atoms) {
      if (&a == &atoms.front()) {
        depth += a.cls == Cls::Open ? 1 : 0;
        last = a.cls;
        continue;
      }
      const std::size_t at = open + 1 + a.from;
      const int level = break_level(math.substr(a.from, a.to - a.from), a.cls, last);
      if (related && depth == 0 && level >= 0) out.push_back({at, level});
      if (a.cls == Cls::Rel && depth == 0) related = true;
      depth += a.cls == Cls::Open ? 1 : a.cls == Cls::Close && depth > 0 ? -1 : 0;
      if (a.cls != Cls::Glue) last = a.cls;
    }
  }
  return out;
}

// The fraction at the formula's own level that is widest, as [from, to) of
// the text, and its width in pt; none: to == 0.
struct Widest {
  std::size_t from = 0, to = 0;
  double w = 0;
};
Widest widest_fraction(const std::vector<FormulaAt>& formulas) {
  Widest best;
  for (const auto& [open, math, atoms] : formulas) {
    for (const Atom& a : atoms) {
      const std::string_view t = math.substr(a.from, a.to - a.from);
      if (t.rfind("\\frac", 0) == 0 && a.w * kTypeSize > best.w)
        best = {open + 1 + a.from, open + 1 + a.to, a.w * kTypeSize};
    }
  }
  return best;
}

// The part of a fraction's numerator or denominator (without braces) set
// in rows no wider than `room` pt, broken before an operator of its own
// level; unchanged where it fits or cannot be broken.
std::string in_rows(std::string_view part, double room) {
  const std::string whole = "$" + std::string(part) + "$";
  if (typeset_width(whole) <= room) return std::string(part);
  // (every operator of the part's own level, the first term kept)
  Formula f(part);
  std::size_t i = 0;
  bool tall = false;
  const std::vector<Atom> atoms = f.atoms(i, T, tall);
  std::vector<Break> at;
  Cls last = Cls::Glue;
  int depth = 0;
  for (const Atom& a : atoms) {
    const int level = break_level(part.substr(a.from, a.to - a.from), a.cls, last);
    if (depth == 0 && level > 0) at.push_back({a.from, level});
    depth += a.cls == Cls::Open ? 1 : a.cls == Cls::Close && depth > 0 ? -1 : 0;
    if (a.cls != Cls::Glue) last = a.cls;
  }
  if (at.empty()) return std::string(part);
  std::vector<std::string> rows;
  std::size_t start = 0;
  while (start < part.size()) {
    // (the last place that lets the row fit, before "+" or "-" where one
    // does; else the first place past the start)
    std::size_t cut = std::string_view::npos;
    for (const int level : {1, 2}) {
      for (const Break& b : at)
        if (b.level == level && b.at > start &&
            typeset_width("$" + std::string(part.substr(start, b.at - start)) + "$") <= room)
          cut = b.at;
      if (cut != std::string_view::npos) break;
    }
    if (cut == std::string_view::npos)
      for (const Break& b : at)
        if (b.at > start) {
          cut = b.at;
          break;
        }
    if (cut == std::string_view::npos ||
        typeset_width("$" + std::string(part.substr(start)) + "$") <= room) {
      rows.emplace_back(part.substr(start));
      break;
    }
    rows.emplace_back(part.substr(start, cut - start));
    start = cut;
  }
  if (rows.size() < 2) return std::string(part);
  std::string out = "\\begin{array}{l}";
  for (std::size_t k = 0; k < rows.size(); ++k) out += (k ? "\\\\" : "") + rows[k];
  return out + "\\end{array}";
}

// The fraction \frac{a}{b} at [from, to) of text with its parts set in rows
// of at most `room` pt.
std::string fraction_in_rows(std::string_view frac, double room) {
  std::size_t i = 5;  // past "\frac"
  auto part = [&]() {
    while (i < frac.size() && frac[i] == ' ') ++i;
    if (i >= frac.size() || frac[i] != '{') return std::string_view();
    const std::size_t open = i, end = group_end(frac, open);
    if (end == std::string_view::npos) return std::string_view();
    i = end;
    return frac.substr(open + 1, end - open - 2);
  };
  const std::string_view num = part(), den = part();
  if (num.empty() || den.empty() || i != frac.size()) return std::string(frac);
  return "\\frac{" + in_rows(num, room) + "}{" + in_rows(den, room) + "}";
}

// ---- What TeX breaks itself ------------------------------------------------------

// Whether each byte of text stands in a formula (a byte a flag).
std::vector<char> in_formula(std::string_view text) {
  std::vector<char> in(text.size() + 1, false);
  bool math = false;
  for (std::size_t k = 0; k < text.size(); ++k) {
    if (text[k] == '\\' && k + 1 < text.size()) {
      in[k] = in[k + 1] = math;
      ++k;
      continue;
    }
    if (text[k] == '$') {
      in[k] = false;
      math = !math;
      continue;
    }
    in[k] = math;
  }
  in[text.size()] = false;
  return in;
}

// The places TeX may break running text at, in order: a blank, between two
// Chinese characters (not before a Chinese mark of punctuation), where a
// Chinese character meets Latin or a formula (not before a closing mark),
// after a hyphen, and after a relation or an operator of a formula's own
// level. A place is where the next line starts.
std::vector<std::size_t> tex_breaks(std::string_view text, const std::vector<char>& math) {
  std::vector<std::size_t> out;
  auto punct_at = [&](std::size_t i) {
    if (i + 1 >= text.size()) return false;
    const auto u0 = static_cast<unsigned char>(text[i]), u1 = static_cast<unsigned char>(text[i + 1]);
    return char_bytes(text, i) == 3 && ((u0 == 0xE3 && u1 == 0x80) || (u0 == 0xEF && (u1 == 0xBC || u1 == 0xBD)));
  };
  int last = 0;  // 0 none, 1 Chinese, 2 other
  for (std::size_t i = 0; i < text.size();) {
    const char c = text[i];
    if (c == '$') {
      const std::size_t close = formula_end(text, i);
      if (close == std::string_view::npos) break;
      if (last == 1) out.push_back(i);
      const std::string_view f = text.substr(i + 1, close - i - 1);
      Formula formula(f);
      std::size_t k = 0;
      bool tall = false;
      const std::vector<Atom> atoms = formula.atoms(k, D, tall);
      Cls prev = Cls::Glue;
      for (std::size_t a = 0; a + 1 < atoms.size(); ++a) {
        if (atoms[a].cls == Cls::Rel || binary(atoms[a].cls, prev)) out.push_back(i + 1 + atoms[a].to);
        if (atoms[a].cls != Cls::Glue) prev = atoms[a].cls;
      }
      i = close + 1;
      last = 2;
      continue;
    }
    if (c == ' ' || c == '~') {
      out.push_back(i + 1);
      ++i;
      continue;
    }
    if (c == '\\') {
      if (i + 1 < text.size() && text[i + 1] == ' ') {
        out.push_back(i + 2);
        i += 2;
        continue;
      }
      i = command_end(text, i);
      continue;
    }
    const std::size_t n = char_bytes(text, i);
    const bool cjk = is_cjk(text, i) && !punct_at(i);
    if (cjk && last != 0) out.push_back(i);
    if (!cjk && n == 1 && last == 1 && !std::strchr("),.;:!?]", c)) out.push_back(i);
    if (c == '-' && !math[i]) out.push_back(i + 1);
    // (after a Chinese mark a line may break, but not after an opening one:
    // （ 《 “ 「)
    const bool opening = n == 3 && (text.substr(i, 3) == "\xEF\xBC\x88" || text.substr(i, 3) == "\xE3\x80\x8A" ||
                                     text.substr(i, 3) == "\xE2\x80\x9C" || text.substr(i, 3) == "\xE3\x80\x8C");
    last = punct_at(i) ? (opening ? 0 : 1) : cjk ? 1 : 2;
    i += n;
  }
  return out;
}

// Whether TeX breaks the text into lines it can fill by itself, the first
// `room` pt wide and the rest the text's: each line but the last ends at a
// place where its glue stretches to the margin within TeX's tolerance (200:
// by at most 1.26 times what it may stretch) or shrinks to it (the spaces
// round an operator by all of their 4 mu, a blank by a ninth of an em).
// Each line as the last that fits (TeX weighs them all; the one that fills
// best is near the last).
// `math` and `breaks`: in_formula and tex_breaks of the text; `width` and
// `shrink`: the text's width and what it may shrink by (text_width_of).
bool tex_fills(std::string_view text, double room, double slack, const std::vector<char>& math,
               const std::vector<std::size_t>& breaks, double width, double shrink_of_text) {
  auto piece = [&](std::size_t a, std::size_t b) {
    std::string p(text.substr(a, b - a));
    if (math[a]) p = "$" + p;
    if (b < text.size() && math[b]) p += "$";
    return p;
  };
  std::size_t start = 0;
  for (int line = 0; line < 40; ++line) {
    double shrink = shrink_of_text;
    const double rest = line == 0 ? width : text_width_of(piece(start, text.size()), nullptr, &shrink);
    if (rest - shrink <= room - slack) return true;
    std::size_t next = 0;
    for (std::size_t p : breaks) {
      if (p <= start) continue;
      double stretch = 0;
      const double w = text_width_of(piece(start, p), &stretch, &shrink);
      if (w - shrink > room - slack) break;
      if (room - w <= 1.26 * stretch) next = p;
    }
    if (next == 0) return false;
    start = next;
    room = kTextWidth;
  }
  return false;
}

// The places the writer may end a line of running text at: the places TeX
// breaks text at (tex_breaks) outside formulas and at the record's own
// level of braces, but after an opening bracket or a hyphen (a code's number
// "GB50010-2010" stays whole) and at the text's start or end; `level` 0
// after a blank or a mark of punctuation (where a clause or a citation
// ends), 1 between two characters.
// (`math` and `places`: in_formula and tex_breaks of the text)
std::vector<Break> text_breaks(std::string_view text, const std::vector<char>& math,
                               const std::vector<std::size_t>& places) {
  // (the braces' depth at each byte, worked out once a place outside the
  // formulas asks for it)
  std::vector<int> depth;
  const auto depth_at = [&](std::size_t p) {
    if (depth.empty()) {
      depth.assign(text.size() + 1, 0);
      for (std::size_t k = 0, d = 0; k < text.size(); ++k) {
        depth[k] = static_cast<int>(d);
        if (text[k] == '\\' && k + 1 < text.size()) {
          depth[++k] = static_cast<int>(d);
          continue;
        }
        if (text[k] == '{') ++d;
        if (text[k] == '}' && d > 0) --d;
      }
    }
    return depth[p];
  };
  std::vector<Break> out;
  const std::size_t first = text.find_first_not_of(' ');
  for (const std::size_t p : places) {
    if (p == 0 || p >= text.size() || math[p] || (math[p - 1] && text[p - 1] != '$') || depth_at(p) != 0)
      continue;
    // (something of the record before it, other than the indent)
    std::size_t start = first == std::string_view::npos ? text.size() : first;
    if (text.compare(start, 7, "\\indent") == 0) start += 7;
    if (text.substr(start, p - start).find_first_not_of(" ~\\") == std::string_view::npos) continue;
    if (text.substr(p).find_first_not_of(" ~\\") == std::string_view::npos) continue;
    const char before = text[p - 1];
    if (before == '(' || before == '[' || before == '-') continue;
    if (p >= 3 && (text.substr(p - 3, 3) == "\xEF\xBC\x88" || text.substr(p - 3, 3) == "\xE3\x80\x8A")) continue;
    const bool blank = before == ' ' || before == '~';
    const bool mark = std::strchr(",;:.", before) != nullptr ||
                      (p >= 3 && static_cast<unsigned char>(text[p - 3]) == 0xEF && text[p - 2] == '\xBC') ||
                      (p >= 3 && static_cast<unsigned char>(text[p - 3]) == 0xE3 && text[p - 2] == '\x80');
    out.push_back({p, blank || mark ? 0 : 1});
  }
  return out;
}

// Whether the rule has anywhere to break a line's text (up to its "\\"):
// a formula (an "=" or operator, a fraction) or a place in its running
// text. A text with none is left as it is whatever its width.
bool breakable(std::string_view text) {
  if (text.find('$') != std::string_view::npos) return true;
  // (at once: blanks and control spaces only, or one brace group between
  // blanks, none of whose places is at the text's own level)
  const std::size_t first = text.find_first_not_of(' ');
  if (text.find_first_not_of(" ~\\") == std::string_view::npos) return false;
  if (text[first] == '{') {
    const std::size_t group = group_end(text, first);
    if (group != std::string_view::npos && text.find_first_not_of(' ', group) == std::string_view::npos) return false;
  }
  const std::vector<char> math = in_formula(text);
  return !text_breaks(text, math, tex_breaks(text, math)).empty();
}

// The record's text without the blanks at its end (and a control space
// "\ " there).
std::string_view trimmed_end(std::string_view t) {
  for (;;) {
    const std::size_t n = t.size();
    while (!t.empty() && (t.back() == ' ' || t.back() == '~' || t.back() == '\n')) t.remove_suffix(1);
    if (t.size() >= 1 && t.back() == '\\' && n > t.size() && !(t.size() >= 2 && t[t.size() - 2] == '\\'))
      t.remove_suffix(1);
    if (t.size() == n) return t;
  }
}

}  // namespace

double typeset_width(std::string_view record) { return text_width_of(record); }

std::vector<std::string> lines_on_the_page(std::string_view record, double at) {
  const std::size_t end = line_end(record);
  if (end == std::string_view::npos || !closed(record)) return {std::string(record)};
  if (at > kPastThePage && never_negative(record)) return {std::string(record)};
  if (!breakable(record.substr(0, end))) return {std::string(record)};
  const GroupMemo groups;  // (the groups of its formulas, read once)
  std::string text(record.substr(0, end));
  const std::string ending(record.substr(end));
  std::vector<std::string> out;
  double room = kTextWidth - at;
  const double slack = kSlack;
  for (int guard = 0; guard < 40; ++guard) {
    // (each of the text's measures worked out once)
    double shrink = 0;
    const double width = text_width_of(text, nullptr, &shrink);
    if (width <= room - slack) break;
    const std::vector<char> math = in_formula(text);
    const std::vector<std::size_t> places = tex_breaks(text, math);
    if (tex_fills(text, room, slack / 3, math, places, width, shrink)) break;
    const std::vector<FormulaAt> formulas = formulas_of(text);
    const std::vector<Break> breaks = breaks_of(text, formulas);
    // Before the last "=" that lets the line fit, else the last operator.
    // (a longer head is no narrower: the breaks of a level are tried in
    // order up to the first whose head no longer fits)
    std::size_t cut = std::string_view::npos;
    for (const int level : {0, 1, 2}) {
      for (const Break& b : breaks) {
        if (b.level != level) continue;
        if (typeset_width(text.substr(0, b.at) + "$") > room - slack) break;
        cut = b.at;
      }
      if (cut != std::string_view::npos) break;
    }
    if (cut != std::string_view::npos) {
      out.push_back(text.substr(0, cut) + "$\\\\[9pt]");
      text = "\\indent$" + text.substr(cut);
      room = kTextWidth;
      continue;
    }
    // Else in the running text, where TeX could break it but finds no
    // break it can fill: after the last blank or mark of punctuation that
    // lets the line fit, else between the last two characters that do.
    const std::vector<Break> marks = text_breaks(text, math, places);
    for (const int level : {0, 1}) {
      for (const Break& b : marks) {
        if (b.level > level) continue;
        if (typeset_width(std::string(trimmed_end(text.substr(0, b.at)))) > room - slack) break;
        cut = b.at;
      }
      if (cut != std::string_view::npos) break;
    }
    if (cut != std::string_view::npos) {
      out.push_back(std::string(trimmed_end(text.substr(0, cut))) + "\\\\[9pt]");
      text = "\\indent " + text.substr(text.find_first_not_of(' ', cut));
      room = kTextWidth;
      continue;
    }
    // A fraction wider than the line by itself: its parts in rows.
    const Widest frac = widest_fraction(formulas);
    if (frac.to == 0) break;
    const double before = typeset_width(text.substr(0, frac.from) + "$");
    const double rows_room = room - slack - before - 2 * kArrayColSep * kTypeSize - 2 * kNullDelimiter * kTypeSize;
    if (rows_room < kTextWidth / 4) break;
    const std::string rows = fraction_in_rows(std::string_view(text).substr(frac.from, frac.to - frac.from), rows_room);
    if (rows == text.substr(frac.from, frac.to - frac.from)) break;
    text = text.substr(0, frac.from) + rows + text.substr(frac.to);
  }
  out.push_back(text + ending);
  return out;
}

double width_at_most(std::string_view record) { return text_most(record); }

// What the rule reads of a record (scan_bytes).
[[gnu::always_inline]] inline PageSink::Scan PageSink::scan(std::string_view r, bool escaped) {
  return scan_bytes<Scan>(r, escaped);
}

// Whether the record could be the rule's by the state of the records before
// it (no drawing, table or tabbing open, or begun or ended by it; no braces
// or formula left open), and the state after it.
[[gnu::always_inline]] inline bool PageSink::read(std::string_view record) {
  const Scan& s = last_ = scan(record, false);
  const bool may_be_mine = environments_ == 0 && s.begins == 0 && s.ends == 0 && !open_;
  environments_ = std::max(0, environments_ + s.begins - s.ends);
  if (open_) {
    // (a formula or group open from the records before: theirs, until the
    // records since it close)
    const Scan p = escapes_ && !record.empty() ? scan(record, true) : s;
    failed_ = failed_ || depth_ + p.least < 0;
    depth_ += p.depth;
    odd_dollars_ ^= p.odd_dollars;
    if (!record.empty()) escapes_ = escapes(record, escapes_);
    open_ = failed_ || depth_ != 0 || odd_dollars_;
  } else if (s.least < 0 || s.depth != 0 || s.odd_dollars) {
    open_ = true;
    failed_ = s.least < 0;
    depth_ = s.depth;
    odd_dollars_ = s.odd_dollars;
    escapes_ = escapes(record, false);
  }
  return may_be_mine;
}

// Every record is read for the state (its braces, dollars and environments,
// sixteen bytes at a time); only a record that ends its line, closes its
// own braces and formulas and could be the rule's is looked at further, and
// measured only where the most it and the records before it on its line
// take (width_at_most) could outrun the page; a record that leaves a
// formula or braces open is held with those after it until they close.
// Every other record is written as it is, as the rule leaves it.
void PageSink::write(std::string_view record) {
  const bool was_open = open_;
  const bool mine = read(record);
  if (!held_.empty()) {
    hold(record);
    return;
  }
  if (!was_open && open_ && mine && !failed_ && joinable(record) && record.find("\\\\") == std::string_view::npos) {
    // (a formula or braces left open for the records after it: held until
    // they close)
    held_.emplace_back(record);
    return;
  }
  put(record, mine && last_.least >= 0 && last_.depth == 0 && !last_.odd_dollars, {});
}

// A record while records are held: held too while the formula or braces
// stay open and the line goes on; where they close at the end of the line
// the records are measured as the one text they make (joined by the line
// ends between them, which TeX reads as blanks); else written as they are.
void PageSink::hold(std::string_view record) {
  const std::size_t end = line_end(record);
  const std::size_t ends = record.find("\\\\");
  const bool ok = last_.begins == 0 && last_.ends == 0 && joinable(record) && !failed_;
  if (open_ && ok && ends == std::string_view::npos) {
    held_.emplace_back(record);
    return;
  }
  std::vector<std::string> records = std::move(held_);
  held_.clear();
  records.emplace_back(record);
  if (!open_ && ok && (ends == std::string_view::npos || ends == end)) {
    std::string text;
    for (const std::string& r : records) text += (text.empty() ? "" : "\n") + r;
    put(text, closed(text), records);
    return;
  }
  for (const std::string& r : records) put(r, false, {});
}

void PageSink::close() {
  std::vector<std::string> records = std::move(held_);
  held_.clear();
  for (const std::string& r : records) put(r, false, {});
  book_.close();
}

// Whether a record may be read with those after it as one text: no comment
// (it would take the next record's text), no backslash at its end (it would
// take the line's end), no tabbing, drawing or table cell.
bool PageSink::joinable(std::string_view r) {
  for (std::size_t p = r.find('%'); p != std::string_view::npos; p = r.find('%', p + 1))
    if (p == 0 || r[p - 1] != '\\') return false;
  return running(r) && (r.empty() || r.back() != '\\');
}

// Whether a record is running text: no tabbing, drawing or table cell.
bool PageSink::running(std::string_view r) {
  return r.find("\\>") == std::string_view::npos && r.find("\\put") == std::string_view::npos &&
         r.find('&') == std::string_view::npos;
}

// The text of a record (or of held records, `records` as they were written)
// to the book: measured where `mine` (a record the rule may break: it ends
// its line and closes its own braces and formulas) and the
// most it and the records before it on its line take could outrun the page;
// written as it came where the rule leaves it.
void PageSink::put(std::string_view text, bool mine, const std::vector<std::string>& records) {
  const auto as_it_came = [&] {
    if (records.empty()) book_.write(text);
    for (const std::string& r : records) book_.write(r);
  };
  const std::size_t end = line_end(text);
  if (end == std::string_view::npos) {
    // (the line goes on: the record's width is carried into it, unless it is blank)
    if (text.find_first_not_of(" \t") == std::string_view::npos) {
      carried_.clear();
      carried_ends_.clear();
    } else {
      carried_.append(text);
      carried_ends_.push_back(carried_.size());
    }
    as_it_came();
    return;
  }
  // (the most the line may take, and the least that surely fits)
  constexpr double kFits = kTextWidth - kSlack - 1.0;
  bool measure = mine;
  double most = 0;
  if (measure) {
    most = text_most(text.substr(0, end));
    double before = 0;
    for (std::size_t k = 0; k < carried_ends_.size() && most + before < kTextWidth; ++k)
      before += text_most(carried(k)) + .333 * kTypeSize;
    // (one that has nowhere to break is left as it is, unmeasured)
    measure = most + before > kFits && running(text) && breakable(text.substr(0, end));
  }
  if (measure) {
    // The records before it on the line by their widths (all of them but
    // where the line is past the page already and nothing of it or after
    // can take less than nothing: it is left as it is), and the record
    // measured only where the most it takes with them could outrun the page.
    const bool past_is_final = never_negative(carried_) && never_negative(text);
    double at = 0;
    for (std::size_t k = 0; k < carried_ends_.size() && !(past_is_final && at > kPastThePage); ++k)
      at = at + typeset_width(carried(k)) + .333 * kTypeSize;
    measure = most + at > kFits && !(past_is_final && at > kPastThePage);
    if (measure) {
      const std::vector<std::string> lines = lines_on_the_page(text, at);
      if (lines.size() == 1 && lines[0] == text) {
        as_it_came();
      } else {
        for (std::string line : lines) {
          std::replace(line.begin(), line.end(), '\n', ' ');
          book_.write(line);
        }
      }
    }
  }
  if (!measure) as_it_came();
  carried_.clear();
  carried_ends_.clear();
}

// Whether the record ends in a backslash that skips the first byte of what
// follows it (the last of an odd run).
bool PageSink::escapes(std::string_view r, bool escaped) {
  return !r.empty() && r.back() == '\\' && !skipped(r.data(), r.size() - 1, escaped);
}

std::string_view PageSink::carried(std::size_t k) const {
  const std::size_t from = k == 0 ? 0 : carried_ends_[k - 1];
  return std::string_view(carried_).substr(from, carried_ends_[k] - from);
}

}  // namespace qov::book
