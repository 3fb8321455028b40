/*
 * Saves one playlist as a file of its own and loads it back. Both directions switch the stream to
 * big-endian, wrap it in a record stream and go through the same order: header text, version
 * number, playlist record. Reading checks these in turn and stops at the first that fails, so the
 * record is not parsed until text and version have passed.
 */
#include "model/records/imgplaylistfile.h"

#include "base/records/bmstream.h"
#include "base/records/records.h"
#include "model/lists/plitli.h"
#include "model/records/playlistrecords.h"

using platform::Ref;

namespace imgplaylistfile {

namespace {
// The entry mode of image lists: every entry, and the slideshow set-up.
constexpr std::int64_t imageListMode = 3;
} // namespace

QString headerText() { return QStringLiteral("zembrio_imgplist"); }
QString fileType() { return QStringLiteral("plit"); }
QString extension() { return QStringLiteral(".zipl"); }

void Write(const Ref<platform::BinaryStream>& stream, const Ref<plitli>& playlist)
{
    stream->SetLittleEndian(false);
    const Ref<bmStream> record = Module1::newbmstream(stream);
    record->wss(headerText());
    record->wnn(version);
    writers::WPlaylist(record, playlist, imageListMode);
}

Ref<plitli> Read(const Ref<platform::BinaryStream>& stream, ReadStatus& status)
{
    stream->SetLittleEndian(false);
    const Ref<bmStream> record = Module1::newbmstream(stream);
    if (record->rss().compare(headerText(), Qt::CaseInsensitive) != 0) {
        status = ReadStatus::NotValid;
        return nullptr;
    }
    // A file numbered 101 stops here, while 99 or 100 goes on to the record.
    if (record->rnn() > version) {
        status = ReadStatus::Newer;
        return nullptr;
    }
    Ref<plitli> playlist;
    try {
        playlist = writers::RPlaylist(record, false, imageListMode);
    } catch (const DamagedRecordException&) {
        // A record cut short or damaged reads as no playlist.
    }
    // Null covers two cases, a record RPlaylist gave nothing for and one that threw before the
    // assignment; both become Damaged.
    status = playlist ? ReadStatus::Read : ReadStatus::Damaged;
    return playlist;
}

} // namespace imgplaylistfile
