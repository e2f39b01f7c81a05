#include "e2e/e2e_support.h"
#include "e2e/printed_lines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "basis/accept_checks.h"
#include "platform/drives.h"
#include "shell/types.h"
#include "platform/streams.h"
#include "platform/text.h"
#include "resources/layout.h"
#include "shell/files.h"
#include "shell/menu.h"
#include "shell/pool.h"
#include "shell/qov.h"
#include "toolkit/model.h"
#include "toolkit/script.h"
#include "toolkit/toolkit.h"

namespace qov::e2e {

namespace {

const std::string kFolder = "D:\\qovPROJ\\";

// The front end of a run: the script's headless front end, and a look at the
// screen when the script has no action left (before the program is closed).
class Watch : public tk::FrontEnd {
 public:
  Watch(tk::Headless& inner, Outcome& run, bool keep_previews)
      : inner_(inner), run_(run), keep_previews_(keep_previews) {}
  void wait_for_event(tk::Model& m) override {
    if (keep_previews_) keep_preview(m);
    if (!seen_ && inner_.pending_steps() == 0) {
      seen_ = true;
      run_.dialogs = m.dialogs;
      run_.pictures = m.pictures;
      run_.dialog = m.current_dialog;
    }
    inner_.wait_for_event(m);
  }
  int ask(tk::Model& m, const tk::MessageBoxRecord& box) override { return inner_.ask(m, box); }
  void pause(tk::Model& m, int centiseconds) override { inner_.pause(m, centiseconds); }
  void changed(tk::Model& m) override { inner_.changed(m); }

 private:
  void keep_preview(const tk::Model& m) {
    const tk::Target target{m.current_dialog, 1003};
    auto it = m.pictures.find(target);
    auto d = m.dialogs.find(m.current_dialog);
    if (it == m.pictures.end() || it->second.ops.empty() || d == m.dialogs.end()) return;
    Outcome::Preview p;
    p.dialog = target.dialog;
    p.list = it->second;
    p.size = tk::target_pixels(m.dialogs, target);
    for (const auto& [id, f] : d->second.fields)
      if (f.spec && qov::is_input_kind(f.spec->kind) && f.spec->kind != ControlKind::PushButton &&
          f.spec->kind != ControlKind::DefaultButton)
        p.fields.emplace_back(id, f.text);
    run_.previews.push_back(std::move(p));
  }

  tk::Headless& inner_;
  Outcome& run_;
  bool keep_previews_;
  bool seen_ = false;
};

// With QOV_RECORD_SCRIPTS set to a folder, the script of every run is kept
// there as <suite>.<test>/<n>.qs, numbered in the order the test ran them
// (scripts/hot-functions replays them to find the code calculations run).
void record(const std::string& script) {
  const char* dir = std::getenv("QOV_RECORD_SCRIPTS");
  if (!dir || !*dir) return;
  const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = test ? std::string(test->test_suite_name()) + "." + test->name() : "outside";
  for (char& c : name) {
    if (c == '/') c = '_';  // parameterised names
  }
  const std::filesystem::path folder = std::filesystem::path(dir) / name;
  std::filesystem::create_directories(folder);
  int n = 1;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.is_regular_file()) ++n;
  }
  char file[16];
  std::snprintf(file, sizeof file, "%04d.qs", n);
  std::ofstream(folder / file, std::ios::binary) << script;
}

// With QOV_CAPTURE_FILES set to a folder, every file a run wrote anew in
// the member's folder (its result file, its book: a file whose bytes the run
// changed) is appended, byte for byte, to <suite>.<test>.cap there, under a
// line naming the run's number in the test and the file: two builds'
// captures of the same tests compare every line their members print.
using FolderBytes = std::map<std::string, std::string>;
FolderBytes folder_bytes(const std::filesystem::path& folder) {
  FolderBytes out;
  if (!std::getenv("QOV_CAPTURE_FILES") || !std::filesystem::is_directory(folder)) return out;
  for (const auto& e : std::filesystem::directory_iterator(folder)) {
    if (!e.is_regular_file()) continue;
    std::ifstream in(e.path(), std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    out[e.path().filename().string()] = bytes.str();
  }
  return out;
}
void capture(const std::filesystem::path& folder, const FolderBytes& before) {
  const char* dir = std::getenv("QOV_CAPTURE_FILES");
  if (!dir || !*dir) return;
  const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = test ? std::string(test->test_suite_name()) + "." + test->name() : "outside";
  for (char& c : name) {
    if (c == '/') c = '_';
  }
  static std::string last;
  static long long run = 0;
  if (name != last) last = name, run = 0;
  ++run;
  std::filesystem::create_directories(dir);
  std::ofstream out(std::filesystem::path(dir) / (name + ".cap"), std::ios::binary | std::ios::app);
  for (const auto& [file, bytes] : folder_bytes(folder)) {
    const auto was = before.find(file);
    if (was == before.end() || was->second != bytes) out << "@@@@ run " << run << " " << file << "\n" << bytes << "\n";
  }
}

}  // namespace

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string l; std::getline(in, l);) {
    if (!l.empty() && l.back() == '\r') l.pop_back();
    out.push_back(l);
  }
  return out;
}

// ---- Outcome ----------------------------------------------------------------------

std::vector<std::string> Outcome::lines() const { return lines_of(trace); }

std::vector<std::string> Outcome::statuses() const {
  std::vector<std::string> out;
  for (const std::string& l : lines()) {
    if (l == "STATUS") out.push_back("");
    else if (l.rfind("STATUS ", 0) == 0) out.push_back(l.substr(7));
  }
  return out;
}

std::string Outcome::result_box() const {
  std::string box;
  bool in = false, first = true;
  for (const std::string& l : lines()) {
    if (l == "RESULT") {
      box.clear();
      in = true, first = true;
    } else if (in && (l == "|" || l.rfind("| ", 0) == 0)) {
      // "|" alone is an empty line
      box += (first ? "" : "\n") + l.substr(l.size() > 1 ? 2 : 1);
      first = false;
    } else {
      in = false;
    }
  }
  return box;
}

const tk::Field* Outcome::field(int id) const {
  auto d = dialogs.find(dialog);
  if (d == dialogs.end()) return nullptr;
  auto f = d->second.fields.find(id);
  return f == d->second.fields.end() ? nullptr : &f->second;
}

std::string Outcome::text(int id) const {
  const tk::Field* f = field(id);
  return f ? f->text : "<no field>";
}

// ---- Session --------------------------------------------------------------------

Session::Session(int year, int month, int day) : year_(year), month_(month), day_(day) {}

Session& Session::open(int code) { return script("open " + std::to_string(code)); }
Session& Session::view(int code) { return script("view " + std::to_string(code)); }
Session& Session::close_view() { return script("closeview"); }
Session& Session::set(int field, const std::string& text) {
  return script("set " + std::to_string(field) + " " + text);
}
Session& Session::set(int field, int value) { return set(field, std::to_string(value)); }
Session& Session::set(int field, double value) {
  char buf[64];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
  return set(field, std::string(buf, end));
}
Session& Session::choose(int field, int item) {
  return script("choose " + std::to_string(field) + " " + std::to_string(item));
}
Session& Session::check(int field, bool on) {
  return script("check " + std::to_string(field) + (on ? " 1" : " 0"));
}
Session& Session::press(int button) { return script("press " + std::to_string(button)); }
Session& Session::answer(bool yes) { return script(yes ? "answer yes" : "answer no"); }
Session& Session::script(const std::string& lines) {
  script_ += lines;
  if (!lines.empty() && lines.back() != '\n') script_ += '\n';
  return *this;
}

Session& Session::keep_previews(bool on) {
  keep_previews_ = on;
  return *this;
}

Outcome Session::run() {
  std::string text;
  text.swap(script_);
  return run_script(text);
}

Outcome Session::run_script(const std::string& text) {
  const FolderBytes before = folder_bytes(folder());
  tk::reset_model();
  shell::input_pool() = shell::Pool{};
  shell::preview_vars() = shell::PreviewVars{};

  Outcome r;
  std::ostringstream out;
  {
    tk::ScriptRunner runner(out, &shell::menu_id_for, test::artifacts_dir() / "e2e");
    const std::string full = "date " + std::to_string(year_) + " " + std::to_string(month_) + " " +
                             std::to_string(day_) + "\n" + text;
    record(full);
    if (!runner.load(full)) {
      r.status = 2;
      r.trace = out.str();
      return r;
    }
    runner.install();
    Watch watch(runner.front(), r, keep_previews_);
    tk::model().front = &watch;
    bool ok = true;
    try {
      shell::QOV();
    } catch (const tk::HeadlessStuck& e) {
      out << "ERROR end: " << e.what() << "\n";
      ok = false;
    }
    tk::model().front = &runner.front();
    ok = runner.finish() && ok;
    runner.uninstall();
    r.status = ok ? 0 : 1;
  }
  // A calculation that ended early must not leave a file open for the next run.
  unit(5).close();
  unit(8).close();
  unit(9).close();
  r.trace = out.str();
  r.boxes = tk::model().boxes;
  capture(folder(), before);
  return r;
}

std::filesystem::path Session::folder() const { return map_path(kFolder); }

std::string Session::file(const std::string& name) const {
  std::string text;
  if (!read_text_file(kFolder + name, text)) return "";
  return text;
}

bool Session::has_file(const std::string& name) const { return file_size(kFolder + name) >= 0; }

void Session::put_file(const std::string& name, const std::string& utf8) const {
  make_folder(kFolder);
  write_text_file(kFolder + name, utf8);
}

void Session::put_bytes(const std::string& name, const std::string& bytes) const {
  make_folder(kFolder);
  std::ofstream out(map_path(kFolder + name), std::ios::binary | std::ios::trunc);
  out << bytes;
}

std::string Session::book_name(const std::string& member, int code) {
  int len = 0;
  std::string fname;
  shell::FMNMGA(code, 1, len, gb_pad(member, 20), fname);
  return rtrim(fname);
}

std::string Session::book(const std::string& member, int code) const {
  return file(book_name(member, code));
}

test::TexResult Session::typeset(const std::string& member, int code, const std::string& dir) const {
  return test::typeset(map_path(kFolder + book_name(member, code)), test::artifacts_dir() / dir);
}

void expect_pieces_in_order(const std::string& text, const std::vector<std::string>& pieces) {
  std::size_t at = 0;
  for (const std::string& p : pieces) {
    const std::size_t i = text.find(p, at);
    if (i == std::string::npos) {
      ADD_FAILURE() << "missing (in this order): [" << p << "]\nin:\n" << text;
      return;
    }
    at = i + p.size();
  }
}

void expect_in_order(const std::string& text, const std::vector<std::string>& expected) {
  const std::vector<std::string> lines = lines_of(text);
  std::size_t at = 0;
  for (const std::string& e : expected) {
    std::size_t i = at;
    while (i < lines.size() && lines[i] != e) ++i;
    if (i == lines.size()) {
      ADD_FAILURE() << "missing (in this order): [" << e << "]\nin:\n" << text;
      return;
    }
    at = i + 1;
  }
}

void DialogTest::SetUp() {
  tk::reset_model();
  front.install();
  WinKitStart();
  ASSERT_TRUE(make_folder(kFolder));
}

void DialogTest::TearDown() {
  front.uninstall();
  tk::reset_model();
}

std::vector<DialogTest::Box> DialogTest::boxes() const {
  std::vector<Box> out;
  for (const auto& b : tk::model().boxes) out.emplace_back(b.title, b.message);
  return out;
}

std::string DialogTest::file(const std::string& name) const {
  std::string text;
  return read_text_file(kFolder + name, text) ? text : "<missing>";
}

void DialogTest::put_file(const std::string& name, const std::string& text) const {
  ASSERT_TRUE(write_text_file(kFolder + name, text));
}

void guard_after_accept(int code, int& NERR) {
  basis::refuse_impossible_member(shell::find_type(code)->fields, NERR);
}

bool DialogTest::preview_drawn(int dialog) const {
  auto& pics = tk::model().pictures;
  auto it = pics.find(tk::Target{dialog, 1003});
  return it != pics.end() && !it->second.ops.empty();
}

void expect_refused(const RefusedInput& c) {
  SCOPED_TRACE(c.code);
  const shell::TypeRow& row = *shell::find_type(c.code);
  Session s;
  s.open(c.code).set(1029, "Z1").set(c.field, c.text).press(row.calc_button);
  const Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  ASSERT_EQ(r.boxes.size(), 1u) << r.trace;
  EXPECT_EQ(r.boxes[0].message, c.message);
  ASSERT_FALSE(r.statuses().empty()) << r.trace;
  EXPECT_EQ(r.statuses().back(), "输入数据有误，或超出软件能力！") << r.trace;
}

void expect_member_refused(int code, const Session& s, const Outcome& r, const std::vector<std::string>& messages) {
  SCOPED_TRACE(code);
  ASSERT_EQ(r.status, 0) << r.trace;
  std::vector<std::string> shown;
  for (const auto& b : r.boxes)
    if (b.title == "错误！") shown.push_back(b.message);
  for (const std::string& m : messages)
    EXPECT_NE(std::find(shown.begin(), shown.end(), m), shown.end()) << "no box \"" << m << "\"\n" << r.trace;
  ASSERT_FALSE(r.statuses().empty()) << r.trace;
  const char* const rejected = "输入数据有误，或超出软件能力！";
  EXPECT_EQ(r.statuses().back(), rejected) << r.trace;
  EXPECT_EQ(lines_of(s.file(shell::find_type(code)->result)), std::vector<std::string>{rejected});
}

void expect_strengths_kept(const std::string& text, const std::vector<std::string>& names, const StrengthCheck& check) {
  int read = 0;
  // (a fault of a line the text holds before `from`: none of these lines')
  auto ours = [&](const LineFault& f) { return check.from == 0 || text.find(f.line, check.from) != std::string::npos; };
  auto under = [&](const LineFault& f, const std::string& n) {
    return check.label_holds ? f.label.find(n) != std::string::npos : f.label == n;
  };
  if (check.relations & kNamed)
    for (const LineFault& f : check.book ? book_name_faults(text, read) : result_file_name_faults(text, read))
      for (const std::string& n : names)
        if (ours(f))
          EXPECT_TRUE(!under(f, n) && f.what.find(n) == std::string::npos) << n << ": " << f.what << " | " << f.line;
  if (check.relations & kSubstituted)
    for (const LineFault& f :
         check.book ? book_substitution_faults(text, read) : result_file_substitution_faults(text, read))
      for (const std::string& n : names)
        if (ours(f))
          EXPECT_TRUE(!under(f, n) && f.what.find(" for " + n + ",") == std::string::npos)
              << n << ": " << f.what << " | " << f.line;
  if (check.checked) *check.checked += read;
}

}  // namespace qov::e2e
