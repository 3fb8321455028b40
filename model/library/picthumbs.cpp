// The thumbnail cache of picture entries: a plain-size copy and a small
// thumbnail per entry, written as new JPEG files into "img thumbs" in the
// settings folder, never overwriting one that exists.
#include "model/library/picmod.h"

#include "base/files/fileops.h"
#include "base/settings/folders/settingsfolders.h"
#include "base/settings/prefvalue.h"
#include "model/files/audiofiletypes.h"
#include "model/songs/song.h"
#include "platform/exceptions.h"
#include "platform/gui/picture.h"

#include <QImage>

using platform::Ref;

namespace picmod {

namespace {

constexpr std::int64_t plainSizeBound = 1920;
constexpr std::int64_t smallThumbBound = 400;
constexpr std::int64_t plainSizeFileBytes = 3145728;
constexpr int thumbQuality = 80;

// The file's full picture: a blank 32 x 32 poster for a movie that exists.
QImage fullPicture(const platform::FolderItem& file)
{
    // A movie is not decoded: the poster stands in for it, so its song gets a picinfo size of 32 x
    // 32. A missing movie gives a null image, on which saveThumb stops.
    if (AudioFileTypes::IsSupportedMovie(file.Name())) {
        if (!file.Exists())
            return {};
        QImage poster(32, 32, QImage::Format_ARGB32);
        poster.fill(Qt::white);
        return poster;
    }
    const Ref<platform::Picture> picture = platform::Picture::Open(file);
    return picture ? picture->image() : QImage();
}

// Writes one cached copy; whether the scaling gave a picture (false stops
// the whole routine).
bool writeCachedCopy(const QImage& full, std::int64_t bound, const QString& baseName, QString& field)
{
    std::int64_t width = 0, height = 0;
    thumbSize(full.width(), full.height(), bound, width, height);
    // Truncation can bring the short side to 0, which would scale to a null image. For 5000 x 2
    // and bound 400 the height comes to 0.16, so 0, and is raised to 1.
    const QImage scaled = full.scaled(int(std::max<std::int64_t>(width, 1)), int(std::max<std::int64_t>(height, 1)),
                                      Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (scaled.isNull())
        return false;
    const Ref<platform::FolderItem> target = libpaths::ChildMultiple(thumbsFolder(), baseName, 0, 0);
    // Without a target this copy is skipped but still reported as true, so a failed plain-size
    // copy does not keep saveThumb from trying the thumbnail.
    if (!target)
        return true;
    const Ref<platform::Picture> picture = platform::Picture::FromImage(scaled);
    picture->Save(*target, platform::Picture::SaveAsJPEG, thumbQuality);
    // The song gets the name only once the file is there; otherwise the field keeps the value it
    // had.
    if (target->Exists())
        field = target->Name();
    return true;
}

} // namespace

Ref<platform::FolderItem> thumbsFolder()
{
    const Ref<platform::FolderItem> settings = prefmo::GetSettingsFolder(0);
    return Globals::madeFolder(platform::need(settings, "the settings folder").Child(QStringLiteral("img thumbs")));
}

void thumbSize(std::int64_t width, std::int64_t height, std::int64_t bound, std::int64_t& newWidth,
               std::int64_t& newHeight)
{
    // One factor serves both sides, which keeps the proportions. 1000 x 333 with bound 500 gives
    // 0.5, so 500 x 166, the half pixel cut off. Squares take the width branch.
    double factor = 1.0;
    if (width < height)
        factor = height > bound ? double(bound) / double(height) : 1.0;
    else
        factor = width > bound ? double(bound) / double(width) : 1.0;
    newWidth = std::int64_t(double(width) * factor);
    newHeight = std::int64_t(double(height) * factor);
}

void saveThumb(const Ref<platform::FolderItem>& file, const Ref<Song>& song)
{
    saveThumb(file, platform::need(song, "the picture's song"));
}

void saveThumb(const Ref<platform::FolderItem>& file, Song& song)
{
    // Leaving this early also keeps picinfo as it was, since the picture is not even opened.
    if (quickimport)
        return;
    const platform::FolderItem& source = platform::need(file, "the picture file");
    const QImage full = fullPicture(source);
    if (full.isNull())
        return;
    SongRareValues& rare = song.rareMade();
    // The size is that of the full picture, not of a copy, and is set before the settings are
    // read, so it is stored even with both kinds of copy turned off.
    rare.picinfo[0] = full.width();
    rare.picinfo[1] = full.height();
    if (Globals::FileSize(file) >= plainSizeFileBytes && Globals::PrefInt("pic thumbs plain", 0) != 0) {
        // A picture that cannot be scaled here ends the routine, and the thumbnail is not tried.
        if (!writeCachedCopy(full, plainSizeBound, QStringLiteral("plainsize.jpg"), rare.thumbname))
            return;
    }
    // The thumbnail is scaled from the full picture, not from the plain-size copy, so it does not
    // depend on that one having been made. Nothing follows, so the result is not needed.
    if (Globals::PrefInt("pic thumbs", 0) != 0)
        writeCachedCopy(full, smallThumbBound, QStringLiteral("thumb.jpg"), rare.thumbname_s);
}

} // namespace picmod
