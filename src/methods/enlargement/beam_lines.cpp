#include "methods/enlargement/beam_lines.h"

#include "basis/concrete_factors.h"
#include "basis/flexure_branches.h"
#include "basis/flexure_lines.h"
#include "basis/kernel_lines.h"
#include "basis/materials.h"
#include "basis/output_limits.h"
#include "platform/fortran.h"
#include "platform/streams.h"
#include "toolkit/toolkit.h"

namespace qov::enlargement {

using basis::lines::F;
using basis::lines::I;

std::string stirrup_diameter(int IDG) { return IDG == 7 ? std::string("6.5") : I(IDG, 2); }

const char* building_class(int LABC) {
  return LABC == 1 ? "A类建筑" : LABC == 2 ? "B类建筑" : "C类建筑";
}

void result_section(Report& rp, int b, int h01, int h0, int IDG) {
  rp.result({" b=", I(b, 4), "; h01=", I(h01, 5), "; h0=", I(h0, 5), "; 箍筋直径=",
             stirrup_diameter(IDG), " mm"});
}

std::string result_flange_stirrups(const ExistingBeam& beam) {
  return ", 翼缘高t=" + basis::Ifit(beam.t, 3) + "; 箍筋直径=" + stirrup_diameter(beam.diameter) +
         "mm, 箍筋肢数=" + I(beam.legs, 2) + ", 箍筋间距=" + I(beam.spacing, 3) + "mm";
}

void book_existing_beam(Report& rp, const ExistingBeam& beam, const char* width,
                        const char* steel_label) {
  rp.book(R"(1、原构件信息\\)");
  rp.book(R"(\begin{tabbing})");
  rp.book({std::string(R"(\hspace{4em}\=\ 截面宽度：\ $)"), width, "=", I(beam.b, 4), R"(mm$\\)"});
  rp.book({R"(\>原截面有效高度： \ $h_{01}=)", I(beam.h01, 4), R"(mm$\\)"});
  book_existing_details(rp, beam, steel_label);
  rp.book(R"(\end{tabbing})");
}

void book_existing_details(Report& rp, const ExistingBeam& beam, const char* steel_label) {
  rp.book({R"(\>T、或工字形截面翼缘高度：  \ $t=)", I(beam.t, 4), R"(mm$\\)"});
  rp.book({R"(\>混凝土强度等级：\ C)", I(beam.concrete, 2), R"(\\)"});
  rp.book(steel_grade_line(steel_label, beam.steel));
  rp.book({R"(\>原箍筋直径=)", stirrup_diameter(beam.diameter), R"(mm,\ 肢数=)", I(beam.legs, 1),
           R"(,\ 间距=)", I(beam.spacing, 3), R"(mm\\)"});
}

std::string steel_grade_line(const char* label, int grade) {
  return std::string(R"(\>)") + label + R"(：  \ )" + basis::bar_grade_name(grade) + R"(\\)";
}

void book_welded_layer(Report& rp, int h0) {
  rp.book(R"(2、加固信息\\)");
  rp.book(R"(\begin{tabbing})");
  rp.book({R"(\hspace{4em}\=\ 加固后截面有效高度：\ $h_{0}=)", I(h0, 4), R"(mm$\\)"});
  rp.book(R"(\>受拉区增设配筋混凝土层，并采用U形箍与原箍筋逐个焊接\\)");
  rp.result(" 受拉区增设配筋混凝土层，并采用U形箍与原箍筋逐个焊接");
}

void static_design_lines(Report& rp) {
  rp.book(R"(\hspace{4em}\=\ 非抗震设计\\)");
  rp.result(" 非抗震设计");
}

void seismic_design_lines(Report& rp, int LABC, float gra, int KGB) {
  const std::string cls = Aw(building_class(LABC), 7);
  rp.book({R"(\hspace{4em}\=\ 抗震设计：)", cls, R"(\\)"});
  rp.result({" 抗震设计：", cls, ", γRa=", F(gra, 7, 4)});
  rp.book(KGB == 1 ? R"(\>跨高比L/h＞2.5\\)" : R"(\>跨高比L/h≤2.5\\)");
}

void book_load_block(Report& rp, bool seismic, int LABC, float gra, int KGB,
                     const std::string& load_line) {
  rp.book(R"(3、荷载和地震设防信息\\)");
  rp.book(R"(\begin{tabbing})");
  if (seismic)
    seismic_design_lines(rp, LABC, gra, KGB);
  else
    static_design_lines(rp);
  rp.book(load_line);
  rp.book(R"(\end{tabbing})");
}

void book_coefficients(Report& rp, std::initializer_list<Strength> strengths,
                       std::initializer_list<Strength> factors) {
  rp.book(R"(五、计算系数\\)");
  for (const Strength& s : strengths)
    rp.book({s.lead, "$", s.symbol, "=", basis::Fstr(s.value, 4, s.decimals), R"(N/mm^2$)", s.note, R"(\\)"});
  for (const Strength& s : factors)
    if (s.value != 0.0f) rp.book({s.lead, "$", s.symbol, "=", basis::Fstr(s.value, 4, s.decimals), "$", s.note, R"(\\)"});
  rp.book(R"(六、计算\\)");
}

float held_lambda(float ratio, std::string& ending) {
  if (ratio < 1.5f) {
    ending = R"(<1.5$,\ 取$\lambda=1.5$\\[9pt])";
    return 1.5f;
  }
  if (ratio > 3.0f) {
    ending = R"(>3$,\ 取$\lambda=3$\\[9pt])";
    return 3.0f;
  }
  ending = R"($\\[9pt])";
  return ratio;
}

float book_lambda(Report& rp, int a, int a_width, int h0) {
  const float ratio = static_cast<float>(a) / static_cast<float>(h0);
  std::string ending;
  const float lambda = held_lambda(ratio, ending);
  rp.book({R"($\lambda=\frac{a}{h_0}=\frac{)", I(a, a_width), "}{", I(h0, 4), "}=", F(ratio, 6, 2),
           ending});
  return lambda;
}

float book_alpha_cv(Report& rp, float lambda) {
  const float acv = 1.75f / (lambda + 1.0f);
  rp.book({R"($\alpha_{cv}=\frac{1.75}{\lambda+1.0}=\frac{1.75}{)", F(lambda, 4, 2), "+1}=",
           F(acv, 7, 3), R"($\\[9pt])"});
  return acv;
}

void book_formula_5321(Report& rp) {
  rp.book(R"(由《混凝土结构加固设计规范》GB50367-2013式(5.3.2-1)\\[9pt])");
}

namespace {

// The ratio in per cent as the book prints it, `percent` the TeX of "%":
// "0.55\%", or with concrete of C60 and above "0.55\%+0.10\%=0.65\%".
std::string least_ratio_percent(const basis::LeastBarRatio& r, const char* percent) {
  const std::string row = F(100.0 * r.row, 4, 2);
  if (!r.strong_concrete) return row + percent;
  return row + percent + "+0.10" + percent + "=" + F(100.0 * r.ratio, 4, 2) + percent;
}

// The bars whose grade chose the row: the new bars, or the existing ones
// where they are of the weaker grade.
const char* bars_of_row(const basis::LeastBarRatio& r) { return r.existing ? "原纵筋较弱" : "新增纵筋"; }

}  // namespace

std::string least_ratio_result(const basis::LeastBarRatio& r, const char* area) {
  return line({" 全部纵筋≥", F(100.0 * r.ratio, 4, 2), "%", area, "(GB50010-2010 8.5.1,", bars_of_row(r), I(r.grade, 3),
               "MPa级", r.strong_concrete ? ",C60及以上加0.10%" : "", ",含原有钢筋): "});
}

std::string least_ratio_book(const basis::LeastBarRatio& r) {
  return line({R"(全部纵向钢筋最小配筋率$)", least_ratio_percent(r, R"(\%)"), R"($(GB50010-2010第8.5.1条,\ )", bars_of_row(r),
               I(r.grade, 3), "MPa级", r.strong_concrete ? R"(,\ 混凝土C60及以上)" : "",
               R"(,\ 计入原有钢筋)：\\[9pt])"});
}

std::string least_ratio_factor(const basis::LeastBarRatio& r) { return F(r.ratio, 6, 4); }

std::string squeezed(const std::string& text) { return basis::lines::squeezed(text, 2); }

float held_zone_bar_stress(Report& rp, float xb, int ap, float fcu, int bar_grade, float fy) {
  const float beta1 = basis::stress_block(fcu).beta1, ecu = basis::eps_cu(fcu), Es = basis::GETES(bar_grade);
  const float sp = static_cast<float>(basis::branches::held_zone_compression_stress(xb, ap, beta1, ecu, Es, fy, fy));
  if (!(2.0f * static_cast<float>(ap) > xb)) return sp;
  basis::flexure::write_held_bar_stress(rp, {"xn=ξb×h0", R"(x_n=\xi_bh_0)", "xn", "x_n"}, xb, ap, beta1, ecu, Es, sp);
  return sp;
}

void finish_calculation(Report& rp, const std::string& status) {
  rp.status(status);
  rp.book(R"(\end{document})");
  rp.close();
}

}  // namespace qov::enlargement
