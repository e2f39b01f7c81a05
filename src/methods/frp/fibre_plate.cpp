#include "methods/frp/fibre_plate.h"

#include "platform/line.h"

namespace qov::frp {

namespace {

struct Plate {
  const char* name;
  float ffu, Ef, ff_important, ff_ordinary, eps_important;
};
const Plate kPlates[4] = {
    {"碳纤维条形板高强I级2400", 2400, 160000, 1150, 1600, 0.007f},
    {"碳纤维条形板高强II级2000", 2000, 140000, 1000, 1400, 0.007f},
    {"芳纶纤维条形板高强I级1200", 1200, 70000, 560, 700, 0.008f},
    {"芳纶纤维条形板高强II级800", 800, 60000, 400, 600, 0.008f},
};

}  // namespace

void WRITEFP(Report& rp, const int& kind, const int& importance, float& Ef, float& eps_f,
             float& ffu, float& ff) {
  if (kind >= 1 && kind <= 4) {
    const Plate& p = kPlates[kind - 1];
    const bool important = importance == 1;
    Ef = p.Ef, ffu = p.ffu;
    ff = important ? p.ff_important : p.ff_ordinary;
    eps_f = important ? p.eps_important : 0.01f;
    const std::string no = std::to_string(kind);
    const char* member = important ? "(重要构件)" : "(一般构件)";
    // (the member's importance before the value: f_f stands alone after it)
    rp.book({R"(\hspace{4em}\=\ 纤维品种)", no, ":", p.name, member, R"(,\ 设计值$f_f=)", F(ff, 5, 0),
             R"(MPa$\\)"});
    rp.result({" 纤维品种", no, ":", p.name, member, ", 设计值Ff=", F(ff, 5, 0), "MPa"});
  } else {
    rp.book({R"(\hspace{4em}\=\ 纤维品种编号JSS=)", I(kind, 5), R"(有错！\\)"});
    rp.result({" 纤维品种编号JSS=", I(kind, 5), "有错！"});
  }
  rp.book({R"(\>纤维材料的弹性模量：\ $E_f=)", F(Ef, 9, 0), R"(MPa$\\)"});
}

}  // namespace qov::frp
