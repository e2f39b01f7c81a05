#include "basis/bar_names.h"

#include <array>

namespace qov::basis {

namespace {

bool alnum(char c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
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
  std::size_t i = 0;
  while (i < text.size()) {
    bool done = false;
    // The existing concrete's strength f_c (a whole symbol: "f_cb", "f_c b",
    // not f_{cc} or f_{cm}) as the existing section's own lines name it.
    if (book && text.substr(i, 3) == "f_c" && (i + 3 >= text.size() || text[i + 3] != '{')) {
      out.append("f_{c0}");
      i += 3;
      continue;
    }
    if (book) {
      for (const std::string_view t : kBook) {
        if (text.substr(i, t.size()) == t) {
          out.append(t.substr(0, t.size() - 1)).append("{").push_back(t.back());
          out.append("0}");
          i += t.size();
          done = true;
          break;
        }
      }
    } else if (i == 0 || !alnum(text[i - 1])) {
      for (const std::string_view t : kResult) {
        const std::size_t end = i + t.size();
        if (text.substr(i, t.size()) == t && (end >= text.size() || !alnum(text[end]))) {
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

namespace detail {

void NamingSink::write(std::string_view record) {
  if (!open_) return;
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
