// Squeezing the one-line summaries of the status line. A calculation writes
// its summary into a 95-column line (GB2312 columns, UTF-8 in memory; a
// longer summary keeps its own width) by a
// formatted write, so every number stands right-aligned after blanks; one call
// closes the run of blanks after the first separator that is directly followed
// by a blank and moves the rest of the line left, blank-filling its end. A call
// that finds no such gap copies the line. B keeps A's width; A and B may be the
// same string.
#pragma once
#include <string>
#include <vector>

namespace qov {

void ACOMP(const std::string& A, std::string& B);    // separator "="
void ACOMP47(const std::string& A, std::string& B);  // separator "/"
void ACOMP58(const std::string& A, std::string& B);  // separator ":"

// ICODES(i) := code (0..255) of column i of TEXT in GB2312, i = 1..N (stored
// at ICODES[i-1]; ICODES grows to N entries when it is shorter). A Chinese
// character gives its two bytes, a character outside GBK its one '?';
// columns past the end of TEXT read as blanks.
// Nothing happens for N below 1.
// The squeeze routines find the separators and blanks in the UTF-8 bytes
// directly and do not call it; only their tests do, to check the squeeze
// against the columns the status line shows.
void CHTOIN(int N, const std::string& TEXT, std::vector<int>& ICODES);

}  // namespace qov
