// Random input accepted by dialogs 110 and 155, calculated end to end for
// 405, 406, 413 and 416: whatever the dialog lets through, the calculation
// finishes with a summary, prints no NaN or infinity, and closes its book;
// the values at the fields' bounds typeset.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>

#include "e2e/steel_support.h"

using qov::e2e::lines_of;
using qov::e2e::Outcome;
using qov::e2e::Session;
using namespace qov::e2e::steel;

namespace {

bool has_nan_or_inf(const std::string& text) {
  for (const char* bad : {"nan", "NaN", "inf", "Inf"})
    if (text.find(bad) != std::string::npos) return true;
  return false;
}

const char* result_of(int code) {
  switch (code) {
    case 405: return "粘钢板受弯梁设计.OUT";
    case 406: return "粘钢板受弯梁复核.OUT";
    case 413: return "粘角钢受弯梁复核.OUT";
    default: return "圆孔楼板粘钢加固.OUT";
  }
}

// One calculation; false when the dialog rejected the input.
bool run_case(Session& s, int code, const Beam* beam, const Slab* slab, bool typeset) {
  s.open(code);
  if (beam) enter(s, code, *beam);
  else enter(s, *slab);
  s.calculate();
  Outcome r = s.run();
  EXPECT_EQ(r.status, 0) << r.trace;
  for (const auto& b : r.boxes)
    if (b.message.find("HRB400") == std::string::npos) return false;  // rejected
  const std::string result = s.file(result_of(code));
  const std::string book = s.book(beam ? beam->name : slab->name, code);
  EXPECT_FALSE(has_nan_or_inf(result)) << result;
  EXPECT_FALSE(has_nan_or_inf(book));
  EXPECT_FALSE(r.statuses().empty());
  if (!r.statuses().empty()) EXPECT_FALSE(has_nan_or_inf(r.statuses().back())) << r.statuses().back();
  EXPECT_EQ(lines_of(book).back(), R"(\end{document})") << r.trace;
  if (typeset) {
    auto tex = s.typeset(beam ? beam->name : slab->name, code, "e2e-random");
    EXPECT_TRUE(tex.ok) << tex.message;
  }
  return true;
}

}  // namespace

TEST(SteelRandomInput, BeamsFinishWithoutNanWhateverTheDialogAccepts) {
  std::mt19937 rng(20261214);
  auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  auto real = [&](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng); };
  int calculated = 0;
  for (int i = 0; i < 60; ++i) {
    const int code = i % 3 == 0 ? 405 : i % 3 == 1 ? 406 : 413;
    Beam x;
    x.b = pick(50, 600), x.h = pick(200, 1500);
    const bool tee = pick(0, 1) == 1;
    x.bf = tee ? x.b + pick(1, 1200) : 0;
    x.hf = tee ? pick(1, x.h / 3) : 0;
    x.a = pick(10, 120), x.ap = pick(0, 1) ? pick(10, 80) : 0;
    x.As0p = x.ap > 0 ? real(100, 3000) : 0.0;
    x.As0 = real(100, 8000);
    x.fcu = pick(0, 1) ? pick(15, 25) : 30 + 5 * pick(0, 10);
    x.bar = std::vector<int>{235, 300, 335, 400, 500}[pick(0, 4)];
    x.steel = pick(1, 5), x.angle = pick(1, 84), x.tsp = pick(1, 20);
    x.aa = code == 413 ? 0 : (pick(0, 1) ? pick(1, 60) : 0);
    x.Aspp = pick(0, 2) == 0 ? real(0, 3000) : 0.0;
    x.seismic = pick(0, 1) == 1;
    x.labc = x.seismic ? pick(1, 3) : 3;
    if (x.labc < 3 && x.fcu > 60) x.fcu = 60;
    x.M0k = pick(0, 1) ? real(0, 300) : 0.0;
    x.M = code == 406 ? real(0, 6000) : x.M0k + real(1, 1500);
    x.one_row = pick(0, 1) == 1;
    Session s;
    if (run_case(s, code, &x, nullptr, false)) ++calculated;
  }
  EXPECT_GT(calculated, 40);
}

TEST(SteelRandomInput, SlabsFinishWithoutNanWhateverTheDialogAccepts) {
  std::mt19937 rng(416);
  auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  auto real = [&](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng); };
  int calculated = 0;
  for (int i = 0; i < 30; ++i) {
    Slab x;
    x.h = pick(80, 600), x.h1 = pick(0, x.h / 3), x.h2 = pick(0, x.h / 3);
    x.n = pick(1, 12);
    const int D = x.h - x.h1 - x.h2;
    x.bf = x.n * D + pick(1, 1500);
    x.a = pick(10, 40), x.ap = pick(0, 1) ? pick(10, 40) : 0;
    x.As0p = x.ap > 0 ? real(50, 1000) : 0.0;
    x.As0 = real(50, 3000);
    x.fcu = 20 + 5 * pick(0, 12), x.bar = std::vector<int>{235, 300, 335, 400, 500}[pick(0, 4)];
    x.steel = pick(1, 5);
    x.M0k = pick(0, 1) ? real(0, 100) : 0.0;
    x.M = x.M0k + real(1, 500);
    Session s;
    if (run_case(s, 416, nullptr, &x, false)) ++calculated;
  }
  EXPECT_GT(calculated, 20);
}

// The largest values the fields take, and the smallest the checks let pass.
TEST(SteelRandomInput, FieldBoundsTypeset) {
  Beam big;
  // b and h as the book prints them (I4), A'sp in F7.2, M0k in F7.2 and the
  // plate no thicker than Lsp = 200 + f_sp t_sp/f_bd prints (F7.1).
  big.b = 9999, big.h = 9999, big.a = 999, big.ap = 999, big.As0 = 99999.9, big.As0p = 99999.9;
  big.Aspp = 9999.9, big.M0k = 9999.0, big.M = 99999.98, big.aa = 999, big.tsp = 99;
  Beam small;
  small.b = 50, small.h = 50, small.a = 1, small.As0 = 0.1, small.M = 0.01;
  for (int code : {405, 406, 413}) {
    for (const Beam* x : {&big, &small}) {
      Session s;
      EXPECT_TRUE(run_case(s, code, x, nullptr, true)) << code;
    }
  }
  Slab slab_big;
  // bf as the book prints it (I4), the one hole no wider.
  slab_big.bf = 9999, slab_big.h = 9999, slab_big.h1 = 1, slab_big.h2 = 1, slab_big.n = 1;
  slab_big.a = 999, slab_big.As0 = 99999.9, slab_big.M = 99999.98;
  Slab slab_small;
  slab_small.bf = 50, slab_small.h = 50, slab_small.h1 = 10, slab_small.h2 = 10, slab_small.n = 1;
  slab_small.a = 1, slab_small.As0 = 0.1, slab_small.M = 0.01;
  for (const Slab* x : {&slab_big, &slab_small}) {
    Session s;
    EXPECT_TRUE(run_case(s, 416, nullptr, x, true));
  }
}

// An input-data file that cannot be written (a folder has its name) is
// reported, and nothing is calculated: the files of a calculation are
// replaced together.
TEST(SteelFileFaults, AnUnwritableInputDataFileIsReported) {
  const std::string hint = "\n请检查工作路径是否存在、文件是否正被别的程序使用、磁盘是否已满。";
  for (int code : {405, 416}) {
    SCOPED_TRACE(code);
    Session s;
    const char* input = code == 405 ? "qov405IN.TXT" : "qov416IN.TXT";
    std::filesystem::create_directories(s.folder() / input);
    s.open(code).set(1029, "L1");
    s.calculate();
    Outcome r = s.run();
    EXPECT_EQ(r.status, 0) << r.trace;
    bool told = false;
    for (const auto& b : r.boxes)
      if (b.message == "不能写入输入数据文件：D:\\qovPROJ\\" + std::string(input) + hint) told = b.title == "错误！";
    EXPECT_TRUE(told) << r.trace;
    EXPECT_TRUE(std::filesystem::is_directory(s.folder() / input));
    EXPECT_FALSE(s.has_file(result_of(code))) << r.trace;
  }
}
