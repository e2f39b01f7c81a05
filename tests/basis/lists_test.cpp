#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "basis/lists.h"
#include "platform/text.h"
#include "toolkit/model.h"

using namespace qov::basis;

namespace {

constexpr int kDialog = 9901;
constexpr int kField = 1035;

// A dialog of one combo box, made current in the model.
void combo_dialog() {
  static const qov::ControlSpec control = [] {
    qov::ControlSpec c;
    c.id = kField;
    c.kind = qov::ControlKind::ComboBox;
    return c;
  }();
  qov::tk::reset_model();
  qov::tk::Dialog d;
  qov::tk::Field f;
  f.spec = &control;
  d.fields[kField] = f;
  qov::tk::model().dialogs[kDialog] = d;
  qov::tk::model().current_dialog = kDialog;
}

qov::tk::Field& combo() { return *qov::tk::model().current()->field(kField); }

// Item text of a dialog: each item blank-padded to w columns, numbers on the
// left (right-aligned), words on the right.
std::string items(const std::vector<std::string>& texts, int w, bool right = true) {
  std::string s;
  for (const auto& t : texts) s += right ? qov::gb_right(t, w) : qov::gb_pad(t, w);
  return s;
}

std::vector<std::string> numbered(int first, int last, int step, const char* prefix = "") {
  std::vector<std::string> v;
  for (int k = first; k <= last; k += step) {
    std::string n = std::to_string(k);
    if (*prefix && n.size() < 2) n = "0" + n;
    v.push_back(prefix + n);
  }
  return v;
}

std::vector<std::string> concat(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

std::vector<int> codes(int n) {
  std::vector<int> v;
  for (int k = 1; k <= n; ++k) v.push_back(k);
  return v;
}

std::vector<int> ints(const std::vector<std::string>& texts, std::size_t skip = 0) {
  std::vector<int> v;
  for (const auto& t : texts) v.push_back(std::stoi(t.substr(skip)));
  return v;
}

using SetInt = std::function<void(const int&, const int&, const std::string&)>;
using GetInt = std::function<void(const int&, const std::string&, int&)>;

struct IntListCase {
  const char* name;
  SetInt set;
  GetInt get;
  std::vector<std::string> texts;  // the items as shown
  int w;
  bool right;
  std::vector<int> values;         // stored value of each item
  int unmatched;                   // a value of no item
  int set_default;                 // item then selected
  std::optional<int> get_default;  // value for no selection (empty: unchanged)
};

}  // namespace

TEST(IntegerLists, FillSelectAndReadBack) {
  const auto c9 = concat(numbered(9, 25, 1, "C"), numbered(30, 80, 5, "C"));
  const auto c13 = concat(numbered(13, 25, 1, "C"), numbered(30, 80, 5, "C"));
  const auto c20 = numbered(20, 80, 5, "C");
  const auto c40 = numbered(40, 80, 5, "C");
  const std::vector<std::string> dia12 = {"12", "14", "16", "18", "20", "22",
                                          "25", "28", "32", "36", "40", "50"};
  std::vector<std::string> angles;
  for (int k = 1; k <= 84; ++k) angles.push_back("L" + std::to_string(k) + "×5");
  const std::vector<std::string> fibre_kinds = {
      "碳纤维单向布高强 I级3400", "碳纤维单向布高强 II级3000", "碳纤维单向布高强III级1800",
      "芳纶纤维单向布高强 I级2100", "芳纶纤维单向布高强II级1800", "玻璃纤维高强2200",
      "玻璃纤维无或耐碱1500"};
  const std::vector<std::string> products21 = {
      "高强型碳纤维布CFS2500", "高强型碳纤维布CFS3000", "高强型碳纤维布CFS3500",
      "高模型碳纤维布CFSM390", "玻璃纤维布GFS1500",     "玻璃纤维布GFS2500",
      "芳纶布AFS2000",         "玄武岩纤维布BFS2000"};
  const std::vector<std::string> products19 = {
      "碳纤维布CFS2500",   "碳纤维布CFS3000",   "碳纤维布CFS3500", "碳纤维布CFSM390",
      "玻璃纤维布GFS1500", "玻璃纤维布GFS2500", "芳纶布AFS2000",   "玄武岩纤维布BFS2000"};
  const std::vector<std::string> products7 = {"CFS2500", "CFS3000", "CFS3500", "CFSM390",
                                              "GFS1500", "GFS2500", "AFS2000", "BFS2000"};
  const std::vector<std::string> plates = {"碳纤维板高强 I级2400", "碳纤维板高强 II级2000",
                                           "芳纶纤维板高强I级1200", "芳纶纤维板高强II级800"};
  const std::vector<std::string> moduli = {"240000", "230000", "200000", "180000",
                                           "160000", "140000", "110000", "80000",
                                           "70000",  "60000",  "50000"};

  const IntListCase cases[] = {
      {"STCOMBGD", STCOMBGD, GTCOMBGD, {"6", "6.5", "8", "10", "12", "14", "16"}, 3, true,
       {6, 7, 8, 10, 12, 14, 16}, 9, 1, 6},
      {"STCOMBGJ", STCOMBGJ, GTCOMBGJ, {"235", "300", "335", "400", "500"}, 3, true,
       {235, 300, 335, 400, 500}, 315, 1, 300},
      {"STCOMBCT", STCOMBCT, GTCOMBCT, c20, 3, true, ints(c20, 1), 13, 1, 20},
      {"STCOMBCC", STCOMBCC, GTCOMBCC, {"25", "30", "35", "40", "45", "50"}, 3, true,
       {25, 30, 35, 40, 45, 50}, 20, 1, 25},
      {"STCOMBCD", STCOMBCD, GTCOMBCD, c9, 3, true, ints(c9, 1), 27, 1, 10},
      {"STCOMBCO", STCOMBCO, GTCOMBCO, c13, 3, true, ints(c13, 1), 12, 1, 13},
      {"STCOMBC4", STCOMBC4, GTCOMBC4, c40, 3, true, ints(c40, 1), 35, 1, 40},
      {"STCOMBJQ", STCOMBJQ, GTCOMBJQ, {"335", "400", "500"}, 3, true, {335, 400, 500}, 300,
       2, 400},
      {"STCOMDIA", STCOMDIA, GTCOMDIA, dia12, 3, true, ints(dia12), 10, 1, 12},
      {"STCOMDZ", STCOMDZ, GTCOMDZ, concat({"8", "10"}, dia12), 3, true,
       ints(concat({"8", "10"}, dia12)), 6, 1, 8},
      {"STCOMBGSJ", STCOMBGSJ, GTCOMBGSJ, {"210", "290", "310", "340", "360", "1000"}, 4, true,
       {210, 290, 310, 340, 360, 1000}, 300, 1, 210},
      {"STCOMBGQ", STCOMBGQ, GTCOMBGQ, {"Q235", "Q355", "Q390", "Q420", "Q460"}, 4, false,
       codes(5), 6, 1, 1},
      {"STCOMBSL", STCOMBSL, GTCOMBSL, angles, 8, false, codes(84), 85, 1, 1},
      {"STCOMABC", STCOMABC, GTCOMABC, {"A类建筑", "B类建筑", "C类建筑"}, 7, false, codes(3),
       0, 3, 3},
      {"STCOMBJS", STCOMBJS, GTCOMBJS, {"100", "150", "200", "250", "300", "1000"}, 4, true,
       {100, 150, 200, 250, 300, 1000}, 120, 1, 200},
      {"STCOMBJJ", STCOMBJJ, GTCOMBJJ, {"100", "110", "120", "130", "140", "150", "180", "200"},
       3, true, {100, 110, 120, 130, 140, 150, 180, 200}, 160, 1, 100},
      {"STCOMBHJ", STCOMBHJ, GTCOMBHJ, {"室内环境", "一般室外环境", "海洋或侵蚀环境"}, 14, false,
       codes(3), 4, 3, 3},
      {"STCOMCHJ", STCOMCHJ, GTCOMCHJ, {"室内", "一般室外"}, 8, true, codes(2), 0, 2, 2},
      {"STCOMBFB", STCOMBFB, GTCOMBFB, fibre_kinds, 26, false, codes(7), 0, 7, 7},
      {"STCOMBF8", STCOMBF8, GTCOMBF8, products21, 21, false, codes(8), 0, 8, 8},
      {"STCOM5XW", STCOM5XW, GTCOM5XW, products19, 19, false, codes(8), 9, 1, 1},
      {"STCOMXW", STCOMXW, GTCOMXW, products7, 7, false, codes(8), 9, 1, 1},
      {"STCOMBFP", STCOMBFP, GTCOMBFP, plates, 21, false, codes(4), 0, 4, 4},
      {"STCOMBFE", STCOMBFE, GTCOMBFE, moduli, 6, true, ints(moduli), 90000, 11, 50000},
      {"STCOMBGS", STCOMBGS, GTCOMBGS, {"1000", "1050", "1100", "1200", "1670"}, 4, true,
       codes(5), 1000, 1, 1},
      {"STCOMBMO", STCOMBMO, GTCOMBMO, {"M30", "M35", "M40", "M45", "M50"}, 3, true,
       {30, 35, 40, 45, 50}, 25, 1, 30},
      {"STCOMBN", STCOMBN, GTCOMBN, {"加锚封闭箍", "胶锚或钢板锚U形筋", "一般U形箍"}, 17, false,
       codes(3), 4, 1, 1},
      {"STCOMBGT", STCOMBGT, GTCOMBGT, {"圆套圆", "方套方", "圆套方", "方套圆"}, 6, false,
       codes(4), 5, 1, 1},
      {"STCOMBCA", STCOMBCA, GTCOMBCA, {"无", "有"}, 6, false, {0, 1}, 2, 1, std::nullopt},
  };

  for (const IntListCase& c : cases) {
    SCOPED_TRACE(c.name);
    combo_dialog();
    const int n = static_cast<int>(c.values.size());
    ASSERT_EQ(static_cast<int>(c.texts.size()), n);
    const std::string text = items(c.texts, c.w, c.right);
    // Set: first and last item, then a value of no item.
    c.set(c.values.front(), kField, text);
    ASSERT_EQ(static_cast<int>(combo().items.size()), n);
    EXPECT_EQ(combo().items.front(), qov::rtrim(c.right ? qov::gb_right(c.texts.front(), c.w)
                                                        : c.texts.front()));
    EXPECT_EQ(qov::trim(combo().items.back()), c.texts.back());
    EXPECT_EQ(combo().selected, 1);
    c.set(c.values.back(), kField, text);
    EXPECT_EQ(combo().selected, n);
    c.set(c.unmatched, kField, text);
    EXPECT_EQ(combo().selected, c.set_default);
    // Get: each end, then nothing selected and a position past the end.
    int v = -7;
    combo().selected = 1;
    c.get(kField, text, v);
    EXPECT_EQ(v, c.values.front());
    combo().selected = n;
    c.get(kField, text, v);
    EXPECT_EQ(v, c.values.back());
    for (int outside : {0, n + 1}) {
      v = -7;
      combo().selected = outside;
      c.get(kField, text, v);
      EXPECT_EQ(v, c.get_default.value_or(-7)) << "position " << outside;
    }
  }
}

namespace {
using SetReal = std::function<void(const float&, const int&, const std::string&)>;
using GetReal = std::function<void(const int&, const std::string&, float&)>;

struct RealListCase {
  const char* name;
  SetReal set;
  GetReal get;
  std::vector<std::string> texts;
  int w;
  std::vector<float> values;
  float near_offset;   // inside the tolerance of the last item
  float unmatched;
  int set_default;
  float get_default;
};
}  // namespace

TEST(RealLists, FillSelectWithinToleranceAndReadBack) {
  const std::vector<std::string> ratios = {"0.00", "0.50", "0.55", "0.60", "0.65", "0.70",
                                           "0.75", "0.80", "0.85", "0.90", "0.95", "1.00",
                                           "1.05", "1.10", "1.15", "1.20", "1.25", "1.30"};
  std::vector<float> ratio_values;
  for (const auto& t : ratios) ratio_values.push_back(std::stof(t));
  auto get_et = [](const int& f, const std::string&, float& v) { GTCOMBET(f, v); };

  const RealListCase cases[] = {
      // tolerance 0.03: 1.32 is near 1.30 only; 0.3 is no item.
      {"STCOMBPJL", STCOMBPJL, GETCMPJL, ratios, 4, ratio_values, 0.02f, 0.3f, 1, 0.0f},
      // tolerance 0.2
      {"STCOMBET", STCOMBET, get_et, {"1.00", "1.25", "1.50"}, 4, {1.0f, 1.25f, 1.5f}, 0.15f,
       2.0f, 1, 1.0f},
      // 0.2 for items 2..4: 210000.15 is within; 199990 matches nothing -> item 2
      {"STCOMBES", STCOMBES, GTCOMBES, {"195000", "200000", "205000", "210000"}, 6,
       {195000, 200000, 205000, 210000}, 0.15f, 199990, 2, 200000},
      // tolerance 0.01
      {"STCOMBTF", STCOMBTF, GTCOMBTF, {"0.111", "0.167"}, 5, {0.111f, 0.167f}, 0.008f, 0.14f,
       1, 0.111f},
      // tolerance 0.1
      {"STCOMBHD", STCOMBHD, GTCOMBHD, {"3.0", "3.2", "3.6", "4", "4.2", "4.5"}, 3,
       {3.0f, 3.2f, 3.6f, 4.0f, 4.2f, 4.5f}, -0.08f, 3.4f, 1, 3.2f},
      // tolerance 10.2; halfway between two items matches none -> item 2
      {"STCOMBER", STCOMBER, GTCOMBER, {"110000", "120000", "130000", "140000"}, 6,
       {110000, 120000, 130000, 140000}, 10.0f, 125000, 2, 120000},
      {"STCOMBCV", STCOMBCV, GTCOMBCV, {"1.0", "1.2", "1.4", "1.6"}, 3, {1.0f, 1.2f, 1.4f, 1.6f},
       0.04f, 1.7f, 0, 1.0f},
      // tolerance 0.01: 1.158 is near 1.15; 1.05 lies between 1.0 and 1.1 -> item 1
      {"STCOMBCP", STCOMBCP, GTCOMBCP, {"1.0", "1.1", "1.15"}, 4, {1.0f, 1.1f, 1.15f}, 0.008f,
       1.05f, 1, 1.0f},
  };

  for (const RealListCase& c : cases) {
    SCOPED_TRACE(c.name);
    combo_dialog();
    const int n = static_cast<int>(c.values.size());
    const std::string text = items(c.texts, c.w);
    c.set(c.values.front(), kField, text);
    ASSERT_EQ(static_cast<int>(combo().items.size()), n);
    EXPECT_EQ(qov::trim(combo().items.back()), c.texts.back());
    EXPECT_EQ(combo().selected, 1);
    c.set(c.values.back() + c.near_offset, kField, text);
    EXPECT_EQ(combo().selected, n);
    combo().selected = 2;
    c.set(c.unmatched, kField, text);
    // STCOMBCV leaves the combo box as it was for a value of no item.
    EXPECT_EQ(combo().selected, c.set_default ? c.set_default : 2);
    float v = -7;
    combo().selected = 1;
    c.get(kField, text, v);
    EXPECT_EQ(v, c.values.front());
    combo().selected = n;
    c.get(kField, text, v);
    EXPECT_EQ(v, c.values.back());
    for (int outside : {0, n + 1}) {
      v = -7;
      combo().selected = outside;
      c.get(kField, text, v);
      EXPECT_EQ(v, c.get_default) << "position " << outside;
    }
  }
}

TEST(SelectionLists, StirrupSixAndAHalf) {
  combo_dialog();
  STCOMBGD(7, kField, "  66.5  8 10 12 14 16");
  EXPECT_EQ(combo().selected, 2);
  EXPECT_EQ(combo().items[1], "6.5");
  EXPECT_EQ(combo().items[0], "  6");
  int d = 0;
  GTCOMBGD(kField, "", d);
  EXPECT_EQ(d, 7);
}

TEST(SelectionLists, FirstItemWithinToleranceWinsOverNearer) {
  combo_dialog();
  // 1.4 is within 0.2 of 1.25 (0.15) and of 1.50 (0.10): the earlier item.
  STCOMBET(1.4f, kField, "1.001.251.50");
  EXPECT_EQ(combo().selected, 2);
  // 0.52 -> "0.50"; 0.3 is within 0.03 of no item -> "0.00".
  const std::string ratios = "0.000.500.550.600.650.700.750.800.850.900.951.001.051.101.151.201.251.30";
  STCOMBPJL(0.52f, kField, ratios);
  EXPECT_EQ(combo().selected, 2);
  STCOMBPJL(0.3f, kField, ratios);
  EXPECT_EQ(combo().selected, 1);
  // Bar moduli: 195005 within 10.2 of 195000; 205000.5 is 0.5 off 205000
  // (outside 0.2) -> the default 200000.
  const std::string es = "195000200000205000210000";
  STCOMBES(195005.0f, kField, es);
  EXPECT_EQ(combo().selected, 1);
  STCOMBES(205000.5f, kField, es);
  EXPECT_EQ(combo().selected, 2);
  // Wire diameter 3.95 is within 0.1 of 4.
  STCOMBHD(3.95f, kField, "3.03.23.6  44.24.5");
  EXPECT_EQ(combo().selected, 4);
}

TEST(SelectionLists, ConcreteGradesBelowTheList) {
  combo_dialog();
  // C13 is not in C20..C80: "C20" shown, and 20 read back.
  STCOMBCT(13, kField, "C20C25C30C35C40C45C50C55C60C65C70C75C80");
  EXPECT_EQ(combo().selected, 1);
  int g = 0;
  GTCOMBCT(kField, "", g);
  EXPECT_EQ(g, 20);
  // C9..C80: 12 is item 4; item 2 is 10, and so is no selection.
  const std::string c9 = "C09C10C11C12C13C14C15C16C17C18C19C20C21C22C23C24C25C30C35C40C45C50C55C60C65C70C75C80";
  STCOMBCD(12, kField, c9);
  EXPECT_EQ(combo().selected, 4);
  EXPECT_EQ(combo().items[3], "C12");
  combo().selected = 2;
  GTCOMBCD(kField, c9, g);
  EXPECT_EQ(g, 10);
}

TEST(SelectionLists, SpacingListHoldsItsOwnItems) {
  combo_dialog();
  PUTSPANP(kField, 125);
  ASSERT_EQ(combo().items.size(), 13u);
  EXPECT_EQ(combo().items[3], "125");
  EXPECT_EQ(combo().items[12], "250");
  EXPECT_EQ(combo().selected, 4);
  PUTSPANP(kField, 105);
  EXPECT_EQ(combo().selected, 1);
  int s = 0;
  combo().selected = 13;
  GETPLSPN(kField, s);
  EXPECT_EQ(s, 250);
  // Nothing selected: the caller's value stays.
  combo().selected = 0;
  s = 170;
  GETPLSPN(kField, s);
  EXPECT_EQ(s, 170);
}

TEST(SelectionLists, OffsetListMatchesWithinOne) {
  combo_dialog();
  const std::string of = "  80 100 110 120 130 140 150 180 200";
  STCOMBOF(101, kField, of);
  EXPECT_EQ(combo().selected, 2);
  STCOMBOF(99, kField, of);
  EXPECT_EQ(combo().selected, 2);
  STCOMBOF(201, kField, of);
  EXPECT_EQ(combo().selected, 9);
  STCOMBOF(98, kField, of);
  EXPECT_EQ(combo().selected, 1);
}

TEST(SelectionLists, ValuesAtTheEndsOfTheIntRangeMatchNothing) {
  // A stored value read from an edited input-data file may be anything; at
  // the ends of the int range it is compared without overflow and, matching
  // no item, selects the list's default item.
  combo_dialog();
  const int lowest = std::numeric_limits<int>::min();
  const int highest = std::numeric_limits<int>::max();
  const std::string of = "  80 100 110 120 130 140 150 180 200";
  STCOMBOF(lowest, kField, of);  // 80 - 1 and 200 + 1 bound the matches
  EXPECT_EQ(combo().selected, 1);
  STCOMBOF(highest, kField, of);
  EXPECT_EQ(combo().selected, 1);
  STCOMBOF(lowest + 81, kField, of);  // still far below 80
  EXPECT_EQ(combo().selected, 1);
  STCOMBGJ(lowest, kField, "235300335400500");  // default item 1, "235"
  EXPECT_EQ(combo().selected, 1);
  STCOMBJQ(highest, kField, "335400500");  // default item 2, "400"
  EXPECT_EQ(combo().selected, 2);
}

TEST(SelectionLists, ShearFactorOutsideListFillsNothing) {
  combo_dialog();
  STCOMBCV(1.3f, kField, "1.01.21.41.6");
  EXPECT_TRUE(combo().items.empty());
  EXPECT_EQ(combo().selected, 0);
  STCOMBCV(1.22f, kField, "1.01.21.41.6");
  EXPECT_EQ(combo().selected, 2);
}

TEST(SelectionLists, NonePresentKeepsValueWithoutSelection) {
  combo_dialog();
  for (int kept : {0, 1}) {
    int v = kept;
    combo().selected = 0;
    GTCOMBCA(kField, "", v);
    EXPECT_EQ(v, kept);
  }
}

TEST(SelectionLists, FibreModulusItemShowsWhatItStores) {
  combo_dialog();
  const std::string fe = "240000230000200000180000160000140000110000 80000 70000 60000 50000";
  // The item "110000" stores 110000 and a stored 110000 shows it.
  combo().selected = 7;
  int e = 0;
  GTCOMBFE(kField, fe, e);
  EXPECT_EQ(e, 110000);
  STCOMBFE(110000, kField, fe);
  EXPECT_EQ(combo().selected, 7);
  EXPECT_EQ(combo().items[6], "110000");
  // A value stored as 100000 for that item still shows it.
  STCOMBFE(100000, kField, fe);
  EXPECT_EQ(combo().selected, 7);
}

TEST(SelectionLists, ColumnShapeGetOnly) {
  combo_dialog();
  int s = 0;
  combo().selected = 2;
  GTCOMCJG(kField, "", s);
  EXPECT_EQ(s, 2);
  combo().selected = 0;
  GTCOMCJG(kField, "", s);
  EXPECT_EQ(s, 1);
}

TEST(SelectionLists, FactorListMatchesWithinOneHundredth) {
  combo_dialog();
  const std::string items = "1.0 1.1 1.15";
  // 1.105 is 0.005 from 1.1 (0.045 from 1.15); 1.142 is 0.008 from 1.15;
  // 1.125 is within 0.01 of no item and 0.985 is 0.015 below 1.0: item 1.
  const std::pair<float, int> cases[] = {{1.105f, 2}, {1.142f, 3}, {1.125f, 1}, {0.985f, 1}, {0.995f, 1}};
  for (const auto& [value, item] : cases) {
    combo().selected = 0;
    STCOMBCP(value, kField, items);
    EXPECT_EQ(combo().selected, item) << value;
  }
  ASSERT_EQ(combo().items.size(), 3u);
  EXPECT_EQ(combo().items[2], "1.15");
  float f = 0;
  combo().selected = 3;
  GTCOMBCP(kField, items, f);
  EXPECT_EQ(f, 1.15f);
  combo().selected = 2;
  GTCOMBCP(kField, items, f);
  EXPECT_EQ(f, 1.1f);
}
