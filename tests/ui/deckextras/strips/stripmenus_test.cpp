// The menus the deck strip opens and what their choices do: the split file
// menu on the main playlist's song list, the loop memory menu's copy, paste
// and set, the deck options menu from a deck-view strip, and the chosen
// file's answer reaching the strip's alternative deck view.
#include "stripstest.h"

#include "model/bridge/filemod.h"
#include "model/lists/playlistkinds.h"
#include "model/lists/plitli.h"
#include "platform/folderitem.h"
#include "tests/support/wavefile.h"
#include "ui/decks/deckaltview.h"
#include "model/library/tabmodule.h"
#include "ui/kit/lists/plistertsyd.h"
#include "model/lists/plitlivie.h"
#include "ui/lists/songlistsc.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace stripstest;
using platform::New;
using platform::Ref;

namespace {

// An alternative deck view that writes down the entries it is given.
class DeckView : public deckaltviewsc {
public:
    void OpenFileEs(const std::vector<Ref<plit>>& entries, std::int64_t mode) override
    {
        for (const Ref<plit>& e : entries)
            opened.append(e->Song()->path() + "@" + QString::number(mode));
    }
    QStringList opened;
};

class StripMenus : public Fixture {
protected:
    void SetUp() override
    {
        Fixture::SetUp();
        savedHost = mawra::sublistview;
        tabmodule::libraries() = {New<plitLibrary>()};
        tabmodule::curlib = 0;
    }
    void TearDown() override
    {
        mawra::sublistview = savedHost;
        tabmodule::libraries().clear();
        Fixture::TearDown();
    }
    // The main playlist's song list showing entries of these titles; the
    // entry titled "B" is loaded on the deck.
    Ref<songListsc> mainPlaylist(const QStringList& titles)
    {
        auto playlist = Module2::NewEditPlaylist();
        for (const QString& t : titles) {
            const Ref<plit> e = entry(t);
            e->Song()->LibraryUniqueID = ++ids;
            playlist->itemvalue.append(e);
            if (t == "B")
                deck->TheItem = e;
        }
        auto list = New<songListsc>();
        list->Construct();
        list->LoadPlaylist(New<plitlivie>(playlist), -1);
        auto host = New<plistertsyd>();
        host->Item = list;
        mawra::sublistview = host;
        return list;
    }
    static QStringList rows(const songListsc& list)
    {
        QStringList out;
        for (std::int64_t row = 0; row < std::int64_t(list.VisibleItem.size()); ++row)
            out.append(list.plit(row)->Song()->titlevalue);
        return out;
    }

    std::int64_t ids = 500;
    Ref<plistertsyd> savedHost;
};

} // namespace

TEST_F(StripMenus, SplitMarkersToMultipleInsertsThePartsAfterTheRowAndMergeJoinsThem)
{
    const Ref<songListsc> list = mainPlaylist({"A", "B", "C"});
    const Ref<splitterViewsc> s = strip(0);
    const Ref<plit> whole = deck->TheItem;
    whole->spPre = {90, 30};
    whole->spIndex = 2;

    click(s, "split");
    ASSERT_TRUE(open());
    EXPECT_EQ(open()->name, "split file menu");
    EXPECT_EQ(texts(open()), QStringList({"Split Markers to Multiple", "Merge Previously Split to One", "-",
                                          "Bookmarks to Splitter Markers"}));
    EXPECT_TRUE(guitest::saveScreen("ui-deck-extras", "strip-split-file-menu", screen()));
    choose("Split Markers to Multiple");

    EXPECT_EQ(rows(*list), QStringList({"A", "B", "B", "B", "C"}));
    EXPECT_EQ(list->plit(1), whole);
    EXPECT_EQ(whole->spEnd, 30) << "the entry now ends at its first marker";
    const Ref<plit> second = list->plit(2);
    const Ref<plit> third = list->plit(3);
    EXPECT_EQ(second->pstarttime, 30);
    EXPECT_EQ(second->spEnd, 90);
    EXPECT_EQ(third->pstarttime, 90);
    EXPECT_EQ(third->spEnd, 0) << "the last part plays to the end";
    EXPECT_EQ(second->spID, whole->spID);
    EXPECT_EQ(whole->spIndex, 0);
    EXPECT_EQ(deck->cues, 1);

    // The selected parts of the song become one entry again.
    for (std::int64_t row : {1, 2, 3})
        list->Current->Selected.insert(list->VisibleItem[std::size_t(row)], true);
    click(s, "split");
    choose("Merge Previously Split to One");
    EXPECT_EQ(rows(*list), QStringList({"A", "B", "C"}));
    EXPECT_EQ(whole->spEnd, 0);

    // With no markers nothing is inserted, yet the part is reset and the deck
    // cued.
    whole->spPre.clear();
    whole->spIndex = 3;
    deck->cues = 0;
    click(s, "split");
    choose("Split Markers to Multiple");
    EXPECT_EQ(rows(*list), QStringList({"A", "B", "C"}));
    EXPECT_EQ(whole->spIndex, 0);
    EXPECT_EQ(deck->cues, 1);

    // Without an entry no choice does anything.
    deck->TheItem = nullptr;
    deck->cues = 0;
    click(s, "split");
    choose("Split Markers to Multiple");
    EXPECT_EQ(rows(*list), QStringList({"A", "B", "C"}));
}

TEST_F(StripMenus, BookmarksBecomeSplitterMarkers)
{
    const Ref<splitterViewsc> s = strip(0);
    struct Case {
        const char* what;
        std::vector<double> points; // after the song's own start at index 0
        QList<double> markersAfter;
        double startAfter;
    };
    const std::vector<Case> cases{
        {"cue points at 40 s and 15 s, sorted", {40, 15}, {15, 40}, -1},
        {"only the song's own start: the markers stay", {}, {50}, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Ref<plit>& e = deck->TheItem;
        QList<Ref<bookmarkp>>& points = e->Song()->pstarttime.edit();
        points = {New<bookmarkp>(7.0)};
        for (double p : c.points)
            points.append(New<bookmarkp>(p));
        e->pstarttime = 5;
        e->spPre = {50};
        e->spIndex = 1;
        deck->cues = 0;
        click(s, "split");
        choose("Bookmarks to Splitter Markers");
        EXPECT_EQ(e->spPre, c.markersAfter);
        EXPECT_EQ(e->pstarttime, c.startAfter);
        EXPECT_EQ(e->spIndex, 0);
        EXPECT_EQ(deck->cues, 1);
    }
}

TEST_F(StripMenus, TheLoopMemoryMenuCopiesPastesAndSets)
{
    const Ref<splitterViewsc> s = strip(2);
    const auto memory = [](double start, double length, double fade, double sample, const QString& name) {
        auto m = New<bookmarkpl>(start, name);
        m->l = length;
        m->cr = fade;
        m->val[0] = sample;
        return m;
    };
    const Ref<plit> first = deck->TheItem;
    first->Song()->loopp = {memory(12, 4, 0.5, 1, "Drop")};

    // Paste with nothing copied does nothing.
    click(s, "cue", Qt::RightButton);
    ASSERT_TRUE(open());
    EXPECT_EQ(open()->name, "cuer");
    EXPECT_EQ(texts(open()), QStringList({"Copy", "Paste", "Set"}));
    EXPECT_EQ(open()->returnto(), Ref<sc>(s));
    EXPECT_TRUE(guitest::saveScreen("ui-deck-extras", "strip-loop-memory-menu", screen()));
    choose("Paste");
    EXPECT_EQ(first->Song()->loopp[0]->p, 12);

    click(s, "cue", Qt::RightButton);
    choose("Copy");
    ASSERT_TRUE(s->copiedloop);
    EXPECT_NE(s->copiedloop, first->Song()->loopp[0]) << "a copy, not the memory itself";
    first->Song()->loopp[0]->p = 99;

    // Pasted into the current memory of another song on the deck.
    deck->TheItem = entry("Other");
    deck->LoopInstance->cr = 0;
    deck->LoopInstance->val[0] = 0;
    click(s, "cue", Qt::RightButton);
    choose("Paste");
    const Ref<bookmarkpl> pasted = deck->TheItem->Song()->loopp[0];
    ASSERT_TRUE(pasted);
    EXPECT_EQ(pasted->p, 12);
    EXPECT_EQ(pasted->l, 4);
    EXPECT_EQ(pasted->cr, 0.5);
    EXPECT_EQ(pasted->val[0], 1);
    EXPECT_EQ(pasted->s, "Drop");
    EXPECT_EQ(deck->LoopInstance->cr, 0.5) << "the deck's loop takes the memory's crossfade";
    EXPECT_EQ(deck->LoopInstance->val[0], 1);

    // Set stores the deck's current loop into the current memory.
    engineLoop(20, 2);
    click(s, "cue", Qt::RightButton);
    choose("Set");
    EXPECT_NEAR(pasted->p, 20, 1e-4);
    EXPECT_NEAR(pasted->l, 2, 1e-4);
    EXPECT_EQ(pasted->s, "Drop");

    // Without an entry none of them does anything.
    deck->TheItem = nullptr;
    for (const char* item : {"Copy", "Paste", "Set"}) {
        click(s, "cue", Qt::RightButton);
        choose(item);
    }
    EXPECT_NEAR(pasted->p, 20, 1e-4);
}

TEST_F(StripMenus, TheOptionsButtonOpensTheDeckMenuAndAChosenFileGoesToTheDeckView)
{
    const Ref<splitterViewsc> s = strip(1, 1);
    click(s, "options");
    ASSERT_TRUE(open());
    EXPECT_EQ(open()->name, "plaopts");
    EXPECT_EQ(open()->returnto(), Ref<sc>(s));
    EXPECT_GE(rowOf(open(), "Record This"), 0);
    EXPECT_TRUE(guitest::saveScreen("ui-deck-extras", "strip-deckview-options", screen()));
    choose("Limiter");
    EXPECT_EQ(deck->Settingsp->intv[0], 1);

    const std::string path = std::string(std::getenv("HOME")) + "/chosen.wav";
    writeWave16(path, 4410, 44100, [](std::uint32_t) { return std::pair<std::int16_t, std::int16_t>{0, 0}; });
    const auto file = New<platform::FolderItem>(QString::fromStdString(path));
    // The file becomes an entry only as a known audio type.
    const QStringList savedTypes = filemod::fileExtensionsmac;
    filemod::fileExtensionsmac = {QStringLiteral("WAV")};
    // Without a deck view the file goes nowhere.
    s->action(55, platform::Variant(file), QStringLiteral("openfile"), QString(), 0);

    auto view = New<DeckView>();
    s->deckalt = view;
    s->action(55, platform::Variant(file), QStringLiteral("other"), QString(), 0);
    s->action(54, platform::Variant(file), QStringLiteral("openfile"), QString(), 0);
    EXPECT_TRUE(view->opened.isEmpty()) << "another request or kind is ignored";
    s->action(55, platform::Variant(file), QStringLiteral("OpenFile"), QString(), 0);
    ASSERT_EQ(view->opened.size(), 1);
    EXPECT_TRUE(view->opened[0].endsWith("chosen.wav@0")) << view->opened[0].toStdString();
    // A file that gives no entry is left alone.
    filemod::fileExtensionsmac.clear();
    s->action(55, platform::Variant(file), QStringLiteral("openfile"), QString(), 0);
    EXPECT_EQ(view->opened.size(), 1);
    filemod::fileExtensionsmac = savedTypes;
}
