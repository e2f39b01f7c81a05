// The rows of the bonded-steel group's types (401-418) in the shell's table of
// calculation types, as the table writes them before register.cpp hooks the
// routines into them. Like register.cpp, this is the shell's code kept beside
// the group: it is built with the shell.
#include <cmath>
#include <optional>

#include "basis/member_fields.h"
#include "basis/lists.h"
#include "basis/stability.h"
#include "methods/steel/bspfig.h"
#include "methods/steel/dlg417.h"
#include "preview/qovfig.h"
#include "resources/dialog101_fields.h"
#include "resources/dialog110_fields.h"
#include "resources/dialog119_fields.h"
#include "resources/dialog155_fields.h"
#include "resources/dialog165_fields.h"
#include "shell/type_rows.h"
#include "toolkit/toolkit.h"

// Rows name only the members they set; the others keep their defaults.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace qov::shell {

namespace {

// Beams in flexure (SFIGPC)
const SoffitWork kBottomAngles{SoffitWork::Angles};                     // 405, 406 with angles; 413
// Beams in shear (SFIG13)
const ShearWork kSidePlates{ShearWork::Plates};                         // 407, 408

// A column with an angle at each corner and four bars.
void four_angles(V& v, const int&) { SFIGCG(kFourAngles, 4, v.IB, v.IH); }

// A beam in shear with plates on its sides.
void beam_side_plates(V& v, const int&) { SFIG13(kSidePlates, 4, v.IB, v.IH, v.IHSP, v.IB); }

// A beam with plates or angles under its soffit.
void soffit_angles_or_plate(V& v, const int&) {
  // an angle drawing when the plate-or-angle field holds 1 or more; a top plate when A'sp is given
  const SoffitWork& k = v.IAA >= 1 ? kBottomAngles : kSoffitLayer;
  const int m = v.ASPB < 0.01f ? 0 : 1;
  SFIGPC(k, v.IB, v.IH, v.IBF, v.IHF, 0, v.IA, m, v.ASB, v.ASPB);
}

}  // namespace

std::optional<TypeRow> steel_row(int code) {
  using namespace qov::steel;
  switch (code) {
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
        .emptied = {dlg101::kAngleLabel, dlg101::kPrestressLabel},
        .texts = {{1080, "As0=A’s0/mm^2"}, {1188, "Mn"}, {1187, "Mm/kN·m"}},
        .hidden = {dlg101::kLateral, dlg101::kJacking, dlg101::kMethodGroup, dlg101::kPrestress,
                   dlg101::kAngle},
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
        .emptied = {dlg101::kAaLabel, dlg101::kAaUnit, dlg101::kAaSub, dlg101::kPrestressLabel},
        .texts = {{1080, "As0=A’s0/mm^2"}, {1187, "e0/mm"}},
        .hidden = {dlg101::kLateral, dlg101::kJacking, dlg101::kMethodGroup, dlg101::kAa,
                   dlg101::kPrestress, dlg101::kGre08, dlg101::kGre075},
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
        .emptied = {dlg110::kAngleLabel, dlg110::kPlateThicknessLabel},
        .texts = {{1013, "作用弯矩M(输入)"}},
        .hidden = {dlg110::kAngle, dlg110::kTsp},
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
        .emptied = {dlg110::kAngleLabel},
        .texts = {{1045, "Asp/mm^2"}},
        .hidden = {dlg110::kAngle},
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
        .emptied = {dlg101::kAngleLabel, dlg101::kAaLabel, dlg101::kAaUnit, dlg101::kAaSub,
                    dlg101::kPrestressLabel},
        .texts = {{1080, "As0=A\"s0/mm^2"}, {1188, "Mn"}},
        .hidden = {dlg101::kMethodGroup, dlg101::kLateral, dlg101::kJacking, dlg101::kGre08,
                   dlg101::kGre075, dlg101::kAngle, dlg101::kAa, dlg101::kPrestress},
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
        .hidden = {dlg119::kFibreGroup, dlg119::kFibre, dlg119::kImportant},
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
        .emptied = {dlg110::kMLabel, dlg110::kAaLabel, dlg110::kAaSub, dlg110::kAaUnit,
                    dlg110::kPlateThicknessLabel},
        .texts = {{1013, "作用弯矩M(输入)"}},
        .hidden = {dlg110::kM, dlg110::kTsp, dlg110::kAa},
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
        .figure = [](V& v, const int&) {
          BSPFIG(4, v.IB, v.IH, v.JAPB, v.JHP, v.KBS, v.KTB, v.KDS);
        },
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
        .figure = [](V& v, const int&) { BSPFIG(4, v.IB, v.IH, v.JAPB, v.JHP, 0, 0, 0); },
      };
    case 416:
      return TypeRow{.code = 416,
        .dialog = 155, .small_height = 145, .full_height = 300, .group = 4,
        .emptied = {dlg155::kLayersLabel, dlg155::kFibreLabel},
        .hidden = {dlg155::kLayers, dlg155::kFibre},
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
        .emptied = {dlg165::kMmLabel, dlg165::kMnLabel},
        .hidden = {dlg165::kMm, dlg165::kMn},
        .dialog_name = "DLG417", .calc_name = "QOVC417", .order = 'U',
        .result = "钢套管轴压柱加固.OUT",
        .view = "钢套管轴压柱加固.out",
        .redraw_height = 0,
        .reads = {I(1059, &V::IB1), I(1086, &V::IB2)},
        .figure = [](V& v, const int&) {
          basis::GTCOMBGT(1051, kJacketTypes, v.JGT);
          FRCFIG(v.IB1, v.IB2, v.JGT);
        },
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
        .figure = [](V& v, const int&) {
          basis::GTCOMBGT(1051, kJacketTypes, v.JGT);
          FRCFIG(v.IB1, v.IB2, v.JGT);
        },
      };
  }
  return std::nullopt;
}

// What the fields of the group's dialogs are for a member that cannot be
// built (basis/member_fields.h): the bars and the concrete that holds them,
// the compression flange and its web, the covers and the height.
basis::MemberFields steel_fields(int code) {
  using basis::rectangle;
  switch (code) {
    // As0 = A's0 on the two faces, both layers (and 403's assumed angles)
    // inside the section: the lever arm h - 2a above zero.
    case 403:
      return {.bars = {{{1007, 1007}, rectangle(1086, 1089), "纵筋截面积2As0应小于截面积b×h！"}},
              .covers = {{1057, 1089, 2, "a应小于h/2！"}, {1059, 1089, 2, "aa应小于h/2！"}}};
    case 404:
    case 409:
      return {.bars = {{{1007, 1007}, rectangle(1086, 1089), "纵筋截面积2As0应小于截面积b×h！"}},
              .covers = {{1057, 1089, 2, "a应小于h/2！"}}};
    // The bars' a inside the beam's (407/408) or the column's (411/412)
    // height: the shear's h0 = h - a above zero.
    case 407:
    case 408:
      return {.covers = {{1042, 1090, 1, "a应小于h！"}}};
    case 411:
    case 412:
      return {.covers = {{1042, 1089, 1, "a应小于h！"}}};
    case 410:
      return {.bars = {{{1007, 1019}, rectangle(1086, 1089), "纵筋截面积As0+A's0应小于截面积b×h！"}},
              .covers = {{1057, 1089, 2, "a应小于h/2！"}}};
    case 405:
    case 406:
    case 413:
      return {.bars = {{{1007, 1015}, rectangle(1089, 1119), "纵筋截面积As0+A's0应小于截面积b×h！"}},
              .flanges = {{1059, 1089, 1090}}};
    case 401:
    case 402:
      return {.bars = {{{1007}, rectangle(1059, 1086), "纵向受压钢筋截面积A’s应小于柱截面积b×h！"}}};
    // 414: a + a' < h (the field of a' standing for the compression bars);
    // the bars' cover c on the two faces leaves the confined core h - 2c,
    // and lies below the tension bars' centroid as.
    case 414:
      return {.bars = {{{1007, 1015}, rectangle(1093, 1094), "纵筋截面积As+A's应小于截面积b×h！"}},
              .depths = {{1042, 1094, 1057, 1057, "a+a'应小于h！"}},
              .covers = {{1086, 1094, 2, "纵筋保护层厚度c应小于h/2！"}},
              .centroids = {{1086, 1042, "纵筋保护层厚度c应小于as！"}}};
    case 415:
      return {.bars = {{{1007, 1015}, rectangle(1120, 1121), "纵筋截面积As+A's应小于截面积b×h！"}},
              .covers = {{1042, 1121, 1, "a应小于h！"}}};
    // The existing bars of the column in a steel tube in its concrete, the
    // circle of diameter D1 or the square B1 x B1 as the jacket chosen has
    // it (the section the existing column's check takes them out of above
    // 3 %, GB50010-2010 6.2.15).
    case 417:
    case 418:
      return {.bars = {{{dlg165::kAs0},
                        [](const basis::FieldValues& v) {
                          const double D1 = v(dlg165::kColumn);
                          if (!(D1 >= 50.0)) return std::nan("");
                          const int item = static_cast<int>(v(dlg165::kJacket));
                          const int jacket = item >= 2 && item <= 4 ? item : 1;
                          const int d = static_cast<int>(D1);
                          return double{basis::existing_column_area(steel::circular_column(jacket) ? 0 : d, d)};
                        },
                        "纵向受压钢筋截面积A’s应小于原柱截面积！"}},
              .choices = {dlg165::kJacket}};
    // The hollow-core slab's bars in its whole b'f x h, a + a' < h (the
    // field of a' standing for the compression bars: a < h where it is 0).
    case 416:
      return {.bars = {{{1007, 1015}, rectangle(1089, 1119), "纵筋截面积As0+A's0应小于截面积b'f×h！"}},
              .depths = {{1042, 1119, 1057, 1057, "a+a'应小于h！"}}};
  }
  return {};
}

}  // namespace qov::shell
