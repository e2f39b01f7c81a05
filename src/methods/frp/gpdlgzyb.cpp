#include "methods/frp/gpdlgzyb.h"

#include "basis/accept_checks.h"
#include "basis/input_file.h"
#include "basis/lists.h"
#include "basis/selection_lists.h"
#include "methods/frp/column_wrap.h"
#include "methods/frp/wrap_checks.h"
#include "platform/fortran.h"
#include "preview/qovfig.h"
#include "preview/qovfig2.h"
#include "resources/dialog157_fields.h"
#include "toolkit/toolkit.h"

namespace qov::frp {

using namespace qov::basis;

namespace {

const char* const kFile = "qov-0521.TXT ";
const char* const kHeader = " 这是qovxwzyb屏幕交互输入形成的输入数据文件";
const char* const kNames = " IB,IH,ICS,ISS,JHJ,JJG,JSF,JWF,JXW,IRS,LO,TF,ZL";

// A circle wrapped, or a rectangle with its faces built out into arcs.
void preview(const AxialRatioInput& in) {
  IGrSelect(3, dlg157::kPreview);
  if (in.IB == 0)
    SFIGCG(ColumnWork{ColumnWork::Wrap, false, true}, 0, in.IB, in.IH);
  else
    SFIG520(507, in.IB, in.IH, in.IRS, 2);
}

// A circular column of 500 mm under 2000 kN with a sheet of 0.167 mm: input
// that passes the checks and that the method takes (l0/D = 10).
void put_defaults() {
  WDialogPutInteger(dlg157::kWidth, 0);
  WDialogPutInteger(dlg157::kHeight, 500);
  WDialogPutMenu(dlg157::kConcrete, CONCRETE_GRADES_C13_C80, 3, 24, 6);      // C18
  WDialogPutMenu(dlg157::kHoopGrade, BAR_GRADES, 3, 5, 2);                   // 300
  WDialogPutMenu(dlg157::kProduct, FIBRE_PRODUCT_CODES, 7, 8, 1);            // CFS2500
  WDialogPutMenu(dlg157::kEnvironment, INDOOR_OUTDOOR_ENVIRONMENTS, 8, 2, 1);
  WDialogPutMenu(dlg157::kShape, COLUMN_SHAPES, 10, 2, 1);
  WDialogPutInteger(dlg157::kStripWidth, 100);
  WDialogPutInteger(dlg157::kStripSpacing, 100);
  WDialogPutInteger(dlg157::kRadius, 30);
  WDialogPutInteger(dlg157::kLength, 5000);
  WDialogPutReal(dlg157::kThickness, 0.167f, "(F6.3)");
  WDialogPutReal(dlg157::kAxialForce, 2000.0f, "(F9.2)");
}

}  // namespace

void GPDLGZYB(const int& MODE, const int& LPATH, std::string& PATH, std::string& NAME, int& NERR,
              AxialRatioInput& in) {
  NERR = 0;
  const std::string file = input_data_file(LPATH, kFile, PATH);
  if (MODE != 0 && MODE != 1) return;

  if (MODE == 1) {
    // The value record: eleven integers, TF and ZL.
    AxialRatioInput t = in;
    InputFile f(file);
    f.read(t.IB, t.IH, t.ICS, t.ISS, t.JHJ, t.JJG, t.JSF, t.JWF, t.JXW, t.IRS, t.LH0, t.TF, t.ZL);
    // A stored value that its field does not take is as malformed as one
    // that does not read.
    f.check_field(1, dlg157::kWidth, t.IB);
    f.check_field(2, dlg157::kHeight, t.IH);
    f.check_field(7, dlg157::kStripSpacing, t.JSF);
    f.check_field(8, dlg157::kStripWidth, t.JWF);
    f.check_field(10, dlg157::kRadius, t.IRS);
    f.check_field(11, dlg157::kLength, t.LH0);
    f.check_field(12, dlg157::kThickness, t.TF);
    f.check_field(13, dlg157::kAxialForce, t.ZL);
    if (!f.accepted()) {
      put_defaults();
      return;
    }
    in = t;
    WDialogPutInteger(dlg157::kWidth, in.IB);
    WDialogPutInteger(dlg157::kHeight, in.IH);
    STCOMBCO(in.ICS, dlg157::kConcrete, CONCRETE_GRADES_C13_C80);
    preview(in);
    STCOMBGJ(in.ISS, dlg157::kHoopGrade, BAR_GRADES);
    STCOMXW(in.JXW, dlg157::kProduct, FIBRE_PRODUCT_CODES);
    WDialogPutMenu(dlg157::kEnvironment, INDOOR_OUTDOOR_ENVIRONMENTS, 8, 2, in.JHJ == 1 ? 1 : 2);
    WDialogPutMenu(dlg157::kShape, COLUMN_SHAPES, 10, 2, in.JJG == 2 ? 2 : 1);
    WDialogPutInteger(dlg157::kStripWidth, in.JWF);
    WDialogPutInteger(dlg157::kStripSpacing, in.JSF);
    WDialogPutInteger(dlg157::kRadius, in.IRS);
    WDialogPutInteger(dlg157::kLength, in.LH0);
    WDialogPutReal(dlg157::kThickness, in.TF, "(F6.3)");
    WDialogPutReal(dlg157::kAxialForce, in.ZL, "(F9.2)");
    return;
  }

  // Accept mode: the checks in their order.
  WDialogGetInteger(dlg157::kWidth, in.IB);
  if (in.IB != 0 && in.IB < 300) {
    input_message("矩形输入的 b 不能小于允许值 300 mm！");
    NERR = 1;
  }
  WDialogGetInteger(dlg157::kHeight, in.IH);
  if (in.IH < 300) {
    input_message("输入的 h 不能小于允许值 300 mm！");
    ++NERR;
  }
  check_wrap_rectangle(in.IB, in.IH, NERR);
  GTCOMBCO(dlg157::kConcrete, CONCRETE_GRADES_C13_C80, in.ICS);
  GTCOMBGJ(dlg157::kHoopGrade, BAR_GRADES, in.ISS);
  GTCOMXW(dlg157::kProduct, FIBRE_PRODUCT_CODES, in.JXW);
  check_wrap_product(in.JXW, NERR);
  int item = 0;
  WDialogGetMenu(dlg157::kEnvironment, item);
  in.JHJ = item == 1 ? 1 : 2;
  GTCOMCJG(dlg157::kShape, COLUMN_SHAPES, in.JJG);
  WDialogGetInteger(dlg157::kStripWidth, in.JWF);
  WDialogGetInteger(dlg157::kStripSpacing, in.JSF);
  if (in.JSF == 0) {
    input_message("纤维带间距不能是 0 ！");
    NERR = 1;
  }
  WDialogGetInteger(dlg157::kRadius, in.IRS);
  check_corner_radius(in.IB, in.IH, in.IRS, NERR);
  WDialogGetInteger(dlg157::kLength, in.LH0);
  WDialogGetReal(dlg157::kThickness, in.TF);
  check_sheet_thickness(in.TF, NERR);
  WDialogGetReal(dlg157::kAxialForce, in.ZL);
  NAME = member_name(dlg157::kMemberName);

  std::string record;
  for (int x : {in.IB, in.IH, in.ICS, in.ISS, in.JHJ, in.JJG, in.JSF, in.JWF, in.JXW, in.IRS, in.LH0})
    record += Iw(x, 6) + ",";
  record += Fw(in.TF, 6, 3) + "," + Fw(in.ZL, 9, 2);
  write_input_file(file, {record, kHeader, kNames});
  WDialogSelect(157);
  preview(in);
}

}  // namespace qov::frp
