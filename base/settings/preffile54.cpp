/*
 * Keeps typed settings values under text keys in memory and moves the whole set to and from one
 * binary file. Each entry in ValueDict is a pprefItem that carries its key, type code and value,
 * and the getters unwrap the value again. Reading takes the version and count first, then adds
 * items one at a time; writing sends the same sequence into a replacement file that is committed
 * last. The two item routines must stay mirror images, because nothing in an item tells a reader
 * how to skip a value.
 */
#include "base/settings/preffile54.h"

#include "base/files/safereplace.h"
#include "base/records/bmstream.h"
#include "base/records/foldersmodule.h"
#include "base/records/midirecords.h"
#include "base/records/records.h"
#include "base/settings/preffile.h"
#include "base/settings/prefmo.h"
#include "base/values/midiproperty.h"
#include "base/records/p662.h"

using platform::Ref;
using platform::Variant;

namespace {

// The least an item takes: an empty key and its code.
constexpr std::int64_t item54Bytes = 6;

} // namespace

pprefFile54::pprefFile54() : ValueDict(platform::New<platform::Dictionary>()) {}

void pprefFile54::pin(std::int64_t value, const QString& key)
{
    // The type code stored here later selects the layout in WritepprefItemToStream, so it has to
    // match the kind of value passed along with it.
    ValueDict->SetValue(key, platform::New<pprefItem>(prefcode::Integer, key, value));
}

void pprefFile54::PutMidiProperty(const Ref<MidiProperty>& property, const QString& key)
{
    ValueDict->SetValue(key, platform::New<pprefItem>(prefcode::Midi, key, property));
}

Variant pprefFile54::GetVariant(const QString& key) const
{
    // The dictionary holds the pprefItem wrapper, not the bare value, so an absent key has to be
    // caught before unwrapping.
    const Variant item = ValueDict->Lookup(key, Variant());
    return item.IsNull() ? Variant() : item.ObjectValue<pprefItem>()->Value;
}

std::int64_t pprefFile54::gin(const QString& key) const { return GetVariant(key).IntegerValue(); }

Ref<MidiProperty> pprefFile54::GetMidiProperty(const QString& key) const
{
    const Variant value = GetVariant(key);
    // The object made for an empty value is not put into ValueDict, so changes to it are kept only
    // if the caller stores it with PutMidiProperty.
    if (value.IsNull())
        return platform::New<MidiProperty>(nullptr, -1);
    return prefvalue::ObjectOf<MidiProperty>(value);
}

void pprefFile54::ReadPref(const Ref<platform::FolderItem>& file)
{
    const Ref<bmStream> stream = Module1::openasbmstream(file, false);
    if (!stream)
        return;
    ReadItems(stream);
    stream->Close();
}

void pprefFile54::ReadItems(const Ref<bmStream>& stream)
{
    stream->SetLittleEndian(true);
    // Must be set before the first item is read, since the layout of a MIDI item depends on it.
    vers = stream->readint32();
    // The file holds the index of the last item, so the loop includes it: 2 means three items, and
    // -1 means none and skips the loop.
    const std::int64_t last = stream->readint32();
    for (std::int64_t i = 0; i <= last; ++i) {
        writers::requireBytes(*stream, item54Bytes);
        ReadpprefItemFromStream(stream);
    }
}

bool pprefFile54::WritePref(const QString& name, const Ref<platform::FolderItem>& file) const
{
    Ref<platform::FolderItem> target = file;
    if (!target) {
        const Ref<platform::FolderItem> folder = prefmo::GetSettingsFolder(0);
        target = folder ? folder->Child(QStringLiteral("Zembrio ") + name) : nullptr;
        if (!target)
            return false;
    }
    // The target is not written directly; each return before Commit leaves without putting the new
    // contents in place.
    FileReplacement replacement(target);
    const Ref<bmStream> stream = Module1::newbmstream(replacement.stream());
    if (!stream)
        return false;
    stream->SetLittleEndian(true);
    stream->writeint32(formatVersion);
    // An empty dictionary writes -1, which ReadItems takes as no items.
    stream->writeint32(ValueDict->Count() - 1);
    for (const Variant& item : ValueDict->Values())
        WritepprefItemToStream(stream, item.ObjectValue<pprefItem>());
    // The stream is finished before Commit, so the replacement is judged and put in place with its
    // output complete.
    stream->Close();
    return replacement.Commit();
}

void pprefFile54::ReadpprefItemFromStream(const Ref<bmStream>& stream)
{
    bmStream& st = *stream;
    auto item = platform::New<pprefItem>();
    item->Key = p662::readString662(stream);
    item->Type = st.readint16();
    switch (item->Type) {
    case prefcode::Boolean: item->Value = st.ReadBoolean(); break;
    case prefcode::Integer: item->Value = st.readint32(); break;
    case prefcode::Double: item->Value = st.ReadDouble(); break;
    case prefcode::Text: item->Value = p662::readString662(stream); break;
    case prefcode::Colour: item->Value = writers::ReadColor(stream); break;
    case prefcode::FileReference: item->Value = FoldersModule::ReadFolderitem(stream); break;
    case prefcode::Data: item->Value = prefvalue::DataText(writers::ReadData(stream)); break;
    case prefcode::Midi:
        // Items written under a version below 740 use the older layout. A direct call with vers
        // still 0 therefore takes the old reader too.
        item->Value = vers >= formatVersion ? writers::RMidiProperty(stream) : writers::OLDReadMidiProperty(stream);
        break;
    // An unknown code reads no value bytes, yet the item is still stored under its key with an
    // empty value. Writing it back gives the same key and code.
    default: break;
    }
    ValueDict->SetValue(item->Key, item);
}

void pprefFile54::WritepprefItemToStream(const Ref<bmStream>& stream, const Ref<pprefItem>& item) const
{
    bmStream& st = *stream;
    p662::WriteString662(stream, item->Key);
    st.writeint16(item->Type);
    const Variant& value = item->Value;
    switch (item->Type) {
    case prefcode::Boolean: st.WriteBoolean(value.BooleanValue()); break;
    case prefcode::Integer: st.writeint32(value.IntegerValue()); break;
    case prefcode::Double: st.WriteDouble(value.DoubleValue()); break;
    case prefcode::Text: p662::WriteString662(stream, value.StringValue()); break;
    case prefcode::Colour: writers::WriteColor(stream, value.ColorValue()); break;
    case prefcode::FileReference:
        FoldersModule::WriteFolderitem(stream, prefvalue::ObjectOf<platform::FolderItem>(value));
        break;
    case prefcode::Data: writers::WriteData(stream, prefvalue::DataBytes(value)); break;
    case prefcode::Midi: writers::WMidiProperty(stream, prefvalue::ObjectOf<MidiProperty>(value)); break;
    default: break;
    }
}
