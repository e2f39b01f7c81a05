#include "platform/streams.h"

#include <map>

#include "platform/drives.h"
#include "platform/text.h"

namespace qov {

bool Stream::open(std::string_view system_name) {
  close();
  name_ = rtrim(system_name);
  out_.open(map_path(name_), std::ios::binary | std::ios::trunc);
  return out_.is_open();
}

void Stream::write(std::string_view record) {
  if (!out_.is_open()) return;
  std::string g = utf8_to_gbk(record);
  g += '\n';
  out_.write(g.data(), static_cast<std::streamsize>(g.size()));
}

void Stream::close() {
  if (out_.is_open()) out_.close();
  out_.clear();
}

Stream& unit(int n) {
  static std::map<int, Stream> units;
  return units[n];
}

}  // namespace qov
