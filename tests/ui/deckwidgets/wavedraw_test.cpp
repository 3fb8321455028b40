// The waveform view's drawing pass and mouse handling on a generated WAV
// (2 s of silence, a 1 s burst, 2 s of silence) opened on a deck over the
// real engine library with a sound system without a device stream: burst
// columns drawn in the wave colour, silent ones background; silence
// shading and marker columns; the whole-wave press and the zoomed drag;
// no composition overlays without a composition. Grabs to
// build/screens/ui-deck-widgets/.

#include "engineburst.h"
#include "wavetest.h"

#include "base/globals/globalobjects.h"
#include "base/globals/skincolors.h"
#include "composition/complayer.h"
#include "model/bridge/pconv.h"
#include "model/decks/pplastate.h"
#include "model/songs/bookmarks.h"
#include "platform/gui/picture.h"
#include "platform/softlib.h"
#include "recording/recdonemarker.h"
#include "tests/model/bridgetest.h"
#include "tests/ui/kit/skinmanager/skintest.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/skinmanager/skinchange.h"
#include "tests/support/guiapp.h"
#include "tests/support/wavefile.h"
#include "ui/decks/deckaltview.h"
#include "ui/decks/wavecpic.h"
#include "ui/kit/controls/internaldragitem.h"
#include "ui/kit/gfx/grophicscustom.h"
#include "ui/kit/gfx/pocture.h"
#include "vorta.h"

#include <QTest>

#include <cmath>
#include <cstdlib>

using platform::New;
using platform::Ref;

namespace {

// Each test opens a real deck on the generated file, attaches a view 404 by 104 pixels and either
// renders it into an image whose pixels are checked or feeds it mouse events and checks what the
// view and deck report. The fixture starts the engine, skin and colours first and undoes them in
// TearDown. Rendering tests usually set the view's positionval directly, while gesture tests work
// through the deck. Setting deck->position makes the deck answer that fixed time; leaving it empty
// or resetting it makes Position(0) report where the engine deck really stands.
constexpr QRgb kBack = qRgb(20, 30, 60);
constexpr QRgb kText = qRgb(240, 240, 200);

// A deck that records the start points it is asked to store.
class CueDeck : public wavetest::Deck {
public:
    // Records the call before passing it on, so starts holds the positions in call order and the
    // base class still does its own storing.
    void saveAsStart(double position, const QString& options) override
    {
        starts.push_back(position);
        wavetest::Deck::saveAsStart(position, options);
    }
    std::vector<double> starts;
};

// An alternative deck view that records the entries handed to it.
class DropListener : public deckaltviewsc {
public:
    // Keeps the whole list of each call as one element, so a test can tell the number of calls
    // from the number of entries per call. The base method is not called, so a drop goes no
    // further than this record.
    void OpenFileEs(const std::vector<Ref<plit>>& entries, std::int64_t) override { opened.push_back(entries); }
    std::vector<std::vector<Ref<plit>>> opened;
};

class WaveDraw : public wavetest::Fixture {
protected:
    // The colour table is saved before the skin is replaced, and the deck is created only after
    // the engine has started. A fatal failure in engine.start leaves SetUp early with deck still
    // null, and TearDown runs even then.
    void SetUp() override
    {
        platform::SetExecutableDirectory(ZEMBRIO_BUNDLE_DIR "/bin");
        freshBridge();
        wavetest::Fixture::SetUp();
        colours = MoreGlobals::ListColors;
        // The generated skin, whose wave texture is made of colours 0 and 1.
        skintest::freshSkin();
        MoreGlobals::ListColors[0] = platform::Color{20, 30, 60};
        MoreGlobals::ListColors[1] = platform::Color{240, 240, 200};
        imageModul::UpdateSkin();
        // Assigned a second time so that the table holds these two values whatever UpdateSkin
        // leaves in it. kBack repeats entry 0, and the pixel comparisons are exact, so both must
        // change together.
        MoreGlobals::ListColors[0] = platform::Color{20, 30, 60};
        MoreGlobals::ListColors[1] = platform::Color{240, 240, 200};
        wavesrp = prefmo::wavesrp;
        prefmo::wavesrp = 0;
        songsOfWaveFiles();
        ASSERT_NO_FATAL_FAILURE(engine.start("zembrio-wavedraw-test"));
        deck = New<CueDeck>();
        ASSERT_NO_FATAL_FAILURE(engine.open(*deck, "wavedraw-burst.wav"));
    }
    // The engine is stopped while the deck still exists. The saved colours go back after freshSkin
    // so that the skin reset cannot overwrite them, and the base TearDown comes late because it
    // removes the manual clock.
    void TearDown() override
    {
        engine.stop(deck.get());
        deck = nullptr;
        // Only tests that call showOnHost have a host, so it is null in the others.
        if (host)
            host->Destruct(0);
        host = nullptr;
        skintest::freshSkin();
        MoreGlobals::ListColors = colours;
        prefmo::wavesrp = wavesrp;
        wavetest::Fixture::TearDown();
        platform::SetExecutableDirectory({});
    }

    // A view on the deck, zoomed to 0.01 s a pixel.
    Ref<wavetest::CountingWave> zoomedView()
    {
        const Ref<wavetest::CountingWave> v = view(404, 104);
        v->plass(deck);
        // Equal limits leave Zoom no other value to choose. They are whole numbers, so the exact
        // 11.025, which gives 100 pixels a second, has to be set on the picture itself afterwards.
        // The base fixture restores both limits.
        Globals::wavezoommin = Globals::wavezoommax = 11;
        v->Zoom(0, true, 0);
        const Ref<wavecpic> main = v->wavePocturemain();
        // A non-fatal check, because the ASSERT macros need a function returning void. The test
        // below therefore guards the pointer itself.
        EXPECT_TRUE(main);
        if (main)
            main->nzoom(11.025);
        return v;
    }
    // Puts the view on a shown host canvas of its size.
    void showOnHost(const Ref<wavec>& v)
    {
        host = New<pgui>();
        host->canvas()->resize(int(v->wid), int(v->hei));
        host->Construct();
        host->unlock();
        host->adder(0, v, 0, 0, false, false);
        host->canvas()->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(host->canvas()));
    }
    // Runs the view's drawing pass into a picture of its size.
    static QImage drawn(const Ref<wavec>& v)
    {
        const Ref<Pocture> target = New<Pocture>(v->wid, v->hei, 32);
        v->Event_DrawContent(New<GrophicsCustom>(target), false, 0);
        return target->pv->image().convertToFormat(QImage::Format_RGB32);
    }
    // Whether any pixel of the column differs from the background colour.
    static bool columnDrawn(const QImage& image, int x)
    {
        for (int y = 0; y < image.height(); ++y)
            if (image.pixel(x, y) != kBack && image.pixel(x, y) != kBack)
                return true;
        return false;
    }
    // The brightest grey level of the column.
    static int columnPeak(const QImage& image, int x)
    {
        int peak = 0;
        for (int y = 0; y < image.height(); ++y)
            peak = std::max(peak, qGray(image.pixel(x, y)));
        return peak;
    }

    wavetest::EngineBurst engine;
    Ref<CueDeck> deck;
    Ref<pgui> host;
    std::array<platform::Color, 30> colours{};
    std::int64_t wavesrp = 1;
};

TEST_F(WaveDraw, ZoomedPassDrawsTheBurstColumnsAndLeavesSilenceBackground)
{
    const Ref<wavetest::CountingWave> v = zoomedView();
    // The left edge lies 48 px (0.48 s) before the position: 2.0 s, so the
    // burst covers view columns 2 to 102 and silence follows.
    v->positionval = 2.48;
    const QImage image = drawn(v);
    guitest::saveScreen(QStringLiteral("ui-deck-widgets"), QStringLiteral("wavedraw-zoomed"), image);
    EXPECT_DOUBLE_EQ(v->pos1v, 2.48);
    EXPECT_NEAR(v->pos1, 2.0, 1e-9);
    EXPECT_TRUE(v->lasthascontent);

    // Burst columns show the wave colour near the middle row; silent ones
    // stay background except the half-transparent centre line.
    for (const int x : {60, 80, 100})
        EXPECT_GT(columnPeak(image, x), 200) << "burst column " << x;
    // At 100 pixels a second from 2.0 s, these columns lie near 3.5, 4.5 and 5.5 s, so the last
    // one also covers the stretch past the file's end at 5 s. Rows 10 and 90 keep clear of the
    // centre line near row 52.
    for (const int x : {150, 250, 350}) {
        EXPECT_EQ(image.pixel(x, 10), kBack) << "silent column " << x;
        EXPECT_EQ(image.pixel(x, 90), kBack) << "silent column " << x;
    }
    // The past band (73 % background, 27 % text colour) left of the position.
    EXPECT_NE(image.pixel(10, 5), kBack);
    EXPECT_EQ(image.pixel(0, 5), kBack);
}

TEST_F(WaveDraw, WholeWavePassTintsThePlayedPartAndSpreadsTheBurst)
{
    deck->wholewave = 1;
    const Ref<wavetest::CountingWave> v = view(404, 104);
    v->plass(deck);
    v->CreateWavePocture();
    // 2.5 s of 5 s over the 400 usable columns gives the 200 expected in lastaposi.
    deck->position = 2.5;
    const QImage image = drawn(v);
    guitest::saveScreen(QStringLiteral("ui-deck-widgets"), QStringLiteral("wavedraw-whole"), image);
    EXPECT_EQ(v->lastaposi, 200) << "half of wid - 4";
    EXPECT_EQ(v->pos1, 0);
    // Played part tinted, the rest not; the burst from 2/5 to 3/5 drawn.
    EXPECT_NE(image.pixel(50, 5), kBack);
    EXPECT_EQ(image.pixel(300, 5), kBack);
    // Column 202 is the middle of the burst: 2 pixels of border plus 200 of the 400 columns, which
    // is 2.5 s.
    EXPECT_GT(columnPeak(image, 2 + 200), 200);
    EXPECT_EQ(image.pixel(390, 10), kBack);
}

TEST_F(WaveDraw, SilenceShadingAndMarkerColumns)
{
    const Ref<wavetest::CountingWave> v = zoomedView();
    v->positionval = 2.48;
    // The unshaded reference. Later checks compare the same column in both images, so the varying
    // height and brightness of the burst do not matter.
    const QImage plain = drawn(v);
    EXPECT_EQ(v->silentlastl1, -1);
    EXPECT_EQ(v->silentlastl2, -1);

    // Marker A at 2.5 s fades the burst left of column 50.
    deck->pst()->silentab = {2.5, -1};
    const QImage shaded = drawn(v);
    EXPECT_EQ(v->silentlastl1, 2.5);
    EXPECT_LT(columnPeak(shaded, 30), columnPeak(plain, 30) - 60) << "faded before A";
    EXPECT_EQ(columnPeak(shaded, 80), columnPeak(plain, 80)) << "unchanged after A";
    deck->pst()->silentab = {-1, -1};

    // Two markers on one column invert it once; a marker beyond the view
    // is skipped.
    auto marker = [](double t) {
        auto m = New<RecDoneMarkerClass>();
        m->Position = t;
        return m;
    };
    // Inverting the same column twice would restore the background, so the doubled 3.5 s marker
    // shows whether repeats are caught. The marker at 9.0 s would fall at pixel 700, outside the
    // 404-pixel view, yet it still gets an entry in poses.
    v->TrackMarkers = {marker(3.5), marker(3.5), marker(9.0)};
    const QImage marked = drawn(v);
    guitest::saveScreen(QStringLiteral("ui-deck-widgets"), QStringLiteral("wavedraw-markers"), marked);
    ASSERT_EQ(v->poses.size(), 3u);
    const int x = int(v->posToPixel(3.5, v->pos1));
    EXPECT_EQ(x, 150);
    // The exact inverse of kBack. The next check finds plain background one column further, so the
    // marker is one pixel wide.
    EXPECT_EQ(marked.pixel(x, 10), qRgb(255 - 20, 255 - 30, 255 - 60));
    EXPECT_EQ(marked.pixel(x + 1, 10), kBack);
}

TEST_F(WaveDraw, LoopShadingFadesTheWaveOutsideTheLoop)
{
    const Ref<wavetest::CountingWave> v = zoomedView();
    v->positionval = 2.48;
    const QImage plain = drawn(v);
    // A loop from 2.3 s, 0.4 s long: columns 30 to 70 of the view's wave.
    deck->LoopInstance = New<pplaloop>();
    deck->LoopInstance->loopin = 2.3;
    // loopout holds the loop's length, not its end time: the loop ends at 2.7 s. The sampled
    // columns 12, 52 and 92 stand for 2.1, 2.5 and 2.9 s, all within the burst, so any dimming
    // comes from the loop.
    deck->LoopInstance->loopout = 0.4;
    const QImage looped = drawn(v);
    guitest::saveScreen(QStringLiteral("ui-deck-widgets"), QStringLiteral("wavedraw-loop"), looped);
    EXPECT_EQ(v->looplastl1, 2.3);
    EXPECT_EQ(v->looplastl2, 0.4);
    EXPECT_LT(columnPeak(looped, 2 + 10), columnPeak(plain, 2 + 10) - 60) << "before the loop";
    EXPECT_EQ(columnPeak(looped, 2 + 50), columnPeak(plain, 2 + 50)) << "inside the loop";
    EXPECT_LT(columnPeak(looped, 2 + 90), columnPeak(plain, 2 + 90) - 60) << "after the loop";
    deck->LoopInstance = nullptr;
}

TEST_F(WaveDraw, NoCompositionDrawsNoOverlayAndShowsNoFadeOut)
{
    const Ref<wavetest::CountingWave> v = zoomedView();
    v->positionval = 2.48;
    v->tempPosition = 1.0; // a composition marker, used only with a composition part
    const QImage image = drawn(v);
    EXPECT_TRUE(v->poses.empty());
    v->Clp_waveparam_test(2, false);
    v->Event_MouseEnter();
    EXPECT_EQ(v->clp_waveparam_showfadeout, 0);
    // Starts at 110 because the burst ends at column 102. From there to the right edge, row 5 must
    // be pure background, so a single stray grid line would fail the test.
    for (int x = 110; x < 404; ++x)
        EXPECT_EQ(image.pixel(x, 5), kBack) << "no grid line at " << x;
}

TEST_F(WaveDraw, CompositionPartGridDrawsBarAndBeatLinesFromTheTopEdge)
{
    const Ref<wavetest::CountingWave> v = zoomedView();
    // Pure red and green cannot be confused with the wave or background colours. TearDown restores
    // the whole table, so these two entries need no reset here.
    MoreGlobals::ListColors[19] = platform::Color{255, 0, 0};
    MoreGlobals::ListColors[20] = platform::Color{0, 255, 0};
    const QRgb bar = qRgb(255, 0, 0), beat = qRgb(0, 255, 0);
    v->clp = New<compLayer>();
    auto part = New<compLayerPart>();
    part->selected = true;
    part->gridModev = 2;
    part->gridLenMode = 3; // one beat
    v->clp->CurFold()->part.push_back(part);
    deck->deckbpmv = 120; // 0.5 s a line, 50 px at 100 px a second
    v->positionval = 2.48;
    const QImage image = drawn(v);
    guitest::saveScreen(QStringLiteral("ui-deck-widgets"), QStringLiteral("wavedraw-grid"), image);
    // From the origin at 0 s: 4.0 s (x 200) is a bar line down to the
    // middle, 3.5 s (x 150) a beat line down to a sixth of the height.
    EXPECT_EQ(image.pixel(200, 10), bar);
    EXPECT_EQ(image.pixel(200, 51), bar);
    EXPECT_NE(image.pixel(200, 60), bar);
    EXPECT_EQ(image.pixel(150, 5), beat);
    EXPECT_NE(image.pixel(150, 30), beat);
    EXPECT_NE(image.pixel(175, 5), beat) << "no line between steps";

    // Lines 5 px apart: only the bar lines, 20 px apart.
    deck->deckbpmv = 1200;
    const QImage dense = drawn(v);
    EXPECT_EQ(dense.pixel(200, 10), bar);
    EXPECT_EQ(dense.pixel(220, 10), bar);
    EXPECT_NE(dense.pixel(205, 5), beat);
}

TEST_F(WaveDraw, WholeWavePressSeeksTheTimeUnderThePointer)
{
    deck->wholewave = 1;
    const Ref<wavetest::CountingWave> v = view(404, 104);
    v->plass(deck);
    std::vector<std::pair<double, bool>> changes;
    v->events.PositionChange = [&](double p, bool released) { changes.emplace_back(p, released); };
    const struct {
        std::int64_t x;
        double seconds;
    } cases[] = {{0, 0}, {2, 0}, {202, 2.5}, {402, 5}, {500, 5}};
    for (const auto& c : cases) {
        changes.clear();
        // The clock is manual and stands still between calls, so each press gets its own distance
        // from the hand-over before it.
        clock.advanceTicks(100);
        ASSERT_TRUE(v->Event_MouseDown(c.x, 50, false));
        EXPECT_NEAR(v->positionval, c.seconds, 1e-3) << "x " << c.x;
        ASSERT_EQ(changes.size(), 1u);
        EXPECT_FALSE(changes[0].second);
        v->Event_MouseUp(c.x, 50);
        EXPECT_FALSE(v->isDown);
        ASSERT_EQ(changes.size(), 2u);
        EXPECT_TRUE(changes[1].second);
        EXPECT_NEAR(changes[1].first, c.seconds, 1e-3);
        // deck->position was never set in this test, so this reads the engine deck itself and
        // shows that the seek arrived there.
        EXPECT_NEAR(deck->Position(0), c.seconds, 0.01) << "the release moved the deck";
    }
}

TEST_F(WaveDraw, ZoomedDragMovesThePositionAgainstThePointerThrottled)
{
    const Ref<wavetest::CountingWave> v = zoomedView();
    deck->position = 1.0;
    std::vector<double> changes;
    v->events.PositionChange = [&](double p, bool) { changes.push_back(p); };
    clock.advanceTicks(100);
    ASSERT_TRUE(v->Event_MouseDown(100, 50, false));
    ASSERT_EQ(changes.size(), 1u) << "the press hands the unchanged position over";
    EXPECT_NEAR(changes[0], 1.0, 1e-9);

    clock.advanceTicks(3);
    // The position is the one at the press plus 0.01 s for each pixel moved left: 1.0 + (100 - 60)
    // * 0.01 = 1.4. The view follows at once even when the hand-over is held back.
    v->Event_MouseDrag(60, 50);
    EXPECT_NEAR(v->positionval, 1.4, 1e-9) << "dragging left moves forward";
    EXPECT_EQ(changes.size(), 1u) << "3 ticks later: no hand-over";
    // Now 10 ticks after the press, the last hand-over, so this drag is reported.
    clock.advanceTicks(7);
    v->Event_MouseDrag(140, 50);
    EXPECT_NEAR(v->positionval, 0.6, 1e-9);
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_NEAR(changes[1], 0.6, 1e-9);
    // Before the start the deck stops at 0.
    clock.advanceTicks(7);
    // 200 pixels to the right would give 1.0 - 2.0 = -1.0 s, which is held at 0. The release at 60
    // then gives 1.4 again, because movement is measured from the press and not from the clamped
    // value.
    v->Event_MouseDrag(300, 50);
    EXPECT_EQ(v->positionval, 0);
    v->Event_MouseUp(60, 50);
    EXPECT_NEAR(v->positionval, 1.4, 1e-9);
    EXPECT_NEAR(changes.back(), 1.4, 1e-9) << "the release always hands over";
}

TEST_F(WaveDraw, MouseDragOnTheHostCanvasMovesTheDeck)
{
    const Ref<wavetest::CountingWave> v = zoomedView();
    showOnHost(v);
    deck->position = 1.0;
    v->Position(1.0);
    std::vector<std::pair<double, bool>> changes;
    v->events.PositionChange = [&](double p, bool released) { changes.emplace_back(p, released); };

    clock.advanceTicks(100);
    QTest::mousePress(host->canvas(), Qt::LeftButton, {}, QPoint(100, 50));
    EXPECT_TRUE(v->isDown);
    // Ten ticks before each event keep the throttle from holding back a hand-over.
    clock.advanceTicks(10);
    QTest::mouseMove(host->canvas(), QPoint(80, 50));
    clock.advanceTicks(10);
    QTest::mouseMove(host->canvas(), QPoint(60, 50));
    clock.advanceTicks(10);
    QTest::mouseRelease(host->canvas(), Qt::LeftButton, {}, QPoint(60, 50));
    EXPECT_FALSE(v->isDown);
    ASSERT_FALSE(changes.empty());
    EXPECT_NEAR(changes.back().first, 1.4, 1e-9) << "0.4 s forward";
    EXPECT_TRUE(changes.back().second);
    // Removes the fixed 1.0 s answer. With it still set, the next check would read the test's own
    // value instead of the engine's.
    deck->position.reset();
    EXPECT_NEAR(deck->Position(0), 1.4, 0.01) << "the deck stands at the dragged position";
    QTest::qWait(20);
    guitest::saveScreen(QStringLiteral("ui-deck-widgets"), QStringLiteral("wavedraw-canvas"),
                        host->dbpv->pv->image());
}

TEST_F(WaveDraw, ShiftDragOnACompositionDeckSetsThePartLengthNotThePosition)
{
    const Ref<wavetest::CountingWave> v = zoomedView();
    showOnHost(v);
    auto composition = New<compLayer>();
    auto part = New<compLayerPart>();
    part->selected = true;
    part->lenv = 2.0;
    composition->CurFold()->part.push_back(part);
    // The composition goes on the deck here, whereas the grid and fade-out tests set it on the
    // view.
    deck->clp = composition;
    deck->position = 1.0;
    v->Position(1.0);
    int changes = 0;
    v->events.PositionChange = [&](double, bool) { ++changes; };

    clock.advanceTicks(100);
    // A canvas that hands presses on directly keeps the modifier of the
    // last queued press only; the host is told of the Shift click here.
    host->LastModifierkey = 2;
    QTest::mousePress(host->canvas(), Qt::LeftButton, Qt::ShiftModifier, QPoint(100, 50));
    clock.advanceTicks(10);
    QTest::mouseMove(host->canvas(), QPoint(140, 50));
    clock.advanceTicks(10);
    QTest::mouseRelease(host->canvas(), Qt::LeftButton, Qt::ShiftModifier, QPoint(140, 50));
    // 40 pixels at 0.01 s each are added to the initial length of 2.0 s. The sign is opposite to a
    // position drag, where moving right goes back in time.
    EXPECT_NEAR(part->lenv, 2.4, 1e-9) << "dragging right lengthens the part by 0.4 s";
    EXPECT_EQ(changes, 0);
    EXPECT_DOUBLE_EQ(v->clpshift1, 1);
    deck->position.reset();
    EXPECT_NEAR(deck->Position(0), 0, 0.01) << "the deck stays where it was";
    deck->clp = nullptr;
    host->LastModifierkey = 0;
}

TEST_F(WaveDraw, FadeOutShowsWithShiftOverACompositionViewUnlessDragging)
{
    const Ref<wavetest::CountingWave> v = zoomedView();
    showOnHost(v);
    v->clp = New<compLayer>();
    QTest::keyPress(host->canvas(), Qt::Key_Shift, Qt::ShiftModifier);
    // Set by hand so that the button state can be tested without starting a real gesture and its
    // position changes.
    v->isDown = true;
    v->Clp_waveparam_test(1, true);
    EXPECT_EQ(v->clp_waveparam_showfadeout, 0) << "hidden while the button is down";
    const int before = v->redraws;
    v->Clp_waveparam_test(2, false);
    EXPECT_EQ(v->clp_waveparam_showfadeout, 1) << "the release test turns it on";
    EXPECT_EQ(v->redraws, before) << "without an immediate redraw";
    v->isDown = false;
    v->Event_MouseExit();
    EXPECT_EQ(v->clp_waveparam_showfadeout, 0);
    // Shift is still held, so a plain move is enough to bring the display back after the exit hid
    // it.
    v->Event_MouseMove(10, 10);
    EXPECT_EQ(v->clp_waveparam_showfadeout, 1);
    QTest::keyRelease(host->canvas(), Qt::Key_Shift, {});
    v->Event_MouseMove(10, 10);
    EXPECT_EQ(v->clp_waveparam_showfadeout, 0) << "Shift released: gone at the next move";
}

TEST_F(WaveDraw, ACuedDeckStoresTheReleasedPositionAsItsStartOnce)
{
    const Ref<wavetest::CountingWave> v = zoomedView();
    deck->position = 1.0;
    // Must be set before the press, because wascued is expected to hold the cue state from that
    // moment on.
    deck->IsCued = true;
    std::vector<double> cues;
    v->events.cuechanged = [&](double p) { cues.push_back(p); };
    clock.advanceTicks(100);
    ASSERT_TRUE(v->Event_MouseDown(100, 50, false));
    EXPECT_TRUE(v->wascued);
    clock.advanceTicks(10);
    v->Event_MouseDrag(80, 50);
    clock.advanceTicks(10);
    v->Event_MouseDrag(60, 50);
    // The drags are 10 ticks apart, far enough to be handed over, so an empty list shows that
    // storing waits for the release and is not merely throttled.
    EXPECT_TRUE(deck->starts.empty()) << "not while dragging";
    v->Event_MouseUp(60, 50);
    ASSERT_EQ(deck->starts.size(), 1u);
    EXPECT_NEAR(deck->starts[0], 1.4, 1e-9);
    ASSERT_EQ(cues.size(), 1u);
    EXPECT_NEAR(cues[0], 1.4, 1e-9);
}

TEST_F(WaveDraw, RightClickStepsBackAndStartsNoGesture)
{
    const Ref<wavetest::CountingWave> v = zoomedView();
    showOnHost(v);
    // The base fixture does not save this setting, so the test puts it back itself.
    const double back = prefmo::backstepsecs;
    prefmo::backstepsecs = 2;
    // The qualified name is needed because Deck's one-argument Position hides the other overloads
    // of ppla. The call moves the engine deck to 3 s, and deck->position stays empty so that the
    // step back can be read from it.
    deck->ppla::Position(true, false, 0, 3.0);
    int changes = 0;
    v->events.PositionChange = [&](double, bool) { ++changes; };
    QTest::mousePress(host->canvas(), Qt::RightButton, {}, QPoint(100, 50));
    QTest::mouseRelease(host->canvas(), Qt::RightButton, {}, QPoint(100, 50));
    EXPECT_FALSE(v->isDown);
    EXPECT_EQ(changes, 0);
    // Polled for up to 2 s, so the step back need not have taken effect by the time the click
    // returns.
    EXPECT_TRUE(guitest::waitUntil([&] { return std::abs(deck->Position(0) - 1.0) < 0.01; }, 2000))
        << "2 s back from 3 s, at " << deck->Position(0);
    prefmo::backstepsecs = back;
}

TEST_F(WaveDraw, ADropHandsTheFirstEntryToTheListeningDeckView)
{
    const Ref<wavetest::CountingWave> v = zoomedView();
    auto listener = New<DropListener>();
    v->deckAltdroplisten = listener;
    int raised = 0;
    v->events.DropObject = [&](const Ref<InternalDragItem>&) {
        // While the event runs, the listener must have had one call for each earlier drop and none
        // yet for this one: 0 on the first drop, 1 on the second.
        EXPECT_EQ(listener->opened.size(), std::size_t(raised)) << "the event comes first";
        ++raised;
    };
    auto item = New<InternalDragItem>();
    // Two entries, so that the checks below can tell handing over the first one from handing over
    // the whole list.
    item->plit = {New<plit>(New<Song>()), New<plit>(New<Song>())};
    v->Event_DropObject(item);
    EXPECT_EQ(raised, 1);
    ASSERT_EQ(listener->opened.size(), 1u);
    ASSERT_EQ(listener->opened[0].size(), 1u);
    EXPECT_EQ(listener->opened[0][0], item->plit[0]);
    v->Event_DropObject(New<InternalDragItem>());
    EXPECT_EQ(raised, 2);
    EXPECT_EQ(listener->opened.size(), 1u) << "no entry: only the event";
}

TEST_F(WaveDraw, NoContentStartsNoGestureAndTheWheelZooms)
{
    const Ref<wavetest::CountingWave> v = zoomedView();
    deck->content = false;
    EXPECT_FALSE(v->Event_MouseDown(100, 50, false));
    EXPECT_FALSE(v->isDown);

    const double step = prefmo::wavescrollzoom;
    prefmo::wavescrollzoom = 0.07;
    // A step of 0.07 from 0.98 would go past 1.0, but the zoom is expected to land exactly on it.
    // The deck still has no content here, so the wheel works without any.
    v->pZoomv = {0.98, 0.98};
    EXPECT_FALSE(v->Event_MouseWheel(0, 0, 0, 1));
    EXPECT_DOUBLE_EQ(v->pzoom(), 1.0);
    // With a step of 0 a notch the other way must leave the zoom at 1.0.
    prefmo::wavescrollzoom = 0;
    v->Event_MouseWheel(0, 0, 0, -1);
    EXPECT_DOUBLE_EQ(v->pzoom(), 1.0);
    prefmo::wavescrollzoom = step;
}

} // namespace
