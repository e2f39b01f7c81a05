#include "methods/enlargement/gpdcczd.h"

#include <cmath>

#include "basis/accept_checks.h"
#include "basis/input_file.h"
#include "basis/lists.h"
#include "basis/selection_lists.h"
#include "platform/fortran.h"
#include "preview/qovfig.h"
#include "resources/dialog159_fields.h"
#include "toolkit/toolkit.h"

namespace qov::enlargement {

using namespace qov::basis;

namespace {

const char* const kFile = "qov-0120.TXT";
const char* const kHeader = " 这是QOV-GPDCCZD屏幕交互输入形成的输入数据文件";
const char* const kNames1 = " IA,IAS,ID1,ID2,IC0,ICS,ISS,JSS,KDZ,LH0";
const char* const kNames2 = " PJLMIN,AS,XM1,XM2,ZL";

// Target minimum ratios of the ring: 0.00, then 0.50 to 1.30 per cent.
const char* const kMinRatios = "0.000.500.550.600.650.700.750.800.850.900.951.001.051.101.151.201.251.30";

// The existing circle D1 inside the enlarged circle D2.
void preview(const CircularEnlargementInput& in) {
  IGrSelect(3, dlg159::kPreview);
  DBCIRCLE(in.ID1, in.ID2, 0);
}

// A missing or empty file: the lists at their default items, the circles,
// and bars and a load that pass the dialog's checks.
void put_defaults() {
  WDialogPutCheckBox(dlg159::kSeismic, 0);
  WDialogPutMenu(dlg159::kConcreteOld, CONCRETE_GRADES_C9_C80, 3, 28, 12);  // C20
  WDialogPutMenu(dlg159::kBarsOld, BAR_GRADES, 3, 5, 2);                    // 300
  WDialogPutMenu(dlg159::kConcreteNew, CONCRETE_GRADES_C20_C80, 3, 13, 2);  // C25
  WDialogPutMenu(dlg159::kBarsNew, BAR_GRADES, 3, 5, 3);                    // 335
  WDialogPutMenu(dlg159::kMinRatio, kMinRatios, 4, 18, 1);                  // 0.00
  WDialogPutInteger(dlg159::kDiameterOld, 600);
  WDialogPutInteger(dlg159::kCoverOld, 40);
  WDialogPutInteger(dlg159::kLength, 3000);
  WDialogPutInteger(dlg159::kDiameterNew, 800);
  WDialogPutInteger(dlg159::kCover, 45);
  WDialogPutReal(dlg159::kForce, 3000.0f, "(F9.2)");
  WDialogPutReal(dlg159::kMomentLarger, 600.0f, "(F9.2)");
  WDialogPutReal(dlg159::kMomentSmaller, 400.0f, "(F9.2)");
  WDialogPutReal(dlg159::kBars, 2000.0f, "(F9.1)");
}

}  // namespace

void GPDCCZD(const int& MODE, const int& LPATH, std::string& PATH, std::string& NAME,
             CircularEnlargementInput& in, int& NERR) {
  auto& [IA, IAS, ID1, ID2, IC0, ICS, ISS, JSS, KDZ, LH0, PJLMIN, AS, XM1, XM2, ZL] = in;
  NERR = 0;
  const std::string file = input_data_file(LPATH, kFile, PATH);
  if (MODE != 0 && MODE != 1) return;

  if (MODE == 1) {
    // Two value records: 10 integers, then 5 reals.
    CircularEnlargementInput r = in;
    InputFile f(file);
    f.read(r.IA, r.IAS, r.ID1, r.ID2, r.IC0, r.ICS, r.ISS, r.JSS, r.KDZ, r.LH0);
    f.read(r.PJLMIN, r.AS, r.XM1, r.XM2, r.ZL);
    // A stored value that its field does not take (a file edited by hand)
    // is as malformed as one that does not read.
    f.check_field(1, dlg159::kCoverOld, r.IA);
    f.check_field(2, dlg159::kCover, r.IAS);
    f.check_field(3, dlg159::kDiameterOld, r.ID1);
    f.check_field(4, dlg159::kDiameterNew, r.ID2);
    f.check_field(10, dlg159::kLength, r.LH0);
    f.check_field(12, dlg159::kBars, r.AS);
    f.check_field(13, dlg159::kMomentSmaller, r.XM1);
    f.check_field(14, dlg159::kMomentLarger, r.XM2);
    f.check_field(15, dlg159::kForce, r.ZL);
    if (!f.accepted()) {
      put_defaults();
      return;
    }
    in = r;
    WDialogPutCheckBox(dlg159::kSeismic, KDZ == 1 ? 1 : 0);
    STCOMBCD(IC0, dlg159::kConcreteOld, CONCRETE_GRADES_C9_C80);
    STCOMBGJ(ISS, dlg159::kBarsOld, BAR_GRADES);
    STCOMBCT(ICS, dlg159::kConcreteNew, CONCRETE_GRADES_C20_C80);
    STCOMBGJ(JSS, dlg159::kBarsNew, BAR_GRADES);
    STCOMBPJL(PJLMIN, dlg159::kMinRatio, kMinRatios);
    WDialogPutInteger(dlg159::kDiameterOld, ID1);
    WDialogPutInteger(dlg159::kCoverOld, IA);
    WDialogPutInteger(dlg159::kLength, LH0);
    WDialogPutInteger(dlg159::kDiameterNew, ID2);
    WDialogPutInteger(dlg159::kCover, IAS);
    // The reals in the fields' own format: what they show is what is stored.
    WDialogPutReal(dlg159::kForce, ZL, "(F9.2)");
    WDialogPutReal(dlg159::kMomentLarger, XM2, "(F9.2)");
    WDialogPutReal(dlg159::kMomentSmaller, XM1, "(F9.2)");
    WDialogPutReal(dlg159::kBars, AS, "(F9.1)");
    preview(in);
    return;
  }

  // Accept mode: every check runs; each rejection sets the count to 1.
  const Rejections checks(NERR);
  WDialogGetInteger(dlg159::kDiameterOld, ID1);
  if (ID1 <= 200) checks.reject("原柱直径不能≤200mm ！");
  WDialogGetInteger(dlg159::kDiameterNew, ID2);
  if (ID2 <= ID1) checks.reject("加固后柱直径不能≤原柱直径 ！");
  if (ID2 - ID1 <= 100) checks.reject("柱直径增加不能≤100mm ！");
  WDialogGetInteger(dlg159::kCoverOld, IA);
  if (IA == 0) checks.reject("原钢筋中心至原混凝土近边距离不能是 0 ！");
  // The bar circle of radius D1/2 - a1 carries the existing bars.
  if (IA > 0 && ID1 > 200 && 2 * IA >= ID1) checks.reject("原钢筋中心至原混凝土近边距离应小于原柱半径 ！");
  WDialogGetInteger(dlg159::kCover, IAS);
  if (IAS == 0) checks.reject("新钢筋中心至新混凝土近边距离不能是 0 ！");
  // The new bars lie in the ring: a < (D2 - D1)/2.
  if (IAS > 0 && ID2 - ID1 > 100 && 2 * IAS >= ID2 - ID1)
    checks.reject("新钢筋中心至新混凝土近边距离应小于新增圆环厚度 ！");
  WDialogGetInteger(dlg159::kLength, LH0);
  if (LH0 == 0) checks.reject("柱高不能是 0 ！");
  WDialogGetReal(dlg159::kMomentLarger, XM2);
  WDialogGetReal(dlg159::kMomentSmaller, XM1);
  if (std::fabs(XM1) > XM2) checks.reject("|M1|不能大于M2 ！");
  WDialogGetReal(dlg159::kForce, ZL);
  // The load is shared in proportion to the axial stiffness: N divides.
  if (ZL <= 0.0f) checks.reject("柱轴力N不能是0,也不能用于受拉计算！");
  WDialogGetReal(dlg159::kBars, AS);
  if (AS < 0.1f) checks.reject("原纵筋面积As不能是 0 ！");
  GTCOMBCD(dlg159::kConcreteOld, CONCRETE_GRADES_C9_C80, IC0);
  GTCOMBCT(dlg159::kConcreteNew, CONCRETE_GRADES_C20_C80, ICS);
  if (ICS < IC0) checks.reject("新增混凝土强度等级应不小于原混凝土强度等级！");
  GTCOMBGJ(dlg159::kBarsOld, BAR_GRADES, ISS);
  GTCOMBGJ(dlg159::kBarsNew, BAR_GRADES, JSS);
  // GB50010-2010 4.1.2: HRB400 and above want concrete of C25 or more (advice).
  if (ICS < 25 && ISS >= 400) input_message("400级和以上钢筋不能用在低于C25混凝土中 ！");
  GETCMPJL(dlg159::kMinRatio, kMinRatios, PJLMIN);
  WDialogGetCheckBox(dlg159::kSeismic, KDZ);
  NAME = member_name(dlg159::kMemberName);

  // The input-data file, rejected values included: 10 integers (I7), then
  // the ratio (F9.4) and 4 reals (F9.2).
  std::string first;
  for (int x : {IA, IAS, ID1, ID2, IC0, ICS, ISS, JSS, KDZ}) first += Iw(x, 7) + ",";
  first += Iw(LH0, 7);
  std::string second = Fw(PJLMIN, 9, 4);
  for (float x : {AS, XM1, XM2, ZL}) second += "," + Fw(x, 9, 2);
  write_input_file(file, {first, second, kHeader, kNames1, kNames2});

  WDialogSelect(159);
  preview(in);
}

}  // namespace qov::enlargement
