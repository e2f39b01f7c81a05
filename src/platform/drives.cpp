#include "platform/drives.h"

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>

#include "platform/text.h"

namespace fs = std::filesystem;

namespace qov {

namespace {
bool iequal(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

// The entry of `dir` named `name` regardless of case, or `dir / name`.
fs::path find_entry(const fs::path& dir, const std::string& name) {
  fs::path exact = dir / name;
  std::error_code ec;
  if (fs::exists(exact, ec)) return exact;
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    if (iequal(it->path().filename().string(), name)) return it->path();
  }
  return exact;
}
}  // namespace

fs::path drive_root() {
  if (const char* r = std::getenv("QOV_ROOT"); r && *r) return fs::path(r);
  const char* home = std::getenv("HOME");
  return fs::path(home && *home ? home : ".") / "qov";
}

fs::path map_path(std::string_view name) {
  std::string n = rtrim(name);
  fs::path p = drive_root();
  std::size_t start = 0;
  if (n.size() >= 2 && n[1] == ':' && std::isalpha(static_cast<unsigned char>(n[0]))) {
    p /= std::string(1, static_cast<char>(std::toupper(static_cast<unsigned char>(n[0]))));
    start = 2;
  }
  std::string comp;
  auto flush = [&] {
    if (comp.empty() || comp == ".") { comp.clear(); return; }
    // ".." never leads out of the root: it is taken as a plain name.
    p = find_entry(p, comp == ".." ? std::string("__") : comp);
    comp.clear();
  };
  for (std::size_t i = start; i < n.size(); ++i) {
    char c = n[i];
    if (c == '\\' || c == '/') flush();
    else comp += c;
  }
  flush();
  return p;
}

long long file_size(std::string_view name) {
  std::error_code ec;
  fs::path p = map_path(name);
  if (!fs::is_regular_file(p, ec)) return -1;
  auto s = fs::file_size(p, ec);
  return ec ? -1 : static_cast<long long>(s);
}

bool make_folder(std::string_view name) {
  std::error_code ec;
  fs::path p = map_path(name);
  fs::create_directories(p, ec);
  return fs::is_directory(p, ec);
}

bool read_text_file(std::string_view name, std::string& utf8) {
  std::ifstream in(map_path(name), std::ios::binary);
  if (!in) return false;
  std::ostringstream ss;
  ss << in.rdbuf();
  utf8 = gbk_to_utf8(ss.str());
  return true;
}

bool write_text_file(std::string_view name, std::string_view utf8) {
  std::ofstream out(map_path(name), std::ios::binary | std::ios::trunc);
  if (!out) return false;
  std::string g = utf8_to_gbk(utf8);
  out.write(g.data(), static_cast<std::streamsize>(g.size()));
  return static_cast<bool>(out);
}

}  // namespace qov
