#include "platform/streams.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <charconv>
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

constexpr std::string_view kTempMark = ".~writing";

// A temporary name of this write's own beside the file: the mark, the
// process and a counter, created exclusively, so that two programs (or two
// streams) writing the same file never meet in one temporary file.
bool create_temp(const fs::path& target, fs::path& temp) {
  static std::atomic<unsigned> counter{0};
  const std::string base = target.string() + std::string(kTempMark) + "." + std::to_string(::getpid()) + ".";
  for (int tries = 0; tries < 100; ++tries) {
    temp = base + std::to_string(counter++);
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) {
      ::close(fd);
      return true;
    }
    if (errno != EEXIST) return false;
  }
  return false;
}

// Removes the temporary files of writes of this file that were cut off (the
// program was killed, or lost its power) and whose process is gone.
void remove_leftovers(const fs::path& target) {
  std::error_code ec;
  const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
  const std::string prefix = target.filename().string() + std::string(kTempMark);
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (name.compare(0, prefix.size(), prefix) != 0) continue;
    std::string_view rest = std::string_view(name).substr(prefix.size());
    bool stale = rest.empty();  // the plain mark of earlier versions
    if (!rest.empty() && rest.front() == '.') {
      rest.remove_prefix(1);
      long pid = 0;
      const auto [end_of_pid, err] = std::from_chars(rest.data(), rest.data() + rest.size(), pid);
      stale = err == std::errc() && end_of_pid < rest.data() + rest.size() && *end_of_pid == '.' &&
              pid > 0 && ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
    }
    std::error_code rm;
    if (stale) fs::remove(it->path(), rm);
  }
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
  remove_leftovers(target_);
  if (!create_temp(target_, temp_)) return false;
  out_.open(temp_, std::ios::binary | std::ios::trunc);
  if (!out_.is_open()) {
    fs::remove(temp_, ec);
    return false;
  }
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

void take_file_size_limit_as_write_failure() { ::signal(SIGXFSZ, SIG_IGN); }

}  // namespace qov
