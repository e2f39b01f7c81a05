// Accepted input that a record cannot print, for the prestressed ties and
// struts and the eccentric columns: a value beyond what the method treats
// stops the calculation with the value named in the result file, the book
// and the status line; a field takes no more than its records print; a
// negative size is refused at "计算". Each case starts from the type's defaults
// or the fill fuzzer's seed of it (a calculated case) with the fields of the
// case typed over it; the expected numbers are worked out by hand in the
// comments.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/e2e_support.h"
#include "e2e/printable_case.h"
#include "shell/types.h"

using qov::e2e::Outcome;
using qov::e2e::Session;

namespace {

using Case = qov::e2e::PrintableCase;

class PrintableResultsE : public ::testing::TestWithParam<Case> {};

TEST_P(PrintableResultsE, PrintInFullOrStopNamingTheValue) {
  qov::e2e::expect_printable(GetParam(), "e2e-printable-e");
}

// 303, a member of random fields: a T beam 205 x 454 with its flange
// lowered by u = 6, C21, HPB235, far more compression bars than tension
// bars, a span of 573 and loads far above what it carries; d_p typed after.
#define k303Stars                                                                                    \
  "choose 1037 7\nchoose 1039 1\ncheck 1103 1\nchoose 1035 9\nchoose 1036 1\ncheck 1060 1\n"        \
  "set 1007 23143.6\nset 1048 74353.9\nset 1043 27873.0\nset 1059 783\nset 1091 6\nset 1090 573\n" \
  "set 1125 173\nset 1017 74252.93\nset 1042 30\nset 1122 16542\nset 1123 454\nset 1052 9.9999\n"  \
  "set 1021 0.72\nset 1119 205\nset 1019 99999.99\nset 1023 11755.0\nset 1057 32\nset 1026 0.000\n" \
  "set 1089 149\nset 1027 0.0046\nset 1120 721120\nset 1015 53570.2\nset 1086 0\n"

INSTANTIATE_TEST_SUITE_P(
    Cases, PrintableResultsE,
    ::testing::Values(
        // 304, defaults (level 0.65, a_p = 50 mm) with a strand of f_ptk =
        // 1720 N/mm2 (sigma_con = 0.65 x 1720 = 1118), h'f = 0 and Ap = 500 mm2.
        // A level of 9.99 (sigma_con = 9.99 x 1720 = 17182.8 N/mm2, ten
        // times what the strand takes) is refused; in C30, without the
        // advice on C18.
        Case{.what = "304 level 9.99 refused",
             .code = 304,
             .script = "set 1122 0\nset 1023 500\nchoose 1037 7\nset 1021 9.99\nchoose 1035 14",
             .result = {"输入数据有误，或超出软件能力！"},
             .status = "输入数据有误，或超出软件能力！",
             .refused = "预应力程度不能大于 1 (σcon不能超过预应力筋强度) ！"},
        // 304, the same with a_b = 9999 mm (the top of its field):
        // hp = a_b + a_p = 9999 + 50 = 10049 mm, beyond the I4 that prints it.
        Case{.what = "304 hp of 10049 mm",
             .code = 304,
             .script = "set 1122 0\nset 1023 500\nchoose 1037 7\nset 1086 9999",
             .result = {" 预应力筋应力值σp=σcon-σl=1118.0- 55.90=1062.1N/mm^2",
                        " 错误！预应力筋倾斜段高度差hp=10049，超出输出范围，无法计算！"},
             .status = "错误！预应力筋倾斜段高度差hp=10049，超出输出范围，无法计算！",
             .warnings = {"预应力加固法混凝土强度等级不宜低于C20 ！"}},
        // 205, 300 x 600, a = a' = 40 (h0 = 560), lc = 3000, existing C15,
        // replacement C20, HRB400, As = 3423.7, A's = 1256, e0 = 5000 mm,
        // Mn/Mm = 1: ea = 20, ei = 1.000 x 1.002 x 5000 + 20 = 5030.7 mm,
        // e = 5030.7 + 300 - 40 = 5290.7 mm (printed in the columns it
        // needs). The existing column's first depth 409.3 > xi_b h0: small
        // eccentricity (GB50010-2010 6.2.17, sigma_s of 6.2.8-3), the forces
        // and the moments about As together:
        //   7.2 x 300 x x (560 - x/2 - 5290.7) + 360 x 1256 x (520 - 5290.7)
        //   + sigma_s x 3423.7 x 5290.7 = 0, sigma_s = 360 (x/560 - 0.8)/(0.5176 - 0.8)
        //   x = 315.0, sigma_s = 302.7 MPa,
        //   Nu = (2160 x 315.0 x 402.5 + 452160 x 520) / 5290.7 = 96.2 kN.
        Case{.what = "205 small eccentricity of the existing column",
             .code = 205,
             .script = "set 1086 300\nset 1089 600\nset 1042 40\nset 1057 3000\nset 1015 5000\nset 1017 3423.7\n"
                       "set 1019 1256\nset 1021 1\nchoose 1035 7\nchoose 1037 1",
             .result = {" ei=Cm×ηns×e0+ea=1.000×1.002×5000.0+  20.0= 5030.7mm",
                        " 按大偏心受压算得ξ= 0.731>ξb= 0.518, 小偏心受压, 远侧钢筋应力按GB50010-2010式(6.2.8-3)",
                        " 小偏心受压, x=   315.04mm; σs=  302.7MPa; Nu0=       96.21kN",
                        " xn=  378.3mm>ξb×h0=0.5176× 560=  289.9mm, 小偏心受压柱用此法加固还不能计算！"},
             .status = "xn=378.3mm>ξb×h0=0.5176× 560=289.9mm, 小偏心受压柱用此法加固还不能计算！",
             .book = {R"($e=e_i+0.5h-a_s= 5030.7+0.5\times 600- 40= 5290.7mm$\\[9pt])",
                      R"(解得$x=  315.0mm$,\ $\xi=x/h_0=0.5626$,\ $\beta_1=0.80$,\ $\xi_b=0.5176$\\[9pt])",
                      R"($\sigma_s=f_y\frac{\xi-\beta_1}{\xi_b-\beta_1}=360.\times\frac{0.5626-0.80}{0.5176-0.80}= 302.7MPa$\\[9pt])"},
             // HRB400 in the replacement C20 and in the existing C15: the
             // advice once for each concrete.
             .warnings = {"HRB400及以上钢筋不应用于混凝土强度等级低于C25 ！",
                          "HRB400及以上钢筋不应用于混凝土强度等级低于C25 ！"}},
        // 301, defaults with h = 9999 and a_p = 1000 mm (the tops of their
        // fields), As0 = 1000, M = 100, a' = 0: hp = h + a_p = 10999 mm,
        // beyond the I4 that prints it.
        Case{.what = "301 hp of 10999 mm",
             .code = 301,
             .script = "set 1123 9999\nset 1089 1000\nset 1007 1000\nset 1019 100\nset 1057 0",
             .result = {" 错误！预应力钢绞线重心至梁顶的距离hp=10999，超出输出范围，无法计算！"},
             .status = "错误！预应力钢绞线重心至梁顶的距离hp=10999，超出输出范围，无法计算！",
             .warnings = {"预应力加固法混凝土强度等级不宜低于C20 ！"}},
        // 303, a T beam 205 x 454 (b'f 783, h'f 173 lowered by u = 6), C21
        // (fc 10.06), HPB235 (fy 210), As 23143.6, A's 53570.2 (a 30, a'
        // 32), span 573, one strut at mid-span, l2 721120, the anchorage
        // dropped d_p = 5922 below the top of a beam 454 high: m_p = h - d_p
        // = -5468, an anchorage below the soffit, outside the beam's end:
        // refused.
        Case{.what = "303 anchorage below the soffit refused",
             .code = 303,
             .script = k303Stars "set 1121 5922",
             .result = {"输入数据有误，或超出软件能力！"},
             .status = "输入数据有误，或超出软件能力！",
             .refused = "锚固点下沉距离d_p不能大于梁高h！"},
        // The same with d_p = 100 (m_p = 354): l2 = 721120 printed in full
        // (one strut at mid-span does not use it); the zone of the lowered
        // flange x = [210 x (23143.6 - 53570.2) + 10.06 x (783 - 205) x 6] /
        // (10.06 x 783) = -6354698 / 7877 = -806.7 < 0 is no depth: the line
        // names the branch it leads to (x <= u = 6, the rectangle b wide),
        // whose root is below zero as well (x <= 0 < 2a' = 64): Mu0 = 210 x
        // 23143.6 x (424 - 32) = 1905.18 kN m < M0k = 74252.93: stopped.
        Case{.what = "303 l2 in full, the flange's negative root named by its branch",
             .code = 303,
             .script = k303Stars "set 1121 100",
             .status = "M0k=74252.93kN·m不得大于Mu0=1905.18kN·m！",
             .book = {R"(\>梁跨中预应力筋两支点间距离\ $l_2=721120mm$\\)",
                      R"(\>梁端预应力钢筋锚固点至梁底的距离：\ $m_p=h-d_p= 354mm$\\)",
                      R"($=\frac{210.\times(23143.6-53570.2)+1.00\times10.06\times( 783- 205)\times  6}{1.00\times10.06\times 783}\leq u=6mm$\\[9pt])",
                      R"($x_0<u$与$x_0>u$假定不符，重新求$x_0$\\[9pt])"},
             .absent = "-806"},
        // 306, seed (400 x 500 of C30, fy0 = 300, N = 800 kN, M = 300 kN m)
        // with a = a' = 249 mm (just below h/2): h0 = 251, h0 - a' = 2 mm.
        // The column's share N01 = 517877 N, e = 463.1 + 250 - 249 = 464.1,
        // x = 517877 / (1.0 x 14.3 x 400) = 90.5 mm < 2a' = 498: moments
        // about the compression bars (GB50010-2010 6.2.17), e' = 463.1 - 250
        // + 249 = 462.1, A's = As = 517877 x 462.1 / (300 x 2) = 398848 mm2
        // (398848.2 unrounded): a required area printed in the eight columns
        // it needs.
        Case{.what = "306 As of 398848 mm2",
             .code = 306, .seed = true,
             .script = "set 1057 249",
             .result = {" x=   90.5mm<2a\"s= 498mm, 按GB50010-2010第6.2.17条对受压钢筋合力点取矩",
                        " e=ei+0.5h-a\"s=  463.1+0.5× 500-249=  464.1mm",
                        " A\"s=As=N01×e\"/[Fy(h0-a\"s)]=398848.2mm^2",
                        " 算出加固后原柱需要配筋As>As0, 不满足承载力要求！"},
             .status = "加固后柱需要As>As0, 不满足要求！"},
        // 307, seed with h = 91 mm and l0 = 99999 mm: i = 0.289 x 91 =
        // 26.3 mm, l0/i = 99999 / 26.3 = 3802, beyond the F5.1 that prints it.
        Case{.what = "307 l0/i of 3802",
             .code = 307, .seed = true,
             .script = "set 1089 91\nset 1042 99999",
             .result = {" 错误！长细比lo/i过大，超出输出范围，无法计算！"},
             .status = "错误！长细比lo/i过大，超出输出范围，无法计算！"}));


// A size beyond the columns that print it, or a negative one, is refused at
// "计算" with a message box.
TEST(PrintableResultsE, AFieldTakesNoMoreThanItsRecordsPrint) {
  struct Refused {
    int code;
    const char* script;  // qov-script lines over the defaults
    const char* message;
  };
  const Refused cases[] = {
      // 304: a_b printed I4, L I5, a I3.
      {304, "set 1086 10000", "输入框“预应力筋锚固点高度ab/mm”中的10000超出允许范围（整数0～9999），请改正！"},
      {304, "set 1119 100000", "输入框“预应力筋斜段水平长L”中的100000超出允许范围（整数0～99999），请改正！"},
      {304, "set 1042 1000", "输入框“a”中的1000超出允许范围（整数0～999），请改正！"},
      // 301 to 303: a printed I3; 304: L_ds printed I5 (its label in two
      // lines, "集中力到" over "支座距离").
      {302, "set 1042 1000", "输入框“a”中的1000超出允许范围（整数0～999），请改正！"},
      {304, "set 1120 100000", "输入框“集中力到支座距离”中的100000超出允许范围（整数0～99999），请改正！"},
      // 204, 205: a printed I3; 206, 207 and 301 to 303: 2a' printed I3.
      {205, "set 1042 1000", "输入框“a (mm)”中的1000超出允许范围（整数0～999），请改正！"},
      {207, "set 1057 500", "输入框“a'”中的500超出允许范围（整数0～499），请改正！"},
      {301, "set 1057 500", "输入框“a'”中的500超出允许范围（整数0～499），请改正！"},
      // 207, rectangular (b'f = h'f = 0), a' = 0, h = 500, a = 40, As0 = 1000: a replaced depth hn of 501 mm
      // lies partly outside the section; with a = 300 a depth of 450
      // (<= h) puts the band's centroid below the bars: h0n = 500 - 300 -
      // 0.5 x 450 = -25 mm.
      {207, "set 1059 0\nset 1090 0\nset 1057 0\nset 1119 500\nset 1042 40\nset 1007 1000\nset 1089 501", "置换深度hn不能大于梁高h ！"},
      {207, "set 1059 0\nset 1090 0\nset 1057 0\nset 1119 500\nset 1042 300\nset 1007 1000\nset 1089 450", "置换深度hn不能大于2(h-a) ！"},
  };
  for (const Refused& c : cases) {
    SCOPED_TRACE(c.code);
    SCOPED_TRACE(c.script);
    const qov::shell::TypeRow& row = *qov::shell::find_type(c.code);
    Session s;
    s.open(c.code).set(1029, "Z1").script(c.script).press(row.calc_button);
    const Outcome r = s.run();
    ASSERT_EQ(r.status, 0) << r.trace;
    ASSERT_EQ(r.boxes.size(), 1u) << r.trace;
    EXPECT_EQ(r.boxes[0].message, c.message) << r.trace;
    ASSERT_FALSE(r.statuses().empty()) << r.trace;
    EXPECT_EQ(r.statuses().back(), "输入数据有误，或超出软件能力！") << r.trace;
  }
}

}  // namespace
