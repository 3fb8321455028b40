/*
 * Writes a keyboard shortcut in the layout of version 670 and reads that and three older layouts
 * into a new object. What follows the key code differs by version, so RKeys branches on the number
 * checkHeader returns. The record can stand inside another one, as in the MIDI property record.
 */
#include "base/records/keyrecords.h"

#include "base/records/bmstream.h"
#include "base/records/records.h"
#include "base/values/keyshortcutcontainer.h"

namespace writers {

namespace {

constexpr std::int64_t keyVersion = 670;
constexpr std::int64_t oldestKeyVersion = 667;

} // namespace

void WKeys(const platform::Ref<bmStream>& stream, const platform::Ref<KeyShortcutContainer>& key)
{
    bmStream& st = *stream;
    const KeyShortcutContainer& k = *key;
    const std::int64_t endOffset = writeheader(stream, keyVersion);
    st.WriteBoolean(k.IsAltKey);
    st.WriteBoolean(k.isShiftKey);
    st.WriteBoolean(k.IsControlkey);
    st.WriteBoolean(k.isCommandKey);
    st.writeint32(k.KeyCode);
    st.writeint16(k.grouping);
    for (const std::int64_t value : k.ind)
        st.writeint16(value);
    for (std::size_t j = 0; j < k.fval.size(); ++j) {
        // Stored as a 32-bit float, so a value with more digits than that holds comes back
        // rounded.
        st.WriteSingle(float(k.fval[j]));
        st.WriteString(k.fvaltypestr[j]);
    }
    st.writeint16(k.repeat);
    st.writeint16(k.notJustMaw);
    writenewPos(stream, endOffset);
}

platform::Ref<KeyShortcutContainer> RKeys(const platform::Ref<bmStream>& stream)
{
    const std::int64_t version = checkHeader(stream, keyVersion, oldestKeyVersion);
    if (version == 0)
        return nullptr;
    bmStream& st = *stream;
    // These starting values remain wherever the version read has no field, such as grouping in
    // version 668.
    auto key = platform::New<KeyShortcutContainer>(-1, false, false, false, false);
    key->IsAltKey = st.ReadBoolean();
    key->isShiftKey = st.ReadBoolean();
    key->IsControlkey = st.ReadBoolean();
    key->isCommandKey = st.ReadBoolean();
    key->KeyCode = st.readint32();
    // Each branch must take exactly the fields of its version. Nothing moves the stream to the end
    // offset of an accepted record, so a field too many or too few would shift all that is read
    // after it.
    if (version >= 669) {
        key->grouping = st.readint16();
        for (std::int64_t& value : key->ind)
            value = st.readint16();
        for (std::size_t j = 0; j < key->fval.size(); ++j) {
            key->fval[j] = st.ReadSingle();
            key->fvaltypestr[j] = st.ReadString();
        }
        key->repeat = st.readint16();
    } else if (version == 668) {
        key->ind[0] = st.readint16();
        key->ind[1] = st.readint16();
    } else {
        key->ind[0] = -1;
        key->ind[1] = -1;
    }
    if (version == 670)
        key->notJustMaw = st.readint16();
    return key;
}

} // namespace writers
