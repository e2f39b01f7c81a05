// A line of plain text (a stop message as the result file and the status
// line show it) in the form the calculation book typesets: the text fonts of
// a book have no Greek letters and TeX reads % ^ _ & # ~ as commands.
#pragma once
#include <string>
#include <string_view>

namespace qov::basis {

// Greek letters go into math mode with the letters or digits that follow as
// their subscript and a prime kept with them ("σsq" -> "$\sigma_{sq}$",
// "ρ'" -> "$\rho'$"); a superscript after ^ likewise ("mm^2" -> "mm$^{2}$");
// % & # _ ~ are escaped. What is LaTeX already (a $...$ group, a backslash
// and the character after it) is kept as it is, so a line passes twice
// unchanged.
std::string book_text(std::string_view plain);

}  // namespace qov::basis
