// A controller set-up: the file (".zhc", the MIDI set-up container) that
// holds the MIDI mappings made for one controller and six MIDI options, and
// the MIDI dictionary built from it: every action a controller can drive,
// each with the set-up's mapping (or a new unmapped one) stamped with its
// kind, index values, common mark and origin. Built-in set-ups lie in the
// folder "Controllers" beside the bundle and are read first, the user's in
// the settings folder's "Controllers". A new writer for every read or
// write; everything on the main thread.
#pragma once

#include "platform/folderitem.h"
#include "platform/ref.h"

#include <QString>

#include <cstdint>

class MidiProperty;
class pprefFile54;

class MidiSetupWriter : public platform::Object {
public:
    // Reads the file and rebuilds the MIDI dictionary and the options;
    // nothing at all for no file. A file that cannot be opened reads as an
    // empty set-up; a damaged one raises DamagedRecordException before
    // anything changes.
    void Read(const platform::Ref<platform::FolderItem>& file);
    // The set-up of that name, built-in first, else the user's; the empty
    // name reads no file (every action unmapped, default options).
    void Read(const QString& name);
    // Stores the dictionary's mapped entries and the options in the file
    // (nothing without one); false when nothing was written.
    bool Write(const platform::Ref<platform::FolderItem>& file);
    void Write(const QString& name, bool toUser);

    // The registrations of the build.
    void addt(const QString& name, const platform::Ref<MidiProperty>& property);
    // The set-up's mapping under the name, or a new one of type -1.
    platform::Ref<MidiProperty> GetMidiPropertyB(const QString& name);
    // Registers the name with its kind and index values (-1 keeps a value).
    platform::Ref<MidiProperty> GetMidiProperty_(const QString& name, std::int64_t kind, std::int64_t i0,
                                                 std::int64_t i1, std::int64_t i2);
    void GetMidiProperty(const QString& name, std::int64_t kind, std::int64_t i0, std::int64_t i1, std::int64_t i2);
    void GetMidiPropertyCom(const QString& name, std::int64_t kind, std::int64_t i0, std::int64_t i1,
                            std::int64_t i2);
    void GetMidiLed(const QString& name, std::int64_t kind, std::int64_t i0, std::int64_t i1, std::int64_t i2);

    platform::Ref<pprefFile54> Stream;

private:
    void buildKeysAndEffects();
    void readOptions();
    void buildRest();
};
