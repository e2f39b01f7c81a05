#include "book/wrt6012.h"

#include <string>

#include "platform/fortran.h"
#include "platform/streams.h"

namespace qov::book {

float wire_rope_strength(int rope) {
  switch (rope) {
    case 2: return 1050.0f;
    case 3: return 1100.0f;
    case 4: return 1200.0f;
    case 5: return 1670.0f;
    default: return 1000.0f;
  }
}

void WRT6012(Report& rp, int mode, int hr1, int grade, int fy, int rope, float& fyw, float Erw) {
  fyw = wire_rope_strength(rope);
  const std::string f = Fw(fyw, 5, 0);
  const std::string e = Fw(Erw, 8, 0);
  const std::string materials =
      " 混凝土C" + Iw(grade, 2) + ", 纵筋" + Iw(fy, 3) + "MPa, 钢丝绳强度" + f + "MPa";
  switch (mode) {
    case 0:
      rp.book({"\\hspace{4em}\\=\\ 混凝土C", Iw(grade, 2), ",\\ 纵筋", Iw(fy, 3),
               "MPa,\\ 钢丝绳强度", f, "MPa\\\\[9pt]"});
      rp.result(materials);
      break;
    case 1:
    case 2:
      rp.book({"\\hspace{4em}\\=\\ 钢丝绳强度", f, "$MPa,\\ h_{r1}=", Iw(hr1, 4), "mm,\\ E_{rw}=",
               e, "MPa$\\\\"});
      rp.result({materials, ", hr1=", Iw(hr1, 4),
                 (mode == 1 ? "mm, 单排筋, Erw=" : "mm, 双排筋, Erw="), e, "MPa"});
      break;
    case 3:
      rp.book({"\\hspace{4em}\\=\\ 钢丝绳强度$f_{yw}=", f, "MPa$\\\\"});
      rp.result({" 钢丝绳强度", f, "MPa"});
      break;
    default:
      break;
  }
}

}  // namespace qov::book
