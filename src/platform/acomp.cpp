#include "platform/acomp.h"

#include "platform/text.h"

namespace qov {

void CHTOIN(int N, const std::string& TEXT, std::vector<int>& ICODES) {
  if (N < 1) return;
  if (static_cast<int>(ICODES.size()) < N) ICODES.resize(N);
  int i = 0;
  for (std::size_t p = 0; p < TEXT.size() && i < N;) {
    const int len = utf8_len(TEXT, p);
    const std::string gb = utf8_to_gbk(std::string_view(TEXT).substr(p, len));
    p += len;
    if (len == 1) {
      ICODES[i++] = static_cast<unsigned char>(TEXT[p - 1]);
      continue;
    }
    // One column per byte on disk: two for a Chinese character, one for the
    // euro sign (0x80) and for a character outside GBK, written as '?'
    // (neither a separator nor a blank).
    for (std::size_t k = 0; k < gb.size() && i < N; ++k) ICODES[i++] = static_cast<unsigned char>(gb[k]);
  }
  while (i < N) ICODES[i++] = ' ';
}

namespace {

void squeeze(const std::string& A, std::string& B, int separator) {
  const int n = gb_width(A);
  std::vector<int> codes;
  CHTOIN(n, A, codes);
  for (int i = 0; i + 1 < n; ++i) {
    if (codes[i] != separator) continue;
    int k = 0;
    while (i + 1 + k < n && codes[i + 1 + k] == ' ') ++k;
    if (k == 0) continue;
    // The separator and the blanks after it are single bytes, so column i
    // starts the separator's byte and the gap is the k bytes behind it.
    const std::size_t at = gb_cut(A, i).size() + 1;
    B = A.substr(0, at) + A.substr(at + k) + std::string(k, ' ');
    return;
  }
  if (&B != &A) B = A;
}

}  // namespace

void ACOMP(const std::string& A, std::string& B) { squeeze(A, B, '='); }
void ACOMP47(const std::string& A, std::string& B) { squeeze(A, B, '/'); }
void ACOMP58(const std::string& A, std::string& B) { squeeze(A, B, ':'); }

}  // namespace qov
