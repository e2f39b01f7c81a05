#include "methods/steel/sdlg415.h"

#include "basis/accept_checks.h"
#include "basis/input_file.h"
#include "basis/lists.h"
#include "basis/selection_lists.h"
#include "methods/steel/bspfig.h"
#include "platform/fortran.h"
#include "resources/dialog147_fields.h"
#include "toolkit/toolkit.h"

namespace qov::steel {

using namespace qov::basis;
using namespace dlg147;

namespace {

void preview(const PlatedShearSpan& x) {
  IGrSelect(3, kPreview);
  BSPFIG(4, x.b, x.h, x.ap_top, x.hp, 0, 0, 0);
}

void put_fields(const PlatedShearSpan& x) {
  WDialogPutInteger(kA, x.a);
  WDialogPutInteger(kHalfSupport, x.b1);
  WDialogPutInteger(kLegs, x.legs);
  WDialogPutInteger(kShearSpan, x.lds);
  WDialogPutInteger(kHp, x.hp);
  WDialogPutInteger(kPlateTop, x.ap_top);
  WDialogPutInteger(kFyp, x.fyp);
  WDialogPutInteger(kBoltDiameter, x.db);
  WDialogPutInteger(kBolts, x.m);
  WDialogPutInteger(kRows, x.nb);
  WDialogPutInteger(kFyb, x.fyb);
  WDialogPutInteger(kTp, x.tp);
  WDialogPutInteger(kB, x.b);
  WDialogPutInteger(kH, x.h);
  STCOMBCO(x.fcu, kConcrete, CONCRETE_GRADES_C13_C80);
  STCOMBGJ(x.bar, kBars, BAR_GRADES);
  STCOMBGJ(x.stirrup, kStirrups, BAR_GRADES);
  WDialogPutReal(kAs, x.As, "(F9.1)");
  WDialogPutReal(kAsp, x.Asp, "(F9.1)");
  STCOMBGD(x.d, kDiameter, STIRRUP_DIAMETERS);
  PUTSPANP(kSpacing, x.s);
  put_flag(kIndependent, x.key);
}

// The stored values into `x`; false (the dialog takes its defaults) for a
// missing or empty file and, reported, for a value that cannot be read.
bool read_record(const std::string& file, PlatedShearSpan& x) {
  InputFile f(file);
  f.read(x.b, x.h, x.a, x.b1, x.lds, x.fcu, x.bar, x.stirrup, x.d, x.s, x.legs, x.tp, x.hp, x.ap_top);
  f.read(x.key, x.fyp, x.db, x.m, x.nb, x.fyb, x.labc, x.As, x.Asp);
  f.check_field(1, kB, x.b);
  f.check_field(2, kH, x.h);
  f.check_field(3, kA, x.a);
  f.check_field(4, kHalfSupport, x.b1);
  f.check_field(5, kShearSpan, x.lds);
  f.check_field(11, kLegs, x.legs);
  f.check_field(12, kTp, x.tp);
  f.check_field(13, kHp, x.hp);
  f.check_field(14, kPlateTop, x.ap_top);
  f.check_field(16, kFyp, x.fyp);
  f.check_field(17, kBoltDiameter, x.db);
  f.check_field(18, kBolts, x.m);
  f.check_field(19, kRows, x.nb);
  f.check_field(20, kFyb, x.fyb);
  f.check_field(22, kAs, x.As);
  f.check_field(23, kAsp, x.Asp);
  return f.accepted();
}

void accept(std::string& NAME, int& NERR, PlatedShearSpan& x) {
  const Rejections checks(NERR);
  WDialogGetInteger(kA, x.a);
  if (x.a == 0) checks.reject("跨中受拉钢筋重心至混凝土近边距离不能是 0 ！");
  WDialogGetInteger(kHalfSupport, x.b1);
  if (x.b1 == 0) checks.reject("支座宽的一半不能是 0 ！");
  WDialogGetReal(kAs, x.As);
  if (x.As <= 0.0f) checks.reject("受拉纵筋截面积As不能是零！");
  WDialogGetReal(kAsp, x.Asp);
  if (x.Asp <= 0.0f) checks.reject("受压纵筋截面积A's不能是零！");
  read_section_size(kB, kH, x.b, x.h, "输入的", NERR);
  // (The bars inside the section, h0 = h - a_s > 0: the type's row, judged
  // by the shell.)
  GTCOMBCO(kConcrete, CONCRETE_GRADES_C13_C80, x.fcu);
  reject_below_c15(x.fcu, NERR);
  GTCOMBGJ(kBars, BAR_GRADES, x.bar);
  GTCOMBGJ(kStirrups, BAR_GRADES, x.stirrup);
  warn_hrb400_below_c25(x.bar, x.fcu);
  warn_hrb400_below_c25(x.stirrup, x.fcu);
  GTCOMBGD(kDiameter, STIRRUP_DIAMETERS, x.d);
  GETPLSPN(kSpacing, x.s);
  WDialogGetInteger(kLegs, x.legs);
  if (x.legs == 0) checks.reject("箍筋肢数不能是 0！");
  WDialogGetInteger(kShearSpan, x.lds);
  // The main diagonal crack runs from the load to the support's edge: the
  // shear span a must exceed half the support width (a - b1 divides).
  if (x.lds <= x.b1) checks.reject("力至支座距离a应大于支座宽的一半！");
  WDialogGetInteger(kTp, x.tp);
  WDialogGetInteger(kHp, x.hp);
  if (x.tp == 0) checks.reject("加固用钢板厚度不能是 0！");
  if (x.hp < x.h / 2) checks.reject("加固用钢板宽度不能小于梁高的一半！");
  if (x.hp > x.h) checks.reject("加固用钢板宽度不能大于梁高！");
  if (x.hp == 0) checks.reject("加固用钢板宽度不能是 0！");
  WDialogGetInteger(kPlateTop, x.ap_top);
  // The plate lies on the side face: its lower edge a'_p + h_p within h.
  if (x.hp > 0 && x.hp <= x.h && static_cast<long long>(x.ap_top) + x.hp > x.h) {
    checks.reject("加固用钢板宽度+ap'不能大于梁高！");
  }
  WDialogGetInteger(kFyp, x.fyp);
  if (x.fyp == 0) checks.reject("加固用钢板强度不能是 0！");
  WDialogGetInteger(kBoltDiameter, x.db);
  WDialogGetInteger(kBolts, x.m);
  WDialogGetInteger(kRows, x.nb);
  WDialogGetInteger(kFyb, x.fyb);
  if (x.fyb == 0) checks.reject("锚栓钢材强度不能是 0！");
  // The building-class buttons are not part of this dialog: class 2.
  x.labc = 2;
  WDialogGetCheckBox(kIndependent, x.key);
  if (x.key == 0) checks.reject("非独立梁暂不能计算！");
  NAME = member_name(kMemberName);
}

}  // namespace

void SDLG415(int MODE, const int& LPATH, std::string& PATH, std::string& NAME, int& NERR, PlatedShearSpan& x) {
  NERR = 0;
  const std::string file = basis::input_data_file(LPATH, "qov415IN.TXT", PATH);
  if (MODE != 0 && MODE != 1) return;

  if (MODE == 1) {
    PlatedShearSpan stored;
    x = read_record(file, stored) ? stored : PlatedShearSpan{};
    put_fields(x);
    preview(x);
    return;
  }

  accept(NAME, NERR, x);

  std::string first, second;
  for (int v : {x.b, x.h, x.a, x.b1, x.lds, x.fcu, x.bar, x.stirrup, x.d, x.s, x.legs, x.tp, x.hp})
    first += Iw(v, 6) + ",";
  first += Iw(x.ap_top, 6);
  for (int v : {x.key, x.fyp, x.db, x.m, x.nb, x.fyb, x.labc}) second += Iw(v, 6) + ",";
  second += Fw(x.As, 9, 1) + "," + Fw(x.Asp, 9, 1);
  write_input_file(file, {first, second, " 这是QOV0415屏幕交互输入形成的输入数据文件",
                          " IB,IH,IA,IAB,LDS,ICS,ISS,JSS,IDG,JS,JZS,JTP,JHP,JAPB",
                          " KEY,KYP,NDB,N,NB,NYB,Labc,AS,ASB"});

  WDialogSelect(147);
  preview(x);
}

}  // namespace qov::steel
