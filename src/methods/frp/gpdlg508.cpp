#include "methods/frp/gpdlg508.h"

#include <cmath>

#include "basis/accept_checks.h"
#include "basis/input_file.h"
#include "basis/lists.h"
#include "basis/selection_lists.h"
#include "methods/frp/fibre_lists.h"
#include "platform/fortran.h"
#include "preview/qovfig.h"
#include "resources/dialog117_fields.h"
#include "toolkit/toolkit.h"

namespace qov::frp {

using namespace qov::basis;

namespace {

const char* const kHeader = " 这是QOVC508屏幕交互输入形成的输入数据文件";
const char* const kNames = " IA,IB,IH,IC0,IS0,KZY,IFB,KDZ,LABC,LH0,AS0,E0,ZL,ASB";

void preview(const EccentricFrpInput& in) {
  IGrSelect(3, dlg117::kPreview);
  SFIGCG(ColumnWork{ColumnWork::Plates}, 4, in.IB, in.IH);
}

// Dialog 119 shows A's0 (512, 513) in its own format, one decimal, so that
// every area the field takes is shown whole.
const char* second_format(const EccentricFrpType& type) { return type.tension ? "(F9.1)" : "(F9.2)"; }

// A column 250 x 400 of C18 with 804 mm2 (4 bars of 16 mm) on each face and
// a load of its code: the defaults pass the checks. Both check boxes stay
// usable, unticked.
void put_defaults(const EccentricFrpType& type) {
  WDialogPutInteger(dlg117::kWidth, 250);
  WDialogPutInteger(dlg117::kHeight, 400);
  WDialogPutMenu(dlg117::kConcrete, CONCRETE_GRADES_C13_C80, 3, 24, 6);  // C18
  WDialogPutMenu(dlg117::kBarGrade, BAR_GRADES, 3, 5, 2);                 // 300
  WDialogPutMenu(dlg117::kBuildingClass, BUILDING_CLASSES, 7, 3, 3);      // C类建筑
  WDialogPutMenu(dlg117::kFibre, FIBRE_SHEET_KINDS, 26, 7, 1);
  WDialogPutInteger(dlg117::kLength, 3000);
  WDialogPutInteger(dlg117::kCover, 40);
  WDialogPutCheckBox(dlg117::kImportant, 0);
  WDialogPutCheckBox(dlg117::kSeismic, 0);
  WDialogPutReal(dlg117::kBars, 804.0f, "(F9.1)");
  const float force = type.check ? 300.0f : type.tension ? 300.0f : 600.0f;
  const float moment = type.check ? 100.0f : type.tension ? 60.0f : 150.0f;
  const float second = type.tension ? 804.0f : type.check ? 0.5f : 100.0f;
  WDialogPutReal(dlg117::kForce, force, "(F9.2)");
  WDialogPutReal(dlg117::kMoment, moment, "(F9.2)");
  WDialogPutReal(dlg117::kSecond, second, second_format(type));
}

void fill(const EccentricFrpType& type, const std::string& file, EccentricFrpInput& in) {
  EccentricFrpInput t = in;
  InputFile f(file);
  f.read(t.IA, t.IB, t.IH, t.IC0, t.IS0, t.KZY, t.IFB, t.KDZ, t.LABC, t.LH0, t.AS0, t.E0, t.ZL, t.ASB);
  f.check_field(1, dlg117::kCover, t.IA);
  f.check_field(2, dlg117::kWidth, t.IB);
  f.check_field(3, dlg117::kHeight, t.IH);
  f.check_field(10, dlg117::kLength, t.LH0);
  f.check_field(11, dlg117::kBars, t.AS0);
  f.check_field(12, dlg117::kMoment, t.E0);
  f.check_field(13, dlg117::kForce, t.ZL);
  f.check_field(14, dlg117::kSecond, t.ASB);
  if (!f.accepted()) {
    put_defaults(type);
    return;
  }
  in = t;
  STCOMBCO(in.IC0, dlg117::kConcrete, CONCRETE_GRADES_C13_C80);
  STCOMBGJ(in.IS0, dlg117::kBarGrade, BAR_GRADES);
  STCOMABC(in.LABC, dlg117::kBuildingClass, BUILDING_CLASSES);
  STCOMBFB(in.IFB, dlg117::kFibre, FIBRE_SHEET_KINDS);
  WDialogPutInteger(dlg117::kLength, in.LH0);
  WDialogPutInteger(dlg117::kCover, in.IA);
  WDialogPutInteger(dlg117::kWidth, in.IB);
  WDialogPutInteger(dlg117::kHeight, in.IH);
  WDialogPutReal(dlg117::kBars, in.AS0, "(F9.1)");
  WDialogPutReal(dlg117::kForce, in.ZL, "(F9.2)");
  WDialogPutReal(dlg117::kMoment, in.E0, "(F9.2)");
  WDialogPutReal(dlg117::kSecond, in.ASB, second_format(type));
  put_flag(dlg117::kImportant, in.KZY);
  put_flag(dlg117::kSeismic, in.KDZ);
  preview(in);
}

}  // namespace

void GPDLG508(const int& MODE, const int& LPATH, std::string& PATH, const EccentricFrpType& type,
              std::string& NAME, EccentricFrpInput& in, int& NERR) {
  in.KDZ = 0;
  in.LABC = 3;
  const std::string file = input_data_file(LPATH, type.data_file, PATH);
  NERR = 0;
  if (MODE == 1) return fill(type, file, in);
  if (MODE != 0) return;

  // Accept mode: the checks in their order.
  WDialogGetInteger(dlg117::kLength, in.LH0);
  if (in.LH0 == 0) {
    input_message("柱高不能是 0 ！");
    NERR = 1;
  }
  read_section_size(dlg117::kWidth, dlg117::kHeight, in.IB, in.IH, "输入的", NERR);
  WDialogGetInteger(dlg117::kLength, in.LH0);
  WDialogGetInteger(dlg117::kCover, in.IA);
  // (Both bar layers inside the section, h0 - a' = h - 2a above zero, are
  // judged after this routine as the type's row describes its fields.)
  // A tension member's sheet acts at a from the tension bars (512 divides by a).
  if (type.tension && in.IA < 1) {
    input_message("a=a'不能是0 ！");
    NERR = 1;
  }
  WDialogGetReal(dlg117::kBars, in.AS0);
  if (in.AS0 < 0.1f) {
    input_message("纵向钢筋截面积As不能是0 ！");
    NERR = 1;
  }
  WDialogGetReal(dlg117::kForce, in.ZL);
  if (in.ZL < 0.1f) {
    input_message("轴力N或偏心距e0不能是0或小于0 ！");
    NERR = 1;
  }
  WDialogGetReal(dlg117::kMoment, in.E0);
  if (type.check) {
    if (in.E0 < 0.1f) {
      input_message("纤维材截面积Af不能是0或小于0 ！");
      NERR = 1;
    }
  } else if (type.tension) {
    if (in.E0 < 0.01f) {
      input_message("柱端弯矩M不能是0或小于0 ！");
      NERR = 1;
    }
  } else if (in.E0 < 0.1f) {
    input_message("柱端弯矩M2不能是0或小于0 ！");
    NERR = 1;
  }
  // 513: e0 beyond h/2 - a (the half height in whole millimetres).
  if (type.tension && type.check && static_cast<float>(in.IH / 2 - in.IA) >= in.ZL) {
    input_message("e0不大于h/2-a, 不是大偏心受拉情况，超出S511计算范围！");
    NERR = 1;
  }
  WDialogGetReal(dlg117::kSecond, in.ASB);
  if (!type.tension && !type.check && std::fabs(in.ASB) > in.E0) {
    input_message("|Mn|不能大于Mm ！");
    NERR = 1;
  }
  if (!type.tension && type.check && std::fabs(in.ASB) > 1.0f) {
    input_message("|Mn/Mm|不能大于1.0 ！");
    NERR = 1;
  }
  GTCOMBCO(dlg117::kConcrete, CONCRETE_GRADES_C13_C80, in.IC0);
  reject_below_c15(in.IC0, NERR);
  GTCOMBGJ(dlg117::kBarGrade, BAR_GRADES, in.IS0);
  warn_hrb400_below_c25(in.IS0, in.IC0);
  GTCOMABC(dlg117::kBuildingClass, BUILDING_CLASSES, in.LABC);
  GTCOMBFB(dlg117::kFibre, FIBRE_SHEET_KINDS, in.IFB);
  WDialogGetCheckBox(dlg117::kImportant, in.KZY);
  if (in.IFB == 3 && in.KZY == 1) {
    input_message("碳纤维高强III级(1800), 不能用于重要构件！", "错误!");
    NERR = 1;
  }
  WDialogGetCheckBox(dlg117::kSeismic, in.KDZ);
  check_building_class(in.KDZ, in.LABC, in.IC0, NERR);
  NAME = member_name(dlg117::kMemberName);

  // The input-data file, rejected values included.
  std::string record;
  for (int x : {in.IA, in.IB, in.IH, in.IC0, in.IS0, in.KZY, in.IFB, in.KDZ, in.LABC, in.LH0})
    record += Iw(x, 7) + ",";
  for (float x : {in.AS0, in.E0, in.ZL}) record += Fw(x, 12, 2) + ",";
  record += Fw(in.ASB, 12, 2);
  write_input_file(file, {record, kHeader, kNames});

  WDialogSelect(type.dialog);
  preview(in);
}

}  // namespace qov::frp
