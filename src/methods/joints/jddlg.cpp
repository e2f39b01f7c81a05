// Dialog of the appraisal of a joint of an A- or B-class building (1206) on
// dialog 134: the existing joint only. Fill mode puts the input-data file (or the
// defaults) into the fields and draws the joint; accept mode reads and checks
// the fields, rewrites the file and draws the joint again.
#include <string>

#include "basis/accept_checks.h"
#include "basis/input_file.h"
#include "basis/lists.h"
#include "basis/selection_lists.h"
#include "methods/joints/appraisal_lists.h"
#include "methods/joints/joint_lines.h"
#include "methods/joints/joints.h"
#include "platform/fortran.h"
#include "platform/text.h"
#include "preview/bputfig1.h"
#include "toolkit/toolkit.h"

namespace qov::joints {

using namespace qov::basis;
using namespace field;

namespace {

void preview(const JointType& type, const JointInput& in) {
  float k = 0, xl = 0, yb = 0;
  BPUTFIGJ(type.work, in.IB0, in.IH0, in.LB, in.HB, in.IEC, in.KSBM, k, xl, yb);
}

void put_defaults(const JointType& type) {
  WDialogPutInteger(kColumnWidth, 600);
  WDialogPutInteger(kColumnDepth, 600);
  WDialogPutInteger(kBeamWidth, 200);
  WDialogPutInteger(kBeamHeight, 300);
  WDialogPutMenu(kBuildingClass, kAppraisalClasses, 7, 2, 2);
  WDialogPutMenu(kConcrete, kAppraisalConcrete, 3, 20, 6);
  WDialogPutMenu(kStirrupGrade, kAppraisalSteelStrengths, 4, 6, 1);
  WDialogPutMenu(kStirrupDiameter, STIRRUP_DIAMETERS, 3, 7, 1);
  WDialogPutMenu(kConfinement, JOINT_CONFINEMENT_FACTORS, 4, 3, 1);
  WDialogPutMenu(kStirrupSpacing, STIRRUP_SPACINGS, 3, 8, 1);
  IGrSelect(3, kPreview);
  float k = 0, xl = 0, yb = 0;
  BPUTFIGJ(type.work, 600, 600, 200, 300, 0, 0, k, xl, yb);
  WDialogPutReal(kAxialForce, 10.0f);
  WDialogPutInteger(kEccentricity, 0);
  WDialogPutInteger(kCoverBottom, 40);
  WDialogPutInteger(kCoverTop, 40);
  WDialogPutInteger(kLegs, 4);
}

}  // namespace

void JDDLG(int MODE, int LPATH, std::string& PATH, const JointType& type, std::string& NAME,
           int& NERR, JointInput& in) {
  NERR = 0;
  const Rejections checks(NERR);
  const std::string file = basis::input_data_file(LPATH, type.file, PATH);
  if (MODE == 1) {
    JointInput t = in;
    InputFile f(file);
    f.read(t.IA, t.IAB, t.IB0, t.IH0, t.LB, t.HB, t.IC0, t.ISS, t.JG, t.JS, t.JZS, t.IEC, t.KSBM,
           t.LABC, t.ETA, t.ZL);
    if (!f.accepted()) {
      put_defaults(type);
      return;
    }
    in = t;
    WDialogPutInteger(kColumnWidth, in.IB0);
    WDialogPutInteger(kColumnDepth, in.IH0);
    WDialogPutInteger(kBeamWidth, in.LB);
    WDialogPutInteger(kBeamHeight, in.HB);
    STCOMAB(in.LABC, kBuildingClass, kAppraisalClasses);
    STCOMBET(in.ETA, kConfinement, JOINT_CONFINEMENT_FACTORS);
    IGrSelect(3, kPreview);
    preview(type, in);
    STCOMBCJD(in.IC0, kConcrete, kAppraisalConcrete);
    STCOMBGSJ(in.ISS, kStirrupGrade, kAppraisalSteelStrengths);
    STCOMBGD(in.JG, kStirrupDiameter, STIRRUP_DIAMETERS);
    STCOMBJJ(in.JS, kStirrupSpacing, STIRRUP_SPACINGS);
    WDialogPutReal(kAxialForce, in.ZL, "(F9.2)");
    WDialogPutReal(kJointShear, 0.0f, "(F9.2)");
    WDialogPutInteger(kEccentricity, in.IEC);
    WDialogPutInteger(kCoverBottom, in.IA);
    WDialogPutInteger(kCoverTop, in.IAB);
    WDialogPutInteger(kLegs, in.JZS);
    put_flag(kOneSideBeam, in.KSBM);
    return;
  }
  if (MODE != 0) return;

  WDialogGetReal(kAxialForce, in.ZL);
  WDialogGetInteger(kColumnWidth, in.IB0);
  if (in.IB0 == 0) {
    checks.reject("暂不能计算圆截面柱的节点！");
  } else if (in.IB0 < 50) {
    checks.reject("矩形输入的 bc 不能小于允许值 50 mm！");
  }
  WDialogGetInteger(kColumnDepth, in.IH0);
  if (in.IH0 < 50) checks.count("矩形输入的 hc 不能小于允许值 50 mm！");
  GTCOMBET(kConfinement, in.ETA);
  int item = 0;
  WDialogGetMenu(kBuildingClass, item);
  in.LABC = item == 1 ? 1 : 2;
  GTCOMBJJ(kStirrupSpacing, STIRRUP_SPACINGS, in.JS);
  WDialogGetInteger(kLegs, in.JZS);
  WDialogGetInteger(kBeamWidth, in.LB);
  if (in.LB < 50) checks.count("矩形输入的 bb 不能小于允许值 50 mm！");
  WDialogGetInteger(kBeamHeight, in.HB);
  if (in.HB < 50) checks.count("矩形输入的 hb 不能小于允许值 50 mm！");
  if (in.IB0 == 0 && in.IH0 < 300) input_message("节点圆截面直径 D 不得小于 300 mm！");
  GTCOMBCJD(kConcrete, kAppraisalConcrete, in.IC0);
  WDialogGetInteger(kEccentricity, in.IEC);
  // The joint's effective width has no rule beyond bc/4 (GB50010-2010
  // 11.6.3); a circular column is refused above.
  if (in.IB0 > 0 && !basis::joint_width_defined(in.IB0, in.IEC))
    checks.count(kEccentricityBeyondQuarter);
  accept_cover(kCoverBottom, in.IA, NERR);
  WDialogGetInteger(kCoverTop, in.IAB);
  if (in.IAB == 0) checks.reject("受压钢筋中心至混凝土近边距离不能是 0 ！");
  // (The lever h_b0 - a'_s of the joint stirrups a length, a + a' < hb:
  // the type's row, judged by the shell.)
  GTCOMBGSJ(kStirrupGrade, kAppraisalSteelStrengths, in.ISS);
  GTCOMBGD(kStirrupDiameter, STIRRUP_DIAMETERS, in.JG);
  WDialogGetCheckBox(kOneSideBeam, in.KSBM);
  NAME = member_name(kMemberName);
  // The confinement factor against the joint (GB50010-2010 11.6.3, which
  // GB50023-2009 E.0.8 refers to); the appraisal does not ask for intensity 9.
  const basis::EtaBar bar = basis::joint_eta_bar(in.ETA, in.KSBM == 1, in.LB, in.IB0, in.IEC,
                                                 basis::NinthGradeOne::Unknown);
  if (bar != basis::EtaBar::None) checks.count(eta_refusal(bar, false));

  std::string first, second;
  for (int v : {in.IA, in.IAB, in.IB0, in.IH0, in.LB, in.HB, in.IC0, in.ISS, in.JG, in.JS, in.JZS,
                in.IEC})
    first += (first.empty() ? "" : ",") + Iw(v, 5);
  second = Iw(in.KSBM, 5) + "," + Iw(in.LABC, 5) + "," + Fw(in.ETA, 9, 2) + "," + Fw(in.ZL, 9, 2);
  write_input_file(file, {first, second, " 这是qovJoint屏幕交互输入形成的输入数据文件",
                          " IA,IAB,IB0,IH0,LB,HB,IC0,ISS,JG,JS,JZS,IEC", " KSBM,LABC,ETA,ZL"});

  WDialogSelect(134);
  IGrSelect(3, kPreview);
  preview(type, in);
}

}  // namespace qov::joints
