#include "methods/frp/dlgcv506.h"

#include "basis/accept_checks.h"
#include "basis/input_file.h"
#include "basis/lists.h"
#include "basis/selection_lists.h"
#include "methods/frp/fibre_lists.h"
#include "platform/fortran.h"
#include "preview/qovfig.h"
#include "resources/dialog131_fields.h"
#include "toolkit/toolkit.h"

namespace qov::frp {

using namespace qov::basis;
using namespace dlg131;

namespace {

const char* const kHeader = " 这是QOV屏幕交互输入形成的输入数据文件";

// The column with its fibre hoops.
void preview(const HoopShearInput& in) {
  IGrSelect(3, kPreview);
  SFIGCG(ColumnWork{ColumnWork::Wrap, false, true, false}, 4, in.IB, in.IH);
}

// The defaults of a first opening: a C18 column 400 x 400, a 40, HPB300
// stirrups of 6 mm at 100 in two legs, the clear height the pool holds (3000
// when none), fibre sheet of kind 1, a C-class building without seismic
// design, N and V (or Af/sf) 0. Values that pass the checks.
HoopShearInput defaults(const HoopShearInput& pool) {
  return {.IB = 400, .IH = 400, .IA = 40, .ICS = 18, .IDG = 6, .JSS = 300, .ISS = 1, .JZS = 2,
          .JS = 100, .LH0 = pool.LH0 >= 1 ? pool.LH0 : 3000, .KDZ = 0, .KZY = 0, .LABC = 3,
          .ZL = 0.0f, .XM2 = 0.0f};
}

// The stored values into `in`; false (the dialog takes its defaults) for a
// missing or empty file and, reported, for a value that cannot be read.
bool read_record(const std::string& file, HoopShearInput& in) {
  InputFile f(file);
  f.read(in.IB, in.IH, in.IA, in.ICS, in.JSS, in.ISS, in.LH0, in.JS, in.IDG, in.JZS, in.KDZ, in.KZY,
         in.LABC, in.ZL, in.XM2);
  f.check_field(1, kB, in.IB);
  f.check_field(2, kH, in.IH);
  f.check_field(3, kA, in.IA);
  f.check_field(7, kHn, in.LH0);
  f.check_field(10, kLegs, in.JZS);
  f.check(11, in.KDZ == 0 || in.KDZ == 1);
  f.check(12, in.KZY == 0 || in.KZY == 1);
  f.check_field(14, kN, in.ZL);
  f.check_field(15, kLoad, in.XM2);
  return f.accepted();
}

void put_fields(const HoopShearInput& in) {
  WDialogPutInteger(kA, in.IA);
  WDialogPutInteger(kHn, in.LH0);
  WDialogPutInteger(kB, in.IB);
  WDialogPutInteger(kH, in.IH);
  STCOMBCO(in.ICS, kConcrete, CONCRETE_GRADES_C13_C80);
  STCOMBGJ(in.JSS, kStirrups, BAR_GRADES);
  STCOMBGD(in.IDG, kDiameter, STIRRUP_DIAMETERS);
  PUTSPANP(kSpacing, in.JS);
  STCOMABC(in.LABC, kClass, BUILDING_CLASSES);
  STCOMBFB(in.ISS, kFibre, FIBRE_SHEET_KINDS);
  WDialogPutReal(kN, in.ZL, "(F9.2)");
  WDialogPutReal(kLoad, in.XM2, "(F9.3)");
  WDialogPutInteger(kLegs, in.JZS);
  WDialogPutCheckBox(kSeismic, in.KDZ == 1 ? 1 : 0);
  WDialogPutCheckBox(kImportant, in.KZY == 1 ? 1 : 0);
}

void accept(std::string& NAME, int& NERR, HoopShearInput& in) {
  accept_cover(kA, in.IA, NERR);
  WDialogGetInteger(kHn, in.LH0);
  if (in.LH0 <= 0) {
    input_message("柱高度 LH0 有误！", "严重错误!");
    NERR = 1;
  }
  WDialogGetReal(kN, in.ZL);
  WDialogGetReal(kLoad, in.XM2);
  WDialogGetInteger(kB, in.IB);
  if (in.IB == 0) {
    input_message("本软件暂时还不能计算圆截面柱受剪承载力！");
    NERR = 1;
  }
  if (in.IB > 0 && in.IB < 50) {
    input_message("矩形输入的 b 不能小于允许值 50 mm！");
    ++NERR;
  }
  WDialogGetInteger(kH, in.IH);
  if (in.IH < 50) {
    input_message("输入的 h 不能小于允许值 50 mm！");
    ++NERR;
  }
  if (in.IB == 0 && in.IH < 300) {
    input_message("圆截面直径 D 不得小于 300 mm！");
    NERR = 1;
  }
  // (The bars inside the section, h0 = h - a > 0, which the shear span
  // ratio Hn/(2 h0) divides by: the type's row, judged by the shell.)
  GTCOMBCO(kConcrete, CONCRETE_GRADES_C13_C80, in.ICS);
  reject_below_c15(in.ICS, NERR);
  GTCOMBGJ(kStirrups, BAR_GRADES, in.JSS);
  warn_hrb400_below_c25(in.JSS, in.ICS);
  GTCOMBGD(kDiameter, STIRRUP_DIAMETERS, in.IDG);
  GETPLSPN(kSpacing, in.JS);
  GTCOMABC(kClass, BUILDING_CLASSES, in.LABC);
  GTCOMBFB(kFibre, FIBRE_SHEET_KINDS, in.ISS);
  WDialogGetInteger(kLegs, in.JZS);
  // The existing column's capacity and the seismic section limit assume
  // stirrups: no legs is input the calculation cannot take.
  if (in.JZS == 0) {
    input_message("箍筋肢数不能是 0！");
    NERR = 1;
  }
  WDialogGetCheckBox(kSeismic, in.KDZ);
  WDialogGetCheckBox(kImportant, in.KZY);
  check_building_class(in.KDZ, in.LABC, in.ICS, NERR);
  // Kind 3 has no design strength for an important member (GB50367-2013 4.3.4).
  if (in.ISS == 3 && in.KZY == 1) {
    input_message("碳纤维高强III级(1800), 不能用于重要构件！", "错误!");
    NERR = 1;
  }
  NAME = member_name(kMemberName);
}

}  // namespace

void DLGCV506(const int& MODE, const int& LPATH, std::string& PATH, const HoopShearType& type,
              std::string& NAME, int& NERR, HoopShearInput& in) {
  NERR = 0;
  const std::string file = input_data_file(LPATH, type.data_file, PATH);
  if (MODE != 0 && MODE != 1) return;

  if (MODE == 1) {
    HoopShearInput stored = defaults(in);
    in = read_record(file, stored) ? stored : defaults(in);
    if (in.LH0 < 1) {
      input_message("柱高度 LH0 有误！", "严重错误!");
      NERR = 1;
    }
    put_fields(in);
    preview(in);
    return;
  }

  accept(NAME, NERR, in);

  std::string record;
  for (int v : {in.IB, in.IH, in.IA, in.ICS, in.JSS, in.ISS, in.LH0, in.JS, in.IDG, in.JZS, in.KDZ, in.KZY,
                in.LABC})
    record += Iw(v, 6) + ",";
  record += Fw(in.ZL, 12, 3) + "," + Fw(in.XM2, 12, 3);
  write_input_file(file, {record, kHeader});

  WDialogSelect(131);
  preview(in);
}

}  // namespace qov::frp
