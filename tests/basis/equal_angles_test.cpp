#include <gtest/gtest.h>

#include <string>

#include "basis/equal_angles.h"
#include "basis_streams.h"

using namespace qov::basis;

namespace {

struct Case {
  int k;
  int t;
  float A, ix, z0;
  int flag;
  std::string book, result;
};

// Rows of the GB/T 706 table; a_a = z0 - t.
const Case kCases[] = {
    // Row 1: fixed fields (area F6.0, lengths F5.1); a_a = 14.2 - 5 = 9.2.
    {1, 5, 480.0f, 15.3f, 14.2f, 0,
     R"(\hspace{3.5em}L50×5,\ $A_{p1}=  480.mm^2,\ z_0= 14.2mm,\ i_x= 15.3mm,\ a_a=  9.2mm$\\)",
     " 角钢1:L50×5, Ap1=  480.mm^2, z0= 14.2mm, ix= 15.3mm"},
    // Plain numbers from row 2 on; a_a = 14.6 - 6 = 8.6.
    {2, 6, 569.0f, 15.2f, 14.6f, 0,
     R"(\hspace{3.5em}L50×6,\ $A_{p1}=569mm^2,\ z_0=14.6mm,\ i_x=15.2mm,\ a_a=  8.6mm$\\)",
     " 角钢2:L50×6, Ap1=569mm^2, z0=14.6mm, ix=15.2mm"},
    {8, 6, 691.0f, 18.3f, 17.0f, 0,  // a_a = 11.0
     R"(\hspace{3.5em}L60×6,\ $A_{p1}=691mm^2,\ z_0=17.0mm,\ i_x=18.3mm,\ a_a= 11.0mm$\\)",
     " 角钢8:L60×6, Ap1=691mm^2, z0=17.0mm, ix=18.3mm"},
    {10, 8, 902.0f, 18.1f, 17.8f, 0,  // a_a = 9.8
     R"(\hspace{3.5em}L60×8,\ $A_{p1}=902mm^2,\ z_0=17.8mm,\ i_x=18.1mm,\ a_a=  9.8mm$\\)",
     " 角钢10:L60×8, Ap1=902mm^2, z0=17.8mm, ix=18.1mm"},
    {12, 6, 729.0f, 19.3f, 17.8f, 0,  // a_a = 11.8
     R"(\hspace{3.5em}L63×6,\ $A_{p1}=729mm^2,\ z_0=17.8mm,\ i_x=19.3mm,\ a_a= 11.8mm$\\)",
     " 角钢12:L63×6, Ap1=729mm^2, z0=17.8mm, ix=19.3mm"},
    // Row 22: the result-file line gives ix first, the book z0 first; a_a = 14.1.
    {22, 7, 1016.0f, 23.0f, 21.1f, 0,
     R"(\hspace{3.5em}L75×7,\ $A_{p1}=1016mm^2,\ z_0=21.1mm,\ i_x=23.0mm,\ a_a= 14.1mm$\\)",
     " 角钢22:L75×7, Ap1=1016mm^2, ix=23.0mm, z0=21.1mm"},
    {24, 9, 1283.0f, 22.7f, 21.8f, 0,  // a_a = 12.8
     R"(\hspace{3.5em}L75×9,\ $A_{p1}=1283mm^2,\ z_0=21.8mm,\ i_x=22.7mm,\ a_a= 12.8mm$\\)",
     " 角钢24:L75×9, Ap1=1283mm^2, z0=21.8mm, ix=22.7mm"},
    // Row 27: ix first in the result file; a_a = 15.9.
    {27, 6, 940.0f, 24.7f, 21.9f, 0,
     R"(\hspace{3.5em}L80×6,\ $A_{p1}=940mm^2,\ z_0=21.9mm,\ i_x=24.7mm,\ a_a= 15.9mm$\\)",
     " 角钢27:L80×6, Ap1=940mm^2, ix=24.7mm, z0=21.9mm"},
    {35, 9, 1557.0f, 27.5f, 25.6f, 0,  // a_a = 16.6
     R"(\hspace{3.5em}L90×9,\ $A_{p1}=1557mm^2,\ z_0=25.6mm,\ i_x=27.5mm,\ a_a= 16.6mm$\\)",
     " 角钢35:L90×9, Ap1=1557mm^2, z0=25.6mm, ix=27.5mm"},
    // Row 36 opens the first run with ix first in both lines; a_a = 15.9.
    {36, 10, 1717.0f, 27.4f, 25.9f, 0,
     R"(\hspace{3.5em}L90×10,\ $A_{p1}=1717mm^2,\ i_x=27.4mm,\ z_0=25.9mm,\ a_a= 15.9mm$\\)",
     " 角钢36:L90×10, Ap1=1717mm^2, ix=27.4mm, z0=25.9mm"},
    // Row 41 lies between the runs: z0 first; a_a = 28.0 - 9 = 19.0.
    {41, 9, 1746.0f, 30.7f, 28.0f, 0,
     R"(\hspace{3.5em}L100×9,\ $A_{p1}=1746mm^2,\ z_0=28.0mm,\ i_x=30.7mm,\ a_a= 19.0mm$\\)",
     " 角钢41:L100×9, Ap1=1746mm^2, z0=28.0mm, ix=30.7mm"},
    {44, 14, 2626.0f, 30.0f, 29.9f, 0,  // a_a = 15.9
     R"(\hspace{3.5em}L100×14,\ $A_{p1}=2626mm^2,\ i_x=30.0mm,\ z_0=29.9mm,\ a_a= 15.9mm$\\)",
     " 角钢44:L100×14, Ap1=2626mm^2, ix=30.0mm, z0=29.9mm"},
    // Every row labels the area Ap1 in the plain-text result file; a_a = 22.6.
    {46, 7, 1520.0f, 34.1f, 29.6f, 0,
     R"(\hspace{3.5em}L110×7,\ $A_{p1}=1520mm^2,\ i_x=34.1mm,\ z_0=29.6mm,\ a_a= 22.6mm$\\)",
     " 角钢46:L110×7, Ap1=1520mm^2, ix=34.1mm, z0=29.6mm"},
    // Row 50 has no a_a part.
    {50, 14, 2906.0f, 33.2f, 32.4f, 0,
     R"(\hspace{3.5em}L110×14,\ $A_{p1}=2906mm^2,\ i_x=33.2mm,\ z_0=32.4mm$\\)",
     " 角钢50:L110×14, Ap1=2906mm^2, ix=33.2mm, z0=32.4mm"},
    {55, 16, 3774.0f, 37.7f, 36.8f, 0,  // a_a = 20.8
     R"(\hspace{3.5em}L125×16,\ $A_{p1}=3774mm^2,\ z_0=36.8mm,\ i_x=37.7mm,\ a_a= 20.8mm$\\)",
     " 角钢55:L125×16, Ap1=3774mm^2, z0=36.8mm, ix=37.7mm"},
    {61, 10, 2937.0f, 46.6f, 40.8f, 0,  // a_a = 30.8
     R"(\hspace{3.5em}L150×10,\ $A_{p1}=2937mm^2,\ z_0=40.8mm,\ i_x=46.6mm,\ a_a= 30.8mm$\\)",
     " 角钢61:L150×10, Ap1=2937mm^2, z0=40.8mm, ix=46.6mm"},
    {77, 20, 7651.0f, 61.2f, 56.9f, 0,  // a_a = 36.9
     R"(\hspace{3.5em}L200×20,\ $A_{p1}=7651mm^2,\ i_x=61.2mm,\ z_0=56.9mm,\ a_a= 36.9mm$\\)",
     " 角钢77:L200×20, Ap1=7651mm^2, ix=61.2mm, z0=56.9mm"},
    // Rows 78-84: fixed fields again, Ap1; a_a = 58.7 - 24 = 34.7.
    {78, 24, 9066.0f, 60.7f, 58.7f, 0,
     R"(\hspace{3.5em}L200×24,\ $A_{p1}= 9066.mm^2,\ z_0= 58.7mm,\ i_x= 60.7mm,\ a_a= 34.7mm$\\)",
     " 角钢78:L200×24, Ap1= 9066.mm^2, z0= 58.7mm, ix= 60.7mm"},
    // Rows 83 and 84 write the area in a field of 7; a_a = 64.1 - 26 = 38.1.
    {84, 26, 10830.0f, 66.8f, 64.1f, 0,
     R"(\hspace{3.5em}L220×26,\ $A_{p1}= 10830.mm^2,\ z_0= 64.1mm,\ i_x= 66.8mm,\ a_a= 38.1mm$\\)",
     " 角钢84:L220×26, Ap1= 10830.mm^2, z0= 64.1mm, ix= 66.8mm"},
    // Numbers outside the table.
    {0, 0, 1.0f, 1.0f, 1.0f, 1, R"(\hspace{3.5em}错误！调取了不存在的角钢型号！\\)",
     " 错误！调取了不存在的角钢型号！"},
    {85, 0, 1.0f, 1.0f, 1.0f, 1, R"(\hspace{3.5em}错误！调取了不存在的角钢型号！\\)",
     " 错误！调取了不存在的角钢型号！"},
};

}  // namespace

class EqualAngles : public BasisStreams {};

TEST_F(EqualAngles, EachCase) {
  for (const Case& c : kCases) {
    int t = -1, flag = -1;
    float A = -1.0f, ix = -1.0f, z0 = -1.0f;
    WRGTLFPY(rp, c.k, t, A, ix, z0, flag);
    EXPECT_EQ(t, c.t) << c.k;
    EXPECT_EQ(A, c.A) << c.k;
    EXPECT_EQ(ix, c.ix) << c.k;
    EXPECT_EQ(z0, c.z0) << c.k;
    EXPECT_EQ(flag, c.flag) << c.k;
    EXPECT_EQ(b9(), Lines{c.book}) << c.k;
    EXPECT_EQ(r8(), Lines{c.result}) << c.k;
  }

  // Every row names its own section: the thickness in the name is the row's
  // t, and the legs never narrow from one row to the next.
  int last_leg = 0;
  for (int k = 1; k <= 84; ++k) {
    int t, flag;
    float A, ix, z0;
    WRGTLFPY(rp, k, t, A, ix, z0, flag);
    const std::string line = r8().at(0);
    const std::string head = " 角钢" + std::to_string(k) + ":L";
    ASSERT_EQ(line.rfind(head, 0), 0u) << line;
    const std::size_t times = line.find("×");
    const int leg = std::stoi(line.substr(head.size(), times - head.size()));
    const int thickness = std::stoi(line.substr(times + std::string("×").size()));
    EXPECT_EQ(thickness, t) << line;
    EXPECT_GE(leg, last_leg) << line;
    last_leg = leg;
    EXPECT_NE(b9().at(0).find("L" + std::to_string(leg) + "×" + std::to_string(t) + ","),
              std::string::npos);
  }
}
