// Reading and writing controller set-ups, and their six MIDI options.
#include "input/midi/midisetupwriter.h"

#include "base/files/folders.h"
#include "base/globals/globalobjects.h"
#include "base/globals/globalsettings.h"
#include "base/settings/preffile54.h"
#include "base/values/midiproperty.h"
#include "input/midi/midimod.h"
#include "model/bridge/pmidimodule.h"
#include "platform/variant.h"

using platform::Ref;

// Loads a controller set-up into the MIDI dictionary and the option globals, and writes both back
// to a file. A read puts a container in Stream and then runs three steps that all draw on it: keys
// and effects, the options, the rest. A write starts from a fresh container and fills it from the
// dictionary and globals as they are now, not from what was read before. The options travel as
// whole numbers, and a 0 read back mostly counts as not stored.
void MidiSetupWriter::Read(const Ref<platform::FolderItem>& file)
{
    if (!file)
        return;
    auto stream = platform::New<pprefFile54>();
    // A damaged file raises here, before anything has changed.
    stream->ReadPref(file);
    Stream = stream;
    const QString name = file->Name();
    // The first dot ends the name, so "Pad.v2.zhc" is selected as "Pad".
    const qsizetype dot = name.indexOf(QLatin1Char('.'));
    Globals::SelectedControllerName = dot < 0 ? name : name.left(dot);
    buildKeysAndEffects();
    readOptions();
    buildRest();
}

void MidiSetupWriter::Read(const QString& name)
{
    if (name.isEmpty()) {
        Stream = platform::New<pprefFile54>();
        buildKeysAndEffects();
        readOptions();
        buildRest();
        return;
    }
    const Ref<platform::FolderItem> builtIn = Globals::GetControllerFolderItem(name);
    if (builtIn && builtIn->Exists()) {
        Read(builtIn);
        return;
    }
    Read(Globals::GetControllerFolderItemUser(name));
}

void MidiSetupWriter::readOptions()
{
    Globals::MIDIJogWheelAdjustmentPlaying = Stream->gin(QStringLiteral("midijogwheeladjustmentplaying"));
    Globals::MIDIJogWheelAdjustmentPaused = Stream->gin(QStringLiteral("midijogwheeladjustmentpaused"));
    // The container holds milliseconds, the globals seconds: 300 becomes 0.3.
    midiMod::resumeaftersecs = double(Stream->gin(QStringLiteral("resumeaftersecs"))) / 1000;
    midiMod::resumeaftersecspaused = double(Stream->gin(QStringLiteral("resumeaftersecs paused"))) / 1000;
    midiMod::ledstatus = Stream->gin(QStringLiteral("midiledstatus"));
    midiMod::ledvalue = Stream->gin(QStringLiteral("midiledvalue"));
    // The status decides for the pair: when it is 0, a stored ledvalue is replaced too.
    if (midiMod::ledstatus == 0) {
        midiMod::ledstatus = 176;
        midiMod::ledvalue = 127;
    }
    // The playing value decides for both, so a stored paused value is replaced along with it. A
    // paused 0 beside a playing 0.3 is kept.
    if (midiMod::resumeaftersecs == 0) {
        midiMod::resumeaftersecs = 0.3;
        midiMod::resumeaftersecspaused = 0.3;
    }
    // The two jog sizes fall back separately, unlike the pairs above.
    if (Globals::MIDIJogWheelAdjustmentPlaying == 0)
        Globals::MIDIJogWheelAdjustmentPlaying = 400;
    if (Globals::MIDIJogWheelAdjustmentPaused == 0)
        Globals::MIDIJogWheelAdjustmentPaused = 25;
}

bool MidiSetupWriter::Write(const Ref<platform::FolderItem>& file)
{
    Stream = platform::New<pprefFile54>();
    if (const Ref<platform::Dictionary> all = Globals::MIDIDict) {
        for (qsizetype i = 0; i < all->Count(); ++i) {
            const platform::Variant key = all->Key(i);
            const Ref<MidiProperty> mapping = all->Value(key).ObjectValue<MidiProperty>();
            // Entries without a control are left out; the next read makes them anew through
            // GetMidiPropertyB.
            if (mapping && mapping->ControlIndex() > 0)
                Stream->PutMidiProperty(mapping, key.StringValue());
        }
    }
    Stream->pin(Globals::MIDIJogWheelAdjustmentPlaying, QStringLiteral("midijogwheeladjustmentplaying"));
    Stream->pin(Globals::MIDIJogWheelAdjustmentPaused, QStringLiteral("midijogwheeladjustmentpaused"));
    // Reverses the division in readOptions, so 0.3 goes out as 300.
    Stream->pin(std::int64_t(midiMod::resumeaftersecs * 1000), QStringLiteral("resumeaftersecs"));
    Stream->pin(std::int64_t(midiMod::resumeaftersecspaused * 1000), QStringLiteral("resumeaftersecs paused"));
    Stream->pin(midiMod::ledstatus, QStringLiteral("midiledstatus"));
    Stream->pin(midiMod::ledvalue, QStringLiteral("midiledvalue"));
    // Without a file, Stream has been filled by now but nothing is stored.
    if (!file)
        return false;
    // The container replaces the old file only once the new one is whole.
    return Stream->WritePref(QString(), file);
}

void MidiSetupWriter::Write(const QString& name, bool toUser)
{
    Write(toUser ? Globals::GetControllerFolderItemUser(name) : Globals::GetControllerFolderItem(name));
}
