#include "methods/enlargement/gpdlgzzv.h"

#include "basis/accept_checks.h"
#include "basis/input_file.h"
#include "basis/lists.h"
#include "basis/selection_lists.h"
#include "platform/fortran.h"
#include "preview/qovfig.h"
#include "resources/dialog138_fields.h"
#include "toolkit/toolkit.h"

namespace qov::enlargement {

using namespace qov::basis;

namespace {

const char* const kHeader = " 这是QOV屏幕交互输入形成的输入数据文件";

// The existing section inside the enlarged one: rectangles with their bars,
// or two circles with the existing hoop's legs.
void preview(const ColumnShearType& type, const ColumnShearInput& in) {
  IGrSelect(3, dlg138::kPreview);
  if (type.circular)
    DBCIRCLE(in.IH1, in.IH2, in.JZS);
  else
    SFIG1A(true, in.IB2, in.IH2, in.IB1, in.IH1, 2, 2);
}

// A missing or empty file: the lists at their default items, the column
// 400 x 500 (121: D1 500) enlarged by 50 mm a side, which the dialog's
// checks take.
void put_defaults(const ColumnShearType& type) {
  WDialogPutMenu(dlg138::kConcreteOld, CONCRETE_GRADES_C13_C80, 3, 24, 6);  // C18
  WDialogPutMenu(dlg138::kConcreteNew, CONCRETE_GRADES_C20_C80, 3, 13, 2);  // C25
  WDialogPutMenu(dlg138::kSteelOld, BAR_GRADES, 3, 5, 2);                   // 300
  WDialogPutMenu(dlg138::kBuildingClass, BUILDING_CLASSES, 7, 3, 3);        // C类建筑
  WDialogPutMenu(dlg138::kSteelNew, BAR_GRADES, 3, 5, 2);                   // 300
  WDialogPutMenu(dlg138::kDiameterOld, STIRRUP_DIAMETERS, 3, 7, 1);         // 6 mm
  PUTSPANP(dlg138::kSpacingOld, 100);
  if (!type.design) {
    WDialogPutMenu(dlg138::kDiameterNew, STIRRUP_DIAMETERS, 3, 7, 1);
    PUTSPANP(dlg138::kSpacingNew, 100);
  }
  WDialogPutInteger(dlg138::kClearHeight, 3000);
  WDialogPutInteger(dlg138::kCoverOld, 40);
  WDialogPutInteger(dlg138::kCoverNew, 40);
  WDialogPutInteger(dlg138::kLegsOld, 2);
  WDialogPutInteger(dlg138::kWidthOld, 400);
  WDialogPutInteger(dlg138::kWidthNew, 500);
  WDialogPutInteger(dlg138::kHeightOld, 500);
  WDialogPutInteger(dlg138::kHeightNew, 600);
  WDialogPutCheckBox(dlg138::kSeismic, 0);
}

}  // namespace

void GPDLGZZV(const int& MODE, const int& LPATH, std::string& PATH, const ColumnShearType& type,
              std::string& NAME, ColumnShearInput& in, int& NERR) {
  auto& [IAB, IA, IB1, IB2, IH1, IH2, IC0, ICS, IS0, ISS, KDZ, LABC, LC, IDG, JDG, JZS, JS0, JS1,
         ZL, XM2, V] = in;
  NERR = 0;
  const std::string file = input_data_file(LPATH, type.data_file, PATH);
  if (MODE != 0 && MODE != 1) return;

  if (MODE == 1) {
    // The value record: 18 integers, then 3 reals.
    ColumnShearInput r = in;
    InputFile f(file);
    f.read(r.IAB, r.IA, r.IB1, r.IB2, r.IH1, r.IH2, r.IC0, r.ICS, r.IS0, r.ISS, r.KDZ, r.LABC,
           r.LC, r.IDG, r.JDG, r.JZS, r.JS0, r.JS1, r.ZL, r.XM2, r.V);
    // A stored value that its field does not take (a file edited by hand)
    // is as malformed as one that does not read.
    f.check_field(1, dlg138::kCoverOld, r.IAB);
    f.check_field(2, dlg138::kCoverNew, r.IA);
    f.check_field(3, dlg138::kWidthOld, r.IB1);
    f.check_field(4, dlg138::kWidthNew, r.IB2);
    f.check_field(5, dlg138::kHeightOld, r.IH1);
    f.check_field(6, dlg138::kHeightNew, r.IH2);
    f.check_field(13, dlg138::kClearHeight, r.LC);
    f.check_field(16, dlg138::kLegsOld, r.JZS);
    f.check_field(19, dlg138::kForce, r.ZL);
    f.check_field(20, dlg138::kForceAdded, r.XM2);
    f.check_field(21, dlg138::kShear, r.V);
    if (!f.accepted()) {
      put_defaults(type);
      return;
    }
    in = r;
    WDialogPutInteger(dlg138::kClearHeight, LC);
    if (LC < 1) input_message("柱高度 Hn 有误！", "严重错误!");
    WDialogPutInteger(dlg138::kWidthOld, IB1);
    WDialogPutInteger(dlg138::kHeightOld, IH1);
    WDialogPutInteger(dlg138::kWidthNew, IB2);
    WDialogPutInteger(dlg138::kHeightNew, IH2);
    preview(type, in);
    STCOMBCO(IC0, dlg138::kConcreteOld, CONCRETE_GRADES_C13_C80);
    STCOMBCT(ICS, dlg138::kConcreteNew, CONCRETE_GRADES_C20_C80);
    STCOMBGJ(IS0, dlg138::kSteelOld, BAR_GRADES);
    STCOMABC(LABC, dlg138::kBuildingClass, BUILDING_CLASSES);
    STCOMBGJ(ISS, dlg138::kSteelNew, BAR_GRADES);
    STCOMBGD(IDG, dlg138::kDiameterOld, STIRRUP_DIAMETERS);
    PUTSPANP(dlg138::kSpacingOld, JS0);
    if (!type.design) {
      STCOMBGD(JDG, dlg138::kDiameterNew, STIRRUP_DIAMETERS);
      PUTSPANP(dlg138::kSpacingNew, JS1);
    }
    WDialogPutInteger(dlg138::kCoverOld, IAB);
    WDialogPutInteger(dlg138::kCoverNew, IA);
    WDialogPutInteger(dlg138::kLegsOld, JZS);
    WDialogPutReal(dlg138::kForce, ZL, "(F9.2)");
    WDialogPutReal(dlg138::kForceAdded, XM2, "(F9.2)");
    if (type.design) WDialogPutReal(dlg138::kShear, V, "(F9.2)");
    put_flag(dlg138::kSeismic, KDZ);
    return;
  }

  // Accept mode: every check runs; a rejection sets the count to 1, the
  // shear and the sizes raise it by one.
  const Rejections checks(NERR);
  WDialogGetInteger(dlg138::kClearHeight, LC);
  if (LC == 0) checks.reject(type.no_height);
  WDialogGetInteger(dlg138::kCoverOld, IAB);
  WDialogGetInteger(dlg138::kCoverNew, IA);
  if (IA < 1) checks.reject("a不能是 0 ！");
  if (IAB < 1) checks.reject("a0不能是 0 ！");
  WDialogGetInteger(dlg138::kLegsOld, JZS);
  WDialogGetReal(dlg138::kForce, ZL);
  if (ZL < 0.0f) checks.reject("柱不能用于受拉计算！");
  WDialogGetReal(dlg138::kForceAdded, XM2);
  if (XM2 < 0.0f) checks.reject("△N不能是拉力！");
  if (type.design) {
    WDialogGetReal(dlg138::kShear, V);
    if (V < 0.0f) checks.count("输入的 V 不能小于 0 kN！");
  } else {
    V = 1.0f;
  }
  if (type.circular) {
    IB1 = 400;
    IB2 = 500;
  } else {
    WDialogGetInteger(dlg138::kWidthOld, IB1);
    if (IB1 < 50) checks.count("输入的 b0 不能小于允许值 50 mm！");
    WDialogGetInteger(dlg138::kWidthNew, IB2);
  }
  WDialogGetInteger(dlg138::kHeightOld, IH1);
  if (IH1 < 50) checks.count("输入的 h0 不能小于允许值 50 mm！");
  WDialogGetInteger(dlg138::kHeightNew, IH2);
  // At least 50 mm of new concrete on each side (sums in 64 bits: a field
  // takes any int).
  if (static_cast<long long>(IB2) < static_cast<long long>(IB1) + 100)
    checks.count("截面宽度1侧增大尺寸不得小于50mm！");
  if (static_cast<long long>(IH2) < static_cast<long long>(IH1) + 100)
    checks.count("截面高度1侧增大尺寸不得小于50mm！");
  // (The effective depths h1 - a0 and h2 - a divide the shear-span ratios
  // and the stirrups found: the bars lie in the near half of each
  // rectangular section, 2a0 < h1, 2a < h2. The type's row, judged by the
  // shell.)
  GTCOMBCO(dlg138::kConcreteOld, CONCRETE_GRADES_C13_C80, IC0);
  GTCOMBCT(dlg138::kConcreteNew, CONCRETE_GRADES_C20_C80, ICS);
  if (ICS < IC0) checks.reject("新增混凝土强度等级应不小于原混凝土强度等级！");
  GTCOMBGJ(dlg138::kSteelOld, BAR_GRADES, IS0);
  // GB50010-2010 4.1.2: HRB400 and above want concrete of C25 or more (advice).
  warn_hrb400_below_c25(IS0, IC0);
  GTCOMABC(dlg138::kBuildingClass, BUILDING_CLASSES, LABC);
  GTCOMBGJ(dlg138::kSteelNew, BAR_GRADES, ISS);
  GTCOMBGD(dlg138::kDiameterOld, STIRRUP_DIAMETERS, IDG);
  GETPLSPN(dlg138::kSpacingOld, JS0);
  WDialogGetCheckBox(dlg138::kSeismic, KDZ);
  check_building_class(KDZ, LABC, IC0, NERR);
  if (type.design) {
    JDG = IDG;
    JS1 = JS0;
  } else {
    GTCOMBGD(dlg138::kDiameterNew, STIRRUP_DIAMETERS, JDG);
    GETPLSPN(dlg138::kSpacingNew, JS1);
  }
  NAME = member_name(dlg138::kMemberName);

  // The input-data file, rejected values included: 18 integers (I6), then
  // 3 reals (F12.2) on one line, no names line.
  std::string record;
  for (int x : {IAB, IA, IB1, IB2, IH1, IH2, IC0, ICS, IS0, ISS, KDZ, LABC, LC, IDG, JDG, JZS, JS0,
                JS1})
    record += Iw(x, 6) + ",";
  record += Fw(ZL, 12, 2) + "," + Fw(XM2, 12, 2) + "," + Fw(V, 12, 2);
  write_input_file(file, {record, kHeader});

  WDialogSelect(138);
  preview(type, in);
}

}  // namespace qov::enlargement
