// Painting of the toolkit's display lists with Qt, and the fonts that stand
// for the resources' font names.
#pragma once
#include <QFont>
#include <QPainter>
#include <QRectF>
#include <string>
#include <string_view>

#include "toolkit/model.h"

namespace qov::gui {

// Paints `list` into `rect`: the background (colour 0) first, then every
// operation in order, placed by the drawing state recorded with it (its user
// units, y upwards, fill its drawing area, which is given as fractions of
// `rect` from its lower-left corner). Colours, hatches and dash patterns are
// those of toolkit/palette.h, as in the SVG pictures.
void paint_display_list(QPainter& p, const tk::DisplayList& list, const QRectF& rect);

// The font of a control: "MS Sans Serif" is a sans-serif face with Chinese
// glyphs, "Times New Roman" a serif one; `size` is the resource's size in
// pixels, `weight` its weight (400 normal, 700 bold).
QFont resource_font(std::string_view name, int size, int weight = 400);
// The sans-serif face with Chinese glyphs at `pixels` pixels.
QFont chinese_sans(double pixels);
// A fixed-pitch face in which a Chinese character takes two columns.
QFont chinese_mono(int pixels);

}  // namespace qov::gui
