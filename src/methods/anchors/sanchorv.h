// Types 1002 and 1003: design shear capacity of a post-installed anchor or a
// pair near the loaded lower edge of a concrete member (GB50367-2013 16.2.4,
// 16.3.6 to 16.3.10): the smaller of the concrete edge breakout Vc and the
// anchor steel Va, without (1002) or with (1003) a lever arm.
#pragma once
#include <string>

#include "platform/report.h"

namespace qov::anchors {

struct InputShear {
  int code = 0;        // 1002 or 1003
  bool with_lever = false;  // the shear acts with a lever arm (1003)
  std::string name;    // member name, 20 columns
  int h = 0;           // member thickness, mm
  int ev = 0;          // eccentricity of the shear on the group, mm
  int left = 0;        // distance to the left edge, mm
  int upper = 0;       // distance to the upper (far) edge, mm
  int c1 = 0;          // distance to the loaded lower edge, mm
  int right = 0;       // distance to the right edge, mm
  int s1 = 0;          // always 0
  int s2 = 0;          // spacing of a pair, mm
  int concrete = 0;    // cube grade 20 ... 80, also fcu,k in N/mm2
  int product = 0;     // anchor product 1 ... 5
  int alpha = 0;       // angle alpha_v, degrees 0 ... 180
  std::string size;    // " M6" ... "M32"
  int hef = 0;         // effective embedment depth, mm
  int n = 0;           // number of anchors 1, 2
  int seismic = 0;     // 5 non-seismic, 6, 7, 8 the intensity
  int key = 0;         // 1003: 1 with a clamping nut on the base material
  int lever = 0;       // 1003: L from the base material to mid-thickness of the fixture, mm
  float As = 0;        // stressed section of one anchor, mm2
  float grade = 0;     // steel performance grade 4.8 ... 8.8
  float psi_uv = 0;    // psi_u,v 1.0, 1.2, 1.4
  float tension = 0;   // 1003: total tension N on the anchors, kN
};

// Writes the result file, the book and the status line, and closes both files.
void SANCHORV(Report& rp, const InputShear& in);

// Side projected area Ac,V of the breakout body (mm2), GB50367-2013 16.3.8 to
// 16.3.10, with its lines; a count below 1 writes the heading only and leaves
// AcV. c2 is the nearer side edge, c2_other the farther: when it too is
// within 1.5 c1 (a member narrower than the body) both side faces cut the
// projection.
void CALACV(Report& rp, const int& c1, const int& c2, const int& s1, const int& s2,
            const int& h, const int& n, float& AcV, int c2_other = 1 << 30);

// The share of a shear V that the most loaded of n anchors (1 or 2) takes
// when V acts ev off the group's centre along the line of the anchors at
// spacing s2 (a rigid plate: V/n and the torsion V ev shared as the anchors'
// distances to the centre, GB50367-2013 F.2.2, F.2.4; basis::most_loaded_share):
// 1 for one anchor, 1/2 + |ev|/s2 for two.
float loaded_anchor_share(int n, int ev, int s2);

}  // namespace qov::anchors
