// The selection lists of the fibre dialogs: fixed-width items one
// after the other, as the list routines of basis/lists.h take them.
#pragma once
#include <cstddef>
#include <string_view>

namespace qov::frp {

// Items padded with blanks to `Width` columns, as gb_pad pads them (an ASCII
// character one column, every other character two), built by the compiler so
// that no list is built at the program's start.
template <std::size_t Count, int Width>
struct PaddedItems {
  char text[Count * Width * 3 / 2 + 1] = {};  // UTF-8: at most 3 bytes a 2-column character
  std::size_t size = 0;

  consteval explicit PaddedItems(const char* const (&items)[Count]) {
    for (const char* item : items) {
      int columns = 0;
      for (const char* c = item; *c; ++c) {
        const auto byte = static_cast<unsigned char>(*c);
        if (byte < 0x80) ++columns;
        else if (byte >= 0xC0) columns += 2;  // a lead byte: one character
        text[size++] = *c;
      }
      if (columns > Width) throw "an item is wider than its column";
      while (columns++ < Width) text[size++] = ' ';
    }
  }
  constexpr operator std::string_view() const { return {text, size}; }
};

// Fibre-sheet kinds 1..7 of GB50367-2013 (7 x 26).
inline constexpr PaddedItems<7, 26> FIBRE_SHEET_KINDS{
    {"碳纤维单向布高强 I级3400", "碳纤维单向布高强 II级3000", "碳纤维单向布高强III级1800",
     "芳纶纤维单向布高强 I级2100", "芳纶纤维单向布高强II级1800", "玻璃纤维高强2200",
     "玻璃纤维无或耐碱1500"}};
// Fibre-sheet products 1..8 of GB50608-2020 (8 x 21).
inline constexpr PaddedItems<8, 21> FIBRE_SHEET_PRODUCTS{
    {"高强型碳纤维布CFS2500", "高强型碳纤维布CFS3000", "高强型碳纤维布CFS3500", "高模型碳纤维布CFSM390",
     "玻璃纤维布GFS1500", "玻璃纤维布GFS2500", "芳纶布AFS2000", "玄武岩纤维布BFS2000"}};
// Prestressed fibre-plate kinds 1..4 of GB50367-2013 (4 x 21).
inline constexpr PaddedItems<4, 21> FIBRE_PLATE_KINDS{
    {"碳纤维板高强 I级2400", "碳纤维板高强 II级2000", "芳纶纤维板高强I级1200", "芳纶纤维板高强II级800"}};
// Environments 1 indoor, 2 outdoor, 3 marine or aggressive (3 x 14).
inline constexpr PaddedItems<3, 14> ENVIRONMENT_CONDITIONS{{"室内环境", "一般室外环境", "海洋或侵蚀环境"}};

}  // namespace qov::frp
