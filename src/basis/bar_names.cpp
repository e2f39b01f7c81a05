#include "basis/bar_names.h"

#include <array>

namespace qov::basis {

namespace {

bool alnum(char c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}
bool letter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool bare(std::string_view symbol) {
  for (const char c : symbol)
    if (!letter(c)) return false;
  return !symbol.empty();
}

// A prime at `rest`, the text after a symbol: the symbol goes on as
// another one (A_s' or A_s^, beside A_s; As', A"s" or As″ beside As).
bool primed(std::string_view rest, bool book) {
  // (every prime starts with one of these bytes: ', ", the first of ″, ^)
  if (rest.empty() || (rest[0] != '\'' && rest[0] != '"' && rest[0] != '\xE2' && rest[0] != '^')) return false;
  if (rest.starts_with("'") || rest.starts_with("\"") || rest.starts_with("″")) return true;
  if (!book) return false;
  for (const std::string_view p : {"^,", "^\\prime", "^{,", "^{\\prime"})
    if (rest.starts_with(p)) return true;
  return false;
}

// Whether a book symbol at `i` stands on its own: not the tail of a control
// word (\xA_s), not a superscript's or a subscript's (^A_s, _A_s); TeX sets a
// symbol beside a letter as a product (f_yA_s), so a letter before it is a
// boundary.
bool book_start(std::string_view text, std::size_t i) {
  if (i == 0) return true;
  const char before = text[i - 1];
  // (a control word of its own, \xi after \leq, starts a symbol)
  if (text[i] == '\\') return before != '\\';
  if (before == '^' || before == '_') return false;
  std::size_t j = i;
  while (j > 0 && letter(text[j - 1])) --j;
  return !(j < i && j > 0 && text[j - 1] == '\\');
}

// The stress block factor glued before a symbol at `i` in a result-file
// line: "α1Fc", "α10Fc0".
bool after_alpha1(std::string_view text, std::size_t i) {
  const std::string_view before = text.substr(0, i);
  return before.ends_with("α1") || before.ends_with("α10");
}

}  // namespace

std::string name_bars(std::string_view text, BarNames names, bool book) {
  if (names == BarNames::plain) return std::string(text);
  // Longest first, so that A^,_s is not read as its tail.
  static constexpr std::array<std::string_view, 4> kBook = {"A^,_s", "f^,_y", "A_s", "f_y"};
  static constexpr std::array<std::string_view, 9> kResult = {"A\"s", "A″s", "F\"y", "F″y", "f\"y",
                                                              "f″y", "As",  "Fy",  "fy"};
  std::string out;
  out.reserve(text.size() + 16);
  const bool fcm = names == BarNames::existing0_fcm || names == BarNames::plain_fcm;
  std::size_t i = 0;
  while (i < text.size()) {
    bool done = false;
    if (book) {
      // A book symbol renamed only where it stands on its own.
      if (!book_start(text, i)) {
        out.push_back(text[i++]);
        continue;
      }
      // The existing concrete's strength f_c as the existing section's own
      // lines name it: f_c before a product's next factor ("f_cbh_0",
      // "f_cA"), not a longer subscript (f_{cc}, f_cm, f_ck, f_cu, f_c0).
      const std::string_view concrete = fcm ? "f_{cm}" : "f_{c0}";
      if (text.substr(i, 3) == "f_c" &&
          (i + 3 >= text.size() || std::string_view("{0123456789cmkut").find(text[i + 3]) ==
                                       std::string_view::npos)) {
        out.append(concrete);
        i += 3;
        continue;
      }
      // A writer's own f_{c0} is the strength it is given: the older code's
      // f_{cm} where the caller works with it.
      if (fcm && text.substr(i, 6) == "f_{c0}" &&
          !primed(text.substr(i + 6), true)) {
        out.append(concrete);
        i += 6;
        continue;
      }
      for (const std::string_view t : kBook) {
        if (names == BarNames::plain_fcm) break;
        if (text.substr(i, t.size()) == t && !primed(text.substr(i + t.size()), true)) {
          out.append(t.substr(0, t.size() - 1)).append("{").push_back(t.back());
          out.append("0}");
          i += t.size();
          done = true;
          break;
        }
      }
    } else {
      const bool boundary = i == 0 || !alnum(text[i - 1]);
      // The older code's fcm (A- and B-class buildings in seismic appraisal)
      // under the name the caller's result lines give it, Fcm: the writer's
      // Fc and Fc0, also glued to the stress block factor before it
      // ("α1Fc(", "α10Fc0") or to the width after it ("Fcb", "Fcbx", which
      // become "Fcm×b", "Fcm×bx").
      if (fcm && text.substr(i, 2) == "Fc" && (boundary || after_alpha1(text, i))) {
        std::size_t end = i + 2;
        if (end < text.size() && text[end] == '0') ++end;
        const bool whole = end >= text.size() || !alnum(text[end]);
        const bool width = !whole && end == i + 2 && text[end] == 'b';
        if ((whole || width) && !primed(text.substr(end), false)) {
          out.append(width ? "Fcm×" : "Fcm");
          i = end;
          continue;
        }
      }
      if (!boundary) {
        out.push_back(text[i++]);
        continue;
      }
      // The existing concrete's Fc as Fc0, where the caller's other result
      // lines name it so.
      if (names == BarNames::existing0_fc0 && text.substr(i, 2) == "Fc" &&
          (i + 2 >= text.size() || !alnum(text[i + 2])) && !primed(text.substr(i + 2), false)) {
        out.append("Fc0");
        i += 2;
        continue;
      }
      for (const std::string_view t : kResult) {
        if (names == BarNames::plain_fcm) break;
        const std::size_t end = i + t.size();
        if (text.substr(i, t.size()) == t && (end >= text.size() || !alnum(text[end])) &&
            !primed(text.substr(end), false)) {
          out.append(t).push_back('0');
          i = end;
          done = true;
          break;
        }
      }
    }
    if (!done) out.push_back(text[i++]);
  }
  return out;
}

BarNames with_older_concrete(BarNames names) {
  switch (names) {
    case BarNames::plain:
    case BarNames::plain_fcm:
      return BarNames::plain_fcm;
    case BarNames::existing0:
    case BarNames::existing0_fc0:
    case BarNames::existing0_fcm:
      return BarNames::existing0_fcm;
  }
  return names;
}

std::string rename_symbols(std::string_view text, const std::vector<SymbolName>& names, bool book) {
  if (names.empty()) return std::string(text);
  // (a character no name starts with starts no symbol: the run up to the
  // next one that does is copied as it stands)
  std::array<bool, 256> first{};
  for (const SymbolName& n : names)
    if (!n.from.empty()) first[static_cast<unsigned char>(n.from.front())] = true;
  std::string out;
  out.reserve(text.size() + 16);
  std::size_t i = 0;
  while (i < text.size()) {
    if (!first[static_cast<unsigned char>(text[i])]) {
      std::size_t j = i + 1;
      while (j < text.size() && !first[static_cast<unsigned char>(text[j])]) ++j;
      out.append(text.substr(i, j - i));
      i = j;
      continue;
    }
    // (whether a symbol may start here is asked only of a name that is there)
    int start = -1;
    bool done = false;
    const std::string_view rest = text.substr(i);
    for (const SymbolName& n : names) {
      if (n.from.empty() || rest.front() != n.from.front() || !rest.starts_with(n.from)) continue;
      if (start < 0) start = (book ? book_start(text, i) : i == 0 || !alnum(text[i - 1])) ? 1 : 0;
      if (start == 0) continue;
      const std::size_t end = i + n.from.size();
      // (in the book a bare letter, e, x, M, is a symbol only apart from
      // other letters, "max" being a word, and without a sub- or
      // superscript after it: e_a, e_0, x_b, M_u, M^2_{m0} are others)
      if (book && bare(n.from) &&
          ((i > 0 && letter(text[i - 1])) ||
           (end < text.size() && (letter(text[end]) || text[end] == '_' || text[end] == '^'))))
        continue;
      // (in the book a letter after a one-letter subscript is TeX's product,
      // f_cA, h_0x; a digit or a brace goes on with the subscript)
      if (end < text.size() && (book ? text[end] == '{' || (text[end] >= '0' && text[end] <= '9') : alnum(text[end])))
        continue;
      if (primed(text.substr(end), book)) continue;
      out.append(n.to);
      i = end;
      done = true;
      break;
    }
    if (!done) out.push_back(text[i++]);
  }
  return out;
}

namespace detail {

void NamingSink::write(std::string_view record) {
  if (!open_) return;
  if (symbols_) {
    const std::string renamed =
        rename_symbols(name_bars(record, names_, book_), book_ ? symbols_->book : symbols_->result, book_);
    if (book_) to_.book(std::string_view(renamed));
    else to_.result(std::string_view(renamed));
    return;
  }
  if (names_ == BarNames::plain) {
    if (book_) to_.book(record);
    else to_.result(record);
    return;
  }
  const std::string named = name_bars(record, names_, book_);
  if (book_) to_.book(std::string_view(named));
  else to_.result(std::string_view(named));
}

}  // namespace detail

}  // namespace qov::basis
