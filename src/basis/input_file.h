// The input-data file of a dialog routine: its value records read in fill
// mode and the file rewritten in accept mode.
#pragma once
#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/records.h"

namespace qov::basis {

// Fill mode: the value records of the input-data file, read in order as a
// list-directed read (platform/records.h). A missing or empty file gives the
// dialog its defaults without a word. A value that does not read, or that
// the routine refuses (an edited file holding what no field takes), makes
// the file malformed: `accepted()` tells the user the number of the first
// failure in a message box, and the dialog gets its defaults as well. So is
// a file whose value records are not followed by its header line (" 这是",
// the file's tag and "屏幕交互输入形成的输入数据文件"): one cut short, whose
// last value may be a number cut inside its digits ("2000.00" as "200").
//
//   SectionInput r = in;                    // a copy: `in` stays as it was
//   InputFile f(file);
//   f.read(r.IB, r.IH, r.AS);
//   f.check_field(1, kWidth, r.IB);
//   if (!f.accepted()) { put_defaults(); return; }
//   in = r;
class InputFile {
 public:
  explicit InputFile(const std::string& file);

  // The next values of the records, in order (int, float or text); after
  // the first failure nothing more is read.
  template <class... T>
  void read(T&... values) {
    (get(values), ...);
  }

  // Values read so far: the number (counted from 1) of the last one read.
  int count() const { return reader_.count(); }

  // Value `number` (counted from 1) is refused unless `takes`. Only the first
  // failure counts, in the order of the calls: a refusal after a value that
  // did not read, or after an earlier refusal, changes nothing.
  void check(int number, bool takes);
  // Refused unless numeric field `field` of the current dialog takes `value`
  // by its range.
  void check_field(int number, int field, double value);

  // True when the file is there, every value read, none was refused and the
  // header line follows the values. Otherwise false; a malformed file is
  // reported ("错误！": "输入数据文件…的第N个数据有误，不能读入，改用默认值！",
  // or for a file cut short "输入数据文件…不完整，不能读入，改用默认值！"),
  // once however often it is asked.
  bool accepted();

 private:
  void get(int& value);
  void get(float& value);
  void get(std::string& value);
  void failed_at(int number) {
    if (!bad_) bad_ = number;
  }

  std::string file_;
  bool present_ = false;
  ValueReader reader_;
  int bad_ = 0;  // number of the first failing value, 0 while none; kCut: the header is missing
  static constexpr int kCut = -1;
  bool reported_ = false;
};

// A stored real as its field would show it, for `check_field`: rounded to the
// last decimal `unit` of the display format (0.1 for F9.1, 0.01 for F11.2)
// and held in single precision as the field holds what it shows, so that a
// value within half a unit above the top of the range, shown at the top, is
// still taken.
float as_shown(float value, double unit);

// The full name of a dialog routine's input-data file `name` in the folder
// LPATH into PATH, and that name without its trailing blanks returned.
std::string input_data_file(const int& LPATH, std::string_view name, std::string& PATH);

// Accept mode: rewrites the input-data file with its records (value records,
// header, names; rejected values included). A file that cannot be written
// whole (read-only, a folder at its name, a full disk) keeps its old text and
// is reported in a message box and the status line ("不能写入输入数据文件："):
// the input itself is not wrong, so the routine's error count is left as it is.
// Within a "计算" the file belongs to the press's group of files
// (platform/streams.h), which then replaces none of them.
void write_input_file(const std::string& file, std::initializer_list<std::string> records);

}  // namespace qov::basis
