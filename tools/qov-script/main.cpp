// qov-script SCRIPT [--svg-dir DIR]
// qov-script --types
// Replays a session of the program from a script of user actions on the
// headless front end and prints every message box, status-line and status-bar
// text and result box to standard output. Exit status: 0 when the session went
// as written, 1 when a command could not act or something was left over, 2 for
// a bad command line or script. With --types it prints the calculation
// types that are built (dialog and calculation wired), one line each: the
// code and the dialog's title as the type shows it.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "shell/menu.h"
#include "shell/qov.h"
#include "shell/types.h"
#include "platform/drives.h"
#include "resources/resource.h"
#include "toolkit/script.h"

// A build with AddressSanitizer checks for leaks at the end of the process.
#if defined(__SANITIZE_ADDRESS__)
#define QOV_LEAK_CHECKED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QOV_LEAK_CHECKED 1
#endif
#endif
#ifndef QOV_LEAK_CHECKED
#define QOV_LEAK_CHECKED 0
#endif

namespace {
int usage() {
  std::fputs("usage: qov-script SCRIPT [--svg-dir DIR]\n"
             "       qov-script --types\n",
             stderr);
  return 2;
}

int list_types() {
  for (const qov::shell::TypeRow& row : qov::shell::all_types()) {
    if (!row.wired()) continue;
    const qov::DialogSpec* d = qov::find_dialog(row.dialog);
    const std::string_view title = row.title ? row.title : d ? d->title : "";
    std::printf("%d %.*s\n", row.code, static_cast<int>(title.size()), title.data());
  }
  return 0;
}
}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && std::string(argv[1]) == "--types") return list_types();
  std::string script_file;
  std::filesystem::path svg_dir;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--svg-dir") {
      if (++i >= argc) return usage();
      svg_dir = argv[i];
    } else if (script_file.empty() && !a.starts_with("--")) {
      script_file = a;
    } else {
      return usage();
    }
  }
  if (script_file.empty()) return usage();

  std::string text;
  const bool read = qov::read_whole_file(script_file.c_str(), text);
  if (!read) {
    std::fprintf(stderr, "qov-script: cannot read %s\n", script_file.c_str());
    return 2;
  }

  const int status = qov::tk::run_script(text, &qov::shell::menu_id_for,
                                        qov::tk::ScriptOutput(stdout), svg_dir, &qov::shell::QOV);
  // Every file of the session is written and closed by now. Taking down the
  // tables and dialogs it built, one object after another, would only be work
  // for the system that frees the process anyway; a sanitized build still
  // takes them down, so that its leak check sees the end of the session.
#if !QOV_LEAK_CHECKED
  std::fflush(nullptr);
  std::_Exit(status);
#endif
  return status;
}
