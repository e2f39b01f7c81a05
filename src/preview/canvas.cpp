#include "preview/canvas.h"

#include <algorithm>

#include "toolkit/toolkit.h"

namespace qov::preview {

void set_up(std::optional<int> colour) {
  WinGrFlush();
  WGrTextFont(102, 1, 0.01333f, 0.036f);
  WGrTextFont(std::nullopt, std::nullopt, 0.05f, 0.11f);
  if (colour) IGrColourN(*colour);
  WinGrAreaFrac(0.05f, 0.05f, 0.95f, 0.95f);
  IGrUnits(0.0f, 0.0f, 1000.0f, 1000.0f);
  WinGrPenOptions(2);
}

float shrink(int extent, int limit, float span, int margin) {
  if (extent <= limit) return 1.0f;
  return span / static_cast<float>(extent + margin);
}

float rectangle_scale(int b, int h) { return shrink(std::max(b, h), 800, 1000.0f, 100); }

float circle_scale(int d) { return shrink(d, 400, 400.0f, 100); }

void bar(float x, float y) { WinGrCircle(x, y, kBarRadius); }

void label(float x, float y, int mm) { WinGrInteger(x, y, mm, kLabelDigits); }

void height_label(float x, float y, int mm) {
  WinGrTextOrient(1, 90.0f, 0, 1);
  label(x, y, mm);
  WinGrTextOrient(1, 0.0f, 0, 1);
}

}  // namespace qov::preview
