#include "test_support/tex.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>


extern char** environ;

namespace qov::test {

namespace fs = std::filesystem;

namespace {

bool read_file(const fs::path& p, std::string& out) {
  std::ifstream in(p, std::ios::binary);
  if (!in) return false;
  std::ostringstream s;
  s << in.rdbuf();
  out = s.str();
  return true;
}

// Copies a file into place under a temporary name first, so that a test
// running in parallel never sees half a file.
bool publish(const fs::path& from, const fs::path& to) {
  std::error_code ec;
  fs::path tmp = to;
  tmp += ".part" + std::to_string(::getpid());
  fs::copy_file(from, tmp, fs::copy_options::overwrite_existing, ec);
  if (ec) return false;
  fs::rename(tmp, to, ec);
  if (ec) fs::remove(tmp, ec);
  return !ec;
}

struct RunResult {
  bool started = false;
  bool timed_out = false;
  int status = -1;  // exit status, or -1 when killed by a signal
};

// Runs a program in `dir` with its output to `out_file`, stdin from
// /dev/null, in a process group of its own so that a hung run can be killed
// with everything it started.
RunResult run(const std::vector<std::string>& argv, const fs::path& dir, const fs::path& out_file,
              int timeout_s) {
  RunResult r;
  posix_spawn_file_actions_t fa;
  posix_spawnattr_t attr;
  posix_spawn_file_actions_init(&fa);
  posix_spawnattr_init(&attr);
  posix_spawn_file_actions_addchdir_np(&fa, dir.c_str());
  posix_spawn_file_actions_addopen(&fa, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&fa, 1, out_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_adddup2(&fa, 1, 2);
  posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETPGROUP);
  posix_spawnattr_setpgroup(&attr, 0);

  std::vector<char*> args;
  for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  pid_t pid = 0;
  int rc = posix_spawnp(&pid, args[0], &fa, &attr, args.data(), environ);
  posix_spawn_file_actions_destroy(&fa);
  posix_spawnattr_destroy(&attr);
  if (rc != 0) return r;
  r.started = true;

  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(timeout_s);
  int wstatus = 0;
  for (;;) {
    pid_t w = ::waitpid(pid, &wstatus, WNOHANG);
    if (w == pid) break;
    if (w < 0) return r;
    if (std::chrono::steady_clock::now() > deadline) {
      ::kill(-pid, SIGKILL);
      ::waitpid(pid, &wstatus, 0);
      r.timed_out = true;
      return r;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  if (WIFEXITED(wstatus)) r.status = WEXITSTATUS(wstatus);
  return r;
}

// Errors, missing glyphs and the page count from a TeX log.
void read_log(const std::string& log, TexResult& r) {
  std::istringstream in(log);
  std::string line;
  std::vector<std::string> lines;
  while (std::getline(in, line)) lines.push_back(line);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string& l = lines[i];
    if (l.rfind("! ", 0) == 0) {
      // The error and its context, up to the "l.N" line that shows where.
      std::string e = l;
      for (std::size_t k = i + 1; k < lines.size() && k < i + 12; ++k) {
        if (lines[k].rfind("l.", 0) == 0) {
          e += " | " + lines[k];
          break;
        }
      }
      r.errors.push_back(e);
    } else if (l.find("Missing character: There is no") != std::string::npos) {
      r.missing.push_back(l);
    }
    auto p = l.find("Output written on ");
    if (p != std::string::npos) {
      auto q = l.find(" (", p);
      if (q != std::string::npos) r.pages = std::atoi(l.c_str() + q + 2);
    }
  }
}

}  // namespace

fs::path artifacts_dir() {
  if (const char* a = std::getenv("QOV_ARTIFACTS"); a && *a) return a;
#ifdef QOV_BINARY_DIR
  return fs::path(QOV_BINARY_DIR) / "artifacts";
#else
  return fs::current_path() / "artifacts";
#endif
}

TexResult typeset(const fs::path& gbk_book, const fs::path& out_dir, int timeout_s) {
  TexResult r;
  const std::string stem = gbk_book.stem().string();
  if (!fs::is_regular_file(gbk_book)) {
    r.message = "cannot read the book " + gbk_book.string();
    return r;
  }

  std::string templ = (fs::temp_directory_path() / "qov-tex-XXXXXX").string();
  if (!::mkdtemp(templ.data())) {
    r.message = "cannot make a work folder under " + fs::temp_directory_path().string();
    return r;
  }
  const fs::path work = templ;
  std::error_code ec;
  fs::create_directories(out_dir, ec);

  // The engineer's own command: conversion to UTF-8 and xelatex, the PDF and
  // the log written into the work folder.
  const fs::path script = fs::path(QOV_SOURCE_DIR) / "scripts" / "typeset-book";
  RunResult run_tex = run({script.string(), fs::absolute(gbk_book).string(), work.string()}, work,
                          work / "typeset-book.out", timeout_s);
  std::string log;
  if (read_file(work / (stem + ".log"), log)) {
    read_log(log, r);
    if (publish(work / (stem + ".log"), out_dir / (stem + ".log"))) r.log = out_dir / (stem + ".log");
  }
  const bool have_pdf = fs::exists(work / (stem + ".pdf"));
  if (have_pdf && publish(work / (stem + ".pdf"), out_dir / (stem + ".pdf")))
    r.pdf = out_dir / (stem + ".pdf");

  if (!run_tex.started) {
    r.message = "cannot start " + script.string();
  } else if (run_tex.status == 3) {
    r.message = "cannot start xelatex (is texlive-xetex installed?)";
  } else if (run_tex.status == 2) {
    std::string out;
    read_file(work / "typeset-book.out", out);
    r.message = "typeset-book could not prepare " + gbk_book.string() + ": " + out;
  } else if (run_tex.timed_out) {
    r.message = "xelatex did not finish " + gbk_book.string() + " within " +
                std::to_string(timeout_s) + " s";
  } else if (run_tex.status != 0 || !have_pdf || !r.errors.empty()) {
    r.message = "xelatex failed on " + gbk_book.string() + " (exit " +
                std::to_string(run_tex.status) + (have_pdf ? "" : ", no PDF") + ")";
    for (const auto& e : r.errors) r.message += "\n  " + e;
    if (r.errors.empty()) {
      std::string out;
      read_file(work / "typeset-book.out", out);
      r.message += "\n" + out.substr(out.size() > 2000 ? out.size() - 2000 : 0);
    }
    if (!r.log.empty()) r.message += "\n  log: " + r.log.string();
  } else if (!r.missing.empty()) {
    r.message = "xelatex typeset " + gbk_book.string() + " but no font has some of its characters:";
    for (const auto& m : r.missing) r.message += "\n  " + m;
    if (!r.log.empty()) r.message += "\n  log: " + r.log.string();
  } else {
    r.ok = true;
    RunResult run_png = run({"pdftoppm", "-png", "-r", "80", "-f", "1", "-l", "1", "-singlefile",
                             stem + ".pdf", stem},
                            work, work / "pdftoppm.out", timeout_s);
    const fs::path png = work / (stem + ".png");
    if (run_png.status == 0 && fs::exists(png) && publish(png, out_dir / (stem + ".png")))
      r.png = out_dir / (stem + ".png");
  }
  fs::remove_all(work, ec);
  return r;
}

}  // namespace qov::test
