// Streams 5, 8 and 9: the input-data file of a dialog routine, the result file
// and the calculation book. A stream is opened replacing its file, takes one
// record (one line, UTF-8 in memory) per write, and is closed; a record
// written while the stream is closed is discarded. Files are GBK on disk.
#pragma once
#include <fstream>
#include <string>
#include <string_view>

#include "platform/report.h"

namespace qov {

class Stream : public Sink {
 public:
  // Opens (creating or replacing) the file of a system name. False when the
  // file cannot be opened; the stream then stays closed.
  bool open(std::string_view system_name);
  void write(std::string_view record) override;
  void close() override;
  bool is_open() const override { return out_.is_open(); }
  const std::string& name() const { return name_; }

 private:
  std::ofstream out_;
  std::string name_;
};

// The stream of a unit number (5, 8 or 9; any other number gives a stream of
// its own as well).
Stream& unit(int n);

}  // namespace qov
