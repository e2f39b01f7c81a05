// Type 414 end to end: the flexure of a beam strengthened by steel plates
// anchored with bolts to its side faces, each with a stiffening rib, entered
// into dialog 146 as a user would. Each case compares the result file, the
// status line and key book lines with values worked out by hand; every book
// is typeset.
//
// The beam: 200 x 400, a_s 40, a'_s 35, C30 (fc 14.3), HRB400 bars (fy 360),
// A_s 942, A'_s 226, HPB300 stirrups (f_ys = fy = 270) of 8 mm (50.3) at 100,
// cover 25; plates 4 thick, h_p 300, a_p = a'_p = 50, f_yp 235; ribs 6 x 40
// at d'_s 40; bolts of 16 mm (201.1), m 10, two rows at s_b 300, f_yb 640.
//   Rby = 0.61 x 3.1416 x 640 x 16^2/4 = 78495 N
//   mb = 1.5 x 235 x 4 x 300/78495 = 5.4 <= 10
//   D = 4^3 x 200000/11.25 = 1137778 N*mm (the book to the unit); k0 = 235 x 4 x 300^2/(9.86965 D) = 7.53
//   sbr = 0.75 x 300 x (sqrt 7.53 - sqrt 3.53) = 194.6 < 300: the rib is checked,
//   6 >= 1.2 x 4 and 40 >= 6 x 4.
//   p = 2 x 270 x 50.3/(350 x 100) + 2 x 640 x 201.1/(350 x 300) = 0.78 + 2.45 = 3.23 MPa
//   beta = 1 + 3.7 (3.2276/14.3)^0.86 = 2.03
//   x by the force equation of the same stress blocks as Mu (the plates
//   yield in compression above x, in tension below it):
//   x = [257760 - 112800 + 2 x 4 x 235 x (300 + 2 x 50)]/(2.0286 x 14.3 x 200 + 3760)
//     = 896960/9561.8 = 93.8 >= 70 (and >= a'p = 50)
//   Mu = 0.5 beta fc b x^2 + 360 x 226 (x - 35) + 360 x 942 (400 - x - 40)
//        + 2 x 235 x 240 (x - 40) + 235 x 4 (x - 50)^2 + 235 x 4 (400 - x - 50)^2
//      = 25.53 + 4.79 + 90.27 + 6.07 + 1.80 + 61.70 = 190.15 kN*m
//   Mu0 (x0 = 257760/2860 = 90.1) = 14.3 x 200 x 90.1 x (360 - 45.06) + 360 x 226 x 325 = 107.62 kN*m
//   gain (190.15 - 107.62)/107.62 = 76.7 %
#include <gtest/gtest.h>

#include "e2e/printed_lines.h"
#include "e2e/steel_support.h"

using qov::e2e::expect_in_order;
using qov::e2e::Outcome;
using qov::e2e::Session;
using namespace qov::e2e::steel;

namespace {

struct PlatedBeam {
  int b = 200, h = 400, a = 40, ap = 35, fcu = 30, bar = 400, stirrup = 300, d_item = 3, sv_item = 1, c = 25;
  int tp = 4, hp = 300, apb = 50, apt = 50, fyp = 235, ts = 6, bs = 40, ds = 40;
  int db = 16, m = 10, nb = 2, fyb = 640, sb = 300;
  double As = 942.0, Asp = 226.0;
};

// Item of the concrete list C13 ... C25, C30 ... C80.
int concrete13_item(int grade) { return grade <= 25 ? grade - 12 : 13 + (grade - 25) / 5; }

Outcome calculate(Session& s, const PlatedBeam& x) {
  s.open(414);
  s.set(1029, "L1").set(1093, x.b).set(1094, x.h).set(1042, x.a).set(1057, x.ap);
  s.choose(1035, concrete13_item(x.fcu)).choose(1036, bar_item(x.bar)).choose(1037, bar_item(x.stirrup));
  s.choose(1039, x.d_item).choose(1052, x.sv_item).set(1086, x.c).set(1007, x.As).set(1015, x.Asp);
  s.set(1127, x.tp).set(1059, x.hp).set(1089, x.apb).set(1119, x.apt).set(1090, x.fyp);
  s.set(1120, x.ts).set(1121, x.bs).set(1122, x.ds);
  s.set(1123, x.db).set(1033, x.m).set(1125, x.nb).set(1091, x.fyb).set(1092, x.sb);
  s.calculate();
  return s.run();
}

void expect_typesets(const Session& s) {
  auto tex = s.typeset("L1", 414);
  EXPECT_TRUE(tex.ok) << tex.message;
}

const char* const kOut = "BSPR梁的受弯设计.OUT";

}  // namespace

TEST(Type414, RibbedPlatesRaiseTheCapacity) {
  Session s;
  Outcome r = calculate(s, PlatedBeam{});
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_TRUE(r.boxes.empty()) << r.trace;
  expect_in_order(s.file(kOut), {
      " b=  200mm, h=  400mm, a= 40mm, a\"= 35mm",
      " 非抗震设计, 不考虑二次受力影响",
      " 1、计算原梁受弯承载力",
      " 2、验算锚栓布置能否保证加固钢板不发生屈曲",
      " 单个锚栓所能提供的抗剪承载力Rby=   78495.N",
      " 现锚栓个数n= 10,多于mb=  5.4满足要求。",
      " 梁侧钢板平面外弯曲刚度D=  1.138×10^6N·mm",
      " 由锚栓间距与梁侧钢板宽度之比确定的比例因子的最小值k0=   7.53",
      " 梁侧钢板不发生平面外受压屈曲的锚栓间距最大值Sbr=  194.6mm",
      " 现锚栓的水平间距Sb= 300mm, 大于Sbr=194.6mm",
      " 不满足要求。需要设置加劲肋或加密锚栓。",
      " 现已经设置了加劲肋，检验加劲肋的尺寸",
      " 加劲肋厚度tst=  6mm,宽度bst= 40mm, 满足要求。",
      " 3、计算加固梁受弯承载力",
      " 单肢箍截面积Asv=   50.3mm^2",
      " 单锚栓截面积Asb=  201.1mm^2",
      " 箍筋包围的混凝土受到的围压应力p=   3.23MPa",
      "受压混凝土强化系数β=1.0+3.7×(p/Fc)^(0.86)= 2.03",
      " 钢板在x以上受压、以下受拉: x=[FyAs-F\"yA\"s-2FypAss+2tpFyp(hp+2a\"p)]/(α1βFcb+4tpFyp)",
      " 混凝土受压区高度x=   93.8mm",
      " x≥2a\"s= 70mm",
      " 加固后梁的受弯承载力Mu=   190.15kN·m",
      " x=     93.8mm,弯矩提高     76.7%, Mu=   190.15kN·m",
  });
  EXPECT_EQ(r.statuses().back(), "x=93.8mm,弯矩提高=76.7%, Mu=190.15kN·m");
  expect_in_order(s.book("L1", 414), {
      R"({约束屈曲锚固钢板侧面加固梁受弯承载力设计                              }\\)",
      R"(\begin{picture}(120,120)(-10,-10))",
      R"(\>受压钢筋合力点至砼近边距离：\ $a^,_s= 35mm$\\)",
      R"(\>箍筋强度等级：\ HPB300\\)",
      R"(\hspace{2em}3、箍筋抗拉强度$f_{ys}=270.MPa$\\)",
      R"(\hspace{2em}4、加固后截面高度$h_0=h-a_s=  400- 40=  360mm$\\)",
      // (each symbol a formula substitutes stated under its name first:
      // gamma_b, D in full, the largest spacing s_br apart from the input's
      // s_b, the spacings s and s_b of p as the input names them)
      R"(②简支梁四点加载方式锚栓群内锚栓个数最小值$m$,\ 系数$\gamma_b=1.5$\\[9pt])",
      R"($D=\frac{Et^3_p}{12(1-\nu^2)}=\frac{2.0\times10^5\times  4^3}{12(1-0.25^2)}=    1137778.N\bullet mm$\\[9pt])",
      R"($k_0=f_{yp}\frac{t_ph^2_p}{\pi^2D}= 235\times\frac{  4\times 300^2}{3.1416^2\times    1137778.}=   7.53$\\[9pt])",
      R"($s_{br}=0.75h_p(\sqrt{k_0}-\sqrt{k_0-4})=0.75\times 300\times(\sqrt{  7.53}-\sqrt{  7.53-4})=  194.6mm$\\[9pt])",
      R"(加劲肋厚度$t_{st}=  6mm\ge 1.2t_p$,\ 满足要求。\\[9pt])",
      R"($p=\frac{2f_{ys}A_{sv}}{(h-2c)s}+\frac{n_bf_{yb}A_{sb}}{(h-2c)s_b}$\\[9pt])",
      R"($x=\frac{f_yA_s-f^,_yA^,_s-2f_{yp}A_{ss}+2t_pf_{yp}(h_p+2a^,_p)}{\alpha_1\beta f_cb+4t_pf_{yp}}$\\[9pt])",
      R"($x\ge 2a^,_s= 70mm$\\[9pt])",
      R"(\end{document})",
  });
  expect_typesets(s);
}

// The reported beam: 250 x 600, a = a' = 40, C30, HRB400 As 1473, A's 402,
// HPB300 stirrups 8 @150, cover 25; two Q235 plates 6 x 370 at 150 below the
// top (a'p) and 80 above the soffit, no rib; 24 bolts M12 (fyb 640) in two
// rows at 200: p = 1.21 MPa, beta = 1.44. The force equation of the blocks
// whose moments give Mu:
//   5152.4 x + 144720 + 2 x 6 x 235 (x - 150) = 530280 + 2 x 6 x 235 (520 - x)
//   x = 2274960 / 10792.4 = 210.8 mm (the term 4 tp fyp a'p = 846000 included;
//   without it 132.4 mm, above the plates, which the moments then counted
//   as compressed);
//   Mu about the neutral axis = 114.48 + 24.72 + 185.17 + 140.02 = 464.4 kN m
//   (497.55 before, 7.1 % on the unsafe side).
TEST(Type414, DepthInEquilibriumWithThePlates) {
  Session s;
  const Outcome r = s.run_script(
      "open 414\nset 1029 L414X\nset 1093 250\nset 1094 600\nset 1042 40\nset 1057 40\nchoose 1035 14\n"
      "choose 1036 4\nchoose 1037 2\nchoose 1039 3\nchoose 1052 7\nset 1086 25\nset 1007 1473\nset 1015 402\n"
      "set 1127 6\nset 1059 370\nset 1089 80\nset 1119 150\nset 1090 235\nset 1120 0\nset 1121 0\nset 1122 0\n"
      "set 1123 12\nset 1033 24\nset 1125 2\nset 1091 640\nset 1092 200\npress 1113\n");
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_EQ(r.statuses().back(), "x=210.8mm,弯矩提高=71.8%, Mu=464.39kN·m");
  expect_in_order(s.file(kOut), {" 混凝土受压区高度x=  210.8mm", " 加固后梁的受弯承载力Mu=   464.39kN·m"});
  expect_in_order(s.book("L414X", 414), {
      R"($=\frac{   385560.-        0.+  1889400.}{    5152.8+     5640.}=\frac{  2274960.}{   10792.8}=  210.8mm$\\[9pt])",
  });
  auto tex = s.typeset("L414X", 414);
  EXPECT_TRUE(tex.ok) << tex.message;
}

// m 5 < mb 5.4: the calculation ends with the bolt verdict.
TEST(Type414, TooFewBoltsEndTheCalculation) {
  Session s;
  PlatedBeam x;
  x.m = 5;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  const std::string out = s.file(kOut);
  expect_in_order(out, {" 现锚栓个数n=  5,少于mb=  5.4不满足要求。"});
  EXPECT_EQ(out.find(" 3、计算加固梁受弯承载力"), std::string::npos);
  EXPECT_EQ(r.statuses().back(), "现锚栓个数n=5,少于mb=5.4不满足要求。");
  expect_typesets(s);
}

// No rib, s_b 300 > sbr 194.6: closer bolts are needed.
TEST(Type414, WideSpacingWithoutRibNeedsCloserBolts) {
  Session s;
  PlatedBeam x;
  x.ts = 0, x.bs = 0, x.ds = 0;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.file(kOut), {" 现没设置加劲肋，应采取加密锚栓的水平间距"});
  EXPECT_EQ(r.statuses().back(), "现没设置加劲肋，应采取加密锚栓的水平间距。");
  expect_in_order(s.book("L1", 414), {R"(\>加劲肋板宽度：$b_{st}=   0mm$,\ 此题没设置加劲肋\\)"});
  expect_typesets(s);
}

// Rib 4 thick < 1.2 x 4 = 4.8: refused; a rib 6 thick (>= 4.8) but 20 wide
// < 6 x 4 = 24: refused as well. The status line is plain text, its symbols
// without TeX subscripts (tst, tp; not t_st, t_p).
TEST(Type414, ThinRibFails) {
  const struct {
    int ts, bs;
    const char* out;
    const char* status;
  } cases[] = {
      {4, 40, " 加劲肋厚度tst=  4mm< 1.2tp, 不满足要求。", "加劲肋厚度tst=4mm< 1.2tp, 不满足要求。"},
      {6, 20, " 加劲肋宽度bst= 20mm< 6tp, 不满足要求。", "加劲肋宽度bst=20mm< 6tp, 不满足要求。"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.status);
    Session s;
    PlatedBeam x;
    x.ts = c.ts, x.bs = c.bs;
    Outcome r = calculate(s, x);
    ASSERT_EQ(r.status, 0) << r.trace;
    expect_in_order(s.file(kOut), {c.out});
    EXPECT_EQ(r.statuses().back(), c.status);
    EXPECT_EQ(r.statuses().back().find('_'), std::string::npos);
    expect_typesets(s);
  }
}

// No rib and s_b 150 <= sbr: the bolts enter p at 1.5 s_b and there are no
// ribs in x: p2 = 2 x 640 x 201.1/(350 x 1.5 x 150) = 3.27, p = 0.78 + 3.27 =
// 4.04; a 24 mm bolt (not in the bar table) takes pi d^2/4 = 452.4 mm2.
TEST(Type414, NoRibTakesOneAndAHalfSpacingsAndAnyBoltSize) {
  Session s;
  PlatedBeam x;
  x.ts = 0, x.bs = 0, x.ds = 0, x.sb = 150;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.file(kOut), {" 现锚栓的水平间距sb=150mm, 小于sbr=194.6mm，满足要求。",
                                 " 箍筋包围的混凝土受到的围压应力p=   4.04MPa"});
  EXPECT_NE(s.book("L1", 414).find(R"(\times1.5\times150}=   0.78+   3.27=   4.04MPa$\\[9pt])"), std::string::npos);
  // (the formula writes the 1.5 its numbers carry)
  EXPECT_NE(s.book("L1", 414).find(R"($p=\frac{2f_{ys}A_{sv}}{(h-2c)s}+\frac{n_bf_{yb}A_{sb}}{(h-2c)1.5s_b}$\\[9pt])"),
            std::string::npos);
  expect_typesets(s);

  Session t;
  x.db = 24;
  r = calculate(t, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  const std::string out = t.file(kOut);
  expect_in_order(out, {" 单锚栓截面积Asb=  452.4mm^2"});
  EXPECT_EQ(out.find("ERROR"), std::string::npos);
}

// A'_s 2000 against A_s 100: the numerator 360 x (100 - 2000) - 112800 +
// 564000 = -232800 gives x < 0 with compression bars: the branch x < 2a' =
// 70 (GB50010-2010 6.2.14), whose moments about the compression bars need no
// depth (it stopped: "x=...mm不在截面高度范围内"). The plates wholly in
// tension from 50 to 350 (h_t 300, y_t 200), the ribs (240 mm2) at d's 40:
//   Mu = 360 x 100 x (400 - 40 - 35) - 2 x 235 x 240 x (40 - 35)
//        + 2 x 235 x 4 x 300 x (200 - 35) = 11.70 - 0.56 + 93.06
//      = 104.20 kN m (Mu0 = 360 x 100 x 325 = 11.70: +790.6 %);
// the ribs (112800 N) stay below the tension 36000 + 564000 = 600000 N and
// carry it at yield. Without the compression bars the force equation gives
//   x = (36000 - 112800 + 752000)/(5801.8 + 3760) = 675200/9561.8 = 70.6,
//   Mu2 = 0.5 x 5801.8 x 70.6^2 + 36000 x 289.4 + 112800 x 30.6
//         + 1880 x 20.6 x 10.3 + 1880 x 279.4 x 139.7
//       = 14.46 + 10.42 + 3.45 + 0.40 + 73.38 = 102.11 kN m,
// less: the moment about the bars governs.
TEST(Type414, CompressionBarsOutweighingTheTensionTakeTheBranchBelow2a) {
  Session s;
  PlatedBeam x;
  x.As = 100.0, x.Asp = 2000.0;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  const std::string out = s.file(kOut);
  expect_in_order(out, {" 混凝土受压区高度x<2a\"=70mm",
                        " x<2a\"=70mm(受压区高度不为正), 受压钢筋未达屈服，按GB50010-2010第6.2.14条对受压钢筋合力点取矩",
                        " 不计受压钢筋, 力平衡: x2=[FyAs-2FypAss+2tpFyp(hp+2a\"p)]/(α1βFcb+4tpFyp)=   70.6mm",
                        " Mu2=0.5α1βFcb×x2^2+FyAs(h-x2-as)+|Ns||x2-d\"s|+2Fyp×tp×hc2×(x2-yc2)+2Fyp×tp×ht2×(yt2-x2)=   102.11kN·m",
                        " 取两者较大值: Mu=   104.20kN·m", " 加固后梁的受弯承载力Mu=   104.20kN·m"});
  EXPECT_EQ(out.find("不在截面高度范围内"), std::string::npos) << out;
  EXPECT_EQ(r.statuses().back(), "x<2a'=70mm,弯矩提高=790.6%, Mu=104.20kN·m");
  expect_typesets(s);
}

// Ribs 252 x 505 (Ass = 127260 mm2, 2 fyp Ass = 59812200 N) at d's 40, below
// the compression bars at a's 35, and bolts at s_b 56 (<= sbr 194.6):
//   p = 2 x 270 x 50.3/(350 x 100) + 2 x 640 x 201.1/(350 x 56)
//     = 0.78 + 13.13 = 13.91 MPa, beta = 1 + 3.7 (13.909/14.3)^0.86 = 4.61,
//   alpha1 beta fc b = 4.6129 x 14.3 x 200 = 13192.8 N/mm.
// The force equation with every steel at yield (plates wholly in tension):
//   x = (339120 - 81360 - 59812200 + 564000)/13192.8 < 0: the branch x < 2a' = 70.
// The bars and ribs at yield outweigh the whole tension
//   T = 360 x 942 + 2 x 235 x 4 x 300 = 339120 + 564000 = 903120 N,
// so the ribs (the deeper, d's >= a's) hold Cs = T, not 59812200 N (which
// gave Mu = -95.79 kN m). About the compression bars (GB50010-2010 6.2.14):
//   Mu1 = 339120 x 325 - 903120 x (40 - 35) + 564000 x (200 - 35)
//       = 110.21 - 4.52 + 93.06 = 198.76 kN m.
// Without the compression bars, each steel at yield on its own side of x:
// the ribs in compression leave x < 0 < d's, in tension (the plates then
// wholly in compression) x = (339120 + 59812200 - 564000)/13192.8 = 4516.7
// > d's, so x = d's = 40 with the ribs below yield,
//   Ns = 339120 + 564000 - 13192.8 x 40 - 0 = 375410 N,
//   Mu2 = 0.5 x 13192.8 x 40^2 + 339120 x (400 - 40 - 40) + 375410 x 0
//         + 564000 x (200 - 40) = 10.55 + 108.52 + 90.24 = 209.31 kN m,
// the larger; gain (209.31 - 107.62)/107.62 = 94.5 %.
TEST(Type414, RibsOutweighingTheTensionHoldToItBelow2a) {
  Session s;
  PlatedBeam x;
  x.ts = 252, x.bs = 505, x.sb = 56;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  const std::string out = s.file(kOut);
  expect_in_order(out, {" 混凝土受压区高度x<2a\"=70mm",
                        " 受压钢筋与加劲肋按屈服强度的压力超过受拉合力T=FyAs+2Fyp×tp×hp=   903120.N, 力平衡: "
                        "加劲肋压力Cs=   903120.N<2FypAss= 59812200.N",
                        " Mu1=Fy×As×(h-as-a\"s)-Cs×(d\"s-a\"s)+2Fyp×tp×ht×(yt-a\"s)-2Fyp×tp×hc×(yc-a\"s)=   198.76kN·m",
                        " 不计受压钢筋, 力平衡: x2=d\"s= 40mm, 加劲肋未达屈服: Ns=FyAs+2tpFyp×ht2-α1βFcb×x2-2tpFyp×hc2=   375410.N",
                        " Mu2=0.5α1βFcb×x2^2+FyAs(h-x2-as)+|Ns||x2-d\"s|+2Fyp×tp×hc2×(x2-yc2)+2Fyp×tp×ht2×(yt2-x2)=   209.31kN·m",
                        " 取两者较大值: Mu=   209.31kN·m", " 加固后梁的受弯承载力Mu=   209.31kN·m"});
  EXPECT_EQ(out.find("-95.79"), std::string::npos) << out;
  EXPECT_EQ(r.statuses().back(), "x<2a'=70mm,弯矩提高=94.5%, Mu=209.31kN·m");
  const std::string book = s.book("L1", 414);
  expect_in_order(book, {R"(加劲肋受压时$x_2\leq0<d^,_s$,\ 受拉时$x_2= 4516.7mm>d^,_s$\\[9pt])",
                         R"($=   339120.+   564000.-   13192.8\times 40-        0.=   375410.N$\\[9pt])",
                         R"($N_s=   375410.N,\ h_{c2}=    0.0mm,\ y_{c2}=   40.0mm,\ h_{t2}=  300.0mm,\ y_{t2}=  200.0mm$\\[9pt])",
                         R"(取两者较大值：$M_u=   209.31kN\bullet m$\\[9pt])"});
  expect_typesets(s);
}

// Bars of nearly the whole section (A_s 60000 in 200 x 400): the force
// equation puts the zone below the beam's height, which lies beyond xi_b h0
// too; the tension bars do not yield (GB50010-2010 6.2.10-3) and the
// calculation ends with the over-reinforced verdict, as a zone between
// xi_b h0 and h does, nothing stopped "无法计算".
//   x = [360 x 60000 - 360 x 226 - 2 x 235 x 240 + 2 x 4 x 235 x (300 + 2 x 50)]
//       / (2.0286 x 14.3 x 200 + 4 x 4 x 235)
//     = (21600000 - 81360 - 112800 + 752000) / (5802 + 3760) = 22157840 / 9562
//     = 2317.3 > h = 400 > xi_b h0 = 0.5176 x 360 = 186.4
TEST(Type414, ZoneBelowTheBeamIsOverReinforced) {
  Session s;
  PlatedBeam x;
  x.As = 60000.0;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_TRUE(r.boxes.empty()) << r.trace;
  const std::string out = s.file(kOut);
  expect_in_order(out, {
      " 混凝土受压区高度x= 2317.3mm",
      " x= 2317.3mm>ξb×h0=0.518× 360=  186.4mm, 受拉钢筋未达屈服(超筋), 不能按此式计算受弯承载力！",
  });
  EXPECT_EQ(out.find("无法计算"), std::string::npos);
  EXPECT_EQ(r.statuses().back(), "x=2317.3mm>ξb×h0=186.4mm,受拉钢筋未达屈服(超筋), 不能按此式计算受弯承载力！");
  expect_typesets(s);
}

// The existing beam's depth and capacity substitute fy, f'y, As, A's, a',
// alpha_10 and fc0; each is stated under that name before (C30: fc0 = fc =
// 14.3, alpha_1 = alpha_10 = 1.00; HRB400 fy = f'y = 360; As 942, A's 226,
// a' 35), in the book and in the result file.
TEST(Type414, ExistingBeamsValuesAreStatedUnderTheirNames) {
  Session s;
  const Outcome r = calculate(s, PlatedBeam{});
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.file(kOut), {
      " α10=1.00; Fc0=14.3; Fy=360.; F\"y=360.MPa; As=  942.0; A\"s=  226.0mm^2",
      " x0=(Fy×As-F\"y×A\"s)/(α10×Fc0×b)=[ 360.×(   942.0-   226.0)]/(1×14.3× 200)=   90.1mm",
  });
  expect_in_order(s.book("L1", 414), {
      R"(\hspace{2em}1、混凝土抗压强度$f_{c0}=14.3MPa$,\ $f_c=14.3MPa$,\ $\alpha_1=1.00$,\ $\alpha_{10}=1.00$\\)",
      R"(\hspace{2em}2、纵筋抗拉、抗压强度$f_{y}=360.MPa$,\ $f^,_{y}=360.MPa$,\ $a^,= 35mm$\\)",
  });
}

// Below 2a' the two forms of the capacity name their own depths and plate
// parts: the form about the compression bars (M_u1, the depth x of the force
// equation) and the form without them (M_u2 over its own depth x_2 and its
// plates' h_c2, y_c2, h_t2, y_t2). A beam 5536 wide (the first case's with
// 10 mm stirrups, 78.5 mm^2 at 100: beta 2.64) puts both below a'_p:
//   x   = (257760 - 112800 + 2 x 4 x 235 x 300)/(1.00 x 2.64 x 14.3 x 5536)
//       = 708960/209037.8 = 3.4 < 2a' = 70
//   M_u1 = 360 x 942 x 325 - 2 x 235 x 240 x 5 + 2 x 235 x 4 x 300 x (200 - 35)
//       = 110.214 - 0.564 + 93.060 = 202.71 kN*m (plates wholly in tension)
//   x_2 = (339120 + 112800 + 564000)/209037.8 = 4.86 (ribs below x_2 in tension)
//   M_u2 = 0.5 x 209037.8 x 4.86^2 + 339120 x (400 - 4.86 - 40) + 112800 x 35.14
//          + 564000 x (200 - 4.86) = 2.47 + 120.44 + 3.96 + 110.06 = 236.93 kN*m
// The larger, 236.93, is M_u; no name of either form is stated with two values.
TEST(Type414, TheTwoFormsBelowTwiceTheCoverNameTheirDepthsApart) {
  Session s;
  PlatedBeam x;
  x.b = 5536, x.d_item = 7;
  const Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  const std::string book = s.book("L1", 414);
  expect_in_order(book, {
      R"($=\frac{   257760.-   112800.+   564000.}{  209037.8+        0.}=\frac{   708960.}{  209037.8}=    3.4mm$\\[9pt])",
      R"($M_{u1}=f_yA_s(h-a_s-a^,_s)-2f_{yp}A_{ss}(d^,_s-a^,_s)+2f_{yp}t_ph_t(y_t-a^,_s)-2f_{yp}t_ph_c(y_c-a^,_s)$\\[9pt])",
      R"($+2\times 235\times  4\times  300.0\times(  200.0- 35)-2\times 235\times  4\times    0.0\times(    0.0- 35)=   202.71kN\bullet m$\\[9pt])",
      R"($x_2=\frac{f_yA_s+2f_{yp}A_{ss}+2t_pf_{yp}h_p}{\alpha_1\beta f_cb}$\\[9pt])",
      R"($=\frac{   339120.+   112800.+   564000.}{  209037.8}=\frac{  1015920.}{  209037.8}=    4.9mm$\\[9pt])",
      R"($N_s=   112800.N,\ h_{c2}=    0.0mm,\ y_{c2}=    4.9mm,\ h_{t2}=  300.0mm,\ y_{t2}=  200.0mm$\\[9pt])",
      R"($+2\times 235\times  4\times    0.0\times(    4.9-    4.9)+2\times 235\times  4\times  300.0\times(  200.0-    4.9)=   236.93kN\bullet m$\\[9pt])",
      R"(取两者较大值：$M_u=   236.93kN\bullet m$\\[9pt])",
  });
  expect_in_order(s.file(kOut), {" 不计受压钢筋, 力平衡: x2=[FyAs+2FypAss+2tpFyp×hp]/(α1βFcb)=    4.9mm",
                                 " 取两者较大值: Mu=   236.93kN·m"});
  int checked = 0;
  for (const auto& f : qov::e2e::book_name_faults(book, checked)) ADD_FAILURE() << f.what << " | " << f.line;
  for (const auto& f : qov::e2e::result_file_name_faults(s.file(kOut), checked))
    ADD_FAILURE() << f.what << " | " << f.line;
  expect_typesets(s);
}
