// A calculation routine of dialog 106 run on its own: a report whose result
// file and book are files in a fresh working folder (the book typesets), with
// the status line kept in memory as the dialog shows it (without trailing blanks), and a fixed
// date. After the call, the two files come back as lines (UTF-8) and the status line as its text.
#pragma once
#include <filesystem>
#include <gtest/gtest.h>

#include <array>
#include <sstream>
#include <string>
#include <vector>

#include "platform/drives.h"
#include "platform/streams.h"
#include "test_support/temp_root.h"
#include "test_support/tex.h"
#include "toolkit/model.h"
#include "platform/text.h"
#include "toolkit/toolkit.h"

using Lines = std::vector<std::string>;

class CalcFixture : public ::testing::Test {
 protected:
  static constexpr const char* kResult = "D:\\qovPROJ\\result.OUT";

  void SetUp() override {
    qov::tk::reset_model();
    qov::tk::model().fixed_date = std::array<int, 3>{2025, 1, 19};
    WDialogLoad(106);
    ASSERT_TRUE(qov::make_folder("D:\\qovPROJ"));
    ASSERT_TRUE(result_.open(kResult));
  }

  // Opens the book of a member ("KL1s106.tex").
  void open_book(const std::string& stem) {
    book_ = "D:\\qovPROJ\\" + stem + ".tex";
    ASSERT_TRUE(book_file_.open(book_));
  }

  Lines result() const { return read(kResult); }
  Lines book() const { return read(book_); }
  std::string status() const { return status_.empty() ? "<no status line>" : status_; }
  std::filesystem::path book_path() const { return qov::map_path(book_); }

  // Both files were closed by the routine: a record written now is lost.
  void expect_streams_closed() const {
    EXPECT_FALSE(result_.is_open());
    EXPECT_FALSE(book_file_.is_open());
  }

  // Typesets the book with xelatex (artifacts/methods/<stem>.pdf).
  void expect_typesets() const {
    auto r = qov::test::typeset(book_path(), qov::test::artifacts_dir() / "methods");
    EXPECT_TRUE(r.ok) << r.message;
    EXPECT_TRUE(r.missing.empty());
  }

 private:
  static Lines read(const std::string& name) {
    std::string text;
    EXPECT_TRUE(qov::read_text_file(name, text)) << name;
    Lines out;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) out.push_back(l);
    return out;
  }

  TempRoot root_;
  std::string book_;
  qov::Stream result_, book_file_;
  std::string status_;

 protected:
  qov::Report rp{result_, book_file_,
                 [this](const std::string& text) { status_ = qov::rtrim(text); }};
};

// `expected` appear in `lines` in this order, each as a whole line (other
// lines may lie between them).
inline ::testing::AssertionResult InOrder(const Lines& lines, const Lines& expected) {
  std::size_t i = 0;
  for (const std::string& want : expected) {
    while (i < lines.size() && lines[i] != want) ++i;
    if (i == lines.size())
      return ::testing::AssertionFailure() << "missing (or out of order): " << want;
    ++i;
  }
  return ::testing::AssertionSuccess();
}

// The lines from the first one that starts with `head` to the end.
inline Lines From(const Lines& lines, const std::string& head) {
  for (std::size_t i = 0; i < lines.size(); ++i)
    if (lines[i].rfind(head, 0) == 0) return Lines(lines.begin() + i, lines.end());
  return {};
}

// No line holds `text`.
inline ::testing::AssertionResult Nowhere(const Lines& lines, const std::string& text) {
  for (const std::string& l : lines)
    if (l.find(text) != std::string::npos)
      return ::testing::AssertionFailure() << "found \"" << text << "\" in: " << l;
  return ::testing::AssertionSuccess();
}
