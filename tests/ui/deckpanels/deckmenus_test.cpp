// The deck player panel's menus, drops, file chooser answer and group
// filter, on two panels of the real engine's decks driven through the host
// canvas: the layout menu of a right click on the background and its
// choices in the current tab, the options menu's limiter, a title dragged
// from the other panel or from its own, the chosen file loaded onto the
// on-screen deck, and the jog wheel or the artwork.
#include "tests/support/deckslots.h"
#include "tests/support/mainplaylist.h"
#include "tests/support/playlistfilessources.h"
#include "tests/support/mawrequests.h"
#include "deckeventstest.h"

#include "model/bridge/filemod.h"
#include "model/decks/pplasettings.h"
#include "ui/decks/display/deckart.h"
#include "ui/decks/playerjogwheelra.h"
#include "ui/kit/controls/internaldragitem.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/labels/labelsc.h"
#include "ui/kit/menus/dmenu.h"

using namespace deckeventstest;
using platform::New;
using platform::Ref;
using platform::Variant;

namespace {

class PlayerPanelMenus : public Fixture {
protected:
    // What the title's playlist-files menu reads.
    guitest::PlaylistFilesSources menuSources;

    QStringList menuRows() const
    {
        QStringList rows;
        if (canvas->CurrentMenu)
            for (const Ref<DMenuitem>& item : canvas->CurrentMenu->Items)
                rows << item->text + (item->Checked ? "*" : "");
        return rows;
    }
    // A drag of panel `from`'s title, dropped on an empty place of panel 0.
    void dragTitle(std::int64_t from)
    {
        const QPoint title = at(panels[std::size_t(from)]->Title, from);
        const QPoint target(345, 50);
        press(title);
        QTest::mouseMove(canvas->canvas(), title + QPoint(6, 0));
        QTest::mouseMove(canvas->canvas(), target);
        release(target);
    }
    static QString loadedPath(const Ref<ppla>& deck)
    {
        return deck->TheItem && deck->TheItem->Song() ? deck->TheItem->Song()->path() : QString();
    }
};

TEST_F(PlayerPanelMenus, ARightClickOnTheBackgroundOpensTheLayoutMenuOfTheTab)
{
    ASSERT_NO_FATAL_FAILURE(build(false));
    const Ref<PlayerContainer>& p = panels[0];
    const QPoint background(345, 50);
    click(background);
    EXPECT_FALSE(canvas->CurrentMenu) << "a left click opens nothing";
    click(at(p->curp), Qt::RightButton);
    EXPECT_FALSE(canvas->CurrentMenu) << "a right click on a control opens no layout menu";
    // The title's right click opens the deck's playlist files menu instead.
    click(at(p->Title), Qt::RightButton);
    ASSERT_TRUE(canvas->CurrentMenu);
    EXPECT_EQ(canvas->CurrentMenu->name, "viewplaylistfiles");
    canvas->StopMenu(false, true);
    click(at(p->Title));
    EXPECT_FALSE(canvas->CurrentMenu) << "a left click on the title opens nothing";

    tab->boolv[3] = true;  // looping
    tab->boolv[5] = true;  // smaller: never checked
    tab->boolv[11] = true; // the waveform hidden
    click(background, Qt::RightButton);
    ASSERT_TRUE(canvas->CurrentMenu);
    EXPECT_EQ(menuRows(), QStringList({"Smaller", "Looping*", "Looping Memory", "Bookmarks", "Waveform",
                                       "Entire Wave (2)"}));
    EXPECT_EQ(canvas->CurrentMenu->returnto(), p);
    canvas->DrawAll(nullptr, false, 0);
    EXPECT_TRUE(guitest::saveScreen(QStringLiteral("ui-deck-panels"), QStringLiteral("deckevents-layoutmenu"),
                                    canvas->canvas()->grab().toImage()));
    canvas->StopMenu(false, true);

    // Each item by its place toggles its flag and lays the window out again.
    const std::size_t flags[] = {5, 3, 7, 4, 11, 8};
    for (std::int64_t k = 0; k < 6; ++k) {
        SCOPED_TRACE(k);
        const auto before = tab->boolv;
        const std::int64_t passes = maw::UpdUICount;
        auto menu = New<DMenu>();
        for (const char* text : {"Smaller", "Looping", "Looping Memory", "Bookmarks", "Waveform", "Entire Wave (2)"})
            menu->AddItem(QString::fromLatin1(text), QString());
        menu->SelectedItem(k);
        p->MenuSelectionev(menu);
        auto expected = before;
        expected[flags[k]] = !expected[flags[k]];
        EXPECT_EQ(tab->boolv, expected);
        EXPECT_EQ(maw::UpdUICount, passes + 1);
    }
    // Each flag turned once: the waveform shown again checks "Waveform".
    click(background, Qt::RightButton);
    EXPECT_EQ(menuRows(), QStringList({"Smaller", "Looping", "Looping Memory*", "Bookmarks*", "Waveform*",
                                       "Entire Wave (2)*"}));
}

TEST_F(PlayerPanelMenus, TheOptionsMenusLimiterFlipsTheDecksSwitch)
{
    ASSERT_NO_FATAL_FAILURE(build(false));
    const Ref<PlayerContainer>& p = panels[0];
    pplaSettings& settings = *decks[0]->Settingsp;
    const auto choose = [&] {
        auto menu = New<DMenu>();
        menu->name = QStringLiteral("plaopts");
        menu->AddItem(QStringLiteral("Limiter"), QString());
        menu->SelectedItem(0);
        const std::int64_t passes = maw::UpdUICount;
        p->MenuSelectionev(menu);
        EXPECT_EQ(maw::UpdUICount, passes) << "no layout pass for the options menu";
    };
    struct Case {
        std::int64_t before, after;
    };
    for (const Case c : {Case{0, 1}, Case{1, 0}, Case{3, -2}}) {
        settings.intv[0] = c.before;
        choose();
        EXPECT_EQ(settings.intv[0], c.after) << c.before;
    }
    EXPECT_EQ(decks[1]->Settingsp->intv[0], 0) << "the other deck keeps its switch";
}

TEST_F(PlayerPanelMenus, TheOtherPanelsTitleDroppedLoadsItsEntryTheOwnTitleDoesNothing)
{
    guitest::MawRequests requests;
    ASSERT_NO_FATAL_FAILURE(build());
    const QString first = loadedPath(decks[0]);
    const QString second = loadedPath(decks[1]);
    ASSERT_TRUE(first.endsWith("a.wav"));
    ASSERT_TRUE(second.endsWith("b.wav"));
    ASSERT_EQ(panels[1]->Title->dragPlitItem, decks[1]->TheItem) << "the title drags the loaded entry";

    dragTitle(0);
    EXPECT_TRUE(requests.userLoads.empty()) << "the own title (\"title_0\") loads nothing";
    EXPECT_EQ(loadedPath(decks[0]), first);

    dragTitle(1);
    ASSERT_EQ(requests.userLoads.size(), 1u) << "\"title_1\" on panel 0 loads";
    EXPECT_EQ(requests.userLoads[0].first, 0);
    EXPECT_EQ(loadedPath(decks[0]), second);
    EXPECT_NE(decks[0]->TheItem, decks[1]->TheItem) << "the deck holds a copy";

    // The origin is compared without regard to case.
    auto own = New<InternalDragItem>(QStringLiteral("title"));
    own->Origin = QStringLiteral("TITLE_0");
    own->plit.push_back(decks[1]->TheItem);
    panels[0]->DropObject(own);
    EXPECT_EQ(requests.userLoads.size(), 1u);
}

TEST_F(PlayerPanelMenus, TheChosenFileGoesToTheRowOfThePlayerOfTheOnScreenDeck)
{
    ASSERT_NO_FATAL_FAILURE(build(false));
    const guitest::SwappedDecks swapped;
    bindAll();
    const Ref<platform::FolderItem> file = wave("chosen.wav");
    // The chooser's file becomes an entry only as a known audio type.
    const QStringList savedTypes = filemod::fileExtensionsmac;
    filemod::fileExtensionsmac = {QStringLiteral("WAV")};
    // In the automatic mix the chosen file joins the main playlist at the
    // row of the deck the panel shows: player 1 plays now, so its row is
    // the current one, above the two entries already there.
    const Ref<songListsc> savedMain = mawra::sublist;
    const Ref<plit> a = New<plit>(New<Song>());
    const Ref<plit> b = New<plit>(New<Song>());
    const Ref<songListsc> mainList = guitest::mainPlaylistOf({a, b});
    mawra::sublist = mainList;
    // What the chooser opened for "Open File..." hands back to the panel.
    panels[0]->action(55, Variant(file), Variant(QStringLiteral("openfile")), Variant(QString()),
                      Variant(std::int64_t(0)));
    ASSERT_EQ(mainList->ListCount(), 3);
    EXPECT_TRUE(mainList->plit(0)->oso->path().endsWith("chosen.wav"))
        << "panel 0 shows player 1, the now-playing deck";
    EXPECT_EQ(mainList->plit(1)->oso, a->oso);
    EXPECT_EQ(mainList->plit(2)->oso, b->oso);
    EXPECT_FALSE(decks[0]->TheItem) << "nothing is loaded in the automatic mix";
    EXPECT_FALSE(decks[1]->TheItem);

    // Only code 55 with the key "openfile", in any case, loads.
    struct Case {
        std::int64_t code;
        const char* key;
        bool loads;
    };
    for (const Case c : {Case{55, "OpenFile", true}, Case{54, "openfile", false}, Case{55, "other", false}}) {
        SCOPED_TRACE(c.key);
        const std::int64_t before = mainList->ListCount();
        panels[0]->actione_plain(c.code, Variant(file), Variant(QString::fromLatin1(c.key)));
        EXPECT_EQ(mainList->ListCount(), before + (c.loads ? 1 : 0));
    }
    // A file for which no entry can be made is left alone.
    filemod::fileExtensionsmac.clear();
    const std::int64_t before = mainList->ListCount();
    panels[0]->actione_plain(55, Variant(file), Variant(QStringLiteral("openfile")));
    EXPECT_EQ(mainList->ListCount(), before);
    filemod::fileExtensionsmac = savedTypes;
    mawra::sublist = savedMain;
}

TEST_F(PlayerPanelMenus, TheArtworkSettingShowsEitherTheJogWheelOrTheArtwork)
{
    ASSERT_NO_FATAL_FAILURE(build(false));
    const Ref<PlayerContainer>& p = panels[0];
    struct Case {
        bool artwork;
        std::int64_t group;
        bool leftOut;
    };
    const Case cases[] = {
        {false, 0, false}, {false, 1, false}, {false, 2, true}, {false, 3, true},
        {true, 0, false},  {true, 1, true},   {true, 2, false}, {true, -1, true},
    };
    for (const Case& c : cases) {
        tab->ShowArtworkWithinDeck = c.artwork;
        EXPECT_EQ(p->DontAcceptGroup(7, c.group), c.leftOut) << c.artwork << " group " << c.group;
    }
    // On the canvas: the jog wheel's place takes no press while the artwork
    // is shown there instead.
    for (bool artwork : {false, true}) {
        tab->ShowArtworkWithinDeck = artwork;
        EXPECT_EQ(p->Dontacceptgroupm(platform::Ref<sc>(p->jog)), artwork);
        EXPECT_EQ(p->Dontacceptgroupm(platform::Ref<sc>(p->miniartwork)), !artwork);
    }
}

} // namespace
