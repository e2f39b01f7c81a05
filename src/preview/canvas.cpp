#include "preview/canvas.h"

#include <algorithm>
#include <limits>
#include <string>

#include "platform/fortran.h"
#include "toolkit/toolkit.h"

namespace qov::preview {

void square_units(float x1, float y1, float x2, float y2) {
  constexpr float kArea = 0.9f;  // the drawing area's share of the picture, both ways
  float w = 0.0f, h = 0.0f;
  WinGrTargetSize(w, h);
  const float ux = x2 - x1, uy = y2 - y1;
  if (!(w > 0.0f && h > 0.0f && ux > 0.0f && uy > 0.0f)) {
    IGrUnits(x1, y1, x2, y2);
    return;
  }
  // Pixels per unit: the smaller of the two fits the whole box.
  const float k = std::min(kArea * w / ux, kArea * h / uy);
  const float half_x = kArea * w / k / 2.0f, half_y = kArea * h / k / 2.0f;
  const float cx = (x1 + x2) / 2.0f, cy = (y1 + y2) / 2.0f;
  IGrUnits(cx - half_x, cy - half_y, cx + half_x, cy + half_y);
}

void set_up(std::optional<int> colour) {
  WinGrFlush();
  WGrTextFont(102, 1, 0.01333f, 0.036f);
  WGrTextFont(std::nullopt, std::nullopt, 0.05f, 0.11f);
  if (colour) IGrColourN(*colour);
  WinGrAreaFrac(0.05f, 0.05f, 0.95f, 0.95f);
  square_units(0.0f, 0.0f, 1000.0f, 1000.0f);
  WinGrPenOptions(2);
  WinGrTextOrient(1, 0.0f, 0, 1);
}

float shrink(int extent, int limit, float span, int margin) {
  if (extent <= limit) return 1.0f;
  return span / static_cast<float>(static_cast<long long>(extent) + margin);
}

int length_sum(int a, int b) {
  const long long s = static_cast<long long>(a) + b;
  return static_cast<int>(std::clamp<long long>(s, std::numeric_limits<int>::min(),
                                                std::numeric_limits<int>::max()));
}

float rectangle_scale(int b, int h) { return shrink(std::max(b, h), 800, 1000.0f, 100); }

float circle_scale(int d) { return shrink(d, 400, 400.0f, 100); }

float section_scale(int b, int h) { return b > 0 ? rectangle_scale(b, h) : circle_scale(h); }

float clear_of_labels(float s, int across, int up) {
  constexpr float kWide = 700.0f, kHigh = 720.0f;
  if (across > 0) s = std::min(s, kWide / static_cast<float>(across));
  if (up > 0) s = std::min(s, kHigh / static_cast<float>(up));
  return s;
}

float labelled_section_scale(int b, int h) {
  const float s = section_scale(b, h);
  if (!(static_cast<float>(b) * s >= 1.0f)) return s;
  return std::max(clear_of_labels(s, b, h), 1.0f / static_cast<float>(b));
}

const std::vector<float>& hoop_legs(int legs, bool across_height) {
  static const std::vector<float> none;
  static const std::vector<float> table[] = {
      {0.5f},
      {0.33f, 0.67f},
      {0.25f, 0.5f, 0.75f},
      {0.2f, 0.4f, 0.6f, 0.8f},
      {0.167f, 0.333f, 0.5f, 0.667f, 0.833f},
      {0.143f, 0.286f, 0.429f, 0.572f, 0.714f, 0.857f},
      {0.125f, 0.25f, 0.375f, 0.5f, 0.625f, 0.75f, 0.875f},
  };
  static const std::vector<float> four_across_height{0.333f, 0.667f};
  if (legs < 3 || legs > 9) return none;
  if (legs == 4 && across_height) return four_across_height;
  return table[legs - 3];
}

void rectangle(float x1, float y1, float x2, float y2) {
  if (x1 != x2 && y1 != y2) IGrRectangle(x1, y1, x2, y2);
}

void circle(float x, float y, float radius) {
  if (radius > 0.0f) WinGrCircle(x, y, radius);
}

void bar(float x, float y) { WinGrCircle(x, y, kBarRadius); }

void six_bars(float x, float y, float r, float dx, float dy) {
  bar(x, y - r);
  bar(x, y + r);
  bar(x - dx, y + dy);
  bar(x - dx, y - dy);
  bar(x + dx, y + dy);
  bar(x + dx, y - dy);
}

void beam_bars(int k, float xl, float xr, float yb, float yt) {
  if (k >= 2) {
    bar(xl, yb);
    bar(xr, yb);
  }
  if (k >= 4) {
    bar(xl, yt);
    bar(xr, yt);
  }
}

void label(float x, float y, int mm) { WinGrInteger(x, y, mm, kLabelDigits); }

void height_label(float x, float y, int mm) {
  WinGrTextOrient(1, 90.0f, 0, 1);
  label(x, y, mm);
  WinGrTextOrient(1, 0.0f, 0, 1);
}

void named_label(float x, float y, const char* name, int mm) {
  // One text, so that the name and the digits keep the spacing of the face
  // they are drawn in: right-aligned where the digits of the centred field
  // of kLabelDigits columns end.
  std::string digits = Iw(mm, kLabelDigits);
  digits.erase(0, digits.find_first_not_of(' '));
  WinGrTextOrient(2, 0.0f, 0, 1);
  WinGrText(x + kLabelDigits / 2.0f * kLabelColumn, y, std::string(name) + digits);
  WinGrTextOrient(1, 0.0f, 0, 1);
}

void anchor_set_up() {
  WinGrAreaFrac(0.05f, 0.05f, 0.95f, 0.95f);
  square_units(0.0f, 0.0f, 1000.0f, 1000.0f);
  WinGrFlush();
  WGrTextFont(102, 1, 0.00333f, 0.009f);
  WGrTextFont(std::nullopt, std::nullopt, 0.05f, 0.11f);
  WinGrPenOptions(2);
  WinGrFillStyle(0, 2, 2);
  IGrColourN(160);
  WinGrTextOrient(1, 0.0f, 0, 1);
}

void anchor_cross(float x, float y) {
  WinGrLine(x - 27.0f, y, x + 23.0f, y);
  WinGrLine(x, y - 25.0f, x, y + 25.0f);
}

void dimension_pen() {
  IGrColourN(223);
  WinGrPenOptions(1);
  WGrTextFont(std::nullopt, std::nullopt, 0.04f, 0.1f);
}

}  // namespace qov::preview
