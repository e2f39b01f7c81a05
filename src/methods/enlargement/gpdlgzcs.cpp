#include "methods/enlargement/gpdlgzcs.h"

#include "basis/accept_checks.h"
#include "basis/input_file.h"
#include "basis/lists.h"
#include "basis/selection_lists.h"
#include "basis/stability.h"
#include "platform/fortran.h"
#include "preview/qovfig.h"
#include "resources/dialog137_fields.h"
#include "toolkit/toolkit.h"

namespace qov::enlargement {

using namespace qov::basis;

namespace {

const char* const kHeader = " 这是VAVADID屏幕交互输入形成的输入数据文件";
const char* const kNames = " IB0,IH0,IB,IH,IC0,IS0,ICS,ISS,LH0,AS0,ZL";

// The existing section inside the enlarged one (a circle when b1 is 0), or
// the column with its replaced band: a nominal 50 mm for 201, t for 202, 203.
void preview(const AxialColumnType& type, const AxialColumnInput& in) {
  IGrSelect(3, dlg137::kPreview);
  if (type.enlarged) {
    if (in.IB0 > 0)
      ZDCFIG(in.IB0, in.IH0, in.IB, in.IH);
    else
      DBCIRCLE(in.IH0, in.IH, 0);
  } else if (!type.thickness_given) {
    ZDCFIG(in.IB0 - 100, in.IH0 - 100, in.IB0, in.IH0);
  } else {
    ZDCFIG(in.IB0 - 2 * in.IB, in.IH0 - 2 * in.IB, in.IB0, in.IH0);
  }
}

// A missing or empty file: the lists at their default items, the sections,
// the length, and the bars and the load of the type's row.
void put_defaults(const AxialColumnType& type) {
  WDialogPutMenu(dlg137::kBarsOld, BAR_GRADES, 3, 5, 2);                    // 300
  WDialogPutMenu(dlg137::kConcreteNew, CONCRETE_GRADES_C20_C80, 3, 13, 2);  // C25
  if (type.enlarged) {
    WDialogPutMenu(dlg137::kConcreteOld, CONCRETE_GRADES_C13_C80, 3, 24, 6);  // C18
    WDialogPutMenu(dlg137::kBarsNew, BAR_GRADES, 3, 5, 2);                    // 300
  } else {
    WDialogPutMenu(dlg137::kConcreteOld, CONCRETE_GRADES_C9_C80, 3, 28, 12);  // C20
    WDialogPutMenu(dlg137::kBarsNew, PROPPING_CHOICES, 6, 2, 1);              // 无
  }
  WDialogPutInteger(dlg137::kLength, 3000);
  WDialogPutInteger(dlg137::kWidthOld, 300);
  WDialogPutInteger(dlg137::kHeightOld, 400);
  WDialogPutInteger(dlg137::kWidthNew, type.width);
  WDialogPutInteger(dlg137::kHeightNew, 600);
  WDialogPutReal(dlg137::kBarsOldArea, type.bars, "(F9.1)");
  WDialogPutReal(dlg137::kForce, type.load, "(F9.2)");
}

}  // namespace

void GPDLGZCS(const int& MODE, const int& LPATH, std::string& PATH, const AxialColumnType& type,
              std::string& NAME, AxialColumnInput& in, int& NERR) {
  auto& [IB0, IH0, IB, IH, IC0, IS0, ICS, ISS, LH0, AS0, ZL] = in;
  NERR = 0;
  const std::string file = input_data_file(LPATH, type.data_file, PATH);
  if (MODE != 0 && MODE != 1) return;

  if (MODE == 1) {
    // The value record: 9 integers, then 2 reals.
    AxialColumnInput r = in;
    InputFile f(file);
    f.read(r.IB0, r.IH0, r.IB, r.IH, r.IC0, r.IS0, r.ICS, r.ISS, r.LH0, r.AS0, r.ZL);
    // A stored value that its field does not take (a file edited by hand)
    // is as malformed as one that does not read.
    f.check_field(1, dlg137::kWidthOld, r.IB0);
    f.check_field(2, dlg137::kHeightOld, r.IH0);
    f.check_field(3, dlg137::kWidthNew, r.IB);
    f.check_field(4, dlg137::kHeightNew, r.IH);
    f.check_field(9, dlg137::kLength, r.LH0);
    f.check_field(10, dlg137::kBarsOldArea, r.AS0);
    f.check_field(11, dlg137::kForce, r.ZL);
    if (!f.accepted()) {
      put_defaults(type);
      return;
    }
    in = r;
    STCOMBGJ(IS0, dlg137::kBarsOld, BAR_GRADES);
    STCOMBCT(ICS, dlg137::kConcreteNew, CONCRETE_GRADES_C20_C80);
    if (type.code != 203) WDialogPutReal(dlg137::kForce, ZL, "(F9.2)");
    if (type.enlarged) {
      STCOMBCO(IC0, dlg137::kConcreteOld, CONCRETE_GRADES_C13_C80);
      STCOMBGJ(ISS, dlg137::kBarsNew, BAR_GRADES);
    } else {
      STCOMBCD(IC0, dlg137::kConcreteOld, CONCRETE_GRADES_C9_C80);
      STCOMBCA(ISS, dlg137::kBarsNew, PROPPING_CHOICES);
    }
    WDialogPutInteger(dlg137::kLength, LH0);
    WDialogPutInteger(dlg137::kWidthOld, IB0);
    WDialogPutInteger(dlg137::kHeightOld, IH0);
    WDialogPutInteger(dlg137::kWidthNew, IB);
    WDialogPutInteger(dlg137::kHeightNew, IH);
    // The area in the field's own format: what it shows is what is stored.
    WDialogPutReal(dlg137::kBarsOldArea, AS0, "(F9.1)");
    preview(type, in);
    return;
  }

  // Accept mode: every check runs; a rejection sets the count to 1.
  const Rejections checks(NERR);
  WDialogGetInteger(dlg137::kWidthOld, IB0);
  if (IB0 != 0 && IB0 < 50) checks.reject("矩形截面宽不能≤50mm ！");
  WDialogGetInteger(dlg137::kHeightOld, IH0);
  if (IH0 < 50) checks.reject("截面高不能≤50mm ！");
  WDialogGetInteger(dlg137::kLength, LH0);
  if (LH0 < 50) checks.reject("柱高不能是≤50mm ！");
  WDialogGetInteger(dlg137::kWidthNew, IB);
  if (type.enlarged && IB < IB0) checks.reject("增大加固后的柱宽b不得小于原柱宽b1！");
  if (type.enlarged && IB0 == 0 && IB > 0) checks.reject("圆截面b不能大于0 ！");
  WDialogGetInteger(dlg137::kHeightNew, IH);
  if (type.enlarged && IH < IH0) checks.reject("增大加固后的柱截面高h不得小于原截面高h1！");
  WDialogGetReal(dlg137::kBarsOldArea, AS0);
  if (AS0 < 0.1f) checks.reject("纵向受压钢筋截面积A’s不能是0 ！");
  // The bars in their concrete (the existing section, 109's jacket, the
  // replaced band of 202/203) are judged after this routine, as the type's
  // row describes its fields (enlargement_fields).
  if (type.code != 203)
    WDialogGetReal(dlg137::kForce, ZL);
  else
    ZL = 0.0f;
  if (type.thickness_given) {
    // The band of thickness t must leave a core: t below half of each side
    // (of the diameter of a circle); a band of no thickness replaces nothing
    // and leaves the grade of 202 without an area to carry the load.
    if (!band_leaves_core(IB0, IH0, IB)) checks.reject("混凝土置换厚度不能超出原截面范围！");
    if (IB < 1) checks.reject("置换混凝土厚度t不能是0 ！");
  }
  if (type.enlarged) {
    GTCOMBGJ(dlg137::kBarsNew, BAR_GRADES, ISS);
    GTCOMBCO(dlg137::kConcreteOld, CONCRETE_GRADES_C13_C80, IC0);
  } else {
    GTCOMBCA(dlg137::kBarsNew, PROPPING_CHOICES, ISS);
    GTCOMBCD(dlg137::kConcreteOld, CONCRETE_GRADES_C9_C80, IC0);
  }
  GTCOMBGJ(dlg137::kBarsOld, BAR_GRADES, IS0);
  // GB50010-2010 4.1.2: HRB400 and above want concrete of C25 or more (advice).
  if (type.enlarged) warn_hrb400_below_c25(IS0, IC0);
  GTCOMBCT(dlg137::kConcreteNew, CONCRETE_GRADES_C20_C80, ICS);
  if (type.enlarged && ICS < IC0) checks.reject("新增混凝土强度等级应不小于原混凝土强度等级！");
  if ((type.code == 201 || type.code == 203) && ICS <= IC0)
    checks.reject("置换用混凝土强度等级应大于原混凝土强度等级！");
  warn_hrb400_below_c25(ISS, ICS);
  NAME = member_name(dlg137::kMemberName);

  // The input-data file, rejected values included: 9 integers (I7), A's0
  // (F9.1) and N (F11.2) on one line, the header and the names.
  std::string record;
  for (int x : {IB0, IH0, IB, IH, IC0, IS0, ICS, ISS, LH0}) record += Iw(x, 7) + ",";
  record += Fw(AS0, 9, 1) + "," + Fw(ZL, 11, 2);
  write_input_file(file, {record, kHeader, kNames});

  WDialogSelect(137);
  preview(type, in);
}

}  // namespace qov::enlargement
