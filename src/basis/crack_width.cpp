#include "basis/crack_width.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <string>
#include <string_view>
#include <utility>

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

std::optional<float> strain_factor(float ftk, float rte, float ss, float share) {
  const float d = rte * ss * share;
  if (!(d > 0.0f)) return std::nullopt;
  return 1.1f - 0.65f * ftk / d;
}

float sheet_share(float Af, float As) { return Af != 0.0f ? 1.0f + 0.415f * Af / (As + Af) : 1.0f; }

namespace {

// `words` with its slots filled from `numbers` (name, text).
using Slot = std::pair<std::string_view, const std::string*>;

std::string filled(const char* words, std::span<const Slot> numbers) {
  std::string out;
  for (const char* p = words; *p;) {
    if (*p != '@') {
      out += *p++;
      continue;
    }
    const char* q = ++p;
    while ((*q >= 'a' && *q <= 'z') || (*q >= 'A' && *q <= 'Z')) ++q;
    const std::string_view name(p, static_cast<std::size_t>(q - p));
    for (const auto& [slot, text] : numbers)
      if (slot == name) out += *text;
    p = q;
  }
  return out;
}

}  // namespace

float write_strain_factor(Report& rp, const StrainFactorWords& words, const StrainFactorOperands& o,
                          const StrainFactorLines& held) {
  const float share = sheet_share(o.Af, o.As);
  const std::optional<float> psi = strain_factor(o.ftk, o.rte, o.ss, share);
  if (!psi) return clamp_strain_factor(rp, 0.0f, held);
  const float v = *psi;
  // psi moves by (1.1 - psi) a unit of the relative change of any factor of
  // its denominator: (1.1 - psi)/rho_te a unit of rho_te, and through the
  // share 0.415 As/(As + Af)^2 (Af) and 0.415 Af/(As + Af)^2 (As) of it.
  const float lost = 1.1f - v;
  const std::string ftk = Fstr(o.ftk, 4, 2);
  const std::string rte = Ffactor_line(o.rte, 7, 5, 6, lost / o.rte, v, 4);
  const std::string ss = Ffactor_line(o.ss, 5, 1, 6, lost / o.ss, v, 4);
  const float sum = o.As + o.Af;
  const float per_share = lost / share * 0.415f / (sum * sum);
  const std::string Af = Fline(o.Af, 8, 2, per_share * o.As, v, 4);
  const std::string As = Fline(o.As, 7, 1, per_share * o.Af, v, 4);
  const std::string value = Ffit(v, 9, 4);
  const Slot numbers[] = {{"ftk", &ftk}, {"rte", &rte}, {"s", &ss}, {"Af", &Af}, {"As", &As}, {"psi", &value}};
  for (const char* w : words.book)
    if (w) rp.book(filled(w, numbers));
  for (const char* w : words.result)
    if (w) rp.result(filled(w, numbers));
  return clamp_strain_factor(rp, v, held);
}

float write_stiffness_strain_factor(Report& rp, const StrainFactorWords& words, const StrainFactorOperands& o,
                                    const StrainFactorLines& held, const NoTensionLines& none) {
  if (strain_factor(o.ftk, o.rte, o.ss, sheet_share(o.Af, o.As))) return write_strain_factor(rp, words, o, held);
  if (none.book) rp.book(none.book);
  if (none.result) rp.result(none.result);
  return kNoTensionStiffnessFactor;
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
