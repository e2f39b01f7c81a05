#include "book/waveline.h"

#include <algorithm>
#include <string>

#include "platform/fortran.h"
#include "platform/streams.h"

namespace qov::book {

namespace {

// "\put(x,y){\line(dir){" then the length text and "}}".
void seg(Report& rp, int x, int y, const char* dir, const std::string& len) {
  rp.book({"\\put(", Iw(x, 4), ",", Iw(y, 4), "){\\line(", dir, "){", len, "}}"});
}

}  // namespace

void WAVELINE(Report& rp, int x1, int y1, int x2, int y2) {
  if (y1 == y2) {
    const int L = (x2 - x1) / 2 - 3;
    const int c = x1 + L;
    // A span too short for the zig-zag has no straight pieces (LaTeX refuses
    // a line of negative length; one of length 0 draws nothing).
    if (L > 0) seg(rp, x1 - 5, y1, "1,0", Iw(L, 3));
    seg(rp, c - 5, y1, "2,5", "4");
    seg(rp, c - 1, y1 + 9, "2,-5", "8");
    seg(rp, c + 7, y1 - 9, "2,5", "4");
    if (L > 0) seg(rp, c + 11, y1, "1,0", Iw(L, 3));
  }
  if (x1 == x2) {
    const int M = (y2 - y1) / 2 - 3;
    const int a = y1 + M;
    if (M > 0) seg(rp, x1, y1 - 5, "0,1", Iw(M, 3));
    seg(rp, x1, a - 5, "5,2", Iw(10, 3));
    seg(rp, x1 + 9, a - 1, "-5,2", Iw(18, 3));
    seg(rp, x1 - 9, a + 7, "5,2", Iw(10, 3));
    if (M > 0) seg(rp, x1, a + 11, "0,1", Iw(M, 3));
  }
}

void DOT81LINEX(Report& rp, int x1, int y, int x2) {
  const int n = (x2 - x1) / 10;
  rp.book({"\\multiput(", Iw(x1, 4), ",", Iw(y, 4), ")(11,0){", Iw(n, 4), "}{\\line(1,0){8}}"});
  rp.book({"\\multiput(", Iw(x1 + 9, 4), ",", Iw(y, 4), ")(11,0){", Iw(n - 1, 4),
           "}{\\line(1,0){1}}"});
}

}  // namespace qov::book
