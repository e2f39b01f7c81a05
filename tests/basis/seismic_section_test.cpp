// The seismic rule of normal sections (GB50011-2010 5.4.2): the actions times
// gamma_Ra together, a check's capacity over gamma_Ra, and their records.
#include "basis/seismic_section.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "basis_streams.h"

using namespace qov::basis;
using Lines = std::vector<std::string>;

class SeismicSection : public BasisStreams {};

TEST_F(SeismicSection, ActionsScaledTogetherAndOnce) {
  // 0.80 x (1000 kN, 490 kN m, -245 kN m); 1 leaves them as entered.
  const SectionActions s = seismic_section_actions(0.8f, {1000.0f, 490.0f, -245.0f});
  EXPECT_FLOAT_EQ(s.N, 800.0f);
  EXPECT_FLOAT_EQ(s.Mm, 392.0f);
  EXPECT_FLOAT_EQ(s.Mn, -196.0f);
  EXPECT_FLOAT_EQ(s.Mm / s.N, 490.0f / 1000.0f);  // e0 kept
  const SectionActions t = seismic_section_actions(1.0f, {1000.0f, 490.0f, -245.0f});
  EXPECT_FLOAT_EQ(t.N, 1000.0f);
  EXPECT_FLOAT_EQ(t.Mm, 490.0f);
  // A check at a given e0: 556.54 / 0.85 = 654.75 kN.
  EXPECT_NEAR(seismic_axial_capacity(0.85f, 556.54f), 654.75f, 0.005f);
}

TEST_F(SeismicSection, RecordsNameTheFactorAndTheClause) {
  write_seismic_axial_force(rp, 0.8f, 1000.0f, 800.0f);
  write_seismic_moment(rp, "Mm", "M_m", 0.8f, 490.0f, 392.0f);
  write_seismic_static_follows(rp);
  EXPECT_EQ(r8(), (Lines{" 抗震设计, 按γRa·S≤R(GB50011-2010 5.4.2)轴力与弯矩同乘γRa: 取N=γRa×N=0.8000×  1000.00=   800.00kN",
                         " 取Mm=γRa×Mm=0.8000×   490.00=   392.00kN·m", " 以上述作用按非抗震公式计算。"}));
  EXPECT_EQ(b9(), (Lines{R"(抗震设计,\ 按$\gamma_{Ra}S\leq R$(GB50011-2010\ 5.4.2)轴力与弯矩同乘$\gamma_{Ra}$:\ 取$N=\gamma_{Ra}N=0.8000\times  1000.00=   800.00kN$\\[9pt])",
                         R"(取$M_m=\gamma_{Ra}M_m=0.8000\times   490.00=   392.00kN\bullet m$\\[9pt])",
                         R"(以上述作用按非抗震公式计算。\\[9pt])"}));
  // A type without a building class names gamma_RE itself; an axial force of
  // 100000 kN and more is printed as wide as it needs, not as asterisks.
  write_seismic_axial_force(rp, 0.75f, 200000.0f, 150000.0f, kGammaRE);
  EXPECT_EQ(r8(), (Lines{" 抗震设计, 按γRE·S≤R(GB50011-2010 5.4.2)轴力与弯矩同乘γRE: 取N=γRE×N=0.7500×200000.00=150000.00kN"}));
  b9();
  EXPECT_EQ(write_seismic_axial_capacity(rp, 0.85f, 556.54f, 654.75f), "NuE=Nu/γRa=654.75kN");
  EXPECT_EQ(r8(), (Lines{" 抗震设计, 按γRa·N≤Nu(GB50011-2010 5.4.2): NuE=Nu/γRa=   556.54/0.8500=   654.75kN"}));
  b9();
  write_seismic_moment_capacity(rp, 0.75f, 364.10f, 485.47f);
  EXPECT_EQ(r8(), (Lines{" 抗震设计, 按γRa·M≤Mu(GB50011-2010 5.4.2): MuE=Mu/γRa=   364.10/0.7500=   485.47kN·m"}));
  EXPECT_EQ(b9(), (Lines{R"(抗震设计,\ 按$\gamma_{Ra}M\leq M_u$(GB50011-2010\ 5.4.2):\ $M_{uE}=M_u/\gamma_{Ra}=   364.10/0.7500=   485.47kN\bullet m$\\[9pt])"}));
}

TEST_F(SeismicSection, RuleAppliedScalesAndWritesItsRecordsInOrder) {
  // 0.85 x (600 kN, 240 kN m, 120 kN m) = (510, 204, 102): both end moments
  // by the names of a column type, then the closing line.
  const SectionActions s = apply_seismic_section_rule(rp, 0.85f, {600.0f, 240.0f, 120.0f});
  EXPECT_FLOAT_EQ(s.N, 510.0f);
  EXPECT_FLOAT_EQ(s.Mm, 204.0f);
  EXPECT_FLOAT_EQ(s.Mn, 102.0f);
  EXPECT_EQ(r8(), (Lines{" 抗震设计, 按γRa·S≤R(GB50011-2010 5.4.2)轴力与弯矩同乘γRa: 取N=γRa×N=0.8500×   600.00=   510.00kN",
                         " 取Mm=γRa×Mm=0.8500×   240.00=   204.00kN·m", " 取Mn=γRa×Mn=0.8500×   120.00=   102.00kN·m",
                         " 以上述作用按非抗震公式计算。"}));
  EXPECT_EQ(b9().size(), 4u);
  // A type with one moment, named as it names it, and gamma_RE: no line of Mn.
  const SectionActions t = apply_seismic_section_rule(rp, 0.75f, {400.0f, 100.0f, 0.0f}, {"M", "M"}, kGammaRE);
  EXPECT_FLOAT_EQ(t.N, 300.0f);
  EXPECT_FLOAT_EQ(t.Mm, 75.0f);
  EXPECT_EQ(r8(), (Lines{" 抗震设计, 按γRE·S≤R(GB50011-2010 5.4.2)轴力与弯矩同乘γRE: 取N=γRE×N=0.7500×   400.00=   300.00kN",
                         " 取M=γRE×M=0.7500×   100.00=    75.00kN·m", " 以上述作用按非抗震公式计算。"}));
  EXPECT_EQ(b9(), (Lines{R"(抗震设计,\ 按$\gamma_{RE}S\leq R$(GB50011-2010\ 5.4.2)轴力与弯矩同乘$\gamma_{RE}$:\ 取$N=\gamma_{RE}N=0.7500\times   400.00=   300.00kN$\\[9pt])",
                         R"(取$M=\gamma_{RE}M=0.7500\times   100.00=    75.00kN\bullet m$\\[9pt])",
                         R"(以上述作用按非抗震公式计算。\\[9pt])"}));
  // A type that takes N and e0: 0.80 x 1000 kN, e0 = 250 mm kept.
  EXPECT_FLOAT_EQ(apply_seismic_section_rule_e0(rp, 0.8f, 1000.0f, 250.0f), 800.0f);
  EXPECT_EQ(r8(), (Lines{" 抗震设计, 按γRa·S≤R(GB50011-2010 5.4.2)轴力与弯矩同乘γRa: 取N=γRa×N=0.8000×  1000.00=   800.00kN",
                         " 偏心距e0=M/N=   250.00mm不变", " 以上述作用按非抗震公式计算。"}));
  EXPECT_EQ(b9().size(), 3u);
}
