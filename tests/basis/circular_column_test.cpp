#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "basis/circular_column.h"
#include "book/book_file.h"
#include "book/swritex.h"
#include "kernel_test.h"
#include "test_support/tex.h"
#include "toolkit/model.h"
#include "toolkit/toolkit.h"

using namespace qov::basis;

namespace {

// (the depths the factor substitutes: a circle D = 500, a = 40)
const char* kDepths = R"($h=D_1= 500mm,\ h_0=h-a_1= 460mm$\\[9pt])";
const char* kEtaFormula =
    R"($\eta_{ns}=1+\frac{1}{1300(M_m/N+e_a)/h_0}(\frac{l_c}{h})^2\zeta_c$\\[9pt])";
const char* kNoEffect =
    R"($M_n/M_m\leq 0.9,\ n\leq 0.9,\ l_c/i\leq34-12M_n/M_m$,\ 不必考虑挠曲二阶效应,\ $\eta_{ns}=1$\\[9pt])";
const char* kEtaResult = " ηns=1+h0/[1300×(e0+ea)]×ζc×(lc/h)^2";
const char* kForceFault = "错误！轴向压力N应大于0，无法计算！";

struct DeltaCase {
  const char* what;
  float A, selector;
  int h;
  float lc, i, N, Mn, Mm;
  float eta_ns, Cm, CmNs;  // Cm stays -1 where it is not set
  Lines book, result;
};

// Circle D = 500, a = 40 (h0 = 460), A = 0.7854*500^2 = 196350, i = 125,
// fc = 14.3; fc A = 2807805 N.
const DeltaCase kDelta[] = {
    // lc/i = 20 <= 34 - 6 = 28, n = 1e6/2807805 = 0.356: no second-order effect.
    {"no second-order effect", 196350.0f, 0.0f, 500, 2500.0f, 125.0f, 1000.0f, 50.0f, 100.0f,
     1.0f, -1.0f, 1.0f,
     {R"($l_c/i=l_c/(0.25D_1)=   2500./(0.25\times 500)= 20.0$\\[9pt])",
      R"($M_n/M_m=   50.00/ 100.00= 0.500$\\[9pt])",
      R"($34-12M_n/M_m=  28.0$,\ 所以$l_c/i\leq34-12M_n/M_m$\\[9pt])",
      R"($n=N/(f_{c1}A_1)= 1000000./(14.3\times  196350.)=0.356$\\[9pt])",
      kNoEffect},
     {}},
    // Mn/Mm = 0.96 > 0.9; lc/i = 40; n = 2e6/2807805 = 0.712. e0 = 1e5/2000 = 50,
    // ea = 20. Cm = 0.7 + 0.288 = 0.988. zeta_c = 0.5*2807805/2e6 = 0.701951.
    // eta_ns = 1 + 10^2*0.701951*460/(1300*70) = 1 + 32289.75/91000 = 1.354833.
    // Cm eta_ns = 1.338574; M = 133.857.
    {"end moments nearly equal", 196350.0f, 0.0f, 500, 5000.0f, 125.0f, 2000.0f, 96.0f, 100.0f,
     1.354833f, 0.988f, 1.338574f,
     {R"($l_c/i=l_c/(0.25D_1)=   5000./(0.25\times 500)= 40.0$\\[9pt])",
      R"($M_n/M_m=   96.00/ 100.00= 0.960$\\[9pt])",
      R"($34-12M_n/M_m=  22.5$,\ 所以$l_c/i>34-12M_n/M_m$\\[9pt])",
      R"($n=N/(f_{c1}A_1)= 2000000./(14.3\times  196350.)=0.712$\\[9pt])",
      R"($e_a=max[D_1/30,\ 20]=      20.0mm$\\[9pt])",
      R"($M_n/M_m>0.9,\ N/(f_{c1}A_1)\leq0.9$,\ 需考虑二阶效应\\[9pt])",
      R"($C_m=0.7+0.3M_n/M_m= 0.99$\\[9pt])",
      R"($\zeta_c=0.5f_{c1}A_1/N=0.5\times14.3\times     196350./ 2000000.=  0.702$)",
      R"(\\[9pt])",
      kDepths,
      kEtaFormula,
      R"(\indent$=1+\frac{1}{1300\times(\frac{  100.000\times10^6}{ 2000000.}+  20.0)/ 460}\times(\frac{ 5000.}{ 500})^2\times 0.702=1.355$\\[9pt])",
      R"($C_m\eta_{ns}= 1.339,\ C_m\eta_{ns}M_m=      133.86kN\bullet m$\\[9pt])"},
     {" Mm=       100.0kN·m; lc/i= 40.0",
      " [lc/i]=34-12Mn/Mm= 22.5; ζc=0.702",
      kEtaResult,
      // 460/(1300*70) = 0.005055
      " =1+ 460./[1300×(  50.00+ 20.00)]× 0.702×( 5000./ 500)^2=1.35483"}},
    // Mn/Mm = -0.5: limit 40 < lc/i = 5600/125 = 44.8; n = 0.356. e0 = 100.
    // Cm = 0.55 -> 0.7; zeta_c = 0.5*2807805/1e6 = 1.404 -> 1.
    // eta_ns = 1 + (5600/500)^2*460/(1300*120) = 1 + 57702.4/156000
    // = 1.369887; Cm eta_ns = 0.958921 <= 1: taken as 1.
    {"slender column, Cm and zeta_c held", 196350.0f, 0.0f, 500, 5600.0f, 125.0f, 1000.0f,
     -50.0f, 100.0f, 1.369887f, 0.7f, 1.0f,
     {R"($l_c/i=l_c/(0.25D_1)=   5600./(0.25\times 500)= 44.8$\\[9pt])",
      R"($M_n/M_m=  -50.00/ 100.00=-0.500$\\[9pt])",
      R"($34-12M_n/M_m=  40.0$,\ 所以$l_c/i>34-12M_n/M_m$\\[9pt])",
      R"($n=N/(f_{c1}A_1)= 1000000./(14.3\times  196350.)=0.356$\\[9pt])",
      R"($e_a=max[D_1/30,\ 20]=      20.0mm$\\[9pt])",
      R"($M_n/M_m\leq0.9,\ N/(f_{c1}A_1)\leq0.9$,\ 需考虑二阶效应\\[9pt])",
      R"($C_m=0.7+0.3M_n/M_m= 0.55$\\[9pt])",
      R"($C_m<0.7$,\ 取$C_m=0.7$\\[9pt])",
      R"($\zeta_c=0.5f_{c1}A_1/N=0.5\times14.3\times     196350./ 1000000.=  1.404$)",
      R"($>1.0$,\ 取$\zeta_c=1.0$\\[9pt])",
      kDepths,
      kEtaFormula,
      R"(\indent$=1+\frac{1}{1300\times(\frac{  100.000\times10^6}{ 1000000.}+  20.0)/ 460}\times(\frac{ 5600.}{ 500})^2\times 1.000=1.370$\\[9pt])",
      R"($C_m\eta_{ns}= 0.959\leq1.0$,\ 取$C_m\eta_{ns}=1.0,\ M=M_m$\\[9pt])"},
     {" Mm=       100.0kN·m; lc/i= 44.8",
      " [lc/i]=34-12Mn/Mm= 40.0; ζc=1.000",
      kEtaResult,
      " =1+ 460./[1300×( 100.00+ 20.00)]× 1.000×( 5600./ 500)^2=1.36989"}},
    // lc/i = 104 > 100 (warned, the calculation goes on); n = 2.7e6/2807805 = 0.962.
    // e0 = 1e5/2700 = 37.04, ei = 57.04; zeta_c = 1403903/2.7e6 = 0.519964;
    // eta_ns = 1 + 26^2*0.519964*460/(1300*57.037) = 1 + 161688.0/74148.1 = 3.180607;
    // Cm = 0.85, Cm eta_ns = 2.703516, M = 270.35.
    {"very slender column, heavy axial force", 196350.0f, 0.0f, 500, 13000.0f, 125.0f,
     2700.0f, 50.0f, 100.0f, 3.180607f, 0.85f, 2.703516f,
     {R"($l_c/i=l_c/(0.25D_1)=  13000./(0.25\times 500)=104.0$\\[9pt])",
      R"($M_n/M_m=   50.00/ 100.00= 0.500$\\[9pt])",
      R"($34-12M_n/M_m=  28.0$,\ 所以$l_c/i>34-12M_n/M_m$\\[9pt])",
      R"($l_c/i>100.0$,\ 应按细长柱计算，这里以下计算不正确！\\[9pt])",
      R"($n=N/(f_{c1}A_1)= 2700000./(14.3\times  196350.)=0.962$\\[9pt])",
      R"($e_a=max[D_1/30,\ 20]=      20.0mm$\\[9pt])",
      R"($M_n/M_m\leq0.9,\ N/(f_{c1}A_1)>0.9$,\ 需考虑二阶效应\\[9pt])",
      R"($C_m=0.7+0.3M_n/M_m= 0.85$\\[9pt])",
      R"($\zeta_c=0.5f_{c1}A_1/N=0.5\times14.3\times     196350./ 2700000.=  0.520$)",
      R"(\\[9pt])",
      kDepths,
      kEtaFormula,
      R"(\indent$=1+\frac{1}{1300\times(\frac{  100.000\times10^6}{ 2700000.}+  20.0)/ 460}\times(\frac{13000.}{ 500})^2\times 0.520=3.181$\\[9pt])",
      R"($C_m\eta_{ns}= 2.704,\ C_m\eta_{ns}M_m=      270.35kN\bullet m$\\[9pt])"},
     {" lc/i>100., 应按细长柱计算，这里以下计算不正确！",
      " Mm=       100.0kN·m; lc/i=104.0",
      " [lc/i]=34-12Mn/Mm= 28.0; ζc=0.520",
      kEtaResult,
      " =1+ 460./[1300×(  37.04+ 20.00)]× 0.520×(13000./ 500)^2=3.18061"}},
    // Both tests above 0.9: Mn/Mm = 0.96, n = 2.9e6/2807805 = 1.033. e0 = 34.48;
    // zeta_c = 1403903/2.9e6 = 0.484104; eta_ns = 1 + 100*0.484104*460/(1300*54.483)
    // = 1.314409; Cm eta_ns = 0.988*1.314409 = 1.298636, M = 129.86.
    {"both ratios above 0.9", 196350.0f, 0.0f, 500, 5000.0f, 125.0f, 2900.0f, 96.0f, 100.0f,
     1.314409f, 0.988f, 1.298636f,
     {R"($l_c/i=l_c/(0.25D_1)=   5000./(0.25\times 500)= 40.0$\\[9pt])",
      R"($M_n/M_m=   96.00/ 100.00= 0.960$\\[9pt])",
      R"($34-12M_n/M_m=  22.5$,\ 所以$l_c/i>34-12M_n/M_m$\\[9pt])",
      R"($n=N/(f_{c1}A_1)= 2900000./(14.3\times  196350.)=1.033$\\[9pt])",
      R"($e_a=max[D_1/30,\ 20]=      20.0mm$\\[9pt])",
      R"($M_n/M_m>0.9,\ N/(f_{c1}A_1)>0.9$,\ 需考虑二阶效应\\[9pt])",
      R"($C_m=0.7+0.3M_n/M_m= 0.99$\\[9pt])",
      R"($\zeta_c=0.5f_{c1}A_1/N=0.5\times14.3\times     196350./ 2900000.=  0.484$)",
      R"(\\[9pt])",
      kDepths,
      kEtaFormula,
      R"(\indent$=1+\frac{1}{1300\times(\frac{  100.000\times10^6}{ 2900000.}+  20.0)/ 460}\times(\frac{ 5000.}{ 500})^2\times 0.484=1.314$\\[9pt])",
      R"($C_m\eta_{ns}= 1.299,\ C_m\eta_{ns}M_m=      129.86kN\bullet m$\\[9pt])"},
     {" Mm=       100.0kN·m; lc/i= 40.0",
      " [lc/i]=34-12Mn/Mm= 22.5; ζc=0.484",
      kEtaResult,
      " =1+ 460./[1300×(  34.48+ 20.00)]× 0.484×( 5000./ 500)^2=1.31441"}},
    // Rectangular texts: h = 500, i = 0.289*500 = 144.5, lc/i = 3000/144.5 = 20.76;
    // A = 400*500; n = 1e6/(14.3*200000) = 0.350.
    {"rectangular texts", 200000.0f, 1.0f, 500, 3000.0f, 144.5f, 1000.0f, 50.0f, 100.0f, 1.0f,
     -1.0f, 1.0f,
     {R"($l_c/i=l_c/(0.289h_c)= 3000./(0.289\times 500)= 20.8$\\[9pt])",
      R"($M_n/M_m=   50.00/ 100.00= 0.500$\\[9pt])",
      R"($34-12M_n/M_m=  28.0$,\ 所以$l_c/i\leq34-12M_n/M_m$\\[9pt])",
      R"($n=N/(f_{c1}A_1)= 1000000./(14.3\times  200000.)=0.350$\\[9pt])",
      kNoEffect},
     {}},
    // No end moment: Mn/Mm is taken as 1 (> 0.9, counted) with e0 = 0, ei = 20;
    // zeta_c = 1.404 -> 1; eta_ns = 1 + 25*460/(1300*20) = 1.442308; Cm = 1, M = 0.
    {"no end moment", 196350.0f, 0.0f, 500, 2500.0f, 125.0f, 1000.0f, 0.0f, 0.0f, 1.442308f,
     1.0f, 1.442308f,
     {R"($l_c/i=l_c/(0.25D_1)=   2500./(0.25\times 500)= 20.0$\\[9pt])",
      R"($M_n/M_m=    0.00/   0.00$,\ $M_m=0$,\ 取$M_n/M_m= 1.000$\\[9pt])",
      R"($34-12M_n/M_m=  22.0$,\ 所以$l_c/i\leq34-12M_n/M_m$\\[9pt])",
      R"($n=N/(f_{c1}A_1)= 1000000./(14.3\times  196350.)=0.356$\\[9pt])",
      R"($e_a=max[D_1/30,\ 20]=      20.0mm$\\[9pt])",
      R"($M_n/M_m>0.9,\ N/(f_{c1}A_1)\leq0.9$,\ 需考虑二阶效应\\[9pt])",
      R"($C_m=0.7+0.3M_n/M_m= 1.00$\\[9pt])",
      R"($\zeta_c=0.5f_{c1}A_1/N=0.5\times14.3\times     196350./ 1000000.=  1.404$)",
      R"($>1.0$,\ 取$\zeta_c=1.0$\\[9pt])",
      kDepths,
      kEtaFormula,
      R"(\indent$=1+\frac{1}{1300\times(\frac{    0.000\times10^6}{ 1000000.}+  20.0)/ 460}\times(\frac{ 2500.}{ 500})^2\times 1.000=1.442$\\[9pt])",
      R"($C_m\eta_{ns}= 1.442,\ C_m\eta_{ns}M_m=        0.00kN\bullet m$\\[9pt])"},
     {" Mm=         0.0kN·m; lc/i= 20.0",
      " [lc/i]=34-12Mn/Mm= 22.0; ζc=1.000",
      kEtaResult,
      " =1+ 460./[1300×(   0.00+ 20.00)]× 1.000×( 2500./ 500)^2=1.44231"}},
    // No axial force: reported, eta_ns = Cm eta_ns = 1.
    {"no axial force", 196350.0f, 0.0f, 500, 2500.0f, 125.0f, 0.0f, 50.0f, 100.0f, 1.0f, -1.0f,
     1.0f,
     {R"($l_c/i=l_c/(0.25D_1)=   2500./(0.25\times 500)= 20.0$\\[9pt])",
      R"($M_n/M_m=   50.00/ 100.00= 0.500$\\[9pt])",
      R"($34-12M_n/M_m=  28.0$,\ 所以$l_c/i\leq34-12M_n/M_m$\\[9pt])",
      std::string(kForceFault) + R"(\\[9pt])"},
     {std::string(" ") + kForceFault}},
};

// The lines of one stream from the first that begins with `from`.
Lines from(const Lines& lines, const std::string& from) {
  auto it = std::find_if(lines.begin(), lines.end(),
                         [&](const std::string& l) { return l.rfind(from, 0) == 0; });
  return Lines(it, lines.end());
}

struct CircleCase {
  const char* what;
  int D, lc;
  float As, N, Mn, Mm;
  float As_after, M2max;
  Lines book_head, book_tail, result_head, result_tail;
};

// a = 40, fc = 14.3, fy = 300, Ac = 0.7854 D^2. emax is the circular-section
// eccentricity of GB50010-2010 E.0.4 under N: alpha halved from 0.625 on
// [0.1, 0.625] until the resistance alpha(1 - sin2pi.alpha/2pi.alpha) fc A +
// (alpha - (1.25 - 2 alpha)) fy As lies within 200 N of N, then
// M = [0.667 fc A r sin^3(pi.alpha) + fy As rs (sin pi.alpha + sin pi.alpha_t)]/pi.
const CircleCase kCircle[] = {
    // D = 601: r = 300.5 (the half millimetre kept, as the moment formula
    // takes it), rs = 260.5, rs/r = 0.86689; As = 3000*0.86689/0.86 = 3024.03
    // (whole millimetres, 300 and 260, gave 3023.26 under r_1 = 300.5 in the
    // moment: one name, two values). A = 283686.6, emax = M/1.6e6 = 242.5. ea = 601/30 = 20.03; i = 150.25 (an exact half, shown 150.2),
    // lc/i = 3005/150.25 = 20 <= 28, n = 1.6e6/(14.3*283687) = 0.394: eta_ns = 1.
    // e2max = 242.5 - 20.0 = 222.5 as printed; M2max = 1.6e6*222.5 = 356.00e6.
    {"no second-order effect", 601, 3005, 3000.0f, 1600.0f, 80.0f, 160.0f, 3024.03f, 356.0e6f,
     {R"($r_1=D_1/2= 300.5mm,\ r_{s1}=r_1-a_1= 260.5mm,\ A_{s0}=   3000.0mm^2$\\[9pt])",
      R"(折减系数$C=0.86/(r_{s1}/r_1)=0.86/(   260.5/   300.5)=0.86/       0.867= 0.992$\\[9pt])",
      R"(折减前纵筋面积$A_{s1}=A_{s0}/C=      3000.0\times  0.867/0.86=      3024.0mm^2$\\[9pt])"},
     {R"($e_2=M_m/N=   160.00\times10^3/  1600.00=    100.0mm$\\[9pt])",
      R"($e_a=max\{\frac{D_1}{30},\ 20\}=max\{\frac{ 601}{30},\ 20\}=   20.0mm$\\[9pt])",
      R"(圆截面回转半径$i=D_1/4=  150.2mm,\ l_c/i=    20.00$\\[9pt])",
      R"($l_c/i=l_c/(0.25D_1)=   3005./(0.25\times 601)= 20.0$\\[9pt])",
      R"($M_n/M_m=   80.00/ 160.00= 0.500$\\[9pt])",
      R"($34-12M_n/M_m=  28.0$,\ 所以$l_c/i\leq34-12M_n/M_m$\\[9pt])",
      R"($n=N/(f_{c1}A_1)= 1600000./(14.3\times  283687.)=0.394$\\[9pt])",
      kNoEffect,
      R"(原柱端能承担的最大偏心距$e_{2max}=e_{max}-e_a=    242.5- 20.0=    222.5mm$\\[9pt])",
      R"(原柱端能承担的最大弯矩$M_{2max}=Ne_{2max}=   1600000.0\times    222.5=   356.00kN\bullet m$\\[9pt])"},
     {" D1= 601mm, Fc1=14.3N/mm^2, r1=D1/2= 300.5mm, rs1=r1-a1= 260.5mm, As0=   3000.0mm^2",
      " 折减系数C=0.86/(rs1/r1)=0.86/(   260.5/   300.5)=0.86/0.867= 0.992",
      " 折减前纵筋面积As1=As0/C=      3000.0×  0.867/0.86=      3024.0mm^2"},
     {" 圆截面回转半径i=D1/4=  150.2mm, lc/i=    20.00"}},
    // D = 500: r = 250, rs = 210, As = 2000*0.84/0.86 = 1953.49. N = 1800:
    // alpha = 0.533932, M = 206.673e6, emax = 114.82. e2 = 150e3/1800 = 83.33,
    // ea = 20, lc/i = 6000/125 = 48 > 28, n = 1.8e6/2807805 = 0.641.
    // zeta_c = 1403903/1.8e6 = 0.779946; eta_ns = 1 + 144*0.779946*460/(1300*103.333)
    // = 1.384593; Cm = 0.85, Cm eta_ns = 1.176904, M = 176.54.
    // Again with the existing concrete: the same eta_ns. emax = Cm eta_ns e2max
    // + ea (GB50010-2010 6.2.4-1):
    // e2max = (114.818 - 20)/1.176904 = 80.566 to one place, worked from its
    // line's numbers (Cm and eta_ns in F5.3) and taken as printed:
    // (114.8 - 20.0)/(0.850 x 1.385) = 94.8/1.17725 = 80.527, 80.5;
    // M2max = 1.8e6 x 80.5 = 144.90e6 (with eta_ns alone it was 68.48 and
    // 123.27e6; worked in full 80.566 and 145.02e6 under a line that gave 80.5).
    {"second-order effect", 500, 6000, 2000.0f, 1800.0f, 75.0f, 150.0f, 1953.488f, 144.9e6f,
     {R"($r_1=D_1/2= 250mm,\ r_{s1}=r_1-a_1= 210mm,\ A_{s0}=   2000.0mm^2$\\[9pt])",
      R"(折减系数$C=0.86/(r_{s1}/r_1)=0.86/(   210/   250)=0.86/       0.840= 1.024$\\[9pt])",
      R"(折减前纵筋面积$A_{s1}=A_{s0}/C=      2000.0\times  0.840/0.86=      1953.5mm^2$\\[9pt])"},
     {R"($e_2=M_m/N=   150.00\times10^3/  1800.00=     83.3mm$\\[9pt])",
      R"($e_a=max\{\frac{D_1}{30},\ 20\}=max\{\frac{ 500}{30},\ 20\}=   20.0mm$\\[9pt])",
      R"(圆截面回转半径$i=D_1/4=  125.0mm,\ l_c/i=    48.00$\\[9pt])",
      R"($l_c/i=l_c/(0.25D_1)=   6000./(0.25\times 500)= 48.0$\\[9pt])",
      R"($M_n/M_m=   75.00/ 150.00= 0.500$\\[9pt])",
      R"($34-12M_n/M_m=  28.0$,\ 所以$l_c/i>34-12M_n/M_m$\\[9pt])",
      R"($n=N/(f_{c1}A_1)= 1800000./(14.3\times  196350.)=0.641$\\[9pt])",
      R"($e_a=max[D_1/30,\ 20]=      20.0mm$\\[9pt])",
      R"($M_n/M_m\leq0.9,\ N/(f_{c1}A_1)\leq0.9$,\ 需考虑二阶效应\\[9pt])",
      R"($C_m=0.7+0.3M_n/M_m= 0.85$\\[9pt])",
      R"($\zeta_c=0.5f_{c1}A_1/N=0.5\times14.3\times     196350./ 1800000.=  0.780$)",
      R"(\\[9pt])",
      kDepths,
      kEtaFormula,
      R"(\indent$=1+\frac{1}{1300\times(\frac{  150.000\times10^6}{ 1800000.}+  20.0)/ 460}\times(\frac{ 6000.}{ 500})^2\times 0.780=1.385$\\[9pt])",
      R"($C_m\eta_{ns}= 1.177,\ C_m\eta_{ns}M_m=      176.54kN\bullet m$\\[9pt])",
      R"($\zeta_c=\frac{0.5f_{c1}A_1}{N}=\frac{0.5\times14.300\times     196350.}{    1800000.}=     0.780$)",
      R"(\\[9pt])",
      R"($\eta_{ns}=1+\frac{1}{1300(e_2+e_a)/h_0}(\frac{l_c}{h})^2\zeta_c$\\[9pt])",
      R"(\indent$=1+\frac{1}{1300\times(     83.3+  20.0)/ 460}(\frac{   6000}{ 500})^2\times0.780=1.385$\\[9pt])",
      R"(原柱端能承担的最大偏心距$e_{2max}=(e_{max}-e_a)/(C_m\eta_{ns})$\\[9pt])",
      R"(\indent$=(    114.8- 20.0)/(0.850\times1.385)=     80.5mm$\\[9pt])",
      R"(原柱端能承担的最大弯矩$M_{2max}=Ne_{2max}=   1800000.0\times     80.5=   144.90kN\bullet m$\\[9pt])"},
     {" D1= 500mm, Fc1=14.3N/mm^2, r1=D1/2= 250mm, rs1=r1-a1= 210mm, As0=   2000.0mm^2",
      " 折减系数C=0.86/(rs1/r1)=0.86/(   210/   250)=0.86/0.840= 1.024",
      " 折减前纵筋面积As1=As0/C=      2000.0×  0.840/0.86=      1953.5mm^2"},
     {" 圆截面回转半径i=D1/4=  125.0mm, lc/i=    48.00",
      " Mm=       150.0kN·m; lc/i= 48.0",
      " [lc/i]=34-12Mn/Mm= 28.0; ζc=0.780",
      kEtaResult,
      " =1+ 460./[1300×(  83.33+ 20.00)]× 0.780×( 6000./ 500)^2=1.38459",
      " ζc=0.5×Fc1×A1/N=   0.780",
      // 460/(1300*103.333) = 0.0034243
      " h0/[1300×(e2+ea)]= 460./[1300×(    83.33+ 20.00)]=0.00342"}},
    // N = 800: alpha = 0.395441, M = 202.315e6, emax = 252.89. e2 = 125, n = 0.285,
    // Mn/Mm = -0.2: limit 36.4 < 48; Cm = 0.64 -> 0.7; zeta_c = 1.754878 -> 1;
    // eta_ns = 1 + 144*460/(1300*145) = 1.351406; Cm eta_ns = 0.945984 -> 1.
    // e2max = 252.89 - 20 = 232.89 (M = M2: Cm eta_ns taken as 1; with
    // eta_ns alone it was 172.33); as printed 252.9 - 20.0 = 232.9,
    // M2max = 0.8e6 x 232.9 = 186.32e6 (186.31 from 232.894 in full).
    {"zeta_c held to 1 with the existing concrete", 500, 6000, 2000.0f, 800.0f, -20.0f, 100.0f,
     1953.488f, 186.32e6f,
     {R"($r_1=D_1/2= 250mm,\ r_{s1}=r_1-a_1= 210mm,\ A_{s0}=   2000.0mm^2$\\[9pt])",
      R"(折减系数$C=0.86/(r_{s1}/r_1)=0.86/(   210/   250)=0.86/       0.840= 1.024$\\[9pt])",
      R"(折减前纵筋面积$A_{s1}=A_{s0}/C=      2000.0\times  0.840/0.86=      1953.5mm^2$\\[9pt])"},
     {R"($e_2=M_m/N=   100.00\times10^3/   800.00=    125.0mm$\\[9pt])",
      R"($e_a=max\{\frac{D_1}{30},\ 20\}=max\{\frac{ 500}{30},\ 20\}=   20.0mm$\\[9pt])",
      R"(圆截面回转半径$i=D_1/4=  125.0mm,\ l_c/i=    48.00$\\[9pt])",
      R"($l_c/i=l_c/(0.25D_1)=   6000./(0.25\times 500)= 48.0$\\[9pt])",
      R"($M_n/M_m=  -20.00/ 100.00=-0.200$\\[9pt])",
      R"($34-12M_n/M_m=  36.4$,\ 所以$l_c/i>34-12M_n/M_m$\\[9pt])",
      R"($n=N/(f_{c1}A_1)=  800000./(14.3\times  196350.)=0.285$\\[9pt])",
      R"($e_a=max[D_1/30,\ 20]=      20.0mm$\\[9pt])",
      R"($M_n/M_m\leq0.9,\ N/(f_{c1}A_1)\leq0.9$,\ 需考虑二阶效应\\[9pt])",
      R"($C_m=0.7+0.3M_n/M_m= 0.64$\\[9pt])",
      R"($C_m<0.7$,\ 取$C_m=0.7$\\[9pt])",
      R"($\zeta_c=0.5f_{c1}A_1/N=0.5\times14.3\times     196350./  800000.=  1.755$)",
      R"($>1.0$,\ 取$\zeta_c=1.0$\\[9pt])",
      kDepths,
      kEtaFormula,
      R"(\indent$=1+\frac{1}{1300\times(\frac{  100.000\times10^6}{  800000.}+  20.0)/ 460}\times(\frac{ 6000.}{ 500})^2\times 1.000=1.351$\\[9pt])",
      R"($C_m\eta_{ns}= 0.946\leq1.0$,\ 取$C_m\eta_{ns}=1.0,\ M=M_m$\\[9pt])",
      R"($\zeta_c=\frac{0.5f_{c1}A_1}{N}=\frac{0.5\times14.300\times     196350.}{     800000.}$)",
      R"($>1.0$,\ 取$\zeta_c=1.0$\\[9pt])",
      R"($\eta_{ns}=1+\frac{1}{1300(e_2+e_a)/h_0}(\frac{l_c}{h})^2\zeta_c$\\[9pt])",
      R"(\indent$=1+\frac{1}{1300\times(    125.0+  20.0)/ 460}(\frac{   6000}{ 500})^2\times1.000=1.351$\\[9pt])",
      R"($C_m\eta_{ns}=0.700\times1.351<1$,\ 取$C_m\eta_{ns}=1$,\ 原柱端能承担的最大偏心距$e_{2max}=e_{max}-e_a=    252.9- 20.0=    232.9mm$\\[9pt])",
      R"(原柱端能承担的最大弯矩$M_{2max}=Ne_{2max}=    800000.0\times    232.9=   186.32kN\bullet m$\\[9pt])"},
     {" D1= 500mm, Fc1=14.3N/mm^2, r1=D1/2= 250mm, rs1=r1-a1= 210mm, As0=   2000.0mm^2",
      " 折减系数C=0.86/(rs1/r1)=0.86/(   210/   250)=0.86/0.840= 1.024",
      " 折减前纵筋面积As1=As0/C=      2000.0×  0.840/0.86=      1953.5mm^2"},
     {" 圆截面回转半径i=D1/4=  125.0mm, lc/i=    48.00",
      " Mm=       100.0kN·m; lc/i= 48.0",
      " [lc/i]=34-12Mn/Mm= 36.4; ζc=1.000",
      kEtaResult,
      " =1+ 460./[1300×( 125.00+ 20.00)]× 1.000×( 6000./ 500)^2=1.35141",
      " 0.5×Fc1×A1/N=   1.755>1, 取ζc=1.0",
      // 460/(1300*145) = 0.0024403
      " h0/[1300×(e2+ea)]= 460./[1300×(   125.00+ 20.00)]=0.00244"}},
    // No axial force: the bar area is converted, then the force is reported and
    // M2max = 0.
    {"no axial force", 500, 6000, 2000.0f, 0.0f, 0.0f, 0.0f, 1953.488f, 0.0f,
     {R"($r_1=D_1/2= 250mm,\ r_{s1}=r_1-a_1= 210mm,\ A_{s0}=   2000.0mm^2$\\[9pt])",
      R"(折减系数$C=0.86/(r_{s1}/r_1)=0.86/(   210/   250)=0.86/       0.840= 1.024$\\[9pt])",
      R"(折减前纵筋面积$A_{s1}=A_{s0}/C=      2000.0\times  0.840/0.86=      1953.5mm^2$\\[9pt])",
      std::string(kForceFault) + R"(\\[9pt])"},
     {},
     {" D1= 500mm, Fc1=14.3N/mm^2, r1=D1/2= 250mm, rs1=r1-a1= 210mm, As0=   2000.0mm^2",
      " 折减系数C=0.86/(rs1/r1)=0.86/(   210/   250)=0.86/0.840= 1.024",
      " 折减前纵筋面积As1=As0/C=      2000.0×  0.840/0.86=      1953.5mm^2",
      std::string(" ") + kForceFault},
     {}},
};

// The lines written by `body` typeset by xelatex under the head of a book
// (basis/<name>.pdf under the artifacts folder).
void typeset(const char* name, int code, const char* title,
             const std::function<void(qov::Report&)>& body) {
  qov::tk::reset_model();
  WDialogLoad(106);
  BookFile book(std::string(name) + ".tex");
  qov::Report& rp = book.rp;
  qov::book::TEXHEAD2(rp, 2026, 3, 7, code, standards_of(code), "KZ1", title);
  body(rp);
  rp.book("\\end{document}");
  book.close();
  auto r = qov::test::typeset(book.path(), qov::test::artifacts_dir() / "basis");
  ASSERT_TRUE(r.ok) << r.message;
  EXPECT_GE(r.pages, 1);
}

}  // namespace

class CircularColumn : public KernelTest {};

TEST_F(CircularColumn, SecondOrderFactors) {
  for (const DeltaCase& c : kDelta) {
    float eta = -1.0f, Cm = -1.0f, CmNs = -1.0f;
    EXPECT_EQ(SCPDELTA(rp, 40, c.A, c.selector, c.h, 0.0f, 14.3f, c.lc, c.i, c.N, c.Mn, c.Mm, eta, Cm, CmNs), "");
    EXPECT_NEAR(eta, c.eta_ns, 2e-6f) << c.what;
    EXPECT_NEAR(Cm, c.Cm, 1e-6f) << c.what;
    EXPECT_NEAR(CmNs, c.CmNs, 2e-6f) << c.what;
    EXPECT_EQ(b9(), c.book) << c.what;
    EXPECT_EQ(r8(), c.result) << c.what;
  }
  EXPECT_EQ(status(), kForceFault);
}

TEST_F(CircularColumn, LargestEndMoment) {
  for (const CircleCase& c : kCircle) {
    float As = c.As, M2max = -1.0f;
    const float Ac = 0.7854f * static_cast<float>(c.D) * static_cast<float>(c.D);
    EXPECT_EQ(CCIRCFH(rp, 40, c.D, c.lc, 0, Ac, As, 14.3f, 300.0f, c.Mn, c.Mm, c.N, M2max), "");
    EXPECT_NEAR(As, c.As_after, 1e-3f) << c.what;
    EXPECT_NEAR(M2max, c.M2max, 2e-5f * c.M2max + 1.0f) << c.what;
    const Lines book = b9(), result = r8();
    // The lines of the circular-section capacity come between head and tail.
    ASSERT_GE(book.size(), c.book_head.size()) << c.what;
    EXPECT_EQ(Lines(book.begin(), book.begin() + c.book_head.size()), c.book_head) << c.what;
    ASSERT_GE(result.size(), c.result_head.size()) << c.what;
    EXPECT_EQ(Lines(result.begin(), result.begin() + c.result_head.size()), c.result_head)
        << c.what;
    if (!c.book_tail.empty()) {
      EXPECT_EQ(from(book, "$e_2=M_m/N="), c.book_tail) << c.what;
      EXPECT_EQ(from(result, " 圆截面回转半径"), c.result_tail) << c.what;
    } else {
      EXPECT_EQ(book.size(), c.book_head.size()) << c.what;
      EXPECT_EQ(result.size(), c.result_head.size()) << c.what;
    }
  }
}

TEST(CircularColumnBook, EveryBranchTypesets) {
  typeset("circular_column", 120, "偏心受压圆柱增大截面设计", [&](qov::Report& rp) {
    float eta, Cm, CmNs, M2max;
    const float A = 196350.0f;
    EXPECT_EQ(SCPDELTA(rp, 40, A, 0.0f, 500, 0.0f, 14.3f, 2500.0f, 125.0f, 1000.0f, 50.0f, 100.0f, eta, Cm,
             CmNs), "");
    EXPECT_EQ(SCPDELTA(rp, 40, A, 0.0f, 500, 0.0f, 14.3f, 5000.0f, 125.0f, 2000.0f, 96.0f, 100.0f, eta, Cm,
             CmNs), "");
    EXPECT_EQ(SCPDELTA(rp, 40, A, 0.0f, 500, 0.0f, 14.3f, 5600.0f, 125.0f, 1000.0f, -50.0f, 100.0f, eta, Cm,
             CmNs), "");
    EXPECT_EQ(SCPDELTA(rp, 40, A, 0.0f, 500, 0.0f, 14.3f, 13000.0f, 125.0f, 2700.0f, 50.0f, 100.0f, eta, Cm,
             CmNs), "");
    EXPECT_EQ(SCPDELTA(rp, 40, A, 0.0f, 500, 0.0f, 14.3f, 5000.0f, 125.0f, 2900.0f, 96.0f, 100.0f, eta, Cm,
             CmNs), "");
    EXPECT_EQ(SCPDELTA(rp, 40, 200000.0f, 1.0f, 500, 0.0f, 14.3f, 3000.0f, 144.5f, 1000.0f, 50.0f, 100.0f,
             eta, Cm, CmNs), "");
    EXPECT_EQ(SCPDELTA(rp, 40, A, 0.0f, 500, 0.0f, 14.3f, 2500.0f, 125.0f, 1000.0f, 0.0f, 0.0f, eta, Cm,
             CmNs), "");
    EXPECT_EQ(SCPDELTA(rp, 40, A, 0.0f, 500, 0.0f, 14.3f, 2500.0f, 125.0f, 0.0f, 50.0f, 100.0f, eta, Cm,
             CmNs), "");
    struct Column {
      int D, lc;
      float N, Mn, Mm;
    } columns[] = {{601, 3005, 1600.0f, 80.0f, 160.0f}, {500, 6000, 1800.0f, 75.0f, 150.0f},
                   {500, 6000, 800.0f, -20.0f, 100.0f}, {500, 6000, 0.0f, 0.0f, 0.0f},
                   {400, 4000, 9000.0f, 10.0f, 20.0f}};
    for (const Column& c : columns) {
      float As = 2000.0f;
      EXPECT_EQ(CCIRCFH(rp, 40, c.D, c.lc, 0, 0.7854f * c.D * c.D, As, 14.3f, 300.0f, c.Mn, c.Mm, c.N, M2max), "");
    }
  });
}
