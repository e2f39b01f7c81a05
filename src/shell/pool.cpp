#include "shell/pool.h"

namespace qov::shell {

Pool& input_pool() {
  static Pool pool;
  return pool;
}

PreviewVars& preview_vars() {
  static PreviewVars vars;
  return vars;
}

}  // namespace qov::shell
