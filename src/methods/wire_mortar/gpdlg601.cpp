#include "methods/wire_mortar/gpdlg601.h"

#include "basis/accept_checks.h"
#include "basis/input_file.h"
#include "basis/lists.h"
#include "basis/selection_lists.h"
#include "platform/fortran.h"
#include "preview/qovfig.h"
#include "resources/dialog120_fields.h"
#include "resources/layout.h"
#include "toolkit/toolkit.h"

namespace qov::wire_mortar {

using namespace qov::basis;

namespace {

const char* const kFile = "qovbm601.TXT";
const char* const kHeader = " 这是QOV-601屏幕交互输入形成的输入数据文件";
const char* const kNames = " IB,IH,IBF,IHF,IA,IAB,ICS,IS0,ISS,IH1,KDP,KDZ,LABC,AS,ASB,XMK,Afe";

// The mesh layer under the soffit with its legs up the sides.
const SoffitWork kMeshLayer{SoffitWork::Layer, false, false, true};

void preview(const MeshBeamInput& in) {
  SFIGPC(kMeshLayer, in.IB, in.IH, in.IBF, in.IHF, 0, in.IA, in.IH1, in.ASB, 0.0f);
}

// The defaults: a' is 0 as A's is, so that only As and M are left to enter.
void put_defaults() {
  using namespace dlg120;
  WDialogPutInteger(kWidth, 200);
  WDialogPutInteger(kHeight, 300);
  WDialogPutInteger(kCover, 40);
  WDialogPutInteger(kCoverTop, 0);
  WDialogPutMenu(kConcrete, CONCRETE_GRADES_C13_C80, 3, 24, 6);  // C18
  WDialogPutMenu(kBarSteel, BAR_GRADES, 3, 5, 2);                // 300
  WDialogPutInteger(kFlangeHeight, 0);
  WDialogPutMenu(kRopeGrade, WIRE_ROPE_GRADES, 4, 5, 2);         // 1050
  WDialogPutMenu(kRopeModulus, MESH_WIRE_MODULI, 6, 4, 2);       // 120000
  WDialogPutMenu(kBuildingClass, BUILDING_CLASSES, 7, 3, 3);     // C类建筑
  WDialogPutRadioButton(kDoubleRow);
  WDialogPutCheckBox(kSeismic, 0);
}

// The stored values; false (the dialog takes its defaults) for a missing or
// empty file and, reported, for a value that cannot be read or that its field
// does not take.
bool read_record(const std::string& file, MeshBeamInput& in) {
  using namespace dlg120;
  MeshBeamInput r;
  InputFile f(file);
  f.read(r.IB, r.IH, r.IBF, r.IHF, r.IA, r.IAB, r.ICS, r.IS0, r.ISS, r.IH1, r.KDP, r.KDZ, r.LABC,
         r.AS, r.ASB, r.XMK, r.Afe, r.ERW);
  f.check_field(1, kWidth, r.IB);
  f.check_field(2, kHeight, r.IH);
  f.check_field(3, kFlangeWidth, r.IBF);
  f.check_field(4, kFlangeHeight, r.IHF);
  f.check_field(5, kCover, r.IA);
  f.check_field(6, kCoverTop, r.IAB);
  f.check_field(10, kSideHeight, r.IH1);
  // A real is taken as its field shows it.
  f.check_field(14, kAs, as_shown(r.AS, 0.1));
  f.check_field(15, kAsp, as_shown(r.ASB, 0.1));
  f.check_field(16, kMoment0, as_shown(r.XMK, 0.01));
  f.check_field(17, kMoment, as_shown(r.Afe, 0.01));
  if (!f.accepted()) return false;
  in = r;
  return true;
}

}  // namespace

void GPDLG601(const int& MODE, const int& LPATH, std::string& PATH, const int& CODE,
              std::string& NAME, MeshBeamInput& in, int& NERR) {
  using namespace dlg120;
  NERR = 0;
  const std::string file = input_data_file(LPATH, kFile, PATH);
  if (MODE != 0 && MODE != 1) return;

  if (MODE == 1) {
    if (!read_record(file, in)) {
      put_defaults();
      return;
    }
    IGrSelect(3, kPreview);
    preview(in);
    WDialogPutInteger(kWidth, in.IB);
    WDialogPutInteger(kHeight, in.IH);
    WDialogPutInteger(kCover, in.IA);
    WDialogPutInteger(kCoverTop, in.IAB);
    WDialogPutInteger(kFlangeWidth, in.IBF);
    WDialogPutInteger(kFlangeHeight, in.IHF);
    STCOMBCO(in.ICS, kConcrete, CONCRETE_GRADES_C13_C80);
    STCOMBGJ(in.IS0, kBarSteel, BAR_GRADES);
    STCOMBGS(in.ISS, kRopeGrade, WIRE_ROPE_GRADES);
    STCOMBER(in.ERW, kRopeModulus, MESH_WIRE_MODULI);
    STCOMABC(in.LABC, kBuildingClass, BUILDING_CLASSES);
    WDialogPutInteger(kSideHeight, in.IH1);
    WDialogPutReal(kAs, in.AS, "(F9.1)");
    WDialogPutReal(kAsp, in.ASB, "(F9.1)");
    WDialogPutReal(kMoment0, in.XMK, "(F11.2)");
    WDialogPutReal(kMoment, in.Afe, "(F11.2)");
    WDialogPutRadioButton(in.KDP == 1 ? kSingleRow : kDoubleRow);
    put_flag(kSeismic, in.KDZ);
    return;
  }

  // Accept mode: the checks in the order the user reads the dialog.
  WDialogGetReal(kAs, in.AS);
  if (in.AS < 0.1f) {
    input_message("纵向受拉钢筋截面积As不能是0 ！");
    NERR = 1;
  }
  WDialogGetReal(kAsp, in.ASB);
  WDialogGetReal(kMoment0, in.XMK);
  WDialogGetReal(kMoment, in.Afe);
  if (in.Afe < 0.0001f) {
    input_message("输入的弯矩设计值或纤维复合材有效截面面积Afe应大于零！", "严重错误!");
    NERR = 1;
  }
  read_section_size(kWidth, kHeight, in.IB, in.IH, "输入的", NERR);
  WDialogGetInteger(kFlangeHeight, in.IHF);
  WDialogGetInteger(kCover, in.IA);
  WDialogGetInteger(kCoverTop, in.IAB);
  check_compression_bars(in.ASB, in.IAB, NERR);
  WDialogGetInteger(kFlangeWidth, in.IBF);
  check_flange_pair(in.IBF, in.IHF, NERR);
  WDialogGetInteger(kSideHeight, in.IH1);
  check_flange_depth(in.IHF, in.IH, NERR);
  if (in.IH1 >= in.IH) {
    input_message("hr1不能大于h！");
    NERR = 1;
  }
  GTCOMBCO(kConcrete, CONCRETE_GRADES_C13_C80, in.ICS);
  reject_below_c15(in.ICS, NERR);
  GTCOMBGJ(kBarSteel, BAR_GRADES, in.IS0);
  warn_hrb400_below_c25(in.IS0, in.ICS);
  GTCOMBGS(kRopeGrade, WIRE_ROPE_GRADES, in.ISS);
  GTCOMBER(kRopeModulus, MESH_WIRE_MODULI, in.ERW);
  GTCOMABC(kBuildingClass, BUILDING_CLASSES, in.LABC);
  WDialogGetCheckBox(kSeismic, in.KDZ);
  check_building_class(in.KDZ, in.LABC, in.ICS, NERR);
  WDialogGetRadioButton(kSingleRow, in.KDP);
  NAME = member_name(kMemberName);

  // The input-data file, rejected values included.
  std::string record;
  for (int x : {in.IB, in.IH, in.IBF, in.IHF, in.IA, in.IAB, in.ICS, in.IS0, in.ISS, in.IH1,
                in.KDP, in.KDZ, in.LABC})
    record += Iw(x, 6) + ",";
  for (float x : {in.AS, in.ASB, in.XMK, in.Afe}) record += Fw(x, 12, 2) + ",";
  record += Fw(in.ERW, 9, 0);
  write_input_file(file, {record, kHeader, kNames});

  WDialogSelect(120);
  IGrSelect(3, kPreview);
  preview(in);
}

}  // namespace qov::wire_mortar
