#include "toolkit/headless.h"

namespace qov::tk {

namespace {
constexpr int kYesNo = 3;  // WMessageBox buttons: Yes and No
}

Headless::~Headless() { uninstall(); }

void Headless::install() { model().front = this; }

void Headless::uninstall() {
  if (model().front == this) model().front = nullptr;
}

void Headless::add_step(Step step) { steps_.push_back(std::move(step)); }

void Headless::wait_for_event(Model& m) {
  while (m.queue.empty() && !steps_.empty()) {
    Step step = std::move(steps_.front());
    steps_.pop_front();
    step(m);
  }
  if (!m.queue.empty()) {
    idle_waits_ = 0;
    return;
  }
  if (++idle_waits_ > kMaxIdleWaits)
    throw HeadlessStuck("the program keeps waiting for events after the end of its script");
  // The end of the steps: a viewer still open is closed first, so that its
  // own wait ends before the main window's close request comes.
  for (const auto& [handle, child] : m.children) {
    if (child.open) {
      m.user_close(handle);
      return;
    }
  }
}

int Headless::ask(Model& m, const MessageBoxRecord& box) {
  int answer = 1;
  if (box.buttons == kYesNo) {
    if (!answers_.empty()) {
      answer = answers_.front();
      answers_.pop_front();
    } else {
      answer = box.default_button == 2 ? 2 : 1;
    }
  }
  if (answered) answered(box, answer);
  return answer;
}

void Headless::pause(Model& m, int centiseconds) {
  if (centiseconds > 0) m.virtual_ms += 10LL * centiseconds;
}

}  // namespace qov::tk
