// The waveform view's own model: a new view's state, the change test's
// early rules and its whole-wave rule on a deck without a length, the
// position setter's holds, the short messages, the reset, the coordinate
// conversion and the band layout.

#include "wavetest.h"

#include "app/appobject.h"
#include "composition/complayer.h"
#include "model/decks/pplasettings.h"
#include "model/decks/pplastate.h"
#include "model/songs/bookmarks.h"
#include "ui/decks/wave/wavecmultiple.h"
#include "ui/decks/wavecpic.h"

using platform::New;
using platform::Ref;
using wavetest::CountingWave;

namespace {

// The fixture is shared by every test below; view() and deck() come from it, and a view has no
// deck until a test binds one with plass().
class WaveView : public wavetest::Fixture {};

TEST_F(WaveView, ANewViewStartsFromTheStoredZoomsWithNothingShown)
{
    // The stored zooms have to be in place before view() runs, because the new view is expected to
    // start with exactly these two values.
    prefmo::deckzoom_dualpreference = {0.06, 0.15};
    const Ref<CountingWave> v = view();
    EXPECT_EQ(v->helpWheret, QStringLiteral("Waveform"));
    EXPECT_EQ(v->pZoomv, (std::array<double, 2>{0.06, 0.15}));
    // With -1 the view has no whole-wave state of its own and goes by its deck's wholewave; 0 or 1
    // would override the deck.
    EXPECT_EQ(v->entirec, -1);
    EXPECT_EQ(v->posasLine, -1);
    EXPECT_EQ(v->tempPosition, -1);
    EXPECT_EQ(v->sSplits, 1);
    EXPECT_EQ(v->sBookmarks, 0);
    // 400 is also the value that ClearWave() puts back, so a new view and a cleared one agree
    // here.
    EXPECT_EQ(v->lastposition, 400);
    for (const auto& picture : v->WavePocture)
        EXPECT_FALSE(picture);
    EXPECT_FALSE(v->zoomcont[0] || v->zoomcont[1]);
    ASSERT_TRUE(v->wavePoctureall);
    // This object exists from the start, unlike the band pictures in WavePocture, and refers back
    // to the view that made it.
    EXPECT_EQ(v->wavePoctureall->wave.Get(), v);
    EXPECT_FALSE(v->CureffParm(0) || v->CureffParm(3));
    EXPECT_TRUE(v->scalablecontrol());
}

TEST_F(WaveView, BindingSetsTheDecksViewAndANoDeckBindingKeepsTheOldOne)
{
    const Ref<CountingWave> v = view();
    const Ref<wavetest::Deck> first = deck();
    v->plass(first);
    EXPECT_EQ(v->pla, first);
    EXPECT_EQ(first->wave, v);
    // The slots stay empty after binding until wavePocturemain() is called, so this call has to
    // come before WavePocture[0] is dereferenced further down.
    ASSERT_TRUE(v->wavePocturemain()) << "a sized view makes its pictures on first use";
    const Ref<wavetest::Deck> second = deck();
    v->plass(second);
    EXPECT_EQ(v->WavePocture[0]->pla, second) << "the picture in use follows the new deck";
    // A null deck is ignored rather than treated as an unbind, so code that passes null must not
    // expect the view to let go of its deck.
    v->plass(nullptr);
    EXPECT_EQ(v->pla, second);
}

// Changed() compares the current state with last-seen values. The test writes those values by hand
// after each true answer, so that the next rule is the one that decides.
TEST_F(WaveView, TheChangeTestsEarlyRules)
{
    const Ref<CountingWave> v = view();
    // Without a deck only the message counts.
    EXPECT_FALSE(v->Changed());
    v->messagemode = 2;
    EXPECT_TRUE(v->Changed());
    v->lastmessagemode = 2;
    EXPECT_FALSE(v->Changed());

    const Ref<wavetest::Deck> d = deck();
    v->plass(d);
    EXPECT_TRUE(v->Changed()) << "content appeared";
    v->lasthascontent = true;
    EXPECT_TRUE(v->Changed()) << "another entry";
    v->lastplaitem = d->TheItem;
    v->silentlastl1 = v->silentlastl2 = -1; // a deck state without silence points
    // From here the view is in whole-wave mode through its own entirec. A deck at 0 puts the mark
    // at 0, which equals lastaposi, so the baseline is quiet before the rules are tried.
    d->position = 0;
    v->entirec = 1;
    v->lastaposi = 0;
    ASSERT_FALSE(v->Changed()) << "nothing moved";

    // The redraw request answers true exactly once.
    v->DrawUpdate();
    EXPECT_TRUE(v->Changed());
    EXPECT_FALSE(v->Changed());

    v->posasLine = 3.5;
    EXPECT_TRUE(v->Changed()) << "the marked position moved";
    v->lposasline = 3.5;
    d->Settingsp->loopredrawwave = 1;
    EXPECT_TRUE(v->Changed()) << "the deck asked for its loop to be drawn again";
    d->Settingsp->loopredrawwave = 0;
    // The loop start is read into l1 during the test. Once looplastl1 holds the same 4, the loop
    // no longer answers and the silence points get their turn.
    d->LoopInstance->loopin = 4;
    EXPECT_TRUE(v->Changed()) << "the loop moved";
    EXPECT_EQ(v->l1, 4);
    v->looplastl1 = 4;
    // Just the first silence point differs from the remembered pair of -1. It is compared after
    // the loop and reuses l1, so l1 goes from 4 to 1.5 and must not be read as the loop start
    // after this call.
    d->pst()->silentab = {1.5, -1};
    EXPECT_TRUE(v->Changed()) << "a silence point moved";
    EXPECT_EQ(v->l1, 1.5) << "the loop values end up holding the silence points";
    v->silentlastl1 = 1.5;
    EXPECT_FALSE(v->Changed());
    // Both content flags become false together; if lasthascontent stayed true, the lost content
    // would itself count as a change.
    d->content = false;
    v->lasthascontent = false;
    EXPECT_FALSE(v->Changed()) << "an empty deck looks no further";
}

TEST_F(WaveView, AWholeWaveDeckWithoutLengthComparesPositionsOnly)
{
    // The deck has no decoder, so its duration is 0: the mark stands at the
    // start and only a mark that was elsewhere asks for a redraw.
    const Ref<CountingWave> v = view();
    // entirec is left at -1 here, so whole-wave mode comes from the deck's wholewave flag.
    const Ref<wavetest::Deck> d = deck();
    d->wholewave = 1;
    // A position of 30 in a duration of 0 must still give mark 0. That equals lastaposi 0, so
    // nothing changes, while a remembered 12 differs and asks for a redraw.
    d->position = 30;
    v->plass(d);
    v->lasthascontent = true;
    v->lastplaitem = d->TheItem;
    v->silentlastl1 = v->silentlastl2 = -1;
    v->lastaposi = 0;
    EXPECT_FALSE(v->Changed());
    v->lastaposi = 12;
    EXPECT_TRUE(v->Changed());
}

TEST_F(WaveView, ThePositionIsHeldWhileTheMouseIsDownAndThrottledForACompositionRecording)
{
    const Ref<CountingWave> v = view();
    const Ref<wavetest::Deck> d = deck();
    v->plass(d);
    v->Position(5);
    EXPECT_EQ(v->positionval, 5);
    EXPECT_EQ(v->redraws, 1);
    // While the mouse is down the incoming 6 is dropped and positionval keeps 5, so playback
    // cannot pull the wave away from the user's drag.
    v->isDown = true;
    v->Position(6);
    EXPECT_EQ(v->positionval, 5);
    v->isDown = false;

    // With clRecFlag at 0 on the deck's song, the setter limits how often it accepts a position.
    d->TheItem->Song()->rareMade().clRecFlag = 0;
    // 200 ticks is well past the limit of 120, so 7 is accepted and becomes the starting point for
    // the counts that follow.
    clock.advanceTicks(200);
    v->Position(7);
    EXPECT_EQ(v->positionval, 7);
    clock.advanceTicks(60);
    v->Position(8);
    EXPECT_EQ(v->positionval, 7) << "60 ticks later";
    clock.advanceTicks(60);
    v->Position(9);
    EXPECT_EQ(v->positionval, 7) << "exactly 120 ticks after the last one taken";
    // The limit is strict: after 60 and 120 ticks the values 8 and 9 are refused, and at 121 the
    // next call gets through. Refused calls do not restart the count, or 10 would be held as well.
    clock.advanceTicks(1);
    v->Position(10);
    EXPECT_EQ(v->positionval, 10);
}

TEST_F(WaveView, AMessageLastsUntilThePollAfterSixtyTicks)
{
    const Ref<CountingWave> v = view();
    // Setting a message redraws at once, which gives the first of the two redraws counted here.
    v->MessagesSet(1);
    EXPECT_EQ(v->redraws, 1);
    clock.advanceTicks(60);
    v->ContentChanged();
    EXPECT_EQ(v->messagemode, 1);
    EXPECT_EQ(v->redraws, 1);
    clock.advanceTicks(1);
    // ContentChanged() is the poll that ends the message. At exactly 60 ticks it leaves it alone;
    // at 61 it sets messagemode to 0 and redraws, so a view that is not polled keeps its message.
    v->ContentChanged();
    EXPECT_EQ(v->messagemode, 0);
    EXPECT_EQ(v->redraws, 2);
}

TEST_F(WaveView, ClearingResetsThePositionAndMarksThePicturesOnlyWhenThereAreAny)
{
    const Ref<CountingWave> v = view();
    v->positionval = 12;
    v->ClearWave(false);
    EXPECT_EQ(v->positionval, 12) << "no pictures yet: nothing happens";
    EXPECT_EQ(v->redraws, 0);

    v->plass(deck());
    // This call makes the pictures. Without it ClearWave() would return early again, as it did
    // above.
    ASSERT_TRUE(v->wavePocturemain());
    v->isDown = true;
    v->lastposition = 17;
    v->StartPosition = 3;
    // The argument true holds back the redraw: the state is reset and the picture is marked
    // through clearb, but the redraw count stays 0 until the call with false.
    v->ClearWave(true);
    EXPECT_EQ(v->positionval, 0);
    EXPECT_EQ(v->StartPosition, 0);
    EXPECT_FALSE(v->isDown);
    EXPECT_EQ(v->lastposition, 400);
    EXPECT_TRUE(v->WavePocture[0]->clearb);
    EXPECT_EQ(v->redraws, 0);
    v->ClearWave(false);
    EXPECT_EQ(v->redraws, 1);
}

TEST_F(WaveView, PositionsSnapToThePicturesPixelGrid)
{
    // Zoom 11.025: 0.01 s a pixel, 100 pixels a second.
    Globals::wavezoommax = Globals::wavezoommin = 11;
    const Ref<CountingWave> v = view();
    v->plass(deck());
    const Ref<wavecpic> main = v->wavePocturemain();
    ASSERT_TRUE(main);
    // nzoom() sets the wanted zoom and pZoom is the zoom as rendered; both are set so that the
    // picture counts as drawn at this scale.
    main->nzoom(11.025);
    main->pZoom = 11.025;
    EXPECT_DOUBLE_EQ(main->uc_pixeltosec(), 0.01);
    // The reference 12.345 is cut to the 0.01 s grid, giving 12.34, and 12.5 - 12.34 = 0.16 s is
    // 16 pixels. Without the snap the distance would be 15.5 pixels.
    EXPECT_EQ(v->posToPixel(12.5, 12.345), 16) << "the reference moves down to 12.34";
    // 4.04 s is 404 pixels at 0.01 s each.
    EXPECT_DOUBLE_EQ(v->WidAsSeconds(), 4.04);
    EXPECT_DOUBLE_EQ(v->Sectopixel_another(), 100);
}

TEST_F(WaveView, BandHeightsAndTops)
{
    const Ref<CountingWave> v = view(404, 104);
    // Two pixels of the 104 are not part of the wave area.
    EXPECT_EQ(v->waveareaheight(), 102);
    EXPECT_EQ(v->Wavemodebottomline(), 84);
    struct Case {
        std::int64_t band, height;
    };
    // Band 0 is the single wave with the full 102 pixels, bands 1 to 3 get a third each (102 / 3 =
    // 34), and numbers outside 0 to 3 give 0.
    for (const Case c : {Case{0, 102}, Case{1, 34}, Case{2, 34}, Case{3, 34}, Case{4, 0}, Case{-1, 0}})
        EXPECT_EQ(v->waveheight(c.band), c.height) << c.band;
    // A composition layer takes 8 pixels from the wave area, 102 - 8 = 94, but not when the view
    // shows the whole wave.
    v->clp = New<compLayer>();
    v->entirec = 0;
    EXPECT_EQ(v->waveareaheight(), 94);
    v->entirec = 1;
    EXPECT_EQ(v->waveareaheight(), 102);
}

TEST_F(WaveView, WhenTheViewUsesThreeBands)
{
    struct Case {
        const char* family;
        std::int64_t indd, entirec;
        bool sub, entire, composition, triple;
    };
    // With entirec at -1 or 0 the sub setting decides, with 1 the entire setting does. The family
    // name is compared without regard to case, and indd 7 or a composition layer rules out three
    // bands even with both settings on.
    const Case cases[] = {
        {"main", 0, -1, false, false, false, false}, // "triple wave sub" is off by default
        {"main", 0, -1, true, false, false, true},
        {"MAIN", 0, 0, true, false, false, true},
        {"deckalt", 0, -1, true, true, false, false},
        {"main", 0, 1, false, true, false, true},
        {"main", 0, 1, true, false, false, false},
        {"main", 7, -1, true, true, false, false}, // the recording review's player
        {"main", 0, -1, true, true, true, false},  // a composition layer
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.family) + " indd " + std::to_string(c.indd) + " entirec " +
                     std::to_string(c.entirec) + (c.sub ? " sub" : "") + (c.entire ? " entire" : "") +
                     (c.composition ? " composition" : ""));
        prefmo::triplewavesubsetting(c.sub);
        prefmo::triplewaveentiresetting(c.entire);
        // Each row gets a new view and deck, so a layer or whole-wave state from one row cannot
        // leak into the next.
        const Ref<CountingWave> v = view();
        const Ref<wavetest::Deck> d = deck(QString::fromUtf8(c.family));
        d->indd = c.indd;
        v->plass(d);
        v->entirec = c.entirec;
        if (c.composition)
            v->clp = New<compLayer>();
        EXPECT_EQ(v->istriplewave(), c.triple);
        // Start and end are inclusive band numbers: 1 to 3 for three bands, and 0 to 0 for the
        // single wave.
        EXPECT_EQ(v->thiswavestart(), c.triple ? 1 : 0);
        EXPECT_EQ(v->thiswaveend(), c.triple ? 3 : 0);
    }
}

TEST_F(WaveView, ThreeBandsStackWithTheirOwnShapes)
{
    prefmo::triplewavesubsetting(true);
    const Ref<CountingWave> v = view(404, 104);
    v->plass(deck());
    const Ref<wavecpic> main = v->wavePocturemain();
    ASSERT_TRUE(main);
    // In three-band mode the main picture is slot 1, and slot 0 stays empty until a single wave is
    // needed.
    EXPECT_EQ(main, v->WavePocture[1]);
    EXPECT_FALSE(v->WavePocture[0]);
    struct Case {
        std::size_t band;
        std::int64_t shape, middle, half, top;
    };
    // Band 3 is at the top, 2 in the middle and 1 at the bottom. Band 1 has its middle line on its
    // lower edge (34), band 3 on its upper edge (0), and band 2 at half height (17). Band 1 starts
    // at 70, not 68, so two pixels separate it from band 2.
    for (const Case c : {Case{1, 1, 34, 34, 70}, Case{2, 0, 17, 17, 34}, Case{3, 2, 0, 34, 0}}) {
        const Ref<wavecpic>& p = v->WavePocture[c.band];
        ASSERT_TRUE(p) << c.band;
        EXPECT_EQ(p->width(), 4530);
        EXPECT_EQ(p->hei(), 34);
        EXPECT_EQ(p->pointsmode, c.shape) << c.band;
        EXPECT_EQ(p->heightmiddlepoint, c.middle) << c.band;
        EXPECT_EQ(p->heighthalf, c.half) << c.band;
        EXPECT_EQ(p->dispbuf_idx, std::int64_t(c.band));
        // The shown width is the view's 404 less 4; the picture itself is much wider.
        EXPECT_EQ(p->outw, 400);
        EXPECT_EQ(v->wavetop(std::int64_t(c.band)), c.top) << c.band;
    }
    EXPECT_EQ(v->wavetop(0), 0);
    EXPECT_FALSE(v->wavePocture2ndmain()) << "the texture of slot 0 was never made";

    // Back to one wave: the single picture is made, the bands stay.
    prefmo::triplewavesubsetting(false);
    // Asking for the main picture after the setting changed is what fills slot 0, now with the
    // full 102 pixels and the middle line at 51.
    const Ref<wavecpic> single = v->wavePocturemain();
    ASSERT_TRUE(single);
    EXPECT_EQ(single, v->WavePocture[0]);
    EXPECT_EQ(single->hei(), 102);
    EXPECT_EQ(single->heightmiddlepoint, 51);
    ASSERT_TRUE(v->wavePocture2ndmain());
    EXPECT_EQ(v->wavePocture2ndmain()->width(), 404);
}

} // namespace

namespace {

TEST_F(WaveView, OpeningAfterTheLaunchMakesThePicturesAgain)
{
    const Ref<CountingWave> v = view();
    v->plass(deck());
    const Ref<wavecpic> before = v->wavePocturemain();
    ASSERT_TRUE(before);
    // The flag belongs to the application object that other tests share, so it is saved here and
    // put back at the end. The checks in between are EXPECTs, which do not leave the test early.
    const bool launched = app().launcheddone;
    app().launcheddone = false;
    v->Open();
    EXPECT_EQ(v->WavePocture[0], before) << "before the launch has finished";
    app().launcheddone = true;
    // Once the launch is done, Open() replaces the picture instead of reusing it, so a reference
    // taken before the call no longer is the view's picture.
    v->Open();
    EXPECT_TRUE(v->WavePocture[0]);
    EXPECT_NE(v->WavePocture[0], before);
    app().launcheddone = launched;
}

} // namespace
