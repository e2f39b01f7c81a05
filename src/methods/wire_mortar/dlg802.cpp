#include "methods/wire_mortar/dlg802.h"

#include "basis/accept_checks.h"
#include "basis/input_file.h"
#include "basis/lists.h"
#include "basis/selection_lists.h"
#include "platform/fortran.h"
#include "preview/qovfig.h"
#include "resources/dialog127_fields.h"
#include "resources/layout.h"
#include "toolkit/toolkit.h"

namespace qov::wire_mortar {

using namespace qov::basis;

namespace {

const char* const kFile = "qovbv802.TXT";
const char* const kHeader = " 这是QOV-BMV屏幕交互输入形成的输入数据文件";
const char* const kNames =
    " IB,IH,IHF,IA,IC0,IS0,ISS,IDG,JDG,JS,JZS,ISV,MC,MH,JIZONG,KDZ,KGB,LABC,LDIS,V";

// The b x h beam with the mortar layers on its sides, in the selected picture.
void preview(const LayerShearInput& in) {
  SFIG13(ShearWork{ShearWork::Mortar}, 4, in.IB, in.IH, in.IH, in.IB);
}

void put_defaults(const float& V) {
  using namespace dlg802;
  WDialogPutInteger(kWidth, 250);
  WDialogPutInteger(kHeight, 500);
  WDialogPutMenu(kConcrete, CONCRETE_GRADES_C13_C80, 3, 24, 6);  // C18
  WDialogPutMenu(kStirrupSteel, BAR_GRADES, 3, 5, 2);           // 300
  WDialogPutMenu(kMortarGrade, MORTAR_GRADES, 3, 5, 2);         // M35
  WDialogPutMenu(kMeshSteel, BAR_GRADES, 3, 5, 2);              // 300
  WDialogPutInteger(kFlange, 0);
  WDialogPutMenu(kBuildingClass, BUILDING_CLASSES, 7, 3, 3);    // C类建筑
  WDialogPutMenu(kStirrupDiameter, STIRRUP_DIAMETERS, 3, 7, 1);  // 6 mm
  WDialogPutMenu(kMeshDiameter, STIRRUP_DIAMETERS, 3, 7, 1);     // 6 mm
  PUTSPANP(kStirrupSpacing, 100);
  WDialogPutReal(kShear, V, "(F9.2)");
  WDialogPutInteger(kCover, 35);
  WDialogPutInteger(kMeshSpacing, 50);
  WDialogPutCheckBox(kConcentrated, 0);
  WDialogPutCheckBox(kSeismic, 0);
  WDialogPutCheckBox(kSpanRatio, 0);
  WDialogPutInteger(kLoadDistance, 0);
  WDialogPutInteger(kStirrupLegs, 2);
  WDialogPutInteger(kMortar, 30);
}

bool read_record(const std::string& file, LayerShearInput& in) {
  using namespace dlg802;
  LayerShearInput r;
  InputFile f(file);
  f.read(r.IB, r.IH, r.IHF, r.IA, r.IC0, r.IS0, r.ISS, r.IDG, r.JDG, r.JS, r.JZS, r.ISV, r.MC,
         r.MH, r.JIZONG, r.KDZ, r.KGB, r.LABC, r.LDIS, r.V);
  f.check_field(1, kWidth, r.IB);
  f.check_field(2, kHeight, r.IH);
  f.check_field(3, kFlange, r.IHF);
  f.check_field(4, kCover, r.IA);
  f.check_field(11, kStirrupLegs, r.JZS);
  f.check_field(12, kMeshSpacing, r.ISV);
  f.check_field(14, kMortar, r.MH);
  f.check_field(19, kLoadDistance, r.LDIS);
  f.check_field(20, kShear, r.V);
  if (!f.accepted()) return false;
  in = r;
  return true;
}

void put_values(const LayerShearInput& in) {
  using namespace dlg802;
  WDialogPutInteger(kWidth, in.IB);
  WDialogPutInteger(kHeight, in.IH);
  STCOMBCO(in.IC0, kConcrete, CONCRETE_GRADES_C13_C80);
  STCOMBGJ(in.IS0, kStirrupSteel, BAR_GRADES);
  STCOMBMO(in.MC, kMortarGrade, MORTAR_GRADES);
  STCOMBGJ(in.ISS, kMeshSteel, BAR_GRADES);
  WDialogPutInteger(kFlange, in.IHF);
  STCOMABC(in.LABC, kBuildingClass, BUILDING_CLASSES);
  STCOMBGD(in.IDG, kStirrupDiameter, STIRRUP_DIAMETERS);
  STCOMBGD(in.JDG, kMeshDiameter, STIRRUP_DIAMETERS);
  PUTSPANP(kStirrupSpacing, in.JS);
  WDialogPutReal(kShear, in.V, "(F9.2)");
  WDialogPutInteger(kLoadDistance, in.LDIS);
  WDialogPutInteger(kMeshSpacing, in.ISV);
  WDialogPutInteger(kCover, in.IA);
  put_flag(kConcentrated, in.JIZONG);
  put_flag(kSeismic, in.KDZ);
  put_flag(kSpanRatio, in.KGB);
  WDialogPutInteger(kStirrupLegs, in.JZS);
  WDialogPutInteger(kMortar, in.MH);
}

}  // namespace

void DLG802(const int& MODE, const int& LPATH, std::string& PATH, std::string& NAME,
            LayerShearInput& in, int& NERR) {
  using namespace dlg802;
  NERR = 0;
  const std::string file = input_data_file(LPATH, kFile, PATH);
  if (MODE != 0 && MODE != 1) return;

  if (MODE == 1) {
    if (!read_record(file, in)) {
      put_defaults(in.V);
      return;
    }
    IGrSelect(3, kPreview);
    preview(in);
    put_values(in);
    return;
  }

  // Accept mode: the checks in the order the user reads the dialog.
  WDialogGetReal(kShear, in.V);
  if (in.V < 0.001f) {
    input_message("输入的剪力设计值应大于零！", "严重错误!");
    NERR = 1;
  }
  WDialogGetInteger(kCover, in.IA);
  read_section_size(kWidth, kHeight, in.IB, in.IH, "输入的", NERR);
  WDialogGetInteger(kFlange, in.IHF);
  WDialogGetInteger(kMeshSpacing, in.ISV);
  // The mesh term divides by the spacing: a zero spacing is refused.
  if (in.ISV == 0) {
    input_message("网筋间距离不能是 0！");
    NERR = 1;
  }
  GTCOMBCO(kConcrete, CONCRETE_GRADES_C13_C80, in.IC0);
  reject_below_c15(in.IC0, NERR);
  GTCOMBGJ(kStirrupSteel, BAR_GRADES, in.IS0);
  warn_hrb400_below_c25(in.IS0, in.IC0);
  GTCOMBMO(kMortarGrade, MORTAR_GRADES, in.MC);
  GTCOMBGJ(kMeshSteel, BAR_GRADES, in.ISS);
  WDialogGetCheckBox(kSeismic, in.KDZ);
  WDialogGetCheckBox(kSpanRatio, in.KGB);
  if (in.KDZ == 0 && in.KGB > 0) {
    input_message("跨高比选项只对抗震设计起作用！", "提示！");
    NERR = 1;
  }
  GTCOMABC(kBuildingClass, BUILDING_CLASSES, in.LABC);
  check_building_class(in.KDZ, in.LABC, in.IC0, NERR);
  GTCOMBGD(kStirrupDiameter, STIRRUP_DIAMETERS, in.IDG);
  GTCOMBGD(kMeshDiameter, STIRRUP_DIAMETERS, in.JDG);
  GETPLSPN(kStirrupSpacing, in.JS);
  WDialogGetCheckBox(kConcentrated, in.JIZONG);
  WDialogGetInteger(kLoadDistance, in.LDIS);
  WDialogGetInteger(kStirrupLegs, in.JZS);
  remind_beam_without_stirrups(in.JZS);
  WDialogGetInteger(kMortar, in.MH);
  if (in.MH < 20) {
    input_message("砂浆厚度t不小于20mm！");
    NERR = 1;
  }
  NAME = member_name(kMemberName);

  // The input-data file, rejected values included.
  std::string record;
  for (int x : {in.IB, in.IH, in.IHF, in.IA, in.IC0, in.IS0, in.ISS, in.IDG, in.JDG, in.JS,
                in.JZS, in.ISV, in.MC, in.MH, in.JIZONG, in.KDZ, in.KGB, in.LABC, in.LDIS})
    record += Iw(x, 6) + ",";
  record += Fw(in.V, 9, 2);
  write_input_file(file, {record, kHeader, kNames});

  WDialogSelect(127);
  IGrSelect(3, kPreview);
  preview(in);
}

}  // namespace qov::wire_mortar
