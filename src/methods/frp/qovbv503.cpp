#include "methods/frp/qovbv503.h"

#include "basis/bar_names.h"
#include "basis/strength_lines.h"
#include "basis/bars.h"
#include "basis/bmvb0.h"
#include "basis/coefficients.h"
#include "basis/concrete_factors.h"
#include "basis/fibre_wire_rope.h"
#include "basis/materials.h"
#include "basis/output_limits.h"
#include "basis/rcbmv.h"
#include "basis/seismic.h"
#include "basis/seismic_shear.h"
#include "basis/shear_limits.h"
#include "basis/shear_limit_lines.h"
#include "basis/shearspan.h"
#include "book/swritex.h"
#include "book/texfig13.h"
#include "methods/frp/fibre608.h"
#include "methods/frp/finish_book.h"
#include "platform/acomp.h"
#include "platform/fortran.h"
#include "platform/line.h"
#include "platform/text.h"
#include "toolkit/toolkit.h"

namespace qov::frp {

using namespace qov::basis;

namespace {

float fl(int v) { return static_cast<float>(v); }

// A stop: its line in the book (with the symbols in math mode), the result
// file and the status line.
void stop(Report& rp, const std::string& book, const std::string& text) {
  rp.book(book + R"(\\[9pt])");
  rp.result(" " + text);
  finish_book(rp, text, 2);
}

std::string diameter(int d) { return d == 7 ? "6.5" : Iw(d, 2); }

}  // namespace

void QOVBV503(Report& rp, const StripShearType& type, const std::string& NAME,
              const StripShearInput& in) {
  const int b = in.IB, h = in.IH, t = in.IT, a = in.IA, s = in.JS, n = in.JZS;
  const int h0 = h - a;
  const bool gb608 = type.gb50608;
  const bool seismic = in.KDZ == 1;
  const float grade = fl(in.IC0);
  // A- and B-class buildings in seismic appraisal: the existing concrete at
  // the older code's fc (GB50023-2009) in every line, the existing beam's
  // kernel, the coefficients and the section limit alike.
  const bool older = older_code_concrete(in.KDZ, in.LABC);
  const float fc = existing_fc(rp, grade, older);
  const float ft = existing_ft(rp, grade, older);
  const float bc = beta_c(grade);
  const float fyv = GETFYV(in.IS0);
  const float V = in.V, VI = in.VI;

  // 1. Input summary.
  if (in.IDG == 7)
    rp.result({" b=", I(b, 4), "; h=", I(h, 5), "; as=", I(a, 3), "; hf=", I(t, 5), "; 箍筋直径=6.5 mm"});
  else
    rp.result({" b=", I(b, 4), "; h=", I(h, 5), "; as=", I(a, 3), "; hf=", I(t, 5), "; 箍筋直径=",
               I(in.IDG, 2), " mm"});
  // (the concrete also as Fc0 and beta_c, the names the section limit's
  // line substitutes)
  const std::string loads = line({" 原有砼C", I(in.IC0, 2), "; Fc=", basis::Fstr(fc, 5, 1), "; Fc0=", basis::Fstr(fc, 5, 1),
                                  "; βc=", F(bc, 4, 2), "; 箍筋Fyv0=", F(fyv, 6, 0),
                                  "MPa;剪力设计值V=", F(V, 9, 2), " kN"});
  rp.result(gb608 ? loads + "; 初始剪力标准值Vi=" + Fw(VI, 9, 2) + " kN" : loads);

  // 2. Head and figure.
  int year = 0, month = 0, day = 0;
  WinDate(year, month, day);
  book::TEXHEAD2(rp, year, month, day, type.code,
                 gb608 ? book::Standards::Fibre : book::Standards::Strengthening, NAME,
                 gb_pad(type.title, 70));
  int ht = h - t;  // the figure scales its copy
  book::TEXFIG13(rp, book::ShearFigure::FibreSheet, 0, 4, b, h, ht, b, 0, 2);

  // 3. The existing beam.
  rp.book(R"(四、输入信息\\)");
  rp.book(R"(1、原构件信息\\)");
  rp.book(R"(\begin{tabbing})");
  rp.book({R"(\hspace{4em}\=\ 截面宽度：\ $b=)", I(b, 4), R"(mm$\\)"});
  rp.book({R"(\>截面高度：  \ $h=)", I(h, 4), R"(mm$\\)"});
  rp.book({R"(\>截面受压翼缘高度：\ $h^,_f=)", I(t, 4), R"(mm$\\)"});
  // (the cover a_s, apart from the shear span a of a point load)
  rp.book({R"(\>受拉钢筋合力点至砼近边距离：\ $a_s=)", I(a, 3), R"(mm$\\)"});
  rp.book({R"(\>混凝土强度等级：\ C)", I(in.IC0, 2), R"(\\)"});
  rp.book({R"(\>箍筋强度等级：  \ )", basis::bar_grade_name(in.IS0), R"(\\)"});
  rp.book({R"(\>原箍筋直径=)", diameter(in.IDG), R"(mm\\)"});
  rp.book({R"(\>原箍筋肢数：\ )", I(n, 2), R"(\\)"});
  rp.book({R"(\>原箍筋间距：\ $s=)", I(s, 3), R"(mm$\\)"});
  rp.book(R"(\end{tabbing})");

  // 4. The fibre.
  rp.book(R"(2、加固信息\\)");
  rp.book(R"(\begin{tabbing})");
  float Ef = 0, eps = 0, ffk = 0, ff = 0, ge = 1.0f;
  if (gb608) {
    WRITE608F(rp, in.ISS, Ef, eps, ffk);
    rp.book(in.IGM == 1 ? R"(\>封闭包裹或有可靠锚固的U形箍\\)" : R"(\>U形和侧面粘贴加固情况\\)");
    ge = GETGAME(in.ISS, in.KZY);
  } else {
    rp.result({in.KZY == 1 ? " 重要结构, 纤维品种编号=" : " 一般结构, 纤维品种编号=", I(in.ISS, 2)});
    int importance = in.KZY;
    WRITEFB(rp, in.ISS, importance, Ef, eps, ffk, ff);
    rp.book(in.IGM == 1   ? R"(\>纤维条带加锚方式1：环形箍及自锁式U形箍\\)"
             : in.IGM == 2 ? R"(\>纤维条带加锚方式2：胶锚或钢板锚U形箍\\)"
                           : R"(\>纤维条带加锚方式3：加织物压条的一般U形箍\\)");
  }
  rp.book(R"(\end{tabbing})");

  // 5. Loads and seismic design.
  rp.book(R"(3、荷载和地震设防信息\\)");
  rp.book(R"(\begin{tabbing})");
  if (gb608) {
    rp.book(in.KZY == 1   ? R"(\hspace{4em}\=\ 环境条件：\ 室内环境\\)"
             : in.KZY == 2 ? R"(\hspace{4em}\=\ 环境条件：\ 一般室外环境\\)"
                           : R"(\hspace{4em}\=\ 环境条件：\ 海洋环境、侵蚀性环境\\)");
    rp.book({R"(\>环境影响系数$\gamma_e=)", F(ge, 4, 2), R"($\\)"});
    rp.book({R"(\> 加固前作用在原截面上的剪力标准值$ V_{i}=)", F(VI, 7, 2), R"(kN$\\)"});
  } else {
    rp.book(in.KZY == 1 ? R"(\hspace{4em}\=\ 构件重要性：\ 重要构件\\)" : R"(\hspace{4em}\=\ 构件重要性：\ 一般构件\\)");
  }
  if (in.JIZONG == 1)
    rp.book({R"(\>集中力为主,\ $a=)", I(in.LDIS, 5), R"(mm,\ V=)", F(V, 12, 3), R"(kN$\\)"});
  else
    rp.book({R"(\>一般荷载梁,\ $V=)", F(V, 12, 3), R"(kN$\\)"});
  if (!gb608)
    rp.book(in.KKJ == 1 ? R"(\>此构件是框架梁或悬臂构件\\)" : R"(\>此构件不是框架梁也不是悬臂构件\\)");
  float gra = 1.0f;
  DEFVGRA(rp, in.KDZ, in.LABC, gra);
  if (seismic) rp.book(in.KGB == 1 ? R"(\>跨高比L/h＞2.5\\)" : R"(\>跨高比L/h≤2.5\\)");
  rp.book(R"(\end{tabbing})");

  // 6. Coefficients.
  rp.book(R"(五、计算系数\\)");
  rp.book({R"(\hspace{2em}1、原箍筋抗拉强度$f_{yv}=)", F(fyv, 4, 0), R"(N/mm^2$\\)"});
  rp.book({R"(\hspace{2em}2、原混凝土抗压强度$f_{c0}=)", basis::Fstr(fc, 4, 1), R"(N/mm^2$\\)"});
  rp.book(basis::tensile_strength_line(R"(\hspace{3.5em}原混凝土抗拉强度)", "f_{t0}", ft, older));
  // GB50010-2010 6.3.1: beta_c of the existing concrete; h0 = h - a_s (mm).
  rp.book({R"(\hspace{3.5em}系数$\beta_{c0}=)", F(bc, 4, 2), R"($,\ 截面有效高度$h_0=h-a_s=)", I(h, 4), "-", I(a, 3), "=",
           I(h0, 4), R"(mm$\\)"});
  const float gf = 1.4f;
  const float ffd = ffk / (gf * ge);
  if (gb608)
    rp.book({R"(\hspace{2em}3、纤维材料分项系数$\gamma_f=)", F(gf, 4, 2), R"($,\ 纤维抗拉强度设计值$f_{fd}=\frac{f_{fk}}{\gamma_f\gamma_e})", R"(=\frac{)",
             F(ffk, 9, 0), "}{", F(gf, 5, 2), R"(\times)", F(ge, 5, 2), "}=", F(ffd, 7, 1),
             R"(N/mm^2$\\)"});

  // 7. Stirrup capacity of the existing beam.
  rp.book(R"(六、计算\\)");
  rp.book(R"(一、原构件截面受剪承载力计算\\[9pt])");
  int d = in.IDG;
  const int no_grade = 0, bent_d = 6, no_bars = 0, angle = 45;
  const float Asv1 = FASGJ(rp, in.IDG);
  // (the stirrups' area, as entered, the ratio and the capacities substitute)
  rp.book({R"($A_{sv}=)", I(n, 2), R"(\times)", F(Asv1, 6, 1), "=", F(fl(n) * Asv1, 7, 1),
           R"(mm^2$\\[9pt])"});
  rp.result({" Asv=", I(n, 2), "×", F(Asv1, 6, 1), "=", F(fl(n) * Asv1, 7, 1), "mm^2"});
  // The existing beam's kernels under this book's names of its one concrete
  // (f_c0, f_t0, beta_c0) and of its width b; in the result file the flange
  // under the name the head's record gives it, hf.
  static const basis::SymbolNames kExisting{
      {{"\\beta_c", "\\beta_{c0}"}, {"f_c", "f_{c0}"}, {"f_t", "f_{t0}"}, {"b_1", "b"}}, {{"t", "hf"}}};
  basis::NamedReport existing(rp, basis::BarNames::plain, &kExisting);
  float Vu0 = 0;
  // A- and B-class buildings: the one capacity of the appraisal's forms
  // (GB50023-2009 E.0.3), which the strengthening below adds to.
  float Vb0 = 0, Vlim0 = 0;
  if (older)
    Vu0 = appraisal_beam_capacity(existing, in.JIZONG, s, n, in.KGB, in.LDIS, Asv1, b, fl(h0), fc, fyv, gra, Vb0, Vlim0);
  else
    WUGBMVC(existing, b, h, t, in.IC0, in.IS0, a, d, n, in.JIZONG, in.KDZ, in.KGB, no_grade, bent_d, no_bars,
            angle, in.LDIS, s, 1000.0f * V, Vu0);
  if (V <= Vu0 / 1000.0f) {
    const std::string values = Fw(Vu0 / 1000.0f, 12, 2) + "kN≥V=" + Fw(V, 9, 2);
    rp.book({R"(原梁承载力$V_{u0}=)", F(Vu0 / 1000.0f, 12, 2), R"(kN\geq V=)", F(V, 9, 2),
             R"(kN,$不必加固！\\)"});
    rp.result({" 原梁承载力Vu0=", values, "kN,不必加固！"});
    finish_book(rp, "Vu0=" + values + "kN,不必加固！", 2);
    return;
  }

  // 8.-9. Section limit (forces in N from here).
  const float VN = V * 1000.0f;
  rp.book(R"(二、加固后截面受剪承载力计算\\[9pt])");
  rp.book(R"(1、验算截面尺寸\\[9pt])");
  const float k = FDSCALE(rp, b, h0, t, 0);
  const float bh0 = fl(b) * fl(h0);
  float Vlim = 0;
  auto section_fails = [&](float coef, float limit, const char* book_text) {
    rp.book(book_text);
    rp.result({"剪力不满足截面限制条件！[V]=", basis::lines::limit_coefficient_text(coef), "βc×Fc×b×h0=", F(limit / 1000.0f, 9, 1), " kN"});
    finish_book(rp, "剪力不满足截面限制条件！[V]=" + Fw(limit / 1000.0f, 9, 1) + " kN", 2);
  };
  if (!seismic) {
    Vlim = static_shear_limit(bc, fc, fl(b), fl(h0), fl(h0 - t));
    rp.book({"$[V]=", basis::lines::limit_coefficient_text(k), R"(\beta_{c0}f_{c0}bh_0=)", basis::lines::limit_coefficient_text(k), R"(\times)", F(bc, 4, 2), R"(\times)",
             basis::Fstr(fc, 4, 1), R"(\times)", I(b, 4), R"(\times)", I(h0, 4), "=", F(Vlim / 1000.0f, 12, 2),
             R"(kN$\\[9pt])"});
    if (Vlim < VN) {
      section_fails(k, Vlim, R"($[V]< V$不满足截面限制条件！\\[9pt])");
      return;
    }
  } else {
    // GB50010-2010 11.3.3 by the span-to-depth ratio; A- and B-class
    // buildings with the older code's fc and gamma_Ra (GB50023-2009), as the
    // existing beam's kernel below.
    const float fcl = fc, bcl = older ? 1.0f : bc;
    const float coef = seismic_beam_limit_coefficient(in.KGB == 1);
    Vlim = seismic_shear_limit(coef, bcl, fcl, fl(b), fl(h0), gra);
    rp.result({in.KGB == 1 ? " L/h＞2.5; [V]=" : " L/h≤2.5; [V]=", F(Vlim / 1000.0f, 9, 1), " kN"});
    rp.book({"$[V]=", basis::lines::limit_coefficient_text(coef), R"(\beta_{c0}f_{c0}bh_0/\gamma_{Ra}=)", basis::lines::limit_coefficient_text(coef), R"(\times)", F(bcl, 4, 2),
             R"(\times)", basis::Fstr(fcl, 4, 1), R"(\times)", I(b, 4), R"(\times)", I(h0, 4), "/", F(gra, 6, 4), "=",
             F(Vlim / 1000.0f, 9, 2), R"(kN$\\[9pt])"});
    if (Vlim < VN) {
      section_fails(coef, Vlim, R"($[V]< Ve$不满足截面限制条件！\\[9pt])");
      return;
    }
  }
  if (!gb608) rp.book(R"($[V]\geq V$满足截面限制条件！\\[9pt])");

  // 10. Shear capacity of the existing beam; its section limit replaces [V].
  rp.book(R"(2、确定加固前梁的抗剪承载力\\[9pt])");
  // (the stirrups A_sv states and the existing beam's kernel counts)
  if (!seismic)
    BMVB0(existing, in.JIZONG, s, n, in.LDIS, t, Asv1, b, fl(h0), grade, fyv, Vb0, Vlim);
  else if (older)
    write_existing_beam_share_kept(rp, Vb0);  // and [V] as section 1 worked it
  else {
    // (the shares V_b0 sums before gamma_Ra named apart from the existing
    // beam's seismic V_c and V_s above, which carry 1/gamma_RE, as 407 names
    // them)
    static const basis::SymbolNames kSeismicShares = [] {
      basis::SymbolNames names = kExisting;
      for (const auto& n : basis::seismic_beam_share_names().book) names.book.push_back(n);
      for (const auto& n : basis::seismic_beam_share_names().result) names.result.push_back(n);
      return names;
    }();
    basis::NamedReport shares(rp, basis::BarNames::plain, &kSeismicShares);
    BMVB0E(shares, in.JIZONG, s, n, in.KGB, in.LDIS, Asv1, b, fl(h0), grade, fyv, Vb0, Vlim);
  }

  // 11. Strengthening needed?
  if (VN <= Vb0) {
    rp.book(R"(原构件受剪承载力≥作用剪力，不必加固。\\[9pt])");
    const std::string text = "原构件受剪承载力=" + Fw(Vb0 / 1000.0f, 9, 2) + "kN≥作用剪力，不必加固。";
    rp.result(" " + text);
    finish_book(rp, text, 2);
    return;
  }
  // The section limit of the existing beam holds for the strengthened one.
  if (Vlim < VN) {
    const std::string text = "剪力不满足截面限制条件！[V]=" + Fw(Vlim / 1000.0f, 9, 1) + " kN";
    stop(rp, R"($[V]=)" + Fw(Vlim / 1000.0f, 9, 2) + R"(kN< V$不满足截面限制条件！)", text);
    return;
  }

  // 12. Shear at strengthening.
  rp.book(R"(3、碳纤维布承载剪力\\[9pt])");
  if (VI * 1000.0f > 0.7f * Vb0) {
    stop(rp, R"($V_i> 0.7V_{b0}$,\ 且无法卸载时，不宜进行抗剪加固！)",
         "Vi>0.7Vu0, 且无法卸载时，不宜进行抗剪加固！");
    return;
  }

  // 13. Share of the sheet.
  // Seismic: the sheet's share and the existing beam's capacity Vb0 make one
  // capacity divided once by gamma_Ra (basis/seismic_shear.h), so the sheet
  // carries gamma_Ra (V - Vb0).
  const float Vbf = seismic_added_share(VN, Vb0, seismic ? gra : 1.0f);
  if (seismic) {
    rp.book({R"($V_{bf}=\gamma_{Ra}(V-V_{b0})=)", F(gra, 6, 4), R"(\times()", F(V, 9, 2), "-",
             F(Vb0 / 1000.0f, 9, 2), ")=", F(Vbf / 1000.0f, 9, 2), R"(kN$\\[9pt])"});
    rp.result({" Vbf=γRa×(V-Vb0)=", F(gra, 6, 4), "×(", F(V, 9, 2), "-", F(Vb0 / 1000.0f, 9, 2), ")=",
               F(Vbf / 1000.0f, 9, 2), "kN"});
  } else {
    rp.book({R"($V_{bf}=V-V_{b0}=)", F(V, 9, 2), "-", F(Vb0 / 1000.0f, 9, 2), "=", F(Vbf / 1000.0f, 9, 2),
             R"(kN$\\[9pt])"});
    rp.result({" Vbf=V-Vb0=", F(V, 9, 2), "-", F(Vb0 / 1000.0f, 9, 2), "=", F(Vbf / 1000.0f, 9, 2), "kN"});
  }
  rp.book(R"(4、碳纤维布用量\\[9pt])");

  float Afs = 0;
  if (!gb608) {
    // 14. GB50367-2013 10.3.3.
    rp.book(R"(由《混凝土结构加固设计规范》GB50367-2013式(10.3.3-2)$V_{bf}=\psi_{vb}f_fA_fh_f/s_f$\\[9pt])");
    const float lambda = in.JIZONG == 1 ? fl(in.LDIS) / fl(h0) : 3.0f;
    const float psi = FDPSI(in.IGM, lambda);
    const float ffp = (in.KKJ == 1 ? 0.28f : 0.56f) * ff;
    const int hf = h - t;
    // The strips cover the web below the flange; there must be some.
    if (hf <= 0) {
      stop(rp, R"($h_f=h-t\leq0$,\ 无可粘贴纤维的腹板高度，不能用此法加固！)",
           "hf=h-t≤0, 无可粘贴纤维的腹板高度，不能用此法加固！");
      return;
    }
    Afs = Vbf / (psi * ffp * fl(hf));
    // (the reduced strength held in place of the sheet's f_f; the strips'
    // height h_f stated before the area substitutes it)
    rp.book({R"(查GB50367-2013表10.3.3得：$\psi_{vb}=)", F(psi, 4, 2), "$",
             in.KKJ == 1 ? R"(,\ 取$f_f=0.28\times)" : R"(,\ 取$f_f=0.56\times)", F(ff, 5, 0), "=", F(ffp, 5, 0),
             R"(N/mm^2$\\[9pt])"});
    rp.book({R"($h_f=h-h^,_f=)", I(h, 5), "-", I(t, 4), "=", I(hf, 5), R"(mm$\\[9pt])"});
    rp.result({" 查GB50367-2013表10.3.3得ψvb=", F(psi, 4, 2), ", 取Ff=", F(ffp, 5, 0), "N/mm^2, hf=", I(hf, 5), "mm"});
    rp.result({" Af/Sf=Vbf/(ψvb×Ff×hf)=", F(Vbf, 9, 0), "/(", F(psi, 4, 2), "×", F(ffp, 5, 0), "×", I(hf, 4),
               ")=", basis::Ffit(Afs, 5, 3), "mm"});
    rp.book({R"($\frac{A_f}{s_f}=\frac{V_{bf}}{\psi_{vb}f_fh_f}=$)", R"($\frac{)", F(Vbf, 9, 0), "}{",
             F(psi, 4, 2), R"(\times)", F(ffp, 5, 0), R"(\times)", I(hf, 4), "}=", basis::Ffit(Afs, 5, 3),
             R"(mm$\\[9pt])"});
  } else {
    // 15. GB50608-2020 5.3.5.
    const float s1 = 0.4f * ffd, s2 = 0.006f * Ef / (gf * ge);
    rp.book({R"($0.4f_{fd}=0.4\times)", F(ffd, 7, 1), "=", F(s1, 7, 1), R"(N/mm^2$\\[9pt])"});
    rp.book({R"($\frac{0.006E_f}{\gamma_f\gamma_e}=\frac{0.006\times)", F(Ef, 9, 0), "}{", F(gf, 4, 2),
             R"(\times)", F(ge, 4, 2), "}=", F(s2, 7, 1), R"(N/mm^2$\\[9pt])"});
    rp.book(R"(由《纤维增强复合材料工程应用技术标准》GB50608-2020式(5.3.5-2)\\[9pt])");
    const float sfvd = s1 < s2 ? s1 : s2;
    rp.book({R"(复材片材有效拉应力设计值$\sigma_{fvd}=min(0.4f_{fd},\frac{0.006E_f}{\gamma_f\gamma_e})=)",
             F(sfvd, 6, 1), R"(N/mm^2$\\[9pt])"});
    const int hf = h - t;
    rp.book({R"($h_f=h-h^,_f=)", I(h, 5), "-", I(t, 4), "=", F(fl(hf), 7, 0), R"(mm$\\[9pt])"});
    float eta = 1.0f;
    if (2 * static_cast<long long>(hf) <= h) {
      eta = 0.7f;
      rp.book(R"($h_f\leq h/2,\ \eta=0.7$\\[9pt])");
    } else {
      rp.book(R"($h_f>h/2,\ \eta=1.0$\\[9pt])");
    }
    const float hfe = fl(hf) - (fl(h) - 0.9f * fl(h0));
    rp.book({R"($h_{fe}=h_f-(h-0.9h_0)=)", F(fl(hf), 7, 0), "-(", I(h, 5), R"(-0.9\times)", F(fl(h0), 5, 0),
             ")=", F(hfe, 7, 0), R"(mm$\\[9pt])"});
    // The strips must reach below 0.9 h0 from the top for any to count.
    if (!(hfe > 0.0f)) {
      stop(rp, R"($h_{fe}\leq0$,\ 翼缘过厚，纤维有效粘贴高度为零，不能用此法加固！)",
           "hfe≤0, 翼缘过厚，纤维有效粘贴高度为零，不能用此法加固！");
      return;
    }
    // psi_v to the places Af/sf takes it with, in its own line as in Af/sf's:
    // two, or three where two move Af/sf beyond what its line allows (0.926
    // printed 0.93 moved it by 0.5 %); a psi_v of 1 stays 1.00.
    float psiv = 1.0f;
    const auto psiv_places = [&] {
      const float area = Vbf / (eta * psiv * sfvd * hfe);  // Af/sf, moved area/psi_v a unit of psi_v
      return basis::places_in_line(psiv, area / psiv, area, 3, 2);
    };
    if (in.IGM == 1) {
      const float V07 = 0.7f * ft * bh0 / 1000.0f;  // kN
      if (VI <= V07) {
        rp.book({R"($0.7f_{t0}bh_0=)", basis::Ffit(V07, 7, 2), R"(kN,\ V_i\leq 0.7f_{t0}bh_0$,\ )",
                 R"(不计二次受力影响。$\psi_v=1.00$\\[9pt])"});
      } else {
        psiv = 1.0f - (VI - V07) / (V - V07);
        rp.book({R"(考虑二次受力影响,\ $0.7f_{t0}bh_0=)", F(V07, 7, 2), R"(kN$\\[9pt])"});
        rp.book({R"($\psi_v=1-\frac{V_i-0.7f_{t0}bh_0}{V-0.7f_{t0}bh_0}=1-\frac{)", F(VI, 7, 2), "-", F(V07, 7, 2),
                 "}{", F(V, 7, 2), "-", F(V07, 7, 2), "}=", basis::Fplaces(psiv, 5, 2, psiv_places()),
                 R"($\\[9pt])"});
      }
    }
    Afs = Vbf / (eta * psiv * sfvd * hfe);
    // (eta, 0.7 or 1.0, held by the places of either file)
    const int dpsi = psiv_places();
    // (what the result's formula substitutes, stated before it)
    rp.result({" η=", F(eta, 4, 2), ", ψv=", basis::Fplaces(psiv, 4, 2, dpsi), ", σfvd=", F(sfvd, 7, 1), "MPa, Hfe=",
               basis::Ffit(hfe, 5, 1), "mm"});
    rp.result({" Af/Sf=Vbf/(η×ψv×σfvd×Hfe)=", F(Vbf, 9, 0), "/(", F(eta, 4, 2), "×", basis::Fplaces(psiv, 4, 2, dpsi),
               "×", F(sfvd, 7, 1), "×", basis::Ffit(hfe, 5, 1), ")=", basis::Ffit(Afs, 6, 3), "mm"});
    rp.book({R"($\frac{A_f}{s_f}=\frac{V_{bf}}{\eta \psi_v \sigma_{fvd}h_{fe}}=\frac{)", F(Vbf, 9, 0), "}{",
             F(eta, 4, 1), R"(\times)", basis::Fplaces(psiv, 4, 2, dpsi), R"(\times)", F(sfvd, 7, 1), R"(\times)",
             basis::Ffit(hfe, 6, 1), "}=", basis::Ffit(Afs, 7, 3), R"(mm$\\[9pt])"});
  }

  // 16. Result.
  if (Vlim < Vb0)
    rp.book({R"($V_u>[V]=)", F(Vlim / 1000.0f, 8, 2), R"(kN$,\ 取$V_u=[V]$\\[9pt])"});
  rp.result({" 剪力满足剪压比要求！V≤[V]=", F(Vlim / 1000.0f, 12, 1), "kN; Af/Sf=", basis::Ffit(Afs, 7, 3), " mm"});
  finish_book(rp, line({"V≤[V]=", F(Vlim / 1000.0f, 12, 1), "kN;纤维布用量Af/Sf=", basis::Ffit(Afs, 7, 3), "mm"}), 2);
}

}  // namespace qov::frp
