#include "methods/anchors/shear_types.h"

#include "basis/type_rows.h"

namespace qov::anchors {

namespace {

const AnchorShearType kAnchorShearTypes[] = {
    {.code = 1002, .file = "qov-1002.TXT", .dialog = 139},
    {.code = 1003, .file = "qov-1003.TXT", .dialog = 151, .lever = true},
};

}  // namespace

const AnchorShearType& anchor_shear_type(int code) {
  return basis::row_of(kAnchorShearTypes, code);
}

}  // namespace qov::anchors
