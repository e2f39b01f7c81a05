#include "methods/wire_mortar/dlghpfl1.h"

#include "basis/accept_checks.h"
#include "basis/input_file.h"
#include "basis/lists.h"
#include "basis/selection_lists.h"
#include "platform/fortran.h"
#include "preview/qovfig.h"
#include "resources/dialog149_fields.h"
#include "resources/layout.h"
#include "toolkit/toolkit.h"

namespace qov::wire_mortar {

using namespace qov::basis;

namespace {

// The input-data file: the value record, the header, the names.
const char* const kHeader = " 这是QOV-FBW屏幕交互输入形成的输入数据文件";
const char* const kNames =
    " IB,IH,IBF,IHF,IA,IAB,ICS,IS0,ISS,DG,JS,KDP,KS,MC,MH,KDZ,LABC,AS,ASB,XMK,XM2";

// Height of the beam sides that the mesh covers in the drawing: the side
// strands (count times spacing) for 602, the whole height for 801.
int covered_height(const MortarBeamType& type, const MortarBeamInput& in) {
  if (!type.wire_rope) return in.IH;
  const long long hr = static_cast<long long>(in.KS) * in.MH;
  return hr > in.IH ? in.IH : static_cast<int>(hr);
}

// The mortar layer under the soffit with its legs up the sides.
const SoffitWork kMortarLayer{SoffitWork::Layer, false, false, true};

void preview(const MortarBeamType& type, const MortarBeamInput& in) {
  SFIGPC(kMortarLayer, in.IB, in.IH, in.IBF, in.IHF, 0, in.IA, covered_height(type, in), in.ASB,
         0.0f);
}

void put_defaults(const MortarBeamType& type) {
  using namespace dlghpfl;
  WDialogPutInteger(kWidth, 200);
  WDialogPutInteger(kHeight, 300);
  WDialogPutInteger(kCover, 40);
  WDialogPutInteger(kCoverTop, 40);
  WDialogPutInteger(kFlangeHeight, 0);
  WDialogPutMenu(kConcrete, CONCRETE_GRADES_C13_C80, 3, 24, 11);  // C23
  WDialogPutMenu(kBarSteel, BAR_GRADES, 3, 5, 2);                 // 300
  WDialogPutMenu(kBuildingClass, BUILDING_CLASSES, 7, 3, 3);      // C类建筑
  if (type.wire_rope) {
    WDialogPutMenu(kMeshSteel, WIRE_ROPE_GRADES, 4, 5, 2);        // 1050
    WDialogPutRadioButton(kSingleRow);
    WDialogPutCheckBox(kSeismic602, 0);
    WDialogPutMenu(kMeshDiameter, MESH_WIRE_DIAMETERS, 3, 6, 1);  // 3.0 mm
  } else {
    WDialogPutCheckBox(kSeismic801, 0);
    WDialogPutMenu(kMortar, MORTAR_GRADES, 3, 5, 2);              // M35
    WDialogPutMenu(kMeshSteel, BAR_GRADES, 3, 5, 2);              // 300
    WDialogPutMenu(kMeshDiameter, STIRRUP_DIAMETERS, 3, 7, 1);    // 6 mm
  }
}

// Reads the value record; false (the dialog takes its defaults) for a missing
// or empty file and, reported, for a value that cannot be read or that its
// field does not take.
bool read_record(const std::string& file, MortarBeamInput& in) {
  using namespace dlghpfl;
  MortarBeamInput r;
  InputFile f(file);
  f.read(r.IB, r.IH, r.IBF, r.IHF, r.IA, r.IAB, r.ICS, r.IS0, r.ISS, r.DG, r.JS, r.KDP, r.KS, r.MC,
         r.MH, r.KDZ, r.LABC, r.AS, r.ASB, r.XMK, r.XM2);
  // A stored value that its field does not take (a file edited by hand) is
  // as malformed as one that does not read.
  f.check_field(1, kWidth, r.IB);
  f.check_field(2, kHeight, r.IH);
  f.check_field(3, kFlangeWidth, r.IBF);
  f.check_field(4, kFlangeHeight, r.IHF);
  f.check_field(5, kCover, r.IA);
  f.check_field(6, kCoverTop, r.IAB);
  // The mesh bar diameter picks an item of a list of whole millimetres: a
  // stored value beyond any item is as malformed as one that does not read.
  f.check(10, r.DG >= 0.0f && r.DG <= 100.0f);
  f.check_field(11, kSoffitMesh, r.JS);
  f.check_field(13, kSideMesh, r.KS);
  f.check_field(15, kSideSpacing, r.MH);
  // A real is taken as its field shows it (the record keeps more decimals
  // than the field's display).
  f.check_field(18, kAs, as_shown(r.AS, 0.1));
  f.check_field(19, kAsp, as_shown(r.ASB, 0.1));
  f.check_field(20, kMoment, as_shown(r.XMK, 0.01));
  if (!f.accepted()) return false;
  in = r;
  return true;
}

void put_values(const MortarBeamType& type, const MortarBeamInput& in) {
  using namespace dlghpfl;
  WDialogPutInteger(kWidth, in.IB);
  WDialogPutInteger(kHeight, in.IH);
  WDialogPutInteger(kCover, in.IA);
  WDialogPutInteger(kCoverTop, in.IAB);
  WDialogPutInteger(kFlangeWidth, in.IBF);
  WDialogPutInteger(kFlangeHeight, in.IHF);
  WDialogPutInteger(kSoffitMesh, in.JS);
  WDialogPutInteger(kSideSpacing, in.MH);
  WDialogPutInteger(kSideMesh, in.KS);
  STCOMBCO(in.ICS, kConcrete, CONCRETE_GRADES_C13_C80);
  STCOMBGJ(in.IS0, kBarSteel, BAR_GRADES);
  STCOMABC(in.LABC, kBuildingClass, BUILDING_CLASSES);
  if (type.wire_rope) {
    WDialogPutRadioButton(in.KDP == 1 ? kSingleRow : kDoubleRow);
    STCOMBGS(in.ISS, kMeshSteel, WIRE_ROPE_GRADES);
    STCOMBHD(in.DG, kMeshDiameter, MESH_WIRE_DIAMETERS);
  } else {
    STCOMBGD(static_cast<int>(in.DG + 0.1f), kMeshDiameter, STIRRUP_DIAMETERS);
    STCOMBMO(in.MC, kMortar, MORTAR_GRADES);
    STCOMBGJ(in.ISS, kMeshSteel, BAR_GRADES);
  }
  put_flag(type.seismic_box, in.KDZ);
  WDialogPutReal(kAs, in.AS, "(F9.1)");
  WDialogPutReal(kAsp, in.ASB, "(F9.1)");
  WDialogPutReal(kMoment, in.XMK, "(F11.2)");
  if (!type.wire_rope) WDialogPutReal(kMoment2, in.XM2, "(F11.2)");
}

}  // namespace

void DLGHPFL1(const int& MODE, const int& LPATH, std::string& PATH, const MortarBeamType& type,
              std::string& NAME, MortarBeamInput& in, int& NERR) {
  using namespace dlghpfl;
  NERR = 0;
  const std::string file = input_data_file(LPATH, type.data_file, PATH);
  if (MODE != 0 && MODE != 1) return;

  if (MODE == 1) {
    if (!read_record(file, in)) {
      put_defaults(type);
      return;
    }
    IGrSelect(3, kPreview);
    preview(type, in);
    put_values(type, in);
    return;
  }

  // Accept mode: the checks in the order the user reads the dialog.
  WDialogGetReal(kAs, in.AS);
  if (in.AS < 0.1f) {
    input_message("纵向受拉钢筋截面积As不能是0 ！");
    NERR = 1;
  }
  WDialogGetReal(kAsp, in.ASB);
  WDialogGetReal(kMoment, in.XMK);
  in.XM2 = 0.0f;
  read_section_size(kWidth, kHeight, in.IB, in.IH, "输入的", NERR);
  WDialogGetInteger(kFlangeHeight, in.IHF);
  WDialogGetInteger(kCover, in.IA);
  WDialogGetInteger(kCoverTop, in.IAB);
  check_compression_bars(in.ASB, in.IAB, NERR);
  WDialogGetInteger(kFlangeWidth, in.IBF);
  check_flange_pair(in.IBF, in.IHF, NERR);
  // The flange lies inside the section: h'f below h (b'f over b and the
  // depths h0 = h - a and h0 - a', the lever arm of GB50010-2010 6.2.14, are
  // judged after this routine, as the type's row describes its fields).
  check_flange_depth(in.IHF, in.IH, NERR);
  WDialogGetCheckBox(type.seismic_box, in.KDZ);
  GTCOMABC(kBuildingClass, BUILDING_CLASSES, in.LABC);
  check_seismic_class(in.KDZ, in.LABC, NERR);
  GTCOMBCO(kConcrete, CONCRETE_GRADES_C13_C80, in.ICS);
  reject_below_c15(in.ICS, NERR);
  check_class_concrete(in.LABC, in.ICS, NERR);
  GTCOMBGJ(kBarSteel, BAR_GRADES, in.IS0);
  warn_hrb400_below_c25(in.IS0, in.ICS);
  in.MC = 1;
  WDialogGetInteger(kSoffitMesh, in.JS);
  WDialogGetInteger(kSideSpacing, in.MH);
  WDialogGetInteger(kSideMesh, in.KS);
  if (type.wire_rope) {
    GTCOMBHD(kMeshDiameter, MESH_WIRE_DIAMETERS, in.DG);
    WDialogGetRadioButton(kSingleRow, in.KDP);
    GTCOMBGS(kMeshSteel, WIRE_ROPE_GRADES, in.ISS);
  } else {
    int IDG = 0;
    GTCOMBGD(kMeshDiameter, STIRRUP_DIAMETERS, IDG);
    in.DG = static_cast<float>(IDG);
    GTCOMBMO(kMortar, MORTAR_GRADES, in.MC);
    GTCOMBGJ(kMeshSteel, BAR_GRADES, in.ISS);
  }
  NAME = member_name(kMemberName);

  // The input-data file, rejected values included.
  std::string record;
  for (int x : {in.IB, in.IH, in.IBF, in.IHF, in.IA, in.IAB, in.ICS, in.IS0, in.ISS})
    record += Iw(x, 6) + ",";
  record += Fw(in.DG, 5, 1);
  for (int x : {in.JS, in.KDP, in.KS, in.MC, in.MH, in.KDZ, in.LABC}) record += "," + Iw(x, 6);
  for (float x : {in.AS, in.ASB, in.XMK, in.XM2}) record += "," + Fw(x, 12, 2);
  write_input_file(file, {record, kHeader, kNames});

  WDialogSelect(type.dialog);
  IGrSelect(3, kPreview);
  preview(type, in);
}

}  // namespace qov::wire_mortar
