#include "methods/wire_mortar/shear_lines.h"

#include "basis/output_limits.h"
#include "basis/seismic_shear.h"
#include "methods/wire_mortar/mortar_lines.h"
#include "platform/fortran.h"
#include "platform/line.h"

namespace qov::wire_mortar {

std::string stirrup_diameter(int IDG) { return IDG == 7 ? std::string("6.5") : Iw(IDG, 2); }

void result_shear_head(Report& rp, const ShearBeam& beam, int a, int hrw) {
  rp.result({" b=", I(beam.b, 4), "; h=", I(beam.h, 5), "; a=", I(a, 3), "; hrw=", I(hrw, 5),
             "; 箍筋直径=", stirrup_diameter(beam.diameter), " mm"});
}

std::string result_concrete(int IC0, float fc0, float fyv) {
  return line({" 原有砼C", I(IC0, 2), "; Fc=", basis::Fstr(fc0, 5, 1), "; 箍筋Fyv0=", F(fyv, 6, 0), "MPa"});
}

std::string stirrups_line(const ShearBeam& beam) {
  return line({R"(\>原箍筋直径=)", stirrup_diameter(beam.diameter), R"(mm,\ 肢数=)",
               I(beam.legs, 1), R"(,\ 间距=)", I(beam.spacing, 3), R"(mm\\)"});
}

void book_existing_beam(Report& rp, const ShearBeam& beam) {
  rp.book(R"(四、输入信息\\)");
  rp.book(R"(1、原构件信息\\)");
  rp.book(R"(\begin{tabbing})");
  rp.book({R"(\hspace{4em}\=\ 截面宽度：\ $b=)", I(beam.b, 4), R"(mm$\\)"});
  rp.book({R"(\>截面高度：  \ $h=)", I(beam.h, 4), R"(mm$\\)"});
  rp.book({R"(\>T、或工字形截面翼缘高度：  \ $t=)", I(beam.t, 4), R"(mm$\\)"});
  rp.book({R"(\>混凝土强度等级：\ C)", I(beam.concrete, 2), R"(\\)"});
  rp.book(grade_line(R"(\>钢筋强度等级：  \ )", beam.steel));
  rp.book(stirrups_line(beam));
  rp.book(R"(\end{tabbing})");
}

const char* member_line(int KKJ) {
  return KKJ == 1 ? R"(\>此构件是框架梁或悬臂构件\\)" : R"(\>此构件不是框架梁也不是悬臂构件\\)";
}

bool no_depth(Report& rp, int h, int a) {
  if (static_cast<long long>(h) - a > 0) return false;
  stop(rp, line({"错误！有效高度h0=h-a=", I(static_cast<long long>(h) - a, 7), "mm，无法计算！"}));
  return true;
}

bool no_layer_share(Report& rp, float gamma) {
  if (gamma > 0.0f) return false;
  const std::string reason = "γ≤0，加固前剪力V0k过大，钢筋网不能参与受剪！";
  rp.book(R"($\gamma\leq0$，加固前剪力$V_{0k}$过大，钢筋网不能参与受剪！\\[9pt])");
  rp.result(" " + reason);
  finish(rp, reason);
  return true;
}

bool nothing_to_carry(Report& rp, float VB, float V, float Vb0, float gamma, float& Vbr) {
  Vbr = basis::seismic_added_share(V, Vb0, gamma);
  // A large beam's capacity far above V leaves a share below -99999.99 kN: in full.
  const std::string share = basis::Ffit(Vbr / 1000.0f, 9, 2);
  if (gamma < 1.0f) {
    const std::string g = Fw(gamma, 6, 4);
    rp.book({R"($V_{br}=\gamma_{Ra}(V-V_{b0})=)", g, R"(\times()", F(VB, 9, 2), "-", F(Vb0 / 1000.0f, 9, 2),
             ")=", share, R"(kN$\\[9pt])"});
    rp.result({" Vbr=γRa×(V-Vb0)=", g, "×(", F(VB, 9, 2), "-", F(Vb0 / 1000.0f, 9, 2), ")=", share, "kN"});
  } else {
    rp.book({R"($V_{br}=V-V_{b0}=)", F(VB, 9, 2), "-", F(Vb0 / 1000.0f, 9, 2), "=", share,
             R"(kN$\\[9pt])"});
    rp.result({" Vbr=V-Vb0=", F(VB, 9, 2), "-", F(Vb0 / 1000.0f, 9, 2), "=", share, "kN"});
  }
  if (Vbr > 0.0f) return false;
  stop(rp, "原梁受剪承载力足够，不需要加固");
  return true;
}

}  // namespace qov::wire_mortar
