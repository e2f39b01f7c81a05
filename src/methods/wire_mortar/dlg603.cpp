#include "methods/wire_mortar/dlg603.h"

#include "basis/accept_checks.h"
#include "basis/input_file.h"
#include "basis/lists.h"
#include "basis/selection_lists.h"
#include "platform/fortran.h"
#include "preview/qovfig2.h"
#include "resources/dialog118_fields.h"
#include "resources/layout.h"
#include "toolkit/toolkit.h"

namespace qov::wire_mortar {

using namespace qov::basis;

namespace {

const char* const kNames = " IB,IH,IHF,IT,IA,IC0,IS0,ISS,IDG,JZS,JS,JIZONG,KDZ,KGB,KKJ,KZY,LABC,LDIS,VB";

// The beam with its mesh over the web height h - tf, in the selected picture.
void preview(const int& code, const MeshShearInput& in) {
  SFIG603(code, in.KZY, 4, in.IB, in.IH, in.IH - in.IHF, in.IB);
}

void put_defaults(const float& VB) {
  using namespace dlg603;
  WDialogPutInteger(kHeight, 600);
  WDialogPutMenu(kConcrete, CONCRETE_GRADES_C13_C80, 3, 24, 6);  // C18
  WDialogPutMenu(kStirrupSteel, BAR_GRADES, 3, 5, 2);           // 300
  WDialogPutMenu(kRopeGrade, WIRE_ROPE_GRADES, 4, 5, 2);        // 1050
  WDialogPutMenu(kBuildingClass, BUILDING_CLASSES, 7, 3, 3);    // C类建筑
  WDialogPutInteger(kFlange, 0);
  WDialogPutMenu(kStirrupDiameter, STIRRUP_DIAMETERS, 3, 7, 1);  // 6 mm
  PUTSPANP(kStirrupSpacing, 100);
  WDialogPutReal(kShear, VB, "(F11.3)");
  WDialogPutInteger(kCover, 35);
  WDialogPutInteger(kWidth, 500);
  WDialogPutRadioButton(kRing);
  WDialogPutCheckBox(kConcentrated, 0);
  WDialogPutCheckBox(kFrameBeam, 0);
  WDialogPutCheckBox(kSeismic, 0);
  WDialogPutCheckBox(kSpanRatio, 0);
  WDialogPutInteger(kStirrupLegs, 2);
  WDialogPutInteger(kMortar, 30);
}

// Reads the value record; false (the dialog takes its defaults) for a missing
// or empty file and, reported, for a value that cannot be read or that its
// field does not take.
bool read_record(const std::string& file, MeshShearInput& in) {
  using namespace dlg603;
  MeshShearInput r;
  InputFile f(file);
  f.read(r.IB, r.IH, r.IHF, r.IT, r.IA, r.IC0, r.IS0, r.ISS, r.IDG, r.JZS, r.JS, r.JIZONG, r.KDZ,
         r.KGB, r.KKJ, r.KZY, r.LABC, r.LDIS, r.VB);
  f.check_field(1, kWidth, r.IB);
  f.check_field(2, kHeight, r.IH);
  f.check_field(3, kFlange, r.IHF);
  f.check_field(4, kMortar, r.IT);
  f.check_field(5, kCover, r.IA);
  f.check_field(10, kStirrupLegs, r.JZS);
  f.check_field(18, kLoadDistance, r.LDIS);
  f.check_field(19, kShear, r.VB);
  if (!f.accepted()) return false;
  in = r;
  return true;
}

void put_values(const MeshShearInput& in) {
  using namespace dlg603;
  WDialogPutInteger(kWidth, in.IB);
  WDialogPutInteger(kHeight, in.IH);
  STCOMBCO(in.IC0, kConcrete, CONCRETE_GRADES_C13_C80);
  STCOMBGJ(in.IS0, kStirrupSteel, BAR_GRADES);
  STCOMABC(in.LABC, kBuildingClass, BUILDING_CLASSES);
  WDialogPutInteger(kFlange, in.IHF);
  STCOMBGD(in.IDG, kStirrupDiameter, STIRRUP_DIAMETERS);
  PUTSPANP(kStirrupSpacing, in.JS);
  WDialogPutReal(kShear, in.VB, "(F11.3)");
  WDialogPutInteger(kMortar, in.IT);
  WDialogPutInteger(kLoadDistance, in.LDIS);
  WDialogPutInteger(kCover, in.IA);
  STCOMBGS(in.ISS, kRopeGrade, WIRE_ROPE_GRADES);
  WDialogPutRadioButton(in.KZY == 1 ? kRing : kUHoop);
  put_flag(kConcentrated, in.JIZONG);
  put_flag(kFrameBeam, in.KKJ);
  put_flag(kSeismic, in.KDZ);
  put_flag(kSpanRatio, in.KGB);
  WDialogPutInteger(kStirrupLegs, in.JZS);
}

}  // namespace

void DLG603(const int& MODE, const int& LPATH, std::string& PATH, const ShearType& type,
            std::string& NAME, MeshShearInput& in, int& NERR) {
  using namespace dlg603;
  NERR = 0;
  const std::string file = input_data_file(LPATH, type.data_file, PATH);
  if (MODE != 0 && MODE != 1) return;

  if (MODE == 1) {
    if (!read_record(file, in)) {
      put_defaults(in.VB);
      return;
    }
    IGrSelect(3, kPreview);
    preview(type.code, in);
    put_values(in);
    return;
  }

  // Accept mode: the checks in the order the user reads the dialog.
  WDialogGetReal(kShear, in.VB);
  if (in.VB < 0.0001f) {
    input_message(type.vb_missing, "严重错误!");
    NERR = 1;
  }
  WDialogGetInteger(kCover, in.IA);
  WDialogGetInteger(kMortar, in.IT);
  read_section_size(kWidth, kHeight, in.IB, in.IH, "输入的", NERR);
  WDialogGetInteger(kFlange, in.IHF);
  GTCOMBCO(kConcrete, CONCRETE_GRADES_C13_C80, in.IC0);
  reject_below_c15(in.IC0, NERR);
  GTCOMBGJ(kStirrupSteel, BAR_GRADES, in.IS0);
  warn_hrb400_below_c25(in.IS0, in.IC0);
  GTCOMABC(kBuildingClass, BUILDING_CLASSES, in.LABC);
  GTCOMBGD(kStirrupDiameter, STIRRUP_DIAMETERS, in.IDG);
  GETPLSPN(kStirrupSpacing, in.JS);
  WDialogGetCheckBox(kConcentrated, in.JIZONG);
  WDialogGetCheckBox(kFrameBeam, in.KKJ);
  WDialogGetCheckBox(kSeismic, in.KDZ);
  check_building_class(in.KDZ, in.LABC, in.IC0, NERR);
  WDialogGetCheckBox(kSpanRatio, in.KGB);
  if (in.KDZ == 0 && in.KGB > 0) {
    input_message("跨高比选项只对抗震设计起作用！", "提示！");
    NERR = 1;
  }
  if (in.KDZ >= 1 && in.JIZONG > 0) {
    input_message("抗震设计与集中力为主的独立梁不能同时考虑！", "错误!");
    NERR = 1;
  }
  GTCOMBGS(kRopeGrade, WIRE_ROPE_GRADES, in.ISS);
  WDialogGetRadioButton(kRing, in.KZY);
  if (in.IHF > 0 && in.KZY == 1) {
    input_message("翼缘厚度大于0，不能使用环形加固！");
    NERR = 1;
  }
  WDialogGetInteger(kLoadDistance, in.LDIS);
  WDialogGetInteger(kStirrupLegs, in.JZS);
  basis::check_beam_stirrup_legs(in.JZS, in.KDZ, NERR);
  if (in.IHF > in.IH) {
    input_message("H'f不得大于h！");
    NERR = 1;
  }
  // The flange ends above the bars: the web height hw = h0 - h'f of the
  // section limit (GB50010-2010 6.3.1) is not below zero. (The bars inside
  // the section, h0 = h - a > 0: the type's row, judged by the shell.)
  if (in.IA < in.IH && in.IHF <= in.IH && in.IHF > in.IH - in.IA) {
    input_message("H'f不得大于h0！");
    NERR = 1;
  }
  NAME = member_name(kMemberName);

  // The input-data file, rejected values included.
  std::string record;
  for (int x : {in.IB, in.IH, in.IHF, in.IT, in.IA, in.IC0, in.IS0, in.ISS, in.IDG, in.JZS, in.JS,
                in.JIZONG, in.KDZ, in.KGB, in.KKJ, in.KZY, in.LABC, in.LDIS})
    record += Iw(x, 6) + ",";
  record += Fw(in.VB, 12, 3);
  write_input_file(file, {record, type.header, kNames});

  WDialogSelect(118);
  IGrSelect(3, kPreview);
  preview(type.code, in);
}

}  // namespace qov::wire_mortar
