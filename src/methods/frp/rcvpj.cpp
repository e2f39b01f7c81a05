#include "methods/frp/rcvpj.h"

#include <string>

#include "basis/oblique_shear.h"
#include "book/swritex.h"
#include "platform/text.h"
#include "toolkit/toolkit.h"

namespace qov::frp {

namespace {

constexpr int kCode = 509;
const char* const kTitle = "柱斜向受剪承载力设计";

}  // namespace

void RCVPJ(Report& rp, const int& b, const int& h, const int& a, const int& fcu,
           const int& stirrup_grade, const int& grade, const float& Hn, const float& N, float& Vx,
           float& Vy) {
  int year, month, day;
  WinDate(year, month, day);
  book::TEXHEAD2(rp, year, month, day, kCode, book::Standards::Strengthening, std::string(20, ' '),
                 gb_pad(kTitle, 70));
  const std::string stirrups =
      basis::column_oblique_shear(rp, b, h, a, fcu, stirrup_grade, grade, Hn, N, Vx, Vy);
  if (!stirrups.empty()) WDialogPutString(1050, stirrups);
  rp.book("\\end{document}");
  rp.close();
}

}  // namespace qov::frp
