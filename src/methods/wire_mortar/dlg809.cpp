#include "methods/wire_mortar/dlg809.h"

#include "basis/accept_checks.h"
#include "basis/input_file.h"
#include "basis/lists.h"
#include "basis/selection_lists.h"
#include "platform/fortran.h"
#include "preview/qovfig.h"
#include "resources/dialog114_fields.h"
#include "resources/layout.h"
#include "toolkit/toolkit.h"

namespace qov::wire_mortar {

using namespace qov::basis;

namespace {

const char* const kFile = "qovdg809.TXT";
const char* const kHeader = " 这是QOV0809屏幕交互输入形成的输入数据文件";
const char* const kNames = " IB,IH,IA,IAB,IT,ICS,ISS,JSS,MC,IDG,LH0,IBD,IBF,AS,ASB,XM1,XM2";

// The beam section inside the outline of its laminate, in the selected
// picture.
void preview(const DeflectionInput& in) {
  ZDCFIG(in.IB, in.IH, in.IB + 2 * in.IT, in.IH + 2 * in.IT);
}

// Without a file. The beam has no compression bars (A's keeps the
// resource's 0.0), so a' is 0 as the check of "计算" wants it; the resource's
// 40 would be refused until one of the two was changed.
void put_defaults() {
  using namespace dlg809;
  WDialogPutInteger(kWidth, 250);
  WDialogPutInteger(kHeight, 600);
  WDialogPutMenu(kConcrete, CONCRETE_GRADES_C13_C80, 3, 24, 6);  // C18
  WDialogPutMenu(kBarSteel, BAR_GRADES, 3, 5, 2);               // 300
  WDialogPutMenu(kMeshSteel, BAR_GRADES, 3, 5, 4);              // 400
  WDialogPutMenu(kMortarGrade, MORTAR_GRADES, 3, 5, 3);         // M40
  WDialogPutMenu(kMeshDiameter, STIRRUP_DIAMETERS, 3, 7, 1);    // 6 mm
  WDialogPutInteger(kDepth, 40);
  WDialogPutInteger(kCompressionDepth, 0);
  WDialogPutInteger(kMortar, 25);
  WDialogPutInteger(kSpan, 4000);
  WDialogPutInteger(kSoffitBars, 11);
  WDialogPutInteger(kSideBars, 16);
}

bool read_record(const std::string& file, DeflectionInput& in) {
  using namespace dlg809;
  DeflectionInput r;
  InputFile f(file);
  f.read(r.IB, r.IH, r.IA, r.IAB, r.IT, r.ICS, r.ISS, r.JSS, r.MC, r.IDG, r.LH0, r.IBD, r.IBF,
         r.AS, r.ASB, r.XM1, r.XM2);
  f.check_field(1, kWidth, r.IB);
  f.check_field(2, kHeight, r.IH);
  f.check_field(3, kDepth, r.IA);
  f.check_field(4, kCompressionDepth, r.IAB);
  f.check_field(5, kMortar, r.IT);
  f.check_field(11, kSpan, r.LH0);
  f.check_field(12, kSoffitBars, r.IBD);
  f.check_field(13, kSideBars, r.IBF);
  f.check_field(14, kTensionBars, r.AS);
  f.check_field(15, kCompressionBars, r.ASB);
  f.check_field(16, kMomentBefore, r.XM1);
  f.check_field(17, kMomentAfter, r.XM2);
  if (!f.accepted()) return false;
  in = r;
  return true;
}

void put_values(const DeflectionInput& in) {
  using namespace dlg809;
  WDialogPutInteger(kWidth, in.IB);
  WDialogPutInteger(kHeight, in.IH);
  STCOMBCO(in.ICS, kConcrete, CONCRETE_GRADES_C13_C80);
  STCOMBGJ(in.ISS, kBarSteel, BAR_GRADES);
  STCOMBGJ(in.JSS, kMeshSteel, BAR_GRADES);
  STCOMBMO(in.MC, kMortarGrade, MORTAR_GRADES);
  STCOMBGD(in.IDG, kMeshDiameter, STIRRUP_DIAMETERS);
  WDialogPutInteger(kDepth, in.IA);
  WDialogPutInteger(kMortar, in.IT);
  WDialogPutInteger(kSpan, in.LH0);
  WDialogPutInteger(kSoffitBars, in.IBD);
  WDialogPutInteger(kSideBars, in.IBF);
  WDialogPutInteger(kCompressionDepth, in.IAB);
  WDialogPutReal(kMomentBefore, in.XM1, "(F8.2)");
  WDialogPutReal(kMomentAfter, in.XM2, "(F8.2)");
  WDialogPutReal(kCompressionBars, in.ASB, "(F8.1)");
  WDialogPutReal(kTensionBars, in.AS, "(F8.1)");
  IGrSelect(3, kPreview);
  preview(in);
}

}  // namespace

void DLG809(const int& MODE, const int& LPATH, std::string& PATH, std::string& NAME,
            DeflectionInput& in, int& NERR) {
  using namespace dlg809;
  NERR = 0;
  const std::string file = input_data_file(LPATH, kFile, PATH);
  if (MODE != 0 && MODE != 1) return;

  if (MODE == 1) {
    if (!read_record(file, in)) {
      put_defaults();
      return;
    }
    put_values(in);
    return;
  }

  // Accept mode.
  read_section_size(kWidth, kHeight, in.IB, in.IH, "矩形输入的", NERR);
  WDialogGetInteger(kDepth, in.IA);
  WDialogGetInteger(kMortar, in.IT);
  if (in.IT < 20) {
    input_message("砂浆厚不能< 20mm ！");
    NERR = 1;
  }
  WDialogGetInteger(kSpan, in.LH0);
  WDialogGetInteger(kSoffitBars, in.IBD);
  WDialogGetInteger(kSideBars, in.IBF);
  WDialogGetInteger(kCompressionDepth, in.IAB);
  WDialogGetReal(kMomentBefore, in.XM1);
  WDialogGetReal(kCompressionBars, in.ASB);
  check_compression_bars(in.ASB, in.IAB, NERR);
  // (The depths h0 = h - a and h0 - a', the bars inside the beam, are judged
  // after this routine as the type's row describes its fields.)
  WDialogGetReal(kTensionBars, in.AS);
  if (in.AS < 0.1f) {
    input_message("纵向受力钢筋截面积As不能是0 ！");
    NERR = 1;
  }
  WDialogGetReal(kMomentAfter, in.XM2);
  // f2 is the deflection of the increment Mq - M0q on the strengthened
  // section (CECS242-2016 5.7): a moment that falls after strengthening has
  // no such increment, and the sum would give a deflection below f1, even a
  // negative one.
  if (in.XM2 < in.XM1) {
    input_message("Mq不能小于Moq！");
    ++NERR;
  }
  GTCOMBCO(kConcrete, CONCRETE_GRADES_C13_C80, in.ICS);
  reject_below_c15(in.ICS, NERR);
  GTCOMBGJ(kBarSteel, BAR_GRADES, in.ISS);
  warn_hrb400_below_c25(in.ISS, in.ICS);
  GTCOMBGJ(kMeshSteel, BAR_GRADES, in.JSS);
  GTCOMBMO(kMortarGrade, MORTAR_GRADES, in.MC);
  GTCOMBGD(kMeshDiameter, STIRRUP_DIAMETERS, in.IDG);
  NAME = member_name(kMemberName);

  // The input-data file, rejected values included.
  std::string record;
  for (int x : {in.IB, in.IH, in.IA, in.IAB, in.IT, in.ICS, in.ISS, in.JSS, in.MC, in.IDG, in.LH0,
                in.IBD, in.IBF})
    record += Iw(x, 6) + ",";
  record += Fw(in.AS, 9, 2) + "," + Fw(in.ASB, 9, 2) + "," + Fw(in.XM1, 9, 2) + "," +
            Fw(in.XM2, 9, 2);
  write_input_file(file, {record, kHeader, kNames});

  WDialogSelect(114);
  IGrSelect(3, kPreview);
  preview(in);
}

}  // namespace qov::wire_mortar
