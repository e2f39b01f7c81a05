// Menu 30001 of the main window as data: the File popup and the twelve
// method-group popups, each holding one popup per calculation type with its
// two commands, and the popup-identifier table stored beside the menu.
#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include "resources/resource.h"

namespace qov {

constexpr int kMenuMain = 30001;
constexpr int kMenuFirstId = 40001;   // commands and popups share 40001..40361
constexpr int kMenuLastId = 40361;
constexpr int kMenuExit = 40001;      // "退出E&xit"
constexpr int kMenuActivate = 40215;  // "激活一级菜单&A"
constexpr int kMenuFilePopup = 40002; // "文件&F"

// One entry of a method-group popup: a calculation type (code > 0), which is a
// popup of its own holding "输入及计算" and "查看简报", or a plain command that
// shows a row of dashes and does nothing (code 0, its identifier in `id`).
// The menu's tables hold their texts in place rather than pointing to them:
// constant data the program neither copies nor relocates at its start, and
// that lies together on a few pages.
struct MenuTypeEntry {
  int code;           // calculation code; 0 for a dash command
  char text[60];      // popup text, or the dashes
  int id;             // popup identifier, or the dash command's identifier
  int input;          // "输入及计算" command
  int view;           // the view command
  char view_text[20] = "查看简报";  // its text ("查看详细结果" for type 410)
};

struct MenuGroup {
  char text[40];      // with the keyboard letter marked by '&'
  int popup;          // popup identifier of the group
  std::span<const MenuTypeEntry> entries;  // in menu order
};

// The twelve method groups in menu-bar order.
std::span<const MenuGroup> menu_30001_groups();

// The popup-identifier table (table resource 30001): one record per popup
// (File, the twelve groups, the 113 types), each its 16-bit identifier, its
// position path counted from 1 (place in the menu bar, then place inside the
// group popup with the dash commands counted) and a 0; a final 0 ends it.
const std::vector<std::uint16_t>& menu_30001_popups();

}  // namespace qov
