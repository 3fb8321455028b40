/*
 * Writes a Song as one record and reads it back. The calls pass no field names or tags, so the
 * order of the calls is the format: WSong and RSong list the same fields with the same widths. A
 * field added, dropped or moved in one needs the same change in the other, or the fields after it
 * are read from the wrong place.
 */
#include "app/songrecords.h"

#include "app/bmstream.h"
#include "app/records.h"
#include "model/song.h"

using platform::Ref;

namespace writers {

void WSong(const Ref<bmStream>& stream, const Ref<Song>& song, std::int64_t)
{
    // The value returned here goes to writenewPos after the last field, so each field must be
    // written between those two calls.
    const std::int64_t end = writeheader(stream, songVersion);
    for (int j = 0; j < 25; ++j)
        stream->WriteUint32(song->dictn[std::size_t(j)]);
    stream->WriteString(song->titlevalue);
    stream->WriteString(song->filename);
    stream->WriteString(song->path1);
    stream->writeint16(song->track);
    stream->writeint16(song->trackco);
    // Stored in single precision: 120.1, for example, is rounded to about 120.0999985.
    stream->WriteSingle(float(song->bpm));
    stream->writeint16(song->year);
    stream->writeint32(song->itunesid);
    stream->writeint32(song->PlayCount);
    stream->writeint16(song->Rating);
    stream->writeint32(song->markedas);
    stream->WriteSingle(float(song->endtime));
    stream->WriteSingle(float(song->timev));
    stream->WriteString(song->persistentID);
    stream->WriteBoolean(song->ModifiedInZembrio);
    stream->WriteString(song->AddDate);
    stream->Writeint64(song->filesizei);
    stream->writeint32(song->samplerate);
    stream->writeint16(song->channels);
    writenewPos(stream, end);
}

Ref<Song> RSong(const Ref<bmStream>& stream, std::int64_t)
{
    // Tested before the Song is made, so a refused header gives null, not a partly filled song.
    if (checkHeader(stream, songVersion, -1) == 0)
        return nullptr;
    auto song = platform::New<Song>();
    // No count is stored ahead of the entries, so 25 has to match the loop in WSong.
    for (int j = 0; j < 25; ++j)
        song->dictn[std::size_t(j)] = stream->ReadUint32();
    song->titlevalue = stream->ReadString();
    song->filename = stream->ReadString();
    song->path1 = stream->ReadString();
    song->track = stream->readint16();
    song->trackco = stream->readint16();
    song->bpm = stream->ReadSingle();
    song->year = stream->readint16();
    song->itunesid = stream->readint32();
    song->PlayCount = stream->readint32();
    song->Rating = stream->readint16();
    song->markedas = stream->readint32();
    song->endtime = stream->ReadSingle();
    song->timev = stream->ReadSingle();
    song->persistentID = stream->ReadString();
    song->ModifiedInZembrio = stream->ReadBoolean();
    song->AddDate = stream->ReadString();
    song->filesizei = stream->Readint64();
    song->samplerate = stream->readint32();
    song->channels = stream->readint16();
    return song;
}

} // namespace writers
