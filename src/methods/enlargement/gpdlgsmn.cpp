#include "methods/enlargement/gpdlgsmn.h"

#include <cmath>

#include "basis/accept_checks.h"
#include "basis/input_file.h"
#include "basis/lists.h"
#include "basis/selection_lists.h"
#include "platform/fortran.h"
#include "preview/qovfig.h"
#include "resources/dialog105_fields.h"
#include "toolkit/toolkit.h"

namespace qov::enlargement {

using namespace qov::basis;

namespace {

const char* const kHeader = " 这是QOV屏幕交互输入形成的输入数据文件";

// The existing section inside the enlarged one, with the bars of both.
void preview(const EccentricColumnInput& in) {
  IGrSelect(3, dlg105::kPreview);
  SFIG1A(false, in.IB, in.IH, in.IB1, in.IH1, 2, 2);
}

// A missing or empty file: the lists at their default items, the sections,
// the covers, the length, the bars and the load of the type's row.
void put_defaults(const EccentricColumnType& type) {
  WDialogPutMenu(dlg105::kConcreteOld, CONCRETE_GRADES_C13_C80, 3, 24, 6);  // C18
  WDialogPutMenu(dlg105::kConcreteNew, CONCRETE_GRADES_C20_C80, 3, 13, 2);  // C25
  WDialogPutMenu(dlg105::kBarsOld, BAR_GRADES_335_500, 3, 3, 2);            // 400
  WDialogPutMenu(dlg105::kBuildingClass, BUILDING_CLASSES, 7, 3, 3);        // C类建筑
  WDialogPutMenu(dlg105::kBarsNew, BAR_GRADES_335_500, 3, 3, 2);            // 400
  WDialogPutInteger(dlg105::kLength, 3000);
  WDialogPutInteger(dlg105::kWidthOld, 400);
  WDialogPutInteger(dlg105::kWidthNew, 500);
  WDialogPutInteger(dlg105::kHeightOld, 450);
  WDialogPutInteger(dlg105::kHeightNew, 550);
  // The existing bars 40 mm inside the existing faces, the added ones 35 mm
  // inside the enlarged faces: the defaults pass the dialog's checks.
  WDialogPutInteger(dlg105::kCoverOld, 90);
  WDialogPutInteger(dlg105::kCoverNew, 35);
  WDialogPutCheckBox(dlg105::kSeismic, 0);
  WDialogPutReal(dlg105::kTensionBarsOld, type.bars[0], "(F7.1)");
  WDialogPutReal(dlg105::kCompressionBarsOld, type.bars[1], "(F7.1)");
  WDialogPutReal(dlg105::kTensionBarsNew, type.bars[2], "(F7.1)");
  WDialogPutReal(dlg105::kCompressionBarsNew, type.bars[3], "(F7.1)");
  WDialogPutReal(dlg105::kForce, type.load[0], "(F9.2)");
  WDialogPutReal(dlg105::kMomentLarger, type.load[1], "(F9.2)");
  WDialogPutReal(dlg105::kMomentOther, type.load[2], "(F9.2)");
}

}  // namespace

void GPDLGSMN(const int& MODE, const int& LPATH, std::string& PATH,
              const EccentricColumnType& type, std::string& NAME, EccentricColumnInput& in,
              int& NERR) {
  auto& [IAB, IA, IB1, IB, IH1, IH, IC0, ICS, IS0, ISS, KDZ, LABC, LC, AS0, AS0B, AS, ZL, XM2,
         XM1] = in;
  NERR = 0;
  const std::string file = input_data_file(LPATH, type.data_file, PATH);
  if (MODE != 0 && MODE != 1) return;

  if (MODE == 1) {
    // The value records: 13 integers, then 6 reals.
    EccentricColumnInput r = in;
    InputFile f(file);
    f.read(r.IAB, r.IA, r.IB1, r.IB, r.IH1, r.IH, r.IC0, r.ICS, r.IS0, r.ISS, r.KDZ, r.LABC, r.LC,
           r.AS0, r.AS0B, r.AS, r.ZL, r.XM2, r.XM1);
    // A stored value that its field does not take (a file edited by hand)
    // is as malformed as one that does not read.
    f.check_field(1, dlg105::kCoverOld, r.IAB);
    f.check_field(2, dlg105::kCoverNew, r.IA);
    f.check_field(3, dlg105::kWidthOld, r.IB1);
    f.check_field(4, dlg105::kWidthNew, r.IB);
    f.check_field(5, dlg105::kHeightOld, r.IH1);
    f.check_field(6, dlg105::kHeightNew, r.IH);
    f.check_field(13, dlg105::kLength, r.LC);
    f.check_field(14, dlg105::kTensionBarsOld, r.AS0);
    f.check_field(15, dlg105::kCompressionBarsOld, r.AS0B);
    f.check_field(16, dlg105::kTensionBarsNew, r.AS);
    f.check_field(17, dlg105::kForce, r.ZL);
    f.check_field(18, dlg105::kMomentLarger, r.XM2);
    f.check_field(19, type.given_eccentricity ? dlg105::kCompressionBarsNew : dlg105::kMomentOther,
                  r.XM1);
    if (!f.accepted()) {
      put_defaults(type);
      return;
    }
    in = r;
    WDialogPutInteger(dlg105::kLength, LC);
    if (LC < 1 && std::fabs(ZL) > 0.1f) input_message("柱高度 HE0 有误！", "严重错误!");
    WDialogPutInteger(dlg105::kWidthOld, IB1);
    WDialogPutInteger(dlg105::kWidthNew, IB);
    WDialogPutInteger(dlg105::kHeightOld, IH1);
    WDialogPutInteger(dlg105::kHeightNew, IH);
    preview(in);
    if (type.given_eccentricity)
      WDialogPutReal(dlg105::kCompressionBarsNew, XM1, "(F7.1)");
    else
      WDialogPutReal(dlg105::kMomentOther, XM1, "(F9.2)");
    STCOMBCO(IC0, dlg105::kConcreteOld, CONCRETE_GRADES_C13_C80);
    STCOMBCT(ICS, dlg105::kConcreteNew, CONCRETE_GRADES_C20_C80);
    STCOMBJQ(IS0, dlg105::kBarsOld, BAR_GRADES_335_500);
    STCOMABC(LABC, dlg105::kBuildingClass, BUILDING_CLASSES);
    STCOMBJQ(ISS, dlg105::kBarsNew, BAR_GRADES_335_500);
    WDialogPutInteger(dlg105::kCoverOld, IAB);
    WDialogPutInteger(dlg105::kCoverNew, IA);
    WDialogPutReal(dlg105::kTensionBarsOld, AS0, "(F7.1)");
    WDialogPutReal(dlg105::kCompressionBarsOld, AS0B, "(F7.1)");
    WDialogPutReal(dlg105::kTensionBarsNew, AS, "(F7.1)");
    WDialogPutReal(dlg105::kForce, ZL, "(F9.2)");
    WDialogPutReal(dlg105::kMomentLarger, XM2, "(F9.2)");
    put_flag(dlg105::kSeismic, KDZ);
    return;
  }

  // Accept mode: every check runs; a rejection sets the count to 1, the two
  // smallest sizes raise it by one.
  const Rejections checks(NERR);
  WDialogGetInteger(dlg105::kLength, LC);
  if (LC == 0) checks.reject("柱计算高度Lc不能是 0 ！");
  WDialogGetInteger(dlg105::kCoverOld, IAB);
  WDialogGetInteger(dlg105::kCoverNew, IA);
  if (IA < 1) checks.reject("a不能是 0 ！");
  WDialogGetReal(dlg105::kTensionBarsOld, AS0);
  if (AS0 < 0.1f) checks.reject(type.far_bars_missing);
  WDialogGetReal(dlg105::kCompressionBarsOld, AS0B);
  if (type.both_sides && AS0B < 0.1f) checks.reject("纵向受压钢筋截面积A’s0不能是0 ！");
  WDialogGetReal(dlg105::kTensionBarsNew, AS);
  if (type.both_sides && AS < 0.1f) checks.reject("纵向受拉钢筋截面积As不能是0 ！");
  if (type.given_eccentricity) {
    WDialogGetReal(dlg105::kCompressionBarsNew, XM1);
    if (XM1 < 0.1f) checks.reject("纵向受压钢筋截面积A’s不能是0 ！");
  }
  WDialogGetReal(dlg105::kForce, ZL);
  if (ZL <= 0.0f)
    checks.reject(type.given_eccentricity ? "偏心距e0不能是0或小于0 ！"
                                   : "柱轴力N不能是0,也不能用于受拉计算！");
  WDialogGetReal(dlg105::kMomentLarger, XM2);
  if (!type.given_eccentricity) {
    if (XM2 < 0.1f) checks.reject("柱端弯矩M2不能是0或小于0 ！");
    WDialogGetReal(dlg105::kMomentOther, XM1);
    if (std::fabs(XM1) > XM2) checks.reject("M2不是截面最大弯矩！");
  }
  WDialogGetInteger(dlg105::kWidthOld, IB1);
  if (IB1 < 50) checks.count("输入的 b1 不能小于允许值 50 mm！");
  WDialogGetInteger(dlg105::kWidthNew, IB);
  WDialogGetInteger(dlg105::kHeightOld, IH1);
  if (IH1 < 50) checks.count("输入的 h1 不能小于允许值 50 mm！");
  WDialogGetInteger(dlg105::kHeightNew, IH);
  if (IAB < (IH - IH1) / 2) checks.reject("d不能小于新增加的混凝土的厚度 ！");
  // (The existing bars of the two faces, d from each, may not change sides,
  // 2d < h: beyond h/2 the far bars lie above the near ones and the
  // capacity equations give a negative force. The type's row, judged by the
  // shell, as 2a < h of the added bars below.)
  if (IB < IB1) checks.reject("增大加固后的柱宽b不得小于原柱宽b1！");
  if (IH < IH1) checks.reject("增大加固后的柱截面高h不得小于原截面高h1！");
  // (The lever arm h0 - a' of the added bars divides their area, and h0 - a
  // the second-order steps: both positive, 2a < h.)
  // The existing bars in b1 x h1 and the added ones in the jacket are judged
  // after this routine, as the type's row describes its fields
  // (enlargement_fields).
  GTCOMBCO(dlg105::kConcreteOld, CONCRETE_GRADES_C13_C80, IC0);
  GTCOMBCT(dlg105::kConcreteNew, CONCRETE_GRADES_C20_C80, ICS);
  if (ICS < IC0) checks.reject("新增混凝土强度等级应不小于原混凝土强度等级！");
  GTCOMBJQ(dlg105::kBarsOld, BAR_GRADES_335_500, IS0);
  // GB50010-2010 4.1.2: HRB400 and above want concrete of C25 or more (advice).
  warn_hrb400_below_c25(IS0, IC0);
  GTCOMABC(dlg105::kBuildingClass, BUILDING_CLASSES, LABC);
  GTCOMBJQ(dlg105::kBarsNew, BAR_GRADES_335_500, ISS);
  WDialogGetCheckBox(dlg105::kSeismic, KDZ);
  check_building_class(KDZ, LABC, IC0, NERR);
  NAME = member_name(dlg105::kMemberName);

  // The input-data file, rejected values included: 13 integers (I6), then
  // 6 reals (F12.2), no names line.
  std::string ints, reals;
  for (int x : {IAB, IA, IB1, IB, IH1, IH, IC0, ICS, IS0, ISS, KDZ, LABC, LC})
    ints += (ints.empty() ? "" : ",") + Iw(x, 6);
  for (float x : {AS0, AS0B, AS, ZL, XM2, XM1}) reals += (reals.empty() ? "" : ",") + Fw(x, 12, 2);
  write_input_file(file, {ints, reals, kHeader});

  WDialogSelect(105);
  preview(in);
}

}  // namespace qov::enlargement
