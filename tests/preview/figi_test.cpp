// FIGI: shear wall thickened on one or both faces.
#include "preview/figure_test.h"
#include "preview/qovfig2.h"
#include "toolkit/model.h"
#include "toolkit/toolkit.h"

using namespace preview_test;
using qov::tk::DrawKind;
using qov::tk::model;

namespace {

class FigiTest : public FigureTest {
 protected:
  // The wall takes whatever fill the previous figure left.
  void draw(int bw, int t, int hw, int n, float bf, float hf, float bfc, float hfc) {
    WinGrFillStyle(3, 2, 2);
    FIGI(13, 0, bw, t, hw, n, bf, hf, bfc, hfc, 0.0f);
  }
};

}  // namespace

// bw = 200, hw = 600, scale 1: the wall from (400, 800) to (600, 200); one
// layer 100 thick on the right face; labels at max(200 - 80, 70) = 120.
TEST_F(FigiTest, OneLayerOnTheRightFace) {
  draw(200, 100, 600, 1, 0, 0, 0, 0);
  EXPECT_EQ(drawn(), (std::vector<std::string>{
                         "rect 400,800 600,200 c223 f3.2.2 w2 s0",
                         "line 600,800 700,800 c32 w2 s3",
                         "line 700,800 700,200 c32 w2 s3",
                         "line 600,200 700,200 c32 w2 s3",
                         "int 300,120 200 c223 a0",
                         "int 800,120 100 c32 a0",
                         "int 900,500 600 c223 a90",
                     }));
  EXPECT_EQ(model().gstate.line_style, 0);
  EXPECT_EQ(model().gstate.angle, 0.0f);
}

// Two layers: t/2 = 50 on each face, the left one first.
TEST_F(FigiTest, TwoLayersOnBothFaces) {
  draw(200, 100, 600, 2, 0, 0, 0, 0);
  EXPECT_EQ(drawn(DrawKind::Line), (std::vector<std::string>{
                                       "line 400,800 350,800 c32 w2 s3",
                                       "line 350,800 350,200 c32 w2 s3",
                                       "line 400,200 350,200 c32 w2 s3",
                                       "line 600,800 650,800 c32 w2 s3",
                                       "line 650,800 650,200 c32 w2 s3",
                                       "line 600,200 650,200 c32 w2 s3",
                                   }));
}

TEST_F(FigiTest, NoLayerWithoutBars) {
  draw(200, 100, 600, 0, 0, 0, 0, 0);
  EXPECT_TRUE(drawn(DrawKind::Line).empty());
  EXPECT_EQ(drawn(DrawKind::Rectangle).size(), 1u);
  EXPECT_EQ(drawn(DrawKind::Integer).size(), 3u);
}

// bw = 200, hw = 3000, bf = 600, hf = 160: E = 3000, d = 1000/3200 = 0.3125;
// web 62.5 thick (468.75..531.25) from 31.25 to 968.75; the lower flange
// 187.5 wide (406.25..593.75), 50 deep to 81.25; the compression flange is
// narrower than the wall: its corners fall on the web's top. The layer
// t' = 31.25 stops on the flange; the labels go down to 70.
TEST_F(FigiTest, LongWallWithATensionFlange) {
  draw(200, 100, 3000, 1, 600.0f, 160.0f, 0.0f, 0.0f);
  EXPECT_EQ(drawn(), (std::vector<std::string>{
                         "poly 468.75,968.75 531.25,968.75 531.25,968.75 531.25,968.75 531.25,81.25 "
                         "593.75,81.25 593.75,31.25 406.25,31.25 406.25,81.25 468.75,81.25 "
                         "468.75,968.75 468.75,968.75 c223 f3.2.2 w2 s0",
                         "line 562.5,968.75 562.5,81.25 c32 w2 s3",
                         "line 531.25,968.75 562.5,968.75 c32 w2 s3",
                         "int 300,70 200 c223 a0",
                         "int 800,70 100 c32 a0",
                         "int 900,500 3000 c223 a90",
                     }));
}

// Both flanges at scale 1 (E = 200 + 400 = 600): lower 400 x 100, upper
// 300 x 150; the layers run between them.
TEST_F(FigiTest, BothFlanges) {
  draw(200, 100, 600, 2, 400.0f, 100.0f, 300.0f, 150.0f);
  EXPECT_EQ(drawn(DrawKind::Polygon),
            std::vector<std::string>{"poly 350,800 650,800 650,650 600,650 600,300 700,300 700,200 "
                                     "300,200 300,300 400,300 400,650 350,650 c223 f3.2.2 w2 s0"});
  EXPECT_EQ(drawn(DrawKind::Line), (std::vector<std::string>{
                                       "line 350,650 350,300 c32 w2 s3",
                                       "line 650,650 650,300 c32 w2 s3",
                                   }));
}

// The upper flange alone: the layer from its underside down to the wall's end.
TEST_F(FigiTest, CompressionFlangeOnly) {
  draw(200, 100, 600, 1, 0.0f, 0.0f, 400.0f, 100.0f);
  EXPECT_EQ(drawn(DrawKind::Polygon),
            std::vector<std::string>{"poly 300,800 700,800 700,700 600,700 600,200 600,200 600,200 "
                                     "400,200 400,200 400,200 400,700 300,700 c223 f3.2.2 w2 s0"});
  EXPECT_EQ(drawn(DrawKind::Line), (std::vector<std::string>{
                                       "line 700,700 700,200 c32 w2 s3",
                                       "line 600,200 700,200 c32 w2 s3",
                                   }));
}

// Flange depths 400 + 300 reach the 600 length: each becomes 300, so both
// meet at y = 500.
TEST_F(FigiTest, FlangesThatMeetTakeHalfTheLengthEach) {
  draw(200, 100, 600, 1, 400.0f, 400.0f, 300.0f, 300.0f);
  EXPECT_EQ(drawn(DrawKind::Polygon),
            std::vector<std::string>{"poly 350,800 650,800 650,500 600,500 600,500 700,500 700,200 "
                                     "300,200 300,500 400,500 400,500 350,500 c223 f3.2.2 w2 s0"});
}
