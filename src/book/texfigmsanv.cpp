#include "book/texfigmsanv.h"

#include "book/picture.h"
#include "book/waveline.h"

namespace qov::book {

namespace {

constexpr Fields kFields{4, 4, 3};

}  // namespace

void TEXFIGMSANV(Report& rp) {
  begin_picture(rp);
  rp.book(R"(\thicklines)");
  rp.book(R"(\color{black})");
  put_line(rp, 10, 60, RIGHT, 80, kFields);  // the member surface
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
  put_line(rp, 50, 35, UP, 29, kFields);
  put_line(rp, 50, 35, "-1,-1", 10, kFields);
  put_line(rp, 50, 35, "1,-1", 10, kFields);
  end_picture(rp);
}

}  // namespace qov::book
