#include "preview/figure_test.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "toolkit/model.h"
#include "toolkit/svg.h"
#include "toolkit/toolkit.h"

namespace preview_test {

namespace {

constexpr int kDialog = 9003;  // the tests' own dialog

const qov::DialogSpec& test_dialog() {
  static const qov::DialogSpec spec = [] {
    qov::DialogSpec d;
    d.id = kDialog;
    d.title = "preview";
    d.width = 300;
    d.height = 200;
    qov::ControlSpec picture;
    picture.id = 1003;
    picture.kind = qov::ControlKind::Picture;
    picture.x = 10, picture.y = 10, picture.w = 180, picture.h = 180;
    d.controls.push_back(picture);
    return d;
  }();
  return spec;
}

std::string num(float v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.2f", static_cast<double>(v));
  std::string s = buf;
  while (s.back() == '0') s.pop_back();
  if (s.back() == '.') s.pop_back();
  if (s == "-0") s = "0";
  return s;
}

std::string shape_state(const qov::tk::DrawState& s) {
  return " c" + std::to_string(s.colour) + " f" + std::to_string(s.fill_style) + "." +
         std::to_string(s.fill_density) + "." + std::to_string(s.fill_direction) + " w" +
         std::to_string(s.pen_width) + " s" + std::to_string(s.line_style);
}

std::string text_state(const qov::tk::DrawState& s) {
  return " c" + std::to_string(s.colour) + " a" + num(s.angle);
}

}  // namespace

std::string point(float x, float y) { return num(x) + "," + num(y); }

std::string describe(const qov::tk::DrawOp& op) {
  using qov::tk::DrawKind;
  const auto& s = op.state;
  std::string points;
  for (size_t i = 0; i < op.x.size(); ++i) points += " " + point(op.x[i], op.y[i]);
  switch (op.kind) {
    case DrawKind::Line:
      return "line" + points + " c" + std::to_string(s.colour) + " w" + std::to_string(s.pen_width) +
             " s" + std::to_string(s.line_style);
    case DrawKind::Rectangle:
      return "rect" + points + shape_state(s);
    case DrawKind::Circle:
      return "circle" + points + " r" + num(op.radius) + shape_state(s);
    case DrawKind::Polygon:
      return "poly" + points + shape_state(s);
    case DrawKind::Arc:
      return "arc" + points + " r" + num(op.radius) + " a" + num(op.start) + "+" + num(op.sweep) +
             " c" + std::to_string(s.colour) + " w" + std::to_string(s.pen_width) + " s" +
             std::to_string(s.line_style);
    case DrawKind::Integer:
      return "int" + points + " " + std::to_string(op.value) + text_state(s);
    case DrawKind::Text:
      return "text" + points + " \"" + op.text + "\"" + text_state(s);
    default:
      return "other" + points;
  }
}

void add_grid(std::vector<std::string>& into, const std::vector<float>& xs, const std::vector<float>& ys) {
  for (float x : xs)
    for (float y : ys) into.push_back(point(x, y));
  std::sort(into.begin(), into.end());
}

void FigureTest::SetUp() {
  qov::tk::reset_model();
  auto& m = qov::tk::model();
  const auto& spec = test_dialog();
  qov::tk::Dialog& d = m.dialogs[kDialog];
  d.spec = &spec;
  d.width = spec.width;
  d.height = spec.height;
  d.shown = true;
  d.fields[1003].spec = &spec.controls[0];
  m.current_dialog = kDialog;
  IGrSelect(3, 1003);
}

void FigureTest::TearDown() { save(""); }

void FigureTest::save(const std::string& name) const {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  const char* env = std::getenv("QOV_ARTIFACTS");
  const std::filesystem::path dir =
      std::filesystem::path(env && *env ? env : QOV_BINARY_DIR "/artifacts") / "preview";
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  std::string file = std::string(info->test_suite_name()) + "." + info->name();
  if (!name.empty()) file += "." + name;
  std::replace(file.begin(), file.end(), '/', '_');
  // At the picture's size, whose shape the figures keep their units square on.
  const auto& m = qov::tk::model();
  const qov::tk::PixelSize px = qov::tk::target_pixels(m.dialogs, qov::tk::Target{kDialog, 1003});
  std::ofstream(dir / (file + ".svg"))
      << qov::tk::to_svg(qov::tk::model().picture(kDialog, 1003), px.width, px.height);
}

const std::vector<qov::tk::DrawOp>& FigureTest::ops() const {
  return qov::tk::model().picture(kDialog, 1003).ops;
}

std::vector<std::string> FigureTest::drawn() const {
  std::vector<std::string> r;
  for (const auto& op : ops()) r.push_back(describe(op));
  return r;
}

std::vector<std::string> FigureTest::drawn(qov::tk::DrawKind kind) const {
  std::vector<std::string> r;
  for (const auto& op : ops())
    if (op.kind == kind) r.push_back(describe(op));
  return r;
}

std::vector<std::string> FigureTest::bars() const {
  std::vector<std::string> r;
  for (const auto& op : ops())
    if (op.kind == qov::tk::DrawKind::Circle && op.radius == 12.0f) r.push_back(point(op.x[0], op.y[0]));
  std::sort(r.begin(), r.end());
  return r;
}

}  // namespace preview_test
