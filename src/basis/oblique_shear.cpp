// Oblique shear of rectangular columns: GB50010-2010 6.3.16 to 6.3.20
// (static) and 11.4.6 to 11.4.8 (seismic), with the stirrup detailing of
// 9.3.2 and 11.4.12 to 11.4.17.
#include "basis/oblique_shear.h"

#include <cmath>
#include <string>

#include "basis/bars.h"
#include "basis/column_stirrups.h"
#include "basis/concrete_factors.h"
#include "basis/kernel_lines.h"
#include "basis/materials.h"
#include "basis/output_limits.h"
#include "platform/text.h"

namespace qov::basis {

using lines::F;
using lines::I;

namespace {

float held(float lambda) { return lambda < 1.0f ? 1.0f : lambda > 3.0f ? 3.0f : lambda; }

}  // namespace

void CALVCRE(Report& rp, const int& sw, const float& A, const float& fc, const float& lambda_x,
             const float& lambda_y, const float& ft_hb0, const float& ft_bh0, const float& fyv,
             const float& T, const float& b0, const float& h0, float& asv_x, float& asv_y,
             const float& Vux, const float& Vuy) {
  const float Vcx = 1.05f / (held(lambda_x) + 1.0f) * ft_hb0;
  const float Vcy = 1.05f / (held(lambda_y) + 1.0f) * ft_bh0;
  rp.result({" VCx=1.05FtHBo/(λ+1)=", F(Vcx, 11, 1), "; VCy=1.05FtBHo/(λ+1)=", F(Vcy, 11, 1)});
  float Vcnx, Vcny;
  if (T > 0.0f) {
    Vcnx = Vcx - 0.2f * T;
    Vcny = Vcy - 0.2f * T;
    if (Vcnx < 0.0f) Vcnx = 0.0f;
    if (Vcny < 0.0f) Vcny = 0.0f;
  } else {
    const float Nmax = 0.3f * fc * A;
    const float Nc = -T < Nmax ? -T : Nmax;
    Vcnx = Vcx + 0.056f * Nc;
    Vcny = Vcy + 0.056f * Nc;
  }
  const float rx = 0.85f * Vux - Vcnx;
  const float ry = 0.85f * Vuy - Vcny;
  asv_x = rx > 0.0f ? rx / (fyv * b0) : 0.0f;
  asv_y = ry > 0.0f ? ry / (fyv * h0) : 0.0f;
  if (sw > 0) {
    rp.result({" 考虑轴压力修正后 Vcnx=", F(Vcnx, 11, 1), "; Vcny=", F(Vcny, 11, 1)});
    rp.result({" Vx=", F(Vux, 11, 0), "; 0.85Vx-Vc=", F(rx, 11, 0), "; Asvx/s=", F(asv_x, 5, 2),
               " 0.85Vy-Vc,Asvy/s=", F(ry, 11, 0), ";", F(asv_y, 5, 2)});
  }
}

std::string column_oblique_shear(Report& rp, const int& b, const int& h, const int& a,
                                 const int& fcu, const int& stirrup_grade, const int& grade,
                                 const float& Hn, const float& N, float& Vx, float& Vy) {
  // A. Input.
  rp.book(R"(\indent\heiti【输入信息】\songti\\[9pt])");
  rp.book({"$b=", I(b, 5), R"(mm,\ h=)", I(h, 5), R"(mm,\ a=)", I(a, 3), R"(mm,\ H_n=)",
           F(Hn, 6, 2), R"(m$\\[9pt])"});
  rp.book({"混凝土C", I(fcu, 2), R"(,\ 钢筋)", I(stirrup_grade, 3), R"(MPa,\ )"});
  rp.book(grade <= 4 ? "抗震等级=" + I(grade, 2) + R"(\\[9pt])"
                     : std::string(R"(非抗震设计\\[9pt])"));
  rp.book({R"(轴向压力$N=)", F(N, 11, 2), R"(kN$,\ 剪力$V_x=)", F(Vx, 11, 2), R"(kN,\ V_y=)",
           F(Vy, 11, 2), R"(kN$\\[9pt])"});
  rp.book(R"(\indent\heiti【解】\songti\\[9pt])");
  if (b <= a || h <= a || b <= 60 || h <= 60) {
    lines::fault(rp, "错误！柱截面b=" + std::to_string(b) + "mm,h=" + std::to_string(h) +
                 "mm过小，无法计算！");
    return {};
  }

  // B. Direction of the resultant. The stirrups of a direction serve a shear
  // of either sign, so the angle is taken from the sizes of the two shears
  // (0 to 90 degrees).
  const float vx = std::fabs(Vx) * 1000.0f;
  const float vy = std::fabs(Vy) * 1000.0f;
  float theta = std::fabs(Vx) < 0.01f ? 90.0f : std::atan2(vy, vx) * 180.0f / 3.1416f;
  if (theta < 10.0f || theta > 80.0f) {
    if (theta > 90.0f) theta = 90.0f;
    rp.book({R"($\theta=)", F(theta, 8, 1), R"(^\circ$,\ 请退出,\ 再按单向受剪计算。\\[9pt])"});
    rp.result({" θ=", F(theta, 4, 1), "请退出, 再按单向受剪计算。"});
    rp.status("θ=" + F(theta, 4, 1) + "请退出, 再按单向受剪计算。");
    return {};
  }
  rp.result(" 按斜向受剪计算");
  if (N < 0.0f)
    rp.result({" 轴向拉力N=", F(-N, 11, 3), "; 剪力Vx=", F(Vx, 11, 3), "; 剪力Vy=", F(Vy, 11, 3),
               " kN"});
  else
    rp.result({" 轴向压力N=", F(N, 11, 3), "; 剪力Vx=", F(Vx, 11, 3), "; 剪力Vy=", F(Vy, 11, 3),
               " kN"});

  // C. Materials and section.
  const float fcf = static_cast<float>(fcu);
  const float fc = GETFC(rp, fcf);
  const float ft = GETFT(rp, fcf);
  const float bc = beta_c(fcf);
  const float fyv = GETFYV(stirrup_grade);
  rp.result({" C", I(fcu, 2), "; Fc=", basis::Fstr(fc, 5, 1), "; Ft=", basis::Fstr(ft, 5, 2), "; βc=", F(bc, 5, 2),
             "; Fyv=", F(fyv, 4, 0), "MPa"});
  const int b0 = b - a, h0 = h - a;
  const float A = static_cast<float>(b) * h;
  const float N1 = 1000.0f * N;  // N
  const float n = N1 / (fc * A);
  const float lx = 1000.0f * Hn / (2.0f * b0);
  const float ly = 1000.0f * Hn / (2.0f * h0);
  rp.result({" 轴压比n=", F(n, 6, 3), " 柱截面x,y方向尺寸=", F(b, 6, 0), "mm;", F(h, 6, 0),
             "mm; a=", I(a, 3), " mm"});
  rp.book({R"($\theta=)", basis::Fdegrees(theta, 8, 1), R"(^\circ,\ b_0=)", I(b, 4), "-", I(a, 3), "=", I(b0, 5),
           R"(mm,\ h_0=)", I(h, 4), "-", I(a, 3), "=", I(h0, 5), R"(mm$\\[9pt])"});
  rp.result({" 抗震等级=", I(grade, 1), ";柱净高,Bc,Hc=", F(Hn, 9, 2), F(b, 9, 2), F(h, 9, 2)});
  rp.result({" 假定纵筋直径20mm,柱净高=", F(1000.0f * Hn, 8, 1), " (m); λx,λy=", F(lx, 7, 2),
             F(ly, 7, 2)});
  Vx *= 1000.0f;
  Vy *= 1000.0f;

  const float rad = theta * 3.1416f / 180.0f;
  const float cs = std::cos(rad), sn = std::sin(rad);
  const float fthb0 = ft * h * b0, ftbh0 = ft * b * h0;
  const bool tension = N < 0.0f;
  float asx, asy;     // required Asv/s of the two directions, mm2/mm
  float HjB = 0.0f;   // clear height over the section side
  const bool seismic_shear = grade <= 4;
  auto section_failure = [&] {
    rp.result(" 截面尺寸不满足要求");
    rp.status("截面尺寸偏小，承载力不够 !");
    return std::string();
  };

  if (!seismic_shear) {
    // D. Static design, 6.3.16 to 6.3.20.
    rp.result(" 检验静载下柱斜截面受剪尺寸限制条件");
    rp.book(R"(①验算静载下柱斜截面受剪尺寸限制条件\\[9pt])");
    const float Vlx = 0.25f * bc * fc * h * b0 * cs;
    const float Vly = 0.25f * bc * fc * b * h0 * sn;
    rp.result({" θ=", basis::Fdegrees(theta, 6, 1), "度; 0.25βcFcBHocosθ=", F(Vlx, 9, 1),
               "; 0.25βcFcHBosinθ=", F(Vly, 12, 1)});
    rp.book({R"($0.25\beta_cf_chb_0\cos\theta=0.25\times)", F(bc, 4, 2), R"(\times)", basis::Fstr(fc, 4, 1),
             R"(\times)", I(h, 4), R"(\times)", I(b0, 4), R"(\times\cos)", basis::Fdegrees(theta, 5, 1),
             R"(^\circ=)", F(Vlx / 1000.0f, 7, 1), R"(kN$\\[9pt])"});
    rp.book({R"($0.25\beta_cf_cbh_0\sin\theta=0.25\times)", F(bc, 4, 2), R"(\times)", basis::Fstr(fc, 4, 1),
             R"(\times)", I(b, 4), R"(\times)", I(h0, 4), R"(\times\sin)", basis::Fdegrees(theta, 5, 1),
             R"(^\circ=)", F(Vly / 1000.0f, 7, 1), R"(kN$\\[9pt])"});
    if (vx > Vlx)
      rp.result({" V=", F(vx, 12, 1), ">Fv=AvβcFcBHocosθ=", F(0.25f, 4, 2), "×", F(bc, 4, 2), "×",
                 basis::Fstr(fc, 4, 1), "×", F(h, 5, 0), "×", F(b0, 5, 0), "×", F(cs, 6, 4), "=", F(Vlx, 12, 1)});
    if (vy > Vly)
      rp.result({" V=", F(vy, 12, 1), ">Fv=AvβcFcHBosinθ=", F(0.25f, 4, 2), "×", F(bc, 4, 2), "×",
                 basis::Fstr(fc, 4, 1), "×", F(b, 5, 0), "×", F(h0, 5, 0), "×", F(sn, 6, 4), "=", F(Vly, 12, 1)});
    if (vx > Vlx || vy > Vly) return section_failure();
    rp.status("θ=" + F(theta, 4, 1) + "度;满足尺寸条件[Vx,Vy]=" + F(Vlx / 1000.0f, 5, 0) +
                  "," + F(Vly / 1000.0f, 5, 0) + "kN");
    rp.book(R"($V_x\leq0.25\beta_cf_chb_0\cos\theta,\ )"
           R"(V_y\leq0.25\beta_cf_cbh_0\sin\theta$,\ 满足截面限制条件!\\[9pt])");
    rp.book(R"(②求$V_{ux},\ V_{uy}$\\[9pt])");
    const float Vux = vx / cs, Vuy = vy / sn;
    rp.result({" Vux=", F(Vux / 1000.0f, 7, 1), "; Vuy=", F(Vuy / 1000.0f, 7, 1), " kN"});
    rp.book({R"($V_{ux}=\frac{V_x}{\cos\theta}=)", F(Vux / 1000.0f, 7, 1),
             R"(kN,\ V_{uy}=\frac{V_y}{\sin\theta}=)", F(Vuy / 1000.0f, 7, 1), R"(kN$\\[9pt])"});
    rp.result({" N/(FcA)=", F(n, 6, 3), "; FtBHx,FtBHy=", F(fthb0, 9, 1), ",", F(ftbh0, 9, 1)});
    rp.book(R"(③求$A_{sv}/s$\\[9pt])");

    // The axial compression counts up to 0.3 fc A; a tension takes 0.2 N
    // from the concrete share, which stays not below 0.
    const float Nlim = 0.3f * fc * A;
    const float Nused = N1 <= Nlim ? N1 : Nlim;
    const float Nt = 1000.0f * std::fabs(N);
    // The axial term of the numbers: the tension raises Asv/s.
    const std::string axial =
        tension ? R"(+0.2\times)" + F(Nt, 9, 0) : R"(-0.07\times)" + F(Nused, 9, 0);
    const char* formula_end = tension ? R"(-0.2N)$\\[9pt])" : R"(-0.07N)$\\[9pt])";
    // lambda of a direction, and its hold to 1 .. 3, closing the formula.
    auto lambda_lines = [&rp](const std::string& head, float lambda, const char* dir) {
      rp.book({head, F(lambda, 6, 2)});
      if (lambda < 1.0f) rp.book({R"(<1$,\ 取$\lambda_)", std::string(dir), R"(=1$\\[9pt])"});
      else if (lambda > 3.0f) rp.book({R"(>3$,\ 取$\lambda_)", std::string(dir), R"(=3$\\[9pt])"});
      else rp.book(R"($\\[9pt])");
    };
    auto share = [&](float Vc) {
      if (!tension) return Vc + 0.07f * Nused;
      const float v = Vc - 0.2f * Nt;
      return v > 0.0f ? v : 0.0f;
    };

    // x direction.
    const std::string lx_head = R"($\lambda_x=\frac{H_n}{2b_0}=\frac{)" + F(1000.0f * Hn, 7, 0) +
                                R"(}{2\times)" + I(b0, 4) + "}=";
    lambda_lines(lx_head, lx, "x");
    rp.book({R"($0.3f_cA=0.3\times)", basis::Fstr(fc, 4, 1), R"(\times)", I(b, 4), R"(\times)", I(h, 4), "=",
             F(Nlim, 9, 0), "N"});
    rp.book(N1 <= Nlim ? std::string(R"(\geq N$\\[9pt])")
                      : R"(<N$,\ 取$N=0.3f_cA=)" + F(Nlim, 9, 0) + R"(N$\\[9pt])");
    rp.book(R"($\frac{A_{svx}}{s}=\frac{1}{f_{yv}b_0})"
           R"((V_{ux}-\frac{1.75}{\lambda_x+1}f_thb_0)");
    rp.book(formula_end);
    const float lxh = held(lx);
    const float Vcx = 1.75f / (lxh + 1.0f) * fthb0;
    const float Vcxn = share(Vcx);
    rp.book({R"(\indent$=\frac{1}{)", F(fyv, 4, 0), R"(\times)", I(b0, 4), "}(",
             F(Vux / 1000.0f, 6, 1), R"(\times10^3-\frac{1.75}{)", F(lxh, 4, 2), R"(+1}\times)",
             basis::Fstr(ft, 4, 2), R"(\times)", I(h, 4), R"(\times)", I(b0, 4), axial, R"()$\\[9pt])"});
    asx = (Vux - Vcxn) / (fyv * b0);
    if (asx < 0.0f) asx = 0.0f;
    rp.book({R"(\indent$=)", F(asx, 5, 3), R"(mm^2/mm$\\[9pt])"});

    // y direction.
    const std::string ly_head = R"($\lambda_y=\frac{H_n}{2h_0}=\frac{)" + F(1000.0f * Hn, 7, 0) +
                                R"(}{2\times)" + I(h0, 4) + "}=";
    lambda_lines(ly_head, ly, "y");
    rp.book(R"($\frac{A_{svy}}{s}=\frac{1}{f_{yv}h_0})"
           R"((V_{uy}-\frac{1.75}{\lambda_y+1}f_tbh_0)");
    rp.book(formula_end);
    const float lyh = held(ly);
    const float Vcy = 1.75f / (lyh + 1.0f) * ftbh0;
    const float Vcyn = share(Vcy);
    rp.book({R"(\indent$=\frac{1}{)", F(fyv, 4, 0), R"(\times)", I(h0, 4), "}(",
             F(Vuy / 1000.0f, 6, 1), R"(\times10^3-\frac{1.75}{)", F(lyh, 4, 2), R"(+1}\times)",
             basis::Fstr(ft, 4, 2), R"(\times)", I(b, 4), R"(\times)", I(h0, 4), axial, R"()$\\[9pt])"});
    asy = (Vuy - Vcyn) / (fyv * h0);
    if (asy < 0.0f) asy = 0.0f;
    rp.book({R"(\indent$=)", F(asy, 5, 3), R"(mm^2/mm$\\[9pt])"});

    rp.result({" 0.3fcA=", F(Nlim, 9, 0), "; VcX,VcXn=", F(Vcx, 9, 0), F(Vcxn, 9, 0), "; VcY,VcYn=",
               F(Vcy, 9, 0), F(Vcyn, 9, 0)});
    rp.result({" Asv/sX=", F(asx, 5, 3), "; Asv/sY=", F(asy, 5, 3)});
    if (tension) {
      // Least stirrups under tension, fyv Asv/s h0 >= 0.36 ft b h0 (6.3.14).
      if (vx > 1.0f && fyv * asx * b0 < 0.36f * fthb0) {
        asx = 0.36f * fthb0 / (fyv * b0);
        rp.result({" x方向不满足0.36Ftbho,按此配箍, Asv/sX=", F(asx, 5, 3)});
      }
      if (vy > 1.0f && fyv * asy * h0 < 0.36f * ftbh0) {
        asy = 0.36f * ftbh0 / (fyv * h0);
        rp.result({" y方向不满足0.36Ftbho,按此配箍, Asv/sY=", F(asy, 5, 3)});
      }
    }
    rp.status("Asv/sX=" + F(asx, 5, 3) + "; Asv/sY=" + F(asy, 5, 3));
  } else {
    // E. Seismic design, 11.4.6 to 11.4.8 (gamma_RE 0.85).
    const float lmin = lx < ly ? lx : ly;
    const float k = lmin > 2.0f ? 0.2f : 0.15f;
    const float Vlx = k * bc * fc * h * b0 * cs / 0.85f;
    const float Vly = k * bc * fc * b * h0 * sn / 0.85f;
    rp.result({" θ=", F(theta, 6, 2), "度; ", F(k, 5, 2), "βcFcBHocosθ/γRE=", F(Vlx, 9, 1), ";",
               F(k, 5, 2), "βcFcHBosinθ/γRE=", F(Vly, 9, 1)});
    if (vx > Vlx) rp.result({" V=", F(vx, 12, 1), ">Fv=AvβcFcHBocosθ/γRE", F(Vlx, 12, 1)});
    if (vy > Vly) rp.result({" V=", F(vy, 12, 1), ">Fv=AvβcFcBHosinθ/γRE=", F(Vly, 12, 1)});
    if (vx > Vlx || vy > Vly) return section_failure();
    rp.status("θ=" + F(theta, 4, 1) + "度;满足尺寸条件[Vx,Vy]=" + F(Vlx / 1000.0f, 5, 0) +
                  "," + F(Vly / 1000.0f, 5, 0) + "kN");
    const float hb = 1000.0f * Hn / b, hh = 1000.0f * Hn / h;
    HjB = hb < hh ? hb : hh;
    rp.result({" 柱净高/柱截面高Hj/B=", F(HjB, 6, 2), "; BC,HC=", F(b, 7, 0), F(h, 7, 0), "mm,λ=",
               F(lmin, 5, 2)});
    rp.result({" FtBHx,FtBHy=", F(fthb0, 12, 0), F(ftbh0, 12, 0), " N=", F(N1, 8, 0), " FYV=",
               F(fyv, 6, 0)});
    if (HjB <= 4.0f) rp.result({" 号柱净高/柱截面高=", F(HjB, 4, 1), " ≤ 4.0 !"});
    const float Vux = vx / cs, Vuy = vy / sn;
    rp.result({" Vux=", F(Vux / 1000.0f, 7, 1), "; Vuy=", F(Vuy / 1000.0f, 7, 1), " kN"});
    const float b0f = static_cast<float>(b0), h0f = static_cast<float>(h0);
    CALVCRE(rp, 1, A, fc, lx, ly, fthb0, ftbh0, fyv, -N1, b0f, h0f, asx, asy, Vux, Vuy);
    if (tension) {
      const float minx = 0.36f * fthb0 / (fyv * b0), miny = 0.36f * ftbh0 / (fyv * h0);
      if (asx < minx) asx = minx;
      if (asy < miny) asy = miny;
      rp.result({" 拉ASVDXE,ASVDYE=", F(asx, 8, 2), F(asy, 8, 2)});
    }
    rp.result({" 抗震等级=", I(grade, 1), ";Asv/sX=", F(asx, 5, 3), "; Asv/sY=", F(asy, 5, 3)});
    rp.status("抗震等级=" + I(grade, 1) + ";Asv/sX=" + F(asx, 5, 3) + ";Asv/sY=" +
                  F(asy, 5, 3));
  }

  // F. Legs, diameter and spacing.
  const float bf = static_cast<float>(b), hf = static_cast<float>(h);
  const int nx = JFZSOFGZ(hf), ny = JFZSOFGZ(bf);
  rp.book({"根据截面尺寸确定箍筋肢数：x向", I(nx, 2), "肢，y向", I(ny, 2), "肢"});
  int d = 6;
  float smax = 300.0f;
  const bool short_col = HjB <= 3.99f;  // shear span ratio about 2 or less
  if (grade >= 5) {
    rp.book(R"(非抗震设计，初设箍筋直径6mm\\[9pt])");
  } else if (grade >= 1) {
    SMAXDENR(2, grade, 20, bf, hf, 0.0f, d, smax);
    rp.book({"抗震设计，初设箍筋直径", I(d, 2), R"(mm\\[9pt])"});
    if (short_col && smax > 100.0f) smax = 100.0f;
  }
  rp.result({" 初选箍筋直径=", I(d, 2), "mm; X,Y向箍筋肢数为：", I(nx, 3), ",", I(ny, 3)});
  float Asvx = nx * d * d * 3.1416f * 0.25f;
  float Asvy = ny * d * d * 3.1416f * 0.25f;
  rp.book({R"(根据箍筋肢数，箍筋直径算出$A_{svx}=)", F(Asvx, 7, 1), R"(mm^2,\ A_{svy}=)",
           F(Asvy, 7, 1), R"(mm^2$\\[9pt])"});
  const bool calc_x = asx > 0.1f, calc_y = asy > 0.1f;
  float sx = calc_x ? Asvx / asx : 300.0f;
  float sy = calc_y ? Asvy / asy : 300.0f;
  if (calc_x)
    rp.book({R"(x向箍筋间距$s_x=\frac{)", F(Asvx, 6, 1), "}{", F(asx, 5, 3), "}=", F(sx, 7, 1),
             R"(mm,\ $)"});
  if (calc_y)
    rp.book({R"(y向箍筋间距$s_y=\frac{)", F(Asvy, 6, 1), "}{", F(asy, 5, 3), "}=", F(sy, 6, 1),
             R"(mm$\\[9pt])"});
  float s = 0.0f, snd = 0.0f;
  // The spacing of the two directions, its line, and the spacing outside the
  // densified zone once it reaches 100 (or on the last try).
  auto choose = [&](bool last) {
    rp.result({" 计算得X向箍筋截面积和间距分别为：", F(Asvx, 9, 1), "mm^2;", F(sx, 6, 1),
               "mm; Y向为：", F(Asvy, 9, 1), "mm^2;", F(sy, 6, 1), "mm"});
    s = sx < sy ? sx : sy;
    if (s >= 100.0f || last) {
      rp.result({" 取二者较小值得非加密区箍筋间距=", F(s, 6, 1), " mm"});
      snd = s;
    } else {
      rp.result({" 取二者较小值得箍筋间距=", F(s, 6, 1), " mm"});
    }
  };
  choose(false);
  rp.book({R"( 取二者较小值得箍筋间距$s=)", F(s, 6, 1), R"(mm$\\[9pt])"});
  for (int tries = 1; s < 100.0f && tries <= 4; ++tries) {
    d += 2;
    rp.result({" 箍筋间距太小，改选箍筋直径=", I(d, 2), " mm"});
    Asvx = nx * d * d * 3.1416f * 0.25f;
    Asvy = ny * d * d * 3.1416f * 0.25f;
    if (calc_x) sx = Asvx / asx;
    if (calc_y) sy = Asvy / asy;
    choose(tries == 4);
  }
  if (s > smax) s = smax;

  // G. Detailing.
  const float amin = bf < hf ? bf : hf, amax = bf < hf ? hf : bf;
  float rho_v;
  if (grade <= 0 || grade >= 5) {
    // 9.3.2: the spacing is held to the detailing limit, the ratio is that
    // of the spacing given.
    int sd = 0;
    SMAXR5(20, bf, hf, 0.0f, d, sd);
    if (s > sd) s = static_cast<float>(sd);
    const float A1 = FASGJ(rp, d);
    rho_v = A1 * FNDCL(amin, amax) / (s * (h - 60) * (b - 60));
    rp.status("Asv/sX=" + F(asx, 5, 3) + ";Asv/sY=" + F(asy, 5, 3) + "配φ" + I(d, 2) + "＠" +
                  F(s - 0.5f, 4, 0));
  } else {
    // 11.4.17: the densified zone, never wider spaced than the shear asks.
    // (lambda_v in math: the text fonts of a book have no Greek letters)
    rp.book(R"(以下按规范11.4.17确定普通箍配箍特征值$\lambda_v$和最小配箍率\\[9pt])");
    int dmin = d;
    float lv, rmin, sp;
    PVMINR1(rp, grade, 0, d, dmin, short_col ? 1 : 0, fc, fyv, n, amin, amax, lv, rmin, sp);
    if (sp > smax) {
      lv = lv * sp / smax;
      rmin = rmin * sp / smax;
      sp = smax;
    }
    if (sp < s) s = sp;
    if (dmin > d) d = dmin;
    const float l0 = HjB <= 4.0f ? 1000.0f * Hn
                                 : std::fmax(std::fmax(500.0f, hf), std::fmax(bf, 1000.0f * Hn / 6.0f));
    CALRSV(rp, 0, d, amin, amax, 30.0f, s, rho_v);
    if (rho_v > rmin) lv = lv * rho_v / rmin;
    // The two densified zones meet: densified over the full height.
    snd = std::fmin(snd - 1.0f, 2.0f * s);
    rp.result({" HDZ", F(l0, 7, 0), " d", I(d, 2), " s", F(s, 5, 0), "; λv=", F(lv, 5, 2), " ρv=",
               F(100.0f * rho_v, 4, 2), "%,Hj/B=", F(HjB, 4, 1), " 非加密区s=", F(snd, 4, 0),
               " mm"});
  }

  // H. End.
  return "箍筋直径" + I(d, 2) + ";x,y向箍筋肢数=" + I(nx, 2) + "," + I(ny, 2) + "; 间距" +
         F(s, 4, 0) + "mm; ρv=" + F(100.0f * rho_v, 4, 2) + "%";
}

}  // namespace qov::basis
