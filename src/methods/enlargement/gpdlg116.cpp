#include "methods/enlargement/gpdlg116.h"

#include <cmath>

#include "basis/accept_checks.h"
#include "basis/input_file.h"
#include "basis/lists.h"
#include "basis/selection_lists.h"
#include "platform/fortran.h"
#include "preview/qovfig.h"
#include "preview/qovfig2.h"
#include "resources/dialog135_fields.h"
#include "toolkit/toolkit.h"

namespace qov::enlargement {

using namespace qov::basis;

namespace {

const char* const kNames = " IA0,IA,IB,IH,IH1,IC0,ICS,IS0,ISS,KdZ,LABC,LC,AS0,ZL,XM2,XM1";
const char* const kHeader = " 这是QOVC116,117屏幕交互输入形成的输入数据文件";

// The section b x h1 with the added layer h1 - h at the bottom (116) or on
// top (117), and its bars.
void preview(const OneSidedColumnType& type, const OneSidedColumnInput& in) {
  IGrSelect(3, dlg135::kPreview);
  FIGTZ(OneFaceWork{.existing_below = type.compression_side}, 4, in.IB, in.IH1, 0, 0, in.IH, 0,
        in.AS0);
}

// A missing or empty file: the lists at their default items, the section,
// and distances, bars and a load that pass the dialog's checks.
void put_defaults(const OneSidedColumnType& type) {
  WDialogPutMenu(dlg135::kConcreteOld, CONCRETE_GRADES_C13_C80, 3, 24, 6);  // C18
  WDialogPutMenu(dlg135::kBarsOld, BAR_GRADES_335_500, 3, 3, 2);            // 400
  WDialogPutMenu(dlg135::kBarsNew, BAR_GRADES_335_500, 3, 3, 2);            // 400
  if (type.compression_side)
    WDialogPutMenu(dlg135::kConcreteNew, CONCRETE_GRADES_C20_C80, 3, 13, 2);  // C25
  WDialogPutCheckBox(dlg135::kSeismic, 0);
  WDialogPutMenu(dlg135::kBuildingClass, BUILDING_CLASSES, 7, 3, 3);  // C类建筑
  WDialogPutInteger(dlg135::kLength, 3000);
  WDialogPutInteger(dlg135::kWidth, 400);
  WDialogPutInteger(dlg135::kHeight, 600);
  WDialogPutInteger(dlg135::kHeightNew, 650);
  WDialogPutInteger(dlg135::kCover, 40);
  WDialogPutInteger(dlg135::kExistingBars, 90);
  WDialogPutReal(dlg135::kBars, 1256.0f, "(F6.1)");
  WDialogPutReal(dlg135::kForce, 1000.0f, "(F6.1)");
  WDialogPutReal(dlg135::kMomentLarger, 300.0f, "(F6.1)");
  WDialogPutReal(dlg135::kMomentOther, 240.0f, "(F6.1)");
}

}  // namespace

void GPDLG116(const int& MODE, const int& LPATH, std::string& PATH,
              const OneSidedColumnType& type, std::string& NAME, OneSidedColumnInput& in,
              int& NERR) {
  auto& [IA0, IA, IB, IH, IH1, IC0, ICS, IS0, ISS, KDZ, LABC, LC, AS0, ZL, XM2, XM1] = in;
  NERR = 0;
  const std::string file = input_data_file(LPATH, type.data_file, PATH);
  if (MODE != 0 && MODE != 1) return;

  if (MODE == 1) {
    // The value record: 12 integers, then 4 reals.
    OneSidedColumnInput r = in;
    InputFile f(file);
    f.read(r.IA0, r.IA, r.IB, r.IH, r.IH1, r.IC0, r.ICS, r.IS0, r.ISS, r.KDZ, r.LABC, r.LC,
           r.AS0, r.ZL, r.XM2, r.XM1);
    // A stored value that its field does not take (a file edited by hand)
    // is as malformed as one that does not read.
    f.check_field(1, dlg135::kCover, r.IA0);
    f.check_field(2, dlg135::kExistingBars, r.IA);
    f.check_field(3, dlg135::kWidth, r.IB);
    f.check_field(4, dlg135::kHeight, r.IH);
    f.check_field(5, dlg135::kHeightNew, r.IH1);
    f.check_field(12, dlg135::kLength, r.LC);
    f.check_field(13, dlg135::kBars, r.AS0);
    f.check_field(14, dlg135::kForce, r.ZL);
    f.check_field(15, dlg135::kMomentLarger, r.XM2);
    f.check_field(16, dlg135::kMomentOther, r.XM1);
    if (!f.accepted()) {
      put_defaults(type);
      return;
    }
    in = r;
    WDialogPutInteger(dlg135::kLength, LC);
    if (LC < 1 && std::fabs(ZL) > 0.1f) input_message("柱高度 HE0 有误！", "严重错误!");
    WDialogPutInteger(dlg135::kWidth, IB);
    WDialogPutInteger(dlg135::kHeight, IH);
    preview(type, in);
    STCOMBCO(IC0, dlg135::kConcreteOld, CONCRETE_GRADES_C13_C80);
    if (type.compression_side) STCOMBCT(ICS, dlg135::kConcreteNew, CONCRETE_GRADES_C20_C80);
    STCOMBJQ(IS0, dlg135::kBarsOld, BAR_GRADES_335_500);
    STCOMBJQ(ISS, dlg135::kBarsNew, BAR_GRADES_335_500);
    put_flag(dlg135::kSeismic, KDZ);
    STCOMABC(LABC, dlg135::kBuildingClass, BUILDING_CLASSES);
    WDialogPutInteger(dlg135::kCover, IA0);
    WDialogPutInteger(dlg135::kHeightNew, IH1);
    WDialogPutInteger(dlg135::kExistingBars, IA);
    // The reals in the fields' own format: what they show is what is stored.
    WDialogPutReal(dlg135::kBars, AS0, "(F6.1)");
    WDialogPutReal(dlg135::kForce, ZL, "(F6.1)");
    WDialogPutReal(dlg135::kMomentLarger, XM2, "(F6.1)");
    WDialogPutReal(dlg135::kMomentOther, XM1, "(F6.1)");
    return;
  }

  // Accept mode: every check runs; a rejection sets the count to 1, the two
  // smallest sizes raise it by one.
  const Rejections checks(NERR);
  WDialogGetInteger(dlg135::kLength, LC);
  if (LC == 0) checks.reject("柱计算高度Lc不能是 0 ！");
  WDialogGetInteger(dlg135::kCover, IA0);
  if (IA0 < 1) checks.reject("a不能是 0 ！");
  WDialogGetInteger(dlg135::kHeightNew, IH1);
  WDialogGetInteger(dlg135::kExistingBars, IA);
  WDialogGetReal(dlg135::kBars, AS0);
  if (AS0 < 0.1f) checks.reject("原有纵向钢筋截面积As0不能是0 ！");
  WDialogGetReal(dlg135::kForce, ZL);
  if (ZL <= 0.0f) checks.reject("柱轴力N不能是0,也不能用于受拉计算！");
  WDialogGetReal(dlg135::kMomentLarger, XM2);
  if (XM2 < 0.1f) checks.reject("柱端弯矩M2不能是0或小于0 ！");
  WDialogGetReal(dlg135::kMomentOther, XM1);
  if (std::fabs(XM1) > XM2) checks.reject("M2不是截面最大弯矩！");
  read_section_size(dlg135::kWidth, dlg135::kHeight, IB, IH, "输入的", NERR);
  if (IH1 < IH) checks.reject("增大加固后的柱截面高h1不得小于原截面高h！");
  if (!type.compression_side && IA <= IH1 - IH) checks.reject("d不能小于或等于h1-h ！");
  if (type.compression_side && IA <= IH1 - IH) checks.reject("d'不能小于或等于h1-h ！");
  // (The effective depth h0 = h1 - a divides the section's moment: 2a < h1
  // leaves it positive. The type's row, judged by the shell.)
  GTCOMBCO(dlg135::kConcreteOld, CONCRETE_GRADES_C13_C80, IC0);
  if (type.compression_side) {
    GTCOMBCT(dlg135::kConcreteNew, CONCRETE_GRADES_C20_C80, ICS);
    if (ICS < IC0) checks.reject("新增混凝土强度等级应不小于原混凝土强度等级！");
  } else {
    ICS = IC0;
  }
  GTCOMBJQ(dlg135::kBarsOld, BAR_GRADES_335_500, IS0);
  GTCOMBJQ(dlg135::kBarsNew, BAR_GRADES_335_500, ISS);
  WDialogGetCheckBox(dlg135::kSeismic, KDZ);
  GTCOMABC(dlg135::kBuildingClass, BUILDING_CLASSES, LABC);
  check_building_class(KDZ, LABC, IC0, NERR);
  // GB50010-2010 4.1.2: HRB400 and above want concrete of C25 or more (advice).
  warn_hrb400_below_c25(IS0, IC0);
  NAME = member_name(dlg135::kMemberName);

  // The input-data file, rejected values included: 12 integers (I6) and 4
  // reals (F9.2) on one line, the names line before the header.
  std::string record;
  for (int x : {IA0, IA, IB, IH, IH1, IC0, ICS, IS0, ISS, KDZ, LABC, LC}) record += Iw(x, 6) + ",";
  record += Fw(AS0, 9, 2) + "," + Fw(ZL, 9, 2) + "," + Fw(XM2, 9, 2) + "," + Fw(XM1, 9, 2);
  write_input_file(file, {record, kNames, kHeader});

  WDialogSelect(135);
  preview(type, in);
}

}  // namespace qov::enlargement
