#include "basis/layer_lines.h"

#include <cmath>

#include "basis/output_limits.h"
#include "platform/fortran.h"

namespace qov::basis::lines {

std::string thin_layer(Report& rp, const char* name, const char* tex, double t, LayerOn on) {
  if (!layer_too_thin(t, on)) return "";
  // (a half of a difference of whole millimetres: "5", "52.5")
  const std::string v = t == std::floor(t) ? Ifit(std::llround(t), 1) : Ffit(t, 1, 1);
  const std::string least = Ifit(least_layer_thickness(on), 1);
  const std::string sprayed = "; 喷射混凝土不小于" + Ifit(kLeastLayerSprayed, 1) + "mm";
  const std::string why = on == LayerOn::Slab ? std::string("板")
                          : on == LayerOn::Wall ? "墙按柱现浇" + sprayed
                                                : "梁、柱现浇" + sprayed;
  rp.result({" 新增混凝土层厚度", name, "=", v, "mm<", least, "mm(GB50367-2013第5.5.1条,", why, "), 不满足构造要求"});
  rp.book({"新增混凝土层厚度$", tex, "=", v, "mm<", least, R"(mm$(GB50367-2013第5.5.1条,\ )", why,
           R"(),\ 不满足构造要求\\[9pt])"});
  return ", 新增层厚" + v + "mm<" + least + "mm不满足构造要求";
}

std::string thin_jacket(Report& rp, const LayerSide& b, const LayerSide& h) {
  const LayerSide& thinner = b.t > 0.0 && (!(h.t > 0.0) || b.t <= h.t) ? b : h;
  return thin_layer(rp, thinner.name, thinner.tex, thinner.t, LayerOn::BeamOrColumn);
}

}  // namespace qov::basis::lines
