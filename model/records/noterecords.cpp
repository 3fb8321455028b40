/*
 * Stores single notes and whole sets of them, a set being a record that nests one note record for
 * each note. The unsaved note goes first and the saved ones follow, and the reader tells them
 * apart by position alone. Each nested note has its own header, so one that is refused can be left
 * out without losing the rest.
 */
#include "model/records/noterecords.h"

#include "base/records/records.h"
#include "model/songs/notes.h"
#include "platform/ref.h"

namespace writers {

namespace {

constexpr std::int64_t noteVersion = 101;
constexpr std::int64_t notesVersion = 101;
// The least a note record can take: its header.
constexpr std::int64_t noteRecordBytes = 8;

} // namespace

platform::Ref<notes> rNote(const platform::Ref<bmStream>& stream)
{
    if (checkHeader(stream, noteVersion, noteVersion) == 0)
        return nullptr;
    auto note = platform::New<notes>();
    note->na = stream->ReadString();
    note->s = stream->ReadString();
    note->date = rDate(stream);
    return note;
}

void wNote(const platform::Ref<bmStream>& stream, const platform::Ref<notes>& note)
{
    // The check comes before the header is written, so a missing note leaves the stream as it was.
    if (!note)
        platform::throwMissingObject();
    const std::int64_t end = writeheader(stream, noteVersion);
    stream->WriteString(note->na);
    stream->WriteString(note->s);
    wDate(stream, note->date);
    writenewPos(stream, end);
}

platform::Ref<notesCont> rNotes(const platform::Ref<bmStream>& stream)
{
    // The presence boolean is read only once the header is accepted; a refused record must not
    // cost the bytes behind it.
    if (checkHeader(stream, notesVersion, notesVersion) == 0 || !stream->ReadBoolean())
        return nullptr;
    auto list = platform::New<notesCont>();
    const std::int64_t count = readCount(stream, noteRecordBytes);
    for (std::int64_t i = 0; i < count; ++i) {
        const platform::Ref<notes> note = rNote(stream);
        if (!note)
            continue;
        // The index in the record decides, not the number of notes kept. If record 0 is refused,
        // record 1 still goes to the saved notes and def stays as the new set made it.
        if (i == 0)
            list->def = note;
        else
            list->notesp.append(note);
    }
    return list;
}

void wNotes(const platform::Ref<bmStream>& stream, const platform::Ref<notesCont>& list)
{
    const std::int64_t end = writeheader(stream, notesVersion);
    stream->WriteBoolean(bool(list));
    if (list) {
        // The extra one is the unsaved note: three saved notes give a count of 4. The def note
        // must exist, since wNote throws on null.
        stream->writeint32(list->Count() + 1);
        wNote(stream, list->def);
        for (const platform::Ref<notes>& note : list->notesp)
            wNote(stream, note);
    }
    writenewPos(stream, end);
}

} // namespace writers
