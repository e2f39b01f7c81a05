// A book of a drawing's figures at the extreme sizes of its dialogs, typeset
// as an engineer would (test_support/tex.h).
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "book/book_file.h"
#include "book/swritex.h"
#include "test_support/tex.h"

// One figure: what it shows (for the trace) and the drawing into a report.
struct Figure {
  std::string what;
  std::function<void(qov::Report&)> draw;
};

// Typesets "extremes_<name>.tex" under the book head of type `code`: at most
// 150 of the figures, evenly through the table (the first and the last among
// them), each in a paragraph of its own.
inline qov::test::TexResult typeset_extremes(const std::string& name, int code,
                                             const std::vector<Figure>& figures) {
  BookFile book("extremes_" + name + ".tex");
  qov::book::TEXHEAD2(book.rp, 2026, 3, 7, code, standards_of(code), "KL1", "截面示意图");
  const std::size_t n = figures.size(), step = (n + 149) / 150;
  for (std::size_t i = 0; i < n; i += step) {
    figures[i].draw(book.rp);
    book.rp.book("\\par");
  }
  if ((n - 1) % step != 0) figures.back().draw(book.rp);
  book.rp.book("\\end{document}");
  book.close();
  return qov::test::typeset(book.path(), qov::test::artifacts_dir() / "book");
}
