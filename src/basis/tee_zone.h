// The compression zone of a T section whose flange (b'f wide, h'f deep) lies
// at the compression face, GB50010-2010 6.2.11: a zone within the flange is a
// rectangle b'f wide (the first kind); a deeper one takes the whole overhang
// of the flange, alpha1 fc (b'f - b) h'f, and the web the rest (the second
// kind). A rectangle (b'f <= b) is the first kind with b'f = b. The checks and
// designs of a beam with bonded steel share it (405, 406, 413), so that the
// design and its check find the same zone. Lengths in mm, forces in N,
// strengths in N/mm2, moments in N*mm. Values only: the callers write the
// records.
#pragma once

namespace qov::basis {

struct TeeZone {
  double x = 0;         // mm, depth of the zone (below zero: no zone)
  bool web = false;     // the second kind: the zone reaches into the web
  double overhang = 0;  // N, alpha1 fc (b'f - b) h'f of the second kind, else 0
};

// The zone that carries the compression C (N) at the stress a1fc = alpha1 fc:
// x = C / (a1fc b'f) while it stays within h'f, else
// x = [C - a1fc (b'f - b) h'f] / (a1fc b).
TeeZone tee_zone(double C, double a1fc, int b, int bf, int hf);

// The overhang's force a1fc (b'f - b) h'f (N); 0 for a rectangle.
double tee_overhang(double a1fc, int b, int bf, int hf);

// The width the zone's block of depth x takes: b'f within the flange of a T,
// b below it (the overhang counted apart) and for a rectangle.
int tee_block_width(double x, int b, int bf, int hf);

// The force of a zone x deep (N): a1fc b'f x within the flange, a1fc b x and
// the overhang below it.
double tee_zone_force(double x, double a1fc, int b, int bf, int hf);

// The zone's moment about the level d (mm below the compression face): the
// block a1fc bw x (d - x/2) and, of the second kind, the overhang at
// (d - h'f/2).
double tee_zone_moment(double x, double a1fc, int b, int bf, int hf, double d);

}  // namespace qov::basis
