#include "platform/records.h"

#include "platform/decimal.h"
#include "platform/drives.h"

namespace qov {

bool ValueReader::open(std::string_view system_name) {
  text_.clear();
  pos_ = 0;
  count_ = 0;
  error_.clear();
  if (!read_text_file(system_name, text_)) {
    fail("file cannot be read");
    return false;
  }
  return true;
}

void ValueReader::fail(const std::string& why) {
  if (error_.empty()) error_ = "value " + std::to_string(count_ + 1) + ": " + why;
}

bool ValueReader::next_token(std::string& tok) {
  if (!error_.empty()) return false;
  auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  // Skip blanks, then at most one comma that ends the previous value.
  while (pos_ < text_.size() && blank(text_[pos_])) ++pos_;
  if (pos_ >= text_.size()) {
    fail("record ends too early");
    return false;
  }
  tok.clear();
  char q = text_[pos_];
  if (q == '\'' || q == '"') {
    ++pos_;
    while (pos_ < text_.size() && text_[pos_] != q && text_[pos_] != '\n') tok += text_[pos_++];
    if (pos_ >= text_.size() || text_[pos_] != q) {
      fail("unterminated text");
      return false;
    }
    ++pos_;
  } else {
    while (pos_ < text_.size() && text_[pos_] != ',' && !blank(text_[pos_])) tok += text_[pos_++];
  }
  while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == '\t')) ++pos_;
  if (pos_ < text_.size() && text_[pos_] == ',') ++pos_;
  return true;
}

bool ValueReader::get(int& value) {
  std::string t;
  if (!next_token(t)) return false;
  if (t.empty()) { fail("empty value"); return false; }
  long long v = 0;
  if (!parse_decimal_integer(t, v) || v < -2147483648LL || v > 2147483647LL) {
    fail("not an integer: '" + t + "'");
    return false;
  }
  value = static_cast<int>(v);
  ++count_;
  return true;
}

bool ValueReader::get(double& value) {
  std::string t;
  if (!next_token(t)) return false;
  if (t.empty()) { fail("empty value"); return false; }
  double v = 0;
  if (!parse_decimal_real(t, v, /*fortran_d=*/true)) {
    fail("not a number: '" + t + "'");
    return false;
  }
  value = v;
  ++count_;
  return true;
}

bool ValueReader::get(float& value) {
  std::string t;
  if (!next_token(t)) return false;
  if (t.empty()) { fail("empty value"); return false; }
  float v = 0;
  if (!parse_decimal_float(t, v, /*fortran_d=*/true)) {
    fail("not a single-precision number: '" + t + "'");
    return false;
  }
  value = v;
  ++count_;
  return true;
}

bool ValueReader::get(std::string& value) {
  std::string t;
  if (!next_token(t)) return false;
  value = t;
  ++count_;
  return true;
}

}  // namespace qov
