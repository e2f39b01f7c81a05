// QOVFBBM for a prestressed wire-rope mesh in polymer mortar (code 601),
// whose dialog belongs to the mortar group: the calculation on a report in
// memory.
#include <gtest/gtest.h>

#include <string>

#include "methods/frp/qovfbbm.h"
#include "platform/report.h"
#include "test_support/lines.h"

namespace {

using qov::test::has;

// Rectangular beam 250 x 600, a 40, C30 (fc 14.3), HRB400 (fy 360), As 1256,
// M 280, soffit mesh only (hr1 0: eta_r1 1), rope code 1 (frw 1000),
// Erw 115000 N/mm2.
//   x = 600 [1 - sqrt(1 - 2 x 298086400 / (14.3 x 250 x 600^2))] = 160.4 mm
//   psi_rw = (0.00264 x 600 / 160.41 - 0.0033) / (1000 / 115000)
//          = 0.0065747 / 0.0086957 = 0.7561
//   Arw = (14.3 x 250 x 160.41 - 360 x 1256) / (1 x 0.7561 x 1000)
//       = 121306 / 756.1 = 160.4 mm2 (160.45 with x and psi_rw unrounded)
TEST(QOVFBBM601, RectangularMeshArea) {
  qov::MemoryReport rp;
  qov::frp::BeamFlexureInput in{.IA = 40, .IB = 250, .IH = 600, .ICS = 30, .IS0 = 400, .ISS = 1,
                                .KDP = 1, .LABC = 3, .AS = 1256.0f, .XM2 = 280.0f,
                                .ERW = 115000.0f};
  qov::frp::QOVFBBM(rp, qov::frp::TensionLayer::WireRopeMesh, 601, "L601", in);
  const auto& r = rp.result_records();
  EXPECT_TRUE(has(r, " x=   160.4mm"));
  EXPECT_TRUE(has(r, " ηr1=1.00"));
  EXPECT_TRUE(has(r, " ψrw=(0.8εcu×IH/X-εcu-εrw0)/(Frw/Erw)= 0.7561"));
  EXPECT_EQ(r.back(), " Arw=[Fc0×b×x-Fy(As-A\"s)]/(ηr1×ψrw×Frw)=  160.45mm^2");
  EXPECT_EQ(rp.last_status(), "Arw=[Fc0×b×x-Fy(As-A\"s)]/(ηr1×ψrw×Frw)=160.45mm^2");
  EXPECT_EQ(rp.book_records().back(), R"(\end{document})");
}

// The same beam with M 200 kN*m: the existing beam (Mu0 224.62) carries it.
TEST(QOVFBBM601, ExistingBeamSuffices) {
  qov::MemoryReport rp;
  qov::frp::BeamFlexureInput in{.IA = 40, .IB = 250, .IH = 600, .ICS = 30, .IS0 = 400, .ISS = 1,
                                .KDP = 1, .LABC = 3, .AS = 1256.0f, .XM2 = 200.0f,
                                .ERW = 115000.0f};
  qov::frp::QOVFBBM(rp, qov::frp::TensionLayer::WireRopeMesh, 601, "L601", in);
  EXPECT_EQ(rp.last_status(), "原梁能承担弯矩 Mu0=224.6kN·m>作用弯矩，不必加固！");
}

}  // namespace
