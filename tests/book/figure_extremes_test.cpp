// Every member drawing of the book draws at the extremes of the sizes its
// dialogs take (a side of 50 mm, the top of a seven-digit field, a slender
// section, a part as large as the whole): no line of zero or negative length,
// no slope the picture mode lacks, nothing outside the figure's frame; and a
// book holding a drawing's extreme figures typesets.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "book/book_file.h"
#include "book/extremes_book.h"
#include "book/picture_check.h"
#include "book/texcpfig.h"
#include "book/texfig0101.h"
#include "book/texfig13.h"
#include "book/texfig1a.h"
#include "book/texfiganchor.h"
#include "book/texfigbh.h"
#include "book/texfigbmt.h"
#include "book/texfigcg.h"
#include "book/texfigjt.h"
#include "book/texfigembed.h"
#include "book/texfigi.h"
#include "book/texfigjb.h"
#include "book/texfigmsanv.h"
#include "book/texfigpc.h"
#include "book/texfigst.h"
#include "book/texfigzh.h"
#include "book/texrcfig.h"
#include "book/texfrcfig.h"
#include "book/texzdcfig.h"
#include "test_support/tex.h"

using namespace qov::book;

namespace {

// The smallest side the dialogs take and the top of a seven-digit field.
constexpr int LO = 50;
constexpr int HI = 9999999;

// The standard frame, "\begin{picture}(120,120)(-10,-10)", with the margins
// its labels and dimension lines use: the height dimension right of the
// picture up to x = 136, the width label below it down to y = -18.
constexpr Frame kFrame{-20, -20, 140, 120};

// The faults of the pictures in a book's records.
using Checker = std::vector<std::string> (*)(const std::vector<std::string>&, Frame);

struct Routine {
  const char* name;
  int code;  // the type whose book head the typeset book has
  Frame frame;
  std::vector<Figure> figures;
  Checker faults = picture_faults;
};

std::ostream& operator<<(std::ostream& os, const Routine& r) { return os << r.name; }

// Sizes (b, h) at the corners of the accepted range, a slender section of
// each kind and a default one.
const std::vector<std::pair<int, int>> kSections = {
    {LO, LO}, {LO, HI}, {HI, LO}, {HI, HI}, {167, 3096}, {3096, 167}, {400, 600},
};

std::string size_text(int b, int h) { return std::to_string(b) + " x " + std::to_string(h); }

// A drawing of `routine` with these arguments after the report, each call
// with fresh copies of them (a routine may write to one).
template <class Routine, class... Args>
std::function<void(qov::Report&)> draw_with(Routine routine, Args... args) {
  return [=](qov::Report& rp) {
    std::tuple<Args...> copies{args...};
    std::apply([&](auto&... a) { routine(rp, a...); }, copies);
  };
}

std::vector<Figure> column_figures() {
  std::vector<Figure> out;
  using enum ColumnFigure;
  for (ColumnFigure f : {TopAngles, CornerAngles, TensionPlate, FibreWrap, Bare})
    for (auto [b, h] : kSections)
      out.push_back({"figure " + std::to_string(static_cast<int>(f)) + ", " + size_text(b, h),
                     draw_with(TEXFIGCG, f, 4, b, h)});
  return out;
}

std::vector<Figure> shear_figures() {
  std::vector<Figure> out;
  using enum ShearFigure;
  for (ShearFigure f : {WeldedLayerFound, WeldedLayer, Jacket, BondedPlates, BondedSides, FibreSheet,
                        WireMesh})
    for (auto [b, h] : kSections)
      // The side part as high as the section and none at all; a jacket as
      // wide as the beam and of the field's top; a slab up to the height.
      for (auto [ht, bj, tf] : {std::tuple{h, b, 0}, std::tuple{0, HI, h - 1}, std::tuple{HI, b + 100, 1},
                                std::tuple{h / 3, 2 * b, h / 5}})
        for (int wrap : {1, 2})
          out.push_back({"figure " + std::to_string(static_cast<int>(f)) + ", " + size_text(b, h) +
                             ", ht " + std::to_string(ht) + ", bj " + std::to_string(bj) + ", tf " +
                             std::to_string(tf) + ", wrap " + std::to_string(wrap),
                         draw_with(TEXFIG13, f, wrap, 4, b, h, ht, bj, tf, wrap)});
  return out;
}

std::vector<Figure> flexure_figures() {
  std::vector<Figure> out;
  for (int kind : {301, 405, 413, 501, 502, 601, 801})
    for (auto [b, h] : kSections)
      // Rectangle; a T with a flange just wider and thinner than a line, and
      // one of the field's top; a cross with its flange low in the web; the
      // tendon, strip, wrap or layer from none to the field's top.
      for (auto [bf, hf, fd] : {std::tuple{0, 0, 0}, std::tuple{b + 1, 1, 0}, std::tuple{HI, HI, 0},
                                std::tuple{b + 1, h - 1, h - 1}, std::tuple{2 * b, 1, 1}})
        for (int lv : {0, 1, b, HI})
          out.push_back({std::to_string(kind) + ", " + size_text(b, h) + ", flange " +
                             std::to_string(bf) + " x " + std::to_string(hf) + " at " + std::to_string(fd) +
                             ", lv " + std::to_string(lv),
                         draw_with(TEXFIGPC, kind, b, h, bf, hf, fd, 0, lv, 226.0f, 1.0f)});
  return out;
}

std::vector<Figure> layer_figures() {
  std::vector<Figure> out;
  using enum LayerFigure;
  std::vector<std::pair<int, int>> sections = kSections;
  sections.push_back({1000, LO});  // a slab strip
  for (LayerFigure f : {TopLayer, TopLayerWithBars, BottomLayer})
    for (auto [b, h] : sections)
      for (auto [bt, tt] : {std::pair{0, 0}, std::pair{b + 1, 1}, std::pair{HI, h}, std::pair{2 * b, HI}})
        for (int tl : {1, h, HI})
          for (int nbar : {2, 4})
            out.push_back({std::to_string(static_cast<int>(f)) + ", " + size_text(b, h) + ", top " +
                               std::to_string(bt) + " x " + std::to_string(tt) + ", layer " +
                               std::to_string(tl) + ", bars " + std::to_string(nbar),
                           draw_with(TEXFIG0101, f, nbar, b, h, bt, tt, tl, 226.0)});
  return out;
}

std::vector<Figure> enlarged_column_figures() {
  std::vector<Figure> out;
  for (bool hoop : {false, true})
    for (auto [b0, h0] : kSections)
      for (auto [b, h] : {std::pair{b0, h0}, std::pair{b0 + 100, h0 + 100}, std::pair{HI, HI},
                          std::pair{HI, LO}})
        for (int legs : {2, 3, 4, 5})
          out.push_back({std::string(hoop ? "hoop, " : "") + size_text(b0, h0) + " to " + size_text(b, h) +
                             ", legs " + std::to_string(legs),
                         draw_with(TEXFIG1A, hoop, b0, h0, b, h, legs, legs)});
  return out;
}

std::vector<Figure> stirrup_figures() {
  std::vector<Figure> out;
  for (auto [b, h] : kSections)
    for (int legs : {2, 3, 4, 9, 20})
      out.push_back({size_text(b, h) + ", legs " + std::to_string(legs),
                     draw_with(TEXFIGST, b, h, legs, legs)});
  return out;
}

std::vector<Figure> replaced_zone_figures() {
  std::vector<Figure> out;
  for (auto [b, h] : kSections)
    for (int hn : {0, 1, h - 1, h, HI})
      out.push_back({size_text(b, h) + ", hn " + std::to_string(hn),
                     draw_with(TEXFIGZH, b, h, hn)});
  return out;
}

std::vector<Figure> jacketed_column_figures() {
  std::vector<Figure> out;
  for (auto [b0, h0] : kSections)
    for (int t : {0, 1, 100, HI}) {
      // A rectangle and its jacket t thick (capped at the field's top).
      const int b = static_cast<int>(std::min<long long>(b0 + 2LL * t, HI));
      const int h = static_cast<int>(std::min<long long>(h0 + 2LL * t, HI));
      out.push_back({size_text(b0, h0) + ", jacket " + std::to_string(t),
                     draw_with(TEXZDCFIG, b0, h0, b, h, 0)});
    }
  for (int d0 : {LO, 600, HI})
    for (int d : {LO, d0, HI})
      for (int kind : {0, 3, 4, 5})
        for (int width : {0, 40})
          out.push_back({"circle " + std::to_string(d0) + " to " + std::to_string(d) + ", kind " +
                             std::to_string(kind) + ", b " + std::to_string(width),
                         draw_with(TEXZDCFIG, 0, d0, width, d, kind)});
  return out;
}

std::vector<Figure> circular_column_figures() {
  std::vector<Figure> out;
  for (int d : {LO, 51, 600, HI})
    for (int kind : {0, 3, 4})
      out.push_back({"D " + std::to_string(d) + ", kind " + std::to_string(kind),
                     draw_with(TEXCPFIG, d, kind)});
  return out;
}

std::vector<Figure> rounded_column_figures() {
  std::vector<Figure> out;
  for (auto [b, h] : kSections)
    for (int r : {0, 1, std::min(b, h) / 2, h, HI})
      out.push_back({size_text(b, h) + ", r " + std::to_string(r),
                     draw_with(TEXRCFIG, b, h, r, 0)});
  return out;
}

std::vector<Figure> replaced_layer_figures() {
  std::vector<Figure> out;
  for (auto [b, h] : kSections)
    // A rectangle (no flange, or one no wider than the web); a T with a
    // flange just wider and one of the field's top, thin or as deep as the
    // section; the layer none, thin, as deep as the flange, the section, or
    // more.
    for (auto [bf, hf] : {std::pair{0, 0}, std::pair{b, HI}, std::pair{b + 1, 1}, std::pair{HI, h - 1},
                          std::pair{2 * b, h / 5}})
      for (int hn : {0, 1, hf, h - 1, h, HI})
        out.push_back({size_text(b, h) + ", flange " + std::to_string(bf) + " x " + std::to_string(hf) +
                           ", hn " + std::to_string(hn),
                       draw_with(TEXFIGBMT, 4, b, h, bf, hf, hn)});
  return out;
}

std::vector<Figure> wall_figures() {
  std::vector<Figure> out;
  for (auto [b, hw] : kSections)
    for (int b1 : {0, 1, b, HI})
      for (int n : {0, 1, 2})
        // No flanges; flanges just wider and thin; wide ones of the field's
        // top; flanges as thick as the wall is long.
        for (auto [bf, hf] : {std::pair{0, 0}, std::pair{b + 1, 1}, std::pair{HI, HI}, std::pair{5 * hw, hw}})
          for (bool both : {false, true})
            out.push_back({size_text(b, hw) + ", added " + std::to_string(b1) + " on " + std::to_string(n) +
                               ", flange " + std::to_string(bf) + " x " + std::to_string(hf) +
                               (both ? " both" : " head"),
                           draw_with(TEXFIGI, 4, b, b1, hw, n, both ? bf : 0, both ? hf : 0, bf, hf)});
  return out;
}

std::vector<Figure> flanged_beam_figures() {
  std::vector<Figure> out;
  for (auto [b, h] : kSections)
    for (auto [bf, hf] : {std::pair{0, 0}, std::pair{b + 1, 1}, std::pair{HI, HI}, std::pair{5 * h, h}})
      for (auto [bfc, hfc] : {std::pair{0, 0}, std::pair{b + 1, 1}, std::pair{HI, HI}, std::pair{5 * h, h}})
        out.push_back({size_text(b, h) + ", flanges " + std::to_string(bf) + " x " + std::to_string(hf) +
                           " and " + std::to_string(bfc) + " x " + std::to_string(hfc),
                       draw_with(TEXFIGI7, 4, b, h, bf, hf, bfc, hfc)});
  return out;
}

std::vector<Figure> joint_figures() {
  std::vector<Figure> out;
  for (auto [bc, hc] : {std::pair{LO, LO}, std::pair{HI, HI}, std::pair{LO, HI}, std::pair{HI, LO},
                        std::pair{0, 600}, std::pair{400, 500}})
    for (auto [bb, hb] : {std::pair{LO, LO}, std::pair{HI, HI}, std::pair{HI, LO}, std::pair{LO, HI},
                          std::pair{250, 600}})
      for (int e0 : {0, 50, -HI, HI})
        for (int one_sided : {0, 1}) {
          const std::string what = "column " + size_text(bc, hc) + ", beam " + size_text(bb, hb) +
                                   ", e0 " + std::to_string(e0) + (one_sided ? ", one side" : "");
          out.push_back({what, draw_with(TEXFIGJ0, bc, hc, bb, hb, e0, one_sided)});
          for (auto [b1, h1] : {std::pair{bc, hc}, std::pair{HI, HI}, std::pair{bc + 200, hc + 200}})
            out.push_back({what + ", enlarged to " + size_text(b1, h1),
                           draw_with(TEXFIGJZ, b1, h1, bc, hc, bb, hb, e0, one_sided)});
        }
  return out;
}

std::vector<Figure> hollow_slab_figures() {
  std::vector<Figure> out;
  for (auto [bf, h] : {std::pair{LO, LO}, std::pair{HI, HI}, std::pair{LO, HI}, std::pair{HI, LO},
                       std::pair{500, 120}})
    // Holes of the whole height and none, on one side of it.
    for (auto [h1, h2] : {std::pair{0, 0}, std::pair{h, 0}, std::pair{HI, HI}, std::pair{h / 5, h / 5}})
      for (int n : {0, 1, 3, 100, HI})
        out.push_back({size_text(bf, h) + ", covers " + std::to_string(h1) + " and " + std::to_string(h2) +
                           ", holes " + std::to_string(n),
                       draw_with(TEXFIGBH, 416, h1, h, bf, h2, n, 100.0, 0)});
  return out;
}

std::vector<Figure> embed_figures() {
  std::vector<Figure> out;
  for (int c : {0, LO, HI})
    for (int s1 : {0, LO, HI})
      for (int s2 : {0, LO, HI})
        out.push_back({"c " + std::to_string(c) + ", s1 " + std::to_string(s1) + ", s2 " + std::to_string(s2),
                       draw_with(TEXFIGEMBED, c, s1, s2)});
  return out;
}

std::vector<Figure> anchor_figures() {
  std::vector<Figure> out;
  for (int n : {1, 2, 4})
    for (int hef : {1, LO, 200, HI / 3})
      for (int c : {0, LO, HI / 3})
        for (int s : {0, LO, HI / 3}) {
          const int far = std::min(2 * hef, HI / 3);
          out.push_back({"tension, n " + std::to_string(n) + ", hef " + std::to_string(hef) + ", c " +
                             std::to_string(c) + ", s " + std::to_string(s),
                         draw_with(TEXFIGANCHOR1, n, c, far, c, far, s, s, hef)});
          for (int h : {LO, HI / 3}) {
            out.push_back({"shear, n " + std::to_string(std::min(n, 2)) + ", hef " + std::to_string(hef) + ", c " +
                               std::to_string(c) + ", s " + std::to_string(s) + ", h " + std::to_string(h),
                           draw_with(TEXFIGANCHORV, std::min(n, 2), c, far, c, far, 0, s, h, hef, 0)});
          }
        }
  out.push_back({"shear and tension", [](qov::Report& rp) { TEXFIGMSANV(rp); }});
  return out;
}

std::vector<Figure> tube_figures() {
  std::vector<Figure> out;
  for (int tube : {LO, 100, 500, 2400, 2401, HI})
    for (int column : {LO, std::max(LO, tube - 100), tube, HI})
      for (int kind : {1, 2, 3, 4})
        out.push_back({"tube " + std::to_string(tube) + ", column " + std::to_string(column) + ", kind " +
                           std::to_string(kind),
                       draw_with(TEXFRCFIG, tube, column, kind)});
  return out;
}

std::vector<Figure> frame_joint_figures() {
  std::vector<Figure> out;
  using enum JointFigure;
  for (JointFigure f : {WireMesh, CrossedStrands, BondedSteel})
    for (int bc : {LO, 400, HI})
      for (int bb : {LO, 250, HI})
        for (int hb : {LO, 600, HI})
          for (int one_sided : {0, 1})
            out.push_back({std::to_string(static_cast<int>(f)) + ", column " + std::to_string(bc) + ", beam " +
                               size_text(bb, hb) + (one_sided ? ", one side" : ""),
                           draw_with(TEXFIGJT, f, bc, bc, bb, hb, 0, one_sided)});
  return out;
}

const Routine kRoutines[] = {
    {"TEXFIGCG", 410, kFrame, column_figures()},
    {"TEXFIG13", 107, kFrame, shear_figures()},
    {"TEXFIGPC", 405, kFrame, flexure_figures()},
    {"TEXFIG0101", 101, kFrame, layer_figures()},
    {"TEXFIG1A", 115, kFrame, enlarged_column_figures()},
    {"TEXFIGST", 1105, kFrame, stirrup_figures()},
    {"TEXFIGZH", 204, kFrame, replaced_zone_figures()},
    {"TEXZDCFIG", 806, kFrame, jacketed_column_figures()},
    {"TEXCPFIG", 1105, kFrame, circular_column_figures()},
    {"TEXRCFIG", 804, kFrame, rounded_column_figures()},
    {"TEXFIGBMT", 207, kFrame, replaced_layer_figures()},
    // "\begin{picture}(120,120)(0,0)", no labels.
    {"TEXFIGI", 206, Frame{0, 0, 120, 130}, wall_figures()},
    // The height dimension stands right of the bottom flange, up to 118
    // units right of its width.
    {"TEXFIGI7", 501, Frame{-20, -20, 230, 130}, flanged_beam_figures()},
    // "\begin{picture}(120,200)(-10,-10)": plan above, elevation below;
    // the break mark at the column's foot reaches y = -28 at the defaults.
    {"TEXFIGJB", 904, Frame{-20, -35, 140, 200}, joint_figures()},
    // A slab up to the text's width (430 units) right of x = 20.
    {"TEXFIGBH", 416, Frame{-20, -20, 480, 120}, hollow_slab_figures()},
    {"TEXFIGEMBED", 1007, kFrame, embed_figures()},
    // The oblique view of a shear anchor has its dimension lines right of
    // the member, up to x = 136 and the label c1 beyond.
    {"TEXFIGANCHOR", 1001, Frame{-20, -30, 200, 200}, anchor_figures()},
    // TikZ, in centimetres: within the text's 17 cm from the column's corner
    // at the origin.
    {"TEXFRCFIG", 417, Frame{-7, -7, 17, 17}, tube_figures(), tikz_faults},
    // TikZ: the plan about y = 9 cm over the elevation from 0 to 7 cm, 10 cm
    // wide.
    {"TEXFIGJT", 901, Frame{-1, -1, 11, 12}, frame_joint_figures(), tikz_faults},
};

class FigureExtremes : public ::testing::TestWithParam<Routine> {};

}  // namespace

TEST_P(FigureExtremes, PicturesAreSound) {
  for (const Figure& f : GetParam().figures) {
    SCOPED_TRACE(f.what);
    const auto faults = GetParam().faults(book_lines(f.draw), GetParam().frame);
    EXPECT_TRUE(faults.empty()) << join(faults);
  }
}

TEST_P(FigureExtremes, BookOfAllExtremesTypesets) {
  const Routine& r = GetParam();
  auto tex = typeset_extremes(r.name, r.code, r.figures);
  EXPECT_TRUE(tex.ok) << tex.message;
}

INSTANTIATE_TEST_SUITE_P(Routines, FigureExtremes, ::testing::ValuesIn(kRoutines),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PictureCheck, FindsEachFault) {
  const Frame frame{-10, -10, 110, 110};
  struct Case {
    const char* record;
    const char* fault;  // the start of the one fault expected, or "" for none
  };
  const Case cases[] = {
      {"\\put(  10,  20){\\line(1,0){ 30}}", ""},
      {"\\put(  10,  20){\\line(0,-1){ 30}}", ""},
      {"\\put(  10,  20){\\line(2,-5){ 8}}", ""},  // to (18, 0)
      {"\\put( 15, 24){\\circle*{  4}}", ""},
      {"\\multiput(   8,  81)(3,0){  14}{\\line(1,0){2}}", ""},
      {"\\put(  25,-10){ 400}", ""},
      {"\\put(  10,  -1){\\line(1,0){ -3}}", "length -3"},
      {"\\put(  10,  10){\\line(0,1){  0}}", "length 0"},
      {"\\put(  10,  10){\\line(7,1){ 10}}", "slope (7,1)"},
      {"\\put(  10,  10){\\line(2,4){ 10}}", "slope (2,4)"},
      {"\\put(  10,  10){\\vector(5,1){ 10}}", "slope (5,1)"},
      {"\\put( 100,  10){\\line(1,0){ 20}}", "point (120,10)"},
      {"\\put(  10,  10){\\line(-1,-1){ 25}}", "point (-15,-15)"},
      {"\\put(  50,-18){ 400}", "point (50,-18)"},
      {"\\put(  50, 108){\\circle{ 10}}", "point (55,113)"},
      {"\\put(  50,  50){\\circle{  0}}", "diameter 0"},
      {"\\multiput(  10,  10)(0,3){   0}{\\line(0,1){2}}", "count 0"},
      {"\\multiput(  10,  10)(0,3){  34}{\\line(0,1){2}}", "point (10,111)"},  // 10 + 99 + 2
      {"\\put(75,50){****}", "asterisks"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.record);
    const auto faults =
        picture_faults({"\\begin{picture}(120,120)(-10,-10)", c.record, "\\end{picture}"}, frame);
    if (std::string(c.fault).empty()) {
      EXPECT_TRUE(faults.empty()) << join(faults);
    } else {
      ASSERT_EQ(faults.size(), 1u) << join(faults);
      EXPECT_EQ(faults[0].rfind(c.fault, 0), 0u) << faults[0];
    }
  }
  // Records outside a picture are not read.
  EXPECT_TRUE(picture_faults({"\\put(  10,  -1){\\line(1,0){ -3}}"}, frame).empty());
}
