// Types 106 and 107: three-side concrete jacket with anchored stirrups.
//
// Beam of every case: b1 = 200, h01 = 400, h0 = 500, a = 40, existing C20
// (fc1 = 9.6, ft1 = 1.10), new C30 (fc2 = 14.3, ft2 = 1.43), HPB300 stirrups
// old and new (fyv1 = fyv2 = 270), existing 8 mm (As1 = 50.3) x 2 legs at
// s1 = 150: Asv1 = 100.6, Vs0 = 2 x 270 x 50.3 x 400/150 = 72432 N.
// Widened jacket: b2 = 300 and a T flange t = 90:
//   Ac = 300 x (500 - 400) + (300 - 200) x (400 - 90) = 30000 + 31000 = 61000 mm2.
// The whole result file is the routine's own (no kernel writes to it).
#include "methods/enlargement/qovb107.h"

#include "methods/enlargement/calc_fixture.h"
#include "platform/text.h"

using qov::enlargement::BeamShearInput;
using qov::enlargement::QOVB107;

namespace {

struct In107 {
  int code = 106;
  std::string name = "KL3";
  int b2 = 300;
  int t = 90;
  int is0 = 300;
  int iss = 300;
  int idg = 8;
  int jizong = 0;
  int kdz = 0;
  int kgb = 0;
  int labc = 3;
  int ldis = 0;
  float V = 250.0f;
};

class Qovb107 : public CalcFixture {
 protected:
  void run(const In107& in) {
    open_book(in.name + "s" + std::to_string(in.code));
    int CODE = in.code, IB = 200, IH0 = 500, IH01 = 400, IC0 = 20, ICS = 30, IS0 = in.is0,
        ISS = in.iss, IA = 40, IT = in.t, IB2 = in.b2, IDG = in.idg, JS = 150, JZS = 2,
        JIZONG = in.jizong, KDZ = in.kdz, KGB = in.kgb, LABC = in.labc, LDIS = in.ldis;
    float V = in.V;
    const BeamShearInput input{IB,  IH0, IH01, IA,     IB2, IT,  IC0,  ICS,  IS0, ISS,
                               IDG, JZS, JS,   JIZONG, KDZ, KGB, LABC, LDIS, V};
    QOVB107(rp, CODE, qov::enlargement::beam_shear_type(CODE), in.name, input);
    V = input.V;
    EXPECT_EQ(V, in.V);  // the pool keeps the value as entered
    expect_streams_closed();
    EXPECT_EQ(book().back(), R"(\end{document})");
  }
};

// Static existing beam with the flange: hw/b1 = (400 - 90)/200 = 1.55 <= 4,
// k1 = 0.25; Z = 1.00 x 9.6 x 200 x 400 = 768000; [V1] = 192000 N.
// Vu0 = 0.7 x 1.10 x 200 x 400 + 72432 = 61600 + 72432 = 134032 N < [V1].
// Jacket: hw/b2 = 410/300 = 1.37, k2 = 0.25; GB50367-2013 5.3.1, the whole
// section b2 x h0 with the existing concrete:
// [V] = 0.25 x 1.00 x 9.6 x 300 x 500 = 360000 N.
const Lines kStaticHead = {
    " b= 200; h01=  400; h0=  500, 翼缘高t= 90; 箍筋直径= 8mm, 箍筋肢数= 2, 箍筋间距=150mm",
};
const Lines kStaticSteps = {
    " 新增箍筋锚固在梁和楼板顶面,Ht=h0=  500mm",
    " 增设钢筋混凝土三面围套，采用加锚式或胶锚式箍筋",
    " 非抗震设计",
    // (the widths, beta_c1 = 1.00 below C50, the strengths and the existing
    // stirrups, 2 x 50.3 = 100.6 mm2 at 150, stated before use)
    " b1= 200; b2= 300mm; βc1=1.00; Fc1=  9.6; Ft1=1.10; Ft2=1.43; Fyv2=  270.MPa; Asv1=  100.6mm^2; s1=150mm",
    // (the jacket's sides, (300 - 200)/2 = 50 mm, thinner than the 60 mm of
    // a cast layer on a beam, GB50367-2013 5.5.1)
    " 新增混凝土层厚度(b2-b)/2=50mm<60mm(GB50367-2013第5.5.1条,梁、柱现浇; 喷射混凝土不小于50mm), 不满足构造要求",
    " hw/b1=  310/ 200=   1.55; [V1]=0.25×    768000.=    192.0 kN",
    " Vu0=0.7Ft1×b1×h01+Fyv1×Asv1×h01/s1",
    " =0.7×1.10× 200× 400+270.×   100.6× 400/150=      134.03kN",
    " 原梁受剪承载力取二者的较小值，即Vu0=      134.03kN",
    " 加固后梁的承载力",
    " hw/b2= 410/ 300=   1.37",
    " [V]=0.25βc1×Fc1×b2×h0=0.25×1.00× 9.6× 300× 500=      360.00kN",
};

Lines concat(std::initializer_list<Lines> parts) {
  Lines out;
  for (const Lines& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

TEST_F(Qovb107, DesignStaticGeneralLoad) {
  // V = 250 kN <= [V] = 360.00 kN.
  // Vc = 0.7 x (200 x 1.10 x 400 + 0.7 x 1.43 x 61000) + 72432
  //    = 0.7 x (88000 + 61061) + 72432 = 104342.7 + 72432 = 176774.7 N;
  // Asv2/s2 = (250000 - 176774.7)/(0.9 x 270 x 500) = 73225.3/121500 = 0.6027.
  // The result file ends with the design's answer, as the seismic design's does.
  run({});
  EXPECT_EQ(result(),
            concat({kStaticHead,
                    {" 原有砼C20; 后浇砼C30; Fc2= 14.3; 箍筋Fyv1=  270.MPa;剪力设计值V=   250.00 kN"},
                    kStaticSteps,
                    {" Asv2/s2={V-αcv(b1×Ft1×h01+αc×Ft2×Ac)-Fyv1×h01×Asv1/s1}/(αs×Fyv2×ht)=   0.6027mm^2/mm"}}));
  const Lines b = book();
  EXPECT_TRUE(InOrder(b, {
      "{" + qov::gb_pad("增大截面法三面围套加固梁斜截面受剪承载力设计", 70) + R"(}\\)",
      R"(四、输入信息\\)",
      R"(\hspace{4em}\=\ 截面宽度：\ $b_1= 200mm$\\)",
      R"(\>原截面有效高度： \ $h_{01}= 400mm$\\)",
      R"(\>T、或工字形截面翼缘高度：  \ $t=  90mm$\\)",
      R"(\>混凝土强度等级：\ C20\\)",
      R"(\>原箍筋强度等级：  \ HPB300\\)",
      R"(\>原箍筋直径= 8mm,\ 肢数=2,\ 间距=150mm\\)",
      R"(2、加固信息\\)",
      R"(\hspace{4em}\=\ 加固后截面宽度：\ $b_2= 300mm$\\)",
      R"(\>受拉钢筋合力点至砼近边距离：\ $a= 40mm$\\)",
      R"(\>加固后截面有效高度：\ $h_{0}= 500mm$\\)",
      R"(\>后浇混凝土强度等级：\ C30\\)",
      R"(\>新箍筋强度等级：  \ HPB300\\)",
      R"(\>新增箍筋锚固在梁和楼板顶面,\ $h_t=h_0= 500mm$\\)",
      R"(\>增设钢筋混凝土三面围套，采用加锚式或胶锚式箍筋\\)",
      R"(3、荷载和地震设防信息\\)",
      R"(\hspace{4em}\=\ 非抗震设计\\)",
      R"(\>一般荷载梁,\ $V=     250.000kN$\\)",
      R"(五、计算系数\\)",
      R"(\hspace{2em}1、原箍筋抗拉强度$f_{yv1}=270.N/mm^2$\\)",
      R"(\hspace{3.5em}加固箍筋抗拉强度$f_{yv2}=270.N/mm^2$\\)",
      R"(\hspace{2em}2、原混凝土抗压强度$f_{c1}= 9.6N/mm^2$\\)",
      R"(\hspace{3.5em}加固混凝土抗压强度$f_{c2}=14.3N/mm^2$\\)",
      R"(六、计算\\)",
      R"(1、原梁承载力\\[9pt])",
      R"($h_w/b_1=  310/ 200=  1.55\leq4$\\[9pt])",
      R"($[V_1]=0.25\beta_{c1}f_{c1}b_1h_{01}=0.25\times1.00\times 9.6\times 200\times 400=      192.00kN$\\[9pt])",
      R"($V_{u0}=0.7f_{t1}b_1h_{01}+f_{yv1}\frac{A_{sv1}}{s_1}h_{01}$\\[9pt])",
      R"(\indent$=0.7\times1.10\times 200\times 400+270.\times\frac{   100.6}{150}\times 400=      134.03kN$\\[9pt])",
      R"(原梁受剪承载力取二者的较小值，即$V_{u0}=      134.03kN$\\[9pt])",
      R"(2、加固后梁的承载力\\[9pt])",
      R"($A_c=b_2(h_0-h_{01})+(b_2-b_1)(h_{01}-t)$\\[9pt])",
      R"(\indent$= 300\times( 500- 400)+( 300- 200)( 400- 90)$\\[9pt])",
      R"(\indent$=   30000.+   31000.=   61000.mm^2$\\[9pt])",
      R"(按GB50367-2013第5.3.1条，取原混凝土强度$f_{c1}$和加固后截面$b_2h_0$\\[9pt])",
      R"($h_w/b_2=  410/ 300=  1.37\leq4$\\[9pt])",
      R"($[V]=0.25\beta_{c1}f_{c1}b_2h_0=0.25\times1.00\times 9.6\times 300\times 500=      360.00kN$\\[9pt])",
      R"(作用剪力不大于$[V]$,\ 满足截面限制条件。\\[9pt])",
      R"($\frac{A_{sv2}}{s_2}=\frac{V-\alpha_{cv}(b_1f_{t1}h_{01}+\alpha_cf_{t2}A_c)-f_{yv1}\frac{A_{sv1}}{s_1}h_{01}}{\alpha_sf_{yv2}h_0}$\\[9pt])",
      R"(\indent$=\frac{    250000.-0.7\times( 200\times1.10\times 400+0.7\times1.43\times   61000.)-270.\times\frac{ 100.6}{150}\times 400}{0.9\times270.\times 500}$\\[9pt])",
      R"(\indent$=   0.6027mm^2/mm$\\[9pt])",
  }));
  EXPECT_EQ(status(), "h=540mm, Asv2/s2=0.6027mm^2/mm, 新增层厚50mm<60mm不满足构造要求");
  expect_typesets();
}

TEST_F(Qovb107, DesignStaticSectionLimit) {
  struct Case {
    const char* what;
    float V;
    bool passes;
  };
  // [V] = 360000 N (exact in single precision): V equal to [V] passes; 400 kN fails.
  const Case cases[] = {
      {"V above [V]", 400.0f, false},
      {"V equal to [V]", 360.0f, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    run({.V = c.V});
    const Lines b = book();
    if (c.passes) {
      EXPECT_TRUE(InOrder(b, {R"(作用剪力不大于$[V]$,\ 满足截面限制条件。\\[9pt])"}));
      EXPECT_TRUE(Nowhere(result(), "不满足截面限制条件"));
    } else {
      EXPECT_EQ(result().back(), " 作用剪力大于[V], 不满足截面限制条件！");
      EXPECT_TRUE(InOrder(b, {R"(作用剪力大于$[V]$,\ 不满足截面限制条件！\\[9pt])",
                              R"(\end{document})"}));
      EXPECT_TRUE(Nowhere(b, R"(\frac{A_{sv2}}{s_2})"));
      EXPECT_EQ(status(), "剪力大于[V]=360.00kN,不满足截面限制条件！, 新增层厚50mm<60mm不满足构造要求");
    }
    TearDown();
  }
}

TEST_F(Qovb107, CheckStaticGeneralLoad) {
  struct Case {
    const char* what;
    float asv;
    std::string asv8;      // Asv2/s2 in the result file (F9.2) and the book (F6.3)
    std::string asv9;
    std::string vu;        // Vu before the limit, then after it (kN, F12.2)
    std::string vu_limited;
    Lines tail;            // result file after the static steps
    std::string status;
  };
  // Concrete and old stirrups: 0.7 x (1.10 x 200 x 400 + 0.7 x 1.43 x 61000)
  // + 72432 = 104342.7 + 72432 = 176774.7 N.
  const Case cases[] = {
      // Asv2/s2 = 0.5: + 0.9 x 270 x 0.5 x 500 = 60750: Vu = 237524.7 N < [V].
      {"stirrups govern", 0.5f, "     0.50", " 0.500", "      237.52", "      237.52",
       {" Vu=0.7(Ft1×b1×h01+αc×Ft2×Ac)+αs×Fyv2×Asv2×h0/s2+Fyv1×h01×Asv1/s1",
        " 加固后梁受剪承载力是二者的较小值，即Vu=      237.52kN",
        " [V]=       360.0kN;受剪承载力Vu=       237.5 kN"},
       "[V]=360.0kN;受剪承载力Vu=237.5 kN, 新增层厚50mm<60mm不满足构造要求"},
      // Asv2/s2 = 2.0: + 243000: Vu = 419774.7 N > [V] = 360000 N: [V] governs.
      {"over-reinforced jacket", 2.0f, "     2.00", " 2.000", "      419.77", "      360.00",
       {" Vu=0.7(Ft1×b1×h01+αc×Ft2×Ac)+αs×Fyv2×Asv2×h0/s2+Fyv1×h01×Asv1/s1",
        " 加固后梁受剪承载力是二者的较小值，即Vu=      360.00kN",
        " [V]=       360.0kN;受剪承载力Vu=       360.0 kN"},
       "[V]=360.0kN;受剪承载力Vu=360.0 kN, 新增层厚50mm<60mm不满足构造要求"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    run({.code = 107, .V = c.asv});
    EXPECT_EQ(result(),
              concat({kStaticHead,
                      {" 原有砼C20; 后浇砼C30; Fc2= 14.3; 箍筋Fyv1=  270.MPa;Asv/s=" + c.asv8 + "mm"},
                      kStaticSteps, c.tail}));
    EXPECT_TRUE(InOrder(book(), {
        "{" + qov::gb_pad("增大截面法三面围套加固梁斜截面受剪承载力复核", 70) + R"(}\\)",
        R"(\>一般荷载梁,\ 已知加固的箍筋量$q_{sv2}=A_{sv2}/s_2=      )" + c.asv9 + R"(mm$\\)",
        R"($V_u=0.7(f_{t1}b_1h_{01}+\alpha_cf_{t2}A_c)+\alpha_sf_{yv2}q_{sv2}h_0+f_{yv1}\frac{A_{sv1}}{s_1}h_{01}$\\[9pt])",
        R"(\indent$=0.7\times(1.10\times 200\times 400+0.7\times1.43\times  61000.)$\\[9pt])",
        R"(\indent$+0.9\times270.\times)" + c.asv9 + R"(\times 500+270.\times\frac{ 100.6}{150}\times 400$\\[9pt])",
        R"(\indent$=)" + c.vu + R"(kN$\\[9pt])",
        R"(加固后梁受剪承载力是二者的较小值，即$V_{u}=)" + c.vu_limited + R"(kN$\\[9pt])",
    }));
    EXPECT_EQ(status(), c.status);
    TearDown();
  }
}

// Case A: a = 300 from the support, no widening (b2 = b1 = 200, t = 0).
// lambda = 300/500 = 0.60 < 1.5, taken as 1.5; alpha_cv = 1.75/2.5 = 0.700.
// Vc0 = 1.75 x 1.10 x 200 x 400/2.5 = 61600; Vu0 = 61600 + 72432 = 134032 N
// (< [V1] = 192000: hw/b1 = 400/200 = 2).
// Ac = 200 x (500 - 400) = 20000 (the layer under the beam; the cover is
// not counted once more); hw/b = 500/200 = 2.5, k2 = 0.25;
// [V] = 0.25 x 1.00 x 9.6 x 200 x 500 = 240000 N.
// Vc = 0.700 x (200 x 1.10 x 400 + 0.7 x 1.43 x 20000) + 72432
//    = 0.7 x (88000 + 20020) + 72432 = 75614 + 72432 = 148046 N.
TEST_F(Qovb107, DesignConcentratedLoadChecksTheSectionLimit) {
  struct Case {
    const char* what;
    float V;
    std::string last8;   // last line of the result file
    std::string result9; // book line of the result ("" none)
    std::string status;
  };
  const Case cases[] = {
      // (200000 - 148046)/121500 = 0.4276.
      {"stirrups by calculation", 200.0f, " Asv/s=      0.4276mm^2/mm",
       R"(\indent$=      0.4276mm^2/mm$\\[9pt])", "h=540mm, Asv/s=0.4276mm^2/mm"},
      // (140000 - 148046)/121500 = -0.0662: the book's equation shows it,
      // the result file's line of the name alone says "<0".
      {"detailing stirrups", 140.0f, " Asv/s<0, 须按构造配箍筋。",
       R"(\indent$=  -0.0662mm^2/mm$,\ 须按构造配箍筋。\\[9pt])", "h=540mm, 须按构造配箍筋。"},
      // 148.046005f is the float whose 1000-fold rounds to Vc = 148046 N
      // exactly: Asv/s = 0, and the summary still says so.
      {"exactly zero", 148.046005f, " Asv/s=   0.0000mm^2/mm, 须按构造配箍筋。",
       R"(\indent$=   0.0000mm^2/mm$,\ 须按构造配箍筋。\\[9pt])", "h=540mm, 须按构造配箍筋。"},
      // 250 kN > [V] = 240 kN: the section fails and no stirrups are designed.
      {"section limit", 250.0f, " 作用剪力大于[V], 不满足截面限制条件！", "",
       "剪力大于[V]=240.00kN,不满足截面限制条件！"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    run({.name = "KL3A", .b2 = 200, .t = 0, .jizong = 1, .ldis = 300, .V = c.V});
    const Lines r = result();
    EXPECT_EQ(From(r, " hw/b1="),
              (Lines{" hw/b1=  400/ 200=   2.00; [V1]=0.25×    768000.=    192.0 kN",
                     " Vc0=1.75×1.10× 200× 400/(1.50+1)=       61.60kN",
                     " = 61600.00+270.×   100.6× 400/150=      134.03kN",
                     " 原梁受剪承载力取二者的较小值，即Vu0=      134.03kN",
                     " 加固后梁的承载力",
                     " hw/b=  500/ 200=   2.50",
                     " [V]=0.25βc1×Fc1×b2×h0=0.25×1.00× 9.6× 200× 500=      240.00kN",
                     c.last8}));
    const Lines b = book();
    EXPECT_TRUE(InOrder(b, {
        R"($\lambda=\frac{a}{h_01}=\frac{    300}{ 500}=  0.60)",
        R"(<1.5$,\ 取$\lambda=1.5$\\[9pt])",
        R"($\alpha_{cv}=\frac{1.75}{\lambda+1.0}=\frac{1.75}{1.50+1}=  0.700$\\[9pt])",
        R"($V_{c0}=\frac{1.75}{\lambda+1.0}f_{t1}b_1h_{01}=\frac{1.75}{1.50+1}\times1.10\times 200\times 400=  61.60kN$\\[9pt])",
        R"(\indent$= 61600.00+270.\times\frac{   100.6}{150}\times 400=      134.03kN$\\[9pt])",
        R"($A_c=b_1(h_0-h_{01})= 200\times( 500- 400)=   20000.mm^2$\\[9pt])",
        R"($h_w/b_2=  500/ 200=  2.50\leq4$\\[9pt])",
        R"($[V]=0.25\beta_{c1}f_{c1}b_2h_0=0.25\times1.00\times 9.6\times 200\times 500=      240.00kN$\\[9pt])",
    }));
    if (c.result9.empty()) {
      EXPECT_TRUE(InOrder(b, {R"(作用剪力大于$[V]$,\ 不满足截面限制条件！\\[9pt])"}));
      EXPECT_TRUE(Nowhere(b, R"(\frac{A_{sv2}}{s_2})"));
    } else {
      EXPECT_TRUE(InOrder(b, {
          R"(作用剪力不大于$[V]$,\ 满足截面限制条件。\\[9pt])",
          R"($\frac{A_{sv2}}{s_2}=\frac{V-\alpha_{cv}(b_1f_{t1}h_{01}+\alpha_cf_{t2}A_c)-f_{yv1}\frac{A_{sv1}}{s_1}h_{01}}{\alpha_sf_{yv2}h_t}$\\[9pt])",
          c.result9,
      }));
    }
    EXPECT_EQ(status(), c.status);
    TearDown();
  }
}

TEST_F(Qovb107, DesignConcentratedLoadBookLine) {
  run({.name = "KL3A", .b2 = 200, .t = 0, .jizong = 1, .ldis = 300, .V = 200.0f});
  EXPECT_TRUE(InOrder(book(), {
      R"(\>集中力为主,\ $a=  300mm,\ V=     200.000kN$\\)",
      R"(\indent$=\frac{    200000.-0.700\times( 200\times1.10\times 400+0.7\times1.43\times   20000.)-270.\times\frac{ 100.6}{150}\times 400}{0.9\times270.\times 500}$\\[9pt])",
  }));
  expect_typesets();
}

// Seismic design, class B (gamma_Ra = 0.85; the existing concrete at the
// older code's strengths, C20 fc1 = 10.0, ft1 = 1.1; the new at today's, C30
// fc2 = 14.3, ft2 = 1.43), span/depth above 2.5.
// [V1] = 0.20 x 1.00 x 10.0 x 200 x 400/0.85 = 160000/0.85 = 188235.3 N;
// Vu0 = (0.42 x 1.1 x 200 x 400 + 72432)/0.85 = 109392/0.85 = 128696.5 N;
// [V] = 0.20 x 1.00 x 10.0 x 300 x 500/0.85 = 300000/0.85 = 352941.2 N
//     (GB50367-2013 5.3.1, the whole section with the existing concrete);
// Vc = 0.42 x (200 x 1.1 x 400 + 0.7 x 1.43 x 61000) + 72432
//    = 0.42 x 149061 + 72432 = 62605.6 + 72432 = 135037.6 N.
TEST_F(Qovb107, DesignSeismic) {
  struct Case {
    const char* what;
    float V;
    std::string v8;  // V in the result file (F9.2)
    std::string last8;
    std::string status;
  };
  const std::string head8 =
      " Asv2/s2={γRa×V-0.6αcv(b1×Ft1×h01+αc×Ft2×Ac)-Fyv1×h01×Asv1/s1}/(αs×Fyv2×ht)=";
  const Case cases[] = {
      // (0.85 x 300000 - 135037.6)/121500 = 119962.4/121500 = 0.9873.
      {"stirrups by calculation", 300.0f, "   300.00", head8 + "   0.9873mm^2/mm",
       "h=540mm, Asv2/s2=0.9873mm^2/mm, 新增层厚50mm<60mm不满足构造要求"},
      // (0.85 x 150000 - 135037.6)/121500 = -7537.6/121500 = -0.0620: detailing.
      {"detailing stirrups", 150.0f, "   150.00", head8 + "  -0.0620mm^2/mm, 须按构造配箍筋。",
       "h=540mm, 须按构造配箍筋。, 新增层厚50mm<60mm不满足构造要求"},
      {"section limit", 360.0f, "   360.00", " 作用剪力大于[V], 不满足截面限制条件！",
       "剪力大于[V]=352.94kN,不满足截面限制条件！, 新增层厚50mm<60mm不满足构造要求"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    run({.name = "KL3E", .kdz = 1, .kgb = 1, .labc = 2, .V = c.V});
    EXPECT_EQ(result(),
              (Lines{kStaticHead[0],
                     " 原有砼C20; 后浇砼C30; Fc2= 14.3; 箍筋Fyv1=  270.MPa;剪力设计值V=" + c.v8 + " kN",
                     " 新增箍筋锚固在梁和楼板顶面,Ht=h0=  500mm",
                     " 增设钢筋混凝土三面围套，采用加锚式或胶锚式箍筋",
                     " 抗震设计：B类建筑, γRa= 0.8500",
                     // (the B-class existing C20 at the older code's fc 10.0)
                     " b1= 200; b2= 300mm; βc1=1.00; Fc1= 10.0; Ft1=1.10; Ft2=1.43; Fyv2=  270.MPa; Asv1=  100.6mm^2; s1=150mm",
                     " 新增混凝土层厚度(b2-b)/2=50mm<60mm(GB50367-2013第5.5.1条,梁、柱现浇; 喷射混凝土不小于50mm), 不满足构造要求",
                     " Vu0=(0.42Ft1×b1×h01+Fyv1×Asv1×h01/s1)/γRa",
                     " 原梁受剪承载力取二者的较小值，即Vu0=      128.70kN",
                     " 加固后梁的承载力",
                     " hw/b2=   1.37 Ac=b2×(h0-h01)+(b2-b)×(h01-t)=   61000.mm^2",
                     " 跨高比＞2.5; [V]=0.20βc1×Fc1×b2×h0/γRa=0.20×1.00×10.0× 300× 500/0.8500= 352.94kN",
                     c.last8}));
    EXPECT_EQ(status(), c.status);
    TearDown();
  }
}

TEST_F(Qovb107, DesignSeismicBookLines) {
  run({.name = "KL3E", .kdz = 1, .kgb = 1, .labc = 2, .V = 300.0f});
  EXPECT_TRUE(InOrder(book(), {
      R"(\hspace{4em}\=\ 抗震设计：B类建筑\\)",
      R"(\>跨高比L/h＞2.5\\)",
      R"(\hspace{2em}2、原混凝土抗压强度$f_{c1}=10.0N/mm^2$\\)",
      R"(\hspace{3.5em}加固混凝土抗压强度$f_{c2}=14.3N/mm^2$\\)",
      R"($[V_1]=0.20\beta_{c1}f_{c1}b_1h_{01}/\gamma_{Ra}=0.20\times1.00\times10.0\times 200\times 400/0.8500=      188.24kN$\\[9pt])",
      R"(\indent$=(0.42\times1.10\times 200\times 400+270.\times\frac{ 100.6}{150}\times 400)/0.8500=      128.70kN$\\[9pt])",
      R"(跨高比$>2.5$,\ $[V]=0.20\beta_{c1}f_{c1}b_2h_0/\gamma_{Ra}=0.20\times1.00\times10.0\times 300\times 500/0.8500= 352.94kN$\\[9pt])",
      R"(作用剪力不大于$[V]$,\ 满足截面限制条件。\\[9pt])",
      R"(\begin{small})",
      R"(\indent$=\frac{0.8500\times    300000.-0.42\times( 200\times1.10\times 400+0.7\times1.43\times   61000.)-270.\times\frac{ 100.6}{150}\times 400}{0.9\times270.\times 500}$\\[9pt])",
      R"(\end{small})",
      R"(\indent$=   0.9873mm^2/mm$\\[9pt])",
  }));
  EXPECT_TRUE(Nowhere(book(), "h_w/b"));  // no section coefficient by hw/b in seismic design
}

// Seismic check, class C (gamma_Ra = 0.85, current strengths), span/depth at
// most 2.5: [V1] = 0.15 x 768000/0.85 = 135529.4 N;
// Vu0 = (0.42 x 1.10 x 200 x 400 + 72432)/0.85 = 128696.5 N;
// [V] = 0.15 x 1.00 x 9.6 x 300 x 500/0.85 = 216000/0.85 = 254117.6 N (GB50367-2013
// 5.3.1 with the existing concrete);
// Vu = [0.42 x (88000 + 61061) + 0.9 x 270 x 0.5 x 500 + 72432]/0.85
//    = (62605.6 + 60750 + 72432)/0.85 = 195787.6/0.85 = 230338.4 N < [V].
TEST_F(Qovb107, CheckSeismic) {
  run({.code = 107, .name = "KL3C", .kdz = 1, .V = 0.5f});
  EXPECT_EQ(From(result(), " 抗震设计："),
            (Lines{" 抗震设计：C类建筑, γRa= 0.8500",
                   " b1= 200; b2= 300mm; βc1=1.00; Fc1=  9.6; Ft1=1.10; Ft2=1.43; Fyv2=  270.MPa; Asv1=  100.6mm^2; s1=150mm",
                   " 新增混凝土层厚度(b2-b)/2=50mm<60mm(GB50367-2013第5.5.1条,梁、柱现浇; 喷射混凝土不小于50mm), 不满足构造要求",
                   " Vu0=(0.42Ft1×b1×h01+Fyv1×Asv1×h01/s1)/γRa",
                   " 原梁受剪承载力取二者的较小值，即Vu0=      128.70kN",
                   " 加固后梁的承载力",
                   " hw/b2=   1.37 Ac=b2×(h0-h01)+(b2-b)×(h01-t)=   61000.mm^2",
                   " 跨高比≤2.5; [V]=0.15βc1×Fc1×b2×h0/γRa=0.15×1.00× 9.6× 300× 500/0.8500= 254.12kN",
                   " 加固后梁受剪承载力是二者的较小值，即Vu=      230.34kN",
                   " [V]=       254.1kN;受剪承载力Vu=       230.3 kN"}));
  EXPECT_TRUE(InOrder(book(), {
      R"(\>跨高比L/h≤2.5\\)",
      R"(\>一般荷载梁,\ 已知加固的箍筋量$q_{sv2}=A_{sv2}/s_2=       0.500mm$\\)",
      R"(\indent$=\frac{1}{0.8500}[0.42\times(1.10\times 200\times 400+0.7\times1.43\times  61000.)$\\[9pt])",
      R"(\indent$+0.9\times270.\times 0.500\times 500+270.\times\frac{ 100.6}{150}\times 400]$\\[9pt])",
      R"(\indent$=      230.34kN$\\[9pt])",
  }));
  EXPECT_EQ(status(), "[V]=254.1kN;受剪承载力Vu=230.3 kN, 新增层厚50mm<60mm不满足构造要求");
  expect_typesets();
}

TEST_F(Qovb107, InputReportByDiameterAndGrades) {
  struct Case {
    int idg, is0, iss;
    std::string line8;
    Lines book;
  };
  const Case cases[] = {
      {7, 300, 335,
       " b= 200; h01=  400; h0=  500, 翼缘高t= 90; 箍筋直径=6.5mm, 箍筋肢数= 2, 箍筋间距=150mm",
       {R"(\>原箍筋强度等级：  \ HPB300\\)", R"(\>原箍筋直径=6.5mm,\ 肢数=2,\ 间距=150mm\\)",
        R"(\>新箍筋强度等级：  \ HRB335\\)"}},
      {10, 335, 300,
       " b= 200; h01=  400; h0=  500, 翼缘高t= 90; 箍筋直径=10mm, 箍筋肢数= 2, 箍筋间距=150mm",
       {R"(\>原箍筋强度等级：  \ HRB335\\)", R"(\>原箍筋直径=10mm,\ 肢数=2,\ 间距=150mm\\)",
        R"(\>新箍筋强度等级：  \ HPB300\\)"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.idg);
    SetUp();
    run({.code = 107, .is0 = c.is0, .iss = c.iss, .idg = c.idg, .V = 0.5f});
    EXPECT_EQ(result().front(), c.line8);
    EXPECT_TRUE(InOrder(book(), c.book));
    TearDown();
  }
}

TEST_F(Qovb107, AddedAreaWidenedOrNot) {
  struct Case {
    int b2;
    std::string line8;
    Lines book;
  };
  const Case cases[] = {
      // b2 = b1: Ac = 200 x (500 - 400) = 20000, below the 20500 of a jacket
      // 1 mm wider (the cover a was counted once more before: 28000).
      {200, " hw/b=  500/ 200=   2.50",
       {R"($A_c=b_1(h_0-h_{01})= 200\times( 500- 400)=   20000.mm^2$\\[9pt])"}},
      // b2 = b1 + 1: Ac = 201 x 100 + 1 x (400 - 0) = 20100 + 400 = 20500.
      {201, " hw/b2= 500/ 201=   2.49",
       {R"($A_c=b_2(h_0-h_{01})+(b_2-b_1)(h_{01}-t)$\\[9pt])",
        R"(\indent$= 201\times( 500- 400)+( 201- 200)( 400-  0)$\\[9pt])",
        R"(\indent$=   20100.+     400.=   20500.mm^2$\\[9pt])"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.b2);
    SetUp();
    run({.code = 107, .b2 = c.b2, .t = 0, .V = 0.5f});
    EXPECT_TRUE(InOrder(result(), {" 加固后梁的承载力", c.line8}));
    EXPECT_TRUE(InOrder(book(), c.book));
    TearDown();
  }
}

}  // namespace
