// The two menu commands of a calculation type.
#pragma once

namespace qov::shell {

// "输入及计算": makes the type current and opens its dialog, adjusted for the
// type, at its small height, modeless, with the other method groups greyed,
// filled by the type's dialog routine from its input-data file. Nothing
// happens for a type whose routines are not hooked in.
void open_calculation(int code);

// "查看简报" ("查看详细结果" for 410): closes the open dialog and shows the
// type's result file in a viewer window until the user closes it; every other
// event is dropped meanwhile. A missing file is reported in two message boxes
// and changes nothing.
void view_result(int code);

}  // namespace qov::shell
