// The push buttons of the open calculation dialog.
#pragma once
#include <string>

#include "toolkit/model.h"

namespace qov::shell {

// Handles one button press of the open dialog of calculation type CODE:
//   2, 1105      close the dialog (all menus enabled, title screen again);
//   1113 (1123 in the dialog of 205)  calculate: result file as stream 8, the
//                dialog routine in accept mode, on rejected input the error
//                message and page, otherwise the calculation book as stream 9,
//                the calculation routine(s) and the result file read back into
//                the result box, in the order of the type;
//   1124, 1126   brief toggle: full height and "关闭简报", or small height and
//                "打开简报"; IBRIEF follows;
// any other id does nothing. JD, JZS and KCF are the main program's variables
// of those names, used as the input pool's.
// The numeric fields of the current dialog that the user can type into must
// hold a number within their range when "计算" is pressed: each one that does
// not gets a message box naming it (title "错误！"), in the order of the
// resource. Returns how many were refused.
int refuse_field_texts();
// The message of that box for field `id` of `d` and its problem.
std::string field_text_message(const tk::Dialog& d, int id, tk::TextProblem problem);

void PROCESSBUTTON(int IDBUTTON, int& LPATH, std::string& PATH, int& IBRIEF, int& CODE, int& JD,
                   int& JZS, int& KCF);

}  // namespace qov::shell
