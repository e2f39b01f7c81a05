// The tendon kinds: the lines that name a kind, its design strength and
// modulus, and the effective prestress with its strength base.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "methods/prestress/qovpcbm.h"
#include "methods/prestress/tendons.h"
#include "platform/report.h"

using namespace qov::prestress;

namespace {

using Lines = std::vector<std::string>;

TEST(Tendons, EffectivePrestressPrintsTheStrengthBase) {
  struct Case {
    int kind;
    float level;
    float sigma;
    std::string result;
  };
  const Case cases[] = {
      // The strand of 1570 MPa is stored as 1577: 0.65 x 1570 = 1020.5.
      {1577, 0.65f, 1020.5f, " 有效预应力水平0.65,有效预应力应力(已扣除预应力损失)：σpe=0.65× 1570= 1020.5N/mm^2"},
      {1866, 0.70f, 1302.0f, " 有效预应力水平0.70,有效预应力应力(已扣除预应力损失)：σpe=0.70× 1860= 1302.0N/mm^2"},
      // Threaded bars take their yield strength: 1080 -> 930, 1230 -> 1080.
      {1080, 0.80f, 744.0f, " 有效预应力水平0.80,有效预应力应力(已扣除预应力损失)：σpe=0.80×930=  744.0N/mm^2"},
      {1230, 0.50f, 540.0f, " 有效预应力水平0.50,有效预应力应力(已扣除预应力损失)：σpe=0.50×1080=  540.0N/mm^2"},
  };
  for (const Case& c : cases) {
    qov::MemoryReport rp;
    EXPECT_FLOAT_EQ(CSIGCON(rp, c.kind, c.level), c.sigma) << c.kind;
    ASSERT_EQ(rp.result_records().size(), 1u);
    EXPECT_EQ(rp.result_records()[0], c.result);
    ASSERT_EQ(rp.book_records().size(), 1u);
  }
}

TEST(Tendons, StrengthLinesOfEachKind) {
  qov::MemoryReport rp;
  float Es = -1, fpy = -1;
  WRTPCSTEEL(rp, 1080, Es, fpy);
  EXPECT_EQ(fpy, 770.0f);
  EXPECT_EQ(Es, 2.0e5f);
  WRTPCSTEEL(rp, 400, Es, fpy);
  EXPECT_EQ(fpy, 360.0f);
  EXPECT_EQ(Es, 2.0e5f);
  EXPECT_EQ(rp.result_records(),
            (Lines{" 预应力螺纹钢筋1080MPa, 设计值Fpy= 770.MPa", " HRB钢筋400MPa, 设计值Fpy= 360.MPa"}));
  EXPECT_EQ(rp.book_records()[0], R"(预应力螺纹钢筋1080MPa,\ 设计值$f_{py}= 770.MPa$\\)");

  // SUBGETFPY names only the prestressing kinds; an HRB bar leaves fpy.
  qov::MemoryReport sub;
  fpy = 12.5f;
  SUBGETFPY(sub, 500, fpy);
  EXPECT_EQ(fpy, 12.5f);
  EXPECT_TRUE(sub.book_records().empty());
  SUBGETFPY(sub, 1470, fpy);
  EXPECT_EQ(fpy, 1040.0f);
  EXPECT_EQ(sub.book_records(), (Lines{R"(\hspace{2em}3、消除应力钢丝1470MPa,\ 设计值$f_{py}=1040.MPa$\\)"}));

  // An unknown kind writes nothing and leaves both outputs.
  qov::MemoryReport none;
  Es = 1, fpy = 2;
  WRTPCSTEEL(none, 1234, Es, fpy);
  EXPECT_EQ(Es, 1.0f);
  EXPECT_EQ(fpy, 2.0f);
  EXPECT_TRUE(none.result_records().empty());
}

// Strand layouts: each band closed above, the first and the last bound, and
// the area beyond 16 strands of 21.6 mm.
TEST(Tendons, StrandLayoutBands) {
  struct Case {
    float need;
    int n;
    float d, area;
    int err;
  };
  const Case cases[] = {
      {75.4f, 2, 8.6f, 75.4f, 0},     {75.5f, 2, 9.5f, 109.6f, 0},  {1140.0f, 4, 21.6f, 1140.0f, 0},
      {1140.5f, 6, 17.8f, 1146.0f, 0}, {4000.0f, 16, 21.6f, 4560.0f, 0}, {4561.0f, -1, -1.0f, -1.0f, 1},
  };
  for (const Case& c : cases) {
    qov::MemoryReport rp;
    int n = -1, err = -1;
    float d = -1.0f, area = -1.0f;
    RFINDNPSD(rp, c.need, n, d, area, err);
    EXPECT_EQ(n, c.n) << c.need;
    EXPECT_FLOAT_EQ(d, c.d) << c.need;
    EXPECT_FLOAT_EQ(area, c.area) << c.need;
    EXPECT_EQ(err, c.err) << c.need;
  }
  qov::MemoryReport rp;
  int n = 0, err = 0;
  float d = 0, area = 0;
  RFINDNPSD(rp, 75.4f, n, d, area, err);
  EXPECT_EQ(rp.result_records(), (Lines{" ARS=     75.4mm^2"}));
  EXPECT_EQ(rp.book_records(), (Lines{R"(选用2根1×3钢绞线，直径8.6mm\\[9pt])"}));
}

}  // namespace
