#include "methods/frp/gpdlg518.h"

#include <utility>

#include "basis/accept_checks.h"
#include "basis/input_file.h"
#include "basis/lists.h"
#include "basis/selection_lists.h"
#include "methods/frp/beam_checks.h"
#include "methods/frp/fibre_lists.h"
#include "platform/fortran.h"
#include "preview/qovfig.h"
#include "resources/dialog141_fields.h"
#include "toolkit/model.h"
#include "toolkit/toolkit.h"

namespace qov::frp {

using namespace qov::basis;

namespace {

const char* const kHeader = " 这是QOV-FBW屏幕交互输入形成的输入数据文件";
const char* const kNames1 = " IB,IH,IBF,IHF,IA,IAA,IAB,IC,ICS,IS0,ISS,KEY,KDT,KCF,KZY,LC,LH0";
const char* const kNames2 = " AS,ASB,AF,DEQ,PSI,XMK,XM1,XMQ";

void preview(const PrestressedPlateInput& in) {
  IGrSelect(3, dlg141::kPreview);
  SFIGPC(SoffitWork{SoffitWork::Layer, false, true}, in.IB, in.IH, in.IBF, in.IHF, 0, in.IA, 0,
         in.ASB, 0.0f);
}

// A beam 200 x 400 of C25 with three bars of 20 mm (942 mm2), a plate of
// 100 mm2 tensioned to 0.7 ffk over 3200 mm of its 4000 mm span: the
// defaults pass the checks (no compression bars, so a' is 0).
void put_defaults(const PrestressedPlateType& type) {
  WDialogPutInteger(dlg141::kWidth, 200);
  WDialogPutInteger(dlg141::kHeight, 400);
  WDialogPutInteger(dlg141::kCover, 40);
  WDialogPutInteger(dlg141::kCoverTop, 0);
  WDialogPutInteger(dlg141::kTemperature, 0);
  WDialogPutInteger(dlg141::kSpan, 4000);
  WDialogPutInteger(dlg141::kBarCover, 25);
  WDialogPutInteger(dlg141::kTensionedLength, 3200);
  WDialogPutReal(dlg141::kControlRatio, 0.7f, "(F6.2)");
  WDialogPutReal(dlg141::kPlateArea, 100.0f, "(F6.1)");
  WDialogPutReal(dlg141::kTensionBars, 942.0f, "(F7.1)");
  WDialogPutReal(dlg141::kBarDiameter, 20.0f, "(F6.2)");
  WDialogPutReal(dlg141::kMomentK, 60.0f, "(F8.2)");
  WDialogPutReal(dlg141::kMomentG1k, 4.0f, "(F8.2)");
  WDialogPutMenu(dlg141::kConcrete, CONCRETE_GRADES_C13_C80, 3, 24, 13);  // C25
  WDialogPutMenu(dlg141::kBarGrade, BAR_GRADES, 3, 5, 2);                 // 300
  WDialogPutInteger(dlg141::kFlangeDepth, 0);
  WDialogPutInteger(dlg141::kAnchorSlip, 2);
  if (type.gb50608) {
    WDialogPutMenu(dlg141::kPlateOrEnvironment, ENVIRONMENT_CONDITIONS, 14, 3, 1);
    WDialogPutReal(dlg141::kPlateThickness, 1.2f, "(F6.3)");
    WDialogPutInteger(dlg141::kLayers, 1);
    WDialogPutInteger(dlg141::kExtension, 200);
    WDialogPutReal(dlg141::kMomentQ, 45.0f, "(F8.2)");
  } else {
    WDialogPutMenu(dlg141::kPlateOrEnvironment, FIBRE_PLATE_KINDS, 21, 4, 1);
    WDialogPutRadioButton(dlg141::kFlatAnchor);
    WDialogPutCheckBox(dlg141::kRepeatedLoad, 0);
    WDialogPutCheckBox(dlg141::kImportant, 0);
  }
}

// Fill mode: the stored values, or the defaults.
void fill(const PrestressedPlateType& type, const std::string& file, PrestressedPlateInput& in) {
  PrestressedPlateInput t = in;
  InputFile f(file);
  f.read(t.IB, t.IH, t.IBF, t.IHF, t.IA, t.IAA, t.IAB, t.IC, t.ICS, t.IS0, t.ISS, t.KEY, t.KDT,
         t.KCF, t.KZY, t.LC, t.LD, t.LT, t.AS, t.ASB, t.AF, t.DEQ, t.PSI, t.TF, t.XMK, t.XM1);
  if (type.gb50608) f.read(t.XMQ);
  // A stored value that its field does not take is as malformed as one that
  // does not read.
  const std::pair<int, int> ints[] = {
      {dlg141::kWidth, t.IB},       {dlg141::kHeight, t.IH},        {dlg141::kFlangeWidth, t.IBF},
      {dlg141::kFlangeDepth, t.IHF}, {dlg141::kCover, t.IA},        {dlg141::kAnchorSlip, t.IAA},
      {dlg141::kCoverTop, t.IAB},   {dlg141::kBarCover, t.IC}};
  for (int i = 0; i < 8; ++i) f.check_field(i + 1, ints[i].first, ints[i].second);
  f.check_field(13, dlg141::kTemperature, t.KDT);
  if (type.gb50608) f.check_field(15, dlg141::kLayers, t.KZY);
  f.check_field(16, dlg141::kSpan, t.LC);
  if (type.gb50608) f.check_field(17, dlg141::kExtension, t.LD);
  f.check_field(18, dlg141::kTensionedLength, t.LT);
  std::pair<float*, int> reals[] = {{&t.AS, dlg141::kTensionBars},   {&t.ASB, dlg141::kCompressionBars},
                                    {&t.AF, dlg141::kPlateArea},     {&t.DEQ, dlg141::kBarDiameter},
                                    {&t.PSI, dlg141::kControlRatio}, {&t.TF, dlg141::kPlateThickness},
                                    {&t.XMK, dlg141::kMomentK},      {&t.XM1, dlg141::kMomentG1k},
                                    {&t.XMQ, dlg141::kMomentQ}};
  for (int i = 0; i < 9; ++i) {
    auto [x, id] = reals[i];
    if (!type.gb50608 && (id == dlg141::kPlateThickness || id == dlg141::kMomentQ)) continue;
    // The record keeps two decimals of a field shown with fewer: the largest
    // value the field takes may come back a unit of the last decimal above it.
    if (!qov::tk::field_takes(id, *x) && qov::tk::field_takes(id, *x - 0.01))
      *x = static_cast<float>(qov::tk::model().current()->field(id)->spec->hi);
    f.check_field(19 + i, id, *x);
  }
  if (!f.accepted()) {
    put_defaults(type);
    return;
  }
  in = t;

  preview(in);
  WDialogPutInteger(dlg141::kWidth, in.IB);
  WDialogPutInteger(dlg141::kHeight, in.IH);
  WDialogPutInteger(dlg141::kCover, in.IA);
  WDialogPutInteger(dlg141::kCoverTop, in.IAB);
  WDialogPutInteger(dlg141::kTemperature, in.KDT);
  WDialogPutInteger(dlg141::kFlangeWidth, in.IBF);
  WDialogPutInteger(dlg141::kSpan, in.LC);
  WDialogPutInteger(dlg141::kBarCover, in.IC);
  WDialogPutInteger(dlg141::kTensionedLength, in.LT);
  WDialogPutInteger(dlg141::kFlangeDepth, in.IHF);
  WDialogPutInteger(dlg141::kAnchorSlip, in.IAA);
  STCOMBCO(in.ICS, dlg141::kConcrete, CONCRETE_GRADES_C13_C80);
  STCOMBGJ(in.IS0, dlg141::kBarGrade, BAR_GRADES);
  if (type.gb50608) {
    STCOMBHJ(in.KEY, dlg141::kPlateOrEnvironment, ENVIRONMENT_CONDITIONS);
    in.ISS = 1;
    WDialogPutInteger(dlg141::kLayers, in.KZY);
    WDialogPutInteger(dlg141::kExtension, in.LD);
    // The field's own format: every thickness it takes shows whole.
    WDialogPutReal(dlg141::kPlateThickness, in.TF, "(F8.3)");
    WDialogPutReal(dlg141::kMomentQ, in.XMQ, "(F11.2)");
  } else {
    STCOMBFP(in.ISS, dlg141::kPlateOrEnvironment, FIBRE_PLATE_KINDS);
    WDialogPutRadioButton(in.KEY == 1 ? dlg141::kFlatAnchor : dlg141::kWaveAnchor);
    WDialogPutCheckBox(dlg141::kRepeatedLoad, in.KCF == 1 ? 1 : 0);
    WDialogPutCheckBox(dlg141::kImportant, in.KZY == 1 ? 1 : 0);
  }
  WDialogPutReal(dlg141::kTensionBars, in.AS, "(F9.1)");
  WDialogPutReal(dlg141::kCompressionBars, in.ASB, "(F9.1)");
  WDialogPutReal(dlg141::kMomentK, in.XMK, "(F11.2)");
  WDialogPutReal(dlg141::kMomentG1k, in.XM1, "(F11.2)");
  WDialogPutReal(dlg141::kControlRatio, in.PSI, "(F8.2)");
  WDialogPutReal(dlg141::kPlateArea, in.AF, "(F9.1)");
  WDialogPutReal(dlg141::kBarDiameter, in.DEQ, "(F8.2)");
}

}  // namespace

void GPDLG518(const int& MODE, const int& LPATH, std::string& PATH, const PrestressedPlateType& type,
              std::string& NAME, PrestressedPlateInput& in, int& NERR) {
  NERR = 0;
  const std::string file = input_data_file(LPATH, type.data_file, PATH);
  if (MODE == 1) return fill(type, file, in);
  if (MODE != 0) return;

  // Accept mode: the checks in the order the user reads the dialog.
  WDialogGetReal(dlg141::kTensionBars, in.AS);
  if (in.AS < 0.1f) {
    input_message("纵向钢筋截面积As不能是0 ！");
    NERR = 1;
  }
  WDialogGetReal(dlg141::kCompressionBars, in.ASB);
  WDialogGetReal(dlg141::kMomentK, in.XMK);
  WDialogGetReal(dlg141::kMomentG1k, in.XM1);
  in.XMQ = 0.0f;
  if (type.gb50608) WDialogGetReal(dlg141::kMomentQ, in.XMQ);
  // The crack width, the stiffness ratio Mcr/Mk and the deflection are those
  // of the moment Mk: without it there is nothing to check.
  if (!(in.XMK > 0.0f)) {
    input_message("弯矩标准值Mk应大于0 ！");
    ++NERR;
  }
  WDialogGetInteger(dlg141::kWidth, in.IB);
  if (in.IB < 50) {
    input_message("输入的 b 不能小于允许值 50 mm！");
    ++NERR;
  }
  WDialogGetInteger(dlg141::kHeight, in.IH);
  if (in.IH < 50) {
    input_message("输入的 h 不能小于允许值 50mm！");
    ++NERR;
  }
  WDialogGetInteger(dlg141::kFlangeDepth, in.IHF);
  WDialogGetInteger(dlg141::kCover, in.IA);
  WDialogGetInteger(dlg141::kCoverTop, in.IAB);
  check_compression_bars(in.ASB, in.IAB, NERR);
  WDialogGetInteger(dlg141::kAnchorSlip, in.IAA);
  WDialogGetInteger(dlg141::kFlangeWidth, in.IBF);
  if (in.IHF > in.IH) {
    input_message("h’f不能大于h！");
    NERR = 1;
  }
  check_flange_pair(in.IBF, in.IHF, NERR);
  WDialogGetInteger(dlg141::kSpan, in.LC);
  if (in.LC <= 0) {
    input_message("计算跨度应大于0 ！");
    NERR = 1;
  }
  WDialogGetInteger(dlg141::kTensionedLength, in.LT);
  // The anchorage loss divides by the tensioned length.
  if (in.LT <= 0) {
    input_message("张拉长度应大于0 ！");
    NERR = 1;
  }
  WDialogGetInteger(dlg141::kBarCover, in.IC);

  GTCOMBCO(dlg141::kConcrete, CONCRETE_GRADES_C13_C80, in.ICS);
  if (in.ICS < 25) {
    input_message("混凝土强度等级应大于C25！");
    NERR = 1;
  }
  GTCOMBGJ(dlg141::kBarGrade, BAR_GRADES, in.IS0);
  warn_hrb400_below_c25(in.IS0, in.ICS);

  if (type.gb50608) {
    in.ISS = 1;
    in.KCF = 0;
    GTCOMBHJ(dlg141::kPlateOrEnvironment, ENVIRONMENT_CONDITIONS, in.KEY);
    WDialogGetInteger(dlg141::kLayers, in.KZY);
    WDialogGetInteger(dlg141::kExtension, in.LD);
    if (in.LD < 200) {
      input_message("纤维材延伸长度Lf不能小于200mm！");
      NERR = 1;
    }
    WDialogGetReal(dlg141::kPlateThickness, in.TF);
    if (in.TF <= 0.001f) {
      input_message("tf不能≤ 0 ！");
      NERR = 1;
    }
  } else {
    GTCOMBFP(dlg141::kPlateOrEnvironment, FIBRE_PLATE_KINDS, in.ISS);
    int anchor = 1;
    WDialogGetRadioButton(dlg141::kFlatAnchor, anchor);
    in.KEY = anchor == 1 ? 1 : 2;
    WDialogGetCheckBox(dlg141::kRepeatedLoad, in.KCF);
    WDialogGetCheckBox(dlg141::kImportant, in.KZY);
    // The GB50608 values have no field here: the file keeps them as 0.
    in.LD = 0;
    in.TF = 0.0f;
  }
  WDialogGetInteger(dlg141::kTemperature, in.KDT);
  WDialogGetReal(dlg141::kControlRatio, in.PSI);
  WDialogGetReal(dlg141::kPlateArea, in.AF);
  WDialogGetReal(dlg141::kBarDiameter, in.DEQ);
  NAME = member_name(dlg141::kMemberName);

  // The input-data file, rejected values included.
  std::string ints, reals;
  const int n[] = {in.IB, in.IH, in.IBF, in.IHF, in.IA, in.IAA, in.IAB, in.IC, in.ICS,
                   in.IS0, in.ISS, in.KEY, in.KDT, in.KCF, in.KZY, in.LC, in.LD, in.LT};
  for (int i = 0; i < 18; ++i) ints += Iw(n[i], 6) + (i < 17 ? "," : "");
  const float r[] = {in.AS, in.ASB, in.AF, in.DEQ, in.PSI, in.TF, in.XMK, in.XM1, in.XMQ};
  const int count = type.gb50608 ? 9 : 8;
  for (int i = 0; i < count; ++i)
    reals += (i == 5 ? Fw(r[i], 12, 3) : Fw(r[i], 12, 2)) + (i < count - 1 ? "," : "");
  write_input_file(file, {ints, reals, kHeader, kNames1, kNames2});

  WDialogSelect(type.dialog);
  preview(in);
}

}  // namespace qov::frp
