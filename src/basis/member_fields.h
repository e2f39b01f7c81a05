// What the fields of a calculation type's dialog are, as far as a member
// that cannot be built is concerned, and the one verdict on them: bars at
// least as large as the concrete that holds them (the net concrete A - As
// of GB50010-2010 6.2.15 at or below zero), a compression flange narrower
// than the web (the T section of 6.2.11 with b'f <= b), a cover that leaves
// the section no effective depth (h0 = h - a, or h0 - a' with compression
// bars, at or below zero), a concrete cover as deep as the side it lies
// across or as the bars' centroid it holds, a strengthening layer of no
// thickness. Each type's row describes its fields once
// (shell::TypeRow::fields, written beside the group's rows); the shell reads
// the fields after the dialog routine's accept mode and refuses what this
// verdict names, each with the message box its description gives
// (refuse_impossible_member of accept_checks.h): nothing is calculated. The
// property tests draw members at and just inside each bound from the same
// description.
//
// Values only: the field values come in through `FieldValues` (mm, mm2).
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "basis/stability.h"
#include "platform/callback.h"

namespace qov::basis {

// A field's value by its identifier, as the dialog shows it (an integer
// field's whole number, a real field's text as read, a list's chosen item
// counted from 1 where the description reads the list: MemberFields::choices).
using FieldValues = Callback<double(int field)>;

inline constexpr const char* kFlangeNarrowerThanWeb = "b'f应大于b或为0！";
inline constexpr const char* kCoverLeavesNoDepth = "a或a'过大，截面有效高度h0不能小于等于0 ！";
inline constexpr const char* kCoverLeavesNoWeb = "a或t过大，腹板高度hw=h-a-t不能小于等于0 ！";

// The concrete (mm2) that holds a bar area, from the fields that size it;
// NaN where those sizes make no section (a size the dialog refuses on its
// own: below 50 mm, an enlarged side below the existing one), so that a
// size already refused is not judged again.
using ConcreteArea = Callback<double(const FieldValues&)>;

// The usual holders, each in single precision as the calculations take it
// (column_section_area): the rectangle b x h (b = 0 the circle of diameter
// h where `circle_at_zero`, 0.7854 h^2 as existing_column_area); the circle of diameter d,
// `quarter_pi` d^2 with the quarter pi the type's calculation takes its area
// with (by default 0.7854, kQuarterPi, the circle 0.25 x 3.1416 x d^2 as
// circle_area gives it to the capacities of 120 and 514 and their books);
// the jacket b x h - b1 x h1 of section enlargement round a rectangle (in
// double, as the enlarged columns take it; the dialogs of the jackets refuse
// b1 below 50 mm, so there is no ring of two circles to bound).
ConcreteArea rectangle(int b, int h, bool circle_at_zero = false);
ConcreteArea circle(int d, float quarter_pi = kQuarterPi);
ConcreteArea jacket(int b, int h, int b1, int h1);

// Bars inside their concrete: the sum of the fields `bars` (mm2; a field
// listed twice counts twice, as 2As of bars As on each face), strictly
// below `concrete`.
struct BarsInConcrete {
  std::vector<int> bars;
  ConcreteArea concrete;
  const char* message;  // the box, naming the field
};

// A compression flange b'f (field `flange`) wider than the web b (field
// `web`), or none (0): "b'f应大于b或为0！" unless the type's dialog names it
// otherwise (`message`). `depth` is the flange's h'f (0: none given), which
// goes with it.
struct FlangeOverWeb {
  int flange;
  int web;
  int depth = 0;
  const char* message = kFlangeNarrowerThanWeb;  // the box
};

// The bars' centroid a (field `cover`) leaves a depth h0 = h - a > 0 in the
// height h (field `height`); where the compression bars (field
// `compression_bars`, 0: none) are above 0, h0 - a' > 0 as well with a'
// of field `compression_cover` (the field of a itself where a' = a, the
// bars' own field where they stand on both faces). The box is
// "a或a'过大，截面有效高度h0不能小于等于0 ！" but for a type whose dialog
// says it in words of its own ("a应小于梁高h ！").
//
// A cover derived from a distance across an added layer: where `enlarged`
// names a field (the height h1 of the section enlarged on one face, 0:
// none), the field `cover` gives the bars' distance d from the enlarged
// section's face, and their cover in the existing height h is
// d - (h1 - h) (cover_offset): the existing bars of a column enlarged on
// one face, judged in the existing column the calculation checks alone.
// Where `compression_cover` is the field `cover` itself the bars of both
// faces stand at that one cover (the existing column of GB50010-2010
// 6.2.17 with equal bars As0 = A's0 at the larger of its two covers), so
// h0 - a' = h - 2[d - (h1 - h)] > 0. A member whose h1 is below h is the
// dialog's own to refuse and is not judged here.
//
// A flange over the web: where `flange` names a field (the flange height t
// of a T or I section, 0: a rectangle), the web below the flange keeps a
// height hw = h0 - t = h - a - t > 0 as well (GB50010-2010 6.3.1 takes
// hw = h0 - t of a T section for hw/b; a web of no height holds no stirrup
// or mesh): where h0 is above zero and the web is not, the box
// `web_message`, "a或t过大，腹板高度hw=h-a-t不能小于等于0 ！". Where
// `flange_in_height` is set, a flange deeper than the whole height (t > h)
// is the dialog's own to refuse, with its own box, and is not judged here.
struct CoverLeavesDepth {
  int cover;
  int height;
  int compression_cover = 0;
  int compression_bars = 0;
  const char* message = kCoverLeavesNoDepth;
  int enlarged = 0;
  int flange = 0;
  const char* web_message = kCoverLeavesNoWeb;
  bool flange_in_height = false;
};

// A concrete cover c (field `cover`: the concrete outside the bars' outer
// face, GB50010-2010 8.2.1) inside the side it lies across (field `side`):
// on one face of it (`faces` 1, the tension bars of a beam: c < h) or on
// the two opposite faces (`faces` 2, the bars and hoops all round a
// column: the core b - 2c inside them, whose area A_cor the volumetric
// hoop ratio of GB50010-2010 6.2.16 and 11.4.17 divides by, above zero:
// 2c < b). A side below 50 mm is the dialog's own to refuse, and the width
// 0 of a circular section (the diameter then in the other side's field) is
// no side: neither is judged.
struct CoverInSide {
  int cover;
  int side;
  int faces;
  const char* message;  // the box, naming the field
};

// The same cover below the centroid a of the bars it covers (field
// `centroid`): a is the cover and half a bar at least, so a cover c >= a
// leaves the bars no room (the crack width of GB50010-2010 7.1.2 would
// take c_s of bars that do not fit). An a below 1 mm is the dialog's own
// to refuse.
struct CoverUnderCentroid {
  int cover;
  int centroid;
  const char* message;
};

// The layer a strengthening method adds (new concrete round a column, a
// wall thickened): each pair {enlarged, existing} of fields gives the
// growth of one size, enlarged - existing (existing 0: the field
// `enlarged` is the layer's thickness itself). Where no size grows the
// member adds nothing and is no strengthened member; a layer above 0 but
// thinner than GB50367-2013 5.5.1 allows is calculated and said so
// (basis/layer_lines.h). A size below its existing one is the dialog's own
// to refuse, and is not judged here.
struct AddedLayer {
  std::vector<std::pair<int, int>> sizes;
  const char* message;
};

// What a type's fields are for the verdict (empty for a type with none of
// these, or whose dialog judges them itself as the calculation needs).
struct MemberFields {
  std::vector<BarsInConcrete> bars;
  std::vector<FlangeOverWeb> flanges;
  std::vector<CoverLeavesDepth> depths;
  std::vector<CoverInSide> covers;
  std::vector<CoverUnderCentroid> centroids;
  std::vector<AddedLayer> layers;
  // The lists whose chosen item a concrete reads (a section's shape chosen
  // in the dialog): FieldValues gives their item, counted from 1.
  std::vector<int> choices;
  bool empty() const {
    return bars.empty() && flanges.empty() && depths.empty() && covers.empty() && centroids.empty() &&
           layers.empty();
  }
};

// The verdicts, each a value for its caller:
// bars (mm2) inside the concrete (mm2) that holds them, bars - concrete < 0,
// so that the net concrete A - As of GB50010-2010 6.2.15 stays above zero;
// no bars pass whatever the concrete (a jacket of no thickness holding no
// new bars);
bool bars_leave_concrete(double bars, double concrete);
// a compression flange b'f wider than the web b (GB50010-2010 6.2.11 takes
// b'f as the width of the zone within h'f, the web below it), or none;
bool flange_over_web(double flange, double web);
// h0 = h - a above zero, and h0 - a' above zero where there are compression
// bars (mm, mm2);
bool cover_leaves_depth(double a, double h, double a2, double compression_bars);
// the web below a flange t (mm), hw = h - a - t, above zero;
bool web_below_flange(double a, double h, double t);
// a concrete cover c (mm) on `faces` faces of a side (mm) leaves it room
// between them, faces x c < side;
bool cover_inside(double c, double side, int faces);
// a cover c (mm) below the bars' centroid a (mm), c < a;
bool cover_under_centroid(double c, double a);
// a layer whose largest growth (mm) is above zero adds something.
bool layer_adds(double growth);

// The largest growth of a layer's sizes (mm), and whether any size is
// below its existing one (`shrinks`).
struct LayerGrowth {
  double largest;
  bool shrinks;
};
LayerGrowth layer_growth(const AddedLayer& l, const FieldValues& v);

// The layer (mm) between the face the field `cover` measures from and the
// face of the height it is judged in: h1 - h where the rule names an
// enlarged height, else 0; the cover in h is the field's value less it.
double cover_offset(const CoverLeavesDepth& d, const FieldValues& v);

// The sum of a rule's bar fields (mm2), added in single precision as the
// calculations add them.
double bar_sum(const BarsInConcrete& r, const FieldValues& v);

// The messages of a member the fields describe that cannot be built, in the
// order of the description (bars, flanges, depths, covers, centroids,
// layers); none for a member that can.
std::vector<std::string> impossible_member(const MemberFields& m, const FieldValues& v);

}  // namespace qov::basis
