#include "e2e/across_lines.h"

#include <cmath>
#include <regex>

#include "e2e/e2e_support.h"

namespace qov::e2e {

namespace {

// f_{c} as f_c: one symbol however the line braces a one-letter subscript.
std::string symbol(const std::string& name) {
  static const std::regex one(R"(^f_\{([a-z0-9])\}$)");
  return std::regex_replace(name, one, "f_$1");
}

// The factors of the first term of a sum "a\times b\times c+...".
std::vector<std::string> first_factors(const std::string& sum) {
  const std::string term = sum.substr(0, sum.find_first_of("+]"));
  std::vector<std::string> factors;
  for (std::size_t at = 0;;) {
    const std::size_t next = term.find(R"(\times)", at);
    std::string f = term.substr(at, next == std::string::npos ? std::string::npos : next - at);
    f.erase(0, f.find_first_not_of(' '));
    factors.push_back(f);
    if (next == std::string::npos) break;
    at = next + 6;
  }
  return factors;
}

}  // namespace

std::vector<AcrossSubstitution> across_substitutions(const std::string& book) {
  static const std::regex shared(R"(N_\{u\\perp\}=0\.9\\varphi\[(\\psi_\{sc\})?(f_\{[a-z0-9]+\}|f_[a-z0-9]))");
  static const std::regex shared_numbers(R"(^\\indent\$=0\.9\\times[0-9.]+\[(.*))");
  static const std::regex hpfl(
      R"(^\$N_1=\\varphi[\(\[](f_\{[a-z0-9]+\}|f_[a-z0-9]).*\)=[0-9.]+\\times[\(\[]\s*([0-9.]+)\\times)");
  std::vector<AcrossSubstitution> found;
  const std::vector<std::string> lines = lines_of(book);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    std::smatch m;
    if (std::regex_search(lines[i], m, shared)) {
      AcrossSubstitution s{symbol(m[2].str()), ""};
      std::smatch n;
      if (i + 1 < lines.size() && std::regex_search(lines[i + 1], n, shared_numbers)) {
        // (psi_sc, a frame's, the first factor)
        const std::vector<std::string> f = first_factors(n[1].str());
        const std::size_t k = m[1].matched ? 1 : 0;
        if (k < f.size()) s.value = f[k];
      }
      found.push_back(s);
    } else if (std::regex_search(lines[i], m, hpfl)) {
      found.push_back({symbol(m[1].str()), m[2].str()});
    }
  }
  return found;
}

std::multimap<std::string, double> stated_strengths(const std::string& book) {
  static const std::regex chain(R"(((?:f_\{[a-z0-9]+\}=|f_[a-z0-9]=)+) *([0-9]+\.[0-9]+)N/mm\^2)");
  static const std::regex name(R"(f_\{[a-z0-9]+\}|f_[a-z0-9])");
  std::multimap<std::string, double> stated;
  for (std::sregex_iterator it(book.begin(), book.end(), chain), end; it != end; ++it) {
    const std::string names = (*it)[1].str();
    const double value = std::stod((*it)[2].str());
    for (std::sregex_iterator n(names.begin(), names.end(), name); n != end; ++n)
      stated.emplace(symbol(n->str()), value);
  }
  return stated;
}

std::string across_fault(const AcrossSubstitution& s, const std::multimap<std::string, double>& stated) {
  if (s.value.empty()) return "the check across names " + s.name + " without its numbers";
  const double v = std::stod(s.value);
  const auto [from, to] = stated.equal_range(s.name);
  if (from == to) return "the check across substitutes " + s.name + "=" + s.value + ", a symbol the book states nowhere";
  std::string values;
  for (auto it = from; it != to; ++it) {
    if (std::abs(it->second - v) < 1e-9 * std::max(1.0, v)) return "";
    values += (values.empty() ? "" : ", ") + std::to_string(it->second);
  }
  return "the check across substitutes " + s.name + "=" + s.value + ", the book states " + s.name + "=" + values;
}

}  // namespace qov::e2e
