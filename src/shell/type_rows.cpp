// The preview figures that the rows of more than one method group draw.
#include "shell/type_rows.h"

#include "preview/qovfig2.h"

namespace qov::shell {

namespace {

const ColumnWork kPlatesBelow{ColumnWork::Plates};  // 409, 410, 510-513

}  // namespace

// Columns (SFIGCG)
const ColumnWork kFourAngles{ColumnWork::Angles, true};                 // 305, 401-404
const ColumnWork kWrap{ColumnWork::Wrap, false, true};                  // 411, 412, 507, 521
// Beams in flexure (SFIGPC)
const SoffitWork kSoffitLayer{SoffitWork::Layer};                       // 405, 406, 501

// A column with its strengthening under the bottom face, four bars.
void column_plates_below(V& v, const int&) { SFIGCG(kPlatesBelow, 4, v.IB, v.IH); }

// A column with its hoop and the interior legs NB - 2 and NH - 2 (also drawn
// after the accept call, from the input record).
void column_hoop_legs(Pool& v, const int&) { FIGSTRIP(v.IB, v.IH, v.NB, v.NH); }

// A column with an angle at each corner, no bars drawn.
void four_angles_no_bars(V& v, const int&) { SFIGCG(kFourAngles, 0, v.IB, v.IH); }

// A ribbed slab with strips bonded under the ribs.
void ribbed_slab_strips(V& v, const int& CODE) {
  v.ASPB = 1.0f;
  SFIGBH(CODE, v.IH1, v.IH, v.IBF, v.IH2, v.IA, v.NK, 0, v.ASB, v.ASPB);
}

}  // namespace qov::shell
