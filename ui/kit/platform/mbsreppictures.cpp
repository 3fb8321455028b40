// The picture, movie and window operations of mbsrep.
#include "ui/kit/platform/mbsrep.h"

#include "platform/gui/picture.h"
#include "ui/kit/gfx/grophics.h"
#include "ui/kit/gfx/pocture.h"
#include "ui/kit/platform/movie.h"
#include "ui/kit/skin/picturecreation.h"

#include <QImage>
#include <QWidget>

namespace mbsrep {

namespace {

// Qt tells the format from the bytes themselves, so the PNG and JPEG functions can share this and
// each accepts the other's data.
platform::Ref<Pocture> decoded(const QByteArray& data) { return pocturemodule::NewPocture(QImage::fromData(data)); }

} // namespace

platform::Ref<Pocture> PNGStringToPictureMBSv(const QByteArray& data, std::int64_t) { return decoded(data); }

platform::Ref<Pocture> JPEGStringToPictureMBSv(const QByteArray& data, bool) { return decoded(data); }

QByteArray PictureToPNGStringMBSv(const platform::Ref<Pocture>& picture, std::int64_t)
{
    return picture->GetData(QStringLiteral("public.png"), 1);
}

// Width and height are scaled independently, so proportions are not kept: a 200 × 100 source asked
// for at 50 × 50 shrinks fourfold across and twofold down. The picture is used without a test, so
// callers must pass one.
platform::Ref<Pocture> scaleMBSv(const platform::Ref<Pocture>& picture, std::int64_t width, std::int64_t height, bool,
                                 std::int64_t)
{
    const std::int64_t depth = picture->Depth() == 0 ? 32 : picture->Depth();
    const platform::Ref<Pocture> scaled = Globals::newPocturev(width, height, depth);
    scaled->Grophics()->DrawPicture(picture, 0, 0, width, height, 0, 0, picture->width(), picture->height(), 1.0,
                                    false, false);
    return scaled;
}

platform::Ref<Pocture> scalingMBSv(const platform::Ref<Pocture>& picture, std::int64_t, std::int64_t width,
                                   std::int64_t height)
{
    // Same work as scaleMBSv; only the argument order differs, with the mode ahead of the size
    // here.
    return scaleMBSv(picture, width, height, false, 0);
}

platform::Ref<Movie> OpenAsMovieWithPropertiesMBS(const platform::Ref<platform::FolderItem>& file, bool, bool,
                                                  std::int64_t)
{
    // Only existence is tested, not whether the file holds a movie. The file reference itself must
    // be set.
    return file->Exists() ? platform::New<Movie>(file) : nullptr;
}

platform::Ref<Pocture> PosterPoctureMBSv(const platform::Ref<Movie>& movie)
{
    return movie ? Globals::newPocturev(32, 32, 32) : nullptr;
}

void redrawmbsv(QWidget* player)
{
    // Qt queues the repaint and merges repeated requests, so the drawing happens when the event
    // loop gets to it, not before this returns.
    if (player)
        player->update();
}

bool hideMeMBSv(QWidget* window)
{
    if (window)
        window->showMinimized();
    // False whether or not there was a window, so the result tells a caller nothing about success.
    return false;
}

// The result is the same object, not a copy: a caller that then draws on it changes the picture it
// passed in as well.
platform::Ref<Pocture> VMirrorMBSv(const platform::Ref<Pocture>& picture) { return picture; }
platform::Ref<Pocture> HMirrorMBSv(const platform::Ref<Pocture>& picture) { return picture; }
platform::Ref<Pocture> rotate90MBSv(const platform::Ref<Pocture>& picture) { return picture; }
platform::Ref<Pocture> rotate180MBSv(const platform::Ref<Pocture>& picture) { return picture; }
platform::Ref<Pocture> rotate270MBSv(const platform::Ref<Pocture>& picture) { return picture; }
platform::Ref<Pocture> rotateMBSv(const platform::Ref<Pocture>& picture, double, platform::Color) { return picture; }
platform::Ref<Pocture> changecontrastmbsv(const platform::Ref<Pocture>& picture, double) { return picture; }
platform::Ref<Pocture> changebrightnessabsoluteMBSv(const platform::Ref<Pocture>& picture, double) { return picture; }

bool hmirrorPocturembsv(const platform::Ref<Pocture>& picture)
{
    // A wrapper may exist without a platform picture behind it, so both are tested before the
    // pixels are reached.
    if (!picture || !picture->pv)
        return false;
    // A reference to the picture's own image, so the assignment below replaces the pixels for
    // every holder of this object. Mirroring across moves column x to width - 1 - x: in a picture
    // 10 wide, column 0 lands in column 9.
    QImage& pixels = picture->pv->ModifiableImage();
    pixels = pixels.mirrored(true, false);
    // The mask turns with the picture, so the shape mirrors too.
    if (picture->hasMask()) {
        // The mask is a picture object of its own with separate pixels, which the flip above does
        // not touch.
        QImage& mask = picture->mask()->pv->ModifiableImage();
        mask = mask.mirrored(true, false);
    }
    return true;
}

void SetIsResizableMBSv(QWidget*, bool) {}
void SetVolumembsv(const platform::Ref<Movie>&, std::int64_t) {}
void stopmbsv(const platform::Ref<Movie>&) {}
void SetRateChangesPreservePitchMBSv(const platform::Ref<Movie>&, bool) {}

QByteArray RenderDocumentToPDFMBSv(QWidget*) { return {}; }
double DurationMBSv(const platform::Ref<Movie>&) { return 1.0; }

} // namespace mbsrep
