#include "methods/anchors/figmsl.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "preview/canvas.h"
#include "toolkit/toolkit.h"

namespace {

// Scale of a group `extent` mm long: full size from 500 to 800 mm, otherwise
// 800 / (extent + 100).
float group_scale(float extent) {
  return extent < 500.0f || extent > 800.0f ? 800.0f / (extent + 100.0f) : 1.0f;
}

// An anchor in plan: a cross of +-30 and a circle of radius 12.
void plan_anchor(float x, float y) {
  WinGrLine(x - 30.0f, y, x + 30.0f, y);
  WinGrLine(x, y - 30.0f, x, y + 30.0f);
  WinGrCircle(x, y, 12.0f);
}

// The moment symbol about (500, yc): an arc of radius 100 from 195 degrees
// over 150, the radii of its sector hidden by white strokes, and the arrow
// head at its end, in `colour`.
void moment_symbol(float yc, int colour) {
  WinGrSetPosition(500.0f, yc);
  IGrArcRel(100.0f, 195.0f, 150.0f);
  IGrColour("White");
  WinGrLine(500.0f, yc, 400.0f, yc - 26.0f);
  WinGrLine(500.0f, yc + 2.0f, 400.0f, yc - 22.0f);
  WinGrLine(500.0f, yc, 700.0f, yc - 28.0f);
  WinGrLine(500.0f, yc - 3.0f, 700.0f, yc - 45.0f);
  IGrColourN(colour);
  WinGrLine(401.0f, yc - 68.0f, 400.0f, yc - 40.0f);
  WinGrLine(435.0f, yc - 42.0f, 400.0f, yc - 40.0f);
}

// A length in mm held within an int for its label.
int label_value(long long mm) {
  return static_cast<int>(std::clamp<long long>(mm, std::numeric_limits<int>::min(),
                                                std::numeric_limits<int>::max()));
}

}  // namespace

void FIGMSL(const int& s, const int& rows, const int& columns) {
  const float b = (static_cast<float>(columns) + 0.5f) * static_cast<float>(s);
  const float c = group_scale(b);
  const float W = c * b, d = c * static_cast<float>(s);

  qov::preview::set_up(std::nullopt);
  IGrColourN(48);
  qov::preview::rectangle(500.0f - W / 2.0f, 650.0f, 500.0f + W / 2.0f, 850.0f);  // elevation
  qov::preview::rectangle(500.0f - W / 2.0f, 100.0f, 500.0f + W / 2.0f, 400.0f);  // plan

  IGrColourN(32);
  WinGrPenOptions(3);
  WinGrArrow(500.0f, 600.0f, 500.0f, 450.0f, 1);
  moment_symbol(600.0f, 32);
  WinGrText(350.0f, 500.0f, "M");
  WinGrText(620.0f, 470.0f, "N");  // beyond the moment's arc
  WinGrPenOptions(2);
  WinGrFillStyle(0, 2, 2);

  // The columns, symmetric about the middle.
  float x[5] = {};
  int n = 0;
  switch (columns) {
    case 2: x[0] = 500.0f - d / 2.0f, x[1] = 500.0f + d / 2.0f, n = 2; break;
    case 3: x[0] = 500.0f - d, x[1] = 500.0f, x[2] = 500.0f + d, n = 3; break;
    case 4:
      x[0] = 500.0f - 1.5f * d, x[1] = 500.0f - 0.5f * d, x[2] = 500.0f + 0.5f * d;
      x[3] = 500.0f + 1.5f * d, n = 4;
      break;
    case 5:
      x[0] = 500.0f - 2.0f * d, x[1] = 500.0f - d, x[2] = 500.0f, x[3] = 500.0f + d;
      x[4] = 500.0f + 2.0f * d, n = 5;
      break;
    default: break;
  }
  for (int j = 0; j < n; ++j) {
    WinGrLine(x[j], 630.0f, x[j], 800.0f);
    WinGrLine(x[j], 800.0f, x[j] - 20.0f, 820.0f);
    WinGrLine(x[j], 800.0f, x[j] + 20.0f, 820.0f);
  }
  WinGrPenOptions(1);
  for (int j = 0; j < n; ++j) {
    if (rows == 1) {
      plan_anchor(x[j], 250.0f);
    } else if (rows == 2) {
      plan_anchor(x[j], 180.0f);
      plan_anchor(x[j], 320.0f);
    }
  }
  IGrColourN(48);
}

void FIGMSV(const int& JY, const int& JX, const int& N, const int& L, const float& Vx,
            const float& Vy, const float& T) {
  const float ex = (static_cast<float>(L) + 0.5f) * static_cast<float>(JX);
  const float ey = (static_cast<float>(N) + 0.5f) * static_cast<float>(JY);
  // At most 600 units across and 680 up: room for the dimensions.
  const float k = std::min({group_scale(std::max(ex, ey)), 600.0f / std::max(ex, 1.0f), 680.0f / std::max(ey, 1.0f)});
  const float kx = k * static_cast<float>(JX), ky = k * static_cast<float>(JY);

  qov::preview::set_up(std::nullopt);
  IGrColourN(48);
  if (k * ex > 0.0f && k * ey > 0.0f)
    IGrRectangle(500.0f - k * ex / 2.0f, 500.0f - k * ey / 2.0f, 500.0f + k * ex / 2.0f,
                 500.0f + k * ey / 2.0f);
  IGrColourN(32);
  WinGrPenOptions(3);

  if (T >= 0.01f) {
    IGrColourN(223);
    moment_symbol(500.0f, 223);
    WinGrText(350.0f, 500.0f, "T");
    IGrColourN(32);
  }
  if (Vx >= 0.01f) {
    IGrColourN(223);
    WinGrArrow(610.0f, 500.0f, 510.0f, 500.0f, 1);
    WinGrText(681.0f, 500.0f, "Vx");  // beyond the arrow's tail
    IGrColourN(32);
  }
  if (Vy >= 0.01f) {
    IGrColourN(223);
    WinGrArrow(500.0f, 630.0f, 500.0f, 510.0f, 1);
    WinGrText(500.0f, 690.0f, "Vy");  // above the arrow's tail
    IGrColourN(32);
  }

  WinGrFillStyle(0, 2, 2);
  WinGrPenOptions(1);
  const float x0 = 500.0f - k * ex / 2.0f + 0.75f * kx;
  const float y0 = 500.0f - k * ey / 2.0f + 0.75f * ky;
  // The group the calculation takes (five rows and five columns at most):
  // a count typed beyond it is refused at "计算" and drawn without anchors.
  if (N <= 5 && L <= 5)
    for (int i = 0; i < N; ++i)
      for (int j = 0; j < L; ++j)
        plan_anchor(x0 + static_cast<float>(j) * kx, y0 + static_cast<float>(i) * ky);

  IGrColourN(223);
  const float xl = x0 + static_cast<float>(L - 1) * kx;
  const float yl = y0 + static_cast<float>(N - 1) * ky;
  // The dimensions of the group, each label beside its line, clear of the
  // line and its ticks.
  WinGrLine(x0 - 50.0f, 20.0f, xl + 50.0f, 20.0f);
  WinGrLine(x0, 5.0f, x0, 35.0f);
  WinGrLine(xl, 5.0f, xl, 35.0f);
  qov::preview::label(500.0f, 35.0f + 5.0f + qov::preview::kLabelHalfHeight,
                      label_value((static_cast<long long>(L) - 1) * JX));
  WinGrLine(960.0f, y0 - 50.0f, 960.0f, yl + 50.0f);
  WinGrLine(930.0f, y0, 980.0f, y0);
  WinGrLine(930.0f, yl, 980.0f, yl);
  qov::preview::height_label(930.0f - 5.0f - qov::preview::kLabelHalfHeight, 500.0f,
                             label_value((static_cast<long long>(N) - 1) * JY));
  IGrColourN(48);
}
