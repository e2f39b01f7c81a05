#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "basis/oblique_shear.h"
#include "kernel_test.h"

using namespace qov::basis;

// ---------------------------------------------------------------------------
// CALVCRE. Shares: ft h b0 = 260000 and ft b h0 = 200000, b0 = 360, h0 = 460,
// fyv = 270 (fyv b0 = 97200, fyv h0 = 124200), A = 200000, fc = 14.3
// (0.3 fc A = 858000). lambda_x = 4 -> 3: Vcx = 1.05/4*260000 = 68250;
// lambda_y = 0.5 -> 1: Vcy = 1.05/2*200000 = 105000.

namespace {

struct ShareCase {
  const char* what;
  float T, Vux, Vuy;
  float asx, asy;  // expected Asv/s
};

const ShareCase kShares[] = {
    // Compression 500000: +0.056*500000 = 28000: 96250, 133000;
    // (212500 - 96250)/97200 = 1.195988, (170000 - 133000)/124200 = 0.297907.
    {"compression", -500000.0f, 250000.0f, 200000.0f, 1.195988f, 0.297907f},
    // Compression above 0.3 fc A: +0.056*858000 = 48048: (212500 - 116298)/97200 = 0.989733.
    {"compression held to 0.3 fc A", -1.0e6f, 250000.0f, 200000.0f, 0.989733f,
     (170000.0f - 153048.0f) / 124200.0f},
    // Tension 300000: -60000: 8250, 45000: (212500 - 8250)/97200 = 2.101337,
    // (170000 - 45000)/124200 = 1.006441.
    {"tension", 300000.0f, 250000.0f, 200000.0f, 2.101337f, 1.006441f},
    // Tension 600000: both shares 0: 212500/97200 = 2.186214, 170000/124200 = 1.368760.
    {"tension, shares not below 0", 600000.0f, 250000.0f, 200000.0f, 2.186214f, 1.368760f},
    // Shear below the concrete share: 0.
    {"no stirrups needed", -500000.0f, 50000.0f, 50000.0f, 0.0f, 0.0f},
};

}  // namespace

class CALVCRE_ : public BasisStreams {};

TEST_F(CALVCRE_, RatiosOfEachCase) {
  for (const ShareCase& c : kShares) {
    float ax = -1.0f, ay = -1.0f;
    CALVCRE(rp, 1, 200000.0f, 14.3f, 4.0f, 0.5f, 260000.0f, 200000.0f, 270.0f, c.T, 360.0f, 460.0f,
            ax, ay, c.Vux, c.Vuy);
    EXPECT_NEAR(ax, c.asx, 2e-6f) << c.what;
    EXPECT_NEAR(ay, c.asy, 2e-6f) << c.what;
  }
}

TEST_F(CALVCRE_, Lines) {
  float ax, ay;
  CALVCRE(rp, 1, 200000.0f, 14.3f, 4.0f, 0.5f, 260000.0f, 200000.0f, 270.0f, -500000.0f, 360.0f,
          460.0f, ax, ay, 250000.0f, 200000.0f);
  EXPECT_EQ(r8(), (Lines{" VCx=1.05FtHBo/(λ+1)=    68250.0; VCy=1.05FtBHo/(λ+1)=   105000.0",
                         " 考虑轴压力修正后 Vcnx=    96250.0; Vcny=   133000.0",
                         " Vx=    250000.; 0.85Vx-Vc=    116250.; Asvx/s= 1.20 0.85Vy-Vc,Asvy/s=     37000.; 0.30"}));
  CALVCRE(rp, 0, 200000.0f, 14.3f, 4.0f, 0.5f, 260000.0f, 200000.0f, 270.0f, -500000.0f, 360.0f,
          460.0f, ax, ay, 250000.0f, 200000.0f);
  EXPECT_EQ(r8().size(), 1u);
}
