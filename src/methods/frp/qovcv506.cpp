#include "methods/frp/qovcv506.h"

#include <algorithm>
#include <cmath>

#include "basis/strength_lines.h"
#include "basis/bars.h"
#include "basis/calcvu.h"
#include "basis/concrete_factors.h"
#include "basis/fibre_wire_rope.h"
#include "basis/kernel_lines.h"
#include "basis/materials.h"
#include "basis/output_limits.h"
#include "basis/seismic.h"
#include "basis/seismic_shear.h"
#include "basis/shear_limit_lines.h"
#include "book/swritex.h"
#include "book/texfigcg.h"
#include "methods/frp/fdpsivc.h"
#include "methods/frp/finish_book.h"
#include "platform/acomp.h"
#include "platform/fortran.h"
#include "platform/line.h"
#include "platform/text.h"
#include "toolkit/toolkit.h"

namespace qov::frp {

using namespace qov::basis;

namespace {

// "四、输入信息": the existing column, the fibre sheet and the actions.
// Returns the sheet's design strength ff (N/mm2).
float book_input(Report& rp, const HoopShearType& type, const HoopShearInput& in) {
  rp.book(R"(四、输入信息\\)");
  rp.book(R"(1、原构件信息\\)");
  rp.book(R"(\begin{tabbing})");
  rp.book({R"(\hspace{4em}\=\ 截面宽度：\ $b=)", I(in.IB, 4), R"(mm$\\)"});
  rp.book({R"(\>截面高度：  \ $h=)", I(in.IH, 4), R"(mm$\\)"});
  rp.book({R"(\>受拉钢筋合力点至砼近边距离：\ $a=)", I(in.IA, 3), R"(mm$\\)"});
  rp.book({R"(\>混凝土强度等级：\ C)", I(in.ICS, 2), R"(\\)"});
  rp.book({R"(\>箍筋强度等级：  \ )", basis::bar_grade_name(in.JSS), R"(\\)"});
  if (in.IDG == 7)
    rp.book(R"(\>原箍筋直径=6.5mm\\)");
  else
    rp.book({R"(\>原箍筋直径=)", I(in.IDG, 2), R"(mm\\)"});
  rp.book({R"(\>原箍筋肢数：\ )", I(in.JZS, 2), R"(\\)"});
  // (s and H_n under the names the capacity substitutes)
  rp.book({R"(\>原箍筋间距：\ $s=)", I(in.JS, 3), R"(mm$\\)"});
  rp.book({R"(\>柱净高：\ $H_n=)", I(in.LH0, 4), R"(mm$\\)"});  // 净: the book fonts have no 浄
  rp.book(R"(\end{tabbing})");

  rp.book(R"(2、加固信息\\)");
  rp.book(R"(\begin{tabbing})");
  float Ef = 0, eps = 0, ffk = 0, ff = 0;
  int importance = in.KZY;
  WRITEFB(rp, in.ISS, importance, Ef, eps, ffk, ff);
  // (to the places the shear of the sheets substitutes it with)
  if (type.check) rp.book({R"(\>纤维量：\ $A_f/s_f=)", F(in.XM2, 9, 3), R"(mm$\\)"});
  rp.book(R"(\end{tabbing})");
  return ff;
}

}  // namespace

void QOVCV506(Report& rp, const HoopShearType& type, const std::string& NAME, const HoopShearInput& in) {
  const bool check = type.check;
  const int b = in.IB, h = in.IH, a = in.IA, h0 = h - a;
  const float fb = static_cast<float>(b), fh = static_cast<float>(h);
  const float V = in.XM2, AfSf = in.XM2;  // 508 the shear force, 509 the fibre amount

  // 1. Date; the axial force and the stirrup spacing.
  int year = 0, month = 0, day = 0;
  WinDate(year, month, day);
  const bool tension = in.ZL < 0.0f;
  const float Nabs = std::fabs(in.ZL);
  rp.result({tension ? " 轴向拉力N=" : " 轴向压力N=", F(Nabs, 9, 2), "kN; 箍筋间距s=", I(in.JS, 3), "mm"});

  // 2. Book head and the column with its hoops.
  book::TEXHEAD2(rp, year, month, day, type.code, book::Standards::Strengthening, NAME,
                 gb_pad(type.title, 70));
  book::TEXFIGCG(rp, book::ColumnFigure::FibreWrap, 4, b, h);

  // 3. Input.
  const float ff = book_input(rp, type, in);
  rp.book(R"(3、荷载和地震设防信息\\)");
  float gra = 1.0f;  // stays 1 without earthquake action
  DEFVGRA(rp, in.KDZ, in.LABC, gra);
  const bool seismic = in.KDZ == 1;
  rp.book({tension ? R"(\hspace{4em}轴向拉力：\ $N=)" : R"(\hspace{4em}轴向压力：\ $N=)", F(Nabs, 9, 2),
           R"(kN$\\)"});
  rp.result({tension ? " 轴向拉力：N=" : " 轴向压力：N=", F(Nabs, 9, 2), "kN"});
  if (!check) {
    rp.book({R"(\hspace{4em}剪力：\ $V=)", F(V, 9, 2), R"(kN$\\)"});
    rp.result({" 剪力：V=", F(V, 9, 2), "kN"});
  }

  // 4. Coefficients.
  const float cube = static_cast<float>(in.ICS);
  // A- and B-class buildings in seismic appraisal: the existing concrete at
  // the older code's fc (GB50023-2009) in every line, the coefficients, the
  // axial-load ratio and the section limit alike.
  const bool older = older_code_concrete(in.KDZ, in.LABC);
  const float fc = existing_fc(rp, cube, older);
  const float ft = existing_ft(rp, cube, older);
  const float bc = beta_c(cube);
  const float fyv = GETFYV(in.JSS);
  rp.book(R"(五、计算系数\\)");
  rp.book({R"(\hspace{2em}1、原箍筋抗拉强度$f_{yv}=)", F(fyv, 4, 0), R"(N/mm^2$\\)"});
  // (the column's one concrete under the name its formulas substitute)
  rp.book({R"(\hspace{2em}2、原混凝土抗压强度$f_c=)", basis::Fstr(fc, 4, 1), R"(N/mm^2$\\)"});
  // The column's own capacity takes f_t in static and seismic design; the
  // appraisal of an A- or B-class building takes fc alone.
  if (!older) rp.book(basis::tensile_strength_line(R"(\hspace{3.5em}原混凝土抗拉强度)", "f_t", ft, false));

  // 5. The existing column: shear span ratio and axial-load ratio.
  const float Asv1 = FASGJ(rp, in.IDG), Asv = static_cast<float>(in.JZS) * Asv1;
  const float N = 1000.0f * in.ZL;
  const float lambda = 0.5f * static_cast<float>(in.LH0) / static_cast<float>(h0);
  const float n = N / (fc * fb * fh);
  // An axial force of many times the crushing load of the section (n
  // printed F6.3) is beyond the method; so are stirrups and a fibre amount
  // beyond what their records print.
  if (!prints(n, 6, 3)) return stop(rp, beyond_output("轴压比n", n));
  if (!prints(Asv, 6, 1)) return stop(rp, beyond_output("箍筋截面面积Asv", Asv));
  if (check && !prints(AfSf, 6, 3)) return stop(rp, beyond_output("纤维布用量Af/sf", AfSf));
  rp.book(R"(六、计算\\)");
  rp.result(" 原柱受剪承载力");
  rp.book(R"(原柱受剪承载力\\[9pt])");
  rp.result({" b=", I(b, 5), "mm, h=", I(h, 5), "mm, a=", I(a, 3), "mm, Hn=", I(in.LH0, 6), "mm"});
  rp.result({" C", I(in.ICS, 2), "; Fc=", basis::Fstr(fc, 5, 1), "; Ft=", basis::Fstr(ft, 5, 2), "MPa; βc=", F(bc, 5, 2), "; Fyv=",
             F(fyv, 4, 0), "MPa"});
  rp.result({" h0=", I(h0, 5), "mm, h10=", I(h0, 5), "mm, b1=", I(b, 4),
             in.KDZ == 1 && !older ? std::string("mm, γRa=γRE=0.85") : older ? line({"mm, γRa=", F(gra, 6, 4)}) : std::string("mm")});
  rp.result({" 轴压比n=", F(n, 6, 3), " 柱截面x,y方向尺寸=", F(fb, 6, 0), "mm;", F(fh, 6, 0), "mm; a=", I(a, 3),
             "mm"});
  rp.book({"$h_0=", I(h, 4), "-", I(a, 3), "=", I(h0, 5), R"(mm,\ A_{sv}=)", I(in.JZS, 2), R"(\times)",
           F(Asv1, 6, 1), "=", F(Asv, 6, 1), R"(mm^2$\\[9pt])"});
  // The section as the column kernel names it (b_1, h_10 of the shear
  // direction), beta_c (GB50010-2010 6.3.1) and, in seismic design,
  // gamma_RE = 0.85 (11.1.6), stated before its lines substitute them.
  rp.book({"$b_1=b=", I(b, 4), R"(mm,\ h_{10}=h_0=)", I(h0, 5), R"(mm,\ \beta_c=)", F(bc, 4, 2),
           in.KDZ == 1 && !older ? R"(,\ \gamma_{RE}=0.85$\\[9pt])" : R"($\\[9pt])"});

  // 6. Section limit and capacity of the existing column: static design,
  // seismic appraisal of an A- or B-class building (older-code fc), seismic
  // design of a C-class one.
  float Vlim = 0, Vcal = 0;
  if (in.KDZ < 1) {
    CALCVU(rp, a, b, h, in.IDG, in.JS, in.JZS, in.LH0, bc, lambda, fc, ft, fyv, N, Vlim, Vcal);
  } else if (older) {
    CALCVUEAB(rp, a, b, h, in.IDG, in.JS, in.JZS, in.LH0, bc, lambda, fc, fyv, N, gra, Vlim, Vcal);
  } else {
    CALCVUE(rp, a, b, h, in.IDG, in.JS, in.JZS, in.LH0, bc, lambda, fc, ft, fyv, N, Vlim, Vcal);
  }
  rp.status(line({" [Vy]=", F(Vlim / 1000.0f, 8, 1), " kN; 计算值Vcal=", F(Vcal / 1000.0f, 8, 1), " kN"}));

  // 7. The smaller of the two.
  const float limit = Vlim / 1000.0f;
  // The limit as the column kernel named it, in every line that takes it.
  const lines::LimitName limit_name = lines::existing_column_limit(older);
  const float Vu = lines::write_existing_column_capacity(rp, Vlim, Vcal, limit_name);

  auto run = [&]() -> std::string {
    // 8. A design shear the existing column carries.
    if (!check && V <= Vu) {
      rp.book({R"(原柱受剪承载力$V_{u0}=)", F(Vu, 12, 2), R"(kN\geq V=)", F(V, 9, 2), R"(kN,$不必加固！\\)"});
      rp.result({" 原柱受剪承载力Vu0=", F(Vu, 12, 2), "kN≥V=", F(V, 9, 2), "kN,不必加固！"});
      return line({"Vu0=", F(Vu, 12, 2), "kN≥V=", F(V, 9, 2), "kN,不必加固！"});
    }
    // Hoops add to the stirrups but not to the section limit: a shear above
    // [Vy] needs a larger section, whatever the fibre.
    if (!check && V > limit) {
      rp.book({"$V=", F(V, 9, 2), R"(kN>)", limit_name.tex, "=", F(limit, 9, 2),
               R"(kN$,\ 截面尺寸不足，不能用粘纤维箍加固！\\[9pt])"});
      rp.result({" V=", F(V, 9, 2), "kN＞", limit_name.plain, "=", F(limit, 9, 2), "kN, 截面尺寸不足，不能用粘纤维箍加固！"});
      return line({"V=", F(V, 9, 2), "kN＞", limit_name.plain, "=", F(limit, 9, 2), "kN,截面尺寸不足,不能用粘纤维箍加固！"});
    }

    // 9. The fibre hoops: GB50367-2013 (10.5.2), psi_vc by table 10.5.2 and
    // half the sheet's design strength.
    rp.result(" 3、碳纤维布承担剪力");
    rp.book(R"(3、碳纤维布承担剪力\\[9pt])");
    const float psi = FDPSIVC(lambda, n);
    const float ff2 = 0.5f * ff;
    auto factors = [&] {
      // The table's value at this column, interpolated in lambda and n.
      // An axial-load ratio beyond the table's columns (n <= 0.1, n >= 0.9)
      // reads the outer column: the ratio worked out is said, and the
      // column's value is held in its place ("取").
      const std::string lam = Fw(std::clamp(lambda, 1.0f, 3.0f), 4, 2);
      const float n_table = std::clamp(n, 0.1f, 0.9f);
      const std::string ratio = Fw(n_table, 5, 3);
      std::string n_tex = R"(,\ n=)" + ratio, n_text = ", n=" + ratio;
      if (n_table != n) {
        std::string worked = Fw(n, 9, 3);
        worked.erase(0, worked.find_first_not_of(' '));
        const std::string beyond = worked + (n < n_table ? "<0.1" : ">0.9");
        n_tex = std::string(R"(,\ n=)") + beyond + R"($,\ 取$n=)" + ratio;
        n_text = ", n=" + beyond + ", 取n=" + ratio;
      }
      rp.book({R"(查GB50367-2013表10.5.2，按$\lambda_1=)", lam, n_tex, R"($线性插值得$\psi_{vc}=)",
               F(psi, 5, 3), R"($\\[9pt])"});
      rp.result({" 查GB50367-2013表10.5.2，按λ1=", lam, n_text, "线性插值得ψvc=", F(psi, 5, 3)});
      // (half the design strength held in place of the one stated)
      rp.book({R"(取$f_f=0.5\times)", F(ff, 5, 0), "=", F(ff2, 5, 0), R"(N/mm^2$\\[9pt])"});
      rp.result({" 取Ff=0.5×", F(ff, 5, 0), "=", F(ff2, 5, 0), "MPa"});
    };

    if (!check) {
      // 10. The fibre amount for the shear the column lacks.
      // Seismic: the hoops' share and the column's Vu make one capacity
      // divided once by gamma_Ra (basis/seismic_shear.h).
      const float Vcf = 1000.0f * seismic_added_share(V, Vu, gra);
      if (seismic) {
        rp.result({" Vcf=γRa×(V-Vu0)=", F(gra, 6, 4), "×(", F(V, 9, 2), "-", F(Vu, 9, 2), ")=",
                   F(Vcf / 1000.0f, 9, 2), "kN"});
        rp.book({R"($V_{cf}=\gamma_{Ra}(V-V_{u0})=)", F(gra, 6, 4), R"(\times()", F(V, 9, 2), "-", F(Vu, 9, 2),
                 ")=", F(Vcf / 1000.0f, 9, 2), R"(kN$\\[9pt])"});
      } else {
        rp.result({" Vcf=V-Vu0=", F(V, 9, 2), "-", F(Vu, 9, 2), "=", F(Vcf / 1000.0f, 9, 2), "kN"});
        rp.book({"$V_{cf}=V-V_{u0}=", F(V, 9, 2), "-", F(Vu, 9, 2), "=", F(Vcf / 1000.0f, 9, 2), R"(kN$\\[9pt])"});
      }
      rp.book(R"(4、碳纤维布用量\\[9pt])");
      factors();
      const float ratio = Vcf / (psi * ff2 * fh);
      rp.book({R"($\frac{A_f}{s_f}=\frac{V_{cf}}{\psi_{vc}f_f h}=\frac{)", F(Vcf, 11, 0), "}{", F(psi, 5, 3),
               R"(\times)", F(ff2, 5, 0), R"(\times)", I(h, 4), "}=", F(ratio, 15, 3), R"(mm$\\[9pt])"});
      rp.result({" Af/sf=Vcf/(ψvc×Ff×h)=", F(Vcf, 11, 0), "/(", F(psi, 5, 3), "×", F(ff2, 5, 0), "×", I(h, 4),
                 ")=", F(ratio, 15, 3), "mm"});
      return line({"碳纤维承担剪力Vcf=", F(Vcf / 1000.0f, 9, 2), "kN, 碳纤维布用量Af/sf=", F(ratio, 15, 3), "mm"});
    }

    // 11. The capacity with the given fibre amount, held to [Vy].
    factors();
    const float Vcf = AfSf * psi * ff2 * fh / 1000.0f;
    if (!prints(Vcf, 9, 2)) {
      const std::string reason = beyond_output("碳纤维布承担剪力Vcf", Vcf);
      basis::lines::stop_lines(rp, reason);
      return reason;
    }
    rp.book({R"(碳纤维布承担剪力$V_{cf}=\frac{A_f}{s_f}\psi_{vc}f_f h=)", F(AfSf, 6, 3), R"(\times)", F(psi, 5, 3),
             R"(\times)", F(ff2, 5, 0), R"(\times)", I(h, 4), "=", F(Vcf, 9, 2), R"(kN$\\[9pt])"});
    rp.result({" Af/sf=", F(AfSf, 6, 3), "mm"});
    rp.result({" 碳纤维布承担剪力Vcf=(Af/sf)×ψvc×Ff×h=", F(AfSf, 6, 3), "×", F(psi, 5, 3), "×", F(ff2, 5, 0), "×",
               I(h, 4), "=", F(Vcf, 9, 2), "kN"});
    rp.result(" 4、碳纤维布加固梁的受剪承载力");
    rp.book(R"(4、碳纤维布加固梁的受剪承载力\\[9pt])");
    float Vu2 = seismic_strengthened_capacity(Vu, Vcf, gra);
    if (seismic) {
      rp.book({R"($V_u=V_{u0}+V_{cf}/\gamma_{Ra}=)", F(Vu, 9, 2), "+", F(Vcf, 9, 2), "/", F(gra, 6, 4), "=",
               F(Vu2, 11, 2), R"(kN$\\[9pt])"});
      rp.result({" Vu=Vu0+Vcf/γRa=", F(Vu, 9, 2), "+", F(Vcf, 9, 2), "/", F(gra, 6, 4), "=", F(Vu2, 11, 2), "kN"});
    } else {
      rp.book({"$V_u=V_{u0}+V_{cf}=", F(Vu, 9, 2), "+", F(Vcf, 9, 2), "=", F(Vu2, 11, 2), R"(kN$\\[9pt])"});
      rp.result({" Vu=Vu0+Vcf=", F(Vu, 9, 2), "+", F(Vcf, 9, 2), "=", F(Vu2, 11, 2), "kN"});
    }
    if (Vu2 > limit) {
      Vu2 = limit;
      rp.book({R"(受剪承载力应不大于剪压比限值,\ 取$V_u=)", limit_name.tex, "=", F(limit, 9, 2), R"(kN$\\[9pt])"});
      rp.result({" 受剪承载力应不大于剪压比限值, 取Vu=", limit_name.plain, "=", F(limit, 9, 2), "kN"});
    }
    return line({"碳纤维加固梁的受剪承载力Vu=", F(Vu2, 12, 2), " kN"});
  };

  // 12. The summary; the book ended and both files closed.
  finish_book(rp, run(), 2);
}

}  // namespace qov::frp
