// Whole calculations end to end: the program (QOV) runs on the headless front
// end in a fresh drive root, with a fixed date, replaying what a user does
// (the commands of qov-script, docs/qov-script.md). A run gives back what the
// user saw (message boxes, status lines, result boxes: the qov-script trace),
// the dialogs as the last action left them, and the files of the working
// folder "D:\qovPROJ\" as UTF-8.
//
//   qov::e2e::Session s;                       // date 2025-01-19
//   s.open(103).set(1029, "KL1").set(1086, 250).choose(1035, 8).calculate();
//   qov::e2e::Outcome r = s.run();
//   EXPECT_EQ(r.status, 0) << r.trace;
//   std::string result = s.file("增大梁受剪UH设计.OUT");
//   std::string book = s.book("KL1", 103);     // "KL1s103.tex"
//   auto tex = s.typeset("KL1", 103);          // xelatex, artifacts/e2e/
//   EXPECT_TRUE(tex.ok) << tex.message;
//
// Every run is a fresh start of the program (toolkit model, input pool and
// preview variables reset) on the same working folder, so files written by
// one run are there for the next.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "test_support/temp_root.h"
#include "test_support/tex.h"
#include "toolkit/headless.h"
#include "toolkit/model.h"

namespace qov::e2e {

// A file's bytes as they are on disk ("" when it cannot be read).
inline std::string bytes_of(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// What one run of the program showed and left.
struct Outcome {
  // qov-script's exit status: 0 when every action acted as written, 1 when
  // one could not act or an answer was left over, 2 for a bad script line.
  int status = 0;
  // qov-script's output: "MSGBOX [title] message", "STATUS text", "RESULT"
  // with its "| line"s, "STATUSBAR n text", "ERROR ..." lines.
  std::string trace;
  // Every message box shown, in order.
  std::vector<tk::MessageBoxRecord> boxes;
  // The loaded dialogs and the current one after the last action.
  std::map<int, tk::Dialog> dialogs;
  int dialog = 0;
  // The pictures as the last action left them (drawing target: dialog and
  // picture field).
  std::map<tk::Target, tk::DisplayList> pictures;
  // With Session::keep_previews(): after each action (from the first that
  // left a dialog's preview picture 1003 drawn) that picture as it stood,
  // with the dialog, the picture's size in pixels and the texts of the
  // dialog's input fields then.
  struct Preview {
    int dialog = 0;
    tk::DisplayList list;
    tk::PixelSize size;
    std::vector<std::pair<int, std::string>> fields;
  };
  std::vector<Preview> previews;

  std::vector<std::string> lines() const;
  // The texts put into the status line 1025, in order.
  std::vector<std::string> statuses() const;
  // The last text put into the result box, its lines joined by "\n" ("" none),
  // each without its trailing blanks as qov-script prints it.
  std::string result_box() const;
  // A field of the current dialog after the last action (nullptr: none).
  const tk::Field* field(int id) const;
  // Its text ("<no field>" when there is none).
  std::string text(int id) const;
};

class Session {
 public:
  explicit Session(int year = 2025, int month = 1, int day = 19);
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  // ---- the user's actions, run by the next run() ----
  Session& open(int code);                           // "输入及计算" of a type
  Session& view(int code);                           // "查看简报" of a type
  Session& close_view();
  Session& set(int field, const std::string& text);  // types into an edit field
  Session& set(int field, int value);
  Session& set(int field, double value);             // shortest text that reads back
  Session& choose(int field, int item);              // combo item, from 1
  Session& check(int field, bool on);
  Session& press(int button);
  Session& calculate() { return press(1113); }       // "计算"
  Session& answer(bool yes);                         // the next Yes/No question
  Session& script(const std::string& lines);         // qov-script lines as they stand
  Session& keep_previews(bool on = true);            // fills Outcome::previews
  // The qov-script lines queued for the next run() (to show a case).
  const std::string& queued() const { return script_; }

  // Starts the program, replays the actions queued since the last run, ends
  // the program, and forgets the actions.
  Outcome run();
  // The same for a script text (the date is fixed before its first line).
  Outcome run_script(const std::string& text);

  // ---- the working folder "D:\qovPROJ\" ----
  std::filesystem::path folder() const;
  // A file as UTF-8 ("" when missing); the name matches regardless of case.
  std::string file(const std::string& name) const;
  bool has_file(const std::string& name) const;
  // Writes a file (UTF-8 given, GBK on disk), or its bytes as they stand.
  void put_file(const std::string& name, const std::string& utf8) const;
  void put_bytes(const std::string& name, const std::string& bytes) const;

  // The calculation book of a member and a code: its file name ("KL1s103.tex"),
  // its text as UTF-8, and the book typeset with xelatex; the PDF, log and
  // page image go to the artifacts folder (subfolder `dir`).
  static std::string book_name(const std::string& member, int code);
  std::string book(const std::string& member, int code) const;
  test::TexResult typeset(const std::string& member, int code, const std::string& dir = "e2e") const;

 private:
  TempRoot root_;
  int year_, month_, day_;
  std::string script_;
  bool keep_previews_ = false;
};

// Lines of a text (a result file, a book), without their line ends.
std::vector<std::string> lines_of(const std::string& text);

// Each expected line stands, whole, among the lines of `text`, in this order
// (other lines may come between them); a test failure names the first missing.
void expect_in_order(const std::string& text, const std::vector<std::string>& expected);
// Each piece stands in `text` after the one before it (pieces of lines, any
// text between them); a test failure names the first missing.
void expect_pieces_in_order(const std::string& text, const std::vector<std::string>& pieces);

// Bar strengths stated apart (grade 500: f_y 435 in tension, f'_y 400 in
// compression): the reader of printed lines finds no fault of `text` about
// any of `names` ("f\"y0", "fy0"). In what a formula substitutes
// (kSubstituted): no fault under a name, nor another number substituted for
// one (" for f\"y0,"). In one name, one value (kNamed): no fault under a
// name, nor one whose text holds a name. Each fault a test failure, with
// its line.
enum StrengthRelations { kSubstituted = 1, kNamed = 2, kBothRelations = 3 };
struct StrengthCheck {
  int relations = kBothRelations;
  bool book = true;         // a book; false: a result file
  std::size_t from = 0;     // only the faults of lines the text holds from here on (a check's own lines)
  bool label_holds = false; // a fault whose label holds a name ("f\"y0A\"s0"), not only is one
  int* checked = nullptr;   // counts the lines read
};
void expect_strengths_kept(const std::string& text, const std::vector<std::string>& names,
                           const StrengthCheck& check = {});

// A value typed into a field beyond what its records print: "计算" is refused
// with the one message box `message` and the status line says so.
struct RefusedInput {
  int code;
  int field;
  const char* text;
  const char* message;
};
void expect_refused(const RefusedInput& c);

// A member that cannot be built, refused at "计算" of type `code`: the boxes
// `messages` (title "错误！") among those shown, and only errors; the
// status line and the result file hold the refusal alone.
void expect_member_refused(int code, const Session& s, const Outcome& r, const std::vector<std::string>& messages);

// A dialog routine called directly on a dialog loaded by the test: a fresh
// drive root with the working folder "D:\\qovPROJ\\", the headless front end
// installed and the toolkit started.
// What the shell does after the accept mode of type `code`'s dialog routine:
// the member its row describes (TypeRow::fields) refused, read from the
// current dialog's fields, where it cannot be built (bars as large as their
// concrete, a flange no wider than the web, a cover that leaves no depth),
// each fault a box and one more in NERR.
void guard_after_accept(int code, int& NERR);

class DialogTest : public ::testing::Test {
 public:
  using Box = std::pair<std::string, std::string>;  // title, message

 protected:
  void SetUp() override;
  void TearDown() override;

  // Every message box shown so far, in order.
  std::vector<Box> boxes() const;
  // A file of the working folder as UTF-8 ("<missing>" when there is none).
  std::string file(const std::string& name) const;
  // Writes a file of the working folder (UTF-8 given, GBK on disk).
  void put_file(const std::string& name, const std::string& text) const;
  // Something is drawn in the preview picture (control 1003) of a dialog.
  bool preview_drawn(int dialog) const;

  TempRoot root;
  tk::Headless front;
};

}  // namespace qov::e2e
