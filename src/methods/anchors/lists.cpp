#include "methods/anchors/lists.h"

#include <cmath>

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

void SETCOMPP(const int& product, const int& field, const std::string&) {
  if (product < 1 || product > 5) return;
  WDialogPutMenu(field, kProductItems, 20, 5, product);
}

void GETCOMPP(const int& field, const std::string&, int& product) {
  const int item = selected(field);
  if (item >= 1 && item <= 5) product = item;
}

void STCOMMGS(const int& count, const int& field, const std::string&) {
  const int item = count == 2 ? 2 : count == 4 ? 3 : 1;
  WDialogPutMenu(field, kCountItems124, 1, 3, item);
}

void GTCOMMGS(const int& field, const std::string&, int& count) {
  const int item = selected(field);
  count = item == 2 ? 2 : item == 3 ? 4 : 1;
}

void STCOMMXH(const std::string& size, const int& field, const std::string&) {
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

void GTCOMMXH(const int& field, const std::string&, std::string& size) {
  const int item = selected(field);
  size = item >= 1 && item <= 12 ? std::string(kSizeItems).substr(3 * (item - 1), 3) : "M32";
}

void STCOMMDJ(const float& grade, const int& field, const std::string&) {
  static const float grades[] = {4.8f, 5.8f, 6.8f, 8.8f};
  int item = 1;
  for (int k = 0; k < 4; ++k) {
    if (std::fabs(grade - grades[k]) < 0.02f) {
      item = k + 1;
      break;
    }
  }
  WDialogPutMenu(field, kSteelItems, 3, 4, item);
}

void GTCOMMDJ(const int& field, const std::string&, float& grade) {
  const int item = selected(field);
  grade = item == 2 ? 5.8f : item == 3 ? 6.8f : item == 4 ? 8.8f : 4.8f;
}

void STCOMCSK(const int& code, const int& field, const std::string&) {
  const int item = code == 5 ? 1 : code == 6 ? 2 : code == 7 ? 3 : 4;
  WDialogPutMenu(field, kSeismicItems, 13, 4, item);
}

void GTCOMCSK(const int& field, const std::string&, int& code) {
  const int item = selected(field);
  code = item == 1 ? 5 : item == 2 ? 6 : item == 3 ? 7 : 8;
}

void STCMPSIV(const float& factor, const int& field, const std::string&) {
  static const float factors[] = {1.0f, 1.2f, 1.4f};
  int item = 1;
  for (int k = 0; k < 3; ++k) {
    if (std::fabs(factor - factors[k]) < 0.02f) {
      item = k + 1;
      break;
    }
  }
  WDialogPutMenu(field, kPsiUvItems, 3, 3, item);
}

void GTCMPSIV(const int& field, const std::string&, float& factor) {
  const int item = selected(field);
  factor = item == 2 ? 1.2f : item == 3 ? 1.4f : 1.0f;
}

void STCOMMG(const int& count, const int& field, const std::string&) {
  WDialogPutMenu(field, kCountItems12, 1, 2, count == 2 ? 2 : 1);
}

void GTCOMMG(const int& field, const std::string&, int& count) {
  count = selected(field) == 2 ? 2 : 1;
}

}  // namespace qov::anchors
