// Shapes the pictures are drawn from, in a box of the picture, in the
// painter's brush or pen: seven-segment glyphs, triangles, stars and the
// named icons.
#pragma once

#include <QColor>
#include <QPolygonF>
#include <QRectF>
#include <QString>

#include <algorithm>

class QPainter;

namespace skingen {

inline QColor grey(int g) { return QColor(g, g, g); }
inline QColor clampedGrey(int g) { return grey(std::clamp(g, 0, 255)); }

// Segments of a seven-segment cell for the digits 0 to 9; 10 ":", 11 ".",
// 12 "-".
void seven(QPainter& p, const QRectF& box, int code);
// Pointing "up", "down", "left" or (any other word) right.
QPolygonF triangle(const QRectF& b, const QString& direction);
// A five-pointed star filling the box.
QPolygonF star(const QRectF& b);
// The named icon in ink; "none" draws nothing, an unknown name fails.
void icon(QPainter& p, const QRectF& b, const QString& name, const QColor& ink);

} // namespace skingen
