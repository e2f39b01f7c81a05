#include "methods/joints/appraisal_types.h"

#include "basis/type_rows.h"

namespace qov::joints {

namespace {

using book::Standards;

// The storey shear of 1201 follows GB50023-2009 appendix C with the current
// design code's notation; the others the older code GBJ10-89.
const AppraisalType kAppraisalTypes[] = {
    {.code = 1201, .file = "qov121IN.TXT", .title = "鉴定计算柱层间承载力",
     .standards = Standards::Appraisal},
    {.code = 1202, .file = "qov122IN.TXT", .title = "鉴定计算梁受弯承载力"},
    {.code = 1203, .file = "qov123IN.TXT", .title = "鉴定计算单偏压柱复核弯矩(已知N求Mu)承载力",
     .length = true},
    {.code = 1204, .file = "qov124IN.TXT", .title = "鉴定计算矩形单向偏心受拉构件承载力",
     .moment = true},
    {.code = 1205, .file = "qov-1205.TXT", .title = "鉴定计算柱单向受剪承载力"},
};

}  // namespace

const AppraisalType& appraisal_type(int code) { return basis::row_of(kAppraisalTypes, code); }

}  // namespace qov::joints
