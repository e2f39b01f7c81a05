// Stirrups of rectangular columns: GB50010-2010 9.3.2 (non-seismic limits),
// 11.4.12 (densified zone), 11.4.17 (characteristic value and volumetric
// ratio), 11.4.18 (outside the densified zone); the largest stirrup spacing
// of beams (table 9.2.9).
#include "basis/column_stirrups.h"

#include <cmath>
#include <string>

#include "basis/bars.h"
#include "basis/kernel_lines.h"

namespace qov::basis {

using lines::F;
using lines::I;

namespace {

float min2(float a, float b) { return a < b ? a : b; }

// Table 11.4.17, ordinary and composite hoops: lambda_v by the axial-
// compression ratio 0.3 (and below), 0.4, ..., 1.05; grade 1 ends at 0.9.
// Between two ratios the value is interpolated; beyond the last the last
// value holds.
float lambda_v_table(int grade, float n) {
  static const float kN[] = {0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f, 1.0f, 1.05f};
  static const float kG1[] = {0.10f, 0.11f, 0.13f, 0.15f, 0.17f, 0.20f, 0.23f};
  static const float kG2[] = {0.08f, 0.09f, 0.11f, 0.13f, 0.15f, 0.17f, 0.19f, 0.22f, 0.24f};
  static const float kG34[] = {0.06f, 0.07f, 0.09f, 0.11f, 0.13f, 0.15f, 0.17f, 0.20f, 0.22f};
  const float* v = grade <= 1 ? kG1 : grade == 2 ? kG2 : kG34;
  const int count = grade <= 1 ? 7 : 9;
  if (n <= kN[0]) return v[0];
  for (int i = 1; i < count; ++i)
    if (n <= kN[i]) return v[i - 1] + (v[i] - v[i - 1]) * (n - kN[i - 1]) / (kN[i] - kN[i - 1]);
  return v[count - 1];
}

// Area of one stirrup leg, the 6.5 mm bar coded 7.
float leg_area(int d) {
  const float dd = d == 7 ? 6.5f : static_cast<float>(d);
  return static_cast<float>(bar_area_of(dd));
}

}  // namespace

int JFZSOFGZ(const float& side) {
  if (side <= 251.0f) return 2;
  if (side <= 405.0f) return 3;
  if (side <= 610.0f) return 4;
  if (side <= 810.0f) return 5;
  if (side <= 1010.0f) return 6;
  if (side <= 1210.0f) return 7;
  return 8;
}

void SMAXDENR(const int& kind, const int& grade, const int& dbar, const float& b, const float& h,
              const float& indicator, int& d, float& smax) {
  smax = dbar >= 12 ? 15.0f * dbar : 300.0f;
  if (grade == 1) {
    d = 10;
    smax = min2(6.0f * dbar, 100.0f);
  } else if (grade == 2) {
    d = 8;
    smax = min2(8.0f * dbar, 100.0f);
  } else if (grade == 3) {
    smax = min2(8.0f * dbar, 150.0f);
    if (kind == 1) smax = min2(smax, 100.0f);
    d = (b < 400.0f && h < 400.0f) ? 6 : 8;
  } else if (grade == 4) {
    smax = min2(8.0f * dbar, 150.0f);
    d = 6;
    if (kind <= 1) {
      d = 8;
      smax = min2(smax, 100.0f);
    }
  } else {
    smax = min2(15.0f * dbar, 400.0f);
    d = dbar > 40 ? 10 : dbar > 24 ? 8 : 6;
  }
  if (indicator > 3.0f) {
    if (d < 8) d = 8;
    smax = min2(smax, min2(10.0f * dbar, 200.0f));
  }
  smax = min2(smax, min2(b, h));
}

int column_stirrup_spacing_limit(const float& b, const float& h) {
  int s = 400;
  if (h < 400.0f) s = static_cast<int>(std::lround(h));
  if (std::lround(b) < s) s = static_cast<int>(std::lround(b));
  return s;
}

int beam_stirrup_spacing_limit(const float& h, bool above) {
  if (h <= 300.0f) return above ? 150 : 200;
  if (h <= 500.0f) return above ? 200 : 300;
  if (h <= 800.0f) return above ? 250 : 350;
  return above ? 300 : 400;
}

BeamStirrupRows beam_stirrup_rows(const float& h, float ft, float b, float h0) {
  return {0.7f * ft * b * h0, beam_stirrup_spacing_limit(h, false), beam_stirrup_spacing_limit(h, true)};
}

void SMAXR5(const int& dbar, const float& b, const float& h, const float& indicator, int& d,
            int& s) {
  s = column_stirrup_spacing_limit(b, h);
  if (indicator <= 3.0f) {
    if (d < 6) d = 6;
    if (s > 15 * dbar) s = 15 * dbar;
  } else {
    if (d < 8) d = 8;
    if (s > 10 * dbar) s = 10 * dbar;
    if (s > 200) s = 200;
  }
  // At least a quarter of the bar diameter.
  if (d == 6 && d < 0.25f * dbar) d = 8;
  if (d == 8 && d < 0.25f * dbar) d = 10;
}

void SMAXRND(const int& grade, const int& dbar, int& d, const float& indicator, const float& s,
             float& smax) {
  smax = min2(2.0f * s, (grade > 2 ? 15.0f : 10.0f) * dbar);
  if (indicator > 3.0f) {
    if (d < 8) d = 8;
    smax = min2(smax, min2(10.0f * dbar, 200.0f));
  }
}

void PVMINR1(Report& rp, const int& grade, const int& sw, const int& d_in, int& d_out,
             const int& short_col, const float& fc, const float& fyv, const float& n,
             const float& a, const float& c, float& lambda_v, float& rho_min, float& s) {
  float fy = fyv;
  if (fy < 210.0f) {
    rp.editor(" ERROR! FJC小于210 in PVMINR\r\n");
    rp.result(" ERROR!!! FJC<210.0 in PVMINR,软件取210");
    fy = 210.0f;
  }
  // Characteristic value of the densified zone; a frame-supporting column
  // takes 0.02 more.
  const float lv_table = lambda_v_table(grade, n);
  lambda_v = lv_table;
  rp.book({"由抗震等级", I(grade, 1), R"(级、轴压比$n=)", F(n, 5, 3),
           R"($查表11.4.17得$\lambda_v=)", F(lv_table, 5, 3), R"($\\[9pt])"});
  if (sw >= 20) {
    lambda_v = lv_table + 0.02f;
    rp.book(
        {R"(框支柱$\lambda_v=)", F(lv_table, 5, 3), "+0.02=", F(lambda_v, 5, 3), R"($\\[9pt])"});
  }
  // Least volumetric ratio: by grade, a short column (shear span ratio not
  // above 2) 1.2 %, a frame-supporting column 1.5 %.
  if (sw >= 20) rho_min = 0.015f;
  else if (short_col != 0) rho_min = 0.012f;
  else rho_min = grade <= 1 ? 0.008f : grade == 2 ? 0.006f : 0.004f;
  rp.book({R"(最小体积配箍率$\rho_{v,min}=)", F(100.0f * rho_min, 4, 2), R"(\%$\\[9pt])"});
  // The ratio that lambda_v asks for, with fc not below that of C35.
  const float fce = fc > 16.7f ? fc : 16.7f;
  const float rl = lambda_v * fce / fy;
  std::string line = R"($\lambda_v\frac{f_c}{f_{yv}}=)" + F(lambda_v, 5, 3) + R"(\times\frac{)" +
                     F(fce, 4, 1) + "}{" + F(fy, 4, 0) + "}=" + F(100.0f * rl, 5, 3) + R"(\%)";
  if (rl > rho_min) {
    rho_min = rl;
    rp.book({line, R"(>\rho_{v,min}$,\ 取$\rho_{v,min}=)", F(100.0f * rho_min, 5, 3),
             R"(\%$\\[9pt])"});
  } else {
    // The least ratio governs: lambda_v is the value that matches it.
    lambda_v = rho_min * fy / fce;
    rp.book({line, R"(\leq\rho_{v,min}$,\ 取$\lambda_v=\rho_{v,min}f_{yv}/f_c=)", F(lambda_v, 5, 3),
             R"($\\[9pt])"});
  }
  // Spacing for rho_min from one layer of stirrups round the core.
  const float L = FNDCL(a, c);
  const float Acor = (a - 60.0f) * (c - 60.0f);
  rp.book({R"($A_{cor}=()", I(std::lround(a), 5), R"(-60)\times()", I(std::lround(c), 5), "-60)=",
           F(Acor, 9, 0), R"(mm^2,\ l=)", F(L, 7, 0), R"(mm$\\[9pt])"});
  int d = d_in;
  s = 0.0f;
  if (Acor > 0.0f) {
    for (;;) {
      const float A1 = leg_area(d);
      s = L * A1 / (Acor * rho_min);
      rp.book({"$d=", I(d, 2), R"(mm,\ s=\frac{lA_1}{A_{cor}\rho_{v,min}}=\frac{)", F(L, 7, 0),
               R"(\times)", F(A1, 5, 1), "}{", F(Acor, 9, 0), R"(\times)", F(rho_min, 7, 5), "}=",
               F(s, 6, 1), R"(mm$\\[9pt])"});
      // Next size of 6, 8, 10, 12 mm.
      const int next = d < 6 ? 6 : d < 8 ? 8 : d < 10 ? 10 : d < 12 ? 12 : 0;
      if (s >= 80.0f || next == 0) break;
      rp.book(R"($s<80mm$,\ 加大箍筋直径\\[9pt])");
      d = next;
    }
    if (s > 100.0f) {
      s = 100.0f;
      rho_min = L * leg_area(d) / (Acor * s);
      lambda_v = rho_min * fy / fce;
      rp.book({R"($s>100mm$,\ 取$s=100mm$,\ $\rho_v=)", F(100.0f * rho_min, 5, 3),
               R"(\%,\ \lambda_v=)", F(lambda_v, 5, 3), R"($\\[9pt])"});
    }
  }
  d_out = d;
}

float FNDCL(const float& a, const float& c) {
  const float b1 = a - 52.0f;  // legs along the shorter side, hoop centre lines
  const float d1 = c - 52.0f;
  const float e = b1 + d1;
  const float f = 2.0f * e;  // the perimeter hoop
  if (a <= 235.0f) {
    if (c <= 410.0f) return f + b1;
    if (c <= 610.0f) return f + 2.0f * b1;
    if (c <= 810.0f) return f + 3.0f * b1;
    return f;
  }
  if (a <= 405.0f) {
    if (c <= 410.0f) return f + 2.0f * std::sqrt(b1 * b1 + d1 * d1);
    if (c <= 610.0f) return f + 2.0f * b1 + d1;
    if (c <= 810.0f) return f + 3.0f * b1 + d1;
    if (c < 1005.0f) return f + 4.0f * b1 + d1;
    if (c < 1205.0f) return f + 5.0f * b1 + d1;
    return f;
  }
  if (a < 605.0f) {
    if (c <= 605.0f) return 2.0f * f;
    if (c < 805.0f) return 2.0f * f + b1;
    if (c < 1005.0f) return 2.0f * f + 2.0f * b1;
    if (c < 1205.0f) return 2.0f * f + 3.0f * b1;
    return 2.0f * f;
  }
  if (a < 805.0f) {
    if (c < 805.0f) return f + 3.0f * e;
    if (c < 1005.0f) return f + 3.0f * e + b1;
    if (c < 1205.0f) return f + 3.0f * e + 2.0f * b1;
    return f + 3.0f * e;
  }
  if (a < 1005.0f) {
    if (c < 1005.0f) return f + 4.0f * e;
    if (c < 1205.0f) return f + 4.0f * e + b1;
    return f + 4.0f * e;
  }
  if (a < 1205.0f) return f + 5.0f * e;
  return f;
}

void CALRSV(Report& rp, const int& k, const int& d, const float& a, const float& c,
            const float& cover, const float& s, float& rho_v) {
  const float A1 = static_cast<float>(bar_area_of(d));
  const float ca = a - 2.0f * cover;
  const float cc = c - 2.0f * cover;
  const float Acor = ca * cc;
  rp.result({" Bc=", F(a, 7, 0), "mm; Hc=", F(c, 7, 0), "mm; 纵筋保护层厚=", F(cover, 4, 0),
             "mm; 箍筋内表面Bcor,Hcor=", F(ca, 7, 1), F(cc, 7, 1), "mm"});
  const float L = FNDCL(a < c ? a : c, a < c ? c : a);
  // A core of no size or no spacing holds no ratio (defined as 0).
  rho_v = (ca > 0.0f && cc > 0.0f && s > 0.0f) ? L * A1 / (Acor * s) : 0.0f;
  rp.result({" dg=", I(d, 2), "mm;As1=,", F(A1, 7, 1), "mm^2;CL=", F(L, 9, 0), "mm;Acor=",
             F(Acor, 9, 0), "mm^2;s=", F(s, 7, 1), "mm;ρV=", F(rho_v, 9, 5)});
}

void RCALCLA0(Report& rp, const int& kind, const int& k, const float& b, const float& h, float& L,
              float& Acor) {
  L = 2.0f * ((b - 60.0f) + (h - 60.0f));
  Acor = (b - 60.0f) * (h - 60.0f);
  if (kind == 1) {
    L = FNDCL(b < h ? b : h, b < h ? h : b);
  } else if (kind == 3) {
    const float dc = b - 60.0f;
    L = 3.14159f * dc;
    Acor = 3.14159f * dc * dc * 0.25f;
    if (b > 600.0f) L += 4.828f * dc;
    else if (b > 400.0f) L += 2.828f * dc;
    else if (b > 200.0f) L += 2.0f * dc;
  } else if (kind != 15) {
    rp.result({" 软件无法计算此种类型 KIND=", I(kind, 4), " 截面的配箍率 !"});
  }
}

void RCALPSV(Report& rp, const int& kind, const int& k, const float& A1, const float& s,
             const float& b, const float& h, float& rho_v) {
  float L, Acor;
  RCALCLA0(rp, kind, k, b, h, L, Acor);
  // A core of no size or no spacing holds no ratio (defined as 0).
  rho_v = (Acor > 0.0f && s > 0.0f) ? 100.0f * A1 * L / (Acor * s) : 0.0f;
}

}  // namespace qov::basis
