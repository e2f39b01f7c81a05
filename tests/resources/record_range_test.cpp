// Every numeric field of every dialog resource declares the edit descriptor
// of its value in the input-data file, and its range stays within what that
// record holds: a value the field takes is written without asterisks and
// reads back as the same value. A new dialog resource is covered by being in
// the registry.
#include <gtest/gtest.h>

#include <cmath>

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
      // The display "(F12.3)" is narrower than the F15.3 record: 1e8 is a
      // 13-column text, and the largest float below it is 99999992.
      {ControlKind::RealEdit, "(F12.3)", "F15.3", -9999999.0, 99999992.0},
      // The display "(F8.2)" has more decimals than F6.1: 9999.949 prints
      // "9999.9" but shows "9999.95", beyond it; the ends are what it shows.
      {ControlKind::RealEdit, "(F8.2)", "F6.1", -999.94, 9999.94},
  };
  for (const Case& c : cases) {
    double lo = 0, hi = 0;
    ASSERT_TRUE(record_limits(field(c.kind, c.display), c.record, lo, hi)) << c.record;
    EXPECT_NEAR(lo, c.lo, std::abs(c.lo) * 1e-6) << c.record;
    EXPECT_NEAR(hi, c.hi, std::abs(c.hi) * 1e-6) << c.record;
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
  EXPECT_GT(open.hi, 9.9e10);

  ControlSpec none = field(ControlKind::IntegerEdit);
  hold_in_record(none, "I3");
  EXPECT_TRUE(none.has_range);
  EXPECT_EQ(none.lo, -99);
  EXPECT_EQ(none.hi, 999);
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
