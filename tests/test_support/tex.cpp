#include "test_support/tex.h"

#include <fcntl.h>
#include <filesystem>
#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

#include <gtest/gtest.h>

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
    } else if (l.rfind("Overfull \\", 0) == 0) {
      // "Overfull \hbox (5.60242pt too wide) in paragraph at lines 75--134",
      // then the box's content, broken at the log's line width, up to a
      // blank line.
      Overfull o;
      o.where = l;
      const auto open = l.find('(');
      if (open != std::string::npos) o.pt = std::atof(l.c_str() + open + 1);
      for (std::size_t k = i + 1; k < lines.size() && !lines[k].empty() && k < i + 40; ++k) o.content += lines[k];
      r.overfull.push_back(o);
    }
    auto p = l.find("Output written on ");
    if (p != std::string::npos) {
      auto q = l.find(" (", p);
      if (q != std::string::npos) r.pages = std::atoi(l.c_str() + q + 2);
    }
  }
}

// A book typeset once is not typeset again on the same machine: a successful
// run's log, PDF and page image are kept under a key made of the book's
// bytes, the typeset-book script and the TeX system's version, in
// $QOV_TYPESET_CACHE, else $XDG_CACHE_HOME/qov-typeset, else
// ~/.cache/qov-typeset ("off" keeps nothing).
std::uint64_t fnv1a(std::uint64_t h, const std::string& bytes) {
  for (unsigned char c : bytes) h = (h ^ c) * 1099511628211ull;
  return h;
}

fs::path cache_root() {
  if (const char* c = std::getenv("QOV_TYPESET_CACHE"); c && *c)
    return std::string(c) == "off" ? fs::path() : fs::path(c);
  if (const char* x = std::getenv("XDG_CACHE_HOME"); x && *x) return fs::path(x) / "qov-typeset";
  if (const char* home = std::getenv("HOME"); home && *home)
    return fs::path(home) / ".cache" / "qov-typeset";
  return {};
}

const std::string& tex_version() {
  static const std::string version = [] {
    std::string v;
    if (FILE* p = ::popen("xelatex --version 2>/dev/null", "r")) {
      char buf[256];
      while (std::fgets(buf, sizeof buf, p)) v += buf;
      ::pclose(p);
    }
    return v;
  }();
  return version;
}

fs::path cache_entry(const fs::path& gbk_book, const fs::path& script) {
  const fs::path root = cache_root();
  std::string book, tool;
  if (root.empty() || !read_file(gbk_book, book) || !read_file(script, tool) || tex_version().empty())
    return {};
  std::uint64_t h = 14695981039346656037ull;
  for (const std::string& part : {book, tool, tex_version()})
    h = fnv1a(fnv1a(h, part), std::to_string(part.size()));
  char key[17];
  std::snprintf(key, sizeof key, "%016llx", static_cast<unsigned long long>(h));
  return root / key;
}

// The tests may leave the books the cache does not hold to be typeset many
// to a run afterwards (scripts/typeset-book --batch; scripts/shards sets
// QOV_TYPESET_DEFER to a folder of its own): the book is kept as
// queue/<cache key>.tex, the test that asked for it is named in
// tests.<pid>, and the result is a failure that says so. The shards run
// those tests again once the batch has filled the cache, so every verdict
// is that of a test whose books all came typeset. A book the batch left out
// (done/<cache key>.tex: an error, a missing character, another preamble)
// is typeset alone, here, so its log is a plain run's.
fs::path defer_root() {
  const char* d = std::getenv("QOV_TYPESET_DEFER");
  return d && *d ? fs::path(d) : fs::path();
}

bool defer(const fs::path& root, const fs::path& gbk_book, const fs::path& cached, TexResult& r) {
  std::error_code ec;
  fs::create_directories(root / "queue", ec);
  const std::string name = cached.filename().string() + ".tex";
  if (fs::exists(root / "done" / name)) return false;
  const fs::path queued = root / "queue" / name;
  if (!fs::exists(queued) && !publish(gbk_book, queued)) return false;
  const ::testing::TestInfo* t = ::testing::UnitTest::GetInstance()->current_test_info();
  if (!t) return false;
  std::ofstream(root / ("tests." + std::to_string(::getpid())), std::ios::app)
      << t->test_suite_name() << "." << t->name() << "\n";
  r.message = "deferred: " + gbk_book.string() + " waits for the batch typesetting (QOV_TYPESET_DEFER)";
  return true;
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

fs::path source_dir() { return QOV_SOURCE_DIR; }

std::string overfull_beyond(const TexResult& r, double pt) {
  std::string out;
  for (const Overfull& o : r.overfull)
    if (o.pt > pt) out += o.where + ": " + o.content.substr(0, 200) + "\n";
  return out;
}

TexResult typeset(const fs::path& gbk_book, const fs::path& out_dir, int timeout_s) {
  TexResult r;
  const std::string stem = gbk_book.stem().string();
  if (!fs::is_regular_file(gbk_book)) {
    r.message = "cannot read the book " + gbk_book.string();
    return r;
  }

  const fs::path script = fs::path(QOV_SOURCE_DIR) / "scripts" / "typeset-book";
  const fs::path cached = cache_entry(gbk_book, script);
  std::error_code ec;
  if (!cached.empty() && fs::exists(cached / "ok")) {
    std::string log;
    if (read_file(cached / "book.log", log)) {
      fs::create_directories(out_dir, ec);
      read_log(log, r);
      if (publish(cached / "book.log", out_dir / (stem + ".log"))) r.log = out_dir / (stem + ".log");
      if (publish(cached / "book.pdf", out_dir / (stem + ".pdf"))) r.pdf = out_dir / (stem + ".pdf");
      if (fs::exists(cached / "book.png") && publish(cached / "book.png", out_dir / (stem + ".png")))
        r.png = out_dir / (stem + ".png");
      r.ok = !r.pdf.empty();
      if (r.ok) return r;
      r = TexResult{};
    }
  }

  if (const fs::path root = defer_root(); !root.empty() && !cached.empty() && defer(root, gbk_book, cached, r))
    return r;

  std::string templ = (fs::temp_directory_path() / "qov-tex-XXXXXX").string();
  if (!::mkdtemp(templ.data())) {
    r.message = "cannot make a work folder under " + fs::temp_directory_path().string();
    return r;
  }
  const fs::path work = templ;
  fs::create_directories(out_dir, ec);

  // The engineer's own command: conversion to UTF-8 and xelatex, the PDF and
  // the log written into the work folder.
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
    // Kept for the next run: filled under a name of its own, then renamed
    // into place whole (a run in parallel that got there first wins). A
    // page 1 pdftoppm could not render is not kept: the book is typeset
    // again when asked, not read back without its image.
    if (!cached.empty() && !r.png.empty()) {
      fs::path fill = cached;
      fill += ".part" + std::to_string(::getpid());
      fs::create_directories(fill, ec);
      fs::copy_file(work / (stem + ".log"), fill / "book.log", ec);
      if (!ec) fs::copy_file(work / (stem + ".pdf"), fill / "book.pdf", ec);
      if (!ec) fs::copy_file(png, fill / "book.png", ec);
      if (!ec) std::ofstream(fill / "ok") << "ok\n";
      if (!ec) fs::rename(fill, cached, ec);
      fs::remove_all(fill, ec);
    }
  }
  fs::remove_all(work, ec);
  return r;
}

}  // namespace qov::test
