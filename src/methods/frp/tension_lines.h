// Lines that the design (512) and the check (513) of a large-eccentricity
// tension member with fibre sheet on its tension face both write.
#pragma once
#include <string>

#include "methods/frp/eccentric_frp.h"
#include "platform/report.h"

namespace qov::frp {

// The member's importance and the sheet kind once more in the book, and the
// result file's importance-and-kind line repeated.
void tension_kind(Report& rp, const EccentricFrpInput& in);

// e = e0 - h/2 + a, the distance from the tensile force to the tension bars
// (mm), with its result-file and book lines.
float tension_e(Report& rp, float e0, int h, int a);

// e' = e0 + h/2 - a, the distance from the tensile force to the compression
// bars (mm), with its result-file and book lines.
float tension_e_prime(Report& rp, float e0, int h, int a);

// The force between the two bar layers (e0 <= h/2 - a): small-eccentricity
// tension, not strengthened this way. Returns the status line.
std::string small_tension_stop(Report& rp);

// No real depth of the compression zone: the radicand is negative. Returns
// the status line.
std::string negative_radicand_stop(Report& rp, float radicand);

// The depth x (mm) of the compression zone against xi_b h0 (the tension
// bars yield only within it, GB50010-2010 6.2.23): within, the line that says
// so and ""; beyond, the stop lines ("X＞ξb×h0=...不符合要求"), returned as
// the status line.
std::string balanced_depth_stop(Report& rp, float x, float xib, int h0);

// Input beyond what the records of 512 and 513 print (b, h I4; a up to 499
// by 2a' I3; As0, A's0 F7.1; 512: N F8.2, M F9.2; 513: Af F7.2) or an
// eccentricity e0 of 10 m or more (F6.1): the message that names the value,
// "" when all print.
std::string tension_input_beyond(const EccentricFrpInput& in, bool check);

}  // namespace qov::frp
