#include "methods/prestress/tie_lines.h"

#include "basis/flexure_branches.h"
#include "basis/kernel_lines.h"
#include "basis/materials.h"
#include "basis/output_limits.h"
#include "basis/transformed_section.h"
#include "basis/unbonded_tendon.h"
#include "book/swritex.h"
#include "book/texfigpc.h"
#include "platform/text.h"
#include "toolkit/toolkit.h"

namespace qov::prestress {

void book_head(Report& rp, int code, const std::string& name, const char* title, int b, int h,
               int bf, int hf, int u, int a, int ap, float As_p) {
  int year = 0, month = 0, day = 0;
  WinDate(year, month, day);
  qov::book::TEXHEAD2(rp, year, month, day, code, qov::book::Standards::Strengthening, name,
                      gb_pad(title, 70));
  int scratch = a;
  qov::book::TEXFIGPC(rp, code, b, h, bf, hf, u, scratch, ap, As_p, 0.0f);
}

float transformed_section_Es(const SaggingTieBeam& in) { return basis::GETES(in.IS0); }

TransformedBeam transformed_beam(Report& rp, const SaggingTieBeam& in, float Ec) {
  TransformedBeam t;
  t.Es = transformed_section_Es(in);
  t.aE = t.Es / Ec;
  rp.book({R"($\alpha_E=E_s/E_c=)", F(t.Es, 9, 0), "/", F(Ec, 9, 0), "=", F(t.aE, 5, 3), R"($\\[9pt])"});
  basis::CALI0(rp, in.IA, in.IAB, in.IB, in.IH, in.IBF, in.IHF, in.IU, t.aE, in.AS, in.ASB, t.A0, t.I0,
               t.y0);
  return t;
}

namespace {

// The lines of the design stress under each of its two names.
struct StressLines {
  const char* book_sum;    // "sigma = sigma_pe + Delta sigma_p =" in the book
  const char* result_sum;  // the same in the result file
  const char* book;        // the stress in the book
  const char* result;      // the stress in the result file
};
constexpr StressLines kUltimate = {R"(体外预应力筋的应力设计值$\sigma_{pu}=\sigma_{pe}+\Delta \sigma_{p}=)",
                                   " 体外预应力筋的应力设计值σpu=σpe+△σp=", R"(\sigma_{pu})", "σpu"};
constexpr StressLines kDesign = {R"(体外预应力筋的应力设计值$\sigma_{p}=\sigma_{pe}+\Delta \sigma_{p}=)",
                                 " 体外预应力筋的应力设计值σp=σpe+△σp=", R"(\sigma_{p})", "σp"};

}  // namespace

float tendon_design_stress(Report& rp, float sigma_pe, float fptk, float fpy, TendonStress name) {
  const basis::TendonDesignStress s = basis::unbonded_tendon_design_stress(sigma_pe, fptk, fpy);
  const StressLines& n = name == TendonStress::Ultimate ? kUltimate : kDesign;
  const char* increment = s.increment > 50.0f ? "+100=" : "+50=";
  rp.book({n.book_sum, basis::Ffit(sigma_pe, 6, 1), increment, basis::Ffit(s.sum, 6, 1), R"(MPa$\\[9pt])"});
  rp.result({n.result_sum, basis::Ffit(sigma_pe, 6, 1), increment, basis::Ffit(s.sum, 6, 1), "MPa"});
  if (s.held) {
    const std::string sum = basis::Ffit(s.sum, 1, 1), f = basis::Ffit(fpy, 1, 1);
    rp.book({"$", n.book, "=", sum, R"(MPa>f_{py}=)", f,
             R"(MPa$,\ 预应力筋的应力设计值不应大于其抗拉强度设计值,\ 取$)", n.book, "=f_{py}=", f,
             R"(MPa$\\[9pt])"});
    rp.result({" ", n.result, "=", sum, "MPa>fpy=", f, "MPa, 预应力筋的应力设计值不应大于其抗拉强度设计值, 取",
               n.result, "=fpy=", f, "MPa"});
  }
  return s.value;
}

void book_bars(Report& rp, float As, float Asp, int a, int ap2) {
  rp.book({R"(\>受拉钢筋截面积：\ $A_s=)", F(As, 7, 1), R"(mm^2$\\)"});
  rp.book({R"(\>受压钢筋截面积：\ $A^,_s=)", F(Asp, 7, 1), R"(mm^2$\\)"});
  // (the covers under the names the depth h_0 = h - a_s and the moments
  // about the compression bars substitute, a' with or without such bars)
  rp.book({R"(\>受拉钢筋合力点至砼近边距离：\ $a_s=)", I(a, 3), R"(mm$\\)"});
  rp.book({R"(\>受压钢筋合力点至砼近边距离：\ $a^,=)", I(ap2, 3), R"(mm$\\)"});
}

void book_non_seismic(Report& rp) {
  rp.book(R"(3、荷载和地震设防信息\\)");
  rp.book(R"(\begin{tabbing})");
  rp.book(R"(\hspace{4em}\=\ 非抗震设计\\)");
  rp.result(" 非抗震设计");
}

void book_grades(Report& rp, int concrete, int bar_grade) {
  rp.book({R"(\>混凝土强度等级：\ C)", I(concrete, 2), R"(\\)"});
  rp.book({R"(\>钢筋强度等级：  \ )", basis::bar_grade_name(bar_grade), R"(\\)"});
}

void finish(Report& rp, const std::string& summary) {
  finish_as_written(rp, basis::lines::squeezed(summary, 4));
}

void finish_as_written(Report& rp, const std::string& summary) {
  rp.status(basis::lines::brief(summary));
  rp.book(R"(\end{document})");
  rp.close();
}

void stop(Report& rp, const std::string& reason) {
  basis::lines::fault(rp, reason);
  rp.book(R"(\end{document})");
  rp.close();
}

bool about_compression_bars(float x, int a_sp, float As_p, float x_limit) {
  return As_p > 0.01f && basis::branches::below_twice_cover(x, a_sp, As_p) && !(x > x_limit);
}

NoZone no_zone(float x, float As_p, float M, float Mu0) {
  if (!(x < 0.0f) || As_p > 0.01f) return NoZone::None;
  return M > Mu0 ? NoZone::TieAboveZone : NoZone::Nought;
}

}  // namespace qov::prestress
