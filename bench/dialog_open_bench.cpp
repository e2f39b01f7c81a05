// Opening each dialog for the first time in a program (WDialogLoad: its table
// of controls built and laid out), in a fresh process each time, as the first
// opening after a start is. The time is the CPU time the opening takes in that
// process; starting the process is not counted.
#include <benchmark/benchmark.h>

#include <stdlib.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "toolkit/model.h"
#include "toolkit/toolkit.h"

namespace {

constexpr const char* kOpenVar = "QOV_BENCH_OPEN_DIALOG";

double cpu_seconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

// Started again with the dialog's id in kOpenVar, the program opens that
// dialog before anything else runs, prints the CPU seconds it took and ends.
const bool kOpenedHere = [] {
  const char* id = getenv(kOpenVar);
  if (!id) return false;
  const int dialog = atoi(id);
  const double start = cpu_seconds();
  WDialogLoad(dialog);
  const double took = cpu_seconds() - start;
  if (!qov::tk::model().dialogs.count(dialog)) _exit(1);
  std::printf("%.9f\n", took);
  std::fflush(stdout);
  _exit(0);
}();

// The CPU seconds opening the dialog takes in a fresh process; negative when
// it could not be opened.
double open_in_fresh_process(int dialog) {
  char exe[4096];
  const ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
  if (n <= 0) return -1;
  exe[n] = '\0';
  const std::string command = std::string(kOpenVar) + "=" + std::to_string(dialog) + " '" + exe + "'";
  FILE* child = popen(command.c_str(), "r");
  if (!child) return -1;
  double seconds = -1;
  if (std::fscanf(child, "%lf", &seconds) != 1) seconds = -1;
  return pclose(child) == 0 ? seconds : -1;
}

void BM_OpenDialog(benchmark::State& state) {
  const int dialog = static_cast<int>(state.range(0));
  for (auto _ : state) {
    const double seconds = open_in_fresh_process(dialog);
    if (seconds < 0) {
      state.SkipWithError("the dialog did not open");
      break;
    }
    state.SetIterationTime(seconds);
  }
}

const bool kRegistered = [] {
  std::vector<int> ids;
#define QOV_DIALOG(fn, id) ids.push_back(id);
#include "resources/dialog_list.inc"
#undef QOV_DIALOG
  for (int id : ids)
    benchmark::RegisterBenchmark("BM_OpenDialog", BM_OpenDialog)
        ->Arg(id)
        ->UseManualTime()
        ->Iterations(10)
        ->Unit(benchmark::kMillisecond);
  return true;
}();

}  // namespace
