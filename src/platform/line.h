// One record of a result file or a calculation book, built in one call from
// text pieces and Fortran edit descriptors:
//
//   rp.result({" b=", I(b, 4), "; h01=", I(h01, 5), " mm"});
//   rp.book({R"(\>$f_c=)", F(fc, 4, 1), R"(N/mm^2$\\)"});
//
// I, F, E and A format as Iw, Fw.d, Ew.d and Aw of platform/fortran.h (right
// aligned, asterisks over a value that does not fit). A piece only refers to
// its text: the pieces of one call must outlive the call, which a braced list
// of temporaries does.
#pragma once
#include <initializer_list>
#include <string>
#include <string_view>

namespace qov {

// Iw: an integer in w columns.
struct I {
  I(long long value, int w) : v(value), w(w) {}
  long long v;
  int w;
};
// Fw.d: a real with d decimals in w columns.
struct F {
  F(double value, int w, int d) : v(value), w(w), d(d) {}
  double v;
  int w, d;
};
// Ew.d: a real as 0.ddddE+xx in w columns.
struct E {
  E(double value, int w, int d) : v(value), w(w), d(d) {}
  double v;
  int w, d;
};
// Aw: text in w GB2312 columns.
struct A {
  A(std::string_view text, int w) : s(text), w(w) {}
  std::string_view s;
  int w;
};

// One piece of a record: text, or a value with its edit descriptor. Records
// are built in thousands of places, each piece in place on the stack: a piece
// holds only what its kind needs (32 bytes), so that building one takes a few
// stores.
class Piece {
 public:
  // Always inlined, so that a literal's length is counted by the compiler
  // (also where the code is compiled for size).
  [[gnu::always_inline]] Piece(const char* text) : s_(text, __builtin_strlen(text)) {}
  Piece(std::string_view text) : s_(text) {}
  Piece(const std::string& text) : s_(text) {}
  Piece(const I& f) : kind_(Int), w_(f.w), i_(f.v) {}
  Piece(const F& f) : kind_(Fixed), w_(f.w), d_(f.d), r_(f.v) {}
  Piece(const E& f) : kind_(Exp), w_(f.w), d_(f.d), r_(f.v) {}
  Piece(const A& f) : kind_(Alpha), w_(f.w), s_(f.s) {}

  void append_to(std::string& out) const;

 private:
  enum Kind { Text, Int, Fixed, Exp, Alpha };
  Kind kind_ = Text;
  int w_ = 0, d_ = 0;
  union {
    std::string_view s_;  // Text, Alpha
    long long i_;         // Int
    double r_;            // Fixed, Exp
  };
};

// The pieces joined into one record.
std::string line(std::initializer_list<Piece> pieces);
// The pieces appended to `out`.
void append(std::string& out, std::initializer_list<Piece> pieces);

}  // namespace qov
