// Ranges of numeric fields from the edit descriptors of their input-data
// records.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "platform/fortran.h"
#include "resources/resource.h"

namespace qov {

namespace {

struct Descriptor {
  char kind = 0;  // 'I' or 'F'
  int w = 0, d = 0;
};

bool parse(std::string_view text, Descriptor& out) {
  EditDescriptor e;
  if (!parse_edit_descriptor(text, e) || (e.kind != 'I' && e.kind != 'F')) return false;
  if (e.kind == 'F' && e.d < 0) return false;
  out.kind = e.kind;
  out.w = e.w;
  out.d = e.d < 0 ? 0 : e.d;
  return out.w >= 1 && out.w <= 40 && out.d < out.w;
}

bool fits(const Descriptor& f, float v) {
  return Fw(v, f.w, f.d).find('*') == std::string::npos;
}

// A value in `d` decimals, as printf rounds it ("%.*f"): what a display
// format of d decimals shows, less its width.
std::string in_decimals(double v, int d) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*f", d, v);
  return buf;
}

// Whether a float `x` prints in `d` decimals ("%.*f", as in_decimals) as the
// decimal n / 10^d, n a whole number: worked out from x * 10^d, which is
// exact in double for d up to kExactDecimals (24 bits of the float times 5^d
// of at most 19 bits), against n +- 0.5, exact for |n| below 2^52. printf
// rounds the exact value to the nearest decimal and a value halfway to the
// even one; zero prints with the float's sign ("-0.00" for -0.0f).
constexpr int kExactDecimals = 8;
// A decimal of at most 15 significant digits reads as a double that prints
// as that decimal again in as many decimals (DBL_DIG), and its units of the
// last decimal, below 10^15, are below 2^52.
constexpr int kExactDigits = 15;

constexpr double kPow10[kExactDecimals + 1] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8};

bool prints_as(float x, int d, double n) {
  const double y = static_cast<double>(x) * kPow10[d];
  const double below = n - 0.5, above = n + 0.5;
  bool rounds_to_n;
  if (below < y && y < above) {
    rounds_to_n = true;
  } else if (y == below || y == above) {
    rounds_to_n = std::fmod(n, 2.0) == 0;  // halfway: to the even neighbour
  } else {
    rounds_to_n = false;
  }
  if (rounds_to_n && n == 0) return std::signbit(x) == std::signbit(n);
  return rounds_to_n;
}

// The decimals a real field's range ends lie on: those of its display format
// and of its record (the fewer), or of the one it has; -1 for neither.
int grid_decimals(const ControlSpec& field, const Descriptor* record) {
  Descriptor shown;
  const bool has_display = parse(field.format, shown) && shown.kind == 'F';
  if (has_display && record) return std::min(shown.d, record->d);
  if (has_display) return shown.d;
  return record ? record->d : -1;
}

// The end of the range a real field's record and display hold, on the side
// of `sign`: the largest run of nines on the grid of `d` decimals (99999.99)
// whose single-precision value both print without asterisks, that the field
// shows as that very text, and that the record writes as a text that reads
// back to it. A range an engineer reads at a glance, which every value typed
// within it keeps: no float noise at its end ("999999.94").
//
// Each candidate's decimals are compared without formatting them where that
// is exact (`prints_as`): a dialog holding a real field in its record worked
// out its ends with a dozen printf conversions, a tenth of a calculation run
// as a process.
double nines_end(double sign, int d, const Descriptor& r, const Descriptor* shown) {
  for (int k = std::min(r.w, 38); k >= 0; --k) {
    if (k + d <= kExactDigits && d <= kExactDecimals) {
      // The run of nines as a whole number of units of the last decimal. Its
      // text reads as that number over 10^d correctly rounded, which one
      // division of the two exact doubles gives, and prints as itself again
      // (kExactDigits); the checks as below, the cheapest first.
      long long nines = 0;
      for (int i = 0; i < k + d; ++i) nines = nines * 10 + 9;
      const double n = sign * static_cast<double>(nines);
      const double v = sign * (static_cast<double>(nines) / kPow10[d]);
      const float f = static_cast<float>(v);
      if (!prints_as(f, d, n)) continue;
      if (!fits(r, f) || (shown && !fits(*shown, f))) continue;
      const double back = std::strtod(Fw(f, r.w, r.d).c_str(), nullptr);
      if (!prints_as(static_cast<float>(back), d, n)) continue;
      return v;
    }
    std::string text = k > 0 ? std::string(static_cast<std::size_t>(k), '9') : std::string("0");
    if (d > 0) text += "." + std::string(static_cast<std::size_t>(d), '9');
    const double v = sign * std::strtod(text.c_str(), nullptr);
    const float f = static_cast<float>(v);
    if (!fits(r, f) || (shown && !fits(*shown, f))) continue;
    if (in_decimals(f, d) != in_decimals(v, d)) continue;
    const double back = std::strtod(Fw(f, r.w, r.d).c_str(), nullptr);
    if (in_decimals(static_cast<float>(back), d) != in_decimals(v, d)) continue;
    return v;
  }
  return 0.0;
}

// A value on the grid of `d` decimals: the nearest decimal at or below it
// (`down`) or at or above it, as the double that text reads as. A value
// within single precision of a decimal is that decimal: a bound given as the
// float a field holds (99999.9f is 99999.8984) is the bound it stands for,
// 99999.9, not the decimal below it; the field then takes the bound it shows.
double on_grid(double v, int d, bool down) {
  const double scale = std::pow(10.0, d);
  const double x = v * scale;
  const double nearest = std::round(x);
  const double tol = std::max(1e-7, std::abs(x) * std::numeric_limits<float>::epsilon());
  const double n = std::abs(x - nearest) <= tol ? nearest : down ? std::floor(x) : std::ceil(x);
  return std::strtod(in_decimals(n / scale, d).c_str(), nullptr) + 0.0;  // no "-0.00"
}

}  // namespace

bool record_limits(const ControlSpec& field, std::string_view record, double& lo, double& hi) {
  Descriptor r;
  if (!parse(record, r)) return false;
  if (field.kind == ControlKind::RealEdit) {
    if (r.kind != 'F') return false;
    Descriptor shown;
    const bool has_display = parse(field.format, shown) && shown.kind == 'F';
    const int d = grid_decimals(field, &r);
    hi = nines_end(1.0, d, r, has_display ? &shown : nullptr);
    lo = nines_end(-1.0, d, r, has_display ? &shown : nullptr);
    return true;
  }
  if (r.kind != 'I') return false;
  const double top = std::pow(10.0, r.w) - 1;
  const double bottom = -(std::pow(10.0, r.w - 1) - 1);
  hi = std::min(top, static_cast<double>(std::numeric_limits<int>::max()));
  lo = std::max(bottom, static_cast<double>(std::numeric_limits<int>::min()));
  return true;
}

void narrow_range(ControlSpec& field, double lo, double hi) {
  if (!field.has_range) {
    field.has_range = true;
    field.lo = lo;
    field.hi = hi;
  } else {
    const bool unbounded = field.hi < field.lo;
    field.lo = std::max(field.lo, lo);
    field.hi = unbounded ? hi : std::min(field.hi, hi);
  }
  // A real is calculated with as its field shows it, rounded to the decimals
  // of the display format: the ends lie on that grid, as the decimals the
  // range message prints, so that a value typed at an end is within the
  // range once rounded and the message and the check agree.
  Descriptor r;
  const bool has_record = parse(field.record, r) && r.kind == 'F';
  const int d = field.kind == ControlKind::RealEdit ? grid_decimals(field, has_record ? &r : nullptr) : -1;
  if (d >= 0) {
    const double top = on_grid(field.hi, d, true), bottom = on_grid(field.lo, d, false);
    if (bottom <= top) field.hi = top, field.lo = bottom;
  }
}

void hold_in_record(ControlSpec& field, std::string_view record) {
  field.record = record;
  double lo = 0, hi = 0;
  if (record_limits(field, record, lo, hi)) narrow_range(field, lo, hi);
}

int range_decimals(const ControlSpec& field) {
  if (field.kind != ControlKind::RealEdit) return -1;
  Descriptor shown;
  if (parse(field.format, shown) && shown.kind == 'F') return shown.d;
  Descriptor r;
  return parse(field.record, r) && r.kind == 'F' ? r.d : -1;
}

std::string range_end_text(const ControlSpec& field, double end) {
  if (field.kind != ControlKind::RealEdit) return std::to_string(static_cast<long long>(end));
  const int d = range_decimals(field);
  if (d >= 0) return in_decimals(end, d);
  char buf[32];
  const auto r = std::to_chars(buf, buf + sizeof buf, end);
  return std::string(buf, r.ptr);
}

}  // namespace qov
