#include "methods/steel/gpdlg403.h"

#include <cmath>

#include "basis/accept_checks.h"
#include "basis/equal_angles.h"
#include "basis/input_file.h"
#include "basis/lists.h"
#include "basis/selection_lists.h"
#include "basis/type_rows.h"
#include "platform/fortran.h"
#include "resources/dialog101_fields.h"
#include "toolkit/toolkit.h"

namespace qov::steel {

using namespace qov::basis;
using namespace dlg101;

namespace {

const char* const kHeader = " 这是QOV403屏幕交互输入形成的输入数据文件";

void preview(const EccentricColumnType& type, const EccentricColumn& x) {
  IGrSelect(3, kPreview);
  SFIGCG(type.figure, 4, x.b, x.h);
}

// The defaults of a first opening: a C20 column 400 x 500 with 4 x 22 HPB300
// at each face (1520 mm2), a 40, lc 3000, Q235, L50x6, class C; loads that
// pass the dialog's checks: N 800 kN with Mm 250 and Mn 200 kN*m (404: e0
// 300 mm, Mn/Mm 0.8); 410 a tension of 300 kN with M 150 kN*m and 2 x 20
// (628 mm2) on the compression side.
EccentricColumn defaults(const EccentricColumnType& type) {
  EccentricColumn x;
  x.a = 40, x.aa = 15, x.b = 400, x.h = 500, x.fcu = 20, x.bar = 300, x.steel = 1, x.angle = 2;
  x.seismic = 0, x.labc = 3, x.lc = 3000, x.As0 = 1520.0f, x.gre = 0.8f;
  switch (type.second) {
    case EccentricColumnType::MomentPair: x.N = 800.0f, x.e0 = 250.0f, x.second = 200.0f; break;
    case EccentricColumnType::MomentRatio: x.N = 800.0f, x.e0 = 300.0f, x.second = 0.8f; break;
    case EccentricColumnType::Area: x.N = 300.0f, x.e0 = 150.0f, x.second = 628.0f; break;
  }
  return x;
}

void put_fields(const EccentricColumnType& type, const EccentricColumn& x) {
  STCOMBCD(x.fcu, kConcrete, CONCRETE_GRADES_C9_C80);
  STCOMBGJ(x.bar, kBars, BAR_GRADES);
  STCOMBGQ(x.steel, kSteel, STEEL_SECTION_GRADES);
  if (type.angle_list) STCOMBSL(x.angle, kAngle, basis::equal_angle_list());
  WDialogPutInteger(kLc, x.lc);
  WDialogPutInteger(kA, x.a);
  if (type.assumed_aa) {
    WDialogPutInteger(kAa, x.aa);
    WDialogPutRadioButton(x.gre >= 0.79f ? kGre08 : kGre075);
  }
  WDialogPutInteger(kB, x.b);
  WDialogPutInteger(kH, x.h);
  WDialogPutReal(kAs0, x.As0, "(F9.1)");
  WDialogPutReal(kForce, x.N, "(F9.2)");
  WDialogPutReal(kMoment, x.e0, "(F9.2)");
  WDialogPutReal(kSmaller, x.second, type.second == EccentricColumnType::Area ? "(F9.1)" : "(F9.2)");
  STCOMABC(x.labc, kClass, BUILDING_CLASSES);
  put_flag(type.seismic_box, x.seismic);
}

// The stored values into `x`; false (the dialog takes its defaults) for a
// missing or empty file and, reported, for a value that cannot be read.
bool read_record(const std::string& file, const EccentricColumnType& type, EccentricColumn& x) {
  InputFile f(file);
  f.read(x.a);
  if (type.assumed_aa) f.read(x.aa);
  f.read(x.b, x.h, x.fcu, x.bar, x.steel, x.angle, x.seismic, x.labc, x.lc, x.As0, x.e0, x.N, x.second);
  if (type.assumed_aa) f.read(x.gre);
  return f.accepted();
}

void accept(const EccentricColumnType& type, std::string& NAME, int& NERR, EccentricColumn& x) {
  const Rejections checks(NERR);
  WDialogGetInteger(kLc, x.lc);
  if (x.lc == 0) checks.reject("柱高不能是 0 ！");
  read_section_size(kB, kH, x.b, x.h, "输入的", NERR);
  WDialogGetInteger(kA, x.a);
  // The plate of 409 takes its force at a > 0. (The bars, and the added
  // steel of 403, inside the section, 2a < h: the type's row, judged by the
  // shell.)
  if (x.a == 0) checks.reject("a不能是 0 ！");
  if (type.assumed_aa) WDialogGetInteger(kAa, x.aa);
  WDialogGetReal(kAs0, x.As0);
  if (x.As0 < 0.1f) checks.reject("纵向钢筋截面积As不能是0 ！");
  WDialogGetReal(kForce, x.N);
  if (x.N < 0.1f) checks.reject("柱轴向力N不能是0或小于0 ！");
  WDialogGetReal(kMoment, x.e0);
  if (x.e0 < 0.1f) checks.reject(type.moment_message);
  WDialogGetReal(kSmaller, x.second);
  if (type.second == EccentricColumnType::MomentPair && std::fabs(x.second) > x.e0) {
    checks.reject("|Mn|不能大于Mm ！");
  } else if (type.second == EccentricColumnType::MomentRatio && std::fabs(x.second) > 1.0f) {
    checks.reject("|Mn/Mm|不能大于1.0 ！");
  }
  GTCOMBCD(kConcrete, CONCRETE_GRADES_C9_C80, x.fcu);
  reject_below_c15(x.fcu, NERR);
  GTCOMBGJ(kBars, BAR_GRADES, x.bar);
  // GB50010-2010 4.1.2: HRB400 and above want concrete of C25 or more (advice).
  warn_hrb400_below_c25(x.bar, x.fcu);
  GTCOMBGQ(kSteel, STEEL_SECTION_GRADES, x.steel);
  if (type.angle_list) GTCOMBSL(kAngle, basis::equal_angle_list(), x.angle);
  WDialogGetCheckBox(type.seismic_box, x.seismic);
  GTCOMABC(kClass, BUILDING_CLASSES, x.labc);
  check_building_class(x.seismic, x.labc, x.fcu, NERR);
  x.gre = 0.8f;
  if (type.assumed_aa) {
    int first = 0;
    WDialogGetRadioButton(kGre08, first);
    x.gre = first == 2 ? 0.75f : 0.8f;
  }
  NAME = member_name(kMemberName);
}

}  // namespace

const EccentricColumnType kEccentricColumnTypes[4] = {
    {.code = 403, .data_file = "qov403IN.TXT", .assumed_aa = true},
    {.code = 404, .data_file = "qov404IN.TXT", .second = EccentricColumnType::MomentRatio,
     .moment_message = "偏心距e0不能是0或小于0 ！"},
    {.code = 409, .data_file = "qov409IN.TXT", .figure = {ColumnWork::Plates}},
    {.code = 410, .dialog = 119, .data_file = "qov410IN.TXT", .seismic_box = 1103, .angle_list = false,
     .second = EccentricColumnType::Area, .moment_message = "柱端弯矩M不能是0或小于0 ！",
     .figure = {ColumnWork::Plates}},
};

const EccentricColumnType& eccentric_column_type(int code) {
  return basis::row_of(kEccentricColumnTypes, code);
}

void GPDLG403(int MODE, const int& LPATH, std::string& PATH, const EccentricColumnType& type,
              std::string& NAME, int& NERR, EccentricColumn& x) {
  NERR = 0;
  const std::string file = basis::input_data_file(LPATH, type.data_file, PATH);
  if (MODE != 0 && MODE != 1) return;

  if (MODE == 1) {
    // A missing, empty or unreadable file gives the defaults, drawn as well.
    EccentricColumn stored = defaults(type);
    x = read_record(file, type, stored) ? stored : defaults(type);
    put_fields(type, x);
    preview(type, x);
    return;
  }

  accept(type, NAME, NERR, x);
  // The input-data file, rejected values included: a_a and gamma_RE for 403
  // only; gamma_RE has no name in the names line.
  std::string record = Iw(x.a, 7) + ",";
  if (type.assumed_aa) record += Iw(x.aa, 7) + ",";
  for (int v : {x.b, x.h, x.fcu, x.bar, x.steel, x.angle, x.seismic, x.labc, x.lc}) record += Iw(v, 7) + ",";
  record += Fw(x.As0, 11, 2) + "," + Fw(x.e0, 11, 2) + "," + Fw(x.N, 11, 2) + "," + Fw(x.second, 11, 2);
  if (type.assumed_aa) record += "," + Fw(x.gre, 11, 2);
  const std::string names = type.assumed_aa ? " IA,IAA,IB,IH,IC0,IS0,IQH,ISS,KDZ,LABC,LH0,AS0,E0,ZL,ASB"
                                            : " IA,IB,IH,IC0,IS0,IQH,ISS,KDZ,LABC,LH0,AS0,E0,ZL,ASB";
  write_input_file(file, {record, kHeader, names});

  WDialogSelect(type.dialog);
  preview(type, x);
}

}  // namespace qov::steel
