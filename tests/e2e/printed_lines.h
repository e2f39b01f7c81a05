// Reading the numbers a result file or a calculation book prints: a printed
// number with the rounding of its last digit, a printed arithmetic
// expression worked out with that rounding carried through, and the check
// that every line that prints a formula with its numbers and then a value
// gives that value from those numbers.
//
//   [V1]=0.25βc×Fc0×b×h01=0.25×1.00×11.9× 268× 428=      341.24kN
//   NAME=formula          =numbers                 =value   unit
//
// The numbers are read in N and mm (or in the units of the value): a value
// in kN may come from numbers in N (10^3), one in kN·m from N·mm (10^6), a
// length in mm from kN·m over kN (10^-3). A chain "a=b=c" is checked step by
// step. A factor the formula names by its symbol (βc, γRa, Cm, ηns, ψ..., ζ...)
// stands among the numbers with the value the file prints for it.
#pragma once
#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace qov::e2e {

// A printed number: its value and half its last digit (NaN value: none).
struct Printed {
  double value = std::nan("");
  double half = 0;
};
Printed no_number();

// The number a text ends its last "=" with, and half its last digit.
Printed printed_after_last_equals(const std::string& segment);
// The number a text starts with (after blanks), and half its last digit.
Printed leading_number(const std::string& text);

// The parts of a record line between the separators `at` (outside
// brackets: "min{ 232+0.5× 552, 512}" stays one part), without their
// leading blanks.
std::vector<std::string> segments_of(const std::string& body, const char* at);
// The segments of a result's record lines as qov-script prints them ("| "
// lines, split at ';' and at ',' between two parts), "" after each line.
std::vector<std::string> record_segments(const std::string& trace);

// A printed arithmetic expression ("[ 270.×( 1473.0- 0.0)]/(1× 9.6× 250)"):
// numbers, + - × * / ^ √ %, parentheses, brackets and braces, min{}, max{}
// and e^(). Each number's value is taken with `shift[i]` times its half
// digit added (the rounding carried through).
class PrintedArithmetic {
 public:
  // false: not an expression of numbers alone (or a single number, unless
  // `single` allows it). A number that `formula` (the formula the numbers
  // stand for) writes itself ("0.25βc" and 0.25), 0.5 where it halves and
  // 1.00 where it names alpha_1 or a beta are exact; every other number is
  // its value within half its last digit.
  bool parse(const std::string& text, bool single = false, const std::string& formula = "");
  double value(const std::vector<double>& shift, bool& ok) const;
  // The value as printed, and how far the rounding of its numbers can move
  // it (to first order).
  std::pair<double, double> with_rounding(const std::vector<double>* term_scale = nullptr) const;
  const std::vector<Printed>& literals() const { return literals_; }
  // Whether literal i is printed with a sign of its own ("×( -9999.99)").
  bool signed_literal(std::size_t i) const { return i < signed_.size() && signed_[i]; }
  // The sums' terms, counted through every bracket, and the value with
  // term k divided by `scale[k]` (a term printed in N among terms in kN).
  std::size_t terms() const;
  double value_with_terms(const std::vector<double>& scale) const;
  // Whether term k (after terms()) may stand in the unit of the value: a
  // term inside a bracket, or one of the outer sum that is a number alone
  // ("101.97+ 0.00+270.× 100.6× 428/ 125").
  bool term_alone(std::size_t k) const { return k < alone_.size() && alone_[k]; }

 private:
  double sum(const std::vector<double>& s, std::size_t& at, std::size_t& lit, bool& ok) const;
  double product(const std::vector<double>& s, std::size_t& at, std::size_t& lit, bool& ok) const;
  double power(const std::vector<double>& s, std::size_t& at, std::size_t& lit, bool& ok) const;
  double unary(const std::vector<double>& s, std::size_t& at, std::size_t& lit, bool& ok) const;
  std::vector<char> tokens_;
  std::vector<Printed> literals_;
  std::vector<bool> signed_;
  mutable const std::vector<double>* term_scale_ = nullptr;
  mutable std::size_t term_ = 0;
  mutable int depth_ = 0;
  mutable std::vector<bool> alone_;
};

// A line of a result file (or book) that fails: the label of its formula
// (the name before its first "=", "[V1]", "σsq"; for a whole-line fault
// the name nearest it), the line and what is wrong.
struct LineFault {
  std::string label, line, what;
};

// Every fault of a result file's text (UTF-8, one record a line): a step
// of a printed chain whose numbers do not give the value after it, a factor
// named and not among the numbers, a value given below nought that a
// formula names and prints without its sign, numbers whose brackets do not
// pair, a ratio of symbols ("hr1/h= 0.25") that the values given its
// symbols do not give, a unit that names another quantity than the symbol,
// TeX in the plain text, an asterisk. A value held is printed as held: the
// formula's own value, then "取...=" the held one. `checked` counts the
// steps and lines read.
std::vector<LineFault> result_file_faults(const std::string& text, int& checked);

// The same for a calculation book (LaTeX): the steps of its formulas with
// numbers ("\times", "\frac{}{}", "\sqrt{}", "\max\{\}" read as
// arithmetic), a formula read as one chain with the numbers and the value
// on the lines below it ("\indent$=...$", "\indent$+...$", a source line
// broken inside a fraction), and its asterisks.
std::vector<LineFault> book_faults(const std::string& tex, int& checked);

// One name, one value: every name a result file (or book, read as
// book_faults reads it) states with a value keeps that value to its last
// line, within the rounding of both as printed and in the units each is
// printed with. A value held in place of the one worked out ("取ψ=1.0",
// "取x=2a'=80mm") or taken on trial ("假设x=0.5h0") is the name's value
// from there on; a line that names a pass of an iteration ("第二次计算",
// "重新求得x=", "迭代") starts the names afresh. A fault per line that
// states a name with another value; its label the name.
std::vector<LineFault> result_file_name_faults(const std::string& text, int& checked);
std::vector<LineFault> book_name_faults(const std::string& tex, int& checked);

// What a formula substitutes is stated: in a formula written in symbols and
// then in numbers ("A=0.5α1fccbh0^2=0.5×1.00×12.5534×450×510^2=..."),
// every symbol is a name the text has stated with a value on a line before
// (or before on the same line), the formula's run of symbols cut into the
// names stated; and where the numbers stand in the symbols' places (the
// same operators, a product by juxtaposition written "×"), each symbol's
// number is the value stated under its name, within the rounding of both.
// A fault per symbol not stated (its label the symbol) and per number
// that is not its symbol's value (its label the symbol).
std::vector<LineFault> result_file_substitution_faults(const std::string& text, int& checked);
std::vector<LineFault> book_substitution_faults(const std::string& tex, int& checked);

}  // namespace qov::e2e
