#include "methods/anchors/gpdlglv.h"

#include "basis/accept_checks.h"
#include "basis/input_file.h"
#include "basis/lists.h"
#include "basis/selection_lists.h"
#include "methods/anchors/anchor_checks.h"
#include "methods/anchors/anchors.h"
#include "methods/anchors/lists.h"
#include "platform/fortran.h"
#include "platform/text.h"
#include "preview/figanchor.h"
#include "toolkit/toolkit.h"

namespace qov::anchors {

namespace {

const char* const kHeader = " 这是qov-LOCV屏幕交互输入形成的输入数据文件";
const char* const kNames = " IH,IE,JL,JD,JR,JS2,ICS,IHEF,JZS,KSK,MPP,IALF,MXH,AS,DJM,PSIUV";
const char* const kLeverNames = " 有压紧螺栓KEY=1,LF基材表面至被固定件半厚距离,锚栓受到的拉力";

void put_defaults() {
  WDialogPutInteger(kRight, 450);
  WDialogPutInteger(kLeft, 450);
  WDialogPutInteger(kLower, 450);
  WDialogPutMenu(kConcrete, basis::CONCRETE_GRADES_C20_C80, 3, 13, 2);  // C25
  WDialogPutMenu(kSize, kSizeItems, 3, 13, 2);            // M8
  WDialogPutMenu(kSteel, kSteelItems, 3, 4, 3);           // 6.8
  WDialogPutMenu(kProduct, kProductItems, 20, 5, 1);
  WDialogPutMenu(kCount, kCountItems12, 1, 2, 1);
  WDialogPutMenu(kSeismic, kSeismicItems, 13, 4, 1);
  WDialogPutMenu(kPsiUvList, kPsiUvItems, 3, 3, 1);
  WDialogPutInteger(kHef, 300);
  WDialogPutInteger(kS2, 400);
  WDialogPutInteger(kThickness, 300);
  WDialogPutInteger(kEccentricity, 0);
  WDialogPutInteger(kAngle, 0);
  WDialogPutReal(kArea, 10.0f, "(F8.2)");
}

}  // namespace

void GPDLGLV(const int& MODE, const int& LPATH, std::string& PATH, const AnchorShearType& type,
             std::string& NAME, int& NERR, int& IH, int& IE, int& JL, int& JTOP, int& JD, int& JR,
             int& JS1, int& JS2, int& ICS, int& MPP, std::string& MXH, int& IHEF, int& JZS,
             int& KSK, int& KEY, int& LF, float& AS, float& DJM, int& IALF, float& PSIUV,
             float& ZN) {
  NERR = 0;
  const basis::Rejections checks(NERR);
  const bool lever = type.lever;
  const std::string file = basis::input_data_file(LPATH, type.file, PATH);
  if (MODE != 0 && MODE != 1) return;

  if (MODE == 1) {
    // The value records: 12 integers, the size and three reals; for 1003 two
    // integers and a real more.
    int in[12] = {};
    std::string size;
    float as = 0, grade = 0, psi = 0;
    int key = 0, lf = 0;
    float zn = 0;
    basis::InputFile f(file);
    for (int& x : in) f.read(x);
    f.read(size, as, grade, psi);
    if (lever) f.read(key, lf, zn);
    // The first value the records cannot have held counts as unreadable.
    for (int i = 0; i < 12; ++i) f.check(i + 1, fits_i6(in[i]));
    f.check(14, fits_f82(as));
    f.check(15, fits_f82(grade));
    f.check(16, fits_f82(psi));
    if (lever) {
      f.check(17, fits_i6(key));
      f.check(18, fits_i6(lf));
      f.check(19, fits_f82(zn));
    }
    if (!f.accepted()) {
      put_defaults();
      return;
    }
    int* const out[12] = {&IH, &IE, &JL, &JD, &JR, &JS2, &ICS, &IHEF, &JZS, &KSK, &MPP, &IALF};
    for (int i = 0; i < 12; ++i) *out[i] = in[i];
    MXH = size;
    AS = as;
    DJM = grade;
    PSIUV = psi;

    JTOP = 600;
    WDialogPutInteger(kRight, JR);
    basis::STCOMBCT(ICS, kConcrete, basis::CONCRETE_GRADES_C20_C80);
    STCOMMXH(MXH, kSize, kSizeItems);
    STCOMMDJ(DJM, kSteel, kSteelItems);
    WDialogPutInteger(kLower, JD);
    WDialogPutInteger(kLeft, JL);
    SETCOMPP(MPP, kProduct, kProductItems);
    STCOMMG(JZS, kCount, kCountItems12);
    STCOMCSK(KSK, kSeismic, kSeismicItems);
    STCMPSIV(PSIUV, kPsiUvList, kPsiUvItems);
    WDialogPutInteger(kThickness, IH);
    WDialogPutInteger(kEccentricity, IE);
    WDialogPutInteger(kS2, JS2);
    WDialogPutInteger(kHef, IHEF);
    WDialogPutInteger(kAngle, IALF);
    WDialogPutReal(kArea, AS, "(F8.2)");
    IGrSelect(3, kPicture);
    JS1 = 0;
    FIGANCHORV(JZS, JL, JTOP, JD, JR, JS1, JS2, IH, IHEF, IALF);
    if (lever) {
      KEY = key;
      LF = lf;
      ZN = zn;
      basis::put_flag(kClampNut, KEY);
      WDialogPutInteger(kLever, LF);
      WDialogPutReal(kTension, ZN, "(F8.2)");
    }
    return;
  }

  // Accept mode: each rejection sets the error count to 1.
  WDialogGetInteger(kRight, JR);
  WDialogGetInteger(kLower, JD);
  WDialogGetInteger(kLeft, JL);
  if (JR < 36 || JD < 36 || JL < 36) checks.reject("最小边距不能小于36mm(JGJ145-2013第7.1.2条) ！");
  basis::GTCOMBCT(kConcrete, basis::CONCRETE_GRADES_C20_C80, ICS);
  GTCOMMXH(kSize, kSizeItems, MXH);
  WDialogGetInteger(kThickness, IH);
  GTCOMMDJ(kSteel, kSteelItems, DJM);
  GETCOMPP(kProduct, kProductItems, MPP);
  check_product(MPP, NERR);
  GTCOMMG(kCount, kCountItems12, JZS);
  GTCOMCSK(kSeismic, kSeismicItems, KSK);
  check_anchor_for_seismic(MPP, KSK, NERR);
  GTCMPSIV(kPsiUvList, kPsiUvItems, PSIUV);
  check_thickness(IH, NERR);
  WDialogGetInteger(kEccentricity, IE);
  // A negative eccentricity (only from an edited input-data file) would turn
  // psi_e,v = 1/(1 + 2 e_v/(3 c1)) infinite or negative.
  if (IE < 0) checks.reject("剪力偏心距e不能小于0 ！");
  JS1 = 0;
  WDialogGetInteger(kS2, JS2);
  WDialogGetInteger(kHef, IHEF);
  JTOP = far_edge_drawn(IHEF);
  // Without an embedment depth the breakout has no body (h_ef^0.2 = 0).
  check_embedment(IHEF, NERR);
  if (JZS > 1 && JS2 < 40) checks.reject("锚栓间距s2不能小于40mm ！");
  check_thickness_for_hef(IH, IHEF, NERR);
  WDialogGetInteger(kAngle, IALF);
  if (IALF < 0 || IALF > 180) checks.reject("剪力作用方向角度αv暂时不能超出0至180度 ！");
  check_edge_distances(JZS, JL, JD, IHEF, NERR);

  WDialogGetReal(kArea, AS);
  check_anchor_area(AS, NERR);
  KEY = 0;
  if (lever) {
    WDialogGetCheckBox(kClampNut, KEY);
    WDialogGetInteger(kLever, LF);
    WDialogGetReal(kTension, ZN);
    // With the nut the lever arm l0 is L itself, without it L + d/2.
    if (KEY == 1 && LF < 1) {
      checks.reject("有压紧螺帽时，基材表面至被固定件距离L必须大于0 ！");
    } else if (LF < 0) {
      checks.reject("基材表面至被固定件距离L不能小于0 ！");
    }
    if (ZN < 0.0f) checks.reject("锚栓受的总拉力N不能小于0 ！");
  }

  {
    // The drawing clears s2 of a single anchor; the spacing typed is kept
    // (the calculation reads it only for a pair).
    int upper = JTOP, s1 = 0, s2 = JS2;
    IGrSelect(3, kPicture);
    FIGANCHORV(JZS, JL, upper, JD, JR, s1, s2, IH, IHEF, IALF);
  }
  NAME = basis::member_name(kName);

  // The input-data file, rejected values included.
  std::string record;
  for (int x : {IH, IE, JL, JD, JR, JS2, ICS, IHEF, JZS, KSK, MPP, IALF}) record += Iw(x, 6) + ",";
  record += Aw(MXH, 4) + "," + Fw(AS, 8, 2) + "," + Fw(DJM, 8, 2) + "," + Fw(PSIUV, 8, 2);
  if (lever)
    basis::write_input_file(file, {record, Iw(KEY, 6) + "," + Iw(LF, 6) + "," + Fw(ZN, 8, 2),
                                   kHeader, kNames, kLeverNames});
  else
    basis::write_input_file(file, {record, kHeader, kNames});

  WDialogSelect(type.dialog);
  IGrSelect(3, kPicture);
  int upper = 600, s1 = 0, s2 = JS2;
  FIGANCHORV(JZS, JL, upper, JD, JR, s1, s2, IH, IHEF, IALF);
}

}  // namespace qov::anchors
