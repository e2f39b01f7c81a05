#include "book/texfig13.h"

#include <algorithm>

#include "book/picture.h"
#include "platform/fortran.h"
#include "platform/streams.h"

namespace qov::book {

void TEXFIG13(int code, int wrap, int nbar, int b, int h, int& ht, int bj, int tf, int hoop) {
  constexpr Fields F{4, 4, 3};
  constexpr Fields FD{3, 3, 3};

  // Scale: 0.1 unless the section exceeds 800 mm; for code 103 the height
  // counts 150 mm more, for the scale only (the drawing keeps h).
  const int hs = code == 103 ? h + 150 : h;
  double S = S_DEFAULT;
  if (b >= 1) {
    if (b > 800 || hs > 800) S = 100.0 / (std::max(b, hs) + 300);
  } else if (h > 400) {
    S = 40.0 / (hs + 200);
  }
  // A jacket is drawn at the section's scale while it fits the picture as the
  // section does (100 units across); a wider one sets the scale by the same
  // rule. A slab is drawn no thicker than the section is high.
  const bool jacket = code == 106 || code == 107;
  if (jacket && S * bj > 100.0) S = 100.0 / (static_cast<double>(bj) + 300);
  if (jacket) tf = std::clamp(tf, 0, std::max(h, 0));
  const int W = itrunc(S * b);
  const float Hf = static_cast<float>(S * h);
  const int H = itrunc(Hf);
  const int w2 = itrunc(0.5 * S * b);
  const int h2 = itrunc(0.5 * Hf);
  const int xc = itrunc(static_cast<float>(50 - 0.5 * S * b));
  const int yb = itrunc(static_cast<float>(50 - 0.5 * Hf));
  const int t6 = itrunc(S * ht);
  const int a7 = itrunc(0.5 * S * bj);
  const int t8 = itrunc(S * tf);
  ht = t6;

  begin_picture();
  write9("\\thicklines");

  if (b <= 0) {
    // Circular section: a filled disc with its diameter.
    put_dot(xc, h2 + yb, H, FD);
    write9("\\color{magenta}");
    write9("\\put(" + Iw(xc + w2, 4) + ",70){" + Iw(h, 4) + "}");
  } else {
    // Member outline.
    if (code == 407 || code == 408 || code == 505 || code == 506 || code == 603 || code == 604 ||
        code == 103) {
      outline_clockwise(xc - w2, xc + w2, yb, W, H, F);
    } else if (code == 104 || code == 105) {
      // Existing part on top, added concrete below.
      put_line(xc - w2, yb + H, RIGHT, W, F);
      put_line(xc + w2, yb + H, DOWN, t6, F);
      put_line(xc + w2, yb + H - t6, LEFT, W, F);
      put_line(xc - w2, yb + H - t6, UP_, t6, F);
      outline_clockwise(xc - w2, xc + w2, yb, W, H - t6, F);
    } else if (jacket) {
      if (tf == 0) {
        // Existing rectangular beam hanging from the top.
        outline_clockwise(xc - w2, xc + w2, yb + H - t6, W, t6, F);
      } else if (tf > 0) {
        // T beam: web of height t6 - t8, slab t8 thick overhanging 20 units.
        TEXTSHAPE({xc - w2, xc + w2, xc + w2, xc + w2 + 20, xc + w2 + 20, xc - w2 - 20,
                   xc - w2 - 20, xc - w2},
                  {yb + H - t6, yb + H - t6, yb + H - t8, yb + H - t8, yb + H, yb + H,
                   yb + H - t8, yb + H - t8});
      }
      // The jacket, from the slab underside down to the new bottom.
      put_line(xc - a7, yb + H - t8, RIGHT, a7 - w2, F);
      put_line(xc + w2, yb + H - t8, RIGHT, a7 - w2, F);
      put_line(xc + a7, yb + H - t8, DOWN, H - t8, F);
      put_line(xc + a7, yb, LEFT, 2 * a7, F);
      put_line(xc - a7, yb, UP, H - t8, F);
    }

    // U-stirrups of an enlargement.
    if (code < 407) {
      write9("\\color{blue}");
      if (jacket) {
        put_line(xc - w2 - 3, yb + 3, UP, H + 4, F);
        put_line(xc + w2 + 3, yb + 3, UP, H + 4, F);
        put_line(xc - w2 - 3, yb + 3, RIGHT, W + 6, F);
        put_line(xc - w2 - 6, yb + H + 3, RIGHT, W + 12, F);
      } else if (code >= 103 && code <= 105) {
        put_line(xc - w2 - 2, yb - 2, UP, H + 2, F);
        put_line(xc + w2 + 2, yb - 2, UP, H + 2, F);
        put_line(xc - w2 - 2, yb - 2, RIGHT, W + 4, F);
      }
    }
    if (code == 103) {
      write9("\\color{black}");
      write9("\\put(75,50){h01}");
      write9("\\color{blue}");
    }

    // Bonded plates, fibre sheets or wire-rope mesh on the sides.
    if (code >= 407) {
      if (code == 407 || code == 408) write9("\\color{blue}");
      const bool sheet = code == 505 || code == 506;
      const bool mesh = code == 603 || code == 604;
      if (sheet || mesh) write9("\\color{magenta}");
      if (sheet) {
        put_line(xc - w2 - 2, yb, UP, t6, F);
        put_line(xc + w2 + 2, yb, UP, t6, F);
        put_line(xc - w2 - 2, yb - 2, RIGHT, W + 4, F);
      } else if (mesh) {
        put_line(xc - w2 - 2, yb - 2, RIGHT, W + 4, F);
        if (wrap == 1) {
          put_line(xc - w2 - 2, yb - 2, UP, t6 + 4, F);
          put_line(xc + w2 + 2, yb - 2, UP, t6 + 4, F);
          put_line(xc - w2 - 2, yb + t6 + 2, RIGHT, W + 4, F);
        } else {
          put_line(xc - w2 - 2, yb - 2, UP, t6 + 2, F);
          put_line(xc + w2 + 2, yb - 2, UP, t6 + 2, F);
        }
      } else {
        put_line(xc - w2 - 2, yb, UP, t6, F);
        put_line(xc + w2 + 2, yb, UP, t6, F);
        if (code == 407) {
          put_line(xc - w2 - 2, yb - 2, UP, t6 + 2, F);
          put_line(xc + w2 + 2, yb - 2, UP, t6 + 2, F);
          put_line(xc - w2 - 2, yb - 2, RIGHT, W + 4, F);
          if (hoop == 1) put_line(xc - w2 - 2, yb + H + 2, RIGHT, W + 4, F);
        }
      }
    }

    // Corner bars.
    if (nbar >= 2) {
      put_dot(xc - w2 + 5, yb + 5, 4, FD);
      put_dot(xc + w2 - 5, yb + 5, 4, FD);
    }
    if (nbar >= 4) {
      put_dot(xc - w2 + 5, yb + H - 5, 4, FD);
      put_dot(xc + w2 - 5, yb + H - 5, 4, FD);
    }
  }

  // Labels (in mm) and dimension lines.
  write9("\\color{black}");
  write9("\\put(75,40){" + Iw(h, 4) + "}");
  if (jacket) {
    write9("\\put(" + Iw(xc - 10, 4) + ", 2){" + Iw(b, 4) + "}");
    write9("\\put(" + Iw(xc - 10, 4) + ",-8){" + Iw(bj, 4) + "}");
  } else {
    write9("\\put(" + Iw(xc - 10, 4) + ",-4){" + Iw(b, 4) + "}");
  }
  write9("\\thinlines");
  if (jacket) {
    width_dimension(xc - w2, xc + w2, W, 1, -2, F);
    width_dimension(xc - a7, xc + a7, 2 * a7, -9, -13, F);
  } else {
    width_dimension(xc - w2, xc + w2, W, -5, -8, F);
  }
  height_dimension(98, 75, 28, yb, H, F);
  end_picture();
}

}  // namespace qov::book
