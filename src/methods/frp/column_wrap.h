// Routines shared by the columns wrapped with fibre sheet (GB50608-2020
// products, arc-shaped faces of a rectangle, the corner-treatment list).
#pragma once
#include <string>

#include "platform/report.h"

namespace qov::frp {

// Corner treatments of a wrapped rectangle (2 x 6): 1 rounded corners
// ("  倒角"), 2 the faces built out into shallow arcs ("圆弧化").
extern const std::string_view CORNER_TREATMENTS;

// The other lists of the wrapped-column dialogs.
// Fibre moduli 240000 ... 50000 N/mm2 (11 x 6; "110000" stands for 100000).
extern const std::string_view FIBRE_MODULI;
// Member importance 1 ordinary, 2 important (2 x 4).
extern const std::string_view MEMBER_IMPORTANCE;
// Sheet products 1..8 of GB50608-2020, the material before the product (8 x 19).
extern const std::string_view FIBRE_PRODUCTS_NAMED;
// Sheet products 1..8 of GB50608-2020 by their designations (8 x 7).
extern const std::string_view FIBRE_PRODUCT_CODES;
// Environments 1 indoor, 2 ordinary outdoor (2 x 8).
extern const std::string_view INDOOR_OUTDOOR_ENVIRONMENTS;
// Column shapes 1 circular, 2 rectangular with rounded corners (2 x 10).
extern const std::string_view COLUMN_SHAPES;

// Sheet product 1..8 of GB50608-2020 (CFS2500 ... BFS2000): its designation,
// modulus Ef, strain 0.01 and standard strength ffk (N/mm2), with the product
// line in the book (inside the caller's tabbing) and the result file, then
// the book's modulus line. Another kind is reported and leaves the outputs.
// `modulus_in_result`: the result file's product line states Ef for every
// product (a wrapped column's slenderness limit substitutes it there), not
// only for CFS2500.
void WRITEXW50608(Report& rp, const int& kind, std::string& designation, float& Ef, float& strain,
                  float& ffk,
                  bool modulus_in_result = false);

// Area Ac (mm2) and wrapped perimeter u (mm) of a b x h rectangle with
// corners of radius rc whose four faces are built out into arcs rising a
// twentieth of their chords b - 0.594 rc and h - 0.594 rc, each step in the
// book and the result file. A chord that is not positive (rc of 1.68 times
// the shorter side or more) cannot be built out: the reason is written to
// both files and the result is false, Ac and u unchanged.
bool CALAC(Report& rp, const int& b, const int& h, const int& rc, float& Ac, float& u);

// Corner treatment: item 1 gives 1, any other item 2.
void GTCOMBFF(const int& field, std::string_view items, int& value);
// Fills the two items and selects item 1 for a stored 1, item 2 otherwise.
void STCOMBFF(const int& value, const int& field, std::string_view items);

}  // namespace qov::frp
