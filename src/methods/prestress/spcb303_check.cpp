// Steps 5 to 8 of the type-303 check: the tie force increments of the loads
// added after strengthening, the tie stress against the control stress
// (GB50367-2013 (7.3.1-2)), the mid-span section under the tie force and the
// deflection of the strengthened beam.
#include <cmath>

#include "basis/flexure_branches.h"
#include "basis/flexure_lines.h"
#include "basis/kernel_lines.h"
#include "basis/output_limits.h"
#include "methods/prestress/deltap.h"
#include "methods/prestress/spcb303_steps.h"
#include "platform/acomp.h"

namespace qov::prestress {

namespace {

constexpr float kM = 1.0e6f;

// A load added after strengthening counts when it exceeds 0.005 (kN/m, kN).
bool present(float load) { return load > 0.005f; }

}  // namespace

bool tie_increments(Report& rp, Check303& c) {
  SaggingTieBeam& in = c.in;
  rp.result(" 5)新增荷载作用下拉杆产生的作用效应增量");
  rp.book(R"(5)新增荷载作用下拉杆产生的作用效应增量\\[5pt])");
  c.e1 = c.y0 - static_cast<float>(c.mp);
  if ((in.KS == 1 || in.KS == 2) && static_cast<float>(c.mp) <= c.y0) {
    c.ep = static_cast<float>(c.mp + in.IAP);
    rp.book({R"(跨中截面,\ $e_p=m_p+a_p=)", I(c.mp, 5), "+(", I(in.IAP, 6), ")=", F(c.ep, 9, 1),
             R"(mm$\\[5pt])"});
    rp.result({" 跨中截面,ep=mp+ap=", I(c.mp, 5), "+(", I(in.IAP, 6), ")=", F(c.ep, 9, 1), "mm"});
  } else {
    c.ep = c.y0 + static_cast<float>(in.IAP);
    rp.book({R"(跨中截面,\ $e_p=y_n+a_p=)", F(c.y0, 9, 1), "+(", I(in.IAP, 6), ")=",
             F(c.ep, 9, 1), R"(mm$\\[5pt])"});
    rp.result({" 跨中截面,ep=yn+ap=", F(c.y0, 9, 1), "+(", I(in.IAP, 6), ")=", F(c.ep, 9, 1),
               "mm"});
  }
  if (in.KS == 1 && c.ep < 0.5f) {
    rp.book(R"($e_p<0.5 mm$,\ 预应力筋不是跨中单支点支撑形式，不能计算\\[5pt])");
    rp.result(" ep<0.5 mm, 预应力筋不是跨中单支点支撑形式，不能计算");
    c.brief = "ep<0.5mm,预应力筋不是跨中单支点支撑形式，不能计算";
    return false;
  }
  rp.book(R"(梁端预应力筋锚固点高度至截面重心线距离\\[9pt])");
  rp.book({"$e_1=y_n-m_p=", F(c.y0, 7, 1), "-", I(c.mp, 5), "=", F(c.e1, 9, 1), R"(mm$\\[5pt])"});
  rp.result({" e1=yn-mp=", F(c.y0, 7, 1), "-", I(c.mp, 5), "=", F(c.e1, 9, 1), "mm"});

  c.dNq = c.dNp = 0.0f;
  if (in.KS == 1) {
    in.L2 = in.LH0;
    c.l1 = 0;
    if (present(in.XMQ))
      DELTAQ1(rp, in.LH0, c.alpha, c.A0, in.AP, c.Ec, c.EcI0, c.Ep, c.ep, in.XMQ, in.PLD, c.dNq);
    if (present(in.PLD))
      DELTAP1(rp, in.LH0, c.alpha, c.A0, in.AP, c.Ec, c.EcI0, c.Ep, c.ep, in.XMQ, in.PLD, c.dNp);
  } else {
    if (in.L2 < in.LH0) {
      c.l1 = (in.LH0 - in.L2) / 2;
    } else {
      in.L2 = in.LH0;
      c.l1 = 0;
    }
    if (present(in.XMQ))
      DELTAQ(rp, in.KS, c.l1, in.L2, in.LH0, c.A0, in.AP, c.Ec, c.EcI0, c.Ep, c.ep, in.XMQ,
             in.PLD, c.dNq);
    if (present(in.PLD))
      DELTAP(rp, in.KS, c.l1, in.L2, in.LH0, c.A0, in.AP, c.Ec, c.EcI0, c.Ep, c.ep, in.XMQ,
             in.PLD, c.dNp);
  }
  return true;
}

bool tie_stress(Report& rp, Check303& c) {
  const SaggingTieBeam& in = c.in;
  rp.result(" 6)验算拉杆的拉应力");
  rp.book(R"(6)验算拉杆的拉应力\\[5pt])");
  const float Ap = in.AP, q = c.dNq * 1000.0f, p = c.dNp * 1000.0f;
  const bool has_q = present(in.XMQ), has_p = present(in.PLD);
  if (has_q && !has_p) {
    c.sigma = c.spe + q / Ap;
    rp.result({" σp+△Nq/Ap=", F(c.spe, 6, 1), "+", F(q, 12, 1), "/", F(Ap, 7, 1), "=",
               F(c.sigma, 7, 1), "N/mm^2"});
    rp.book({R"($\sigma_p+\frac{\Delta N_q}{A_p}=)", F(c.spe, 6, 1), R"(+\frac{)", F(q, 12, 1),
             "}{", F(Ap, 7, 1), "}=", F(c.sigma, 7, 1), R"(N/mm^2$\\[9pt])"});
  } else if (has_p && !has_q) {
    c.sigma = c.spe + p / Ap;
    rp.result({" σp+△Np/Ap=", F(c.spe, 6, 1), "+", F(p, 19, 1), "/", F(Ap, 7, 1), "=",
               F(c.sigma, 19, 1), "N/mm^2"});
    rp.book({R"($\sigma_p+\frac{\Delta N_p}{A_p}=)", F(c.spe, 6, 1), R"(+\frac{)", F(p, 19, 1),
             "}{", F(Ap, 7, 1), "}=", F(c.sigma, 19, 1), R"(N/mm^2$\\[9pt])"});
  } else if (has_q && has_p) {
    c.sigma = c.spe + q / Ap + p / Ap;
    rp.result({" σp+△Nq/Ap+△Np/Ap=", F(c.spe, 6, 1), "+", F(q, 12, 1), "/", F(Ap, 7, 1), "+",
               F(p, 12, 1), "/", F(Ap, 7, 1), "=", F(c.sigma, 7, 1), "N/mm^2"});
    rp.book({R"($\sigma_p+\frac{\Delta N_q}{A_p}+\frac{\Delta N_p}{A_p}=)", F(c.spe, 6, 1),
             R"(+\frac{)", F(q, 12, 1), "}{", F(Ap, 7, 1), R"(}+\frac{)", F(p, 12, 1), "}{",
             F(Ap, 7, 1), "}=", F(c.sigma, 7, 1), R"(N/mm^2$\\[9pt])"});
  } else {
    c.sigma = c.spe;
    rp.result({" σp+△Np/Ap=", F(c.spe, 6, 1), "+0/", F(Ap, 7, 1), "=", F(c.sigma, 7, 1),
               "N/mm^2"});
    rp.book({R"($\sigma_p+\frac{\Delta N_p}{A_p}=)", F(c.spe, 6, 1), R"(+\frac{0}{)", F(Ap, 7, 1),
             "}=", F(c.sigma, 7, 1), R"(N/mm^2$\\[9pt])"});
  }
  if (!(c.sigma > 0.0f)) {
    // Added loads that shorten a tie above the centroid can take all its
    // tension: no tie force is left to check the section with.
    const char* why = "拉杆应力σp+△N/Ap≤0，拉杆不受拉，不能计算！";
    rp.book(R"(拉杆应力$\sigma_p+\frac{\Delta N}{A_p}\leq0$，拉杆不受拉，不能计算！\\[9pt])");
    rp.result(line({" ", why}));
    c.brief = why;
    return false;
  }
  if (c.sigma <= c.scon) {
    rp.book({R"($\sigma_p+\frac{\Delta N_q}{A_p}\leq \sigma_{con}=)", F(c.scon, 6, 1),
             R"(N/mm^2$满足要求\\[9pt])"});
    rp.result("  σp+△Nq/Ap≤σcon");
    c.N = c.sigma * in.AP;
    return true;
  }
  rp.book({R"($\sigma_p+\frac{\Delta N_q}{A_p}> \sigma_{con}=)", F(c.scon, 6, 1),
           R"(N/mm^2$不满足GB50367-2013式(7.3.1-2)要求\\[9pt])"});
  const char* why = "σp+△Nq/Ap>σcon,考虑预应力损失后不满足GB50367-2013式(7.3.1-2)要求";
  rp.result(line({" ", why}));
  c.brief = why;
  return false;
}

namespace {

// One strut: the tie's moment about the transformed section's centroid, at
// mid-span N cos(alpha) (mp + ap) of the strut's push and N cos(alpha) (y0 -
// mp) of the anchorages off the centroid, N cos(alpha) (y0 + ap) in all (the
// moment step 4 adds to Mu0), against the moment the existing beam lacks.
bool strut_moment(Report& rp, Check303& c) {
  const SaggingTieBeam& in = c.in;
  rp.book(R"(预应力在跨中截面增加的受弯承载力\\[5pt])");
  const float N = c.Npu, lever = c.y0 + static_cast<float>(in.IAP);
  const float Mp = N * lever * std::cos(c.alpha);
  // (the moments of a tie of tens of thousands of mm2 in the columns they need)
  rp.result({" Mp=N×(yn+ap)×COSα=", F(N / 1000.0f, 12, 1), "×", F(lever / 1000.0f, 8, 3), "×COS(",
             F(c.alpha, 6, 3), ")=", basis::Ffit(Mp / kM, 8, 2), "kN·m"});
  rp.book({R"($M_p=N(y_n+a_p)cos\alpha=)", F(N / 1000.0f, 12, 1), R"(\times)", F(lever / 1000.0f, 8, 3),
           R"(\times cos()", F(c.alpha, 6, 3), ")=", basis::Ffit(Mp / kM, 8, 2), R"(kN\bullet m$\\[9pt])"});
  rp.book(R"(原梁受弯承载力与现作用弯矩的差距\\[5pt])");
  const float dM = in.XM2 * kM - c.Mu0;
  rp.book({R"($\Delta M=M-M_{u0}=)", F(in.XM2, 8, 2), "-", basis::Ffit(c.Mu0 / kM, 8, 2), "=",
           basis::Ffit(dM / kM, 8, 2), R"(kN\bullet m$\\[9pt])"});
  if (Mp >= dM) {
    rp.book(R"($M_p\geq \Delta M$,\ 满足正截面承载力要求\\[9pt])");
    rp.result(" Mp≥△M, 满足正截面承载力要求！");
    return true;
  }
  rp.book(R"($M_p<\Delta M$,\ 不满足正截面承载力要求\\[9pt])");
  rp.result(" Mp<△M, 不满足正截面承载力要求！");
  c.brief = "Mp<△M, 不满足正截面承载力要求！";
  return false;
}

// Two struts or none: the section under the tie force N (compression) as an
// eccentrically compressed member, every moment about the tension bars:
// with the tie at hp below the top, the section carries N at e from the
// bars with N e = M - N (hp - h0) (the beam and the tie cut at mid-span).
bool eccentric_section(Report& rp, Check303& c) {
  const SaggingTieBeam& in = c.in;
  const int b = in.IB, bf = in.IBF, hf = in.IHF, a2 = in.IAB, h0 = c.h0, hp = c.hp;
  const float fc = c.fc, fy = c.fy0, a1 = c.a1, As = in.AS, Asp = in.ASB, N = c.Npu;
  rp.book(R"(跨中截面对受拉钢筋合力点的弯矩(拉杆拉力$N$作用于$h_p$处)\\[5pt])");
  const float Ne = in.XM2 * kM - N * static_cast<float>(hp - h0);
  rp.book({R"($Ne=M-N(h_p-h_0)=)", F(in.XM2, 12, 2), "-", F(N / 1000.0f, 9, 1), R"(\times()", I(hp, 5),
           "-", I(h0, 4), R"()\times10^{-3}=)", basis::Ffit(Ne / kM, 8, 2), R"(kN\bullet m$\\[9pt])"});
  rp.result({" 对受拉钢筋合力点取矩Ne=M-N×(hp-h0)=", F(in.XM2, 12, 2), "-", F(N / 1000.0f, 9, 1), "×(",
             I(hp, 5), "-", I(h0, 4), ")/1000=", basis::Ffit(Ne / kM, 8, 2), "kN·m"});

  rp.book(R"(受压区高度\\[5pt])");
  const float net = N + fy * As - fy * Asp;
  auto numbers = [&] {
    return line({F(N, 9, 0), "+", F(fy, 4, 0), R"(\times)", F(As, 7, 1), "-", F(fy, 4, 0),
                 R"(\times)", F(Asp, 7, 1)});
  };
  // The end of a depth's line: a zone below nought (the compression bars
  // outweigh N and the tension bars) is no depth; the line ends with the
  // bound of the branch it is taken in, x < 2a' (GB50010-2010 6.2.14).
  auto depth_end = [&](float v, bool book) {
    return basis::flexure::depth_end(v, line({F(v, 7, 1), "mm"}), a2, true, book);
  };
  int kind = 0;
  float x = 0.0f;
  if (bf <= b) {
    x = net / (a1 * fc * b);
    rp.book({R"($x=\frac{N+f_yA_s-f^,_yA^,_s}{\alpha_1f_cb}=\frac{)", numbers(), "}{",
             F(a1, 4, 2), R"(\times)", basis::Fstr(fc, 4, 1), R"(\times)", I(b, 4), "}", depth_end(x, true),
             R"($\\[9pt])"});
    rp.result({" x=(N+Fy×As-F\"y×A\"s)/{α1×Fc×b}", depth_end(x, false)});
  } else {
    kind = 1;
    x = net / (a1 * fc * bf);
    rp.book({R"($x=\frac{N+f_yA_s-f^,_yA^,_s}{\alpha_1f_c b^,_f}=\frac{)", numbers(), "}{",
             F(a1, 4, 2), R"(\times)", basis::Fstr(fc, 4, 1), R"(\times)", I(bf, 4), "}", depth_end(x, true),
             R"($\\[9pt])"});
    rp.result({" x=(N+Fy×As-F\"y×A\"s)/{α1×Fc×b\"f}", depth_end(x, false)});
    if (x > static_cast<float>(hf)) {
      kind = 2;
      rp.book(R"(第2类T形梁,\ 重求$x$\\[9pt])");
      x = (net - a1 * fc * (bf - b) * hf) / (a1 * fc * b);
      rp.book(R"($x=\frac{N+f_yA_s-f^,_yA^,_s-\alpha_1f_c(b^,_f-b)h^,_f}{\alpha_1f_cb}$\\[9pt])");
      rp.book({R"($=\frac{)", numbers(), "-", F(a1, 4, 2), R"(\times)", basis::Fstr(fc, 4, 1), R"(\times()",
               I(bf, 4), "-", I(b, 4), R"()\times)", I(hf, 4), "}{", F(a1, 4, 2), R"(\times)",
               basis::Fstr(fc, 4, 1), R"(\times)", I(b, 4), R"(}$\\[9pt])"});
      rp.book({"$=", F(x, 7, 1), R"(mm$\\[9pt])"});
      // The result file carries the web's depth as well: the capacity below
      // is the second kind's, worked with this depth, not the flange width's.
      rp.result(" x>h\"f, 第2类T形梁, 重求x");
      rp.result({" x=(N+Fy×As-F\"y×A\"s-α1×Fc×(b\"f-b)×h\"f)/{α1×Fc×b}=", F(x, 7, 1), "mm"});
    }
  }
  // The zone is tested against its limit first: a zone held there is never
  // the branch about the compression bars (its tension bars do not yield),
  // and only the first kind's zone within it and shallower than 2a' is.
  const float xlim = 0.85f * c.xib * static_cast<float>(h0);
  const bool held = x > xlim;
  if (!held) {
    rp.book({R"($x\leq \xi_{pb} h_0=0.85\times)", F(c.xib, 5, 3), R"(\times)", I(h0, 4), "=",
             F(xlim, 6, 1), R"(mm$\\[9pt])"});
  } else {
    rp.book({R"($x> \xi_{pb} h_0=0.85\times)", F(c.xib, 5, 3), R"(\times)", I(h0, 4), "=",
             F(xlim, 6, 1), R"(mm$\\[9pt])"});
    x = xlim;
    rp.book({R"(外荷载和预应力共同作用下，$\xi> \xi_{pb}$,\ 取$x=\xi_{pb}h_0=)", F(x, 8, 1),
             R"(mm$\\[5pt])"});
    rp.result({" 外荷载和预应力共同作用下，ξ>ξpb, 取x=ξpbH0=", F(x, 8, 1), "mm"});
  }
  const bool about_bars = !held && kind < 2 && basis::branches::below_twice_cover(x, a2, Asp);
  if (about_bars) basis::flexure::write_below_twice_cover(rp, x, a2);
  // Elsewhere, a zone shallower than 2a' (held, or the second kind's web)
  // takes its compression bars at their plane-section stress
  // (GB50010-2010 6.2.8-1), not f'y.
  const float sp = about_bars ? fy
                   : held     ? basis::flexure::held_bar_stress(rp, {"x=ξpb×h0", R"(x=\xi_{pb}h_0)", "x", "x"}, x, a2,
                                                                Asp, static_cast<float>(in.IC0), in.IS0, fy)
                              : basis::flexure::held_bar_stress(rp, {"x", "x", "x", "x"}, x, a2, Asp,
                                                                static_cast<float>(in.IC0), in.IS0, fy);
  const bool plane = sp != fy;
  const std::string sp_text = plane ? basis::flexure::held_stress_text(sp) : line({F(fy, 4, 0)});

  rp.book(R"(纵向力作用点至受拉钢筋中心距离\\[5pt])");
  const float e = Ne / N;
  rp.book({R"($e=\frac{Ne}{N}=\frac{)", basis::Ffit(Ne / kM, 12, 3), R"(\times10^6}{)", F(N, 9, 0), "}=",
           basis::Ffit(e, 12, 1), R"(mm,\ e_a=0$\\[9pt])"});
  rp.book(R"(验算正截面承载力：\\[5pt])");
  rp.result({" Ne=", F(N, 12, 0), "×", basis::Ffit(e, 12, 1), "=", basis::Ffit(Ne / kM, 12, 2), "×10^6N·mm"});
  rp.book({"$Ne=", F(N, 12, 0), R"(\times)", basis::Ffit(e, 12, 1), "=", basis::Ffit(Ne / kM, 12, 2),
           R"(\times10^6N\bullet mm$\\[9pt])"});


  // (the capacity about the tension bars against Ne, M_ue, apart from the
  // moment M_u about the tie above)
  float Mu = 0.0f;
  const float top = sp * Asp * static_cast<float>(h0 - a2);
  if (about_bars) {
    // GB50010-2010 6.2.17 with 6.2.14: moments about the compression bars,
    // N e' <= fy As (h0 - a'), e' = e - (h0 - a'). The tie's force is the load
    // N itself (in Ne), not a bar of the section a second time. Against Ne
    // about the tension bars: Mu = fy As (h0 - a') + N (h0 - a').
    const float lever = static_cast<float>(h0 - a2);
    Mu = static_cast<float>(basis::branches::moment_about_compression_bars(
             {{static_cast<double>(fy) * As, static_cast<double>(h0)}}, a2)) +
         N * lever;
    rp.book(R"($Ne^,\leq f_yA_s(h_0-a^,)$,\ 即$M_{ue}=f_yA_s(h_0-a^,)+N(h_0-a^,)$\\[9pt])");
    rp.book({"$=", F(fy, 5, 1), R"(\times)", F(As, 8, 1), R"(\times()", I(h0, 4), "-", I(a2, 3),
             ")+", F(N, 9, 0), R"(\times()", I(h0, 4), "-", I(a2, 3), ")=", F(Mu / kM, 12, 2),
             R"(kN\bullet m$\\[9pt])"});
    rp.result(" Ne\"≤Fy×As×(h0-a\"), 即Mue=Fy×As×(h0-a\")+N×(h0-a\")");
    rp.result({" =", F(fy, 5, 1), "×", F(As, 7, 1), "×(", I(h0, 4), "-", I(a2, 3), ")+", F(N, 9, 0),
               "×(", I(h0, 4), "-", I(a2, 3), ")=", F(Mu / kM, 12, 2), "kN·m"});
  } else if (kind < 2) {
    const int w = kind == 0 ? b : bf;
    Mu = a1 * fc * w * x * (h0 - x / 2.0f) + top;
    const std::string bars = plane ? R"(\sigma^,_sA^,_s(h_0-a^,)$\\[9pt])" : R"(f^,_yA^,_s(h_0-a^,)$\\[9pt])";
    rp.book((kind == 0 ? std::string(R"($M_{ue}=\alpha_1f_c b x(h_0-x/2)+)") : std::string(R"($M_{ue}=\alpha_1f_cb^,_fx(h_0-x/2)+)")) +
            bars);
    // (x to the places the moment needs: alpha_1 fc w (h0 - x) a unit of it)
    const std::string xt = basis::Fline(x, 7, 1, a1 * fc * w * (h0 - x) / kM, Mu / kM, 2);
    rp.book({"$=", F(a1, 4, 2), R"(\times)", basis::Fstr(fc, 4, 1), R"(\times)", I(w, 4), R"(\times)",
             xt, R"(\times()", I(h0, 4), "-", xt, "/2)+", sp_text, R"(\times)",
             F(Asp, 7, 1), R"(\times()", I(h0, 4), "-", I(a2, 3), R"()$\\[9pt])"});
    rp.book({"$=", F(Mu / kM, 12, 2), R"(\times10^6N\bullet mm$\\[9pt])"});
    if (kind == 0)
      rp.result({plane ? " Mue=α1×Fc×b×x×(h0-x/2)+σ\"s×A\"s×(h0-a\")=" : " Mue=α1×Fc×b×x×(h0-x/2)+F\"y×A\"s×(h0-a\")=",
                 F(Mu / kM, 12, 2), "kN·m"});
    else
      rp.result({plane ? " Mue=α1×Fc×b\"f×x(h0-x/2)+σ\"s×A\"s(h0-a\")=" : " Mue=α1×Fc×b\"f×x(h0-x/2)+F\"y×A\"s(h0-a\")=",
                 F(Mu / kM, 12, 2), "kN·m"});
  } else {
    Mu = a1 * fc * (b * x * (h0 - x / 2.0f) + (bf - b) * hf * (h0 - hf / 2.0f)) + top;
    rp.book(plane ? R"($M_{ue}=\alpha_1f_c[bx(h_0-x/2)+(b^,_f-b)h^,_f(h_0-h^,_f/2)]+\sigma^,_sA^,_s(h_0-a^,)$\\[9pt])"
                  : R"($M_{ue}=\alpha_1f_c[bx(h_0-x/2)+(b^,_f-b)h^,_f(h_0-h^,_f/2)]+f^,_yA^,_s(h_0-a^,)$\\[9pt])");
    const std::string xt = basis::Fline(x, 7, 1, a1 * fc * b * (h0 - x) / kM, Mu / kM, 2);
    rp.book({"$=", F(a1, 4, 2), R"(\times)", basis::Fstr(fc, 4, 1), R"(\times[)", I(b, 4), R"(\times)",
             xt, R"(\times()", I(h0, 4), "-", xt, R"(/2)$\\[9pt])"});
    rp.book({"$+(", I(bf, 4), "-", I(b, 4), R"()\times)", I(hf, 4), R"(\times()", I(h0, 4), "-",
             I(hf, 3), "/2)]+", sp_text, R"(\times)", F(Asp, 7, 1), R"(\times()", I(h0, 4), "-",
             I(a2, 3), ")=", F(Mu / kM, 12, 2), R"(\times10^6N\bullet mm$\\[9pt])"});
    rp.result({plane ? " Mue=α1×Fc×[bx(h0-x/2)+(b\"f-b)h\"f(h0-h\"f/2)]+σ\"s×A\"s(h0-a\")="
                     : " Mue=α1×Fc×[bx(h0-x/2)+(b\"f-b)h\"f(h0-h\"f/2)]+F\"y×A\"s(h0-a\")=",
               F(Mu / kM, 12, 2), "kN·m"});
  }
  if (Mu >= Ne) {
    rp.result(" Mue≥Ne, 满足正截面承载力要求");
    rp.book(R"($M_{ue}\geq Ne$,\ 满足正截面承载力要求\\[9pt])");
    return true;
  }
  rp.book(R"($M_{ue}<Ne$,\ 不满足正截面承载力要求\\[9pt])");
  rp.result(" Mue<Ne, 不满足正截面承载力要求！");
  c.brief = "Mu<Ne, 不满足正截面承载力要求！";
  return false;
}

}  // namespace

bool section_check(Report& rp, Check303& c) {
  rp.result(" 7)验算正截面承载力");
  rp.book(R"(7)验算正截面承载力\\[5pt])");
  rp.book(R"(拉杆的拉力\\[5pt])");
  // The section's capacity is an ultimate state: the tie at the design
  // stress sigma_pu = sigma_pe + Delta sigma_p <= f_py of GB50367-2013
  // 7.2.3, the force step 4 counts (the service stress of step 6 would check
  // the section step 4 found sufficient against a smaller tie force, and a
  // tie sized by 7.2.3 would fail it). The service force stays the camber's.
  c.Npu = c.spu * c.in.AP;
  rp.book(R"(正截面承载力按承载能力极限状态验算,\ 拉杆取设计应力$\sigma_{pu}=\sigma_{pe}+\Delta\sigma_p\leq f_{py}$)"
          R"((GB50367-2013第7.2.3条),\ 与4)复核受弯承载力所取拉力相同;\ 6)的使用阶段应力只用于张拉应力验算和8)的挠度\\[9pt])");
  rp.book({R"($N=\sigma_{pu}A_p=)", F(c.spu, 6, 1), R"(\times)", F(c.in.AP, 7, 1), R"(\times10^{-3}=)",
           basis::Ffit(c.Npu / 1000.0f, 7, 1), R"(kN$\\[9pt])"});
  rp.result({" 拉杆的拉力(承载能力极限状态) N=σpu×Ap=", F(c.spu, 6, 1), "×", F(c.in.AP, 7, 1), "/1000=",
             basis::Ffit(c.Npu / 1000.0f, 7, 1), "kN"});
  if (c.in.KS == 1) return strut_moment(rp, c);
  if (c.in.KS >= 2) return eccentric_section(rp, c);
  return true;
}

void deflection(Report& rp, Check303& c) {
  const SaggingTieBeam& in = c.in;
  rp.book(R"(8)验算梁的挠度：\\[5pt])");
  rp.result(" 8)验算梁的挠度：");
  rp.book(R"(拉杆的拉力(使用阶段)\\[5pt])");
  // (the tie's force in service, N_s, apart from its design force N at the
  // ultimate state above)
  rp.book({R"($N_s=(\sigma_p+\frac{\Delta N}{A_p})A_p=)", F(c.sigma, 6, 1), R"(\times)",
           F(in.AP, 7, 1), R"(\times10^{-3}=)", basis::Ffit(c.N / 1000.0f, 7, 1), R"(kN$\\[9pt])"});
  rp.result({" 拉杆的拉力 Ns=(σp+△N/Ap)×Ap=", basis::Ffit(c.N / 1000.0f, 7, 1), "kN"});
  const float L0 = static_cast<float>(in.LH0), EcI0 = c.EcI0, N = c.N;
  const float l02 = L0 * L0;

  // Before strengthening, under M0k: B1 = 0.5 EcI0, or 0.35 EcI0 cracked.
  const bool cracked = in.KL == 1;
  const float k1 = cracked ? 0.35f : 0.5f;
  const char* b1 = cracked ? "0.35" : "0.5";
  // (each stiffness stated with its value before the deflections take it)
  const std::string b1_value = line({R"(E_cI_n=)", b1, R"(\times)", F(EcI0, 15, 1), "=", F(k1 * EcI0, 15, 1),
                                     R"($\\[9pt])"});
  if (cracked)
    rp.book({R"(加固前梁有裂缝，取($kN\bullet m^2$)：$B_1=0.35)", b1_value});
  else
    rp.book({R"(加固前梁无裂缝，取($kN\bullet m^2$)：$B_1=0.5)", b1_value});
  rp.book({R"(加固前简支梁在原荷载标准值作用下跨中挠度($B_1=)", b1, R"(E_cI_n$)\\[9pt])"});
  // (M0 in kN m, l in mm and B1 in kN m2: the book prints them in N mm)
  const float f1 = 5.0f * in.XM0 * l02 * 1.0e-3f / (48.0f * k1 * EcI0);
  rp.result({" 加固前简支梁在原荷载标准值作用下跨中挠度(B1=", b1, "EcIn),f1=", basis::Ffit(f1, 6, 2), "mm"});
  rp.book({R"($f_1=\frac{5M_{0k}l^2_0}{48B_1}=\frac{5\times)", F(in.XM0, 9, 2), R"(\times10^6\times)",
           I(in.LH0, 5), R"(^2}{48\times)", b1, R"(\times)", F(EcI0, 15, 1), R"(\times10^9}=)", basis::Ffit(f1, 6, 2),
           R"(mm$\\[9pt])"});

  // Camber from the tie, Bp = 0.75 EcI0.
  const float Bp = 0.75f * EcI0 * 1.0e9f;
  float fp = 0.0f;
  // Where the anchorage off the centroid adds its own camber f_p1 (below),
  // the supports' camber is f_p2 and f_p their sum: one name, one value.
  const bool end_camber = (in.KS == 1 || in.KS == 2) && !(std::fabs(c.e1) <= 0.5f);
  const std::string fpn = end_camber ? "f_{p2}" : "f_p", fpt = end_camber ? "fp2" : "fp";
  rp.book({R"(反拱计算刚度($kN\bullet m^2$)：$B_p=0.75E_cI_n=0.75\times)", F(EcI0, 15, 1), "=", F(0.75f * EcI0, 15, 1),
           R"($\\[9pt])"});
  if (in.KS == 1) {
    rp.book(R"(预应力引起的反拱：跨中单支撑点($B_p=0.75E_cI_n$)\\[9pt])");
    fp = N * c.ep * l02 / (12.0f * Bp);
    rp.book({"$", fpn, R"(=\frac{N_se_pl^2_0}{12B_p}=\frac{)", F(N, 12, 2), R"(\times)", F(c.ep, 6, 1),
             R"(\times)", I(in.LH0, 5), R"(^2}{12\times0.75\times)", F(EcI0, 15, 1),
             R"(\times10^9}=)", basis::Ffit(fp, 9, 2), R"(mm$\\[9pt])"});
    rp.result({" 预应力引起的反拱：跨中单支撑点,", fpt, "=", basis::Ffit(fp, 9, 2), "mm"});
  } else if (in.KS == 2) {
    const float l1 = static_cast<float>(c.l1), l3 = static_cast<float>(c.l3);
    rp.book(R"(预应力引起的反拱：跨内双支撑点($B_p=0.75E_cI_n$)\\[9pt])");
    rp.book({"$l_3=l_2/2=", basis::Ifit(c.l3, 5), R"(mm$\\[9pt])"});
    rp.book({"$", fpn, R"(=\frac{N_se_p(2l^2_1+6l_1l_3+3l^2_3)}{6B_p}$\\[9pt])"});
    fp = N * c.ep * (2.0f * l1 * l1 + 6.0f * l1 * l3 + 3.0f * l3 * l3) / (6.0f * Bp);
    rp.book({R"($=\frac{)", F(N, 12, 2), R"(\times)", F(c.ep, 6, 1), R"(\times(2\times)",
             I(c.l1, 5), R"(^2+6\times)", I(c.l1, 5), R"(\times)", I(c.l3, 5), R"(+3\times)",
             I(c.l3, 5), R"(^2)}{6\times0.75\times)", F(EcI0, 15, 1), R"(\times10^9}=)",
             basis::Ffit(fp, 9, 2), R"(mm$\\[9pt])"});
    rp.book({R"(预应力引起的反拱：跨内双支撑点,\ $)", fpn, "=", basis::Ffit(fp, 9, 2), R"(mm$\\[9pt])"});
  } else if (in.KS == 3) {
    rp.book(R"(预应力引起的反拱：跨内无支撑点($B_p=0.75E_cI_n$)\\[9pt])");
    fp = N * c.ep * l02 / (8.0f * Bp);
    rp.book({R"($f_p=\frac{N_se_pl^2_0}{8B_p}=\frac{)", F(N, 12, 2), R"(\times)", F(c.ep, 6, 1),
             R"(\times)", I(in.LH0, 5), R"(^2}{8\times0.75\times)", F(EcI0, 15, 1),
             R"(\times10^9}=)", basis::Ffit(fp, 9, 2), R"(mm$\\[9pt])"});
    rp.book({R"(预应力引起的反拱：跨内无支撑点,\ $f_p=)", basis::Ffit(fp, 9, 2), R"(mm$\\[9pt])"});
  }

  // The anchorage off the centroid bends the beam over the whole span.
  if (in.KS == 1 || in.KS == 2) {
    if (!end_camber) {
      rp.book(R"(梁端预应力筋高度到截面重心距离$e_1=y_n-m_p$不大于0.5mm，其引起的反拱不考虑\\[9pt])");
      rp.result(" 梁端预应力筋高度到截面重心距离e1不大于0.5mm，其引起的反拱不考虑");
    } else {
      rp.book({R"(梁端预应力筋高度到截面重心距离$e_1=y_n-m_p=)", F(c.e1, 8, 1),
               R"(mm$，考虑其引起的反拱\\[9pt])"});
      rp.result({" 梁端预应力筋高度到截面重心距离e1=", F(c.e1, 8, 1), "mm，考虑其引起的反拱"});
      const float fp1 = N * c.e1 * l02 / (8.0f * Bp);
      rp.result({" fp2=", basis::Ffit(fp, 9, 2), "mm"});
      rp.result({" fp1=Ns×e1×l0^2/(8Bp)=", basis::Ffit(N * c.e1 * l02 / (8.0f * Bp), 9, 2), "mm"});
      rp.book({R"($f_{p1}=\frac{N_se_1l^2_0}{8B_p}=\frac{)", F(N, 12, 2), R"(\times()", F(c.e1, 9, 1),
               R"()\times)", I(in.LH0, 5), R"(^2}{8\times0.75\times)", F(EcI0, 15, 1),
               R"(\times10^9}=)", basis::Ffit(fp1, 9, 2), R"(mm$\\[9pt])"});
      rp.book({R"(预应力引起的反拱$f_p=f_{p2}+f_{p1}=)", basis::Ffit(fp, 6, 2), "+(", basis::Ffit(fp1, 6, 2), ")=",
               basis::Ffit(fp + fp1, 6, 2), R"(mm$\\[9pt])"});
      rp.result({" 预应力引起的反拱fp=fp2+fp1=", basis::Ffit(fp, 6, 2), "+(", basis::Ffit(fp1, 6, 2), ")=",
                 basis::Ffit(fp + fp1, 6, 2), "mm"});
      fp += fp1;
    }
  }

  // The loads added after strengthening, characteristic (design / 1.5), on
  // B2 = Bp.
  const float dq = in.XMQ, dP = in.PLD, l = L0 / 1000.0f;
  const float B2 = Bp;
  float f2 = 0.0f;
  auto uniform_deflection = [&](float Mk) { return 5.0f * Mk * kM * l02 / (48.0f * B2); };
  auto point_deflection = [&](float Mk) { return Mk * kM * l02 / (12.0f * B2); };
  if (dq > 0.001f && dP < 0.01f) {
    rp.book(R"(新增均布荷载标准值作用对梁产生的弯矩\\[5pt])");
    const float Mk2 = dq * l * l / (1.5f * 8.0f);
    rp.book({R"($M_{k2}=\frac{\Delta ql^2}{\gamma_Q8}=\frac{)", F(dq, 7, 2), R"(\times)", F(l, 5, 2),
             R"(^2}{1.5\times 8}=)", F(Mk2, 9, 2), R"(kN\bullet m$\\[9pt])"});
    rp.book(R"(加固结束后，在新增均布荷载作用下梁产生的挠度($B_2=B_p$)\\[9pt])");
    f2 = uniform_deflection(Mk2);
    rp.book({R"($f_2=\frac{5M_{k2}l^2}{48B_2}=\frac{5\times)", F(Mk2, 7, 2), R"(\times10^6\times)",
             I(in.LH0, 5), R"(^2}{48\times0.75\times)", F(EcI0, 15, 1), R"(\times10^9}=)",
             basis::Ffit(f2, 6, 2), R"(mm$\\[9pt])"});
    rp.result({" 加固结束后，在新增均布荷载作用下梁产生的挠度,f2=", basis::Ffit(f2, 6, 2), "mm"});
  } else if (dq < 0.01f && dP >= 0.01f) {
    rp.book(R"(新增集中荷载标准值作用对梁产生的弯矩\\[5pt])");
    const float Mk2 = dP * l / (4.0f * 1.5f);
    rp.book({R"($M_{k2}=\frac{\Delta Pl}{4\gamma_Q}=\frac{)", F(dP, 7, 2), R"(\times)", F(l, 5, 2),
             R"(}{4\times 1.5}=)", F(Mk2, 9, 2), R"(kN\bullet m$\\[9pt])"});
    rp.book(R"(加固结束后，在新增集中荷载作用下梁产生的挠度($B_2=B_p$)\\[9pt])");
    f2 = point_deflection(Mk2);
    rp.book({R"($f_2=\frac{M_{k2}l^2}{12B_2}=\frac{)", F(Mk2, 7, 2), R"(\times10^6\times)",
             I(in.LH0, 5), R"(^2}{12\times0.75\times)", F(EcI0, 15, 1), R"(\times10^9}=)",
             basis::Ffit(f2, 6, 2), R"(mm$\\[9pt])"});
    rp.result({" 加固结束后，在新增集中荷载作用下梁产生的挠度,f2=", basis::Ffit(f2, 6, 2), "mm"});
  } else if (dq >= 0.01f && dP >= 0.01f) {
    rp.book(R"(新增均布和集中荷载作用对梁产生的弯矩\\[5pt])");
    const float Mq = dq * l * l / (1.5f * 8.0f), MP = dP * l / (1.5f * 4.0f), Mk2 = Mq + MP;
    rp.book({R"($M_{k2}=\frac{\Delta ql^2}{\gamma_Q8}+\frac{\Delta Pl}{\gamma_Q4}=\frac{)",
             F(dq, 7, 2), R"(\times)", F(l, 5, 2), R"(^2}{1.5\times 8}+\frac{)", F(dP, 7, 2),
             R"(\times)", F(l, 5, 2), R"(}{1.5\times 4}=)", F(Mk2, 9, 2),
             R"(kN\bullet m$\\[9pt])"});
    rp.book(R"(加固结束后，在新增均布和集中荷载作用下梁产生的挠度($B_2=B_p$)\\[9pt])");
    rp.book(R"($f_2=\frac{5M_{k2q}l^2}{48B_2}+\frac{M_{k2P}l^2}{12B_2}$\\[9pt])");
    const float f2q = uniform_deflection(Mq), f2P = point_deflection(MP);
    f2 = f2q + f2P;
    rp.book({R"($=\frac{5\times)", F(Mq, 7, 2), R"(\times10^6\times)", I(in.LH0, 5),
             R"(^2}{48\times0.75\times)", F(EcI0, 9, 1), R"(\times10^9}+\frac{)", F(MP, 7, 2),
             R"(\times10^6\times)", I(in.LH0, 5), R"(^2}{12\times0.75\times)", F(EcI0, 15, 1),
             R"(\times10^9}$\\[9pt])"});
    rp.book({"$=", basis::Ffit(f2q, 7, 2), "+", basis::Ffit(f2P, 7, 2), "=", basis::Ffit(f2, 6, 2), R"(mm$\\[9pt])"});
    rp.result({" 加固结束后，在新增均布和集中荷载作用下梁产生的挠度,f2=", basis::Ffit(f2, 6, 2), "mm"});
  } else {
    rp.book(R"(无新增均布和集中荷载,\ $f_2=0.00mm$\\[5pt])");
  }

  // (a deflection or camber of a metre and more, of a long beam under a
  // large tie, in the columns it needs)
  // The total, reported with its ratio to the span; a beam that ends level
  // has the ratio 0.
  const float f = f1 - fp + f2;
  rp.result({" f1=", basis::Ffit(f1, 7, 2), "mm; fp=", basis::Ffit(fp, 7, 2), "mm; f2=", basis::Ffit(f2, 7, 2), "mm"});
  rp.result({" 梁加固后的挠度为：f=f1-fp+f2=", basis::Ffit(f1, 7, 2), "-", basis::Ffit(fp, 7, 2), "+", basis::Ffit(f2, 7, 2), "=",
             basis::Ffit(f, 7, 2), "mm"});
  rp.book(R"(梁加固后的挠度为：\\[9pt])");
  const std::string ratio = f != 0.0f ? line({"1/", F(L0 / f, 12, 1)}) : std::string("0");
  rp.book({"$f=f_1-f_p+f_2=", basis::Ffit(f1, 7, 2), "-(", basis::Ffit(fp, 7, 2), ")+", basis::Ffit(f2, 7, 2), "=", basis::Ffit(f, 7, 2),
           R"(mm,\ f/l_0=)", ratio, R"($\\[9pt])"});
  const std::string brief = basis::lines::squeezed(
      line({"加固后满足承载力要求，挠度为：f=", basis::Ffit(f, 7, 2), "mm,f/lo=", ratio}), 2);
  std::string scratch;
  ACOMP47(brief, scratch);
  ACOMP(scratch, c.brief);
}

}  // namespace qov::prestress
