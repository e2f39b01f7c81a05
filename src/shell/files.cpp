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
// A record wider than a line goes on in the lines below it, each indented
// by this many blanks.
constexpr int kBriefIndent = 4;

// Whether a line of the box may end before s[i]: after a blank or a
// separator ("=", ",", ";", ")", a full-width comma, colon or stop), or
// between two Chinese characters; never inside a number or a symbol.
bool breaks_before(std::string_view s, std::size_t i) {
  if (i == 0 || i >= s.size()) return false;
  std::size_t prev = i - 1;
  while (prev > 0 && (static_cast<unsigned char>(s[prev]) & 0xC0) == 0x80) --prev;
  const unsigned char p = static_cast<unsigned char>(s[prev]);
  if (p < 0x80) return p == ' ' || p == '=' || p == ',' || p == ';' || p == ')';
  // (a Chinese character, lead byte E3-E9: text, or punctuation of the
  // full-width forms)
  const unsigned char n = static_cast<unsigned char>(s[i]);
  const std::string_view before = s.substr(prev, i - prev);
  if (before == "，" || before == "；" || before == "：" || before == "。" || before == "、") return true;
  return p >= 0xE3 && p <= 0xE9 && n >= 0xE3 && n <= 0xE9;
}

}  // namespace

std::vector<std::string> brief_lines(std::string_view record) {
  std::vector<std::string> out;
  std::string indent;
  while (!record.empty() && record.back() == ' ') record.remove_suffix(1);
  while (true) {
    const int room = kBriefLine - static_cast<int>(indent.size());
    if (gb_width(record) <= room) {
      out.push_back(indent + std::string(record));
      return out;
    }
    // The widest piece that fits, ended where a line may end (in its last
    // half), else where the width ends.
    const std::size_t fits = gb_cut(record, room).size();
    const std::size_t half = gb_cut(record, room / 2).size();
    std::size_t cut = fits;
    while (cut > half && !breaks_before(record, cut)) --cut;
    if (cut <= half) cut = fits;
    // (the last blanks before the break stay with the piece)
    out.push_back(indent + std::string(record.substr(0, cut)));
    record.remove_prefix(cut);
    indent.assign(kBriefIndent, ' ');
  }
}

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
  // The first records of the file, each whole in as many lines as it takes
  // (brief_lines), each line padded to its width and ended by CR LF, then
  // blanks to the whole width of the box: a record the box has no more
  // lines for is left out whole.
  BRIEFTEXT.clear();
  BRIEFTEXT.reserve(kBriefWidth + 2 * kBriefLine);
  int lines = 0;
  std::size_t pos = 0;
  while (lines < kBriefLines && pos < text.size()) {
    std::size_t end = text.find('\n', pos);
    if (end == std::string::npos) end = text.size();
    std::string_view record(text.data() + pos, end - pos);
    if (!record.empty() && record.back() == '\r') record.remove_suffix(1);
    // (a record that fits its line, as most do, padded in one pass onto
    // the box's text: the line brief_lines gives it)
    while (!record.empty() && record.back() == ' ') record.remove_suffix(1);
    const std::size_t mark = BRIEFTEXT.size();
    if (gb_pad_append(BRIEFTEXT, record, kBriefLine) == record.size()) {
      BRIEFTEXT += "\r\n";
      ++lines;
      pos = end + 1;
      continue;
    }
    BRIEFTEXT.resize(mark);
    const std::vector<std::string> pieces = brief_lines(record);
    if (lines + static_cast<int>(pieces.size()) > kBriefLines) break;
    for (const std::string& piece : pieces) {
      BRIEFTEXT += gb_pad(piece, kBriefLine);
      BRIEFTEXT += "\r\n";
      ++lines;
    }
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
