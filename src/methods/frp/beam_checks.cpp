#include "methods/frp/beam_checks.h"

#include "basis/accept_checks.h"

namespace qov::frp {

void check_effective_depth(int IA, int IAB, int IH, float ASB, int& NERR) {
  if (IA >= IH || (ASB > 0.0f && static_cast<long long>(IA) + IAB >= IH)) {
    basis::input_message("a或a'过大，截面有效高度h0不能小于等于0 ！");
    NERR = 1;
  }
}

}  // namespace qov::frp
