#include "methods/wire_mortar/dlg113.h"

#include "basis/accept_checks.h"
#include "basis/input_file.h"
#include "basis/lists.h"
#include "basis/selection_lists.h"
#include "basis/strip_spacing.h"
#include "methods/wire_mortar/wire_rope_lists.h"
#include "platform/fortran.h"
#include "preview/qovfig2.h"
#include "resources/dialog125_fields.h"
#include "resources/layout.h"
#include "toolkit/toolkit.h"

namespace qov::wire_mortar {

using namespace qov::basis;

namespace {

const char* const kNames = " IB,IH,IHF,IT,IA,IC0,IS0,ISS,IDG,JZS,JS,JIZONG,KKJ,KZY,LDIS,DG,VB";

// The beam with its rope hoops up to hr, in the selected picture.
void preview(const int& code, const RopeShearInput& in) {
  SFIG603(code, in.KZY, 4, in.IB, in.IH, in.IHF, in.IB);
}

// The defaults: a closed hoop laid over the whole height of the 600 mm beam
// (a closed hoop over less than h is refused by the checks).
void put_defaults(const float& VB) {
  using namespace dlg113;
  WDialogPutInteger(kWidth, 250);
  WDialogPutInteger(kHeight, 600);
  WDialogPutMenu(kConcrete, CONCRETE_GRADES_C13_C80, 3, 24, 6);  // C18
  WDialogPutMenu(kStirrupSteel, BAR_GRADES, 3, 5, 2);           // 300
  WDialogPutMenu(kRopeStrength, PSWR_ROPE_STRENGTHS, 4, 3, 2);  // 1650
  WDialogPutMenu(kRopeDiameter, PSWR_ROPE_DIAMETERS, 3, 6, 1);  // 3.0 mm
  WDialogPutInteger(kFlange, 0);
  WDialogPutMenu(kStirrupDiameter, STIRRUP_DIAMETERS, 3, 7, 1);  // 6 mm
  PUTSPANP(kStirrupSpacing, 100);
  WDialogPutReal(kShear, VB, "(F9.2)");
  WDialogPutInteger(kCover, 35);
  WDialogPutInteger(kLoadDistance, 1500);
  WDialogPutRadioButton(kClosed);
  WDialogPutCheckBox(kConcentrated, 0);
  WDialogPutCheckBox(kFrameBeam, 0);
  WDialogPutInteger(kStirrupLegs, 2);
  WDialogPutInteger(kRopeHeight, 600);
}

bool read_record(const std::string& file, RopeShearInput& in) {
  using namespace dlg113;
  RopeShearInput r;
  InputFile f(file);
  f.read(r.IB, r.IH, r.IHF, r.IT, r.IA, r.IC0, r.IS0, r.ISS, r.IDG, r.JZS, r.JS, r.JIZONG, r.KKJ,
         r.KZY, r.LDIS, r.DG, r.VB);
  f.check_field(1, kWidth, r.IB);
  f.check_field(2, kHeight, r.IH);
  f.check_field(3, kRopeHeight, r.IHF);
  f.check_field(4, kFlange, r.IT);
  f.check_field(5, kCover, r.IA);
  f.check_field(10, kStirrupLegs, r.JZS);
  f.check_field(15, kLoadDistance, r.LDIS);
  f.check_field(17, kShear, r.VB);
  if (!f.accepted()) return false;
  in = r;
  return true;
}

void put_values(const int& code, const RopeShearInput& in) {
  using namespace dlg113;
  WDialogPutInteger(kWidth, in.IB);
  WDialogPutInteger(kHeight, in.IH);
  STCOMBCO(in.IC0, kConcrete, CONCRETE_GRADES_C13_C80);
  STCOMBGJ(in.IS0, kStirrupSteel, BAR_GRADES);
  STCOMGSS(in.ISS, kRopeStrength, PSWR_ROPE_STRENGTHS);
  STCMBGD(in.DG, kRopeDiameter, PSWR_ROPE_DIAMETERS);
  WDialogPutInteger(kFlange, in.IT);
  STCOMBGD(in.IDG, kStirrupDiameter, STIRRUP_DIAMETERS);
  PUTSPANP(kStirrupSpacing, in.JS);
  WDialogPutReal(kShear, in.VB, "(F9.2)");
  WDialogPutInteger(kLoadDistance, in.LDIS);
  WDialogPutInteger(kRopeHeight, in.IHF);
  IGrSelect(3, kPreview);
  preview(code, in);
  WDialogPutInteger(kCover, in.IA);
  WDialogPutRadioButton(in.KZY == 1 ? kClosed : kOther);
  put_flag(kConcentrated, in.JIZONG);
  put_flag(kFrameBeam, in.KKJ);
  WDialogPutInteger(kStirrupLegs, in.JZS);
}

}  // namespace

void DLG113(const int& MODE, const int& LPATH, std::string& PATH, const ShearType& type,
            std::string& NAME, RopeShearInput& in, int& NERR) {
  using namespace dlg113;
  NERR = 0;
  const std::string file = input_data_file(LPATH, type.data_file, PATH);
  if (MODE != 0 && MODE != 1) return;

  if (MODE == 1) {
    if (!read_record(file, in)) {
      put_defaults(in.VB);
      return;
    }
    put_values(type.code, in);
    return;
  }

  // Accept mode: the checks in the order the user reads the dialog.
  WDialogGetReal(kShear, in.VB);
  if (in.VB < 0.0001f) {
    input_message(type.vb_missing, "严重错误!");
    NERR = 1;
  }
  WDialogGetInteger(kCover, in.IA);
  WDialogGetInteger(kLoadDistance, in.LDIS);
  read_section_size(kWidth, kHeight, in.IB, in.IH, "矩形输入的", NERR);
  WDialogGetInteger(kFlange, in.IT);
  // (The stirrups' and ropes' lever arm h0 = h - a > 0 and the web below
  // the flange, hw = h0 - t > 0: the type's row, judged by the shell.)
  GTCOMBCO(kConcrete, CONCRETE_GRADES_C13_C80, in.IC0);
  reject_below_c15(in.IC0, NERR);
  GTCOMBGJ(kStirrupSteel, BAR_GRADES, in.IS0);
  warn_hrb400_below_c25(in.IS0, in.IC0);
  GTCOMGSS(kRopeStrength, PSWR_ROPE_STRENGTHS, in.ISS);
  GTCMBGD(kRopeDiameter, PSWR_ROPE_DIAMETERS, in.DG);
  // (1104: the ropes' spacing, which the ropes' own diameter bounds)
  if (!type.design && in.VB >= 0.0001f && !basis::strips_fit(in.VB, in.DG)) {
    input_message("钢丝绳间距Sr不能小于钢丝绳直径d！");
    NERR = 1;
  }
  GTCOMBGD(kStirrupDiameter, STIRRUP_DIAMETERS, in.IDG);
  GETPLSPN(kStirrupSpacing, in.JS);
  WDialogGetCheckBox(kConcentrated, in.JIZONG);
  WDialogGetCheckBox(kFrameBeam, in.KKJ);
  WDialogGetRadioButton(kClosed, in.KZY);
  WDialogGetInteger(kRopeHeight, in.IHF);
  if (in.KZY == 1 && in.IHF < in.IH) {
    input_message("钢丝绳布置高度不满梁高，不是封闭形加固！");
    NERR = 1;
  }
  WDialogGetInteger(kStirrupLegs, in.JZS);
  basis::remind_beam_without_stirrups(in.JZS);
  if (in.IHF > in.IH) {
    input_message("L不得大于h！");
    NERR = 1;
  }
  NAME = member_name(kMemberName);

  // The input-data file, rejected values included.
  std::string record;
  for (int x : {in.IB, in.IH, in.IHF, in.IT, in.IA, in.IC0, in.IS0, in.ISS, in.IDG, in.JZS, in.JS,
                in.JIZONG, in.KKJ, in.KZY, in.LDIS})
    record += Iw(x, 6) + ",";
  record += Fw(in.DG, 9, 2) + "," + Fw(in.VB, 9, 2);
  write_input_file(file, {record, type.header, kNames});

  WDialogSelect(125);
  IGrSelect(3, kPreview);
  preview(type.code, in);
}

}  // namespace qov::wire_mortar
