#include "methods/prestress/gpdlg305.h"

#include <string>

#include "basis/accept_checks.h"
#include "basis/equal_angles.h"
#include "basis/input_file.h"
#include "basis/lists.h"
#include "basis/materials.h"
#include "basis/selection_lists.h"
#include "platform/fortran.h"
#include "preview/qovfig.h"
#include "resources/dialog101_fields.h"
#include "toolkit/toolkit.h"

namespace qov::prestress {

using namespace qov::basis;
using namespace dlg101;

namespace {

// Two angles on each side of the column, drawn at the four corners.
const ColumnWork kStrutsBothSides{ColumnWork::Angles, true};

void preview305(const StrutColumn& v) {
  IGrSelect(3, kPreview);
  SFIGCG(kStrutsBothSides, 0, v.IB, v.IH);
}

// A first opening: a C18 column 400 x 450 with HRB300 bars of 1256 mm2
// (4 x 20), l0 3000, struts of Q235 L50x6 tensioned laterally to 50 N/mm2.
void defaults305() {
  WDialogPutInteger(kB, 400);
  WDialogPutInteger(kH, 450);
  WDialogPutMenu(kConcrete, CONCRETE_GRADES_C13_C80, 3, 24, 6);  // C18
  WDialogPutMenu(kBars, BAR_GRADES, 3, 5, 2);                    // 300
  WDialogPutMenu(kSteel, STEEL_SECTION_GRADES, 4, 5, 1);  // Q235
  WDialogPutMenu(kAngle, equal_angle_list(), 8, 84, 2);  // L50x6
  WDialogPutInteger(kLc, 3000);
  WDialogPutInteger(kPrestress, 50);
  WDialogPutReal(kAs0, 1256.0f, "(F9.1)");
  WDialogPutRadioButton(kLateral);
}

}  // namespace

void check_strut_prestress(int ISGMP, int IQH, int& NERR) {
  const int fak = static_cast<int>(GETFAK(IQH));
  if (ISGMP > fak)
    Rejections(NERR).reject("输入的 σ'p 不能大于型钢屈服强度 " + std::to_string(fak) + " MPa！");
  else if (ISGMP > 80)
    input_message("输入的 σ'p 不宜大于 80 MPa！", "警告！");
}

void GPDLG305(const int& MODE, const int& LPATH, std::string& PATH, const int& CODE,
              std::string& NAME, int& NERR, StrutColumn& v) {
  NERR = 0;
  const Rejections checks(NERR);
  const std::string file = basis::input_data_file(LPATH, "qov305IN.TXT", PATH);
  if (MODE != 0 && MODE != 1) return;

  if (MODE == 1) {
    StrutColumn r = v;
    InputFile f(file);
    f.read(r.IB, r.IH, r.IC0, r.IS0, r.IQH, r.ISS, r.KEY, r.LC, r.ISGMP, r.AS0, r.ZL);
    f.check_field(1, kB, r.IB);
    f.check_field(2, kH, r.IH);
    f.check(7, r.KEY == 1 || r.KEY == 2);
    f.check_field(8, kLc, r.LC);
    f.check_field(9, kPrestress, r.ISGMP);
    f.check_field(10, kAs0, r.AS0);
    f.check_field(11, kForce, r.ZL);
    if (!f.accepted()) {
      defaults305();
      return;
    }
    v = r;
    STCOMBCO(v.IC0, kConcrete, CONCRETE_GRADES_C13_C80);
    STCOMBGJ(v.IS0, kBars, BAR_GRADES);
    STCOMBGQ(v.IQH, kSteel, STEEL_SECTION_GRADES);
    STCOMBSL(v.ISS, kAngle, equal_angle_list());
    WDialogPutInteger(kLc, v.LC);
    WDialogPutInteger(kB, v.IB);
    WDialogPutInteger(kH, v.IH);
    WDialogPutInteger(kPrestress, v.ISGMP);
    WDialogPutReal(kAs0, v.AS0, "(F9.1)");
    WDialogPutRadioButton(v.KEY == 1 ? kLateral : kJacking);
    preview305(v);
    return;
  }

  WDialogGetInteger(kLc, v.LC);
  if (v.LC == 0) checks.reject("柱高不能是 0 ！");
  read_section_size(kB, kH, v.IB, v.IH, "输入的", NERR);
  WDialogGetInteger(kPrestress, v.ISGMP);
  GTCOMBGQ(kSteel, STEEL_SECTION_GRADES, v.IQH);
  check_strut_prestress(v.ISGMP, v.IQH, NERR);
  WDialogGetReal(kAs0, v.AS0);
  if (v.AS0 < 0.1f) checks.reject("纵向受压钢筋截面积A’s0不能是0 ！");
  WDialogGetReal(kForce, v.ZL);
  GTCOMBCO(kConcrete, CONCRETE_GRADES_C13_C80, v.IC0);
  if (v.IC0 < 20) input_message("预应力加固法混凝土强度等级不宜低于C20 ！", "警告！");
  GTCOMBGJ(kBars, BAR_GRADES, v.IS0);
  // GB50010-2010 4.1.2: HRB400 and above want concrete of C25 or more (advice).
  warn_hrb400_below_c25(v.IS0, v.IC0);
  GTCOMBSL(kAngle, equal_angle_list(), v.ISS);
  WDialogGetRadioButton(kLateral, v.KEY);
  NAME = member_name(kMemberName);

  std::string record;
  for (int x : {v.IB, v.IH, v.IC0, v.IS0, v.IQH, v.ISS, v.KEY, v.LC, v.ISGMP})
    record += Iw(x, 7) + ",";
  record += Fw(v.AS0, 9, 2) + "," + Fw(v.ZL, 9, 2);
  write_input_file(file, {record, " 这是QOV305屏幕交互输入形成的输入数据文件",
                          " IB,IH,IC0,IS0,IQH,ISS,KEY,LH0,ISGMP,AS0,ZL"});
  WDialogSelect(101);
  preview305(v);
}

}  // namespace qov::prestress
