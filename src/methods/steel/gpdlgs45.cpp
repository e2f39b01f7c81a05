#include "methods/steel/gpdlgs45.h"

#include "basis/accept_checks.h"
#include "basis/equal_angles.h"
#include "basis/input_file.h"
#include "basis/lists.h"
#include "basis/selection_lists.h"
#include "basis/type_rows.h"
#include "platform/fortran.h"
#include "preview/qovfig.h"
#include "resources/dialog110_fields.h"
#include "toolkit/toolkit.h"

namespace qov::steel {

using namespace qov::basis;
using namespace dlg110;

namespace {

const char* const kHeader = " 这是QOVb405屏幕交互输入形成的输入数据文件";
const char* const kNames = " IB,IH,IBF,IHF,IA,IAB,KDP,KDZ,IAA,IC0,IS0,ISS,LH0,AS0,ZL";

// The section with its bonded steel: angles when a_a > 0 (405, 406) or for
// 413, a plate on the top face when A'sp is given.
void preview(const Beam110Type& type, const Beam110& x) {
  const SoffitWork work{x.aa > 0 || type.angles ? SoffitWork::Angles : SoffitWork::Layer};
  const int top = x.Aspp >= 0.01f ? 1 : 0;
  SFIGPC(work, x.b, x.h, x.bf, x.hf, 0, x.a, top, x.As0p, x.Aspp);
}

void put_fields(const Beam110& x) {
  WDialogPutInteger(kB, x.b);
  WDialogPutInteger(kH, x.h);
  STCOMBCD(x.fcu, kConcrete, CONCRETE_GRADES_C9_C80);
  STCOMBGJ(x.bar, kBars, BAR_GRADES);
  STCOMBGQ(x.steel, kSteel, STEEL_SECTION_GRADES);
  WDialogPutReal(kAs0, x.As0, "(F7.1)");
  WDialogPutReal(kAs0p, x.As0p, "(F7.1)");
  WDialogPutInteger(kA, x.a);
  WDialogPutInteger(kAp, x.ap);
  WDialogPutInteger(kBf, x.bf);
  WDialogPutInteger(kAa, x.aa);
  STCOMBSL(x.angle, kAngle, basis::equal_angle_list());
  STCOMABC(x.labc, kClass, BUILDING_CLASSES);
  WDialogPutInteger(kHf, x.hf);
  WDialogPutInteger(kTsp, x.tsp);
  WDialogPutReal(kM0k, x.M0k, "(F9.2)");
  WDialogPutReal(kM, x.M, "(F9.2)");
  WDialogPutReal(kAspp, x.Aspp, "(F7.1)");
  WDialogPutCheckBox(kSeismic, x.seismic == 1 ? 1 : 0);
  WDialogPutRadioButton(x.rows == 1 ? kOneRow : kTwoRows);
}

// The defaults of a first opening: a rectangular C20 beam 250 x 600 with
// three 25 mm bars, a plate on the soffit, no load yet on it; values that
// pass the checks of the dialog.
Beam110 defaults(const Beam110Type& type) {
  Beam110 x;
  x.b = 250, x.h = 600, x.bf = 0, x.hf = 0, x.a = 40, x.ap = 0;
  x.rows = 2, x.seismic = 0, x.labc = 3, x.fcu = 20, x.bar = 300;
  x.angle = 2, x.steel = 1, x.aa = 0, x.tsp = 5;
  x.As0 = 1473.0f, x.As0p = 0.0f, x.Aspp = 0.0f, x.M0k = 0.0f;
  x.M = type.plate_given ? 1000.0f : 200.0f;
  return x;
}

// The stored values into `x`; false (the dialog takes its defaults) for a
// missing or empty file and, reported, for a value that cannot be read.
bool read_record(const std::string& file, const Beam110Type& type, Beam110& x) {
  InputFile f(file);
  f.read(x.b, x.h, x.bf, x.hf, x.a, x.ap, x.rows, x.seismic, x.labc, x.fcu, x.bar, x.angle,
         x.steel, x.aa);
  f.read(x.As0, x.As0p, x.Aspp, x.M0k, x.M);
  if (type.plate_given) f.read(x.tsp);
  return f.accepted();
}

void accept(const Beam110Type& type, std::string& NAME, int& NERR, Beam110& x) {
  const Rejections checks(NERR);
  read_section_size(kB, kH, x.b, x.h, "输入的", NERR);
  WDialogGetInteger(kBf, x.bf);
  WDialogGetInteger(kHf, x.hf);
  WDialogGetInteger(kA, x.a);
  if (x.a == 0) checks.reject("a不能是 0 ！");
  WDialogGetInteger(kAp, x.ap);
  check_flange_pair(x.bf, x.hf, NERR);
  // The bars and the flange lie inside the section: the lever arms h - a - a'
  // and h - h'f are positive (sums in 64 bits: the fields take up to 999999).
  if (x.h >= 50 && (static_cast<long long>(x.a) + x.ap >= x.h || x.hf >= x.h)) {
    checks.reject("a+a'与h'f都应小于h！");
  }
  WDialogGetReal(kAs0, x.As0);
  if (x.As0 < 0.1f) checks.reject("纵向受拉钢筋截面积As不能是0 ！");
  WDialogGetReal(kAs0p, x.As0p);
  check_compression_bars(x.As0p, x.ap, NERR);
  WDialogGetReal(kM0k, x.M0k);
  WDialogGetReal(kM, x.M);
  if (type.design && x.M <= x.M0k) checks.reject("M不能小于或等于M0k！");
  WDialogGetReal(kAspp, x.Aspp);
  GTCOMBCD(kConcrete, CONCRETE_GRADES_C9_C80, x.fcu);
  reject_below_c15(x.fcu, NERR);
  GTCOMBGJ(kBars, BAR_GRADES, x.bar);
  // GB50010-2010 4.1.2: HRB400 and above want concrete of C25 or more (advice).
  warn_hrb400_below_c25(x.bar, x.fcu);
  GTCOMBGQ(kSteel, STEEL_SECTION_GRADES, x.steel);
  if (type.angles) {
    x.aa = 0;
    GTCOMBSL(kAngle, basis::equal_angle_list(), x.angle);
  } else {
    WDialogGetInteger(kAa, x.aa);
    if (x.aa >= x.h && x.h >= 50)
      checks.reject("角钢重心至梁底距离aa应小于h！");
    // The angles lie below the compression bars: the lever arm h - a_a - a'
    // of their force about the bars (GB50367-2013 9.2.3) is positive.
    else if (x.h >= 50 && x.ap > 0 && static_cast<long long>(x.aa) + x.ap >= x.h)
      checks.reject("角钢重心至梁底距离aa应小于h-a'！");
  }
  GTCOMABC(kClass, BUILDING_CLASSES, x.labc);
  WDialogGetCheckBox(kSeismic, x.seismic);
  check_building_class(x.seismic, x.labc, x.fcu, NERR);
  int row = 0;
  WDialogGetRadioButton(kOneRow, row);
  x.rows = row == 1 ? 1 : 2;
  if (type.plate_given) {
    WDialogGetInteger(kTsp, x.tsp);
  } else {
    x.tsp = 5;
  }
  NAME = member_name(kMemberName);
}

}  // namespace

const Beam110Type kBeam110Types[3] = {
    {.code = 405, .data_file = "qov405IN.TXT", .design = true},
    {.code = 406, .data_file = "qov406IN.TXT", .plate_given = true},
    {.code = 413, .data_file = "qov413IN.TXT", .angles = true},
};

const Beam110Type& beam110_type(int code) { return basis::row_of(kBeam110Types, code); }

void GPDLGS45(int MODE, const int& LPATH, std::string& PATH, const Beam110Type& type,
              std::string& NAME, int& NERR, Beam110& x) {
  NERR = 0;
  const std::string file = basis::input_data_file(LPATH, type.data_file, PATH);
  if (MODE != 0 && MODE != 1) return;

  if (MODE == 1) {
    // The file is read whole and closed again: nothing stays open.
    // A missing, empty or unreadable file gives the defaults, drawn as well.
    Beam110 stored = defaults(type);
    x = read_record(file, type, stored) ? stored : defaults(type);
    put_fields(x);
    IGrSelect(3, kPreview);
    preview(type, x);
    return;
  }

  accept(type, NAME, NERR, x);

  // The input-data file, rejected values included.
  std::string record;
  for (int v : {x.b, x.h, x.bf, x.hf, x.a, x.ap, x.rows, x.seismic, x.labc, x.fcu, x.bar, x.angle,
                x.steel, x.aa})
    record += Iw(v, 6) + ",";
  record += Fw(x.As0, 11, 2) + "," + Fw(x.As0p, 11, 2) + "," + Fw(x.Aspp, 11, 2) + "," +
            Fw(x.M0k, 11, 2) + "," + Fw(x.M, 11, 2);
  if (type.plate_given) record += "," + Iw(x.tsp, 5) + ",";
  write_input_file(file,
                   {record, kHeader, std::string(kNames) + (type.plate_given ? ",TSP" : "")});

  WDialogSelect(110);
  IGrSelect(3, kPreview);
  preview(type, x);
}

}  // namespace qov::steel
