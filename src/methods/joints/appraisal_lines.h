// Book blocks that the appraisal calculations of existing members share.
#pragma once
#include <string>

#include "methods/joints/appraisal_types.h"
#include "platform/report.h"

namespace qov::joints {

// The book head of an appraisal with today's date.
void book_head(Report& rp, const AppraisalType& type, const std::string& name);

// "四、输入信息", "1、原构件信息" and the section b x h, in an open tabbing
// block (the caller closes it).
void book_section(Report& rp, int b, int h);

// The existing stirrups of a tabbing block: diameter (7 = 6.5 mm), legs and
// spacing.
void book_existing_stirrups(Report& rp, int d, int legs, int s);

// The gamma_Ra line that opens the loads block of a beam or a column checked
// first without and then with earthquake action (0.7225 A, 0.85 B, the
// shear's), and the flexure's where the member takes that as well
// (`flexure`, 0 none): each factor named by the action it adjusts, and then
// taken for it ("受剪取", "受弯取"), the lines of each action restating it.
void book_static_then_seismic(Report& rp, bool a_class, const char* lead, float flexure = 0.0f);

// The seismic line of a loads block: "非抗震设计", or the A- or B-class
// building (labc 1: A) with its gamma_Ra.
void book_seismic_line(Report& rp, bool seismic, int labc, float gamma);

}  // namespace qov::joints
