// The preview redraw of the types whose figures are drawn by the routines of
// bputfig1 and of the second qovfig file: one row per figure, its fields read
// from the dialog and the figure drawn as a direct call with the same values
// would draw it.
#include <gtest/gtest.h>

#include <functional>
#include <list>
#include <string>
#include <vector>

#include "methods/frp/column_wrap.h"
#include "preview/bputfig1.h"
#include "preview/qovfig.h"
#include "preview/qovfig2.h"
#include "shell/hooks.h"
#include "type_fixture.h"

using namespace qov::shell;
using qov::tk::model;

namespace {

// A field value as typed: the text of an edit field, or for a check box or a
// radio group the state or the index of the selected button.
struct Value {
  int field;
  std::string text;
};

class RedrawFigures : public ShellTypes {
 protected:
  // Makes a dialog of the row's number current, with the fields its redraw
  // reads (a radio field with a second button in its group), the picture,
  // the status line, the result box and the brief toggle; then types the
  // values into it.
  void open_row(int code, const std::vector<Value>& values) {
    const TypeRow* row = find_type(code);
    ASSERT_NE(row, nullptr);
    qov::DialogSpec& spec = specs_.emplace_back();
    spec.id = row->dialog;
    spec.width = 400;
    spec.height = 300;
    auto add = [&spec](int id, qov::ControlKind kind, int group = 0) {
      qov::ControlSpec c;
      c.id = id;
      c.kind = kind;
      c.group = group;
      spec.controls.push_back(c);
    };
    for (const FieldRead& r : row->reads) {
      switch (r.kind) {
        case FieldRead::Integer: add(r.field, qov::ControlKind::IntegerEdit); break;
        case FieldRead::Real: add(r.field, qov::ControlKind::RealEdit); break;
        case FieldRead::CheckBox: add(r.field, qov::ControlKind::CheckBox); break;
        case FieldRead::Radio:
          add(r.field, qov::ControlKind::RadioButton, 1);
          add(r.field + kSecondButton, qov::ControlKind::RadioButton, 1);
          break;
      }
    }
    add(1003, qov::ControlKind::Picture);
    add(1025, qov::ControlKind::Edit);
    add(row->result_box, qov::ControlKind::MultiLineEdit);
    if (row->toggle) add(row->toggle, qov::ControlKind::PushButton);

    qov::tk::Dialog& d = model().dialogs[spec.id];
    d = qov::tk::Dialog{};
    d.spec = &spec;
    d.width = spec.width;
    d.height = spec.height;
    d.shown = true;
    for (const auto& c : spec.controls) d.fields[c.id].spec = &c;
    model().current_dialog = spec.id;

    for (const Value& v : values) {
      const qov::ControlSpec* c = spec.find(v.field);
      ASSERT_NE(c, nullptr) << v.field;
      if (c->kind == qov::ControlKind::CheckBox)
        WDialogPutCheckBox(v.field, std::stoi(v.text));
      else if (c->kind == qov::ControlKind::RadioButton)
        WDialogPutRadioButton(v.text == "1" ? v.field : v.field + kSecondButton);
      else
        WDialogPutString(v.field, v.text);
    }
    state().CODE = code;
  }

  // The display list of a figure drawn directly into a cleared picture.
  std::vector<qov::tk::DrawOp> direct(const std::function<void()>& draw) {
    const auto saved = model().pictures;
    model().pictures.clear();
    IGrSelect(3, 1003);
    draw();
    auto ops = model().picture(model().current_dialog, 1003).ops;
    model().pictures = saved;
    return ops;
  }

  // Same operations at the same places with the same colour, pen and line
  // style. The fill is left out: a figure that sets none draws with the fill
  // of the figure before it.
  static void expect_same(const std::vector<qov::tk::DrawOp>& a, const std::vector<qov::tk::DrawOp>& b) {
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
      EXPECT_EQ(a[i].kind, b[i].kind) << i;
      EXPECT_EQ(a[i].x, b[i].x) << i;
      EXPECT_EQ(a[i].y, b[i].y) << i;
      EXPECT_EQ(a[i].radius, b[i].radius) << i;
      EXPECT_EQ(a[i].start, b[i].start) << i;
      EXPECT_EQ(a[i].sweep, b[i].sweep) << i;
      EXPECT_EQ(a[i].text, b[i].text) << i;
      EXPECT_EQ(a[i].value, b[i].value) << i;
      EXPECT_EQ(a[i].state.colour, b[i].state.colour) << i;
      EXPECT_EQ(a[i].state.pen_width, b[i].state.pen_width) << i;
      EXPECT_EQ(a[i].state.line_style, b[i].state.line_style) << i;
      EXPECT_EQ(a[i].state.angle, b[i].state.angle) << i;
    }
  }

  static constexpr int kSecondButton = 10000;
  std::list<qov::DialogSpec> specs_;
};

struct Case {
  int code;
  std::vector<Value> values;
  std::function<void()> draw;
};

TEST_F(RedrawFigures, EachFigureFromTheFieldsOfItsRow) {
  const Case cases[] = {
      // R1007 A's0, 1059 b, 1086 h01, 1089 h, 1119 b'f, 1090 h'f
      {101, {{1007, "300.0"}, {1059, "250"}, {1086, "440"}, {1089, "500"}, {1119, "900"}, {1090, "100"}},
       [] { FIGTZ(OneFaceWork{false, true}, 2, 250, 500, 900, 100, 440, 0, 300.0f); }},
      // 1089 b, 1119 existing h, 1057 h1 after enlargement
      {117, {{1089, "400"}, {1119, "150"}, {1057, "500"}}, [] { FIGTZ(OneFaceWork{true}, 4, 400, 500, 0, 0, 150, 0, 1.0f); }},
      // h1 + d drawn, d the existing depth's line
      {119, {{1042, "250"}, {1057, "50"}, {1059, "50"}, {1015, "0.0"}},
       [] { FIGTZ(OneFaceWork{}, 2, 250, 100, 0, 0, 50, 0, 0.0f); }},
      // 1059 bw, 1086 hw, 1089 b'f, 1119 h'f, 1090 bf, 1120 hf, 1121 t, 1122 n
      {118,
       {{1059, "200"}, {1086, "3000"}, {1089, "0"}, {1119, "0"}, {1090, "600"}, {1120, "160"}, {1121, "100"},
        {1122, "1"}},
       [] { FIGI(13, 0, 200, 100, 3000, 1, 600.0f, 160.0f, 0.0f, 0.0f, 0.0f); }},
      // the depth a quarter of the height
      {204, {{1086, "400"}, {1089, "502"}}, [] { SFIGZH(204, 400, 502, 125); }},
      // 1042 a, 1059 h1, 1089 b'f, 1119 h, 1090 h2, 1120 n, R1015 A's0
      {520,
       {{1042, "20"}, {1059, "30"}, {1089, "600"}, {1119, "120"}, {1090, "30"}, {1120, "4"}, {1015, "100.0"}},
       [] { SFIGBH(520, 30, 120, 600, 30, 20, 4, 0, 100.0f, 1.0f); }},
      {521, {{1042, "400"}, {1057, "500"}, {1089, "30"}}, [] { SFIG520(507, 400, 500, 30, 2); }},
      // the wrapped circle of diameter 1042
      {514, {{1042, "500"}}, [] { SFIGCG(ColumnWork{ColumnWork::Wrap, false, false}, 0, 0, 500); }},
      // a zero width: the circular column of the general figure
      {521, {{1042, "0"}, {1057, "500"}, {1089, "30"}}, [] { SFIGCG(ColumnWork{ColumnWork::Wrap, false, true}, 0, 0, 500); }},
      // 1120 b, 1121 h, 1089 legs within b, 1119 legs within h
      {516, {{1120, "400"}, {1121, "500"}, {1089, "3"}, {1119, "4"}}, [] { FIGSTRIP(400, 500, 3, 4); }},
      // one leg count for both directions
      {1205, {{1089, "400"}, {1119, "500"}, {1057, "4"}}, [] { FIGSTRIP(400, 500, 4, 4); }},
      // the U mesh up to h less the flange
      {603, {{1057, "250"}, {1119, "600"}, {1090, "100"}, {1111, "2"}},
       [] { SFIG603(603, 2, 4, 250, 600, 500, 250); }},
      // the closed ring up to hr
      {1103, {{1042, "250"}, {1059, "600"}, {1119, "600"}, {1110, "1"}},
       [] { SFIG603(1103, 1, 4, 250, 600, 600, 250); }},
      // 1122 bc, 1123 hc, 1120 bb, 1121 hb, 1042 e0, check box 1060 one side
      {901, {{1122, "400"}, {1123, "500"}, {1120, "250"}, {1121, "600"}, {1042, "100"}, {1060, "1"}},
       [] {
         float k = 0, xl = 0, yb = 0;
         BPUTFIGJ(JointWork{.added = JointWork::StrandMesh, .plane = true}, 400, 500, 250, 600, 100, 1, k, xl, yb);
       }},
      // and 1119 b1, 1090 h1 of the enlarged column
      {904,
       {{1122, "400"}, {1123, "500"}, {1120, "250"}, {1121, "600"}, {1042, "100"}, {1060, "0"}, {1119, "600"},
        {1090, "700"}},
       [] { FIGJZ(400, 500, 600, 700, 250, 600, 100, 0); }},
      {1202, {{1089, "300"}, {1119, "500"}}, [] { BPUTFIG1(1, 4, 300, 500, 0); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    open_row(c.code, c.values);
    field_changed();
    const auto expected = direct(c.draw);
    ASSERT_FALSE(expected.empty());
    expect_same(model().picture(model().current_dialog, 1003).ops, expected);
  }
  EXPECT_EQ(preview_vars().IHN, 125);  // 502 / 4, kept from the row of 204
}

// Code 515 draws with the corner treatment its list 1040 shows now: rounded
// corners (item 1) or faces built out into arcs (item 2).
TEST_F(RedrawFigures, CornerTreatmentOf515) {
  for (int item : {1, 2}) {
    SCOPED_TRACE(item);
    open_row(515, {{1042, "400"}, {1057, "500"}, {1089, "50"}});
    static qov::ControlSpec list;
    list.id = 1040;
    list.kind = qov::ControlKind::ComboBox;
    model().dialogs[model().current_dialog].fields[1040].spec = &list;
    WDialogPutMenu(1040, qov::frp::CORNER_TREATMENTS, 6, 2, item);
    field_changed();
    const auto expected = direct([item] { SFIG520(507, 400, 500, 50, item); });
    ASSERT_FALSE(expected.empty());
    expect_same(model().picture(model().current_dialog, 1003).ops, expected);
  }
}

// Code 205 draws the depth last stored in the preview variables.
TEST_F(RedrawFigures, ReplacementDepthKeptFor205) {
  preview_vars().IHN = 90;
  open_row(205, {{1086, "400"}, {1089, "500"}});
  field_changed();
  // direct() redraws the picture: take its list before reading the picture.
  const auto expected = direct([] { SFIGZH(205, 400, 500, 90); });
  expect_same(model().picture(model().current_dialog, 1003).ops, expected);
}

// Code 701 draws the accepted section again after the accept call and shows
// the dialog again.
TEST_F(RedrawFigures, WireWindingRedrawnAfterAccept) {
  open_row(701, {});
  WDialogHide();
  Pool p;
  p.IB = 400;
  p.IH = 600;
  p.NB = 4;
  p.NH = 3;
  const TypeRow* row = find_type(701);
  ASSERT_TRUE(row->after_accept);
  row->after_accept(p, 701);
  EXPECT_TRUE(dialog().shown);
  const auto expected = direct([] { FIGSTRIP(400, 600, 4, 3); });
  ASSERT_FALSE(expected.empty());
  expect_same(model().picture(model().current_dialog, 1003).ops, expected);
}

}  // namespace
