#include "methods/anchors/lists.h"

#include "toolkit/toolkit.h"

namespace qov::anchors {

const char* const kProductItems =
    "重型自切底锚栓HDA   HVU配合HAS螺杆      模扩底锚栓FZA       柱锥式定型化学高强FH"
    "后膨胀套筒锚栓FHII-S";
const char* const kCountItems124 = "124";
const char* const kCountItems12 = "12";
const char* const kSizeItems = " M6 M8M10M12M14M16M20M24M25M27M28M30M32";
const char* const kSteelItems = "4.85.86.88.8";
const char* const kSeismicItems = "非地震设防   6度设防区    7度设防区    8度I～II场地 ";
const char* const kPsiUvItems = "1.01.21.4";

namespace {

int selected(int field) {
  int item = 0;
  WDialogGetMenu(field, item);
  return item;
}

std::string no_blanks(const std::string& s) {
  std::string out;
  for (char ch : s)
    if (ch != ' ') out += ch;
  return out;
}

}  // namespace

void SETCOMPP(const int& product, const int& field, std::string_view) {
  if (product < 1 || product > 5) return;
  WDialogPutMenu(field, kProductItems, 20, 5, product);
}

void GETCOMPP(const int& field, std::string_view, int& product) {
  const int item = selected(field);
  if (item >= 1 && item <= 5) product = item;
}

void STCOMMXH(const std::string& size, const int& field, std::string_view) {
  const std::string want = no_blanks(size);
  const std::string list = kSizeItems;
  int item = 13;
  for (int k = 0; k < 13; ++k) {
    if (no_blanks(list.substr(3 * k, 3)) == want) {
      item = k + 1;
      break;
    }
  }
  WDialogPutMenu(field, list, 3, 13, item);
}

void GTCOMMXH(const int& field, std::string_view, std::string& size) {
  const int item = selected(field);
  size = item >= 1 && item <= 12 ? std::string(kSizeItems).substr(3 * (item - 1), 3) : "M32";
}

}  // namespace qov::anchors
