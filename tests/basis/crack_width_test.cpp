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

// psi = 1.1 - 0.65 ftk / (rho_te sigma_s [1 + 0.415 Af/(As + Af)]) with the
// words of a check; the numbers printed to the places psi needs, so that the
// line's own numbers give its value. C30: ftk = 2.01, 0.65 ftk = 1.3065.
TEST_F(CrackWidth, StrainFactorLinesGiveTheirValue) {
  using qov::basis::StrainFactorWords;
  // The sheet's share on two records, the stress before the ratio.
  constexpr StrainFactorWords kSheet{
      .book = {"F", R"($=1.1-0.65\times\frac{@ftk}{@rte\times@s\times[1+0.415\times@Af/(@As+@Af)]}=@psi$)"},
      .result = {" ψ=F", " =1.1-0.65×@ftk/{@rte×@s×[1+0.415×@Af/(@As+@Af)]}=@psi"}};
  constexpr StrainFactorWords kStressFirst{.result = {" ψ=1.1-0.65Ftk/{σsi×ρte}=1.1-0.65×@ftk/{@s×@rte}=@psi"}};
  struct Case {
    const char* what;
    StrainFactorWords words;
    qov::basis::StrainFactorOperands o;
    float taken;
    std::vector<std::string> result, book;
  };
  const Case cases[] = {
      // As 1256 on 0.5 x 250 x 600: rho_te = 1256/75000 = 0.0167467; Mq 52,
      // h0 560: sigma_sq = 52e6/(0.87 x 560 x 1256) = 52e6/611923.2 = 84.9780;
      // psi = 1.1 - 1.3065/(0.0167467 x 84.9780) = 1.1 - 1.3065/1.423101 =
      // 1.1 - 0.918066 = 0.1819, held at 0.2 (at five places, 0.01675 x 85.0
      // = 1.423750 gave 0.1823).
      {"near the lower limit",
       qov::basis::kStrainFactorSq,
       {.ftk = 2.01f, .rte = 1256.0f / 75000.0f, .ss = 52.0e6f / (0.87f * 560.0f * 1256.0f)},
       0.2f,
       {" ψ=1.1-0.65Ftk/(ρte×σsq)=1.1-0.65×2.01/(0.0167467× 84.978)=   0.1819", " ψ<0.2, 取 ψ=0.2"},
       {R"($\psi=1.1-0.65\frac{f_{tk}}{\rho_{te}\sigma_{sq}}=1.1-0.65\times\frac{2.01}{0.0167467\times 84.978}=   0.1819$\\[9pt])",
        R"($\psi<0.2$,\ 取$\psi=0.2$\\[9pt])"}},
      // rho_te 0.01 as held, sigma_sk 254.208: psi = 1.1 - 1.3065/2.54208 =
      // 1.1 - 0.513949 = 0.5861 (0.01 prints as it is).
      {"held ratio",
       qov::basis::kStrainFactorSq,
       {.ftk = 2.01f, .rte = 0.01f, .ss = 150.0e6f / (0.87f * 540.0f * 1256.0f)},
       0.586051f,
       {" ψ=1.1-0.65Ftk/(ρte×σsq)=1.1-0.65×2.01/(0.01000×254.208)=   0.5861"},
       {R"($\psi=1.1-0.65\frac{f_{tk}}{\rho_{te}\sigma_{sq}}=1.1-0.65\times\frac{2.01}{0.01000\times254.208}=   0.5861$\\[9pt])"}},
      // A sheet: As 1256, Af 120, rho_te = 1376/75000 = 0.0183467, sigma_sk =
      // 283.9 (its places hold it: as it is); share = 1 + 0.415 x 120/1376 = 1.036192;
      // psi = 1.1 - 1.3065/(0.0183467 x 283.9 x 1.036192) = 1.1 - 1.3065/5.397144
      // = 1.1 - 0.242072 = 0.8579.
      {"with a sheet",
       kSheet,
       {.ftk = 2.01f, .rte = 1376.0f / 75000.0f, .ss = 283.9f, .Af = 120.0f, .As = 1256.0f},
       0.857928f,
       {" ψ=F", " =1.1-0.65×2.01/{0.0183467×283.9×[1+0.415×  120.00/( 1256.0+  120.00)]}=   0.8579"},
       {"F", R"($=1.1-0.65\times\frac{2.01}{0.0183467\times283.9\times[1+0.415\times  120.00/( 1256.0+  120.00)]}=   0.8579$)"}},
      // The stress before the ratio, above the upper limit: sigma_si =
      // 200e6/(0.87 x 2000 x 360) = 319.285, rho_te 0.05:
      // psi = 1.1 - 1.3065/15.96425 = 1.1 - 0.081839 = 1.0182, held at 1.0.
      {"stress first",
       kStressFirst,
       {.ftk = 2.01f, .rte = 0.05f, .ss = 200.0e6f / (0.87f * 2000.0f * 360.0f)},
       1.0f,
       {" ψ=1.1-0.65Ftk/{σsi×ρte}=1.1-0.65×2.01/{319.285×0.05000}=   1.0182", " ψ>1.0, 取 ψ=1.0"},
       {R"($\psi>1.0$,\ 取$\psi=1.0$\\[9pt])"}},
      // No moment: no stress, the formula has no value; psi is 0.2.
      {"no stress",
       qov::basis::kStrainFactorSq,
       {.ftk = 2.01f, .rte = 0.02f, .ss = 0.0f},
       0.2f,
       {" ψ<0.2, 取 ψ=0.2"},
       {R"($\psi<0.2$,\ 取$\psi=0.2$\\[9pt])"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_NEAR(qov::basis::write_strain_factor(rp, c.words, c.o), c.taken, 2e-6f);
    EXPECT_EQ(r8(), c.result);
    EXPECT_EQ(b9(), c.book);
  }
  EXPECT_FALSE(qov::basis::strain_factor(2.01f, 0.02f, -5.0f).has_value());
}

// The stiffness's psi (GB50010-2010 7.2.3-1): with the bars in tension the
// crack-width psi held to 0.2 .. 1.0 (the same lines); with no tension stress
// (no moment, or one that does not load the bars) 1.0, the least stiffness,
// where the crack-width checks take 0.2. C30: 0.65 ftk = 1.3065.
TEST_F(CrackWidth, StiffnessTakesPsiOneWithoutTension) {
  using qov::basis::write_stiffness_strain_factor;
  struct Case {
    const char* what;
    float ss, taken;
    std::vector<std::string> result, book;
  };
  const Case cases[] = {
      // rho_te 0.02, sigma_sq 200: psi = 1.1 - 1.3065/4.0 = 1.1 - 0.326625 = 0.773375.
      {"bars in tension",
       200.0f,
       0.773375f,
       {" ψ=1.1-0.65Ftk/(ρte×σsq)=1.1-0.65×2.01/(0.02000×200.0)=   0.7734"},
       {R"($\psi=1.1-0.65\frac{f_{tk}}{\rho_{te}\sigma_{sq}}=1.1-0.65\times\frac{2.01}{0.02000\times200.0}=   0.7734$\\[9pt])"}},
      // sigma_sq 20: 1.1 - 1.3065/0.4 = -2.1663, held at 0.2 as for a crack.
      {"small tension",
       20.0f,
       0.2f,
       {" ψ=1.1-0.65Ftk/(ρte×σsq)=1.1-0.65×2.01/(0.02000× 20.0)=  -2.1663", " ψ<0.2, 取 ψ=0.2"},
       {R"($\psi=1.1-0.65\frac{f_{tk}}{\rho_{te}\sigma_{sq}}=1.1-0.65\times\frac{2.01}{0.02000\times 20.0}=  -2.1663$\\[9pt])",
        R"($\psi<0.2$,\ 取$\psi=0.2$\\[9pt])"}},
      {"no stress",
       0.0f,
       1.0f,
       {" σsq≤0, 受拉钢筋未受拉, 刚度计算取ψ=1.0"},
       {R"($\sigma_{sq}\leq0$,\ 受拉钢筋未受拉,\ 刚度计算取$\psi=1.0$\\[9pt])"}},
      {"compression", -15.0f, 1.0f, {" σsq≤0, 受拉钢筋未受拉, 刚度计算取ψ=1.0"}, {R"($\sigma_{sq}\leq0$,\ 受拉钢筋未受拉,\ 刚度计算取$\psi=1.0$\\[9pt])"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_NEAR(write_stiffness_strain_factor(rp, qov::basis::kStrainFactorSq, {.ftk = 2.01f, .rte = 0.02f, .ss = c.ss}),
                c.taken, 2e-6f);
    EXPECT_EQ(r8(), c.result);
    EXPECT_EQ(b9(), c.book);
  }
  // Lines left out where a caller prints psi in its own line.
  EXPECT_EQ(write_stiffness_strain_factor(rp, qov::basis::kStrainFactorSq, {.ftk = 2.01f, .rte = 0.02f}, {},
                                          {.result = nullptr}),
            1.0f);
  EXPECT_TRUE(r8().empty());
  EXPECT_EQ(b9().size(), 1u);
}

}  // namespace
