// The largest and smallest sections that dialog 106 accepts still give
// calculation books that typeset: the section figure keeps its picture
// coordinates within the picture (a jacket far wider than the beam, a slab
// nearly as thick as the beam is high, a height that the design makes huge).
#include <gtest/gtest.h>

#include <cstdlib>
#include <regex>
#include <string>

#include "e2e/e2e_support.h"
#include "resources/resource.h"

using qov::e2e::Outcome;
using qov::e2e::Session;

namespace {

// The values of the dimension fields and of field 1015: b, h01, h0, a, b2,
// t, the load distance and V (or Asv2/s2); "hi" stands for the field's upper
// bound. The flange t is at most h01 - 1, the thickest the dialog takes; h0
// is at least h01 + 1, the thinnest layer it takes (none adds nothing).
struct Extreme {
  const char* name;
  const char* b;
  const char* h01;
  const char* h0;
  const char* a;
  const char* b2;
  const char* t;
  const char* ldis;
  const char* v;
  bool point_load;
};

const Extreme kExtremes[] = {
    {"AllAtTheTop", "hi", "9998", "hi", "hi", "hi", "9997", "hi", "hi", false},
    {"SmallBeamWideJacketThickSlab", "50", "50", "51", "0", "hi", "49", "hi", "hi", false},
    {"SmallBeamDeepJacket", "50", "50", "hi", "hi", "hi", "0", "0", "hi", true},
    {"WideBeamLeastLoad", "hi", "50", "51", "0", "hi", "0", "0", "0.001", false},
};

std::string value(int field, const char* v) {
  if (std::string(v) != "hi") return v;
  const qov::ControlSpec* c = qov::find_dialog(106)->find(field);
  return qov::range_end_text(*c, c->hi);
}

class ExtremeBooks : public ::testing::TestWithParam<int> {};

TEST_P(ExtremeBooks, Typeset) {
  const int code = GetParam();
  for (const Extreme& e : kExtremes) {
    SCOPED_TRACE(e.name);
    Session s;
    s.open(code).set(1029, "KL9").set(1086, value(1086, e.b)).set(1089, value(1089, e.h01));
    if (code != 103) s.set(1119, value(1119, e.h0));
    if (code >= 106) s.set(1057, value(1057, e.a)).set(1090, value(1090, e.b2));
    s.set(1120, value(1120, e.t)).set(1042, value(1042, e.ldis)).set(1059, 2);
    s.choose(1054, 4);  // 10 mm stirrups: any height is allowed
    if (code != 105) s.set(1015, value(1015, e.v));
    if (e.point_load) s.check(1060, true);
    s.calculate();
    Outcome r = s.run();
    ASSERT_EQ(r.status, 0) << r.trace;
    // Accepted and calculated: the book holds the section figure.
    const std::string book = s.book("KL9", code);
    EXPECT_NE(book.find("\\begin{picture}"), std::string::npos) << r.trace;

    // Every picture command has numbers, each within the picture's reach.
    static const std::regex command(R"(\\(put|multiput|line|vector)\(([^)]*)\)(\{([^}]*)\})?)");
    static const std::regex number(R"(-?\d+)");
    for (auto it = std::sregex_iterator(book.begin(), book.end(), command); it != std::sregex_iterator(); ++it) {
      const std::string args = (*it)[2].str() + "," + ((*it)[1] == "line" ? (*it)[4].str() : "");
      EXPECT_EQ(args.find('*'), std::string::npos) << it->str();
      for (auto n = std::sregex_iterator(args.begin(), args.end(), number); n != std::sregex_iterator(); ++n)
        EXPECT_LE(std::abs(std::stoll(n->str())), 1000) << it->str();
    }
    auto tex = s.typeset("KL9", code, "extreme_books");
    EXPECT_TRUE(tex.ok) << tex.message;
  }
}

INSTANTIATE_TEST_SUITE_P(Codes, ExtremeBooks, ::testing::Values(103, 104, 105, 106, 107));

}  // namespace
