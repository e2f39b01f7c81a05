#include "basis/file_failure.h"

#include "platform/text.h"
#include "resources/layout.h"
#include "toolkit/toolkit.h"

namespace qov::basis {

void report_file_failure(const std::string& what, const std::string& full_name, int result_box) {
  const std::string text = what + rtrim(full_name);
  WMessageBox(0, 3, 1, text + "\n请检查工作路径是否存在、文件是否正被别的程序使用、磁盘是否已满。", "错误！");
  WDialogPutString(kStatusLine, text);
  if (result_box) WDialogPutString(result_box, text);
}

}  // namespace qov::basis
