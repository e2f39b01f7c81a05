// The rows of the prestressing group's types (301-307) in the shell's table of
// calculation types, as the table writes them before register.cpp hooks the
// routines into them. Like register.cpp, this is the shell's code kept beside
// the group: it is built with the shell.
#include <optional>

#include "preview/qovfig.h"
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
  }
  return std::nullopt;
}

}  // namespace qov::shell
