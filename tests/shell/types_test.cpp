// The table of calculation types read row by row: what every type needs to be
// opened, calculated, viewed and redrawn, and its agreement with the menu and
// with the dialog resources that exist.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <stdexcept>
#include <vector>
#include <string>

#include "platform/text.h"
#include "resources/layout.h"
#include "resources/menu30001.h"
#include "resources/resource.h"
#include "shell/types.h"

using namespace qov::shell;

namespace {

// The file a stored name denotes: without trailing blanks, letter case ignored.
std::string file_of(const char* name) {
  std::string s = qov::rtrim(name ? name : "");
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

int expected_group(int code) {
  if (code >= 110 && code <= 112) return 0;
  if (code == 514 || code == 515 || code == 521) return 7;
  if (code == 520) return 4;
  return code / 100;
}

TEST(TypeTable, OneRowForEveryTypeOfTheMenu) {
  std::set<int> menu_codes;
  for (const auto& g : qov::menu_30001_groups())
    for (const auto& e : g.entries)
      if (e.code) menu_codes.insert(e.code);
  std::set<int> rows;
  for (const TypeRow& r : all_types()) {
    EXPECT_TRUE(rows.insert(r.code).second) << "twice: " << r.code;
    EXPECT_EQ(find_type(r.code), &r);
  }
  EXPECT_EQ(rows.size(), 113u);
  EXPECT_EQ(rows, menu_codes);
  EXPECT_EQ(find_type(0), nullptr);
  EXPECT_EQ(find_type(100), nullptr);
  EXPECT_THROW(hook(1207), std::out_of_range);
}

// A row names the routines of its type; what the method group hooked in must
// be those routines.
TEST(TypeTable, HookedRoutinesAreTheOnesTheRowNames) {
  int hooked = 0;
  for (const TypeRow& r : all_types()) {
    SCOPED_TRACE(r.code);
    if (r.dialog_hooked) { EXPECT_STREQ(r.dialog_hooked, r.dialog_name); }
    if (r.calc_hooked) { EXPECT_STREQ(r.calc_hooked, r.calc_name); }
    if (r.dialog_hooked && r.calc_hooked) ++hooked;
  }
  // Section enlargement, beam shear: 103 to 107.
  EXPECT_GE(hooked, 5);
  for (int code : {103, 104, 105, 106, 107}) {
    SCOPED_TRACE(code);
    EXPECT_NE(find_type(code)->dialog_hooked, nullptr);
    EXPECT_NE(find_type(code)->calc_hooked, nullptr);
  }
}

TEST(TypeTable, EveryRowCanBeOpenedCalculatedAndViewed) {
  for (const TypeRow& r : all_types()) {
    SCOPED_TRACE(r.code);
    EXPECT_GT(r.dialog, 100);
    EXPECT_GE(r.small_height, 110);
    EXPECT_LT(r.small_height, r.full_height);
    EXPECT_TRUE(std::set<int>({280, 300, 320, 330, 375}).count(r.full_height));
    EXPECT_EQ(r.group, expected_group(r.code));
    EXPECT_NE(std::string("UNAD").find(r.order), std::string::npos);
    EXPECT_NE(*r.dialog_name, '\0');
    EXPECT_NE(*r.calc_name, '\0');
    // result file: a name of at most 21 columns ending in ".out" in some case
    const std::string result = file_of(r.result);
    EXPECT_LE(qov::gb_width(r.result), 21);
    ASSERT_GT(result.size(), 4u);
    EXPECT_EQ(result.substr(result.size() - 4), ".out");
    // read back and viewed: the same file
    if (r.readback) { EXPECT_EQ(file_of(r.readback), result); }
    EXPECT_EQ(file_of(r.view), result);
    EXPECT_LE(qov::gb_width(r.view), 20);
    // the calculate button, the toggle and the result box
    EXPECT_EQ(r.calc_button, r.code == 205 ? 1123 : 1113);
    EXPECT_EQ(r.result_box, r.code >= 1203 && r.code <= 1205 ? 1028 : 1050);
    EXPECT_EQ(r.toggle, r.code == 414 ? 1126 : r.code == 415 ? 0 : 1124);
    // the redraw returns to the small height or keeps the height
    if (r.redraw_height) { EXPECT_EQ(r.redraw_height, r.code == 304 ? 160 : r.small_height); }
  }
}

TEST(TypeTable, TypesOfOneDialogShareItsFullHeight) {
  std::map<int, int> full;
  for (const TypeRow& r : all_types()) {
    auto [it, fresh] = full.emplace(r.dialog, r.full_height);
    EXPECT_EQ(it->second, r.full_height) << r.code << " dialog " << r.dialog;
  }
  EXPECT_EQ(full.size(), 66u);  // the system's 66 dialogs
}

TEST(TypeTable, HeightsCutOffOnlyTheResultBoxOfEachExistingDialog) {
  int checked = 0;
  for (const TypeRow& r : all_types()) {
    const qov::DialogSpec* d = qov::find_dialog(r.dialog);
    if (!d) continue;
    SCOPED_TRACE(r.code);
    ++checked;
    EXPECT_EQ(d->height, r.full_height);
    auto inside = [&](int id, int height) {
      const qov::ControlSpec* c = d->find(id);
      EXPECT_NE(c, nullptr) << "no control " << id;
      return c && c->y + c->h <= height;
    };
    EXPECT_FALSE(inside(r.result_box, r.small_height));
    EXPECT_TRUE(inside(r.result_box, r.full_height));
    // The face the user works with, whole at the small height and at the
    // height a redraw returns to: the front ends hide a control the dialog's
    // height cuts.
    std::vector<int> face = {1003, 1025, 1029, r.calc_button};
    if (r.toggle) face.push_back(r.toggle);
    if (const qov::ControlSpec* f = d->find(1024); f && f->kind == qov::ControlKind::GroupBox)
      face.push_back(1024);  // "输出结果" around the status line
    for (int id : face) {
      EXPECT_TRUE(inside(id, r.small_height)) << id;
      if (r.redraw_height) { EXPECT_TRUE(inside(id, r.redraw_height)) << id << " after a redraw"; }
    }
    if (r.redraw_height) { EXPECT_FALSE(inside(r.result_box, r.redraw_height)); }
    for (int id : r.emptied) EXPECT_NE(d->find(id), nullptr) << id;
    for (const LabelText& t : r.texts) EXPECT_NE(d->find(t.field), nullptr) << t.field;
    for (int id : r.hidden) EXPECT_NE(d->find(id), nullptr) << id;
    for (const FieldRead& f : r.reads) EXPECT_NE(d->find(f.field), nullptr) << f.field;
  }
  EXPECT_GT(checked, 0);
}

TEST(TypeTable, ThirtyFiveTypesHaveAnErrorPageTitle) {
  int titled = 0;
  for (const TypeRow& r : all_types()) titled += r.error_title != nullptr;
  EXPECT_EQ(titled, 35);
}

}  // namespace

namespace {

// Texts whose exact characters an edit could silently "tidy": full-width and
// half-width brackets, a blank after the code, the typographic apostrophe and
// the middle dot, the ASCII double quote, the full-width letter U, a trailing
// blank of a stored result-file name and the letter case of its ending.
struct ExactText {
  int code;
  const char* what;
  std::string (*get)(const TypeRow&);
  const char* expected;
};

std::string text_of(const char* s) { return s ? s : "(none)"; }
std::string title(const TypeRow& r) { return text_of(r.title); }
std::string result(const TypeRow& r) { return text_of(r.result); }
std::string readback(const TypeRow& r) { return text_of(r.readback); }
std::string view(const TypeRow& r) { return text_of(r.view); }
template <int Field>
std::string label(const TypeRow& r) {
  for (const LabelText& t : r.texts)
    if (t.field == Field) return t.text;
  return "(none)";
}

TEST(TypeTable, TextsKeepTheirExactCharacters) {
  const ExactText rows[] = {
      {104, "title", title, "QOV-104梁斜截面焊U形箍加固设计(已知h0求新混凝土)"},
      {112, "title", title, "QOV-112对称加固偏压柱正截面承载力复核(已知e0求N)"},
      {201, "title", title, "QOV-201置换混凝土加固法轴压柱设计（求置换混凝土厚度）"},
      {202, "title", title, "QOV-202置换混凝土加固法轴压柱设计（求置换混凝土强度等级）"},
      {206, "title", title, "QOV-206置换混凝土加固梁设计（求置换混凝土厚度）"},
      {517, "title", title, "QOV-517粘纤维复材提高柱延性计算(GB50608方法)"},
      {518, "title", title, "QOV-518 P-FRP预应力碳纤维板梁受弯加固设计(GB50367)"},
      {803, "title", title, "QOV-803 HPFL轴压构件加固复核"},
      {902, "title", title, "QOV-902 交叉钢绞线抗震加固空间框架节点"},
      {1102, "title", title, "QOV-1102-P-SWR预应力高强钢丝绳加固梁受弯承载力复核"},
      {1206, "title", title, "QOV-1206 A类、B类框架矩形截面节点受剪承载力复核"},
      {101, "title", title, "(none)"},
      {109, "label 1080", label<1080>, "补配A\"s/mm^2"},
      {409, "label 1080", label<1080>, "As0=A\"s0/mm^2"},
      {305, "label 1080", label<1080>, "A’s0/mm^2"},
      {306, "label 1080", label<1080>, "As0=A’s0/mm^2"},
      {307, "label 1187", label<1187>, "M/kN·m"},
      {403, "label 1187", label<1187>, "Mm/kN·m"},
      {604, "label 1072", label<1072>, "Arw/Srw /mm"},
      {1104, "label 1072", label<1072>, "间距s/mm"},
      {517, "label 1060", label<1060>, "轴压比>0.5"},
      {1203, "label 1008", label<1008>, "N压为正/kN"},
      {105, "result", result, "增大梁受剪Ｕ复核.OUT"},
      {105, "view", view, "增大梁受剪Ｕ复核.out"},
      {101, "view", view, "增大梁正截面设计.OUT"},
      {102, "view", view, "增大梁正截面复核.out"},
      {204, "readback", readback, "置换法偏压柱设计.out"},
      {205, "result", result, "置换法偏压柱复核.out "},
      {205, "readback", readback, "置换法偏压柱复核.out"},
      {415, "result", result, "BSP梁的受剪复核.OUT "},
      {415, "readback", readback, "(none)"},
      {501, "result", result, "梁受弯FRPGB50367.oUT"},
      {503, "result", result, "粘纤维梁裂缝宽度.oUT"},
      {503, "readback", readback, "粘纤维梁裂缝宽度.out"},
      {504, "readback", readback, "(none)"},
      {517, "result", result, "粘纤维提高柱ρv.OUT "},
      {517, "view", view, "粘纤维提高柱ρv.out"},
      {1206, "result", result, "鉴定节点的承载力.out "},
      {1206, "readback", readback, "鉴定节点的承载力.out"},
  };
  for (const ExactText& t : rows) {
    const TypeRow* r = find_type(t.code);
    ASSERT_NE(r, nullptr) << t.code;
    EXPECT_EQ(t.get(*r), t.expected) << t.code << " " << t.what;
  }
}

// The rows whose numbers differ from those of the types around them.
struct Numbers {
  int code;
  int dialog, small_height, redraw_height, full_height, group, toggle, result_box;
  char order;
  ViewNote note;
};

TEST(TypeTable, NumbersOfTheExceptionalRows) {
  const Numbers rows[] = {
      {101, 102, 145, 145, 300, 1, 1124, 1050, 'U', ViewNote::AsciiColon},
      {110, 105, 145, 145, 300, 0, 1124, 1050, 'N', ViewNote::Plain},
      {120, 159, 170, 0, 320, 1, 1124, 1050, 'N', ViewNote::Plain},
      {304, 148, 163, 160, 300, 3, 1124, 1050, 'U', ViewNote::Plain},
      {414, 146, 198, 198, 300, 4, 1126, 1050, 'U', ViewNote::Plain},
      {415, 147, 155, 155, 300, 4, 0, 1050, 'U', ViewNote::BlankBeforeMark},
      {417, 165, 148, 0, 300, 4, 1124, 1050, 'U', ViewNote::Plain},
      {510, 117, 145, 145, 300, 5, 1124, 1050, 'D', ViewNote::Plain},
      {514, 158, 175, 0, 320, 7, 1124, 1050, 'U', ViewNote::BlankBeforeMark},
      {520, 155, 145, 145, 300, 4, 1124, 1050, 'U', ViewNote::BlankBeforeMark},
      {521, 157, 175, 0, 320, 7, 1124, 1050, 'U', ViewNote::BlankBeforeMark},
      {701, 121, 175, 0, 320, 7, 1124, 1050, 'D', ViewNote::Plain},
      {802, 127, 130, 130, 280, 8, 1124, 1050, 'U', ViewNote::Plain},
      {904, 103, 278, 278, 375, 9, 1124, 1050, 'A', ViewNote::Plain},
      {1003, 151, 185, 185, 300, 10, 1124, 1050, 'N', ViewNote::Plain},
      {1101, 124, 145, 145, 330, 11, 1124, 1050, 'U', ViewNote::Plain},
      {1203, 145, 110, 110, 300, 12, 1124, 1028, 'N', ViewNote::Plain},
      {1206, 134, 278, 278, 375, 12, 1124, 1050, 'N', ViewNote::Plain},
  };
  for (const Numbers& n : rows) {
    const TypeRow* r = find_type(n.code);
    ASSERT_NE(r, nullptr) << n.code;
    SCOPED_TRACE(n.code);
    EXPECT_EQ(r->dialog, n.dialog);
    EXPECT_EQ(r->small_height, n.small_height);
    EXPECT_EQ(r->redraw_height, n.redraw_height);
    EXPECT_EQ(r->full_height, n.full_height);
    EXPECT_EQ(r->group, n.group);
    EXPECT_EQ(r->toggle, n.toggle);
    EXPECT_EQ(r->result_box, n.result_box);
    EXPECT_EQ(r->order, n.order);
    EXPECT_EQ(r->view_note, n.note);
  }
}

}  // namespace

// A text a type gives a label has the room the layout gave that label: the
// label is sized by the longest text any of its types sets on it.
TEST(TypeTable, LabelTextsOfATypeFitTheirLabels) {
  for (const TypeRow& row : all_types()) {
    const qov::DialogSpec* d = qov::find_dialog(row.dialog);
    if (!d) continue;
    for (const LabelText& t : row.texts) {
      const qov::ControlSpec* l = d->find(t.field);
      if (!l || l->kind != qov::ControlKind::Label) continue;
      EXPECT_LE(qov::text_width(t.text), l->w)
          << "type " << row.code << ", dialog " << row.dialog << ", label " << t.field << " \"" << t.text << "\"";
    }
  }
}
