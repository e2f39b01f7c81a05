// Types 103 and 520 on the headless front end: one whole press of "计算" (accept and
// input-data file, result file, calculation book, the calculation, the result
// file read back into the dialog), and the program's start-up up to its first
// wait for an event.
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <array>
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

#include "shell/hooks.h"
#include "shell/menu.h"
#include "shell/pool.h"
#include "shell/qov.h"
#include "toolkit/headless.h"
#include "toolkit/model.h"

namespace {

using qov::tk::Model;

// A drive root of its own while the benchmark runs.
class BenchRoot {
 public:
  BenchRoot() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "qov-bench-XXXXXX").string();
    if (mkdtemp(tmpl.data())) path_ = tmpl;
    const char* old = getenv("QOV_ROOT");
    if (old) old_ = old;
    setenv("QOV_ROOT", path_.c_str(), 1);
  }
  ~BenchRoot() {
    std::error_code ec;
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
    if (old_) setenv("QOV_ROOT", old_->c_str(), 1);
    else unsetenv("QOV_ROOT");
  }

 private:
  std::filesystem::path path_;
  std::optional<std::string> old_;
};

void fresh_program() {
  qov::tk::reset_model();
  qov::shell::input_pool() = qov::shell::Pool{};
  qov::shell::preview_vars() = qov::shell::PreviewVars{};
}

// Beam 200 x 400, C20 existing, C30 new, 2 x 8 mm HPB300 at 200, V 250 kN:
// the adopted height is 886 mm.
void BM_Type103Calculate(benchmark::State& state) {
  BenchRoot root;
  fresh_program();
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
  front.add_step([&](Model& m) {
    for (auto _ : state) {
      front.queue_answer(1);  // replace the book of the press before
      qov::shell::button_pressed(1113);
    }
    const qov::tk::Field* box = m.current() ? m.current()->field(1050) : nullptr;
    if (!box || box->text.find("886.mm") == std::string::npos)
      state.SkipWithError("the calculation did not give h0 = 886 mm");
  });
  qov::shell::QOV();
  front.uninstall();
}
BENCHMARK(BM_Type103Calculate)->Unit(benchmark::kMicrosecond);

// Type 520 (hollow-core slab with fibre sheets) with the values of its
// dialog's first opening: the 1200 x 180 slab with eight holes turned into
// its I-section, the sheets designed (7.7 mm2) and the book written.
void BM_Type520Calculate(benchmark::State& state) {
  const int code = 520;
  BenchRoot root;
  fresh_program();
  qov::tk::Headless front;
  front.install();
  qov::tk::model().fixed_date = std::array<int, 3>{2025, 1, 19};
  front.add_step([code](Model& m) { m.user_menu(qov::shell::menu_id_for(code, false)); });
  front.add_step([](Model& m) { m.user_set_text(1029, "B1"); });
  front.add_step([&](Model& m) {
    for (auto _ : state) {
      front.queue_answer(1);  // replace the book of the press before
      qov::shell::button_pressed(1113);
    }
    const qov::tk::Field* box = m.current() ? m.current()->field(1050) : nullptr;
    if (!box || box->text.find("Af") == std::string::npos)
      state.SkipWithError(("the calculation gave no sheet area: " + (box ? box->text : std::string())).c_str());
  });
  qov::shell::QOV();
  front.uninstall();
}
BENCHMARK(BM_Type520Calculate)->Unit(benchmark::kMicrosecond);

// Start-up: toolkit, main window and menu, title screen, path file and
// working folder, status bar; timed up to the first wait for an event.
class FirstWait : public qov::tk::FrontEnd {
 public:
  std::chrono::steady_clock::time_point at;
  bool waited = false;
  void wait_for_event(Model&) override {
    if (!waited) at = std::chrono::steady_clock::now(), waited = true;
  }
  int ask(Model&, const qov::tk::MessageBoxRecord&) override { return 1; }
  void pause(Model&, int) override {}
};

void BM_StartUpToFirstWait(benchmark::State& state) {
  BenchRoot root;
  for (auto _ : state) {
    fresh_program();
    FirstWait front;
    qov::tk::model().front = &front;
    const auto t0 = std::chrono::steady_clock::now();
    qov::shell::QOV();  // no event comes: the program closes after its first wait
    qov::tk::model().front = nullptr;
    if (!front.waited) {
      state.SkipWithError("the program never waited for an event");
      break;
    }
    state.SetIterationTime(std::chrono::duration<double>(front.at - t0).count());
  }
}
BENCHMARK(BM_StartUpToFirstWait)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
