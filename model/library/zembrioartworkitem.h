// One artwork of the artworks file: its album name, where its picture and
// thumbnails stand in the file, and optionally the picture in memory. The
// store keeps one per record; views, lists and filters keep copies and tell
// two artworks apart by Code. Its records, pictures and comparisons are the
// artwork store's (pictures/artwork/artworkitem.cpp): it gives its picture at
// a display size through the artwork picture cache
// (pictures/artwork/artworkcache.h). The copy is the model's own.
#pragma once

#include "platform/ref.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <array>
#include <cstdint>
#include <vector>

class Pocture;
class plit;
namespace platform {
class BinaryStream;
}

class zembrioartworkitem : public platform::Object {
public:
    // Appends this artwork's record at the end of the stream; false, with
    // nothing written, when the item has no picture to write.
    bool filewrite(const platform::Ref<platform::BinaryStream>& stream);
    // The picture (s_loaded_p when none is given) as PNG bytes;
    // MissingObjectException when there is neither.
    QByteArray getdata(const platform::Ref<Pocture>& picture = nullptr) const;
    // Reads one record at the stream's position into this item and leaves the
    // stream at the record's end; false when the record is not used or the
    // read must end (see recordreadresult).
    bool fileread(const platform::Ref<platform::BinaryStream>& stream);

    // The record's start: two items with the same code are the same artwork.
    std::int64_t Code() const { return streamposition; }
    std::int64_t Count() const { return item.size(); }

    // The picture for a square of that size: the smallest stored thumbnail
    // at least that large, or the full picture for -1, 512 and more, through
    // the picture cache (never for -1). Nothing when it cannot be read, and
    // for an item whose file the store has since replaced.
    platform::Ref<Pocture> getimage(std::int64_t size);
    static platform::Ref<Pocture> DatatoPocture(const QByteArray& data);
    // A copy with the album, picture positions, data, picture, file
    // generation and the same entries; no thumbnail positions, signature or
    // view rectangles.
    platform::Ref<zembrioartworkitem> Duplicate() const;
    // The artwork id: where the picture bytes begin in the file.
    std::int64_t artworkID() const { return dataposition; }

    // Whether this artwork's full picture matches the signature: same
    // length, every entry within 15. Builds this item's signature once.
    bool Compare(const std::vector<std::int64_t>& signature);
    // Builds the signature: for each column x, the red + green + blue sum of
    // the pixel at (x, min(height - 1, x)).
    void Compare_createarray(const platform::Ref<Pocture>& picture);
    bool Compare(const platform::Ref<Pocture>& picture);

    platform::Ref<Pocture> s_loaded_p;
    QString album;
    QByteArray s_loaded_data;
    std::int64_t streamposition = 0;
    std::int64_t dataposition = 0;
    std::int64_t datalen = 0;
    QList<platform::Ref<plit>> item;
    std::vector<std::int64_t> comparearray;
    bool comparearray_created = false;
    std::int64_t viewer_position_x = 0;
    std::int64_t viewer_position_y = 0;
    std::int64_t viewer_position_width = 0;
    std::int64_t viewer_position_height = 0;
    // Index 1 the 512-, 2 the 256-, 3 the 128-pixel thumbnail; 0 unused.
    std::array<std::int64_t, 4> thdataposition{};
    std::array<std::int64_t, 4> thdatalen{};
    std::int64_t viewer_cancelicon_x = -1;
    std::int64_t viewer_cancelicon_y = -1;
    // The store's file generation the positions belong to; an item of
    // another generation reads nothing from the store's file (0: none).
    std::int64_t filegeneration = 0;

    // How the last fileread ended: Used, Skipped (a newer record version,
    // passed by its length), or Damaged (a length that does not move the
    // position forward or passes the end of the file: the read ends there).
    enum class ReadResult { Used, Skipped, Damaged };
    ReadResult recordreadresult = ReadResult::Used;
};
