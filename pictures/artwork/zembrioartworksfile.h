// The artworks store: the one owner of the file "ZMB Artworks" in the
// version settings folder. It keeps the file open, knows every artwork in
// it by id and by album, appends a new album picture unless an equal one is
// stored for that album, and gives a song's artwork. Artwork ids are byte
// offsets into the file and stand in the song database, so the file is only
// appended to; before it is replaced every library entry's artworkID is set
// to 0. Main thread only: every read and append repositions the one stream.
#pragma once

#include "platform/ref.h"

#include <QHash>
#include <QList>
#include <QString>

#include <cstdint>

class Pocture;
class Song;
class zembrioartworkitem;
namespace platform {
class BinaryStream;
class Dictionary;
class FolderItem;
} // namespace platform

// The artworks of one album, in the order they were registered.
class zembrioartwork_albumitems : public platform::Object {
public:
    std::int64_t Count() const { return item.size(); }
    QList<platform::Ref<zembrioartworkitem>> item;
};

class zembrioartworksfile : public platform::Object {
public:
    static constexpr char magic[] = "ZEMBRIOX ARTWORKS";
    static constexpr std::int64_t headerlength = 21;
    static constexpr std::int32_t fileversion = 103;
    static constexpr std::int32_t recordversion = 101;

    zembrioartworksfile();

    // The open stream; otherwise opens the file, and when that fails and
    // create is set, resets every library entry's artworkID and makes a new
    // file. Nothing when there is still no stream.
    platform::Ref<platform::BinaryStream> streamget(bool create);
    // Opens the existing file and, for version 103, reads its records; true
    // then. A version below 103 clears the store and deletes the file; above
    // 103 the stream stays open (appended to) but nothing is read.
    bool streamopen();
    // Closes and forgets the stream, empties the store and deletes the file.
    void Clear();
    // "ZMB Artworks" in the version settings folder, whether or not it exists.
    platform::Ref<platform::FolderItem> streamfile() const;
    // A new file with its 21-byte header, replacing any; true when open.
    bool streamcreate();
    // Reads every record from the first-record position into the store.
    void stream_getitems();
    // Stores the song's album picture: none sets artworkID -1; an equal
    // picture of that album sets its id; otherwise a new record is appended
    // and its id set, true. Without a stream nothing changes and it is false.
    bool addartwork(const platform::Ref<Pocture>& picture, const platform::Ref<Song>& song);
    // The store's own item for the song's artworkID, or nothing.
    platform::Ref<zembrioartworkitem> getartwork(const platform::Ref<Song>& song) const;
    // Start-up: opens and reads an existing file, creating nothing.
    void afteropen();
    // A new copy of the song's artwork (thumbnail positions kept, no
    // entries), for the caller to fill; nothing when there is none.
    platform::Ref<zembrioartworkitem> getartworknew(const platform::Ref<Song>& song) const;
    // The id of an equal picture stored for the album (letter case ignored),
    // or 0.
    std::int64_t isduplicate(const platform::Ref<Pocture>& picture, const QString& album);
    // Registers the item in the list and both dictionaries.
    void additem(const platform::Ref<zembrioartworkitem>& item);
    // Every library entry's song gets artworkID 0.
    void streamcreated_resetrefernces();

    // The generation of the open file: a new number whenever a file is
    // opened or created, 0 while none is. Items carry the generation their
    // positions belong to.
    std::int64_t filegeneration() const { return generation_; }

    platform::Ref<platform::BinaryStream> stream;
    QList<platform::Ref<zembrioartworkitem>> item;
    std::int64_t streamstart = 0;
    QHash<std::int64_t, platform::Ref<zembrioartworkitem>> itemdict;
    // Album name (letter case ignored) to its zembrioartwork_albumitems.
    platform::Ref<platform::Dictionary> albumdict;

private:
    void opened();
    // Cuts a record left unfinished behind the last whole one before an
    // append, so new records follow the readable ones.
    void cutback();

    std::int64_t generation_ = 0;
    // End of the last whole record read; -1 when unknown (nothing to cut).
    std::int64_t wholeend_ = -1;
};

namespace Module1 {
// The application's one artworks store; nothing until the open event makes it.
inline platform::Ref<zembrioartworksfile> zembrioartworksp;
} // namespace Module1
