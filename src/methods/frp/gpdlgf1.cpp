#include "methods/frp/gpdlgf1.h"

#include "basis/accept_checks.h"
#include "basis/input_file.h"
#include "basis/lists.h"
#include "basis/selection_lists.h"
#include "methods/frp/beam_checks.h"
#include "methods/frp/fibre_lists.h"
#include "platform/fortran.h"
#include "preview/qovfig.h"
#include "resources/dialog104_fields.h"
#include "toolkit/model.h"
#include "toolkit/toolkit.h"

namespace qov::frp {

using namespace qov::basis;

namespace {

const char* const kHeader = " 这是QOV-FBW屏幕交互输入形成的输入数据文件";
const char* const kNames = " IB,IH,IBF,IHF,IA,IAB,ICS,IS0,ISS,KZY,KDP,kdz,LABC,NF,AS,ASB,XMK,XM2,TF";

void preview(const BeamFlexureType& type, const BeamFlexureInput& in) {
  IGrSelect(3, dlg104::kPreview);
  SFIGPC(type.preview, in.IB, in.IH, in.IBF, in.IHF, 0, in.IA, 0, in.ASB, 0.0f);
}

void put_defaults(const BeamFlexureType& type) {
  WDialogPutInteger(dlg104::kWidth, 250);
  WDialogPutInteger(dlg104::kHeight, 600);
  WDialogPutInteger(dlg104::kCover, 40);
  WDialogPutInteger(dlg104::kCoverTop, 40);
  WDialogPutMenu(dlg104::kConcrete, CONCRETE_GRADES_C13_C80, 3, 24, type.default_concrete);
  WDialogPutMenu(dlg104::kBarGrade, BAR_GRADES, 3, 5, 2);              // 300
  WDialogPutMenu(dlg104::kBuildingClass, BUILDING_CLASSES, 7, 3, 3);  // C类建筑
  WDialogPutInteger(dlg104::kFlangeDepth, 0);
  if (type.sheets) {
    WDialogPutMenu(dlg104::kThickness, SHEET_THICKNESSES, 5, 2, 1);  // 0.111
    WDialogPutMenu(dlg104::kFibre, FIBRE_SHEET_KINDS, 26, 7, 1);
  } else {
    WDialogPutMenu(dlg104::kFibre, FIBRE_PLATE_KINDS, 21, 4, 1);
  }
  WDialogPutRadioButton(dlg104::kImportant);
  WDialogPutRadioButton(dlg104::kTwoRows);
  WDialogPutCheckBox(dlg104::kSeismic, 0);
}

}  // namespace

void GPDLGF1(const int& MODE, const int& LPATH, std::string& PATH, const BeamFlexureType& type,
             std::string& NAME, BeamFlexureInput& in, int& NERR) {
  NERR = 0;
  const std::string file = input_data_file(LPATH, type.data_file, PATH);
  if (MODE != 0 && MODE != 1) return;

  if (MODE == 1) {
    // The value record: 14 integers, 4 reals and TF.
    BeamFlexureInput t = in;
    InputFile f(file);
    f.read(t.IB, t.IH, t.IBF, t.IHF, t.IA, t.IAB, t.ICS, t.IS0, t.ISS, t.KZY, t.KDP, t.KDZ, t.LABC,
           t.NF, t.AS, t.ASB, t.XMK, t.XM2, t.TF);
    // A stored value that its field does not take is as malformed as one
    // that does not read.
    f.check_field(1, dlg104::kWidth, t.IB);
    f.check_field(2, dlg104::kHeight, t.IH);
    f.check_field(3, dlg104::kFlangeWidth, t.IBF);
    f.check_field(4, dlg104::kFlangeDepth, t.IHF);
    f.check_field(5, dlg104::kCover, t.IA);
    f.check_field(6, dlg104::kCoverTop, t.IAB);
    if (type.sheets) f.check_field(14, dlg104::kLayers, t.NF);
    const std::pair<float*, int> reals[] = {{&t.AS, dlg104::kTensionBars},
                                            {&t.ASB, dlg104::kCompressionBars},
                                            {&t.XMK, dlg104::kMomentBefore},
                                            {&t.XM2, dlg104::kMoment}};
    for (int i = 0; i < 4; ++i) {
      auto [x, id] = reals[i];
      // The record keeps two decimals of a field shown with fewer: the
      // largest value the field takes may come back a unit of the last decimal above it.
      if (!qov::tk::field_takes(id, *x) && qov::tk::field_takes(id, *x - 0.01))
        *x = static_cast<float>(qov::tk::model().current()->field(id)->spec->hi);
      f.check_field(15 + i, id, *x);
    }
    if (!f.accepted()) {
      put_defaults(type);
      return;
    }
    in = t;

    preview(type, in);
    WDialogPutInteger(dlg104::kWidth, in.IB);
    WDialogPutInteger(dlg104::kHeight, in.IH);
    WDialogPutInteger(dlg104::kCover, in.IA);
    WDialogPutInteger(dlg104::kCoverTop, in.IAB);
    WDialogPutInteger(dlg104::kFlangeWidth, in.IBF);
    STCOMABC(in.LABC, dlg104::kBuildingClass, BUILDING_CLASSES);
    WDialogPutInteger(dlg104::kFlangeDepth, in.IHF);
    STCOMBCO(in.ICS, dlg104::kConcrete, CONCRETE_GRADES_C13_C80);
    STCOMBGJ(in.IS0, dlg104::kBarGrade, BAR_GRADES);
    if (type.sheets) {
      STCOMBTF(in.TF, dlg104::kThickness, SHEET_THICKNESSES);
      WDialogPutInteger(dlg104::kLayers, in.NF);
      STCOMBFB(in.ISS, dlg104::kFibre, FIBRE_SHEET_KINDS);
    } else {
      STCOMBFP(in.ISS, dlg104::kFibre, FIBRE_PLATE_KINDS);
    }
    WDialogPutRadioButton(in.KZY == 1 ? dlg104::kImportant : dlg104::kOrdinary);
    WDialogPutReal(dlg104::kTensionBars, in.AS, "(F7.1)");
    WDialogPutReal(dlg104::kCompressionBars, in.ASB, "(F7.1)");
    WDialogPutReal(dlg104::kMoment, in.XM2, "(F8.2)");
    WDialogPutReal(dlg104::kMomentBefore, in.XMK, "(F8.2)");
    WDialogPutRadioButton(in.KDP == 1 ? dlg104::kOneRow : dlg104::kTwoRows);
    put_flag(dlg104::kSeismic, in.KDZ);
    return;
  }

  // Accept mode: the checks in the order the user reads the dialog.
  WDialogGetReal(dlg104::kTensionBars, in.AS);
  if (in.AS < 0.1f) {
    input_message("纵向受拉钢筋截面积As不能是0 ！", "错误！");
    NERR = 1;
  }
  WDialogGetReal(dlg104::kCompressionBars, in.ASB);
  in.XMK = 0.0f;
  if (type.sheets) WDialogGetReal(dlg104::kMomentBefore, in.XMK);
  WDialogGetReal(dlg104::kMoment, in.XM2);
  if (in.XM2 < 0.0001f) {
    input_message("输入的弯矩设计值或纤维复合材有效截面面积Afe应大于零！", "严重错误!");
    NERR = 1;
  }
  read_section_size(dlg104::kWidth, dlg104::kHeight, in.IB, in.IH, "输入的", NERR);
  accept_flange_and_depths(in.IH, in.ASB, in.IHF, in.IBF, in.IA, in.IAB, NERR);

  GTCOMBCO(dlg104::kConcrete, CONCRETE_GRADES_C13_C80, in.ICS);
  if (in.ICS < type.min_concrete) {
    input_message(type.min_concrete == 25 ? "混凝土强度等级应不小于C25！" : "混凝土强度等级应不小于C15！",
            "错误！");
    NERR = 1;
  }
  GTCOMBGJ(dlg104::kBarGrade, BAR_GRADES, in.IS0);
  warn_hrb400_below_c25(in.IS0, in.ICS);

  GTCOMABC(dlg104::kBuildingClass, BUILDING_CLASSES, in.LABC);
  WDialogGetCheckBox(dlg104::kSeismic, in.KDZ);
  check_building_class(in.KDZ, in.LABC, in.ICS, NERR);

  if (type.sheets) {
    WDialogGetInteger(dlg104::kLayers, in.NF);
    GTCOMBTF(dlg104::kThickness, SHEET_THICKNESSES, in.TF);
    GTCOMBFB(dlg104::kFibre, FIBRE_SHEET_KINDS, in.ISS);
  } else {
    // A plate has no layers: the file keeps one layer of the first thickness.
    in.NF = 1;
    in.TF = 0.111f;
    GTCOMBFP(dlg104::kFibre, FIBRE_PLATE_KINDS, in.ISS);
  }
  int important = 1;
  WDialogGetRadioButton(dlg104::kImportant, important);
  in.KZY = important == 1 ? 1 : 0;
  if (type.sheets && in.ISS == 3 && in.KZY == 1) {
    input_message("碳纤维高强III级(1800), 不能用于重要构件！", "错误!");
    NERR = 1;
  }
  if (type.sheets) {
    int rows = 2;
    WDialogGetRadioButton(dlg104::kOneRow, rows);
    in.KDP = rows == 1 ? 1 : 2;
  } else {
    in.KDP = 1;
  }

  NAME = member_name(dlg104::kMemberName);

  // The input-data file, rejected values included.
  std::string record;
  for (int x : {in.IB, in.IH, in.IBF, in.IHF, in.IA, in.IAB, in.ICS, in.IS0, in.ISS, in.KZY,
                in.KDP, in.KDZ, in.LABC, in.NF})
    record += Iw(x, 6) + ",";
  for (float x : {in.AS, in.ASB, in.XMK, in.XM2}) record += Fw(x, 12, 2) + ",";
  record += Fw(in.TF, 7, 3);
  write_input_file(file, {record, kHeader, kNames});

  WDialogSelect(104);
  preview(type, in);
}

}  // namespace qov::frp
