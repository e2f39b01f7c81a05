// Reader of the comma-separated value records of the input-data files, as a
// list-directed read: values are separated by commas and/or blanks and may run
// on over the next line. A record that ends before the last value asked for,
// or a value that is not of the type asked for, is reported instead of being
// guessed; after the first failure every further read fails too. Numbers are
// finite decimal numbers only (platform/decimal.h; a Fortran D exponent reads
// as E): "nan", "inf", hexadecimal and a real beyond the single-precision
// range are malformed values.
#pragma once
#include <string>
#include <string_view>

namespace qov {

class ValueReader {
 public:
  ValueReader() = default;
  explicit ValueReader(std::string text) : text_(std::move(text)) {}
  // Reads a file of the working folder (GBK on disk). False when missing.
  bool open(std::string_view system_name);

  bool get(int& value);
  bool get(float& value);
  bool get(double& value);
  // A text value: quoted ('..' or "..") or bare up to the next separator.
  bool get(std::string& value);

  bool ok() const { return error_.empty(); }
  // Human-readable reason of the first failure ("" while none).
  const std::string& error() const { return error_; }
  // Number of values read so far.
  int count() const { return count_; }
  // The text after the last value read and its separator.
  std::string_view rest() const { return std::string_view(text_).substr(pos_ < text_.size() ? pos_ : text_.size()); }

 private:
  bool next_token(std::string& tok);
  void fail(const std::string& why);

  std::string text_;
  std::size_t pos_ = 0;
  int count_ = 0;
  std::string error_;
};

}  // namespace qov
