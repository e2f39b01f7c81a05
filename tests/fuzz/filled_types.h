// The types whose dialogs the fill fuzzer (fuzz_fill.cpp) fills, with their
// input-data files (the table test over every field, tests/e2e/
// field_table_test.cpp, starts each type from the fuzzer's seed of it, under
// the same name).
#pragma once

namespace qov::fuzz {

// In any order: an input names its type by the code in its first two bytes
// (low byte first), so that a seed keeps its type when rows are added; a code
// not in the table picks a row by its value modulo the count.
struct FilledType {
  int code;
  const char* file;
};
inline constexpr FilledType kTypes[] = {
    {103, "qovbmvUH.TXT"},  {104, "qovbmvUC.TXT"},  {105, "qovbmvUI.TXT"},  {106, "qovbmvWI.TXT"},
    {107, "qovbmvWC.TXT"},  {301, "qov301IN.TXT"},  {302, "qovb302I.TXT"},  {304, "spcv-304.TXT"},
    {101, "qovzdzIN.TXT"},  {102, "qovzdzCI.TXT"},  {119, "qovbyzIN.TXT"},  {206, "qov-0206.TXT"},
    {207, "qov-0207.TXT"},  {405, "qov405IN.TXT"},  {406, "qov406IN.TXT"},  {413, "qov413IN.TXT"},
    {416, "qov416IN.TXT"},  {501, "qovbmF51.TXT"},  {518, "qovbm518.TXT"},  {520, "qov520IN.TXT"},
    {601, "qovbm601.TXT"},  {602, "qovPSCM2.TXT"},  {801, "qovbHPFL.TXT"},  {901, "qov-0901.TXT"},
    {902, "qov-0902.TXT"},  {903, "qov-0903.TXT"},  {904, "qov-0904.TXT"},  {905, "qov-0905.TXT"},
    {1206, "qov-1206.TXT"}, {1001, "qov-1001.TXT"}, {1002, "qov-1002.TXT"}, {1003, "qov-1003.TXT"},
    {303, "qov303IN.TXT"},  {401, "qovwbxIN.TXT"},  {402, "qovwbxCI.TXT"},  {403, "qov403IN.TXT"},
    {404, "qov404IN.TXT"},  {409, "qov409IN.TXT"},  {410, "qov410IN.TXT"},
    {1201, "qov121IN.TXT"},
    {1205, "qov-1205.TXT"}, {1202, "qov122IN.TXT"},
    {1203, "qov123IN.TXT"}, {1204, "qov124IN.TXT"},
    {110, "qov-0110.TXT"},  {111, "qov-0111.TXT"},  {112, "qov-0112.TXT"},
    {115, "qov-0115.TXT"},
    {108, "qovzdCIN.TXT"},  {109, "qovzdCCI.TXT"},  {201, "qovzhCac.TXT"},  {202, "qovzhCfc.TXT"},
    {203, "qovzhCCI.TXT"},  {116, "qov-0116.TXT"},  {117, "qov-0117.TXT"},
    {113, "qov-0113.TXT"},  {114, "qov-0114.TXT"},  {121, "qov-0121.TXT"},  {118, "qov-0118.TXT"},  {204, "qovshEN.TXT"},  {205, "qovshENc.TXT"},
    {603, "qovbv603.TXT"},  {604, "qovbv604.TXT"},  {802, "qovbv802.TXT"},
    {1103, "qovbv113.TXT"}, {1104, "qovbv114.TXT"},
    {411, "qov411IN.TXT"},  {412, "qov412IN.TXT"},
    {305, "qov305IN.TXT"},  {306, "qov306IN.TXT"},  {307, "qov307IN.TXT"},
    {417, "qov417IN.TXT"},  {418, "qov418IN.TXT"},
    {407, "qov407IN.TXT"},  {408, "qov408IN.TXT"},  {414, "qov414IN.TXT"},  {415, "qov415IN.TXT"},
    {519, "qovbm519.TXT"},  {522, "qov522IN.TXT"},
    {510, "qov510IN.TXT"},  {511, "qov511IN.TXT"},  {512, "qov512IN.TXT"},  {513, "qov513IN.TXT"},
    {502, "qov502IN.TXT"},  {503, "qov503IN.TXT"},  {504, "qov504IN.TXT"},  {505, "qovbv505.TXT"},
    {506, "qovbv506.TXT"},
    {507, "QOVC507.TXT"},   {516, "QOV516IN.TXT"},  {517, "QOV517IN.TXT"},
    {521, "qov-0521.TXT"},
    {514, "qov514In.TXT"},  {515, "qov-0515.TXT"},
    {1101, "qovb1101.TXT"}, {1102, "qovb1102.TXT"},
    {805, "qov805IN.TXT"},  {806, "qov806IN.TXT"},  {701, "qov-0701.TXT"},
    {807, "qovINVC.TXT"},   {808, "qovdg808.TXT"},  {809, "qovdg809.TXT"},
    {803, "qovdg803.TXT"},  {804, "qovdg804.TXT"},
    {1004, "qov-1004.TXT"}, {1007, "qov-1007.TXT"},
    {508, "qov-0508.TXT"},  {509, "qov-0509.TXT"},
    {120, "qov-0120.TXT"},
    {605, "qovPSCMf.TXT"},  {1105, "qov1105I.TXT"},
    {1005, "qov-1005.TXT"}, {1006, "qov-1006.TXT"}};

}  // namespace qov::fuzz
