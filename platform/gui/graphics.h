// The platform graphics context: drawing onto a picture, onto a widget while
// it paints, or onto the pages of a printer.
//
// Pixel rules, the same on every target: no shape is antialiased; fills
// cover exactly the rectangle given; outlines lie inside the rectangle
// (a 4 x 4 outline covers 4 x 4 pixels); lines include both end points; the
// pen is a rectangle of pen width by pen height hanging right and below the
// point it is drawn at. Text is drawn with its baseline at y, in the pinned
// family at a size in pixels (platform/gui/fonts.h).
//
// The colour, pen and font belong to the context, so every wrapper of one
// context shares them.
#pragma once

#include "platform/color.h"
#include "platform/ref.h"

#include <QRect>
#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

class QFont;
class QPainter;
class QPrinter;

namespace platform {

class Picture;

class Graphics : public Object {
public:
    // Where the drawing goes (graphics.cpp).
    class Target;

    // Drawing into the picture's pixels (a mask picture's greys likewise).
    static Ref<Graphics> ForPicture(const Ref<Picture>& picture);
    // Drawing through a painter that is active for the time being (a widget's
    // paint event); Release ends the drawing before the painter goes.
    static Ref<Graphics> ForPainter(QPainter& painter, int width, int height);
    // Drawing onto the printer's pages; the document ends when the last
    // reference to the context goes.
    static Ref<Graphics> ForPrinter(const std::shared_ptr<QPrinter>& printer);

    explicit Graphics(std::shared_ptr<Target> target);
    ~Graphics() override;

    // Drawing after this does nothing.
    void Release();

    // The size in pixels (of the clipped area for a context made by Clip).
    int Width() const;
    int Height() const;

    Color ForeColor() const { return foreColor_; }
    void SetForeColor(Color colour) { foreColor_ = colour; }
    int PenWidth() const { return penWidth_; }
    int PenHeight() const { return penHeight_; }
    // Pen sizes below 1 count as 1.
    void SetPenWidth(std::int64_t width);
    void SetPenHeight(std::int64_t height);
    QString TextFont() const { return textFont_; }
    void SetTextFont(const QString& name) { textFont_ = name; }
    // The text size in pixels, held as single precision; 0 is the default 12.
    float TextSize() const { return textSize_; }
    void SetTextSize(float size) { textSize_ = size; }
    bool Bold() const { return bold_; }
    void SetBold(bool bold) { bold_ = bold; }
    bool Underline() const { return underline_; }
    void SetUnderline(bool underline) { underline_ = underline; }

    void DrawLine(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2);
    void DrawRect(std::int64_t x, std::int64_t y, std::int64_t width, std::int64_t height);
    void FillRect(std::int64_t x, std::int64_t y, std::int64_t width, std::int64_t height);
    // Corners shaped by an oval of corner width by corner height.
    void DrawRoundRect(std::int64_t x, std::int64_t y, std::int64_t width, std::int64_t height,
                       std::int64_t cornerWidth, std::int64_t cornerHeight);
    void FillRoundRect(std::int64_t x, std::int64_t y, std::int64_t width, std::int64_t height,
                       std::int64_t cornerWidth, std::int64_t cornerHeight);
    // The oval inscribed in the rectangle.
    void DrawOval(std::int64_t x, std::int64_t y, std::int64_t width, std::int64_t height);
    void FillOval(std::int64_t x, std::int64_t y, std::int64_t width, std::int64_t height);
    // Points as x, y pairs from index 1 on; index 0 is not a coordinate.
    void DrawPolygon(const std::vector<std::int64_t>& points);
    void FillPolygon(const std::vector<std::int64_t>& points);

    // The text with its first baseline at y. A wrap width above 0 breaks it
    // into lines at spaces (a word wider than the width at its characters);
    // with condense a line wider than the wrap width is drawn narrowed to it.
    void DrawString(const QString& text, std::int64_t x, std::int64_t y, std::int64_t wrapWidth = 0,
                    bool condense = false);
    double StringWidth(const QString& text) const;
    // The height of the text broken at the wrap width (0: one line).
    std::int64_t StringHeight(const QString& text, std::int64_t wrapWidth) const;
    std::int64_t TextAscent() const;
    std::int64_t TextHeight() const;
    QFont CurrentFont() const;

    // A pixel of a picture target; other targets read black and write nothing.
    Color Pixel(std::int64_t x, std::int64_t y) const;
    void SetPixel(std::int64_t x, std::int64_t y, Color colour);

    // The source rectangle of the picture stretched onto the destination,
    // through the picture's mask; nothing for a size of 0 or less. Parts of
    // the source outside the picture are left out.
    void DrawPicture(const Picture& picture, std::int64_t x, std::int64_t y, std::int64_t width, std::int64_t height,
                     std::int64_t sourceX, std::int64_t sourceY, std::int64_t sourceWidth, std::int64_t sourceHeight);

    // A context of its own on the same target whose origin is (x, y) and
    // which draws nothing outside width by height; it starts with a copy of
    // this context's colour, pen and font.
    Ref<Graphics> Clip(std::int64_t x, std::int64_t y, std::int64_t width, std::int64_t height);

    // On a printer, ends the page and starts the next; elsewhere nothing.
    void NextPage();

private:
    template <class Draw> void draw(Draw&& paint);

    std::shared_ptr<Target> target_;
    QPoint origin_;
    bool clipped_ = false;
    QRect clip_; // in the target's coordinates, while clipped_
    QSize clipSize_;
    Color foreColor_;
    int penWidth_ = 1;
    int penHeight_ = 1;
    QString textFont_ = QStringLiteral("System");
    float textSize_ = 12;
    bool bold_ = false;
    bool underline_ = false;
};

} // namespace platform
