// Joint core of a circular column under seismic action, GB50010-2010 11.6.3
// (effective area), 11.6.3-1 (section limit, gamma_RE 0.85), 11.6.4-3
// (shear of the concrete and of the upper column's axial force), 11.6.8
// (hoops of the core by detailing).
#include "basis/joint_core.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "basis/bars.h"
#include "basis/hoop_ratio.h"
#include "basis/kernel_lines.h"
#include "basis/output_limits.h"

namespace qov::basis {

using lines::F;
using lines::I;

namespace {

// The ratio of a circular core with the inner ties of k core diameters
// (hoop_volume_ratio, GB50010-2010 6.6.3-2).
float circular_ratio(int d, float D, float c, float s, float k) {
  const float dc = D - 2.0f * c;
  // A core of no size or no spacing holds no ratio (defined as 0).
  if (dc <= 0.0f || s <= 0.0f) return 0.0f;
  const float dd = d == 7 ? 6.5f : static_cast<float>(d);
  const float Acor = 0.7854f * dc * dc;
  const float L = 3.1416f * (dc + 10.0f) + k * dc;  // hoop and inner ties of one layer
  return hoop_volume_ratio(L, dd, Acor, s);
}

// Leg count of the bands of KFDNDL and GETGAM.
int band_legs(int side) {
  if (side <= 250) return 2;
  if (side <= 400) return 3;
  if (side <= 3000) return 3 + (side - 400 + 199) / 200;
  return 17;
}

}  // namespace

bool joint_width_defined(int bc, int e0) { return 4LL * std::abs(static_cast<long long>(e0)) <= bc; }

JointWidth joint_width(int bc, int hc, int bb, int e0) {
  if (!joint_width_defined(bc, e0)) return {};
  // In quarters of a millimetre, so that the halves and quarters of the
  // clause are exact; the width is then rounded down to whole millimetres.
  const long long q_bc = 4LL * bc, q_beam = 4LL * bb + 2LL * hc;
  const long long ecc = std::abs(static_cast<long long>(e0));
  if (ecc == 0) {
    if (2LL * bb >= bc) return {bc, JointWidthRule::ColumnWidth};
    return {static_cast<int>(std::min(q_beam, q_bc) / 4), JointWidthRule::BeamAndHalfDepth};
  }
  const long long q_ecc = 2LL * bb + 2LL * bc + hc - 4LL * ecc;
  return {static_cast<int>(std::min({q_ecc, q_beam, q_bc}) / 4), JointWidthRule::Eccentric};
}

EtaBar joint_eta_bar(float eta_j, bool one_side, int bb, int bc, int e0, NinthGradeOne ninth) {
  if (eta_j <= 1.0f) return EtaBar::None;
  if (one_side) return EtaBar::OneSide;
  if (2 * bb < bc) return EtaBar::NarrowBeam;
  if (e0 != 0) return EtaBar::Eccentric;
  if (eta_j > 1.3f && ninth == NinthGradeOne::Yes) return EtaBar::NinthTakes125;
  if (eta_j < 1.3f && ninth == NinthGradeOne::No) return EtaBar::NinthOnly;
  return EtaBar::None;
}

float joint_section_limit(float eta_j, float beta_c, float fc, float bj, float hj, float gamma) {
  return 0.3f * eta_j * beta_c * fc * bj * hj / gamma;
}

float joint_concrete_share(JointFormula formula, float eta_j, float fc, float ft, float bj,
                           float hj, float N, float bc) {
  switch (formula) {
    case JointFormula::Appraisal:
      return 0.1f * eta_j * fc * bj * hj + 0.1f * eta_j * N * bj / bc;
    case JointFormula::NinthGradeOne:
      return 0.9f * eta_j * ft * bj * hj;
    case JointFormula::Other:
      break;
  }
  return 1.1f * eta_j * ft * bj * hj + 0.05f * eta_j * N * bj / bc;
}

EnlargedJointSplit enlarged_joint_split(int bj, int bc, int hc, int b1j, int b1, int h1) {
  EnlargedJointSplit out;
  out.narrower = b1j < bj;
  out.old_width = out.narrower ? b1j : bj;
  out.force_width = out.narrower ? b1 : bc;
  const float area = static_cast<float>(b1j) * static_cast<float>(h1) -
                     static_cast<float>(out.old_width) * static_cast<float>(hc);
  out.new_area = std::max(area, 0.0f);
  return out;
}

void CALRSVC(const int& d, const float& D, float& c, const float& s, float& rho_v) {
  if (c <= 30.0f) c = 30.0f;
  float k;  // inner ties, in core diameters
  if (D <= 400.0f) k = 2.0f;
  else if (D <= 600.0f) k = 3.0f;
  else if (D <= 800.0f) k = 5.0f;
  else if (D <= 1000.0f) k = 1.7f + 2.8f;
  else k = 2.0f + 3.2f + 2.4f;
  rho_v = circular_ratio(d, D, c, s, k);
}

void CALRSVCZ(const int& d, const int& n, const float& D, float& c, const float& s,
              float& rho_v) {
  if (c <= 30.0f) c = 30.0f;
  float k;
  switch (n) {
    case 3: k = 2.0f; break;
    case 4: k = 3.0f; break;
    case 5: k = 5.0f; break;
    case 6: k = 4.5f; break;
    case 7: k = 7.6f; break;
    default: k = 0.0f;  // the circular hoop alone
  }
  rho_v = circular_ratio(d, D, c, s, k);
}

int KFDNDL(const int& side) { return band_legs(side); }

float GETGAM(const int& side) {
  // (k - 2)/k for k = 2 .. 14, as the table of the older detailing rules
  // gives them (0.3333 and 0.6667 to four places).
  static const float kGam[] = {0.0f,      0.3333f,   0.5f,      0.6f,      0.6667f,
                               0.7142857f, 0.75f,    0.7777778f, 0.8f,     0.8181818f,
                               0.8333333f, 0.8461538f, 0.8571429f};
  if (side > 2600) return 0.8666667f;
  return kGam[band_legs(side) - 2];
}

std::string RNDPJC(Report& rp, const int& D, const int& d, int& n, const int& grade,
                   const float& upper, const float& fc, const float& N, const float& ft,
                   const float& fyv, const float& hb0, const float& Vj, const float& bb,
                   const float& eta_j, int& failed) {
  // 1.
  if (n < 2) n = 2;
  failed = 0;
  if (D <= 60) {
    lines::fault(rp, "错误！圆柱直径D=" + std::to_string(D) + "mm，无法计算！");
    failed = 1;
    return {};
  }
  const float Df = static_cast<float>(D);
  const float D2 = Df * Df;

  // 2. Effective area of the joint core (11.6.3).
  float Aj;
  if (bb >= 0.5f * Df) {
    Aj = 0.8f * D2;
    rp.book({R"($b_b\geq0.5D,\ A_j=0.8D^2=)", F(Aj, 12, 0), R"(mm^2$\\[9pt])"});
  } else {
    Aj = 0.8f * Df * (bb + 0.5f * Df);
    rp.book({R"($b_b<0.5D,\ A_j=0.8D(b_b+0.5D)=)", F(Aj, 12, 0), R"(mm^2$\\[9pt])"});
  }

  // 3. Position of the joint, for the report.
  if (N < 0.1f && upper < 0.01f)
    rp.result({" 顶层节点,节点核心区有效截面积Aj=", F(Aj, 12, 0), " mm^2"});
  else
    rp.result({" 中间层节点,节点核心区有效截面积Aj=", F(Aj, 12, 0), " mm^2"});

  // 4, 5. Section limit 0.3 eta_j fc Aj / gamma_RE.
  const float Vjmax = 0.3f * eta_j * fc * Aj / 0.85f;
  rp.book({R"($0.3\eta f_cA_j/\gamma_{RE}=0.3\times)", F(eta_j, 3, 1), R"(\times)", basis::Fstr(fc, 4, 1),
           R"(\times)", F(Aj, 12, 0), "/0.85=", F(Vjmax / 1000.0f, 8, 2), R"(kN$\\[9pt])"});
  if (Vjmax < Vj) {
    rp.result({" 柱上节点不满足尺寸要求！Vjmax=", F(Vj / 1000.0f, 9, 2), " >",
               F(Vjmax / 1000.0f, 11, 2), " kN"});
    rp.book({R"(柱上节点不满足尺寸要求！$V_j=)", F(Vj / 1000.0f, 9, 2), ">",
             F(Vjmax / 1000.0f, 11, 2), R"(kN$\\[9pt])"});
    rp.status("不满足尺寸要求, 0.3ηj×Fc×Aj/0.85=" + F(Vjmax / 1000.0f, 9, 0) + " kN");
    failed = 1;
    return {};
  }
  // 6.
  rp.book({R"(节点满足尺寸要求！$V_j=)", F(Vj / 1000.0f, 9, 2), R"(\leq)",
           F(Vjmax / 1000.0f, 11, 2), R"(kN$\\[9pt])"});
  rp.result({" 满足尺寸要求, 0.3ηj×Fc×Aj/0.85=", F(Vjmax / 1000.0f, 9, 0), " kN"});
  rp.status("满足尺寸要求, 0.3ηj×Fc×Aj/0.85=" + F(Vjmax / 1000.0f, 9, 0) + " kN");

  // 7. Concrete and axial force; the force counts up to 0.5 fc of the column.
  const float Nabs = std::fabs(N);
  const float Ncap = 0.5f * fc * 0.7854f * D2;
  const float Np = Nabs < Ncap ? Nabs : Ncap;
  const float Rc = 1.5f * eta_j * ft * Aj;
  const float Rn = 0.05f * eta_j * Np * Aj / D2;
  const float Rvjc = eta_j * Aj * (1.5f * ft + 0.05f * Np / D2);
  rp.result({" ηj=", F(eta_j, 4, 1), "; 混凝土的抗力 1.5ηjFtAj=", F(Rc, 12, 1)});
  rp.result({" 上柱底压力产生的抗力 0.05ηjNAj/D^2=", F(Rn, 12, 1)});
  rp.result({" 混凝土的抗力 ＋ 上柱底压力产生的抗力 Rvjc=", F(Rvjc, 12, 1)});

  const float fce = fc > 16.7f ? fc : 16.7f;
  int dd = d;
  float s, rho_v, lambda_v;
  float cover = 30.0f;
  if (Rvjc >= 0.85f * Vj) {
    // 8. Hoops by detailing (11.6.8 with the densified zone of table
    // 11.4.12-2 away from the column foot).
    rp.result(" 混凝土 ＋ 上柱底压力产生的抗力 ＞ 作用剪力,按构造要求配箍筋");
    rp.result(" 按混凝土规范表11.4.12-2中非柱根的规定构造要求配箍筋");
    int dmin;
    float smax, lvmin, rvmin;
    if (grade <= 1) dmin = 10, smax = 100.0f, lvmin = 0.12f, rvmin = 0.006f;
    else if (grade == 2) dmin = 8, smax = 100.0f, lvmin = 0.10f, rvmin = 0.005f;
    else if (grade == 3) dmin = 8, smax = 150.0f, lvmin = 0.08f, rvmin = 0.004f;
    else dmin = 6, smax = 150.0f, lvmin = 0.08f, rvmin = 0.004f;
    if (dd < dmin) dd = dmin;
    s = smax;
    auto ratios = [&] {
      CALRSVC(dd, Df, cover, s, rho_v);
      lambda_v = rho_v * fyv / fce;
    };
    ratios();
    if (rho_v < rvmin) {
      rp.result(" 不满足混凝土规范表11.6.8配箍率要求，修改箍间距");
      s = s * rho_v / rvmin;
      ratios();
    }
    if (lambda_v < lvmin) {
      rp.result(" 不满足混凝土规范表11.6.8配箍特征值要求，修改箍间距");
      s = s * lambda_v / lvmin;
      ratios();
    }
    rp.result({" 箍筋直径=", I(dd, 2), " 单肢截面积=", F(FASGJ(rp, dd), 6, 1),
               " 肢数(包括圆形箍筋)=", I(n, 2)});
    rp.book(R"(混凝土的抗力＞作用剪力,按构造要求配箍筋\\[9pt])");
    rp.status("混凝土的抗力＞作用剪力,按构造要求配箍筋");
  } else {
    // 9. Spacing for the shear left to the hoops (11.6.4-3): the circular
    // hoop counts 1.57 legs, each inner leg one.
    const float A1 = FASGJ(rp, d);
    n = JCFZSOFGZ(Df);
    const float k = n + 1.57f - 2.0f;
    rp.result(
        {" 箍筋直径=", I(d, 2), " 单肢截面积=", F(A1, 6, 1), " 肢数(包括圆形箍筋)=", I(n, 2)});
    s = A1 * k * fyv * (hb0 - 35.0f) / (0.85f * Vj - Rvjc);
    rp.result({" FYV=", F(fyv, 7, 0), " ASVJ", F(A1, 7, 1), " (HB0-35.0)", F(hb0 - 35.0f, 7, 0),
               "(1.57+JZSOFGZ-2.0)", F(k, 4, 1)});
    rp.result({" HB0=", F(hb0, 7, 0), " 箍直径", I(d, 2), " 箍间距", F(s, 9, 1)});
    if (s < 1.0f) {
      rp.result({" 箍直径", I(d, 2), " 箍间距S<1.0mm设其=1.0mm,请增大截面或箍直径"});
      s = 1.0f;
    }
    s = std::trunc(s + 0.5f);
    if (s > 100.0f) s = 100.0f;
    CALRSVC(d, Df, cover, s, rho_v);
    lambda_v = rho_v * fyv / fce;
  }

  // 10.
  rp.result({I(n, 2), "肢,d=", I(dd, 2), "mm; s", I(std::lround(s), 4), "mm; λv=",
             F(lambda_v, 5, 2), ";ρv=", F(100.0f * rho_v, 4, 2), "%,Vjmax=", F(Vj / 1000.0f, 9, 2),
             "kN"});
  return I(n, 2) + "肢,d=" + I(dd, 2) + "mm;s=" + F(s, 4, 0) + ";λv=" + F(lambda_v, 5, 2) +
         ";ρv=" + F(100.0f * rho_v, 4, 2) + "%";
}

}  // namespace qov::basis
