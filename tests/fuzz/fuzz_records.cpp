// libFuzzer target: the value records of the input-data files, and the column
// helpers on the same bytes taken as UTF-8. The first bytes choose the kinds
// of the values asked for (integer, real, double, text), the rest is the file
// as it stands on disk (GBK). Whatever the text, a read either gives a value
// or fails, a failure has a reason, and after the first failure every read
// fails.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/records.h"
#include "platform/text.h"

namespace {

// The column helpers on any text: a width is the bytes written to disk, and a
// cut is a prefix of whole characters within the width.
void check_columns(const std::string& s) {
  const int w = qov::gb_width(s);
  if (w != static_cast<int>(qov::utf8_to_gbk(s).size())) std::abort();
  for (int width : {0, 1, w / 2, w - 1, w}) {
    if (width < 0) continue;
    const std::string cut = qov::gb_cut(s, width);
    if (s.compare(0, cut.size(), cut) != 0 || qov::gb_width(cut) > width) std::abort();
    if (cut.size() < s.size() && qov::gb_width(s.substr(0, cut.size() + qov::utf8_len(s, cut.size()))) <= width)
      std::abort();  // the next character would have fitted
    if (qov::gb_width(qov::gb_pad(s, width)) != width) std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  check_columns(std::string(reinterpret_cast<const char*>(data), size));
  const std::size_t plan = size < 8 ? size : 8;
  qov::ValueReader r(qov::gbk_to_utf8(std::string(reinterpret_cast<const char*>(data) + plan, size - plan)));
  bool failed = false;
  for (int i = 0; i < 64; ++i) {
    const int kind = plan ? (data[i % plan] >> (2 * (i / plan % 4))) & 3 : i % 4;
    bool ok = false;
    if (kind == 0) {
      int v = 0;
      ok = r.get(v);
    } else if (kind == 1) {
      float v = 0;
      ok = r.get(v);
    } else if (kind == 2) {
      double v = 0;
      ok = r.get(v);
    } else {
      std::string v;
      ok = r.get(v);
    }
    if (failed && ok) std::abort();  // a read after a failure gave a value
    if (!ok) {
      if (r.ok() || r.error().empty()) std::abort();  // a failure without a reason
      failed = true;
    }
  }
  return 0;
}
