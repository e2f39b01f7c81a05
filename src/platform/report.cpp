#include "platform/report.h"

namespace qov {

namespace {

// The pieces joined in the room `kept` holds, written to the sink; the room
// kept for the next record.
void write_joined(Sink& sink, std::string& kept, std::initializer_list<Piece> pieces) {
  std::string room = std::move(kept);
  room.clear();
  if (room.capacity() < 96) room.reserve(96);
  append(room, pieces);
  sink.write(room);
  kept = std::move(room);
}

}  // namespace

// Out of line: every routine that writes a record of pieces calls these, and
// one copy of each serves them all.
void Report::result(std::initializer_list<Piece> pieces) { write_joined(result_, line_, pieces); }
void Report::book(std::initializer_list<Piece> pieces) { write_joined(book_, line_, pieces); }

}  // namespace qov
