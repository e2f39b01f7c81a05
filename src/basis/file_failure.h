// The report of a file that could not be opened, read or written whole, as
// the shell and the dialog routines give it.
#pragma once
#include <string>

namespace qov::basis {

// The message box "错误！" with the text `what`, the file's full name and the
// advice to check the folder, the file and the disk; the same text in the
// status line and in the result box `result_box` of the open dialog (0: none).
void report_file_failure(const std::string& what, const std::string& full_name, int result_box);

}  // namespace qov::basis
