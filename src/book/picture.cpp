#include "book/picture.h"

#include <array>
#include <string>

#include "platform/fortran.h"
#include "platform/streams.h"

namespace qov::book {

namespace {

// The six segments of an L-step outline: each from vertex k to vertex k+1.
// dir[k] is the direction of segment k; its length is the positive distance.
void step_outline(Report& rp, const std::array<int, 6>& X, const std::array<int, 6>& Y,
                  const std::array<std::string_view, 6>& dir) {
  constexpr Fields f{5, 5, 5};
  rp.book("%Tshape");
  for (int k = 0; k < 6; ++k) {
    int n = (k + 1) % 6;
    int len = 0;
    if (dir[k] == RIGHT) len = X[n] - X[k];
    else if (dir[k] == LEFT) len = X[k] - X[n];
    else if (dir[k] == UP) len = Y[n] - Y[k];
    else len = Y[k] - Y[n];
    put_line(rp, X[k], Y[k], dir[k], len, f);
  }
}

}  // namespace

std::string size_label(long long mm, int w) {
  const std::string s = Iw(mm, w);
  return s.find('*') == std::string::npos ? s : std::to_string(mm);
}

void begin_picture(Report& rp) { rp.book("\\begin{picture}(120,120)(-10,-10)"); }

void end_picture(Report& rp) {
  rp.book("\\end{picture}");
  rp.book("\\ \\\\[9pt]");
}

void put_line(Report& rp, int x, int y, std::string_view dir, int len, Fields f) {
  rp.book({"\\put(", I(x, f.x), ",", I(y, f.y), "){\\line(", dir, "){", I(len, f.n), "}}"});
}

void put_dot(Report& rp, int x, int y, int d, Fields f) {
  rp.book({"\\put(", I(x, f.x), ",", I(y, f.y), "){\\circle*{", I(d, f.n), "}}"});
}

void put_circle(Report& rp, int x, int y, int d, Fields f) {
  rp.book({"\\put(", I(x, f.x), ",", I(y, f.y), "){\\circle{", I(d, f.n), "}}"});
}

void dash_right(Report& rp, int x, int y, int count, Fields f) {
  rp.book({"\\multiput(", I(x, f.x), ",", I(y, f.y), ")(3,0){", I(count, f.n), "}{\\line(1,0){2}}"});
}

void dash_up(Report& rp, int x, int y, int count, Fields f) {
  rp.book({"\\multiput(", I(x, f.x), ",", I(y, f.y), ")(0,3){", I(count, f.n), "}{\\line(0,1){2}}"});
}

void outline_clockwise(Report& rp, int xl, int xr, int yb, int W, int H, Fields f) {
  put_line(rp, xl, yb + H, RIGHT, W, f);
  put_line(rp, xr, yb + H, DOWN, H, f);
  put_line(rp, xr, yb, LEFT, W, f);
  put_line(rp, xl, yb, UP, H, f);
}

void width_dimension(Report& rp, int xl, int xr, int W, int y, int y_tick, Fields f) {
  put_line(rp, xl - 5, y, RIGHT, W + 10, f);
  put_line(rp, xl, y_tick, UP, 10, f);
  put_line(rp, xr, y_tick, UP, 10, f);
}

void height_dimension(Report& rp, int x, int x_tick, int tick, int yb, int H, Fields f) {
  put_line(rp, x, yb - 5, UP, H + 10, f);
  put_line(rp, x_tick, yb, RIGHT, tick, f);
  put_line(rp, x_tick, yb + H, RIGHT, tick, f);
}

void corner_angles(Report& rp, int xl, int xr, int y, std::string_view leg, Fields f) {
  put_line(rp, xl, y, leg, 10, f);
  put_line(rp, xl, y, RIGHT, 10, f);
  put_line(rp, xr, y, leg, 10, f);
  put_line(rp, xr, y, LEFT, 10, f);
}

void TEXRECTANGLE(Report& rp, int x1, int y1, int x2, int y2) {
  constexpr Fields f{6, 5, 5};
  put_line(rp, x1, y1, RIGHT, x2 - x1, f);
  put_line(rp, x2, y1, UP, y2 - y1, f);
  put_line(rp, x2, y2, LEFT, x2 - x1, f);
  put_line(rp, x1, y2, DOWN, y2 - y1, f);
}

void TEXTSLU(Report& rp, const std::array<int, 6>& X, const std::array<int, 6>& Y) {
  step_outline(rp, X, Y, {RIGHT, DOWN, LEFT, DOWN, LEFT, UP});
}

void TEXTSRU(Report& rp, const std::array<int, 6>& X, const std::array<int, 6>& Y) {
  step_outline(rp, X, Y, {RIGHT, DOWN, LEFT, UP, LEFT, UP});
}

void TEXTSLD(Report& rp, const std::array<int, 6>& X, const std::array<int, 6>& Y) {
  step_outline(rp, X, Y, {RIGHT, DOWN, RIGHT, DOWN, LEFT, UP});
}

void TEXTSRD(Report& rp, const std::array<int, 6>& X, const std::array<int, 6>& Y) {
  step_outline(rp, X, Y, {RIGHT, DOWN, LEFT, UP, RIGHT, UP});
}

void TEXTSHAPE(Report& rp, const std::array<int, 8>& X, const std::array<int, 8>& Y) {
  constexpr Fields f{5, 5, 5};
  rp.book("%Tshape");
  put_line(rp, X[0], Y[0], RIGHT, X[1] - X[0], f);
  put_line(rp, X[1], Y[1], UP, Y[2] - Y[1], f);
  put_line(rp, X[2], Y[2], RIGHT, X[3] - X[2], f);
  put_line(rp, X[3], Y[3], UP, Y[4] - Y[3], f);
  put_line(rp, X[4], Y[4], LEFT, X[4] - X[5], f);
  put_line(rp, X[5], Y[5], DOWN, Y[5] - Y[6], f);
  put_line(rp, X[6], Y[6], RIGHT, X[7] - X[6], f);
  put_line(rp, X[7], Y[7], DOWN, Y[7] - Y[0], f);
}

}  // namespace qov::book
