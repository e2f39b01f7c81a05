#include "methods/anchors/bar_lists.h"

#include "toolkit/toolkit.h"

namespace qov::anchors {

const char* const kCoverItems = "  25  30  35≥40";
const char* const kStirrupItems = "  6   8 ≥10";
const char* const kIntensityItems = "≤67度8度";
const char* const kSiteItems = "1, 23, 4";

namespace {

int selected(int field) {
  int item = 0;
  WDialogGetMenu(field, item);
  return item;
}

}  // namespace

void GTCOMCCC(const int& field, std::string_view, int& cover) {
  const int item = selected(field);
  if (item >= 1 && item <= 4) cover = 20 + 5 * item;
}

void STCOMCCC(const int& cover, const int& field, std::string_view) {
  for (int item = 1; item <= 4; ++item)
    if (cover == 20 + 5 * item) WDialogPutMenu(field, kCoverItems, 4, 4, item);
}

void GTCOMB3G(const int& field, std::string_view, int& diameter) {
  const int item = selected(field);
  diameter = item == 2 ? 8 : item == 3 ? 10 : 6;
}

void STCOMB3G(const int& diameter, const int& field, std::string_view) {
  const int item = diameter == 8 ? 2 : diameter == 10 ? 3 : 1;
  WDialogPutMenu(field, kStirrupItems, 4, 3, item);
}

void GETCOMLD(const int& field, std::string_view, int& intensity) {
  const int item = selected(field);
  if (item >= 1 && item <= 3) intensity = item;
}

void SETCOMLD(const int& intensity, const int& field, std::string_view) {
  if (intensity >= 1 && intensity <= 3) WDialogPutMenu(field, kIntensityItems, 3, 3, intensity);
}

void GTCOMMCD(const int& field, std::string_view, int& site) {
  const int item = selected(field);
  if (item == 1 || item == 2) site = item;
}

void STCOMMCD(const int& site, const int& field, std::string_view) {
  if (site == 1 || site == 2) WDialogPutMenu(field, kSiteItems, 4, 2, site);
}

}  // namespace qov::anchors
