#include "shell/types.h"

#include <algorithm>
#include <climits>
#include <map>
#include <optional>
#include <stdexcept>

#include "basis/bars.h"
#include "preview/bputfig1.h"
#include "preview/canvas.h"
#include "preview/qovfig.h"
#include "preview/qovfig2.h"
#include "toolkit/toolkit.h"

// Rows name only the members they set; the others keep their defaults.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace qov::shell {

namespace {

using V = PreviewVars;

FieldRead I(int field, int V::*var) { return {field, FieldRead::Integer, var, nullptr}; }
FieldRead R(int field, float V::*var) { return {field, FieldRead::Real, nullptr, var}; }
FieldRead C(int field, int V::*var) { return {field, FieldRead::CheckBox, var, nullptr}; }
FieldRead O(int field, int V::*var) { return {field, FieldRead::Radio, var, nullptr}; }

// What the preview figures draw for the strengthening of the types (the rows
// pass them to the figure routines).
// Columns (SFIGCG)
const ColumnWork kTopAngles{ColumnWork::Angles};                        // 306, 307
const ColumnWork kFourAngles{ColumnWork::Angles, true};                 // 305, 401-404
const ColumnWork kPlatesBelow{ColumnWork::Plates};                      // 409, 410, 510-513
const ColumnWork kWrap{ColumnWork::Wrap, false, true};                  // 411, 412, 507, 521
const ColumnWork kWrapWithoutBars{ColumnWork::Wrap, false, true, false};  // 508, 509
const ColumnWork kCircularWrap{ColumnWork::Wrap, false, false};         // 514
const ColumnWork kBareColumn{ColumnWork::Bare, false, false, false};    // 1201
// Beams in flexure (SFIGPC)
const SoffitWork kTendons{SoffitWork::Tendons};                         // 302-304
const SoffitWork kTendonsBelow{SoffitWork::Tendons, true};              // 301
const SoffitWork kBottomAngles{SoffitWork::Angles};                     // 405, 406 with angles; 413
const SoffitWork kSoffitLayer{SoffitWork::Layer};                       // 405, 406, 501
const SoffitWork kSoffitAndTopLayer{SoffitWork::Layer, false, true};    // 518, 519, 522
const SoffitWork kSoffitLayerAndLegs{SoffitWork::Layer, false, false, true};  // 601, 602, 605, 801, 1101, 1102
const SoffitWork kWrappedSoffitSheet{SoffitWork::WrappedSheet};         // 502
// One face enlarged (FIGTZ)
const OneFaceWork kBeamBelowWithBars{false, true};                      // 101, 102
const OneFaceWork kColumnBelow{};                                       // 116
const OneFaceWork kColumnAbove{true};                                   // 117
const OneFaceWork kAddedTopLayer{};                                     // 119
// Beams in shear (SFIG13)
const ShearWork kHoopsLayerBelow{ShearWork::Hoops, true, true};         // 103
const ShearWork kHoops{ShearWork::Hoops, false, true};                  // 104, 105
const ShearWork kSidePlates{ShearWork::Plates};                         // 407, 408
const ShearWork kUWrappedSheet{ShearWork::WrappedSheet};                // 505, 506
const ShearWork kSideMortar{ShearWork::Mortar};                         // 802

// A column wrapped all round with the longitudinal bars that KFDND1 gives
// its b x h section.
FigureCall wrapped_column(ColumnWork work) {
  return [work](V& v, const int&) {
    // The packed size 1000 b + h/10, held within an int for the widest sections.
    const long long packed = 1000LL * v.IB + v.IH / 10;
    v.NBAR = basis::KFDND1(static_cast<int>(std::min<long long>(packed, INT_MAX)));
    SFIGCG(work, v.NBAR, v.IB, v.IH);
  };
}

// The joint of the frame-joint types (plan and elevation), the beams on one
// side only when the check box says so.
FigureCall joint_figure(JointWork work) {
  return [work](V& v, const int&) {
    float k = 0, xl = 0, yb = 0;
    BPUTFIGJ(work, v.IB1, v.IH1, v.LB, v.HB, v.IEC, v.KSBM > 0 ? 1 : 0, k, xl, yb);
  };
}

// Figures that several types draw.
// The b x h section with a layer t thick added on every face.
void jacket_all_round(V& v, const int&) { ZDCFIG(v.IB, v.IH, v.IB + 2 * v.IT, v.IH + 2 * v.IT); }

// A column with its strengthening under the bottom face, four bars.
void column_plates_below(V& v, const int&) { SFIGCG(kPlatesBelow, 4, v.IB, v.IH); }

// A column with its hoop and the interior legs NB - 2 and NH - 2 (also drawn
// after the accept call, from the input record).
void column_hoop_legs(Pool& v, const int&) { FIGSTRIP(v.IB, v.IH, v.NB, v.NH); }

// A column enlarged all round to b1 x h1, its hoop without interior legs.
void enlarged_column(V& v, const int&) { SFIG1A(false, v.IB, v.IH, v.IB1, v.IH1, 2, 2); }

// The same with bars on the side faces.
void enlarged_column_side_bars(V& v, const int&) { SFIG1A(true, v.IB, v.IH, v.IB1, v.IH1, 2, 2); }

// A column with an angle at each corner, no bars drawn.
void four_angles_no_bars(V& v, const int&) { SFIGCG(kFourAngles, 0, v.IB, v.IH); }

// A column with an angle at each corner and four bars.
void four_angles(V& v, const int&) { SFIGCG(kFourAngles, 4, v.IB, v.IH); }

// A column with angles at the top corners and four bars.
void top_angles(V& v, const int&) { SFIGCG(kTopAngles, 4, v.IB, v.IH); }

// A beam with a layer on its soffit and one on its top.
void soffit_and_top_layer(V& v, const int&) {
  SFIGPC(kSoffitAndTopLayer, v.IB, v.IH, v.IBF, v.IHF, 0, v.IA, 0, v.ASB, 0.0f);
}

// The existing section of the appraisal checks.
void existing_section(V& v, const int&) { BPUTFIG1(1, 4, v.IB, v.IH, 0); }

// A beam enlarged under its soffit with the added bars.
void beam_enlarged_below(V& v, const int&) {
  FIGTZ(kBeamBelowWithBars, 2, v.IB, v.IH, v.IBF, v.IHF, v.IH01, 0, v.ASB);
}

// A beam in shear with welded U-hoops.
void beam_welded_hoops(V& v, const int&) { SFIG13(kHoops, 4, v.IB, v.IH0, v.IH01, v.IB); }

// The same with the layer below, its existing height drawn as h01 (also
// drawn after the fill call, from the input record).
void beam_hoops_on_h01(Pool& v, const int&) { SFIG13(kHoopsLayerBelow, 4, v.IB, v.IH01, v.IH01, v.IB); }

// A beam in shear jacketed on three sides with anchored hoops (also drawn
// after the accept call, from the input record).
void beam_three_sided_jacket(Pool& v, const int&) {
  SFIG1067(4, v.IB, preview::length_sum(v.IH0, v.IA), v.IH01, v.IB2, v.IT, 0);
}

// A column enlarged all round: b0 x h0 to b x h, or a circular one (b0 = 0)
// of diameter h0 to h.
void enlarged_column_or_ring(V& v, const int&) {
  if (v.IB0 > 0) ZDCFIG(v.IB0, v.IH0, v.IB, v.IH);
  else DBCIRCLE(v.IH0, v.IH, 0);
}

// A b0 x h0 column whose outer layer b thick is replaced.
void replaced_layer(V& v, const int&) { ZDCFIG(v.IB0 - 2 * v.IB, v.IH0 - 2 * v.IB, v.IB0, v.IH0); }

// A beam with external tendons.
void beam_tendons(V& v, const int&) {
  SFIGPC(kTendons, v.IB, v.IH, v.IBF, v.IHF, v.IU, v.IA, v.IAP, v.ASB, 0.0f);
}

// A beam in shear with plates on its sides.
void beam_side_plates(V& v, const int&) { SFIG13(kSidePlates, 4, v.IB, v.IH, v.IHSP, v.IB); }

// A beam in shear with a U-wrapped sheet.
void beam_u_wrapped_sheet(V& v, const int&) {
  SFIG13(kUWrappedSheet, 4, v.IB, v.IH, v.IH - v.IT, v.IB);
}

// A beam with mesh and mortar up the sides to the flange (h - hf).
void mesh_below_flange(V& v, const int& CODE) {
  SFIG603(CODE, v.KZY, 4, v.IB, v.IH, v.IH - v.IHF, v.IB);
}

// A beam with mesh and mortar up the sides to the height in IHF.
void mesh_to_height(V& v, const int& CODE) { SFIG603(CODE, v.KZY, 4, v.IB, v.IH, v.IHF, v.IB); }

// A beam with plates or angles under its soffit.
void soffit_angles_or_plate(V& v, const int&) {
  // an angle drawing when the plate-or-angle field holds 1 or more; a top plate when A'sp is given
  const SoffitWork& k = v.IAA >= 1 ? kBottomAngles : kSoffitLayer;
  const int m = v.ASPB < 0.01f ? 0 : 1;
  SFIGPC(k, v.IB, v.IH, v.IBF, v.IHF, 0, v.IA, m, v.ASB, v.ASPB);
}

// A ribbed slab with strips bonded under the ribs.
void ribbed_slab_strips(V& v, const int& CODE) {
  v.ASPB = 1.0f;
  SFIGBH(CODE, v.IH1, v.IH, v.IBF, v.IH2, v.IA, v.NK, 0, v.ASB, v.ASPB);
}

// A beam-column joint with its column enlarged, the beams on one side
// only when the check box says so.
void enlarged_joint(V& v, const int&) {
  const int one_side = v.KSBM > 0 ? 1 : 0;
  FIGJZ(v.IB1, v.IH1, v.IB, v.IH, v.LB, v.HB, v.IEC, one_side);
}

// A beam with a rope layer on its soffit and a band on its sides.
void soffit_and_side_ropes(V& v, const int&) {
  // Height of the side rope band, no more than h (the product of two
  // six-digit fields would not fit an int).
  v.IH1 = static_cast<int>(std::clamp(static_cast<long long>(v.NR) * v.JS, 0LL,
                                      static_cast<long long>(std::max(v.IH, 0))));
  SFIGPC(kSoffitLayerAndLegs, v.IB, v.IH, v.IBF, v.IHF, 0, v.IA, v.IH1, v.ASB, 0.0f);
}

// Figures whose routine belongs to a method group are hooked in by that group
// (the comment in the row gives the call). In them, edge(IHEF) is the far edge
// distance of an anchor group: 600, or 1.5 IHEF + 1 truncated when 1.5 IHEF
// exceeds 600.

// The row of a code as the table writes it, before the method groups hook
// their routines into it; nullopt for a number that is no calculation code.
std::optional<TypeRow> table_row(int code) {
  switch (code) {
    case 101:
      return TypeRow{.code = 101,
        .dialog = 102, .small_height = 145, .full_height = 300, .group = 1,
        .dialog_name = "GPDLGZDZ", .calc_name = "QOVZDZ", .order = 'U',
        .result = "增大梁正截面设计.OUT",
        .error_title = "增大截面法梁正截面设计",
        .view = "增大梁正截面设计.OUT", .view_note = ViewNote::AsciiColon,
        .redraw_height = 145,
        .reads = {R(1007, &V::ASB), I(1059, &V::IB), I(1086, &V::IH01), I(1089, &V::IH), I(1119, &V::IBF), I(1090, &V::IHF)},
        .figure = beam_enlarged_below,
      };
    case 102:
      return TypeRow{.code = 102,
        .dialog = 102, .small_height = 145, .full_height = 300, .group = 1,
        .title = "QOV-102增大截面法加固受弯构件正截面承载力复核",
        .texts = {{1038, "新增As/mm^2"}},
        .dialog_name = "GPDLGZDZ", .calc_name = "QOVZDZ", .order = 'U',
        .result = "增大梁正截面复核.OUT",
        .error_title = "增大截面法梁正截面复核",
        .view = "增大梁正截面复核.out",
        .redraw_height = 145,
        .reads = {R(1007, &V::ASB), I(1059, &V::IB), I(1086, &V::IH01), I(1089, &V::IH), I(1119, &V::IBF), I(1090, &V::IHF)},
        .figure = beam_enlarged_below,
      };
    case 103:
      return TypeRow{.code = 103,
        .dialog = 106, .small_height = 135, .full_height = 300, .group = 1,
        .emptied = {1030, 1016, 1008, 1004, 1055, 1031},
        .hidden = {1090, 1057, 1119, 1037},
        .dialog_name = "GPDLGSBV", .calc_name = "QOVB103", .order = 'U',
        .result = "增大梁受剪UH设计.OUT",
        .error_title = "增大梁斜截面设计",
        .view = "增大梁受剪UH设计.out",
        .redraw_height = 135,
        // 103 finds h0: field 1119 is hidden and holds the last stored value,
        // so the height drawn and labelled "原" is h01, as the dialog routine
        // draws it after "计算".
        .reads = {I(1086, &V::IB), I(1089, &V::IH01)},
        .figure = beam_hoops_on_h01,
        .after_fill = [](Pool&, const int& CODE) {
          // From what the fields show: the input record's values, or the
          // defaults when there is none.
          PreviewVars shown;
          WDialogGetInteger(1086, shown.IB);
          WDialogGetInteger(1089, shown.IH01);
          IGrSelect(3, 1003);
          beam_hoops_on_h01(shown, CODE);
        },
      };
    case 104:
      return TypeRow{.code = 104,
        .dialog = 106, .small_height = 135, .full_height = 300, .group = 1,
        .title = "QOV-104梁斜截面焊U形箍加固设计(已知h0求新混凝土)",
        .emptied = {1030, 1016, 1031, 1055, 1045},
        .hidden = {1090, 1057, 1037, 1039, 1103, 1040, 1069},
        .dialog_name = "GPDLGSBV", .calc_name = "QOVBV104", .order = 'U',
        .result = "增大梁受剪UC设计.OUT",
        .error_title = "增大梁斜截面复核",
        .view = "增大梁受剪UC设计.out",
        .redraw_height = 135,
        .reads = {I(1086, &V::IB), I(1119, &V::IH0), I(1089, &V::IH01)},
        .figure = beam_welded_hoops,
      };
    case 105:
      return TypeRow{.code = 105,
        .dialog = 106, .small_height = 135, .full_height = 300, .group = 1,
        .title = "QOV-105梁斜截面焊U形箍加固复核",
        .emptied = {1030, 1016, 1031, 1055, 1020},
        .hidden = {1090, 1057, 1037, 1015},
        .dialog_name = "GPDLGSBV", .calc_name = "QOVBV105", .order = 'U',
        .result = "增大梁受剪Ｕ复核.OUT",
        .view = "增大梁受剪Ｕ复核.out",
        .redraw_height = 135,
        .reads = {I(1086, &V::IB), I(1119, &V::IH0), I(1089, &V::IH01)},
        .figure = beam_welded_hoops,
      };
    case 106:
      return TypeRow{.code = 106,
        .dialog = 106, .small_height = 135, .full_height = 300, .group = 1,
        .title = "QOV-106梁斜截面混凝土三面围套并加锚式箍加固设计",
        .dialog_name = "GPDLGSBV", .calc_name = "QOVB107", .order = 'U',
        .result = "增梁受剪围套设计.OUT",
        .view = "增梁受剪围套设计.out",
        .redraw_height = 135,
        .reads = {I(1086, &V::IB), I(1057, &V::IA), I(1119, &V::IH0), I(1089, &V::IH01), I(1090, &V::IB2), I(1120, &V::IT)},
        .figure = beam_three_sided_jacket,
      };
    case 107:
      return TypeRow{.code = 107,
        .dialog = 106, .small_height = 135, .full_height = 300, .group = 1,
        .title = "QOV-107梁斜截面混凝土三面围套并加锚式箍加固复核",
        .texts = {{1020, "Asv2/s2(mm)"}},
        .dialog_name = "GPDLGSBV", .calc_name = "QOVB107", .order = 'U',
        .result = "增梁受剪围套复核.OUT",
        .view = "增梁受剪围套复核.out",
        .redraw_height = 135,
        .reads = {I(1086, &V::IB), I(1057, &V::IA), I(1119, &V::IH0), I(1089, &V::IH01), I(1090, &V::IB2), I(1120, &V::IT)},
        .figure = beam_three_sided_jacket,
        .after_accept = [](Pool& v, const int& CODE) {
          IGrSelect(3, 1003);
          beam_three_sided_jacket(v, CODE);
        },
      };
    case 108:
      return TypeRow{.code = 108,
        .dialog = 137, .small_height = 145, .full_height = 300, .group = 1,
        .emptied = {1085, 1186, 1187, 1188, 1010},
        .texts = {{1039, "新配纵筋"}},
        .hidden = {1017, 1090, 1120, 1052, 1054},
        .dialog_name = "GPDLGZCS", .calc_name = "REVOZEZ", .order = 'U',
        .result = "增截面轴压柱设计.OUT",
        .error_title = "增大截面加固轴压柱设计",
        .view = "增截面轴压柱设计.out",
        .redraw_height = 0,
        .reads = {I(1059, &V::IB0), I(1086, &V::IH0), I(1089, &V::IB), I(1119, &V::IH)},
        .figure = enlarged_column_or_ring,
      };
    case 109:
      return TypeRow{.code = 109,
        .dialog = 137, .small_height = 145, .full_height = 300, .group = 1,
        .title = "QOV-109增大截面法加固轴心受压柱复核",
        .emptied = {1085, 1186, 1187, 1188, 1010},
        .texts = {{1039, "新配纵筋"}, {1080, "补配A\"s/mm^2"}},
        .hidden = {1017, 1090, 1120, 1052, 1054},
        .dialog_name = "GPDLGZCS", .calc_name = "REVOZEZ", .order = 'U',
        .result = "增截面轴压柱复核.OUT",
        .error_title = "增大截面加固轴压柱复核",
        .view = "增截面轴压柱复核.out",
        .redraw_height = 0,
        .reads = {I(1059, &V::IB0), I(1086, &V::IH0), I(1089, &V::IB), I(1119, &V::IH)},
        .figure = enlarged_column_or_ring,
      };
    case 110:
      return TypeRow{.code = 110,
        .dialog = 105, .small_height = 145, .full_height = 300, .group = 0,
        .title = "QOV-110增大截面法偏心受压正截面对称配筋加固设计",
        .emptied = {1055, 1056, 1078, 1075, 1079, 1085, 1186, 1072},
        .texts = {{1063, "内力(输入)"}},
        .hidden = {1015, 1043, 1023},
        .dialog_name = "GPDLGSMN", .calc_name = "QOVRPJD", .order = 'N',
        .result = "增截面柱对称设计.OUT",
        .error_title = "增大截面法偏心受压正截面对称配筋加固设计",
        .view = "增截面柱对称设计.out",
        .redraw_height = 145,
        .reads = {I(1086, &V::IB1), I(1119, &V::IB), I(1089, &V::IH1), I(1090, &V::IH)},
        .figure = enlarged_column,
      };
    case 111:
      return TypeRow{.code = 111,
        .dialog = 105, .small_height = 145, .full_height = 300, .group = 0,
        .title = "QOV-111增大截面法偏心受压正截面非对称配筋加固设计",
        .emptied = {1038, 1078, 1075, 1186},
        .texts = {{1063, "内力(输入)"}},
        .hidden = {1043},
        .dialog_name = "GPDLGSMN", .calc_name = "QOVRPJSN", .order = 'N',
        .result = "增大柱非对称设计.OUT",
        .error_title = "增大截面法偏心受压正截面非对称配筋加固设计",
        .view = "增大柱非对称设计.out",
        .redraw_height = 145,
        .reads = {I(1086, &V::IB1), I(1119, &V::IB), I(1089, &V::IH1), I(1090, &V::IH)},
        .figure = enlarged_column,
      };
    case 112:
      return TypeRow{.code = 112,
        .dialog = 105, .small_height = 145, .full_height = 300, .group = 0,
        .title = "QOV-112对称加固偏压柱正截面承载力复核(已知e0求N)",
        .emptied = {1038, 1071},
        .texts = {{1014, "e0/mm"}, {1058, "Mn/Mm"}},
        .hidden = {1021},
        .dialog_name = "GPDLGSMN", .calc_name = "QOVZDCC", .order = 'N',
        .result = "偏压截面加固复核.OUT",
        .error_title = "增大截面法偏心受压正截面加固复核",
        .view = "偏压截面加固复核.out",
        .redraw_height = 145,
        .reads = {I(1086, &V::IB1), I(1119, &V::IB), I(1089, &V::IH1), I(1090, &V::IH)},
        .figure = enlarged_column,
      };
    case 113:
      return TypeRow{.code = 113,
        .dialog = 138, .small_height = 145, .full_height = 300, .group = 1,
        .emptied = {1079, 1187, 1085, 1186, 1188, 1011, 1049},
        .hidden = {1061, 1076},
        .dialog_name = "GPDLGZZV", .calc_name = "QOVCV113", .order = 'N',
        .result = "增截面柱受剪设计.OUT",
        .view = "增截面柱受剪设计.out",
        .redraw_height = 145,
        .reads = {I(1089, &V::IB1), I(1090, &V::IB), I(1119, &V::IH1), I(1120, &V::IH)},
        .figure = enlarged_column_side_bars,
      };
    case 114:
      return TypeRow{.code = 114,
        .dialog = 138, .small_height = 145, .full_height = 300, .group = 1,
        .title = "QOV-114对称增大截面柱受剪承载力复核",
        .emptied = {1071},
        .hidden = {1021},
        .dialog_name = "GPDLGZZV", .calc_name = "QOVCV113", .order = 'N',
        .result = "增截面柱受剪复核.OUT",
        .view = "增截面柱受剪复核.out",
        .redraw_height = 145,
        .reads = {I(1089, &V::IB1), I(1090, &V::IB), I(1119, &V::IH1), I(1120, &V::IH)},
        .figure = enlarged_column_side_bars,
      };
    case 115:
      return TypeRow{.code = 115,
        .dialog = 123, .small_height = 145, .full_height = 300, .group = 1,
        .dialog_name = "GPDLG115", .calc_name = "CHARA", .order = 'N',
        .result = "增大截面柱配筋率.OUT",
        .error_title = "增大截面法柱配筋率、配箍率计算",
        .view = "增大截面柱配筋率.out",
        .redraw_height = 145,
        .reads = {I(1089, &V::IB1), I(1119, &V::IH1), I(1090, &V::IB), I(1120, &V::IH), I(1057, &V::NB), I(1059, &V::NH)},
        .figure = [](V& v, const int& CODE) { SFIG1A(true, v.IB, v.IH, v.IB1, v.IH1, v.NB, v.NH); },
      };
    case 116:
      return TypeRow{.code = 116,
        .dialog = 135, .small_height = 130, .full_height = 300, .group = 1,
        .emptied = {1041, 1188},
        .texts = {{1006, "a"}},
        .hidden = {1039},
        .dialog_name = "GPDLG116", .calc_name = "QOVC0116", .order = 'N',
        .result = "大偏压柱单侧增大.OUT",
        .error_title = "大偏压柱受拉侧增大截面受压弯承载力设计",
        .view = "大偏压柱单侧增大.out",
        .redraw_height = 130,
        .reads = {I(1089, &V::IB), I(1119, &V::IH), I(1057, &V::IH1)},
        .figure = [](V& v, const int& CODE) { FIGTZ(kColumnBelow, 4, v.IB, v.IH1, 0, 0, v.IH, 0, 1.0f); },
      };
    case 117:
      return TypeRow{.code = 117,
        .dialog = 135, .small_height = 130, .full_height = 300, .group = 1,
        .title = "QOV-117偏压柱受压侧增大截面加固设计",
        .texts = {{1032, "=a"}},
        .dialog_name = "GPDLG116", .calc_name = "QOVC0116", .order = 'N',
        .result = "偏压柱受压侧增大.OUT",
        .error_title = "偏压柱受压侧增大截面受压弯承载力设计",
        .view = "偏压柱受压侧增大.out",
        .redraw_height = 130,
        .reads = {I(1089, &V::IB), I(1119, &V::IH), I(1057, &V::IH1)},
        .figure = [](V& v, const int& CODE) { FIGTZ(kColumnAbove, 4, v.IB, v.IH1, 0, 0, v.IH, 0, 1.0f); },
      };
    case 118:
      return TypeRow{.code = 118,
        .dialog = 152, .small_height = 175, .full_height = 300, .group = 1,
        .dialog_name = "GPDWVC", .calc_name = "WUGWVC", .order = 'N',
        .result = "剪力墙增厚抗剪力.OUT",
        .error_title = "剪力墙增大截面加固受剪、受轴压承载力设计",
        .view = "剪力墙增厚抗剪力.out",
        .redraw_height = 175,
        .reads = {I(1059, &V::IB), I(1086, &V::IH), I(1089, &V::IBF), I(1119, &V::IHF), I(1090, &V::IBB), I(1120, &V::IHB), I(1121, &V::IT), I(1122, &V::MZ1)},
        .figure = [](V& v, const int& CODE) {
          FIGI(13, 0, v.IB, v.IT, v.IH, v.MZ1, static_cast<float>(v.IBB), static_cast<float>(v.IHB),
               static_cast<float>(v.IBF), static_cast<float>(v.IHF), 0.0f);
        },
      };
    case 119:
      return TypeRow{.code = 119,
        .dialog = 156, .small_height = 145, .full_height = 300, .group = 1,
        .dialog_name = "GPDLGBYZ", .calc_name = "QOVBYZ", .order = 'N',
        .result = "梁受压区增大复核.OUT",
        .error_title = "梁仅在受压区增大截面加固承载力复核",
        .view = "梁受压区增大复核.out",
        .redraw_height = 145,
        .reads = {I(1042, &V::IB), I(1057, &V::IH1), I(1059, &V::IDH), R(1015, &V::ASB)},
        .figure = [](V& v, const int& CODE) { FIGTZ(kAddedTopLayer, 2, v.IB, v.IH1 + v.IDH, 0, 0, v.IDH, 0, v.ASB); },
      };
    case 120:
      return TypeRow{.code = 120,
        .dialog = 159, .small_height = 170, .full_height = 320, .group = 1,
        .dialog_name = "GPDCCZD", .calc_name = "QOVCCZD", .order = 'N',
        .result = "偏压圆柱增大设计.OUT",
        .view = "偏压圆柱增大设计.out",
        .redraw_height = 0,
        .reads = {I(1042, &V::ID1), I(1086, &V::ID2)},
        .figure = [](V& v, const int& CODE) { DBCIRCLE(v.ID1, v.ID2, 0); },
      };
    case 121:
      return TypeRow{.code = 121,
        .dialog = 138, .small_height = 145, .full_height = 300, .group = 1,
        .title = "QOV-121圆形截面柱受剪加固承载力复核",
        .emptied = {1002, 1031, 1080, 1073, 1071},
        .texts = {{1005, "D"}, {1038, "D"}},
        .hidden = {1089, 1090, 1021},
        .dialog_name = "GPDLGZZV", .calc_name = "QOVCV113", .order = 'N',
        .result = "圆形柱斜截面复核.OUT",
        .view = "圆形柱斜截面复核.out",
        .redraw_height = 145,
        .reads = {I(1086, &V::JZS), I(1119, &V::ID1), I(1120, &V::ID2)},
        .figure = [](V& v, const int& CODE) { DBCIRCLE(v.ID1, v.ID2, v.JZS); },
      };
    case 201:
      return TypeRow{.code = 201,
        .dialog = 137, .small_height = 145, .full_height = 300, .group = 2,
        .title = "QOV-201置换混凝土加固法轴压柱设计（求置换混凝土厚度）",
        .emptied = {1006, 1008, 1004, 1031, 1085, 1186, 1187, 1188, 1010},
        .texts = {{1039, "施工支顶"}, {1011, "既有b=0为圆形截面柱"}},
        .hidden = {1089, 1119, 1017, 1090, 1120, 1052, 1054},
        .dialog_name = "GPDLGZCS", .calc_name = "QOVZHCF", .order = 'U',
        .result = "置换法轴压柱求Ac.OUT",
        .error_title = "置换混凝土法轴压柱设计(求置换混凝土厚度)",
        .view = "置换法轴压柱求Ac.out",
        .redraw_height = 145,
        .reads = {I(1059, &V::IB0), I(1086, &V::IH0)},
        .figure = [](V& v, const int& CODE) { ZDCFIG(v.IB0 - 100, v.IH0 - 100, v.IB0, v.IH0); },
      };
    case 202:
      return TypeRow{.code = 202,
        .dialog = 137, .small_height = 145, .full_height = 300, .group = 2,
        .title = "QOV-202置换混凝土加固法轴压柱设计（求置换混凝土强度等级）",
        .emptied = {1008, 1004, 1031, 1072, 1085, 1186, 1187, 1188, 1010},
        .texts = {{1006, "置换厚度"}, {1039, "施工支顶"}, {1011, "既有b=0为圆形截面柱"}},
        .hidden = {1119, 1036, 1017, 1090, 1120, 1052, 1054},
        .dialog_name = "GPDLGZCS", .calc_name = "QOVZHCF", .order = 'U',
        .result = "置换法轴压柱求CS.OUT",
        .error_title = "置换混凝土法轴压柱设计(求置换混凝土强度等级)",
        .view = "置换法轴压柱求CS.out",
        .redraw_height = 145,
        .reads = {I(1059, &V::IB0), I(1086, &V::IH0), I(1089, &V::IB)},
        .figure = replaced_layer,
      };
    case 203:
      return TypeRow{.code = 203,
        .dialog = 137, .small_height = 145, .full_height = 300, .group = 2,
        .title = "QOV-203置换混凝土加固法轴压柱复核",
        .emptied = {1008, 1080, 1085, 1186, 1187, 1188, 1010},
        .texts = {{1006, "置换厚度"}, {1039, "施工支顶"}, {1011, "既有b1=0为圆形截面柱"}},
        .hidden = {1119, 1015, 1017, 1090, 1120, 1052, 1054},
        .dialog_name = "GPDLGZCS", .calc_name = "QOVZHCF", .order = 'U',
        .result = "置换法轴压柱复核.OUT",
        .error_title = "置换混凝土法轴压柱复核",
        .view = "置换法轴压柱复核.out",
        .redraw_height = 145,
        .reads = {I(1059, &V::IB0), I(1086, &V::IH0), I(1089, &V::IB)},
        .figure = replaced_layer,
      };
    case 204:
      return TypeRow{.code = 204,
        .dialog = 130, .small_height = 145, .full_height = 300, .group = 2,
        .dialog_name = "GPDLGSEN", .calc_name = "QOVEN204", .order = 'U',
        .result = "置换法偏压柱设计.OUT", .readback = "置换法偏压柱设计.out",
        .error_title = "置换混凝土法偏压柱设计(求hn)",
        .view = "置换法偏压柱设计.out",
        .redraw_height = 145,
        .reads = {I(1086, &V::IB), I(1089, &V::IH)},
        .figure = [](V& v, const int& CODE) {
          v.IHN = v.IH / 4;
          SFIGZH(CODE, v.IB, v.IH, v.IHN);
        },
      };
    case 205:
      return TypeRow{.code = 205,
        .dialog = 128, .small_height = 145, .full_height = 300, .group = 2,
        .dialog_name = "GPDLGSEN", .calc_name = "QOVEN", .order = 'U',
        .calc_button = 1123,
        .result = "置换法偏压柱复核.out ", .readback = "置换法偏压柱复核.out",
        .error_title = "置换混凝土法偏压柱复核(已知e0求N)",
        .view = "置换法偏压柱复核.out",
        .redraw_height = 145,
        .reads = {I(1086, &V::IB), I(1089, &V::IH)},
        .figure = [](V& v, const int& CODE) { SFIGZH(CODE, v.IB, v.IH, v.IHN); },
      };
    case 206:
      return TypeRow{.code = 206,
        .dialog = 108, .small_height = 145, .full_height = 300, .group = 2,
        .title = "QOV-206置换混凝土加固梁设计（求置换混凝土厚度）",
        .emptied = {1045, 1038, 1011, 1041, 1022, 1031},
        .hidden = {1017, 1089, 1090, 1059},
        .dialog_name = "GPDLGSZB", .calc_name = "QOV0206", .order = 'U',
        .result = "置换法受弯梁设计.OUT",
        .error_title = "置换法受弯梁设计",
        .view = "置换法受弯梁设计.out",
        .redraw_height = 145,
        .reads = {I(1086, &V::IB), I(1119, &V::IH)},
        .figure = [](V& v, const int& CODE) { SFIGBMT(4, v.IB, v.IH, 0, 0, 60); },
        .after_readback = [](Pool& v, const int& CODE) {
          IGrSelect(3, 1003);
          SFIGBMT(4, v.IB, v.IH, 0, 0, v.IHN);
        },
      };
    case 207:
      return TypeRow{.code = 207,
        .dialog = 108, .small_height = 145, .full_height = 300, .group = 2,
        .title = "QOV-207置换混凝土法受弯构件正截面承载力复核",
        .emptied = {1045},
        .hidden = {1017},
        .dialog_name = "GPDLGSZB", .calc_name = "QOVZHBM", .order = 'U',
        .result = "置换法受弯梁复核.OUT",
        .error_title = "置换法受弯梁复核",
        .view = "置换法受弯梁复核.out",
        .redraw_height = 145,
        .reads = {I(1086, &V::IB), I(1119, &V::IH), I(1090, &V::IHF), I(1059, &V::IBF), I(1089, &V::IHN)},
        .figure = [](V& v, const int& CODE) { SFIGBMT(4, v.IB, v.IH, v.IBF, v.IHF, v.IHN); },
      };
    case 301:
      return TypeRow{.code = 301,
        .dialog = 107, .small_height = 163, .full_height = 300, .group = 3,
        .emptied = {1030, 1072, 1080, 1075, 1047, 1085, 1078, 1186, 1187, 1049, 1073, 1081, 1108},
        .texts = {{1013, "作用弯矩(输入)"}},
        .hidden = {1017, 1043, 1023, 1120, 1086, 1048, 1060, 1103, 1121, 1122, 1052, 1026, 1027},
        .dialog_name = "GPDLGSPB", .calc_name = "QOVPCBM", .order = 'U',
        .result = "PC加固受弯梁设计.OUT",
        .view = "PC加固受弯梁设计.out",
        .redraw_height = 163,
        .reads = {I(1119, &V::IB), I(1123, &V::IH), I(1125, &V::IHF), I(1091, &V::IU), I(1042, &V::IA), I(1059, &V::IBF), I(1089, &V::IAP)},
        .figure = [](V& v, const int& CODE) { SFIGPC(kTendonsBelow, v.IB, v.IH, v.IBF, v.IHF, v.IU, v.IA, v.IAP, v.ASB, 0.0f); },
      };
    case 302:
      return TypeRow{.code = 302,
        .dialog = 107, .small_height = 163, .full_height = 300, .group = 3,
        .title = "QOV-302普通钢筋下撑式拉杆加固梁受弯设计",
        .emptied = {1030, 1072, 1080, 1047, 1075, 1078, 1055, 1071, 1085, 1186, 1187, 1049, 1073, 1081, 1108, 1074},
        .texts = {{1013, "作用弯矩(输入)"}},
        .hidden = {1017, 1023, 1043, 1086, 1090, 1039, 1103, 1060, 1120, 1048, 1121, 1122, 1052, 1026, 1027, 1091},
        .dialog_name = "GPDLG302", .calc_name = "QOVB302", .order = 'U',
        .result = "普筋PC加固梁设计.OUT",
        .view = "普筋PC加固梁设计.out",
        .redraw_height = 163,
        .reads = {I(1119, &V::IB), I(1123, &V::IH), I(1125, &V::IHF), I(1091, &V::IU), I(1042, &V::IA), I(1059, &V::IBF), I(1089, &V::IAP)},
        .figure = beam_tendons,
      };
    case 303:
      return TypeRow{.code = 303,
        .dialog = 107, .small_height = 163, .full_height = 300, .group = 3,
        .title = "QOV-303无粘结钢绞线下撑式拉杆加固梁受弯承载力、裂缝、变形复核",
        .dialog_name = "GPDLGSPB", .calc_name = "SPCB303", .order = 'U',
        .result = "PC加固受弯梁复核.OUT",
        .view = "PC加固受弯梁复核.out",
        .redraw_height = 163,
        .reads = {I(1119, &V::IB), I(1123, &V::IH), I(1125, &V::IHF), I(1091, &V::IU), I(1042, &V::IA), I(1059, &V::IBF), I(1089, &V::IAP)},
        .figure = beam_tendons,
      };
    case 304:
      return TypeRow{.code = 304,
        .dialog = 148, .small_height = 163, .full_height = 300, .group = 3,
        .dialog_name = "GPDLGSPV", .calc_name = "SPCB304", .order = 'U',
        .result = "PC加固梁受剪复核.OUT",
        .view = "PC加固梁受剪复核.out",
        .redraw_height = 160,
        .reads = {I(1042, &V::IA), I(1057, &V::IB), I(1121, &V::IH), I(1059, &V::IBF), I(1122, &V::IHF), I(1089, &V::IAP)},
        .figure = [](V& v, const int& CODE) { SFIGPC(kTendons, v.IB, v.IH, v.IBF, v.IHF, 0, v.IA, v.IAP, 0, 0.0f); },
      };
    case 305:
      return TypeRow{.code = 305,
        .dialog = 101, .small_height = 122, .full_height = 280, .group = 3,
        .emptied = {1006, 1008, 1010, 1011, 1018, 1186, 1187, 1188, 1020, 1022},
        .texts = {{1080, "A’s0/mm^2"}},
        .hidden = {1059, 1057, 1015, 1017, 1019, 1060, 1040, 1112, 1115},
        .dialog_name = "GPDLG305", .calc_name = "QOV305", .order = 'U',
        .result = "型钢PS轴压柱复核.OUT",
        .error_title = "单偏压柱复核弯矩(已知N求Mu)",
        .view = "型钢PS轴压柱复核.out",
        .redraw_height = 122,
        .reads = {I(1086, &V::IB), I(1089, &V::IH)},
        .figure = four_angles_no_bars,
      };
    case 306:
      return TypeRow{.code = 306,
        .dialog = 101, .small_height = 122, .full_height = 280, .group = 3,
        .title = "QOV-306单侧型钢预应力撑杆加固偏心受压柱复核",
        .emptied = {1008, 1010, 1011},
        .texts = {{1188, "Mn"}, {1080, "As0=A’s0/mm^2"}},
        .hidden = {1059, 1060, 1040, 1112, 1115},
        .dialog_name = "GPDLG306", .calc_name = "QOV306", .order = 'U',
        .result = "型钢PS偏压柱复核.OUT",
        .view = "型钢PS偏压柱复核.out",
        .redraw_height = 122,
        .reads = {I(1086, &V::IB), I(1089, &V::IH)},
        .figure = top_angles,
      };
    case 307:
      return TypeRow{.code = 307,
        .dialog = 101, .small_height = 122, .full_height = 280, .group = 3,
        .title = "QOV-307单侧型钢预应力撑杆加固偏心受压排架柱复核",
        .emptied = {1008, 1010, 1011, 1188},
        .texts = {{1187, "M/kN·m"}, {1079, "柱计算长度lo/mm"}, {1080, "As0=A’s0/mm^2"}},
        .hidden = {1059, 1060, 1040, 1019, 1112, 1115},
        .dialog_name = "GPDLG306", .calc_name = "QOV307", .order = 'U',
        .result = "型钢PS排架柱复核.OUT",
        .view = "型钢PS排架柱复核.out",
        .redraw_height = 122,
        .reads = {I(1086, &V::IB), I(1089, &V::IH)},
        .figure = top_angles,
      };
    case 401:
      return TypeRow{.code = 401,
        .dialog = 132, .small_height = 145, .full_height = 300, .group = 4,
        .texts = {{1186, "轴心压力N/kN"}},
        .dialog_name = "GPDLGWBX", .calc_name = "QOVWBXF", .order = 'U',
        .result = "粘型钢轴压柱设计.OUT",
        .error_title = "外包型钢加固轴压柱设计",
        .view = "粘型钢轴压柱设计.out",
        .redraw_height = 145,
        .reads = {I(1059, &V::IB), I(1086, &V::IH)},
        .figure = four_angles_no_bars,
      };
    case 402:
      return TypeRow{.code = 402,
        .dialog = 132, .small_height = 145, .full_height = 300, .group = 4,
        .title = "QOV-402外粘型钢轴压柱复核",
        .dialog_name = "GPDLGWBX", .calc_name = "QOVWBXF", .order = 'U',
        .result = "粘型钢轴压柱复核.OUT",
        .error_title = "外包型钢加固轴压柱复核",
        .view = "粘型钢轴压柱复核.out",
        .redraw_height = 145,
        .reads = {I(1059, &V::IB), I(1086, &V::IH)},
        .figure = four_angles_no_bars,
      };
    case 403:
      return TypeRow{.code = 403,
        .dialog = 101, .small_height = 122, .full_height = 280, .group = 4,
        .title = "QOV-403对称配筋对称加固偏心受压柱设计",
        .emptied = {1085, 1049},
        .texts = {{1080, "As0=A’s0/mm^2"}, {1188, "Mn"}, {1187, "Mm/kN·m"}},
        .hidden = {1110, 1111, 1009, 1119, 1039},
        .dialog_name = "GPDLG403", .calc_name = "QOV403", .order = 'U',
        .result = "粘钢板偏压柱设计.OUT",
        .error_title = "粘钢板偏压柱复核",
        .view = "粘钢板偏压柱设计.out",
        .redraw_height = 122,
        .reads = {I(1086, &V::IB), I(1089, &V::IH)},
        .figure = four_angles,
      };
    case 404:
      return TypeRow{.code = 404,
        .dialog = 101, .small_height = 122, .full_height = 280, .group = 4,
        .title = "QOV-404对称配筋及加固偏心受压柱复核",
        .emptied = {1008, 1010, 1011, 1049},
        .texts = {{1080, "As0=A’s0/mm^2"}, {1187, "e0/mm"}},
        .hidden = {1110, 1111, 1009, 1059, 1119, 1112, 1115},
        .dialog_name = "GPDLG403", .calc_name = "QOV404", .order = 'U',
        .result = "粘钢板偏压柱复核.OUT",
        .view = "粘钢板偏压柱复核.out",
        .redraw_height = 122,
        .reads = {I(1086, &V::IB), I(1089, &V::IH)},
        .figure = four_angles,
      };
    case 405:
      return TypeRow{.code = 405,
        .dialog = 110, .small_height = 145, .full_height = 300, .group = 4,
        .title = "QOV-405粘钢板或角钢受弯梁设计",
        .emptied = {1085, 1079},
        .texts = {{1013, "作用弯矩M(输入)"}},
        .hidden = {1039, 1120},
        .dialog_name = "GPDLGS45", .calc_name = "QOV0405", .order = 'U',
        .result = "粘钢板受弯梁设计.OUT",
        .view = "粘钢板受弯梁设计.out",
        .redraw_height = 145,
        .reads = {I(1089, &V::IB), I(1119, &V::IH), I(1090, &V::IHF), I(1042, &V::IA), I(1059, &V::IBF), I(1086, &V::IAA), R(1021, &V::ASPB)},
        .figure = soffit_angles_or_plate,
      };
    case 406:
      return TypeRow{.code = 406,
        .dialog = 110, .small_height = 145, .full_height = 300, .group = 4,
        .title = "QOV-406粘钢板或角钢受弯梁复核",
        .emptied = {1085},
        .texts = {{1045, "Asp/mm^2"}},
        .hidden = {1039},
        .dialog_name = "GPDLGS45", .calc_name = "QOV0406", .order = 'U',
        .result = "粘钢板受弯梁复核.OUT",
        .view = "粘钢板受弯梁复核.out",
        .redraw_height = 145,
        .reads = {I(1089, &V::IB), I(1119, &V::IH), I(1090, &V::IHF), I(1042, &V::IA), I(1059, &V::IBF), I(1086, &V::IAA), R(1021, &V::ASPB)},
        .figure = soffit_angles_or_plate,
      };
    case 407:
      return TypeRow{.code = 407,
        .dialog = 109, .small_height = 145, .full_height = 300, .group = 4,
        .dialog_name = "GPDLGV47", .calc_name = "QOV0407", .order = 'U',
        .result = "粘钢板梁受剪设计.OUT",
        .error_title = "矩形截面对称配筋偏心受压排架柱承载力计算",
        .view = "粘钢板梁受剪设计.out",
        .redraw_height = 145,
        .reads = {I(1089, &V::IB), I(1090, &V::IH), I(1086, &V::IHSP)},
        .figure = beam_side_plates,
      };
    case 408:
      return TypeRow{.code = 408,
        .dialog = 109, .small_height = 145, .full_height = 300, .group = 4,
        .title = "QOV-408粘钢板梁受剪复核",
        .texts = {{1022, "箍板间距Sa/mm"}},
        .dialog_name = "GPDLGV47", .calc_name = "QOV0407", .order = 'U',
        .result = "粘钢板梁受剪复核.OUT",
        .view = "粘钢板梁受剪复核.out",
        .redraw_height = 145,
        .reads = {I(1089, &V::IB), I(1090, &V::IH), I(1086, &V::IHSP)},
        .figure = beam_side_plates,
      };
    case 409:
      return TypeRow{.code = 409,
        .dialog = 101, .small_height = 122, .full_height = 280, .group = 4,
        .title = "QOV-409大偏压柱受拉边粘钢板加固设计",
        .emptied = {1085, 1008, 1010, 1011, 1049},
        .texts = {{1080, "As0=A\"s0/mm^2"}, {1188, "Mn"}},
        .hidden = {1009, 1110, 1111, 1112, 1115, 1039, 1059, 1119},
        .dialog_name = "GPDLG403", .calc_name = "QOVC409", .order = 'U',
        .result = "大偏压柱粘钢设计.OUT",
        .error_title = "粘钢板偏压柱设计",
        .view = "大偏压柱粘钢设计.out",
        .redraw_height = 122,
        .reads = {I(1086, &V::IB), I(1089, &V::IH)},
        .figure = column_plates_below,
      };
    case 410:
      return TypeRow{.code = 410,
        .dialog = 119, .small_height = 145, .full_height = 300, .group = 4,
        .hidden = {1068, 1051, 1060},
        .dialog_name = "GPDLG403", .calc_name = "QOVC410", .order = 'U',
        .result = "大偏拉柱粘钢设计.OUT",
        .view = "大偏拉柱粘钢设计.out",
        .redraw_height = 145,
        .reads = {I(1086, &V::IB), I(1089, &V::IH)},
        .figure = column_plates_below,
      };
    case 411:
      return TypeRow{.code = 411,
        .dialog = 133, .small_height = 145, .full_height = 300, .group = 4,
        .dialog_name = "DLGCV411", .calc_name = "QOVCV411", .order = 'U',
        .result = "柱斜截面粘钢设计.OUT",
        .view = "柱斜截面粘钢设计.out",
        .redraw_height = 145,
        .reads = {I(1086, &V::IB), I(1089, &V::IH)},
        .figure = [](V& v, const int& CODE) {
          WDialogPutString(1018, "Vy");
          SFIGCG(kWrap, 4, v.IB, v.IH);
        },
      };
    case 412:
      return TypeRow{.code = 412,
        .dialog = 133, .small_height = 145, .full_height = 300, .group = 4,
        .title = "QOV-412框架柱斜截面粘扁钢加固复核",
        .texts = {{1018, "扁钢S/mm"}},
        .dialog_name = "DLGCV411", .calc_name = "QOVCV411", .order = 'U',
        .result = "柱斜截面粘钢复核.OUT",
        .view = "柱斜截面粘钢复核.out",
        .redraw_height = 145,
        .reads = {I(1086, &V::IB), I(1089, &V::IH)},
        .figure = [](V& v, const int& CODE) {
          WDialogPutString(1018, "扁钢S/mm");
          SFIGCG(kWrap, 4, v.IB, v.IH);
        },
      };
    case 413:
      return TypeRow{.code = 413,
        .dialog = 110, .small_height = 145, .full_height = 300, .group = 4,
        .title = "QOV-413粘角钢受弯梁复核",
        .emptied = {1045, 1032, 1044, 1047, 1079},
        .texts = {{1013, "作用弯矩M(输入)"}},
        .hidden = {1019, 1120, 1086},
        .dialog_name = "GPDLGS45", .calc_name = "QOVB413", .order = 'U',
        .result = "粘角钢受弯梁复核.OUT",
        .view = "粘角钢受弯梁复核.out",
        .redraw_height = 145,
        .reads = {I(1089, &V::IB), I(1119, &V::IH), I(1090, &V::IHF), I(1042, &V::IA), I(1059, &V::IBF), R(1021, &V::ASPB)},
        .figure = [](V& v, const int& CODE) {
          const int m = v.ASPB < 0.01f ? 0 : 1;
          SFIGPC(kBottomAngles, v.IB, v.IH, v.IBF, v.IHF, 0, v.IA, m, v.ASB, v.ASPB);
        },
      };
    case 414:
      return TypeRow{.code = 414,
        .dialog = 146, .small_height = 198, .full_height = 300, .group = 4,
        .toggle = 1126,
        .dialog_name = "SDLG414", .calc_name = "QOVB414", .order = 'U',
        .result = "BSPR梁的受弯设计.OUT",
        .view = "BSPR梁的受弯设计.out",
        .redraw_height = 198,
        .reads = {I(1093, &V::IB), I(1094, &V::IH), I(1059, &V::JHP), I(1119, &V::JAPB), I(1120, &V::KTB), I(1121, &V::KBS), I(1122, &V::KDS)},
        // figure (steel group): BSPFIG(4, IB, IH, JAPB, JHP, KBS, KTB, KDS);
      };
    case 415:
      return TypeRow{.code = 415,
        .dialog = 147, .small_height = 155, .full_height = 300, .group = 4,
        .toggle = 0,
        .dialog_name = "SDLG415", .calc_name = "QOVBSPV", .order = 'U',
        .result = "BSP梁的受剪复核.OUT ",
        .view = "BSP梁的受剪复核.out", .view_note = ViewNote::BlankBeforeMark,
        .redraw_height = 155,
        .reads = {I(1120, &V::IB), I(1121, &V::IH), I(1089, &V::JHP), I(1119, &V::JAPB)},
        // figure (steel group): BSPFIG(4, IB, IH, JAPB, JHP, 0, 0, 0);
      };
    case 416:
      return TypeRow{.code = 416,
        .dialog = 155, .small_height = 145, .full_height = 300, .group = 4,
        .emptied = {1032, 1044},
        .hidden = {1121, 1039},
        .dialog_name = "GPDLGS4K", .calc_name = "QOVB416", .order = 'U',
        .result = "圆孔楼板粘钢加固.OUT",
        .view = "圆孔楼板粘钢加固.out", .view_note = ViewNote::BlankBeforeMark,
        .redraw_height = 145,
        .reads = {I(1042, &V::IA), I(1059, &V::IH1), I(1089, &V::IBF), I(1119, &V::IH), I(1090, &V::IH2), I(1120, &V::NK), R(1015, &V::ASB)},
        .figure = ribbed_slab_strips,
      };
    case 417:
      return TypeRow{.code = 417,
        .dialog = 165, .small_height = 148, .full_height = 300, .group = 4,
        .emptied = {1186, 1187},
        .hidden = {1019, 1021},
        .dialog_name = "DLG417", .calc_name = "QOVC417", .order = 'U',
        .result = "钢套管轴压柱加固.OUT",
        .view = "钢套管轴压柱加固.out",
        .redraw_height = 0,
        .reads = {I(1059, &V::IB1), I(1086, &V::IB2)},
        // figure: hooked by the steel group (GTCOMBGT(1051, ..., JGT), then FRCFIG)
      };
    case 418:
      return TypeRow{.code = 418,
        .dialog = 165, .small_height = 148, .full_height = 300, .group = 4,
        .title = "QOV-418外套钢管混凝土加固偏心受压柱承载力复核",
        .dialog_name = "DLG417", .calc_name = "QOVC418", .order = 'U',
        .result = "钢套管偏压柱加固.OUT",
        .view = "钢套管偏压柱加固.out",
        .redraw_height = 0,
        .reads = {I(1059, &V::IB1), I(1086, &V::IB2)},
        // figure: hooked by the steel group (GTCOMBGT(1051, ..., JGT), then FRCFIG)
      };
    case 501:
      return TypeRow{.code = 501,
        .dialog = 104, .small_height = 145, .full_height = 300, .group = 5,
        .texts = {{1077, "作用弯矩M(输入)"}},
        .dialog_name = "GPDLGF1", .calc_name = "QOVFBBM", .order = 'U',
        .result = "梁受弯FRPGB50367.oUT",
        .error_title = "粘纤维受弯梁设计",
        .view = "梁受弯FRPGB50367.out",
        .redraw_height = 145,
        .reads = {I(1042, &V::IB), I(1119, &V::IH), I(1090, &V::IHF), I(1057, &V::IA), R(1015, &V::ASB), I(1086, &V::IBF)},
        .figure = [](V& v, const int& CODE) { SFIGPC(kSoffitLayer, v.IB, v.IH, v.IBF, v.IHF, 0, v.IA, 0, v.ASB, 0.0f); },
      };
    case 502:
      return TypeRow{.code = 502,
        .dialog = 161, .small_height = 145, .full_height = 300, .group = 5,
        .dialog_name = "GPDLGF2", .calc_name = "QOVB502", .order = 'U',
        .result = "梁受弯FRPGB50608.oUT",
        .error_title = "粘纤维受弯梁复核",
        .view = "梁受弯FRPGB50608.out",
        .redraw_height = 145,
        .reads = {I(1042, &V::IB), I(1119, &V::IH), I(1090, &V::IHF), I(1057, &V::IA), R(1015, &V::ASB), I(1086, &V::IBF), I(1121, &V::JBF)},
        .figure = [](V& v, const int& CODE) { SFIGPC(kWrappedSoffitSheet, v.IB, v.IH, v.IBF, v.IHF, 0, v.IA, v.JBF, v.ASB, 0.0f); },
      };
    case 503:
      return TypeRow{.code = 503,
        .dialog = 162, .small_height = 153, .full_height = 300, .group = 5,
        .dialog_name = "GPDLGDCVT", .calc_name = "QOV503", .order = 'U',
        .result = "粘纤维梁裂缝宽度.oUT", .readback = "粘纤维梁裂缝宽度.out",
        .view = "粘纤维梁裂缝宽度.out",
        .redraw_height = 153,
        .reads = {I(1059, &V::IB), I(1089, &V::IH), I(1086, &V::IBF), R(1019, &V::HF)},
        // figure: hooked by the fibre group (FIGIO)
      };
    case 504:
      return TypeRow{.code = 504,
        .dialog = 163, .small_height = 153, .full_height = 300, .group = 5,
        .dialog_name = "GPDLGDCVT", .calc_name = "QOVDEFLE", .order = 'U',
        .result = "粘纤维简支梁挠度.oUT",
        .view = "粘纤维简支梁挠度.out",
        .redraw_height = 153,
        .reads = {I(1059, &V::IB), I(1089, &V::IH), I(1086, &V::IBF), R(1019, &V::HF), I(1090, &V::KBF), R(1023, &V::HFB)},
        // figure: hooked by the fibre group (FIGIO)
      };
    case 505:
      return TypeRow{.code = 505,
        .dialog = 115, .small_height = 145, .full_height = 300, .group = 5,
        .dialog_name = "DLG503", .calc_name = "QOVBV503", .order = 'U',
        .result = "梁受剪FRPGB50367.OUT",
        .error_title = "粘纤维梁受剪设计(GB50367)",
        .view = "梁受剪FRPGB50367.out",
        .redraw_height = 145,
        .reads = {I(1057, &V::IB), I(1089, &V::IH), I(1119, &V::IT)},
        .figure = beam_u_wrapped_sheet,
      };
    case 506:
      return TypeRow{.code = 506,
        .dialog = 166, .small_height = 145, .full_height = 300, .group = 5,
        .dialog_name = "DLG503", .calc_name = "QOVBV503", .order = 'U',
        .result = "梁受剪FRPGB50608.OUT",
        .error_title = "粘纤维梁受剪设计(GB50608)",
        .view = "梁受剪FRPGB50608.out",
        .redraw_height = 145,
        .reads = {I(1057, &V::IB), I(1089, &V::IH), I(1119, &V::IT)},
        .figure = beam_u_wrapped_sheet,
      };
    case 507:
      return TypeRow{.code = 507,
        .dialog = 122, .small_height = 145, .full_height = 300, .group = 5,
        .dialog_name = "DLG507", .calc_name = "QOVC505", .order = 'U',
        .result = "粘纤维轴压柱复核.OUT",
        .view = "粘纤维轴压柱复核.out",
        .redraw_height = 145,
        .reads = {I(1086, &V::IB), I(1089, &V::IH)},
        .figure = wrapped_column(kWrap),
      };
    case 508:
      return TypeRow{.code = 508,
        .dialog = 131, .small_height = 145, .full_height = 300, .group = 5,
        .texts = {{1013, "作用(输入)"}},
        .dialog_name = "DLGCV506", .calc_name = "QOVCV506", .order = 'U',
        .result = "粘纤维柱受剪设计.OUT",
        .view = "粘纤维柱受剪设计.out",
        .redraw_height = 145,
        .reads = {I(1086, &V::IB), I(1089, &V::IH)},
        .figure = wrapped_column(kWrapWithoutBars),
      };
    case 509:
      return TypeRow{.code = 509,
        .dialog = 131, .small_height = 145, .full_height = 300, .group = 5,
        .title = "QOV-509粘贴纤维复合材法受压构件斜截面加固复核",
        .texts = {{1018, "Af/sf(mm)"}},
        .dialog_name = "DLGCV506", .calc_name = "QOVCV506", .order = 'U',
        .result = "粘纤维柱受剪复核.OUT",
        .error_title = "柱斜向受剪承载力设计",
        .view = "粘纤维柱受剪复核.out",
        .redraw_height = 145,
        .reads = {I(1086, &V::IB), I(1089, &V::IH)},
        .figure = wrapped_column(kWrapWithoutBars),
      };
    case 510:
      return TypeRow{.code = 510,
        .dialog = 117, .small_height = 145, .full_height = 300, .group = 5,
        .dialog_name = "GPDLG508", .calc_name = "QOVC508", .order = 'D',
        .result = "粘纤维大偏压设计.OUT",
        .view = "粘纤维大偏压设计.out",
        .redraw_height = 145,
        .reads = {I(1086, &V::IB), I(1089, &V::IH)},
        .figure = column_plates_below,
      };
    case 511:
      return TypeRow{.code = 511,
        .dialog = 117, .small_height = 145, .full_height = 300, .group = 5,
        .title = "QOV-511粘贴纤维复合材法大偏心受压构件正截面加固复核",
        .texts = {{1186, "偏心距e0/mm"}, {1187, "纤维Af/mm^2"}, {1188, "弯矩比Mn/Mm"}},
        .dialog_name = "GPDLG508", .calc_name = "QOVC509", .order = 'D',
        .result = "粘纤维大偏压复核.OUT",
        .view = "粘纤维大偏压复核.out",
        .redraw_height = 145,
        .reads = {I(1086, &V::IB), I(1089, &V::IH)},
        .figure = column_plates_below,
      };
    case 512:
      return TypeRow{.code = 512,
        .dialog = 119, .small_height = 145, .full_height = 300, .group = 5,
        .title = "QOV-512大偏拉柱受拉边粘纤维加固设计",
        .emptied = {1078},
        .hidden = {1037},
        .dialog_name = "GPDLG508", .calc_name = "QOVC510", .order = 'D',
        .result = "粘纤维大偏拉设计.OUT",
        .view = "粘纤维大偏拉设计.out",
        .redraw_height = 0,
        .reads = {I(1086, &V::IB), I(1089, &V::IH)},
        .figure = column_plates_below,
      };
    case 513:
      return TypeRow{.code = 513,
        .dialog = 119, .small_height = 145, .full_height = 300, .group = 5,
        .title = "QOV-513大偏拉柱受拉边粘纤维加固复核",
        .emptied = {1078},
        .texts = {{1186, "偏心距e0/mm"}, {1187, "纤维Af/mm^2"}},
        .hidden = {1037},
        .dialog_name = "GPDLG508", .calc_name = "QOVC511", .order = 'D',
        .result = "粘纤维大偏拉复核.OUT",
        .view = "粘纤维大偏拉复核.out",
        .redraw_height = 0,
        .reads = {I(1086, &V::IB), I(1089, &V::IH)},
        .figure = column_plates_below,
      };
    case 514:
      return TypeRow{.code = 514,
        .dialog = 158, .small_height = 175, .full_height = 320, .group = 7,
        .dialog_name = "GPDLGXYCZ", .calc_name = "QOVXWC", .order = 'U',
        .result = "纤维加固偏压圆柱.OUT",
        .view = "纤维加固偏压圆柱.out", .view_note = ViewNote::BlankBeforeMark,
        .redraw_height = 0,
        .reads = {I(1042, &V::IH)},
        .figure = [](V& v, const int& CODE) { SFIGCG(kCircularWrap, 0, 0, v.IH); },
      };
    case 515:
      return TypeRow{.code = 515,
        .dialog = 160, .small_height = 177, .full_height = 320, .group = 7,
        .dialog_name = "GPDLGXPYR", .calc_name = "QOVXPYR", .order = 'U',
        .result = "纤维加固小偏压柱.OUT",
        .view = "纤维加固小偏压柱.out", .view_note = ViewNote::BlankBeforeMark,
        .redraw_height = 0,
        .reads = {I(1042, &V::IB), I(1057, &V::IH), I(1089, &V::IRS)},
        // figure: hooked by the fibre group (GTCOMBFF(1040, ..., JHJ), then SFIG520(507, IB, IH, IRS, JHJ))
      };
    case 516:
      return TypeRow{.code = 516,
        .dialog = 112, .small_height = 180, .full_height = 300, .group = 5,
        .hidden = {1063, 1039},
        .dialog_name = "DLGS514", .calc_name = "QOVCP514", .order = 'U',
        .result = "粘纤维提高柱延性.OUT",
        .error_title = "粘贴纤维法提高柱延性(GB50367方法)",
        .view = "粘纤维提高柱延性.out",
        .redraw_height = 180,
        .reads = {I(1120, &V::IB), I(1121, &V::IH), I(1089, &V::NB), I(1119, &V::NH)},
        .figure = column_hoop_legs,
      };
    case 517:
      return TypeRow{.code = 517,
        .dialog = 112, .small_height = 180, .full_height = 300, .group = 5,
        .title = "QOV-517粘纤维复材提高柱延性计算(GB50608方法)",
        .emptied = {1018},
        .texts = {{1060, "轴压比>0.5"}, {1009, "纤维参数/mm(输入)"}, {1002, "纤维厚度Tf"}, {1008, "条带宽度Wf"}},
        .hidden = {1057},
        .dialog_name = "DLGS514", .calc_name = "QOVCP516", .order = 'U',
        .result = "粘纤维提高柱ρv.OUT ",
        .error_title = "粘贴纤维法提高柱延性(GB50608方法)",
        .view = "粘纤维提高柱ρv.out", .view_note = ViewNote::BlankBeforeMark,
        .redraw_height = 180,
        .reads = {I(1120, &V::IB), I(1121, &V::IH), I(1089, &V::NB), I(1119, &V::NH)},
        .figure = column_hoop_legs,
      };
    case 518:
      return TypeRow{.code = 518,
        .dialog = 104, .small_height = 145, .full_height = 300, .group = 5,
        .title = "QOV-518 P-FRP预应力碳纤维板梁受弯加固设计(GB50367)",
        .emptied = {1010, 1018, 1022, 1114, 1116, 1117},
        .texts = {{1068, "纤维板(输入)"}, {1077, "作用弯矩M(输入)"}},
        .hidden = {1017, 1069, 1112, 1115, 1089, 1052},
        .dialog_name = "GPDLGF1", .calc_name = "QOVPFRP1", .order = 'U',
        .result = "PFRP梁正截面设计.OUT",
        .view = "PFRP梁正截面设计.out",
        .redraw_height = 145,
        .reads = {I(1042, &V::IB), I(1119, &V::IH), I(1090, &V::IHF), I(1057, &V::IA), R(1015, &V::ASB), I(1086, &V::IBF)},
        .figure = soffit_and_top_layer,
      };
    case 519:
      return TypeRow{.code = 519,
        .dialog = 141, .small_height = 145, .full_height = 300, .group = 5,
        .title = "QOV-519 P-FRP预应力碳纤维板加固梁变形验算(GB50367)",
        .dialog_name = "GPDLG518", .calc_name = "QOVPFRP2", .order = 'U',
        .result = "PFRP梁裂缝和挠度.OUT",
        .view = "PFRP梁裂缝和挠度.out",
        .redraw_height = 145,
        .reads = {I(1042, &V::IB), I(1121, &V::IH), I(1122, &V::IHF), I(1057, &V::IA), R(1015, &V::ASB), I(1089, &V::IBF)},
        .figure = soffit_and_top_layer,
      };
    case 520:
      return TypeRow{.code = 520,
        .dialog = 155, .small_height = 145, .full_height = 300, .group = 4,
        .title = "QOV-520粘纤维加固圆孔板设计",
        .texts = {{1063, "加固用纤维布参数(输入)"}, {1078, "层厚"}},
        .dialog_name = "GPDLGS4K", .calc_name = "QOVFBBM", .order = 'U',
        .result = "粘纤维圆孔板加固.OUT",
        .view = "粘纤维圆孔板加固.out", .view_note = ViewNote::BlankBeforeMark,
        .redraw_height = 145,
        .reads = {I(1042, &V::IA), I(1059, &V::IH1), I(1089, &V::IBF), I(1119, &V::IH), I(1090, &V::IH2), I(1120, &V::NK), R(1015, &V::ASB)},
        .figure = ribbed_slab_strips,
      };
    case 521:
      return TypeRow{.code = 521,
        .dialog = 157, .small_height = 175, .full_height = 320, .group = 7,
        .emptied = {1072, 1011, 1014},
        .hidden = {1012, 1036, 1040, 1059, 1086},
        .dialog_name = "GPDLGZYB", .calc_name = "QOVXWZYB", .order = 'U',
        .result = "粘纤维降柱轴压比.OUT",
        .view = "粘纤维降柱轴压比.out", .view_note = ViewNote::BlankBeforeMark,
        .redraw_height = 0,
        .reads = {I(1042, &V::IB), I(1057, &V::IH), I(1089, &V::IRS)},
        .figure = [](V& v, const int& CODE) {
          if (v.IB == 0)
            SFIGCG(kWrap, 0, v.IB, v.IH);
          else if (v.IB > 0)
            SFIG520(507, v.IB, v.IH, v.IRS, 2);
        },
      };
    case 522:
      return TypeRow{.code = 522,
        .dialog = 164, .small_height = 145, .full_height = 300, .group = 5,
        .dialog_name = "GPDLG518", .calc_name = "QOVPFRP8", .order = 'U',
        .result = "PFRP梁承载力验算.OUT",
        .view = "PFRP梁承载力验算.out",
        .redraw_height = 145,
        .reads = {I(1042, &V::IB), I(1121, &V::IH), I(1122, &V::IHF), I(1057, &V::IA), R(1015, &V::ASB), I(1089, &V::IBF)},
        .figure = soffit_and_top_layer,
      };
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
        .emptied = {1011, 1004, 1012, 1056, 1020},
        .hidden = {1086, 1121, 1019},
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
        .emptied = {1110},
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
        .emptied = {1008},
        .texts = {{1006, "砂浆厚tm"}, {1072, "复合砂浆"}, {1080, "加固前压力No/kN"}},
        .hidden = {1119},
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
        .emptied = {1011},
        .texts = {{1006, "砂浆厚tm"}, {1008, "保护层c"}, {1072, "复合砂浆"}, {1080, "加固前压力No/kN"}},
        .dialog_name = "DLG804", .calc_name = "QOVC804", .order = 'U',
        .result = "HPFL矩加固成圆柱.OUT",
        .view = "HPFL矩加固成圆柱.out",
        .redraw_height = 145,
        .reads = {I(1059, &V::IB), I(1086, &V::IH), I(1089, &V::IT), I(1119, &V::ID)},
        // figure: hooked by the wire-rope and mortar group (RCFIG)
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
    case 901:
      return TypeRow{.code = 901,
        .dialog = 134, .small_height = 278, .full_height = 375, .group = 9,
        .emptied = {1031, 1055, 1187, 1004, 1080, 1085, 1041},
        .hidden = {1089, 1042},
        .dialog_name = "JGPDLGR", .calc_name = "QOV901", .order = 'N',
        .result = "高强钢丝平面节点.OUT",
        .view = "高强钢丝平面节点.out",
        .redraw_height = 278,
        .reads = {I(1122, &V::IB1), I(1123, &V::IH1), I(1120, &V::LB), I(1121, &V::HB), I(1042, &V::IEC), C(1060, &V::KSBM)},
        .figure = joint_figure(JointWork{.added = JointWork::StrandMesh, .plane = true}),
      };
    case 902:
      return TypeRow{.code = 902,
        .dialog = 134, .small_height = 278, .full_height = 375, .group = 9,
        .title = "QOV-902 交叉钢绞线抗震加固空间框架节点",
        .emptied = {1031, 1055, 1186, 1004, 1080, 1085, 1041, 1187},
        .hidden = {1089, 1042, 1119, 1060, 1103},
        .dialog_name = "JGPDLGR", .calc_name = "QOV901", .order = 'N',
        .result = "高强钢丝空间节点.OUT",
        .view = "高强钢丝空间节点.out",
        .redraw_height = 278,
        .reads = {I(1122, &V::IB1), I(1123, &V::IH1), I(1120, &V::LB), I(1121, &V::HB), I(1042, &V::IEC), C(1060, &V::KSBM)},
        .figure = joint_figure(JointWork{.added = JointWork::CrossedStrands}),
      };
    case 903:
      return TypeRow{.code = 903,
        .dialog = 103, .small_height = 278, .full_height = 375, .group = 9,
        .title = "QOV-903 框架节点外粘型钢抗震加固",
        .emptied = {1030, 1047, 1186, 1187, 1188, 1081, 1004, 1080, 1085, 1041},
        .hidden = {1053, 1103, 1089, 1119, 1090, 1027, 1067, 1061, 1042},
        .dialog_name = "JGPDLGR", .calc_name = "QOVJ903", .order = 'N',
        .result = "外粘型钢节点加固.OUT",
        .view = "外粘型钢节点加固.out",
        .redraw_height = 278,
        .reads = {I(1122, &V::IB1), I(1123, &V::IH1), I(1120, &V::LB), I(1121, &V::HB), I(1042, &V::IEC), C(1060, &V::KSBM)},
        .figure = joint_figure(JointWork{.added = JointWork::BondedSteel}),
      };
    case 904:
      return TypeRow{.code = 904,
        .dialog = 103, .small_height = 278, .full_height = 375, .group = 9,
        .title = "QOV-904 框架节点增大截面抗震加固设计",
        .emptied = {1030, 1047, 1081},
        .hidden = {1053, 1103, 1067, 1061, 1089, 1060},
        .dialog_name = "JGPDLGR", .calc_name = "QOVZDJD1", .order = 'A',
        .result = "增大截面节点设计.OUT",
        .view = "增大截面节点设计.out",
        .redraw_height = 278,
        .reads = {I(1122, &V::IB1), I(1123, &V::IH1), I(1120, &V::LB), I(1121, &V::HB), I(1042, &V::IEC), C(1060, &V::KSBM), I(1119, &V::IB), I(1090, &V::IH)},
        .figure = enlarged_joint,
      };
    case 905:
      return TypeRow{.code = 905,
        .dialog = 103, .small_height = 278, .full_height = 375, .group = 9,
        .title = "QOV-905 框架节点增大截面抗震加固复核",
        .emptied = {1044, 1030},
        .hidden = {1103, 1046, 1053, 1060},
        .dialog_name = "JGPDLGR", .calc_name = "QOVZDJD1", .order = 'A',
        .result = "增大截面节点复核.OUT",
        .view = "增大截面节点复核.out",
        .redraw_height = 278,
        .reads = {I(1122, &V::IB1), I(1123, &V::IH1), I(1120, &V::LB), I(1121, &V::HB), I(1042, &V::IEC), C(1060, &V::KSBM), I(1119, &V::IB), I(1090, &V::IH)},
        .figure = enlarged_joint,
      };
    case 1001:
      return TypeRow{.code = 1001,
        .dialog = 139, .small_height = 160, .full_height = 300, .group = 10,
        .emptied = {1047, 1072, 1058, 1075, 1005},
        .texts = {{1008, "下"}},
        .hidden = {1119, 1054, 1121},
        .dialog_name = "GPDLGLC", .calc_name = "SANCHOR1", .order = 'N',
        .result = "锚栓受拉抗力计算.OUT",
        .view = "锚栓受拉抗力计算.out",
        .redraw_height = 160,
        .reads = {I(1123, &V::JD), I(1122, &V::JL), I(1059, &V::JS1), I(1086, &V::JS2), I(1089, &V::IHEF)},
        // figure: hooked in by register_anchors()
      };
    case 1002:
      return TypeRow{.code = 1002,
        .dialog = 139, .small_height = 160, .full_height = 300, .group = 10,
        .title = "QOV-1002 无杠杆臂锚栓受剪承载力计算",
        .emptied = {1002, 1041},
        .texts = {{1038, "剪力偏心距e"}},
        .hidden = {1059},
        .dialog_name = "GPDLGLV", .calc_name = "SANCHORV", .order = 'N',
        .result = "锚栓受剪抗力计算.OUT",
        .view = "锚栓受剪抗力计算.out",
        .redraw_height = 160,
        .reads = {I(1121, &V::JR), I(1123, &V::JD), I(1122, &V::JL), I(1042, &V::IH), I(1086, &V::JS2), I(1089, &V::IHEF), I(1119, &V::IALF)},
        // figure: hooked in by register_anchors()
      };
    case 1003:
      return TypeRow{.code = 1003,
        .dialog = 151, .small_height = 185, .full_height = 300, .group = 10,
        .dialog_name = "GPDLGLV", .calc_name = "SANCHORV", .order = 'N',
        .result = "有杠杆臂锚栓受剪.OUT",
        .view = "有杠杆臂锚栓受剪.out",
        .redraw_height = 185,
        .reads = {I(1121, &V::JR), I(1123, &V::JD), I(1122, &V::JL), I(1042, &V::IH), I(1086, &V::JS2), I(1089, &V::IHEF), I(1119, &V::IALF)},
        // figure: hooked in by register_anchors()
      };
    case 1004:
      return TypeRow{.code = 1004,
        .dialog = 154, .small_height = 170, .full_height = 300, .group = 10,
        .dialog_name = "GPDLGANV", .calc_name = "QOVMSANV", .order = 'N',
        .result = "锚栓拉剪受力验算.OUT",
        .view = "锚栓拉剪受力验算.out",
        .redraw_height = 170,
        // figure: hooked in by register_anchors()
      };
    case 1005:
      return TypeRow{.code = 1005,
        .dialog = 150, .small_height = 200, .full_height = 300, .group = 10,
        .emptied = {1006, 1014, 1016},
        .hidden = {1059, 1017, 1060},
        .dialog_name = "GPDLGMSL", .calc_name = "QOVEMBSL", .order = 'N',
        .result = "锚栓拉力作用计算.OUT",
        .view = "锚栓拉力作用计算.out",
        .redraw_height = 200,
        .reads = {I(1042, &V::NB), I(1057, &V::NH), I(1086, &V::JS)},
        // figure: hooked in by register_anchors()
      };
    case 1006:
      return TypeRow{.code = 1006,
        .dialog = 150, .small_height = 200, .full_height = 300, .group = 10,
        .title = "QOV-1006 锚栓剪力作用值计算",
        .texts = {{1010, "剪力设计值Vx/kN"}, {1011, "剪力设计值Vy/kN"}},
        .dialog_name = "GPDLGMSL", .calc_name = "QOVEMBSV", .order = 'N',
        .result = "锚栓剪力作用计算.OUT",
        .view = "锚栓剪力作用计算.out",
        .redraw_height = 200,
        .reads = {I(1042, &V::NB), I(1057, &V::NH), I(1059, &V::JS1), I(1086, &V::JS2), R(1007, &V::ZL), R(1015, &V::XM2), R(1017, &V::TT)},
        // figure: hooked in by register_anchors()
      };
    case 1007:
      return TypeRow{.code = 1007,
        .dialog = 140, .small_height = 145, .full_height = 300, .group = 10,
        .dialog_name = "GPDLGZJ", .calc_name = "QOVEMBED", .order = 'N',
        .result = "植筋长度及力计算.OUT",
        .view = "植筋长度及力计算.out",
        .redraw_height = 145,
        .reads = {I(1042, &V::JS1), I(1057, &V::JS2)},
        // figure: hooked in by register_anchors()
      };
    case 1101:
      return TypeRow{.code = 1101,
        .dialog = 124, .small_height = 145, .full_height = 330, .group = 11,
        .emptied = {1056, 1058, 1071, 1187},
        .hidden = {1040, 1086, 1089, 1119},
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
        .emptied = {1020},
        .texts = {{1077, "重要性(输入)"}},
        .hidden = {1017},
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
    case 1201:
      return TypeRow{.code = 1201,
        .dialog = 142, .small_height = 115, .full_height = 300, .group = 12,
        .dialog_name = "DLGCV122", .calc_name = "QOVCV122", .order = 'U',
        .result = "鉴定柱层间承载力.OUT",
        .view = "鉴定柱层间承载力.out",
        .redraw_height = 115,
        .reads = {I(1086, &V::IB), I(1089, &V::IH)},
        .figure = [](V& v, const int& CODE) { SFIGCG(kBareColumn, 4, v.IB, v.IH); },
      };
    case 1202:
      return TypeRow{.code = 1202,
        .dialog = 143, .small_height = 128, .full_height = 300, .group = 12,
        .dialog_name = "DLGCV121", .calc_name = "QOVBM122", .order = 'U',
        .result = "鉴定计算梁承载力.OUT",
        .view = "鉴定计算梁承载力.out",
        .redraw_height = 128,
        .reads = {I(1089, &V::IB), I(1119, &V::IH)},
        .figure = existing_section,
      };
    case 1203:
      return TypeRow{.code = 1203,
        .dialog = 145, .small_height = 110, .full_height = 300, .group = 12,
        .emptied = {1004},
        .texts = {{1008, "N压为正/kN"}},
        .hidden = {1021},
        .select_picture = true,
        .dialog_name = "GPDLGENM", .calc_name = "WUGENM", .order = 'N',
        .result = "单偏压柱复核弯矩.out ", .readback = "单偏压柱复核弯矩.out",
        .result_box = 1028,
        .view = "单偏压柱复核弯矩.out",
        .redraw_height = 110,
        .reads = {I(1059, &V::IB), I(1086, &V::IH)},
        .figure = existing_section,
      };
    case 1204:
      return TypeRow{.code = 1204,
        .dialog = 145, .small_height = 110, .full_height = 300, .group = 12,
        .title = "QOV-1204 矩形截面单向偏心受拉构件承载力复核",
        .emptied = {1006},
        .hidden = {1057},
        .select_picture = true,
        .dialog_name = "GPDLGENM", .calc_name = "WUGRSLC", .order = 'N',
        .result = "矩形受拉构件复核.out ", .readback = "矩形受拉构件复核.out",
        .result_box = 1028,
        .view = "矩形受拉构件复核.out",
        .redraw_height = 110,
        .reads = {I(1059, &V::IB), I(1086, &V::IH)},
        .figure = existing_section,
      };
    case 1205:
      return TypeRow{.code = 1205,
        .dialog = 144, .small_height = 120, .full_height = 300, .group = 12,
        .select_picture = true,
        .dialog_name = "GPDLGVCS", .calc_name = "RCVPJC", .order = 'N',
        .result = "鉴定柱受剪承载力.out ", .readback = "鉴定柱受剪承载力.out",
        .result_box = 1028,
        .view = "鉴定柱受剪承载力.out",
        .redraw_height = 120,
        .reads = {I(1089, &V::IB), I(1119, &V::IH), I(1057, &V::NB)},
        .figure = [](V& v, const int& CODE) { FIGSTRIP(v.IB, v.IH, v.NB, v.NB); },
      };
    case 1206:
      return TypeRow{.code = 1206,
        .dialog = 134, .small_height = 278, .full_height = 375, .group = 12,
        .title = "QOV-1206 A类、B类框架矩形截面节点受剪承载力复核",
        .emptied = {1031, 1055, 1030, 1044, 1186},
        .hidden = {1089, 1063, 1103, 1062, 1119, 1046},
        .dialog_name = "JDDLG", .calc_name = "QOVJDJD", .order = 'N',
        .result = "鉴定节点的承载力.out ", .readback = "鉴定节点的承载力.out",
        .view = "鉴定节点的承载力.out",
        .redraw_height = 278,
        .reads = {I(1122, &V::IB1), I(1123, &V::IH1), I(1120, &V::LB), I(1121, &V::HB), I(1042, &V::IEC), C(1060, &V::KSBM)},
        .figure = joint_figure(JointWork{}),
      };
  }
  return std::nullopt;
}

// Calculation codes have three or four digits.
constexpr int kLargestCode = 9999;

// While a row is being built, the row that the registrations fill: they run
// through every method group, and hook() hands them a scratch row for every
// other code.
TypeRow* g_building = nullptr;

// A row is built, and the method groups' routines hooked into it, when it is
// first asked for: a calculation builds the row of its own type only.
// nullptr for a number that is no calculation code.
TypeRow* built(int code) {
  static std::map<int, TypeRow> rows;  // by code; a row stays where it was built
  if (auto it = rows.find(code); it != rows.end()) return &it->second;
  std::optional<TypeRow> row = table_row(code);
  if (!row) return nullptr;
  {
    struct Building {
      explicit Building(TypeRow& r) { g_building = &r; }
      ~Building() { g_building = nullptr; }
    } building(*row);
    register_types();
  }
  return &rows.emplace(code, std::move(*row)).first->second;
}

}  // namespace

TypeRow& hook(int code) {
  if (g_building) {
    if (code == g_building->code) return *g_building;
    static TypeRow scratch;  // another type's slots, filled and left
    return scratch;
  }
  if (TypeRow* row = built(code)) return *row;
  throw std::out_of_range("no calculation type " + std::to_string(code));
}

TypeRows all_types() {
  TypeRows rows;
  for (int code = 1; code <= kLargestCode; ++code)
    if (const TypeRow* row = built(code)) rows.push_back(*row);
  return rows;
}

const TypeRow* find_type(int code) { return built(code); }

}  // namespace qov::shell
