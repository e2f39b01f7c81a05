// Accept checks that the FRP beam dialogs (104: 501, 518; 141: 519, 522;
// 161: 502) share.
#pragma once

namespace qov::frp {

// The compression flange h'f, b'f and the bars' depths a, a' of the beam
// dialogs 104 and 161 (the same fields in both), read after b x h and A's and
// checked in the dialogs' order: A's with a', b'f and h'f together, h'f
// below h. (b'f over b and the depths h0 = h - a, h0 - a' are judged after
// the dialog routine, as the type's row describes its fields.)
void accept_flange_and_depths(int IH, float ASB, int& IHF, int& IBF, int& IA, int& IAB, int& NERR);

}  // namespace qov::frp
