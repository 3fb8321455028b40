// The skin generator: draws Zembrio's own skin from resources/skin/manifest
// into the bundle's resources.
//
//   skingen <manifest> <resources folder> <font file>
//
// It replaces the resources' folder "images" with
//   images/<set>/images/<name>.png   grey art, one copy per picture set
//   images/<set>/Colors.txt          the set's 22 skin colours
//   images/masks/masks/<name>.png    black-on-white stencils and masks
// for the sets "1_grey" and "2_White", and writes an empty placement list
// "devplacement.stt". The program colours everything itself from the skin
// colours, so the art is grey (black opaque, white transparent in a mask)
// and carries no alpha. The output depends on the manifest and this program
// alone: the same bytes at every run.
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTextStream>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <numbers>
#include <set>
#include <stdexcept>
#include <vector>

namespace {

// The picture sets and, for art, which of a "grey/white" pair each takes.
struct PictureSet {
    const char* name;
    // Index into a "grey/white" pair: 0 takes the value before the slash, 1 the one after it.
    int variant;
};
// The names double as folder names and as set names in the manifest. readManifest looks at exactly
// entries 0 and 1, and main writes the two Colors.txt files under the same names spelled out, so a
// change here must be carried to both.
const PictureSet pictureSets[] = {{"1_grey", 0}, {"2_White", 1}};
const char* const maskSet = "masks";

// The 22 skin colours of each set, in the order of "Colors.txt".
const int greyColours[22][3] = {
    {71, 67, 64},    {251, 248, 245}, {198, 198, 198}, {45, 45, 45},    {48, 48, 48},    {67, 63, 60},
    {251, 248, 245}, {102, 96, 91},   {67, 63, 60},    {251, 248, 245}, {38, 36, 34},    {251, 248, 245},
    {251, 248, 245}, {38, 36, 34},    {0, 0, 0},       {230, 230, 230}, {52, 52, 52},    {255, 255, 255},
    {255, 255, 255}, {255, 255, 255}, {255, 255, 255}, {255, 255, 255},
};
const int whiteColours[22][3] = {
    {222, 222, 220}, {40, 40, 40},    {96, 96, 96},    {236, 236, 236}, {250, 250, 250}, {240, 240, 238},
    {30, 30, 30},    {150, 150, 150}, {250, 250, 250}, {70, 70, 70},    {245, 245, 245}, {60, 60, 60},
    {30, 30, 30},    {245, 245, 245}, {0, 0, 0},       {60, 60, 60},    {200, 200, 200}, {246, 246, 246},
    {60, 60, 60},    {90, 90, 90},    {170, 170, 170}, {236, 236, 236},
};

// The one exception type of the generator. Code that knows the manifest line puts "line N: " in
// front of the message; code that doesn't, such as icon(), throws the bare text and main adds the
// line.
class ManifestError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One manifest row.
struct Row {
    // Counted from 1, blank and comment lines included, so that it matches what an editor shows.
    int line = 0;
    QString name;
    QString set;
    int width = 0;
    int height = 0;
    // Never empty: readManifest refuses a row with fewer than five words, so main may look at
    // words[0] without a check.
    QStringList words; // the kind and its parameters
};

// The words of a row's kind, read in turn; a grey may be "g" or "g/w" (the
// grey set's value, then the white set's).
class Words {
public:
    // Keeps its own copy of the words and its own place in them, so that frames() can start
    // several readers on the same list without one moving another.
    Words(const QStringList& words, int variant, int line) : words_(words), variant_(variant), line_(line) {}

    bool more() const { return next_ < words_.size(); }
    // Takes the next word and moves on. Parameters are therefore bound to the order of the calls,
    // and a drawing kind must read them in the order in which the manifest gives them.
    QString word()
    {
        if (!more())
            fail("too few parameters");
        // Reached only when a word is left, since fail() throws; the index can't run past the
        // list.
        return words_[next_++];
    }
    // Negative numbers pass. A kind with a narrower range has to check it itself, as "digit" does.
    int number()
    {
        bool ok = false;
        const int value = word().toInt(&ok);
        if (!ok)
            fail("a whole number was expected");
        return value;
    }
    int grey()
    {
        const QStringList pair = word().split(QLatin1Char('/'));
        bool ok = false;
        // With variant 1, "60/200" gives 200 and a plain "60" gives 60; with variant 0 both give
        // 60. An empty half, as in "60/", fails the conversion and is reported.
        const int value = pair.value(pair.size() > 1 ? variant_ : 0).toInt(&ok);
        if (!ok || value < 0 || value > 255 || pair.size() > 2)
            fail("a grey 0-255 (or grey/white) was expected");
        return value;
    }
    // Falls back only when no word is left at all, so an optional parameter has to be the last one
    // of its kind.
    int optionalGrey(int fallback) { return more() ? grey() : fallback; }
    int optionalNumber(int fallback) { return more() ? number() : fallback; }
    // What is left, for a kind drawn frame by frame.
    QStringList rest() const { return words_.mid(next_); }
    int variant() const { return variant_; }
    // Being noreturn, it lets the readers above use their value straight after the check. The
    // "line " at the start of the message is what main looks for to avoid adding the number twice.
    [[noreturn]] void fail(const char* what) const
    {
        throw ManifestError(QStringLiteral("line %1: %2").arg(line_).arg(QString::fromUtf8(what)).toStdString());
    }

private:
    QStringList words_;
    qsizetype next_ = 0;
    int variant_ = 0;
    int line_ = 0;
};

QColor grey(int g) { return QColor(g, g, g); }
// For greys that are worked out and may leave the range: a top of 250 made 22 lighter gives 272
// and is held at 255. Greys read by Words::grey() are in range already.
QColor clampedGrey(int g) { return grey(std::clamp(g, 0, 255)); }

// --- Shapes, in a box of the picture, drawn in the painter's brush or pen.

void seven(QPainter& p, const QRectF& box, int code)
{
    // Segments a to g of a seven-segment cell; ":" "." "-" as codes 10 to 12.
    const double w = box.width(), h = box.height();
    // Stroke thickness, a fifth of the cell's width but at least 1.5 pixels: a cell 12 wide gets
    // 2.4.
    const double t = std::max(1.5, w * 0.2);
    const double x0 = box.left() + 0.5, x1 = box.right() - 0.5;
    const double y0 = box.top() + 1.0, ym = box.top() + h / 2, y1 = box.bottom() - 1.0;
    // A flat hexagon around the line y. Its points stop 0.6 t short of the cell's sides, which
    // leaves the mitred gap to the upright segments.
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
    // The colon and the dot are squares, not segments, so they return before the table is used.
    // The colon's squares sit at 30 and 70 percent of the height, the dot at the foot.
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
    // Indexed by the code itself: 0 to 9 are the digits, 10 and 11 are empty fillers that keep 12,
    // the dash, in its place. The caller must hold the code to 0-12, as shape() does.
    static const char* const lit[13] = {"abcdef", "bc", "abdeg", "abcdg", "bcfg", "acdfg", "acdefg",
                                        "abc",    "abcdefg", "abcdfg", "", "", "g"};
    const QByteArray segments(lit[code]);
    // Centre lines of the upright segments, half a thickness inside, so that their outer edges lie
    // on x0 and x1.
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

// The point order is part of the contract: the two corners of the base first, the tip last. The
// "arrow" and "chevrons" kinds join points 0, 2, 1 to get an open angle. Any word other than up,
// down or left gives a triangle pointing right.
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
    QPolygonF s;
    const QPointF c = b.center();
    const double outer = std::min(b.width(), b.height()) / 2, inner = outer * 0.42;
    for (int i = 0; i < 10; ++i) {
        // Ten points 36 degrees apart, starting straight up (y grows downwards, hence the minus).
        // Even points lie on the outer circle and odd ones on the inner.
        const double a = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
        const double r = i % 2 == 0 ? outer : inner;
        // The star's top reaches the full radius but its lower points only 0.81 of it, so the
        // whole shape is moved down by 0.08 of the radius to look centred.
        s << QPointF(c.x() + r * std::cos(a), c.y() + r * std::sin(a) + outer * 0.08);
    }
    return s;
}

// Named icons: shapes in ink on the white ground, inside the box.
void icon(QPainter& p, const QRectF& b, const QString& name, const QColor& ink)
{
    const double w = b.width(), h = b.height();
    // Most offsets below are in this unit, so icons scale with the box: 1 pixel in a box of 14, 2
    // pixels in one of 28. The shorter side decides, so a long box doesn't stretch the strokes.
    const double u = std::min(w, h) / 14.0; // one unit of a 14-pixel icon
    QPen pen(ink, std::max(1.0, 1.6 * u), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    // The branches below count on this state, filled ink without an outline. One that changes the
    // brush or the pen and then draws more has to put it back.
    p.setBrush(ink);
    p.setPen(Qt::NoPen);
    const QPointF c = b.center();
    // Draws outlines only: pen on and brush off for the call, then back to the filled state.
    // Without the empty brush the clock's circle would be a solid disc that hides its hands.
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
        // Holes are painted in white over the ink, not cut out: the picture has no alpha, and
        // white is the ground of a stencil.
        p.setBrush(Qt::white);
        p.drawRect(QRectF(c.x() - 3 * u, b.top() + 2.5 * u, 6 * u, 4 * u));
        p.drawEllipse(QPointF(c.x(), b.bottom() - 4 * u), 2 * u, 2 * u);
        p.setBrush(ink);
    } else if (name == QLatin1String("library")) {
        for (int i = 0; i < 3; ++i)
            p.drawRect(QRectF(b.left() + u, b.top() + (2 + 4 * i) * u, w - 2 * u, 2.6 * u));
    } else if (name == QLatin1String("playlist")) {
        for (int i = 0; i < 3; ++i)
            p.drawRect(QRectF(b.left() + 5 * u, b.top() + (3 + 3.5 * i) * u, w - 6 * u, 1.6 * u));
        p.drawPolygon(triangle(QRectF(b.left() + u, b.top() + 2.5 * u, 3 * u, 4 * u), QStringLiteral("right")));
    } else if (name == QLatin1String("location")) {
        p.drawEllipse(QPointF(c.x(), b.top() + h * 0.35), w * 0.38, w * 0.38);
        // The pin is a disc and a downward triangle that overlap, so that the two fills join into
        // one outline; the white eye has to come after both.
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
        p.drawRect(QRectF(b.left() + 2 * u, b.top() + u, 1.6 * u, h - 2 * u));
        p.drawPolygon(triangle(QRectF(b.left() + 3.6 * u, b.top() + u, w - 5 * u, 6 * u), QStringLiteral("right")));
    } else if (name == QLatin1String("zoomin") || name == QLatin1String("zoomout")) {
        stroke([&] {
            p.drawEllipse(QPointF(b.left() + 5.5 * u, b.top() + 5.5 * u), 4 * u, 4 * u);
            p.drawLine(QPointF(b.left() + 8.5 * u, b.top() + 8.5 * u), QPointF(b.right() - 1.5 * u, b.bottom() - 1.5 * u));
            p.drawLine(QPointF(b.left() + 3.5 * u, b.top() + 5.5 * u), QPointF(b.left() + 7.5 * u, b.top() + 5.5 * u));
            // The minus bar is common to both lenses; this upright turns it into a plus.
            if (name == QLatin1String("zoomin"))
                p.drawLine(QPointF(b.left() + 5.5 * u, b.top() + 3.5 * u), QPointF(b.left() + 5.5 * u, b.top() + 7.5 * u));
        });
    } else if (name == QLatin1String("clear")) {
        p.drawEllipse(c, 6 * u, 6 * u);
        p.setPen(QPen(Qt::white, 1.6 * u, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(c + QPointF(-2.5 * u, -2.5 * u), c + QPointF(2.5 * u, 2.5 * u));
        p.drawLine(c + QPointF(2.5 * u, -2.5 * u), c + QPointF(-2.5 * u, 2.5 * u));
        p.setPen(Qt::NoPen);
    } else if (name == QLatin1String("repeat") || name == QLatin1String("loop")) {
        stroke([&] { p.drawRoundedRect(b.adjusted(2 * u, 3 * u, -2 * u, -3 * u), 2.5 * u, 2.5 * u); });
        p.drawPolygon(triangle(QRectF(c.x() - u, b.top() + 1.2 * u, 3 * u, 3.6 * u), QStringLiteral("right")));
        // Sets "repeat" apart from "loop": the same rounded track and arrow head, with an upright
        // bar in the middle.
        if (name == QLatin1String("repeat"))
            p.drawRect(QRectF(c.x() - 0.7 * u, c.y() - 1.5 * u, 1.4 * u, 3 * u));
    } else if (name == QLatin1String("move")) {
        for (const char* d : {"up", "down", "left", "right"}) {
            const QString dir = QString::fromLatin1(d);
            QRectF t(c.x() - 2 * u, c.y() - 2 * u, 4 * u, 4 * u);
            const double off = 4 * u;
            // Each head starts centred on the icon and is moved 4 units outwards in its own
            // direction; the two bars drawn afterwards join the four heads.
            t.translate(dir == QLatin1String("left") ? -off : dir == QLatin1String("right") ? off : 0,
                        dir == QLatin1String("up") ? -off : dir == QLatin1String("down") ? off : 0);
            p.drawPolygon(triangle(t, dir));
        }
        p.drawRect(QRectF(c.x() - 0.7 * u, c.y() - 3 * u, 1.4 * u, 6 * u));
        p.drawRect(QRectF(c.x() - 3 * u, c.y() - 0.7 * u, 6 * u, 1.4 * u));
    } else if (name == QLatin1String("filter")) {
        QPolygonF f;
        f << QPointF(b.left() + u, b.top() + 2 * u) << QPointF(b.right() - u, b.top() + 2 * u)
          << QPointF(c.x() + 1.2 * u, c.y() + u) << QPointF(c.x() + 1.2 * u, b.bottom() - u)
          << QPointF(c.x() - 1.2 * u, b.bottom() - 2.5 * u) << QPointF(c.x() - 1.2 * u, c.y() + u);
        p.drawPolygon(f);
    } else if (name == QLatin1String("rewind") || name == QLatin1String("forward")) {
        const QString dir = name == QLatin1String("rewind") ? QStringLiteral("left") : QStringLiteral("right");
        p.drawPolygon(triangle(QRectF(b.left() + 0.5 * u, b.top() + 2 * u, w / 2 - 0.5 * u, h - 4 * u), dir));
        p.drawPolygon(triangle(QRectF(c.x(), b.top() + 2 * u, w / 2 - 0.5 * u, h - 4 * u), dir));
    } else if (name == QLatin1String("leftright")) {
        p.drawPolygon(triangle(QRectF(b.left(), b.top() + 0.5, w * 0.45, h - 1), QStringLiteral("left")));
        p.drawPolygon(triangle(QRectF(b.right() - w * 0.45, b.top() + 0.5, w * 0.45, h - 1), QStringLiteral("right")));
    } else if (name == QLatin1String("pointer")) {
        QPolygonF a;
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
        p.drawPolygon(triangle(b.adjusted(w * 0.25, h * 0.22, -w * 0.25, -h * 0.48), QStringLiteral("up")));
        p.drawRect(b.adjusted(w * 0.25, h * 0.6, -w * 0.25, -h * 0.25));
    } else if (name == QLatin1String("minus")) {
        p.drawRect(QRectF(b.left() + w * 0.2, c.y() - 0.75, w * 0.6, 1.5));
    } else if (name == QLatin1String("headphones")) {
        // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock, so
        // this is the upper half. The box is moved down by 2 units as a whole, which puts the ends
        // of the band inside the ear pieces.
        stroke([&] { p.drawArc(b.adjusted(2 * u, 2 * u, -2 * u, 2 * u), 0, 180 * 16); });
        p.drawRoundedRect(QRectF(b.left() + u, c.y(), 3 * u, 5 * u), u, u);
        p.drawRoundedRect(QRectF(b.right() - 4 * u, c.y(), 3 * u, 5 * u), u, u);
    } else if (name != QLatin1String("none")) {
        throw ManifestError("unknown icon " + name.toStdString());
    }
}

// --- The drawing of one picture.

class Drawing {
public:
    // Keeps a reference to the row, not a copy, so the row must outlive the drawing. RGB32 has no
    // alpha: what a kind leaves unpainted shows the ground, white for a stencil and black for art.
    Drawing(const Row& row, int variant, bool stencil)
        : row_(row), image_(row.width, row.height, QImage::Format_RGB32), variant_(variant), stencil_(stencil)
    {
        image_.fill(stencil ? Qt::white : Qt::black);
    }

    // Reads the kind and its parameters while it paints, so a faulty parameter is found half way
    // through the drawing. The exception then leaves without a picture being returned.
    QImage draw()
    {
        QPainter painter(&image_);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setPen(Qt::NoPen);
        Words words(row_.words, variant_, row_.line);
        kind(painter, QRectF(0, 0, row_.width, row_.height), words);
        // Left-over words mean a mistyped row, such as a second grey for "flat"; it's refused, not
        // ignored.
        if (words.more())
            words.fail("too many parameters");
        // The painter has to let go of the image before it is handed out.
        painter.end();
        return image_;
    }

private:
    // May be entered again from frames() with a part of the picture as its box. A kind must
    // therefore place everything relative to the box and never assume that it starts at 0,0 or
    // fills the image.
    void kind(QPainter& p, const QRectF& box, Words& w)
    {
        const QString k = w.word();
        p.setPen(Qt::NoPen);
        if (k == QLatin1String("flat")) {
            p.fillRect(box, grey(w.grey()));
        } else if (k == QLatin1String("vgrad") || k == QLatin1String("hgrad")) {
            // Declarators in one declaration are evaluated left to right, so the greys are read in
            // manifest order. Written as two arguments of the call below, their order would be
            // unspecified.
            const int from = w.grey(), to = w.grey();
            gradient(p, box, k == QLatin1String("vgrad"), from, to);
        } else if (k == QLatin1String("panel")) {
            const int top = w.grey(), bottom = w.grey();
            gradient(p, box, true, top, bottom);
            // A bevel one pixel high: the top row 22 lighter than the gradient's start, the bottom
            // row 22 darker than its end. A panel 100 to 60 gets edges of 122 and 38.
            p.fillRect(QRectF(box.left(), box.top(), box.width(), 1), clampedGrey(top + 22));
            p.fillRect(QRectF(box.left(), box.bottom() - 1, box.width(), 1), clampedGrey(bottom - 22));
        } else if (k == QLatin1String("texture")) {
            const int top = w.grey(), bottom = w.grey();
            gradient(p, box, true, top, bottom);
            // The hatching is 8 lighter than the middle of the gradient: for 100 and 60 it is 88.
            p.setPen(QPen(clampedGrey((top + bottom) / 2 + 8), 1));
            // Each line rises at 45 degrees and so runs as far sideways as the box is high.
            // Starting one height to the left of the box makes the hatching cover the upper left
            // corner too.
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
            // Fills the corners that the circle leaves free with the gradient's end grey.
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
                // The jog wheel's rim: 24 dots, 15 degrees apart, on a circle of 0.4 of the width.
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
            // The upper half is a plain grey area, the lower half the icon as a black-on-white
            // stencil. One picture thus carries both the art and its mask.
            const QRectF upper(box.left(), box.top(), box.width(), box.height() / 2);
            const QRectF lower(box.left(), box.top() + box.height() / 2, box.width(), box.height() / 2);
            p.fillRect(upper, grey(g));
            p.fillRect(lower, Qt::white);
            icon(p, lower.adjusted(1, 1, -1, -1), name, Qt::black);
        } else if (k == QLatin1String("pointer")) {
            // Art of the drawn pointer: light with a dark rim, its shape from
            // the pointer mask.
            p.fillRect(box, grey(w.grey()));
            // Comes after the fill because it is drawn on top: the first grey of the row is the
            // rim and surroundings, the second the shape.
            icon(p, box, QStringLiteral("pointer"), grey(w.grey()));
        } else {
            // The last resort for words not known above. shape() reports what it doesn't know
            // either, so a new kind belongs in one of the two chains, and in isStencilKind() too
            // if it is art.
            shape(p, box, k, w);
        }
    }

    // Stencil shapes: ink (black unless a grey is given) on the ground.
    void shape(QPainter& p, const QRectF& box, const QString& k, Words& w)
    {
        if (k == QLatin1String("roundrect")) {
            const int inset = w.number(), radius = w.number();
            p.setBrush(grey(w.optionalGrey(0)));
            p.drawRoundedRect(box.adjusted(inset, inset, -inset, -inset), radius, radius);
        } else if (k == QLatin1String("frame")) {
            const int inset = w.number(), radius = w.number(), thick = w.number();
            p.setPen(QPen(grey(w.optionalGrey(0)), thick));
            p.setBrush(Qt::NoBrush);
            // A pen paints half its width on either side of the path. Moving the path in by that
            // half keeps the outer edge at the inset: with inset 2 and thickness 3 the path runs
            // at 3.5 and the ink covers 2 to 5.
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
            // Offsets count from the box, so inside "frames" they count from the frame's own
            // corner.
            const int x = w.number(), y = w.number(), rw = w.number(), rh = w.number();
            p.fillRect(QRectF(box.left() + x, box.top() + y, rw, rh), grey(w.optionalGrey(0)));
        } else if (k == QLatin1String("triangle")) {
            const QString direction = w.word();
            const int inset = w.number();
            p.setBrush(Qt::black);
            p.drawPolygon(triangle(box.adjusted(inset, inset, -inset, -inset), direction));
        } else if (k == QLatin1String("arrow")) {
            const QString direction = w.word();
            const int inset = w.number(), thick = w.number();
            const QRectF b = box.adjusted(inset, inset, -inset, -inset);
            QPolygonF t = triangle(b, direction);
            p.setPen(QPen(Qt::black, thick, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            // Base corner, tip, base corner: an open angle. The base line of the triangle is left
            // out.
            p.drawPolyline(QPolygonF() << t[0] << t[2] << t[1]);
        } else if (k == QLatin1String("chevrons")) {
            const QString direction = w.word();
            const int inset = w.number(), thick = w.number();
            p.setPen(QPen(Qt::black, thick, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            const QRectF b = box.adjusted(inset, inset, -inset, -inset);
            const bool horizontal = direction == QLatin1String("left") || direction == QLatin1String("right");
            for (int i = 0; i < 2; ++i) {
                // Each of the two angles gets half of the box, side by side for left and right and
                // one above the other for up and down, so they follow each other in the direction
                // they point.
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
            // The cross-bar is shared by plus and minus; plus has drawn its upright already.
            if (k == QLatin1String("plus") || k == QLatin1String("minus"))
                p.drawLine(QPointF(b.left(), b.center().y()), QPointF(b.right(), b.center().y()));
        } else if (k == QLatin1String("star") || k == QLatin1String("starline")) {
            const int inset = w.number();
            const QRectF b = box.adjusted(inset, inset, -inset, -inset);
            if (k == QLatin1String("star")) {
                p.setBrush(Qt::black);
            } else {
                // Only "starline" takes this further number, the thickness of the outline. After a
                // plain "star" it would be left over and refused by draw().
                p.setPen(QPen(Qt::black, w.number(), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
                p.setBrush(Qt::NoBrush);
            }
            p.drawPolygon(star(b));
        } else if (k == QLatin1String("digit")) {
            const int code = w.number();
            // Keeps the code inside the table of seven(), which doesn't check it.
            if (code < 0 || code > 12)
                w.fail("a digit code 0-12 was expected");
            p.setBrush(Qt::black);
            seven(p, box, code);
        } else if (k == QLatin1String("letter")) {
            const QString text = w.word();
            // The family has to be the one in the font file that main loads. With another file Qt
            // would fall back on a font of the machine, and the pictures would differ from one
            // machine to the next.
            QFont font(QStringLiteral("DejaVu Sans"));
            // The letter takes 82 percent of the height, cut to whole pixels: 16 in a box of 20.
            // Below 6 pixels it isn't shrunk further.
            font.setPixelSize(std::max(6, int(box.height() * 0.82)));
            font.setBold(true);
            font.setHintingPreference(QFont::PreferNoHinting);
            p.setFont(font);
            p.setPen(Qt::black);
            p.drawText(box, Qt::AlignCenter, text);
        } else if (k == QLatin1String("bars")) {
            const QString direction = w.word();
            // A count of 0 or less is taken as 1, which keeps the division below defined.
            const int count = std::max(1, w.number());
            const bool horizontal = direction == QLatin1String("h");
            const double length = horizontal ? box.width() : box.height();
            const double step = length / count;
            for (int i = 0; i < count; ++i) {
                const double at = i * step;
                // One pixel less than the step leaves the gap between bars: 4 bars across 40
                // pixels are 9 wide with 1 free after each. The last bar has its gap too, so the
                // picture can be repeated without two bars touching.
                p.fillRect(horizontal ? QRectF(box.left() + at, box.top(), step - 1, box.height())
                                      : QRectF(box.left(), box.top() + at, box.width(), step - 1),
                           Qt::black);
            }
        } else if (k == QLatin1String("wave")) {
            // A waveform silhouette that tiles: whole periods across the width.
            const double mid = box.center().y();
            QPolygonF outline;
            const int columns = int(box.width());
            // Runs to the right edge inclusive. There the phase is a full turn and the height the
            // same as at the left edge, which is why copies join without a step.
            for (int x = 0; x <= columns; ++x) {
                const double phase = 2 * std::numbers::pi * x / columns;
                // The three terms add up to at most 0.48 of the height, so the wave stays inside
                // the half above the middle, and to at least 0.16, so it never closes to nothing.
                // At the edges it is 0.28.
                const double amplitude = box.height() * (0.22 + 0.2 * std::abs(std::sin(phase)) + 0.06 * std::cos(3 * phase));
                outline << QPointF(box.left() + x, mid - amplitude);
            }
            for (int x = columns; x >= 0; --x)
                outline << QPointF(box.left() + x, 2 * mid - outline[x].y());
            p.setBrush(Qt::black);
            p.drawPolygon(outline);
        } else if (k == QLatin1String("icon")) {
            icon(p, box, w.word(), Qt::black);
        } else if (k == QLatin1String("checkbox")) {
            // Any word other than "on" draws the empty box; the same goes for "radio".
            const bool on = w.word() == QLatin1String("on");
            p.setPen(QPen(Qt::black, 1.5));
            p.setBrush(Qt::NoBrush);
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
            // Both chains end here, so a misspelt kind stops the run with its line number.
            w.fail("unknown kind");
        }
        p.setPen(Qt::NoPen);
    }

    // One grey per row (or column), so that the picture compresses to little.
    void gradient(QPainter& p, const QRectF& box, bool vertical, int from, int to)
    {
        const int steps = int(vertical ? box.height() : box.width());
        for (int i = 0; i < steps; ++i) {
            // Dividing by steps - 1 makes the last row exactly the end grey: 100 to 60 over five
            // rows gives 100, 90, 80, 70, 60. A single row takes the start grey, which also avoids
            // dividing by zero.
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
        // The count is tested first, as the remainder by zero is undefined. A height of 60 holds 4
        // frames of 15; 62 is refused, since frames ending inside a pixel would blend into each
        // other.
        if (count < 1 || int(box.height()) % count != 0)
            w.fail("the height must hold the frames whole");
        const QStringList rest = w.rest();
        const double h = box.height() / count;
        for (int i = 0; i < count; ++i) {
            // A fresh reader for each frame: the parameters are used up by reading, and the next
            // frame needs them from the start again.
            Words again(rest, w.variant(), row_.line);
            p.save();
            // Keeps wide pens and soft edges from spilling into the neighbouring frame. save() and
            // restore() around it take the clip away again, along with the brush and pen that the
            // kind leaves behind.
            p.setClipRect(QRectF(box.left(), box.top() + i * h, box.width(), h));
            kind(p, QRectF(box.left(), box.top() + i * h, box.width(), h), again);
            p.restore();
        }
        // The frames read from copies, so the words are still unread here. Without this, draw()
        // would report them as too many parameters.
        while (w.more())
            w.word();
    }

    // A rounded button face with a gradient and an optional icon; shade moves
    // the greys for the button's states.
    void face(QPainter& p, const QRectF& box, int top, int bottom, const QString& iconName, int radius, int shade)
    {
        // Shows only in the corners outside the rounding. It doesn't take the shade, so the
        // corners look the same in all states of a button.
        p.fillRect(box, clampedGrey(bottom - 14));
        QLinearGradient g(box.topLeft(), box.bottomLeft());
        g.setColorAt(0, clampedGrey(top + shade));
        g.setColorAt(1, clampedGrey(bottom + shade));
        p.setBrush(g);
        p.setPen(QPen(clampedGrey(bottom - 30), 1));
        p.drawRoundedRect(box.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
        p.setPen(Qt::NoPen);
        // Dark ink on a light face and light ink on a dark one: 200 and 160 add up to 360 and get
        // 40, 90 and 60 add up to 150 and get 225. The shade is left out on purpose of the sum, so
        // the icon doesn't change its grey between states.
        const int ink = top + bottom > 255 ? 40 : 225;
        // Leaves a margin of 15 percent on each side: in a button 40 wide the icon has 28.
        icon(p, box.adjusted(box.width() * 0.15, box.height() * 0.15, -box.width() * 0.15, -box.height() * 0.15),
             iconName, grey(ink));
    }

    // buttonstrip N v|h <top> <bottom> <icon> <radius>: N states one after
    // another: 0 released, 1 pressed, 2 on, 3 on and pressed.
    void buttonStrip(QPainter& p, const QRectF& box, Words& w)
    {
        const int count = w.number();
        // Any word other than "h" stacks the states downwards.
        const bool vertical = w.word() != QLatin1String("h");
        const int top = w.grey(), bottom = w.grey();
        const QString iconName = w.word();
        const int radius = w.number();
        const int length = int(vertical ? box.height() : box.width());
        // With this check the step below is a whole number of pixels, so no state begins inside a
        // pixel.
        if (count < 1 || length % count != 0)
            w.fail("the strip must hold its states whole");
        const double step = double(length) / count;
        for (int i = 0; i < count; ++i) {
            // Odd states are pressed and 28 darker, states from 2 on are 26 lighter. The four
            // shades are 0, -28, 26 and -2: a top grey of 100 becomes 100, 72, 126 and 98.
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
        // Decides the axis, index below the place along it. An unknown piece gets index -1 and is
        // refused before either is used.
        const bool across = piece == QLatin1String("l") || piece == QLatin1String("m") || piece == QLatin1String("r");
        const int index = (piece == QLatin1String("l") || piece == QLatin1String("t")) ? 0
                          : (piece == QLatin1String("m") || piece == QLatin1String("mv")) ? 1
                          : (piece == QLatin1String("r") || piece == QLatin1String("b")) ? 2
                                                                                           : -1;
        if (index < 0)
            w.fail("a piece l, m, r, t, mv or b was expected");
        p.fillRect(box, Qt::white);
        // Lays out the whole face, three pictures long, so that the wanted third falls on this
        // box; the rest lies outside and is cut off. For a width of 10 the face runs from 0 to 30
        // for l, -10 to 20 for m and -20 to 10 for r, so l shows the left rounding and r the
        // right.
        QRectF whole = across ? QRectF(box.left() - index * box.width(), box.top(), 3 * box.width(), box.height())
                              : QRectF(box.left(), box.top() - index * box.height(), box.width(), 3 * box.height());
        if (index == 1) // the middle tile: the face's middle, no rounding reaches it
            whole = across ? whole.adjusted(-box.width() * 4, 0, box.width() * 4, 0)
                           : whole.adjusted(0, -box.height() * 4, 0, box.height() * 4);
        // The gradient runs across the face, not along it, and is measured on the box all pieces
        // share. Pieces set side by side therefore match in grey at the joint.
        QLinearGradient g(box.topLeft(), across ? box.bottomLeft() : box.topRight());
        g.setColorAt(0, grey(top));
        g.setColorAt(1, grey(bottom));
        p.setBrush(g);
        // The half pixel puts the edges in the middle of a pixel row, so the outer row comes out
        // softened.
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
            // Painted over the whole cell, so the black ground doesn't show around the round lamp.
            p.fillRect(cell, QColor::fromHsv(120, 255, value));
            // The highlight sits up and to the left of the middle, by 15 percent of the cell, as
            // if lit from there.
            QRadialGradient g(cell.center() - QPointF(cell.width() * 0.15, cell.height() * 0.15), cell.width() * 0.6);
            // The centre is paler (saturation 140, not 255) and 50 brighter, held at 255: a lit
            // value of 230 would otherwise give 280, which is no valid colour.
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

// Chooses the ground only. Kinds not listed start on white, and "frames" is among them even when
// it holds art; that does no harm, because the art kinds fill their whole box before they draw.
bool isStencilKind(const QString& kind)
{
    static const std::set<QString> art = {
        QStringLiteral("flat"),     QStringLiteral("vgrad"),  QStringLiteral("hgrad"),    QStringLiteral("panel"),
        QStringLiteral("texture"),  QStringLiteral("button"), QStringLiteral("buttonstrip"), QStringLiteral("led"),
        QStringLiteral("knobring"), QStringLiteral("jog"),    QStringLiteral("halficon"), QStringLiteral("pointer"),
    };
    return !art.contains(kind);
}

// Reads and checks the rows' common part: name, set and size. The kind and its parameters are
// passed on as words and checked only when they are drawn.
std::vector<Row> readManifest(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        throw ManifestError("cannot read " + path.toStdString());
    std::vector<Row> rows;
    // For each name in lower case, the sets it has been listed for so far.
    std::map<QString, QStringList> names;
    int line = 0;
    while (!file.atEnd()) {
        ++line;
        QString text = QString::fromUtf8(file.readLine());
        // A comment may start anywhere in a line, so a hash sign can't be used in a name or as the
        // character of a "letter" row.
        const qsizetype hash = text.indexOf(QLatin1Char('#'));
        if (hash >= 0)
            text.truncate(hash);
        // Also removes the line end. There is no quoting, so a name or a letter text can't hold a
        // space.
        const QStringList words = text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
        if (words.isEmpty())
            continue;
        auto fail = [&](const char* what) {
            throw ManifestError(QStringLiteral("line %1: %2").arg(line).arg(QString::fromUtf8(what)).toStdString());
        };
        if (words.size() < 5)
            fail("name, set, width, height and kind are needed");
        Row row;
        row.line = line;
        row.name = words[0];
        row.set = words[1];
        bool okW = false, okH = false;
        row.width = words[2].toInt(&okW);
        row.height = words[3].toInt(&okH);
        // Rules out empty images and, with the upper bound, a mistyped size that would ask for a
        // huge one.
        if (!okW || !okH || row.width < 1 || row.height < 1 || row.width > 4096 || row.height > 4096)
            fail("width and height must be 1 to 4096");
        if (row.set != QLatin1String("all") && row.set != QLatin1String(maskSet)
            && row.set != QLatin1String(pictureSets[0].name) && row.set != QLatin1String(pictureSets[1].name))
            fail("the set must be all, masks, 1_grey or 2_White");
        // The name becomes part of a path. Without this test "../x" would be written outside the
        // set's folder, and a leading dot would make a hidden file.
        if (row.name.contains(QLatin1Char('/')) || row.name.startsWith(QLatin1Char('.')))
            fail("a name must be a plain file name");
        // Lookups ignore letter case: a name stands once, or once for each of
        // the two sets.
        QStringList& sets = names[row.name.toLower()];
        const bool perSet = row.set == QLatin1String(pictureSets[0].name) || row.set == QLatin1String(pictureSets[1].name);
        // Two rows may share a name only as one for 1_grey and one for 2_White. "Play" for all
        // followed by "play" for masks is refused, as is a second row for the same set.
        for (const QString& other : sets)
            if (!perSet || other == row.set || !(other == QLatin1String(pictureSets[0].name) || other == QLatin1String(pictureSets[1].name)))
                fail("the name is listed twice");
        sets.append(row.set);
        row.words = words.mid(4);
        rows.push_back(row);
    }
    return rows;
}

// Makes the folder first, as main has removed the old ones. QSaveFile writes beside the target and
// puts the file in place on commit, so a failed write leaves no half-written file.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit())
        throw ManifestError("cannot write " + path.toStdString());
}

void writePicture(const QString& path, const QImage& image)
{
    // Grey pictures are stored as grey PNGs: smaller, and the same pixels.
    const QImage stored = image.allGray() ? image.convertToFormat(QImage::Format_Grayscale8) : image;
    // Encoded in memory first, so that a picture that can't be encoded leaves no file behind and
    // all output goes through writeFile().
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // For PNG, Qt's quality 0 is the strongest compression.
    if (!stored.save(&buffer, "PNG", 0))
        throw ManifestError("cannot encode " + path.toStdString());
    writeFile(path, bytes);
}

// A heading line, then one "r,g,b" line per colour in the table's order. The parameter type fixes
// the size at 22 by 3, so a table of another size doesn't compile.
QByteArray colorsText(const int (&colours)[22][3])
{
    QByteArray text("R,G,B 0-255\n");
    for (const auto& c : colours)
        text += QByteArray::number(c[0]) + ',' + QByteArray::number(c[1]) + ',' + QByteArray::number(c[2]) + '\n';
    return text;
}

// An empty placement list: the record header (6692, version 100, the end
// at byte 12) and no panel entries.
QByteArray emptyPlacements()
{
    QByteArray bytes;
    // Low byte first, whatever the machine's own order: 6692 is 0x1A24 and is written as 24 1A.
    // int32 does the same with four bytes.
    auto int16 = [&](int v) { bytes += char(v & 0xFF), bytes += char((v >> 8) & 0xFF); };
    auto int32 = [&](int v) {
        for (int i = 0; i < 4; ++i)
            bytes += char((v >> (8 * i)) & 0xFF);
    };
    int16(6692);
    int16(100);
    // Equal to the length of the record: 2 + 2 + 4 + 4 = 12 bytes. A further field in the header
    // would change this number.
    int32(12);
    int32(0);
    return bytes;
}

} // namespace

int main(int argc, char** argv)
{
    // Has to be set before the application object is made, since Qt picks its platform there. It
    // lets the generator run in a build without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Needed even though no window is opened: Qt's font database and text drawing depend on it.
    QGuiApplication application(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: skingen <manifest> <resources folder> <font file>\n");
        return 2;
    }
    const QString manifest = QString::fromLocal8Bit(argv[1]);
    const QString resources = QString::fromLocal8Bit(argv[2]);
    // A negative id means that the file held no usable font. Going on would draw the letters in
    // some other font.
    if (QFontDatabase::addApplicationFont(QString::fromLocal8Bit(argv[3])) < 0) {
        std::fprintf(stderr, "skingen: cannot load the font %s\n", argv[3]);
        return 1;
    }
    try {
        // The whole manifest is read before the old pictures are removed, so a row refused there
        // leaves the resources as they were.
        const std::vector<Row> rows = readManifest(manifest);
        const QString images = resources + QStringLiteral("/images");
        // Starts from nothing, so that a picture whose row was taken out of the manifest doesn't
        // stay behind.
        QDir(images).removeRecursively();
        // The try block is the loop's body, so its handler knows the row. What it throws goes to
        // the outer handler and ends the run at the first bad row.
        for (const Row& row : rows) try {
            const bool stencil = isStencilKind(row.words[0]);
            if (row.set == QLatin1String(maskSet)) {
                // Masks exist once for both sets and are drawn with variant 0: a "grey/white" pair
                // in a mask row takes its first value.
                writePicture(images + QStringLiteral("/masks/masks/") + row.name + QStringLiteral(".png"),
                             Drawing(row, 0, stencil).draw());
                continue;
            }
            // A row for "all" is drawn afresh for each set, as its greys may differ between the
            // two; a row for one set passes here once.
            for (const PictureSet& set : pictureSets) {
                if (row.set != QLatin1String("all") && row.set != QLatin1String(set.name))
                    continue;
                writePicture(images + QLatin1Char('/') + QLatin1String(set.name) + QStringLiteral("/images/") + row.name
                                 + QStringLiteral(".png"),
                             Drawing(row, set.variant, stencil).draw());
            }
        } catch (const ManifestError& e) {
            const QString what = QString::fromUtf8(e.what());
            throw ManifestError(what.startsWith(QLatin1String("line ")) ? e.what()
                                : QStringLiteral("line %1: %2").arg(row.line).arg(what).toStdString());
        }
        writeFile(images + QStringLiteral("/1_grey/Colors.txt"), colorsText(greyColours));
        writeFile(images + QStringLiteral("/2_White/Colors.txt"), colorsText(whiteColours));
        writeFile(resources + QStringLiteral("/devplacement.stt"), emptyPlacements());
        // Counts manifest rows, not files: a row for "all" is one here but gives two PNGs.
        std::printf("skingen: %zu pictures\n", rows.size());
    } catch (const ManifestError& e) {
        std::fprintf(stderr, "skingen: %s: %s\n", argv[1], e.what());
        // Failures return 1, a wrong call 2, so a build script can tell them apart and stops on
        // both.
        return 1;
    }
    return 0;
}
