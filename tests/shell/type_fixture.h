// A shell on a fresh working folder "D:\qovPROJ\" with the headless front end,
// for the tests of opening, buttons, redraw and the file services. Routines a
// test hooks into a row are taken out again at its end.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "platform/drives.h"
#include "platform/streams.h"
#include "platform/text.h"
#include "shell/pool.h"
#include "shell/state.h"
#include "shell/types.h"
#include "test_support/temp_root.h"
#include "toolkit/headless.h"
#include "toolkit/model.h"
#include "toolkit/toolkit.h"

class ShellTypes : public ::testing::Test {
 protected:
  void SetUp() override {
    qov::tk::reset_model();
    qov::shell::reset_state();
    qov::shell::input_pool() = qov::shell::Pool{};
    qov::shell::preview_vars() = qov::shell::PreviewVars{};
    front.install();
    WinKitStart();
    auto& s = qov::shell::state();
    s.PATH = qov::gb_pad("D:\\qovPROJ\\", 100);
    s.LPATH = 11;
    std::filesystem::create_directories(folder());
    qov::shell::find_type(101);  // the registrations run before a test hooks its own
  }
  void TearDown() override {
    for (auto& [code, slots] : saved_) {
      qov::shell::TypeRow& r = qov::shell::hook(code);
      r.dialog_routine = slots.first;
      r.calc_routine = slots.second;
    }
    qov::unit(8).close();
    qov::unit(9).close();
    front.uninstall();
    qov::tk::reset_model();
    qov::shell::reset_state();
  }

  // Hooks a test's routines into the row of `code`.
  void wire(int code, qov::shell::DialogRoutine dialog, qov::shell::CalcRoutine calc) {
    qov::shell::TypeRow& r = qov::shell::hook(code);
    saved_.try_emplace(code, r.dialog_routine, r.calc_routine);
    r.dialog_routine = std::move(dialog);
    r.calc_routine = std::move(calc);
  }

  std::filesystem::path folder() const { return root.path() / "D" / "qovPROJ"; }
  // A file of the working folder as UTF-8 ("" when it is missing).
  std::string file(const std::string& name) const {
    std::string text;
    if (!qov::read_text_file("D:\\qovPROJ\\" + name, text)) return "";
    return text;
  }
  void put_file(const std::string& name, const std::string& utf8) const {
    ASSERT_TRUE(qov::write_text_file("D:\\qovPROJ\\" + name, utf8));
  }
  qov::tk::Dialog& dialog() { return *qov::tk::model().current(); }
  std::string text(int field) {
    auto* f = dialog().field(field);
    return f ? f->text : "<no field>";
  }
  const std::vector<qov::tk::MessageBoxRecord>& boxes() { return qov::tk::model().boxes; }

  TempRoot root;
  qov::tk::Headless front;

 private:
  std::map<int, std::pair<qov::shell::DialogRoutine, qov::shell::CalcRoutine>> saved_;
};
