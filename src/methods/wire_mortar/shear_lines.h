// Lines of the result file and the calculation book that the beam-shear
// routines of the group (603, 604, 802, 1103, 1104) share. Lengths in mm.
#pragma once
#include <string>

#include "platform/report.h"

namespace qov::wire_mortar {

// The existing beam as the input blocks show it.
struct ShearBeam {
  int b = 0;         // web width
  int h = 0;         // height
  int t = 0;         // flange height of a T or I section
  int concrete = 0;  // concrete grade (C..)
  int steel = 0;     // stirrup grade (HPB up to 300, HRB above)
  int diameter = 0;  // stirrup diameter; 7 stands for 6.5 mm
  int legs = 0;      // stirrup legs
  int spacing = 0;   // stirrup spacing
};

// The stirrup diameter as the lines show it: "6.5" for the code 7, otherwise
// the diameter in 2 columns.
std::string stirrup_diameter(int IDG);

// Result file: " b=...; h=...; a=...; hrw=...; 箍筋直径=... mm".
void result_shear_head(Report& rp, const ShearBeam& beam, int a, int hrw);
// Result file, the start of the second line: " 原有砼C..; Fc=...; 箍筋Fyv0=...MPa".
std::string result_concrete(int IC0, float fc0, float fyv);

// Book: "四、输入信息" and the block "1、原构件信息" of a beam with its
// width, height, flange, concrete, stirrup grade and stirrups.
void book_existing_beam(Report& rp, const ShearBeam& beam);
// Book, the tabbing line of the stirrups: diameter, legs and spacing.
std::string stirrups_line(const ShearBeam& beam);

// Book, the tabbing line of the member: a frame beam or cantilever (KKJ 1)
// or another member.
const char* member_line(int KKJ);

// Effective depth h0 = h - a that a beam must have: with a at h or above the
// calculation stops with the reason (true), the book closed.
bool no_depth(Report& rp, int h, int a);

// The layer's reduction factor gamma = 1 - 0.3 V0k/Vu0 (CECS242-2016
// 5.4.2-3) at 0 or below: a V0k of Vu0/0.3 or more leaves the layer nothing,
// where the formulas would give it a negative share. The calculation then
// stops with the reason (true), the book closed.
bool no_layer_share(Report& rp, float gamma);

// The shear the strengthening must carry, Vbr = gamma (V - Vb0) (N; VB the
// design shear in kN as entered; gamma the seismic gamma_Ra with Vb0 already
// divided by it, 1 without earthquake action: basis/seismic_shear.h), with
// its lines. The existing stirrups can carry V although Vu0 stays below it:
// with nothing left the calculation stops with the reason (true), the book
// closed.
bool nothing_to_carry(Report& rp, float VB, float V, float Vb0, float gamma, float& Vbr);

}  // namespace qov::wire_mortar
