/*
 * Creates the picture lists when they are first needed, fills a song from a picture file, appends
 * notes on locations and gives access to the picture settings. ensureLists can be called
 * repeatedly, as it fills only what is absent. The settings are not cached here: each getter reads
 * the preferences anew with its default, and a setter does nothing while no preferences exist.
 */
#include "model/library/picmod.h"

#include "base/files/fileops.h"
#include "base/files/paths.h"
#include "base/settings/prefs.h"
#include "base/settings/prefvalue.h"
#include "model/files/audiofiletypes.h"
#include "model/lists/playlistkinds.h"
#include "model/lists/plitli.h"
#include "model/lists/plitlivie.h"
#include "model/songs/song.h"

#include <QFile>

using platform::Ref;

namespace picmod {

namespace {

// A list and its view in element 0 of the pair when it is empty.
void ensurePicturePair(QList<Ref<plitli>>& lists, QList<Ref<plitlivie>>& views)
{
    if (lists.isEmpty())
        lists.append(Ref<plitli>());
    if (views.isEmpty())
        views.append(Ref<plitlivie>());
    // The list comes before the view, which is constructed on it.
    if (!lists[0])
        lists[0] = Module2::NewEditPlaylist();
    if (!views[0])
        views[0] = platform::New<plitlivie>(lists[0]);
}

void setPictureSetting(const char* key, std::int64_t value)
{
    if (Globals::Prefs)
        Globals::Prefs->SetInt(QLatin1String(key), value);
}

} // namespace

void ensureLists()
{
    // Noted before the pair is made, since afterwards element 0 exists in either case. Only a
    // library made by this call gets the default name; one that was there keeps its own, even an
    // empty one.
    const bool libraryWasEmpty = imglib.isEmpty() || !imglib[0];
    ensurePicturePair(imglib, imglibv);
    if (libraryWasEmpty && imglib[0]->Name().isEmpty())
        imglib[0]->Name(QStringLiteral("Library"));
    ensurePicturePair(history, historyv);
    ensurePicturePair(bm, bmv);
}

// The file must exist as an object, because its name and length are read without a check.
void fileSongApply(Song& song, const Ref<platform::FolderItem>& file)
{
    changed = true;
    song.path(Globals::fpath(file));
    if (AudioFileTypes::IsSupportedMovie(file->Name()))
        song.rareMade().picinfo[2] = 1;
    song.SetTitle(file->Name());
    saveThumb(file, song);
    song.filesizeSet(file->Length());
    song.setfold(file);
}

void saveLocationInfo(const Ref<platform::FolderItem>& /*folder*/, const QString& first, const QString& second)
{
    const Ref<platform::FolderItem> notes = platform::need(ImagesaveFolder, "the image save folder")
                                                .Child(QStringLiteral("Locations.txt"));
    if (!notes)
        return;
    QFile file(notes->NativePath());
    // Appended, never rewritten.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        return;
    // Each call adds the two texts on lines of their own and then a blank line, in UTF-8.
    file.write((first + QStringLiteral("\r\n") + second + QStringLiteral("\r\n\r\n")).toUtf8());
}

std::int64_t bw() { return Globals::PrefInt("web_bw", 0); }
void bw(std::int64_t value) { setPictureSetting("web_bw", value); }
std::int64_t imageSaveFormatJPEG() { return Globals::PrefInt("web format jpeg", 0); }
void imageSaveFormatJPEG(std::int64_t value) { setPictureSetting("web format jpeg", value); }
// Reads 1 when nothing is stored, unlike the other settings here, which read 0.
std::int64_t imagesDontScaleLarger() { return Globals::PrefInt("web images scale larger", 1); }
void imagesDontScaleLarger(std::int64_t value) { setPictureSetting("web images scale larger", value); }
std::int64_t papersize() { return Globals::PrefInt("piclib papersize", 0); }
void papersize(std::int64_t value) { setPictureSetting("piclib papersize", value); }

// Counts from 1 through the 25 letters of the string, which has no W, then starts over with the
// next number: 1 gives "A0", 25 gives "Z0" and 26 gives "A1". Anything below 1 gives "A0".
QString lettern(std::int64_t n)
{
    static const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVXYZ");
    const std::int64_t count = letters.size();
    const std::int64_t index = n < 1 ? 0 : (n - 1) % count;
    const std::int64_t round = n < 1 ? 0 : (n - 1) / count;
    return letters.at(qsizetype(index)) + QString::number(round);
}

} // namespace picmod
