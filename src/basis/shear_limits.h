// Section limits of shear (the upper bound of the shear a section may carry,
// whatever its stirrups or strengthening): static, seismic design of a C-class
// building and the seismic appraisal of A- and B-class buildings. Values only:
// the callers write the records. Forces in N, lengths in mm, strengths in
// N/mm2.
#pragma once

namespace qov::basis {

// GB50010-2010 6.3.1 and, for a strengthened member, GB50367-2013 5.3.1: the
// coefficient of V <= k beta_c fc b h0 by the web ratio hw/b: 0.25 for
// hw/b <= 4, 0.20 for hw/b >= 6, linear between (k = 0.025 (14 - hw/b)),
// the interpolated one taken to the four places the records print
// (basis/shear_limit_lines.h, limit_coefficient_text), so that the printed
// numbers give the limit (0.2145 where 0.21 printed put the limit 2 % above
// its numbers).
float static_limit_coefficient(float hw_over_b);

// [V] = k beta_c fc b h0 with k by hw/b above (hw = h0 less the flange of a
// T or I section). For a strengthened beam GB50367-2013 5.3.1 takes fc and
// beta_c of the existing concrete and b, h0 of the strengthened section.
float static_shear_limit(float beta_c, float fc, float b, float h0, float hw);

// The least effective height h0 of a strengthened beam whose static limit
// k(hw/b) beta_c fc b h0, hw = h0 - t, is not below V (GB50367-2013 5.3.1
// solved for h0; the product k h0 grows with h0, so the first band that holds
// the root gives it).
float least_h0_static_limit(float V, float beta_c, float fc, float b, float t);

// Seismic section limit of a column: 0.20 for a shear-span ratio lambda above
// 2, 0.15 for lambda not above 2. GB50010-2010 11.4.6 (C class) and, in the
// older-code form the appraisal of A- and B-class buildings takes,
// GB50023-2009 (with GBJ10-89 strengths).
float seismic_column_limit_coefficient(float lambda);

// Seismic section limit of a beam: 0.20 for a span-to-depth ratio l0/h above
// 2.5, 0.15 for one not above 2.5. GB50010-2010 11.3.3 (C class) and the
// appraisal of A- and B-class buildings (GB50023-2009) alike.
float seismic_beam_limit_coefficient(bool span_depth_above_2_5);

// [V] = k beta_c fc b h0 / gamma with the seismic coefficient k above and
// gamma the seismic adjustment factor (gamma_RE, or gamma_Ra of the
// appraisal).
float seismic_shear_limit(float k, float beta_c, float fc, float b, float h0, float gamma);

// Seismic section limit of a column enlarged by a concrete jacket
// (GB50010-2010 11.4.6 on the strengthened section, the new concrete reduced
// by alpha_c = 0.7, GB50367-2013 5.3): the coefficient k is that of the
// strengthened column's own shear span lambda2 = Hn/(2 h20), h20 its
// effective depth (0.20 above 2, 0.15 at and below), and it holds in both
// terms: the existing section's k beta_c1 fc1 b1 h10 / gamma and the
// jacket's 0.7 k beta_c2 fc2 Ac / gamma. A jacket that shortens the shear
// span to 2 or less makes the whole strengthened column a short one, its
// existing core included. Forces in N, lengths in mm, Ac in mm2, strengths
// in N/mm2; gamma is gamma_RE (gamma_Ra in the appraisal).
struct JacketedColumnLimit {
  float k = 0;         // coefficient taken by lambda2
  float existing = 0;  // k beta_c1 fc1 b1 h10 / gamma
  float jacket = 0;    // 0.7 k beta_c2 fc2 Ac / gamma
  float V = 0;         // the limit, the sum of the two
};
JacketedColumnLimit jacketed_column_seismic_limit(float lambda2, float beta_c1, float fc1, float b1, float h10,
                                                  float beta_c2, float fc2, float Ac, float gamma);

// The least h0 with V <= seismic_shear_limit(k, beta_c, fc, b, h0, gamma).
float least_h0_seismic_limit(float V, float k, float beta_c, float fc, float b, float gamma);

// The ratio that decides a section's shape rule: the longer side over the
// shorter, whichever way the dialog names them (GB50367-2013 10.4.2 takes
// h/b of the section's sides). 0 when a side is not positive.
float long_over_short(float b, float h);

}  // namespace qov::basis
