#include "methods/joints/joint_core.h"

#include <cmath>

#include "basis/bars.h"
#include "basis/concrete_factors.h"
#include "basis/materials.h"
#include "basis/output_limits.h"
#include "methods/joints/joint_lines.h"

namespace qov::joints {

basis::JointFormula joint_formula(int labc, bool ninth) {
  if (labc <= 2) return basis::JointFormula::Appraisal;
  return ninth ? basis::JointFormula::NinthGradeOne : basis::JointFormula::Other;
}

JointCore WUGJPJC(Report& rp, const JointCoreInput& in) {
  const float grade = static_cast<float>(in.concrete);
  const float fyv = basis::GETFYV(in.stirrup_grade);
  const float fc = in.labc <= 2 ? basis::GETFCA(rp, grade) : basis::GETFC(rp, grade);
  const float ft = basis::GETFT(rp, grade);
  const float g = in.gamma_ra;

  rp.result({" 矩形bc×hc=", I(in.bc, 4), "mm×", I(in.hc, 4), "mm; bb=", I(in.bb, 4),
             "mm; hb=", I(in.hb, 4), "mm; a=", I(in.as, 4), "mm; a\"=", I(in.as2, 4),
             "mm, e0=", I(in.e0, 4), "mm"});
  // The strengths the core's formula takes: the appraisal of an A- or
  // B-class building (GB50023-2009 E.0.8-2) takes the older code's fc alone,
  // GB50010-2010 11.6.4 today's ft besides.
  const basis::JointFormula formula = joint_formula(in.labc, in.ninth);
  const std::string strengths =
      "; Fc=" + basis::Fstr(fc, 5, 1) +
      (formula == basis::JointFormula::Appraisal ? std::string() : ";Ft=" + basis::Fstr(ft, 5, 2));
  if (in.stirrup_d == 7) {
    rp.result({" C", I(in.concrete, 2), strengths, ";Fyv=", F(fyv, 5, 0), "MPa; ηj=", F(in.eta, 4, 2),
               "; 箍筋:肢数=", I(in.legs, 2), ", 直径=6.5,s=", I(in.s, 3), "mm"});
  } else {
    rp.result({" C", I(in.concrete, 2), strengths, ";Fyv=", F(fyv, 5, 0), "MPa; ηj=", F(in.eta, 4, 2),
               "; 箍筋:肢数=", I(in.legs, 2), ", 直径=", I(in.stirrup_d, 2), ", s=", I(in.s, 3), "mm"});
  }
  rp.result(in.ninth ? " 9度的一级抗震框架节点" : " 非9度一级抗震框架节点");

  JointCore out;
  const basis::JointWidth width = basis::joint_width(in.bc, in.hc, in.bb, in.e0);
  out.bj = width.bj;
  const float bj = static_cast<float>(out.bj), hc = static_cast<float>(in.hc);
  const float bc = static_cast<float>(in.bc);

  // Stirrups of one layer in the direction of the check.
  const float a2 = basis::GETAS2G(rp, 1, in.stirrup_d);
  const float asvj = (static_cast<float>(in.legs) * 0.5f) * a2;
  rp.result({" Asvj=", I(in.legs, 2), "×", F(a2 * 0.5f, 7, 1), "=", F(asvj, 7, 1), "mm^2"});

  const float ac = bc * hc;
  rp.book({R"(柱截面积$A_c=b_ch_c=)", I(in.bc, 4), R"(\times)", I(in.hc, 4), "=", F(ac, 12, 0),
           R"(mm^2$\\[9pt])"});
  // An informative ratio (the force counts up to 0.5 fc Ac): in full.
  const float ratio = 1000.0f * in.N / (fc * ac);
  const std::string fcs = in.fc_name, fts = in.ft_name;
  rp.book({R"(上柱底轴压比$n=\frac{N}{)" + fcs + R"(A_c}=\frac{)", F(in.N, 9, 2), R"(\times10^3}{)",
           basis::Fstr(fc, 5, 2), R"(\times)", F(ac, 9, 0), "}=", basis::Ffit(ratio, 5, 2), R"($\\[9pt])"});

  // Axial force of the upper column, at most 0.5 f_c A_c; tension counts as 0.
  const float nmax = 0.5f * fc * bc * hc;
  float n = 1000.0f * in.N;
  if (n > nmax) {
    rp.result({" 上层柱底压力=", F(in.N, 9, 2), "kN>0.5FcAc,取=", F(nmax / 1000.0f, 9, 2), "kN"});
    rp.book({R"(取$N=0.5)" + fcs + R"(A_c=0.5\times)", basis::Fstr(fc, 5, 2), R"(\times)", F(ac, 12, 0), "=",
             F(nmax / 1000.0f, 9, 2), R"(kN$\\[9pt])"});
    n = nmax;
  } else {
    rp.result({" 上层柱底压力=", F(in.N, 9, 2), "kN"});
  }
  if (n < 0.0f) n = 0.0f;
  rp.result({" FN=", F(n, 15, 2), "N; ec=", I(in.e0, 4), "mm"});

  // Effective width (11.6.3); none beyond e0 = bc/4.
  write_joint_width(rp, in.bc, in.hc, in.bb, in.e0, width, false);
  if (width.rule == basis::JointWidthRule::Undefined) return out;

  // Section limit (11.6.3), beta_c of the joint's concrete.
  const float beta = basis::beta_c(grade);
  out.limit = basis::joint_section_limit(in.eta, beta, fc, bj, hc, g);
  rp.book({R"($h_j=h_c=)", I(in.hc, 4), R"(mm$,\ $\beta_c=)", F(beta, 5, 3), R"($\\[9pt])"});
  rp.book({R"($[V_j]=0.3\eta_j\beta_c)" + fcs + R"(b_jh_j/\gamma_{Ra}=0.3\times)", F(in.eta, 4, 2), R"(\times)",
           F(beta, 5, 3), R"(\times)", basis::Fstr(fc, 5, 2), R"(\times)", I(out.bj, 4), R"(\times)",
           F(hc, 6, 0), "/", F(g, 6, 4), "=", F(out.limit / 1000.0f, 12, 2), R"(kN$\\[9pt])"});
  // A joint of metres (a limit of a million kN and more) in full.
  rp.result({" [Vj]=0.3ηj×βc×Fc×bj×hj/γRa=", basis::Ffit(out.limit / 1000.0f, 9, 2), "kN"});
  rp.status(line({"[Vj]=0.3ηj×βc×Fc×bj×hj/γRa=", basis::Ffit(out.limit / 1000.0f, 9, 2), "kN"}));

  // Capacity.
  const int hb0 = in.hb - in.as;
  const float vs = fyv * asvj * static_cast<float>(hb0 - in.as2) / static_cast<float>(in.s);
  const float vcn = basis::joint_concrete_share(formula, in.eta, fc, ft, bj, hc, n, bc);
  out.Vcs = (vcn + vs) / g;
  rp.book({R"($A_{svj}=)", basis::Ffit(asvj, 6, 1), R"(mm^2$,\ $h_{b0}=h_b-a_s=)", I(in.hb, 4), "-", I(in.as, 3), "=",
           I(hb0, 4), R"(mm$\\[9pt])"});
  if (formula == basis::JointFormula::Appraisal) {
    rp.book(R"(根据GB50023-2009公式(E.0.8-2)\\[9pt])");
    rp.book(R"($V_{cs}=\frac{1}{\gamma_{Ra}}(0.1\eta_j )" + fcs + R"(b_jh_j+)"
            R"(0.1\eta_j N\frac{b_j}{b_c}+f_{yv}A_{svj}\frac{h_{b0}-a^,_s}{s})$\\[9pt])");
    rp.result({" Vcs=[0.1ηj×Fc×Bj×Hj+0.1ηj×N×Bj/Bc+Fyv×Asvj×(Hb0-a\")/s]/γRa=",
               F(out.Vcs / 1000.0f, 9, 2), "kN"});
    rp.book({R"(\indent$=\frac{1}{)", F(g, 7, 4), R"(}(0.1\times)", F(in.eta, 4, 2), R"(\times)",
             basis::Fstr(fc, 5, 2), R"(\times)", I(out.bj, 5), R"(\times)", F(hc, 6, 0), R"(+0.1\times)",
             F(in.eta, 4, 2), R"(\times)", F(n, 9, 0), R"(\times\frac{)", I(out.bj, 5), "}{",
             I(in.bc, 5), R"(})$\\[9pt])"});
  } else if (formula == basis::JointFormula::NinthGradeOne) {
    // A grade-one frame of intensity 9: no share of the axial force.
    rp.book(R"(9度的一级抗震框架节点,\ 根据GB50010-2010公式(11.6.4-1)\\[9pt])");
    rp.book(R"($V_{cs}=\frac{1}{\gamma_{Ra}}(0.9\eta_j )" + fts + R"(b_jh_j+)"
            R"(f_{yv}A_{svj}\frac{h_{b0}-a^,_s}{s})$\\[9pt])");
    rp.result({" Vcs=[0.9ηj×Ft×Bj×Hj+Fyv×Asvj×(Hb0-a\")/s]/γRa=", F(out.Vcs / 1000.0f, 9, 2),
               "kN"});
    rp.book({R"(\indent$=\frac{1}{)", F(g, 7, 4), R"(}(0.9\times)", F(in.eta, 4, 2), R"(\times)",
             basis::Fstr(ft, 4, 2), R"(\times)", I(out.bj, 5), R"(\times)", F(hc, 6, 0), R"()$\\[9pt])"});
  } else {
    rp.book(R"(根据GB50010-2010公式(11.6.4-2)\\[9pt])");
    rp.book(R"($V_{cs}=\frac{1}{\gamma_{Ra}}(1.1\eta_j )" + fts + R"(b_jh_j+)"
            R"(0.05\eta_j N\frac{b_j}{b_c}+f_{yv}A_{svj}\frac{h_{b0}-a^,_s}{s})$\\[9pt])");
    rp.result({" Vcs=[1.1ηj×Ft×Bj×Hj+0.05ηj×N×Bj/Bc+Fyv×Asvj×(Hb0-a\")/s]/γRa=",
               F(out.Vcs / 1000.0f, 9, 2), "kN"});
    rp.book({R"(\indent$=\frac{1}{)", F(g, 7, 4), R"(}(1.1\times)", F(in.eta, 4, 2), R"(\times)",
             basis::Fstr(ft, 4, 2), R"(\times)", I(out.bj, 5), R"(\times)", F(hc, 6, 0), R"(+0.05\times)",
             F(in.eta, 4, 2), R"(\times)", F(n, 9, 0), R"(\times\frac{)", I(out.bj, 5), "}{",
             I(in.bc, 5), R"(})$\\[9pt])"});
  }
  rp.status(line({formula == basis::JointFormula::NinthGradeOne
                      ? "Vcs=[Vc+Fyv×Asvj×(hb0-a\")/(sγRa)]="
                      : "Vcs=[Vc+Vn+Fyv×Asvj×(hb0-a\")/(sγRa)]=",
                  F(out.Vcs / 1000.0f, 9, 2), "kN"}));
  rp.book({R"(\indent$+)", F(fyv, 4, 0), R"(\times)", basis::Ffit(asvj, 6, 1), R"(\times\frac{)", I(hb0, 4),
           "-", I(in.as2, 3), "}{", I(in.s, 3), R"(\times)", F(g, 7, 4), "}=",
           basis::Ffit(out.Vcs / 1000.0f, 7, 2), R"(kN$\\[9pt])"});
  return out;
}

}  // namespace qov::joints
