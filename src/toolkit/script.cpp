#include "toolkit/script.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <filesystem>
#include <functional>
#include <span>

#include "platform/drives.h"
#include "platform/text.h"
#include "toolkit/svg.h"

namespace qov::tk {

enum class Op { Date, Menu, Set, Choose, Check, Radio, Focus, Press, Answer, Close, CloseView, Svg };

struct ScriptRunner::Command {
  int line = 0;
  Op op = Op::Close;
  int a = 0, b = 0, c = 0;   // numbers of the command
  std::string text;          // set: the text; svg: the file name
  std::vector<int> answers;  // answer: 1 Yes, 2 No
};

namespace {

constexpr int kYes = 1, kNo = 2;

bool to_int(const std::string& s, int& v) {
  const char* end = s.data() + s.size();
  auto [p, ec] = std::from_chars(s.data(), end, v);
  return ec == std::errc() && p == end;
}

bool leap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

bool valid_date(int y, int m, int d) {
  static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (y < 1 || y > 9999 || m < 1 || m > 12 || d < 1) return false;
  return d <= kDays[m - 1] + (m == 2 && leap(y) ? 1 : 0);
}

// A file name of the svg command: one plain name inside the output folder.
bool plain_file_name(const std::string& s) {
  return !s.empty() && s[0] != '.' && s.find_first_of("/\\:") == std::string::npos;
}

// Splits a line into the command word, its blank-separated words, and the
// text after the first word of the arguments (the text of `set`).
struct Words {
  std::vector<std::string> w;
  std::string after_first_arg;
};

Words split(const std::string& line) {
  Words r;
  std::size_t i = 0;
  auto blank = [](char c) { return c == ' ' || c == '\t'; };
  while (i < line.size()) {
    while (i < line.size() && blank(line[i])) ++i;
    if (i >= line.size()) break;
    std::size_t j = i;
    while (j < line.size() && !blank(line[j])) ++j;
    r.w.push_back(line.substr(i, j - i));
    if (r.w.size() == 2) {
      std::size_t k = j;
      while (k < line.size() && blank(line[k])) ++k;
      r.after_first_arg = line.substr(k);
    }
    i = j;
  }
  return r;
}

bool text_entry(ControlKind k) {
  return k == ControlKind::IntegerEdit || k == ControlKind::RealEdit ||
         k == ControlKind::IntegerSpin || k == ControlKind::Edit;
}

bool focusable(ControlKind k) {
  return text_entry(k) || k == ControlKind::ComboBox || k == ControlKind::CheckBox ||
         k == ControlKind::RadioButton;
}

// Is menu item `id` greyed, itself or through a popup that holds it?
bool greyed_in(std::span<const MenuEntry> entries, int id, bool above_greyed, bool& found) {
  for (const MenuEntry& e : entries) {
    auto st = model().menu_state.find(e.id);
    const bool grey = above_greyed || (e.id != 0 && st != model().menu_state.end() && st->second == 0);
    if (e.id == id && !e.is_popup()) {
      found = true;
      return grey;
    }
    if (e.is_popup()) {
      const bool g = greyed_in(e.children, id, grey, found);
      if (found) return g;
    }
  }
  return false;
}

bool menu_greyed(int id) {
  if (const MenuSpec* menu = find_menu(model().menu_id)) {
    bool found = false;
    const bool g = greyed_in(menu->entries, id, false, found);
    if (found) return g;
  }
  auto st = model().menu_state.find(id);
  return st != model().menu_state.end() && st->second == 0;
}

}  // namespace

ScriptRunner::ScriptRunner(ScriptOutput out, MenuResolver resolver, std::filesystem::path svg_dir)
    : out_(out), resolver_(std::move(resolver)), svg_dir_(std::move(svg_dir)) {
  front_.answered = [this](const MessageBoxRecord& box, int answer) {
    if (box.buttons == 3) out_ << "ANSWER " << (answer == kNo ? "no" : "yes") << "\n";
  };
}

ScriptRunner::~ScriptRunner() { uninstall(); }

bool ScriptRunner::load(const std::string& text) {
  std::vector<Command> cmds;
  std::string raw;
  int n = 0;
  auto bad = [&](const std::string& message) {
    errors_.push_back({n, message});
    out_ << "ERROR line " << n << ": " << message << "\n";
  };
  // Lines end at '\n'; a last line without one still counts.
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t end = std::min(text.find('\n', at), text.size());
    raw.assign(text, at, end - at);
    at = end + 1;
    ++n;
    if (!raw.empty() && raw.back() == '\r') raw.pop_back();
    // Blanks and tabs separate words: a line without words is blank, and one
    // whose first word starts with '#' is a comment.
    const Words s = split(rtrim(raw));
    const std::vector<std::string>& w = s.w;
    if (w.empty() || w[0][0] == '#') continue;
    Command c;
    c.line = n;
    const std::size_t args = w.size() - 1;
    auto numbers = [&](std::size_t count, const char* what) {
      if (args != count) {
        bad("'" + w[0] + "' takes " + what);
        return false;
      }
      int* slot[3] = {&c.a, &c.b, &c.c};
      for (std::size_t i = 0; i < count; ++i)
        if (!to_int(w[i + 1], *slot[i])) {
          bad("'" + w[i + 1] + "' is not a whole number");
          return false;
        }
      return true;
    };
    // Compared as a view, each test against a command word is a comparison of
    // lengths and of a few bytes in registers, not a call that reads the
    // word's literal from wherever the linker placed it.
    const std::string_view cmd = w[0];
    if (cmd == "date") {
      if (!numbers(3, "a year, a month and a day")) continue;
      if (!valid_date(c.a, c.b, c.c)) {
        bad("no such date");
        continue;
      }
      c.op = Op::Date;
    } else if (cmd == "open" || cmd == "view") {
      if (!numbers(1, "a calculation code")) continue;
      if (!resolver_) {
        bad("'" + w[0] + "' needs the program's menu of calculation types");
        continue;
      }
      const int id = resolver_(c.a, cmd == "view");
      if (id <= 0) {
        bad("no calculation type " + std::to_string(c.a));
        continue;
      }
      c.op = Op::Menu;
      c.a = id;
    } else if (cmd == "menu" || cmd == "press" || cmd == "radio" || cmd == "focus") {
      if (!numbers(1, cmd == "menu" ? "a menu item id" : cmd == "press" ? "a button id" : "a field id"))
        continue;
      c.op = cmd == "menu" ? Op::Menu : cmd == "press" ? Op::Press : cmd == "radio" ? Op::Radio : Op::Focus;
    } else if (cmd == "set") {
      if (args < 1 || !to_int(w[1], c.a)) {
        bad("'set' takes a field id and the text to type");
        continue;
      }
      c.op = Op::Set;
      c.text = s.after_first_arg;
    } else if (cmd == "choose") {
      if (!numbers(2, "a field id and an item number")) continue;
      if (c.b < 1) {
        bad("items are numbered from 1");
        continue;
      }
      c.op = Op::Choose;
    } else if (cmd == "check") {
      if (!numbers(2, "a field id and 0 or 1")) continue;
      if (c.b != 0 && c.b != 1) {
        bad("a check box is set to 0 or 1");
        continue;
      }
      c.op = Op::Check;
    } else if (cmd == "answer") {
      if (args == 0) {
        bad("'answer' takes yes or no");
        continue;
      }
      bool ok = true;
      for (std::size_t i = 1; i < w.size() && ok; ++i) {
        if (std::string_view(w[i]) == "yes") c.answers.push_back(kYes);
        else if (std::string_view(w[i]) == "no") c.answers.push_back(kNo);
        else ok = false, bad("'" + w[i] + "' is neither yes nor no");
      }
      if (!ok) continue;
      c.op = Op::Answer;
    } else if (cmd == "close" || cmd == "closeview") {
      if (args != 0) {
        bad("'" + w[0] + "' takes nothing");
        continue;
      }
      c.op = cmd == "close" ? Op::Close : Op::CloseView;
    } else if (cmd == "svg") {
      if (args != 3 || !to_int(w[1], c.a) || !to_int(w[2], c.b)) {
        bad("'svg' takes a dialog id, a field id and a file name");
        continue;
      }
      if (!plain_file_name(w[3])) {
        bad("'" + w[3] + "' is not a plain file name");
        continue;
      }
      c.op = Op::Svg;
      c.text = w[3];
    } else {
      bad("unknown command '" + w[0] + "'");
      continue;
    }
    cmds.push_back(std::move(c));
  }
  if (!errors_.empty()) return false;
  commands_ = std::move(cmds);
  for (std::size_t i = 0; i < commands_.size(); ++i)
    front_.add_step([this, i](Model&) { run(commands_[i]); });
  return true;
}

void ScriptRunner::install() {
  if (installed_) return;
  installed_ = true;
  front_.install();
  model().observer = [this](const std::string& kind, const std::string& text) { print(kind, text); };
}

void ScriptRunner::uninstall() {
  if (!installed_) return;
  installed_ = false;
  front_.uninstall();
  model().observer = nullptr;
}

void ScriptRunner::print(const std::string& kind, const std::string& text) {
  std::vector<std::string_view> lines;
  // Each line without its trailing blanks (a result box holds the records of
  // the result file blank-padded to their width).
  for (std::size_t pos = 0; pos < text.size();) {
    std::size_t end = text.find('\n', pos);
    if (end == std::string::npos) end = text.size();
    std::string_view l(text.data() + pos, end - pos);
    while (!l.empty() && (l.back() == '\r' || l.back() == ' ')) l.remove_suffix(1);
    lines.push_back(l);
    pos = end + 1;
  }
  // The record is put together, then written at once. The first line of the
  // text follows the record's head after one blank; an empty text leaves the
  // head alone.
  std::string out;
  out.reserve(text.size() + kind.size() + 16);
  auto head = [&](std::string_view h, std::size_t line) {
    out += h;
    if (line < lines.size() && !lines[line].empty()) {
      out += ' ';
      out += lines[line];
    }
    out += '\n';
  };
  std::size_t first = 1;
  if (kind == "MSGBOX") {
    // The model's text is the title, a line break and the message.
    head("MSGBOX [" + (lines.empty() ? std::string() : std::string(lines[0])) + "]", 1);
    first = 2;
  } else if (kind == "RESULT") {
    out += "RESULT\n";
    first = 0;
  } else if (kind.rfind("STATUSBAR", 0) == 0 && kind.size() > 9) {
    head("STATUSBAR " + kind.substr(9), 0);
  } else {
    head(kind, 0);
  }
  for (std::size_t i = first; i < lines.size(); ++i) {
    if (lines[i].empty()) {
      out += "|\n";
    } else {
      out += "| ";
      out += lines[i];
      out += '\n';
    }
  }
  out_ << out;
}

void ScriptRunner::fail(int line, const std::string& message) {
  out_ << "ERROR line " << line << ": " << message << "\n";
  failed_ = true;
  front_.stop();
}

void ScriptRunner::run(const Command& c) {
  ++next_;
  Model& m = model();
  Dialog* d = m.current();
  const std::string where = "field " + std::to_string(c.a);
  // The field of the current dialog the command acts on, when the user could.
  auto usable = [&](bool (*kind_ok)(ControlKind), const char* what) -> Field* {
    if (!d || !d->shown) {
      fail(c.line, "no dialog is open");
      return nullptr;
    }
    Field* f = d->field(c.a);
    if (!f) {
      fail(c.line, "dialog " + std::to_string(m.current_dialog) + " has no " + where);
      return nullptr;
    }
    if (!f->visible() || f->state != 1) {
      fail(c.line, where + (f->visible() ? " is not enabled" : " is hidden"));
      return nullptr;
    }
    if (!kind_ok(f->spec->kind)) {
      fail(c.line, where + " is not " + what);
      return nullptr;
    }
    return f;
  };
  switch (c.op) {
    case Op::Date:
      m.fixed_date = std::array<int, 3>{c.a, c.b, c.c};
      break;
    case Op::Menu:
      if (menu_greyed(c.a)) return fail(c.line, "menu item " + std::to_string(c.a) + " is greyed");
      m.user_menu(c.a);
      break;
    case Op::Set:
      if (!usable(text_entry, "an edit field")) return;
      // The field shows the text whatever it is; "计算" refuses one that is
      // no number in a numeric field's range.
      m.user_set_text(c.a, c.text);
      break;
    case Op::Choose: {
      Field* f = usable([](ControlKind k) { return k == ControlKind::ComboBox; }, "a combo box");
      if (!f) return;
      if (c.b > static_cast<int>(f->items.size()))
        return fail(c.line, where + " has " + std::to_string(f->items.size()) + " items");
      m.user_choose(c.a, c.b);
      break;
    }
    case Op::Check:
      if (!usable([](ControlKind k) { return k == ControlKind::CheckBox; }, "a check box")) return;
      m.user_check(c.a, c.b);
      break;
    case Op::Radio:
      if (!usable([](ControlKind k) { return k == ControlKind::RadioButton; }, "a radio button")) return;
      m.user_radio(c.a);
      break;
    case Op::Focus:
      if (!usable(focusable, "an input field")) return;
      m.user_focus(c.a);
      break;
    case Op::Press: {
      auto button = [](ControlKind k) {
        return k == ControlKind::PushButton || k == ControlKind::DefaultButton;
      };
      if (!usable(button, "a button")) return;
      m.user_button(c.a);
      break;
    }
    case Op::Answer:
      for (int a : c.answers) front_.queue_answer(a);
      break;
    case Op::Close:
      m.user_close(0);
      break;
    case Op::CloseView: {
      for (const auto& [handle, child] : m.children)
        if (child.open) return m.user_close(handle);
      return fail(c.line, "no result viewer is open");
    }
    case Op::Svg: {
      auto it = m.pictures.find(Target{c.a, c.b});
      if (it == m.pictures.end())
        return fail(c.line, "nothing is drawn in dialog " + std::to_string(c.a) + " field " +
                                std::to_string(c.b));
      const PixelSize px = target_pixels(m.dialogs, Target{c.a, c.b});
      const int w = px.width, h = px.height;
      std::error_code ec;
      const std::filesystem::path dir = svg_dir_.empty() ? std::filesystem::current_path(ec) : svg_dir_;
      std::filesystem::create_directories(dir, ec);
      if (!write_whole_file((dir / c.text).c_str(), to_svg(it->second, w, h)))
        return fail(c.line, "cannot write " + (dir / c.text).string());
      break;
    }
  }
}

bool ScriptRunner::finish() {
  bool ok = !failed_;
  if (!failed_ && next_ < commands_.size()) {
    out_ << "ERROR line " << commands_[next_].line << ": not run: the program ended before it\n";
    ok = false;
  }
  if (front_.pending_answers() > 0) {
    out_ << "ERROR end: " << front_.pending_answers() << " answer(s) not used\n";
    ok = false;
  }
  return ok;
}

int run_script(const std::string& text, const MenuResolver& resolver, ScriptOutput out,
               const std::filesystem::path& svg_dir, const std::function<void()>& program) {
  ScriptRunner runner(out, resolver, svg_dir);
  if (!runner.load(text)) return 2;
  runner.install();
  bool ok = true;
  try {
    program();
  } catch (const HeadlessStuck& e) {
    out << "ERROR end: " << e.what() << "\n";
    ok = false;
  }
  ok = runner.finish() && ok;
  runner.uninstall();
  return ok ? 0 : 1;
}

}  // namespace qov::tk
