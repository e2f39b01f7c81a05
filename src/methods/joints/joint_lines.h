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

// The book head of a joint calculation with today's date.
void book_head(Report& rp, const JointType& type, const std::string& name);

}  // namespace qov::joints
