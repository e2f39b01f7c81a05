#include "methods/frp/dlgs514.h"

#include "basis/accept_checks.h"
#include "basis/input_file.h"
#include "basis/lists.h"
#include "basis/selection_lists.h"
#include "methods/frp/column_wrap.h"
#include "methods/frp/fibre_lists.h"
#include "methods/frp/wrap_checks.h"
#include "platform/fortran.h"
#include "preview/qovfig2.h"
#include "resources/dialog112_fields.h"
#include "toolkit/toolkit.h"

namespace qov::frp {

using namespace qov::basis;

namespace {

const char* const kHeader = " 这是qovcp516屏幕交互输入形成的输入数据文件";

void preview(const ColumnDuctilityInput& in) {
  IGrSelect(3, dlg112::kPreview);
  FIGSTRIP(in.IB, in.IH, in.NB, in.NH);
}

// A 400 x 400 column whose corner radius (a tenth of the side) and sheet
// thickness pass the checks.
void put_defaults(const ColumnDuctilityType& type) {
  WDialogPutInteger(dlg112::kWidth, 400);
  WDialogPutInteger(dlg112::kHeight, 400);
  WDialogPutMenu(dlg112::kHoopDiameter, STIRRUP_DIAMETERS, 3, 7, 1);  // 6 mm
  WDialogPutMenu(dlg112::kHoopGrade, BAR_GRADES, 3, 5, 2);            // 300
  if (type.gb50608) {
    WDialogPutMenu(dlg112::kFibre, FIBRE_PRODUCTS_NAMED, 19, 8, 1);
    WDialogPutMenu(dlg112::kCorner, CORNER_TREATMENTS, 6, 2, 2);       // 圆弧化
  } else {
    WDialogPutMenu(dlg112::kFibre, FIBRE_SHEET_KINDS, 26, 7, 1);
  }
  WDialogPutInteger(dlg112::kCover, 40);
  WDialogPutInteger(dlg112::kLayers, type.gb50608 ? 100 : 1);
  WDialogPutInteger(dlg112::kStripWidth, 200);
  WDialogPutInteger(dlg112::kSpacing, 100);
  WDialogPutInteger(dlg112::kLegsB, 2);
  WDialogPutInteger(dlg112::kLegsH, 2);
  WDialogPutInteger(dlg112::kRadius, 40);
  WDialogPutCheckBox(dlg112::kFlag, 0);
  WDialogPutReal(dlg112::kThickness, 0.167f, "(F6.3)");
}

}  // namespace

void DLGS514(const int& MODE, const int& LPATH, std::string& PATH, const ColumnDuctilityType& type,
             std::string& NAME, int& NERR, ColumnDuctilityInput& in) {
  NERR = 0;
  const std::string file = input_data_file(LPATH, type.data_file, PATH);
  if (MODE != 0 && MODE != 1) return;
  const bool gb608 = type.gb50608;

  if (MODE == 1) {
    // The value record: fourteen integers, rho_v and tf.
    ColumnDuctilityInput t = in;
    InputFile f(file);
    f.read(t.IA, t.IB, t.IBF, t.ID, t.IH, t.IRS, t.ISS, t.JFF, t.JS, t.JSS, t.NF, t.NB, t.NH, t.KZY, t.RHOV,
           t.TT);
    // A stored value that its field does not take is as malformed as one
    // that does not read.
    f.check_field(1, dlg112::kCover, t.IA);
    f.check_field(2, dlg112::kWidth, t.IB);
    f.check_field(3, dlg112::kStripWidth, t.IBF);
    f.check_field(5, dlg112::kHeight, t.IH);
    f.check_field(6, dlg112::kRadius, t.IRS);
    f.check_field(9, dlg112::kSpacing, t.JS);
    f.check_field(11, dlg112::kLayers, t.NF);
    f.check_field(12, dlg112::kLegsB, t.NB);
    f.check_field(13, dlg112::kLegsH, t.NH);
    f.check(14, t.KZY == 0 || t.KZY == 1);
    f.check_field(15, dlg112::kTargetRatio, t.RHOV);
    f.check_field(16, dlg112::kThickness, t.TT);
    if (!f.accepted()) {
      put_defaults(type);
      return;
    }
    in = t;
    WDialogPutInteger(dlg112::kWidth, in.IB);
    WDialogPutInteger(dlg112::kHeight, in.IH);
    STCOMBGD(in.ID, dlg112::kHoopDiameter, STIRRUP_DIAMETERS);
    preview(in);
    STCOMBGJ(in.ISS, dlg112::kHoopGrade, BAR_GRADES);
    if (gb608) {
      STCOM5XW(in.JSS, dlg112::kFibre, FIBRE_PRODUCTS_NAMED);
      STCOMBFF(in.JFF, dlg112::kCorner, CORNER_TREATMENTS);
    } else {
      STCOMBFB(in.JSS, dlg112::kFibre, FIBRE_SHEET_KINDS);
    }
    WDialogPutInteger(dlg112::kCover, in.IA);
    WDialogPutInteger(dlg112::kLayers, in.NF);
    WDialogPutInteger(dlg112::kStripWidth, in.IBF);
    WDialogPutInteger(dlg112::kSpacing, in.JS);
    WDialogPutInteger(dlg112::kLegsB, in.NB);
    WDialogPutInteger(dlg112::kLegsH, in.NH);
    WDialogPutInteger(dlg112::kRadius, in.IRS);
    WDialogPutCheckBox(dlg112::kFlag, in.KZY);
    WDialogPutReal(dlg112::kTargetRatio, in.RHOV, "(F7.3)");
    WDialogPutReal(dlg112::kThickness, in.TT, "(F6.3)");
    return;
  }

  // Accept mode: the checks in their order.
  WDialogGetInteger(dlg112::kWidth, in.IB);
  if (in.IB != 0 && in.IB < 50) {
    input_message("矩形输入的 b 不能小于允许值 50 mm！");
    NERR = 1;
  }
  WDialogGetInteger(dlg112::kHeight, in.IH);
  if (in.IH < 50) {
    input_message("输入的 h 不能小于允许值 50 mm！");
    ++NERR;
  }
  GTCOMBGD(dlg112::kHoopDiameter, STIRRUP_DIAMETERS, in.ID);
  GTCOMBGJ(dlg112::kHoopGrade, BAR_GRADES, in.ISS);
  if (gb608) {
    GTCOM5XW(dlg112::kFibre, FIBRE_PRODUCTS_NAMED, in.JSS);
    if (in.JSS >= 8) {
      input_message("玄武岩纤维不能用于此法！");
      NERR = 1;
    }
    GTCOMBFF(dlg112::kCorner, CORNER_TREATMENTS, in.JFF);
  } else {
    GTCOMBFB(dlg112::kFibre, FIBRE_SHEET_KINDS, in.JSS);
    in.JFF = 2;
  }
  WDialogGetInteger(dlg112::kCover, in.IA);
  if (in.IA == 0) {
    input_message("保护层厚度不能是 0 ！");
    NERR = 1;
  }
  reject_hoops_outside_cover(in.IA, in.ID, "纵筋保护层厚度c不能小于箍筋直径d！", NERR);
  if (gb608) {
    in.NF = 50;  // the field is out of use
  } else {
    WDialogGetInteger(dlg112::kLayers, in.NF);
    // GB55021-2021 6.5.12: at least three layers from 2022 on (advice).
    if (in.NF < 3) input_message("2022年及以后工程，纤维层数不能少于3层(GB55021-2021第6.5.12条) ！");
  }
  WDialogGetInteger(dlg112::kStripWidth, in.IBF);
  WDialogGetInteger(dlg112::kSpacing, in.JS);
  WDialogGetInteger(dlg112::kLegsB, in.NB);
  WDialogGetInteger(dlg112::kLegsH, in.NH);
  if (in.IB == 0) {
    if (in.NB > 4) {
      input_message("圆柱箍筋肢数不能大于 4 ！");
      NERR = 1;
    }
    if (in.NH != in.NB) {
      input_message("圆柱两方向箍筋肢数应相等 ！");
      NERR = 1;
    }
  }
  WDialogGetInteger(dlg112::kRadius, in.IRS);
  check_corner_radius(in.IB, in.IH, in.IRS, NERR);
  if (in.JS == 0) {
    input_message("箍筋间距不能是 0 ！");
    NERR = 1;
  }
  WDialogGetReal(dlg112::kTargetRatio, in.RHOV);
  WDialogGetCheckBox(dlg112::kFlag, in.KZY);
  in.KZY = in.KZY == 1 ? 1 : 0;
  if (!gb608 && in.JSS == 3 && in.KZY == 1) {
    input_message("碳纤维高强III级(1800), 不能用于重要构件！", "错误!");
    NERR = 1;
  }
  WDialogGetReal(dlg112::kThickness, in.TT);
  check_sheet_thickness(in.TT, NERR);
  NAME = member_name(dlg112::kMemberName);

  std::string record;
  for (int x : {in.IA, in.IB, in.IBF, in.ID, in.IH, in.IRS, in.ISS, in.JFF, in.JS, in.JSS, in.NF, in.NB,
                in.NH, in.KZY})
    record += Iw(x, 6) + ",";
  record += Fw(in.RHOV, 8, 3) + "," + Fw(in.TT, 8, 3);
  write_input_file(file, {record, kHeader});
  WDialogSelect(112);
  preview(in);
}

}  // namespace qov::frp
