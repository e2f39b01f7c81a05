#include "methods/wire_mortar/rope_beam.h"

#include "basis/bmmu0.h"
#include "basis/materials.h"
#include "basis/output_limits.h"
#include "methods/wire_mortar/mortar_lines.h"
#include "platform/line.h"

namespace qov::wire_mortar {

namespace {

const RopeBeamType kRopeBeamTypes[2] = {
    {.code = 1101, .design = true, .data_file = "qovb1101.TXT",
     .title = "预应力高强钢丝绳(PSWR)梁底加固受弯承载力设计"},
    {.code = 1102, .design = false, .data_file = "qovb1102.TXT",
     .title = "预应力高强钢丝绳受弯梁加固复核"},
};

}  // namespace

const RopeBeamType& rope_beam_type(int code) {
  return code == 1101 ? kRopeBeamTypes[0] : kRopeBeamTypes[1];
}

void book_rope_beam(Report& rp, const RopeBeamInput& in, const char* a_name) {
  rp.book(R"(四、输入信息\\)");
  rp.book(R"(1、原构件信息\\)");
  rp.book(R"(\begin{tabbing})");
  rp.book({R"(\hspace{4em}\=\ 截面宽度：\ $b=)", I(in.IB, 4), R"(mm$\\)"});
  rp.book({R"(\>截面高度：\ $h=)", I(in.IH, 4), R"(mm$\\)"});
  rp.book({R"(\>截面受压翼缘宽度：\ $b^,_f=)", I(in.IBF, 4), R"(mm$\\)"});
  rp.book({R"(\>截面受压翼缘高度：\ $h^,_f=)", I(in.IHF, 4), R"(mm$\\)"});
  rp.book({R"(\>受拉钢筋合力点至截面近边距离：\ $)", a_name, "=", I(in.IA, 3), R"(mm$\\)"});
  if (in.ASB > 0.01f)
    rp.book({R"(\>受压钢筋合力点至截面近边距离：\ $a^,=)", I(in.IAB, 3), R"(mm$\\)"});
  rp.book({R"(\>混凝土强度等级：\ C)", I(in.ICS, 2), R"(\\)"});
  rp.book(grade_line(R"(\>钢筋强度等级：  \ )", in.IS0));
  rp.book({R"(\>受拉钢筋截面积：\ $A_s=)", F(in.AS, 7, 1), R"(mm^2$\\)"});
  rp.book({R"(\>受压钢筋截面积：\ $A^,_s=)", F(in.ASB, 7, 1), R"(mm^2$\\)"});
  rp.book(R"(\end{tabbing})");
}

void book_rope_coefficients(Report& rp, float fy, int frk, float fr, float fc0) {
  rp.book(R"(五、计算系数\\)");
  rp.book({R"(\hspace{2em}1、原钢筋抗拉、抗压强度$f_y=)", F(fy, 4, 0), R"(N/mm^2$,\ $f^,_y=)", F(fy, 4, 0),
           R"(N/mm^2$\\)"});
  rp.book({R"(\hspace{3.5em}高强钢丝绳抗拉强度$f_{rk}=)", F(static_cast<float>(frk), 5, 0),
           R"(N/mm^2$\\)"});
  rp.book({R"(\hspace{3.5em}高强钢丝绳抗拉强度设计值$f_r=f_{rk}/1.47=)", F(fr, 6, 1),
           R"(N/mm^2$\\)"});
  rp.book({R"(\hspace{2em}2、原混凝土抗压强度$f_{c0}=)", basis::Fstr(fc0, 4, 1), R"(N/mm^2$\\)"});
  rp.book(R"(六、计算\\)");
}

void existing_rope_beam_capacity(Report& rp, const RopeBeamInput& in, bool own_depth, float fy, float fc0, float a1,
                                 int& over, float& x0, float& Mu0) {
  // (the names of the existing section's lines where the strengthened depth
  // h_0 is another: its own h_{00}, as the relative depth of the check)
  // (the concrete and its stress block under the names stated, f_c0 and
  // alpha_10, in every case of the section: a T section's lines name them
  // alpha_1 f_c)
  static const basis::SymbolNames kOwnDepth{
      {{R"(\alpha_1)", R"(\alpha_{10})"}, {"f_c", "f_{c0}"}, {R"(\xi_b)", R"(\xi_b)"}, {R"(\xi)", R"(\xi_0)"},
       {"h_0", "h_{00}"}, {"a^,_s", "a^,"}, {"b^,_fx", "b^,_fx_0"}, {"bx", "bx_0"}, {"x", "x_0"}},
      {{"ξb", "ξb"}, {"ξ", "ξ0"}, {"h0", "h00"}, {"a\"s", "a\""}, {"0.5x", "0.5x0"}, {"x", "x0"}, {"α1", "α10"},
       {"Fc", "Fc0"}}};
  static const basis::SymbolNames kSameDepth{
      {{R"(\alpha_1)", R"(\alpha_{10})"}, {"f_c", "f_{c0}"}, {R"(\xi_b)", R"(\xi_b)"}, {R"(\xi)", R"(\xi_0)"},
       {"a^,_s", "a^,"}, {"b^,_fx", "b^,_fx_0"}, {"bx", "bx_0"}, {"x", "x_0"}},
      {{"ξb", "ξb"}, {"ξ", "ξ0"}, {"a\"s", "a\""}, {"0.5x", "0.5x0"}, {"x", "x0"}, {"α1", "α10"}, {"Fc", "Fc0"}}};
  const int h0 = in.IH - in.IA;
  const char* depth_book = own_depth ? "h_{00}=h-a_0=" : "h_0=h-a=";
  const char* depth_result = own_depth ? " h00=h-as=" : " h0=h-a=";  // (as 1102's head names it)
  rp.book({"$", depth_book, I(in.IH, 4), "-", I(in.IA, 3), "=", I(h0, 4), R"(mm$,\ $a^,=)", I(in.IAB, 3),
           R"(mm$,\ $\alpha_{10}=)", F(a1, 4, 2), R"($,\ $\xi_b=)", F(basis::CKMAX(static_cast<float>(in.ICS), in.IS0), 5, 3),
           R"($\\[9pt])"});
  rp.result({depth_result, I(in.IH, 4), "-", I(in.IA, 3), "=", I(h0, 4), "mm; a\"=", I(in.IAB, 3), "mm; Fy=",
             F(fy, 4, 0), "MPa; F\"y=", F(fy, 4, 0), "MPa; Fc0=", basis::Fstr(fc0, 4, 1), "MPa; α10=", F(a1, 4, 2)});
  int web = 0, gb50608 = 0;
  basis::NamedReport named(rp, basis::BarNames::plain, own_depth ? &kOwnDepth : &kSameDepth);
  basis::BMMU0(named, false, in.IA, in.IAB, in.IB, in.IH, in.IBF, 0, static_cast<float>(in.IHF), in.ICS, in.IS0, web,
               over, gb50608, in.AS, in.ASB, fc0, x0, Mu0);
}

void stop_over_reinforced(Report& rp) {
  stop(rp, "原梁已经是超筋梁，仅梁底加强不能提高梁的受弯承载力");
}

const char* limit_text(int KZY) { return KZY == 1 ? "0.90" : "0.95"; }

}  // namespace qov::wire_mortar
