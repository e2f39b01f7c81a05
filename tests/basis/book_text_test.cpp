// The book form of a stop message: what TeX cannot set in text (Greek
// letters, ^, %) goes into math mode or is escaped, the rest is kept byte for
// byte, and LaTeX already in the line passes unchanged.
#include "basis/book_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(BookText, GreekLettersSubscriptsAndSymbols) {
  const struct {
    const char* plain;
    const char* book;
  } cases[] = {
      {"错误！钢筋应力σsq=13303.5，超出输出范围，无法计算！", R"(错误！钢筋应力$\sigma_{sq}$=13303.5，超出输出范围，无法计算！)"},
      {"错误！修正系数ψN=28.08，超出输出范围，无法计算！", R"(错误！修正系数$\psi_N$=28.08，超出输出范围，无法计算！)"},
      {"错误！θ=12.5，超出", R"(错误！$\theta$=12.5，超出)"},
      {"错误！ρ'/ρ=123.4，", R"(错误！$\rho'$/$\rho$=123.4，)"},
      {"ρf/%=7.5", R"($\rho_f$/\%=7.5)"},
      {"σr/(N/mm^2)=1", R"($\sigma_r$/(N/mm$^{2}$)=1)"},
      {"钢丝绳截面积Ar/mm^2=1", R"(钢丝绳截面积Ar/mm$^{2}$=1)"},
      {"弯矩增大系数ηns=12", R"(弯矩增大系数$\eta_{ns}$=12)"},
      {"Δ ΣΑ", R"($\Delta$ $\Sigma$$\mathrm{A}$)"},
      {"a&b#c_d~e^", R"(a\&b\#c\_d\textasciitilde{}e\textasciicircum{})"},
      // Plain text without such characters, and LaTeX, stay as they are.
      {"错误！Mcy/kN·m=-1254973，超出输出范围，无法计算！≤×", "错误！Mcy/kN·m=-1254973，超出输出范围，无法计算！≤×"},
      {R"($A_{cor}(1-\rho_s)\leq 0$，10\%\ 无法)", R"($A_{cor}(1-\rho_s)\leq 0$，10\%\ 无法)"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(qov::basis::book_text(c.plain), c.book) << c.plain;
    EXPECT_EQ(qov::basis::book_text(qov::basis::book_text(c.plain)), c.book) << c.plain;
  }
}

}  // namespace
