#include "toolkit/palette.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace qov::tk {

namespace {

struct Hue {
  double r, g, b;
};

// Pure hue of each block of 32 colour numbers (block 0 is the grey ramp).
constexpr Hue kHues[8] = {
    {0, 0, 0},        // greys (own rule)
    {230, 25, 25},    // red
    {235, 140, 20},   // orange
    {208, 200, 184},  // concrete
    {30, 150, 60},    // green
    {125, 145, 170},  // steel grey-blue
    {25, 70, 225},    // blue
    {150, 50, 190},   // purple
};

unsigned char channel(double v) {
  return static_cast<unsigned char>(std::clamp(std::lround(v), 0L, 255L));
}

}  // namespace

Rgb palette_colour(int n) {
  n = std::clamp(n, 0, 255);
  if (n == 0) return background_colour();
  const int block = n / 32, t = n % 32;
  if (block == 0) {
    const unsigned char g = channel((t - 1) * 210.0 / 30.0);
    return {g, g, g};
  }
  // Numbers 0..16 of a block run from 0.8 of the hue to the hue, 16..31 from
  // the hue to 45 % of the way to white.
  const Hue& h = kHues[block];
  auto shade = [&](double c) {
    if (t <= 16) return c * (0.8 + 0.2 * t / 16.0);
    const double light = c + 0.45 * (255.0 - c);
    return c + (light - c) * (t - 16) / 15.0;
  };
  return {channel(shade(h.r)), channel(shade(h.g)), channel(shade(h.b))};
}

Rgb background_colour() { return {255, 255, 255}; }

std::string hex(Rgb c) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "#%02x%02x%02x", c.r, c.g, c.b);
  return buf;
}

Hatch hatch_of(int style, int density, int direction) {
  static constexpr double kSpacing[5] = {10, 8, 6, 4, 3};
  static constexpr double kAngle[4] = {45, 135, 0, 90};
  Hatch h;
  h.spacing = kSpacing[std::clamp(density, 1, 5) - 1];
  h.angle = (direction >= 1 && direction <= 4) ? kAngle[direction - 1] : 45;
  h.cross = style == 2;
  return h;
}

FillKind fill_kind(int style) {
  switch (style) {
    case 1:
    case 2: return FillKind::Hatch;
    case 3:
    case 4: return FillKind::Solid;
    default: return FillKind::None;
  }
}

std::vector<double> dash_of(int line_style, double pen_px) {
  const double w = std::max(pen_px, 1.0);
  switch (line_style) {
    case 2: return {4 * w, 3 * w};
    case 3: return {w, 2 * w};
    default: return {};
  }
}

}  // namespace qov::tk
