#include "methods/enlargement/gpdlgsen.h"

#include "basis/accept_checks.h"
#include "basis/input_file.h"
#include "basis/lists.h"
#include "basis/selection_lists.h"
#include "platform/fortran.h"
#include "preview/qovfig2.h"
#include "resources/dialog130_fields.h"
#include "toolkit/toolkit.h"

namespace qov::enlargement {

using namespace qov::basis;

namespace {

const char* const kHeader = " 这是qov屏幕交互输入形成的输入数据文件";

// The section with the replaced band of depth hn.
void preview(const ReplacedColumnType& type, const ReplacedColumnInput& in) {
  IGrSelect(3, dlg130::kPreview);
  SFIGZH(type.code, in.IB, in.IH, in.IHN);
}

// A missing or empty file: a column 300 x 600, lc 3000, C20 with HRB400 bars
// 1256 mm2 a side, C25 replacement concrete; the load of a column that needs
// strengthening (204: N 1000 kN, Mm 300 and Mn 200 kN*m; 205: e0 300 mm,
// hn 100), so that the defaults pass the dialog's checks.
void put_defaults(const ReplacedColumnType& type) {
  WDialogPutInteger(dlg130::kWidth, 300);
  WDialogPutInteger(dlg130::kHeight, 600);
  WDialogPutMenu(dlg130::kConcreteOld, CONCRETE_GRADES_C9_C80, 3, 28, 12);  // C20
  WDialogPutMenu(dlg130::kConcreteNew, CONCRETE_GRADES_C20_C80, 3, 13, 2);  // C25
  WDialogPutMenu(dlg130::kBars, BAR_GRADES_335_500, 3, 3, 2);               // 400
  WDialogPutInteger(dlg130::kLength, 3000);
  WDialogPutReal(dlg130::kBarsTension, 1256.0f);
  WDialogPutReal(dlg130::kBarsCompression, 1256.0f);
  if (type.check) {
    WDialogPutInteger(dlg130::kDepth, 100);
    WDialogPutReal(dlg130::kForce, 300.0f);
    WDialogPutReal(dlg130::kMomentLarger, 1.0f);
  } else {
    WDialogPutReal(dlg130::kForce, 1000.0f);
    WDialogPutReal(dlg130::kMomentLarger, 300.0f);
    WDialogPutReal(dlg130::kMomentSmaller, 200.0f);
  }
}

}  // namespace

void GPDLGSEN(const int& MODE, const int& LPATH, std::string& PATH,
              const ReplacedColumnType& type, std::string& NAME, ReplacedColumnInput& in,
              int& NERR) {
  auto& [IA, IB, IH, IHN, IC0, ICS, ISS, LC, AS, ASB, ZL, XM2, XM1] = in;
  NERR = 0;
  const std::string file = input_data_file(LPATH, type.data_file, PATH);
  if (MODE != 0 && MODE != 1) return;

  if (MODE == 1) {
    // The value record: 8 integers, then 5 reals.
    ReplacedColumnInput r = in;
    InputFile f(file);
    f.read(r.IA, r.IB, r.IH, r.IHN, r.IC0, r.ICS, r.ISS, r.LC, r.AS, r.ASB, r.ZL, r.XM2, r.XM1);
    // A stored value that its field does not take (a file edited by hand)
    // is as malformed as one that does not read.
    f.check_field(1, dlg130::kCover, r.IA);
    f.check_field(2, dlg130::kWidth, r.IB);
    f.check_field(3, dlg130::kHeight, r.IH);
    f.check_field(8, dlg130::kLength, r.LC);
    f.check_field(9, dlg130::kBarsTension, r.AS);
    f.check_field(10, dlg130::kBarsCompression, r.ASB);
    f.check_field(11, dlg130::kForce, r.ZL);
    f.check_field(12, dlg130::kMomentLarger, r.XM2);
    if (type.check)
      f.check_field(4, dlg130::kDepth, r.IHN);
    else
      f.check_field(13, dlg130::kMomentSmaller, r.XM1);
    if (!f.accepted()) {
      put_defaults(type);
      return;
    }
    in = r;
    WDialogPutInteger(dlg130::kCover, IA);
    WDialogPutInteger(dlg130::kLength, LC);
    if (LC < 1) {
      input_message("柱高度 HE0 有误！", "严重错误!");
      NERR = 1;
    }
    if (type.check) WDialogPutInteger(dlg130::kDepth, IHN);
    WDialogPutInteger(dlg130::kWidth, IB);
    WDialogPutInteger(dlg130::kHeight, IH);
    preview(type, in);
    STCOMBCD(IC0, dlg130::kConcreteOld, CONCRETE_GRADES_C9_C80);
    STCOMBJQ(ISS, dlg130::kBars, BAR_GRADES_335_500);
    STCOMBCT(ICS, dlg130::kConcreteNew, CONCRETE_GRADES_C20_C80);
    WDialogPutReal(dlg130::kForce, ZL);
    WDialogPutReal(dlg130::kBarsTension, AS);
    WDialogPutReal(dlg130::kBarsCompression, ASB);
    WDialogPutReal(dlg130::kMomentLarger, XM2);
    if (!type.check) WDialogPutReal(dlg130::kMomentSmaller, XM1);
    return;
  }

  // Accept mode: every check runs; a rejection sets the count to 1, the
  // sizes raise it by one.
  const Rejections checks(NERR);
  WDialogGetInteger(dlg130::kLength, LC);
  if (LC < 50) checks.reject("柱高度不能＜50mm ！");
  WDialogGetReal(dlg130::kForce, ZL);
  if (!type.check && ZL < 0.1f) checks.reject("柱轴向压力N不能是0或小于0 ！");
  if (type.check && ZL < 0.1f) checks.reject("偏心距e0不能是0或小于0 ！");
  WDialogGetReal(dlg130::kBarsTension, AS);
  if (AS < 0.1f) checks.reject("纵向钢筋截面积As不能是0 ！");
  WDialogGetReal(dlg130::kBarsCompression, ASB);
  if (ASB < 0.1f) checks.reject("纵向受压钢筋截面积A’s不能是0 ！");
  WDialogGetReal(dlg130::kMomentLarger, XM2);
  if (!type.check && XM2 < 0.1f) checks.reject("柱端弯矩M2不能是0或小于0 ！");
  if (type.check)
    XM1 = 0.0f;
  else
    WDialogGetReal(dlg130::kMomentSmaller, XM1);
  read_section_size(dlg130::kWidth, dlg130::kHeight, IB, IH, "输入的", NERR);
  accept_cover(dlg130::kCover, IA, NERR);
  // (h0 = h - a divides the second-order factors and h0 - a' the capacity of
  // the tension bars: the bars lie in the near half of the section, 2a < h.
  // The type's row, judged by the shell.)
  GTCOMBCD(dlg130::kConcreteOld, CONCRETE_GRADES_C9_C80, IC0);
  GTCOMBCT(dlg130::kConcreteNew, CONCRETE_GRADES_C20_C80, ICS);
  if (!type.check && ICS < IC0) checks.reject("新增混凝土强度等级应不小于原混凝土强度等级！");
  if (type.check && IC0 >= ICS) checks.reject("置换用混凝土强度等级应大于原混凝土强度等级！");
  GTCOMBJQ(dlg130::kBars, BAR_GRADES_335_500, ISS);
  // GB50010-2010 4.1.2: HRB400 and above want concrete of C25 or more (advice,
  // for the replacement and for the existing concrete).
  warn_hrb400_below_c25(ISS, ICS);
  warn_hrb400_below_c25(ISS, IC0);
  if (type.check) {
    WDialogGetInteger(dlg130::kDepth, IHN);
    // The replaced band lies above the tension bars.
    if (IH >= 50 && static_cast<long long>(IHN) + IA >= IH) checks.reject("置换深度hn应小于h-a！");
  } else {
    IHN = IH / 4;
  }
  NAME = member_name(dlg130::kMemberName);

  // The input-data file, rejected values included: one value record and the
  // header line.
  std::string record;
  for (int x : {IA, IB, IH, IHN, IC0, ICS, ISS}) record += Iw(x, 5) + ",";
  record += Iw(LC, 7) + "," + Fw(AS, 12, 1) + "," + Fw(ASB, 12, 1) + "," + Fw(ZL, 12, 2) + "," +
            Fw(XM2, 12, 3) + "," + Fw(XM1, 12, 3);
  write_input_file(file, {record, kHeader});

  WDialogSelect(type.dialog);
  preview(type, in);
}

}  // namespace qov::enlargement
