#include "methods/frp/fibre608.h"

#include "platform/line.h"

namespace qov::frp {

namespace {

struct Product {
  const char* name;
  float ffk, Ef, eps;
};
const Product kProducts[8] = {
    {"高强型碳纤维布CFS2500", 2500, 210000, 0.007f}, {"高强型碳纤维布CFS3000", 3000, 210000, 0.007f},
    {"高强型碳纤维布CFS3500", 3500, 230000, 0.007f}, {"高模型碳纤维布CFSM390", 2900, 390000, 0.008f},
    {"玻璃纤维布GFS1500", 1500, 75000, 0.007f},      {"玻璃纤维布GFS2500", 2500, 80000, 0.007f},
    {"芳纶布AFS2000", 2000, 110000, 0.008f},         {"玄武岩纤维布BFS2000", 2000, 90000, 0.007f},
};

}  // namespace

void WRITE608F(Report& rp, const int& kind, float& Ef, float& eps, float& ffk) {
  if (kind >= 1 && kind <= 8) {
    const Product& p = kProducts[kind - 1];
    Ef = p.Ef, eps = p.eps, ffk = p.ffk;
    const std::string no = std::to_string(kind);
    rp.book({R"(\hspace{4em}\=\ 纤维品种)", no, ":", p.name, R"(,\ 标准值$f_{fk}=)", F(ffk, 5, 0),
             R"(MPa$\\)"});
    rp.result({" 纤维品种", no, ":", p.name, ", 标准值Ffk=", F(ffk, 5, 0), "MPa"});
  } else {
    rp.book({R"(\hspace{4em}\=\ 纤维品种编号JSS=)", I(kind, 5), R"(有错！\\)"});
    rp.result({" 纤维品种编号JSS=", I(kind, 5), "有错！"});
  }
  rp.book({R"(\>纤维材料的弹性模量：\ $E_f=)", F(Ef, 9, 0), R"(MPa$\\)"});
}

float GETGAME(const int& kind, const int& environment) {
  // Columns: carbon (1-4), glass (5-6), aramid (7), basalt (8).
  static const float k[3][4] = {{1.0f, 1.25f, 1.2f, 1.0f}, {1.1f, 1.4f, 1.3f, 1.2f},
                                {1.2f, 2.0f, 1.5f, 2.0f}};
  if (environment < 1 || environment > 3 || kind > 8) return 1.0f;
  const int col = kind <= 4 ? 0 : kind <= 6 ? 1 : kind == 7 ? 2 : 3;
  return k[environment - 1][col];
}

}  // namespace qov::frp
