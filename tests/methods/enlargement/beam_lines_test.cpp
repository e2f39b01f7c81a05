// The lines that the beam-shear routines of section enlargement share.
#include "methods/enlargement/beam_lines.h"

#include "methods/enlargement/calc_fixture.h"
#include "platform/fortran.h"

using namespace qov::enlargement;

TEST(BeamLines, StirrupDiameterShowsTheCodeSevenAs6point5) {
  EXPECT_EQ(stirrup_diameter(7), "6.5");
  EXPECT_EQ(stirrup_diameter(8), " 8");
  EXPECT_EQ(stirrup_diameter(10), "10");
}

TEST(BeamLines, BuildingClassAndSteelGrade) {
  EXPECT_STREQ(building_class(1), "A类建筑");
  EXPECT_STREQ(building_class(2), "B类建筑");
  EXPECT_STREQ(building_class(3), "C类建筑");
  EXPECT_EQ(steel_grade_line("钢筋强度等级", 300), R"(\>钢筋强度等级：  \ HPB300\\)");
  EXPECT_EQ(steel_grade_line("新箍筋强度等级", 400), R"(\>新箍筋强度等级：  \ HRB400\\)");
}

TEST(BeamLines, HeldLambdaAndItsEnding) {
  std::string ending;
  EXPECT_EQ(held_lambda(1.2f, ending), 1.5f);
  EXPECT_EQ(ending, R"(<1.5$,\ 取$\lambda=1.5$\\[9pt])");
  EXPECT_EQ(held_lambda(2.0f, ending), 2.0f);
  EXPECT_EQ(ending, R"($\\[9pt])");
  EXPECT_EQ(held_lambda(3.5f, ending), 3.0f);
  EXPECT_EQ(ending, R"(>3$,\ 取$\lambda=3$\\[9pt])");
}

class BeamLinesWritten : public CalcFixture {};

TEST_F(BeamLinesWritten, ExistingBeamBlockResultLinesAndTheEnd) {
  open_book("lines");
  const ExistingBeam beam{.b = 200, .h01 = 400, .t = 0, .concrete = 20, .steel = 300,
                          .diameter = 7, .legs = 2, .spacing = 150};
  result_section(rp, 200, 400, 500, 7);
  rp.result(" b=" + qov::Iw(200, 4) + result_flange_stirrups(beam));
  book_existing_beam(rp, beam, "b_1", "原箍筋强度等级");
  static_design_lines(rp);
  seismic_design_lines(rp, 2, 0.85f, 1);
  const float lambda = book_lambda(rp, 600, 5, 500);
  const float acv = book_alpha_cv(rp, lambda);
  book_formula_5321(rp);
  finish_calculation(rp, squeezed("Vu=   12.50kN"));
  expect_streams_closed();

  EXPECT_EQ(lambda, 1.5f);
  EXPECT_FLOAT_EQ(acv, 0.7f);
  EXPECT_EQ(result(), (Lines{
                          " b= 200; h01=  400; h0=  500; 箍筋直径=6.5 mm",
                          " b= 200, 翼缘高t=  0; 箍筋直径=6.5mm, 箍筋肢数= 2, 箍筋间距=150mm",
                          " 非抗震设计",
                          " 抗震设计：B类建筑, γRa= 0.8500",
                      }));
  EXPECT_EQ(book(), (Lines{
                        R"(1、原构件信息\\)",
                        R"(\begin{tabbing})",
                        R"(\hspace{4em}\=\ 截面宽度：\ $b_1= 200mm$\\)",
                        R"(\>原截面有效高度： \ $h_{01}= 400mm$\\)",
                        R"(\>T、或工字形截面翼缘高度：  \ $t=   0mm$\\)",
                        R"(\>混凝土强度等级：\ C20\\)",
                        R"(\>原箍筋强度等级：  \ HPB300\\)",
                        R"(\>原箍筋直径=6.5mm,\ 肢数=2,\ 间距=150mm\\)",
                        R"(\end{tabbing})",
                        R"(\hspace{4em}\=\ 非抗震设计\\)",
                        R"(\hspace{4em}\=\ 抗震设计：B类建筑\\)",
                        R"(\>跨高比L/h＞2.5\\)",
                        R"($\lambda=\frac{a}{h_0}=\frac{  600}{ 500}=  1.20<1.5$,\ 取$\lambda=1.5$\\[9pt])",
                        R"($\alpha_{cv}=\frac{1.75}{\lambda+1.0}=\frac{1.75}{1.50+1}=  0.700$\\[9pt])",
                        R"(由《混凝土结构加固设计规范》GB50367-2013式(5.3.2-1)\\[9pt])",
                        R"(\end{document})",
                    }));
  EXPECT_EQ(status(), "Vu=12.50kN");
}

TEST_F(BeamLinesWritten, WeldedLayerOpensTheStrengtheningBlock) {
  open_book("layer");
  book_welded_layer(rp, 560);
  rp.close();
  EXPECT_EQ(book(), (Lines{
                        R"(2、加固信息\\)",
                        R"(\begin{tabbing})",
                        R"(\hspace{4em}\=\ 加固后截面有效高度：\ $h_{0}= 560mm$\\)",
                        R"(\>受拉区增设配筋混凝土层，并采用U形箍与原箍筋逐个焊接\\)",
                    }));
  EXPECT_EQ(result(), (Lines{" 受拉区增设配筋混凝土层，并采用U形箍与原箍筋逐个焊接"}));
}
