// libFuzzer target: the value records of the input-data files. The first
// bytes choose the kinds of the values asked for (integer, real, double,
// text), the rest is the file as it stands on disk (GBK). Whatever the text,
// a read either gives a value or fails, a failure has a reason, and after the
// first failure every read fails.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/records.h"
#include "platform/text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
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
