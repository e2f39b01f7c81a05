// The input of a rectangular column or tie with symmetric bars strengthened
// by fibre sheet bonded to its tension face: large-eccentricity compression,
// design (510) and check (511), large-eccentricity tension, design (512) and
// check (513); dialogs 117 and 119. What differs between the codes is a row
// of the table.
#pragma once
#include <string>

#include "basis/second_order.h"
#include "platform/report.h"

namespace qov::frp {

// One member and its load, the names those of the input-data file.
struct EccentricFrpInput {
  int IA = 0;     // a = a', bar centroid to the near face, mm
  int IB = 0;     // width b, mm
  int IH = 0;     // height h, mm
  int IC0 = 0;    // existing concrete cube grade (C..)
  int IS0 = 0;    // existing bar grade 235..500
  int KZY = 0;    // 1: important member
  int IFB = 0;    // fibre-sheet kind 1..7
  int KDZ = 0;    // 1: seismic design
  int LABC = 0;   // building class 1 A, 2 B, 3 C
  int LH0 = 0;    // effective length lc, mm
  float AS0 = 0;  // bars of one face As0, mm2
  float ASB = 0;  // 510: Mn, kN*m; 511: Mn/Mm; 512, 513: A's0, mm2
  float E0 = 0;   // 510: Mm, 512: M, kN*m; 511, 513: fibre area Af, mm2
  float ZL = 0;   // 510, 512: axial force N, kN; 511, 513: eccentricity e0, mm
};

// What the dialog routine does differently for each code.
struct EccentricFrpType {
  int code = 0;
  int dialog = 0;
  const char* data_file = "";  // input-data file in the working folder
  bool tension = false;        // 512, 513: a tension member (dialog 119)
  bool check = false;          // 511, 513: a given fibre area
};

// The row of a code 510..513 (510's for any other number).
const EccentricFrpType& eccentric_frp_type(int code);

// GB50010-2010 6.2.14, 6.2.17 and 6.2.23 with a sheet at the tension face: a
// compression zone shallower than 2a' leaves the compression bars short of
// yield, and the moments about them, N e' = fy As0 (h0 - a') + ff Af (h - a'),
// give the sheet area Af (mm2) for the force N (N) acting e' (mm) from those
// bars. fy the bars' strength, ff the sheet's (times gamma_Ra in seismic
// design), N/mm2; As0 the tension bars, mm2; a = a', h0 and h in mm.
inline float sheet_area_about_compression_bars(float N, float ep, float fy, float As0, int h0, int a, int h,
                                               float ff) {
  return (N * ep - fy * As0 * static_cast<float>(h0 - a)) / (ff * static_cast<float>(h - a));
}
// That area with its formula and its numbers in the book and `result_formula`
// in the result file; `gamma` is gamma_Ra in seismic design, else 0 (no
// factor), `ff` the sheet's strength without it. Returns Af (mm2).
float write_sheet_area_about_compression_bars(Report& rp, const char* result_formula, float N, float ep, float fy,
                                              float As0, int h0, int a, int h, float ff, float gamma);

// The required sheet area Af (mm2) of zero or less: the existing bars and
// concrete carry the load by the equilibrium, the sheet is detailing only. The lines,
// returned as the status line.
std::string detailing_sheet(Report& rp);

// "四、输入信息" and "1、原构件信息" of a column with symmetric bars: section,
// a, grades (the bar-grade line under `bar_label`), lc and As0 and A's0 (of
// one value, each under its own name); of a tension member (512, 513) a = a'
// and the two faces' bars As0 and A's0.
void eccentric_frp_member(Report& rp, const EccentricFrpInput& in, const char* bar_label,
                          bool tension = false);

// "2、加固信息": the sheet kind and its design strength (WRITEFB), then
// `extra` when given; the result file's importance-and-kind line. Returns ff,
// N/mm2.
float eccentric_frp_sheet(Report& rp, const EccentricFrpInput& in, const std::string& extra = {});

// The result file's importance-and-kind line.
void eccentric_frp_kind(Report& rp, const EccentricFrpInput& in);

// "3、荷载和地震设防信息" opened with the member's importance; the caller adds
// its load lines and closes the tabbing.
void eccentric_frp_loads(Report& rp, const EccentricFrpInput& in);

// "五、计算系数" (fy = f'y and fc, N/mm2), "六、计算" and the result file's
// concrete line. The existing concrete's strength named as the type's own
// formulas name it: f_c, or f_{c0} where `fc0_named` (510's outside the
// older code's fcm, 512's). The older code's fcm of an A- or B-class
// appraisal (`older`, 510 and 511) is stated in the result file's concrete
// line as "Fcm=", the name its lines give it there.
// (fyc: f'_{y0} of the bars in compression, stated apart from f_{y0} where
// it differs; negative: f_{y0})
void eccentric_frp_coefficients(Report& rp, const EccentricFrpInput& in, float fy, float fc, bool fc0_named = false,
                                bool older = false, float fyc = -1.0f);

// What keeps a column's second-order effect (GB50010-2010 6.2.3 to 6.2.5,
// the member of h and h0 with e0 and lc, mm) beyond what its records print:
// e0 of 10 m or more, a slenderness lc/i of 1000 or more, a moment
// magnifier eta_ns of 10 or more or a magnified ei of 100 m or more, eta_ns
// as the basis rule second_order composes it for the section `s` and the
// actions `x` (zeta_c from x.N, or from ei where x.N is 0). The message that
// names the value, "" when all print.
std::string second_order_beyond(const basis::SecondOrderSection& s, const basis::SecondOrderActions& x);

}  // namespace qov::frp
