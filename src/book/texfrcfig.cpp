#include "book/texfrcfig.h"

#include <algorithm>
#include <string>

#include "platform/fortran.h"
#include "platform/streams.h"

namespace qov::book {

namespace {

// A real as F5.2.
std::string f(float v) { return Fw(v, 5, 2); }

std::string point(float x, float y) { return "(" + f(x) + "," + f(y) + ")"; }

void red_bar(Report& rp, float x, float y) {
  rp.book({"\\draw[red] ", point(x, y), " circle [radius=", f(0.075f), "];"});
}

}  // namespace

void TEXFRCFIG(Report& rp, int tube, int column, int kind) {
  // The drawing, not the member: 0.005 cm per mm, or less where the larger
  // size would be drawn over 12 cm (the text is 17 cm wide). The tube's wall
  // is drawn 0.2 cm thick, or a quarter of the tube's size where that is
  // less. The picture has no sizes.
  const int larger = std::max(tube, column);
  const float s = 0.005f * static_cast<float>(larger) > 12.0f ? 12.0f / static_cast<float>(larger) : 0.005f;
  // Each is drawn at least 0.2 cm across.
  const float A = std::max(s * static_cast<float>(tube), 0.2f);
  const float Bv = std::max(A - 0.4f, 0.5f * A);
  const float C = std::max(0.5f * s * static_cast<float>(column), 0.1f);
  const float E = C - 0.25f * Bv;

  rp.book("\\ \\\\[9pt]");
  rp.book("\\begin{tikzpicture}[very thick]");
  if (kind == 1 || kind == 4) {
    rp.book({"\\draw[blue] ", point(C, C), " circle [radius=", f(0.5f * A), "];"});
    rp.book({"\\draw[red] ", point(C, C), " circle [radius=", f(0.5f * Bv), "];"});
    red_bar(rp, C, E - 0.2f * Bv);
    red_bar(rp, C, E + 0.7f * Bv);
    red_bar(rp, C - 0.346f * Bv, E + 0.5f * Bv);
    red_bar(rp, C - 0.346f * Bv, E);
    red_bar(rp, C + 0.346f * Bv, E + 0.5f * Bv);
    red_bar(rp, C + 0.346f * Bv, E);
  } else if (kind == 2 || kind == 3) {
    const float a = 0.5f * A;
    const float b = 0.5f * Bv;
    const float p = C - b + 0.1f;
    const float q = C + b - 0.1f;
    rp.book({"\\draw[blue] ", point(C - a, C - a), " rectangle ", point(C + a, C + a), ";"});
    rp.book({"\\draw[red] ", point(C - b, C - b), " rectangle ", point(C + b, C + b), ";"});
    red_bar(rp, p, p);
    red_bar(rp, p, q);
    red_bar(rp, q, p);
    red_bar(rp, q, q);
    red_bar(rp, C, p);
    red_bar(rp, p, C);
    red_bar(rp, q, C);
    red_bar(rp, C, q);
  }
  if (kind == 1 || kind == 3) {
    rp.book({"\\draw", point(C, C), " circle [radius=", f(C), "];"});
  } else if (kind == 2 || kind == 4) {
    rp.book({"\\draw", point(0.0f, 0.0f), " rectangle ", point(2 * C, 2 * C), ";"});
  }
  rp.book("\\end{tikzpicture}");
  rp.book("\\ \\\\[9pt]");
}

}  // namespace qov::book
