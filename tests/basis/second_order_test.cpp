#include <gtest/gtest.h>

#include "basis/second_order.h"
#include "basis_streams.h"

using namespace qov::basis;

namespace {

// The second-order steps as the strut-braced column (306) and the steel
// jacket (409) set them; the other types take the defaults.
qov::basis::SecondOrderMethod method_of(int code) {
  return {code == 306 ? "N_{01}" : "N", code != 409};
}

struct Case {
  const char* what;
  int code, a, b, h, lc, method;
  float fc, e0, ratio, N;
  float Cm, ei, eta_ns;
  Lines book, result;
};

// The eta_ns formula pieces that every counted case writes.
const char* kEtaFormula =
    R"($\eta_{ns}=1+\frac{1}{1300(e_0+e_a)/h_0}(\frac{l_c}{h})^2\zeta_c$\\[9pt])";

const Case kCases[] = {
    // b = 400, h = 500, a = 40: h0 = 460; ea = 500/30 = 16.7 -> 20; ei = 220.
    // Mn/Mm = 0.95 > 0.9 counts at once; Cm = 0.7 + 0.3*0.95 = 0.985.
    // zeta_c = 0.5*14.3*200000/1e6 = 1.43 -> 1.
    // eta_ns = 1 + (4000/500)^2 * 1 * 460/(1300*220) = 1 + 29440/286000 = 1.102937.
    // Cm eta_ns = 1.086393 >= 1: ei = 1.086393*200 + 20 = 237.28.
    {"ratio above 0.9, zeta_c held to 1, method 0",
     110, 40, 400, 500, 4000, 0, 14.3f, 200.0f, 0.95f, 1000.0f,
     0.985f, 237.2786f, 1.102937f,
     {R"($e_0+e_a=    200.0+     20.0=    220.0mm$\\[9pt])",
      R"($M_n/M_m>0.9$,\ 考虑自身挠曲二阶效应\\[9pt])",
      R"($C_m=0.7+0.3\frac{M_n}{M_m}=0.7+0.3\times( 0.950)=  0.985$\\[9pt])",
      R"($\zeta_c=\frac{0.5f_cA_c}{N}=\frac{0.5\times14.300\times      200000}{    1000000.}=     1.430$)",
      R"($>1.0$,\ 取$\zeta_c=1.0$\\[9pt])",
      kEtaFormula,
      R"(\indent$=1+\frac{1}{1300\times(    200.0+  20.0)/ 460}(\frac{   4000}{ 500})^2\times1.000=1.103$\\[9pt])",
      R"($e_i=C_m\eta_{ns}e_0+e_a=0.985\times1.103\times 200.0+  20.0=  237.3mm$\\[9pt])"},
     {" Lc=   4000mm; e0=    200.00 mm; Mn/Mm= 0.950; ea=   20.00 mm",
      " Cm=0.985; ζc=0.5×Fc×Ac/N=   1.430; 取ζc=1.0",
      // 460/286000 = 0.0016084
      " h0/[1300×(e0+ea)]= 460./[1300×(   200.00+ 20.00)]=0.00161",
      " ηns=1.103",
      " ei=Cm×ηns×e0+ea=0.985×1.103× 200.0+  20.0=  237.3mm"}},

    // The same column for code 306: the force is named N01.
    {"code 306 names N01",
     306, 40, 400, 500, 4000, 0, 14.3f, 200.0f, 0.95f, 1000.0f,
     0.985f, 237.2786f, 1.102937f,
     {R"($e_0+e_a=    200.0+     20.0=    220.0mm$\\[9pt])",
      R"($M_n/M_m>0.9$,\ 考虑自身挠曲二阶效应\\[9pt])",
      R"($C_m=0.7+0.3\frac{M_n}{M_m}=0.7+0.3\times( 0.950)=  0.985$\\[9pt])",
      R"($\zeta_c=\frac{0.5f_cA_c}{N_{01}}=\frac{0.5\times14.300\times      200000}{    1000000.}=     1.430$)",
      R"($>1.0$,\ 取$\zeta_c=1.0$\\[9pt])",
      kEtaFormula,
      R"(\indent$=1+\frac{1}{1300\times(    200.0+  20.0)/ 460}(\frac{   4000}{ 500})^2\times1.000=1.103$\\[9pt])",
      R"($e_i=C_m\eta_{ns}e_0+e_a=0.985\times1.103\times 200.0+  20.0=  237.3mm$\\[9pt])"},
     {" Lc=   4000mm; e0=    200.00 mm; Mn/Mm= 0.950; ea=   20.00 mm",
      " Cm=0.985; ζc=0.5×Fc×Ac/N=   1.430; 取ζc=1.0",
      " h0/[1300×(e0+ea)]= 460./[1300×(   200.00+ 20.00)]=0.00161",
      " ηns=1.103",
      " ei=Cm×ηns×e0+ea=0.985×1.103× 200.0+  20.0=  237.3mm"}},

    // Code 409 with method 2 stops after eta_ns: no psi line, ei = e0 + ea.
    {"code 409, method 2",
     409, 40, 400, 500, 4000, 2, 14.3f, 200.0f, 0.95f, 1000.0f,
     0.985f, 220.0f, 1.102937f,
     {R"($e_0+e_a=    200.0+     20.0=    220.0mm$\\[9pt])",
      R"($M_n/M_m>0.9$,\ 考虑自身挠曲二阶效应\\[9pt])",
      R"($C_m=0.7+0.3\frac{M_n}{M_m}=0.7+0.3\times( 0.950)=  0.985$\\[9pt])",
      R"($\zeta_c=\frac{0.5f_cA_c}{N}=\frac{0.5\times14.300\times      200000}{    1000000.}=     1.430$)",
      R"($>1.0$,\ 取$\zeta_c=1.0$\\[9pt])",
      kEtaFormula,
      R"(\indent$=1+\frac{1}{1300\times(    200.0+  20.0)/ 460}(\frac{   4000}{ 500})^2\times1.000=1.103$\\[9pt])"},
     {" Lc=   4000mm; e0=    200.00 mm; Mn/Mm= 0.950; ea=   20.00 mm",
      " Cm=0.985; ζc=0.5×Fc×Ac/N=   1.430; 取ζc=1.0",
      " h0/[1300×(e0+ea)]= 460./[1300×(   200.00+ 20.00)]=0.00161",
      " ηns=1.103"}},

    // A method other than 0, 1, 2 ends after eta_ns as well.
    {"unknown method",
     110, 40, 400, 500, 4000, 3, 14.3f, 200.0f, 0.95f, 1000.0f,
     0.985f, 220.0f, 1.102937f,
     {R"($e_0+e_a=    200.0+     20.0=    220.0mm$\\[9pt])",
      R"($M_n/M_m>0.9$,\ 考虑自身挠曲二阶效应\\[9pt])",
      R"($C_m=0.7+0.3\frac{M_n}{M_m}=0.7+0.3\times( 0.950)=  0.985$\\[9pt])",
      R"($\zeta_c=\frac{0.5f_cA_c}{N}=\frac{0.5\times14.300\times      200000}{    1000000.}=     1.430$)",
      R"($>1.0$,\ 取$\zeta_c=1.0$\\[9pt])",
      kEtaFormula,
      R"(\indent$=1+\frac{1}{1300\times(    200.0+  20.0)/ 460}(\frac{   4000}{ 500})^2\times1.000=1.103$\\[9pt])"},
     {" Lc=   4000mm; e0=    200.00 mm; Mn/Mm= 0.950; ea=   20.00 mm",
      " Cm=0.985; ζc=0.5×Fc×Ac/N=   1.430; 取ζc=1.0",
      " h0/[1300×(e0+ea)]= 460./[1300×(   200.00+ 20.00)]=0.00161",
      " ηns=1.103"}},

    // h = 300: ea = 10 -> 20; i = 86.7; lc/i = 4000/86.7 = 46.14 > 34 + 6 = 40.
    // Cm = 0.7 - 0.15 = 0.55 -> 0.7. N = 0: zeta_c = 0.2 + 2.7*120/265 = 1.4226 -> 1.
    // eta_ns = 1 + (4000/300)^2 * 265/(1300*120) = 1 + 47111.1/156000 = 1.301994.
    // psi Cm eta_ns = 1.3*0.7*1.301994 = 1.184815: ei = 118.4815 + 20 = 138.48.
    {"Cm raised to 0.7, zeta_c by eccentricity, psi = 1.3",
     116, 35, 300, 300, 4000, 2, 14.3f, 100.0f, -0.5f, 0.0f,
     0.7f, 138.4815f, 1.301994f,
     {R"($e_0+e_a=    100.0+     20.0=    120.0mm$\\[9pt])",
      R"($i=0.289h_c=  86.70mm$\\[9pt])",
      R"($M_n/M_m \leq 0.9$\\[9pt])",
      R"(但$\frac{l_c}{i}=\frac{   4000}{  86.70}= 46.14>34-12(M_n/M_m)= 40.00$考虑自身挠曲二阶效应\\[9pt])",
      R"($C_m=0.7+0.3\frac{M_n}{M_m}=0.7+0.3\times(-0.500)=  0.550<0.7$,\ 取$C_m=0.7$\\[9pt])",
      R"($\zeta_c=0.2+2.7\frac{e_0+e_a}{h_0}=0.2+2.7\times\frac{    120.0}{ 265}=  1.423$)",
      R"($>1.0$,\ 取$\zeta_c=1.0$\\[9pt])",
      kEtaFormula,
      R"(\indent$=1+\frac{1}{1300\times(    100.0+  20.0)/ 265}(\frac{   4000}{ 300})^2\times1.000=1.302$\\[9pt])",
      R"(采用非对称形式加固,\ 据GB50367-2013第5.4.3条取修正系数$\psi=1.3$\\[9pt])",
      R"($e_i=\psi C_m\eta_{ns}e_0+e_a=1.3\times0.700\times1.302\times    100.0+     20.0=    138.5mm$\\[9pt])"},
     {" Lc=   4000mm; e0=    100.00 mm; Mn/Mm=-0.500; ea=   20.00 mm",
      " Cm=0.700; ζc=0.2+2.7×(e0+ea)/h0=    1.423; 取ζc=1.0",
      // 265/156000 = 0.0016987
      " h0/[1300×(e0+ea)]= 265./[1300×(   100.00+ 20.00)]=0.00170",
      " ηns=1.302",
      " ψ=1.3; ei=ψ×Cm×ηns×e0+ea=1.3×0.700×1.302×    100.0+     20.0=    138.5mm"}},

    // h = 300, lc/i = 4500/86.7 = 51.90 > 34 + 12 = 46; Cm = 0.4 -> 0.7.
    // zeta_c = 0.5*14.3*90000/2.1e6 = 0.306429.
    // eta_ns = 1 + (4500/300)^2 * 0.306429*265/156000 = 1 + 18270.3/156000 = 1.117121.
    // Cm eta_ns = 0.781984 < 1: taken as 1 (M = Cm eta_ns M2 not below M2),
    // ei = e0 + ea = 120. (GB50010-2010 6.2.3: the axial-load ratio
    // 2.1e6/(14.3*90000) = 1.632 > 0.9 decides before the slenderness.)
    {"method 0, Cm eta_ns below 1",
     110, 35, 300, 300, 4500, 0, 14.3f, 100.0f, -1.0f, 2100.0f,
     0.7f, 120.0f, 1.117121f,
     {R"($e_0+e_a=    100.0+     20.0=    120.0mm$\\[9pt])",
      R"($i=0.289h_c=  86.70mm$\\[9pt])",
      R"($M_n/M_m \leq 0.9$\\[9pt])",
      R"(但轴压比$n=\frac{N}{f_cA_c}=\frac{ 2100000.}{14.3\times   90000.}= 1.632>0.9$,\ 考虑自身挠曲二阶效应\\[9pt])",
      R"($C_m=0.7+0.3\frac{M_n}{M_m}=0.7+0.3\times(-1.000)=  0.400<0.7$,\ 取$C_m=0.7$\\[9pt])",
      R"($\zeta_c=\frac{0.5f_cA_c}{N}=\frac{0.5\times14.300\times       90000}{    2100000.}=     0.306$)",
      R"(\\[9pt])",
      kEtaFormula,
      R"(\indent$=1+\frac{1}{1300\times(    100.0+  20.0)/ 265}(\frac{   4500}{ 300})^2\times0.306=1.117$\\[9pt])",
      R"($C_m\eta_{ns}=0.700\times1.117= 0.782<1$,\ 取$C_m\eta_{ns}=1.0$,\ $e_i=e_0+e_a=    100.0+     20.0=    120.0mm$\\[9pt])"},
     {" 轴压比n=N/(Fc×Ac)= 2100000./(14.3×   90000.)= 1.632>0.9, 考虑自身挠曲二阶效应",
      " Lc=   4500mm; e0=    100.00 mm; Mn/Mm=-1.000; ea=   20.00 mm",
      " Cm=0.700; ζc=0.5×Fc×Ac/N=   0.306",
      " h0/[1300×(e0+ea)]= 265./[1300×(   100.00+ 20.00)]=0.00170",
      " ηns=1.117",
      " Cm×ηns=0.700×1.117= 0.782<1, 取Cm×ηns=1.0, ei=e0+ea=    100.0+     20.0=    120.0mm"}},

    // h = 900: ea = 30; i = 260.1; lc/i = 8000/260.1 = 30.76 > 34 - 6 = 28.
    // Cm = 0.85; zeta_c = 0.5*14.3*360000/3e6 = 0.858.
    // eta_ns = 1 + (8000/900)^2 * 0.858*850/(1300*530) = 1 + 57623.7/689000 = 1.083634.
    // psi Cm eta_ns = 1.2*0.85*1.083634 = 1.105306: ei = 552.6532 + 30 = 582.65.
    {"symmetric jacket, psi = 1.2 applied",
     110, 50, 400, 900, 8000, 1, 14.3f, 500.0f, 0.5f, 3000.0f,
     0.85f, 582.6532f, 1.083634f,
     {R"($e_0+e_a=    500.0+     30.0=    530.0mm$\\[9pt])",
      R"($i=0.289h_c= 260.10mm$\\[9pt])",
      R"($M_n/M_m \leq 0.9$\\[9pt])",
      R"(且轴压比$n=\frac{N}{f_cA_c}=\frac{ 3000000.}{14.3\times  360000.}= 0.583\leq 0.9$\\[9pt])",
      R"(但$\frac{l_c}{i}=\frac{   8000}{ 260.10}= 30.76>34-12(M_n/M_m)= 28.00$考虑自身挠曲二阶效应\\[9pt])",
      R"($C_m=0.7+0.3\frac{M_n}{M_m}=0.7+0.3\times( 0.500)=  0.850$\\[9pt])",
      R"($\zeta_c=\frac{0.5f_cA_c}{N}=\frac{0.5\times14.300\times      360000}{    3000000.}=     0.858$)",
      R"(\\[9pt])",
      kEtaFormula,
      R"(\indent$=1+\frac{1}{1300\times(    500.0+  30.0)/ 850}(\frac{   8000}{ 900})^2\times0.858=1.084$\\[9pt])",
      R"(采用围套对称形式加固,\ 据GB50367-2013第5.4.3条取修正系数$\psi=1.2$\\[9pt])",
      R"($e_i=\psi C_m\eta_{ns}e_0+e_a=1.2\times0.850\times1.084\times    500.0+     30.0=    582.7mm$\\[9pt])"},
     {" Lc=   8000mm; e0=    500.00 mm; Mn/Mm= 0.500; ea=   30.00 mm",
      " Cm=0.850; ζc=0.5×Fc×Ac/N=   0.858",
      // 850/689000 = 0.0012337
      " h0/[1300×(e0+ea)]= 850./[1300×(   500.00+ 30.00)]=0.00123",
      " ηns=1.084",
      " ψ=1.2; ei=ψ×Cm×ηns×e0+ea=1.2×0.850×1.084×    500.0+     30.0=    582.7mm"}},

    // Mn/Mm = 0: lc/i = 9000/260.1 = 34.60 > 34; Cm = 0.7.
    // eta_ns = 1 + 10^2 * 0.858*850/689000 = 1.105849; psi Cm eta_ns
    // = 1.2*0.7*1.105849 = 0.928913 < 1: ei = e0 + ea = 530.
    {"symmetric jacket, psi Cm eta_ns below 1",
     110, 50, 400, 900, 9000, 1, 14.3f, 500.0f, 0.0f, 3000.0f,
     0.7f, 530.0f, 1.105849f,
     {R"($e_0+e_a=    500.0+     30.0=    530.0mm$\\[9pt])",
      R"($i=0.289h_c= 260.10mm$\\[9pt])",
      R"($M_n/M_m \leq 0.9$\\[9pt])",
      R"(且轴压比$n=\frac{N}{f_cA_c}=\frac{ 3000000.}{14.3\times  360000.}= 0.583\leq 0.9$\\[9pt])",
      R"(但$\frac{l_c}{i}=\frac{   9000}{ 260.10}= 34.60>34-12(M_n/M_m)= 34.00$考虑自身挠曲二阶效应\\[9pt])",
      R"($C_m=0.7+0.3\frac{M_n}{M_m}=0.7+0.3\times( 0.000)=  0.700$\\[9pt])",
      R"($\zeta_c=\frac{0.5f_cA_c}{N}=\frac{0.5\times14.300\times      360000}{    3000000.}=     0.858$)",
      R"(\\[9pt])",
      kEtaFormula,
      R"(\indent$=1+\frac{1}{1300\times(    500.0+  30.0)/ 850}(\frac{   9000}{ 900})^2\times0.858=1.106$\\[9pt])",
      R"(采用围套对称形式加固,\ 据GB50367-2013第5.4.3条取修正系数$\psi=1.2$\\[9pt])",
      R"($\psi C_m\eta_{ns}= 0.929<1$\\[9pt])",
      R"($e_i=e_0+e_a=    500.0+     30.0=    530.0mm$\\[9pt])"},
     {" Lc=   9000mm; e0=    500.00 mm; Mn/Mm= 0.000; ea=   30.00 mm",
      " Cm=0.700; ζc=0.5×Fc×Ac/N=   0.858",
      " h0/[1300×(e0+ea)]= 850./[1300×(   500.00+ 30.00)]=0.00123",
      " ηns=1.106",
      " ψ=1.2; ψ×Cm×ηns= 0.929<1, ei=e0+ea=    500.0+     30.0=    530.0mm"}},

    // Short column: lc/i = 3000/144.5 = 20.76 <= 40; eta_ns = 1 and
    // Cm = 0.7 - 0.15 = 0.55 returned as it is; method 0: no Cm eta_ns
    // worked, the lines give the test of 6.2.3 as the reason.
    {"short column, method 0",
     110, 40, 400, 500, 3000, 0, 14.3f, 150.0f, -0.5f, 1000.0f,
     0.55f, 170.0f, 1.0f,
     {R"($e_0+e_a=    150.0+     20.0=    170.0mm$\\[9pt])",
      R"($i=0.289h_c= 144.50mm$\\[9pt])",
      R"($M_n/M_m \leq 0.9$\\[9pt])",
      R"(且轴压比$n=\frac{N}{f_cA_c}=\frac{ 1000000.}{14.3\times  200000.}= 0.350\leq 0.9$\\[9pt])",
      R"(且$\frac{l_c}{i}=\frac{   3000}{ 144.50}= 20.76\leq 34-12(M_n/M_m)= 40.00$不考虑自身挠曲二阶效应\\[9pt])",
      R"($\eta_{ns}=1.0$\\[9pt])",
      R"(不考虑自身挠曲二阶效应,\ $e_i=e_0+e_a=    150.0+     20.0=    170.0mm$\\[9pt])"},
     {" Mn/Mm=-0.500≤0.9, N/(Fc×Ac)= 0.350≤0.9, lc/i= 20.76≤34-12(Mn/Mm)= 40.00, 不考虑自身挠曲二阶效应, e0=    150.0mm, ea=  20.0mm, ei=e0+ea=    150.0+     20.0=    170.0mm"}},

    // Short column (20.76 <= 28), method 1: Cm = 0.85, ei = 100 + 20.
    {"short column, method 1",
     110, 40, 400, 500, 3000, 1, 14.3f, 100.0f, 0.5f, 1000.0f,
     0.85f, 120.0f, 1.0f,
     {R"($e_0+e_a=    100.0+     20.0=    120.0mm$\\[9pt])",
      R"($i=0.289h_c= 144.50mm$\\[9pt])",
      R"($M_n/M_m \leq 0.9$\\[9pt])",
      R"(且轴压比$n=\frac{N}{f_cA_c}=\frac{ 1000000.}{14.3\times  200000.}= 0.350\leq 0.9$\\[9pt])",
      R"(且$\frac{l_c}{i}=\frac{   3000}{ 144.50}= 20.76\leq 34-12(M_n/M_m)= 28.00$不考虑自身挠曲二阶效应\\[9pt])",
      R"($\eta_{ns}=1.0$\\[9pt])",
      R"($e_i=e_0+e_a=    100.0+     20.0=    120.0mm$\\[9pt])"},
     {" e0=    100.0mm; ea=  20.0mm; ei=e0+ea=    100.0+     20.0=    120.0mm"}},

    // The same, method 2.
    {"short column, method 2",
     116, 40, 400, 500, 3000, 2, 14.3f, 100.0f, 0.5f, 1000.0f,
     0.85f, 120.0f, 1.0f,
     {R"($e_0+e_a=    100.0+     20.0=    120.0mm$\\[9pt])",
      R"($i=0.289h_c= 144.50mm$\\[9pt])",
      R"($M_n/M_m \leq 0.9$\\[9pt])",
      R"(且轴压比$n=\frac{N}{f_cA_c}=\frac{ 1000000.}{14.3\times  200000.}= 0.350\leq 0.9$\\[9pt])",
      R"(且$\frac{l_c}{i}=\frac{   3000}{ 144.50}= 20.76\leq 34-12(M_n/M_m)= 28.00$不考虑自身挠曲二阶效应\\[9pt])",
      R"($\eta_{ns}=1.0$\\[9pt])",
      R"($e_i=e_0+e_a=    100.0+     20.0=    120.0mm$\\[9pt])"},
     {" Mn/Mm= 0.500≤0.9, N/(Fc×Ac)= 0.350≤0.9, lc/i= 20.76≤34-12(Mn/Mm)= 28.00, 不考虑自身挠曲二阶效应, e0=       100.0mm, ea=  20.0mm, ei=e0+ea=       100.0+  20.0=       120.0mm"}},

    // Mn/Mm = 1.2 (above 1): Cm = 0.7 + 0.36 = 1.06 -> 1. zeta_c = 1.43 -> 1,
    // eta_ns = 1.102937 as in the first case; Cm eta_ns = 1.102937:
    // ei = 220.5874 + 20 = 240.59.
    {"Cm held to 1",
     110, 40, 400, 500, 4000, 0, 14.3f, 200.0f, 1.2f, 1000.0f,
     1.0f, 240.5874f, 1.102937f,
     {R"($e_0+e_a=    200.0+     20.0=    220.0mm$\\[9pt])",
      R"($M_n/M_m>0.9$,\ 考虑自身挠曲二阶效应\\[9pt])",
      R"($C_m=0.7+0.3\frac{M_n}{M_m}=0.7+0.3\times 1.200=  1.060>1$,\ 取$C_m=1$\\[9pt])",
      R"($\zeta_c=\frac{0.5f_cA_c}{N}=\frac{0.5\times14.300\times      200000}{    1000000.}=     1.430$)",
      R"($>1.0$,\ 取$\zeta_c=1.0$\\[9pt])",
      kEtaFormula,
      R"(\indent$=1+\frac{1}{1300\times(    200.0+  20.0)/ 460}(\frac{   4000}{ 500})^2\times1.000=1.103$\\[9pt])",
      R"($e_i=C_m\eta_{ns}e_0+e_a=1.000\times1.103\times 200.0+  20.0=  240.6mm$\\[9pt])"},
     {" Lc=   4000mm; e0=    200.00 mm; Mn/Mm= 1.200; ea=   20.00 mm",
      " Cm=1.000; ζc=0.5×Fc×Ac/N=   1.430; 取ζc=1.0",
      " h0/[1300×(e0+ea)]= 460./[1300×(   200.00+ 20.00)]=0.00161",
      " ηns=1.103",
      " ei=Cm×ηns×e0+ea=1.000×1.103× 200.0+  20.0=  240.6mm"}},

    // N = -0.1 (no force given) with zeta_c below 1: h = 600, a = 40, h0 = 560,
    // ea = 20, e0 = 60, ei = 80: zeta_c = 0.2 + 2.7*80/560 = 0.585714.
    // lc/i = 6000/173.4 = 34.60 > 34. eta_ns = 1 + 100*0.585714*560/(1300*80)
    // = 1 + 32800/104000 = 1.315385; Cm = 0.7, psi Cm eta_ns = 1.3*0.7*1.315385
    // = 1.197; ei = 1.197*60 + 20 = 91.82.
    {"zeta_c by eccentricity below 1",
     112, 40, 300, 600, 6000, 2, 14.3f, 60.0f, 0.0f, -0.1f,
     0.7f, 91.82f, 1.315385f,
     {R"($e_0+e_a=     60.0+     20.0=     80.0mm$\\[9pt])",
      R"($i=0.289h_c= 173.40mm$\\[9pt])",
      R"($M_n/M_m \leq 0.9$\\[9pt])",
      R"(但$\frac{l_c}{i}=\frac{   6000}{ 173.40}= 34.60>34-12(M_n/M_m)= 34.00$考虑自身挠曲二阶效应\\[9pt])",
      R"($C_m=0.7+0.3\frac{M_n}{M_m}=0.7+0.3\times( 0.000)=  0.700$\\[9pt])",
      R"($\zeta_c=0.2+2.7\frac{e_0+e_a}{h_0}=0.2+2.7\times\frac{     80.0}{ 560}=  0.586$)",
      R"(\\[9pt])",
      kEtaFormula,
      R"(\indent$=1+\frac{1}{1300\times(     60.0+  20.0)/ 560}(\frac{   6000}{ 600})^2\times0.586=1.315$\\[9pt])",
      R"(采用非对称形式加固,\ 据GB50367-2013第5.4.3条取修正系数$\psi=1.3$\\[9pt])",
      R"($e_i=\psi C_m\eta_{ns}e_0+e_a=1.3\times0.700\times1.315\times     60.0+     20.0=     91.8mm$\\[9pt])"},
     {" Lc=   6000mm; e0=     60.00 mm; Mn/Mm= 0.000; ea=   20.00 mm",
      " Cm=0.700; ζc=0.2+2.7×(e0+ea)/h0=    0.586",
      // 560/104000 = 0.0053846
      " h0/[1300×(e0+ea)]= 560./[1300×(    60.00+ 20.00)]=0.00538",
      " ηns=1.315",
      " ψ=1.3; ei=ψ×Cm×ηns×e0+ea=1.3×0.700×1.315×     60.0+     20.0=     91.8mm"}},
};

}  // namespace

class SecondOrder : public BasisStreams {};

TEST_F(SecondOrder, EachCase) {
  for (const Case& c : kCases) {
    float Cm = -9.0f, ei = -9.0f, eta = -9.0f;
    EXPECT_EQ("", ISDEFL(rp, method_of(c.code), c.a, c.b, c.h, c.lc, c.method, c.fc, c.e0, c.ratio, c.N, Cm, ei,
           eta));
    EXPECT_NEAR(Cm, c.Cm, 1e-5f) << c.what;
    EXPECT_NEAR(ei, c.ei, 2e-3f) << c.what;
    EXPECT_NEAR(eta, c.eta_ns, 2e-6f) << c.what;
    EXPECT_EQ(b9(), c.book) << c.what;
    EXPECT_EQ(r8(), c.result) << c.what;
  }
}

namespace {

// The pure second-order pieces, with hand values. Lengths in mm, N in newtons.
struct OwnCase {
  const char* what;
  float zeta_c, lc, h, h0, ei;
  float zeta, k, eta_ns;
};

const OwnCase kOwnCases[] = {
    // zeta_c = 0.5 x 14.3 x 400 x 500 / 1e6 = 1.43 -> 1; (4000/500)^2 = 64;
    // 1300 x 220 = 286000: k = 460/286000 = 0.00160839,
    // eta_ns = 1 + 64 x 1 x 460 / 286000 = 1 + 29440/286000 = 1.102937.
    {"zeta_c held to 1", 1.43f, 4000.0f, 500.0f, 460.0f, 220.0f, 1.0f, 0.00160839f, 1.102937f},
    // lc/h = 1500/500 = 3: eta_ns = 1 + 9 x 0.8 x 460 / 286000 = 1 + 3312/286000 = 1.011580.
    {"short column, lc/h = 3", 0.8f, 1500.0f, 500.0f, 460.0f, 220.0f, 0.8f, 0.00160839f, 1.011580f},
    // A circle D 800, h0 755, ei 297.5: (3000/800)^2 = 14.0625, 1300 x 297.5 = 386750:
    // eta_ns = 1 + 14.0625 x 0.939 x 755 / 386750 = 1 + 9969.52/386750 = 1.025778.
    {"circle", 0.939f, 3000.0f, 800.0f, 755.0f, 297.5f, 0.939f, 0.00195217f, 1.025778f},
    // The depth of a jacketed section h + 2t = 650: (4000/650)^2 = 37.86982;
    // eta_ns = 1 + 37.86982 x 560 / (1300 x 707.5) = 1 + 21207.10/919750 = 1.023057.
    {"jacketed depth, zeta_c 2.145 held to 1", 2.145f, 4000.0f, 650.0f, 560.0f, 707.5f, 1.0f,
     0.000608861f, 1.023057f},
};

}  // namespace

TEST(OwnDeflection, HandValuesInEveryRoundingOrder) {
  using qov::basis::EtaProduct;
  for (const OwnCase& c : kOwnCases) {
    for (EtaProduct order : {EtaProduct::Plain, EtaProduct::DepthFirst, EtaProduct::FactorFirst,
                             EtaProduct::FactorLast}) {
      const OwnDeflection own = own_deflection(c.zeta_c, c.lc, c.h, c.h0, c.ei, order);
      EXPECT_EQ(own.zeta, c.zeta) << c.what;
      EXPECT_NEAR(own.k, c.k, 1e-8f) << c.what;
      EXPECT_NEAR(own.eta_ns, c.eta_ns, 2e-6f) << c.what << " order " << static_cast<int>(order);
    }
  }
}

// zeta_c of 6.2.4-4 and of the eccentricity, Cm of 6.2.4-2, and the product
// Cm eta_ns below 1 that 6.2.4-1 takes as 1.
TEST(OwnDeflection, ZetaCAndCm) {
  // 0.5 x 14.3 x 400 x 600 / 800000 = 2.145 (not held here).
  EXPECT_NEAR(zeta_c_of_force(14.3f, 400.0f, 600.0f, 800000.0f), 2.145f, 1e-6f);
  // A circle of area 282744 under 1606250 N: 0.5 x 9.6 x 282744 / 1606250
  // = 1357171.2 / 1606250 = 0.844932.
  EXPECT_NEAR(zeta_c_of_force(9.6f, 282744.0f, 1606250.0f), 0.844932f, 1e-6f);
  // 0.2 + 2.7 x 220 / 460 = 1.491304.
  EXPECT_NEAR(zeta_c_of_eccentricity(220.0f, 460.0f), 1.491304f, 1e-6f);
  // Cm = 0.7 + 0.3 x (-0.5) = 0.55, as found (below 0.7); with the short
  // column above, Cm eta_ns = 0.55 x 1.011580 = 0.556369 < 1.
  EXPECT_NEAR(moment_factor(-0.5f), 0.55f, 1e-7f);
  EXPECT_NEAR(moment_factor(1.0f), 1.0f, 1e-7f);
  const float product =
      moment_factor(-0.5f) * own_deflection(0.8f, 1500.0f, 500.0f, 460.0f, 220.0f).eta_ns;
  EXPECT_NEAR(product, 0.556369f, 1e-6f);
  EXPECT_LT(product, 1.0f);
}

// The second-order moment composed once: the test of 6.2.3 (or the caller's
// decision), Cm held to 0.7 .. 1, zeta_c, eta_ns, psi Cm eta_ns not below 1
// and ei = (that factor) e0 + ea.
TEST(SecondOrderRule, ComposesTheMomentOnce) {
  const SecondOrderSection s = rectangle_section(40, 400, 600);  // h0 560, i 173.4, A 240000
  EXPECT_FLOAT_EQ(s.h0, 560.0f);
  EXPECT_FLOAT_EQ(s.i, 173.4f);
  EXPECT_FLOAT_EQ(s.A, 240000.0f);
  const struct {
    const char* what;
    SecondOrderActions x;
    bool counts;
    float Cm, eta_ns, taken, ei;
  } rows[] = {
      // Mn/Mm 0.8, lc/i = 4500/173.4 = 25.95 > 24.4: counts. Cm = 0.94,
      // zeta_c = 0.5 x 14.3 x 240000 / 1.2e6 = 1.43 -> 1, eta_ns = 1 + 560 /
      // (1300 x 395) x 56.25 = 1.061344; Cm eta_ns = 0.997663 < 1: taken 1,
      // ei = 375 + 20 = 395.
      {"factor below 1 taken as 1", {.N = 1.2e6f, .e0 = 375.0f, .ratio = 0.8f, .fc = 14.3f, .lc = 4500.0f},
       true, 0.94f, 1.061344f, 1.0f, 395.0f},
      // The same with psi 1.3 (GB50367-2013 5.4.3): 1.3 x 0.997663 = 1.296962,
      // ei = 1.296962 x 375 + 20 = 506.36.
      {"psi", {.N = 1.2e6f, .e0 = 375.0f, .ratio = 0.8f, .fc = 14.3f, .lc = 4500.0f, .psi = 1.3f},
       true, 0.94f, 1.061344f, 1.296962f, 506.3607f},
      // Mn/Mm -1: Cm 0.4 held to 0.7; lc 3000: lc/i = 17.30 <= 46, but the
      // caller decided that the effect counts (an axial ratio above 0.9):
      // eta_ns = 1 + 560 / (1300 x 120) x 25 x 1 = 1.089744 (zeta_c = 0.5 x
      // 14.3 x 240000 / 1.5e6 = 1.144 -> 1); 0.7 x 1.089744 = 0.762821 < 1.
      {"Cm held to 0.7, counts by the caller",
       {.N = 1.5e6f, .e0 = 100.0f, .ratio = -1.0f, .fc = 14.3f, .lc = 3000.0f, .counts = 1},
       true, 0.7f, 1.089744f, 1.0f, 120.0f},
      // Mn/Mm 1.2 (Mn entered above Mm): Cm 1.06 held to 1; N 0: zeta_c =
      // 0.2 + 2.7 x 120 / 560 = 0.778571, eta_ns = 1 + 25 x 0.778571 x 560
      // / 156000 = 1.069872, ei = 1.069872 x 100 + 20 = 126.99.
      {"Cm held to 1, zeta_c of the eccentricity",
       {.N = 0.0f, .e0 = 100.0f, .ratio = 1.2f, .fc = 14.3f, .lc = 3000.0f}, true, 1.0f, 1.069872f,
       1.069872f, 126.9872f},
      // GB50010-2010 6.2.3, the axial-load ratio alone: Mn/Mm 0.9 and lc/i =
      // 3000/173.4 = 17.30 <= 34 - 10.8 = 23.2 would leave the effect out,
      // but N/(fc A) = 3.2e6/(14.3 x 240000) = 0.932 > 0.9. Cm = 0.97, zeta_c
      // = 0.5 x 14.3 x 240000/3.2e6 = 0.53625, eta_ns = 1 + 25 x 0.53625 x
      // 560/(1300 x 120) = 1.048125, Cm eta_ns = 1.016681: ei = 101.668 + 20.
      {"axial-load ratio above 0.9", {.N = 3.2e6f, .e0 = 100.0f, .ratio = 0.9f, .fc = 14.3f, .lc = 3000.0f},
       true, 0.97f, 1.048125f, 1.016681f, 121.6681f},
      // The ratio at its own strength (an A- or B-class appraisal: the older
      // code's axial fca 15.0 of C30, zeta_c at its fcm 16.5): 3.3e6/(15.0 x
      // 240000) = 0.917 > 0.9 (at 16.5 it would be 0.833). zeta_c = 0.5 x
      // 16.5 x 240000/3.3e6 = 0.6, eta_ns = 1 + 25 x 0.6 x 560/156000 =
      // 1.053846, Cm eta_ns = 0.97 x 1.053846 = 1.022231: ei = 102.223 + 20.
      {"axial-load ratio at its own strength",
       {.N = 3.3e6f, .e0 = 100.0f, .ratio = 0.9f, .fc = 16.5f, .axial_fc = 15.0f, .lc = 3000.0f}, true, 0.97f,
       1.053846f, 1.022231f, 122.2231f},
      {"the same ratio at the strength of zeta_c",
       {.N = 3.3e6f, .e0 = 100.0f, .ratio = 0.9f, .fc = 16.5f, .lc = 3000.0f}, false, 0.97f, 1.0f, 1.0f, 120.0f},
      // A seismic check works on gamma_Ra N (GB50011-2010 5.4.2): the
      // combination's N 3.2e6 at gamma_Ra 0.8 is the force 2.56e6, and the
      // ratio of 6.2.3 is that of the combination, 2.56e6/(0.8 x 14.3 x
      // 240000) = 0.932 > 0.9: counts. zeta_c of the force worked on, 0.5 x
      // 14.3 x 240000/2.56e6 = 0.6703125, eta_ns = 1 + 25 x 0.6703125 x
      // 560/156000 = 1.060156, Cm eta_ns = 0.97 x 1.060156 = 1.028351: ei =
      // 102.835 + 20.
      {"axial-load ratio of the combination's own N in a seismic check",
       {.N = 2.56e6f, .e0 = 100.0f, .ratio = 0.9f, .fc = 14.3f, .load_factor = 0.8f, .lc = 3000.0f}, true, 0.97f,
       1.060156f, 1.028351f, 122.8351f},
      // The same force taken as the combination's (2.56e6/(14.3 x 240000)
      // = 0.746): left out, as a static design at that load is.
      {"the same force as the combination's own",
       {.N = 2.56e6f, .e0 = 100.0f, .ratio = 0.9f, .fc = 14.3f, .lc = 3000.0f}, false, 0.97f, 1.0f, 1.0f, 120.0f},
      // Mn/Mm 0.5, lc/i = 17.30 <= 28: no effect, eta_ns 1, ei = e0 + ea.
      {"short column", {.N = 1.5e6f, .e0 = 100.0f, .ratio = 0.5f, .fc = 14.3f, .lc = 3000.0f}, false, 0.85f,
       1.0f, 1.0f, 120.0f},
  };
  for (const auto& row : rows) {
    const qov::basis::SecondOrder so = second_order(s, row.x);
    EXPECT_EQ(so.counts, row.counts) << row.what;
    EXPECT_NEAR(so.Cm, row.Cm, 1e-6f) << row.what;
    EXPECT_NEAR(so.own.eta_ns, row.eta_ns, 2e-6f) << row.what;
    EXPECT_NEAR(so.taken, row.taken, 2e-6f) << row.what;
    EXPECT_GE(so.taken, 1.0f) << row.what;
    EXPECT_NEAR(so.ei, row.ei, 1e-3f) << row.what;
  }
}
