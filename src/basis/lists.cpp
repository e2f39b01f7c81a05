#include "basis/lists.h"

#include <cmath>
#include <optional>
#include <span>

#include "toolkit/toolkit.h"

namespace qov::basis {
namespace {

// An integer list: n items of w columns with their stored values (empty:
// item k stores k), the item selected for a value that matches none, and the
// value given for a position outside 1..n (empty: the value is left as it
// was). `within` widens the match to |value - item| <= within.
struct IntList {
  int n, w;
  std::span<const int> values;
  int set_default;
  std::optional<int> get_default;
  int within = 0;
  int value_of(int k) const { return values.empty() ? k : values[k - 1]; }
};

// A real list: an item matches when |value - item| < its tolerance.
struct RealList {
  int n, w;
  std::span<const float> values;
  std::span<const float> tolerance;  // one per item, or one for all
  int set_default;                   // 0: an unmatched value fills nothing
  float get_default;
  float tol(int i) const { return tolerance.size() == 1 ? tolerance[0] : tolerance[i]; }
};

int position(const IntList& l, int value) {
  // The difference is taken in 64 bits: a stored value near the ends of the
  // int range (an edited input-data file) must not overflow into a match.
  for (int k = 1; k <= l.n; ++k) {
    const long long d = static_cast<long long>(value) - l.value_of(k);
    if ((d < 0 ? -d : d) <= l.within) return k;
  }
  return 0;
}

int position(const RealList& l, float value) {
  for (int k = 1; k <= l.n; ++k)
    if (std::fabs(value - l.values[k - 1]) < l.tol(k - 1)) return k;
  return 0;
}

void put(const IntList& l, int value, int field, std::string_view items) {
  int k = position(l, value);
  WDialogPutMenu(field, items, l.w, l.n, k > 0 ? k : l.set_default);
}

void put(const RealList& l, float value, int field, std::string_view items) {
  int k = position(l, value);
  if (k == 0) k = l.set_default;
  if (k > 0) WDialogPutMenu(field, items, l.w, l.n, k);
}

int selected(int field) {
  int k = 0;
  WDialogGetMenu(field, k);
  return k;
}

void get(const IntList& l, int field, int& value) {
  int k = selected(field);
  if (k >= 1 && k <= l.n) value = l.value_of(k);
  else if (l.get_default) value = *l.get_default;
}

void get(const RealList& l, int field, float& value) {
  int k = selected(field);
  value = (k >= 1 && k <= l.n) ? l.values[k - 1] : l.get_default;
}

// ---- the lists ----------------------------------------------------------------

constexpr int kStirrupD[] = {6, 7, 8, 10, 12, 14, 16};  // 7 is the 6.5 mm bar
const IntList kGD{7, 3, kStirrupD, 1, 6};

constexpr int kBarGrades[] = {235, 300, 335, 400, 500};
const IntList kGJ{5, 3, kBarGrades, 1, 300};

constexpr int kC20C80[] = {20, 25, 30, 35, 40, 45, 50, 55, 60, 65, 70, 75, 80};
const IntList kCT{13, 3, kC20C80, 1, 20};

constexpr int kSpacing[] = {100, 110, 120, 125, 130, 140, 150, 160, 170, 180, 190, 200, 250};
const IntList kSpan{13, 3, kSpacing, 1, std::nullopt};
const std::string_view kSpanItems = "100110120125130140150160170180190200250";

constexpr float kRatios[] = {0.00f, 0.50f, 0.55f, 0.60f, 0.65f, 0.70f, 0.75f, 0.80f, 0.85f,
                             0.90f, 0.95f, 1.00f, 1.05f, 1.10f, 1.15f, 1.20f, 1.25f, 1.30f};
constexpr float kTol003[] = {0.03f};
const RealList kPJL{18, 4, kRatios, kTol003, 1, 0.0f};

constexpr float kEtaJ[] = {1.00f, 1.25f, 1.50f};
constexpr float kTol02[] = {0.2f};
const RealList kET{3, 4, kEtaJ, kTol02, 1, 1.0f};

constexpr float kBarEs[] = {195000.0f, 200000.0f, 205000.0f, 210000.0f};
constexpr float kBarEsTol[] = {10.2f, 0.2f, 0.2f, 0.2f};
const RealList kES{4, 6, kBarEs, kBarEsTol, 2, 200000.0f};

constexpr int kCover[] = {25, 30, 35, 40, 45, 50};
const IntList kCC{6, 3, kCover, 1, 25};

constexpr int kOF[] = {80, 100, 110, 120, 130, 140, 150, 180, 200};
const IntList kOFList{9, 4, kOF, 1, std::nullopt, 1};

constexpr int kC9C80[] = {9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22,
                          23, 24, 25, 30, 35, 40, 45, 50, 55, 60, 65, 70, 75, 80};
const IntList kCD{28, 3, kC9C80, 1, 10};

constexpr int kC13C80[] = {13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24,
                           25, 30, 35, 40, 45, 50, 55, 60, 65, 70, 75, 80};
const IntList kCO{24, 3, kC13C80, 1, 13};

constexpr int kC40C80[] = {40, 45, 50, 55, 60, 65, 70, 75, 80};
const IntList kC4{9, 3, kC40C80, 1, 40};

constexpr int kJQ[] = {335, 400, 500};
const IntList kJQList{3, 3, kJQ, 2, 400};

constexpr int kDia12[] = {12, 14, 16, 18, 20, 22, 25, 28, 32, 36, 40, 50};
const IntList kDIA{12, 3, kDia12, 1, 12};

constexpr int kDia8[] = {8, 10, 12, 14, 16, 18, 20, 22, 25, 28, 32, 36, 40, 50};
const IntList kDZ{14, 3, kDia8, 1, 8};

constexpr int kGSJ[] = {210, 290, 310, 340, 360, 1000};
const IntList kGSJList{6, 4, kGSJ, 1, 210};

const IntList kGQ{5, 4, {}, 1, 1};     // Q235 ... Q460 -> class 1 ... 5
const IntList kSL{84, 8, {}, 1, 1};    // equal-leg angle number 1 ... 84
const IntList kABC{3, 7, {}, 3, 3};    // A, B, C

constexpr int kWallSpacing[] = {100, 150, 200, 250, 300, 1000};
const IntList kJS{6, 4, kWallSpacing, 1, 200};

constexpr float kCVValues[] = {1.0f, 1.2f, 1.4f, 1.6f};
constexpr float kTol005[] = {0.05f};
const RealList kCV{4, 3, kCVValues, kTol005, 0, 1.0f};

constexpr int kJointSpacing[] = {100, 110, 120, 130, 140, 150, 180, 200};
const IntList kJJ{8, 3, kJointSpacing, 1, 100};

const IntList kHJ{3, 14, {}, 3, 3};
const IntList kCHJ{2, 8, {}, 2, 2};
const IntList kFB{7, 26, {}, 7, 7};
const IntList kF8{8, 21, {}, 8, 8};
const IntList k5XW{8, 19, {}, 1, 1};
const IntList kXW{8, 7, {}, 1, 1};
const IntList kFP{4, 21, {}, 4, 4};

constexpr float kThick[] = {0.111f, 0.167f};
constexpr float kTol001[] = {0.01f};
const RealList kTF{2, 5, kThick, kTol001, 1, 0.111f};

// The seventh item shows "110000", the modulus of the aramid sheet; it stores
// that value both ways, so that the modulus used is the one the user saw.
constexpr int kFibreE[] = {240000, 230000, 200000, 180000, 160000, 140000,
                           110000, 80000,  70000,  60000,  50000};
const IntList kFE{11, 6, kFibreE, 11, 50000};

const IntList kGS{5, 4, {}, 1, 1};  // 1000, 1050, 1100, 1200, 1670

constexpr float kWireD[] = {3.0f, 3.2f, 3.6f, 4.0f, 4.2f, 4.5f};
constexpr float kTol01[] = {0.1f};
const RealList kHD{6, 3, kWireD, kTol01, 1, 3.2f};

constexpr float kRopeE[] = {110000.0f, 120000.0f, 130000.0f, 140000.0f};
constexpr float kTol102[] = {10.2f};
const RealList kER{4, 6, kRopeE, kTol102, 2, 120000.0f};

constexpr int kMortar[] = {30, 35, 40, 45, 50};
const IntList kMO{5, 3, kMortar, 1, 30};

const IntList kN{3, 17, {}, 1, 1};
const IntList kGT{4, 6, {}, 1, 1};

constexpr int kNonePresent[] = {0, 1};
const IntList kCA{2, 6, kNonePresent, 1, std::nullopt};

const IntList kCJG{2, 10, {}, 1, 1};

// The anchor dialogs' lists.
constexpr int kAnchors124[] = {1, 2, 4};
const IntList kMGS{3, 1, kAnchors124, 1, 1};
constexpr int kAnchors12[] = {1, 2};
const IntList kMG{2, 1, kAnchors12, 1, 1};
constexpr float kBoltGrades[] = {4.8f, 5.8f, 6.8f, 8.8f};
constexpr float kTol002[] = {0.02f};
const RealList kMDJ{4, 3, kBoltGrades, kTol002, 1, 4.8f};
constexpr int kSeismicCodes[] = {5, 6, 7, 8};
const IntList kCSK{4, 13, kSeismicCodes, 4, 8};
constexpr float kPsiUv[] = {1.0f, 1.2f, 1.4f};
const RealList kPSIV{3, 3, kPsiUv, kTol002, 1, 1.0f};
constexpr float kFactorsCP[] = {1.0f, 1.1f, 1.15f};
const RealList kCP{3, 4, kFactorsCP, kTol001, 1, 1.0f};

}  // namespace

void STCOMBGD(const int& v, const int& f, std::string_view items) { put(kGD, v, f, items); }
void GTCOMBGD(const int& f, std::string_view, int& v) { get(kGD, f, v); }
void STCOMBGJ(const int& v, const int& f, std::string_view items) { put(kGJ, v, f, items); }
void GTCOMBGJ(const int& f, std::string_view, int& v) { get(kGJ, f, v); }
void STCOMBCT(const int& v, const int& f, std::string_view items) { put(kCT, v, f, items); }
void GTCOMBCT(const int& f, std::string_view, int& v) { get(kCT, f, v); }
void PUTSPANP(const int& f, const int& v) { put(kSpan, v, f, kSpanItems); }
void GETPLSPN(const int& f, int& v) { get(kSpan, f, v); }
void STCOMBPJL(const float& v, const int& f, std::string_view items) { put(kPJL, v, f, items); }
void GETCMPJL(const int& f, std::string_view, float& v) { get(kPJL, f, v); }
void STCOMBET(const float& v, const int& f, std::string_view items) { put(kET, v, f, items); }
void GTCOMBET(const int& f, float& v) { get(kET, f, v); }
void STCOMBES(const float& v, const int& f, std::string_view items) { put(kES, v, f, items); }
void GTCOMBES(const int& f, std::string_view, float& v) { get(kES, f, v); }
void STCOMBCC(const int& v, const int& f, std::string_view items) { put(kCC, v, f, items); }
void GTCOMBCC(const int& f, std::string_view, int& v) { get(kCC, f, v); }
void STCOMBOF(const int& v, const int& f, std::string_view items) { put(kOFList, v, f, items); }

void STCOMBCD(const int& v, const int& f, std::string_view items) { put(kCD, v, f, items); }
void GTCOMBCD(const int& f, std::string_view, int& v) { get(kCD, f, v); }
void STCOMBCO(const int& v, const int& f, std::string_view items) { put(kCO, v, f, items); }
void GTCOMBCO(const int& f, std::string_view, int& v) { get(kCO, f, v); }
void STCOMBC4(const int& v, const int& f, std::string_view items) { put(kC4, v, f, items); }
void GTCOMBC4(const int& f, std::string_view, int& v) { get(kC4, f, v); }
void STCOMBJQ(const int& v, const int& f, std::string_view items) { put(kJQList, v, f, items); }
void GTCOMBJQ(const int& f, std::string_view, int& v) { get(kJQList, f, v); }
void STCOMDIA(const int& v, const int& f, std::string_view items) { put(kDIA, v, f, items); }
void GTCOMDIA(const int& f, std::string_view, int& v) { get(kDIA, f, v); }
void STCOMDZ(const int& v, const int& f, std::string_view items) { put(kDZ, v, f, items); }
void GTCOMDZ(const int& f, std::string_view, int& v) { get(kDZ, f, v); }
void STCOMBGSJ(const int& v, const int& f, std::string_view items) { put(kGSJList, v, f, items); }
void GTCOMBGSJ(const int& f, std::string_view, int& v) { get(kGSJList, f, v); }
namespace {
constexpr int kStripWidths[] = {40, 45, 50, 55, 60, 80, 100, 120};
const IntList kWID{8, 3, kStripWidths, 1, 40};
constexpr int kStripThicknesses[] = {4, 5, 6, 8, 10, 12, 14};
const IntList kTHK{7, 2, kStripThicknesses, 1, 4};
}  // namespace

void STCOMWID(const int& v, const int& f, std::string_view items) { put(kWID, v, f, items); }
void GTCOMWID(const int& f, std::string_view, int& v) { get(kWID, f, v); }
void STCOMTHK(const int& v, const int& f, std::string_view items) { put(kTHK, v, f, items); }
void GTCOMTHK(const int& f, std::string_view, int& v) { get(kTHK, f, v); }

void STCOMBGQ(const int& v, const int& f, std::string_view items) { put(kGQ, v, f, items); }
void GTCOMBGQ(const int& f, std::string_view, int& v) { get(kGQ, f, v); }
void STCOMBSL(const int& v, const int& f, std::string_view items) { put(kSL, v, f, items); }
void GTCOMBSL(const int& f, std::string_view, int& v) { get(kSL, f, v); }
void STCOMABC(const int& v, const int& f, std::string_view items) { put(kABC, v, f, items); }
void GTCOMABC(const int& f, std::string_view, int& v) { get(kABC, f, v); }
void STCOMBJS(const int& v, const int& f, std::string_view items) { put(kJS, v, f, items); }
void GTCOMBJS(const int& f, std::string_view, int& v) { get(kJS, f, v); }
void STCOMBCV(const float& v, const int& f, std::string_view items) { put(kCV, v, f, items); }
void GTCOMBCV(const int& f, std::string_view, float& v) { get(kCV, f, v); }
void STCOMBJJ(const int& v, const int& f, std::string_view items) { put(kJJ, v, f, items); }
void GTCOMBJJ(const int& f, std::string_view, int& v) { get(kJJ, f, v); }
void STCOMBHJ(const int& v, const int& f, std::string_view items) { put(kHJ, v, f, items); }
void GTCOMBHJ(const int& f, std::string_view, int& v) { get(kHJ, f, v); }
void STCOMCHJ(const int& v, const int& f, std::string_view items) { put(kCHJ, v, f, items); }
void GTCOMCHJ(const int& f, std::string_view, int& v) { get(kCHJ, f, v); }
void STCOMBFB(const int& v, const int& f, std::string_view items) { put(kFB, v, f, items); }
void GTCOMBFB(const int& f, std::string_view, int& v) { get(kFB, f, v); }
void STCOMBF8(const int& v, const int& f, std::string_view items) { put(kF8, v, f, items); }
void GTCOMBF8(const int& f, std::string_view, int& v) { get(kF8, f, v); }
void STCOM5XW(const int& v, const int& f, std::string_view items) { put(k5XW, v, f, items); }
void GTCOM5XW(const int& f, std::string_view, int& v) { get(k5XW, f, v); }
void STCOMXW(const int& v, const int& f, std::string_view items) { put(kXW, v, f, items); }
void GTCOMXW(const int& f, std::string_view, int& v) { get(kXW, f, v); }
void STCOMBFP(const int& v, const int& f, std::string_view items) { put(kFP, v, f, items); }
void GTCOMBFP(const int& f, std::string_view, int& v) { get(kFP, f, v); }
void STCOMBTF(const float& v, const int& f, std::string_view items) { put(kTF, v, f, items); }
void GTCOMBTF(const int& f, std::string_view, float& v) { get(kTF, f, v); }
void STCOMBFE(const int& v, const int& f, std::string_view items) {
  // 100000 is the value this item was once stored with; it shows the item.
  put(kFE, v == 100000 ? 110000 : v, f, items);
}
void GTCOMBFE(const int& f, std::string_view, int& v) { get(kFE, f, v); }
void STCOMBGS(const int& v, const int& f, std::string_view items) { put(kGS, v, f, items); }
void GTCOMBGS(const int& f, std::string_view, int& v) { get(kGS, f, v); }
void STCOMBHD(const float& v, const int& f, std::string_view items) { put(kHD, v, f, items); }
void GTCOMBHD(const int& f, std::string_view, float& v) { get(kHD, f, v); }
void STCOMBER(const float& v, const int& f, std::string_view items) { put(kER, v, f, items); }
void GTCOMBER(const int& f, std::string_view, float& v) { get(kER, f, v); }
void STCOMBMO(const int& v, const int& f, std::string_view items) { put(kMO, v, f, items); }
void GTCOMBMO(const int& f, std::string_view, int& v) { get(kMO, f, v); }
void STCOMBN(const int& v, const int& f, std::string_view items) { put(kN, v, f, items); }
void GTCOMBN(const int& f, std::string_view, int& v) { get(kN, f, v); }
void STCOMBGT(const int& v, const int& f, std::string_view items) { put(kGT, v, f, items); }
void GTCOMBGT(const int& f, std::string_view, int& v) { get(kGT, f, v); }
void STCOMBCA(const int& v, const int& f, std::string_view items) { put(kCA, v, f, items); }
void GTCOMBCA(const int& f, std::string_view, int& v) { get(kCA, f, v); }
void GTCOMCJG(const int& f, std::string_view, int& v) { get(kCJG, f, v); }
void STCOMMGS(const int& v, const int& f, std::string_view items) { put(kMGS, v, f, items); }
void GTCOMMGS(const int& f, std::string_view, int& v) { get(kMGS, f, v); }
void STCOMMG(const int& v, const int& f, std::string_view items) { put(kMG, v, f, items); }
void GTCOMMG(const int& f, std::string_view, int& v) { get(kMG, f, v); }
void STCOMMDJ(const float& v, const int& f, std::string_view items) { put(kMDJ, v, f, items); }
void GTCOMMDJ(const int& f, std::string_view, float& v) { get(kMDJ, f, v); }
void STCOMCSK(const int& v, const int& f, std::string_view items) { put(kCSK, v, f, items); }
void GTCOMCSK(const int& f, std::string_view, int& v) { get(kCSK, f, v); }
void STCMPSIV(const float& v, const int& f, std::string_view items) { put(kPSIV, v, f, items); }
void GTCMPSIV(const int& f, std::string_view, float& v) { get(kPSIV, f, v); }
void STCOMBCP(const float& v, const int& f, std::string_view items) { put(kCP, v, f, items); }
void GTCOMBCP(const int& f, std::string_view, float& v) { get(kCP, f, v); }

}  // namespace qov::basis
