// A fresh drive root for one test: QOV_ROOT points into a new temporary
// folder while the object lives.
#pragma once
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>

class TempRoot {
 public:
  TempRoot() {
    std::random_device rd;
    path_ = std::filesystem::temp_directory_path() /
            ("qov-test-" + std::to_string(rd()) + std::to_string(rd()));
    std::filesystem::create_directories(path_);
    const char* old = std::getenv("QOV_ROOT");
    if (old) old_ = old, had_ = true;
    setenv("QOV_ROOT", path_.c_str(), 1);
  }
  ~TempRoot() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
    if (had_) setenv("QOV_ROOT", old_.c_str(), 1);
    else unsetenv("QOV_ROOT");
  }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
  std::string old_;
  bool had_ = false;
};
