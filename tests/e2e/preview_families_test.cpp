// The preview of each figure family as the user sees it: the type's dialog
// is opened, its picture drawn from the values it shows and again by "计算";
// then (for the families of kAtTheEnds) every numeric field is set to the
// lowest and the highest value it takes, one at a time and back to what it
// showed, every combo item chosen and every check box turned, then all
// numeric fields to their lowest and all to their highest. Every picture, at
// its size in the dialog, must pass picture_faults(): circles round, nothing
// outside the picture, no text crossed by a line or over another text. A failing picture is written to
// <artifacts>/e2e/preview-families/<code>-<n>.svg.
#include <filesystem>
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "e2e/e2e_support.h"
#include "preview/picture_check.h"
#include "test_support/tex.h"
#include "toolkit/svg.h"

namespace {

using qov::ControlKind;
using qov::e2e::Outcome;
using qov::e2e::Session;

struct Family {
  const char* figure;  // the figure routine the types draw with
  int code;
};

// The types whose previews were seen wrong, by the figure they draw, and a
// type of the families beside them that draws fine (417).
const Family kFamilies[] = {
    {"SFIG13", 103},   {"DBCIRCLE", 120},  {"DBCIRCLE", 121},       {"SFIGPC", 301},
    {"SFIGPC", 302},   {"SFIGPC", 303},    {"SFIGBH", 416},         {"FRCFIG", 417},
    {"SFIGCG", 507},   {"SFIGCG", 514},    {"SFIG520", 515},        {"SFIGBH", 520},
    {"SFIGCG", 521},   {"RCFIG", 804},     {"BPUTFIGJ", 901},       {"BPUTFIGJ", 902},
    {"BPUTFIGJ", 903}, {"FIGJZ", 904},     {"FIGJZ", 905},          {"FIGMSV", 1006},
    {"SFIGEMBED", 1007}, {"FIGANCHORV", 1002}, {"FIGANCHORV", 1003},
};

// The families drawn sound over the whole ranges of their fields.
const Family kAtTheEnds[] = {
    {"SFIG13", 103},  {"DBCIRCLE", 120}, {"DBCIRCLE", 121}, {"SFIGPC", 301}, {"SFIGPC", 302},
    {"SFIGPC", 303},  {"FRCFIG", 417},   {"SFIGCG", 507},   {"SFIGCG", 514}, {"SFIG520", 515},
    {"SFIGBH", 416},  {"SFIGBH", 520},   {"SFIGCG", 521},   {"RCFIG", 804},  {"FIGMSV", 1006},
    {"BPUTFIGJ", 901}, {"BPUTFIGJ", 902}, {"BPUTFIGJ", 903}, {"FIGJZ", 904}, {"FIGJZ", 905},
    {"SFIGEMBED", 1007}, {"FIGANCHOR1", 1001}, {"FIGANCHORV", 1002}, {"FIGANCHORV", 1003},
};

// The other types with a preview, as their dialogs open.
const Family kOthers[] = {
    {"type", 101}, {"type", 102}, {"type", 104}, {"type", 105}, {"type", 106}, {"type", 107},
    {"type", 108}, {"type", 109}, {"type", 110}, {"type", 111}, {"type", 112}, {"type", 113},
    {"type", 114}, {"type", 115}, {"type", 116}, {"type", 117}, {"type", 118}, {"type", 119},
    {"type", 201}, {"type", 202}, {"type", 203}, {"type", 204}, {"type", 205}, {"type", 206},
    {"type", 207}, {"type", 304}, {"type", 305}, {"type", 306}, {"type", 307}, {"type", 401},
    {"type", 402}, {"type", 403}, {"type", 404}, {"type", 405}, {"type", 406}, {"type", 407},
    {"type", 408}, {"type", 409}, {"type", 410}, {"type", 411}, {"type", 412}, {"type", 413},
    {"type", 414}, {"type", 415}, {"type", 418}, {"type", 501}, {"type", 502}, {"type", 503},
    {"type", 504}, {"type", 505}, {"type", 506}, {"type", 508}, {"type", 509}, {"type", 510},
    {"type", 511}, {"type", 512}, {"type", 513}, {"type", 516}, {"type", 517}, {"type", 518},
    {"type", 519}, {"type", 522}, {"type", 601}, {"type", 602}, {"type", 603}, {"type", 604},
    {"type", 605}, {"type", 701}, {"type", 801}, {"type", 802}, {"type", 803}, {"type", 805},
    {"type", 806}, {"type", 807}, {"type", 808}, {"type", 809}, {"type", 1001}, {"type", 1004}, {"type", 1005},
    {"type", 1101}, {"type", 1102}, {"type", 1103}, {"type", 1104}, {"type", 1105}, {"type", 1201},
    {"type", 1202}, {"type", 1203}, {"type", 1204}, {"type", 1205}, {"type", 1206},
};

// The other types drawn sound over the whole ranges of their fields.
const Family kOthersAtTheEnds[] = {
    {"type", 104}, {"type", 105}, {"type", 201}, {"type", 202}, {"type", 203}, {"type", 304},
    {"type", 305}, {"type", 306}, {"type", 307}, {"type", 401}, {"type", 402}, {"type", 403},
    {"type", 404}, {"type", 405}, {"type", 406}, {"type", 407}, {"type", 408}, {"type", 409},
    {"type", 410}, {"type", 411}, {"type", 412}, {"type", 413}, {"type", 418}, {"type", 501},
    {"type", 502}, {"type", 505}, {"type", 506}, {"type", 508}, {"type", 509}, {"type", 510},
    {"type", 511}, {"type", 512}, {"type", 513}, {"type", 518}, {"type", 519}, {"type", 522},
    {"type", 601}, {"type", 602}, {"type", 605}, {"type", 801}, {"type", 802}, {"type", 803},
    {"type", 805}, {"type", 806}, {"type", 807}, {"type", 808}, {"type", 809}, {"type", 1004},
    {"type", 1005}, {"type", 1101}, {"type", 1102}, {"type", 1201}, {"type", 1206},
    {"ZDCFIG", 108},   {"ZDCFIG", 109},   {"SFIG1A", 110},   {"SFIG1A", 111},    {"SFIG1A", 112},
    {"SFIG1A", 113},   {"SFIG1A", 114},   {"SFIG1A", 115},   {"FIGTZ", 119},     {"SFIGZH", 204},
    {"SFIGZH", 205},   {"FIGSTRIP", 516}, {"FIGSTRIP", 517}, {"FIGSTRIP", 701},  {"FIGSTRIP", 1105},
    {"BPUTFIG1", 1202}, {"BPUTFIG1", 1203}, {"BPUTFIG1", 1204}, {"FIGSTRIP", 1205}, {"FIGTZ", 101},
    {"FIGTZ", 102},    {"SFIG1067", 106}, {"SFIG1067", 107}, {"FIGTZ", 116},     {"FIGTZ", 117},
    {"FIGI", 118},     {"SFIGBMT", 206},  {"SFIGBMT", 207},  {"BSPFIG", 414},    {"BSPFIG", 415},
    {"FIGIO", 503},    {"FIGIO", 504},    {"SFIG603", 603},  {"SFIG603", 604},   {"SFIG603", 1103},
    {"SFIG603", 1104},
};

bool numeric(ControlKind k) {
  return k == ControlKind::IntegerEdit || k == ControlKind::RealEdit || k == ControlKind::IntegerSpin;
}

// The value of a field's bound as the field takes it.
void set_value(Session& s, const qov::ControlSpec& spec, double v) {
  if (spec.kind == ControlKind::RealEdit) s.set(spec.id, v);
  else s.set(spec.id, static_cast<int>(std::llround(v)));
}

// Every fault of the pictures of a run, the first few failing pictures
// written out under `name`.
void expect_sound(const Outcome& r, const Family& f, const std::string& name) {
  ASSERT_FALSE(r.previews.empty()) << r.trace;
  const auto dir = qov::test::artifacts_dir() / "e2e" / "preview-families";
  std::filesystem::create_directories(dir);
  int shown = 0;
  for (std::size_t n = 0; n < r.previews.size() && shown < 5; ++n) {
    const Outcome::Preview& p = r.previews[n];
    const auto faults = preview_test::picture_faults(p.list, p.size.width, p.size.height);
    if (faults.empty()) continue;
    std::ostringstream msg;
    msg << f.figure << " of type " << f.code << ", picture " << n << ", fields";
    for (const auto& [id, text] : p.fields) msg << " " << id << "=" << text;
    for (const auto& fault : faults) msg << "\n  " << fault;
    ADD_FAILURE() << msg.str();
    std::ofstream(dir / (name + "-" + std::to_string(f.code) + "-" + std::to_string(n) + ".svg"))
        << qov::tk::to_svg(p.list, p.size.width, p.size.height);
    ++shown;
  }
}

// What the dialog shows when it opens.
const qov::tk::Dialog& opened(Session& s, const Family& f, Outcome& first) {
  first = s.open(f.code).run();
  EXPECT_EQ(first.status, 0) << first.trace;
  return first.dialogs.at(first.dialog);
}

class PreviewFamilies : public ::testing::TestWithParam<Family> {};

// The picture of the values the dialog opens with, drawn anew when the first
// numeric field is typed again as it stands, and after "计算".
TEST_P(PreviewFamilies, SoundAsTheDialogOpens) {
  const Family f = GetParam();
  Session s;
  Outcome first;
  const qov::tk::Dialog& dialog = opened(s, f, first);
  s.keep_previews().open(f.code);
  for (const auto& [id, field] : dialog.fields) {
    if (field.spec && field.state == 1 && numeric(field.spec->kind)) {
      s.set(id, field.text);
      break;
    }
  }
  s.calculate();
  expect_sound(s.run(), f, "open");
}

// Every numeric field at the ends of its range, one at a time and then all
// together; every combo item; every check box both ways.
Outcome at_the_ends(const Family& f) {
  Session s;
  Outcome first;
  const qov::tk::Dialog& dialog = opened(s, f, first);
  std::vector<const qov::ControlSpec*> fields;
  s.keep_previews().open(f.code);
  for (const auto& [id, field] : dialog.fields) {
    if (!field.spec || field.state != 1) continue;
    const qov::ControlSpec& spec = *field.spec;
    if (numeric(spec.kind) && spec.has_range) {
      fields.push_back(&spec);
      set_value(s, spec, spec.lo);
      if (spec.hi >= spec.lo) set_value(s, spec, spec.hi);
      s.set(id, field.text);
    } else if (spec.kind == ControlKind::ComboBox && !field.items.empty()) {
      for (int item = 1; item <= static_cast<int>(field.items.size()); ++item) s.choose(id, item);
      if (field.selected > 0) s.choose(id, field.selected);
    } else if (spec.kind == ControlKind::CheckBox) {
      s.check(id, field.checked == 0);
      s.check(id, field.checked != 0);
    }
  }
  for (const auto* spec : fields) set_value(s, *spec, spec->lo);
  for (const auto* spec : fields)
    if (spec->hi >= spec->lo) set_value(s, *spec, spec->hi);
  return s.run();
}

class PreviewFamiliesAtTheEnds : public ::testing::TestWithParam<Family> {};

TEST_P(PreviewFamiliesAtTheEnds, SoundAtTheEndsOfTheFieldRanges) {
  expect_sound(at_the_ends(GetParam()), GetParam(), "ends");
}

std::string family_name(const ::testing::TestParamInfo<Family>& info) {
  return std::string(info.param.figure) + "_" + std::to_string(info.param.code);
}

INSTANTIATE_TEST_SUITE_P(Types, PreviewFamilies, ::testing::ValuesIn(kFamilies), family_name);
INSTANTIATE_TEST_SUITE_P(Others, PreviewFamilies, ::testing::ValuesIn(kOthers), family_name);
INSTANTIATE_TEST_SUITE_P(Others, PreviewFamiliesAtTheEnds, ::testing::ValuesIn(kOthersAtTheEnds), family_name);
INSTANTIATE_TEST_SUITE_P(Types, PreviewFamiliesAtTheEnds, ::testing::ValuesIn(kAtTheEnds), family_name);

}  // namespace
