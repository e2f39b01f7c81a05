#include "basis/book_text.h"

namespace qov::basis {

namespace {

// The TeX name of the Greek letter at the start of `s` (UTF-8, two bytes),
// or nullptr. Capitals that look like Latin ones are set upright.
const char* greek(std::string_view s) {
  static const char* const capitals[25] = {
      R"(\mathrm{A})", R"(\mathrm{B})", R"(\Gamma)", R"(\Delta)", R"(\mathrm{E})", R"(\mathrm{Z})",
      R"(\mathrm{H})", R"(\Theta)", R"(\mathrm{I})", R"(\mathrm{K})", R"(\Lambda)", R"(\mathrm{M})",
      R"(\mathrm{N})", R"(\Xi)", R"(\mathrm{O})", R"(\Pi)", R"(\mathrm{P})", nullptr, R"(\Sigma)",
      R"(\mathrm{T})", R"(\Upsilon)", R"(\Phi)", R"(\mathrm{X})", R"(\Psi)", R"(\Omega)"};
  static const char* const smalls[25] = {
      R"(\alpha)", R"(\beta)", R"(\gamma)", R"(\delta)", R"(\varepsilon)", R"(\zeta)", R"(\eta)",
      R"(\theta)", R"(\iota)", R"(\kappa)", R"(\lambda)", R"(\mu)", R"(\nu)", R"(\xi)", "o",
      R"(\pi)", R"(\rho)", R"(\varsigma)", R"(\sigma)", R"(\tau)", R"(\upsilon)", R"(\varphi)",
      R"(\chi)", R"(\psi)", R"(\omega)"};
  if (s.size() < 2) return nullptr;
  const unsigned cp = ((static_cast<unsigned char>(s[0]) & 0x1Fu) << 6) | (static_cast<unsigned char>(s[1]) & 0x3Fu);
  if ((static_cast<unsigned char>(s[0]) & 0xE0u) != 0xC0u || (static_cast<unsigned char>(s[1]) & 0xC0u) != 0x80u)
    return nullptr;
  if (cp >= 0x391 && cp <= 0x3A9) return capitals[cp - 0x391];
  if (cp >= 0x3B1 && cp <= 0x3C9) return smalls[cp - 0x3B1];
  return nullptr;
}

bool alnum(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// The run of letters and digits from `i`.
std::string_view run(std::string_view s, std::size_t i) {
  std::size_t j = i;
  while (j < s.size() && alnum(s[j])) ++j;
  return s.substr(i, j - i);
}

}  // namespace

std::string book_text(std::string_view s) {
  std::string out;
  out.reserve(s.size() + 16);
  bool math = false;
  for (std::size_t i = 0; i < s.size();) {
    const char c = s[i];
    if (c == '\\' && i + 1 < s.size()) {
      out.append(s.substr(i, 2));
      i += 2;
      continue;
    }
    if (c == '$') math = !math;
    if (math || c == '$') {
      out += c;
      ++i;
      continue;
    }
    if (const char* name = greek(s.substr(i))) {
      i += 2;
      out += '$';
      out += name;
      while (i < s.size() && s[i] == '\'') out += s[i++];
      const std::string_view sub = run(s, i);
      if (!sub.empty()) {
        out += sub.size() == 1 ? "_" : "_{";
        out += sub;
        if (sub.size() > 1) out += '}';
        i += sub.size();
      }
      out += '$';
      continue;
    }
    switch (c) {
      case '^': {
        const std::string_view sup = run(s, i + 1);
        if (sup.empty()) {
          out += R"(\textasciicircum{})";
        } else {
          out += "$^{";
          out += sup;
          out += "}$";
        }
        i += 1 + sup.size();
        continue;
      }
      case '%': out += R"(\%)"; break;
      case '&': out += R"(\&)"; break;
      case '#': out += R"(\#)"; break;
      case '_': out += R"(\_)"; break;
      case '~': out += R"(\textasciitilde{})"; break;
      default: out += c;
    }
    ++i;
  }
  return out;
}

}  // namespace qov::basis
