// The one-line summary of an anchor calculation in its status line: written
// into a 95-column text and squeezed by ACOMP there and back (each pass closes
// the blanks after one "=").
#pragma once
#include <string>

#include "platform/report.h"
#include "platform/text.h"
#include "platform/acomp.h"

namespace qov::anchors {

inline void squeezed_status(Report& rp, const std::string& text) {
  std::string a = gb_pad(text, 95), b;
  qov::ACOMP(a, b);
  qov::ACOMP(b, a);
  rp.status(a);
}

}  // namespace qov::anchors
