// The system's own folder names ("D:\qovPROJ\qov305IN.TXT", "c:\qovpath.txt")
// live on this machine under one root: drive letter X maps to <root>/X, the
// root being $QOV_ROOT or ~/qov. Every component is matched without regard to
// letter case, so "d:\qovproj" and "D:\qovPROJ\" name the same folder and a
// file written as ".OUT" is found as ".out".
#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <type_traits>

namespace qov {

// Maps a system name to a path on this machine. Existing components are found
// case-insensitively; missing ones keep the spelling given. A name that is not
// of the form "X:\..." is taken relative to the root.
std::filesystem::path map_path(std::string_view system_name);
// map_path's path as text (no path object made of it).
std::string map_path_text(std::string_view system_name);

// Size of a file in bytes, -1 when it does not exist (or is a folder).
long long file_size(std::string_view system_name);
// Creates one folder (and its missing parents). False when it cannot.
bool make_folder(std::string_view system_name);

// Reads a whole file of this machine's own file system into `bytes`. False
// when it cannot be opened or a read fails (a folder at the name, a failing
// device); `bytes` is then left as it was.
bool read_whole_file(const char* path, std::string& bytes);
// Writes all of `bytes` to the open file `fd`, again after an interrupted
// write. False when a write fails.
bool write_all(int fd, std::string_view bytes);
// Writes a whole file of this machine's own file system, replacing it. False
// when it cannot be made, or a write or the close fails.
bool write_whole_file(const char* path, std::string_view bytes);
// Calls `each(context, name)` for every entry of the folder `dir` but "." and
// "..", in the order the file system keeps them. The entries are read
// straight into a buffer on the stack: a directory stream would take 32 KB of
// the heap and three calls more. False when the folder cannot be opened.
bool each_name(const char* dir, void (*each)(void* context, std::string_view name), void* context);
// The same with any callable taking the name.
template <class F>
bool each_name(const char* dir, F&& each) {
  return each_name(
      dir, [](void* c, std::string_view name) { (*static_cast<std::remove_reference_t<F>*>(c))(name); },
      &each);
}
// Reads a whole file (GBK on disk) as UTF-8. False when it cannot be opened
// or a read fails (a folder at the name, a failing device); `utf8` is then
// left as it was.
bool read_text_file(std::string_view system_name, std::string& utf8);
// Writes a whole file (UTF-8 in memory, GBK on disk), replacing it.
bool write_text_file(std::string_view system_name, std::string_view utf8);

}  // namespace qov
