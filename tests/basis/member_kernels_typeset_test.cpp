// The book lines of the member kernels of eccentric compression and tension,
// circular sections, beam stiffness, joint cores, densified column zones and
// oblique column shear, every branch, typeset by xelatex in one book under the
// head of a calculation book. The column-shear design writes whole books of
// its own; their bodies (from the input block to the end) are taken into
// this book. The PDF is kept under the artifacts folder (basis/).
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "basis/column_stirrups.h"
#include "basis/cpjfh.h"
#include "basis/joint_core.h"
#include "basis/oblique_shear.h"
#include "basis/rcenm.h"
#include "basis/wugdefle.h"
#include "book/book_file.h"
#include "book/swritex.h"
#include "platform/drives.h"
#include "platform/streams.h"
#include "test_support/tex.h"
#include "toolkit/model.h"

using namespace qov::basis;

namespace {

// Body records of one column-shear book: from the input block, without the
// closing "\end{document}".
std::vector<std::string> oblique_body(int b, int h, int fcu, int stirrup, int grade, float Hn,
                                      float N, float Vx, float Vy) {
  qov::MemoryReport rp;
  column_oblique_shear(rp, b, h, 40, fcu, stirrup, grade, Hn, N, Vx, Vy);
  std::vector<std::string> body;
  bool in = false;
  for (const std::string& line : rp.book_records()) {
    if (line.find("【输入信息】") != std::string::npos) in = true;
    if (in && line != "\\end{document}") body.push_back(line);
  }
  return body;
}

}  // namespace

TEST(MemberKernelBooks, EveryBranch) {
  qov::tk::reset_model();
  BookFile book("kernels_members.tex");
  qov::Report& rp = book.rp;

  // Column shear in two directions: static, tension, least stirrups, four
  // diameter steps, seismic, short column, grade 0, one direction, section
  // too small, section the formulas cannot take.
  std::vector<std::string> oblique;
  auto take = [&](std::vector<std::string> body) {
    oblique.insert(oblique.end(), body.begin(), body.end());
  };
  take(oblique_body(400, 500, 30, 300, 5, 3.0f, 500.0f, 150.0f, 200.0f));
  take(oblique_body(400, 500, 30, 300, 5, 3.0f, -200.0f, 150.0f, 200.0f));
  take(oblique_body(400, 500, 30, 300, 5, 1.0f, 500.0f, 150.0f, 200.0f));
  take(oblique_body(400, 500, 30, 300, 5, 3.0f, -100.0f, 30.0f, 40.0f));
  take(oblique_body(300, 300, 80, 235, 5, 3.0f, 0.0f, 380.0f, 380.0f));
  take(oblique_body(400, 500, 30, 300, 2, 3.0f, 500.0f, 150.0f, 200.0f));
  take(oblique_body(400, 500, 30, 300, 3, 1.5f, 500.0f, 150.0f, 200.0f));
  take(oblique_body(400, 500, 30, 300, 1, 3.0f, -100.0f, 30.0f, 40.0f));
  take(oblique_body(400, 500, 30, 300, 0, 3.0f, 500.0f, 150.0f, 200.0f));
  take(oblique_body(400, 500, 30, 300, 5, 3.0f, 500.0f, 0.0f, 200.0f));
  take(oblique_body(400, 500, 30, 300, 5, 3.0f, 500.0f, 1000.0f, 1000.0f));
  take(oblique_body(40, 500, 30, 300, 5, 3.0f, 500.0f, 150.0f, 200.0f));

  qov::book::TEXHEAD2(rp, 2026, 3, 7, 403, standards_of(403), "KZ1", "外粘型钢加固偏心受压柱复核");
  float e0, cap, Nu, e, rho, rho_p, Bs, lv, rmin, s;
  int flag, n, failed, d;
  // Eccentric compression: large, x <= 2a's, second order (Cm at its floor,
  // Cm below 0.7), small, small below ea, reverse bending, seismic A class.
  struct {
    int kdz, labc;
    float N, ratio;
    int lc;
  } columns[] = {{0, 3, 800.0f, 0.5f, 3000},  {0, 3, 400.0f, 0.5f, 3000}, {0, 3, 800.0f, 1.0f, 6000},
                 {0, 3, 800.0f, 0.0f, 5000},  {0, 3, 800.0f, -0.5f, 6000},
                 {0, 3, 2000.0f, 0.5f, 3000}, {0, 3, 3500.0f, 0.5f, 3000},
                 {0, 3, 5000.0f, 1.0f, 6000}, {1, 1, 800.0f, 0.5f, 3000}, {1, 3, 400.0f, 0.5f, 3000},
                 {1, 3, 2000.0f, 0.95f, 6000}, {0, 3, 0.0f, 0.5f, 3000}};
  for (const auto& c : columns) {
    e0 = 300.0f;
    RCENM(rp, 40, 400, 500, 30, 400, c.kdz, 1256.0f, 1256.0f, e0, c.N, c.labc, c.lc, c.ratio, flag,
          cap);
  }
  // Eccentric tension: small (at the actions entered and at 0.75 of them, as
  // a seismic check takes it, on the bars), large in each sub-case, no real root.
  struct {
    float As, As_p, M, N;
  } members[] = {{1256, 628, 20, 500},  {1256, 628, 15, 375},  {1256, 628, 21, 100},
                 {3000, 402, 150, 200}, {3000, 402, 112.5f, 150}, {1964, 402, 150, 200},
                 {8000, 402, 150, 200}, {8000, 402, 150, 150}, {20000, 402, 150, 200}};
  for (const auto& c : members) {
    RCRSLC(rp, 40, 300, 500, 30, 400, 14.3f, c.As, c.As_p, c.M, c.N, Nu);
  }
  // Circular sections: below and above 0.625, at 0.625, too small, little steel.
  RCCPJFH(rp, 40, 500, 0, 14.3f, 360.0f, 1000.0f, 3000.0f, e);
  RCCPJFH(rp, 40, 500, 0, 14.3f, 360.0f, 3500.0f, 3000.0f, e);
  RCCPJFH(rp, 40, 500, 0, 14.3f, 360.0f, 2745.8f, 3000.0f, e);
  RCCPJFH(rp, 40, 500, 0, 14.3f, 360.0f, 4500.0f, 3000.0f, e);
  RCCPJFH(rp, 40, 500, 0, 14.3f, 360.0f, 10.0f, 0.0f, e);
  // Short-term stiffness: rectangle, psi limits, flanges.
  struct {
    float bf, hf, bf_p, hf_p, Mq;
  } beams[] = {{0, 0, 0, 0, 100},    {0, 0, 0, 0, 20},      {0, 0, 0, 0, 1000},
               {0, 0, 600, 100, 100}, {0, 0, 600, 80, 100}, {500, 100, 0, 80, 100}};
  for (const auto& c : beams)
    DEFLE(rp, 250, 500, 40, 30, 1256.0f, 226.0f, c.bf, c.hf, c.bf_p, c.hf_p, 200000.0f, 0.0f, c.Mq,
          rho, rho_p, Bs);
  // Joint cores: detailing, designed spacing, narrow beam, section too small.
  for (float Vj : {1.0e6f, 1.5e6f, 2.5e6f})
    for (float bb : {300.0f, 250.0f}) {
      n = 2;
      RNDPJC(rp, 600, 8, n, 4, 0.0f, 14.3f, 1.0e6f, 1.43f, 270.0f, 565.0f, Vj, bb, 1.5f, failed);
    }
  // Densified zones: frame-supporting column and a short one.
  PVMINR1(rp, 2, 20, 12, d, 0, 14.3f, 270.0f, 0.6f, 400.0f, 400.0f, lv, rmin, s);
  PVMINR1(rp, 3, 0, 8, d, 1, 14.3f, 270.0f, 0.5f, 400.0f, 400.0f, lv, rmin, s);

  for (const std::string& line : oblique) rp.book(line);
  rp.book("\\end{document}");
  book.close();
  auto r = qov::test::typeset(book.path(), qov::test::artifacts_dir() / "basis");
  ASSERT_TRUE(r.ok) << r.message;
  EXPECT_GE(r.pages, 1);
}
