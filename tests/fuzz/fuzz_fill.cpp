// libFuzzer target: a dialog filled from its input-data file. The first two
// bytes choose the calculation type by its code (every type with a dialog), the
// rest is the type's input-data file as it stands on disk; the type is opened as the user opens
// it, so the file is read, the fields are filled and the preview is drawn.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "filled_types.h"
#include "platform/drives.h"
#include "shell/open.h"
#include "shell/pool.h"
#include "shell/state.h"
#include "shell/types.h"
#include "platform/text.h"
#include "toolkit/headless.h"
#include "toolkit/model.h"
#include "toolkit/toolkit.h"

namespace {

using qov::fuzz::FilledType;
using qov::fuzz::kTypes;

// A working folder of this process, removed at exit.
struct Folder {
  Folder() {
    root = std::filesystem::temp_directory_path() / ("qov-fuzz-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "D" / "qovPROJ");
    setenv("QOV_ROOT", root.c_str(), 1);
  }
  ~Folder() {
    std::error_code ec;
    std::filesystem::remove_all(root, ec);
  }
  std::filesystem::path root;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Folder folder;
  if (size < 2) return 0;
  const int code = data[0] | data[1] << 8;
  const std::size_t count = sizeof kTypes / sizeof kTypes[0];
  const FilledType* type = &kTypes[static_cast<std::size_t>(code) % count];
  for (const FilledType& t : kTypes)
    if (t.code == code) type = &t;
  {
    std::ofstream f(folder.root / "D" / "qovPROJ" / type->file, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(data) + 2, static_cast<std::streamsize>(size - 2));
  }
  qov::tk::reset_model();
  qov::shell::reset_state();
  qov::shell::input_pool() = qov::shell::Pool{};
  qov::shell::preview_vars() = qov::shell::PreviewVars{};
  qov::tk::Headless front;
  front.install();
  WinKitStart();
  auto& s = qov::shell::state();
  s.PATH = qov::gb_pad("D:\\qovPROJ\\", 100);
  s.LPATH = 11;
  qov::shell::open_calculation(type->code);
  front.uninstall();
  qov::tk::reset_model();
  return 0;
}
