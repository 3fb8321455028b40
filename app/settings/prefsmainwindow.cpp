// The main window's section files: "mainwin_" (the engine settings and
// default player state of decks A to E, the composition editor's folders and
// documents, the open and save folders, the master limiter's preset, the
// microphone folder and the recent compositions) and the reading of
// "lib tabs" into the library panel's tab strip. Decks F and G keep their
// settings for the run only.
#include "base/settings/prefs.h"

#include "app/settings/interfacesections.h"
#include "base/records/foldersmodule.h"
#include "model/records/playback/decksettingsrecords.h"
#include "model/records/playback/effectpresetrecords.h"
#include "model/records/playback/playerstaterecords.h"
#include "model/records/viewrecords.h"
#include "base/settings/prefmo.h"
#include "base/settings/sectionfiles.h"
#include "composition/complayer.h"
#include "composition/complayermod.h"
#include "model/decks/deckview.h"
#include "model/decks/mawradecks.h"
#include "model/decks/ppla.h"
#include "model/decks/pplastate.h"
#include "model/transitions/playbackoptions.h"

#include <array>

using platform::FolderItem;
using platform::Ref;

namespace {

const QString MainWindowFile = QStringLiteral("mainwin_");
constexpr std::int64_t FormatNumber = 7;
constexpr std::int64_t EditorCount = 3;

// Decks A and B, then the views of decks C, D and E; a deck the window has
// not made is nothing.
std::array<Ref<ppla>, 5> storedDecks()
{
    std::array<Ref<ppla>, 5> decks{mawra::deckPlayer(0), mawra::deckPlayer(1)};
    for (std::size_t i = 0; i < 3; ++i)
        decks[i + 2] = deckView().altViewPlayer(std::int64_t(i));
    return decks;
}

compLayer* editorDocument(std::int64_t editor) { return compositionPanels().shownDocument(editor); }

} // namespace

void pprefs::getMaw()
{
    sectionfiles::read(MainWindowFile, [](const Ref<bmStream>& stream) {
        stream->rnn();
        for (const Ref<ppla>& deck : storedDecks()) {
            const Ref<pplaSettings> settings = writers::rpplaSettings(stream, deck ? deck->Settingsp : nullptr);
            const Ref<pplastate> state = writers::RPlayerState(stream);
            if (!deck)
                continue;
            if (settings)
                deck->Settingsp = settings;
            deck->DefaultPlayerState = state ? state : platform::New<pplastate>(deck);
            deck->updateSettings();
        }
        complayermod::defaultexportdir = FoldersModule::ReadFolderitem(stream);
        complayermod::defaultopendir = FoldersModule::ReadFolderitem(stream);
        const std::int64_t editors = stream->rnn();
        for (std::int64_t j = 0; j < editors; ++j) {
            const Ref<FolderItem> file = FoldersModule::ReadFolderitem(stream);
            // An empty reference leaves the document's file as it is; a
            // count beyond the editors the window has is read and dropped.
            if (file && j < EditorCount)
                if (compLayer* document = editorDocument(j))
                    document->savefile = file;
        }
        playbackOptions::defaultopendir = FoldersModule::ReadFolderitem(stream);
        playbackOptions::lastSavedPlaylist = FoldersModule::ReadFolderitem(stream);
        if (const Ref<effepres> preset = writers::REffePreset(stream))
            interfaceSections().masterLimiterFromPreset(preset);
        prefmo::micrecdirectory = FoldersModule::ReadFolderitem(stream);
        const std::int64_t recent = stream->rnn();
        for (std::int64_t i = 0; i < recent; ++i)
            if (const Ref<FolderItem> file = FoldersModule::ReadFolderitem(stream))
                complayermod::comprecent.push_back(file);
    });
}

void pprefs::putMaw()
{
    sectionfiles::write(MainWindowFile, [](const Ref<bmStream>& stream) {
        stream->wnn(FormatNumber);
        for (const Ref<ppla>& deck : storedDecks()) {
            writers::wpplaSettings(stream, deck ? deck->Settingsp : nullptr);
            writers::WPlayerState(stream, deck ? deck->DefaultPlayerState : nullptr);
        }
        FoldersModule::WriteFolderitem(stream, complayermod::defaultexportdir);
        FoldersModule::WriteFolderitem(stream, complayermod::defaultopendir);
        stream->wnn(EditorCount);
        for (std::int64_t j = 0; j < EditorCount; ++j) {
            const compLayer* document = editorDocument(j);
            FoldersModule::WriteFolderitem(stream, document ? document->savefile : nullptr);
        }
        FoldersModule::WriteFolderitem(stream, playbackOptions::defaultopendir);
        FoldersModule::WriteFolderitem(stream, playbackOptions::lastSavedPlaylist);
        writers::WEffePreset(stream, interfaceSections().masterLimiterPreset());
        FoldersModule::WriteFolderitem(stream, prefmo::micrecdirectory);
        std::int64_t recent = 0;
        for (const Ref<FolderItem>& file : complayermod::comprecent)
            recent += file ? 1 : 0;
        stream->wnn(recent);
        for (const Ref<FolderItem>& file : complayermod::comprecent)
            if (file)
                FoldersModule::WriteFolderitem(stream, file);
    });
}

void pprefs::readMaw()
{
    sectionfiles::read(QStringLiteral("lib tabs"), [](const Ref<bmStream>& stream) {
        const std::int64_t views = stream->rnn();
        InterfaceSections& sections = interfaceSections();
        if (!sections.libraryTabsShown())
            return;
        sections.clearLibraryTabs();
        for (std::int64_t i = 0; i < views; ++i)
            // A record that yields no view adds no tab.
            if (const Ref<plitlivie> view = writers::RPlaylistView(stream))
                sections.addLibraryTab(view);
    });
}
