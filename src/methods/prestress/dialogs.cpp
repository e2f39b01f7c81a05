#include "methods/prestress/dialogs.h"

#include <cmath>
#include <initializer_list>

#include "basis/accept_checks.h"
#include "basis/input_file.h"
#include "basis/lists.h"
#include "basis/selection_lists.h"
#include "basis/type_rows.h"
#include "methods/prestress/tendons.h"
#include "platform/fortran.h"
#include "preview/qovfig.h"
#include "resources/dialog107_fields.h"
#include "resources/dialog148_fields.h"
#include "toolkit/toolkit.h"

namespace qov::prestress {

using namespace qov::basis;

namespace {

const SaggingTieType kSaggingTieTypes[] = {
    {.code = 301, .file = "qov301IN.TXT", .prestressing_steel = true, .tie_below = true},
    {.code = 302, .file = "qovb302I.TXT"},
    {.code = 303, .file = "qov303IN.TXT", .anchor_drop = true},
    {.code = 304, .file = "spcv-304.TXT"},
};

}  // namespace

const SaggingTieType& sagging_tie_type(int code) {
  return basis::row_of(kSaggingTieTypes, code, 2);
}

namespace {

// The value record of an input-data file: integers, then reals. False (the
// dialog takes its defaults) for a missing file, and for a record that cannot
// be read or holds a value outside what the dialog's fields take (an edited
// file), which is reported.
bool read_record(const std::string& file, std::initializer_list<int*> ints,
                 std::initializer_list<float*> reals) {
  InputFile f(file);
  for (int* x : ints) {
    f.read(*x);
    f.check(f.count(), *x >= -99999 && *x <= 999999);
  }
  for (float* x : reals) {
    f.read(*x);
    f.check(f.count(), std::fabs(*x) <= 9999999.0f);
  }
  return f.accepted();
}

// Integers as I6 with a comma after each but the last.
std::string int_record(std::initializer_list<int> values) {
  std::string s;
  bool first = true;
  for (int x : values) {
    if (!first) s += ",";
    s += Iw(x, 6);
    first = false;
  }
  return s;
}

// The flange of a T or basket section ends above the soffit: its bottom
// (u + h'f below the top) lies within the height h.
void check_flange_depth(int bf, int bottom, int h, int& NERR) {
  if (bf > 0 && h >= 50 && bottom >= h) Rejections(NERR).reject("翼缘底面应在梁底以上(u+h'f应小于h)！");
}

// The accept check every sagging-tie dialog makes of the tie's cover a (and
// then of the flange: basis's check_flange_pair; b'f over b is judged after
// the dialog routine, as the type's row describes its fields).
void check_a(int IA, int& NERR) {
  if (IA == 0) Rejections(NERR).reject("a不能是 0 ！");
}

// The concrete grade a prestressed strengthening should have (a warning, not
// counted).
void warn_low_concrete(int IC0) {
  if (IC0 < 20) input_message("预应力加固法混凝土强度等级不宜低于C20 ！", "警告！");
}

// ---- dialog 107 ---------------------------------------------------------------

void preview107(const SaggingTieType& type, const SaggingTieBeam& v, int u) {
  IGrSelect(3, dlg107::kPreview);
  const SoffitWork work{SoffitWork::Tendons, type.tie_below};
  SFIGPC(work, v.IB, v.IH, v.IBF, v.IHF, u, v.IA, v.IAP, v.ASB, 0.0f);
}

void defaults_spb(const SaggingTieType& type, SaggingTieBeam& v) {
  using namespace dlg107;
  WDialogPutInteger(kB, 200);
  WDialogPutInteger(kH, 700);
  WDialogPutMenu(kConcrete, CONCRETE_GRADES_C13_C80, 3, 24, 6);  // C18
  WDialogPutMenu(kBarGrade, BAR_GRADES, 3, 5, 2);                // 300
  if (type.prestressing_steel)
    WDialogPutMenu(kTendon, PRESTRESSING_TENDON_KINDS, 10, 10, 1);
  else
    WDialogPutMenu(kTendon, TENDON_KINDS, 10, 12, 1);
  WDialogPutMenu(kLayout, SUPPORT_LAYOUTS, 10, 3, 2);  // 跨内双支点
  WDialogPutInteger(kA, 40);
  WDialogPutInteger(kAp2, 40);
  WDialogPutInteger(kBf, 400);
  WDialogPutInteger(kHf, 100);
  WDialogPutInteger(kU, 0);
  WDialogPutInteger(kAp, 50);
  v.SSP = 0.65f;
  WDialogPutReal(kLevel, v.SSP, "(F4.2)");
  WDialogPutReal(kTheta, 0.0f, "(F7.4)");
  WDialogPutReal(kMu, 0.0f, "(F5.3)");
  WDialogPutReal(kKappa, 0.004f, "(F7.4)");
  WDialogPutInteger(kSpan, 1000);
  WDialogPutInteger(kL2, 1000);
  WDialogPutInteger(kDrop, 0);
  WDialogPutInteger(kLx, 3000);
  WDialogPutCheckBox(kCracked, 0);
  WDialogPutCheckBox(kLowRelax, 1);
}

void defaults_302(SaggingTieBeam& v) {
  using namespace dlg107;
  WDialogPutInteger(kB, 200);
  WDialogPutInteger(kH, 700);
  WDialogPutMenu(kConcrete, CONCRETE_GRADES_C13_C80, 3, 24, 6);  // C18
  WDialogPutMenu(kBarGrade, BAR_GRADES, 3, 5, 2);                // 300
  WDialogPutMenu(kTendon, BAR_GRADES, 3, 5, 5);                  // 500
  WDialogPutInteger(kHf, 100);
  WDialogPutInteger(kA, 40);
  WDialogPutInteger(kAp2, 40);
  WDialogPutInteger(kBf, 400);
  WDialogPutInteger(kAp, 50);
  v.SSP = 0.85f;
  WDialogPutReal(kLevel, v.SSP, "(F4.2)");
}

// The existing bars As and A's with the checks of both dialog-107 routines;
// a' (IAB) is read before.
void read_bars(SaggingTieBeam& v, int& NERR) {
  using namespace dlg107;
  const Rejections checks(NERR);
  WDialogGetReal(kAs, v.AS);
  if (v.AS < 0.1f) checks.reject("纵向受拉钢筋截面积As不能是0 ！");
  WDialogGetReal(kAsp, v.ASB);
  check_compression_bars(v.ASB, v.IAB, NERR);
}

// The prestress level is sigma_con over the tie's strength (f_ptk, the
// yield strength of threaded and ordinary bars): above 1 the tie would be
// stressed beyond what it can take.
void check_level_within_strength(float level, int& NERR) {
  if (level > 1.0f) Rejections(NERR).reject("预应力程度不能大于 1 (σcon不能超过预应力筋强度) ！");
}

// Checks shared by codes 301, 302 and 303 that keep the calculation away
// from a tie without prestress or stressed beyond its strength (a zero or
// negative effective depth is judged after the dialog routine, as the
// type's row describes its fields).
void check_level(const SaggingTieBeam& v, int& NERR) {
  const Rejections checks(NERR);
  if (v.SSP <= 0.0f) checks.reject("预应力程度应大于 0 ！");
  check_level_within_strength(v.SSP, NERR);
}

}  // namespace

void grey_ignored_drop(const SaggingTieType& type) {
  using namespace dlg107;
  if (!type.anchor_drop) return;
  int KS = 1;
  GTCOMBSP(kLayout, SUPPORT_LAYOUTS, KS);
  WDialogFieldState(kDrop, KS <= 2 ? 1 : 0);
}

void GPDLGSPB(const int& MODE, const int& LPATH, std::string& PATH, const SaggingTieType& type,
              std::string& NAME, int& NERR, SaggingTieBeam& v) {
  using namespace dlg107;
  NERR = 0;
  const std::string file = input_data_file(LPATH, type.file, PATH);
  if (MODE != 0 && MODE != 1) return;

  if (MODE == 1) {
    SaggingTieBeam r = v;
    if (!read_record(file,
                     {&r.IB, &r.IH, &r.IBF, &r.IHF, &r.IU, &r.IA, &r.IAA, &r.IAB, &r.IAP,
                      &r.IC0, &r.IS0, &r.ISS, &r.KDS, &r.KL, &r.KS, &r.LH0, &r.L2, &r.LX,
                      &r.MGH},
                     {&r.AP, &r.AS, &r.ASB, &r.SSP, &r.THE, &r.RK, &r.UMU, &r.XM0, &r.XM2,
                      &r.XMQ, &r.PLD})) {
      defaults_spb(type, v);
      grey_ignored_drop(type);
      return;
    }
    v = r;
    WDialogPutInteger(kB, v.IB);
    WDialogPutInteger(kH, v.IH);
    WDialogPutInteger(kU, v.IU);
    STCOMBCO(v.IC0, kConcrete, CONCRETE_GRADES_C13_C80);
    STCOMBGJ(v.IS0, kBarGrade, BAR_GRADES);
    WDialogPutReal(kAs, v.AS, "(F7.1)");
    WDialogPutReal(kAsp, v.ASB, "(F7.1)");
    STCOMBSP(v.KS, kLayout, SUPPORT_LAYOUTS);
    WDialogPutInteger(kDrop, v.MGH);
    if (type.prestressing_steel) {
      STCOMHPCJ(v.ISS, kTendon, PRESTRESSING_TENDON_KINDS);
    } else {
      STCOMPCJ(v.ISS, kTendon, TENDON_KINDS);
      WDialogPutReal(kArea, v.AP, "(F7.1)");
      WDialogPutInteger(kAnchorSet, v.IAA);
      WDialogPutInteger(kL2, v.L2);
      WDialogPutInteger(kLx, v.LX);
      WDialogPutReal(kM0k, v.XM0, "(F9.2)");
      // The added loads in the fields' own format (one decimal).
      WDialogPutReal(kDq, v.XMQ, "(F7.1)");
      WDialogPutReal(kDP, v.PLD, "(F7.1)");
      WDialogPutReal(kTheta, v.THE, "(F7.4)");
      WDialogPutReal(kMu, v.UMU, "(F6.3)");
      WDialogPutReal(kKappa, v.RK, "(F7.4)");
      put_flag(kCracked, v.KL);
      put_flag(kLowRelax, v.KDS);
    }
    WDialogPutInteger(kA, v.IA);
    WDialogPutInteger(kAp2, v.IAB);
    WDialogPutInteger(kBf, v.IBF);
    WDialogPutInteger(kHf, v.IHF);
    WDialogPutInteger(kAp, v.IAP);
    WDialogPutInteger(kSpan, v.LH0);
    WDialogPutReal(kM, v.XM2, "(F9.2)");
    WDialogPutReal(kLevel, v.SSP, "(F4.2)");
    grey_ignored_drop(type);
    preview107(type, v, v.IU);
    return;
  }

  // Accept mode.
  const Rejections checks(NERR);
  read_section_size(kB, kH, v.IB, v.IH, "输入的", NERR);
  WDialogGetInteger(kHf, v.IHF);
  WDialogGetInteger(kU, v.IU);
  if (v.IU > 200) checks.count("输入的 u 不能大于允许值 200 mm！");
  if (v.IU > 0 && v.IHF < 100) checks.count("输入的 u 大于0 时，输入的 h'_f 不能小于允许值 100 mm！");
  WDialogGetInteger(kA, v.IA);
  check_a(v.IA, NERR);
  WDialogGetInteger(kAp2, v.IAB);
  WDialogGetInteger(kBf, v.IBF);
  check_flange_pair(v.IBF, v.IHF, NERR);
  check_flange_depth(v.IBF, v.IU + v.IHF, v.IH, NERR);
  WDialogGetInteger(kAp, v.IAP);
  read_bars(v, NERR);
  v.XM0 = 0.0f;
  WDialogGetReal(kM, v.XM2);
  WDialogGetReal(kLevel, v.SSP);
  check_level(v, NERR);
  GTCOMBCO(kConcrete, CONCRETE_GRADES_C13_C80, v.IC0);
  warn_low_concrete(v.IC0);
  GTCOMBGJ(kBarGrade, BAR_GRADES, v.IS0);
  warn_hrb400_below_c25(v.IS0, v.IC0);
  WDialogGetInteger(kSpan, v.LH0);
  GTCOMBSP(kLayout, SUPPORT_LAYOUTS, v.KS);
  v.MGH = 0;
  if (type.anchor_drop && v.KS <= 2) {
    WDialogGetInteger(kDrop, v.MGH);
    if (v.IAP < 0 && v.MGH < -v.IAP) checks.reject("锚固点高度不能低于跨中预应力筋！");
    // The anchorage sits at the beam's end, within its height: m_p = h - d_p
    // is its height above the soffit.
    if (v.MGH > v.IH) checks.reject("锚固点下沉距离d_p不能大于梁高h！");
  }
  if (v.KS <= 2 && v.MGH < 0 && v.IAP < -v.MGH) checks.reject("锚固点高度不能低于跨中预应力筋！");
  if (v.KS == 2 && v.MGH <= -v.IAP) checks.reject("跨内双支点时，锚固点高度不能低于或等于跨中预应力筋！");
  if (type.prestressing_steel) {
    GTCOMHPCJ(kTendon, PRESTRESSING_TENDON_KINDS, v.ISS);
    // The tie's inclination at a mid-span strut is taken over half the span;
    // with any layout a beam of no span is no beam (the book states its l0,
    // and the tie's check takes it for the losses and the deflections).
    if (v.LH0 <= 0) checks.reject(v.KS == 1 ? "跨中单支点时，跨度lo不能等于或小于0 ！" : "跨度lo不能等于或小于0 ！");
  } else {
    GTCOMPCJ(kTendon, TENDON_KINDS, v.ISS);
    WDialogGetCheckBox(kCracked, v.KL);
    WDialogGetCheckBox(kLowRelax, v.KDS);
    WDialogGetInteger(kAnchorSet, v.IAA);
    WDialogGetReal(kM0k, v.XM0);
    if (v.XM2 <= v.XM0) checks.reject("M不能小于或等于M0k！");
    WDialogGetReal(kDq, v.XMQ);
    WDialogGetReal(kDP, v.PLD);
    WDialogGetReal(kArea, v.AP);
    // The tie stress and its increments are forces over Ap.
    if (v.AP < 0.1f) checks.reject("预应力钢筋截面积Ap不能是0 ！");
    WDialogGetInteger(kL2, v.L2);
    if (v.KS == 2 && v.L2 <= 0) checks.reject("跨内双支点时，L2不能等于或小于0 ！");
    // The span enters every force-method term and the deflections.
    if (v.LH0 <= 0) checks.reject("跨度lo不能等于或小于0 ！");
    WDialogGetInteger(kLx, v.LX);
    if (v.LX <= 0) {
      checks.reject("张拉长度L不能等于或小于0 ！");
    } else if (v.KS == 2 && v.L2 >= v.LX) {
      // The friction length to the first strut, (l - l2)/2, must be positive.
      checks.reject("跨内双支点时，L2应小于张拉长度L ！");
    }
    WDialogGetReal(kTheta, v.THE);
    WDialogGetReal(kMu, v.UMU);
    WDialogGetReal(kKappa, v.RK);
  }
  NAME = member_name(kMemberName);

  write_input_file(
      file, {int_record({v.IB, v.IH, v.IBF, v.IHF, v.IU, v.IA, v.IAA, v.IAB, v.IAP, v.IC0,
                         v.IS0, v.ISS, v.KDS, v.KL, v.KS, v.LH0, v.L2, v.LX, v.MGH}),
             line({F(v.AP, 8, 1), ",", F(v.AS, 8, 1), ",", F(v.ASB, 8, 1), ",", F(v.SSP, 9, 2),
                   ",", F(v.THE, 9, 4), ",", F(v.RK, 9, 4), ",", F(v.UMU, 9, 4), ",",
                   F(v.XM0, 11, 2), ",", F(v.XM2, 11, 2), ",", F(v.XMQ, 11, 2), ",",
                   F(v.PLD, 11, 2)}),
             " 这是GPDLGSPB屏幕交互输入形成的输入数据文件",
             " IB,IH,IBF,IHF,IU,IA,IAA,IAB,IAP,IC0,IS0,ISS,KDS,KL,KS,LH0,L2,LX,MGH",
             " AP,AS,ASB,SSP,THE,RK,UMU,XM0,XM2,XMQ,PLD"});
  WDialogSelect(107);
  preview107(type, v, v.IU);
}

void GPDLG302(const int& MODE, const int& LPATH, std::string& PATH, const SaggingTieType& type,
              std::string& NAME, int& NERR, SaggingTieBeam& v) {
  using namespace dlg107;
  NERR = 0;
  const std::string file = input_data_file(LPATH, type.file, PATH);
  if (MODE != 0 && MODE != 1) return;

  if (MODE == 1) {
    SaggingTieBeam r = v;
    int nbar = 0;
    float xm0 = 0;
    if (!read_record(file,
                     {&r.IB, &r.IH, &r.IBF, &r.IHF, &r.IA, &r.IAB, &r.IAP, &r.IC0, &r.IS0,
                      &r.ISS, &nbar, &r.KS, &r.LH0},
                     {&r.AS, &r.ASB, &r.SSP, &xm0, &r.XM2})) {
      defaults_302(v);
      return;
    }
    v = r;
    WDialogPutInteger(kB, v.IB);
    WDialogPutInteger(kH, v.IH);
    STCOMBCO(v.IC0, kConcrete, CONCRETE_GRADES_C13_C80);
    STCOMBGJ(v.IS0, kBarGrade, BAR_GRADES);
    WDialogPutReal(kAs, v.AS, "(F7.1)");
    WDialogPutReal(kAsp, v.ASB, "(F7.1)");
    STCOMBGJ(v.ISS, kTendon, BAR_GRADES);
    WDialogPutInteger(kHf, v.IHF);
    WDialogPutInteger(kA, v.IA);
    WDialogPutInteger(kAp2, v.IAB);
    WDialogPutInteger(kBf, v.IBF);
    WDialogPutInteger(kAp, v.IAP);
    WDialogPutReal(kM, v.XM2, "(F9.2)");
    WDialogPutReal(kLevel, v.SSP, "(F4.2)");
    preview107(type, v, 0);
    return;
  }

  read_section_size(kB, kH, v.IB, v.IH, "输入的", NERR);
  WDialogGetInteger(kHf, v.IHF);
  WDialogGetInteger(kA, v.IA);
  check_a(v.IA, NERR);
  WDialogGetInteger(kAp2, v.IAB);
  WDialogGetInteger(kBf, v.IBF);
  check_flange_depth(v.IBF, v.IHF, v.IH, NERR);
  WDialogGetInteger(kAp, v.IAP);
  v.KS = 2;
  v.LH0 = 1000;
  read_bars(v, NERR);
  WDialogGetReal(kM, v.XM2);
  WDialogGetReal(kLevel, v.SSP);
  check_level(v, NERR);
  GTCOMBCO(kConcrete, CONCRETE_GRADES_C13_C80, v.IC0);
  warn_low_concrete(v.IC0);
  GTCOMBGJ(kBarGrade, BAR_GRADES, v.IS0);
  GTCOMBGJ(kTendon, BAR_GRADES, v.ISS);
  warn_hrb400_below_c25(v.IS0, v.IC0);
  warn_hrb400_below_c25(v.ISS, v.IC0);
  NAME = member_name(kMemberName);

  write_input_file(
      file, {int_record({v.IB, v.IH, v.IBF, v.IHF, v.IA, v.IAB, v.IAP, v.IC0, v.IS0, v.ISS, 2,
                         2, 1000}),
             line({F(v.AS, 9, 2), ",", F(v.ASB, 9, 2), ",", F(v.SSP, 9, 2), ",", F(0.0, 9, 2),
                   ",", F(v.XM2, 9, 2)}),
             " 这是QOVB302屏幕交互输入形成的输入数据文件",
             " IB,IH,IBF,IHF,IA,IAB,IAP,IC0,IS0,ISS,KS,NBAR,LH0", " AS,ASB,SSP,XM0,XM2"});
  WDialogSelect(107);
  preview107(type, v, 0);
}

// ---- dialog 148 ---------------------------------------------------------------

namespace {

void preview148(const SaggingTieShear& v) {
  IGrSelect(3, dlg148::kPreview);
  SFIGPC(SoffitWork{SoffitWork::Tendons}, v.IB, v.IH, v.IBF, v.IHF, 0, v.IA, v.IAP, 0.0f, 0.0f);
}

void defaults_spv(SaggingTieShear& v) {
  using namespace dlg148;
  WDialogPutInteger(kB, 200);
  WDialogPutInteger(kH, 700);
  WDialogPutMenu(kConcrete, CONCRETE_GRADES_C13_C80, 3, 24, 6);  // C18
  WDialogPutMenu(kStirrupGrade, BAR_GRADES, 3, 5, 2);            // 300
  WDialogPutMenu(kTendon, TENDON_KINDS, 10, 12, 1);              // 普钢HRB400
  WDialogPutMenu(kDiameter, STIRRUP_DIAMETERS, 3, 7, 1);         // 6 mm
  WDialogPutInteger(kA, 40);
  WDialogPutInteger(kAnchor, 400);
  WDialogPutInteger(kHf, 100);
  PUTSPANP(kSpacing, 100);
  WDialogPutInteger(kAp, 50);
  WDialogPutInteger(kInclined, 1000);
  v.SCC = 0.65f;
  WDialogPutReal(kLevel, v.SCC, "(F4.2)");
  WDialogPutInteger(kLegs, 2);
  WDialogPutInteger(kLoadDistance, 1000);
  WDialogPutCheckBox(kPointLoad, 0);
}

}  // namespace

void GPDLGSPV(const int& MODE, const int& LPATH, std::string& PATH, const SaggingTieType& type,
              std::string& NAME, int& NERR, SaggingTieShear& v) {
  using namespace dlg148;
  NERR = 0;
  const std::string file = input_data_file(LPATH, type.file, PATH);
  if (MODE != 0 && MODE != 1) return;

  if (MODE == 1) {
    SaggingTieShear r = v;
    if (!read_record(file,
                     {&r.IB, &r.IH, &r.IBF, &r.IHF, &r.IA, &r.IAA, &r.IAP, &r.IC0, &r.IS0,
                      &r.ISS, &r.IDG, &r.JS, &r.JZS, &r.KEY, &r.LH0, &r.L2},
                     {&r.AP, &r.SCC})) {
      defaults_spv(v);
      return;
    }
    v = r;
    WDialogPutInteger(kB, v.IB);
    WDialogPutInteger(kH, v.IH);
    STCOMBCO(v.IC0, kConcrete, CONCRETE_GRADES_C13_C80);
    STCOMBGJ(v.IS0, kStirrupGrade, BAR_GRADES);
    STCOMPCJ(v.ISS, kTendon, TENDON_KINDS);
    STCOMBGD(v.IDG, kDiameter, STIRRUP_DIAMETERS);
    WDialogPutReal(kArea, v.AP, "(F7.1)");
    WDialogPutInteger(kAnchor, v.IAA);
    WDialogPutInteger(kInclined, v.LH0);
    WDialogPutInteger(kLoadDistance, v.L2);
    put_flag(kPointLoad, v.KEY);
    WDialogPutInteger(kA, v.IA);
    WDialogPutInteger(kBf, v.IBF);
    WDialogPutInteger(kHf, v.IHF);
    PUTSPANP(kSpacing, v.JS);
    WDialogPutInteger(kAp, v.IAP);
    WDialogPutInteger(kLegs, v.JZS);
    WDialogPutReal(kLevel, v.SCC, "(F4.2)");
    preview148(v);
    return;
  }

  const Rejections checks(NERR);
  read_section_size(kB, kH, v.IB, v.IH, "输入的", NERR);
  WDialogGetInteger(kA, v.IA);
  if (v.IA == 0) checks.reject("a不能是 0 ！");
  WDialogGetInteger(kBf, v.IBF);
  WDialogGetInteger(kHf, v.IHF);
  check_flange_pair(v.IBF, v.IHF, NERR);
  check_flange_depth(v.IBF, v.IHF, v.IH, NERR);
  WDialogGetInteger(kAp, v.IAP);
  GTCOMBCO(kConcrete, CONCRETE_GRADES_C13_C80, v.IC0);
  warn_low_concrete(v.IC0);
  GTCOMBGJ(kStirrupGrade, BAR_GRADES, v.IS0);
  warn_hrb400_below_c25(v.IS0, v.IC0);
  WDialogGetCheckBox(kPointLoad, v.KEY);
  GTCOMPCJ(kTendon, TENDON_KINDS, v.ISS);
  WDialogGetInteger(kAnchor, v.IAA);
  WDialogGetReal(kLevel, v.SCC);
  check_level_within_strength(v.SCC, NERR);
  // A sagging tie: the anchorage at the ends lies above the tie at mid-span
  // (hp = a_b + ap >= 0), else the inclined part pulls the beam's ends down
  // and takes shear away.
  if (static_cast<long long>(v.IAA) + v.IAP < 0) checks.reject("锚固点高度不能低于跨中预应力筋！");
  WDialogGetInteger(kInclined, v.LH0);
  // The tie's angle is arctan(hp/L).
  if (v.LH0 <= 0) checks.reject("预应力筋斜段水平长L不能是0 ！");
  WDialogGetInteger(kLegs, v.JZS);
  WDialogGetReal(kArea, v.AP);
  if (v.AP < 0.1f) checks.reject("预应力钢筋截面积Ap不能是0 ！");
  GTCOMBGD(kDiameter, STIRRUP_DIAMETERS, v.IDG);
  GETPLSPN(kSpacing, v.JS);
  WDialogGetInteger(kLoadDistance, v.L2);
  NAME = member_name(kMemberName);

  write_input_file(
      file, {int_record({v.IB, v.IH, v.IBF, v.IHF, v.IA, v.IAA, v.IAP, v.IC0, v.IS0, v.ISS,
                         v.IDG, v.JS, v.JZS, v.KEY, v.LH0, v.L2}),
             line({F(v.AP, 8, 1), ",", F(v.SCC, 7, 2)}),
             " 这是GPDLGSPB屏幕交互输入形成的输入数据文件",
             " IB,IH,IBF,IHF,IA,IAA,IAP,IC0,IS0,ISS,IDG,JS,JZS,KEY,LH0,L2", " AP,SCC"});
  WDialogSelect(148);
  preview148(v);
}

}  // namespace qov::prestress
