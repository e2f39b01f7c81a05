#include "platform/line.h"

#include "platform/fortran.h"

namespace qov {

void Piece::append_to(std::string& out) const {
  switch (kind_) {
    case Text: out.append(s_); break;
    case Int: append_Iw(out, i_, w_); break;
    case Fixed: append_Fw(out, r_, w_, d_); break;
    case Exp: out += Ew(r_, w_, d_); break;
    case Alpha: out += Aw(s_, w_); break;
  }
}

void append(std::string& out, std::initializer_list<Piece> pieces) {
  for (const Piece& p : pieces) p.append_to(out);
}

std::string line(std::initializer_list<Piece> pieces) {
  std::string out;
  out.reserve(96);
  append(out, pieces);
  return out;
}

}  // namespace qov
