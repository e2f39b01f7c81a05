// Dialog of the capacity of a beam of an A- or B-class building (1202) on
// dialog 143. Fill mode puts the input-data file (or the defaults) into the
// fields and draws the section; accept mode reads and checks the fields,
// rewrites the file and draws the section again.
#include <string>

#include "basis/accept_checks.h"
#include "basis/input_file.h"
#include "basis/lists.h"
#include "basis/selection_lists.h"
#include "methods/joints/appraisal.h"
#include "methods/joints/appraisal_lists.h"
#include "platform/fortran.h"
#include "platform/text.h"
#include "preview/bputfig1.h"
#include "resources/dialog143_fields.h"
#include "resources/layout.h"
#include "toolkit/toolkit.h"

namespace qov::joints {

using namespace qov::basis;
using namespace qov::dlg143;

namespace {

void preview(const BeamCapacityInput& in) {
  IGrSelect(3, kPreview);
  BPUTFIG1(1, 4, in.IB, in.IH, 0);
}

void put_defaults(BeamCapacityInput& in) {
  WDialogPutInteger(kWidth, 300);
  WDialogPutInteger(kHeight, 750);
  WDialogPutMenu(kConcrete, kAppraisalConcrete, 3, 20, 6);
  WDialogPutMenu(kBarStrength, kAppraisalSteelStrengths, 4, 6, 2);
  WDialogPutMenu(kStirrupStrength, kAppraisalSteelStrengths, 4, 6, 1);
  WDialogPutMenu(kStirrupDiameter, STIRRUP_DIAMETERS, 3, 7, 1);
  PUTSPANP(kSpacing, 100);
  WDialogPutRadioButton(kClassB);
  in.Labc = 2;
}

}  // namespace

void DLGCV121(int MODE, int LPATH, std::string& PATH, const AppraisalType& type,
              std::string& NAME, int& NERR, BeamCapacityInput& in) {
  NERR = 0;
  const Rejections checks(NERR);
  // The file name is built for every code, so that no earlier name is used.
  const std::string file = basis::input_data_file(LPATH, type.file, PATH);
  if (MODE == 1) {
    BeamCapacityInput t = in;
    InputFile f(file);
    f.read(t.IB, t.IH, t.IA, t.IAB, t.IABB, t.ICS, t.ISS, t.JSS, t.IDG, t.JS, t.JZS, t.Labc,
           t.AS, t.ASB, t.ASBB, t.ASCB);
    f.check_field(1, kWidth, t.IB);
    f.check_field(2, kHeight, t.IH);
    f.check_field(3, kCoverBottom, t.IA);
    f.check_field(4, kCoverSpanTop, t.IAB);
    f.check_field(5, kCoverSupportTop, t.IABB);
    f.check_field(11, kLegs, t.JZS);
    f.check_field(13, kSpanBottomBars, t.AS);
    f.check_field(14, kSupportBottomBars, t.ASB);
    f.check_field(15, kSupportTopBars, t.ASBB);
    f.check_field(16, kSpanTopBars, t.ASCB);
    if (!f.accepted()) {
      put_defaults(in);
      return;
    }
    in = t;
    WDialogPutInteger(kCoverSupportTop, in.IABB);
    WDialogPutInteger(kCoverBottom, in.IA);
    WDialogPutInteger(kCoverSpanTop, in.IAB);
    WDialogPutInteger(kWidth, in.IB);
    WDialogPutInteger(kHeight, in.IH);
    preview(in);
    STCOMBCJD(in.ICS, kConcrete, kAppraisalConcrete);
    STCOMBGSJ(in.ISS, kBarStrength, kAppraisalSteelStrengths);
    WDialogPutReal(kSupportTopBars, in.ASBB, "(F9.1)");
    WDialogPutReal(kSupportBottomBars, in.ASB, "(F9.1)");
    WDialogPutReal(kSpanBottomBars, in.AS, "(F9.1)");
    WDialogPutReal(kSpanTopBars, in.ASCB, "(F9.1)");
    STCOMBGSJ(in.JSS, kStirrupStrength, kAppraisalSteelStrengths);
    STCOMBGD(in.IDG, kStirrupDiameter, STIRRUP_DIAMETERS);
    PUTSPANP(kSpacing, in.JS);
    WDialogPutInteger(kLegs, in.JZS);
    WDialogPutRadioButton(in.Labc == 1 ? kClassA : kClassB);
    return;
  }
  if (MODE != 0) return;

  WDialogGetInteger(kCoverSupportTop, in.IABB);
  if (in.IABB == 0) checks.reject("支座负钢筋中心至混凝土近边距离不能是 0 ！");
  WDialogGetInteger(kCoverBottom, in.IA);
  if (in.IA == 0) checks.reject("跨中正筋，支座下钢筋中心至混凝土近边距离不能是 0 ！");
  WDialogGetInteger(kCoverSpanTop, in.IAB);
  WDialogGetReal(kSupportTopBars, in.ASBB);
  if (in.ASBB <= 0.0f) checks.reject("支座负筋截面积不能是零！");
  WDialogGetReal(kSupportBottomBars, in.ASB);
  if (in.ASB <= 0.0f) checks.reject("支座下筋截面积不能是零！");
  WDialogGetReal(kSpanBottomBars, in.AS);
  if (in.AS <= 0.0f) checks.reject("跨中正筋截面积不能是零！");
  WDialogGetReal(kSpanTopBars, in.ASCB);
  if (in.ASCB < 0.0f) checks.reject("跨中负筋截面积不能小于零！");
  if (in.ASCB > 0.0f && in.IAB == 0) {
    checks.reject("跨中负筋A's＞0，a'不能等于0！");
  } else if (in.ASCB <= 0.0f && in.IAB > 0) {
    checks.reject("跨中负筋A's=0.0，a'应填 0 ！");
  }
  read_section_size(kWidth, kHeight, in.IB, in.IH, "矩形输入的", NERR);
  // The lever arm between the top and the bottom bars must be a length at
  // the support and at mid-span.
  if (in.IH >= 50 && (static_cast<long long>(in.IA) + in.IABB >= in.IH ||
                      static_cast<long long>(in.IA) + in.IAB >= in.IH)) {
    checks.count("梁上、下钢筋中心至混凝土近边距离之和应小于梁高 h ！");
  }
  GTCOMBCJD(kConcrete, kAppraisalConcrete, in.ICS);
  GTCOMBGSJ(kBarStrength, kAppraisalSteelStrengths, in.ISS);
  warn_hrb400_below_c25(in.ISS, in.ICS);
  GTCOMBGSJ(kStirrupStrength, kAppraisalSteelStrengths, in.JSS);
  GTCOMBGD(kStirrupDiameter, STIRRUP_DIAMETERS, in.IDG);
  GETPLSPN(kSpacing, in.JS);
  WDialogGetInteger(kLegs, in.JZS);
  // (an appraised beam without stirrups is one the calculation takes: asked
  // about, not called an error before it is calculated)
  basis::remind_beam_without_stirrups(in.JZS);
  int item = 0;
  WDialogGetRadioButton(kClassA, item);
  in.Labc = item == 1 ? 1 : 2;
  preview(in);
  NAME = member_name(kMemberName);

  std::string record;
  for (int v : {in.IB, in.IH, in.IA, in.IAB, in.IABB, in.ICS, in.ISS, in.JSS, in.IDG, in.JS,
                in.JZS, in.Labc})
    record += Iw(v, 6) + ",";
  record += Fw(in.AS, 9, 1) + "," + Fw(in.ASB, 9, 1) + "," + Fw(in.ASBB, 9, 1) + "," +
            Fw(in.ASCB, 9, 1);
  write_input_file(file, {record, " 这是QOV1202屏幕交互输入形成的输入数据文件",
                          " IB,IH,IA,IAB,IABB,ICS,ISS,JSS,IDG,JS,JZS,Labc,AS,ASB,ASBB,ASCB"});

  WDialogSelect(143);
  preview(in);
}

}  // namespace qov::joints
