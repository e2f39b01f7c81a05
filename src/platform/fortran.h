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
// Iw and Fw appended to `out` (the same bytes, no text of their own made).
void append_Iw(std::string& out, long long value, int w);
void append_Fw(std::string& out, double value, int w, int d);

// An edit descriptor as a display format or a record format gives it: a kind
// letter (upper-cased), a width and, after a point, the decimals: "F8.2",
// "(E12.4)", "I5", blanks allowed between the parts and inside the optional
// parentheses. Widths and decimals of more than four digits are no
// descriptor.
struct EditDescriptor {
  char kind = 0;
  int w = 0;
  int d = -1;  // -1: no decimals given
};
bool parse_edit_descriptor(std::string_view text, EditDescriptor& out);

}  // namespace qov
