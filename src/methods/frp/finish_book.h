// The end of every path of an FRP calculation.
#pragma once
#include <string>

#include "platform/report.h"

namespace qov::frp {

// The summary squeezed `squeezes` times by ACOMP into the status line (0: as
// it stands), the book ended and both files closed.
void finish_book(Report& rp, const std::string& summary, int squeezes);

// A stop on input beyond what the method treats: the reason to the result
// file, the book and the status line, then the book ended.
void stop(Report& rp, const std::string& reason);

}  // namespace qov::frp
