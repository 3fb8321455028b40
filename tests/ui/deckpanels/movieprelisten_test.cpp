// The movie prelisten strip over a movie player whose state the test sets:
// the elapsed time with ">" while playing, the track frame and the cursor as
// drawn, presses and drags through an offscreen canvas, and the redraw on
// every refresh. Grab to build/screens/ui-deck-panels/.

#include "base/common/timetext.h"
#include "base/globals/skincolors.h"
#include "model/lists/plit.h"
#include "model/songs/song.h"
#include "platform/clock.h"
#include "tests/support/guiapp.h"
#include "tests/ui/kit/gfxtest.h"
#include "tests/ui/kit/skinmanager/skintest.h"
#include "ui/decks/deckviews.h"
#include "ui/decks/prelisten/ppreviewviewmp.h"
#include "ui/kit/skinmanager/colormods.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/skin/progrophics.h"
#include "platform/gui/picture.h"
#include "ui/kit/gfx/pocture.h"

#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

using gfxtest::is;
using platform::Color;
using platform::New;
using platform::Ref;

namespace {

// Drives a movie prelisten strip over a hand-set movie and checks its text, its pixels and its
// answers to the mouse. The fixture puts the strip on a shown canvas with known colours; a test
// then alters the movie, calls Update to refresh the elapsed text and the cursor position, and
// paints the strip into an image. Clicks are sent to the canvas, which passes them to the strip,
// and their effect is read back from the movie. Zoom and colours are globals, so the fixture puts
// them back after a test.
const Color kMovieBack{0x18, 0x20, 0x40};
const Color kMovieText{0xF0, 0xE0, 0xA0};
const Color kMovieIcon{0xF0, 0x60, 0x20};
// Halfway between the two colours above, channel by channel: for red, (0x18 + 0xF0) / 2 = 0x84. A
// change to either of them has to be carried over here.
const Color kMovieFrame{0x84, 0x80, 0x70};

// A strip that counts its redraw requests.
class CountingStrip : public ppreviewViewmp {
public:
    void Draw(const Ref<GrophicsCustom>& context, bool a, bool b) override
    {
        // A null context stands for a request to repaint, a real one for the painting itself,
        // which must not count.
        if (!context)
            ++redraws;
        ppreviewViewmp::Draw(context, a, b);
    }
    int redraws = 0;
};

class MovieStrip : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::SetExecutableDirectory(ZEMBRIO_BUNDLE_DIR "/bin");
        savedZoom = {ProGrophics::GUIzoom, ProGrophics::guizoom2};
        ProGrophics::GUIzoom = 1;
        skintest::freshSkin();
        saved = {Colormods::getbackcolor, Colormods::gettextcolor, MoreGlobals::ListColors[15]};
        Colormods::getbackcolor = kMovieBack;
        Colormods::gettextcolor = kMovieText;
        MoreGlobals::ListColors[15] = kMovieIcon;
        canvas = New<pgui>();
        canvas->canvas()->resize(240, 40);
        canvas->Construct();
        canvas->unlock();
        canvas->canvas()->show();
        // A failure here ends SetUp and skips the test body, but TearDown still runs. The canvas
        // it destructs exists by now, and strip is merely null.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(canvas->canvas()));
        movie = New<movp>();
        movie->loaded = true;
        movie->duration = 120;
        movie->position = 30;
        movie->title = QStringLiteral("Clip");
        strip = New<CountingStrip>();
        strip->Constructor();
        strip->s_name = QStringLiteral("tl");
        strip->wid = 200;
        strip->hei = 22;
        strip->mp = movie;
        canvas->adder(0, strip, 0, 0, false, false);
    }
    void TearDown() override
    {
        strip = nullptr;
        canvas->Destruct(0);
        canvas = nullptr;
        Colormods::getbackcolor = std::get<0>(saved);
        Colormods::gettextcolor = std::get<1>(saved);
        MoreGlobals::ListColors[15] = std::get<2>(saved);
        skintest::freshSkin();
        ProGrophics::GUIzoom = savedZoom.first;
        ProGrophics::guizoom2 = savedZoom.second;
        platform::SetExecutableDirectory({});
    }
    QImage drawn() { return gfxtest::drawn(*strip, strip->wid, strip->hei); }
    void press(int x, Qt::MouseButton button = Qt::LeftButton)
    {
        // The strip lies at (0, 0), so canvas x equals strip x; y 11 is half of its height of 22.
        QTest::mouseClick(canvas->canvas(), button, {}, QPoint(x, 11));
    }

    // Time stands still unless a test advances it. The clock has to be declared before the scope
    // that refers to it, since members are destroyed in reverse order.
    platform::ManualClock clock{1e9};
    platform::ScopedClockSource clockScope{clock};
    Ref<pgui> canvas;
    Ref<movp> movie;
    Ref<CountingStrip> strip;
    std::tuple<Color, Color, Color> saved;
    std::pair<double, double> savedZoom;
};

TEST_F(MovieStrip, DrawsItsTimeThePlayMarkAndItsCursorAndRedrawsOnEveryRefresh)
{
    EXPECT_EQ(strip->helpWheret, QStringLiteral("Prelisten Player"));
    strip->Update();
    EXPECT_EQ(strip->form, Globals::FormTimeH(30, 2));
    // Integer division: 4140 / 120 gives 34, so the cursor is expected at x 60 + 34 = 94 and plain
    // background at x 95.
    EXPECT_EQ(strip->posint, 30 * 138 / 120) << "a quarter of the 138 pixel track";
    QImage image = drawn();
    EXPECT_TRUE(is(image.pixel(60, 11), kMovieFrame)) << "the track frame begins at x 60";
    EXPECT_TRUE(is(image.pixel(60 + 138 - 1, 11), kMovieFrame));
    EXPECT_TRUE(is(image.pixel(60 + int(strip->posint), 11), kMovieFrame)) << "the cursor";
    EXPECT_TRUE(is(image.pixel(60 + int(strip->posint) + 1, 11), kMovieBack)) << "one pixel wide";
    const QString standing = strip->form;

    movie->Play();
    const int before = strip->redraws;
    strip->Update();
    EXPECT_EQ(strip->form, standing + QStringLiteral(">")) << "\">\" while playing";
    strip->Update();
    EXPECT_EQ(strip->redraws, before + 2) << "every refresh redraws, changed or not";
    image = drawn();
    int glyphs = 0;
    // The box ends at x 57, short of the frame at x 60, so the frame cannot add to the count.
    for (int x = 2; x < 58; ++x)
        for (int y = 4; y < 20; ++y)
            glyphs += !is(image.pixel(x, y), kMovieBack);
    EXPECT_GT(glyphs, 20) << "the time is drawn in the icon colour";
    EXPECT_FALSE(strip->ContentChanged());
    EXPECT_TRUE(guitest::saveScreen(QStringLiteral("ui-deck-panels"), QStringLiteral("movieprelisten"), image));

    // Narrow strips show the time alone.
    strip->wid = 60;
    image = drawn();
    for (int x = 0; x < 60; ++x)
        EXPECT_FALSE(is(image.pixel(x, 2), kMovieFrame)) << x;
}

TEST_F(MovieStrip, PressesLeftOfTheTrackPlayOrCueAndFromX61TheySeek)
{
    strip->Update();
    press(30);
    EXPECT_TRUE(movie->ispl) << "a click left of the track plays";
    press(30);
    EXPECT_FALSE(movie->ispl);
    // The entry's start time is where a right click has to return to. The movie is set playing
    // first, so that the click must also stop it.
    movie->entry = New<plit>(New<Song>());
    movie->entry->pstarttime = 4;
    movie->Play();
    press(30, Qt::RightButton);
    EXPECT_FALSE(movie->ispl) << "a right click cues";
    EXPECT_EQ(movie->position, 4);
    press(60);
    EXPECT_EQ(movie->position, 4) << "x 60 is the frame, not the track";
    EXPECT_TRUE(movie->ispl) << "but the play area";
    movie->Stop();
    // A known value, to show afterwards that neither seek changed it.
    movie->reset1 = 1;
    press(61);
    EXPECT_DOUBLE_EQ(movie->position, 1.0 / 138 * 120) << "x 61 seeks";
    // 129 - 60 = 69 of 138 columns is half the track, so 60 of the 120 seconds are expected.
    press(61 + 68);
    EXPECT_DOUBLE_EQ(movie->position, (61.0 + 68 - 60) / 138 * 120);
    EXPECT_EQ(movie->reset1, 1) << "the position is set on the control itself";
    // A drag seeks at every event, also left of the track (to 0).
    QTest::mousePress(canvas->canvas(), Qt::LeftButton, {}, QPoint(100, 11));
    QTest::mouseMove(canvas->canvas(), QPoint(20, 11));
    EXPECT_EQ(movie->position, 0);
    // Moved away by hand, so that only a new seek to the unchanged x 20 can bring it back to 0.
    movie->position = 50;
    strip->MouseDrag(20, 11);
    EXPECT_EQ(movie->position, 0) << "the same x seeks again";
    QTest::mouseRelease(canvas->canvas(), Qt::LeftButton, {}, QPoint(20, 11));
}

TEST_F(MovieStrip, WithoutAMovieOrAPlayerItDrawsTheBackgroundAndTakesNoPresses)
{
    movie->loaded = false;
    strip->Update();
    QImage image = drawn();
    for (int x = 0; x < 200; x += 7)
        EXPECT_TRUE(is(image.pixel(x, 11), kMovieBack)) << x;
    // Called on the strip itself to see the return value: x 100 lies in the track and x 10 in the
    // play area, and both are refused while no movie is loaded.
    EXPECT_FALSE(strip->MouseDown(100, 10, true));
    EXPECT_FALSE(strip->MouseDown(10, 10, true));
    EXPECT_FALSE(movie->ispl);
    strip->mp = nullptr;
    const int before = strip->redraws;
    strip->Update();
    EXPECT_EQ(strip->redraws, before) << "unbound, the refresh does nothing";
    EXPECT_FALSE(strip->MouseDown(100, 10, true));
    image = drawn();
    EXPECT_TRUE(is(image.pixel(100, 11), kMovieBack));
}

} // namespace
