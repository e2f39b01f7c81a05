#include "preview/picture_check.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <set>

#include "preview/figure_test.h"

namespace preview_test {

namespace {

using qov::tk::DrawKind;
using qov::tk::DrawOp;
using qov::tk::DrawState;

constexpr double kPi = 3.14159265358979323846;
constexpr double kRoundness = 0.01;  // radius across and up may differ by 1 %
constexpr double kEdge = 0.5;        // pixels of rounding at the picture's edge
constexpr double kTouch = 1.0;       // pixels a line may reach into a text's box

struct Pt {
  double x = 0, y = 0;
};

// User units of one operation -> pixels of the picture, y upwards.
struct Place {
  double ox, oy, sx, sy;
  Place(const DrawState& s, int w, int h) {
    const double ux = s.units[2] - s.units[0], uy = s.units[3] - s.units[1];
    sx = ux != 0 ? (s.area[2] - s.area[0]) * w / ux : 0;
    sy = uy != 0 ? (s.area[3] - s.area[1]) * h / uy : 0;
    ox = s.area[0] * w - s.units[0] * sx;
    oy = s.area[1] * h - s.units[1] * sy;
  }
  Pt at(double u, double v) const { return {ox + u * sx, oy + v * sy}; }
};

// A text's box: the anchor, the directions along and across the text, and
// the extents along (u) and across (w) them.
struct Box {
  Pt anchor, along, across;
  double u0, u1, w0, w1;
  Pt corner(double u, double w) const {
    return {anchor.x + u * along.x + w * across.x, anchor.y + u * along.y + w * across.y};
  }
  std::array<Pt, 4> corners(double inset) const {
    return {corner(u0 + inset, w0 + inset), corner(u1 - inset, w0 + inset), corner(u1 - inset, w1 - inset),
            corner(u0 + inset, w1 - inset)};
  }
  Pt local(Pt p) const {
    const double dx = p.x - anchor.x, dy = p.y - anchor.y;
    return {dx * along.x + dy * along.y, dx * across.x + dy * across.y};
  }
};

struct Segment {
  Pt a, b;
  double pen;
  std::size_t op;
};

// GB2312 columns of a UTF-8 text: one for a single byte, two for a character
// of more.
double columns(const std::string& text) {
  double n = 0;
  for (unsigned char c : text) {
    if (c < 0x80) n += 1;
    else if ((c & 0xC0) != 0x80) n += 2;
  }
  return n;
}

Box text_box(const DrawOp& op, const Place& place, int h) {
  const DrawState& s = op.state;
  const double size = std::max(static_cast<double>(s.char_height) * s.size_y *
                                   std::fabs((s.area[3] - s.area[1]) * h),
                               1.0);
  const double column = 0.55 * size;
  const std::size_t ink = op.text.find_first_not_of(' ');
  const double lead = column * static_cast<double>(ink == std::string::npos ? op.text.size() : ink);
  const double width = column * columns(op.text);
  Box b;
  b.anchor = place.at(op.x[0], op.y[0]);
  const double a = s.angle * kPi / 180.0;
  b.along = {std::cos(a), std::sin(a)};
  b.across = {-std::sin(a), std::cos(a)};
  const double start = s.hjust == 1 ? -width / 2 : s.hjust >= 2 ? -width : 0.0;
  b.u0 = start + lead;
  b.u1 = start + width;
  if (s.vjust == 1) b.w0 = -0.5 * size, b.w1 = 0.5 * size;
  else if (s.vjust >= 2) b.w0 = -size, b.w1 = 0.0;
  else b.w0 = -0.2 * size, b.w1 = 0.8 * size;
  return b;
}

// Whether the segment p-q runs through the rectangle [x0, x1] x [y0, y1]
// (Liang-Barsky clipping; a rectangle of no area takes nothing).
bool runs_through(Pt p, Pt q, double x0, double x1, double y0, double y1) {
  if (x0 >= x1 || y0 >= y1) return false;
  double t0 = 0, t1 = 1;
  const double dx = q.x - p.x, dy = q.y - p.y;
  const double ps[4] = {-dx, dx, -dy, dy};
  const double qs[4] = {p.x - x0, x1 - p.x, p.y - y0, y1 - p.y};
  for (int i = 0; i < 4; ++i) {
    if (ps[i] == 0) {
      if (qs[i] <= 0) return false;
      continue;
    }
    const double t = qs[i] / ps[i];
    if (ps[i] < 0) t0 = std::max(t0, t);
    else t1 = std::min(t1, t);
    if (t0 >= t1) return false;
  }
  return true;
}

// Whether two convex quadrilaterals overlap (separating axes).
bool overlap(const std::array<Pt, 4>& a, const std::array<Pt, 4>& b) {
  for (const auto* poly : {&a, &b}) {
    for (int i = 0; i < 4; ++i) {
      const Pt p = (*poly)[i], q = (*poly)[(i + 1) % 4];
      const Pt n{q.y - p.y, p.x - q.x};
      double amin = 1e300, amax = -1e300, bmin = 1e300, bmax = -1e300;
      for (const Pt& c : a) amin = std::min(amin, c.x * n.x + c.y * n.y), amax = std::max(amax, c.x * n.x + c.y * n.y);
      for (const Pt& c : b) bmin = std::min(bmin, c.x * n.x + c.y * n.y), bmax = std::max(bmax, c.x * n.x + c.y * n.y);
      if (amax <= bmin || bmax <= amin) return false;
    }
  }
  return true;
}

std::string px(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.1f", v);
  return buf;
}

}  // namespace

std::vector<std::string> picture_faults(const qov::tk::DisplayList& list, int width, int height) {
  std::vector<std::string> faults;
  std::set<std::string> seen;
  auto fault = [&](const std::string& f) {
    if (seen.insert(f).second) faults.push_back(f);
  };
  auto inside = [&](Pt p) {
    return p.x >= -kEdge && p.x <= width + kEdge && p.y >= -kEdge && p.y <= height + kEdge;
  };

  std::vector<Segment> lines;
  std::vector<std::pair<Box, std::size_t>> texts;
  for (std::size_t i = 0; i < list.ops.size(); ++i) {
    const DrawOp& op = list.ops[i];
    const Place place(op.state, width, height);
    const double pen = std::max(op.state.pen_width, 1);
    const bool visible = op.state.colour != 0;
    std::vector<Pt> points;  // what must lie inside the picture
    auto stroke = [&](Pt a, Pt b) {
      if (visible) lines.push_back({a, b, pen, i});
    };
    const std::size_t n = std::min(op.x.size(), op.y.size());
    switch (op.kind) {
      case DrawKind::Line:
      case DrawKind::Arrow:
        if (n < 2) break;
        points = {place.at(op.x[0], op.y[0]), place.at(op.x[1], op.y[1])};
        stroke(points[0], points[1]);
        break;
      case DrawKind::Rectangle: {
        if (n < 2) break;
        const Pt a = place.at(op.x[0], op.y[0]), c = place.at(op.x[1], op.y[1]);
        const Pt b{c.x, a.y}, d{a.x, c.y};
        if (!(std::fabs(c.x - a.x) > 0 && std::fabs(c.y - a.y) > 0))
          fault("side of no length: " + describe(op));
        points = {a, b, c, d};
        for (int k = 0; k < 4; ++k) stroke(points[k], points[(k + 1) % 4]);
        break;
      }
      case DrawKind::Polygon:
        for (std::size_t k = 0; k < n; ++k) points.push_back(place.at(op.x[k], op.y[k]));
        for (std::size_t k = 0; k < points.size() && points.size() >= 2; ++k)
          stroke(points[k], points[(k + 1) % points.size()]);
        break;
      case DrawKind::Circle:
      case DrawKind::Arc: {
        if (n < 1) break;
        const Pt c = place.at(op.x[0], op.y[0]);
        const double rx = std::fabs(op.radius * place.sx), ry = std::fabs(op.radius * place.sy);
        if (!(op.radius > 0)) fault("radius not above 0: " + describe(op));
        if (!(std::fabs(rx - ry) <= kRoundness * std::max(rx, ry)))
          fault("ellipse " + px(rx) + " x " + px(ry) + " px: " + describe(op));
        const bool whole = op.kind == DrawKind::Circle;
        const double start = whole ? 0.0 : op.start;
        const double sweep = whole ? 360.0 : std::clamp(static_cast<double>(op.sweep), -360.0, 360.0);
        const int pieces = 72;
        for (int k = 0; k <= pieces; ++k) {
          const double a = (start + sweep * k / pieces) * kPi / 180.0;
          points.push_back({c.x + rx * std::cos(a), c.y + ry * std::sin(a)});
        }
        for (int k = 0; k < pieces; ++k) stroke(points[k], points[k + 1]);
        if (!whole) {
          stroke(c, points.front());
          stroke(c, points.back());
          points.push_back(c);
        }
        break;
      }
      case DrawKind::Text:
      case DrawKind::Integer: {
        if (n < 1 || op.text.find_first_not_of(' ') == std::string::npos) break;
        const Box b = text_box(op, place, height);
        for (const Pt& p : b.corners(0)) points.push_back(p);
        texts.emplace_back(b, i);
        break;
      }
    }
    for (const Pt& p : points) {
      if (!inside(p)) {
        fault("outside the picture at " + px(p.x) + "," + px(p.y) + " px: " + describe(op));
        break;
      }
    }
  }

  for (const auto& [box, t] : texts) {
    for (const Segment& s : lines) {
      const double m = kTouch - s.pen / 2;  // the pen's half width reaches in
      const Pt a = box.local(s.a), b = box.local(s.b);
      if (runs_through(a, b, box.u0 + m, box.u1 - m, box.w0 + m, box.w1 - m))
        fault("text crossed by a line: " + describe(list.ops[t]) + " / " + describe(list.ops[s.op]));
    }
  }
  for (std::size_t i = 0; i < texts.size(); ++i)
    for (std::size_t j = i + 1; j < texts.size(); ++j)
      if (overlap(texts[i].first.corners(kTouch / 2), texts[j].first.corners(kTouch / 2)))
        fault("texts overlap: " + describe(list.ops[texts[i].second]) + " / " +
              describe(list.ops[texts[j].second]));
  return faults;
}

}  // namespace preview_test
