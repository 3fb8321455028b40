// The iTunes artwork cache files. A cache file's picture is everything after
// its first 492 bytes, in any format the picture decoder reads.
#include "pictures/artwork/itunesartwork.h"

#include "base/system/mbsrepsystem.h"
#include "pictures/artworkmodule.h"
#include "pictures/pictureoperations.h"
#include "platform/binarystream.h"
#include "platform/dictionary.h"
#include "platform/folderitem.h"

using platform::FolderItem;
using platform::Ref;

namespace ArtworkModule {

namespace {
constexpr qint64 itcHeaderLength = 492;
} // namespace

// The dictionary is made on the first call. The reference lets the scan put a new dictionary in
// its place.
Ref<platform::Dictionary>& iTunesArtworkFileDict()
{
    static Ref<platform::Dictionary> dict = platform::New<platform::Dictionary>();
    return dict;
}

QString iTunesArtworkKey(const QString& name)
{
    const QStringList fields = name.split(QLatin1Char('-'));
    if (fields.size() < 2)
        return {};
    // For "A1-B2.itc" this is "B2.itc", cut at index 2 to "B2"; for "A1-B2-C3.itc" it is already
    // "B2" without a dot and is returned whole.
    const QString& field = fields[1];
    const qsizetype dot = field.indexOf(QLatin1Char('.'));
    return dot < 0 ? field : field.left(dot);
}

void ScaniTunesArtworkFiles()
{
    // Replaced before the early returns, so a missing music folder leaves an empty index instead
    // of the previous scan's files.
    iTunesArtworkFileDict() = platform::New<platform::Dictionary>();
    const Ref<FolderItem> music = mbsrep::MusicDocumentsFolderMBSv(0);
    if (!music)
        return;
    const Ref<FolderItem> itunes = music->Child(QStringLiteral("iTunes"));
    const Ref<FolderItem> cache = itunes ? itunes->Child(QStringLiteral("Album Artwork")) : nullptr;
    if (cache && cache->Exists())
        ScanItunesArtworkSubFolder(cache);
}

void ScanItunesArtworkSubFolder(const Ref<FolderItem>& item)
{
    if (!item)
        return;
    if (item->IsFolder()) {
        const int count = item->Count();
        // Items are numbered from 1, so the last one is Item(count).
        for (int i = 1; i <= count; ++i)
            ScanItunesArtworkSubFolder(item->Item(i));
        return;
    }
    const QString name = item->Name();
    // Only the last three characters are compared, in either letter case; files with other endings
    // are passed over.
    if (name.right(3).compare(QLatin1String("itc"), Qt::CaseInsensitive) == 0)
        iTunesArtworkFileDict()->SetValue(iTunesArtworkKey(name), item);
}

Ref<Pocture> ParseiTunesArtworkFile(const Ref<FolderItem>& file)
{
    if (!file)
        return nullptr;
    const Ref<platform::BinaryStream> stream = platform::BinaryStream::Open(*file, false);
    if (!stream)
        return nullptr;
    Ref<Pocture> found;
    // At least one byte must follow the header: a file of 492 bytes gives nothing, one of 500
    // hands 8 bytes to the decoder.
    if (stream->Length() > itcHeaderLength) {
        stream->SetPosition(itcHeaderLength);
        found = pictures::operations().FromPNG(stream->Read(stream->Length() - itcHeaderLength));
    }
    stream->Close();
    return found;
}

} // namespace ArtworkModule
