// Preview figures of module bputfig1.
#include "preview/bputfig1.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "preview/canvas.h"
#include "toolkit/toolkit.h"

using namespace qov::preview;

namespace {

void line(float x1, float y1, float x2, float y2) { WinGrLine(x1, y1, x2, y2); }

float mm(int v) { return static_cast<float>(v); }

// ---- the existing section (BPUTFIG, BPUTFIG1) ---------------------------------

void section(int b, int h) {
  const float k = section_scale(b, h);
  const float c = 40.0f * k;
  const float bs = k * mm(b), hs = k * mm(h);
  const float x0 = kCentre - bs / 2.0f, x1 = kCentre + bs / 2.0f;
  const float y0 = kCentre - hs / 2.0f, y1 = kCentre + hs / 2.0f;

  set_up(223);
  WinGrFillStyle(1, 2, 1);
  IGrColourN(48);

  if (bs >= 1.0f) {
    IGrRectangle(x0, y0, x1, y1);
    IGrColourN(32);
    label(kCentre, 70.0f, b);
    height_label(920.0f, kCentre, h);
    WinGrFillStyle(3, 2, 2);
    bar(x0 + c, y0 + c);
    bar(x0 + c, y1 - c);
    bar(x1 - c, y0 + c);
    bar(x1 - c, y1 - c);
  } else {
    // Circular section: the radius passed is the whole scaled diameter (at
    // most kRoundRadius); the bars keep the section's hatch.
    const float x = kCentre - bs / 2.0f, r = std::min(hs, kRoundRadius);
    circle(x, kCentre, r);
    IGrColourN(32);
    label(kCentre, 70.0f, h);
    six_bars(x, kCentre, 0.9f * r, 0.6928f * r, 0.5f * r);
  }
  WinGrFillStyle(1, 2, 1);
  IGrColourN(48);
}

// ---- the joint (BPUTFIGJ) ------------------------------------------------------

constexpr float kPlanY = 1400.0f;  // centre of the plan
constexpr float kBeamTop = 620.0f;  // top of the beams in the elevation

// The set-up of the joint figures: smaller text, the tall frame, text
// upright and centred both ways, continuous lines, outlines only, colour 110.
void set_up_joint() {
  WinGrFlush();
  WGrTextFont(102, 1, 0.01f, 0.032f);
  WGrTextFont(std::nullopt, std::nullopt, 0.04f, 0.08f);
  IGrColourN(110);
  WinGrAreaFrac(0.05f, 0.05f, 0.95f, 0.95f);
  square_units(0.0f, 0.0f, 1000.0f, 1824.0f);
  WinGrTextOrient(1, 0.0f, 0, 1);
  WinGrLineStyle(0);
  WinGrPenOptions(2);
  WinGrFillStyle(0, 2, 2);
  IGrColourN(110);
}

// The letters of the joint in characters 0.04 of the drawing area high,
// 73 units of the tall frame, as high as the labels of the other figures.
void label_font() { WGrTextFont(std::nullopt, std::nullopt, 0.02f, 0.04f); }

// Scaled sizes and the places of the column faces.
struct Joint {
  float k, bc, hc, bb, hb, e0;
  float xl, xr, yb, yt;  // column faces in the plan
  float ys;              // beam soffit in the elevation
  float half_b, half_h;  // half the column, or the enlarged one when larger
};

// The strand mesh of a plane joint.
void strand_mesh(const Joint& j, bool one_sided) {
  const float y1 = kPlanY + j.e0 - j.bb / 2.0f, y2 = kPlanY + j.e0 + j.bb / 2.0f;
  const float xl = j.xl, xr = j.xr, yb = j.yb, yt = j.yt, hb = j.hb;
  IGrColourN(160);
  // Around the column and along the beams in the plan.
  line(xl - 10.0f, yt + 10.0f, xr + 10.0f, yt + 10.0f);
  line(xl - 10.0f, yb - 10.0f, xr + 10.0f, yb - 10.0f);
  line(xl - 200.0f, y2 + 10.0f, xl - 10.0f, y2 + 10.0f);
  line(xl - 10.0f, y2 + 10.0f, xl - 10.0f, yt + 10.0f);
  if (one_sided) {
    line(xr + 10.0f, yb - 10.0f, xr + 10.0f, yt + 10.0f);
  } else {
    line(xr + 10.0f, y2 + 10.0f, xr + 200.0f, y2 + 10.0f);
    line(xr + 10.0f, y2 + 10.0f, xr + 10.0f, yt + 10.0f);
    line(xr + 10.0f, y1 - 10.0f, xr + 200.0f, y1 - 10.0f);
    line(xr + 10.0f, y1 - 10.0f, xr + 10.0f, yb - 10.0f);
  }
  line(xl - 200.0f, y1 - 10.0f, xl - 10.0f, y1 - 10.0f);
  line(xl - 10.0f, y1 - 10.0f, xl - 10.0f, yb - 10.0f);
  // Horizontal strands over the beams and the joint.
  const float end = one_sided ? xr : xr + 200.0f;
  for (float f : {0.83f, 0.66f, 0.49f, 0.32f, 0.15f})
    line(xl - 200.0f, kBeamTop - f * hb, end, kBeamTop - f * hb);
  // On the column above and below the beams.
  for (int i = 0; i <= 2; ++i) line(xl, 625.0f + 0.17f * mm(i) * hb, xr, 625.0f + 0.17f * mm(i) * hb);
  for (int i = 0; i <= 2; ++i)
    line(xl, 614.0f - hb - 0.17f * mm(i) * hb, xr, 614.0f - hb - 0.17f * mm(i) * hb);
  // Vertical strands on the beams.
  for (int i = 0; i <= 4; ++i)
    line(xl - 10.0f - 0.17f * mm(i) * hb, kBeamTop, xl - 10.0f - 0.17f * mm(i) * hb, j.ys);
  if (!one_sided)
    for (int i = 0; i <= 4; ++i)
      line(xr + 10.0f + 0.17f * mm(i) * hb, kBeamTop, xr + 10.0f + 0.17f * mm(i) * hb, j.ys);
  // Slanting strands in the joint.
  for (int i = 0; i <= 5; ++i)
    line(xl + 20.0f + 0.17f * mm(i) * j.hc, 510.0f - hb, xl + 10.0f + 0.17f * mm(i) * j.hc, kBeamTop);
}

// The crossing strands of a space joint.
void crossing_strands(const Joint& j) {
  const float k = j.k, xl = j.xl, xr = j.xr;
  IGrColourN(160);
  line(xl - 200.0f * k, 622.0f, xl - 100.0f * k, 622.0f);
  line(xl - 200.0f * k, 616.0f - j.hb, xl - 100.0f * k, 616.0f - j.hb);
  line(xr + 100.0f * k, 622.0f, xr + 200.0f * k, 622.0f);
  line(xr + 100.0f * k, 616.0f - j.hb, xr + 200.0f * k, 616.0f - j.hb);
  WinGrLineStyle(2);
  line(xl - 100.0f * k, kBeamTop, xr + 100.0f * k, j.ys);
  line(xl - 100.0f * k, j.ys, xr + 100.0f * k, kBeamTop);
  WinGrLineStyle(0);
}

// The bonded steel: angles at the column corners in the plan with
// the battens in broken lines, the steel on the column faces and the beams in
// the elevation. Leaves the line width 1.
void bonded_steel(const Joint& j) {
  const float k = j.k, xl = j.xl, xr = j.xr, yb = j.yb, yt = j.yt;
  IGrColourN(160);
  WinGrLineStyle(0);
  WinGrPenOptions(5);
  line(xl - 11.0f, yt + 9.0f, xl + 35.0f, yt + 9.0f);
  line(xl - 9.0f, yt + 9.0f, xl - 9.0f, yt - 20.0f);
  line(xr + 10.0f, yt + 9.0f, xr - 35.0f, yt + 9.0f);
  line(xr + 9.0f, yt + 9.0f, xr + 9.0f, yt - 20.0f);
  line(xl - 11.0f, yb - 6.0f, xl + 35.0f, yb - 6.0f);
  line(xl - 9.0f, yb - 6.0f, xl - 9.0f, yb + 35.0f);
  line(xr + 10.0f, yb - 6.0f, xr - 35.0f, yb - 6.0f);
  line(xr + 9.0f, yb - 6.0f, xr + 9.0f, yb + 35.0f);

  WinGrPenOptions(1);
  WinGrLineStyle(2);
  for (float y : {yt + 25.0f, yt + 15.0f, yb - 13.0f, yb - 23.0f}) line(xl - 11.0f, y, xr + 15.0f, y);
  for (float x : {xl - 30.0f, xl - 22.0f, xr + 22.0f, xr + 30.0f}) line(x, yb - 11.0f, x, yt + 11.0f);

  WinGrLineStyle(0);
  const float left = xl - 7.0f + 20.0f * k, right = xr - 20.0f * k;
  rectangle(xl - 7.0f, j.ys - 100.0f * k, xl + (j.hc - j.bb) / 2.0f - 7.0f, kBeamTop + 100.0f * k);
  rectangle(xl + (j.hc + j.bb) / 2.0f + 6.0f, j.ys - 100.0f * k, xr + 6.0f, kBeamTop + 100.0f * k);
  rectangle(left, j.ys - 70.0f * k, right, j.ys - 5.0f);
  rectangle(left, 625.0f, right, kBeamTop + 70.0f * k);
  WinGrLineStyle(2);
  rectangle(left, kBeamTop - 0.33f * j.hb, right, 610.0f - 0.33f * j.hb);
  rectangle(left, kBeamTop - 0.67f * j.hb, right, 610.0f - 0.67f * j.hb);
}

// The joint drawn to scale.
void rectangular_joint(const JointWork& work, const Joint& j, bool one_sided, int e0) {
  const float xl = j.xl, xr = j.xr, yb = j.yb, yt = j.yt, ys = j.ys;
  const float y1 = kPlanY + j.e0 - j.bb / 2.0f, y2 = kPlanY + j.e0 + j.bb / 2.0f;
  const float bl = kCentre - j.bb / 2.0f, br = kCentre + j.bb / 2.0f;  // transverse beam faces

  rectangle(xl, yb, xr, yt);
  if (!work.plane) {
    // A space joint: the transverse beams above and below the column.
    line(bl, yt, bl, yt + 100.0f);
    line(br, yt, br, yt + 100.0f);
    line(bl - 30.0f, yt + 100.0f, br + 30.0f, yt + 100.0f);
    line(bl, yb, bl, yb - 100.0f);
    line(br, yb, br, yb - 100.0f);
    line(bl - 30.0f, yb - 100.0f, br + 30.0f, yb - 100.0f);
  }
  line(xl - 240.0f, y1, xl, y1);
  line(xl - 240.0f, y2, xl, y2);
  line(xl - 240.0f, y1 - 20.0f, xl - 240.0f, y2 + 20.0f);
  if (one_sided) IGrColourN(0);  // no beam on the right
  line(xr, y1, xr + 250.0f, y1);
  line(xr, y2, xr + 250.0f, y2);
  line(xr + 250.0f, y1 - 20.0f, xr + 250.0f, y2 + 20.0f);
  if (one_sided) IGrColourN(110);

  // The column in the elevation.
  line(xl - 30.0f, 750.0f, xr + 30.0f, 750.0f);
  line(xl, 750.0f, xl, 500.0f - j.hb);
  line(xr, 750.0f, xr, 500.0f - j.hb);
  line(xl - 20.0f, 500.0f - j.hb, xr + 20.0f, 500.0f - j.hb);
  if (!work.plane) rectangle(bl, kBeamTop, br, ys);  // the transverse beam end-on

  if (work.added == JointWork::StrandMesh || work.added == JointWork::CrossedStrands) {
    if (work.added == JointWork::StrandMesh)
      strand_mesh(j, one_sided);
    else
      crossing_strands(j);
    IGrColourN(110);
  }

  // The beams in the elevation; the missing one drawn from one unit off the face.
  line(xl - 240.0f, kBeamTop, xl, kBeamTop);
  line(xl - 240.0f, ys, xl, ys);
  line(xl - 240.0f, 650.0f, xl - 240.0f, ys - 30.0f);
  const float from = one_sided ? xr + 1.0f : xr;
  if (one_sided) IGrColourN(0);
  line(from, kBeamTop, xr + 250.0f, kBeamTop);
  line(from, ys, xr + 250.0f, ys);
  line(xr + 250.0f, 650.0f, xr + 250.0f, ys - 30.0f);
  if (one_sided) IGrColourN(110);

  // Axes of the column and of an eccentric beam in the plan.
  IGrColourN(32);
  WinGrPenOptions(1);
  WinGrLineStyle(3);
  line(xl - 250.0f, kPlanY, xr + 250.0f, kPlanY);
  if (e0 != 0) {
    IGrColourN(192);
    line(xl - 250.0f, kPlanY + j.e0, xr + 250.0f, kPlanY + j.e0);
  }
  WinGrPenOptions(2);
  WinGrLineStyle(0);

  // The letters in the free places: Hc under the column, the transverse beam
  // below it, an enlarged column and the beams; Bc over the beam on the
  // right, beside the enlarged column and the transverse beam above; Hb and
  // Bb left of the beams' ends.
  label_font();
  WinGrText(kCentre, std::min({yb - 100.0f, kPlanY - j.half_b, y1}) - 60.0f, "Hc");
  WinGrText(std::max({xr + 125.0f, kCentre + j.half_h + 50.0f, br + 75.0f}), std::max(y2, kPlanY) + 67.0f, "Bc");
  WinGrText(50.0f, kBeamTop - j.hb / 2.0f, "Hb");
  WinGrText(50.0f, kPlanY + j.e0, "Bb");
}

// The fixed picture of a circular column.
void circular_joint(const Joint& j, bool one_sided) {
  WinGrCircle(500.0f, 750.0f, 250.0f);
  IGrColourN(32);
  for (float y : {650.0f, 850.0f}) bar(500.0f, y);
  for (float x : {327.0f, 673.0f}) {
    bar(x, 800.0f);
    bar(x, 700.0f);
  }
  IGrColourN(110);
  // The transverse beams in the plan.
  line(375.0f, 580.0f, 375.0f, 650.0f);
  line(625.0f, 580.0f, 625.0f, 650.0f);
  line(350.0f, 580.0f, 650.0f, 580.0f);
  line(375.0f, 950.0f, 375.0f, 850.0f);
  line(625.0f, 850.0f, 625.0f, 950.0f);
  line(350.0f, 950.0f, 650.0f, 950.0f);
  // The column in the elevation and the transverse beam end-on.
  line(250.0f, 60.0f, 250.0f, 550.0f);
  line(750.0f, 60.0f, 750.0f, 550.0f);
  line(225.0f, 550.0f, 775.0f, 550.0f);
  line(225.0f, 60.0f, 775.0f, 60.0f);
  rectangle(375.0f, 380.0f, 625.0f, 220.0f);
  // The beams in plan and elevation.
  line(100.0f, 815.0f, 282.0f, 815.0f);
  line(100.0f, 685.0f, 282.0f, 685.0f);
  line(100.0f, 660.0f, 100.0f, 840.0f);
  line(100.0f, 380.0f, 250.0f, 380.0f);
  line(100.0f, 220.0f, 250.0f, 220.0f);
  line(100.0f, 195.0f, 100.0f, 405.0f);
  if (one_sided) IGrColourN(0);
  line(710.0f, 815.0f, 900.0f, 815.0f);
  line(710.0f, 685.0f, 900.0f, 685.0f);
  line(900.0f, 660.0f, 900.0f, 840.0f);
  line(750.0f, 380.0f, 900.0f, 380.0f);
  line(750.0f, 220.0f, 900.0f, 220.0f);
  line(900.0f, 195.0f, 900.0f, 405.0f);
  IGrColourN(32);
  WinGrLineStyle(3);
  line(150.0f, 750.0f, 850.0f + j.bc, 750.0f);
  WinGrLineStyle(0);
  label_font();
  WinGrText(50.0f, 300.0f, "Hb");
  WinGrText(50.0f, 750.0f, "Bb");
}

// The joint's own rule: twice the column width or its depth, plus 1000 mm,
// fills the width; a circular column only shrinks above 400 mm. The column
// is held within 400 units deep and 300 wide in the plan (an enlarged one,
// b x h, within 400 and 700), the beams within 450 deep in the elevation and
// their faces within 300 of the column's axis, leaving room for the letters.
float joint_scale(int bc, int hc, int b, int h, int bb, int hb, int e0) {
  const float k = bc < 1 ? (hc <= 400 ? 1.0f : 400.0f / (mm(hc) + 1000.0f))
                         : 1000.0f / (std::max(2.0f * mm(bc), mm(hc)) + 1000.0f);
  const float face = std::fabs(mm(e0)) + std::max(mm(bb), 0.0f) / 2.0f;
  return std::min({k, 400.0f / std::max({mm(bc), mm(b), 1.0f}), 300.0f / std::max(mm(hc), 1.0f),
                   700.0f / std::max(mm(h), 1.0f), 450.0f / std::max(mm(hb), 1.0f),
                   300.0f / std::max(face, 1.0f)});
}

// BPUTFIGJ at the scale that also holds an enlarged column b x h.
void joint(const JointWork& work, int bc, int hc, int b, int h, int bb, int hb, int e0, int one_sided,
           float& k, float& xl, float& yb) {
  k = joint_scale(bc, hc, b, h, bb, hb, e0);
  Joint j{};
  j.k = k;
  j.bc = k * mm(bc);
  j.hc = k * mm(hc);
  j.bb = k * mm(bb);
  j.hb = k * mm(hb);
  j.e0 = k * mm(e0);
  j.ys = kBeamTop - j.hb;
  j.half_b = k * std::max(mm(bc), mm(b)) / 2.0f;
  j.half_h = k * std::max(mm(hc), mm(h)) / 2.0f;
  const bool round = j.bc < 1.0f;
  j.xl = round ? kCentre : kCentre - j.hc / 2.0f;
  j.xr = round ? j.xl + j.hc : kCentre + j.hc / 2.0f;
  j.yb = kPlanY - j.bc / 2.0f;
  j.yt = round ? j.yb + j.bc : kPlanY + j.bc / 2.0f;
  xl = j.xl;
  yb = j.yb;

  set_up_joint();
  if (round)
    circular_joint(j, one_sided == 1);
  else
    rectangular_joint(work, j, one_sided == 1, e0);
  if (work.added == JointWork::BondedSteel) bonded_steel(j);
  WinGrFillStyle(3, 2, 2);
  WinGrFillStyle(1, 2, 1);
  IGrColourN(48);
  WinGrLineStyle(0);
}

}  // namespace

// ---- BPUTFIG1, BPUTFIG ---------------------------------------------------------

void BPUTFIG1(const int& kind, const int& n, const int& b, const int& h, const int& t) { section(b, h); }

void BPUTFIG(const int& kind, const int& n, const int& b, const int& h) { section(b, h); }

// ---- BPUTFIGJ ------------------------------------------------------------------

void BPUTFIGJ(const JointWork& work, const int& bc, const int& hc, const int& bb, const int& hb,
              const int& e0, const int& one_sided, float& k, float& xl, float& yb) {
  joint(work, bc, hc, bc, hc, bb, hb, e0, one_sided, k, xl, yb);
}

// ---- FIGJZ ---------------------------------------------------------------------

void FIGJZ(const int& bc, const int& hc, const int& b1, const int& h1, const int& bb, const int& hb,
           const int& e0, const int& one_sided) {
  float k = 0.0f, xl = 0.0f, yb = 0.0f;
  joint(JointWork{}, bc, hc, b1, h1, bb, hb, e0, one_sided, k, xl, yb);
  if (k * mm(bc) < 1.0f) return;  // the fixed picture of a circular column

  // Half sizes, scaled by the existing column's factor; an enlarged side
  // typed smaller than the existing one adds nothing there.
  const float c = k * mm(bc) / 2.0f, d = k * mm(hc) / 2.0f;
  const float c1 = std::max(k * mm(b1) / 2.0f, c), d1 = std::max(k * mm(h1) / 2.0f, d);
  const float w = k * mm(bb) / 2.0f, hbs = k * mm(hb);
  const float ya = kPlanY + k * mm(e0) + w, yc = kPlanY + k * mm(e0) - w;  // beam faces

  IGrColourN(160);
  WinGrLineStyle(0);
  WinGrFillStyle(2, 2, 1);
  // The added concrete in the plan, around the column and between the beams.
  const std::vector<std::vector<float>> xs = {
      {kCentre - d1, kCentre - w, kCentre - w, kCentre - d, kCentre - d, kCentre - d1},
      {kCentre + w, kCentre + d1, kCentre + d1, kCentre + d, kCentre + d, kCentre + w},
      {kCentre - d1, kCentre - d, kCentre - d, kCentre - w, kCentre - w, kCentre - d1},
      {kCentre + d, kCentre + d1, kCentre + d1, kCentre + w, kCentre + w, kCentre + d},
  };
  const std::vector<std::vector<float>> ys = {
      {kPlanY + c1, kPlanY + c1, kPlanY + c, kPlanY + c, ya, ya},
      {kPlanY + c1, kPlanY + c1, ya, ya, kPlanY + c, kPlanY + c},
      {yc, yc, kPlanY - c, kPlanY - c, kPlanY - c1, kPlanY - c1},
      {yc, yc, kPlanY - c1, kPlanY - c1, kPlanY - c, kPlanY - c},
  };
  for (std::size_t i = 0; i < xs.size(); ++i) {
    float area = 0.0f;  // twice the signed area: none, nothing added there
    for (std::size_t v = 0; v < 6; ++v)
      area += xs[i][v] * ys[i][(v + 1) % 6] - xs[i][(v + 1) % 6] * ys[i][v];
    if (std::fabs(area) > 0.01f) WinGrPolygon(xs[i].data(), ys[i].data(), 6);
  }

  // The enlarged column in the elevation and the transverse beam end-on.
  WinGrFillStyle(0, 2, 2);
  rectangle(kCentre - d1, 700.0f, kCentre + d1, 540.0f - hbs);
  rectangle(497.0f - w, 623.0f, 503.0f + w, 617.0f - hbs);
  IGrColourN(48);
}
