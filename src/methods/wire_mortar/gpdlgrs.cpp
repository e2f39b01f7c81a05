#include "methods/wire_mortar/gpdlgrs.h"

#include "basis/accept_checks.h"
#include "basis/input_file.h"
#include "basis/lists.h"
#include "basis/selection_lists.h"
#include "platform/fortran.h"
#include "preview/qovfig2.h"
#include "resources/dialog121_fields.h"
#include "resources/layout.h"
#include "toolkit/toolkit.h"

namespace qov::wire_mortar {

using namespace qov::basis;

namespace {

const char* const kFile = "qov-0701.TXT";
const char* const kHeader = " 这是qovchara屏幕交互输入形成的输入数据文件";
const char* const kNames = " IB,IH,ICS,ISS,IA,ID,IDS,JS,JSS,IRS,NB,NH";

void preview(const WireWindingInput& in) { FIGSTRIP(in.IB, in.IH, in.NB, in.NH); }

// The stored values; false (the dialog takes its defaults) for a missing or
// empty file and, reported, for a value that cannot be read or that its field
// does not take.
bool read_record(const std::string& file, WireWindingInput& in) {
  using namespace dlg121;
  WireWindingInput r;
  InputFile f(file);
  f.read(r.IB, r.IH, r.ICS, r.ISS, r.IA, r.ID, r.IDS, r.JS, r.JSS, r.IRS, r.NB, r.NH);
  f.check_field(1, kWidth, r.IB);
  f.check_field(2, kHeight, r.IH);
  f.check_field(5, kCover, r.IA);
  f.check_field(8, kStirrupSpacing, r.JS);
  f.check_field(9, kWireSpacing, r.JSS);
  f.check_field(10, kRadius, r.IRS);
  f.check_field(11, kLegsB, r.NB);
  f.check_field(12, kLegsH, r.NH);
  if (!f.accepted()) return false;
  in = r;
  return true;
}

}  // namespace

void GPDLGRS(const int& MODE, const int& LPATH, std::string& PATH, std::string& NAME,
             WireWindingInput& in, int& NERR) {
  using namespace dlg121;
  NERR = 0;
  const std::string file = input_data_file(LPATH, kFile, PATH);
  if (MODE != 0 && MODE != 1) return;

  if (MODE == 1) {
    if (read_record(file, in)) {
      WDialogPutInteger(kWidth, in.IB);
      WDialogPutInteger(kHeight, in.IH);
      STCOMBGD(in.ID, kStirrupDiameter, STIRRUP_DIAMETERS);
      IGrSelect(3, kPreview);
      preview(in);
      STCOMBSD(in.IDS, kWireDiameter, WIRE_DIAMETERS);
      STCOMBGJ(in.ISS, kStirrupSteel, BAR_GRADES);
    } else {
      WDialogPutInteger(kWidth, 400);
      WDialogPutInteger(kHeight, 400);
      WDialogPutMenu(kStirrupDiameter, STIRRUP_DIAMETERS, 3, 7, 1);  // 6 mm
      WDialogPutMenu(kWireDiameter, WIRE_DIAMETERS, 1, 3, 1);        // 4 mm
      WDialogPutMenu(kStirrupSteel, BAR_GRADES, 3, 5, 2);            // 300
      in.IA = 40, in.NB = 2, in.NH = 2, in.JS = 100, in.JSS = 30, in.IRS = 10;
    }
    WDialogPutInteger(kCover, in.IA);
    WDialogPutInteger(kLegsB, in.NB);
    WDialogPutInteger(kLegsH, in.NH);
    WDialogPutInteger(kStirrupSpacing, in.JS);
    WDialogPutInteger(kWireSpacing, in.JSS);
    WDialogPutInteger(kRadius, in.IRS);
    return;
  }

  // Accept mode: the checks in the order the user reads the dialog.
  WDialogGetInteger(kWidth, in.IB);
  if (in.IB != 0 && in.IB < 50) {
    input_message("矩形输入的 b 不能小于允许值 50 mm！");
    NERR = 1;
  }
  WDialogGetInteger(kHeight, in.IH);
  if (in.IH < 50) {
    input_message("输入的 h 不能小于允许值 50 mm！");
    ++NERR;
  }
  if (in.IB > 0) {
    // 2 h > 3 b is h > 1.5 b in whole numbers.
    if (2LL * in.IH > 3LL * in.IB) {
      input_message("h不能大于1.5b ！");
      NERR = 1;
    }
    if (2LL * in.IB > 3LL * in.IH) {
      input_message("b不能大于1.5h ！");
      NERR = 1;
    }
  }
  GTCOMBGD(kStirrupDiameter, STIRRUP_DIAMETERS, in.ID);
  GTCOMBSD(kWireDiameter, WIRE_DIAMETERS, in.IDS);
  GTCOMBGJ(kStirrupSteel, BAR_GRADES, in.ISS);
  WDialogGetInteger(kCover, in.IA);
  if (in.IA == 0) {
    input_message("保护层厚度不能是 0 ！");
    NERR = 1;
  }
  reject_hoops_outside_cover(in.IA, in.ID, "纵筋保护层厚度不能小于箍筋直径d！", NERR);
  WDialogGetInteger(kLegsB, in.NB);
  WDialogGetInteger(kLegsH, in.NH);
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
  WDialogGetInteger(kStirrupSpacing, in.JS);
  WDialogGetInteger(kWireSpacing, in.JSS);
  WDialogGetInteger(kRadius, in.IRS);
  if (in.JS == 0) {
    input_message("箍筋间距不能是 0 ！");
    NERR = 1;
  }
  // The winding's ratio divides by the wire spacing.
  if (in.JSS == 0) {
    input_message("钢丝间距不能是 0 ！");
    NERR = 1;
  }
  NAME = member_name(kMemberName);

  // The input-data file, rejected values included.
  std::string record;
  for (int x : {in.IB, in.IH, in.ICS, in.ISS, in.IA, in.ID, in.IDS, in.JS, in.JSS, in.IRS, in.NB})
    record += Iw(x, 6) + ",";
  record += Iw(in.NH, 6);
  write_input_file(file, {record, kHeader, kNames});

  WDialogSelect(121);
  IGrSelect(3, kPreview);
  preview(in);
}

}  // namespace qov::wire_mortar
