#include "book/texfig0101.h"

#include <algorithm>
#include <string>

#include "book/picture.h"
#include "platform/fortran.h"
#include "platform/streams.h"

namespace qov::book {

namespace {

void bar(Report& rp, int x, int y) {
  put_dot(rp, x, y, 4, {3, 3, 1});
}

}  // namespace

void TEXFIG0101(Report& rp, LayerFigure figure, int nbar, int b, int h, int bt, int tt, int tl,
                double top_area) {
  constexpr Fields F{4, 4, 3};

  double S = S_DEFAULT;
  if (std::max(b, bt) > 800 || h > 800) S = 100.0 / (std::max({b, bt, h}) + 300);
  int Wt = itrunc(S * std::max(b, bt));
  int W = itrunc(S * b);
  int H = itrunc(S * h);
  int yb = itrunc(50 - 0.5 * S * h);
  // The drawing, not the member: a narrow section is drawn LEAST_SIDE wide,
  // a shallow one 9 units high (a slab strip is thin), a top at least
  // LEAST_PART wider than the web on each side and its thickness within the
  // section, the layer no thicker than the section; the labels keep the
  // true sizes.
  W = std::max(W, LEAST_SIDE);
  if (H < 3 * LEAST_PART) {
    H = 3 * LEAST_PART;
    yb = 50 - H / 2;
  }
  Wt = bt > b ? std::max(Wt, W + 2 * LEAST_PART) : W;
  const int T6 = fit(itrunc(S * tt), LEAST_PART, H - LEAST_PART);
  const int T7 = fit(itrunc(S * tl), 0, H);
  const int wt = Wt / 2;
  const int w = W / 2;
  const int q = w / 2;
  const bool strip = b == 1000 && h <= 150;

  begin_picture(rp);
  rp.book("\\thicklines");

  // Outline from the top edge.
  put_line(rp, 50 - wt, yb + H, RIGHT, Wt, F);
  if (bt <= b) {
    put_line(rp, w + 50, yb + H, DOWN, H, F);
    put_line(rp, wt + 50, yb, LEFT, Wt, F);
    put_line(rp, 50 - wt, yb, UP, H, F);
  } else {
    put_line(rp, wt + 50, yb + H, DOWN, T6, F);
    put_line(rp, wt + 50, yb + H - T6, LEFT, wt - w, F);
    put_line(rp, w + 50, yb + H - T6, DOWN, H - T6, F);
    put_line(rp, w + 50, yb, LEFT, W, F);
    put_line(rp, 50 - w, yb, UP_, H - T6, F);
    put_line(rp, 50 - w, yb + H - T6, LEFT, wt - w, F);
    put_line(rp, 50 - wt, yb + H - T6, UP_, T6, F);
  }

  // Bars.
  if (nbar >= 1) {
    if (strip) {
      rp.book({"\\multiput(", Iw(55 - w, 3), ",", Iw(yb + 3, 3), ")(17,0){5}{\\circle*{1}}"});
    } else if (nbar == 4) {
      const int y2 = figure == LayerFigure::BottomLayer ? yb + T7 - 5 : yb + H - T7 + 5;
      for (int y : {yb + 5, y2}) {
        bar(rp, 55 - w, y);
        bar(rp, w + 45, y);
        bar(rp, 55 - q, y);
        bar(rp, q + 45, y);
      }
    } else {
      bar(rp, 55 - w, yb + 5);
      bar(rp, w + 45, yb + 5);
      if (figure == LayerFigure::TopLayerWithBars) {
        bar(rp, 55 - w, yb + H - T7 + 5);
        bar(rp, w + 45, yb + H - T7 + 5);
      }
    }
    if (top_area > 0.1) {
      bar(rp, 55 - w, yb + H - 5);
      bar(rp, w + 45, yb + H - 5);
      if (nbar == 4) {
        bar(rp, 55 - q, yb + H - 5);
        bar(rp, q + 45, yb + H - 5);
      }
    }
  }

  // Dimensions.
  rp.book({"\\put(40,0){", size_label(b, 4), "}"});
  rp.book("\\thinlines");
  put_line(rp, 45 - w, -5, RIGHT, W + 10, F);
  put_line(rp, 50 - w, -8, UP, 10, F);
  put_line(rp, w + 50, -8, UP, 10, F);
  put_line(rp, 98, yb - 8, UP, H + 16, F);
  if (strip) {
    put_line(rp, 90, yb + 2, RIGHT, 12, F);
    put_line(rp, 90, yb + H, RIGHT, 12, F);
    rp.book({"\\put(105,50){", size_label(h, 4), "}"});
  } else {
    put_line(rp, 75, yb, RIGHT, 28, F);
    put_line(rp, 75, yb + H, RIGHT, 28, F);
    rp.book({"\\put(85,50){", size_label(h, 4), "}"});
  }

  // Boundary of the added layer.
  rp.book("\\thicklines");
  rp.book("\\color{blue}");
  put_line(rp, w + 50, figure == LayerFigure::BottomLayer ? yb + T7 : yb + H - T7, LEFT, W, F);
  end_picture(rp);
}

}  // namespace qov::book
