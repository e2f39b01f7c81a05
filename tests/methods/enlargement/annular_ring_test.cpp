// The annular relations' lines (GB50010-2010 E.0.3) as a reader checks them:
// every alpha the search of the ring can stop at, 0.1 to 0.55, its GETRN1
// lines read back. Each printed number is given by the numbers printed
// before it: pi alpha = 3.1416 x alpha as printed (alpha 0.49375 worked in
// full printed 1.5512 beside "0.4938", whose product is 1.5513; the ring's
// s1 lines, with 3.14156, printed another product for 583 of these 4501
// angles), 1.5 pi alpha, 2.5 alpha - 1 and the sines of the angles as
// printed, each within half a unit of its fourth place (a unit where two
// printed numbers are rounded into it).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "methods/enlargement/annular_ring.h"
#include "platform/report.h"

using qov::enlargement::GETRN1;

namespace {

// The number after `name` in `line` (after its "=").
double after(const std::string& line, const std::string& name) {
  const std::size_t at = line.find(name);
  if (at == std::string::npos) return std::nan("");
  return std::strtod(line.c_str() + at + name.size(), nullptr);
}

}  // namespace

TEST(AnnularRing, GetRn1LinesGiveEachOther) {
  int wrong = 0;
  std::string first;
  // The halving's own alphas (0.49375, 0.521875 ...) and every fourth place
  // between the bounds.
  std::vector<float> alphas = {0.325f, 0.4375f, 0.49375f, 0.521875f, 0.5078125f, 0.50078125f, 0.2125f};
  for (int k = 1000; k <= 5500; ++k) alphas.push_back(static_cast<float>(k) / 10000.0f);
  for (float alpha : alphas) {
    qov::MemoryReport rp;
    GETRN1(rp, alpha, 0.8577f, 0.9859f);
    const auto& b = rp.book_records();
    ASSERT_GE(b.size(), 2u);
    const double a = after(b[0], R"($\alpha=)"), pa = after(b[0], R"(\ \pi \alpha=)");
    const double pa15 = after(b[0], R"(1.5\pi \alpha=)"), t = after(b[0], "(2.5\\alpha-1)=");
    const double s = after(b[1], R"($sin\pi \alpha=)"), s15 = after(b[1], R"(sin(1.5\pi \alpha)=)");
    const double half = 0.5e-4 + 1e-9, unit = 1e-4 + 1e-9;
    const bool ok = std::abs(3.1416 * a - pa) <= half && std::abs(1.5 * pa - pa15) <= unit &&
                    std::abs(2.5 * a - 1.0 - t) <= half && std::abs(std::sin(pa) - s) <= unit &&
                    std::abs(std::sin(pa15) - s15) <= unit;
    if (!ok && wrong++ == 0) first = b[0] + "\n" + b[1];
  }
  EXPECT_EQ(wrong, 0) << "first:\n" << first;
}
