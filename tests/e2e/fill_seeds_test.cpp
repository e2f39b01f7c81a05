// Seeds of the fill fuzzer (tests/fuzz/fuzz_fill.cpp) with every field at its
// bounds, just outside them, empty and huge, made from what the dialogs
// themselves write: for each wired type, every field the user can type into
// is set to its lower (then its upper) bound and calculated; the input-data
// file written is the seed "tNNN_lo" ("tNNN_hi"). From these, every number of
// the file is moved one unit of its last digit outside ("tNNN_below",
// "tNNN_above"), emptied ("tNNN_empty") or made huge ("tNNN_huge"). A seed is
// the code in two bytes (low byte first), then the file's bytes.
//
// The test makes the seeds of every type in memory and holds the committed
// ones (tests/fuzz/corpus/fill/) to them: a seed left stale by a change of a
// dialog's fields, ranges or records fails it. With QOV_FILL_SEEDS set to a
// folder it writes them there instead (scripts/fill-seeds writes the
// committed ones). The same build gives the same bytes.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "e2e/e2e_support.h"
#include "e2e/wired_fields.h"
#include "platform/text.h"
#include "resources/resource.h"
#include "shell/types.h"
#include "test_support/tex.h"

using qov::e2e::Outcome;
using qov::e2e::Session;

namespace {

namespace fs = std::filesystem;
using qov::ControlSpec;

using qov::e2e::bytes_of;
using qov::e2e::lower;
using qov::e2e::numeric;

// A line of numbers only ("   250,   600,  1473.00"): a line of records.
bool record_line(const std::string& line) {
  bool digit = false;
  for (char c : line) {
    if (std::isdigit(static_cast<unsigned char>(c))) digit = true;
    else if (!std::strchr(" ,.+-eE\r\t", c)) return false;
  }
  return digit;
}

// Every number of the record lines of `file` replaced by `change(token)`,
// the rest of the file (header, names) kept byte for byte.
template <class Change>
std::string each_number(const std::string& file, Change change) {
  std::string out;
  std::size_t at = 0;
  while (at < file.size()) {
    std::size_t end = file.find('\n', at);
    end = end == std::string::npos ? file.size() : end + 1;
    std::string line = file.substr(at, end - at);
    at = end;
    std::string body = line, tail;
    while (!body.empty() && (body.back() == '\n' || body.back() == '\r')) {
      tail.insert(tail.begin(), body.back());
      body.pop_back();
    }
    if (!record_line(body)) {
      out += line;
      continue;
    }
    std::string changed;
    std::size_t i = 0;
    while (i < body.size()) {
      if (body[i] == ',' || body[i] == ' ' || body[i] == '\t') {
        changed += body[i++];
        continue;
      }
      std::size_t j = i;
      while (j < body.size() && body[j] != ',' && body[j] != ' ' && body[j] != '\t') ++j;
      changed += change(body.substr(i, j - i));
      i = j;
    }
    out += changed + tail;
  }
  return out;
}

// One unit of the last digit added (up) or taken (down): "300" -> "301",
// "0.00" -> "-0.01", "1473.00" -> "1473.01".
std::string nudged(const std::string& token, bool up) {
  const auto dot = token.find('.');
  const int decimals = dot == std::string::npos ? 0 : static_cast<int>(token.size() - dot - 1);
  const double unit = decimals > 0 ? std::pow(10.0, -decimals) : 1.0;
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*f", decimals, std::strtod(token.c_str(), nullptr) + (up ? unit : -unit));
  std::string t = buf;
  if (dot != std::string::npos && decimals == 0) t += '.';
  return t;
}

std::string huge(const std::string& token) {
  return token.find('.') == std::string::npos ? "99999999999" : "2200000000000.00";
}

struct TypeSeeds {
  std::string input;                         // the input-data file's name
  std::map<std::string, std::string> seeds;  // name -> bytes
};

// The input-data file a calculation of `row` writes: the one file of the
// working folder that is neither its result file nor a book.
std::string input_file_of(const Session& s, const qov::shell::TypeRow& row) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(s.folder())) {
    const std::string n = e.path().filename().string();
    if (lower(n) == lower(qov::rtrim(row.result))) continue;
    if (row.readback && lower(n) == lower(qov::rtrim(row.readback))) continue;
    if (lower(e.path().extension().string()) == ".tex") continue;
    names.push_back(n);
  }
  return names.size() == 1 ? names[0] : "";
}

TypeSeeds seeds_of(const qov::shell::TypeRow& row) {
  TypeSeeds out;
  Session s;
  s.open(row.code).set(1029, "S").press(row.calc_button);
  const Outcome base = s.run();
  EXPECT_EQ(base.status, 0) << "code " << row.code << "\n" << base.trace;
  out.input = input_file_of(s, row);
  if (out.input.empty()) return out;
  const std::string code = {static_cast<char>(row.code & 0xff), static_cast<char>(row.code >> 8)};
  const std::string tag = "t" + std::to_string(row.code) + "_";
  std::map<std::string, std::string> at;
  for (const bool upper : {false, true}) {
    s.open(row.code);
    for (const ControlSpec& c : qov::find_dialog(row.dialog)->controls) {
      if (!numeric(c.kind) || !qov::e2e::typeable(base.field(c.id))) continue;
      if (upper && c.hi < c.lo) continue;  // no upper bound
      s.set(c.id, qov::e2e::typed(c, upper ? c.hi : c.lo));
    }
    s.press(row.calc_button);
    const Outcome r = s.run();
    EXPECT_EQ(r.status, 0) << "code " << row.code << (upper ? " at the upper bounds\n" : " at the lower bounds\n")
                           << r.trace;
    at[upper ? "hi" : "lo"] = bytes_of(s.folder() / out.input);
  }
  out.seeds[tag + "lo"] = code + at["lo"];
  out.seeds[tag + "hi"] = code + at["hi"];
  out.seeds[tag + "below"] = code + each_number(at["lo"], [](const std::string& t) { return nudged(t, false); });
  out.seeds[tag + "above"] = code + each_number(at["hi"], [](const std::string& t) { return nudged(t, true); });
  out.seeds[tag + "empty"] = code + each_number(at["hi"], [](const std::string&) { return std::string(); });
  out.seeds[tag + "huge"] = code + each_number(at["hi"], huge);
  return out;
}

TEST(FillSeeds, TheNumbersOfARecordLineAreChangedAndTheRestKept) {
  const std::string file = "   250,     0,    1473.00,   0.00\r\n 这是输入数据文件\r\n IB,IH\r\n";
  EXPECT_EQ(each_number(file, [](const std::string& t) { return nudged(t, true); }),
            "   251,     1,    1473.01,   0.01\r\n 这是输入数据文件\r\n IB,IH\r\n");
  EXPECT_EQ(each_number(file, [](const std::string& t) { return nudged(t, false); }),
            "   249,     -1,    1472.99,   -0.01\r\n 这是输入数据文件\r\n IB,IH\r\n");
  EXPECT_EQ(each_number(file, [](const std::string&) { return std::string(); }),
            "   ,     ,    ,   \r\n 这是输入数据文件\r\n IB,IH\r\n");
  EXPECT_EQ(each_number(file, huge),
            "   99999999999,     99999999999,    2200000000000.00,   2200000000000.00\r\n"
            " 这是输入数据文件\r\n IB,IH\r\n");
}

// Every wired type gives its six seeds, the ones committed; with
// QOV_FILL_SEEDS they are written.
TEST(FillSeeds, EveryWiredTypeGivesSeedsAtAndBeyondItsBounds) {
  const char* dir = std::getenv("QOV_FILL_SEEDS");
  const fs::path committed = qov::test::source_dir() / "tests" / "fuzz" / "corpus" / "fill";
  int written = 0;
  for (const int code : qov::e2e::wired_codes()) {
    const auto& row = *qov::shell::find_type(code);
    const TypeSeeds t = seeds_of(row);
    ASSERT_FALSE(t.input.empty()) << "code " << row.code << ": no single input-data file";
    ASSERT_EQ(t.seeds.size(), 6u) << row.code;
    if (dir) std::printf("%d %s\n", row.code, t.input.c_str());
    for (const auto& [name, bytes] : t.seeds) {
      EXPECT_GT(bytes.size(), 2u) << name;
      if (!dir) {
        EXPECT_TRUE(bytes_of(committed / name) == bytes)
            << "the committed seed " << name << " is not what the dialog writes now: run scripts/fill-seeds";
        continue;
      }
      std::ofstream(fs::path(dir) / name, std::ios::binary | std::ios::trunc) << bytes;
      ++written;
    }
  }
  if (dir) std::printf("fill seeds: %d files written to %s\n", written, dir);
}

}  // namespace
