#include "methods/frp/tension_lines.h"

#include "basis/output_limits.h"
#include "platform/line.h"

namespace qov::frp {

void tension_kind(Report& rp, const EccentricFrpInput& in) {
  rp.book({in.KZY == 1 ? R"(重要构件,\ 纤维品种编号=)" : R"(一般构件,\ 纤维品种编号=)", I(in.IFB, 2), R"(\\[9pt])"});
  eccentric_frp_kind(rp, in);
}

float tension_e(Report& rp, float e0, int h, int a) {
  const float e = e0 - 0.5f * static_cast<float>(h) + static_cast<float>(a);
  rp.result({" 偏心距e=e0-h/2+a=", F(e0, 9, 1), "-", I(h, 4), "/2+", I(a, 4), "=", F(e, 9, 1), "mm"});
  rp.book({R"(偏心距$e=e_0-h/2+a=)", F(e0, 9, 1), "-", I(h, 4), "/2+", I(a, 4), "=", F(e, 9, 1), R"(mm$\\[9pt])"});
  return e;
}

float tension_e_prime(Report& rp, float e0, int h, int a) {
  const float ep = e0 + 0.5f * static_cast<float>(h) - static_cast<float>(a);
  rp.result({" 偏心距e\"=e0+h/2-a=", F(e0, 9, 1), "+", I(h, 4), "/2-", I(a, 4), "=", F(ep, 9, 1), "mm"});
  rp.book({R"(偏心距$e^,=e_0+h/2-a=)", F(e0, 9, 1), "+", I(h, 4), "/2-", I(a, 4), "=", F(ep, 9, 1),
           R"(mm$\\[9pt])"});
  return ep;
}

std::string small_tension_stop(Report& rp) {
  rp.book(R"(小偏拉柱不能用此法加固！\\[9pt])");
  rp.result(" e0≤0.5h-a, 小偏心受拉不能用此法加固！");
  return "e0≤0.5h-a, 小偏心受拉不能用此法加固！";
}

std::string negative_radicand_stop(Report& rp, float radicand) {
  rp.book({R"(根号下小于零(=)", basis::Ffit(radicand, 12, 3), R"()，求解失败！\\[9pt])"});
  rp.result({" 根号下小于零(=", basis::Ffit(radicand, 12, 3), ")，求解失败！"});
  return line({"根号下小于零(=", basis::Ffit(radicand, 12, 3), ")，求解失败！"});
}

std::string balanced_depth_stop(Report& rp, float x, float xib, int h0) {
  const float d = static_cast<float>(h0);
  const float xb = xib * d;
  const std::string values = line({basis::Fline(xib, 5, 3, static_cast<float>(d), xb, 1), "×", F(d, 7, 1), "=", F(xb, 7, 1)});
  const std::string tex = line({basis::Fline(xib, 5, 3, static_cast<float>(d), xb, 1), R"(\times)", F(d, 7, 1), "=", F(xb, 7, 1)});
  if (x > xb) {
    rp.book({R"($x>\xi_bh_0=)", tex, R"(mm$不符合要求\\[9pt])"});
    rp.result({" X＞ξb×h0=", values, "mm不符合要求"});
    return line({"X＞ξb×h0=", values, "mm不符合要求"});
  }
  rp.book({R"($x\leq \xi_bh_0=)", tex, R"(mm$\\[9pt])"});
  rp.result({" x≤ξb×h0=", values, "mm"});
  return "";
}

std::string tension_input_beyond(const EccentricFrpInput& in, bool check) {
  using basis::beyond_output;
  using basis::prints;
  if (!prints(static_cast<long long>(in.IB), 4)) return beyond_output("截面宽度b/mm", in.IB);
  if (!prints(static_cast<long long>(in.IH), 4)) return beyond_output("截面高度h/mm", in.IH);
  if (!prints(2LL * in.IA, 3)) return beyond_output("a=a'/mm", in.IA);
  if (!prints(in.AS0, 7, 1)) return beyond_output("As0/mm^2", in.AS0);
  if (!prints(in.ASB, 7, 1)) return beyond_output("A's0/mm^2", in.ASB);
  if (check) {
    // (the sheets' area Af, which the dialog takes up to 99999.99 mm2 as
    // the design 512 may ask it, is printed in full)
    if (!prints(in.ZL, 6, 1)) return beyond_output("偏心距e0/mm", in.ZL);
    return "";
  }
  if (!prints(in.ZL, 8, 2)) return beyond_output("拉力N/kN", in.ZL);
  if (!prints(in.E0, 9, 2)) return beyond_output("弯矩M/kN·m", in.E0);
  const float e0 = 1000.0f * in.E0 / in.ZL;
  if (!prints(e0, 6, 1)) return beyond_output("偏心距e0/mm", e0);
  return "";
}

}  // namespace qov::frp
