// The anchor group's tables and areas: anchor steel and products, the
// projected cone area Ac,N of a tension group, the side projected area Ac,V
// of a shear breakout, and the selection lists of dialogs 139 and 151.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "methods/anchors/anchor_steel.h"
#include "methods/anchors/calacn.h"
#include "methods/anchors/lists.h"
#include "methods/anchors/sanchor1.h"
#include "methods/anchors/sanchorv.h"
#include "platform/report.h"
#include "toolkit/headless.h"
#include "toolkit/model.h"
#include "toolkit/toolkit.h"

using namespace qov::anchors;

TEST(AnchorSteel, GradesWithinATenth) {
  struct Case {
    float grade;
    bool found;
    float t, v;
  };
  for (const Case& c : {Case{4.8f, true, 250, 150}, Case{5.8f, true, 310, 180},
                        Case{5.85f, true, 310, 180}, Case{6.8f, true, 370, 220},
                        Case{8.8f, true, 490, 290}, Case{7.0f, false, -1, -1}}) {
    SCOPED_TRACE(c.grade);
    qov::MemoryReport rp;
    float t = -1, v = -1;
    EXPECT_EQ(WRMDJ(rp, c.grade, t, v), c.found);
    EXPECT_EQ(t, c.t);
    EXPECT_EQ(v, c.v);
    EXPECT_EQ(rp.result_records().size(), c.found ? 1u : 0u);
  }
  qov::MemoryReport rp;
  float t = 0, v = 0;
  WRMDJ(rp, 4.8f, t, v);
  EXPECT_EQ(rp.result_records()[0], " 碳钢及合金钢锚栓，性能等级：4.8，Fud,t=250, Fud,v=150 N/mm^2");
  EXPECT_EQ(rp.book_records()[0],
            R"(碳钢及合金钢锚栓，性能等级：4.8,\ $f_{ud,t}=250,\ f_{ud,v}=150N/mm^2$\\[9pt])");
}

TEST(AnchorSteel, SizesAndProducts) {
  struct Case {
    int product;
    const char* size;
    int kind, d, error;
  };
  for (const Case& c : {Case{1, "M20", 1, 20, 0}, Case{2, " M6", 0, 6, 0}, Case{3, "M32", 1, 32, 0},
                        Case{4, "M12", 0, 12, 0}, Case{5, " M8", 1, 8, 0},
                        Case{6, "M24", -1, 24, 0}, Case{1, "M18", -1, -1, 1}}) {
    SCOPED_TRACE(std::string(c.size) + " product " + std::to_string(c.product));
    qov::MemoryReport rp;
    int kind = -1, d = -1, error = -1;
    WRMPP(rp, c.product, c.size, kind, d, error);
    EXPECT_EQ(kind, c.kind);
    EXPECT_EQ(d, c.d);
    EXPECT_EQ(error, c.error);
    if (c.error) {
      EXPECT_EQ(rp.result_records(), std::vector<std::string>{" WRMPP锚栓直径有误！"});
      EXPECT_EQ(rp.last_status(), " WRMPP锚栓直径有误！");
    }
  }
  qov::MemoryReport rp;
  int kind = 0, d = 0, error = 0;
  WRMPP(rp, 4, "M16", kind, d, error);
  EXPECT_EQ(rp.result_records()[0], " 柱锥式定型化学高强FHB, 胶粘型锚栓");
  EXPECT_EQ(rp.book_records()[0], R"( 柱锥式定型化学高强FHB,\ 胶粘型锚栓\\[9pt])");
}

// hef = 200: scr,N = 600, ccr,N = 300, A0c,N = 360000. Areas by hand.
TEST(Calacn, EveryCaseHasAnArea) {
  struct Case {
    int n, c1, c2, s1, s2;
    float area;
    const char* first_result;  // the start of the result-file line
  };
  const Case cases[] = {
      {1, 500, 500, 0, 0, 360000, " AcN=ScrN^2="},
      {1, 250, 450, 0, 0, 330000, " AcN=(c1+0.5×ScrN)ScrN="},   // (250 + 300) x 600
      {1, 410, 260, 0, 0, 336000, " AcN=ScrN(c2+0.5×ScrN)="},   // 600 x (260 + 300)
      {1, 400, 300, 0, 0, 360000, " AcN=ScrN(c2+0.5×ScrN)="},   // 600 x 600
      {1, 300, 260, 0, 0, 336000, " AcN=ScrN(c2+0.5×ScrN)="},   // c1 = ccr: 600 x 560
      {1, 250, 300, 0, 0, 330000, " AcN=(c1+CcrN)(c2+CcrN)="},  // 550 x 600, both near
      {2, 400, 400, 500, 0, 660000, " AcN=(s1+ScrN)ScrN="},     // 1100 x 600
      {2, 250, 420, 500, 0, 630000, " AcN=(c1+s1+0.5ScrN)ScrN="},  // 1050 x 600
      {2, 410, 260, 500, 0, 616000, " AcN=(s1+ScrN)(c2+CcrN)="},   // 1100 x 560
      {2, 300, 300, 500, 0, 660000, " AcN=(c1+s1+CcrN)(c2+CcrN)="},  // 1100 x 600
      {2, 400, 400, 600, 0, 720000, " AcN=(s1+ScrN)ScrN="},     // s1 = 600 is close
      {2, 400, 400, 700, 0, 720000, " AcN=2ScrN^2="},
      {2, 250, 400, 700, 0, 690000, " AcN=(c1+CcrN)ScrN+A0cN="},  // 550 x 600 + 360000
      {2, 400, 260, 700, 0, 672000, " AcN=2ScrN(c2+CcrN)="},        // 560 x 1200
      {2, 300, 300, 700, 0, 720000, " AcN=2ScrN^2="},
      {2, 250, 260, 700, 0, 644000, " AcN=(c1+CcrN+ScrN)(c2+CcrN)="},  // 1150 x 560
      {2, 300, 260, 700, 0, 672000, " AcN=(c1+CcrN+ScrN)(c2+CcrN)="},  // 1200 x 560
      {4, 250, 260, 500, 550, 1165500, " AcN=(c1+s1+CcrN)(c2+s2+CcrN)="},  // 1050 x 1110
      {4, 400, 400, 500, 550, 1265000, " AcN=(s1+ScrN)(s2+ScrN)="},        // 1100 x 1150
      {4, 400, 400, 700, 750, 1440000, " AcN=4ScrN^2="},
      {4, 250, 260, 700, 750, 1334000, " AcN=(c1+CcrN+ScrN)×(c2+CcrN+ScrN)=( 250+ 300.0+ 600.0)×( 260+"},  // 1150 x 1160
      // s1 wide, s2 close, the lower edge near: 2 x 600 x (260 + 500 + 300),
      // the third term c_cr,N as the formula names it
      {4, 400, 260, 700, 500, 1272000, " AcN=2ScrN(c2+s2+CcrN)=2× 600.0×( 260+ 500+ 300.0)="},
      // one anchor near the lower edge: s_cr,N (c2 + 0.5 s_cr,N), 0.5 x 600
      {1, 410, 260, 0, 0, 336000, " AcN=ScrN(c2+0.5×ScrN)= 600.0×( 260+0.5× 600.0)="},
      {4, 400, 260, 500, 750, 1276000, " AcN=(s1+ScrN)×(c2+CcrN+ScrN)="},  // 1100 x 1160
      {4, 250, 400, 700, 550, 1322500, " AcN=(c1+CcrN+ScrN)(s2+ScrN)="},   // 1150 x 1150
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.n) + " anchors, c1 " + std::to_string(c.c1) + ", c2 " +
                 std::to_string(c.c2) + ", s1 " + std::to_string(c.s1) + ", s2 " +
                 std::to_string(c.s2));
    qov::MemoryReport rp;
    float area = -1;
    CALACN(rp, ConeGroup{.c1 = c.c1, .right = 600, .c2 = c.c2, .upper = 600, .s1 = c.s1,
                         .s2 = c.s2, .hef = 200, .n = c.n},
           area);
    EXPECT_EQ(area, c.area);
    ASSERT_EQ(rp.result_records().size(), 1u);
    EXPECT_EQ(rp.result_records()[0].rfind(c.first_result, 0), 0u) << rp.result_records()[0];
  }
  qov::MemoryReport rp;
  float area = -1;
  CALACN(rp, ConeGroup{.c1 = 400, .right = 600, .c2 = 400, .upper = 600, .hef = 200, .n = 3}, area);
  EXPECT_EQ(area, -1.0f);
  EXPECT_TRUE(rp.result_records().empty());
  EXPECT_EQ(rp.book_records().size(), 5u);
}

// c1 = 420: 1.5 c1 = 630, 3 c1 = 1260, A0c,V = 793800.
TEST(Calacv, EveryCaseHasAnArea) {
  struct Case {
    int n, c2, s2, h;
    float area;
    const char* book_case;
  };
  const Case cases[] = {
      {1, 700, 0, 700, 793800, R"(单锚栓$c_2\ge 1.5c_1$,\ 且$h\ge 1.5c_1$)"},
      {1, 450, 0, 700, 680400, R"(单锚栓$c_2<1.5c_1$,\ 且$h\ge 1.5c_1$)"},   // 630 x 1080
      {1, 700, 0, 300, 378000, R"(单锚栓$c_2\ge 1.5c_1$,\ 且$h<1.5c_1$)"},   // 300 x 1260
      {1, 450, 0, 300, 324000, R"(单锚栓$c_2<1.5c_1$,\ 且$h<1.5c_1$)"},      // 300 x 1080
      {2, 450, 500, 300, 474000, R"(群锚栓$s_2<3.0c_1$,\ 且$c_2\le 1.5c_1$,\ 且$h<1.5c_1$)"},
      {2, 700, 500, 300, 528000, R"(群锚栓$s_2<3.0c_1$,\ 且$c_2>1.5c_1$,\ 且$h<1.5c_1$)"},
      {2, 450, 500, 700, 995400, R"(群锚栓$s_2<3.0c_1$,\ 且$c_2<1.5c_1$,\ 且$h\ge 1.5c_1$)"},
      {2, 700, 500, 700, 1108800, R"(群锚栓$s_2<3.0c_1$,\ 且$c_2\ge 1.5c_1$,\ 且$h\ge 1.5c_1$)"},
      // Wide pair near an end: (300 + 630 + 1260) x 630, not 0.
      {2, 300, 1260, 700, 1379700, R"(群锚栓$s_2\ge 3.0c_1$,\ 且$c_2<1.5c_1$)"},
      {2, 700, 1300, 300, 756000, R"(群锚栓$s_2\ge 3.0c_1$,\ 且$c_2\ge 1.5c_1$,\ 且$h<1.5c_1$)"},
      {2, 700, 1300, 700, 1587600, R"(群锚栓$s_2\ge 3.0c_1$,\ 且$c_2\ge 1.5c_1$,\ 且$h\ge 1.5c_1$)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.n) + " anchors, c2 " + std::to_string(c.c2) + ", s2 " +
                 std::to_string(c.s2) + ", h " + std::to_string(c.h));
    qov::MemoryReport rp;
    float area = -1;
    CALACV(rp, 420, c.c2, 0, c.s2, c.h, c.n, area);
    EXPECT_EQ(area, c.area);
    ASSERT_GE(rp.book_records().size(), 2u);
    EXPECT_EQ(rp.book_records()[1].rfind(c.book_case, 0), 0u) << rp.book_records()[1];
  }
  qov::MemoryReport rp;
  float area = -1;
  CALACV(rp, 420, 700, 0, 0, 700, 0, area);
  EXPECT_EQ(area, -1.0f);
  EXPECT_EQ(rp.book_records().size(), 1u);
}

class AnchorLists : public ::testing::Test {
 protected:
  void SetUp() override {
    qov::tk::reset_model();
    front.install();
    WinKitStart();
    WDialogLoad(151);
  }
  void TearDown() override {
    front.uninstall();
    qov::tk::reset_model();
  }
  qov::tk::Field& field(int id) { return *qov::tk::model().current()->field(id); }
  qov::tk::Headless front;
};

TEST_F(AnchorLists, SetAndGet) {
  STCOMMXH("M8", 1036, kSizeItems);
  EXPECT_EQ(field(1036).selected, 2);
  std::string size;
  GTCOMMXH(1036, kSizeItems, size);
  EXPECT_EQ(size, " M8");
  STCOMMXH("M18", 1036, kSizeItems);
  EXPECT_EQ(field(1036).selected, 13);
  GTCOMMXH(1036, kSizeItems, size);
  EXPECT_EQ(size, "M32");

  STCOMCSK(9, 1053, kSeismicItems);
  EXPECT_EQ(field(1053).selected, 4);
  EXPECT_EQ(field(1053).items[3], "8度I～II场地");
  int code = 0;
  GTCOMCSK(1053, kSeismicItems, code);
  EXPECT_EQ(code, 8);

  STCOMMDJ(5.81f, 1037, kSteelItems);
  EXPECT_EQ(field(1037).selected, 2);
  STCOMMDJ(5.9f, 1037, kSteelItems);
  EXPECT_EQ(field(1037).selected, 1);
  float grade = 0;
  field(1037).selected = 4;
  GTCOMMDJ(1037, kSteelItems, grade);
  EXPECT_EQ(grade, 8.8f);

  STCMPSIV(1.39f, 1054, kPsiUvItems);
  EXPECT_EQ(field(1054).selected, 3);
  float psi = 0;
  field(1054).selected = 0;
  GTCMPSIV(1054, kPsiUvItems, psi);
  EXPECT_EQ(psi, 1.0f);

  int n = 0;
  STCOMMGS(4, 1052, kCountItems124);
  EXPECT_EQ(field(1052).selected, 3);
  GTCOMMGS(1052, kCountItems124, n);
  EXPECT_EQ(n, 4);
  STCOMMG(4, 1052, kCountItems12);
  EXPECT_EQ(field(1052).items.size(), 2u);
  EXPECT_EQ(field(1052).selected, 1);
  field(1052).selected = 3;  // not offered
  GTCOMMG(1052, kCountItems12, n);
  EXPECT_EQ(n, 1);

  SETCOMPP(6, 1051, kProductItems);  // no such product: the list stays empty
  EXPECT_TRUE(field(1051).items.empty());
  SETCOMPP(5, 1051, kProductItems);
  EXPECT_EQ(field(1051).items[4], "后膨胀套筒锚栓FHII-S");
  int product = 3;
  field(1051).selected = 0;
  GETCOMPP(1051, kProductItems, product);
  EXPECT_EQ(product, 3);
}

// A grade or a size that the tables do not hold (the dialogs' lists never
// pass one) reports the reason and no capacity, and the book ends.
TEST(AnchorCapacity, UnknownGradeOrSizeGivesNoCapacity) {
  Input1001 t{.name = "X", .h = 300, .c1 = 250, .c2 = 450, .concrete = 30, .product = 1,
              .size = "M12", .hef = 200, .n = 1, .seismic = 5, .As = 84.3f, .grade = 7.0f};
  InputShear v{.code = 1002, .name = "X", .h = 300, .left = 450, .upper = 600, .c1 = 420,
               .right = 450, .concrete = 30, .product = 1, .size = "M18", .hef = 200, .n = 1,
               .seismic = 5, .As = 84.3f, .grade = 5.8f, .psi_uv = 1.0f};
  struct Case {
    const char* what;
    std::function<void(qov::MemoryReport&)> run;
    const char* reason;
  };
  const Case cases[] = {
      {"1001 grade 7.0", [&](qov::MemoryReport& rp) { SANCHOR1(rp, t); }, " WRMDJ锚栓性能等级有误！"},
      {"1001 size M18", [&](qov::MemoryReport& rp) {
         Input1001 u = t;
         u.grade = 5.8f, u.size = "M18";
         SANCHOR1(rp, u);
       }, " WRMPP锚栓直径有误！"},
      {"1002 size M18", [&](qov::MemoryReport& rp) { SANCHORV(rp, v); }, " WRMPP锚栓直径有误！"},
      {"1002 grade 7.0", [&](qov::MemoryReport& rp) {
         InputShear u = v;
         u.grade = 7.0f, u.size = "M12";
         SANCHORV(rp, u);
       }, " WRMDJ锚栓性能等级有误！"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    qov::MemoryReport rp;
    c.run(rp);
    EXPECT_EQ(rp.last_status(), c.reason);
    for (const auto& r : rp.result_records()) EXPECT_EQ(r.find("取二者较小值"), std::string::npos) << r;
    ASSERT_FALSE(rp.book_records().empty());
    EXPECT_EQ(rp.book_records().back(), R"(\end{document})");
    EXPECT_FALSE(rp.book_open());
  }
}
