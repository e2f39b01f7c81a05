#include "platform/report.h"

namespace qov {

// Out of line: every routine that writes a record of pieces calls these, and
// one copy of each serves them all.
void Report::result(std::initializer_list<Piece> pieces) { result_.write(line(pieces)); }
void Report::book(std::initializer_list<Piece> pieces) { book_.write(line(pieces)); }

}  // namespace qov
