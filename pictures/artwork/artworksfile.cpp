// The artworks store: opening, creating, reading and clearing "ZMB Artworks",
// and adding and finding artworks.
//
// A record left unfinished at the end of the file (the program stopped
// while appending) ends the read; before the next append the file is cut
// back to the end of the last whole record, so the new record can be read
// again after a restart instead of hiding behind the broken one.
#include "pictures/artwork/zembrioartworksfile.h"

#include "base/settings/folders/settingsfolders.h"
#include "model/library/tabmodule.h"
#include "model/lists/plit.h"
#include "model/lists/plitli.h"
#include "model/songs/song.h"
#include "pictures/artwork/artworkcache.h"
#include "model/library/zembrioartworkitem.h"
#include "platform/binarystream.h"
#include "platform/dictionary.h"
#include "platform/folderitem.h"

using platform::BinaryStream;
using platform::New;
using platform::Ref;

namespace {
// Every opened or created file gets a number no other file of the run had.
std::int64_t lastGeneration = 0;
} // namespace

// The album dictionary must exist from the start: isduplicate asks it for keys without a null
// test.
zembrioartworksfile::zembrioartworksfile() : albumdict(New<platform::Dictionary>()) {}

Ref<platform::FolderItem> zembrioartworksfile::streamfile() const
{
    const Ref<platform::FolderItem> folder = prefmo::GetSettingsFolder(0);
    return folder ? folder->Child(QStringLiteral("ZMB Artworks")) : nullptr;
}

// Numbers start at 1, which leaves 0 for "no file open". Artwork items carry the number of the
// file their positions belong to, and getimage refuses to read when it differs from the store's.
void zembrioartworksfile::opened()
{
    generation_ = ++lastGeneration;
    // Ids of another file name other pictures in this one.
    ArtworkModule::ramloadedartworks_clear();
}

// Tries the stream already open, then the file on disk, and makes a new file only when create is
// set. Before that, all song ids are reset, since the records they named could not be opened.
Ref<BinaryStream> zembrioartworksfile::streamget(bool create)
{
    if (stream)
        return stream;
    if (streamopen())
        return stream;
    if (!create)
        return nullptr;
    // A newer file's failed open keeps it open: it is appended to, not
    // replaced.
    streamcreated_resetrefernces();
    if (!stream)
        streamcreate();
    return stream;
}

// A false result does not mean that stream is null: a file of a newer version stays open, while
// one of an older version is deleted through Clear. streamget tells the cases apart by testing
// stream.
bool zembrioartworksfile::streamopen()
{
    const Ref<platform::FolderItem> file = streamfile();
    if (!file || !file->Exists())
        return false;
    stream = BinaryStream::Open(*file, true);
    if (!stream)
        return false;
    stream->SetLittleEndian(true);
    // The 17 must stay the length of magic, as all the bytes read are compared; a shorter file
    // fails the comparison too.
    const QByteArray head = stream->Read(17);
    if (QString::fromLatin1(head).compare(QLatin1String(magic), Qt::CaseInsensitive) != 0) {
        stream->Close();
        stream = nullptr;
        return false;
    }
    const std::int32_t version = stream->ReadInt32();
    if (version < fileversion) {
        Clear();
        return false;
    }
    // Has to come before stream_getitems, because each record read is stamped with the current
    // file number.
    opened();
    if (version > fileversion) {
        // Kept open and appended to; nothing of it is read or cut.
        streamstart = 0;
        // With these values stream_getitems and cutback do nothing, and addartwork leaves the mark
        // at -1.
        wholeend_ = -1;
        return false;
    }
    // The first record starts at 21: 17 bytes of magic and the four of the version.
    streamstart = stream->Position();
    stream_getitems();
    return true;
}

bool zembrioartworksfile::streamcreate()
{
    const Ref<platform::FolderItem> file = streamfile();
    if (!file)
        return false;
    const Ref<BinaryStream> created = BinaryStream::Create(*file, true);
    if (!created)
        return false;
    created->SetLittleEndian(true);
    stream = created;
    stream->Write(QByteArray(magic));
    stream->WriteInt32(fileversion);
    stream->Flush();
    streamstart = stream->Position();
    // A new file has no records, so its whole part ends right after the header.
    wholeend_ = streamstart;
    opened();
    return true;
}

// The stream is closed before the file is deleted. Setting the number to 0 makes copies of items
// still held elsewhere return no picture from the file. The song ids are left alone here; the scan
// resets them itself before it calls this.
void zembrioartworksfile::Clear()
{
    if (stream)
        stream->Close();
    stream = nullptr;
    itemdict.clear();
    albumdict = New<platform::Dictionary>();
    item.clear();
    generation_ = 0;
    wholeend_ = -1;
    ArtworkModule::ramloadedartworks_clear();
    if (const Ref<platform::FolderItem> file = streamfile(); file && file->Exists())
        file->Delete();
}

// Rebuilds the list and both dictionaries from the file, from streamstart on.
void zembrioartworksfile::stream_getitems()
{
    if (!stream || streamstart <= 0)
        return;
    item.clear();
    itemdict.clear();
    albumdict = New<platform::Dictionary>();
    stream->SetPosition(streamstart);
    QList<Ref<zembrioartworkitem>> used;
    std::int64_t wholeend = streamstart;
    while (!stream->Eof()) {
        auto record = New<zembrioartworkitem>();
        // A record of a newer version is not used, but fileread has moved past it, so the loop
        // goes on and it counts as whole. After a damaged one the place of the next record is
        // unknown, which is why the loop stops.
        if (record->fileread(stream))
            used.append(record);
        else if (record->recordreadresult == zembrioartworkitem::ReadResult::Damaged)
            break;
        // Not reached for a damaged record: if whole records end at 900 and the next is cut short
        // at 950, the mark stays at 900.
        wholeend = stream->Position();
    }
    wholeend_ = wholeend;
    for (const Ref<zembrioartworkitem>& each : used)
        additem(each);
}

// Must run right before filewrite, which appends at the stream's length. With the mark at 900 and
// a length of 950, the last 50 bytes go. A mark of -1 leaves the file as it is.
void zembrioartworksfile::cutback()
{
    if (wholeend_ >= streamstart && streamstart > 0 && stream->Length() > wholeend_)
        stream->SetLength(wholeend_);
}

// True means that a new record was written; a missing picture, a duplicate and a failed write all
// give false.
bool zembrioartworksfile::addartwork(const Ref<Pocture>& picture, const Ref<Song>& song)
{
    const QString album = song->album();
    if (!picture) {
        song->artworkID = -1;
        return false;
    }
    // An id of 0 means no match, so the code goes on to store the picture.
    if (const std::int64_t id = isduplicate(picture, album)) {
        song->artworkID = id;
        return false;
    }
    // This may create the file and set the ids of all library songs to 0, so the song gets its new
    // id further down, after this call.
    const Ref<BinaryStream> target = streamget(true);
    if (!target)
        return false;
    cutback();
    auto added = New<zembrioartworkitem>();
    added->s_loaded_p = picture;
    added->album = album;
    const bool written = added->filewrite(target);
    // The picture was needed just for encoding. From here on the item holds only positions, and
    // getimage reads the bytes from the file when asked.
    added->s_loaded_p = nullptr;
    added->s_loaded_data.clear();
    if (!written || added->dataposition <= 0)
        return false;
    // filewrite leaves the stream at the end of the new record. A mark of -1 has to remain, or a
    // newer file could be cut.
    if (wholeend_ >= 0)
        wholeend_ = target->Position();
    song->artworkID = added->artworkID();
    additem(added);
    return true;
}

// Looks within the same album only, so a picture used by two albums is stored twice. Compare takes
// one pixel per column along the diagonal and allows a difference of 15 in the sum of red, green
// and blue: 300 matches 315 but not 316.
std::int64_t zembrioartworksfile::isduplicate(const Ref<Pocture>& picture, const QString& album)
{
    if (!albumdict->HasKey(album))
        return 0;
    const Ref<zembrioartwork_albumitems> entries = albumdict->Value(album).ObjectValue<zembrioartwork_albumitems>();
    for (const Ref<zembrioartworkitem>& stored : entries->item) {
        if (stored->Compare(picture))
            return stored->artworkID();
    }
    return 0;
}

// The list and both dictionaries share the same item. Its id is the key, so the item must have
// been read or written before it comes here.
void zembrioartworksfile::additem(const Ref<zembrioartworkitem>& added)
{
    item.append(added);
    itemdict.insert(added->artworkID(), added);
    Ref<zembrioartwork_albumitems> entries;
    if (albumdict->HasKey(added->album)) {
        entries = albumdict->Value(added->album).ObjectValue<zembrioartwork_albumitems>();
    } else {
        entries = New<zembrioartwork_albumitems>();
        albumdict->SetValue(added->album, entries);
    }
    entries->item.append(added);
}

Ref<zembrioartworkitem> zembrioartworksfile::getartwork(const Ref<Song>& song) const
{
    const std::int64_t id = song->artworkID;
    if (id == 0 || id == -1)
        return nullptr;
    // An id the store does not know gives a null reference.
    return itemdict.value(id);
}

Ref<zembrioartworkitem> zembrioartworksfile::getartworknew(const Ref<Song>& song) const
{
    const Ref<zembrioartworkitem> found = getartwork(song);
    if (!found)
        return nullptr;
    auto copy = New<zembrioartworkitem>();
    copy->s_loaded_data = found->s_loaded_data;
    copy->s_loaded_p = found->s_loaded_p;
    copy->album = found->album;
    copy->dataposition = found->dataposition;
    copy->datalen = found->datalen;
    copy->streamposition = found->streamposition;
    // Copied with the positions, so the copy stops reading once the store has moved to another
    // file.
    copy->filegeneration = found->filegeneration;
    for (size_t i = 1; i <= 3; ++i) {
        copy->thdataposition[i] = found->thdataposition[i];
        copy->thdatalen[i] = found->thdatalen[i];
    }
    return copy;
}

// Makes no file when none can be opened; stream_getitems then returns at once.
void zembrioartworksfile::afteropen()
{
    streamget(false);
    stream_getitems();
}

// Clears -1 as well as real ids, so the next scan looks at every library song again.
void zembrioartworksfile::streamcreated_resetrefernces()
{
    for (const Ref<plitLibrary>& library : tabmodule::libraries()) {
        if (!library || !library->library)
            continue;
        for (const Ref<plit>& entry : library->library->itemvalue) {
            if (entry && entry->oso)
                entry->oso->artworkID = 0;
        }
    }
}
