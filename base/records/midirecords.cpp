/*
 * Writes and reads the MIDI property record, and reads an older layout that has no header. Both
 * readers share the helpers for the message and the custom output, but only RMidiProperty learns a
 * version and can refuse; OLDReadMidiProperty relies on the caller to know that the old layout
 * comes next.
 */
#include "base/records/midirecords.h"

#include "base/records/bmstream.h"
#include "base/records/keyrecords.h"
#include "base/records/records.h"
#include "base/values/midiproperty.h"

namespace writers {

namespace {

constexpr std::int64_t midiVersion = 670;
constexpr std::int64_t oldestMidiVersion = 667;
constexpr std::int64_t customMarker = 2;

// The message's three identifiers and the control type begin both layouts.
platform::Ref<MidiProperty> readMessageAndType(bmStream& st)
{
    // Read into locals one by one, because C++ does not fix the order in which the arguments of a
    // call are evaluated.
    const std::int64_t c1 = st.readint32();
    const std::int64_t c2 = st.readint32();
    const std::int64_t c3 = st.readint32();
    const std::int64_t type = st.readint32();
    return platform::New<MidiProperty>(platform::New<MidiMessage>(c1, c2, c3, 0), type);
}

void readCustomOutput(bmStream& st, MidiProperty& property)
{
    property.CustomType = st.readint32();
    for (std::int64_t& value : property.CustomOutput)
        value = st.readint32();
}

} // namespace

void WMidiProperty(const platform::Ref<bmStream>& stream, const platform::Ref<MidiProperty>& property)
{
    bmStream& st = *stream;
    const MidiProperty& p = *property;
    const std::int64_t endOffset = writeheader(stream, midiVersion);
    st.writeint32(p.Message ? p.Message->ControlID : 0);
    st.writeint32(p.Message ? p.Message->ControlID2 : 0);
    st.writeint32(p.Message ? p.Message->ControlID3 : 0);
    st.writeint32(p.Type);
    st.writeint32(p.group);
    st.writeint16(p.several);
    st.writeint16(p.grouping);
    for (const std::int64_t value : p.ind)
        st.writeint32(value);
    st.writeint32(p.CustomType);
    for (const std::int64_t value : p.CustomOutput)
        st.writeint32(value);
    st.WriteString(p.field1);
    // The flag tells the reader whether a nested record follows. WKeys fills in its own end offset
    // and leaves the stream at its end, so the record around it can simply go on.
    st.writeint16(p.key ? 1 : 0);
    if (p.key)
        WKeys(stream, p.key);
    st.WriteString(p.devicestr);
    writenewPos(stream, endOffset);
}

platform::Ref<MidiProperty> RMidiProperty(const platform::Ref<bmStream>& stream)
{
    const std::int64_t version = checkHeader(stream, midiVersion, oldestMidiVersion);
    if (version == 0)
        return nullptr;
    bmStream& st = *stream;
    const platform::Ref<MidiProperty> property = readMessageAndType(st);
    property->group = st.readint32();
    if (version >= 669) {
        property->several = st.readint16();
        property->grouping = st.readint16();
        for (std::int64_t& value : property->ind)
            value = st.readint32();
    }
    // Present in each version read here: 1 + 128 values of 4 bytes, 516 bytes in all.
    readCustomOutput(st, *property);
    property->field1 = st.ReadString();
    // Version 668 keeps the two values inline, without a header, so RKeys cannot read them.
    if (version == 668) {
        auto key = platform::New<KeyShortcutContainer>();
        key->ind[0] = st.readint16();
        key->ind[1] = st.readint16();
        property->key = key;
    } else if (version >= 669) {
        // If RKeys refuses the nested version, the key stays as it was, and the stream stands at
        // the end of that record, so devicestr is still read from its place.
        if (st.readint16() == 1)
            property->key = RKeys(stream);
    }
    if (version == 670)
        property->devicestr = st.ReadString();
    return property;
}

platform::Ref<MidiProperty> OLDReadMidiProperty(const platform::Ref<bmStream>& stream)
{
    bmStream& st = *stream;
    const platform::Ref<MidiProperty> property = readMessageAndType(st);
    if (st.readint32() == customMarker)
        readCustomOutput(st, *property);
    // The values are dropped, but their 12 bytes must be read for the stream to reach what
    // follows.
    for (int i = 0; i < 3; ++i)
        st.readint32();
    return property;
}

} // namespace writers
