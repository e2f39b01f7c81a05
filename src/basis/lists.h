// Selection lists: the set routine (ST...) fills a combo-box field of the
// current dialog with the list's items and selects the item of a stored value;
// the get routine (GT...) turns the selected item back into the stored value.
// `items` is the dialog's item text, n items of w GB2312 columns one after the
// other; the get routines accept it and do not read it. Integer lists match a
// value exactly, real lists within the list's tolerance; the first matching
// item wins; an unmatched value selects the list's default item, and a
// position outside the list gives the list's default value.
#pragma once
#include <string_view>

namespace qov::basis {

// Stirrup diameters 6, 6.5, 8 ... 16 mm (7 x 3; 6.5 mm stored as 7).
void STCOMBGD(const int& value, const int& field, std::string_view items);
void GTCOMBGD(const int& field, std::string_view items, int& value);
// Bar grades 235, 300, 335, 400, 500 (5 x 3).
void STCOMBGJ(const int& value, const int& field, std::string_view items);
void GTCOMBGJ(const int& field, std::string_view items, int& value);
// Concrete grades C20 ... C80 step 5 (13 x 3).
void STCOMBCT(const int& value, const int& field, std::string_view items);
void GTCOMBCT(const int& field, std::string_view items, int& value);
// Stirrup spacings 100 ... 250 mm (13 x 3, item text held here); note the
// argument order of the set routine. Get leaves value unchanged with no selection.
void PUTSPANP(const int& field, const int& value);
void GETPLSPN(const int& field, int& value);
// Minimum reinforcement ratios 0.00, 0.50 ... 1.30 per cent (18 x 4, within 0.03).
void STCOMBPJL(const float& value, const int& field, std::string_view items);
void GETCMPJL(const int& field, std::string_view items, float& value);
// Joint confinement factor eta_j 1.00, 1.25, 1.50 (3 x 4, within 0.2).
void STCOMBET(const float& value, const int& field, std::string_view items);
void GTCOMBET(const int& field, float& value);
// Elastic modulus of bar steel 195000 ... 210000 (4 x 6; default item 200000).
void STCOMBES(const float& value, const int& field, std::string_view items);
void GTCOMBES(const int& field, std::string_view items, float& value);
// Concrete cover 25 ... 50 mm (6 x 3).
void STCOMBCC(const int& value, const int& field, std::string_view items);
void GTCOMBCC(const int& field, std::string_view items, int& value);
// 80 ... 200 (9 x 4, an item matches within 1); set only.
void STCOMBOF(const int& value, const int& field, std::string_view items);

// Concrete grades C9 ... C25 step 1, C30 ... C80 step 5 (28 x 3).
void STCOMBCD(const int& value, const int& field, std::string_view items);
void GTCOMBCD(const int& field, std::string_view items, int& value);
// Concrete grades C13 ... C25, C30 ... C80 (24 x 3).
void STCOMBCO(const int& value, const int& field, std::string_view items);
void GTCOMBCO(const int& field, std::string_view items, int& value);
// Concrete grades C40 ... C80 (9 x 3).
void STCOMBC4(const int& value, const int& field, std::string_view items);
void GTCOMBC4(const int& field, std::string_view items, int& value);
// Bar grades 335, 400, 500 (3 x 3; default 400).
void STCOMBJQ(const int& value, const int& field, std::string_view items);
void GTCOMBJQ(const int& field, std::string_view items, int& value);
// Bar diameters 12 ... 50 mm (12 x 3).
void STCOMDIA(const int& value, const int& field, std::string_view items);
void GTCOMDIA(const int& field, std::string_view items, int& value);
// Bar diameters 8 ... 50 mm (14 x 3).
void STCOMDZ(const int& value, const int& field, std::string_view items);
void GTCOMDZ(const int& field, std::string_view items, int& value);
// Bar design strengths 210 ... 1000 N/mm2 (6 x 4).
void STCOMBGSJ(const int& value, const int& field, std::string_view items);
void GTCOMBGSJ(const int& field, std::string_view items, int& value);
// Structural steel Q235 ... Q460, class 1 ... 5 (5 x 4).
void STCOMBGQ(const int& value, const int& field, std::string_view items);
void GTCOMBGQ(const int& field, std::string_view items, int& value);
// Equal-leg angles, section number 1 ... 84 (84 x 8).
void STCOMBSL(const int& value, const int& field, std::string_view items);
void GTCOMBSL(const int& field, std::string_view items, int& value);
// Building class 1 A, 2 B, 3 C (3 x 7; default C).
void STCOMABC(const int& value, const int& field, std::string_view items);
void GTCOMABC(const int& field, std::string_view items, int& value);
// Wall bar spacings 100 ... 300, 1000 mm (6 x 4; get default 200).
void STCOMBJS(const int& value, const int& field, std::string_view items);
void GTCOMBJS(const int& field, std::string_view items, int& value);
// Shear amplification factors 1.0 ... 1.6 (4 x 3, within 0.05); an unmatched
// value leaves the combo box as the dialog resource defines it.
void STCOMBCV(const float& value, const int& field, std::string_view items);
void GTCOMBCV(const int& field, std::string_view items, float& value);
// Bonded steel strip widths 40, 45, 50, 55, 60, 80, 100, 120 mm (8 x 3; get
// default 40) and thicknesses 4, 5, 6, 8, 10, 12, 14 mm (7 x 2; get default 4).
void STCOMWID(const int& value, const int& field, std::string_view items);
void GTCOMWID(const int& field, std::string_view items, int& value);
void STCOMTHK(const int& value, const int& field, std::string_view items);
void GTCOMTHK(const int& field, std::string_view items, int& value);
// Joint stirrup spacings 100 ... 200 mm (8 x 3).
void STCOMBJJ(const int& value, const int& field, std::string_view items);
void GTCOMBJJ(const int& field, std::string_view items, int& value);
// Environments 1 indoor, 2 outdoor, 3 marine or aggressive (3 x 14; default 3).
void STCOMBHJ(const int& value, const int& field, std::string_view items);
void GTCOMBHJ(const int& field, std::string_view items, int& value);
// Environments 1 indoor, 2 outdoor (2 x 8; default 2).
void STCOMCHJ(const int& value, const int& field, std::string_view items);
void GTCOMCHJ(const int& field, std::string_view items, int& value);
// Fibre-sheet kinds 1 ... 7 (7 x 26; default 7).
void STCOMBFB(const int& value, const int& field, std::string_view items);
void GTCOMBFB(const int& field, std::string_view items, int& value);
// Fibre-sheet products 1 ... 8: item width 21 (default 8), 19 and 7 (default 1).
void STCOMBF8(const int& value, const int& field, std::string_view items);
void GTCOMBF8(const int& field, std::string_view items, int& value);
void STCOM5XW(const int& value, const int& field, std::string_view items);
void GTCOM5XW(const int& field, std::string_view items, int& value);
void STCOMXW(const int& value, const int& field, std::string_view items);
void GTCOMXW(const int& field, std::string_view items, int& value);
// Fibre-plate kinds 1 ... 4 (4 x 21; default 4).
void STCOMBFP(const int& value, const int& field, std::string_view items);
void GTCOMBFP(const int& field, std::string_view items, int& value);
// Fibre-sheet thickness 0.111, 0.167 mm (2 x 5, within 0.01).
void STCOMBTF(const float& value, const int& field, std::string_view items);
void GTCOMBTF(const int& field, std::string_view items, float& value);
// Fibre moduli 240000 ... 50000 N/mm2 (11 x 6; default 50000).
void STCOMBFE(const int& value, const int& field, std::string_view items);
void GTCOMBFE(const int& field, std::string_view items, int& value);
// Wire-rope grades 1000 ... 1670, code 1 ... 5 (5 x 4).
void STCOMBGS(const int& value, const int& field, std::string_view items);
void GTCOMBGS(const int& field, std::string_view items, int& value);
// Wire diameters 3.0 ... 4.5 mm (6 x 3, within 0.1; get default 3.2).
void STCOMBHD(const float& value, const int& field, std::string_view items);
void GTCOMBHD(const int& field, std::string_view items, float& value);
// Wire-rope moduli 110000 ... 140000 N/mm2 (4 x 6, within 10.2; default 120000).
void STCOMBER(const float& value, const int& field, std::string_view items);
void GTCOMBER(const int& field, std::string_view items, float& value);
// Mortar grades M30 ... M50 (5 x 3).
void STCOMBMO(const int& value, const int& field, std::string_view items);
void GTCOMBMO(const int& field, std::string_view items, int& value);
// U-hoop anchorages 1 ... 3 (3 x 17).
void STCOMBN(const int& value, const int& field, std::string_view items);
void GTCOMBN(const int& field, std::string_view items, int& value);
// Steel-tube jacket kinds 1 ... 4 (4 x 6).
void STCOMBGT(const int& value, const int& field, std::string_view items);
void GTCOMBGT(const int& field, std::string_view items, int& value);
// None / present, 0 / 1 (2 x 6); get leaves value unchanged with no selection.
void STCOMBCA(const int& value, const int& field, std::string_view items);
void GTCOMBCA(const int& field, std::string_view items, int& value);
// Column shapes 1 circular, 2 chamfered rectangular (2 x 10); get only.
void GTCOMCJG(const int& field, std::string_view items, int& value);

// The anchor dialogs' lists (their item texts are in methods/anchors/lists.h).
// Number of anchors 1, 2 or 4 (3 x 1; default 1).
void STCOMMGS(const int& count, const int& field, std::string_view items);
void GTCOMMGS(const int& field, std::string_view items, int& count);
// Number of anchors 1 or 2 (2 x 1; default 1).
void STCOMMG(const int& count, const int& field, std::string_view items);
void GTCOMMG(const int& field, std::string_view items, int& count);
// Anchor steel performance grades 4.8, 5.8, 6.8, 8.8 (4 x 3, within 0.02;
// default 4.8).
void STCOMMDJ(const float& grade, const int& field, std::string_view items);
void GTCOMMDJ(const int& field, std::string_view items, float& grade);
// Seismic code 5 (non-seismic), 6, 7, 8 (4 x 13; default 8).
void STCOMCSK(const int& code, const int& field, std::string_view items);
void GTCOMCSK(const int& field, std::string_view items, int& code);
// Factor psi_u,v 1.0, 1.2, 1.4 (3 x 3, within 0.02; default 1.0).
void STCMPSIV(const float& factor, const int& field, std::string_view items);
void GTCMPSIV(const int& field, std::string_view items, float& factor);

// Factor 1.0, 1.1, 1.15 (3 x 4, within 0.01; default 1.0). No dialog offers
// this list at present; only its tests call it.
void STCOMBCP(const float& factor, const int& field, std::string_view items);
void GTCOMBCP(const int& field, std::string_view items, float& factor);

}  // namespace qov::basis
