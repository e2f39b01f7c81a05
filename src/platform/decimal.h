// Numbers as a person writes them into a field or an input-data file: an
// optional sign, decimal digits with an optional point, an optional decimal
// exponent. Nothing else reads as a number: no blanks inside, no hexadecimal
// ("0x1p4"), no "inf" or "nan", no value beyond the type's range.
#pragma once
#include <string_view>

namespace qov {

// Whole numbers: [+-]digits. False for anything else or beyond long long.
bool parse_decimal_integer(std::string_view text, long long& value);

// Reals: [+-](digits[.digits] | .digits)([eE][+-]digits). With `fortran_d`
// a Fortran D exponent ("1.5D3") reads as E. False for anything else and
// for a value that is not finite as a double.
bool parse_decimal_real(std::string_view text, double& value, bool fortran_d = false);

// The same for a single-precision value: false also when the value is not
// finite as a float (beyond about 3.4e38).
bool parse_decimal_float(std::string_view text, float& value, bool fortran_d = false);

}  // namespace qov
