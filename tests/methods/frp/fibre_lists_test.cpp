// The fibre dialogs' selection lists are padded by the compiler. Each must be
// the text gb_pad gives its items at run time, item for item: a list one
// column off would shift every item after the first in its combo box.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>

#include "methods/frp/column_wrap.h"
#include "methods/frp/dlg503.h"
#include "methods/frp/fibre_lists.h"
#include "platform/text.h"

namespace {

std::string padded(std::initializer_list<const char*> items, int width) {
  std::string s;
  for (const char* item : items) s += qov::gb_pad(item, width);
  return s;
}

TEST(FibreLists, CompilerPaddedListsAreTheRunTimePadding) {
  using namespace qov::frp;
  struct Case {
    std::string_view list;
    std::string expected;
    int width, count;
  };
  const Case cases[] = {
      {FIBRE_SHEET_KINDS,
       padded({"碳纤维单向布高强 I级3400", "碳纤维单向布高强 II级3000", "碳纤维单向布高强III级1800",
               "芳纶纤维单向布高强 I级2100", "芳纶纤维单向布高强II级1800", "玻璃纤维高强2200",
               "玻璃纤维无或耐碱1500"},
              26),
       26, 7},
      {FIBRE_SHEET_PRODUCTS,
       padded({"高强型碳纤维布CFS2500", "高强型碳纤维布CFS3000", "高强型碳纤维布CFS3500",
               "高模型碳纤维布CFSM390", "玻璃纤维布GFS1500", "玻璃纤维布GFS2500", "芳纶布AFS2000",
               "玄武岩纤维布BFS2000"},
              21),
       21, 8},
      {FIBRE_PLATE_KINDS,
       padded({"碳纤维板高强 I级2400", "碳纤维板高强 II级2000", "芳纶纤维板高强I级1200",
               "芳纶纤维板高强II级800"},
              21),
       21, 4},
      {ENVIRONMENT_CONDITIONS, padded({"室内环境", "一般室外环境", "海洋或侵蚀环境"}, 14), 14, 3},
      {STRIP_ANCHORAGES,
       padded({"环形箍及自锁式U形箍", "胶锚或钢板锚U形箍", "加织物压条的一般U形箍"}, 21), 21, 3},
      {STRENGTHENING_KINDS, padded({"封闭或有可靠锚固的U形", "U形及侧面粘贴加固"}, 23), 23, 2},
      {FIBRE_PRODUCTS_NAMED,
       padded({"碳纤维布CFS2500", "碳纤维布CFS3000", "碳纤维布CFS3500", "碳纤维布CFSM390",
               "玻璃纤维布GFS1500", "玻璃纤维布GFS2500", "芳纶布AFS2000", "玄武岩纤维布BFS2000"},
              19),
       19, 8},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.list, c.expected);
    EXPECT_EQ(qov::gb_width(c.list), c.width * c.count) << c.expected;
  }
}

}  // namespace
