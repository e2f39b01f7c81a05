// Steel strips set one beside the next along a member (the flat hoops of a
// beam strengthened for shear, GB50367-2013 9.2.3): each strip takes its
// width w along the member, so the centres s of two neighbours lie a width
// apart at least (a spacing below it puts one strip over the next).
#pragma once

namespace qov::basis {

// Whether strips of width w (mm) fit side by side at centres s (mm): s >= w.
inline bool strips_fit(double s, double w) { return s >= w; }

}  // namespace qov::basis
