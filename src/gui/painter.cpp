#include "gui/painter.h"

#include <QFontMetricsF>
#include <QPainterPath>
#include <QPolygonF>
#include <QStringList>
#include <QTransform>
#include <algorithm>
#include <cmath>

#include "toolkit/palette.h"

namespace qov::gui {

namespace {

QColor colour_of(int n) {
  const tk::Rgb c = tk::palette_colour(n);
  return QColor(c.r, c.g, c.b);
}

// User units of one operation -> pixels of the target rectangle.
struct Frame {
  double ox = 0, oy = 0, sx = 0, sy = 0;
  Frame(const tk::DrawState& s, const QRectF& r) {
    const double ux = s.units[2] - s.units[0], uy = s.units[3] - s.units[1];
    const double ax = (s.area[2] - s.area[0]) * r.width(), ay = (s.area[3] - s.area[1]) * r.height();
    sx = ux != 0 ? ax / ux : 0;
    sy = uy != 0 ? ay / uy : 0;
    ox = r.left() + s.area[0] * r.width() - s.units[0] * sx;
    oy = r.top() + (1.0 - s.area[1]) * r.height() + s.units[1] * sy;
  }
  QPointF at(double u, double v) const { return {ox + u * sx, oy - v * sy}; }
};

double pen_px(const tk::DrawState& s) { return std::max(s.pen_width, 1); }

QPen pen_of(const tk::DrawState& s) {
  const double w = pen_px(s);
  QPen pen(colour_of(s.colour), w);
  const auto dash = tk::dash_of(s.line_style, w);
  if (dash.empty()) {
    pen.setCapStyle(Qt::SquareCap);
    pen.setJoinStyle(Qt::MiterJoin);
  } else {
    // Qt counts dash lengths in pen widths.
    QList<qreal> pattern;
    for (double d : dash) pattern << d / w;
    pen.setDashPattern(pattern);
    pen.setCapStyle(Qt::FlatCap);
  }
  return pen;
}

// Parallel lines `spacing` pixels apart at `angle` degrees (counter-clockwise,
// y upwards) across the shape.
void hatch_lines(QPainter& p, const QPainterPath& shape, double spacing, double angle) {
  const QRectF box = shape.boundingRect();
  const QPointF c = box.center();
  const double reach = std::hypot(box.width(), box.height()) / 2 + spacing;
  p.save();
  p.setClipPath(shape, Qt::IntersectClip);
  p.translate(c);
  p.rotate(-angle);
  for (double t = -std::floor(reach / spacing) * spacing; t <= reach; t += spacing)
    p.drawLine(QPointF(-reach, t), QPointF(reach, t));
  p.restore();
}

// Fills and outlines a closed shape by the fill style in force.
void fill_and_outline(QPainter& p, const QPainterPath& shape, const tk::DrawState& s) {
  const QColor colour = colour_of(s.colour);
  switch (tk::fill_kind(s.fill_style)) {
    case tk::FillKind::None:
      break;
    case tk::FillKind::Solid:
      p.fillPath(shape, colour);
      break;
    case tk::FillKind::Hatch: {
      const tk::Hatch h = tk::hatch_of(s.fill_style, s.fill_density, s.fill_direction);
      p.save();
      p.setPen(QPen(colour, 1));
      hatch_lines(p, shape, h.spacing, h.angle);
      if (h.cross) hatch_lines(p, shape, h.spacing, h.angle + 90);
      p.restore();
      break;
    }
  }
  p.setBrush(Qt::NoBrush);
  p.setPen(pen_of(s));
  p.drawPath(shape);
}

void draw_arrow(QPainter& p, const tk::DrawOp& d, const Frame& f) {
  const QPointF a = f.at(d.x[0], d.y[0]), b = f.at(d.x[1], d.y[1]);
  p.setPen(pen_of(d.state));
  p.drawLine(a, b);
  const double len = std::hypot(b.x() - a.x(), b.y() - a.y());
  if (len <= 0) return;
  const double head = 8 + 3 * pen_px(d.state), half = 0.4 * head;
  const double ux = (b.x() - a.x()) / len, uy = (b.y() - a.y()) / len;
  const QPointF base(b.x() - ux * head, b.y() - uy * head);
  QPolygonF tip;
  tip << b << QPointF(base.x() - uy * half, base.y() + ux * half)
      << QPointF(base.x() + uy * half, base.y() - ux * half);
  p.setPen(Qt::NoPen);
  p.setBrush(colour_of(d.state.colour));
  p.drawPolygon(tip);
  p.setBrush(Qt::NoBrush);
}

void draw_text(QPainter& p, const tk::DrawOp& d, const Frame& f, const QRectF& r) {
  const tk::DrawState& s = d.state;
  const double area_h = std::fabs((s.area[3] - s.area[1]) * r.height());
  const double size = std::max(s.char_height * s.size_y * area_h, 1.0);
  const QFont font = chinese_sans(size);
  const QFontMetricsF fm(font);
  const QString text = QString::fromStdString(d.text);
  const double w = fm.horizontalAdvance(text);
  double dx = 0, dy = 0;
  switch (std::clamp(s.hjust, 0, 2)) {
    case 1: dx = -w / 2; break;
    case 2: dx = -w; break;
    default: break;
  }
  switch (std::clamp(s.vjust, 0, 2)) {
    case 1: dy = (fm.ascent() - fm.descent()) / 2; break;  // middle of the character box
    case 2: dy = fm.ascent(); break;                        // top
    default: break;                                         // baseline
  }
  p.save();
  p.setFont(font);
  p.setPen(colour_of(s.colour));
  p.translate(f.at(d.x[0], d.y[0]));
  if (s.angle != 0) p.rotate(-s.angle);
  p.drawText(QPointF(dx, dy), text);
  p.restore();
}

void draw_op(QPainter& p, const tk::DrawOp& d, const QRectF& r) {
  const Frame f(d.state, r);
  const tk::DrawState& s = d.state;
  switch (d.kind) {
    case tk::DrawKind::Line:
      if (d.x.size() < 2 || d.y.size() < 2) return;
      p.setPen(pen_of(s));
      p.drawLine(f.at(d.x[0], d.y[0]), f.at(d.x[1], d.y[1]));
      break;
    case tk::DrawKind::Rectangle: {
      if (d.x.size() < 2 || d.y.size() < 2) return;
      QPainterPath path;
      path.addRect(QRectF(f.at(d.x[0], d.y[0]), f.at(d.x[1], d.y[1])).normalized());
      fill_and_outline(p, path, s);
      break;
    }
    case tk::DrawKind::Circle: {
      if (d.x.empty() || d.y.empty()) return;
      QPainterPath path;
      path.addEllipse(f.at(d.x[0], d.y[0]), std::fabs(d.radius * f.sx), std::fabs(d.radius * f.sy));
      fill_and_outline(p, path, s);
      break;
    }
    case tk::DrawKind::Polygon: {
      const std::size_t n = std::min(d.x.size(), d.y.size());
      if (n == 0) return;
      QPolygonF poly;
      for (std::size_t i = 0; i < n; ++i) poly << f.at(d.x[i], d.y[i]);
      QPainterPath path;
      path.addPolygon(poly);
      path.closeSubpath();
      fill_and_outline(p, path, s);
      break;
    }
    case tk::DrawKind::Arc: {
      // The whole sector, its radii included; counter-clockwise in user units
      // (y upwards) is counter-clockwise on the screen too, as Qt counts.
      if (d.x.empty() || d.y.empty()) return;
      const QPointF c = f.at(d.x[0], d.y[0]);
      const double rx = std::fabs(d.radius * f.sx), ry = std::fabs(d.radius * f.sy);
      QPainterPath path(c);
      path.arcTo(QRectF(c.x() - rx, c.y() - ry, 2 * rx, 2 * ry), d.start,
                 std::clamp(static_cast<double>(d.sweep), -360.0, 360.0));
      path.closeSubpath();
      fill_and_outline(p, path, s);
      break;
    }
    case tk::DrawKind::Arrow:
      if (d.x.size() < 2 || d.y.size() < 2) return;
      draw_arrow(p, d, f);
      break;
    case tk::DrawKind::Text:
    case tk::DrawKind::Integer:
      if (d.x.empty() || d.y.empty()) return;
      draw_text(p, d, f, r);
      break;
  }
}

}  // namespace

void paint_display_list(QPainter& p, const tk::DisplayList& list, const QRectF& rect) {
  p.save();
  p.setClipRect(rect, Qt::IntersectClip);
  p.fillRect(rect, colour_of(0));
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setRenderHint(QPainter::TextAntialiasing, true);
  p.setBrush(Qt::NoBrush);
  for (const tk::DrawOp& d : list.ops) draw_op(p, d, rect);
  p.restore();
}

QFont resource_font(std::string_view name, int size, int weight) {
  QFont f;
  if (name == "Times New Roman") {
    f.setFamilies({"Liberation Serif", "Nimbus Roman", "DejaVu Serif", "Noto Serif CJK SC"});
    f.setStyleHint(QFont::Serif);
  } else {
    f.setFamilies({"Noto Sans CJK SC", "Source Han Sans SC", "WenQuanYi Micro Hei", "DejaVu Sans"});
    f.setStyleHint(QFont::SansSerif);
  }
  f.setPixelSize(std::max(size, 1));
  f.setWeight(weight >= 600 ? QFont::Bold : QFont::Normal);
  return f;
}

QFont chinese_sans(double pixels) {
  return resource_font("MS Sans Serif", static_cast<int>(std::lround(std::max(pixels, 1.0))));
}

QFont chinese_mono(int pixels) {
  QFont f;
  f.setFamilies({"Noto Sans Mono CJK SC", "Sarasa Mono SC", "DejaVu Sans Mono"});
  f.setStyleHint(QFont::Monospace);
  f.setFixedPitch(true);
  f.setPixelSize(std::max(pixels, 1));
  return f;
}

}  // namespace qov::gui
