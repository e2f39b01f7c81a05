// Formatting and text conversion run for every record of every result file
// and book; these measure one record's worth of work.
#include <benchmark/benchmark.h>

#include "platform/fortran.h"
#include "platform/text.h"

static void BM_FormatRecord(benchmark::State& state) {
  float v = 1234.567f;
  for (auto _ : state) {
    std::string r = " b=" + qov::Iw(250, 4) + "; h01=" + qov::Iw(460, 5) + "; V=" + qov::Fw(v, 9, 2) +
                    " kN; Ec=" + qov::Ew(v * 1.0e4f, 12, 4);
    benchmark::DoNotOptimize(r);
  }
}
BENCHMARK(BM_FormatRecord);

static void BM_Utf8ToGbk(benchmark::State& state) {
  std::string line = "$h_v=(V-[V1])/(\\alpha_c0.25\\beta_{c2}f_cb)+h_{01}$ 由截面限制条件确定有效高度至少需要增加到";
  for (auto _ : state) benchmark::DoNotOptimize(qov::utf8_to_gbk(line));
}
BENCHMARK(BM_Utf8ToGbk);
