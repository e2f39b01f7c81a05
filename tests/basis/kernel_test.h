// The in-memory report and an open calculation dialog for the member kernels:
// the kernels put their summaries into the report's status line, and every
// text put there is kept in order.
#pragma once
#include <string>
#include <vector>

#include "basis_streams.h"
#include "platform/text.h"
#include "toolkit/toolkit.h"

class KernelTest : public BasisStreams {
 protected:
  void SetUp() override {
    BasisStreams::SetUp();
    WDialogLoad(106);
  }

  // What the status line shows now.
  std::string status() { return rp.statuses.empty() ? shown_ : qov::rtrim(rp.statuses.back()); }
  // Every text put into the status line since the last call, as the line
  // shows it (without trailing blanks).
  std::vector<std::string> statuses() {
    std::vector<std::string> s;
    for (const std::string& t : rp.statuses) s.push_back(qov::rtrim(t));
    rp.statuses.clear();
    if (!s.empty()) shown_ = s.back();
    return s;
  }

 private:
  std::string shown_;
};
