// The shell's file services around one calculation. Every file lives in the
// working folder and is named by writing its bare name into the 100-column
// working-folder text PATH right after its used length LPATH (the 32 columns
// LPATH+1 ... LPATH+32 are the file-name area). A name ends at its last
// non-blank character; letter case does not matter.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "basis/file_failure.h"
#include "platform/path_name.h"
#include "platform/report.h"

namespace qov::shell {

// Writes FNAME into the file-name area of PATH (platform/path_name.h).
using qov::PATHANDNAMEF;

// Book name of a member and a calculation code: NAME without its trailing
// blanks (NLEN columns), "s", the 3-character code tag ("101", "a01" for
// 1001, "b05" for 1105, "c06" for 1206), ".pdf" for KIND 2 and ".tex" for any
// other KIND, blank-padded to 32 columns.
void FMNMGA(const int& CODE, const int& KIND, int& NLEN, const std::string& NAME, std::string& FNAME);

// Opens the calculation book of NAME and CODE in the working folder as stream
// 9. An existing book (size above 0) is replaced only when the user answers
// Yes; on No the user is asked to change the member name and stream 9 stays
// closed, so the book lines of the calculation are discarded. PATH is left
// holding the book's full name, TEXFILE gets it blank-padded to 100 columns.
// False only when the book could not be opened (folder missing, file in use).
bool OPFILE9(const int& LPATH, std::string& PATH, const int& CODE, const std::string& NAME,
             std::string& TEXFILE);

// The message of input the program cannot calculate with or present.
inline constexpr const char* kRejectedText = "输入数据有误，或超出软件能力！";

// A rejected input: kRejectedText into the result file
// (stream 8), the status line and the result box of the open dialog, the error
// page into the calculation book (stream 9, discarded when it is not open);
// closes both files of the report.
void ERRDEALW(Report& rp, const int& CODE);

// The lines of the result box a record takes (its trailing blanks aside):
// the record itself when it is 110 columns or narrower; else pieces of at most 110 columns, the first
// the record's start, each next indented by 4 blanks, broken after a blank
// or a separator ("=", ",", ";", ")", full-width punctuation) or between
// two Chinese characters where one lies in the piece's second half (else
// at its width, never inside a character), so that no value is cut off.
std::vector<std::string> brief_lines(std::string_view record);

// Reads the file named by FNAME (a full name, trailing blanks ignored) into
// BRIEFTEXT: its first records, each whole in the lines brief_lines gives
// it, as many as 50 lines hold (a record that would pass the 50th line is
// left out, and the ones after it); each line blank-padded to 110 columns
// and followed by CR LF, the rest blank up to 6000 columns. False
// (BRIEFTEXT all blank) when the file cannot be read.
bool RDPUTSTR(const std::string& FNAME, std::string& BRIEFTEXT);

// 1 when the file FNAME (its first 20 columns) exists in the working folder,
// an empty one included; otherwise 0, after the message box "工作路径中找不到
// 文件:" with the name when KMSG is 1. PATH is left holding the full name.
int KHAVETDATA(const int& LPATH, std::string& PATH, const int& KMSG, std::string_view FNAME);

// A file that could not be opened, read or written whole (basis/file_failure.h).
using qov::basis::report_file_failure;

// The member name as part of a file name: false when it holds a character
// that a file name of the working folder cannot hold or that leads out of the
// folder (\ / : * ? " < > | and control characters), or is made of dots only.
bool member_name_usable(const std::string& NAME);

}  // namespace qov::shell
