#include "book/swritex.h"

#include "platform/file_names.h"
#include "platform/fortran.h"
#include "platform/streams.h"
#include "platform/text.h"

namespace qov::book {

namespace {

// The cited standards, one book line each.
const char* const GB50010 = "\\indent《混凝土结构设计规范》GB50010-2010（2015年版）①\\\\";
const char* const GB50367 = "\\indent《混凝土结构加固设计规范》GB50367-2013②\\\\";

// Lines 1 and 2 of every head: the editor's mode line and the class.
void write_class() {
  write9("% !Mode:: \"TeX:ACP:Hard\"");
  write9("\\documentclass{article}");
}

// A4 width, the given paper height and text height.
void write_geometry(int paper_height, int text_height) {
  write9("\\usepackage[paperwidth=210mm,paperheight=" + Iw(paper_height, 3) + "mm,text={170mm," +
         Iw(text_height, 3) + "mm},left=25.0mm,top=20pt]{geometry}");
}

// Fonts, packages and the start of the document.
void write_packages() {
  write9("\\renewcommand{\\rmdefault}{ptm}");
  write9("\\usepackage[space,fntef]{ctex}");
  write9("\\everymath{\\displaystyle}");
  write9("\\usepackage{graphpap,xcolor}");
  write9("\\usepackage{tikz}");
  write9("\\begin{document}");
}

// The standards cited for a calculation code.
void write_standards(int code) {
  if (code > 1201) {
    write9("\\indent《建筑抗震鉴定标准》GB50023-2009①\\\\");
    write9("\\indent《混凝土结构设计规范》GBJ10-89②\\\\");
    return;
  }
  write9(GB50010);
  if (code == 1201) {
    write9("\\indent《建筑抗震鉴定标准》GB50023-2009②\\\\");
  } else if (code >= 1100) {
    write9("\\indent《预应力高强钢丝绳加固混凝土结构技术规程》JGJ/T325-2014②\\\\");
  } else if (code == 502 || code == 506 || code == 514 || code == 515 || code == 517 ||
             code == 521 || code == 522 || code == 523) {
    write9("\\indent《纤维增强复合材料工程应用技术标准》GB50608-2020②\\\\");
  } else if (code == 417 || code == 418) {
    write9(GB50367);
    write9("\\indent《外套钢管混凝土加固混凝土柱技术规程》T/CECS1217-2022③\\\\");
  } else if (code >= 801 && code <= 900) {
    write9(GB50367);
    write9("\\indent《水泥复合砂浆钢筋网加固混凝土结构技术规程》CECS242-2016③\\\\");
  } else {
    write9(GB50367);
  }
}

std::string repeat(std::string_view text, int times) {
  std::string s;
  for (int i = 0; i < times; ++i) s += text;
  return s;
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

void TEXHEAD2(int year, int month, int day, int code, const std::string& name,
              const std::string& title) {
  // The member name is the 20-column field of the dialog; the file name shown
  // is the book's PDF name (name, "s", code tag, ".pdf") in 32 columns, of
  // which the first 23 are printed. Cuts fall between characters, and the
  // name is escaped so that any character the user typed prints as typed.
  const std::string name20 = gb_pad(name, 20);
  const std::string pdf = gb_pad(rtrim(name20) + "s" + code_tag(code) + ".pdf", 32);

  write_class();
  write_geometry(297, 275);
  write_packages();
  write9(" {文件名：" + tex_escape(gb_pad(pdf, 23)) + "}\\\\");
  write9("\\large \\kaishu");
  write9("{" + gb_pad(title, 70) + "}\\\\");
  write9("\\zihao{5} \\songti");
  write9("一、工程信息\\\\");
  write9("\\indent 工程名称：" + repeat("\\ ", 50) + "构件编号：" + tex_escape(name20) + "\\\\");
  write9("\\indent 设计人：" + repeat("\\ ", 30) + "校对人：\\\\[9pt]");
  write9("\\indent 审定人：" + repeat("\\ ", 30) + "负责人：\\\\[9pt]");
  write9("\\indent 日期：" + Iw(year, 4) + "年" + Iw(month, 2) + "月" + Iw(day, 2) + "日\\\\[9pt]");
  write9(code >= 1200 ? "\\indent 鉴定验算\\\\[9pt]" : "\\indent 加固原因：\\\\[9pt]");
  write9("二、依据规范\\\\");
  write_standards(code);
  write9("三、示意图\\\\");
}

void TEXHEAD(int height) {
  write_class();
  write_geometry(height, height - 22);
  write_packages();
  write9("\\begin{flushright}");
  write9("\\CJKunderdblline{混凝土结构加固软件QOV计算书}\\\\[5pt]");
  write9("\\end{flushright}");
}

}  // namespace qov::book
