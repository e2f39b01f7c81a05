// Check of a rectangular beam thickened by a concrete layer on its
// compression face (code 119): flexural capacity with the limit depth of
// GB50010-2010 (6.2.7-1) and shear capacity of the composite section
// (GB50010-2010 H.0.4-1), static design.
#pragma once
#include <string>

#include "methods/enlargement/beam_flexure.h"
#include "platform/report.h"

namespace qov::enlargement {

// Writes the result file, the book and the summary and closes the report.
void QOVBYZ(Report& rp, const std::string& NAME, const CompressionLayerInput& in);

}  // namespace qov::enlargement
