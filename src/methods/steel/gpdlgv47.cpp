#include "methods/steel/gpdlgv47.h"

#include "basis/accept_checks.h"
#include "basis/input_file.h"
#include "basis/lists.h"
#include "basis/selection_lists.h"
#include "basis/strip_spacing.h"
#include "basis/type_rows.h"
#include "platform/fortran.h"
#include "preview/qovfig.h"
#include "resources/dialog109_fields.h"
#include "toolkit/toolkit.h"

namespace qov::steel {

using namespace qov::basis;
using namespace dlg109;

namespace {

const ShearWork kSidePlates{ShearWork::Plates};

void preview(const HoopBeam& x) {
  IGrSelect(3, kPreview);
  SFIG13(kSidePlates, 4, x.b, x.h, x.hsp, x.b);
}

void put_fields(const HoopBeam& x) {
  WDialogPutInteger(kA, x.a);
  WDialogPutInteger(kLoadDistance, x.load_a);
  WDialogPutInteger(kB, x.b);
  WDialogPutInteger(kH, x.h);
  STCOMBCD(x.fcu, kConcrete, CONCRETE_GRADES_C9_C80);
  STCOMBGJ(x.stirrup, kStirrups, BAR_GRADES);
  STCOMBGQ(x.steel, kStrip, STEEL_SECTION_GRADES);
  STCOMBN(x.anchorage, kAnchorage, HOOP_ANCHORAGE_KINDS);
  STCOMABC(x.labc, kClass, BUILDING_CLASSES);
  WDialogPutInteger(kFlange, x.hf);
  WDialogPutReal(kLoad, x.load, "(F9.2)");
  STCOMBGD(x.d, kDiameter, STIRRUP_DIAMETERS);
  STCOMTHK(x.t, kThickness, STRIP_THICKNESSES);
  STCOMWID(x.w, kWidth, STRIP_WIDTHS);
  WDialogPutInteger(kLegs, x.legs);
  WDialogPutInteger(kHsp, x.hsp);
  WDialogPutInteger(kSpacing, x.s);
  put_flag(kConcentrated, x.concentrated);
  put_flag(kSeismic, x.seismic);
  put_flag(kSpanDepth, x.span_depth);
}

// The defaults of a first opening: a C20 beam 250 x 600, a_s 30, HPB300
// stirrups of 6 mm at 200 in two legs, Q235 strips 4 x 40 the full depth
// high, anchored by adhesive or plate, a C-class building without seismic
// design; 407 a shear of 300 kN, 408 strips 200 mm apart. Values that pass
// the checks.
HoopBeam defaults(const HoopBeamType& type) {
  HoopBeam x;
  x.load = type.load;
  return x;
}

// The stored values (in record order) into `x`; false (the dialog takes its
// defaults) for a missing or empty file and, reported, for a value that
// cannot be read.
bool read_record(const std::string& file, HoopBeam& x) {
  InputFile f(file);
  f.read(x.b, x.h, x.a, x.hf, x.hsp, x.fcu, x.stirrup, x.steel, x.t, x.d, x.legs, x.s, x.bf, x.w);
  f.read(x.concentrated, x.anchorage, x.seismic, x.labc, x.span_depth, x.load_a, x.load);
  f.check_field(1, kB, x.b);
  f.check_field(2, kH, x.h);
  f.check_field(3, kA, x.a);
  f.check_field(4, kFlange, x.hf);
  f.check_field(5, kHsp, x.hsp);
  f.check_field(11, kLegs, x.legs);
  f.check_field(12, kSpacing, x.s);
  f.check_field(20, kLoadDistance, x.load_a);
  f.check_field(21, kLoad, x.load);
  return f.accepted();
}

void accept(const HoopBeamType& type, std::string& NAME, int& NERR, HoopBeam& x) {
  const Rejections checks(NERR);
  accept_cover(kA, x.a, NERR);
  WDialogGetCheckBox(kConcentrated, x.concentrated);
  WDialogGetCheckBox(kSeismic, x.seismic);
  if (x.concentrated > 0 && x.seismic > 0) {
    input_message("抗震设计与集中力为主的独立梁不能同时考虑！", "错误!");
    NERR = 1;
  }
  WDialogGetCheckBox(kSpanDepth, x.span_depth);
  if (x.seismic == 0 && x.span_depth > 0) input_message("跨高比选项只对抗震设计起作用！", "提示！");
  WDialogGetInteger(kLoadDistance, x.load_a);
  if (x.concentrated == 1 && x.load_a < 1) {
    input_message("集中力作用距离 a 不应为0！", "严重错误!");
    NERR = 1;
  }
  WDialogGetReal(kLoad, x.load);
  read_section_size(kB, kH, x.b, x.h, "输入的", NERR);
  // (The bars inside the section, h0 = h - a_s > 0, which the shear-span
  // ratio and the kernels divide by: the type's row, judged by the shell.)
  WDialogGetInteger(kFlange, x.hf);
  // A flange deeper than h0 leaves the web h_w = h0 - h'f of the section
  // limit (hw/b) below zero: no T section has one.
  if (x.a < x.h && x.hf > x.h - x.a) checks.reject("翼缘高度t不能大于截面有效高度h0！");
  GTCOMBCD(kConcrete, CONCRETE_GRADES_C9_C80, x.fcu);
  reject_below_c15(x.fcu, NERR);
  GTCOMBGJ(kStirrups, BAR_GRADES, x.stirrup);
  warn_hrb400_below_c25(x.stirrup, x.fcu);
  GTCOMBGQ(kStrip, STEEL_SECTION_GRADES, x.steel);
  GTCOMBN(kAnchorage, HOOP_ANCHORAGE_KINDS, x.anchorage);
  GTCOMABC(kClass, BUILDING_CLASSES, x.labc);
  check_building_class(x.seismic, x.labc, x.fcu, NERR);
  GTCOMBGD(kDiameter, STIRRUP_DIAMETERS, x.d);
  GTCOMTHK(kThickness, STRIP_THICKNESSES, x.t);
  GTCOMWID(kWidth, STRIP_WIDTHS, x.w);
  if (type.check && !basis::strips_fit(x.load, static_cast<float>(x.w))) checks.reject("箍板间距Sa不能小于扁钢箍板宽度Wsp！");
  WDialogGetInteger(kLegs, x.legs);
  // (a beam without stirrups is one the existing-beam kernel takes, in
  // seismic design too: asked about, not called an error)
  remind_beam_without_stirrups(x.legs);
  WDialogGetInteger(kHsp, x.hsp);
  if (x.hsp == 0) checks.reject("从梁底算起的粘钢板高hsp不能是 0！");
  // Strips taller than the beam cannot be bonded to it: their share would be
  // counted over a height the section does not have.
  if (x.hsp > x.h) checks.reject("从梁底算起的粘钢板高不能超过梁截面高！");
  x.bf = x.b;
  WDialogGetInteger(kSpacing, x.s);
  // The existing stirrups' share Asv/s of GB50010-2010 6.3.4 divides by the
  // spacing: stirrups at no spacing give no capacity to calculate with.
  if (x.legs > 0 && x.s <= 0) checks.reject("箍筋间距不能是 0 ！");
  NAME = member_name(kMemberName);
}

}  // namespace

const HoopBeamType kHoopBeamTypes[2] = {
    {.code = 407, .data_file = "qov407IN.TXT", .check = false, .load = 300.0f,
     .title = "粘钢板加固梁斜截面受剪承载力设计", .result = "粘钢板梁受剪设计.OUT"},
    {.code = 408, .data_file = "qov408IN.TXT", .check = true, .load = 200.0f,
     .title = "粘钢板加固梁斜截面受剪承载力复核", .result = "粘钢板梁受剪复核.OUT"},
};

const HoopBeamType& hoop_beam_type(int code) { return basis::row_of(kHoopBeamTypes, code); }

void GPDLGV47(int MODE, const int& LPATH, std::string& PATH, const HoopBeamType& type,
              std::string& NAME, int& NERR, HoopBeam& x) {
  NERR = 0;
  const std::string file = basis::input_data_file(LPATH, type.data_file, PATH);
  if (MODE != 0 && MODE != 1) return;

  if (MODE == 1) {
    HoopBeam stored = defaults(type);
    x = read_record(file, stored) ? stored : defaults(type);
    if (x.concentrated == 1 && x.load_a <= 0) {
      input_message("集中力作用距离 a 不应为0！", "严重错误!");
      NERR = 1;
    }
    put_fields(x);
    preview(x);
    return;
  }

  accept(type, NAME, NERR, x);

  // The record: 20 integers as I6 and a comma, V or S_a as F9.2 without one.
  std::string record;
  for (int v : {x.b, x.h, x.a, x.hf, x.hsp, x.fcu, x.stirrup, x.steel, x.t, x.d, x.legs, x.s, x.bf, x.w,
                x.concentrated, x.anchorage, x.seismic, x.labc, x.span_depth, x.load_a})
    record += Iw(v, 6) + ",";
  record += Fw(x.load, 9, 2);
  write_input_file(file, {record, " 这是qov407屏幕交互输入形成的输入数据文件",
                          "IB,IH,IA,IHSP,ICS,JSS,IQH,LH0,IDG,JZS,JS,JSSP,JIZONG,ING,V"});

  WDialogSelect(109);
  preview(x);
}

}  // namespace qov::steel
