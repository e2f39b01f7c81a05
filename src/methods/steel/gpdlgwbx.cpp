#include "methods/steel/gpdlgwbx.h"

#include "basis/accept_checks.h"
#include "basis/input_file.h"
#include "basis/lists.h"
#include "basis/selection_lists.h"
#include "basis/stability.h"
#include "basis/type_rows.h"
#include "platform/fortran.h"
#include "preview/qovfig.h"
#include "resources/dialog132_fields.h"
#include "toolkit/toolkit.h"

namespace qov::steel {

using namespace qov::basis;
using namespace dlg132;

namespace {

const std::string_view kFactors = "0.91.0";  // alpha_a, two items of 3 characters
const char* const kHeader = " 这是FOJWBXF屏幕交互输入形成的输入数据文件";
const char* const kNames = " IB,IH,IC0,IS0,ISS,IFX,LH0,AS0,PSI,ZL";

// The section with the four corner angles, without bars.
void preview(const Column132& x) {
  IGrSelect(3, kPreview);
  SFIGCG(ColumnWork{ColumnWork::Angles, true}, 0, x.b, x.h);
}

// The defaults of a first opening: a C20 column 500 x 500 with 4 x 25 HPB300
// (1964 mm2), Q235 angles (f'a 210), l0 3000; N 3000 kN to design for, or
// four L75x8 (4600 mm2) to check. Values that pass the dialog's checks.
Column132 defaults(const Column132Type& type) {
  Column132 x;
  x.b = 500, x.h = 500, x.fcu = 20, x.bar = 300, x.alpha = 0, x.fa = 210, x.l0 = 3000;
  x.As0p = 1964.0f;
  x.load = type.design ? 3000.0f : 4600.0f;
  return x;
}

void put_fields(const Column132& x) {
  WDialogPutInteger(kB, x.b);
  WDialogPutInteger(kH, x.h);
  STCOMBCD(x.fcu, kConcrete, CONCRETE_GRADES_C9_C80);
  STCOMBGJ(x.bar, kBars, BAR_GRADES);
  WDialogPutReal(kForce, x.load, "(F9.2)");
  STCOMCA(x.alpha, kAlpha, kFactors, 3);
  WDialogPutInteger(kL0, x.l0);
  WDialogPutInteger(kFa, x.fa);
  WDialogPutReal(kAs0, x.As0p, "(F9.2)");
}

// The stored values into `x`; false (the dialog takes its defaults) for a
// missing or empty file and, reported, for a value that cannot be read.
bool read_record(const std::string& file, Column132& x) {
  InputFile f(file);
  float psi = 1.0f;  // stored as 1.0 and used nowhere
  f.read(x.b, x.h, x.fcu, x.bar, x.alpha, x.fa, x.l0, x.As0p, psi, x.load);
  return f.accepted();
}

void accept(std::string& NAME, int& NERR, Column132& x) {
  const Rejections checks(NERR);
  read_section_size(kB, kH, x.b, x.h, "输入的", NERR);
  WDialogGetInteger(kFa, x.fa);
  // The design divides by alpha_a f'a: a section without strength designs
  // nothing and checks nothing.
  if (x.fa < 1) checks.reject("型钢设计值Fa不能是0 ！");
  WDialogGetReal(kAs0, x.As0p);
  if (x.As0p < 0.1f) checks.reject("纵向受压钢筋截面积A’s不能是0 ！");
  WDialogGetReal(kForce, x.load);
  WDialogGetInteger(kL0, x.l0);
  GTCOMBCD(kConcrete, CONCRETE_GRADES_C9_C80, x.fcu);
  GTCOMBGJ(kBars, BAR_GRADES, x.bar);
  // GB50010-2010 4.1.2: HRB400 and above want concrete of C25 or more (advice).
  warn_hrb400_below_c25(x.bar, x.fcu);
  GTCOMCA(kAlpha, x.alpha);
  NAME = member_name(kMemberName);
}

}  // namespace

const Column132Type kColumn132Types[2] = {
    {.code = 401, .data_file = "qovwbxIN.TXT", .design = true,
     .title = "粘型钢型法加固轴压柱正截面承载力设计"},
    {.code = 402, .data_file = "qovwbxCI.TXT", .design = false,
     .title = "粘型型钢法加固轴压柱正截面承载力复核"},
};

const Column132Type& column132_type(int code) { return basis::row_of(kColumn132Types, code); }

void STCOMCA(const int& value, const int& field, std::string_view items, const int& length) {
  WDialogPutMenu(field, items, length, 2, value == 1 ? 2 : 1);
}

void GTCOMCA(const int& field, int& value) {
  int item = 0;
  WDialogGetMenu(field, item);
  if (item == 1) value = 0;
  if (item == 2) value = 1;
}

void GPDLGWBX(int MODE, const int& LPATH, std::string& PATH, const Column132Type& type,
              std::string& NAME, int& NERR, Column132& x) {
  NERR = 0;
  const std::string file = basis::input_data_file(LPATH, type.data_file, PATH);
  if (MODE != 0 && MODE != 1) return;

  if (MODE == 1) {
    // A missing, empty or unreadable file gives the defaults, drawn as well.
    Column132 stored = defaults(type);
    x = read_record(file, stored) ? stored : defaults(type);
    put_fields(x);
    preview(x);
    return;
  }

  accept(NAME, NERR, x);
  // The input-data file, rejected values included; PSI is stored as 1.0.
  std::string record;
  for (int v : {x.b, x.h, x.fcu, x.bar, x.alpha, x.fa, x.l0}) record += Iw(v, 7) + ",";
  record += Fw(x.As0p, 9, 2) + "," + Fw(1.0f, 9, 2) + "," + Fw(x.load, 9, 2);
  write_input_file(file, {record, kHeader, kNames});

  WDialogSelect(132);
  preview(x);
}

}  // namespace qov::steel
