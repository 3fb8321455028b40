/*
 * Makes pictures from sizes, decoded images, files or bytes, lets callers edit the pixels and
 * writes them out. Open hands a file's bytes to FromData, which decodes them for FromImage, where
 * an alpha channel is split off into a mask picture. Composed joins pixels and mask again for
 * drawing, withAlpha does so for PNG. ModifiableImage and SetPixel raise a change counter, and
 * Composed compares the counters of picture and mask to tell whether its kept copy still holds.
 */
#include "platform/gui/picture.h"

#include "platform/folderitem.h"

#include <QBuffer>
#include <QFile>

#include <algorithm>
#include <limits>

namespace platform {

namespace {

// Sides of at least 1 and at most what an image can address.
int side(std::int64_t value)
{
    // A side of 0 or -5 becomes 1, one of 40000 becomes 32768; clamping in 64 bits comes first, so
    // the cast to int cannot cut a large value.
    return int(std::clamp<std::int64_t>(value, 1, 1 << 15));
}

QImage blank(std::int64_t width, std::int64_t height, bool isMask)
{
    QImage pixels(side(width), side(height), isMask ? QImage::Format_Grayscale8 : QImage::Format_RGB32);
    if (isMask)
        pixels.fill(0);
    else
        pixels.fill(Qt::white);
    return pixels;
}

bool inside(const QImage& image, std::int64_t x, std::int64_t y)
{
    return x >= 0 && y >= 0 && x < image.width() && y < image.height();
}

} // namespace

Picture::Picture(std::int64_t width, std::int64_t height, int depth)
    : image_(blank(width, height, false)), depth_(depth)
{
}

Picture::Picture(QImage pixels, bool isMask, int depth) : image_(std::move(pixels)), depth_(depth), isMask_(isMask) {}

Ref<Picture> Picture::FromImage(const QImage& image)
{
    if (image.isNull())
        return nullptr;
    // Taken before the conversions below, so Depth() tells the source's depth although the pixels
    // kept are 32-bit.
    const int depth = image.depth();
    if (!image.hasAlphaChannel())
        return Ref<Picture>(std::shared_ptr<Picture>(new Picture(image.convertToFormat(QImage::Format_RGB32), false, depth)));
    // Non-premultiplied ARGB gives the colours unscaled by alpha, so dropping the alpha later does
    // not leave half-transparent pixels darkened.
    const QImage straight = image.convertToFormat(QImage::Format_ARGB32);
    QImage grey(straight.size(), QImage::Format_Grayscale8);
    // The mask is inverted alpha: 255 (opaque) gives grey 0, 64 gives 191, 0 gives 255.
    for (int y = 0; y < straight.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(straight.constScanLine(y));
        uchar* out = grey.scanLine(y);
        for (int x = 0; x < straight.width(); ++x)
            out[x] = uchar(255 - qAlpha(in[x]));
    }
    auto picture = Ref<Picture>(std::shared_ptr<Picture>(new Picture(straight.convertToFormat(QImage::Format_RGB32), false, depth)));
    picture->mask_ = Ref<Picture>(std::shared_ptr<Picture>(new Picture(std::move(grey), true, 8)));
    return picture;
}

Ref<Picture> Picture::Open(const FolderItem& file)
{
    QFile in(file.NativePath());
    if (!in.open(QIODevice::ReadOnly))
        return nullptr;
    return FromData(in.readAll());
}

Ref<Picture> Picture::FromData(const QByteArray& bytes)
{
    return FromImage(QImage::fromData(bytes));
}

QImage& Picture::ModifiableImage()
{
    // The count goes up when the reference is handed out, not when it is drawn into. Fetch it anew
    // for each round of drawing: changes made through a reference kept past a call of Composed go
    // unnoticed.
    ++generation_;
    return image_;
}

const Ref<Picture>& Picture::Mask()
{
    if (!mask_)
        mask_ = Ref<Picture>(std::shared_ptr<Picture>(new Picture(blank(Width(), Height(), true), true, 8)));
    return mask_;
}

Color Picture::Pixel(std::int64_t x, std::int64_t y) const
{
    if (!inside(image_, x, y))
        return {};
    const QRgb rgb = image_.pixel(int(x), int(y));
    return {std::uint8_t(qRed(rgb)), std::uint8_t(qGreen(rgb)), std::uint8_t(qBlue(rgb)), 0};
}

void Picture::SetPixel(std::int64_t x, std::int64_t y, Color colour)
{
    if (!inside(image_, x, y))
        return;
    // Counted only after the bounds test, so a write outside the picture leaves the composed copy
    // valid.
    ++generation_;
    image_.setPixel(int(x), int(y), qRgb(colour.red, colour.green, colour.blue));
}

const QImage& Picture::Composed() const
{
    if (!mask_)
        return image_;
    const QImage& grey = mask_->image_;
    // Both stamps start at the highest 64-bit value, which no counter has reached, so the first
    // call with a mask always builds the copy. A change to either picture makes its stamp differ.
    if (composedImageGeneration_ == generation_ && composedMaskGeneration_ == mask_->generation_
        && composed_.size() == image_.size())
        return composed_;
    const QImage rgb = image_.convertToFormat(QImage::Format_RGB32);
    composed_ = QImage(image_.size(), QImage::Format_ARGB32_Premultiplied);
    // A mask of another size is left out: every pixel then gets alpha 255, as withAlpha also
    // ignores such a mask.
    const bool sameSize = grey.size() == image_.size();
    for (int y = 0; y < image_.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        const uchar* opacity = sameSize ? grey.constScanLine(y) : nullptr;
        auto* out = reinterpret_cast<QRgb*>(composed_.scanLine(y));
        for (int x = 0; x < image_.width(); ++x) {
            const int a = opacity ? 255 - opacity[x] : 255;
            // Adding 127 rounds to the nearest value: colour 201 at alpha 128 is 25728 / 255 =
            // 100.9 and gives 101, where plain division would give 100.
            const auto premultiply = [a](int c) { return (c * a + 127) / 255; };
            out[x] = qRgba(premultiply(qRed(in[x])), premultiply(qGreen(in[x])), premultiply(qBlue(in[x])), a);
        }
    }
    composedImageGeneration_ = generation_;
    composedMaskGeneration_ = mask_->generation_;
    return composed_;
}

QImage Picture::withAlpha() const
{
    if (!mask_ || mask_->image_.size() != image_.size())
        return image_;
    QImage out(image_.size(), QImage::Format_ARGB32);
    for (int y = 0; y < image_.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(image_.constScanLine(y));
        const uchar* grey = mask_->image_.constScanLine(y);
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < image_.width(); ++x)
            line[x] = qRgba(qRed(in[x]), qGreen(in[x]), qBlue(in[x]), 255 - grey[x]);
    }
    return out;
}

bool Picture::Save(const FolderItem& file, int format, int quality) const
{
    // JPEG has no alpha, so the mask is dropped and masked-out pixels appear in their stored
    // colours.
    if (format == SaveAsJPEG)
        return image_.convertToFormat(QImage::Format_RGB32).save(file.NativePath(), "JPEG", std::clamp(quality, 0, 100));
    if (format == SaveAsPNG)
        return withAlpha().save(file.NativePath(), "PNG");
    return false;
}

QByteArray Picture::Encode(const QString& type, int quality) const
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (type == QLatin1String("public.png"))
        withAlpha().save(&buffer, "PNG");
    else if (type == QLatin1String("public.jpeg"))
        image_.convertToFormat(QImage::Format_RGB32).save(&buffer, "JPEG", std::clamp(quality, 0, 100));
    return bytes;
}

} // namespace platform
