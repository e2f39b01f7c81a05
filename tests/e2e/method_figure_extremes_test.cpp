// The member drawings that the calculation types of the method groups draw
// themselves (the flanged FRP beam, the beam with anchored side plates, the
// anchor groups under tension and under shear) draw at the extremes of the
// sizes their dialogs take: no line of zero or negative length, no slope the
// picture mode lacks, nothing outside the figure's frame; and a book holding
// a drawing's extreme figures typesets.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "book/book_file.h"
#include "book/extremes_book.h"
#include "book/picture_check.h"
#include "book/swritex.h"
#include "methods/anchors/qovembsl.h"
#include "methods/anchors/qovembsv.h"
#include "methods/frp/texfigir.h"
#include "methods/steel/bspfig.h"
#include "test_support/tex.h"

namespace {

// The smallest side the dialogs take and the top of a seven-digit field.
constexpr int LO = 50;
constexpr int HI = 9999999;
// The anchor spacings: from 1 mm (0 is refused) to the top of the I4 the
// books print them in.
constexpr int SMIN = 1;
constexpr int SMAX = 9999;

// "\begin{picture}(120,120)(-10,-10)" with the margins of its dimension
// lines and labels.
constexpr Frame kFrame{-20, -20, 140, 120};

struct Routine {
  const char* name;
  int code;  // the type whose book head the typeset book has
  Frame frame;
  std::vector<Figure> figures;
};

std::ostream& operator<<(std::ostream& os, const Routine& r) { return os << r.name; }

std::string sizes(std::initializer_list<int> v) {
  std::string s;
  for (int x : v) s += (s.empty() ? "" : ", ") + std::to_string(x);
  return s;
}

// Type 503: b x h with a bottom flange bf x hf (none, one just wider than the
// web, one of the field's top), the thickness from none to the field's top.
std::vector<Figure> flanged_frp_figures() {
  std::vector<Figure> out;
  for (int b : {LO, 250, HI})
    for (int h : {LO, 600, HI})
      for (int bf : {0, b + 1, 2 * b, HI})
        for (int hf : {0, 1, h / 4, h, HI})
          out.push_back({"b, h, bf, hf " + sizes({b, h, bf, hf}), [=](qov::Report& rp) {
                           qov::frp::TEXFIGIR(rp, 4, b, h, bf, hf, 0, 0);
                         }});
  return out;
}

// Types 414 (ribs) and 415 (none): the plates from the top down to below the
// section, of no height to the field's top; the ribs from none to the top.
std::vector<Figure> side_plate_figures() {
  std::vector<Figure> out;
  for (int code : {414, 415})
    for (int b : {LO, 250, HI})
      for (int h : {LO, 600, HI})
        for (int ap : {0, h / 3, h, HI})
          for (int hp : {0, 1, h / 2, HI})
            for (int bs : code == 414 ? std::vector<int>{0, 1, 100, HI} : std::vector<int>{0})
              for (int ds : code == 414 ? std::vector<int>{0, h / 2, HI} : std::vector<int>{0})
                out.push_back({"code, b, h, ap, hp, bs, ds " + sizes({code, b, h, ap, hp, bs, ds}),
                               [=](qov::Report& rp) {
                                 int work = 0;
                                 qov::steel::TEXFIGBSP(rp, code, b, h, work, ap, hp, bs, 10, ds);
                               }});
  return out;
}

// Type 1005: one or two rows of two to five columns.
std::vector<Figure> tension_group_figures() {
  std::vector<Figure> out;
  for (int rows : {1, 2})
    for (int columns : {2, 3, 5})
      for (int s : {SMIN, 10, 100, 150, 250, 266, 1000, SMAX})
        out.push_back({"rows, columns, s " + sizes({rows, columns, s}), [=](qov::Report& rp) {
                         qov::anchors::TEXFIGEMBSL(rp, rows, columns, s);
                       }});
  return out;
}

// Type 1006: one to five rows of two to five columns, the spacings apart
// from each other from 1 mm to the top, with and without the loads.
std::vector<Figure> shear_group_figures() {
  std::vector<Figure> out;
  for (int rows : {1, 2, 5})
    for (int columns : {2, 5})
      for (int jy : {SMIN, 100, 160, SMAX})
        for (int jx : {SMIN, 100, 160, SMAX})
          for (float load : {0.0f, 10.0f})
            out.push_back({"rows, columns, jy, jx, load " + sizes({rows, columns, jy, jx, int(load)}),
                           [=](qov::Report& rp) {
                             qov::anchors::TEXFIGEMBSV(rp, jy, jx, rows, columns, load, load, load);
                           }});
  return out;
}

const Routine kRoutines[] = {
    // "\begin{picture}(120,120)(0,0)", the width below it.
    {"TEXFIGIR", 503, kFrame, flanged_frp_figures()},
    {"TEXFIGBSP", 414, kFrame, side_plate_figures()},
    {"TEXFIGEMBSL", 1005, kFrame, tension_group_figures()},
    {"TEXFIGEMBSV", 1006, kFrame, shear_group_figures()},
};

class MethodFigureExtremes : public ::testing::TestWithParam<Routine> {};

}  // namespace

TEST_P(MethodFigureExtremes, PicturesAreSound) {
  for (const Figure& f : GetParam().figures) {
    SCOPED_TRACE(f.what);
    const auto faults = picture_faults(book_lines(f.draw), GetParam().frame);
    EXPECT_TRUE(faults.empty()) << join(faults);
  }
}

TEST_P(MethodFigureExtremes, BookOfAllExtremesTypesets) {
  const Routine& r = GetParam();
  auto tex = typeset_extremes(r.name, r.code, r.figures);
  EXPECT_TRUE(tex.ok) << tex.message;
}

INSTANTIATE_TEST_SUITE_P(Routines, MethodFigureExtremes, ::testing::ValuesIn(kRoutines),
                         [](const auto& info) { return std::string(info.param.name); });
