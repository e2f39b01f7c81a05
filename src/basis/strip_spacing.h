// Steel strips or wire ropes set one beside the next along a member (the
// flat hoops of a beam strengthened for shear, GB50367-2013 9.2.3; the
// rope hoops of JGJ/T325-2014 4.3.3): each takes its width w (a rope its
// diameter d) along the member, so the centres s of two neighbours lie a
// width apart at least (a spacing below it puts one over the next).
#pragma once

namespace qov::basis {

// Whether strips of width w (a rope's diameter, mm) fit side by side at
// centres s (mm): s >= w.
inline bool strips_fit(double s, double w) { return s >= w; }

}  // namespace qov::basis
