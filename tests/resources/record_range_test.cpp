// Every numeric field of every dialog resource declares the edit descriptor
// of its value in the input-data file, and its range stays within what that
// record holds: a value the field takes is written without asterisks and
// reads back as the same value. A new dialog resource is covered by being in
// the registry.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/fortran.h"
#include "platform/records.h"
#include "resources/resource.h"

namespace qov {
namespace {

bool numeric(ControlKind k) {
  return k == ControlKind::IntegerEdit || k == ControlKind::IntegerSpin ||
         k == ControlKind::RealEdit;
}

ControlSpec field(ControlKind kind, const char* format = "") {
  ControlSpec s;
  s.kind = kind;
  s.format = format;
  return s;
}

TEST(RecordLimits, WhatEachDescriptorHolds) {
  struct Case {
    ControlKind kind;
    const char* display;
    const char* record;
    double lo, hi;
  };
  const Case cases[] = {
      {ControlKind::IntegerEdit, "", "I6", -99999, 999999},
      {ControlKind::IntegerSpin, "", "I4", -999, 9999},
      {ControlKind::IntegerEdit, "", "(I12)", -2147483648.0, 2147483647.0},
      // F8.2: "99999.99" and "-9999.99" fit (as the floats nearest them).
      {ControlKind::RealEdit, "", "F8.2", -9999.99, 99999.99},
      // A float keeps no more than about seven digits: the float nearest
      // 99999.999 is 100000, so three decimals end at 9999.999, however
      // wide the record and the display.
      {ControlKind::RealEdit, "(F12.3)", "F15.3", -9999.999, 9999.999},
      // Two decimals: 999999.99 is the float 1000000 and 999999.94 no run
      // of nines; one decimal: 9999999.9 is the float 1e7.
      {ControlKind::RealEdit, "(F9.2)", "F12.2", -99999.99, 99999.99},
      {ControlKind::RealEdit, "(F9.1)", "F12.3", -999999.9, 999999.9},
      // The display's decimals where the record has more.
      {ControlKind::RealEdit, "(F7.1)", "F9.2", -9999.9, 99999.9},
      // A display with more decimals than its record: the ends lie on the
      // record's decimals and show as themselves ("9999.90", not "9999.95").
      {ControlKind::RealEdit, "(F8.2)", "F6.1", -999.9, 9999.9},
  };
  for (const Case& c : cases) {
    double lo = 0, hi = 0;
    ASSERT_TRUE(record_limits(field(c.kind, c.display), c.record, lo, hi)) << c.record;
    // Ends are the decimal numbers themselves, as the range message prints
    // them, not the floats nearest them.
    EXPECT_EQ(lo, c.lo) << c.record;
    EXPECT_EQ(hi, c.hi) << c.record;
  }
  double lo = 0, hi = 0;
  EXPECT_FALSE(record_limits(field(ControlKind::RealEdit), "I6", lo, hi));
  EXPECT_FALSE(record_limits(field(ControlKind::IntegerEdit), "F15.3", lo, hi));
  EXPECT_FALSE(record_limits(field(ControlKind::IntegerEdit), "A6", lo, hi));
  EXPECT_FALSE(record_limits(field(ControlKind::RealEdit), "F15", lo, hi));
}

TEST(RecordLimits, NarrowTheFieldsOwnRange) {
  ControlSpec own = field(ControlKind::IntegerEdit);
  own.has_range = true;
  own.lo = 100, own.hi = 2000;
  hold_in_record(own, "I6");
  EXPECT_EQ(own.lo, 100);
  EXPECT_EQ(own.hi, 2000);

  ControlSpec wide = field(ControlKind::IntegerEdit);
  wide.has_range = true;
  wide.lo = 0, wide.hi = 2147483647.0;
  hold_in_record(wide, "I6");
  EXPECT_EQ(wide.lo, 0);
  EXPECT_EQ(wide.hi, 999999);

  ControlSpec open = field(ControlKind::RealEdit);
  open.has_range = true;
  open.lo = 0, open.hi = -1;  // no upper bound
  hold_in_record(open, "F15.3");
  EXPECT_EQ(open.lo, 0);
  EXPECT_EQ(open.hi, 9999.999);

  // Ends of the field's own on the grid of its display format: 0.3 stays
  // the decimal 0.3 (not the float 0.30000001), 12.345 shown in F7.2 ends
  // at 12.34, and the range message prints them in the display's decimals.
  ControlSpec ratio = field(ControlKind::RealEdit, "(F7.2)");
  ratio.has_range = true;
  ratio.lo = 0.3, ratio.hi = 12.345;
  hold_in_record(ratio, "F9.3");
  EXPECT_EQ(ratio.lo, 0.3);
  EXPECT_EQ(ratio.hi, 12.34);
  EXPECT_EQ(range_end_text(ratio, ratio.lo), "0.30");
  EXPECT_EQ(range_end_text(ratio, ratio.hi), "12.34");

  // A bound given as the float the field holds (99999.9f = 99999.898) is
  // the decimal it stands for, on the grid of one decimal: the field takes
  // the bound it shows.
  ControlSpec area = field(ControlKind::RealEdit, "(f7.1)");
  area.has_range = true;
  area.lo = 0, area.hi = static_cast<double>(99999.9f);
  hold_in_record(area, "F12.2");
  EXPECT_EQ(area.hi, 99999.9);
  EXPECT_EQ(range_end_text(area, area.hi), "99999.9");

  ControlSpec none = field(ControlKind::IntegerEdit);
  hold_in_record(none, "I3");
  EXPECT_TRUE(none.has_range);
  EXPECT_EQ(none.lo, -99);
  EXPECT_EQ(none.hi, 999);
}

// The ends of a real field as printf finds them: the largest run of nines
// in `d` decimals whose float the record and the display print without
// asterisks, which prints in d decimals as the run itself, and whose record
// text reads back to a float printing so too. record_limits works the same
// out without formatting where that is exact; both must agree everywhere.
double nines_by_printf(double sign, int d, int rw, int rd, int sw, int sd) {
  const auto decimals = [](double v, int d) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", d, v);
    return std::string(buf);
  };
  for (int k = std::min(rw, 38); k >= 0; --k) {
    std::string text = k > 0 ? std::string(static_cast<std::size_t>(k), '9') : "0";
    if (d > 0) text += "." + std::string(static_cast<std::size_t>(d), '9');
    const double v = sign * std::strtod(text.c_str(), nullptr);
    const float f = static_cast<float>(v);
    if (Fw(f, rw, rd).find('*') != std::string::npos) continue;
    if (sw > 0 && Fw(f, sw, sd).find('*') != std::string::npos) continue;
    if (decimals(f, d) != decimals(v, d)) continue;
    const float back = static_cast<float>(std::strtod(Fw(f, rw, rd).c_str(), nullptr));
    if (decimals(back, d) != decimals(v, d)) continue;
    return v;
  }
  return 0.0;
}

TEST(RecordLimits, RealEndsAsPrintfFindsThem) {
  // Every real record up to F18 (past the fifteen digits a double keeps), and
  // every display up to F10 or none.
  for (int rw = 1; rw <= 18; ++rw) {
    for (int rd = 0; rd < rw; ++rd) {
      for (int sw = 0; sw <= 10; ++sw) {
        for (int sd = 0; sd < std::max(sw, 1); ++sd) {
          const std::string record = "F" + std::to_string(rw) + "." + std::to_string(rd);
          const std::string display =
              sw > 0 ? "(F" + std::to_string(sw) + "." + std::to_string(sd) + ")" : "";
          const int d = sw > 0 ? std::min(sd, rd) : rd;
          double lo = 0, hi = 0;
          ASSERT_TRUE(record_limits(field(ControlKind::RealEdit, display.c_str()), record, lo, hi));
          ASSERT_EQ(hi, nines_by_printf(1.0, d, rw, rd, sw, sd)) << record << " " << display;
          ASSERT_EQ(lo, nines_by_printf(-1.0, d, rw, rd, sw, sd)) << record << " " << display;
          ASSERT_EQ(std::signbit(lo), std::signbit(nines_by_printf(-1.0, d, rw, rd, sw, sd)))
              << record << " " << display;
        }
      }
    }
  }
}

// The record text of a value as its field holds it.
std::string record_text(const ControlSpec& c, double value, int& w, int& d) {
  const std::string r(c.record.front() == '(' ? c.record.substr(1) : c.record);
  w = std::stoi(r.substr(1));
  d = 0;
  if (c.kind == ControlKind::RealEdit) {
    d = std::stoi(r.substr(r.find('.') + 1));
    return Fw(static_cast<float>(value), w, d);
  }
  return Iw(static_cast<long long>(value), w);
}

TEST(EveryDialogResource, NumericFieldsDeclareTheirRecordAndStayWithinIt) {
  int fields = 0;
  for (const DialogSpec* d : all_dialogs()) {
    for (const ControlSpec& c : d->controls) {
      if (!numeric(c.kind)) continue;
      ++fields;
      SCOPED_TRACE("dialog " + std::to_string(d->id) + " field " + std::to_string(c.id));
      double lo = 0, hi = 0;
      ASSERT_TRUE(record_limits(c, c.record, lo, hi)) << "record '" << c.record << "'";
      ASSERT_TRUE(c.has_range);
      ASSERT_GE(c.hi, c.lo) << "no upper bound";
      EXPECT_GE(c.lo, lo);
      EXPECT_LE(c.hi, hi);
      // Both bounds and points between them are written and read back.
      for (double x : {c.lo, c.hi, (c.lo + c.hi) / 2, c.lo + (c.hi - c.lo) / 7}) {
        if (c.kind != ControlKind::RealEdit) x = std::floor(x);
        int w = 0, d = 0;
        const std::string text = record_text(c, x, w, d);
        ASSERT_EQ(text.find('*'), std::string::npos) << x;
        ValueReader r(text + ",");
        if (c.kind == ControlKind::RealEdit) {
          float back = 0;
          ASSERT_TRUE(r.get(back)) << text;
          // Read back to the record's decimals: the field shows it alike.
          EXPECT_EQ(Fw(back, w, d), Fw(static_cast<float>(x), w, d)) << text;
        } else {
          int back = 0;
          ASSERT_TRUE(r.get(back)) << text;
          EXPECT_EQ(back, static_cast<int>(x)) << text;
        }
      }
    }
  }
  EXPECT_GT(fields, 0);
}

}  // namespace
}  // namespace qov
