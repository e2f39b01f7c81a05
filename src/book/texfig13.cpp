#include "book/texfig13.h"

#include <algorithm>

#include "book/picture.h"
#include "platform/fortran.h"
#include "platform/streams.h"

namespace qov::book {

void TEXFIG13(Report& rp, ShearFigure figure, int wrap, int nbar, int b, int h, int& ht, int bj,
              int tf, int hoop) {
  constexpr Fields F{4, 4, 3};
  constexpr Fields FD{3, 3, 3};

  using enum ShearFigure;
  const bool found = figure == WeldedLayerFound;
  const bool jacket = figure == Jacket;
  // Scale: 0.1 unless the section exceeds 800 mm; while h0 is sought the
  // height counts 150 mm more, for the scale only (the drawing keeps h).
  const int hs = found ? h + 150 : h;
  double S = S_DEFAULT;
  if (b >= 1) {
    if (b > 800 || hs > 800) S = 100.0 / (std::max(b, hs) + 300);
  } else if (h > 400) {
    S = 40.0 / (hs + 200);
  }
  // A jacket is drawn at the section's scale while it fits the picture as the
  // section does (100 units across); a wider one sets the scale by the same
  // rule. A slab is drawn no thicker than the section is high.
  if (jacket && S * bj > 100.0) S = 100.0 / (static_cast<double>(bj) + 300);
  if (jacket) tf = fit(tf, 0, std::max(h, 0));
  int W = itrunc(S * b);
  const float Hf = static_cast<float>(S * h);
  int H = itrunc(Hf);
  int w2 = itrunc(0.5 * S * b);
  int h2 = itrunc(0.5 * Hf);
  int xc = itrunc(static_cast<float>(50 - 0.5 * S * b));
  int yb = itrunc(static_cast<float>(50 - 0.5 * Hf));
  int t6 = itrunc(S * ht);
  int a7 = itrunc(0.5 * S * bj);
  int t8 = itrunc(S * tf);
  if (b >= 1) {
    // The drawing, not the member: a slender section is drawn at least
    // LEAST_SIDE wide and high (its bars sit 5 inside the corners), each
    // part of it at least LEAST_PART, and the parts within the section; the
    // labels keep the true sizes.
    if (W < LEAST_SIDE) {
      W = LEAST_SIDE;
      w2 = W / 2;
      xc = 50 - w2;
    }
    if (H < LEAST_SIDE) {
      H = LEAST_SIDE;
      h2 = H / 2;
      yb = 50 - h2;
    }
    // The section's centre lies half its width left of the picture's, or
    // as far right as keeps the drawing within the picture.
    xc = std::max(xc, (jacket ? std::max({a7, w2 + 6, tf > 0 ? w2 + 20 : 0}) : w2 + 2) - 8);
    if (jacket) {
      if (tf > 0) t8 = fit(t8, LEAST_PART, H - 3 * LEAST_PART);
      t6 = fit(t6, t8 + LEAST_PART, H - LEAST_PART);
      a7 = std::max(a7, w2 + LEAST_PART);
    } else if (figure == WeldedLayer) {
      t6 = fit(t6, LEAST_PART, H - LEAST_PART);
    } else {
      t6 = fit(t6, LEAST_PART, H);
    }
  }
  ht = t6;

  begin_picture(rp);
  rp.book("\\thicklines");

  if (b <= 0) {
    // Circular section: a filled disc with its diameter.
    put_dot(rp, xc, h2 + yb, H, FD);
    rp.book("\\color{magenta}");
    rp.book({"\\put(", Iw(xc + w2, 4), ",70){", size_label(h, 4), "}"});
  } else {
    // Member outline.
    if (figure != WeldedLayer && !jacket) {
      outline_clockwise(rp, xc - w2, xc + w2, yb, W, H, F);
    } else if (figure == WeldedLayer) {
      // Existing part on top, added concrete below.
      put_line(rp, xc - w2, yb + H, RIGHT, W, F);
      put_line(rp, xc + w2, yb + H, DOWN, t6, F);
      put_line(rp, xc + w2, yb + H - t6, LEFT, W, F);
      put_line(rp, xc - w2, yb + H - t6, UP_, t6, F);
      outline_clockwise(rp, xc - w2, xc + w2, yb, W, H - t6, F);
    } else if (jacket) {
      if (tf == 0) {
        // Existing rectangular beam hanging from the top.
        outline_clockwise(rp, xc - w2, xc + w2, yb + H - t6, W, t6, F);
      } else if (tf > 0) {
        // T beam: web of height t6 - t8, slab t8 thick overhanging LEAST_SIDE.
        TEXTSHAPE(rp, {xc - w2, xc + w2, xc + w2, xc + w2 + 20, xc + w2 + 20, xc - w2 - 20,
                   xc - w2 - 20, xc - w2},
                  {yb + H - t6, yb + H - t6, yb + H - t8, yb + H - t8, yb + H, yb + H,
                   yb + H - t8, yb + H - t8});
      }
      // The jacket, from the slab underside down to the new bottom.
      put_line(rp, xc - a7, yb + H - t8, RIGHT, a7 - w2, F);
      put_line(rp, xc + w2, yb + H - t8, RIGHT, a7 - w2, F);
      put_line(rp, xc + a7, yb + H - t8, DOWN, H - t8, F);
      put_line(rp, xc + a7, yb, LEFT, 2 * a7, F);
      put_line(rp, xc - a7, yb, UP, H - t8, F);
    }

    // U-stirrups of an enlargement.
    if (found || figure == WeldedLayer || jacket) {
      rp.book("\\color{blue}");
      if (jacket) {
        put_line(rp, xc - w2 - 3, yb + 3, UP, H + 4, F);
        put_line(rp, xc + w2 + 3, yb + 3, UP, H + 4, F);
        put_line(rp, xc - w2 - 3, yb + 3, RIGHT, W + 6, F);
        put_line(rp, xc - w2 - 6, yb + H + 3, RIGHT, W + 12, F);
      } else {
        put_line(rp, xc - w2 - 2, yb - 2, UP, H + 2, F);
        put_line(rp, xc + w2 + 2, yb - 2, UP, H + 2, F);
        put_line(rp, xc - w2 - 2, yb - 2, RIGHT, W + 4, F);
      }
    }
    if (found) {
      rp.book("\\color{black}");
      rp.book("\\put(75,50){h01}");
      rp.book("\\color{blue}");
    }

    // Bonded plates, fibre sheets or wire-rope mesh on the sides.
    const bool plates = figure == BondedPlates || figure == BondedSides;
    const bool sheet = figure == FibreSheet;
    const bool mesh = figure == WireMesh;
    if (plates || sheet || mesh) {
      if (plates) rp.book("\\color{blue}");
      if (sheet || mesh) rp.book("\\color{magenta}");
      if (sheet) {
        put_line(rp, xc - w2 - 2, yb, UP, t6, F);
        put_line(rp, xc + w2 + 2, yb, UP, t6, F);
        put_line(rp, xc - w2 - 2, yb - 2, RIGHT, W + 4, F);
      } else if (mesh) {
        put_line(rp, xc - w2 - 2, yb - 2, RIGHT, W + 4, F);
        if (wrap == 1) {
          put_line(rp, xc - w2 - 2, yb - 2, UP, t6 + 4, F);
          put_line(rp, xc + w2 + 2, yb - 2, UP, t6 + 4, F);
          put_line(rp, xc - w2 - 2, yb + t6 + 2, RIGHT, W + 4, F);
        } else {
          put_line(rp, xc - w2 - 2, yb - 2, UP, t6 + 2, F);
          put_line(rp, xc + w2 + 2, yb - 2, UP, t6 + 2, F);
        }
      } else {
        put_line(rp, xc - w2 - 2, yb, UP, t6, F);
        put_line(rp, xc + w2 + 2, yb, UP, t6, F);
        if (figure == BondedPlates) {
          put_line(rp, xc - w2 - 2, yb - 2, UP, t6 + 2, F);
          put_line(rp, xc + w2 + 2, yb - 2, UP, t6 + 2, F);
          put_line(rp, xc - w2 - 2, yb - 2, RIGHT, W + 4, F);
          if (hoop == 1) put_line(rp, xc - w2 - 2, yb + H + 2, RIGHT, W + 4, F);
        }
      }
    }

    // Corner bars.
    if (nbar >= 2) {
      put_dot(rp, xc - w2 + 5, yb + 5, 4, FD);
      put_dot(rp, xc + w2 - 5, yb + 5, 4, FD);
    }
    if (nbar >= 4) {
      put_dot(rp, xc - w2 + 5, yb + H - 5, 4, FD);
      put_dot(rp, xc + w2 - 5, yb + H - 5, 4, FD);
    }
  }

  // Labels (in mm) and dimension lines.
  rp.book("\\color{black}");
  rp.book({"\\put(75,40){", size_label(h, 4), "}"});
  if (jacket) {
    rp.book({"\\put(", Iw(xc - 10, 4), ", 2){", size_label(b, 4), "}"});
    rp.book({"\\put(", Iw(xc - 10, 4), ",-8){", size_label(bj, 4), "}"});
  } else {
    rp.book({"\\put(", Iw(xc - 10, 4), ",-4){", size_label(b, 4), "}"});
  }
  rp.book("\\thinlines");
  if (jacket) {
    width_dimension(rp, xc - w2, xc + w2, W, 1, -2, F);
    width_dimension(rp, xc - a7, xc + a7, 2 * a7, -9, -13, F);
  } else {
    width_dimension(rp, xc - w2, xc + w2, W, -5, -8, F);
  }
  height_dimension(rp, 98, 75, 28, yb, H, F);
  end_picture(rp);
}

}  // namespace qov::book
