#include "basis/input_file.h"

#include <cmath>

#include "basis/file_failure.h"
#include "platform/path_name.h"
#include "platform/streams.h"
#include "platform/text.h"
#include "toolkit/model.h"
#include "toolkit/toolkit.h"

namespace qov::basis {

InputFile::InputFile(const std::string& file) : file_(file) {
  present_ = WinFileInfo(file_) >= 1;
  if (present_ && !reader_.open(file_)) failed_at(1);
}

void InputFile::get(int& value) {
  if (present_ && !bad_ && !reader_.get(value)) failed_at(reader_.count() + 1);
}

void InputFile::get(float& value) {
  if (present_ && !bad_ && !reader_.get(value)) failed_at(reader_.count() + 1);
}

void InputFile::get(std::string& value) {
  if (present_ && !bad_ && !reader_.get(value)) failed_at(reader_.count() + 1);
}

void InputFile::check(int number, bool takes) {
  if (!takes) failed_at(number);
}

void InputFile::check_field(int number, int field, double value) {
  check(number, qov::tk::field_takes(field, value));
}

float as_shown(float value, double unit) {
  return static_cast<float>(std::round(value / unit) * unit);
}

namespace {

// Whether a line after the value records (not the rest of the line of the
// last value read) is the file's header line, whole.
bool header_follows(std::string_view rest) {
  constexpr std::string_view kOpening = "这是";
  constexpr std::string_view kMark = "屏幕交互输入形成的输入数据文件";
  for (std::size_t at = rest.find('\n'); at != std::string_view::npos;) {
    const std::size_t begin = at + 1;
    at = rest.find('\n', begin);
    const std::string_view line = rest.substr(begin, at == std::string_view::npos ? std::string_view::npos : at - begin);
    const std::size_t opening = line.find(kOpening);
    if (opening != std::string_view::npos && line.find(kMark, opening) != std::string_view::npos) return true;
  }
  return false;
}

}  // namespace

bool InputFile::accepted() {
  if (!present_) return false;
  if (!bad_ && !header_follows(reader_.rest())) bad_ = kCut;
  if (!bad_) return true;
  if (!reported_) {
    reported_ = true;
    WMessageBox(0, 3, 1,
                bad_ == kCut ? "输入数据文件" + file_ + "不完整，不能读入，改用默认值！"
                             : "输入数据文件" + file_ + "的第" + std::to_string(bad_) +
                                   "个数据有误，不能读入，改用默认值！",
                "错误！");
  }
  return false;
}

void write_input_file(const std::string& file, std::initializer_list<std::string> records) {
  Stream f;
  if (f.open(file)) {
    for (const std::string& r : records) f.write(r);
    f.close();
  }
  if (f.failed()) report_file_failure("不能写入输入数据文件：", f.name(), 0);
}

std::string input_data_file(const int& LPATH, std::string_view name, std::string& PATH) {
  PATHANDNAMEF(LPATH, name, PATH);
  return rtrim(PATH);
}

}  // namespace qov::basis
