#include "methods/enlargement/chara.h"

#include "basis/hoop_ratio.h"
#include "basis/kernel_lines.h"
#include "book/swritex.h"
#include "book/texfig1a.h"
#include "methods/enlargement/beam_lines.h"
#include "platform/text.h"
#include "toolkit/toolkit.h"

namespace qov::enlargement {

namespace {

using basis::lines::F;
using basis::lines::I;

// A stirrup diameter in mm (the code 7 is the 6.5 mm bar).
double diameter(int code) { return code == 7 ? 6.5 : code; }
// The diameter as the lines show it in `width` columns.
std::string shown(int code, int width) { return code == 7 ? std::string("6.5") : I(code, width); }

}  // namespace

void CHARA(Report& rp, const std::string& NAME, const ColumnRatioInput& in) {
  const int b0 = in.IB1, h0 = in.IH1, b = in.IB, h = in.IH, c0 = in.IA0, c = in.IA;
  const int s0 = in.IS0, s = in.ISS, nh = in.NH, nv = in.NV;
  const double d0 = diameter(in.IDG), d = diameter(in.JDG);

  // 1. Book head and the section.
  int year = 0, month = 0, day = 0;
  WinDate(year, month, day);
  book::TEXHEAD2(rp, year, month, day, 115, book::Standards::Strengthening, NAME,
                 gb_pad("增大截面法加固矩形柱配箍特征值的计算", 70));
  book::TEXFIG1A(rp, true, b0, h0, b, h, nh, nv);

  // 2-4. The input.
  rp.book(R"(四、输入信息\\)");
  rp.book(R"(1、原构件信息\\)");
  rp.book(R"(\begin{tabbing})");
  rp.book({R"(\hspace{4em}\=\ 截面宽度：\ $b_0=)", I(b0, 4), R"(mm$\\)"});
  rp.book({R"(\>截面高度：  \ $h_0=)", I(h0, 4), R"(mm$\\)"});
  rp.book({R"(\>纵向钢筋保护层厚度：\ $c_0=)", I(c0, 3), R"(mm$\\)"});
  rp.book({R"(\>原纵向钢筋面积$A_{s0}=)", F(in.AS0, 7, 1), R"(mm^2$\\)"});
  // (each quantity the ratios' formulas substitute, under its name)
  rp.book({R"(\>原箍筋直径$d_0=)", shown(in.IDG, 2), R"(mm$\\)"});
  rp.book({R"(\>原箍筋肢数：b边$n=)", I(nh, 2), R"($肢;\ h边$m=)", I(nv, 2), R"($肢\\)"});
  rp.book({R"(\>原箍筋间距：\ $s_0=)", I(s0, 3), R"(mm$\\)"});
  rp.book(R"(\end{tabbing})");
  rp.book(R"(2、加固信息\\)");
  rp.book(R"(\begin{tabbing})");
  rp.book({R"(\hspace{4em}\=\ 加固后柱截面宽$b=)", I(b, 5), R"(mm$\\)"});
  rp.book({R"(\>加固后柱截面高$h=)", I(h, 5), R"(mm$\\)"});
  rp.book({R"(\>加固后柱纵筋保护层厚$c=)", I(c, 3), R"(mm$\\)"});
  rp.book({R"(\>纵向钢筋面积$A_{s}=)", F(in.AS, 7, 1), R"(mm^2$\\)"});
  rp.book({R"(\>箍筋直径：\ $d=)", shown(in.JDG, 4), R"(mm$\\)"});
  rp.book({R"(\>箍筋间距：\ $s=)", I(s, 4), R"(mm$\\)"});
  rp.book(R"(\end{tabbing})");
  rp.book(R"(3、荷载和地震设防信息\\)");
  rp.book(R"(\begin{tabbing})");
  rp.book(R"(\hspace{4em}\=\ 抗震设计\\)");
  rp.result(" 抗震设计");
  rp.book(R"(\end{tabbing})");
  rp.book(R"(五、计算\\)");

  // 5. The result file's input lines.
  rp.result({" 原柱截面宽b0=", I(b0, 5), "mm; 截面高h0=", I(h0, 5), "mm; 纵筋保护层厚c0=", I(c0, 3),
             "mm"});
  rp.result({" 加固后柱截面宽b=", I(b, 5), "mm; 截面高h=", I(h, 5), "mm; 纵筋保护层厚c=", I(c, 3),
             "mm"});
  rp.result({" 原箍筋直径d0=", shown(in.IDG, 2), "mm;原箍筋间距s0=", I(s0, 3),
             "mm;箍筋肢数:b边=", I(nh, 2), "; h边=", I(nv, 2)});
  rp.result({" 新增箍筋直径d=", shown(in.JDG, 2), "mm;箍筋间距s=", I(s, 3),
             "mm;箍筋肢数:b边=2; h边=2"});

  // 6. Hoop lengths between the bar centres of the existing hoops, and the
  // legs and the core inside the new ones (lines::rectangular_core, as the
  // wrapped and wound columns write them).
  const double lx0 = b0 - 2.0 * c0 + d0, ly0 = h0 - 2.0 * c0 + d0;
  rp.book({R"($l_{x0}=b_0-2(c_0-d_0/2)=)", I(b0, 5), R"(-2\times()", I(c0, 3), "-", shown(in.IDG, 2),
           "/2)=", F(lx0, 8, 0), R"(mm$\\[9pt])"});
  rp.book({R"($l_{y0}=h_0-2(c_0-d_0/2)=)", I(h0, 5), R"(-2\times()", I(c0, 3), "-", shown(in.IDG, 2),
           "/2)=", F(ly0, 8, 0), R"(mm$\\[9pt])"});
  rp.result({" Lx0=", F(lx0, 7, 0), "mm;Ly0=", F(ly0, 7, 0), "mm"});
  const basis::lines::HoopCore core = basis::lines::rectangular_core(rp, b, h, c, static_cast<float>(d), true, shown(in.JDG, 2));
  // (the lengths and the core as their lines print them)
  const double lx = core.lx, ly = core.ly, Acor = core.Acor;

  // 7. Volumetric stirrup ratio: the existing legs and the new closed hoop of
  // two legs a side over the core.
  const double rhov =
      basis::hoop_volume_ratio(static_cast<double>(nv) * lx0 + nh * ly0, d0, Acor, static_cast<double>(s0)) +
      basis::hoop_volume_ratio(2.0 * (ly + lx), d, Acor, static_cast<double>(s));
  // Ratios of 100 % and more (F5.3 of the summary): more steel than the
  // section has concrete, input this calculation does not treat.
  if (!basis::lines::prints(100.0 * rhov, 5, 3)) {
    finish_calculation(rp, basis::lines::stop_beyond(rp, "体积配箍率ρv", R"(体积配箍率$\rho_v$)"));
    return;
  }
  rp.book(R"($\rho_v=\frac{\frac{(nl_{y0}+ml_{x0})d_0^2\pi}{s_0}+)"
          R"(\frac{(2l_y+2l_x)d^2\pi}{s}}{4A_{cor}}$\\[9pt])");
  rp.book({R"($=\frac{\frac{()", I(nh, 2), R"(\times)", F(ly0, 7, 0), "+", I(nv, 2), R"(\times)",
           F(lx0, 7, 0), R"()\times)", shown(in.IDG, 2), R"(^2\pi}{)", I(s0, 3),
           R"(}+\frac{(2\times)", F(ly, 7, 0), R"(+2\times)", F(lx, 7, 0), R"()\times)",
           shown(in.JDG, 2), R"(^2\pi}{)", I(s, 3), R"(}}{4\times)", F(Acor, 12, 0), "}=",
           F(100.0 * rhov, 8, 4), R"(\%$\\[9pt])"});

  // 8. Longitudinal ratio of the enlarged section.
  const double rho = (in.AS0 + in.AS) / (static_cast<double>(b) * h);
  if (!basis::lines::prints(100.0 * rho, 5, 3)) {
    finish_calculation(rp, basis::lines::stop_beyond(rp, "加固后柱纵筋配筋率ρ", R"(加固后柱纵筋配筋率$\rho$)"));
    return;
  }
  rp.book({R"(加固后柱纵筋配筋率$\rho=\frac{A_{s0}+A_s}{bh}=\frac{)", F(in.AS0, 7, 1), "+",
           F(in.AS, 7, 1), "}{", I(b, 5), R"(\times)", I(h, 5), "}=", F(100.0 * rho, 5, 3),
           R"(\%$\\[9pt])"});
  rp.result({" 加固后柱纵筋配筋率ρ=(As0+As)/(bh)=", F(100.0 * rho, 5, 3), "%,体积配箍率ρv=",
             F(100.0 * rhov, 7, 3), "%"});

  // 9. The summary.
  finish_calculation(rp, "加固后柱纵筋配筋率ρ=" + F(100.0 * rho, 5, 3) + "%,体积配箍率ρv=" +
                             F(100.0 * rhov, 5, 3) + "%");
}

}  // namespace qov::enlargement
