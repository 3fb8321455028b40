/*
 * Draws shapes, text and pictures with QPainter onto a picture, a borrowed painter or a printer.
 * The drawing methods limit their numbers, then pass a closure to draw, which sets hints, clip and
 * origin and hands it to the target's paint; the target supplies the painter. Pixel and SetPixel
 * go to the target directly and add the origin themselves. Contexts made by Clip share the target
 * but keep their own colour, pen and font. A borrowed painter must be released before it is
 * destroyed, while a printer's document runs from the first drawing to the release or the end of
 * its target.
 */
#include "platform/gui/graphics.h"

#include "platform/gui/fonts.h"
#include "platform/gui/picture.h"

#include <QFont>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPolygon>
#include <QPrinter>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <functional>

namespace platform {

// Where the drawing goes: runs each drawing with a painter on the target.
class Graphics::Target {
public:
    virtual ~Target() = default;
    virtual QSize size() const = 0;
    // Does nothing once the target is released.
    virtual void paint(const std::function<void(QPainter&)>& draw) = 0;
    virtual Color pixel(std::int64_t, std::int64_t) const { return {}; }
    virtual void setPixel(std::int64_t, std::int64_t, Color) {}
    virtual void nextPage() {}
    virtual void release() {}
    // The picture drawn into, for a picture target.
    virtual const Picture* picture() const { return nullptr; }
};

namespace {

// Coordinates and sizes beyond what the painter's fixed-point arithmetic
// holds are limited; everything past them lies far outside any target.
constexpr std::int64_t coordinateLimit = std::int64_t(1) << 22;

// The limit is 2^22 = 4194304 either way, so the result always fits an int.
int coordinate(std::int64_t value) { return int(std::clamp(value, -coordinateLimit, coordinateLimit)); }
// Twice the coordinate limit, so that a rectangle starting at the lowest coordinate can still
// reach the highest. Negative sizes become 0.
int extent(std::int64_t value) { return int(std::clamp<std::int64_t>(value, 0, 2 * coordinateLimit)); }

// Color's alpha counts transparency and Qt's counts opacity: 0 here becomes 255, fully opaque.
QColor toQt(Color colour) { return QColor(colour.red, colour.green, colour.blue, 255 - colour.alpha); }

// A fresh painter on the picture's pixels for every drawing.
class PictureTarget : public Graphics::Target {
public:
    explicit PictureTarget(Ref<Picture> picture) : picture_(std::move(picture)) {}
    QSize size() const override { return picture_->image().size(); }
    void paint(const std::function<void(QPainter&)>& draw) override
    {
        // The painter ends with this call, so between drawings none is active on the image while
        // pixel and setPixel work on the picture directly.
        QPainter painter(&picture_->ModifiableImage());
        draw(painter);
    }
    Color pixel(std::int64_t x, std::int64_t y) const override { return picture_->Pixel(x, y); }
    void setPixel(std::int64_t x, std::int64_t y, Color colour) override { picture_->SetPixel(x, y, colour); }
    const Picture* picture() const override { return picture_.get(); }

private:
    Ref<Picture> picture_;
};

// A painter that someone else began, for as long as it is active.
class PainterTarget : public Graphics::Target {
public:
    PainterTarget(QPainter& painter, QSize size) : painter_(&painter), size_(size) {}
    QSize size() const override { return size_; }
    void paint(const std::function<void(QPainter&)>& draw) override
    {
        // isActive covers a painter that has ended but still exists. One that is destroyed can't
        // be asked, so release must have cleared the pointer before then.
        if (painter_ == nullptr || !painter_->isActive())
            return;
        // The painter belongs to someone else and serves many drawings: without save and restore,
        // the origin's translation would add up from one drawing to the next and the clip would
        // stay set.
        painter_->save();
        draw(*painter_);
        painter_->restore();
    }
    void release() override { painter_ = nullptr; }

private:
    // Borrowed, not owned; null once released.
    QPainter* painter_;
    QSize size_;
};

// One painter for the whole document, begun at the first drawing.
class PrinterTarget : public Graphics::Target {
public:
    explicit PrinterTarget(std::shared_ptr<QPrinter> printer) : printer_(std::move(printer)) {}
    ~PrinterTarget() override
    {
        if (painter_ && painter_->isActive())
            painter_->end();
    }
    QSize size() const override { return QSize(printer_->width(), printer_->height()); }
    void paint(const std::function<void(QPainter&)>& draw) override
    {
        if (released_)
            return;
        if (!painter_) {
            painter_ = std::make_unique<QPainter>();
            // A printer that can't be started counts as released, so later drawings return at once
            // instead of trying again.
            if (!painter_->begin(printer_.get())) {
                released_ = true;
                return;
            }
        }
        painter_->save();
        draw(*painter_);
        painter_->restore();
    }
    void nextPage() override
    {
        // Before the first drawing there is no active painter, so the call adds no page.
        if (painter_ && painter_->isActive())
            printer_->newPage();
    }
    void release() override
    {
        if (painter_ && painter_->isActive())
            painter_->end();
        released_ = true;
    }

private:
    // Declared before the painter, so destroyed after it: a painter must not outlive the device it
    // draws on.
    std::shared_ptr<QPrinter> printer_;
    std::unique_ptr<QPainter> painter_;
    bool released_ = false;
};

// Starts at index 1 and drops a last x without its y: {0, 5, 6, 7} gives the single point (5, 6).
QPolygon polygonOf(const std::vector<std::int64_t>& points)
{
    QPolygon polygon;
    for (std::size_t i = 1; i + 1 < points.size(); i += 2)
        polygon << QPoint(coordinate(points[i]), coordinate(points[i + 1]));
    return polygon;
}

// Positive, negative or 0 as the path o, a, b turns one way, the other way or runs straight.
// Differences can reach about 2^23, so their products would overflow an int; a double holds them
// exactly.
double cross(QPoint o, QPoint a, QPoint b)
{
    return double(a.x() - o.x()) * (b.y() - o.y()) - double(a.y() - o.y()) * (b.x() - o.x());
}

// The convex hull of the points, counter-clockwise (monotone chain).
QPolygon hullOf(std::vector<QPoint> points)
{
    // The chain needs the points ordered by x, then y, and without duplicates, which the sort also
    // brings side by side for unique.
    std::sort(points.begin(), points.end(), [](QPoint a, QPoint b) { return a.x() != b.x() ? a.x() < b.x() : a.y() < b.y(); });
    points.erase(std::unique(points.begin(), points.end()), points.end());
    if (points.size() < 3)
        return QPolygon(QList<QPoint>(points.begin(), points.end()));
    // Each of the two passes adds at most one entry per point, so twice the count is always enough
    // room.
    std::vector<QPoint> hull(2 * points.size());
    std::size_t k = 0;
    for (const QPoint& p : points) {
        // Drops earlier points that the new one makes a wrong turn or a straight line with, so
        // points in the middle of an edge don't stay. For the corners of a unit square, (0,1) is
        // dropped when (1,0) arrives, as their cross product from (0,0) is -1.
        while (k >= 2 && cross(hull[k - 2], hull[k - 1], p) <= 0)
            --k;
        hull[k++] = p;
    }
    // The way back starts at the last point but one, since the last already ends the first chain.
    // The bound lower keeps this pass from removing points of that chain.
    for (std::size_t i = points.size() - 1, lower = k + 1; i > 0; --i) {
        const QPoint& p = points[i - 1];
        while (k >= lower && cross(hull[k - 2], hull[k - 1], p) <= 0)
            --k;
        hull[k++] = p;
    }
    // The second pass ends on the point the first began with, so the repeated entry is cut off.
    hull.resize(k - 1);
    return QPolygon(QList<QPoint>(hull.begin(), hull.end()));
}

// Width 0 is Qt's cosmetic pen: one pixel wide whatever the painter's scale.
QPen cosmeticPen(Color colour) { return QPen(toQt(colour), 0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin); }

// The text's lines at the wrap width: explicit line breaks, then breaks at
// spaces, a word wider than the width at its characters.
QStringList wrapped(const QString& text, double width, const QFontMetricsF& metrics)
{
    QStringList lines;
    // The pair \r\n stands first in the pattern so that it counts as one break, not two. Empty
    // text still gives one empty line.
    for (const QString& paragraph : text.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")))) {
        QString line;
        for (const QString& word : paragraph.split(QLatin1Char(' '))) {
            const QString candidate = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
            // With characters 10 wide and a width of 30, "ab cdefg" gives "ab", "cde" and "fg":
            // the long word starts a line of its own and is cut where the next character would
            // pass 30.
            if (metrics.horizontalAdvance(candidate) <= width || (line.isEmpty() && word.isEmpty())) {
                line = candidate;
                continue;
            }
            if (!line.isEmpty())
                lines << line;
            line.clear();
            for (const QChar c : word) {
                // The check for an empty line lets a character wider than the whole width stand
                // alone, instead of adding an empty line before it.
                if (!line.isEmpty() && metrics.horizontalAdvance(line + c) > width) {
                    lines << line;
                    line.clear();
                }
                line += c;
            }
        }
        // Runs for every paragraph, even an empty one, so blank lines in the text are kept.
        lines << line;
    }
    return lines;
}

} // namespace

Ref<Graphics> Graphics::ForPicture(const Ref<Picture>& picture)
{
    if (!picture)
        throwMissingObject();
    return New<Graphics>(std::make_shared<PictureTarget>(picture));
}

Ref<Graphics> Graphics::ForPainter(QPainter& painter, int width, int height)
{
    return New<Graphics>(std::make_shared<PainterTarget>(painter, QSize(width, height)));
}

Ref<Graphics> Graphics::ForPrinter(const std::shared_ptr<QPrinter>& printer)
{
    if (!printer)
        throwMissingObject();
    return New<Graphics>(std::make_shared<PrinterTarget>(printer));
}

Graphics::Graphics(std::shared_ptr<Target> target) : target_(std::move(target)) {}

Graphics::~Graphics() = default;

// Contexts made by Clip share the target, so on a painter or a printer they all stop drawing
// together.
void Graphics::Release() { target_->release(); }

// For a clipped context this is the size asked of Clip, even where the parent's clip leaves less
// of it visible.
int Graphics::Width() const { return clipped_ ? clipSize_.width() : target_->size().width(); }
int Graphics::Height() const { return clipped_ ? clipSize_.height() : target_->size().height(); }

// The upper limit of 65536 keeps a pen corner added to a limited coordinate well inside int.
void Graphics::SetPenWidth(std::int64_t width) { penWidth_ = int(std::clamp<std::int64_t>(width, 1, 1 << 16)); }
void Graphics::SetPenHeight(std::int64_t height) { penHeight_ = int(std::clamp<std::int64_t>(height, 1, 1 << 16)); }

// The common frame of the painter drawings. The closure works in this context's own coordinates
// and sets its pen and brush itself, as the painter may be fresh.
template <class Draw> void Graphics::draw(Draw&& paint)
{
    target_->paint([&](QPainter& painter) {
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
        // The clip is set before the translation because clip_ is in the target's coordinates;
        // afterwards it would be moved by the origin a second time.
        if (clipped_)
            painter.setClipRect(clip_);
        painter.translate(origin_);
        paint(painter);
    });
}

void Graphics::DrawLine(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2)
{
    const QPoint from(coordinate(x1), coordinate(y1));
    const QPoint to(coordinate(x2), coordinate(y2));
    draw([&](QPainter& painter) {
        if (penWidth_ == 1 && penHeight_ == 1) {
            // A line without length is one pixel, filled directly so that it doesn't depend on how
            // the painter treats such a line.
            if (from == to) {
                painter.fillRect(QRect(from, QSize(1, 1)), toQt(foreColor_));
                return;
            }
            painter.setPen(cosmeticPen(foreColor_));
            painter.drawLine(from, to);
            return;
        }
        // The pen rectangle swept from one end to the other.
        const QPoint pen(penWidth_, penHeight_);
        // The hull of the pen's four corners at both ends is the area the pen passes over. A 2 x 3
        // pen from (0,0) to (10,0) gives the corners (0,0) and (12,3), thus 12 x 3 pixels.
        const QPolygon swept = hullOf({from, from + QPoint(pen.x(), 0), from + QPoint(0, pen.y()), from + pen, to,
                                       to + QPoint(pen.x(), 0), to + QPoint(0, pen.y()), to + pen});
        painter.setPen(Qt::NoPen);
        painter.setBrush(toQt(foreColor_));
        painter.drawPolygon(swept);
    });
}

void Graphics::DrawRect(std::int64_t x, std::int64_t y, std::int64_t width, std::int64_t height)
{
    if (width <= 0 || height <= 0)
        return;
    const QRect r(coordinate(x), coordinate(y), extent(width), extent(height));
    // The pen is cut to the rectangle so that no edge sticks out: with a width of 3, a pen of 5
    // becomes 3 and the outline fills the shape.
    const int pw = std::min(penWidth_, r.width());
    const int ph = std::min(penHeight_, r.height());
    draw([&](QPainter& painter) {
        const QColor colour = toQt(foreColor_);
        painter.fillRect(QRect(r.left(), r.top(), r.width(), ph), colour);
        painter.fillRect(QRect(r.left(), r.top() + r.height() - ph, r.width(), ph), colour);
        painter.fillRect(QRect(r.left(), r.top(), pw, r.height()), colour);
        painter.fillRect(QRect(r.left() + r.width() - pw, r.top(), pw, r.height()), colour);
    });
}

void Graphics::FillRect(std::int64_t x, std::int64_t y, std::int64_t width, std::int64_t height)
{
    if (width <= 0 || height <= 0)
        return;
    const QRect r(coordinate(x), coordinate(y), extent(width), extent(height));
    draw([&](QPainter& painter) { painter.fillRect(r, toQt(foreColor_)); });
}

void Graphics::DrawRoundRect(std::int64_t x, std::int64_t y, std::int64_t width, std::int64_t height,
                             std::int64_t cornerWidth, std::int64_t cornerHeight)
{
    if (width <= 0 || height <= 0)
        return;
    const QRectF outer(coordinate(x), coordinate(y), extent(width), extent(height));
    const double rx = extent(cornerWidth) / 2.0;
    const double ry = extent(cornerHeight) / 2.0;
    // The ring between the shape and the shape inset by the pen, filled by
    // the same rule as fills, so the outline lies inside the rectangle.
    QPainterPath ring;
    ring.setFillRule(Qt::OddEvenFill);
    ring.addRoundedRect(outer, rx, ry);
    // The second shape cuts the hole under the odd-even rule. A 10 x 10 rectangle with a pen of 2
    // has a 6 x 6 hole, and a corner radius of 4 becomes 2 there. A pen that leaves no inside adds
    // no hole, so the shape is solid.
    const QRectF inner = outer.adjusted(penWidth_, penHeight_, -penWidth_, -penHeight_);
    if (inner.width() > 0 && inner.height() > 0)
        ring.addRoundedRect(inner, std::max(0.0, rx - penWidth_), std::max(0.0, ry - penHeight_));
    draw([&](QPainter& painter) { painter.fillPath(ring, toQt(foreColor_)); });
}

void Graphics::FillRoundRect(std::int64_t x, std::int64_t y, std::int64_t width, std::int64_t height,
                             std::int64_t cornerWidth, std::int64_t cornerHeight)
{
    if (width <= 0 || height <= 0)
        return;
    const QRectF r(coordinate(x), coordinate(y), extent(width), extent(height));
    const double rx = extent(cornerWidth) / 2.0;
    const double ry = extent(cornerHeight) / 2.0;
    draw([&](QPainter& painter) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(toQt(foreColor_));
        painter.drawRoundedRect(r, rx, ry);
    });
}

void Graphics::DrawOval(std::int64_t x, std::int64_t y, std::int64_t width, std::int64_t height)
{
    if (width <= 0 || height <= 0)
        return;
    const QRectF outer(coordinate(x), coordinate(y), extent(width), extent(height));
    QPainterPath ring;
    ring.setFillRule(Qt::OddEvenFill);
    ring.addEllipse(outer);
    // As with round rectangles, the inset oval becomes the hole; when the pen meets in the middle
    // it is left out and the oval is filled.
    const QRectF inner = outer.adjusted(penWidth_, penHeight_, -penWidth_, -penHeight_);
    if (inner.width() > 0 && inner.height() > 0)
        ring.addEllipse(inner);
    draw([&](QPainter& painter) { painter.fillPath(ring, toQt(foreColor_)); });
}

void Graphics::FillOval(std::int64_t x, std::int64_t y, std::int64_t width, std::int64_t height)
{
    if (width <= 0 || height <= 0)
        return;
    const QRectF r(coordinate(x), coordinate(y), extent(width), extent(height));
    draw([&](QPainter& painter) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(toQt(foreColor_));
        painter.drawEllipse(r);
    });
}

void Graphics::DrawPolygon(const std::vector<std::int64_t>& points)
{
    const QPolygon polygon = polygonOf(points);
    if (polygon.isEmpty())
        return;
    draw([&](QPainter& painter) {
        painter.setPen(cosmeticPen(foreColor_));
        painter.setBrush(Qt::NoBrush);
        // One point has no edge to draw, so it is drawn as a pixel; two or more are joined and
        // closed back to the first.
        if (polygon.size() == 1)
            painter.drawPoint(polygon.first());
        else
            painter.drawPolygon(polygon);
    });
}

void Graphics::FillPolygon(const std::vector<std::int64_t>& points)
{
    const QPolygon polygon = polygonOf(points);
    // Fewer than three points enclose no area.
    if (polygon.size() < 3)
        return;
    draw([&](QPainter& painter) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(toQt(foreColor_));
        // Under the odd-even rule an area the outline goes round twice stays empty, such as the
        // middle of a five-pointed star drawn in one stroke.
        painter.drawPolygon(polygon, Qt::OddEvenFill);
    });
}

QFont Graphics::CurrentFont() const { return fonts::Font(textFont_, textSize_, bold_, underline_); }

void Graphics::DrawString(const QString& text, std::int64_t x, std::int64_t y, std::int64_t wrapWidth, bool condense)
{
    // Qt's fonts need the application object, so this check comes before the font is made.
    if (text.isEmpty() || !fonts::Available())
        return;
    const QFont font = CurrentFont();
    const QFontMetricsF metrics(font);
    const QPointF at(coordinate(x), coordinate(y));
    draw([&](QPainter& painter) {
        painter.setFont(font);
        painter.setPen(toQt(foreColor_));
        if (wrapWidth <= 0) {
            painter.drawText(at, text);
            return;
        }
        const double width = extent(wrapWidth);
        if (condense) {
            // Condensing measures the whole text as one line and never breaks it. Text 200 wide in
            // a width of 100 is scaled by 0.5 across and keeps its height.
            const double natural = metrics.horizontalAdvance(text);
            if (natural > width) {
                // Moved first, then scaled, so the text shrinks towards its starting point; the
                // other way round, x itself would be scaled too.
                painter.translate(at);
                painter.scale(width / natural, 1.0);
                painter.drawText(QPointF(0, 0), text);
            } else {
                painter.drawText(at, text);
            }
            return;
        }
        double baseline = at.y();
        // The same breaking as in StringHeight, so the number of lines drawn matches the height
        // measured for that width.
        for (const QString& line : wrapped(text, width, metrics)) {
            painter.drawText(QPointF(at.x(), baseline), line);
            baseline += metrics.lineSpacing();
        }
    });
}

double Graphics::StringWidth(const QString& text) const
{
    return fonts::Available() ? QFontMetricsF(CurrentFont()).horizontalAdvance(text) : 0.0;
}

std::int64_t Graphics::StringHeight(const QString& text, std::int64_t wrapWidth) const
{
    if (!fonts::Available())
        return 0;
    const QFontMetrics metrics(CurrentFont());
    const qsizetype lines = wrapWidth > 0 ? wrapped(text, double(extent(wrapWidth)), QFontMetricsF(CurrentFont())).size() : 1;
    // The first line counts with its height, each further one with the line spacing: at height 14
    // and spacing 15, three lines give 14 + 2 * 15 = 44.
    return metrics.height() + std::int64_t(lines - 1) * metrics.lineSpacing();
}

std::int64_t Graphics::TextAscent() const { return fonts::Available() ? QFontMetrics(CurrentFont()).ascent() : 0; }
std::int64_t Graphics::TextHeight() const { return fonts::Available() ? QFontMetrics(CurrentFont()).height() : 0; }

Color Graphics::Pixel(std::int64_t x, std::int64_t y) const { return target_->pixel(x + origin_.x(), y + origin_.y()); }

void Graphics::SetPixel(std::int64_t x, std::int64_t y, Color colour)
{
    const std::int64_t tx = x + origin_.x();
    const std::int64_t ty = y + origin_.y();
    // This write bypasses the painter, so the clip has to be applied here by hand, in the target's
    // coordinates.
    if (clipped_ && !clip_.contains(QPoint(coordinate(tx), coordinate(ty))))
        return;
    target_->setPixel(tx, ty, colour);
}

void Graphics::DrawPicture(const Picture& picture, std::int64_t x, std::int64_t y, std::int64_t width,
                           std::int64_t height, std::int64_t sourceX, std::int64_t sourceY, std::int64_t sourceWidth,
                           std::int64_t sourceHeight)
{
    if (width <= 0 || height <= 0 || sourceWidth <= 0 || sourceHeight <= 0)
        return;
    // A picture drawn into itself is read from a copy.
    const QImage& composed = picture.Composed();
    // Stays null when the picture isn't the target, which saves the copy; the next line then reads
    // the composed image itself.
    const QImage image = target_->picture() == &picture ? composed.copy() : QImage();
    const QImage& pixels = image.isNull() ? composed : image;
    const QRect source(coordinate(sourceX), coordinate(sourceY), extent(sourceWidth), extent(sourceHeight));
    // Only the part inside the picture is drawn, but the scale comes from the full source, so that
    // part lands where it would have been. A source 20 wide from x = -10, stretched to 40, has a
    // factor of 2: its inner 10 columns fill the right-hand 20 pixels.
    const QRect within = source & pixels.rect();
    if (within.isEmpty())
        return;
    const double fx = double(extent(width)) / source.width();
    const double fy = double(extent(height)) / source.height();
    const bool scaled = extent(width) != source.width() || extent(height) != source.height();
    const QPoint at(coordinate(x), coordinate(y));
    draw([&](QPainter& painter) {
        // At equal size the pixels are copied one to one, without smoothing; the offset accounts
        // for what was cut off at the left and top.
        if (!scaled) {
            painter.drawImage(at + (within.topLeft() - source.topLeft()), pixels, within);
            return;
        }
        // The part is copied first so that smoothing never reads pixels from
        // outside the source rectangle (the other state of a button picture).
        const QRectF destination(at.x() + (within.left() - source.left()) * fx, at.y() + (within.top() - source.top()) * fy,
                                 within.width() * fx, within.height() * fy);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
        painter.drawImage(destination, pixels.copy(within));
    });
}

// The new context shares only the target: later changes to either one's colour, pen or font don't
// reach the other.
Ref<Graphics> Graphics::Clip(std::int64_t x, std::int64_t y, std::int64_t width, std::int64_t height)
{
    auto clipped = New<Graphics>(target_);
    clipped->foreColor_ = foreColor_;
    clipped->penWidth_ = penWidth_;
    clipped->penHeight_ = penHeight_;
    clipped->textFont_ = textFont_;
    clipped->textSize_ = textSize_;
    clipped->bold_ = bold_;
    clipped->underline_ = underline_;
    clipped->origin_ = origin_ + QPoint(coordinate(x), coordinate(y));
    clipped->clipSize_ = QSize(extent(width), extent(height));
    const QRect area(clipped->origin_, clipped->clipSize_);
    // Clips nest. In a parent at (10,10) sized 50 x 50, Clip(40, 0, 30, 30) has its origin at
    // (50,10) but keeps just 10 columns, x 50 to 59, while its Width stays 30.
    clipped->clip_ = clipped_ ? (clip_ & area) : area;
    clipped->clipped_ = true;
    return clipped;
}

void Graphics::NextPage() { target_->nextPage(); }

} // namespace platform
