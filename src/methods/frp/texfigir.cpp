#include "methods/frp/texfigir.h"

#include <algorithm>
#include <cstdlib>

#include "book/picture.h"
#include "platform/line.h"

namespace qov::frp {

namespace {

// A side of the outline; one of no length (the flange sides of a section
// without that flange) draws nothing and is left out.
void segment(Report& rp, int x, int y, const char* direction, int length) {
  if (length <= 0) return;
  rp.book({R"(\put()", I(x, 4), ",", I(y, 4), R"(){\line()", direction, "){", I(length, 3), "}}"});
}

}  // namespace

void TEXFIGIR(Report& rp, int, int b, int h, int bf, int hf, int bfc, int hfc) {
  // Scale: 100/(E + 200) for any beam of real size (extent E above 80 mm).
  const long long E = std::max<long long>({b, h, static_cast<long long>(b) + bf});
  const double k = E > 80 ? 100.0 / (static_cast<double>(E) + 200.0) : 0.1;
  // Scaled length truncated toward zero; a flange value far beyond the
  // section (not part of the extent) stays a finite integer.
  auto scaled = [k](int v) { return static_cast<int>(std::clamp(k * v, -1.0e6, 1.0e6)); };
  const bool wide = h > 0 && (bf / h > 4.5 || bfc / h > 4.5);
  const int Y0 = wide ? 30 : 20;
  // The drawing, not the member: a slender section is drawn at least
  // LEAST_SIDE wide and high, and no higher than leaves the height
  // dimension's 5 units over the top within the frame; a flange wider than
  // the web (and of some thickness) at least LEAST_PART beyond it on each
  // side and LEAST_PART thick, the web keeping at least LEAST_PART between
  // the flanges. The labels keep the true sizes.
  using book::LEAST_PART, book::LEAST_SIDE, book::fit;
  const int B = std::max(scaled(b), LEAST_SIDE), H = fit(scaled(h), LEAST_SIDE, 115 - Y0);
  int Tb = scaled(hf), Tt = scaled(hfc);
  int Wt = scaled(bfc), Wb = scaled(bf);
  // A flange no wider than the web, or of no thickness, is none.
  if (bfc > b && hfc > 0) Wt = std::max(Wt, B + 2 * LEAST_PART), Tt = std::max(Tt, LEAST_PART);
  else Wt = B, Tt = 0;
  if (bf > b && hf > 0) Wb = std::max(Wb, B + 2 * LEAST_PART), Tb = std::max(Tb, LEAST_PART);
  else Wb = B, Tb = 0;
  // Flanges as thick as the section or more: one flange is drawn all but
  // LEAST_PART of the height, two share it half and half about a web of
  // LEAST_PART, so that the outline stays one closed figure.
  if (Tb + Tt > H - LEAST_PART) {
    if (Tt == 0) Tb = H - LEAST_PART;
    else if (Tb == 0) Tt = H - LEAST_PART;
    else Tb = Tt = (H - LEAST_PART) / 2;
  }
  const int YT = Y0 + H, YTF = YT - Tt, YBF = Y0 + Tb;
  const int xTL = 50 - Wt / 2, xTR = 50 + Wt / 2, xWL = 50 - B / 2, xWR = 50 + B / 2;
  const int xBL = 50 - Wb / 2, xBR = 50 + Wb / 2;

  rp.book(R"(\begin{picture}(120,120)(0,0))");
  segment(rp, xTL, YT, "1,0", xTR - xTL);
  segment(rp, xTR, YT, "0,-1", YT - YTF);
  segment(rp, xTR, YTF, "-1,0", std::abs(xTR - xWR));
  segment(rp, xWR, YTF, "0,-1", YTF - YBF);
  segment(rp, xWR, YBF, "1,0", xBR - xWR);
  segment(rp, xBR, YBF, "0,-1", YBF - Y0);
  segment(rp, xBR, Y0, "-1,0", xBR - xBL);
  segment(rp, xBL, Y0, "0,1", YBF - Y0);
  segment(rp, xBL, YBF, "1,0", xWL - xBL);
  segment(rp, xWL, YBF, "0,1", YTF - YBF);
  segment(rp, xWL, YTF, "-1,0", std::abs(xWL - xTL));
  segment(rp, xTL, YTF, "0,1", YT - YTF);
  rp.book(R"(\thinlines)");
  // Width dimension under the section.
  segment(rp, xWL, -2, "0,1", 18);
  segment(rp, xWR, -2, "0,1", 18);
  segment(rp, 45 - B / 2, 2, "1,0", B + 10);
  rp.book({R"(\put()", I(43, 3), ",", I(6, 3), R"(){\shortstack{)", book::size_label(b, 4), "}}"});
  // Height dimension right of the widest part, inside the 120 frame: the
  // extension lines from the right edge, the dimension line 8 beyond it.
  const int xR = 50 + std::max(Wt, Wb) / 2;
  segment(rp, xR + 2, YT, "1,0", 8);
  segment(rp, xR + 2, Y0, "1,0", 8);
  segment(rp, xR + 8, Y0 - 5, "0,1", H + 10);
  rp.book({R"(\put()", I(xR + 10, 3), ",", I(Y0 + H / 2 - 5, 3), R"(){\shortstack{)", book::size_label(h, 4),
           "}}"});
  rp.book(R"(\end{picture})");
  rp.book(R"(\ \\[9pt])");
}

}  // namespace qov::frp
