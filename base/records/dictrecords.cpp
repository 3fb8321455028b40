/*
 * Stores a dictionary as one framed record through a single writer and a single reader, both
 * steered by the value kind and by the type of the keys. The four public functions only fix the
 * key type. Neither choice is kept in the record, so it must be read with the same function pair
 * and kind it was written with, or the entries are split at the wrong places.
 */
#include "base/records/dictrecords.h"

#include "base/records/bmstream.h"
#include "base/records/records.h"

using platform::Dictionary;
using platform::Ref;
using platform::Variant;

namespace writers {

namespace {

constexpr std::int64_t dictVersion = 667;

// The least a value of the kind takes; a string counts as the 2 bytes of its length. With integer
// keys and kind 2 an entry takes 4 + 8 = 12 bytes, so a count of 10 needs 120 bytes.
std::int64_t valueBytes(std::int64_t kind) { return kind == 1 ? 4 : kind == 2 ? 8 : kind == 7 ? 0 : 2; }

void writeDict(const Ref<bmStream>& stream, const Ref<Dictionary>& dict, std::int64_t kind, bool integerKeys)
{
    bmStream& st = *stream;
    const std::int64_t endOffset = writeheader(stream, dictVersion);
    const Dictionary& d = *dict;
    st.writeint32(d.Count());
    for (qsizetype i = 0; i < d.Count(); ++i) {
        const Variant original = d.Key(i);
        Variant key;
        if (integerKeys) {
            key = original.IntegerValue();
            st.writeint32(key.IntegerValue());
        } else {
            key = original.StringValue();
            st.WriteString(key.StringValue());
        }
        // A key of the other kind is written converted, with its own value.
        const Variant value = d.Lookup(key, d.Value(original));
        if (kind == 1)
            st.writeint32(value.IntegerValue());
        else if (kind == 2)
            st.WriteDouble(value.DoubleValue());
        else if (kind != 7)
            st.WriteString(value.StringValue());
    }
    writenewPos(stream, endOffset);
}

Ref<Dictionary> readDict(const Ref<bmStream>& stream, std::int64_t kind, bool integerKeys)
{
    if (checkHeader(stream, dictVersion, -1) == 0)
        return nullptr;
    bmStream& st = *stream;
    auto dict = platform::New<Dictionary>();
    const std::int64_t entryBytes = (integerKeys ? 4 : 2) + valueBytes(kind);
    // A zero or negative count passes and gives an empty dictionary, not none.
    const std::int64_t count = readCount(stream, entryBytes);
    for (std::int64_t i = 0; i < count; ++i) {
        requireBytes(st, entryBytes);
        const Variant key = integerKeys ? Variant(st.readint32()) : Variant(st.ReadString());
        // For kind 7 the count is taken before the entry is added, so the first entry gets 0 and
        // the second 1.
        Variant value;
        if (kind == 1)
            value = st.readint32();
        else if (kind == 2)
            value = st.ReadDouble();
        else if (kind == 7)
            value = dict->Count();
        else
            value = st.ReadString();
        dict->SetValue(key, value);
    }
    return dict;
}

} // namespace

void WDictInt(const Ref<bmStream>& stream, const Ref<Dictionary>& dict, std::int64_t valueKind)
{
    writeDict(stream, dict, valueKind, true);
}

void WDictString(const Ref<bmStream>& stream, const Ref<Dictionary>& dict, std::int64_t valueKind)
{
    writeDict(stream, dict, valueKind, false);
}

Ref<Dictionary> RDictInt(const Ref<bmStream>& stream, std::int64_t valueKind)
{
    return readDict(stream, valueKind, true);
}

Ref<Dictionary> RDictString(const Ref<bmStream>& stream, std::int64_t valueKind)
{
    return readDict(stream, valueKind, false);
}

} // namespace writers
