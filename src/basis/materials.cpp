#include "basis/materials.h"

#include <array>
#include <span>
#include <string>

#include "basis/concrete_factors.h"
#include "basis/piecewise.h"
#include "platform/fortran.h"
#include "platform/streams.h"

namespace qov::basis {
namespace {

// ---- concrete tables, cube grade -> N/mm2 ------------------------------------

// fc, GB50010-2010 table 4.1.4-1, extended down to C9. C30 is held at 14.3
// within 0.01 of the grade; above, the line is taken from C30 itself.
constexpr Segment kFc[] = {
    co(9, 10, 4.2f, 0.5f),     co(10, 15, 4.7f, 0.5f),  co(15, 20, 7.2f, 0.48f),
    co(20, 25, 9.6f, 0.46f),   cc(25, 29.99f, 11.9f, 0.48f),
    {29.99f, false, 30.01f, false, 30, 14.3f, 0},
    {30.01f, true, 40, false, 30, 14.3f, 0.48f},
    cc(40, 50, 19.1f, 0.4f),   oc(50, 65, 23.1f, 0.44f), oc(65, 70, 29.7f, 0.42f),
    oc(70, 75, 31.8f, 0.4f),   oc(75, 80, 33.8f, 0.42f),
};

// fck, GB50010-2010 table 4.1.3-1, extended down to C9.
constexpr Segment kFck[] = {
    co(9, 10, 6.0f, 0.7f),     co(10, 15, 6.7f, 0.66f), co(15, 20, 10.0f, 0.68f),
    co(20, 25, 13.4f, 0.66f),  co(25, 30, 16.7f, 0.68f), co(30, 35, 20.1f, 0.66f),
    co(35, 40, 23.4f, 0.68f),  cc(40, 50, 26.8f, 0.56f), oc(50, 55, 32.4f, 0.62f),
    oc(55, 70, 35.5f, 0.6f),   oc(70, 75, 44.5f, 0.58f), oc(75, 80, 47.4f, 0.56f),
};

// ftk, GB50010-2010 table 4.1.3-2, C15..C80.
constexpr Segment kFtk[] = {
    co(15, 20, 1.27f, 0.054f), co(20, 25, 1.54f, 0.048f), co(25, 30, 1.78f, 0.046f),
    cc(30, 40, 2.01f, 0.038f), oc(40, 45, 2.39f, 0.024f), oc(45, 50, 2.51f, 0.026f),
    oc(50, 55, 2.64f, 0.02f),  oc(55, 60, 2.74f, 0.022f), oc(60, 65, 2.85f, 0.016f),
    oc(65, 80, 2.93f, 0.012f),
};

// ft, GB50010-2010 table 4.1.4-2, extended down to C9 (C15 itself is 0.91).
constexpr Segment kFt[] = {
    co(9, 10, 0.61f, 0.04f),           co(10, 15, 0.65f, 0.05f),
    co(15, 20, 0.91f, 0.19f / 5.0f),   co(20, 25, 1.10f, 0.17f / 5.0f),
    co(25, 30, 1.27f, 0.16f / 5.0f),   cc(30, 40, 1.43f, 0.28f / 10.0f),
    oc(40, 50, 1.71f, 0.18f / 10.0f),  oc(50, 55, 1.89f, 0.07f / 5.0f),
    oc(55, 60, 1.96f, 0.08f / 5.0f),   oc(60, 70, 2.04f, 0.10f / 10.0f),
    oc(70, 80, 2.14f, 0.08f / 10.0f),
};

// Ec in units of 1e4 N/mm2, GB50010-2010 table 4.1.5.
constexpr Segment kEc[] = {
    co(15, 20, 2.20f, 0.35f / 5.0f), co(20, 25, 2.55f, 0.25f / 5.0f),
    co(25, 30, 2.80f, 0.20f / 5.0f), co(30, 35, 3.00f, 0.15f / 5.0f),
    cc(35, 55, 3.15f, 0.10f / 5.0f), oc(55, 80, 3.55f, 0.05f / 5.0f),
};

// Older-code fc (A- and B-class appraisal). The slope from C20 is the decimal
// 0.3333 of the old table, not a third.
constexpr Segment kFca[] = {
    co(9, 10, 4.48f, 0.52f),  co(10, 15, 5.0f, 0.5f),   co(15, 18, 7.5f, 0.5f),
    co(18, 20, 9.0f, 0.5f),   co(20, 23, 10.0f, 0.3333f), co(23, 25, 11.0f, 0.75f),
    co(25, 28, 12.5f, 0.5f),  co(28, 30, 14.0f, 0.5f),  co(30, 35, 15.0f, 0.5f),
    co(35, 40, 17.5f, 0.4f),  cc(40, 50, 19.5f, 0.4f),  oc(50, 60, 23.5f, 0.3f),
};

// Older-code fcm.
constexpr Segment kFcma[] = {
    co(9, 10, 4.94f, 0.56f), co(10, 15, 5.5f, 0.6f),  co(15, 25, 8.5f, 0.5f),
    co(25, 30, 13.5f, 0.6f), co(30, 40, 16.5f, 0.5f), co(40, 45, 21.5f, 0.4f),
    cc(45, 50, 23.5f, 0.5f), oc(50, 60, 26.0f, 0.3f),
};

// Older-code ft.
constexpr Segment kFta[] = {
    co(15, 20, 0.9f, 0.2f / 5.0f),   co(20, 25, 1.1f, 0.2f / 5.0f),
    co(25, 30, 1.3f, 0.2f / 5.0f),   cc(30, 35, 1.5f, 0.15f / 5.0f),
    oc(35, 40, 1.65f, 0.15f / 5.0f), oc(40, 45, 1.8f, 0.1f / 5.0f),
    oc(45, 50, 1.9f, 0.1f / 5.0f),   oc(50, 55, 2.0f, 0.1f / 5.0f),
    oc(55, 60, 2.1f, 0.1f / 5.0f),
};

// ---- reports of a grade outside a table ---------------------------------------

// Text into the editor window, then the line to the result file (when given)
// and a pause of 15 s to let it be read: notices of the report.
void editor_report(Report& rp, const std::string& text, const std::string& line) {
  rp.editor(text + "\r\n");
  if (!line.empty()) rp.result(line);
  rp.pause(1500);
}

// The value taken for a grade beyond the end of a table, and how it is
// reported: the message box `box` (none when empty) and the result-file line
// `line` (none when empty), or for `editor` the text `box` in the editor
// window, then `line` and the pause (editor_report).
struct OffTable {
  float value;
  const char* box;
  const char* line;
  bool editor = false;
};

OffTable in_editor(float value, const char* text, const char* line) { return {value, text, line, true}; }

// The value of `table` at the cube grade fcu; above the grade `top` the end
// `high`, below the table `low`, each reported.
float concrete_value(Report& rp, std::span<const Segment> table, float fcu, float top,
                     const OffTable& high, const OffTable& low) {
  if (auto v = piecewise(table, fcu)) return *v;
  const OffTable& end = fcu > top ? high : low;
  if (end.editor) {
    editor_report(rp, end.box, end.line);
  } else {
    if (*end.box) rp.message_box(end.box, "错误");
    if (*end.line) rp.result(end.line);
  }
  return end.value;
}

}  // namespace

float GETFC(Report& rp, const float& fcu) {
  return concrete_value(rp, kFc, fcu, 80,
                        {35.9f, "砼立方抗压强度 > C80！", " ERROR in 砼立方抗压强度 > C80. set Fc=35.9"},
                        {4.2f, "砼立方抗压强度 < C9！", " ERROR in 砼立方抗压强度 < C9. set Fc=4.2"});
}

float GETFCK(Report& rp, const float& fcu) {
  return concrete_value(rp, kFck, fcu, 80,
                        {50.2f, "砼立方抗压强度 > C80！", " ERROR in 砼立方抗压强度 > C80. set Fck=50.2"},
                        {6.0f, "砼立方抗压强度 < C9！", " ERROR in 砼立方抗压强度 < C9. set Fck=6.0"});
}

float GETFTK(Report& rp, const float& fcu) {
  return concrete_value(rp, kFtk, fcu, 80,
                        in_editor(3.11f, " ERROR in FTK > C80", " ERROR in FTK > C80. set FTK=3.11"),
                        in_editor(1.27f, " ERROR in FTK < C15", " ERROR in FTK < C15. set FTK=1.27"));
}

float GETFT(Report& rp, const float& fcu) {
  // Below C9 the value of C15 is taken, as the report says.
  return concrete_value(rp, kFt, fcu, 80,
                        in_editor(2.22f, " ERROR in FT > C80", " ERROR in FT > C80. set FT=2.22"),
                        in_editor(0.91f, " ERROR in FT < C15", " ERROR in FT < C15. set FT=0.91"));
}

float GETEC(Report& rp, const float& fcu) {
  if (auto v = piecewise(kEc, fcu)) return *v * 10000.0f;
  // Below C15 (the lists offer C9..C14 for existing concrete) the formula
  // table 4.1.5 is worked from (GB50010-2010 4.1.5, commentary).
  if (fcu > 0.0f && fcu < 15.0f) return elastic_modulus_from_cube_strength(fcu);
  rp.status_bar(" ERROR in GETEC", 3);
  return (fcu > 80 ? 3.80f : 2.20f) * 10000.0f;
}

float elastic_modulus_from_cube_strength(float fcu) { return 1.0e5f / (2.2f + 34.7f / fcu); }

float GETFCA(Report& rp, const float& fcu) {
  return concrete_value(rp, kFca, fcu, 60,
                        {26.5f, "", " ERROR in 砼立方抗压强度 > C60. set Fc=26.5"},
                        {4.48f, "砼立方抗压强度 < C9！", " ERROR in 砼立方抗压强度 < C9. set Fc=4.48"});
}

float GETFCMA(Report& rp, const float& fcu) {
  return concrete_value(rp, kFcma, fcu, 60,
                        {29.0f, "", " ERROR in 砼立方抗压强度 > C60. set Fcm=29"},
                        {4.94f, "砼立方抗压强度 < C9！", " ERROR in 砼立方抗压强度 < C9. set Fcm=4.94"});
}

float GETFTA(Report& rp, const float& fcu) {
  return concrete_value(rp, kFta, fcu, 60, in_editor(2.2f, " ERROR in FTa > C60", ""),
                        in_editor(0.9f, " ERROR in FTa < C15", ""));
}

bool older_code_concrete(int kdz, int labc) { return kdz >= 1 && (labc == 1 || labc == 2); }

float existing_fc(Report& rp, float fcu, bool older) { return older ? GETFCA(rp, fcu) : GETFC(rp, fcu); }

float existing_ft(Report& rp, float fcu, bool older) { return older ? GETFTA(rp, fcu) : GETFT(rp, fcu); }

// ---- inverse lookups ------------------------------------------------------------

namespace {
struct Band {
  int grade;
  float ft, fc;  // table values of the grade: the upper bound of its band
};
constexpr Band kBands[] = {
    {15, 0.91f, 7.2f},  {20, 1.10f, 9.6f},  {25, 1.27f, 11.9f}, {30, 1.43f, 14.3f},
    {35, 1.57f, 16.7f}, {40, 1.71f, 19.1f}, {45, 1.80f, 21.1f}, {50, 1.89f, 23.1f},
    {55, 1.96f, 25.3f}, {60, 2.04f, 27.5f}, {65, 2.09f, 29.7f}, {70, 2.14f, 31.8f},
    {75, 2.18f, 33.8f}, {80, 2.22f, 35.9f},
};
}  // namespace

int IFTTOCS(const float& ft) {
  for (const Band& b : kBands)
    if (ft <= b.ft) return b.grade;
  return 100;  // no grade up to C80 reaches it
}

int IFCTOCS(const float& fc) {
  for (const Band& b : kBands)
    if (fc <= b.fc) return b.grade;
  return 100;
}

// ---- steel ------------------------------------------------------------------

float GETFY(const int& grade) {
  // GB50010-2010 table 4.2.3-1: HPB300 270, HRB335 300, HRB400 360, HRB500
  // 435; the old HPB235 210. Other classes: the characteristic value divided
  // by the material factor 1.1, or 1.15 above 400.
  switch (grade) {
    case 235: return 210.0f;
    case 300: return 270.0f;
    case 335: return 300.0f;
    case 400: return 360.0f;
    case 500: return 435.0f;
  }
  // Below the lowest class no strength is defined: the lowest design value
  // of the table, 210 (HPB235), is taken.
  if (grade < 235) return 210.0f;
  if (grade < 400) return static_cast<float>(grade) / 1.1f;
  return static_cast<float>(grade) / 1.15f;
}

float GETFYV(const int& grade) {
  // Stirrups: 500-grade bars are taken at 360 as the 400-grade.
  if (grade >= 400) return 360.0f;
  if (grade >= 335) return 300.0f;
  if (grade >= 300) return 270.0f;
  // 235, and a grade between or below the classes: the value of the class
  // below it, the lowest 210 for anything under 300.
  return 210.0f;
}

float GETES(const int& grade) {
  if (grade <= 300) return 210000.0f;                    // HPB235, HPB300
  if (grade >= 1050 && grade <= 1140) return 110000.0f;  // wire ropes
  if (grade >= 1150 && grade <= 1250) return 120000.0f;
  return 200000.0f;  // HRB335/400/500 and prestressing steels
}

float GETFYC(const int& grade) { return bar_compression_strength(GETFY(grade)); }

float ultimate_strain_stress(const int& grade) {
  // (in double, so that 0.0033 x 210000 is 693 and not 692.99994)
  return static_cast<float>(0.0033 * static_cast<double>(GETES(grade)));
}

namespace {
// The yield point in the grade's name of Q235, Q345, Q390, Q420, Q460.
constexpr float kSteelFy[] = {235, 345, 390, 420, 460};
// A class outside 1..5 is taken as Q235, the weakest steel of the list.
int steel_index(int c) { return (c >= 1 && c <= 5) ? c - 1 : 0; }

// GB50017-2017 table 4.4.1, design strength f and yield strength fy
// (N/mm2) by thickness t (mm), bands t <= 16, 16 < t <= 40, 40 < t <= 63,
// 63 < t <= 80, 80 < t <= 100. Q235 has one row from 40 to 100 mm; Q390,
// Q420 and Q460 one from 63 to 100 mm. The second class is the steel the
// selection list names Q355 (GB50017-2017's Q345 row): f 305 ... 270 and
// the yield point 345 ... 305 by thickness.
struct SteelRow {
  float f[5];
  float fy[5];
};
constexpr SteelRow kSteelByThickness[] = {
    {{215, 205, 200, 200, 200}, {235, 225, 215, 215, 215}},  // Q235
    {{305, 295, 290, 280, 270}, {345, 335, 325, 315, 305}},  // Q345
    {{345, 330, 310, 295, 295}, {390, 370, 350, 330, 330}},  // Q390
    {{375, 355, 320, 305, 305}, {420, 400, 380, 360, 360}},  // Q420
    {{410, 390, 355, 340, 340}, {460, 440, 420, 400, 400}},  // Q460
};
constexpr float kBandTop[] = {16, 40, 63, 80, 100};
}  // namespace

std::string bar_grade_name(int grade) { return (grade <= 300 ? "HPB" : "HRB") + qov::Iw(grade, 3); }

float GETFA(const int& steel_class) {
  return kSteelByThickness[steel_index(steel_class)].f[0];
}
float GETFAK(const int& steel_class) { return kSteelFy[steel_index(steel_class)]; }

SteelStrength structural_steel_strength(int steel_class, float t) {
  int band = 0;
  while (band < 5 && t > kBandTop[band]) ++band;
  // Beyond 100 mm the table gives nothing: the values at 100 mm are kept.
  const int row = band < 5 ? band : 4;
  const SteelRow& r = kSteelByThickness[steel_index(steel_class)];
  return {r.f[row], r.fy[row], band};
}

const char* steel_band_tex(int band) {
  switch (band) {
    case 0: return R"($t\leq16$mm)";
    case 1: return R"($16<t\leq40$mm)";
    case 2: return R"($40<t\leq63$mm)";
    case 3: return R"($63<t\leq80$mm)";
    case 4: return R"($80<t\leq100$mm)";
    default: return R"($t>100$mm)";
  }
}

SteelStrength designed_area_strength(int steel_class) { return structural_steel_strength(steel_class, 16.0f); }

SteelStrength next_band_strength(int steel_class) { return structural_steel_strength(steel_class, 40.0f); }

const char* steel_band_text(int band) {
  switch (band) {
    case 0: return "t≤16mm";
    case 1: return "16<t≤40mm";
    case 2: return "40<t≤63mm";
    case 3: return "63<t≤80mm";
    case 4: return "80<t≤100mm";
    default: return "t>100mm";
  }
}

std::string steel_band_note_tex(int steel_class, const SteelStrength& s) {
  return std::string(R"(\ ()") + steel_grade_name(steel_class) + R"(,\ )" + steel_band_tex(s.band) + ")";
}

BandedSteelStrength steel_strength_with_note(int steel_class, float t) {
  const SteelStrength s = t > 0 ? structural_steel_strength(steel_class, t) : designed_area_strength(steel_class);
  return {s.f, steel_band_note_tex(steel_class, s)};
}

const char* steel_grade_name(int steel_class) {
  switch (steel_class) {
    case 2: return "Q355";
    case 3: return "Q390";
    case 4: return "Q420";
    case 5: return "Q460";
    default: return "Q235";
  }
}

void GETFFS60(const int& kind, float& fs) {
  constexpr float kFs[] = {1000, 1050, 1100, 1200, 1670};
  fs = (kind >= 1 && kind <= 5) ? kFs[kind - 1] : 1000.0f;
}

// ---- section coefficients ----------------------------------------------------

float ALFSMAX(const float& fcu, const int& bar_grade) {
  // alpha_s,max = xi_b (1 - 0.5 xi_b) up to C50, reduced linearly above.
  // A grade between the classes takes the row of the next higher class and a
  // grade above 500 the 500 row: the smaller, safe-side value.
  float base, reduction;
  if (bar_grade <= 300) base = 0.41f, reduction = 0.000867f;
  else if (bar_grade <= 335) base = 0.399f, reduction = 0.000933f;
  else if (bar_grade <= 400) base = 0.384f, reduction = 0.000933f;
  else base = 0.366f, reduction = 0.000967f;
  if (fcu <= 50) return base;
  return base - reduction * (fcu - 50);
}

float CKMAX(const float& fcu, const int& bar_grade) {
  // GB50010-2010 6.2.7: xi_b = beta1 / (1 + fy / (Es eps_cu)); 6.2.6 for beta1
  // and eps_cu above C50. Plain bars up to C50 keep the tabulated values.
  const float beta1 = stress_block(fcu).beta1;
  const float ecu = eps_cu(fcu);
  float es = GETES(bar_grade);
  float fy = GETFY(bar_grade);
  if (bar_grade <= 235 && fcu <= 50) return 0.614f;
  if (bar_grade <= 300 && fcu <= 50) return 0.576f;
  return balanced_height(beta1, fy, es, ecu);
}

float balanced_height(float beta1, float fy, float Es, float ecu) {
  return beta1 / (1.0f + fy / (Es * ecu));
}

float balanced_height(float beta1, float fy, float Es, float ecu, float eps0) {
  return beta1 / (1.0f + fy / (Es * ecu) + eps0 / ecu);
}

}  // namespace qov::basis
