// Book blocks that the joint calculations share.
#pragma once
#include <string>

#include "basis/joint_core.h"
#include "methods/joints/joints.h"

namespace qov::joints {

// "四、输入信息" and the existing members up to the stirrup line, in an open
// tabbing block (the caller closes it). fyv as printed.
void book_existing_joint(Report& rp, const JointInput& in, float fyv);

// The axial-force line of a tabbing block: compression or tension by sign.
// first: the line starts the block ("\hspace{4em}\=") instead of "\>".
void book_axial_force(Report& rp, float N, bool first);

// The message of a dialog that refuses the confinement factor eta_j for what
// of the joint's inputs rules it out (bar != None); enlarged: the column's
// width is the enlarged one.
std::string eta_refusal(basis::EtaBar bar, bool enlarged);

// The record of a stirrup strength chosen above what a shear capacity takes
// (GB50010-2010 4.2.3: at most 360 N/mm2), in the result file and the book
// (an indented line after the strength's coefficient line); nothing when the
// strength is taken as chosen.
void book_stirrup_strength_cap(Report& rp, float chosen, float used);

// The refusal of a beam whose axis lies more than b_c/4 off the column's
// (GB50010-2010 11.6.3 defines the joint's effective width within b_c/4
// only), in the joint dialogs and in the calculations.
inline constexpr const char* kEccentricityBeyondQuarter =
    "梁柱偏心距e0大于bc/4，超出GB50010-2010第11.6.3条节点有效宽度bj的适用范围！";

// The refusal of an eccentric joint by the types that calculate joints whose
// beams lie on the column's axis only (901 to 903), in their dialog and their
// calculation.
inline constexpr const char* kEccentricJointRefused = "暂不能计算柱与梁偏心的节点！";

// A joint with its beams off the column's axis (e != 0) is beyond the types
// that calculate joints on the axis only: the refusal is reported as a fault,
// the book closed, and true returned (the caller stops); false otherwise,
// nothing written.
bool refuse_eccentric_joint(Report& rp, int e);

// The effective width w of a joint core (basis::joint_width of bc, hc, bb,
// e0) with the rule it comes from and its numbers, to the result file and the
// book; enlarged: the joint of the enlarged column (b_1j, b_1, h_1). An
// Undefined width is reported as a fault (kEccentricityBeyondQuarter); the
// caller stops.
void write_joint_width(Report& rp, int bc, int hc, int bb, int e0, const basis::JointWidth& w,
                       bool enlarged);

// The core's section limit bounds every way of strengthening a joint whose
// core keeps its section (GB50010-2010 11.6.3: strands, ropes or stirrups
// added in the core add no concrete): where the joint shear V (N) exceeds
// [V_j] = `limit` (N, basis::joint_section_limit) the lines that say the
// method cannot take it, and the status summary the caller ends with ("" where
// V is within the limit, nothing written).
std::string joint_shear_beyond_limit(Report& rp, float V, float limit);

// The existing joint's capacity V_ju0 = min([V_j], V_cs) (N), the smaller of
// its section limit and its shear capacity, to both files.
void write_existing_joint_capacity(Report& rp, float vju0);

// The existing joint carries the joint shear V_j (kN) within its capacity
// `vju` (N), named V_{ju0} (Vju0), or V_{ju} (Vju) by a type that calls it
// so (`ju`): the lines that say no strengthening is needed, and the status
// the caller ends with. The load under its own name, V_j.
std::string existing_joint_suffices(Report& rp, bool ju, float vju, float VJ);

// The book head of a joint calculation with today's date.
void book_head(Report& rp, const JointType& type, const std::string& name);

}  // namespace qov::joints
