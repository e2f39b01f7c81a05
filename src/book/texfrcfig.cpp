#include "book/texfrcfig.h"

#include <string>

#include "platform/fortran.h"
#include "platform/streams.h"

namespace qov::book {

namespace {

// A real as F5.2.
std::string f(float v) { return Fw(v, 5, 2); }

std::string point(float x, float y) { return "(" + f(x) + "," + f(y) + ")"; }

void red_bar(float x, float y) {
  write9("\\draw[red] " + point(x, y) + " circle [radius=" + f(0.075f) + "];");
}

}  // namespace

void TEXFRCFIG(int tube, int column, int kind) {
  const float A = 0.005f * static_cast<float>(tube);
  const float Bv = A - 0.4f;
  const float C = 0.5f * 0.005f * static_cast<float>(column);
  const float E = C - 0.25f * Bv;

  write9("\\ \\\\[9pt]");
  write9("\\begin{tikzpicture}[very thick]");
  if (kind == 1 || kind == 4) {
    write9("\\draw[blue] " + point(C, C) + " circle [radius=" + f(0.5f * A) + "];");
    write9("\\draw[red] " + point(C, C) + " circle [radius=" + f(0.5f * Bv) + "];");
    red_bar(C, E - 0.2f * Bv);
    red_bar(C, E + 0.7f * Bv);
    red_bar(C - 0.346f * Bv, E + 0.5f * Bv);
    red_bar(C - 0.346f * Bv, E);
    red_bar(C + 0.346f * Bv, E + 0.5f * Bv);
    red_bar(C + 0.346f * Bv, E);
  } else if (kind == 2 || kind == 3) {
    const float a = 0.5f * A;
    const float b = 0.5f * Bv;
    const float p = C - b + 0.1f;
    const float q = C + b - 0.1f;
    write9("\\draw[blue] " + point(C - a, C - a) + " rectangle " + point(C + a, C + a) + ";");
    write9("\\draw[red] " + point(C - b, C - b) + " rectangle " + point(C + b, C + b) + ";");
    red_bar(p, p);
    red_bar(p, q);
    red_bar(q, p);
    red_bar(q, q);
    red_bar(C, p);
    red_bar(p, C);
    red_bar(q, C);
    red_bar(C, q);
  }
  if (kind == 1 || kind == 3) {
    write9("\\draw" + point(C, C) + " circle [radius=" + f(C) + "];");
  } else if (kind == 2 || kind == 4) {
    write9("\\draw" + point(0.0f, 0.0f) + " rectangle " + point(2 * C, 2 * C) + ";");
  }
  write9("\\end{tikzpicture}");
  write9("\\ \\\\[9pt]");
}

}  // namespace qov::book
