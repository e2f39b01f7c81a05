// Type 1004: one anchor under combined tension and shear, checked by the
// interaction rule of GB50367-2013 (16.3.12): (N/Nc)^alpha + (V/Vc)^alpha
// must not exceed 1.
#pragma once
#include <string>

#include "platform/report.h"

namespace qov::anchors {

struct InteractionInput {
  std::string name;  // member name, 20 columns
  float alpha = 0;   // exponent: 2.0 steel failure governs N and V, else 1.5
  float N = 0;       // design tension on the anchor, kN
  float Nc = 0;      // design tensile capacity of the concrete, kN (not below N)
  float V = 0;       // design shear on the anchor, kN
  float Vc = 0;      // design shear capacity of the concrete, kN (not below V)
};

// Ratio of an action to its capacity; an action of 0 gives 0 whatever the
// capacity (a capacity of 0 entered with no action).
float action_ratio(float action, float capacity);

// Writes the result file, the book and the status line, and closes both files.
void QOVMSANV(Report& rp, const InteractionInput& in);

}  // namespace qov::anchors
