// Reading back the check across the bending plane (GB50010-2010 6.2.17, last
// paragraph) from a book: the strength its lines substitute for the existing
// concrete, and the strengths the book states, so that a test holds the one
// against the other.
#pragma once
#include <map>
#include <string>
#include <vector>

namespace qov::e2e {

// The existing concrete of one check across: its symbol (a one-letter
// subscript without braces, f_{c} read f_c) and the number its numbers line
// substitutes ("" where that line is not found). Read from the shared
// check's formula "N_{u\perp}=0.9\varphi[f..A_{c0}..." (\psi_{sc} before
// it in a steel frame's; its numbers on the next line) and from an HPFL
// column's "N_1=\varphi(f..A_c...)=phi\times(value\times...".
struct AcrossSubstitution {
  std::string name, value;
};
std::vector<AcrossSubstitution> across_substitutions(const std::string& book);

// The concrete strengths a book states, "f..=value N/mm^2" (blanks before
// the value as a field pads it; a chain,
// "f_{c0}=f_{cm}=13.5N/mm^2", states each of its symbols), by symbol as
// across_substitutions reads it.
std::multimap<std::string, double> stated_strengths(const std::string& book);

// Whether `s` substitutes a value the book states under its symbol (""
// where it does, else what differs).
std::string across_fault(const AcrossSubstitution& s, const std::multimap<std::string, double>& stated);

}  // namespace qov::e2e
