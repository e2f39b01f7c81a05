#include "methods/anchors/calacn.h"

#include "basis/output_limits.h"
#include "platform/fortran.h"

namespace qov::anchors {

void CALACN(Report& rp, const ConeGroup& g, float& AcN) {
  const int c1 = g.c1, c2 = g.c2, s1 = g.s1, s2 = g.s2, hef = g.hef, n = g.n;
  const float scr = 3.0f * static_cast<float>(hef);
  const float ccr = 1.5f * static_cast<float>(hef);
  const float A0 = scr * scr;
  const int ccr_i = hef + hef / 2;  // edge limit of the comparisons
  const int scr_i = 3 * hef;        // spacing limit of the comparisons
  const float fc1 = static_cast<float>(c1), fc2 = static_cast<float>(c2);
  const float fs1 = static_cast<float>(s1), fs2 = static_cast<float>(s2);

  rp.book(R"(当锚栓承载力不受其间距和边距效应影响时，由单锚栓引起的基材混凝土\\[9pt])");
  rp.book(R"(呈锥形受拉的锥体投影面积基准值计算\\[9pt])");
  rp.book({R"(据GB50367-2013表16.4.4：$s_{cr,N}=3h_{ef}=3\times)", I(hef, 4), "=", basis::Ffit(scr, 9, 0),
           R"(mm$\\[9pt])"});
  rp.book({R"(据GB50367-2013表16.4.4：$c_{cr,N}=1.5h_{ef}=1.5\times)", I(hef, 4), "=",
           basis::Ffit(ccr, 9, 1), R"(mm$\\[9pt])"});
  rp.book({R"(据GB50367-2013式(16.3.4)：$A^0_{c,N}=s^2_{cr,N}=)", basis::Ffit(scr, 7, 1), "^2=",
           basis::Ffit(A0, 9, 1), R"(mm^2$\\[9pt])"});

  const char* const eq_end = R"(mm^2$\\[9pt])";
  // The closing pieces of a formula line of the book and of the result file.
  auto book_ac = [&](float a) { return line({"=", basis::Ffit(a, 10, 0), eq_end}); };
  auto result_ac = [&](float a) { return line({"=", basis::Ffit(a, 9, 1), "mm^2"}); };

  const bool near1 = c1 <= ccr_i, near2 = c2 <= ccr_i;

  if (n == 1) {
    const char* one_edge =
        R"(单锚栓,\ 有一边边距$c\le c_{cr,N}$,\ 其余边距均满足$c>c_{cr,N}$,\ 据GB50367-2013式(16.3.5-2)为：\\[9pt])";
    if (c1 > ccr_i && c2 > ccr_i) {
      AcN = scr * scr;
      rp.book(R"(单锚栓,\ 各边边距均满足,\ $c>c_{cr,N}$,\ 据GB50367-2013式(16.3.5-1)为：\\[9pt])");
      rp.book({R"($A_{c,N}=s^2_{cr,N}=)", basis::Ffit(scr, 6, 1), "^2=", basis::Ffit(AcN, 9, 1), eq_end});
      rp.result({" AcN=ScrN^2=", basis::Ffit(scr, 6, 1), "^2", result_ac(AcN)});
    } else if (c1 <= ccr_i && c2 > ccr_i) {
      AcN = (fc1 + 0.5f * scr) * scr;
      rp.book(one_edge);
      rp.book({R"($A_{c,N}=(c_1+0.5s_{cr,N})s_{cr,N}=()", I(c1, 4), R"(+0.5\times)", basis::Ffit(scr, 6, 1),
               R"()\times)", basis::Ffit(scr, 6, 1), book_ac(AcN)});
      rp.result({" AcN=(c1+0.5×ScrN)ScrN=(", I(c1, 4), "+0.5×", basis::Ffit(scr, 6, 1), ")×", basis::Ffit(scr, 6, 1),
                 result_ac(AcN)});
    } else if (c2 <= ccr_i && c1 >= ccr_i) {
      AcN = scr * (fc2 + 0.5f * scr);
      rp.book(one_edge);
      rp.book({R"($A_{c,N}=s_{cr,N}(c_2+0.5s_{cr,N})=)", basis::Ffit(scr, 6, 1), R"(\times()", I(c2, 4),
               R"(+0.5\times)", basis::Ffit(scr, 6, 1), ")", book_ac(AcN)});
      rp.result({" AcN=ScrN(c2+0.5×ScrN)=", basis::Ffit(scr, 6, 1), "×(", I(c2, 4), "+0.5×", basis::Ffit(scr, 6, 1),
                 ")", result_ac(AcN)});
    } else {
      // Both edges near: the corner anchor of GB50367-2013 (16.3.5-4).
      AcN = (fc1 + ccr) * (fc2 + ccr);
      rp.book(R"(单锚栓,\ 左边距、下边距$c\le c_{cr,N}$,\ 其余二边距均满足$c>c_{cr,N}$,\ 据GB50367-2013式(16.3.5-4)为：\\[9pt])");
      rp.book({R"($A_{c,N}=(c_1+c_{cr,N})(c_2+c_{cr,N})=()", I(c1, 4), "+", basis::Ffit(ccr, 6, 1),
               R"()\times()", I(c2, 4), "+", basis::Ffit(ccr, 6, 1), ")", book_ac(AcN)});
      rp.result({" AcN=(c1+CcrN)(c2+CcrN)=(", I(c1, 4), "+", basis::Ffit(ccr, 6, 1), ")×(", I(c2, 4), "+",
                 basis::Ffit(ccr, 6, 1), ")", result_ac(AcN)});
    }
    return;
  }

  if (n == 2) {
    const char* spirit = R"(据GB50367-2013式(16.3.5)精神为：\\[9pt])";
    if (s1 <= scr_i) {
      if (c1 > ccr_i && c2 > ccr_i) {
        AcN = (scr + fs1) * scr;
        rp.book(R"(双锚栓,\ 双锚栓间距$s_1\le s_{cr,N}$,\ 四边距均满足$c>c_{cr,N}$,\ 据GB50367-2013式(16.3.5)精神为：\\[9pt])");
        rp.book({R"($A_{c,N}=(s_{cr,N}+s_1)s_{cr,N}=()", basis::Ffit(scr, 6, 1), "+", I(s1, 4),
                 R"()\times)", basis::Ffit(scr, 6, 1), book_ac(AcN)});
        rp.result({" AcN=(s1+ScrN)ScrN=(", I(s1, 4), "+", basis::Ffit(scr, 6, 1), ")×", basis::Ffit(scr, 6, 1),
                   result_ac(AcN)});
      } else if (c1 <= ccr_i && c2 > ccr_i) {
        AcN = (fc1 + fs1 + ccr) * scr;
        rp.book(R"(双锚栓,\ 双锚栓间距$s_1\le s_{cr,N}$,\ 左边距$c_1\le c_{cr,N}$,\ 其余三边距均满足$c>c_{cr,N}$\\[9pt])");
        rp.book(R"(据GB50367-2013式(16.3.5-3)为：\\[9pt])");
        rp.book({R"($A_{c,N}=(c_1+s_1+0.5s_{cr,N})s_{cr,N}=()", I(c1, 4), "+", I(s1, 4), "+",
                 basis::Ffit(ccr, 6, 1), R"()\times)", basis::Ffit(scr, 6, 1), book_ac(AcN)});
        rp.result({" AcN=(c1+s1+0.5ScrN)ScrN=(", I(c1, 4), "+", I(s1, 4), "+", basis::Ffit(ccr, 6, 1), ")×",
                   basis::Ffit(scr, 6, 1), result_ac(AcN)});
      } else if (c1 > ccr_i && c2 <= ccr_i) {
        AcN = (fs1 + scr) * (fc2 + ccr);
        rp.book(R"(双锚栓,\ 双锚栓间距$s_1\le s_{cr,N}$,\ 下边距$c_2\le c_{cr,N}$,\ 其余三边距均满足$c>c_{cr,N}$\\[9pt])");
        rp.book(spirit);
        rp.book({R"($A_{c,N}=(s_1+s_{cr,N})(c_2+c_{cr,N})=()", I(s1, 4), "+", basis::Ffit(scr, 6, 1),
                 R"()\times()", I(c2, 4), "+", basis::Ffit(ccr, 6, 1), ")", book_ac(AcN)});
        rp.result({" AcN=(s1+ScrN)(c2+CcrN)=(", I(s1, 4), "+", basis::Ffit(scr, 6, 1), ")×(", I(c2, 4), "+",
                   basis::Ffit(ccr, 6, 1), ")", result_ac(AcN)});
      } else {
        // Both edges near: the pair in the corner.
        AcN = (fc1 + fs1 + ccr) * (fc2 + ccr);
        rp.book(R"(双锚栓,\ 双锚栓间距$s_1\le s_{cr,N}$,\ 左边距、下边距$c\le c_{cr,N}$,\ 其余二边距均满足$c>c_{cr,N}$\\[9pt])");
        rp.book(spirit);
        rp.book({R"($A_{c,N}=(c_1+s_1+c_{cr,N})(c_2+c_{cr,N})=()", I(c1, 4), "+", I(s1, 4), "+",
                 basis::Ffit(ccr, 6, 1), R"()\times()", I(c2, 4), "+", basis::Ffit(ccr, 6, 1), ")", book_ac(AcN)});
        rp.result({" AcN=(c1+s1+CcrN)(c2+CcrN)=(", I(c1, 4), "+", I(s1, 4), "+", basis::Ffit(ccr, 6, 1),
                   ")×(", I(c2, 4), "+", basis::Ffit(ccr, 6, 1), ")", result_ac(AcN)});
      }
    } else {
      if (c1 >= ccr_i && c2 >= ccr_i) {
        AcN = 2.0f * A0;
        rp.book(R"(双锚栓,\ 双锚栓间距$s_1>s_{cr,N}$,\ 四边距均满足$c>c_{cr,N}$,\ 据GB50367-2013式(16.3.5)精神为：\\[9pt])");
        rp.book({R"($A_{c,N}=2A^0_{c,N}=2\times)", basis::Ffit(A0, 9, 1), book_ac(AcN)});
        rp.result({" AcN=2ScrN^2=2×", basis::Ffit(scr, 6, 1), "^2", result_ac(AcN)});
      } else if (c1 < ccr_i && c2 > ccr_i) {
        AcN = (fc1 + ccr) * scr + A0;
        rp.book(R"(双锚栓,\ 双锚栓间距$s_1>s_{cr,N}$,\ 左边距$c_1\le c_{cr,N}$,\ 其余三边距均满足$c>c_{cr,N}$\\[9pt])");
        rp.book(spirit);
        rp.book({R"($A_{c,N}=(c_1+c_{cr,N})s_{cr,N}+A^0_{c,N}=()", I(c1, 4), "+", basis::Ffit(ccr, 6, 1),
                 R"()\times)", basis::Ffit(scr, 6, 1), "+", basis::Ffit(A0, 9, 1), book_ac(AcN)});
        rp.result({" AcN=(c1+CcrN)ScrN+A0cN=(", I(c1, 4), "+", basis::Ffit(ccr, 6, 1), ")×", basis::Ffit(scr, 6, 1),
                   "+", basis::Ffit(A0, 9, 1), result_ac(AcN)});
      } else if (c1 > ccr_i && c2 < ccr_i) {
        AcN = (fc2 + ccr) * 2.0f * scr;
        rp.book(R"(双锚栓,\ 双锚栓间距$s_1>s_{cr,N}$,\ 下边距$c_2\le c_{cr,N}$,\ 其余三边距均满足$c>c_{cr,N}$\\[9pt])");
        rp.book(spirit);
        rp.book({R"($A_{c,N}=(c_2+c_{cr,N})2s_{cr,N}=()", I(c2, 4), "+", basis::Ffit(ccr, 6, 1),
                 R"()\times2\times)", basis::Ffit(scr, 6, 1), book_ac(AcN)});
        rp.result({" AcN=2ScrN(c2+CcrN)=2×", basis::Ffit(scr, 6, 1), "×(", I(c2, 4), "+", basis::Ffit(ccr, 6, 1), ")",
                   result_ac(AcN)});
      } else {
        // Both edges near (at least one below the limit): the first cone in
        // the corner, the second on the lower edge.
        AcN = (fc1 + ccr + scr) * (fc2 + ccr);
        rp.book(R"(双锚栓,\ 双锚栓间距$s_1>s_{cr,N}$,\ 左边距、下边距$c\le c_{cr,N}$,\ 其余二边距均满足$c>c_{cr,N}$\\[9pt])");
        rp.book(spirit);
        rp.book({R"($A_{c,N}=(c_1+c_{cr,N}+s_{cr,N})(c_2+c_{cr,N})=()", I(c1, 4), "+",
                 basis::Ffit(ccr, 6, 1), "+", basis::Ffit(scr, 6, 1), R"()\times()", I(c2, 4), "+", basis::Ffit(ccr, 6, 1), ")",
                 book_ac(AcN)});
        rp.result({" AcN=(c1+CcrN+ScrN)(c2+CcrN)=(", I(c1, 4), "+", basis::Ffit(ccr, 6, 1), "+",
                   basis::Ffit(scr, 6, 1), ")×(", I(c2, 4), "+", basis::Ffit(ccr, 6, 1), ")", result_ac(AcN)});
      }
    }
    return;
  }

  if (n != 4) return;

  const bool close1 = s1 <= scr_i, close2 = s2 <= scr_i;
  const bool wide_both = !close1 && !close2;
  if (close1 && close2)
    rp.book(R"(四锚栓,\ 水平锚栓间距$s_1\le s_{cr,N}$,\ 竖向锚栓间距$s_2\le s_{cr,N}$\\[9pt])");
  else if (close1)
    rp.book(R"(四锚栓,\ 水平锚栓间距$s_1\le s_{cr,N}$,\ 竖向锚栓间距$s_2>s_{cr,N}$\\[9pt])");
  else if (close2)
    rp.book(R"(四锚栓,\ 水平锚栓间距$s_1>s_{cr,N}$,\ 竖向锚栓间距$s_2\le s_{cr,N}$\\[9pt])");
  else
    rp.book(R"(四锚栓,\ 水平锚栓间距$s_1>s_{cr,N}$,\ 竖向锚栓间距$s_2>s_{cr,N}$\\[9pt])");

  if (!near1 && !near2)
    rp.book(wide_both ? R"(四边距均满足$c>c_{cr,N}$,\ 据GB50367-2013式(16.3.5-1)为：\\[9pt])"
                      : R"(四边距均满足$c>c_{cr,N}$,\ 据GB50367-2013式(16.3.5)精神为：\\[9pt])");
  else if (near1 && !near2)
    rp.book(R"(左边距$c_1\le c_{cr,N}$,\ 其余三边距均满足$c>c_{cr,N}$,\ 据GB50367-2013式(16.3.5)精神为：\\[9pt])");
  else if (!near1 && near2)
    rp.book(R"(下边距$c_2\le c_{cr,N}$,\ 其余三边距均满足$c>c_{cr,N}$,\ 据GB50367-2013式(16.3.5)精神为：\\[9pt])");
  else
    rp.book(wide_both
                ? R"(左边距、下边距$c\le c_{cr,N}$,\ 其余二边距均满足$c>c_{cr,N}$,\ 据GB50367-2013式(16.3.5-4)为：\\[9pt])"
                : R"(左边距、下边距$c\le c_{cr,N}$,\ 其余二边距均满足$c>c_{cr,N}$,\ 据GB50367-2013式(16.3.5)精神为：\\[9pt])");

  const std::string S1 = Iw(s1, 4), S2 = Iw(s2, 4), C1 = Iw(c1, 4), C2 = Iw(c2, 4);
  const std::string SCR = basis::Ffit(scr, 6, 1), CCR = basis::Ffit(ccr, 6, 1);
  // Width and height factors as the book prints them: (s1+ScrN), (c1+s1+CcrN) ...
  if (close1 && close2) {
    if (!near1 && !near2) {
      AcN = (fs1 + scr) * (fs2 + scr);
      rp.book({R"($A_{c,N}=(s_1+s_{cr,N})(s_2+s_{cr,N})=()", S1, "+", SCR, R"()\times()", S2,
               "+", SCR, ")", book_ac(AcN)});
      rp.result({" AcN=(s1+ScrN)(s2+ScrN)=(", S1, "+", SCR, ")×(", S2, "+", SCR, ")",
                 result_ac(AcN)});
    } else if (near1 && !near2) {
      AcN = (fc1 + fs1 + ccr) * (fs2 + scr);
      rp.book(R"($A_{c,N}=(c_1+s_1+c_{cr,N})(s_2+s_{cr,N})$\\[9pt])");
      rp.book({"$=(", C1, "+", S1, "+", CCR, R"()\times()", S2, "+", SCR, ")", book_ac(AcN)});
      rp.result({" AcN=(c1+s1+CcrN)(s2+ScrN)=(", C1, "+", S1, "+", CCR, ")×(", S2, "+", SCR, ")",
                 result_ac(AcN)});
    } else if (!near1 && near2) {
      AcN = (fs1 + scr) * (fc2 + fs2 + ccr);
      rp.book(R"($A_{c,N}=(s_1+s_{cr,N})(c_2+s_2+c_{cr,N})$\\[9pt])");
      rp.book({"$=(", S1, "+", SCR, R"()\times()", C2, "+", S2, "+", CCR, ")", book_ac(AcN)});
      rp.result({" AcN=(s1+ScrN)(c2+s2+CcrN)=(", S1, "+", SCR, ")×(", C2, "+", S2, "+", CCR, ")",
                 result_ac(AcN)});
    } else {
      AcN = (fc1 + fs1 + ccr) * (fc2 + fs2 + ccr);
      rp.book(R"($A_{c,N}=(c_1+s_1+c_{cr,N})(c_2+s_2+c_{cr,N})$\\[9pt])");
      rp.book({"$=(", C1, "+", S1, "+", CCR, R"()\times()", C2, "+", S2, "+", CCR, ")",
               book_ac(AcN)});
      rp.result({" AcN=(c1+s1+CcrN)(c2+s2+CcrN)=(", C1, "+", S1, "+", CCR, ")×(", C2, "+", S2,
                 "+", CCR, ")", result_ac(AcN)});
    }
  } else if (close1) {  // s2 wide
    if (!near1 && !near2) {
      AcN = (fs1 + scr) * 2.0f * scr;
      rp.book({R"($A_{c,N}=(s_1+s_{cr,N})2s_{cr,N}=()", S1, "+", SCR, R"()\times2\times)", SCR,
               book_ac(AcN)});
      rp.result({" AcN=(s1+ScrN)×2×ScrN=(", S1, "+", SCR, ")×2×", SCR, result_ac(AcN)});
    } else if (near1 && !near2) {
      AcN = (fc1 + fs1 + ccr) * 2.0f * scr;
      rp.book({R"($A_{c,N}=(c_1+s_1+c_{cr,N})2s_{cr,N}=()", C1, "+", S1, "+", CCR,
               R"()\times2\times)", SCR, book_ac(AcN)});
      rp.result({" AcN=(c1+s1+CcrN)×2×ScrN=(", C1, "+", S1, "+", CCR, ")×2×", SCR,
                 result_ac(AcN)});
    } else if (!near1 && near2) {
      AcN = (fs1 + scr) * (fc2 + ccr + scr);
      rp.book(R"($A_{c,N}=(s_1+s_{cr,N})(c_2+c_{cr,N}+s_{cr,N})$\\[9pt])");
      rp.book({"$=(", S1, "+", SCR, R"()\times()", C2, "+", CCR, "+", SCR, ")", book_ac(AcN)});
      rp.result({" AcN=(s1+ScrN)×(c2+CcrN+ScrN)=(", S1, "+", SCR, ")×(", C2, "+", CCR, "+", SCR,
                 ")", result_ac(AcN)});
    } else {
      AcN = (fc1 + fs1 + ccr) * (fc2 + ccr + scr);
      rp.book(R"($A_{c,N}=(c_1+s_1+c_{cr,N})(c_2+c_{cr,N}+s_{cr,N})$\\[9pt])");
      rp.book({"$=(", C1, "+", S1, "+", CCR, R"()\times()", C2, "+", CCR, "+", SCR, ")",
               book_ac(AcN)});
      rp.result({" AcN=(c1+s1+CcrN)×(c2+CcrN+ScrN)=(", C1, "+", S1, "+", CCR, ")×(", C2, "+",
                 CCR, "+", SCR, ")", result_ac(AcN)});
    }
  } else if (close2) {  // s1 wide
    if (!near1 && !near2) {
      AcN = 2.0f * scr * (fs2 + scr);
      rp.book({R"($A_{c,N}=2s_{cr,N}(s_2+s_{cr,N})=2\times)", SCR, R"(\times()", S2, "+", SCR, ")",
               book_ac(AcN)});
      rp.result({" AcN=2ScrN(s2+ScrN)=2×", SCR, "×(", S2, "+", SCR, ")", result_ac(AcN)});
    } else if (near1 && !near2) {
      AcN = (fc1 + ccr + scr) * (fs2 + scr);
      rp.book(R"($A_{c,N}=(c_1+c_{cr,N}+s_{cr,N})(s_2+s_{cr,N})$\\[9pt])");
      rp.book({"$=(", C1, "+", CCR, "+", SCR, R"()\times()", S2, "+", SCR, ")", book_ac(AcN)});
      rp.result({" AcN=(c1+CcrN+ScrN)(s2+ScrN)=(", C1, "+", CCR, "+", SCR, ")×(", S2, "+", SCR,
                 ")", result_ac(AcN)});
    } else if (!near1 && near2) {
      AcN = 2.0f * scr * (fc2 + fs2 + ccr);
      rp.book({R"($A_{c,N}=2s_{cr,N}(c_2+s_2+c_{cr,N})=2\times)", SCR, R"(\times()", C2, "+", S2,
               "+", CCR, ")", book_ac(AcN)});
      rp.result({" AcN=2ScrN(c2+s2+CcrN)=2×", SCR, "×(", C2, "+", S2, "+", CCR, ")",
                 result_ac(AcN)});
    } else {
      AcN = (fc1 + ccr + scr) * (fc2 + fs2 + ccr);
      rp.book(R"($A_{c,N}=(c_1+c_{cr,N}+s_{cr,N})(c_2+s_2+c_{cr,N})$\\[9pt])");
      rp.book({"$=(", C1, "+", CCR, "+", SCR, R"()\times()", C2, "+", S2, "+", CCR, ")",
               book_ac(AcN)});
      rp.result({" AcN=(c1+CcrN+ScrN)(c2+s2+CcrN)=(", C1, "+", CCR, "+", SCR, ")×(", C2, "+", S2,
                 "+", CCR, ")", result_ac(AcN)});
    }
  } else {  // both wide
    if (!near1 && !near2) {
      AcN = 4.0f * A0;
      rp.book({R"($A_{c,N}=4A^0_{c,N}=4\times)", basis::Ffit(A0, 9, 1), book_ac(AcN)});
      rp.result({" AcN=4ScrN^2=4×", SCR, "^2", result_ac(AcN)});
    } else if (near1 && !near2) {
      AcN = (fc1 + ccr + scr) * 2.0f * scr;
      rp.book({R"($A_{c,N}=(c_1+c_{cr,N}+s_{cr,N})2s_{cr,N}=()", C1, "+", CCR, "+", SCR,
               R"()\times2\times)", SCR, book_ac(AcN)});
      rp.result({" AcN=(c1+CcrN+ScrN)2ScrN=(", C1, "+", CCR, "+", SCR, ")×2×", SCR,
                 result_ac(AcN)});
    } else if (!near1 && near2) {
      AcN = 2.0f * scr * (fc2 + ccr + scr);
      rp.book({R"($A_{c,N}=2s_{cr,N}(c_2+c_{cr,N}+s_{cr,N})=2\times)", SCR, R"(\times()", C2, "+",
               CCR, "+", SCR, ")", book_ac(AcN)});
      rp.result({" AcN=2ScrN×(c2+CcrN+ScrN)=2×", SCR, "×(", C2, "+", CCR, "+", SCR, ")",
                 result_ac(AcN)});
    } else {
      AcN = (fc1 + ccr + scr) * (fc2 + ccr + scr);
      rp.book(R"($A_{c,N}=(c_1+c_{cr,N}+s_{cr,N})(c_2+c_{cr,N}+s_{cr,N})$\\[9pt])");
      rp.book({"$=(", C1, "+", CCR, "+", SCR, R"()\times()", C2, "+", CCR, "+", SCR, ")",
               book_ac(AcN)});
      rp.result({" AcN=(c1+CcrN+ScrN)×(c2+CcrN+ScrN)=(", C1, "+", CCR, "+", SCR, ")×(", C2, "+",
                 CCR, "+", SCR, ")", result_ac(AcN)});
    }
  }
}

}  // namespace qov::anchors
