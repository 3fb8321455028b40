// A libFuzzer target for the record readers: every reader reads the same
// input from its start. Damaged input may be refused with the program's own
// exceptions; anything else (a crash, a read outside the data, a hang, a
// leak, an exception of another kind) is a finding.
#include "app/bmstream.h"
#include "app/columnrecords.h"
#include "app/devicerecords.h"
#include "app/dictrecords.h"
#include "app/entryrecords.h"
#include "app/foldersmodule.h"
#include "app/globalobjects.h"
#include "app/imgrecords.h"
#include "app/keyrecords.h"
#include "app/midirecords.h"
#include "app/noterecords.h"
#include "app/preffile.h"
#include "app/preffile54.h"
#include "app/records.h"
#include "app/songrecords.h"
#include "model/dcst.h"
#include "model/effm.h"
#include "model/p662.h"
#include "model/song.h"
#include "platform/dictionary.h"
#include "platform/exceptions.h"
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
    // songs, loops, entries, notes
    [](const Ref<bmStream>& s) { writers::RSong(s, 0); },
    [](const Ref<bmStream>& s) { writers::RSong(s, 1); },
    [](const Ref<bmStream>& s) { writers::rSongLoops(s, platform::New<Song>()); },
    [](const Ref<bmStream>& s) { writers::Rplit(s, 0); },
    [](const Ref<bmStream>& s) { writers::Rplit(s, 1); },
    [](const Ref<bmStream>& s) { writers::Rplit(s, 2); },
    [](const Ref<bmStream>& s) { writers::Rplit(s, 3); },
    [](const Ref<bmStream>& s) { writers::Rplit(s, 4); },
    [](const Ref<bmStream>& s) { writers::rNotes(s); },
    [](const Ref<bmStream>& s) { writers::rNote(s); },
    [](const Ref<bmStream>& s) { writers::rImgData(s); },
    [](const Ref<bmStream>& s) { writers::rImgListSetup(s); },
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
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    freshLibrary();
    for (const Reader& read : readers) {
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
