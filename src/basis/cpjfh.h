// Circular reinforced-concrete sections with bars evenly spaced around the
// perimeter under an axial compression (GB50010-2010 Appendix E.0.4): the
// relative angle alpha of the compression zone that matches N, found by
// halving, and the moment capacity at that angle. Records go through the report.
#pragma once
#include <string>
#include "platform/report.h"

namespace qov::basis {

// Axial resistance (N) at the relative angle alpha:
//   alpha (1 - sin(2 pi alpha)/(2 pi alpha)) P + (alpha - alpha_t) Q,
// alpha_t = 1.25 - 2 alpha (0 above alpha = 0.625); P = alpha1 fc A, Q = fy As.
float CALZLK(const float& alpha, const float& P, const float& Q);
// The same with the bars of the compression zone at f'y and those of the
// tension zone at fy (grade 500, GB50010-2010 4.2.3: f'y = 400 below fy =
// 435): alpha (1 - sin(2 pi alpha)/(2 pi alpha)) P + alpha Qc - alpha_t Q,
// Qc = f'y As. Qc = Q gives CALZLK.
float CALZLK(const float& alpha, const float& P, const float& Q, const float& Qc);

// Moment capacity M (N*mm) of the section under N (N): a1 bar centres to the
// face (mm), D1 diameter (mm), A1 area (mm2), As1 all bars (mm2), fc1 and fy1
// (N/mm2). M = 0 when the whole section compressed cannot carry N. N <= 0 is
// reported in both files and the status line and gives M = 0.
// `fyc1`: the bars' strength in compression where it lies below fy1 (grade
// 500 at 400, basis::bar_compression_strength; GB50010-2010 4.2.3): the
// bars of the compression zone (alpha As) are taken at it, those of the
// tension zone (alpha_t As) at fy1, and the lines name it f'_{y1}:
//   N = alpha alpha1 fc A (1 - sin 2 pi alpha / (2 pi alpha)) + alpha f'y As - alpha_t fy As,
//   M = 2/3 alpha1 fc A r sin^3(pi alpha)/pi + f'y As rs sin(pi alpha)/pi
//       + fy As rs sin(pi alpha_t)/pi
// (E.0.4-1, -2 with each zone's bars at their own strength). 0, or a value
// not below fy1, takes every bar at fy1 as E.0.4 writes it.
void RCCPJDD(Report& rp, const int& a1, const int& D1, const float& A1, const float& As1,
             const float& fc1, const float& fy1, const float& N, float& M, float fyc1 = 0.0f);

// Eccentricity e = M/N (mm) that the section carries under N (kN); the third
// argument is not read. N <= 0 is reported as by RCCPJDD and gives e = 0.
// `area_name` and `diameter_name`: the names the result file gives the area
// and the diameter (A and D; A1 and D1 where the column is an existing one
// beside a larger section).
// `fyc1` as RCCPJDD's.
void RCCPJFH(Report& rp, const int& a1, const int& D1, const int& unused, const float& fc1,
             const float& fy1, const float& N, const float& As1, float& e, const char* area_name = "A",
             const char* diameter_name = "D", float fyc1 = 0.0f);

// A sine of the moment formula (E.0.4-2) as its lines print it: to four
// places where three do not carry it to 0.02 %, as the cube of sin(pi alpha)
// needs (0.6675 printed 0.667 moved the concrete's moment by 0.2 %, 0.0412
// printed 0.041 the bars' by 0.5 %).
std::string sine_text(float v);

// The decimals sine_text prints a sine to.
int sine_places(float s);

// The decimals of a quantity x printed in the line that prints the sine
// s = sin(scale x) worked from it: a fraction x of pi (alpha, alpha_t,
// alpha_c; scale pi) or the angle pi alpha itself (scale 1). `d`, or more
// while x as printed would move the sine beyond what a reader allows it as
// sine_text prints it (places_in_line: a unit of x moves the sine by
// scale cos(scale x)). alpha = 0.0079 printed "0.008" gives sin(pi 0.008) =
// 0.02513 where 0.024963 is printed (0.7 %); at five places, "0.00795",
// 0.024970.
int angle_places(float x, float scale, float s, int d);

// x in Fw.d to angle_places(x, scale, s, d) decimals, the field widened by
// the decimals added.
std::string angle_text(float x, float scale, float s, int w, int d);

// The radius r = D/2 or rs = r - a (mm) of the moment formula as its lines
// print it: whole millimetres in Iw, a half millimetre (an odd D) to its
// place; the formula takes it whole (307.5 printed 307 moved the moment by
// 0.2 %).
std::string radius_text(float v, int w);

}  // namespace qov::basis
