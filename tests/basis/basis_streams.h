// Streams 8 and 9 and the toolkit model for tests of the basis routines: the
// result file and the book are opened in a fresh working folder, and the
// records written so far can be taken back as lines.
#pragma once
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "platform/drives.h"
#include "platform/streams.h"
#include "test_support/temp_root.h"
#include "toolkit/model.h"

class BasisStreams : public ::testing::Test {
 protected:
  void SetUp() override {
    qov::tk::reset_model();
    ASSERT_TRUE(qov::make_folder("D:\\qovPROJ"));
    open();
  }
  void TearDown() override {
    qov::unit(8).close();
    qov::unit(9).close();
  }

  // Records of the result file (stream 8) and of the book (stream 9) written
  // since the last call; both streams then start afresh.
  std::vector<std::string> r8() { return take(8, "D:\\qovPROJ\\basis.OUT"); }
  std::vector<std::string> b9() { return take(9, "D:\\qovPROJ\\basis.tex"); }

  qov::tk::Model& m() { return qov::tk::model(); }

 private:
  void open() {
    ASSERT_TRUE(qov::unit(8).open("D:\\qovPROJ\\basis.OUT"));
    ASSERT_TRUE(qov::unit(9).open("D:\\qovPROJ\\basis.tex"));
  }
  std::vector<std::string> take(int n, const char* name) {
    qov::unit(n).close();
    std::string text;
    EXPECT_TRUE(qov::read_text_file(name, text));
    EXPECT_TRUE(qov::unit(n).open(name));
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }
  TempRoot root_;
};

using Lines = std::vector<std::string>;
