// Dialog of the frame joints 901 to 905: dialog 134 (901, 902) and dialog 103
// (903, 904, 905). Fill mode puts the input-data file of the code (or the
// defaults) into the fields and draws the joint; accept mode reads and checks
// every field, rewrites the file and draws the joint again.
#include <cstdlib>
#include <string>

#include "basis/accept_checks.h"
#include "basis/input_file.h"
#include "basis/lists.h"
#include "basis/selection_lists.h"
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

const char* const kHeader = " 这是qovJoint屏幕交互输入形成的输入数据文件";

// A value of the 903-905 files that no field sets: what the last file read
// held (0 before any). The slot before it, NF, holds the box of a grade-one
// frame of intensity 9.
int kept_lh0 = 0;

void preview(const JointType& type, const JointInput& in) {
  if (type.enlarged) {
    FIGJZ(in.IB0, in.IH0, in.IB, in.IH, in.LB, in.HB, in.IEC, in.KSBM);
  } else {
    float k = 0, xl = 0, yb = 0;
    BPUTFIGJ(type.work, in.IB0, in.IH0, in.LB, in.HB, in.IEC, in.KSBM, k, xl, yb);
  }
}

void put_defaults(const JointType& type) {
  WDialogPutInteger(kColumnWidth, 200);
  WDialogPutInteger(kColumnDepth, 300);
  WDialogPutInteger(kRopeSpacing, 400);
  if (!type.rope) WDialogPutInteger(kEnlargedDepth, 400);
  WDialogPutInteger(kBeamWidth, 200);
  WDialogPutInteger(kBeamHeight, 300);
  WDialogPutMenu(kBuildingClass, BUILDING_CLASSES, 7, 3, 3);
  WDialogPutMenu(kConcrete, CONCRETE_GRADES_C13_C80, 3, 24, 6);
  if (!type.rope) WDialogPutMenu(kNewConcrete, CONCRETE_GRADES_C13_C80, 3, 24, 6);
  WDialogPutMenu(kStirrupGrade, BAR_GRADES, 3, 5, 1);
  WDialogPutMenu(kStirrupDiameter, STIRRUP_DIAMETERS, 3, 7, 1);
  if (type.rope) {
    WDialogPutCheckBox(kDamaged, 0);
    WDialogPutMenu(kAddedMaterial, WIRE_ROPE_GRADES, 4, 5, 1);
    WDialogPutInteger(kRopeSpacing, 30);
  } else {
    WDialogPutMenu(kAddedMaterial, BAR_GRADES, 3, 5, 1);
  }
  WDialogPutMenu(kConfinement, JOINT_CONFINEMENT_FACTORS, 4, 3, 1);
  WDialogPutCheckBox(kDamaged, 0);
  WDialogPutMenu(kStirrupSpacing, STIRRUP_SPACINGS, 3, 8, 1);
  IGrSelect(3, kPreview);
  if (type.enlarged) {
    FIGJZ(200, 300, 400, 400, 200, 300, 0, 0);
  } else {
    float k = 0, xl = 0, yb = 0;
    BPUTFIGJ(type.work, 200, 300, 200, 300, 0, 0, k, xl, yb);
  }
  WDialogPutReal(kAxialForce, 10.0f);
  WDialogPutReal(kJointShear, 20.0f);
  WDialogPutInteger(kEccentricity, 0);
  WDialogPutInteger(kCoverBottom, 40);
  WDialogPutInteger(kCoverTop, 40);
  WDialogPutInteger(kLegs, 4);
  if (type.check) {
    WDialogPutMenu(kNewDiameter, STIRRUP_DIAMETERS, 3, 7, 1);
    WDialogPutInteger(kNewSpacing, 100);
  }
}

// The value lines of the code's file, list-directed; false (and nothing
// changed) when the file is missing, or reported when a value is malformed.
bool read_file(const JointType& type, const std::string& file, JointInput& in) {
  JointInput t = in;
  int nf = 0, kdz = 0, lh0 = 0;
  InputFile f(file);
  if (type.rope) {
    f.read(t.IA, t.IAB, t.IB0, t.IH0, t.LB, t.HB, t.IC0, t.ICS, t.ISS, t.JSS, t.JG, t.JS, t.JZS,
           t.IEC, t.K9, t.KSBM, t.LABC, t.LS);
    f.read(t.ETA, t.VJ, t.ZL, t.ASW);
  } else {
    f.read(t.IA, t.IAB, t.IB, t.IB0, t.IH, t.IH0, t.LB, t.HB, t.IC0, t.ICS, t.ISS, t.JSS, t.JG,
           t.JS);
    if (type.check) f.read(t.JG1, t.JS1);
    f.read(t.JZS, t.IEC, t.KSBM, nf, kdz, t.LABC, lh0);
    f.read(t.ETA, t.VJ, t.ZL);
  }
  if (!f.accepted()) return false;
  in = t;
  if (!type.rope) in.N9 = nf == 1 ? 1 : 0, kept_lh0 = lh0;
  return true;
}

void fill(const JointType& type, const std::string& file, JointInput& in) {
  if (!read_file(type, file, in)) {
    put_defaults(type);
    return;
  }
  WDialogPutInteger(kColumnWidth, in.IB0);
  WDialogPutInteger(kColumnDepth, in.IH0);
  WDialogPutInteger(kBeamWidth, in.LB);
  WDialogPutInteger(kBeamHeight, in.HB);
  STCOMABC(in.LABC, kBuildingClass, BUILDING_CLASSES);
  STCOMBET(in.ETA, kConfinement, JOINT_CONFINEMENT_FACTORS);
  IGrSelect(3, kPreview);
  preview(type, in);
  STCOMBCO(in.IC0, kConcrete, CONCRETE_GRADES_C13_C80);
  if (!type.rope) STCOMBCO(in.ICS, kNewConcrete, CONCRETE_GRADES_C13_C80);
  STCOMBGJ(in.ISS, kStirrupGrade, BAR_GRADES);
  if (type.rope)
    STCOMBGS(in.JSS, kAddedMaterial, WIRE_ROPE_GRADES);
  else
    STCOMBGJ(in.JSS, kAddedMaterial, BAR_GRADES);
  STCOMBGD(in.JG, kStirrupDiameter, STIRRUP_DIAMETERS);
  STCOMBJJ(in.JS, kStirrupSpacing, STIRRUP_SPACINGS);
  WDialogPutReal(kAxialForce, in.ZL, "(F9.2)");
  WDialogPutReal(kJointShear, in.VJ, "(F9.2)");
  WDialogPutInteger(kEccentricity, in.IEC);
  WDialogPutInteger(kCoverBottom, in.IA);
  WDialogPutInteger(kCoverTop, in.IAB);
  WDialogPutInteger(kLegs, in.JZS);
  if (type.check) {
    STCOMBGD(in.JG1, kNewDiameter, STIRRUP_DIAMETERS);
    WDialogPutInteger(kNewSpacing, in.JS1);
  }
  put_flag(kOneSideBeam, in.KSBM);
  if (type.rope) {
    put_flag(kDamaged, in.K9);
    WDialogPutInteger(kRopeSpacing, in.LS);
  } else {
    WDialogPutInteger(kEnlargedWidth, in.IB);
    WDialogPutInteger(kEnlargedDepth, in.IH);
    put_flag(kNinthDegreeFrame, in.N9);
  }
}

void write_file(const JointType& type, const std::string& file, const JointInput& in) {
  std::string first, second, names1, names2;
  auto ints = [](std::string& out, std::initializer_list<int> values) {
    for (int v : values) out += (out.empty() ? "" : ",") + Iw(v, 5);
  };
  if (type.rope) {
    ints(first, {in.IA, in.IAB, in.IB0, in.IH0, in.LB, in.HB, in.IC0, in.ICS, in.ISS, in.JSS,
                 in.JG, in.JS, in.JZS, in.IEC});
    ints(second, {in.K9, in.KSBM, in.LABC, in.LS});
    for (float v : {in.ETA, in.VJ, in.ZL, in.ASW}) second += "," + Fw(v, 9, 2);
    names1 = " IA,IAB,IB0,IH0,LB,HB,IC0,ICS,ISS,JSS,JG,JS,JZS,IEC";
    names2 = " K9,KSBM,LABC,LS,ETA,VJ,ZL,ASW";
  } else {
    if (type.check) {
      ints(first, {in.IA, in.IAB, in.IB, in.IB0, in.IH, in.IH0, in.LB, in.HB, in.IC0, in.ICS,
                   in.ISS, in.JSS, in.JG, in.JS, in.JG1, in.JS1, in.JZS, in.IEC});
      names1 = " IA,IAB,IB,IB0,IH,IH0,LB,HB,IC0,ICS,ISS,JSS,JG,JS,JG1,JS1,JZS,IEC";
    } else {
      ints(first, {in.IA, in.IAB, in.IB, in.IB0, in.IH, in.IH0, in.LB, in.HB, in.IC0, in.ICS,
                   in.ISS, in.JSS, in.JG, in.JS, in.JZS, in.IEC});
      names1 = " IA,IAB,IB,IB0,IH,IH0,LB,HB,IC0,ICS,ISS,JSS,JG,JS,JZS,IEC";
    }
    ints(second, {in.KSBM, in.N9, 1, in.LABC});
    second += "," + Iw(kept_lh0, 7);
    const int w = type.check ? 11 : 9;
    for (float v : {in.ETA, in.VJ, in.ZL}) second += "," + Fw(v, w, 2);
    names2 = " KSBM,NF,Kdz,LABC,LH0,ETA,VJ,ZL";
  }
  write_input_file(file, {first, second, kHeader, names1, names2});
}

}  // namespace

void JGPDLGR(int MODE, int LPATH, std::string& PATH, const JointType& type, std::string& NAME,
             int& NERR, JointInput& in) {
  NERR = 0;
  const Rejections checks(NERR);
  const std::string file = basis::input_data_file(LPATH, type.file, PATH);
  if (MODE == 1) {
    fill(type, file, in);
    return;
  }
  if (MODE != 0) return;

  WDialogGetReal(kAxialForce, in.ZL);
  if (type.check)
    in.VJ = 0.0f;
  else
    WDialogGetReal(kJointShear, in.VJ);
  WDialogGetInteger(kColumnWidth, in.IB0);
  if (in.IB0 == 0) {
    checks.reject("暂不能计算圆截面柱的节点！");
  } else if (in.IB0 < 50) {
    checks.reject("矩形输入的 bc 不能小于允许值 50 mm！");
  }
  WDialogGetInteger(kColumnDepth, in.IH0);
  if (in.IH0 < 50) checks.count("矩形输入的 hc 不能小于允许值 50 mm！");
  GTCOMBET(kConfinement, in.ETA);
  GTCOMABC(kBuildingClass, BUILDING_CLASSES, in.LABC);
  GTCOMBCO(kConcrete, CONCRETE_GRADES_C13_C80, in.IC0);

  if (type.mesh) {
    GTCOMBGS(kAddedMaterial, WIRE_ROPE_GRADES, in.JSS);
    WDialogGetCheckBox(kDamaged, in.K9);
    WDialogGetInteger(kRopeSpacing, in.LS);
    in.ASW = 0.0f;
    if (in.LS < 1) {
      input_message("钢丝绳间距 LS 不能小于1！", "严重错误!");
      NERR = 1;
    }
  } else if (type.rope) {
    GTCOMBGS(kAddedMaterial, WIRE_ROPE_GRADES, in.JSS);
    in.ASW = 0.0f;
    in.K9 = 0;
    in.LS = 30;
  } else if (!type.enlarged) {
    GTCOMBGJ(kAddedMaterial, BAR_GRADES, in.JSS);
  } else {
    WDialogGetInteger(kEnlargedWidth, in.IB);
    if (in.IB <= in.IB0) {
      input_message("加固后的截面应大于原截面！", "警告！");
      NERR = 1;
    }
    WDialogGetInteger(kEnlargedDepth, in.IH);
    if (in.IH <= in.IH0) {
      input_message("加固后的截面应大于原截面！", "警告！");
      NERR = 1;
    }
    GTCOMBCO(kNewConcrete, CONCRETE_GRADES_C13_C80, in.ICS);
    if (in.ICS < in.IC0) checks.reject("新增混凝土强度等级应不小于原混凝土强度等级！");
    GTCOMBGJ(kAddedMaterial, BAR_GRADES, in.JSS);
    if (type.check) {
      GTCOMBGD(kNewDiameter, STIRRUP_DIAMETERS, in.JG1);
      WDialogGetInteger(kNewSpacing, in.JS1);
      // The new stirrups' spacing divides their share of the capacity.
      if (in.JS1 < 1) checks.count("加固箍筋间距不能小于 1 mm！");
    }
  }

  GTCOMBJJ(kStirrupSpacing, STIRRUP_SPACINGS, in.JS);
  WDialogGetInteger(kLegs, in.JZS);
  WDialogGetInteger(kBeamWidth, in.LB);
  if (in.LB < 50) checks.count("矩形输入的 bb 不能小于允许值 50 mm！");
  if (in.LB > in.IB0) checks.count("矩形输入的 bb 不能大于 bc ！");
  WDialogGetInteger(kBeamHeight, in.HB);
  if (in.HB < 50) checks.count("矩形输入的 hb 不能小于允许值 50 mm！");
  if (in.IB0 == 0 && in.IH0 < 300) input_message("节点圆截面直径 D 不得小于 300 mm！");
  check_class_concrete(in.LABC, in.IC0, NERR);

  // A circular column is refused above; its eccentricity is stored as typed,
  // as every rejected value is, for the next opening.
  WDialogGetInteger(kEccentricity, in.IEC);
  // 901 to 903 calculate joints whose beams lie on the column's axis only (an
  // eccentricity reaches them only through a stored file, the field being
  // hidden): the box says so, the calculation refuses the joint, and the file
  // keeps the joint on the axis the dialog shows for the next press.
  bool eccentric_refused = false;
  if (!type.enlarged) {
    if (in.IEC != 0) {
      input_message(kEccentricJointRefused);
      eccentric_refused = true;
    }
  } else if (std::abs(in.IEC) > in.IB0 / 2 - in.LB / 2) {
    checks.count("输入的 e0 不能大于bc/2-bb/2！");
  } else if (!basis::joint_width_defined(in.IB0, in.IEC)) {
    // The existing joint's width, and so its share, has no rule beyond bc/4.
    checks.count(kEccentricityBeyondQuarter);
  }

  accept_cover(kCoverBottom, in.IA, NERR);
  WDialogGetInteger(kCoverTop, in.IAB);
  if (in.IAB == 0) checks.reject("受压钢筋中心至混凝土近边距离不能是 0 ！");
  // (The lever h_b0 - a'_s of the joint stirrups a length, a + a' < hb:
  // the type's row, judged by the shell.)

  GTCOMBGJ(kStirrupGrade, BAR_GRADES, in.ISS);
  GTCOMBGD(kStirrupDiameter, STIRRUP_DIAMETERS, in.JG);
  WDialogGetCheckBox(kOneSideBeam, in.KSBM);
  if (!type.rope) WDialogGetCheckBox(kNinthDegreeFrame, in.N9);
  NAME = member_name(kMemberName);

  // The confinement factor against the joint as built (GB50010-2010
  // 11.6.3): the enlarged column's width for 904 and 905, where the beams'
  // sides are not asked; the crossed strands of 902 leave them unasked too.
  // The strand types (901, 902) are those of joints outside intensity 9.
  {
    using basis::NinthGradeOne;
    const bool crossed = type.rope && !type.mesh;
    const bool one_side = !type.enlarged && !crossed && in.KSBM == 1;
    const NinthGradeOne ninth =
        type.rope ? NinthGradeOne::No : (in.N9 == 1 ? NinthGradeOne::Yes : NinthGradeOne::No);
    const basis::EtaBar bar = basis::joint_eta_bar(
        in.ETA, one_side, in.LB, type.enlarged ? in.IB : in.IB0, in.IEC, ninth);
    if (bar != basis::EtaBar::None) checks.count(eta_refusal(bar, type.enlarged));
  }

  if (eccentric_refused) {
    JointInput stored = in;
    stored.IEC = 0;
    write_file(type, file, stored);
  } else {
    write_file(type, file, in);
  }
  if (type.enlarged) in.KSBM = 0;

  WDialogSelect(type.rope ? 134 : 103);
  IGrSelect(3, kPreview);
  preview(type, in);
}

}  // namespace qov::joints
