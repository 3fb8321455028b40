// A libFuzzer target for the record readers: every reader reads the same
// input from its start. Damaged input may be refused with the program's own
// exceptions; anything else (a crash, a read outside the data, a hang, a
// leak, an exception of another kind) is a finding.
//
// ZEMBRIO_FUZZ_GROUP chooses what reads the input:
//   records  every record reader on a memory stream (the default)
//   streams  the same readers on a file-backed stream, and the readers of
//            plain streams on a plain file stream
//   files    the files the program reads whole: a library file of the song
//            database (its header and song loop), "songs dict", the settings
//            section files, the file-group journal (whose replay must not
//            touch anything outside its folder), the marker "lastfile.txt"
//            and a tempo-mode preset file
#include "app/appobject.h"
#include "base/dialogs/scriptedwindows.h"
#include "base/files/foitem.h"
#include "base/files/safereplace.h"
#include "base/records/bmstream.h"
#include "model/records/libraryrecords.h"
#include "app/records/overlayrecords.h"
#include "model/records/playlistrecords.h"
#include "app/records/tabrecords.h"
#include "model/records/viewrecords.h"
#include "base/settings/preffilest.h"
#include "base/settings/prefmo.h"
#include "base/records/columnrecords.h"
#include "app/records/playback/compositionrecords.h"
#include "model/records/playback/decksettingsrecords.h"
#include "base/records/devicerecords.h"
#include "base/records/dictrecords.h"
#include "app/records/playback/effectdefaultrecords.h"
#include "model/records/playback/effectpresetrecords.h"
#include "model/records/entryrecords.h"
#include "base/records/foldersmodule.h"
#include "base/globals/globalobjects.h"
#include "model/records/imgrecords.h"
#include "base/records/keyrecords.h"
#include "base/records/midirecords.h"
#include "model/records/noterecords.h"
#include "model/records/playback/playerstaterecords.h"
#include "base/settings/preffile.h"
#include "base/settings/preffile54.h"
#include "base/settings/prefs.h"
#include "base/records/records.h"
#include "model/records/songrecords.h"
#include "model/records/playback/tempomoderecords.h"
#include "model/records/playback/transitionrecords.h"
#include "composition/complayer.h"
#include "composition/complayerprefs.h"
#include "model/songs/dcst.h"
#include "model/effects/effm.h"
#include "base/records/p662.h"
#include "model/songs/song.h"
#include "model/tempomodes/tempomodefactorypreset.h"
#include "model/tempomodes/tempomodestore.h"
#include "model/transitions/fadtemlist.h"
#include "platform/dictionary.h"
#include "platform/exceptions.h"
#include "tests/app/libraryreaders.h"
#include "platform/memoryblock.h"
#include "model/effects/effectpresetreaderinstall.h"
#include "tools/developer/tasklistrecords.h"
#include "tools/developer/tasklistsc.h"
#include "tools/overlay/overlaymod.h"
#include "ui/library/tabs/maintabs.h"
#include "model/lists/playlistsaveopts.h"
#include "model/library/tabmodule.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>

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
    // the library's own records
    [](const Ref<bmStream>& s) { writers::RPlaylist(s, false, 0); },
    [](const Ref<bmStream>& s) { writers::RPlaylist(s, true, 1); },
    [](const Ref<bmStream>& s) { writers::RplitliSave(s, platform::New<playlistSaveOpts>()); },
    [](const Ref<bmStream>& s) { writers::RTab(s, false); },
    [](const Ref<bmStream>& s) { writers::RPlaylistView(s); },
    [](const Ref<bmStream>& s) { writers::roverlay(s); },
    [](const Ref<bmStream>& s) { writers::rPlitLibrary(s, platform::New<plitLibrary>()); },
    [](const Ref<bmStream>& s) { writers::rGroupingTypes(s); },
    [](const Ref<bmStream>& s) { writers::rWordReplacements(s); },
    [](const Ref<bmStream>& s) { writers::rtopfolders(s, nullptr); },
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

using PlainReader = std::function<void(const Ref<platform::BinaryStream>&)>;

const PlainReader plainReaders[] = {
    [](const Ref<platform::BinaryStream>& s) { writers::rTaskList(s, platform::New<taskListsc>()); },
    [](const Ref<platform::BinaryStream>& s) { writers::RPoctureNH(s); },
    [](const Ref<platform::BinaryStream>& s) { writers::ReadString(s); },
};

template <class Call> void refusable(Call&& call)
{
    try {
        call();
    } catch (const platform::RuntimeException&) {
    }
}

QString home() { return QDir::homePath(); }

void put(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        std::abort();
    file.write(bytes);
}

// Every reader on a memory stream over the bytes.
void readMemory(const QByteArray& bytes)
{
    for (const Reader& read : readers)
        refusable([&] { read(platform::New<bmStream>(platform::New<platform::MemoryBlock>(bytes))); });
    // songs, loops, entries, notes
    for (const Reader& read : libraryRecordReaders())
        refusable([&] { read(platform::New<bmStream>(platform::New<platform::MemoryBlock>(bytes))); });
    for (const PlainReader& read : plainReaders)
        refusable([&] {
            auto plain = platform::New<platform::BinaryStream>(platform::New<platform::MemoryBlock>(bytes));
            plain->SetLittleEndian(true);
            read(plain);
        });
}

// Every reader on a stream over a file that holds the bytes.
void readFiles(const QByteArray& bytes)
{
    const QString path = home() + QStringLiteral("/fuzz-input");
    put(path, bytes);
    const auto file = platform::New<platform::FolderItem>(path);
    const auto onFile = [&](const Reader& read) {
        refusable([&] {
            const Ref<bmStream> stream = Module1::openasbmstream(file, false);
            stream->SetLittleEndian(true);
            read(stream);
        });
    };
    for (const Reader& read : readers)
        onFile(read);
    for (const Reader& read : libraryRecordReaders())
        onFile(read);
    for (const PlainReader& read : plainReaders)
        refusable([&] {
            const Ref<platform::BinaryStream> plain = platform::BinaryStream::Open(*file);
            plain->SetLittleEndian(true);
            read(plain);
        });
}

QString settingsPath(const QString& name) { return prefmo::GetSettingsFolder(0)->NativePath() + QLatin1Char('/') + name; }

// The lists the settings sections fill, empty again.
void freshSections()
{
    MoreGlobals::fadtemlist.clear();
    Globals::MainTabs.clear();
    Module2::tempoModePreset.clear();
    overlayMod::ov.clear();
    Globals::Prefs->st = platform::New<pprefFile>();
}

// The files the program reads whole, each holding the bytes.
void readWholeFiles(const QByteArray& bytes)
{
    ScriptedWindows windows;
    DialogWindows* previous = SetWindows(&windows);

    // A library file of the song database, then the string pools.
    QFile::remove(settingsPath(QStringLiteral("songs dict")));
    put(settingsPath(QStringLiteral("song data0")), bytes);
    refusable([] { app().LoadDB(); });
    QFile::remove(settingsPath(QStringLiteral("song data0")));
    put(settingsPath(QStringLiteral("songs dict")), bytes);
    refusable([] { dcst::read(); });
    QFile::remove(settingsPath(QStringLiteral("songs dict")));
    freshLibrary();

    // The settings section files, and the first file of each section group.
    QDir().mkpath(settingsPath(QStringLiteral("transitions")));
    QDir().mkpath(settingsPath(QStringLiteral("tabs")));
    for (const char* name : {"effect chains_", "effect chains", "complayers prefs", "mainadjust prefs", "681u", "misc_",
                             "miscs_", "itn plst", "int dict", "float dict", "str dict", "transitions/000", "tabs/00"})
        put(settingsPath(QString::fromLatin1(name)), bytes);
    freshSections();
    pprefs& prefs = *Globals::Prefs;
    for (void (pprefs::*section)() : {&pprefs::Getfadtems, &pprefs::GetTabs, &pprefs::getEff, &pprefs::getprefs68u,
                                      &pprefs::getMisc, &pprefs::getMiscObjects, &pprefs::getCompileLayersPrefs,
                                      &pprefs::getMainAdjust, &pprefs::rTun, &pprefs::readDicts})
        refusable([&] { (prefs.*section)(); });
    freshSections();

    // The marker of a read that did not finish.
    put(settingsPath(QStringLiteral("lastfile.txt")), bytes);
    refusable([] { writers::LastPrefFileInfoRead(); });
    QFile::remove(settingsPath(QStringLiteral("lastfile.txt")));

    // A file-group journal: its replay stays inside its folder.
    const QString base = home() + QStringLiteral("/journal");
    QDir(base).removeRecursively();
    QDir().mkpath(base + QStringLiteral("/group/sub"));
    put(base + QStringLiteral("/outside"), "outside");
    put(base + QStringLiteral("/group/sub/inner"), "inner");
    put(base + QStringLiteral("/group/member"), "member");
    put(base + QStringLiteral("/group/.groupcommit"), bytes);
    safereplace::FinishInterruptedGroup(base + QStringLiteral("/group"));
    QFile outside(base + QStringLiteral("/outside"));
    QFile inner(base + QStringLiteral("/group/sub/inner"));
    if (!outside.open(QIODevice::ReadOnly) || outside.readAll() != "outside" || !inner.open(QIODevice::ReadOnly)
        || inner.readAll() != "inner")
        std::abort();

    // A tempo-mode preset file.
    put(home() + QStringLiteral("/preset"), bytes);
    refusable([] {
        tempomodefactorypreset preset;
        preset.f = platform::New<foitem>(platform::New<platform::FolderItem>(home() + QStringLiteral("/preset")));
        preset.read();
    });

    SetWindows(previous);
}

enum class Group { Records, Streams, Files };

Group chosenGroup()
{
    const char* name = std::getenv("ZEMBRIO_FUZZ_GROUP");
    const std::string group = name ? name : "records";
    return group == "streams" ? Group::Streams : group == "files" ? Group::Files : Group::Records;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // A new player state takes its ranges from the settings.
    static const bool settings = [] {
        // Settings files read the older effect presets, as in the program.
        InstallEffectPresetReader();
        app().AfterActivate();
        Globals::Prefs->InitPrefs();
        return true;
    }();
    (void)settings;
    static const Group group = chosenGroup();
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    freshLibrary();
    switch (group) {
    case Group::Records: readMemory(bytes); break;
    case Group::Streams: readFiles(bytes); break;
    case Group::Files: readWholeFiles(bytes); break;
    }
    return 0;
}
