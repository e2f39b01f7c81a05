#include "toolkit/svg.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>
#include <string_view>
#include <type_traits>

#include "toolkit/palette.h"

namespace qov::tk {

namespace {

constexpr double kPi = 3.14159265358979323846;

// A text built by appending pieces and whole numbers, the way the writer
// prints them (reals go through num()).
class Text {
 public:
  Text& operator<<(std::string_view piece) {
    s_.append(piece);
    return *this;
  }
  Text& operator<<(char c) {
    s_.push_back(c);
    return *this;
  }
  template <class Whole>
    requires std::is_integral_v<Whole>
  Text& operator<<(Whole n) {
    s_.append(std::to_string(n));
    return *this;
  }
  template <class Real>
    requires std::is_floating_point_v<Real>
  Text& operator<<(Real) = delete;  // through num()
  const std::string& str() const { return s_; }

 private:
  std::string s_;
};

// A number with at most two decimals and no trailing zeros.
std::string num(double v) {
  if (std::fabs(v) < 0.005) v = 0;
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.2f", v);
  std::string s = buf;
  s.erase(s.find_last_not_of('0') + 1);
  if (s.back() == '.') s.pop_back();
  return s;
}

std::string escape(const std::string& text) {
  std::string r;
  for (char c : text) {
    switch (c) {
      case '&': r += "&amp;"; break;
      case '<': r += "&lt;"; break;
      case '>': r += "&gt;"; break;
      case '"': r += "&quot;"; break;
      default: r += c;
    }
  }
  return r;
}

// User units of one operation -> picture pixels.
struct Frame {
  double ox = 0, oy = 0, sx = 0, sy = 0;
  Frame(const DrawState& s, int w, int h) {
    const double ux = s.units[2] - s.units[0], uy = s.units[3] - s.units[1];
    const double ax = (s.area[2] - s.area[0]) * w, ay = (s.area[3] - s.area[1]) * h;
    sx = ux != 0 ? ax / ux : 0;
    sy = uy != 0 ? ay / uy : 0;
    ox = s.area[0] * w - s.units[0] * sx;
    oy = (1.0 - s.area[1]) * h + s.units[1] * sy;
  }
  double x(double u) const { return ox + u * sx; }
  double y(double v) const { return oy - v * sy; }
};

class Writer {
 public:
  Writer(int w, int h) : w_(w), h_(h) {}

  void op(const DrawOp& d) {
    const Frame f(d.state, w_, h_);
    const DrawState& s = d.state;
    const std::string colour = hex(palette_colour(s.colour));
    switch (d.kind) {
      case DrawKind::Line:
        if (d.x.size() < 2 || d.y.size() < 2) return;
        body_ << "<line x1=\"" << num(f.x(d.x[0])) << "\" y1=\"" << num(f.y(d.y[0]))
              << "\" x2=\"" << num(f.x(d.x[1])) << "\" y2=\"" << num(f.y(d.y[1])) << "\""
              << stroke(s) << " fill=\"none\"/>\n";
        break;
      case DrawKind::Rectangle: {
        if (d.x.size() < 2 || d.y.size() < 2) return;
        const double x0 = f.x(d.x[0]), x1 = f.x(d.x[1]), y0 = f.y(d.y[0]), y1 = f.y(d.y[1]);
        body_ << "<rect x=\"" << num(std::min(x0, x1)) << "\" y=\"" << num(std::min(y0, y1))
              << "\" width=\"" << num(std::fabs(x1 - x0)) << "\" height=\"" << num(std::fabs(y1 - y0))
              << "\"" << fill(s) << stroke(s) << "/>\n";
        break;
      }
      case DrawKind::Circle:
        if (d.x.empty() || d.y.empty()) return;
        body_ << "<ellipse cx=\"" << num(f.x(d.x[0])) << "\" cy=\"" << num(f.y(d.y[0]))
              << "\" rx=\"" << num(std::fabs(d.radius * f.sx)) << "\" ry=\""
              << num(std::fabs(d.radius * f.sy)) << "\"" << fill(s) << stroke(s) << "/>\n";
        break;
      case DrawKind::Polygon: {
        const std::size_t n = std::min(d.x.size(), d.y.size());
        if (n == 0) return;
        body_ << "<polygon points=\"";
        for (std::size_t i = 0; i < n; ++i)
          body_ << (i ? " " : "") << num(f.x(d.x[i])) << "," << num(f.y(d.y[i]));
        body_ << "\"" << fill(s) << stroke(s) << "/>\n";
        break;
      }
      case DrawKind::Arc:
        if (d.x.empty() || d.y.empty()) return;
        arc(d, f);
        break;
      case DrawKind::Arrow:
        if (d.x.size() < 2 || d.y.size() < 2) return;
        arrow(d, f, colour);
        break;
      case DrawKind::Text:
      case DrawKind::Integer:
        if (d.x.empty() || d.y.empty()) return;
        text(d, f, colour);
        break;
    }
  }

  std::string finish() const {
    Text out;
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << w_ << "\" height=\"" << h_
        << "\" viewBox=\"0 0 " << w_ << " " << h_ << "\">\n";
    if (!defs_.str().empty()) out << "<defs>\n" << defs_.str() << "</defs>\n";
    out << "<rect x=\"0\" y=\"0\" width=\"" << w_ << "\" height=\"" << h_ << "\" fill=\""
        << hex(background_colour()) << "\"/>\n"
        << body_.str() << "</svg>\n";
    return out.str();
  }

 private:
  static double pen(const DrawState& s) { return std::max(s.pen_width, 1); }

  std::string stroke(const DrawState& s) const {
    std::string r = " stroke=\"" + hex(palette_colour(s.colour)) + "\" stroke-width=\"" +
                    num(pen(s)) + "\"";
    const auto dash = dash_of(s.line_style, pen(s));
    if (!dash.empty()) {
      r += " stroke-dasharray=\"";
      for (std::size_t i = 0; i < dash.size(); ++i) r += (i ? " " : "") + num(dash[i]);
      r += "\"";
    }
    return r;
  }

  std::string fill(const DrawState& s) {
    switch (fill_kind(s.fill_style)) {
      case FillKind::None: return " fill=\"none\"";
      case FillKind::Solid: return " fill=\"" + hex(palette_colour(s.colour)) + "\"";
      case FillKind::Hatch: break;
    }
    const Hatch h = hatch_of(s.fill_style, s.fill_density, s.fill_direction);
    const std::string colour = hex(palette_colour(s.colour));
    const std::string id = "hatch" + std::to_string(s.fill_style) + "-" + num(h.spacing) + "-" +
                           num(h.angle) + "-" + colour.substr(1);
    if (patterns_.insert(id).second) {
      // Horizontal lines, one per tile, turned to the hatch angle (the
      // picture's y runs downwards, hence the minus sign).
      const std::string sp = num(h.spacing), mid = num(h.spacing / 2);
      defs_ << "<pattern id=\"" << id << "\" patternUnits=\"userSpaceOnUse\" width=\"" << sp
            << "\" height=\"" << sp << "\" patternTransform=\"rotate(" << num(-h.angle) << ")\">"
            << "<line x1=\"0\" y1=\"" << mid << "\" x2=\"" << sp << "\" y2=\"" << mid
            << "\" stroke=\"" << colour << "\" stroke-width=\"1\"/>";
      if (h.cross)
        defs_ << "<line x1=\"" << mid << "\" y1=\"0\" x2=\"" << mid << "\" y2=\"" << sp
              << "\" stroke=\"" << colour << "\" stroke-width=\"1\"/>";
      defs_ << "</pattern>\n";
    }
    return " fill=\"url(#" + id + ")\"";
  }

  void arc(const DrawOp& d, const Frame& f) {
    const double cx = f.x(d.x[0]), cy = f.y(d.y[0]);
    const double rx = std::fabs(d.radius * f.sx), ry = std::fabs(d.radius * f.sy);
    const double sweep = std::clamp(static_cast<double>(d.sweep), -360.0, 360.0);
    auto at = [&](double deg, double& px, double& py) {
      const double a = deg * kPi / 180.0;
      px = cx + rx * std::cos(a);
      py = cy - ry * std::sin(a);
    };
    // Two half arcs, so that no piece needs the large-arc choice and a full
    // turn still draws. Counter-clockwise in user units is counter-clockwise
    // on the picture too, which SVG calls sweep flag 0.
    const int flag = sweep >= 0 ? 0 : 1;
    double x0, y0, x1, y1, x2, y2;
    at(d.start, x0, y0);
    at(d.start + sweep / 2, x1, y1);
    at(d.start + sweep, x2, y2);
    const std::string r = num(rx) + " " + num(ry) + " 0 0 " + std::to_string(flag) + " ";
    body_ << "<path d=\"M" << num(cx) << " " << num(cy) << " L" << num(x0) << " " << num(y0)
          << " A" << r << num(x1) << " " << num(y1) << " A" << r << num(x2) << " " << num(y2)
          << " Z\"" << fill(d.state) << stroke(d.state) << "/>\n";
  }

  void arrow(const DrawOp& d, const Frame& f, const std::string& colour) {
    const double x0 = f.x(d.x[0]), y0 = f.y(d.y[0]), x1 = f.x(d.x[1]), y1 = f.y(d.y[1]);
    body_ << "<line x1=\"" << num(x0) << "\" y1=\"" << num(y0) << "\" x2=\"" << num(x1)
          << "\" y2=\"" << num(y1) << "\"" << stroke(d.state) << " fill=\"none\"/>\n";
    const double len = std::hypot(x1 - x0, y1 - y0);
    if (len <= 0) return;
    const double head = 8 + 3 * pen(d.state), half = 0.4 * head;
    const double ux = (x1 - x0) / len, uy = (y1 - y0) / len;
    const double bx = x1 - ux * head, by = y1 - uy * head;
    body_ << "<polygon points=\"" << num(x1) << "," << num(y1) << " " << num(bx - uy * half)
          << "," << num(by + ux * half) << " " << num(bx + uy * half) << "," << num(by - ux * half)
          << "\" fill=\"" << colour << "\" stroke=\"none\"/>\n";
  }

  void text(const DrawOp& d, const Frame& f, const std::string& colour) {
    const DrawState& s = d.state;
    const double x = f.x(d.x[0]), y = f.y(d.y[0]);
    const double area_h = std::fabs((s.area[3] - s.area[1]) * h_);
    const double size = std::max(s.char_height * s.size_y * area_h, 1.0);
    static const char* kAnchor[3] = {"start", "middle", "end"};
    static const char* kBaseline[3] = {"auto", "central", "hanging"};
    body_ << "<text x=\"" << num(x) << "\" y=\"" << num(y) << "\" font-family=\"sans-serif\""
          << " font-size=\"" << num(size) << "\" fill=\"" << colour << "\" text-anchor=\""
          << kAnchor[std::clamp(s.hjust, 0, 2)] << "\" dominant-baseline=\""
          << kBaseline[std::clamp(s.vjust, 0, 2)] << "\"";
    if (s.angle != 0)
      body_ << " transform=\"rotate(" << num(-s.angle) << " " << num(x) << " " << num(y) << ")\"";
    body_ << " xml:space=\"preserve\">" << escape(d.text) << "</text>\n";
  }

  int w_, h_;
  Text body_, defs_;
  std::set<std::string> patterns_;
};

}  // namespace

std::string to_svg(const DisplayList& list, int width_px, int height_px) {
  Writer w(std::max(width_px, 1), std::max(height_px, 1));
  for (const DrawOp& d : list.ops) w.op(d);
  return w.finish();
}

}  // namespace qov::tk
