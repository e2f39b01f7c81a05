// A calculation book written through a report into a file under a fresh drive
// root, read back as its records (UTF-8), and the segments of its pictures.
#pragma once
#include <cstdio>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "book/swritex.h"
#include "book/texfigcg.h"
#include "book/texfigjt.h"
#include "platform/drives.h"
#include "platform/streams.h"
#include "test_support/temp_root.h"

class BookFile {
 public:
  // Opens the book on `name` (a system name under the fresh root).
  explicit BookFile(std::string name = "book.tex") : name_(std::move(name)) { out_.open(name_); }
  // Closes the book; the records written.
  std::vector<std::string> close() {
    out_.close();
    std::string text;
    qov::read_text_file(name_, text);
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t nl; (nl = text.find('\n', start)) != std::string::npos; start = nl + 1)
      lines.push_back(text.substr(start, nl - start));
    return lines;
  }
  std::filesystem::path path() const { return qov::map_path(name_); }

 private:
  TempRoot root_;
  std::string name_;
  qov::Stream out_;
  qov::MemorySink result_;

 public:
  // The report whose book is this file (its result file is kept in memory).
  qov::Report rp{result_, out_, nullptr};
};

// The records one writer puts into the book.
inline std::vector<std::string> book_lines(const std::function<void(qov::Report&)>& write) {
  BookFile book;
  write(book.rp);
  return book.close();
}

// One "\put(x,y){\line(dx,dy){len}}" record.
struct Seg {
  int x, y, dx, dy, len;
  int x2() const { return x + dx * len; }
  int y2() const { return y + dy * len; }
};

inline std::optional<Seg> parse_seg(const std::string& line) {
  Seg s{};
  char tail[4] = {};
  if (std::sscanf(line.c_str(), "\\put(%d,%d){\\line(%d,%d){%d}%2s", &s.x, &s.y, &s.dx, &s.dy,
                  &s.len, tail) == 6 &&
      std::string(tail) == "}")
    return s;
  return std::nullopt;
}

inline std::vector<Seg> segments(const std::vector<std::string>& lines) {
  std::vector<Seg> out;
  for (const auto& l : lines)
    if (auto s = parse_seg(l)) out.push_back(*s);
  return out;
}

// The standards each calculation type's book cites, as the types set them.
inline qov::book::Standards standards_of(int code) {
  using qov::book::Standards;
  if (code > 1201) return Standards::OlderAppraisal;
  if (code == 1201) return Standards::Appraisal;
  if (code >= 1100) return Standards::WireRope;
  switch (code) {
    case 502: case 506: case 514: case 515: case 517: case 521: case 522: case 523:
      return Standards::Fibre;
    case 417: case 418:
      return Standards::SteelTube;
  }
  if (code >= 801 && code <= 900) return Standards::Mortar;
  return Standards::Strengthening;
}

// The column drawing each calculation type asks for.
inline qov::book::ColumnFigure column_figure_of(int code) {
  using enum qov::book::ColumnFigure;
  switch (code) {
    case 409: case 410: case 412: case 510: case 511: case 512: case 513: return TensionPlate;
    case 411: case 507: case 508: case 509: case 807: return FibreWrap;
    case 1201: case 1202: return Bare;
  }
  return code == 305 || (code >= 401 && code <= 404) ? CornerAngles : TopAngles;
}

// The joint drawing of codes 901, 902 and 903.
inline qov::book::JointFigure joint_figure_of(int code) {
  using enum qov::book::JointFigure;
  return code == 901 ? WireMesh : code == 902 ? CrossedStrands : BondedSteel;
}
