// The toolkit calls on the model: what the system puts into a dialog comes
// back out, sizes hide what lies outside, and drawing calls are recorded with
// the state in force.
#include <gtest/gtest.h>

#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/text.h"
#include "toolkit/model.h"
#include "toolkit/palette.h"
#include "toolkit/toolkit.h"
#include "test_dialog.h"

using namespace qov;
using namespace qov::tk;
using namespace qov::tk::testing;

namespace {

class ToolkitModel : public ::testing::Test {
 protected:
  void SetUp() override {
    model().front = nullptr;
    model().observer = nullptr;
    reset_model();
    load_test_dialog();
  }
  void TearDown() override { reset_model(); }
  Field& field(int id) { return *model().current()->field(id); }
};

// Values within the field's range come back as put; the refusal of texts
// outside it is in the table of field texts below.
TEST_F(ToolkitModel, IntegerFieldRoundTrip) {
  for (int v : {300, 100, 2000, 1999}) {
    WDialogPutInteger(1086, v);
    int back = 12345;
    WDialogGetInteger(1086, back);
    EXPECT_EQ(back, v);
    EXPECT_EQ(field(1086).text, std::to_string(v));
  }
}

TEST_F(ToolkitModel, RealFieldShowsItsDisplayFormat) {
  struct Case {
    float value;
    const char* format;  // "" : the field's own (F9.2)
    const char* shown;
  };
  const Case cases[] = {
      {12.345f, "", "12.35"},           // 12.3450002... rounds up
      {2.675f, "", "2.67"},             // 2.67499995... rounds down
      {0.5f, "(F12.3)", "0.500"},
      {3.0f, "(F5.0)", "3."},           // Fw.0 keeps the point
      {1234567.0f, "", "*********"},    // does not fit in 9 columns
  };
  for (const Case& c : cases) {
    WDialogPutReal(1087, c.value, c.format);
    EXPECT_EQ(field(1087).text, c.shown) << c.value << " " << c.format;
  }
  // The field holds what it shows: reading it back gives the rounded value.
  WDialogPutReal(1087, 12.345f);
  float back = 0;
  WDialogGetReal(1087, back);
  EXPECT_EQ(back, 12.35f);
}

// A typed real is rounded once, to the decimals its field shows (F9.2 here),
// and the field then shows what was read: the value calculated with, written
// and put back on reopening is the text on the screen. A preview reads the
// same value and leaves the text alone while the user is typing.
TEST_F(ToolkitModel, AReadRealIsRoundedToWhatItsFieldShows) {
  WDialogShow(-1, 125, 0, 2);
  struct Case {
    const char* typed;
    float value;
    const char* shown;
  };
  const Case cases[] = {
      {"1349.25375", 1349.25f, "1349.25"},
      {"12.345", 12.35f, "12.35"},       // the float 12.3450003 rounds up
      {"0.004", 0.0f, "0.00"},
      {"2.5e2", 250.0f, "250.00"},
      {"7.10", 7.1f, "7.10"},            // already as the field shows it
      {"3.4e38", 3.4e38f, "3.4e38"},     // asterisks in F9.2: kept as typed
      {"", 0.0f, ""},                    // refused by "计算", never made 0.00
      {"abc", 0.0f, "abc"},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(model().user_set_text(1087, c.typed));
    float v = -1;
    WDialogPeekReal(1087, v);
    EXPECT_EQ(v, c.value) << c.typed;
    EXPECT_EQ(field(1087).text, c.typed);
    v = -1;
    WDialogGetReal(1087, v);
    EXPECT_EQ(v, c.value) << c.typed;
    EXPECT_EQ(field(1087).text, c.shown) << c.typed;
    WDialogGetReal(1087, v);  // a second read changes nothing
    EXPECT_EQ(v, c.value) << c.typed;
  }
}

TEST_F(ToolkitModel, CheckBoxRadioGroupAndComboBox) {
  int state = -1;
  WDialogGetCheckBox(1010, state);
  EXPECT_EQ(state, 1);  // initial check state of the resource
  WDialogPutCheckBox(1010, 0);
  WDialogGetCheckBox(1010, state);
  EXPECT_EQ(state, 0);

  int index = -1;
  WDialogPutRadioButton(1012);
  WDialogGetRadioButton(1011, index);
  EXPECT_EQ(index, 2);
  WDialogPutRadioButton(1013);
  WDialogGetRadioButton(1012, index);
  EXPECT_EQ(index, 3);
  EXPECT_EQ(field(1011).checked + field(1012).checked + field(1013).checked, 1);

  WDialogPutMenu(1020, "C20C25C30", 3, 3, 2);
  int selected = 0;
  std::string item;
  WDialogGetMenu(1020, selected, item);
  EXPECT_EQ(selected, 2);
  EXPECT_EQ(item, "C25");
  WDialogPutMenu(1020, std::vector<std::string>{"HPB300  ", "HRB400  "}, 2, 5);
  WDialogGetMenu(1020, selected, item);
  EXPECT_EQ(selected, 0);  // no such item: nothing selected
  EXPECT_EQ(field(1020).items, (std::vector<std::string>{"HPB300", "HRB400"}));
}

TEST_F(ToolkitModel, TextsAreTrimmedAndLoadingAgainOnlySelects) {
  WDialogPutString(1029, "KL-2      ");
  std::string name;
  WDialogGetString(1029, name);
  EXPECT_EQ(name, "KL-2");
  WDialogTitle("QOV-102 复核  ");
  WDialogSelect(0);
  WDialogLoad(kTestDialog);  // still loaded: becomes current, keeps its texts
  ASSERT_EQ(model().current_dialog, kTestDialog);
  EXPECT_EQ(model().current()->title, "QOV-102 复核");
  WDialogGetString(1029, name);
  EXPECT_EQ(name, "KL-2");
}

TEST_F(ToolkitModel, SizeHidesWhatLiesOutsideTheHeight) {
  WDialogShow(-1, 125, 0, 2);
  WDialogSize(-1, 145);
  const Dialog& d = *model().current();
  EXPECT_EQ(d.width, 400);
  EXPECT_EQ(d.height, 145);
  EXPECT_FALSE(field(1050).visible());
  for (int id : {1003, 1086, 1087, 1010, 1011, 1029, 1025, 1113, 2})
    EXPECT_TRUE(field(id).visible()) << id;
  WDialogSize(-1, 280);
  EXPECT_TRUE(field(1050).visible());
}

TEST_F(ToolkitModel, AComboBoxStaysWhileItsFaceLiesInside) {
  // The resource height of a combo box (70) includes its drop-down list; the
  // closed box (y 70 to 84) lies inside a height of 100.
  WDialogSize(-1, 100);
  EXPECT_TRUE(field(1020).visible());
  EXPECT_FALSE(field(1029).visible());  // y 100 to 112
}

TEST_F(ToolkitModel, FieldStatesDecideWhatTheUserMayChange) {
  WDialogShow(-1, 125, 0, 2);
  struct Case {
    int state;
    bool visible, typed;
  };
  const Case cases[] = {{1, true, true}, {2, true, false}, {0, true, false}, {3, false, false}};
  for (const Case& c : cases) {
    WDialogPutString(1029, "KL-1");
    WDialogFieldState(1029, c.state);
    EXPECT_EQ(field(1029).visible(), c.visible) << c.state;
    EXPECT_EQ(model().user_set_text(1029, "KL-9"), c.typed) << c.state;
    EXPECT_EQ(field(1029).text, c.typed ? "KL-9" : "KL-1") << c.state;
  }
}

// A numeric field shows whatever the user types; only a finite decimal
// number within its range reads as its value, anything else reads as 0 and is
// named by text_problem (what "计算" refuses).
TEST_F(ToolkitModel, NumericFieldsShowWhatIsTypedAndReadOnlyNumbersInRange) {
  WDialogShow(-1, 125, 0, 2);
  struct Case {
    int field;
    const char* text;
    TextProblem problem;
  };
  const Case cases[] = {
      {1087, "nan", TextProblem::NoNumber},    {1087, "inf", TextProblem::NoNumber},
      {1087, "-inf", TextProblem::NoNumber},   {1087, "1e999", TextProblem::NoNumber},
      {1087, "0x1p4", TextProblem::NoNumber},  {1087, "1e39", TextProblem::NoNumber},
      {1087, "1,5", TextProblem::NoNumber},    {1087, "--1", TextProblem::NoNumber},
      {1087, "9e", TextProblem::NoNumber},     {1087, "12.5.3", TextProblem::NoNumber},
      {1087, "", TextProblem::Empty},          {1087, "  ", TextProblem::Empty},
      {1086, "abc", TextProblem::NoNumber},    {1086, "1e3", TextProblem::NotWhole},
      {1086, "300.0", TextProblem::NotWhole},  {1086, "3000000000", TextProblem::OutOfRange},
      {1086, "150.5", TextProblem::NotWhole},  {1086, "-0.5", TextProblem::NotWhole},
      {1086, "2500.5", TextProblem::NotWhole}, {1086, "1e4", TextProblem::OutOfRange},
      {1086, "5e9", TextProblem::OutOfRange},
      {1086, "50", TextProblem::OutOfRange},   {1086, "2001", TextProblem::OutOfRange},
      {1086, "-5", TextProblem::OutOfRange},
      {1087, "1e3", TextProblem::None},        {1087, "+12.5", TextProblem::None},
      {1087, ".5", TextProblem::None},         {1087, "3.4e38", TextProblem::None},
      {1086, "2000", TextProblem::None},       {1086, " 100 ", TextProblem::None},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(model().user_set_text(c.field, c.text)) << c.text;
    EXPECT_EQ(field(c.field).text, rtrim(c.text)) << c.text;
    EXPECT_EQ(text_problem(field(c.field), field(c.field).text), c.problem) << c.field << " " << c.text;
    if (c.problem == TextProblem::None) continue;
    float v = -1;
    int n = -1;
    WDialogGetReal(c.field, v);
    WDialogGetInteger(c.field, n);
    EXPECT_EQ(v, 0.0f) << c.text;
    EXPECT_EQ(n, 0) << c.text;
  }
  float v = 0;
  WDialogPutString(1087, "2.5e2");
  WDialogGetReal(1087, v);
  EXPECT_EQ(v, 250.0f);
  // Not a numeric field: no problem whatever it holds.
  EXPECT_EQ(text_problem(field(1029), "abc"), TextProblem::None);
}

// The name of a field on the screen: its labels as they stand now, a letter
// and its subscript joined; else the caption of its group box.
TEST_F(ToolkitModel, AFieldIsNamedByTheLabelsBeforeIt) {
  WDialogLoad(106);
  const Dialog& d = *model().current();
  EXPECT_EQ(field_label(d, 1089), "原h01");
  EXPECT_EQ(field_label(d, 1119), "加固后h0");
  EXPECT_EQ(field_label(d, 1057), "a");
  EXPECT_EQ(field_label(d, 1042), "集中力距离支座/mm");
  EXPECT_EQ(field_label(d, 1015), "剪力/kN(输入)");
  WDialogPutString(1005, "现h");
  EXPECT_EQ(field_label(d, 1089), "现h01");
  EXPECT_EQ(field_label(d, 1035), "原混凝土");
  EXPECT_EQ(field_label(d, 4711), "");
}

TEST_F(ToolkitModel, UserChangesPostFieldEventsOnlyWhenReportingIsOn) {
  WDialogShow(-1, 125, 0, 2);
  EXPECT_TRUE(model().user_set_text(1086, "300"));
  EXPECT_TRUE(model().queue.empty());

  WinSetOption(10, 1);
  ASSERT_TRUE(model().user_set_text(1087, "25.5"));   // focus moves to 1087, then changes inside
  ASSERT_TRUE(model().user_set_text(1087, "26"));     // inside the field that has the focus
  ASSERT_TRUE(model().user_set_text(1086, "50"));     // below the range 100..2000: shown all the same
  ASSERT_TRUE(model().user_check(1010, 0));
  std::vector<std::pair<int, int>> seen;
  for (const Event& e : model().queue) {
    EXPECT_EQ(e.type, kFieldChanged);
    EXPECT_EQ(e.rec.win, kTestDialog);
    seen.emplace_back(e.rec.value1, e.rec.value2);
  }
  const std::vector<std::pair<int, int>> expected = {
      {1086, 1087}, {1087, 1087}, {1087, 1087}, {1087, 1086}, {1086, 1086}, {1086, 1010}, {1010, 1010}};
  EXPECT_EQ(seen, expected);
  EXPECT_EQ(field(1086).text, "50");
  EXPECT_EQ(field(1010).checked, 0);
}

TEST_F(ToolkitModel, EmptyQueueWithoutFrontEndGivesCloseRequest) {
  int type = 0;
  EventRecord rec;
  WinGetMessage(type, rec);
  EXPECT_EQ(type, kCloseRequest);
  EXPECT_EQ(rec.win, 0);
}

TEST_F(ToolkitModel, MessageBoxAnswersAndWinInfo) {
  // Without a front end a Yes/No box takes its default button; an OK box is 1.
  WMessageBox(3, 2, 2, "覆盖原文件吗？", "请选择！");
  EXPECT_EQ(WinInfo(4), 2);
  WMessageBox(0, 3, 1, "工作路径中找不到文件:a.out", "请重新选择路径。");
  EXPECT_EQ(WinInfo(4), 1);
  ASSERT_EQ(model().boxes.size(), 2u);
  EXPECT_EQ(model().boxes[0].title, "请选择！");
  EXPECT_EQ(model().boxes[0].answer, 2);
}

// A long session keeps only the latest boxes; whoever watches (the script
// output) still sees every one as it is shown.
TEST_F(ToolkitModel, KeepsTheLatestMessageBoxesOnly) {
  const int shown = static_cast<int>(Model::kKeptBoxes) * 3 + 5;
  int seen = 0;
  model().observer = [&](const std::string& kind, const std::string&) { seen += kind == "MSGBOX"; };
  for (int i = 1; i <= shown; ++i) WMessageBox(0, 3, 1, "第" + std::to_string(i) + "个", "提示！");
  model().observer = nullptr;
  EXPECT_EQ(seen, shown);
  EXPECT_EQ(model().boxes_shown, shown);
  ASSERT_EQ(model().boxes.size(), Model::kKeptBoxes);
  EXPECT_EQ(model().boxes.front().message, "第" + std::to_string(shown - Model::kKeptBoxes + 1) + "个");
  EXPECT_EQ(model().boxes.back().message, "第" + std::to_string(shown) + "个");
  reset_model();
  EXPECT_TRUE(model().boxes.empty());
  EXPECT_EQ(model().boxes_shown, 0);
}

// The moment symbol of the anchor previews: an arc about the position set
// before it, its radii hidden by strokes in white.
TEST_F(ToolkitModel, AnArcIsDrawnAboutTheSetPositionAndWhiteIsTheBackground) {
  IGrSelect(3, 1003);
  WinGrFlush();
  IGrColourN(32);
  WinGrSetPosition(500, 600);
  WinGrLine(0, 0, 10, 10);  // a line does not move the position
  IGrArcRel(100, 195, 150);
  IGrColour("White");
  WinGrLine(500, 600, 400, 574);
  IGrColour("black   ");
  WinGrLine(0, 0, 1, 1);
  IGrColour("Mauve");  // not in the palette: the colour stays
  WinGrLine(0, 0, 1, 1);
  WinGrSetPosition(250, 300);
  IGrArcRel(50, 0, -90);

  const auto& ops = model().picture(kTestDialog, 1003).ops;
  ASSERT_EQ(ops.size(), 6u);
  EXPECT_EQ(ops[1].kind, DrawKind::Arc);
  EXPECT_FLOAT_EQ(ops[1].x[0], 500.0f);
  EXPECT_FLOAT_EQ(ops[1].y[0], 600.0f);
  EXPECT_FLOAT_EQ(ops[1].radius, 100.0f);
  EXPECT_FLOAT_EQ(ops[1].start, 195.0f);
  EXPECT_FLOAT_EQ(ops[1].sweep, 150.0f);
  EXPECT_EQ(ops[1].state.colour, 32);
  EXPECT_EQ(ops[2].state.colour, 0);
  EXPECT_EQ(palette_colour(ops[2].state.colour), background_colour());
  EXPECT_EQ(ops[3].state.colour, 1);
  EXPECT_EQ(ops[4].state.colour, 1);
  EXPECT_FLOAT_EQ(ops[5].x[0], 250.0f);
  EXPECT_FLOAT_EQ(ops[5].y[0], 300.0f);
  EXPECT_FLOAT_EQ(ops[5].sweep, -90.0f);
}

TEST_F(ToolkitModel, DisplayListRecordsTheStateOfEachOperation) {
  IGrSelect(3, 1003);
  WinGrFlush();
  WGrTextFont(102, 1, 0.01333f, 0.036f);
  WGrTextFont(std::nullopt, std::nullopt, 0.05f, 0.11f);
  IGrColourN(223);
  WinGrAreaFrac(0.05f, 0.05f, 0.95f, 0.95f);
  IGrUnits(0, 0, 1000, 1000);
  WinGrPenOptions(2);
  WinGrFillStyle(1, 1, 1);
  IGrColourN(110);
  IGrRectangle(100, 100, 900, 900);
  IGrColourN(32);
  WinGrFillStyle(3, 2, 2);
  WinGrCircle(140, 140, 12);
  WinGrLineStyle(2);
  WinGrLine(0, 0, 1000, 0);
  WinGrTextOrient(1, 90.0f, 0, 1);
  WinGrInteger(850, 500, 800, 5);
  WinGrTextOrient(1, 0.0f, 0, 1);
  WinGrText(500, 70, "b=300   ");
  const float px[3] = {0, 10, 0}, py[3] = {0, 0, 10};
  WinGrPolygon(px, py, 3);
  IGrArc(500, 500, 100, 0, 90);
  WinGrArrow(0, 0, 10, 10, 1);

  const auto& ops = model().picture(kTestDialog, 1003).ops;
  ASSERT_EQ(ops.size(), 8u);
  EXPECT_EQ(ops[0].kind, DrawKind::Rectangle);
  EXPECT_EQ(ops[0].state.colour, 110);
  EXPECT_EQ(ops[0].state.fill_style, 1);
  EXPECT_EQ(ops[0].state.pen_width, 2);
  EXPECT_EQ(ops[0].state.font_family, 102);  // kept when only the size changes
  EXPECT_FLOAT_EQ(ops[0].state.char_height, 0.11f);
  EXPECT_FLOAT_EQ(ops[0].state.area[2], 0.95f);
  EXPECT_FLOAT_EQ(ops[0].state.units[3], 1000.0f);
  EXPECT_EQ(ops[1].kind, DrawKind::Circle);
  EXPECT_EQ(ops[1].state.colour, 32);
  EXPECT_EQ(ops[1].state.fill_density, 2);
  EXPECT_FLOAT_EQ(ops[1].radius, 12.0f);
  EXPECT_EQ(ops[2].state.line_style, 2);
  EXPECT_EQ(ops[1].state.line_style, 0);
  EXPECT_EQ(ops[3].kind, DrawKind::Integer);
  EXPECT_EQ(ops[3].text, "  800");
  EXPECT_FLOAT_EQ(ops[3].state.angle, 90.0f);
  EXPECT_EQ(ops[4].text, "b=300");
  EXPECT_FLOAT_EQ(ops[4].state.angle, 0.0f);
  EXPECT_EQ(ops[5].x.size(), 3u);
  EXPECT_FLOAT_EQ(ops[6].sweep, 90.0f);
  EXPECT_EQ(ops[7].arrow_kind, 1);

  // The main window's picture is another target; a flush clears only the
  // current one and leaves the drawing state as it was.
  IGrSelect(1);
  WinGrTextAt(40, 40, "混凝土结构加固计算软件");
  IGrSelect(3, 1003);
  WinGrFlush();
  EXPECT_TRUE(model().picture(kTestDialog, 1003).ops.empty());
  EXPECT_EQ(model().picture(0, 0).ops.size(), 1u);
  EXPECT_EQ(model().gstate.colour, 32);
}

// A drawing operation's points: two kept in place, a third moves them all to
// the heap, and points compare by value wherever they are kept.
TEST(ToolkitPoints, KeepTheirValuesInPlaceAndBeyond) {
  Points p = {1.5f, 2.5f};
  Points q;
  q.push_back(1.5f);
  q.push_back(2.5f);
  EXPECT_EQ(p, q);
  p.push_back(3.5f);
  p.push_back(4.5f);
  ASSERT_EQ(p.size(), 4u);
  EXPECT_EQ(std::vector<float>(p.begin(), p.end()), (std::vector<float>{1.5f, 2.5f, 3.5f, 4.5f}));
  EXPECT_FALSE(p == q);
  q.push_back(3.5f);
  q.push_back(4.5f);
  EXPECT_EQ(p, q);
  p = {7.0f};
  EXPECT_EQ(p.size(), 1u);
  EXPECT_FLOAT_EQ(p.at(0), 7.0f);
  EXPECT_THROW(p.at(1), std::out_of_range);
  p = {};
  EXPECT_TRUE(p.empty());
  // Moved, the points go along and leave none behind.
  Points r = std::move(q);
  EXPECT_EQ(r.size(), 4u);
  EXPECT_TRUE(q.empty());  // NOLINT(bugprone-use-after-move): that is the point
  q = std::move(r);
  EXPECT_EQ(q.size(), 4u);
  EXPECT_TRUE(r.empty());  // NOLINT(bugprone-use-after-move)
}

// Identifiers set in any order come back in order; a batch keeps the last
// of a repeated identifier, as assigning one after another does.
TEST(ToolkitIdMap, KeepsIdentifiersInOrderAndTheLastOfARepeat) {
  IdMap<int> m;
  for (int id : {40354, 40003, 40281, 40003}) m[id] = id % 7;
  std::vector<int> ids;
  for (const auto& [id, v] : m) ids.push_back(id);
  EXPECT_EQ(ids, (std::vector<int>{40003, 40281, 40354}));
  EXPECT_EQ(m.at(40003), 40003 % 7);
  EXPECT_EQ(m.count(40004), 0u);
  EXPECT_EQ(m.find(40004), m.end());
  EXPECT_THROW(m.at(40004), std::out_of_range);

  m.assign({{5, 1}, {-1, 2}, {3, 3}, {-1, 4}, {5, 5}, {0, 6}});
  std::vector<std::pair<int, int>> all(m.begin(), m.end());
  EXPECT_EQ(all, (std::vector<std::pair<int, int>>{{-1, 4}, {0, 6}, {3, 3}, {5, 5}}));
}

// The field a dialog gives the focus shows its whole text selected: the
// first keys replace it; after a click, or once typed into, keys go on at the
// end. A check box given the focus has no text to select.
TEST_F(ToolkitModel, KeysReplaceTheTextTheDialogSelected) {
  WDialogPutString(1029, "长≤12英文字符");
  WDialogShow(-1, 125, 1029, 2);
  EXPECT_EQ(model().current()->selected, 1029);
  EXPECT_TRUE(model().user_type("KL"));
  EXPECT_TRUE(model().user_type("X"));
  EXPECT_EQ(field(1029).text, "KLX");  // replaced once, then typed on
  EXPECT_EQ(model().current()->selected, 0);

  model().dialog_focus(1086);  // Tab
  EXPECT_EQ(model().current()->selected, 1086);
  EXPECT_TRUE(model().user_type("250"));
  EXPECT_EQ(field(1086).text, "250");

  model().user_focus(1029);  // a click: the cursor at the end
  EXPECT_TRUE(model().user_type("2"));
  EXPECT_EQ(field(1029).text, "KLX2");

  model().dialog_focus(1010);
  EXPECT_EQ(model().current()->selected, 0);
  EXPECT_FALSE(model().user_type("1"));
}

}  // namespace
