#include <gtest/gtest.h>

#include "basis/seismic.h"
#include "basis_streams.h"

using namespace qov::basis;

namespace {
const char* kBegin = "\\begin{tabbing}";
const char* kEnd = "\\end{tabbing}";
const char* kNonSeismic = "\\hspace{4em}\\=\\ 非抗震设计\\\\";
}  // namespace

class SeismicFactors : public BasisStreams {};

TEST_F(SeismicFactors, AxialFactorByRatioAndClass) {
  struct Case {
    int labc;
    float b, h, fc, N;
    float gra;
    Lines book;
    const char* summary;
  };
  const Case cases[] = {
      // N = 0: n = 0 < 0.15, gamma_RE 0.75, A class 0.85*0.75 = 0.6375.
      {1, 400, 400, 14.3f, 0, 0.6375f,
       {kBegin,
        "\\hspace{4em}\\=\\ 轴压比$n=\\frac{N}{f_cA}=\\frac{         0.}{14.3\\times  160000.}=0.000$\\\\[9pt]",
        "\\>抗震设计,\\ A类建筑,\\ 后续使用所限30年,\\ $\\gamma_{RE}=0.75$,\\ $\\gamma_{Ra}=0.85\\gamma_{RE}=0.85\\times0.75=0.6375$\\\\",
        kEnd},
       " 抗震设计：A类建筑, γRa= 0.6375"},
      // n = 15000/(10*100*100) = 0.15 exactly: gamma_RE 0.80, A class 0.68.
      {1, 100, 100, 10.0f, 15, 0.68f,
       {kBegin,
        "\\hspace{4em}\\=\\ 轴压比$n=\\frac{N}{f_cA}=\\frac{     15000.}{10.0\\times   10000.}=0.150$\\\\[9pt]",
        "\\>抗震设计,\\ A类建筑,\\ 后续使用所限30年,\\ $\\gamma_{RE}=0.80$,\\ $\\gamma_{Ra}=0.85\\gamma_{RE}=0.85\\times0.80=0.68$\\\\",
        kEnd},
       " 抗震设计：A类建筑, γRa= 0.6800"},
      // n = 1e6*1000/(10*100*100) = 1e5 > 10: no axial force given, 0.80.
      {2, 100, 100, 10.0f, 1.0e6f, 0.80f,
       {kBegin, "\\hspace{4em}\\=\\ 轴压比未知，偏安全假设轴压比大于0.15\\\\",
        "\\>抗震设计,\\ B类建筑,\\ 后续使用所限40年,\\ $\\gamma_{Ra}=\\gamma_{RE}=0.80$\\\\", kEnd},
       " 抗震设计：B类建筑, γRa= 0.8000"},
      // Tension (N < 0): gamma_RE 0.85, no ratio line.
      {2, 400, 400, 11.9f, -1, 0.85f,
       {kBegin,
        "\\hspace{4em}\\=\\ 抗震设计,\\ B类建筑,\\ 后续使用所限40年,\\ $\\gamma_{Ra}=\\gamma_{RE}=0.85$\\\\",
        kEnd},
       " 抗震设计：B类建筑, γRa= 0.8500"},
      {1, 400, 400, 11.9f, -1, 0.7225f,
       {kBegin,
        "\\hspace{4em}\\=\\ 抗震设计,\\ A类建筑,\\ 后续使用所限30年,\\ $\\gamma_{RE}=0.85$,\\ $\\gamma_{Ra}=0.85\\gamma_{RE}=0.85\\times0.85=0.7225$\\\\",
        kEnd},
       " 抗震设计：A类建筑, γRa= 0.7225"},
      // n = 300000/(10*400*500) = 0.15 -> C class 0.80.
      {3, 400, 500, 10.0f, 300, 0.80f,
       {kBegin,
        "\\hspace{4em}\\=\\ 轴压比$n=\\frac{N}{f_cA}=\\frac{    300000.}{10.0\\times  200000.}=0.150$\\\\[9pt]",
        "\\>抗震设计,\\ C类建筑,\\ 后续使用所限50年,\\ $\\gamma_{Ra}=\\gamma_{RE}=0.80$\\\\", kEnd},
       " 抗震设计：C类建筑, γRa= 0.8000"},
      // An unknown class is taken as C.
      {4, 400, 400, 11.9f, -1, 0.85f,
       {kBegin,
        "\\hspace{4em}\\=\\ 抗震设计,\\ C类建筑,\\ 后续使用所限50年,\\ $\\gamma_{Ra}=\\gamma_{RE}=0.85$\\\\",
        kEnd},
       " 抗震设计：C类建筑, γRa= 0.8500"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.summary);
    float gra = -1;
    DEFGRA(rp, 1, c.labc, c.b, c.h, c.fc, c.N, gra);
    EXPECT_FLOAT_EQ(gra, c.gra);
    EXPECT_EQ(b9(), c.book);
    EXPECT_EQ(r8(), Lines{c.summary});
  }
}

TEST_F(SeismicFactors, NonSeismicLeavesFactorAlone) {
  float gra = 0.123f;
  DEFGRA(rp, 0, 1, 400, 400, 14.3f, 500, gra);
  EXPECT_EQ(gra, 0.123f);
  EXPECT_EQ(b9(), (Lines{kBegin, kNonSeismic, kEnd}));
  EXPECT_EQ(r8(), Lines{" 非抗震设计"});
  DEFGRA403(rp, 0, 1, 400, 400, 14.3f, 500, 0.8f, gra);
  EXPECT_EQ(gra, 0.123f);
  EXPECT_EQ(b9(), (Lines{kBegin, kNonSeismic, kEnd}));
  EXPECT_EQ(r8(), Lines{" 非抗震设计"});
  DEFMGRA(rp, 0, 1, 1, gra);
  DEFMGRA(rp, 0, 1, 0, gra);
  DEFVGRA(rp, 0, 2, gra);
  EXPECT_EQ(gra, 0.123f);
  EXPECT_EQ(b9(), (Lines{kNonSeismic, kNonSeismic}));
  EXPECT_TRUE(r8().empty());
}

TEST_F(SeismicFactors, EnteredGammaREMatchingTheRatio) {
  // fc 10, 100 x 100: N = 30 kN gives n = 0.30; gamma_RE 0.80 matches:
  // A class 0.85*0.80 = 0.68.
  float gra = -1;
  DEFGRA403(rp, 1, 1, 100, 100, 10.0f, 30, 0.80f, gra);
  EXPECT_FLOAT_EQ(gra, 0.68f);
  EXPECT_EQ(b9(), (Lines{kBegin,
                         "\\hspace{4em}\\=\\ 轴压比$n=\\frac{N}{f_cA}=\\frac{     30000.}{10.0\\times   10000.}=0.300$\\\\[9pt]",
                         "\\hspace{4em}\\=\\ 抗震设计,\\ A类建筑,\\ 后续使用所限30年,\\ $\\gamma_{RE}=0.80$,\\ $\\gamma_{Ra}=0.85\\gamma_{RE}=0.85\\times0.80= 0.6800$\\\\",
                         kEnd}));
  EXPECT_EQ(r8(), Lines{" 抗震设计：A类建筑, γRa= 0.6800"});
  // B class: gamma_RE itself.
  DEFGRA403(rp, 1, 2, 100, 100, 10.0f, 30, 0.80f, gra);
  EXPECT_FLOAT_EQ(gra, 0.80f);
  EXPECT_EQ(b9()[2],
            "\\hspace{4em}\\=\\ 抗震设计,\\ B类建筑,\\ 后续使用所限40年,\\ $\\gamma_{Ra}=\\gamma_{RE}=0.80$\\\\");
  r8();
  // N = 5 kN: n = 0.05 with 0.75 matches: the fixed line of the ratio below 0.15.
  DEFGRA403(rp, 1, 1, 100, 100, 10.0f, 5, 0.75f, gra);
  EXPECT_FLOAT_EQ(gra, 0.6375f);
  EXPECT_EQ(b9()[2],
            "\\>抗震设计,\\ A类建筑,\\ 后续使用所限30年,\\ $\\gamma_{RE}=0.75$,\\ $\\gamma_{Ra}=0.85\\gamma_{RE}=0.85\\times0.75=0.6375$\\\\");
  EXPECT_EQ(r8(), Lines{" 抗震设计：A类建筑, γRa= 0.6375"});
}

TEST_F(SeismicFactors, EnteredGammaRENotMatchingTheRatio) {
  // GB50011-2010 table 5.4.2 asks 0.75 below the ratio 0.15 and 0.80 from
  // it. An entered value above the ratio's is taken (the safe side), one
  // below it gives way to the ratio's; gamma_Ra of the value taken by the
  // class, stated in the class line; the user asked to check the entry.
  // n = 10000/(10 x 100 x 100) = 0.10 with gamma_RE 0.85: 0.85 taken, A class
  // gamma_Ra = 0.85 x 0.85 = 0.7225.
  float gra = -1;
  DEFGRA403(rp, 1, 1, 100, 100, 10.0f, 10, 0.85f, gra);
  EXPECT_FLOAT_EQ(gra, 0.7225f);
  EXPECT_EQ(b9(), (Lines{kBegin,
                         "\\hspace{4em}\\=\\ 轴压比$n=\\frac{N}{f_cA}=\\frac{     10000.}{10.0\\times   10000.}=0.100$\\\\[9pt]",
                         "\\hspace{4em}\\=\\ 取输入的$\\gamma_{RE}=0.85$,\\ 不小于轴压比对应的0.75(偏安全)\\\\",
                         "\\hspace{4em}\\=\\ 抗震设计,\\ A类建筑,\\ 后续使用所限30年,\\ $\\gamma_{RE}=0.85$,\\ $\\gamma_{Ra}=0.85\\gamma_{RE}=0.85\\times0.85= 0.7225$\\\\",
                         "\\hspace{4em}\\=\\ 请核对输入的$\\gamma_{RE}= 0.85$与轴压比是否匹配！", kEnd}));
  EXPECT_EQ(r8(), (Lines{" 轴压比n=N/(Fc×A)=     10000./(10.0×   10000.)=0.100",
                         " 取输入的γRE=0.85, 不小于轴压比对应的0.75(偏安全)",
                         " 请核对输入的γRE= 0.85与轴压比是否匹配！", " 抗震设计：A类建筑, γRa= 0.7225"}));

  // n = 0.30 with 0.75: the ratio asks 0.80, taken; A class 0.85 x 0.80 =
  // 0.68, the factor the class line states and the one the caller multiplies
  // by (the line stated 0.6375 and 0.75 was taken).
  DEFGRA403(rp, 1, 1, 100, 100, 10.0f, 30, 0.75f, gra);
  EXPECT_FLOAT_EQ(gra, 0.68f);
  EXPECT_EQ(b9(), (Lines{kBegin,
                         "\\hspace{4em}\\=\\ 轴压比$n=\\frac{N}{f_cA}=\\frac{     30000.}{10.0\\times   10000.}=0.300$\\\\[9pt]",
                         "\\hspace{4em}\\=\\ 按轴压比取$\\gamma_{RE}=0.80$(GB50011-2010表5.4.2)\\\\",
                         "\\hspace{4em}\\=\\ 抗震设计,\\ A类建筑,\\ 后续使用所限30年,\\ $\\gamma_{RE}=0.80$,\\ $\\gamma_{Ra}=0.85\\gamma_{RE}=0.85\\times0.80= 0.6800$\\\\",
                         "\\hspace{4em}\\=\\ 请核对输入的$\\gamma_{RE}= 0.75$与轴压比是否匹配！", kEnd}));
  EXPECT_EQ(r8(), (Lines{" 轴压比n=N/(Fc×A)=     30000./(10.0×   10000.)=0.300",
                         " 按轴压比取γRE=0.80(GB50011-2010表5.4.2)",
                         " 请核对输入的γRE= 0.75与轴压比是否匹配！", " 抗震设计：A类建筑, γRa= 0.6800"}));
  // B class: gamma_Ra = gamma_RE = 0.80 (was 0.75, 6 % short of the action).
  DEFGRA403(rp, 1, 2, 100, 100, 10.0f, 30, 0.75f, gra);
  EXPECT_FLOAT_EQ(gra, 0.80f);
  EXPECT_EQ(b9()[3], "\\hspace{4em}\\=\\ 抗震设计,\\ B类建筑,\\ 后续使用所限40年,\\ $\\gamma_{Ra}=\\gamma_{RE}=0.80$\\\\");
  r8();

  // n = 0.10 with 0.78, a value of no action of the code: above the ratio's
  // 0.75, taken as entered and checked.
  DEFGRA403(rp, 1, 2, 100, 100, 10.0f, 10, 0.78f, gra);
  EXPECT_FLOAT_EQ(gra, 0.78f);
  EXPECT_EQ(b9()[4], "\\hspace{4em}\\=\\ 请核对输入的$\\gamma_{RE}= 0.78$与轴压比是否匹配！");
  EXPECT_EQ(r8().back(), " 抗震设计：B类建筑, γRa= 0.7800");
}

TEST_F(SeismicFactors, ColumnGammaREByTheAxialRatio) {
  // GB50011-2010 table 5.4.2, eccentric compression of a column.
  struct Case {
    float n, entered, ratio_value, taken;
  };
  for (const Case& c : {Case{0.0f, 0.75f, 0.75f, 0.75f}, Case{0.1499f, 0.80f, 0.75f, 0.80f},
                        Case{0.15f, 0.75f, 0.80f, 0.80f}, Case{0.48f, 0.75f, 0.80f, 0.80f},
                        Case{0.48f, 0.85f, 0.80f, 0.85f}}) {
    EXPECT_EQ(column_gamma_re(c.n), c.ratio_value) << c.n;
    EXPECT_EQ(entered_column_gamma_re(c.entered, c.n), c.taken) << c.n << " " << c.entered;
  }
}

TEST_F(SeismicFactors, FlexureAndShearFactors) {
  float gra = -1;
  DEFMGRA(rp, 1, 1, 1, gra);
  EXPECT_FLOAT_EQ(gra, 0.6375f);
  DEFMGRA(rp, 1, 2, 0, gra);  // no book line
  EXPECT_FLOAT_EQ(gra, 0.75f);
  DEFMGRA(rp, 1, 3, 1, gra);
  EXPECT_FLOAT_EQ(gra, 0.75f);
  EXPECT_EQ(b9(), (Lines{
                      "\\hspace{4em}\\=\\ 抗震设计,\\ A类建筑,\\ 后续使用所限30年,\\ $\\gamma_{RE}=0.75$,\\ $\\gamma_{Ra}=0.85\\gamma_{RE}=0.85\\times0.75=0.6375$\\\\",
                      "\\hspace{4em}\\=\\ 抗震设计,\\ C类建筑,\\ 后续使用所限50年,\\ $\\gamma_{Ra}=\\gamma_{RE}=0.75$\\\\",
                  }));
  DEFVGRA(rp, 1, 1, gra);
  EXPECT_FLOAT_EQ(gra, 0.7225f);
  DEFVGRA(rp, 1, 2, gra);
  EXPECT_FLOAT_EQ(gra, 0.85f);
  EXPECT_EQ(b9(), (Lines{
                      "\\hspace{4em}A类建筑,\\ 后续使用所限30年,\\ $\\gamma_{RE}=0.85$,\\ $\\gamma_{Ra}=0.85\\gamma_{RE}=0.85\\times0.85=0.7225$\\\\[9pt]",
                      "\\hspace{4em}B类建筑,\\ 后续使用所限40年,\\ $\\gamma_{Ra}=\\gamma_{RE}=0.85$\\\\[9pt]",
                  }));
  EXPECT_TRUE(r8().empty());
}

// The capacity found with its gamma_RE (a column checked at a given
// eccentricity), C class (gamma_Ra = gamma_RE), fc = 14.3, A = 400 x 400 =
// 160000 mm2, fc A = 2288000 N, static Nu = 274.4 kN:
//   0.80: NuE = 274.4/0.80 = 343.00 kN, n = 343000/2288000 = 0.14991 < 0.15,
//         which three decimals would round to 0.150: printed to four, 0.1499;
//   0.75: NuE = 274.4/0.75 = 365.87 kN, n = 365867/2288000 = 0.15991 >= 0.15;
//   neither holds: NuE = 0.15 fc A = 0.15 x 14.3 x 160000 = 343200 N = 343.20 kN.
TEST_F(SeismicFactors, CapacityByRatioNeverPrintsTheBoundForARatioBelowIt) {
  const CapacityRatioFactor f = seismic_factor_at_capacity(3, 274.4f, 14.3f, 160000.0f);
  EXPECT_FALSE(f.at080.holds);
  EXPECT_FALSE(f.at075.holds);
  EXPECT_TRUE(f.at_limit);
  EXPECT_NEAR(f.NuE, 343.2f, 1e-3f);
  EXPECT_EQ(write_seismic_capacity_by_ratio(rp, f, 274.4f, 14.3f, 160000.0f), "NuE=0.15fcAc0=343.20kN");
  const Lines r = r8();
  ASSERT_EQ(r.size(), 4u);
  EXPECT_EQ(r[1], " γRE=0.80, γRa=0.8000: NuE=   274.40/0.8000=   343.00kN, nE=    343000./(14.3×  160000.)"
                  "=0.1499<0.15, 不符");
  EXPECT_NE(r[2].find(")=0.160≥0.15, 不符"), std::string::npos) << r[2];
  const Lines b = b9();
  ASSERT_EQ(b.size(), 4u);
  EXPECT_NE(b[1].find("}=0.1499<0.15$"), std::string::npos) << b[1];
}

// gamma_Ra = 0.85 gamma_RE for an A-class building, gamma_RE for B, to the
// bit the books print: 0.85 x 0.85 = 0.7225, 0.85 x 0.80 = 0.68; flexure
// 0.6375 (0.85 x 0.75, held at the printed value).
TEST(GammaRa, ByClassAndGammaRe) {
  EXPECT_EQ(gamma_ra(true, 0.85f), 0.7225f);
  EXPECT_EQ(gamma_ra(true, 0.80f), 0.68f);
  EXPECT_EQ(gamma_ra(false, 0.80f), 0.80f);
  EXPECT_EQ(gamma_ra_shear(true), 0.7225f);
  EXPECT_EQ(gamma_ra_shear(false), 0.85f);
  EXPECT_EQ(gamma_ra_flexure(true), 0.6375f);
  EXPECT_EQ(gamma_ra_flexure(false), 0.75f);
}
