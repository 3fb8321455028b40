// The program's picture: a platform picture, the Grophics through which the
// program draws into it (made with the picture), and, once asked for, its
// mask wrapped as a second Pocture. The mask wrapper stands over the
// platform picture's own mask, so drawing into the mask's Grophics changes
// how the picture draws from then on.
#pragma once

#include "platform/ref.h"

#include <QByteArray>
#include <QString>

#include <cstdint>

class QImage;
class Grophics;
namespace platform {
class FolderItem;
class Picture;
class RGBSurface;
} // namespace platform

class Pocture : public platform::Object {
public:
    // Wraps the platform picture, which must be present.
    explicit Pocture(platform::Ref<platform::Picture> picture);
    // A new white picture of that size (a side below 1 becomes 1) and depth.
    Pocture(std::int64_t width, std::int64_t height, std::int64_t depth);

    virtual std::int64_t width() const;
    virtual std::int64_t height() const;
    virtual std::int64_t Depth() const;
    // The same wrapper at every call until agraphics_set runs again.
    virtual const platform::Ref<::Grophics>& Grophics() const { return agraphicsv; }
    // The mask, made by CreateMask on first use; the same object afterwards.
    virtual platform::Ref<Pocture> mask();
    // Wraps the platform picture's mask (made black, so opaque, when it has
    // none) in a new Pocture marked as a mask.
    virtual void CreateMask();
    virtual bool hasMask() const { return bool(amaskv); }
    // Sets the mask wrapper's modified flag to false; pixels stay.
    virtual void ApplyMask();
    virtual platform::Ref<platform::RGBSurface> RGBSurface() const;
    // Format 150 PNG, 151 JPEG; whether the file was written.
    virtual bool Save(const platform::Ref<platform::FolderItem>& file, std::int64_t format, std::int64_t quality) const;
    // "public.png" or "public.jpeg"; empty for other types.
    virtual QByteArray GetData(const QString& format, std::int64_t quality) const;
    virtual void agraphics_set();
    virtual void ismask(bool flag);
    virtual void enableMultiMasking() {}

    platform::Ref<platform::Picture> pv;
    platform::Ref<Pocture> amaskv;
    platform::Ref<::Grophics> agraphicsv;
    std::int64_t applymaskcount = 0;
    platform::Ref<platform::Picture> maskv;
    bool multimasking = false;
    platform::Ref<platform::Picture> originalpv;
};

namespace pocturemodule {

// A new Pocture for the platform picture; nothing for none.
platform::Ref<Pocture> NewPocture(const platform::Ref<platform::Picture>& picture);
// A decoded image as a Pocture (its alpha becomes the mask); nothing for a
// null image.
platform::Ref<Pocture> NewPocture(const QImage& image);

} // namespace pocturemodule
