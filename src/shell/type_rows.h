// What the rows of the table of calculation types are written with: the
// preview reads of a row and the preview figures that the rows of more than
// one method group draw. Each method group writes its rows beside its
// register.cpp (methods/<group>/types.cpp, built with the shell), in one
// function <group>_row(code) that registry.cpp asks.
#pragma once
#include "preview/qovfig.h"
#include "shell/types.h"

namespace qov::shell {

using V = PreviewVars;

// A field that the preview redraw reads: an integer, a real, a check box or
// the radio button chosen.
inline FieldRead I(int field, int V::*var) { return {field, FieldRead::Integer, var, nullptr}; }
inline FieldRead R(int field, float V::*var) { return {field, FieldRead::Real, nullptr, var}; }
inline FieldRead C(int field, int V::*var) { return {field, FieldRead::CheckBox, var, nullptr}; }
inline FieldRead O(int field, int V::*var) { return {field, FieldRead::Radio, var, nullptr}; }

// What the preview figures draw for the strengthening of the types that
// several groups share.
// Columns (SFIGCG)
extern const ColumnWork kFourAngles;  // 305, 401-404
extern const ColumnWork kWrap;        // 411, 412, 507, 521
// Beams in flexure (SFIGPC)
extern const SoffitWork kSoffitLayer;  // 405, 406, 501

// A column with its strengthening under the bottom face, four bars.
void column_plates_below(V& v, const int&);

// A column with its hoop and the interior legs NB - 2 and NH - 2 (also drawn
// after the accept call, from the input record).
void column_hoop_legs(Pool& v, const int&);

// A column with an angle at each corner, no bars drawn.
void four_angles_no_bars(V& v, const int&);

// A ribbed slab with strips bonded under the ribs.
void ribbed_slab_strips(V& v, const int& CODE);

}  // namespace qov::shell
