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
#pragma once
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/report.h"

namespace qov {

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
  // Writes what is buffered to the temporary file; false on a failed write.
  bool flush();

  int fd_ = -1;         // the temporary file, open while the stream is
  std::string buffer_;  // GBK bytes not yet written
  std::string name_;
  std::filesystem::path target_, temp_;
  bool failed_ = false;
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
