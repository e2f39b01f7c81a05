#include "methods/wire_mortar/dlgf605.h"

#include "basis/accept_checks.h"
#include "basis/input_file.h"
#include "basis/lists.h"
#include "basis/selection_lists.h"
#include "platform/fortran.h"
#include "preview/qovfig.h"
#include "resources/dialog111_fields.h"
#include "resources/layout.h"
#include "toolkit/toolkit.h"

namespace qov::wire_mortar {

using namespace qov::basis;

namespace {

const char* const kFile = "qovPSCMf.TXT";
const char* const kHeader = " 这是QOV-FBW屏幕交互输入形成的输入数据文件";
const char* const kNames = " IB,IH,IBF,IHF,IA,IAB,IT,ICS,IS0,ISS,LH0,DG,JS,KS,MH,AS,ASB,XM0,XMK,ERW";

// The mortar layer under the soffit with its mesh up the sides over m s.
const SoffitWork kMeshLayer{SoffitWork::Layer, false, false, true};

void preview(const MeshDeflectionInput& in) {
  SFIGPC(kMeshLayer, in.IB, in.IH, in.IBF, in.IHF, 0, in.IA, in.KS * in.MH, in.ASB, 0.0f);
}

// The defaults: a rectangular beam (b'f = h'f = 0) without compression bars
// (a' = 0), with tension bars and both moments, so that they pass the
// dialog's own checks and calculate.
void put_defaults(MeshDeflectionInput& in) {
  using namespace dlg111;
  in.IB = 200, in.IH = 300, in.IA = 40, in.IAB = 0, in.IBF = 0, in.IHF = 0, in.LH0 = 4000;
  in.AS = 603.0f, in.XM0 = 20.0f, in.XMK = 40.0f;
  WDialogPutInteger(kWidth, in.IB);
  WDialogPutInteger(kHeight, in.IH);
  WDialogPutInteger(kCover, in.IA);
  WDialogPutInteger(kCoverTop, in.IAB);
  WDialogPutInteger(kFlangeWidth, in.IBF);
  WDialogPutInteger(kSpan, in.LH0);
  WDialogPutMenu(kConcrete, CONCRETE_GRADES_C13_C80, 3, 24, 11);  // C23
  WDialogPutMenu(kBarSteel, BAR_GRADES, 3, 5, 2);                 // 300
  WDialogPutMenu(kWireGrade, WIRE_ROPE_GRADES, 4, 5, 2);          // 1050
  WDialogPutMenu(kWireModulus, MESH_WIRE_MODULI, 6, 4, 2);        // 120000
  WDialogPutInteger(kFlangeHeight, in.IHF);
  WDialogPutMenu(kWireDiameter, MESH_WIRE_DIAMETERS, 3, 6, 1);    // 3.0
  WDialogPutReal(kAs, in.AS, "(F8.1)");
  WDialogPutReal(kMoment0, in.XM0, "(F8.2)");
  WDialogPutReal(kMoment, in.XMK, "(F8.2)");
}

// The stored values; false (the dialog takes its defaults) for a missing or
// empty file and, reported, for a value that cannot be read or that its field
// does not take.
bool read_record(const std::string& file, MeshDeflectionInput& in) {
  using namespace dlg111;
  MeshDeflectionInput r;
  InputFile f(file);
  f.read(r.IB, r.IH, r.IBF, r.IHF, r.IA, r.IAB, r.IT, r.ICS, r.IS0, r.ISS, r.LH0, r.DG, r.JS,
         r.KS, r.MH, r.AS, r.ASB, r.XM0, r.XMK, r.ERW);
  f.check_field(1, kWidth, r.IB);
  f.check_field(2, kHeight, r.IH);
  f.check_field(3, kFlangeWidth, r.IBF);
  f.check_field(4, kFlangeHeight, r.IHF);
  f.check_field(5, kCover, r.IA);
  f.check_field(6, kCoverTop, r.IAB);
  f.check_field(7, kMortar, r.IT);
  f.check_field(11, kSpan, r.LH0);
  f.check_field(13, kSoffitWires, r.JS);
  f.check_field(14, kSideSpacing, r.KS);
  f.check_field(15, kSideWires, r.MH);
  // A real is taken as its field shows it.
  f.check_field(16, kAs, as_shown(r.AS, 0.1));
  f.check_field(17, kAsp, as_shown(r.ASB, 0.1));
  f.check_field(18, kMoment0, as_shown(r.XM0, 0.01));
  f.check_field(19, kMoment, as_shown(r.XMK, 0.01));
  if (!f.accepted()) return false;
  in = r;
  return true;
}

}  // namespace

void DLGF605(const int& MODE, const int& LPATH, std::string& PATH, const int& CODE,
             std::string& NAME, MeshDeflectionInput& in, int& NERR) {
  using namespace dlg111;
  (void)CODE;
  NERR = 0;
  const std::string file = input_data_file(LPATH, kFile, PATH);
  if (MODE != 0 && MODE != 1) return;

  if (MODE == 1) {
    if (!read_record(file, in)) {
      put_defaults(in);
      return;
    }
    IGrSelect(3, kPreview);
    preview(in);
    WDialogPutInteger(kWidth, in.IB);
    WDialogPutInteger(kHeight, in.IH);
    WDialogPutInteger(kCover, in.IA);
    WDialogPutInteger(kCoverTop, in.IAB);
    WDialogPutInteger(kFlangeWidth, in.IBF);
    WDialogPutInteger(kSpan, in.LH0);
    WDialogPutInteger(kFlangeHeight, in.IHF);
    WDialogPutInteger(kSoffitWires, in.JS);
    WDialogPutInteger(kSideSpacing, in.KS);
    WDialogPutInteger(kSideWires, in.MH);
    WDialogPutInteger(kMortar, in.IT);
    STCOMBCO(in.ICS, kConcrete, CONCRETE_GRADES_C13_C80);
    STCOMBGJ(in.IS0, kBarSteel, BAR_GRADES);
    STCOMBGS(in.ISS, kWireGrade, WIRE_ROPE_GRADES);
    STCOMBER(in.ERW, kWireModulus, MESH_WIRE_MODULI);
    STCOMBHD(in.DG, kWireDiameter, MESH_WIRE_DIAMETERS);
    WDialogPutReal(kAs, in.AS, "(F8.1)");
    WDialogPutReal(kAsp, in.ASB, "(F8.1)");
    WDialogPutReal(kMoment0, in.XM0, "(F8.2)");
    WDialogPutReal(kMoment, in.XMK, "(F8.2)");
    return;
  }

  // Accept mode: the checks in the order the user reads the dialog.
  WDialogGetReal(kAs, in.AS);
  if (in.AS < 0.1f) {
    input_message("纵向受拉钢筋截面积As不能是0 ！");
    NERR = 1;
  }
  WDialogGetReal(kAsp, in.ASB);
  WDialogGetReal(kMoment0, in.XM0);
  WDialogGetReal(kMoment, in.XMK);
  // f2 is the deflection of the increment Mq - M0k on the strengthened
  // section: a moment that falls after strengthening has no such increment,
  // and the sum would give a deflection below f1, even a negative one.
  if (in.XMK < in.XM0) {
    input_message("Mq不能小于Mog！");
    ++NERR;
  }
  read_section_size(kWidth, kHeight, in.IB, in.IH, "输入的", NERR);
  WDialogGetInteger(kFlangeHeight, in.IHF);
  WDialogGetInteger(kCover, in.IA);
  WDialogGetInteger(kCoverTop, in.IAB);
  check_compression_bars(in.ASB, in.IAB, NERR);
  WDialogGetInteger(kFlangeWidth, in.IBF);
  check_flange_pair(in.IBF, in.IHF, NERR);
  // The flange lies inside the section: h'f below h (b'f over b and the
  // depths h0 = h - a and h0 - a' are judged after this routine, as the
  // type's row describes its fields).
  check_flange_depth(in.IHF, in.IH, NERR);
  WDialogGetInteger(kSpan, in.LH0);
  GTCOMBCO(kConcrete, CONCRETE_GRADES_C13_C80, in.ICS);
  reject_below_c15(in.ICS, NERR);
  GTCOMBGJ(kBarSteel, BAR_GRADES, in.IS0);
  warn_hrb400_below_c25(in.IS0, in.ICS);
  GTCOMBGS(kWireGrade, WIRE_ROPE_GRADES, in.ISS);
  GTCOMBER(kWireModulus, MESH_WIRE_MODULI, in.ERW);
  GTCOMBHD(kWireDiameter, MESH_WIRE_DIAMETERS, in.DG);
  WDialogGetInteger(kSoffitWires, in.JS);
  WDialogGetInteger(kSideSpacing, in.KS);
  WDialogGetInteger(kSideWires, in.MH);
  WDialogGetInteger(kMortar, in.IT);
  NAME = member_name(kMemberName);

  // The input-data file, rejected values included.
  std::string record;
  for (int x : {in.IB, in.IH, in.IBF, in.IHF, in.IA, in.IAB, in.IT, in.ICS, in.IS0, in.ISS, in.LH0})
    record += Iw(x, 6) + ",";
  record += Fw(in.DG, 5, 1);
  for (int x : {in.JS, in.KS, in.MH}) record += "," + Iw(x, 6);
  for (float x : {in.AS, in.ASB, in.XM0, in.XMK}) record += "," + Fw(x, 9, 2);
  record += "," + Fw(in.ERW, 9, 0);
  write_input_file(file, {record, kHeader, kNames});

  WDialogSelect(111);
  IGrSelect(3, kPreview);
  preview(in);
}

}  // namespace qov::wire_mortar
