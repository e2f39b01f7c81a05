// Type 1201: storey shear capacity of a rectangular frame column of an
// existing A-class building with symmetric bars (GB50023-2009 appendix C,
// characteristic strengths):
//   V_cy1 = (M_cy^U + M_cy^L)/H_n = 2 M_cy/H_n, M_cy the flexural capacity of
//   a column end under N (large or small eccentricity by N against
//   N_b = xi_bk f_cmk b h0);
//   V_cy2 = 0.16/(lambda + 1.5) f_ck b h0 + f_yvk A_sv h0/s + 0.056 N,
//   lambda = H_n/(2 h0) within 1 ... 3, N <= 0.3 f_ck b h;
//   V_cy = min(V_cy1, V_cy2).
#include <algorithm>
#include <utility>

#include "basis/materials.h"
#include "basis/bars.h"
#include "basis/bmvb0.h"
#include "basis/kernel_lines.h"
#include "basis/output_limits.h"
#include "basis/shearspan.h"
#include "book/texfigcg.h"
#include "methods/joints/appraisal.h"
#include "methods/joints/appraisal_lines.h"

namespace qov::joints {

// Both strengths are piecewise linear in the grade x: the value at the
// start of a segment plus its slope times (x - start).
float GETFCKJD(float x) {
  if (x < 15.0f) return 8.7f + 0.65f * (x - 13.0f);
  if (x < 20.0f) return 10.0f + 0.7f * (x - 15.0f);
  if (x < 23.0f) return 13.5f + 0.633f * (x - 20.0f);
  if (x < 25.0f) return 15.4f + 0.8f * (x - 23.0f);
  if (x < 30.0f) return 17.0f + 0.6f * (x - 25.0f);
  if (x < 40.0f) return 20.0f + 0.7f * (x - 30.0f);
  if (x <= 50.0f) return 27.0f + 0.5f * (x - 40.0f);
  return 32.0f + 0.4f * (x - 50.0f);
}

float GETFCMK(float x) {
  if (x < 15.0f) return 9.6f + 0.7f * (x - 13.0f);
  if (x < 18.0f) return 11.0f + 0.767f * (x - 15.0f);
  if (x < 20.0f) return 13.3f + 0.85f * (x - 18.0f);
  if (x < 23.0f) return 15.0f + 0.667f * (x - 20.0f);
  if (x < 25.0f) return 17.0f + 0.75f * (x - 23.0f);
  if (x < 30.0f) return 18.5f + 0.7f * (x - 25.0f);
  if (x < 35.0f) return 22.0f + 0.8f * (x - 30.0f);
  if (x < 40.0f) return 26.0f + 0.7f * (x - 35.0f);
  if (x <= 45.0f) return 29.5f + 0.6f * (x - 40.0f);
  if (x <= 55.0f) return 32.5f + 0.5f * (x - 45.0f);
  return 37.5f + 0.4f * (x - 55.0f);
}

void QOVCV122(Report& rp, const AppraisalType& type, const std::string& NAME,
              const StoreyShearInput& in) {
  using basis::lines::fault;
  const float b = static_cast<float>(in.IB), h = static_cast<float>(in.IH);
  const float hn = static_cast<float>(in.LH0);
  const float fyk = static_cast<float>(in.ISS), fyvk = static_cast<float>(in.JSS);

  // 1, 2. First line, book head and the section.
  rp.result({" 轴向压力N=", F(in.ZL, 9, 2), "kN; 箍筋间距s=", I(in.JS, 3), "mm"});
  book_head(rp, type, NAME);
  book::TEXFIGCG(rp, book::ColumnFigure::Bare, 4, in.IB, in.IH);

  // 3. Input.
  book_section(rp, in.IB, in.IH);
  rp.book({R"(\>受拉钢筋合力点至砼近边距离：\ $a=)", I(in.IA, 3), R"(mm$\\)"});
  rp.book({R"(\>混凝土强度等级：\ C)", I(in.ICS, 2), R"(\\)"});
  rp.book({R"(\>纵筋强度等级：  \ )", basis::bar_grade_name(in.ISS), R"(\\)"});
  rp.book({R"(\>箍筋强度等级：  \ )", basis::bar_grade_name(in.JSS), R"(\\)"});
  rp.book({R"(\>纵筋截面面积：\ $A_s=A^,_s=)", F(in.AS, 9, 1), R"(mm^2$\\)"});
  book_existing_stirrups(rp, in.IDG, in.JZS, in.JS);
  // A clear height of 10 m and more in the columns it needs.
  rp.book({R"(\>柱净高：\ $H_n=)", basis::Ifit(in.LH0, 4), R"(mm$\\)"});
  rp.book(R"(\end{tabbing})");
  rp.book(R"(2、荷载和地震设防信息\\)");
  rp.book(R"(\begin{tabbing})");
  rp.book(R"(\hspace{4em}\=\ 抗震设计\\)");
  rp.book({R"(\>轴向压力：\ $N=)", F(in.ZL, 9, 2), R"(kN$\\)"});
  rp.book(R"(\end{tabbing})");

  const float grade = static_cast<float>(in.ICS);
  const float fck = GETFCKJD(grade), fcmk = GETFCMK(grade);
  const float betac = in.ICS <= 50 ? 1.0f : 1.0f - (grade - 50.0f) * 0.00667f;
  const float asv1 = basis::FASGJ(rp, in.IDG);
  const float asv = static_cast<float>(in.JZS) * asv1;

  // 4. Coefficients, the summary lines and h0.
  rp.book(R"(五、计算系数\\)");
  rp.book({R"(\hspace{2em}1、原纵筋抗拉强度$f_{yk}=)", I(in.ISS, 4), R"(N/mm^2$\\)"});
  rp.book({R"(\hspace{2em}2、原箍筋抗拉强度$f_{yvk}=)", I(in.JSS, 4), R"(N/mm^2$\\)"});
  rp.book({R"(\hspace{2em}3、混凝土抗压强度标准值$f_{ck}=)", basis::Fstr(fck, 4, 1), R"(N/mm^2$\\)"});
  rp.book({R"(\hspace{2em}4、混凝土弯曲抗压强度标准值$f_{cmk}=)", basis::Fstr(fcmk, 4, 1),
           R"(N/mm^2$\\)"});
  rp.book(R"(六、计算\\)");
  const float n1 = 1000.0f * in.ZL;
  const float ratio = n1 / (fck * b * h);
  // A value beyond what its record prints stops the calculation, named.
  auto beyond = [&rp](const char* what, float v) {
    fault(rp, basis::beyond_output(what, v));
    rp.book(R"(\end{document})");
    rp.close();
  };
  // An axial force of many times the crushing load is beyond the method.
  if (!basis::prints(ratio, 6, 3)) return beyond("轴压比n", ratio);
  rp.result({" b=", I(in.IB, 5), "mm, h=", I(in.IH, 5), "mm, a=", I(in.IA, 3), "mm, Hn=",
             I(in.LH0, 6), "mm"});
  rp.result({" C", I(in.ICS, 2), "; Fck=", basis::Fstr(fck, 5, 1), "MPa; Fcmk=", basis::Fstr(fcmk, 5, 1),
             "MPa; βc=", F(betac, 5, 2), "; Fyk=", I(in.ISS, 4), "; Fyvk=", I(in.JSS, 4), "MPa"});
  rp.result({" 轴压比n=", F(ratio, 6, 3), " 柱截面x,y方向尺寸=", F(b, 6, 0), "mm;", F(h, 6, 0),
             "mm; a=", I(in.IA, 3), "mm"});
  const int ih0 = in.IH - in.IA;
  const float h0 = static_cast<float>(ih0), a = static_cast<float>(in.IA);
  // Tens of legs of a large bar (10000 mm2 and more) in full.
  // (the bars on both faces lie a from their edges: a'_s = a)
  rp.book({R"($a^,_s=)", I(in.IA, 3), R"(mm$\\[9pt])"});
  rp.book({"$h_0=", I(in.IH, 4), "-", I(in.IA, 3), "=", I(ih0, 5), R"(mm,\ A_{sv}=)",
           I(in.JZS, 2), R"(\times)", F(asv1, 6, 1), "=", basis::Ffit(asv, 6, 1),
           R"(mm^2$\\[9pt])"});
  // The dialog keeps a below h/2 and s at a listed spacing; input from
  // elsewhere that leaves no lever or no spacing gives no capacity.
  if (ih0 <= in.IA || in.JS < 1 || in.LH0 < 1) {
    fault(rp, "错误！截面有效高度或箍筋间距、柱净高有误，无法计算！");
    rp.book(R"(\end{document})");
    rp.close();
    return;
  }

  // 5. Flexural route.
  rp.book(R"(1、按偏压柱正截面的受弯承载力核算柱受剪承载力\\[9pt])");
  rp.result(" 1、按偏压柱正截面的受弯承载力核算柱受剪承载力");
  const bool hrb = in.ISS > 300;
  const float xibk = hrb ? 0.55f : 0.60f;
  rp.book(hrb ? R"(纵筋是HRB级钢,\ $\xi_{bk}=0.55$\\[9pt])"
              : R"(纵筋是HPB级钢,\ $\xi_{bk}=0.60$\\[9pt])");
  rp.result(hrb ? " 纵筋是HRB级钢, ξbk=0.55" : " 纵筋是HPB级钢, ξbk=0.60");
  rp.book(R"(按《建筑抗震鉴定标准》GB50023-2009附录C公式计算\\[9pt])");
  const float nb = xibk * fcmk * b * h0;
  rp.book({R"($\xi_{bk}f_{cmk}bh_0=)", F(xibk, 4, 2), R"(\times)", basis::Fstr(fcmk, 4, 1), R"(\times)",
           I(in.IB, 4), R"(\times)", I(ih0, 4), "=", F(nb / 1000.0f, 9, 1), R"(kN$\\[9pt])"});
  rp.result({" ξbk×Fcmk×b×h0=", F(xibk, 4, 2), "×", basis::Fstr(fcmk, 4, 1), "×", I(in.IB, 4), "×",
             I(ih0, 4), "=", F(nb / 1000.0f, 9, 1), "kN"});
  const float steel = fyk * in.AS * (h0 - a);
  // An axial force of 100000 kN and more (a mega-column) in full.
  const std::string force = basis::Ffit(n1, 9, 0);
  float mcy = 0;
  if (in.ZL <= nb / 1000.0f) {
    mcy = steel + 0.5f * n1 * h * (1.0f - n1 / (fcmk * b * h));
    rp.book({"$N=", F(in.ZL, 9, 2), R"(kN\le \xi_{bk}f_{cmk}bh_0$\\[9pt])"});
    rp.book(R"($M_{cy}=f_{yk}A_s(h_0-a^,_s)+0.5Nh[1-N/(f_{cmk}bh)]$\\[9pt])");
    rp.book({"$=", I(in.ISS, 4), R"(\times)", F(in.AS, 8, 1), R"(\times()", I(ih0, 4), "-",
             I(in.IA, 3), R"()+0.5\times)", force, R"(\times)", I(in.IH, 4), "[1-", force, "/(",
             basis::Fstr(fcmk, 4, 1), R"(\times)", I(in.IB, 4), R"(\times)",
             I(in.IH, 4), ")]$\\\\[9pt]"});
    if (!basis::prints(mcy / 1.0e6f, 9, 1)) return beyond("Mcy/kN·m", mcy / 1.0e6f);
    rp.book({"$=", F(mcy / 1.0e6f, 9, 1), R"(kN\bullet m$\\[9pt])"});
    rp.result({" N=", F(in.ZL, 9, 2), "kN≤ ξbk×Fcmk×b×h0"});
    rp.result(" Mcy=Fyk×As(h0-a\"s)+0.5N×h[1-N/(Fcmk×b×h)]");
  } else {
    const float xi = ((xibk - 0.8f) * n1 - xibk * fyk * in.AS) /
                     ((xibk - 0.8f) * fcmk * b * h0 - fyk * in.AS);
    // A compression zone of ten times h0 and more: beyond the method.
    if (!basis::prints(xi, 5, 3)) return beyond("相对受压区高度x/h0", xi);
    mcy = steel + xi * (1.0f - 0.5f * xi) * fcmk * b * h0 * h0 - n1 * (0.5f * h - a);
    rp.book({"$N=", F(in.ZL, 9, 2), R"(kN> \xi_{bk}f_{cmk}bh_0$\\[9pt])"});
    rp.book(R"($\xi=\frac{(\xi_{bk}-0.8)N-\xi_{bk}f_{yk}A_s})"
            R"({(\xi_{bk}-0.8)f_{cmk}bh_0-f_{yk}A_s}$\\[9pt])");
    rp.book({R"($=\frac{()", F(xibk, 4, 2), R"(-0.8)\times)", force, "-", F(xibk, 4, 2),
             R"(\times)", I(in.ISS, 4), R"(\times)", F(in.AS, 8, 1), "}{(", F(xibk, 4, 2),
             R"(-0.8)\times)", basis::Fstr(fcmk, 4, 1), R"(\times)", I(in.IB, 4), R"(\times)", I(ih0, 4),
             "-", I(in.ISS, 4), R"(\times)", F(in.AS, 8, 1), "}=", F(xi, 5, 3), R"($\\[9pt])"});
    rp.book(R"($M_{cy}=f_{yk}A_s(h_0-a^,_s)+\xi(1-0.5\xi)f_{cmk}bh^2_0-N(0.5h-a^,_s)$\\[9pt])");
    rp.book({"$=", I(in.ISS, 4), R"(\times)", F(in.AS, 8, 1), R"(\times()", I(ih0, 4), "-",
             I(in.IA, 3), ")+", F(xi, 5, 3), R"(\times(1-0.5\times)", F(xi, 5, 3), R"()\times)",
             basis::Fstr(fcmk, 4, 1), R"(\times)", I(in.IB, 4), R"(\times)", I(ih0, 4), R"(^2$\\[9pt])"});
    // An axial force far beyond what the section takes leaves a moment
    // below -999999.9 kN m: beyond the method.
    if (!basis::prints(mcy / 1.0e6f, 9, 1)) return beyond("Mcy/kN·m", mcy / 1.0e6f);
    rp.book({"$-", force, R"(\times(0.5\times)", I(in.IH, 4), "-", I(in.IA, 3), ")=",
             F(mcy / 1.0e6f, 9, 1), R"(kN\bullet m$\\[9pt])"});
    rp.result({" N=", F(in.ZL, 9, 2), "kN> ξbk×Fcmk×b×h0"});
    rp.result(" Mcy=Fyk×As(h0-a\"s)+ξ(1-0.5ξ)Fcmk×b×h0^2-N(h/2-a\"s)");
  }
  // An axial force beyond what the section carries with any moment leaves
  // Mcy <= 0: the column, crushed under N alone, carries no storey shear
  // (GB50023-2009 appendix C: Vcy the smaller of Vcy1 = 2 Mcy/Hn and Vcy2,
  // Vcy1 at most nought). That is the appraisal's answer, said so, not a
  // negative Vcy1 taken as the smaller shear.
  if (mcy <= 0.0f) {
    rp.result({" Mcy=", F(mcy / 1.0e6f, 12, 2), "kN·m"});
    const std::string verdict = "Mcy≤0，轴向压力超过柱的承载力，柱的层间受剪承载力Vcy=0！";
    rp.result(" " + verdict);
    rp.book(R"($M_{cy}\leq0$，轴向压力超过柱的承载力，柱的层间受剪承载力$V_{cy}=0$！\\[9pt])");
    basis::lines::squeezed_status(rp, verdict, 2);
    rp.book(R"(\end{document})");
    rp.close();
    return;
  }
  const float vcy1 = 2.0f * mcy / hn;
  // A column of metres (Mcy of 100000 kN m and more) and a clear height of
  // 100 m and more in full; a shear beyond its F9.1 (a clear height of
  // centimetres) is beyond the method.
  if (!basis::prints(vcy1 / 1000.0f, 9, 1)) return beyond("Vcy1/kN", vcy1 / 1000.0f);
  const std::string moment = basis::Ffit(mcy, 12, 0), height = basis::Ifit(in.LH0, 5);
  // (both ends of the column take the one M_cy: M^U_cy = M^L_cy)
  rp.book({R"($V_{cy1}=\frac{M^U_{cy}+M^L_{cy}}{H_n}=\frac{2M_{cy}}{H_n}=\frac{2\times)", moment, "}{", height, "}=",
           F(vcy1 / 1000.0f, 9, 1), R"(kN$\\[9pt])"});
  rp.result({" Mcy=", F(mcy / 1.0e6f, 12, 2), "kN·m"});
  rp.result({" Vcy1=2Mcy/Hn=2×", moment, "/", height, "=", F(vcy1 / 1000.0f, 9, 1), "kN"});

  // 6. Shear route.
  rp.book(R"(2、按偏压柱斜截面核算柱受剪承载力\\[9pt])");
  const float lambda = 0.5f * hn / h0;
  // Held within 1 and 3 as the seismic column formula it comes from holds
  // it: below 1 the concrete term would credit a short (captive) column
  // with shear it does not have.
  const float lam = basis::column_shear_span(lambda);
  // lambda before it is held in full.
  rp.book({R"($\lambda=\frac{H_n}{2h_0}=\frac{)", I(in.LH0, 6), R"(}{2\times)", I(ih0, 4), "}=",
           basis::Ffit(lambda, 6, 2),
           lambda > 3.0f   ? R"(>3$,\ 取$\lambda=3$\\[9pt])"
           : lambda < 1.0f ? R"(<1$,\ 取$\lambda=1$\\[9pt])"
                           : R"($\\[9pt])"});
  const float vc = 0.16f * fck * b * h0 / (lam + 1.5f);
  const float nlim = 0.3f * fck * b * h;
  const float nused = n1 <= nlim ? n1 : nlim;
  const float vn = 0.056f * nused;
  const float vs = basis::stirrup_shear(fyvk, asv, h0, in.JS);
  const float vcy2 = vc + vs + vn;
  const float vcy = vcy2 < vcy1 ? vcy2 : vcy1;
  for (const auto& [what, v] : {std::pair{"Vc/kN", vc}, std::pair{"Vs/kN", vs},
                                std::pair{"Vcy2/kN", vcy2}, std::pair{"Vcy/kN", vcy}})
    if (!basis::prints(v / 1000.0f, 9, 2)) return beyond(what, v / 1000.0f);
  // The axial force counts up to 0.3 f_ck b h: the record says where it is
  // held, so that the term 0.056N shows the force it takes.
  if (n1 > nlim) {
    rp.book({"$N=", F(n1 / 1000.0f, 9, 2), R"(kN>0.3f_{ck}bh=0.3\times)", basis::Fstr(fck, 4, 1), R"(\times)",
             I(in.IB, 4), R"(\times)", I(in.IH, 4), "=", F(nlim / 1000.0f, 9, 2),
             R"(kN$,\ 取$N=0.3f_{ck}bh=)", F(nlim / 1000.0f, 9, 2), R"(kN$\\[9pt])"});
    // (the value held stated with it: the term 0.056N substitutes it)
    rp.result({" N=", F(n1 / 1000.0f, 9, 2), "kN>0.3Fck×b×h=0.3×", basis::Fstr(fck, 4, 1), "×", I(in.IB, 4), "×",
               I(in.IH, 4), "=", F(nlim / 1000.0f, 9, 2), "kN, 取N=0.3Fck×b×h=", F(nlim / 1000.0f, 9, 2), "kN"});
  }
  rp.book(R"($V_{cy2}=\frac{0.16}{\lambda+1.5}f_{ck}bh_0+f_{yvk}\frac{A_{sv}}{s}h_0+0.056N$\\[9pt])");
  rp.book({R"(\indent$=\frac{0.16}{)", F(lam, 4, 2), R"(+1.5}\times)", basis::Fstr(fck, 4, 1), R"(\times)",
           I(in.IB, 4), R"(\times)", I(ih0, 4), "+", I(in.JSS, 4), R"(\times\frac{)",
           F(asv, 7, 1), "}{", I(in.JS, 4), R"(}\times)", I(ih0, 4), R"(+0.056\times)",
           F(nused, 12, 0), R"($\\[9pt])"});
  rp.book({R"(\indent$=)", F(vc / 1000.0f, 9, 2), "+", F(vs / 1000.0f, 9, 2), "+",
           F(vn / 1000.0f, 9, 2), "=", F(vcy2 / 1000.0f, 9, 2), R"(kN$\\[9pt])"});
  rp.result(" 2、按偏压柱斜截面核算柱受剪承载力");
  if (lambda < 1.0f || lambda > 3.0f)
    rp.result({" λ=Hn/(2h0)=", basis::Ffit(lambda, 6, 2), lambda < 1.0f ? "<1, 取λ=1" : ">3, 取λ=3"});
  rp.result(" Vcy2=0.16Fck×b×h0/(λ+1.5)+Fyvk×Asv×h0/s+0.056N");
  rp.result({" Vc=", F(vc / 1000.0f, 9, 2), "kN; Vn=", F(vn / 1000.0f, 9, 2), "kN; Vs=", F(vs / 1000.0f, 9, 2), "kN"});
  rp.result({" Vcy2=(Vc+Vn+Vs)=(", F(vc / 1000.0f, 9, 2), "+", F(vn / 1000.0f, 9, 2), "+",
             F(vs / 1000.0f, 9, 2), ")=", F(vcy2 / 1000.0f, 9, 2), "kN"});

  // 7. The smaller of the two.
  rp.book({R"($V_{cy}$取$V_{cy1}$和$V_{cy2}$的较小者，即$V_{cy}=)", F(vcy / 1000.0f, 9, 2),
           R"(kN$\\[9pt])"});
  rp.result({" Vcy取Vcy1和Vcy2的较小者，即Vcy=", F(vcy / 1000.0f, 9, 2), "kN"});
  basis::lines::squeezed_status(
      rp, line({"Vcy取Vcy1和Vcy2较小者，Vcy=", F(vcy / 1000.0f, 9, 1), "kN"}), 2);
  rp.book(R"(\end{document})");
  rp.close();
}

}  // namespace qov::joints
