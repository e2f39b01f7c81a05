#include "methods/wire_mortar/gpdlg111.h"

#include "basis/accept_checks.h"
#include "basis/input_file.h"
#include "basis/lists.h"
#include "basis/selection_lists.h"
#include "methods/wire_mortar/wire_rope_lists.h"
#include "platform/fortran.h"
#include "preview/qovfig.h"
#include "resources/dialog124_fields.h"
#include "resources/layout.h"
#include "toolkit/toolkit.h"

namespace qov::wire_mortar {

using namespace qov::basis;

namespace {

const char* const kHeader = " 这是QOV-111屏幕交互输入形成的输入数据文件";
const char* const kNames = " IB,IH,IBF,IHF,IA,IAB,ICS,IS0,ISS,JS,KDG,KCG,KZY,DG,AS,ASB,XM";

// Height of the side ropes' band (1102): m ropes at the spacing S.
int side_band(const RopeBeamType& type, const RopeBeamInput& in) {
  if (type.design) return 0;
  const long long v = static_cast<long long>(in.JS) * in.KCG;
  return v > in.IH ? in.IH : static_cast<int>(v);
}

// The ropes under the soffit and up the sides, in the selected picture.
const SoffitWork kRopes{SoffitWork::Layer, false, false, true};
void preview(const RopeBeamType& type, const RopeBeamInput& in) {
  SFIGPC(kRopes, in.IB, in.IH, in.IBF, in.IHF, 0, in.IA, side_band(type, in), in.ASB, 0.0f);
}

// The defaults: a rectangle (b'f and h'f 0) without compression bars (a' 0),
// so that only As0 and M (1101) or the ropes (1102) are left to enter.
void put_defaults() {
  using namespace dlg124;
  WDialogPutInteger(kWidth, 250);
  WDialogPutInteger(kHeight, 500);
  WDialogPutInteger(kCover, 40);
  WDialogPutInteger(kCoverTop, 0);
  WDialogPutMenu(kConcrete, CONCRETE_GRADES_C13_C80, 3, 24, 6);  // C18
  WDialogPutMenu(kBarSteel, BAR_GRADES, 3, 5, 2);                // 300
  WDialogPutInteger(kFlangeWidth, 0);
  WDialogPutInteger(kFlangeHeight, 0);
  WDialogPutMenu(kRopeStrength, PSWR_ROPE_STRENGTHS, 4, 3, 2);  // 1650
  WDialogPutCheckBox(kImportant, 1);
  WDialogPutMenu(kRopeDiameter, PSWR_ROPE_DIAMETERS, 3, 6, 1);  // 3.0 mm
}

// The stored values; false (the dialog takes its defaults) for a missing or
// empty file and, reported, for a value that cannot be read or that its field
// does not take.
bool read_record(const std::string& file, RopeBeamInput& in) {
  using namespace dlg124;
  RopeBeamInput r;
  InputFile f(file);
  f.read(r.IB, r.IH, r.IBF, r.IHF, r.IA, r.IAB, r.ICS, r.IS0, r.ISS, r.JS, r.KDG, r.KCG, r.KZY,
         r.DG, r.AS, r.ASB, r.XM);
  f.check_field(1, kWidth, r.IB);
  f.check_field(2, kHeight, r.IH);
  f.check_field(3, kFlangeWidth, r.IBF);
  f.check_field(4, kFlangeHeight, r.IHF);
  f.check_field(5, kCover, r.IA);
  f.check_field(6, kCoverTop, r.IAB);
  f.check_field(10, kSideSpacing, r.JS);
  f.check_field(11, kSoffitRopes, r.KDG);
  f.check_field(12, kSideRopes, r.KCG);
  // A real is taken as its field shows it.
  f.check_field(15, kAs, as_shown(r.AS, 0.1));
  f.check_field(16, kAsp, as_shown(r.ASB, 0.1));
  f.check_field(17, kMoment, as_shown(r.XM, 0.01));
  if (!f.accepted()) return false;
  in = r;
  return true;
}

void put_values(const RopeBeamType& type, const RopeBeamInput& in) {
  using namespace dlg124;
  WDialogPutInteger(kWidth, in.IB);
  WDialogPutInteger(kHeight, in.IH);
  WDialogPutInteger(kCover, in.IA);
  WDialogPutInteger(kCoverTop, in.IAB);
  WDialogPutInteger(kFlangeWidth, in.IBF);
  IGrSelect(3, kPreview);
  preview(type, in);
  WDialogPutInteger(kFlangeHeight, in.IHF);
  STCOMBCO(in.ICS, kConcrete, CONCRETE_GRADES_C13_C80);
  STCOMBGJ(in.IS0, kBarSteel, BAR_GRADES);
  STCOMGSS(in.ISS, kRopeStrength, PSWR_ROPE_STRENGTHS);
  WDialogPutReal(kAs, in.AS, "(F9.1)");
  WDialogPutReal(kAsp, in.ASB, "(F9.1)");
  WDialogPutReal(kMoment, in.XM, "(F11.2)");
  put_flag(kImportant, in.KZY);
  if (!type.design) {
    STCMBGD(in.DG, kRopeDiameter, PSWR_ROPE_DIAMETERS);
    WDialogPutInteger(kSoffitRopes, in.KDG);
    WDialogPutInteger(kSideRopes, in.KCG);
    WDialogPutInteger(kSideSpacing, in.JS);
  }
}

}  // namespace

void GPDLG111(const int& MODE, const int& LPATH, std::string& PATH, const RopeBeamType& type,
              std::string& NAME, RopeBeamInput& in, int& NERR) {
  using namespace dlg124;
  NERR = 0;
  const std::string file = input_data_file(LPATH, type.data_file, PATH);
  if (MODE != 0 && MODE != 1) return;

  if (MODE == 1) {
    if (!read_record(file, in)) {
      put_defaults();
      return;
    }
    put_values(type, in);
    return;
  }

  // Accept mode: the checks in the order the user reads the dialog.
  WDialogGetReal(kAs, in.AS);
  if (in.AS < 0.1f) {
    input_message("纵向受力钢筋截面积As不能是0 ！");
    NERR = 1;
  }
  WDialogGetReal(kAsp, in.ASB);
  if (type.design) {
    WDialogGetReal(kMoment, in.XM);
    if (in.XM < 0.0001f) {
      input_message("输入的弯矩设计值或纤维复合材有效截面面积Afe应大于零！", "严重错误!");
      NERR = 1;
    }
  } else {
    in.XM = 10.0f;  // the check has no moment; the file keeps 10.00
  }
  read_section_size(kWidth, kHeight, in.IB, in.IH, "矩形输入的", NERR);
  WDialogGetInteger(kFlangeHeight, in.IHF);
  WDialogGetInteger(kCover, in.IA);
  WDialogGetInteger(kCoverTop, in.IAB);
  check_compression_bars(in.ASB, in.IAB, NERR);
  // The compression bars above the tension bars (a' < h0), else the lever
  // arm h0 - a' of every capacity is zero or negative; the tension bars
  // within the height (h0 = h - a > 0) are judged after this routine as the
  // type's row describes its fields.
  if (in.IAB > 0 && in.IH >= 50 && in.IA < in.IH && static_cast<long long>(in.IA) + in.IAB >= in.IH) {
    input_message("a+a'应小于h！");
    NERR = 1;
  }
  WDialogGetInteger(kFlangeWidth, in.IBF);
  check_flange_pair(in.IBF, in.IHF, NERR);
  check_flange_depth(in.IHF, in.IH, NERR);
  WDialogGetCheckBox(kImportant, in.KZY);
  GTCOMBCO(kConcrete, CONCRETE_GRADES_C13_C80, in.ICS);
  reject_below_c15(in.ICS, NERR);
  GTCOMBGJ(kBarSteel, BAR_GRADES, in.IS0);
  warn_hrb400_below_c25(in.IS0, in.ICS);
  GTCOMGSS(kRopeStrength, PSWR_ROPE_STRENGTHS, in.ISS);
  // The design finds the rope area only: its file keeps a fixed layout.
  in.DG = 3.0f, in.JS = 100, in.KDG = 5, in.KCG = 0;
  if (!type.design) {
    GTCMBGD(kRopeDiameter, PSWR_ROPE_DIAMETERS, in.DG);
    WDialogGetInteger(kSoffitRopes, in.KDG);
    WDialogGetInteger(kSideRopes, in.KCG);
    WDialogGetInteger(kSideSpacing, in.JS);
    // The side ropes lie in the lower quarter of the height.
    if (4LL * in.JS * in.KCG > in.IH) {
      input_message("梁侧钢丝绳分布高度不能大于h/4！");
      NERR = 1;
    }
  }
  NAME = member_name(kMemberName);

  // The input-data file, rejected values included.
  std::string record;
  for (int x : {in.IB, in.IH, in.IBF, in.IHF, in.IA, in.IAB, in.ICS, in.IS0, in.ISS, in.JS, in.KDG,
                in.KCG, in.KZY})
    record += Iw(x, 6) + ",";
  record += Fw(in.DG, 12, 2);
  for (float x : {in.AS, in.ASB, in.XM}) record += "," + Fw(x, 12, 2);
  write_input_file(file, {record, kHeader, kNames});

  WDialogSelect(124);
  IGrSelect(3, kPreview);
  preview(type, in);
}

}  // namespace qov::wire_mortar
