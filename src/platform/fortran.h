// Fortran-style edit descriptors for result-file and book records.
//   Iw    integer, right-aligned in w columns
//   Fw.d  real with d decimals (Fw.0 keeps the point: 612.3 -> "612.")
//   Ew.d  real as 0.ddddE+xx
//   Aw    text in w GB2312 columns (right-aligned when shorter, cut when longer)
// A value that does not fit fills its field with asterisks. Rounding is that
// of printf on the exact binary value, so a float passes through unchanged.
#pragma once
#include <string>
#include <string_view>

namespace qov {

std::string Iw(long long value, int w);
std::string Fw(double value, int w, int d);
std::string Ew(double value, int w, int d);
std::string Aw(std::string_view text, int w);

}  // namespace qov
