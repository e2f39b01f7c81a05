#include "methods/joints/joint_lines.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "basis/kernel_lines.h"
#include "basis/output_limits.h"
#include "book/swritex.h"
#include "platform/line.h"
#include "toolkit/toolkit.h"

namespace qov::joints {

std::string eta_refusal(basis::EtaBar bar, bool enlarged) {
  using basis::EtaBar;
  switch (bar) {
    case EtaBar::OneSide:
      return "验算方向单侧有梁，约束影响系数ηj应取1.00！";
    case EtaBar::NarrowBeam:
      return enlarged ? "梁宽bb小于加固后柱宽b1的1/2，约束影响系数ηj应取1.00！"
                      : "梁宽bb小于柱宽bc的1/2，约束影响系数ηj应取1.00！";
    case EtaBar::Eccentric:
      return "梁柱轴线偏心(e0≠0)，约束影响系数ηj应取1.00！";
    case EtaBar::NinthTakes125:
      return "9度的一级抗震框架节点，约束影响系数ηj取1.25！";
    case EtaBar::NinthOnly:
      return "约束影响系数ηj=1.25仅用于9度的一级抗震框架节点！";
    case EtaBar::None:
      break;
  }
  return {};
}

void write_joint_width(Report& rp, int bc, int hc, int bb, int e0, const basis::JointWidth& w,
                       bool enlarged) {
  using basis::JointWidthRule;
  // Symbols of the existing or the enlarged joint, in TeX and in plain text.
  const std::string bj_t = enlarged ? "b_{1j}" : "b_j", bc_t = enlarged ? "b_1" : "b_c",
                    hc_t = enlarged ? "h_1" : "h_c";
  const std::string bj_p = enlarged ? "b1j" : "bj", bc_p = enlarged ? "b1" : "bc",
                    hc_p = enlarged ? "h1" : "hc";
  const std::string b = Iw(bc, 4), h = Iw(hc, 4), beam = Iw(bb, 4), width = Iw(w.bj, 4);
  // The existing column's sizes under the names the width's rule takes
  // (the enlarged joint's caller states b1, h1).
  if (!enlarged && (w.rule == JointWidthRule::BeamAndHalfDepth || w.rule == JointWidthRule::Eccentric))
    rp.result({" bc=", b, "mm; hc=", h, "mm"});
  switch (w.rule) {
    case JointWidthRule::ColumnWidth:
      rp.book({enlarged ? R"($e=0,\ b_b\geq 0.5b_1,\ b_{1j}=b_1=)" : R"($e=0,\ b_b\geq 0.5b_c,\ b_j=b_c=)",
               width, R"(mm$\\[9pt])"});
      rp.result({" e0=0, bb≥0.5", bc_p, ", ", bj_p, "=", bc_p, "=", width, "mm"});
      return;
    case JointWidthRule::BeamAndHalfDepth:
      rp.book({R"($e=0,\ b_b<0.5)", bc_t, R"(,\ )", bj_t, R"(=min\{b_b+0.5)", hc_t, R"(,\ )",
               bc_t, R"(\}=min\{)", beam, R"(+0.5\times)", h, R"(,\ )", b, R"(\}=)", width,
               R"(mm$\\[9pt])"});
      rp.result({" e0=0, bb<0.5", bc_p, ", ", bj_p, "=min{bb+0.5", hc_p, ",", bc_p, "}=min{", beam,
                 "+0.5×", h, ",", b, "}=", width, "mm"});
      return;
    case JointWidthRule::Eccentric: {
      const std::string e = Iw(std::abs(e0), 4);
      // The condition with its numbers: |e0| against a quarter of the
      // column's width (its quarter with the decimals it has, 162.5).
      const std::string quarter = bc % 4 == 0 ? Iw(bc / 4, 4) : basis::Fstr(0.25 * bc, 6, 1);
      rp.book({R"($e=)", e, R"(mm\leq )", bc_t, "/4=", quarter, R"(mm$\\[9pt])"});
      rp.book({"$", bj_t, R"(=min\{0.5b_b+0.5)", bc_t, "+0.25", hc_t, R"(-e,\ b_b+0.5)", hc_t,
               R"(,\ )", bc_t, R"(\}$\\[9pt])"});
      rp.book({R"(\indent$=min\{0.5\times)", beam, R"(+0.5\times)", b, R"(+0.25\times)", h, "-", e,
               R"(,\ )", beam, R"(+0.5\times)", h, R"(,\ )", b, R"(\}=)", width, R"(mm$\\[9pt])"});
      rp.result({" e0=", e, "mm≤", bc_p, "/4=", quarter, "mm, ", bj_p, "=min{0.5bb+0.5", bc_p, "+0.25", hc_p, "-e0,bb+0.5",
                 hc_p, ",", bc_p, "}"});
      rp.result({" =min{0.5×", beam, "+0.5×", b, "+0.25×", h, "-", e, ",", beam, "+0.5×", h, ",",
                 b, "}=", width, "mm"});
      return;
    }
    case JointWidthRule::Undefined:
      break;
  }
  basis::lines::fault(rp, kEccentricityBeyondQuarter);
}

bool refuse_eccentric_joint(Report& rp, int e) {
  if (e == 0) return false;
  basis::lines::fault(rp, kEccentricJointRefused);
  rp.book(R"(\end{document})");
  rp.close();
  return true;
}

std::string joint_shear_beyond_limit(Report& rp, float V, float limit) {
  if (!(V > limit)) return "";
  // (the limit to the places that show the shear above it)
  const std::string L = basis::Fplaces(limit / 1000.0f, 9, 2, basis::places_apart(limit / 1000.0f, V / 1000.0f, 2));
  rp.result({" Vj>[Vj]=", L, "kN, 作用剪力大于剪压比限制,不能用此法加固！"});
  rp.book({R"($V_j>[V_j]=)", L, R"(kN$,\ 作用剪力大于剪压比限制,\ 不能用此法加固！\\[9pt])"});
  return line({"Vj>[Vj]=", L, "kN,不能用此法加固！"});
}

void write_existing_joint_capacity(Report& rp, float vju0) {
  rp.result({" Vju0=min{[Vj],Vcs}=", F(vju0 / 1000.0f, 9, 2), "kN"});
  rp.book({R"(取两者较小值$V_{ju0}=min\{[V_j],V_{cs}\}=)", F(vju0 / 1000.0f, 9, 2), R"(kN$\\[9pt])"});
}

std::string existing_joint_suffices(Report& rp, bool ju, float vju, float VJ) {
  // (the capacity to the places that show it is not below the load)
  const std::string cap = basis::Fplaces(vju / 1000.0f, 12, 2, basis::places_apart(vju / 1000.0f, VJ, 2)),
                    load = Fw(VJ, 9, 2);
  rp.book({ju ? R"(原节点受剪承载力$V_{ju}=)" : R"(原节点受剪承载力$V_{ju0}=)", cap, R"(kN\geq V_j=)", load,
           R"(kN,$不必加固！\\[9pt])"});
  rp.result({ju ? " 原节点受剪承载力Vju=" : " 原节点受剪承载力Vju0=", cap, "kN≥Vj=", load, "kN,不必加固！"});
  return line({ju ? "Vju=" : "Vju0=", cap, "kN≥Vj=", load, "kN,不必加固！"});
}

void book_stirrup_strength_cap(Report& rp, float chosen, float used) {
  if (!(used < chosen)) return;
  rp.result({" 箍筋强度", F(chosen, 5, 0), "N/mm^2用于受剪时取", F(used, 4, 0),
             "N/mm^2 (GB50010-2010第4.2.3条)"});
  rp.book({R"(\hspace{3.5em}箍筋强度$)", F(chosen, 5, 0), R"(N/mm^2$用于受剪时取$)", F(used, 4, 0),
           R"(N/mm^2$ (GB50010-2010第4.2.3条)\\)"});
}

void book_existing_joint(Report& rp, const JointInput& in, float fyv) {
  rp.book(R"(四、输入信息\\)");
  rp.book(R"(1、原构件信息\\)");
  rp.book(R"(\begin{tabbing})");
  rp.book({R"(\hspace{4em}\=\ 柱截面宽度：\ $b_c=)", I(in.IB0, 4), R"(mm$\\)"});
  rp.book({R"(\>柱截面高度：  \ $h_c=)", I(in.IH0, 4), R"(mm$\\)"});
  rp.book({R"(\>梁截面宽度：  \ $b_b=)", I(in.LB, 4), R"(mm$\\)"});
  rp.book({R"(\>梁截面高度：  \ $h_b=)", I(in.HB, 4), R"(mm$\\)"});
  rp.book({R"(\>梁下纵筋合力点至砼近边距离\ $a_s=)", I(in.IA, 3), R"(mm$\\)"});
  rp.book({R"(\>梁上纵筋合力点至砼近边距离\ $a^,_s=)", I(in.IAB, 3), R"(mm$\\)"});
  rp.book({R"(\>混凝土强度等级：\ C)", I(in.IC0, 2), R"(\\)"});
  rp.book({R"(\>箍筋强度设计值：\ $f_{yv}=)", F(fyv, 5, 0), R"(N/mm^2$\\)"});
  if (in.JG == 7) {
    rp.book({R"(\>箍筋直径6.5mm,\ )", I(in.JZS, 4), R"(肢,\ 间距s=)", I(in.JS, 4), R"(mm\\)"});
  } else {
    // "\ " before the legs: a count as wide as its field must not make a
    // control symbol of its first digit.
    rp.book({R"(\>箍筋直径)", I(in.JG, 2), R"(mm,\ )", I(in.JZS, 4), R"(肢,\ 间距s=)",
             I(in.JS, 4), R"(mm\\)"});
  }
}

void book_axial_force(Report& rp, float N, bool first) {
  const char* lead = first ? R"(\hspace{4em}\=\ )" : R"(\>)";
  if (N >= 0.0f)
    rp.book({lead, R"(轴向压力：\ $N=)", F(N, 11, 2), R"(kN$\\)"});
  else
    rp.book({lead, R"(轴向拉力：\ $N=)", F(std::fabs(N), 11, 2), R"(kN$\\)"});
}

void book_head(Report& rp, const JointType& type, const std::string& name) {
  int year = 0, month = 0, day = 0;
  WinDate(year, month, day);
  book::TEXHEAD2(rp, year, month, day, type.code, type.standards, name, type.title);
}

}  // namespace qov::joints
