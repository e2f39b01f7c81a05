#include "book/texfigjt.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "platform/fortran.h"
#include "platform/streams.h"

namespace qov::book {

namespace {

// Outline numbers: one decimal; steel and break marks: two.
std::string F1(float v) { return Fw(v, 5, 1); }
std::string F2(float v) { return Fw(v, 5, 2); }

const std::string_view kPath = "\\path[draw, color=blue] (";
const std::string_view kBlue = "\\draw[very thick, color=blue] (";
const std::string_view kBlack = "\\draw[very thick, color=black] (";

// "\path[draw, color=blue] (x1,y1) -- (x2,y2);" with the x as text.
void path(Report& rp, const std::string& x1, float y1, const std::string& x2, float y2) {
  rp.book({kPath, x1, ",", F1(y1), ") -- (", x2, ",", F1(y2), ");"});
}

// A black rope record "(x1,y1) -- (x2,y2)" with texts already formatted.
void rope(Report& rp, const std::string& x1, const std::string& y1, const std::string& x2,
          const std::string& y2) {
  rp.book({kBlack, x1, ",", y1, ") -- (", x2, ",", y2, ");"});
}

}  // namespace

void TIKZWAVE(Report& rp, float x1, float y1, float x2, float y2) {
  float px[6];
  float py[6];
  if (std::fabs(y2 - y1) < 0.01f) {
    const float c = (x1 + x2) * 0.5f;
    const float xs[6] = {x1, c - 0.3f, c - 0.15f, c + 0.15f, c + 0.3f, x2};
    const float ys[6] = {y1, y1, y1 + 0.25f, y1 - 0.25f, y1, y1};
    for (int i = 0; i < 6; ++i) px[i] = xs[i], py[i] = ys[i];
  } else if (std::fabs(x2 - x1) < 0.01f) {
    const float c = (y1 + y2) * 0.5f;
    const float xs[6] = {x1, x1, x1 + 0.25f, x1 - 0.25f, x1, x2};
    const float ys[6] = {y1, c - 0.3f, c - 0.15f, c + 0.15f, c + 0.3f, y2};
    for (int i = 0; i < 6; ++i) px[i] = xs[i], py[i] = ys[i];
  } else {
    return;
  }
  std::string r = "\\draw[thin, color=black] ";
  for (int i = 0; i < 6; ++i) {
    if (i > 0) r += " -- ";
    r += "(" + F2(px[i]) + "," + F2(py[i]) + ")";
  }
  rp.book({r, ";"});
}

void TEXFIGJT(Report& rp, JointFigure figure, int bc, int /*hc*/, int bb, int hb, int /*unused*/,
              int one_sided) {
  const bool both = one_sided == 0;
  const float s = (2.0f / static_cast<float>(hb)) * 0.5f;
  float f = static_cast<float>(bc) * s;
  float w = static_cast<float>(bb) * s;
  float p = static_cast<float>(bc - bb) * s;
  // The drawing, not the joint: the column's half depth in the plan is drawn
  // 0.3 to 1.5 cm (the plan stays clear of the elevation and of the key),
  // the beam's at least 0.1 cm and 0.1 less; the picture has no sizes.
  if (!(f >= 0.3f && f <= 1.5f && w >= 0.1f && w <= f - 0.1f)) {
    f = std::clamp(std::isfinite(f) ? f : 1.0f, 0.3f, 1.5f);
    w = std::clamp(std::isfinite(w) ? w : 0.5f, 0.1f, f - 0.1f);
    p = f - w;
  }
  const float yT = 9.0f + f;
  const float yB = 9.0f - f;
  const float bT = 9.0f + w;
  const float bB = 9.0f - w;

  // 1. Picture and the key line.
  rp.book("\\begin{tikzpicture}[very thick]");
  rp.book("\\draw[dotted, color=blue] (0.8,11) -- (1.8,11);");
  // 2. Plan, column faces.
  path(rp, "4", yT, "6", yT);
  path(rp, "4", yB, "6", yB);
  // 3. Bonded steel: transverse beams, corner angles and plates.
  if (figure == JointFigure::BondedSteel) {
    path(rp, "4.5", yT, "4.5", 9.6f + f);
    path(rp, "5.5", yT, "5.5", 9.6f + f);
    path(rp, "4.5", yB, "4.5", 8.4f - f);
    path(rp, "5.5", yB, "5.5", 8.4f - f);
    TIKZWAVE(rp, 4.0f, 9.6f + f, 6.0f, 9.6f + f);
    TIKZWAVE(rp, 4.0f, 8.4f - f, 6.0f, 8.4f - f);
    const float a = yT + 0.1f;
    const float c = yB - 0.1f;
    const std::string ang = "\\draw[ultra thick, color=black] (";
    rp.book(
        {ang, "3.9,", F2(a - p), ") -- (3.9,", F2(a), ") -- (", F2(3.9f + p), ",", F2(a), ");"});
    rp.book({ang, F2(6.1f - p), ",", F2(a), ") -- (6.1,", F2(a), ") -- (6.1,", F2(a - p), ");"});
    rp.book(
        {ang, "6.1,", F2(c + p), ") -- (6.1,", F2(c), ") -- (", F2(6.1f - p), ",", F2(c), ");"});
    rp.book(
        {ang, "3.9,", F2(c + p), ") -- (3.9,", F2(c), ") -- (", F2(3.9f + p), ",", F2(c), ");"});
    const std::string plate = "\\draw[ultra thick, dashed, color=black] (";
    rp.book({plate, "4.0,", F2(yT + 0.2f), ") -- (6.0,", F2(yT + 0.2f), ");"});
    rp.book({plate, "6.2,", F2(yT), ") -- (6.2,", F2(yB), ");"});
    rp.book({plate, "4.0,", F2(yB - 0.2f), ") -- (6.0,", F2(yB - 0.2f), ");"});
    rp.book({plate, "3.8,", F2(yT), ") -- (3.8,", F2(yB), ");"});
  }
  // 4. Strands: transverse beams 1 cm beyond the column.
  if (figure == JointFigure::CrossedStrands) {
    path(rp, "4.5", yT, "4.5", yT + 1.0f);
    path(rp, "5.5", yT, "5.5", yT + 1.0f);
    path(rp, "4.5", yB - 1.0f, "4.5", yB);
    path(rp, "5.5", yB - 1.0f, "5.5", yB);
    TIKZWAVE(rp, 4.0f, yT + 1.0f, 6.0f, yT + 1.0f);
    TIKZWAVE(rp, 4.0f, yB - 1.0f, 6.0f, yB - 1.0f);
  }
  // 5. Plan, left beam and the column faces beside the beams.
  path(rp, "0", bT, "4", bT);
  path(rp, "0", bB, "4", bB);
  path(rp, "4", bT, "4", yT);
  path(rp, "4", bB, "4", yB);
  path(rp, "6", bT, "6", yT);
  path(rp, "6", bB, "6", yB);
  TIKZWAVE(rp, 0.0f, bB - 0.5f, 0.0f, bT + 0.5f);
  // 6. Plan, right side.
  if (both) {
    rp.book({kBlue, "6,", F1(bT), ") -- (10,", F1(bT), ");"});
    path(rp, "6", bB, "10", bB);
    TIKZWAVE(rp, 10.0f, bB - 0.5f, 10.0f, bT + 0.5f);
  } else {
    rp.book({kBlue, "6,", F1(bT), ") -- (6,", F1(bB), ");"});
  }
  // 7. Elevation, column.
  if (figure == JointFigure::WireMesh) {
    rp.book("\\draw[very thick, color=blue] (4,0) -- (4,7);");
    rp.book("\\path[draw, color=blue] (6,0) -- (6,7);");
  } else {
    rp.book("\\draw[very thick, color=blue] (4,0.8) -- (4,6.2);");
    rp.book("\\path[draw, color=blue] (6,0.8) -- (6,6.2);");
  }
  // 8. Elevation, left beam.
  rp.book("\\path[draw, color=blue] (0,4.5) -- (4,4.5);");
  rp.book("\\path[draw, color=blue] (0,2.5) -- (4,2.5);");
  TIKZWAVE(rp, 0.0f, 2.0f, 0.0f, 5.0f);
  // 9. Elevation, right beam.
  if (both) {
    rp.book("\\draw[very thick, color=blue] (6,4.5) -- (10,4.5);");
    rp.book("\\path[draw, color=blue] (6,2.5) -- (10,2.5);");
    TIKZWAVE(rp, 10.0f, 2.0f, 10.0f, 5.0f);
  }
  // 10. Column break marks.
  if (figure == JointFigure::WireMesh) {
    TIKZWAVE(rp, 3.5f, 7.0f, 6.5f, 7.0f);
    TIKZWAVE(rp, 3.5f, 0.0f, 6.5f, 0.0f);
  } else {
    TIKZWAVE(rp, 3.5f, 6.2f, 6.5f, 6.2f);
    TIKZWAVE(rp, 3.5f, 0.8f, 6.5f, 0.8f);
  }
  // 11. Wire-rope mesh wrapped around the joint.
  if (figure == JointFigure::WireMesh) {
    const float u = bT + 0.15f;
    const float v = yT + 0.15f;
    const float uL = bB - 0.15f;
    const float vL = yB - 0.15f;
    for (const auto& [uu, vv] : {std::pair{u, v}, std::pair{uL, vL}}) {
      rope(rp, "1.0", F2(uu), "3.85", F2(uu));
      rope(rp, "3.85", F2(uu), "4.00", F2(vv));
      rope(rp, "4.0", F2(vv), "6", F2(vv));
      rope(rp, "6.15", F2(uu), "6.00", F2(vv));
    }
    if (both) {
      rope(rp, "6.15", F2(u), "9.00", F2(u));
      rope(rp, "6.15", F2(uL), "9.00", F2(uL));
    } else {
      rope(rp, "6.15", F2(u), "6.15", F2(uL));
    }
    float y = 4.5f;
    for (int i = 0; i < 7; ++i) {
      y += 0.25f;
      rope(rp, "3.9", F2(y), "6.1", F2(y));
    }
    rp.book({kBlack, "3.9,4.55) -- (6.1,4.55);"});
    const std::string end = both ? "7.1" : "6.1";
    y = 2.5f;
    for (int i = 0; i < 7; ++i) {
      y += 0.25f;
      rope(rp, "2.9", F2(y), end, F2(y));
    }
    rp.book({kBlack, "3.9,2.45) -- (6.1,2.45);"});
    y = 2.5f;
    for (int i = 0; i < 7; ++i) {
      y -= 0.25f;
      rope(rp, "3.9", F2(y), "6.1", F2(y));
    }
    float x = 0.75f;
    for (int i = 0; i < 12; ++i) {
      x += 0.25f;
      rope(rp, F2(x), "2.4", F2(x), "4.6");
    }
    x = 4.0f;
    for (int i = 0; i < 7; ++i) {
      x += 0.25f;
      rope(rp, F2(x), "1.4", F2(x), "4.6");
    }
    if (both) {
      x = 6.0f;
      for (int i = 0; i < 12; ++i) {
        x += 0.25f;
        rope(rp, F2(x), "2.4", F2(x), "4.6");
      }
    }
  }
  // 12. Transverse beam's section with strands or steel.
  if (figure == JointFigure::CrossedStrands || figure == JointFigure::BondedSteel) {
    rp.book("\\draw[very thick, color=blue] (4.5,2.5) rectangle (5.5,4.5);");
    if (figure == JointFigure::CrossedStrands) {
      rp.book("\\draw[very thick, color=black, dashed] (3.33,4.5) -- (6.67,2.5);");
      rp.book("\\draw[very thick, color=black, dashed] (3.33,2.5) -- (6.67,4.5);");
    } else {
      rp.book({kBlack, "3.9,", F2(1.70f), ") rectangle (", F2(3.9f + p), ",", F2(5.30f), ");"});
      rp.book({kBlack, F2(6.1f - p), ",", F2(1.70f), ") rectangle (6.1,", F2(5.30f), ");"});
      rp.book({kBlack, "4.1,", F2(1.90f), ") rectangle (5.9,", F2(2.40f), ");"});
      rp.book({kBlack, "4.1,", F2(4.60f), ") rectangle (5.9,", F2(5.10f), ");"});
      for (float y : {4.00f, 3.50f, 3.00f}) {
        rp.book(
            {"\\draw[ultra thick, solid, color=black] (4.1,", F2(y), ") -- (4.5,", F2(y), ");"});
        rp.book({"\\draw[ultra thick, dashed, color=black] (4.5,", F2(y), ") -- (5.5,", F2(y),
                 ");"});
        rp.book(
            {"\\draw[ultra thick, solid, color=black] (5.5,", F2(y), ") -- (5.9,", F2(y), ");"});
      }
    }
  }
  // 13.
  rp.book("\\end{tikzpicture}");
  rp.book("\\ \\\\[9pt]");
}

}  // namespace qov::book
