// Where a calculation reports: its result file (stream 8), its calculation
// book (stream 9), the status line of its dialog and its notices (Notices).
// The shell opens the two files and hands one Report down to every routine
// that writes; no routine below the shell looks a stream up. A record written to a closed sink is
// dropped, as a record to a closed stream is.
//
//   void QOVB103(Report& rp, const Input103& in) {
//     rp.result({" b=", I(in.b, 4), "; h01=", I(in.h01, 5)});
//     rp.book(R"(四、输入信息\\)");
//     ...
//     rp.status(summary);
//   }
//
// Kernel tests report into a MemoryReport and read its records back.
#pragma once
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "platform/callback.h"
#include "platform/line.h"

namespace qov {

// A record sink: a file stream, or memory in tests.
class Sink {
 public:
  virtual ~Sink() = default;
  virtual void write(std::string_view record) = 0;
  virtual void close() = 0;
  virtual bool is_open() const = 0;
};

// What a calculation shows its user beside its files and its dialog's status
// line, when a value it looks up lies off its table: shown by the one who
// made the report (the shell, through the toolkit). A notice without its
// handler is dropped.
struct Notices {
  // A message box with an OK button and the exclamation icon.
  Callback<void(const std::string& message, const std::string& title)> message_box;
  // Text appended to the editor window.
  Callback<void(const std::string& text)> editor;
  // A pause (1/100 s) that lets a notice be read.
  Callback<void(int centiseconds)> pause;
  // Text in a part (1-based) of the main window's status bar.
  Callback<void(const std::string& text, int part)> status_bar;
};

class Report {
 public:
  using StatusSink = Callback<void(const std::string&)>;
  Report(Sink& result, Sink& book, StatusSink status)
      : result_(result), book_(book), status_(std::move(status)) {}

  // One record of the result file. A literal's length is counted by the
  // compiler (also where the code is compiled for size).
  [[gnu::always_inline]] void result(const char* record) {
    result_.write(std::string_view(record, __builtin_strlen(record)));
  }
  void result(std::string_view record) { result_.write(record); }
  void result(std::initializer_list<Piece> pieces);
  // One record of the calculation book.
  [[gnu::always_inline]] void book(const char* record) {
    book_.write(std::string_view(record, __builtin_strlen(record)));
  }
  void book(std::string_view record) { book_.write(record); }
  void book(std::initializer_list<Piece> pieces);
  // The status line of the calculation's dialog.
  void status(const std::string& text) {
    if (status_) status_(text);
  }
  // The notices of this report's calculation (Notices).
  void set_notices(Notices notices) { notices_ = std::move(notices); }
  void message_box(const std::string& message, const std::string& title) {
    if (notices_.message_box) notices_.message_box(message, title);
  }
  void editor(const std::string& text) {
    if (notices_.editor) notices_.editor(text);
  }
  void pause(int centiseconds) {
    if (notices_.pause) notices_.pause(centiseconds);
  }
  void status_bar(const std::string& text, int part) {
    if (notices_.status_bar) notices_.status_bar(text, part);
  }
  // Both files closed: later records are dropped.
  void close() {
    result_.close();
    book_.close();
  }
  bool book_open() const { return book_.is_open(); }
  bool result_open() const { return result_.is_open(); }

 private:
  Sink& result_;
  Sink& book_;
  StatusSink status_;
  Notices notices_;
  // The room a record of pieces is joined in, kept from one record to the
  // next (taken out while the record is written, so a record written from
  // within a sink's write gets room of its own).
  std::string line_;
};

// Records kept in memory (tests, and routines that build a text before it is
// written).
class MemorySink : public Sink {
 public:
  void write(std::string_view record) override {
    if (open_) records.emplace_back(record);
  }
  void close() override { open_ = false; }
  bool is_open() const override { return open_; }
  void reopen() { open_ = true; }
  std::vector<std::string> records;

 private:
  bool open_ = true;
};

// A report whose files and status line are kept in memory.
class MemoryReport : public Report {
 public:
  MemoryReport() : Report(result_sink, book_sink, [this](const std::string& t) { statuses.push_back(t); }) {}
  MemoryReport(const MemoryReport&) = delete;
  MemoryReport& operator=(const MemoryReport&) = delete;
  MemorySink result_sink, book_sink;
  std::vector<std::string> statuses;
  const std::vector<std::string>& result_records() const { return result_sink.records; }
  const std::vector<std::string>& book_records() const { return book_sink.records; }
  std::string last_status() const { return statuses.empty() ? std::string() : statuses.back(); }
  // The records kept, written to `to` in their order: a step worked before
  // the lines that must stand ahead of it are known.
  void write_records_to(Report& to) const {
    for (const std::string& r : result_records()) to.result(r);
    for (const std::string& b : book_records()) to.book(b);
  }
};

}  // namespace qov
