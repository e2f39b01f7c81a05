#include "methods/anchors/anchor_group.h"

#include "basis/type_rows.h"

namespace qov::anchors {

namespace {

const AnchorGroupType kAnchorGroupTypes[] = {
    {.code = 1005, .file = "qov-1005.TXT", .names = " NB,NH,JS2,XM2,ZL", .max_rows = 2,
     .rows_message = "锚栓排数超出本软件的拉力作用计算范围！"},
    {.code = 1006, .file = "qov-1006.TXT", .names = " NB,NH,JS,JS2,KZY,XM2,ZL,TT", .max_rows = 5,
     .rows_message = "锚栓排数超出本软件的剪力作用计算范围！", .shear = true},
};

}  // namespace

const AnchorGroupType& anchor_group_type(int code) {
  return basis::row_of(kAnchorGroupTypes, code);
}

}  // namespace qov::anchors
