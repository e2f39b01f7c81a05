#include "methods/anchors/anchor_checks.h"

#include <string>

#include "basis/accept_checks.h"

namespace qov::anchors {

using basis::input_message;
using basis::Rejections;

void check_product(int MPP, int& NERR) {
  if (MPP < 1 || MPP > 5) Rejections(NERR).reject("请选择锚栓品牌 ！");
}

void check_anchor_for_seismic(int MPP, int KSK, int& NERR) {
  constexpr int kExpansionSleeve = 5;  // "后膨胀套筒锚栓FHII-S"
  constexpr int kNoSeismic = 5;
  if (MPP == kExpansionSleeve && KSK != kNoSeismic) {
    Rejections(NERR).reject(
        "抗震设防区承重结构的连接不得采用膨胀型锚栓，应采用后扩底锚栓或特殊倒锥形化学锚栓"
        "(GB50367-2013第16.1.4、16.1.5条) ！");
  }
}

void check_thickness(int IH, int& NERR) {
  if (IH < 100) Rejections(NERR).reject("构件厚度不能小于100mm(GB50367-2013第16.4.1条) ！");
}

void check_embedment(int IHEF, int& NERR) {
  if (IHEF < 1) Rejections(NERR).reject("有效锚固深度hef必须大于0 ！");
}

void check_thickness_for_hef(int IH, int IHEF, int& NERR) {
  if (IH < 3 * IHEF / 2) {
    Rejections(NERR).reject("构件厚度不能小于1.5hef(GB50367-2013第16.4.1条) ！");
  }
}

void check_edge_distances(int JZS, int JL, int JD, int IHEF, int& NERR) {
  const int I = 3 * IHEF / 2;
  const int G = I % 2 == 0 ? I : I + 1;
  if (JZS <= 2 && JL < G && JD < G) {
    Rejections(NERR).reject("单锚栓或双锚栓不能两侧边距同时小于Ccr,N ！");
  }
  const float limit = 0.8f * static_cast<float>(IHEF);
  for (int edge : {JL, JD}) {
    if (static_cast<float>(edge) < limit) {
      input_message("锚栓距构件边缘不应小于0.8倍hef(GB50367-2013第16.4.4条) ！", "提示！");
      NERR = 1;
    }
  }
}

void check_anchor_area(float AS, int& NERR) {
  if (!(AS > 0.0f)) Rejections(NERR).reject("单锚栓截面积As必须大于0 ！");
}

}  // namespace qov::anchors
