#include "methods/wire_mortar/rcfig.h"

#include <algorithm>
#include <cmath>

#include "preview/canvas.h"
#include "toolkit/toolkit.h"

namespace qov::wire_mortar {

void RCFIG(const int& IB, const int& IH, const int& IC, const int& IT) {
  // The squares in 64 bits: a side of the fields' range would leave int.
  const long long hc = static_cast<long long>(IH) - 2LL * IC;
  const long long S = static_cast<long long>(IB) * IB + hc * hc;
  const float r0 = 0.5f * std::sqrt(static_cast<float>(S));
  const float R = r0 + static_cast<float>(IT);
  const int D0 = static_cast<int>(std::floor(2.0f * r0 + 0.5f));
  // Scale 1, or 400/(h + 100) above h = 400; at most 700/(D + 100) for the
  // new section's diameter D, which leaves room for the label under it.
  const float D = 2.0f * R;
  const float s = std::min(IH > 400 ? 400.0f / static_cast<float>(static_cast<long long>(IH) + 100) : 1.0f,
                           700.0f / (D + 100.0f));
  const float bs = static_cast<float>(IB) * s, hs = static_cast<float>(IH) * s;

  preview::set_up(223);
  WinGrFillStyle(1, 1, 1);
  IGrColourN(110);
  if (R * s > 0.0f) WinGrCircle(preview::kCentre, preview::kCentre, R * s);
  WinGrFillStyle(3, 1, 2);
  IGrColourN(32);
  preview::named_label(500.0f, 70.0f, "D=", D0);
  if (bs > 0.0f && hs > 0.0f)
    IGrRectangle(preview::kCentre - bs / 2.0f, preview::kCentre - hs / 2.0f, preview::kCentre + bs / 2.0f,
                 preview::kCentre + hs / 2.0f);
  WinGrFillStyle(3, 1, 2);
  WinGrFillStyle(1, 2, 1);
  IGrColourN(48);
}

}  // namespace qov::wire_mortar
