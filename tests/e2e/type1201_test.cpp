// Type 1201 end to end: the storey shear capacity of a column of an A-class
// building, entered into dialog 142; values worked out by hand from
// GB50023-2009 appendix C (characteristic strengths), books typeset.
#include <gtest/gtest.h>

#include <string>

#include "e2e/e2e_support.h"
#include "e2e/printed_lines.h"
#include "platform/text.h"

using qov::e2e::expect_in_order;
using qov::e2e::Outcome;
using qov::e2e::Session;

// 400 x 500, a = 40, C18 (fck = 12.1, fcmk = 13.3), bars 370 (HRB: xi_bk =
// 0.55), stirrups 315 of 6 mm (28.3 mm2), 4 legs at 100, Hn = 3000,
// N = 500 kN, As = A's = 1000 mm2.
//   h0 = 460, Asv = 4 x 28.3 = 113.2; n = 500000/(12.1 x 400 x 500) = 0.207.
//   Nb = 0.55 x 13.3 x 400 x 460 = 1345960 N: N <= Nb;
//   Mcy = 370 x 1000 x 420 + 0.5 x 500000 x 500 x (1 - 500000/2660000)
//       = 155400000 + 101503759 = 256903759 N mm; Vcy1 = 2 Mcy/3000 = 171.27 kN.
//   lambda = 3000/920 = 3.26 > 3: Vc = 0.16 x 12.1 x 400 x 460/4.5 = 79160.9 N;
//   N <= 0.3 x 12.1 x 400 x 500 = 726000: Vn = 0.056 x 500000 = 28000 N;
//   Vs = 315 x 113.2 x 460/100 = 164026.8 N; Vcy2 = 271.19 kN.
//   Vcy = min = 171.27 kN.
TEST(Type1201, LargeEccentricityFlexureGoverns) {
  Session s;
  s.open(1201).set(1029, "KZ1").set(1057, 4).set(1007, 500.0).set(1015, 1000.0);
  s.set(1059, 3000).calculate();
  Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_TRUE(r.boxes.empty()) << r.trace;
  expect_in_order(s.file("鉴定柱层间承载力.OUT"), {
      " 轴向压力N=   500.00kN; 箍筋间距s=100mm",
      " b=  400mm, h=  500mm, a= 40mm, Hn=  3000mm",
      " C18; Fck= 12.1MPa; Fcmk= 13.3MPa; βc= 1.00; Fyk= 370; Fyvk= 315MPa",
      " 轴压比n= 0.207 柱截面x,y方向尺寸=  400.mm;  500.mm; a= 40mm",
      " 1、按偏压柱正截面的受弯承载力核算柱受剪承载力",
      " 纵筋是HRB级钢, ξbk=0.55",
      " ξbk×Fcmk×b×h0=0.55×13.3× 400× 460=   1346.0kN",
      " N=   500.00kN≤ ξbk×Fcmk×b×h0",
      " Mcy=Fyk×As(h0-a\"s)+0.5N×h[1-N/(Fcmk×b×h)]",
      " Mcy=      256.90kN·m",
      " 2、按偏压柱斜截面核算柱受剪承载力",
      " Vcy2=0.16Fck×b×h0/(λ+1.5)+Fyvk×Asv×h0/s+0.056N",
      // (each term stated under its name before the sum takes it)
      " Vc=    79.16kN; Vn=    28.00kN; Vs=   164.03kN",
      " Vcy2=(Vc+Vn+Vs)=(    79.16+    28.00+   164.03)=   271.19kN",
      " Vcy取Vcy1和Vcy2的较小者，即Vcy=   171.27kN",
  });
  EXPECT_EQ(r.statuses().back(), "Vcy取Vcy1和Vcy2较小者，Vcy=171.3kN");
  expect_in_order(s.book("KZ1", 1201), {
      "{" + qov::gb_pad("鉴定计算柱层间承载力", 70) + R"(}\\)",
      R"(\>纵筋强度等级：  \ HRB370\\)",
      R"(\>箍筋强度等级：  \ HRB315\\)",
      R"(\>原箍筋直径= 6mm\\)",
      R"(\>原箍筋间距：\ $s=100mm$\\)",
      // the bars' and the stirrups' strengths under the symbols the formulas
      // use: f_yk 370 and f_yvk 315 (Vcy2's "f_yvk A_sv h0/s")
      R"(\hspace{2em}1、原纵筋抗拉强度$f_{yk}= 370N/mm^2$\\)",
      R"(\hspace{2em}2、原箍筋抗拉强度$f_{yvk}= 315N/mm^2$\\)",
      R"(\hspace{2em}3、混凝土抗压强度标准值$f_{ck}=12.1N/mm^2$\\)",
      // (s = 100 and a'_s = a = 40 stated before the formulas take them;
      // V_cy1 through the one M_cy of both ends: 2 x 256903760/3000)
      R"($a^,_s= 40mm$\\[9pt])",
      R"($h_0= 500- 40=  460mm,\ A_{sv}= 4\times  28.3= 113.2mm^2$\\[9pt])",
      R"($\xi_{bk}f_{cmk}bh_0=0.55\times13.3\times 400\times 460=   1346.0kN$\\[9pt])",
      R"($N=   500.00kN\le \xi_{bk}f_{cmk}bh_0$\\[9pt])",
      R"($= 370\times  1000.0\times( 460- 40)+0.5\times  500000.\times 500[1-  500000./(13.3\times 400\times 500)]$\\[9pt])",
      R"($=    256.9kN\bullet m$\\[9pt])",
      R"($V_{cy1}=\frac{M^U_{cy}+M^L_{cy}}{H_n}=\frac{2M_{cy}}{H_n}=\frac{2\times  256903760.}{ 3000}=    171.3kN$\\[9pt])",
      R"($\lambda=\frac{H_n}{2h_0}=\frac{  3000}{2\times 460}=  3.26>3$,\ 取$\lambda=3$\\[9pt])",
      R"(\indent$=\frac{0.16}{3.00+1.5}\times12.1\times 400\times 460+ 315\times\frac{  113.2}{ 100}\times 460+0.056\times     500000.$\\[9pt])",
      R"(\indent$=    79.16+   164.03+    28.00=   271.19kN$\\[9pt])",
      R"($V_{cy}$取$V_{cy1}$和$V_{cy2}$的较小者，即$V_{cy}=   171.27kN$\\[9pt])",
      R"(\end{document})",
  });
  auto tex = s.typeset("KZ1", 1201);
  EXPECT_TRUE(tex.ok) << tex.message;
}

// The same column with HPB bars and stirrups of 235 (xi_bk = 0.60), 6.5 mm
// stirrups (33.2 mm2) at 150, Hn = 2000 and N = 1500 kN:
//   Nb = 0.60 x 13.3 x 400 x 460 = 1468320 N < N: small eccentricity,
//   xi = (-0.2 x 1500000 - 0.6 x 235 x 1000)/(-0.2 x 2447200 - 235000)
//      = -441000/-724440 = 0.609;
//   Mcy = 235 x 1000 x 420 + 0.609 x (1 - 0.304) x 13.3 x 400 x 460^2
//         - 1500000 x 210 = 260.39 kN m; Vcy1 = 2 Mcy/2000 = 260.39 kN.
//   lambda = 2000/920 = 2.17: Vc = 0.16 x 12.1 x 400 x 460/3.67 = 96960.4 N;
//   N > 0.3 x 12.1 x 400 x 500 = 726000, held there (with its record):
//   Vn = 0.056 x 726000 = 40656 N;
//   Vs = 235 x 132.8 x 460/150 = 95704.5 N; Vcy2 = 233.32 kN = Vcy.
TEST(Type1201, SmallEccentricityShearGoverns) {
  Session s;
  s.open(1201).set(1029, "KZ2").choose(1036, 1).choose(1037, 1).choose(1039, 2);
  s.choose(1052, 7).set(1057, 4).set(1007, 1500.0).set(1015, 1000.0).set(1059, 2000);
  s.calculate();
  Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_TRUE(r.boxes.empty()) << r.trace;
  expect_in_order(s.file("鉴定柱层间承载力.OUT"), {
      " 轴向压力N=  1500.00kN; 箍筋间距s=150mm",
      " 纵筋是HPB级钢, ξbk=0.60",
      " N=  1500.00kN> ξbk×Fcmk×b×h0",
      " Mcy=Fyk×As(h0-a\"s)+ξ(1-0.5ξ)Fcmk×b×h0^2-N(h/2-a\"s)",
      " Mcy=      260.39kN·m",
      " N=  1500.00kN>0.3Fck×b×h=0.3×12.1× 400× 500=   726.00kN, 取N=0.3Fck×b×h=   726.00kN",
      " Vcy2=(Vc+Vn+Vs)=(    96.96+    40.66+    95.70)=   233.32kN",
      " Vcy取Vcy1和Vcy2的较小者，即Vcy=   233.32kN",
  });
  EXPECT_EQ(r.statuses().back(), "Vcy取Vcy1和Vcy2较小者，Vcy=233.3kN");
  expect_in_order(s.book("KZ2", 1201), {
      R"(\>纵筋强度等级：  \ HPB235\\)",
      R"(\>原箍筋直径=6.5mm\\)",
      R"(纵筋是HPB级钢,\ $\xi_{bk}=0.60$\\[9pt])",
      R"($N=  1500.00kN> \xi_{bk}f_{cmk}bh_0$\\[9pt])",
      R"($=\frac{(0.60-0.8)\times 1500000.-0.60\times 235\times  1000.0}{(0.60-0.8)\times13.3\times 400\times 460- 235\times  1000.0}=0.609$\\[9pt])",
      R"($- 1500000.\times(0.5\times 500- 40)=    260.4kN\bullet m$\\[9pt])",
      R"($\lambda=\frac{H_n}{2h_0}=\frac{  2000}{2\times 460}=  2.17$\\[9pt])",
      R"($N=  1500.00kN>0.3f_{ck}bh=0.3\times12.1\times 400\times 500=   726.00kN$,\ 取$N=0.3f_{ck}bh=   726.00kN$\\[9pt])",
      R"(\indent$=    96.96+    95.70+    40.66=   233.32kN$\\[9pt])",
  });
  // (N held at 0.3 fck b h with its value: the term 0.056N substitutes the
  // force held, 726 kN, not the 1500 kN stated first)
  int checked = 0;
  for (const qov::e2e::LineFault& f : qov::e2e::book_substitution_faults(s.book("KZ2", 1201), checked))
    EXPECT_NE(f.label, "N") << f.what;
  for (const qov::e2e::LineFault& f : qov::e2e::result_file_substitution_faults(s.file("鉴定柱层间承载力.OUT"), checked))
    EXPECT_NE(f.label, "N") << f.what;
  EXPECT_GT(checked, 0);
  auto tex = s.typeset("KZ2", 1201);
  EXPECT_TRUE(tex.ok) << tex.message;
}

// The first column under N = 5000 kN (n = 5000000/(12.1 x 400 x 500) = 2.07):
//   N > Nb = 1345960 N: xi = (-0.25 x 5000000 - 0.55 x 370 x 1000)
//     /(-0.25 x 13.3 x 400 x 460 - 370 x 1000) = -1453500/-981800 = 1.4804;
//   xi (1 - 0.5 xi) = 1.4804 x 0.2598 = 0.38459;
//   Mcy = 155400000 + 0.38459 x 13.3 x 400 x 460^2 - 5000000 x (250 - 40)
//       = 155.40 + 432.94 - 1050.00 = -461.66 kN m (-461.67 in single precision).
// The force is beyond what the column carries with any moment: crushed
// under N alone, the column carries no storey shear, Vcy = 0 (a negative
// Vcy1 = 2 Mcy/Hn is never reported as the capacity, nor any Vcy2).
TEST(Type1201, ForceBeyondTheColumnLeavesNoStoreyShearInsteadOfANegativeCapacity) {
  Session s;
  s.open(1201).set(1029, "KZ3").set(1057, 4).set(1007, 5000.0).set(1015, 1000.0);
  s.set(1059, 3000).calculate();
  Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_TRUE(r.boxes.empty()) << r.trace;
  const std::string out = s.file("鉴定柱层间承载力.OUT");
  const std::string verdict = "Mcy≤0，轴向压力超过柱的承载力，柱的层间受剪承载力Vcy=0！";
  expect_in_order(out, {
      " N=  5000.00kN> ξbk×Fcmk×b×h0",
      " Mcy=     -461.67kN·m",
      " " + verdict,
  });
  EXPECT_EQ(qov::e2e::lines_of(out).back(), " " + verdict);
  EXPECT_EQ(out.find("Vcy1"), std::string::npos) << out;
  EXPECT_EQ(out.find("Vcy2"), std::string::npos) << out;
  EXPECT_EQ(r.statuses().back(), verdict);
  expect_in_order(s.book("KZ3", 1201),
                  {R"($M_{cy}\leq0$，轴向压力超过柱的承载力，柱的层间受剪承载力$V_{cy}=0$！\\[9pt])", R"(\end{document})"});
  auto tex = s.typeset("KZ3", 1201);
  EXPECT_TRUE(tex.ok) << tex.message;
}
