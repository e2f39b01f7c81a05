#include "methods/frp/fibre608.h"

#include "platform/line.h"

namespace qov::frp {

namespace {

const FibreProduct kProducts[8] = {
    {"CFS2500", "高强型碳纤维布", "碳纤维布高强型:", 2500, 210000, 0.007f},
    {"CFS3000", "高强型碳纤维布", "碳纤维布高强型:", 3000, 210000, 0.007f},
    {"CFS3500", "高强型碳纤维布", "碳纤维布高强型:", 3500, 230000, 0.007f},
    {"CFSM390", "高模型碳纤维布", "碳纤维布高模型:", 2900, 390000, 0.008f},
    {"GFS1500", "玻璃纤维布", "玻璃纤维布:", 1500, 75000, 0.007f},
    {"GFS2500", "玻璃纤维布", "玻璃纤维布:", 2500, 80000, 0.007f},
    {"AFS2000", "芳纶布", "芳纶布", 2000, 110000, 0.008f},
    {"BFS2000", "玄武岩纤维布", "玄武岩纤维布:", 2000, 90000, 0.007f},
};

}  // namespace

const FibreProduct* fibre_product(int kind) {
  return kind >= 1 && kind <= 8 ? &kProducts[kind - 1] : nullptr;
}

void WRITE608F(Report& rp, const int& kind, float& Ef, float& eps, float& ffk) {
  if (const FibreProduct* p = fibre_product(kind)) {
    Ef = p->Ef, eps = p->eps, ffk = p->ffk;
    const std::string no = std::to_string(kind);
    rp.book({R"(\hspace{4em}\=\ 纤维品种)", no, ":", p->name, p->designation, R"(,\ 标准值$f_{fk}=)", F(ffk, 5, 0),
             R"(MPa$\\)"});
    rp.result({" 纤维品种", no, ":", p->name, p->designation, ", 标准值Ffk=", F(ffk, 5, 0), "MPa"});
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
