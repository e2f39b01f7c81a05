// The existing bars' names a shared writer's lines take: each whole symbol
// renamed, the symbols that only begin or end like it left as they are.
#include "basis/bar_names.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using qov::basis::BarNames;
using qov::basis::name_bars;

TEST(BarNames, BookRenamesWholeSymbolsOnly) {
  const struct {
    const char* text;
    const char* named;
  } cases[] = {
      // Whole symbols, beside TeX's products and brackets.
      {R"($f_yA_s+f^,_yA^,_s$)", R"($f_{y0}A_{s0}+f^,_{y0}A^,_{s0}$)"},
      {R"(\alpha_1f_y(A_s-A^,_s))", R"(\alpha_1f_{y0}(A_{s0}-A^,_{s0}))"},
      {R"($A_s^2$, \ A_s)", R"($A_{s0}^2$, \ A_{s0})"},
      // Near misses: a braced subscript, a prime after the symbol, the tail
      // of a control word or of a subscript.
      {R"($A_{sv}+A_{s0}+f_{yv}$)", R"($A_{sv}+A_{s0}+f_{yv}$)"},
      {R"($A_s'+A_s^,+f_y^{\prime}$)", R"($A_s'+A_s^,+f_y^{\prime}$)"},
      {R"($\mathrmA_s+M_A_s$)", R"($\mathrmA_s+M_A_s$)"},
      // Beside a near miss, the whole symbol still renamed.
      {R"($A_{sv}f_yA_s'A_s$)", R"($A_{sv}f_{y0}A_s'A_{s0}$)"},
      // The existing concrete: f_c as a product's factor, not a longer
      // subscript.
      {R"($\alpha_1f_cbh^2_0+f_cA+f_c$)", R"($\alpha_1f_{c0}bh^2_0+f_{c0}A+f_{c0}$)"},
      {R"($f_{cc}+f_cm+f_ck+f_cu+f_c0+f_{c}$)", R"($f_{cc}+f_cm+f_ck+f_cu+f_c0+f_{c}$)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(name_bars(c.text, BarNames::existing0, true), c.named);
    EXPECT_EQ(name_bars(c.text, BarNames::plain, true), c.text);
  }
}

TEST(BarNames, ResultFileRenamesWholeSymbolsOnly) {
  const struct {
    const char* text;
    const char* named;
  } cases[] = {
      {" Fy×As+F\"y×A\"s=", " Fy0×As0+F\"y0×A\"s0="},
      {" (As-A″s)×fy", " (As0-A″s0)×fy0"},
      // Near misses: a longer name, a digit after, a prime after.
      {" Asv=; As0=; Fyv=; BAs=", " Asv=; As0=; Fyv=; BAs="},
      {" As'=; As\"=; As″=", " As'=; As\"=; As″="},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(name_bars(c.text, BarNames::existing0, false), c.named);
  }
}

}  // namespace
