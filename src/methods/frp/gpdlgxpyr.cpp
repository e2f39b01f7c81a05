#include "methods/frp/gpdlgxpyr.h"

#include "basis/accept_checks.h"
#include "basis/input_file.h"
#include "basis/lists.h"
#include "basis/selection_lists.h"
#include "methods/frp/column_wrap.h"
#include "methods/frp/wrap_checks.h"
#include "platform/fortran.h"
#include "preview/qovfig2.h"
#include "resources/dialog160_fields.h"
#include "toolkit/toolkit.h"

namespace qov::frp {

using namespace qov::basis;

namespace {

const char* const kFile = "qov-0515.TXT ";
const char* const kHeader = " 这是qovxpyr屏幕交互输入形成的输入数据文件";
const char* const kNames = " IB,IH,IA,ICS,ISS,JHJ,JFF,JXW,IRS,KDZ,LO,AS,TF,ZL";

void preview(const WrappedRectangleInput& in) {
  IGrSelect(3, dlg160::kPreview);
  SFIG520(507, in.IB, in.IH, in.IRS, in.JFF);
}

// A 400 x 500 column of C22 with faces built out into arcs, under 2000 kN
// (above Nb of about 1110 kN: small eccentricity) with 1000 mm2 a side and a
// sheet of 0.334 mm: input that passes the checks and that the method takes.
void put_defaults() {
  WDialogPutMenu(dlg160::kConcrete, CONCRETE_GRADES_C13_C80, 3, 24, 10);  // C22
  WDialogPutMenu(dlg160::kBarGrade, BAR_GRADES, 3, 5, 2);                 // 300
  WDialogPutMenu(dlg160::kProduct, FIBRE_PRODUCT_CODES, 7, 8, 1);         // CFS2500
  WDialogPutMenu(dlg160::kEnvironment, INDOOR_OUTDOOR_ENVIRONMENTS, 8, 2, 1);
  WDialogPutMenu(dlg160::kCorners, CORNER_TREATMENTS, 6, 2, 2);           // 圆弧化
  WDialogPutInteger(dlg160::kWidth, 400);
  WDialogPutInteger(dlg160::kHeight, 500);
  WDialogPutInteger(dlg160::kCover, 40);
  WDialogPutInteger(dlg160::kLength, 2400);
  WDialogPutInteger(dlg160::kRadius, 50);
  WDialogPutCheckBox(dlg160::kSeismic, 0);
  WDialogPutReal(dlg160::kAxialForce, 2000.0f, "(F9.2)");
  WDialogPutReal(dlg160::kBarArea, 1000.0f, "(F9.1)");
  WDialogPutReal(dlg160::kThickness, 0.334f, "(F6.3)");
  preview({.IB = 400, .IH = 500, .JFF = 2, .IRS = 50});
}

}  // namespace

void GPDLGXPYR(const int& MODE, const int& LPATH, std::string& PATH, std::string& NAME, int& NERR,
               WrappedRectangleInput& in) {
  NERR = 0;
  const std::string file = input_data_file(LPATH, kFile, PATH);
  if (MODE != 0 && MODE != 1) return;

  if (MODE == 1) {
    // The value record: eleven integers, As, tf and N.
    WrappedRectangleInput t = in;
    InputFile f(file);
    f.read(t.IB, t.IH, t.IA, t.ICS, t.ISS, t.JHJ, t.JFF, t.JXW, t.IRS, t.KDZ, t.LO, t.AS, t.TF, t.ZL);
    // A stored value that its field does not take is as malformed as one
    // that does not read.
    f.check_field(1, dlg160::kWidth, t.IB);
    f.check_field(2, dlg160::kHeight, t.IH);
    f.check_field(3, dlg160::kCover, t.IA);
    f.check_field(9, dlg160::kRadius, t.IRS);
    f.check_field(11, dlg160::kLength, t.LO);
    f.check_field(12, dlg160::kBarArea, t.AS);
    f.check_field(13, dlg160::kThickness, t.TF);
    f.check_field(14, dlg160::kAxialForce, t.ZL);
    if (!f.accepted()) {
      put_defaults();
      return;
    }
    in = t;
    WDialogPutInteger(dlg160::kWidth, in.IB);
    WDialogPutInteger(dlg160::kHeight, in.IH);
    WDialogPutInteger(dlg160::kCover, in.IA);
    WDialogPutInteger(dlg160::kLength, in.LO);
    WDialogPutInteger(dlg160::kRadius, in.IRS);
    STCOMBCO(in.ICS, dlg160::kConcrete, CONCRETE_GRADES_C13_C80);
    preview(in);
    STCOMBGJ(in.ISS, dlg160::kBarGrade, BAR_GRADES);
    STCOMXW(in.JXW, dlg160::kProduct, FIBRE_PRODUCT_CODES);
    STCOMCHJ(in.JHJ, dlg160::kEnvironment, INDOOR_OUTDOOR_ENVIRONMENTS);
    STCOMBFF(in.JFF, dlg160::kCorners, CORNER_TREATMENTS);
    WDialogPutReal(dlg160::kAxialForce, in.ZL, "(F9.2)");
    WDialogPutReal(dlg160::kBarArea, in.AS, "(F9.1)");
    WDialogPutReal(dlg160::kThickness, in.TF, "(F6.3)");
    WDialogPutCheckBox(dlg160::kSeismic, in.KDZ == 1 ? 1 : 0);
    return;
  }

  // Accept mode: the checks in their order.
  WDialogGetInteger(dlg160::kWidth, in.IB);
  // A width of 0 would leave the section without a width to divide by.
  if (in.IB < 300) {
    input_message("矩形输入的 b 不能小于允许值 300 mm！");
    NERR = 1;
  }
  WDialogGetInteger(dlg160::kHeight, in.IH);
  if (in.IH < 300) {
    input_message("输入的 h 不能小于允许值 300 mm！");
    ++NERR;
  }
  WDialogGetInteger(dlg160::kCover, in.IA);
  if (in.IA < 10) {
    input_message("矩形输入的 a 不能小于允许值 10 mm！");
    ++NERR;
  }
  // The bars on both faces: h0 - a' = h - 2a must stay positive.
  if (in.IH >= 300 && 2LL * in.IA >= in.IH) {
    input_message("纵筋中心至截面近边距离 a 应小于 h/2 ！");
    NERR = 1;
  }
  check_wrap_rectangle(in.IB, in.IH, NERR);
  GTCOMBCO(dlg160::kConcrete, CONCRETE_GRADES_C13_C80, in.ICS);
  GTCOMBGJ(dlg160::kBarGrade, BAR_GRADES, in.ISS);
  GTCOMXW(dlg160::kProduct, FIBRE_PRODUCT_CODES, in.JXW);
  check_wrap_product(in.JXW, NERR);
  GTCOMCHJ(dlg160::kEnvironment, INDOOR_OUTDOOR_ENVIRONMENTS, in.JHJ);
  GTCOMBFF(dlg160::kCorners, CORNER_TREATMENTS, in.JFF);
  WDialogGetInteger(dlg160::kRadius, in.IRS);
  check_corner_radius(in.IB, in.IH, in.IRS, NERR);
  WDialogGetInteger(dlg160::kLength, in.LO);
  WDialogGetReal(dlg160::kThickness, in.TF);
  check_sheet_thickness(in.TF, NERR);
  WDialogGetReal(dlg160::kAxialForce, in.ZL);
  WDialogGetReal(dlg160::kBarArea, in.AS);
  WDialogGetCheckBox(dlg160::kSeismic, in.KDZ);
  NAME = member_name(dlg160::kMemberName);

  std::string record;
  for (int x : {in.IB, in.IH, in.IA, in.ICS, in.ISS, in.JHJ, in.JFF, in.JXW, in.IRS, in.KDZ, in.LO})
    record += Iw(x, 6) + ",";
  record += Fw(in.AS, 9, 1) + "," + Fw(in.TF, 6, 3) + "," + Fw(in.ZL, 9, 2);
  write_input_file(file, {record, kHeader, kNames});
  WDialogSelect(160);
  preview(in);
}

}  // namespace qov::frp
