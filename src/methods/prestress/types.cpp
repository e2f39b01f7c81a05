// The rows of the prestressing group's types (301-307) in the shell's table of
// calculation types, as the table writes them before register.cpp hooks the
// routines into them. Like register.cpp, this is the shell's code kept beside
// the group: it is built with the shell.
#include <optional>

#include "basis/member_fields.h"
#include "preview/qovfig.h"
#include "resources/dialog101_fields.h"
#include "resources/dialog107_fields.h"
#include "shell/type_rows.h"

// Rows name only the members they set; the others keep their defaults.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace qov::shell {

namespace {

// Columns (SFIGCG)
const ColumnWork kTopAngles{ColumnWork::Angles};                        // 306, 307
// Beams in flexure (SFIGPC)
const SoffitWork kTendons{SoffitWork::Tendons};                         // 302-304
const SoffitWork kTendonsBelow{SoffitWork::Tendons, true};              // 301

// A column with angles at the top corners and four bars.
void top_angles(V& v, const int&) { SFIGCG(kTopAngles, 4, v.IB, v.IH); }

// A beam with external tendons.
void beam_tendons(V& v, const int&) {
  SFIGPC(kTendons, v.IB, v.IH, v.IBF, v.IHF, v.IU, v.IA, v.IAP, v.ASB, 0.0f);
}

}  // namespace

std::optional<TypeRow> prestress_row(int code) {
  switch (code) {
    case 301:
      return TypeRow{.code = 301,
        .dialog = 107, .small_height = 163, .full_height = 300, .group = 3,
        .emptied = {dlg107::kM0kLabel, dlg107::kM0kSub, dlg107::kM0kUnit, dlg107::kDqLabel,
                    dlg107::kAreaLabel, dlg107::kL2Label, dlg107::kAnchorSetLabel, dlg107::kDPLabel,
                    dlg107::kDropLabel, dlg107::kLxLabel, dlg107::kThetaLabel, dlg107::kKappaLabel,
                    dlg107::kMuLabel},
        .texts = {{1013, "作用弯矩(输入)"}, {dlg107::kLevelLabel, "σpe/fptk"}},
        .hidden = {dlg107::kM0k, dlg107::kDq, dlg107::kArea, dlg107::kL2, dlg107::kAnchorSet,
                   dlg107::kDP, dlg107::kCracked, dlg107::kLowRelax, dlg107::kDrop, dlg107::kLx,
                   dlg107::kTheta, dlg107::kMu, dlg107::kKappa},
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
        .emptied = {dlg107::kM0kLabel, dlg107::kM0kSub, dlg107::kM0kUnit, dlg107::kAreaLabel,
                    dlg107::kDqLabel, dlg107::kAnchorSetLabel, dlg107::kSpanLabel,
                    dlg107::kLayoutLabel, dlg107::kL2Label, dlg107::kDPLabel, dlg107::kDropLabel,
                    dlg107::kLxLabel, dlg107::kThetaLabel, dlg107::kKappaLabel, dlg107::kMuLabel,
                    dlg107::kULabel},
        .texts = {{1013, "作用弯矩(输入)"}, {dlg107::kLevelLabel, "σcon/fptk"}},
        .hidden = {dlg107::kM0k, dlg107::kArea, dlg107::kDq, dlg107::kAnchorSet, dlg107::kSpan,
                   dlg107::kLayout, dlg107::kLowRelax, dlg107::kCracked, dlg107::kL2, dlg107::kDP,
                   dlg107::kDrop, dlg107::kLx, dlg107::kTheta, dlg107::kMu, dlg107::kKappa,
                   dlg107::kU},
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
        .texts = {{dlg107::kLevelLabel, "σcon/fptk"}},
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
        .emptied = {dlg101::kALabel, dlg101::kAaLabel, dlg101::kAaUnit, dlg101::kAaSub,
                    dlg101::kAPrimeLabel, dlg101::kForceLabel, dlg101::kMomentLabel,
                    dlg101::kSmallerLabel, dlg101::kASub, dlg101::kAPrimeSub},
        .texts = {{1080, "A’s0/mm^2"}},
        .hidden = {dlg101::kAa, dlg101::kA, dlg101::kForce, dlg101::kMoment, dlg101::kSmaller,
                   dlg101::kSeismic, dlg101::kClass, dlg101::kGre08, dlg101::kGre075},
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
        .emptied = {dlg101::kAaLabel, dlg101::kAaUnit, dlg101::kAaSub},
        .texts = {{1188, "Mn"}, {1080, "As0=A’s0/mm^2"}},
        .hidden = {dlg101::kAa, dlg101::kSeismic, dlg101::kClass, dlg101::kGre08, dlg101::kGre075},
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
        .emptied = {dlg101::kAaLabel, dlg101::kAaUnit, dlg101::kAaSub, dlg101::kSmallerLabel},
        .texts = {{1187, "M/kN·m"}, {1079, "柱计算长度lo/mm"}, {1080, "As0=A’s0/mm^2"}},
        .hidden = {dlg101::kAa, dlg101::kSeismic, dlg101::kClass, dlg101::kSmaller, dlg101::kGre08,
                   dlg101::kGre075},
        .dialog_name = "GPDLG306", .calc_name = "QOV307", .order = 'U',
        .result = "型钢PS排架柱复核.OUT",
        .view = "型钢PS排架柱复核.out",
        .redraw_height = 122,
        .reads = {I(1086, &V::IB), I(1089, &V::IH)},
        .figure = top_angles,
      };
  }
  return std::nullopt;
}

// What the fields of the group's dialogs are for a member that cannot be
// built (basis/member_fields.h): the bars and the concrete that holds them,
// the compression flange and its web, the covers and the height.
basis::MemberFields prestress_fields(int code) {
  using basis::rectangle;
  // The tension bars' a inside the beam's height, in the dialogs' words.
  static constexpr const char* kTieCoverInHeight = "a应小于梁高h ！";
  switch (code) {
    case 301:
    case 302:
    case 303:
      return {.bars = {{{1007, 1015}, rectangle(1119, 1123), "纵筋截面积As0+A's0应小于截面积b×h！"}},
              .flanges = {{1059, 1119, 1125}},
              .depths = {{1042, 1123, 0, 0, kTieCoverInHeight}}};
    case 304:
      return {.flanges = {{1059, 1057, 1122}}, .depths = {{1042, 1121, 0, 0, kTieCoverInHeight}}};
    case 305:
      return {.bars = {{{1007}, rectangle(1086, 1089), "纵向受压钢筋截面积A’s0应小于柱截面积b×h！"}}};
    // As0 = A's0 on the two faces.
    case 306:
    case 307:
      return {.bars = {{{1007, 1007}, rectangle(1086, 1089), "纵筋截面积2As0应小于截面积b×h！"}},
              .covers = {{1057, 1089, 2, "a应小于h/2！"}}};
  }
  return {};
}

}  // namespace qov::shell
