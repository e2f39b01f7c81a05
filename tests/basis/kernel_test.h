// Streams 8 and 9 and an open calculation dialog for the member kernels: the
// kernels put their summaries into the status line 1025 of the current dialog,
// and every text put there is kept in order.
#pragma once
#include <string>
#include <vector>

#include "basis_streams.h"
#include "toolkit/toolkit.h"

class KernelTest : public BasisStreams {
 protected:
  void SetUp() override {
    BasisStreams::SetUp();
    WDialogLoad(106);
    m().observer = [this](const std::string& kind, const std::string& text) {
      if (kind == "STATUS") statuses_.push_back(text);
    };
  }
  void TearDown() override {
    m().observer = nullptr;
    BasisStreams::TearDown();
  }

  // What the status line shows now.
  std::string status() {
    std::string s;
    WDialogGetString(1025, s);
    return s;
  }
  // Every text put into the status line since the last call.
  std::vector<std::string> statuses() {
    std::vector<std::string> s;
    s.swap(statuses_);
    return s;
  }

 private:
  std::vector<std::string> statuses_;
};
