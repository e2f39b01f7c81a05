// Preview figures of module qovfig.
#include "preview/qovfig.h"

#include <algorithm>
#include <vector>

#include "preview/canvas.h"
#include "toolkit/toolkit.h"

using namespace qov::preview;

namespace {

void line(float x1, float y1, float x2, float y2) { WinGrLine(x1, y1, x2, y2); }

void polygon(const std::vector<float>& x, const std::vector<float>& y) {
  WinGrPolygon(x.data(), y.data(), static_cast<int>(x.size()));
}

// ---- column bar layouts (SFIGCG) --------------------------------------------

// Bar positions along a face as fractions of the side: series S(m + 1) holds
// the m intermediate bars of a face.
const std::vector<float>& series(int m) {
  static const std::vector<float> s[] = {
      {},
      {0.5f},
      {0.33f, 0.67f},
      {0.25f, 0.5f, 0.75f},
      {0.2f, 0.4f, 0.6f, 0.8f},
      {0.17f, 0.33f, 0.5f, 0.67f, 0.83f},
      {0.14f, 0.29f, 0.43f, 0.57f, 0.71f, 0.86f},
      {0.125f, 0.25f, 0.375f, 0.5f, 0.625f, 0.75f, 0.875f},
      {0.111f, 0.222f, 0.333f, 0.444f, 0.556f, 0.667f, 0.778f, 0.889f},
  };
  return s[m];
}

// Intermediate bars of one face of a pair: m bars of series S(m + 1), measured
// from the face, or between the corner bars over the side less two covers.
struct FaceBars {
  int m = 0;
  bool between = false;
};

struct ColumnBars {
  FaceBars top_bottom, sides;
};

// Intermediate bars of a rectangular column with n bars in all, by the band of
// its width b (mm). The longer pair is the sides when b <= h. A width of 601 to
// 620 mm takes the layout of 401 to 600 mm.
ColumnBars column_bars(int n, int b, int h) {
  const int band = b <= 250 ? 0 : b <= 400 ? 1 : b <= 620 ? 2 : b <= 800 ? 3 : b <= 1000 ? 4 : 5;
  const bool sides_longer = b <= h;
  auto longer = [&](FaceBars f) {
    ColumnBars c;
    (sides_longer ? c.sides : c.top_bottom) = f;
    return c;
  };
  auto pair = [&](FaceBars shorter, FaceBars longer_pair) {
    ColumnBars c;
    c.sides = sides_longer ? longer_pair : shorter;
    c.top_bottom = sides_longer ? shorter : longer_pair;
    return c;
  };
  auto faces = [](FaceBars tb, FaceBars sd) { return ColumnBars{tb, sd}; };
  auto all = [](FaceBars f) { return ColumnBars{f, f}; };
  const FaceBars none{};
  auto plain = [](int m) { return FaceBars{m, false}; };
  auto between = [](int m) { return FaceBars{m, true}; };

  switch (n) {
    case 6:
      return longer(plain(1));
    case 8:
      return band == 0 ? longer(plain(2)) : all(plain(1));
    case 10:
      return band == 0 ? longer(plain(3)) : pair(plain(1), between(2));
    case 12:
      if (band == 0) return longer(plain(4));
      if (band == 1) return faces(plain(1), plain(3));
      return all(between(2));
    case 14:
      if (band == 0) return all(none);
      if (band == 1) return faces(plain(1), plain(4));
      return faces(between(2), plain(3));
    case 16:
      if (band == 0) return all(none);
      if (band == 1) return faces(plain(1), plain(5));
      if (band == 2) return faces(between(2), between(4));
      return faces(between(3), plain(3));
    case 18:
      if (band == 0) return all(none);
      if (band == 1) return faces(plain(1), plain(6));
      if (band == 2) return faces(between(2), between(5));
      return faces(between(3), between(4));
    case 20:
      if (band <= 1) return all(none);
      if (band == 2) return faces(plain(2), plain(6));
      if (band == 3) return faces(between(3), between(5));
      return all(between(4));
    case 22:
      if (band <= 2) return all(none);
      if (band == 3) return faces(between(3), between(6));
      return faces(between(4), between(5));
    case 24:
      if (band <= 3) return all(none);
      if (band == 4) return faces(between(4), between(6));
      return all(between(5));
    case 26:
      if (band <= 3) return all(none);
      if (band == 4) return faces(between(4), between(7));
      return faces(between(5), between(6));
    case 28:
      return all(between(6));
    case 32:
      return all(between(7));
    case 36:
      return all(between(8));
    default:
      return all(none);
  }
}

// Position of the intermediate bars of a face starting at `from` with the
// scaled side `side`; the cover of the corner bars is `cover`.
float along(const FaceBars& f, float fraction, float from, float side, float cover) {
  return f.between ? from + cover + fraction * (side - 2.0f * cover) : from + fraction * side;
}

// Steel angles at the two corners of a face at height y, 9 outside the faces
// x0 and x1: at each a leg `leg` long into the section (up from a bottom
// face, down from a top one) and one along the face.
void corner_angles(float x0, float x1, float y, bool top, float leg) {
  const float into = top ? -leg : leg;
  const float off = top ? 9.0f : -9.0f;
  line(x0 - 9.0f, y, x0 - 9.0f, y + into);
  line(x0, y + off, x0 + leg, y + off);
  line(x1 + 9.0f, y, x1 + 9.0f, y + into);
  line(x1, y + off, x1 - leg, y + off);
}

// Bars of a rectangle (x0, y0)-(x1, y1) of scaled width w and depth d of an
// enlarged column (SFIG1A): the corners at c inside both faces, two on the
// bottom and top faces at 0.33 and 0.67 of the width, and with `sides` two on
// each side face likewise.
void column_bars_1a(float x0, float y0, float x1, float y1, float w, float d, float c, bool sides) {
  bar(x0 + c, y0 + c);
  bar(x0 + c, y1 - c);
  bar(x1 - c, y0 + c);
  bar(x1 - c, y1 - c);
  for (float f : {0.33f, 0.67f}) {
    bar(x0 + f * w, y0 + c);
    bar(x0 + f * w, y1 - c);
  }
  if (!sides) return;
  for (float f : {0.33f, 0.67f}) {
    bar(x0 + c, y0 + f * d);
    bar(x1 - c, y0 + f * d);
  }
}

}  // namespace

// ---- SFIGCG ------------------------------------------------------------------

void SFIGCG(const ColumnWork& work, const int& n, const int& b, const int& h) {
  const bool round = b <= 0;
  const float k = section_scale(b, h);
  const float bs = k * static_cast<float>(b), hs = k * static_cast<float>(h);
  const float x0 = kCentre - bs / 2.0f, x1 = kCentre + bs / 2.0f;
  const float y0 = kCentre - hs / 2.0f, y1 = kCentre + hs / 2.0f;
  const float cover = 40.0f;  // not scaled in this figure

  set_up(223);

  // The member; a circular section is the disc of the wrap.
  WinGrFillStyle(1, 1, 1);
  IGrColourN(110);
  if (!round && x1 > x0 && y1 > y0) rectangle(x0, y0, x1, y1);

  if (work.kind == ColumnWork::Wrap) {
    IGrColourN(192);
    WinGrPenOptions(3);
    WinGrLineStyle(2);
    WinGrFillStyle(0, 1, 1);
    if (!round) {
      rectangle(x0 - 25.0f, y0 - 20.0f, x1 + 20.0f, y1 + 25.0f);
    } else {
      if (hs > 0.0f) WinGrCircle(kCentre, kCentre, 0.58f * hs);
      WinGrFillStyle(1, 1, 1);
      IGrColourN(110);
      WinGrLineStyle(0);
      if (hs > 0.0f) WinGrCircle(kCentre, kCentre, 0.53f * hs);
      IGrColourN(32);
      label(kCentre, 170.0f, h);
      if (work.round_note) {
        // In smaller characters, so that the whole note stands in the
        // picture, under the label.
        WGrTextFont(std::nullopt, std::nullopt, 0.036f, 0.08f);
        WinGrText(kCentre, 70.0f, "(注：倒角半径不起作用)");
        WGrTextFont(std::nullopt, std::nullopt, 0.05f, 0.11f);
      }
    }
    WinGrPenOptions(2);
    WinGrLineStyle(0);
  } else if (work.kind == ColumnWork::Plates) {
    IGrColourN(160);
    WinGrPenOptions(5);
    line(x0 + 10.0f, y0 - 16.0f, 450.0f, y0 - 16.0f);
    line(x1 - 10.0f, y0 - 16.0f, 550.0f, y0 - 16.0f);
  } else if (work.kind == ColumnWork::Angles) {
    // Steel angles, legs 100 long, 9 outside the faces.
    IGrColourN(160);
    WinGrPenOptions(5);
    corner_angles(x0, x1, y1, true, 100.0f);
    if (work.bottom_angles) corner_angles(x0, x1, y0, false, 100.0f);
  }

  if (work.bars) {
    IGrColourN(32);
    WinGrFillStyle(3, 5, 1);
    if (round) {
      six_bars(kCentre, kCentre, 0.4f * hs, 0.3464f * hs, 0.2f * hs);
    } else if (n == 2 || n >= 4) {
      bar(x0 + cover, y0 + cover);
      if (n >= 4) bar(x0 + cover, y1 - cover);
      bar(x1 - cover, y0 + cover);
      if (n >= 4) bar(x1 - cover, y1 - cover);
      const ColumnBars layout = column_bars(n, b, h);
      for (float f : series(layout.top_bottom.m)) {
        const float x = along(layout.top_bottom, f, x0, bs, cover);
        bar(x, y0 + cover);
        bar(x, y1 - cover);
      }
      for (float f : series(layout.sides.m)) {
        const float y = along(layout.sides, f, y0, hs, cover);
        bar(x0 + cover, y);
        bar(x1 - cover, y);
      }
    }
  }
  IGrColourN(48);
}

// ---- SFIGPC ------------------------------------------------------------------

void SFIGPC(const SoffitWork& work, const int& b, const int& h, const int& bf, const int& hf, const int& u,
            const int& a, const int& t, const float& asp, const float& aspp) {
  int extent = std::max(b, h);
  if (work.tendon_extent) extent = std::max(extent, h + t);
  extent = std::max(extent, b + bf);
  // At most 650 units across (web or flange) and 600 up (the section and the
  // tendons under it): room for the labels.
  const bool tendons = work.kind == SoffitWork::Tendons;
  const long long across = std::max({static_cast<long long>(b), static_cast<long long>(bf), 1LL});
  const long long up = std::max(static_cast<long long>(h) + (tendons ? std::max(t, 0) : 0), 1LL);
  const float k = std::min({shrink(extent, 700, 1000.0f, 500), 650.0f / static_cast<float>(across),
                            600.0f / static_cast<float>(up)});
  auto scaled = [k](int mm) { return k * static_cast<float>(mm); };
  const float bs = scaled(b), hs = scaled(h), bfs = scaled(bf);
  // The cover at most half the section, the flange within the height, the
  // tendons at most 80 beside the faces and not above the top.
  const float hfs = std::clamp(scaled(hf), 0.0f, std::max(hs, 0.0f));
  const float as = std::clamp(scaled(a), 0.0f, std::max(std::min(bs, hs), 0.0f) / 2.0f);
  const float us = std::clamp(scaled(u), 0.0f, std::max(hs - hfs, 0.0f));
  const float ts = std::max(scaled(t), -std::max(hs, 0.0f));
  const float aside = std::min(as, 80.0f);
  // Raised so that the tendons stay 150 above the picture's foot.
  const float y0 = std::max(kCentre - hs / 2.0f, tendons ? 150.0f + ts : 0.0f), yt = y0 + hs;
  const float x0 = kCentre - bs / 2.0f, x1 = kCentre + bs / 2.0f;
  const float fl = kCentre - bfs / 2.0f, fr = kCentre + bfs / 2.0f;  // flange edges

  set_up(std::nullopt);
  IGrColourN(110);

  WinGrFillStyle(1, 2, 1);
  if (b < bf && u == 0) {
    polygon({fl, fr, fr, x1, x1, x0, x0, fl},
            {yt, yt, yt - hfs, yt - hfs, y0, y0, yt - hfs, yt - hfs});
  } else if (b < bf && u > 0) {
    const float ft = yt - us, fb = yt - us - hfs;  // flange top and underside
    polygon({x0, x1, x1, fr, fr, x1, x1, x0, x0, fl, fl, x0},
            {yt, yt, ft, ft, fb, fb, y0, y0, fb, fb, ft, ft});
  } else if (b >= bf && x1 > x0 && yt > y0) {
    rectangle(x0, y0, x1, yt);
  }  // a flange above the top (u below 0), or no width or height, draws nothing
  WinGrFillStyle(0, 2, 2);

  IGrColourN(32);
  WinGrFillStyle(3, 2, 2);
  bar(x0 + as, y0 + as);
  bar(x1 - as, y0 + as);
  if (asp > 0.0f) {
    bar(x0 + as, yt - as);
    bar(x1 - as, yt - as);
  }

  if (work.kind == SoffitWork::Tendons) {
    // External tendons beside the soffit.
    bar(x0 - aside, y0 - ts);
    bar(x1 + aside, y0 - ts);
  } else {
    WinGrPenOptions(5);
    IGrColourN(160);
    if (aspp > 0.0f) line(x0 + 20.0f, yt + 20.0f, x1 - 20.0f, yt + 20.0f);
    if (work.kind == SoffitWork::Angles) {
      // Angles at the two bottom corners, legs 60 long, 9 outside the faces.
      corner_angles(x0, x1, y0, false, 60.0f);
    } else if (work.kind == SoffitWork::Layer) {
      IGrColourN(192);
      line(x0, y0 - 20.0f, x1, y0 - 20.0f);
      if (work.top_layer && static_cast<float>(t) > 0.01f)
        line(x0, yt + 20.0f, x1, yt + 20.0f);
      if (work.side_legs && ts > 1.0f) {
        const float up = std::min(ts, hs);  // the legs at most up the sides
        line(x0 - 20.0f, y0 - 20.0f, x0 - 20.0f, y0 + up);
        line(x1 + 20.0f, y0 - 20.0f, x1 + 20.0f, y0 + up);
      }
      WinGrPenOptions(2);
    } else if (work.kind == SoffitWork::WrappedSheet) {
      IGrColourN(192);
      if (b < t) {
        // A sheet wider than the soffit turns up the sides by half the excess.
        const float up = std::min(k * static_cast<float>((t - b) / 2), std::max(hs, 0.0f));
        line(x0, y0 - 20.0f, x1, y0 - 20.0f);
        line(kCentre - 0.55f * bs, y0 - 20.0f, kCentre - 0.55f * bs, y0 - 20.0f + up);
        line(kCentre + 0.55f * bs, y0 - 20.0f, kCentre + 0.55f * bs, y0 - 20.0f + up);
      } else {
        line(kCentre - ts / 2.0f, y0 - 20.0f, kCentre + ts / 2.0f, y0 - 20.0f);
      }
    }
  }

  // The labels clear of what is drawn under and beside the section: the
  // tendons' bar marks, or the layer, sheet and angles outside the faces (a
  // pen of 5 pixels, some 20 units thick, 20 under the soffit).
  const float under = tendons ? std::min(y0, y0 - ts) - kBarRadius - 20.0f : y0 - 40.0f;
  const float beside = tendons ? x1 + aside + kBarRadius + 5.0f : std::max(x1, fr) + 40.0f;
  IGrColourN(32);
  if (under - kLabelHalfHeight - 5.0f < 70.0f)
    label(700.0f, 65.0f, b);
  else
    label(kCentre, under - kLabelHalfHeight - 5.0f, b);
  height_label(std::max(900.0f, beside + kLabelHalfHeight + 5.0f), y0 + (hs - 2.0f * as) / 2.0f, h);
}

// ---- SFIG1A ------------------------------------------------------------------

void SFIG1A(bool side_bars, const int& b, const int& h, const int& b1, const int& h1,
            const int& nh, const int& nv) {
  // The existing section typed larger than the enlarged one is held in too.
  const float k = b > 0 ? rectangle_scale(std::max(b, b1), std::max(h, h1)) : section_scale(b, h);
  const float c = 40.0f * k;
  const float bs = k * static_cast<float>(b), hs = k * static_cast<float>(h);
  const float b1s = k * static_cast<float>(b1), h1s = k * static_cast<float>(h1);
  const float x0 = kCentre - bs / 2.0f, y0 = kCentre - hs / 2.0f;
  const float x1 = kCentre + bs / 2.0f, y1 = kCentre + hs / 2.0f;
  const float xe0 = kCentre - b1s / 2.0f, ye0 = kCentre - h1s / 2.0f;
  const float xe1 = kCentre + b1s / 2.0f, ye1 = kCentre + h1s / 2.0f;

  set_up(223);

  if (bs < 1.0f) {
    // Circular column: the circle's radius is the whole scaled diameter, at
    // most kRoundRadius.
    const float r = std::min(hs, kRoundRadius);
    WinGrFillStyle(1, 2, 1);
    circle(kCentre, kCentre, r);
    IGrColourN(32);
    label(kCentre, 70.0f, h);
    six_bars(kCentre, kCentre, 0.9f * r, 0.6928f * r, 0.5f * r);
    IGrColourN(48);
    return;
  }

  WinGrFillStyle(0, 1, 1);
  rectangle(x0, y0, x1, y1);
  IGrColourN(32);
  label(kCentre, 70.0f, b);
  height_label(920.0f, kCentre, h);
  WinGrFillStyle(3, 2, 2);
  column_bars_1a(x0, y0, x1, y1, bs, hs, c, side_bars);

  IGrColourN(110);
  WinGrFillStyle(1, 1, 1);
  rectangle(xe0, ye0, xe1, ye1);
  IGrColourN(32);
  WinGrFillStyle(3, 2, 2);
  column_bars_1a(xe0, ye0, xe1, ye1, b1s, h1s, c, side_bars);

  WinGrFillStyle(0, 1, 1);
  for (float f : hoop_legs(nh, false)) line(xe0 + f * b1s, ye0 + c / 2.0f, xe0 + f * b1s, ye1 - c / 2.0f);
  rectangle(xe0 + c / 2.0f, ye0 + c / 2.0f, xe1 - c / 2.0f, ye1 - c / 2.0f);
  for (float f : hoop_legs(nv, true)) line(xe0 + c / 2.0f, ye0 + f * h1s, xe1 - c / 2.0f, ye0 + f * h1s);
  rectangle(x0 + c / 2.0f, y0 + c / 2.0f, x1 - c / 2.0f, y1 - c / 2.0f);
  IGrColourN(48);
}

// ---- DBCIRCLE ----------------------------------------------------------------

void DBCIRCLE(const int& d1, const int& d2, const int& n) {
  // Scaled by the larger diameter (the ring may be typed smaller).
  const float k = shrink(std::max(d1, d2), 600, 600.0f, 100);
  const float s1 = k * static_cast<float>(d1), s2 = k * static_cast<float>(d2);

  set_up(223);

  WinGrFillStyle(1, 1, 1);
  IGrColourN(110);
  WinGrPenOptions(3);
  WinGrLineStyle(0);
  if (s1 > 0.0f) WinGrCircle(kCentre, kCentre, 0.53f * s1);

  WinGrFillStyle(0, 2, 2);
  IGrColourN(192);
  WinGrLineStyle(0);
  if (s2 > 0.0f) WinGrCircle(kCentre, kCentre, 0.53f * s2);

  IGrColourN(160);
  const float d3 = 0.3305225f * s1, d4 = 0.31322503f * s1;
  const float g = 0.48316386f * s1, e = 0.89f * g;
  auto diagonals = [&] {
    line(kCentre - d3, kCentre - d3, kCentre + d3, kCentre + d3);
    line(kCentre - d3, kCentre + d3, kCentre + d3, kCentre - d3);
  };
  if (n == 3) {
    diagonals();
  } else if (n == 4) {
    line(kCentre - d4, kCentre - d4, kCentre + d4, kCentre - d4);
    line(kCentre - d4, kCentre + d4, kCentre + d4, kCentre + d4);
    line(kCentre - d4, kCentre - d4, kCentre - d4, kCentre + d4);
    line(kCentre + d4, kCentre - d4, kCentre + d4, kCentre + d4);
  } else if (n >= 5) {
    diagonals();
    const float xe = kCentre + e, ye = kCentre + 0.05f * s1;
    line(kCentre - g, kCentre, kCentre, kCentre - e);
    line(kCentre - g, kCentre, kCentre, kCentre + e);
    line(kCentre, kCentre + e, xe, ye);
    line(kCentre, kCentre - e, xe, ye);
  }
  if (n >= 2 && s1 > 0.0f) WinGrCircle(kCentre, kCentre, 0.46f * s1);  // the hoop

  // The label under the circles (radius at most 0.53 x 600 = 318).
  IGrColourN(32);
  label(std::min(kCentre + s2 / 2.0f, 800.0f),
        std::min(170.0f, kCentre - 0.53f * std::max(s1, s2) - 5.0f - kLabelHalfHeight), d2);
}

// ---- SFIG13 ------------------------------------------------------------------

void SFIG13(const ShearWork& work, const int& k, const int& b, const int& h, const int& c, const int& d) {
  // An added layer under the existing beam takes 150 mm more to fit.
  const int hp = work.layer_below ? length_sum(h, 150) : h;
  // A circle is shrunk by its diameter h but to the height hp.
  float s = 1.0f, p = 40.0f;
  if (b < 1) {
    if (h > 400) s = 400.0f / static_cast<float>(hp + 100);
  } else {
    // At most 600 units wide and 700 high: room for the hoops, the height
    // beside and the width under.
    s = std::min({rectangle_scale(b, hp), 600.0f / static_cast<float>(b), 700.0f / static_cast<float>(hp)});
    p = 40.0f * s;
  }
  const float bs = static_cast<float>(b) * s, hs = static_cast<float>(h) * s;
  const float cs = std::clamp(static_cast<float>(c) * s, 0.0f, std::max(hs, 0.0f));  // within the section
  // The layer under the existing beam, 150 mm of it drawn; the two centred
  // together.
  const float ls = work.layer_below && b >= 1 ? 150.0f * s : 0.0f;
  const float x0 = kCentre - bs / 2.0f, x1 = x0 + bs;
  const float y0 = kCentre - hs / 2.0f + ls / 2.0f, y1 = y0 + hs;
  const float yl = y0 - ls;  // underside of the added concrete

  set_up(110);
  WinGrFillStyle(1, 1, 1);

  if (bs < 1.0f) {
    // Circular section: radius the whole scaled diameter (at most
    // kRoundRadius), six bars.
    const float r = std::min(hs, kRoundRadius), yr = kCentre - r / 2.0f;
    const float xc = kCentre - bs / 2.0f;
    circle(xc, kCentre, r);
    IGrColourN(32);
    label(kCentre, 70.0f, h);
    bar(xc, yr - 0.4f * r);
    bar(xc, yr + 1.4f * r);
    bar(xc - 0.6928f * r, yr + r);
    bar(xc - 0.6928f * r, yr);
    bar(xc + 0.6928f * r, yr + r);
    bar(xc + 0.6928f * r, yr);
  } else {
    const bool sides_only = work.sides == ShearWork::Plates || work.sides == ShearWork::WrappedSheet;
    if (sides_only) {
      rectangle(x0, y0, x1, y1);
    } else {
      if (cs > 0.0f) rectangle(x0, y1, x1, y1 - cs);  // the existing beam, c deep from the top
      WinGrFillStyle(0, 2, 2);
      if (y1 - cs > yl) rectangle(x0, yl, x1, y1 - cs);  // the added concrete below it
    }
    if (work.sides == ShearWork::Hoops) {
      // Welded U-hoops.
      IGrColourN(160);
      WinGrLineStyle(2);
      line(x0 - 15.0f, yl, x0 - 15.0f, y1);
      line(x1 + 15.0f, yl, x1 + 15.0f, y1);
      line(x0 - 15.0f, yl - 15.0f, x1 + 15.0f, yl - 15.0f);
    }
    WinGrLineStyle(0);
    IGrColourN(32);
    label(x0 + bs / 2.0f, 70.0f, b);
    // The height reads upwards beside the section, its pieces end to end and
    // centred together: "原" (the existing beam's, in larger characters), the
    // height, "(+a)".
    const float big = 0.18f / 0.11f;  // the larger characters to the label's
    const float length = (work.layer_below ? 2.0f * big * kLabelColumn : 0.0f) + kLabelDigits * kLabelColumn +
                         (work.plus_a ? 4.0f * kLabelColumn : 0.0f);
    float along = kCentre - length / 2.0f;
    // Clear of the section and what is 18 outside it, "原" the thickest.
    const float xh = std::max(880.0f, x1 + 40.0f + (work.layer_below ? big : 1.0f) * kLabelHalfHeight);
    WinGrTextOrient(0, 90.0f, 0, 1);
    if (work.layer_below) {
      WGrTextFont(std::nullopt, std::nullopt, 0.08f, 0.18f);
      WinGrText(xh, along, "原");
      WGrTextFont(std::nullopt, std::nullopt, 0.05f, 0.11f);
      along += 2.0f * big * kLabelColumn;
    }
    label(xh, along, h);
    along += kLabelDigits * kLabelColumn;
    if (work.plus_a) WinGrText(xh, along, "(+a)");
    if (work.sides != ShearWork::Hoops) {
      // Plates, sheet or mortar on the sides, c high.
      if (work.sides == ShearWork::Plates) IGrColourN(160);
      if (work.sides == ShearWork::WrappedSheet) IGrColourN(192);
      WinGrPenOptions(4);
      line(x0 - 18.0f, y0, x0 - 18.0f, y0 + cs);
      line(x1 + 18.0f, y0, x1 + 18.0f, y0 + cs);
      if (work.sides == ShearWork::WrappedSheet) line(x0 - 18.0f, y0 - 18.0f, x1 + 18.0f, y0 - 18.0f);
      WinGrPenOptions(2);
    }
    WinGrTextOrient(1, 0.0f, 0, 1);
    WinGrFillStyle(3, 2, 2);
    IGrColourN(32);
    beam_bars(k, x0 + p, x1 - p, y0 + p, y1 - p);
  }
  WinGrFillStyle(0, 2, 2);
  WinGrPenOptions(1);
  IGrColourN(223);
}

// ---- ZDCFIG ------------------------------------------------------------------

void ZDCFIG(const int& b1, const int& h1, const int& b, const int& h) {
  // The circle rule follows the outer width, the circle branch the inner one;
  // the scale holds the larger of the two sections, a circle within 700.
  float s = section_scale(b, h);
  if (b > 0) s = std::min(s, rectangle_scale(std::max(b, b1), std::max(h, h1)));
  if (static_cast<float>(b1) * s < 1.0f) s = std::min(s, 700.0f / static_cast<float>(std::max({h, h1, 1})));
  const float b1s = static_cast<float>(b1) * s, h1s = static_cast<float>(h1) * s;
  const float bs = static_cast<float>(b) * s, hs = static_cast<float>(h) * s;

  set_up(223);
  WinGrFillStyle(1, 1, 1);
  IGrColourN(110);
  if (b1s >= 1.0f) {
    rectangle(kCentre - bs / 2.0f, kCentre - hs / 2.0f, kCentre + bs / 2.0f, kCentre + hs / 2.0f);
    WinGrFillStyle(3, 1, 2);
    IGrColourN(160);
    rectangle(kCentre - b1s / 2.0f, kCentre - h1s / 2.0f, kCentre + b1s / 2.0f, kCentre + h1s / 2.0f);
  } else {
    circle(kCentre, kCentre, hs / 2.0f);
    WinGrFillStyle(3, 1, 2);
    IGrColourN(160);
    circle(kCentre, kCentre, h1s / 2.0f);
    IGrColourN(32);
    label(kCentre - bs / 2.0f + bs / 2.0f, 70.0f, h);
  }
  WinGrFillStyle(1, 2, 1);
  IGrColourN(48);
}

// ---- SFIG1067 ----------------------------------------------------------------

void SFIG1067(const int& k, const int& b, const int& h, const int& h01, const int& b2, const int& t,
              const int& e) {
  const float s = rectangle_scale(b, h);
  const float p = 40.0f * s;
  const float bs = static_cast<float>(b) * s, hs = static_cast<float>(h) * s;
  const float cs = static_cast<float>(h01) * s, ds = static_cast<float>(b2) * s;
  const float ts = static_cast<float>(t) * s;
  const float x0 = kCentre - bs / 2.0f, x1 = x0 + bs;
  const float y0 = kCentre - hs / 2.0f, y1 = y0 + hs;

  set_up(110);
  WinGrFillStyle(1, 1, 1);

  // The existing beam; a flange reaches 200 units beyond each web face.
  if (t > 0) {
    polygon({x0, x1, x1, x1 + 200.0f, x1 + 200.0f, x0 - 200.0f, x0 - 200.0f, x0},
            {y1 - cs - p, y1 - cs - p, y1 - ts, y1 - ts, y1, y1, y1 - ts, y1 - ts});
  } else if (t == 0) {
    rectangle(x0, y1, x1, y1 - cs);
  }

  // The jacket under the flange.
  WinGrFillStyle(0, 2, 2);
  const float xa = kCentre - ds / 2.0f, xb = kCentre + ds / 2.0f;
  if (e <= 0) {
    rectangle(xa, y1 - ts, xb, y0);
  } else {
    line(xa, y1 - ts, x0, y1 - ts);
    line(xa, y1 - ts, xa, y0);
    line(xa, y0, xb, y0);
    line(xb, y0, xb, y1 - ts);
    line(xb, y1 - ts, x1, y1 - ts);
  }

  // Anchored U-hoops and the bar across the top.
  IGrColourN(160);
  line(x0 - 30.0f, y0 + 30.0f, x0 - 30.0f, y1 + 40.0f);
  line(x1 + 30.0f, y0 + 30.0f, x1 + 30.0f, y1 + 40.0f);
  line(x0 - 30.0f, y0 + 30.0f, x1 + 30.0f, y0 + 30.0f);
  IGrColourN(192);
  const float top = e <= 0 ? y1 + 15.0f : y1 + 20.0f;
  line(x0 - 50.0f, top, x1 + 50.0f, top);

  WinGrLineStyle(0);
  IGrColourN(32);
  label(x0 + bs / 2.0f, 70.0f, b2);
  height_label(850.0f, y0 + hs / 2.0f, h);

  WinGrFillStyle(3, 2, 2);
  IGrColourN(32);
  beam_bars(k, x0 + p, x1 - p, y0 + 1.35f * p, y1 - p);
}

// ---- SFIGBMT -----------------------------------------------------------------

void SFIGBMT(const int& k, const int& b, const int& h, const int& bf, const int& hf, const int& hn) {
  const int m = std::max({b, h, bf + b});
  const float s = shrink(m, 800, 1000.0f, 200);
  const float p = 40.0f * s;
  const float bs = static_cast<float>(b) * s, hs = static_cast<float>(h) * s;
  const float bfs = static_cast<float>(bf) * s, hfs = static_cast<float>(hf) * s;
  const float hns = static_cast<float>(hn) * s;
  const float x0 = kCentre - bs / 2.0f, x1 = kCentre + bs / 2.0f;
  const float fl = kCentre - bfs / 2.0f, fr = kCentre + bfs / 2.0f;
  const float y0 = kCentre - hs / 2.0f, y1 = y0 + hs;
  const float zone = y1 - hns, flange = y1 - hfs;  // underside of the zone and of the flange

  set_up(std::nullopt);
  IGrColourN(160);
  WinGrFillStyle(0, 2, 1);

  if (bf <= b) {
    rectangle(x0, zone, x1, y1);
    WinGrFillStyle(1, 2, 1);
    rectangle(x0, y0, x1, zone);
  } else if (hn <= hf) {
    // The zone lies inside the flange; the T below it.
    rectangle(fl, y1, fr, zone);
    WinGrFillStyle(1, 2, 1);
    polygon({fl, fr, fr, x1, x1, x0, x0, fl}, {zone, zone, flange, flange, y0, y0, flange, flange});
    if (hn == hf) rectangle(x0, y0, x1, zone);
  } else {
    // The zone takes the flange and reaches into the web.
    polygon({fl, fr, fr, x1, x1, x0, x0, fl}, {y1, y1, flange, flange, zone, zone, flange, flange});
    WinGrFillStyle(1, 2, 1);
    rectangle(x0, y0, x1, zone);
    polygon({x0, x1, x1, x0}, {zone, zone, y0, y0});
  }
  WinGrFillStyle(0, 2, 2);
  IGrColourN(32);

  if (k > 0) {
    WinGrFillStyle(3, 2, 2);
    bar(x0 + p, y0 + p);
    bar(x0 + p, y1 - p);
    bar(x1 - p, y0 + p);
    bar(x1 - p, y1 - p);
    WinGrFillStyle(0, 2, 2);
  }

  if (y0 - 80.0f >= 70.0f)
    label(kCentre, y0 - 80.0f, b);
  else
    label(700.0f, 70.0f, b);
  height_label(900.0f, y0 + (hs - 2.0f * p) / 2.0f, h);
}
