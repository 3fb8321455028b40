/*
 * Reads one preset in a single forward pass and then trims its entries. All 41 slots are read
 * whatever the used count says, because that count only follows them. Each block is checked for
 * enough bytes before it is read, so a short stream fails there.
 */
#include "model/effects/effm.h"

#include "base/records/bmstream.h"
#include "base/records/records.h"
#include "model/effects/effepres.h"
#include "model/effects/effpresetin.h"

#include <algorithm>

namespace effm {

namespace {

constexpr int slotCount = 41;
constexpr int parameterPairs = 21;
constexpr int trailerValues = 100;
// A slot: the enabled byte, the pairs, an empty name and the type.
constexpr std::int64_t slotBytes = 1 + parameterPairs * 12 + 2 + 4;

} // namespace

platform::Ref<effepres> ReadEffectPreset673(const platform::Ref<bmStream>& stream)
{
    bmStream& st = *stream;
    if (st.readint32() != 1)
        return nullptr;
    auto preset = platform::New<effepres>(effepres::kindEffect);
    for (int slot = 0; slot < slotCount; ++slot) {
        writers::requireBytes(st, slotBytes);
        auto entry = platform::New<effpresetin>();
        entry->EnabledVal = st.ReadBoolean();
        entry->iparamDimcount = 1;
        entry->iparamCount = parameterPairs;
        for (int k = 0; k < parameterPairs; ++k) {
            entry->fParamVal[std::size_t(k)] = st.ReadDouble();
            entry->iParamVal[0][std::size_t(k)] = st.readint32();
        }
        entry->name = st.ReadString();
        entry->type = st.readint32();
        preset->AddPreset(entry);
        if (slot == 0) {
            preset->nname = entry->name;
            preset->ntype = entry->type;
        }
    }
    writers::requireBytes(st, 4 + trailerValues * 4);
    const std::int64_t used = st.readint32();
    std::vector<platform::Ref<effpresetin>>& entries = preset->pp;
    if (used >= 1) {
        entries.erase(entries.begin());
        // With slot 0 gone 40 entries remain, and a count of 3 keeps slots 1 to 3. The limit of 40
        // stops resize from appending null entries.
        entries.resize(std::size_t(std::min<std::int64_t>(used, slotCount - 1)));
    } else if (preset->ntype == effepres::kindChain) {
        entries.clear();
    } else {
        entries.resize(1);
    }
    // Reading the unused values leaves the stream just behind the preset.
    for (int i = 0; i < trailerValues; ++i)
        st.readint32();
    return preset;
}

} // namespace effm
