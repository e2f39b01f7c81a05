#include "shell/files.h"

#include <cstdio>

#include "book/swritex.h"
#include "platform/drives.h"
#include "platform/streams.h"
#include "platform/text.h"
#include "resources/layout.h"
#include "shell/types.h"
#include "toolkit/toolkit.h"

namespace qov::shell {

namespace {

constexpr int kNameArea = kPathNameArea;
constexpr int kBriefWidth = 6000;
constexpr int kBriefLines = 50;
constexpr int kBriefLine = 110;

}  // namespace

void FMNMGA(const int& CODE, const int& KIND, int& NLEN, const std::string& NAME, std::string& FNAME) {
  const std::string name = rtrim(gb_cut(NAME, 20));
  NLEN = gb_width(name);
  FNAME = gb_pad(name + "s" + code_tag(CODE) + (KIND == 2 ? ".pdf" : ".tex"), kNameArea);
}

bool OPFILE9(const int& LPATH, std::string& PATH, const int& CODE, const std::string& NAME,
             std::string& TEXFILE) {
  std::string book;
  int NLEN = 0;
  FMNMGA(CODE, 1, NLEN, NAME, book);
  PATHANDNAMEF(LPATH, book, PATH);
  const std::string full = rtrim(PATH);
  bool write = true;
  if (WinFileInfo(full) > 0) {
    WMessageBox(3, 2, 1, "这个名的文件已存在！是否覆盖它？", "请选择！");
    if (WinInfo(4) != 1) {
      WMessageBox(0, 3, 1, "请改构件名 ！", "提示！");
      write = false;
    }
  }
  TEXFILE = gb_pad(gb_cut(PATH, LPATH + NLEN + 8), kPathWidth);
  return !write || unit(9).open(full);
}

void ERRDEALW(Report& rp, const int& CODE) {
  const TypeRow* row = find_type(CODE);
  book::TEXHEAD(rp, 30);
  rp.result(kRejectedText);
  if (row && row->error_title) {
    char code[8];
    std::snprintf(code, sizeof code, "%04d", CODE);
    rp.book({std::string(" qov"), code, ".pdf; ", row->error_title, "\\\\[9pt]"});
  }
  rp.book({std::string(kRejectedText), "\\\\[9pt]"});
  rp.status(kRejectedText);
  WDialogPutString(row ? row->result_box : 1050, kRejectedText);
  rp.book("\\end{document}");
  rp.close();
}

bool RDPUTSTR(const std::string& FNAME, std::string& BRIEFTEXT) {
  std::string text;
  if (!read_text_file(rtrim(FNAME), text)) {
    BRIEFTEXT.assign(kBriefWidth, ' ');
    return false;
  }
  // The first lines of the file, each cut or padded to its width and ended
  // by CR LF, then blanks to the whole width of the box: built in one pass.
  BRIEFTEXT.clear();
  BRIEFTEXT.reserve(kBriefWidth + 2 * kBriefLine);
  int lines = 0;
  std::size_t pos = 0;
  while (lines < kBriefLines && pos < text.size()) {
    std::size_t end = text.find('\n', pos);
    if (end == std::string::npos) end = text.size();
    std::string_view record(text.data() + pos, end - pos);
    if (!record.empty() && record.back() == '\r') record.remove_suffix(1);
    BRIEFTEXT += gb_pad(record, kBriefLine);
    BRIEFTEXT += "\r\n";
    ++lines;
    pos = end + 1;
  }
  BRIEFTEXT.append(static_cast<std::size_t>(kBriefWidth - lines * (kBriefLine + 2)), ' ');
  return true;
}

int KHAVETDATA(const int& LPATH, std::string& PATH, const int& KMSG, std::string_view FNAME) {
  const std::string name = gb_pad(gb_cut(FNAME, 20), 20);
  PATHANDNAMEF(LPATH, name, PATH);
  if (WinFileInfo(rtrim(PATH)) >= 0) return 1;
  if (KMSG == 1) WMessageBox(0, 3, 1, "工作路径中找不到文件:" + name, "请重新选择路径。");
  return 0;
}

bool member_name_usable(const std::string& NAME) {
  const std::string name = rtrim(NAME);
  bool dots_only = !name.empty();
  for (unsigned char c : name) {
    if (c < 32 || c == 127) return false;
    if (std::string_view("\\/:*?\"<>|").find(static_cast<char>(c)) != std::string_view::npos) return false;
    if (c != '.') dots_only = false;
  }
  return !dots_only;
}

}  // namespace qov::shell
