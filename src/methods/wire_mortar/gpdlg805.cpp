#include "methods/wire_mortar/gpdlg805.h"

#include <algorithm>
#include <cmath>

#include "basis/accept_checks.h"
#include "basis/input_file.h"
#include "basis/lists.h"
#include "basis/selection_lists.h"
#include "platform/fortran.h"
#include "preview/qovfig.h"
#include "resources/dialog153_fields.h"
#include "resources/layout.h"
#include "toolkit/toolkit.h"

namespace qov::wire_mortar {

using namespace qov::basis;

namespace {

const char* const kHeader = " 这是QOVC805屏幕交互输入形成的输入数据文件";
const char* const kNames = " IA,IB,IH,IC0,IS0,ISS,IDG,KZY,IRS,ISH,IT,KDZ,LABC,LH0,AS0,E0,ZL,ASB,XM1";

// The existing section inside the strengthened one, in the selected picture.
void preview(const HpflColumnInput& in) {
  const long long t2 = 2LL * in.IT;
  const int outer_b = static_cast<int>(std::min<long long>(in.IB + t2, 2147483647LL));
  const int outer_h = static_cast<int>(std::min<long long>(in.IH + t2, 2147483647LL));
  ZDCFIG(in.IB, in.IH, outer_b, outer_h);
}

// The defaults: the deflection effect considered and a static design (a
// class C building), so that only the bars and the loads are left to enter.
void put_defaults() {
  using namespace dlg805;
  WDialogPutInteger(kWidth, 400);
  WDialogPutInteger(kHeight, 600);
  WDialogPutMenu(kConcrete, CONCRETE_GRADES_C13_C80, 3, 24, 6);  // C18
  WDialogPutMenu(kBarSteel, BAR_GRADES, 3, 5, 2);                // 300
  WDialogPutMenu(kMeshSteel, BAR_GRADES, 3, 5, 2);               // 300
  WDialogPutMenu(kBuildingClass, BUILDING_CLASSES, 7, 3, 3);     // C类建筑
  WDialogPutMenu(kHoopDiameter, STIRRUP_DIAMETERS, 3, 7, 1);     // 6 mm
  WDialogPutInteger(kLength, 3000);
  WDialogPutInteger(kCover, 40);
  WDialogPutInteger(kHoopSpacing, 50);
  WDialogPutInteger(kRadius, 30);
  WDialogPutInteger(kMortar, 25);
  WDialogPutCheckBox(kDeflection, 1);
  WDialogPutCheckBox(kSeismic, 0);
}

// The stored values; false (the dialog takes its defaults) for a missing or
// empty file and, reported, for a value that cannot be read or that its field
// does not take.
bool read_record(const std::string& file, const HpflColumnType& type, HpflColumnInput& in) {
  using namespace dlg805;
  HpflColumnInput r;
  InputFile f(file);
  f.read(r.IA, r.IB, r.IH, r.IC0, r.IS0, r.ISS, r.IDG, r.KZY, r.IRS, r.ISH, r.IT, r.KDZ, r.LABC,
         r.LH0, r.AS0, r.E0, r.ZL, r.ASB, r.XM1);
  f.check_field(1, kCover, r.IA);
  f.check_field(2, kWidth, r.IB);
  f.check_field(3, kHeight, r.IH);
  f.check_field(9, kRadius, r.IRS);
  if (!type.design) f.check_field(10, kHoopSpacing, r.ISH);
  f.check_field(11, kMortar, r.IT);
  f.check_field(14, kLength, r.LH0);
  f.check_field(15, kAs, r.AS0);
  f.check_field(16, kMoment, r.E0);
  f.check_field(17, kAxial, r.ZL);
  f.check_field(18, kMeshArea, r.ASB);
  f.check_field(19, kRatio, r.XM1);
  if (!f.accepted()) return false;
  in = r;
  return true;
}

void put_values(const HpflColumnType& type, const HpflColumnInput& in) {
  using namespace dlg805;
  WDialogPutInteger(kWidth, in.IB);
  WDialogPutInteger(kHeight, in.IH);
  STCOMBCO(in.IC0, kConcrete, CONCRETE_GRADES_C13_C80);
  STCOMBGJ(in.IS0, kBarSteel, BAR_GRADES);
  STCOMBGJ(in.ISS, kMeshSteel, BAR_GRADES);
  STCOMABC(in.LABC, kBuildingClass, BUILDING_CLASSES);
  STCOMBGD(in.IDG, kHoopDiameter, STIRRUP_DIAMETERS);
  WDialogPutInteger(kLength, in.LH0);
  WDialogPutInteger(kCover, in.IA);
  WDialogPutInteger(kHoopSpacing, in.ISH);
  WDialogPutInteger(kRadius, in.IRS);
  WDialogPutInteger(kMortar, in.IT);
  WDialogPutReal(kAs, in.AS0, "(F9.1)");
  WDialogPutReal(kAxial, in.ZL, "(F9.2)");
  WDialogPutReal(kMoment, in.E0, type.moment_format);
  WDialogPutReal(kMeshArea, in.ASB, "(F9.1)");
  WDialogPutReal(kRatio, in.XM1, "(F9.2)");
  put_flag(kDeflection, in.KZY);
  put_flag(kSeismic, in.KDZ);
  IGrSelect(3, kPreview);
  preview(in);
}

}  // namespace

void GPDLG805(const int& MODE, const int& LPATH, std::string& PATH, const HpflColumnType& type,
              std::string& NAME, HpflColumnInput& in, int& NERR) {
  using namespace dlg805;
  NERR = 0;
  const std::string file = input_data_file(LPATH, type.data_file, PATH);
  if (MODE != 0 && MODE != 1) return;

  if (MODE == 1) {
    if (!read_record(file, type, in)) {
      put_defaults();
      return;
    }
    put_values(type, in);
    return;
  }

  // Accept mode: the checks in the order the user reads the dialog.
  WDialogGetInteger(kLength, in.LH0);
  if (in.LH0 == 0) {
    input_message("柱高不能是 0 ！");
    NERR = 1;
  }
  read_section_size(kWidth, kHeight, in.IB, in.IH, "矩形输入的", NERR);
  WDialogGetInteger(kCover, in.IA);
  // (Both bar layers, a = a', inside the section, the lever h0 - a' = h -
  // 2a between them a length: the type's row, judged by the shell.)
  if (!type.design) {
    WDialogGetInteger(kHoopSpacing, in.ISH);
    // The transverse mesh at no spacing has no volume ratio (it divides by sh).
    if (in.ISH < 1) {
      input_message("钢筋网水平筋间距Sh不能是0 ！");
      NERR = 1;
    }
  }
  WDialogGetInteger(kRadius, in.IRS);
  WDialogGetInteger(kMortar, in.IT);
  WDialogGetReal(kAs, in.AS0);
  if (in.AS0 < 0.1f) {
    input_message("纵向受力钢筋截面积As不能是0 ！");
    NERR = 1;
  }
  // (The bars of both faces inside the chamfered section b h - (4 - pi) r^2
  // the calculation nets: the type's row, judged by the shell.)
  WDialogGetReal(kAxial, in.ZL);
  if (in.ZL < 0.1f) {
    input_message("柱轴向压力N不能是0或小于0 ！");
    NERR = 1;
  }
  WDialogGetReal(kMoment, in.E0);
  if (in.E0 < 0.1f) {
    input_message(type.design ? "柱端弯矩M2不能是0或小于0 ！" : "偏心距e0不能是0或小于0 ！");
    NERR = 1;
  }
  WDialogGetReal(kMeshArea, in.ASB);
  WDialogGetReal(kRatio, in.XM1);
  if (type.design && std::fabs(in.XM1) > in.E0) {
    input_message("|Mn|不能大于Mm ！");
    NERR = 1;
  }
  if (!type.design && std::fabs(in.XM1) > 1.0f) {
    input_message("|Mn/Mm|不能大于1.0 ！");
    NERR = 1;
  }
  GTCOMBCO(kConcrete, CONCRETE_GRADES_C13_C80, in.IC0);
  reject_below_c15(in.IC0, NERR);
  GTCOMBGJ(kBarSteel, BAR_GRADES, in.IS0);
  warn_hrb400_below_c25(in.IS0, in.IC0);
  GTCOMBGJ(kMeshSteel, BAR_GRADES, in.ISS);
  if (type.design) {
    WDialogGetCheckBox(kSeismic, in.KDZ);
    GTCOMABC(kBuildingClass, BUILDING_CLASSES, in.LABC);
    check_building_class(in.KDZ, in.LABC, in.IC0, NERR);
  } else {
    in.KDZ = 0, in.LABC = 3;  // the check is a static one
    GTCOMBGD(kHoopDiameter, STIRRUP_DIAMETERS, in.IDG);
  }
  WDialogGetCheckBox(kDeflection, in.KZY);
  NAME = member_name(kMemberName);

  // The input-data file, rejected values included.
  std::string record;
  for (int x : {in.IA, in.IB, in.IH, in.IC0, in.IS0, in.ISS, in.IDG, in.KZY, in.IRS, in.ISH, in.IT,
                in.KDZ, in.LABC, in.LH0})
    record += Iw(x, 6) + ",";
  for (float x : {in.AS0, in.E0, in.ZL, in.ASB}) record += Fw(x, 9, 2) + ",";
  record += Fw(in.XM1, 9, 2);
  write_input_file(file, {record, kHeader, kNames});

  WDialogSelect(type.dialog);
  IGrSelect(3, kPreview);
  preview(in);
}

}  // namespace qov::wire_mortar
