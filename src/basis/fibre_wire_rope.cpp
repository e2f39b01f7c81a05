#include "basis/fibre_wire_rope.h"

#include <string>

#include "basis/kernel_lines.h"
#include "basis/piecewise.h"

namespace qov::basis {

using lines::F;
using lines::I;

namespace {

struct FibreSheet {
  const char* name;
  float ffk, Ef;               // standard strength and modulus, N/mm2
  float ff_important, eps_important;
  float ff_ordinary, eps_ordinary;
};

// Sheet values of GB50367-2013 (chapter 10) by kind: carbon sheet grade III
// has no design strength for an important member (ff = 0).
constexpr FibreSheet kFibreSheets[7] = {
    {"碳纤维高强I级3400", 3400, 230000, 1600, 0.007f, 2300, 0.01f},
    {"碳纤维高强II级3000", 3000, 200000, 1400, 0.007f, 2000, 0.01f},
    {"碳纤维高强III级1800", 1800, 180000, 0, 0.007f, 1200, 0.01f},
    {"芳纶纤维高强I级2100", 2100, 110000, 960, 0.008f, 1200, 0.01f},
    {"芳纶纤维高强II级1800", 1800, 80000, 800, 0.008f, 1000, 0.01f},
    {"玻璃纤维高强2200", 2200, 70000, 350, 0.007f, 500, 0.01f},
    {"玻璃纤维无碱或耐碱1500", 1500, 50000, 500, 0.007f, 700, 0.01f},
};

// Straight line through (x0, v0) and (x1, v1), for x0 < x <= x1.
constexpr Segment between(float x0, float v0, float x1, float v1) {
  return oc(x0, x1, v0, (v1 - v0) / (x1 - x0));
}

// GB50367-2013 table 10.2.8 by rho_te: 0.007, 0.01, 0.02, 0.03, 0.04, 0.06.
constexpr Segment kAlphaF1[] = {
    {-kNoBound, false, 0.007f, true, 0.007f, 0.70f, 0},
    between(0.007f, 0.70f, 0.01f, 0.90f), between(0.01f, 0.90f, 0.02f, 1.15f),
    between(0.02f, 1.15f, 0.03f, 1.20f),  between(0.03f, 1.20f, 0.04f, 1.25f),
    between(0.04f, 1.25f, 0.06f, 1.30f),  {0.06f, false, kNoBound, false, 0.06f, 1.30f, 0},
};
constexpr Segment kAlphaF2[] = {
    {-kNoBound, false, 0.007f, true, 0.007f, 0.75f, 0},
    between(0.007f, 0.75f, 0.01f, 1.00f), between(0.01f, 1.00f, 0.02f, 1.25f),
    between(0.02f, 1.25f, 0.03f, 1.30f),  between(0.03f, 1.30f, 0.04f, 1.35f),
    between(0.04f, 1.35f, 0.06f, 1.40f),  {0.06f, false, kNoBound, false, 0.06f, 1.40f, 0},
};

}  // namespace

void WRITEFB(Report& rp, const int& kind, int& importance, float& Ef, float& eps_f, float& ffk,
             float& ff) {
  if (importance > 1) importance = 1;
  if (importance < 0) importance = 0;
  if (kind >= 1 && kind <= 7) {
    const FibreSheet& s = kFibreSheets[kind - 1];
    const bool important = importance == 1;
    ffk = s.ffk;
    Ef = s.Ef;
    ff = important ? s.ff_important : s.ff_ordinary;
    eps_f = important ? s.eps_important : s.eps_ordinary;
    const std::string fibre = "纤维品种" + std::to_string(kind) + ":" + s.name;
    // (the member's importance before the value: f_f stands alone after it)
    rp.book({"\\hspace{4em}\\=\\ ", fibre, (important ? "(重要构件)" : "(一般构件)"), ",\\ 设计值$f_f=",
             F(ff, 5, 0), "MPa$\\\\"});
    rp.result({" ", fibre, (important ? ", 重要构件" : ", 一般构件"), ", 设计值Ff=", F(ff, 5, 0),
               "MPa"});
  } else {
    rp.book({"\\hspace{4em}\\=\\ 纤维品种编号JSS=", I(kind, 5), "有错！\\\\"});
    rp.result({" 纤维品种编号JSS=", I(kind, 5), "有错！"});
  }
  rp.book({"\\>纤维材料的弹性模量：\\ $E_f=", F(Ef, 9, 0), "MPa$\\\\"});
}

float CALALFF(const int& curve, const float& rho) {
  // Every ratio lies in one row of the tables (their ends are unbounded); a
  // ratio that is not a number takes the value at 0.007.
  const bool first = curve == 1;
  return piecewise(first ? std::span<const Segment>(kAlphaF1) : kAlphaF2, rho)
      .value_or(first ? 0.70f : 0.75f);
}

void WRT6034(Report& rp, const int&, const int&, const int& code, float& fu, const int& form) {
  switch (code) {
    case 2: fu = 1050.0f; break;
    case 3: fu = 1100.0f; break;
    case 4: fu = 1200.0f; break;
    case 5: fu = 1670.0f; break;
    default: fu = 1000.0f; break;  // code 1 and any code outside the list
  }
  const char* hoop = form == 1 ? "环形箍" : "U形箍";
  rp.book({std::string("\\hspace{4em}\\=\\ 钢丝绳网片"), hoop, ",\\ 钢丝强度", F(fu, 5, 0),
           "MPa\\\\"});
  rp.result({std::string(" 钢丝绳网片"), hoop, ", 钢丝强度", F(fu, 5, 0), "MPa"});
}

}  // namespace qov::basis
