#include "methods/wire_mortar/mortar_lines.h"

#include "basis/materials.h"
#include "basis/kernel_lines.h"
#include "basis/output_limits.h"
#include "platform/fortran.h"
#include "platform/line.h"

namespace qov::wire_mortar {

void finish(Report& rp, const std::string& summary, int calls) {
  basis::lines::squeezed_status(rp, summary, calls);
  rp.book(R"(\end{document})");
  rp.close();
}

void stop(Report& rp, const std::string& reason) {
  basis::lines::stop_lines(rp, reason);
  finish(rp, reason);
}

void write_rope_increase_clause(Report& rp) {
  rp.result(" 据JGJ/T325-2014第4.2.1-3条受弯承载力增量不宜超过60%，");
  rp.book(R"(据JGJ/T325-2014第4.2.1-3条受弯承载力增量不宜超过60\%，\\[9pt])");
}

void write_rope_increase_cap(Report& rp, float Mu0) {
  const float cap = rope_increase_cap(Mu0) / 1.0e6f;
  rp.result(" 据JGJ/T325-2014第4.2.1-3条受弯承载力增量不宜超过60%，");
  rp.result({" 取Mu=1.6Mu0=", F(cap, 9, 1), "kN·m"});
  rp.book(R"(据JGJ/T325-2014第4.2.1-3条受弯承载力增量不宜超过60\%，\\[9pt])");
  rp.book({R"(取$M=1.6M_{u0}=)", F(cap, 9, 1), R"(kN\bullet m$\\[9pt])"});
}

std::string grade_line(const char* label, int grade) {
  return line({label, basis::bar_grade_name(grade), R"(\\)"});
}

const basis::SymbolNames kExistingDepth{{{"x", "x_0"}, {"bx", "bx_0"}}, {{"x", "x0"}, {"0.5x", "0.5x0"}}};

void state_existing_beam(Report& rp, float fy, float fc0, float alpha1, float xib, int h0, int ap) {
  rp.book({R"(\hspace{3.5em}原梁$f_{c0}=)", basis::Fstr(fc0, 4, 1), R"(N/mm^2$,\ $\alpha_1=)", F(alpha1, 4, 2),
           R"($,\ $\alpha_{10}=)", F(alpha1, 4, 2), R"($,\ $\xi_b=)", F(xib, 5, 3), R"($\\)"});
  rp.book({R"(\hspace{3.5em}原梁有效高度$h_0=)", I(h0, 4), R"(mm$,\ 受压钢筋合力点至截面近边距离$a^,=)", I(ap, 3),
           R"(mm$\\)"});
  rp.result({" Fy=", F(fy, 4, 0), "N/mm^2; F\"y=", F(fy, 4, 0), "N/mm^2; Fc0=", basis::Fstr(fc0, 4, 1),
             "N/mm^2; α10=", F(alpha1, 4, 2), "; h0=", I(h0, 4), "mm"});
}

}  // namespace qov::wire_mortar
