#include "methods/wire_mortar/dlg804.h"

#include "basis/accept_checks.h"
#include "basis/input_file.h"
#include "basis/lists.h"
#include "basis/selection_lists.h"
#include "methods/wire_mortar/rcfig.h"
#include "platform/fortran.h"
#include "preview/qovfig.h"
#include "resources/dialog137_fields.h"
#include "resources/layout.h"
#include "toolkit/toolkit.h"

namespace qov::wire_mortar {

using namespace qov::basis;

namespace {

const char* const kHeader = " 这是VAVADID屏幕交互输入形成的输入数据文件";
const char* const kNames = " IB,IH,IT,IC,IC0,IS0,ICS,ISS,JSS,IDG,IRS,ISH,LH0,AS0,ASE,ZL";

// 803: the section inside the outline of its laminate; 804: the rectangle
// inside its new circle.
void preview(const AxialType& type, const AxialMemberInput& in) {
  if (type.to_circle)
    RCFIG(in.IB, in.IH, in.IC, in.IT);
  else
    ZDCFIG(in.IB, in.IH, in.IB + 2 * in.IT, in.IH + 2 * in.IT);
}

// Without a file: a 300 x 400 column, l0 = 3000, s_h = 50, r = 20. The
// fields the layout of the enlargement types fills with 500 and 600 are the
// mortar thickness and the cover here: a layer of 25 mm and a cover of 30.
void put_defaults() {
  using namespace dlg137;
  WDialogPutInteger(kLength, 3000);
  WDialogPutInteger(kWidthOld, 300);
  WDialogPutInteger(kHeightOld, 400);
  WDialogPutInteger(kWidthNew, 25);
  WDialogPutInteger(kHeightNew, 30);
  WDialogPutInteger(kHoopSpacing, 50);
  WDialogPutInteger(kChamferRadius, 20);
  WDialogPutMenu(kConcreteOld, CONCRETE_GRADES_C13_C80, 3, 24, 6);      // C18
  WDialogPutMenu(kBarsOld, BAR_GRADES, 3, 5, 2);                        // 300
  WDialogPutMenu(kConcreteNew, MORTAR_GRADES, 3, 5, 2);                 // M35
  WDialogPutMenu(kBarsNew, BAR_GRADES, 3, 5, 2);                        // 300
  WDialogPutMenu(kMeshTransverse, BAR_GRADES, 3, 5, 2);                 // 300
  WDialogPutMenu(kHoopDiameter, STIRRUP_DIAMETERS, 3, 7, 1);            // 6 mm
}

bool read_record(const std::string& file, AxialMemberInput& in) {
  using namespace dlg137;
  AxialMemberInput r;
  InputFile f(file);
  f.read(r.IB, r.IH, r.IT, r.IC, r.IC0, r.IS0, r.ICS, r.ISS, r.JSS, r.IDG, r.IRS, r.ISH, r.LH0,
         r.AS0, r.ASE, r.ZL);
  f.check_field(1, kWidthOld, r.IB);
  f.check_field(2, kHeightOld, r.IH);
  f.check_field(3, kWidthNew, r.IT);
  f.check_field(4, kHeightNew, r.IC);
  f.check_field(11, kChamferRadius, r.IRS);
  f.check_field(12, kHoopSpacing, r.ISH);
  f.check_field(13, kLength, r.LH0);
  f.check_field(14, kBarsOldArea, r.AS0);
  f.check_field(15, kMeshBars, r.ASE);
  f.check_field(16, kForce, r.ZL);
  if (!f.accepted()) return false;
  in = r;
  return true;
}

// The bar areas in the fields' own format (F9.1): a narrower one would show
// asterisks for an area the file keeps.
void put_values(const AxialType& type, const AxialMemberInput& in) {
  using namespace dlg137;
  STCOMBCO(in.IC0, kConcreteOld, CONCRETE_GRADES_C13_C80);
  STCOMBGJ(in.IS0, kBarsOld, BAR_GRADES);
  STCOMBMO(in.ICS, kConcreteNew, MORTAR_GRADES);
  STCOMBGJ(in.ISS, kBarsNew, BAR_GRADES);
  STCOMBGJ(in.JSS, kMeshTransverse, BAR_GRADES);
  STCOMBGD(in.IDG, kHoopDiameter, STIRRUP_DIAMETERS);
  WDialogPutReal(kForce, in.ZL, "(F9.2)");
  WDialogPutInteger(kLength, in.LH0);
  WDialogPutInteger(kWidthOld, in.IB);
  WDialogPutInteger(kHeightOld, in.IH);
  WDialogPutInteger(kWidthNew, in.IT);
  WDialogPutInteger(kHeightNew, in.IC);
  WDialogPutInteger(kHoopSpacing, in.ISH);
  WDialogPutInteger(kChamferRadius, in.IRS);
  WDialogPutReal(kBarsOldArea, in.AS0, "(F9.1)");
  WDialogPutReal(kMeshBars, in.ASE, "(F9.1)");
  IGrSelect(3, dlg137::kPreview);
  preview(type, in);
}

}  // namespace

void DLG804(const int& MODE, const int& LPATH, std::string& PATH, const AxialType& type,
            std::string& NAME, AxialMemberInput& in, int& NERR) {
  using namespace dlg137;
  NERR = 0;
  const std::string file = input_data_file(LPATH, type.data_file, PATH);
  if (MODE != 0 && MODE != 1) return;

  if (MODE == 1) {
    if (!read_record(file, in)) {
      put_defaults();
      return;
    }
    put_values(type, in);
    return;
  }

  // Accept mode.
  WDialogGetInteger(kWidthOld, in.IB);
  if (in.IB != 0 && in.IB < 50) {
    input_message("矩形输入的 b1 不能小于允许值 50 mm！");
    NERR = 1;
  }
  if (type.to_circle && in.IB <= 0) {
    input_message("s804原截面不能是圆形 ！");
    NERR = 1;
  }
  WDialogGetInteger(kHeightOld, in.IH);
  if (in.IH < 50) {
    input_message("h1 不能≤50mm ！");
    NERR = 1;
  }
  WDialogGetInteger(kLength, in.LH0);
  if (in.LH0 == 0) {
    input_message("柱高不能是 0 ！");
    NERR = 1;
  }
  WDialogGetInteger(kWidthNew, in.IT);
  WDialogGetInteger(kHeightNew, in.IC);
  WDialogGetInteger(kHoopSpacing, in.ISH);
  WDialogGetInteger(kChamferRadius, in.IRS);
  WDialogGetReal(kBarsOldArea, in.AS0);
  if (in.AS0 < 0.1f) {
    input_message("纵向受压钢筋截面积A’s不能是0 ！");
    NERR = 1;
  }
  // (The bars inside the net concrete b h - (4 - pi) r^2 the calculation
  // takes them from: the type's row, judged by the shell.)
  WDialogGetReal(kForce, in.ZL);
  WDialogGetReal(kMeshBars, in.ASE);
  // 804: the circle of R = R' + tm must leave the mortar an area beside the
  // rectangle and the mesh (a cover c of a quarter of the side and more puts
  // the circle inside the section).
  if (type.to_circle && in.IB >= 50 && in.IH >= 50 &&
      !(wrap_mortar_area(circle_through_long_faces(in.IB, in.IH, in.IC) + static_cast<float>(in.IT), in.IB,
                         in.IH, in.ASE) > 0.0f)) {
    input_message("保护层c过大或砂浆厚tm过小，加固后圆截面面积3.14R^2不大于bh+A'se ！");
    NERR = 1;
  }
  GTCOMBGJ(kBarsNew, BAR_GRADES, in.ISS);
  GTCOMBGJ(kMeshTransverse, BAR_GRADES, in.JSS);
  GTCOMBCO(kConcreteOld, CONCRETE_GRADES_C13_C80, in.IC0);
  reject_below_c15(in.IC0, NERR);
  GTCOMBGJ(kBarsOld, BAR_GRADES, in.IS0);
  warn_hrb400_below_c25(in.IS0, in.IC0);
  GTCOMBGD(kHoopDiameter, STIRRUP_DIAMETERS, in.IDG);
  GTCOMBMO(kConcreteNew, MORTAR_GRADES, in.ICS);
  NAME = member_name(dlg137::kMemberName);

  // The input-data file, rejected values included.
  std::string record;
  for (int x : {in.IB, in.IH, in.IT, in.IC, in.IC0, in.IS0, in.ICS, in.ISS, in.JSS, in.IDG, in.IRS,
                in.ISH, in.LH0})
    record += Iw(x, 6) + ",";
  record += Fw(in.AS0, 9, 2) + "," + Fw(in.ASE, 9, 2) + "," + Fw(in.ZL, 9, 2);
  write_input_file(file, {record, kHeader, kNames});

  WDialogSelect(137);
  IGrSelect(3, dlg137::kPreview);
  preview(type, in);
}

}  // namespace qov::wire_mortar
