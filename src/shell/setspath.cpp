#include "shell/setspath.h"

#include <unistd.h>

#include <cctype>
#include <filesystem>
#include <cstdio>

#include "platform/drives.h"
#include "toolkit/toolkit.h"

namespace qov::shell {

namespace {
constexpr const char* kPathFile = "c:\\qovpath.txt";
}

void SETSPATH(char& DRIVE) {
  DRIVE = 'z';
  if (WinFileInfo(kPathFile) < 0) {
    WinDirCreate("d:\\qovproj");
    DRIVE = 'd';
  }
}

std::string choose_folder(char DRIVE) {
  const std::string fallback = "D:\\qovPROJ\\";
  if (DRIVE == 'd' || WinFileInfo(kPathFile) <= 0) return fallback;
  // Only the first character of the first record counts; the file is closed
  // again at once, so it can be edited while the program runs.
  char first = 0;
  {
    std::FILE* in = std::fopen(map_path(kPathFile).c_str(), "rb");
    if (!in) return fallback;
    const int c = std::fgetc(in);
    std::fclose(in);
    if (c == EOF) return fallback;
    first = static_cast<char>(c);
  }
  const char drive = static_cast<char>(std::toupper(static_cast<unsigned char>(first)));
  if (drive < 'C' || drive > 'F') return fallback;
  return std::string(1, drive) + ":\\qovPROJ\\";
}

bool folder_writable(const std::string& folder) {
  std::error_code ec;
  const std::filesystem::path p = map_path(folder);
  return std::filesystem::is_directory(p, ec) && ::access(p.c_str(), W_OK | X_OK) == 0;
}

}  // namespace qov::shell
