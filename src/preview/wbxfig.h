// Sketch of a column section b x h jacketed round an inner section bi x hi.
#pragma once

// The outer section b x h drawn solid and the inner bi x hi hatched over it,
// both centred on the picture; a b that scales below one drawing unit (a
// circular column, h its diameter) gets only the label h under the picture.
// The scale is the standard rule of a section (section_scale). Millimetres.
// No dialog shows this sketch at present; only its tests draw it.
void WBXFIG(const int& bi, const int& hi, const int& b, const int& h);
