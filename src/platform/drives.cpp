#include "platform/drives.h"

#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <system_error>
#include <unordered_map>
#include <vector>

#include "platform/text.h"

namespace fs = std::filesystem;

namespace qov {

namespace {

std::string lower(std::string_view s) {
  std::string r(s);
  for (char& c : r) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return r;
}

bool on_disk(const fs::path& p) {
  struct stat st;
  return ::stat(p.c_str(), &st) == 0;
}

bool same_time(const timespec& a, const timespec& b) {
  return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

// What the program knows of one folder's entries, so that a name spelled in
// another case is found without listing the folder on every lookup.
//
// `names` holds the folder as last listed. A name looked up while absent goes
// to `pending`: it is the spelling the caller may be about to create (a result
// file, a new member's book; a stream puts its file in place when it is
// closed, so a name stays pending until it appears). When the folder's modification time has moved,
// pending names now on disk account for the change and join `names`; a change
// they do not account for lists the folder again, and so does any change once
// the listing is kRelistAfter old, which bounds how long a file another
// program makes at the same moment can go unseen. Every entry is checked on
// disk before it is used, so a removed file is never found.
struct Folder {
  bool listed = false;
  timespec mtime{};  // modification time of the folder when last in step
  std::chrono::steady_clock::time_point listed_at;
  std::unordered_map<std::string, std::string> names;    // lower case -> name on disk
  std::unordered_map<std::string, std::vector<std::string>> pending;  // lower case -> spellings handed out
  bool overflow = false;                                 // pending was dropped
};

constexpr auto kRelistAfter = std::chrono::seconds(60);
constexpr std::size_t kMaxPending = 1024;
constexpr std::size_t kMaxFolders = 64;

std::unordered_map<std::string, Folder>& folders() {
  static std::unordered_map<std::string, Folder> f;
  return f;
}

// Folders already resolved: "<root>\n<lower-case system folder>" -> the
// folder as the system names it.
std::unordered_map<std::string, std::string>& resolved() {
  static std::unordered_map<std::string, std::string> r;
  return r;
}

void relist(Folder& f, const fs::path& dir, const timespec& mtime) {
  f.names.clear();
  f.overflow = false;
  each_name(dir.c_str(), [&f](std::string_view name) {
    f.names.emplace(lower(name), std::string(name));  // the first of a case-only clash wins
  });
  f.listed = true;
  f.mtime = mtime;
  f.listed_at = std::chrono::steady_clock::now();
}

// Brings the memo of `dir` in step with a folder whose modification time is
// now `mtime`.
void refresh(Folder& f, const fs::path& dir, const timespec& mtime) {
  if (f.listed && same_time(f.mtime, mtime)) return;
  bool explained = false;
  if (f.listed && !f.overflow) {
    for (auto it = f.pending.begin(); it != f.pending.end();) {
      const auto made = std::find_if(it->second.begin(), it->second.end(),
                                     [&](const std::string& n) { return on_disk(dir / n); });
      if (made != it->second.end()) {
        f.names.insert_or_assign(it->first, *made);
        explained = true;
        it = f.pending.erase(it);
      } else {
        ++it;  // a stream puts its file in place only when it is closed
      }
    }
  }
  if (explained && std::chrono::steady_clock::now() - f.listed_at < kRelistAfter) {
    f.mtime = mtime;
    return;
  }
  relist(f, dir, mtime);
}

// What a lookup learnt on the way.
struct Found {
  bool folder = true;      // the folder looked in exists
  bool exists = false;     // the path returned exists; then `st` is its status
  struct stat st {};
};

std::string joined(std::string folder, std::string_view name);

// The entry of `dir` named `name` regardless of case, or `dir / name` (the
// paths as text: `name` holds no separator, so joining is appending it after
// one).
std::string find_entry(const std::string& dir, const std::string& name, Found& found) {
  std::string exact = joined(dir, name);
  found.exists = ::stat(exact.c_str(), &found.st) == 0;
  if (found.exists) return exact;
  struct stat ds;
  found.folder = ::stat(dir.c_str(), &ds) == 0 && S_ISDIR(ds.st_mode);
  if (!found.folder) return exact;
  auto& all = folders();
  if (all.size() >= kMaxFolders && !all.count(dir)) all.clear();
  Folder& f = all[dir];
  refresh(f, fs::path(dir), ds.st_mtim);
  const std::string key = lower(name);
  if (auto it = f.names.find(key); it != f.names.end()) {
    std::string other = joined(dir, it->second);
    found.exists = ::stat(other.c_str(), &found.st) == 0;
    if (found.exists) return other;
    f.names.erase(it);
  }
  // A file this program made since: found whether or not the folder's time
  // has moved yet (it moves in steps of a clock tick).
  auto& spellings = f.pending[key];
  for (auto it = spellings.begin(); it != spellings.end(); ++it) {
    std::string made = joined(dir, *it);
    if (::stat(made.c_str(), &found.st) != 0) continue;
    found.exists = true;
    f.names.insert_or_assign(key, *it);
    f.pending.erase(key);
    return made;
  }
  if (std::find(spellings.begin(), spellings.end(), name) == spellings.end()) spellings.push_back(name);
  if (f.pending.size() > kMaxPending) f.pending.clear(), f.overflow = true;  // relists at the next change
  return exact;
}

std::string resolve(std::string_view name, Found& found);

// The drive root as text: a lookup joins names to it as text, and a path
// object would parse it at every lookup.
std::string root_text() {
  if (const char* r = std::getenv("QOV_ROOT"); r && *r) return r;
  const char* home = std::getenv("HOME");
  std::string root = home && *home ? home : ".";
  if (root.back() != '/') root += '/';
  return root + "qov";
}

// `folder` / `name` as std::filesystem::path joins a relative name, as text
// (no path is parsed on the way of a remembered folder).
std::string joined(std::string folder, std::string_view name) {
  if (!folder.empty() && folder.back() != '/') folder += '/';
  folder += name;
  return folder;
}

// Maps a system name as map_path does, telling what it found on the way. A
// remembered folder is trusted while a lookup in it finds its entry; when the
// entry is missing the folder is checked and, if it is gone, resolved anew.
std::string resolve(std::string_view name, Found& found) {
  const std::string n = rtrim(name);
  std::string root = root_text();  // and then the drive's folder
  std::size_t start = 0;
  if (n.size() >= 2 && n[1] == ':' && std::isalpha(static_cast<unsigned char>(n[0]))) {
    root = joined(std::move(root), std::string(1, static_cast<char>(std::toupper(static_cast<unsigned char>(n[0])))));
    start = 2;
  }
  const std::size_t last = n.find_last_of("\\/");
  const bool has_folder = last != std::string::npos && last >= start;
  std::string key;
  if (has_folder) {
    key = root + '\n' + lower(std::string_view(n).substr(start, last - start));
    auto it = resolved().find(key);
    if (it != resolved().end()) {
      const std::string& q = it->second;
      const std::string rest = n.substr(last + 1);
      std::string r = rest.empty() || rest == "." ? q
                      : find_entry(q, rest == ".." ? std::string("__") : rest, found);
      if (found.folder) return r;
      resolved().erase(it);
      found = Found{};
    }
  }
  std::string p = root;
  found.exists = false;
  std::string comp;
  auto flush = [&] {
    if (comp.empty() || comp == ".") { comp.clear(); return; }
    // ".." never leads out of the root: it is taken as a plain name.
    p = find_entry(p, comp == ".." ? std::string("__") : comp, found);
    comp.clear();
  };
  for (std::size_t i = start; i < n.size(); ++i) {
    if (i == last && !key.empty()) {
      flush();
      std::error_code ec;
      if (fs::is_directory(fs::path(p), ec)) {
        if (resolved().size() >= kMaxFolders) resolved().clear();
        resolved().emplace(key, p);
      }
      continue;
    }
    const char c = n[i];
    if (c == '\\' || c == '/') flush();
    else comp += c;
  }
  flush();
  return p;
}

}  // namespace

fs::path map_path(std::string_view name) { return fs::path(map_path_text(name)); }

std::string map_path_text(std::string_view name) {
  Found found;
  return resolve(name, found);
}

long long file_size(std::string_view name) {
  Found found;
  resolve(name, found);
  if (!found.exists) return -1;
  if (!S_ISREG(found.st.st_mode)) return -1;
  return static_cast<long long>(found.st.st_size);
}

bool make_folder(std::string_view name) {
  std::error_code ec;
  fs::path p = map_path(name);
  fs::create_directories(p, ec);
  return fs::is_directory(p, ec);
}

bool read_whole_file(const char* path, std::string& bytes) {
  const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  // Read straight into the text, sized by the file (one byte more, so that
  // the end shows as a read of nothing); it grows if the file has grown.
  struct stat st {};
  std::string all(::fstat(fd, &st) == 0 && st.st_size > 0 ? static_cast<std::size_t>(st.st_size) + 1
                                                           : std::size_t{4096},
                  '\0');
  std::size_t used = 0;
  for (;;) {
    if (used == all.size()) all.resize(2 * all.size());
    const ssize_t n = ::read(fd, all.data() + used, all.size() - used);
    if (n < 0 && errno == EINTR) continue;
    if (n == 0) break;
    if (n < 0) {  // a failing device, or a folder at the name: not an end of file
      ::close(fd);
      return false;
    }
    used += static_cast<std::size_t>(n);
  }
  ::close(fd);
  all.resize(used);
  bytes = std::move(all);
  return true;
}

bool read_text_file(std::string_view name, std::string& utf8) {
  std::string gbk;
  if (!read_whole_file(map_path_text(name).c_str(), gbk)) return false;
  utf8 = gbk_to_utf8(gbk);
  return true;
}

bool write_all(int fd, std::string_view bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

bool write_whole_file(const char* path, std::string_view bytes) {
  const int fd = ::open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) return false;
  const bool written = write_all(fd, bytes);
  return ::close(fd) == 0 && written;
}

bool each_name(const char* dir, void (*each)(void* context, std::string_view name), void* context) {
  const int fd = ::open(dir, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  alignas(8) char buf[4096];
  for (ssize_t n; (n = ::getdents64(fd, buf, sizeof buf)) > 0;) {
    for (ssize_t at = 0; at < n;) {
      unsigned short length = 0;  // of the record
      std::memcpy(&length, buf + at + offsetof(dirent64, d_reclen), sizeof length);
      const std::string_view name(buf + at + offsetof(dirent64, d_name));
      at += length;
      if (name != "." && name != "..") each(context, name);
    }
  }
  ::close(fd);
  return true;
}

bool write_text_file(std::string_view name, std::string_view utf8) {
  return write_whole_file(map_path_text(name).c_str(), utf8_to_gbk(utf8));
}

}  // namespace qov
