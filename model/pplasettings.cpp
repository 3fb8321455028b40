#include "model/pplasettings.h"

#include "app/bmstream.h"
#include "app/records.h"
#include "platform/clock.h"
#include "platform/softlib.h"
#include "vorta.h"

using platform::Ref;

pplaSettings::pplaSettings() { p = VORTA(pplaSetting_new)(); }

pplaSettings::~pplaSettings()
{
    if (p == nullptr)
        return;
    // A destructor must not throw: an engine that can no longer be reached
    // leaves its block to the process's end.
    try {
        VORTA(pplaSetting_delete)(p);
    } catch (...) {
    }
}

std::int64_t pplaSettings::loopviewb()
{
    const std::int64_t now = platform::Ticks();
    if (loopview == 0 && loopviewtimer > 0 && now - loopviewtimer < 0)
        return 1;
    if (loopviewtimer < now)
        loopviewtimer = 0;
    return loopview;
}

void pplaSettings::upd()
{
    VORTA(pplaSetting_setfval)(p, 0, float(crossf));
    VORTA(pplaSetting_setfval)(p, 1, float(swit[0] != 0 ? headf : 0));
    for (std::size_t i = 0; i < intv.size(); ++i)
        VORTA(pplaSetting_setival)(p, int(i), int(intv[i]));
}

namespace writers {

namespace {

constexpr std::int64_t settingsVersion = 670;
// The first version that holds the switches.
constexpr std::int64_t switchesVersion = 670;

} // namespace

void wpplaSettings(const Ref<bmStream>& stream, const Ref<pplaSettings>& block)
{
    bmStream& st = *stream;
    const std::int64_t endOffset = writeheader(stream, settingsVersion);
    st.writeint32(block ? 1 : 0);
    if (block) {
        st.WriteDouble(block->crossf);
        st.WriteDouble(block->headf);
        for (const std::int64_t value : block->intv)
            st.writeint32(value);
        st.writeint32(block->loopsync);
        for (const std::int64_t value : block->loopsyncm)
            st.writeint32(value);
        for (const std::int64_t value : block->swit)
            st.writeint32(value);
    }
    writenewPos(stream, endOffset);
}

Ref<pplaSettings> rpplaSettings(const Ref<bmStream>& stream, Ref<pplaSettings> block)
{
    const std::int64_t version = checkHeader(stream, settingsVersion, 1);
    if (version == 0)
        return nullptr;
    bmStream& st = *stream;
    if (st.readint32() == 0)
        return nullptr;
    // A record cut short is refused before the block changes.
    requireBytes(st, 2 * 8 + 13 * 4 + (version >= switchesVersion ? 10 * 4 : 0));
    if (!block)
        block = platform::New<pplaSettings>();
    block->crossf = st.ReadDouble();
    block->headf = st.ReadDouble();
    for (std::int64_t& value : block->intv)
        value = st.readint32();
    block->loopsync = st.readint32();
    for (std::int64_t& value : block->loopsyncm)
        value = st.readint32();
    if (version >= switchesVersion) {
        for (std::int64_t& value : block->swit)
            value = st.readint32();
    }
    block->upd();
    return block;
}

} // namespace writers
