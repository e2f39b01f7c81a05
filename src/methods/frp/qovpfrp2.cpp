#include "methods/frp/qovpfrp2.h"

#include "basis/crack_width.h"
#include "basis/materials.h"
#include "basis/output_limits.h"
#include "book/swritex.h"
#include "book/texfigpc.h"
#include "methods/frp/fibre_plate.h"
#include "methods/frp/finish_book.h"
#include "platform/line.h"
#include "platform/text.h"
#include "toolkit/toolkit.h"

namespace qov::frp {

using namespace qov::basis;

namespace {

float fl(int v) { return static_cast<float>(v); }

// The section as the checks take it: a rectangle (b'f = 0, and a flange no
// wider than the web) or a T with its flange at the top.
struct Section {
  bool tee = false;
  float A = 0;   // area, mm2
  float yd = 0;  // centroid above the soffit, mm (T section)
  float I = 0;   // second moment of area, mm4
  float W = 0;   // section modulus of the soffit, mm3
};

// Step 1 of the section properties.
Section section_properties(Report& rp, int b, int h, int bf, int hf) {
  Section s;
  s.tee = bf > b;
  const float B = fl(b), H = fl(h);
  rp.book(R"(六、计算\\)");
  rp.book(R"(1、截面几何特性\\[7pt])");
  if (!s.tee) {
    s.A = B * H;
    s.I = B * H * H * H / 12.0f;
    s.W = 2.0f * s.I / H;
    rp.book({R"($A_n=A_0=A=bh=)", I(b, 4), R"(\times)", I(h, 4), "=", F(s.A, 9, 0), R"(mm^2$\\[7pt])"});
    rp.book({R"(截面惯性矩：$I=bh^3/12=)", F(s.I / 1.0e9f, 9, 2), R"(\times10^9mm^4$\\[7pt])"});
    rp.book({R"(受拉边缘抵抗矩：$W=2I/h=2\times)", F(s.I / 1.0e9f, 9, 2), R"(\times10^9/)", I(h, 4), "=",
             F(s.W / 1.0e6f, 9, 2), R"(\times10^6mm^3$\\[7pt])"});
    return s;
  }
  const float over = fl(bf - b), HF = fl(hf);
  s.A = B * H + over * HF;
  const float ys = (B * H * H / 2.0f + over * HF * HF / 2.0f) / s.A;
  s.yd = H - ys;
  s.I = B * H * H * H / 12.0f + B * H * (H / 2.0f - ys) * (H / 2.0f - ys) + over * HF * HF * HF / 12.0f +
        over * HF * (ys - HF / 2.0f) * (ys - HF / 2.0f);
  s.W = s.I / s.yd;
  rp.book({R"($A=bh+(b^,_f-b)h^,_f=)", I(b, 4), R"(\times)", I(h, 4), "+(", I(bf, 4), "-", I(b, 4),
           R"()\times)", I(hf, 4), "=", F(s.A, 9, 0), R"(mm^2$\\[7pt])"});
  rp.book({R"(形心至截面顶面距离：$y_s=\frac{bh^2/2+(b^,_f-b)(h^,_f)^2/2}{A}=)", F(ys, 9, 1),
           R"(mm$,\ $y_d=h-y_s=)", F(s.yd, 9, 1), R"(mm$\\[7pt])"});
  rp.book(R"($I=bh^3/12+bh(h/2-y_s)^2+(b^,_f-b)(h^,_f)^3/12+(b^,_f-b))"
          R"(h^,_f(y_s-h^,_f/2)^2$\\[9pt])");
  rp.book({"$=", I(b, 4), R"(\times)", I(h, 4), "^3/12+", I(b, 4), R"(\times)", I(h, 4), R"(\times()",
           I(h, 4), "/2-", F(ys, 9, 1), R"()^2$\\[7pt])"});
  rp.book({"$+(", I(bf, 4), "-", I(b, 4), R"()\times)", I(hf, 4), "^3/12+(", I(bf, 4), "-", I(b, 4),
           R"()\times)", I(hf, 4), R"(\times()", F(ys, 9, 1), "-", I(hf, 4), "/2)^2=",
           F(s.I / 1.0e9f, 9, 2), R"(\times10^9mm^4$\\[9pt])"});
  rp.book({R"(受拉边缘抵抗矩：$W=I/y_d=)", F(s.I / 1.0e9f, 9, 2), R"(\times10^9/)", F(s.yd, 9, 1), "=",
           F(s.W / 1.0e6f, 9, 2), R"(\times10^6mm^3$\\[7pt])"});
  return s;
}

}  // namespace

namespace {

// The stop message of a value of the method beyond the Fw.d that prints it;
// "" when it prints.
std::string beyond(const char* what, float v, int w, int d) { return prints(v, w, d) ? "" : beyond_output(what, v); }

}  // namespace

void QOVPFRP2(Report& rp, const int& CODE, const std::string& NAME, const PrestressedPlateInput& in) {
  const int b = in.IB, h = in.IH, bf = in.IBF, hf = in.IHF, a = in.IA, cs = in.IC, fcu = in.ICS;
  const int l = in.LC, lt = in.LT;
  const float As = in.AS, Af = in.AF, Mk = in.XMK, MG1k = in.XM1;
  const float grade = fl(fcu);
  const float fc = GETFC(rp, grade), ftk = GETFTK(rp, grade), Ec = GETEC(rp, grade);
  const float Es = GETES(in.IS0), fy = GETFY(in.IS0);
  const int h0 = h - a;

  // 1. Head and drawing.
  int year = 0, month = 0, day = 0;
  WinDate(year, month, day);
  book::TEXHEAD2(rp, year, month, day, CODE, book::Standards::Strengthening, NAME,
                 gb_pad("预应力碳纤维复合板(PFRP)加固梁裂缝和挠度计算", 70));
  rp.result(" PFRP梁裂缝和挠度");
  int scratch = a;
  book::TEXFIGPC(rp, 501, b, h, bf, hf, 0, scratch, 0, in.ASB, 0.0f);

  // 2. The existing member.
  rp.book(R"(四、输入信息\\)");
  plate_beam_member(rp, in);

  // 3. The plate.
  rp.book(R"(2、加固信息\\)");
  rp.book(R"(\begin{tabbing})");
  float Ef = 0, eps_f = 0, ffk = 0, ff = 0;
  WRITEFP(rp, in.ISS, in.KZY, Ef, eps_f, ffk, ff);
  rp.book(in.KZY == 1 ? R"(\>构件类型: 重要构件\\)" : R"(\>构件类型: 非重要构件\\)");
  rp.book({R"(\>碳纤维板截面面积：\ $A_f=)", F(Af, 7, 1), R"(mm^2$\\)"});
  rp.book({R"(\>碳纤维板预应力张拉长度：  \ $l_t=)", I(lt, 6), R"(mm$\\)"});
  const bool flat = in.KEY == 1;
  rp.book(flat ? R"(\>锚具类型: 平板锚具\\)" : R"(\>锚具类型: 波形锚具\\)");
  // (a_l: the cover is a)
  rp.book({R"(\>张拉端锚具变形和纤维带内缩值：\ $a_l=)", I(in.IAA, 4), R"(mm$\\)"});
  rp.book({R"(\>年平均最高（或最低）温度与预应力张拉锚固时的温差$\Delta T=)", I(in.KDT, 3), R"($度\\)"});
  rp.book(R"(\end{tabbing})");
  rp.result({" Fy=", F(fy, 4, 0), "MPa; Mk=", F(Mk, 9, 2), ",MG1k=", F(MG1k, 9, 2), "kN·m"});

  // 4. Loads.
  rp.book(R"(3、荷载和地震设防信息\\)");
  rp.book(R"(\begin{tabbing})");
  rp.book(R"(\hspace{4em}\=\ 非抗震设计\\)");
  rp.result(" 非抗震设计");
  rp.book({R"(\>受弯构件计算截面承受的弯矩标准组合值$ M_k=)", F(Mk, 9, 2), R"(kN\bullet m$\\)"});
  rp.book({R"(\>梁自重产生的跨中弯矩标准值$ M_{G1k}=)", F(MG1k, 9, 2), R"(kN\bullet m$\\)"});
  rp.book(R"(\end{tabbing})");
  plate_beam_section_line(rp, in);

  // 5. Coefficients.
  rp.book(R"(五、计算系数\\)");
  rp.book({R"(\hspace{2em}1、原钢筋抗拉、抗压强度$f_y=)", F(fy, 4, 0), R"(N/mm^2,\ f^,_y=)", F(fy, 4, 0),
           R"(N/mm^2$\\)"});
  rp.book({R"(\hspace{3.5em}钢筋弹性模量$E_s=)", F(Es, 9, 0), R"(N/mm^2$\\)"});
  rp.book({R"(\hspace{2em}2、原混凝土抗压强度$f_{c}=)", basis::Fstr(fc, 4, 1), R"(N/mm^2$\\)"});
  // (what the losses, the stresses and the stiffness substitute: the cube
  // strength, E_c, the plate's f_fk; the bars' a_s and h0 = h - a_s: this
  // book's a is also the anchorage's slip)
  rp.book({R"(\hspace{3.5em}混凝土立方体抗压强度$f_{cu}=)", I(in.ICS, 2), R"(N/mm^2,\ E_c=)", F(Ec, 8, 0), R"(N/mm^2,\ f_{fk}=)",
           F(ffk, 6, 0), R"(MPa$\\)"});
  rp.book({R"(\hspace{2em}3、纵筋合力点至砼近边距离$a_s=)", I(a, 3), R"(mm$,\ 截面有效高度$h_0=h-a_s=)", I(h, 4), "-",
           I(a, 3), "=", I(h0, 4), R"(mm$\\)"});

  // A plate kind outside the table has no modulus and no strength.
  if (!(Ef > 0.0f)) {
    rp.book(R"(纤维板品种有错，不能计算！\\[9pt])");
    rp.result(" 纤维板品种有错，不能计算！");
    finish_book(rp, "纤维板品种有错，不能计算！", 2);
    return;
  }

  // 6. Section properties.
  const Section s = section_properties(rp, b, h, bf, hf);
  const float A = s.A, W = s.W, Ic = s.I;

  // 7. Control stress and the first losses (GB50367-2013 11.2.8 with
  // GB50010-2010 10.2).
  rp.book(R"(2、控制应力和跨中截面预应力损失\\[9pt])");
  const float scon = in.PSI * ffk;
  rp.book({R"(控制应力$\sigma_{con}=)", F(in.PSI, 4, 2), "f_{fk}=", F(in.PSI, 4, 2), R"(\times)", F(ffk, 6, 0), "=",
           F(scon, 6, 0), R"(MPa$\\[7pt])"});
  rp.book(R"(锚具变形和碳纤维复合板内缩引起的预应力损失\\[7pt])");
  // A loss above any control stress (a plate of a few centimetres) is beyond
  // the method.
  const float sl1 = flat ? fl(in.IAA) * Ef / fl(lt) : Ef / fl(lt);
  if (const std::string r = beyond("预应力损失σl1", sl1, 7, 2); !r.empty()) return stop(rp, r);
  if (flat) {
    rp.book({R"($\sigma_{l1}=\frac{a_l}{l_t}E_f=\frac{)", I(in.IAA, 3), "}{", I(lt, 6), R"(}\times)", F(Ef, 9, 0),
             "=", F(sl1, 7, 1), R"(MPa$\\[9pt])"});
  } else {
    rp.book({R"($q=1mm,\ \sigma_{l1}=\frac{q}{l_t}E_f=\frac{1}{)", I(lt, 6), R"(}\times)", F(Ef, 9, 0), "=",
             F(sl1, 7, 1), R"(MPa$\\[9pt])"});
  }
  const float sl2 = 0.022f * scon;
  rp.book({R"(预应力碳纤维复合板的松弛损失$r=0.022,\ \sigma_{l2}=)"
           R"(r\sigma_{con}=0.022\times)",
           F(scon, 7, 1), "=", F(sl2, 7, 2), R"(MPa$\\[9pt])"});
  const float slI = sl1 + sl2;
  rp.book({R"(第一批预应力损失$\sigma_{lI}=\sigma_{l1}+\sigma_{l2}=)", F(slI, 7, 1), R"(MPa$\\[9pt])"});
  rp.book(R"(预应力碳纤维复合板和钢筋的配筋率\\[9pt])");
  const float steel = Af * Ef / Es + As;
  const float rho = steel / (fl(b) * fl(h0));
  // A ratio of 10 and more (bars of many times the section's area) is
  // beyond the method.
  if (const std::string r = beyond("配筋率ρ", rho, 7, 5); !r.empty()) return stop(rp, r);
  rp.book({R"($\rho=\frac{A_fE_f/E_s+A_s}{bh_0}=\frac{)", F(Af, 7, 1), R"(\times)", F(Ef, 7, 0), "/",
           F(Es, 8, 0), "+", F(As, 7, 1), "}{", I(b, 4), R"(\times)", I(h0, 4), "}=", F(rho, 7, 5),
           R"($\\[9pt])"});
  const float NpI = Af * (scon - slI);
  // Losses of 1000 N/mm2 and more (a short plate) are printed in full; a
  // force of 10^6 kN, a concrete stress of 10^4 N/mm2 or tension of 1000
  // N/mm2 are beyond the method.
  if (const std::string r = beyond("预应力NpI/N", NpI, 9, 0); !r.empty()) return stop(rp, r);
  rp.book(R"(扣除第一批预应力损失后，碳纤维复合板的预应力为：\\[7pt])");
  rp.book({R"($N_{pI}=A_f(\sigma_{con}-\sigma_{lI})=)", F(Af, 7, 1), R"(\times()", F(scon, 6, 1), "-",
           Ffit(slI, 5, 1), ")=", F(NpI, 9, 0), R"(N$\\[9pt])"});
  // The plate at the soffit: its eccentricity is the centroid's height.
  const float yp_exact = s.tee ? s.yd : fl(h) / 2.0f;
  const float spcI = NpI / A + (NpI * yp_exact - MG1k * 1.0e6f) / W;
  rp.book(R"(考虑梁自重后，预应力碳纤维复合板处的混凝土法向压应力为：\\[7pt])");
  if (const std::string r = beyond("混凝土法向压应力σpcI", spcI, 7, 2); !r.empty()) return stop(rp, r);
  // Every stress and lever of the checks below with its numbers: W in mm3
  // whole, the ratios to the places they are used with.
  rp.book(s.tee ? R"($\sigma_{pcI}=\frac{N_{pI}}{A}+\frac{N_{pI}y_d-M_{G1k}}{W}$\\[9pt])"
                : R"($\sigma_{pcI}=\frac{N_{pI}}{A}+\frac{N_{pI}h/2-M_{G1k}}{W}$\\[9pt])");
  rp.book({R"(\indent$=\frac{)", F(NpI, 9, 0), "}{", Ffit(A, 10, 0), R"(}+\frac{)", F(NpI, 9, 0), R"(\times)",
           Ffit(yp_exact, 9, 2), "-", Ffit(MG1k, 7, 2), R"(\times10^6}{)", Ffit(W, 12, 0), "}=", F(spcI, 7, 2),
           R"(N/mm^2$\\[9pt])"});
  if (spcI > 0.5f * grade)
    rp.book(R"($\sigma_{pcI}> 0.5f_{cuk}$,\ 不满足要求\\[5pt])");
  else
    rp.book(R"($\sigma_{pcI}\leq 0.5f_{cuk}$,\ 满足要求\\[5pt])");

  // 8. Later losses and the effective prestress.
  rp.book(R"(混凝土收缩和徐变引起的预应力损失\\[5pt])");
  const float spc_loss = creep_loss_precompression(rp, spcI, R"(\sigma_{pcI})", "σpcI");
  const float sl3 = (55.0f + 300.0f * spc_loss / grade) / (1.0f + 15.0f * rho);
  if (const std::string r = beyond("预应力损失σl3", sl3, 7, 2); !r.empty()) return stop(rp, r);
  rp.book({R"($\sigma_{l3}=\frac{55+300\sigma_{pcI}/f_{cu}}{1+15\rho}=\frac{55+300\times)", F(spc_loss, 7, 2), "/",
           I(fcu, 3), R"(}{1+15\times)", F(rho, 7, 5), "}=", F(sl3, 7, 2), R"(N/mm^2$\\[9pt])"});
  rp.book(R"(由季节温差造成的预应力损失$\sigma_{l4}$\\[5pt])");
  const float sl4 = fl(in.KDT) * 9.0e-6f * Ef;
  rp.book({R"($\sigma_{l4}=\Delta T \mid \alpha_f-\alpha_c \mid E_f=)", I(in.KDT, 3), R"(\times9\times10^{-6}\times)",
           F(Ef, 9, 0), "=", F(sl4, 7, 2), R"(N/mm^2$\\[9pt])"});
  rp.book(R"(跨中截面总预应力损失$\sigma_{l}$\\[5pt])");
  float sl = sl1 + sl2 + sl3 + sl4;
  if (const std::string r = beyond("预应力总损失σl", sl, 7, 2); !r.empty()) return stop(rp, r);
  rp.book({R"($\sigma_{l}=\sigma_{l1}+\sigma_{l2}+\sigma_{l3}+\sigma_{l4}=)", F(sl1, 7, 2), "+", F(sl2, 7, 2),
           "+", F(sl3, 7, 2), "+", F(sl4, 7, 2), "=", F(sl, 7, 2), R"(N/mm^2$\\[9pt])"});
  if (sl < 80.0f) {
    sl = 80.0f;
    rp.book(R"(取$\sigma_{l}=80.0N/mm^2$\\[9pt])");
  }
  rp.book(R"(混凝土有效预拉力\\[5pt])");
  const float Np = (scon - sl) * Af - sl3 * As;
  // A positive Np beyond its F11.2 (10^5 kN) is beyond the method; a
  // negative one, the losses above the control stress, is printed in full
  // before the stop below.
  if (Np > 0.0f && !prints(Np, 11, 2)) return stop(rp, beyond_output("有效预拉力Np/N", Np));
  write_effective_prestress(rp, scon, sl, Af, sl3, As, Np);
  if (!(Np > 0.0f)) {
    rp.book(R"(有效预拉力不得小于0，需要增大纤维板面积\\[9pt])");
    rp.result(" 有效预拉力不得小于0，需要增大纤维板面积");
    finish_book(rp, "有效预拉力不得小于0，需要增大纤维板面积", 2);
    return;
  }

  // 9. Eccentricity and the precompression of the soffit. A rectangle takes
  // the half height in whole millimetres.
  float ysn = 0, ypn = 0;
  if (s.tee) {
    ypn = s.yd;
    ysn = s.yd - fl(a);
    rp.book({R"(纵筋至截面重心距离$y_{sn}=y_d-a_s=)", F(s.yd, 9, 1), "-", I(a, 4), "=", F(ysn, 9, 1),
             R"(mm$\\[5pt])"});
    rp.book({R"(碳纤维板带至截面重心距离$y_{pn}=y_d=)", F(ypn, 9, 1), R"(mm$\\[5pt])"});
  } else {
    ypn = fl(h / 2);
    ysn = fl(h / 2 - a);
    rp.book({R"(纵筋至截面重心距离$y_{sn}=h/2-a_s=)", I(h, 5), "/2-", I(a, 4), "=", F(ysn, 9, 1),
             R"(mm$\\[5pt])"});
    rp.book({R"(碳纤维板带至截面重心距离$y_{pn}=h/2=)", F(ypn, 9, 1), R"(mm$\\[5pt])"});
  }
  const float epn = ((scon - sl) * Af * ypn - sl3 * As * ysn) / Np;
  if (const std::string r = beyond("偏心距epn/mm", epn, 7, 1); !r.empty()) return stop(rp, r);
  rp.book(R"($e_{pn}=\frac{(\sigma_{con}-\sigma_{l})A_fy_{pn}-\sigma_{l3}A_sy_{sn}}{N_p}$\\[9pt])");
  rp.book({R"($=\frac{()", F(scon, 7, 2), "-", F(sl, 7, 2), R"()\times)", F(Af, 7, 1), R"(\times)", Ffit(ypn, 7, 1),
           "-", F(sl3, 7, 2), R"(\times)", F(As, 7, 1), R"(\times)", Ffit(ysn, 8, 1), "}{", Ffit(Np, 11, 2), "}=",
           F(epn, 7, 1), R"(mm$\\[9pt])"});
  rp.book(R"(截面受拉边缘处混凝土法向预压应力为：\\[5pt])");
  const float spc = Np / A + Np * epn / W;
  if (const std::string r = beyond("混凝土法向预压应力σpc", spc, 7, 2); !r.empty()) return stop(rp, r);
  rp.book({R"($\sigma_{pc}=\frac{N_p}{A}+\frac{N_pe_{pn}}{W}=\frac{)", Ffit(Np, 11, 2), "}{", Ffit(A, 10, 0),
           R"(}+\frac{)", Ffit(Np, 11, 2), R"(\times)", F(epn, 7, 1), "}{", Ffit(W, 12, 0), "}=", F(spc, 7, 2),
           R"(N/mm^2$\\[9pt])"});

  // 10. Cracking.
  rp.book(R"(3、裂缝宽度验算\\[5pt])");
  const float sck = Mk * 1.0e6f / W;
  if (const std::string r = beyond("混凝土法向应力σck", sck, 7, 2); !r.empty()) return stop(rp, r);
  if (const std::string r = beyond("σck-σpc", sck - spc, 7, 2); !r.empty()) return stop(rp, r);
  rp.book({R"($\sigma_{ck}=M_k/W=)", Ffit(Mk, 7, 2), R"(\times10^6/)", Ffit(W, 12, 0), "=", F(sck, 7, 2),
           R"(N/mm^2$\\[9pt])"});
  bool cracked = sck - spc > ftk;
  rp.book({R"($\sigma_{ck}-\sigma_{pc}=)", F(sck, 7, 2), "-", F(spc, 7, 2), "=", F(sck - spc, 7, 2),
           cracked ? "> f_{tk}=" : R"(\leq f_{tk}=)", basis::Fstr(ftk, 5, 2), R"(N/mm^2$\\[9pt])"});
  rp.book(cracked ? R"(梁开裂，以下计算裂缝宽度\\[5pt])" : R"(梁不开裂\\[5pt])");

  const float gamma_m = s.tee ? 1.50f : 1.55f;
  float wmax = 0;
  if (cracked) {
    // 11. Stress of the tension bars (GB50367-2013 11.2.8-4 to -6).
    const float ep = epn - ysn;
    const float e = ep + Mk * 1.0e6f / Np;
    rp.book({R"($e_p=e_{pn}-y_{sn}=)", F(epn, 7, 1), "-", Ffit(ysn, 7, 1), "=", F(ep, 7, 1), R"(mm$\\[5pt])"});
    // A prestress all but taken by its losses leaves Np near zero and e of
    // 10^6 m: beyond the method.
    if (const std::string r = beyond("偏心距e/mm", e, 11, 1); !r.empty()) return stop(rp, r);
    rp.book({R"($e=e_p+M_k/N_p=)", F(ep, 7, 1), "+", Ffit(Mk, 7, 2), R"(\times10^6/)", Ffit(Np, 11, 2), "=",
             F(e, 11, 1), R"(mm$\\[5pt])"});
    const float r = fl(h0) / e;
    float z = 0;
    if (!s.tee) {
      rp.result(" 矩形截面γ\"f=0");
      rp.book(R"(矩形截面$\gamma^,_f=0$\\[9pt])");
      rp.book(R"(据GB50367-2013式(11.2.8-6)\\[5pt])");
      z = (0.87f - 0.12f * r * r) * fl(h0);
      rp.book({R"($z=[0.87-0.12(\frac{h_0}{e})^2]h_0=[0.87-0.12\times(\frac{)", I(h0, 4), "}{", F(e, 11, 1),
               R"(})^2]\times)", I(h0, 4), "=", F(z, 7, 1), R"(mm$\\[9pt])"});
    } else {
      const float gf = fl(hf) * fl(bf - b) / (fl(b) * fl(h0));
      rp.result({" 有受压翼缘截面γ\"f=", F(gf, 7, 3)});
      rp.book({R"($\gamma^,_f=\frac{h^,_f(b^,_f-b)}{bh_0}=)", Ffit(gf, 5, 3), R"($\\[9pt])"});
      rp.book(R"(据GB50367-2013式(11.2.8-6)\\[5pt])");
      z = (0.87f - 0.12f * (1.0f - gf) * r * r) * fl(h0);
      rp.book({R"($z=[0.87-0.12(1-\gamma^,_f)(\frac{h_0}{e})^2]h_0=[0.87-0.12\times(1-)", Ffit(gf, 5, 3),
               R"()\times(\frac{)", I(h0, 4), "}{", F(e, 11, 1), R"(})^2]\times)", I(h0, 4), "=", F(z, 7, 1),
               R"(mm$\\[9pt])"});
    }
    rp.book(R"(据GB50367-2013式(11.2.8-5)\\[5pt])");
    const float ssk = (Mk * 1.0e6f - Np * (z - ep)) / (steel * z);
    // A bar stress of 1000 N/mm2 and more, far beyond yield, is beyond the
    // method; a compression (the plate's precompression above the load's
    // tension) is printed in full.
    if (ssk > 0.0f && !prints(ssk, 5, 1)) return stop(rp, beyond_output("钢筋应力σsk", ssk));
    rp.book({R"($\sigma_{sk}=\frac{M_k-N_p(z-e_p)}{(A_fE_f/E_s+A_s)z}=\frac{)", Ffit(Mk, 7, 2), R"(\times10^6-)",
             Ffit(Np, 11, 2), R"(\times()", F(z, 7, 1), "-", F(ep, 7, 1), R"()}{()", F(Af, 7, 1), R"(\times)",
             F(Ef, 7, 0), "/", F(Es, 8, 0), "+", F(As, 7, 1), R"()\times)", F(z, 7, 1), "}=", F(ssk, 7, 1),
             R"(N/mm^2$\\[9pt])"});
    // Bars not in tension under Mk: the concrete's tensile stress cracks no
    // section the bars cross.
    if (basis::no_crack(rp, ssk)) {
      cracked = false;
    } else {
      rp.book(R"(据GB50367-2013式(11.2.8-4)\\[5pt])");
      float rte = (As + Af * Ef / Es) / (0.5f * fl(b) * fl(h));
      rp.book({R"($\rho_{te}=\frac{A_s+A_fE_f/E_s}{0.5bh}=\frac{)", F(As, 7, 1), "+", F(Af, 7, 1), R"(\times)",
               F(Ef, 7, 0), "/", F(Es, 8, 0), R"(}{0.5\times)", I(b, 4), R"(\times)", I(h, 4), "}=", F(rte, 7, 5),
               R"($\\[9pt])"});
      rp.result({" Af=", F(Af, 7, 1), "mm^2, Ef=", F(Ef, 9, 0), "MPa, Es=", F(Es, 9, 0), "MPa"});
      rp.result({" ρte=(As+Af×Ef/Es)/(0.5b×h)=(", F(As, 7, 1), "+", F(Af, 7, 1), "×", F(Ef, 9, 0), "/",
                 F(Es, 9, 0), ")/(0.5×", I(b, 4), "×", I(h, 4), ")=", F(rte, 7, 4)});
      rte = basis::clamp_effective_ratio(rp, rte, {.book = kEffectiveRatioBook5pt});

      // 12. Strain non-uniformity of the bars (11.2.8-2).
      rp.book(R"(据GB50367-2013式(11.2.8-2)\\[5pt])");
      float psi = 1.0f;
      if (in.KCF == 1) {
        rp.book(R"(直接承受重复荷载,\ 取$\psi=1.0$\\[9pt])");
        rp.result(" 直接承受重复荷载, 取 ψ=1.0");
      } else {
        constexpr basis::StrainFactorWords kWords{
            .book = {R"($\psi=1.1-0.65\frac{f_{tk}}{\rho_{te}\sigma_{sk}}=1.1-0.65\times\frac{@ftk}{@rte\times@s}=@psi$\\[9pt])"},
            .result = {" ψ=1.1-0.65Ftk/(ρte×σsk)=1.1-0.65×@ftk/(@rte×@s)=@psi"}};
        // (the file states what its psi line substitutes)
        rp.result({" Ftk=", basis::Fstr(ftk, 5, 2), "MPa; σsk=", Ffit(ssk, 9, 3), "N/mm^2"});
        psi = basis::write_strain_factor(rp, kWords, {.ftk = ftk, .rte = rte, .ss = ssk});
      }

      // 13. Maximum crack width (11.2.8-1).
      rp.book(R"(据GB50367-2013式(11.2.8-1)\\[5pt])");
      wmax = 1.5f * psi * ssk * (1.9f * fl(cs) + 0.08f * in.DEQ / rte) / Es;
      rp.book({R"($w_{max}=1.5\psi\frac{\sigma_{sk}}{E_s}(1.9c_s+0.08\frac{d_{eq}}{\rho_{te}})=1.5\times)",
               F(psi, 6, 4), R"(\times\frac{)", F(ssk, 9, 1), "}{", F(Es, 9, 0), R"(}(1.9\times)", I(cs, 2),
               R"(+\frac{0.08\times)", F(in.DEQ, 5, 1), "}{", F(rte, 7, 5), "})=", F(wmax, 9, 4),
               R"(mm$\\[9pt])"});
      rp.result({" Mk=", Ffit(Mk, 7, 2), "kN·m;Wmax=1.5ψσsk(1.9Cs+0.08deq/ρte)/Es=", F(wmax, 9, 4), "mm"});
    }
  }

  // 14. Deflection (GB50367-2013 11.2.9, GB50010-2010 7.2.4).
  rp.book(R"(4、挠度验算\\[5pt])");
  rp.book(R"(据GB50010-2010式(7.2.4)\\[5pt])");
  const int hg = plasticity_height(rp, h);
  const float gamma = (0.7f + 120.0f / fl(hg)) * gamma_m;
  rp.book({R"($\gamma_m=)", F(gamma_m, 4, 2), R"(,\ \gamma=(0.7+120/h)\gamma_m=(0.7+120/)", I(hg, 4), R"()\times)", F(gamma_m, 4, 2), "=",
           F(gamma, 5, 2), R"($\\[9pt])"});
  rp.book(R"(据GB50367-2013式(11.2.9-5)\\[5pt])");
  const float Mcr = (spc + gamma * ftk) * W;
  rp.book({R"($M_{cr}=(\sigma_{pc}+\gamma f_{tk})W=()", F(spc, 7, 2), "+", F(gamma, 5, 2), R"(\times)",
           basis::Fstr(ftk, 5, 2), R"()\times)", F(W / 1.0e6f, 9, 2), R"(\times10^6=)", F(Mcr / 1.0e6f, 12, 3),
           R"(\times10^6N\bullet mm$\\[9pt])"});
  const float aE = Es / Ec;
  rp.book({R"($\rho=\frac{A_s+A_fE_f/E_s}{bh_0}=\frac{)", F(As, 7, 1), "+", F(Af, 7, 1), R"(\times)", F(Ef, 7, 0), "/",
           F(Es, 8, 0), "}{", I(b, 4), R"(\times)", I(h0, 4), "}=", Ffit(rho, 7, 5), R"(,\ \alpha_E=E_s/E_c=)", F(Es, 8, 0), "/",
           F(Ec, 8, 0), "=", F(aE, 7, 3), R"($\\[9pt])"});
  rp.book(R"(据GB50367-2013式(11.2.9-4)\\[5pt])");
  const float omega = (1.0f + 0.21f / (aE * rho)) * (1.0f + 0.45f * 0.0f) - 0.7f;
  // (gamma_f = 0 stated before the formula substitutes it)
  rp.book({R"($\gamma_f=0,\ \omega=(1.0+\frac{0.21}{\alpha_E\rho})(1+0.45\gamma_f)-0.7=(1.0+\frac{0.21}{)", F(aE, 7, 3),
           R"(\times)", Ffit(rho, 7, 5), R"(})(1+0.45\times0)-0.7=)", Ffit(omega, 7, 3), R"($\\[9pt])"});
  // Without a moment there is no deflection to check.
  if (!(Mk > 0.0f)) return stop(rp, "错误！弯矩标准组合值Mk应大于0，无法计算挠度！");
  float kcr = Mcr / (Mk * 1.0e6f);
  rp.book({R"($\kappa_{cr}=M_{cr}/M_k=)", F(Mcr / 1.0e6f, 12, 3), "/", Ffit(Mk, 7, 2), "=", Ffit(kcr, 7, 3),
           R"($\\[9pt])"});
  kcr = basis::clamp_cracking_ratio(rp, kcr);
  rp.book(R"(抗弯刚度\\[5pt])");
  rp.book(R"(据GB50367-2013式(11.2.9-2)\\[5pt])");
  float Bs = 0;
  if (cracked) {
    Bs = 0.85f * Ec * Ic / (kcr + (1.0f - kcr) * omega);
    rp.book({R"($B_s=\frac{0.85E_cI}{\kappa_{cr}+(1-\kappa_{cr})\omega}=\frac{0.85\times)", F(Ec, 8, 0), R"(\times)",
             Ffit(Ic / 1.0e9f, 9, 4), R"(\times10^9}{)", Ffit(kcr, 7, 3), "+(1-", Ffit(kcr, 7, 3), R"()\times)", Ffit(omega, 7, 3), "}=",
             Ffit(Bs / 1.0e12f, 6, 2), R"(\times10^{12}N\bullet mm^2$\\[9pt])"});
  } else {
    Bs = 0.85f * Ec * Ic;
    rp.book({R"($B_s=0.85E_cI=0.85\times)", F(Ec, 8, 0), R"(\times)", Ffit(Ic / 1.0e9f, 9, 4), R"(\times10^9=)",
             Ffit(Bs / 1.0e12f, 6, 2), R"(\times10^{12}N\bullet mm^2$\\[9pt])"});
  }
  // The long-term stiffness of a prestressed member (GB50010-2010 7.2.2-1,
  // theta = 2.0 of 7.2.5). The dialog gives no quasi-permanent moment: the
  // whole characteristic moment is taken as quasi-permanent, Mq = Mk, the
  // reading on the safe side (B = Bs/2).
  const float Mq = Mk;
  // (Bs, M_q and theta stated with their values before the formula
  // substitutes them)
  rp.result({" 短期刚度Bs=", Ffit(Bs / 1.0e12f, 7, 3), "×10^12N·mm^2"});
  rp.book(R"(考虑荷载长期作用影响的刚度$B$(GB50010-2010式(7.2.2-1)),\ $\theta=2.0$\\[5pt])");
  rp.book({R"(未输入准永久组合弯矩,\ 偏于安全取$M_q=M_k=)", Ffit(Mq, 7, 2), R"(kN\bullet m$\\[5pt])"});
  rp.result({" 未输入准永久组合弯矩, 偏于安全取Mq=Mk=", Ffit(Mq, 7, 2), "kN·m, θ=2.0"});
  const float B = prestressed_long_term_stiffness(Bs, Mk, Mq);
  rp.book({R"($B=\frac{M_kB_s}{M_q(\theta -1)+M_k}=\frac{)", Ffit(Mk, 7, 2), R"(\times)", Ffit(Bs / 1.0e12f, 7, 3),
           R"(\times10^{12}}{)", Ffit(Mq, 7, 2), R"(\times(2-1)+)", Ffit(Mk, 7, 2), "}=", Ffit(B / 1.0e12f, 7, 3),
           R"(\times10^{12}N\bullet mm^2$\\[9pt])"});
  rp.result({" 长期刚度B=Mk×Bs/[Mq(θ-1)+Mk]=", Ffit(B / 1.0e12f, 7, 3), "×10^12N·mm^2"});
  rp.book(R"(加固后此简支梁在均布荷载作用下的挠度为：\\[5pt])");
  const float f = 5.0f * Mk * 1.0e6f * fl(l) * fl(l) / (48.0f * B);
  const float lf = fl(l) / f;
  // A deflection of a metre and more, beyond the F6.2 of the summary, is
  // beyond the method; a small one gives l/f in full.
  if (!prints(f, 6, 2)) return stop(rp, beyond_output("挠度f/mm", f));
  rp.book({R"($f=\frac{5M_kl^2}{48B}=\frac{5\times)", Ffit(Mk, 7, 2), R"(\times10^6\times)", I(l, 6),
           R"(^2}{48\times)", Ffit(B / 1.0e12f, 7, 3), R"(\times10^{12}}=)", F(f, 9, 3), "mm=l/", Ffit(lf, 9, 1),
           R"($\\[9pt])"});
  rp.result({" 加固后简支梁挠度f=5Mk×Lo×Lo/(48B)=", F(f, 9, 3), "mm=Lo/", Ffit(lf, 9, 1)});

  // 15. Summary.
  std::string status;
  if (cracked) {
    rp.result({" 梁裂缝Wmax=", F(wmax, 8, 3), "mm,简支梁挠度f=", F(f, 6, 2), "mm"});
    status = line({"梁裂缝Wmax=", F(wmax, 8, 3), "mm,简支梁挠度f=", F(f, 6, 2), "mm"});
  } else {
    rp.result({" 梁不开裂,简支梁跨中挠度f=", F(f, 6, 2), "mm"});
    status = line({"梁不开裂,简支梁跨中挠度f=", F(f, 6, 2), "mm"});
  }
  finish_book(rp, status, 2);
}

}  // namespace qov::frp
