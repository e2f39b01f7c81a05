#include "methods/wire_mortar/dlg808.h"

#include "basis/accept_checks.h"
#include "basis/input_file.h"
#include "basis/lists.h"
#include "basis/selection_lists.h"
#include "platform/fortran.h"
#include "preview/qovfig.h"
#include "resources/dialog113_fields.h"
#include "resources/layout.h"
#include "toolkit/toolkit.h"

namespace qov::wire_mortar {

using namespace qov::basis;

namespace {

const char* const kFile = "qovdg808.TXT";
const char* const kHeader = " 这是QOV0807屏幕交互输入形成的输入数据文件";
const char* const kNames = " IB,IH,IA,IC,IT,ICS,IH1,IH2,IDG,IB1,IB2,IBD,IBF,KZY,ES,EM,XM2";
const std::string_view BAR_DIAMETERS_12_50 = " 12 14 16 18 20 22 25 28 32 36 40 50";

// The beam section inside the outline of its laminate, in the selected
// picture.
void preview(const CrackWidthInput& in) {
  ZDCFIG(in.IB, in.IH, in.IB + 2 * in.IT, in.IH + 2 * in.IT);
}

// Without a file; M_q keeps the resource's 0.00.
void put_defaults() {
  using namespace dlg808;
  WDialogPutInteger(kWidth, 250);
  WDialogPutInteger(kHeight, 550);
  WDialogPutMenu(kMortarGrade, MORTAR_GRADES, 3, 5, 3);       // M40
  WDialogPutMenu(kBarModulus, STEEL_MODULI, 6, 4, 2);         // 200000
  WDialogPutMenu(kMeshModulus, STEEL_MODULI, 6, 4, 2);        // 200000
  WDialogPutMenu(kMeshDiameter, STIRRUP_DIAMETERS, 3, 7, 1);  // 6 mm
  WDialogPutMenu(kDiameter1, BAR_DIAMETERS_12_50, 3, 12, 5);  // 20 mm
  WDialogPutMenu(kDiameter2, BAR_DIAMETERS_12_50, 3, 12, 4);  // 18 mm
  WDialogPutInteger(kCover, 20);
  WDialogPutInteger(kDepth, 40);
  WDialogPutInteger(kSoffitBars, 11);
  WDialogPutInteger(kSideBars, 16);
  WDialogPutInteger(kBars1, 2);
  WDialogPutInteger(kBars2, 2);
  WDialogPutInteger(kMortar, 25);
  WDialogPutCheckBox(kRepeated, 0);
}

bool read_record(const std::string& file, CrackWidthInput& in) {
  using namespace dlg808;
  CrackWidthInput r;
  InputFile f(file);
  f.read(r.IB, r.IH, r.IA, r.IC, r.IT, r.ICS, r.IH1, r.IH2, r.IDG, r.IB1, r.IB2, r.IBD, r.IBF,
         r.KZY, r.ES, r.EM, r.XM2);
  f.check_field(1, kWidth, r.IB);
  f.check_field(2, kHeight, r.IH);
  f.check_field(3, kDepth, r.IA);
  f.check_field(4, kCover, r.IC);
  f.check_field(5, kMortar, r.IT);
  f.check_field(10, kBars1, r.IB1);
  f.check_field(11, kBars2, r.IB2);
  f.check_field(12, kSoffitBars, r.IBD);
  f.check_field(13, kSideBars, r.IBF);
  f.check_field(17, kMoment, r.XM2);
  if (!f.accepted()) return false;
  in = r;
  return true;
}

// The moment is shown in the field's own format (F8.2): a shorter one would
// drop the second decimal that the file keeps.
void put_values(const CrackWidthInput& in) {
  using namespace dlg808;
  WDialogPutInteger(kWidth, in.IB);
  WDialogPutInteger(kHeight, in.IH);
  STCOMBMO(in.ICS, kMortarGrade, MORTAR_GRADES);
  STCOMBES(in.ES, kBarModulus, STEEL_MODULI);
  STCOMBES(in.EM, kMeshModulus, STEEL_MODULI);
  STCOMBGD(in.IDG, kMeshDiameter, STIRRUP_DIAMETERS);
  STCOMDIA(in.IH1, kDiameter1, BAR_DIAMETERS_12_50);
  STCOMDIA(in.IH2, kDiameter2, BAR_DIAMETERS_12_50);
  WDialogPutInteger(kCover, in.IC);
  WDialogPutInteger(kDepth, in.IA);
  WDialogPutInteger(kSoffitBars, in.IBD);
  WDialogPutInteger(kSideBars, in.IBF);
  WDialogPutInteger(kBars1, in.IB1);
  WDialogPutInteger(kBars2, in.IB2);
  WDialogPutInteger(kMortar, in.IT);
  WDialogPutReal(kMoment, in.XM2, "(F8.2)");
  put_flag(kRepeated, in.KZY);
  IGrSelect(3, kPreview);
  preview(in);
}

}  // namespace

void DLG808(const int& MODE, const int& LPATH, std::string& PATH, std::string& NAME,
            CrackWidthInput& in, int& NERR) {
  using namespace dlg808;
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
  WDialogGetInteger(kCover, in.IC);
  if (in.IC == 0) {
    input_message("保护层厚不能是 0 ！");
    NERR = 1;
  }
  WDialogGetInteger(kMortar, in.IT);
  if (in.IT < 20) {
    input_message("砂浆厚不能< 20mm ！");
    NERR = 1;
  }
  WDialogGetInteger(kSoffitBars, in.IBD);
  WDialogGetInteger(kSideBars, in.IBF);
  WDialogGetInteger(kBars1, in.IB1);
  WDialogGetInteger(kBars2, in.IB2);
  WDialogGetReal(kMoment, in.XM2);
  GTCOMBMO(kMortarGrade, MORTAR_GRADES, in.ICS);
  GTCOMBES(kBarModulus, STEEL_MODULI, in.ES);
  GTCOMBES(kMeshModulus, STEEL_MODULI, in.EM);
  GTCOMBGD(kMeshDiameter, STIRRUP_DIAMETERS, in.IDG);
  GTCOMDIA(kDiameter1, BAR_DIAMETERS_12_50, in.IH1);
  GTCOMDIA(kDiameter2, BAR_DIAMETERS_12_50, in.IH2);
  WDialogGetCheckBox(kRepeated, in.KZY);
  NAME = member_name(kMemberName);

  // The input-data file, rejected values included.
  std::string record;
  for (int x : {in.IB, in.IH, in.IA, in.IC, in.IT, in.ICS, in.IH1, in.IH2, in.IDG, in.IB1, in.IB2,
                in.IBD, in.IBF, in.KZY})
    record += Iw(x, 6) + ",";
  record += Fw(in.ES, 9, 0) + "," + Fw(in.EM, 9, 0) + "," + Fw(in.XM2, 9, 2);
  write_input_file(file, {record, kHeader, kNames});

  WDialogSelect(113);
  IGrSelect(3, kPreview);
  preview(in);
}

}  // namespace qov::wire_mortar
