#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "basis/concrete_factors.h"
#include "basis/materials.h"
#include "basis_streams.h"

using namespace qov::basis;

namespace {

using ConcreteFn = std::function<float(qov::Report&, const float&)>;
float getec(qov::Report& rp, const float& fcu) { return GETEC(rp, fcu); }

struct Grade {
  float x;
  float value;
};

// Table values and the slope inside a segment; `eps` covers single precision.
void expect_table(qov::Report& rp, const char* name, const ConcreteFn& f,
                  std::initializer_list<Grade> cases, float eps = 2e-4f) {
  for (const Grade& g : cases) EXPECT_NEAR(f(rp, g.x), g.value, eps) << name << "(" << g.x << ")";
}

}  // namespace

class ConcreteValues : public BasisStreams {};

TEST_F(ConcreteValues, CurrentCodeTablesAtSegmentEndsAndInside) {
  // GB50010-2010 table 4.1.4-1; C9, C10 below the table. 9.5: 4.2 + 0.5*0.5;
  // 17.5: 7.2 + 0.48*2.5 = 8.4; 32.5: 14.3 + 0.48*2.5 = 15.5; 45 and 50 on
  // [40, 50]: 19.1 + 0.4*5, + 0.4*10; 77.5: 33.8 + 0.42*2.5 = 34.85.
  expect_table(rp, "GETFC", GETFC,
               {{9, 4.2f},    {9.5f, 4.45f}, {10, 4.7f},   {15, 7.2f},    {17.5f, 8.4f},
                {20, 9.6f},   {25, 11.9f},   {30, 14.3f},  {32.5f, 15.5f}, {35, 16.7f},
                {40, 19.1f},  {45, 21.1f},   {50, 23.1f},  {55, 25.3f},   {60, 27.5f},
                {65, 29.7f},  {70, 31.8f},   {75, 33.8f},  {77.5f, 34.85f}, {80, 35.9f}});
  // Table 4.1.3-1. 12.5: 6.7 + 0.66*2.5 = 8.35; 57.5 on (55, 70]: 35.5 + 0.6*2.5 = 37.0.
  expect_table(rp, "GETFCK", GETFCK,
               {{9, 6.0f},   {10, 6.7f},   {12.5f, 8.35f}, {15, 10.0f}, {20, 13.4f}, {25, 16.7f},
                {30, 20.1f}, {35, 23.4f},  {40, 26.8f},    {45, 29.6f}, {50, 32.4f}, {55, 35.5f},
                {57.5f, 37.0f}, {60, 38.5f}, {65, 41.5f}, {70, 44.5f}, {75, 47.4f}, {80, 50.2f}});
  // Table 4.1.3-2. 17.5: 1.27 + 0.054*2.5 = 1.405.
  expect_table(rp, "GETFTK", GETFTK,
               {{15, 1.27f}, {17.5f, 1.405f}, {20, 1.54f}, {25, 1.78f}, {30, 2.01f}, {35, 2.20f},
                {40, 2.39f}, {45, 2.51f},     {50, 2.64f}, {55, 2.74f}, {60, 2.85f}, {65, 2.93f},
                {70, 2.99f}, {75, 3.05f},     {80, 3.11f}});
  // Table 4.1.4-2 with C9..C14 below it: C14 is 0.65 + 0.05*4 = 0.85 and C15
  // starts the next segment at 0.91; 35: 1.43 + 0.028*5 = 1.57.
  expect_table(rp, "GETFT", GETFT,
               {{9, 0.61f},  {9.5f, 0.63f}, {10, 0.65f}, {14, 0.85f}, {15, 0.91f}, {20, 1.10f},
                {25, 1.27f}, {30, 1.43f},   {35, 1.57f}, {40, 1.71f}, {45, 1.80f}, {50, 1.89f},
                {55, 1.96f}, {60, 2.04f},   {65, 2.09f}, {70, 2.14f}, {75, 2.18f}, {80, 2.22f}});
  // Table 4.1.5 (x 1e4). 17.5: 2.20 + 0.07*2.5 = 2.375; 40 on [35, 55]:
  // 3.15 + 0.02*5 = 3.25; 60 on (55, 80]: 3.55 + 0.01*5 = 3.60.
  expect_table(rp, "GETEC", getec,
               {{15, 22000}, {17.5f, 23750}, {20, 25500}, {25, 28000}, {30, 30000},
                {35, 31500}, {40, 32500},    {55, 35500}, {60, 36000}, {80, 38000}},
               0.02f);
}

TEST_F(ConcreteValues, OlderCodeTablesAtSegmentEndsAndInside) {
  // C21, C22 on the decimal slope 0.3333: 10.3333, 10.6666; C23 starts at 11.0.
  // 9.5: 4.48 + 0.52*0.5 = 4.74; 55: 23.5 + 0.3*5 = 25.0.
  expect_table(rp, "GETFCA", GETFCA,
               {{9, 4.48f},  {9.5f, 4.74f}, {10, 5.0f},    {15, 7.5f},  {18, 9.0f},  {20, 10.0f},
                {21, 10.3333f}, {22, 10.6666f}, {23, 11.0f}, {25, 12.5f}, {28, 14.0f}, {30, 15.0f},
                {35, 17.5f}, {40, 19.5f},   {50, 23.5f},   {55, 25.0f}, {60, 26.5f}});
  // 20 on [15, 25): 8.5 + 0.5*5 = 11.0; 35: 16.5 + 0.5*5 = 19.0; 45: 23.5.
  expect_table(rp, "GETFCMA", GETFCMA,
               {{9, 4.94f},  {10, 5.5f},  {15, 8.5f},  {20, 11.0f}, {25, 13.5f}, {30, 16.5f},
                {35, 19.0f}, {40, 21.5f}, {45, 23.5f}, {50, 26.0f}, {60, 29.0f}});
  // 37.5: 1.65 + 0.03*2.5 = 1.725.
  expect_table(rp, "GETFTA", GETFTA,
               {{15, 0.9f},  {20, 1.1f},  {25, 1.3f},  {30, 1.5f}, {35, 1.65f}, {37.5f, 1.725f},
                {40, 1.8f},  {45, 1.9f},  {50, 2.0f},  {55, 2.1f}, {60, 2.2f}});
  // No report inside a table.
  EXPECT_TRUE(m().boxes.empty());
  EXPECT_TRUE(m().editor_text.empty());
  EXPECT_EQ(m().virtual_ms, 0);
  EXPECT_TRUE(r8().empty());
}

namespace {
// A grade outside a table: the end value and the report of each function.
struct OutOfTable {
  const char* name;
  ConcreteFn f;
  float x;
  float value;
  const char* box;     // message of the "错误" box, "" for none
  const char* line8;   // result-file record, "" for none
  const char* editor;  // editor-window text, "" for none (then no pause)
  bool status;         // " ERROR in GETEC" in status-bar part 3
};
}  // namespace

TEST_F(ConcreteValues, GradeOutsideTableReportsAndTakesEndValue) {
  const OutOfTable cases[] = {
      {"GETFC", GETFC, 8, 4.2f, "砼立方抗压强度 < C9！", " ERROR in 砼立方抗压强度 < C9. set Fc=4.2", "", false},
      {"GETFC", GETFC, 85, 35.9f, "砼立方抗压强度 > C80！", " ERROR in 砼立方抗压强度 > C80. set Fc=35.9", "", false},
      {"GETFCK", GETFCK, 8, 6.0f, "砼立方抗压强度 < C9！", " ERROR in 砼立方抗压强度 < C9. set Fck=6.0", "", false},
      {"GETFCK", GETFCK, 81, 50.2f, "砼立方抗压强度 > C80！", " ERROR in 砼立方抗压强度 > C80. set Fck=50.2", "", false},
      {"GETFTK", GETFTK, 14, 1.27f, "", " ERROR in FTK < C15. set FTK=1.27", " ERROR in FTK < C15\r\n", false},
      {"GETFTK", GETFTK, 85, 3.11f, "", " ERROR in FTK > C80. set FTK=3.11", " ERROR in FTK > C80\r\n", false},
      // Below C9 the C15 value 0.91 is taken (not C9's 0.61), as reported.
      {"GETFT", GETFT, 8, 0.91f, "", " ERROR in FT < C15. set FT=0.91", " ERROR in FT < C15\r\n", false},
      {"GETFT", GETFT, 81, 2.22f, "", " ERROR in FT > C80. set FT=2.22", " ERROR in FT > C80\r\n", false},
      {"GETEC", getec, 85, 38000, "", "", "", true},
      {"GETFCA", GETFCA, 8, 4.48f, "砼立方抗压强度 < C9！", " ERROR in 砼立方抗压强度 < C9. set Fc=4.48", "", false},
      {"GETFCA", GETFCA, 65, 26.5f, "", " ERROR in 砼立方抗压强度 > C60. set Fc=26.5", "", false},
      {"GETFCMA", GETFCMA, 8, 4.94f, "砼立方抗压强度 < C9！", " ERROR in 砼立方抗压强度 < C9. set Fcm=4.94", "", false},
      {"GETFCMA", GETFCMA, 61, 29.0f, "", " ERROR in 砼立方抗压强度 > C60. set Fcm=29", "", false},
      {"GETFTA", GETFTA, 12, 0.9f, "", "", " ERROR in FTa < C15\r\n", false},
      {"GETFTA", GETFTA, 65, 2.2f, "", "", " ERROR in FTa > C60\r\n", false},
      {"GETFTA", GETFTA, 80, 2.2f, "", "", " ERROR in FTa > C60\r\n", false},
  };
  for (const OutOfTable& c : cases) {
    SCOPED_TRACE(std::string(c.name) + "(" + std::to_string(c.x) + ")");
    qov::tk::reset_model();
    EXPECT_NEAR(c.f(rp, c.x), c.value, 1e-4f * c.value);
    if (*c.box) {
      ASSERT_EQ(m().boxes.size(), 1u);
      EXPECT_EQ(m().boxes[0].message, c.box);
      EXPECT_EQ(m().boxes[0].title, "错误");
      EXPECT_EQ(m().boxes[0].buttons, 0);
      EXPECT_EQ(m().boxes[0].icon, 3);
    } else {
      EXPECT_TRUE(m().boxes.empty());
    }
    Lines r = r8();
    if (*c.line8) EXPECT_EQ(r, Lines{c.line8});
    else EXPECT_TRUE(r.empty());
    EXPECT_EQ(m().editor_text, c.editor);
    // Editor-window reports wait 15 s (WinPause(1500)) to be read.
    EXPECT_EQ(m().virtual_ms, *c.editor ? 15000 : 0);
    if (c.status) {
      ASSERT_GE(m().status_texts.size(), 3u);
      EXPECT_EQ(m().status_texts[2], " ERROR in GETEC");
    }
  }
}

// Below table 4.1.5 (C15) the lists still offer C9..C14 for existing
// concrete: Ec from the formula the table rounds, 10^5/(2.2 + 34.7/fcu,k),
// with no report. C13: 10^5/(2.2 + 2.66923) = 20537 N/mm2; C9: 10^5/(2.2 +
// 3.85556) = 16514; C14: 10^5/(2.2 + 2.47857) = 21374, below the table's
// 22000 at C15 (the formula gives 22157 there, which the table rounds).
TEST_F(ConcreteValues, ElasticModulusBelowTheTableFromItsFormula) {
  for (const auto& [fcu, Ec] : {std::pair{13.0f, 20537.0f}, {9.0f, 16514.0f}, {14.0f, 21374.0f}}) {
    qov::tk::reset_model();
    EXPECT_NEAR(getec(rp, fcu), Ec, 1.0f) << fcu;
    EXPECT_TRUE(m().status_texts.size() < 3 || m().status_texts[2].empty()) << fcu;
    EXPECT_TRUE(m().boxes.empty());
    EXPECT_TRUE(r8().empty());
  }
  EXPECT_LT(getec(rp, 14.0f), getec(rp, 15.0f));
}

TEST(InverseLookup, LowestGradeReachingTheStrength) {
  // Band bounds are the table values: at the bound the grade itself, just
  // above it the next grade; nothing up to C80 gives 100.
  struct Case {
    float v;
    int grade;
  };
  for (Case c : {Case{-1.0f, 15}, {0.0f, 15}, {0.91f, 15}, {0.911f, 20}, {1.105f, 25},
                 {1.80f, 45}, {2.09f, 65}, {2.22f, 80}, {2.23f, 100}, {2.3f, 100}})
    EXPECT_EQ(IFTTOCS(c.v), c.grade) << "ft " << c.v;
  for (Case c : {Case{0.0f, 15}, {7.2f, 15}, {7.21f, 20}, {14.3f, 30}, {14.31f, 35},
                 {21.1f, 45}, {35.9f, 80}, {36.0f, 100}})
    EXPECT_EQ(IFCTOCS(c.v), c.grade) << "fc " << c.v;
}

TEST(Steel, BarAndStirrupStrengths) {
  // Table 4.2.3-1 and grade/1.1 (up to 399) or grade/1.15 (from 401):
  // 250/1.1 = 227.27, 320/1.1 = 290.91, 350/1.1 = 318.18, 450/1.15 = 391.30,
  // 600/1.15 = 521.74. Below 235 no class exists: 210, the lowest value.
  struct Case {
    int grade;
    float fy;
  };
  for (Case c : {Case{235, 210}, {250, 227.2727f}, {300, 270}, {320, 290.9091f}, {335, 300},
                 {350, 318.1818f}, {400, 360}, {450, 391.3043f}, {500, 435}, {600, 521.7391f},
                 {200, 210}})
    EXPECT_NEAR(GETFY(c.grade), c.fy, 1e-3f) << c.grade;
  // Stirrups: 400 and above 360. A grade between classes takes the class
  // below it (320 -> 270), below 235 the lowest 210.
  for (Case c : {Case{235, 210}, {300, 270}, {335, 300}, {400, 360}, {500, 360}, {320, 270},
                 {200, 210}})
    EXPECT_EQ(GETFYV(c.grade), c.fy) << c.grade;
}

TEST(Steel, ElasticModulusByGradeNumber) {
  struct Case {
    int grade;
    float es;
  };
  for (Case c : {Case{235, 210000}, {300, 210000}, {335, 200000}, {400, 200000}, {500, 200000},
                 {1049, 200000}, {1050, 110000}, {1100, 110000}, {1140, 110000},
                 {1150, 120000}, {1200, 120000}, {1250, 120000}, {1251, 200000},
                 {1570, 200000}})
    EXPECT_EQ(GETES(c.grade), c.es) << c.grade;
}

// GB50017-2017 table 4.4.1 across each band's edge: f / fy of Q235, Q345
// (the second class, its own yield point by thickness), Q390, Q420, Q460 just inside and just past 16, 40, 63,
// 80 and 100 mm; past 100 mm the 100 mm values with their own band.
TEST(Steel, StructuralSteelByThickness) {
  struct Case {
    int steel;
    float t;
    float f, fy;
    int band;
    const char* text;
  };
  const Case cases[] = {
      {1, 4, 215, 235, 0, R"($t\leq16$mm)"},     {1, 16, 215, 235, 0, R"($t\leq16$mm)"},
      {1, 17, 205, 225, 1, R"($16<t\leq40$mm)"}, {1, 40, 205, 225, 1, R"($16<t\leq40$mm)"},
      {1, 41, 200, 215, 2, R"($40<t\leq63$mm)"}, {1, 100, 200, 215, 4, R"($80<t\leq100$mm)"},
      {1, 101, 200, 215, 5, R"($t>100$mm)"},
      {2, 16, 305, 345, 0, R"($t\leq16$mm)"},    {2, 16.5f, 295, 335, 1, R"($16<t\leq40$mm)"},
      {2, 40, 295, 335, 1, R"($16<t\leq40$mm)"}, {2, 41, 290, 325, 2, R"($40<t\leq63$mm)"},
      {2, 63, 290, 325, 2, R"($40<t\leq63$mm)"}, {2, 64, 280, 315, 3, R"($63<t\leq80$mm)"},
      {2, 81, 270, 305, 4, R"($80<t\leq100$mm)"},
      {3, 16, 345, 390, 0, R"($t\leq16$mm)"},    {3, 17, 330, 370, 1, R"($16<t\leq40$mm)"},
      {3, 41, 310, 350, 2, R"($40<t\leq63$mm)"}, {3, 64, 295, 330, 3, R"($63<t\leq80$mm)"},
      {4, 16, 375, 420, 0, R"($t\leq16$mm)"},    {4, 17, 355, 400, 1, R"($16<t\leq40$mm)"},
      {4, 41, 320, 380, 2, R"($40<t\leq63$mm)"}, {4, 90, 305, 360, 4, R"($80<t\leq100$mm)"},
      {5, 16, 410, 460, 0, R"($t\leq16$mm)"},    {5, 17, 390, 440, 1, R"($16<t\leq40$mm)"},
      {5, 41, 355, 420, 2, R"($40<t\leq63$mm)"}, {5, 70, 340, 400, 3, R"($63<t\leq80$mm)"},
  };
  for (const Case& c : cases) {
    const SteelStrength s = structural_steel_strength(c.steel, c.t);
    EXPECT_EQ(s.f, c.f) << c.steel << " " << c.t;
    EXPECT_EQ(s.fy, c.fy) << c.steel << " " << c.t;
    EXPECT_EQ(s.band, c.band) << c.steel << " " << c.t;
    EXPECT_STREQ(steel_band_tex(s.band), c.text) << c.steel << " " << c.t;
  }
  // The design strength of a grade is that of its thinnest band.
  for (int k = 1; k <= 5; ++k) EXPECT_EQ(GETFA(k), structural_steel_strength(k, 10).f) << k;
  // The notes name the grade as the selection list does (Q355 for the second class).
  EXPECT_EQ(steel_band_note_tex(2, structural_steel_strength(2, 18)), R"(\ (Q355,\ $16<t\leq40$mm))");
  EXPECT_EQ(steel_band_note_tex(1, structural_steel_strength(1, 18)), R"(\ (Q235,\ $16<t\leq40$mm))");
  EXPECT_EQ(steel_band_note_tex(1, structural_steel_strength(1, 16)), R"(\ (Q235,\ $t\leq16$mm))");
}

TEST(Steel, StructuralSteelAndWireRope) {
  const float f[] = {215, 305, 345, 375, 410}, fy[] = {235, 345, 390, 420, 460};
  for (int k = 1; k <= 5; ++k) {
    EXPECT_EQ(GETFA(k), f[k - 1]);
    EXPECT_EQ(GETFAK(k), fy[k - 1]);
  }
  // An unknown class is taken as Q235.
  for (int k : {0, 6}) {
    EXPECT_EQ(GETFA(k), 215);
    EXPECT_EQ(GETFAK(k), 235);
  }
  const float fs[] = {1000, 1050, 1100, 1200, 1670};
  for (int k = 0; k <= 6; ++k) {
    float v = -1;
    GETFFS60(k, v);
    EXPECT_EQ(v, (k >= 1 && k <= 5) ? fs[k - 1] : 1000) << k;
  }
}

TEST(SectionCoefficients, AlphaSMaxOverGradeBands) {
  struct Case {
    float fcu;
    int bar;
    float a;
  };
  // Above C50: base - reduction*(fcu - 50): 0.41 - 0.000867*10 = 0.40133;
  // 0.399 - 0.000933 = 0.398067; 0.384 - 0.000933*5 = 0.379335;
  // 0.366 - 0.000967*30 = 0.33699. Grades between classes take the next
  // higher class (320 -> 335 row, 450 -> 500 row), above 500 the 500 row.
  for (Case c : {Case{30, 335, 0.399f}, {40, 235, 0.41f}, {50, 300, 0.41f}, {60, 300, 0.40133f},
                 {51, 335, 0.398067f}, {55, 400, 0.379335f}, {50, 500, 0.366f},
                 {80, 500, 0.33699f}, {30, 320, 0.399f}, {30, 450, 0.366f}, {80, 600, 0.33699f}})
    EXPECT_NEAR(ALFSMAX(c.fcu, c.bar), c.a, 1e-6f) << c.fcu << " " << c.bar;
}

TEST(SectionCoefficients, BalancedDepthOverGradeBands) {
  struct Case {
    float fcu;
    int bar;
    float xi;
  };
  // Plain bars up to C50: 0.614 (235), 0.576 (300). Otherwise
  // beta1/(1 + fy/(Es*ecu)):
  //   C30 335: 0.8/(1 + 300/660) = 0.55;  C30 400: 0.8/(1 + 360/660) = 0.517647;
  //   C30 500: 0.8/(1 + 435/660) = 0.482192;
  //   C60 235: 0.78/(1 + 210/(210000*0.0032)) = 0.78/1.3125 = 0.594286;
  //   C60 300: 0.78/(1 + 270/672) = 0.556433;
  //   C80 400: 0.74/(1 + 360/(200000*0.0030)) = 0.74/1.6 = 0.4625.
  for (Case c : {Case{30, 235, 0.614f}, {50, 235, 0.614f}, {30, 300, 0.576f}, {50, 300, 0.576f},
                 {30, 335, 0.55f}, {30, 400, 0.517647f}, {30, 500, 0.482192f},
                 {60, 235, 0.594286f}, {60, 300, 0.556433f}, {80, 400, 0.4625f}})
    EXPECT_NEAR(CKMAX(c.fcu, c.bar), c.xi, 2e-6f) << c.fcu << " " << c.bar;
}

// The balanced depth with an initial bar strain, and the stress block of a
// grade between two grades (a mix of old and new concrete).
TEST(SectionCoefficients, BalancedDepthWithInitialStrainAndMixedGrade) {
  // 0.8/(1 + 360/(200000 x 0.0033) + 0.001/0.0033) = 0.8/(1 + 0.545455 + 0.303030)
  // = 0.8/1.848485 = 0.432787; without the strain 0.8/1.545455 = 0.517647.
  EXPECT_NEAR(balanced_height(0.8f, 360.0f, 200000.0f, 0.0033f, 0.001f), 0.432787f, 1e-6f);
  EXPECT_NEAR(balanced_height(0.8f, 360.0f, 200000.0f, 0.0033f, 0.0f), 0.517647f, 1e-6f);
  struct Case {
    float grade, alpha1, beta1;
  };
  // Less by 0.06 (57.5 - 50)/30 = 0.015 at C57.5, by 0.03 at C65.
  for (Case c : {Case{30, 1.0f, 0.8f}, {50, 1.0f, 0.8f}, {57.5f, 0.985f, 0.785f},
                 {65, 0.97f, 0.77f}, {80, 0.94f, 0.74f}, {90, 0.94f, 0.74f}}) {
    EXPECT_NEAR(stress_block(c.grade).alpha1, c.alpha1, 1e-6f) << c.grade;
    EXPECT_NEAR(stress_block(c.grade).beta1, c.beta1, 1e-6f) << c.grade;
  }
}
