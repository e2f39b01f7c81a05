#include "platform/records.h"

#include <cerrno>
#include <cstdlib>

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
  char* end = nullptr;
  errno = 0;
  long v = std::strtol(t.c_str(), &end, 10);
  if (*end != '\0' || errno != 0 || v < -2147483648L || v > 2147483647L) {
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
  // Fortran's D exponent reads as E.
  for (char& c : t)
    if (c == 'd' || c == 'D') c = 'E';
  char* end = nullptr;
  double v = std::strtod(t.c_str(), &end);
  if (*end != '\0' || t.find_first_of("0123456789") == std::string::npos ||
      t.find_first_of("xXnN") != std::string::npos) {
    fail("not a number: '" + t + "'");
    return false;
  }
  value = v;
  ++count_;
  return true;
}

bool ValueReader::get(float& value) {
  double d = 0;
  if (!get(d)) return false;
  value = static_cast<float>(d);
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
