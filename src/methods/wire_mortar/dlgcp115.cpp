#include "methods/wire_mortar/dlgcp115.h"

#include "basis/accept_checks.h"
#include "basis/input_file.h"
#include "basis/lists.h"
#include "basis/selection_lists.h"
#include "basis/stability.h"
#include "methods/wire_mortar/wire_rope_lists.h"
#include "platform/fortran.h"
#include "preview/qovfig2.h"
#include "resources/dialog136_fields.h"
#include "resources/layout.h"
#include "toolkit/toolkit.h"

namespace qov::wire_mortar {

using namespace qov::basis;

namespace {

const char* const kFile = "qov1105I.TXT";
const char* const kHeader = " 这是QOV115屏幕交互输入形成的输入数据文件";
const char* const kNames = " IA,IB,IH,ICS,ISS,JSS,IGS,IDG,JS,ISR,NB,NH,LH0,AS,DG";

void preview(const RopeColumnInput& in) { FIGSTRIP(in.IB, in.IH, in.NB, in.NH); }

// The defaults: a 600 x 600 column; the effective length the shell holds
// when the field takes it, else 3000 mm, so that the defaults calculate.
void put_defaults(RopeColumnInput& in) {
  using namespace dlg136;
  in.IB = 600, in.IH = 600;
  if (in.LH0 < 100) in.LH0 = 3000;
  WDialogPutInteger(kWidth, in.IB);
  WDialogPutInteger(kHeight, in.IH);
  WDialogPutMenu(kConcrete, CONCRETE_GRADES_C13_C80, 3, 24, 6);  // C18
  WDialogPutMenu(kBarSteel, BAR_GRADES, 3, 5, 4);                // 400
  WDialogPutMenu(kStirrupSteel, BAR_GRADES, 3, 5, 2);            // 300
  WDialogPutMenu(kStirrupDiameter, STIRRUP_DIAMETERS, 3, 7, 1);  // 6 mm
  PUTSPANP(kStirrupSpacing, 100);
  WDialogPutMenu(kRopeDiameter, PSWR_ROPE_DIAMETERS, 3, 6, 1);   // 3.0 mm
  WDialogPutMenu(kRopeStrength, PSWR_ROPE_STRENGTHS, 4, 3, 2);   // 1650
  WDialogPutInteger(kLength, in.LH0);
}

// The stored values; false (the dialog takes its defaults) for a missing or
// empty file and, reported, for a value that cannot be read or that its field
// does not take.
bool read_record(const std::string& file, RopeColumnInput& in) {
  using namespace dlg136;
  RopeColumnInput r;
  InputFile f(file);
  f.read(r.IA, r.IB, r.IH, r.ICS, r.ISS, r.JSS, r.IGS, r.IDG, r.JS, r.ISR, r.NB, r.NH, r.LH0, r.AS,
         r.DG);
  f.check_field(1, kCover, r.IA);
  f.check_field(2, kWidth, r.IB);
  f.check_field(3, kHeight, r.IH);
  f.check_field(10, kRopeSpacing, r.ISR);
  f.check_field(11, kLegsB, r.NB);
  f.check_field(12, kLegsH, r.NH);
  f.check_field(13, kLength, r.LH0);
  // A real is taken as its field shows it.
  f.check_field(14, kAs, as_shown(r.AS, 0.1));
  if (!f.accepted()) return false;
  in = r;
  return true;
}

}  // namespace

void DLGCP115(const int& MODE, const int& LPATH, std::string& PATH, std::string& NAME,
              RopeColumnInput& in, int& NERR) {
  using namespace dlg136;
  NERR = 0;
  const std::string file = input_data_file(LPATH, kFile, PATH);
  if (MODE != 0 && MODE != 1) return;

  if (MODE == 1) {
    if (!read_record(file, in)) {
      put_defaults(in);
      return;
    }
    WDialogPutInteger(kCover, in.IA);
    WDialogPutInteger(kLegsB, in.NB);
    WDialogPutInteger(kLegsH, in.NH);
    WDialogPutInteger(kRopeSpacing, in.ISR);
    WDialogPutInteger(kLength, in.LH0);
    WDialogPutInteger(kWidth, in.IB);
    WDialogPutInteger(kHeight, in.IH);
    IGrSelect(3, kPreview);
    preview(in);
    STCOMBCO(in.ICS, kConcrete, CONCRETE_GRADES_C13_C80);
    STCOMBGJ(in.JSS, kBarSteel, BAR_GRADES);
    STCOMBGJ(in.ISS, kStirrupSteel, BAR_GRADES);
    STCOMGSS(in.IGS, kRopeStrength, PSWR_ROPE_STRENGTHS);
    STCOMBGD(in.IDG, kStirrupDiameter, STIRRUP_DIAMETERS);
    PUTSPANP(kStirrupSpacing, in.JS);
    STCMBGD(in.DG, kRopeDiameter, PSWR_ROPE_DIAMETERS);
    WDialogPutReal(kAs, in.AS, "(F9.1)");
    return;
  }

  // Accept mode: the checks in the order the user reads the dialog.
  accept_cover(kCover, in.IA, NERR);
  WDialogGetInteger(kLength, in.LH0);
  if (in.LH0 <= 0) {
    input_message("柱高度 LH0 有误！", "严重错误!");
    NERR = 1;
  }
  read_section_size(kWidth, kHeight, in.IB, in.IH, "矩形输入的", NERR, true);
  if (in.IB > in.IH) {
    input_message("b 不能大于 h ！", "严重错误!");
    NERR = 1;
  }
  if (in.IB == 0 && in.IH < 300) {
    input_message("圆截面直径 D 不得小于 300 mm！");
    NERR = 1;
  }
  GTCOMBCO(kConcrete, CONCRETE_GRADES_C13_C80, in.ICS);
  if (in.ICS < 15) input_message("混凝土强度等级应不小于C15！", "警告！");
  GTCOMBGJ(kBarSteel, BAR_GRADES, in.JSS);
  warn_hrb400_below_c25(in.JSS, in.ICS);
  GTCOMBGJ(kStirrupSteel, BAR_GRADES, in.ISS);
  GTCOMGSS(kRopeStrength, PSWR_ROPE_STRENGTHS, in.IGS);
  GTCMBGD(kRopeDiameter, PSWR_ROPE_DIAMETERS, in.DG);
  GTCOMBGD(kStirrupDiameter, STIRRUP_DIAMETERS, in.IDG);
  reject_hoops_outside_cover(in.IA, in.IDG, "纵筋保护层厚c不能小于箍筋直径d！", NERR);
  GETPLSPN(kStirrupSpacing, in.JS);
  WDialogGetReal(kAs, in.AS);
  WDialogGetInteger(kLegsB, in.NB);
  WDialogGetInteger(kLegsH, in.NH);
  if (in.IB == 0 && in.NB != in.NH) {
    input_message("圆柱两方向箍筋肢数应相等 ！", "严重错误!");
    NERR = 1;
  }
  if (in.IB == 0 && (in.NB > 4 || in.NH > 4)) {
    input_message("圆柱箍筋肢数不能大于 4 ！", "严重错误!");
    NERR = 1;
  }
  WDialogGetInteger(kRopeSpacing, in.ISR);
  NAME = member_name(kMemberName);

  // The input-data file, rejected values included.
  std::string record;
  for (int x : {in.IA, in.IB, in.IH, in.ICS, in.ISS, in.JSS, in.IGS, in.IDG, in.JS, in.ISR, in.NB,
                in.NH, in.LH0})
    record += Iw(x, 6) + ",";
  record += Fw(in.AS, 9, 1) + "," + Fw(in.DG, 9, 1);
  write_input_file(file, {record, kHeader, kNames});

  WDialogSelect(136);
  IGrSelect(3, kPreview);
  preview(in);
}

}  // namespace qov::wire_mortar
