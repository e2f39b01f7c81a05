// libFuzzer target: the script reader of qov-script. Any text is either
// accepted whole or refused with each bad line reported by its number; it
// never crashes the reader.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "shell/menu.h"
#include "toolkit/script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::ostringstream out;
  qov::tk::ScriptRunner r(out, &qov::shell::menu_id_for);
  const bool ok = r.load(text);
  if (ok != r.errors().empty()) std::abort();
  int lines = 1;
  for (char c : text) lines += c == '\n';
  for (const auto& e : r.errors())
    if (e.line < 1 || e.line > lines || e.message.empty()) std::abort();
  return 0;
}
