#include "methods/steel/sdlg414.h"

#include "basis/accept_checks.h"
#include "basis/input_file.h"
#include "basis/lists.h"
#include "basis/selection_lists.h"
#include "methods/steel/bspfig.h"
#include "platform/fortran.h"
#include "resources/dialog146_fields.h"
#include "toolkit/toolkit.h"

namespace qov::steel {

using namespace qov::basis;
using namespace dlg146;

namespace {

void preview(const SidePlateBeam& x) {
  IGrSelect(3, kPreview);
  BSPFIG(4, x.b, x.h, x.ap_top, x.hp, x.bs, x.ts, x.ds);
}

void put_fields(const SidePlateBeam& x) {
  WDialogPutInteger(kA, x.a);
  WDialogPutInteger(kAp, x.ap);
  WDialogPutInteger(kHp, x.hp);
  WDialogPutInteger(kCover, x.c);
  WDialogPutInteger(kPlateBottom, x.ap_bottom);
  WDialogPutInteger(kPlateTop, x.ap_top);
  WDialogPutInteger(kFyp, x.fyp);
  WDialogPutInteger(kRibThickness, x.ts);
  WDialogPutInteger(kRibWidth, x.bs);
  WDialogPutInteger(kRibDepth, x.ds);
  WDialogPutInteger(kBoltDiameter, x.db);
  WDialogPutInteger(kBolts, x.m);
  WDialogPutInteger(kRows, x.nb);
  WDialogPutInteger(kFyb, x.fyb);
  WDialogPutInteger(kTp, x.tp);
  WDialogPutInteger(kBoltSpacing, x.sb);
  WDialogPutInteger(kB, x.b);
  WDialogPutInteger(kH, x.h);
  STCOMBCO(x.fcu, kConcrete, CONCRETE_GRADES_C13_C80);
  STCOMBGJ(x.bar, kBars, BAR_GRADES);
  STCOMBGJ(x.stirrup, kStirrups, BAR_GRADES);
  WDialogPutReal(kAs, x.As, "(F9.1)");
  WDialogPutReal(kAsp, x.Asp, "(F9.1)");
  STCOMBGD(x.d, kDiameter, STIRRUP_DIAMETERS);
  PUTSPANP(kSpacing, x.sv);
}

// The stored values into `x`; false (the dialog takes its defaults) for a
// missing or empty file and, reported, for a value that cannot be read.
bool read_record(const std::string& file, SidePlateBeam& x) {
  InputFile f(file);
  f.read(x.b, x.h, x.a, x.ap, x.extra, x.fcu, x.bar, x.stirrup, x.d, x.sv, x.c, x.tp, x.hp, x.ap_bottom,
         x.ap_top);
  f.read(x.fyp, x.ts, x.bs, x.ds, x.db, x.m, x.nb, x.sb, x.fyb, x.As, x.Asp);
  f.check_field(1, kB, x.b);
  f.check_field(2, kH, x.h);
  f.check_field(3, kA, x.a);
  f.check_field(4, kAp, x.ap);
  f.check_field(11, kCover, x.c);
  f.check_field(12, kTp, x.tp);
  f.check_field(13, kHp, x.hp);
  f.check_field(14, kPlateBottom, x.ap_bottom);
  f.check_field(15, kPlateTop, x.ap_top);
  f.check_field(16, kFyp, x.fyp);
  f.check_field(17, kRibThickness, x.ts);
  f.check_field(18, kRibWidth, x.bs);
  f.check_field(19, kRibDepth, x.ds);
  f.check_field(20, kBoltDiameter, x.db);
  f.check_field(21, kBolts, x.m);
  f.check_field(22, kRows, x.nb);
  f.check_field(23, kBoltSpacing, x.sb);
  f.check_field(24, kFyb, x.fyb);
  f.check_field(25, kAs, x.As);
  f.check_field(26, kAsp, x.Asp);
  return f.accepted();
}

void accept(std::string& NAME, int& NERR, SidePlateBeam& x) {
  const Rejections checks(NERR);
  WDialogGetInteger(kA, x.a);
  if (x.a == 0) checks.reject("跨中正筋钢筋中心至混凝土近边距离不能是 0 ！");
  WDialogGetInteger(kAp, x.ap);
  WDialogGetReal(kAs, x.As);
  if (x.As <= 0.0f) checks.reject("受拉纵筋截面积As不能是零！");
  WDialogGetReal(kAsp, x.Asp);
  check_compression_bars(x.Asp, x.ap, NERR);
  read_section_size(kB, kH, x.b, x.h, "输入的", NERR);
  // (The bars inside the section, the lever arm h - a_s - a'_s of the
  // existing beam positive: the type's row, judged by the shell.)
  GTCOMBCO(kConcrete, CONCRETE_GRADES_C13_C80, x.fcu);
  reject_below_c15(x.fcu, NERR);
  GTCOMBGJ(kBars, BAR_GRADES, x.bar);
  GTCOMBGJ(kStirrups, BAR_GRADES, x.stirrup);
  warn_hrb400_below_c25(x.bar, x.fcu);
  warn_hrb400_below_c25(x.stirrup, x.fcu);
  GTCOMBGD(kDiameter, STIRRUP_DIAMETERS, x.d);
  GETPLSPN(kSpacing, x.sv);
  WDialogGetInteger(kCover, x.c);
  if (x.c == 0) checks.reject("纵筋保护层厚度c不能是 0！");
  // (The confined core h - 2c, which divides the confining pressure, above
  // zero: the type's row, judged by the shell.)
  WDialogGetInteger(kTp, x.tp);
  WDialogGetInteger(kHp, x.hp);
  if (x.tp == 0) checks.reject("加固用钢板厚度不能是 0！");
  if (x.hp > x.h) checks.reject("加固用钢板宽度不能大于梁高！");
  if (x.hp == 0) checks.reject("加固用钢板宽度不能是 0！");
  WDialogGetInteger(kPlateBottom, x.ap_bottom);
  WDialogGetInteger(kPlateTop, x.ap_top);
  if (static_cast<long long>(x.hp) + x.ap_bottom + x.ap_top != x.h) {
    checks.reject("加固用钢板宽度+ap+ap'不等于梁高！");
  }
  WDialogGetInteger(kFyp, x.fyp);
  if (x.fyp == 0) checks.reject("加固用钢板强度不能是 0！");
  WDialogGetInteger(kRibThickness, x.ts);
  WDialogGetInteger(kRibWidth, x.bs);
  WDialogGetInteger(kRibDepth, x.ds);
  if (static_cast<long long>(x.ds) > 2LL * x.ap) checks.reject("加劲肋中心距离梁顶尺寸d's不应大于2a's！");
  if (x.ts == 0 && x.bs == 0) {
    if (x.ds > 0) checks.reject("加劲肋厚=0,加劲肋宽=0,加劲肋中心距离梁顶d's应填0！");
  } else if (x.ds == 0) {
    checks.reject("加劲肋中心距离梁顶d's不能是 0！");
  }
  WDialogGetInteger(kBoltDiameter, x.db);
  WDialogGetInteger(kBolts, x.m);
  WDialogGetInteger(kRows, x.nb);
  WDialogGetInteger(kFyb, x.fyb);
  if (x.fyb == 0) checks.reject("锚栓钢材强度不能是 0！");
  WDialogGetInteger(kBoltSpacing, x.sb);
  if (x.sb == 0) checks.reject("锚栓的水平间距不能是 0！");
  NAME = member_name(kMemberName);
}

}  // namespace

void SDLG414(int MODE, const int& LPATH, std::string& PATH, std::string& NAME, int& NERR, SidePlateBeam& x) {
  NERR = 0;
  const std::string file = basis::input_data_file(LPATH, "qov414IN.TXT", PATH);
  if (MODE != 0 && MODE != 1) return;

  if (MODE == 1) {
    // The value without a field stays as received when the file gives none.
    SidePlateBeam stored, first;
    stored.extra = first.extra = x.extra;
    x = read_record(file, stored) ? stored : first;
    put_fields(x);
    preview(x);
    return;
  }

  accept(NAME, NERR, x);

  std::string first, second;
  for (int v : {x.b, x.h, x.a, x.ap, x.extra, x.fcu, x.bar, x.stirrup, x.d, x.sv, x.c, x.tp, x.hp, x.ap_bottom})
    first += Iw(v, 6) + ",";
  first += Iw(x.ap_top, 6);
  for (int v : {x.fyp, x.ts, x.bs, x.ds, x.db, x.m, x.nb, x.sb, x.fyb}) second += Iw(v, 6) + ",";
  second += Fw(x.As, 9, 1) + "," + Fw(x.Asp, 9, 1);
  write_input_file(file, {first, second, " 这是QOV0414屏幕交互输入形成的输入数据文件",
                          " IB,IH,IA,IAB,IABB,ICS,ISS,JSS,IDG,JS,JZS,JTP,JHP,JAP,JAPB",
                          " KYP,KTB,KBS,KDS,NDB,N,NB,NSB,NYB,AS,ASB"});

  WDialogSelect(146);
  preview(x);
}

}  // namespace qov::steel
