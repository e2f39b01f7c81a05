// The rows of the frame-joint and appraisal types (901-905, 1201-1206) in the
// shell's table of calculation types, as the table writes them before
// register.cpp hooks the routines into them. Like register.cpp, this is the
// shell's code kept beside the group: it is built with the shell.
#include <optional>

#include "basis/member_fields.h"
#include "preview/bputfig1.h"
#include "preview/qovfig.h"
#include "preview/qovfig2.h"
#include "resources/dialog145_fields.h"
#include "resources/joint_dialog_fields.h"
#include "shell/type_rows.h"

// Rows name only the members they set; the others keep their defaults.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace qov::shell {

namespace {

// Columns (SFIGCG)
const ColumnWork kBareColumn{ColumnWork::Bare, false, false, false};    // 1201

// The joint of the frame-joint types (plan and elevation), the beams on one
// side only when the check box says so.
FigureCall joint_figure(JointWork work) {
  return [work](V& v, const int&) {
    float k = 0, xl = 0, yb = 0;
    BPUTFIGJ(work, v.IB1, v.IH1, v.LB, v.HB, v.IEC, v.KSBM > 0 ? 1 : 0, k, xl, yb);
  };
}

// The existing section of the appraisal checks.
void existing_section(V& v, const int&) { BPUTFIG1(1, 4, v.IB, v.IH, 0); }

// A beam-column joint with its column enlarged, the beams on one side
// only when the check box says so.
void enlarged_joint(V& v, const int&) {
  const int one_side = v.KSBM > 0 ? 1 : 0;
  FIGJZ(v.IB1, v.IH1, v.IB, v.IH, v.LB, v.HB, v.IEC, one_side);
}

}  // namespace

std::optional<TypeRow> joints_row(int code) {
  switch (code) {
    case 901:
      return TypeRow{.code = 901,
        .dialog = 134, .small_height = 278, .full_height = 375, .group = 9,
        .emptied = {dlgjoint::kInflectionUnit, dlgjoint::kInflectionLabel,
                    dlgjoint::kDesignValueLabel, dlgjoint::kEccentricityLabel,
                    dlgjoint::kEccentricitySub, dlgjoint::kEccentricitySymbol,
                    dlgjoint::kEccentricityUnit},
        .hidden = {dlgjoint::kInflectionSpacing, dlgjoint::kEccentricity},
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
        .emptied = {dlgjoint::kInflectionUnit, dlgjoint::kInflectionLabel,
                    dlgjoint::kRopeSpacingLabel, dlgjoint::kEccentricityLabel,
                    dlgjoint::kEccentricitySub, dlgjoint::kEccentricitySymbol,
                    dlgjoint::kEccentricityUnit, dlgjoint::kDesignValueLabel},
        .hidden = {dlgjoint::kInflectionSpacing, dlgjoint::kEccentricity, dlgjoint::kRopeSpacing,
                   dlgjoint::kOneSideBeam, dlgjoint::kDamaged},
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
        .emptied = {dlgjoint::kDetailingGradeLabel, dlgjoint::kNewDiameterLabel,
                    dlgjoint::kEnlargedWidthLabel, dlgjoint::kEnlargedDepthLabel,
                    dlgjoint::kNewConcreteLabel, dlgjoint::kNewSpacingLabel,
                    dlgjoint::kEccentricityLabel, dlgjoint::kEccentricitySub,
                    dlgjoint::kEccentricitySymbol, dlgjoint::kEccentricityUnit},
        .hidden = {dlgjoint::kDetailingGrade, dlgjoint::kNewSpacing,
                   dlgjoint::kEnlargedWidth, dlgjoint::kEnlargedDepth, dlgjoint::kNewConcrete,
                   dlgjoint::kNewStirrupGroup, dlgjoint::kNewDiameter, dlgjoint::kEccentricity},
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
        .emptied = {dlgjoint::kDetailingGradeLabel, dlgjoint::kNewDiameterLabel,
                    dlgjoint::kNewSpacingLabel},
        .hidden = {dlgjoint::kDetailingGrade,
                   dlgjoint::kNewStirrupGroup, dlgjoint::kNewDiameter, dlgjoint::kNewSpacing,
                   dlgjoint::kOneSideBeam},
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
        .emptied = {dlgjoint::kJointShearLabel, dlgjoint::kDetailingGradeLabel},
        .hidden = {dlgjoint::kJointShear, dlgjoint::kDetailingGrade, dlgjoint::kOneSideBeam},
        .dialog_name = "JGPDLGR", .calc_name = "QOVZDJD1", .order = 'A',
        .result = "增大截面节点复核.OUT",
        .view = "增大截面节点复核.out",
        .redraw_height = 278,
        .reads = {I(1122, &V::IB1), I(1123, &V::IH1), I(1120, &V::LB), I(1121, &V::HB), I(1042, &V::IEC), C(1060, &V::KSBM), I(1119, &V::IB), I(1090, &V::IH)},
        .figure = enlarged_joint,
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
        .emptied = {dlg145::kMomentLabel},
        .texts = {{1008, "N压为正/kN"}},
        .hidden = {dlg145::kMoment},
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
        .emptied = {dlg145::kLengthLabel},
        .hidden = {dlg145::kLength},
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
        .emptied = {dlgjoint::kInflectionUnit, dlgjoint::kInflectionLabel,
                    dlgjoint::kRopeStrengthLabel, dlgjoint::kJointShearLabel,
                    dlgjoint::kRopeSpacingLabel},
        .hidden = {dlgjoint::kInflectionSpacing, dlgjoint::kRopeGroup, dlgjoint::kDamaged,
                   dlgjoint::kAddedMaterial, dlgjoint::kRopeSpacing, dlgjoint::kJointShear},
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

// What the fields of the group's dialogs are for a member that cannot be
// built (basis/member_fields.h): the bars and the concrete that holds them,
// the compression flange and its web, the covers and the height.
basis::MemberFields joints_fields(int code) {
  using basis::rectangle;
  // The joint's beam: a + a' < hb leaves its stirrups the lever h_b0 - a'_s
  // (the field of a' standing for the compression bars too, whose a' is
  // never 0: a < hb where it were).
  static constexpr basis::CoverLeavesDepth kBeamLever{1057, 1121, 1059, 1059,
                                                      "梁钢筋重心至截面近边距离之和 a+a' 应小于梁高 hb ！"};
  switch (code) {
    case 901:
    case 902:
    case 903:
    case 904:
    case 905:
    case 1206:
      return {.depths = {kBeamLever}};
    // As = A's on the two faces of the column.
    case 1201:
      return {.bars = {{{1015, 1015}, rectangle(1086, 1089), "纵筋截面积2As应小于截面积b×h！"}},
              .covers = {{1042, 1089, 2, "钢筋中心至混凝土近边距离 a 应小于 h/2 ！"}}};
    // The beam's bars at the support and at mid-span, each pair in b x h.
    case 1202:
      return {.bars = {{{1007, 1015}, rectangle(1089, 1119), "支座负筋与支座下筋截面积之和应小于梁截面积b×h！"},
                       {{1017, 1019}, rectangle(1089, 1119), "跨中正筋与跨中负筋截面积之和应小于梁截面积b×h！"}}};
    case 1203:
    case 1204:
      return {.bars = {{{1017, 1019}, rectangle(1059, 1086), "纵筋截面积As+A's应小于截面积b×h！"}},
              .covers = {{1042, 1086, 2, "钢筋中心至混凝土近边距离 a 应小于 h/2 ！"}}};
    // The bars' a inside the column's height (the shear span ratio divides
    // by h0 = h - a), in the dialog's words.
    case 1205:
      return {.depths = {{1042, 1119, 0, 0, "钢筋中心至混凝土近边距离 a 应小于截面高度 h ！"}}};
  }
  return {};
}

}  // namespace qov::shell
