// The records of a new concrete layer thinner than GB50367-2013 5.5.1
// allows (basis/layer_thickness.h), shared by every type that adds a layer
// to a member (section enlargement of beams, columns, walls and joints).
// Lengths in mm.
#pragma once
#include <string>

#include "basis/layer_thickness.h"
#include "platform/report.h"

namespace qov::basis::lines {

// Where the thinnest layer a type adds, t (mm), named `name` in the result
// file and `tex` in the book ("(b-b0)/2", "(b-b_0)/2"), is thinner than the
// least on `on`: a line in each file (" 新增混凝土层厚度(b-b0)/2=5mm<60mm
// (GB50367-2013第5.5.1条,梁、柱现浇; 喷射混凝土不小于50mm), 不满足构造要求";
// on a wall "墙按柱现浇; 喷射混凝土不小于50mm") and the words a summary adds;
// "" where it is not.
std::string thin_layer(Report& rp, const char* name, const char* tex, double t, LayerOn on);

// The same for a jacket round a rectangular column whose two sides are
// enlarged by layers t thick (mm; 0 where a side has none): the thinner.
struct LayerSide {
  const char* name;
  const char* tex;
  double t;
};
std::string thin_jacket(Report& rp, const LayerSide& b, const LayerSide& h);

}  // namespace qov::basis::lines
