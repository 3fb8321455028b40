/*
 * Turns one row of words into a finished picture: the first word picks a kind of drawing, and the
 * words after it are that kind's parameters, read left to right while the painting goes on.
 * drawRow() builds a one-use Drawing, whose draw() opens the painter and hands the whole picture
 * area to kind(). Kinds that kind() does not know fall through to shape(), which fails on a word
 * it does not know either. The frames kind calls kind() again for each part of the height, so the
 * drawing code works from the box it is given and not from the picture size. The word reader and
 * the painter are shared along this path, so both the order of reads and the pen left behind
 * matter.
 */
#include "buildtools/skingen/drawing.h"

#include "buildtools/skingen/manifest.h"
#include "buildtools/skingen/shapes.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

namespace skingen {

namespace {

// Holds the picture while one row is drawn into it. It keeps a reference to the row, so the row
// must outlive the object; drawRow() meets this by using a temporary within a single expression.
class Drawing {
public:
    Drawing(const Row& row, int variant, bool stencil)
        : row_(row), image_(row.width, row.height, QImage::Format_RGB32), variant_(variant), stencil_(stencil)
    {
        // The ground is laid here, once, and draw() does not lay it again, so a second draw() on
        // the same object would paint over the first picture. Kinds that do not fill their box,
        // such as most of those in shape(), show this ground around their ink.
        image_.fill(stencil ? Qt::white : Qt::black);
    }

    QImage draw()
    {
        QPainter painter(&image_);
        // Antialiasing matters for the half-pixel insets and round outlines used below. Fills on
        // whole pixel edges, such as the gradient rows, stay sharp with it.
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setPen(Qt::NoPen);
        Words words(row_.words, variant_, row_.line);
        kind(painter, QRectF(0, 0, row_.width, row_.height), words);
        // The kinds consume exactly the words they need, so a word still unread here means that
        // the row holds more than its kind takes. The test must come after kind(), since the
        // number of parameters is known only once they have been read.
        if (words.more())
            words.fail("too many parameters");
        // Painting is closed before the image is handed out, so the returned copy is complete and
        // no painter is still active on the shared pixel data.
        painter.end();
        return image_;
    }

private:
    // Reads the kind word, then its parameters, and paints into box. Parameters go into named
    // variables in declaration order because C++ fixes that order, whereas the order in which
    // function arguments are evaluated is not fixed; folding two reads into one call could swap
    // them.
    void kind(QPainter& p, const QRectF& box, Words& w)
    {
        const QString k = w.word();
        // Each kind starts without an outline, also when entered again from frames(). Branches
        // that want a stroke set their own pen.
        p.setPen(Qt::NoPen);
        if (k == QLatin1String("flat")) {
            p.fillRect(box, grey(w.grey()));
        } else if (k == QLatin1String("vgrad") || k == QLatin1String("hgrad")) {
            const int from = w.grey(), to = w.grey();
            gradient(p, box, k == QLatin1String("vgrad"), from, to);
        } else if (k == QLatin1String("panel")) {
            const int top = w.grey(), bottom = w.grey();
            gradient(p, box, true, top, bottom);
            // A lighter line on the first pixel row and a darker one on the last give the face a
            // raised edge. The offsets can leave the grey range, for example a top of 240 gives
            // 262, hence clampedGrey() here where the gradient itself uses grey().
            p.fillRect(QRectF(box.left(), box.top(), box.width(), 1), clampedGrey(top + 22));
            p.fillRect(QRectF(box.left(), box.bottom() - 1, box.width(), 1), clampedGrey(bottom - 22));
        } else if (k == QLatin1String("texture")) {
            const int top = w.grey(), bottom = w.grey();
            gradient(p, box, true, top, bottom);
            // The lines are 8 lighter than the middle of the gradient: greys 100 and 60 give 88.
            p.setPen(QPen(clampedGrey((top + bottom) / 2 + 8), 1));
            // Each line rises at 45 degrees, going as far right as the box is high. Starting one
            // height left of zero covers the upper left corner: with a height of 20 the first line
            // runs from x -20 at the bottom to x 0 at the top.
            for (int x = -int(box.height()); x < box.width(); x += 6)
                p.drawLine(QPointF(x, box.bottom()), QPointF(x + box.height(), box.top()));
            p.setPen(Qt::NoPen);
        } else if (k == QLatin1String("frames")) {
            frames(p, box, w);
        } else if (k == QLatin1String("button")) {
            const int top = w.grey(), bottom = w.grey();
            const QString iconName = w.word();
            const int radius = w.number();
            face(p, box, top, bottom, iconName, radius, 0);
        } else if (k == QLatin1String("buttonstrip")) {
            buttonStrip(p, box, w);
        } else if (k == QLatin1String("slice")) {
            slice(p, box, w);
        } else if (k == QLatin1String("led")) {
            const int off = w.grey(), on = w.grey();
            led(p, box, off, on);
        } else if (k == QLatin1String("knobring") || k == QLatin1String("jog")) {
            const int a = w.grey(), b = w.grey();
            // The ground has the same grey as the far end of the diagonal gradient, so the disc
            // stands out at the upper left and melts into the ground towards the lower right.
            p.fillRect(box, grey(b));
            QLinearGradient g(box.topLeft(), box.bottomRight());
            g.setColorAt(0, grey(a));
            g.setColorAt(1, grey(b));
            p.setBrush(g);
            p.drawEllipse(box.adjusted(0.5, 0.5, -0.5, -0.5));
            if (k == QLatin1String("jog")) {
                p.setBrush(clampedGrey(b - 25));
                const QPointF c = box.center();
                const double r = box.width() * 0.4;
                // 24 dots at steps of pi/12, that is 15 degrees, close the circle exactly. Their
                // centres lie at 0.4 of the width from the middle, which keeps them inside the
                // disc's radius of about half the width.
                for (int i = 0; i < 24; ++i) {
                    const double a2 = i * std::numbers::pi / 12;
                    p.drawEllipse(QPointF(c.x() + r * std::cos(a2), c.y() + r * std::sin(a2)), 1.6, 1.6);
                }
                p.setBrush(clampedGrey(a - 15));
                p.drawEllipse(c, box.width() * 0.12, box.width() * 0.12);
            }
        } else if (k == QLatin1String("halficon")) {
            const QString name = w.word();
            const int g = w.grey();
            // The box is split across the middle: plain grey above, and a black icon on white
            // below, with one pixel of margin around the icon. For a box of 16 by 32 the icon gets
            // 14 by 14.
            const QRectF upper(box.left(), box.top(), box.width(), box.height() / 2);
            const QRectF lower(box.left(), box.top() + box.height() / 2, box.width(), box.height() / 2);
            p.fillRect(upper, grey(g));
            p.fillRect(lower, Qt::white);
            icon(p, lower.adjusted(1, 1, -1, -1), name, Qt::black);
        } else if (k == QLatin1String("gradmark")) {
            // A small triangle in its own grey on a vertical gradient, for
            // marks drawn over a face of the same gradient.
            const QString direction = w.word();
            const int from = w.grey(), to = w.grey(), ink = w.grey();
            const int markWidth = w.number(), markHeight = w.number();
            gradient(p, box, true, from, to);
            p.setBrush(grey(ink));
            // Dividing by 2.0 keeps the half pixel, so that a mark 5 wide starts 2.5 left of the
            // centre and stays centred.
            const QRectF mark(box.center().x() - markWidth / 2.0, box.center().y() - markHeight / 2.0, markWidth,
                              markHeight);
            p.drawPolygon(triangle(mark, direction));
            p.setBrush(Qt::NoBrush);
        } else if (k == QLatin1String("pointer")) {
            // Art of the drawn pointer: light with a dark rim, its shape from
            // the pointer mask.
            p.fillRect(box, grey(w.grey()));
            icon(p, box, QStringLiteral("pointer"), grey(w.grey()));
        } else {
            shape(p, box, k, w);
        }
    }

    // Stencil shapes: ink (black unless a grey is given) on the ground.
    void shape(QPainter& p, const QRectF& box, const QString& k, Words& w)
    {
        // Where a grey may be given it is read last, after the fixed parameters, since an optional
        // word can be told apart only at the end. The filled shapes rely on the pen being off, as
        // kind() left it, so that they keep their exact size.
        if (k == QLatin1String("roundrect")) {
            const int inset = w.number(), radius = w.number();
            p.setBrush(grey(w.optionalGrey(0)));
            p.drawRoundedRect(box.adjusted(inset, inset, -inset, -inset), radius, radius);
        } else if (k == QLatin1String("frame")) {
            const int inset = w.number(), radius = w.number(), thick = w.number();
            p.setPen(QPen(grey(w.optionalGrey(0)), thick));
            p.setBrush(Qt::NoBrush);
            // A stroke lies half on either side of its path, so the path moves inwards by half the
            // thickness. With inset 2 and thickness 3 the path runs at 3.5 and the stroke covers 2
            // to 5, leaving the inset clear.
            const double h = thick / 2.0;
            p.drawRoundedRect(box.adjusted(inset + h, inset + h, -inset - h, -inset - h), radius, radius);
        } else if (k == QLatin1String("disc")) {
            const int inset = w.number();
            p.setBrush(grey(w.optionalGrey(0)));
            p.drawEllipse(box.adjusted(inset, inset, -inset, -inset));
        } else if (k == QLatin1String("ring")) {
            const int inset = w.number(), thick = w.number();
            p.setPen(QPen(grey(w.optionalGrey(0)), thick));
            p.setBrush(Qt::NoBrush);
            const double h = thick / 2.0;
            p.drawEllipse(box.adjusted(inset + h, inset + h, -inset - h, -inset - h));
        } else if (k == QLatin1String("rect")) {
            const int x = w.number(), y = w.number(), rw = w.number(), rh = w.number();
            // The position counts from the corner of the box and not of the picture, so inside
            // frames the rectangle lands at the same place in each frame.
            p.fillRect(QRectF(box.left() + x, box.top() + y, rw, rh), grey(w.optionalGrey(0)));
        } else if (k == QLatin1String("triangle")) {
            const QString direction = w.word();
            const int inset = w.number();
            p.setBrush(grey(w.optionalGrey(0)));
            p.drawPolygon(triangle(box.adjusted(inset, inset, -inset, -inset), direction));
        } else if (k == QLatin1String("arrow")) {
            const QString direction = w.word();
            const int inset = w.number(), thick = w.number();
            const QRectF b = box.adjusted(inset, inset, -inset, -inset);
            QPolygonF t = triangle(b, direction);
            p.setPen(QPen(Qt::black, thick, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            // The triangle's third point goes in the middle of an open line, making it the corner
            // where the two strokes meet; the side between the first two points stays undrawn.
            // This depends on the point order that triangle() returns.
            p.drawPolyline(QPolygonF() << t[0] << t[2] << t[1]);
        } else if (k == QLatin1String("chevrons")) {
            const QString direction = w.word();
            const int inset = w.number(), thick = w.number();
            p.setPen(QPen(Qt::black, thick, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            const QRectF b = box.adjusted(inset, inset, -inset, -inset);
            // The two chevrons sit side by side for left and right and one above the other for
            // other directions. A box 20 wide is cut into halves starting at 0 and 10, and each
            // half gets its own open triangle.
            const bool horizontal = direction == QLatin1String("left") || direction == QLatin1String("right");
            for (int i = 0; i < 2; ++i) {
                QRectF half = horizontal ? QRectF(b.left() + i * b.width() / 2, b.top(), b.width() / 2, b.height())
                                         : QRectF(b.left(), b.top() + i * b.height() / 2, b.width(), b.height() / 2);
                QPolygonF t = triangle(half, direction);
                p.drawPolyline(QPolygonF() << t[0] << t[2] << t[1]);
            }
        } else if (k == QLatin1String("diamond")) {
            const int inset = w.number();
            const QRectF b = box.adjusted(inset, inset, -inset, -inset);
            p.setBrush(Qt::black);
            p.drawPolygon(QPolygonF() << QPointF(b.center().x(), b.top()) << QPointF(b.right(), b.center().y())
                                      << QPointF(b.center().x(), b.bottom()) << QPointF(b.left(), b.center().y()));
        } else if (k == QLatin1String("tick") || k == QLatin1String("cross") || k == QLatin1String("plus")
                   || k == QLatin1String("minus")) {
            const int inset = w.number(), thick = w.number();
            const QRectF b = box.adjusted(inset, inset, -inset, -inset);
            p.setPen(QPen(Qt::black, thick, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            // The tick goes from the middle of the left edge down to the bottom at 38 percent of
            // the width, then up to the top right corner. The four marks share the inset,
            // thickness and round pen set above.
            if (k == QLatin1String("tick"))
                p.drawPolyline(QPolygonF() << QPointF(b.left(), b.center().y())
                                           << QPointF(b.left() + b.width() * 0.38, b.bottom())
                                           << QPointF(b.right(), b.top()));
            if (k == QLatin1String("cross")) {
                p.drawLine(b.topLeft(), b.bottomRight());
                p.drawLine(b.topRight(), b.bottomLeft());
            }
            if (k == QLatin1String("plus"))
                p.drawLine(QPointF(b.center().x(), b.top()), QPointF(b.center().x(), b.bottom()));
            // A plus is the upright line drawn above together with this level one, which a minus
            // has alone.
            if (k == QLatin1String("plus") || k == QLatin1String("minus"))
                p.drawLine(QPointF(b.left(), b.center().y()), QPointF(b.right(), b.center().y()));
        } else if (k == QLatin1String("star") || k == QLatin1String("starline")) {
            const int inset = w.number();
            const QRectF b = box.adjusted(inset, inset, -inset, -inset);
            if (k == QLatin1String("star")) {
                p.setBrush(Qt::black);
            } else {
                // The outlined star takes one more parameter than the filled one, its line width,
                // which is read here after the inset.
                p.setPen(QPen(Qt::black, w.number(), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
                p.setBrush(Qt::NoBrush);
            }
            p.drawPolygon(star(b));
        } else if (k == QLatin1String("digit")) {
            const int code = w.number();
            // The code is checked before it reaches seven(), so the range rule is reported against
            // the row's own words.
            if (code < 0 || code > 12)
                w.fail("a digit code 0-12 was expected");
            p.setBrush(Qt::black);
            seven(p, box, code);
        } else if (k == QLatin1String("letter")) {
            const QString text = w.word();
            QFont font(QStringLiteral("DejaVu Sans"));
            // The text height follows the box but does not go below 6 pixels: a box 20 high gives
            // 16, and one 6 high gives 6 instead of 4. Sizing in pixels keeps the result
            // independent of the screen's resolution setting.
            font.setPixelSize(std::max(6, int(box.height() * 0.82)));
            font.setBold(true);
            font.setHintingPreference(QFont::PreferNoHinting);
            p.setFont(font);
            p.setPen(Qt::black);
            // "right" keeps the text clear of a light at the button's left.
            Qt::Alignment align = Qt::AlignCenter;
            if (w.more()) {
                if (w.word() != QLatin1String("right"))
                    w.fail("only \"right\" may follow a letter text");
                align = Qt::AlignRight | Qt::AlignVCenter;
            }
            p.drawText(box, align, text);
        } else if (k == QLatin1String("bars")) {
            const QString direction = w.word();
            // At least one bar is drawn, which also keeps the division below from dividing by
            // zero.
            const int count = std::max(1, w.number());
            const bool horizontal = direction == QLatin1String("h");
            const double length = horizontal ? box.width() : box.height();
            const double step = length / count;
            for (int i = 0; i < count; ++i) {
                const double at = i * step;
                // Each bar is one pixel shorter than its step, which leaves the gap. With 4 bars
                // over a length of 40 the bars are 9 long and start at 0, 10, 20 and 30.
                p.fillRect(horizontal ? QRectF(box.left() + at, box.top(), step - 1, box.height())
                                      : QRectF(box.left(), box.top() + at, box.width(), step - 1),
                           Qt::black);
            }
        } else if (k == QLatin1String("wave")) {
            // A waveform silhouette that tiles: whole periods across the width.
            const double mid = box.center().y();
            QPolygonF outline;
            const int columns = int(box.width());
            for (int x = 0; x <= columns; ++x) {
                const double phase = 2 * std::numbers::pi * x / columns;
                // The three terms sum to at most 0.48 of the height, so the outline stays inside
                // the box, and to at least 0.16, so the body does not pinch shut. Phase 0 and a
                // full turn both give 0.28, which is why the left and right edges meet when tiled.
                const double amplitude = box.height() * (0.22 + 0.2 * std::abs(std::sin(phase)) + 0.06 * std::cos(3 * phase));
                outline << QPointF(box.left() + x, mid - amplitude);
            }
            // The way back mirrors the upper edge about the middle line. It reads points 0 to
            // columns, which the first loop stored at the index equal to their x; points added
            // here go behind them and do not disturb those indexes.
            for (int x = columns; x >= 0; --x)
                outline << QPointF(box.left() + x, 2 * mid - outline[x].y());
            p.setBrush(Qt::black);
            p.drawPolygon(outline);
        } else if (k == QLatin1String("icon")) {
            icon(p, box, w.word(), Qt::black);
        } else if (k == QLatin1String("checkbox")) {
            // A word other than "on" draws the empty box; it is not reported as a mistake. The
            // radio kind below treats its word the same way.
            const bool on = w.word() == QLatin1String("on");
            p.setPen(QPen(Qt::black, 1.5));
            p.setBrush(Qt::NoBrush);
            // With a pen of 1.5, an inset of 1.25 puts the stroke between 0.5 and 2 pixels from
            // the edge, so it is not cut off by the box.
            p.drawRoundedRect(box.adjusted(1.25, 1.25, -1.25, -1.25), 2, 2);
            if (on) {
                const QRectF b = box.adjusted(3.5, 3.5, -3.5, -3.5);
                p.setPen(QPen(Qt::black, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
                p.drawPolyline(QPolygonF() << QPointF(b.left(), b.center().y())
                                           << QPointF(b.left() + b.width() * 0.38, b.bottom())
                                           << QPointF(b.right(), b.top()));
            }
        } else if (k == QLatin1String("radio")) {
            const bool on = w.word() == QLatin1String("on");
            p.setPen(QPen(Qt::black, 1.5));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(box.adjusted(1.25, 1.25, -1.25, -1.25));
            if (on) {
                p.setPen(Qt::NoPen);
                p.setBrush(Qt::black);
                p.drawEllipse(box.adjusted(4, 4, -4, -4));
            }
        } else {
            w.fail("unknown kind");
        }
        // Branches above may have set a pen, and what is drawn next expects none.
        p.setPen(Qt::NoPen);
    }

    // One grey per row (or column), so that the picture compresses to little.
    void gradient(QPainter& p, const QRectF& box, bool vertical, int from, int to)
    {
        const int steps = int(vertical ? box.height() : box.width());
        for (int i = 0; i < steps; ++i) {
            // Dividing by one less than the number of steps makes the last line reach the end grey
            // exactly: 40 to 80 over 5 rows gives 40, 50, 60, 70, 80. A single step would divide
            // by zero, so it takes the start grey.
            const int g = steps > 1 ? from + (to - from) * i / (steps - 1) : from;
            p.fillRect(vertical ? QRectF(box.left(), box.top() + i, box.width(), 1)
                                : QRectF(box.left() + i, box.top(), 1, box.height()),
                       grey(g));
        }
    }

    // frames N <kind ...>: the kind drawn once in each of N frames stacked
    // downwards.
    void frames(QPainter& p, const QRectF& box, Words& w)
    {
        const int count = w.number();
        // The count is tested first, so a zero does not reach the remainder. A height of 60 holds
        // 3 frames of 20, while 7 frames would be refused because the frame edges would fall
        // between pixels.
        if (count < 1 || int(box.height()) % count != 0)
            w.fail("the height must hold the frames whole");
        const QStringList rest = w.rest();
        const double h = box.height() / count;
        for (int i = 0; i < count; ++i) {
            // Reading uses up words, so each frame gets a fresh reader over the same list and sees
            // the same parameters. The variant is passed on so that the inner kind is read for the
            // same one as the outer row.
            Words again(rest, w.variant(), row_.line);
            // Save and restore keep the clip, pen, brush and font of one frame from reaching the
            // next. The clip holds back kinds that paint past their box, such as the slanted lines
            // of texture.
            p.save();
            p.setClipRect(QRectF(box.left(), box.top() + i * h, box.width(), h));
            kind(p, QRectF(box.left(), box.top() + i * h, box.width(), h), again);
            p.restore();
        }
        // The inner readers worked on a copy, so the words still held by the outer reader are used
        // up here; otherwise draw() would count them as too many parameters.
        while (w.more())
            w.word();
    }

    // A rounded button face with a gradient and an optional icon; shade moves
    // the greys for the button's states.
    void face(QPainter& p, const QRectF& box, int top, int bottom, const QString& iconName, int radius, int shade)
    {
        // This ground shows in the corners outside the rounding. Like the border, it is worked out
        // without the shade, so both stay the same across the states of a button.
        p.fillRect(box, clampedGrey(bottom - 14));
        QLinearGradient g(box.topLeft(), box.bottomLeft());
        g.setColorAt(0, clampedGrey(top + shade));
        g.setColorAt(1, clampedGrey(bottom + shade));
        p.setBrush(g);
        p.setPen(QPen(clampedGrey(bottom - 30), 1));
        p.drawRoundedRect(box.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
        p.setPen(Qt::NoPen);
        // The icon contrasts with the face: dark ink when the two greys average above 127.5, light
        // ink otherwise. Greys 150 and 110 sum to 260 and give 40. Leaving the shade out of the
        // test keeps the icon from changing colour between states.
        const int ink = top + bottom > 255 ? 40 : 225;
        // A margin of 15 percent on each side leaves the icon the middle 70 percent: in a box 40
        // wide it gets 28, starting at 6.
        icon(p, box.adjusted(box.width() * 0.15, box.height() * 0.15, -box.width() * 0.15, -box.height() * 0.15),
             iconName, grey(ink));
    }

    // buttonstrip N v|h <top> <bottom> <icon> <radius>: N states one after
    // another: 0 released, 1 pressed, 2 on, 3 on and pressed.
    void buttonStrip(QPainter& p, const QRectF& box, Words& w)
    {
        const int count = w.number();
        // Any word but "h" stacks the states downwards.
        const bool vertical = w.word() != QLatin1String("h");
        const int top = w.grey(), bottom = w.grey();
        const QString iconName = w.word();
        const int radius = w.number();
        const int length = int(vertical ? box.height() : box.width());
        if (count < 1 || length % count != 0)
            w.fail("the strip must hold its states whole");
        const double step = double(length) / count;
        for (int i = 0; i < count; ++i) {
            // Odd states are pressed and get darker by 28; states from 2 upwards are on and get
            // lighter by 26. For 0 to 3 this gives 0, -28, 26 and -2, so on and pressed comes out
            // close to released.
            const int shade = (i % 2 == 1 ? -28 : 0) + (i >= 2 ? 26 : 0);
            const QRectF frame = vertical ? QRectF(box.left(), box.top() + i * step, box.width(), step)
                                          : QRectF(box.left() + i * step, box.top(), step, box.height());
            p.save();
            p.setClipRect(frame);
            face(p, frame, top, bottom, iconName, radius, shade);
            p.restore();
        }
    }

    // slice <piece> <radius> <top> <bottom>: one piece of a rounded face cut
    // in three along its length: l m r across, t mv b downwards.
    void slice(QPainter& p, const QRectF& box, Words& w)
    {
        const QString piece = w.word();
        const int radius = w.number();
        const int top = w.grey(), bottom = w.grey();
        const bool across = piece == QLatin1String("l") || piece == QLatin1String("m") || piece == QLatin1String("r");
        // The index tells how many pieces lie before this one along the face, 0 to 2, and doubles
        // as the sign of an unknown word when it is -1.
        const int index = (piece == QLatin1String("l") || piece == QLatin1String("t")) ? 0
                          : (piece == QLatin1String("m") || piece == QLatin1String("mv")) ? 1
                          : (piece == QLatin1String("r") || piece == QLatin1String("b")) ? 2
                                                                                           : -1;
        if (index < 0)
            w.fail("a piece l, m, r, t, mv or b was expected");
        p.fillRect(box, Qt::white);
        // The full face is three boxes long and is shifted so that the wanted piece falls on the
        // box; what lies outside is cut off by the picture or the frame's clip. With a box 10 wide
        // at 0, l spans 0 to 30 and r spans -20 to 10, so each shows one rounded end.
        QRectF whole = across ? QRectF(box.left() - index * box.width(), box.top(), 3 * box.width(), box.height())
                              : QRectF(box.left(), box.top() - index * box.height(), box.width(), 3 * box.height());
        // For a box 10 wide the face now spans -50 to 60, which moves both round ends well away
        // from the tile.
        if (index == 1) // the middle tile: the face's middle, no rounding reaches it
            whole = across ? whole.adjusted(-box.width() * 4, 0, box.width() * 4, 0)
                           : whole.adjusted(0, -box.height() * 4, 0, box.height() * 4);
        // The gradient runs across the length of the face: top to bottom for l, m, r and left to
        // right for t, mv, b. Along the length the grey is constant, so the pieces join without a
        // seam and the middle one can be repeated.
        QLinearGradient g(box.topLeft(), across ? box.bottomLeft() : box.topRight());
        g.setColorAt(0, grey(top));
        g.setColorAt(1, grey(bottom));
        p.setBrush(g);
        p.drawRoundedRect(whole.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
    }

    // An LED of two states stacked, unlit above and lit below. Its colour is
    // replaced at run time by the hue of the control, keeping saturation less
    // a quarter and value, so the art carries saturation (its own hue never
    // shows while colourising is on).
    void led(QPainter& p, const QRectF& box, int off, int on)
    {
        const double half = box.height() / 2;
        for (int i = 0; i < 2; ++i) {
            const QRectF cell(box.left(), box.top() + i * half, box.width(), half);
            const int value = i == 0 ? off : on;
            p.fillRect(cell, QColor::fromHsv(120, 255, value));
            // The bright spot sits up and left of the centre, like light falling on a lens. It has
            // less saturation and 50 more value than the rim, capped at 255, the highest value
            // fromHsv() accepts: 230 gives 255 and not 280.
            QRadialGradient g(cell.center() - QPointF(cell.width() * 0.15, cell.height() * 0.15), cell.width() * 0.6);
            g.setColorAt(0, QColor::fromHsv(120, 140, std::min(255, value + 50)));
            g.setColorAt(1, QColor::fromHsv(120, 255, value));
            p.setBrush(g);
            p.drawEllipse(cell.adjusted(1, 1, -1, -1));
        }
    }

    const Row& row_;
    QImage image_;
    int variant_ = 0;
    bool stencil_ = false;
};

} // namespace

QImage drawRow(const Row& row, int variant, bool stencil) { return Drawing(row, variant, stencil).draw(); }

} // namespace skingen
