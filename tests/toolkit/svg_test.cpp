// Display lists as SVG pictures, and the palette every front end paints with.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "toolkit/palette.h"
#include "toolkit/svg.h"

using namespace qov::tk;

namespace {

// Tags nest and close, attribute values are quoted, and text holds no bare
// '<' or '&'.
::testing::AssertionResult well_formed(const std::string& s) {
  std::vector<std::string> open;
  int roots = 0;
  std::size_t i = 0;
  while (i < s.size()) {
    if (s[i] == '&') {
      static const char* kEntities[] = {"&amp;", "&lt;", "&gt;", "&quot;", "&apos;"};
      if (std::none_of(std::begin(kEntities), std::end(kEntities),
                       [&](const char* e) { return s.compare(i, std::strlen(e), e) == 0; }))
        return ::testing::AssertionFailure() << "bare & at " << i;
      ++i;
      continue;
    }
    if (s[i] != '<') {
      ++i;
      continue;
    }
    if (s.compare(i, 2, "<?") == 0) {
      i = s.find("?>", i);
      if (i == std::string::npos) return ::testing::AssertionFailure() << "open <?";
      i += 2;
      continue;
    }
    std::size_t end = i + 1;
    bool quoted = false;
    while (end < s.size() && (quoted || s[end] != '>')) {
      if (s[end] == '"') quoted = !quoted;
      if (!quoted && s[end] == '<') return ::testing::AssertionFailure() << "'<' inside a tag at " << end;
      ++end;
    }
    if (end >= s.size()) return ::testing::AssertionFailure() << "unclosed tag at " << i;
    std::string tag = s.substr(i + 1, end - i - 1);
    i = end + 1;
    if (tag[0] == '/') {
      if (open.empty() || open.back() != tag.substr(1))
        return ::testing::AssertionFailure() << "</" << tag.substr(1) << "> closes nothing open";
      open.pop_back();
      continue;
    }
    if (open.empty()) ++roots;
    if (tag.back() != '/') open.push_back(tag.substr(0, tag.find_first_of(" \n")));
  }
  if (!open.empty()) return ::testing::AssertionFailure() << "<" << open.back() << "> not closed";
  if (roots != 1) return ::testing::AssertionFailure() << roots << " root elements";
  return ::testing::AssertionSuccess();
}

// The figures' frame: area 0.05 to 0.95, units 0 to 1000 both ways.
DrawState figure_state() {
  DrawState s;
  s.area[0] = s.area[1] = 0.05f;
  s.area[2] = s.area[3] = 0.95f;
  s.units[2] = s.units[3] = 1000;
  s.pen_width = 2;
  return s;
}

DrawOp op(DrawKind kind, std::vector<float> x, std::vector<float> y, const DrawState& s) {
  DrawOp d;
  d.kind = kind;
  for (float f : x) d.x.push_back(f);
  for (float f : y) d.y.push_back(f);
  d.state = s;
  return d;
}

bool has(const std::string& svg, const std::string& piece) {
  return svg.find(piece) != std::string::npos;
}

TEST(Svg, UserUnitsFillTheAreaWithYUpwards) {
  DrawState s = figure_state();
  DisplayList list;
  list.ops.push_back(op(DrawKind::Rectangle, {0, 1000}, {0, 1000}, s));
  list.ops.push_back(op(DrawKind::Line, {0, 1000}, {0, 0}, s));
  DrawOp c = op(DrawKind::Circle, {500}, {500}, s);
  c.radius = 100;
  list.ops.push_back(c);
  const std::string svg = to_svg(list, 200, 100);
  EXPECT_TRUE(well_formed(svg)) << svg;
  EXPECT_TRUE(has(svg, "width=\"200\" height=\"100\" viewBox=\"0 0 200 100\"")) << svg;
  EXPECT_TRUE(has(svg, "<rect x=\"10\" y=\"5\" width=\"180\" height=\"90\"")) << svg;
  EXPECT_TRUE(has(svg, "<line x1=\"10\" y1=\"95\" x2=\"190\" y2=\"95\"")) << svg;  // y = 0 at the bottom
  // The units are not square here: the circle stays with the other shapes.
  EXPECT_TRUE(has(svg, "<ellipse cx=\"100\" cy=\"50\" rx=\"18\" ry=\"9\"")) << svg;
}

TEST(Svg, FillsAndLineStylesLookAsThePaletteSays) {
  struct Case {
    int fill_style, line_style;
    std::string fill, dash;
  };
  const std::string red = hex(palette_colour(32));
  const Case cases[] = {
      {0, 0, "fill=\"none\"", ""},
      {1, 0, "fill=\"url(#hatch1-10-45-", ""},
      {2, 0, "fill=\"url(#hatch2-10-45-", ""},
      {3, 2, "fill=\"" + red + "\"", "stroke-dasharray=\"8 6\""},
      {4, 3, "fill=\"" + red + "\"", "stroke-dasharray=\"2 4\""},
  };
  for (const Case& c : cases) {
    DrawState s = figure_state();
    s.colour = 32;
    s.fill_style = c.fill_style;
    s.line_style = c.line_style;
    DisplayList list;
    list.ops.push_back(op(DrawKind::Rectangle, {100, 900}, {100, 900}, s));
    list.ops.push_back(op(DrawKind::Polygon, {0, 100, 0}, {0, 0, 100}, s));
    const std::string svg = to_svg(list, 300, 300);
    EXPECT_TRUE(well_formed(svg)) << svg;
    EXPECT_TRUE(has(svg, c.fill)) << c.fill_style << "\n" << svg;
    EXPECT_TRUE(has(svg, "stroke=\"" + red + "\" stroke-width=\"2\"")) << svg;
    EXPECT_EQ(has(svg, "stroke-dasharray"), !c.dash.empty()) << svg;
    if (!c.dash.empty()) {
      EXPECT_TRUE(has(svg, c.dash)) << svg;
    }
    // Shapes of one look share one hatch pattern.
    std::size_t patterns = 0;
    for (std::size_t p = svg.find("<pattern"); p != std::string::npos; p = svg.find("<pattern", p + 1))
      ++patterns;
    EXPECT_EQ(patterns, c.fill_style == 1 || c.fill_style == 2 ? 1u : 0u) << svg;
  }
}

TEST(Svg, TextsAreJustifiedTurnedAndEscaped) {
  DrawState s = figure_state();
  s.colour = 32;
  s.char_height = 0.11f;
  s.hjust = 1, s.vjust = 1, s.angle = 90;
  DisplayList list;
  DrawOp label = op(DrawKind::Integer, {500}, {500}, s);
  label.text = "  800";
  list.ops.push_back(label);
  s.angle = 0, s.hjust = 2, s.vjust = 2;
  DrawOp t = op(DrawKind::Text, {0}, {1000}, s);
  t.text = "<a&b> \"h\" 混凝土";
  list.ops.push_back(t);
  const std::string svg = to_svg(list, 200, 200);
  EXPECT_TRUE(well_formed(svg)) << svg;
  EXPECT_TRUE(has(svg, "<text x=\"100\" y=\"100\" font-family=\"sans-serif\" font-size=\"19.8\"")) << svg;
  EXPECT_TRUE(has(svg, "text-anchor=\"middle\" dominant-baseline=\"central\" transform=\"rotate(-90 100 100)\"")) << svg;
  EXPECT_TRUE(has(svg, "xml:space=\"preserve\">  800</text>")) << svg;
  EXPECT_TRUE(has(svg, "text-anchor=\"end\" dominant-baseline=\"hanging\" xml:space")) << svg;
  EXPECT_TRUE(has(svg, ">&lt;a&amp;b&gt; &quot;h&quot; 混凝土</text>")) << svg;
}

TEST(Svg, ArcsOutlineTheirSectorAndArrowsEndInAHead) {
  DrawState s;  // the whole picture, units 0 to 100
  s.units[2] = s.units[3] = 100;
  s.colour = 32;
  DisplayList list;
  DrawOp a = op(DrawKind::Arc, {50}, {50}, s);
  a.radius = 10, a.start = 0, a.sweep = 90;
  list.ops.push_back(a);
  list.ops.push_back(op(DrawKind::Arrow, {50, 50}, {60, 45}, s));
  const std::string svg = to_svg(list, 100, 100);
  EXPECT_TRUE(well_formed(svg)) << svg;
  // From the centre to the start on +x, counter-clockwise up to +y, back.
  EXPECT_TRUE(has(svg, "d=\"M50 50 L60 50 A10 10 0 0 0 57.07 42.93 A10 10 0 0 0 50 40 Z\"")) << svg;
  EXPECT_TRUE(has(svg, "<line x1=\"50\" y1=\"40\" x2=\"50\" y2=\"55\"")) << svg;
  EXPECT_TRUE(has(svg, "<polygon points=\"50,55 ")) << svg;  // the head's tip at the end point
}

TEST(Svg, DegenerateUnitsGiveNumbersNotNan) {
  DrawState s = figure_state();
  s.units[2] = s.units[0];  // IGrUnits(0, 0, 0, 1000)
  DisplayList list;
  DrawOp c = op(DrawKind::Circle, {0}, {500}, s);
  c.radius = 10;
  list.ops.push_back(c);
  list.ops.push_back(op(DrawKind::Polygon, {}, {}, s));  // nothing to draw
  const std::string svg = to_svg(list, 100, 100);
  EXPECT_TRUE(well_formed(svg)) << svg;
  EXPECT_FALSE(has(svg, "nan") || has(svg, "inf")) << svg;
  EXPECT_FALSE(has(svg, "<polygon")) << svg;
}

TEST(Palette, RolesReadAsTheFiguresUseThem) {
  auto saturation = [](Rgb c) { return std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}); };
  // Colour 0 is the picture's background: strokes in it disappear.
  EXPECT_EQ(palette_colour(0), background_colour());
  EXPECT_EQ(hex(background_colour()), "#ffffff");
  for (int n : {32, 48}) {  // strong red
    const Rgb c = palette_colour(n);
    EXPECT_GE(c.r, 170) << n;
    EXPECT_LE(std::max(c.g, c.b), 40) << n;
  }
  const Rgb concrete = palette_colour(110);  // light, nearly grey, warm
  EXPECT_GE(std::min({concrete.r, concrete.g, concrete.b}), 160);
  EXPECT_LE(saturation(concrete), 40);
  EXPECT_GE(concrete.r, concrete.b);
  const Rgb steel = palette_colour(160);  // grey-blue, darker than concrete
  EXPECT_GT(steel.b, steel.r);
  EXPECT_LE(saturation(steel), 60);
  EXPECT_LT(steel.r + steel.g + steel.b, concrete.r + concrete.g + concrete.b);
  for (int n : {192, 223}) {  // blue
    const Rgb c = palette_colour(n);
    EXPECT_GE(c.b - c.r, 80) << n;
    EXPECT_GE(c.b - c.g, 60) << n;
  }
  EXPECT_EQ(palette_colour(-4), palette_colour(0));
  EXPECT_EQ(palette_colour(999), palette_colour(255));
  EXPECT_EQ(palette_colour(1), (Rgb{0, 0, 0}));
}

}  // namespace
