#include "methods/wire_mortar/dlgcv807.h"

#include "basis/accept_checks.h"
#include "basis/input_file.h"
#include "basis/lists.h"
#include "basis/selection_lists.h"
#include "platform/fortran.h"
#include "preview/qovfig.h"
#include "resources/dialog129_fields.h"
#include "resources/layout.h"
#include "toolkit/toolkit.h"

namespace qov::wire_mortar {

using namespace qov::basis;

namespace {

const char* const kFile = "qovINVC.TXT";
const char* const kHeader = " 这是QOV屏幕交互输入形成的输入数据文件";

// The column section inside the outline of its laminate, in the selected
// picture.
void preview(const ColumnShearInput& in) {
  ZDCFIG(in.IB, in.IH, in.IB + 2 * in.IT, in.IH + 2 * in.IT);
}

// Without a file: 400 x 400 with the resource's a = 40, t = 40 and s_h = 10;
// a clear height of 3000 mm and two stirrup legs, so that the defaults pass
// the checks of "计算" (the resource's 0 for both does not).
void put_defaults() {
  using namespace dlg807;
  WDialogPutInteger(kWidth, 400);
  WDialogPutInteger(kHeight, 400);
  WDialogPutMenu(kConcrete, CONCRETE_GRADES_C13_C80, 3, 24, 6);  // C18
  WDialogPutMenu(kStirrupSteel, BAR_GRADES, 3, 5, 2);           // 300
  WDialogPutMenu(kMortarGrade, MORTAR_GRADES, 3, 5, 3);         // M40
  WDialogPutMenu(kMeshSteel, BAR_GRADES, 3, 5, 2);              // 300
  WDialogPutMenu(kBuildingClass, BUILDING_CLASSES, 7, 3, 3);    // C类建筑
  PUTSPANP(kStirrupSpacing, 100);
  WDialogPutMenu(kMeshDiameter, STIRRUP_DIAMETERS, 3, 7, 1);     // 6 mm
  WDialogPutMenu(kStirrupDiameter, STIRRUP_DIAMETERS, 3, 7, 1);  // 6 mm
  WDialogPutCheckBox(kSeismic, 0);
  WDialogPutInteger(kClearHeight, 3000);
  WDialogPutInteger(kStirrupLegs, 2);
}

bool read_record(const std::string& file, ColumnShearInput& in) {
  using namespace dlg807;
  ColumnShearInput r;
  InputFile f(file);
  f.read(r.IB, r.IH, r.IA, r.IT, r.IC0, r.IS0, r.ISS, r.MC, r.LC, r.ISH, r.JS, r.IDG, r.JDG,
         r.JZS, r.KDZ, r.LABC, r.ZL, r.V, r.DN);
  f.check_field(1, kWidth, r.IB);
  f.check_field(2, kHeight, r.IH);
  f.check_field(3, kCover, r.IA);
  f.check_field(4, kMortar, r.IT);
  f.check_field(9, kClearHeight, r.LC);
  f.check_field(10, kMeshSpacing, r.ISH);
  f.check_field(14, kStirrupLegs, r.JZS);
  f.check_field(17, kAxial, r.ZL);
  f.check_field(18, kShear, r.V);
  f.check_field(19, kAxialIncrease, r.DN);
  if (!f.accepted()) return false;
  in = r;
  return true;
}

void put_values(const ColumnShearInput& in) {
  using namespace dlg807;
  WDialogPutInteger(kCover, in.IA);
  WDialogPutInteger(kMortar, in.IT);
  WDialogPutInteger(kClearHeight, in.LC);
  if (in.LC <= 0) input_message("柱高度 LH0 有误！", "严重错误!");
  WDialogPutInteger(kWidth, in.IB);
  WDialogPutInteger(kHeight, in.IH);
  IGrSelect(3, kPreview);
  preview(in);
  STCOMBCO(in.IC0, kConcrete, CONCRETE_GRADES_C13_C80);
  STCOMBGJ(in.IS0, kStirrupSteel, BAR_GRADES);
  STCOMBMO(in.MC, kMortarGrade, MORTAR_GRADES);
  STCOMBGJ(in.ISS, kMeshSteel, BAR_GRADES);
  WDialogPutReal(kAxial, in.ZL, "(F9.2)");
  WDialogPutReal(kShear, in.V, "(F9.2)");
  WDialogPutReal(kAxialIncrease, in.DN, "(F9.2)");
  STCOMABC(in.LABC, kBuildingClass, BUILDING_CLASSES);
  PUTSPANP(kStirrupSpacing, in.JS);
  STCOMBGD(in.JDG, kMeshDiameter, STIRRUP_DIAMETERS);
  STCOMBGD(in.IDG, kStirrupDiameter, STIRRUP_DIAMETERS);
  put_flag(kSeismic, in.KDZ);
  WDialogPutInteger(kStirrupLegs, in.JZS);
  WDialogPutInteger(kMeshSpacing, in.ISH);
}

}  // namespace

void DLGCV807(const int& MODE, const int& LPATH, std::string& PATH, std::string& NAME,
              ColumnShearInput& in, int& NERR) {
  using namespace dlg807;
  NERR = 0;
  const std::string file = input_data_file(LPATH, kFile, PATH);
  if (MODE != 0 && MODE != 1) return;

  if (MODE == 1) {
    if (!read_record(file, in)) {
      put_defaults();
      return;
    }
    put_values(in);
    return;
  }

  // Accept mode: the checks in the order of the dialog's groups.
  accept_cover(kCover, in.IA, NERR);
  WDialogGetInteger(kMortar, in.IT);
  if (in.IT < 25) {
    input_message("复合砂浆厚度不能<25mm ！");
    NERR = 1;
  }
  WDialogGetInteger(kClearHeight, in.LC);
  if (in.LC <= 0) {
    input_message("柱高度H有误！（不能为0）", "严重错误!");
    NERR = 1;
  }
  WDialogGetReal(kAxial, in.ZL);
  WDialogGetReal(kShear, in.V);
  WDialogGetReal(kAxialIncrease, in.DN);
  read_section_size(kWidth, kHeight, in.IB, in.IH, "矩形输入的", NERR, true);
  if (in.IB == 0) {
    input_message("本软件暂时还不能计算圆截面柱受剪承载力！");
    NERR = 1;
    if (in.IH < 300) input_message("圆截面直径 D 不得小于 300 mm！");
  }
  GTCOMBCO(kConcrete, CONCRETE_GRADES_C13_C80, in.IC0);
  reject_below_c15(in.IC0, NERR);
  GTCOMBGJ(kStirrupSteel, BAR_GRADES, in.IS0);
  warn_hrb400_below_c25(in.IS0, in.IC0);
  GTCOMBMO(kMortarGrade, MORTAR_GRADES, in.MC);
  GTCOMBGJ(kMeshSteel, BAR_GRADES, in.ISS);
  GTCOMABC(kBuildingClass, BUILDING_CLASSES, in.LABC);
  GETPLSPN(kStirrupSpacing, in.JS);
  GTCOMBGD(kMeshDiameter, STIRRUP_DIAMETERS, in.JDG);
  GTCOMBGD(kStirrupDiameter, STIRRUP_DIAMETERS, in.IDG);
  WDialogGetCheckBox(kSeismic, in.KDZ);
  check_building_class(in.KDZ, in.LABC, in.IC0, NERR);
  WDialogGetInteger(kStirrupLegs, in.JZS);
  // (no legs: the existing column's stirrup term has nothing to count and
  // the calculation cannot take it, as the other refused values)
  if (in.JZS == 0) {
    input_message("箍筋肢数不能是 0！");
    NERR = 1;
  }
  WDialogGetInteger(kMeshSpacing, in.ISH);
  if (in.ISH == 0) input_message("网筋间距不能是 0！");
  NAME = member_name(kMemberName);

  // The input-data file, rejected values included; it has no names line.
  std::string record;
  for (int x : {in.IB, in.IH, in.IA, in.IT, in.IC0, in.IS0, in.ISS, in.MC, in.LC, in.ISH, in.JS,
                in.IDG, in.JDG, in.JZS, in.KDZ, in.LABC})
    record += Iw(x, 6) + ",";
  record += Fw(in.ZL, 9, 2) + "," + Fw(in.V, 9, 2) + "," + Fw(in.DN, 9, 2);
  write_input_file(file, {record, kHeader});

  WDialogSelect(129);
  IGrSelect(3, kPreview);
  preview(in);
}

}  // namespace qov::wire_mortar
