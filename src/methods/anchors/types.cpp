// The rows of the anchor group's types (1001-1007) in the shell's table of
// calculation types, as the table writes them before register.cpp hooks the
// routines into them. Like register.cpp, this is the shell's code kept beside
// the group: it is built with the shell.
#include <optional>

#include "basis/lists.h"
#include "methods/anchors/anchors.h"
#include "methods/anchors/bar_lists.h"
#include "methods/anchors/exponent_list.h"
#include "methods/anchors/figmsl.h"
#include "methods/anchors/lists.h"
#include "preview/figanchor.h"
#include "preview/figmsanv.h"
#include "preview/sfigembed.h"
#include "resources/dialog139_fields.h"
#include "resources/dialog140_fields.h"
#include "resources/dialog150_fields.h"
#include "resources/dialog154_fields.h"
#include "shell/type_rows.h"

// Rows name only the members they set; the others keep their defaults.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace qov::shell {

std::optional<TypeRow> anchors_row(int code) {
  using namespace qov::anchors;
  switch (code) {
    case 1001:
      return TypeRow{.code = 1001,
        .dialog = 139, .small_height = 160, .full_height = 300, .group = 10,
        .emptied = {dlg139::kAngleLabel, dlg139::kPsiSubV, dlg139::kPsiLabel, dlg139::kPsiSubUv,
                    dlg139::kRightLabel},
        .texts = {{1008, "下"}},
        .hidden = {dlg139::kAngle, dlg139::kPsiUvList, dlg139::kRight},
        .dialog_name = "GPDLGLC", .calc_name = "SANCHOR1", .order = 'N',
        .result = "锚栓受拉抗力计算.OUT",
        .view = "锚栓受拉抗力计算.out",
        .redraw_height = 160,
        .reads = {I(1123, &V::JD), I(1122, &V::JL), I(1059, &V::JS1), I(1086, &V::JS2), I(1089, &V::IHEF)},
        // the count from its list, the far edges above and right
        .figure = [](V& v, const int&) {
          GTCOMMGS(kCount, kCountItems124, v.JZS);
          v.JR = v.JU = far_edge_drawn(v.IHEF);
          FIGANCHOR1(v.JZS, v.JL, v.JU, v.JD, v.JR, v.JS1, v.JS2, v.IHEF);
        },
      };
    case 1002:
      return TypeRow{.code = 1002,
        .dialog = 139, .small_height = 160, .full_height = 300, .group = 10,
        .title = "QOV-1002 无杠杆臂锚栓受剪承载力计算",
        .emptied = {dlg139::kWideEdgesNote, dlg139::kS1Label},
        .texts = {{1038, "剪力偏心距e"}},
        .hidden = {dlg139::kS1},
        .dialog_name = "GPDLGLV", .calc_name = "SANCHORV", .order = 'N',
        .result = "锚栓受剪抗力计算.OUT",
        .view = "锚栓受剪抗力计算.out",
        .redraw_height = 160,
        .reads = {I(1121, &V::JR), I(1123, &V::JD), I(1122, &V::JL), I(1042, &V::IH), I(1086, &V::JS2), I(1089, &V::IHEF), I(1119, &V::IALF)},
        .figure = [](V& v, const int&) {
          v.JU = 600;
          GTCOMMG(kCount, kCountItems12, v.JZS);
          int s1 = 0;
          FIGANCHORV(v.JZS, v.JL, v.JU, v.JD, v.JR, s1, v.JS2, v.IH, v.IHEF, v.IALF);
        },
      };
    case 1003:
      return TypeRow{.code = 1003,
        .dialog = 151, .small_height = 185, .full_height = 300, .group = 10,
        .dialog_name = "GPDLGLV", .calc_name = "SANCHORV", .order = 'N',
        .result = "有杠杆臂锚栓受剪.OUT",
        .view = "有杠杆臂锚栓受剪.out",
        .redraw_height = 185,
        .reads = {I(1121, &V::JR), I(1123, &V::JD), I(1122, &V::JL), I(1042, &V::IH), I(1086, &V::JS2), I(1089, &V::IHEF), I(1119, &V::IALF)},
        // the right distance drawn is the one entered, as in the dialog's own
        // preview
        .figure = [](V& v, const int&) {
          v.JS1 = 0;
          GTCOMMG(kCount, kCountItems12, v.JZS);
          v.JU = far_edge_drawn(v.IHEF);
          FIGANCHORV(v.JZS, v.JL, v.JU, v.JD, v.JR, v.JS1, v.JS2, v.IH, v.IHEF, v.IALF);
        },
      };
    case 1004:
      return TypeRow{.code = 1004,
        .dialog = 154, .small_height = 170, .full_height = 300, .group = 10,
        .dialog_name = "GPDLGANV", .calc_name = "QOVMSANV", .order = 'N',
        .result = "锚栓拉剪受力验算.OUT",
        .view = "锚栓拉剪受力验算.out",
        .redraw_height = 170,
        // the capacities' labels follow the exponent chosen
        .figure = [](V&, const int&) {
          float alpha = 2.0f;
          GTCOMCAL(dlg154::kExponent, kExponentItems, alpha);
          label_capacities(alpha);
          FIGMSANV();
        },
      };
    case 1005:
      return TypeRow{.code = 1005,
        .dialog = 150, .small_height = 200, .full_height = 300, .group = 10,
        .emptied = {dlg150::kRowSpacingLabel, dlg150::kTorsionLabel, dlg150::kEdgeSub},
        .hidden = {dlg150::kRowSpacing, dlg150::kTorsion, dlg150::kNearEdge},
        .dialog_name = "GPDLGMSL", .calc_name = "QOVEMBSL", .order = 'N',
        .result = "锚栓拉力作用计算.OUT",
        .view = "锚栓拉力作用计算.out",
        .redraw_height = 200,
        .reads = {I(1042, &V::NB), I(1057, &V::NH), I(1086, &V::JS)},
        .figure = [](V& v, const int&) { FIGMSL(v.JS, v.NB, v.NH); },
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
        .figure = [](V& v, const int&) {
          FIGMSV(v.JS1, v.JS2, v.NB, v.NH, v.ZL, v.XM2, v.TT);
        },
      };
    case 1007:
      return TypeRow{.code = 1007,
        .dialog = 140, .small_height = 145, .full_height = 300, .group = 10,
        .dialog_name = "GPDLGZJ", .calc_name = "QOVEMBED", .order = 'N',
        .result = "植筋长度及力计算.OUT",
        .view = "植筋长度及力计算.out",
        .redraw_height = 145,
        .reads = {I(1042, &V::JS1), I(1057, &V::JS2)},
        // the cover from its list
        .figure = [](V& v, const int&) {
          GTCOMCCC(qov::dlg140::kCover, kCoverItems, v.JC);
          SFIGEMBED(v.JC, v.JS1, v.JS2);
        },
      };
  }
  return std::nullopt;
}

}  // namespace qov::shell
