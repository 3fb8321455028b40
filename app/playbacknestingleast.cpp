// The effect preset record as far as playlists store it yet: version 672, a
// presence int16 and the preset's name and kind.
#include "app/playbacknesting.h"

#include "app/bmstream.h"
#include "app/records.h"
#include "model/effepres.h"

using platform::Ref;

namespace writers {

void WEffePreset(const Ref<bmStream>& stream, const Ref<effepres>& preset)
{
    const std::int64_t end = writeheader(stream, 672);
    stream->writeint16(preset ? 1 : 0);
    if (preset) {
        stream->WriteString(preset->nname);
        stream->writeint16(preset->ntype);
    }
    writenewPos(stream, end);
}

Ref<effepres> REffePreset(const Ref<bmStream>& stream)
{
    if (checkHeader(stream, 672, 667) == 0 || stream->readint16() != 1)
        return nullptr;
    auto preset = platform::New<effepres>(0);
    preset->nname = stream->ReadString();
    preset->ntype = stream->readint16();
    return preset;
}

} // namespace writers
