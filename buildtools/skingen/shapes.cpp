/*
 * Draws seven-segment characters and named icons with a painter, and builds triangle and star
 * outlines as polygons for a painter to fill. Shapes are placed from the box handed in, mostly as
 * fractions of it, so one routine serves many picture sizes. The segment code draws with whatever
 * pen and brush the caller has set, while the icon code sets its own and leaves the painter with
 * no pen and an ink brush. An icon name it does not know ends in a ManifestError.
 */
#include "buildtools/skingen/shapes.h"

#include "buildtools/skingen/manifest.h"

#include <QPainter>
#include <QPainterPath>
#include <QPen>

#include <cmath>
#include <numbers>

namespace skingen {

// The code must be 0 to 12, because it indexes the segment table unchecked. Pen and brush are the
// caller's, so a pen would thicken each segment.
void seven(QPainter& p, const QRectF& box, int code)
{
    // Segments a to g of a seven-segment cell; ":" "." "-" as codes 10 to 12.
    const double w = box.width(), h = box.height();
    // A fifth of the width, so 2 for a cell 10 wide; below a width of 7.5 the floor of 1.5 keeps
    // segments visible.
    const double t = std::max(1.5, w * 0.2);
    const double x0 = box.left() + 0.5, x1 = box.right() - 0.5;
    const double y0 = box.top() + 1.0, ym = box.top() + h / 2, y1 = box.bottom() - 1.0;
    // A flat hexagon around the centre line y. Its tips stop 0.6 t short of the cell's sides, so
    // that it meets an upright at the inner corner and leaves a thin wedge open towards the
    // outside.
    auto horizontal = [&](double y) {
        QPolygonF s;
        s << QPointF(x0 + t * 0.6, y) << QPointF(x0 + t, y - t / 2) << QPointF(x1 - t, y - t / 2)
          << QPointF(x1 - t * 0.6, y) << QPointF(x1 - t, y + t / 2) << QPointF(x0 + t, y + t / 2);
        p.drawPolygon(s);
    };
    auto vertical = [&](double x, double top, double bottom) {
        QPolygonF s;
        s << QPointF(x, top + t * 0.6) << QPointF(x + t / 2, top + t) << QPointF(x + t / 2, bottom - t)
          << QPointF(x, bottom - t * 0.6) << QPointF(x - t / 2, bottom - t) << QPointF(x - t / 2, top + t);
        p.drawPolygon(s);
    };
    // The colon and the point are squares of at most 3 pixels, drawn without the table. In a cell
    // 20 high the colon's squares are centred at 6 and 14.
    if (code == 10 || code == 11) {
        const double d = std::min(w, 3.0);
        const double cx = box.left() + w / 2 - d / 2;
        if (code == 10) {
            p.drawRect(QRectF(cx, box.top() + h * 0.3 - d / 2, d, d));
            p.drawRect(QRectF(cx, box.top() + h * 0.7 - d / 2, d, d));
        } else {
            p.drawRect(QRectF(cx, y1 - d + 0.5, d, d));
        }
        return;
    }
    // Indexed by code. The empty entries for 10 and 11 are not reached but hold the places that
    // put the minus sign at 12.
    static const char* const lit[13] = {"abcdef", "bc", "abdeg", "abcdg", "bcfg", "acdfg", "acdefg",
                                        "abc",    "abcdefg", "abcdfg", "", "", "g"};
    const QByteArray segments(lit[code]);
    // Centre lines half a thickness inside, so the uprights' outer edges fall on x0 and x1.
    const double xl = x0 + t / 2, xr = x1 - t / 2;
    if (segments.contains('a'))
        horizontal(y0 + t / 2);
    if (segments.contains('g'))
        horizontal(ym);
    if (segments.contains('d'))
        horizontal(y1 - t / 2);
    if (segments.contains('f'))
        vertical(xl, y0, ym);
    if (segments.contains('b'))
        vertical(xr, y0, ym);
    if (segments.contains('e'))
        vertical(xl, ym, y1);
    if (segments.contains('c'))
        vertical(xr, ym, y1);
}

// The tip lies in the middle of the side named and the base fills the opposite side. Any word
// other than up, down or left gives a triangle pointing right.
QPolygonF triangle(const QRectF& b, const QString& direction)
{
    QPolygonF t;
    if (direction == QLatin1String("up"))
        t << QPointF(b.left(), b.bottom()) << QPointF(b.right(), b.bottom()) << QPointF(b.center().x(), b.top());
    else if (direction == QLatin1String("down"))
        t << QPointF(b.left(), b.top()) << QPointF(b.right(), b.top()) << QPointF(b.center().x(), b.bottom());
    else if (direction == QLatin1String("left"))
        t << QPointF(b.right(), b.top()) << QPointF(b.right(), b.bottom()) << QPointF(b.left(), b.center().y());
    else
        t << QPointF(b.left(), b.top()) << QPointF(b.left(), b.bottom()) << QPointF(b.right(), b.center().y());
    return t;
}

QPolygonF star(const QRectF& b)
{
    // Ten corners 36 degrees apart, outer and inner in turn, starting at the top because y grows
    // downwards. The lowest tips reach only 0.81 of the radius below the centre, so the shift of
    // 0.08 brings the star close to the middle of its box.
    QPolygonF s;
    const QPointF c = b.center();
    const double outer = std::min(b.width(), b.height()) / 2, inner = outer * 0.42;
    for (int i = 0; i < 10; ++i) {
        const double a = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
        const double r = i % 2 == 0 ? outer : inner;
        s << QPointF(c.x() + r * std::cos(a), c.y() + r * std::sin(a) + outer * 0.08);
    }
    return s;
}

// Named icons: shapes in ink on the white ground, inside the box.
void icon(QPainter& p, const QRectF& b, const QString& name, const QColor& ink)
{
    const double w = b.width(), h = b.height();
    // The shorter side decides: a box of 28 by 20 gives about 1.43. Parts measured from opposite
    // edges move apart in a longer box, while their own sizes stay.
    const double u = std::min(w, h) / 14.0; // one unit of a 14-pixel icon
    // The floor of one pixel takes over when the shorter side is under 8.75.
    QPen pen(ink, std::max(1.0, 1.6 * u), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setBrush(ink);
    p.setPen(Qt::NoPen);
    const QPointF c = b.center();
    // Draws in outline, then restores the filled style that the other branches count on.
    auto stroke = [&](const auto& draw) {
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        draw();
        p.setPen(Qt::NoPen);
        p.setBrush(ink);
    };
    if (name == QLatin1String("clock")) {
        stroke([&] {
            p.drawEllipse(c, 5.5 * u, 5.5 * u);
            p.drawLine(c, c + QPointF(0, -3.5 * u));
            p.drawLine(c, c + QPointF(2.5 * u, 0));
        });
    } else if (name == QLatin1String("folder")) {
        QPainterPath f;
        f.moveTo(b.left() + u, b.top() + 3 * u);
        f.lineTo(b.left() + 5 * u, b.top() + 3 * u);
        f.lineTo(b.left() + 6.5 * u, b.top() + 4.5 * u);
        f.lineTo(b.right() - u, b.top() + 4.5 * u);
        f.lineTo(b.right() - u, b.bottom() - 2 * u);
        f.lineTo(b.left() + u, b.bottom() - 2 * u);
        f.closeSubpath();
        p.drawPath(f);
    } else if (name == QLatin1String("device")) {
        p.drawRoundedRect(QRectF(c.x() - 4 * u, b.top() + u, 8 * u, h - 2 * u), 1.5 * u, 1.5 * u);
        // Screen and wheel are painted white over the ink, so they look cut out only on a white
        // ground. The order matters, and the brush must return to ink.
        p.setBrush(Qt::white);
        p.drawRect(QRectF(c.x() - 3 * u, b.top() + 2.5 * u, 6 * u, 4 * u));
        p.drawEllipse(QPointF(c.x(), b.bottom() - 4 * u), 2 * u, 2 * u);
        p.setBrush(ink);
    } else if (name == QLatin1String("library")) {
        // Bars start at 2, 6 and 10 units and are 2.6 thick, which leaves gaps of 1.4.
        for (int i = 0; i < 3; ++i)
            p.drawRect(QRectF(b.left() + u, b.top() + (2 + 4 * i) * u, w - 2 * u, 2.6 * u));
    } else if (name == QLatin1String("playlist")) {
        for (int i = 0; i < 3; ++i)
            p.drawRect(QRectF(b.left() + 5 * u, b.top() + (3 + 3.5 * i) * u, w - 6 * u, 1.6 * u));
        p.drawPolygon(triangle(QRectF(b.left() + u, b.top() + 2.5 * u, 3 * u, 4 * u), QStringLiteral("right")));
    } else if (name == QLatin1String("location")) {
        // The disc and the triangle overlap to form one drop; the white hole comes last or the ink
        // would cover it.
        p.drawEllipse(QPointF(c.x(), b.top() + h * 0.35), w * 0.38, w * 0.38);
        p.drawPolygon(triangle(QRectF(c.x() - w * 0.3, b.top() + h * 0.4, w * 0.6, h * 0.45), QStringLiteral("down")));
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(c.x(), b.top() + h * 0.35), w * 0.15, w * 0.15);
        p.setBrush(ink);
    } else if (name == QLatin1String("alert")) {
        p.drawPolygon(triangle(b.adjusted(u * 0.5, u * 0.5, -u * 0.5, -u * 0.5), QStringLiteral("up")));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(c.x() - 0.8 * u, b.top() + 4.5 * u, 1.6 * u, 4.5 * u));
        p.drawRect(QRectF(c.x() - 0.8 * u, b.bottom() - 3.2 * u, 1.6 * u, 1.6 * u));
        p.setBrush(ink);
    } else if (name == QLatin1String("duplicate")) {
        stroke([&] {
            p.drawRect(QRectF(b.left() + 1.5 * u, b.top() + 1.5 * u, 7 * u, 7 * u));
            p.drawRect(QRectF(b.left() + 5.5 * u, b.top() + 5.5 * u, 7 * u, 7 * u));
        });
    } else if (name == QLatin1String("save")) {
        // A flag on a pole: the triangle starts at 3.6 units, just where the pole ends.
        p.drawRect(QRectF(b.left() + 2 * u, b.top() + u, 1.6 * u, h - 2 * u));
        p.drawPolygon(triangle(QRectF(b.left() + 3.6 * u, b.top() + u, w - 5 * u, 6 * u), QStringLiteral("right")));
    } else if (name == QLatin1String("zoomin") || name == QLatin1String("zoomout")) {
        stroke([&] {
            p.drawEllipse(QPointF(b.left() + 5.5 * u, b.top() + 5.5 * u), 4 * u, 4 * u);
            // The handle starts about 4.24 units from the lens centre, just outside its radius of
            // 4.
            p.drawLine(QPointF(b.left() + 8.5 * u, b.top() + 8.5 * u), QPointF(b.right() - 1.5 * u, b.bottom() - 1.5 * u));
            p.drawLine(QPointF(b.left() + 3.5 * u, b.top() + 5.5 * u), QPointF(b.left() + 7.5 * u, b.top() + 5.5 * u));
            if (name == QLatin1String("zoomin"))
                p.drawLine(QPointF(b.left() + 5.5 * u, b.top() + 3.5 * u), QPointF(b.left() + 5.5 * u, b.top() + 7.5 * u));
        });
    } else if (name == QLatin1String("clear")) {
        p.drawEllipse(c, 6 * u, 6 * u);
        // A white pen is set directly, since stroke would draw the cross in ink on the ink disc.
        p.setPen(QPen(Qt::white, 1.6 * u, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(c + QPointF(-2.5 * u, -2.5 * u), c + QPointF(2.5 * u, 2.5 * u));
        p.drawLine(c + QPointF(2.5 * u, -2.5 * u), c + QPointF(-2.5 * u, 2.5 * u));
        p.setPen(Qt::NoPen);
    } else if (name == QLatin1String("repeat") || name == QLatin1String("loop")) {
        stroke([&] { p.drawRoundedRect(b.adjusted(2 * u, 3 * u, -2 * u, -3 * u), 2.5 * u, 2.5 * u); });
        // The arrowhead spans 1.2 to 4.8 units, so its middle sits on the frame's top edge at 3.
        p.drawPolygon(triangle(QRectF(c.x() - u, b.top() + 1.2 * u, 3 * u, 3.6 * u), QStringLiteral("right")));
        if (name == QLatin1String("repeat"))
            p.drawRect(QRectF(c.x() - 0.7 * u, c.y() - 1.5 * u, 1.4 * u, 3 * u));
    } else if (name == QLatin1String("move")) {
        for (const char* d : {"up", "down", "left", "right"}) {
            const QString dir = QString::fromLatin1(d);
            // Each head starts centred and moves 4 units out, so its base is 2 units from the
            // centre and its tip 6. The bars reach 3 units and so run into the heads without a
            // gap.
            QRectF t(c.x() - 2 * u, c.y() - 2 * u, 4 * u, 4 * u);
            const double off = 4 * u;
            t.translate(dir == QLatin1String("left") ? -off : dir == QLatin1String("right") ? off : 0,
                        dir == QLatin1String("up") ? -off : dir == QLatin1String("down") ? off : 0);
            p.drawPolygon(triangle(t, dir));
        }
        p.drawRect(QRectF(c.x() - 0.7 * u, c.y() - 3 * u, 1.4 * u, 6 * u));
        p.drawRect(QRectF(c.x() - 3 * u, c.y() - 0.7 * u, 6 * u, 1.4 * u));
    } else if (name == QLatin1String("filter")) {
        QPolygonF f;
        // The spout's foot is slanted, its right corner 1.5 units lower than its left.
        f << QPointF(b.left() + u, b.top() + 2 * u) << QPointF(b.right() - u, b.top() + 2 * u)
          << QPointF(c.x() + 1.2 * u, c.y() + u) << QPointF(c.x() + 1.2 * u, b.bottom() - u)
          << QPointF(c.x() - 1.2 * u, b.bottom() - 2.5 * u) << QPointF(c.x() - 1.2 * u, c.y() + u);
        p.drawPolygon(f);
    } else if (name == QLatin1String("rewind") || name == QLatin1String("forward")) {
        const QString dir = name == QLatin1String("rewind") ? QStringLiteral("left") : QStringLiteral("right");
        // Both triangles point the same way and meet at the centre line.
        p.drawPolygon(triangle(QRectF(b.left() + 0.5 * u, b.top() + 2 * u, w / 2 - 0.5 * u, h - 4 * u), dir));
        p.drawPolygon(triangle(QRectF(c.x(), b.top() + 2 * u, w / 2 - 0.5 * u, h - 4 * u), dir));
    } else if (name == QLatin1String("leftright")) {
        p.drawPolygon(triangle(QRectF(b.left(), b.top() + 0.5, w * 0.45, h - 1), QStringLiteral("left")));
        p.drawPolygon(triangle(QRectF(b.right() - w * 0.45, b.top() + 0.5, w * 0.45, h - 1), QStringLiteral("right")));
    } else if (name == QLatin1String("updown")) {
        // Down on the left half, up on the right half, each a third as wide
        // as the face and centred in its half.
        const double t = w / 3;
        // For a face 30 wide, t is 10: the left triangle spans 2.5 to 12.5 and the right one 17.5
        // to 27.5.
        p.drawPolygon(triangle(QRectF(b.left() + w / 4 - t / 2, c.y() - t / 3, t, t * 2 / 3), QStringLiteral("down")));
        p.drawPolygon(triangle(QRectF(b.right() - w / 4 - t / 2, c.y() - t / 3, t, t * 2 / 3), QStringLiteral("up")));
    } else if (name == QLatin1String("pointer")) {
        QPolygonF a;
        // Fixed pixel insets are mixed with fractions here, so the margins stay the same as the
        // box grows.
        a << QPointF(b.left() + 1, b.top() + 1) << QPointF(b.left() + 1, b.bottom() - 3)
          << QPointF(b.left() + w * 0.38, b.bottom() - h * 0.3) << QPointF(b.left() + w * 0.62, b.bottom() - 1)
          << QPointF(b.left() + w * 0.78, b.bottom() - 2.5) << QPointF(b.left() + w * 0.55, b.bottom() - h * 0.36)
          << QPointF(b.right() - 1, b.bottom() - h * 0.36);
        p.drawPolygon(a);
    } else if (name == QLatin1String("play")) {
        p.drawPolygon(triangle(b.adjusted(w * 0.3, h * 0.25, -w * 0.25, -h * 0.25), QStringLiteral("right")));
    } else if (name == QLatin1String("cue")) {
        p.drawRect(b.adjusted(w * 0.3, h * 0.3, -w * 0.3, -h * 0.3));
    } else if (name == QLatin1String("eject")) {
        // The triangle ends at 0.52 of the height and the bar runs from 0.6 to 0.75, which leaves
        // a gap between them.
        p.drawPolygon(triangle(b.adjusted(w * 0.25, h * 0.22, -w * 0.25, -h * 0.48), QStringLiteral("up")));
        p.drawRect(b.adjusted(w * 0.25, h * 0.6, -w * 0.25, -h * 0.25));
    } else if (name == QLatin1String("minus")) {
        // The thickness is fixed at 1.5 pixels; only the length follows the box.
        p.drawRect(QRectF(b.left() + w * 0.2, c.y() - 0.75, w * 0.6, 1.5));
    } else if (name == QLatin1String("headphones")) {
        // Qt counts arc angles in sixteenths of a degree, so this is the upper half of the
        // ellipse. Moving the rectangle's bottom down as well puts the arc's ends 2 units below
        // the centre, inside the ear cups.
        stroke([&] { p.drawArc(b.adjusted(2 * u, 2 * u, -2 * u, 2 * u), 0, 180 * 16); });
        p.drawRoundedRect(QRectF(b.left() + u, c.y(), 3 * u, 5 * u), u, u);
        p.drawRoundedRect(QRectF(b.right() - 4 * u, c.y(), 3 * u, 5 * u), u, u);
    } else if (name != QLatin1String("none")) {
        // "none" draws nothing and is no error. The message carries no line number here; main puts
        // one in front when it catches it.
        throw ManifestError("unknown icon " + name.toStdString());
    }
}

} // namespace skingen
