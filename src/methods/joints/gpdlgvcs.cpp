// Dialog of the shear capacity of a column of an A- or B-class building
// (1205) on dialog 144. Fill mode puts the input-data file (or the defaults)
// into the fields and draws the section with its stirrup legs; accept mode
// reads and checks the fields, rewrites the file and draws the section again.
#include <string>

#include "basis/accept_checks.h"
#include "basis/input_file.h"
#include "basis/lists.h"
#include "basis/selection_lists.h"
#include "methods/joints/appraisal.h"
#include "methods/joints/appraisal_lists.h"
#include "platform/fortran.h"
#include "platform/text.h"
#include "preview/qovfig2.h"
#include "resources/dialog144_fields.h"
#include "resources/layout.h"
#include "toolkit/toolkit.h"

namespace qov::joints {

using namespace qov::basis;
using namespace qov::dlg144;

namespace {

void preview(const ColumnShearInput& in) {
  IGrSelect(3, kPreview);
  FIGSTRIP(in.IB, in.IH, in.JZS, in.JZS);
}

void put_defaults() {
  WDialogPutInteger(kWidth, 600);
  WDialogPutInteger(kHeight, 600);
  WDialogPutMenu(kConcrete, kAppraisalConcrete, 3, 20, 6);
  WDialogPutMenu(kStirrupGrade, kAppraisalSteelStrengths, 4, 6, 2);
  WDialogPutMenu(kStirrupDiameter, STIRRUP_DIAMETERS, 3, 7, 1);
  WDialogPutMenu(kBuildingClass, kAppraisalClasses, 7, 2, 2);
}

}  // namespace

void GPDLGVCS(int MODE, int LPATH, std::string& PATH, const AppraisalType& type,
              std::string& NAME, int& NERR, ColumnShearInput& in) {
  NERR = 0;
  const Rejections checks(NERR);
  const std::string file = basis::input_data_file(LPATH, type.file, PATH);
  if (MODE == 1) {
    ColumnShearInput t = in;
    InputFile f(file);
    f.read(t.IB, t.IH, t.IA, t.ICS, t.JSS, t.LH0, t.Labc, t.IDG, t.JZS, t.JS, t.ZL);
    f.check_field(1, kWidth, t.IB);
    f.check_field(2, kHeight, t.IH);
    f.check_field(3, kCover, t.IA);
    f.check_field(6, kClearHeight, t.LH0);
    f.check_field(9, kLegs, t.JZS);
    f.check_field(10, kSpacing, t.JS);
    f.check_field(11, kAxialForce, t.ZL);
    if (!f.accepted()) {
      put_defaults();
      return;
    }
    in = t;
    WDialogPutInteger(kCover, in.IA);
    WDialogPutInteger(kClearHeight, in.LH0);
    if (in.LH0 < 1) {
      input_message("柱高度 LH0 有误！", "严重错误!");
      NERR = 1;
    }
    WDialogPutInteger(kWidth, in.IB);
    WDialogPutInteger(kHeight, in.IH);
    preview(in);
    STCOMBCJD(in.ICS, kConcrete, kAppraisalConcrete);
    STCOMBGSJ(in.JSS, kStirrupGrade, kAppraisalSteelStrengths);
    STCOMAB(in.Labc, kBuildingClass, kAppraisalClasses);
    WDialogPutInteger(kClearHeight, in.LH0);
    WDialogPutReal(kAxialForce, in.ZL, "(F9.2)");
    WDialogPutInteger(kSpacing, in.JS);
    STCOMBGD(in.IDG, kStirrupDiameter, STIRRUP_DIAMETERS);
    WDialogPutInteger(kLegs, in.JZS);
    return;
  }
  if (MODE != 0) return;

  accept_cover(kCover, in.IA, NERR);
  WDialogGetInteger(kClearHeight, in.LH0);
  if (in.LH0 < 1) {
    input_message("柱高度 H 不能是 0！", "严重错误!");
    NERR = 1;
  }
  WDialogGetReal(kAxialForce, in.ZL);  // tension is entered negative
  WDialogGetInteger(kSpacing, in.JS);
  if (in.JS < 1) {
    input_message("箍筋间距 s 不能是 0！", "严重错误!");
    NERR = 1;
  }
  accept_rectangle(kWidth, in.IB, kHeight, in.IH, NERR,
                   "本软件暂时还不能计算圆截面柱受剪承载力！");
  if (in.IB == 0 && in.IH < 300) checks.reject("圆截面直径 D 不得小于 300 mm！");
  GTCOMBCJD(kConcrete, kAppraisalConcrete, in.ICS);
  GTCOMBGSJ(kStirrupGrade, kAppraisalSteelStrengths, in.JSS);
  GTCOMAB(kBuildingClass, kAppraisalClasses, in.Labc);
  GTCOMBGD(kStirrupDiameter, STIRRUP_DIAMETERS, in.IDG);
  WDialogGetInteger(kLegs, in.JZS);
  // (no legs: the capacity's stirrup term has nothing to count and the
  // calculation cannot take it, as the other refused values)
  if (in.JZS == 0) checks.reject("箍筋肢数不能是 0！");
  NAME = member_name(kMemberName);

  std::string record;
  for (int v : {in.IB, in.IH, in.IA, in.ICS, in.JSS, in.LH0, in.Labc, in.IDG, in.JZS, in.JS})
    record += Iw(v, 7) + ",";
  record += Fw(in.ZL, 9, 2);
  write_input_file(file, {record, " 这是QOV屏幕交互输入形成的输入数据文件"});

  WDialogSelect(144);
  preview(in);
}

}  // namespace qov::joints
