/*
 * Saves and restores the default entry of each effect type, followed by three reverb fade
 * settings. The writer wraps each entry in a temporary preset object so that the general preset
 * record can carry it, and the reader takes the first entry back out. A slot's place in the
 * presets list is what identifies it on reading, so an empty slot is written as a 0 flag rather
 * than left out.
 */
#include "app/records/playback/effectdefaultrecords.h"

#include "base/records/bmstream.h"
#include "model/records/playback/effectpresetrecords.h"
#include "base/records/records.h"
#include "model/effects/effectdefaultstore.h"
#include "model/effects/effepres.h"
#include "model/effects/effpresetin.h"

#include <algorithm>

namespace writers {

using platform::New;
using platform::Ref;

void weffectdefaultstore(const Ref<bmStream>& stream, const Ref<effectdefaultstore>& store)
{
    bmStream& st = *stream;
    const std::int64_t endOffset = writeheader(stream, effectDefaultStoreVersion);
    st.writeint32(std::int64_t(store->presets.size()));
    for (const Ref<effpresetin>& entry : store->presets) {
        if (!entry) {
            st.writeint32(0);
            continue;
        }
        st.writeint32(1);
        auto wrapper = New<effepres>(entry->type);
        wrapper->AddPreset(entry);
        WEffePreset(stream, wrapper);
    }
    st.writeint32(store->reverbfade_defaults);
    st.writeint32(store->reverbfade_disablebpfilters);
    st.writeint32(store->reverbfade_quality);
    writenewPos(stream, endOffset);
}

Ref<effectdefaultstore> reffectdefaultstore(const Ref<bmStream>& stream)
{
    auto store = New<effectdefaultstore>();
    if (checkHeader(stream, effectDefaultStoreVersion, -1) == 0)
        return store;
    bmStream& st = *stream;
    const std::int64_t count = std::max<std::int64_t>(st.readint32(), 0);
    // The list is sized from the stored count, so this check has to come before resize: 50 slots
    // need at least 200 bytes. A negative count has become 0 and needs none.
    requireBytes(st, count * 4); // a flag per type at the least
    store->presets.resize(std::size_t(count));
    for (Ref<effpresetin>& slot : store->presets) {
        if (st.readint32() == 0)
            continue;
        const Ref<effepres> preset = REffePreset(stream);
        if (preset && preset->Count() > 0)
            slot = preset->GetPreset(0)->Duplicate();
    }
    store->reverbfade_defaults = st.readint32();
    store->reverbfade_disablebpfilters = st.readint32();
    store->reverbfade_quality = st.readint32();
    return store;
}

} // namespace writers
