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

// The older code's flexural strength (A- and B-class seismic appraisal): the
// writer's f_c and f_{c0} both f_{cm}, the bars as under existing0; the new
// concrete's f_{cc} and a primed f_{c0}' not.
TEST(BarNames, OlderCodeConcreteNamedFcm) {
  EXPECT_EQ(name_bars(R"($x=\frac{f_yA_s}{\alpha_{10}f_{c0}b}$, $N=\alpha_1f_cbx$)", BarNames::existing0_fcm, true),
            R"($x=\frac{f_{y0}A_{s0}}{\alpha_{10}f_{cm}b}$, $N=\alpha_1f_{cm}bx$)");
  EXPECT_EQ(name_bars(R"($f_{cc}+f_{c0}^,+f_{cm}$)", BarNames::existing0_fcm, true), R"($f_{cc}+f_{c0}^,+f_{cm}$)");
  EXPECT_EQ(name_bars(R"($f_{c0}b$)", BarNames::existing0, true), R"($f_{c0}b$)");
}

// The same strength in the result file: the writer's Fc and Fc0 Fcm, also
// glued to the stress block factor or to the width (made a product); longer
// names, a prime and another factor glued after it not.
TEST(BarNames, ResultFileOlderCodeConcreteNamedFcm) {
  const struct {
    const char* text;
    const char* named;
  } cases[] = {
      {" Fy×As/(α1×Fc×B)", " Fy0×As0/(α1×Fcm×B)"},
      {" x=(Fy×As-F\"y×A\"s)/(α10×Fc0×b)", " x=(Fy0×As0-F\"y0×A\"s0)/(α10×Fcm×b)"},
      {" Mu0=α1Fcbx(h0-0.5x)+α1Fc(b\"f-b)h\"f", " Mu0=α1Fcm×bx(h0-0.5x)+α1Fcm(b\"f-b)h\"f"},
      {" Fcm=16.5; Fcc; Fcu; Fck; Fc'; Fc0″; Fch; xFc", " Fcm=16.5; Fcc; Fcu; Fck; Fc'; Fc0″; Fch; xFc"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(name_bars(c.text, BarNames::existing0_fcm, false), c.named);
  }
}

// The existing concrete in a result file where the caller names it Fc0
// (existing0_fc0); a longer name, a glued product and a prime not; under
// existing0 Fc stays.
TEST(BarNames, ResultFileConcreteFc0WhereTheCallerNamesIt) {
  EXPECT_EQ(name_bars(" Mu0=α1×Fc×b×x+Fy×A\"s; Fc0; Fcc; Fcm; Fcb; Fc'", BarNames::existing0_fc0, false),
            " Mu0=α1×Fc0×b×x+Fy0×A\"s0; Fc0; Fcc; Fcm; Fcb; Fc'");
  EXPECT_EQ(name_bars(" Mu0=α1×Fc×b×x", BarNames::existing0, false), " Mu0=α1×Fc×b×x");
  EXPECT_EQ(name_bars(R"($\alpha_1f_cbx$)", BarNames::existing0_fc0, true), R"($\alpha_1f_{c0}bx$)");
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

// A writer working with the older code's fcm keeps the caller's bars and
// names the concrete f_{cm}: plain bars stay plain, the existing family's
// take their 0.
TEST(BarNames, OlderConcreteKeepsTheCallersBars) {
  EXPECT_EQ(with_older_concrete(BarNames::plain), BarNames::plain_fcm);
  EXPECT_EQ(with_older_concrete(BarNames::existing0), BarNames::existing0_fcm);
  EXPECT_EQ(with_older_concrete(BarNames::existing0_fc0), BarNames::existing0_fcm);
  EXPECT_EQ(name_bars(R"($N_b=\alpha_1f_cbh_0\xi_b+f_y(A^,_s-A_s)$)", BarNames::plain_fcm, true),
            R"($N_b=\alpha_1f_{cm}bh_0\xi_b+f_y(A^,_s-A_s)$)");
  EXPECT_EQ(name_bars(R"($N_b=\alpha_1f_cbh_0\xi_b+f_y(A^,_s-A_s)$)", BarNames::existing0_fcm, true),
            R"($N_b=\alpha_1f_{cm}bh_0\xi_b+f_{y0}(A^,_{s0}-A_{s0})$)");
  EXPECT_EQ(name_bars(" x=(N-F\"y×A\"s+Fy×As)/(α1×Fcb)", BarNames::plain_fcm, false),
            " x=(N-F\"y×A\"s+Fy×As)/(α1×Fcm×b)");
}
