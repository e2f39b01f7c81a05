// The limit on the increase of a beam's flexural capacity by bonding a layer
// at its tension face (GB50367-2013 10.2.1 for fibre sheets and plates, as
// the books cite it; 13.2.1 takes the same 40 % for a wire-rope mesh): the
// strengthened beam is to carry no more than 1.4 times what the existing beam
// carries, so that its ductility and its failure stay those of a reinforced
// concrete beam. Moments in kN*m; under seismic design both the design moment
// and the existing capacity are the seismic ones (M and Mu0E = Mu0/gamma_Ra).
#pragma once
#include <string>

#include "platform/report.h"

namespace qov::basis {

// The increase (M - Mu0)/Mu0 x 100 (%) that the design moment M asks of the
// existing capacity Mu0 (> 0).
float flexure_increase_percent(float M, float Mu0);

// The most the strengthened beam is taken to carry, 1.4 Mu0 (in the units of
// Mu0): a check caps its capacity there, and a design is refused above it.
float flexure_increase_cap(float Mu0);

// Whether the design moment M is within the 40 % rise over Mu0 (> 0), that
// is M <= 1.4 Mu0, the same cap a check applies to its capacity: a design
// within it is given back by its check.
bool flexure_increase_within_limit(float M, float Mu0);

// A wire-rope mesh beam (GB50367-2013 13.2.2, as its check has always
// applied it): a rise above 30 %, more than 1.3 Mu0 (in the units of Mu0),
// is advised against ("不宜") while the 40 % cap still holds. The design
// (601) says it of M, the check (602) of its capacity Mu, in the same words.
float flexure_increase_advised_cap(float Mu0);

// The advice with its records where the moment `Mu` (kN*m) exceeds 1.3 Mu0:
// " 加固后Mu>1,3Mu0= 107.24kN·m,规范要求不宜＞1.3Mu0" (`lead` the moment
// as the result file names it, "加固后Mu" or "M"; `lead_tex` the book's
// line up to Mu0's value, "加固后$M_u> 1.3M_{u0}=1.3\times"), and the words the summary adds
// ("Mu=116.03kN·m不宜＞1.3Mu0=107.24kN·m！", `name` "Mu" or "M"); "" where
// Mu is within, nothing written.
std::string write_flexure_increase_advice(Report& rp, const char* lead, const char* lead_tex, const char* name,
                                          float Mu, float Mu0);

// A moment of the ratio's line, M or Mu0 (kN*m) in Fw.2, or to four
// significant digits where two places do not hold them (Ffactor): the ratio
// divides by Mu0, and a slab's Mu0 of 0.0345 shown "0.03" put the printed
// numbers' rise 15 % off the one worked out.
std::string flexure_increase_moment(float v, int w);

// The decimals a record prints the ratio with: one, or two for a refused
// rise that reads 40.0 to one decimal (so that no record says 40.0% > 40%).
int flexure_increase_decimals(float M, float Mu0);

// How a type names the method whose condition it is, and the existing
// capacity, in the records.
struct FlexureIncreaseNames {
  const char* unfit;       // after the ratio, "%>40%, 不符合粘纤维加固梁的条件！"
  const char* unfit_book;  // the book's line, R"(不符合粘纤维加固梁的条件！\\[5pt])"
  bool seismic;            // the existing capacity is Mu0E (seismic design)
  bool advised = false;    // a rise above 30 % is advised against (wire-rope mesh)
};
inline constexpr FlexureIncreaseNames kFibreIncrease{"%>40%, 不符合粘纤维加固梁的条件！",
                                                     "不符合粘纤维加固梁的条件！\\\\[5pt]", false};
inline constexpr FlexureIncreaseNames kWireRopeIncrease{"%>40%, 不符合粘钢丝绳网加固梁的条件！",
                                                        "不符合粘钢丝绳网加固梁的条件！\\\\[5pt]", false, true};

// The check with its records in the result file and the book: a capacity of
// no more than zero is refused (no ratio to it), then the ratio and whether
// it is within 40 %. Returns the summary of the refusal (the caller ends
// the calculation with it and closes the book), or "" to go on.
std::string write_flexure_increase(Report& rp, const FlexureIncreaseNames& names, float M, float Mu0);

}  // namespace qov::basis
