// Soundness of the LaTeX pictures in a book: every drawing command draws
// something (a line or vector of positive length at a slope the picture mode
// has, a circle of positive diameter, a positive count of copies), every
// number is a number (no asterisks of a full field), and every point it
// reaches lies within the frame the figure owns.
//
//   auto faults = picture_faults(lines, kFrame);
//   EXPECT_TRUE(faults.empty()) << join(faults);
#pragma once
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <numeric>
#include <string>
#include <vector>

// The region a figure may draw in, in picture units: its picture box and the
// margins its dimension lines and labels use.
struct Frame {
  int x0, y0, x1, y1;
};

namespace picture_check_detail {

// Reads "(a,b)" at text[pos]; on success pos is just past ")".
inline bool pair_at(const std::string& text, std::size_t& pos, long& a, long& b) {
  if (pos >= text.size() || text[pos] != '(') return false;
  const std::size_t close = text.find(')', pos);
  if (close == std::string::npos) return false;
  const std::string inner = text.substr(pos + 1, close - pos - 1);
  char rest = 0;
  if (std::sscanf(inner.c_str(), " %ld , %ld %c", &a, &b, &rest) != 2) return false;
  pos = close + 1;
  return true;
}

// Reads "{n}" at text[pos] as a whole number.
inline bool number_at(const std::string& text, std::size_t& pos, long& n) {
  if (pos >= text.size() || text[pos] != '{') return false;
  const std::size_t close = text.find('}', pos);
  if (close == std::string::npos) return false;
  const std::string inner = text.substr(pos + 1, close - pos - 1);
  char rest = 0;
  if (std::sscanf(inner.c_str(), " %ld %c", &n, &rest) != 1) return false;
  pos = close + 1;
  return true;
}

inline bool starts(const std::string& text, std::size_t pos, const char* what) {
  return text.compare(pos, std::char_traits<char>::length(what), what) == 0;
}

}  // namespace picture_check_detail

// The faults of the picture commands in `lines` (the records of a book or of
// one figure), each as "<fault>: <record>". Lines outside a picture
// environment are not read.
inline std::vector<std::string> picture_faults(const std::vector<std::string>& lines, Frame f) {
  using namespace picture_check_detail;
  std::vector<std::string> faults;
  bool inside = false;
  auto fault = [&](const std::string& what, const std::string& line) {
    faults.push_back(what + ": " + line);
  };
  auto reach = [&](long x, long y, const std::string& line) {
    if (x < f.x0 || x > f.x1 || y < f.y0 || y > f.y1)
      fault("point (" + std::to_string(x) + "," + std::to_string(y) + ") outside the frame", line);
  };
  // A \line or \vector of slope (a, b) and length len from (x, y): the
  // length is the horizontal extent, or the vertical one of an upright line.
  auto segment = [&](long x, long y, long a, long b, long len, bool vector, const std::string& line) {
    const long most = vector ? 4 : 6;
    if ((a == 0 && b == 0) || std::labs(a) > most || std::labs(b) > most || std::gcd(a, b) != 1)
      fault("slope (" + std::to_string(a) + "," + std::to_string(b) + ") not in picture mode", line);
    if (len <= 0) fault("length " + std::to_string(len), line);
    const long dx = a == 0 ? 0 : (a > 0 ? len : -len);
    const long dy = a == 0 ? (b > 0 ? len : -len) : b * len / std::labs(a);
    reach(x, y, line);
    reach(x + dx, y + dy, line);
  };
  // "\line(a,b){len}" or "\vector(a,b){len}" at pos.
  auto stroke = [&](const std::string& line, std::size_t pos, long x, long y) -> bool {
    const bool vector = starts(line, pos, "\\vector");
    if (!vector && !starts(line, pos, "\\line")) return false;
    pos += vector ? 7 : 5;
    long a = 0, b = 0, len = 0;
    if (!pair_at(line, pos, a, b) || !number_at(line, pos, len)) {
      fault("unreadable numbers", line);
      return true;
    }
    segment(x, y, a, b, len, vector, line);
    return true;
  };

  for (const std::string& line : lines) {
    if (starts(line, 0, "\\begin{picture}")) {
      inside = true;
      std::size_t pos = 15;
      long w = 0, h = 0;
      if (!pair_at(line, pos, w, h) || w <= 0 || h <= 0) fault("picture size", line);
      continue;
    }
    if (starts(line, 0, "\\end{picture}")) inside = false;
    if (!inside) continue;
    if (line.find('*') != std::string::npos && line.find("\\circle*") == std::string::npos)
      fault("asterisks", line);
    if (starts(line, 0, "\\put")) {
      std::size_t pos = 4;
      long x = 0, y = 0;
      if (!pair_at(line, pos, x, y)) {
        // "\put(x,y,){text}" of a few labels reads the same.
        const std::size_t close = line.find(')');
        if (close == std::string::npos ||
            std::sscanf(line.c_str() + 5, " %ld , %ld", &x, &y) != 2) {
          fault("unreadable position", line);
          continue;
        }
        pos = close + 1;
      }
      if (pos >= line.size() || line[pos] != '{') {
        fault("unreadable command", line);
        continue;
      }
      ++pos;
      if (stroke(line, pos, x, y)) continue;
      if (starts(line, pos, "\\circle")) {
        pos += 7;
        if (pos < line.size() && line[pos] == '*') ++pos;
        long d = 0;
        if (!number_at(line, pos, d)) {
          fault("unreadable numbers", line);
          continue;
        }
        if (d <= 0) fault("diameter " + std::to_string(d), line);
        reach(x - d / 2, y - d / 2, line);
        reach(x + d / 2, y + d / 2, line);
        continue;
      }
      reach(x, y, line);  // a label
      continue;
    }
    if (starts(line, 0, "\\multiput")) {
      std::size_t pos = 9;
      long x = 0, y = 0, dx = 0, dy = 0, n = 0;
      if (!pair_at(line, pos, x, y) || !pair_at(line, pos, dx, dy) || !number_at(line, pos, n) ||
          pos >= line.size() || line[pos] != '{') {
        fault("unreadable numbers", line);
        continue;
      }
      if (n <= 0) fault("count " + std::to_string(n), line);
      ++pos;
      const long last = std::max(n - 1, 0L);
      if (!stroke(line, pos, x, y)) {
        reach(x, y, line);
        reach(x + last * dx, y + last * dy, line);
        continue;
      }
      stroke(line, pos, x + last * dx, y + last * dy);
    }
  }
  return faults;
}

inline std::string join(const std::vector<std::string>& faults) {
  std::string s;
  for (const auto& f : faults) s += f + "\n";
  return s;
}

// The faults of the TikZ pictures in `lines`: numbers that are no numbers
// (asterisks), a radius not above 0, a point "(x,y)" outside the frame (in
// centimetres).
inline std::vector<std::string> tikz_faults(const std::vector<std::string>& lines, Frame f) {
  using namespace picture_check_detail;
  std::vector<std::string> faults;
  bool inside = false;
  for (const std::string& line : lines) {
    if (starts(line, 0, "\\begin{tikzpicture}")) inside = true;
    if (starts(line, 0, "\\end{tikzpicture}")) inside = false;
    if (!inside) continue;
    if (line.find('*') != std::string::npos) faults.push_back("asterisks: " + line);
    for (std::size_t pos = line.find("radius="); pos != std::string::npos;
         pos = line.find("radius=", pos + 1)) {
      double r = 0;
      if (std::sscanf(line.c_str() + pos + 7, "%lf", &r) != 1 || r <= 0)
        faults.push_back("radius: " + line);
    }
    for (std::size_t pos = line.find('('); pos != std::string::npos; pos = line.find('(', pos + 1)) {
      double x = 0, y = 0;
      char close = 0;
      if (std::sscanf(line.c_str() + pos + 1, " %lf , %lf %c", &x, &y, &close) == 3 && close == ')' &&
          (x < f.x0 || x > f.x1 || y < f.y0 || y > f.y1))
        faults.push_back("point outside the frame: " + line);
    }
  }
  return faults;
}
