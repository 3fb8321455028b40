/*
 * Turns pictures into masked images and paints them on a see-through window. BitmapMBSv takes a
 * picture's pixels, CGCreateImageMBSv joins two such bitmaps as colour and opacity, and the
 * window's context draws the result. A missing picture gives null, which the following steps
 * accept and answer with null or no drawing.
 */
#include "ui/kit/platform/drawinglayer.h"

#include "platform/gui/picture.h"
#include "ui/kit/gfx/pocture.h"
#include "base/system/fixedobjects.h"
#include "ui/kit/platform/mbsrep.h"

#include <QWidget>

namespace {

QRect rectOf(const CGrect& rect) { return QRect(int(rect.x), int(rect.y), int(rect.width), int(rect.height)); }

} // namespace

void CGContextMBSv::ClearRect(const platform::Ref<CGrect>& rect)
{
    if (!rect)
        return;
    // Source mode replaces the pixels; drawn over them, a transparent colour would change nothing.
    // DrawImage needs the normal mode back.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(rectOf(*rect), Qt::transparent);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

void CGContextMBSv::DrawImage(const platform::Ref<cgimagembsv>& image, const platform::Ref<CGrect>& rect)
{
    if (image && rect)
        painter.drawImage(rectOf(*rect), image->image);
}

namespace mbsrep {

platform::Ref<bitmapmbsv> BitmapMBSv(const platform::Ref<Pocture>& picture)
{
    if (!picture || !picture->pv)
        return nullptr;
    auto bitmap = platform::New<bitmapmbsv>();
    // The first conversion drops any transparency, the second gives a format with an alpha
    // channel, now fully opaque.
    bitmap->image = picture->pv->image().convertToFormat(QImage::Format_RGB32).convertToFormat(QImage::Format_ARGB32);
    return bitmap;
}

platform::Ref<cgimagembsv> CGCreateImageMBSv(const platform::Ref<bitmapmbsv>& picture,
                                             const platform::Ref<bitmapmbsv>& mask)
{
    if (!picture || picture->image.isNull())
        return nullptr;
    QImage composed = picture->image;
    if (mask && !mask->image.isNull()) {
        // Opacity is the mask's darkness: black keeps, white lets through.
        QImage opacity = mask->image.convertToFormat(QImage::Format_Grayscale8);
        // The alpha channel must have the image's size, so a mask of another size is stretched.
        if (opacity.size() != composed.size())
            opacity = opacity.scaled(composed.size());
        // Mask grey 0 becomes alpha 255, and grey 200 becomes 55.
        opacity.invertPixels();
        composed.setAlphaChannel(opacity);
    }
    auto image = platform::New<cgimagembsv>();
    image->image = composed.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    return image;
}

platform::Ref<::CGContextMBSv> CGContextMBSv(QWidget* window)
{
    // A painter only works on a window inside its paint handler.
    if (!window || !window->testAttribute(Qt::WA_WState_InPaintEvent))
        return nullptr;
    auto context = platform::New<::CGContextMBSv>(window);
    // Qt allows one active painter per widget, so the context is inactive, and null returned,
    // while another is painting.
    return context->isActive() ? context : nullptr;
}

void MakeTransparentMBSv(QWidget* window)
{
    if (!window)
        return;
    window->setAttribute(Qt::WA_TranslucentBackground);
    window->setAttribute(Qt::WA_NoSystemBackground);
    window->setAutoFillBackground(false);
}

} // namespace mbsrep
