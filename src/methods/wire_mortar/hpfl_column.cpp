#include "methods/wire_mortar/hpfl_column.h"

#include "basis/concrete_factors.h"
#include "basis/output_limits.h"
#include "basis/stability.h"
#include "methods/wire_mortar/axial_lines.h"

namespace qov::wire_mortar {

namespace {

const HpflColumnType kHpflColumnTypes[2] = {
    {.code = 805, .dialog = 153, .design = true, .data_file = "qov805IN.TXT",
     .moment_format = "(F9.2)"},
    {.code = 806, .dialog = 116, .design = false, .data_file = "qov806IN.TXT",
     .moment_format = "(F9.1)"},
};

}  // namespace

const HpflColumnType& hpfl_column_type(int code) {
  return code == 805 ? kHpflColumnTypes[0] : kHpflColumnTypes[1];
}

HpflConcrete hpfl_concrete(int fcu) {
  const basis::StressBlock block = basis::stress_block(static_cast<float>(fcu));
  return {block.alpha1, block.beta1, confinement_factor(fcu)};
}

float hpfl_mu(float beta) {
  if (beta <= 0.2f) return 1.0f;
  if (beta < 0.7f) return 2.0f * (0.7f - beta);
  return 0.0f;
}

std::string hpfl_beta_text(float beta, int w, int d, int mu_d) {
  // (beta on its side of the bound it is judged against, 0.2 or 0.7)
  const int apart = basis::places_apart(beta, beta < 0.45f ? 0.2 : 0.7, d);
  if (!(beta > 0.2f && beta < 0.7f)) return basis::Fplaces(beta, w, d, apart);
  // Between the bounds mu = 2 (0.7 - beta) moves 2 a unit of beta.
  const float mu = hpfl_mu(beta);
  const int places = basis::places_for(beta, d, basis::digits_share(4), 2.0, mu, basis::factor_places(mu, mu_d, 4));
  return basis::Fplaces(beta, w, d, places > apart ? places : apart);
}

HpflAxial hpfl_axial_capacity(float N1, float N2, float N3, float phi, float N1p) {
  HpflAxial r;
  r.found = 0.9f * (N1 + phi * (N2 + N3));
  r.Nu = r.found <= 1.3f * N1p ? r.found : 1.3f * N1p;
  return r;
}

HpflConfinedAreas hpfl_confined_areas(int b, int h, int r, float As0) {
  HpflConfinedAreas a;
  a.Ac = basis::chamfered_column_area(b, h, r);
  a.bars = 2.0f * As0;
  a.between = a.Ac - a.bars;
  const float br = static_cast<float>(b - 2LL * r), hr = static_cast<float>(h - 2LL * r);
  a.Ae = a.between - (br * br + hr * hr) / 3.0f;
  return a;
}

}  // namespace qov::wire_mortar
