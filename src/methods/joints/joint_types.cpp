#include "methods/joints/joint_types.h"

#include "basis/type_rows.h"

namespace qov::joints {

namespace {

using book::JointFigure;
using book::Standards;

const JointType kJointTypes[] = {
    {.code = 901, .file = "qov-0901.TXT", .rope = true, .mesh = true,
     .title = "高强钢绞线网-聚合物砂浆平面框架节点抗震加固",
     .work = {.added = JointWork::StrandMesh, .plane = true}, .figure = JointFigure::WireMesh},
    {.code = 902, .file = "qov-0902.TXT", .rope = true,
     .title = "交叉钢绞线抗震加固空间框架节点",
     .work = {.added = JointWork::CrossedStrands}, .figure = JointFigure::CrossedStrands},
    {.code = 903, .file = "qov-0903.TXT",
     .title = "外粘型钢节点的加固计算",
     .work = {.added = JointWork::BondedSteel}, .figure = JointFigure::BondedSteel},
    {.code = 904, .file = "qov-0904.TXT", .enlarged = true,
     .title = "框架节点增大截面法抗震加固设计", .work = {}},
    {.code = 905, .file = "qov-0905.TXT", .enlarged = true, .check = true,
     .title = "框架节点增大截面法抗震加固复核", .work = {}},
    // The appraisal of an existing joint cites the appraisal standard and the
    // older design code; the strengthening types the current codes.
    {.code = 1206, .file = "qov-1206.TXT",
     .title = "鉴定计算节点的受剪承载力", .work = {}, .standards = Standards::OlderAppraisal},
};

}  // namespace

const JointType& joint_type(int code) { return basis::row_of(kJointTypes, code, 4); }

}  // namespace qov::joints
