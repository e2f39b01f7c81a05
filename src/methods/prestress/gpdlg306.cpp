#include "methods/prestress/gpdlg306.h"

#include "basis/accept_checks.h"
#include "basis/equal_angles.h"
#include "basis/input_file.h"
#include "basis/lists.h"
#include "basis/selection_lists.h"
#include "basis/type_rows.h"
#include "methods/prestress/gpdlg305.h"
#include "platform/fortran.h"
#include "preview/qovfig.h"
#include "resources/dialog101_fields.h"
#include "toolkit/toolkit.h"

namespace qov::prestress {

using namespace qov::basis;
using namespace dlg101;

namespace {

// Two angles on the compression face, drawn at its corners.
const ColumnWork kStrutOneSide{ColumnWork::Angles};

const StrutColumnType kStrutColumnTypes[] = {
    {.code = 306, .file = "qov306IN.TXT", .end_moments = true},
    {.code = 307, .file = "qov307IN.TXT", .end_moments = false},
};

void preview306(const StrutColumn& v) {
  IGrSelect(3, kPreview);
  SFIGCG(kStrutOneSide, 4, v.IB, v.IH);
}

// A first opening: a C18 column 300 x 400 with 3 x 20 HRB300 bars at each
// face (942 mm2), a_s 40, l0 3000, a strut of Q235 L50x6 tensioned
// laterally to 50 N/mm2; N 300 kN with Mm 90 and Mn 70 kN*m (307: M 90).
void defaults306(const StrutColumnType& type) {
  WDialogPutInteger(kB, 300);
  WDialogPutInteger(kH, 400);
  WDialogPutInteger(kA, 40);
  WDialogPutMenu(kConcrete, CONCRETE_GRADES_C13_C80, 3, 24, 6);  // C18
  WDialogPutMenu(kBars, BAR_GRADES, 3, 5, 2);                    // 300
  WDialogPutMenu(kSteel, STEEL_SECTION_GRADES, 4, 5, 1);  // Q235
  WDialogPutMenu(kAngle, equal_angle_list(), 8, 84, 2);          // L50x6
  WDialogPutInteger(kLc, 3000);
  WDialogPutInteger(kPrestress, 50);
  WDialogPutReal(kAs0, 942.0f, "(F9.1)");
  WDialogPutReal(kForce, 300.0f, "(F9.2)");
  WDialogPutReal(kMoment, 90.0f, "(F9.2)");
  if (type.end_moments) WDialogPutReal(kSmaller, 70.0f, "(F9.2)");
  WDialogPutRadioButton(kLateral);
}

}  // namespace

const StrutColumnType& strut_column_type(int code) {
  return basis::row_of(kStrutColumnTypes, code);
}

void GPDLG306(const int& MODE, const int& LPATH, std::string& PATH, const StrutColumnType& type,
              std::string& NAME, int& NERR, StrutColumn& v) {
  NERR = 0;
  const Rejections checks(NERR);
  const std::string file = basis::input_data_file(LPATH, type.file, PATH);
  if (MODE != 0 && MODE != 1) return;

  if (MODE == 1) {
    StrutColumn r = v;
    InputFile f(file);
    f.read(r.IA, r.IB, r.IH, r.IC0, r.IS0, r.IQH, r.ISS, r.KEY, r.LC, r.ISGMP, r.AS0, r.ZL, r.XM2,
           r.XM1);
    f.check_field(1, kA, r.IA);
    f.check_field(2, kB, r.IB);
    f.check_field(3, kH, r.IH);
    f.check(8, r.KEY == 1 || r.KEY == 2);
    f.check_field(9, kLc, r.LC);
    f.check_field(10, kPrestress, r.ISGMP);
    f.check_field(11, kAs0, r.AS0);
    f.check_field(12, kForce, r.ZL);
    f.check_field(13, kMoment, r.XM2);
    if (type.end_moments) f.check_field(14, kSmaller, r.XM1);
    if (!f.accepted()) {
      defaults306(type);
      return;
    }
    v = r;
    STCOMBCO(v.IC0, kConcrete, CONCRETE_GRADES_C13_C80);
    STCOMBGJ(v.IS0, kBars, BAR_GRADES);
    STCOMBGQ(v.IQH, kSteel, STEEL_SECTION_GRADES);
    WDialogPutInteger(kPrestress, v.ISGMP);
    WDialogPutReal(kAs0, v.AS0, "(F9.1)");
    WDialogPutReal(kForce, v.ZL, "(F9.2)");
    WDialogPutReal(kMoment, v.XM2, "(F9.2)");
    if (type.end_moments) WDialogPutReal(kSmaller, v.XM1, "(F9.2)");
    STCOMBSL(v.ISS, kAngle, equal_angle_list());
    WDialogPutInteger(kLc, v.LC);
    WDialogPutInteger(kA, v.IA);
    WDialogPutInteger(kB, v.IB);
    WDialogPutInteger(kH, v.IH);
    WDialogPutRadioButton(v.KEY == 1 ? kLateral : kJacking);
    preview306(v);
    return;
  }

  WDialogGetInteger(kLc, v.LC);
  if (v.LC == 0) checks.reject("柱高不能是 0 ！");
  WDialogGetInteger(kA, v.IA);
  read_section_size(kB, kH, v.IB, v.IH, "输入的", NERR);
  // (The bars of both faces leave a lever arm h0 - a's = h - 2a_s: the
  // type's row, judged by the shell.)
  WDialogGetInteger(kPrestress, v.ISGMP);
  GTCOMBGQ(kSteel, STEEL_SECTION_GRADES, v.IQH);
  check_strut_prestress(v.ISGMP, v.IQH, NERR);
  WDialogGetReal(kAs0, v.AS0);
  if (v.AS0 < 0.1f) checks.reject("纵向钢筋截面积As不能是0 ！");
  WDialogGetReal(kForce, v.ZL);
  if (!(v.ZL > 0.0f)) checks.reject("柱轴向力N不能是0或小于0 ！");
  WDialogGetReal(kMoment, v.XM2);
  if (type.end_moments) {
    // Mn/Mm is the end-moment ratio of the second-order step.
    if (!(v.XM2 > 0.0f)) checks.reject("柱端弯矩Mm不能是0或小于0 ！");
    WDialogGetReal(kSmaller, v.XM1);
    if (v.XM1 < 0.0f || v.XM1 > v.XM2) checks.reject("M1不能大于M2，并且M1不能小于0！");
  } else {
    v.XM1 = 0.0f;
  }
  GTCOMBCO(kConcrete, CONCRETE_GRADES_C13_C80, v.IC0);
  if (v.IC0 < 20) input_message("预应力加固法混凝土强度等级不宜低于C20 ！", "警告！");
  GTCOMBGJ(kBars, BAR_GRADES, v.IS0);
  // GB50010-2010 4.1.2: HRB400 and above want concrete of C25 or more (advice).
  warn_hrb400_below_c25(v.IS0, v.IC0);
  GTCOMBSL(kAngle, equal_angle_list(), v.ISS);
  WDialogGetRadioButton(kLateral, v.KEY);
  NAME = member_name(kMemberName);

  std::string record;
  for (int x : {v.IA, v.IB, v.IH, v.IC0, v.IS0, v.IQH, v.ISS, v.KEY, v.LC, v.ISGMP})
    record += Iw(x, 7) + ",";
  record += Fw(v.AS0, 12, 2) + "," + Fw(v.ZL, 12, 2) + "," + Fw(v.XM2, 12, 2) + "," +
            Fw(v.XM1, 12, 2);
  write_input_file(file, {record, " 这是QOV306,7屏幕交互输入形成的输入数据文件",
                          " IA,IB,IH,IC0,IS0,IQH,ISS,KEY,LC,ISGMP,AS0,ZL,XM2,XM1"});
  WDialogSelect(101);
  preview306(v);
}

}  // namespace qov::prestress
