// Types 904 (design) and 905 (check): seismic strengthening of a frame joint
// by enlarging the column b_c x h_c through the joint to b_1 x h_1 with new
// concrete and new stirrups.
//   Section limit of the enlarged joint: [V_j1] = 0.3 beta_c1 f_c0 b_1j h_1 / gamma_Ra
//   (beta_c1 of the new concrete).
//   psi_c = 1 + 0.1 (b_1 h_1 - b_c h_c)/(b_c h_c), psi_1 = 0.5;
//   V_c0 = 0.1 eta_j f_c0 b_j h_j + 0.1 eta_j N b_j/b_c (A, B class; older-code
//          f_c0), or 1.1 eta_j f_t0 b_j h_j + 0.05 eta_j N b_j/b_c;
//   V_s0 = f_yv A_svj (h_b0 - a'_s)/s; V_c1 = 1.1 f_t1 (b_1j h_1 - b_j h_j);
//   the enlarged joint is one joint (GB50010-2010 11.6.3, 11.6.4): where its
//   width b_1j is below b_j, the old core counts within b_1j only (b_1j h_j,
//   N b_1j/b_1) and V_c1 = 1.1 f_t1 b_1j (h_1 - h_j), never below zero;
//   905: V_j = [psi_c V_c0 + V_s0 + psi_1 V_c1 + psi_1 f_yv1 A_sv1 (h_b0 - a'_s)/s_1] / gamma_Ra;
//   904: A_sv1/s_1 = (gamma_Ra V - psi_c V_c0 - V_s0 - psi_1 V_c1) / (psi_1 f_yv1 (h_b0 - a'_s)).
#include <algorithm>

#include "basis/bars.h"
#include "basis/concrete_factors.h"
#include "basis/kernel_lines.h"
#include "basis/layer_lines.h"
#include "basis/output_limits.h"
#include "basis/materials.h"
#include "basis/seismic.h"
#include "book/texfigjb.h"
#include "methods/joints/joint_core.h"
#include "methods/joints/joint_lines.h"
#include "methods/joints/joints.h"

namespace qov::joints {

void QOVZDJD1(Report& rp, const JointType& type, const std::string& NAME, const JointInput& in) {
  const bool check = type.check;
  const bool older = in.LABC <= 2;
  const float g0 = static_cast<float>(in.IC0), g1 = static_cast<float>(in.ICS);
  const float fyv = basis::GETFYV(in.ISS);
  const float fc0 = basis::existing_fc(rp, g0, older);
  const float ft0 = basis::existing_ft(rp, g0, older);
  const float ft1 = basis::GETFT(rp, g1);
  const float fyv1 = basis::GETFYV(in.JSS);
  const float bc_ = basis::beta_c(g1);

  book_head(rp, type, NAME);
  book::TEXFIGJZ(rp, in.IB, in.IH, in.IB0, in.IH0, in.LB, in.HB, in.IEC, in.KSBM);

  book_existing_joint(rp, in, fyv);
  rp.book(R"(\end{tabbing})");
  rp.book(R"(2、加固信息\\)");
  rp.book(R"(\begin{tabbing})");
  rp.book({R"(\hspace{4em}\=\ 加固后节点截面宽度：\ $b_1=)", I(in.IB, 4), R"(mm$\\)"});
  rp.book({R"(\>加固后节点截面高度：  \ $h_{1j}=)", I(in.IH, 4), R"(mm$\\)"});
  rp.book({R"(\>加固用混凝土强度等级：\ C)", I(in.ICS, 2), R"(\\)"});
  rp.book({R"(\>加固用箍筋强度等级：\ )", basis::bar_grade_name(in.JSS), R"(\\)"});
  if (check) {
    if (in.JG1 == 7)
      rp.book({R"(\>加固用箍筋直径6.5mm,\, 2肢,\ 间距$s_1=)", I(in.JS1, 4), R"(mm$\\)"});
    else
      rp.book({R"(\>加固用箍筋直径)", I(in.JG1, 2), R"(mm,\, 2肢,\ 间距$s_1=)", I(in.JS1, 4),
               R"(mm$\\)"});
  }
  rp.book(R"(\end{tabbing})");

  rp.book(R"(3、荷载和地震设防信息\\)");
  float gra = 0.85f;
  basis::DEFGRA(rp, 1, in.LABC, static_cast<float>(in.IB0), static_cast<float>(in.IH0), 11.9f, -1.0f,
                gra);
  rp.book(R"(\begin{tabbing})");
  rp.book(in.N9 == 1 ? R"(\hspace{4em}\=\ 9度的一级抗震框架节点\\)"
                     : R"(\hspace{4em}\=\ 非9度一级抗震框架节点\\)");
  book_axial_force(rp, in.ZL, false);
  if (!check) rp.book({R"(\>节点剪力：\ $V_j=)", F(in.VJ, 11, 2), R"(kN$\\)"});
  rp.book(R"(\end{tabbing})");

  rp.book(R"(五、计算系数\\[9pt])");
  rp.book(R"(\begin{tabbing})");
  rp.book({R"(\hspace{4em}\=\ 1、箍筋抗拉强度$f_{yv}=)", F(fyv, 5, 0), R"(N/mm^2$\\)"});
  if (!older) {
    rp.book({R"(\>2、原混凝土抗压强度设计值（据GB50010表4.1.4-1）$f_{c0}=)", basis::Fstr(fc0, 5, 2),
             R"(N/mm^2$\\)"});
    rp.book({R"(\>原混凝土抗拉强度设计值（据GB50010表4.1.4-2）$f_{t0}=)", basis::Fstr(ft0, 5, 2),
             R"(N/mm^2$\\)"});
  } else {
    // (the appraisal's core takes fc alone, GB50023-2009 E.0.8-2: no f_t0
    // is stated that no formula takes)
    rp.book({R"(\>2、原混凝土抗压强度设计值（据GB50023表A.0.2-2）$f_{c0}=)", basis::Fstr(fc0, 5, 2),
             R"(N/mm^2$\\)"});
  }
  rp.book({R"(\>新增混凝土抗拉强度设计值（据GB50010表4.1.4-2）$f_{t1}=)", basis::Fstr(ft1, 5, 2), R"(N/mm^2$\\)"});
  rp.book({R"(\>加固用箍筋抗拉强度$f_{yv1}=)", F(fyv1, 5, 0), R"(N/mm^2$\\)"});
  rp.book({R"(\>3、约束影响系数$\eta_j=)", F(in.ETA, 4, 2), R"($\\)"});
  rp.book({R"(\>4、梁柱偏心距$e=)", I(in.IEC, 4), R"(mm$\\[9pt])"});
  rp.book(R"(\end{tabbing})");
  rp.book(R"(六、计算\\[9pt])");

  const JointCore core = WUGJPJC(
      rp, {.bc = in.IB0, .hc = in.IH0, .bb = in.LB, .hb = in.HB, .concrete = in.IC0,
           .stirrup_grade = in.ISS, .stirrup_d = in.JG, .s = in.JS, .e0 = in.IEC, .as = in.IA,
           .as2 = in.IAB, .legs = in.JZS, .labc = in.LABC, .gamma_ra = gra, .eta = in.ETA,
           .N = in.ZL, .ninth = in.N9 == 1, .fc_name = "f_{c0}", .ft_name = "f_{t0}"});
  // No width beyond e0 = bc/4: the fault is written, nothing follows.
  if (core.bj == 0) {
    rp.book(R"(\end{document})");
    rp.close();
    return;
  }
  const float v = check ? 0.0f : 1000.0f * in.VJ;
  std::string status;
  // The words a layer thinner than GB50367-2013 5.5.1 allows adds to the
  // status, once the result file says it.
  std::string thin;

  auto finish = [&] {
    basis::lines::squeezed_status(rp, status + thin, 2);
    rp.book(R"(\end{document})");
    rp.close();
  };

  // The existing joint suffices when the shear stays within both its section
  // limit and its capacity.
  const float vju0 = std::min(core.limit, core.Vcs);
  if (!check) write_existing_joint_capacity(rp, vju0);
  if (!check && v <= vju0) {
    status = existing_joint_suffices(rp, false, vju0, in.VJ);
    finish();
    return;
  }

  // The column's new concrete round the joint against the least thickness
  // of a new layer on a column (GB50367-2013 5.5.1).
  thin = basis::lines::thin_jacket(rp, {"(b1-bc)/2", "(b_1-b_c)/2", 0.5 * (in.IB - in.IB0)},
                                   {"(h1-hc)/2", "(h_1-h_c)/2", 0.5 * (in.IH - in.IH0)});
  rp.book(R"(检验加固后节点截面限制条件\\)");
  // The enlarged column's depth is the enlarged joint's.
  rp.book({R"($h_1=h_{1j}=)", I(in.IH, 4), R"(mm$\\[9pt])"});
  rp.result({" b1=", I(in.IB, 4), "mm; h1=h1j=", I(in.IH, 4), "mm; bc=", I(in.IB0, 4), "mm; hc=", I(in.IH0, 4), "mm"});
  // The enlarged joint's width by the same rule at the same e0 (within b_c/4
  // of the existing column, and so within b_1/4).
  const basis::JointWidth width1 = basis::joint_width(in.IB, in.IH, in.LB, in.IEC);
  const int b1j = width1.bj;
  write_joint_width(rp, in.IB, in.IH, in.LB, in.IEC, width1, true);
  const float b1 = static_cast<float>(in.IB), h1 = static_cast<float>(in.IH);
  const float bc = static_cast<float>(in.IB0), hc = static_cast<float>(in.IH0);
  const float b1jf = static_cast<float>(b1j);
  const float limit1 = basis::joint_section_limit(1.0f, bc_, fc0, b1jf, h1, gra);
  rp.result({" [Vj1]=0.3βc1×Fc×b1j×h1j/γRa=", F(limit1 / 1000.0f, 9, 2), "kN"});
  const bool over = v > limit1;
  // The enlarged joint's limit under its own name, [V_j1]; the design
  // compares its load with it, the check (no load) states it.
  // (beta_c of the new concrete, beta_c1, apart from the existing joint's)
  rp.book({R"($\beta_{c1}=)", F(bc_, 4, 2), R"($\\[9pt])"});
  rp.book({R"($[V_{j1}]=0.3\beta_{c1}f_{c0}b_{1j}h_{1j}/\gamma_{Ra}=0.3\times)", F(bc_, 4, 2), R"(\times)",
           basis::Fstr(fc0, 4, 1), R"(\times)", I(b1j, 4), R"(\times)", I(in.IH, 4), "/", F(gra, 7, 4), "=",
           F(limit1 / 1000.0f, 9, 2), R"(kN$\\[9pt])"});
  if (!check) {
    // (the limit to the places that show the load's side of it)
    const std::string L =
        basis::Fplaces(limit1 / 1000.0f, 9, 2, basis::places_apart(limit1 / 1000.0f, in.VJ, 2));
    rp.book({"$V_j=", F(in.VJ, 9, 2), over ? R"(kN>[V_{j1}]=)" : R"(kN\leq [V_{j1}]=)", L, R"(kN$\\[9pt])"});
    rp.result({" Vj=", F(in.VJ, 9, 2), over ? "kN>[Vj1]=" : "kN≤[Vj1]=", L, "kN"});
  }
  if (over) {
    rp.book(R"(作用剪力超出增大节点加固后的截面抗力(尺寸限制)\\)");
    rp.result(" 作用剪力超出增大节点加固后的截面抗力(尺寸限制)");
    status = "作用剪力超出增大节点加固后的截面抗力(尺寸限制)";
    finish();
    return;
  }

  // Confinement of the old core by the new concrete.
  const float added = b1 * h1 - bc * hc;
  const float psi_c = 1.0f + 0.1f * added / (bc * hc);
  // psi_c as every line takes it: to six digits, those the design's
  // difference of forces needs (below), in its own line too (one value).
  const std::string psi_c_text = basis::Ffactor(psi_c, 5, 3, 6);
  // The line end leaves the fraction below the room it needs.
  rp.book(R"(新加混凝土对原节点核心区混凝土约束系数：\\[9pt])");
  rp.book({R"($\psi_c=1+0.1\frac{b_1h_1-b_ch_c}{b_ch_c}=1+0.1\times\frac{)", I(in.IB, 4),
           R"(\times)", I(in.IH, 4), "-", I(in.IB0, 4), R"(\times)", I(in.IH0, 4), "}{",
           I(in.IB0, 4), R"(\times)", I(in.IH0, 4), "}=", psi_c_text, R"($\\[9pt])"});
  rp.result({" ψc=1+0.1(b1×h1-bc×hc)/(bc×hc)=1+0.1×", F(added, 9, 0), "/", F(bc * hc, 9, 0), "=",
             psi_c_text});
  rp.book(R"(取新旧混凝土共同作用系数$\psi_1=0.5$\\)");

  // Axial force of the upper column, at most 0.5 f_c0 b_c h_c; a tension
  // counts as 0 (GB50011-2010 D.1.3, GB50010-2010 11.6.4), as in the
  // existing core's capacity.
  float n = 1000.0f * in.ZL;
  const float nmax = 0.5f * fc0 * bc * hc;
  if (n > nmax) {
    n = nmax;
    rp.book({R"(取$N=0.5f_{c0}b_ch_c=0.5\times)", basis::Fstr(fc0, 4, 1), R"(\times)", I(in.IB0, 4), R"(\times)",
             I(in.IH0, 4), "=", F(n, 12, 2), R"(N$\\[9pt])"});
  } else if (n < 0.0f) {
    n = 0.0f;
    rp.book(R"(轴向力为拉力，取$N=0$\\[9pt])");
    rp.result(" 轴向力为拉力，取N=0");
  }

  // The old and the new concrete within the enlarged joint's width.
  const basis::EnlargedJointSplit split =
      basis::enlarged_joint_split(core.bj, in.IB0, in.IH0, b1j, in.IB, in.IH);
  if (split.narrower) {
    rp.book({R"(加固后节点有效宽度$b_{1j}=)", I(b1j, 4), R"(mm<b_j=)", I(core.bj, 4),
             R"(mm$，新旧混凝土同取宽度$b_{1j}$：原节点核心区$b_{1j}h_j$，)",
             R"(新增混凝土$b_{1j}(h_{1j}-h_j)$，轴压力取$N\frac{b_{1j}}{b_1}$\\[9pt])"});
    rp.result({" b1j=", I(b1j, 4), "mm<bj=", I(core.bj, 4),
               "mm, 新旧混凝土同取宽度b1j: 原核心区b1j×hj, 新增混凝土b1j×(h1j-hj), 轴压力取N×b1j/b1"});
  }
  const int w0 = split.old_width, wc = split.force_width;
  const float w0f = static_cast<float>(w0);
  const basis::JointFormula formula = joint_formula(in.LABC, in.N9 == 1);
  const float vc0 = basis::joint_concrete_share(formula, in.ETA, fc0, ft0, w0f, hc, n,
                                                static_cast<float>(wc));
  if (formula == basis::JointFormula::Appraisal) {
    rp.book(split.narrower ? R"($0.1\eta_jf_{c0}b_{1j}h_j+0.1\eta_jN\frac{b_{1j}}{b_1}$\\[9pt])"
                           : R"($0.1\eta_jf_{c0}b_jh_j+0.1\eta_jN\frac{b_j}{b_c}$\\[9pt])");
    rp.book({R"($=0.1\times)", F(in.ETA, 4, 2), R"(\times)", basis::Fstr(fc0, 4, 1), R"(\times)",
             I(w0, 4), R"(\times)", I(in.IH0, 4), R"(+0.1\times)", F(in.ETA, 4, 2),
             R"(\times)", F(n, 11, 0), R"(\times\frac{)", I(w0, 4), "}{", I(wc, 4), "}=",
             F(vc0, 11, 0), R"(N$\\[9pt])"});
  } else if (formula == basis::JointFormula::NinthGradeOne) {
    // A grade-one frame of intensity 9 (11.6.4-1): no share of the axial force.
    rp.book({split.narrower ? R"($0.9\eta_jf_{t0}b_{1j}h_j=0.9\times)" : R"($0.9\eta_jf_{t0}b_jh_j=0.9\times)",
             F(in.ETA, 4, 2), R"(\times)",
             basis::Fstr(ft0, 4, 2), R"(\times)", I(w0, 4), R"(\times)", I(in.IH0, 4), "=", F(vc0, 11, 0),
             R"(N$\\[9pt])"});
  } else {
    rp.book(split.narrower ? R"($1.1\eta_jf_{t0}b_{1j}h_j+0.05\eta_jN\frac{b_{1j}}{b_1}$\\[9pt])"
                           : R"($1.1\eta_jf_{t0}b_jh_j+0.05\eta_jN\frac{b_j}{b_c}$\\[9pt])");
    rp.book({R"($=1.1\times)", F(in.ETA, 4, 2), R"(\times)", basis::Fstr(ft0, 4, 2), R"(\times)",
             I(w0, 4), R"(\times)", I(in.IH0, 4), R"(+0.05\times)", F(in.ETA, 4, 2),
             R"(\times)", F(n, 11, 0), R"(\times\frac{)", I(w0, 4), "}{", I(wc, 4), "}=",
             F(vc0, 11, 0), R"(N$\\[9pt])"});
  }

  const float asvj = (static_cast<float>(in.JZS) * 0.5f) * basis::GETAS2G(rp, 1, in.JG);
  const int hb0 = in.HB - in.IA;
  const float lever = static_cast<float>(hb0 - in.IAB);
  const float vs0 = fyv * asvj * lever / static_cast<float>(in.JS);
  rp.book({R"($f_{yv}A_{svj}\frac{h_{b0}-a^,_s}{s}=)", F(fyv, 4, 0), R"(\times)", basis::Ffit(asvj, 6, 1),
           R"(\times\frac{)", I(hb0, 4), "-", I(in.IAB, 3), "}{", I(in.JS, 3), "}=", F(vs0, 11, 0),
           R"(N$\\[9pt])"});
  const float vc1 = 1.1f * ft1 * split.new_area;
  if (split.narrower) {
    rp.book({R"($1.1f_{t1}b_{1j}(h_{1j}-h_j)=1.1\times)", basis::Fstr(ft1, 4, 2), R"(\times)", I(b1j, 4),
             R"(\times()", I(in.IH, 4), "-", I(in.IH0, 4), ")=", F(vc1, 11, 0), R"(N$\\[9pt])"});
    rp.result({" Vs0=Fyv×Asvj×(hb0-a\")/s=", F(vs0, 11, 0), "N; Vc1=1.1Ft1×b1j×(h1j-hj)=",
               F(vc1, 11, 0), "N"});
  } else {
    rp.book({R"($1.1f_{t1}(b_{1j}h_{1j}-b_jh_j)=1.1\times)", basis::Fstr(ft1, 4, 2), R"(\times()",
             I(b1j, 4), R"(\times)", I(in.IH, 4), "-", I(core.bj, 4), R"(\times)", I(in.IH0, 4),
             ")=", F(vc1, 11, 0), R"(N$\\[9pt])"});
    rp.result({" Vs0=Fyv×Asvj×(hb0-a\")/s=", F(vs0, 11, 0), "N; Vc1=1.1Ft1×(b1j×h1j-bj×hj)=",
               F(vc1, 11, 0), "N"});
  }
  const char* vc1_formula =
      split.narrower ? R"(\psi_1\times1.1f_{t1}b_{1j}(h_{1j}-h_j))" : R"(\psi_1\times1.1f_{t1}(b_{1j}h_{1j}-b_jh_j))";

  const char* vc0_formula =
      formula == basis::JointFormula::Appraisal
          ? (split.narrower ? R"(\psi_c(0.1\eta_jf_{c0}b_{1j}h_j+0.1\eta_jN\frac{b_{1j}}{b_1}))"
                            : R"(\psi_c(0.1\eta_jf_{c0}b_jh_j+0.1\eta_jN\frac{b_j}{b_c}))")
      : formula == basis::JointFormula::NinthGradeOne
          ? (split.narrower ? R"(\psi_c\times0.9\eta_jf_{t0}b_{1j}h_j)" : R"(\psi_c\times0.9\eta_jf_{t0}b_jh_j)")
          : (split.narrower ? R"(\psi_c(1.1\eta_jf_{t0}b_{1j}h_j+0.05\eta_jN\frac{b_{1j}}{b_1}))"
                            : R"(\psi_c(1.1\eta_jf_{t0}b_jh_j+0.05\eta_jN\frac{b_j}{b_c}))");
  if (check) {
    const float asv1 = basis::GETAS2G(rp, 1, in.JG1);
    const float vs1 = fyv1 * asv1 * lever / static_cast<float>(in.JS1);
    rp.book({R"($f_{yv1}A_{sv1}\frac{h_{b0}-a^,_s}{s_1}=)", F(fyv1, 4, 0), R"(\times)",
             F(asv1, 6, 1), R"(\times\frac{)", I(hb0, 4), "-", I(in.IAB, 3), "}{", I(in.JS1, 3),
             "}=", F(vs1, 11, 0), R"(N$\\[9pt])"});
    rp.book({R"($V_{j}=\frac{1}{\gamma_{Ra}}[)", vc0_formula,
             R"(+f_{yv}A_{svj}\frac{h_{b0}-a^,_s}{s}+$\\[9pt])"});
    rp.book({"$", vc1_formula, R"(+\psi_1f_{yv1}A_{sv1}\frac{(h_{b0}-a^,_s)}{s_1}]$\\[9pt])"});
    const float sum = (psi_c * vc0 + vs0 + 0.5f * vc1 + 0.5f * vs1) / gra;
    rp.book({R"($V_{j}=\frac{1}{)", F(gra, 6, 4), "}[", psi_c_text, R"(\times)", F(vc0, 11, 0),
             "+", F(vs0, 11, 0), R"(+0.5\times)", F(vc1, 11, 0), R"(+0.5\times)", F(vs1, 11, 0),
             R"(]$\\[9pt])"});
    rp.book({"$=", F(sum / 1000.0f, 9, 2), R"(kN$\\[9pt])"});
    rp.result({" Vj=[ψc×Vc0+Vs0+0.5×Vc1+0.5×Fyv1×Asv1×(hb0-a\")/s1]/γRa=", F(sum / 1000.0f, 9, 2),
               "kN"});
    // The joint carries no more than its section allows (GB50010-2010 11.6.3).
    const float vj = std::min(sum, limit1);
    if (sum > limit1) {
      rp.result({" Vj>[Vj1], 受剪承载力取截面限制值Vj=[Vj1]=", F(vj / 1000.0f, 9, 2), "kN"});
      rp.book({R"($V_j>[V_{j1}]$,\ 受剪承载力取截面限制值$V_j=[V_{j1}]=)", F(vj / 1000.0f, 9, 2),
               R"(kN$\\[9pt])"});
    }
    status = line({"[Vj]=", F(limit1 / 1000.0f, 9, 2), "kN, Vj=", F(vj / 1000.0f, 9, 2), "kN"});
  } else {
    rp.book({R"($\frac{A_{sv1}}{s_1}=\frac{\gamma_{Ra}V_j-)", vc0_formula, "-",
             R"(f_{yv}A_{svj}\frac{h_{b0}-a^,_s}{s}-)", vc1_formula, "}",
             R"({\psi_1f_{yv1}(h_{b0}-a^,_s)}$\\[9pt])"});
    const float need = (gra * v - psi_c * vc0 - vs0 - 0.5f * vc1) / (0.5f * fyv1 * lever);
    // (psi_c to six digits: the numerator is a difference of forces that
    // cancel, where 1.125 printed for 1.1244 moves it by 120 N in 5 000)
    rp.book({R"($=\frac{)", F(gra, 6, 4), R"(\times)", F(v, 9, 0), "-", psi_c_text, R"(\times)",
             F(vc0, 11, 0), "-", F(vs0, 11, 0), R"(-0.5\times)", F(vc1, 11, 0),
             R"(}{0.5\times)", F(fyv1, 4, 0), R"(\times()", I(hb0, 4), "-", I(in.IAB, 3),
             R"()}$\\[9pt])"});
    // No area is asked for where the numerator is not above zero: the line
    // says so rather than print a negative area.
    if (need > 0.0f) {
      rp.book({"$=", basis::Ffit(need, 9, 3), R"(mm^2/mm$\\[9pt])"});
      rp.result({" Asv1/s1=(γRa×Vj-ψc×Vc0-Vs0-0.5×Vc1)/[0.5×Fyv1×(hb0-a\")]=", basis::Ffit(need, 7, 3),
                 "mm^2/mm"});
    } else {
      rp.book(R"($\leq0$\\[9pt])");
      rp.result(" Asv1/s1=(γRa×Vj-ψc×Vc0-Vs0-0.5×Vc1)/[0.5×Fyv1×(hb0-a\")]≤0");
    }
    if (need > 0.0f) {
      status = line({"[Vj]=", F(limit1 / 1000.0f, 9, 2), "kN, Asv1/s1=", basis::Ffit(need, 7, 3), "mm^2/mm"});
    } else {
      // Old core and new concrete carry the shear: the new stirrups are
      // those of the detailing rules.
      rp.book(R"(原节点与新增混凝土已能承担剪力，加固箍筋按构造配置\\[9pt])");
      rp.result(" 原节点与新增混凝土已能承担剪力，加固箍筋按构造配置");
      status = line({"[Vj]=", F(limit1 / 1000.0f, 9, 2), "kN, 加固箍筋按构造配置"});
    }
  }
  finish();
}

}  // namespace qov::joints
