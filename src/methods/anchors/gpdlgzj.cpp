#include "methods/anchors/gpdlgzj.h"

#include "basis/accept_checks.h"
#include "basis/input_file.h"
#include "basis/lists.h"
#include "methods/anchors/bar_lists.h"
#include "platform/fortran.h"
#include "platform/text.h"
#include "preview/sfigembed.h"
#include "resources/dialog140_fields.h"
#include "resources/layout.h"
#include "toolkit/toolkit.h"

namespace qov::anchors {

namespace {

using namespace qov::dlg140;

const char* const kConcreteItems =
    "C13C14C15C16C17C18C19C20C21C22C23C24C25C30C35C40C45C50C55C60C65C70C75C80";
const char* const kBarGradeItems = "335400500";
const char* const kDiameterItems = "  8 10 12 14 16 18 20 22 25 28 32 36 40 50";
const char* const kFile = "qov-1007.TXT";
const char* const kHeader = " 这是qov-1007屏幕交互输入形成的输入数据文件";
const char* const kNames = " ICS,ISS,JD,IDG,JC,JS1,JS2,KEY,LD,KD,PBR,PSW,PTS";

// The defaults: C20 (the lowest grade a member takes), 400, d 12, stirrups
// 6, s1 300, s2 30, c 25, no fast-curing adhesive, intensity 6 or less, site
// classes 1 or 2, every factor 1.0.
void put_defaults() {
  basis::STCOMBCO(20, kConcrete, kConcreteItems);
  basis::STCOMBJQ(400, kBarGrade, kBarGradeItems);
  basis::STCOMDZ(12, kBarDiameter, kDiameterItems);
  STCOMB3G(6, kStirrupDiameter, kStirrupItems);
  WDialogPutInteger(kSpacing, 300);
  WDialogPutInteger(kEdge, 30);
  STCOMCCC(25, kCover, kCoverItems);
  WDialogPutCheckBox(kFastCuring, 0);
  SETCOMLD(1, kIntensity, kIntensityItems);
  STCOMMCD(1, kSite, kSiteItems);
  WDialogPutReal(kPsiBr, 1.0f, "(F8.2)");
  WDialogPutReal(kPsiW, 1.0f, "(F7.2)");
  WDialogPutReal(kPsiT, 1.0f, "(F7.2)");
}

int selected(int field) {
  int item = 0;
  WDialogGetMenu(field, item);
  return item;
}

}  // namespace

void GPDLGZJ(const int& MODE, const int& LPATH, std::string& PATH, std::string& NAME, int& NERR,
             int& ICS, int& ISS, int& JD, int& IDG, int& JC, int& JS1, int& JS2, int& KEY,
             int& LD, int& KD, float& PBR, float& PSW, float& PTS) {
  NERR = 0;
  const basis::Rejections checks(NERR);
  KEY = 0;
  const std::string file = basis::input_data_file(LPATH, kFile, PATH);
  if (MODE != 0 && MODE != 1) return;

  if (MODE == 1) {
    int in[10] = {};
    float psi[3] = {};
    basis::InputFile f(file);
    for (int& x : in) f.read(x);
    f.read(psi[0], psi[1], psi[2]);
    // What the lists show needs no check; the cover draws the preview and is
    // printed in I3; the other values must be what their fields take.
    f.check(5, in[4] >= 0 && in[4] <= 999);
    f.check_field(6, kSpacing, in[5]);
    f.check_field(7, kEdge, in[6]);
    f.check_field(11, kPsiBr, psi[0]);
    f.check_field(12, kPsiW, psi[1]);
    f.check_field(13, kPsiT, psi[2]);
    if (!f.accepted()) {
      put_defaults();
      return;
    }
    int* const out[10] = {&ICS, &ISS, &JD, &IDG, &JC, &JS1, &JS2, &KEY, &LD, &KD};
    for (int i = 0; i < 10; ++i) *out[i] = in[i];
    PBR = psi[0], PSW = psi[1], PTS = psi[2];

    basis::STCOMBCO(ICS, kConcrete, kConcreteItems);
    basis::STCOMBJQ(ISS, kBarGrade, kBarGradeItems);
    basis::STCOMDZ(JD, kBarDiameter, kDiameterItems);
    STCOMB3G(IDG, kStirrupDiameter, kStirrupItems);
    SETCOMLD(LD, kIntensity, kIntensityItems);
    STCOMMCD(KD, kSite, kSiteItems);
    WDialogPutInteger(kSpacing, JS1);
    WDialogPutInteger(kEdge, JS2);
    basis::put_flag(kFastCuring, KEY);
    STCOMCCC(JC, kCover, kCoverItems);
    WDialogPutReal(kPsiBr, PBR, "(F8.2)");
    WDialogPutReal(kPsiW, PSW, "(F7.2)");
    WDialogPutReal(kPsiT, PTS, "(F7.2)");
    IGrSelect(3, kPreview);
    SFIGEMBED(JC, JS1, JS2);
    return;
  }

  // Accept mode: each rejection sets the error count to 1.
  basis::GTCOMDZ(kBarDiameter, kDiameterItems, JD);
  GTCOMB3G(kStirrupDiameter, kStirrupItems, IDG);
  basis::GTCOMBCO(kConcrete, kConcreteItems, ICS);
  basis::GTCOMBJQ(kBarGrade, kBarGradeItems, ISS);
  if (JD > 32) checks.reject("植筋直径不得大于32mm！");
  GETCOMLD(kIntensity, kIntensityItems, LD);
  GTCOMMCD(kSite, kSiteItems, KD);
  // A list that a stored value left unfilled shows nothing to calculate with.
  if (selected(kIntensity) < 1) checks.reject("请选择设防烈度 ！");
  if (selected(kSite) < 1) checks.reject("请选择场地类别 ！");
  WDialogGetInteger(kSpacing, JS1);
  if (JS1 < 5 * JD) checks.reject("植筋间距s1不得小于5d！");
  WDialogGetInteger(kEdge, JS2);
  if (static_cast<float>(JS2) < 2.5f * static_cast<float>(JD)) {
    checks.reject("植筋间距s2不得小于2.5d！");
  }
  WDialogGetCheckBox(kFastCuring, KEY);
  GTCOMCCC(kCover, kCoverItems, JC);
  if (selected(kCover) < 1) checks.reject("请选择保护层厚c ！");
  WDialogGetReal(kPsiBr, PBR);
  if (PBR > 1.4f && ICS < 25) checks.reject("悬挑构件，混凝土强度等级不得小于C25！");
  if (PBR <= 1.4f && ICS < 20) checks.reject("非悬挑的一般构件，混凝土强度等级不得小于C20！");
  WDialogGetReal(kPsiW, PSW);
  WDialogGetReal(kPsiT, PTS);
  NAME = basis::member_name(kMemberName);

  // The input-data file, rejected values included.
  std::string record;
  for (int x : {ICS, ISS, JD, IDG, JC, JS1, JS2, KEY, LD, KD}) record += Iw(x, 6) + ",";
  record += Fw(PBR, 8, 2) + "," + Fw(PSW, 8, 2) + "," + Fw(PTS, 8, 2);
  basis::write_input_file(file, {record, kHeader, kNames});

  WDialogSelect(140);
  IGrSelect(3, kPreview);
  SFIGEMBED(JC, JS1, JS2);
}

}  // namespace qov::anchors
