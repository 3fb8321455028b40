// Typed preference files: named settings, each stored with a type code that
// fixes how its value is written. A pprefFile holds them as items (code,
// key, value) under their keys (letter case aside); a setting it does not
// hold is answered with the caller's default or the built-in default
// (GetDefault). Its file, a settings record file, little-endian:
//
//   int16 1; int32 version of the application that wrote it (major * 100 +
//   minor * 10 + bug-fix number); int32 number of items minus one; items
//
// An item: counted string key; int16 type code; int32 byte length of the
// value (patched after it); the value by its code (prefcode below). A reader
// skips an item of a code it does not know by its length.
#pragma once

#include "platform/color.h"
#include "platform/dictionary.h"
#include "platform/folderitem.h"
#include "platform/ref.h"
#include "platform/variant.h"

#include <QByteArray>
#include <QString>

#include <cstdint>

class bmStream;
class ColumnStore;
class Device;
class effepres;
class fadtem;
class KeyShortcutContainer;
class MidiProperty;
class TabClass;

// Type codes of key/value files.
namespace prefcode {
inline constexpr std::int64_t Boolean = 0;
inline constexpr std::int64_t Integer = 1;     // int32
inline constexpr std::int64_t Double = 2;
inline constexpr std::int64_t Text = 3;        // counted string
inline constexpr std::int64_t Colour = 4;      // red, green, blue
inline constexpr std::int64_t FileReference = 5; // file reference (foldersmodule.h)
inline constexpr std::int64_t AudioDevice = 6; // device record
inline constexpr std::int64_t Data = 7;        // int32 byte count and raw bytes
inline constexpr std::int64_t KeyShortcut = 9; // keyboard shortcut record
inline constexpr std::int64_t Midi = 10;       // MIDI property record
inline constexpr std::int64_t EffectPreset = 19; // older effect preset layout, read only
inline constexpr std::int64_t Columns = 20;    // column set record
} // namespace prefcode

// Values of stored settings as their kinds.
namespace prefvalue {

// Data (code 7) is held as a text with one character per byte (U+0000 to
// U+00FF).
inline QString DataText(const QByteArray& bytes) { return QString::fromLatin1(bytes); }
inline QByteArray DataBytes(const platform::Variant& value) { return value.StringValue().toLatin1(); }

// The object when the value is one of class T (or of a subclass), else none.
template <class T> platform::Ref<T> ObjectOf(const platform::Variant& value)
{
    if (value.type() != platform::Variant::Type::Object)
        return nullptr;
    auto object = std::dynamic_pointer_cast<T>(value.ObjectValue().shared());
    return object ? platform::Ref<T>(std::move(object)) : nullptr;
}

} // namespace prefvalue

// One stored setting.
class pprefItem : public platform::Object {
public:
    pprefItem() = default;
    pprefItem(std::int64_t type, QString key, platform::Variant value)
        : Type(type), Key(std::move(key)), Value(std::move(value))
    {
    }

    std::int64_t Type = 0;
    QString Key;
    platform::Variant Value;
};

class pprefFile : public platform::Object {
public:
    // Look-up modes of GetVariant.
    static constexpr int integerLookup = 0;
    static constexpr int doubleLookup = 1;
    static constexpr int otherLookup = -1;

    pprefFile();

    // The application's version as files record it.
    static std::int64_t ApplicationVersion();

    // The stored value, even an empty one; else, for the integer and double
    // look-ups, the caller's default unless it is -1 as an integer; else the
    // built-in default.
    platform::Variant GetVariant(const QString& key, const platform::Variant& fallback, int mode) const;
    // The built-in default of the key; empty for a key without one.
    platform::Variant GetDefault(const QString& key) const;

    // Pass -1 to ask for the built-in default.
    std::int64_t gin(const QString& key, double fallback) const;
    double GetDouble(const QString& key, double fallback) const;
    bool GetBoolean(const QString& key) const;
    platform::Color GetColor(const QString& key) const;
    QString GetString(const QString& key) const;
    // A data item's bytes; a text's UTF-8 bytes.
    QByteArray GetData(const QString& key) const;
    // The object when the value is one of that class, else none.
    platform::Ref<ColumnStore> GetColumnStore(const QString& key) const;
    platform::Ref<Device> GetDevice(const QString& key) const;
    // The effect preset and the fade template are of the model's classes:
    // these two are made where the caller knows the class.
    template <class T = effepres> platform::Ref<T> GetEffectPreset(const QString& key) const
    {
        return prefvalue::ObjectOf<T>(GetVariant(key, {}, otherLookup));
    }
    template <class T = fadtem> platform::Ref<T> Getfadtem(const QString& key) const
    {
        return prefvalue::ObjectOf<T>(GetVariant(key, {}, otherLookup));
    }
    platform::Ref<platform::FolderItem> GetFolderitem(const QString& key) const;
    platform::Ref<TabClass> GetTab662(const QString& key) const;
    // The stored shortcut, else a new one without key or modifier.
    platform::Ref<KeyShortcutContainer> GetKeyShortcutContainer(const QString& key) const;
    // The stored mapping; a new one without message and of control type 0
    // for an empty value; none for a value of another kind.
    platform::Ref<MidiProperty> GetMidiProperty(const QString& key) const;

    // Each stores a new item of its code under the key, in place of any item
    // stored there. Objects are stored by reference.
    void pin(std::int64_t value, const QString& key);
    void PutBoolean(bool value, const QString& key);
    void PutDouble(double value, const QString& key);
    void PutString(const QString& value, const QString& key);
    void PutColor(platform::Color value, const QString& key);
    void PutFolderitem(const platform::Ref<platform::FolderItem>& value, const QString& key);
    void PutDevice(const platform::Ref<Device>& value, const QString& key);
    void PutData(const QByteArray& value, const QString& key);
    void PutKeyShortcutContainer(const platform::Ref<KeyShortcutContainer>& value, const QString& key);
    void PutMidiProperty(const platform::Ref<MidiProperty>& value, const QString& key);
    void PutColumnStore(const platform::Ref<ColumnStore>& value, const QString& key);

    // Adds the items of the settings file `name` (of the factory-default
    // group while one is in force); false when there is no such file or a
    // newer application wrote it. A damaged file raises
    // DamagedRecordException; the items read before stay.
    bool ReadPref(const QString& name);
    // Writes every item to the settings file `name`, in place of the old
    // file; false when nothing was written (the old file stays).
    bool WritePref(const QString& name) const;
    // The same from the stream of an open file, after its int16 mark.
    bool ReadItems(const platform::Ref<bmStream>& stream);
    void ReadpprefItemFromStream(const platform::Ref<bmStream>& stream);
    void WritepprefItemToStream(const platform::Ref<bmStream>& stream, const platform::Ref<pprefItem>& item) const;

    // The items by key.
    platform::Ref<platform::Dictionary> ValueDict;

private:
    void put(std::int64_t type, const platform::Variant& value, const QString& key);
    // The stored item, or none.
    platform::Ref<pprefItem> stored(const QString& key) const;
};
