// Type 105: shear capacity of a beam strengthened by a U-stirrup enlargement.
//
// Beam of every case: b = 200, h01 = 400, t = 0, existing C20, new C30, HPB300
// stirrups (fyv0 = 270) of 8 mm (Asv1 = 50.3), 2 legs at s0 = 150, so
// n Asv1 = 100.6; h0 = 520 (dh = 120) unless said.
// Existing beam (RCBV103, h = 440, h0 = 400), static: [V1] = 0.25 x 9.6 x 200
// x 400 = 192000 N; Vu0 = 0.7 x 1.10 x 200 x 400 + 270 x 100.6 x 400/150
// = 61600 + 72432 = 134032 N.
#include "methods/enlargement/qovbv105.h"

#include "methods/enlargement/calc_fixture.h"

using qov::enlargement::BeamShearInput;
using qov::enlargement::QOVBV105;

namespace {

struct In105 {
  std::string name = "KL2";
  int h0 = 520;
  int jizong = 0;
  int kdz = 0;
  int kgb = 0;
  int labc = 3;
  int ldis = 0;
};

class Qovbv105 : public CalcFixture {
 protected:
  void run(const In105& in) {
    open_book(in.name + "s105");
    int IB = 200, IH0 = in.h0, IH01 = 400, IC0 = 20, ICS = 30, IS0 = 300, ISS = 400, IT = 0,
        IDG = 8, JS = 150, JZS = 2, JIZONG = in.jizong, KDZ = in.kdz, KGB = in.kgb,
        LABC = in.labc, LDIS = in.ldis;
    BeamShearInput input{.IB = IB,   .IH0 = IH0, .IH01 = IH01, .IT = IT,   .IC0 = IC0,
                         .ICS = ICS, .IS0 = IS0, .ISS = ISS,   .IDG = IDG, .JZS = JZS,
                         .JS = JS,   .JIZONG = JIZONG, .KDZ = KDZ, .KGB = KGB, .LABC = LABC,
                         .LDIS = LDIS};
    QOVBV105(rp, in.name, input);
    expect_streams_closed();
  }
};

TEST_F(Qovbv105, StaticGeneralLoadResistanceGoverns) {
  // hw/b = 520/200 = 2.6 <= 4: s = 0.25; GB50367-2013 5.3.1 with the existing
  // concrete (C20, fc0 9.6) over b h0: [V] = 0.25 x 1.00 x 9.6 x 200 x 520 = 249600 N.
  // Vcs = 0.7 x 200 x (1.10 x 400 + 0.7 x 1.43 x 120) + 270 x 100.6 x 520/150
  //     = 140 x (440 + 120.12) + 94161.6 = 78416.8 + 94161.6 = 172578.4 N,
  // below [V]: Vu = 172.58 kN.
  // (beta_c0 = 1.00, the existing C20 below C50, stated in the second record.)
  run({});
  const Lines r = result();
  ASSERT_GE(r.size(), 4u);
  EXPECT_EQ(Lines(r.begin(), r.begin() + 4),
            (Lines{" b= 200; h01=  400; h0=  520; 箍筋直径= 8 mm",
                   " 原有砼C20; 后浇砼C30; Fc= 14.3; βc0=1.00; 箍筋Fyv0=  270.MPa",
                   " 受拉区增设配筋混凝土层，并采用U形箍与原箍筋逐个焊接", " 非抗震设计"}));
  EXPECT_EQ(From(r, " 原梁承载力Vu0="),
            (Lines{" 原梁承载力Vu0=      134.03kN",
                   " hw/b=  520/ 200=   2.60",
                   " [V]=0.25βc0×Fc0×b×h0=0.25×1.00× 9.6× 200× 520=    249.6 kN",
                   " Vsc=0.7b[Ft0×h01+αc×Ft(h0-h01)]+Fyv0×h0×Asv0/s0",
                   " =0.7× 200×[1.10× 400+0.7×1.43×( 520- 400)]+270.× 520× 100.6/150=      172.58 kN",
                   " Vcs=      172.58kN",
                   " 取Vcs与剪压比限值二者较小值Vu=      172.58kN"}));
  const Lines b = book();
  EXPECT_TRUE(InOrder(b, {
      R"(\>原箍筋强度等级：  \ HPB300\\)",
      R"(\>原箍筋直径= 8mm,\ 肢数=2,\ 间距=150mm\\)",
      R"(\hspace{4em}\=\ 加固后截面有效高度：\ $h_{0}= 520mm$\\)",
      R"(\>受拉区增设配筋混凝土层，并采用U形箍与原箍筋逐个焊接\\)",
      R"(\>后浇混凝土强度等级：\ C30\\)",
      R"(\hspace{4em}\=\ 非抗震设计\\)",
      R"(\>一般荷载梁\\)",
      R"(\hspace{2em}1、原箍筋抗拉强度$f_{yv0}=270.N/mm^2$\\)",
      R"(\hspace{2em}2、原混凝土抗压强度$f_{c0}= 9.6N/mm^2$\\)",
      R"(\hspace{3.5em}加固混凝土抗压强度$f_{c}=14.3N/mm^2$\\)",
      R"(一、原构件截面受剪承载力计算\\[9pt])",
      R"(原梁承载力$V_{u0}=      134.03kN$\\[9pt])",
      R"(二、加固后截面受剪承载力计算\\[9pt])",
      R"(1、验算截面尺寸\\[9pt])",
      R"($h_w/b=  520/ 200=  2.60\leq4$\\[9pt])",
      R"(按GB50367-2013第5.3.1条，取原混凝土强度$f_{c0}$和加固后截面$bh_0$\\[9pt])",
      R"($[V]=0.25\beta_{c0}f_{c0}bh_0=0.25\times1.00\times 9.6\times 200\times 520=      249.60kN$\\[9pt])",
      R"(2、判别配箍是否足够\\[9pt])",
      R"(由《混凝土结构加固设计规范》GB50367-2013式(5.3.2-1)\\[9pt])",
      R"($V_{sc}=0.7b[f_{t0}h_{01}+\alpha_cf_t(h_0-h_{01})]+f_{yv0}\frac{A_{sv0}}{s_0}h_0$\\[9pt])",
      R"(\indent$=0.7\times 200\times[1.10\times 400+0.7\times1.43\times( 520- 400)]+270.\times\frac{ 100.6}{150}\times 520$\\[9pt])",
      R"(\indent$=      172.58kN$\\[9pt])",
      R"(取与剪压比限值二者较小值$V_u=      172.58kN$\\[9pt])",
      R"(\end{document})",
  }));
  EXPECT_EQ(status(), "取Vcs与剪压比限值二者较小值Vu=172.58kN");
  expect_typesets();
}

TEST_F(Qovbv105, SeismicClassAUsesOlderStrengths) {
  // Class A: gamma_Ra = 0.7225; the existing concrete at the older code's
  // values (C20: ft0 1.1, fc0 10.0), the new concrete at today's (C30: ft 1.43,
  // fc 14.3).
  // Existing beam (RCBV103, seismic, span/depth above 2.5):
  //   [V1] = 0.20 x 9.6 x 200 x 400/0.7225 = 153600/0.7225 = 212595.2 N;
  //   Vu0 = (0.42 x 1.10 x 200 x 400 + 270 x 100.6 x 400/150)/0.7225
  //       = (36960 + 72432)/0.7225 = 151407.6 N.
  // [V] = 0.20 x 1.00 x 10.0 x 200 x 520/0.7225 = 208000/0.7225 = 287889.3 N
  //     (GB50367-2013 5.3.1 with the existing concrete, 0.20 of 11.3.3).
  // Vcs = (0.42 x 200 x (1.1 x 400 + 0.7 x 1.43 x 120) + 94161.6)/0.7225
  //     = (84 x 560.12 + 94161.6)/0.7225 = 141211.7/0.7225 = 195448.7 N: Vu = 195.45 kN.
  run({.name = "KL2E", .kdz = 1, .kgb = 1, .labc = 1});
  const Lines r = result();
  ASSERT_GE(r.size(), 4u);
  EXPECT_EQ(r[1], " 原有砼C20; 后浇砼C30; Fc= 14.3; βc0=1.00; 箍筋Fyv0=  270.MPa");
  EXPECT_EQ(r[3], " 抗震设计：A类建筑, γRa= 0.7225");
  EXPECT_EQ(From(r, " 原梁承载力Vu0="),
            (Lines{" 原梁承载力Vu0=      151.41kN",
                   " 跨高比＞2.5; [V]=0.20βc0×Fc0×b×h0/γRa=0.20×1.00×10.0× 200× 520/0.7225=      287.89 kN",
                   " Vcs=0.42b[Ft0×h01+0.7Ft×(h0-h01)]/γRa+Fyv0×Asv0×h0/(s0×γRa)",
                   " Vcs=      195.45kN",
                   " 取Vcs与剪压比限值二者较小值Vu=      195.45kN"}));
  EXPECT_TRUE(InOrder(book(), {
      R"(\hspace{4em}\=\ 抗震设计：A类建筑\\)",
      R"(\>跨高比L/h＞2.5\\)",
      R"(\>一般荷载梁\\)",
      R"(\hspace{2em}2、原混凝土抗压强度$f_{c0}=10.0N/mm^2$\\)",
      R"(\hspace{3.5em}加固混凝土抗压强度$f_{c}=14.3N/mm^2$\\)",
      R"($[V]=0.20\beta_{c0}f_{c0}bh_0/\gamma_{Ra}=0.20\times1.00\times10.0\times 200\times 520/0.7225=      287.89kN$\\[9pt])",
      R"($V_c=\frac{0.42}{\gamma_{Ra}}b[f_{t0}h_{01}+0.7f_t(h_0-h_{01})]+\frac{f_{yv0}}{\gamma_{Ra}}\frac{A_{sv0}}{s_0}h_0$\\[9pt])",
      R"(\indent$=\frac{0.42}{0.7225}\times 200\times[1.10\times 400+0.7\times1.43\times( 520- 400)]+\frac{270.}{0.7225}\times\frac{  100.6}{ 150}\times 520$\\[9pt])",
      R"(\indent$=      195.45kN$\\[9pt])",
      R"(取与剪压比限值二者较小值$V_u=      195.45kN$\\[9pt])",
  }));
  EXPECT_EQ(status(), "取Vcs与剪压比限值二者较小值Vu=195.45kN");
}

TEST_F(Qovbv105, ConcentratedLoadHoldsLambdaAtThree) {
  // a = 1800: lambda = 1800/520 = 3.46 > 3, taken as 3; alpha_cv = 1.75/4 = 0.4375.
  // Existing beam: lambda = 1800/400 = 4.5, held at 3: Vc = 1.75 x 1.10 x 200 x
  // 400/4 = 38500; Vu0 = 38500 + 72432 = 110932 N.
  // Vcs = 0.4375 x 200 x 560.12 + 94161.6 = 49010.5 + 94161.6 = 143172.1 N
  // (below [V] = 249600 N).
  run({.jizong = 1, .ldis = 1800});
  EXPECT_EQ(From(result(), " 原梁承载力Vu0="),
            (Lines{" 原梁承载力Vu0=      110.93kN",
                   " hw/b=  520/ 200=   2.60",
                   " [V]=0.25βc0×Fc0×b×h0=0.25×1.00× 9.6× 200× 520=    249.6 kN",
                   " Vsc=αcv×b[Ft0×h01+αc×Ft(h0-h01)]+Fyv0×h0×Asv0/s0",
                   " =0.438× 200×[1.10× 400+0.7×1.43×( 520- 400)]+270.× 520× 100.6/150=      143.17 kN",
                   " λ=   3.00; Vc=  143.2 kN",
                   " 取Vcs与剪压比限值二者较小值Vu=      143.17kN"}));
  EXPECT_TRUE(InOrder(book(), {
      R"(\>集中力为主,\ $a= 1800mm$\\)",
      R"($\lambda=\frac{a}{h_0}=\frac{   1800}{ 520}=  3.46>3$,\ 取$\lambda=3$\\[9pt])",
      R"($\alpha_{cv}=\frac{1.75}{\lambda+1.0}=\frac{1.75}{3.00+1}=  0.438$\\[9pt])",
      R"($V_{sc}=\alpha_{cv}b[f_{t0}h_{01}+\alpha_cf_t(h_0-h_{01})]+f_{yv0}\frac{A_{sv0}}{s_0}h_0$\\[9pt])",
      R"(\indent$= 0.438\times 200\times[1.10\times 400+0.7\times1.43\times( 520- 400)]+270.\times\frac{ 100.6}{150}\times 520$\\[9pt])",
      R"(\indent$=      143.17kN$\\[9pt])",
  }));
  EXPECT_EQ(status(), "取Vcs与剪压比限值二者较小值Vu=143.17kN");
}

TEST_F(Qovbv105, NoAddedDepthLeavesTheExistingBeam) {
  // h0 = h01 = 400: dh = 0, [V] = 0.25 x 9.6 x 200 x 400 = 192000 N = [V1] and
  // the new concrete adds nothing: Vcs = 0.7 x 200 x 1.10 x 400 + 72432 = 134032 N.
  run({.h0 = 400});
  EXPECT_EQ(From(result(), " [V]="),
            (Lines{" [V]=0.25βc0×Fc0×b×h0=0.25×1.00× 9.6× 200× 400=    192.0 kN",
                   " Vsc=0.7b[Ft0×h01+αc×Ft(h0-h01)]+Fyv0×h0×Asv0/s0",
                   " =0.7× 200×[1.10× 400+0.7×1.43×( 400- 400)]+270.× 400× 100.6/150=      134.03 kN",
                   " Vcs=      134.03kN",
                   " 取Vcs与剪压比限值二者较小值Vu=      134.03kN"}));
}

}  // namespace
