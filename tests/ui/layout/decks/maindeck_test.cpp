// One main deck placed on its own ("Deck A", "Deck B"): the player panel with
// its waveform beside it, the loop row and the tempo modifier panel as the
// tab asks, the panel the user hid, a deck already placed, the zoomed second
// column; and the rows under both decks ("decks __") for each combination
// of the tab's options.
#include "tests/ui/layout/decks/decksfixture.h"

#include <optional>

using platform::Ref;

namespace {

class MainDeck : public decksfixture::Fixture {
protected:
    void SetUp() override
    {
        Fixture::SetUp();
        fixHeights();
    }
};

TEST_F(MainDeck, PlacesThePanelWithItsWaveformBesideAndMovesByThePanel)
{
    for (std::int64_t deck : {0, 1}) {
        SCOPED_TRACE(deck);
        hideEverything();
        panel(deck)->mtab = 0;
        std::int64_t top = 100;
        EXPECT_FALSE(place(deck == 0 ? QStringLiteral("Deck A") : QStringLiteral("deck b"), top));
        EXPECT_TRUE(shown(panel(deck)));
        EXPECT_FALSE(shown(panel(1 - deck))) << "only the deck asked for";
        EXPECT_EQ(panel(deck)->mtab, 1);
        EXPECT_EQ(panel(deck)->lef, tabl);
        EXPECT_EQ(panel(deck)->topp, 100);
        EXPECT_EQ(top, 100 + panel(deck)->hei);
        // The waveform in the right half of the same row, as high as deck
        // A's panel (no entire wave, no bookmarks).
        EXPECT_TRUE(shown(wave(deck)));
        EXPECT_EQ(rect(wave(deck)), QRect(int(tabl) + 512, 100, 512, 300));
        EXPECT_FALSE(shown(loop(deck)));
        EXPECT_FALSE(shown(tempo()));
    }
}

TEST_F(MainDeck, TabOptionsAddTheLoopRowAndTheTempoPanel)
{
    struct Case {
        const char* what;
        std::initializer_list<int> options;
        bool loopHidden;
        bool loopRow;
        bool tempoPanel;
    };
    const Case cases[] = {
        {"no options", {}, false, false, false},
        {"Looping", {3}, false, true, false},
        {"Looping, loop panel hidden by the user", {3}, true, false, false},
        {"Show Parameters", {6}, false, false, true},
        {"Looping and Show Parameters", {3, 6}, false, true, true},
        {"Looping Memory alone is not the loop row", {7}, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        hideEverything();
        Globals::ctab->boolv = {};
        prefmo::showhidedevicesabovecursordict = nullptr;
        setOptions(c.options);
        if (c.loopHidden)
            hideByUser(loop(0));
        std::int64_t top = 100;
        EXPECT_FALSE(place(QStringLiteral("Deck A"), top));
        std::int64_t expected = 400;
        EXPECT_EQ(shown(loop(0)), c.loopRow);
        EXPECT_EQ(shown(panel(0)->lpp), c.loopRow);
        if (c.loopRow) {
            EXPECT_EQ(loop(0)->lef, tabl);
            EXPECT_EQ(loop(0)->topp, 400);
            // The strip right of the loop panel, on the same y; the row is
            // as high as the strip (30), not the loop panel (40).
            EXPECT_EQ(panel(0)->lpp->lef, tabl + 512);
            EXPECT_EQ(panel(0)->lpp->topp, 400);
            expected += 30;
        }
        EXPECT_EQ(shown(tempo()), c.tempoPanel);
        if (c.tempoPanel) {
            EXPECT_EQ(tempo()->lef, tabl);
            EXPECT_EQ(tempo()->topp, expected);
            expected += tempo()->heiout();
        }
        EXPECT_EQ(top, expected);
        EXPECT_FALSE(shown(loop(1)));
    }
}

TEST_F(MainDeck, AHiddenOrAlreadyPlacedPanelStopsTheDevice)
{
    setOptions({3, 6, 8});
    // Hidden by the user: nothing of the device, not even the mark.
    hideByUser(panel(0));
    std::int64_t top = 100;
    EXPECT_TRUE(place(QStringLiteral("Deck A"), top));
    EXPECT_EQ(top, 100);
    EXPECT_EQ(panel(0)->mtab, 0);
    for (const Ref<sc>& control : deckControls())
        EXPECT_FALSE(shown(control));

    // Already placed in this pass (by "Decks AB"): left where it is.
    prefmo::showhidedevicesabovecursordict = nullptr;
    std::int64_t pairTop = 50;
    place(QStringLiteral("Decks AB"), pairTop);
    const QRect deckB = rect(panel(1));
    const QRect waveB = rect(wave(1));
    top = 700;
    EXPECT_TRUE(place(QStringLiteral("Deck B"), top));
    EXPECT_EQ(top, 700);
    EXPECT_EQ(rect(panel(1)), deckB);
    EXPECT_EQ(rect(wave(1)), waveB);
}

TEST_F(MainDeck, BothDecksShareTheOneTempoPanelUnderDeckA)
{
    setOptions({6});
    std::int64_t top = 100;
    place(QStringLiteral("Deck A"), top);
    const std::int64_t tempoTop = tempo()->topp;
    const std::int64_t afterA = top;
    place(QStringLiteral("Deck B"), top);
    EXPECT_EQ(tempoTop, 400);
    EXPECT_EQ(tempo()->topp, tempoTop) << "placed once, under deck A";
    EXPECT_EQ(panel(1)->topp, afterA);
    EXPECT_EQ(top, afterA + 280) << "deck B adds only its panel";
}

TEST_F(MainDeck, TheSecondColumnFollowsTheInterfaceZoomTruncated)
{
    struct Case {
        double zoom;
        std::int64_t right;
    };
    // 512 × 1.3 = 665.6: the left edge is the truncated sum.
    for (const Case& c : {Case{1, tabl + 512}, Case{1.5, tabl + 768}, Case{1.3, tabl + 665}}) {
        SCOPED_TRACE(c.zoom);
        hideEverything();
        ProGrophics::guizoom2 = c.zoom;
        Globals::ctab->boolv = {};
        setOptions({3});
        std::int64_t top = 100;
        place(QStringLiteral("Deck A"), top);
        EXPECT_EQ(wave(0)->lef, c.right);
        EXPECT_EQ(panel(0)->lpp->lef, c.right);
        EXPECT_EQ(panel(0)->lpp->topp, loop(0)->topp);
    }
}

TEST_F(MainDeck, AMissingLoopPanelIsAFailureAfterThePanelStands)
{
    setOptions({3});
    const Ref<Loopsc> saved = loop(0);
    playbackOptions::deckloopview[0] = nullptr;
    std::int64_t top = 100;
    EXPECT_THROW(place(QStringLiteral("Deck A"), top), platform::MissingObjectException);
    playbackOptions::deckloopview[0] = saved;
    EXPECT_TRUE(shown(panel(0))) << "what was placed before stays placed";
}

// ---- The rows under the decks ---------------------------------------------

class DeckRows : public MainDeck {};

TEST_F(DeckRows, EachOptionAddsItsRowInOrder)
{
    // The loop panels are hidden by the user, so the "Loop" device, which
    // is asked for with "Looping", takes no room here.
    struct Case {
        const char* what;
        std::initializer_list<int> options;
        bool bookmarks;
        bool loopAsked;
        bool loopMemory;
        bool tempoPanel;
    };
    const Case cases[] = {
        {"no options", {}, false, false, false, false},
        {"Bookmarks", {4}, true, false, false, false},
        {"Looping", {3}, false, true, false, false},
        {"Looping Memory without Looping", {7}, false, false, false, false},
        {"Looping and Looping Memory", {3, 7}, false, true, true, false},
        {"Show Parameters", {6}, false, false, false, true},
        {"all four", {4, 3, 7, 6}, true, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        hideEverything();
        main->used.clear();
        Globals::ctab->boolv = {};
        setOptions(c.options);
        hideByUser(loop(0));
        hideByUser(loop(1));
        std::int64_t top = 100;
        EXPECT_FALSE(place(QStringLiteral("decks __"), top));
        std::int64_t expected = 100;
        for (std::int64_t deck : {0, 1}) {
            EXPECT_EQ(shown(panel(deck)->bm), c.bookmarks);
            EXPECT_EQ(shown(panel(deck)->lpp), c.loopMemory);
        }
        if (c.bookmarks) {
            EXPECT_EQ(panel(0)->bm->lef, tabl);
            EXPECT_EQ(panel(1)->bm->lef, tabl + 512);
            EXPECT_EQ(panel(0)->bm->topp, expected);
            EXPECT_EQ(panel(1)->bm->topp, expected);
            expected += 20;
        }
        EXPECT_EQ(main->used.contains(QStringLiteral("Loop")), c.loopAsked);
        if (c.loopMemory) {
            EXPECT_EQ(panel(0)->lpp->lef, tabl);
            EXPECT_EQ(panel(1)->lpp->lef, tabl + 512);
            EXPECT_EQ(panel(0)->lpp->topp, expected);
            EXPECT_EQ(panel(1)->lpp->topp, expected);
            expected += 30;
        }
        EXPECT_EQ(shown(tempo()), c.tempoPanel);
        if (c.tempoPanel) {
            EXPECT_EQ(tempo()->topp, expected);
            expected += tempo()->heiout();
        }
        EXPECT_EQ(top, expected);
    }
}

TEST_F(DeckRows, DeckBsStripsFollowDeckAsAndTheRowsArePlacedOnce)
{
    setOptions({4});
    // Deck A's bookmark strip hidden by the user: no bookmark row at all,
    // and nothing stops a second request.
    hideByUser(panel(0)->bm);
    std::int64_t top = 100;
    EXPECT_FALSE(place(QStringLiteral("decks __"), top));
    EXPECT_FALSE(shown(panel(0)->bm));
    EXPECT_FALSE(shown(panel(1)->bm));
    EXPECT_EQ(top, 100);
    EXPECT_FALSE(place(QStringLiteral("decks __"), top));

    // Deck B's strip hidden alone still follows deck A's.
    prefmo::showhidedevicesabovecursordict = nullptr;
    hideByUser(panel(1)->bm);
    EXPECT_FALSE(place(QStringLiteral("decks __"), top));
    EXPECT_TRUE(shown(panel(1)->bm));
    EXPECT_EQ(top, 120);
    // Placed: a second request changes nothing.
    EXPECT_TRUE(place(QStringLiteral("decks __"), top));
    EXPECT_EQ(top, 120);
}

TEST_F(DeckRows, DeckBsStripsStandOneZoomedColumnRight)
{
    ProGrophics::guizoom2 = 1.5;
    setOptions({4, 3, 7});
    hideByUser(loop(0));
    std::int64_t top = 100;
    place(QStringLiteral("decks __"), top);
    EXPECT_EQ(panel(0)->bm->lef, tabl);
    EXPECT_EQ(panel(1)->bm->lef, tabl + 768);
    EXPECT_EQ(panel(1)->lpp->lef, tabl + 768);
}

} // namespace
