// The lines of a calculation book on its page. A book is one long paragraph
// of lines each ended by "\\": a formula whose numbers run past the line is
// broken by the writer, not left to TeX (TeX breaks a formula only after a
// relation or an operator at its own level, never inside a fraction, and a
// line it breaks must be filled to the margin: a long formula followed by a
// few words finds no break it can fill, and runs off the page).
//
// The rule: a record of running text wider than its line goes on in lines
// of their own, "\indent$=...", broken before the last "=" of its formula
// that lets the line fit (a formula's name and its symbols, then its
// numbers, then its value); where no "=" does, before the last operator that
// does ("+", "-", "\times", at the formula's own level, "\indent$+..."); a
// fraction wider than the line alone has its numerator (and denominator)
// set in rows broken before an operator ("\frac{\begin{array}{l}a+b\\+c
// \end{array}}{d}"). Where no "=" nor operator lets the line fit, the
// running text is broken where TeX could break it but finds no break it can
// fill (its glue between Chinese characters stretches a little): after the
// last blank or mark of punctuation that lets the line fit, else between
// the last two characters that do (never inside a formula or a group, after
// an opening bracket, or inside a code's number "GB50010-2010"); the rest
// goes on in a line of its own, "\indent ...". Each line so made ends with
// "\\[9pt]" as the book's own lines do. A record the rule cannot break (a
// word or formula wider than the line with no such place) is left as it is,
// and so are the records of a drawing, a table or a tabbing. Records whose
// formula or braces stay open into the next ones ("$N_u=\frac{...}{e}" and
// "=\frac{...}=...N$\\[9pt]") are one text where they close at the end of
// their line: measured and broken as one record, else written as they
// came.
//
// Widths are worked out from the metrics of the book's type (Computer
// Modern and Latin Modern at 10.54 pt, Chinese characters one em each, the
// spacing TeX puts round operators and relations), a little wide rather
// than narrow.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/report.h"

namespace qov::book {

// The book's text width (170 mm) and its type size (10.54 pt), in pt.
inline constexpr double kTextWidth = 483.69684;
inline constexpr double kTypeSize = 10.53937;

// The width, in pt, that the text of a record takes on its line (up to its
// "\\"), with its formulas set in display style as the book sets them.
double typeset_width(std::string_view record);

// An upper bound of typeset_width, worked out in one pass over the record's
// bytes (a character the most it takes wherever it stands); infinite where
// the record scales its type.
double width_at_most(std::string_view record);

// The record as the lines it is broken into by the rule above, when it
// starts `at` pt into its line (after a record that did not end the line,
// or a paragraph's indent); a record that fits, or cannot be broken, is the
// one line.
std::vector<std::string> lines_on_the_page(std::string_view record, double at = 0);

// A book's records written through the rule to the book's own stream. Only
// a record (or records held open, as one text) that ends its line and
// could outrun the page (width_at_most, with the widths of the
// records before it on its line) is measured.
class PageSink : public Sink {
 public:
  explicit PageSink(Sink& book) : book_(book) {}
  void write(std::string_view record) override;
  void close() override;
  bool is_open() const override { return book_.is_open(); }

 private:
  struct Scan {
    int begins = 0, ends = 0;  // "\begin{", "\end{" (not of the document nor of an array)
    int depth = 0, least = 0;  // the braces' depth at its end, and the least on the way
    bool odd_dollars = false;  // an odd number of dollars
    bool dollar = false;       // a dollar at all
  };
  static Scan scan(std::string_view record, bool escaped);
  static bool escapes(std::string_view record, bool escaped);
  static bool joinable(std::string_view record);
  static bool running(std::string_view record);
  bool read(std::string_view record);
  void hold(std::string_view record);
  void put(std::string_view text, bool mine, const std::vector<std::string>& records);
  std::string_view carried(std::size_t k) const;

  Sink& book_;
  Scan last_;             // the last record's
  int environments_ = 0;  // drawings, tables, tabbings open (the document not counted)
  // A record left its braces or a formula open: the records since it, read
  // as one text (where it closes, the rule takes records again).
  bool open_ = false;
  bool failed_ = false;  // a brace closed below the depth it opened at
  int depth_ = 0;
  bool odd_dollars_ = false;
  bool escapes_ = false;
  // The records on the line that did not end it, one after another, and
  // where each ends.
  std::string carried_;
  std::vector<std::size_t> carried_ends_;
  // The records held: a formula or braces left open by the first, not yet
  // closed, on one line.
  std::vector<std::string> held_;
};

}  // namespace qov::book
