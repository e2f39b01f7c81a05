#include "shell/acomp.h"

#include "platform/text.h"

namespace qov::shell {

void CHTOIN(int N, const std::string& TEXT, std::vector<int>& ICODES) {
  if (N < 1) return;
  if (static_cast<int>(ICODES.size()) < N) ICODES.resize(N);
  int i = 0;
  for (std::size_t p = 0; p < TEXT.size() && i < N;) {
    const int len = utf8_len(TEXT, p);
    if (len == 1) {
      ICODES[i++] = static_cast<unsigned char>(TEXT[p++]);
      continue;
    }
    const std::string gb = utf8_to_gbk(std::string_view(TEXT).substr(p, len));
    p += len;
    // Two columns. A character outside GBK has no code of its own; it reads
    // as '?' in both columns, which is neither a separator nor a blank.
    const bool two = gb.size() == 2;
    for (int k = 0; k < 2 && i < N; ++k)
      ICODES[i++] = two ? static_cast<unsigned char>(gb[k]) : '?';
  }
  while (i < N) ICODES[i++] = ' ';
}

namespace {

void squeeze(const std::string& A, std::string& B, int separator) {
  // The separator and the blank are ASCII, and no byte of a GB2312 character
  // is either, so the columns of A are read from its UTF-8 text directly: a
  // single byte is one column, any longer character two.
  const int n = gb_width(A);
  int col = 0;
  for (std::size_t p = 0; p < A.size() && col + 1 < n;) {
    const int len = utf8_len(A, p);
    if (len != 1 || static_cast<unsigned char>(A[p]) != separator) {
      col += len == 1 ? 1 : 2;
      p += len;
      continue;
    }
    std::size_t k = 0;
    while (p + 1 + k < A.size() && A[p + 1 + k] == ' ') ++k;
    if (k > 0) {
      const std::size_t at = p + 1;
      B = A.substr(0, at) + A.substr(at + k) + std::string(k, ' ');
      return;
    }
    ++col;
    ++p;
  }
  if (&B != &A) B = A;
}

}  // namespace

void ACOMP(const std::string& A, std::string& B) { squeeze(A, B, '='); }
void ACOMP47(const std::string& A, std::string& B) { squeeze(A, B, '/'); }
void ACOMP58(const std::string& A, std::string& B) { squeeze(A, B, ':'); }

}  // namespace qov::shell
