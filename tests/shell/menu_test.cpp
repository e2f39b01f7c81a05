// Menu 30001, its popup-identifier table, the menu table of the event loop,
// and the greying of the method groups.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <span>
#include <vector>

#include "resources/menu30001.h"
#include "resources/resource.h"
#include "shell/menu.h"
#include "toolkit/model.h"

using qov::tk::model;
using qov::shell::MenuAction;

namespace {

struct Row {
  int code;          // 0: a dash command
  const char* text;
  int popup;         // 0: a popup that is never addressed (any identifier)
  int input, view;
};
struct Group {
  int number;
  const char* text;
  int popup;
  std::vector<Row> rows;
};

// Every method group as the main window shows it.
const std::vector<Group> kGroups = {
    {1, "&1增大截面", 40005, {
        {101, "101受弯构件正截面加固设计", 40004, 40051, 40052},
        {102, "102受弯构件正截面加固复核", 40022, 40023, 40024},
        {103, "103梁斜截面焊U形箍加固设计(已知新砼求h0)", 40026, 40027, 40028},
        {104, "104梁斜截面焊U形箍加固设计(已知h0求新砼)", 40085, 40086, 40087},
        {105, "105梁斜截面焊U形箍加固复核", 40097, 40099, 40098},
        {106, "106梁斜截面砼三面围套并加锚式箍加固设计", 40029, 40030, 40031},
        {107, "107梁斜截面砼三面围套并加锚式箍加固复核", 40032, 40033, 40034},
        {108, "108轴心受压正截面加固设计", 40100, 40101, 40102},
        {109, "109轴心受压正截面加固复核", 40171, 40172, 40173},
        {110, "110偏心受压柱正截面对称配筋加固设计", 40160, 40161, 40164},
        {111, "111偏心受压柱正截面非对称配筋加固设计", 40055, 40056, 40057},
        {112, "112对称加固偏压柱正截面复核(已知e0求N)", 40113, 40114, 40115},
        {113, "113矩形柱对称配筋斜截面加固设计", 40232, 40233, 40234},
        {114, "114矩形柱对称配筋斜截面加固复核", 40235, 40236, 40237},
        {115, "115增大截面法柱配筋率、体积配箍率计算", 40226, 40227, 40228},
        {116, "116大偏压柱受拉侧增大截面加固设计", 0, 40278, 40279},
        {117, "117偏压柱受压侧增大截面加固设计", 0, 40315, 40316},
        {0, "- - - - - - - - - - - - - - - - - - - -", 40305, 0, 0},
        {118, "118剪力墙增厚加固受剪承载力计算", 0, 40307, 40308},
        {119, "119梁仅在受压区增大截面承载力复核", 0, 40330, 40331},
        {120, "120偏心受压圆环形柱增大截面法加固设计", 0, 40342, 40343},
        {121, "121圆形柱斜截面加固复核", 0, 40345, 40346},
    }},
    {2, "&2置换混凝土", 40003, {
        {201, "201轴心受压柱设计(求置换混凝土厚度)", 40078, 40007, 40008},
        {202, "202轴心受压柱设计(求置换混凝土强度等级)", 40079, 40080, 40081},
        {203, "203轴心受压柱复核", 40088, 40089, 40090},
        {204, "204偏心受压柱设计(求置换混凝土厚度)", 40091, 40092, 40093},
        {205, "205偏心受压柱复核", 40103, 40116, 40117},
        {206, "206受弯构件正截面设计(求置换混凝土厚度)", 40010, 40106, 40107},
        {207, "207受弯构件正截面复核", 40174, 40175, 40176},
    }},
    {3, "&3体外预应力", 40012, {
        {301, "301无粘结钢绞线拉杆加固梁受弯承载力设计", 40015, 40082, 40083},
        {302, "302普通钢筋下撑式拉杆加固梁受弯设计", 40013, 40014, 40084},
        {303, "303无粘结钢绞线拉杆加固梁受弯复核", 40118, 40119, 40120},
        {304, "304无粘结钢绞线下撑式拉杆加固梁受剪复核", 40035, 40036, 40037},
        {305, "305双侧型钢预应力撑杆加固轴心受压柱复核", 40094, 40095, 40096},
        {306, "306单侧型钢预应力撑杆加固偏压框架柱复核", 40162, 40163, 40165},
        {307, "307单侧型钢预应力撑杆加固偏压排架柱复核", 40104, 40105, 40108},
    }},
    {4, "&4包型钢或粘钢板", 40019, {
        {401, "401轴心受压柱设计", 40020, 40169, 40170},
        {402, "402轴心受压柱复核", 40021, 40123, 40124},
        {403, "403对称配筋对称加固偏心受压柱设计", 40125, 40126, 40127},
        {404, "404对称配筋对称加固偏心受压柱复核", 40135, 40136, 40137},
        {405, "405受弯构件正截面加固设计", 40157, 40158, 40159},
        {406, "406受弯构件正截面加固复核", 40154, 40155, 40156},
        {407, "407受弯构件斜截面加固设计", 40145, 40146, 40147},
        {408, "408受弯构件斜截面加固复核", 40132, 40133, 40134},
        {409, "409大偏压柱受拉边粘钢板加固设计", 40129, 40130, 40131},
        {410, "410大偏拉构件正截面加固设计", 40076, 40077, 40128},
        {411, "411框架柱斜截面粘扁钢加固设计", 40121, 40071, 40075},
        {412, "412框架柱斜截面粘扁钢加固复核", 40122, 40069, 40070},
        {413, "413下粘角钢梁正截面加固复核", 40209, 40210, 40211},
        {0, "－－－－－－－－－－－－－－－－－－－", 40212, 0, 0},
        {414, "414约束屈曲锚固钢板侧面加固梁受弯设计", 40213, 40214, 40216},
        {415, "415锚固钢板侧面加固梁受剪承载力复核", 40217, 40218, 40294},
        {0, "－－－－－－－－－－－－－－－－－－－", 40321, 0, 0},
        {416, "416圆孔板粘钢板正截面加固设计", 0, 40323, 40324},
        {417, "417外套钢管混凝土加固轴心受压柱复核", 0, 40357, 40358},
        {418, "418外套钢管混凝土加固偏心受压柱复核", 0, 40360, 40361},
    }},
    {5, "&5粘纤维复合材", 40016, {
        {501, "501粘纤维布梁正截面加固设计(GB50367)", 40017, 40018, 40038},
        {502, "502粘纤维布梁正截面加固复核(GB50608)", 40041, 40058, 40060},
        {503, "503粘纤维梁受弯裂缝宽度复核", 40309, 40310, 40314},
        {504, "504粘纤维加固简支梁的挠度计算", 40311, 40312, 40313},
        {505, "505受弯构件斜截面加固设计(GB50367)", 40040, 40061, 40059},
        {506, "506受弯构件斜截面加固设计(GB50608)", 40138, 40139, 40140},
        {507, "507轴心受压构件正截面加固复核", 40025, 40053, 40054},
        {508, "508框架柱斜截面加固设计", 40141, 40148, 40149},
        {509, "509框架柱斜截面加固复核", 40150, 40151, 40152},
        {510, "510大偏心受压构件正截面加固设计", 40153, 40177, 40178},
        {511, "511大偏心受压构件正截面加固复核", 40179, 40180, 40181},
        {512, "512大偏心受拉构件正截面加固设计", 40182, 40183, 40184},
        {513, "513大偏心受拉构件正截面加固复核", 40185, 40186, 40187},
        {514, "514小偏心受压圆柱粘贴纤维加固复核", 40338, 40339, 40340},
        {515, "515小偏心受压矩形柱粘贴纤维加固复核", 0, 40336, 40337},
        {516, "516粘贴纤维提高柱延性(GB50367)", 40188, 40189, 40190},
        {517, "517粘贴纤维提高柱延性(GB50608)", 40332, 40333, 40334},
        {518, "518预应力纤维板梁受弯加固设计(GB50367)", 40191, 40192, 40193},
        {519, "519预应力纤维板加固梁变形验算(GB50367)", 40194, 40195, 40196},
        {0, "－－－－－－－－－－－－－－－－－", 40325, 0, 0},
        {520, "520粘纤维布圆孔板正截面加固设计", 40326, 40327, 40328},
        {521, "521粘纤维布减小柱轴压比", 40347, 40348, 40349},
        {522, "522预应力纤维板梁承载力裂缝挠度(GB50608)", 0, 40351, 40352},
    }},
    {6, "&6预张紧钢丝绳网片砂浆面层", 40039, {
        {601, "601PSCM受弯构件正截面加固设计", 40042, 40044, 40046},
        {602, "602PSCM受弯构件正截面加固复核", 40043, 40045, 40047},
        {603, "603PSCM受弯构件斜截面加固设计", 40048, 40049, 40050},
        {604, "604PSCM受弯构件斜截面加固复核", 40063, 40064, 40065},
        {605, "605PSCM受弯构件挠度计算", 40254, 40255, 40256},
    }},
    {7, "&7绕丝法", 40062, {
        {701, "701绕丝法提高柱延性系数计算", 40006, 40009, 40011},
    }},
    {8, "&8复合砂浆钢筋网", 40066, {
        {801, "801HPFL梁正截面加固复核", 40067, 40073, 40143},
        {802, "802HPFL梁斜截面加固复核", 40068, 40072, 40144},
        {803, "803HPFL轴压构件加固复核", 40074, 40109, 40166},
        {804, "804HPFL轴压矩形柱加固成圆柱复核", 40110, 40111, 40167},
        {805, "805HPFL偏压构件加固设计", 40112, 40142, 40168},
        {806, "806HPFL偏压构件加固复核（已知e0求N）", 40203, 40204, 40205},
        {807, "807HPFL柱受剪压加固复核", 40197, 40198, 40201},
        {808, "808HPFL加固梁的裂缝宽度计算", 40199, 40200, 40202},
        {809, "809HPFL加固梁的挠度计算", 40206, 40207, 40208},
    }},
    {9, "&9框架节点", 40219, {
        {901, "901高强钢丝绳网-聚合物砂浆加固平面节点", 40220, 40221, 40222},
        {902, "902交叉钢绞线抗震加固空间框架节点", 40251, 40252, 40253},
        {903, "903外粘型钢法加固节点设计", 40223, 40224, 40225},
        {904, "904增大截面法加固节点设计", 40229, 40230, 40231},
        {905, "905增大截面法加固节点复核", 40245, 40246, 40247},
    }},
    {10, "&a锚栓、植筋", 40238, {
        {1001, "1001锚栓受拉", 0, 40240, 40241},
        {1002, "1002无杠杆臂锚栓受剪", 0, 40243, 40244},
        {1003, "1003有杠杆臂锚栓受剪", 0, 40249, 40250},
        {1004, "1004锚栓受拉剪承载力复核", 0, 40297, 40298},
        {0, "- - - - - - - - - - -", 40296, 0, 0},
        {1005, "1005锚栓拉力作用值计算", 0, 40300, 40301},
        {1006, "1006锚栓剪力作用值计算", 0, 40303, 40304},
        {0, "- - - - - - - - - - -", 40318, 0, 0},
        {1007, "1007植筋", 0, 40319, 40320},
    }},
    {11, "&b P-SWR法", 40270, {
        {1101, "1101P-SWR梁底加固受弯承载力设计", 0, 40258, 40259},
        {1102, "1102P-SWR受弯构件正截面加固复核", 0, 40262, 40263},
        {1103, "1103P-SWR受弯构件斜截面加固设计", 0, 40282, 40283},
        {1104, "1104P-SWR受弯构件斜截面加固复核", 0, 40285, 40286},
        {1105, "1105P-SWR缠绕提高柱轴压承载力", 0, 40260, 40261},
    }},
    {12, "&c鉴定验算", 40264, {
        {1201, "S1201 A类柱层间受剪承载力", 0, 40266, 40267},
        {1202, "S1202 A、B类梁承载力", 0, 40269, 40273},
        {1203, "S1203 A、B类柱受压弯承载力", 0, 40274, 40290},
        {1204, "S1204 A、B类柱受拉承载力", 0, 40276, 40291},
        {1205, "S1205 A、B类柱受剪承载力", 0, 40287, 40292},
        {1206, "S1206 A、B类节点受剪承载力", 0, 40289, 40293},
    }},
};

const qov::MenuSpec& menu() {
  const qov::MenuSpec* m = qov::find_menu(30001);
  EXPECT_NE(m, nullptr);
  return *m;
}

TEST(Menu30001, EveryEntryWithItsTextIdentifierAndPlace) {
  const auto& bar = menu().entries;
  ASSERT_EQ(bar.size(), 13u);
  EXPECT_EQ(bar[0].text, "文件&F");
  ASSERT_EQ(bar[0].children.size(), 2u);
  EXPECT_EQ(bar[0].children[0].id, 40215);
  EXPECT_EQ(bar[0].children[0].text, "激活一级菜单&A");
  EXPECT_EQ(bar[0].children[1].id, 40001);
  EXPECT_EQ(bar[0].children[1].text, "退出E&xit");
  EXPECT_FALSE(bar[0].children[0].is_popup());
  EXPECT_FALSE(bar[0].children[1].is_popup());

  for (std::size_t g = 0; g < kGroups.size(); ++g) {
    const Group& want = kGroups[g];
    const qov::MenuEntry& got = bar[g + 1];
    SCOPED_TRACE(want.text);
    EXPECT_EQ(got.text, want.text);
    EXPECT_EQ(got.id, want.popup);
    ASSERT_EQ(got.children.size(), want.rows.size());
    for (std::size_t i = 0; i < want.rows.size(); ++i) {
      const Row& r = want.rows[i];
      const qov::MenuEntry& e = got.children[i];
      SCOPED_TRACE(r.text);
      EXPECT_EQ(e.text, r.text);
      if (r.code == 0) {
        EXPECT_EQ(e.id, r.popup);
        EXPECT_FALSE(e.is_popup());
        continue;
      }
      if (r.popup) {
        EXPECT_EQ(e.id, r.popup);
      }
      ASSERT_EQ(e.children.size(), 2u);
      EXPECT_EQ(e.children[0].id, r.input);
      EXPECT_EQ(e.children[0].text, "输入及计算");
      EXPECT_EQ(e.children[1].id, r.view);
      EXPECT_EQ(e.children[1].text, r.code == 410 ? "查看详细结果" : "查看简报");
    }
  }
}

void collect(std::span<const qov::MenuEntry> entries, std::vector<int>& ids, std::set<int>& popups) {
  for (const auto& e : entries) {
    ids.push_back(e.id);
    if (e.is_popup()) popups.insert(e.id);
    collect(e.children, ids, popups);
  }
}

TEST(Menu30001, IdentifiersAreDistinctAndInTheSharedRange) {
  std::vector<int> ids;
  std::set<int> popups;
  collect(menu().entries, ids, popups);
  EXPECT_EQ(popups.size(), 126u);
  EXPECT_EQ(std::set<int>(ids.begin(), ids.end()).size(), ids.size());
  for (int id : ids) {
    EXPECT_GE(id, 40001);
    EXPECT_LE(id, 40361);
  }
}

TEST(Menu30001, PopupTableAddressesEveryPopupByItsPlace) {
  const std::vector<std::uint16_t>& t = qov::menu_30001_popups();
  std::vector<int> all;
  std::set<int> popups;
  collect(menu().entries, all, popups);

  std::set<int> seen;
  std::size_t i = 0;
  int records = 0;
  while (i < t.size() && t[i] != 0) {
    const int id = t[i++];
    std::vector<int> path;
    while (i < t.size() && t[i] != 0) path.push_back(t[i++]);
    ASSERT_LT(i, t.size());
    ++i;  // the 0 closing the record
    ++records;
    ASSERT_TRUE(path.size() == 1 || path.size() == 2) << id;
    std::span<const qov::MenuEntry> level = menu().entries;
    const qov::MenuEntry* e = nullptr;
    for (int p : path) {
      ASSERT_GE(p, 1);
      ASSERT_LE(p, static_cast<int>(level.size()));
      e = &level[p - 1];
      level = e->children;
    }
    EXPECT_TRUE(e->is_popup()) << id;
    EXPECT_EQ(e->id, id);
    seen.insert(id);
  }
  EXPECT_EQ(records, 126);
  EXPECT_EQ(seen, popups);
  ASSERT_EQ(i + 1, t.size());  // one more 0 ends the table
  EXPECT_EQ(t[i], 0);
}

TEST(MenuTable, EveryIdentifierOfTheRangeHasItsAction) {
  std::map<MenuAction, int> count;
  for (int id = 40001; id <= 40361; ++id) ++count[qov::shell::menu_command(id).action];
  EXPECT_EQ(count[MenuAction::Input], 113);
  EXPECT_EQ(count[MenuAction::View], 113);
  EXPECT_EQ(count[MenuAction::Exit], 1);
  EXPECT_EQ(count[MenuAction::OpenMenu], 1);
  EXPECT_EQ(count[MenuAction::None], 133);
  EXPECT_EQ(qov::shell::menu_command(40001).action, MenuAction::Exit);
  EXPECT_EQ(qov::shell::menu_command(40215).action, MenuAction::OpenMenu);

  for (const Group& g : kGroups)
    for (const Row& r : g.rows) {
      if (r.code == 0) {
        EXPECT_EQ(qov::shell::menu_command(r.popup).action, MenuAction::None) << r.text;
        continue;
      }
      const auto in = qov::shell::menu_command(r.input);
      const auto view = qov::shell::menu_command(r.view);
      EXPECT_EQ(in.action, MenuAction::Input) << r.code;
      EXPECT_EQ(in.code, r.code);
      EXPECT_EQ(view.action, MenuAction::View) << r.code;
      EXPECT_EQ(view.code, r.code);
      EXPECT_EQ(qov::shell::menu_id_for(r.code, false), r.input);
      EXPECT_EQ(qov::shell::menu_id_for(r.code, true), r.view);
    }
  for (int id : {0, -40001, 40000, 40362, 65535, 40005, 40264})
    EXPECT_EQ(qov::shell::menu_command(id).action, MenuAction::None) << id;
  for (int code : {0, -101, 100, 122, 208, 419, 523, 702, 1008, 1207, 40051})
    for (bool view : {false, true}) EXPECT_EQ(qov::shell::menu_id_for(code, view), 0) << code;
}

// ---- greying ----

class Greying : public ::testing::Test {
 protected:
  void SetUp() override { qov::tk::reset_model(); }
  void TearDown() override { qov::tk::reset_model(); }
  static std::set<int> with_state(int state) {
    std::set<int> r;
    for (const auto& [id, s] : model().menu_state)
      if (s == state) r.insert(id);
    return r;
  }
};

const std::vector<int> kGroupPopups = {40005, 40003, 40012, 40019, 40016, 40039,
                                       40062, 40066, 40219, 40238, 40270, 40264};

// Entries that stay greyed inside the one group left usable.
const std::map<int, std::vector<int>> kGreyedInside = {
    {1, {40004, 40022, 40026, 40085, 40097, 40029, 40032, 40100, 40171, 40160, 40055, 40113,
         40232, 40235, 40226}},
    {2, {40078, 40079, 40088, 40091, 40103, 40010, 40174}},
    {3, {40015, 40013, 40118, 40035, 40094, 40162, 40104}},
    {4, {40020, 40021, 40125, 40135, 40157, 40154, 40145, 40132, 40129, 40076, 40121, 40122,
         40209, 40213, 40217}},
    {5, {40017, 40041, 40309, 40311, 40040, 40138, 40025, 40141, 40150, 40153, 40179, 40182,
         40185, 40188, 40332, 40191, 40194, 40326, 40347}},
    {6, {40042, 40043, 40048, 40063, 40254}},
    {7, {}},
    {8, {40067, 40068, 40074, 40110, 40112, 40203, 40197, 40199, 40206}},
    {9, {40220, 40251, 40223, 40229, 40245}},
    {10, {40240, 40243, 40249}},
    {11, {40258, 40262, 40282, 40285, 40260}},
};

TEST_F(Greying, ClsemenuLeavesOneGroupUsableWithItsListGreyed) {
  for (int group = 0; group <= 13; ++group) {
    SCOPED_TRACE(group);
    qov::tk::reset_model();
    qov::shell::CLSEMENU(group);

    std::set<int> want;
    for (int g = 1; g <= 12; ++g)
      if (g != group || group == 12) want.insert(kGroupPopups[g - 1]);
    if (auto it = kGreyedInside.find(group); it != kGreyedInside.end())
      want.insert(it->second.begin(), it->second.end());
    EXPECT_EQ(with_state(0), want);
    if (group >= 1 && group <= 11) {
      EXPECT_EQ(with_state(1), std::set<int>{kGroupPopups[group - 1]});
    } else {
      EXPECT_TRUE(with_state(1).empty());
    }
    EXPECT_EQ(model().menu_state.count(40002), 0u);  // the File popup
  }
}

TEST_F(Greying, OpenmenuEnablesEverythingThatAnyGreyingTouched) {
  qov::shell::OPENMENU();
  EXPECT_EQ(model().menu_state.size(), 110u);
  EXPECT_EQ(with_state(1).size(), 110u);
  const std::set<int> opened = with_state(1);

  for (int group = 0; group <= 13; ++group) {
    SCOPED_TRACE(group);
    qov::tk::reset_model();
    qov::shell::CLSEMENU(group);
    for (const auto& [id, s] : model().menu_state) EXPECT_TRUE(opened.count(id)) << id;
    qov::shell::OPENMENU();
    EXPECT_TRUE(with_state(0).empty());
  }
  // Group 12's own commands are enabled by OPENMENU though no greying touches them.
  for (int id : {40266, 40269, 40274, 40276, 40287, 40289}) EXPECT_TRUE(opened.count(id)) << id;
}

}  // namespace
