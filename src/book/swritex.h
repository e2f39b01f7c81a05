// Head of every calculation book and head of the error page, written to the
// book of a report. Neither routine opens, closes or tests the book; the
// calculation routine (or the shell's error handler) hands its report in.
#pragma once
#include <string>
#include <string_view>

#include "platform/report.h"

namespace qov::book {

// The standards a book cites under "二、依据规范", by what the type does.
enum class Standards {
  Strengthening,  // GB50010-2010, GB50367-2013
  Fibre,          // GB50010-2010, GB50608-2020 (fibre-reinforced polymer)
  SteelTube,      // GB50010-2010, GB50367-2013, T/CECS1217-2022 (steel-tube jacket)
  Mortar,         // GB50010-2010, GB50367-2013, CECS242-2016 (mortar and mesh)
  WireRope,       // GB50010-2010, JGJ/T325-2014 (prestressed wire rope)
  Appraisal,      // GB50010-2010, GB50023-2009; the project block says "鉴定验算"
  OlderAppraisal, // GB50023-2009, GBJ10-89; the project block says "鉴定验算"
};

// Head of a calculation book: preamble, file-name line, title, project block
// "一、工程信息" with the member name and the date, "二、依据规范" with the
// standards of the type, and the heading "三、示意图\\". The code gives the
// tag of the book's PDF name in the file-name line.
// The document is left open: the caller writes the drawing, its sections and
// "\end{document}". year, month, day as WinDate returns them; name is the
// 20-column member name, title the 70-column book title (both blank-padded or
// cut to their width, never inside a Chinese character).
void TEXHEAD2(Report& rp, int year, int month, int day, int code, Standards standards,
              const std::string& name, const std::string& title);

// Head of the one-page error document of a rejected calculation, on paper of
// the given height in mm (the shell's error handler passes 30); ends with the
// right-aligned, double-underlined "混凝土结构加固软件QOV计算书". The caller
// writes the page body and "\end{document}".
void TEXHEAD(Report& rp, int height);

// Text that LaTeX prints as it stands: the characters \ { } $ & # ^ _ % ~
// and the quotes " ' ` become their LaTeX commands, a "-" before another "-"
// is followed by "{}" (no dash ligatures); everything else (Chinese
// included) is kept.
std::string tex_escape(std::string_view text);

}  // namespace qov::book
