// The script engine of qov-script: a session of the program replayed from a
// text of commands, one per line, on the headless front end (headless.h).
// docs/qov-script.md describes the commands and the output.
//
// Use:
//   ScriptRunner run(out, resolver, svg_dir);
//   if (!run.load(text)) ...            // bad lines printed as "ERROR line N: ..."
//   run.install();                      // front end and observer of model()
//   QOV();                              // the program's event loop
//   run.finish();                       // reports what the session left undone
// or in one call: run_script(text, resolver, out, svg_dir, program).
//
// Each command becomes one step of the front end, run when the program next
// waits for an event; the output (message boxes, answers, status-line and
// status-bar texts, result boxes, errors) goes to `out` in the order it
// happens.
#pragma once
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/headless.h"

namespace qov::tk {

// Menu item id of a calculation type's "输入及计算" (view false) or
// "查看简报" (view true) command; 0 when the code names no type. The menu
// belongs to the program, so the program supplies it.
using MenuResolver = std::function<int(int code, bool view)>;

// Where the runner prints: a stream, or a C file. qov-script prints to
// standard output through the C library, so that a whole run builds no stream
// and with it no locale (the locale's facets are a tenth of a run's start).
class ScriptOutput {
 public:
  // Any stream (written here, in the header, so that a program that prints
  // only to a C file links no stream code).
  template <class Stream>
    requires requires(Stream& s, const char* p) { s.write(p, 1); }
  ScriptOutput(Stream& stream)
      : to_(&stream), put_([](void* s, std::string_view text) {
          static_cast<Stream*>(s)->write(text.data(), static_cast<long>(text.size()));
        }) {}
  explicit ScriptOutput(std::FILE* file)
      : to_(file), put_([](void* f, std::string_view text) {
          std::fwrite(text.data(), 1, text.size(), static_cast<std::FILE*>(f));
        }) {}

  void write(std::string_view text) { put_(to_, text); }
  ScriptOutput& operator<<(std::string_view text) {
    write(text);
    return *this;
  }
  ScriptOutput& operator<<(long long n) { return *this << std::string_view(std::to_string(n)); }
  ScriptOutput& operator<<(int n) { return *this << static_cast<long long>(n); }
  ScriptOutput& operator<<(std::size_t n) { return *this << static_cast<long long>(n); }

 private:
  void* to_;                             // the stream or the file
  void (*put_)(void*, std::string_view);  // writes to it
};

struct ScriptLineError {
  int line = 0;
  std::string message;
};

class ScriptRunner {
 public:
  // Pictures of the `svg` command are written into `svg_dir` (the current
  // folder when empty).
  ScriptRunner(ScriptOutput out, MenuResolver resolver = {}, std::filesystem::path svg_dir = {});
  ~ScriptRunner();
  ScriptRunner(const ScriptRunner&) = delete;
  ScriptRunner& operator=(const ScriptRunner&) = delete;

  // Parses the script (once per runner). Every bad line is printed and kept in errors(); then
  // nothing is queued and the result is false.
  bool load(const std::string& text);
  const std::vector<ScriptLineError>& errors() const { return errors_; }

  // Makes the headless front end that of model() and routes the model's
  // observation to the output; uninstall() undoes both.
  void install();
  void uninstall();

  // After the program has ended: reports commands never run and Yes/No
  // answers never used. True when the whole session went as written: every
  // command acted and nothing is left over.
  bool finish();
  // A command could not act as the user would (printed "ERROR line N: ...";
  // the script stopped there).
  bool failed() const { return failed_; }

  Headless& front() { return front_; }

 private:
  struct Command;
  void print(const std::string& kind, const std::string& text);
  void fail(int line, const std::string& message);
  void run(const Command& c);

  ScriptOutput out_;
  MenuResolver resolver_;
  std::filesystem::path svg_dir_;
  Headless front_;
  std::vector<ScriptLineError> errors_;
  std::vector<Command> commands_;
  std::size_t next_ = 0;   // commands run so far
  bool failed_ = false;
  bool installed_ = false;
};

// Runs `program` (the program's main routine) on the script: 0 when the
// session went as written, 1 when a command could not act or something was
// left over, 2 when the script has bad lines (the program is not run).
int run_script(const std::string& text, const MenuResolver& resolver, ScriptOutput out,
               const std::filesystem::path& svg_dir, const std::function<void()>& program);

}  // namespace qov::tk
