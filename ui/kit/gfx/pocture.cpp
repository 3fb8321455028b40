/*
 * Pairs a platform picture with the Grophics that draws into it. Both constructors finish with
 * agraphics_set, so the graphics exist at once, while the mask wrapper waits until mask() asks for
 * it. Sizes, saving and encoding are answered by the platform picture, with depth and quality
 * clamped before they are narrowed to int.
 */
#include "ui/kit/gfx/pocture.h"

#include "platform/gui/graphics.h"
#include "platform/gui/picture.h"
#include "ui/kit/gfx/grophics.h"

#include <QImage>

#include <algorithm>

Pocture::Pocture(platform::Ref<platform::Picture> picture) : pv(std::move(picture))
{
    if (!pv)
        platform::throwMissingObject();
    agraphics_set();
}

// Depth is clamped while still 64 bits wide, so a huge value cannot wrap into a plausible one:
// 4294967328 becomes 64, where a bare cast would give 32.
Pocture::Pocture(std::int64_t width, std::int64_t height, std::int64_t depth)
    : pv(platform::New<platform::Picture>(width, height, int(std::clamp<std::int64_t>(depth, 0, 64))))
{
    agraphics_set();
}

std::int64_t Pocture::width() const { return pv->Width(); }
std::int64_t Pocture::height() const { return pv->Height(); }
std::int64_t Pocture::Depth() const { return pv->Depth(); }

platform::Ref<Pocture> Pocture::mask()
{
    if (!amaskv)
        CreateMask();
    return amaskv;
}

// Each call replaces the wrapper, and references handed out earlier keep the old one; mask()
// therefore calls this only when there is none. The flag can be set last because the wrapper's
// constructor has already made its Grophics.
void Pocture::CreateMask()
{
    maskv = pv->Mask();
    amaskv = platform::New<Pocture>(maskv);
    amaskv->ismask(true);
}

// Reads amaskv directly instead of going through mask(), so the mask must have been made before;
// hasMask() tells whether it was.
void Pocture::ApplyMask() { amaskv->Grophics()->modified(false); }

platform::Ref<platform::RGBSurface> Pocture::RGBSurface() const { return platform::New<platform::RGBSurface>(pv); }

bool Pocture::Save(const platform::Ref<platform::FolderItem>& file, std::int64_t format, std::int64_t quality) const
{
    if (!file)
        platform::throwMissingObject();
    return pv->Save(*file, int(format), int(std::clamp<std::int64_t>(quality, -1, 100)));
}

QByteArray Pocture::GetData(const QString& format, std::int64_t quality) const
{
    return pv->Encode(format, int(std::clamp<std::int64_t>(quality, -1, 100)));
}

// The flag set by ismask lives in the Grophics, so it does not carry over to the one made here.
void Pocture::agraphics_set() { agraphicsv = platform::New<::Grophics>(platform::Graphics::ForPicture(pv)); }

void Pocture::ismask(bool flag) { agraphicsv->ismask = flag; }

namespace pocturemodule {

platform::Ref<Pocture> NewPocture(const platform::Ref<platform::Picture>& picture)
{
    return picture ? platform::New<Pocture>(picture) : nullptr;
}

platform::Ref<Pocture> NewPocture(const QImage& image) { return NewPocture(platform::Picture::FromImage(image)); }

} // namespace pocturemodule
