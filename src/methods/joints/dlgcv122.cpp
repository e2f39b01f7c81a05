// Dialog of the storey shear capacity of a column of an A-class building
// (1201) on dialog 142. Fill mode puts the input-data file (or the defaults)
// into the fields and draws the section; accept mode reads and checks the
// fields, rewrites the file and draws the section again.
#include <string>

#include "basis/accept_checks.h"
#include "basis/input_file.h"
#include "basis/lists.h"
#include "basis/selection_lists.h"
#include "methods/joints/appraisal.h"
#include "methods/joints/appraisal_lists.h"
#include "platform/fortran.h"
#include "platform/text.h"
#include "preview/qovfig.h"
#include "resources/dialog142_fields.h"
#include "resources/layout.h"
#include "toolkit/toolkit.h"

namespace qov::joints {

using namespace qov::basis;
using namespace qov::dlg142;

namespace {

// The bare section of an appraisal, as the shell redraws it on a change.
const ColumnWork kBareColumn{ColumnWork::Bare, false, false, false};

void preview(const StoreyShearInput& in) {
  IGrSelect(3, kPreview);
  SFIGCG(kBareColumn, 4, in.IB, in.IH);
}

void put_defaults() {
  WDialogPutInteger(kWidth, 400);
  WDialogPutInteger(kHeight, 500);
  WDialogPutMenu(kConcrete, kAppraisalConcrete, 3, 20, 6);
  WDialogPutMenu(kBarGrade, kAppraisalBarGrades, 3, 5, 4);
  WDialogPutMenu(kStirrupGrade, kAppraisalBarGrades, 3, 5, 2);
  WDialogPutMenu(kStirrupDiameter, STIRRUP_DIAMETERS, 3, 7, 1);
  PUTSPANP(kSpacing, 100);
}

}  // namespace

void DLGCV122(int MODE, int LPATH, std::string& PATH, const AppraisalType& type,
              std::string& NAME, int& NERR, StoreyShearInput& in) {
  NERR = 0;
  const Rejections checks(NERR);
  const std::string file = basis::input_data_file(LPATH, type.file, PATH);
  if (MODE == 1) {
    StoreyShearInput t = in;
    InputFile f(file);
    f.read(t.IB, t.IH, t.IA, t.ICS, t.ISS, t.JSS, t.IDG, t.JS, t.JZS, t.LH0, t.ZL, t.AS);
    f.check_field(1, kWidth, t.IB);
    f.check_field(2, kHeight, t.IH);
    f.check_field(3, kCover, t.IA);
    f.check_field(9, kLegs, t.JZS);
    f.check_field(10, kClearHeight, t.LH0);
    f.check_field(11, kAxialForce, t.ZL);
    f.check_field(12, kAs, t.AS);
    if (!f.accepted()) {
      put_defaults();
      return;
    }
    in = t;
    WDialogPutInteger(kCover, in.IA);
    WDialogPutInteger(kClearHeight, in.LH0);
    if (in.LH0 < 1) input_message("柱高度 LH0 有误！", "严重错误!");
    WDialogPutInteger(kWidth, in.IB);
    WDialogPutInteger(kHeight, in.IH);
    preview(in);
    STCOMBCJD(in.ICS, kConcrete, kAppraisalConcrete);
    STCOMBGJD(in.ISS, kBarGrade, kAppraisalBarGrades);
    WDialogPutReal(kAxialForce, in.ZL, "(F9.2)");
    WDialogPutReal(kAs, in.AS, "(F9.1)");
    STCOMBGJD(in.JSS, kStirrupGrade, kAppraisalBarGrades);
    STCOMBGD(in.IDG, kStirrupDiameter, STIRRUP_DIAMETERS);
    PUTSPANP(kSpacing, in.JS);
    WDialogPutInteger(kLegs, in.JZS);
    return;
  }
  if (MODE != 0) return;

  accept_cover(kCover, in.IA, NERR);
  WDialogGetInteger(kClearHeight, in.LH0);
  if (in.LH0 < 1) {
    input_message("柱高度 LH0 有误！", "严重错误!");
    NERR = 1;
  }
  WDialogGetReal(kAxialForce, in.ZL);
  if (in.ZL < 0.0f) checks.reject("本软件不能计算受拉力的A类柱受剪承载力！");
  WDialogGetReal(kAs, in.AS);
  if (in.AS < 0.1f) checks.reject("纵向受力钢筋截面积As不能是0 ！");
  accept_rectangle(kWidth, in.IB, kHeight, in.IH, NERR,
                   "本软件暂时还不能计算圆截面柱受剪承载力！");
  if (in.IB == 0 && in.IH < 300) input_message("暂时不能计算圆形截面！");
  // (The flexural capacity's lever h0 - a' = h - 2a between the two bar
  // layers a length: the type's row, judged by the shell.)
  GTCOMBCJD(kConcrete, kAppraisalConcrete, in.ICS);
  GTCOMBGJD(kBarGrade, kAppraisalBarGrades, in.ISS);
  if (in.ISS >= 400 && in.ICS <= 24)
    input_message("HRB400及以上钢筋不应用于混凝土强度等级低于C25 ！");
  GTCOMBGJD(kStirrupGrade, kAppraisalBarGrades, in.JSS);
  GTCOMBGD(kStirrupDiameter, STIRRUP_DIAMETERS, in.IDG);
  GETPLSPN(kSpacing, in.JS);
  WDialogGetInteger(kLegs, in.JZS);
  // (no legs: the capacity's stirrup term has nothing to count and the
  // calculation cannot take it, as the other refused values)
  if (in.JZS == 0) checks.reject("箍筋肢数不能是 0！");
  NAME = member_name(kMemberName);

  std::string record;
  for (int v : {in.IB, in.IH, in.IA, in.ICS, in.ISS, in.JSS, in.IDG, in.JS, in.JZS})
    record += Iw(v, 6) + ",";
  record += Iw(in.LH0, 8) + "," + Fw(in.ZL, 10, 2) + "," + Fw(in.AS, 10, 2);
  write_input_file(file, {record, " 这是QOV122屏幕交互输入形成的输入数据文件",
                          " IB,IH,IA,ICS,ISS,JSS,IDG,JS,JZS,LH0,ZL,AS"});

  WDialogSelect(142);
  preview(in);
}

}  // namespace qov::joints
