#include "methods/enlargement/gpdwvc.h"

#include "basis/accept_checks.h"
#include "basis/input_file.h"
#include "basis/lists.h"
#include "basis/selection_lists.h"
#include "platform/fortran.h"
#include "preview/qovfig2.h"
#include "resources/dialog152_fields.h"
#include "toolkit/toolkit.h"

namespace qov::enlargement {

using namespace qov::basis;

namespace {

const char* const kFile = "qov-0118.TXT";
const char* const kHeader = " 这是WUG-WLB屏幕交互输入形成的输入数据文件";
const char* const kNames1 = " IA,IB,IH,IBF,IHF,IBB,IBT,IHB,IC0,ICS,ISS,JSS,IDG,IDG1";
const char* const kNames2 = " JS,JS1,KDZ,LABC,MZS,MZ1,SCV,ZL,V,M";
const char* const kSpacings = " 100 150 200 250 3001000";
const char* const kFactors = "1.01.21.41.6";

// The wall with its flanges and the new layer.
void preview(const ShearWallInput& in) {
  IGrSelect(3, dlg152::kPreview);
  FIGI(13, 0, in.IB, in.IBT, in.IH, in.MZ1, static_cast<float>(in.IBB), static_cast<float>(in.IHB),
       static_cast<float>(in.IBF), static_cast<float>(in.IHF), 0.0f);
}

// A missing or empty file: the lists at their default items and a wall
// 200 x 3000 without flanges, a 100. The new layer 100 thick with bars at
// 200 and a shear of 500 kN, so that the defaults pass the dialog's checks
// (a spacing or a shear of 0 is refused).
void put_defaults() {
  WDialogPutCheckBox(dlg152::kSeismic, 0);
  WDialogPutMenu(dlg152::kConcreteOld, CONCRETE_GRADES_C20_C80, 3, 13, 2);  // C25
  WDialogPutMenu(dlg152::kSteelOld, BAR_GRADES, 3, 5, 2);                   // 300
  WDialogPutMenu(dlg152::kSpacingOld, kSpacings, 4, 6, 3);                  // 200
  WDialogPutMenu(dlg152::kDiameterOld, STIRRUP_DIAMETERS, 3, 7, 1);         // 6
  WDialogPutMenu(dlg152::kBuildingClass, BUILDING_CLASSES, 7, 3, 3);        // C类建筑
  WDialogPutMenu(dlg152::kAmplification, kFactors, 3, 4, 1);                // 1.0
  WDialogPutMenu(dlg152::kConcreteNew, CONCRETE_GRADES_C20_C80, 3, 13, 2);
  WDialogPutMenu(dlg152::kSteelNew, BAR_GRADES, 3, 5, 2);
  WDialogPutMenu(dlg152::kDiameterNew, STIRRUP_DIAMETERS, 3, 7, 1);
  WDialogPutInteger(dlg152::kCover, 100);
  WDialogPutInteger(dlg152::kBarsOld, 2);
  WDialogPutInteger(dlg152::kWeb, 200);
  WDialogPutInteger(dlg152::kLength, 3000);
  for (int f : {dlg152::kFlangeWidthTop, dlg152::kFlangeTop, dlg152::kFlangeWidthBottom,
                dlg152::kFlangeBottom})
    WDialogPutInteger(f, 0);
  WDialogPutInteger(dlg152::kThickness, 100);
  WDialogPutInteger(dlg152::kSpacingNew, 200);
  WDialogPutReal(dlg152::kShear, 500.0f, "(F9.2)");
}

}  // namespace

void GPDWVC(const int& MODE, const int& LPATH, std::string& PATH, std::string& NAME,
            ShearWallInput& in, int& NERR) {
  auto& [IA, IB, IH, IBF, IHF, IBB, IBT, IHB, IC0, ICS, ISS, JSS, IDG, IDG1, JS, JS1, KDZ, LABC,
         MZS, MZ1, SCV, ZL, V, M] = in;
  NERR = 0;
  const std::string file = input_data_file(LPATH, kFile, PATH);
  if (MODE != 0 && MODE != 1) return;

  if (MODE == 1) {
    // Line 1: 14 integers; line 2: 6 integers and 4 reals.
    ShearWallInput r = in;
    InputFile f(file);
    f.read(r.IA, r.IB, r.IH, r.IBF, r.IHF, r.IBB, r.IBT, r.IHB, r.IC0, r.ICS, r.ISS, r.JSS, r.IDG,
           r.IDG1, r.JS, r.JS1, r.KDZ, r.LABC, r.MZS, r.MZ1, r.SCV, r.ZL, r.V, r.M);
    // A stored value that its field does not take (a file edited by hand)
    // is as malformed as one that does not read.
    f.check_field(1, dlg152::kCover, r.IA);
    f.check_field(2, dlg152::kWeb, r.IB);
    f.check_field(3, dlg152::kLength, r.IH);
    f.check_field(4, dlg152::kFlangeWidthTop, r.IBF);
    f.check_field(5, dlg152::kFlangeTop, r.IHF);
    f.check_field(6, dlg152::kFlangeWidthBottom, r.IBB);
    f.check_field(7, dlg152::kThickness, r.IBT);
    f.check_field(8, dlg152::kFlangeBottom, r.IHB);
    f.check_field(16, dlg152::kSpacingNew, r.JS1);
    f.check_field(19, dlg152::kBarsOld, r.MZS);
    f.check_field(20, dlg152::kBarsNew, r.MZ1);
    f.check_field(22, dlg152::kAxialForce, r.ZL);
    f.check_field(23, dlg152::kShear, r.V);
    f.check_field(24, dlg152::kMoment, r.M);
    if (!f.accepted()) {
      put_defaults();
      KDZ = 0;
      IA = 100;
      return;
    }
    in = r;
    put_flag(dlg152::kSeismic, KDZ);
    STCOMBCT(IC0, dlg152::kConcreteOld, CONCRETE_GRADES_C20_C80);
    STCOMBCT(ICS, dlg152::kConcreteNew, CONCRETE_GRADES_C20_C80);
    STCOMBGJ(ISS, dlg152::kSteelOld, BAR_GRADES);
    STCOMBGJ(JSS, dlg152::kSteelNew, BAR_GRADES);
    STCOMBGD(IDG, dlg152::kDiameterOld, STIRRUP_DIAMETERS);
    STCOMBGD(IDG1, dlg152::kDiameterNew, STIRRUP_DIAMETERS);
    STCOMBJS(JS, dlg152::kSpacingOld, kSpacings);
    STCOMABC(LABC, dlg152::kBuildingClass, BUILDING_CLASSES);
    STCOMBCV(SCV, dlg152::kAmplification, kFactors);
    WDialogPutInteger(dlg152::kCover, IA);
    WDialogPutInteger(dlg152::kBarsOld, MZS);
    WDialogPutInteger(dlg152::kWeb, IB);
    WDialogPutInteger(dlg152::kLength, IH);
    WDialogPutInteger(dlg152::kFlangeWidthTop, IBF);
    WDialogPutInteger(dlg152::kFlangeTop, IHF);
    WDialogPutInteger(dlg152::kFlangeWidthBottom, IBB);
    WDialogPutInteger(dlg152::kFlangeBottom, IHB);
    WDialogPutInteger(dlg152::kThickness, IBT);
    WDialogPutInteger(dlg152::kBarsNew, MZ1);
    WDialogPutInteger(dlg152::kSpacingNew, JS1);
    WDialogPutReal(dlg152::kAxialForce, ZL, "(F9.2)");
    WDialogPutReal(dlg152::kMoment, M, "(F9.2)");
    WDialogPutReal(dlg152::kShear, V, "(F9.2)");
    preview(in);
    return;
  }

  // Accept mode: every check runs; each rejection sets the count to 1.
  const Rejections checks(NERR);
  WDialogGetInteger(dlg152::kWeb, IB);
  if (IB < 50) checks.reject("墙厚不能≤50mm ！");
  WDialogGetInteger(dlg152::kLength, IH);
  if (IH < 50) checks.reject("墙长不能≤50mm ！");
  // (A thickness of 0 adds nothing: the type's row, judged by the shell.)
  WDialogGetInteger(dlg152::kThickness, IBT);
  accept_cover(dlg152::kCover, IA, NERR);
  // (hw0 = hw - a divides the shear-span ratio: the end bars lie in the
  // near half of the wall, 2a < hw. The type's row, judged by the shell.)
  WDialogGetInteger(dlg152::kBarsOld, MZS);
  if (MZS == 0) checks.reject("一层内水平筋根数不能是 0 ！");
  WDialogGetInteger(dlg152::kBarsNew, MZ1);
  if (MZ1 == 0) checks.reject("一层内水平筋根数不能是 0 ！");
  WDialogGetInteger(dlg152::kFlangeWidthTop, IBF);
  WDialogGetInteger(dlg152::kFlangeTop, IHF);
  if (IHF == 0 && IBF != 0) checks.reject("受压翼缘宽和厚应同为0或同为非0 ！");
  if (IHF > 0 && IBF <= IB) checks.reject("受压翼缘宽不能≤腹板墙厚 ！");
  WDialogGetInteger(dlg152::kFlangeBottom, IHB);
  WDialogGetInteger(dlg152::kFlangeWidthBottom, IBB);
  if (IHB == 0 && IBB != 0) checks.reject("受拉翼缘宽和厚应同为0或同为非0 ！");
  if (IHB > 0 && IBB <= IB) checks.reject("受拉翼缘宽不能≤腹板墙厚 ！");
  WDialogGetInteger(dlg152::kBarsNew, MZ1);
  WDialogGetInteger(dlg152::kSpacingNew, JS1);
  if (JS1 == 0) checks.reject("水平筋竖向间距s不能是 0 ！");
  WDialogGetReal(dlg152::kMoment, M);
  WDialogGetReal(dlg152::kAxialForce, ZL);
  WDialogGetReal(dlg152::kShear, V);
  if (V < 0.01f) checks.reject("剪力V不能是 0 ！");
  GTCOMBCT(dlg152::kConcreteOld, CONCRETE_GRADES_C20_C80, IC0);
  GTCOMBCT(dlg152::kConcreteNew, CONCRETE_GRADES_C20_C80, ICS);
  if (ICS < IC0) checks.reject("新增混凝土强度等级应不小于原混凝土强度等级！");
  GTCOMBGD(dlg152::kDiameterOld, STIRRUP_DIAMETERS, IDG);
  GTCOMBGD(dlg152::kDiameterNew, STIRRUP_DIAMETERS, IDG1);
  GTCOMBJS(dlg152::kSpacingOld, kSpacings, JS);
  GTCOMBGJ(dlg152::kSteelOld, BAR_GRADES, ISS);
  GTCOMBGJ(dlg152::kSteelNew, BAR_GRADES, JSS);
  // GB50010-2010 4.1.2 (advice, not counted).
  if (ICS < 25 && ISS >= 400) input_message("400级和以上钢筋不能用在低于C25混凝土中 ！");
  GTCOMABC(dlg152::kBuildingClass, BUILDING_CLASSES, LABC);
  GTCOMBCV(dlg152::kAmplification, kFactors, SCV);
  WDialogGetCheckBox(dlg152::kSeismic, KDZ);
  check_building_class(KDZ, LABC, IC0, NERR);
  NAME = member_name(dlg152::kMemberName);

  // The input-data file, rejected values included.
  std::string line1, line2;
  for (int x : {IA, IB, IH, IBF, IHF, IBB, IBT, IHB, IC0, ICS, ISS, JSS, IDG, IDG1})
    line1 += (line1.empty() ? "" : ",") + Iw(x, 7);
  for (int x : {JS, JS1, KDZ, LABC, MZS, MZ1}) line2 += Iw(x, 5) + ",";
  line2 += Fw(SCV, 5, 1) + "," + Fw(ZL, 9, 2) + "," + Fw(V, 9, 2) + "," + Fw(M, 9, 2);
  write_input_file(file, {line1, line2, kHeader, kNames1, kNames2});

  WDialogSelect(152);
  preview(in);
}

}  // namespace qov::enlargement
