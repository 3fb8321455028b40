// The song-list menu's loading, editing and ordering choices: each item of
// the built menu, picked in the submenu that holds it, reaches its operation
// with its arguments (letter case aside); the sample slots exist only for
// the banks there are; "Clear BPMs" clears only the BPM.
#include "tests/ui/sampler/loadskept.h"
#include "songlisttest.h"

#include "tests/ui/songlist/edittest.h"

#include "base/globals/globalobjects.h"
#include "model/lists/plit.h"
#include "model/songs/song.h"
#include "model/transitions/playbackoptions.h"
#include "ui/recording/batchexport/individualexportview.h"
#include "ui/recording/batchexport/individualexportwin.h"
#include "ui/decks/deckaltview.h"
#include "ui/dialogs/editfieldwin.h"
#include "ui/library/filebrowsermodule.h"
#include "ui/library/singlefilebrowserwin.h"
#include "ui/lists/rearrange/secondrearrange.h"
#include "ui/lists/rearrange/freerect.h"
#include "ui/lists/rearrange/secondrearrangesc.h"
#include "ui/transitions/transviewsc.h"

#include <QCoreApplication>
#include <QDir>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using platform::New;
using platform::Ref;

namespace {

// The rows as the numbers of their generated titles "Title <n>".
QStringList numbersOf(const songListsc& list) { return edittest::rowsOf(list).replaceInStrings(QStringLiteral("Title "), QString()); }

// An alternative deck view that keeps what it was handed.
class RecordingAltView : public deckaltviewsc {
public:
    void OpenFileEs(const std::vector<Ref<plit>>& entries, std::int64_t mode) override
    {
        opened = entries;
        openMode = mode;
        ++calls;
    }
    void action(int code, const platform::Variant& v1, const platform::Variant& v2, const platform::Variant&,
                const platform::Variant&) override
    {
        if (code == 55)
            returned.emplace_back(v1.ObjectValue<platform::FolderItem>(), v2.StringValue());
    }
    std::vector<Ref<plit>> opened;
    std::int64_t openMode = -1;
    int calls = 0;
    std::vector<std::pair<Ref<platform::FolderItem>, QString>> returned;
};

class SongListChoices : public songlisttest::Fixture {
protected:
    // Each case starts and leaves with an empty list clipboard.
    void SetUp() override
    {
        songlisttest::Fixture::SetUp();
        Globals::songlistCopy.clear();
    }
    void TearDown() override
    {
        Globals::songlistCopy.clear();
        playbackOptions::deckaltview = {};
        if (const platform::Ref<individualexportwin> batch = individualexportwin::current())
            batch->Closer();
        if (editfieldwin::exists())
            editfieldwin::instance()->Close(false);
        songlisttest::Fixture::TearDown();
    }
    Ref<DMenu> menuOnRow(std::int64_t row)
    {
        mainList->listn(true, row);
        return window->songlistMenuBuild(row, mainList, 0, -1, QString());
    }
};

TEST_F(SongListChoices, RemoveDuplicatesKeepsTheLowestRowOfEachFile)
{
    // "Remove Duplicates" keeps the lowest of the rows that share a file.
    for (std::int64_t row = 0; row < mainList->ListCount(); ++row)
        mainList->plit(row)->oso->path(QStringLiteral("/music/%1.mp3").arg(row));
    mainList->plit(3)->oso->path(QStringLiteral("/music/1.mp3"));
    pick(menuOnRow(1), QStringLiteral("Order"), QStringLiteral("Remove Duplicates"));
    ASSERT_EQ(mainList->ListCount(), 4);
    EXPECT_EQ(mainList->plit(1)->oso->titlevalue, "Title 2");
    EXPECT_EQ(mainList->plit(2)->oso->titlevalue, "Title 3");
}

// "Copy" takes the menu's row into the list clipboard as a copy; "Paste"
// puts a new copy of it after the row the menu was opened on.
TEST_F(SongListChoices, CopyAndPasteCarryTheMenuRowThroughTheListClipboard)
{
    const Ref<plit> copied = mainList->plit(1);
    pick(menuOnRow(1), QString(), QStringLiteral("Copy"));
    ASSERT_EQ(Globals::songlistCopy.size(), 1);
    EXPECT_NE(Globals::songlistCopy[0], copied);
    EXPECT_EQ(Globals::songlistCopy[0]->oso, copied->oso);
    pick(menuOnRow(3), QString(), QStringLiteral("Paste"));
    ASSERT_EQ(mainList->ListCount(), 6);
    EXPECT_EQ(mainList->plit(4)->oso, copied->oso);
    EXPECT_NE(mainList->plit(4), Globals::songlistCopy[0]);
    EXPECT_EQ(mainList->plit(1), copied);
}

// The sort items order the list's rows by their key (with one row chosen,
// every row), and "Rearrange by Numbers..." opens the tool on the list.
TEST_F(SongListChoices, TheSortItemsOrderTheListAndTheRearrangeItemOpensTheTool)
{
    const QList<Ref<plit>> entries = Globals::MasterPlaylist->itemvalue;
    for (qsizetype n = 0; n < entries.size(); ++n) {
        entries[n]->oso->timev = double(100 - n);
        entries[n]->oso->track = (n * 2) % 5;
        entries[n]->Artist(QStringLiteral("A%1").arg((n * 3) % 5));
    }
    const auto order = [&] { return numbersOf(*mainList).join(QLatin1Char(' ')); };
    struct Case {
        const char* item;
        const char* order;
    };
    const Case cases[] = {
        {"Sort by Duration", "4 3 2 1 0"},
        {"Sort by Track Num", "0 3 1 4 2"},
        {"Sort by Artist", "0 2 4 1 3"},
        {"Sort by Title", "0 1 2 3 4"},
    };
    for (const Case& c : cases) {
        pick(menuOnRow(1), QStringLiteral("Order"), QString::fromLatin1(c.item));
        EXPECT_EQ(order().toStdString(), c.order) << c.item;
    }
    pick(menuOnRow(1), QStringLiteral("Order"), QStringLiteral("Rearrange by Numbers..."));
    ASSERT_TRUE(mainList->secondrearrangeviewp);
    ASSERT_TRUE(mainList->secondrearrangeviewp->freerectp);
    EXPECT_TRUE(mainList->secondrearrangeviewp->freerectp->IsVisible());
    EXPECT_EQ(mainList->secondrearrangep->Count(), 5);
    EXPECT_EQ(mainList->secondrearrangeviewp->returnto.Get().get(), mainHost.get());
    mainList->secondrearrangeviewp->presscancel();
}

TEST_F(SongListChoices, ShuffleAndSeparationsReorderTheList)
{
    // Artists A, B, A, A, B: each separation gives its own order, so the
    // item that ran shows in the rows ("Separation" is not "Separation 2").
    const char* artists[] = {"A", "B", "A", "A", "B"};
    for (int i = 0; i < 5; ++i)
        Globals::MasterPlaylist->itemvalue[i]->Artist(QString::fromLatin1(artists[i]));
    const auto rowsOf = [&] { return numbersOf(*mainList); };
    pick(menuOnRow(1), QStringLiteral("Order"), QStringLiteral("Separation"));
    EXPECT_EQ(rowsOf(), (QStringList{"0", "1", "2", "4", "3"}));
    mainList->UndoStateLoad(false);
    EXPECT_EQ(rowsOf(), (QStringList{"0", "1", "2", "3", "4"}));
    pick(menuOnRow(1), QStringLiteral("Order"), QStringLiteral("Separation 2"));
    EXPECT_EQ(rowsOf(), (QStringList{"0", "2", "1", "4", "3"}));

    // The shuffle puts copies of the same songs in every row.
    const QList<Ref<plit>> before = Globals::MasterPlaylist->itemvalue;
    pick(menuOnRow(1), QString(), QStringLiteral("Shuffle"));
    QStringList shuffled = rowsOf();
    shuffled.sort();
    EXPECT_EQ(shuffled, (QStringList{"0", "1", "2", "3", "4"}));
    for (const Ref<plit>& entry : Globals::MasterPlaylist->itemvalue)
        EXPECT_FALSE(before.contains(entry));
}

TEST_F(SongListChoices, LoadItemsHandTheSelectionToDecksSamplersAndWindows)
{
    auto deckE = New<RecordingAltView>();
    playbackOptions::deckaltview[2] = deckE;
    select(mainList, 1, 2);
    const Ref<plit> first = mainList->plit(1);
    const Ref<plit> second = mainList->plit(2);
    const auto menu = [&] { return window->songlistMenuBuild(1, mainList, 0, -1, QString()); };

    pick(menu(), QStringLiteral("Load to Deck"), QStringLiteral("Load to Deck E"), QStringLiteral("load to deck e"));
    ASSERT_EQ(deckE->calls, 1);
    EXPECT_EQ(deckE->opened, (std::vector<Ref<plit>>{first, second}));
    EXPECT_EQ(deckE->openMode, 0);
    // Deck D has no view here: nothing happens, nothing fails.
    pick(menu(), QStringLiteral("Load to Deck"), QStringLiteral("Load to Deck D"));
    EXPECT_EQ(deckE->calls, 1);

    // The fifth slot of the first bank, the first of the third: the first
    // selected entry.
    pick(menu(), QStringLiteral("Load to Samples"), QStringLiteral("Load to Samples 1: 5"));
    pick(menu(), QStringLiteral("Load to Samples"), QStringLiteral("Load to Samples 3: 1"),
         QStringLiteral("LOAD TO SAMPLES 3: 1"));
    using Load = std::pair<std::int64_t, Ref<plit>>;
    EXPECT_EQ(samplerkit::loadsOf(sampmo::Main[0]), (std::vector<Load>{{4, first}}));
    EXPECT_EQ(sampmo::Main[0]->editorsetflag1, 1);
    EXPECT_EQ(samplerkit::loadsOf(sampmo::Main[2]), (std::vector<Load>{{0, first}}));
    EXPECT_TRUE(samplerkit::loadsOf(sampmo::Main[1]).empty());
    // A bank past the number of banks names no slot.
    sampmo::Main[3] = New<SamplerClass>(3);
    sampmo::Main[3]->display = New<samplerkit::LoadsKept>();
    pick(menu(), QStringLiteral("Load to Samples"), QStringLiteral("Load to Samples 3: 5"),
         QStringLiteral("Load to Samples 4: 1"));
    EXPECT_TRUE(samplerkit::loadsOf(sampmo::Main[3]).empty());
    EXPECT_EQ(samplerkit::loadsOf(sampmo::Main[2]).size(), 1u);

    pick(menu(), QStringLiteral("Misc"), QStringLiteral("Batch Process Effects/Tempo Singly..."));
    {
        const Ref<individualexportview> batch = individualexportwin::openView();
        ASSERT_TRUE(batch) << "the batch export window opens";
        EXPECT_EQ(batch->thelist, Ref<songListsc>(mainList));
        EXPECT_EQ(batch->playlistMode, 0);
        EXPECT_TRUE(individualexportwin::current()->IsVisible());
        individualexportwin::current()->Closer();
    }

    pick(menu(), QStringLiteral("Info"), QStringLiteral("Edit Fields..."));
    ASSERT_TRUE(editfieldwin::exists());
    const Ref<editfieldwin> editor = editfieldwin::instance();
    EXPECT_EQ(editor->list, Ref<songListsc>(mainList));
    EXPECT_EQ(editor->s, (std::vector<Ref<Song>>{first->Song(), second->Song()}));
    EXPECT_TRUE(editor->IsVisible());
}

TEST_F(SongListChoices, ClearBPMsClearsTheSelectedSongsBPMAlone)
{
    for (std::int64_t row = 0; row < 5; ++row)
        mainList->plit(row)->oso->bpm = 120 + double(row);
    select(mainList, 1, 2);
    pick(window->songlistMenuBuild(1, mainList, 0, -1, QString()), QStringLiteral("Misc"),
         QStringLiteral("Clear BPMs"));
    EXPECT_EQ(mainList->plit(0)->oso->bpm, 120);
    EXPECT_EQ(mainList->plit(1)->oso->bpm, 0);
    EXPECT_EQ(mainList->plit(2)->oso->bpm, 0);
    EXPECT_EQ(mainList->plit(3)->oso->bpm, 123);
    EXPECT_EQ(mainList->plit(1)->oso->titlevalue, QStringLiteral("Title 1"));
    EXPECT_EQ(mainList->ListCount(), 5) << "the list is loaded again whole";
}

TEST_F(SongListChoices, PlaylistStartAndTransitionItemsMoveTheMainPlaylistsMarks)
{
    Globals::MixModeValue = 2;
    mawra::fadeview = New<transViewsc>();
    mainList->listn(true, 3);
    pick(window->songlistMenuBuild(3, mainList, 0, -1, QString()), QString(), QStringLiteral("Set Playlist Start"));
    EXPECT_EQ(mainList->rTopRow, 3);

    // The transition view goes to the selected entry, counted from the start.
    mainList->listn(true, 4);
    pick(window->songlistMenuBuild(4, mainList, 0, -1, QString()), QString(), QStringLiteral("Edit Transition"));
    EXPECT_EQ(mainList->audioNavi, 1);
}

TEST_F(SongListChoices, OpenFileAsksForAFileForTheDeckViewThatHostsTheList)
{
    auto deckC = New<RecordingAltView>();
    deckC->list = mainList;
    playbackOptions::deckaltview[0] = deckC;
    // Outside the rows only the file item; on a row it comes last.
    EXPECT_EQ(texts(window->songlistMenuBuild(7, mainList, 0, -1, QString())),
              QStringList{QStringLiteral("Open File...")});
    const QStringList onRow = texts(menuOnRow(1));
    EXPECT_EQ(onRow.back(), QStringLiteral("Open File..."));
    EXPECT_EQ(onRow[onRow.size() - 2], QStringLiteral("-"));

    // The chooser comes up from the event loop, asking for a file to open;
    // the file goes back to the deck view.
    const auto file = New<platform::FolderItem>(QDir::home().filePath(QStringLiteral("chosen.wav")));
    int asked = 0;
    FileBrowserModule::SetChooser([&](const FileBrowserModule::ChooserRequest& request) {
        ++asked;
        EXPECT_EQ(request.openFile, 1);
        return file;
    });
    pick(menuOnRow(1), QString(), QStringLiteral("Open File..."));
    ASSERT_TRUE(SingleFileBrowserWin::exists());
    EXPECT_EQ(SingleFileBrowserWin::instance()->returnto, Ref<sc>(deckC));
    for (int i = 0; i < 50 && asked == 0; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    FileBrowserModule::SetChooser({});
    EXPECT_EQ(asked, 1);
    ASSERT_EQ(deckC->returned.size(), 1u);
    EXPECT_EQ(deckC->returned[0].first->NativePath(), file->NativePath());
    EXPECT_EQ(deckC->returned[0].second, QStringLiteral("openfile"));
    deckC->list = nullptr;
}

} // namespace
