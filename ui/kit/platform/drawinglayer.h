// The drawing layer of see-through windows, over Qt: the bitmap of a
// picture, a masked image made from a picture bitmap and a mask bitmap, and
// a window's drawing context that clears rectangles to transparent and draws
// masked images. Made through mbsrep (ui/kit/platform/mbsrep.h).
#pragma once

#include "platform/ref.h"

#include <QImage>
#include <QPainter>
#include <QWidget>

#include <cstdint>

class CGrect;

// A picture's pixels, opaque, as the drawing layer takes them.
class bitmapmbsv : public platform::Object {
public:
    QImage image;
};

// A picture with its opacity, premultiplied, ready to draw.
class cgimagembsv : public platform::Object {
public:
    std::int64_t width() const { return image.width(); }
    std::int64_t height() const { return image.height(); }
    // Does nothing: images are drawn through a window's context.
    void DrawPicture(const platform::Ref<cgimagembsv>&, const platform::Ref<CGrect>&) {}

    QImage image;
};

// A painter on a window, valid while the window paints.
class CGContextMBSv : public platform::Object {
public:
    explicit CGContextMBSv(QWidget* window) : painter(window) {}
    bool isActive() const { return painter.isActive(); }
    // Makes the rectangle transparent.
    void ClearRect(const platform::Ref<CGrect>& rect);
    // Draws the image stretched into the rectangle, over what is there.
    void DrawImage(const platform::Ref<cgimagembsv>& image, const platform::Ref<CGrect>& rect);

private:
    QPainter painter;
};
