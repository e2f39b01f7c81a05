#include "gui_support.h"

namespace qov::gui::test {

std::filesystem::path artifacts() {
  const char* env = std::getenv("QOV_ARTIFACTS");
  std::filesystem::path dir = env && *env ? env : std::filesystem::path(QOV_BINARY_DIR) / "artifacts";
  std::filesystem::create_directories(dir);
  return dir;
}

}  // namespace qov::gui::test
