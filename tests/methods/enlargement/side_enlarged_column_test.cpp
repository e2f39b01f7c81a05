// The plane-section stresses of the columns enlarged on their sides (110-112)
// take eps_cu Es of each bar's own grade (GB50010-2010 6.2.1, 6.2.8-1): HPB300
// bars, Es 210000, 0.0033 x 210000 = 693 N/mm2, not the 660 of the ribbed
// bars. Dialog 105 offers the ribbed grades only (335, 400, 500), so the
// routine is run here on its own with existing HPB300 bars, as an input file
// written by another program could give them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "basis/materials.h"
#include "methods/enlargement/qovrpjd.h"
#include "platform/report.h"

namespace {

bool has(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

}  // namespace

TEST(UltimateStrainStress, OfTheGrade) {
  EXPECT_EQ(qov::basis::ultimate_strain_stress(300), 693.0f);  // HPB300, Es 210000
  EXPECT_EQ(qov::basis::ultimate_strain_stress(335), 660.0f);
  EXPECT_EQ(qov::basis::ultimate_strain_stress(500), 660.0f);
  // f'y of GB50010-2010 table 4.2.3-1: the tensile fy, 400 for HRB500.
  EXPECT_EQ(qov::basis::GETFYC(300), 270.0f);
  EXPECT_EQ(qov::basis::GETFYC(400), 360.0f);
  EXPECT_EQ(qov::basis::GETFYC(500), 400.0f);
}

// 110's column of Type110.FarSideBarsYieldInTension (400 x 450 to 500 x 550,
// d 90, a 35: h0 515, h01 460; C25/C30, fcc 12.385; added HRB400; N 1200,
// Mm 600, Mn 480: e = 760.0) with existing HPB300 bars As0 = A's0 = 1256
// (fy0 = f'y0 = 270, Es0 = 210000): p = 660 of the added bars, p0 = 693 of
// the existing ones in the quartic (qovrpjd.cpp),
//   A = 0.5 x 12.385 x 500 x (360 + 660) = 3158175
//   B = -6192.5 x (924 x 515 + 360 x 35) = -3024788550
//   C = 528 x 6192.5 x 515^2 + (660 + 360)[1.2e6 x 760 - 270 x 1256 x 425
//       - 693 x 1256 x 55] + 360 x 480 x [(693 + 270) x 1256 - 1.2e6] = 1.60324e12
//   D = 554.4 x [(660 x 975 + 360 x 460) x 1256 x 55 - 460 x 1256 x 360 x 480]
//       + 528 x 515 x [270 x 1256 x 425 - 1.2e6 x 760] = -2.33163e14
//   E = -528 x 554.4 x 515 x 460 x 1256 x 55 = -4.79043e15
// whose root x = 238.6 (k As = 1210.4 from the moments, the forces balance);
// the search prints its approximation 238.5, and at it sigma_s0 = (0.8 x 460
// / 238.5 - 1) x 693 = 376.3 > 270: held at fy0. (At 660 the line had said
// 358.4.)
TEST(SideEnlargedColumn, ExistingHpb300BarsTakeTheirOwnModulus) {
  qov::enlargement::EccentricColumnInput in;
  in.IAB = 90, in.IA = 35, in.IB1 = 400, in.IB = 500, in.IH1 = 450, in.IH = 550;
  in.IC0 = 25, in.ICS = 30, in.IS0 = 300, in.ISS = 400, in.KDZ = 0, in.LABC = 3, in.LC = 3000;
  in.AS0 = 1256, in.ZL = 1200, in.XM2 = 600, in.XM1 = 480;
  qov::MemoryReport rp;
  qov::enlargement::QOVRPJD(rp, "Z1", in);
  const std::vector<std::string>& book = rp.book_records();
  EXPECT_TRUE(has(book, R"(\hspace{3.5em}原钢筋弹性模量$E_{s0}=  210000.N/mm^2$\\)"));
  EXPECT_TRUE(has(book, R"($E_{s0}\epsilon_{cu}=210000\times0.0033=693N/mm^2,\ E_s\epsilon_{cu}=200000\times0.0033=660N/mm^2$\\[9pt])"));
  EXPECT_TRUE(has(book, R"($0.8E_s\epsilon_{cu}=0.8\times660=528,\ 1.4E_s\epsilon_{cu}=1.4\times660=924,\ 0.8E_{s0}\epsilon_{cu}=0.8\times693=554.4$\\[9pt])"));
  std::string lines;
  for (const std::string& b : book) lines += b + "\n";
  EXPECT_TRUE(has(book, R"($=(\frac{0.8\times 460}{  238.5}-1)\times693=   376.3MPa$)")) << lines;
  EXPECT_EQ(lines.find(R"(\times660=   358.4)"), std::string::npos) << lines;
}
