// A verdict that the member as strengthened does not hold, or that the
// method cannot strengthen it, is not preceded by an answer it overturns:
// read on a run's result file and status line by the property tests and the
// random-input test.
#pragma once
#include <algorithm>
#include <regex>
#include <string>
#include <vector>

#include "e2e/e2e_support.h"

namespace qov::e2e {

// The words of a verdict on the strengthened member (or on the method): it
// does not hold, no size answers it, the method cannot strengthen it. (A
// verdict on the existing member, "原构件承载力不足", "需要加固", is none.)
inline const std::vector<std::string>& cannot_verdicts() {
  static const std::vector<std::string> words = {
      "不能用此法加固", "不能用粘", "不能加固此柱", "截面太小", "截面尺寸过小", "截面尺寸不足", "不满足剪压比要求",
      "不满足截面限制条件", "不满足承载力要求", "还需要加固", "仍不满足", "需继续加固", "不满足面内", "不满足面外",
      "置换混凝土强度不足", "不能按此加固"};
  return words;
}

// Where in `text` a cannot-verdict begins (npos: none).
inline std::size_t cannot_verdict_at(const std::string& text) {
  std::size_t at = std::string::npos;
  for (const std::string& w : cannot_verdicts()) at = std::min(at, text.find(w));
  return at;
}

// A whole verdict that the strengthened member holds.
inline bool says_it_holds(const std::string& line) {
  for (const char* w : {"加固后满足要求", "且满足剪压比要求", "满足面内、面外稳定要求"})
    if (line.find(w) != std::string::npos) return true;
  const std::string holds = "满足承载力要求", refused = "不满足承载力要求";
  for (std::size_t p = line.find(holds); p != std::string::npos; p = line.find(holds, p + 1))
    if (p < 3 || line.compare(p - 3, refused.size(), refused) != 0) return true;
  return false;
}

// What a run presents as an answer above a verdict that overturns it (""
// nothing):
// - in the status line, before the first words of a cannot-verdict, a part
//   (between commas or semicolons) that gives a length, an area or an area
//   per length (mm, mm^2, mm^2/mm) or a detailing ("按构造") and compares
//   nothing (a part that compares, "所需A"s为...>...", is the verdict's
//   reason);
// - in the result file, a line that says the strengthened member holds
//   above one with a cannot-verdict.
inline std::string answer_before_verdict(const std::string& result_file, const std::string& status) {
  static const std::regex amount(R"(=\s*-?[0-9.]+\s*mm(\^2)?(/mm)?([^A-Za-z0-9]|$))");
  if (const std::size_t at = cannot_verdict_at(status); at != std::string::npos) {
    std::string head = status.substr(0, at);
    for (const std::string& wide : {std::string("，"), std::string("；"), std::string(";")})
      for (std::size_t p = head.find(wide); p != std::string::npos; p = head.find(wide))
        head.replace(p, wide.size(), ",");
    std::size_t from = 0;
    while (from <= head.size()) {
      const std::size_t to = std::min(head.find(',', from), head.size());
      const std::string part = head.substr(from, to - from);
      bool compares = false;
      for (const char* c : {"<", ">", "≤", "≥", "＜", "＞", "为", "大于", "小于", "超"})
        compares |= part.find(c) != std::string::npos;
      if ((std::regex_search(part, amount) || part.find("按构造") != std::string::npos) && !compares)
        return "the status gives \"" + part + "\" above its verdict: " + status;
      from = to + 1;
    }
  }
  std::string held;
  for (const std::string& line : lines_of(result_file)) {
    const bool cannot = cannot_verdict_at(line) != std::string::npos;
    if (!held.empty() && cannot) return "\"" + held + "\" above \"" + line + "\"";
    if (held.empty() && !cannot && says_it_holds(line)) held = line;
  }
  return "";
}

}  // namespace qov::e2e
