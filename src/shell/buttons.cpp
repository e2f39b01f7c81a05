#include "shell/buttons.h"

#include <cctype>
#include <cmath>
#include <string>
#include <vector>

#include "basis/accept_checks.h"
#include "book/page_lines.h"
#include "platform/decimal.h"
#include "platform/folder_lock.h"
#include "platform/streams.h"
#include "platform/text.h"
#include "shell/files.h"
#include "shell/menu.h"
#include "shell/pool.h"
#include "shell/qov.h"
#include "shell/types.h"
#include "resources/layout.h"
#include "toolkit/model.h"
#include "toolkit/notices.h"
#include "toolkit/toolkit.h"

namespace qov::shell {

namespace {

// The button handler's own variables, kept between presses like the pool.
struct ButtonVars {
  std::string NAME = std::string(20, ' ');      // member name read in accept mode
  std::string TEXFILE = std::string(100, ' ');  // full name of the last book opened
  std::string BRIEFTEXT;                        // result file as read back
  int NERR = 0;                                 // rejections of the accept call
};

ButtonVars& button_vars() {
  static ButtonVars b;
  return b;
}

const char* const kBusy = "计算中。。。";
const char* const kWaiting = "工程目录中另一计算正在进行，等待其完成。。。";
const char* const kFilesKept = "本次计算未替换任何文件，输入数据文件、结果文件和计算书保留原有内容。";

// Whether a status text shows a number as asterisks: a value beyond its
// column fills the column with them ("ei=e0+ea=******mm"). A lone '*' after
// an operand is a product ("0.9*Fy").
bool shows_overflow(const std::string& text) {
  for (std::size_t i = text.find('*'); i != std::string::npos; i = text.find('*', i + 1)) {
    if (i + 1 < text.size() && text[i + 1] == '*') return true;
    const unsigned char before = i > 0 ? static_cast<unsigned char>(text[i - 1]) : ' ';
    if (before != ')' && !std::isalnum(before)) return true;
  }
  return false;
}

// A status text of a calculation as the status line shows it. One that shows
// a number as asterisks reports nothing usable: the input lies beyond what
// the program can present, and the status line says so instead. This holds
// for every text a calculation puts there, the steps on the way as well as
// the summary.
void show_status(const std::string& text) {
  WDialogPutString(kStatusLine, shows_overflow(text) ? std::string(kRejectedText) : text);
}

// The summary as the calculation left it (a routine may put it into the
// line directly), checked the same way.
void refuse_unprintable_summary() {
  std::string summary;
  WDialogGetString(kStatusLine, summary);
  if (shows_overflow(summary)) WDialogPutString(kStatusLine, kRejectedText);
}

}  // namespace

std::string field_text_message(const tk::Dialog& d, int id, tk::TextProblem problem) {
  const auto it = d.fields.find(id);
  const tk::Field* f = it != d.fields.end() ? &it->second : nullptr;
  if (!f || problem == tk::TextProblem::None) return "";
  std::string label = tk::field_label(d, id);
  if (label.empty()) label = "编号" + std::to_string(id);
  const std::string field = "输入框“" + label + "”";
  const ControlSpec& c = *f->spec;
  std::string range;
  if (!c.has_range) range = "";
  else if (c.hi < c.lo) range = "不小于" + range_end_text(c, c.lo);
  else range = range_end_text(c, c.lo) + "～" + range_end_text(c, c.hi);
  switch (problem) {
    case tk::TextProblem::Empty:
      return field + "是空的，请输入数值！";
    case tk::TextProblem::NoNumber:
      return field + "中的“" + f->text + "”不是一个完整的数，请改正！";
    case tk::TextProblem::NotWhole: {
      // A number in an integer field written as a real: say that the field
      // takes whole numbers, and which one a whole value is written as.
      double value = 0;
      parse_decimal_real(trim(f->text), value);
      const std::string takes = field + "只取整数" + (range.empty() ? "" : "（" + range + "）") + "，其中的" + f->text;
      if (value == std::floor(value)) return takes + "请写成" + std::to_string(static_cast<long long>(value)) + "！";
      return takes + "不是整数，请改正！";
    }
    default: {
      const char* kind = c.kind == ControlKind::RealEdit ? "" : "整数";
      return field + "中的" + f->text + "超出允许范围（" + kind + range + "），请改正！";
    }
  }
}

int refuse_field_texts() {
  tk::Dialog* d = tk::model().current();
  if (!d || !d->spec) return 0;
  int refused = 0;
  // In the order of the resource, as the routines read their fields.
  for (const ControlSpec& c : d->spec->controls) {
    const tk::Field* f = d->field(c.id);
    if (!f || !f->visible() || f->state != 1) continue;
    const tk::TextProblem p = tk::text_problem(*f, f->text);
    if (p == tk::TextProblem::None) continue;
    WMessageBox(0, 3, 1, field_text_message(*d, c.id, p), "错误！");
    ++refused;
  }
  return refused;
}

namespace {

void close_dialog() {
  WDialogHide();
  WDialogUnload();
  OPENMENU();
  WinGrFlush();
  QOVTITLE();
}

void toggle_brief(int id, int& IBRIEF, const TypeRow& row) {
  if (IBRIEF == 0) {
    WDialogSize(-1, row.full_height);
    WDialogPutString(id, "关闭简报");
  } else {
    WDialogSize(-1, row.small_height);
    WDialogPutString(id, "打开简报");
  }
  IBRIEF = 1 - IBRIEF;
}

// The result file as stream 8, replacing an earlier one.
bool open_result(const TypeRow& row, const int& LPATH, std::string& PATH) {
  PATHANDNAMEF(LPATH, row.result, PATH);
  if (unit(8).open(rtrim(PATH))) return true;
  report_file_failure("不能打开结果文件：", PATH, row.result_box);
  return false;
}

// A file whose records could not all be written (a full disk) keeps its old
// text; the user is told which one. False then.
bool written(const Stream& s, const char* what, int result_box) {
  if (!s.failed()) return true;
  report_file_failure(what, s.name(), result_box);
  return false;
}

// The report of a file of the press by its kind, as the shell and the dialog
// routines give it when it cannot be written.
std::string cannot_write(const std::string& name) {
  if (name == unit(8).name()) return "不能写入结果文件：";
  if (name == unit(9).name()) return "不能写入计算书：";
  return "不能写入输入数据文件：";
}

// The files of one press are replaced together or not at all. When they are
// not, the result box says which file failed and that every file of the
// press keeps its old text, so that no result is shown from a result file
// that was not replaced. A file whose open or write failed was reported then;
// one that could not take its old file's place is reported here. False then.
bool committed(FileGroup& press, const TypeRow& row) {
  const bool reported = press.failed();
  if (press.commit()) return true;
  const std::string what = cannot_write(press.failure());
  if (!reported) report_file_failure(what, press.failure(), row.result_box);
  WDialogPutString(row.result_box, what + press.failure() + "\r\n" + kFilesKept);
  return false;
}

// True when the member's book for CODE holds something (an empty file counts
// as none, as OPFILE9 replaces it without asking).
bool has_book(const int& LPATH, std::string& PATH, const int& CODE, const std::string& NAME) {
  std::string book;
  int NLEN = 0;
  FMNMGA(CODE, 1, NLEN, NAME, book);
  PATHANDNAMEF(LPATH, book, PATH);
  return WinFileInfo(rtrim(PATH)) > 0;
}

void calculate(const TypeRow& row, int& LPATH, std::string& PATH, int& CODE) {
  // Another program calculating in the same working folder finishes first,
  // so that the input-data file, the result file, the book and the result
  // box of this calculation all come from this run.
  std::string folder = PATH;
  PATHANDNAMEF(LPATH, "", folder);
  const FolderLock lock(folder, [] { WDialogPutString(kStatusLine, kWaiting); });
  // The input-data file, the result file and the book of this press: written
  // to temporary files and put in place together once all are whole, so
  // that they never come from different inputs.
  FileGroup press;
  ButtonVars& b = button_vars();
  Pool& P = input_pool();
  bool name_usable = true;
  // The accept call; the member name becomes part of the book's file name,
  // so a name no file name can hold is one more rejection.
  auto accept = [&] {
    // A field whose text is no number in its range is refused before the
    // dialog routine would read it (as 0): the calculation never takes a
    // value other than the one the field shows. The routine is not called
    // then, and the input-data file keeps what it held.
    if (const int refused = refuse_field_texts(); refused > 0) {
      b.NERR = refused;
      std::string name;
      WDialogGetString(kMemberName, name);
      b.NAME = gb_pad(name, 20);
    } else {
      // The dialog routine reports an input-data file it could not rewrite;
      // that fails the press (below).
      row.dialog_routine(0, LPATH, PATH, CODE, b.NAME, b.NERR, P);
      // A member that cannot be built (bars as large as their concrete, a
      // flange narrower than its web, a cover that leaves no depth), as the
      // type's row describes its fields: refused, each with its box (no
      // dialog routine judges these itself).
      if (!row.fields.empty()) {
        WDialogSelect(row.dialog);
        basis::refuse_impossible_member(row.fields, b.NERR);
      }
    }
    name_usable = member_name_usable(b.NAME);
    if (!name_usable) {
      WMessageBox(0, 3, 1,
                  "构件名不能作文件名：不能含有 \\ / : * ? \" < > | 和控制字符，也不能只由点组成。请改构件名！",
                  "错误！");
      ++b.NERR;
    }
    if (row.after_accept) row.after_accept(P, CODE);
  };

  // An input-data file the dialog routine could not write (reported by the
  // routine) fails the press: nothing is calculated, every old file stays.
  if (row.order == 'D') {
    accept();
    if (press.failed()) {
      committed(press, row);
      return;
    }
    if (!open_result(row, LPATH, PATH)) return;
  } else {
    if (!open_result(row, LPATH, PATH)) return;
    if (row.order == 'U') WDialogPutString(kStatusLine, kBusy);
    accept();
    if (press.failed()) {
      committed(press, row);
      return;
    }
    if (row.order == 'A') WDialogPutString(kStatusLine, kBusy);
  }

  // The result file, the book and the status line that the routines write
  // (the book's formula lines broken where they outrun the page).
  book::PageSink page(unit(9));
  Report rp(unit(8), page, show_status);
  rp.set_notices(tk::toolkit_notices());

  if (b.NERR > 0) {
    // The error page goes into the member's book only when the member has
    // none yet: a book of an earlier good calculation is worth more than the
    // page, so it is kept and nothing is asked about it. Its lines are then
    // discarded with the closed stream; the result file, the status line and
    // the message boxes still report the rejection.
    const bool book_opened = name_usable && !has_book(LPATH, PATH, CODE, b.NAME) &&
                             OPFILE9(LPATH, PATH, CODE, b.NAME, b.TEXFILE) && unit(9).is_open();
    ERRDEALW(rp, CODE);
    written(unit(8), "不能写入结果文件：", row.result_box);
    if (book_opened) written(unit(9), "不能写入计算书：", row.result_box);
    committed(press, row);
    return;
  }

  if (!OPFILE9(LPATH, PATH, CODE, b.NAME, b.TEXFILE)) {
    rp.result({"不能打开计算书：", rtrim(PATH)});
    rp.close();
    report_file_failure("不能打开计算书：", PATH, row.result_box);
    return;
  }
  const bool book_opened = unit(9).is_open();  // false when the user kept the old book
  WDialogPutString(kStatusLine, kBusy);
  row.calc_routine(rp, CODE, b.NAME, b.NERR, P);
  // A routine that ended early must not leave its files open.
  rp.close();
  // Each file that could not be written whole is reported; the results are
  // read back only once the press's files have all been replaced.
  written(unit(8), "不能写入结果文件：", row.result_box);
  if (book_opened) written(unit(9), "不能写入计算书：", 0);
  if (!committed(press, row)) return;
  refuse_unprintable_summary();

  PATHANDNAMEF(LPATH, row.readback ? row.readback : row.result, PATH);
  if (!RDPUTSTR(PATH, b.BRIEFTEXT)) {
    report_file_failure("不能读取结果文件：", PATH, row.result_box);
    return;
  }
  WDialogPutString(row.result_box, b.BRIEFTEXT);
  if (row.after_readback) row.after_readback(P, CODE);
}

}  // namespace

void PROCESSBUTTON(int IDBUTTON, int& LPATH, std::string& PATH, int& IBRIEF, int& CODE, int& JD,
                   int& JZS, int& KCF) {
  const TypeRow* row = find_type(CODE);
  switch (IDBUTTON) {
    case 2:
    case 1105:
      close_dialog();
      break;
    case 1124:
    case 1126:
      if (row) toggle_brief(IDBUTTON, IBRIEF, *row);
      break;
    case 1113:
    case 1123:
      if (row && row->wired() && row->calc_button == IDBUTTON) {
        Pool& P = input_pool();
        P.JD = JD, P.JZS = JZS, P.KCF = KCF;
        calculate(*row, LPATH, PATH, CODE);
        JD = P.JD, JZS = P.JZS, KCF = P.KCF;
      }
      break;
    default:
      break;
  }
}

}  // namespace qov::shell
