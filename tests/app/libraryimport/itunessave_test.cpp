// Saving what a song list shows to iTunes and copying the shown playlist's
// files: the name asked for and the rows sent, and the hand-over to the
// file copier window.
#include "tests/ui/songlist/painttest.h"

#include "base/dialogs/scriptedwindows.h"
#include "app/library/import/itunesscripts/scripts.h"
#include "tests/platform/scratch.h"
#include "ui/library/filebrowsermodule.h"
#include "ui/library/copier/filecopierwin.h"
#include "ui/library/itunessave.h"

#include <QStringList>

using platform::FolderItem;
using platform::Ref;

namespace {

class SaveToITunes : public painttest::Fixture {
protected:
    void SetUp() override
    {
        painttest::Fixture::SetUp();
        previous = SetWindows(&scripted);
        folder = scratchFolder("itunes save").NativePath();
        Globals::lastItunesSave = {};
        Globals::itunesSaveRequests = 0;
    }
    void TearDown() override
    {
        FileBrowserModule::SetChooser({});
        Globals::lastItunesSave = {};
        Globals::itunesSaveRequests = 0;
        SetWindows(previous);
        painttest::Fixture::TearDown();
    }
    // A playlist of songs on files of those names in the scratch folder;
    // names starting with "-" have no file.
    Ref<plitli> filed(const QStringList& names) const
    {
        auto playlist = Module2::NewEditPlaylist();
        playlist->Name(QStringLiteral("Shown"));
        for (const QString& name : names) {
            const bool missing = name.startsWith(QLatin1Char('-'));
            const QString path = folder + QLatin1Char('/') + name.mid(missing ? 1 : 0);
            if (!missing)
                writeFile(path, "audio");
            auto song = platform::New<Song>();
            song->titlevalue = name;
            song->path(FolderItem(path).URLPath());
            playlist->itemvalue.append(platform::New<plit>(song));
        }
        return playlist;
    }
    // The chooser answers with the folder, or cancels; it counts its calls.
    void choose(const Ref<FolderItem>& answer)
    {
        FileBrowserModule::SetChooser([this, answer](const FileBrowserModule::ChooserRequest&) {
            ++chooserCalls;
            return answer;
        });
    }
    static QStringList sentValues()
    {
        QStringList out;
        for (const Ref<iTunesScript>& script : Globals::lastItunesSave.sent)
            for (const auto& [name, value] : script->lastRunValues)
                out.append(value);
        return out;
    }

    ScriptedWindows scripted;
    DialogWindows* previous = nullptr;
    QString folder;
    int chooserCalls = 0;
};

TEST_F(SaveToITunes, CopyModesHandTheShownPlaylistToTheCopierWindow)
{
    makeList(filed({QStringLiteral("a.mp3")}), columns({{{QStringLiteral("Title")}, 200}}), 1);
    const auto destination = platform::New<FolderItem>(folder);
    const struct {
        const char* what;
        std::int64_t mode;
        bool chosen;
        bool playlistShown;
        bool asked;
        bool copier;
        bool started;
    } cases[] = {
        {"aliases", 1, true, true, true, true, true},
        {"copies", 2, true, true, true, true, true},
        {"no folder chosen", 2, false, true, true, false, false},
        {"no playlist shown", 1, true, false, true, true, false},
        {"another mode", 3, true, true, false, false, false},
        {"negative mode", -1, true, true, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Globals::lastItunesSave = {};
        chooserCalls = 0;
        choose(c.chosen ? destination : nullptr);
        const Ref<plitli> shown = view->playlist;
        if (!c.playlistShown)
            view->playlist = nullptr;
        Globals::SavePlaylistToItunes(QStringLiteral("Shown"), list, c.mode);
        view->playlist = shown;
        EXPECT_EQ(chooserCalls, c.asked ? 1 : 0);
        const Ref<filecopierwin> copier = Globals::lastItunesSave.copier;
        ASSERT_EQ(bool(copier), c.copier);
        if (!copier)
            continue;
        EXPECT_EQ(copier->mode, c.mode);
        EXPECT_EQ(copier->dest.get(), destination.get());
        EXPECT_EQ(copier->pli.get(), c.started ? shown.get() : nullptr);
        EXPECT_EQ(copier->constructed, c.started);
        EXPECT_EQ(copier->shown, c.started);
        EXPECT_EQ(copier->started, c.started);
    }
    EXPECT_TRUE(scripted.nameWindows.isEmpty());

    // The menu command reaches the list through its host, with the name of
    // the playlist it shows.
    Globals::lastItunesSave = {};
    choose(destination);
    host->FileSaveSelectedPlaylisttoITunesMenuItemAction(2);
    ASSERT_TRUE(Globals::lastItunesSave.copier);
    EXPECT_EQ(Globals::lastItunesSave.copier->pli.get(), view->playlist.get());
    EXPECT_EQ(Globals::lastItunesSave.proposedName, QStringLiteral("Shown"));
    EXPECT_EQ(Globals::lastItunesSave.list.Get(), Ref<songListsc>(list));
}

// Mode 0 proposes the playlist's name (or "Untitled Playlist") in the name
// window; its confirmation sends the create script and then the file of
// every shown row that has one, paths unchanged.
TEST_F(SaveToITunes, NameWindowThenTheShownRowsAreSent)
{
    makeList(filed({QStringLiteral("one.mp3"), QStringLiteral("-gone.mp3"), QStringLiteral("Ünïcödé two.mp3")}),
             columns({{{QStringLiteral("Title")}, 200}}), 1);
    scripted.Script(ScriptedWindows::Type(QStringLiteral("Road \"Trip\"")));
    Globals::SavePlaylistToItunes(QString(), list, 0);
    ASSERT_EQ(scripted.nameWindows.size(), 1);
    const Ref<NameWindow> window = scripted.nameWindows[0];
    EXPECT_EQ(window->action, QStringLiteral("saveplaylisttoitunes"));
    EXPECT_EQ(window->selStart, 0);
    EXPECT_EQ(window->selLength, QStringLiteral("Untitled Playlist").size());
    EXPECT_EQ(Globals::lastItunesSave.proposedName, QStringLiteral("Untitled Playlist"));
    ASSERT_EQ(scripted.actions.size(), 1);
    const ActionContainer& answer = scripted.actions[0];
    EXPECT_EQ(answer.Action, QStringLiteral("saveplaylisttoitunes"));
    EXPECT_TRUE(answer.Value[0].BooleanValue());
    EXPECT_EQ(answer.Value[2].StringValue(), QStringLiteral("Road \"Trip\""));

    // What the main window's action buffer then runs.
    Globals::SavePlaylistToItunesContinue(answer.Value[2].StringValue(), Globals::lastItunesSave.list.Get());
    ASSERT_EQ(Globals::lastItunesSave.sent.size(), 3);
    EXPECT_TRUE(Globals::lastItunesSave.sent[0]->source.contains(QStringLiteral("{name:\"Road \\\"Trip\\\"\"}")));
    EXPECT_TRUE(Globals::lastItunesSave.sent[1]->source.endsWith(
        QStringLiteral("add thefile to playlist \"Road \\\"Trip\\\"\"\nend timeout")));
    EXPECT_EQ(sentValues(),
              (QStringList{folder + QStringLiteral("/one.mp3"), folder + QStringLiteral("/Ünïcödé two.mp3")}));

    // A name cleared in the window makes "Untitled Playlist".
    Globals::SavePlaylistToItunesContinue(QString(), list);
    EXPECT_TRUE(Globals::lastItunesSave.sent[0]->source.contains(QStringLiteral("{name:\"Untitled Playlist\"}")));

    // A list filtered by a search sends the rows it shows only.
    view->SearchString(QStringLiteral("two"));
    list->Load(-1);
    ASSERT_EQ(list->ListCount(), 1);
    Globals::SavePlaylistToItunesContinue(QStringLiteral("Found"), list);
    EXPECT_EQ(sentValues(), QStringList{folder + QStringLiteral("/Ünïcödé two.mp3")});

    // A list without rows opens no window.
    dropList();
    makeList(filed({}), columns({{{QStringLiteral("Title")}, 200}}), 1);
    Globals::SavePlaylistToItunes(QStringLiteral("Empty"), list, 0);
    EXPECT_EQ(scripted.nameWindows.size(), 1);
}

} // namespace
