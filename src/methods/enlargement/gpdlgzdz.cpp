#include "methods/enlargement/gpdlgzdz.h"

#include "basis/accept_checks.h"
#include "basis/input_file.h"
#include "basis/lists.h"
#include "basis/selection_lists.h"
#include "platform/fortran.h"
#include "preview/qovfig2.h"
#include "resources/dialog102_fields.h"
#include "toolkit/toolkit.h"

namespace qov::enlargement {

using namespace qov::basis;

namespace {

const char* const kHeader = " 这是qovZDZ屏幕交互输入形成的输入数据文件";
const char* const kNames = " IB,IH01,IH,IBF,IHF,IA,IAB,KDZ,LABC,IC0,IS0,ISS,ASB,AS0,XM0,XM";

// The section deepened at its soffit, with the existing bar row drawn.
void preview(const TensionEnlargementInput& in) {
  IGrSelect(3, dlg102::kPreview);
  FIGTZ(OneFaceWork{.existing_below = false, .existing_bars = true}, 2, in.IB, in.IH, in.IBF, in.IHF, in.IH01, 0, in.ASB);
}

void put_defaults() {
  WDialogPutMenu(dlg102::kConcreteOld, CONCRETE_GRADES_C13_C80, 3, 24, 6);  // C18
  WDialogPutMenu(dlg102::kBarsOld, BAR_GRADES, 3, 5, 2);                    // 300
  WDialogPutMenu(dlg102::kBarsNew, BAR_GRADES, 3, 5, 2);                    // 300
  WDialogPutCheckBox(dlg102::kSeismic, 0);
  WDialogPutMenu(dlg102::kBuildingClass, BUILDING_CLASSES, 7, 3, 3);  // C类建筑
  WDialogPutInteger(dlg102::kCompressionCover, 40);
  WDialogPutInteger(dlg102::kCover, 40);
  WDialogPutInteger(dlg102::kWidth, 200);
  WDialogPutInteger(dlg102::kDepthExisting, 400);
  WDialogPutInteger(dlg102::kHeightAfter, 500);
  WDialogPutInteger(dlg102::kFlangeWidth, 600);
  WDialogPutInteger(dlg102::kFlangeHeight, 80);
}

}  // namespace

void GPDLGZDZ(const int& MODE, const int& LPATH, std::string& PATH, const int& CODE,
              std::string& NAME, TensionEnlargementInput& in, int& NERR) {
  auto& [IB, IH01, IH, IBF, IHF, IA, IAB, KDZ, LABC, IC0, IS0, ISS, ASB, AS0, XM0, XM] = in;
  NERR = 0;
  const std::string file = input_data_file(LPATH, CODE == 102 ? "qovzdzCI.TXT" : "qovzdzIN.TXT", PATH);
  if (MODE != 0 && MODE != 1) return;

  if (MODE == 1) {
    // The value record: 12 integers and 4 reals.
    TensionEnlargementInput r = in;
    InputFile f(file);
    f.read(r.IB, r.IH01, r.IH, r.IBF, r.IHF, r.IA, r.IAB, r.KDZ, r.LABC, r.IC0, r.IS0, r.ISS,
           r.ASB, r.AS0, r.XM0, r.XM);
    if (!f.accepted()) {
      put_defaults();
      return;
    }
    in = r;
    STCOMBCO(IC0, dlg102::kConcreteOld, CONCRETE_GRADES_C13_C80);
    STCOMBGJ(IS0, dlg102::kBarsOld, BAR_GRADES);
    STCOMBGJ(ISS, dlg102::kBarsNew, BAR_GRADES);
    put_flag(dlg102::kSeismic, KDZ);
    STCOMABC(LABC, dlg102::kBuildingClass, BUILDING_CLASSES);
    WDialogPutInteger(dlg102::kCompressionCover, IAB);
    WDialogPutInteger(dlg102::kCover, IA);
    WDialogPutInteger(dlg102::kWidth, IB);
    WDialogPutInteger(dlg102::kDepthExisting, IH01);
    WDialogPutInteger(dlg102::kHeightAfter, IH);
    WDialogPutInteger(dlg102::kFlangeWidth, IBF);
    WDialogPutInteger(dlg102::kFlangeHeight, IHF);
    WDialogPutReal(dlg102::kCompressionBars, ASB, "(F11.1)");
    WDialogPutReal(dlg102::kTensionBars, AS0, "(F11.1)");
    WDialogPutReal(dlg102::kMomentBefore, XM0, "(F11.1)");
    WDialogPutReal(dlg102::kMoment, XM, "(F11.1)");
    preview(in);
    return;
  }

  // Accept mode: every check runs; a rejection sets the count to 1.
  const Rejections checks(NERR);
  WDialogGetInteger(dlg102::kWidth, IB);
  if (IB < 50) checks.reject("输入的 b 不能小于允许值 50 mm！");
  WDialogGetInteger(dlg102::kDepthExisting, IH01);
  if (IH01 <= 50) checks.reject("原有效高度h01不能≤ 50mm ！");
  WDialogGetInteger(dlg102::kCompressionCover, IAB);
  WDialogGetInteger(dlg102::kCover, IA);
  if (IA == 0) checks.reject("a不能是 0 ！");
  // The compression bars lie inside the existing section (their lever arm
  // h0 - a' divides the bar area when x < 2a').
  if (IH01 > 50 && IAB >= IH01) checks.reject("a'应小于原有效高度h01 ！");
  WDialogGetInteger(dlg102::kHeightAfter, IH);
  if (IH <= IH01 + IA) checks.reject("加固后h不能≤原截面高！");
  WDialogGetInteger(dlg102::kFlangeWidth, IBF);
  WDialogGetInteger(dlg102::kFlangeHeight, IHF);
  check_flange_pair(IBF, IHF, NERR);
  // The flange lies within the existing section (the section figure and the
  // T-section formulas take the web below it).
  if (IH01 > 50 && IHF >= IH01) checks.reject("h'f应小于原有效高度h01 ！");
  WDialogGetReal(dlg102::kCompressionBars, ASB);
  check_compression_bars(ASB, IAB, NERR);
  WDialogGetReal(dlg102::kTensionBars, AS0);
  if (AS0 < 0.1f) checks.reject("纵向受拉钢筋截面积As0不能是0 ！");
  WDialogGetReal(dlg102::kMomentBefore, XM0);
  WDialogGetReal(dlg102::kMoment, XM);
  GTCOMBCO(dlg102::kConcreteOld, CONCRETE_GRADES_C13_C80, IC0);
  GTCOMBGJ(dlg102::kBarsOld, BAR_GRADES, IS0);
  // GB50010-2010 4.1.2: HRB400 and above want concrete of C25 or more (advice).
  warn_hrb400_below_c25(IS0, IC0);
  GTCOMBGJ(dlg102::kBarsNew, BAR_GRADES, ISS);
  WDialogGetCheckBox(dlg102::kSeismic, KDZ);
  GTCOMABC(dlg102::kBuildingClass, BUILDING_CLASSES, LABC);
  check_building_class(KDZ, LABC, IC0, NERR);
  NAME = member_name(dlg102::kMemberName);

  // The input-data file, rejected values included.
  std::string record;
  for (int x : {IB, IH01, IH, IBF, IHF, IA, IAB, KDZ, LABC, IC0, IS0, ISS}) record += Iw(x, 7) + ",";
  record += Fw(ASB, 12, 1) + "," + Fw(AS0, 12, 1) + "," + Fw(XM0, 12, 1) + "," + Fw(XM, 12, 1);
  write_input_file(file, {record, kHeader, kNames});

  WDialogSelect(102);
  preview(in);
}

}  // namespace qov::enlargement
