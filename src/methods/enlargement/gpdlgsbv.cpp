#include "methods/enlargement/gpdlgsbv.h"

#include "basis/accept_checks.h"
#include "basis/input_file.h"
#include "basis/lists.h"
#include "basis/selection_lists.h"
#include "platform/fortran.h"
#include "preview/canvas.h"
#include "preview/qovfig.h"
#include "resources/dialog106_fields.h"
#include "toolkit/model.h"
#include "toolkit/toolkit.h"

namespace qov::enlargement {

using namespace qov::basis;

namespace {

// The input-data file: the value record, the header, the names.
const char* const kHeader = " 这是QOV-BMV屏幕交互输入形成的输入数据文件";
const char* const kNames = " IB,IH0,IH01,IA,IB2,IT,IC0,ICS,IS0,ISS,IDG,JZS,JS,JIZONG,KDZ,KGB,LABC,LDIS,";

// The section drawing of the type in the selected preview picture: the
// three-sided jacket or the U-stirrup layer.
void preview(const BeamShearType& type, const BeamShearInput& in) {
  if (type.jacket) {
    SFIG1067(4, in.IB, qov::preview::length_sum(in.IH0, in.IA), in.IH01, in.IB2, in.IT, 0);
  } else {
    SFIG13(type.figure, 4, in.IB, in.IH0, in.IH01, in.IB2);
  }
}

void put_defaults(const int& LDIS, const float& V) {
  WDialogPutInteger(dlg106::kWidth, 200);
  WDialogPutInteger(dlg106::kHeightExisting, 400);
  WDialogPutInteger(dlg106::kHeightAfter, 500);
  WDialogPutInteger(dlg106::kCover, 25);
  WDialogPutInteger(dlg106::kStirrupLegs, 2);
  WDialogPutMenu(dlg106::kConcreteOld, CONCRETE_GRADES_C13_C80, 3, 24, 6);  // C18
  WDialogPutMenu(dlg106::kStirrupSteelOld, BAR_GRADES, 3, 5, 2);                // 300
  WDialogPutMenu(dlg106::kStirrupSteelNew, BAR_GRADES, 3, 5, 4);                // 400
  WDialogPutMenu(dlg106::kConcreteNew, CONCRETE_GRADES_C20_C80, 3, 13, 2);  // C25
  WDialogPutMenu(dlg106::kBuildingClass, BUILDING_CLASSES, 7, 3, 3);          // C类建筑
  WDialogPutMenu(dlg106::kStirrupDiameter, STIRRUP_DIAMETERS, 3, 7, 1);         // 6 mm
  PUTSPANP(dlg106::kStirrupSpacing, 100);
  WDialogPutReal(dlg106::kShear, V, "(F12.3)");
  WDialogPutInteger(dlg106::kLoadDistance, LDIS);
  WDialogPutCheckBox(dlg106::kConcentrated, 0);
  WDialogPutCheckBox(dlg106::kSeismic, 0);
  WDialogPutCheckBox(dlg106::kSpanRatio, 0);
}

}  // namespace

void GPDLGSBV(const int& MODE, const int& LPATH, std::string& PATH, const BeamShearType& type,
              std::string& NAME, BeamShearInput& in, int& NERR) {
  auto& [IB, IH0, IH01, IA, IB2, IT, IC0, ICS, IS0, ISS, IDG, JZS, JS, JIZONG, KDZ, KGB, LABC,
         LDIS, V] = in;
  NERR = 0;
  const std::string file = input_data_file(LPATH, type.data_file, PATH);
  if (MODE != 0 && MODE != 1) return;

  if (MODE == 1) {
    // The value record: 18 integers and the real V.
    BeamShearInput r = in;
    InputFile f(file);
    f.read(r.IB, r.IH0, r.IH01, r.IA, r.IB2, r.IT, r.IC0, r.ICS, r.IS0, r.ISS, r.IDG, r.JZS, r.JS,
           r.JIZONG, r.KDZ, r.KGB, r.LABC, r.LDIS, r.V);
    // A stored value that its field does not take (a file edited by hand)
    // is as malformed as one that does not read.
    f.check_field(1, dlg106::kWidth, r.IB);
    f.check_field(2, dlg106::kHeightAfter, r.IH0);
    f.check_field(3, dlg106::kHeightExisting, r.IH01);
    f.check_field(4, dlg106::kCover, r.IA);
    f.check_field(5, dlg106::kWidthAfter, r.IB2);
    f.check_field(6, dlg106::kFlange, r.IT);
    f.check_field(12, dlg106::kStirrupLegs, r.JZS);
    f.check_field(18, dlg106::kLoadDistance, r.LDIS);
    f.check_field(19, dlg106::kShear, r.V);
    if (!f.accepted()) {
      put_defaults(LDIS, V);
      return;
    }
    in = r;

    IGrSelect(3, dlg106::kPreview);
    preview(type, in);

    WDialogPutInteger(dlg106::kWidth, IB);
    WDialogPutInteger(dlg106::kHeightExisting, IH01);
    WDialogPutInteger(dlg106::kHeightAfter, IH0);
    WDialogPutInteger(dlg106::kWidthAfter, IB2);
    WDialogPutInteger(dlg106::kFlange, IT);
    STCOMBCO(IC0, dlg106::kConcreteOld, CONCRETE_GRADES_C13_C80);
    STCOMBGJ(IS0, dlg106::kStirrupSteelOld, BAR_GRADES);
    STCOMBGJ(ISS, dlg106::kStirrupSteelNew, BAR_GRADES);
    STCOMBCT(ICS, dlg106::kConcreteNew, CONCRETE_GRADES_C20_C80);
    STCOMABC(LABC, dlg106::kBuildingClass, BUILDING_CLASSES);
    STCOMBGD(IDG, dlg106::kStirrupDiameter, STIRRUP_DIAMETERS);
    PUTSPANP(dlg106::kStirrupSpacing, JS);
    WDialogPutReal(dlg106::kShear, V, "(F12.3)");
    WDialogPutInteger(dlg106::kLoadDistance, LDIS);
    WDialogPutInteger(dlg106::kCover, IA);
    put_flag(dlg106::kConcentrated, JIZONG);
    put_flag(dlg106::kSeismic, KDZ);
    put_flag(dlg106::kSpanRatio, KGB);
    WDialogPutInteger(dlg106::kStirrupLegs, JZS);
    // GB50010-2010 9.2.9: stirrups of a beam deeper than 800 mm at least 8 mm.
    if (IH01 > 760 && IDG < 8) input_message("梁截面高大于800 mm，箍筋直径不得小于 8 mm！", "错误！");
    return;
  }

  // Accept mode: the checks in the order the user reads the dialog; a
  // rejection sets the count to 1, the sizes raise it by one.
  const Rejections checks(NERR);
  if (type.reads_shear) {
    WDialogGetReal(dlg106::kShear, V);
    if (V < 0.0001f) {
      input_message(type.shear_missing, "严重错误!");
      NERR = 1;
    }
  }
  WDialogGetInteger(dlg106::kLoadDistance, LDIS);
  WDialogGetInteger(dlg106::kWidth, IB);
  if (IB < 50) checks.count("输入的 b 不能小于允许值 50 mm！");
  WDialogGetInteger(dlg106::kHeightExisting, IH01);
  if (IH01 < 50) checks.count("输入的 h01 不能小于允许值 50 mm！");
  WDialogGetInteger(dlg106::kHeightAfter, IH0);
  if (type.finds_h0) {
    IH0 = IH01;  // the height after strengthening is what the calculation finds
  } else if (IH0 < IH01) {
    checks.count("输入的 h0 不能小于 h01 ！");
  }
  WDialogGetInteger(dlg106::kFlange, IT);
  // The flange lies within the existing section: the web height h01 + 40 - t
  // of the section limit stays positive.
  if (IT >= IH01) checks.count("输入的 t 应小于 h01 ！");

  GTCOMBCO(dlg106::kConcreteOld, CONCRETE_GRADES_C13_C80, IC0);
  GTCOMBGJ(dlg106::kStirrupSteelOld, BAR_GRADES, IS0);
  // GB50010-2010 4.1.2: HRB400 and above want concrete of C25 or more (advice).
  warn_hrb400_below_c25(IS0, IC0);

  GTCOMABC(dlg106::kBuildingClass, BUILDING_CLASSES, LABC);
  check_class_concrete(LABC, IC0, NERR);

  if (type.jacket) {
    GTCOMBGJ(dlg106::kStirrupSteelNew, BAR_GRADES, ISS);
    WDialogGetInteger(dlg106::kCover, IA);
  }

  if (type.new_concrete) {
    GTCOMBCT(dlg106::kConcreteNew, CONCRETE_GRADES_C20_C80, ICS);
    if (ICS < IC0) checks.reject("新增混凝土强度等级应不小于原混凝土强度等级！");
  }

  GTCOMBGD(dlg106::kStirrupDiameter, STIRRUP_DIAMETERS, IDG);
  if (IH0 > 760 && IDG < 8) {
    input_message("梁截面高大于800 mm,箍筋直径不得小于 8 mm！", "错误!");
    NERR = 1;
  }

  GETPLSPN(dlg106::kStirrupSpacing, JS);

  WDialogGetCheckBox(dlg106::kConcentrated, JIZONG);
  WDialogGetCheckBox(dlg106::kSeismic, KDZ);
  if (JIZONG > 0 && KDZ > 0) {
    input_message("抗震设计与集中力为主的独立梁不能同时考虑！", "错误!");
    NERR = 1;
  }

  WDialogGetCheckBox(dlg106::kSpanRatio, KGB);
  if (KDZ == 0 && KGB > 0) {
    input_message("跨高比选项只对抗震设计起作用！", "提示！");
    NERR = 1;
  }
  check_seismic_class(KDZ, LABC, NERR);

  WDialogGetInteger(dlg106::kStirrupLegs, JZS);
  check_beam_stirrup_legs(JZS, KDZ, NERR);

  if (IH01 > 760 && IDG < 8) checks.reject("梁截面高大于800 mm，箍筋直径不得小于 8 mm！");

  WDialogGetInteger(dlg106::kWidthAfter, IB2);
  if (type.jacket && IB2 < IB) checks.reject("加固后的梁宽不得小于原梁宽！");

  NAME = member_name(dlg106::kMemberName);

  // The input-data file, rejected values included.
  std::string record;
  for (int x : {IB, IH0, IH01, IA, IB2, IT, IC0, ICS, IS0, ISS, IDG, JZS, JS, JIZONG, KDZ, KGB,
                LABC, LDIS})
    record += Iw(x, 6) + ",";
  record += Fw(V, 15, 3);
  write_input_file(file, {record, kHeader, std::string(kNames) + type.shear_name});

  WDialogSelect(106);
  IGrSelect(3, dlg106::kPreview);
  preview(type, in);
}

}  // namespace qov::enlargement
