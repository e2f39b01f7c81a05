// The report and the toolkit model for tests of the basis routines: the
// result file and the book are kept in memory, and the records written so far
// can be taken back as lines (a record holding line ends gives one line each,
// as the file would). The report's notices are shown through the toolkit, as
// the shell shows them.
#pragma once
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "platform/drives.h"
#include "platform/report.h"
#include "test_support/temp_root.h"
#include "toolkit/model.h"
#include "toolkit/notices.h"

class BasisStreams : public ::testing::Test {
 protected:
  void SetUp() override {
    qov::tk::reset_model();
    rp.set_notices(qov::tk::toolkit_notices());
    ASSERT_TRUE(qov::make_folder("D:\\qovPROJ"));
  }

  // Records of the result file and of the book written since the last call;
  // both then start afresh.
  std::vector<std::string> r8() { return take(rp.result_sink); }
  std::vector<std::string> b9() { return take(rp.book_sink); }

  qov::tk::Model& m() { return qov::tk::model(); }

  qov::MemoryReport rp;

 private:
  static std::vector<std::string> take(qov::MemorySink& sink) {
    std::vector<std::string> lines;
    for (const std::string& record : sink.records) {
      std::istringstream in(record);
      for (std::string line; std::getline(in, line);) lines.push_back(line);
      if (record.empty()) lines.emplace_back();
    }
    sink.records.clear();
    sink.reopen();
    return lines;
  }
  TempRoot root_;
};

using Lines = std::vector<std::string>;
