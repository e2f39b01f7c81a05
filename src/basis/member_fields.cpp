#include "basis/member_fields.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "basis/stability.h"

namespace qov::basis {
namespace {

constexpr double kNoSection = std::numeric_limits<double>::quiet_NaN();

}  // namespace

bool bars_leave_concrete(double bars, double concrete) { return !(bars > 0.0) || bars < concrete; }

bool flange_over_web(double flange, double web) { return !(flange > 0.0) || flange > web; }

bool cover_leaves_depth(double a, double h, double a2, double compression_bars) {
  return a < h && (!(compression_bars > 0.0) || a + a2 < h);
}

bool web_below_flange(double a, double h, double t) { return h - a - t > 0.0; }

bool cover_inside(double c, double side, int faces) { return faces * c < side; }

bool cover_under_centroid(double c, double a) { return c < a; }

bool layer_adds(double growth) { return growth > 0.0; }

LayerGrowth layer_growth(const AddedLayer& l, const FieldValues& v) {
  LayerGrowth g{-std::numeric_limits<double>::infinity(), false};
  for (const auto& [enlarged, existing] : l.sizes) {
    const double grown = v(enlarged) - (existing ? v(existing) : 0.0);
    g.largest = std::max(g.largest, grown);
    g.shrinks |= grown < 0.0;
  }
  return g;
}

// The areas in single precision as the calculations take them
// (column_section_area), so that bars just below them leave them concrete.

ConcreteArea rectangle(int b, int h, bool circle_at_zero) {
  const ConcreteArea round = circle(h, kQuarterPi);  // as existing_column_area
  return [=](const FieldValues& v) {
    const double B = v(b), H = v(h);
    if (circle_at_zero && B == 0.0) return round(v);
    return B >= 50.0 && H >= 50.0 ? double{existing_column_area(static_cast<int>(B), static_cast<int>(H))} : kNoSection;
  };
}

ConcreteArea circle(int d, float quarter_pi) {
  return [=](const FieldValues& v) {
    const double D = v(d);
    return D >= 50.0 ? double{column_section_area(0, static_cast<int>(D), quarter_pi)} : kNoSection;
  };
}

ConcreteArea jacket(int b, int h, int b1, int h1) {
  return [=](const FieldValues& v) {
    const double B = v(b), H = v(h), B1 = v(b1), H1 = v(h1);
    return H1 >= 50.0 && H >= H1 && B1 >= 50.0 && B >= B1 ? B * H - B1 * H1 : kNoSection;
  };
}

double cover_offset(const CoverLeavesDepth& d, const FieldValues& v) {
  return d.enlarged ? v(d.enlarged) - v(d.height) : 0.0;
}

double bar_sum(const BarsInConcrete& r, const FieldValues& v) {
  // In single precision, as the calculations add the areas they read: bars
  // of 94999.8 and 0.2 mm2 are 95000 mm2 there, not 94999.996875.
  float sum = 0.0f;
  for (int f : r.bars) sum += static_cast<float>(v(f));
  return sum;
}

std::vector<std::string> impossible_member(const MemberFields& m, const FieldValues& v) {
  std::vector<std::string> out;
  for (const BarsInConcrete& r : m.bars) {
    const double concrete = r.concrete(v);
    if (!std::isnan(concrete) && !bars_leave_concrete(bar_sum(r, v), concrete)) out.emplace_back(r.message);
  }
  for (const FlangeOverWeb& f : m.flanges)
    if (!flange_over_web(v(f.flange), v(f.web))) out.emplace_back(f.message);
  for (const CoverLeavesDepth& d : m.depths) {
    const double h = v(d.height);
    if (h < 50.0 || (d.enlarged && v(d.enlarged) < h)) continue;
    // (each cover in h: the derived one less the layer, the other as typed)
    const double offset = cover_offset(d, v);
    auto cover = [&](int f) { return v(f) - (f == d.cover ? offset : 0.0); };
    if (!cover_leaves_depth(cover(d.cover), h, d.compression_cover ? cover(d.compression_cover) : 0.0,
                            d.compression_bars ? v(d.compression_bars) : 0.0))
      out.emplace_back(d.message);
    // (a flange over the web takes its height t from the depth: hw = h - a - t)
    else if (d.flange && !(d.flange_in_height && v(d.flange) > h) && !web_below_flange(cover(d.cover), h, v(d.flange)))
      out.emplace_back(d.web_message);
  }
  for (const CoverInSide& c : m.covers)
    if (v(c.side) >= 50.0 && !cover_inside(v(c.cover), v(c.side), c.faces)) out.emplace_back(c.message);
  for (const CoverUnderCentroid& c : m.centroids)
    if (v(c.centroid) >= 1.0 && !cover_under_centroid(v(c.cover), v(c.centroid))) out.emplace_back(c.message);
  for (const AddedLayer& l : m.layers)
    if (const LayerGrowth g = layer_growth(l, v); !g.shrinks && !layer_adds(g.largest)) out.emplace_back(l.message);
  return out;
}

}  // namespace qov::basis
