#include "basis/crack_width.h"

#include <algorithm>
#include <cmath>

#include "basis/output_limits.h"

#include "platform/line.h"

namespace qov::basis {

float clamp_strain_factor(Report& rp, float psi, const StrainFactorLines& lines) {
  const char* book = nullptr;
  const char* result = nullptr;
  if (psi < 0.2f) {
    psi = 0.2f;
    book = lines.below_book, result = lines.below_result;
  } else if (psi > 1.0f) {
    psi = 1.0f;
    book = lines.above_book, result = lines.above_result;
  }
  if (book) rp.book(book);
  if (result) rp.result(result);
  return psi;
}

bool no_crack(Report& rp, float ssk) {
  if (ssk > 0.0f) return false;
  rp.book(R"($\sigma_{sk}\leq0$,\ 受拉钢筋未受拉,\ 不出现裂缝\\[9pt])");
  rp.result(" σsk≤0, 受拉钢筋未受拉, 不出现裂缝");
  return true;
}

void no_lever_arm(Report& rp) {
  rp.book(R"($z\leq0$,\ 预拉力的偏心距$e$过小,\ 截面以受压为主,\ 受拉钢筋未受拉,\ 不出现裂缝\\[9pt])");
  rp.result(" z≤0, 预拉力的偏心距e过小, 截面以受压为主, 受拉钢筋未受拉, 不出现裂缝");
}

float clamp_cracking_ratio(Report& rp, float kcr) {
  if (!(kcr > 1.0f)) return kcr;
  rp.book(R"($\kappa_{cr}>1.0$,\ 取$\kappa_{cr}=1.0$\\[9pt])");
  rp.result(" κcr>1.0, 取 κcr=1.0");
  return 1.0f;
}

float clamp_effective_ratio(Report& rp, float rte, const EffectiveRatioLines& lines) {
  if (!(rte < 0.01f)) return rte;
  rp.book(lines.book);
  rp.result(lines.result);
  return 0.01f;
}

int plasticity_height(Report& rp, int h) {
  if (h < 400) {
    rp.book(R"($h<400mm$,\ 计算$\gamma$时取$h=400mm$\\[9pt])");
    rp.result(" h<400mm, 计算γ时取h=400mm");
    return 400;
  }
  if (h > 1600) {
    rp.book(R"($h>1600mm$,\ 计算$\gamma$时取$h=1600mm$\\[9pt])");
    rp.result(" h>1600mm, 计算γ时取h=1600mm");
    return 1600;
  }
  return h;
}

float creep_loss_precompression(Report& rp, float spc, const char* tex, const char* plain) {
  if (!(spc < 0.0f)) return spc;
  rp.book(line({"$", tex, R"(<0$,\ 为拉应力,\ 计算收缩徐变损失时取$)", tex, R"(=0$(GB50010-2010第10.2.5条)\\[9pt])"}));
  rp.result(line({" ", plain, "<0, 为拉应力, 计算收缩徐变损失时取", plain, "=0"}));
  return 0.0f;
}

void write_effective_prestress(Report& rp, float scon, float sl, float Af, float sl3, float As, float Np) {
  // (each loss to the places its term, a unit of it times Af or As, needs in Np)
  const int d_sl = places_in_line(sl, Af, Np, 2, 2);
  const int d_sl3 = places_in_line(sl3, As, Np, 2, 2);
  rp.book({R"($N_p=(\sigma_{con}-\sigma_{l})A_f-\sigma_{l3}A_{s}=()", Fw(scon, 7, 2), "-", Ffit(sl, 5 + d_sl, d_sl),
           R"()\times)", Fw(Af, 7, 1), "-", Ffit(sl3, 5 + d_sl3, d_sl3), R"(\times)", Fw(As, 7, 1), "=",
           Ffit(Np, 11, 2), R"(N$\\[9pt])"});
}

}  // namespace qov::basis
