#include "methods/frp/column_ductility.h"

#include "basis/materials.h"
#include "basis/hoop_ratio.h"
#include "basis/output_limits.h"
#include "basis/section_lines.h"
#include "basis/shear_limits.h"
#include "book/swritex.h"
#include "book/texcpfig.h"
#include "book/texfigst.h"
#include "platform/line.h"
#include "platform/text.h"
#include "toolkit/toolkit.h"

namespace qov::frp {

namespace {

const ColumnDuctilityType kTypes[2] = {
    {.code = 516, .data_file = "QOV516IN.TXT", .gb50608 = false,
     .title = "粘纤维复材提高柱延性(GB50367方法)"},
    {.code = 517, .data_file = "QOV517IN.TXT", .gb50608 = true,
     .title = "粘纤维复材提高柱延性(GB50608方法)"},
};

const char* const kClause = "据《混凝土结构加固设计规范》GB50367-2013第10.4.2条";

// The hoop diameter: 7 stands for 6.5 mm.
float hoop_diameter(int d) { return d == 7 ? 6.5f : static_cast<float>(d); }

}  // namespace

const ColumnDuctilityType& column_ductility_type(int code) {
  return code == kTypes[1].code ? kTypes[1] : kTypes[0];
}

void column_ductility_head(Report& rp, const ColumnDuctilityType& type, const std::string& NAME,
                           const ColumnDuctilityInput& in) {
  int year = 0, month = 0, day = 0;
  WinDate(year, month, day);
  book::TEXHEAD2(rp, year, month, day, type.code,
                 type.gb50608 ? book::Standards::Fibre : book::Standards::Strengthening, NAME,
                 gb_pad(type.title, 70));
  if (in.IB == 0)
    book::TEXCPFIG(rp, in.IH, in.NB);
  else
    book::TEXFIGST(rp, in.IB, in.IH, in.NB, in.NH);
}

void echo_existing_column(Report& rp, const ColumnDuctilityInput& in) {
  const bool circle = in.IB == 0;
  basis::book_column_section(rp, in.IB, in.IH);
  rp.book({R"(\>纵向钢筋保护层厚度：\ $c=)", I(in.IA, 3), R"(mm$\\)"});
  if (in.ID == 7)
    rp.book(R"(\>原箍筋直径$d=6.5mm$\\)");
  else
    rp.book({R"(\>原箍筋直径$d=)", I(in.ID, 2), R"(mm$\\)"});
  if (circle)
    rp.book({R"(\>原箍筋肢数：两方向各\ )", I(in.NB, 2), R"(肢\\)"});
  else
    rp.book({R"(\>原箍筋肢数：b边\ $n=)", I(in.NB, 2), R"($肢;\ h边\ $m=)", I(in.NH, 2), R"($肢\\)"});
  // (n, m and s as the volume ratio of the hoops substitutes them)
  rp.book({R"(\>原箍筋间距：\ $s=)", I(in.JS, 3), R"(mm$\\)"});
  rp.book({R"(\>箍筋强度等级：  \ )", basis::bar_grade_name(in.ISS), R"(\\)"});
  rp.book(R"(\end{tabbing})");
}

void echo_hoop_strength(Report& rp, float fyv) {
  rp.book(R"(五、计算系数\\)");
  rp.book({R"(\hspace{2em}1、原箍筋抗拉强度设计值$f_{yv}=)", F(fyv, 4, 0), R"(N/mm^2$\\)"});
  rp.book(R"(六、计算\\)");
}

bool missing_hoop_ratio(Report& rp, const ColumnDuctilityInput& in, bool side_limit, float fyv,
                        float& rhovf, std::string& brief) {
  const int b = in.IB, h = in.IH, c = in.IA, s = in.JS, nb = in.NB, nh = in.NH;
  const bool circle = b == 0;
  const float d = hoop_diameter(in.ID);

  // GB50367-2013 10.4.2: a rectangle whose longer side is at most 1.5 times
  // the shorter, whichever of b and h the dialog names first, and (the
  // GB50367 method) at most 600 mm.
  if (!circle) {
    rp.book(R"(判断构件截面高宽比条件\\[9pt])");
    const int hl = b > h ? b : h, bs = b > h ? h : b;
    const float r = basis::long_over_short(static_cast<float>(b), static_cast<float>(h));
    // (the result names h/b and prints it; the check and the book take the
    // longer side over the shorter, named as they stand: b/h where b > h)
    const char* ratio = b > h ? "$b/h=" : "$h/b=";
    rp.result({" 柱截面宽b=", I(b, 5), "mm; 截面高h=", I(h, 5), "mm; h/b=",
               basis::Ffit(static_cast<float>(h) / static_cast<float>(b), 5, 2), ", 纵筋保护层厚c=", I(c, 3), "mm"});
    if (r > 1.5f) {
      rp.book({ratio, I(hl, 5), "/", I(bs, 4), "=", basis::Ffit(r, 5, 2), R"(>1.5$\\[9pt])"});
      rp.book({kClause, R"(,\ 不能进行环向约束加固计算\\[9pt])"});
      rp.result({" 长边/短边=", I(hl, 5), "/", I(bs, 4), "=", basis::Ffit(r, 5, 2), ">1.5"});
      rp.result({" ", kClause, ", 不能进行环向约束加固计算"});
      brief = "据GB50367-2013第10.4.2条不能计算";
      return false;
    }
    if (side_limit && hl > 600) {
      rp.book({"$h=", I(hl, 5), R"(mm>600mm$(截面长边)\\[9pt])"});
      rp.book({kClause, R"(,\ 不能进行环向约束加固计算\\[9pt])"});
      rp.result({" 截面长边h=", I(hl, 5), "mm>600mm"});
      rp.result({" ", kClause, ", 不能进行环向约束加固计算"});
      brief = "据GB50367-2013第10.4.2条不能计算";
      return false;
    }
    rp.book({ratio, I(hl, 5), "/", I(bs, 4), "=", basis::Ffit(r, 5, 2), R"(\leq 1.5$\\[9pt])"});
    rp.book({kClause, R"(,\ 可进行环向约束加固计算\\[9pt])"});
  }

  // The existing hoops.
  const char* diameter = in.ID == 7 ? " 箍筋直径d=6.5mm;箍筋间距s=" : nullptr;
  if (!circle) {
    if (diameter)
      rp.result({diameter, I(s, 3), "mm;箍筋肢数:b边=", I(nb, 2), "; h边=", I(nh, 2)});
    else
      rp.result({" 箍筋直径d=", I(in.ID, 2), "mm;箍筋间距s=", I(s, 3), "mm;箍筋肢数:b边=", I(nb, 2), "; h边=",
                 I(nh, 2)});
  } else {
    rp.result({" 柱截面直径D=", I(h, 5), "mm; 纵筋保护层厚c=", I(c, 3), "mm"});
    if (diameter)
      rp.result({diameter, I(s, 3), "mm;箍筋肢数:=", I(nb, 2)});
    else
      rp.result({" 箍筋直径d=", I(in.ID, 2), "mm;箍筋间距s=", I(s, 3), "mm;箍筋肢数:=", I(nb, 2)});
  }
  rp.result({" 原箍筋抗拉强度标准值=", I(in.ISS, 4), ", 设计值 Fyv=", F(fyv, 5, 0), " N/mm^2"});

  // The existing volumetric hoop ratio over the core inside the hoops.
  rp.book(R"(1、被加固柱原有的体积配箍率\\[9pt])");
  const long long core_b = static_cast<long long>(b) - 2LL * c, core_h = static_cast<long long>(h) - 2LL * c;
  if (core_h <= 0 || (!circle && core_b <= 0)) {
    // The cover swallows the section: there is no core to confine.
    rp.book(R"(保护层厚度过大，核心截面面积$A_{cor}\leq 0$，无法计算！\\[9pt])");
    rp.result(" 保护层厚度过大，核心截面面积Acor≤0，无法计算！");
    brief = "保护层厚度过大，核心截面面积Acor≤0，无法计算！";
    return false;
  }
  float rhove = 0;
  if (!circle) {
    const basis::lines::HoopCore k = basis::lines::rectangular_core(rp, b, h, c, d, false);
    rhove = basis::lines::hoop_ratio(rp, basis::lines::HoopRatioName::Existing, basis::lines::rectangular_legs(nb, k.ly, nh, k.lx), d, k.Acor, s);
  } else {
    const basis::lines::HoopCore k = basis::lines::circular_core(rp, h, c, d, nb);
    rhove = basis::lines::hoop_ratio(rp, basis::lines::HoopRatioName::Existing, basis::lines::circular_legs(k.lx), d, k.Acor, s);
  }

  const float rhov = in.RHOV, existing = 100.0f * rhove;
  if (existing >= rhov) {
    rp.result(" 原柱的体积配箍率不小于需要的体积配箍率，不需要加固！");
    rp.book(R"(原柱的体积配箍率不小于需要的体积配箍率，不需要加固！\\[9pt])");
    brief = "原柱体积配箍率≥需要的,不需加固！";
    return false;
  }
  rhovf = rhov - existing;
  rp.book(R"(2、需要增加的体积配箍率\\[9pt])");
  rp.book({R"($\rho_{v,f}=\rho_v-\rho_{v,e}=)", F(rhov, 7, 3), R"(\%-)", F(existing, 7, 3), R"(\%=)",
           F(rhovf, 7, 3), R"(\%$\\[9pt])"});
  rp.result({" ρv,f=ρv-ρv,e=", F(rhov, 7, 3), "%-", F(existing, 7, 3), "%=", F(rhovf, 7, 3), "%"});
  return true;
}

}  // namespace qov::frp
