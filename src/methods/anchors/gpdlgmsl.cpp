#include "methods/anchors/gpdlgmsl.h"

#include "basis/accept_checks.h"
#include "basis/input_file.h"
#include "methods/anchors/anchors.h"
#include "methods/anchors/figmsl.h"
#include "platform/fortran.h"
#include "platform/text.h"
#include "resources/dialog150_fields.h"
#include "resources/layout.h"
#include "toolkit/toolkit.h"

namespace qov::anchors {

namespace {

using namespace qov::dlg150;

constexpr int kDialog = 150;
const char* const kHeader = " 这是qovmsL屏幕交互输入形成的输入数据文件";

// No file: the real fields keep the texts of the resource. Two columns, the
// fewest the calculation takes (the field refuses fewer).
void put_defaults() {
  WDialogPutInteger(kRows, 2);
  WDialogPutInteger(kColumns, 2);
  WDialogPutInteger(kRowSpacing, 200);
  WDialogPutInteger(kColumnSpacing, 200);
  WDialogPutCheckBox(kNearEdge, 0);
}

void draw(const AnchorGroupType& type, const int& NB, const int& NH, const int& JS, const int& JS2,
          const float& XM2, const float& ZL, const float& TT) {
  if (type.shear) FIGMSV(JS, JS2, NB, NH, ZL, XM2, TT);
  else FIGMSL(JS2, NB, NH);
}

}  // namespace

void GPDLGMSL(const int& MODE, const int& LPATH, std::string& PATH, const AnchorGroupType& type,
              std::string& NAME, int& NERR, int& KZY, int& NB, int& NH, int& JS, int& JS2,
              float& XM2, float& ZL, float& TT) {
  NERR = 0;
  const basis::Rejections checks(NERR);
  const std::string file = basis::input_data_file(LPATH, type.file, PATH);
  if (MODE != 0 && MODE != 1) return;

  if (MODE == 1) {
    int nb = 0, nh = 0, js = JS, js2 = 0, kzy = KZY;
    float xm2 = 0, zl = 0, tt = TT;
    basis::InputFile f(file);
    if (type.shear) {
      f.read(nb, nh, js, js2, kzy, xm2, zl, tt);
      f.check_field(1, kRows, nb);
      f.check_field(2, kColumns, nh);
      f.check_field(3, kRowSpacing, js);
      f.check_field(4, kColumnSpacing, js2);
      f.check(5, fits_i6(kzy));
      f.check_field(6, kMoment, xm2);
      f.check_field(7, kForce, zl);
      f.check_field(8, kTorsion, tt);
    } else {
      f.read(nb, nh, js2, xm2, zl);
      f.check_field(1, kRows, nb);
      f.check_field(2, kColumns, nh);
      f.check_field(3, kColumnSpacing, js2);
      f.check_field(4, kMoment, xm2);
      f.check_field(5, kForce, zl);
    }
    if (!f.accepted()) {
      put_defaults();
      return;
    }
    NB = nb, NH = nh, JS = js, JS2 = js2, KZY = kzy, XM2 = xm2, ZL = zl, TT = tt;

    IGrSelect(3, kPreview);
    draw(type, NB, NH, JS, JS2, XM2, ZL, TT);
    WDialogPutInteger(kRows, NB);
    WDialogPutInteger(kColumns, NH);
    WDialogPutInteger(kRowSpacing, JS);
    WDialogPutInteger(kColumnSpacing, JS2);
    WDialogPutReal(kForce, ZL, "(F8.2)");
    WDialogPutReal(kMoment, XM2, "(F8.2)");
    WDialogPutReal(kTorsion, TT, "(F8.2)");
    basis::put_flag(kNearEdge, KZY);
    return;
  }

  // Accept mode: each rejection sets the error count to 1.
  WDialogGetInteger(kRows, NB);
  if (NB > type.max_rows) checks.reject(type.rows_message);
  WDialogGetInteger(kColumns, NH);
  if (NH > 5) checks.reject("锚栓列数超出本软件的计算范围！");
  WDialogGetInteger(kColumnSpacing, JS2);
  if (JS2 == 0) checks.reject("锚栓列间距不能是 0 ！");
  WDialogGetReal(kForce, ZL);
  WDialogGetReal(kMoment, XM2);
  if (type.shear) {
    WDialogGetInteger(kRowSpacing, JS);
    if (JS == 0) checks.reject("锚栓排间距不能是 0 ！");
    WDialogGetReal(kTorsion, TT);
    WDialogGetCheckBox(kNearEdge, KZY);
  } else {
    KZY = 0;
    JS = 200;
    TT = 0.0f;
  }
  NAME = basis::member_name(kMemberName);

  // The input-data file, rejected values included.
  std::string record;
  if (type.shear) {
    for (int x : {NB, NH, JS, JS2, KZY}) record += Iw(x, 6) + ",";
    record += Fw(XM2, 9, 2) + "," + Fw(ZL, 9, 2) + "," + Fw(TT, 9, 2);
  } else {
    for (int x : {NB, NH, JS2}) record += Iw(x, 6) + ",";
    record += Fw(XM2, 9, 2) + "," + Fw(ZL, 9, 2);
  }
  basis::write_input_file(file, {record, kHeader, type.names});

  WDialogSelect(kDialog);
  IGrSelect(3, kPreview);
  draw(type, NB, NH, JS, JS2, XM2, ZL, TT);
}

}  // namespace qov::anchors
