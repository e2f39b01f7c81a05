#include "methods/anchors/gpdlganv.h"

#include "basis/accept_checks.h"
#include "basis/input_file.h"
#include "methods/anchors/exponent_list.h"
#include "platform/fortran.h"
#include "platform/text.h"
#include "preview/figmsanv.h"
#include "resources/dialog154_fields.h"
#include "resources/layout.h"
#include "toolkit/toolkit.h"

namespace qov::anchors {

namespace {

using namespace qov::dlg154;

const char* const kFile = "qov-1004.TXT";
const char* const kHeader = " 这是qovmsANV屏幕交互输入形成的输入数据文件";
const char* const kNames = " ALF,ZL,ZLC,VL,VC";

void put_values(float alpha, float zl, float zlc, float vl, float vc) {
  STCOMCAL(alpha, kExponent, kExponentItems);
  label_capacities(alpha);
  WDialogPutReal(kTension, zl, "(F8.2)");
  WDialogPutReal(kTensionCapacity, zlc, "(F8.2)");
  WDialogPutReal(kShear, vl, "(F8.2)");
  WDialogPutReal(kShearCapacity, vc, "(F8.2)");
}

}  // namespace

void GPDLGANV(const int& MODE, const int& LPATH, std::string& PATH, std::string& NAME, int& NERR,
              float& ALF, float& ZL, float& ZLC, float& VL, float& VC) {
  NERR = 0;
  const basis::Rejections checks(NERR);
  const std::string file = basis::input_data_file(LPATH, kFile, PATH);
  if (MODE != 0 && MODE != 1) return;

  if (MODE == 1) {
    float in[5] = {};
    basis::InputFile f(file);
    f.read(in[0], in[1], in[2], in[3], in[4]);
    // alpha only chooses an item; the forces must be what their fields take.
    const int fields[4] = {kTension, kTensionCapacity, kShear, kShearCapacity};
    for (int i = 0; i < 4; ++i) f.check_field(i + 2, fields[i], in[i + 1]);
    if (!f.accepted()) {
      put_values(2.0f, 10.0f, 20.0f, 10.0f, 20.0f);
      return;
    }
    ALF = in[0], ZL = in[1], ZLC = in[2], VL = in[3], VC = in[4];
    IGrSelect(3, kPreview);
    FIGMSANV();
    put_values(ALF, ZL, ZLC, VL, VC);
    return;
  }

  // Accept mode: each rejection sets the error count to 1.
  GTCOMCAL(kExponent, kExponentItems, ALF);
  WDialogGetReal(kTension, ZL);
  WDialogGetReal(kTensionCapacity, ZLC);
  if (ZL > ZLC) checks.reject("N不能大于Nc ！");
  WDialogGetReal(kShear, VL);
  WDialogGetReal(kShearCapacity, VC);
  if (VL > VC) checks.reject("V不能大于Vc ！");
  NAME = basis::member_name(kMemberName);

  // The input-data file, rejected values included.
  basis::write_input_file(file, {Fw(ALF, 9, 2) + "," + Fw(ZL, 9, 2) + "," + Fw(ZLC, 9, 2) + "," +
                                     Fw(VL, 9, 2) + "," + Fw(VC, 9, 2),
                                 kHeader, kNames});

  WDialogSelect(154);
  IGrSelect(3, kPreview);
  FIGMSANV();
}

}  // namespace qov::anchors
