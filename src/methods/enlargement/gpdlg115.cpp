#include "methods/enlargement/gpdlg115.h"

#include "basis/accept_checks.h"
#include "basis/input_file.h"
#include "basis/lists.h"
#include "basis/selection_lists.h"
#include "platform/fortran.h"
#include "preview/qovfig.h"
#include "resources/dialog123_fields.h"
#include "toolkit/toolkit.h"

namespace qov::enlargement {

using namespace qov::basis;

namespace {

const char* const kFile = "qov-0115.TXT";
const char* const kHeader = " 这是QOV-115屏幕交互输入形成的输入数据文件";
const char* const kNames = " IA0,IA,IB1,IH1,IB,IH,IDG,IS0,JDG,ISS,NH,NV,AS0,AS";

// The existing section with its hoop and legs inside the enlarged one.
void preview(const ColumnRatioInput& in) {
  IGrSelect(3, dlg123::kPreview);
  SFIG1A(true, in.IB, in.IH, in.IB1, in.IH1, in.NH, in.NV);
}

// A missing or empty file. The covers are 30 mm (a cover is at most 100 mm
// and less than half a side) and the bars and legs those of a common column,
// so that the defaults pass the dialog's checks.
void put_defaults() {
  WDialogPutInteger(dlg123::kWidthOld, 550);
  WDialogPutInteger(dlg123::kHeightOld, 550);
  WDialogPutMenu(dlg123::kStirrupDiameterOld, STIRRUP_DIAMETERS, 3, 7, 1);  // 6 mm
  PUTSPANP(dlg123::kStirrupSpacingOld, 100);
  WDialogPutInteger(dlg123::kCoverOld, 30);
  WDialogPutInteger(dlg123::kWidthNew, 700);
  WDialogPutInteger(dlg123::kHeightNew, 700);
  WDialogPutMenu(dlg123::kStirrupDiameterNew, STIRRUP_DIAMETERS, 3, 7, 1);  // 6 mm
  PUTSPANP(dlg123::kStirrupSpacingNew, 100);
  WDialogPutInteger(dlg123::kCoverNew, 30);
  WDialogPutInteger(dlg123::kLegsB, 2);
  WDialogPutInteger(dlg123::kLegsH, 2);
  WDialogPutReal(dlg123::kBarsOld, 2036.0f, "(F7.1)");
  WDialogPutReal(dlg123::kBarsNew, 1256.0f, "(F7.1)");
}

}  // namespace

void GPDLG115(const int& MODE, const int& LPATH, std::string& PATH, const int&,
              std::string& NAME, ColumnRatioInput& in, int& NERR) {
  auto& [IA0, IA, IB1, IH1, IB, IH, IDG, IS0, JDG, ISS, NH, NV, AS0, AS] = in;
  NERR = 0;
  const std::string file = input_data_file(LPATH, kFile, PATH);
  if (MODE != 0 && MODE != 1) return;

  if (MODE == 1) {
    // The value record: 12 integers and 2 reals.
    ColumnRatioInput r = in;
    InputFile f(file);
    f.read(r.IA0, r.IA, r.IB1, r.IH1, r.IB, r.IH, r.IDG, r.IS0, r.JDG, r.ISS, r.NH, r.NV, r.AS0,
           r.AS);
    // A stored value that its field does not take (a file edited by hand)
    // is as malformed as one that does not read.
    f.check_field(1, dlg123::kCoverOld, r.IA0);
    f.check_field(2, dlg123::kCoverNew, r.IA);
    f.check_field(3, dlg123::kWidthOld, r.IB1);
    f.check_field(4, dlg123::kHeightOld, r.IH1);
    f.check_field(5, dlg123::kWidthNew, r.IB);
    f.check_field(6, dlg123::kHeightNew, r.IH);
    f.check_field(11, dlg123::kLegsB, r.NH);
    f.check_field(12, dlg123::kLegsH, r.NV);
    f.check_field(13, dlg123::kBarsOld, r.AS0);
    f.check_field(14, dlg123::kBarsNew, r.AS);
    if (!f.accepted()) {
      put_defaults();
      return;
    }
    in = r;
    WDialogPutInteger(dlg123::kCoverOld, IA0);
    WDialogPutInteger(dlg123::kLegsB, NH);
    WDialogPutInteger(dlg123::kLegsH, NV);
    WDialogPutInteger(dlg123::kCoverNew, IA);
    WDialogPutInteger(dlg123::kWidthOld, IB1);
    WDialogPutInteger(dlg123::kHeightOld, IH1);
    WDialogPutInteger(dlg123::kWidthNew, IB);
    WDialogPutInteger(dlg123::kHeightNew, IH);
    STCOMBGD(IDG, dlg123::kStirrupDiameterOld, STIRRUP_DIAMETERS);
    PUTSPANP(dlg123::kStirrupSpacingOld, IS0);
    STCOMBGD(JDG, dlg123::kStirrupDiameterNew, STIRRUP_DIAMETERS);
    PUTSPANP(dlg123::kStirrupSpacingNew, ISS);
    preview(in);
    WDialogPutReal(dlg123::kBarsOld, AS0, "(F7.1)");
    WDialogPutReal(dlg123::kBarsNew, AS, "(F7.1)");
    return;
  }

  // Accept mode: every check runs; a rejection sets the count to 1, the
  // sizes raise it by one.
  const Rejections checks(NERR);
  WDialogGetInteger(dlg123::kCoverOld, IA0);
  if (IA0 == 0) checks.reject("原纵筋保护层厚度C0不能是0！");
  WDialogGetInteger(dlg123::kCoverNew, IA);
  WDialogGetInteger(dlg123::kLegsB, NH);
  WDialogGetInteger(dlg123::kLegsH, NV);
  if (IA < 1) checks.reject("纵筋保护层厚度C不能是0 ！");
  WDialogGetReal(dlg123::kBarsOld, AS0);
  if (AS0 < 0.1f) checks.reject("纵向钢筋截面积As0不能是0 ！");
  WDialogGetReal(dlg123::kBarsNew, AS);
  if (AS < 0.1f) checks.reject("纵向钢筋截面积As1不能是0 ！");
  GTCOMBGD(dlg123::kStirrupDiameterOld, STIRRUP_DIAMETERS, IDG);
  GETPLSPN(dlg123::kStirrupSpacingOld, IS0);
  WDialogGetInteger(dlg123::kWidthOld, IB1);
  if (IB1 < 50) checks.count("输入的 b0 不能小于允许值 50 mm！");
  WDialogGetInteger(dlg123::kHeightOld, IH1);
  WDialogGetInteger(dlg123::kWidthNew, IB);
  if (IB < IB1) checks.count("加固后柱截面宽度b不能小于原截面尺寸！");
  WDialogGetInteger(dlg123::kHeightNew, IH);
  if (IH1 < 50) checks.count("输入的 h0 不能小于允许值 50 mm！");
  if (IH < IH1) checks.count("加固后柱截面高度h不能小于原截面尺寸！");
  // The hoops lie inside the covers: a cover of half a side or more leaves
  // no hoop length and no core area (the core area divides the ratio).
  if (IB1 >= 50 && IH1 >= 50 && (2 * IA0 >= IB1 || 2 * IA0 >= IH1))
    checks.reject("原纵筋保护层厚度C0过大，应小于原截面边长的一半！");
  if (IB >= 50 && IH >= 50 && (2 * IA >= IB || 2 * IA >= IH))
    checks.reject("纵筋保护层厚度C过大，应小于加固后截面边长的一半！");
  GTCOMBGD(dlg123::kStirrupDiameterNew, STIRRUP_DIAMETERS, JDG);
  reject_hoops_outside_cover(IA0, IDG, "原纵筋保护层厚度C0不能小于原箍筋直径d0！", NERR);
  reject_hoops_outside_cover(IA, JDG, "纵筋保护层厚度C不能小于新增箍筋直径d！", NERR);
  GETPLSPN(dlg123::kStirrupSpacingNew, ISS);
  NAME = member_name(dlg123::kMemberName);

  // The input-data file, rejected values included.
  std::string record;
  for (int x : {IA0, IA, IB1, IH1, IB, IH, IDG, IS0, JDG, ISS, NH, NV}) record += Iw(x, 7) + ",";
  record += Fw(AS0, 9, 2) + "," + Fw(AS, 9, 2);
  write_input_file(file, {record, kHeader, kNames});

  WDialogSelect(123);
  preview(in);
}

}  // namespace qov::enlargement
