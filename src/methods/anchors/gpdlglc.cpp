#include "methods/anchors/gpdlglc.h"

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

const char* const kFile = "qov-1001.TXT";
const char* const kHeader = " 这是qov-LOCC屏幕交互输入形成的输入数据文件";
const char* const kNames = " IH,IE,JL,JD,JS1,JS2,ICS,IHEF,JZS,KSK,MPP,MXH,AS,DJM";

void put_defaults() {
  WDialogPutMenu(kConcrete, basis::CONCRETE_GRADES_C20_C80, 3, 13, 2);  // C25
  WDialogPutMenu(kSize, kSizeItems, 3, 13, 2);            // M8
  WDialogPutMenu(kSteel, kSteelItems, 3, 4, 3);           // 6.8
  WDialogPutMenu(kProduct, kProductItems, 20, 5, 1);
  WDialogPutMenu(kCount, kCountItems124, 1, 3, 1);
  WDialogPutMenu(kSeismic, kSeismicItems, 13, 4, 1);
  WDialogPutInteger(kLeft, 450);
  WDialogPutInteger(kLower, 450);
  WDialogPutInteger(kHef, 300);
  WDialogPutInteger(kS2, 400);
  WDialogPutInteger(kThickness, 300);
  WDialogPutInteger(kEccentricity, 0);
  WDialogPutInteger(kS1, 100);
  WDialogPutReal(kArea, 10.0f, "(F8.2)");
}

}  // namespace

void GPDLGLC(const int& MODE, const int& LPATH, std::string& PATH, std::string& NAME, int& NERR,
             int& IH, int& IE, int& JL, int& JD, int& JS1, int& JS2, int& ICS, int& MPP,
             std::string& MXH, int& IHEF, int& JZS, int& KSK, float& AS, float& DJM) {
  NERR = 0;
  const basis::Rejections checks(NERR);
  const std::string file = basis::input_data_file(LPATH, kFile, PATH);
  if (MODE != 0 && MODE != 1) return;

  if (MODE == 1) {
    // The value record: 11 integers, the size, As and the grade.
    int in[11] = {};
    std::string size;
    float as = 0, grade = 0;
    basis::InputFile f(file);
    for (int& x : in) f.read(x);
    f.read(size, as, grade);
    // The first value the record cannot have held counts as unreadable.
    for (int i = 0; i < 11; ++i) f.check(i + 1, fits_i6(in[i]));
    f.check(13, fits_f82(as));
    f.check(14, fits_f82(grade));
    if (!f.accepted()) {
      put_defaults();
      return;
    }
    int* const out[11] = {&IH, &IE, &JL, &JD, &JS1, &JS2, &ICS, &IHEF, &JZS, &KSK, &MPP};
    for (int i = 0; i < 11; ++i) *out[i] = in[i];
    MXH = size;
    AS = as;
    DJM = grade;

    const int R = far_edge(IHEF);
    basis::STCOMBCT(ICS, kConcrete, basis::CONCRETE_GRADES_C20_C80);
    STCOMMXH(MXH, kSize, kSizeItems);
    STCOMMDJ(DJM, kSteel, kSteelItems);
    WDialogPutInteger(kLower, JD);
    WDialogPutInteger(kLeft, JL);
    SETCOMPP(MPP, kProduct, kProductItems);
    STCOMMGS(JZS, kCount, kCountItems124);
    STCOMCSK(KSK, kSeismic, kSeismicItems);
    WDialogPutInteger(kThickness, IH);
    WDialogPutInteger(kEccentricity, IE);
    WDialogPutInteger(kS1, JS1);
    WDialogPutInteger(kS2, JS2);
    WDialogPutInteger(kHef, IHEF);
    WDialogPutReal(kArea, AS, "(F8.2)");
    IGrSelect(3, kPicture);
    FIGANCHOR1(JZS, JL, R, JD, R, JS1, JS2, IHEF);
    return;
  }

  // Accept mode: each rejection sets the error count to 1.
  WDialogGetInteger(kLower, JD);
  WDialogGetInteger(kLeft, JL);
  if (JL < 36 || JD < 36) checks.reject("最小边距不能小于6dnom(JGJ145-2013第7.1.2条) ！");
  basis::GTCOMBCT(kConcrete, basis::CONCRETE_GRADES_C20_C80, ICS);
  // GB55021-2021 6.9.2: advice only.
  if (ICS < 25)
    basis::input_message("2022年及以后工程，混凝土强度等级不能低于C25(GB55021-2021第6.9.2条) ！");
  GTCOMMXH(kSize, kSizeItems, MXH);
  GTCOMMDJ(kSteel, kSteelItems, DJM);
  GETCOMPP(kProduct, kProductItems, MPP);
  check_product(MPP, NERR);
  GTCOMMGS(kCount, kCountItems124, JZS);
  GTCOMCSK(kSeismic, kSeismicItems, KSK);
  check_anchor_for_seismic(MPP, KSK, NERR);

  WDialogGetInteger(kThickness, IH);
  check_thickness(IH, NERR);
  WDialogGetInteger(kEccentricity, IE);
  // A negative eccentricity (only from an edited input-data file) would turn
  // psi_e,N = 1/(1 + 2 e0/s_cr,N) infinite or negative.
  if (IE < 0) checks.reject("拉力偏心距e不能小于0 ！");
  WDialogGetInteger(kS1, JS1);
  WDialogGetInteger(kS2, JS2);
  WDialogGetInteger(kHef, IHEF);
  const int R = far_edge(IHEF);
  // Without an embedment depth there is no concrete cone (s_cr,N = 0).
  check_embedment(IHEF, NERR);
  if (JZS >= 2 && JS1 < 40) checks.reject("锚栓间距s1不能小于40mm ！");
  if (JZS == 4 && JS2 < 40) checks.reject("锚栓间距s2不能小于40mm ！");
  check_thickness_for_hef(IH, IHEF, NERR);
  check_edge_distances(JZS, JL, JD, IHEF, NERR);

  WDialogGetReal(kArea, AS);
  check_anchor_area(AS, NERR);
  NAME = basis::member_name(kName);

  // The input-data file, rejected values included.
  std::string record;
  for (int x : {IH, IE, JL, JD, JS1, JS2, ICS, IHEF, JZS, KSK, MPP}) record += Iw(x, 6) + ",";
  record += Aw(MXH, 4) + "," + Fw(AS, 8, 2) + "," + Fw(DJM, 8, 2);
  basis::write_input_file(file, {record, kHeader, kNames});

  WDialogSelect(139);
  IGrSelect(3, kPicture);
  FIGANCHOR1(JZS, JL, R, JD, R, JS1, JS2, IHEF);
}

}  // namespace qov::anchors
