/*
 * Saves a player's settings block and restores it, either into the block the player already uses
 * or into a new one. Both functions walk the same fields in the same order, with no counts stored,
 * so the array sizes in pplaSettings are part of the format. Reading ends with upd, which passes
 * the new values on.
 */
#include "model/records/playback/decksettingsrecords.h"

#include "base/records/bmstream.h"
#include "base/records/records.h"
#include "model/decks/pplasettings.h"

namespace writers {

using platform::Ref;

void wpplaSettings(const Ref<bmStream>& stream, const Ref<pplaSettings>& settings)
{
    bmStream& st = *stream;
    const std::int64_t endOffset = writeheader(stream, deckSettingsVersion);
    if (!settings) {
        st.writeint32(0);
    } else {
        const pplaSettings& s = *settings;
        st.writeint32(1);
        st.WriteDouble(s.crossf);
        st.WriteDouble(s.headf);
        // Changing the length of intv or swit changes the record, and with it the 23 in the
        // reader's size check.
        for (std::int64_t value : s.intv)
            st.writeint32(value);
        st.writeint32(s.loopsync);
        st.writeint32(s.loopsyncm[0]);
        st.writeint32(s.loopsyncm[1]);
        for (std::int64_t value : s.swit)
            st.writeint32(value);
    }
    writenewPos(stream, endOffset);
}

Ref<pplaSettings> rpplaSettings(const Ref<bmStream>& stream, const Ref<pplaSettings>& settings)
{
    if (checkHeader(stream, deckSettingsVersion, -1) == 0)
        return nullptr;
    bmStream& st = *stream;
    if (st.readint32() == 0)
        return nullptr;
    // A record cut short is refused before the block changes, so the
    // player keeps its settings.
    requireBytes(st, 2 * 8 + 23 * 4);
    // The check above asks for 108 bytes: two doubles, and 23 integers made up of ten intv,
    // loopsync, two loopsyncm and ten swit.
    const Ref<pplaSettings> target = settings ? settings : platform::New<pplaSettings>();
    pplaSettings& s = *target;
    s.crossf = st.ReadDouble();
    s.headf = st.ReadDouble();
    for (std::int64_t& value : s.intv)
        value = st.readint32();
    s.loopsync = st.readint32();
    s.loopsyncm[0] = st.readint32();
    s.loopsyncm[1] = st.readint32();
    for (std::int64_t& value : s.swit)
        value = st.readint32();
    // This must stay last, so that the engine settings are taken from a completely filled block.
    s.upd();
    return target;
}

} // namespace writers
