// One symbol for one quantity in a book: a symbol the book has given one
// value is not used for another, and one quantity keeps one symbol from the
// input block to the last line. Members worked by hand; the lines read as
// the book prints them.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "e2e/design_check_support.h"
#include "e2e/e2e_support.h"
#include "e2e/type_members.h"
#include "shell/types.h"

using qov::e2e::expect_in_order;
using qov::e2e::Outcome;
using qov::e2e::Session;

namespace {

struct SymbolCase {
  const char* what;
  int code;
  const char* member;
  const char* script;  // the dialog's fields, "计算" and "关闭" pressed after
  std::vector<std::string> book;
  std::vector<std::string> absent;  // texts the book no longer holds
  int close = 1105;                 // the button that closes the dialog
};

class OneSymbol : public testing::TestWithParam<SymbolCase> {};

TEST_P(OneSymbol, BookNamesEachQuantityOnce) {
  const SymbolCase& c = GetParam();
  Session s;
  s.open(c.code).set(1029, c.member).script(c.script).calculate().press(c.close);
  Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  const std::string book = s.book(c.member, c.code);
  expect_in_order(book, c.book);
  for (const std::string& text : c.absent) EXPECT_EQ(book.find(text), std::string::npos) << text;
}

INSTANTIATE_TEST_SUITE_P(
    Books, OneSymbol,
    testing::Values(
        // 806, HPFL column 450 x 550, chamfer r 25, C25 (fc 11.9).
        //   A_c = bh - (4 - pi) r^2 = 247500 - 0.8584 x 625 = 246963.5 (the
        //   section with rounded corners); zeta_c of GB50010 6.2.4 takes the
        //   rectangle b h = 247500: 0.5 x 11.9 x 247500 / 1091514 = 1472625 /
        //   1091514 = 1.349, named bh; A stays the quadratic's coefficient
        //   0.5 x 1.00 x 12.5534 x 450 x 510^2 = 734656512.
        SymbolCase{
            .what = "806 zeta_c over bh, A the coefficient",
            .code = 806,
            .member = "P806X",
            .script = "set 1119 450\nset 1090 550\nset 1057 40\nset 1086 25\nchoose 1035 13\nchoose 1036 4\n"
                      "choose 1037 4\nset 1089 30\nset 1042 4800\nset 1007 1256\nset 1015 150\nset 1017 380\n"
                      "set 1021 0.7\nset 1019 160\nchoose 1051 1\nset 1059 100\ncheck 1060 1\n",
            .book = {R"(原柱截面面积$A_c=bh-(4-\pi)r^2=  450\times  550-(4-\pi)\times 25^2=  246964.mm^2$\\[9pt])",
                     R"($\zeta_c=\frac{0.5f_cbh}{N_u}=\frac{0.5\times11.900\times      247500}{    1091514.}=     1.349$)",
                     R"($A=0.5\alpha_1f_{cc}bh_0^2=0.5\times1.00\times12.5534\times 450\times 510^2=  734656512.$\\[9pt])"},
            .absent = {R"(\frac{0.5f_cA}{N_u})"}},
        // 1105, column 500 x 600, cover c 30, stirrups HPB300 (fyv 270) of
        // d = 8 mm, 2 + 2 legs at 200, C25 (fc 11.9 < 16.7: C35's 16.7
        // divides); ropes d_r 4.5 (A_r 12.08) at 40, fr 1650/1.47 = 1122.4.
        //   l_x = 500 - 2 (30 - 8/2) = 448, l_y = 548, A_cor = 440 x 540 =
        //   237600; rho_v,sv = (2 x 548 + 2 x 448) 64 pi / (4 x 237600 x 200)
        //   = 400487 / 190080000 = 0.002107; lambda_v,0 = 0.00211 x 270 / 16.7
        //   = 0.034. rho_v,r = 0.5 x 0.775 x 12.08 x 2200 / (40 x 300000) x
        //   0.4 x 1122.4 / 270 = 0.14266 % over A_c = b h = 300000 as printed
        //   above it; rho_v = 0.00211 + 0.00143 = 0.00353, lambda_v = 0.00353
        //   x 270 / 16.7 = 0.057.
        SymbolCase{
            .what = "1105 d the stirrup's, lambda_v,0 of rho_v,sv, A_c",
            .code = 1105,
            .member = "S1105Y",
            .script = "set 1090 500\nset 1120 600\nset 1042 30\nset 1119 3600\nchoose 1035 13\nchoose 1040 4\n"
                      "choose 1037 2\nchoose 1053 2\nchoose 1039 3\nchoose 1051 12\nset 1059 2\nset 1086 2\n"
                      "choose 1052 2\nset 1089 40\nset 1007 2281\n",
            .book = {R"(\>纵向钢筋保护层厚度：\ $c= 30mm$\\)",
                     R"(\>原箍筋直径：\ $d= 8mm$\\)",
                     R"(\hspace{4em}\=\ 绕丝直径$d_r= 4.5mm$截面积$A_r= 12.08mm^2$\\)",
                     R"($A_c=bh= 500\times 600=    300000.0mm^2$\\[9pt])",
                     R"($l_x=b-2(c-d/2)=  500-2\times( 30- 8.0/2)=    448.mm$\\[9pt])",
                     R"($\lambda_{v,0}=\rho_{v,sv}\frac{f_{yv,0}}{f_c}= 0.00211\times\frac{270.}{16.7}=  0.034$\\[9pt])",
                     R"($\rho_{v,r}=k_sk_r\frac{A_ru_r}{s_rA_c}\bullet \frac{\psi_ef_r}{f_{yv,0}}=0.5\times0.775\times\frac{ 12.08\times    2200.}{ 40\times     300000.}\bullet \frac{0.4\times1122.4}{270.}=  0.14266\%$\\[9pt])",
                     R"($\rho_{v}=\rho_{v,sv}+\rho_{v,r}= 0.00211+ 0.00143=  0.00353$\\[9pt])",
                     R"($\lambda_v=\rho_v\frac{f_{yv,0}}{f_c}= 0.00353\times\frac{270.}{16.7}=  0.057$\\[9pt])"},
            .absent = {R"(\lambda_v=\rho_v\frac{f_{yv,0}}{f_c}= 0.00211)", "s_rA}"}},
        // 601, wire-rope mesh on a seismic C-class beam 250 x 550, a = a' =
        // 40, C25 (fc0 11.9), HRB335 (fy 300) A_s 1140, A'_s 308 as the
        // input block names them; M = 230, gamma_Ra M = 172.5 kN m.
        //   Existing: x = 300 (1140 - 308)/(11.9 x 250) = 249600/2975 = 83.9.
        //   13.2.3-1 with the same bars under the same names: (172.5e6 + 300 x
        //   1140 x 40 - 300 x 308 x 510)/(11.9 x 250 x 550^2) = 139056000 /
        //   899937500 = 0.15452; x = 550 (1 - sqrt(1 - 0.30904)) = 550 x
        //   0.16876 = 92.8; A_rwE = (11.9 x 250 x 92.8 - 300 x 832)/(1.63 x
        //   1.0 x 1200) = 26480/1956 = 13.54 (13.56 of x's unprinted digits,
        //   92.81). eta_r1 = 1.63 looked up once.
        SymbolCase{
            .what = "601 the existing bars A_s and f_y throughout",
            .code = 601,
            .member = "G601Y",
            .script = "set 1042 250\nset 1089 550\nset 1057 40\nset 1059 40\nset 1086 0\nset 1090 0\nchoose 1035 13\n"
                      "choose 1036 3\nset 1007 1140\nset 1015 308\nset 1017 70\nset 1019 230\nset 1119 100\n"
                      "choose 1037 4\nchoose 1039 2\ncheck 1060 1\nradio 1112\n",
            .book = {R"(\>受拉钢筋截面积：\ $A_s= 1140.0mm^2$\\)",
                     R"($x=\frac{f_yA_s-f^,_yA^,_s}{\alpha_{10}f_{c0}b}=\frac{ 300.\times(  1140.0-   308.0)}{1\times11.9\times 250}=   83.9mm$\\[9pt])",
                     R"($x=h[1-\sqrt{1-2\times\frac{M+f_yA_sa-f^,_yA^,_s(h-a^,)}{\alpha_1f_{c0}bh^2}}]$\\[9pt])",
                     R"($= 550\times[1-0.8312]=   92.8mm$\\[9pt])",
                     R"($h/b= 2.2,\ h_{r1}/h= 0.18$,\ 查GB50367-2013表13.2.3,\ $\eta_{r1}=1.63$\\[5pt])",
                     R"($A_{rwE}=\frac{\alpha_1f_{c0}bx-f_y(A_s-A^,_s)}{\eta_{r1}\psi_{rw}f_{rw}}$\\[9pt])",
                     R"(\indent$=\frac{1.00\times11.9\times 250\times  92.8-300.\times( 1140.0-  308.0)}{1.63\times 1.0000\times 1200.}=   13.56mm^2$\\[9pt])"},
            .absent = {"A_{s0}", "f_{y0}", R"(h_{r1}= 100mm,\ 查)"},
            .close = 2},
        // 406, angles on a beam 250 x 600, a = a' = 40, C30 (fc0 14.3),
        // HRB400 As0 1473, A's0 402, Asp 600 at a_a = 9: the angles' depth
        // h_a = 600 - 9 = 591, the existing bars' h_0 = 600 - 40 = 560.
        //   x0 = (215 x 600 + 360 x 1071) / (14.3 x 250) = 514560 / 3575 =
        //   143.93; psi = (0.00264 x 591 / 143.93 - 0.0033) / (215 / 206000)
        //   = 0.007540 / 0.0010437 = 7.22 -> 1; xi = 143.9 / 560 = 0.257;
        //   Mu = 3575 x 143.93 x (591 - 71.97) + 360 x 402 x 551 - 360 x
        //   1473 x 31 = 267.07 + 79.74 - 16.44 = 330.37 kN m.
        SymbolCase{
            .what = "406 the angles' depth h_a beside the bars' h_0",
            .code = 406,
            .member = "S4A6",
            .script = "set 1089 250\nset 1119 600\nset 1042 40\nset 1059 0\nset 1090 0\nset 1057 40\n"
                      "choose 1035 18\nchoose 1036 4\nset 1007 1473\nset 1015 402\nset 1017 0\nchoose 1037 1\n"
                      "set 1021 0\nset 1086 9\nset 1120 4\nset 1019 600\ncheck 1060 0\n",
            .book = {R"($h_a=h-a_a= 600-  9= 591mm$\\[9pt])",
                     R"($\psi_{sp}=\frac{0.8\epsilon_{cu}h_a/x_0-\epsilon_{cu}-\epsilon_{sp,0}}{f_{sp}/E_{sp}}$\\[9pt])",
                     R"($\xi=\frac{x}{h_0}=\frac{  143.9}{ 560}=  0.257 \leq \xi_{fb}=0.85\xi_b=0.85\times0.518=0.4400,\ $满足要求。\\[9pt])",
                     R"($M_u=\alpha_1f_{c0}bx(h_a-x/2)+f^,_{y0}A^,_{s0}(h_a-a^,)+f^,_{sp}A^,_{sp}h_a-f_{y0}A_{s0}(a-a_a)$\\[9pt])"},
            .absent = {R"(\epsilon_{cu}h_0)", "bx(h_0-x/2)+f^,_{y0}A^,_{s0}(h_0-a^,)+f^,_{sp}A^,_{sp}h_0"}}),
    [](const testing::TestParamInfo<SymbolCase>& info) { return "Code" + std::to_string(info.param.code); });

}  // namespace

// One name for the existing bars through a book. The input block names the
// existing tension bars (A_s or A_{s0}); a book that gives no new bars (its
// strengthening is a plate, a sheet or a mesh) names the existing bars and
// their strength so in every line: A_s, A'_s at f_y, f'_y, or A_{s0},
// A'_{s0} at f_{y0}, f'_{y0}, never the other family. (A book with new bars,
// "加固用钢筋", names those with the other family and is read by hand: its
// members are pinned in their types' tests.) Braces are no name: A_{s} is
// A_s. The faults, one per line that names the other family.
namespace {

std::string without_plain_braces(std::string s) {
  for (const auto& [from, to] : {std::pair<const char*, const char*>{"A_{s}", "A_s"}, {"A^,_{s}", "A^,_s"},
                                 {"f_{y}", "f_y"}, {"f^,_{y}", "f^,_y"}}) {
    for (std::size_t at = s.find(from); at != std::string::npos; at = s.find(from, at)) s.replace(at, std::strlen(from), to);
  }
  return s;
}

// Whether `line` holds `name` as a whole symbol (A_s not the head of A_sa's
// "A_{s0}", which starts "A_{"; a letter after it is the formula's next
// symbol: "A_sa" is A_s times a).
bool names(const std::string& line, const std::string& name) {
  for (std::size_t at = line.find(name); at != std::string::npos; at = line.find(name, at + 1)) {
    const std::size_t end = at + name.size();
    if (end < line.size() && (line[end] == '{' || line[end] == '_')) continue;
    return true;
  }
  return false;
}

// Whether the reading below applies to a book: one that gives no new bars
// and whose input block names the existing tension bars.
bool read_for_bar_family(const std::string& tex) {
  const std::string book = without_plain_braces(tex);
  if (book.find("加固用钢筋") != std::string::npos || book.find("新增钢筋") != std::string::npos) return false;
  return book.find("$A_s=") != std::string::npos || book.find("$A_{s0}=") != std::string::npos;
}

std::vector<std::string> bar_family_faults(const std::string& tex) {
  std::vector<std::string> out;
  if (!read_for_bar_family(tex)) return out;
  const std::string book = without_plain_braces(tex);
  const std::size_t plain = book.find("$A_s="), zero = book.find("$A_{s0}=");
  const bool existing0 = zero < plain;
  const std::vector<std::string> other =
      existing0 ? std::vector<std::string>{"A_s", "A^,_s", "f_y", "f^,_y"}
                : std::vector<std::string>{"A_{s0}", "A^,_{s0}", "f_{y0}", "f^,_{y0}"};
  for (const std::string& line : qov::e2e::lines_of(book)) {
    for (const std::string& name : other) {
      if (!names(line, name)) continue;
      out.push_back(name + ": " + line);
      break;
    }
  }
  return out;
}

}  // namespace

TEST(OneSymbolSupport, FindsABookWhoseExistingBarsChangeTheirName) {
  struct Case {
    const char* what;
    std::string tex;
    std::size_t faults;
  };
  const std::vector<Case> cases = {
      {"A_{s0} throughout",
       "\\>受拉钢筋截面积：\\ $A_{s0}= 1473.0mm^2$\\\\\n"
       "$x=\\frac{f_{y0}A_{s0}-f^,_{y0}A^,_{s0}}{\\alpha_1f_{c0}b}$\\\\[9pt]\n",
       0},
      {"A_s throughout, braces no name",
       "\\>受拉钢筋截面积：\\ $A_s= 1140.0mm^2$\\\\\n"
       "$x=\\frac{f_yA_s-f^,_yA^,_s}{\\alpha_{10}f_{c0}b}$\\\\[9pt]\n"
       "$N_p=\\sigma_{l3}A_{s}$\\\\[9pt]\n$f_{y}=f^,_{y}=300.N/mm^2$\\\\\n",
       0},
      // the existing capacity's lines under the plain names after the input
      // block's A_{s0}: each such line once
      {"A_{s0}, then A_s in the existing capacity",
       "\\>受拉钢筋截面积：\\ $A_{s0}= 1256.0mm^2$\\\\\n"
       "$N_b=\\alpha_1f_cbh_0\\xi_b+f_y(A^,_s-A_s)$\\\\[9pt]\n"
       "$x=\\frac{f_{y0}A_{s0}}{\\alpha_1f_{c0}b}$\\\\[9pt]\n"
       "$M_{u0}=f_yA_sa$\\\\[9pt]\n",
       2},
      {"A_s, then f_{y0}A_{s0}",
       "\\>受拉钢筋截面积：\\ $A_s= 1140.0mm^2$\\\\\n"
       "$A_{fe}=\\frac{M-f_{y0}A_{s0}(h_0-a^,)}{\\psi_ff_f(h-a^,)}$\\\\[9pt]\n",
       1},
      // sigma_{s0} and E_{s0} are no bar area: none
      {"stresses and moduli", "$A_s= 1140.0mm^2$\\\\\n$\\sigma_{s0}=\\frac{M_{0k}}{0.87A_sh_0}$, E_{s0}\\\\\n", 0},
      // new bars: read by hand
      {"new bars", "$A_{s0}= 942.0mm^2$\\\\\n加固用钢筋抗拉、抗压强度$f_y=f^,_y=360.N/mm^2$\\\\\n$A_s=307.9mm^2$\n", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(bar_family_faults(c.tex).size(), c.faults) << c.what;
}

// The types whose books give no new bars, each on its own test's member and
// members drawn about it (qov::e2e::type_members): the bonded plates and
// angles on beams and columns (403, 405, 406, 409, 410, 413, 416) and the
// sheets on eccentric members (510 to 513) under A_{s0}; the sheets, ropes
// and meshes on beams (501, 502, 518, 520, 522, 601, 1101, 1102) and the
// wrapped column 515 under A_s; and the other strengthening by
// steel, struts, ties, fibre and mortar layers (301-303, 401-417, 503-521,
// 602, 801), whichever name their input block gives. A row counts only the
// books the reading applies to and fails where none does. Not rows: 301-303
// (their books give new bars, "加固用钢筋"); 401/402, 411/412, 505/506,
// 508/509, 521, 805/806 and 1102 (no book of their members holds an input
// line "$A_s=" or "$A_{s0}="); 507 (its column's bars, in compression, are
// A'_s from the input block on, the name its ratio and capacity substitute); 1101 (the members drawn about its given member
// have no bars and are refused; its names are pinned in `PrintedSymbols`).
class OneBarFamily : public testing::TestWithParam<int> {};

TEST_P(OneBarFamily, BookNamesTheExistingBarsOneWay) {
  const int code = GetParam();
  const qov::shell::TypeRow& row = *qov::shell::find_type(code);
  const char* given = qov::e2e::given_member(code);
  const std::string over = code == 502 ? qov::e2e::kCase502 : given ? given : "";
  int read = 0;
  for (const std::string& lines : qov::e2e::type_members(code, over, 4, 7919u * static_cast<unsigned>(code) + 3u,
                                                         qov::e2e::ties_of(code))) {
    Session s;
    const Outcome out = s.run_script(qov::e2e::script_of(code, "set 1029 P1\n" + lines, row.calc_button));
    ASSERT_EQ(out.status, 0) << out.trace;
    const std::string book = s.book("P1", code);
    if (!read_for_bar_family(book)) continue;
    ++read;
    for (const std::string& f : bar_family_faults(book)) ADD_FAILURE() << code << " " << f << "\nmember:\n" << lines;
  }
  EXPECT_GT(read, 0) << "no book of " << code << " the reading applies to";
}

INSTANTIATE_TEST_SUITE_P(Types, OneBarFamily, testing::Values(403, 404, 405, 406, 409, 410, 413, 414, 415, 416, 417, 501, 502, 503, 504, 510, 511, 512, 513, 514, 515, 518, 519, 520, 522, 601, 602, 801),
                         [](const testing::TestParamInfo<int>& info) { return "code" + std::to_string(info.param); });
