#include "methods/steel/dlgcv411.h"

#include "basis/accept_checks.h"
#include "basis/input_file.h"
#include "basis/lists.h"
#include "basis/selection_lists.h"
#include "basis/type_rows.h"
#include "platform/fortran.h"
#include "preview/qovfig.h"
#include "resources/dialog133_fields.h"
#include "toolkit/toolkit.h"

namespace qov::steel {

using namespace qov::basis;
using namespace dlg133;

namespace {

const ColumnWork kHoops{ColumnWork::Wrap, false, true};

void preview(const HoopColumn& x) {
  IGrSelect(3, kPreview);
  SFIGCG(kHoops, 4, x.b, x.h);
}

void put_fields(const HoopColumn& x) {
  WDialogPutInteger(kA, x.a);
  WDialogPutInteger(kHn, x.Hn);
  WDialogPutInteger(kB, x.b);
  WDialogPutInteger(kH, x.h);
  STCOMBCD(x.fcu, kConcrete, CONCRETE_GRADES_C9_C80);
  STCOMBGJ(x.stirrup, kStirrups, BAR_GRADES);
  WDialogPutReal(kN, x.N, "(F9.2)");
  WDialogPutReal(kLoad, x.load, "(F11.3)");  // as the field shows it: F9.3 cannot hold its range
  STCOMBGQ(x.steel, kStrip, STEEL_SECTION_GRADES);
  STCOMBGD(x.d, kDiameter, STIRRUP_DIAMETERS);
  PUTSPANP(kSpacing, x.s);
  WDialogPutInteger(kLegs, x.legs);
  STCOMABC(x.labc, kClass, BUILDING_CLASSES);
  STCOMTHK(x.t, kThickness, STRIP_THICKNESSES);
  STCOMWID(x.w, kWidth, STRIP_WIDTHS);
  WDialogPutCheckBox(kSeismic, x.seismic == 1 ? 1 : 0);
}

// The defaults of a first opening: a C20 column 400 x 500, a 40, HPB300
// stirrups of 6 mm at 100 in two legs, 3000 mm clear, Q235 strips 4 x 40, a
// C-class building without seismic design; 411 a shear of 300 kN, 412 strips
// 200 mm apart. Values that pass the checks.
HoopColumn defaults(const HoopColumnType& type) {
  HoopColumn x;
  x.legs = 2, x.Hn = 3000, x.load = type.load;
  return x;
}

// The stored values into `x`; false (the dialog takes its defaults) for a
// missing or empty file and, reported, for a value that cannot be read.
bool read_record(const std::string& file, HoopColumn& x) {
  InputFile f(file);
  f.read(x.b, x.h, x.a, x.fcu, x.stirrup, x.steel, x.t, x.w, x.d, x.s, x.legs, x.seismic, x.labc, x.Hn);
  f.read(x.N, x.load);
  f.check_field(1, kB, x.b);
  f.check_field(2, kH, x.h);
  f.check_field(3, kA, x.a);
  f.check_field(11, kLegs, x.legs);
  f.check_field(14, kHn, x.Hn);
  f.check_field(15, kN, x.N);
  f.check_field(16, kLoad, x.load);
  return f.accepted();
}

void accept(const HoopColumnType& type, std::string& NAME, int& NERR, HoopColumn& x) {
  const Rejections checks(NERR);
  accept_cover(kA, x.a, NERR);
  WDialogGetInteger(kHn, x.Hn);
  if (x.Hn < 1) {
    input_message("柱高度 LH0 有误！", "严重错误!");
    NERR = 1;
  }
  WDialogGetReal(kN, x.N);
  WDialogGetReal(kLoad, x.load);
  read_section_size(kB, kH, x.b, x.h, "输入的", NERR);
  // (The bars inside the section, h0 = h - a > 0: the type's row, judged by
  // the shell.)
  GTCOMBCD(kConcrete, CONCRETE_GRADES_C9_C80, x.fcu);
  reject_below_c15(x.fcu, NERR);
  GTCOMBGJ(kStirrups, BAR_GRADES, x.stirrup);
  warn_hrb400_below_c25(x.stirrup, x.fcu);
  GTCOMBGQ(kStrip, STEEL_SECTION_GRADES, x.steel);
  GTCOMBGD(kDiameter, STIRRUP_DIAMETERS, x.d);
  GETPLSPN(kSpacing, x.s);
  WDialogGetInteger(kLegs, x.legs);
  if (x.legs == 0) checks.reject("箍筋肢数不能是 0！");
  int checked = 0;
  WDialogGetCheckBox(kSeismic, checked);
  x.seismic = checked;
  GTCOMABC(kClass, BUILDING_CLASSES, x.labc);
  check_building_class(x.seismic, x.labc, x.fcu, NERR);
  // The strip area per unit height 2 t w / S divides by the spacing.
  if (type.check && x.load <= 0.0f) checks.reject("扁钢缀板间距S不能是 0 ！");
  GTCOMTHK(kThickness, STRIP_THICKNESSES, x.t);
  GTCOMWID(kWidth, STRIP_WIDTHS, x.w);
  NAME = member_name(kMemberName);
}

}  // namespace

const HoopColumnType kHoopColumnTypes[2] = {
    {.code = 411, .data_file = "qov411IN.TXT", .check = false, .load = 300.0f},
    {.code = 412, .data_file = "qov412IN.TXT", .check = true, .load = 200.0f},
};

const HoopColumnType& hoop_column_type(int code) { return basis::row_of(kHoopColumnTypes, code); }

void DLGCV411(int MODE, const int& LPATH, std::string& PATH, const HoopColumnType& type,
              std::string& NAME, int& NERR, HoopColumn& x) {
  NERR = 0;
  const std::string file = basis::input_data_file(LPATH, type.data_file, PATH);
  if (MODE != 0 && MODE != 1) return;

  if (MODE == 1) {
    HoopColumn stored = defaults(type);
    x = read_record(file, stored) ? stored : defaults(type);
    if (x.Hn < 1) {
      input_message("柱高度 LH0 有误！", "严重错误!");
      NERR = 1;
    }
    put_fields(x);
    preview(x);
    return;
  }

  accept(type, NAME, NERR, x);

  std::string record;
  for (int v : {x.b, x.h, x.a, x.fcu, x.stirrup, x.steel, x.t, x.w, x.d, x.s, x.legs, x.seismic, x.labc, x.Hn})
    record += Iw(v, 6) + ",";
  record += Fw(x.N, 12, 3) + "," + Fw(x.load, 12, 3);
  write_input_file(file, {record, " 这是QOV411屏幕交互输入形成的输入数据文件",
                          " IB,IH,IA,ICS,ISS,JSS,ITK,IW,IDG,JS,JZS,KDZ,LABC,LH0,ZL,VC"});

  WDialogSelect(133);
  preview(x);
}

}  // namespace qov::steel
