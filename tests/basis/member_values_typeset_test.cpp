// The book lines of the second-order, transformed-section, hollow-core, root,
// angle and fibre routines typeset by xelatex under the
// head of a calculation book, every branch of each routine. The PDFs are kept
// under the artifacts folder (basis/<name>.pdf).
#include <gtest/gtest.h>

#include <functional>

#include "basis/equal_angles.h"
#include "basis/fibre_wire_rope.h"
#include "basis/hollow_core.h"
#include "basis/polynomial_roots.h"
#include "basis/second_order.h"
#include "basis/transformed_section.h"
#include "book/book_file.h"
#include "book/swritex.h"
#include "test_support/tex.h"
#include "toolkit/model.h"
#include "toolkit/toolkit.h"

using namespace qov::basis;

namespace {

// The second-order steps as the strut-braced column (306) and the steel
// jacket (409) set them; the other types take the defaults.
qov::basis::SecondOrderMethod method_of(int code) {
  return {code == 306 ? "N_{01}" : "N", code != 409};
}

void typeset(const char* name, int code, const char* title,
             const std::function<void(qov::Report&)>& body) {
  qov::tk::reset_model();
  WDialogLoad(106);
  BookFile book(std::string(name) + ".tex");
  qov::Report& rp = book.rp;
  qov::book::TEXHEAD2(rp, 2026, 3, 7, code, standards_of(code), "KZ1", title);
  body(rp);
  rp.book("\\end{document}");
  book.close();
  auto r = qov::test::typeset(book.path(), qov::test::artifacts_dir() / "basis");
  ASSERT_TRUE(r.ok) << r.message;
  EXPECT_GE(r.pages, 1);
}

}  // namespace

TEST(MemberValueBooks, SecondOrderOfColumns) {
  typeset("second_order", 110, "增大截面法加固偏心受压柱设计", [&](qov::Report& rp) {
    float Cm, ei, eta;
    for (int code : {110, 306, 409})
      for (int method = 0; method <= 3; ++method) {
        EXPECT_EQ("", ISDEFL(rp, method_of(code), 40, 400, 500, 4000, method, 14.3f, 200.0f, 0.95f, 1000.0f, Cm,
               ei, eta));
        EXPECT_EQ("", ISDEFL(rp, method_of(code), 35, 300, 300, 4000, method, 14.3f, 100.0f, -0.5f, 0.0f, Cm, ei,
               eta));
        EXPECT_EQ("", ISDEFL(rp, method_of(code), 35, 300, 300, 4500, method, 14.3f, 100.0f, -1.0f, 2100.0f, Cm,
               ei, eta));
        EXPECT_EQ("", ISDEFL(rp, method_of(code), 50, 400, 900, 8000, method, 14.3f, 500.0f, 0.5f, 3000.0f, Cm,
               ei, eta));
        EXPECT_EQ("", ISDEFL(rp, method_of(code), 50, 400, 900, 9000, method, 14.3f, 500.0f, 0.0f, 3000.0f, Cm,
               ei, eta));
        EXPECT_EQ("", ISDEFL(rp, method_of(code), 40, 400, 500, 3000, method, 14.3f, 150.0f, -0.5f, 1000.0f, Cm,
               ei, eta));
        EXPECT_EQ("", ISDEFL(rp, method_of(code), 40, 400, 500, 4000, method, 14.3f, 200.0f, 1.2f, 1000.0f, Cm,
               ei, eta));
        EXPECT_EQ("", ISDEFL(rp, method_of(code), 40, 300, 600, 6000, method, 14.3f, 60.0f, 0.0f, -0.1f, Cm, ei,
               eta));
      }
  });
}

TEST(MemberValueBooks, SectionsRootsAndMaterials) {
  typeset("sections_roots_materials", 303, "体外预应力加固梁设计", [&](qov::Report& rp) {
    float An, In, yn;
    CALI0(rp, 40, 35, 300, 600, 0, 0, 0, 7.0f, 0.0f, 0.0f, An, In, yn);
    CALI0(rp, 40, 35, 250, 600, 600, 100, 0, 7.0f, 1500.0f, 400.0f, An, In, yn);
    CALI0(rp, 60, 40, 300, 800, 700, 120, 50, 6.0f, 2000.0f, 0.0f, An, In, yn);
    CALI0(rp, 40, 35, 250, 500, 200, 100, 0, 7.0f, 1000.0f, 0.0f, An, In, yn);
    CIRCHOLE(rp, 20, 15, 1200, 120, 8, 72.56f, 619.52f, 19.64f, 69.28f);

    double A3 = 2.0, B3 = -20.06, C3 = 200.0, D3 = -2006.0;
    float x;
    WYQ3(rp, 0, 0, A3, B3, C3, D3, x);
    B3 = -20.06, C3 = 200.0, D3 = -2006.0;
    WYQ3(rp, 0, 1, A3, B3, C3, D3, x);
    double B = 0.0, C = 0.0, D = -1000.0;
    WYQ3(rp, 0, 0, 1.0, B, C, D, x);
    WYQ3(rp, 20, 0, 1.0, B, C, D, x);
    float B4 = -20.6f, C4 = 0.0f, D4 = 2000.0f, E4 = -20600.0f;
    WYQ4(rp, 0, 0, 2.0f, B4, C4, D4, E4, x);
    B4 = 0.0f, C4 = 0.0f, D4 = 0.0f, E4 = 1.0f;
    WYQ4(rp, 5, 0, 1.0f, B4, C4, D4, E4, x);

    int t, flag;
    float A, ix, z0;
    for (int k = 0; k <= 85; ++k) WRGTLFPY(rp, k, t, A, ix, z0, flag);

    rp.book("\\begin{tabbing}");
    float Ef = 0.0f, eps, ffk, ff;
    for (int kind = 0; kind <= 8; ++kind)
      for (int importance : {0, 1}) WRITEFB(rp, kind, importance, Ef, eps, ffk, ff);
    float fu;
    for (int code = 0; code <= 6; ++code)
      for (int form : {1, 2}) WRT6034(rp, 30, 300, code, fu, form);
    rp.book("\\end{tabbing}");
  });
}
