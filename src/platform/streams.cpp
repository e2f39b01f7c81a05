#include "platform/streams.h"

#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <filesystem>
#include <map>
#include <mutex>
#include <system_error>
#include <unordered_map>
#include <vector>

#include "platform/drives.h"
#include "platform/text.h"

namespace fs = std::filesystem;

namespace qov {

namespace {

constexpr std::string_view kTempMark = ".~writing";

// This process's id, asked once (and again in a child after a fork).
pid_t own_pid() {
  static pid_t pid = [] {
    ::pthread_atfork(nullptr, nullptr, [] { pid = ::getpid(); });
    return ::getpid();
  }();
  return pid;
}

// A temporary name of this write's own beside the file: the mark, the
// process and a counter, created exclusively, so that two programs (or two
// streams) writing the same file never meet in one temporary file. Returns
// the open file, or -1.
int create_temp(const std::string& target, std::string& temp) {
  static std::atomic<unsigned> counter{0};
  const std::string base = target + std::string(kTempMark) + "." + std::to_string(own_pid()) + ".";
  for (int tries = 0; tries < 100; ++tries) {
    temp = base + std::to_string(counter++);
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) return fd;
    if (errno != EEXIST) return -1;
  }
  return -1;
}

// Whether a temporary name (after the file's name and the mark) is of a
// write whose process is gone.
bool stale(std::string_view rest) {
  if (rest.empty()) return true;  // the plain mark of earlier versions
  if (rest.front() != '.') return false;
  rest.remove_prefix(1);
  long pid = 0;
  const auto [end_of_pid, err] = std::from_chars(rest.data(), rest.data() + rest.size(), pid);
  return err == std::errc() && end_of_pid < rest.data() + rest.size() && *end_of_pid == '.' && pid > 0 &&
         ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
}

// Removes the temporary files of writes of this file that were cut off (the
// program was killed, or lost its power) and whose process is gone. The
// temporary names in a folder are listed at most once a second: the files
// one press writes into a folder share one listing.
void remove_leftovers(const std::string& target) {
  // The folder and the file's name, read off the path's text (the path is
  // built by map_path, with single separators).
  const std::string& whole = target;
  const std::size_t slash = whole.rfind('/');
  const std::string folder = slash == std::string::npos ? std::string(".")
                             : slash == 0                ? std::string("/")
                                                         : whole.substr(0, slash);
  const std::string_view file = slash == std::string::npos ? std::string_view(whole)
                                                            : std::string_view(whole).substr(slash + 1);
  using Clock = std::chrono::steady_clock;
  struct Listing {
    Clock::time_point at;
    std::vector<std::string> marked;  // names holding the mark
  };
  static std::mutex mutex;
  static std::unordered_map<std::string, Listing> listings;
  const std::lock_guard<std::mutex> lock(mutex);
  const Clock::time_point now = Clock::now();
  if (listings.size() > 64) listings.clear();
  auto [at, added] = listings.try_emplace(folder);
  Listing& l = at->second;
  if (added || now - l.at >= std::chrono::seconds(1)) {
    l.at = now;
    l.marked.clear();
    each_name(folder.c_str(), [&l](std::string_view name) {
      if (name.find(kTempMark) != std::string_view::npos) l.marked.emplace_back(name);
    });
  }
  const std::string prefix = std::string(file) + std::string(kTempMark);
  for (auto it = l.marked.begin(); it != l.marked.end();) {
    if (it->compare(0, prefix.size(), prefix) == 0 && stale(std::string_view(*it).substr(prefix.size()))) {
      std::error_code rm;
      fs::remove(fs::path(folder) / *it, rm);
      it = l.marked.erase(it);
    } else {
      ++it;
    }
  }
}

// The group that streams opened now join (nullptr: none).
FileGroup*& open_group() {
  static FileGroup* group = nullptr;
  return group;
}

}  // namespace

Stream::~Stream() { close(); }

bool Stream::open(std::string_view system_name) {
  close();
  const bool opened = open_file(system_name);
  if (FileGroup* g = open_group()) {
    if (opened) {
      group_ = g;
      g->open_.push_back(this);
    } else {
      g->fail(name_);
    }
  }
  return opened;
}

bool Stream::open_file(std::string_view system_name) {
  name_ = rtrim(system_name);
  failed_ = true;  // until the file is open
  target_ = map_path_text(name_);
  // Through a link, the file it names is replaced.
  struct stat st;
  bool exists = ::lstat(target_.c_str(), &st) == 0;
  if (exists && S_ISLNK(st.st_mode)) {
    std::error_code ec;
    target_ = fs::weakly_canonical(fs::path(target_), ec).native();
    if (ec) return false;
    exists = ::stat(target_.c_str(), &st) == 0;
  }
  // An existing file the program may not write: a folder, a file without
  // write permission for its owner (read-only, even to an administrator), or
  // one this process cannot write.
  if (exists && (!S_ISREG(st.st_mode) || (st.st_mode & S_IWUSR) == 0 || ::access(target_.c_str(), W_OK) != 0))
    return false;
  remove_leftovers(target_);
  fd_ = create_temp(target_, temp_);
  if (fd_ < 0) return false;
  // The new file keeps the permissions of the one it replaces.
  if (exists) ::fchmod(fd_, st.st_mode & 07777);
  failed_ = false;
  return true;
}

void Stream::write(std::string_view record) {
  // After a failed write the file is not kept: nothing more is gathered.
  if (fd_ < 0 || failed_) return;
  text_.append(record);
  text_ += '\n';
  if (text_.size() >= (std::size_t{1} << 20) && !flush()) failed_ = true;
}

bool Stream::flush() {
  buffer_.clear();
  utf8_to_gbk_append(text_, buffer_);
  text_.clear();
  const bool written = write_all(fd_, buffer_);
  buffer_.clear();
  return written;
}

void Stream::close() {
  if (fd_ >= 0) {
    if (!flush()) failed_ = true;
    // The records are on the disk before the file takes the old one's place:
    // a power cut or a crash of the system right after the close leaves the
    // old file or the new one whole, never an empty or a partly written one.
    // A device that cannot keep them fails the write, and the old file stays.
    if (!failed_ && ::fdatasync(fd_) != 0) failed_ = true;
    if (::close(fd_) != 0) failed_ = true;
    fd_ = -1;
    if (FileGroup* g = group_) {
      // The group puts the file in place with the others, or removes it.
      group_ = nullptr;
      std::erase(g->open_, this);
      if (failed_) {
        ::unlink(temp_.c_str());
        g->fail(name_);
      } else {
        g->written_.push_back({temp_, target_, name_});
      }
    } else {
      if (!failed_ && ::rename(temp_.c_str(), target_.c_str()) != 0) failed_ = true;
      if (failed_) ::unlink(temp_.c_str());
    }
  }
  text_.clear();
  buffer_.clear();
}

FileGroup::FileGroup() : outer_(open_group()) { open_group() = this; }

FileGroup::~FileGroup() {
  // Streams still open close into the group; nothing of an uncommitted group
  // replaces an old file.
  while (!open_.empty()) open_.back()->close();
  discard();
  open_group() = outer_;
}

void FileGroup::fail(const std::string& name) {
  if (!failed_) failure_ = name;
  failed_ = true;
}

void FileGroup::discard() {
  for (const Written& w : written_) ::unlink(w.temp.c_str());
  written_.clear();
}

bool FileGroup::commit() {
  while (!open_.empty()) open_.back()->close();
  if (failed_) {
    discard();
    return false;
  }
  // Every file is whole on the disk: each rename puts one in place. A file
  // that cannot take its place (another program put a folder at its name)
  // fails the group; the ones after it keep their old text.
  for (std::size_t i = 0; i < written_.size(); ++i) {
    if (::rename(written_[i].temp.c_str(), written_[i].target.c_str()) != 0) {
      fail(written_[i].name);
      written_.erase(written_.begin(), written_.begin() + static_cast<long>(i));
      discard();
      return false;
    }
  }
  written_.clear();
  return true;
}

Stream& unit(int n) {
  static std::map<int, Stream> units;
  return units[n];
}

void take_file_size_limit_as_write_failure() { ::signal(SIGXFSZ, SIG_IGN); }

}  // namespace qov
