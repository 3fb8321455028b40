// Placeholder forms of the nested playback records, until their own writers
// and readers exist: each writer stores the empty form of its record (the
// header and a presence flag of 0), each reader steps over a record of its
// kind by its end offset and gives none.
#include "app/playbacknesting.h"

#include "app/bmstream.h"
#include "app/records.h"

using platform::Ref;

namespace writers {

namespace {

constexpr std::int64_t transitionVersion = 671;
constexpr std::int64_t playerStateVersion = 680;
constexpr std::int64_t presetVersion = 672;
// No record holds it: the header check refuses every record.
constexpr std::int64_t noVersion = -32769;

void writeEmpty(const Ref<bmStream>& stream, std::int64_t version, int flagBytes)
{
    const std::int64_t end = writeheader(stream, version);
    if (flagBytes == 2)
        stream->writeint16(0);
    else
        stream->writeint32(0);
    writenewPos(stream, end);
}

// Steps over a record of the kind; a refused one is skipped by the header
// check already.
void skip(const Ref<bmStream>& stream, std::int64_t current, std::int64_t oldest)
{
    const std::int64_t start = stream->Position();
    if (checkHeader(stream, current, oldest) == 0)
        return;
    stream->SetPosition(start);
    checkHeader(stream, noVersion, -1); // refused: moves to the end offset
}

} // namespace

Ref<ttransi> Rtransi(const Ref<bmStream>& stream)
{
    skip(stream, transitionVersion, 667);
    return nullptr;
}

void Wtransi(const Ref<bmStream>& stream, const Ref<ttransi>&) { writeEmpty(stream, transitionVersion, 2); }

Ref<pplastate> RPlayerState(const Ref<bmStream>& stream)
{
    skip(stream, playerStateVersion, 667);
    return nullptr;
}

void WPlayerState(const Ref<bmStream>& stream, const Ref<pplastate>&) { writeEmpty(stream, playerStateVersion, 4); }

Ref<effepres> REffePreset(const Ref<bmStream>& stream)
{
    skip(stream, presetVersion, 667);
    return nullptr;
}

void WEffePreset(const Ref<bmStream>& stream, const Ref<effepres>&) { writeEmpty(stream, presetVersion, 2); }

} // namespace writers
