// Accept checks that the FRP beam dialogs (104: 501, 518; 141: 519, 522;
// 161: 502) share.
#pragma once

namespace qov::frp {

// The tension bars lie inside the section: h0 = h - a above zero, and above
// a' when there are compression bars (A's > 0), a + a' formed in 64 bits
// (NERR = 1).
void check_effective_depth(int IA, int IAB, int IH, float ASB, int& NERR);

}  // namespace qov::frp
