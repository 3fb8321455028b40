// The artwork index file "ZMB Artwork Info" and the numbered picture files
// of its groups.
//
// The name stream holds the groups' picture file names as counted strings.
// Position 0 stands for "no picture", so the first name is never written
// there: a name stream that is empty at the first write gets one zero byte
// first.
#include "pictures/artwork/artworkindex.h"

#include "base/files/fileops.h"
#include "base/records/records.h"
#include "base/settings/folders/settingsfolders.h"
#include "base/settings/prefs.h"
#include "base/settings/prefvalue.h"
#include "pictures/pictureoperations.h"
#include "platform/binarystream.h"
#include "platform/dictionary.h"
#include "platform/folderitem.h"

using platform::BinaryStream;
using platform::FolderItem;
using platform::New;
using platform::Ref;

namespace {

// Name of the file that SavePocturesToSettingsFolder writes and ReadPocturesFromSettingsFolder
// reads back; both must use the same one.
const QString indexName = QStringLiteral("ZMB Artwork Info");
// First int32 of the index file. The reader takes a file with another number here as one with no
// entries.
constexpr std::int32_t indexVersion = 2;

// Gives null when there is no settings folder, so callers test the result before they use it.
Ref<FolderItem> settingsChild(const QString& name)
{
    const Ref<FolderItem> folder = prefmo::GetSettingsFolder(0);
    return folder ? folder->Child(name) : nullptr;
}

// The test is strict: a folder with 9000 entries still takes a file, one with 9001 is full. The
// folder must not be null.
bool full(const Ref<FolderItem>& folder) { return folder->Count() > ArtworkModule::artworkfolderfull; }

} // namespace

bool ArtworkContainer::HasArtist(const QString& name) const { return artists.contains(name, Qt::CaseInsensitive); }

// Counting a folder's files before each write is avoided by keeping the chosen folder and checking
// it again only now and then. ArtworkStreamant counts the calls, reads included; once it is above
// 100, the next call with mode 1 counts the files again. A folder can therefore pass the limit by
// about a hundred files before another is chosen.
void ArtworkContainer::artworkstreamfolderexists(std::int64_t mode)
{
    using namespace ArtworkModule;
    if (artworkstreamfolder && mode == 1 && ArtworkStreamant > 100) {
        ArtworkStreamant = 0;
        if (!full(artworkstreamfolder))
            return;
        // Dropping the full folder lets the code below search again from "artwork images".
        artworkstreamfolder = nullptr;
    }
    ++ArtworkStreamant;
    if (artworkstreamfolder)
        return;
    Ref<FolderItem> folder = settingsChild(QStringLiteral("artwork images"));
    if (!folder)
        return;
    Globals::CreateAsFolderM(folder);
    // If "artwork images" holds 9001 entries, it goes into artworkstreamfolders and "artwork
    // images 2" is tried, and so on. The full folders are kept because GetImage still has to find
    // older pictures in them.
    for (int n = 2; full(folder); ++n) {
        artworkstreamfolders.append(folder);
        folder = settingsChild(QStringLiteral("artwork images %1").arg(n));
        Globals::CreateAsFolderM(folder);
    }
    artworkstreamfolder = folder;
}

// The picture goes to a numbered file, the file's name to the shared ArtworkStream, and
// FilePosition ties the group to that name. Without a name stream nothing is done.
void ArtworkContainer::SetImage(const Ref<Pocture>& picture, const QByteArray& data, std::int64_t kind)
{
    using namespace ArtworkModule;
    const Ref<BinaryStream>& names = ArtworkStream;
    if (!names)
        return;
    // A position below 1 means that no name was written yet in this run, so writing starts at the
    // end of the stream. A stream of 40 bytes gives 40; an empty one gives 1, and the zero byte
    // fills position 0, which FilePosition uses for "none".
    if (ArtworkStreamPosition < 1) {
        ArtworkStreamPosition = std::max<std::int64_t>(1, names->Length());
        if (names->Length() < 1) {
            names->SetPosition(0);
            names->WriteUInt8(0);
        }
    }
    names->SetPosition(ArtworkStreamPosition);
    FilePosition = ArtworkStreamPosition;
    artworkstreamfolderexists(1);
    if (!artworkstreamfolder)
        return;
    // Number 42 gives "00042.png" for kind 1 and "00042.jpg" for other kinds. Five digits are the
    // least width, so 100000 simply makes a longer name.
    const QString name = QStringLiteral("%1").arg(awcount(), 5, 10, QLatin1Char('0'))
                         + (kind == 1 ? QStringLiteral(".png") : QStringLiteral(".jpg"));
    const Ref<FolderItem> file = libpaths::ChildMultiple(artworkstreamfolder, name, 0, 0);
    // The number moves on before the save is known to have worked, so a failed save leaves a gap
    // in the numbering.
    awcount(awcount() + 1);
    if (!file)
        return;
    // A picture takes precedence; the data are written unchanged only when there is none.
    if (picture) {
        pictures::operations().ExportJPEG(picture, file, 90);
    } else if (const Ref<BinaryStream> out = BinaryStream::Create(*file, true)) {
        out->Write(data);
        out->Close();
    }
    if (!file->Exists())
        return;
    const QString stored = file->Name();
    names->SetPosition(ArtworkStreamPosition);
    writers::WriteString(names, stored);
    // The step is the UTF-8 byte count plus the two bytes of the length prefix, so "00042.jpg"
    // moves the position by 11. Counting characters instead would put the next name in the wrong
    // place when a name is not plain ASCII.
    ArtworkStreamPosition += stored.toUtf8().size() + 2;
}

Ref<Pocture> ArtworkContainer::GetImage()
{
    using namespace ArtworkModule;
    if (FilePosition == 0 || !ArtworkStream)
        return nullptr;
    // Mode 0 keeps a folder that is already chosen, full or not; without one, the search also
    // fills the list of full folders used below.
    artworkstreamfolderexists(0);
    ArtworkStream->SetPosition(FilePosition);
    const QString name = writers::ReadString(ArtworkStream);
    if (name.isEmpty() || !artworkstreamfolder)
        return nullptr;
    Ref<FolderItem> file = artworkstreamfolder->Child(name);
    // Pictures saved before the current folder was chosen lie in one of the folders passed over as
    // full.
    for (qsizetype i = 0; (!file || !file->Exists()) && i < artworkstreamfolders.size(); ++i)
        file = artworkstreamfolders[i]->Child(name);
    if (!file || !file->Exists())
        return nullptr;
    return pictures::operations().Open(file);
}

namespace ArtworkModule {

// Returned by reference so that a caller can also replace the dictionary, as the reader does when
// it finds none.
Ref<platform::Dictionary>& AlbumArtworkDict()
{
    static Ref<platform::Dictionary> dict = New<platform::Dictionary>();
    return dict;
}

std::int64_t awcount() { return Globals::PrefInt(u"awc", 0); }

// Without loaded preferences the new number is dropped.
void awcount(std::int64_t value)
{
    if (Globals::Prefs)
        Globals::Prefs->SetInt(QStringLiteral("awc"), value);
}

void ReadPocturesFromSettingsFolder()
{
    const Ref<FolderItem> file = settingsChild(indexName);
    const Ref<BinaryStream> in = file ? BinaryStream::Open(*file, false) : nullptr;
    if (!in)
        return;
    in->SetLittleEndian(true);
    Ref<platform::Dictionary>& index = AlbumArtworkDict();
    if (!index)
        index = New<platform::Dictionary>();
    // The entry count is read only after the version matched; otherwise the loop below runs zero
    // times.
    const std::int32_t entries = in->ReadInt32() == indexVersion ? in->ReadInt32() : 0;
    // Counts are the file's word: a damaged one reads until the bytes end.
    for (std::int32_t e = 0; e < entries && !in->Eof(); ++e) {
        const QString key = writers::ReadString(in);
        auto entry = New<ArtworkDictEntry>();
        const std::int32_t groups = in->ReadInt32();
        for (std::int32_t g = 0; g < groups && !in->Eof(); ++g) {
            auto group = New<ArtworkContainer>();
            const std::int32_t artists = in->ReadInt32();
            for (std::int32_t a = 0; a < artists && !in->Eof(); ++a)
                group->artists.append(writers::ReadString(in));
            // A group without artists has no position field in the file. Reading one here would
            // take the next group's artist count for it and shift everything after.
            if (artists >= 1)
                group->FilePosition = in->ReadInt32();
            entry->AddItem(group);
        }
        index->SetValue(key, entry);
    }
    in->Close();
}

// Writes the fields in the order in which ReadPocturesFromSettingsFolder takes them; a change to
// one needs the same change in the other.
void SavePocturesToSettingsFolder()
{
    if (!artworkchanged)
        return;
    const Ref<FolderItem> file = settingsChild(indexName);
    if (!file)
        return;
    if (file->Exists())
        file->Delete();
    const Ref<BinaryStream> out = BinaryStream::Create(*file, true);
    if (!out)
        return;
    out->SetLittleEndian(true);
    const Ref<platform::Dictionary>& index = AlbumArtworkDict();
    const QList<platform::Variant> keys = index ? index->Keys() : QList<platform::Variant>();
    out->WriteInt32(indexVersion);
    out->WriteInt32(std::int32_t(keys.size()));
    for (const platform::Variant& key : keys) {
        writers::WriteString(out, key.StringValue());
        const Ref<ArtworkDictEntry> entry = index->Value(key).ObjectValue<ArtworkDictEntry>();
        // A key without an entry still writes a group count of 0, because the key is already part
        // of the total written above.
        out->WriteInt32(std::int32_t(entry ? entry->Count() : 0));
        if (!entry)
            continue;
        for (const Ref<ArtworkContainer>& group : entry->Item) {
            out->WriteInt32(std::int32_t(group->ArtistCount()));
            // The zero count stands alone: the reader expects no position after it.
            if (group->ArtistCount() == 0)
                continue;
            for (const QString& artist : group->artists)
                writers::WriteString(out, artist);
            out->WriteInt32(std::int32_t(group->FilePosition));
        }
    }
    out->Close();
}

} // namespace ArtworkModule
