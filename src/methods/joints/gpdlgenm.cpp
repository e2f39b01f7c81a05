// Dialog of an eccentric force on a rectangular member of an A- or B-class
// building on dialog 145: the moment capacity of a column under a known
// compression (1203, reads l0) and the capacity in eccentric tension (1204,
// reads M). Fill mode puts the input-data file (or the defaults) into the
// fields and draws the section; accept mode reads and checks the fields,
// rewrites the file and draws the section again.
#include <string>

#include "basis/accept_checks.h"
#include "basis/input_file.h"
#include "basis/lists.h"
#include "methods/joints/appraisal.h"
#include "methods/joints/appraisal_lists.h"
#include "platform/fortran.h"
#include "platform/text.h"
#include "preview/bputfig1.h"
#include "resources/dialog145_fields.h"
#include "resources/layout.h"
#include "toolkit/toolkit.h"

namespace qov::joints {

using namespace qov::basis;
using namespace qov::dlg145;

namespace {

void preview(const EccentricForceInput& in) {
  IGrSelect(3, kPreview);
  BPUTFIG(1, 4, in.IB, in.IH);
}

void put_defaults(const AppraisalType& type) {
  WDialogPutInteger(kWidth, 400);
  WDialogPutInteger(kHeight, 500);
  WDialogPutCheckBox(kSeismic, 0);
  WDialogPutMenu(kBuildingClass, kAppraisalClasses, 7, 2, 2);
  WDialogPutMenu(kConcrete, kAppraisalConcrete, 3, 20, 6);
  WDialogPutMenu(kBarStrength, kAppraisalSteelStrengths, 4, 6, 2);
  if (type.length) WDialogPutInteger(kLength, 3000);
}

}  // namespace

void GPDLGENM(int MODE, int LPATH, std::string& PATH, const AppraisalType& type,
              std::string& NAME, int& NERR, EccentricForceInput& in) {
  NERR = 0;
  const Rejections checks(NERR);
  const std::string file = basis::input_data_file(LPATH, type.file, PATH);
  if (MODE == 1) {
    EccentricForceInput t = in;
    InputFile f(file);
    f.read(t.IA, t.IB, t.IH, t.ICS, t.ISS, t.KDZ, t.LABC, t.AS, t.ASB, t.N, t.LH0, t.M);
    f.check_field(1, kCover, t.IA);
    f.check_field(2, kWidth, t.IB);
    f.check_field(3, kHeight, t.IH);
    f.check_field(8, kAs, t.AS);
    f.check_field(9, kAsp, t.ASB);
    f.check_field(10, kAxialForce, t.N);
    if (type.length) f.check_field(11, kLength, t.LH0);
    if (type.moment) f.check_field(12, kMoment, t.M);
    if (!f.accepted()) {
      put_defaults(type);
      return;
    }
    in = t;
    WDialogPutInteger(kCover, in.IA);
    WDialogPutInteger(kWidth, in.IB);
    WDialogPutInteger(kHeight, in.IH);
    if (type.moment) WDialogPutReal(kMoment, in.M, "(F9.2)");
    if (type.length) {
      WDialogPutInteger(kLength, in.LH0);
      if (in.LH0 <= 0) input_message("柱高度 L0 有误！", "严重错误!");
    }
    put_flag(kSeismic, in.KDZ);
    STCOMAB(in.LABC, kBuildingClass, kAppraisalClasses);
    preview(in);
    STCOMBCJD(in.ICS, kConcrete, kAppraisalConcrete);
    STCOMBGSJ(in.ISS, kBarStrength, kAppraisalSteelStrengths);
    WDialogPutReal(kAxialForce, in.N, "(F9.2)");
    WDialogPutReal(kAs, in.AS, "(F9.1)");
    WDialogPutReal(kAsp, in.ASB, "(F9.1)");
    return;
  }
  if (MODE != 0) return;

  in.LH0 = 1;
  if (type.length) {
    WDialogGetInteger(kLength, in.LH0);
    if (in.LH0 <= 0) checks.reject("柱高度不能是 0 ！");
  }
  WDialogGetReal(kAxialForce, in.N);
  if (in.N < 0.01f) checks.reject("柱轴向力N不能是0或小于0 ！");
  WDialogGetReal(kAs, in.AS);
  if (in.AS < 0.1f) checks.reject("纵向受力钢筋截面积As不能是0 ！");
  WDialogGetReal(kAsp, in.ASB);
  if (in.ASB < 0.1f) checks.reject("纵向受力钢筋截面积A’s不能是0 ！");
  read_section_size(kWidth, kHeight, in.IB, in.IH, "矩形输入的", NERR);
  in.M = 1.0f;  // 1203: the ratio of the end moments
  if (type.moment) {
    WDialogGetReal(kMoment, in.M);
    if (in.M < 0.01f) checks.reject("柱端弯矩M不能是0或小于0 ！");
  }
  WDialogGetCheckBox(kSeismic, in.KDZ);
  GTCOMAB(kBuildingClass, kAppraisalClasses, in.LABC);
  accept_cover(kCover, in.IA, NERR);
  // (The lever h0 - a' = h - 2a between the two bar layers a length: the
  // type's row, judged by the shell.)
  GTCOMBCJD(kConcrete, kAppraisalConcrete, in.ICS);
  GTCOMBGSJ(kBarStrength, kAppraisalSteelStrengths, in.ISS);
  warn_hrb400_below_c25(in.ISS, in.ICS);
  NAME = member_name(kMemberName);

  std::string record;
  for (int v : {in.IA, in.IB, in.IH, in.ICS, in.ISS, in.KDZ, in.LABC}) record += Iw(v, 5) + ",";
  record += Fw(in.AS, 8, 1) + "," + Fw(in.ASB, 8, 1) + "," + Fw(in.N, 8, 2) + "," +
            Iw(in.LH0, 9) + "," + Fw(in.M, 10, 3);
  write_input_file(file, {record, " 这是WUG屏幕交互输入形成的输入数据文件"});

  WDialogSelect(145);
  preview(in);
}

}  // namespace qov::joints
