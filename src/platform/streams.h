// Streams 5, 8 and 9: the input-data file of a dialog routine, the result file
// and the calculation book. A stream is opened replacing its file, takes one
// record (one line, UTF-8 in memory) per write, and is closed; a record
// written while the stream is closed is discarded. Files are GBK on disk.
//
// The records go to a temporary file next to the file, of this write's own
// (named for the process and a counter), so that two programs writing the
// same file never share one; the close puts it in the file's place only when
// every record and the close itself were written and the records are on the
// disk (so that a power cut leaves the old file or the new one). A temporary file left by a
// write whose process is gone is removed when the file is next written (a
// folder is looked through at most once a second, so the files of one press
// are not each a listing of the folder).
// A full disk or a failing device leaves the old file as it was, and failed()
// tells the caller.
//
// The files of one calculation are replaced together (FileGroup): while a
// group is open, each stream opened joins it and its close leaves the records
// in the temporary file; the group puts them all in place only when every one
// was opened and written whole, and otherwise keeps every old file.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/report.h"

namespace qov {

class FileGroup;

class Stream : public Sink {
 public:
  Stream() = default;
  Stream(const Stream&) = delete;
  Stream& operator=(const Stream&) = delete;
  ~Stream() override;
  // Opens (creating or replacing) the file of a system name. False when the
  // file cannot be opened: its folder is missing, a folder has its name, or
  // the file is read-only. The stream then stays closed.
  bool open(std::string_view system_name);
  void write(std::string_view record) override;
  // Puts the written records in the file's place (see above).
  void close() override;
  bool is_open() const override { return fd_ >= 0; }
  const std::string& name() const { return name_; }
  // True when the file of the last open could not be opened, or a record or
  // the close could not be written or the old file could not be replaced:
  // the old file is kept as it was.
  bool failed() const { return failed_; }

 private:
  bool open_file(std::string_view system_name);
  // Writes what is buffered to the temporary file; false on a failed write.
  bool flush();

  int fd_ = -1;         // the temporary file, open while the stream is
  // The records not yet written, as they came (UTF-8, each ended by a line
  // feed): converted to GBK in one go when they are written, not a record at
  // a time (a line feed between two records ends any character, so the bytes
  // are the same).
  std::string text_;
  std::string buffer_;  // the GBK bytes being written (kept for its room)
  std::string name_;
  std::string target_, temp_;  // the file and the temporary file, as the system names them (map_path)
  bool failed_ = false;
  FileGroup* group_ = nullptr;  // the group the open file belongs to
};

// The files of one calculation (the input-data file, the result file and the
// book), replaced together so that they always come from the same input.
// From its construction to its end every stream opened joins the group;
// commit() puts all their files in place when each was opened and written
// whole, and otherwise removes every temporary file: the old files all stay.
// A group that ends without commit() keeps the old files too. Groups nest:
// the latest one open takes the streams.
class FileGroup {
 public:
  FileGroup();
  ~FileGroup();
  FileGroup(const FileGroup&) = delete;
  FileGroup& operator=(const FileGroup&) = delete;

  // Closes the streams of the group still open, then replaces the files or
  // keeps them all. True when every file was replaced.
  bool commit();
  // True once a file of the group could not be opened or written whole (or,
  // after commit(), put in place).
  bool failed() const { return failed_; }
  // The system name of the first file that failed ("" while none).
  const std::string& failure() const { return failure_; }

 private:
  friend class Stream;
  struct Written {
    std::string temp, target;
    std::string name;  // the system name
  };
  void fail(const std::string& name);
  void discard();

  std::vector<Stream*> open_;
  std::vector<Written> written_;
  std::string failure_;
  bool failed_ = false;
  FileGroup* outer_ = nullptr;
};

// The stream of a unit number (5, 8 or 9; any other number gives a stream of
// its own as well).
Stream& unit(int n);

// A limit on the size of the files a process writes (ulimit -f) makes the
// kernel kill it with SIGXFSZ at the first byte past the limit. Called once at
// start-up: the signal is ignored, so that such a write fails and is reported
// and the old file kept, as on a full disk.
void take_file_size_limit_as_write_failure();

}  // namespace qov
