// Axially loaded rectangular column jacketed by steel sections bonded to its
// corners (GB50367-2013 8.2.1): design of the section area A'a (code 401) or
// check of the capacity Nu with a given area (code 402), after the capacity
// of the existing column.
#pragma once
#include <string>

#include "methods/steel/gpdlgwbx.h"
#include "platform/report.h"

namespace qov::steel {

// Writes the result file, the book and the status line, and closes both files.
void QOVWBXF(Report& rp, const Column132Type& type, const std::string& NAME, const Column132& x);

}  // namespace qov::steel
