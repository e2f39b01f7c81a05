#include "book/swritex.h"

#include "platform/fortran.h"
#include "platform/path_name.h"
#include "platform/streams.h"
#include "platform/text.h"

namespace qov::book {

namespace {

// The cited standards, one book line each.
const char* const GB50010 = "\\indent《混凝土结构设计规范》GB50010-2010（2015年版）①\\\\";
const char* const GB50367 = "\\indent《混凝土结构加固设计规范》GB50367-2013②\\\\";

// Lines 1 and 2 of every head: the editor's mode line and the class.
void write_class(Report& rp) {
  rp.book("% !Mode:: \"TeX:ACP:Hard\"");
  rp.book("\\documentclass{article}");
}

// A4 width, the given paper height and text height.
void write_geometry(Report& rp, int paper_height, int text_height) {
  rp.book({"\\usepackage[paperwidth=210mm,paperheight=", Iw(paper_height, 3), "mm,text={170mm,",
           Iw(text_height, 3), "mm},left=25.0mm,top=20pt]{geometry}"});
}

// Fonts, packages and the start of the document.
void write_packages(Report& rp) {
  rp.book("\\renewcommand{\\rmdefault}{ptm}");
  rp.book("\\usepackage[space,fntef]{ctex}");
  rp.book("\\everymath{\\displaystyle}");
  rp.book("\\usepackage{graphpap,xcolor}");
  rp.book("\\usepackage{tikz}");
  rp.book("\\begin{document}");
}

// The standards of a type.
void write_standards(Report& rp, Standards standards) {
  switch (standards) {
    case Standards::OlderAppraisal:
      rp.book("\\indent《建筑抗震鉴定标准》GB50023-2009①\\\\");
      rp.book("\\indent《混凝土结构设计规范》GBJ10-89②\\\\");
      return;
    case Standards::Appraisal:
      rp.book(GB50010);
      rp.book("\\indent《建筑抗震鉴定标准》GB50023-2009②\\\\");
      return;
    case Standards::WireRope:
      rp.book(GB50010);
      rp.book("\\indent《预应力高强钢丝绳加固混凝土结构技术规程》JGJ/T325-2014②\\\\");
      return;
    case Standards::Fibre:
      rp.book(GB50010);
      rp.book("\\indent《纤维增强复合材料工程应用技术标准》GB50608-2020②\\\\");
      return;
    case Standards::SteelTube:
      rp.book(GB50010);
      rp.book(GB50367);
      rp.book("\\indent《外套钢管混凝土加固混凝土柱技术规程》T/CECS1217-2022③\\\\");
      return;
    case Standards::Mortar:
      rp.book(GB50010);
      rp.book(GB50367);
      rp.book("\\indent《水泥复合砂浆钢筋网加固混凝土结构技术规程》CECS242-2016③\\\\");
      return;
    case Standards::Strengthening:
      break;
  }
  rp.book(GB50010);
  rp.book(GB50367);
}

// `n` control spaces ("\\ "), at most 50: the blanks the title block leaves
// for a name to be written in by hand.
std::string_view control_spaces(int n) {
  static constexpr std::string_view kFifty =
      "\\ \\ \\ \\ \\ \\ \\ \\ \\ \\ \\ \\ \\ \\ \\ \\ \\ \\ \\ \\ \\ \\ \\ \\ \\ "
      "\\ \\ \\ \\ \\ \\ \\ \\ \\ \\ \\ \\ \\ \\ \\ \\ \\ \\ \\ \\ \\ \\ \\ \\ \\ ";
  static_assert(kFifty.size() == 100);
  return kFifty.substr(0, 2 * static_cast<std::size_t>(n));
}

}  // namespace

std::string tex_escape(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    switch (c) {
      case '\\': out += "\\textbackslash{}"; break;
      case '{': out += "\\{"; break;
      case '}': out += "\\}"; break;
      case '$': out += "\\$"; break;
      case '&': out += "\\&"; break;
      case '#': out += "\\#"; break;
      case '_': out += "\\_"; break;
      case '%': out += "\\%"; break;
      case '^': out += "\\textasciicircum{}"; break;
      case '~': out += "\\textasciitilde{}"; break;
      // xelatex's text mapping turns "--" and "---" into dashes, " ' ` into
      // curly quotes and !` ?` into inverted marks: "{}" parts two dashes,
      // and the quotes are written as the straight characters they are.
      case '-': out += i + 1 < text.size() && text[i + 1] == '-' ? "-{}" : "-"; break;
      case '"': out += "\\textquotedbl{}"; break;
      case '\'': out += "\\textquotesingle{}"; break;
      case '`': out += "\\textasciigrave{}"; break;
      default: out += c;
    }
  }
  return out;
}

void TEXHEAD2(Report& rp, int year, int month, int day, int code, Standards standards,
              const std::string& name, const std::string& title) {
  // The member name is the 20-column field of the dialog; the file name shown
  // is the book's PDF name (name, "s", code tag, ".pdf") in 32 columns, of
  // which the first 23 are printed. Cuts fall between characters, and the
  // name is escaped so that any character the user typed prints as typed.
  const std::string name20 = gb_pad(name, 20);
  const std::string pdf = gb_pad(rtrim(name20) + "s" + code_tag(code) + ".pdf", 32);

  write_class(rp);
  write_geometry(rp, 297, 275);
  write_packages(rp);
  rp.book({" {文件名：", tex_escape(gb_pad(pdf, 23)), "}\\\\"});
  rp.book("\\large \\kaishu");
  rp.book({"{", gb_pad(title, 70), "}\\\\"});
  rp.book("\\zihao{5} \\songti");
  rp.book("一、工程信息\\\\");
  rp.book({"\\indent 工程名称：", control_spaces(50), "构件编号：", tex_escape(name20), "\\\\"});
  rp.book({"\\indent 设计人：", control_spaces(30), "校对人：\\\\[9pt]"});
  rp.book({"\\indent 审定人：", control_spaces(30), "负责人：\\\\[9pt]"});
  rp.book({"\\indent 日期：", Iw(year, 4), "年", Iw(month, 2), "月", Iw(day, 2), "日\\\\[9pt]"});
  const bool appraisal =
      standards == Standards::Appraisal || standards == Standards::OlderAppraisal;
  rp.book(appraisal ? "\\indent 鉴定验算\\\\[9pt]" : "\\indent 加固原因：\\\\[9pt]");
  rp.book("二、依据规范\\\\");
  write_standards(rp, standards);
  rp.book("三、示意图\\\\");
}

void TEXHEAD(Report& rp, int height) {
  write_class(rp);
  write_geometry(rp, height, height - 22);
  write_packages(rp);
  rp.book("\\begin{flushright}");
  rp.book("\\CJKunderdblline{混凝土结构加固软件QOV计算书}\\\\[5pt]");
  rp.book("\\end{flushright}");
}

}  // namespace qov::book
