// The factor tables of the post-installed bars (code 1007): psi_ae,
// alpha_spt and fbd with the book and result-file lines each cell writes,
// at the edges of the tables.
#include <gtest/gtest.h>

#include <string>

#include "methods/anchors/qovembed.h"

using qov::anchors::alpha_spt;
using qov::anchors::bond_strength;
using qov::anchors::psi_ae;

namespace {

struct BondCase {
  int concrete, d, s1, s2;
  float value;
  const char* result;
};

// C30 at 7d and 3.5d exactly; s2 = 3.4d falls to the 6d tier; C45 and C50
// write their own lines; C65 shares the row of C60 to C80; below C30 only the
// 5d tier.
const BondCase kBond[] = {
    {30, 20, 140, 70, 4.5f, " C30混凝土, s1≥7d且, s2≥3.5d, Fbd=4.5N/mm^2"},
    {30, 20, 140, 68, 4.0f, " C30混凝土, s1≥6d且, s2≥3d, Fbd=4.0N/mm^2"},
    {30, 20, 119, 60, 3.7f, " C30混凝土, s1≥5d且, s2≥2.5d, Fbd=3.7N/mm^2"},
    {45, 20, 120, 60, 4.625f, " C45混凝土, s1≥6d且, s2≥3d, Fbd=4.625N/mm^2"},
    {50, 20, 140, 70, 5.25f, " C50混凝土, s1≥7d且, s2≥3.5d, Fbd=5.25N/mm^2"},
    {65, 20, 140, 70, 5.5f, " C65混凝土, s1≥7d且, s2≥3.5d, Fbd=5.5N/mm^2"},
    {22, 20, 500, 500, 2.46f, " C22混凝土, s1≥5d且, s2≥2.5d, Fbd=2.46N/mm^2"},
};

TEST(EmbedFactors, BondStrengthTiersAndLines) {
  for (const BondCase& c : kBond) {
    SCOPED_TRACE(c.result);
    const auto f = bond_strength(c.concrete, c.d, c.s1, c.s2);
    EXPECT_EQ(f.value, c.value);
    EXPECT_EQ(f.result, c.result);
  }
  EXPECT_EQ(bond_strength(65, 20, 140, 70).book,
            R"(\hspace{2em}C65混凝土,\ $s_1\geq 7d$且,\ $s_2\geq 3.5d,\ f_{bd}=5.5N/mm^2$\\)");
}

TEST(EmbedFactors, SplittingAndDuctility) {
  // d = 20 whatever the cover; d = 22 with c = 40 the common line of c >= 35.
  EXPECT_EQ(alpha_spt(20, 25, 6).value, 1.0f);
  auto a = alpha_spt(22, 40, 6);
  EXPECT_EQ(a.value, 1.0f);
  EXPECT_EQ(a.result, " 保护层c≥35mm, 植筋直径=22mm, 箍筋直径≥6mm, αspt=1.00");
  a = alpha_spt(28, 40, 8);
  EXPECT_EQ(a.value, 1.02f);
  EXPECT_EQ(a.result, " 保护层c≥40mm, 植筋直径=28mm, 箍筋直径≥6mm, αspt=1.02");
  a = alpha_spt(32, 30, 10);
  EXPECT_EQ(a.value, 1.10f);
  EXPECT_EQ(a.book,
            R"(\hspace{2em}保护层c=30mm,\ 植筋直径=32mm,\ 箍筋直径≥8mm,\ $\alpha_{spt}=1.10$\\)");

  // C30 takes psi_ae from the intensity; C35 1.0 in every intensity.
  EXPECT_EQ(psi_ae(30, 2, 1).value, 1.1f);
  EXPECT_EQ(psi_ae(30, 2, 2).value, 1.25f);
  EXPECT_EQ(psi_ae(30, 1, 2).value, 1.10f);
  EXPECT_EQ(psi_ae(30, 3, 1).result, " 混凝土强度等级不高于C30, 8度区, ψae=1.25");
  EXPECT_EQ(psi_ae(35, 3, 2).value, 1.0f);
}

}  // namespace
