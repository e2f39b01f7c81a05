// The selection lists of the fibre dialogs: fixed-width items one
// after the other, as the list routines of basis/lists.h take them.
#pragma once
#include <initializer_list>
#include <string>

#include "platform/text.h"

namespace qov::frp {

inline std::string padded_items(std::initializer_list<const char*> texts, int width) {
  std::string s;
  for (const char* t : texts) s += gb_pad(t, width);
  return s;
}

// Fibre-sheet kinds 1..7 of GB50367-2013 (7 x 26).
inline const std::string FIBRE_SHEET_KINDS = padded_items(
    {"碳纤维单向布高强 I级3400", "碳纤维单向布高强 II级3000", "碳纤维单向布高强III级1800",
     "芳纶纤维单向布高强 I级2100", "芳纶纤维单向布高强II级1800", "玻璃纤维高强2200",
     "玻璃纤维无或耐碱1500"},
    26);
// Fibre-sheet products 1..8 of GB50608-2020 (8 x 21).
inline const std::string FIBRE_SHEET_PRODUCTS = padded_items(
    {"高强型碳纤维布CFS2500", "高强型碳纤维布CFS3000", "高强型碳纤维布CFS3500", "高模型碳纤维布CFSM390",
     "玻璃纤维布GFS1500", "玻璃纤维布GFS2500", "芳纶布AFS2000", "玄武岩纤维布BFS2000"},
    21);
// Prestressed fibre-plate kinds 1..4 of GB50367-2013 (4 x 21).
inline const std::string FIBRE_PLATE_KINDS = padded_items(
    {"碳纤维板高强 I级2400", "碳纤维板高强 II级2000", "芳纶纤维板高强I级1200", "芳纶纤维板高强II级800"},
    21);
// Environments 1 indoor, 2 outdoor, 3 marine or aggressive (3 x 14).
inline const std::string ENVIRONMENT_CONDITIONS =
    padded_items({"室内环境", "一般室外环境", "海洋或侵蚀环境"}, 14);

}  // namespace qov::frp
