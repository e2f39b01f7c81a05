// The jacketed axial column (402), the columns and ties with a sheet bonded to
// the tension face (510-513) and the mesh-and-mortar columns (805, 806): one
// name, one quantity, in the book and in the result file, and every factor a
// formula substitutes stated under its name before it. The existing member's
// quantities under names of their own beside the strengthened member's and
// the action's, a quadratic's normalised coefficients apart from the
// coefficients, the capacity without the own deflection apart from the one
// found with it, and a second pass of an equation named so.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "e2e/e2e_support.h"
#include "e2e/printed_lines.h"
#include "shell/types.h"

using qov::e2e::Outcome;
using qov::e2e::Session;
using qov::e2e::expect_pieces_in_order;

namespace {

void expect_none_of(const std::vector<qov::e2e::LineFault>& faults, const std::set<std::string>& labels,
                    const char* where) {
  for (const qov::e2e::LineFault& f : faults)
    EXPECT_EQ(labels.count(f.label), 0u) << where << ": " << f.what << "\n" << f.line;
}

struct Case {
  const char* what;
  int code;
  const char* member;
  const char* script;
  std::vector<std::string> book, result;
  // The names stated with one value only, and the symbols no formula
  // substitutes unstated (or at another value), in the book and the file.
  std::set<std::string> names, substituted;
};

// 402, 478 x 477 C20 (fc0 9.6), HPB300 A's0 2122, l0 2804 (phi 1.0), A'a
// 7539.2 at 189, alpha_a 0.9, psi_sc 1.1:
//   existing N_u0 = 0.9 (9.6 x 228006 + 270 x 2122) = 0.9 x 2761797.6 = 2485.62 kN
//   jacketed N_u = 0.9 (1.1 x 9.6 x 228006 + 572940 + 0.9 x 189 x 7539.2)
//                = 0.9 x 4263102 = 3836.79 kN
// 510, 300 x 500 C30 (fc0 14.3), HRB400 As0 = A's0 = 1256, a 40 (h0 460),
// lc 4000, N 400, Mm 320, Mn 250 kN m:
//   existing column at N: x_u = 400000/(14.3 x 300) = 93.24 mm,
//   e_u = (400000 x (460 - 46.62) + 360 x 1256 x 420)/400000 = 888.15,
//   e_0u = 888.15 + 40 - 250 - 20 = 658.1 mm, M_u = 400000 x 658.1 = 263.26 kN m;
//   the root of the end moment 272.95 > M_u: M_m0 held at 263.26 ("取");
//   the action's e_0 = 320/400 = 800.0 mm; the strengthened depth x = 180.7.
// The same in a class B appraisal (gamma_Ra 0.80, fcm 16.5, fca 15.0):
//   N = 320 kN; x_u = 320000/(16.5 x 300) = 64.65 < 2a' = 80: e'_u =
//   360 x 1256 x 420/320000 = 593.5, e_iu = 803.5, e_0u = 783.5,
//   M_u = 320000 x 783.5 = 250.71 kN m; e_0 = 256/320 = 800.0.
// 511, the column above at e0 800, Af 163.1, Mn/Mm 0:
//   A = 14.3 x 300/2 = 2145, B_1 = B/A = 2 x (1030 - 460) = 1140.0,
//   C_1 = C/A = -(2300 x 163.1 x 1070 + 360 x 1256 x 420)/2145 = -275662.6;
//   the capacity without the own deflection N_u1 = 504147 N.
// 512, 300 x 500 C30, As0 = A's0 = 942, N 300, M 160, seismic C (0.85):
//   M stated, then held: gamma_Ra M = 0.85 x 160 = 136.00 kN m.
// 513, As0 1256, A's0 628, Af 223.2, seismic C (0.85):
//   e0 500: B = -14.3 x 300 x (290 + 460) = -3217500, B_1 = -1500.0;
//   C = 360 x 1256 x 290 + 2300 x 223.2 x 250 - 360 x 628 x 710 = 98949600,
//   C_1 = 46130.4; x = 31.4 < 2a': x found again by the moments about the
//   compression bars;
//   e0 1000: Nu = 350.39 kN stated before NuE = 350.39/0.85 = 412.23 kN.
// 805, 439 x 501 C30, a 39, HRB400 As = A's = 1175, lc 3856, N 779.25, Mm =
// Mn 311.7: the existing column's x_u = 779250/(14.3 x 439) = 124.13,
// e_u = 629.55, e_0u = 629.55 + 39 - 250.5 - 20 = 398.1 mm, apart from the
// action's e0 = 311.7/779.25 = 400.0 mm.
// The same 805 column in seismic design (class C, gamma_Ra 0.80): the
// entered N, Mm and Mn stated before gamma_Ra takes them (0.80 x 779.25 =
// 623.40 kN); the seismic factor's ratio at the f_c stated before it, over
// b h: 779250/(14.3 x 439 x 501) = 779250/(14.3 x 219939) = 0.248.
// 806, 380 x 513 C30, a 41, e0 150, Mn/Mm 1: the capacity zeta_c takes,
// found with it, stated first: Nu = 2096.11 kN, zeta_c = 0.5 x 14.3 x
// 194940/2096112 = 0.665; xi of the large eccentricity 0.569 (x = 268.5 >
// 244.3), then of the small one 0.547, a second pass.
const Case kCases[] = {
    {"402", 402, "Z1",
     "open 402\nset 1029 Z1\nset 1059 478\nset 1086 477\nchoose 1035 12\nchoose 1036 2\nset 1057 189\n"
     "choose 1051 1\nset 1042 2804\nset 1007 2122\nset 1015 7539.2\npress 1113",
     {R"($N_{u0}=0.9\varphi(f_{c0}A_{c0}+f^,_{y0}A^,_{s0})$\\[9pt])",
      R"(=    2485.62\ kN$\\[9pt])",
      R"($N_u=0.9\varphi[\psi_{sc}f_{c0}A_{c0}+f^,_{y0}A^,_{s0}+\alpha_af^,_aA^,_a]$\\[9pt])",
      R"(\indent$=     3836.79kN$\\[9pt])"},
     {" Nu0=0.9φ[Fc0×Ac0+Fy0×As0]", " Nu=0.9φ[ψsc×Fc0×Ac0+Fy0×As0+αa×Fa×Aa]=      3836.8kN"},
     {"Nu", "N"},
     {}},
    {"510 static", 510, "Z510",
     "open 510\nset 1029 Z510\nset 1086 300\nset 1089 500\nset 1057 40\nset 1042 4000\nchoose 1035 14\n"
     "choose 1036 4\nchoose 1051 1\nchoose 1040 3\nset 1007 1256\nset 1015 400\nset 1017 320\nset 1019 250\n"
     "check 1060 0\ncheck 1103 0\npress 1113",
     {R"(\>柱计算长度：\ $l_c=   4000mm$\\)",
      R"(\>纵向钢筋截面积： \ $A_{s0}=  1256.0mm^2,\ A^,_{s0}=  1256.0mm^2$\\)",
      R"(\hspace{2em}4、相对界限受压区高度$\xi_b=0.518$,\ 截面有效高度$h_0=h-a_s= 500- 40= 460mm$\\)",
      R"(\hspace{2em}5、原柱截面面积$A_{c0}=bh= 300\times 500=  150000.mm^2$\\)",
      R"($N_b=\alpha_1f_{c0}bh_0\xi_b+f_{y0}(A^,_{s0}-A_{s0})$\\[9pt])",
      R"($e_{0u}=e_u+a_s-h/2-e_a=  888.1+ 40- 500/2-  20.0=  658.1mm$\\[9pt])",
      R"($M_u=Ne_{0u}=  400000.\times    658.1=     263259200.=      263.26kN\bullet m$\\[9pt])",
      R"($\zeta_{cu}>1.0$取$\zeta_{cu}=1.0$\\[9pt])",
      R"($M_{m0}$与$M_u$两者中较小的,\ 取$M_{m0}=      263.26kN\bullet m$\\[9pt])",
      R"(非抗震设计,\ $e_0=\frac{M}{N}=\frac{      320.00\times10^6}{  400000.}= 800.0mm$\\[9pt])",
      R"($\zeta_c=\frac{0.5f_{c0}A_{c0}}{N}=)",
      R"($N_b=\alpha_1f_{c0}\xi_bbh_0=)"},
     {" b=  300mm; h=  500mm; a= 40mm; a\"= 40mm; h0=  460mm; Ac0=  150000.mm^2; α1=1.00; ξb=0.518; Fc0=14.3",
      " 既有纵向钢筋面积As0=A’s0=  1256.0mm^2, 轴向压力N=   400.00kN, Mm=   320.00kN·m, Mn=   250.00kN·m",
      " e0u=    658.1mm", " Mu=N×e0u=  400000.×    658.1=     263259200.=      263.26kN·m",
      " Ac=  150000. mm^2; N=    400.00 kN; e0= 800.0mm",
      " m=2(N×(e+a)-Fy0×As0×(h0-a))/(α1×Fc0×b×h^2)=      0.592", " x=h×[1-√(1.0-m)]=      180.7mm"},
     {"M", "Mm0", "e", "e0", "x", "ζc"},
     {"α1fc0bh0ξb", "f\"y0A\"s0", "fcAc", "fc0Ac0", "α1fc0ξbbh0", "lc", "e0", "ξb", "h0"}},
    {"510 seismic, class B", 510, "Z510",
     "open 510\nset 1029 Z510\nset 1086 300\nset 1089 500\nset 1057 40\nset 1042 4000\nchoose 1035 14\n"
     "choose 1036 4\nchoose 1051 1\nchoose 1040 2\nset 1007 1256\nset 1015 400\nset 1017 320\nset 1019 250\n"
     "check 1060 0\ncheck 1103 1\npress 1113",
     {R"(\hspace{4em}\=\ 轴压比$n=\frac{N}{f_{ca}bh}=\frac{    400000.}{15.0\times  150000.}=0.178$\\[9pt])",
      R"($N_b=\alpha_1f_{cm}bh_0\xi_b+f_{y0}(A^,_{s0}-A_{s0})$\\[9pt])",
      R"($e_{0u}=e_{iu}-e_a=     803.5-  20.0=     783.5mm$\\[9pt])",
      R"($M_u=Ne_{0u}=  320000.\times    783.5=     250707200.=      250.71kN\bullet m$\\[9pt])",
      R"(且轴压比$n=\frac{\gamma_{Ra}N}{\gamma_{Ra}f_{ca}A_{c0}}=)"},
     {" 取Mn=γRa×Mn=0.8000×   250.00=   200.00kN·m", " e0u=    783.5mm",
      " Ac=  150000. mm^2; N=    320.00 kN; e0= 800.0mm"},
     {"M", "Mm0", "e", "e0", "x", "ζc"},
     {"α1fcmbh0ξb", "f\"y0A\"s0", "fcaA", "fcaAc0", "α1fcξbbh0", "γRafcaAc", "γRafcAc", "lc", "Mn", "e0"}},
    {"511", 511, "Z511",
     "open 511\nset 1029 Z511\nset 1086 300\nset 1089 500\nset 1057 40\nset 1042 4000\nchoose 1035 14\n"
     "choose 1036 4\nchoose 1051 1\nchoose 1040 3\nset 1007 1256\nset 1015 800\nset 1017 163.1\nset 1019 0\n"
     "check 1060 0\ncheck 1103 0\npress 1113",
     {R"(\hspace{2em}5、原柱截面面积$A_{c0}=bh= 300\times 500=  150000.mm^2$\\)",
      R"(不计自身挠曲二阶效应的承载力$N_{u1}=     504147.N$\\[9pt])",
      R"(且轴压比$n=\frac{N_{u1}}{f_cbh}=\frac{  504147.}{14.3\times  150000.}= 0.235\leq 0.9$\\[9pt])",
      R"($A=\alpha_1f_cb/2=1.00\times14.3\times 300/2=   2145.0$\\[9pt])",
      R"($A$规一化后得,\ $B_1=B/A=   1140.0,\ C_1=C/A=     -275662.6$\\[9pt])",
      R"($x=[-B_1+\sqrt{B^2_1-4\times C_1}]/2=  205.0mm$\\[9pt])"},
     {" b=  300mm; h=  500mm; a= 40mm; a\"= 40mm; h0=  460mm; Ac0=  150000.mm^2; α1=1.00; ξb=0.518; fc=14.3",
      " 不计自身挠曲二阶效应的承载力Nu1=     504147.N", " x=[-B1+√(B1^2-4C1)]/2=  205.0mm",
      " Nu=α1×fc×b×x-Ff×Af=1.00×14.3× 300×   205.0- 2300.×   163.1=  504147.N"},
     {"A", "B", "C"},
     {"a", "b", "fc", "h", "h0", "α1", "Nu", "Nu1", "fcAc0", "lc"}},
    {"512 seismic", 512, "T512",
     "open 512\nset 1029 T512\nset 1086 300\nset 1089 500\nset 1057 40\nchoose 1035 14\nchoose 1036 4\n"
     "set 1042 4000\nset 1007 942\nset 1019 942\nchoose 1051 1\ncheck 1103 1\nchoose 1040 3\nset 1015 300\n"
     "set 1017 160\npress 1113",
     {R"(\hspace{2em}4、相对界限受压区高度$\xi_b=0.518$,\ 截面有效高度$h_0=h-a_s= 500- 40= 460mm$\\)"},
     {" 既有纵向钢筋面积As0=   942.0mm^2, A’s0=   942.0mm^2, 轴心拉力N=   300.00kN, M=   160.00kN·m",
      " 取M=γRa×M=0.8500×   160.00=   136.00kN·m"},
     {"M"},
     {"M", "h0", "α1fc0bξbh0"}},
    {"513 seismic, x below 2a'", 513, "Z513",
     "open 513\nset 1029 Z513\nset 1086 300\nset 1089 500\nset 1057 40\nset 1042 4000\nchoose 1035 14\n"
     "choose 1036 4\nchoose 1051 1\nset 1007 1256\nset 1019 628\nset 1015 500\nset 1017 223.2\ncheck 1103 1\n"
     "choose 1040 3\npress 1113",
     {R"($B=-\alpha_1f_cb(e+h_0)=-1.00\times14.3\times 300\times(  290.0+ 460)=     -3217500.0$\\[9pt])",
      R"($A$规一化后得,\ $B_1=B/A=  -1500.0,\ C_1=C/A=       46130.4$\\[9pt])",
      R"($x=[-B_1-\sqrt{B^2_1-4\times C_1}]/2=   31.4mm$\\[9pt])",
      R"($x<2a^,$,\ 以上的求解方程的在不适合范围，以下重新求$x$\\[9pt])"},
     {" b=  300mm; h=  500mm; a= 40mm; a\"= 40mm; h0=  460mm; Ac0=  150000.mm^2; α1=1.00; ξb=0.518; fc=14.3",
      " 偏心距e=e0-h/2+a=    500.0- 500/2+  40=    290.0mm", " x=[-B1-√(B1^2-4C1)]/2=   31.4mm"},
     {"A", "B", "C", "x"},
     {"a", "h", "h0"}},
    {"513 seismic, x above 2a'", 513, "Z513",
     "open 513\nset 1029 Z513\nset 1086 300\nset 1089 500\nset 1057 40\nset 1042 4000\nchoose 1035 14\n"
     "choose 1036 4\nchoose 1051 1\nset 1007 1256\nset 1019 628\nset 1015 1000\nset 1017 223.2\ncheck 1103 1\n"
     "choose 1040 3\npress 1113",
     {},
     {" 大偏心受拉, 受拉承载力Nu=   350.39kN",
      " 抗震设计, 按γRa·N≤Nu(GB50011-2010 5.4.2): NuE=Nu/γRa=   350.39/0.8500=   412.23kN"},
     {"A", "B", "C", "Nu"},
     {"Nu", "a", "h", "h0"}},
    {"805", 805, "P1",
     "open 805\nset 1029 P1\nset 1119 439\nset 1090 501\nset 1057 39\nset 1086 27\nchoose 1035 14\n"
     "choose 1036 4\nchoose 1037 4\nset 1089 27\nset 1007 1175\nset 1042 3856\nset 1015 779.25\nset 1017 311.7\n"
     "set 1021 311.7\nset 1019 400\ncheck 1060 0\ncheck 1103 0\npress 1113",
     {},
     {" e0u=    398.1mm", " Mu=N×e0u=  779250.×    398.1=     310182016.=      310.18kN·m", " e0=Mm/N=  400.0mm",
      " Lc=   3856mm; e0=    400.00 mm; Mn/Mm= 1.000; ea=   20.00 mm"},
     {"e0", "Mm0"},
     {"e0"}},
    {"805 seismic", 805, "P1",
     "open 805\nset 1029 P1\nset 1119 439\nset 1090 501\nset 1057 39\nset 1086 27\nchoose 1035 14\n"
     "choose 1036 4\nchoose 1037 4\nset 1089 27\nset 1007 1175\nset 1042 3856\nset 1015 779.25\nset 1017 311.7\n"
     "set 1021 311.7\nset 1019 400\ncheck 1060 0\ncheck 1103 1\npress 1113",
     {R"(轴压比取混凝土轴心抗压强度$f_c=14.3N/mm^2$\\[9pt])",
      R"(\hspace{4em}\=\ 轴压比$n=\frac{N}{f_cbh}=\frac{    779250.}{14.3\times  219939.}=0.248$\\[9pt])"},
     {" 轴压力N=   779.25kN, Mm=   311.70kN·m, Mn=   311.70kN·m",
      " 抗震设计, 按γRa·S≤R(GB50011-2010 5.4.2)轴力与弯矩同乘γRa: 取N=γRa×N=0.8000×   779.25=   623.40kN",
      " 取Mm=γRa×Mm=0.8000×   311.70=   249.36kN·m", " 取Mn=γRa×Mn=0.8000×   311.70=   249.36kN·m"},
     {"e0", "N", "Mm", "Mn"},
     {"fcA", "fcbh", "N", "Mm", "Mn", "e0"}},
    {"806", 806, "P1",
     "open 806\nset 1029 P1\nset 1119 380\nset 1090 513\nset 1057 41\nset 1086 25\nchoose 1035 14\n"
     "choose 1036 4\nchoose 1037 4\nset 1089 32\nset 1007 1062\nset 1042 6026\nset 1015 400\nset 1017 150\n"
     "set 1021 1\nset 1019 0\nchoose 1051 5\nset 1059 42\ncheck 1060 1\npress 1113",
     {R"($\zeta_c$与$N_u$同时迭代求得,\ $N_u=     2096.11kN$\\[9pt])",
      R"($\zeta_c=\frac{0.5f_cbh}{N_u}=\frac{0.5\times14.300\times      194940}{    2096112.}=     0.665$)",
      R"(\indent$=     2096.11kN$\\[9pt])"},
     {" ζc与Nu同时迭代求得, Nu=     2096.11kN", " ξ=(-B+√{B^2-4A×C})/(2A)=0.569", " 按小偏心受压重新求ξ",
      " ξ=(-B+√{B^2-4A×C})/(2A)=0.547", " Nu=  2096.11kN, 小偏心受压"},
     {"ξ", "Nu"},
     {"Nu"}},
};

}  // namespace

TEST(ColumnNamesApart, OneNameOneQuantityEachFactorStated) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    Session s;
    const Outcome r = s.run_script(c.script);
    ASSERT_EQ(r.status, 0) << r.trace;
    const std::string book = s.book(c.member, c.code);
    const std::string result = s.file(qov::shell::find_type(c.code)->result);
    expect_pieces_in_order(book, c.book);
    expect_pieces_in_order(result, c.result);
    int checked = 0;
    expect_none_of(qov::e2e::book_name_faults(book, checked), c.names, "book");
    expect_none_of(qov::e2e::result_file_name_faults(result, checked), c.names, "result file");
    expect_none_of(qov::e2e::book_substitution_faults(book, checked), c.substituted, "book");
    expect_none_of(qov::e2e::result_file_substitution_faults(result, checked), c.substituted, "result file");
    EXPECT_GT(checked, 0);
    const auto tex = s.typeset(c.member, c.code);
    EXPECT_TRUE(tex.ok) << tex.message;
  }
}
