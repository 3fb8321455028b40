// The waveform view's zoom: the shared mapping of a 0..1 value onto the
// configured range, the steps out into whole-wave mode and back, the
// shortcuts kept in order, and the values the band pictures get.

#include "wavetest.h"

#include "base/globals/globalaccessors.h"
#include "ui/decks/wavecpic.h"

using platform::Ref;
using wavetest::CountingWave;

namespace {

class WaveZoom : public wavetest::Fixture {};

TEST_F(WaveZoom, TheRangeMappingIsLinearAndUnclamped)
{
    struct Case {
        std::int64_t min, max;
        double value, zoom;
    };
    // The mapping is min + value * (max - min): 0.5 on 1..200 gives 1 + 99.5 = 100.5, and 1.5
    // gives 299.5. Values outside 0..1 run past the range, so callers that need a limit must apply
    // it themselves. Equal ends give that one value.
    for (const Case c : {Case{1, 200, 0.5, 100.5}, Case{1, 200, 0, 1}, Case{1, 200, 1, 200}, Case{1, 200, 1.5, 299.5},
                         Case{1, 200, -0.5, -98.5}, Case{10, 10, 0.7, 10}}) {
        Globals::wavezoommin = c.min;
        Globals::wavezoommax = c.max;
        EXPECT_DOUBLE_EQ(Globals::WaveZoomInRange(c.value), c.zoom) << c.min << ".." << c.max << " at " << c.value;
    }
}

TEST_F(WaveZoom, SteppingOutPastTheWidestZoomShowsTheWholeWaveAndSteppingInLeavesIt)
{
    const Ref<CountingWave> v = view(404, 104);
    const Ref<wavetest::Deck> d = deck();
    v->plass(d);
    v->Zoom(0, false, 0.95);
    ASSERT_TRUE(v->wavePocturemain());
    EXPECT_DOUBLE_EQ(v->WavePocture[0]->nzoom(), Globals::WaveZoomInRange(0.95));

    // A step is 0.1, so 0.95 would become 1.05 and is held at 1.0. Arriving at 1.0 does not yet
    // switch to the whole wave; that takes another step from there.
    v->Setzoom(true);
    EXPECT_DOUBLE_EQ(v->Zoom(), 1.0);
    EXPECT_EQ(d->wholewave, 0);
    EXPECT_DOUBLE_EQ(v->WavePocture[0]->nzoom(), 200) << "the widest zoomed picture";
    EXPECT_DOUBLE_EQ(prefmo::deckzoom_dualpreference[std::size_t(v->zoomshortcut_index)], 1.0)
        << "the zoom is stored for the next view";

    const Ref<wavecpic> zoomed = v->WavePocture[0];
    // Now the zoom is already 1.0, so the step sets the deck's wholewave instead and the zoom
    // value stays as it is.
    v->Setzoom(true);
    EXPECT_DOUBLE_EQ(v->Zoom(), 1.0);
    EXPECT_EQ(d->wholewave, 1);
    EXPECT_EQ(v->Entirev(), 1);
    EXPECT_EQ(v->lastwholewave, 1);
    ASSERT_TRUE(v->WavePocture[0]);
    EXPECT_NE(v->WavePocture[0], zoomed) << "the pictures are made again";
    // A zoom of -1 marks the picture as covering the whole file rather than a zoomed part.
    EXPECT_EQ(v->WavePocture[0]->nzoom(), -1);
    EXPECT_EQ(v->WavePocture[0]->kbuffersize, 400) << "the whole file over the view's width less 4";

    // Pictures are compared by identity, so this also shows that a step without effect does not
    // rebuild them.
    const Ref<wavecpic> whole = v->WavePocture[0];
    v->Setzoom(true);
    EXPECT_EQ(v->WavePocture[0], whole) << "one more step out changes nothing";
    EXPECT_EQ(d->wholewave, 1);

    // One step in both leaves whole-wave mode and lowers the zoom to 0.9; it does not stop at 1.0
    // first.
    v->Setzoom(false);
    EXPECT_DOUBLE_EQ(v->Zoom(), 0.9);
    EXPECT_EQ(d->wholewave, 0);
    EXPECT_EQ(v->Entirev(), 0);
    ASSERT_TRUE(v->WavePocture[0]);
    EXPECT_DOUBLE_EQ(v->WavePocture[0]->nzoom(), Globals::WaveZoomInRange(0.9));

    // Nine steps would take 0.9 to 0, so twelve also test the lower limit.
    for (int i = 0; i < 12; ++i)
        v->Setzoom(false);
    EXPECT_DOUBLE_EQ(v->Zoom(), 0) << "the closest zoom holds";
}

TEST_F(WaveZoom, AViewWithItsOwnWholeWaveStateLeavesTheDeckAlone)
{
    const Ref<CountingWave> v = view(404, 104);
    const Ref<wavetest::Deck> d = deck();
    v->plass(d);
    // An entirec of 0 fixes this view to the zoomed wave. The step out from 1.0 would otherwise
    // set the deck's wholewave, as in the test above.
    v->entirec = 0;
    v->Zoom(0, false, 1);
    v->Setzoom(true);
    EXPECT_EQ(d->wholewave, 0);
    EXPECT_EQ(v->Entirev(), 0);
}

TEST_F(WaveZoom, TheShortcutsStayInOrderAndTheCurrentValueStaysSelected)
{
    const Ref<CountingWave> v = view(404, 104);
    v->plass(deck());
    v->pZoomv = {0.5, 0.3};
    v->zoomshortcut_index = 0;
    // Applying 0 sorts the pair without changing the zoom: 0.5 moves from slot 0 to slot 1, and
    // the index follows it there.
    v->Zoomshortcutapply(0);
    EXPECT_EQ(v->pZoomv, (std::array<double, 2>{0.3, 0.5}));
    EXPECT_EQ(v->zoomshortcut_index, 1);
    EXPECT_DOUBLE_EQ(v->Zoom(), 0.5);

    // Applying 1 goes on to the other shortcut, and with two of them the second call comes back to
    // 0.5 at index 1.
    v->Zoomshortcutapply(1);
    EXPECT_DOUBLE_EQ(v->Zoom(), 0.3);
    EXPECT_DOUBLE_EQ(v->WavePocture[0]->nzoom(), Globals::WaveZoomInRange(0.3));
    v->Zoomshortcutapply(1);
    EXPECT_DOUBLE_EQ(v->Zoom(), 0.5);
    EXPECT_EQ(v->zoomshortcut_index, 1);
}

TEST_F(WaveZoom, TheInterfaceScaleAndTheTempoScaleTheZoomedPictures)
{
    const Ref<CountingWave> v = view(404, 104);
    const Ref<wavetest::Deck> d = deck();
    v->plass(d);
    ProGrophics::GUIzoom = 1.25;
    v->Zoom(0, true, 1);
    ASSERT_TRUE(v->wavePocturemain());
    // The scale multiplies the value before the mapping: 1 + 1.25 * 199 = 249.75. The result may
    // pass the range's end of 200 because the mapping does not clamp.
    EXPECT_DOUBLE_EQ(v->WavePocture[0]->nzoom(), 249.75);
    EXPECT_DOUBLE_EQ(v->WavePocture[0]->sca, 1.5);
    // The first argument selects the stage, which changes sca from 1.5 to 2.0 while the zoom value
    // stays 1.
    v->Zoom(1, true, 1);
    EXPECT_DOUBLE_EQ(v->WavePocture[0]->sca, 2.0) << "a released strip's stage";
    EXPECT_EQ(v->WavePocture[0]->scalm, 1);
    EXPECT_EQ(v->redraws, 0) << "noredraw";

    // The tempo-following waveform: the deck's tempo multiplies the value,
    // which is at least 0.01 when the tempo is not 1.
    ProGrophics::GUIzoom = 1;
    // The interface scale is back at 1, so the tempo is the one factor left in the results below.
    Globals::widerwaves = true;
    EXPECT_DOUBLE_EQ(v->zoominternalscaling(0), 0) << "a tempo of exactly 1 keeps the value";
    d->tempo = 1.1;
    EXPECT_DOUBLE_EQ(v->zoominternalscaling(0.5), 0.55);
    // The value 0 is first raised to 0.01 and then multiplied: 0.01 * 1.1 = 0.011. A plain product
    // would stay 0 at every tempo.
    EXPECT_DOUBLE_EQ(v->zoominternalscaling(0), 0.011);
    Globals::widerwaves = false;
    EXPECT_DOUBLE_EQ(v->zoominternalscaling(0.5), 0.5) << "not following the tempo";
}

} // namespace

namespace {

TEST_F(WaveZoom, ATempoChangeReappliesTheZoomWhenTheWaveFollowsTheTempo)
{
    const Ref<CountingWave> v = view(404, 104);
    const Ref<wavetest::Deck> d = deck();
    v->plass(d);
    v->Zoom(0, true, 0.5);
    v->lasthascontent = true;
    v->lastplaitem = d->TheItem;
    v->silentlastl1 = v->silentlastl2 = -1;
    // The remembered tempo is 1, and the other last-seen values match the deck, so the tempo set
    // below is the difference under test.
    v->last_outputtempo = 1;
    v->positionval = 0;
    const Ref<wavecpic> main = v->wavePocturemain();
    ASSERT_TRUE(main);
    main->pZoom = main->nzoomv; // as rendered
    v->lastapos = -48;          // the position stands 48 pixels right of the left edge

    d->tempo = 1.1;
    // This check has to come before widerwaves is switched on, since the call that notices the
    // tempo also stores it.
    EXPECT_FALSE(v->Changed()) << "the waveform does not follow the tempo";
    Globals::widerwaves = true;
    EXPECT_TRUE(v->Changed());
    EXPECT_DOUBLE_EQ(v->last_outputtempo, 1.1);
    // Changed() does more than answer here: it applies the zoom again with 0.5 * 1.1 = 0.55.
    EXPECT_DOUBLE_EQ(v->WavePocture[0]->nzoom(), Globals::WaveZoomInRange(0.55));
}

} // namespace
