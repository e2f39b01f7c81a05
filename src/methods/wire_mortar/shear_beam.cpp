#include "methods/wire_mortar/shear_beam.h"

namespace qov::wire_mortar {

namespace {

const ShearType kMeshShearTypes[2] = {
    {.code = 603, .design = true, .data_file = "qovbv603.TXT",
     .header = " 这是QOVdg603屏幕交互输入形成的输入数据文件",
     .vb_missing = "输入的剪力设计值应大于零！",
     .title = "钢丝绳网片-聚合物砂浆加固(PSCM)受弯构件斜截面设计"},
    {.code = 604, .design = false, .data_file = "qovbv604.TXT",
     .header = " 这是QOVdg604屏幕交互输入形成的输入数据文件",
     .vb_missing = "输入的箍筋值应大于零！",
     .title = "钢丝绳网片-聚合物砂浆加固(PSCM)受弯构件斜截面复核"},
};

const ShearType kRopeShearTypes[2] = {
    {.code = 1103, .design = true, .data_file = "qovbv113.TXT",
     .header = " 这是QOVdg113屏幕交互输入形成的输入数据文件",
     .vb_missing = "输入的剪力设计值应大于零！",
     .title = "预应力高强钢丝绳加固(PSWR)受弯构件斜截面设计"},
    {.code = 1104, .design = false, .data_file = "qovbv114.TXT",
     .header = " 这是QOVdg114屏幕交互输入形成的输入数据文件",
     .vb_missing = "输入的钢丝绳间距值应大于零！",
     .title = "预应力高强钢丝绳加固(PSWR)受弯构件斜截面复核"},
};

}  // namespace

const ShearType& mesh_shear_type(int code) {
  return code == 603 ? kMeshShearTypes[0] : kMeshShearTypes[1];
}

const ShearType& rope_shear_type(int code) {
  return code == 1103 ? kRopeShearTypes[0] : kRopeShearTypes[1];
}

}  // namespace qov::wire_mortar
