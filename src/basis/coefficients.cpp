#include "basis/coefficients.h"

#include <cmath>
#include <limits>
#include <string>

#include "basis/output_limits.h"
#include "basis/shear_limits.h"
#include "platform/fortran.h"
#include "platform/streams.h"

namespace qov::basis {

float FDSCALE(Report& rp, const int& b, const int& h0, const int& t, const int& label) {
  // GB50010-2010 6.3.1: V <= 0.25 beta_c fc b h0 for hw/b <= 4, 0.2 for hw/b
  // >= 6, linear between. A zero width has no ratio: the field shows
  // asterisks and the coefficient of the first band, 0.25, is taken.
  const int hw = h0 - t;
  const float r = b != 0 ? static_cast<float>(hw) / static_cast<float>(b)
                         : std::numeric_limits<float>::infinity();
  const std::string w = label == 1 ? "b_1" : label == 2 ? "b_2" : "b";
  // A width widened beyond 9999 mm in the columns it needs.
  const std::string fraction = "h_w/" + w + "=" + Iw(hw, 5) + "/" + Ifit(b, 4) + "=" + Fw(r, 6, 2);
  if (b == 0 || r <= 4) rp.book({"$", fraction, "\\leq4$\\\\[9pt]"});
  else if (r < 6) rp.book({"$4< ", fraction, "<6$\\\\[9pt]"});
  else rp.book({"$", fraction, "\\geq6$\\\\[9pt]"});
  return b == 0 ? 0.25f : static_limit_coefficient(r);
}

namespace {

// GB50367-2013 table 13.2.3, eta_r1 by h/b (rows) and hr1/h (columns 0.05,
// 0.10, 0.15, 0.20, 0.25).
constexpr float kEtaR1[11][5] = {
    {1.09f, 1.17f, 1.23f, 1.28f, 1.32f},  // 1.0
    {1.12f, 1.21f, 1.30f, 1.35f, 1.40f},  // 1.25
    {1.14f, 1.25f, 1.34f, 1.42f, 1.47f},  // 1.5
    {1.16f, 1.30f, 1.40f, 1.49f, 1.55f},  // 1.75
    {1.18f, 1.34f, 1.46f, 1.56f, 1.63f},  // 2.0
    {1.21f, 1.38f, 1.52f, 1.63f, 1.71f},  // 2.25
    {1.23f, 1.42f, 1.57f, 1.70f, 1.79f},  // 2.5
    {1.28f, 1.50f, 1.69f, 1.83f, 1.95f},  // 3.0
    {1.32f, 1.59f, 1.80f, 1.97f, 2.10f},  // 3.5
    {1.37f, 1.67f, 1.92f, 2.11f, 2.26f},  // 4.0
    {1.41f, 1.76f, 2.03f, 2.25f, 2.42f},  // 4.5
};

// Row of h/b: the first window holding it, earlier rows winning on a shared
// border; -1 below the table, 11 above it.
int eta_row(double r1) {
  constexpr double kCentre[] = {1.0, 1.25, 1.5, 1.75};
  for (int i = 0; i < 4; ++i)
    if (std::fabs(r1 - kCentre[i]) <= 0.125) return i;
  if (r1 > 1.875 && r1 <= 2.125) return 4;
  if (r1 > 2.125 && r1 <= 2.25) return 5;
  constexpr double kWide[] = {2.5, 3.0, 3.5, 4.0, 4.5};
  for (int i = 0; i < 5; ++i)
    if (std::fabs(r1 - kWide[i]) <= 0.25) return 6 + i;
  return r1 > 4.75 ? 11 : -1;
}

}  // namespace

float CALETAR1(Report& rp, const int& b, const int& h, const int& hr1) {
  // The windows are tested on the ratios of the integers themselves, so that
  // a ratio on the border of two windows (hr1/h = 0.075, h/b = 2.75) takes
  // the earlier one as the table is read, not the one a rounding favours.
  double q1 = b != 0 ? static_cast<double>(h) / b : 0.0;
  double q2 = h != 0 ? static_cast<double>(hr1) / h : 0.0;
  // A side mesh higher than a quarter of the beam is read in the table's
  // last column (0.25): the line prints the beam's own ratio, then the one
  // the table is read with.
  const float given = static_cast<float>(q2);
  const bool capped = q2 > 0.25;
  if (capped) q2 = 0.25;
  const float r1 = static_cast<float>(q1), r2 = static_cast<float>(q2);

  constexpr double kColumn[] = {0.05, 0.10, 0.15, 0.20, 0.25};
  int col = -1;
  for (int j = 0; j < 5 && col < 0; ++j)
    if (std::fabs(q2 - kColumn[j]) <= 0.025) col = j;
  int row = eta_row(q1);

  // Outside the table: a side mesh lower than 2.5 % of the height, or a beam
  // flatter than h/b = 0.875, gains nothing from the sides (eta_r1 = 1.0, as
  // with no side mesh); a beam deeper than h/b = 4.75 keeps the last row.
  float eta = 1.0f;
  const bool deepest = col >= 0 && row > 10;  // read in the last row, h/b = 4.5
  if (col >= 0 && row >= 0) eta = kEtaR1[row > 10 ? 10 : row][col];

  // A slab-like beam of h/b = 100 and more prints its ratio in full.
  const std::string hb_book = deepest ? R"($,\ 取$h/b=4.5)" : "", hb = deepest ? ", 取h/b=4.5" : "";
  const std::string ratio = Fw(capped ? given : r2, 5, 2);
  const std::string held_book = capped ? R"($,\ 取$h_{r1}/h=0.25)" : "", held = capped ? ", 取hr1/h=0.25" : "";
  rp.book({"$h/b=", Ffit(r1, 4, 1), hb_book, ",\\ h_{r1}/h=", ratio, held_book,
           "$,\\ 查GB50367-2013表13.2.3,\\ $\\eta_{r1}=", Fw(eta, 4, 2), "$\\\\[5pt]"});
  rp.result({" h/b=", Ffit(r1, 4, 1), hb, ", hr1/h=", ratio, held, ", 查GB50367-2013表13.2.3, ηr1=",
             Fw(eta, 4, 2)});
  return eta;
}

}  // namespace qov::basis
