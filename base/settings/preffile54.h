// The MIDI set-up container file (".zhc"): a typed key/value container
// loaded from and saved to one file as a whole. Little-endian:
//
//   int32 format version (740 in every file written); int32 number of items
//   minus one; items
//
// An item: int32 byte count and UTF-8 key; int16 type code; the value by its
// code (prefcode of preffile.h): 0 a byte, 1 an int32, 2 a double, 3 an
// int32 byte count and UTF-8 text, 4 red, green, blue, 5 a file reference, 7
// a data block, 10 a MIDI property record (before format 740: the older
// unframed layout). Any other code carries no value.
#pragma once

#include "platform/dictionary.h"
#include "platform/folderitem.h"
#include "platform/ref.h"
#include "platform/variant.h"

#include <QString>

#include <cstdint>

class bmStream;
class MidiProperty;
class pprefItem;

class pprefFile54 : public platform::Object {
public:
    static constexpr std::int64_t formatVersion = 740;

    pprefFile54();

    void pin(std::int64_t value, const QString& key);
    // Stores the caller's object itself.
    void PutMidiProperty(const platform::Ref<MidiProperty>& property, const QString& key);
    // The stored value; empty for a missing key.
    platform::Variant GetVariant(const QString& key) const;
    std::int64_t gin(const QString& key) const;
    // The stored mapping; a new one without message and of control type -1
    // for an empty value; none for a value of another kind.
    platform::Ref<MidiProperty> GetMidiProperty(const QString& key) const;

    // Adds the file's items; nothing changes when it cannot be opened. A
    // damaged file raises DamagedRecordException.
    void ReadPref(const platform::Ref<platform::FolderItem>& file);
    // The same from an open stream.
    void ReadItems(const platform::Ref<bmStream>& stream);
    // Writes every item to the file (with none, "Zembrio <name>" in the
    // settings folder), in place of the old one; false when nothing was
    // written (the old file stays).
    bool WritePref(const QString& name, const platform::Ref<platform::FolderItem>& file) const;
    void ReadpprefItemFromStream(const platform::Ref<bmStream>& stream);
    void WritepprefItemToStream(const platform::Ref<bmStream>& stream, const platform::Ref<pprefItem>& item) const;

    platform::Ref<platform::Dictionary> ValueDict;
    // The format version of the file read last; 0 before.
    std::int64_t vers = 0;
};
