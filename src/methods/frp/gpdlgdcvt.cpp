#include "methods/frp/gpdlgdcvt.h"

#include "basis/accept_checks.h"
#include "basis/input_file.h"
#include "basis/lists.h"
#include "basis/selection_lists.h"
#include "methods/frp/fibre_lists.h"
#include "methods/frp/figio.h"
#include "platform/fortran.h"
#include "resources/dialog162_fields.h"
#include "toolkit/model.h"
#include "toolkit/toolkit.h"

namespace qov::frp {

using namespace qov::basis;

namespace {

const char* const kHeader = " 这是QOV-CRAVT屏幕交互输入形成的输入数据文件";

// The section with its flanges; 503 has no compression flange.
void preview(const BeamServiceType& type, const BeamServiceInput& in) {
  IGrSelect(3, dlg162::kPreview);
  const float bfc = type.deflection ? static_cast<float>(in.KBF) : 0.0f;
  const float hfc = type.deflection ? in.HFB : 0.0f;
  FIGIO(13, -1, in.IB, in.IH, static_cast<float>(in.IBF), in.HF, bfc, hfc, 0.0f);
}

void put_defaults(const BeamServiceType& type) {
  WDialogPutInteger(dlg162::kDepthOrSpan, type.default_a);
  WDialogPutInteger(dlg162::kCover, type.default_c);
  WDialogPutInteger(dlg162::kWidth, 250);
  WDialogPutInteger(dlg162::kHeight, 600);
  WDialogPutInteger(dlg162::kFlangeWidth, 400);
  WDialogPutReal(dlg162::kFlangeDepth, 150.0f, "(F6.1)");
  WDialogPutMenu(dlg162::kConcrete, CONCRETE_GRADES_C20_C80, 3, 13, 2);  // C25
  WDialogPutMenu(dlg162::kSteelModulus, STEEL_MODULI, 6, 4, 2);          // 200000
  WDialogPutMenu(dlg162::kFibre, FIBRE_SHEET_PRODUCTS, 21, 8, 1);
  WDialogPutInteger(dlg162::kSheetWidth, 120);
  WDialogPutReal(dlg162::kMoment, 10.0f, "(F9.2)");
  WDialogPutReal(dlg162::kBarsOrDiameter, 20.0f, "(F9.2)");
  WDialogPutReal(dlg162::kBarsAbove, 800.0f, "(F9.1)");
  WDialogPutReal(dlg162::kThickness, 0.5f, "(F5.3)");
}

// The value record of the type, in its order.
std::string record_of(const BeamServiceType& type, const BeamServiceInput& in) {
  std::string r = Iw(in.IB, 6) + "," + Iw(in.IH, 6) + "," + Iw(in.IBF, 6) + ",";
  if (type.deflection) r += Iw(in.KBF, 6) + ",";
  r += Fw(in.HF, 7, 1);
  if (type.deflection) r += "," + Fw(in.HFB, 7, 1);
  for (int x : {in.IA, in.ICS, in.IC, in.ISS, in.JBF}) r += "," + Iw(x, 4);
  r += "," + Fw(in.AS, 12, 1) + "," + Fw(in.DEQ, 7, 2) + "," + Fw(in.ES, 9, 0) + "," +
       Fw(in.TF, 6, 3) + "," + Fw(in.Mq, 12, 2);
  if (type.deflection) r += "," + Fw(in.Mq2, 12, 2);
  return r;
}

}  // namespace

void GPDLGDCVT(const int& MODE, const int& LPATH, std::string& PATH, const BeamServiceType& type,
               std::string& NAME, BeamServiceInput& in, int& NERR) {
  NERR = 0;
  const std::string file = input_data_file(LPATH, type.data_file, PATH);
  if (MODE != 0 && MODE != 1) return;
  const bool d = type.deflection;

  if (MODE == 1) {
    BeamServiceInput t = in;
    InputFile f(file);
    if (d)
      f.read(t.IB, t.IH, t.IBF, t.KBF, t.HF, t.HFB, t.IA, t.ICS, t.IC, t.ISS, t.JBF, t.AS, t.DEQ,
             t.ES, t.TF, t.Mq, t.Mq2);
    else
      f.read(t.IB, t.IH, t.IBF, t.HF, t.IA, t.ICS, t.IC, t.ISS, t.JBF, t.AS, t.DEQ, t.ES, t.TF, t.Mq);
    // A stored value that its field does not take is as malformed as one
    // that does not read (numbered as in the record).
    const int k = d ? 1 : 0;  // 504 has KBF before HF and HFB after it
    f.check_field(1, dlg162::kWidth, t.IB);
    f.check_field(2, dlg162::kHeight, t.IH);
    f.check_field(3, dlg162::kFlangeWidth, t.IBF);
    if (d) f.check_field(4, dlg162::kTopFlangeWidth, t.KBF);
    f.check_field(4 + k, dlg162::kFlangeDepth, t.HF);
    if (d) f.check_field(6, dlg162::kTopFlangeDepth, t.HFB);
    f.check_field(5 + 2 * k, dlg162::kDepthOrSpan, t.IA);
    f.check_field(7 + 2 * k, dlg162::kCover, t.IC);
    f.check_field(9 + 2 * k, dlg162::kSheetWidth, t.JBF);
    f.check_field(10 + 2 * k, dlg162::kBarsAbove, t.AS);
    f.check_field(11 + 2 * k, dlg162::kBarsOrDiameter, t.DEQ);
    f.check_field(13 + 2 * k, dlg162::kThickness, t.TF);
    f.check_field(14 + 2 * k, dlg162::kMoment, t.Mq);
    if (d) f.check_field(17, dlg162::kMomentAfter, t.Mq2);
    if (!f.accepted()) {
      put_defaults(type);
      return;
    }
    in = t;

    WDialogPutInteger(dlg162::kWidth, in.IB);
    WDialogPutInteger(dlg162::kHeight, in.IH);
    WDialogPutInteger(dlg162::kFlangeWidth, in.IBF);
    WDialogPutReal(dlg162::kFlangeDepth, in.HF, "(F6.1)");
    STCOMBCT(in.ICS, dlg162::kConcrete, CONCRETE_GRADES_C20_C80);
    STCOMBES(in.ES, dlg162::kSteelModulus, STEEL_MODULI);
    STCOMBF8(in.ISS, dlg162::kFibre, FIBRE_SHEET_PRODUCTS);
    WDialogPutReal(dlg162::kMoment, in.Mq, "(F11.2)");
    WDialogPutReal(dlg162::kBarsOrDiameter, in.DEQ, "(F8.2)");
    WDialogPutReal(dlg162::kBarsAbove, in.AS, "(F9.1)");
    WDialogPutReal(dlg162::kThickness, in.TF, "(F6.3)");
    WDialogPutInteger(dlg162::kCover, in.IC);
    WDialogPutInteger(dlg162::kDepthOrSpan, in.IA);
    WDialogPutInteger(dlg162::kSheetWidth, in.JBF);
    if (d) {
      WDialogPutInteger(dlg162::kTopFlangeWidth, in.KBF);
      WDialogPutReal(dlg162::kTopFlangeDepth, in.HFB, "(F8.1)");  // as the field shows it
      WDialogPutReal(dlg162::kMomentAfter, in.Mq2, "(F11.2)");
    }
    preview(type, in);
    return;
  }

  // Accept mode: the checks in their order.
  WDialogGetReal(dlg162::kMoment, in.Mq);
  if (in.Mq < 0.01f) {
    input_message(d ? "原弯矩值Mq1不能≤0 ！" : "弯矩值Mq不能≤ 0 ！");
    NERR = 1;
  }
  if (d) {
    WDialogGetReal(dlg162::kMomentAfter, in.Mq2);
    if (in.Mq2 <= in.Mq) {
      input_message("弯矩值Mq2不能≤Mq1 ！");
      NERR = 1;
    }
  }
  WDialogGetReal(dlg162::kBarsOrDiameter, in.DEQ);
  if (in.DEQ < 0.01f) {
    input_message(d ? "As不能是 0 ！" : "等效直径不能是 0 ！");
    NERR = 1;
  }
  WDialogGetReal(dlg162::kBarsAbove, in.AS);
  if (!d && in.AS < 0.01f) {
    input_message("As不能≤ 0 ！");
    NERR = 1;
  }
  WDialogGetReal(dlg162::kFlangeDepth, in.HF);
  if (in.HF < -0.01f) {
    input_message("Hf不能< 0 ！");
    NERR = 1;
  }
  WDialogGetReal(dlg162::kThickness, in.TF);
  if (in.TF <= 0.001f) {
    input_message("tf不能≤ 0 ！");
    NERR = 1;
  }
  read_section_size(dlg162::kWidth, dlg162::kHeight, in.IB, in.IH, "输入的", NERR);
  if (d) {
    WDialogGetInteger(dlg162::kTopFlangeWidth, in.KBF);
    WDialogGetReal(dlg162::kTopFlangeDepth, in.HFB);
    if (static_cast<float>(in.IH) <= in.HFB) {
      input_message("h'f不能大于h！");
      NERR = 1;
    }
  }
  WDialogGetInteger(dlg162::kFlangeWidth, in.IBF);
  if (in.IBF >= 1 && in.IBF <= in.IB) {
    input_message("bf不应小于b！");
    NERR = 1;
  }
  // Advice only: a flange needs both its width and its thickness.
  if ((in.IBF == 0 && in.HF >= 0.1f) || (in.IBF > 0 && in.HF < 0.1f)) input_message("bf与hf应同为0或同＞0！");
  if (d && ((in.KBF == 0 && in.HFB >= 0.1f) || (in.KBF > 0 && in.HFB < 0.1f)))
    input_message("b'f与h'f应同为0或同＞0！");
  if (static_cast<float>(in.IH) <= in.HF) {
    input_message("hf不能大于h！");
    NERR = 1;
  }
  GTCOMBCT(dlg162::kConcrete, CONCRETE_GRADES_C20_C80, in.ICS);
  GTCOMBES(dlg162::kSteelModulus, STEEL_MODULI, in.ES);
  GTCOMBF8(dlg162::kFibre, FIBRE_SHEET_PRODUCTS, in.ISS);
  WDialogGetInteger(dlg162::kCover, in.IC);
  if (in.IC == 0) {
    input_message(d ? "钢筋中心至混凝土近边距离不能是 0 ！" : "保护层厚度不能是 0 ！");
    NERR = 1;
  }
  WDialogGetInteger(dlg162::kDepthOrSpan, in.IA);
  if (in.IA == 0) {
    input_message(d ? "梁的计算跨度l0不能是 0 ！" : "钢筋中心至混凝土近边距离不能是 0 ！");
    NERR = 1;
  }
  // (The tension bars inside the section, h0 = h - a above zero, are judged
  // after this routine as the type's row describes its fields.)
  WDialogGetInteger(dlg162::kSheetWidth, in.JBF);
  // The sheet lies on the tension face: the flange when it is wider, else the web.
  const int face = in.IBF > in.IB ? in.IBF : in.IB;
  if (in.JBF > face) {
    input_message("纤维宽度不能大于梁底宽度！");
    NERR = 1;
  }
  NAME = member_name(dlg162::kMemberName);

  write_input_file(file, {record_of(type, in), kHeader, type.names});
  WDialogSelect(type.dialog);
  preview(type, in);
}

}  // namespace qov::frp
