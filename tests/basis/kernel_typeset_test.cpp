// The book lines of the member kernels of existing beams and columns typeset
// by xelatex under the head of a calculation book: every branch of each kernel
// in one book per kernel family. The PDFs are kept under the artifacts folder
// (basis/<name>.pdf).
#include <gtest/gtest.h>

#include <functional>

#include "basis/materials.h"
#include "book/book_file.h"
#include "basis/bmmu0.h"
#include "basis/bmmu0ab.h"
#include "basis/bmvb0.h"
#include "basis/calcvu.h"
#include "basis/rcbmv.h"
#include "basis/rcbmv103.h"
#include "book/swritex.h"
#include "test_support/tex.h"

using namespace qov::basis;

namespace {

void typeset(const char* name, int code, const char* title,
             const std::function<void(qov::Report&)>& body) {
  BookFile book(std::string(name) + ".tex");
  qov::Report& rp = book.rp;
  qov::book::TEXHEAD2(rp, 2026, 3, 7, code, standards_of(code), "KL1", title);
  body(rp);
  rp.book("\\end{document}");
  book.close();
  auto r = qov::test::typeset(book.path(), qov::test::artifacts_dir() / "basis");
  ASSERT_TRUE(r.ok) << r.message;
  EXPECT_GE(r.pages, 1);
}

}  // namespace

TEST(KernelBooks, FlexureOfExistingBeams) {
  typeset("kernels_bmmu0", 502, "粘纤维受弯梁复核", [&](qov::Report& rp) {
    int web, over, gb;
    float x, Mu;
    struct Beam {
      int code, b, h, b_fp, u, grade;
      float h_fp, As, As_p;
    } beams[] = {
        {0, 250, 500, 250, 0, 30, 0.0f, 1256.0f, 0.0f},    {0, 250, 500, 250, 0, 30, 0.0f, 760.0f, 157.0f},
        {0, 250, 500, 250, 0, 30, 0.0f, 2500.0f, 0.0f},    {502, 250, 500, 250, 0, 30, 0.0f, 2200.0f, 0.0f},
        {502, 250, 500, 250, 0, 30, 0.0f, 1256.0f, 0.0f},  {0, 250, 500, 250, 0, 55, 0.0f, 1256.0f, 0.0f},
        {0, 250, 600, 600, 0, 30, 100.0f, 1964.0f, 0.0f},  {0, 250, 600, 600, 0, 30, 100.0f, 1964.0f, 402.0f},
        {0, 250, 600, 600, 0, 30, 100.0f, 3927.0f, 0.0f},  {0, 250, 600, 600, 0, 30, 100.0f, 3927.0f, 402.0f},
        {0, 250, 600, 600, 0, 30, 100.0f, 4500.0f, 0.0f},  {0, 250, 600, 600, 0, 30, 100.0f, 4500.0f, 402.0f},
        {502, 250, 600, 600, 0, 30, 100.0f, 4500.0f, 0.0f}, {0, 250, 600, 600, 100, 30, 100.0f, 900.0f, 0.0f},
        {0, 250, 600, 600, 100, 30, 100.0f, 2000.0f, 0.0f}, {0, 250, 600, 600, 100, 60, 100.0f, 3927.0f, 0.0f},
        {0, 250, 600, 600, 100, 30, 100.0f, 6000.0f, 0.0f}, {0, 0, 500, 0, 0, 30, 0.0f, 1256.0f, 0.0f},
    };
    for (const Beam& c : beams)
      BMMU0(rp, c.code == 502, 40, 35, c.b, c.h, c.b_fp, c.u, c.h_fp, c.grade, 400, web, over, gb,
            c.As, c.As_p, GETFC(rp, static_cast<float>(c.grade)), x, Mu);
    for (int cls = 1; cls <= 3; ++cls) {
      BMMU0AB(rp, cls, 40, 35, 250, 500, 250, 0, 30, 335, over, 1256.0f, 0.0f, x, Mu);
      BMMU0AB(rp, cls, 40, 35, 250, 500, 250, 0, 55, 335, over, 760.0f, 157.0f, x, Mu);
      BMMU0AB(rp, cls, 40, 35, 250, 500, 250, 0, 30, 335, over, 3600.0f, 157.0f, x, Mu);
      BMMU0AB(rp, cls, 40, 35, 250, 600, 600, 100, 30, 335, over, 1964.0f, 0.0f, x, Mu);
      BMMU0AB(rp, cls, 40, 35, 250, 600, 600, 100, 30, 335, over, 3927.0f, 0.0f, x, Mu);
      BMMU0AB(rp, cls, 40, 35, 250, 600, 600, 100, 30, 335, over, 3927.0f, 402.0f, x, Mu);
      BMMU0AB(rp, cls, 40, 35, 250, 600, 600, 100, 30, 335, over, 1500.0f, 1200.0f, x, Mu);
      BMMU0AB(rp, cls, 40, 35, 250, 600, 600, 100, 30, 335, over, 6000.0f, 0.0f, x, Mu);
      BMMU0AB(rp, cls, 40, 35, 250, 600, 600, 100, 30, 335, over, 6000.0f, 402.0f, x, Mu);
    }
  });
}

TEST(KernelBooks, ShearOfExistingBeams) {
  typeset("kernels_beam_shear", 505, "粘纤维加固梁斜截面受剪承载力设计", [&](qov::Report& rp) {
    float V, Vu, V1;
    for (int lc = 0; lc <= 1; ++lc) {
      for (int a : {300, 1000, 2000}) {
        BMVB0(rp, lc, 200, 2, a, 100, 50.3f, 250, 465.0f, 30.0f, 270.0f, Vu, V);
        BMVB0E(rp, lc, 200, 2, lc, a, 50.3f, 250, 465.0f, 80.0f, 270.0f, Vu, V);
        BMVB0EAB(rp, lc, 200, 2, 1, a, 50.3f, 250, 465.0f, 15.0f, 270.0f, 0.75f, Vu, V);
        BMVB00(rp, lc, 200, 2, a, 0, 50.3f, 250, 465, 30.0f, 270.0f, Vu);
      }
      for (int kdz = 0; kdz <= 1; ++kdz)
        for (int n : {0, 2})
          for (int h : {505, 850, 2040}) {
            int d = 6;
            WUGBMVC(rp, 250, h, 0, 30, 300, 40, d, n, lc, kdz, 1, 0, 6, 0, 45, 1000, 200, kNoDesignShear, Vu);
            d = 7;
            WUGBMVC(rp, 100, h, 0, 60, 235, 40, d, n, lc, kdz, 0, 335, 20, n, 60, 1000, 250, kNoDesignShear, Vu);
            d = 8;
            RCBV103(rp,
                    {.b = 250,
                     .h = h,
                     .t = 100,
                     .grade = 30,
                     .stirrup_grade = 400,
                     .a_s = 40,
                     .n = n,
                     .load_case = lc,
                     .kdz = kdz,
                     .kgb = 0,
                     .bent_grade = 0,
                     .bent_d = 6,
                     .bent_n = 0,
                     .bent_angle = 45,
                     .a = 300,
                     .s = 100},
                    d, 0.75f, V1, Vu);
          }
    }
    BMVB0(rp, 2, 200, 2, 0, 0, 50.3f, 250, 465.0f, 30.0f, 270.0f, Vu, V);
    int d = 8;
    WUGBMVC(rp, 250, 505, 0, 30, 300, 40, d, 2, 0, 0, 0, 0, 6, 0, 45, 0, 0, kNoDesignShear, Vu);
  });
}

TEST(KernelBooks, ShearOfExistingColumns) {
  typeset("kernels_column_shear", 113, "增大截面法加固柱斜截面承载力设计", [&](qov::Report& rp) {
    float V1, Vcal;
    for (float lambda : {0.8f, 2.0f, 3.5f})
      for (float N : {-200000.0f, 0.0f, 500000.0f, 1.0e6f}) {
        CALCVU(rp, 40, 400, 500, 7, 100, 4, 1840, 1.0f, lambda, 14.3f, 1.43f, 270.0f, N, V1, Vcal);
        CALCVUE(rp, 40, 400, 500, 8, 100, 4, 1840, 0.9f, lambda, 35.9f, 2.22f, 270.0f, N, V1, Vcal);
        CALCVUEAB(rp, 40, 400, 500, 8, 100, 4, 1840, 1.0f, lambda, 15.0f, 270.0f, N, 0.75f, V1,
                  Vcal);
      }
    CALCVU(rp, 40, 400, 500, 8, 0, 4, 1840, 1.0f, 2.0f, 14.3f, 1.43f, 270.0f, 0.0f, V1, Vcal);
  });
}
