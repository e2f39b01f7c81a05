#include "methods/anchors/anchor_steel.h"

#include <cmath>

namespace qov::anchors {

bool WRMDJ(Report& rp, const float& grade, float& fud_t, float& fud_v) {
  struct Row {
    float grade;
    const char* name;
    float t, v;
    const char* t_text;
    const char* v_text;
  };
  static const Row rows[] = {{4.8f, "4.8", 250, 150, "250", "150"},
                             {5.8f, "5.8", 310, 180, "310", "180"},
                             {6.8f, "6.8", 370, 220, "370", "220"},
                             {8.8f, "8.8", 490, 290, "490", "290"}};
  for (const Row& r : rows) {
    if (std::fabs(grade - r.grade) < 0.1f) {
      fud_t = r.t;
      fud_v = r.v;
      rp.result({" 碳钢及合金钢锚栓，性能等级：", r.name, "，Fud,t=", r.t_text, ", Fud,v=",
                 r.v_text, " N/mm^2"});
      rp.book({"碳钢及合金钢锚栓，性能等级：", r.name, R"(,\ $f_{ud,t}=)", r.t_text,
               R"(,\ f_{ud,v}=)", r.v_text, R"(N/mm^2$\\[9pt])"});
      return true;
    }
  }
  return false;
}

void WRMPP(Report& rp, const int& product, const std::string& size, int& kind, int& d,
           int& error) {
  static const char* const sizes[] = {" M6", " M8", "M10", "M12", "M14", "M16", "M20",
                                      "M24", "M25", "M27", "M28", "M30", "M32"};
  static const int diameters[] = {6, 8, 10, 12, 14, 16, 20, 24, 25, 27, 28, 30, 32};
  error = 0;
  const std::string s = (size + "   ").substr(0, 3);
  int found = -1;
  for (int k = 0; k < 13; ++k) {
    if (s == sizes[k]) {
      found = k;
      break;
    }
  }
  if (found < 0) {
    error = 1;
    rp.result(" WRMPP锚栓直径有误！");
    rp.status(" WRMPP锚栓直径有误！");
    return;
  }
  d = diameters[found];
  struct Product {
    int kind;
    const char* result;
    const char* book;
  };
  static const Product products[] = {
      {1, " 重型自切底锚栓HDA, 机械锚栓", R"( 重型自切底锚栓HDA,\ 机械锚栓\\[9pt])"},
      {0, " HVU配合HAS螺杆, 胶粘型锚栓", R"( HVU配合HAS螺杆,\ 胶粘型锚栓\\[9pt])"},
      {1, " 模扩底锚栓FZA, 机械锚栓", R"( 模扩底锚栓FZA,\ 机械锚栓\\[9pt])"},
      {0, " 柱锥式定型化学高强FHB, 胶粘型锚栓", R"( 柱锥式定型化学高强FHB,\ 胶粘型锚栓\\[9pt])"},
      {1, " 后膨胀套筒锚栓FHII-S, 机械锚栓", R"( 后膨胀套筒锚栓FHII-S,\ 机械锚栓\\[9pt])"},
  };
  if (product < 1 || product > 5) return;
  const Product& p = products[product - 1];
  kind = p.kind;
  rp.result(p.result);
  rp.book(p.book);
}

}  // namespace qov::anchors
