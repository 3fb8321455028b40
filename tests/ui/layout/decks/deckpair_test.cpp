// The two decks side by side: "Decks AB" / "Decks n" (the player panels, the
// waveform band and the rows under them), the alternative rows of times and
// buttons, and the small deck layout "Decks AB Alternative" in both of its
// arrangements, with controls the user hid; and a grab of the placed pair on
// the drawn canvas.
#include "tests/ui/layout/decks/decksfixture.h"

#include "tests/support/guiapp.h"

#include "base/globals/skincolors.h"
#include "platform/exceptions.h"
#include "ui/kit/windows/windowm.h"

#include <QTest>

using platform::Ref;

namespace {

// Checks where devices that show both decks put their controls, using the numbers from fixHeights.
// A test sets the tab options, hides controls or empties a registry slot, then calls place with a
// running top. The device moves that top down by the room it takes and answers false when it did
// its work, true when the request changed nothing. Positions are then read from the controls
// themselves. Visibility, options and hidden entries live in shared state, so loops reset what the
// previous round left before placing again.
class DeckPair : public decksfixture::Fixture {
protected:
    void SetUp() override
    {
        // The base has to run first: it constructs the window and its controls, which fixHeights
        // then dereferences to overwrite their heights.
        Fixture::SetUp();
        fixHeights();
    }
};

TEST_F(DeckPair, PlacesBothPanelsThenTheWaveformsThenTheRowsUnderThem)
{
    for (const QString& name : {QStringLiteral("Decks AB"), QStringLiteral("Decks n")}) {
        SCOPED_TRACE(name.toStdString());
        hideEverything();
        Globals::ctab->boolv = {};
        // Option 4 asks for the bookmark row, which makes the end of the waveform band visible in
        // the numbers: 100 + 300 (deck A's panel) = 400, + 90 + 1 for the band = 491, + 20 for the
        // strips = 511.
        setOptions({4});
        // Deck B's panel is the taller one: the row still takes deck A's.
        panel(1)->hei = 350;
        // Cleared so that the 1 expected below can only come from this round's placement, not from
        // the previous name's.
        panel(0)->mtab = panel(1)->mtab = 0;
        std::int64_t top = 100;
        EXPECT_FALSE(place(name, top));
        EXPECT_EQ(panel(0)->mtab, 1);
        EXPECT_EQ(panel(1)->mtab, 1);
        EXPECT_EQ(rect(panel(0)).topLeft(), QPoint(int(tabl), 100));
        EXPECT_EQ(rect(panel(1)).topLeft(), QPoint(int(tabl) + 512, 100));
        EXPECT_TRUE(shown(panel(0)) && shown(panel(1)));
        // The band right under deck A's panel, then the bookmark row.
        EXPECT_EQ(rect(wave(0)).topLeft(), QPoint(int(tabl), 400));
        EXPECT_EQ(rect(wave(1)).topLeft(), QPoint(int(tabl) + 512, 400));
        EXPECT_EQ(panel(0)->bm->topp, 491);
        EXPECT_EQ(panel(1)->bm->topp, 491);
        EXPECT_EQ(top, 511);
    }
}

// With option 11 the band takes neither its 90 pixels nor the 1-pixel gap, so the bookmark row
// starts at 100 + 300 = 400 and ends at 420.
TEST_F(DeckPair, TheWaveformOptionKeepsTheBandAwayFromTheDecks)
{
    setOptions({11, 4});
    std::int64_t top = 100;
    place(QStringLiteral("Decks AB"), top);
    EXPECT_FALSE(shown(wave(0)));
    EXPECT_FALSE(shown(wave(1)));
    EXPECT_EQ(panel(0)->bm->topp, 400) << "the rows follow the decks directly";
    EXPECT_EQ(top, 420);
}

TEST_F(DeckPair, HiddenDecksStillGetTheirMarkAndTheRowsBelow)
{
    setOptions({4});
    // This only records deck A's scid in the show/hide dictionary; the device consults it while
    // placing. The panels then take no height, so the band starts at 100, the bookmarks at 100 +
    // 91 = 191, and the end is 211.
    hideByUser(panel(0));
    std::int64_t top = 100;
    EXPECT_FALSE(place(QStringLiteral("Decks AB"), top));
    EXPECT_EQ(panel(0)->mtab, 1);
    EXPECT_EQ(panel(1)->mtab, 1);
    EXPECT_FALSE(shown(panel(0)));
    EXPECT_FALSE(shown(panel(1))) << "deck B follows deck A";
    EXPECT_EQ(wave(0)->topp, 100);
    EXPECT_EQ(panel(0)->bm->topp, 191);
    EXPECT_EQ(top, 211);
}

TEST_F(DeckPair, AnAlreadyPlacedPairChangesNothing)
{
    // Showing deck A's panel by hand is enough to make the pair count as placed. The device must
    // then leave early: no mark, no move of top, nothing done for deck B.
    panel(0)->s_visible(false, true);
    panel(0)->mtab = 0;
    std::int64_t top = 100;
    EXPECT_TRUE(place(QStringLiteral("Decks AB"), top));
    EXPECT_EQ(top, 100);
    EXPECT_EQ(panel(0)->mtab, 0);
    EXPECT_FALSE(shown(panel(1)));
    EXPECT_FALSE(shown(wave(0)));
    // The early exit also comes before the rows device is requested, so its name must not turn up
    // in the list that SetUp cleared.
    EXPECT_FALSE(main->used.contains(QStringLiteral("decks __")));
}

TEST_F(DeckPair, AlternativeTimesAndButtonsPlaceTheirPairUnlessTheSmallDecksAreShown)
{
    struct Case {
        const char* name;
        bool buttons;
    };
    for (const Case& c : {Case{"Decks AB Alternative Times", false}, Case{"Decks AB Alternative Buttons", true}}) {
        SCOPED_TRACE(c.name);
        // The explicit Ref<sc> gives both branches one common type, since bar and display return
        // references to different classes.
        const auto first = [&] { return c.buttons ? Ref<sc>(bar(0)) : Ref<sc>(display(0)); };
        const auto second = [&] { return c.buttons ? Ref<sc>(bar(1)) : Ref<sc>(display(1)); };
        const QString name = QString::fromLatin1(c.name);

        hideEverything();
        // The tab's list of shown devices names the small deck layout, and that alone suppresses
        // these rows although no control is visible yet.
        Globals::ctab->Shown = {QStringLiteral("decks ab alternative")};
        std::int64_t top = 100;
        EXPECT_TRUE(place(name, top)) << "the small deck layout shows them already";
        EXPECT_EQ(top, 100);
        EXPECT_FALSE(shown(first()));
        EXPECT_FALSE(shown(second()));

        Globals::ctab->Shown = {name};
        EXPECT_FALSE(place(name, top));
        EXPECT_EQ(rect(first()).topLeft(), QPoint(int(tabl), 100));
        EXPECT_EQ(rect(second()).topLeft(), QPoint(int(tabl) + 512, 100));
        EXPECT_EQ(top, 100 + first()->hei);
        EXPECT_FALSE(shown(wave(0))) << "no waveforms with these rows";

        // Now the pair itself is visible, so a repeated request answers true and top stays at 150
        // for the displays or 135 for the bars.
        EXPECT_TRUE(place(name, top));
        EXPECT_EQ(top, 100 + first()->hei);
    }
}

TEST_F(DeckPair, TheSecondDeckStandsATruncatedZoomedColumnRight)
{
    struct Case {
        double zoom;
        int left;
    };
    // The left edge is 8 + 512 × zoom with the fraction dropped: 1.3 gives 673.6 and so 673, 0.9
    // gives 468.8 and so 468. Rounding to nearest would give 674 and 469, so these two cases pin
    // the truncation.
    for (const Case& c : {Case{1, 520}, Case{1.5, 776}, Case{1.3, 673}, Case{0.9, 468}}) {
        SCOPED_TRACE(c.zoom);
        hideEverything();
        ProGrophics::guizoom2 = c.zoom;
        std::int64_t top = 0;
        place(QStringLiteral("Decks n"), top);
        EXPECT_EQ(panel(1)->lef, c.left);
        EXPECT_EQ(panel(0)->lef, tabl);
    }
}

// ---- The small deck layout -----------------------------------------------

class SmallDecks : public DeckPair {};

TEST_F(SmallDecks, BothArrangementsWithHiddenPartsAndWithoutTheBand)
{
    // The displays are 50 high, the bars 35, the waveforms 90 (and a 1-pixel
    // gap); -1: not shown. Side by side the displays share a row and the
    // bars the next; one row per deck puts a deck's bar beside its display.
    enum Hidden { none, displayA, barA, displayB };
    struct Case {
        const char* what;
        bool wider;
        bool noBand;
        Hidden hidden;
        // Expected tops at a start of 100, in the order of the checks below; end is the value
        // place must leave in top.
        std::int64_t displayTopA, displayTopB, barTopA, barTopB, waveTop, end;
    };
    // Side by side: displays 100 to 150, band 150 to 241 with its gap, bars 241 to 276. Hiding a
    // part of deck A removes that whole row, while hiding deck B's display alone has no effect.
    // One row per deck: deck A's row counts the bar's 35, so the band starts at 135; deck B's row
    // follows 182 lower, twice 91, at 317 and ends at 352. There, hiding deck B's display drops
    // its bar too, and the end stays at 317.
    const Case cases[] = {
        {"side by side", false, false, none, 100, 100, 241, 241, 150, 276},
        {"side by side, no band", false, true, none, 100, 100, 150, 150, -1, 185},
        {"side by side, deck A's display hidden", false, false, displayA, -1, -1, 191, 191, 100, 226},
        {"side by side, deck A's bar hidden", false, false, barA, 100, 100, -1, -1, 150, 241},
        {"side by side, deck B's display follows A's", false, false, displayB, 100, 100, 241, 241, 150, 276},
        {"one row per deck", true, false, none, 100, 317, 100, 317, 135, 352},
        {"one row per deck, no band", true, true, none, 100, 135, 100, 135, -1, 170},
        {"one row per deck, deck A's display hidden", true, false, displayA, -1, 317, 100, 317, 135, 352},
        {"one row per deck, deck B's display hidden", true, false, displayB, 100, -1, 100, -1, 135, 317},
        // Deck A's row then is as high as its display, so deck B's row and
        // the band never cover it.
        {"one row per deck, deck A's bar hidden", true, false, barA, 100, 332, -1, 332, 150, 367},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        hideEverything();
        // Hidden entries accumulate in this dictionary, so without the reset a control hidden in
        // one case would stay hidden in the following ones.
        prefmo::showhidedevicesabovecursordict = nullptr;
        Globals::ctab->boolv = {};
        Globals::widerwaves = c.wider;
        if (c.noBand)
            setOptions({11});
        if (c.hidden == displayA)
            hideByUser(display(0));
        if (c.hidden == barA)
            hideByUser(bar(0));
        if (c.hidden == displayB)
            hideByUser(display(1));
        std::int64_t top = 100;
        EXPECT_FALSE(place(QStringLiteral("Decks AB Alternative"), top));
        // A negative expected top means the control must not be visible; its position is then not
        // compared, because a hidden control may keep coordinates from an earlier case.
        const auto check = [&](const Ref<sc>& control, std::int64_t expectedTop, std::int64_t left) {
            EXPECT_EQ(shown(control), expectedTop >= 0);
            if (expectedTop >= 0)
                EXPECT_EQ(rect(control).topLeft(), QPoint(int(left), int(expectedTop)));
        };
        const std::int64_t second = tabl + 512;
        check(display(0), c.displayTopA, tabl);
        // In the one-row-per-deck arrangement both displays stand at the left edge and both bars
        // in the second column. Side by side, the column depends on the deck instead.
        check(display(1), c.displayTopB, c.wider ? tabl : second);
        check(bar(0), c.barTopA, c.wider ? second : tabl);
        check(bar(1), c.barTopB, second);
        check(wave(0), c.waveTop, tabl);
        EXPECT_EQ(top, c.end);
        // The help labels, also on what the user hid.
        for (std::int64_t deck : {0, 1}) {
            EXPECT_EQ(display(deck)->helpWheret, "Small Decks Top");
            EXPECT_EQ(bar(deck)->helpWheret, "Small Decks Bottom");
        }
    }
}

TEST_F(SmallDecks, TheRowsUnderTheDecksFollowAndASecondRequestChangesNothing)
{
    setOptions({4});
    std::int64_t top = 100;
    EXPECT_FALSE(place(QStringLiteral("Decks AB Alternative"), top));
    // The bookmark row starts where the side-by-side layout ends, at 276, and its 20 pixels bring
    // top to 296.
    EXPECT_EQ(panel(0)->bm->topp, 276);
    EXPECT_EQ(panel(1)->bm->lef, tabl + 512);
    EXPECT_EQ(top, 296);
    // Emptied as a probe: placing the small decks writes this label, so if it is still empty after
    // the second request, the device really stopped before touching the bar.
    bar(0)->helpWheret.clear();
    EXPECT_TRUE(place(QStringLiteral("Decks AB Alternative"), top));
    EXPECT_EQ(top, 296);
    EXPECT_TRUE(bar(0)->helpWheret.isEmpty());
}

TEST_F(SmallDecks, SmallerSwapsTheTwoDeckLayouts)
{
    // Option 5 exchanges what the two names place, and both directions are checked: the full name
    // yields the displays, the alternative name the panels.
    setOptions({5});
    std::int64_t top = 100;
    place(QStringLiteral("Decks AB"), top);
    EXPECT_TRUE(shown(display(0)));
    EXPECT_FALSE(shown(panel(0)));
    // Without this the displays from the first request would still be visible and the last
    // expectation would fail.
    hideEverything();
    top = 100;
    place(QStringLiteral("Decks AB Alternative"), top);
    EXPECT_TRUE(shown(panel(0)));
    EXPECT_FALSE(shown(display(0)));
}

// ---- Missing parts ----------------------------------------------------------

TEST_F(DeckPair, AMissingPartIsTheOrdinaryFailureAndWhatStoodStays)
{
    // Each case takes one registry entry away; the device fails with the
    // missing-object failure, and a control placed before it stays placed.
    struct Case {
        const char* name;
        std::initializer_list<int> options;
        // Points at the registry slot itself, not at the control, so the loop can empty the slot
        // and put the saved reference back. A null pointer means the case leaves that registry
        // alone.
        Ref<PlayerContainer>* panelEntry;
        Ref<wavedeckbottomsc>* barEntry;
        // The control that must still be visible after the failure; null where the case makes no
        // such claim.
        Ref<sc> placedBefore;
    };
    // The bookmark strip and the waveform are looked up here, while the registry is still
    // complete, so the check after the throw needs no lookup through an emptied slot.
    const Case cases[] = {
        {"Decks AB", {}, &mawra::plaview[1], nullptr, nullptr},
        {"decks __", {4}, &mawra::plaview[1], nullptr, panel(0)->bm},
        {"Decks AB Alternative", {}, nullptr, &mawra::wavedeckbottom[1], nullptr},
        {"Decks AB Alternative Buttons", {}, nullptr, &mawra::wavedeckbottom[0], nullptr},
        {"Waveform B", {}, &mawra::plaview[1], nullptr, wave(1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        hideEverything();
        Globals::ctab->boolv = {};
        setOptions(c.options);
        const Ref<PlayerContainer> savedPanel = c.panelEntry ? *c.panelEntry : nullptr;
        const Ref<wavedeckbottomsc> savedBar = c.barEntry ? *c.barEntry : nullptr;
        if (c.panelEntry)
            *c.panelEntry = nullptr;
        if (c.barEntry)
            *c.barEntry = nullptr;
        std::int64_t top = 100;
        // A non-fatal check on purpose: a fatal one would return from the test with the slot still
        // empty. The slots have to be refilled before the next round, whose hideEverything
        // dereferences the bars and panels.
        EXPECT_THROW(place(QString::fromLatin1(c.name), top), platform::MissingObjectException);
        if (c.panelEntry)
            *c.panelEntry = savedPanel;
        if (c.barEntry)
            *c.barEntry = savedBar;
        if (c.placedBefore)
            EXPECT_TRUE(shown(c.placedBefore));
    }
}

// ---- The drawn pair ---------------------------------------------------------

// The skin's own heights here, not the test heights.
class DeckPairGrab : public decksfixture::Fixture {};

TEST_F(DeckPairGrab, ThePlacedDecksDrawOnTheCanvas)
{
    struct Case {
        const char* device;
        bool wider;
        const char* file;
    };
    const Case cases[] = {
        {"Decks AB", false, "deck-pair"},
        {"Decks AB Alternative", false, "small-decks"},
        {"Decks AB Alternative", true, "small-decks-wider"},
    };
    // Set once for all three cases, since this loop does not clear the tab's options.
    setOptions({4, 8});
    main->tabl = 0;
    main->window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(main->window.get()));
    main->interf->unlock();
    // The layout pass gives the waveforms the wave height setting before
    // its device walk; 72 is the setting's factory value.
    for (std::int64_t deck : {0, 1})
        wave(deck)->sethei(72);
    const platform::Color colour = MoreGlobals::ListColors[17];
    // The mask drops the alpha byte, here and on the pixels read below, so that only red, green
    // and blue are compared.
    const QRgb background = qRgb(colour.red, colour.green, colour.blue) & 0xffffff;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        hideEverything();
        Globals::widerwaves = c.wider;
        std::int64_t top = 0;
        place(QString::fromLatin1(c.device), top);
        main->interf->DrawAll(nullptr, false, 0);
        const QImage image = main->interf->dbpv->pv->image();
        ASSERT_FALSE(image.isNull());
        EXPECT_TRUE(guitest::saveScreen(decksfixture::label, QString::fromLatin1(c.file), image));
        // Every placed control of the decks lies on the canvas and shows
        // something besides the window's background colour.
        int placed = 0;
        for (const Ref<sc>& control : deckControls()) {
            if (!shown(control) || control->hei <= 0)
                continue;
            ++placed;
            SCOPED_TRACE(control->helpWheret.toStdString());
            const QRect area = rect(control);
            // Fatal because the loops below read pixels at these coordinates, and reading outside
            // the image would give no meaningful colour.
            ASSERT_TRUE(image.rect().contains(area));
            int drawn = 0;
            // QRect's bottom and right are the last row and column inside the rectangle, hence the
            // inclusive comparisons.
            for (int y = area.top(); y <= area.bottom(); ++y)
                for (int x = area.left(); x <= area.right(); ++x)
                    drawn += (image.pixel(x, y) & 0xffffff) != background;
            // More than a tenth of the area must differ from the background; an area of 512 by 72,
            // for example, has 36864 pixels and needs over 3686. A few stray pixels are not
            // enough.
            EXPECT_GT(drawn, area.width() * area.height() / 10);
        }
        // Keeps the loop from passing with nothing to inspect. Two panels, two waveforms and two
        // bookmark strips already make six for the full decks.
        EXPECT_GE(placed, 6);
    }
}

} // namespace
