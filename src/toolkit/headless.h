// The headless front end of the toolkit model: the program runs without a
// screen, the user's actions come from a list of steps (a script, or a test),
// message boxes take queued answers, and WinPause runs on a virtual clock.
//
//   qov::tk::Headless h;
//   h.install();                       // model().front = &h
//   h.add_step([](Model& m) { m.user_menu(40002); });
//   h.queue_answer(2);                 // the next Yes/No box answers No
//   ... run the program's event loop ...
//
// WinGetMessage asks wait_for_event for an event when the model's queue is
// empty: the steps run one by one until one of them has queued an event. When
// no step is left, an open child window (the result viewer) gets a close
// request first; otherwise the call returns with none and the model delivers
// the main window's close request. A program that keeps waiting after that is
// stuck: after kMaxIdleWaits such calls wait_for_event throws HeadlessStuck
// rather than spin for ever.
#pragma once
#include <deque>
#include <functional>
#include <stdexcept>

#include "toolkit/model.h"

namespace qov::tk {

struct HeadlessStuck : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class Headless : public FrontEnd {
 public:
  using Step = std::function<void(Model&)>;
  static constexpr int kMaxIdleWaits = 100;

  Headless() = default;
  Headless(const Headless&) = delete;
  Headless& operator=(const Headless&) = delete;
  ~Headless() override;

  // Becomes (stops being) the front end of model().
  void install();
  void uninstall();

  // A user action, run when the program next waits for an event.
  void add_step(Step step);
  // Drops the steps not yet run (the script ends there).
  void stop() { steps_.clear(); }
  std::size_t pending_steps() const { return steps_.size(); }

  // Answer of the next Yes/No box: 1 Yes, 2 No. A Yes/No box with no answer
  // queued takes its default button; an OK box answers 1 and takes none.
  void queue_answer(int answer) { answers_.push_back(answer); }
  std::size_t pending_answers() const { return answers_.size(); }
  // Told of every box answered, with the answer given.
  std::function<void(const MessageBoxRecord& box, int answer)> answered;

  void wait_for_event(Model& m) override;
  int ask(Model& m, const MessageBoxRecord& box) override;
  void pause(Model& m, int centiseconds) override;

 private:
  std::deque<Step> steps_;
  std::deque<int> answers_;
  int idle_waits_ = 0;
};

}  // namespace qov::tk
