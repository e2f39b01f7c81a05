// A fresh drive root for one test: QOV_ROOT points into a new temporary
// folder while the object lives. The folder is in memory (/dev/shm) where the
// machine has it and TMPDIR does not say otherwise: a stream's close waits
// for its file to reach the disk, which a test's scratch files need not do.
#pragma once
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>

class TempRoot {
 public:
  TempRoot() {
    std::random_device rd;
    path_ = scratch() / ("qov-test-" + std::to_string(rd()) + std::to_string(rd()));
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
  static std::filesystem::path scratch() {
    const char* tmpdir = std::getenv("TMPDIR");
    if ((!tmpdir || !*tmpdir) && ::access("/dev/shm", W_OK | X_OK) == 0) return "/dev/shm";
    return std::filesystem::temp_directory_path();
  }

  std::filesystem::path path_;
  std::string old_;
  bool had_ = false;
};
