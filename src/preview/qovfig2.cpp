// More preview figures of module qovfig.
#include "preview/qovfig2.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "preview/canvas.h"
#include "toolkit/toolkit.h"

using namespace qov::preview;

namespace {

void line(float x1, float y1, float x2, float y2) { WinGrLine(x1, y1, x2, y2); }

void polygon(const std::vector<float>& x, const std::vector<float>& y) {
  WinGrPolygon(x.data(), y.data(), static_cast<int>(x.size()));
}

float mm(int v) { return static_cast<float>(v); }

}  // namespace

// ---- FIGI --------------------------------------------------------------------

void FIGI(const int& unused, const int& option, const int& bw, const int& t, const int& hw,
          const int& n, const float& bf, const float& hf, const float& bfc, const float& hfc,
          const float& extra) {
  const float web = mm(bw);
  // The scale holds the wall centred with its new layer (on one face, for
  // one layer of bars) too.
  const float e = std::max({mm(hw), web + 2.0f * std::max(mm(t), 0.0f), extra, web + bf, web + bfc});
  // The wall and its layer at most 680 across, clear of the height label at
  // x = 900 (full size up to 680 mm).
  const float across = web + 2.0f * std::max(mm(t), 0.0f);
  float d = std::min(e <= 800.0f ? 1.0f : 1000.0f / (e + 200.0f), across > 0.0f ? 680.0f / across : 1.0f);
  // Flanges wider than the wall that reach beside the height label's
  // characters (5 columns, 151 units, about the middle) likewise.
  const float flange = std::max(bf, bfc), reach = 2.5f * kLabelColumn;
  if (flange > web && mm(hw) * d < 2.0f * reach + 2.0f * d * std::max(hf, hfc) && flange * d > 680.0f)
    d = 680.0f / flange;
  const float bws = web * d, ts = mm(t) * d, hws = mm(hw) * d;
  float bfs = bf * d, hfs = hf * d, bfcs = bfc * d, hfcs = hfc * d;
  const float lo = kCentre - hws / 2.0f, up = kCentre + hws / 2.0f;  // wall ends
  const float left = kCentre - bws / 2.0f, right = kCentre + bws / 2.0f;

  // A flange narrower than the wall is no flange; two flanges that meet take
  // half the length each.
  if (bf < web) {
    bfs = bws;
    hfs = 0.0f;
  }
  if (bfc < web) {
    bfcs = bws;
    hfcs = 0.0f;
  }
  if (hfs + hfcs >= hws) hfs = hfcs = hws / 2.0f;
  const bool lower = bf > web, upper = bfc > web;

  set_up(223);

  // The wall in the fill style in force.
  if (!lower && !upper) {
    rectangle(left, up, right, lo);
  } else {
    polygon({kCentre - bfcs / 2.0f, kCentre + bfcs / 2.0f, kCentre + bfcs / 2.0f, right, right,
             kCentre + bfs / 2.0f, kCentre + bfs / 2.0f, kCentre - bfs / 2.0f, kCentre - bfs / 2.0f,
             left, left, kCentre - bfcs / 2.0f},
            {up, up, up - hfcs, up - hfcs, lo + hfs, lo + hfs, lo, lo, lo + hfs, lo + hfs, up - hfcs,
             up - hfcs});
  }

  // The new layer: t on the right face for one layer of bars, t/2 on each
  // face (the left first) for two; it stops at a flange.
  IGrColourN(32);
  WinGrLineStyle(3);
  struct Face {
    float inner, outer;
  };
  std::vector<Face> faces;
  if (n == 1) {
    faces = {{right, right + ts}};
  } else if (n >= 2) {
    faces = {{left, left - ts / 2.0f}, {right, right + ts / 2.0f}};
  }
  for (const Face& f : faces) {
    if (!lower && !upper) {
      line(f.inner, up, f.outer, up);
      line(f.outer, up, f.outer, lo);
      line(f.inner, lo, f.outer, lo);
    } else if (lower && !upper) {
      line(f.outer, up, f.outer, lo + hfs);
      line(f.inner, up, f.outer, up);
    } else if (!lower && upper) {
      line(f.outer, up - hfcs, f.outer, lo);
      line(f.inner, lo, f.outer, lo);
    } else {
      line(f.outer, up - hfcs, f.outer, lo + hfs);
    }
  }
  WinGrLineStyle(0);

  // The layer's thickness at x = 800, or 690 where it would stand beside the
  // height label's characters (a wall drawn short).
  const float yl = std::max(lo - 80.0f, 70.0f);
  const float xt = yl + kLabelHalfHeight > lo + hws / 2.0f - 2.5f * kLabelColumn ? 690.0f : 800.0f;
  IGrColourN(223);
  label(300.0f, yl, bw);
  IGrColourN(32);
  label(xt, yl, t);
  IGrColourN(223);
  height_label(900.0f, lo + hws / 2.0f, hw);
}

// ---- FIGSTRIP ----------------------------------------------------------------

void FIGSTRIP(const int& b, const int& h, const int& nb, const int& nh) {
  const float s = labelled_section_scale(b, h);
  const float bs = mm(b) * s, hs = mm(h) * s;
  const float x0 = kCentre - bs / 2.0f, x1 = x0 + bs;
  const float y0 = kCentre - hs / 2.0f, y1 = y0 + hs;

  set_up(223);
  WinGrFillStyle(1, 2, 1);
  IGrColourN(48);

  if (bs >= 1.0f) {
    const float q = 20.0f * s;  // hoop inside the faces
    rectangle(x0, y0, x1, y1);
    IGrColourN(32);
    label(x0 + bs / 2.0f, 70.0f, b);
    height_label(920.0f, y0 + hs / 2.0f, h);
    WinGrFillStyle(0, 2, 2);
    rectangle(x0 + q, y0 + q, x1 - q, y1 - q);
    for (float f : hoop_legs(nb, false)) line(x0 + f * bs, y0 + q, x0 + f * bs, y1 - q);
    for (float f : hoop_legs(nh, true)) line(x0 + q, y0 + f * hs, x1 - q, y0 + f * hs);
  } else {
    // Circular column: the radius passed is the whole scaled diameter (more
    // when the width is a positive value scaled below one unit), at most
    // kRoundRadius.
    const float xc = kCentre - bs / 2.0f;
    const float r = std::min(hs, b > 1 ? kRoundRadius / 1.1f : kRoundRadius), yr = kCentre - r / 2.0f;
    if (b == 0)
      circle(xc, kCentre, r);
    else if (b > 1)
      circle(xc, kCentre, 1.1f * r);
    IGrColourN(32);
    label(xc + bs / 2.0f, 70.0f, h);
    bar(xc, yr - 0.35f * r);
    bar(xc, yr + 1.35f * r);
    bar(xc - 0.93f * r, kCentre);
    bar(xc + 0.93f * r, kCentre);
    bar(xc - 0.584f * r, yr + 1.1f * r);
    bar(xc - 0.584f * r, yr - 0.1f * r);
    bar(xc + 0.584f * r, yr + 1.1f * r);
    bar(xc + 0.584f * r, yr - 0.1f * r);
    WinGrFillStyle(0, 2, 2);
    IGrColourN(32);
    circle(xc, kCentre, 0.95f * r);  // the hoop
    if (nb == 3) {
      line(xc, yr - 0.35f * r, xc, yr + 1.35f * r);
      line(xc - 0.95f * r, kCentre, xc + 0.95f * r, kCentre);
    } else if (nb == 4) {
      for (float x : {xc - 0.3f * r, xc + 0.3f * r}) line(x, yr - 0.35f * r, x, yr + 1.35f * r);
      for (float y : {yr + 0.8f * r, yr + 0.2f * r}) line(xc - 0.93f * r, y, xc + 0.93f * r, y);
    }
  }
  WinGrFillStyle(1, 2, 1);
  IGrColourN(48);
}

// ---- FIGTZ -------------------------------------------------------------------

void FIGTZ(const OneFaceWork& work, const int& k, const int& b, const int& h, const int& bf, const int& hf,
           const int& c, const int& z, const float& a) {
  // Held clear of the labels by the web and the depth. A flange wider than
  // the web that reaches down beside the height label's characters (5
  // columns, 151 units, about the section's middle) moves the label down to
  // the middle of the web under it, or, where that is too short for it,
  // holds the scale by the flange too and the label beside it.
  const float rule = rectangle_scale(std::max(b, bf), h);
  const float reach = 2.5f * kLabelColumn;
  float s = clear_of_labels(rule, b, h);
  const bool flange_beside = bf > b && hf > 0 && mm(hf) * s > mm(h) * s / 2.0f - reach;
  const bool under_flange = flange_beside && (mm(h) - mm(hf)) * s >= 2.0f * reach;
  if (flange_beside && !under_flange) s = clear_of_labels(rule, std::max(b, bf), h);
  const float p = 45.0f * s;
  // The existing depth and the flange are drawn within the section's depth
  // (the dialog refuses a larger one only when it calculates).
  const float bs = mm(b) * s, hs = std::max(mm(h) * s, 0.0f), bfs = mm(bf) * s;
  const float cs = std::clamp(mm(c) * s, 0.0f, hs), hfs = std::clamp(mm(hf) * s, 0.0f, hs);
  const float y0 = kCentre - hs / 2.0f, y1 = y0 + hs;
  const float x0 = kCentre - bs / 2.0f, x1 = kCentre + bs / 2.0f;
  const float fl = kCentre - bfs / 2.0f, fr = kCentre + bfs / 2.0f;  // flange edges
  const float fu = y1 - hfs;                                        // flange underside

  set_up(223);
  IGrColourN(160);

  // The whole section after strengthening; without a flange the top is drawn
  // as two halves and three points.
  line(fl, y1, fr, y1);
  line(fr, y1, fr, fu);
  line(fr, fu, x1, fu);
  line(x1, fu, x1, y0);
  line(x0, y0, x1, y0);
  line(x0, fu, x0, y0);
  line(x0, fu, fl, fu);
  line(fl, fu, fl, y1);

  IGrColourN(32);
  const float yb = y0 - hs / 2.0f - 200.0f;
  label(kCentre, yb > 70.0f ? yb : 70.0f, b);
  // Beside the web (or the flange), clear of the bar marks.
  const bool beside_flange = flange_beside && !under_flange;
  const float xh = std::max(850.0f, (beside_flange ? std::max(x1, fr) : x1) + kBarRadius + kLabelHalfHeight + 15.0f);
  const float yh = under_flange                ? (y0 + fu) / 2.0f
                   : hf == 0 && c <= 200 ? y0 + hs / 2.0f + 200.0f
                                         : y0 + hs / 2.0f;
  height_label(xh, yh, h);

  if (k > 0) {
    WinGrFillStyle(3, 2, 2);
    std::vector<float> xs, ys;
    if (k == 4) {
      xs = {x0 + p, kCentre - bs / 4.0f + p, kCentre + bs / 4.0f - p, x1 - p};
      // The row of the existing section stays between the other two.
      const float low = y0 + p - 10.0f * s, high = std::max(y1 - p, low);
      ys = {low, y1 - p, std::clamp(work.existing_below ? y0 + cs - p : y1 - cs + p, low, high)};
    } else {
      xs = {x0 + p, x1 - p};
      ys = {y0 + p};
      if (a > 0.1f) ys.push_back(y1 - p);
      if (work.existing_bars) ys.push_back(y1 - cs + p);
    }
    for (float y : ys)
      for (float x : xs) bar(x, y);
  }

  // Where the existing section ends.
  IGrColourN(110);
  const float ye = work.existing_below ? y0 + cs : y1 - cs;
  line(x0, ye, x1, ye);
}

// ---- SFIG520 -----------------------------------------------------------------

namespace {

// A face of length `side` built out into a circular arc on a chord 0.594 r
// shorter, rising a twentieth of the chord: the arc's radius, the angle
// between the chord and the radius to either end, and the angle the arc
// spans (the two add up to a right angle with half the span); degrees.
struct Bulge {
  float chord, rise, radius, half_angle, sweep;
};

Bulge bulge(float side, float r) {
  constexpr float kDegrees = 180.0f / 3.14159265f;
  Bulge a;
  a.chord = side - 0.594f * r;
  a.rise = a.chord / 20.0f;
  a.radius = (4.0f * a.rise * a.rise + a.chord * a.chord) / (8.0f * a.rise);
  a.sweep = 4.0f * std::atan(2.0f * a.rise / a.chord) * kDegrees;
  a.half_angle = 90.0f - a.sweep / 2.0f;
  return a;
}

}  // namespace

// The points of an arc about (x, y) of radius r from `start` through `sweep`
// degrees counter-clockwise, at 24 equal steps, its start included.
static std::vector<std::pair<float, float>> arc_points(float x, float y, float r, float start, float sweep) {
  constexpr int kPieces = 24;
  constexpr float kDegree = 3.14159265f / 180.0f;
  std::vector<std::pair<float, float>> points;
  for (int i = 0; i <= kPieces; ++i) {
    const float a = (start + sweep * static_cast<float>(i) / kPieces) * kDegree;
    points.emplace_back(x + r * std::cos(a), y + r * std::sin(a));
  }
  return points;
}

// An arc as a chain of short lines: the arc alone, without the radii of its
// sector.
static void arc_line(float x, float y, float r, float start, float sweep) {
  const auto p = arc_points(x, y, r, start, sweep);
  for (std::size_t i = 1; i < p.size(); ++i) line(p[i - 1].first, p[i - 1].second, p[i].first, p[i].second);
}

// A path drawn as a broken line of its own: dashes `on` units long along it,
// `off` apart, each dash solid and following the path's bends (a broken line
// style would start its pattern anew on every short line of a curve).
static void broken_path(const std::vector<std::pair<float, float>>& p, float on, float off) {
  float phase = 0.0f;  // how far into the current dash and gap
  for (std::size_t i = 1; i < p.size(); ++i) {
    const float dx = p[i].first - p[i - 1].first, dy = p[i].second - p[i - 1].second;
    const float length = std::hypot(dx, dy);
    float t = 0.0f;
    while (t < length) {
      const float step = std::min(length - t, phase < on ? on - phase : on + off - phase);
      if (phase < on && step > 0.0f) {
        const float a = t / length, b = (t + step) / length;
        line(p[i - 1].first + a * dx, p[i - 1].second + a * dy, p[i - 1].first + b * dx, p[i - 1].second + b * dy);
      }
      t += step;
      phase += step;
      if (phase >= on + off) phase = 0.0f;
    }
  }
}

void SFIG520(const int& code, const int& b, const int& h, const int& r, const int& kind) {
  // The standard rule of a rectangle: full size up to 800 mm.
  // Full size up to 600 mm, else 600 / (larger side + 100): room for the
  // wrap and the built-out faces. A corner radius is drawn at most half the
  // shorter side, the radius that builds out the faces at most a tenth.
  const float k = shrink(std::max(b, h), 600, 600.0f, 100);
  const float fb = k * mm(b), fh = k * mm(h);
  const float fr = std::min(k * mm(r), std::max(std::min(fb, fh), 0.0f) * (kind == 1 ? 0.5f : 0.1f));
  const float x0 = kCentre - fb / 2.0f, x1 = x0 + fb;
  const float y0 = kCentre - fh / 2.0f, y1 = y0 + fh;

  set_up(223);
  WinGrFillStyle(0, 2, 2);
  IGrColourN(110);

  // The sheet, 20 outside the faces, with strokes across the corners.
  auto wrap = [&] {
    IGrColourN(192);
    WinGrLineStyle(2);
    line(x0 - 20.0f, y0 + fr - 25.0f, x0 - 20.0f, y1 - fr + 25.0f);
    line(x1 + 20.0f, y0 + fr - 25.0f, x1 + 20.0f, y1 - fr + 25.0f);
    line(x0 + fr - 25.0f, y1 + 20.0f, x1 - fr + 25.0f, y1 + 20.0f);
    line(x0 + fr - 25.0f, y0 - 20.0f, x1 - fr + 25.0f, y0 - 20.0f);
    line(x1 - 15.0f, y1 + 15.0f, x1 + 15.0f, y1 - 15.0f);
    line(x1 - 15.0f, y0 - 15.0f, x1 + 15.0f, y0 + 15.0f);
    line(x0 - 10.0f, y0 + 10.0f, x0 + 10.0f, y0 - 10.0f);
    line(x0 - 10.0f, y1 - 10.0f, x0 + 10.0f, y1 + 10.0f);
    WinGrLineStyle(0);
  };

  if (kind == 1) {
    IGrColourN(160);
    line(x0, y0 + fr, x0, y1 - fr);
    line(x1, y0 + fr, x1, y1 - fr);
    line(x0 + fr, y1, x1 - fr, y1);
    line(x0 + fr, y0, x1 - fr, y0);
    if (fr > 0.0f) {
      arc_line(x1 - fr, y1 - fr, fr, 0.0f, 90.0f);
      arc_line(x1 - fr, y0 + fr, fr, 270.0f, 90.0f);
      arc_line(x0 + fr, y0 + fr, fr, 180.0f, 90.0f);
      arc_line(x0 + fr, y1 - fr, fr, 90.0f, 90.0f);
    }
    wrap();
    WinGrPenOptions(2);
    IGrColourN(160);
  } else if (kind == 0 || kind == 2) {
    if (x1 > x0 && y1 > y0) rectangle(x0, y0, x1, y1);
    // Each face built out into an arc on the chord between the points c
    // inside the corners both ways (the middles of corners rounded to r),
    // rising a twentieth of the chord: the four arcs meet at those points
    // and close round the section. In the order they run round it
    // counter-clockwise: top (from its right end), left, bottom, right, each
    // about its centre from its start angle through its sweep.
    const Bulge across = bulge(fb, fr), along = bulge(fh, fr);
    if (across.chord > 0.0f && along.chord > 0.0f) {
      const float c = 0.297f * fr;
      const float xm = x0 + fb / 2.0f, ym = y0 + fh / 2.0f;
      struct Face {
        float x, y, radius, start, sweep;
      };
      const Face faces[] = {
          {xm, y1 - c + across.rise - across.radius, across.radius, across.half_angle, across.sweep},
          {x0 + c - along.rise + along.radius, ym, along.radius, along.half_angle + 90.0f, along.sweep},
          {xm, y0 + c - across.rise + across.radius, across.radius, across.half_angle + 180.0f, across.sweep},
          {x1 - c + along.rise - along.radius, ym, along.radius, along.half_angle - 90.0f, along.sweep},
      };
      // Where the faces meet, in the same order: the end of each face.
      const float corners[][2] = {{x0 + c, y1 - c}, {x0 + c, y0 + c}, {x1 - c, y0 + c}, {x1 - c, y1 - c}};
      // The sheet, broken, a gap g outside the built-out faces all round and
      // clear of the section's corners by 20: each face's arc g further out,
      // and where two faces meet an arc of radius g about that point, from
      // the end of one face's direction to the start of the next one's.
      const float g = 20.0f + 1.4142f * c;
      std::vector<std::pair<float, float>> sheet;
      for (int i = 0; i < 4; ++i) {
        const Face& f = faces[i];
        const Face& next = faces[(i + 1) % 4];
        const auto face = arc_points(f.x, f.y, f.radius + g, f.start, f.sweep);
        const float from = f.start + f.sweep;
        float to = next.start;
        while (to < from) to += 360.0f;
        const auto corner = arc_points(corners[i][0], corners[i][1], g, from, to - from);
        sheet.insert(sheet.end(), face.begin() + (sheet.empty() ? 0 : 1), face.end());
        sheet.insert(sheet.end(), corner.begin() + 1, corner.end());
      }
      IGrColourN(192);
      broken_path(sheet, 40.0f, 25.0f);
      IGrColourN(160);
      for (const Face& f : faces) arc_line(f.x, f.y, f.radius, f.start, f.sweep);
    }
    IGrColourN(160);
  } else {
    IGrColourN(160);
  }
}

// ---- SFIG603 -----------------------------------------------------------------

void SFIG603(const int& code, const int& w, const int& k, const int& b, const int& h, const int& hr,
             const int& d) {
  const float s = b > 0 ? clear_of_labels(section_scale(b, h), b, h) : section_scale(b, h);
  const float p = b > 0 ? 40.0f * s : 0.000001f * s;
  // The mesh reaches at most the section's height (the dialog refuses more
  // only when it calculates).
  const float bs = mm(b) * s, hs = std::max(mm(h) * s, 0.0f), hrs = std::clamp(mm(hr) * s, 0.0f, hs);
  const float x0 = kCentre - bs / 2.0f, x1 = x0 + bs;
  const float y0 = kCentre - hs / 2.0f, y1 = y0 + hs;

  set_up(110);
  WinGrFillStyle(1, 1, 1);
  rectangle(x0, y0, x1, y1);

  WinGrLineStyle(0);
  IGrColourN(32);
  // The width at y = 70, lowered (to 58 at most, its foot still inside the
  // drawing area) clear of the mesh 18 under a section drawn 720 high.
  label(x0 + bs / 2.0f, std::clamp(y0 - 18.0f - kLabelHalfHeight - 12.0f, 58.0f, 70.0f), b);
  WinGrTextOrient(1, 90.0f, 0, 1);
  // Beside the section, clear of the mesh 18 outside it (4 pixels thick).
  label(std::max(850.0f, x1 + 18.0f + 20.0f + kLabelHalfHeight), y0 + hs / 2.0f, h);

  // The mesh up both sides to hr and under the soffit.
  WinGrPenOptions(4);
  line(x0 - 18.0f, y0, x0 - 18.0f, y0 + hrs);
  line(x1 + 18.0f, y0, x1 + 18.0f, y0 + hrs);
  line(x0 - 18.0f, y0, x0 - 18.0f, y0 - 18.0f);
  line(x1 + 18.0f, y0, x1 + 18.0f, y0 - 18.0f);
  line(x0 - 18.0f, y0 - 18.0f, x1 + 18.0f, y0 - 18.0f);
  if (hr == h && w == 1) {
    // A ring over the full height closes over the top.
    line(x0 - 19.0f, y1 + 18.0f, x1 + 18.0f, y1 + 18.0f);
    line(x0 - 18.0f, y1 - 2.0f, x0 - 18.0f, y1 + 2.0f);
    line(x1 + 18.0f, y1 - 2.0f, x1 + 18.0f, y1 + 2.0f);
  }
  WinGrPenOptions(2);
  WinGrTextOrient(1, 0.0f, 0, 1);

  WinGrFillStyle(3, 2, 2);
  IGrColourN(32);
  beam_bars(k, x0 + p, x1 - p, y0 + p, y1 - p);
}

// ---- SFIGZH ------------------------------------------------------------------

void SFIGZH(const int& code, const int& b, const int& h, const int& hn) {
  const float s = labelled_section_scale(b, h);
  const float p = b > 0 ? 40.0f * s : 0.000001f * s;
  const float bs = mm(b) * s, hs = mm(h) * s, hns = mm(hn) * s;
  const float x0 = kCentre - bs / 2.0f, x1 = x0 + bs;
  const float y0 = kCentre - hs / 2.0f, y1 = y0 + hs;

  set_up(223);
  IGrColourN(160);
  WinGrFillStyle(0, 2, 1);
  rectangle(x0, y1 - hns, x1, y1);  // the replaced band
  WinGrFillStyle(1, 2, 1);
  rectangle(x0, y0, x1, y1 - hns);

  IGrColourN(32);
  label(x0 + bs / 2.0f, 70.0f, b);
  height_label(920.0f, y0 + hs / 2.0f, h);

  WinGrFillStyle(3, 2, 2);
  bar(x0 + p, y0 + p);
  bar(x0 + p, y1 - p);
  bar(x1 - p, y0 + p);
  bar(x1 - p, y1 - p);
  bar(x0 + 0.33f * bs, y0 + p);
  bar(x0 + 0.67f * bs, y0 + p);
  bar(x0 + 0.33f * bs, y1 - p);
  bar(x0 + 0.67f * bs, y1 - p);

  WinGrFillStyle(0, 2, 1);
  IGrColourN(48);
}

// ---- SFIGBH ------------------------------------------------------------------

void SFIGBH(const int& code, const int& h1, const int& h, const int& bf, const int& h2, const int& a,
            const int& n, const int& z, const float& as, const float& t) {
  // Drawn as the slab holds them: the flanges within the depth, the holes
  // (none for n below 1) within the width, the cover within the flange.
  const long long H = std::max(h, 0), B = std::max(bf, 0), holes = std::max(n, 0);
  const long long top = std::clamp<long long>(h1, 0, H), bottom_flange = std::clamp<long long>(h2, 0, H - top);
  long long hole = H - top - bottom_flange;  // hole diameter, mm
  hole = holes > 0 ? std::min(hole, B / holes) : 0;
  // Clear gap between the holes and between the outer holes and the ends.
  const long long clear = B - hole * holes;
  const float gap = static_cast<float>(clear) / static_cast<float>(holes + 1);
  // The slab with its keyed edges (H/3 beyond each end) keeps clear of the
  // height label at x = 951: half its width and a key at most 390. The
  // detail at twice the size at most 350 deep and, to where it breaks off,
  // 380 wide (short of its dimension lines).
  const float s = std::min({shrink(std::max(h, bf), 800, 1000.0f, 200),
                            390.0f / std::max(mm(bf) / 2.0f + mm(h) / 3.0f, 1.0f), 175.0f / std::max(mm(h), 1.0f),
                            380.0f / std::max(3.0f * gap + 2.0f * static_cast<float>(hole), 1.0f)});
  const float hs = static_cast<float>(H) * s, bfs = static_cast<float>(B) * s;
  const float h1s = static_cast<float>(top) * s, h2s = static_cast<float>(bottom_flange) * s;
  const float cover = std::clamp(mm(a) * s, 0.0f, hs / 2.0f);
  const float dh = static_cast<float>(hole) * s;
  const float g = s * gap;
  const float x0 = kCentre - bfs / 2.0f, x1 = kCentre + bfs / 2.0f;
  const float y0 = 700.0f - hs / 2.0f, y1 = y0 + hs;

  // Set-up with the smaller text and the colour after the pen.
  WinGrFlush();
  WGrTextFont(102, 1, 0.01333f, 0.036f);
  WGrTextFont(std::nullopt, std::nullopt, 0.04f, 0.09f);
  WinGrAreaFrac(0.05f, 0.05f, 0.95f, 0.95f);
  square_units(0.0f, 0.0f, 1000.0f, 1000.0f);
  WinGrPenOptions(2);
  IGrColourN(223);

  // The slab with its keyed edges.
  const float key = hs / 3.0f;
  line(x0 - key, y0, x1 + key, y0);
  line(x0, y1, x1, y1);
  line(x0, y0 + 2.0f * hs / 3.0f, x0, y1);
  line(x0, y0 + 2.0f * hs / 3.0f, x0 - key, y0 + key);
  line(x0 - key, y0, x0 - key, y0 + key);
  line(x1, y0 + 2.0f * hs / 3.0f, x1, y1);
  line(x1, y0 + 2.0f * hs / 3.0f, x1 + key, y0 + key);
  line(x1 + key, y0, x1 + key, y0 + key);

  // The holes, in the fill style in force.
  if (dh > 0.0f)
    for (int i = 0; i < holes; ++i)
      WinGrCircle(x0 + g + dh / 2.0f + mm(i) * (g + dh), y1 - h1s - dh / 2.0f, dh / 2.0f);

  IGrColourN(32);
  WinGrFillStyle(3, 2, 2);
  for (int i = 0; i <= holes; ++i) bar(x0 + g / 2.0f + mm(i) * (g + dh), y0 + cover);
  if (as > 0.0f) {
    bar(x0 + cover, y1 - cover);
    bar(x1 - cover, y1 - cover);
  }

  WinGrFillStyle(0, 2, 2);
  WinGrPenOptions(2);
  IGrColourN(32);
  WinGrTextOrient(1, 0.0f, 0, 1);
  label(500.0f, 900.0f, bf);
  WinGrTextOrient(1, 90.0f, 0, 1);
  label(951.0f, y0 + hs / 2.0f + 1.0f, h);

  // One slab edge at twice the size, top at y = 450, face at x = 350.
  IGrColourN(223);
  WinGrPenOptions(2);
  const float cut = 350.0f + 3.0f * g + 2.0f * dh;  // where the detail breaks off
  const float bottom = 450.0f - 2.0f * hs;
  line(350.0f, 450.0f, cut, 450.0f);
  line(350.0f - 2.0f * hs / 3.0f, bottom, cut, bottom);
  line(350.0f, 450.0f, 350.0f, 450.0f - 2.0f * hs / 3.0f);
  line(350.0f, 450.0f - 2.0f * hs / 3.0f, 350.0f - 2.0f * hs / 3.0f, 450.0f - 4.0f * hs / 3.0f);
  line(350.0f - 2.0f * hs / 3.0f, 450.0f - 4.0f * hs / 3.0f, 350.0f - 2.0f * hs / 3.0f, bottom);
  if (dh > 0.0f) WinGrCircle(350.0f + 2.0f * g + dh, 450.0f - 2.0f * h1s - dh, dh);
  WinGrPenOptions(1);
  WAVELINE0(cut, bottom, cut, 450.0f);

  // Dimension lines h1 and h2 beside it; the texts still turned, beyond
  // them, h1 moved up when the two would meet.
  line(750.0f, 450.0f, 860.0f, 450.0f);
  line(750.0f, 450.0f - 2.0f * h1s, 860.0f, 450.0f - 2.0f * h1s);
  line(750.0f, bottom + 2.0f * h2s, 860.0f, bottom + 2.0f * h2s);
  line(750.0f, bottom, 860.0f, bottom);
  line(850.0f, bottom - 50.0f, 850.0f, 500.0f);
  IGrColourN(32);
  const float at2 = bottom + h2s, at1 = std::max(450.0f - h1s, at2 + 105.0f);
  WinGrText(910.0f, at1, "h1");
  WinGrText(910.0f, at2, "h2");
  WinGrTextOrient(1, 0.0f, 0, 1);

  // The bonded strips, 20 under the soffit: under the middle rib of two holes,
  // else under the second rib from each end.
  IGrColourN(192);
  WinGrPenOptions(3);
  if (holes == 2) {
    line(kCentre - dh / 2.0f, y0 - 20.0f, kCentre + dh / 2.0f, y0 - 20.0f);
  } else if (holes > 0) {
    line(x0 + 1.5f * g + dh / 2.0f, y0 - 20.0f, x0 + 1.5f * g + 1.5f * dh, y0 - 20.0f);
    line(x1 - 1.5f * g - 1.5f * dh, y0 - 20.0f, x1 - 1.5f * g - dh / 2.0f, y0 - 20.0f);
  }
}

// ---- WAVELINE0 ---------------------------------------------------------------

void WAVELINE0(const float& x1, const float& y1, const float& x2, const float& y2) {
  if (std::fabs(y2 - y1) < 0.1f) {
    const float m = (x2 - x1) / 2.0f - 3.0f, xs = x1 - 50.0f;
    line(xs, y1, xs + m, y1);
    line(xs + m, y1, xs + m + 40.0f, y1 + 100.0f);
    line(xs + m + 40.0f, y1 + 100.0f, xs + m + 80.0f, y1 - 100.0f);
    line(xs + m + 80.0f, y1 - 100.0f, xs + m + 120.0f, y1);
    line(xs + m + 120.0f, y1, xs + 2.0f * m + 120.0f, y1);
  }
  if (std::fabs(x2 - x1) < 0.1f) {
    const float m = (y2 - y1) / 2.0f - 3.0f, ys = y1 - 50.0f;
    line(x1, ys, x1, ys + m);
    line(x1, ys + m, x1 - 75.0f, ys + m + 30.0f);
    line(x1 - 75.0f, ys + m + 30.0f, x1 + 75.0f, ys + m + 60.0f);
    line(x1 + 75.0f, ys + m + 60.0f, x1, ys + m + 90.0f);
    line(x1, ys + m + 90.0f, x1, ys + 2.0f * m + 90.0f);
  }
}
