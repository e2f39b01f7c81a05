// The rows of the fibre group's types (501-522) in the shell's table of
// calculation types, as the table writes them before register.cpp hooks the
// routines into them. Like register.cpp, this is the shell's code kept beside
// the group: it is built with the shell.
#include <algorithm>
#include <climits>
#include <cmath>
#include <optional>

#include "basis/member_fields.h"
#include "basis/stability.h"
#include "basis/bars.h"
#include "methods/frp/column_wrap.h"
#include "methods/frp/figio.h"
#include "preview/qovfig.h"
#include "preview/qovfig2.h"
#include "resources/dialog104_fields.h"
#include "resources/dialog112_fields.h"
#include "resources/dialog119_fields.h"
#include "resources/dialog157_fields.h"
#include "shell/type_rows.h"

// Rows name only the members they set; the others keep their defaults.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace qov::shell {

namespace {

// Columns (SFIGCG)
const ColumnWork kWrapWithoutBars{ColumnWork::Wrap, false, true, false};  // 508, 509
const ColumnWork kCircularWrap{ColumnWork::Wrap, false, false};         // 514
// Beams in flexure (SFIGPC)
const SoffitWork kSoffitAndTopLayer{SoffitWork::Layer, false, true};    // 518, 519, 522
const SoffitWork kWrappedSoffitSheet{SoffitWork::WrappedSheet};         // 502
// Beams in shear (SFIG13)
const ShearWork kUWrappedSheet{ShearWork::WrappedSheet};                // 505, 506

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

// A beam with a layer on its soffit and one on its top.
void soffit_and_top_layer(V& v, const int&) {
  SFIGPC(kSoffitAndTopLayer, v.IB, v.IH, v.IBF, v.IHF, 0, v.IA, 0, v.ASB, 0.0f);
}

// A beam in shear with a U-wrapped sheet.
void beam_u_wrapped_sheet(V& v, const int&) {
  SFIG13(kUWrappedSheet, 4, v.IB, v.IH, v.IH - v.IT, v.IB);
}

}  // namespace

std::optional<TypeRow> frp_row(int code) {
  using namespace qov::frp;
  switch (code) {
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
        .figure = [](V& v, const int&) {
          FIGIO(13, -1, v.IB, v.IH, static_cast<float>(v.IBF), v.HF, 0.0f, 0.0f, 0.0f);
        },
      };
    case 504:
      return TypeRow{.code = 504,
        .dialog = 163, .small_height = 153, .full_height = 300, .group = 5,
        .dialog_name = "GPDLGDCVT", .calc_name = "QOVDEFLE", .order = 'U',
        .result = "粘纤维简支梁挠度.oUT",
        .view = "粘纤维简支梁挠度.out",
        .redraw_height = 153,
        .reads = {I(1059, &V::IB), I(1089, &V::IH), I(1086, &V::IBF), R(1019, &V::HF), I(1090, &V::KBF), R(1023, &V::HFB)},
        .figure = [](V& v, const int&) {
          FIGIO(13, 0, v.IB, v.IH, static_cast<float>(v.IBF), v.HF, static_cast<float>(v.KBF), v.HFB, 0.0f);
        },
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
        .emptied = {dlg119::kSteelLabel},
        .hidden = {dlg119::kSteel},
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
        .emptied = {dlg119::kSteelLabel},
        .texts = {{1186, "偏心距e0/mm"}, {1187, "纤维Af/mm^2"}},
        .hidden = {dlg119::kSteel},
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
        // with the corner treatment the list shows now (kept in the preview's
        // JHJ)
        .figure = [](V& v, const int&) {
          GTCOMBFF(1040, CORNER_TREATMENTS, v.JHJ);
          SFIG520(507, v.IB, v.IH, v.IRS, v.JHJ);
        },
      };
    case 516:
      return TypeRow{.code = 516,
        .dialog = 112, .small_height = 180, .full_height = 300, .group = 5,
        .hidden = {dlg112::kCornerGroup, dlg112::kCorner},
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
        .emptied = {dlg112::kLayersLabel},
        .texts = {{1060, "轴压比>0.5"}, {1009, "纤维参数/mm(输入)"}, {1002, "纤维厚度Tf"}, {1008, "条带宽度Wf"}},
        .hidden = {dlg112::kLayers},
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
        .emptied = {dlg104::kM0kLabel, dlg104::kM0kSub, dlg104::kM0kUnit, dlg104::kFibreLayersLabel,
                    dlg104::kFibreThicknessLabel, dlg104::kFibreSheetLabel},
        .texts = {{1068, "纤维板(输入)"}, {1077, "作用弯矩M(输入)"}},
        .hidden = {dlg104::kMomentBefore, dlg104::kBarLayoutGroup, dlg104::kOneRow,
                   dlg104::kTwoRows, dlg104::kLayers, dlg104::kThickness},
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
        .emptied = {dlg157::kHoopStrengthLabel, dlg157::kStripWidthLabel, dlg157::kStripSpacingLabel},
        .hidden = {dlg157::kWrapGroup, dlg157::kHoopGrade, dlg157::kShape, dlg157::kStripWidth,
                   dlg157::kStripSpacing},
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
  }
  return std::nullopt;
}

// What the fields of the group's dialogs are for a member that cannot be
// built (basis/member_fields.h): the bars and the concrete that holds them,
// the compression flange and its web, the covers and the height.
basis::MemberFields frp_fields(int code) {
  using basis::rectangle;
  static constexpr const char* kCoverTooDeep = "a过大，截面有效高度h0不能小于等于0 ！";
  switch (code) {
    case 501:
    case 518:
      return {.bars = {{{1007, 1015}, rectangle(1042, 1119), "纵筋截面积As0+A's0应小于截面积b×h！"}},
              .flanges = {{1086, 1042, 1090}},
              .depths = {{1057, 1119, 1059, 1015}}};
    case 502:
      return {.bars = {{{1007, 1015}, rectangle(1042, 1119), "纵筋截面积As+A's应小于截面积b×h！"}},
              .flanges = {{1086, 1042, 1090}},
              .depths = {{1057, 1119, 1059, 1015}}};
    // The tension bars' a inside the height (503: field 1057; 504: 1042,
    // whose 1057 is the span), in the dialogs' words.
    // 503's cover cs, 519's and 522's Cs, of the tension bars inside the
    // height and below the bars' centroid a.
    case 503:
      return {.bars = {{{1017}, rectangle(1059, 1089), "纵筋截面积As应小于截面积b×h！"}},
              .depths = {{1057, 1089, 0, 0, kCoverTooDeep}},
              .covers = {{1042, 1089, 1, "cs应小于梁高h ！"}},
              .centroids = {{1042, 1057, "cs应小于a ！"}}};
    case 504:
      return {.bars = {{{1015, 1017}, rectangle(1059, 1089), "纵筋截面积As+A's应小于截面积b×h！"}},
              .flanges = {{1090, 1059, 1023}},
              .depths = {{1042, 1089, 0, 0, kCoverTooDeep}}};
    // The strips' beam: h0 = h - a above zero, and the web below the flange
    // t, hw = h0 - t, as well (the section limit takes hw/b, GB50010-2010
    // 6.3.1); a flange deeper than the beam the dialog refuses itself.
    case 505:
    case 506:
      return {.depths = {
                  {.cover = 1042, .height = 1089, .message = kCoverTooDeep, .flange = 1119, .flange_in_height = true}}};
    // The column's bars inside its height: the shear span ratio Hn/(2 h0)
    // divides by h0 = h - a.
    case 508:
    case 509:
      return {.covers = {{1042, 1089, 1, "a应小于h！"}}};
    // The wrapped column's bars as the calculation takes their ratio
    // (GB50367-2013 10.4.4): in b x h, in the circle's core 0.7854 D^2 (b =
    // 0); a sheet of no thickness adds no confinement.
    case 507:
      return {.bars = {{{1007}, rectangle(1086, 1089), "纵向受压钢筋截面积A's0应小于截面积b×h！"},
                       {{1007},
                        [round = basis::circle(1089, 0.7854f)](const basis::FieldValues& v) {
                          return v(1086) == 0 ? round(v) : std::nan("");
                        },
                        "纵向受压钢筋截面积A's0应小于截面积πD^2/4！"}},
              .layers = {{{{1015, 0}}, "纤维布厚度不能是0 mm ！"}}};
    // The circle of D holds the bars (its own check of a beside it).
    case 514:
      return {.bars = {{{1017},
                        [round = basis::circle(1042)](const basis::FieldValues& v) {
                          return v(1042) >= 300 ? round(v) : std::nan("");
                        },
                        "输入的 As 应小于截面积πD^2/4！"}}};
    // As0 = A's0 on the two faces; a = a', both layers inside the height
    // (h0 - a' = h - 2a above zero; the bars As0, never 0, stand for the
    // compression layer).
    case 510:
    case 511:
      return {.bars = {{{1007, 1007}, rectangle(1086, 1089), "纵筋截面积2As0应小于截面积b×h！"}},
              .depths = {{1057, 1089, 1057, 1007}}};
    case 512:
    case 513:
      return {.bars = {{{1007, 1019}, rectangle(1086, 1089), "纵筋截面积As0+A's0应小于截面积b×h！"}},
              .depths = {{1057, 1089, 1057, 1007}}};
    case 515:
      return {.bars = {{{1017, 1017}, rectangle(1042, 1057), "纵筋截面积2As0应小于截面积b×h！"}}};
    // The prestressed plates' beams: the bars in b x h, a flange over the web.
    case 519:
    case 522:
      return {.bars = {{{1007, 1015}, rectangle(1042, 1121), "纵筋截面积As+A's应小于截面积b×h！"}},
              .flanges = {{1089, 1042, 1122}},
              .depths = {{1057, 1121, 1059, 1015}},
              .covers = {{1090, 1121, 1, "Cs应小于梁高h ！"}},
              .centroids = {{1090, 1057, "Cs应小于a ！"}}};
    // The confined column's cover on the two faces of each side leaves the
    // hoops a core: 2c < b, 2c < h (the circle's D).
    case 516:
    case 517:
      return {.covers = {{1042, 1120, 2, "纵筋保护层厚度c应小于b/2！"},
                         {1042, 1121, 2, "纵筋保护层厚度c应小于h/2(圆截面D/2)！"}}};
    // The hollow-core slab's bars in its whole b'f x h, a + a' < h (the field
    // of a' standing for the compression bars: a < h where it is 0).
    case 520:
      return {.bars = {{{1007, 1015}, rectangle(1089, 1119), "纵筋截面积As0+A's0应小于截面积b'f×h！"}},
              .depths = {{1042, 1119, 1057, 1057, "a+a'应小于h！"}}};
  }
  return {};
}

}  // namespace qov::shell
