/*
 * Holds settings as typed items and carries them between memory and a settings record file. The
 * typed getters go through GetVariant, which takes the stored item first and a default after it;
 * the typed setters go through put, which pairs the value with its code. That code later picks the
 * branch in WritepprefItemToStream and, on reading, in ReadpprefItemFromStream, so the two
 * switches must agree on the layout of each code. Reading adds to ValueDict without clearing it,
 * so a caller who wants the file's settings alone starts with a new object.
 */
#include "base/settings/preffile.h"

#include "base/records/bmstream.h"
#include "base/records/columnrecords.h"
#include "base/records/devicerecords.h"
#include "base/records/foldersmodule.h"
#include "base/records/keyrecords.h"
#include "base/records/midirecords.h"
#include "base/records/records.h"
#include "base/settings/effectpresetreader.h"
#include "base/settings/preffilest.h"
#include "base/settings/prefmo.h"
#include "base/system/device.h"
#include "base/values/keyshortcutcontainer.h"
#include "base/values/midiproperty.h"
#include "base/values/tabclass.h"
#include "base/values/columnstore.h"

using platform::Ref;
using platform::Variant;

namespace {

// The least an item takes: an empty key, its code and its value length.
constexpr std::int64_t itemBytes = 8;

} // namespace

using prefvalue::DataBytes;
using prefvalue::DataText;
using prefvalue::ObjectOf;

pprefFile::pprefFile() : ValueDict(platform::New<platform::Dictionary>()) {}

std::int64_t pprefFile::ApplicationVersion()
{
    // Version 1.2.3 gives 123. Minor and patch must each stay within 0 to 9 for a later version to
    // give a larger number, which the comparison in ReadItems relies on.
    return std::int64_t(ZEMBRIO_VERSION_MAJOR) * 100 + ZEMBRIO_VERSION_MINOR * 10 + ZEMBRIO_VERSION_PATCH;
}

Ref<pprefItem> pprefFile::stored(const QString& key) const
{
    // A missing key gives the empty Variant, which ObjectOf turns into none.
    return ObjectOf<pprefItem>(ValueDict->Lookup(key, Variant()));
}

Variant pprefFile::GetVariant(const QString& key, const Variant& fallback, int mode) const
{
    if (const Ref<pprefItem> item = stored(key))
        return item->Value;
    // The getters for other kinds pass an empty fallback, which the mode test keeps from being
    // returned as a default. With nothing stored, gin("waveheight", 50) gives 50, while
    // gin("waveheight", -1) goes on to GetDefault and gives 72.
    if ((mode == integerLookup || mode == doubleLookup) && fallback.IntegerValue() != -1)
        return fallback;
    return GetDefault(key);
}

std::int64_t pprefFile::gin(const QString& key, double fallback) const
{
    return GetVariant(key, fallback, integerLookup).IntegerValue();
}

double pprefFile::GetDouble(const QString& key, double fallback) const
{
    return GetVariant(key, fallback, doubleLookup).DoubleValue();
}

bool pprefFile::GetBoolean(const QString& key) const { return GetVariant(key, {}, otherLookup).BooleanValue(); }

platform::Color pprefFile::GetColor(const QString& key) const { return GetVariant(key, {}, otherLookup).ColorValue(); }

QString pprefFile::GetString(const QString& key) const { return GetVariant(key, {}, otherLookup).StringValue(); }

QByteArray pprefFile::GetData(const QString& key) const
{
    const Variant value = GetVariant(key, {}, otherLookup);
    // GetVariant returns the value without its code, so the item is looked up again. The code
    // decides the bytes: the character U+00E9 becomes the one byte E9 in a data item, but C3 A9 in
    // a text. A default has no item and is treated as text.
    const Ref<pprefItem> item = stored(key);
    return item && item->Type == prefcode::Data ? DataBytes(value) : value.StringValue().toUtf8();
}

Ref<ColumnStore> pprefFile::GetColumnStore(const QString& key) const
{
    return ObjectOf<ColumnStore>(GetVariant(key, {}, otherLookup));
}

Ref<Device> pprefFile::GetDevice(const QString& key) const { return ObjectOf<Device>(GetVariant(key, {}, otherLookup)); }

Ref<platform::FolderItem> pprefFile::GetFolderitem(const QString& key) const
{
    return ObjectOf<platform::FolderItem>(GetVariant(key, {}, otherLookup));
}

Ref<TabClass> pprefFile::GetTab662(const QString& key) const
{
    return ObjectOf<TabClass>(GetVariant(key, {}, otherLookup));
}

Ref<KeyShortcutContainer> pprefFile::GetKeyShortcutContainer(const QString& key) const
{
    if (Ref<KeyShortcutContainer> shortcut = ObjectOf<KeyShortcutContainer>(GetVariant(key, {}, otherLookup)))
        return shortcut;
    return platform::New<KeyShortcutContainer>();
}

Ref<MidiProperty> pprefFile::GetMidiProperty(const QString& key) const
{
    const Variant value = GetVariant(key, {}, otherLookup);
    if (value.IsNull())
        return platform::New<MidiProperty>(nullptr, 0);
    return ObjectOf<MidiProperty>(value);
}

void pprefFile::put(std::int64_t type, const Variant& value, const QString& key)
{
    // The key is kept twice: the dictionary finds the item by it, and WritepprefItemToStream takes
    // it from the item.
    ValueDict->SetValue(key, platform::New<pprefItem>(type, key, value));
}

void pprefFile::pin(std::int64_t value, const QString& key) { put(prefcode::Integer, value, key); }
void pprefFile::PutBoolean(bool value, const QString& key) { put(prefcode::Boolean, value, key); }
void pprefFile::PutDouble(double value, const QString& key) { put(prefcode::Double, value, key); }
void pprefFile::PutString(const QString& value, const QString& key) { put(prefcode::Text, value, key); }
void pprefFile::PutColor(platform::Color value, const QString& key) { put(prefcode::Colour, value, key); }
void pprefFile::PutFolderitem(const Ref<platform::FolderItem>& value, const QString& key)
{
    put(prefcode::FileReference, value, key);
}
void pprefFile::PutDevice(const Ref<Device>& value, const QString& key) { put(prefcode::AudioDevice, value, key); }
void pprefFile::PutData(const QByteArray& value, const QString& key) { put(prefcode::Data, DataText(value), key); }
void pprefFile::PutKeyShortcutContainer(const Ref<KeyShortcutContainer>& value, const QString& key)
{
    put(prefcode::KeyShortcut, value, key);
}
void pprefFile::PutMidiProperty(const Ref<MidiProperty>& value, const QString& key) { put(prefcode::Midi, value, key); }
void pprefFile::PutColumnStore(const Ref<ColumnStore>& value, const QString& key)
{
    put(prefcode::Columns, value, key);
}

bool pprefFile::ReadPref(const QString& name)
{
    const Ref<pprefFileSt> file = writers::prefFileOpen(QString(), name, 1, 0);
    if (!file)
        return false;
    const bool read = ReadItems(file->st);
    file->Close();
    return read;
}

bool pprefFile::ReadItems(const Ref<bmStream>& stream)
{
    bmStream& st = *stream;
    const std::int64_t version = st.readint32();
    // Refused before any item is read, so ValueDict is unchanged. While prefmo::prefFiletemp is
    // set, newer files are read too.
    if (version > ApplicationVersion() && !prefmo::prefFiletemp)
        return false;
    // A file without items holds -1 here, and the loop does not run.
    const std::int64_t last = st.readint32();
    for (std::int64_t i = 0; i <= last; ++i) {
        // Checked for each item, so that a count too large for the data is caught before the item
        // is read.
        writers::requireBytes(st, itemBytes);
        ReadpprefItemFromStream(stream);
    }
    return true;
}

bool pprefFile::WritePref(const QString& name) const
{
    const Ref<pprefFileSt> file = writers::prefFileOpen(QString(), name, 0, 0);
    if (!file)
        return false;
    bmStream& st = *file->st;
    st.writeint32(ApplicationVersion());
    st.writeint32(ValueDict->Count() - 1);
    for (const Variant& item : ValueDict->Values())
        WritepprefItemToStream(file->st, item.ObjectValue<pprefItem>());
    // The result of Close is the result of the whole write, so it must be passed on.
    return file->Close();
}

void pprefFile::ReadpprefItemFromStream(const Ref<bmStream>& stream)
{
    bmStream& st = *stream;
    auto item = platform::New<pprefItem>();
    item->Key = st.ReadString();
    item->Type = st.readint16();
    const std::int64_t length = st.readint32();
    // The length is checked against the stream before it is used to skip a value. The branches
    // that read a value go by its own layout and do not use it.
    writers::requireBytes(st, length);
    switch (item->Type) {
    case prefcode::Boolean: item->Value = st.ReadBoolean(); break;
    case prefcode::Integer: item->Value = st.readint32(); break;
    case prefcode::Double: item->Value = st.ReadDouble(); break;
    case prefcode::Text: item->Value = st.ReadString(); break;
    case prefcode::Colour: item->Value = writers::ReadColor(stream); break;
    case prefcode::FileReference: item->Value = FoldersModule::ReadFolderitem(stream); break;
    case prefcode::AudioDevice: item->Value = writers::RDevice(stream); break;
    case prefcode::Data: item->Value = DataText(writers::ReadData(stream)); break;
    case prefcode::KeyShortcut: item->Value = writers::RKeys(stream); break;
    case prefcode::Midi: item->Value = writers::RMidiProperty(stream); break;
    case prefcode::Columns: item->Value = writers::RColumnStore(stream); break;
    case prefcode::EffectPreset:
        // Without a reader the preset is skipped by its length, as an unknown code is.
        if (const prefvalue::EffectPresetReader& read = prefvalue::effectPresetReader())
            item->Value = read(stream);
        else
            st.SetPosition(st.Position() + length);
        break;
    default: st.SetPosition(st.Position() + length); break;
    }
    // Items whose value was skipped are entered too, with an empty Value, so their keys answer
    // with that and not with the default. A key that occurs again replaces the earlier item.
    ValueDict->SetValue(item->Key, item);
}

void pprefFile::WritepprefItemToStream(const Ref<bmStream>& stream, const Ref<pprefItem>& item) const
{
    bmStream& st = *stream;
    st.WriteString(item->Key);
    st.writeint16(item->Type);
    // Holds the place of the length, which is known only once the value has been written.
    st.writeint32(0);
    const std::int64_t start = st.Position();
    const Variant& value = item->Value;
    switch (item->Type) {
    case prefcode::Boolean: st.WriteBoolean(value.BooleanValue()); break;
    case prefcode::Integer: st.writeint32(value.IntegerValue()); break;
    case prefcode::Double: st.WriteDouble(value.DoubleValue()); break;
    case prefcode::Text: st.WriteString(value.StringValue()); break;
    case prefcode::Colour: writers::WriteColor(stream, value.ColorValue()); break;
    case prefcode::FileReference: FoldersModule::WriteFolderitem(stream, ObjectOf<platform::FolderItem>(value)); break;
    case prefcode::AudioDevice: writers::WDevice(stream, ObjectOf<Device>(value)); break;
    case prefcode::Data: writers::WriteData(stream, DataBytes(value)); break;
    case prefcode::KeyShortcut: writers::WKeys(stream, ObjectOf<KeyShortcutContainer>(value)); break;
    case prefcode::Midi: writers::WMidiProperty(stream, ObjectOf<MidiProperty>(value)); break;
    case prefcode::Columns: writers::WColumnStore(stream, ObjectOf<ColumnStore>(value)); break;
    default: break; // only read, never put: no value bytes
    }
    const std::int64_t end = st.Position();
    // The length lies in the 4 bytes before start. An integer item with start at 20 ends at 24, so
    // 4 is written at 16. Going back to end matters: the next item would otherwise overwrite this
    // value.
    st.SetPosition(start - 4);
    st.writeint32(end - start);
    st.SetPosition(end);
}
