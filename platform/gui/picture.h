// The platform picture: 32-bit pixels and, once asked for, a grey mask of the
// same size. In a mask black is opaque and white transparent: a grey level g
// shows the picture's pixel at an opacity of (255 - g) / 255.
//
// Pictures are plain images (QImage), so worker threads may make and draw
// them; no widget or pixmap is involved.
#pragma once

#include "platform/color.h"
#include "platform/ref.h"

#include <QByteArray>
#include <QImage>
#include <QString>

#include <cstdint>

namespace platform {

class FolderItem;

class Picture : public Object {
public:
    // Picture.Save format codes.
    static constexpr int SaveAsPNG = 150;
    static constexpr int SaveAsJPEG = 151;

    // A new white picture of that size; a side below 1 becomes 1, so there is
    // never an empty image. The depth is recorded as given; the pixels are
    // always 32-bit.
    Picture(std::int64_t width, std::int64_t height, int depth = 32);

    // A decoded image as a picture: its alpha channel, when it has one,
    // becomes the mask (grey = 255 - alpha). Nothing for a null image.
    static Ref<Picture> FromImage(const QImage& image);
    // The file or the bytes decoded as a picture (PNG, JPEG, GIF, BMP, ...);
    // nothing when they are no picture.
    static Ref<Picture> Open(const FolderItem& file);
    static Ref<Picture> FromData(const QByteArray& bytes);

    int Width() const { return image_.width(); }
    int Height() const { return image_.height(); }
    int Depth() const { return depth_; }
    bool IsMask() const { return isMask_; }

    // The pixels: RGB32, or Grayscale8 for a mask.
    const QImage& image() const { return image_; }
    // The pixels for drawing into them; counts as a change.
    QImage& ModifiableImage();

    // The mask, made black (fully opaque) on first use, so that making a
    // mask changes nothing of how the picture draws.
    const Ref<Picture>& Mask();
    bool HasMask() const { return bool(mask_); }

    // One pixel; outside the picture reads black and writes nothing.
    Color Pixel(std::int64_t x, std::int64_t y) const;
    void SetPixel(std::int64_t x, std::int64_t y, Color colour);

    // Counts the changes of the pixels, so caches can tell when they are stale.
    std::uint64_t Generation() const { return generation_; }

    // The picture as it is drawn: the pixels themselves without a mask; with
    // a mask a premultiplied copy whose alpha is the mask's opacity, kept
    // until the pixels or the mask change.
    const QImage& Composed() const;

    // Written as PNG (code 150, the mask as alpha) or JPEG (code 151, quality
    // 0 to 100); whether the file was written.
    bool Save(const FolderItem& file, int format, int quality) const;
    // Encoded as "public.png" or "public.jpeg"; empty for any other type.
    QByteArray Encode(const QString& type, int quality) const;

private:
    Picture(QImage pixels, bool isMask, int depth);
    QImage withAlpha() const;

    QImage image_;
    Ref<Picture> mask_;
    int depth_ = 32;
    bool isMask_ = false;
    std::uint64_t generation_ = 0;
    mutable QImage composed_;
    mutable std::uint64_t composedImageGeneration_ = ~std::uint64_t(0);
    mutable std::uint64_t composedMaskGeneration_ = ~std::uint64_t(0);
};

// A picture's pixel surface: single pixels read and written by position.
class RGBSurface : public Object {
public:
    explicit RGBSurface(Ref<Picture> picture) : picture_(std::move(picture)) {}

    Color Pixel(std::int64_t x, std::int64_t y) const { return picture_->Pixel(x, y); }
    void Pixel(std::int64_t x, std::int64_t y, Color colour) { picture_->SetPixel(x, y, colour); }
    const Ref<Picture>& picture() const { return picture_; }

private:
    Ref<Picture> picture_;
};

} // namespace platform
