// The strain non-uniformity factor psi taken within 0.2 to 1.0, with the line
// of each limit in the result file and the book.
#include "basis/crack_width.h"

#include "basis/basis_streams.h"

namespace {

class CrackWidth : public BasisStreams {};

TEST_F(CrackWidth, StrainFactorIsTakenWithinItsLimitsWithALineForEach) {
  struct Case {
    float psi, taken;
    std::vector<std::string> result, book;
  };
  const Case cases[] = {
      {0.15f, 0.2f, {" ψ<0.2, 取 ψ=0.2"}, {R"($\psi<0.2$,\ 取$\psi=0.2$\\[9pt])"}},
      {-3.0f, 0.2f, {" ψ<0.2, 取 ψ=0.2"}, {R"($\psi<0.2$,\ 取$\psi=0.2$\\[9pt])"}},
      {1.05f, 1.0f, {" ψ>1.0, 取 ψ=1.0"}, {R"($\psi>1.0$,\ 取$\psi=1.0$\\[9pt])"}},
      {0.2f, 0.2f, {}, {}},
      {0.6543f, 0.6543f, {}, {}},
      {1.0f, 1.0f, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.psi);
    EXPECT_EQ(qov::basis::clamp_strain_factor(rp, c.psi), c.taken);
    EXPECT_EQ(r8(), c.result);
    EXPECT_EQ(b9(), c.book);
  }
}

// A check that writes its limits in the book alone.
TEST_F(CrackWidth, StrainFactorLinesCanBeLeftOut) {
  const qov::basis::StrainFactorLines book_only{.below_result = nullptr, .above_result = nullptr};
  EXPECT_EQ(qov::basis::clamp_strain_factor(rp, 0.1f, book_only), 0.2f);
  EXPECT_TRUE(r8().empty());
  EXPECT_EQ(b9(), std::vector<std::string>{R"($\psi<0.2$,\ 取$\psi=0.2$\\[9pt])"});
  EXPECT_EQ(qov::basis::clamp_strain_factor(rp, 1.2f, book_only), 1.0f);
  EXPECT_TRUE(r8().empty());
  EXPECT_EQ(b9(), std::vector<std::string>{R"($\psi>1.0$,\ 取$\psi=1.0$\\[9pt])"});
}

TEST_F(CrackWidth, EffectiveRatioIsRaisedTo001WithItsLines) {
  struct Case {
    float rte, taken;
    qov::basis::EffectiveRatioLines lines;
    std::vector<std::string> result, book;
  };
  const char* spaced9 = R"($\rho_{te}<0.01$,\ 取$\rho_{te}=0.01$\\[9pt])";
  const char* spaced5 = R"($\rho_{te}<0.01$,\ 取$\rho_{te}=0.01$\\[5pt])";
  const Case cases[] = {
      {0.0042f, 0.01f, {}, {" ρte<0.01, 取 ρte=0.01"}, {spaced9}},
      {0.0f, 0.01f, {.book = qov::basis::kEffectiveRatioBook5pt}, {" ρte<0.01, 取 ρte=0.01"}, {spaced5}},
      {0.005f, 0.01f, {.result = " ρte<0.01, 取ρte=0.01"}, {" ρte<0.01, 取ρte=0.01"}, {spaced9}},
      {0.01f, 0.01f, {}, {}, {}},
      {0.0234f, 0.0234f, {}, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rte);
    EXPECT_EQ(qov::basis::clamp_effective_ratio(rp, c.rte, c.lines), c.taken);
    EXPECT_EQ(r8(), c.result);
    EXPECT_EQ(b9(), c.book);
  }
}

// A tension-bar stress of zero or less: no crack, said in both files; a bar
// in tension, however little, writes nothing and goes on to the width.
TEST_F(CrackWidth, BarsNotInTensionDoNotCrack) {
  struct Case {
    float ssk;
    bool none;
  };
  const Case cases[] = {{-170.6f, true}, {0.0f, true}, {0.1f, false}, {250.0f, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ssk);
    EXPECT_EQ(qov::basis::no_crack(rp, c.ssk), c.none);
    EXPECT_EQ(r8(), c.none ? std::vector<std::string>{" σsk≤0, 受拉钢筋未受拉, 不出现裂缝"} : std::vector<std::string>{});
    EXPECT_EQ(b9(), c.none ? std::vector<std::string>{R"($\sigma_{sk}\leq0$,\ 受拉钢筋未受拉,\ 不出现裂缝\\[9pt])"}
                           : std::vector<std::string>{});
  }
}

// kappa_cr = Mcr / Mk above 1 (the member does not crack under Mk) is taken
// at 1.0 with its lines; at 1.0 and below it stands, with no line.
TEST_F(CrackWidth, CrackingRatioIsHeldTo1) {
  struct Case {
    float kcr, taken;
    bool line;
  };
  const Case cases[] = {{1.265f, 1.0f, true}, {1.0001f, 1.0f, true}, {1.0f, 1.0f, false}, {0.42f, 0.42f, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kcr);
    EXPECT_EQ(qov::basis::clamp_cracking_ratio(rp, c.kcr), c.taken);
    EXPECT_EQ(r8(), c.line ? std::vector<std::string>{" κcr>1.0, 取 κcr=1.0"} : std::vector<std::string>{});
    EXPECT_EQ(b9(), c.line ? std::vector<std::string>{R"($\kappa_{cr}>1.0$,\ 取$\kappa_{cr}=1.0$\\[9pt])"}
                           : std::vector<std::string>{});
  }
}

}  // namespace
