#include "book/texfigmsanv.h"

#include "book/waveline.h"
#include "platform/fortran.h"

namespace qov::book {

namespace {

void put_line(Report& rp, int x, int y, const char* dir, int length) {
  rp.book({"\\put(", Iw(x, 4), ",", Iw(y, 4), "){\\line(", dir, "){", Iw(length, 3), "}}"});
}

}  // namespace

void TEXFIGMSANV(Report& rp) {
  rp.book(R"(\begin{picture}(120,120)(-10,-10))");
  rp.book(R"(\thicklines)");
  rp.book(R"(\color{black})");
  put_line(rp, 10, 60, "1,0", 80);  // the member surface
  rp.book(R"(\thinlines)");
  WAVELINE(rp, 10, 15, 90, 15);
  WAVELINE(rp, 10, 15, 10, 60);
  WAVELINE(rp, 90, 15, 90, 60);

  rp.book(R"(\thicklines)");
  rp.book(R"(\put(35,67){\vector(1,0){30}})");
  rp.book(R"(\put(50,70){\vector(0,1){20}})");
  rp.book(R"(\put(38,73){V})");
  rp.book(R"(\put(58,87){N})");

  // The anchor with its splayed end.
  put_line(rp, 50, 35, "0,1", 29);
  put_line(rp, 50, 35, "-1,-1", 10);
  put_line(rp, 50, 35, "1,-1", 10);
  rp.book(R"(\end{picture})");
  rp.book(R"(\ \\[9pt])");
}

}  // namespace qov::book
