// The events of the toolkit's queue (model.h): what WinGetMessage hands the
// program. Apart from the model so that the toolkit's calls (toolkit.h) need
// no more than this of it.
#pragma once

namespace qov::tk {

enum EventType : int {
  kMenuSelect = 2,    // value1: menu item id
  kPushButton = 3,    // value1: button id
  kCloseRequest = 9,  // win: window of the request
  kFieldChanged = 10, // value1: field current before, value2: field concerned
};

// The 12-word event record: word 1 window, word 2 value 1, word 3 value 2.
struct EventRecord {
  int win = 0;
  int value1 = 0;
  int value2 = 0;
  int rest[9] = {};
};

struct Event {
  int type = 0;
  EventRecord rec;
};

}  // namespace qov::tk
