#include "methods/enlargement/gpdlgbyz.h"

#include "basis/accept_checks.h"
#include "basis/input_file.h"
#include "basis/lists.h"
#include "basis/selection_lists.h"
#include "platform/fortran.h"
#include "preview/qovfig2.h"
#include "resources/dialog156_fields.h"
#include "toolkit/toolkit.h"

namespace qov::enlargement {

using namespace qov::basis;

namespace {

const char* const kHeader = " 这是qovBYZ屏幕交互输入形成的输入数据文件";
const char* const kNames = " IB,IH1,IDH,IA,IAB,IC0,ICS,IS0,ISS,JSS,JG,JS,JZS,AS0,ASB";

void preview(const CompressionLayerInput& in) {
  IGrSelect(3, dlg156::kPreview);
  // The new layer on top: the line at d from the top.
  FIGTZ(OneFaceWork{}, 2, in.IB, in.IH1 + in.IDH, 0, 0, in.IDH, 0, in.ASB);
}

void put_defaults() {
  WDialogPutMenu(dlg156::kConcreteOld, CONCRETE_GRADES_C13_C80, 3, 24, 6);  // C18
  WDialogPutMenu(dlg156::kBarsOld, BAR_GRADES, 3, 5, 2);                    // 300
  WDialogPutMenu(dlg156::kStirrupSteel, BAR_GRADES, 3, 5, 2);               // 300
  WDialogPutMenu(dlg156::kConcreteNew, CONCRETE_GRADES_C20_C80, 3, 13, 2);  // C25
  WDialogPutMenu(dlg156::kBarsNew, BAR_GRADES, 3, 5, 2);                    // 300
  WDialogPutMenu(dlg156::kStirrupDiameter, STIRRUP_DIAMETERS, 3, 7, 1);     // 6 mm
  PUTSPANP(dlg156::kStirrupSpacing, 100);
  WDialogPutInteger(dlg156::kCover, 40);
  WDialogPutInteger(dlg156::kTopCover, 0);
  WDialogPutInteger(dlg156::kWidth, 200);
  WDialogPutInteger(dlg156::kHeight, 400);
  // A layer the accept check takes (it must be thicker than 100 mm).
  WDialogPutInteger(dlg156::kLayer, 120);
  WDialogPutInteger(dlg156::kStirrupLegs, 2);
}

}  // namespace

void GPDLGBYZ(const int& MODE, const int& LPATH, std::string& PATH, const int& CODE,
              std::string& NAME, CompressionLayerInput& in, int& NERR) {
  (void)CODE;
  auto& [IB, IH1, IDH, IA, IAB, IC0, ICS, IS0, ISS, JSS, JG, JS, JZS, AS0, ASB] = in;
  NERR = 0;
  const std::string file = input_data_file(LPATH, "qovbyzIN.TXT", PATH);
  if (MODE != 0 && MODE != 1) return;

  if (MODE == 1) {
    // The value record: 13 integers and the bar areas.
    CompressionLayerInput r = in;
    InputFile f(file);
    f.read(r.IB, r.IH1, r.IDH, r.IA, r.IAB, r.IC0, r.ICS, r.IS0, r.ISS, r.JSS, r.JG, r.JS, r.JZS,
           r.AS0, r.ASB);
    if (!f.accepted()) {
      put_defaults();
      return;
    }
    in = r;
    STCOMBCO(IC0, dlg156::kConcreteOld, CONCRETE_GRADES_C13_C80);
    STCOMBGJ(IS0, dlg156::kBarsOld, BAR_GRADES);
    STCOMBGJ(ISS, dlg156::kStirrupSteel, BAR_GRADES);
    STCOMBCT(ICS, dlg156::kConcreteNew, CONCRETE_GRADES_C20_C80);
    STCOMBGJ(JSS, dlg156::kBarsNew, BAR_GRADES);
    WDialogPutInteger(dlg156::kWidth, IB);
    WDialogPutInteger(dlg156::kHeight, IH1);
    WDialogPutInteger(dlg156::kLayer, IDH);
    WDialogPutInteger(dlg156::kCover, IA);
    WDialogPutInteger(dlg156::kTopCover, IAB);
    WDialogPutInteger(dlg156::kStirrupLegs, JZS);
    STCOMBGD(JG, dlg156::kStirrupDiameter, STIRRUP_DIAMETERS);
    PUTSPANP(dlg156::kStirrupSpacing, JS);
    WDialogPutReal(dlg156::kTensionBars, AS0, "(F11.1)");
    WDialogPutReal(dlg156::kCompressionBars, ASB, "(F11.1)");
    preview(in);
    return;
  }

  const Rejections checks(NERR);
  WDialogGetInteger(dlg156::kWidth, IB);
  if (IB < 50) checks.reject("输入的 b 不能小于允许值 50 mm！");
  WDialogGetInteger(dlg156::kHeight, IH1);
  if (IH1 <= 50) checks.reject("原高度h1不能≤ 50mm ！");
  WDialogGetInteger(dlg156::kLayer, IDH);
  if (IDH <= 100) checks.reject("加固d不能≤100mm！");
  WDialogGetInteger(dlg156::kTopCover, IAB);
  WDialogGetInteger(dlg156::kCover, IA);
  if (IA == 0) checks.reject("a不能是 0 ！");
  // (The existing bars inside the existing beam, a < h1: the type's row,
  // judged by the shell.)
  GTCOMBGD(dlg156::kStirrupDiameter, STIRRUP_DIAMETERS, JG);
  GETPLSPN(dlg156::kStirrupSpacing, JS);
  WDialogGetInteger(dlg156::kStirrupLegs, JZS);
  WDialogGetReal(dlg156::kTensionBars, AS0);
  if (AS0 < 0.1f) checks.reject("纵向受拉钢筋截面积As0不能是0 ！");
  WDialogGetReal(dlg156::kCompressionBars, ASB);
  check_compression_bars(ASB, IAB, NERR);
  // The new compression bars lie in the new layer.
  if (ASB > 0.0f && IDH > 100 && IAB >= IDH) checks.reject("新筋距梁顶a'应小于压区增高d ！");
  GTCOMBCO(dlg156::kConcreteOld, CONCRETE_GRADES_C13_C80, IC0);
  GTCOMBGJ(dlg156::kBarsOld, BAR_GRADES, IS0);
  // GB50010-2010 4.1.2: HRB400 and above want concrete of C25 or more (advice).
  warn_hrb400_below_c25(IS0, IC0);
  GTCOMBGJ(dlg156::kStirrupSteel, BAR_GRADES, ISS);
  GTCOMBCT(dlg156::kConcreteNew, CONCRETE_GRADES_C20_C80, ICS);
  if (ICS < IC0) checks.reject("新增混凝土强度等级应不小于原混凝土强度等级！");
  GTCOMBGJ(dlg156::kBarsNew, BAR_GRADES, JSS);
  NAME = member_name(dlg156::kMemberName);

  std::string record;
  for (int x : {IB, IH1, IDH, IA, IAB, IC0, ICS, IS0, ISS, JSS, JG, JS, JZS})
    record += Iw(x, 7) + ",";
  record += Fw(AS0, 12, 1) + "," + Fw(ASB, 12, 1);
  write_input_file(file, {record, kHeader, kNames});

  WDialogSelect(156);
  preview(in);
}

}  // namespace qov::enlargement
