// Accept checks that the FRP beam dialogs (104: 501, 518; 141: 519, 522;
// 161: 502) share.
#pragma once

namespace qov::frp {

// The compression flange h'f, b'f and the bars' depths a, a' of the beam
// dialogs 104 and 161 (the same fields in both), read after b x h and A's and
// checked in the dialogs' order: b'f wider than b or none, A's with a', b'f
// and h'f together, h'f below h, then h0 as basis::check_effective_depth.
void accept_flange_and_depths(int IB, int IH, float ASB, int& IHF, int& IBF, int& IA, int& IAB,
                              int& NERR);

}  // namespace qov::frp
