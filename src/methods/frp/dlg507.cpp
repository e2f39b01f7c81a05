#include "methods/frp/dlg507.h"

#include <algorithm>
#include <climits>

#include "basis/accept_checks.h"
#include "basis/bars.h"
#include "basis/input_file.h"
#include "basis/lists.h"
#include "basis/selection_lists.h"
#include "methods/frp/column_wrap.h"
#include "platform/fortran.h"
#include "preview/qovfig.h"
#include "resources/dialog122_fields.h"
#include "toolkit/toolkit.h"

namespace qov::frp {

using namespace qov::basis;

namespace {

const char* const kFile = "QOVC507.TXT";
const char* const kHeader = " 这是qovc505屏幕交互输入形成的输入数据文件";

// The wrapped section with the bars KFDND1 gives it.
void preview(const ConfinedColumnInput& in) {
  IGrSelect(3, dlg122::kPreview);
  // The packed size 1000 b + h/10, held within an int for the widest sections.
  const long long packed = 1000LL * in.IB + in.IH / 10;
  const int n = KFDND1(static_cast<int>(std::min<long long>(packed, INT_MAX)));
  SFIGCG(ColumnWork{ColumnWork::Wrap, false, true}, n, in.IB, in.IH);
}

void put_defaults() {
  WDialogPutInteger(dlg122::kWidth, 0);
  WDialogPutInteger(dlg122::kHeight, 400);
  WDialogPutMenu(dlg122::kConcrete, CONCRETE_GRADES_C13_C80, 3, 24, 6);  // C18
  WDialogPutMenu(dlg122::kBarGrade, BAR_GRADES, 3, 5, 2);                // 300
  WDialogPutMenu(dlg122::kModulus, FIBRE_MODULI, 6, 11, 2);              // 230000
  WDialogPutMenu(dlg122::kImportance, MEMBER_IMPORTANCE, 4, 2, 1);       // 一般
  WDialogPutInteger(dlg122::kRadius, 20);
  WDialogPutInteger(dlg122::kLayers, 3);
  WDialogPutInteger(dlg122::kLength, 3000);
}

}  // namespace

void DLG507(const int& MODE, const int& LPATH, std::string& PATH, std::string& NAME, int& NERR,
            ConfinedColumnInput& in) {
  NERR = 0;
  const std::string file = input_data_file(LPATH, kFile, PATH);
  if (MODE != 0 && MODE != 1) return;

  if (MODE == 1) {
    // The value record: nine integers, A's0 and tf.
    ConfinedColumnInput t = in;
    int importance = 1;
    InputFile f(file);
    f.read(t.IB, t.IH, t.IRS, t.IC0, t.ISS, t.IEF, t.LH0, t.NH, importance, t.ASB, t.TF);
    // A stored value that its field does not take is as malformed as one
    // that does not read.
    f.check_field(1, dlg122::kWidth, t.IB);
    f.check_field(2, dlg122::kHeight, t.IH);
    f.check_field(3, dlg122::kRadius, t.IRS);
    f.check_field(7, dlg122::kLength, t.LH0);
    f.check_field(8, dlg122::kLayers, t.NH);
    f.check_field(10, dlg122::kBarArea, t.ASB);
    f.check_field(11, dlg122::kThickness, t.TF);
    if (!f.accepted()) {
      put_defaults();
      return;
    }
    in = t;
    in.EPSF = importance == 2 ? 0.0035f : 0.0045f;
    WDialogPutInteger(dlg122::kWidth, in.IB);
    WDialogPutInteger(dlg122::kHeight, in.IH);
    STCOMBCO(in.IC0, dlg122::kConcrete, CONCRETE_GRADES_C13_C80);
    STCOMBGJ(in.ISS, dlg122::kBarGrade, BAR_GRADES);
    preview(in);
    STCOMBFE(in.IEF, dlg122::kModulus, FIBRE_MODULI);
    WDialogPutMenu(dlg122::kImportance, MEMBER_IMPORTANCE, 4, 2, importance == 2 ? 2 : 1);
    WDialogPutInteger(dlg122::kRadius, in.IRS);
    WDialogPutInteger(dlg122::kLayers, in.NH);
    WDialogPutInteger(dlg122::kLength, in.LH0);
    WDialogPutReal(dlg122::kBarArea, in.ASB, "(F7.1)");
    WDialogPutReal(dlg122::kThickness, in.TF, "(F5.3)");
    return;
  }

  // Accept mode: the checks in their order.
  WDialogGetInteger(dlg122::kWidth, in.IB);
  if (in.IB != 0 && in.IB < 50) {
    input_message("矩形输入的 b 不能小于允许值 50 mm！");
    NERR = 1;
  }
  WDialogGetInteger(dlg122::kHeight, in.IH);
  if (in.IH < 50) {
    input_message("输入的 h 不能小于允许值 50 mm！");
    ++NERR;
  }
  GTCOMBCO(dlg122::kConcrete, CONCRETE_GRADES_C13_C80, in.IC0);
  reject_below_c15(in.IC0, NERR);
  GTCOMBGJ(dlg122::kBarGrade, BAR_GRADES, in.ISS);
  warn_hrb400_below_c25(in.ISS, in.IC0);
  GTCOMBFE(dlg122::kModulus, FIBRE_MODULI, in.IEF);
  int item = 0;
  WDialogGetMenu(dlg122::kImportance, item);
  const int importance = item == 2 ? 2 : 1;
  in.EPSF = importance == 1 ? 0.0045f : 0.0035f;
  WDialogGetInteger(dlg122::kRadius, in.IRS);
  WDialogGetInteger(dlg122::kLayers, in.NH);
  // GB55021-2021 6.5.12: at least three layers from 2022 on (advice).
  if (in.NH < 3) input_message("2022年及以后工程，纤维层数不能少于3层(GB55021-2021第6.5.12条) ！");
  WDialogGetInteger(dlg122::kLength, in.LH0);
  WDialogGetReal(dlg122::kBarArea, in.ASB);
  WDialogGetReal(dlg122::kThickness, in.TF);
  NAME = member_name(dlg122::kMemberName);

  std::string record;
  for (int x : {in.IB, in.IH, in.IRS, in.IC0, in.ISS, in.IEF, in.LH0, in.NH, importance})
    record += Iw(x, 7) + ",";
  record += Fw(in.ASB, 7, 1) + "," + Fw(in.TF, 9, 5);
  write_input_file(file, {record, kHeader});
  WDialogSelect(122);
  preview(in);
}

}  // namespace qov::frp
