// Ranges of numeric fields from the edit descriptors of their input-data
// records.
#include <bit>
#include <cmath>
#include <cstdint>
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

// The float of largest magnitude with the sign of `start` (a value that no
// longer fits) that fits every descriptor. Fitting is monotone in the
// magnitude, and positive floats are ordered as their bit patterns: a binary
// search over the patterns.
float largest_fitting(float start, const Descriptor& a, const Descriptor* b) {
  const float sign = start < 0 ? -1.0f : 1.0f;
  auto ok = [&](std::uint32_t bits) {
    const float v = sign * std::bit_cast<float>(bits);
    return fits(a, v) && (!b || fits(*b, v));
  };
  std::uint32_t good = 0, bad = std::bit_cast<std::uint32_t>(std::abs(start));
  while (bad - good > 1) {
    const std::uint32_t mid = good + (bad - good) / 2;
    (ok(mid) ? good : bad) = mid;
  }
  return sign * std::bit_cast<float>(good);
}

// `end` itself when its record text reads back as no larger in magnitude;
// otherwise the value of that text one step of the record's last decimal
// nearer to zero.
float within_after_writing(float end, const Descriptor& r) {
  const double written = std::strtod(Fw(end, r.w, r.d).c_str(), nullptr);
  if (std::abs(static_cast<float>(written)) <= std::abs(end)) return end;
  const double step = std::pow(10.0, -r.d);
  return static_cast<float>(end < 0 ? written + step : written - step);
}

}  // namespace

bool record_limits(const ControlSpec& field, std::string_view record, double& lo, double& hi) {
  Descriptor r;
  if (!parse(record, r)) return false;
  if (field.kind == ControlKind::RealEdit) {
    if (r.kind != 'F') return false;
    Descriptor shown;
    const bool has_display = parse(field.format, shown) && shown.kind == 'F';
    const Descriptor* second = has_display ? &shown : nullptr;
    const int digits = std::min(r.w, has_display ? shown.w : r.w) - 1;
    hi = largest_fitting(std::pow(10.0f, static_cast<float>(std::min(digits, 38))), r, second);
    lo = largest_fitting(-std::pow(10.0f, static_cast<float>(std::min(digits, 38))), r, second);
    // A record with more decimals than the display rounds the top value up
    // past it (99999.9453 shown "99999.9" is written "99999.95"): the ends
    // are the values the record writes, so that what is written reads back
    // within the range.
    hi = within_after_writing(hi, r);
    lo = within_after_writing(lo, r);
    return true;
  }
  if (r.kind != 'I') return false;
  const double top = std::pow(10.0, r.w) - 1;
  const double bottom = -(std::pow(10.0, r.w - 1) - 1);
  hi = std::min(top, static_cast<double>(std::numeric_limits<int>::max()));
  lo = std::max(bottom, static_cast<double>(std::numeric_limits<int>::min()));
  return true;
}

void hold_in_record(ControlSpec& field, std::string_view record) {
  field.record = record;
  double lo = 0, hi = 0;
  if (!record_limits(field, record, lo, hi)) return;
  if (!field.has_range) {
    field.has_range = true;
    field.lo = lo;
    field.hi = hi;
    return;
  }
  narrow_range(field, lo, hi);
}

void narrow_range(ControlSpec& field, double lo, double hi) {
  const bool unbounded = field.hi < field.lo;
  field.lo = std::max(field.lo, lo);
  field.hi = unbounded ? hi : std::min(field.hi, hi);
  // A real is calculated with as its field shows it, rounded to the decimals
  // of the display format: the ends lie on that grid (as floats, as the field
  // holds them), so that a value typed at an end is still within the range
  // once rounded (an end of -99999.99 shown with one decimal would become
  // -100000.0).
  Descriptor shown;
  if (field.kind == ControlKind::RealEdit && parse(field.format, shown) && shown.kind == 'F') {
    const double step = std::pow(10.0, -shown.d);
    const double top = std::floor(field.hi / step + 1e-6) * step;
    const double bottom = std::ceil(field.lo / step - 1e-6) * step;
    if (bottom <= top) {
      field.hi = std::min(field.hi, static_cast<double>(static_cast<float>(top)));
      field.lo = std::max(field.lo, static_cast<double>(static_cast<float>(bottom)));
    }
  }
}

}  // namespace qov
