// Types 904 (design) and 905 (check) end to end: a frame joint enlarged
// from 400 x 500 to 600 x 700 with new C40 concrete and new HRB400 stirrups,
// entered into dialog 103; values worked out by hand, books typeset.
#include <gtest/gtest.h>

#include <string>

#include "e2e/e2e_support.h"
#include "platform/text.h"

using qov::e2e::expect_in_order;
using qov::e2e::Outcome;
using qov::e2e::Session;

namespace {

Session& enter_904(Session& s, int code, const std::string& member, double vj) {
  s.open(code);
  s.set(1029, member).set(1122, 400).set(1123, 500).set(1120, 250).set(1121, 600);
  s.set(1119, 600).set(1090, 700).set(1043, 1000.0);
  if (code == 904) s.set(1046, vj);
  s.choose(1035, 14).choose(1027, 16).choose(1052, 3).choose(1054, 3).choose(1040, 3);
  s.choose(1062, 4);
  if (code == 905) s.choose(1061, 4).set(1089, 100);
  return s.calculate();
}

}  // namespace

// Existing core as for 901: bj = 400, [Vj] = 1009.41 kN, Vcs = 798.20 kN.
// Enlarged joint: e0 = 0, bb = 250 < 600/2: b1j = min(250 + 700/2, 600) = 600;
//   [Vj1] = 0.3 x 1.00 x 14.3 x 600 x 700/0.85 = 2119764.7 N.
//   psi_c = 1 + 0.1 x (420000 - 200000)/200000 = 1.110.
//   Vc0 = 1.1 x 1.00 x 1.43 x 400 x 500 + 0.05 x 1.00 x 1e6 x 400/400 = 364600 N;
//   Vs0 = 300 x 201.2 x 520/100 = 313872 N; Vc1 = 1.1 x 1.71 x (600 x 700 - 400 x 500) = 413820 N.
// 904, V = 1500 kN: Asv1/s1 = (0.85 x 1.5e6 - 1.11 x 364600 - 313872 - 0.5 x 413820)
//   /(0.5 x 360 x 520) = 349512/93600 = 3.734 mm2/mm.
TEST(Type904, DesignOfTheNewStirrups) {
  Session s;
  enter_904(s, 904, "JD4", 1500.0);
  Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_TRUE(r.boxes.empty()) << r.trace;
  expect_in_order(s.file("增大截面节点设计.OUT"), {
      " Vcs=[1.1ηj×Ft×Bj×Hj+0.05ηj×N×Bj/Bc+Fyv×Asvj×(Hb0-a\")/s]/γRa=   798.20kN",
      " e0=0, bb<0.5b1, b1j=min{bb+0.5h1,b1}=min{ 250+0.5× 700, 600}= 600mm",
      " [Vj1]=0.3βc1×Fc×b1j×h1j/γRa=  2119.76kN",
      " ψc=1+0.1(b1×h1-bc×hc)/(bc×hc)=1+0.1×  220000./  200000.=1.110",
      " Vs0=Fyv×Asvj×(hb0-a\")/s=    313872.N; Vc1=1.1Ft1×(b1j×h1j-bj×hj)=    413820.N",
      " Asv1/s1=(γRa×Vj-ψc×Vc0-Vs0-0.5×Vc1)/[0.5×Fyv1×(hb0-a\")]=  3.734mm^2/mm",
  });
  EXPECT_EQ(r.statuses().back(), "[Vj]=2119.76kN, Asv1/s1=3.734mm^2/mm");
  expect_in_order(s.book("JD4", 904), {
      "{" + qov::gb_pad("框架节点增大截面法抗震加固设计", 70) + R"(}\\)",
      R"(\>加固用混凝土强度等级：\ C40\\)",
      R"(\>加固用箍筋强度等级：\ HRB400\\)",
      R"($[V_{j1}]=0.3\beta_{c1}f_{c0}b_{1j}h_{1j}/\gamma_{Ra}=0.3\times1.00\times14.3\times 600\times 700/ 0.8500=  2119.76kN$\\[9pt])",
      R"($V_j=  1500.00kN\leq [V_{j1}]=  2119.76kN$\\[9pt])",
      R"($1.1\eta_jf_{t0}b_jh_j+0.05\eta_jN\frac{b_j}{b_c}$\\[9pt])",
      R"($=1.1\times1.00\times1.43\times 400\times 500+0.05\times1.00\times   1000000.\times\frac{ 400}{ 400}=    364600.N$\\[9pt])",
      R"($=    3.734mm^2/mm$\\[9pt])",
      R"(\end{document})",
  });
  auto tex = s.typeset("JD4", 904);
  EXPECT_TRUE(tex.ok) << tex.message;
}

// Every symbol the joint's formulas substitute is stated before them, the
// existing concrete under its own names (f_c0, f_t0) apart from the new
// (f_t1), the new stirrups' strength f_yv1 beside the old f_yv:
//   h_j = h_c = 500 mm, beta_c = 1.000 (C30);
//   A_svj = 4 x 50.3 = 201.2 mm2, h_b0 = h_b - a_s = 600 - 40 = 560 mm;
//   the enlarged column's depth h_1 = h_1j = 700 mm (b_1 = 600, b_c = 400,
//   h_c = 500 in the result file before psi_c = 1 + 0.1 x 220000/200000);
//   f_c0 = 14.30, f_t0 = 1.43, f_t1 = 1.71 (C40), f_yv1 = 360 N/mm2 (HRB400);
//   n = 1000e3/(14.30 x 200000) = 0.35.
TEST(Type904, EveryFactorIsStatedBeforeItsFormula) {
  Session s;
  enter_904(s, 904, "JD4N", 1500.0);
  Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.book("JD4N", 904), {
      R"(\>2、原混凝土抗压强度设计值（据GB50010表4.1.4-1）$f_{c0}=14.30N/mm^2$\\)",
      R"(\>原混凝土抗拉强度设计值（据GB50010表4.1.4-2）$f_{t0}= 1.43N/mm^2$\\)",
      R"(\>新增混凝土抗拉强度设计值（据GB50010表4.1.4-2）$f_{t1}= 1.71N/mm^2$\\)",
      R"(\>加固用箍筋抗拉强度$f_{yv1}= 360.N/mm^2$\\)",
      R"(上柱底轴压比$n=\frac{N}{f_{c0}A_c}=\frac{  1000.00\times10^3}{14.30\times  200000.}= 0.35$\\[9pt])",
      R"($h_j=h_c= 500mm$,\ $\beta_c=1.000$\\[9pt])",
      R"($[V_j]=0.3\eta_j\beta_cf_{c0}b_jh_j/\gamma_{Ra}=0.3\times1.00\times1.000\times14.30\times 400\times  500./0.8500=     1009.41kN$\\[9pt])",
      R"($A_{svj}= 201.2mm^2$,\ $h_{b0}=h_b-a_s= 600- 40= 560mm$\\[9pt])",
      R"($V_{cs}=\frac{1}{\gamma_{Ra}}(1.1\eta_j f_{t0}b_jh_j+0.05\eta_j N\frac{b_j}{b_c}+f_{yv}A_{svj}\frac{h_{b0}-a^,_s}{s})$\\[9pt])",
      R"($h_1=h_{1j}= 700mm$\\[9pt])",
      R"($\frac{A_{sv1}}{s_1}=\frac{\gamma_{Ra}V_j-\psi_c(1.1\eta_jf_{t0}b_jh_j+0.05\eta_jN\frac{b_j}{b_c})-f_{yv}A_{svj})"
      R"(\frac{h_{b0}-a^,_s}{s}-\psi_1\times1.1f_{t1}(b_{1j}h_{1j}-b_jh_j)}{\psi_1f_{yv1}(h_{b0}-a^,_s)}$\\[9pt])",
  });
  expect_in_order(s.file("增大截面节点设计.OUT"), {
      " b1= 600mm; h1=h1j= 700mm; bc= 400mm; hc= 500mm",
      " ψc=1+0.1(b1×h1-bc×hc)/(bc×hc)=1+0.1×  220000./  200000.=1.110",
  });
}

// V = 900 kN is above the existing joint's 798.20 kN, but the old core and
// the new concrete already carry it: (0.85 x 9e5 - 404706 - 313872 - 206910)
// /93600 = -1.715: the new stirrups are those of the detailing rules, not a
// design of -1.715 mm2/mm (the line says "≤0", no negative area). V = 3000 kN
// > [Vj1] = 2119.76 kN: too small.
TEST(Type904, NoStirrupsByCalculationAndEnlargedSectionTooSmall) {
  Session s;
  enter_904(s, 904, "JD4A", 900.0);
  Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.file("增大截面节点设计.OUT"),
                  {" Asv1/s1=(γRa×Vj-ψc×Vc0-Vs0-0.5×Vc1)/[0.5×Fyv1×(hb0-a\")]≤0",
                   " 原节点与新增混凝土已能承担剪力，加固箍筋按构造配置"});
  EXPECT_EQ(r.statuses().back(), "[Vj]=2119.76kN, 加固箍筋按构造配置");
  EXPECT_EQ(s.book("JD4A", 904).find("-1.715"), std::string::npos);
  auto tex = s.typeset("JD4A", 904);
  EXPECT_TRUE(tex.ok) << tex.message;

  enter_904(s, 904, "JD4B", 3000.0);
  r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.file("增大截面节点设计.OUT"),
                  {" [Vj1]=0.3βc1×Fc×b1j×h1j/γRa=  2119.76kN", " Vj=  3000.00kN>[Vj1]=  2119.76kN",
                   " 作用剪力超出增大节点加固后的截面抗力(尺寸限制)"});
  // The book compares the load with the enlarged joint's limit by number.
  expect_in_order(s.book("JD4B", 904), {R"($V_j=  3000.00kN>[V_{j1}]=  2119.76kN$\\[9pt])",
                                        R"(作用剪力超出增大节点加固后的截面抗力(尺寸限制)\\)"});
  EXPECT_EQ(r.statuses().back(), "作用剪力超出增大节点加固后的截面抗力(尺寸限制)");
  tex = s.typeset("JD4B", 904);
  EXPECT_TRUE(tex.ok) << tex.message;
}

// 905 with new stirrups of 10 mm (two legs, 157.0 mm2) at 100:
//   Vs1 = 360 x 157.0 x 520/100 = 293904 N;
//   Vj = (1.11 x 364600 + 313872 + 0.5 x 413820 + 0.5 x 293904)/0.85 = 1072440/0.85
//      = 1261694 N = 1261.69 kN.
TEST(Type905, CapacityOfTheEnlargedJoint) {
  Session s;
  enter_904(s, 905, "JD5", 0.0);
  Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_TRUE(r.boxes.empty()) << r.trace;
  expect_in_order(s.file("增大截面节点复核.OUT"), {
      " [Vj1]=0.3βc1×Fc×b1j×h1j/γRa=  2119.76kN",
      " Vj=[ψc×Vc0+Vs0+0.5×Vc1+0.5×Fyv1×Asv1×(hb0-a\")/s1]/γRa=  1261.69kN",
  });
  EXPECT_EQ(r.statuses().back(), "[Vj]=2119.76kN, Vj=1261.69kN");
  EXPECT_EQ(s.book("JD5", 905).find(R"(V_j\leq)"), std::string::npos);
  expect_in_order(s.book("JD5", 905), {
      "{" + qov::gb_pad("框架节点增大截面法抗震加固复核", 70) + R"(}\\)",
      R"(\>加固用箍筋直径10mm,\, 2肢,\ 间距$s_1= 100mm$\\)",
      // (a check has no load: the limit is stated, nothing compared with it)
      R"($[V_{j1}]=0.3\beta_{c1}f_{c0}b_{1j}h_{1j}/\gamma_{Ra}=0.3\times1.00\times14.3\times 600\times 700/ 0.8500=  2119.76kN$\\[9pt])",
      R"($f_{yv1}A_{sv1}\frac{h_{b0}-a^,_s}{s_1}=360.\times 157.0\times\frac{ 560- 40}{100}=    293904.N$\\[9pt])",
      R"($=  1261.69kN$\\[9pt])",
      R"(\end{document})",
  });
  auto tex = s.typeset("JD5", 905);
  EXPECT_TRUE(tex.ok) << tex.message;
}

// 905 for a B-class building (GB50023: fc0 = 15.0, ft0 = 1.50 for C30;
// gamma_Ra 0.85), eta_j 1.00 (beams 250 wide, less than half the enlarged
// column's 600: GB50010-2010 11.6.3 leaves no other) and a tension of 200 kN
// in the upper column:
//   existing core: [Vj] = 0.3 x 1.00 x 15.0 x 400 x 500/0.85 = 1058.82 kN;
//     Vcs = (0.1 x 1.00 x 15.0 x 400 x 500 + 0 + 313872)/0.85 = 722.20 kN (tension as 0);
//   [Vj1] = 0.3 x 1.00 x 15.0 x 600 x 700/0.85 = 2223.53 kN;
//   Vc0 = 0.1 x 1.00 x 15.0 x 400 x 500 + 0 = 300000 N (the tension taken as 0,
//     GB50010-2010 11.6.4, as in the existing core);
//   Vj = (1.11 x 300000 + 313872 + 0.5 x 413820 + 0.5 x 293904)/0.85 = 1000734/0.85 = 1177.33 kN.
TEST(Type905, BClassBuildingUnderTension) {
  Session s;
  s.open(905);
  s.set(1029, "JD5B").set(1122, 400).set(1123, 500).set(1120, 250).set(1121, 600);
  s.set(1119, 600).set(1090, 700).set(1043, -200.0);
  s.choose(1035, 14).choose(1027, 16).choose(1052, 3).choose(1054, 3).choose(1040, 2);
  s.choose(1039, 1).choose(1062, 4).choose(1061, 4).set(1089, 100);
  s.calculate();
  Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_TRUE(r.boxes.empty()) << r.trace;
  expect_in_order(s.file("增大截面节点复核.OUT"), {
      " 抗震设计：B类建筑, γRa= 0.8500",
      " [Vj]=0.3ηj×βc×Fc×bj×hj/γRa=  1058.82kN",
      " Vcs=[0.1ηj×Fc×Bj×Hj+0.1ηj×N×Bj/Bc+Fyv×Asvj×(Hb0-a\")/s]/γRa=   722.20kN",
      " [Vj1]=0.3βc1×Fc×b1j×h1j/γRa=  2223.53kN",
      " 轴向力为拉力，取N=0",
      " Vj=[ψc×Vc0+Vs0+0.5×Vc1+0.5×Fyv1×Asv1×(hb0-a\")/s1]/γRa=  1177.33kN",
  });
  EXPECT_EQ(r.statuses().back(), "[Vj]=2223.53kN, Vj=1177.33kN");
  // The existing core by the appraisal (GB50023-2009 E.0.8-2) takes fc
  // alone: neither file states a tensile strength of the existing concrete
  // (the new concrete's f_t1 is today's).
  EXPECT_EQ(s.book("JD5B", 905).find("f_{t0}="), std::string::npos);
  EXPECT_EQ(s.file("增大截面节点复核.OUT").find("Ft="), std::string::npos);
  expect_in_order(s.book("JD5B", 905), {
      R"(\>轴向拉力：\ $N=     200.00kN$\\)",
      R"(\>2、原混凝土抗压强度设计值（据GB50023表A.0.2-2）$f_{c0}=15.00N/mm^2$\\)",
      R"(轴向力为拉力，取$N=0$\\[9pt])",
      R"($=0.1\times1.00\times15.0\times 400\times 500+0.1\times1.00\times         0.\times\frac{ 400}{ 400}=    300000.N$\\[9pt])",
      R"($=  1177.33kN$\\[9pt])",
  });
  auto tex = s.typeset("JD5B", 905);
  EXPECT_TRUE(tex.ok) << tex.message;
}

// With 20 legs the old stirrups give Vcs = (314600 + 50000 + 300 x 1006 x 520/100)/0.85
// = 2275247 N, far above the core's section limit [Vj] = 1009.41 kN. A shear
// of 1200 kN lies between the two: the existing joint does not suffice (its
// section is too small), the enlarged one does ([Vj1] = 2119.76 kN) and its
// new stirrups follow the detailing rules:
//   (0.85 x 1.2e6 - 1.11 x 364600 - 1569360 - 0.5 x 413820)/93600 < 0.
TEST(Type904, ExistingSectionLimitDecidesTooNotOnlyTheCapacity) {
  Session s;
  enter_904(s, 904, "JD4C", 1200.0);
  s.run();
  s.open(904).set(1029, "JD4D").set(1086, 20).calculate();
  Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  const std::string result = s.file("增大截面节点设计.OUT");
  EXPECT_EQ(result.find("不必加固"), std::string::npos) << result;
  expect_in_order(result, {" [Vj]=0.3ηj×βc×Fc×bj×hj/γRa=  1009.41kN",
                           " [Vj1]=0.3βc1×Fc×b1j×h1j/γRa=  2119.76kN",
                           " 原节点与新增混凝土已能承担剪力，加固箍筋按构造配置"});
  EXPECT_EQ(r.statuses().back(), "[Vj]=2119.76kN, 加固箍筋按构造配置");
}

// A joint whose enlarged effective width is below the existing one's: column
// 800 x 300 (C30, HPB235 4 x 8 mm @100) enlarged to 900 x 350 (C35), beam
// 400 x 600 on the axis, N 1500 kN, class C. bj = bc = 800 (400 >= 800/2)
// but b1j = min(400 + 350/2, 900) = 575 (400 < 900/2), so b1j h1 = 201250 <
// bj hc = 240000. The enlarged joint is one joint of width 575 (GB50010-2010
// 11.6.3, 11.6.4): old core 575 x 300, new concrete 575 x (350 - 300).
//   Vc0 = 1.1 x 1.43 x 172500 + 0.05 x 1.5e6 x 575/900 = 271343 + 47917 = 319259 N;
//   Vc1 = 1.1 x 1.57 x 28750 = 49651 N (not 1.1 x 1.57 x (201250 - 240000) = -66921);
//   psi_c = 1 + 0.1 x 75000/240000 = 1.03125; Vs0 = 210 x 201.2 x 520/100 = 219710 N.
// 904, V = 950 kN: Asv1/s1 = (807500 - 329236 - 219710 - 24826)/93600 = 2.497 mm2/mm.
// 905, two legs of 12 mm @100: Vs1 = 360 x 226.2 x 520/100 = 423446 N;
//   Vj = (329236 + 219710 + 24826 + 211723)/0.85 = 785495/0.85 = 924.11 kN.
TEST(Type904, EnlargedJointNarrowerThanTheExistingOneIsOneJoint) {
  Session s;
  for (int code : {904, 905}) {
    s.open(code);
    s.set(1029, code == 904 ? "JN4" : "JN5").set(1122, 800).set(1123, 300).set(1120, 400);
    s.set(1121, 600).set(1057, 40).set(1059, 40).set(1042, 0).set(1119, 900).set(1090, 350);
    s.choose(1027, 15).set(1043, 1500.0);
    if (code == 904) s.set(1046, 950.0);
    s.choose(1039, 1).choose(1040, 3).choose(1035, 14).choose(1052, 1).choose(1054, 3);
    s.set(1086, 4).choose(1097, 1).choose(1062, 4);
    if (code == 905) s.choose(1061, 5).set(1089, 100);
    s.calculate();
    Outcome r = s.run();
    ASSERT_EQ(r.status, 0) << r.trace;
    const std::string file = s.file(code == 904 ? "增大截面节点设计.OUT" : "增大截面节点复核.OUT");
    expect_in_order(file, {
        " e0=0, bb<0.5b1, b1j=min{bb+0.5h1,b1}=min{ 400+0.5× 350, 900}= 575mm",
        " b1j= 575mm<bj= 800mm, 新旧混凝土同取宽度b1j: 原核心区b1j×hj, 新增混凝土b1j×(h1j-hj), "
        "轴压力取N×b1j/b1",
        " Vs0=Fyv×Asvj×(hb0-a\")/s=    219710.N; Vc1=1.1Ft1×b1j×(h1j-hj)=     49651.N",
    });
    const std::string name = code == 904 ? "JN4" : "JN5";
    expect_in_order(s.book(name, code), {
        R"($=1.1\times1.00\times1.43\times 575\times 300+0.05\times1.00\times   1500000.\times\frac{ 575}{ 900}=    319259.N$\\[9pt])",
        R"($1.1f_{t1}b_{1j}(h_{1j}-h_j)=1.1\times1.57\times 575\times( 350- 300)=     49651.N$\\[9pt])",
    });
    if (code == 904) {
      EXPECT_EQ(r.statuses().back(), "[Vj]=1015.72kN, Asv1/s1=2.497mm^2/mm, 新增层厚25mm<60mm不满足构造要求");
    } else {
      EXPECT_EQ(r.statuses().back(), "[Vj]=1015.72kN, Vj=924.11kN, 新增层厚25mm<60mm不满足构造要求");
    }
    auto tex = s.typeset(name, code);
    EXPECT_TRUE(tex.ok) << tex.message;
  }
}

// The design formula names the joint shear as the input and the numbers do,
// V_j (it said V_1, defined nowhere). J904A: column 450 x 450 C30 enlarged
// to 600 x 600 C35, beam 250 x 550, a = a' = 40, HPB300 d8 4 legs @150,
// N 1200, class C, eta_j 1.0, new stirrups HRB400 (360), Vj 1400:
//   Asv1/s1 = (0.85 x 1400000 - 1.07778 x 378532 - 170215 - 0.5 x 220192)
//           /(0.5 x 360 x (510 - 40)) = (1190000 - 407975 - 170215 - 110096)
//           /84600 = 5.930 mm2/mm.
TEST(Type904, DesignFormulaNamesTheJointShearVj) {
  Session s;
  s.script("open 904\nset 1029 J904A\nset 1122 450\nset 1123 450\nset 1120 250\nset 1121 550\n"
           "set 1057 40\nset 1059 40\nchoose 1039 1\nset 1043 1200\nset 1046 1400\nchoose 1040 3\n"
           "choose 1035 14\nchoose 1052 2\nset 1086 4\nchoose 1054 3\nchoose 1097 6\nchoose 1062 4\n"
           "set 1119 600\nset 1090 600\nchoose 1027 15\nset 1042 0\npress 1113\n");
  Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  const std::string book = s.book("J904A", 904);
  EXPECT_EQ(book.find("V_1"), std::string::npos);
  // psi_c = 1 + 0.1 x (600^2 - 450^2)/450^2 = 1 + 0.1 x 157500/202500 =
  // 1.077778, stated as the design line takes it (it said 1.078 there and
  // 1.07778 below).
  expect_in_order(s.file("增大截面节点设计.OUT"),
                  {" ψc=1+0.1(b1×h1-bc×hc)/(bc×hc)=1+0.1×  157500./  202500.=1.07778",
                   " Asv1/s1=(γRa×Vj-ψc×Vc0-Vs0-0.5×Vc1)/[0.5×Fyv1×(hb0-a\")]=  5.930mm^2/mm"});
  expect_in_order(book, {R"($\frac{A_{sv1}}{s_1}=\frac{\gamma_{Ra}V_j-\psi_c(1.1\eta_jf_{t0}b_jh_j+0.05\eta_jN\frac{b_j}{b_c})-f_{yv}A_{svj}\frac{h_{b0}-a^,_s}{s}-\psi_1\times1.1f_{t1}(b_{1j}h_{1j}-b_jh_j)}{\psi_1f_{yv1}(h_{b0}-a^,_s)}$\\[9pt])",
                         R"($=    5.930mm^2/mm$\\[9pt])"});
}

// An eccentric beam's widths with their condition and numbers in both files
// (GB50010-2010 11.6.3). J904F: column 500 x 500 C30 enlarged to 650 x 650
// C35, beam 250 x 600, e0 = 50, HRB400 d10 4 legs @100, N 1500, Vj 1700:
//   e0 = 50 <= bc/4 = 125: bj = min(0.5 x 250 + 0.5 x 500 + 0.25 x 500 - 50,
//   250 + 0.5 x 500, 500) = min(450, 500, 500) = 450 mm;
//   e0 = 50 <= b1/4 = 162.5: b1j = min(125 + 325 + 162.5 - 50, 250 + 325,
//   650) = 562.5, 562 mm (whole millimetres down);
//   [Vj] = 0.3 x 14.3 x 450 x 500/0.85 = 1135.59 kN; the enlarged joint's
//   limit at the existing concrete, 0.3 x 1.00 x 14.3 x 562 x 650/0.85 =
//   1843.69 kN.
TEST(Type904, EccentricWidthsWithTheirNumbers) {
  Session s;
  s.script("open 904\nset 1029 J904F\nset 1122 500\nset 1123 500\nset 1120 250\nset 1121 600\n"
           "set 1057 40\nset 1059 40\nchoose 1039 1\nset 1043 1500\nset 1046 1700\nchoose 1040 3\n"
           "choose 1035 14\nchoose 1052 4\nset 1086 4\nchoose 1054 4\nchoose 1097 1\nchoose 1062 4\n"
           "set 1119 650\nset 1090 650\nchoose 1027 15\nset 1042 50\npress 1113\n");
  Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.file("增大截面节点设计.OUT"), {
      " e0=  50mm≤bc/4= 125mm, bj=min{0.5bb+0.5bc+0.25hc-e0,bb+0.5hc,bc}",
      " =min{0.5× 250+0.5× 500+0.25× 500-  50, 250+0.5× 500, 500}= 450mm",
      " [Vj]=0.3ηj×βc×Fc×bj×hj/γRa=  1135.59kN",
      " e0=  50mm≤b1/4= 162.5mm, b1j=min{0.5bb+0.5b1+0.25h1-e0,bb+0.5h1,b1}",
      " =min{0.5× 250+0.5× 650+0.25× 650-  50, 250+0.5× 650, 650}= 562mm",
      " [Vj1]=0.3βc1×Fc×b1j×h1j/γRa=  1843.69kN"});
  expect_in_order(s.book("J904F", 904), {
      R"($e=  50mm\leq b_c/4= 125mm$\\[9pt])",
      R"(\indent$=min\{0.5\times 250+0.5\times 500+0.25\times 500-  50,\  250+0.5\times 500,\  500\}= 450mm$\\[9pt])",
      R"($e=  50mm\leq b_1/4= 162.5mm$\\[9pt])",
      R"(\indent$=min\{0.5\times 250+0.5\times 650+0.25\times 650-  50,\  250+0.5\times 650,\  650\}= 562mm$\\[9pt])"});
  EXPECT_TRUE(s.typeset("J904F", 904).ok);
}

// The existing joint of the design above carries Vj = 700 kN: V_ju0 =
// min([Vj], Vcs) = min(1009.41, 798.20) = 798.20 kN >= 700, stated under the
// name the comparison uses and compared with the joint shear by its own name
// V_j (it said "Vu0" in the result file and "V" for the load).
TEST(Type904, ExistingJointCarriesItsShear) {
  Session s;
  enter_904(s, 904, "JD4S", 700.0);
  Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.file("增大截面节点设计.OUT"),
                  {" Vju0=min{[Vj],Vcs}=   798.20kN",
                   " 原节点受剪承载力Vju0=      798.20kN≥Vj=   700.00kN,不必加固！"});
  EXPECT_EQ(r.statuses().back(), "Vju0=798.20kN≥Vj=700.00kN,不必加固！");
  expect_in_order(s.book("JD4S", 904),
                  {R"(取两者较小值$V_{ju0}=min\{[V_j],V_{cs}\}=   798.20kN$\\[9pt])",
                   R"(原节点受剪承载力$V_{ju0}=      798.20kN\geq V_j=   700.00kN,$不必加固！\\[9pt])"});
  EXPECT_TRUE(s.typeset("JD4S", 904).ok);
}

// A load compared with a limit it equals at two places is printed beside the
// limit to the places that show its side: the design above at Vj = 2119.76
// kN against [Vj1] = 0.3 x 14.3 x 600 x 700/0.85 = 2119764.7 N:
// "2119.76 <= 2119.765" (at two places both read 2119.76).
TEST(Type904, LoadAtTheEnlargedLimitPrintedToTheSideItIsOn) {
  Session s;
  enter_904(s, 904, "JD4L", 2119.76);
  Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.file("增大截面节点设计.OUT"), {" Vj=  2119.76kN≤[Vj1]=  2119.765kN"});
  expect_in_order(s.book("JD4L", 904), {R"($V_j=  2119.76kN\leq [V_{j1}]=  2119.765kN$\\[9pt])"});
}
