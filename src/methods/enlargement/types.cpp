// The rows of the section-enlargement group's types (101-121, 201-207) in the
// shell's table of calculation types, as the table writes them before
// register.cpp hooks the routines into them. Like register.cpp, this is the
// shell's code kept beside the group: it is built with the shell.
#include <cmath>
#include <optional>

#include "basis/member_fields.h"
#include "methods/enlargement/axial_column.h"
#include "preview/canvas.h"
#include "preview/qovfig.h"
#include "preview/qovfig2.h"
#include "resources/dialog105_fields.h"
#include "resources/dialog106_fields.h"
#include "resources/dialog108_fields.h"
#include "resources/dialog135_fields.h"
#include "resources/dialog137_fields.h"
#include "resources/dialog138_fields.h"
#include "shell/type_rows.h"
#include "toolkit/toolkit.h"

// Rows name only the members they set; the others keep their defaults.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace qov::shell {

namespace {

// One face enlarged (FIGTZ)
const OneFaceWork kBeamBelowWithBars{false, true};                      // 101, 102
const OneFaceWork kColumnBelow{};                                       // 116
const OneFaceWork kColumnAbove{true};                                   // 117
const OneFaceWork kAddedTopLayer{};                                     // 119
// Beams in shear (SFIG13)
const ShearWork kHoopsLayerBelow{ShearWork::Hoops, true, true};         // 103
const ShearWork kHoops{ShearWork::Hoops, false, true};                  // 104, 105

// A column enlarged all round to b1 x h1, its hoop without interior legs.
void enlarged_column(V& v, const int&) { SFIG1A(false, v.IB, v.IH, v.IB1, v.IH1, 2, 2); }

// The same with bars on the side faces.
void enlarged_column_side_bars(V& v, const int&) { SFIG1A(true, v.IB, v.IH, v.IB1, v.IH1, 2, 2); }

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

}  // namespace

std::optional<TypeRow> enlargement_row(int code) {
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
        .emptied = {dlg106::kWidthAfterLabel, dlg106::kCoverLabel, dlg106::kHeightAfterLabel,
                    dlg106::kHeightAfterSub, dlg106::kWidthAfterSub, dlg106::kStirrupSteelNewLabel},
        .hidden = {dlg106::kWidthAfter, dlg106::kCover, dlg106::kHeightAfter,
                   dlg106::kStirrupSteelNew},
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
        .emptied = {dlg106::kWidthAfterLabel, dlg106::kCoverLabel, dlg106::kStirrupSteelNewLabel,
                    dlg106::kWidthAfterSub, dlg106::kConcreteNewLabel},
        .hidden = {dlg106::kWidthAfter, dlg106::kCover, dlg106::kStirrupSteelNew,
                   dlg106::kConcreteNew, dlg106::kSeismic, dlg106::kBuildingClass,
                   dlg106::kSpanRatio},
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
        .emptied = {dlg106::kWidthAfterLabel, dlg106::kCoverLabel, dlg106::kStirrupSteelNewLabel,
                    dlg106::kWidthAfterSub, dlg106::kShearLabel},
        .hidden = {dlg106::kWidthAfter, dlg106::kCover, dlg106::kStirrupSteelNew, dlg106::kShear},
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
        .emptied = {dlg137::kMeshTransverseLabel, dlg137::kHoopDiameterLabel,
                    dlg137::kMeshBarsLabel, dlg137::kHoopSpacingLabel, dlg137::kChamferRadiusLabel},
        .texts = {{1039, "新配纵筋"}},
        .hidden = {dlg137::kMeshBars, dlg137::kHoopSpacing, dlg137::kChamferRadius,
                   dlg137::kMeshTransverse, dlg137::kHoopDiameter},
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
        .emptied = {dlg137::kMeshTransverseLabel, dlg137::kHoopDiameterLabel,
                    dlg137::kMeshBarsLabel, dlg137::kHoopSpacingLabel, dlg137::kChamferRadiusLabel},
        .texts = {{1039, "新配纵筋"}, {1080, "补配A\"s/mm^2"}},
        .hidden = {dlg137::kMeshBars, dlg137::kHoopSpacing, dlg137::kChamferRadius,
                   dlg137::kMeshTransverse, dlg137::kHoopDiameter},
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
        .emptied = {dlg105::kAsp0Label, dlg105::kAsp0Sub, dlg105::kAspLabel, dlg105::kAspSub,
                    dlg105::kAsLabel, dlg105::kAsSub, dlg105::kAspPrime, dlg105::kAsp0Prime},
        .texts = {{1063, "内力(输入)"}},
        .hidden = {dlg105::kCompressionBarsOld, dlg105::kCompressionBarsNew, dlg105::kTensionBarsNew},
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
        .emptied = {dlg105::kSymmetricLabel, dlg105::kAspLabel, dlg105::kAspSub, dlg105::kAspPrime},
        .texts = {{1063, "内力(输入)"}},
        .hidden = {dlg105::kCompressionBarsNew},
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
        .emptied = {dlg105::kSymmetricLabel, dlg105::kSmallerLabel},
        .texts = {{1014, "e0/mm"}, {1058, "Mn/Mm"}},
        .hidden = {dlg105::kMomentOther},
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
        .emptied = {dlg138::kNewDiameterLabel, dlg138::kNewDiameterSub, dlg138::kNewSpacingLabel,
                    dlg138::kNewSpacingSub, dlg138::kNewLegsLabel, dlg138::kNewLegsSub,
                    dlg138::kNewLegsValue},
        .hidden = {dlg138::kDiameterNew, dlg138::kSpacingNew},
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
        .emptied = {dlg138::kShearLabel},
        .hidden = {dlg138::kShear},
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
        .emptied = {dlg135::kConcreteNewLabel, dlg135::kExistingBarsComma},
        .texts = {{1006, "a"}},
        .hidden = {dlg135::kConcreteNew},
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
        .emptied = {dlg138::kB1Label, dlg138::kB1Sub, dlg138::kB2Label, dlg138::kB2Sub,
                    dlg138::kShearLabel},
        .texts = {{1005, "D"}, {1038, "D"}},
        .hidden = {dlg138::kWidthOld, dlg138::kWidthNew, dlg138::kShear},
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
        .emptied = {dlg137::kWidthNewLabel, dlg137::kHeightNewLabel, dlg137::kWidthOldSub,
                    dlg137::kHeightOldSub, dlg137::kMeshTransverseLabel, dlg137::kHoopDiameterLabel,
                    dlg137::kMeshBarsLabel, dlg137::kHoopSpacingLabel, dlg137::kChamferRadiusLabel},
        .texts = {{1039, "施工支顶"}, {1011, "既有b=0为圆形截面柱"}},
        .hidden = {dlg137::kWidthNew, dlg137::kHeightNew, dlg137::kMeshBars, dlg137::kHoopSpacing,
                   dlg137::kChamferRadius, dlg137::kMeshTransverse, dlg137::kHoopDiameter},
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
        .emptied = {dlg137::kHeightNewLabel, dlg137::kWidthOldSub, dlg137::kHeightOldSub,
                    dlg137::kConcreteNewLabel, dlg137::kMeshTransverseLabel,
                    dlg137::kHoopDiameterLabel, dlg137::kMeshBarsLabel, dlg137::kHoopSpacingLabel,
                    dlg137::kChamferRadiusLabel},
        .texts = {{1006, "置换厚度"}, {1039, "施工支顶"}, {1011, "既有b=0为圆形截面柱"}},
        .hidden = {dlg137::kHeightNew, dlg137::kConcreteNew, dlg137::kMeshBars,
                   dlg137::kHoopSpacing, dlg137::kChamferRadius, dlg137::kMeshTransverse,
                   dlg137::kHoopDiameter},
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
        .emptied = {dlg137::kHeightNewLabel, dlg137::kForceLabel, dlg137::kMeshTransverseLabel,
                    dlg137::kHoopDiameterLabel, dlg137::kMeshBarsLabel, dlg137::kHoopSpacingLabel,
                    dlg137::kChamferRadiusLabel},
        .texts = {{1006, "置换厚度"}, {1039, "施工支顶"}, {1011, "既有b1=0为圆形截面柱"}},
        .hidden = {dlg137::kHeightNew, dlg137::kForce, dlg137::kMeshBars, dlg137::kHoopSpacing,
                   dlg137::kChamferRadius, dlg137::kMeshTransverse, dlg137::kHoopDiameter},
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
        .emptied = {dlg108::kM0Label, dlg108::kDepthLabel, dlg108::kBfLabel, dlg108::kBfSub,
                    dlg108::kHfLabel, dlg108::kHfSub},
        .hidden = {dlg108::kMomentBefore, dlg108::kDepth, dlg108::kFlangeHeight,
                   dlg108::kFlangeWidth},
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
        .emptied = {dlg108::kM0Label},
        .hidden = {dlg108::kMomentBefore},
        .dialog_name = "GPDLGSZB", .calc_name = "QOVZHBM", .order = 'U',
        .result = "置换法受弯梁复核.OUT",
        .error_title = "置换法受弯梁复核",
        .view = "置换法受弯梁复核.out",
        .redraw_height = 145,
        .reads = {I(1086, &V::IB), I(1119, &V::IH), I(1090, &V::IHF), I(1059, &V::IBF), I(1089, &V::IHN)},
        .figure = [](V& v, const int& CODE) { SFIGBMT(4, v.IB, v.IH, v.IBF, v.IHF, v.IHN); },
      };
  }
  return std::nullopt;
}

// What the fields of the group's dialogs are for a member that cannot be
// built (basis/member_fields.h): the bars and the concrete that holds them,
// the compression flange and its web, the covers and the height.
basis::MemberFields enlargement_fields(int code) {
  using basis::rectangle, basis::jacket, basis::circle;
  // The layer each enlargement adds (GB50367-2013 5.5.1 bounds it from
  // below; one of no thickness adds nothing): the beam's new concrete under
  // it, h0 over h01 (104, 105), with the three-sided jacket's b2 over b
  // (106, 107); the jacket round a column, b x h over b1 x h1 (108-112);
  // the layer on one face, h1 over h (116, 117); the wall's added
  // thickness t (118).
  static constexpr const char* kColumnJacketAdds = "增大加固后的柱截面b×h应大于原柱截面b1×h1！";
  switch (code) {
    case 104:
    case 105:
      return {.layers = {{{{1119, 1089}}, "输入的 h0 应大于 h01 ！"}}};
    case 106:
    case 107:
      return {.layers = {{{{1090, 1086}, {1119, 1089}}, "输入的 b2 与 h0 不能都等于 b 与 h01 ！"}}};
    // The bars of the beam before and after enlargement in the enlarged b x h.
    case 101:
      return {.bars = {{{1007, 1015}, rectangle(1059, 1089), "纵筋截面积As0+A's0应小于截面积b×h！"}},
              .flanges = {{1119, 1059, 1090}}};
    case 102:
      return {.bars = {{{1007, 1015, 1019}, rectangle(1059, 1089), "纵筋截面积As0+A's0+As应小于截面积b×h！"}},
              .flanges = {{1119, 1059, 1090}}};
    // The existing bars in the existing column b1 x h1 (b1 = 0: the circle of
    // h1), out of whose concrete the capacity takes them above 3 %
    // (GB50010-2010 6.2.15); the circle at 0.25 x 3.1416 h1^2 as both the
    // existing column's check and the strengthened one take it. 109's added bars in the jacket,
    // the enlarged section less the existing one; 202/203's in the replaced
    // band, which takes in the bars near the faces: a band whose area does
    // not exceed the bars is thinner than they are.
    case 108:
      return {.bars = {{{1007}, rectangle(1059, 1086, true), "既有纵筋截面积A’s0应小于原柱截面积！"}},
              .layers = {{{{1089, 1059}, {1119, 1086}}, kColumnJacketAdds}}};
    case 201:
      return {.bars = {{{1007}, rectangle(1059, 1086, true), "既有纵筋截面积A’s0应小于原柱截面积！"}}};
    case 109:
      return {.bars = {{{1007}, rectangle(1059, 1086, true), "既有纵筋截面积A’s0应小于原柱截面积！"},
                       {{1015},
                        [](const basis::FieldValues& v) {
                          const int b1 = static_cast<int>(v(1059)), h1 = static_cast<int>(v(1086));
                          const int b = static_cast<int>(v(1089)), h = static_cast<int>(v(1119));
                          if (h1 < 50 || (b1 != 0 && b1 < 50) || b < b1 || h < h1 || (b1 == 0 && b > 0))
                            return std::nan("");
                          return static_cast<double>(enlargement::column_area(b1 >= 1 ? b : 0, h) -
                                                     enlargement::column_area(b1, h1));
                        },
                        "补配纵筋截面积A’s应小于新增混凝土截面积！"}},
              .layers = {{{{1089, 1059}, {1119, 1086}}, kColumnJacketAdds}}};
    case 202:
    case 203:
      return {.bars = {{{1007}, rectangle(1059, 1086, true), "既有纵筋截面积A’s0应小于原柱截面积！"},
                       {{1007},
                        [](const basis::FieldValues& v) {
                          const int b0 = static_cast<int>(v(1059)), h0 = static_cast<int>(v(1086));
                          const int t = static_cast<int>(v(1089));
                          if (h0 < 50 || (b0 != 0 && b0 < 50) || t < 1 || !enlargement::band_leaves_core(b0, h0, t))
                            return std::nan("");
                          return static_cast<double>(enlargement::replaced_areas(b0, h0, t).Azh);
                        },
                        "置换混凝土厚度t过小，置换混凝土面积Azh应大于既有纵筋截面积A’s0！"}}};
    // The bars in the near half of each rectangular section of the jacketed
    // column's shear (the circles of 121 take no a): 2a0 < h1, 2a < h2.
    case 113:
    case 114:
      return {.covers = {{1057, 1119, 2, "a0应小于原截面高h1的一半！"}, {1059, 1120, 2, "a应小于加固后截面高h2的一半！"}}};
    // The existing bars in b1 x h1 (110: As0 on both faces), the added ones
    // in the jacket b x h - b1 x h1.
    case 110:
      return {.bars = {{{1007, 1007}, rectangle(1086, 1089), "既有纵筋截面积2As0应小于原柱截面积b1×h1！"}},
              .covers = {{1057, 1090, 2, "d应小于加固后截面高h的一半！"}, {1059, 1090, 2, "a应小于加固后截面高h的一半！"}},
              .layers = {{{{1119, 1086}, {1090, 1089}}, kColumnJacketAdds}}};
    case 111:
      return {.bars = {{{1007, 1015}, rectangle(1086, 1089), "既有纵筋截面积As0+A’s0应小于原柱截面积b1×h1！"},
                       {{1023}, jacket(1119, 1090, 1086, 1089), "新增纵筋截面积As应小于新增混凝土截面积bh-b1h1！"}},
              .covers = {{1057, 1090, 2, "d应小于加固后截面高h的一半！"}, {1059, 1090, 2, "a应小于加固后截面高h的一半！"}},
              .layers = {{{{1119, 1086}, {1090, 1089}}, kColumnJacketAdds}}};
    case 112:
      return {.bars = {{{1007, 1015}, rectangle(1086, 1089), "既有纵筋截面积As0+A’s0应小于原柱截面积b1×h1！"},
                       {{1023, 1043}, jacket(1119, 1090, 1086, 1089),
                        "新增纵筋截面积As+A’s应小于新增混凝土截面积bh-b1h1！"}},
              .covers = {{1057, 1090, 2, "d应小于加固后截面高h的一半！"}, {1059, 1090, 2, "a应小于加固后截面高h的一半！"}},
              .layers = {{{{1119, 1086}, {1090, 1089}}, kColumnJacketAdds}}};
    // The existing bars in b0 x h0, the added ones in the jacket.
    case 115:
      return {.bars = {{{1007}, rectangle(1089, 1119), "纵向钢筋截面积As0应小于原柱截面积b0×h0！"},
                       {{1015}, jacket(1090, 1120, 1089, 1119), "新增纵筋截面积As1应小于新增混凝土截面积bh-b0h0！"}}};
    // Aso = A'so on the two faces of the existing b x h. Where the enlarged
    // section needs no calculated bars the existing column is checked alone
    // (GB50010-2010 6.2.17) with both faces' bars at the larger of their
    // covers, a and the existing bars' d (d' in 117) from the new face less
    // the layer h1 - h: each leaves it h0 - a' = h - 2 x cover above zero
    // (the same bound keeps the existing bars' own depth h01 = h1 - d in the
    // enlarged section above zero).
    case 116:
    case 117:
      return {.bars = {{{1007, 1007}, rectangle(1089, 1119), "既有纵筋截面积2Aso应小于原柱截面积b×h！"}},
              .depths = {{1042, 1119, 1042, 1007},
                         {1059, 1119, 1059, 1007,
                          code == 116 ? "d过大，原柱截面h0-a'=h-2[d-(h1-h)]不能小于等于0 ！"
                                      : "d'过大，原柱截面h0-a'=h-2[d'-(h1-h)]不能小于等于0 ！",
                          1057}},
              .covers = {{1042, 1057, 2, "a应小于加固后截面高h1的一半！"}},
              .layers = {{{{1057, 1119}}, "加固后截面高h1应大于原截面高h ！"}}};
    // The thickened wall's compression flange, a wall across the web wall's
    // end (JGJ3-2010 7.2.6): wider than the web wall's thickness bw, or none,
    // in the dialog's own words.
    case 118:
      return {.flanges = {{1089, 1059, 1119, "受压翼缘宽不能≤腹板墙厚 ！"}},
              .covers = {{1042, 1086, 2, "a应小于墙长hw的一半！"}},
              .layers = {{{{1121, 0}}, "新增的墙厚不能≤ 0 ！"}}};
    // The existing beam b x h1 raised by d at its compression face.
    case 119:
      return {.bars = {{{1007, 1015},
                        [](const basis::FieldValues& v) {
                          return rectangle(1042, 1057)(v) + v(1042) * v(1059);
                        },
                        "纵筋截面积As0+A's1应小于截面积b×(h1+d)！"}},
              .covers = {{1086, 1057, 1, "a应小于原梁高h1 ！"}}};
    // The existing bars in the existing circle of D1.
    case 120:
      return {.bars = {{{1017}, circle(1042), "原纵筋面积As应小于原柱截面积πD1^2/4！"}}};
    case 204:
    case 205:
      return {.bars = {{{1017, 1019}, rectangle(1086, 1089), "纵筋截面积As0+A's0应小于截面积b×h！"}},
              .covers = {{1042, 1089, 2, "a应小于截面高h的一半！"}}};
    // The tension bars' a inside the height, in the dialog's words.
    case 206:
      return {.bars = {{{1007, 1015}, rectangle(1086, 1119), "纵筋截面积As0+A's0应小于截面积b×h！"}},
              .depths = {{1042, 1119, 0, 0, "a应小于梁高h ！"}}};
    case 207:
      return {.bars = {{{1007, 1015}, rectangle(1086, 1119), "纵筋截面积As0+A's0应小于截面积b×h！"}},
              .flanges = {{1059, 1086, 1090}},
              .depths = {{1042, 1119, 0, 0, "a应小于梁高h ！"}}};
  }
  return {};
}

}  // namespace qov::shell
