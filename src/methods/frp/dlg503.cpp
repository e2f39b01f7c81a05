#include "methods/frp/dlg503.h"

#include "basis/accept_checks.h"
#include "basis/input_file.h"
#include "basis/lists.h"
#include "basis/selection_lists.h"
#include "methods/frp/fibre_lists.h"
#include "platform/fortran.h"
#include "preview/qovfig.h"
#include "resources/dialog115_fields.h"
#include "toolkit/toolkit.h"

namespace qov::frp {

using namespace qov::basis;

constexpr PaddedItems<3, 21> kStripAnchorages{
    {"环形箍及自锁式U形箍", "胶锚或钢板锚U形箍", "加织物压条的一般U形箍"}};
constexpr PaddedItems<2, 23> kStrengtheningKinds{{"封闭或有可靠锚固的U形", "U形及侧面粘贴加固"}};
const std::string_view STRIP_ANCHORAGES = kStripAnchorages;
const std::string_view STRENGTHENING_KINDS = kStrengtheningKinds;

void GTCOMBGM(const int& field, std::string_view /*items*/, const int& /*width*/, int& value) {
  int item = 0;
  WDialogGetMenu(field, item);
  value = item >= 1 && item <= 3 ? item : 1;
}

void STCOMBGM(const int& value, const int& field, std::string_view items, const int& width) {
  WDialogPutMenu(field, items, width, 3, value >= 1 && value <= 3 ? value : 1);
}

void GTCOMBG8(const int& field, std::string_view /*items*/, const int& /*width*/, int& value) {
  int item = 0;
  WDialogGetMenu(field, item);
  value = item == 2 ? 2 : 1;
}

void STCOMBG8(const int& value, const int& field, std::string_view items, const int& width) {
  WDialogPutMenu(field, items, width, 2, value == 2 ? 2 : 1);
}

namespace {

const char* const kHeader = " 这是QOV-BMV屏幕交互输入形成的输入数据文件";

// The beam with the U-wrapped sheet over the web height h - t.
void preview(const StripShearType& type, const StripShearInput& in) {
  IGrSelect(3, dlg115::kPreview);
  SFIG13(ShearWork{ShearWork::WrappedSheet}, 4, in.IB, in.IH, in.IH - in.IT, in.IB);
  (void)type;
}

void put_defaults(const StripShearType& type, float V) {
  WDialogPutInteger(dlg115::kWidth, 250);
  WDialogPutInteger(dlg115::kHeight, 600);
  WDialogPutMenu(dlg115::kConcrete, CONCRETE_GRADES_C13_C80, 3, 24, 6);  // C18
  WDialogPutMenu(dlg115::kStirrupGrade, BAR_GRADES, 3, 5, 2);            // 300
  if (type.gb50608) {
    WDialogPutMenu(dlg115::kKindOrEnvironment, ENVIRONMENT_CONDITIONS, 14, 3, 1);
    WDialogPutMenu(dlg115::kProduct, FIBRE_SHEET_PRODUCTS, 21, 8, 1);
    WDialogPutMenu(dlg115::kAnchorage, STRENGTHENING_KINDS, 23, 2, 1);
  } else {
    WDialogPutMenu(dlg115::kKindOrEnvironment, FIBRE_SHEET_KINDS, 26, 7, 1);
    WDialogPutMenu(dlg115::kAnchorage, STRIP_ANCHORAGES, 21, 3, 2);
    WDialogPutRadioButton(dlg115::kImportant);
    WDialogPutCheckBox(dlg115::kFrameBeam, 0);
  }
  WDialogPutMenu(dlg115::kBuildingClass, BUILDING_CLASSES, 7, 3, 3);  // C类建筑
  WDialogPutMenu(dlg115::kStirrupDiameter, STIRRUP_DIAMETERS, 3, 7, 1);  // 6 mm
  PUTSPANP(dlg115::kSpacing, 100);
  WDialogPutReal(dlg115::kShear, V, "(F9.3)");
  WDialogPutInteger(dlg115::kCover, 35);
  WDialogPutInteger(dlg115::kLegs, 2);
  WDialogPutInteger(dlg115::kFlange, 0);
  WDialogPutCheckBox(dlg115::kConcentrated, 0);
  WDialogPutCheckBox(dlg115::kSpanDepth, 0);
  WDialogPutCheckBox(type.seismic_box, 0);
}

}  // namespace

void DLG503(const int& MODE, const int& LPATH, std::string& PATH, const StripShearType& type,
            std::string& NAME, StripShearInput& in, int& NERR) {
  NERR = 0;
  const std::string file = input_data_file(LPATH, type.data_file, PATH);
  if (MODE != 0 && MODE != 1) return;
  const bool gb608 = type.gb50608;

  if (MODE == 1) {
    // The value record: 18 integers, V and VI.
    StripShearInput t = in;
    InputFile f(file);
    f.read(t.IB, t.IH, t.IT, t.IA, t.IC0, t.IS0, t.ISS, t.IDG, t.JZS, t.JS, t.JIZONG, t.KGB, t.KKJ,
           t.KZY, t.IGM, t.KDZ, t.LABC, t.LDIS, t.V, t.VI);
    // A stored value that its field does not take is as malformed as one
    // that does not read.
    f.check_field(1, dlg115::kWidth, t.IB);
    f.check_field(2, dlg115::kHeight, t.IH);
    f.check_field(3, dlg115::kFlange, t.IT);
    f.check_field(4, dlg115::kCover, t.IA);
    f.check_field(9, dlg115::kLegs, t.JZS);
    for (auto [n, x] : {std::pair{11, t.JIZONG}, std::pair{12, t.KGB}, std::pair{16, t.KDZ}})
      f.check(n, x == 0 || x == 1);
    if (!gb608) f.check(13, t.KKJ == 0 || t.KKJ == 1);
    f.check_field(18, dlg115::kLoadDistance, t.LDIS);
    f.check_field(19, dlg115::kShear, t.V);
    if (gb608) f.check_field(20, dlg115::kInitialShear, t.VI);
    if (!f.accepted()) {
      put_defaults(type, in.V);
      return;
    }
    in = t;
    if (!gb608) in.KKJ = in.KKJ == 1 ? 1 : 0, in.VI = 0.0f;
    if (gb608) in.KKJ = 0;

    preview(type, in);
    WDialogPutInteger(dlg115::kWidth, in.IB);
    WDialogPutInteger(dlg115::kHeight, in.IH);
    STCOMBCO(in.IC0, dlg115::kConcrete, CONCRETE_GRADES_C13_C80);
    STCOMBGJ(in.IS0, dlg115::kStirrupGrade, BAR_GRADES);
    STCOMBGD(in.IDG, dlg115::kStirrupDiameter, STIRRUP_DIAMETERS);
    PUTSPANP(dlg115::kSpacing, in.JS);
    WDialogPutReal(dlg115::kShear, in.V, "(F9.2)");
    WDialogPutInteger(dlg115::kLoadDistance, in.LDIS);
    WDialogPutInteger(dlg115::kCover, in.IA);
    if (gb608) {
      WDialogPutReal(dlg115::kInitialShear, in.VI, "(F9.2)");
      STCOMBHJ(in.KZY, dlg115::kKindOrEnvironment, ENVIRONMENT_CONDITIONS);
      STCOMBF8(in.ISS, dlg115::kProduct, FIBRE_SHEET_PRODUCTS);
      STCOMBG8(in.IGM, dlg115::kAnchorage, STRENGTHENING_KINDS, 23);
    } else {
      STCOMBFB(in.ISS, dlg115::kKindOrEnvironment, FIBRE_SHEET_KINDS);
      STCOMBGM(in.IGM, dlg115::kAnchorage, STRIP_ANCHORAGES, 21);
      WDialogPutRadioButton(in.KZY == 1 ? dlg115::kImportant : dlg115::kOrdinary);
      WDialogPutCheckBox(dlg115::kFrameBeam, in.KKJ);
    }
    STCOMABC(in.LABC, dlg115::kBuildingClass, BUILDING_CLASSES);
    WDialogPutInteger(dlg115::kFlange, in.IT);
    WDialogPutCheckBox(dlg115::kConcentrated, in.JIZONG);
    WDialogPutCheckBox(type.seismic_box, in.KDZ);
    WDialogPutCheckBox(dlg115::kSpanDepth, in.KGB);
    WDialogPutInteger(dlg115::kLegs, in.JZS);
    return;
  }

  // Accept mode: the checks in their order.
  WDialogGetReal(dlg115::kShear, in.V);
  if (in.V < 0.0001f) {
    input_message("输入的剪力设计值应大于零！", "严重错误!");
    NERR = 1;
  }
  WDialogGetInteger(dlg115::kCover, in.IA);
  read_section_size(dlg115::kWidth, dlg115::kHeight, in.IB, in.IH, "输入的", NERR);
  WDialogGetInteger(dlg115::kFlange, in.IT);
  GTCOMBCO(dlg115::kConcrete, CONCRETE_GRADES_C13_C80, in.IC0);
  reject_below_c15(in.IC0, NERR);
  GTCOMBGJ(dlg115::kStirrupGrade, BAR_GRADES, in.IS0);
  warn_hrb400_below_c25(in.IS0, in.IC0);
  GTCOMBGD(dlg115::kStirrupDiameter, STIRRUP_DIAMETERS, in.IDG);
  GETPLSPN(dlg115::kSpacing, in.JS);
  WDialogGetCheckBox(dlg115::kConcentrated, in.JIZONG);
  // Dialog 166 has no frame-beam box: 506 takes 0.
  in.KKJ = 0;
  if (!gb608) WDialogGetCheckBox(dlg115::kFrameBeam, in.KKJ);
  WDialogGetCheckBox(type.seismic_box, in.KDZ);
  if (in.KDZ >= 1 && in.JIZONG > 0) {
    input_message("抗震设计与集中力为主的独立梁不能同时考虑！", "错误!");
    NERR = 1;
  }
  WDialogGetCheckBox(dlg115::kSpanDepth, in.KGB);
  if (in.KDZ == 0 && in.KGB > 0) {
    input_message("跨高比选项只对抗震设计起作用！", "提示！");
    NERR = 1;
  }
  if (gb608) {
    WDialogGetReal(dlg115::kInitialShear, in.VI);
    GTCOMBF8(dlg115::kProduct, FIBRE_SHEET_PRODUCTS, in.ISS);
    GTCOMBHJ(dlg115::kKindOrEnvironment, ENVIRONMENT_CONDITIONS, in.KZY);
    GTCOMBG8(dlg115::kAnchorage, STRENGTHENING_KINDS, 23, in.IGM);
  } else {
    in.VI = 0.0f;
    GTCOMBFB(dlg115::kKindOrEnvironment, FIBRE_SHEET_KINDS, in.ISS);
    GTCOMBGM(dlg115::kAnchorage, STRIP_ANCHORAGES, 21, in.IGM);
    int important = 0;
    WDialogGetRadioButton(dlg115::kImportant, important);
    in.KZY = important == 1 ? 1 : 0;
  }
  GTCOMABC(dlg115::kBuildingClass, BUILDING_CLASSES, in.LABC);
  check_building_class(in.KDZ, in.LABC, in.IC0, NERR);
  if (!gb608 && in.ISS == 3 && in.KZY == 1) {
    input_message("碳纤维高强III级(1800), 不能用于重要构件！", "错误!");
    NERR = 1;
  }
  WDialogGetInteger(dlg115::kLoadDistance, in.LDIS);
  WDialogGetInteger(dlg115::kLegs, in.JZS);
  check_beam_stirrup_legs(in.JZS, in.KDZ, NERR);
  if (in.IT > in.IH) {
    input_message("t不得大于h！", "错误！");
    NERR = 1;
  }
  // (The tension bars inside the section, h0 = h - a above zero, and the web
  // below a flange within the beam, hw = h0 - t above zero, are judged after
  // this routine as the type's row describes its fields.)

  preview(type, in);
  NAME = member_name(dlg115::kMemberName);
  std::string record;
  for (int x : {in.IB, in.IH, in.IT, in.IA, in.IC0, in.IS0, in.ISS, in.IDG, in.JZS, in.JS, in.JIZONG,
                in.KGB, in.KKJ, in.KZY, in.IGM, in.KDZ, in.LABC, in.LDIS})
    record += Iw(x, 6) + ",";
  record += Fw(in.V, 9, 2) + "," + Fw(in.VI, 9, 2);
  write_input_file(file, {record, kHeader, type.names});
  WDialogSelect(type.dialog);
  preview(type, in);
}

}  // namespace qov::frp
