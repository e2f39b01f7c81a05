#include "platform/streams.h"

#include <unistd.h>

#include <map>
#include <system_error>

#include "platform/drives.h"
#include "platform/text.h"

namespace fs = std::filesystem;

namespace qov {

namespace {

// An existing file the program may not write: a folder, a file without write
// permission for its owner (read-only, even to an administrator), or one this
// process cannot write.
bool unwritable(const fs::path& p) {
  std::error_code ec;
  const fs::file_status st = fs::status(p, ec);
  if (!fs::exists(st)) return false;
  if (!fs::is_regular_file(st)) return true;
  if ((st.permissions() & fs::perms::owner_write) == fs::perms::none) return true;
  return ::access(p.c_str(), W_OK) != 0;
}

}  // namespace

Stream::~Stream() { close(); }

bool Stream::open(std::string_view system_name) {
  close();
  name_ = rtrim(system_name);
  failed_ = true;  // until the file is open
  std::error_code ec;
  target_ = map_path(name_);
  // Through a link, the file it names is replaced.
  if (fs::is_symlink(fs::symlink_status(target_, ec))) {
    target_ = fs::weakly_canonical(target_, ec);
    if (ec) return false;
  }
  if (unwritable(target_)) return false;
  temp_ = target_;
  temp_ += ".~writing";
  out_.open(temp_, std::ios::binary | std::ios::trunc);
  if (!out_.is_open()) return false;
  // The new file keeps the permissions of the one it replaces.
  const fs::file_status old = fs::status(target_, ec);
  if (fs::exists(old)) fs::permissions(temp_, old.permissions(), ec);
  failed_ = false;
  return true;
}

void Stream::write(std::string_view record) {
  if (!out_.is_open()) return;
  std::string g = utf8_to_gbk(record);
  g += '\n';
  out_.write(g.data(), static_cast<std::streamsize>(g.size()));
  if (!out_) failed_ = true;
}

void Stream::close() {
  if (out_.is_open()) {
    out_.flush();
    if (!out_) failed_ = true;
    out_.close();
    if (out_.fail()) failed_ = true;
    std::error_code ec;
    if (!failed_) {
      fs::rename(temp_, target_, ec);
      if (ec) failed_ = true;
    }
    if (failed_) fs::remove(temp_, ec);
  }
  out_.clear();
}

Stream& unit(int n) {
  static std::map<int, Stream> units;
  return units[n];
}

}  // namespace qov
