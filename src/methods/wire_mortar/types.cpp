// The rows of the mesh-and-mortar and wire-rope types (601-605, 701, 801-809,
// 1101-1105) in the shell's table of calculation types, as the table writes
// them before register.cpp hooks the routines into them. Like register.cpp,
// this is the shell's code kept beside the group: it is built with the shell.
#include <algorithm>
#include <cmath>
#include <optional>

#include "basis/member_fields.h"
#include "methods/wire_mortar/hpfl_column.h"
#include "methods/wire_mortar/hpfl_members.h"
#include "methods/wire_mortar/rcfig.h"
#include "preview/qovfig.h"
#include "preview/qovfig2.h"
#include "resources/dialog124_fields.h"
#include "resources/dialog127_fields.h"
#include "resources/dialog137_fields.h"
#include "resources/dialog149_fields.h"
#include "shell/type_rows.h"
#include "toolkit/toolkit.h"

// Rows name only the members they set; the others keep their defaults.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace qov::shell {

namespace {

// Beams in flexure (SFIGPC)
const SoffitWork kSoffitLayerAndLegs{SoffitWork::Layer, false, false, true};  // 601, 602, 605, 801, 1101, 1102
// Beams in shear (SFIG13)
const ShearWork kSideMortar{ShearWork::Mortar};                         // 802

// Figures that several types draw.
// The b x h section with a layer t thick added on every face.
void jacket_all_round(V& v, const int&) { ZDCFIG(v.IB, v.IH, v.IB + 2 * v.IT, v.IH + 2 * v.IT); }

// A beam with mesh and mortar up the sides to the flange (h - hf).
void mesh_below_flange(V& v, const int& CODE) {
  SFIG603(CODE, v.KZY, 4, v.IB, v.IH, v.IH - v.IHF, v.IB);
}

// A beam with mesh and mortar up the sides to the height in IHF.
void mesh_to_height(V& v, const int& CODE) { SFIG603(CODE, v.KZY, 4, v.IB, v.IH, v.IHF, v.IB); }

// A beam with a rope layer on its soffit and a band on its sides.
void soffit_and_side_ropes(V& v, const int&) {
  // Height of the side rope band, no more than h (the product of two
  // six-digit fields would not fit an int).
  v.IH1 = static_cast<int>(std::clamp(static_cast<long long>(v.NR) * v.JS, 0LL,
                                      static_cast<long long>(std::max(v.IH, 0))));
  SFIGPC(kSoffitLayerAndLegs, v.IB, v.IH, v.IBF, v.IHF, 0, v.IA, v.IH1, v.ASB, 0.0f);
}

}  // namespace

std::optional<TypeRow> wire_mortar_row(int code) {
  using namespace qov::wire_mortar;
  switch (code) {
    case 601:
      return TypeRow{.code = 601,
        .dialog = 120, .small_height = 145, .full_height = 300, .group = 6,
        .texts = {{1077, "作用弯矩M(输入)"}},
        .dialog_name = "GPDLG601", .calc_name = "QOVFBBM", .order = 'U',
        .result = "PSCM梁正截面设计.OUT",
        .view = "PSCM梁正截面设计.out",
        .redraw_height = 145,
        .reads = {I(1042, &V::IB), I(1089, &V::IH), I(1090, &V::IHF), I(1119, &V::KZY), I(1057, &V::IA), I(1086, &V::IBF), R(1015, &V::ASB)},
        .figure = [](V& v, const int& CODE) { SFIGPC(kSoffitLayerAndLegs, v.IB, v.IH, v.IBF, v.IHF, 0, v.IA, v.KZY, v.ASB, 0.0f); },
      };
    case 602:
      return TypeRow{.code = 602,
        .dialog = 149, .small_height = 145, .full_height = 300, .group = 6,
        .texts = {{1077, "作用弯矩M(输入)"}},
        .dialog_name = "DLGHPFL1", .calc_name = "QOVB602", .order = 'U',
        .result = "PSCM梁正截面复核.OUT",
        .error_title = "钢丝绳网片-聚合物砂浆加固受弯梁复核",
        .view = "PSCM梁正截面复核.out",
        .redraw_height = 145,
        .reads = {I(1089, &V::IB), I(1120, &V::IH), I(1121, &V::IHF), R(1015, &V::ASB), I(1057, &V::IA), I(1086, &V::IBF), I(1090, &V::MH), I(1119, &V::JSM)},
        // the side strands (count times spacing) drawn up to h at most
        .figure = [](V& v, const int& CODE) { SFIGPC(kSoffitLayerAndLegs, v.IB, v.IH, v.IBF, v.IHF, 0, v.IA, static_cast<int>(std::min<long long>(1LL * v.MH * v.JSM, v.IH)), v.ASB, 0.0f); },
      };
    case 603:
      return TypeRow{.code = 603,
        .dialog = 118, .small_height = 145, .full_height = 300, .group = 6,
        .title = "QOV-603钢绞线网复合砂浆PSCM受弯构件斜截面加固设计",
        .texts = {{1067, "剪力V(输入)"}},
        .dialog_name = "DLG603", .calc_name = "QOVBV603", .order = 'U',
        .result = "PSCM梁斜截面设计.OUT",
        .view = "PSCM梁斜截面设计.out",
        .redraw_height = 145,
        .reads = {I(1057, &V::IB), I(1119, &V::IH), I(1090, &V::IHF), O(1111, &V::KZY)},
        .figure = mesh_below_flange,
      };
    case 604:
      return TypeRow{.code = 604,
        .dialog = 118, .small_height = 145, .full_height = 300, .group = 6,
        .title = "QOV-604钢绞线网复合砂浆PSCM受弯构件斜截面加固复核",
        .texts = {{1072, "Arw/Srw /mm"}},
        .dialog_name = "DLG603", .calc_name = "QOVBV603", .order = 'U',
        .result = "PSCM梁斜截面复核.OUT",
        .view = "PSCM梁斜截面复核.out",
        .redraw_height = 145,
        .reads = {I(1057, &V::IB), I(1119, &V::IH), I(1090, &V::IHF), O(1111, &V::KZY)},
        .figure = mesh_below_flange,
      };
    case 605:
      return TypeRow{.code = 605,
        .dialog = 111, .small_height = 145, .full_height = 300, .group = 6,
        .dialog_name = "DLGF605", .calc_name = "QOVF605", .order = 'U',
        .result = "PSCM加固梁的挠度.OUT",
        .view = "PSCM加固梁的挠度.out",
        .redraw_height = 145,
        .reads = {I(1121, &V::IB), I(1122, &V::IH), I(1123, &V::IHF), R(1015, &V::ASB), R(1021, &V::ASPB), I(1042, &V::IA), I(1059, &V::IBF), I(1090, &V::MH), I(1119, &V::JSM)},
        .figure = [](V& v, const int& CODE) { SFIGPC(kSoffitLayerAndLegs, v.IB, v.IH, v.IBF, v.IHF, 0, v.IA, v.MH * v.JSM, v.ASB, 0.0f); },
      };
    case 701:
      return TypeRow{.code = 701,
        .dialog = 121, .small_height = 175, .full_height = 320, .group = 7,
        .dialog_name = "GPDLGRS", .calc_name = "QOVCHARA", .order = 'D',
        .result = "绕丝法提高柱延性.OUT",
        .view = "绕丝法提高柱延性.out",
        .redraw_height = 0,
        .reads = {I(1090, &V::IB), I(1120, &V::IH), I(1057, &V::NB), I(1059, &V::NH)},
        .figure = column_hoop_legs,
        // the accepted section drawn and the dialog shown again, whatever NERR
        .after_accept = [](Pool& v, const int& CODE) {
          IGrSelect(3, 1003);
          column_hoop_legs(v, CODE);
          WDialogShow(-1, 125, 0, 2);
        },
      };
    case 801:
      return TypeRow{.code = 801,
        .dialog = 126, .small_height = 145, .full_height = 300, .group = 8,
        .emptied = {dlghpfl::kFlangeWidthLabel, dlghpfl::kFlangeWidthSub,
                    dlghpfl::kFlangeHeightLabel, dlghpfl::kFlangeHeightSub, dlghpfl::kMoment2Label},
        .hidden = {dlghpfl::kFlangeWidth, dlghpfl::kFlangeHeight, dlghpfl::kMoment2},
        .dialog_name = "DLGHPFL1", .calc_name = "QOVB80C", .order = 'U',
        .result = "HPFL梁正截面加固.OUT",
        .view = "HPFL梁正截面加固.out",
        .redraw_height = 145,
        .reads = {I(1089, &V::IB), I(1120, &V::IH), I(1121, &V::IHF), I(1057, &V::IA), R(1015, &V::ASB)},
        .figure = [](V& v, const int& CODE) { SFIGPC(kSoffitLayerAndLegs, v.IB, v.IH, v.IBF, v.IHF, 0, v.IA, v.IH, v.ASB, 0.0f); },
      };
    case 802:
      return TypeRow{.code = 802,
        .dialog = 127, .small_height = 130, .full_height = 280, .group = 8,
        .emptied = {dlg802::kNote},
        .dialog_name = "DLG802", .calc_name = "QOVBV802", .order = 'U',
        .result = "HPFL梁斜截面加固.OUT",
        .view = "HPFL梁斜截面加固.out",
        .redraw_height = 130,
        .reads = {I(1089, &V::IB), I(1090, &V::IH)},
        .figure = [](V& v, const int& CODE) { SFIG13(kSideMortar, 4, v.IB, v.IH, v.IH, v.IB); },
      };
    case 803:
      return TypeRow{.code = 803,
        .dialog = 137, .small_height = 145, .full_height = 300, .group = 8,
        .title = "QOV-803 HPFL轴压构件加固复核",
        .emptied = {dlg137::kHeightNewLabel},
        .texts = {{1006, "砂浆厚tm"}, {1072, "复合砂浆"}, {1080, "加固前压力No/kN"}},
        .hidden = {dlg137::kHeightNew},
        .dialog_name = "DLG804", .calc_name = "QOVC803", .order = 'U',
        .result = "HPFL轴压构件加固.OUT",
        .view = "HPFL轴压构件加固.out",
        .redraw_height = 145,
        .reads = {I(1059, &V::IB), I(1086, &V::IH), I(1089, &V::IT)},
        .figure = jacket_all_round,
      };
    case 804:
      return TypeRow{.code = 804,
        .dialog = 137, .small_height = 145, .full_height = 300, .group = 8,
        .title = "QOV-804 HPFL轴压矩形柱加固成圆柱复核",
        .emptied = {dlg137::kCircleNote},
        .texts = {{1006, "砂浆厚tm"}, {1008, "保护层c"}, {1072, "复合砂浆"}, {1080, "加固前压力No/kN"}},
        .dialog_name = "DLG804", .calc_name = "QOVC804", .order = 'U',
        .result = "HPFL矩加固成圆柱.OUT",
        .view = "HPFL矩加固成圆柱.out",
        .redraw_height = 145,
        .reads = {I(1059, &V::IB), I(1086, &V::IH), I(1089, &V::IT), I(1119, &V::ID)},
        .figure = [](V& v, const int&) { RCFIG(v.IB, v.IH, v.ID, v.IT); },
      };
    case 805:
      return TypeRow{.code = 805,
        .dialog = 153, .small_height = 145, .full_height = 300, .group = 8,
        .dialog_name = "GPDLG805", .calc_name = "QOVC805", .order = 'U',
        .result = "HPFL偏压杆件设计.OUT",
        .view = "HPFL偏压杆件设计.out",
        .redraw_height = 145,
        .reads = {I(1119, &V::IB), I(1090, &V::IH), I(1089, &V::IT)},
        .figure = jacket_all_round,
      };
    case 806:
      return TypeRow{.code = 806,
        .dialog = 116, .small_height = 145, .full_height = 300, .group = 8,
        .dialog_name = "GPDLG805", .calc_name = "QOVC806", .order = 'U',
        .result = "HPFL偏压柱复核Nu.OUT",
        .view = "HPFL偏压柱复核Nu.out",
        .redraw_height = 145,
        .reads = {I(1119, &V::IB), I(1090, &V::IH), I(1089, &V::IT)},
        .figure = jacket_all_round,
      };
    case 807:
      return TypeRow{.code = 807,
        .dialog = 129, .small_height = 145, .full_height = 300, .group = 8,
        .dialog_name = "DLGCV807", .calc_name = "QOVCV807", .order = 'U',
        .result = "HPFL柱受剪切复核.OUT",
        .view = "HPFL柱受剪切复核.out",
        .redraw_height = 145,
        .reads = {I(1119, &V::IB), I(1090, &V::IH), I(1057, &V::IT)},
        .figure = jacket_all_round,
      };
    case 808:
      return TypeRow{.code = 808,
        .dialog = 113, .small_height = 155, .full_height = 300, .group = 8,
        .dialog_name = "DLG808", .calc_name = "QOVBW808", .order = 'U',
        .result = "HPFL梁的裂缝宽度.OUT",
        .view = "HPFL梁的裂缝宽度.out",
        .redraw_height = 155,
        .reads = {I(1120, &V::IB), I(1121, &V::IH), I(1090, &V::IT)},
        .figure = jacket_all_round,
      };
    case 809:
      return TypeRow{.code = 809,
        .dialog = 114, .small_height = 145, .full_height = 300, .group = 8,
        .dialog_name = "DLG809", .calc_name = "QOVBF809", .order = 'U',
        .result = "HPFL加固梁的挠度.OUT",
        .view = "HPFL加固梁的挠度.out",
        .redraw_height = 145,
        .reads = {I(1090, &V::IB), I(1120, &V::IH), I(1057, &V::IT)},
        .figure = jacket_all_round,
      };
    case 1101:
      return TypeRow{.code = 1101,
        .dialog = 124, .small_height = 145, .full_height = 330, .group = 11,
        .emptied = {dlg124::kRopeDiameterLabel, dlg124::kSoffitRopesLabel, dlg124::kSideRopesLabel,
                    dlg124::kSideSpacingLabel},
        .hidden = {dlg124::kRopeDiameter, dlg124::kSoffitRopes, dlg124::kSideRopes,
                   dlg124::kSideSpacing},
        .dialog_name = "GPDLG111", .calc_name = "QOVB1101", .order = 'U',
        .result = "PSWR梁正截面设计.OUT",
        .view = "PSWR梁正截面设计.out",
        .redraw_height = 145,
        .reads = {I(1090, &V::IB), I(1120, &V::IH), I(1121, &V::IHF), I(1042, &V::IA), I(1059, &V::IBF), R(1015, &V::ASB), I(1089, &V::NR), I(1119, &V::JS)},
        .figure = soffit_and_side_ropes,
      };
    case 1102:
      return TypeRow{.code = 1102,
        .dialog = 124, .small_height = 145, .full_height = 330, .group = 11,
        .title = "QOV-1102-P-SWR预应力高强钢丝绳加固梁受弯承载力复核",
        .emptied = {dlg124::kMomentLabel},
        .texts = {{1077, "重要性(输入)"}},
        .hidden = {dlg124::kMoment},
        .dialog_name = "GPDLG111", .calc_name = "QOVB1102", .order = 'U',
        .result = "PSWR梁正截面复核.OUT",
        .view = "PSWR梁正截面复核.out",
        .redraw_height = 145,
        .reads = {I(1090, &V::IB), I(1120, &V::IH), I(1121, &V::IHF), I(1042, &V::IA), I(1059, &V::IBF), R(1015, &V::ASB), I(1089, &V::NR), I(1119, &V::JS)},
        .figure = soffit_and_side_ropes,
      };
    case 1103:
      return TypeRow{.code = 1103,
        .dialog = 125, .small_height = 145, .full_height = 300, .group = 11,
        .texts = {{1067, "作用剪力V(输入)"}},
        .dialog_name = "DLG113", .calc_name = "QOVBV113", .order = 'U',
        .result = "PSWR梁斜截面设计.OUT",
        .view = "PSWR梁斜截面设计.out",
        .redraw_height = 145,
        .reads = {I(1042, &V::IB), I(1059, &V::IH), I(1119, &V::IHF), O(1110, &V::KZY)},
        .figure = mesh_to_height,
      };
    case 1104:
      return TypeRow{.code = 1104,
        .dialog = 125, .small_height = 145, .full_height = 300, .group = 11,
        .title = "QOV-1104-P-SWR预应力高强钢丝绳加固梁受剪承载力复核",
        .texts = {{1072, "间距s/mm"}},
        .dialog_name = "DLG113", .calc_name = "QOVBV113", .order = 'U',
        .result = "PSWR梁斜截面复核.OUT",
        .view = "PSWR梁斜截面复核.out",
        .redraw_height = 145,
        .reads = {I(1042, &V::IB), I(1059, &V::IH), I(1119, &V::IHF), O(1110, &V::KZY)},
        .figure = mesh_to_height,
      };
    case 1105:
      return TypeRow{.code = 1105,
        .dialog = 136, .small_height = 165, .full_height = 300, .group = 11,
        .dialog_name = "DLGCP115", .calc_name = "QOVC1105", .order = 'U',
        .result = "PSWR缠绕柱承载力.OUT",
        .view = "PSWR缠绕柱承载力.out",
        .redraw_height = 165,
        .reads = {I(1090, &V::IB), I(1120, &V::IH), I(1059, &V::NB), I(1086, &V::NH)},
        .figure = column_hoop_legs,
      };
  }
  return std::nullopt;
}

// What the fields of the group's dialogs are for a member that cannot be
// built (basis/member_fields.h): the bars and the concrete that holds them,
// the compression flange and its web, the covers and the height.
basis::MemberFields wire_mortar_fields(int code) {
  using basis::rectangle;
  using wire_mortar::existing_axial_area, wire_mortar::hpfl_confined_areas;
  // The mortar layer a method adds holds its mesh (603, 604, 801,
  // 803-806): one of no thickness adds nothing and holds no mesh. (605's
  // deflection takes the beam with no mesh and no mortar as well.)
  switch (code) {
    case 601:
      return {.bars = {{{1007, 1015}, rectangle(1042, 1089), "纵筋截面积As0+A's0应小于截面积b×h！"}},
              .flanges = {{1086, 1042, 1090}},
              .depths = {{1057, 1089, 1059, 1015}}};
    case 602:
      return {.bars = {{{1007, 1015}, rectangle(1089, 1120), "纵筋截面积As0+A's0应小于截面积b×h！"}},
              .flanges = {{1086, 1089, 1121}},
              .depths = {{1057, 1120, 1059, 1015}}};
    case 801:
      return {.bars = {{{1007, 1015}, rectangle(1089, 1120), "纵筋截面积As0+A's0应小于截面积b×h！"}},
              .depths = {{1057, 1120, 1059, 1015}},
              .layers = {{{{1119, 0}}, "砂浆厚度不能是 0 ！"}}};
    case 605:
      return {.bars = {{{1007, 1015}, rectangle(1121, 1122), "纵筋截面积As0+A's0应小于截面积b×h！"}},
              .flanges = {{1059, 1121, 1123}},
              .depths = {{1042, 1122, 1057, 1015}}};
    // The column b x h, or the circle of D (b = 0).
    case 1105:
      return {.bars = {{{1007},
                        [](const basis::FieldValues& v) {
                          return v(1090) == 0 && v(1120) < 300 ? std::nan("") : rectangle(1090, 1120, true)(v);
                        },
                        "纵向钢筋截面面积As应小于柱截面面积！"}},
              // The cover on the two faces of each side leaves the hoops a
              // core: 2c < b, 2c < h (the circle's D).
              .covers = {{1042, 1090, 2, "纵筋保护层厚c应小于b/2！"},
                         {1042, 1120, 2, "纵筋保护层厚c应小于h/2(圆截面D/2)！"}}};
    // The existing column's concrete as the calculation takes it
    // (existing_axial_area, CECS242-2016 5.5.2-2): b h - (4 - pi) r^2 with
    // the corners rounded to r, 0.785 D^2 of a circle (803, b = 0; 804
    // refuses a circle itself).
    case 803:
    case 804:
      return {.bars = {{{1007},
                        [code](const basis::FieldValues& v) {
                          const int b = static_cast<int>(v(1059)), h = static_cast<int>(v(1086));
                          if (h < 50 || (b == 0 ? code == 804 : b < 50)) return std::nan("");
                          return static_cast<double>(existing_axial_area(b, h, static_cast<int>(v(1120))));
                        },
                        "纵向受压钢筋截面积A’s应小于原柱截面积！"}},
              .layers = {{{{1089, 0}}, "砂浆厚tm不能是 0 ！"}}};
    // As0 = A's0 on the two faces of the chamfered b x h (CECS242-2016 5.5.3).
    case 805:
    case 806:
      return {.bars = {{{1007, 1007},
                        [](const basis::FieldValues& v) {
                          const int b = static_cast<int>(v(1119)), h = static_cast<int>(v(1090));
                          if (b < 50 || h < 50) return std::nan("");
                          return static_cast<double>(hpfl_confined_areas(b, h, static_cast<int>(v(1086)), 0.0f).Ac);
                        },
                        "纵向受力钢筋截面积2As应小于截面积bh-(4-π)r^2！"}},
              .covers = {{1057, 1090, 2, "a=a'应小于h/2！"}},
              .layers = {{{{1089, 0}}, "复合砂浆层厚不能是 0 ！"}}};
    // The shear depth h0 = h - a: the beam's (802), the column's (807), the
    // bars' centroid a in the existing h; the beam's web below its flange t,
    // hw = h0 - t, as well (its section limit takes hw/b).
    case 802:
      return {.depths = {{.cover = 1042, .height = 1090, .flange = 1120}}};
    case 807:
      return {.depths = {{1042, 1090}}};
    // The stirrups' and ropes' lever arm h0 = h - a above zero, and the web
    // below the flange t, hw = h0 - t, above zero as well (the section limit
    // takes hw/b, GB50010-2010 6.3.1).
    case 1103:
    case 1104:
      return {.depths = {{.cover = 1057, .height = 1059, .message = "a应小于梁高h ！", .flange = 1090}}};
    // The polymer mortar that holds the wire-rope mesh on the beam.
    case 603:
    case 604:
      return {.covers = {{1042, 1119, 1, "a应小于h！"}},
              .layers = {{{{1089, 0}}, "聚合物砂浆厚度t不能是 0 ！"}}};
    // The wound column's cover on the two faces of each side leaves the
    // hoops a core: 2c < b, 2c < h (the circle's D).
    case 701:
      return {.covers = {{1042, 1090, 2, "纵筋保护层厚度应小于b/2！"},
                         {1042, 1120, 2, "纵筋保护层厚度应小于h/2(圆截面D/2)！"}}};
    // 808: the cover c of the bars at the beam's bottom inside its height
    // and below their centroid a.
    case 808:
      return {.depths = {{1057, 1121}},
              .covers = {{1042, 1121, 1, "梁底加固筋保护层厚度c应小于梁高h ！"}},
              .centroids = {{1042, 1057, "梁底加固筋保护层厚度c应小于a ！"}}};
    case 809:
      return {.bars = {{{1015, 1017}, rectangle(1090, 1120), "纵筋截面积As0+A's0应小于截面积b×h！"}},
              .depths = {{1042, 1120, 1119, 1015}}};
    case 1101:
    case 1102:
      return {.bars = {{{1007, 1015}, rectangle(1090, 1120), "纵筋截面积As0+A's0应小于截面积b×h！"}},
              .flanges = {{1059, 1090, 1121}},
              .depths = {{1042, 1120, 0, 0, "a应小于梁高h ！"}}};
  }
  return {};
}

}  // namespace qov::shell
