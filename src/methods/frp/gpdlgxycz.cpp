#include "methods/frp/gpdlgxycz.h"

#include "basis/accept_checks.h"
#include "basis/input_file.h"
#include "basis/lists.h"
#include "basis/selection_lists.h"
#include "basis/stability.h"
#include "methods/frp/column_wrap.h"
#include "methods/frp/wrap_checks.h"
#include "platform/fortran.h"
#include "preview/qovfig.h"
#include "resources/dialog158_fields.h"
#include "toolkit/toolkit.h"

namespace qov::frp {

using namespace qov::basis;

namespace {

const char* const kFile = "qov514In.TXT ";
const char* const kHeader = " 这是qovxwzyb屏幕交互输入形成的输入数据文件";
const char* const kNames = " IA,IH,ICS,ISS,JHJ,JXW,KDZ,LH0,AS,TF,XM,ZL";

// The wrapped circle.
void preview(const WrappedCircleInput& in) {
  IGrSelect(3, dlg158::kPreview);
  SFIGCG(ColumnWork{ColumnWork::Wrap, false, false}, 0, 0, in.IH);
}

// A column of 400 mm in C18 under 2000 kN and 200 kN*m with 3000 mm2 of bars
// and a carbon sheet of 0.5 mm indoors.
void put_defaults() {
  WDialogPutMenu(dlg158::kConcrete, CONCRETE_GRADES_C13_C80, 3, 24, 6);  // C18
  WDialogPutMenu(dlg158::kBarGrade, BAR_GRADES, 3, 5, 2);                // 300
  WDialogPutMenu(dlg158::kProduct, FIBRE_PRODUCTS_NAMED, 19, 8, 1);      // 碳纤维布CFS2500
  WDialogPutMenu(dlg158::kEnvironment, INDOOR_OUTDOOR_ENVIRONMENTS, 8, 2, 1);
  WDialogPutInteger(dlg158::kDiameter, 400);
  WDialogPutInteger(dlg158::kCover, 40);
  WDialogPutInteger(dlg158::kLength, 3000);
  WDialogPutReal(dlg158::kThickness, 0.5f, "(F6.3)");
  WDialogPutReal(dlg158::kAxialForce, 2000.0f, "(F9.2)");
  WDialogPutReal(dlg158::kBarArea, 3000.0f, "(F9.1)");
  WDialogPutReal(dlg158::kMoment, 200.0f, "(F9.2)");
  WDialogPutCheckBox(dlg158::kSeismic, 0);
  preview({.IH = 400});
}

}  // namespace

void GPDLGXYCZ(const int& MODE, const int& LPATH, std::string& PATH, std::string& NAME, int& NERR,
               WrappedCircleInput& in) {
  NERR = 0;
  const std::string file = input_data_file(LPATH, kFile, PATH);
  if (MODE != 0 && MODE != 1) return;

  if (MODE == 1) {
    // The value record: eight integers, As, tf, Mm and N.
    WrappedCircleInput t = in;
    InputFile f(file);
    f.read(t.IA, t.IH, t.ICS, t.ISS, t.JHJ, t.JXW, t.KDZ, t.LH0, t.AS, t.TF, t.XM, t.ZL);
    // A stored value that its field does not take is as malformed as one
    // that does not read.
    f.check_field(1, dlg158::kCover, t.IA);
    f.check_field(2, dlg158::kDiameter, t.IH);
    f.check_field(8, dlg158::kLength, t.LH0);
    f.check_field(9, dlg158::kBarArea, t.AS);
    f.check_field(10, dlg158::kThickness, t.TF);
    f.check_field(11, dlg158::kMoment, t.XM);
    f.check_field(12, dlg158::kAxialForce, t.ZL);
    if (!f.accepted()) {
      put_defaults();
      return;
    }
    in = t;
    WDialogPutInteger(dlg158::kDiameter, in.IH);
    WDialogPutInteger(dlg158::kCover, in.IA);
    STCOMBCO(in.ICS, dlg158::kConcrete, CONCRETE_GRADES_C13_C80);
    preview(in);
    STCOMBGJ(in.ISS, dlg158::kBarGrade, BAR_GRADES);
    STCOM5XW(in.JXW, dlg158::kProduct, FIBRE_PRODUCTS_NAMED);
    STCOMCHJ(in.JHJ, dlg158::kEnvironment, INDOOR_OUTDOOR_ENVIRONMENTS);
    WDialogPutInteger(dlg158::kLength, in.LH0);
    WDialogPutReal(dlg158::kThickness, in.TF, "(F6.3)");
    WDialogPutReal(dlg158::kAxialForce, in.ZL, "(F9.2)");
    WDialogPutReal(dlg158::kBarArea, in.AS, "(F9.1)");
    WDialogPutReal(dlg158::kMoment, in.XM, "(F9.2)");
    WDialogPutCheckBox(dlg158::kSeismic, in.KDZ == 1 ? 1 : 0);
    return;
  }

  // Accept mode: the checks in their order.
  WDialogGetInteger(dlg158::kDiameter, in.IH);
  if (in.IH < 300) {
    input_message("输入的 D 不能小于允许值 300 mm！");
    NERR = 1;
  }
  WDialogGetInteger(dlg158::kCover, in.IA);
  if (in.IA < 10) {
    input_message("输入的 a 不能小于允许值 10 mm！");
    ++NERR;
  } else if (in.IH >= 300 && 2 * static_cast<long long>(in.IA) >= in.IH) {
    // Bars at or beyond the axis (r_s = D/2 - a not above 0) leave no
    // section to bend: their lever arm and the capacity turn negative.
    input_message("输入的 a 应小于半径D/2！");
    ++NERR;
  }
  GTCOMBCO(dlg158::kConcrete, CONCRETE_GRADES_C13_C80, in.ICS);
  reject_below_c15(in.ICS, NERR);
  GTCOMBGJ(dlg158::kBarGrade, BAR_GRADES, in.ISS);
  GTCOM5XW(dlg158::kProduct, FIBRE_PRODUCTS_NAMED, in.JXW);
  check_wrap_product(in.JXW, NERR);
  GTCOMCHJ(dlg158::kEnvironment, INDOOR_OUTDOOR_ENVIRONMENTS, in.JHJ);
  WDialogGetInteger(dlg158::kLength, in.LH0);
  WDialogGetReal(dlg158::kThickness, in.TF);
  check_sheet_thickness(in.TF, NERR);
  WDialogGetReal(dlg158::kAxialForce, in.ZL);
  if (in.ZL < 0.001f) {
    input_message("输入的 N 不能≤ 0 kN！");
    ++NERR;
  }
  WDialogGetReal(dlg158::kBarArea, in.AS);
  if (in.AS < 0.001f) {
    input_message("输入的 As 不能≤ 0 ！");
    ++NERR;
  }
  WDialogGetReal(dlg158::kMoment, in.XM);
  WDialogGetCheckBox(dlg158::kSeismic, in.KDZ);
  NAME = member_name(dlg158::kMemberName);

  std::string record;
  for (int x : {in.IA, in.IH, in.ICS, in.ISS, in.JHJ, in.JXW, in.KDZ, in.LH0}) record += Iw(x, 6) + ",";
  record += Fw(in.AS, 9, 1) + "," + Fw(in.TF, 6, 3) + "," + Fw(in.XM, 9, 2) + "," + Fw(in.ZL, 9, 2);
  write_input_file(file, {record, kHeader, kNames});
  WDialogSelect(158);
  preview(in);
}

}  // namespace qov::frp
