// The verdicts on a member that cannot be built for the covers and layers
// of a type's fields: a concrete cover inside the side it lies across and
// below the centroid of its bars, a layer that adds something. Each at its
// bound and a step inside it, read through the description as the shell
// reads the dialog's fields.
#include "basis/member_fields.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using qov::basis::FieldValues;
using qov::basis::impossible_member;
using qov::basis::MemberFields;

FieldValues values(const std::map<int, double>& m) {
  return [m](int field) { return m.count(field) ? m.at(field) : 0.0; };
}

TEST(MemberFields, CoverVerdicts) {
  // faces x c < side: a beam's cover c < h, a column's 2c < b.
  EXPECT_TRUE(qov::basis::cover_inside(54, 55, 1));
  EXPECT_FALSE(qov::basis::cover_inside(55, 55, 1));
  EXPECT_FALSE(qov::basis::cover_inside(80, 55, 1));
  EXPECT_TRUE(qov::basis::cover_inside(299, 600, 2));
  EXPECT_FALSE(qov::basis::cover_inside(300, 600, 2));
  // c < a: the bars' centroid beyond their cover.
  EXPECT_TRUE(qov::basis::cover_under_centroid(44, 45));
  EXPECT_FALSE(qov::basis::cover_under_centroid(45, 45));
  // h - a - t > 0: the web below a flange keeps a height.
  EXPECT_TRUE(qov::basis::web_below_flange(35, 500, 464));
  EXPECT_FALSE(qov::basis::web_below_flange(35, 500, 465));
  // A layer adds something where a size grows.
  EXPECT_TRUE(qov::basis::layer_adds(0.5));
  EXPECT_FALSE(qov::basis::layer_adds(0.0));
}

// 808's description: the cover c (1042) in the height h (1121) and below
// the bars' centroid a (1057); 1105's: c on both faces of b (1090) and h
// (1120), b = 0 the circle of D = h; a column's jacket b x h (1119, 1090)
// over b1 x h1 (1086, 1089); a wall's added thickness t (1121); 802's beam,
// a (1042) in h (1090) under a flange t (1120).
TEST(MemberFields, CoversAndLayersRefusedAtTheirBoundsAndNotAStepInside) {
  MemberFields beam, column, jacket, wall, tee, own;
  tee.depths = {{.cover = 1042, .height = 1090, .message = "no h0", .flange = 1120, .web_message = "no web"}};
  own.depths = {{.cover = 1042,
                 .height = 1090,
                 .message = "no h0",
                 .flange = 1120,
                 .web_message = "no web",
                 .flange_in_height = true}};
  beam.covers = {{1042, 1121, 1, "c in h"}};
  beam.centroids = {{1042, 1057, "c under a"}};
  column.covers = {{1042, 1090, 2, "c in b"}, {1042, 1120, 2, "c in h"}};
  jacket.layers = {{{{1119, 1086}, {1090, 1089}}, "no jacket"}};
  wall.layers = {{{{1121, 0}}, "no layer"}};
  const struct {
    const char* what;
    const MemberFields& fields;
    std::map<int, double> v;
    std::vector<std::string> refused;
  } cases[] = {
      {"808 c 80 on h 55, a 45", beam, {{1042, 80}, {1121, 55}, {1057, 45}}, {"c in h", "c under a"}},
      {"808 c = a", beam, {{1042, 45}, {1121, 550}, {1057, 45}}, {"c under a"}},
      {"808 c a step inside", beam, {{1042, 44}, {1121, 550}, {1057, 45}}, {}},
      {"808 no a: the dialog's own", beam, {{1042, 20}, {1121, 550}, {1057, 0}}, {}},
      {"1105 c 618 on 600 x 600", column, {{1042, 618}, {1090, 600}, {1120, 600}}, {"c in b", "c in h"}},
      {"1105 c 150 on 300 x 400", column, {{1042, 150}, {1090, 300}, {1120, 400}}, {"c in b"}},
      {"1105 c 149 on 300 x 400", column, {{1042, 149}, {1090, 300}, {1120, 400}}, {}},
      {"1105 circle D 300, c 150", column, {{1042, 150}, {1090, 0}, {1120, 300}}, {"c in h"}},
      {"1105 circle D 300, c 149", column, {{1042, 149}, {1090, 0}, {1120, 300}}, {}},
      {"jacket 400 x 450 kept", jacket, {{1119, 400}, {1086, 400}, {1090, 450}, {1089, 450}}, {"no jacket"}},
      {"jacket one side 1 mm", jacket, {{1119, 401}, {1086, 400}, {1090, 450}, {1089, 450}}, {}},
      {"jacket narrower: the dialog's own", jacket, {{1119, 390}, {1086, 400}, {1090, 450}, {1089, 450}}, {}},
      {"wall t 0", wall, {{1121, 0}}, {"no layer"}},
      {"wall t 1", wall, {{1121, 1}}, {}},
      // h0 = 500 - 35 = 465: t 465 leaves no web, 464 a web of 1 mm; a
      // rectangle (t 0) judged by its h0 alone, and an h0 of nought said as
      // such under any flange.
      {"tee t = h0", tee, {{1042, 35}, {1090, 500}, {1120, 465}}, {"no web"}},
      {"tee t a step inside", tee, {{1042, 35}, {1090, 500}, {1120, 464}}, {}},
      {"rectangle a = h", tee, {{1042, 500}, {1090, 500}, {1120, 0}}, {"no h0"}},
      {"a = h under a flange: h0 first", tee, {{1042, 500}, {1090, 500}, {1120, 100}}, {"no h0"}},
      {"rectangle a a step inside", tee, {{1042, 499}, {1090, 500}, {1120, 0}}, {}},
      // A flange deeper than the beam (t 501 > h 500) leaves no web either,
      // unless the dialog refuses it itself; one within the beam is judged
      // all the same.
      {"tee t > h", tee, {{1042, 35}, {1090, 500}, {1120, 501}}, {"no web"}},
      {"t > h the dialog's own", own, {{1042, 35}, {1090, 500}, {1120, 501}}, {}},
      {"t = h0 with the dialog's own t > h", own, {{1042, 35}, {1090, 500}, {1120, 465}}, {"no web"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(impossible_member(c.fields, values(c.v)), c.refused);
  }
}

}  // namespace
