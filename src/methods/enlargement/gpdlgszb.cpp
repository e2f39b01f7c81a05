#include "methods/enlargement/gpdlgszb.h"

#include "basis/accept_checks.h"
#include "basis/input_file.h"
#include "basis/lists.h"
#include "basis/selection_lists.h"
#include "platform/fortran.h"
#include "preview/qovfig.h"
#include "resources/dialog108_fields.h"
#include "toolkit/toolkit.h"

namespace qov::enlargement {

using namespace qov::basis;

namespace {

const char* const kHeader = " 这是REVOZEZ屏幕交互输入形成的输入数据文件";
const char* const kNames = " IB,IH,IBF,IHF,IA,IAB,IHN,IC0,ICS,IS0,AS,ASB,XM2";

// The section with its replaced layer: 206 draws a layer of 60 mm (the depth
// is what the calculation finds), 207 the given depth and flange.
void preview(const int& CODE, const ReplacedZoneInput& in) {
  IGrSelect(3, dlg108::kPreview);
  if (CODE == 206)
    SFIGBMT(4, in.IB, in.IH, 0, 0, 60);
  else
    SFIGBMT(4, in.IB, in.IH, in.IBF, in.IHF, in.IHN);
}

void put_defaults() {
  WDialogPutInteger(dlg108::kWidth, 250);
  WDialogPutInteger(dlg108::kHeight, 500);
  WDialogPutInteger(dlg108::kFlangeHeight, 0);
  WDialogPutMenu(dlg108::kConcreteOld, CONCRETE_GRADES_C9_C80, 3, 28, 12);  // C20
  WDialogPutMenu(dlg108::kBars, BAR_GRADES, 3, 5, 2);                       // 300
  WDialogPutMenu(dlg108::kConcreteNew, CONCRETE_GRADES_C20_C80, 3, 13, 2);  // C25
  WDialogPutInteger(dlg108::kCover, 40);
  WDialogPutInteger(dlg108::kCompressionCover, 40);
  WDialogPutInteger(dlg108::kFlangeWidth, 400);
  WDialogPutInteger(dlg108::kDepth, 150);
}

}  // namespace

void GPDLGSZB(const int& MODE, const int& LPATH, std::string& PATH, const int& CODE,
              std::string& NAME, ReplacedZoneInput& in, int& NERR) {
  auto& [IB, IH, IBF, IHF, IA, IAB, IHN, IC0, ICS, IS0, AS, ASB, XM2] = in;
  NERR = 0;
  const std::string file = input_data_file(LPATH, CODE == 206 ? "qov-0206.TXT" : "qov-0207.TXT", PATH);
  if (MODE != 0 && MODE != 1) return;

  if (MODE == 1) {
    // The value record: 10 integers and 3 reals.
    ReplacedZoneInput r = in;
    InputFile f(file);
    f.read(r.IB, r.IH, r.IBF, r.IHF, r.IA, r.IAB, r.IHN, r.IC0, r.ICS, r.IS0, r.AS, r.ASB, r.XM2);
    if (!f.accepted()) {
      put_defaults();
      return;
    }
    in = r;
    STCOMBCD(IC0, dlg108::kConcreteOld, CONCRETE_GRADES_C9_C80);
    STCOMBGJ(IS0, dlg108::kBars, BAR_GRADES);
    WDialogPutReal(dlg108::kTensionBars, AS, "(F7.1)");
    WDialogPutReal(dlg108::kCompressionBars, ASB, "(F7.1)");
    STCOMBCT(ICS, dlg108::kConcreteNew, CONCRETE_GRADES_C20_C80);
    WDialogPutInteger(dlg108::kCover, IA);
    WDialogPutInteger(dlg108::kCompressionCover, IAB);
    WDialogPutInteger(dlg108::kFlangeWidth, IBF);
    WDialogPutInteger(dlg108::kWidth, IB);
    WDialogPutInteger(dlg108::kHeight, IH);
    WDialogPutInteger(dlg108::kFlangeHeight, IHF);
    WDialogPutInteger(dlg108::kDepth, IHN);
    WDialogPutReal(dlg108::kMoment, XM2, "(F9.2)");
    preview(CODE, in);
    return;
  }

  // Accept mode: every check runs; a rejection sets the count to 1, the
  // sizes raise it by one.
  const Rejections checks(NERR);
  read_section_size(dlg108::kWidth, dlg108::kHeight, IB, IH, "输入的", NERR);
  WDialogGetInteger(dlg108::kCover, IA);
  if (IA == 0) checks.reject("a不能是 0 ！");
  WDialogGetInteger(dlg108::kCompressionCover, IAB);
  // The compression bars above the tension bars (h0 - a' above zero: the
  // lever arm of GB50010-2010 6.2.14 and of the bars' term of 6.2.10-1);
  // the tension bars inside the section (h0 = h - a above zero) are judged
  // after this routine as the type's row describes its fields.
  if (IH >= 50 && IA < IH && static_cast<long long>(IA) + IAB >= IH) checks.reject("a+a'应小于梁高h ！");
  if (CODE == 207) {
    WDialogGetInteger(dlg108::kFlangeWidth, IBF);
    WDialogGetInteger(dlg108::kFlangeHeight, IHF);
    check_flange_pair(IBF, IHF, NERR);
    // The flange lies within the section.
    if (IH >= 50 && IHF > IH) checks.reject("h'f不能大于梁高h ！");
  }
  WDialogGetInteger(dlg108::kDepth, IHN);
  // The given replaced band lies within the section, its centroid above the
  // tension bars (h0n = h - a - hn/2 >= 0, the band force's lever arm).
  if (CODE == 207 && IH >= 50 && IA < IH) {
    if (IHN > IH)
      checks.reject("置换深度hn不能大于梁高h ！");
    else if (IHN > 2 * (IH - IA))
      checks.reject("置换深度hn不能大于2(h-a) ！");
  }
  WDialogGetReal(dlg108::kTensionBars, AS);
  if (AS < 0.1f) checks.reject("纵向受拉钢筋截面积As不能是0 ！");
  WDialogGetReal(dlg108::kCompressionBars, ASB);
  check_compression_bars(ASB, IAB, NERR);
  WDialogGetReal(dlg108::kMoment, XM2);
  GTCOMBCD(dlg108::kConcreteOld, CONCRETE_GRADES_C9_C80, IC0);
  GTCOMBGJ(dlg108::kBars, BAR_GRADES, IS0);
  GTCOMBCT(dlg108::kConcreteNew, CONCRETE_GRADES_C20_C80, ICS);
  if (IC0 >= ICS) checks.reject("置换用混凝土强度等级应大于原混凝土强度等级！");
  // GB50010-2010 4.1.2: HRB400 and above want concrete of C25 or more (advice).
  warn_hrb400_below_c25(IS0, IC0);
  warn_hrb400_below_c25(IS0, ICS);
  NAME = member_name(dlg108::kMemberName);

  std::string record;
  for (int x : {IB, IH, IBF, IHF, IA, IAB, IHN, IC0, ICS, IS0}) record += Iw(x, 6) + ",";
  record += Fw(AS, 12, 2) + "," + Fw(ASB, 12, 2) + "," + Fw(XM2, 12, 2);
  write_input_file(file, {record, kHeader, kNames});

  WDialogSelect(108);
  preview(CODE, in);
}

}  // namespace qov::enlargement
