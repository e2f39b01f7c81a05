// The oblique-shear book of the fibre group's column shear: the stirrup
// design of the basis kernel between the book's head and its end.
#include "methods/frp/rcvpj.h"

#include <array>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "basis/kernel_test.h"

using qov::frp::RCVPJ;

namespace {

bool starts(const std::string& s, const std::string& head) { return s.rfind(head, 0) == 0; }

}  // namespace

// ---------------------------------------------------------------------------
// RCVPJ. Column of the cases: b = 400, h = 500, a = 40 (b0 = 360, h0 = 460),
// C30 (fc = 14.3, ft = 1.43, beta_c = 1), HPB300 stirrups (fyv = 270), Hn = 3 m,
// N = 500 kN, Vx = 150, Vy = 200 kN unless stated.
// theta = atan(200/150) = 53.13 deg, cos 0.6, sin 0.8; Vux = Vuy = 250000.
// lambda_x = 3000/720 = 4.17, lambda_y = 3000/920 = 3.26 (both held to 3).
// n = 500000/(14.3*200000) = 0.175. Legs: x 4 (h = 500), y 3 (b = 400).
// Stirrup layer 400 x 500: FNDCL = 2736; core 340 x 440 = 149600.

namespace {

struct ObliqueCase {
  const char* what;
  int b, h, fcu, stirrup_grade, grade;
  float Hn, N, Vx, Vy;
  std::string box;  // expected result box
};

const ObliqueCase kOblique[] = {
    // Static: Vcx = 1.75/4*1.43*500*360 = 112612.5, + 0.07*500000: Asv/s x
    // = (250000 - 147612.5)/97200 = 1.053369; Vcy = 115115 + 35000:
    // (250000 - 150115)/124200 = 0.804227. 6 mm: Asv 113.0976 and 84.8232:
    // sx = 107.37, sy = 105.47: s = 105.47 (within SMAXR5's 300).
    // rho_v = 28.3*2736/(105.47*440*340) = 0.49 %.
    {"static", 400, 500, 30, 300, 5, 3.0f, 500.0f, 150.0f, 200.0f,
     "箍筋直径 6;x,y向箍筋肢数= 4, 3; 间距105.mm; ρv=0.49%"},
    // A negative shear is designed by its size.
    {"static, negative Vx", 400, 500, 30, 300, 5, 3.0f, 500.0f, -150.0f, 200.0f,
     "箍筋直径 6;x,y向箍筋肢数= 4, 3; 间距105.mm; ρv=0.49%"},
    // Tension 200 kN: shares 112612.5 - 40000 and 115115 - 40000:
    // (250000 - 72612.5)/97200 = 1.824974, (250000 - 75115)/124200 = 1.408092;
    // 6 mm: 61.97 and 60.24 < 100; 8 mm: 110.17 and 107.09: s = 107.09;
    // rho_v = 50.3*2736/(107.09*149600) = 0.86 %.
    {"static, tension", 400, 500, 30, 300, 5, 3.0f, -200.0f, 150.0f, 200.0f,
     "箍筋直径 8;x,y向箍筋肢数= 4, 3; 间距107.mm; ρv=0.86%"},
    // Small shears under tension 100 kN: no stirrups by the formula; the least
    // 0.36 ft h b0/(fyv b0) = 0.953333 and 0.36 ft b h0/(fyv h0) = 0.762667 hold:
    // sx = 113.0976/0.953333 = 118.63, sy = 84.8232/0.762667 = 111.22;
    // rho_v = 28.3*2736/(111.22*149600) = 0.47 %.
    {"static, least stirrups under tension", 400, 500, 30, 300, 5, 3.0f, -100.0f, 30.0f, 40.0f,
     "箍筋直径 6;x,y向箍筋肢数= 4, 3; 间距111.mm; ρv=0.47%"},
    // C80 (fc = 35.9, ft = 2.22, beta_c = 0.7999), HPB235 (210), 300 x 300
    // (b0 = h0 = 260, 3 legs each), N = 0, Vx = Vy = 380: theta = 45,
    // Vu = 537401; Vc = 0.4375*2.22*300*260 = 75757.5; Asv/s = 461643.7/54600 = 8.45501.
    // 6, 8, 10, 12 mm give 10.03, 17.84, 27.87, 40.13; 14 mm 54.62 after the fourth try.
    // FNDCL(300, 300) = 992 + 2 sqrt(2*248^2) = 1693.45; rho_v = 153.9*1693.45/(54.62*240*240)
    // = 8.28 %.
    {"static, four diameter steps", 300, 300, 80, 235, 5, 3.0f, 0.0f, 380.0f, 380.0f,
     "箍筋直径14;x,y向箍筋肢数= 3, 3; 间距 55.mm; ρv=8.28%"},
    // Seismic grade 2: CALVCRE gives 1.203009 and 0.929396; SMAXDENR: 8 mm, 100.
    // 8 mm: sx = 201.0624/1.203009 = 167.13, sy = 150.7968/0.929396 = 162.25;
    // s = 100. PVMINR1: 0.08*16.7/270 < 0.006, s = 2736*50.2656/(149600*0.006) = 153.2
    // -> 100; rho_v = 137526.7/14960000 = 0.92 %.
    {"seismic", 400, 500, 30, 300, 2, 3.0f, 500.0f, 150.0f, 200.0f,
     "箍筋直径 8;x,y向箍筋肢数= 4, 3; 间距100.mm; ρv=0.92%"},
    // Grade 3, Hn = 1.5: Hj/B = 3.0, short; lambda 2.08 and 1.63 (k = 0.15);
    // Vcx = 1.05/3.0833*257400 = 87655.1, Vcy = 1.05/2.6304*263120 = 105030.5, + 28000:
    // Asv/s 0.996346 and 0.639851; 8 mm: s = 201.80 -> smax 100 (short column).
    // PVMINR1 with rho_min 0.012: 8 mm 76.61 < 80, 10 mm 119.70 -> 100:
    // rho_v = 2736*78.54/14960000 = 1.44 %.
    {"seismic, short column", 400, 500, 30, 300, 3, 1.5f, 500.0f, 150.0f, 200.0f,
     "箍筋直径10;x,y向箍筋肢数= 4, 3; 间距100.mm; ρv=1.44%"},
    // Grade 0: seismic shear (1.203009, 0.929396), 6 mm start: 94.01 and 91.27 < 100;
    // 8 mm: 162.25; non-seismic detailing: s = 162.25 <= 300;
    // rho_v = 50.3*2736/(162.25*149600) = 0.57 %.
    {"grade 0", 400, 500, 30, 300, 0, 3.0f, 500.0f, 150.0f, 200.0f,
     "箍筋直径 8;x,y向箍筋肢数= 4, 3; 间距162.mm; ρv=0.57%"},
};

}  // namespace

class RCVPJ_ : public KernelTest {
 protected:
  void SetUp() override {
    KernelTest::SetUp();
    m().fixed_date = std::array<int, 3>{2026, 3, 7};
  }
  // The book after its head: from the input block on.
  Lines body() {
    const Lines b = b9();
    auto it = std::find(b.begin(), b.end(), R"(\indent\heiti【输入信息】\songti\\[9pt])");
    EXPECT_NE(it, b.end());
    return Lines(it, b.end());
  }
  std::string box() {
    std::string s;
    WDialogGetString(1050, s);
    return s;
  }
  void run(const ObliqueCase& c, float& Vx, float& Vy) {
    Vx = c.Vx;
    Vy = c.Vy;
    RCVPJ(rp, c.b, c.h, 40, c.fcu, c.stirrup_grade, c.grade, c.Hn, c.N, Vx, Vy);
  }
};

TEST_F(RCVPJ_, ResultOfEachCase) {
  for (const ObliqueCase& c : kOblique) {
    float Vx, Vy;
    run(c, Vx, Vy);
    // Both streams are closed at the end.
    EXPECT_FALSE(rp.result_open()) << c.what;
    EXPECT_FALSE(rp.book_open()) << c.what;
    EXPECT_EQ(box(), c.box) << c.what;
    // The shears come back in N.
    EXPECT_EQ(Vx, c.Vx * 1000.0f) << c.what;
    EXPECT_EQ(Vy, c.Vy * 1000.0f) << c.what;
    const Lines b = b9();
    EXPECT_EQ(b.back(), R"(\end{document})") << c.what;
    r8();
  }
}

TEST_F(RCVPJ_, StaticLines) {
  float Vx, Vy;
  run(kOblique[0], Vx, Vy);
  const Lines b = body(), r = r8();
  ASSERT_EQ(b.size(), 35u);
  EXPECT_EQ(b[1], R"($b=  400mm,\ h=  500mm,\ a= 40mm,\ H_n=  3.00m$\\[9pt])");
  EXPECT_EQ(b[2], R"(混凝土C30,\ 钢筋300MPa,\ )");
  EXPECT_EQ(b[3], R"(非抗震设计\\[9pt])");
  EXPECT_EQ(b[4],
            R"(轴向压力$N=     500.00kN$,\ 剪力$V_x=     150.00kN,\ V_y=     200.00kN$\\[9pt])");
  EXPECT_EQ(b[5], R"(\indent\heiti【解】\songti\\[9pt])");
  EXPECT_EQ(b[6],
            R"($\theta=    53.13^\circ,\ b_0= 400- 40=  360mm,\ h_0= 500- 40=  460mm$\\[9pt])");
  EXPECT_EQ(b[7], R"(①验算静载下柱斜截面受剪尺寸限制条件\\[9pt])");
  EXPECT_EQ(
      b[8],
      R"($0.25\beta_cf_chb_0\cos\theta=0.25\times1.00\times14.3\times 500\times 360\times\cos 53.13^\circ=  386.1kN$\\[9pt])");
  EXPECT_EQ(
      b[9],
      R"($0.25\beta_cf_cbh_0\sin\theta=0.25\times1.00\times14.3\times 400\times 460\times\sin 53.13^\circ=  526.2kN$\\[9pt])");
  EXPECT_EQ(
      b[10],
      R"($V_x\leq0.25\beta_cf_chb_0\cos\theta,\ V_y\leq0.25\beta_cf_cbh_0\sin\theta$,\ 满足截面限制条件!\\[9pt])");
  EXPECT_EQ(b[11], R"(②求$V_{ux},\ V_{uy}$\\[9pt])");
  EXPECT_EQ(
      b[12],
      R"($V_{ux}=\frac{V_x}{\cos\theta}=  250.0kN,\ V_{uy}=\frac{V_y}{\sin\theta}=  250.0kN$\\[9pt])");
  EXPECT_EQ(b[13], R"(③求$A_{sv}/s$\\[9pt])");
  EXPECT_EQ(b[14], R"($\lambda_x=\frac{H_n}{2b_0}=\frac{  3000.}{2\times 360}=  4.17)");
  EXPECT_EQ(b[15], R"(>3$,\ 取$\lambda_x=3$\\[9pt])");
  EXPECT_EQ(b[16], R"($0.3f_cA=0.3\times14.3\times 400\times 500=  858000.N)");
  EXPECT_EQ(b[17], R"(\geq N$\\[9pt])");
  EXPECT_EQ(b[18],
            R"($\frac{A_{svx}}{s}=\frac{1}{f_{yv}b_0}(V_{ux}-\frac{1.75}{\lambda_x+1}f_thb_0)");
  EXPECT_EQ(b[19], R"(-0.07N)$\\[9pt])");
  EXPECT_EQ(
      b[20],
      R"(\indent$=\frac{1}{270.\times 360}( 250.0\times10^3-\frac{1.75}{3.00+1}\times1.43\times 500\times 360-0.07\times  500000.)$\\[9pt])");
  EXPECT_EQ(b[21], R"(\indent$=1.053mm^2/mm$\\[9pt])");
  EXPECT_EQ(b[22], R"($\lambda_y=\frac{H_n}{2h_0}=\frac{  3000.}{2\times 460}=  3.26)");
  EXPECT_EQ(b[23], R"(>3$,\ 取$\lambda_y=3$\\[9pt])");
  EXPECT_EQ(b[24],
            R"($\frac{A_{svy}}{s}=\frac{1}{f_{yv}h_0}(V_{uy}-\frac{1.75}{\lambda_y+1}f_tbh_0)");
  EXPECT_EQ(b[25], R"(-0.07N)$\\[9pt])");
  EXPECT_EQ(
      b[26],
      R"(\indent$=\frac{1}{270.\times 460}( 250.0\times10^3-\frac{1.75}{3.00+1}\times1.43\times 400\times 460-0.07\times  500000.)$\\[9pt])");
  EXPECT_EQ(b[27], R"(\indent$=0.804mm^2/mm$\\[9pt])");
  EXPECT_EQ(b[28], R"(根据截面尺寸确定箍筋肢数：x向 4肢，y向 3肢)");
  EXPECT_EQ(b[29], R"(非抗震设计，初设箍筋直径6mm\\[9pt])");
  EXPECT_EQ(b[30],
            R"(根据箍筋肢数，箍筋直径算出$A_{svx}=  113.1mm^2,\ A_{svy}=   84.8mm^2$\\[9pt])");
  EXPECT_EQ(b[31], R"(x向箍筋间距$s_x=\frac{ 113.1}{1.053}=  107.4mm,\ $)");
  EXPECT_EQ(b[32], R"(y向箍筋间距$s_y=\frac{  84.8}{0.804}= 105.5mm$\\[9pt])");
  EXPECT_EQ(b[33], R"( 取二者较小值得箍筋间距$s= 105.5mm$\\[9pt])");
  EXPECT_EQ(b[34], R"(\end{document})");
  ASSERT_EQ(r.size(), 15u);
  EXPECT_EQ(r[0], " 按斜向受剪计算");
  EXPECT_EQ(r[1], " 轴向压力N=    500.000; 剪力Vx=    150.000; 剪力Vy=    200.000 kN");
  EXPECT_EQ(r[2], " C30; Fc= 14.3; Ft= 1.43; βc= 1.00; Fyv=270.MPa");
  EXPECT_EQ(r[3], " 轴压比n= 0.175 柱截面x,y方向尺寸=  400.mm;  500.mm; a= 40 mm");
  EXPECT_EQ(r[4], " 抗震等级=5;柱净高,Bc,Hc=     3.00   400.00   500.00");
  EXPECT_EQ(r[5], " 假定纵筋直径20mm,柱净高=  3000.0 (m); λx,λy=   4.17   3.26");
  EXPECT_EQ(r[6], " 检验静载下柱斜截面受剪尺寸限制条件");
  // 0.25*14.3*500*360*0.6 = 386100, 0.25*14.3*400*460*0.8 = 526240 (the float
  // cosine and sine of the angle show in the first decimal).
  EXPECT_TRUE(starts(r[7], " θ=  53.13度; 0.25βcFcBHocosθ= 3861")) << r[7];
  EXPECT_NE(r[7].find("; 0.25βcFcHBosinθ=    5262"), std::string::npos) << r[7];
  EXPECT_EQ(r[8], " Vux=  250.0; Vuy=  250.0 kN");
  EXPECT_EQ(r[9], " N/(FcA)= 0.175; FtBHx,FtBHy= 257400.0, 263120.0");
  EXPECT_TRUE(starts(r[10], " 0.3fcA=  858000.; VcX,VcXn=  11261")) << r[10];
  EXPECT_EQ(r[11], " Asv/sX=1.053; Asv/sY=0.804");
  EXPECT_EQ(r[12], " 初选箍筋直径= 6mm; X,Y向箍筋肢数为：  4,  3");
  EXPECT_EQ(
      r[13],
      " 计算得X向箍筋截面积和间距分别为：    113.1mm^2; 107.4mm; Y向为：     84.8mm^2; 105.5mm");
  EXPECT_EQ(r[14], " 取二者较小值得非加密区箍筋间距= 105.5 mm");
  EXPECT_EQ(status(), "Asv/sX=1.053;Asv/sY=0.804配φ 6＠105.");
  const auto s = statuses();
  ASSERT_GE(s.size(), 2u);
  // theta = 53.1, limits 386.1 and 526.2 kN.
  EXPECT_EQ(s[0], "θ=53.1度;满足尺寸条件[Vx,Vy]= 386., 526.kN");
}

TEST_F(RCVPJ_, TensionLines) {
  float Vx, Vy;
  run(kOblique[2], Vx, Vy);
  const Lines b = body(), r = r8();
  EXPECT_EQ(b[4],
            R"(轴向压力$N=    -200.00kN$,\ 剪力$V_x=     150.00kN,\ V_y=     200.00kN$\\[9pt])");
  EXPECT_EQ(b[19], R"(-0.2N)$\\[9pt])");
  // Under tension the axial term raises Asv/s.
  EXPECT_EQ(
      b[20],
      R"(\indent$=\frac{1}{270.\times 360}( 250.0\times10^3-\frac{1.75}{3.00+1}\times1.43\times 500\times 360+0.2\times  200000.)$\\[9pt])");
  EXPECT_EQ(b[21], R"(\indent$=1.825mm^2/mm$\\[9pt])");
  EXPECT_EQ(r[1], " 轴向拉力N=    200.000; 剪力Vx=    150.000; 剪力Vy=    200.000 kN");
  EXPECT_EQ(r[11], " Asv/sX=1.825; Asv/sY=1.408");
  EXPECT_EQ(r[15], " 箍筋间距太小，改选箍筋直径= 8 mm");

  run(kOblique[3], Vx, Vy);
  const Lines r2 = r8();
  body();
  EXPECT_EQ(r2[12], " x方向不满足0.36Ftbho,按此配箍, Asv/sX=0.953");
  EXPECT_EQ(r2[13], " y方向不满足0.36Ftbho,按此配箍, Asv/sY=0.763");
}

TEST_F(RCVPJ_, DiameterStepsEndAfterTheFourth) {
  float Vx, Vy;
  run(kOblique[4], Vx, Vy);
  const Lines r = r8(), b = body();
  // theta = 45.0; no spacing of the first diameter reaches 100.
  EXPECT_EQ(b[6],
            R"($\theta=    45.00^\circ,\ b_0= 300- 40=  260mm,\ h_0= 300- 40=  260mm$\\[9pt])");
  auto at = std::find(r.begin(), r.end(), " 箍筋间距太小，改选箍筋直径= 8 mm");
  ASSERT_NE(at, r.end());
  EXPECT_EQ(*(at + 2), " 取二者较小值得箍筋间距=  17.8 mm");
  EXPECT_EQ(*(at + 3), " 箍筋间距太小，改选箍筋直径=10 mm");
  EXPECT_EQ(*(at + 6), " 箍筋间距太小，改选箍筋直径=12 mm");
  EXPECT_EQ(*(at + 9), " 箍筋间距太小，改选箍筋直径=14 mm");
  EXPECT_EQ(*(at + 11), " 取二者较小值得非加密区箍筋间距=  54.6 mm");
  EXPECT_EQ(status(), "Asv/sX=8.455;Asv/sY=8.455配φ14＠ 54.");
}

TEST_F(RCVPJ_, SeismicLines) {
  float Vx, Vy;
  run(kOblique[5], Vx, Vy);
  const Lines b = body(), r = r8();
  EXPECT_EQ(b[3], R"(抗震等级= 2\\[9pt])");
  // The seismic design writes no book lines before the legs.
  EXPECT_EQ(b[7], R"(根据截面尺寸确定箍筋肢数：x向 4肢，y向 3肢)");
  EXPECT_EQ(b[8], R"(抗震设计，初设箍筋直径 8mm\\[9pt])");
  EXPECT_EQ(b[9],
            R"(根据箍筋肢数，箍筋直径算出$A_{svx}=  201.1mm^2,\ A_{svy}=  150.8mm^2$\\[9pt])");
  EXPECT_EQ(b[13], R"(以下按规范11.4.17确定普通箍配箍特征值$\lambda_v$和最小配箍率\\[9pt])");
  EXPECT_EQ(b[14], R"(由抗震等级2级、轴压比$n=0.175$查表11.4.17得$\lambda_v=0.080$\\[9pt])");
  // k = 0.2 (lambda 3.26 > 2): 0.2*14.3*500*360*0.6/0.85 = 363388.2; 420992/0.85 = 495284.7.
  EXPECT_TRUE(starts(r[6], " θ= 53.13度;  0.20βcFcBHocosθ/γRE= 36338")) << r[6];
  EXPECT_EQ(r[6].substr(r[6].size() - 34), "; 0.20βcFcHBosinθ/γRE= 495284.7");
  EXPECT_EQ(r[7], " 柱净高/柱截面高Hj/B=  6.00; BC,HC=   400.   500.mm,λ= 3.26");
  EXPECT_EQ(r[8], " FtBHx,FtBHy=     257400.     263120. N= 500000. FYV=  270.");
  EXPECT_EQ(r[9], " Vux=  250.0; Vuy=  250.0 kN");
  EXPECT_EQ(r[13], " 抗震等级=2;Asv/sX=1.203; Asv/sY=0.929");
  EXPECT_EQ(r[14], " 初选箍筋直径= 8mm; X,Y向箍筋肢数为：  4,  3");
  EXPECT_EQ(
      r[15],
      " 计算得X向箍筋截面积和间距分别为：    201.1mm^2; 167.1mm; Y向为：    150.8mm^2; 162.3mm");
  EXPECT_EQ(r[16], " 取二者较小值得非加密区箍筋间距= 162.3 mm");
  // lambda_v = 0.0091929*270/16.7 = 0.15; outside s = min(162.25 - 1, 200).
  EXPECT_EQ(r.back(), " HDZ   500. d 8 s 100.; λv= 0.15 ρv=0.92%,Hj/B= 6.0 非加密区s=161. mm");
  const auto s = statuses();
  EXPECT_EQ(s.back(), "抗震等级=2;Asv/sX=1.203;Asv/sY=0.929");
}

TEST_F(RCVPJ_, ShortColumnDensifiedOverTheClearHeight) {
  float Vx, Vy;
  run(kOblique[6], Vx, Vy);
  const Lines r = r8();
  body();
  EXPECT_NE(std::find(r.begin(), r.end(), " 号柱净高/柱截面高= 3.0 ≤ 4.0 !"), r.end());
  // l0 = 1500; lambda_v = 0.014364*270/16.7 = 0.23; outside s = min(201.80 - 1, 200).
  EXPECT_EQ(r.back(), " HDZ  1500. d10 s 100.; λv= 0.23 ρv=1.44%,Hj/B= 3.0 非加密区s=200. mm");
}

TEST_F(RCVPJ_, OneDirectionOnly) {
  float Vx = 0.0f, Vy = 200.0f;
  RCVPJ(rp, 400, 500, 40, 30, 300, 5, 3.0f, 500.0f, Vx, Vy);
  Lines b = body(), r = r8();
  ASSERT_EQ(b.size(), 8u);
  EXPECT_EQ(b[6], R"($\theta=    90.0^\circ$,\ 请退出,\ 再按单向受剪计算。\\[9pt])");
  EXPECT_EQ(b[7], R"(\end{document})");
  EXPECT_EQ(r, Lines{" θ=90.0请退出, 再按单向受剪计算。"});
  EXPECT_EQ(status(), "θ=90.0请退出, 再按单向受剪计算。");
  EXPECT_EQ(Vy, 200.0f);  // not rescaled

  Vx = 200.0f, Vy = 0.0f;
  RCVPJ(rp, 400, 500, 40, 30, 300, 5, 3.0f, 500.0f, Vx, Vy);
  EXPECT_EQ(r8(), Lines{" θ= 0.0请退出, 再按单向受剪计算。"});
  body();
  // atan(17.5/100) = 9.93 deg: one direction; atan(17.7/100) = 10.04 deg: oblique.
  Vx = 100.0f, Vy = 17.5f;
  RCVPJ(rp, 400, 500, 40, 30, 300, 5, 3.0f, 500.0f, Vx, Vy);
  EXPECT_EQ(r8(), Lines{" θ= 9.9请退出, 再按单向受剪计算。"});
  body();
  Vx = 100.0f, Vy = 17.7f;
  RCVPJ(rp, 400, 500, 40, 30, 300, 5, 3.0f, 500.0f, Vx, Vy);
  EXPECT_EQ(r8()[0], " 按斜向受剪计算");
  body();
}

TEST_F(RCVPJ_, SectionTooSmallForTheShear) {
  float Vx = 1000.0f, Vy = 1000.0f;
  RCVPJ(rp, 400, 500, 40, 30, 300, 5, 3.0f, 500.0f, Vx, Vy);
  const Lines b = body(), r = r8();
  EXPECT_EQ(b.back(), R"(\end{document})");
  // theta = 45: 643500*0.70711 = 455023.2, 657800*0.70711 = 465134.8.
  EXPECT_EQ(r[r.size() - 3], " V=   1000000.0>Fv=AvβcFcBHocosθ=0.25×1.00×14.3× 500.× 360.×0.7071=    455023.2");
  EXPECT_EQ(r[r.size() - 2], " V=   1000000.0>Fv=AvβcFcHBosinθ=0.25×1.00×14.3× 400.× 460.×0.7071=    465134.8");
  EXPECT_EQ(r.back(), " 截面尺寸不满足要求");
  EXPECT_EQ(status(), "截面尺寸偏小，承载力不够 !");
}

TEST_F(RCVPJ_, SectionTheFormulasCannotTakeIsReported) {
  float Vx = 150.0f, Vy = 200.0f;
  RCVPJ(rp, 40, 500, 40, 30, 300, 5, 3.0f, 500.0f, Vx, Vy);
  const Lines b = body();
  EXPECT_EQ(b[b.size() - 2], R"(错误！柱截面b=40mm,h=500mm过小，无法计算！\\[9pt])");
  EXPECT_EQ(b.back(), R"(\end{document})");
  EXPECT_EQ(r8(), Lines{" 错误！柱截面b=40mm,h=500mm过小，无法计算！"});
}
