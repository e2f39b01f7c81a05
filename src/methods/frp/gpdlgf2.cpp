#include "methods/frp/gpdlgf2.h"

#include "basis/accept_checks.h"
#include "basis/input_file.h"
#include "basis/lists.h"
#include "basis/selection_lists.h"
#include "methods/frp/beam_checks.h"
#include "methods/frp/fibre_lists.h"
#include "platform/fortran.h"
#include "preview/qovfig.h"
#include "resources/dialog161_fields.h"
#include "toolkit/model.h"
#include "toolkit/toolkit.h"

namespace qov::frp {

using namespace qov::basis;

namespace {

const char* const kFile = "qov502IN.TXT";
const char* const kHeader = " 这是QOV-502屏幕交互输入形成的输入数据文件";
const char* const kNames = " IB,IH,IBF,IHF,IA,IAB,ICS,IS0,ISS,IHJ,kdz,LABC,KNE,JBF,LF,AS,ASB,XMK,TF";

// The section, its bars and the sheet of width Bf under the soffit, turned
// up the sides when it is wider than the web.
void preview(const Beam608Input& in) {
  IGrSelect(3, dlg161::kPreview);
  SFIGPC(SoffitWork{SoffitWork::WrappedSheet}, in.IB, in.IH, in.IBF, in.IHF, 0, in.IA, in.JBF,
         in.ASB, 0.0f);
}

void put_defaults() {
  WDialogPutInteger(dlg161::kWidth, 250);
  WDialogPutInteger(dlg161::kHeight, 600);
  WDialogPutInteger(dlg161::kCover, 40);
  WDialogPutInteger(dlg161::kCoverTop, 40);
  WDialogPutInteger(dlg161::kExtension, 800);
  WDialogPutMenu(dlg161::kConcrete, CONCRETE_GRADES_C13_C80, 3, 24, 6);  // C18
  WDialogPutMenu(dlg161::kBarGrade, BAR_GRADES, 3, 5, 2);                // 300
  WDialogPutMenu(dlg161::kBuildingClass, BUILDING_CLASSES, 7, 3, 3);     // C类建筑
  WDialogPutMenu(dlg161::kFibre, FIBRE_SHEET_PRODUCTS, 21, 8, 1);
  WDialogPutMenu(dlg161::kEnvironment, ENVIRONMENT_CONDITIONS, 14, 3, 1);  // 室内环境
  WDialogPutCheckBox(dlg161::kSeismic, 0);
  WDialogPutReal(dlg161::kThickness, 0.167f, "(F5.3)");
}

}  // namespace

void GPDLGF2(const int& MODE, const int& LPATH, std::string& PATH, const int& /*CODE*/,
             std::string& NAME, Beam608Input& in, int& NERR) {
  NERR = 0;
  const std::string file = input_data_file(LPATH, kFile, PATH);
  if (MODE != 0 && MODE != 1) return;

  if (MODE == 1) {
    // The value record: 15 integers and 4 reals.
    Beam608Input t = in;
    InputFile f(file);
    f.read(t.IB, t.IH, t.IBF, t.IHF, t.IA, t.IAB, t.ICS, t.IS0, t.ISS, t.IHJ, t.KDZ, t.LABC, t.KNE,
           t.JBF, t.LF, t.AS, t.ASB, t.XMK, t.TF);
    // A stored value that its field does not take is as malformed as one
    // that does not read.
    const std::pair<int*, int> ints[] = {
        {&t.IB, dlg161::kWidth},        {&t.IH, dlg161::kHeight},     {&t.IBF, dlg161::kFlangeWidth},
        {&t.IHF, dlg161::kFlangeDepth}, {&t.IA, dlg161::kCover},      {&t.IAB, dlg161::kCoverTop}};
    for (int i = 0; i < 6; ++i) f.check_field(i + 1, ints[i].second, *ints[i].first);
    f.check(11, t.KDZ == 0 || t.KDZ == 1);
    f.check(13, t.KNE == 0 || t.KNE == 1);
    f.check_field(14, dlg161::kSheetWidth, t.JBF);
    f.check_field(15, dlg161::kExtension, t.LF);
    const std::pair<float*, int> reals[] = {{&t.AS, dlg161::kTensionBars},
                                            {&t.ASB, dlg161::kCompressionBars},
                                            {&t.XMK, dlg161::kMoment},
                                            {&t.TF, dlg161::kThickness}};
    for (int i = 0; i < 4; ++i) {
      auto [x, id] = reals[i];
      // The record keeps more decimals than a field shown with fewer: the
      // largest value the field takes may come back a unit of the last
      // decimal above it.
      if (!qov::tk::field_takes(id, *x) && qov::tk::field_takes(id, *x - 0.01))
        *x = static_cast<float>(qov::tk::model().current()->field(id)->spec->hi);
      f.check_field(16 + i, id, *x);
    }
    if (!f.accepted()) {
      put_defaults();
      return;
    }
    in = t;

    WDialogPutInteger(dlg161::kWidth, in.IB);
    WDialogPutInteger(dlg161::kHeight, in.IH);
    WDialogPutInteger(dlg161::kCover, in.IA);
    WDialogPutInteger(dlg161::kCoverTop, in.IAB);
    WDialogPutInteger(dlg161::kFlangeWidth, in.IBF);
    STCOMABC(in.LABC, dlg161::kBuildingClass, BUILDING_CLASSES);
    WDialogPutInteger(dlg161::kFlangeDepth, in.IHF);
    WDialogPutInteger(dlg161::kExtension, in.LF);
    STCOMBCO(in.ICS, dlg161::kConcrete, CONCRETE_GRADES_C13_C80);
    STCOMBGJ(in.IS0, dlg161::kBarGrade, BAR_GRADES);
    STCOMBHJ(in.IHJ, dlg161::kEnvironment, ENVIRONMENT_CONDITIONS);
    STCOMBF8(in.ISS, dlg161::kFibre, FIBRE_SHEET_PRODUCTS);
    WDialogPutReal(dlg161::kTensionBars, in.AS, "(F9.1)");
    WDialogPutReal(dlg161::kCompressionBars, in.ASB, "(F9.1)");
    WDialogPutReal(dlg161::kMoment, in.XMK, "(F11.2)");
    WDialogPutInteger(dlg161::kSheetWidth, in.JBF);
    WDialogPutReal(dlg161::kThickness, in.TF, "(F5.3)");
    WDialogPutCheckBox(dlg161::kSeismic, in.KDZ);
    WDialogPutCheckBox(dlg161::kNegativeEnd, in.KNE);
    preview(in);
    return;
  }

  // Accept mode: the checks in the order the user reads the dialog.
  WDialogGetReal(dlg161::kTensionBars, in.AS);
  if (in.AS < 0.1f) {
    input_message("纵向受拉钢筋截面积As不能是0 ！", "错误！");
    NERR = 1;
  }
  WDialogGetReal(dlg161::kCompressionBars, in.ASB);
  WDialogGetReal(dlg161::kMoment, in.XMK);
  WDialogGetInteger(dlg161::kSheetWidth, in.JBF);
  WDialogGetReal(dlg161::kThickness, in.TF);
  if (in.TF <= 0.001f) {
    input_message("tf不能≤ 0 ！", "错误！");
    NERR = 1;
  }
  if (in.JBF < 1) {
    input_message("输入的纤维布宽度Bf应大于零！", "严重错误!");
    NERR = 1;
  }
  read_section_size(dlg161::kWidth, dlg161::kHeight, in.IB, in.IH, "输入的", NERR);
  // b + h/2 in 64 bits: both fields take any int.
  if (static_cast<long long>(in.JBF) > static_cast<long long>(in.IB) + in.IH / 2) {
    input_message("输入的纤维布宽度Bf应不要大于梁宽+0.5梁高！", "严重错误!");
    NERR = 1;
  }
  accept_flange_and_depths(in.IH, in.ASB, in.IHF, in.IBF, in.IA, in.IAB, NERR);

  GTCOMBCO(dlg161::kConcrete, CONCRETE_GRADES_C13_C80, in.ICS);
  reject_below_c15(in.ICS, NERR);
  if (in.ICS > 50) {
    input_message("暂时限制：混凝土强度等级应不大于C50！", "错误！");
    NERR = 1;
  }
  GTCOMBGJ(dlg161::kBarGrade, BAR_GRADES, in.IS0);
  warn_hrb400_below_c25(in.IS0, in.ICS);

  WDialogGetInteger(dlg161::kExtension, in.LF);
  if (in.LF < 200) {
    input_message("纤维材延伸长度Lf不能小于200mm！", "错误！");
    NERR = 1;
  }
  GTCOMABC(dlg161::kBuildingClass, BUILDING_CLASSES, in.LABC);
  WDialogGetCheckBox(dlg161::kSeismic, in.KDZ);
  check_building_class(in.KDZ, in.LABC, in.ICS, NERR);
  WDialogGetCheckBox(dlg161::kNegativeEnd, in.KNE);
  if (in.KNE == 1 && in.IBF == 0 && in.IHF == 0) {
    input_message("矩形梁不用选择“梁端负M加固设计”设计！", "错误！");
    NERR = 1;
  }
  GTCOMBHJ(dlg161::kEnvironment, ENVIRONMENT_CONDITIONS, in.IHJ);
  GTCOMBF8(dlg161::kFibre, FIBRE_SHEET_PRODUCTS, in.ISS);
  NAME = member_name(dlg161::kMemberName);

  // The input-data file, rejected values included.
  std::string record;
  for (int x : {in.IB, in.IH, in.IBF, in.IHF, in.IA, in.IAB, in.ICS, in.IS0, in.ISS, in.IHJ, in.KDZ,
                in.LABC, in.KNE, in.JBF, in.LF})
    record += Iw(x, 6) + ",";
  for (float x : {in.AS, in.ASB, in.XMK}) record += Fw(x, 12, 2) + ",";
  record += Fw(in.TF, 7, 3);
  write_input_file(file, {record, kHeader, kNames});

  WDialogSelect(161);
  preview(in);
}

}  // namespace qov::frp
