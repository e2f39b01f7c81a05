#include "methods/steel/gpdlgs4k.h"

#include "basis/accept_checks.h"
#include "basis/input_file.h"
#include "basis/lists.h"
#include "basis/selection_lists.h"
#include "basis/type_rows.h"
#include "platform/fortran.h"
#include "platform/text.h"
#include "preview/qovfig2.h"
#include "resources/dialog155_fields.h"
#include "toolkit/toolkit.h"

namespace qov::steel {

using namespace qov::basis;
using namespace dlg155;

namespace {

const std::string& fibre_sheet_kinds() {
  static const std::string items = [] {
    std::string s;
    for (const char* k : {"碳纤维单向布高强 I级3400", "碳纤维单向布高强 II级3000",
                          "碳纤维单向布高强III级1800", "芳纶纤维单向布高强 I级2100",
                          "芳纶纤维单向布高强II级1800", "玻璃纤维高强2200", "玻璃纤维无或耐碱1500"})
      s += gb_pad(k, 26);
    return s;
  }();
  return items;
}

void preview(const Slab155& x) {
  SFIGBH(416, x.h1, x.h, x.bf, x.h2, x.a, x.n, 0, x.As0p, x.Asp);
}

void put_fields(const Slab155Type& type, const Slab155& x) {
  WDialogPutInteger(kBf, x.bf);
  WDialogPutInteger(kH, x.h);
  STCOMBCD(x.fcu, kConcrete, CONCRETE_GRADES_C9_C80);
  STCOMBGJ(x.bar, kBars, BAR_GRADES);
  if (type.fibre) {
    WDialogPutInteger(kLayers, x.layers);
    STCOMBTF(x.tf, kSteel, SHEET_THICKNESSES);
    STCOMBFB(x.fibre, kFibre, fibre_sheet_kinds());
  } else {
    STCOMBGQ(x.steel, kSteel, STEEL_SECTION_GRADES);
  }
  WDialogPutReal(kAs0, x.As0, "(F7.1)");
  WDialogPutReal(kAs0p, x.As0p, "(F7.1)");
  WDialogPutInteger(kA, x.a);
  WDialogPutInteger(kAp, x.ap);
  WDialogPutInteger(kH1, x.h1);
  WDialogPutInteger(kH2, x.h2);
  WDialogPutInteger(kHoles, x.n);
  WDialogPutReal(kM0k, x.M0k, "(F9.2)");
  WDialogPutReal(kM, x.M, "(F9.2)");
}

// The defaults of a first opening: a slab 1200 wide and 180 deep with eight
// holes of 130 mm, C30, 400 mm2 of HPB300 bars; values that pass the checks.
Slab155 defaults(const Slab155& passed) {
  Slab155 x;
  x.bf = 1200, x.h = 180, x.h1 = 25, x.h2 = 25, x.a = 20, x.ap = 0, x.n = 8;
  x.fcu = 30, x.bar = 300, x.steel = 1, x.fibre = 1, x.layers = 1, x.tf = 0.111f;
  x.As0 = 400.0f, x.As0p = 0.0f, x.M0k = 0.0f, x.M = 20.0f;
  x.Asp = passed.Asp;
  return x;
}

// The stored values into `x`; false (the dialog takes its defaults) for a
// missing or empty file and, reported, for a value that cannot be read.
bool read_record(const std::string& file, const Slab155Type& type, Slab155& x) {
  InputFile f(file);
  f.read(x.h1, x.h, x.bf, x.h2, x.a, x.ap, x.fcu, x.bar);
  if (type.fibre)
    f.read(x.fibre, x.n, x.layers);
  else
    f.read(x.steel, x.n);
  // A hole count beyond the field's range (an edited file) is no slab.
  f.check_field(10, kHoles, x.n);
  f.read(x.As0, x.As0p, x.Asp, x.M0k, x.M);
  if (type.fibre) f.read(x.tf);
  return f.accepted();
}

void accept(const Slab155Type& type, std::string& NAME, int& NERR, Slab155& x) {
  const Rejections checks(NERR);
  WDialogGetInteger(kBf, x.bf);
  if (x.bf < 50) checks.reject("输入的 b'f 不能小于允许值 50 mm！");
  WDialogGetInteger(kH, x.h);
  if (x.h < 50) checks.count("输入的 h 不能小于允许值 50 mm！");
  WDialogGetInteger(kH2, x.h2);
  WDialogGetInteger(kHoles, x.n);
  WDialogGetInteger(kA, x.a);
  if (x.a == 0) checks.reject("a不能是 0 ！");
  WDialogGetInteger(kAp, x.ap);
  WDialogGetInteger(kH1, x.h1);
  // Sums in 64 bits: the fields take up to 999999 each.
  const long long D = static_cast<long long>(x.h) - x.h1 - x.h2;
  if (D <= 0) checks.reject("h1+h2不能≥ h ！");
  if (static_cast<long long>(x.n) * D >= x.bf) checks.reject("孔太大或孔过多 ！");
  // (The bars inside the slab, the lever arm h - a - a' positive: the
  // type's row, judged by the shell.)
  WDialogGetReal(kAs0, x.As0);
  if (x.As0 < 0.1f) checks.reject("纵向受拉钢筋截面积As不能是0 ！");
  WDialogGetReal(kAs0p, x.As0p);
  check_compression_bars(x.As0p, x.ap, NERR);
  WDialogGetReal(kM0k, x.M0k);
  WDialogGetReal(kM, x.M);
  if (x.M <= x.M0k) checks.reject("M不能小于或等于M0k！");
  // Field 1021 (ASP) is not part of this dialog: the value passed in stays.
  GTCOMBCD(kConcrete, CONCRETE_GRADES_C9_C80, x.fcu);
  reject_below_c15(x.fcu, NERR);
  GTCOMBGJ(kBars, BAR_GRADES, x.bar);
  warn_hrb400_below_c25(x.bar, x.fcu);
  if (type.fibre) {
    WDialogGetInteger(kLayers, x.layers);
    // The thickness factor km = 1.16 - n Ef tf / 308000 (GB50367-2013
    // 10.2.9) falls towards 0 and below it for more layers: as on the beam
    // dialog, one to four layers.
    if (x.layers < 1 || x.layers > 4) checks.reject("纤维布层数应为1至4层！");
    GTCOMBTF(kSteel, SHEET_THICKNESSES, x.tf);
    if (x.tf < 0.001f) checks.reject("纤维布厚度不能是0 mm ！");
    GTCOMBFB(kFibre, fibre_sheet_kinds(), x.fibre);
  } else {
    GTCOMBGQ(kSteel, STEEL_SECTION_GRADES, x.steel);
  }
  NAME = member_name(kMemberName);
}

}  // namespace

const Slab155Type kSlab155Types[2] = {
    {.code = 416, .data_file = "qov416IN.TXT", .fibre = false,
     .header = " 这是QOVb416屏幕交互输入形成的输入数据文件",
     .names = " IH1,IH,IBF,IH2,IA,IAB,IC0,IS0,IQH,NK,AS,ASB,ASP,XM0,XM2"},
    {.code = 520, .data_file = "qov520IN.TXT", .fibre = true,
     .header = " 这是QOVb519屏幕交互输入形成的输入数据文件",
     .names = " IH1,IH,IBF,IH2,IA,IAB,IC0,IS0,ISS,NK,NF,AS,ASB,ASP,XM0,XM2,TF"},
};

const Slab155Type& slab155_type(int code) { return basis::row_of(kSlab155Types, code); }

void GPDLGS4K(int MODE, const int& LPATH, std::string& PATH, const Slab155Type& type,
              std::string& NAME, int& NERR, Slab155& x) {
  NERR = 0;
  const std::string file = basis::input_data_file(LPATH, type.data_file, PATH);
  if (MODE != 0 && MODE != 1) return;

  if (MODE == 1) {
    // The file is read whole and closed again; a missing, empty or
    // unreadable one gives the defaults, which are drawn as well.
    Slab155 stored = defaults(x);
    x = read_record(file, type, stored) ? stored : defaults(x);
    put_fields(type, x);
    IGrSelect(3, kPreview);
    preview(x);
    return;
  }

  accept(type, NAME, NERR, x);

  std::string record;
  for (int v : {x.h1, x.h, x.bf, x.h2, x.a, x.ap, x.fcu, x.bar, type.fibre ? x.fibre : x.steel, x.n})
    record += Iw(v, 6) + ",";
  if (type.fibre) record += Iw(x.layers, 6) + ",";
  record += Fw(x.As0, 11, 2) + "," + Fw(x.As0p, 11, 2) + "," + Fw(x.Asp, 11, 2) + "," +
            Fw(x.M0k, 11, 2) + "," + Fw(x.M, 11, 2);
  if (type.fibre) record += "," + Fw(x.tf, 11, 2);
  write_input_file(file, {record, type.header, type.names});

  WDialogSelect(155);
  IGrSelect(3, kPreview);
  preview(x);
}

}  // namespace qov::steel
