#include "platform/acomp.h"

#include "platform/text.h"

namespace qov {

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
    // One column per byte on disk: two for a Chinese character, one for the
    // euro sign (0x80) and for a character outside GBK, written as '?'
    // (neither a separator nor a blank).
    for (std::size_t k = 0; k < gb.size() && i < N; ++k) ICODES[i++] = static_cast<unsigned char>(gb[k]);
  }
  while (i < N) ICODES[i++] = ' ';
}

namespace {

void squeeze(const std::string& A, std::string& B, int separator) {
  // The separator and the blank are ASCII, and no byte of a character that
  // is not (in UTF-8 or in GBK) is either, so they are found in A's bytes
  // directly. Every character takes at least one column, so a separator
  // before A's last byte is before its last column.
  for (std::size_t p = 0; p + 1 < A.size(); ++p) {
    if (static_cast<unsigned char>(A[p]) != separator) continue;
    std::size_t k = 0;
    while (p + 1 + k < A.size() && A[p + 1 + k] == ' ') ++k;
    if (k == 0) continue;
    const std::size_t at = p + 1;
    std::string r;  // (B may be A)
    r.reserve(A.size());
    r.append(A, 0, at);
    r.append(A, at + k);
    r.append(k, ' ');
    B = std::move(r);
    return;
  }
  if (&B != &A) B = A;
}

}  // namespace

void ACOMP(const std::string& A, std::string& B) { squeeze(A, B, '='); }
void ACOMP47(const std::string& A, std::string& B) { squeeze(A, B, '/'); }
void ACOMP58(const std::string& A, std::string& B) { squeeze(A, B, ':'); }

}  // namespace qov
