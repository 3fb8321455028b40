// A libFuzzer target for the record readers: every reader reads the same
// input from its start. Damaged input may be refused with the program's own
// exceptions; anything else (a crash, a read outside the data, a hang, a
// leak, an exception of another kind) is a finding.
#include "app/records/bmstream.h"
#include "app/records/columnrecords.h"
#include "app/records/playback/compositionrecords.h"
#include "app/records/playback/decksettingsrecords.h"
#include "app/records/devicerecords.h"
#include "app/records/dictrecords.h"
#include "app/records/playback/effectdefaultrecords.h"
#include "app/records/playback/effectpresetrecords.h"
#include "app/records/entryrecords.h"
#include "app/records/foldersmodule.h"
#include "app/globals/globalobjects.h"
#include "app/records/imgrecords.h"
#include "app/records/keyrecords.h"
#include "app/records/midirecords.h"
#include "app/records/noterecords.h"
#include "app/records/playback/playerstaterecords.h"
#include "app/settings/preffile.h"
#include "app/settings/preffile54.h"
#include "app/settings/prefs.h"
#include "app/records/records.h"
#include "app/records/songrecords.h"
#include "app/records/playback/tempomoderecords.h"
#include "app/records/playback/transitionrecords.h"
#include "composition/complayer.h"
#include "composition/complayerprefs.h"
#include "model/songs/dcst.h"
#include "model/effects/effm.h"
#include "model/songs/p662.h"
#include "model/songs/song.h"
#include "platform/dictionary.h"
#include "platform/exceptions.h"
#include "tests/app/libraryreaders.h"
#include "platform/memoryblock.h"
#include "tools/tasklistsc.h"
#include "ui/library/tabmodule.h"

#include <cstddef>
#include <cstdint>
#include <functional>

using platform::Ref;

namespace {

using Reader = std::function<void(const Ref<bmStream>&)>;

const Reader readers[] = {
    [](const Ref<bmStream>& s) { writers::RKeys(s); },
    [](const Ref<bmStream>& s) { writers::RMidiProperty(s); },
    [](const Ref<bmStream>& s) { writers::OLDReadMidiProperty(s); },
    [](const Ref<bmStream>& s) { writers::RColumnStore(s); },
    [](const Ref<bmStream>& s) { writers::RDictInt(s, 1); },
    [](const Ref<bmStream>& s) { writers::RDictString(s, 2); },
    [](const Ref<bmStream>& s) { writers::RDictString(s, 3); },
    [](const Ref<bmStream>& s) { writers::RDictString(s, 7); },
    [](const Ref<bmStream>& s) { writers::RDevice(s); },
    [](const Ref<bmStream>& s) { writers::rDevPlacementArr(s); },
    [](const Ref<bmStream>& s) { writers::RPocture(s); },
    [](const Ref<bmStream>& s) { writers::ReadData(s); },
    [](const Ref<bmStream>& s) { p662::readString662(s); },
    [](const Ref<bmStream>& s) { FoldersModule::ReadFolderitem(s); },
    [](const Ref<bmStream>& s) { effm::ReadEffectPreset673(s); },
    [](const Ref<bmStream>& s) {
        s->readint16(); // the settings record file's mark
        platform::New<pprefFile>()->ReadItems(s);
    },
    [](const Ref<bmStream>& s) { platform::New<pprefFile54>()->ReadItems(s); },
    // playback records
    [](const Ref<bmStream>& s) { writers::REffePreset(s); },
    [](const Ref<bmStream>& s) { writers::Rtransi(s); },
    [](const Ref<bmStream>& s) { writers::Rfadtem(s); },
    [](const Ref<bmStream>& s) { writers::RTempoMode(s); },
    [](const Ref<bmStream>& s) { writers::RPlayerState(s); },
    [](const Ref<bmStream>& s) { writers::reffectdefaultstore(s); },
    [](const Ref<bmStream>& s) { writers::rpplaSettings(s); },
    [](const Ref<bmStream>& s) { writers::rcompanalyzer(s, platform::New<companalyzer>()); },
    [](const Ref<bmStream>& s) { writers::rCompLayerPrefs(s, platform::New<complayerprefs>()); },
    [](const Ref<bmStream>& s) { writers::rcompLayerPart(s, nullptr); },
    [](const Ref<bmStream>& s) { writers::rCompLayer(s, platform::New<compLayer>()); },
};

// The songs that entries share, and the texts they pool, begin afresh for
// every input, so that nothing builds up from one input to the next.
void freshLibrary()
{
    dcst::Init();
    tabmodule::libraries() = {platform::New<plitLibrary>()};
    tabmodule::curlib = 0;
    Globals::PlaylistTrackDict = platform::New<platform::Dictionary>(platform::Dictionary::KeyCompare::ExactTexts);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // A new player state takes its ranges from the settings.
    static const bool settings = [] {
        Globals::Prefs = platform::New<pprefs>();
        Globals::Prefs->InitPrefs();
        return true;
    }();
    (void)settings;
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    freshLibrary();
    for (const Reader& read : readers) {
        try {
            read(platform::New<bmStream>(platform::New<platform::MemoryBlock>(bytes)));
        } catch (const platform::RuntimeException&) {
        }
    }
    // songs, loops, entries, notes
    for (const Reader& read : libraryRecordReaders()) {
        try {
            read(platform::New<bmStream>(platform::New<platform::MemoryBlock>(bytes)));
        } catch (const platform::RuntimeException&) {
        }
    }
    try {
        auto plain = platform::New<platform::BinaryStream>(platform::New<platform::MemoryBlock>(bytes));
        plain->SetLittleEndian(true);
        writers::rTaskList(plain, platform::New<taskListsc>());
    } catch (const platform::RuntimeException&) {
    }
    return 0;
}
