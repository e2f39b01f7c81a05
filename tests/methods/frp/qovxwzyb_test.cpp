// QOVXWZYB (521) on a report in memory, for input the dialog refuses: an
// aramid or basalt sheet has no hoop-strain rule of GB50608-2020 5.4.4, so
// the calculation stops at the slenderness check instead of going on with a
// strain of no standing and reporting axial-load ratios as a result.
#include <gtest/gtest.h>

#include <string>

#include "methods/frp/qovxwzyb.h"
#include "platform/report.h"
#include "test_support/lines.h"

namespace {

using qov::test::has;

// A circle D 500, l0 3000, C30, 0.167 mm of sheet, N 3000 kN: AFS2000 (7)
// and BFS2000 (8).
TEST(QOVXWZYB, AramidAndBasaltSheetsStop) {
  for (int kind : {7, 8}) {
    qov::MemoryReport rp;
    qov::frp::AxialRatioInput in{.IB = 0, .IH = 500, .ICS = 30, .ISS = 300, .JHJ = 1, .JJG = 1,
                                 .JXW = kind, .IRS = 0, .LH0 = 3000, .TF = 0.167f, .ZL = 3000.0f};
    qov::frp::QOVXWZYB(rp, "Z521", in);
    const auto& result = rp.result_records();
    ASSERT_FALSE(result.empty()) << kind;
    ASSERT_FALSE(rp.book_records().empty()) << kind;
    EXPECT_EQ(result.back(), " 芳纶布、玄武岩纤维布不适用此法！") << kind;
    EXPECT_FALSE(has(result, " 几何参数R=h/2=  500/2=  250.mm")) << kind;
    EXPECT_EQ(rp.last_status(), "芳纶布、玄武岩纤维布不适用此法！") << kind;
    EXPECT_TRUE(has(rp.book_records(), R"(芳纶布、玄武岩纤维布不适用此法！\\[9pt])")) << kind;
    EXPECT_EQ(rp.book_records().back(), R"(\end{document})") << kind;
  }
}

}  // namespace
