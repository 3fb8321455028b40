/*
 * Reads one preset in a fixed order and keeps only the name and type of slot 0. The other values
 * are read to move the stream on, so that it ends just past the preset.
 */
#include "model/effm.h"

#include "app/bmstream.h"
#include "app/records.h"
#include "model/effepres.h"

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
    auto preset = platform::New<effepres>();
    for (int slot = 0; slot < slotCount; ++slot) {
        // The least a slot can take is 1 + 21 x 12 + 2 + 4 = 259 bytes, checked before its first
        // value is read.
        writers::requireBytes(st, slotBytes);
        st.ReadBoolean();
        for (int k = 0; k < parameterPairs; ++k) {
            st.ReadDouble();
            st.readint32();
        }
        const QString name = st.ReadString();
        const std::int64_t type = st.readint32();
        if (slot == 0) {
            preset->nname = name;
            preset->ntype = type;
        }
    }
    // The trailer is 4 + 100 x 4 = 404 bytes.
    writers::requireBytes(st, 4 + trailerValues * 4);
    st.readint32();
    for (int i = 0; i < trailerValues; ++i)
        st.readint32();
    return preset;
}

} // namespace effm
