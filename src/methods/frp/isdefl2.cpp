#include "methods/frp/isdefl2.h"

#include <algorithm>

#include "basis/second_order.h"
#include "platform/line.h"

namespace qov::frp {

void ISDEFL2(Report& rp, const int& a, const int& h, const int& lc, const int& form, const float& e0,
             const float& r, float& Cm, float& ei, float& eta_ns, const AxialRatioAtCapacity& axial,
             basis::OwnDeflectionTest* test) {
  (void)form;  // asymmetric strengthening, the only form there is
  const int h0 = h - a;
  const float fh = static_cast<float>(h), fh0 = static_cast<float>(h0), flc = static_cast<float>(lc);
  const float i = 0.289f * fh;
  const float ea = basis::additional_eccentricity(fh);  // GB50010-2010 6.2.5
  // GB50010-2010 6.2.3, 6.2.4 composed by the basis rule; the lines below.
  const float area = axial.b * fh;
  const basis::SecondOrder so = basis::second_order(
      {.h = fh, .h0 = fh0, .i = i, .A = area},
      {.N = 0.0f, .e0 = e0, .ratio = r, .fc = 0.0f, .axial_fc = axial.fc, .axial_N = axial.N > 0.0f ? axial.N : 0.0f,
       .lc = flc, .psi = 1.3f, .counts = axial.counts});
  if (test != nullptr) *test = so.test;
  ei = e0 + ea;
  // (the first-order e0 + ea, under no name: e_i is the design eccentricity
  // the steps end with, psi Cm eta_ns e0 + ea where the own deflection counts)
  // (e_a stated under its name first: the lines below substitute it)
  rp.book({R"(附加偏心距$e_a=)", F(ea, 5, 1), R"(mm$,\ $e_0+e_a=)", F(e0, 9, 1), "+", F(ea, 9, 1), "=", F(ei, 9, 1),
           R"(mm$\\[9pt])"});

  // 6.2.3: whether the member's own deflection counts.
  const bool counts = so.counts;
  if (r > 0.9f) {
    rp.book(R"($M_n/M_m>0.9$,\ 考虑自身挠曲二阶效应\\[9pt])");
  } else {
    rp.book({"$i=0.289h_c=", F(i, 7, 2), R"(mm$\\[9pt])"});
    rp.book(R"($M_n/M_m \leq 0.9$\\[9pt])");
    const float limit = so.limit, slender = so.slenderness;
    // (the ratio at the capacity without the own deflection; one above 0.9
    // decides, the slenderness is not tested)
    if (so.test.axial >= 0.0f) rp.book({"$", axial.names.force, R"($为不计自身挠曲二阶效应的承载力\\[9pt])"});
    const bool by_ratio = basis::write_axial_ratio_test(rp, axial.names, axial.N, axial.fc, area, so.test);
    if (!by_ratio && !counts) {
      rp.book({R"(且$\frac{l_c}{i}=\frac{)", I(lc, 7), "}{", F(i, 7, 2), "}=", F(slender, 6, 2),
               R"(\leq 34-12(M_n/M_m)=)", F(limit, 6, 2), R"($不考虑自身挠曲二阶效应\\[9pt])"});
      Cm = so.Cm;
      eta_ns = 1.0f;
      rp.book(R"($\eta_{ns}=1.0$\\[9pt])");
    } else if (!by_ratio) {
      rp.book({R"(但$\frac{l_c}{i}=\frac{)", I(lc, 7), "}{", F(i, 7, 2), "}=", F(slender, 6, 2),
               ">34-12(M_n/M_m)=", F(limit, 6, 2), R"($考虑自身挠曲二阶效应\\[9pt])"});
    }
  }
  if (counts) {
    rp.result({" Lc=", I(lc, 8), "mm; e0=", F(e0, 10, 2), " mm; Mn/Mm=", F(r, 6, 3), "; ea=", F(ea, 8, 2), " mm"});
    // 6.2.4-2: Cm within 0.7 .. 1.
    Cm = so.Cm;
    if (so.Cm_found > 1.0f) {
      rp.book({R"($C_m=0.7+0.3\frac{M_n}{M_m}=0.7+0.3\times)", F(r, 6, 3), "=", F(so.Cm_found, 7, 3),
               R"(>1$,\ 取$C_m=1$\\[9pt])"});
    } else if (so.Cm_found < 0.7f) {
      rp.book({R"($C_m=0.7+0.3\frac{M_n}{M_m}=0.7+0.3\times()", F(r, 6, 3), ")=", F(so.Cm_found, 7, 3),
               R"(<0.7$,\ 取$C_m=0.7$\\[9pt])"});
    } else {
      rp.book({R"($C_m=0.7+0.3\frac{M_n}{M_m}=0.7+0.3\times()", F(r, 6, 3), ")=", F(Cm, 7, 3), R"($\\[9pt])"});
    }
    // 6.2.4-3 and -4 without the axial force.
    const float zeta0 = so.zeta_found;
    const basis::OwnDeflection& own = so.own;
    const float zeta = own.zeta;
    rp.book({R"($\zeta_c=0.2+2.7\frac{e_0+e_a}{h_0}=0.2+2.7\times\frac{)", F(ei, 9, 1), "}{", I(h0, 4), "}=", F(zeta0, 7, 3),
             // One math group: ">1.0" continues it (a closing "$" and an
             // opening "$" side by side would open display math).
             zeta0 > 1.0f ? R"(>1.0$,\ 取$\zeta_c=1.0$\\[9pt])" : R"($\\[9pt])"});
    rp.result({" Cm=", F(Cm, 5, 3), "; ζc=0.2+2.7×(e0+ea)/h0=", F(zeta0, 9, 3), zeta0 > 1.0f ? "; 取ζc=1.0" : ""});
    eta_ns = own.eta_ns;
    rp.book(R"($\eta_{ns}=1+\frac{1}{1300(e_0+e_a)/h_0}(\frac{l_c}{h})^2)"
            R"(\zeta_c$\\[9pt])");
    rp.book({R"(\indent$=1+\frac{1}{1300\times()", F(e0, 9, 1), "+", F(ea, 6, 1), ")/", I(h0, 4), R"(}(\frac{)", I(lc, 7),
             "}{", I(h, 4), R"(})^2\times)", F(zeta, 5, 3), "=", F(eta_ns, 5, 3), R"($\\[9pt])"});
    rp.result({" h0/[1300×(e0+ea)]=", F(fh0, 5, 0), "/[1300×(", F(e0, 9, 2), "+", F(ea, 6, 2), ")]=",
               F(own.k, 7, 5)});
    rp.result({" ηns=", F(eta_ns, 5, 3)});
  }

  // GB50367-2013 5.4.3: asymmetric strengthening, psi = 1.3, as the design
  // (510, ISDEFL of the basis) takes it: ei = psi Cm eta_ns e0 + ea where
  // the member's own deflection counts and psi Cm eta_ns >= 1, else e0 + ea.
  rp.book(R"(采用非对称形式加固,\ 取修正系数$\psi=1.3$\\[9pt])");
  const float factor = so.factor;
  if (!counts || factor < 1.0f) {
    ei = e0 + ea;
    if (counts) {
      rp.book({R"($\psi C_m\eta_{ns}=)", F(factor, 6, 3), R"(<1$\\[9pt])"});
      rp.book({R"(不考虑自身挠曲二阶效应,\ $C_m\eta_{ns}<1,\ e_i=e_0)"
               R"(+e_a=)",
               F(e0, 9, 1), "+", F(ea, 9, 1), "=", F(ei, 9, 1), R"(mm$\\[9pt])"});
    } else {
      // 6.2.3 left the own deflection out (the line above says why): no
      // Cm or eta_ns was worked to compare with 1.
      rp.book({R"(不考虑自身挠曲二阶效应,\ $e_i=e_0+e_a=)", F(e0, 9, 1), "+", F(ea, 9, 1), "=", F(ei, 9, 1),
               R"(mm$\\[9pt])"});
    }
  } else {
    ei = so.ei;
    rp.book({R"($e_i=\psi C_m\eta_{ns}e_0+e_a=1.3\times)", F(Cm, 5, 3), R"(\times)", F(eta_ns, 5, 3), R"(\times)",
             F(e0, 9, 1), "+", F(ea, 9, 1), "=", F(ei, 9, 1), R"(mm$\\[9pt])"});
  }
}

}  // namespace qov::frp
