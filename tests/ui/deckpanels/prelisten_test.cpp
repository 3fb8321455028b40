// The prelisten strip over a real deck (the engine without a device stream,
// a generated 10 s WAV), on an offscreen canvas with the generated skin:
// its icon, times, progress bar, title and duration as drawn, presses and
// drags through the canvas, and the deck-keys switch of the main window's
// strips. Grabs to build/screens/ui-deck-panels/.

#include "prelistentest.h"

#include "base/common/timetext.h"
#include "base/globals/skincolors.h"
#include "platform/numbers.h"
#include "tests/support/guiapp.h"
#include "tests/ui/kit/gfxtest.h"
#include "tests/ui/kit/skinmanager/skintest.h"
#include "ui/decks/prelisten/ppreviewview.h"
#include "ui/kit/skinmanager/colormods.h"
#include "ui/kit/gfx/pocture.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/skin/progrophics.h"
#include "ui/kit/skinmanager/skinchange.h"
#include "platform/gui/picture.h"
#include "ui/registry/mawra.h"

#include <QTest>
#include <QWidget>

using gfxtest::is;
using platform::Color;
using platform::New;
using platform::Ref;

namespace {

// Checks the prelisten strip against a real deck: what it paints, where clicks and drags seek, and
// how the main window's strips switch the deck keys. A test sets the deck's position, lets the
// strip refresh with Update and paints it into an image. Painting also settles the width of the
// label area, from which the tests work out where the track lies, so it comes before those
// positions are used. Mouse input goes through the canvas or straight to the strip, and its effect
// is read from the deck. Colours, zoom, the deck-keys target and the strip registry are globals
// that the fixture restores or clears.
const Color kBack{0x20, 0x28, 0x30};
const Color kText{0xE0, 0xE0, 0xC0};
const Color kIcon{0x30, 0xD0, 0x60};
// The frame: the average of the text and background colours.
const Color kFrame{0x80, 0x84, 0x78};

class PrelistenStrip : public prelistentest::EngineFixture {
protected:
    void SetUp() override
    {
        prelistentest::EngineFixture::SetUp();
        savedZoom = {ProGrophics::GUIzoom, ProGrophics::guizoom2};
        ProGrophics::GUIzoom = 1;
        skintest::freshSkin();
        imageModul::UpdateSkin();
        // Saved once the skin is loaded and before the test colours go in; setting those last
        // keeps the skin load from replacing them.
        saved = {Colormods::getbackcolor, Colormods::gettextcolor, MoreGlobals::ListColors[15]};
        Colormods::getbackcolor = kBack;
        Colormods::gettextcolor = kText;
        MoreGlobals::ListColors[15] = kIcon;
        savedKeys = mawra::SwitchDeckKeysv;
        canvas = New<pgui>();
        canvas->canvas()->resize(300, 80);
        canvas->Construct();
        canvas->unlock();
        canvas->canvas()->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(canvas->canvas()));
        deck = openDeck("prelisten.wav");
        // Both events feed one counter, so a seek is noticed whichever of them the deck raises.
        // The lambdas hold a bare pointer to the fixture, so TearDown lets go of the deck while
        // the fixture still exists.
        deck->events.Uncued = [this] { ++seeks; };
        deck->events.Cued = [this] { ++seeks; };
    }
    void TearDown() override
    {
        // The strips refer to the deck, and the global registry refers to strips, so both lists
        // are emptied before the canvas and the deck go. The deck in turn goes before the base
        // class's TearDown.
        strips.clear();
        mawra::previewview = {};
        canvas->Destruct(0);
        canvas = nullptr;
        deck = nullptr;
        mawra::SwitchDeckKeysv = savedKeys;
        Colormods::getbackcolor = std::get<0>(saved);
        Colormods::gettextcolor = std::get<1>(saved);
        MoreGlobals::ListColors[15] = std::get<2>(saved);
        skintest::freshSkin();
        ProGrophics::GUIzoom = savedZoom.first;
        ProGrophics::guizoom2 = savedZoom.second;
        prelistentest::EngineFixture::TearDown();
    }

    // A strip of that size at (0, top) of the canvas, bound to the deck.
    Ref<ppreviewView> strip(std::int64_t width, std::int64_t top = 0, std::int64_t mawprel = -1)
    {
        auto s = New<ppreviewView>();
        s->Constructor();
        s->s_name = QStringLiteral("preview");
        s->wid = width;
        s->hei = 29;
        s->player = deck;
        // -1 is for a strip outside the main window, such as a file browser's; the main window's
        // two strips get 0 and 1.
        s->mawprel = mawprel;
        canvas->adder(0, s, 0, top, false, false);
        strips.push_back(s);
        s->Update();
        return s;
    }
    // The strip drawn alone.
    static QImage drawn(const Ref<ppreviewView>& s) { return gfxtest::drawn(*s, s->wid, s->hei); }
    void press(const Ref<ppreviewView>& s, int x, Qt::MouseButton button = Qt::LeftButton)
    {
        // x counts from the strip's own left edge, so the same number works wherever the strip is
        // placed; 14 is the middle row of its height of 29.
        QTest::mouseClick(canvas->canvas(), button, {}, QPoint(int(s->lef) + x, int(s->topp) + 14));
    }
    // Pixels of the area that are neither background nor frame: glyphs.
    static int inkIn(const QImage& image, const QRect& area)
    {
        int n = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                n += !is(image.pixel(x, y), kBack) && !is(image.pixel(x, y), kFrame);
        return n;
    }
    // Columns of row y with that colour.
    static int columnsOf(const QImage& image, int y, Color c)
    {
        int n = 0;
        for (int x = 0; x < image.width(); ++x)
            n += is(image.pixel(x, y), c);
        return n;
    }

    Ref<pgui> canvas;
    Ref<prelistentest::Deck> deck;
    std::vector<Ref<ppreviewView>> strips;
    int seeks = 0;
    std::int64_t savedKeys = 0;
    std::tuple<Color, Color, Color> saved;
    std::pair<double, double> savedZoom;
};

TEST_F(PrelistenStrip, ShowsTheStandingDecksIconTimesAndTitleAndAClickOnTheTrackSeeks)
{
    deck->ppla::Position(true, false, 0, 1.5);
    const Ref<ppreviewView> s = strip(280);
    EXPECT_EQ(s->helpWheret, QStringLiteral("Prelisten Player"));
    EXPECT_EQ(s->form, QStringLiteral("0:01.5"));
    EXPECT_EQ(s->form_durat, QStringLiteral("0:10.0"));
    QImage image = drawn(s);
    ASSERT_GE(s->lastlabelwidnn, 62) << "the label area is at least 62 wide";
    const int q = int(s->lastlabelwidnn);
    EXPECT_EQ(s->janaWid(), 280 - q - 4);
    // Pause bars while standing: two bars with a gap between them.
    int iconRuns = 0;
    // Counts left edges: an icon pixel whose left neighbour is not one. A solid run adds 1
    // whatever its width, so two bars give 2 and a filled triangle gives 1.
    for (int x = 2; x < 14; ++x)
        iconRuns += is(image.pixel(x, 14), kIcon) && !is(image.pixel(x - 1, 14), kIcon);
    EXPECT_EQ(iconRuns, 2) << "the pause bars";
    EXPECT_TRUE(is(image.pixel(q + 2, 2), kFrame)) << "the track's frame begins 2 right of the label area";
    EXPECT_GT(inkIn(image, QRect(14, 4, q - 14, 21)), 30) << "the elapsed time";
    EXPECT_GT(inkIn(image, QRect(q + 4, 4, 40, 21)), 30) << "the title";
    EXPECT_GT(inkIn(image, QRect(280 - 45, 4, 42, 21)), 30) << "the duration";

    // A click a third of the way along the track seeks there.
    const int x = q + 2 + s->janaWid() / 3;
    press(s, x);
    EXPECT_NEAR(deck->ppla::Position(0), 10.0 * double(x - q - 2) / double(s->janaWid()), 0.01);
    EXPECT_FALSE(s->labelwidnn_fixed) << "released";
    s->Update();
    EXPECT_EQ(s->form, Globals::FormTimeH(deck->ppla::Position(0), 2));
    EXPECT_EQ(s->posint, platform::Trunc(deck->ppla::Position(0) / 10.0 * double(s->janaWid())));
    image = drawn(s);
    EXPECT_TRUE(is(image.pixel(q + 3, 5), kIcon)) << "the progress bar";
    EXPECT_TRUE(is(image.pixel(q + 2 + int(s->posint) - 1, 5), kIcon));
    EXPECT_TRUE(is(image.pixel(q + 2 + int(s->posint) + 2, 5), kBack)) << "it ends at the position";
    EXPECT_TRUE(guitest::saveScreen(QStringLiteral("ui-deck-panels"), QStringLiteral("prelisten"), image));

    // A click on the icon plays the deck, which then shows the triangle.
    press(s, 5);
    ASSERT_TRUE(deck->IsPlaying());
    s->Update();
    image = drawn(s);
    iconRuns = 0;
    for (int x2 = 2; x2 < 14; ++x2)
        iconRuns += is(image.pixel(x2, 14), kIcon) && !is(image.pixel(x2 - 1, 14), kIcon);
    EXPECT_EQ(iconRuns, 1) << "the play triangle";
    EXPECT_TRUE(guitest::saveScreen(QStringLiteral("ui-deck-panels"), QStringLiteral("prelisten-playing"), image));
}

TEST_F(PrelistenStrip, TheLayoutFollowsTheWidthAndTheTitle)
{
    struct Case {
        const char* title;
        std::int64_t width;
        bool track;
        bool duration;
    };
    // The duration shows while min(150, title width) pixels remain for the
    // title; a strip narrower than the label area plus 2 has no track.
    const char* const longTitle = "A very long title that goes on and on and on and on and on and on and on";
    // With the label area at 62, a 280 wide strip has a track of 214. The long title counts as 150
    // and leaves 64 for the duration, so that is shown. At 200 the track is 134, less than 150, so
    // the duration gives way to the title. At 60 the strip is below 62 + 2 and has no track.
    const Case cases[] = {
        {"Song", 280, true, true},  {longTitle, 280, true, true}, {longTitle, 200, true, false},
        {"Song", 200, true, true},  {"Song", 126, true, false},   {"Song", 60, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " " + c.title);
        deck->TheItem->Song()->SetTitle(QString::fromUtf8(c.title));
        const Ref<ppreviewView> s = strip(c.width, 40);
        const QImage image = drawn(s);
        const int q = int(s->lastlabelwidnn);
        EXPECT_EQ(q, 62) << "never narrower than 62";
        if (c.track)
            EXPECT_TRUE(is(image.pixel(q + 2, 14), kFrame)) << "the frame, the deck standing at 0";
        else
            EXPECT_EQ(columnsOf(image, 2, kFrame), 0) << "only the icon and the elapsed time";
        // Whether the duration is drawn: another duration text changes the
        // strip's right end.
        s->form_durat = QStringLiteral("7:77.7");
        // Holds the label area at its width, so that the second picture can differ from the first
        // only through the duration text.
        s->labelwidnn_fixed = true;
        const QImage other = drawn(s);
        const QRect end(int(c.width) - 40, 0, 38, 29);
        if (c.track)
            EXPECT_EQ(image.copy(end) != other.copy(end), c.duration);
        // The cases share one place on the canvas, so a strip is taken off before the next is
        // added. The fixture's list keeps its reference until TearDown.
        canvas->RemovescItem(s);
    }
}

TEST_F(PrelistenStrip, DragsSeekOncePerColumnWithinTheTrackAndKeepTheLabelArea)
{
    const Ref<ppreviewView> s = strip(280);
    drawn(s);
    const int q = int(s->lastlabelwidnn);
    const QPoint at(q + 40, 14);
    QTest::mousePress(canvas->canvas(), Qt::LeftButton, {}, at);
    EXPECT_TRUE(s->labelwidnn_fixed);
    // The press itself has already sought to column q + 40; clearing the counter leaves only what
    // the drags below cause.
    seeks = 0;
    s->Dragger(q + 40);
    EXPECT_EQ(seeks, 0) << "the same x seeks once";
    // A much longer text, which must not move the label area while the button is down; otherwise
    // the track would shift under the pointer.
    s->form_durat = QStringLiteral("10:00:00.0");
    drawn(s);
    EXPECT_EQ(s->lastlabelwidnn, q) << "a drag keeps the label area's width";
    s->Dragger(q - 30);
    EXPECT_EQ(seeks, 1);
    EXPECT_NEAR(deck->ppla::Position(0), 0, 1e-6) << "left of the track: 0";
    // x 330 lies beyond the 280 wide strip. The position is held at about 9.998 of 10 seconds,
    // just short of the end.
    s->Dragger(int(s->wid) + 50);
    EXPECT_NEAR(deck->ppla::Position(0), 10 - 0.002, 0.001) << "past the end: held before it";
    QTest::mouseRelease(canvas->canvas(), Qt::LeftButton, {}, at);
    EXPECT_FALSE(s->labelwidnn_fixed);
}

TEST_F(PrelistenStrip, TheMainWindowsStripsTakeTheDeckKeysAndOneShowsTheMarker)
{
    deck->ppla::Position(true, false, 0, 2);
    const Ref<ppreviewView> first = strip(126, 0, 0);
    const Ref<ppreviewView> second = strip(126, 40, 1);
    const Ref<ppreviewView> browser = strip(280, 40 + 29 + 2);
    mawra::previewview = {first, second};
    mawra::SwitchDeckKeysv = 0;
    // Drawing makes 0 the target this strip last showed. The ContentChanged check below relies on
    // that: the click goes to the other strip, and this one must still notice the new target.
    first->Update();
    drawn(first);
    // A right click right of x 71 switches the keys, even inside the label
    // area; the deck is not touched.
    const double before = deck->ppla::Position(0);
    // The new target is 3 plus the strip's mawprel: 4 for the second strip, 3 for the first.
    press(second, 72, Qt::RightButton);
    EXPECT_EQ(mawra::SwitchDeckKeysv, 4);
    EXPECT_TRUE(first->ContentChanged()) << "the target differs from the one it drew";
    press(first, 72, Qt::RightButton);
    EXPECT_EQ(mawra::SwitchDeckKeysv, 3);
    EXPECT_EQ(deck->ppla::Position(0), before);
    // Cleared so that a click wrongly taken at x 71 would show up as 3.
    mawra::SwitchDeckKeysv = 0;
    press(first, 71, Qt::RightButton);
    EXPECT_EQ(mawra::SwitchDeckKeysv, 0) << "x 71 is not past the threshold";
    mawra::SwitchDeckKeysv = 3;
    QImage a = drawn(first), b = drawn(second);
    // Row 27 is the last but one of the strip's 29 rows, below the pause bars and the text.
    EXPECT_GT(columnsOf(a, 27, kIcon), 30) << "the marker under the first strip's icon";
    EXPECT_EQ(columnsOf(b, 27, kIcon), 0);
    EXPECT_TRUE(guitest::saveScreen(QStringLiteral("ui-deck-panels"), QStringLiteral("prelisten-keys"), a));
    mawra::SwitchDeckKeysv = 1;
    a = drawn(first);
    EXPECT_EQ(columnsOf(a, 27, kIcon), 0) << "only while the target is 3 or 4";

    // A file browser's strip: the same right click cues the player.
    deck->ppla::Position(true, false, 0, 6);
    drawn(browser);
    press(browser, 40, Qt::RightButton);
    EXPECT_EQ(mawra::SwitchDeckKeysv, 1);
    EXPECT_NEAR(deck->ppla::Position(0), 0, 0.01) << "back to the cue point";
}

TEST_F(PrelistenStrip, ARefreshOfAStandingUnchangedDeckAsksForNoRedraw)
{
    // A strip that counts its redraw requests.
    class Counting : public ppreviewView {
    public:
        void Draw(const Ref<GrophicsCustom>& context, bool a, bool b) override
        {
            // Only calls without a context ask for a repaint; painting into an image passes one
            // and is not counted.
            if (!context)
                ++redraws;
            ppreviewView::Draw(context, a, b);
        }
        int redraws = 0;
    };
    auto s = New<Counting>();
    s->wid = 280;
    s->hei = 29;
    s->player = deck;
    deck->ppla::Position(true, false, 0, 4);
    s->Update();
    EXPECT_EQ(s->redraws, 1) << "the position moved";
    // Painting records what is on show, so the strip then reports no change and the next two
    // refreshes stay silent.
    drawn(s);
    EXPECT_FALSE(s->ContentChanged());
    s->Update();
    s->Update();
    EXPECT_EQ(s->redraws, 1) << "nothing changed";
    deck->ppla::Position(true, false, 0, 5);
    // This refresh asks for a redraw, but nothing paints the strip afterwards, so ContentChanged
    // stays true.
    s->Update();
    EXPECT_EQ(s->redraws, 2);
    EXPECT_TRUE(s->ContentChanged());
    s->player = nullptr;
}

TEST_F(PrelistenStrip, APlayerWithoutAFileShowsTheBackgroundAndTakesNoClicks)
{
    auto empty = New<prelistentest::Deck>();
    empty->content = false;
    const Ref<ppreviewView> s = strip(280);
    s->player = empty;
    // The strip was first refreshed with the fixture's real deck, so it needs a second refresh to
    // take up the empty player and drop the earlier texts.
    s->Update();
    const QImage image = drawn(s);
    EXPECT_EQ(columnsOf(image, 14, kBack), 280) << "the background only";
    EXPECT_EQ(columnsOf(image, 3, kBack), 280);
    EXPECT_FALSE(s->MouseDown(150, 10, true));
    EXPECT_FALSE(s->MouseDown(5, 10, true));
}

} // namespace
