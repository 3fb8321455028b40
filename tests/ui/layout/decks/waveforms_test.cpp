// The waveform devices: the band "Waveforms" side by side or stacked, with
// and without the entire waves and with entire waves the user hid; one
// deck's waveform ("Waveform A", "Waveform B") sharing deck A's panel height
// with the entire wave and the bookmark strip; waveforms already placed or
// hidden by the user.
#include "tests/ui/layout/decks/decksfixture.h"

using platform::Ref;

namespace {

class Waveforms : public decksfixture::Fixture {
protected:
    void SetUp() override
    {
        Fixture::SetUp();
        fixHeights();
    }
    // Shown at that place and width, or (top -1) not shown.
    void expectAt(const Ref<sc>& control, std::int64_t left, std::int64_t top, std::int64_t width)
    {
        EXPECT_EQ(shown(control), top >= 0);
        if (top >= 0) {
            EXPECT_EQ(control->lef, left);
            EXPECT_EQ(control->topp, top);
            EXPECT_EQ(control->wid, width);
        }
    }
};

TEST_F(Waveforms, TheBandSideBySideOrStacked)
{
    // Waveforms 90 high, entire waves 45, each row with a 1-pixel gap.
    enum Hidden { none, entireA, entireB };
    struct Case {
        const char* what;
        bool wider;
        bool entire;
        Hidden hidden;
        std::int64_t waveTopA, waveTopB, entireTopA, entireTopB, end;
    };
    const Case cases[] = {
        {"side by side", false, false, none, 100, 100, -1, -1, 191},
        {"side by side with entire waves", false, true, none, 100, 100, 191, 191, 237},
        // The entire-wave row goes whole with deck B's view, and neither
        // view shows where it was last placed.
        {"side by side, deck B's entire wave hidden", false, true, entireB, 100, 100, -1, -1, 191},
        {"stacked", true, false, none, 100, 191, -1, -1, 282},
        {"stacked with entire waves", true, true, none, 100, 237, 191, 328, 374},
        {"stacked, deck A's entire wave hidden", true, true, entireA, 100, 191, -1, 282, 328},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        hideEverything();
        prefmo::showhidedevicesabovecursordict = nullptr;
        Globals::ctab->boolv = {};
        Globals::widerwaves = c.wider;
        if (c.entire)
            setOptions({8});
        if (c.hidden == entireA)
            hideByUser(entire(0));
        if (c.hidden == entireB)
            hideByUser(entire(1));
        std::int64_t top = 100;
        EXPECT_FALSE(place(QStringLiteral("Waveforms"), top));
        const std::int64_t width = c.wider ? 1024 : 512;
        const std::int64_t leftB = c.wider ? tabl : tabl + 512;
        expectAt(wave(0), tabl, c.waveTopA, width);
        expectAt(wave(1), leftB, c.waveTopB, width);
        expectAt(entire(0), tabl, c.entireTopA, width);
        expectAt(entire(1), leftB, c.entireTopB, width);
        EXPECT_EQ(top, c.end);
        EXPECT_EQ(wave(0)->hei, 90) << "the band keeps the views' heights";
    }
}

TEST_F(Waveforms, APlacedOrHiddenBandChangesNothing)
{
    setOptions({8});
    hideByUser(wave(0));
    std::int64_t top = 100;
    EXPECT_TRUE(place(QStringLiteral("Waveforms"), top));
    EXPECT_EQ(top, 100);
    EXPECT_FALSE(shown(wave(1))) << "deck B's view goes with deck A's";
    EXPECT_FALSE(shown(entire(0)));

    prefmo::showhidedevicesabovecursordict = nullptr;
    EXPECT_FALSE(place(QStringLiteral("Waveforms"), top));
    const std::int64_t end = top;
    for (const char* name : {"Waveforms", "Waveform A"}) {
        EXPECT_TRUE(place(QString::fromLatin1(name), top)) << name;
        EXPECT_EQ(top, end);
        EXPECT_EQ(wave(0)->topp, 100);
    }
}

TEST_F(Waveforms, ADecksWaveformSharesDeckAsPanelHeight)
{
    // Deck A's panel height h (less the deck's bookmark strip with
    // "Bookmarks"): two thirds to the waveform, the rest to the entire
    // wave under it, the strip in the last part of the row.
    enum Hidden { none, entireView, strip };
    struct Case {
        const char* what;
        std::int64_t deck;
        std::int64_t heightA;
        std::initializer_list<int> options;
        Hidden hidden;
        std::int64_t waveHeight, entireHeight, stripTop;
    };
    const Case cases[] = {
        {"300 with the entire wave", 0, 300, {8}, none, 200, 100, -1},
        {"301 with the entire wave", 0, 301, {8}, none, 200, 101, -1},
        {"without the entire wave", 0, 300, {}, none, 300, -1, -1},
        {"deck B from deck A's height", 1, 300, {8}, none, 200, 100, -1},
        {"bookmarks", 0, 300, {8, 4}, none, 186, 94, 380},
        // Deck B's strip is 40 high: 260 left, 173.33 to the waveform.
        {"deck B's bookmarks", 1, 300, {8, 4}, none, 173, 87, 360},
        {"bookmarks, strip hidden: the room stays empty", 0, 300, {8, 4}, strip, 186, 94, -1},
        {"entire wave hidden: the waveform keeps its height", 0, 300, {8}, entireView, 90, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        hideEverything();
        fixHeights();
        prefmo::showhidedevicesabovecursordict = nullptr;
        Globals::ctab->boolv = {};
        setOptions(c.options);
        panel(0)->hei = c.heightA;
        panel(1)->hei = 250;
        panel(1)->bm->hei = 40;
        if (c.hidden == entireView)
            hideByUser(entire(c.deck));
        if (c.hidden == strip)
            hideByUser(panel(c.deck)->bm);
        std::int64_t top = 100;
        EXPECT_FALSE(place(c.deck == 0 ? QStringLiteral("Waveform A") : QStringLiteral("Waveform B"), top));
        EXPECT_EQ(top, 100) << "the deck device moves the top";
        const std::int64_t right = tabl + 512;
        EXPECT_TRUE(shown(wave(c.deck)));
        EXPECT_EQ(rect(wave(c.deck)), QRect(int(right), 100, 512, int(c.waveHeight)));
        EXPECT_FALSE(shown(wave(1 - c.deck)));
        EXPECT_EQ(shown(entire(c.deck)), c.entireHeight >= 0);
        if (c.entireHeight >= 0)
            EXPECT_EQ(rect(entire(c.deck)), QRect(int(right), int(100 + c.waveHeight), 512, int(c.entireHeight)));
        EXPECT_EQ(shown(panel(c.deck)->bm), c.stripTop >= 0);
        if (c.stripTop >= 0)
            EXPECT_EQ(rect(panel(c.deck)->bm).topLeft(), QPoint(int(right), int(c.stripTop)));
    }
}

TEST_F(Waveforms, AHiddenDeckWaveformTakesNothing)
{
    setOptions({8, 4});
    hideByUser(wave(1));
    std::int64_t top = 100;
    EXPECT_TRUE(place(QStringLiteral("Waveform B"), top));
    EXPECT_FALSE(shown(entire(1)));
    EXPECT_FALSE(shown(panel(1)->bm));
    EXPECT_EQ(wave(1)->hei, 90);
}

TEST_F(Waveforms, ADeckDevicePutsItsWaveformAndEntireWaveBesideThePanel)
{
    setOptions({8});
    std::int64_t top = 40;
    place(QStringLiteral("Deck A"), top);
    EXPECT_EQ(rect(wave(0)), QRect(int(tabl) + 512, 40, 512, 200));
    EXPECT_EQ(rect(entire(0)), QRect(int(tabl) + 512, 240, 512, 100));
    EXPECT_EQ(top, 340);
}

} // namespace
