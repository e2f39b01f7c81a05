// Type 104: the new concrete that a U-stirrup enlargement needs for a given h0.
//
// Beam of every case: b = 200, h01 = 400, t = 0, C20 (fc0 = 9.6, ft0 = 1.10),
// HPB300 stirrups (fyv0 = 270) of 8 mm (Asv1 = 50.3), 2 legs at s0 = 150.
// Existing beam (WUGBMVC, h = 440, h0 = 400, general or concentrated load with
// lambda = a/400 held at 1.5, where 1.75/2.5 = 0.7 as well):
//   Vc = 0.7 x 1.10 x 200 x 400 = 61600; Vs = 270 x 100.6 x 400/150 = 72432;
//   Vu0 = 134032 N = 134.03 kN (the limit 0.25 x 9.6 x 200 x 400 = 192000 is larger).
#include "methods/enlargement/qovbv104.h"

#include "methods/enlargement/calc_fixture.h"

using qov::enlargement::BeamShearInput;
using qov::enlargement::QOVBV104;

namespace {

struct In104 {
  std::string name = "KL1";
  int h0 = 500;
  int jizong = 0;
  int ldis = 0;
  float V = 165.0f;
};

class Qovbv104 : public CalcFixture {
 protected:
  void run(const In104& in) {
    open_book(in.name + "s104");
    int CODE = 104, IB = 200, IH0 = in.h0, IH01 = 400, IC0 = 20, IS0 = 300, ISS = 400, IA = 25,
        IB2 = 0, IT = 0, IDG = 8, JS = 150, JZS = 2, JIZONG = in.jizong, KDZ = 0, KGB = 0,
        LABC = 3, LDIS = in.ldis;
    float V = in.V;
    std::string NAME = in.name;
    BeamShearInput input{.IB = IB,   .IH0 = IH0, .IH01 = IH01, .IA = IA,         .IB2 = IB2,
                         .IT = IT,   .IC0 = IC0, .IS0 = IS0,   .ISS = ISS,       .IDG = IDG,
                         .JZS = JZS, .JS = JS,   .JIZONG = JIZONG, .KDZ = KDZ,   .KGB = KGB,
                         .LABC = LABC, .LDIS = LDIS, .V = V};
    QOVBV104(rp, CODE, NAME, input);
    V = input.V;
    EXPECT_EQ(V, in.V);  // the pool keeps the force in kN
    expect_streams_closed();
  }
};

// Section limit with the existing concrete at h0 = 500: hw/b = 500/200 = 2.5,
// s = 0.25; [V] = 0.25 x 1.00 x 9.6 x 200 x 500 = 240000 N.
// V0 (general load) = 0.7 x 200 x 1.10 x 400 + 270 x 100.6 x 500/150
//                   = 61600 + 90540 = 152140 N.
TEST_F(Qovbv104, GeneralLoadFindsTheGrade) {
  // V = 165: ft = (165000 - 152140)/(0.49 x 200 x 100) = 12860/9800 = 1.312,
  // above 1.27 (C25) and not above 1.43: C30.
  run({});
  const Lines r = result();
  ASSERT_GE(r.size(), 4u);
  EXPECT_EQ(Lines(r.begin(), r.begin() + 4),
            (Lines{" b= 200; h01=  400; h0=  500; 箍筋直径= 8 mm",
                   " 原有砼C20; Fc=  9.6; 箍筋Fyv0=  270.MPa;剪力设计值V=   165.00 kN",
                   " 受拉区增设配筋混凝土层，并采用U形箍与原箍筋逐个焊接", " 非抗震设计"}));
  EXPECT_EQ(From(r, " hw/b="), (Lines{" hw/b=  500/ 200=   2.50; [V]=    240.0 kN",
                                      " 求得Ft= 1.312MPa,需要混凝土强度等级为：C30"}));
  const Lines b = book();
  EXPECT_TRUE(InOrder(b, {
      R"(四、输入信息\\)",
      R"(\hspace{4em}\=\ 截面宽度：\ $b= 200mm$\\)",
      R"(\>原截面有效高度： \ $h_{01}= 400mm$\\)",
      R"(\>T、或工字形截面翼缘高度：  \ $t=   0mm$\\)",
      R"(\>混凝土强度等级：\ C20\\)",
      R"(\>钢筋强度等级：  \ HPB300\\)",
      R"(\>原箍筋直径= 8mm,\ 肢数=2,\ 间距=150mm\\)",
      R"(\hspace{4em}\=\ 加固后截面有效高度：\ $h_{0}= 500mm$\\)",
      R"(\hspace{4em}\=\ 非抗震设计\\)",
      R"(\>一般荷载梁,\ $V=     165.000kN$\\)",
      R"(\hspace{2em}1、原箍筋抗拉强度$f_{yv0}=270.N/mm^2$\\)",
      R"(\hspace{2em}2、原混凝土抗压强度$f_{c0}= 9.6N/mm^2$\\)",
      R"(一、原构件截面受剪承载力计算\\[9pt])",
      R"(二、加固后截面受剪承载力计算\\[9pt])",
      R"(1、验算截面尺寸\\[9pt])",
      R"($h_w/b=  500/ 200=  2.50\leq4$\\[9pt])",
      R"(先按原混凝土强度,\ 验算截面尺寸\\[9pt])",
      R"($0.25\beta_{c0}f_{c0}bh_0=0.25\times1.00\times 9.6\times 200\times 500=      240.00kN$\\[9pt])",
      R"($\geq V$满足截面限制条件！\\[9pt])",
      R"(2、判别是否需要按计算配箍\\[9pt])",
      R"(由《混凝土结构加固设计规范》GB50367-2013式(5.3.2-1)\\[9pt])",
      R"($V_0=0.7bf_{t0}h_{01}+f_{yv0}\frac{A_{sv0}}{s_0}h_0$\\[9pt])",
      R"(\indent$=0.7\times 200\times1.10\times 400+270.\times\frac{ 100.6}{150}\times 500=      152.14kN$\\[9pt])",
      R"($f_t=\frac{V-V_0}{0.7\alpha_cb(h_0-h_{01})}$\\[9pt])",
      R"(\indent$=\frac{    165000.-    152140.}{0.7\times0.7\times 200\times( 500- 400)}=1.312MPa$\\[9pt])",
      R"(求得$f_t=$ 1.312MPa,需要混凝土强度等级为：C30\\[9pt])",
  }));
  EXPECT_EQ(b.back(), R"(\end{document})");
  EXPECT_EQ(status(), "求得Ft= 1.312MPa,需混凝土为：C30");
  expect_typesets();
}

TEST_F(Qovbv104, ConcentratedLoadClampsLambdaAndNeedsMoreThanC80) {
  // a = 300: lambda = 300/500 = 0.60 < 1.5, taken as 1.5; alpha_cv = 1.75/2.5 = 0.700.
  // V0 = 0.7 x 200 x 1.10 x 400 + 90540 = 152140 N;
  // V = 200: ft = (200000 - 152140)/(0.7 x 0.7 x 200 x 100) = 47860/9800 = 4.884 > 2.22.
  run({.jizong = 1, .ldis = 300, .V = 200.0f});
  EXPECT_EQ(From(result(), " hw/b="), (Lines{" hw/b=  500/ 200=   2.50; [V]=    240.0 kN",
                                              " 求得Ft= 4.884MPa,需要混凝土强度等级超过C80"}));
  EXPECT_TRUE(InOrder(book(), {
      R"(\>集中力为主,\ $a=  300mm,\ V=     200.000kN$\\)",
      R"($\lambda=\frac{a}{h_0}=\frac{  300}{ 500}=  0.60<1.5$,\ 取$\lambda=1.5$\\[9pt])",
      R"($\alpha_{cv}=\frac{1.75}{\lambda+1.0}=\frac{1.75}{1.50+1}=  0.700$\\[9pt])",
      R"(由《混凝土结构加固设计规范》GB50367-2013式(5.3.2-1)\\[9pt])",
      R"($V_0=\alpha_{cv}bf_{t0}h_{01}+f_{yv0}\frac{A_{sv0}}{s_0}h_0$\\[9pt])",
      R"(\indent$= 0.700\times 200\times1.10\times 400+270.\times\frac{ 100.6}{150}\times 500=      152.14kN$\\[9pt])",
      R"($f_t=\frac{V-V_0}{\alpha_{cv}\alpha_cb(h_0-h_{01})}$\\[9pt])",
      R"(\indent$=\frac{    200000.-    152140.}{  0.700\times0.7\times 200\times( 500- 400)}=4.884MPa$\\[9pt])",
      R"(求得$f_t=$ 4.884MPa,需要混凝土强度等级超过C80\\[9pt])",
  }));
  EXPECT_EQ(status(), "求得Ft= 4.884MPa,需混凝土超过C80");
}

TEST_F(Qovbv104, OutcomesWithoutAGrade) {
  struct Case {
    const char* what;
    float V;
    Lines tail;          // result file from the section-limit line (or the last line)
    Lines book;          // book lines in order
    std::string status;
    const char* absent;  // a step the book must not reach ("" none)
  };
  const Case cases[] = {
      // 100 kN <= Vu0 = 134.03 kN: no strengthening; the summary squeezed twice.
      {"existing beam suffices", 100.0f,
       {" 原梁受剪承载力Vu0=      134.03kN≥V=   100.00kN,不必加固！"},
       {R"(原梁受剪承载力$V_{u0}=      134.03kN\geq V=   100.00kN,$不必加固！\\)"},
       "Vu0=134.03kN≥V=100.00kN,不必加固！", "二、加固后截面受剪承载力计算"},
      // 250 kN > [V] = 240 kN: the section fails, no grade is proposed.
      {"section limit fails", 250.0f,
       {" hw/b=  500/ 200=   2.50; [V]=    240.0 kN",
        "剪力不满足截面限制条件！[V]=0.25βc×Fc×b×h0=    240.0 kN"},
       {R"($< V$不满足截面限制条件！\\[9pt])"},
       "剪力不满足截面限制条件！[V]=    240.0 kN", "2、判别是否需要按计算配箍"},
      // 140 kN > Vu0 but < V0 = 152.14 kN (the stirrups count over h0 = 500):
      // ft = (140000 - 152140)/9800 < 0.
      {"no stronger concrete needed", 140.0f,
       {" hw/b=  500/ 200=   2.50; [V]=    240.0 kN", " 不需要提高混凝土强度等级"},
       {R"(\indent$=\frac{    140000.-    152140.}{0.7\times0.7\times 200\times( 500- 400)}<0$\\[9pt])",
        R"(不需要提高混凝土强度等级\\[9pt])"},
       "不需要提高混凝土强度等级", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    run({.V = c.V});
    const Lines r = result();
    const Lines b = book();
    if (c.tail.size() == 1) {
      EXPECT_EQ(r.back(), c.tail[0]);
    } else {
      EXPECT_EQ(From(r, " hw/b="), c.tail);
    }
    if (*c.absent) {
      EXPECT_TRUE(Nowhere(b, c.absent));
    }
    EXPECT_TRUE(InOrder(b, c.book));
    EXPECT_TRUE(Nowhere(b, "求得"));
    EXPECT_EQ(b.back(), R"(\end{document})");
    EXPECT_EQ(status(), c.status);
    TearDown();
  }
}

// h0 = h01 = 400: the new layer has no depth, so ft = (V - V0)/0 has no value.
// [V] = 0.25 x 9.6 x 200 x 400 = 192000 N; V0 = 61600 + 270 x 100.6 x 400/150
// = 134032 N, the existing beam's own capacity, so V = 150 kN exceeds V0: no
// grade of a layer that is not there can help, and the outcome says so (no
// infinite ft, no division's garbage).
TEST_F(Qovbv104, NoAddedDepthHasNoGradeToFind) {
  run({.name = "KL1B", .h0 = 400, .V = 150.0f});
  const Lines r = result();
  EXPECT_EQ(From(r, " hw/b="), (Lines{" hw/b=  400/ 200=   2.00; [V]=    192.0 kN",
                                      " h0=h01, V>V0, 无新增混凝土层，无强度等级可求，不满足受剪要求！"}));
  const Lines b = book();
  EXPECT_TRUE(InOrder(b, {
      R"($0.25\beta_{c0}f_{c0}bh_0=0.25\times1.00\times 9.6\times 200\times 400=      192.00kN$\\[9pt])",
      R"(\indent$=0.7\times 200\times1.10\times 400+270.\times\frac{ 100.6}{150}\times 400=      134.03kN$\\[9pt])",
      R"($h_0=h_{01}= 400mm$,\ 无新增混凝土层\\[9pt])",
      R"($V>V_0$,\ 无新增混凝土层，无强度等级可求，不满足受剪要求！\\[9pt])",
  }));
  EXPECT_TRUE(Nowhere(r, "*"));
  EXPECT_TRUE(Nowhere(b, "**"));
  EXPECT_TRUE(Nowhere(b, "infty"));
  EXPECT_EQ(status(), "h0=h01,V>V0,无新增混凝土层,无强度等级可求,不满足受剪要求！");
  expect_typesets();
}

}  // namespace
