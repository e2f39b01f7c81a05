// One press of "计算" on type 103 measured against the floor of its file work,
// and presses that each write a new member's book into a working folder that
// already holds many files.
//
// The floor writes the very bytes the press leaves on disk to the very files,
// through fopen/fwrite/fclose, and reads the result file back as the press
// does: what any program writing these files cannot avoid. Both run in the
// same iteration, so the ratio is taken under the same conditions.
#include <benchmark/benchmark.h>

#include <stdlib.h>
#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "shell/hooks.h"
#include "shell/menu.h"
#include "shell/pool.h"
#include "shell/qov.h"
#include "toolkit/headless.h"
#include "toolkit/model.h"
#include "toolkit/toolkit.h"

namespace {

namespace fs = std::filesystem;
using qov::tk::Model;

class BenchRoot {
 public:
  BenchRoot() {
    std::string tmpl = (fs::temp_directory_path() / "qov-bench-XXXXXX").string();
    if (mkdtemp(tmpl.data())) path_ = tmpl;
    if (const char* old = getenv("QOV_ROOT")) old_ = old;
    setenv("QOV_ROOT", path_.c_str(), 1);
  }
  ~BenchRoot() {
    std::error_code ec;
    if (!path_.empty()) fs::remove_all(path_, ec);
    if (old_) setenv("QOV_ROOT", old_->c_str(), 1);
    else unsetenv("QOV_ROOT");
  }
  const fs::path& path() const { return path_; }
  fs::path working_folder() const { return path_ / "D" / "qovproj"; }

 private:
  fs::path path_;
  std::optional<std::string> old_;
};

double cpu_seconds() {
  timespec t;
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

// User and system CPU time of this thread so far.
std::pair<double, double> user_system_seconds() {
  rusage u;
  getrusage(RUSAGE_THREAD, &u);
  const auto sec = [](const timeval& t) { return static_cast<double>(t.tv_sec) + 1e-6 * static_cast<double>(t.tv_usec); };
  return {sec(u.ru_utime), sec(u.ru_stime)};
}

double wall_seconds() {
  timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

std::string slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// Runs the program with the dialog of type 103 filled in (beam 200 x 400,
// C20 existing, C30 new, 2 x 8 mm HPB300 at 200, V 250 kN: h0 = 886 mm) and
// calls `body` while the program waits for the next event.
void with_type103(const std::function<void(Model&)>& body) {
  qov::tk::reset_model();
  qov::shell::input_pool() = qov::shell::Pool{};
  qov::shell::preview_vars() = qov::shell::PreviewVars{};
  qov::tk::Headless front;
  front.install();
  qov::tk::model().fixed_date = std::array<int, 3>{2025, 1, 19};
  front.add_step([](Model& m) { m.user_menu(qov::shell::menu_id_for(103, false)); });
  front.add_step([](Model& m) { m.user_set_text(1029, "KL1"); });
  front.add_step([](Model& m) { m.user_set_text(1086, "200"); });
  front.add_step([](Model& m) { m.user_set_text(1089, "400"); });
  front.add_step([](Model& m) { m.user_choose(1035, 8); });   // C20
  front.add_step([](Model& m) { m.user_choose(1039, 3); });   // C30
  front.add_step([](Model& m) { m.user_choose(1054, 3); });   // 8 mm
  front.add_step([](Model& m) { m.user_choose(1074, 12); });  // 200
  front.add_step([](Model& m) { m.user_set_text(1015, "250"); });
  front.add_step([&](Model& m) { body(m); });
  qov::shell::QOV();
  front.uninstall();
}

bool gave_886(Model& m) {
  const qov::tk::Field* box = m.current() ? m.current()->field(1050) : nullptr;
  return box && box->text.find("886.mm") != std::string::npos;
}

// The press and its floor, side by side. Counters: CPU time of each per
// iteration and the part of it spent in the system (microseconds; the system
// part is sampled, so it is rough), the ratios of CPU and wall time, and the
// CPU ratio to the floor that also writes through a renamed file.
void BM_Type103CalculateVsFloor(benchmark::State& state) {
  BenchRoot root;
  with_type103([&](Model& m) {
    // One press first, to learn which files it writes and with what bytes.
    qov::shell::button_pressed(1113);
    if (!gave_886(m)) {
      state.SkipWithError("the calculation did not give h0 = 886 mm");
      return;
    }
    std::map<fs::path, std::string> files;
    fs::path result;
    for (const auto& e : fs::directory_iterator(root.working_folder())) {
      files[e.path()] = slurp(e.path());
      if (e.path().extension() == ".OUT") result = e.path();
    }
    if (result.empty()) {
      state.SkipWithError("no result file");
      return;
    }
    std::vector<char> back(1 << 16);
    // The floor: the same bytes to the same files, and the result file read
    // back; `renamed` writes each file beside its place, puts it on the disk
    // and renames it over the old one, as the program's streams do to keep a
    // good file whole.
    const auto floor = [&](bool renamed) {
      for (const auto& [path, bytes] : files) {
        fs::path to = path;
        if (renamed) to += ".~floor";
        FILE* f = std::fopen(to.c_str(), "wb");
        if (!f) continue;
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        if (renamed && std::fflush(f) == 0) ::fdatasync(::fileno(f));
        std::fclose(f);
        if (renamed) std::rename(to.c_str(), path.c_str());
      }
      if (FILE* f = std::fopen(result.c_str(), "rb")) {
        while (std::fread(back.data(), 1, back.size(), f) == back.size()) {
        }
        std::fclose(f);
      }
      benchmark::DoNotOptimize(back.data());
    };
    // Each iteration runs a block of presses, then a block of each floor: the
    // system's write-back after one file is replaced lands in the phase that
    // follows it, so the phases are kept apart rather than interleaved.
    constexpr int kBlock = 20;
    double press_cpu = 0, press_wall = 0, floor_cpu = 0, floor_wall = 0, renamed_cpu = 0;
    double press_sys = 0, floor_sys = 0;
    qov::tk::Headless* front = static_cast<qov::tk::Headless*>(m.front);
    for (auto _ : state) {
      const double s0 = user_system_seconds().second;
      const double c0 = cpu_seconds(), w0 = wall_seconds();
      for (int k = 0; k < kBlock; ++k) {
        front->queue_answer(1);  // yes to "这个名的文件已存在！是否覆盖它？"
        qov::shell::button_pressed(1113);
      }
      const double c1 = cpu_seconds(), w1 = wall_seconds();
      const double s1 = user_system_seconds().second;
      for (int k = 0; k < kBlock; ++k) floor(false);
      const double c2 = cpu_seconds(), w2 = wall_seconds();
      const double s2 = user_system_seconds().second;
      for (int k = 0; k < kBlock; ++k) floor(true);
      const double c3 = cpu_seconds();
      press_sys += s1 - s0, floor_sys += s2 - s1;
      press_cpu += c1 - c0, press_wall += w1 - w0;
      floor_cpu += c2 - c1, floor_wall += w2 - w1;
      renamed_cpu += c3 - c2;
    }
    // Each block ends with the floor's files: one more press, then its bytes.
    front->queue_answer(1);
    qov::shell::button_pressed(1113);
    for (const auto& [path, bytes] : files)
      if (slurp(path) != bytes) state.SkipWithError("a press wrote other bytes than the first");
    const double n = static_cast<double>(state.iterations()) * kBlock;
    state.counters["press_cpu_us"] = 1e6 * press_cpu / n;
    state.counters["floor_cpu_us"] = 1e6 * floor_cpu / n;
    state.counters["press_sys_us"] = 1e6 * press_sys / n;
    state.counters["floor_sys_us"] = 1e6 * floor_sys / n;
    state.counters["cpu_ratio"] = press_cpu / floor_cpu;
    state.counters["renamed_floor_cpu_us"] = 1e6 * renamed_cpu / n;
    state.counters["cpu_ratio_renamed"] = press_cpu / renamed_cpu;
    state.counters["wall_ratio"] = press_wall / floor_wall;
    state.counters["files"] = static_cast<double>(files.size());
  });
}
BENCHMARK(BM_Type103CalculateVsFloor)->Unit(benchmark::kMicrosecond);

// 1,000 presses, each under a member name not used before, so that every press
// writes a new book. The argument is the number of files in the working
// folder before the first press.
void BM_Type103NewMembers(benchmark::State& state) {
  BenchRoot root;
  const int already = static_cast<int>(state.range(0));
  fs::create_directories(root.working_folder());
  for (int i = 0; i < already; ++i) {
    char name[32];
    std::snprintf(name, sizeof name, "ZL%05ds103.tex", i);
    std::ofstream(root.working_folder() / name) << "x";
  }
  with_type103([&](Model& m) {
    int n = 0;
    for (auto _ : state) {
      WDialogPutString(1029, "KL" + std::to_string(++n));
      qov::shell::button_pressed(1113);
    }
    if (!gave_886(m)) state.SkipWithError("the calculation did not give h0 = 886 mm");
    if (!fs::exists(root.working_folder() / ("KL" + std::to_string(n) + "s103.tex")))
      state.SkipWithError("the last press wrote no book");
  });
}
BENCHMARK(BM_Type103NewMembers)->Arg(0)->Arg(10000)->Iterations(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
