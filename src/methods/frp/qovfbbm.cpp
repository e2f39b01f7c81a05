#include "methods/frp/qovfbbm.h"

#include <cstdio>

#include <cmath>

#include "basis/bar_names.h"
#include "basis/bmmu0.h"
#include "basis/bmmu0ab.h"
#include "basis/book_text.h"
#include "basis/coefficients.h"
#include "basis/concrete_factors.h"
#include "basis/fibre_wire_rope.h"
#include "basis/flexure_increase.h"
#include "basis/flexure_branches.h"
#include "basis/flexure_lines.h"
#include "basis/hollow_core.h"
#include "basis/kernel_lines.h"
#include "basis/materials.h"
#include "basis/output_limits.h"
#include "basis/seismic.h"
#include "book/swritex.h"
#include "book/texfigbh.h"
#include "methods/frp/head5012.h"
#include "platform/acomp.h"
#include "platform/line.h"
#include "platform/text.h"
#include "toolkit/toolkit.h"

namespace qov::frp {

using namespace qov::basis;

namespace {

constexpr float kEpsCu = 0.0033f;  // ultimate compressive strain of concrete

// The strain factor of a layer bonded on the tension face h (mm) deep with
// the zone x (mm): psi = (0.8 eps_cu h / x - eps_cu - eps0) / eps_d, eps0 the
// strain of the face before strengthening, eps_d the layer's design strain
// (GB50367-2013 10.2.3-3 of a fibre sheet, eps_f; 13.2.3 of a wire-rope
// mesh, f_rw / E_rw).
float strain_factor(int h, float x, float eps0, float eps_d) {
  return (0.8f * kEpsCu * static_cast<float>(h) / x - kEpsCu - eps0) / eps_d;
}

// The end of every path: the summary squeezed into the status line, the book
// closed.
void finish(Report& rp, const std::string& status) {
  std::string s = basis::lines::brief(status), t;
  ACOMP(s, t);
  ACOMP(t, s);
  ACOMP(s, t);
  ACOMP58(t, s);
  rp.status(rtrim(s));
  rp.book(R"(\end{document})");
  rp.close();
}

// A stop with the same text in the book (or its own, with the symbols in
// math mode), the result file and the status line.
void stop(Report& rp, const std::string& text, const std::string& book_text = "") {
  rp.book((book_text.empty() ? basis::book_text(text) : book_text) + R"(\\[9pt])");
  rp.result(" " + text);
  finish(rp, text);
}


// The book of a hollow-core slab up to "六、计算": head, slab figure, the
// slab and its sheets, the load (always static, an ordinary member) and the
// design strengths. Returns the sheet's Ef, strain limit and design strength.
void SlabHead(Report& rp, const int& CODE, const std::string& NAME, const BeamFlexureInput& in,
              const basis::EquivalentISection& eq, float fc0, float fy0, FrpMaterials& mat) {
  int year = 0, month = 0, day = 0;
  WinDate(year, month, day);
  book::TEXHEAD2(rp, year, month, day, CODE, book::Standards::Strengthening, NAME,
                 gb_pad("粘纤维布加固圆孔板正截面受弯承载力设计", 70));
  book::TEXFIGBH(rp, CODE, in.IH1, in.IH, in.IBF, in.IH2, in.NK, in.ASB, 0);

  rp.book(R"(四、输入信息\\)");
  rp.book(R"(1、原构件信息\\)");
  rp.book(R"(\begin{tabbing})");
  rp.book({R"(\hspace{4em}\=\ 截面受压翼缘宽度：\ $b^,_f=)", basis::Ifit(in.IBF, 4), R"(mm$\\)"});
  rp.book({R"(\>截面高度：  \ $h=)", basis::Ifit(in.IH, 4), R"(mm$\\)"});
  rp.book({R"(\>截面圆孔上部高度：  \ $h_1=)", I(in.IH1, 4), R"(mm$\\)"});
  rp.book({R"(\>截面圆孔下部高度：  \ $h_2=)", I(in.IH2, 4), R"(mm$\\)"});
  rp.book({R"(\>圆孔直径：  \ $D=h-h_1-h_2=)", I(eq.D, 4), R"(mm$\\)"});
  rp.book({R"(\>受拉钢筋合力点至砼近边距离：\ $a=)", I(in.IA, 3), R"(mm$\\)"});
  // (the existing capacity substitutes a' even without compression bars)
  rp.book({R"(\>受压钢筋合力点至砼近边距离：\ $a^,=)", I(in.IAB, 3), R"(mm$\\)"});
  rp.book({R"(\>混凝土强度等级：\ C)", I(in.ICS, 2), R"(\\)"});
  rp.book({R"(\>钢筋强度等级：  \ )", basis::bar_grade_name(in.IS0), R"(\\)"});
  rp.book({R"(\>受拉钢筋截面积：\ $A_s=)", F(in.AS, 7, 1), R"(mm^2$\\)"});
  rp.book({R"(\>受压钢筋截面积：\ $A^,_s=)", F(in.ASB, 7, 1), R"(mm^2$\\)"});
  rp.book(R"(\end{tabbing})");

  rp.book(R"(2、加固信息\\)");
  rp.book(R"(\begin{tabbing})");
  int ordinary = 0;
  float ffu = 0;
  WRITEFB(rp, in.ISS, ordinary, mat.Ef, mat.eps, ffu, mat.ff);
  rp.book({R"(\>纤维布层数：\ $n_f=)", I(in.NF, 2), R"($\\)"});
  rp.book({R"(\>单层纤维布厚：\ $t_f=)", F(in.TF, 7, 3), R"(mm$\\)"});
  rp.book(R"(\end{tabbing})");

  rp.book(R"(3、荷载和地震设防信息\\)");
  rp.book(R"(\begin{tabbing})");
  rp.book(R"(\hspace{4em}\=\ 构件重要性：\ 一般构件\\)");
  rp.book(R"(\>非抗震设计\\)");
  rp.result(" 非抗震设计");
  rp.book({R"(\>加固前原作用弯矩标准值:\ $M_{0k}=)", F(in.XMK, 9, 2), R"(kN\bullet m$\\)"});
  rp.book({R"(\>加固后弯矩设计值:\ $ M=)", F(in.XM2, 9, 2), R"(kN\bullet m$\\)"});
  rp.book(R"(\end{tabbing})");

  rp.book(R"(五、计算系数\\)");
  rp.book({R"(\hspace{2em}1、混凝土抗压强度$f_{c0}=)", basis::Fstr(fc0, 4, 1), R"(N/mm^2$\\)"});
  rp.book({R"(\hspace{2em}2、钢筋抗拉、抗压强度$f_{y}=)", F(fy0, 4, 0), R"(N/mm^2,\ f^,_{y}=)", F(fy0, 4, 0),
           R"(N/mm^2$\\)"});
  write_sheet_flexure_factors(rp, 3, in.ICS, mat.eps, in.IH, in.IA);
  rp.book(R"(六、计算\\)");
}

// GB50367-2013 13.2.3: the strain factor psi_rw and the mesh area Arw of a
// wire-rope mesh, with the closing lines. M is gamma_Ra*M in seismic design
// already, so gamma_Ra is not applied again.
void WireRopeArea(Report& rp, const BeamFlexureInput& in, float fc0, float fy0, float a1,
                  float ef0, float x, bool tee, bool second_class, bool older, float frw,
                  const std::string& advice) {
  const int b = in.IB, h = in.IH, bf = in.IBF, hf = in.IHF, a = in.IA, ap = in.IAB;
  const float As = in.AS, Asp = in.ASB, M = in.XM2, Erw = in.ERW;
  const bool seismic = in.KDZ > 0;
  const int h0 = h - a;
  float eta = 1.0f;
  if (in.IH1 != 0) {
    // (the look-up writes its own lines: h/b, hr1/h and eta_r1 once)
    eta = CALETAR1(rp, b, h, in.IH1);
  } else {
    rp.book(R"($h_{r1}=0,\ \eta_{r1}=1$\\[9pt])");
    rp.result({" ηr1=", F(eta, 4, 2)});
  }
  float psi = strain_factor(h, x, ef0, frw / Erw);
  rp.book({R"($\psi_{rw}=\frac{0.8\epsilon_{cu}h/x-\epsilon_{cu}-\epsilon_{rw,0}}{f_{rw}/E_{rw}}=\frac{0.8\times0.0033\times)",
           I(h, 4), "/", F(x, 7, 1), "-0.0033-", F(ef0, 7, 5), "}{", F(frw, 5, 0), "/", F(Erw, 8, 0), "}=",
           Ffit(psi, 7, 4), R"($\\[9pt])"});
  rp.result({" ψrw=(0.8εcu×IH/X-εcu-εrw0)/(Frw/Erw)=", Ffit(psi, 7, 4)});
  if (psi > 1.0f) {
    psi = 1.0f;
    rp.book(R"(取$\psi_{rw}=1.0$\\[9pt])");
    rp.result(" 取ψrw=1.0");
  }
  if (!(psi > 0.0f)) {
    stop(rp, "ψrw≤0，钢丝绳网不能发挥作用，不能仅在受拉区粘钢丝绳网加固！",
         R"($\psi_{rw}\leq0$，钢丝绳网不能发挥作用，不能仅在受拉区粘钢丝绳网加固！)");
    return;
  }
  const float D = eta * psi * frw;
  const float C = fy0 * (As - Asp);
  const char* fc = older ? "f_{cm}" : "f_{c0}";
  // The area of a seismic design carries the suffix E.
  const char* const area = seismic ? "A_{rwE}" : "A_{rw}";
  float Arw = 0;
  std::string text;     // status line
  std::string written;  // result file, when it differs from " " + text
  // x < 2a' (GB50010-2010 6.2.14, the form of GB50367-2013 13.2.3 about the
  // compression bars), a rectangle or a T section alike: the compression
  // bars do not yield; moments about them, the bars at h0 and the mesh at h.
  if (branches::below_twice_cover(x, ap, Asp)) {
    flexure::write_below_twice_cover(rp, x, ap);
    Arw = static_cast<float>(branches::area_about_compression_bars(
        M * 1.0e6, {{static_cast<double>(fy0) * As, static_cast<double>(h0)}}, D, h, ap));
    rp.book({"$", area, R"(=\frac{M-f_yA_s(h_0-a^,)}{\eta_{r1}\psi_{rw}f_{rw}(h-a^,)}$\\[9pt])"});
    rp.book({R"(\indent$=\frac{)", F(M, 8, 2), R"(\times10^6-)", F(fy0, 4, 0), R"(\times)", F(As, 7, 1),
             R"(\times()", I(h0, 4), "-", I(ap, 3), ")}{", F(eta, 4, 2), R"(\times)", F(psi, 7, 4),
             R"(\times)", F(frw, 6, 0), R"(\times()", I(h, 4), "-", I(ap, 3), ")}=", F(Arw, 8, 2),
             R"(mm^2$\\[9pt])"});
    written = line({" Arw=[M-Fy×As(h0-a\")]/[ηr1×ψrw×Frw(h-a\")]=", F(Arw, 8, 2), "mm^2"});
    text = line({"Arw=[M-Fy×As×(h0-a\")]/[ηr1×ψrw×Frw×(h-a\")]=", F(Arw, 8, 2), "mm^2"});
  } else if (!tee) {
    Arw = (a1 * fc0 * static_cast<float>(b) * x - C) / D;
    rp.book({"$", area, R"(=\frac{\alpha_1)", fc, R"(bx-f_y(A_s-A^,_s)}{\eta_{r1}\psi_{rw}f_{rw}}$\\[9pt])"});
    rp.book({R"(\indent$=\frac{)", F(a1, 4, 2), R"(\times)", basis::Fstr(fc0, 4, 1), R"(\times)", I(b, 4),
             R"(\times)", F(x, 6, 1), "-", F(fy0, 4, 0), R"(\times()", F(As, 7, 1), "-", F(Asp, 7, 1),
             ")}{", F(eta, 4, 2), R"(\times)", F(psi, 7, 4), R"(\times)", F(frw, 6, 0), "}=",
             F(Arw, 8, 2), R"(mm^2$\\[9pt])"});
    text = line({older ? "Arw=[Fcm×b×x-Fy(As-A\"s)]/(ηr1×ψrw×Frw)=" : "Arw=[Fc0×b×x-Fy(As-A\"s)]/(ηr1×ψrw×Frw)=",
                 F(Arw, 8, 2), "mm^2"});
  } else if (!second_class) {
    Arw = (a1 * fc0 * static_cast<float>(bf) * x - C) / D;
    rp.book({R"($A_{rw}=\frac{\alpha_1)", fc, R"(b^,_fx-f_y(A_s-A^,_s)}{\eta_{r1}\psi_{rw}f_{rw}}$\\[9pt])"});
    rp.book({R"(\indent$=\frac{)", F(a1, 4, 2), R"(\times)", basis::Fstr(fc0, 4, 1), R"(\times)", I(bf, 4),
             R"(\times)", F(x, 6, 1), "-", F(fy0, 4, 0), R"(\times()", F(As, 7, 1), "-", F(Asp, 7, 1),
             ")}{", F(eta, 4, 2), R"(\times)", F(psi, 7, 4), R"(\times)", F(frw, 6, 0), "}=",
             F(Arw, 8, 2), R"(mm^2$\\[9pt])"});
    text = line({"Arw=[Fc0×b\"f×x-Fy(As-A\"s)]/(ηr1×ψrw×Frw)=", F(Arw, 8, 2), "mm^2"});
  } else {
    Arw = (a1 * fc0 * (static_cast<float>(b) * x + static_cast<float>(hf) * static_cast<float>(bf - b)) - C) / D;
    rp.book({R"($A_{rw}=\frac{\alpha_1)", fc, R"([bx+h^,_f(b^,_f-b)]-f_y(A_s-A^,_s)}{\eta_{r1}\psi_{rw}f_{rw}}$\\[9pt])"});
    rp.book({R"(\indent$=\frac{)", F(a1, 4, 2), R"(\times)", basis::Fstr(fc0, 4, 1), R"(\times[)", I(b, 4),
             R"(\times)", F(x, 6, 1), "+", I(hf, 4), R"(\times()", I(bf, 4), "-", I(b, 4), ")]-",
             F(fy0, 4, 0), R"(\times()", F(As, 7, 1), "-", F(Asp, 7, 1), ")}{", F(eta, 4, 2), R"(\times)",
             F(psi, 7, 4), R"(\times)", F(frw, 6, 0), "}=", F(Arw, 8, 2), R"(mm^2$\\[9pt])"});
    text = line({"Arw={Fc0×[b×x+h\"f(b\"f-b)]-Fy(As-A\"s)}/(ηr1×ψrw×Frw)=", F(Arw, 8, 2), "mm^2"});
  }
  rp.result(written.empty() ? " " + text : written);
  // An area at or below nought is held at the detailing at once; the
  // seismic line restates only an area (never a value below nought).
  if (!(Arw > 0.0f)) {
    stop(rp, "计算所需钢丝绳网面积Arw≤0，按构造要求配置钢丝绳网即可。",
         R"(计算所需钢丝绳网面积$A_{rw}\leq0$，按构造要求配置钢丝绳网即可。)");
    return;
  }
  if (seismic && tee)
    rp.book({R"(抗震设计$A_{rwE}=A_{rw}=)", F(Arw, 8, 2), R"(mm^2$\\[9pt])"});
  // A rise above 1.3 Mu0, advised against, is said after the area (the
  // status line keeps the area ahead of the advice).
  if (!advice.empty()) text = line({"Arw=", F(Arw, 8, 2), "mm^2, ", advice});
  finish(rp, text);
}

}  // namespace

float CALKM(Report& rp, const int& NF, const float& Ef, const float& TF) {
  if (NF <= 1) {
    // (one layer: k_m stated under the name the area divides by)
    rp.book(R"(单层纤维布,\ $k_m=1.000$\\[9pt])");
    rp.result(" 单层纤维布, Km=1.000");
    return 1.0f;
  }
  float km = 1.16f - static_cast<float>(NF) * Ef * TF / 308000.0f;
  // (what the formula substitutes, stated first under its names)
  rp.result({" Nf=", I(NF, 2), ", Ef=", F(Ef, 9, 0), "N/mm^2, tf=", F(TF, 5, 3), "mm"});
  rp.book({R"($k_m=1.16-\frac{n_fE_ft_f}{308000}=1.16-\frac{)", I(NF, 2), R"(\times)", F(Ef, 9, 0),
           R"(\times)", F(TF, 6, 3), "}{308000}=", F(km, 5, 3), R"($\\[9pt])"});
  rp.result({" Km=1.16-(Nf×Ef×tf)/308000=1.16-(", I(NF, 2), "×", F(Ef, 9, 0), "×", F(TF, 6, 3),
             ")/308000=", F(km, 5, 3)});
  if (km > 0.9f) {
    km = 0.9f;
    rp.result(" 取Km=0.9");
    rp.book(R"(取$k_m=0.9$\\[9pt])");
  }
  return km;
}

void QOVFBBM(Report& rp, TensionLayer layer, const int& CODE, const std::string& NAME,
             BeamFlexureInput& in) {
  const bool rope = layer == TensionLayer::WireRopeMesh;
  const bool slab = layer == TensionLayer::SlabSheet;
  // A slab is designed as its equivalent I-section, statically, as an
  // ordinary member with one row of bars.
  EquivalentISection eq;
  if (slab) {
    eq = equivalent_i_section(in.IH, in.IH1, in.IH2, in.IBF, in.NK);
    in.IB = eq.bi;
    in.IHF = eq.hfi;
    in.KDZ = 0;
    in.KZY = 0;
    in.KDP = 1;
  }
  const int b = in.IB, h = in.IH, bf = in.IBF, hf = in.IHF, a = in.IA, ap = in.IAB;
  const float As = in.AS, Asp = in.ASB, M0k = in.XMK;
  float M = in.XM2;
  const bool seismic = in.KDZ > 0;
  const bool older = seismic && in.LABC <= 2;  // A- or B-class building: fcm
  const float grade = static_cast<float>(in.ICS);

  // 1. Materials.
  const float fc0 = older ? GETFCMA(rp, grade) : GETFC(rp, grade);
  const float fy0 = GETFY(in.IS0);
  const int h0 = h - a;
  const char* fc_name = older ? "f_{cm}" : "f_{c0}";

  // 2. Head, input and coefficients.
  FrpMaterials mat;
  if (slab) {
    mat.Es = GETES(in.IS0);
    SlabHead(rp, CODE, NAME, in, eq, fc0, fy0, mat);
  } else {
    FrpBookInput head{.a = a, .ap = ap, .b = b, .h = h, .bf1 = bf, .hf1 = hf, .concrete = in.ICS,
                    .bar_grade = in.IS0, .kind = in.ISS, .importance = rope ? in.IH1 : in.KZY, .rows = in.KDP,
                    .seismic = in.KDZ, .building_class = in.LABC, .layers = in.NF, .As = As,
                    .Asp = Asp, .M1 = M0k, .M2 = M, .Erw = in.ERW, .tf = in.TF, .states_h0 = !rope};
    HEAD5012(rp, CODE, NAME, head, mat);
  }
  const float Es = mat.Es, Ef = mat.Ef, eps_f = mat.eps, ff = mat.ff;
  if (rope ? (ff <= 0.0f || in.ERW <= 0.0f) : (Ef <= 0.0f || eps_f <= 0.0f || ff <= 0.0f)) {
    stop(rp, rope ? "钢丝绳的强度或弹性模量为0，不能计算！" : "纤维材料的设计值为0，该纤维品种不能用于此构件！");
    return;
  }

  // 3. alpha_1 (GB50010-2010 6.2.6).
  const float a1 = alpha_1(in.ICS);

  // 4. The slab as its equivalent I-section.
  if (slab) {
    // A slab wider or thicker than the I4 that prints it (echoed in full above), or
    // holes that leave no web (n b_R not below b'f), is beyond the method.
    if (!prints(bf, 4)) return stop(rp, beyond_output("板宽b'f/mm", static_cast<float>(bf)));
    if (!prints(h, 4)) return stop(rp, beyond_output("板厚h/mm", static_cast<float>(h)));
    if (!(eq.b > 0.0f)) {
      char web[24];
      std::snprintf(web, sizeof web, "%.1f", eq.b);
      return stop(rp, std::string("错误！圆孔过多，等效腹板宽度b=b'f-nbR=") + web + "mm，无法计算！");
    }
    rp.book(R"(0、将圆孔空心板换算成工字形截面\\[9pt])");
    CIRCHOLE(rp, a, ap, bf, h, in.NK, eq.bR, eq.b, eq.hf, eq.hR);
  }

  // 5. Capacity of the existing beam and the increase ratio. Its depth is
  // the existing section's x0 (the strengthened section's x comes later),
  // its concrete f_c0 and the compression bars at a', as the head states them.
  // (a wire-rope mesh's book keeps the writer's names)
  static const basis::SymbolNames kExisting{
      {{"x", "x_0"}, {"bx", "bx_0"}, {"b^,_fx", "b^,_fx_0"}, {"f_c", "f_{c0}"}, {"a^,_s", "a^,"}}, {{"x", "x0"}}};
  static const basis::SymbolNames kWriters{};
  const basis::SymbolNames* const existing_names = rope ? &kWriters : &kExisting;
  // Under a wire-rope mesh the book states first what the capacity's lines
  // substitute (GB50010-2010 6.2.10), under the names they use.
  if (rope) {
    const float xib0 = CKMAX(grade, in.IS0);
    rp.book({R"(原梁$f^,_y=)", F(fy0, 4, 0), R"(N/mm^2$,\ $\alpha_1=)", F(a1, 4, 2), R"($,\ $\alpha_{10}=)", F(a1, 4, 2),
             R"($,\ $\xi_b=)", F(xib0, 5, 3), R"($,\ 有效高度$h_0=)", I(h0, 4), R"(mm$,\ $a^,=)", I(ap, 3),
             R"(mm$\\[9pt])"});
    rp.result({" Fy=", F(fy0, 4, 0), "N/mm^2; F\"y=", F(fy0, 4, 0), "N/mm^2; Fc0=", basis::Fstr(fc0, 4, 1),
               "N/mm^2; α10=", F(a1, 4, 2), "; h0=", I(h0, 4), "mm"});
  }
  rp.book(R"(1、计算原梁受弯承载力\\[9pt])");
  int web_flag = 0, over_flag = 0, flag608 = 0;
  float x0 = 0, Mu = 0;  // N*mm
  float gra = 1.0f;
  if (!seismic) {
    basis::NamedReport existing(rp, basis::BarNames::plain, existing_names);
    BMMU0(existing, false, a, ap, b, h, bf, 0, static_cast<float>(hf), in.ICS, in.IS0, web_flag,
          over_flag, flag608, As, Asp, fc0, x0, Mu);
  } else {
    DEFMGRA(rp, in.KDZ, in.LABC, 0, gra);
    if (in.LABC <= 2) {
      // (under the names the head and the other capacity give the existing
      // section: its zone x0, the compression bars at a')
      basis::NamedReport existing(rp, basis::BarNames::plain, existing_names);
      BMMU0AB(existing, in.LABC, a, ap, b, h, bf, hf, in.ICS, in.IS0, over_flag, As, Asp, x0, Mu);
      rp.result({" 原梁抗震受弯承载力 Mu0E=Mu0/γRa=", basis::Ffit(Mu / 1.0e6f, 8, 2), "kN·m"});
    } else {
      float Mu0 = 0;
      basis::NamedReport existing(rp, basis::BarNames::plain, existing_names);
      BMMU0(existing, false, a, ap, b, h, bf, 0, static_cast<float>(hf), in.ICS, in.IS0, web_flag,
            over_flag, flag608, As, Asp, fc0, x0, Mu0);
      Mu = Mu0 / 0.75f;
      rp.book({R"(原梁抗震受弯承载力$M_{u0E}=M_{u0}/\gamma_{Ra}=)", basis::Ffit(Mu0 / 1.0e6f, 8, 2), "/0.75=",
               basis::Ffit(Mu / 1.0e6f, 8, 2), R"(kN\bullet m$\\[9pt])"});
      // (what the division substitutes, stated first: the capacity of a T
      // section ends on its formula's numbers)
      if (rope)
        rp.result(" γRa=0.75");
      else
        rp.result({" Mu0=", basis::Ffit(Mu0 / 1.0e6f, 8, 2), "kN·m, γRa=0.75"});
      rp.result({" 原梁抗震受弯承载力 Mu0E=Mu0/γRa=", basis::Ffit(Mu0 / 1.0e6f, 8, 2), "/0.75=",
                 basis::Ffit(Mu / 1.0e6f, 8, 2), "kN·m"});
    }
    if (M * 1.0e6f <= Mu) {
      stop(rp, "原梁抗震受弯承载力≥作用的抗震弯矩值，不必加固！");
      return;
    }
  }
  const float mu = Mu / 1.0e6f;  // kN*m
  // The increase of the capacity within 40 % (GB50367-2013 10.2.1, 13.2.1).
  FlexureIncreaseNames names = rope ? kWireRopeIncrease : kFibreIncrease;
  names.seismic = seismic;
  if (const std::string unfit = write_flexure_increase(rp, names, M, mu); !unfit.empty()) {
    finish(rp, unfit);
    return;
  }
  // A wire-rope mesh: above 1.3 Mu0 advised against, in its check's words.
  const std::string advice =
      names.advised ? write_flexure_increase_advice(rp, "M", R"($M> 1.3M_{u0}=1.3\times)", "M", M, mu) : std::string();

  // 6. An over-reinforced section gains nothing from its soffit.
  if (over_flag == 1) {
    stop(rp, "原梁已经是超筋梁，仅梁底加强不能提高梁的受弯承载力");
    return;
  }

  // 7. Does the existing beam carry M?
  rp.book(R"(2、计算加固梁受弯承载力\\[9pt])");
  // The moments about the added layer: GB50367-2013 (10.2.3-1) for a sheet,
  // (13.2.3-1) for a wire-rope mesh.
  const char* const clause = rope ? "13.2.3-1" : "10.2.3-1";
  rp.book({R"(由GB50367-2013式()", clause, R"(),\ 二次方程系数及解为：\\[9pt])"});
  rp.result({" 由GB50367-2013式(", clause, "), 二次方程系数及解为："});
  if (M * 1.0e6f <= Mu) {
    if (seismic) {
      rp.book({R"(原梁能承担弯矩$M_{u0E}=)", F(mu, 9, 2), R"(kN\bullet m>$作用弯矩，不必加固！\\[9pt])"});
      rp.result({" 原梁能承担弯矩 Mu0E=", F(mu, 9, 2), "kN·m>作用弯矩，不必加固！"});
      finish(rp, line({"原梁能承担弯矩 Mu0E=", F(mu, 9, 2), "kN·m>作用弯矩，不必加固！"}));
    } else {
      rp.book({R"(原梁能承担弯矩$M_{u0}=)", F(mu, 9, 1), R"(kN\bullet m>$作用弯矩，不必加固！\\[9pt])"});
      rp.result({" 原梁能承担弯矩 Mu0=", F(mu, 9, 1), "kN·m>作用弯矩，不必加固！"});
      finish(rp, line({"原梁能承担弯矩 Mu0=", F(mu, 9, 1), "kN·m>作用弯矩，不必加固！"}));
    }
    return;
  }

  // 8. Seismic design: the capacity divided by gamma_Ra is the same as the
  // moment multiplied by it; every M below is gamma_Ra*M.
  if (seismic) in.XM2 = M = seismic_moment(rp, gra, M);

  // 9. Depth of the compression zone, moments about the added layer.
  const float hh = static_cast<float>(h) * static_cast<float>(h);
  float Fm = M * 1.0e6f + fy0 * As * static_cast<float>(a) - fy0 * Asp * static_cast<float>(h - ap);
  const bool tee = b < bf;
  bool second_class = false;
  const float w = static_cast<float>(tee ? bf : b);
  float q = 2.0f * Fm / (a1 * fc0 * w * hh);
  float under = 1.0f - q;
  float x = 0;
  if (!tee) {
    rp.book({"$x=h[1-\\sqrt{1-2\\times\\frac{M+f_yA_sa-f^,_yA^,_s(h-a^,)}{\\alpha_1", fc_name,
             "bh^2}}]$\\\\[9pt]"});
  } else {
    rp.book({"$x=h(1-\\sqrt{1-2\\times\\frac{M+f_yA_sa-f^,_yA^,_s(h-a^,)}{\\alpha_1", fc_name,
             "b^,_fh^2}})$\\\\[9pt]"});
  }
  rp.book(R"(\begin{small})");
  rp.book({"$=", I(h, 4), R"(\times[1-\sqrt{1-2\times\frac{)", F(M, tee ? 7 : 12, 2), R"(\times10^6+)",
           F(fy0, 4, 0), R"(\times)", F(As, 7, 1), R"(\times)", I(a, 3), "-", F(fy0, 4, 0), R"(\times)",
           F(Asp, 7, 1), R"(\times()", I(h, 4), "-", I(ap, 3), ")}{", F(a1, 4, 2), R"(\times)",
           basis::Fstr(fc0, 4, 1), R"(\times)", I(tee ? bf : b, 4), R"(\times)", I(h, 4), R"(^2}}]$\\[9pt])"});
  rp.book(R"(\end{small})");
  if (!(under > 0.0f)) {
    rp.book(R"(作用的弯矩值过大(根号下的值≤0),\ 加固后也不能承受！\\[9pt])");
    rp.result(" 作用的弯矩值过大(根号下的值≤0), 加固后也不能承受！");
    finish(rp, "作用的弯矩值过大, 加固后也不能承受！");
    return;
  }
  const float root = std::sqrt(under);
  // h(1 - sqrt(1 - q)) written as h q / (1 + sqrt(1 - q)): no cancellation
  // when q is small (a deep section under a small moment).
  x = static_cast<float>(h) * q / (1.0f + root);
  // A root below zero (the compression bars alone outweigh the tension and
  // the moment) is no depth: the lines name the branch it leads to, x < 2a'
  // (GB50010-2010 6.2.14), or no zone at all without compression bars.
  const bool bars = Asp >= 0.1f;
  const std::string bound_book = flexure::no_depth_bound(ap, bars, true);
  const std::string bound = flexure::no_depth_bound(ap, bars, false);
  if (!tee) {
    // (the root to the places x, h times a difference that cancels, needs)
    rp.book({"$=", I(h, 4), R"(\times[1-)", basis::Fline(root, 5, 3, static_cast<float>(h), x, 1), "]",
             flexure::depth_or_branch(x, Fw(x, 7, 1) + "mm", bound_book), R"($\\[9pt])"});
    rp.result({" x", flexure::depth_or_branch(x, Fw(x, 8, 1) + "mm", bound)});
  } else {
    rp.result({" x", flexure::depth_or_branch(x, Fw(x, 8, 1) + "mm", bound)});
    second_class = flexure::write_tee_class(rp, x, hf, bound_book);
    if (second_class) {
      rp.book(R"(\begin{small})");
      rp.book({"$x=h(1-\\sqrt{1-2\\times\\frac{M+f_yA_sa-f^,_yA^,_s(h-a^,)-\\alpha_1", fc_name,
               "(b^,_f-b)h^,_f(h-h^,_f/2)}{\\alpha_1", fc_name, "bh^2}})$\\\\[9pt]"});
      rp.book(R"(\end{small})");
      rp.book(R"(公式根号下分式的分子为：$F$\\[9pt])");
      rp.book({"$F=", F(M, 7, 2), R"(\times10^6+)", F(fy0, 4, 0), R"(\times)", F(As, 7, 1),
               R"(\times)", I(a, 3), "-", F(fy0, 4, 0), R"(\times)", F(Asp, 7, 1), R"(\times()",
               I(h, 4), "-", I(ap, 3), R"()$\\[9pt])"});
      Fm -= a1 * fc0 * static_cast<float>(bf - b) * static_cast<float>(hf) *
            (static_cast<float>(h) - static_cast<float>(hf) / 2.0f);
      rp.book({"$-", F(a1, 4, 2), R"(\times)", basis::Fstr(fc0, 4, 1), R"(\times()", I(bf, 4), "-", I(b, 4),
               R"()\times)", I(hf, 4), R"(\times()", F(static_cast<float>(h), 9, 1), "-", I(hf, 4),
               "/2)=", F(Fm, 12, 1), R"($\\[9pt])"});
      q = 2.0f * Fm / (a1 * fc0 * static_cast<float>(b) * hh);
      under = 1.0f - q;
      if (!(under > 0.0f)) {
        rp.book(R"(作用的弯矩值过大(根号下的值≤0),\ 加固后也不能承受！\\[9pt])");
        rp.result(" 作用的弯矩值过大(根号下的值≤0), 加固后也不能承受！");
        finish(rp, "作用的弯矩值过大, 加固后也不能承受！");
        return;
      }
      x = static_cast<float>(h) * q / (1.0f + std::sqrt(under));
      // (the depth worked out again: a second pass of x)
      rp.book({R"(重新计算$x=h(1-\sqrt{1-2\times\frac{F}{\alpha_1)", fc_name, R"(bh^2}})$\\[9pt])"});
      rp.book({"$=", I(h, 4), R"(\times[1-\sqrt{1-2\times\frac{)", F(Fm, 12, 1), "}{", F(a1, 4, 2),
               R"(\times)", basis::Fstr(fc0, 4, 1), R"(\times)", I(b, 4), R"(\times)", I(h, 4),
               x < 0.0f ? "^2}}]" + bound_book : "^2}}]=" + Fw(x, 8, 1) + "mm", R"($\\[9pt])"});
      rp.result(x < 0.0f ? " x>h\"f, 属于第二类T形截面, 重新计算x" + bound
                         : " x>h\"f, 属于第二类T形截面, 重新计算x=" + Fw(x, 8, 1) + "mm");
    }
  }

  // 10. The zone found: x < 2a' with compression bars is the branch about
  // them (step 10b), once its relative depth is within the limit (step 11):
  // a zone beyond it is refused, never taken about the compression bars.
  const bool bars_govern = !rope && Asp >= 0.1f && x < 2.0f * static_cast<float>(ap);
  const float x_found = x;

  // 11. Relative depth against 0.85 xi_b (GB50367-2013 10.2.2).
  const float xib = CKMAX(grade, in.IS0);
  const float xd = bars_govern ? x_found : x;
  const float xi = xd / static_cast<float>(h0);
  const float xfb = 0.85f * xib;
  if (xi <= xfb) {
    if (xd > 0.0f) {  // a zone of no depth is no over-reinforcement
      rp.book({R"($\xi=\frac{x}{h_0}=\frac{)", F(xd, 7, 1), "}{", I(h0, 4), "}=", F(xi, 5, 3),
               R"(\leq \xi_{fb}=0.85\xi_b=0.85\times)", F(xib, 5, 3), "=", F(xfb, 6, 4),
               R"(,\ $满足要求。\\[9pt])"});
      rp.result({" ξ≤0.85ξb=", F(xfb, 6, 4), ", 满足要求。"});
    }
  } else {
    rp.book({R"($\xi=\frac{x}{h_0}=\frac{)", F(xd, 7, 1), "}{", I(h0, 4), "}=", F(xi, 5, 3),
             R"(> \xi_{b,f}=0.85\xi_b=0.85\times)", F(xib, 5, 3), "=", F(xfb, 6, 4), R"($\\[9pt])"});
    rp.result({" ξ>0.85ξb=", F(xfb, 6, 4), ", 取ξ=", F(xfb, 6, 4), ",x=",
               F(xfb * static_cast<float>(h0), 7, 1), "mm"});
    const std::string what = rope ? "粘钢丝绳网加固。" : "粘纤维加固。";
    rp.result(" ξ>0.85ξb,原截面(接近)超筋不能仅在受拉区" + what);
    rp.book(R"($\xi>0.85\xi_b$原截面(接近)超筋不能仅在受拉区)" + what + R"(\\[9pt])");
    finish(rp, "ξ>0.85ξb,原截面(接近)超筋不能仅在受拉区" + what);
    return;
  }

  // 10b. x < 2a' with compression bars (GB50010-2010 6.2.14 in the form of
  // GB50367-2013 10.2.3): the bars do not yield, the sheet's area comes from
  // the moments about them (step 13). The strain factor is taken at x = 2a',
  // the zone those moments assume, the least strain the sheet is counted on
  // for; the relative depth is that of the zone found.
  if (bars_govern) {
    flexure::write_below_twice_cover(rp, x_found, ap);
    // (x held at 2a' for the strain factor: a value taken, not worked out)
    rp.book({R"(计算$\psi_f$时取$x=2a^,=)", Ifit(2 * ap, 1), R"(mm$\\[9pt])"});
    rp.result({" 计算ψf时取x=2a\"=", Ifit(2 * ap, 1), "mm"});
    x = 2.0f * static_cast<float>(ap);
  }

  // 12. Initial strain of the moment acting at strengthening (10.2.8).
  float ef0 = 0;
  if (M0k > 0.01f) {
    const float rho = As / (0.5f * static_cast<float>(b) * static_cast<float>(h));
    rp.book({R"($\rho_{te}=\frac{A_s}{0.5bh}=\frac{)", F(As, 7, 1), R"(}{0.5\times)", I(b, 4),
             R"(\times)", I(h, 4), "}=", F(rho, 7, 5), R"($\\[9pt])"});
    float af = CALALFF(in.KDP, rho);
    const float ss0 = M0k * 1.0e6f / (0.87f * As * static_cast<float>(h0));
    if (rope) {
      rp.book({R"(查GB50367-2013表13.2.4,\ 得$\alpha_{rw}=)", F(af, 5, 3), R"($\\[9pt])"});
    } else {
      rp.book({R"($\sigma_{s0}=\frac{M_{0k}}{0.87A_sh_0}=\frac{)", Ffit(M0k, 7, 2), R"(\times10^6}{0.87\times)",
               F(As, 8, 1), R"(\times)", I(h0, 4), "}=", F(ss0, 8, 1), R"(MPa$\\[9pt])"});
      rp.book({R"(查GB50367-2013表10.2.8,\ 得$\alpha_f=)", F(af, 5, 2), R"($\\[9pt])"});
    }
    if (!rope && ss0 <= 150.0f && rho <= 0.05f) {
      const float a0 = af;
      af *= 0.9f;
      rp.book({R"($\sigma_{s0}\leq 150MPa$,\ 且$\rho_{te}\leq 0.05,\ $取$\alpha_f=0.9\times)",
               F(a0, 4, 2), "=", F(af, 5, 3), R"($\\[9pt])"});
    }
    ef0 = af * M0k * 1.0e6f / (Es * As * static_cast<float>(h0));
    // A strain of 10 and more (bars of almost no area) is beyond the method.
    if (!prints(ef0, 7, 5)) {
      stop(rp, beyond_output("初始应变εf0", ef0));
      return;
    }
    rp.book(rope ? R"($\epsilon_{rw,0}=\frac{\alpha_{rw}M_{0k}}{E_sA_sh_0}=$)"
                 : R"($\epsilon_{f0}=\frac{\alpha_fM_{0k}}{E_sA_sh_0}=$)");
    rp.book({R"($\frac{)", F(af, 5, 3), R"(\times)", Ffit(M0k, 7, 2), R"(\times10^6}{)", F(Es, 7, 0),
             R"(\times)", F(As, 7, 1), R"(\times)", I(h0, 4), "}=", F(ef0, 7, 5), R"($\\[9pt])"});
    rp.result({rope ? " εrw0=αrw×M0k/(Es×As×H0)=" : " εf0=αf×M0k/(Es×As×H0)=", F(ef0, 10, 8)});
  }

  if (rope) {
    WireRopeArea(rp, in, fc0, fy0, a1, ef0, x, tee, second_class, older, ff, advice);
    return;
  }

  // 13. Strain factor psi_f (10.2.3-3) and the effective area Afe.
  if (M0k <= 0.01f) rp.book(R"(不考虑二次受力,\ $\epsilon_{f0}=0$\\[9pt])");
  float psi = strain_factor(h, x, ef0, eps_f);
  rp.book({R"($\psi_f=\frac{0.8\epsilon_{cu}h/x-\epsilon_{cu}-\epsilon_{f0}}{\epsilon_f}=\frac{0.8\times0.0033\times)",
           I(h, 4), "/(", F(x, 7, 2), ")-0.0033-", F(ef0, 7, 5), "}{", F(eps_f, 5, 3), "}=",
           F(psi, 11, 3), R"($\\[9pt])"});
  rp.result({" ψf=(0.8×0.0033×H/X-0.0033-εf0)/εf=", F(psi, 11, 3)});
  if (psi > 1.0f) {
    psi = 1.0f;
    rp.book(R"(取$\psi_f=1.0$\\[9pt])");
    rp.result(" 取ψf=1.0");
  }
  if (!(psi > 0.0f)) {
    // The sheet takes no strain before the concrete crushes (a deep
    // compression zone or a large initial strain): no area would do.
    stop(rp, "ψf≤0，纤维复合材不能发挥作用，不能仅在受拉区粘纤维加固！",
         R"($\psi_f\leq0$，纤维复合材不能发挥作用，不能仅在受拉区粘纤维加固！)");
    return;
  }
  float Afe = 0;
  const float C = fy0 * (As - Asp);
  if (bars_govern) {
    // Moments about the compression bars.
    rp.book(R"(对受压钢筋合力点起矩，得：\\[9pt])");
    Afe = static_cast<float>(branches::area_about_compression_bars(
        M * 1.0e6, {{static_cast<double>(fy0) * As, static_cast<double>(h0)}},
        static_cast<double>(psi) * ff, h, ap));
    // (in seismic design M is gamma_Ra M already, taken so where step 8
    // says it: the formula substitutes that M, gamma_Ra once)
    rp.book({R"($A_{fe}=\frac{M-f_yA_s(h_0-a^,)}{\psi_ff_f(h-a^,)}=\frac{)", F(M, 7, 2),
             R"(\times10^6-)", F(fy0, 4, 0), R"(\times)", F(As, 7, 1), R"(\times()", I(h0, 4),
             "-", I(ap, 4), ")}{", F(psi, 8, 3), R"(\times)", F(ff, 5, 0), R"(\times()", I(h, 4),
             "-", I(ap, 4), ")}=", F(Afe, 7, 2), R"(mm^2$\\[9pt])"});
    rp.result({" Afe=[M-fy0×As0×(h0-a\")]/[ψsp×fsp×(h-a\")]=", F(Afe, 7, 1), "mm^2"});
  } else {
    rp.book(R"(由GB50367-2013式(10.2.3-2)\\[9pt])");
    // GB50010-2010 4.1.2: HRB400 and above are not to be used with concrete
    // below C25; the sheet is not designed on such a beam, the calculation
    // ends with the stop.
    if (in.IS0 > 359 && in.ICS <= 24) {
      rp.result(" HRB400及以上钢筋不应用于混凝土强度等级低于C25 ！");
      rp.book(R"(HRB400及以上钢筋不应用于混凝土强度等级低于C25 ！\\[9pt])");
      finish(rp, "HRB400及以上钢筋不应用于混凝土强度等级低于C25 ！");
      return;
    }
    const float fcx = a1 * fc0;
    // The depth to the places the area, a difference of forces some
    // hundred times larger, needs (the zone `width` wide).
    auto x_text = [&](int width) { return basis::Fline(x, 6, 1, fcx * width / (psi * ff), Afe, 1); };
    if (!tee) {
      Afe = (fcx * static_cast<float>(b) * x - C) / (psi * ff);
      rp.book({"$A_{fe}=\\frac{\\alpha_1", fc_name, "bx-f_y(A_s-A^,_s)}{\\psi_ff_f}$\\\\[9pt]"});
      rp.book({R"(\indent$=\frac{)", F(a1, 4, 2), R"(\times)", basis::Fstr(fc0, 4, 1), R"(\times)", I(b, 4),
               R"(\times)", x_text(b), "-", F(fy0, 4, 0), R"(\times()", F(As, 7, 1), "-",
               F(Asp, 7, 1), ")}{", F(psi, 7, 4), R"(\times)", F(ff, 6, 0), "}=", F(Afe, 8, 1),
               R"(mm^2$\\[9pt])"});
      rp.result(older ? " Afe=(α1Fcm×b×x-Fy×(As-A\"s))/(ψf×Ff)" : " Afe=(α1Fc×b×x-Fy×(As-A\"s))/(ψf×Ff)");
      rp.result({" Afe=[", F(a1, 4, 2), "×", basis::Fstr(fc0, 4, 1), "×", I(b, 4), "×", x_text(b), "-",
                 F(fy0, 4, 0), "×(", F(As, 7, 1), "-", F(Asp, 7, 1), ")]/(", F(psi, 7, 4), "×",
                 F(ff, 6, 0), ")=", F(Afe, 8, 1), "mm^2"});
    } else if (!second_class) {
      Afe = (fcx * static_cast<float>(bf) * x - C) / (psi * ff);
      rp.book({"$A_{fe}=\\frac{\\alpha_1", fc_name, "b^,_fx-f_y(A_s-A^,_s)}{\\psi_ff_f}$\\\\[9pt]"});
      rp.book({R"(\indent$=\frac{)", F(a1, 4, 2), R"(\times)", basis::Fstr(fc0, 4, 1), R"(\times)", I(bf, 4),
               R"(\times)", x_text(bf), "-", F(fy0, 4, 0), R"(\times()", F(As, 7, 1), "-",
               F(Asp, 7, 1), ")}{", F(psi, 7, 4), R"(\times)", F(ff, 6, 0), "}=", F(Afe, 8, 1),
               R"(mm^2$\\[9pt])"});
      rp.result(" Afe=(α1Fc×b\"f×x-Fy×(As-A\"s))/(ψf×Ff)");
      rp.result({" Afe=[", F(a1, 4, 2), "×", basis::Fstr(fc0, 4, 1), "×", I(bf, 4), "×", x_text(bf), "-",
                 F(fy0, 4, 0), "×(", F(As, 7, 1), "-", F(Asp, 7, 1), ")]/(", F(psi, 7, 4), "×",
                 F(ff, 6, 0), ")=", F(Afe, 8, 1), "mm^2"});
    } else {
      Afe = (fcx * static_cast<float>(bf - b) * static_cast<float>(hf) + fcx * static_cast<float>(b) * x - C) /
            (psi * ff);
      rp.book({"$A_{fe}=\\frac{\\alpha_1", fc_name, "(b^,_f-b)h^,_f+\\alpha_1", fc_name,
               "bx-f_y(A_s-A^,_s)}{\\psi_ff_f}$\\\\[9pt]"});
      rp.book({R"(\indent$=\frac{)", F(a1, 4, 2), R"(\times)", basis::Fstr(fc0, 4, 1), R"(\times()", I(bf, 4),
               "-", I(b, 4), R"()\times)", I(hf, 4), "+", F(a1, 4, 2), R"(\times)", basis::Fstr(fc0, 4, 1),
               R"(\times)", I(b, 4), R"(\times)", x_text(b), "-", F(fy0, 4, 0), R"(\times()",
               F(As, 7, 1), "-", F(Asp, 7, 1), ")}{", F(psi, 7, 4), R"(\times)", F(ff, 6, 0),
               R"(}$\\[9pt])"});
      rp.book({"$=", F(Afe, 9, 1), R"(mm^2$\\[9pt])"});
      rp.result(" Afe=[α1Fc(b\"f-b)h\"f+α1Fc×b×x-Fy(As-A\"s)]/(ψf×Ff)");
      rp.result({" Afe=[", F(a1, 4, 2), "×", basis::Fstr(fc0, 4, 1), "×(", I(bf, 4), "-", I(b, 4), ")×", I(hf, 4),
                 "+", F(a1, 4, 2), "×", basis::Fstr(fc0, 4, 1), "×", I(b, 4), "×", x_text(b), "-",
                 F(fy0, 4, 0), "×(", F(As, 7, 1), "-", F(Asp, 7, 1), ")]/(", F(psi, 7, 4), "×",
                 F(ff, 6, 0), ")=", F(Afe, 8, 1), "mm^2"});
    }
  }
  if (!(Afe > 0.0f)) {
    // The existing bars carry the moment with this compression zone.
    stop(rp, "计算所需纤维复合材有效截面面积Afe≤0，按构造要求粘贴即可。",
         R"(计算所需纤维复合材有效截面面积$A_{fe}\leq0$，按构造要求粘贴即可。)");
    return;
  }

  // Thickness factor, area and total width of the sheets.
  const float km = CALKM(rp, in.NF, Ef, in.TF);
  const float Af = Afe / km;
  const float B = Af / in.TF + 0.5f;
  rp.book(R"(实际应粘贴的碳纤维布面积：\\[9pt])");
  // (k_m to the places the area needs, in both: Afe / km^2 a unit of it)
  const std::string km_text = basis::Ffactor_line(km, 5, 3, 4, Af / km, Af, 1);
  rp.book({"$A_f=A_{fe}/k_m=", F(Afe, 7, 2), "/", km_text, "=", F(Af, 9, 1), R"(mm^2$\\[9pt])"});
  rp.book({"碳纤维布总宽度为：$B=", F(Af, 6, 1), "/", F(in.TF, 6, 3), "+0.5=", F(B, 7, 0), R"(mm$\\[9pt])"});
  rp.result(" 实际应粘贴的碳纤维布面积:");
  rp.result({" Af=Afe/Km=", F(Afe, 7, 2), "/", km_text, "=", F(Af, 6, 1), "mm^2"});
  rp.result({" 碳纤维布总宽度为：B=", F(Af, 6, 1), "/", F(in.TF, 6, 3), "+0.5=", F(B, 7, 0), "mm"});
  // The branch x < 2a' leads the summary.
  const std::string branch = bars_govern ? flexure::below_twice_cover_brief(x_found, ap) + "," : std::string();
  finish(rp, line({branch, "Afe=", F(Afe, 8, 1), "mm^2,应粘贴面积:", F(Af, 8, 1), "mm^2,纤维布总宽=",
                   F(B, 7, 0), "mm"}));
}

}  // namespace qov::frp
