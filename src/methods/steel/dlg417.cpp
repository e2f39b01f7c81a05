#include "methods/steel/dlg417.h"

#include <algorithm>
#include <cmath>

#include "basis/accept_checks.h"
#include "basis/input_file.h"
#include "basis/lists.h"
#include "basis/materials.h"
#include "basis/selection_lists.h"
#include "basis/stability.h"
#include "platform/fortran.h"
#include "preview/canvas.h"
#include "resources/dialog165_fields.h"
#include "toolkit/toolkit.h"

namespace qov::steel {

using namespace qov::basis;
using namespace dlg165;

const char* const kJacketTypes = "圆套圆方套方圆套方方套圆";
const char* const kConcreteC40C80 = "C40C45C50C55C60C65C70C75C80";

namespace {

void preview(const TubeJacketColumn& x) {
  IGrSelect(3, kPreview);
  FRCFIG(x.D1, x.D, x.jacket);
}

// A first opening: a C20 circular column of 300 mm with 6 x 16 HPB300 bars
// (1206 mm2), l0 3000, in a Q235 tube of 400 x 10 filled with C40, under
// 2000 kN (418: Mm and Mn 1000 kN*m), values that pass the dialog's checks.
TubeJacketColumn defaults(const TubeJacketType& type) {
  TubeJacketColumn x;
  x.As = 1206.0f, x.N = 2000.0f;
  if (type.moments) x.Mm = 1000.0f, x.Mn = 1000.0f;
  return x;
}

void put_fields(const TubeJacketType& type, const TubeJacketColumn& x) {
  STCOMBGJ(x.bar, kBars, BAR_GRADES);
  STCOMBGQ(x.steel, kSteel, STEEL_SECTION_GRADES);
  STCOMBC4(x.fcu_new, kNewConcrete, kConcreteC40C80);
  WDialogPutReal(kAs0, x.As, "(F9.1)");
  WDialogPutReal(kForce, x.N, "(F9.2)");
  WDialogPutReal(kThickness, x.t, "(F7.1)");
  if (type.moments) {
    WDialogPutReal(kMm, x.Mm, "(F9.2)");
    WDialogPutReal(kMn, x.Mn, "(F9.2)");
  }
  STCOMBGT(x.jacket, kJacket, kJacketTypes);
  STCOMBCD(x.fcu0, kConcrete, CONCRETE_GRADES_C9_C80);
  WDialogPutInteger(kL0, x.l0);
  WDialogPutInteger(kColumn, x.D1);
  WDialogPutInteger(kTube, x.D);
}

// The stored values into `x`; false (the dialog takes its defaults) for a
// missing or empty file and, reported, for a value that cannot be read.
bool read_record(const std::string& file, const TubeJacketType& type, TubeJacketColumn& x) {
  InputFile f(file);
  f.read(x.D1, x.D, x.fcu0, x.bar, x.fcu_new, x.steel, x.jacket, x.l0, x.As, x.t, x.N);
  f.check_field(1, kColumn, x.D1);
  f.check_field(2, kTube, x.D);
  f.check_field(8, kL0, x.l0);
  f.check_field(9, kAs0, x.As);
  f.check_field(10, kThickness, x.t);
  f.check_field(11, kForce, x.N);
  if (type.moments) {
    f.read(x.Mm, x.Mn);
    f.check_field(12, kMm, x.Mm);
    f.check_field(13, kMn, x.Mn);
  }
  return f.accepted();
}

void accept(const TubeJacketType& type, std::string& NAME, int& NERR, TubeJacketColumn& x) {
  const Rejections checks(NERR);
  WDialogGetInteger(kColumn, x.D1);
  if (x.D1 < 50) checks.reject("D1或B1不能≤50mm ！");
  WDialogGetInteger(kTube, x.D);
  int item = 0;
  WDialogGetMenu(kJacket, item);
  x.jacket = item >= 2 && item <= 4 ? item : 1;
  // The tube clears the column by 50 mm; a circular tube round a square
  // column by its diagonal.
  if (x.jacket != 3 && static_cast<long long>(x.D) < static_cast<long long>(x.D1) + 50) {
    checks.reject("D(或Ba)不能≤D1(或B1)+50mm ！");
  } else if (x.jacket == 3 &&
             static_cast<float>(x.D) < 1.414f * static_cast<float>(x.D1) + 50.0f) {
    checks.reject("D(或Ba)不能≤1.414*D1(或B1)+50mm ！");
  }
  WDialogGetInteger(kL0, x.l0);
  if (x.l0 < 50) checks.reject("柱高不能是≤50mm ！");
  WDialogGetReal(kAs0, x.As);
  if (x.As < 0.1f) checks.reject("纵向受压钢筋截面积A’s不能是0 ！");
  // (Bars at least as large as the existing column's concrete, the circle
  // or the square the jacket chosen has: refused by the row's description
  // of the fields, steel_fields.)
  WDialogGetReal(kForce, x.N);
  WDialogGetReal(kThickness, x.t);
  if (x.t < 4.0f) {
    checks.reject("外套钢管的壁厚t不宜小于4mm！");
  } else if (x.t > 20.0f) {
    checks.reject("外套钢管的壁厚t不应大于20mm！");
  }
  GTCOMBCD(kConcrete, CONCRETE_GRADES_C9_C80, x.fcu0);
  GTCOMBGJ(kBars, BAR_GRADES, x.bar);
  GTCOMBC4(kNewConcrete, kConcreteC40C80, x.fcu_new);
  if (x.fcu_new < x.fcu0 + 5) checks.reject("后浇混凝土强度等级比原混凝土至少提高一级！");
  GTCOMBGQ(kSteel, STEEL_SECTION_GRADES, x.steel);
  if (x.steel == 5) checks.reject("此法不能用Q460钢材！");
  // T/CECS1217-2022 3.2: D/t <= 135 (235/fak) for a circular tube and
  // Ba/t <= 100 sqrt(235/fak) for a square one (a zero t exceeds both).
  const float fak = GETFAK(x.steel);
  const float D = static_cast<float>(x.D);
  if (circular_tube(x.jacket)) {
    if (D > 31725.0f / fak * x.t) checks.reject("外套圆形钢管的径厚比D/t不应大于135×(235/Fak)！");
  } else if (D > 100.0f * std::sqrt(235.0f / fak) * x.t) {
    checks.reject("外套方形钢管的径厚比Ba/t不应大于100×√(235/Fak)！");
  }
  NAME = member_name(kMemberName);
  if (!type.moments) {
    x.Mm = 1.0f, x.Mn = 0.0f;
    return;
  }
  WDialogGetReal(kMm, x.Mm);
  WDialogGetReal(kMn, x.Mn);
  if (std::fabs(x.Mn) > x.Mm) checks.reject("|Mn|不应大于Mm！");
  // The eccentricity Mm/N and the ratio Mn/Mm of the check divide by them.
  if (!(x.N > 0.0f)) checks.reject("柱轴向力N不能是0或小于0 ！");
  if (!(x.Mm > 0.0f)) checks.reject("柱端弯矩Mm不能是0或小于0 ！");
}

}  // namespace

void DLG417(int MODE, const int& LPATH, std::string& PATH, const TubeJacketType& type,
            std::string& NAME, int& NERR, TubeJacketColumn& x) {
  NERR = 0;
  const std::string file = basis::input_data_file(LPATH, type.data_file, PATH);
  if (MODE != 0 && MODE != 1) return;

  if (MODE == 1) {
    TubeJacketColumn stored = defaults(type);
    x = read_record(file, type, stored) ? stored : defaults(type);
    put_fields(type, x);
    preview(x);
    return;
  }

  accept(type, NAME, NERR, x);
  std::string record;
  for (int v : {x.D1, x.D, x.fcu0, x.bar, x.fcu_new, x.steel, x.jacket, x.l0})
    record += Iw(v, 7) + ",";
  record += Fw(x.As, 9, 1) + "," + Fw(x.t, 5, 1) + "," + Fw(x.N, 11, 2);
  if (type.moments) record += "," + Fw(x.Mm, 11, 2) + "," + Fw(x.Mn, 11, 2);
  write_input_file(file, {record, type.header, type.names});
  WDialogSelect(165);
  preview(x);
}

void FRCFIG(const int& D1, const int& D, const int& jacket) {
  // Scale 1, or 600/(extent + 100) above 600 mm, the extent the larger of
  // the tube and the column.
  const int extent = std::max(D, D1);
  const float s = extent <= 600 ? 1.0f : 600.0f / (static_cast<float>(extent) + 100.0f);
  const float c = 40.0f * s;                             // cover to the bar line
  const float r1 = s * static_cast<float>(D1) / 2.0f;    // half the column
  const float rb = r1 - c;                               // half the bar line
  const float r = s * static_cast<float>(D) / 2.0f;      // half the tube
  preview::set_up(223);
  if (jacket < 1 || jacket > 4) return;
  if (circular_column(jacket)) {
    IGrColourN(160);
    if (r1 > 0.0f) WinGrCircle(500.0f, 500.0f, r1);
    IGrColourN(32);
    if (rb > 0.0f) WinGrCircle(500.0f, 500.0f, rb);
    const float x6 = 0.6928f * rb;
    const float bars[6][2] = {{500.0f, 500.0f - 0.9f * rb}, {500.0f, 500.0f + 0.9f * rb},
                              {500.0f - x6, 500.0f + 0.5f * rb}, {500.0f - x6, 500.0f - 0.5f * rb},
                              {500.0f + x6, 500.0f + 0.5f * rb}, {500.0f + x6, 500.0f - 0.5f * rb}};
    for (const auto& b : bars) WinGrCircle(b[0], b[1], 12.0f);
  } else {
    IGrColourN(160);
    if (r1 > 0.0f) IGrRectangle(500.0f - r1, 500.0f - r1, 500.0f + r1, 500.0f + r1);
    IGrColourN(32);
    if (rb > 0.0f) IGrRectangle(500.0f - rb, 500.0f - rb, 500.0f + rb, 500.0f + rb);
    const float p = 500.0f - rb + c, q = 500.0f + rb - c;
    const float bars[8][2] = {{p, p}, {p, q}, {q, p}, {q, q},
                              {500.0f, p}, {p, 500.0f}, {q, 500.0f}, {500.0f, q}};
    for (const auto& b : bars) WinGrCircle(b[0], b[1], 12.0f);
  }
  IGrColourN(223);
  if (r > 0.0f) {
    if (circular_tube(jacket)) WinGrCircle(500.0f, 500.0f, r);
    else IGrRectangle(500.0f - r, 500.0f - r, 500.0f + r, 500.0f + r);
  }
  preview::named_label(530.0f, 70.0f, circular_tube(jacket) ? "D=" : "Ba=", D);
  IGrColourN(48);
}

}  // namespace qov::steel
