// The deck's options menu, opened from the options control of a deck strip
// and of a player panel, and the deck and loop-panel sync menus, each opened
// on the main window's real canvas and chosen with clicks on its drawn rows;
// the notes window and the repeat-one flag of a deck.
#include "tests/support/deckslots.h"
#include "menustest.h"

#include "base/globals/globalsettings.h"
#include "composition/complayer.h"
#include "model/tempomodes/bpmlib.h"
#include "model/transitions/playbackoptions.h"
#include "ui/decks/deckaltview.h"
#include "ui/decks/deckoptionsmenu.h"
#include "ui/decks/deckviews.h"
#include "ui/kit/dialogs/edittextwin.h"
#include "ui/kit/values/displays/digitdisplayscra.h"
#include "ui/kit/widgets/panels/splitterviewsc.h"
#include "ui/registry/mawra.h"
#include "ui/decks/syncmenus.h"
#include "ui/decks/decknotes.h"

#include <array>

using menustest::Deck;
using platform::New;
using platform::Ref;

namespace {

class DeckMenus : public menustest::Fixture {
protected:
    void SetUp() override
    {
        menustest::Fixture::SetUp();
        Globals::BPMDetectionDecimal = 1;
        Globals::samewavezoom = false;
        // Seven decks, whose indices 0 to 6 appear in the menus as the letters A to G.
        for (std::size_t i = 0; i < decks.size(); ++i)
            decks[i] = Deck::made(std::int64_t(i));
        mawra::pla = {decks[0], decks[1]};
        guitest::showDecks(0, 1);
        // Decks A and B stand in the main list and the others in these views, from index 2 on. The
        // array of views may hold at most five entries, or i + 2 would run past the seven decks.
        for (std::size_t i = 0; i < playbackOptions::deckaltview.size(); ++i) {
            playbackOptions::deckaltview[i] = New<deckaltviewsc>();
            playbackOptions::deckaltview[i]->pla = decks[i + 2];
        }
        // A plain panel that stands in for the control the sync menus are opened from; the menus
        // only need something on the canvas to belong to.
        sync = hosttest::Fixture::filled(platform::Color{90, 90, 160}, 0, 0, 60, 20);
        canvas->adder(0, sync, 40, 40, false, false);
        canvas->Show();
    }
    void TearDown() override
    {
        // The global lists let go of the decks before these are destructed, so nothing reached
        // through them finds a destructed deck.
        mawra::pla.clear();
        mawra::horizontalwave = {};
        playbackOptions::deckaltview = {};
        for (const Ref<Deck>& deck : decks)
            deck->Destruct();
        Globals::samewavezoom = false;
        menustest::Fixture::TearDown();
    }
    // Clicks the options control of the panel.
    void clickOptions(const Ref<sc>& options)
    {
        // The click goes to a point a little inside the control, taken from its real position on
        // the canvas, so the same helper serves both panels.
        QTest::mouseClick(view(), Qt::LeftButton, {},
                          QPoint(int(options->RealLeftout() + 10), int(options->RealTopout() + 7)));
        ASSERT_TRUE(open()) << "the options control opens no menu";
    }
    // The labels of the decks the menu's items name, for the prefix and
    // suffix, in menu order.
    static QString lettersIn(const QStringList& items, const QString& prefix, const QString& suffix)
    {
        // The length check demands exactly one character between prefix and suffix. With "Sync to
        // " and " Loop" the item "Sync to B Loop" has 8 + 1 + 5 characters and gives B, while a
        // longer label is passed over and its letter is missing from the result.
        QString letters;
        for (const QString& item : items)
            if (item.startsWith(prefix) && item.endsWith(suffix) && item.size() == prefix.size() + 1 + suffix.size())
                letters += item.mid(prefix.size(), 1);
        return letters;
    }

    std::array<Ref<Deck>, 7> decks;
    Ref<sc> sync;
};

} // namespace

TEST_F(DeckMenus, TheOptionsMenuOfTheStripOffersRecordingAndThePlayerPanelDoesNot)
{
    // The two panels differ in their class alone and show the same deck, so a difference between
    // their menus comes from the kind of panel and not from the deck's state.
    auto strip = New<splitterViewsc>();
    strip->wid = 300;
    strip->hei = 24;
    auto panel = New<PlayerContainer>();
    panel->wid = 300;
    panel->hei = 24;
    // Plain panels in the panel colour.
    strip->isUIdevicev = true;
    panel->isUIdevicev = true;
    // addOptions creates the control and leaves it in the panel's options member, which the cases
    // below read; it has to run before the table is built.
    deckoptions::addOptions(strip, decks[0], 270, 5);
    deckoptions::addOptions(panel, decks[0], 270, 5);
    canvas->adder(0, strip, 20, 100, false, false);
    canvas->adder(0, panel, 20, 300, false, false);
    canvas->DrawAll(nullptr, false, 0);

    // The strip's list without its recording row. The case that uses it has a recording deck, so
    // the row is missing because of the panel.
    const QStringList panelItems{"Open File...", "Song Info...", "Comment...", "-", "Limiter", "Same Wave Zoom"};
    struct Case {
        const char* what;
        Ref<sc> options;
        bool recording;
        std::int64_t limiter;
        QStringList items;
        QString grab;
    };
    for (const Case& c : {
             Case{"a recording deck's strip", strip->options, true, 1,
                  {"Open File...", "Record This Stop", "Song Info...", "Comment...", "-", "Limiter", "Same Wave Zoom"},
                  "plaopts-strip-recording"},
             Case{"a deck strip", strip->options, false, 0,
                  {"Open File...", "Record This", "Song Info...", "Comment...", "-", "Limiter", "Same Wave Zoom"}, ""},
             Case{"the player panel of a recording deck", panel->options, true, 1, panelItems, "plaopts-player-panel"},
         }) {
        // The deck's state is set before the click, because label and check mark are compared with
        // what the menu shows once it is open.
        decks[0]->recording = c.recording;
        decks[0]->Settingsp->intv[0] = c.limiter;
        clickOptions(c.options);
        const Ref<DMenu> menu = open();
        EXPECT_EQ(menu->name, "plaopts") << c.what;
        EXPECT_EQ(texts(menu), c.items) << c.what;
        EXPECT_EQ(menu->returnto(), c.options == strip->options ? Ref<sc>(strip) : Ref<sc>(panel)) << c.what;
        // The row is looked up by its label, since "Limiter" stands one row lower in the strip's
        // menu than in the player panel's.
        EXPECT_EQ(menu->Items[std::size_t(rowOf(menu, "Limiter"))]->Checked, c.limiter == 1) << c.what;
        EXPECT_FALSE(menu->Items[std::size_t(rowOf(menu, "Same Wave Zoom"))]->Checked) << c.what;
        EXPECT_GT(menu->top, c.options->RealTopout()) << c.what << ": the menu opens below the control";
        if (!c.grab.isEmpty())
            EXPECT_TRUE(guitest::saveScreen("app-uicore", c.grab, screen()));
        // Closes the menu without a choice, so that the next click opens a new one for the next
        // state.
        canvas->StopMenu(true, false);
    }

    // The choices, on either panel: the limiter switches and reaches the
    // engine block, twice back; the recording starts or stops; the common
    // zoom takes the second wave view's zoom only when it comes on.
    decks[0]->Settingsp->intv[0] = 0;
    // Forgets the engine calls recorded so far, so that the first one found below comes from this
    // choice.
    VortaStandin::clear();
    clickOptions(panel->options);
    choose("Limiter");
    EXPECT_EQ(decks[0]->Settingsp->intv[0], 1);
    // The engine gets the deck's own settings block, index 0 and the new value 1, matching the
    // field checked just before.
    EXPECT_EQ(VortaStandin::calls({"pplaSetting_setival"}).front(),
              VortaStandin::line("pplaSetting_setival", decks[0]->Settingsp->p, 0, 1));
    // Opened on the other panel this time: the check mark comes from the deck's setting, so a
    // change made on one panel shows on both.
    clickOptions(strip->options);
    EXPECT_TRUE(open()->Items[std::size_t(rowOf(open(), "Limiter"))]->Checked);
    choose("Limiter");
    EXPECT_EQ(decks[0]->Settingsp->intv[0], 0);

    clickOptions(strip->options);
    // The label carries "Stop" because the last case of the table left the deck recording.
    choose("Record This Stop");
    EXPECT_EQ(decks[0]->recordRequests, 1);

    // Two waves with different zooms show the direction of the copy: the first goes from 0.2 to
    // the second's 0.5.
    mawra::horizontalwave = {New<wavec>(), New<wavec>()};
    mawra::horizontalwave[0]->pZoomv[0] = 0.2;
    mawra::horizontalwave[1]->pZoomv[0] = 0.5;
    clickOptions(panel->options);
    choose("Same Wave Zoom");
    EXPECT_TRUE(Globals::samewavezoom);
    EXPECT_EQ(mawra::horizontalwave[0]->pzoom(), 0.5);
    // Moves the second wave away again. If switching off copied the zoom too, the first would end
    // at 0.7 instead of 0.5.
    mawra::horizontalwave[1]->pZoomv[0] = 0.7;
    clickOptions(panel->options);
    EXPECT_TRUE(open()->Items[std::size_t(rowOf(open(), "Same Wave Zoom"))]->Checked);
    choose("Same Wave Zoom");
    EXPECT_FALSE(Globals::samewavezoom);
    EXPECT_EQ(mawra::horizontalwave[0]->pzoom(), 0.5) << "turning it off changes no zoom";
}

TEST_F(DeckMenus, NotesAndRepeatOneLastWhileTheTrackIsLoaded)
{
    Ref<Deck> deck = decks[0];
    // The deck has no track yet, and notes() has to cope with that without opening anything.
    deckoptions::notes(*deck);
    EXPECT_FALSE(deck->notesw) << "no entry, no notes window";

    deck->load(120);
    // Held here so that the text can be compared with the song the window was opened for.
    const Ref<Song> first = deck->TheItem->Song();
    deckoptions::notes(*deck);
    // This reference keeps the window object alive after the deck has dropped it, so its
    // visibility can still be asked after the reset.
    const Ref<edittextwin> window = deck->notesw;
    ASSERT_TRUE(window);
    EXPECT_EQ(window->cont, first->notes());
    deckoptions::notes(*deck);
    EXPECT_EQ(deck->notesw, window) << "the same window again";
    EXPECT_TRUE(window->IsVisible());

    deck->IsRepeatOne(true);
    EXPECT_TRUE(deck->IsRepeatOne());
    // The reset ends both at once: the flag goes back to false, and the notes window is hidden as
    // well as forgotten by the deck.
    deck->Reset(false);
    EXPECT_FALSE(deck->IsRepeatOne());
    EXPECT_FALSE(deck->notesw);
    EXPECT_FALSE(window->IsVisible());

    deck->load(100);
    deckoptions::notes(*deck);
    ASSERT_TRUE(deck->notesw);
    // The first window is still held above, so its address cannot be used again and a different
    // pointer proves a new window.
    EXPECT_NE(deck->notesw, window);
    EXPECT_EQ(deck->notesw->cont, deck->TheItem->Song()->notes());
    // Closed by hand, because no reset follows that would take the window off the screen.
    deck->notesw->Closer();
}

TEST_F(DeckMenus, TheSyncTempoMenuOffersEveryOtherDeck)
{
    struct Case {
        std::size_t own;
        QString letters;
    };
    // The own deck stands at the start, in the middle and at the end of the row, so a wrong skip
    // would show as a missing or an extra letter.
    for (const Case& c : {Case{0, "BCDEFG"}, Case{4, "ABCDFG"}, Case{6, "ABCDEF"}}) {
        playbackOptions::syncTempoMenu(sync, decks[c.own]);
        const Ref<DMenu> menu = open();
        ASSERT_TRUE(menu);
        EXPECT_EQ(menu->name, "synctempo_menu");
        EXPECT_EQ(menu->extra.ObjectValue<ppla>(), Ref<ppla>(decks[c.own]));
        const QStringList items = texts(menu);
        // One reset item and a separator, six decks, another separator and six loop items: 2 + 6 +
        // 1 + 6 = 15.
        ASSERT_EQ(items.size(), 15);
        EXPECT_EQ(items[0], "Not Changed");
        EXPECT_EQ(items[1], "-");
        EXPECT_EQ(items[8], "-");
        // Rows 2 to 7 are the plain tempo items; the loop items fill rows 9 to 14.
        EXPECT_EQ(lettersIn(items.mid(2, 6), "Sync to ", ""), c.letters) << c.own;
        EXPECT_EQ(lettersIn(items.mid(9), "Sync to ", " Loop"), c.letters) << c.own;
        // Each loop item opens its deck's nine loop items, with the menu's
        // name and deck.
        const Ref<DMenu> sub = menu->Items[9]->SubMenu;
        ASSERT_TRUE(sub);
        EXPECT_EQ(sub->name, "synctempo_menu");
        EXPECT_EQ(sub->extra.ObjectValue<ppla>(), Ref<ppla>(decks[c.own]));
        // Row 9 is the first loop item and so names the first deck offered: B in the menu of deck
        // A, A in the others.
        const QString L = c.letters.left(1);
        QStringList loopItems;
        for (const char* e : {" Loop 1", " Loop 1/8", " Loop 1/4", " Loop Half", " Loop 2/3", " Loop 1.5x",
                              " Loop 2x", " Loop 4x", " Loop 8x"})
            loopItems.append("Sync to " + L + e);
        EXPECT_EQ(texts(sub), loopItems);
        if (c.own == 0) {
            // Puts the pointer on the last row, the loop item of deck G, before the picture is
            // taken.
            moveTo(rowPoint(menu, 14));
            EXPECT_TRUE(guitest::saveScreen("app-uicore", "synctempo-deck-a", screen()));
        }
        canvas->StopMenu(true, false);
    }

    // In composition mode only the two part-length items.
    decks[2]->clMode = 1;
    playbackOptions::syncTempoMenu(sync, decks[2]);
    // The two items replace the whole list: neither the reset item nor any other deck is offered.
    EXPECT_EQ(texts(open()), QStringList({"Sync to Part Length", "Sync Loop to Part Length"}));
    canvas->StopMenu(true, false);
}

TEST_F(DeckMenus, SyncTempoChoicesActThroughTheMainWindowsDispatcher)
{
    // Deck A at 120 BPM with a 2 s loop follows: F at 128 BPM with a 1.875 s
    // loop, G at 125 BPM.
    const auto prepare = [&] {
        // The arguments are the track's BPM and the loop length in seconds. Each case loads
        // afresh, since the choice before it has changed deck A's tempo.
        decks[0]->load(120, 2.0);
        decks[5]->load(128, 1.875);
        decks[6]->load(125);
        // Cleared after loading, so the 1 expected below counts the rate updates of the choice
        // alone.
        decks[0]->rates = 0;
    };
    // The loop items set A's tempo so that its loop lasts the ratio times F's.
    struct Case {
        const char* item;
        double tempob;
    };
    // A's 2 s loop at 120 BPM has to shrink or stretch to the ratio times 1.875 s. For 2/3 that is
    // 1.25 s, so 120 * 2 / 1.25 = 192 BPM; half gives 0.9375 s and 256, double 3.75 s and 64, and
    // the plain ratio 1.875 s and 128.
    for (const Case& c : {Case{"Sync to F Loop 2/3", 192}, Case{"Sync to F Loop Half", 256},
                          Case{"Sync to F Loop 2x", 64}, Case{"Sync to F Loop 1", 128}}) {
        prepare();
        // Read before the choice, so the last check can show that only the following deck is
        // changed.
        const double leader = decks[5]->pst()->tempob;
        playbackOptions::syncTempoMenu(sync, decks[0]);
        chooseIn("Sync to F Loop", c.item, c.item == QString("Sync to F Loop 2/3") ? "synctempo-loop-submenu" : "");
        EXPECT_NEAR(decks[0]->pst()->tempob, c.tempob, 1e-9) << c.item;
        EXPECT_EQ(decks[0]->rates, 1) << c.item;
        EXPECT_EQ(decks[5]->pst()->tempob, leader) << c.item << ": the leader stays";
    }

    prepare();
    playbackOptions::syncTempoMenu(sync, decks[0]);
    // A plain deck item takes over the other deck's tempo and needs no loop there: G was loaded
    // without one.
    choose("Sync to G");
    EXPECT_NEAR(decks[0]->pst()->tempob, 125, 1e-9);

    // "Not Changed" resets all seven decks, this one included.
    for (const Ref<Deck>& deck : decks) {
        deck->load(100);
        deck->pst()->tempob = 110;
        deck->pst()->pitchv = 5;
        deck->rates = 0;
        deck->slider->redraws = 0;
    }
    // The menu belongs to deck D, so the loop below shows that the reset reaches the decks on both
    // sides of it as well as D itself.
    playbackOptions::syncTempoMenu(sync, decks[3]);
    choose("Not Changed");
    for (std::size_t i = 0; i < decks.size(); ++i) {
        // A tempo of -1 is what the reset leaves in place of the 110 set above; the pitch goes
        // back to 0.
        EXPECT_EQ(decks[i]->pst()->tempob, -1) << i;
        EXPECT_EQ(decks[i]->pst()->pitchv, 0) << i;
        EXPECT_EQ(decks[i]->rates, 1) << i;
        EXPECT_EQ(decks[i]->slider->redraws, 1) << i;
    }
}

TEST_F(DeckMenus, PartLengthChoicesFitTheDeckToItsComposition)
{
    // The composition's current folder gets one selected part of 2 s, the length both menu items
    // fit the deck to.
    auto composition = New<compLayer>();
    auto part = New<compLayerPart>();
    part->lenv = 2.0;
    part->selected = true;
    composition->CurFold()->part.push_back(part);
    Ref<Deck> deck = decks[2];
    deck->clp = composition;
    deck->clMode = 1;

    // Tempo: one beat lasts the part (2 s, 30 BPM, into 80 to 160: 120).
    BpmLib::BPMGAPMin = 80;
    BpmLib::BPMGapMax = 160;
    // Doubling leads into the range: 30 and 60 BPM are below 80, and 120 is the first value that
    // fits. The track's own 100 BPM plays no part in the result.
    deck->load(100, 1.0);
    playbackOptions::syncTempoMenu(sync, deck);
    choose("Sync to Part Length", "synctempo-composition");
    EXPECT_NEAR(deck->pst()->tempob, 120, 1e-9);

    // Loop: without a BPM the loop's share of the part goes straight into
    // the viewed factor.
    struct Case {
        std::int64_t viewmode;
        double tempov, ratev;
    };
    // The 1 s loop is half of the 2 s part, hence 0.5. View mode 0 writes it to tempov, modes 1
    // and 2 to ratev, and the other factor stays 1.
    for (const Case& c : {Case{0, 0.5, 1}, Case{1, 1, 0.5}, Case{2, 1, 0.5}}) {
        deck->load(0, 1.0);
        deck->pst()->viewmodev = c.viewmode;
        // Both factors start from 1, so a value left by the case before cannot pass for this one's
        // result.
        deck->pst()->tempov = 1;
        deck->pst()->ratev = 1;
        playbackOptions::syncTempoMenu(sync, deck);
        choose("Sync Loop to Part Length");
        EXPECT_EQ(deck->pst()->tempov, c.tempov) << c.viewmode;
        EXPECT_EQ(deck->pst()->ratev, c.ratev) << c.viewmode;
    }

    // Nothing without a loop, or with a part of no length.
    deck->load(100, 0);
    const double before = deck->pst()->tempob;
    playbackOptions::syncTempoMenu(sync, deck);
    choose("Sync Loop to Part Length");
    // A beat that lasts no time has no tempo, since 60 / 0 is not a usable number, so the choice
    // has to leave the deck alone.
    part->lenv = 0;
    deck->load(100, 1.0);
    playbackOptions::syncTempoMenu(sync, deck);
    choose("Sync to Part Length");
    EXPECT_EQ(deck->pst()->tempob, before);
    // The range is shared by the whole program, so it is set back to 0 for the tests that run
    // afterwards.
    BpmLib::BPMGAPMin = 0;
    BpmLib::BPMGapMax = 0;
}

TEST_F(DeckMenus, TheLoopPanelMenuOffersDecksAToE)
{
    struct Case {
        std::size_t own;
        QString letters;
    };
    // Deck F lies beyond the five offered letters, so its own menu leaves none of them out, while
    // A and C each miss themselves.
    for (const Case& c : {Case{0, "BCDE"}, Case{2, "ABDE"}, Case{5, "ABCDE"}}) {
        playbackOptions::syncTempoMenuSL(sync, decks[c.own]);
        const Ref<DMenu> menu = open();
        ASSERT_TRUE(menu);
        EXPECT_EQ(menu->name, "synctempo_menu_SL");
        const QStringList items = texts(menu);
        EXPECT_EQ(items.mid(0, 8), QStringList({"Sync", "1/4", "Halve", "2/3", "1.5X", "Double", "4X", "-"}));
        const qsizetype n = c.letters.size();
        // Eight fixed rows, then a BPM item and a loop item for each offered deck: 16 rows for
        // deck A, 18 for deck F.
        ASSERT_EQ(items.size(), 8 + 2 * n);
        // All BPM items come first and all loop items after them, so n splits the rest of the list
        // into its two halves.
        EXPECT_EQ(lettersIn(items.mid(8, n), "Sync to ", " BPM"), c.letters) << c.own;
        EXPECT_EQ(lettersIn(items.mid(8 + n), "Sync to ", " Loop"), c.letters) << c.own;
        EXPECT_EQ(menu->Items.back()->SubMenu->name, "synctempo_menu_SL");
        EXPECT_EQ(menu->Items.back()->SubMenu->CoUNT(), 9);
        if (c.own == 0) {
            moveTo(rowPoint(menu, 0));
            EXPECT_TRUE(guitest::saveScreen("app-uicore", "loopsync-deck-a", screen()));
        }
        canvas->StopMenu(true, false);
    }
}

TEST_F(DeckMenus, LoopPanelChoicesChangeTheStoredLoopOnly)
{
    Ref<Deck> deck = decks[0];
    struct Case {
        const char* what;
        std::vector<const char*> items;
        std::int64_t unit;
        double from, to;
    };
    // At 120 BPM a beat lasts 0.5 s. Unit 1 is one beat, so 1.3 s or 2.6 beats round to 3 beats,
    // 1.5 s, and 0.2 s is raised to one beat. Unit 0 is two beats, so 1.3 s rounds to 1.0 s. The
    // four factors 1/4, 4, 1.5 and 2/3 cancel out: 3, 0.75, 3, 4.5, 3.
    for (const Case& c : {
             Case{"unit 1/4, 2.6 beats", {"Sync"}, 1, 1.3, 1.5},
             Case{"at least one unit", {"Sync"}, 1, 0.2, 0.5},
             Case{"an empty loop", {"Sync"}, 1, 0, 0.5},
             Case{"unit 1/2", {"Sync"}, 0, 1.3, 1.0},
             Case{"unit Off counts beats", {"Sync"}, 3, 1.3, 1.5},
             Case{"halve three times", {"Halve", "Halve", "Halve"}, 1, 8, 1},
             Case{"double of nothing", {"Double"}, 1, 0, 0},
             Case{"the factors", {"1/4", "4X", "1.5X", "2/3"}, 1, 3, 3},
             Case{"deck B's output BPM with the own unit", {"Sync to B BPM"}, 0, 1.3, 1.6},
         }) {
        deck->load(120, 4.0);
        deck->Settingsp->loopsync = c.unit;
        // The stored length differs from the deck loop's 4 s in every case, so a choice that
        // worked on the wrong one of the two would show.
        deck->TheItem->loopMemGet()->l = c.from;
        // B plays 150 BPM: two beats are 0.8 s.
        decks[1]->load(100);
        // The tempo set here counts, not the track's 100 BPM: 1.3 / 0.8 rounds to 2 units, 1.6 s.
        // At 100 BPM two beats would last 1.2 s and the result would be 1.2.
        decks[1]->pst()->tempob = 150;
        deck->loopPanel->redraws = 0;
        // A choice closes the menu, so it is opened anew for each item, and each step works on the
        // length the one before left: 8, 4, 2, 1 for the halving.
        for (const char* item : c.items) {
            playbackOptions::syncTempoMenuSL(sync, deck);
            choose(item);
        }
        EXPECT_NEAR(deck->TheItem->loopMemGet()->l, c.to, 1e-9) << c.what;
        EXPECT_EQ(deck->LoopInstance->loopout, 4.0) << c.what << ": the deck loop keeps its length";
        // One redraw for each choice, even where the length stays the same, as in doubling 0.
        EXPECT_EQ(deck->loopPanel->redraws, int(c.items.size())) << c.what;
        EXPECT_EQ(deck->rates, 0) << c.what << ": no tempo changes";
    }

    // A loop item fits the deck loop to the other deck's and stores it.
    deck->load(120, 4.0);
    // Half of C's 1.5 s loop is 0.75 s. Unlike the items above, this one changes the deck's
    // running loop as well as the stored length.
    decks[2]->load(128, 1.5);
    playbackOptions::syncTempoMenuSL(sync, deck);
    chooseIn("Sync to C Loop", "Sync to C Loop Half", "loopsync-submenu");
    EXPECT_NEAR(deck->LoopInstance->loopout, 0.75, 1e-9);
    EXPECT_NEAR(deck->TheItem->loopMemGet()->l, 0.75, 1e-9);
}

TEST_F(DeckMenus, ARightClickOnTheLoopLengthOpensTheLoopMenuWhileTheDeckHoldsATrack)
{
    auto loops = New<Loopsc>();
    loops->Constructor();
    loops->wid = 512;
    loops->hei = 29;
    loops->Construct();
    loops->pla = decks[0];
    canvas->adder(0, loops, 300, 400, false, false);
    canvas->DrawAll(nullptr, false, 0);
    // A point inside the length display, worked out once after drawing, since the panel stays
    // where it is for all three cases.
    const QPoint on(int(loops->disp->RealLeftout() + 20), int(loops->disp->RealTopout() + 8));

    struct Case {
        const char* what;
        bool loaded;
        Qt::MouseButton button;
        bool opens;
    };
    // Only the last case opens a menu, so none is in the way of the clicks before it, and the one
    // left open serves the checks after the loop.
    for (const Case& c : {Case{"an empty deck", false, Qt::RightButton, false},
                          Case{"a plain click", true, Qt::LeftButton, false},
                          Case{"a right click on a loaded deck", true, Qt::RightButton, true}}) {
        if (c.loaded)
            decks[0]->load(120, 2);
        else
            decks[0]->TheItem = nullptr;
        clock.advanceTicks(30);
        QTest::mouseClick(view(), c.button, {}, on);
        ASSERT_EQ(bool(open()), c.opens) << c.what;
    }
    EXPECT_EQ(open()->name, "synctempo_menu_SL");
    EXPECT_EQ(open()->extra.ObjectValue<ppla>(), Ref<ppla>(decks[0]));
    EXPECT_TRUE(guitest::saveScreen("app-uicore", "loopsync-from-panel", screen()));
    // Changed while the menu is already open: the choice reads the stored length when it is made,
    // so 3 becomes 1.5 whatever it was at opening.
    decks[0]->TheItem->loopMemGet()->l = 3;
    choose("Halve");
    EXPECT_EQ(decks[0]->TheItem->loopMemGet()->l, 1.5);
}
